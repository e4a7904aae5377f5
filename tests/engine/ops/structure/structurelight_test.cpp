// Light structure with synthetic 16-bit light pictures: the seeded strength, the recolouring, the window
// that the position moves over the picture, and the empty slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "light_test_util.h"

namespace {

constexpr const char* kLight = "MP_calcPixelStructureLight";

// A 64 x 64 16-bit picture; quadrant q (0 upper left, 1 upper right, 2 lower left, 3 lower right) in
// colours[q].
void setQuadrants(int slot, const std::array<std::array<uint16_t, 3>, 4>& colours)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, 64, 64, 6, 0), MP_SUCCESS);
    auto* p = static_cast<uint16_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x, p += 3)
            std::copy(colours[(y >= 32) * 2 + (x >= 32)].begin(), colours[(y >= 32) * 2 + (x >= 32)].end(), p);
}

void setFlat(int slot, uint16_t r, uint16_t g, uint16_t b)
{
    setQuadrants(slot, {{{r, g, b}, {r, g, b}, {r, g, b}, {r, g, b}}});
}

std::unique_ptr<MP_Params> lightRecord(float typ, float intensity, float saturation, float px = 0.5f, float py = 0.5f)
{
    auto p = optest::newParams();
    p->p[0][0] = typ;
    p->p[1][0] = intensity;
    p->p[2][0] = 0.5f;
    p->p[3][0] = saturation;
    p->p[4][0] = px;
    p->p[4][1] = py;
    optest::setCurve(*p, 5, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    return p;
}

// D at video position 0: seed 305419896 advanced n times, three terms (sin, cos, sin).
double stillStrength(int n, double intensity)
{
    const std::vector<double> phi = optest::stillPhases(305419896, n, 0, 3);
    return std::clamp((1.0 + 0.15 * (std::sin(phi[0]) + std::cos(phi[1]) + std::sin(phi[2]))) * intensity, 0.0, 1.0);
}

class LightStructure : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int slot = 110; slot < 140; ++slot)
            MP_UI_FreeTexture(slot);
    }
};

// On black with the mask at 1 the result is D times the recoloured light. "Sättigung" 0.5 keeps the
// light's colour; "Sättigung" 1 saturates it fully and mixes it back toward its own colour by its mean
// brightness m: light (1, 0.5, 0.25), hue 20 degrees, saturated (1, 1/3, 0), m = 7/12.
TEST_F(LightStructure, StillStrengthAndSaturation)
{
    struct Case {
        float typ;
        int slot, n;
        float saturation;
        std::array<double, 3> colour;
    };
    const double m = 7.0 / 12.0;
    const optest::Image black(24, 16);
    for (const Case& c : {Case{0.0f, 110, 0, 0.5f, {1.0, 0.5, 0.25}}, Case{1.0f, 139, 29, 0.5f, {1.0, 0.5, 0.25}},
                          Case{0.5f, 124, 14, 1.0f, {1.0, (1 - m) / 3.0 + m * 0.5, m * 0.25}}}) {
        SCOPED_TRACE(c.slot);
        setFlat(c.slot, 65535, 32768, 16384);
        const double d = stillStrength(c.n, 0.8);
        const optest::Image out = optest::applied(kLight, black, *lightRecord(c.typ, 0.8f, c.saturation));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(12, 8)[k], d * c.colour[k] * 65535.0, 4.0) << k;
        MP_UI_FreeTexture(c.slot);
    }
}

// "Intensität" 0 and a black light picture both leave every pixel (up to the float round trip), whatever
// the recolouring; another video time changes the strength.
TEST_F(LightStructure, NoLightLeavesThePixelsAndAClipPulses)
{
    const optest::Image in = optest::randomImage(21, 13, 4);
    optest::Image expected = in;
    for (uint16_t& v : expected.pixels)
        v = optest::roundTrip(v);
    setFlat(110, 0, 0, 0);
    EXPECT_EQ(optest::applied(kLight, in, *lightRecord(0.0f, 1.0f, 1.0f)), expected);
    setFlat(110, 40000, 20000, 9000);
    EXPECT_EQ(optest::applied(kLight, in, *lightRecord(0.0f, 0.0f, 0.7f)), expected);

    const optest::Image black(8, 8);
    const uint16_t still = optest::applied(kLight, black, *lightRecord(0.0f, 0.6f, 0.5f)).at(4, 4)[0];
    optest::ScopedVideoFrame video(41);
    EXPECT_NE(optest::applied(kLight, black, *lightRecord(0.0f, 0.6f, 0.5f)).at(4, 4)[0], still);
}

// The image covers half of the picture: position (0, 0) shows its lower right quarter, (1, 1) its upper
// left, (0.5, 0.5) the centre half (all four quadrants).
TEST_F(LightStructure, ThePositionMovesTheWindowOverThePicture)
{
    setQuadrants(110, {{{60000, 0, 0}, {0, 60000, 0}, {0, 0, 60000}, {60000, 60000, 0}}});
    const optest::Image black(40, 30);
    auto channelsLit = [](const uint16_t* p) { return std::array<bool, 3>{p[0] > 1000, p[1] > 1000, p[2] > 1000}; };
    const optest::Image lowerRight = optest::applied(kLight, black, *lightRecord(0.0f, 1.0f, 0.5f, 0.0f, 0.0f));
    const optest::Image upperLeft = optest::applied(kLight, black, *lightRecord(0.0f, 1.0f, 0.5f, 1.0f, 1.0f));
    for (int y = 2; y < 28; y += 5)
        for (int x = 2; x < 38; x += 5) {
            EXPECT_EQ(channelsLit(lowerRight.at(x, y)), (std::array<bool, 3>{true, true, false})) << x << "," << y;
            EXPECT_EQ(channelsLit(upperLeft.at(x, y)), (std::array<bool, 3>{true, false, false})) << x << "," << y;
        }
    const optest::Image centre = optest::applied(kLight, black, *lightRecord(0.0f, 1.0f, 0.5f));
    EXPECT_EQ(channelsLit(centre.at(5, 5)), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(channelsLit(centre.at(35, 25)), (std::array<bool, 3>{true, true, false}));
}

TEST_F(LightStructure, SameForEveryThreadCountInPlaceAndAnEmptySlotFails)
{
    uint32_t seed = 8;
    ASSERT_EQ(MP_UI_AllocTexture(110, 33, 29, 6, 0), MP_SUCCESS);
    auto* t = static_cast<uint16_t*>(MP_GetTextureData(110));
    for (int i = 0; i < 33 * 29 * 3; ++i) {
        seed = seed * 1664525u + 1013904223u;
        t[i] = static_cast<uint16_t>(seed >> 16);
    }
    const optest::Image in = optest::randomImage(37, 45, 2);
    auto record = lightRecord(0.0f, 0.7f, 0.8f, 0.3f, 0.6f);
    optest::expectSameForEveryThreadCount(kLight, in, *record);
    optest::expectInPlaceEqualsOutOfPlace(kLight, in, *record);
    optest::setLayer(*record, 6, 2.0f, 70.0f);
    optest::expectSameForEveryThreadCount(kLight, in, *record);

    optest::Image source = in;
    const optest::Image untouched = optest::randomImage(37, 45, 3);
    optest::Image dest = untouched;
    EXPECT_EQ(optest::run(kLight, source, dest, *lightRecord(1.0f, 0.7f, 0.5f)), MP_OUTOFMEMORY);
    EXPECT_EQ(dest, untouched);
}

// Noisy light pictures (one of few levels, where greys and tied channels pick every hue branch) under hue
// turns, both signs of the saturation, a masking curve, blending and in-place runs: the eight-pixel groups
// give the plain pixels' bits at every width up to 67.
TEST_F(LightStructure, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        int mapWidth, mapHeight;
        uint16_t levelStep;  // picture samples rounded down to multiples of it
        float hue, saturation, opacity;
        bool inPlace;
    };
    const Case cases[] = {
        {"defaults", 64, 64, 1, 0.5f, 0.5f, 100.0f, false},
        {"few levels, turned, saturated", 9, 5, 32768, 0.9f, 0.8f, 100.0f, false},
        {"desaturated, in place", 31, 17, 1, 0.1f, 0.2f, 100.0f, true},
        {"blended", 16, 16, 4096, 0.3f, 0.7f, 60.0f, false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(MP_UI_AllocTexture(110, c.mapWidth, c.mapHeight, 6, 0), MP_SUCCESS);
        const optest::Image picture = optest::randomImage(c.mapWidth, c.mapHeight, 50 + c.mapWidth);
        auto* t = static_cast<uint16_t*>(MP_GetTextureData(110));
        for (size_t i = 0; i < picture.pixels.size(); ++i)
            t[i] = static_cast<uint16_t>(picture.pixels[i] - picture.pixels[i] % c.levelStep);
        auto p = lightRecord(0.0f, 0.8f, c.saturation, 0.3f, 0.7f);
        p->p[2][0] = c.hue;
        optest::setCurve(*p, 5, optest::kDiagonalKnots);
        optest::setLayer(*p, 6, 0.0f, c.opacity);
        const auto render = [&](const optest::Image& in) {
            if (!c.inPlace)
                return optest::applied(kLight, in, *p);
            optest::Image work = in;
            auto copy = std::make_unique<MP_Params>(*p);
            EXPECT_EQ(optest::run(kLight, work, work, *copy), MP_SUCCESS);
            return work;
        };
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 1 + w % 5, 300 + w);
            const optest::Image vector = render(in);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, render(in));
        }
    }
}

}  // namespace
