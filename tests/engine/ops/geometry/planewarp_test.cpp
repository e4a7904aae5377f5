// Trapez, Perspective, Scissor and Stretch: the defaults are the identity, and the sampled positions of
// the coordinate image follow the hand-computed ranges of the keystone, the stretch and the shear.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/samplers.h"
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
// zooms and centres (one on the corner), and a larger picture.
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

// Perspective's steps as the formula gives them, in float with the library's logarithm: sliders vertical,
// horizontal, zoom and the centre as fractions.
struct PerspectiveCase {
    float vertical, horizontal, zoom, cx, cy;
};

// The picture the formula samples from `in`, with kh taken `steps` float steps away from the library's
// log and then scaled by `slip`.
optest::Image perspectiveByFormula(const optest::Image& in, const PerspectiveCase& c, int steps, float slip)
{
    const int w = in.width, h = in.height;
    const float a = 0.5f - c.vertical, b = 0.5f - c.horizontal, zoom = 1.0f / (c.zoom + 1.0f);
    const float cx = static_cast<float>(w) * c.cx, cy = static_cast<float>(h) * c.cy;
    optest::Image out(w, h);
    for (int y = 0; y < h; ++y) {
        float gy = (static_cast<float>(y) - cy) * zoom + cy;
        const float kv = std::log(a * (gy - cy) / static_cast<float>(h) + 1.0f);
        gy = gy - (gy - cy) * kv;
        for (int x = 0; x < w; ++x) {
            float gx = (static_cast<float>(x) - cx) * zoom + cx;
            gx = gx - (gx - cx) * kv;
            float kh = std::log(b * (gx - cx) / static_cast<float>(w) + 1.0f);
            for (int k = 0; k < std::abs(steps); ++k)
                kh = std::nextafter(kh, steps > 0 ? INFINITY : -INFINITY);
            kh *= slip;
            const float sx = gx - (gx - cx) * kh, sy = gy - (gy - cy) * kh;
            uint16_t* o = out.at(x, y);
            if (sx >= 0.0f && sx < static_cast<float>(w) && sy >= 0.0f && sy < static_cast<float>(h))
                MP_tex2D16intBilinearShort(sx, sy, w, h, in.pixels.data(), o, o + 1, o + 2);
        }
    }
    return out;
}

// The pixels of `out` that the formula gives with none of the logarithms within two float steps of the
// library's (the operator's own logarithm and the library's each lie within one step of the true value).
int pixelsOffTheFormula(const optest::Image& in, const optest::Image& out, const PerspectiveCase& c)
{
    std::vector<optest::Image> near;
    for (int steps = -2; steps <= 2; ++steps)
        near.push_back(perspectiveByFormula(in, c, steps, 1.0f));
    int off = 0;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            const uint16_t* o = out.at(x, y);
            bool found = false;
            for (const optest::Image& n : near)
                found = found || std::equal(o, o + 3, n.at(x, y));
            off += found ? 0 : 1;
        }
    return off;
}

// Perspective against the formula with the library's logarithm, in the vector worker and in the plain
// loop: both factors at their ends and in between, zoom at both ends, the centre in the middle, on the top
// edge and in a corner, on a picture wide enough for strips and leftovers and on a narrow one. A picture
// sampled with a logarithm a millionth too large is told apart.
TEST(GeometryPlaneWarp, PerspectiveSamplesWhereTheFormulaSamples)
{
    const PerspectiveCase cases[] = {
        {0.3f, 0.6f, 0.1f, 0.5f, 0.5f}, {0.0f, 1.0f, 0.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 1.0f, 0.2f, 0.7f},
        {0.0f, 0.5f, 0.0f, 0.5f, 0.0f}, {0.5f, 0.9f, 0.0f, 0.0f, 1.0f}, {0.9f, 0.2f, 0.3f, 1.0f, 0.0f},
    };
    for (const PerspectiveCase& c : cases)
        for (const auto& [w, h] : {std::pair{301, 97}, std::pair{13, 40}}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " factors " + std::to_string(c.vertical) +
                         ", " + std::to_string(c.horizontal) + " zoom " + std::to_string(c.zoom));
            const optest::Image in = optest::randomImage(w, h, 5 + w);
            auto p = warp({c.vertical, c.horizontal, c.zoom});
            geotest::setPosition(*p, 3, c.cx, c.cy);
            EXPECT_EQ(pixelsOffTheFormula(in, optest::applied("MP_calcPixelPerspective", in, *p), c), 0);
            optest::ScopedVectorCap plain;
            EXPECT_EQ(pixelsOffTheFormula(in, optest::applied("MP_calcPixelPerspective", in, *p), c), 0);
        }
    const PerspectiveCase c = cases[1];
    const optest::Image in = optest::randomImage(301, 97, 3);
    EXPECT_GT(pixelsOffTheFormula(in, perspectiveByFormula(in, c, 0, 1.000001f), c), 0);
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
