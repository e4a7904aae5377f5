// Time of day: the hour's light from the day tables, the exposure normalisation and the mask.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/services/colortemp.h"
#include "engine/core/services/stats.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/daytime.h"

namespace {

// Checks the day's light in two steps: first the values that a slider position gives, then whole
// kernel runs on small images. The kernel tests take the exposure exponent from the input's
// average luminance and repeat the kernel's integer steps, so rounding is part of what they
// expect.
constexpr const char* kDaytime = "MP_calcPixelDaytime";

TEST(Daytime, TheHourGivesBrightnessExponentAndTemperature)
{
    struct Case {
        float v;
        float brightness, exponent, kelvin;
    };
    const Case cases[] = {
        {0.5f, 1.0f, 1.0f, 6484.0f},                           // noon, 11.9988 h
        {0.0f, 0.0f, 3.980025f, 4875.0f},                      // midnight: 1.995 squared
        {1.0f, 0.0f, 3.980025f, 4875.0f},                      // 23.9976 h
        {11.0f / (24.0f * 0.9999f), 1.01f, 0.98999f, 6484.0f}, // 11 o'clock: a little brighter than noon
    };
    for (const Case& c : cases) {
        const MP_DaytimeLight l = MP_daytimeLight(c.v);
        EXPECT_NEAR(l.brightness, c.brightness, 1e-3f) << c.v;
        EXPECT_NEAR(l.exponent, c.exponent, 1e-3f) << c.v;
        EXPECT_NEAR(l.kelvin, c.kelvin, 2.0f) << c.v;
    }
    // An average of 0 gives an exponent below 1, which lifts values on 0..1, and an average of 1
    // gives one above 1, which lowers them.
    EXPECT_FLOAT_EQ(MP_daytimeExposureExponent(0.0f), 0.15f);
    EXPECT_FLOAT_EQ(MP_daytimeExposureExponent(1.0f), 1.85f);
}

std::unique_ptr<MP_Params> daytime(float v, float maskLevel)
{
    auto p = optest::newParams();
    p->p[0][0] = v;
    // Six curve points at x = 0, 0.2 .. 1.0 share one height, so the mask is the same for every
    // luminance.
    for (int i = 0; i < 6; ++i) {
        p->p[1][2 * i] = 0.2f * i;
        p->p[1][2 * i + 1] = maskLevel;
    }
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

TEST(Daytime, WhereTheMaskIsZeroOnlyTheExposureNormalisationApplies)
{
    const optest::Image in = optest::randomImage(17, 9, 4);
    const optest::Image out = optest::applied(kDaytime, in, *daytime(0.1f, 0.0f));
    const float k = MP_daytimeExposureExponent(MP_UI_GetAverageLuminance(17, 9, in.pixels.data()));
    for (size_t i = 0; i < in.pixels.size(); ++i) {
        // The cast truncates, so rounding here would miss the exact comparison below by one for
        // some pixels.
        const int e = static_cast<int>(std::pow(in.pixels[i] * 1.5259022e-05f, k) * 65535.0f);
        // The 15-bit blend weight tops out at 32767, so even an untouched pixel loses a little:
        // 65535 becomes 65533. The largest product still fits in an int.
        ASSERT_EQ(out.pixels[i], (e * 32767) >> 15) << i;
    }
}

TEST(Daytime, NoonOnAMidGreyImageOnlyShiftsTheColoursByTheTemperature)
{
    optest::Image in(8, 8);
    std::fill(in.pixels.begin(), in.pixels.end(), 32768);
    // The estimate of the average is 0.498, so the exposure exponent is close to 1.
    const float k = MP_daytimeExposureExponent(MP_UI_GetAverageLuminance(8, 8, in.pixels.data()));
    const int e = static_cast<int>(std::pow(32768 * 1.5259022e-05f, k) * 65535.0f);
    const optest::Image out = optest::applied(kDaytime, in, *daytime(0.5f, 1.0f));
    float f[3];
    MP_GetRGBFromKelvin(MP_daytimeLight(0.5f).kelvin, &f[0], &f[1], &f[2]);
    const int mean = static_cast<int>((f[0] + f[1] + f[2]) / 3.0f * 16384.0f);
    for (int c = 0; c < 3; ++c) {
        // Factors are 14-bit, 16384 being 1. A channel whose factor lies above the mean is
        // lowered: 1638 above it gives 14746, which takes 32768 to 29492.
        const int shifted = ((mean - static_cast<int>(f[c] * 16384.0f) + 16384) * e) >> 14;
        EXPECT_NEAR(out.at(3, 3)[c], std::min(shifted, 65535) * 32767.0 / 32768.0, 4.0) << c;
    }
}

}  // namespace
