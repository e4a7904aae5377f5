// Colour intensity and vibrance: the log-power scheme at its extremes, the mask, the saturation weight of
// the smart vibrance, and the family's band properties.
#include <gtest/gtest.h>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kIntensity = "MP_calcPixelColorIntensity";
constexpr const char* kVibrance = "MP_calcPixelColorVibrance";
constexpr const char* kSmart = "MP_calcPixelSmartColorVibrance";

// Six curve points as x, y pairs with x from 0 to 1 in steps of 0.2; a height of 1 at each applies
// the slider in full at every tone.
constexpr std::array<float, 12> kFullMask = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
// The same points at height 0, which cancel the slider but not the lift that the kernels apply
// first.
constexpr std::array<float, 12> kNoMask = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};

std::unique_ptr<MP_Params> record(float slider, const std::array<float, 12>& mask, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = slider;
    optest::setCurve(*p, 1, mask);
    optest::setLayer(*p, 2, 0.0f, opacity);
    return p;
}

// The lifted colour c' = c * 0.999 + 0.001 on the 16-bit scale.
double lifted(uint16_t v) { return (v / 65535.0 * 0.999 + 0.001) * 65535.0; }

// Tests index these pixels by position: 0 must stay black and 1 white.
const Image kColours = optest::rowImage({{0, 0, 0}, {65535, 65535, 65535}, {60000, 20000, 3000}, {100, 40000, 9000}});

TEST(ColorIntensity, SliderZeroTurnsEveryPixelToItsGreyMean)
{
    const Image out = optest::applied(kIntensity, kColours, *record(0.0f, kFullMask));
    for (int x = 0; x < kColours.width; ++x) {
        const uint16_t* in = kColours.at(x, 0);
        // The lift is linear, so it may come before or after the mean: (60000, 20000, 3000) lifts
        // to about (60005.5, 20045.5, 3062.5), mean 27704.5, which is also the lifted value of
        // 27666.7.
        const double mean = (lifted(in[0]) + lifted(in[1]) + lifted(in[2])) / 3.0;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.at(x, 0)[c], mean, 2.0) << x;
    }
}

TEST(ColorIntensity, ZeroMaskWritesTheLiftedColour)
{
    for (const char* kernel : {kIntensity, kVibrance, kSmart}) {
        // Opacity 60 must give the lifted colour too, so the blend's base is that colour and not
        // the source: mixed with the source, black would end near 39 instead of 65.
        for (float opacity : {100.0f, 60.0f}) {
            const Image out = optest::applied(kernel, kColours, *record(0.9f, kNoMask, opacity));
            // The lift of 0 is 65.535, so an exact 65 also pins truncation to 16 bits.
            EXPECT_EQ(out.at(0, 0)[0], 65) << kernel;  // black becomes 65
            EXPECT_EQ(out.at(1, 0)[2], 65535) << kernel;
            for (size_t i = 0; i < out.pixels.size(); ++i)
                EXPECT_NEAR(out.pixels[i], lifted(kColours.pixels[i]), 1.0) << kernel << " " << i;
        }
    }
}

TEST(ColorIntensity, SmartVibranceHoldsBackSaturatedPixelsAndLeavesGreys)
{
    // A nearly fully saturated pixel gets a weight near 0 when adding colour; a grey one when taking it away.
    const Image in = optest::rowImage({{65535, 0, 0}, {30000, 30000, 30000}});
    const Image more = optest::applied(kSmart, in, *record(1.0f, kFullMask));
    const Image less = optest::applied(kSmart, in, *record(0.0f, kFullMask));
    for (int c = 0; c < 3; ++c) {
        // Lifted green and blue are about 65.5, so the tolerance of 70 lets them drop to 0.
        EXPECT_NEAR(more.at(0, 0)[c], lifted(in.at(0, 0)[c]), 70.0) << c;
        EXPECT_NEAR(less.at(1, 0)[c], lifted(in.at(1, 0)[c]), 1.0) << c;
    }
    // Plain intensity at the same setting moves the saturated pixel far more.
    const Image intense = optest::applied(kIntensity, in, *record(0.0f, kFullMask));
    // Slider 0 pulls red to its grey mean, (65535 + 65.5 + 65.5) / 3 = 21889, so green climbs from
    // 0 to well above the limit.
    EXPECT_GT(intense.at(0, 0)[1], 15000);
}

TEST(ColorIntensityFamily, InPlaceEqualsOutOfPlaceAndThreadCountsAgree)
{
    constexpr std::array<float, 12> kRamp = {0.0f, 0.1f, 0.2f, 0.35f, 0.4f, 0.6f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f};
    const Image in = optest::randomImage(61, 67, 21);
    for (const char* kernel : {kIntensity, kVibrance, kSmart}) {
        // One slider on each side of the middle, so colour is both added and taken away.
        for (float slider : {0.8f, 0.2f}) {
            for (float opacity : {100.0f, 60.0f}) {
                SCOPED_TRACE(testing::Message() << kernel << " " << slider << " opacity " << opacity);
                auto params = record(slider, kRamp, opacity);
                optest::expectSameForEveryThreadCount(kernel, in, *params);
                optest::expectInPlaceEqualsOutOfPlace(kernel, in, *params);
            }
        }
    }
}

TEST(ColorIntensityFamily, VectorRowsEqualThePlainRows)
{
    constexpr std::array<float, 12> kRamp = {0.0f, 0.1f, 0.2f, 0.35f, 0.4f, 0.6f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f};
    struct Case {
        const char* kernel;
        float slider;
        // A reference, so the array named in a case has to outlive the table.
        const std::array<float, 12>& mask;
        float lumWeight;  // all three; 0 keeps the record's
    };
    const Case cases[] = {
        {kIntensity, 0.8f, kFullMask, 0.0f}, {kIntensity, 0.2f, kRamp, 0.0f},   {kIntensity, 0.0f, kRamp, 0.6f},
        {kVibrance, 0.9f, kRamp, 0.0f},      {kVibrance, 0.3f, kFullMask, 0.0f}, {kVibrance, 0.5f, kRamp, 0.6f},
        {kSmart, 1.0f, kRamp, 0.0f},         {kSmart, 0.1f, kFullMask, 0.0f},    {kSmart, 0.7f, kRamp, 0.6f},
    };
    for (const Case& c : cases) {
        auto p = record(c.slider, c.mask);
        if (c.lumWeight > 0.0f)
            p->lumr = p->lumg = p->lumb = c.lumWeight;
        for (int w = 1; w <= 67; ++w) {
            // Random colours with black, greys and ties between the largest channels mixed in.
            Image in = optest::randomImage(w, 1 + w % 4, 300 + w);
            // Only the first row is changed, at every third pixel: x = 0 turns black, x = 9 grey
            // 8793, x = 3 gets green equal to blue and x = 6 red equal to blue.
            for (int x = 0; x < w; x += 3) {
                uint16_t* px = in.at(x, 0);
                if (x % 9 == 0)
                    px[0] = px[1] = px[2] = static_cast<uint16_t>(x * 977);
                else
                    px[x % 2] = px[2];
            }
            SCOPED_TRACE(testing::Message() << c.kernel << " " << c.slider << " width " << w);
            // This run has to precede the cap; after it, both images would come from the plain
            // path and the comparison would prove nothing. The cap ends with each pass of the
            // loop, so the next width starts on the vector path again.
            const Image vector = optest::applied(c.kernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(c.kernel, in, *p));
        }
    }
}

}  // namespace
