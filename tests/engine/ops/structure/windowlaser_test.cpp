// Light window and laser beams with synthetic 8-bit patterns: slot and seed, the darkening of the window
// where its pattern is unlit, the laser's neutral colour controls, the light rectangle at size 1, and the
// pulse in a clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "light_test_util.h"

namespace {

constexpr const char* kWindow = "MP_calcPixelLightWindow";
constexpr const char* kLaser = "MP_calcPixelStructureLaser";

void setFlat(int slot, uint8_t r, uint8_t g, uint8_t b)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, 16, 16, 3, 0), MP_SUCCESS);
    auto* p = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int i = 0; i < 16 * 16; ++i, p += 3) {
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
}

// Sliders of both in their order ("Aura" 0); the curve at 1, layer 0 at 100 %.
std::unique_ptr<MP_Params> record(const char* kernel, float typ, float intensity, float aura = 0.0f)
{
    auto p = optest::newParams();
    const bool laser = kernel == kLaser;
    const float sliders[] = {typ, 0.0f, 0.0f, intensity, aura, 0.5f, 0.5f};
    for (int i = 0; i < (laser ? 7 : 5); ++i)
        p->p[i][0] = sliders[i];
    optest::setCurve(*p, laser ? 7 : 5, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    optest::setLayer(*p, laser ? 8 : 6, 0.0f, 100.0f);
    return p;
}

// The strength D and the second triple of oscillators (window size, laser aura) at video position 0.
struct Pulse {
    double d, second;
};
Pulse stillPulse(const char* kernel, int rounds, double intensity)
{
    const bool laser = kernel == kLaser;
    const std::vector<double> phi = optest::stillPhases(laser ? 0x12483675 : 0x13572468, rounds, 0, 6);
    return {std::clamp((1.0 + 0.15 * (std::sin(phi[0]) + std::cos(phi[1]) + std::sin(phi[2]))) * intensity, 0.0, 1.0),
            std::cos(phi[3]) + std::sin(phi[4]) + std::cos(phi[5])};
}

class LightPatterns : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int slot : {790, 799, 930, 941})
            MP_UI_FreeTexture(slot);
    }
};

// White light on black with the mask at 1 and "Aura" 0: the laser gives D l; the window gives l = D l in
// round 0 and darkens it through T2 in round 1, (D l)^(0.8 D + 1). "Typ" 1 picks the last slot after 9
// (window) or 407 (laser) reseeding rounds, "Typ" 0 the first after none.
TEST_F(LightPatterns, TypPicksTheSlotAndTheSeededStrength)
{
    struct Case {
        const char* kernel;
        float typ;
        int slot, rounds;
    };
    const optest::Image black(32, 32);
    const double l = 65280.0 / 65535.0;
    for (const Case& c : {Case{kWindow, 1.0f, 799, 9}, Case{kWindow, 0.0f, 790, 0}, Case{kLaser, 1.0f, 941, 407},
                          Case{kLaser, 0.0f, 930, 0}}) {
        SCOPED_TRACE(c.slot);
        setFlat(c.slot, 255, 255, 255);
        const double d = stillPulse(c.kernel, c.rounds, 0.8).d;
        const double expected = c.kernel == kLaser ? d * l : std::pow(d * l, 0.8 * d + 1.0);
        const optest::Image out = optest::applied(c.kernel, black, *record(c.kernel, c.typ, 0.8f));
        EXPECT_NEAR(out.at(16, 16)[0], expected * 65535.0, 4.0);
        MP_UI_FreeTexture(c.slot);
    }
}

// A black pattern on grey 0.5: the window still darkens through T2 in both rounds, 0.5^((0.8 D + 1)^2);
// the laser leaves the pixel as it was. The laser's "Farbton" and "Sättigung" at 0.5 keep a coloured
// light's colour.
TEST_F(LightPatterns, UnlitPixelsAndNeutralColourControls)
{
    const optest::Image grey = optest::flatColour(24, 24, 32768, 32768, 32768);
    setFlat(790, 0, 0, 0);
    setFlat(930, 0, 0, 0);
    const double d = stillPulse(kWindow, 0, 0.6).d;
    const double dark = std::pow(32768.0 / 65535.0, (0.8 * d + 1.0) * (0.8 * d + 1.0));
    EXPECT_NEAR(optest::applied(kWindow, grey, *record(kWindow, 0.0f, 0.6f)).at(12, 12)[1], dark * 65535.0, 3.0);
    EXPECT_LE(optest::largestDifference(optest::applied(kLaser, grey, *record(kLaser, 0.0f, 0.6f)), grey), 1);

    setFlat(930, 255, 128, 64);
    const double dl = stillPulse(kLaser, 0, 0.6).d;
    const optest::Image out = optest::applied(kLaser, optest::Image(24, 24), *record(kLaser, 0.0f, 0.6f));
    const double light[3] = {65280.0, 32768.0, 16384.0};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out.at(12, 12)[k], dl * light[k], 4.0) << k;
}

// At "Größe" 0 the laser's rectangle is the image (Z = 1): column 0 (tx = 0), the last columns (tx >= 15 of
// 16) and the last rows stay dark. The window's Z lies in 1..1.075 and its column 0 is lit exactly when the
// oscillated rectangle reaches beyond the image.
TEST_F(LightPatterns, TheLightRectangleAtSizeOne)
{
    const optest::Image black(64, 64);
    setFlat(930, 255, 255, 255);
    const optest::Image beams = optest::applied(kLaser, black, *record(kLaser, 0.0f, 0.8f));
    EXPECT_EQ(beams.at(0, 20)[0], 0);
    EXPECT_GT(beams.at(1, 20)[0], 0);
    EXPECT_EQ(beams.at(60, 20)[0], 0);
    EXPECT_GT(beams.at(59, 20)[0], 0);
    EXPECT_EQ(beams.at(20, 60)[0], 0);

    setFlat(790, 255, 255, 255);
    const double z = std::clamp(1.0 + 0.025 * stillPulse(kWindow, 0, 0.8).second, 1.0, 2.0);
    EXPECT_LE(z, 1.075);
    const int x0 = static_cast<int>(32.0f - 32.0f * static_cast<float>(z));
    const optest::Image window = optest::applied(kWindow, black, *record(kWindow, 0.0f, 0.8f));
    EXPECT_EQ(window.at(0, 20)[0] > 0, x0 < 0);
    EXPECT_GT(window.at(32, 20)[0], 0);
}

TEST_F(LightPatterns, AClipPulsesThreadsAndPlaceDoNotMatterAndAnEmptySlotFails)
{
    uint32_t seed = 17;
    const optest::Image in = optest::randomImage(39, 53, 6);
    for (const auto& [kernel, slot] : {std::pair{kWindow, 790}, std::pair{kLaser, 930}}) {
        SCOPED_TRACE(kernel);
        ASSERT_EQ(MP_UI_AllocTexture(slot, 29, 23, 3, 0), MP_SUCCESS);
        auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
        for (int i = 0; i < 29 * 23 * 3; ++i) {
            seed = seed * 1664525u + 1013904223u;
            t[i] = static_cast<uint8_t>(seed >> 24);
        }
        auto r = record(kernel, 0.0f, 0.7f, 0.5f);
        const optest::Image still = optest::applied(kernel, in, *r);
        {
            optest::ScopedVideoFrame video(33);
            EXPECT_NE(optest::applied(kernel, in, *r), still);
        }
        optest::expectSameForEveryThreadCount(kernel, in, *r);
        optest::expectInPlaceEqualsOutOfPlace(kernel, in, *r);
        optest::setLayer(*r, kernel == kLaser ? 8 : 6, 6.0f, 40.0f);
        optest::expectSameForEveryThreadCount(kernel, in, *r);

        optest::Image source = in;
        const optest::Image untouched = optest::randomImage(39, 53, 8);
        optest::Image dest = untouched;
        EXPECT_EQ(optest::run(kernel, source, dest, *record(kernel, 1.0f, 0.7f)), MP_OUTOFMEMORY);
        EXPECT_EQ(dest, untouched);
    }
}

}  // namespace
