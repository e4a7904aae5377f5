#include <gtest/gtest.h>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr std::array<float, 12> kRed = {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f};
constexpr std::array<float, 12> kGreen = {0.0f, 0.0f, 0.2f, 0.15f, 0.4f, 0.35f, 0.6f, 0.55f, 0.8f, 0.78f, 1.0f, 1.0f};
constexpr std::array<float, 12> kBlue = {0.0f, 0.05f, 0.2f, 0.25f, 0.4f, 0.45f, 0.6f, 0.62f, 0.8f, 0.8f, 1.0f, 0.95f};

std::unique_ptr<MP_Params> colourRecord(const std::array<float, 12>& r, const std::array<float, 12>& g,
                                        const std::array<float, 12>& b)
{
    auto p = optest::newParams();
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    optest::setCurve(*p, 0, r);
    optest::setCurve(*p, 1, g);
    optest::setCurve(*p, 2, b);
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

// A grey pixel takes each channel through its own curve: the gradation curve of that channel's knots.
TEST(ColorGradation, GreyTakesEachChannelThroughItsCurve)
{
    Image in(64, 1);
    for (int x = 0; x < 64; ++x)
        in.at(x, 0)[0] = in.at(x, 0)[1] = in.at(x, 0)[2] = static_cast<uint16_t>(x * 1000 + 37);
    const Image out = optest::applied("MP_calcPixelColorGradation", in, *colourRecord(kRed, kGreen, kBlue));
    const std::array<float, 12>* curves[3] = {&kRed, &kGreen, &kBlue};
    for (int c = 0; c < 3; ++c) {
        auto p = colourRecord(*curves[c], *curves[c], *curves[c]);
        optest::setLayer(*p, 1, 0.0f, 100.0f);
        const Image single = optest::applied("MP_calcPixelGradationLagrange", in, *p);
        for (int x = 0; x < 64; ++x)
            ASSERT_NEAR(out.at(x, 0)[c], single.at(x, 0)[c], 1) << c << " " << x;
    }
}

TEST(ColorGradation, LogarithmicVariantActsWithSquaredKnotsAndKeepsThem)
{
    const Image in = optest::randomImage(33, 17, 8);
    auto logRecord = colourRecord(kRed, kGreen, kBlue);
    const Image logOut = optest::applied("MP_calcPixelLogColorGradation", in, *logRecord);
    std::array<float, 12> sq[3] = {kRed, kGreen, kBlue};
    for (auto& k : sq)
        for (float& v : k)
            v *= v;
    EXPECT_EQ(logOut, optest::applied("MP_calcPixelColorGradation", in, *colourRecord(sq[0], sq[1], sq[2])));
    Image work = in, out(in.width, in.height);
    ASSERT_EQ(optest::run("MP_calcPixelLogColorGradation", work, out, *logRecord), MP_SUCCESS);
    EXPECT_EQ(logRecord->p[1][3], kGreen[3] * kGreen[3]);
}

// At the catalogue defaults (knots at 0.112, 0.223 ... against k / 9) the curve lifts the mid-tones
// slightly; black stays black.
TEST(AdjustLuminance, DefaultsAreCloseToTheIdentity)
{
    auto p = optest::newParams();
    const float defaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = defaults[k];
    optest::setLayer(*p, 8, 0.0f, 100.0f);
    const Image in = optest::rowImage({{0, 0, 0}, {20000, 20000, 20000}, {40000, 30000, 20000}, {65535, 65535, 65535}});
    const Image out = optest::applied("MP_calcPixelAdjustLuminance", in, *p);
    EXPECT_EQ(out.at(0, 0)[0], 0);
    for (int i = 3; i < 12; ++i) {
        EXPECT_GE(out.pixels[i], in.pixels[i] - 1) << i;
        EXPECT_NEAR(out.pixels[i], in.pixels[i], in.pixels[i] * 0.01 + 1) << i;
    }
}

// A slider at the top raises the knot at x = 6 / 9 to 1 (a gain of 1.5 there): a grey of 2 / 3 rises well
// above 60000, and a pixel of that luminance with a full red channel clips at full scale.
TEST(AdjustLuminance, HighKnotClipsAtFullScale)
{
    auto p = optest::newParams();
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = (k + 1) / 9.0f;
    p->p[5][0] = 1.0f;
    optest::setLayer(*p, 8, 0.0f, 100.0f);
    const Image in = optest::rowImage({{43690, 43690, 43690}, {65535, 40000, 25535}});
    const Image out = optest::applied("MP_calcPixelAdjustLuminance", in, *p);
    EXPECT_GT(out.at(0, 0)[0], 60000);
    EXPECT_EQ(out.at(1, 0)[0], 65535);
}

}  // namespace
