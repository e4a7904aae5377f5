// Bubble tea: a grid of shaded spheres sized by each cell's brightness, on black.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kBubble = "MP_calcPixelBubble";

std::unique_ptr<MP_Params> bubble(float raster, float structure, float lightX, float lightY)
{
    auto p = optest::newParams();
    p->p[0][0] = raster;
    p->p[1][0] = structure;
    p->p[2][0] = lightX;
    p->p[2][1] = lightY;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

void fill(optest::Image& img, int x0, int y0, int x1, int y1, uint16_t v)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            std::fill(img.at(x, y), img.at(x, y) + 3, v);
}

// Defaults on 1000 x 1000: d = 15.5, step 15. A white cell (150..164) on black gets a sphere of radius
// 3.5 / 3 x 15.5 = 18.08 around (157, 157): it reaches (169, 169) at 16.97 but not (170, 170) at 18.38,
// which the black neighbour's sphere (radius 2.58 around (172, 172)) misses too, so it stays black.
TEST(Bubble, DefaultGridOfFifteenWithWhiteSpheresOfRadiusEighteen)
{
    optest::Image in(1000, 1000);
    fill(in, 150, 150, 165, 165, 65535);
    const optest::Image out = optest::applied(kBubble, in, *bubble(0.25f, 0.5f, 0.65f, 0.35f));
    EXPECT_GT(out.at(169, 169)[0], 0);
    EXPECT_EQ(out.at(170, 170)[0], 0);
}

// With the light at the centre the shade depends only on the distance from the sphere's centre, brightest
// there. "Struktur" 0: one colour per sphere, so pixels at equal distance agree; "Struktur" 1 shades the
// image's own pixels, which differ. 200 x 200 at raster 1: d = 13, spheres around (6 + 13 i, 6 + 13 j).
TEST(Bubble, CentredLightPutsTheHighlightAtEachCentre)
{
    const optest::Image in = optest::randomImage(200, 200, 21);
    const optest::Image flat = optest::applied(kBubble, in, *bubble(1.0f, 0.0f, 0.5f, 0.5f));
    const optest::Image own = optest::applied(kBubble, in, *bubble(1.0f, 1.0f, 0.5f, 0.5f));
    int differing = 0;
    for (int cy = 6; cy < 190; cy += 13)
        for (int cx = 6; cx < 190; cx += 13) {
            const uint16_t* centre = flat.at(cx, cy);
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(flat.at(cx + 2, cy)[c], flat.at(cx - 2, cy)[c]);
                EXPECT_EQ(flat.at(cx + 2, cy)[c], flat.at(cx, cy + 2)[c]);
                EXPECT_GE(centre[c], flat.at(cx + 1, cy)[c]);
                EXPECT_GE(centre[c], flat.at(cx, cy - 1)[c]);
            }
            differing += own.at(cx + 2, cy)[0] != own.at(cx - 2, cy)[0];
        }
    EXPECT_GT(differing, 100);
}

// A dark grey 6000 at raster 0 (d = 3, step 3) gives spheres of radius (3 x 0.0916 + 0.5) / 3 x 3 = 0.77: only
// the cell centres (1 + 3 i, 1 + 3 j). The gaps are black in the direct path; at opacity 50 % they show
// black mixed half with the source.
TEST(Bubble, GapsAreBlackOrTheBlendOfBlack)
{
    optest::Image in(60, 60);
    std::fill(in.pixels.begin(), in.pixels.end(), 6000);
    auto p = bubble(0.0f, 0.5f, 0.65f, 0.35f);
    const optest::Image direct = optest::applied(kBubble, in, *p);
    optest::setLayer(*p, 3, 0.0f, 50.0f);
    const optest::Image half = optest::applied(kBubble, in, *p);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool centre = x % 3 == 1 && y % 3 == 1;
            EXPECT_EQ(direct.at(x, y)[0] > 0, centre) << x << "," << y;
            if (!centre) {
                ASSERT_NEAR(half.at(x, y)[1], 3000, 1) << x << "," << y;
            }
        }
    optest::expectInPlaceEqualsOutOfPlace(kBubble, optest::randomImage(31, 23, 22), *p);
}

}  // namespace
