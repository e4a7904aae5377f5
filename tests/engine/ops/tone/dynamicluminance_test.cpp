/*
 * Checks the dynamic luminance kernel against the gradation curve kernel: two sliders are turned
 * into curve knots, and the same image run through the gradation kernel with those knots written
 * out must agree within two steps. A second test compares the kernel with itself at full and half
 * opacity. Both use seeded random images, so failures repeat.
 */
#include <gtest/gtest.h>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

std::unique_ptr<MP_Params> dynamicRecord(float intensity, float compression, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = intensity;
    p->p[1][0] = compression;
    optest::setLayer(*p, 2, 0.0f, opacity);
    return p;
}

// Full opacity makes the result the curve alone, which lets it serve as the reference.
Image gradationOf(const Image& in, const std::array<float, 12>& knots)
{
    auto p = optest::newParams();
    optest::setCurve(*p, 0, knots);
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    return optest::applied("MP_calcPixelGradationLagrange", in, *p);
}

// The slider positions give the knot heights of the curve family; compression acts only away from the
// middle intensity.
TEST(DynamicLuminance, RunsTheGradationCurveOfItsKnots)
{
    const Image in = optest::randomImage(37, 19, 12);
    struct Case {
        float intensity, compression;
        // As x, y pairs. At intensity 1, full compression lifts the knot at 0.2 from 0.36 to 0.52
        // and lowers the one at 0.8 from 0.94 to 0.78, flattening the middle while the ends stay
        // at 0 and 1.
        std::array<float, 12> knots;
    } cases[] = {
        {0.5f, 0.0f, optest::kDiagonalKnots},
        {0.5f, 1.0f, optest::kDiagonalKnots},
        {1.0f, 0.0f, {0.0f, 0.0f, 0.2f, 0.36f, 0.4f, 0.61f, 0.6f, 0.79f, 0.8f, 0.94f, 1.0f, 1.0f}},
        {0.0f, 0.0f, {0.0f, 0.0f, 0.2f, 0.05f, 0.4f, 0.16f, 0.6f, 0.34f, 0.8f, 0.61f, 1.0f, 1.0f}},
        {1.0f, 1.0f, {0.0f, 0.0f, 0.2f, 0.52f, 0.4f, 0.69f, 0.6f, 0.71f, 0.8f, 0.78f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intensity << " " << c.compression);
        const Image out = optest::applied("MP_calcPixelDynamicLuminance", in, *dynamicRecord(c.intensity, c.compression));
        const Image expected = gradationOf(in, c.knots);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], expected.pixels[i], 2) << i;
    }
}

// Opacity 50 with mode 0 blends the curve's result half over the source.
TEST(DynamicLuminance, OpacityBlendsTheCurveOverTheSource)
{
    const Image in = optest::randomImage(29, 11, 13);
    const Image full = optest::applied("MP_calcPixelDynamicLuminance", in, *dynamicRecord(0.9f, 0.0f));
    const Image half = optest::applied("MP_calcPixelDynamicLuminance", in, *dynamicRecord(0.9f, 0.0f, 50.0f));
    // Dividing by 2.0 keeps the half: samples 3 and 4 give 3.5, and the tolerance accepts either 3
    // or 4, so the kernel's rounding direction doesn't matter.
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (in.pixels[i] + full.pixels[i]) / 2.0, 1.0) << i;
}

}  // namespace
