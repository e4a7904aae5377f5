// Trapez, Perspective, Scissor and Stretch: the defaults are the identity, and the sampled positions of
// the coordinate image follow the hand-computed ranges of the keystone, the stretch and the shear.
#include <gtest/gtest.h>

#include <string>

#include "engine/ops/geometry/geometry_test_util.h"

namespace {

std::unique_ptr<MP_Params> warp(std::initializer_list<float> values)
{
    auto p = geotest::sliders(4, values);
    geotest::setPosition(*p, 3, 0.5f, 0.5f);
    return p;
}

TEST(GeometryPlaneWarp, EveryWarpAtItsDefaultsReproducesTheSource)
{
    const optest::Image in = optest::randomImage(23, 17, 31);
    auto trapez = geotest::sliders(4, {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(optest::applied("MP_calcPixelTrapez", in, *trapez), in);
    for (const char* kernel : {"MP_calcPixelPerspective", "MP_calcPixelScissor", "MP_calcPixelStretch"})
        EXPECT_EQ(optest::applied(kernel, in, *warp({0.5f, 0.5f, 0.0f})), in) << kernel;
}

// tv = -1: the top row samples [width / 4, 3 width / 4], the middle row the source row at a third of the
// height, the bottom row nearly the whole width.
TEST(GeometryPlaneWarp, TrapezWithItsFirstSliderAtZeroNarrowsTheTopToHalfTheWidth)
{
    const optest::Image in = geotest::coordinateImage(60, 48);
    const optest::Image out = optest::applied("MP_calcPixelTrapez", in, *geotest::sliders(4, {0.0f, 0.5f, 0.5f, 0.5f}));
    EXPECT_NEAR(geotest::sampledAt(out, 0, 0).x, 15.0f, 0.01f);
    EXPECT_NEAR(geotest::sampledAt(out, 59, 0).x, 15.0f + 30.0f * 59.0f / 60.0f, 0.01f);
    EXPECT_NEAR(geotest::sampledAt(out, 30, 24).y, 16.0f, 0.01f);
    EXPECT_LT(geotest::sampledAt(out, 0, 47).x, 1.0f);
}

TEST(GeometryPlaneWarp, StretchWithHorizontalAtOneSamplesHalfTheWidth)
{
    const optest::Image in = geotest::coordinateImage(60, 20);
    const optest::Image out = optest::applied("MP_calcPixelStretch", in, *warp({1.0f, 0.5f, 0.0f}));
    for (int x = 0; x < 60; x += 7) {
        EXPECT_NEAR(geotest::sampledAt(out, x, 5).x, (x - 30.0f) * 0.5f + 30.0f, 0.01f) << x;
        EXPECT_NEAR(geotest::sampledAt(out, x, 5).y, 5.0f, 0.01f) << x;
    }
}

// qh = 0.5: the column offset grows by a quarter width per half height from the centre row; corners that
// come from outside the source are black.
TEST(GeometryPlaneWarp, ScissorMovesTheRowsByAQuarterWidthPerHalfHeight)
{
    const optest::Image in = geotest::coordinateImage(40, 40);
    const optest::Image out = optest::applied("MP_calcPixelScissor", in, *warp({1.0f, 0.5f, 0.0f}));
    EXPECT_NEAR(geotest::sampledAt(out, 20, 30).x, 25.0f, 0.01f);
    EXPECT_NEAR(geotest::sampledAt(out, 10, 10).x, 5.0f, 0.01f);
    EXPECT_NEAR(geotest::sampledAt(out, 10, 10).y, 10.0f, 0.01f);
    EXPECT_EQ(out.at(39, 39)[2], 0);
    EXPECT_EQ(out.at(0, 0)[2], 0);
}

TEST(GeometryPlaneWarp, PerspectiveWithTheCentreAtTheTopStaysDefinedOnEveryRow)
{
    optest::Image in(30, 30);
    std::fill(in.pixels.begin(), in.pixels.end(), 12345);
    auto p = warp({0.0f, 0.5f, 0.0f});
    geotest::setPosition(*p, 3, 0.5f, 0.0f);
    const optest::Image out = optest::applied("MP_calcPixelPerspective", in, *p);
    EXPECT_EQ(out.at(15, 0)[0], 12345);
    EXPECT_EQ(out.at(15, 29)[0], 12345);
}

// Perspective's vector worker against the plain loop, bit for bit: every width up to 67 (no group of
// eight, one, several, with every leftover), a few heights, both factors at their ends and in between,
// zooms and centres (one on the corner), and a larger picture whose many pixels put source positions
// on both sides of the bracket of the near logarithm.
TEST(GeometryPlaneWarp, PerspectiveVectorRowsEqualThePlainRows)
{
    struct Case {
        float vertical, horizontal, zoom, cx, cy;
    };
    const Case cases[] = {
        {0.3f, 0.6f, 0.1f, 0.5f, 0.5f}, {0.0f, 1.0f, 0.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.4f, 0.2f, 0.7f},
        {0.5f, 0.9f, 0.0f, 0.0f, 1.0f}, {0.7f, 0.5f, 1.0f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        auto p = warp({c.vertical, c.horizontal, c.zoom});
        geotest::setPosition(*p, 3, c.cx, c.cy);
        const auto check = [&](int w, int h) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " factors " + std::to_string(c.vertical) +
                         ", " + std::to_string(c.horizontal));
            const optest::Image in = optest::randomImage(w, h, 11 + w);
            const optest::Image vector = optest::applied("MP_calcPixelPerspective", in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied("MP_calcPixelPerspective", in, *p));
        };
        for (int w = 1; w <= 67; ++w)
            check(w, 1 + w % 7);
        check(240, 160);
    }
}

// Trapez's vector worker against the plain loop, bit for bit: every width up to 67 (no group of eight,
// one, several, with every leftover), a few heights, each keystone and stretch factor at both ends, in
// between and neutral, and a larger picture.
TEST(GeometryPlaneWarp, TrapezVectorRowsEqualThePlainRows)
{
    const std::initializer_list<float> cases[] = {
        {0.3f, 0.6f, 0.5f, 0.5f}, {0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f, 0.0f},
        {0.5f, 0.2f, 0.7f, 0.5f}, {0.8f, 0.5f, 0.5f, 0.3f},
    };
    for (const auto& c : cases) {
        auto p = geotest::sliders(4, c);
        const auto check = [&](int w, int h) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " keystones " +
                         std::to_string(*c.begin()) + ", " + std::to_string(*(c.begin() + 1)));
            const optest::Image in = optest::randomImage(w, h, 13 + w);
            const optest::Image vector = optest::applied("MP_calcPixelTrapez", in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied("MP_calcPixelTrapez", in, *p));
        };
        for (int w = 1; w <= 67; ++w)
            check(w, 1 + w % 7);
        check(240, 160);
    }
}

// The same on pictures wider than a strip of the vector worker's walk, among them one whose last strip
// ends in a leftover.
TEST(GeometryPlaneWarp, PerspectiveVectorRowsEqualThePlainRowsAcrossStrips)
{
    auto p = warp({0.2f, 0.9f, 0.1f});
    geotest::setPosition(*p, 3, 0.4f, 0.6f);
    for (int w : {256, 257, 700}) {
        SCOPED_TRACE(w);
        const optest::Image in = optest::randomImage(w, 23, 17 + w);
        const optest::Image vector = optest::applied("MP_calcPixelPerspective", in, *p);
        optest::ScopedVectorCap plain;
        ASSERT_EQ(vector, optest::applied("MP_calcPixelPerspective", in, *p));
    }
}

}  // namespace
