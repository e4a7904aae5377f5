// Rotate, Horizon and Twirl, read through the coordinate image: the turn of the sampled position about
// the centre, the twist relative to the picture at any preview scale, and no black edge at zoom 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ops/geometry/geometry_test_util.h"

namespace {

constexpr float kPi = 3.14159265f;

// Angle (radians) by which the source position of pixel (x, y) is turned about the centre (cx, cy),
// measured against the pixel's own direction.
float turnAt(const optest::Image& out, int x, int y, float cx, float cy)
{
    const geotest::Position s = geotest::sampledAt(out, x, y);
    float a = std::atan2(s.y - cy, s.x - cx) - std::atan2(static_cast<float>(y) - cy, static_cast<float>(x) - cx);
    while (a > kPi)
        a -= 2 * kPi;
    while (a < -kPi)
        a += 2 * kPi;
    return a;
}

TEST(GeometryRotation, RotateAtAngleZeroOrOneTurnsByHalfATurn)
{
    const optest::Image in = geotest::coordinateImage(40, 30);
    for (float angle : {0.0f, 1.0f}) {
        auto p = geotest::sliders(4, {angle, 0.5f, 0.0f});
        geotest::setPosition(*p, 3, 0.5f, 0.5f);
        const optest::Image out = optest::applied("MP_calcPixelRotate", in, *p);
        for (int y = 1; y < 30; y += 4)
            for (int x = 1; x < 40; x += 5) {
                const geotest::Position s = geotest::sampledAt(out, x, y);
                // Half a turn about (20, 15), scaled by 0.9995.
                EXPECT_NEAR(s.x, 20.0f - (x - 20.0f) * 0.9995f, 0.02f) << x << "," << y;
                EXPECT_NEAR(s.y, 15.0f - (y - 15.0f) * 0.9995f, 0.02f) << x << "," << y;
            }
    }
}

TEST(GeometryRotation, RotateByAQuarterTurnBlackensTheCornersFromOutside)
{
    optest::Image in(60, 20);
    std::fill(in.pixels.begin(), in.pixels.end(), 50000);
    auto p = geotest::sliders(4, {0.25f, 0.5f, 0.0f});
    geotest::setPosition(*p, 3, 0.5f, 0.5f);
    const optest::Image out = optest::applied("MP_calcPixelRotate", in, *p);
    EXPECT_EQ(out.at(0, 0)[0], 0);
    EXPECT_EQ(out.at(59, 19)[0], 0);
    EXPECT_EQ(out.at(30, 10)[0], 50000);
}

TEST(GeometryRotation, HorizonAtTheSliderEndsTurnsByTenDegrees)
{
    const optest::Image in = geotest::coordinateImage(60, 60);
    for (float slider : {0.0f, 1.0f}) {
        auto p = geotest::sliders(3, {slider, 0.0f});
        geotest::setPosition(*p, 2, 0.5f, 0.5f);
        const optest::Image out = optest::applied("MP_calcPixelHorizon", in, *p);
        const float expected = (slider - 0.5f) / 18.0f * 2.0f * kPi * -1.0f;
        EXPECT_NEAR(turnAt(out, 55, 30, 30.0f, 30.0f), expected, 0.002f) << slider;
        EXPECT_NEAR(turnAt(out, 30, 52, 30.0f, 30.0f), expected, 0.002f) << slider;
    }
}

// The twist is divided by the preview scale: a half-size preview at scale 0.5 turns a point at the same
// place in the picture by the same angle as the full image.
TEST(GeometryRotation, TwistIsTheSameRelativeToThePictureAtAnyPreviewScale)
{
    struct Case {
        const char* kernel;
        int layer;
        float first;  // Rotate: the neutral angle; Twirl: the largest radius
    };
    for (const Case& c : {Case{"MP_calcPixelRotate", 4, 0.5f}, Case{"MP_calcPixelTwirl", 4, 1.0f}}) {
        float turns[2];
        for (int i = 0; i < 2; ++i) {
            const int side = i == 0 ? 64 : 32;
            const optest::Image in = geotest::coordinateImage(side, side);
            auto p = geotest::sliders(c.layer, {c.first, 0.0f, 0.0f});
            p->previewscalingfactor = i == 0 ? 1.0f : 0.5f;
            geotest::setPosition(*p, 3, 0.5f, 0.5f);
            const optest::Image out = optest::applied(c.kernel, in, *p);
            const float h = side / 2.0f;
            turns[i] = turnAt(out, static_cast<int>(side * 0.75f), static_cast<int>(h), h, h);
        }
        EXPECT_GT(std::fabs(turns[0]), 0.015f) << c.kernel;
        EXPECT_NEAR(turns[1], turns[0], 0.01f) << c.kernel;
    }
}

TEST(GeometryRotation, AtZoomOneNoRotationShowsABlackEdge)
{
    optest::Image in(50, 30);
    std::fill(in.pixels.begin(), in.pixels.end(), 20000);
    struct Case {
        const char* kernel;
        int layer;
        std::initializer_list<float> sliders;
        int centre;
    };
    const Case cases[] = {{"MP_calcPixelRotate", 4, {0.5f, 0.5f, 0.0f}, 3},
                          {"MP_calcPixelHorizon", 3, {0.5f, 0.0f}, 2},
                          {"MP_calcPixelTwirl", 4, {0.5f, 0.55f, 0.0f}, 3}};
    for (const Case& c : cases) {
        auto p = geotest::sliders(c.layer, c.sliders);
        geotest::setPosition(*p, c.centre, 0.5f, 0.5f);
        const optest::Image out = optest::applied(c.kernel, in, *p);
        for (uint16_t v : out.pixels)
            ASSERT_NE(v, 0) << c.kernel;
    }
}

// The vector workers of Rotate, Horizon and Twirl against the plain loop, bit for bit: every width up to
// 67 (no group of eight, one, several, with every leftover), a few heights, turns, twists, radii, zooms
// and centres (one outside the picture), and a larger picture whose many pixels put table indices on both
// sides of the bracket of the near angle.
TEST(GeometryRotation, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* kernel;
        int layer;
        std::initializer_list<float> sliders;
        float cx, cy;
    };
    const Case cases[] = {
        {"MP_calcPixelRotate", 4, {0.45f, 0.5f, 0.1f}, 0.5f, 0.5f},
        {"MP_calcPixelRotate", 4, {0.9f, 0.8f, 0.0f}, 0.3f, 0.7f},
        {"MP_calcPixelRotate", 4, {0.2f, 0.1f, 0.6f}, 1.0f, 0.0f},
        {"MP_calcPixelRotate", 4, {0.75f, 0.5f, 0.0f}, 0.5f, 0.5f},
        {"MP_calcPixelHorizon", 3, {0.8f, 0.3f}, 0.4f, 0.6f},
        {"MP_calcPixelTwirl", 4, {0.5f, 0.7f, 0.0f}, 0.5f, 0.5f},
        {"MP_calcPixelTwirl", 4, {1.0f, 0.1f, 0.3f}, 0.2f, 0.9f},
        {"MP_calcPixelTwirl", 4, {0.0f, 0.9f, 0.0f}, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        auto p = geotest::sliders(c.layer, c.sliders);
        geotest::setPosition(*p, c.layer - 1, c.cx, c.cy);
        const auto check = [&](int w, int h) {
            SCOPED_TRACE(std::string(c.kernel) + " " + std::to_string(w) + " x " + std::to_string(h) + " angle " +
                         std::to_string(*c.sliders.begin()));
            const optest::Image in = optest::randomImage(w, h, 7 + w);
            const optest::Image vector = optest::applied(c.kernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(c.kernel, in, *p));
        };
        for (int w = 1; w <= 67; ++w)
            check(w, 1 + w % 7);
        check(240, 160);
    }
}

}  // namespace
