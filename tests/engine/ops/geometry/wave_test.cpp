// Water waves: the drift of a still image, the reflection curve, the animation counter, and luminance
// weights that sum above 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/tables.h"
#include "engine/ops/geometry/geometry_test_util.h"

namespace {

constexpr const char* kKernel = "MP_calcPixelWaveDistort";
constexpr std::array<float, 12> kZeroCurve = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};

std::unique_ptr<MP_Params> waves(std::initializer_list<float> sliders, const std::array<float, 12>& curve)
{
    auto p = geotest::sliders(6, sliders);
    optest::setCurve(*p, 5, curve);
    return p;
}

class WaveDistort : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
};

// A still image with both amplitudes and the vertical frequency at 0: no horizontal displacement, and the
// vertical one is the drift alone, 0.009 of the height times cos(0.27 (y - x) / height). With the
// reflection curve at 0 the colour is the displaced sample's.
TEST_F(WaveDistort, AStillImageDriftsOnlyTheVerticalWaveAndAZeroCurveKeepsTheColour)
{
    const optest::Image in = geotest::coordinateImage(60, 50);
    const optest::Image out = optest::applied(kKernel, in, *waves({0.4f, 0.0f, 0.0f, 0.0f, 0.0f}, kZeroCurve));
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{0, 40}, std::pair{40, 10}, std::pair{59, 45}}) {
        const float shift = 0.009f * 50.0f * std::cos(0.27f * static_cast<float>(y - x) / 50.0f);
        EXPECT_NEAR(geotest::sampledAt(out, x, y).x, static_cast<float>(x), 0.01f) << x << ", " << y;
        EXPECT_NEAR(geotest::sampledAt(out, x, y).y, static_cast<float>(y) + shift, 0.01f) << x << ", " << y;
        EXPECT_NEAR(out.at(x, y)[2], 30000, 1) << x << ", " << y;
    }
}

TEST_F(WaveDistort, TheSameCounterGivesTheSamePictureAndAnotherMovesTheWaves)
{
    const optest::Image in = optest::randomImage(41, 37, 91);
    auto p = waves({0.3f, 0.3f, 0.3f, 0.3f, 0.1f}, optest::kDiagonalKnots);
    p->anim_count = 3.0f;
    const optest::Image first = optest::applied(kKernel, in, *p);
    EXPECT_EQ(optest::applied(kKernel, in, *p), first);
    p->anim_count = 4.0f;
    EXPECT_NE(optest::applied(kKernel, in, *p), first);
}

// Weights summing to 1.2 put the luminance of white at 1.2, past the end of the reflection curve; the
// index is held to its last entry (the sanitizer build catches a read past it).
TEST_F(WaveDistort, LuminanceWeightsAboveOneReadTheLastEntryOfTheReflectionCurve)
{
    optest::Image in(23, 19);
    std::fill(in.pixels.begin(), in.pixels.end(), 65535);
    auto p = waves({0.3f, 0.3f, 0.0f, 0.0f, 0.5f}, kZeroCurve);
    p->lumr = p->lumg = p->lumb = 0.4f;
    const optest::Image out = optest::applied(kKernel, in, *p);
    EXPECT_EQ(out.at(11, 9)[0], 65535) << "a zero curve keeps white";
}

// The vector worker against the plain loop, bit for bit: every width up to 67 (below one group of eight,
// one, several, with a last group that overlaps the one before), a few heights, frequencies, amplitudes and
// zooms, luminance weights summing above 1, and a counter so large that the table products leave int
// range (those groups take the plain colour).
TEST_F(WaveDistort, VectorRowsEqualThePlainRows)
{
    struct Case {
        std::initializer_list<float> sliders;
        float counter, weight;
    };
    const Case cases[] = {
        {{0.3f, 0.3f, 0.3f, 0.3f, 0.0f}, 3.0f, 0.3333f},
        {{1.0f, 0.1f, 1.0f, 0.6f, 0.7f}, -12.5f, 0.3333f},
        {{0.0f, 0.9f, 0.2f, 1.0f, 1.0f}, 0.0f, 0.4f},
        {{0.7f, 0.5f, 0.5f, 0.5f, 0.2f}, 3.0e8f, 0.3333f},
    };
    for (const Case& c : cases) {
        auto p = waves(c.sliders, optest::kDiagonalKnots);
        p->anim_count = c.counter;
        p->lumr = p->lumg = p->lumb = c.weight;
        const auto check = [&](int w, int h) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " counter " + std::to_string(c.counter));
            const optest::Image in = optest::randomImage(w, h, 19 + w);
            const optest::Image vector = optest::applied(kKernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
        };
        for (int w = 1; w <= 67; ++w)
            check(w, 1 + w % 7);
        check(240, 160);
    }
}

}  // namespace
