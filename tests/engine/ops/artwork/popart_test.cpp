// Pop-art tiles: the grid of copies, the hue turn of each tile on the RGB and the painter's wheel, the
// saturation offset, and the refusal without a work image.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kPopart = "MP_calcPixelPopart";
constexpr const char* kRybPopart = "MP_calcPixelRybPopart";

// The catalogue defaults with the tile count given.
std::unique_ptr<MP_Params> popart(float tiles)
{
    auto p = optest::newParams();
    const float v[5] = {tiles, 0.5f, 0.5f, 0.0f, 1.0f};
    for (int b = 0; b < 5; ++b)
        p->p[b][0] = v[b];
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    return p;
}

optest::Image filled(int w, int h, std::array<uint16_t, 3> c)
{
    optest::Image img(w, h);
    for (int i = 0; i < w * h; ++i)
        for (int k = 0; k < 3; ++k)
            img.pixels[i * 3 + k] = c[k];
    return img;
}

// Pure red has luminance 0.3333, which the finest posterisation step scales by 0.33 / 0.3333 * 0.99 + 0.005.
constexpr float kRedPoster = 0.98523f;

void expectColour(const uint16_t* px, std::array<float, 3> c, const char* what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(px[k] / 65535.0f, c[k] * kRedPoster, 2e-3f) << what << " channel " << k;
}

// Tile hue offsets K = (E t - 0.4) * 360: one tile turned by -144 degrees at "Anzahl" 0; at the defaults
// n = 2 and t = 0.2, so the four tiles (left to right, top to bottom) turn red by -144, -72, 0 and +72.
TEST(Popart, TilesTurnRedByTheirOwnOffsets)
{
    const optest::Image one = optest::applied(kPopart, filled(20, 20, {65535, 0, 0}), *popart(0.0f));
    expectColour(one.at(3, 3), {0.0f, 0.4f, 1.0f}, "one tile, hue 216");
    expectColour(one.at(17, 17), {0.0f, 0.4f, 1.0f}, "one tile, hue 216");
    const optest::Image four = optest::applied(kPopart, filled(20, 20, {65535, 0, 0}), *popart(0.12f));
    expectColour(four.at(3, 3), {0.0f, 0.4f, 1.0f}, "hue 216");
    expectColour(four.at(15, 3), {0.8f, 0.0f, 1.0f}, "hue 288");
    expectColour(four.at(3, 15), {1.0f, 0.0f, 0.0f}, "hue 0");
    expectColour(four.at(15, 15), {0.8f, 1.0f, 0.0f}, "hue 72");
}

// On the painter's wheel red stays at 0 and the first tile turns it to 216, which is RGB hue
// 180 + 6/15 * 26 = 190.4: green 1 - 0.1733 of blue.
TEST(Popart, RybVariantTurnsOnThePaintersWheel)
{
    const optest::Image out = optest::applied(kRybPopart, filled(20, 20, {65535, 0, 0}), *popart(0.12f));
    expectColour(out.at(3, 3), {0.0f, 0.8267f, 1.0f}, "painter's 216");
    expectColour(out.at(3, 15), {1.0f, 0.0f, 0.0f}, "painter's 0");
}

// The 25 breakpoints of the painter's wheel, RGB hue against painter's hue 0, 15 ... 360, both ways.
TEST(Popart, PaintersWheelBreakpointsMapBothWays)
{
    const float rgb[25] = {0,   17,  27,  34,  40,  45,  50,  55,  60,  70,  80,  93, 120,
                           154, 180, 206, 222, 240, 254, 266, 279, 300, 326, 342, 360};
    for (int i = 0; i < 24; ++i) {
        EXPECT_NEAR(MP_hueRGBtoRYB(rgb[i]), 15.0f * i, 1e-3f) << rgb[i];
        EXPECT_NEAR(MP_hueRYBtoRGB(15.0f * i), rgb[i], 1e-3f) << 15 * i;
        // Half-way between two breakpoints maps half-way between their images.
        EXPECT_NEAR(MP_hueRGBtoRYB((rgb[i] + rgb[i + 1]) / 2), 15.0f * i + 7.5f, 1e-3f) << rgb[i];
        EXPECT_NEAR(MP_hueRYBtoRGB(15.0f * i + 7.5f), (rgb[i] + rgb[i + 1]) / 2, 1e-3f) << 15 * i;
    }
}

// "Anzahl" 1: ten tiles per side. A single white pixel at the origin on black shows up once per copy,
// at every fifth pixel of a 50 x 50 picture; black stays black everywhere else.
TEST(Popart, LargestCountRepeatsThePictureAHundredTimes)
{
    optest::Image in(50, 50);
    in.at(0, 0)[0] = in.at(0, 0)[1] = in.at(0, 0)[2] = 65535;
    const optest::Image out = optest::applied(kPopart, in, *popart(1.0f));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const bool copy = x % 5 == 0 && y % 5 == 0;
            const uint16_t* px = out.at(x, y);
            if (copy)
                EXPECT_GT(px[0] + px[1] + px[2], 3 * 60000) << x << "," << y;
            else
                EXPECT_EQ(px[0] + px[1] + px[2], 0) << x << "," << y;
        }
}

// Grey has hue 0 and saturation 0.001 / V; a positive offset gives it the tile's colour (mid-grey in the
// first of four tiles: hue 216, full saturation).
TEST(Popart, GreyTakesTheTileColourWithASaturationOffset)
{
    auto p = popart(0.12f);
    p->p[2][0] = 1.0f;
    const optest::Image out = optest::applied(kPopart, filled(20, 20, {32768, 32768, 32768}), *p);
    const uint16_t* px = out.at(3, 3);
    EXPECT_EQ(px[0], 0);
    EXPECT_NEAR(static_cast<float>(px[1]) / px[2], 0.4f, 2e-3f);
    EXPECT_GT(px[2], 30000);
}

// The eight-pixel rows against the plain ones, bit for bit, on both wheels: every width up to 67 (no
// group, one, several, leftovers of every length), one to ten tiles, hue shifts, saturation offsets and
// spreads that walk the wheel many times, posterisation coarse and fine, luminance weights that wrap the
// table index, and an image of a few levels (grey, black and tied channels).
TEST(Popart, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        std::array<float, 5> values;  // tiles, shift, saturation, spread, posterisation
        float lumWeight;              // all three; 0 keeps the record's
        uint16_t levelStep;           // samples rounded down to multiples of it; 1 keeps them
    };
    const Case cases[] = {
        {"defaults", {0.12f, 0.5f, 0.5f, 0.0f, 1.0f}, 0.0f, 1},
        {"one tile, turned", {0.0f, 0.9f, 0.2f, 0.3f, 0.4f}, 0.0f, 1},
        {"ten tiles, wide spread", {1.0f, 0.1f, 0.8f, 1.0f, 0.0f}, 0.0f, 1},
        {"three tiles, desaturated", {0.25f, 0.7f, 0.0f, 0.6f, 0.7f}, 0.0f, 1},
        {"wrapping weights", {0.5f, 0.3f, 0.6f, 0.5f, 0.9f}, -2.7f, 1},
        {"few levels", {0.4f, 0.5f, 1.0f, 0.2f, 0.5f}, 0.0f, 16384},
    };
    for (const char* kernel : {kPopart, kRybPopart})
        for (const Case& c : cases) {
            auto p = popart(c.values[0]);
            for (int b = 1; b < 5; ++b)
                p->p[b][0] = c.values[b];
            if (c.lumWeight != 0.0f)
                p->lumr = p->lumg = p->lumb = c.lumWeight;
            for (int w = 1; w <= 67; ++w) {
                optest::Image in = optest::randomImage(w, 1 + w % 5, 300 + w);
                for (uint16_t& v : in.pixels)
                    v = static_cast<uint16_t>(v - v % c.levelStep);
                SCOPED_TRACE(std::string(kernel) + " " + c.name + " width " + std::to_string(w));
                const optest::Image vector = optest::applied(kernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kernel, in, *p));
            }
        }
}

// Pop-art, psychedelic and halftone used to report success without writing anything when the work image
// could not be had; they now fail and leave the destination.
TEST(Popart, MissingScratchImageFailsInsteadOfReportingSuccess)
{
    const char* kernels[] = {kPopart, kRybPopart, "MP_calcPixelPsycho", "MP_calcPixelRybPsycho",
                             "MP_calcPixelHalftone"};
    const optest::Image in = optest::randomImage(17, 11, 5);
    for (const char* kernel : kernels) {
        auto p = optest::newParams();
        p->p[0][0] = 0.3f;
        p->previewscalingfactor = 1.0f;
        optest::Image source = in;
        optest::Image out = filled(17, 11, {0x2222, 0x2222, 0x2222});
        const optest::Image before = out;
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(kernel, source, out, *p), MP_OUTOFMEMORY) << kernel;
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(out, before) << kernel;
    }
}

}  // namespace
