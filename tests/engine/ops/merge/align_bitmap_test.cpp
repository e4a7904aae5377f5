/*
 * Checks the bitmap steps of image alignment: turning an image into a few brightness levels,
 * smoothing that bitmap, measuring how far two bitmaps agree, and shifting or copying the image.
 * Expected values come from small hand-worked inputs, from a plain reference loop or from a
 * single-threaded run of the same function. Banded and grouped runs must match these exactly, not
 * just closely.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/ops/merge/align.h"
#include "tests/engine/ops/merge/merge_test_images.h"

namespace {

using merge_test::Image;

class AlignBitmap : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so the guard exists from before the body
    // changes the thread count, the luminance weights or the level count until after it ends.
    merge_test::SettingsGuard guard;
};

// 10 x 10 grey ramp: pixel i has 655 i, so with the luminance weights (1, 0, 0) its luminance index is
// trunc(655 i / 4). 100 pixels are counted, so the p-th percentile is pixel p.
Image ramp()
{
    // The largest value is 655 * 99 = 64845, so the ramp rises to the last pixel without
    // overflowing 16 bits.
    Image img = merge_test::uniform(10, 10, 0);
    for (int i = 0; i < 100; ++i)
        for (int c = 0; c < 3; ++c)
            img.px[size_t(i) * 3 + c] = static_cast<uint16_t>(655 * i);
    return img;
}

// The integer division has to come before the conversion to float, as the results are compared
// exactly. Pixel 17 gives 11135 / 4 = 2783, not 2783.75.
float fractionOfPixel(int i) { return static_cast<float>(655 * i / 4) * 6.103888e-5f; }

TEST_F(AlignBitmap, LevelsFollowThePercentilesOfTheRamp)
{
    struct Case {
        int levels;
        std::vector<int> firstPixelOfLevel;  // the percentiles that split levels
        int lowPixel, middlePixel, highPixel;
    };
    // With two levels the only split is the 95th percentile, which is also the high value; with
    // four or six the high value is the 83rd.
    const Case cases[] = {
        {2, {95}, 17, 50, 95},
        {4, {17, 50, 83}, 17, 50, 83},
        {6, {17, 33, 50, 66, 83}, 17, 50, 83},
    };
    const Image img = ramp();
    MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
    for (const Case& c : cases) {
        MP_UI_SetAlignMTBSize(c.levels);
        // The fill of 99 and the -1 values cannot be valid results, so anything the call fails to
        // write shows up.
        std::vector<uint8_t> bitmap(100, 99);
        float low = -1, middle = -1, high = -1;
        MP_CreateThresholdBitmap(-1, img.data(), bitmap.data(), 10, 10, &low, &middle, &high);
        EXPECT_EQ(low, fractionOfPixel(c.lowPixel)) << c.levels;
        EXPECT_EQ(middle, fractionOfPixel(c.middlePixel)) << c.levels;
        EXPECT_EQ(high, fractionOfPixel(c.highPixel)) << c.levels;
        for (int i = 0; i < 100; ++i) {
            // The level is the number of splits at or below the pixel, and the split pixel itself
            // belongs to the upper level. With six levels, pixel 60 has passed 17, 33 and 50 and
            // gets level 3.
            int expected = 0;
            for (int first : c.firstPixelOfLevel)
                expected += i >= first;
            EXPECT_EQ(bitmap[i], expected) << c.levels << " levels, pixel " << i;
        }
    }
}

TEST_F(AlignBitmap, LevelBitmapDoesNotDependOnBandsOrGroup)
{
    MP_UI_SetAlignMTBSize(2);  // counts every pixel: above 2^18 pixels the histogram is banded
    // 600 * 500 = 300000 pixels, above the 262144 needed for the banded histogram.
    Image img = merge_test::uniform(600, 500, 0);
    std::mt19937 rng(5);
    for (auto& v : img.px)
        v = static_cast<uint16_t>(rng());
    std::vector<uint8_t> expected(size_t(img.w) * img.h);
    float f[3];
    // One worker and no group give the reference that the other combinations must reproduce.
    MP_UI_SetThreadCountForTests(1);
    MP_CreateThresholdBitmap(-1, img.data(), expected.data(), img.w, img.h, &f[0], &f[1], &f[2]);
    for (int threads : {3, 8})
        for (int group : {-1, 5}) {
            MP_UI_SetThreadCountForTests(threads);
            std::vector<uint8_t> bitmap(expected.size());
            float g[3];
            MP_CreateThresholdBitmap(group, img.data(), bitmap.data(), img.w, img.h, &g[0], &g[1], &g[2]);
            EXPECT_EQ(bitmap, expected) << threads << " threads, group " << group;
            // With two levels the high value is the one that splits the bitmap, so it is the one
            // compared here.
            EXPECT_EQ(g[2], f[2]);
        }
}

// Naive box of 2r taps x - r + 1 .. x + r per axis, clamped, scaled by trunc(2^20 / 2r) >> 20.
std::vector<uint8_t> naiveSmooth(const std::vector<uint8_t>& in, int w, int h, int r)
{
    // The truncated scale is part of the expected result. For r = 3 it is 174762, so six taps of 5
    // give 30 * 174762 >> 20 = 4, and the second pass turns 4 into 3. An exact division would keep
    // 5 and fail the comparison.
    const int64_t scale = (int64_t(1) << 20) / (2 * r);
    std::vector<uint8_t> mid(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int64_t s = 0;
            // The window is not symmetric: r = 2 reads x - 1 to x + 2. Positions beyond a side
            // repeat the edge pixel.
            for (int k = -r + 1; k <= r; ++k)
                s += in[size_t(y) * w + std::clamp(x + k, 0, w - 1)];
            // Each pass truncates to a byte before the next one reads it. Summing the whole square
            // and scaling once would round differently.
            mid[size_t(y) * w + x] = static_cast<uint8_t>((s * scale) >> 20);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int64_t s = 0;
            for (int k = -r + 1; k <= r; ++k)
                s += mid[size_t(std::clamp(y + k, 0, h - 1)) * w + x];
            out[size_t(y) * w + x] = static_cast<uint8_t>((s * scale) >> 20);
        }
    return out;
}

TEST_F(AlignBitmap, SmoothingMatchesTheNaiveBox)
{
    struct Case {
        int w, h, radius, threads;
    };
    // 2 on sides above 4 takes the fast banded path, the rest the general one.
    const Case cases[] = {{37, 23, 2, 1}, {37, 23, 2, 3}, {37, 23, 2, 8}, {4, 9, 2, 1}, {19, 7, 3, 1}, {6, 6, 1, 1}};
    std::mt19937 rng(3);
    for (const Case& c : cases) {
        MP_UI_SetThreadCountForTests(c.threads);
        std::vector<uint8_t> bitmap(size_t(c.w) * c.h), scratch(bitmap.size());
        // Values 0 to 5 are the levels of a six-level bitmap.
        for (auto& v : bitmap)
            v = static_cast<uint8_t>(rng() % 6);
        // Has to be computed first, because the smoothing overwrites the bitmap in place.
        const std::vector<uint8_t> expected = naiveSmooth(bitmap, c.w, c.h, c.radius);
        MP_ReduceThresholdBitmap(c.threads > 1 ? 2 : -1, c.radius, c.w, c.h, bitmap.data(), scratch.data());
        EXPECT_EQ(bitmap, expected) << c.w << "x" << c.h << " r" << c.radius;
    }
}

TEST_F(AlignBitmap, SampledRatioReadsEveryFourthRowAndColumn)
{
    const uint8_t one = 3, other = 1;
    // A 1 x 1 bitmap has the single sample (0, 0), so the ratio is either 1 or 0. A null bitmap
    // counts as no agreement.
    EXPECT_EQ(MP_CalcBitmapDifference(&one, &one, 1, 1), 1.0f);
    EXPECT_EQ(MP_CalcBitmapDifference(&one, &other, 1, 1), 0.0f);
    EXPECT_EQ(MP_CalcBitmapDifference(nullptr, &one, 1, 1), 0.0f);

    // 9 x 9: positions 0, 4, 8 on each axis, 9 in all.
    std::vector<uint8_t> a(81, 2), b(81, 2);
    // These are the pixels (1, 0) and (5, 3). The one changed below is (8, 4), on a sampled row
    // and column, which leaves 8 of 9 equal.
    b[1] = b[9 * 3 + 5] = 0;  // not sampled
    EXPECT_EQ(MP_CalcBitmapDifference(a.data(), b.data(), 9, 9), 1.0f);
    b[9 * 4 + 8] = 0;  // sampled
    EXPECT_EQ(MP_CalcBitmapDifference(a.data(), b.data(), 9, 9), 8.0f / 9.0f);
}

// Counted in row bands of a group, the ratio is the one counted on one thread, bit for bit, whatever the
// size and the number of workers (bands of no sampled row included).
TEST_F(AlignBitmap, SampledRatioInBandsEqualsTheOneCountedInOnePass)
{
    std::mt19937 rng(5);
    for (int threads : {1, 3, 8})
        for (int w : {1, 5, 67, 130})
            for (int h : {1, 3, 9, 67, 201}) {
                std::vector<uint8_t> a(size_t(w) * h), b(a.size());
                for (size_t i = 0; i < a.size(); ++i) {
                    a[i] = static_cast<uint8_t>(rng() % 4);
                    // A third of the pixels are drawn again and a quarter of those repeat the old
                    // value, so about three quarters agree on the larger sizes and the ratio stays
                    // away from 0 and 1.
                    b[i] = rng() % 3 == 0 ? static_cast<uint8_t>(rng() % 4) : a[i];
                }
                MP_UI_SetThreadCountForTests(threads);
                // Heights 1 and 3 have row 0 as their only sampled row, so several workers cannot
                // all find something to count.
                EXPECT_EQ(MP_CalcBitmapDifferenceInGroup(2, a.data(), b.data(), w, h),
                          MP_CalcBitmapDifference(a.data(), b.data(), w, h))
                    << w << "x" << h << ", " << threads << " workers";
            }
}

TEST_F(AlignBitmap, TurnedComparisonFindsAnUpsideDownImage)
{
    const int w = 31, h = 17;
    std::vector<uint8_t> ref(size_t(w) * h), turned(ref.size());
    std::mt19937 rng(9);
    for (auto& v : ref)
        v = static_cast<uint8_t>(rng() % 4);
    // Reversing the pixel order is a half turn: (x, y) moves to (w - 1 - x, h - 1 - y), here index
    // 0 to 526.
    for (size_t i = 0; i < ref.size(); ++i)
        turned[ref.size() - 1 - i] = ref[i];
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        float same = -1, upside = -1;
        MP_MT_CompareBitmapRotated(ref.data(), turned.data(), w, h, &same, &upside);
        EXPECT_EQ(upside, 1.0f);
        // Unrelated pixels with four random levels agree about a quarter of the time, well below
        // one half.
        EXPECT_LT(same, 0.5f);
        MP_MT_CompareBitmapRotated(ref.data(), ref.data(), w, h, &same, &upside);
        EXPECT_EQ(same, 1.0f);
    }
}

TEST_F(AlignBitmap, FullRatioOfTheSameImageIsOne)
{
    const Image img = merge_test::Scene(4).render(40, 30);
    const std::vector<uint8_t> ref = merge_test::referenceBitmap(img);
    std::vector<uint8_t> bitmap(ref.size()), scratch(ref.size());
    // The call builds the bitmap of the image in the third buffer, which starts as zeros. The
    // check after it shows that the ratio of 1 comes from real contents equal to the reference.
    EXPECT_EQ(MP_CompareThresholdBitmaps(-1, ref.data(), scratch.data(), bitmap.data(), img.data(), 40, 30), 1.0f);
    EXPECT_EQ(bitmap, ref);
}

TEST_F(AlignBitmap, ShiftRepeatsTheNearestEdge)
{
    // 4 x 2 image, pixel value 10 y + x in every channel.
    Image src = merge_test::uniform(4, 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c)
                src.px[(size_t(y) * 4 + x) * 3 + c] = static_cast<uint16_t>(10 * y + x);
    struct Case {
        int dx, dy;
        int expected[8];
    };
    // Destination pixel (x, y) takes source (x + dx, y + dy), with both coordinates clamped to the
    // image. For (-1, 1), pixel (2, 0) reads (1, 1) = 11, while row 1 would read row 2 and stays
    // on row 1. A shift beyond the width, as with -9, repeats the edge column throughout.
    const Case cases[] = {
        {2, 0, {2, 3, 3, 3, 12, 13, 13, 13}},
        {-1, 1, {10, 10, 11, 12, 10, 10, 11, 12}},
        {-9, -1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 0, {0, 1, 2, 3, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        // 999 does not occur in the source, so a pixel that was not written is noticed.
        Image dst = merge_test::uniform(4, 2, 999);
        MP_ShiftImage(c.dx, c.dy, 4, 2, 0, 2, dst.data(), src.data());
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(dst.at(i % 4, i / 4, 1), c.expected[i]) << c.dx << "," << c.dy << " pixel " << i;
    }
}

TEST_F(AlignBitmap, CopyInGroupCopiesEveryRow)
{
    const Image src = merge_test::Scene(2).render(33, 21);
    for (int group : {-1, 0, 7}) {
        // A new zeroed destination for each group keeps rows from an earlier copy from hiding one
        // that was missed.
        Image dst = merge_test::uniform(33, 21, 0);
        MP_MT_CopyImageInGroup(5, group, 33, 21, src.data(), dst.data());
        EXPECT_EQ(dst.px, src.px) << group;
    }
}

}  // namespace
