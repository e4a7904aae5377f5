// Brush and watercolour strokes from synthetic 16-bit brush tips (coverage in the high byte of green).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kBrush = "MP_calcPixelPaintbrush";
constexpr const char* kWatercolour = "MP_calcPixelAquaPaintbrush";

// Every tip slot holds a 32 x 32 tip: a disc of the given coverage (0 outside it).
void fillTips(int coverage)
{
    for (int first : {440, 770})
        for (int slot = first; slot < first + (first == 440 ? 32 : 16); ++slot) {
            ASSERT_EQ(MP_UI_AllocTexture(slot, 32, 32, 6, 0), MP_SUCCESS);
            auto* t = static_cast<uint16_t*>(MP_GetTextureData(slot));
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const int dx = x - 16, dy = y - 16;
                    uint16_t* texel = t + 3 * (y * 32 + x);
                    texel[0] = texel[2] = 0x1234;
                    texel[1] = static_cast<uint16_t>((dx * dx + dy * dy < 196 ? coverage : 0) << 8 | 0x7F);
                }
        }
}

class BrushStrokes : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int slot = 440; slot < 472; ++slot)
            MP_UI_FreeTexture(slot);
        for (int slot = 770; slot < 786; ++slot)
            MP_UI_FreeTexture(slot);
    }
};

// Brush strokes: 12 layers, strokes of 0.1 * 32 * 3 = 9 pixels half-size at first.
std::unique_ptr<MP_Params> brush(float strength, float randomness, float relief)
{
    auto p = optest::newParams();
    p->p[1][0] = 0.08f;
    p->p[2][0] = 0.1f;
    p->p[3][0] = strength;
    p->p[4][0] = randomness;
    p->p[5][0] = relief;
    p->p[6][0] = 0.6f;
    p->p[6][1] = 0.4f;
    optest::setLayer(*p, 7, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

// Watercolour strokes at the catalogue defaults with the given colour strength.
std::unique_ptr<MP_Params> watercolour(float strength)
{
    auto p = optest::newParams();
    p->p[1][0] = 0.5f;
    p->p[2][0] = strength;
    p->p[3][0] = 0.75f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.25f;
    p->p[6][0] = 0.5f;
    optest::setLayer(*p, 7, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

optest::Image flat(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

TEST_F(BrushStrokes, SameControlsPaintTheSameStrokesAndRandomnessMovesThem)
{
    fillTips(200);
    const optest::Image in = optest::randomImage(41, 33, 6);
    const optest::Image first = optest::applied(kBrush, in, *brush(0.6f, 0.5f, 0.0f));
    EXPECT_EQ(optest::applied(kBrush, in, *brush(0.6f, 0.5f, 0.0f)), first);
    EXPECT_NE(first, in);
    EXPECT_NE(optest::applied(kBrush, in, *brush(0.6f, 0.7f, 0.0f)), first);
    const optest::Image paper = optest::applied(kWatercolour, in, *watercolour(0.748f));
    EXPECT_EQ(optest::applied(kWatercolour, in, *watercolour(0.748f)), paper);
}

// A tip whose coverage stays below 4 paints nothing: the picture stays (brush) or the paper stays white.
TEST_F(BrushStrokes, TipCoverageBelowFourPaintsNothing)
{
    fillTips(3);
    const optest::Image in = optest::randomImage(30, 20, 7);
    EXPECT_EQ(optest::applied(kBrush, in, *brush(1.0f, 0.5f, 0.0f)), in);
    EXPECT_EQ(optest::applied(kWatercolour, in, *watercolour(1.0f)), flat(30, 20, 65535));
}

// At full colour strength and coverage 255 a stamp lays its mean colour, 8 * (v >> 3), over what was
// there, keeping 1/256 of it: a flat picture comes back within a few steps, white paper within 1/256.
TEST_F(BrushStrokes, FullStrengthStampsLayTheMeanColour)
{
    fillTips(255);
    const optest::Image in = flat(40, 30, 40000);
    EXPECT_LE(optest::largestDifference(optest::applied(kBrush, in, *brush(1.0f, 0.5f, 0.0f)), in), 8);
    const optest::Image paper = optest::applied(kWatercolour, in, *watercolour(1.0f));
    EXPECT_LE(optest::largestDifference(paper, in), 260);
}

// "Relief" up to 0.01 runs no relief step; above it the wax paint lights the strokes at "Relief" x 100 %
// opacity with the light at "Position".
TEST_F(BrushStrokes, ReliefAboveOneHundredthLightsTheStrokesAtItsOpacity)
{
    fillTips(180);
    const optest::Image in = optest::randomImage(36, 28, 8);
    const optest::Image plain = optest::applied(kBrush, in, *brush(0.6f, 0.5f, 0.0f));
    EXPECT_EQ(optest::applied(kBrush, in, *brush(0.6f, 0.5f, 0.01f)), plain);

    optest::Image lit = plain;
    auto wax = optest::newParams();
    wax->p[0][0] = 0.1f;
    wax->p[1][0] = 0.5f;
    wax->p[2][0] = 0.6f;
    wax->p[2][1] = 0.4f;
    optest::setLayer(*wax, 3, 0.0f, 40.0f);
    wax->previewscalingfactor = 1.0f;
    ASSERT_EQ(MP_calcPixelWaxPaint(lit.width, lit.height, lit.data(), lit.data(), 6, 6, wax.get()), MP_SUCCESS);
    ASSERT_NE(lit, plain);
    EXPECT_EQ(optest::applied(kBrush, in, *brush(0.6f, 0.5f, 0.4f)), lit);
}

TEST_F(BrushStrokes, EmptySlotFailsBeforeAnyPixelIsWritten)
{
    const optest::Image in = optest::randomImage(12, 10, 9);
    for (const char* kernel : {kBrush, kWatercolour}) {
        optest::Image source = in;
        optest::Image out = flat(12, 10, 0x5151);
        EXPECT_EQ(optest::run(kernel, source, out, *brush(0.6f, 0.5f, 0.5f)), MP_OUTOFMEMORY) << kernel;
        EXPECT_EQ(out, flat(12, 10, 0x5151)) << kernel;
        EXPECT_EQ(source, in) << kernel;
    }
}

}  // namespace
