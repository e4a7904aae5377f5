// Rain: streak geometry, wrapping, the drop profile, the start rows of large images and refused memory.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/mathutil.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/sky_test_util.h"

namespace {

constexpr const char* kRain = "MP_calcPixelRain";

using RainTest = skytest::SkyTest;

// A 60,000 x 40,000 image at full density has (60,000 + 40,000) * 50 drops; drop i starts at row
// trunc(i * 40,000 / drops), whose product leaves 32 bits.
TEST(RainStartRow, StartRowOfLargeImagesDoesNotOverflow)
{
    const int64_t drops = int64_t{100000} * 50;
    struct Case {
        int64_t drop;
        int expected;
    };
    for (const Case c : {Case{0, 0}, Case{125, 1}, Case{2500000, 20000}, Case{4999999, 39999}})
        EXPECT_EQ(MP_rainStartRow(c.drop, 40000, drops), c.expected) << c.drop;
}

// One streak of length 10 from column 20 (no fraction, so one column per row) on a black image: step k
// lies in row 5 + k and column 20 + k * slope; the slope is (direction - 0.5) * 2 columns per row.
TEST(RainDrop, DirectionHalfIsVerticalAndTheEndsAreFortyFiveDegrees)
{
    for (const float direction : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(direction);
        const float slope = (direction - 0.5f) * 2.0f;
        optest::Image img(40, 40);
        MP_rainDrawDrop(img.data(), 40, 40, 5, 20.0f, 0.4f, 10.0f, slope);
        int lit = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                lit += img.at(x, y)[0] > 0;
        EXPECT_EQ(lit, 9);  // step 0 has no strength
        for (int k = 1; k < 10; ++k)
            EXPECT_GT(img.at(20 + static_cast<int>(k * slope), 5 + k)[0], 0) << k;
    }
}

TEST(RainDrop, StreaksWrapAtTheBottomAndAtTheSides)
{
    for (const float slope : {1.0f, -1.0f}) {
        optest::Image img(40, 40);
        const float x = slope > 0.0f ? 37.0f : 2.0f;
        MP_rainDrawDrop(img.data(), 40, 40, 35, x, 0.4f, 10.0f, slope);
        for (int k = 1; k < 10; ++k) {
            const int column = (static_cast<int>(x) + static_cast<int>(k * slope) + 40) % 40;
            EXPECT_GT(img.at(column, (35 + k) % 40)[1], 0) << slope << " step " << k;
        }
    }
}

// A vertical streak of length 20 over grey: the pixels move towards 0.8 of white by the profile 1.25 u up
// to u = 0.8 and 1 - 5 (u - 0.8) after, so step 16 is the brightest and step 0 keeps its value.
TEST(RainDrop, BrightestAtEightyPercentAndTheFirstPixelUnchanged)
{
    optest::Image img(8, 30);
    for (uint16_t& v : img.pixels)
        v = 10000;
    MP_rainDrawDrop(img.data(), 8, 30, 2, 3.0f, 0.4f, 20.0f, 0.0f);
    EXPECT_EQ(img.at(3, 2)[0], 10000);
    int brightest = 0;
    for (int k = 1; k < 20; ++k)
        if (img.at(3, 2 + k)[0] > img.at(3, 2 + brightest)[0])
            brightest = k;
    EXPECT_EQ(brightest, 16);
    // Step 16 at full strength: w = trunc(0.4 * 16384), value = (w * 52428 + 10000 (16384 - w)) >> 14.
    const int w = static_cast<int>(0.4f * 16384.0f);
    EXPECT_EQ(img.at(3, 18)[0], (w * 52428 + 10000 * (16384 - w)) >> 14);
}

TEST_F(RainTest, FullTransparencyLeavesTheImage)
{
    const optest::Image in = optest::randomImage(50, 40, 7);
    auto p = skytest::rainDefaults();
    p->p[3][0] = 1.0f;
    EXPECT_EQ(optest::applied(kRain, in, *p), in);
}

TEST_F(RainTest, SameSizeAndControlsGiveTheSameRainWhateverTheEngineSeed)
{
    const optest::Image in = optest::randomImage(64, 48, 8);
    auto p = skytest::rainDefaults();
    MP_SetRandomSeed(3);
    const optest::Image first = optest::applied(kRain, in, *p);
    EXPECT_NE(first, in);
    MP_SetRandomSeed(99);
    EXPECT_EQ(optest::applied(kRain, in, *p), first);
}

// Without its drop table the operator draws nothing and fails, in place and out of place.
TEST_F(RainTest, RefusedDropTableFailsWithTheImageUnchanged)
{
    const optest::Image in = optest::randomImage(30, 20, 9);
    auto p = skytest::rainDefaults();
    optest::Image source = in;
    optest::Image out(30, 20);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run(kRain, source, out, *p), MP_OUTOFMEMORY);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run(kRain, source, source, *p), MP_OUTOFMEMORY);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(source, in);
    EXPECT_EQ(out, optest::Image(30, 20));
}

// The image is drawn in row bands; one worker draws it as one band, the drops one after the other. More
// workers give the same image on sizes where bands are shorter than the longest drop, drops wrap at the
// bottom and the sides, and all drops cross the middle (width 5), for steep, vertical and long rain.
TEST_F(RainTest, RowBandsDrawTheSameRainAsOneBand)
{
    struct Case {
        int width, height;
        float length, direction;
    };
    const Case cases[] = {{37, 203, 0.4f, 0.39f}, {64, 9, 1.0f, 1.0f}, {5, 300, 1.0f, 0.0f},
                          {200, 31, 0.1f, 0.5f},  {120, 80, 1.0f, 0.8f}, {1, 1, 1.0f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const optest::Image in = optest::randomImage(c.width, c.height, 11);
        auto p = skytest::record({1.0f, c.length, c.direction, 0.2f}, 4);
        optest::Image one;
        {
            optest::ScopedThreads threads(1);
            one = optest::applied(kRain, in, *p);
        }
        for (int n : {2, 5, 8}) {
            optest::ScopedThreads threads(n);
            EXPECT_EQ(optest::applied(kRain, in, *p), one) << n << " workers";
        }
    }
}

TEST_F(RainTest, KeepsTheSceneProperties)
{
    skytest::expectSceneProperties(kRain, *skytest::rainDefaults(), 4, true);
}

}  // namespace
