/*
 * Runs the pixel format conversions, the split view and the combining of video frames on small
 * images with known results. Colour data is interleaved, three values per pixel. The combining
 * tests pass a ring of frame pointers with a position, a slot count and a mode number, and read
 * the result from a separate buffer. The last test repeats these operations with one and eight
 * threads and expects equal output.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/services/display.h"
#include "engine/core/settings/calc.h"

namespace {

// Reads the global count when constructed and puts it back when the scope ends, also after a
// failed ASSERT, so the thread numbers a test sets do not reach later tests.
struct ThreadCountGuard {
    int saved = MP_UI_GetThreadCount();
    ~ThreadCountGuard() { MP_UI_SetThreadCountForTests(saved); }
};

// A linear congruential generator on wrapping 32-bit arithmetic, so the same seed gives the same
// image. The upper 16 bits are used because the low bits of such a generator repeat after short
// periods.
std::vector<uint16_t> randomImage(int w, int h, uint32_t seed)
{
    std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
    for (auto& v : img) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<uint16_t>(seed >> 16);
    }
    return img;
}

std::vector<uint16_t> constantFrame(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> f(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < f.size(); i += 3) {
        f[i] = r;
        f[i + 1] = g;
        f[i + 2] = b;
    }
    return f;
}

TEST(DisplayConversion, RGB48ToARGB32TakesHighBytesWithOpaqueAlpha)
{
    // Each channel loses its low byte without rounding: 0x1234 gives 0x12 and 0x00FF gives 0.
    const uint16_t px[] = {0x1234, 0xABCD, 0xFFFF, 0x00FF, 0x0100, 0x0000};
    uint32_t out[2] = {};
    MP_ConvertRGB48ToARGB32(2, 1, px, out);
    EXPECT_EQ(out[0], 0xFF12ABFFu);
    EXPECT_EQ(out[1], 0xFF000100u);
}

TEST(DisplayConversion, RGB48ToRGB24ReadsRowsAStrideApart)
{
    // A 2 x 2 crop of a 3-pixel-wide image.
    const uint16_t src[] = {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600, 0xFFFF, 0xFFFF, 0xFFFF,
                            0x0A00, 0x0B00, 0x0C00, 0x0D00, 0x0E00, 0x0FFF, 0xFFFF, 0xFFFF, 0xFFFF};
    uint8_t out[12] = {};
    // The third argument is the source width, so the second row starts 3 * 3 = 9 values in.
    // Reading a skipped 0xFFFF pixel by mistake would put 255 into the output.
    MP_ConvertRGB48ToRGB24(2, 2, 3, 2, src, out);
    const uint8_t expected[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(std::vector<uint8_t>(out, out + 12), std::vector<uint8_t>(expected, expected + 12));
}

TEST(DisplayConversion, RGB24ToRGB48ScalesBy257AndMirrorPlusFlipTurnsByHalf)
{
    const int w = 5, h = 3;
    std::vector<uint8_t> src(w * h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<uint8_t>(i * 17 + 1);
    src[0] = 255;
    src[1] = 1;
    std::vector<uint16_t> plain(src.size()), turned(src.size());
    MP_ConvertRGB24ToRGB48(w, h, src.data(), plain.data(), 0, 0);
    EXPECT_EQ(plain[0], 65535);
    EXPECT_EQ(plain[1], 257);
    MP_ConvertRGB24ToRGB48(w, h, src.data(), turned.data(), 1, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(turned[(y * w + x) * 3 + c], plain[((h - 1 - y) * w + (w - 1 - x)) * 3 + c]);
}

// Split view on one row 8 pixels wide: which source each column shows and which columns are marked.
TEST(DisplaySplitView, ModesPlaceAndMarkColumns)
{
    struct Case {
        int mode;
        int width;
        std::vector<int> expected;  // >= 0: unprocessed column, < 0: processed column -(c + 1); +100 marked
    };
    const Case cases[] = {
        {1, 8, {0, 1, 2, 103, 104, -6, -7, -8}},
        {2, 8, {2, 3, 4, 5, 100 - 3, -4, -5, -6}},
        {1, 1, {100}},  // one pixel wide: the seam has no left neighbour to mark
        {3, 4, {-1, -2, -3, -4}},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> unprocessed(c.width * 3), processed(c.width * 3);
        for (int x = 0; x < c.width; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                unprocessed[x * 3 + ch] = static_cast<uint16_t>(1000 + x * 10 + ch);
                processed[x * 3 + ch] = static_cast<uint16_t>(5000 + x * 10 + ch);
            }
        // The function works in place: the buffer goes in holding the processed row and comes out
        // as the split view, so the comparison needs the untouched row in processed.
        std::vector<uint16_t> out = processed;
        MP_CopySplitView(unprocessed.data(), out.data(), c.width, 1, c.mode);
        for (int x = 0; x < c.width; ++x) {
            int e = c.expected[x];
            // Unmarked codes stay within -8 to 7 and marked ones lie near 100, so 50 separates
            // them. 103 is unprocessed column 3; 100 - 3 = 97 turns back into -3, which is
            // processed column 2.
            const bool marked = e >= 50;
            if (marked)
                e -= 100;
            for (int ch = 0; ch < 3; ++ch) {
                uint16_t v = e >= 0 ? unprocessed[e * 3 + ch] : processed[(-e - 1) * 3 + ch];
                // Marking halves the value and lifts it by 0x7FFF: 1030 becomes 515 + 32767 =
                // 33282. Even 65535 gives 65534, so the result fits 16 bits.
                if (marked)
                    v = static_cast<uint16_t>((v >> 1) + 0x7FFF);
                EXPECT_EQ(out[x * 3 + ch], v) << "mode " << c.mode << " width " << c.width << " column " << x;
            }
        }
    }
}

// Five identical frames: what every mode makes of them.
TEST(DisplayCombine, IdenticalFramesPerMode)
{
    const int w = 3, h = 2;
    const uint16_t r = 1000, g = 30000, b = 65535;
    std::vector<std::vector<uint16_t>> frames(5, constantFrame(w, h, r, g, b));
    std::vector<uint16_t*> ring;
    for (auto& f : frames)
        ring.push_back(f.data());
    struct Case {
        int mode;
        uint16_t r, g, b;
    };
    // Modes 6 and 7 do not reproduce the input even when all frames agree, and mode 11 turns it
    // black. The output starts at 7 in every channel, so a mode that wrote nothing would fail.
    const Case cases[] = {
        {1, r, g, b}, {2, r, g, b},    {3, r, g, b},    {4, r, g, b},     {5, r, g, b},    {6, 2072, 2072, 2072},
        {7, 15728, 15728, 18339},      {8, r, g, b},    {9, r, g, b},     {10, r, g, b},   {11, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> out = constantFrame(w, h, 7, 7, 7);
        MP_CombineVideoFrames(ring.data(), out.data(), w, h, 2, 5, c.mode);
        for (size_t i = 0; i < out.size(); i += 3) {
            // Weighted means of equal values may lose one step to float rounding and truncation.
            const int tol = (c.mode == 4 || c.mode == 5 || c.mode == 10) ? 1 : 0;
            EXPECT_NEAR(out[i], c.r, tol) << "mode " << c.mode;
            EXPECT_NEAR(out[i + 1], c.g, tol) << "mode " << c.mode;
            EXPECT_NEAR(out[i + 2], c.b, tol) << "mode " << c.mode;
        }
    }
}

TEST(DisplayCombine, DistinctFramesOrderStatistics)
{
    // One pixel, four frames (one null slot is skipped): samples 10, 40, 20, 30.
    const uint16_t values[] = {10, 40, 20, 30};
    std::vector<std::vector<uint16_t>> frames;
    for (uint16_t v : values)
        frames.push_back(constantFrame(1, 1, v, v, v));
    uint16_t* ring[5] = {frames[0].data(), frames[1].data(), nullptr, frames[2].data(), frames[3].data()};
    struct Case {
        int mode;
        uint16_t expected;
    };
    // The null slot counts neither as a sample nor in the divisor: mode 1 gives 100 / 4 = 25,
    // where dividing by five would give 20. Mode 8 takes the third of 10, 20, 30, 40.
    const Case cases[] = {{1, 25}, {2, 10}, {3, 40}, {8, 30}, {9, 25}};  // median: the upper middle
    for (const Case& c : cases) {
        uint16_t out[3] = {};
        MP_CombineVideoFrames(ring, out, 1, 1, 0, 5, c.mode);
        EXPECT_EQ(out[0], c.expected) << "mode " << c.mode;
    }
}

TEST(DisplayCombine, FadingTrailTakesSlotsNewestFirstWrappingAround)
{
    // Position 1 of a ring of 5 takes slots 1, 0, 4, 3, 2 with weights (1 - k/4)^2.
    std::vector<std::vector<uint16_t>> frames;
    std::vector<uint16_t*> ring;
    const uint16_t slotValue[] = {2000, 1000, 50000, 4000, 3000};
    for (uint16_t v : slotValue)
        frames.push_back(constantFrame(1, 1, v, v, v));
    for (auto& f : frames)
        ring.push_back(f.data());
    const int order[] = {1, 0, 4, 3, 2};
    const float weight[] = {1.0f, 0.5625f, 0.25f, 0.0625f, 0.0f};
    double sum = 0, wsum = 0;
    // The sum is 1000 + 1125 + 750 + 250 + 0 = 3125 over a total weight of 1.875, about 1666.7.
    // The 50000 in the oldest slot has weight 0, so any share of it would throw the mean far off.
    for (int k = 0; k < 5; ++k) {
        sum += slotValue[order[k]] * weight[k];
        wsum += weight[k];
    }
    uint16_t out[3] = {};
    MP_CombineVideoFrames(ring.data(), out, 1, 1, 1, 5, 10);
    EXPECT_NEAR(out[0], sum / wsum, 1.0);
}

TEST(DisplayCombine, EmptyRingLeavesFrameUnchanged)
{
    uint16_t* ring[3] = {nullptr, nullptr, nullptr};
    uint16_t out[3] = {11, 22, 33};
    // With no frame to combine the output keeps what it held, even in mode 11, which writes 0 for
    // identical frames.
    for (int mode = 1; mode <= 11; ++mode) {
        MP_CombineVideoFrames(ring, out, 1, 1, 0, 3, mode);
        EXPECT_EQ(out[0], 11);
        EXPECT_EQ(out[2], 33);
    }
}

TEST(DisplayServices, IdenticalForOneAndEightThreads)
{
    ThreadCountGuard guard;
    // Neither side is a multiple of eight, so rows or columns shared among eight threads cannot
    // come out in equal bands.
    const int w = 37, h = 23;
    const std::vector<uint16_t> img = randomImage(w, h, 7), other = randomImage(w, h, 8);
    std::vector<std::vector<uint16_t>> ringFrames = {randomImage(w, h, 1), randomImage(w, h, 2),
                                                     randomImage(w, h, 3), randomImage(w, h, 4)};
    std::vector<uint16_t*> ring;
    for (auto& f : ringFrames)
        ring.push_back(f.data());

    // Joins the results of all conversions and modes into one vector, so a single comparison
    // covers them. Buffers that are changed in place start afresh from the same input in each run.
    auto runAll = [&](int threads) {
        MP_UI_SetThreadCountForTests(threads);
        std::vector<uint32_t> argb(w * h);
        MP_ConvertRGB48ToARGB32(w, h, img.data(), argb.data());
        std::vector<uint8_t> rgb24(w * h * 3);
        MP_ConvertRGB48ToRGB24(w, h, w, h, img.data(), rgb24.data());
        std::vector<uint16_t> back(img.size());
        MP_ConvertRGB24ToRGB48(w, h, rgb24.data(), back.data(), 1, 0);
        std::vector<uint16_t> all(argb.begin(), argb.end());  // low halves are enough to compare
        all.insert(all.end(), back.begin(), back.end());
        for (int mode = 1; mode <= 2; ++mode) {
            std::vector<uint16_t> split = other;
            MP_CopySplitView(img.data(), split.data(), w, h, mode);
            all.insert(all.end(), split.begin(), split.end());
        }
        for (int mode = 1; mode <= 11; ++mode) {
            std::vector<uint16_t> frame = img;
            MP_CombineVideoFrames(ring.data(), frame.data(), w, h, 3, 4, mode);
            all.insert(all.end(), frame.begin(), frame.end());
        }
        return all;
    };
    EXPECT_EQ(runAll(1), runAll(8));
}

}  // namespace
