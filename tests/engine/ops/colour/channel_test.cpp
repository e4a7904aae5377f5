#include <gtest/gtest.h>

#include <cmath>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

std::unique_ptr<MP_Params> channelRecord(float r, float g, float b)
{
    auto p = optest::newParams();
    p->p[0][0] = r;
    p->p[1][0] = g;
    p->p[2][0] = b;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}


// A power of 1 is the identity up to the float round trip, in the plain and in the blending form.
TEST(ChannelGamma, ExponentOneIsTheIdentity)
{
    const Image in = optest::randomImage(37, 11, 4);
    for (const char* kernel : {"MP_calcPixelGammaColor", "MP_calcPixelColorBalance"}) {
        for (float opacity : {100.0f, 99.999f}) {
            SCOPED_TRACE(testing::Message() << kernel << " opacity " << opacity);
            auto params = channelRecord(0.5f, 0.5f, 0.5f);
            params->p[3][1] = opacity;
            const Image out = optest::applied(kernel, in, *params);
            for (size_t i = 0; i < in.pixels.size(); ++i)
                ASSERT_NEAR(out.pixels[i], optest::roundTrip(in.pixels[i]), opacity < 100.0f ? 1 : 0) << i;
        }
    }
}

// Each slider raises its channel alone to (1 - slider) * 1.99 + 0.005: 0 gives 1.995, 1 gives 0.005.
TEST(ChannelGamma, EachSliderPowersItsOwnChannel)
{
    const Image in = optest::rowImage({{16384, 32768, 49152}, {0, 65535, 1000}});
    auto params = channelRecord(0.0f, 1.0f, 0.5f);
    const Image out = optest::applied("MP_calcPixelGammaColor", in, *params);
    for (int x = 0; x < 2; ++x) {
        const uint16_t* s = in.at(x, 0);
        const uint16_t* o = out.at(x, 0);
        EXPECT_NEAR(o[0], std::pow(s[0] / 65535.0, 1.995) * 65535.0, 1.0);
        EXPECT_NEAR(o[1], std::pow(s[1] / 65535.0, 0.005) * 65535.0, 1.0);
        EXPECT_EQ(o[2], optest::roundTrip(s[2]));
    }
    EXPECT_EQ(out.at(1, 0)[0], 0);  // black stays black
}

// All three sliders at 0 give raw exponents of 1.995, deviations of 0.995 and working exponents of exactly
// 1: the result at the defaults. All three at 1 clamp every exponent to 0: white.
TEST(ColorBalance, AllSlidersAtZeroEqualTheDefaults)
{
    const Image in = optest::randomImage(29, 13, 9);
    for (float opacity : {100.0f, 60.0f}) {
        SCOPED_TRACE(opacity);
        auto zero = channelRecord(0.0f, 0.0f, 0.0f);
        auto defaults = channelRecord(0.5f, 0.5f, 0.5f);
        zero->p[3][1] = defaults->p[3][1] = opacity;
        EXPECT_EQ(optest::applied("MP_calcPixelColorBalance", in, *zero),
                  optest::applied("MP_calcPixelColorBalance", in, *defaults));
    }
    auto one = channelRecord(1.0f, 1.0f, 1.0f);
    const Image white = optest::applied("MP_calcPixelColorBalance", in, *one);
    for (uint16_t v : white.pixels)
        ASSERT_EQ(v, 65535);
}

// "Cyan-Rot" at 0 alone: red darkened with 1.995, green and blue lifted with 1 - 0.995 / 2 = 0.5025.
TEST(ColorBalance, OneSliderLiftsTheOtherChannels)
{
    const Image in = optest::rowImage({{20000, 20000, 20000}});
    const Image out = optest::applied("MP_calcPixelColorBalance", in, *channelRecord(0.0f, 0.5f, 0.5f));
    const double v = 20000 / 65535.0;
    EXPECT_NEAR(out.at(0, 0)[0], std::pow(v, 1.995) * 65535.0, 1.0);
    EXPECT_NEAR(out.at(0, 0)[1], std::pow(v, 0.5025) * 65535.0, 1.0);
    EXPECT_NEAR(out.at(0, 0)[2], std::pow(v, 0.5025) * 65535.0, 1.0);
}

TEST(ColorExchange, FadesInOrderOnTheSixteenBitValues)
{
    const Image in = optest::rowImage({{1000, 20000, 50001}, {65535, 0, 7}});
    struct Case {
        float a, b, c;
        std::array<uint16_t, 6> expected;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, {1000, 20000, 50001, 65535, 0, 7}},
        {1.0f, 0.0f, 0.0f, {20000, 1000, 50001, 0, 65535, 7}},  // red and green swapped exactly
        {0.5f, 0.0f, 0.0f, {10500, 10500, 50001, 32767, 32767, 7}},
        {1.0f, 1.0f, 1.0f, {50001, 20000, 1000, 7, 0, 65535}},  // red and blue exchanged, green kept
    };
    for (const Case& c : cases) {
        auto p = channelRecord(c.a, c.b, c.c);
        const Image out = optest::applied("MP_calcPixelColorExchange", in, *p);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(out.pixels[i], c.expected[i]) << c.a << " " << c.b << " " << c.c << " sample " << i;
    }
}

}  // namespace
