// Variance and iterative denoise by kernel name: the radius floor, what the sharpness does, the iterative
// chain's memory failure, bounds and shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/mathutil.h"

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

// The vector row sums give the plain walk's result through the whole operator: footprints wider than the
// picture (every group masked), groups inside and at both edges, wrapped columns, the blended worker, and
// each run after a larger one (the bands' rows are kept from run to run).
TEST(DeNoiseVariance, VectorKernelGivesThePlainResult)
{
    struct Case {
        int width, height;
        float radius, sharpness;
        bool panorama;
        bool blended;
    };
    const Case cases[] = {
        {9, 7, 0.3f, 0.5f, false, false},
        {37, 23, 0.1f, 0.25f, false, false},
        {70, 41, 0.2f, 1.0f, false, false},
        {45, 19, 0.1f, 0.75f, true, false},
        {161, 27, 0.2f, 0.5f, false, false},
        {161, 27, 0.2f, 0.5f, true, false},
        {130, 25, 0.12f, 0.6f, false, true},
        {33, 40, 0.9f, 0.3f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " radius " << c.radius << " panorama "
                                        << c.panorama << " blended " << c.blended);
        optest::ScopedPanorama mode(c.panorama ? 1 : 0);
        const Image in = optest::randomImage(c.width, c.height, 60 + c.width);
        const auto p = varianceRecord(c.radius, c.sharpness);
        if (c.blended) {
            optest::setLayer(*p, 3, 1.0f, 70.0f);
            driverchecks::addShape(*p, 4);
        }
        Image plain;
        {
            optest::ScopedVectorCap cap(MP_VECTOR_PLAIN);
            plain = optest::applied(kVariance, in, *p);
        }
        EXPECT_NE(plain, in);
        EXPECT_EQ(optest::applied(kVariance, in, *p), plain);
    }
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

// The min-max passes after the variance step, pixel by pixel as the rule states them (flat masking curve at
// 1): L the 16-bit luminance, the 3 x 3 window with rows clamped and columns clamped or wrapped, f = 1 - k +
// (sum / (9 (L0 + 0.001)) (1 - J) + J) k for a pixel that is not black in a window that is not flat.
Image passesByHand(const Image& variance, const MP_Params& p, bool panorama)
{
    Image a = variance;
    const int w = a.width, h = a.height;
    const int passes = std::clamp(int(p.p[1][0] * 9.0f + 1.0f), 1, 10);
    const float v = 0.99f * p.p[2][0];
    const int64_t wr = MP_weight14(p.lumr), wg = MP_weight14(p.lumg), wb = MP_weight14(p.lumb);
    for (int j = 0; j < passes; ++j) {
        std::vector<int> lum(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* c = a.at(x, y);
                lum[size_t(y) * w + x] = int(std::min<int64_t>((wr * c[0] + wg * c[1] + wb * c[2]) >> 14, 65535));
            }
        const float strength = v - v * float(j) / float(passes);
        const float mix = std::pow(strength, 0.25f);
        const float gain = (1.0f - strength * strength * strength * strength) * 10.0f + 1.0f;
        Image b = a;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int l0 = lum[size_t(y) * w + x];
                int hi = l0, lo = l0, sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int yy = std::clamp(y + dy, 0, h - 1);
                        const int xx = panorama ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
                        const int n = lum[size_t(yy) * w + xx];
                        hi = std::max(hi, n), lo = std::min(lo, n), sum += n;
                    }
                float f = 1.0f;
                if (l0 != 0 && hi != lo) {
                    const float jj = std::min(1.0f, float(hi - lo) / 65535.0f * gain);
                    f = 1.0f - mix + (float(sum) * (0.111111f / (float(l0) + 0.001f)) * (1.0f - jj) + jj) * mix;
                }
                for (int c = 0; c < 3; ++c)
                    b.at(x, y)[c] = uint16_t(std::clamp(a.at(x, y)[c] * f, 0.0f, 65535.0f));
            }
        a = b;
    }
    return a;
}

// At every width from 1 to 67 (edge columns alone, beside a few inner columns, and many), with clamped and
// wrapped columns, the iterative result is the variance step followed by the passes computed by hand, up
// to the one step of the final 16-bit round trip.
TEST(DeNoiseIterative, PassesFollowTheRuleAtEveryWidth)
{
    for (const bool panorama : {false, true})
        for (int width = 1; width <= 67; ++width) {
            SCOPED_TRACE(testing::Message() << panorama << " " << width);
            optest::ScopedPanorama mode(panorama ? 1 : 0);
            const Image in = noisyFlat(width, 5, 40 + width);
            auto p = iterativeRecord(0.3f, 0.7f);
            auto variance = std::make_unique<MP_Params>(*p);
            variance->p[1][0] = p->p[2][0];
            std::copy(p->p[3], p->p[3] + MP_MAX_PARAMETERSETS, variance->p[2]);
            optest::setLayer(*variance, 3, 0.0f, 100.0f);
            std::fill(variance->p[4], variance->p[4] + MP_MAX_PARAMETERSETS, 0.0f);
            const Image expected = passesByHand(optest::applied(kVariance, in, *variance), *p, panorama);
            ASSERT_LE(optest::largestDifference(optest::applied(kIterative, in, *p), expected), 1);
        }
}

}  // namespace
