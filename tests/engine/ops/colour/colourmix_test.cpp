#include <gtest/gtest.h>

#include <cmath>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr std::array<float, 12> kFlatOne = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
constexpr std::array<float, 12> kFlatZero = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};

std::unique_ptr<MP_Params> temperatureRecord(float t, const std::array<float, 12>& mask)
{
    auto p = optest::newParams();
    p->p[0][0] = t;
    optest::setCurve(*p, 1, mask);
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

// Under a mask of 1 each channel is its power table entry; t = 0 and t = 1 give the exponents (1.525, 1,
// 0.525) and (0.540, 0.830, 1.310) of the cold and warm ends.
TEST(ColorTemperature, EndsUseTheirChannelExponents)
{
    const Image in = optest::rowImage({{8000, 30000, 52000}, {65535, 1, 0}});
    struct Case {
        float t;
        double e[3];
    } cases[] = {{0.0f, {1.525, 1.0, 0.525}}, {1.0f, {0.540, 0.830, 1.310}}, {0.2f, {1.228, 1.0, 0.793}}};
    for (const Case& c : cases) {
        const Image out = optest::applied("MP_calcPixelColorTemperature", in, *temperatureRecord(c.t, kFlatOne));
        for (int x = 0; x < 2; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const double v = in.at(x, 0)[ch] / 65535.0;
                const double tolerance = 1.0 + 65535.0 * std::pow(v, c.e[ch]) * 0.002;  // exponents to 3 places
                EXPECT_NEAR(out.at(x, 0)[ch], std::pow(v, c.e[ch]) * 65535.0, tolerance) << c.t << " " << x << " " << ch;
            }
    }
}

// At the stored default position, or under a mask of 0, only the float round trip changes values.
TEST(ColorTemperature, NeutralPositionOrZeroMaskKeepsTheImage)
{
    const Image in = optest::randomImage(31, 9, 5);
    for (auto* params : {temperatureRecord(0.35385185f, kFlatOne).release(), temperatureRecord(0.0f, kFlatZero).release()}) {
        std::unique_ptr<MP_Params> owned(params);
        const Image out = optest::applied("MP_calcPixelColorTemperature", in, *owned);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], optest::roundTrip(in.pixels[i]), 1) << i;
    }
}

// Weights summing to more than 1 take the mask index past the table end; it is clamped to the last entry.
// The mask is 0 up to 0.8 and rises to about 1 at the top: a grey of 40000 (luminance 1.65 by these
// weights) takes the top entry, near the full cold curve (40000 / 65535)^1.525 * 65535 = 30970, where a
// wrapped index (0.65) would take the zero part and keep 40000.
TEST(ColorTemperature, LuminanceWeightsAboveOneClampTheMaskIndex)
{
    auto params = temperatureRecord(0.0f, {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 1.0f});
    params->lumr = params->lumg = params->lumb = 0.9f;
    const Image in = optest::rowImage({{40000, 40000, 40000}});
    const Image out = optest::applied("MP_calcPixelColorTemperature", in, *params);
    EXPECT_GT(out.at(0, 0)[0], 30970);
    EXPECT_LT(out.at(0, 0)[0], 32000);
}

std::unique_ptr<MP_Params> mixRecord(float strength, float r, float g, float b)
{
    auto p = optest::newParams();
    p->p[0][0] = strength;
    p->p[1][2] = r;
    p->p[1][3] = g;
    p->p[1][4] = b;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

TEST(ColorMix, StrengthZeroKeepsTheImage)
{
    const Image in = optest::randomImage(31, 9, 6);
    const Image out = optest::applied("MP_calcPixelColorMix", in, *mixRecord(0.0f, 0.9f, 0.7f, 0.3f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

// Strength 1: the colour scaled by L / (colour luminance + 0.001); a black colour mixes in neutral grey.
TEST(ColorMix, FullStrengthGivesTheColourAtThePixelLuminance)
{
    const Image in = optest::rowImage({{30000, 20000, 10000}});
    struct Case {
        float r, g, b;
    } cases[] = {{0.9f, 0.7f, 0.3f}, {0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        auto p = mixRecord(1.0f, c.r, c.g, c.b);
        const Image out = optest::applied("MP_calcPixelColorMix", in, *p);
        const double l = (0.3333 * 30000 + 0.3334 * 20000 + 0.3333 * 10000) / 65535.0;
        const double col[3] = {c.r > 0 ? c.r : 0.57735, c.g > 0 ? c.g : 0.57735, c.b > 0 ? c.b : 0.57735};
        const double cl = 0.3333 * col[0] + 0.3334 * col[1] + 0.3333 * col[2] + 0.001;
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out.at(0, 0)[ch], l / cl * col[ch] * 65535.0, 2.0) << ch;
    }
}

}  // namespace
