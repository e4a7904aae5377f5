// Normalise shadows and highlights: strengths 0 keep the image, the darkest and the brightest sample set
// the levels (bent in the one-strength form), a channel without strength keeps its values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kNormalise = "MP_calcPixelBalanceShadowLight";
constexpr const char* kNormaliseRGB = "MP_calcPixelBalanceRGBShadowLight";

// 21 x 20 pixels (every pixel a sample): one dark (2000, 3000, 4000), one bright (60000, 58000, 56000), a
// second-darkest grey, the rest mid colours. A sample counts as a shadow when its mean lies at or below the
// bin where the running count reaches the share, so the shadow share must reach the second-darkest sample
// (shadow slider 1, strength 2: trunc(0.5 % of 420) = 2 samples); the highlight share of one sample
// (slider 0.4, strength 0.8: 420 - trunc(0.998 * 420) = 1) takes the brightest, and the white level is
// 0.8 of its colour + 0.2.
const std::array<uint16_t, 3> kDark = {2000, 3000, 4000};
const std::array<uint16_t, 3> kBright = {60000, 58000, 56000};
const std::array<uint16_t, 3> kMid = {30000, 31000, 32000};

Image fixture()
{
    Image img(21, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 21; ++x) {
            uint16_t* p = img.at(x, y);
            p[0] = static_cast<uint16_t>(20000 + 100 * x);
            p[1] = static_cast<uint16_t>(21000 + 100 * y);
            p[2] = static_cast<uint16_t>(22000 + 50 * (x + y));
        }
    std::copy(kDark.begin(), kDark.end(), img.at(3, 4));
    std::copy(kBright.begin(), kBright.end(), img.at(15, 9));
    std::copy(kMid.begin(), kMid.end(), img.at(7, 7));
    const uint16_t second[3] = {5000, 5000, 5000};
    std::copy(second, second + 3, img.at(11, 2));
    return img;
}

std::unique_ptr<MP_Params> rgbRecord(const std::array<float, 6>& sliders)
{
    auto p = optest::newParams();
    for (int b = 0; b < 6; ++b)
        p->p[b][0] = sliders[b];
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    return p;
}

TEST(Normalise, StrengthsZeroGiveTheFloatRoundTrip)
{
    const Image in = optest::randomImage(41, 17, 9);
    auto mono = optest::newParams();
    optest::setLayer(*mono, 2, 0.0f, 100.0f);
    const Image outMono = optest::applied(kNormalise, in, *mono);
    const Image outRGB = optest::applied(kNormaliseRGB, in, *rgbRecord({}));
    for (size_t i = 0; i < in.pixels.size(); ++i) {
        ASSERT_EQ(outMono.pixels[i], optest::roundTrip(in.pixels[i])) << i;
        ASSERT_EQ(outRGB.pixels[i], optest::roundTrip(in.pixels[i])) << i;
    }
}

TEST(Normalise, PerChannelLevelsAreTheDarkestAndBrightestSamples)
{
    const Image out = optest::applied(kNormaliseRGB, fixture(), *rgbRecord({1.0f, 0.4f, 1.0f, 0.4f, 1.0f, 0.4f}));
    for (int c = 0; c < 3; ++c) {
        const double black = kDark[c] / 65535.0, white = 0.8 * kBright[c] / 65535.0 + 0.2;
        const auto stretched = [&](uint16_t v) { return std::clamp((v / 65535.0 - black) / (white - black), 0.0, 1.0) * 65535.0; };
        EXPECT_LE(out.at(3, 4)[c], 1) << c;
        EXPECT_NEAR(out.at(15, 9)[c], stretched(kBright[c]), 2.0) << c;
        EXPECT_NEAR(out.at(7, 7)[c], stretched(kMid[c]), 2.0) << c;
    }
}

TEST(Normalise, OneStrengthFormBendsTheMeans)
{
    // Shadow means m -> 1 - (1 - m)^(1 - D), D the largest; highlight means h -> h^P, P the smallest.
    auto p = optest::newParams();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.4f;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    const Image out = optest::applied(kNormalise, fixture(), *p);
    const double d = kDark[2] / 65535.0, hp = kBright[2] / 65535.0;
    for (int c = 0; c < 3; ++c) {
        const double black = 1.0 - std::pow(1.0 - kDark[c] / 65535.0, 1.0 - d);
        const double white = 0.8 * std::pow(kBright[c] / 65535.0, hp) + 0.2;
        const double expected = (kMid[c] / 65535.0 - black) / (white - black) * 65535.0;
        EXPECT_NEAR(out.at(7, 7)[c], expected, 3.0) << c;
    }
}

TEST(Normalise, ChannelWithoutStrengthKeepsItsValues)
{
    // Only the red strengths: the shares follow them, green and blue stay at levels 0 and 1.
    const Image in = fixture();
    const Image out = optest::applied(kNormaliseRGB, in, *rgbRecord({1.0f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f}));
    for (size_t i = 0; i < in.pixels.size(); ++i) {
        if (i % 3 != 0) {
            ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
        }
    }
    EXPECT_LE(out.at(3, 4)[0], 1);
    EXPECT_NEAR(out.at(15, 9)[0], (60000 - 2000) / (0.8 * 60000 + 0.2 * 65535 - 2000) * 65535.0, 2.0);
}

}  // namespace
