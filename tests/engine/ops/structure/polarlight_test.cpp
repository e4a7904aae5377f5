// Aurora: curtains of strokes along the line; seeding, the edge columns and the shape of a still curtain.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/mathutil.h"
#include "engine/ops/structure/sky_test_util.h"

namespace {

constexpr const char* kAurora = "MP_calcPixelPolarLight";

std::unique_ptr<MP_Params> curtain(float x1, float y1, float x2, float y2, float fluctuation)
{
    auto p = skytest::auroraDefaults();
    p->p[0][0] = 1.0f;
    p->p[2][0] = fluctuation;
    const float line[4] = {x1, y1, x2, y2};
    std::memcpy(p->p[4], line, sizeof line);
    return p;
}

// First and last lit row of column x (-1, -1 when dark).
std::pair<int, int> litRows(const optest::Image& img, int x)
{
    int first = -1, last = -1;
    for (int y = 0; y < img.height; ++y)
        if (img.at(x, y)[1] > 0) {
            first = first < 0 ? y : first;
            last = y;
        }
    return {first, last};
}

TEST(Aurora, LineOfLengthZeroDrawsNothing)
{
    const optest::Image in = optest::randomImage(60, 40, 2);
    EXPECT_EQ(optest::applied(kAurora, in, *curtain(0.5f, 0.5f, 0.5f, 0.5f, 0.7f)), in);
}

TEST(Aurora, StrokesNeverTouchTheFirstAndLastColumn)
{
    const optest::Image in = optest::randomImage(120, 80, 3);
    const optest::Image out = optest::applied(kAurora, in, *curtain(0.0f, 0.4f, 1.0f, 0.4f, 0.7f));
    EXPECT_NE(out, in);
    for (int y = 0; y < 80; ++y)
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(out.at(0, y)[k], in.at(0, y)[k]);
            EXPECT_EQ(out.at(119, y)[k], in.at(119, y)[k]);
        }
    EXPECT_NE(litRows(optest::applied(kAurora, optest::Image(120, 80), *curtain(0.0f, 0.4f, 1.0f, 0.4f, 0.7f)), 1)
                  .first,
              -1);
}

// The frequencies come from the seed 0x12345678 with one reseeding per hundredth of "Variante" begun:
// the engine's state before the run does not matter, 0 and 0.001 differ, 0.015 and 0.02 both reseed twice.
TEST(Aurora, VariantReseedsOncePerHundredth)
{
    const optest::Image black(120, 80);
    auto p = skytest::auroraDefaults();
    const auto with = [&](float variant) {
        p->p[3][0] = variant;
        return optest::applied(kAurora, black, *p);
    };
    MP_SetRandomSeed(5);
    const optest::Image zero = with(0.0f);
    MP_SetRandomSeed(500);
    EXPECT_EQ(with(0.0f), zero);
    EXPECT_NE(with(0.001f), zero);
    EXPECT_EQ(with(0.015f), with(0.02f));
    EXPECT_NE(with(0.02f), with(0.021f));
}

// Without fluctuation every stroke of a level line has the same rows: a straight, even curtain.
TEST(Aurora, NoFluctuationGivesAStraightEvenCurtain)
{
    const optest::Image out = optest::applied(kAurora, optest::Image(120, 80), *curtain(0.1f, 0.5f, 0.9f, 0.5f, 0.0f));
    const auto middle = litRows(out, 60);
    ASSERT_NE(middle.first, -1);
    for (int x = 40; x < 80; ++x)
        EXPECT_EQ(litRows(out, x), middle) << x;
}

TEST(Aurora, LowerCurtainsAreShorter)
{
    const optest::Image black(120, 80);
    const auto high = litRows(optest::applied(kAurora, black, *curtain(0.1f, 0.4f, 0.9f, 0.4f, 0.0f)), 60);
    const auto low = litRows(optest::applied(kAurora, black, *curtain(0.1f, 0.8f, 0.9f, 0.8f, 0.0f)), 60);
    ASSERT_NE(high.first, -1);
    ASSERT_NE(low.first, -1);
    EXPECT_LT(low.second - low.first, high.second - high.first);
}

TEST(Aurora, KeepsTheSceneProperties)
{
    skytest::expectSceneProperties(kAurora, *skytest::auroraDefaults(), 6, true);
}

}  // namespace
