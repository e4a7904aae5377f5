// Colour palette and colour spectra: selective saturation (and lightness) by closeness to eight hues, and
// the vector rows against the plain ones.
#include <gtest/gtest.h>

#include <string>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kPalette = "MP_calcPixelColorPalette";
constexpr const char* kSpectrum = "MP_calcPixelColorSpectrum";
constexpr const char* kExtended = "MP_calcPixelExtendedColorSpectrum";

// Every slider at 0.5 (weight 0) but the first, full opacity, no blend mode.
std::unique_ptr<MP_Params> sliders(float first)
{
    auto p = optest::newParams();
    for (int b = 0; b < 8; ++b)
        p->p[b][0] = 0.5f;
    p->p[0][0] = first;
    optest::setLayer(*p, 8, 0.0f, 100.0f);
    return p;
}

struct Case {
    const char* kernel;
    float first;                  // first slider
    std::array<uint16_t, 3> in;   // source pixel
    std::array<int, 3> expected;  // result
    int tolerance;
};

TEST(ColorPalette, PixelsOfTheTable)
{
    const Case cases[] = {
        // Pure red at -100 %: closeness 0.994 to the red reference, steering -0.976, saturation 0.024.
        {kPalette, 0.0f, {65535, 0, 0}, {65535, 63967, 63967}, 8},
        // At +100 % the saturation is already 1 and is capped there.
        {kPalette, 1.0f, {65535, 0, 0}, {65535, 0, 0}, 0},
        // Weights 0: a grey still gets the least saturation 0.001 with hue 0 (about 65 steps less green
        // and blue); black stays black.
        {kPalette, 0.5f, {40000, 40000, 40000}, {40000, 39934, 39934}, 2},
        {kPalette, 0.5f, {0, 0, 0}, {0, 0, 0}, 0},
        // The spectra: an HSL grey of lightness 0.5 moves to about (0.5005, 0.4995, 0.4995); black rises to
        // saturation and lightness 0.001; white stays white.
        {kSpectrum, 0.5f, {32768, 32768, 32768}, {32800, 32735, 32735}, 2},
        {kSpectrum, 0.5f, {0, 0, 0}, {65, 65, 65}, 1},
        {kExtended, 0.5f, {65535, 65535, 65535}, {65535, 65535, 65535}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kernel << " slider " << c.first << " pixel " << c.in[0] << " "
                                        << c.in[1] << " " << c.in[2]);
        auto p = sliders(c.first);
        const Image out = optest::applied(c.kernel, optest::rowImage({c.in}), *p);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out.at(0, 0)[ch], c.expected[ch], c.tolerance) << "channel " << ch;
    }
}

// A slider reaches hues around its reference: orange's slider moves pure red a little, more in the spectra
// (closeness 0.813, to the 7th power 0.236) than in the palette (12th power, 0.084).
TEST(ColorPalette, NeighbouringSliderReachesLessInThePalette)
{
    const Image red = optest::rowImage({{65535, 0, 0}});
    auto change = [&](const char* kernel) {
        auto p = sliders(0.5f);
        p->p[1][0] = 0.0f;  // orange at -100 %
        const Image out = optest::applied(kernel, red, *p);
        auto still = sliders(0.5f);
        const Image base = optest::applied(kernel, red, *still);
        return static_cast<int>(out.at(0, 0)[1]) - static_cast<int>(base.at(0, 0)[1]);
    };
    const int palette = change(kPalette);
    EXPECT_NEAR(palette, 0.084 * 65535, 200);
    EXPECT_GT(change(kSpectrum), palette);
}

// Strengthening a hue in the spectra darkens its mid-tones; weakening lightens them.
TEST(ColorSpectrum, SliderMovesMidToneLightness)
{
    const Image in = optest::rowImage({{45000, 20000, 20000}});
    auto lightness = [&](float slider) {
        const Image out = optest::applied(kSpectrum, in, *sliders(slider));
        const uint16_t* q = out.at(0, 0);
        return std::max({q[0], q[1], q[2]}) + std::min({q[0], q[1], q[2]});
    };
    EXPECT_LT(lightness(1.0f), lightness(0.5f));
    EXPECT_GT(lightness(0.0f), lightness(0.5f));
}

// The vector rows against the plain ones, bit for bit, for the three kernels: every width up to 67, mixed
// slider settings, with and without a masking curve, and images of a few levels (greys, channels that tie
// for the largest or smallest, lightness 0.5) beside random ones.
TEST(ColorPalette, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        std::array<float, 8> sliders;
        bool masked;
        uint16_t levelStep;  // samples rounded down to multiples of it; 1 keeps them
    };
    const Case cases[] = {
        {"mixed", {0.0f, 1.0f, 0.3f, 0.8f, 0.5f, 0.1f, 0.95f, 0.6f}, false, 1},
        {"all up", {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, false, 1},
        {"all down masked", {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, true, 1},
        {"few levels", {0.2f, 0.7f, 0.9f, 0.4f, 0.0f, 1.0f, 0.5f, 0.3f}, false, 8192},
        {"few levels masked", {0.9f, 0.1f, 0.6f, 1.0f, 0.3f, 0.5f, 0.0f, 0.8f}, true, 16384},
    };
    for (const char* kernel : {kPalette, kSpectrum, kExtended})
        for (const Case& c : cases) {
            auto p = sliders(0.5f);
            for (int b = 0; b < 8; ++b)
                p->p[b][0] = c.sliders[b];
            if (c.masked)
                optest::setCurve(*p, 9, optest::kDiagonalKnots);
            for (int w = 1; w <= 67; ++w) {
                Image in = optest::randomImage(w, 1 + w % 3, 700 + w);
                for (uint16_t& v : in.pixels)
                    v = static_cast<uint16_t>(v - v % c.levelStep);
                SCOPED_TRACE(std::string(kernel) + " " + c.name + " width " + std::to_string(w));
                const Image vector = optest::applied(kernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kernel, in, *p));
            }
        }
}

}  // namespace
