// Glow structure with synthetic 8-bit shapes: slot and seed, both stages at full and half opacity, the
// size range, the reach of the halo and a shape outside the image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "light_test_util.h"

namespace {

constexpr const char* kGlow = "MP_calcPixelStructureGlow";

void setWhite(int slot, int side)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, side, side, 3, 0), MP_SUCCESS);
    auto* p = static_cast<uint8_t*>(MP_GetTextureData(slot));
    std::fill(p, p + side * side * 3, uint8_t{255});
}

std::unique_ptr<MP_Params> glowRecord(float typ, float size, float intensity, float px, float py,
                                      float opacity = 100.0f)
{
    auto p = optest::newParams();
    const float sliders[] = {typ, size, 0.5f, intensity, 0.5f, 0.5f};
    for (int i = 0; i < 6; ++i)
        p->p[i][0] = sliders[i];
    p->p[6][0] = px;
    p->p[6][1] = py;
    optest::setCurve(*p, 7, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    optest::setLayer(*p, 8, 0.0f, opacity);
    return p;
}

class GlowStructure : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int slot = 600; slot < 624; ++slot)
            MP_UI_FreeTexture(slot);
    }
};

// A white shape at "Größe" 1 covers the whole image (Z at least 2.3125): on black, with the mask at 1,
// stage 1 gives L = D l and stage 2 adds D l (1 + L^p - L), p = 1.2 D + 1, both mixed in by the opacity o:
// out1 = o L, out2 = out1 + o D l (1 + out1^p - out1). D comes from the seed 0x87651234 advanced
// n + 7 times at "Position" (0.5, 0.5), one draw for the turn, then three terms.
TEST_F(GlowStructure, SlotSeedAndBothStagesAtTheOpacity)
{
    const optest::Image black(48, 32);
    struct Case {
        float typ;
        int slot, n;
        float opacity;
    };
    for (const Case& c : {Case{1.0f, 623, 23, 100.0f}, Case{0.0f, 600, 0, 100.0f}, Case{1.0f, 623, 23, 50.0f}}) {
        SCOPED_TRACE(testing::Message() << c.slot << " opacity " << c.opacity);
        setWhite(c.slot, 32);
        const std::vector<double> phi = optest::stillPhases(static_cast<int>(0x87651234u), c.n + 7, 1, 3);
        const double d =
            std::clamp((1.0 + 0.25 * (std::sin(phi[0]) + std::cos(phi[1]) + std::sin(phi[2]))) * 0.6, 0.0, 1.0);
        const double o = c.opacity / 100.0, l = 65280.0 / 65535.0;
        const double out1 = o * d * l;
        const double out2 = out1 + o * d * l * (1.0 + std::pow(out1, 1.2 * d + 1.0) - out1);
        const optest::Image out = optest::applied(kGlow, black, *glowRecord(c.typ, 1.0f, 0.6f, 0.5f, 0.5f, c.opacity));
        EXPECT_NEAR(out.at(24, 16)[0], std::min(out2, 1.0) * 65535.0, 6.0);
        MP_UI_FreeTexture(c.slot);
    }
}

// On 1000 x 600 the halo is three box passes of radius 96: a shape about 40 pixels wide (Z near 0.04)
// around the centre lights the centre row out to 288 pixels beyond its edge and no further. "Größe" 0
// gives a shape of 10 to 10.75 pixels (Z within 0.01..0.01075), bright only there.
TEST_F(GlowStructure, ShapeSizeAndTheReachOfTheHalo)
{
    setWhite(600, 64);
    const optest::Image black(1000, 600);
    const optest::Image wide = optest::applied(kGlow, black, *glowRecord(0.0f, 0.012f, 1.0f, 0.5f, 0.5f));
    EXPECT_GT(wide.at(690, 300)[0], 0);
    EXPECT_GT(wide.at(310, 300)[0], 0);
    EXPECT_EQ(wide.at(830, 300)[0], 0);
    EXPECT_EQ(wide.at(170, 300)[0], 0);

    const optest::Image small = optest::applied(kGlow, black, *glowRecord(0.0f, 0.0f, 1.0f, 0.5f, 0.5f));
    const uint16_t peak = small.at(500, 300)[0];
    int bright = 0;
    for (int x = 0; x < 1000; ++x)
        bright += small.at(x, 300)[0] > peak / 2;
    EXPECT_GE(bright, 8);
    EXPECT_LE(bright, 11);
}

// A shape centred far off the image draws nothing: both stages leave the source, up to the float round
// trip, at blend mode 0 and opacity 100.
TEST_F(GlowStructure, AShapeOutsideTheImageLeavesTheSource)
{
    setWhite(600, 16);
    const optest::Image in = optest::randomImage(40, 30, 3);
    EXPECT_LE(optest::largestDifference(optest::applied(kGlow, in, *glowRecord(0.0f, 0.1f, 1.0f, 3.0f, -2.0f)), in),
              1);
}

TEST_F(GlowStructure, AClipPulsesThreadsAndPlaceDoNotMatterAndAnEmptySlotFails)
{
    uint32_t seed = 21;
    ASSERT_EQ(MP_UI_AllocTexture(600, 23, 31, 3, 0), MP_SUCCESS);
    auto* t = static_cast<uint8_t*>(MP_GetTextureData(600));
    for (int i = 0; i < 23 * 31 * 3; ++i) {
        seed = seed * 1664525u + 1013904223u;
        t[i] = static_cast<uint8_t>(seed >> 24);
    }
    const optest::Image in = optest::randomImage(51, 43, 4);
    auto record = glowRecord(0.0f, 0.3f, 0.7f, 0.4f, 0.6f);
    const optest::Image still = optest::applied(kGlow, in, *record);
    {
        optest::ScopedVideoFrame video(29);
        EXPECT_NE(optest::applied(kGlow, in, *record), still);
    }
    optest::expectSameForEveryThreadCount(kGlow, in, *record);
    optest::expectInPlaceEqualsOutOfPlace(kGlow, in, *record);
    optest::setLayer(*record, 8, 5.0f, 60.0f);
    optest::expectSameForEveryThreadCount(kGlow, in, *record);

    optest::Image source = in;
    const optest::Image untouched = optest::randomImage(51, 43, 5);
    optest::Image dest = untouched;
    EXPECT_EQ(optest::run(kGlow, source, dest, *glowRecord(1.0f, 0.3f, 0.7f, 0.5f, 0.5f)), MP_OUTOFMEMORY);
    EXPECT_EQ(dest, untouched);
}

}  // namespace
