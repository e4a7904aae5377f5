// Variance and iterative denoise by kernel name: the radius floor, what the sharpness does, the iterative
// chain's memory failure, bounds and shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/buffers.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kVariance = "MP_calcPixelDeNoiseVariance";
constexpr const char* kIterative = "MP_calcPixelDeNoiseIterative";

std::unique_ptr<MP_Params> varianceRecord(float radius, float sharpness)
{
    driverchecks::fillLookupTables();
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = sharpness;
    optest::setCurve(*p, 2, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    driverchecks::setFootprintHeader(*p, static_cast<int>(radius * 50.0f));
    return p;
}

std::unique_ptr<MP_Params> iterativeRecord(float iterations, float sharpness, float curve = 1.0f)
{
    driverchecks::fillLookupTables();
    auto p = optest::newParams();
    p->p[0][0] = 0.1f;
    p->p[1][0] = iterations;
    p->p[2][0] = sharpness;
    optest::setCurve(*p, 3, frametest::flatKnots(curve));
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    driverchecks::setFootprintHeader(*p, 5);
    return p;
}

// A flat grey area of 30000 with noise of +-400.
Image noisyFlat(int w, int h, uint32_t seed)
{
    Image img = optest::randomImage(w, h, seed);
    for (uint16_t& v : img.pixels)
        v = static_cast<uint16_t>(30000 - 400 + v % 800);
    return img;
}

double spread(const Image& img)
{
    double sum = 0, sum2 = 0;
    for (uint16_t v : img.pixels)
        sum += v, sum2 += double(v) * v;
    const double n = static_cast<double>(img.pixels.size());
    return std::sqrt(sum2 / n - (sum / n) * (sum / n));
}

// Radius 0 is r = 1, the same walk as radius 1/50.
TEST(DeNoiseVariance, RadiusZeroIsRadiusOne)
{
    const Image in = noisyFlat(21, 17, 3);
    auto zero = varianceRecord(0.0f, 1.0f);
    auto one = varianceRecord(0.02f, 1.0f);
    driverchecks::setFootprintHeader(*zero, 1);
    const Image out = optest::applied(kVariance, in, *zero);
    EXPECT_NE(out, in);
    EXPECT_EQ(out, optest::applied(kVariance, in, *one));
}

// "Schärfe" 0 keeps nearly every pixel (every sample's (|d| / 65535)^0.001 is near 1); 100 % takes the
// bilateral mean where the area is flat, so the noise shrinks.
TEST(DeNoiseVariance, SharpnessSetsHowMuchOfTheMeanIsTaken)
{
    const Image in = noisyFlat(41, 31, 4);
    const Image kept = optest::applied(kVariance, in, *varianceRecord(0.1f, 0.0f));
    EXPECT_LE(optest::largestDifference(kept, in), 40);
    const Image smoothed = optest::applied(kVariance, in, *varianceRecord(0.1f, 1.0f));
    EXPECT_LT(spread(smoothed), spread(in) * 0.3);
}

TEST(DeNoiseIterative, SharpnessZeroStaysCloseToTheSource)
{
    const Image in = noisyFlat(31, 23, 5);
    EXPECT_LE(optest::largestDifference(optest::applied(kIterative, in, *iterativeRecord(0.5f, 0.0f)), in), 40);
    EXPECT_LT(spread(optest::applied(kIterative, in, *iterativeRecord(0.5f, 1.0f))), spread(in) * 0.5);
}

// More passes pull harder; a stored slider far beyond its range runs the ten passes of the slider's end.
TEST(DeNoiseIterative, PassCountFollowsTheSliderAndIsBounded)
{
    const Image in = noisyFlat(29, 19, 6);
    const Image one = optest::applied(kIterative, in, *iterativeRecord(0.0f, 0.6f));
    const Image ten = optest::applied(kIterative, in, *iterativeRecord(1.0f, 0.6f));
    EXPECT_LT(spread(ten), spread(one));
    EXPECT_EQ(optest::applied(kIterative, in, *iterativeRecord(1e9f, 0.6f)), ten);
}

// A masking curve at 0 keeps every pixel in the variance step and in every pass.
TEST(DeNoiseIterative, MaskingCurveAtZeroGivesTheSource)
{
    const Image in = optest::randomImage(17, 13, 7);
    const Image out = optest::applied(kIterative, in, *iterativeRecord(0.5f, 0.8f, 0.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

// The variance step cannot get its memory: the run reports it and the destination stays as it was,
// instead of finishing from an image the step never wrote.
TEST(DeNoiseIterative, VarianceStepWithoutMemoryReturnsOutOfMemoryAndLeavesTheDestination)
{
    Image in = noisyFlat(21, 15, 8);
    Image out = optest::randomImage(21, 15, 9);
    const Image before = out;
    auto p = iterativeRecord(0.5f, 0.5f);
    MP_DeNoiseIterativeRefuseVarianceMemory(true);
    const int result = optest::run(kIterative, in, out, *p);
    MP_DeNoiseIterativeRefuseVarianceMemory(false);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, before);
}

TEST(DeNoiseIterative, PixelsOutsideEveryShapeAreExactlyTheSource)
{
    const Image in = optest::randomImage(30, 20, 10);
    auto p = iterativeRecord(0.5f, 0.8f);
    const float shape[8] = {1, 0.2f, 0.2f, 1, 0.5f, 1, 0.5f, 0.5f};
    std::copy(shape, shape + 8, p->p[5]);
    const Image out = optest::applied(kIterative, in, *p);
    EXPECT_NE(out, in);
    for (int y : {0, 19})
        for (int x : {0, 29})
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(out.at(x, y)[k], in.at(x, y)[k]);
}

}  // namespace
