// LensCorrection, ChromaticMove, Magnet and Airbag: neutral settings, hand-computed lens factors, equal
// channel amounts, the pure zoom of Magnet and Airbag.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ops/geometry/geometry_test_util.h"

namespace {

std::unique_ptr<MP_Params> lens(float strength)
{
    auto p = geotest::sliders(2, {strength});
    geotest::setPosition(*p, 1, 0.5f, 0.5f);
    return p;
}

// A position up to the last column and row counts as inside: at the neutral strength every pixel,
// including the last column and row, is copied.
TEST(GeometryRadial, LensCorrectionAtNeutralKeepsTheLastColumnAndRow)
{
    const optest::Image in = optest::randomImage(21, 13, 41);
    EXPECT_EQ(optest::applied("MP_calcPixelLensCorrection", in, *lens(0.5f)), in);
}

// At the slider ends L = 9.5 and D = 0.5; a pixel a quarter of the short side right of the middle
// (r = 0.25) scales by 0.5 / sqrt(0.3125) x 1.4 (pincushion) or sqrt(0.3125) / 0.5 / 1.4 (barrel).
TEST(GeometryRadial, LensCorrectionAtTheSliderEndsScalesByTheLensFactor)
{
    const optest::Image in = geotest::coordinateImage(60, 60);
    struct Case {
        float strength, factor;
    };
    const float m = std::sqrt(0.0625f + 0.25f);
    for (const Case& c : {Case{1.0f, 0.5f / m * 1.4f}, Case{0.0f, m / 0.5f / 1.4f}}) {
        const optest::Image out = optest::applied("MP_calcPixelLensCorrection", in, *lens(c.strength));
        EXPECT_NEAR(geotest::sampledAt(out, 45, 30).x, 30.0f + 15.0f * c.factor, 0.01f) << c.strength;
        EXPECT_NEAR(geotest::sampledAt(out, 45, 30).y, 30.0f, 0.01f) << c.strength;
    }
}

TEST(GeometryRadial, ChromaticMoveWithEqualAmountsShiftsNoChannelAgainstAnother)
{
    optest::Image in = optest::randomImage(31, 19, 42);
    for (size_t i = 0; i < in.pixels.size(); i += 3)
        in.pixels[i + 1] = in.pixels[i + 2] = in.pixels[i];
    auto p = geotest::sliders(5, {0.3f, 0.6f, 0.6f, 0.6f});
    geotest::setPosition(*p, 4, 0.3f, 0.7f);
    const optest::Image out = optest::applied("MP_calcPixelChromaticMove", in, *p);
    EXPECT_NE(out, in);
    for (size_t i = 0; i < out.pixels.size(); i += 3) {
        ASSERT_EQ(out.pixels[i + 1], out.pixels[i]) << i / 3;
        ASSERT_EQ(out.pixels[i + 2], out.pixels[i]) << i / 3;
    }
}

// Magnet at strength 0.5 samples exactly where Stretch at its neutral factors and the same zoom does.
TEST(GeometryRadial, MagnetAtHalfStrengthIsAPureZoom)
{
    const optest::Image in = optest::randomImage(40, 30, 43);
    auto magnet = geotest::sliders(4, {0.5f, 0.5f, 0.3f});
    geotest::setPosition(*magnet, 3, 0.4f, 0.6f);
    auto stretch = geotest::sliders(4, {0.5f, 0.5f, 0.3f});
    geotest::setPosition(*stretch, 3, 0.4f, 0.6f);
    EXPECT_EQ(optest::applied("MP_calcPixelMagnet", in, *magnet), optest::applied("MP_calcPixelStretch", in, *stretch));
}

// At the centre pixel the displacement vanishes (and divides by nothing), for any size including 0.
TEST(GeometryRadial, MagnetLeavesItsCentrePixelInPlace)
{
    const optest::Image in = optest::randomImage(40, 30, 44);
    for (float size : {0.0f, 0.5f, 1.0f}) {
        auto p = geotest::sliders(4, {1.0f, size, 0.0f});
        geotest::setPosition(*p, 3, 0.5f, 0.5f);
        const optest::Image out = optest::applied("MP_calcPixelMagnet", in, *p);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(out.at(20, 15)[k], in.at(20, 15)[k]) << size;
    }
}

// e = 1: F = (1/z) (2 trunc(r 32767) / 65535) / (r + 0.0001), about 1/z away from the position.
TEST(GeometryRadial, AirbagWithoutDistortionIsAZoomAboutThePosition)
{
    const optest::Image in = geotest::coordinateImage(60, 40);
    auto p = geotest::sliders(3, {0.0f, 0.25f});
    geotest::setPosition(*p, 2, 0.5f, 0.5f);
    const optest::Image out = optest::applied("MP_calcPixelAirbag", in, *p);
    for (int y = 2; y < 40; y += 9)
        for (int x = 3; x < 60; x += 11) {
            EXPECT_NEAR(geotest::sampledAt(out, x, y).x, (x - 30.0f) / 1.25f + 30.0f, 0.02f) << x << "," << y;
            EXPECT_NEAR(geotest::sampledAt(out, x, y).y, (y - 20.0f) / 1.25f + 20.0f, 0.02f) << x << "," << y;
        }
}

}  // namespace
