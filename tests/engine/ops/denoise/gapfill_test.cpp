// Gap-fill denoise by kernel name: which pixels a pass repairs, with what, and how the passes' threshold
// falls; shapes keep the source outside them.
#include <gtest/gtest.h>

#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelDeNoiseGapfill";

std::unique_ptr<MP_Params> record(float threshold, float iterations, float smoothing = 0.0f)
{
    driverchecks::fillLookupTables();
    auto p = optest::newParams();
    p->p[0][0] = threshold;
    p->p[1][0] = iterations;
    p->p[2][0] = smoothing;
    optest::setCurve(*p, 3, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    return p;
}

// A 5 x 5 grey image of `around` with the centre at `centre`.
Image speck(uint16_t centre, uint16_t around)
{
    Image img = frametest::flat(5, 5, around);
    for (int c = 0; c < 3; ++c)
        img.at(2, 2)[c] = centre;
    return img;
}

TEST(DeNoiseGapfill, ThresholdZeroWritesEveryPassThroughTheFloatPath)
{
    const Image in = optest::randomImage(23, 17, 3);
    const Image out = optest::applied(kKernel, in, *record(0.0f, 1.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;  // the trip is the same every pass
}

// With "Glätten" 0 a speck below the threshold becomes its neighbourhood's median; an edge above it and a
// speck within the floor min(T / 4, 0.02) only pass the float path.
TEST(DeNoiseGapfill, SpeckBelowTheThresholdTakesTheMedianAndEdgesStay)
{
    struct Case {
        uint16_t centre, around, expected;
    } cases[] = {
        {32000, 30000, 30000},                           // d = 0.03: repaired
        {60000, 10000, optest::roundTrip(60000)},        // d = 0.76 > T: an edge
        {30500, 30000, optest::roundTrip(30500)},        // d = 0.008 < 0.02: clean
    };
    for (const Case& c : cases) {
        const Image out = optest::applied(kKernel, speck(c.centre, c.around), *record(0.25f, 0.0f));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(2, 2)[k], c.expected, 1) << c.centre;
    }
}

// A speck 0.013 above its surroundings lies below the floor 0.02 of every pass whose threshold reaches
// 0.08; it is repaired once a pass's floor T_j / 4 drops below it: at once for a single pass at T = 0.05,
// in the tenth pass (T / 10 = 0.05) of ten at T = 0.5, never in nine passes (T / 9 = 0.056) or one.
TEST(DeNoiseGapfill, PassThresholdFallsToATenthOverTenPasses)
{
    struct Case {
        float threshold, iterations;
        bool repaired;
    } cases[] = {{0.05f, 0.0f, true}, {0.5f, 0.0f, false}, {0.5f, 1.0f, true}, {0.5f, 8.0f / 9.0f, false}};
    for (const Case& c : cases) {
        const Image out = optest::applied(kKernel, speck(30852, 30000), *record(c.threshold, c.iterations));
        EXPECT_EQ(out.at(2, 2)[0] < 30100, c.repaired) << c.threshold << " " << c.iterations;
    }
}

// A stored slider far beyond its range runs the ten passes of the slider's end, not millions.
TEST(DeNoiseGapfill, PassCountFromARecordIsBoundedByTheSliderRange)
{
    const Image in = optest::randomImage(19, 13, 4);
    EXPECT_EQ(optest::applied(kKernel, in, *record(0.3f, 1e9f, 0.5f)), optest::applied(kKernel, in, *record(0.3f, 1.0f, 0.5f)));
}

TEST(DeNoiseGapfill, PixelsOutsideEveryShapeAreExactlyTheSource)
{
    const Image in = optest::randomImage(30, 20, 5);
    auto p = record(0.5f, 0.5f, 0.5f);
    const float shape[8] = {1, 0.2f, 0.2f, 1, 0.5f, 1, 0.5f, 0.5f};
    std::copy(shape, shape + 8, p->p[5]);
    const Image out = optest::applied(kKernel, in, *p);
    EXPECT_NE(out, in);
    for (int y : {0, 19})
        for (int x : {0, 29})
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(out.at(x, y)[k], in.at(x, y)[k]);
}

}  // namespace
