// Hue shift and hue expose: neutral sliders leave every pixel alone (dark tones and greys included), turns
// and exposures of saturated colours at their window centres, and the ranges staying apart.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kHueShift = "MP_calcPixelHueShift";
constexpr const char* kHueExpose = "MP_calcPixelHueExpose";

// Sliders red, yellow, green, cyan, blue, violet.
std::unique_ptr<MP_Params> record(const std::array<float, 6>& sliders, float opacity = 100.0f)
{
    auto p = optest::newParams();
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = sliders[k];
    optest::setLayer(*p, 6, 0.0f, opacity);
    return p;
}

constexpr std::array<float, 6> kNeutral = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};

TEST(HueShiftAndExpose, NeutralSlidersLeaveDarkTonesAndEveryOtherPixelAlone)
{
    Image in = optest::randomImage(50, 20, 41);
    // Dark saturated tones, whose squares fall below one 16-bit step.
    const uint16_t dark[][3] = {{200, 0, 0}, {0, 120, 30}, {255, 10, 180}, {1, 0, 0}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k)
            in.at(i, 0)[k] = dark[i][k];
    for (const char* kernel : {kHueShift, kHueExpose}) {
        SCOPED_TRACE(kernel);
        EXPECT_EQ(optest::applied(kernel, in, *record(kNeutral)), in);
        const Image blended = optest::applied(kernel, in, *record(kNeutral, 60.0f));
        // Opacity 60 mixes s with itself in single precision: at most one more step down.
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            ASSERT_LE(blended.pixels[i], optest::roundTrip(in.pixels[i])) << i;
            ASSERT_GE(blended.pixels[i] + 1, optest::roundTrip(in.pixels[i])) << i;
        }
    }
}

TEST(HueShiftAndExpose, GreysKeepTheirValueUnderEverySlider)
{
    Image in(64, 1);
    for (int x = 0; x < in.width; ++x)
        in.at(x, 0)[0] = in.at(x, 0)[1] = in.at(x, 0)[2] = static_cast<uint16_t>(x * 1040);
    const std::array<float, 6> sliders = {0.9f, 0.1f, 0.7f, 0.3f, 1.0f, 0.0f};
    EXPECT_EQ(optest::applied(kHueShift, in, *record(sliders)), in);
    EXPECT_EQ(optest::applied(kHueExpose, in, *record(sliders)), in);
}

TEST(HueShift, TurnsASaturatedColourAtItsWindowCentre)
{
    struct Case {
        std::array<float, 6> sliders;
        std::array<uint16_t, 3> pixel, expected;
    };
    const float turn120 = (120.0f + 180.0f) / 360.0f;
    const Case cases[] = {
        {{turn120, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {65535, 0, 0}, {0, 65535, 0}},  // red to green
        {{turn120, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {200, 0, 0}, {0, 200, 0}},      // dark red keeps its value
        {{0.5f, 0.9f, 0.5f, 0.5f, 0.5f, 0.5f}, {65535, 0, 0}, {65535, 0, 0}},     // the yellow slider leaves red
        {{0.5f, 0.5f, 0.5f, 0.5f, turn120, 0.5f}, {0, 0, 40000}, {40000, 0, 0}},  // blue to red
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel[0] << " " << c.pixel[1] << " " << c.pixel[2]);
        const Image out = optest::applied(kHueShift, optest::rowImage({c.pixel}), *record(c.sliders));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(0, 0)[k], c.expected[k], 1) << k;
    }
}

TEST(HueExpose, BrightensAndDarkensTheSaturatedColoursOfARange)
{
    struct Case {
        std::array<float, 6> sliders;
        std::array<uint16_t, 3> pixel, expected;
    };
    const Case cases[] = {
        {{1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {30000, 0, 0}, {60000, 0, 0}},          // red doubled
        {{1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {40000, 0, 0}, {65535, 0, 0}},          // ... and clamped
        {{0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.5f}, {0, 0, 65535}, {0, 0, 0}},              // blue to black
        {{1.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.5f}, {30000, 30000, 0}, {30000, 30000, 0}},  // yellow untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel[0] << " " << c.pixel[1] << " " << c.pixel[2]);
        const Image out = optest::applied(kHueExpose, optest::rowImage({c.pixel}), *record(c.sliders));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(out.at(0, 0)[k], c.expected[k]) << k;
    }
}

// The shift's AVX2 lanes against the plain pixels, bit for bit: every width up to 67 (no lane block, one,
// several, with leftovers), turns of every range, some ranges neutral, and images of a few levels (greys,
// black, pure colours and hues on the window borders).
TEST(HueShift, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        std::array<float, 6> sliders;
        uint16_t levelStep;  // samples rounded down to multiples of it; 1 keeps them
    };
    const Case cases[] = {
        {"spread", {0.2f, 0.32f, 0.44f, 0.56f, 0.68f, 0.8f}, 1},
        {"half turns", {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}, 1},
        {"some neutral", {0.5f, 0.9f, 0.5f, 0.1f, 0.5f, 0.75f}, 1},
        {"few levels", {0.3f, 0.7f, 0.45f, 0.6f, 0.05f, 0.95f}, 8192},
    };
    for (const Case& c : cases) {
        const auto p = record(c.sliders);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            Image in = optest::randomImage(w, 1 + w % 4, 300 + w);
            for (uint16_t& v : in.pixels)
                v = static_cast<uint16_t>(v - v % c.levelStep);
            const Image vector = optest::applied(kHueShift, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kHueShift, in, *p));
        }
    }
}

}  // namespace
