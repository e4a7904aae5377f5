// Spot light with synthetic 8-bit light shapes: the turn, the hardness curve, the size, the tint, spots
// outside the image, and pictures too large for the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "light_test_util.h"

namespace {

constexpr const char* kSpot = "MP_calcPixelStructureSpot";

// A side x side 8-bit grey picture with value(x, y) in every channel.
void setShape(int slot, int side, const std::function<int(int, int)>& value)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, side, side, 3, 0), MP_SUCCESS);
    auto* p = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x, p += 3)
            p[0] = p[1] = p[2] = static_cast<uint8_t>(value(x, y));
}

// "Größe" whose size factor is 1: a spot as wide as the image's larger side.
constexpr float kOneSide = 0.99f / 2.99f;

struct Spot {
    float size = kOneSide, angle = 0.625f, intensity = 1.0f, sharpness = 0.0f;
    float px = 0.5f, py = 0.5f;
    float colour[3] = {1.0f, 1.0f, 1.0f};
};

std::unique_ptr<MP_Params> spotRecord(const Spot& s)
{
    auto p = optest::newParams();
    const float sliders[] = {0.0f, s.size, s.angle, s.intensity, s.sharpness};
    for (int i = 0; i < 5; ++i)
        p->p[i][0] = sliders[i];
    p->p[5][0] = s.px;
    p->p[5][1] = s.py;
    for (int k = 0; k < 3; ++k)
        p->p[6][2 + k] = s.colour[k];
    optest::setLayer(*p, 7, 0.0f, 100.0f);
    return p;
}

// D at video position 0 with "Intensität" 1: the seed advanced trunc((px + py) * 100) times.
double stillStrength(float px, float py)
{
    const int rounds = static_cast<int>(std::clamp(px + py, 0.0f, 2.0f) * 100.0f);
    const std::vector<double> phi = optest::stillPhases(307639416, rounds, 0, 3);
    return std::clamp(1.0 + 0.15 * (std::sin(phi[0]) + std::cos(phi[1]) + std::sin(phi[2])), 0.0, 1.0);
}

class SpotLight : public ::testing::Test {
protected:
    void TearDown() override { MP_UI_FreeTexture(740); }
};

// A bar through the middle of a centred 1024-pixel shape: rotation control 0.5 ("Winkel" 0.625) keeps it
// level, the default 0.50 lays it along a diagonal.
TEST_F(SpotLight, TheAngleTurnsTheShape)
{
    setShape(740, 1024, [](int, int y) { return y >= 497 && y < 527 ? 255 : 0; });
    const optest::Image black(300, 300);
    auto lit = [](const optest::Image& img, int x, int y) { return img.at(x, y)[0] > 2000; };
    const optest::Image level = optest::applied(kSpot, black, *spotRecord(Spot{}));
    EXPECT_TRUE(lit(level, 210, 150));
    EXPECT_TRUE(lit(level, 90, 150));
    EXPECT_FALSE(lit(level, 192, 192));
    EXPECT_FALSE(lit(level, 150, 100));
    Spot turned;
    turned.angle = 0.5f;
    const optest::Image diagonal = optest::applied(kSpot, black, *spotRecord(turned));
    EXPECT_FALSE(lit(diagonal, 210, 150));
    EXPECT_TRUE(lit(diagonal, 192, 192) || lit(diagonal, 192, 108));
    EXPECT_TRUE(lit(diagonal, 108, 108) || lit(diagonal, 108, 192));
}

// A flat picture of 8-bit 128 (32768) on black: "Schärfe" 0 adds D x 32768 (p = 1), "Schärfe" 1 adds
// D x 0.5^4 x 65535 (p = 4); the colour scales each channel, and black adds nothing at all.
TEST_F(SpotLight, SharpnessAndColour)
{
    setShape(740, 600, [](int, int) { return 128; });
    const double d = stillStrength(0.5f, 0.5f);
    const optest::Image black(300, 300);
    struct Case {
        float sharpness;
        float colour[3];
        double expected[3];
    };
    for (const Case& c : {Case{0.0f, {1.0f, 0.5f, 0.0f}, {32768.0, 16384.0, 0.0}},
                          Case{1.0f, {1.0f, 1.0f, 1.0f}, {4095.0, 4095.0, 4095.0}}}) {
        Spot s;
        s.sharpness = c.sharpness;
        std::copy(c.colour, c.colour + 3, s.colour);
        const optest::Image out = optest::applied(kSpot, black, *spotRecord(s));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(200, 200)[k], d * c.expected[k], 4.0) << c.sharpness << " channel " << k;
    }
    Spot dark;
    std::fill(dark.colour, dark.colour + 3, 0.0f);
    const optest::Image in = optest::randomImage(64, 48, 6);
    EXPECT_EQ(optest::applied(kSpot, in, *spotRecord(dark)), in);
}

// "Größe" 0 makes a spot of 1 % of the larger side (a few pixels around its centre), "Größe" 1 one of
// three sides that covers the whole image; a spot centred off the image leaves it as it was.
TEST_F(SpotLight, SizeAndASpotOutsideTheImage)
{
    setShape(740, 1024, [](int, int) { return 255; });
    const optest::Image black(300, 200);
    auto litCount = [](const optest::Image& img) {
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                n += img.at(x, y)[0] > 0;
        return n;
    };
    Spot small;
    small.size = 0.0f;
    const optest::Image tiny = optest::applied(kSpot, black, *spotRecord(small));
    EXPECT_GT(litCount(tiny), 0);
    EXPECT_LE(litCount(tiny), 9);
    EXPECT_GT(tiny.at(150, 100)[0], 0);
    Spot large;
    large.size = 1.0f;
    EXPECT_EQ(litCount(optest::applied(kSpot, black, *spotRecord(large))), 300 * 200);

    const optest::Image in = optest::randomImage(60, 40, 7);
    Spot away;
    away.px = 1.8f;
    away.py = -0.7f;
    EXPECT_EQ(optest::applied(kSpot, in, *spotRecord(away)), in);
}

// A 600-pixel shape is centred on the canvas like a 1024-pixel one, so the spot is centred on its position:
// on a spot as wide as the 300-pixel image, the shape covers the middle 600 / 1174 of it, columns 74..226.
TEST_F(SpotLight, SmallShapesAreCentredOnThePosition)
{
    setShape(740, 600, [](int, int) { return 255; });
    const optest::Image out = optest::applied(kSpot, optest::Image(300, 300), *spotRecord(Spot{}));
    for (int x : {80, 220})
        for (int y : {80, 150, 220})
            EXPECT_GT(out.at(x, y)[0], 0) << x << "," << y;
    for (int x : {66, 234})
        EXPECT_EQ(out.at(x, 150)[0], 0) << x;
    for (int y : {66, 234})
        EXPECT_EQ(out.at(150, y)[0], 0) << y;
}

// A picture above 1099 pixels does not fit the canvas: the slot counts as empty, as does a free slot.
TEST_F(SpotLight, APictureTooLargeForTheCanvasCountsAsEmpty)
{
    const optest::Image in = optest::randomImage(30, 20, 8);
    const optest::Image untouched = optest::randomImage(30, 20, 9);
    for (int side : {0, 1100}) {
        SCOPED_TRACE(side);
        MP_UI_FreeTexture(740);
        if (side)
            setShape(740, side, [](int, int) { return 200; });
        optest::Image source = in;
        optest::Image dest = untouched;
        EXPECT_EQ(optest::run(kSpot, source, dest, *spotRecord(Spot{})), MP_OUTOFMEMORY);
        EXPECT_EQ(dest, untouched);
    }
}

TEST_F(SpotLight, SameForEveryThreadCountAndInPlace)
{
    setShape(740, 200, [](int x, int y) { return (x * 7 + y * 3) % 256; });
    const optest::Image in = optest::randomImage(61, 47, 5);
    Spot s;
    s.size = 0.4f;
    s.px = 0.4f;
    s.py = 0.3f;
    s.sharpness = 0.6f;
    auto record = spotRecord(s);
    optest::expectSameForEveryThreadCount(kSpot, in, *record);
    optest::expectInPlaceEqualsOutOfPlace(kSpot, in, *record);
    optest::setLayer(*record, 7, 1.0f, 50.0f);
    optest::expectSameForEveryThreadCount(kSpot, in, *record);
}

// The vector rows give the plain rows' bits: a spot over the image's edges and one larger than it, with
// tints and hardness curves; widths below, at and beyond a group of eight pixels, with and without a rest.
TEST_F(SpotLight, VectorRowsEqualThePlainRows)
{
    setShape(740, 300, [](int x, int y) { return (x * 13 + y * 5) % 256; });
    struct Case {
        const char* name;
        Spot spot;
    };
    const Case cases[] = {
        {"over the edge", {0.5f, 0.7f, 0.8f, 0.9f, 0.9f, 0.2f, {0.3f, 1.0f, 0.5f}}},
        {"larger than the image", {1.0f, 0.4f, 1.0f, 0.0f, 0.4f, 0.6f, {1.0f, 1.0f, 1.0f}}},
    };
    for (const Case& c : cases) {
        const auto record = spotRecord(c.spot);
        for (int w : {5, 8, 15, 67}) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 1 + w % 6, 900 + w);
            const optest::Image vector = optest::applied(kSpot, in, *record);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kSpot, in, *record));
        }
    }
}

}  // namespace
