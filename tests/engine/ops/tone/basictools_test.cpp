// Brightness, contrast and gamma weighted by a masking curve: fixtures of the neutral setting, a zero mask
// and the extreme sliders.
#include <gtest/gtest.h>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelBasicTools";
// Six x, y pairs at x = 0, 0.2 to 1: the mask is 1 at each knot, so the sliders act at full weight
// whatever the luminance.
constexpr std::array<float, 12> kFullMask = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
constexpr std::array<float, 12> kNoMask = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};

// The three sliders go in blocks 0 to 2, the mask curve starts at block 3 and the layer control
// sits in block 4. Opacity 100 keeps the blend from weakening the result under test.
std::unique_ptr<MP_Params> record(float brightness, float contrast, float gamma, const std::array<float, 12>& mask)
{
    auto p = optest::newParams();
    p->p[0][0] = brightness;
    p->p[1][0] = contrast;
    p->p[2][0] = gamma;
    optest::setCurve(*p, 3, mask);
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    return p;
}

TEST(BasicTools, DefaultsReturnTheInputUpToTwoStepsLower)
{
    const Image in = optest::randomImage(64, 32, 5);
    const Image out = optest::applied(kKernel, in, *record(0.5f, 0.5f, 0.5f, kFullMask));
    for (size_t i = 0; i < in.pixels.size(); ++i) {
        ASSERT_LE(out.pixels[i], in.pixels[i]) << i;
        // The samples promote to int before the addition, so an output of 65534 or 65535 plus 2
        // doesn't wrap round to a small number.
        ASSERT_GE(out.pixels[i] + 2, in.pixels[i]) << i;
    }
}

TEST(BasicTools, ZeroMaskKeepsTheSourceUpToTheRoundTrip)
{
    const Image in = optest::randomImage(40, 10, 9);
    // All sliders are away from 0.5, so any weight leaking through the zero mask would show as a
    // difference from the plain round trip.
    const Image out = optest::applied(kKernel, in, *record(0.9f, 0.2f, 0.8f, kNoMask));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

TEST(BasicTools, ExtremeSlidersUnderAFullMask)
{
    struct Case {
        float brightness, contrast;
        uint16_t expected;
    };
    // Brightness 1 adds 1 before the clamp: white. Contrast 0 maps every channel to 0.5: 32767.
    const Case cases[] = {{1.0f, 0.5f, 65535}, {0.5f, 0.0f, 32767}};
    // Black is the hardest pixel for brightness 1, as only the added 1 lifts it to white. With
    // contrast 0 all colours must fall together: 0.5 * 65535 = 32767.5, cut to 32767.
    const Image in = optest::rowImage({{0, 0, 0}, {1000, 30000, 65535}, {50000, 20, 7000}});
    for (const Case& c : cases) {
        const Image out = optest::applied(kKernel, in, *record(c.brightness, c.contrast, 0.5f, kFullMask));
        for (uint16_t v : out.pixels)
            EXPECT_EQ(v, c.expected) << c.brightness << " " << c.contrast;
    }
}

TEST(BasicTools, LuminanceWeightsAboveOneStayWithinTheMaskTable)
{
    const Image in = optest::rowImage({{65535, 65535, 65535}, {60000, 65535, 50000}});
    auto p = record(0.6f, 0.5f, 0.5f, kFullMask);
    // White now has a luminance of 3 * 0.9 = 2.7, far past the curve's last knot at x = 1. The
    // second pixel, at about 2.4, only has to run through; its value isn't checked.
    p->lumr = p->lumg = p->lumb = 0.9f;
    const Image out = optest::applied(kKernel, in, *p);
    EXPECT_EQ(out.at(0, 0)[0], 65535);
}

TEST(BasicTools, VectorRowsEqualThePlainRows)
{
    constexpr std::array<float, 12> kRamp = {0.0f, 0.1f, 0.2f, 0.35f, 0.4f, 0.6f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f};
    struct Case {
        float brightness, contrast, gamma;
        const std::array<float, 12>& mask;
        float lumWeight;  // all three; 0 keeps the record's
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.5f, kFullMask, 0.0f}, {0.9f, 0.8f, 0.2f, kRamp, 0.0f}, {0.1f, 1.0f, 0.9f, kFullMask, 0.0f},
        {0.7f, 0.0f, 0.0f, kRamp, 0.6f},     {0.3f, 0.6f, 1.0f, kRamp, 0.0f},
    };
    for (const Case& c : cases) {
        auto p = record(c.brightness, c.contrast, c.gamma, c.mask);
        if (c.lumWeight > 0.0f)
            p->lumr = p->lumg = p->lumb = c.lumWeight;
        // The widths give rows shorter than a vector step as well as many lengths of remainder,
        // and the height cycles through 1 to 4 rows. The seed follows the width, so a failure
        // repeats with the same pixels.
        for (int w = 1; w <= 67; ++w) {
            const Image in = optest::randomImage(w, 1 + w % 4, 500 + w);
            SCOPED_TRACE(testing::Message() << c.brightness << " " << c.contrast << " " << c.gamma << " width " << w);
            // This run must come before the cap is declared. The cap lasts to the end of the loop
            // body, so the next width starts on vector rows again.
            const Image vector = optest::applied(kKernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
        }
    }
}

}  // namespace
