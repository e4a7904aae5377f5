/*
 * Checks resizing and rotation of 16-bit images against samples computed from the source. Exact
 * cases fix the resize method: a plain copy at equal size, a box average when halving, bilinear
 * samples when one direction shrinks by less than two. The single-threaded resize then serves as
 * reference for the banded one, and the plain rotation rows for the vector ones. Thread count,
 * scaling factor and vector level persist between calls, so the tests that change them set them
 * again before they end, and a fatal assertion must not come between.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/services/rescale.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/vectorclones.h"

namespace {

// Reads the count on construction, so it must be declared before the first change. Being a
// destructor, the restore also happens when an assertion leaves the test early.
struct ThreadCountGuard {
    int saved = MP_UI_GetThreadCount();
    ~ThreadCountGuard() { MP_UI_SetThreadCountForTests(saved); }
};

// The same seed gives the same image on every platform, since the unsigned state wraps in a
// defined way. With channels = 1 the result is a single plane, which the at() helper below cannot
// index, because it assumes three samples per pixel.
std::vector<uint16_t> randomImage(int w, int h, uint32_t seed, int channels = 3)
{
    std::vector<uint16_t> img(static_cast<size_t>(w) * h * channels);
    for (auto& v : img) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<uint16_t>(seed >> 16);
    }
    return img;
}

uint16_t at(const std::vector<uint16_t>& img, int w, int x, int y, int c) { return img[(y * w + x) * 3 + c]; }

TEST(Rescale, SameSizeCropCopiesOneToOne)
{
    const int sw = 40, sh = 30;
    const auto src = randomImage(sw, sh, 1);
    struct Case {
        int x0, y0, w, h;
    };
    // The source rectangle is as large as the destination, so the factor is exactly 1 and no
    // sample may be blended. The second case shows that the offset is applied: destination pixel
    // (0, 0) must be source pixel (10, 20).
    for (const Case& c : {Case{0, 0, sw, sh}, Case{10, 20, 12, 7}}) {
        std::vector<uint16_t> dst(c.w * c.h * 3);
        MP_MT_RescaleImage(c.w, c.h, c.w, sw, sh, c.x0, c.y0, c.x0 + c.w, c.y0 + c.h, src.data(), dst.data());
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(at(dst, c.w, x, y, ch), at(src, sw, c.x0 + x, c.y0 + y, ch));
    }
}

TEST(Rescale, HalvingTakesBoxAverageOfTwoByTwoBlocks)
{
    const int sw = 10, sh = 6, w = 5, h = 3;
    const auto src = randomImage(sw, sh, 2);
    std::vector<uint16_t> dst(w * h * 3);
    MP_MT_RescaleImage(w, h, w, sw, sh, 0, 0, sw, sh, src.data(), dst.data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // Four samples add up to at most 4 x 65535 = 262,140, which fits an int. The
                // division below truncates: samples 1, 2, 2, 2 give 7 / 4 = 1, and a result
                // rounded to 2 would fail.
                const int sum = at(src, sw, 2 * x, 2 * y, c) + at(src, sw, 2 * x + 1, 2 * y, c) +
                                at(src, sw, 2 * x, 2 * y + 1, c) + at(src, sw, 2 * x + 1, 2 * y + 1, c);
                ASSERT_EQ(at(dst, w, x, y, c), sum / 4) << x << "," << y;
            }
}

TEST(Rescale, ReductionBelowTwoInOneDirectionIsBilinear)
{
    // 3 x 8 to 2 x 2: factor 1.5 in x, 4 in y. Bilinear samples at columns 0 and 1.5, rows 0 and 4:
    // the second column is the truncated mean of source columns 1 and 2 (weight 8192 each).
    const int sw = 3, sh = 8;
    const auto src = randomImage(sw, sh, 3);
    std::vector<uint16_t> dst(2 * 2 * 3);
    MP_MT_RescaleImage(2, 2, 2, sw, sh, 0, 0, sw, sh, src.data(), dst.data());
    for (int y = 0; y < 2; ++y)
        for (int c = 0; c < 3; ++c) {
            // This sample falls exactly on a source pixel, so the value must come through
            // unchanged.
            EXPECT_EQ(at(dst, 2, 0, y, c), at(src, sw, 0, 4 * y, c));
            const int left = at(src, sw, 1, 4 * y, c), right = at(src, sw, 2, 4 * y, c);
            // The two weights add up to 16384, hence the shift by 14. Samples 100 and 103 give 203
            // x 8192 >> 14 = 101, the truncated 101.5. The largest sum, 65535 x 16384, still fits
            // an int.
            EXPECT_EQ(at(dst, 2, 1, y, c), (left * 8192 + right * 8192) >> 14);
        }
}

TEST(Rescale, EnlargingOnePixelFillsDestination)
{
    // A single pixel has no right or lower neighbour to blend with, so every destination pixel
    // must repeat it. The 65535 would also expose a sum that overflows or loses a level.
    const uint16_t px[3] = {100, 40000, 65535};
    std::vector<uint16_t> dst(4 * 3 * 3);
    MP_RescaleImage(4, 3, 4, 1, 1, 0, 0, 1, 1, px, dst.data());
    for (size_t i = 0; i < dst.size(); ++i)
        ASSERT_EQ(dst[i], px[i % 3]);
}

TEST(Rescale, WritesNothingForMissingImageOrEmptySize)
{
    const auto src = randomImage(4, 4, 4);
    // The preset 7 reveals any write. The last call below has no destination at all and only has
    // to return.
    std::vector<uint16_t> dst(4 * 4 * 3, 7);
    MP_MT_RescaleImage(0, 2, 2, 4, 4, 0, 0, 4, 4, src.data(), dst.data());
    MP_MT_RescaleImage(2, 2, 2, 4, 4, 0, 0, 4, 4, nullptr, dst.data());
    MP_RescaleImage(2, -1, 2, 4, 4, 0, 0, 4, 4, src.data(), dst.data());
    MP_MT_ResampleImage(2, 2, 2, 4, 4, 0, 0, 4, 4, src.data(), nullptr);
    for (uint16_t v : dst)
        ASSERT_EQ(v, 7);
}

TEST(Rescale, SameResultSingleThreadedAndForOneAndEightWorkers)
{
    ThreadCountGuard guard;
    const int sw = 101, sh = 67;
    const auto src = randomImage(sw, sh, 5);
    // A second seed with one channel. The plane has no single-threaded reference here, so its run
    // with one thread takes that part.
    const auto plane = randomImage(sw, sh, 6, 1);
    struct Case {
        float w, h, x0, y0, x1, y1;
    };
    const Case cases[] = {
        {31, 20, 0, 0, sw, sh},        // box (factor about 3.3)
        {70, 50, 0, 0, sw, sh},        // bilinear reduction
        {250, 170, 0, 0, sw, sh},      // enlargement
        {40, 19, 3.5f, 7, 90.25f, 60}, // box of a crop
    };
    for (const Case& c : cases) {
        // The sizes are passed as floats but are whole numbers in the table, so the product is the
        // exact pixel count of the destination.
        const size_t n = static_cast<size_t>(c.w) * static_cast<size_t>(c.h);
        std::vector<uint16_t> single(n * 3), planeRef;
        MP_RescaleImage(c.w, c.h, c.w, sw, sh, c.x0, c.y0, c.x1, c.y1, src.data(), single.data());
        for (int threads : {1, 8}) {
            MP_UI_SetThreadCountForTests(threads);
            std::vector<uint16_t> banded(n * 3), planeOut(n);
            MP_MT_RescaleImage(c.w, c.h, c.w, sw, sh, c.x0, c.y0, c.x1, c.y1, src.data(), banded.data());
            EXPECT_EQ(banded, single) << "threads " << threads << " width " << c.w;
            MP_MT_ResampleImage(c.w, c.h, c.w, sw, sh, c.x0, c.y0, c.x1, c.y1, plane.data(), planeOut.data());
            if (planeRef.empty())
                planeRef = planeOut;
            EXPECT_EQ(planeOut, planeRef) << "threads " << threads << " width " << c.w;
        }
    }
}

TEST(Rescale, PlaneResampleMatchesGreenChannelOfImage)
{
    // The plane variant is the image's bilinear method on one channel.
    const int sw = 23, sh = 17, w = 40, h = 9;
    const auto src = randomImage(sw, sh, 7);
    std::vector<uint16_t> green(sw * sh);
    for (int i = 0; i < sw * sh; ++i)
        green[i] = src[i * 3 + 1];
    std::vector<uint16_t> dst(w * h * 3), plane(w * h);
    MP_MT_RescaleImage(w, h, w, sw, sh, 0, 0, sw, sh, src.data(), dst.data());
    MP_MT_ResampleImage(w, h, w, sw, sh, 0, 0, sw, sh, green.data(), plane.data());
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(plane[i], dst[i * 3 + 1]);
}

TEST(FitSizeToMegapixels, ExamplesOfTheBudget)
{
    struct Case {
        float width, height, megapixels, outW, outH;
        bool fullScale;
    };
    // 800 x 600 is 480,000 pixels, below the budget of a million, so size and scale stay as they
    // are. 6000 x 4000 has to shrink by the square root of 1 / 24, about 0.204, to 1224.7 x 816.5;
    // the expected 1224 x 816 has 998,784 pixels and stays within the budget.
    const Case cases[] = {
        {800, 600, 1, 800, 600, true},
        {6000, 4000, 1, 1224, 816, false},
    };
    for (const Case& c : cases) {
        float w = 0, h = 0, scale = 0;
        MP_FitSizeToMegapixels(c.width, c.height, c.megapixels, &w, &h, &scale);
        EXPECT_EQ(w, c.outW);
        EXPECT_EQ(h, c.outH);
        if (c.fullScale)
            EXPECT_EQ(scale, 1.0f);
        else
            EXPECT_NEAR(scale, c.outW / c.width, 0.001);
        EXPECT_LE(w * h, c.megapixels * 1e6f);
        // The function also stores the scale as the current setting, which is why the test sets it
        // to 1 at the end.
        EXPECT_EQ(MP_UI_GetScalingFactor(), scale);
    }
    MP_UI_SetScalingFactor(1.0f);
}

// A smooth image: rotation samples between pixels, so neighbours must be close for a tight tolerance.
std::vector<uint16_t> gradientImage(int w, int h)
{
    // The values fit 16 bits only up to a width of 216 and a height of 128: column 215 gives 1000
    // + 64,500 = 65,500, and the next one would wrap to a small number and break the smooth slope.
    std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            img[(y * w + x) * 3] = static_cast<uint16_t>(1000 + x * 300);
            img[(y * w + x) * 3 + 1] = static_cast<uint16_t>(2000 + y * 500);
            img[(y * w + x) * 3 + 2] = static_cast<uint16_t>(40000 - x * 100 - y * 100);
        }
    return img;
}

TEST(Rotation, NeutralControlsReproduceTheImageAlsoInPlace)
{
    const int w = 41, h = 29;
    const auto src = gradientImage(w, h);
    // Rotation reads source pixels away from the one it writes. Run in place it could pick up
    // pixels already overwritten; the exact comparison with the separate destination rules that
    // out.
    std::vector<uint16_t> dst(src.size()), inPlace = src;
    ASSERT_EQ(MP_RotateScaleImage(w, h, src.data(), dst.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), 0);
    ASSERT_EQ(MP_RotateScaleImage(w, h, inPlace.data(), inPlace.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), 0);
    EXPECT_EQ(inPlace, dst);
    // The 0.9995 pull moves a pixel at most 0.013 pixels here (about 7 levels of the steepest channel),
    // plus the table's angle steps and truncation.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(dst[i], src[i], 12) << "sample " << i;
}

TEST(Rotation, QuarterTurnFillsCornersBlackOrWhiteUnlessTiled)
{
    // Angle control 0.75 turns a 40 x 20 image by 90 degrees about its centre: the corners map outside.
    const int w = 40, h = 20;
    // One value everywhere, so a sample from inside gives 30000 wherever it lands and the corner
    // shows nothing but the fill.
    const std::vector<uint16_t> src(static_cast<size_t>(w) * h * 3, 30000);
    struct Case {
        bool white;
        int tiled;
        uint16_t corner;
    };
    for (const Case& c : {Case{false, 0, 0}, Case{true, 0, 65535}, Case{false, 1, 30000}, Case{true, 1, 30000}}) {
        std::vector<uint16_t> dst(src.size());
        const int result = c.white ? MP_RotateScaleImageWhite(w, h, src.data(), dst.data(), 0.75f, 0.5f, 0, 0.5f, 0.5f, c.tiled)
                                   : MP_RotateScaleImage(w, h, src.data(), dst.data(), 0.75f, 0.5f, 0, 0.5f, 0.5f, c.tiled);
        ASSERT_EQ(result, 0);
        // The top left pixel lies at (-20, -10) from the centre (20, 10). A quarter turn makes
        // that 20 rows up or down, row -10 or 30 of an image with rows 0 to 19. The last element
        // belongs to the opposite corner.
        EXPECT_NEAR(dst[0], c.corner, 1) << "white " << c.white << " tiled " << c.tiled;
        EXPECT_NEAR(dst[dst.size() - 1], c.corner, 1) << "white " << c.white << " tiled " << c.tiled;
        EXPECT_NEAR(dst[(10 * w + 20) * 3], 30000, 1);  // the centre stays inside
    }
}

TEST(Rotation, IdenticalForOneAndEightThreads)
{
    ThreadCountGuard guard;
    const int w = 53, h = 150;
    const auto src = randomImage(w, h, 9);
    std::vector<uint16_t> one(src.size()), eight(src.size());
    MP_UI_SetThreadCountForTests(1);
    MP_RotateScaleImage(w, h, src.data(), one.data(), 0.3f, 0.2f, 0.4f, 0.4f, 0.6f, 1);
    MP_UI_SetThreadCountForTests(8);
    MP_RotateScaleImage(w, h, src.data(), eight.data(), 0.3f, 0.2f, 0.4f, 0.4f, 0.6f, 1);
    EXPECT_EQ(one, eight);
}

TEST(Rotation, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float angle, twist, zoom, cx, cy;
        int tiled;
        bool white;
    };
    const Case cases[] = {
        {"centre on a pixel", 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0, false},
        {"turn and twist", 0.3f, 0.2f, 0.4f, 0.4f, 0.6f, 0, false},
        {"shrunk, white outside", 0.9f, 0.1f, 1.5f, 0.2f, 0.8f, 0, true},
        {"enlarged past the border", 0.1f, 0.8f, -0.6f, 0.7f, 0.3f, 0, true},
        {"tiled", 0.3f, 0.9f, -0.6f, 0.5f, 0.5f, 1, false},
        {"tiled far from the centre", 0.65f, 0.35f, -0.9f, 3.0f, -2.0f, 1, true},
    };
    for (const Case& c : cases) {
        // Running through the widths one by one gives every remainder a row can leave after blocks
        // of up to 64 pixels, including rows shorter than one block. Width 67, for example, is
        // four blocks of 16 and 3 pixels over.
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const int h = 2 + w % 7;
            const auto src = randomImage(w, h, 300 + w);
            const auto run = [&] {
                std::vector<uint16_t> dst(src.size());
                const auto rotate = c.white ? MP_RotateScaleImageWhite : MP_RotateScaleImage;
                EXPECT_EQ(rotate(w, h, src.data(), dst.data(), c.angle, c.twist, c.zoom, c.cx, c.cy, c.tiled), 0);
                return dst;
            };
            // The first run uses the level in force, the second the plain rows.
            const auto vector = run();
            MP_VectorSetLevelCap(MP_VECTOR_PLAIN);
            const auto plain = run();
            // The cap is raised again before the assertion, which leaves the test at once on a
            // mismatch and would otherwise keep every later run on the plain rows.
            MP_VectorSetLevelCap(MP_VECTOR_AVX512);
            ASSERT_EQ(vector, plain);
        }
    }
}

}  // namespace
