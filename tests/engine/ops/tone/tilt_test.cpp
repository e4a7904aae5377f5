// Tilt colour and tilt gamma: pixels on the line keep their values, the full effect from distance 1 on,
// luminance keeping, and a line whose end points coincide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kTiltColor = "MP_calcPixelTiltColor";
constexpr const char* kTiltGamma = "MP_calcPixelTiltGamma";

std::unique_ptr<MP_Params> colorRecord(float width, float keep, const std::array<float, 4>& line,
                                       const std::array<float, 3>& colour, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = width;
    p->p[1][0] = keep;
    for (int k = 0; k < 4; ++k)
        p->p[2][k] = line[k];
    for (int k = 0; k < 3; ++k)
        p->p[3][2 + k] = colour[k];
    optest::setLayer(*p, 4, 0.0f, opacity);
    return p;
}

std::unique_ptr<MP_Params> gammaRecord(float brightness, float softness, const std::array<float, 4>& line,
                                       float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = brightness;
    p->p[1][0] = softness;
    for (int k = 0; k < 4; ++k)
        p->p[2][k] = line[k];
    optest::setLayer(*p, 3, 0.0f, opacity);
    return p;
}

TEST(Tilt, PixelsOnTheLineKeepTheirValues)
{
    // The line runs along row 5 of 10 (v = 0.5); everything else changes.
    const Image in = optest::randomImage(31, 10, 12);
    const std::array<float, 4> line = {0.0f, 0.5f, 1.0f, 0.5f};
    struct Case {
        const char* kernel;
        std::unique_ptr<MP_Params> plain, blended;
    };
    Case cases[] = {
        {kTiltColor, colorRecord(0.8f, 1.0f, line, {0.9f, 0.8f, 0.45f}),
         colorRecord(0.8f, 1.0f, line, {0.9f, 0.8f, 0.45f}, 50.0f)},
        {kTiltColor, colorRecord(0.8f, 0.01f, line, {0.2f, 0.3f, 1.0f}),
         colorRecord(0.8f, 0.01f, line, {0.2f, 0.3f, 1.0f}, 50.0f)},
        {kTiltGamma, gammaRecord(0.1f, 0.3f, line), gammaRecord(0.1f, 0.3f, line, 50.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        const Image plain = optest::applied(c.kernel, in, *c.plain);
        const Image blended = optest::applied(c.kernel, in, *c.blended);
        for (int x = 0; x < in.width; ++x)
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(plain.at(x, 5)[k], in.at(x, 5)[k]) << x;
                ASSERT_EQ(blended.at(x, 5)[k], optest::roundTrip(in.at(x, 5)[k])) << x;
            }
        EXPECT_NE(plain.at(3, 0)[0], in.at(3, 0)[0]);
    }
}

TEST(TiltGamma, FarSideTakesTheCurveOfTheBrightnessSlider)
{
    // The default line lies on the bottom edge (y = 1): the top row is at distance 1, where the curve
    // (v / 65535)^g counts fully. g = 1.45^3 at the default 0.25, 1 at 0.5, 0.1 at 1.
    struct Case {
        float brightness;
        double g;
    };
    const Case cases[] = {{0.25f, 1.45 * 1.45 * 1.45}, {0.5f, 1.0}, {1.0f, 0.1}};
    Image in(4, 8);
    const uint16_t top[4][3] = {{100, 1000, 5000}, {20000, 32768, 40000}, {50000, 60000, 65535}, {7, 300, 12345}};
    for (int x = 0; x < 4; ++x)
        for (int k = 0; k < 3; ++k)
            in.at(x, 0)[k] = top[x][k];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brightness);
        for (float opacity : {100.0f, 99.999f}) {
            const Image out =
                optest::applied(kTiltGamma, in, *gammaRecord(c.brightness, 0.5f, {0.1f, 1.0f, 0.9f, 1.0f}, opacity));
            for (int x = 0; x < 4; ++x)
                for (int k = 0; k < 3; ++k) {
                    // The blending form reads its float curve at the value after the float round trip.
                    const double v = opacity < 100.0f ? optest::roundTrip(top[x][k]) : top[x][k];
                    EXPECT_NEAR(out.at(x, 0)[k], std::pow(v / 65535.0, c.g) * 65535.0, 2.0) << x << " " << k;
                }
        }
    }
}

TEST(TiltColor, FullIntensityKeepsTheLuminanceAndTakesTheHueOfTheColour)
{
    // Far from the line (M = 1) the pixel becomes lum * colour, scaled back to its own luminance.
    const Image in = optest::rowImage({{30000, 20000, 10000}, {5000, 40000, 20000}, {12000, 12000, 12000}});
    const std::array<float, 3> colour = {0.9f, 0.6f, 0.3f};
    const Image out = optest::applied(kTiltColor, in, *colorRecord(1.0f, 1.0f, {0.0f, -5.0f, 1.0f, -5.0f}, colour));
    for (int x = 0; x < in.width; ++x) {
        SCOPED_TRACE(x);
        const uint16_t* a = in.at(x, 0);
        const uint16_t* b = out.at(x, 0);
        const double lumIn = 0.3333 * a[0] + 0.3334 * a[1] + 0.3333 * a[2];
        const double lumOut = 0.3333 * b[0] + 0.3334 * b[1] + 0.3333 * b[2];
        EXPECT_NEAR(lumOut, lumIn, 2.0);
        EXPECT_NEAR(static_cast<double>(b[1]) / b[0], 0.6 / 0.9, 1e-3);
        EXPECT_NEAR(static_cast<double>(b[2]) / b[0], 0.3 / 0.9, 1e-3);
    }
}

TEST(Tilt, CoincidingEndPointsGiveARadialGradient)
{
    // Both end points on pixel (2, 2) of a 5x5 grey image: its four neighbours lie at one distance.
    Image in(5, 5);
    std::fill(in.pixels.begin(), in.pixels.end(), 30000);
    const std::array<float, 4> point = {0.4f, 0.4f, 0.4f, 0.4f};
    const Image tinted = optest::applied(kTiltColor, in, *colorRecord(0.3f, 0.2f, point, {1.0f, 0.5f, 0.0f}));
    const Image gamma = optest::applied(kTiltGamma, in, *gammaRecord(0.1f, 0.5f, point));
    for (const Image* out : {&tinted, &gamma}) {
        EXPECT_EQ(out->at(2, 2)[0], 30000);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(out->at(1, 2)[k], out->at(3, 2)[k], 1);
            EXPECT_NEAR(out->at(2, 1)[k], out->at(2, 3)[k], 1);
            EXPECT_NEAR(out->at(1, 2)[k], out->at(2, 1)[k], 1);
        }
        EXPECT_NE(out->at(1, 2)[2], 30000);
    }
}

}  // namespace
