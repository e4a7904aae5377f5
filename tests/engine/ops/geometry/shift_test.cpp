// Offset, the mirrors and AddFrame: their defining cases with exact results.
#include <gtest/gtest.h>

#include <string>

#include "engine/ops/geometry/geometry_test_util.h"

namespace {

TEST(GeometryShift, OffsetAtTheSliderEndsWrapsByHalfTheSize)
{
    const optest::Image in = optest::randomImage(10, 6, 21);
    struct Case {
        float h, v;
        int dx, dy;  // out(x, y) = in(x + dx, y + dy), wrapped
    };
    const Case cases[] = {{0.0f, 0.5f, 5, 0}, {1.0f, 0.5f, -5, 0}, {0.5f, 0.0f, 0, 3}, {0.5f, 1.0f, 0, -3}};
    for (const Case& c : cases) {
        const optest::Image out = optest::applied("MP_calcPixelOffset", in, *geotest::sliders(2, {c.h, c.v}));
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out.at(x, y)[k], in.at((x + c.dx + 10) % 10, (y + c.dy + 6) % 6)[k])
                        << c.h << " " << c.v << " at " << x << "," << y;
    }
}

// Only the float round trip changes a pixel: no column lies left of an axis at column 0 and every mirror
// of a column right of it is negative; a direction of 0.5 mixes nothing in.
TEST(GeometryShift, MirrorsWithTheAxisAtZeroOrNoAmountChangeNothing)
{
    const optest::Image in = optest::randomImage(13, 11, 22);
    struct Case {
        const char* kernel;
        float direction, x, y;
    };
    const Case cases[] = {{"MP_calcPixelHorMirror", 0.0f, 0.0f, 0.5f}, {"MP_calcPixelHorMirror", 1.0f, 0.0f, 0.5f},
                          {"MP_calcPixelHorMirror", 0.5f, 0.5f, 0.5f}, {"MP_calcPixelVerMirror", 0.0f, 0.5f, 0.0f},
                          {"MP_calcPixelVerMirror", 1.0f, 0.5f, 0.0f}, {"MP_calcPixelVerMirror", 0.5f, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        auto p = geotest::sliders(2, {c.direction});
        geotest::setPosition(*p, 1, c.x, c.y);
        const optest::Image out = optest::applied(c.kernel, in, *p);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << c.kernel << " " << c.direction;
    }
}

TEST(GeometryShift, MirrorsAtTheirDefaultsReplaceOneHalfByTheOther)
{
    const optest::Image in = optest::randomImage(12, 10, 23);
    // Left-right at direction 0 (full amount): the left of the axis column 6 is the mirror of the right.
    auto h = geotest::sliders(2, {0.0f});
    geotest::setPosition(*h, 1, 0.5f, 0.5f);
    const optest::Image left = optest::applied("MP_calcPixelHorMirror", in, *h);
    // Top-bottom at direction 1: below the axis row 5 is the mirror of the top.
    auto v = geotest::sliders(2, {1.0f});
    geotest::setPosition(*v, 1, 0.5f, 0.5f);
    const optest::Image down = optest::applied("MP_calcPixelVerMirror", in, *v);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            for (int k = 0; k < 3; ++k) {
                const int mx = x > 0 && x < 6 ? 12 - x : x;  // column 0 mirrors to 12, outside
                EXPECT_EQ(left.at(x, y)[k], optest::roundTrip(in.at(mx, y)[k])) << x << "," << y;
                const int my = y > 5 ? 10 - y : y;
                EXPECT_EQ(down.at(x, y)[k], optest::roundTrip(in.at(x, my)[k])) << x << "," << y;
            }
}

TEST(GeometryShift, AddFrameAtZoomZeroShowsHalfThePictureInABlackFrame)
{
    optest::Image in(40, 40);
    std::fill(in.pixels.begin(), in.pixels.end(), 40000);
    auto p = geotest::sliders(2, {0.0f});
    geotest::setPosition(*p, 1, 0.5f, 0.5f);
    const optest::Image out = optest::applied("MP_calcPixelAddFrame", in, *p);
    // Source position (x - 20) * 1.999 + 20 lies inside for the 21 columns and rows 10..30.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool picture = x >= 10 && x <= 30 && y >= 10 && y <= 30;
            ASSERT_EQ(out.at(x, y)[0], picture ? 40000 : 0) << x << "," << y;
        }
}

// HorMirror's vector worker against the plain loop, bit for bit: every width up to 67 (spans with no group
// of eight, one, several, with every leftover, and columns on both sides), both directions at full and
// partial amount, axes at the edges and inside.
TEST(GeometryShift, HorMirrorVectorRowsEqualThePlainRows)
{
    struct Case {
        float direction, axis;
    };
    const Case cases[] = {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.2f, 0.3f}, {0.9f, 0.8f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
    for (const Case& c : cases) {
        auto p = geotest::sliders(2, {c.direction});
        geotest::setPosition(*p, 1, c.axis, 0.5f);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE("width " + std::to_string(w) + " direction " + std::to_string(c.direction) + " axis " +
                         std::to_string(c.axis));
            const optest::Image in = optest::randomImage(w, 1 + w % 5, 31 + w);
            const optest::Image vector = optest::applied("MP_calcPixelHorMirror", in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied("MP_calcPixelHorMirror", in, *p));
        }
    }
}

}  // namespace
