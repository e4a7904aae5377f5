// Light overlays with synthetic 8-bit light pictures: slot choice, the flickered strength, the placement
// and aspect of the picture, the masking curve and the aura.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/texslots.h"
#include "light_test_util.h"

namespace {

constexpr const char* kBokeh = "MP_calcPixelBokehGlow";
constexpr const char* kNeon = "MP_calcPixelStructureNeonLights";

// A side x side 8-bit picture whose pixel (x, y) is white where lit(x, y), else black.
void setLights(int slot, int side, const std::function<bool(int, int)>& lit)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, side, side, 3, 0), MP_SUCCESS);
    auto* p = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x, p += 3)
            p[0] = p[1] = p[2] = lit(x, y) ? 255 : 0;
}

std::unique_ptr<MP_Params> overlay(float typ, float intensity, float aspect, float aura, float mask = 1.0f)
{
    auto p = optest::newParams();
    const float sliders[] = {typ, intensity, 0.0f, 0.0f, aspect, aura, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i)
        p->p[i][0] = sliders[i];
    optest::setCurve(*p, 8, {0.0f, mask, 0.2f, mask, 0.4f, mask, 0.6f, mask, 0.8f, mask, 1.0f, mask});
    optest::setLayer(*p, 9, 0.0f, 100.0f);
    return p;
}

class LightOverlay : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int slot = 1200; slot < 1290; ++slot)
            MP_UI_FreeTexture(slot);
    }
};

// The strength at video position 0: the seed, advanced n times, then three terms of two draws each.
double stillStrength(int seed, int n, double depth, double intensity)
{
    MP_SetRandomSeed(seed);
    for (int i = 0; i < n; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(a * 32768 + b);
    }
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        (void)MP_Random();
        const double phi = MP_Random() / 32767.0 * 2.0 * 3.1415927;
        sum += k == 1 ? std::cos(phi) : std::sin(phi);
    }
    return std::clamp((1.0 + depth * sum) * intensity, 0.0, 1.0);
}

// A black image under a white picture receives exactly the light times D (T(0) = 0, mask 1): white
// 65280 / 65535 (the 8-bit widening) shifted to (1, 0.999, 0.999) of itself. "Typ" 1.0 picks the last
// slot, 0 the first; the other one is empty then and fails without writing. Aura 0 adds nothing more.
TEST_F(LightOverlay, TypPicksTheSlotAndAStillImageTakesTheSeededStrength)
{
    struct Case {
        const char* kernel;
        float typ;
        int slot, n, seed;
        double depth;
        float emptyTyp;
    };
    const optest::Image black(32, 32);
    for (const Case& c : {Case{kBokeh, 1.0f, 1223, 23, 840201861, 0.1, 0.0f},
                          Case{kBokeh, 0.0f, 1200, 0, 840201861, 0.1, 1.0f},
                          Case{kNeon, 0.5f, 1241, 11, 591488901, 0.15, 0.0f}}) {
        SCOPED_TRACE(c.slot);
        setLights(c.slot, 16, [](int, int) { return true; });
        const double d = stillStrength(c.seed, c.n, c.depth, 0.6);
        const optest::Image out = optest::applied(c.kernel, black, *overlay(c.typ, 0.6f, 0.5f, 0.0f));
        EXPECT_NEAR(out.at(10, 10)[0], d * 65280.0, 2.0);
        EXPECT_NEAR(out.at(10, 10)[1], d * 65280.0 * 0.999, 2.0);
        optest::Image source = black;
        optest::Image untouched = optest::flatColour(32, 32, 7, 7, 7);
        optest::Image dest = untouched;
        EXPECT_EQ(optest::run(c.kernel, source, dest, *overlay(c.emptyTyp, 0.6f, 0.5f, 0.0f)), MP_OUTOFMEMORY);
        EXPECT_EQ(dest, untouched);
        MP_UI_FreeTexture(c.slot);
    }
}

TEST_F(LightOverlay, AnotherVideoTimeChangesTheStrength)
{
    setLights(1200, 16, [](int, int) { return true; });
    const optest::Image black(16, 16);
    const uint16_t still = optest::applied(kBokeh, black, *overlay(0.0f, 0.6f, 0.5f, 0.0f)).at(5, 5)[0];
    optest::ScopedVideoFrame video(37);
    EXPECT_NE(optest::applied(kBokeh, black, *overlay(0.0f, 0.6f, 0.5f, 0.0f)).at(5, 5)[0], still);
}

// "Größe" 0 lays the picture exactly over the image: column 0 (t = 0) and the rows that map to the last
// texture row (r >= 15 of 16, image rows 30 and 31 of 32) stay dark; a stripe of picture rows 8..11 (r in
// 7..12 reaches it bilinearly) lights image rows 15..23 at aspect 0.5 and twice as many, 13..31, at aspect
// 1.0, where the rows map to (i - 16) / 2 + 16; a column stripe likewise at aspect 0.0.
TEST_F(LightOverlay, ThePictureSpansTheImageAndTheAspectSqueezesAroundTheCentre)
{
    const optest::Image black(32, 32);
    setLights(1200, 16, [](int, int) { return true; });
    const optest::Image full = optest::applied(kBokeh, black, *overlay(0.0f, 0.8f, 0.5f, 0.0f));
    EXPECT_EQ(full.at(0, 10)[0], 0);
    EXPECT_EQ(full.at(10, 31)[0], 0);
    EXPECT_EQ(full.at(10, 30)[0], 0);
    EXPECT_GT(full.at(1, 29)[0], 0);

    struct Case {
        float aspect;
        bool rows;
        int lit;
    };
    for (const Case& c : {Case{0.5f, true, 9}, Case{1.0f, true, 19}, Case{0.5f, false, 9}, Case{0.0f, false, 19}}) {
        setLights(1200, 16, [&](int x, int y) { return (c.rows ? y : x) >= 8 && (c.rows ? y : x) < 12; });
        const optest::Image out = optest::applied(kBokeh, black, *overlay(0.0f, 0.8f, c.aspect, 0.0f));
        int lit = 0;
        for (int i = 0; i < 32; ++i)
            lit += (c.rows ? out.at(10, i) : out.at(i, 10))[0] > 1000;  // the turn's pull blurs edges faintly
        EXPECT_EQ(lit, c.lit) << c.aspect << (c.rows ? " rows" : " columns");
    }
}

// Mask 0 keeps every pixel; with mask 1 no channel ever decreases, and the aura only adds more.
TEST_F(LightOverlay, TheMaskGatesTheLightAndNoChannelDecreases)
{
    uint32_t seed = 3;
    ASSERT_EQ(MP_UI_AllocTexture(1200, 24, 20, 3, 0), MP_SUCCESS);
    auto* t = static_cast<uint8_t*>(MP_GetTextureData(1200));
    for (int i = 0; i < 24 * 20 * 3; ++i) {
        seed = seed * 1664525u + 1013904223u;
        t[i] = static_cast<uint8_t>(seed >> 24);
    }
    const optest::Image in = optest::randomImage(29, 21, 8);
    const optest::Image masked = optest::applied(kBokeh, in, *overlay(0.0f, 0.9f, 0.3f, 0.5f, 0.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(masked.pixels[i], in.pixels[i], 1);  // two float round trips
    const optest::Image lit = optest::applied(kBokeh, in, *overlay(0.0f, 0.9f, 0.3f, 0.0f));
    const optest::Image aura = optest::applied(kBokeh, in, *overlay(0.0f, 0.9f, 0.3f, 0.5f));
    EXPECT_NE(lit, aura);
    for (size_t i = 0; i < in.pixels.size(); ++i) {
        ASSERT_GE(lit.pixels[i] + 1, in.pixels[i]);  // up to the float round trips
        ASSERT_GE(aura.pixels[i], lit.pixels[i]);
    }
}

}  // namespace
