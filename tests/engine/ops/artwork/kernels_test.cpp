// Properties every artwork and structure driver keeps: any stored control value runs clean, in place
// equals out of place, the worker count changes nothing, and a driver that cannot get its memory fails
// without touching its destination.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/texture_test_util.h"

namespace {

// One row of the table that the three tests walk. The tests look a driver up by its kernel name,
// so a new driver only needs an entry here. defaults fills the control blocks, record() then
// writes the layer settings into block `layer`, and block `layer` + 1 holds the shapes.
struct Driver {
    const char* kernel;
    int layer;
    // Read by the refused-memory test only, which skips entries where it is false. An entry set to
    // true must request memory on its run with the default controls, because the test expects
    // MP_OUTOFMEMORY from it.
    bool allocates;
    std::function<void(MP_Params&)> defaults;
    // Switches off the in-place comparison alone; the worker-count comparisons still run for such
    // a driver.
    bool drawsOverItsOwnDots = false;  // in place it darkens what it drew before: in place differs by design
};

// Puts the n-th value at index 0 of block n and leaves the other indices as they were, so points,
// colours and curves can share the record. The list must not reach a block whose index 0 was
// already filled for another purpose.
void sliders(MP_Params& p, std::initializer_list<float> v)
{
    int b = 0;
    for (float x : v)
        p.p[b++][0] = x;
}

// Two sliders and a rising masking curve in block `curve`.
void lightCurve(MP_Params& p, float a, float b, int curve)
{
    // Blocks 0 and 1 take a and b before the knots are written, so `curve` has to be 2 or higher
    // or the knots would replace them.
    sliders(p, {a, b});
    for (int i = 0; i < 6; ++i) {
        // The knots lie as x, y pairs in indices 0 to 11: i = 0 gives (0.0, 0.1), i = 1 gives
        // (0.2, 0.25) and i = 5 gives (1.0, 0.85).
        p.p[curve][2 * i] = 0.2f * static_cast<float>(i);
        p.p[curve][2 * i + 1] = 0.1f + 0.15f * static_cast<float>(i);
    }
}

// Shared by the two tone drivers, which differ here only in the value of block 0: 0 for one and 1
// for the other.
void toning(MP_Params& p, float typ)
{
    sliders(p, {typ, 0.5f, 0.4f, 0.6f, 0.7f, 0.1f, 0.1f});
    // Called for its curve in block 7, but it also writes blocks 0 and 1, so it is handed the same
    // two values the sliders have just set.
    lightCurve(p, typ, 0.5f, 7);
    p.p[1][0] = 0.5f;
}

void lensLight(MP_Params& p)
{
    // The five sliders end at block 4. Block 5 then takes a pair at indices 0 and 1, and block 6
    // takes three values at indices 2 to 4, which together fill the seven blocks in front of layer
    // block 7.
    sliders(p, {0.6f, 0.5f, 0.4f, 0.15f, 0.2f});
    p.p[5][0] = 0.65f;
    p.p[5][1] = 0.35f;
    p.p[6][2] = p.p[6][3] = 1.0f;
    p.p[6][4] = 0.8f;
}

void lightOverlay(MP_Params& p)
{
    sliders(p, {0.3f, 0.5f, 0.2f, 0.1f, 0.6f, 0.1f, 0.4f, 0.7f});
    // Repeats the first two slider values because lightCurve writes blocks 0 and 1 again; other
    // numbers here would silently replace 0.3 and 0.5.
    lightCurve(p, 0.3f, 0.5f, 8);
}

// A burst near the image centre, jittered.
void burst(MP_Params& p)
{
    // Seven sliders fill blocks 0 to 6, and the position goes into block 7 as an x, y pair, just
    // before layer block 8.
    sliders(p, {0.4f, 0.8f, 0.3f, 0.7f, 0.6f, 0.7f, 0.2f});
    p.p[7][0] = 0.5f;
    p.p[7][1] = 0.45f;
}

// Sliders and a rising masking curve in block `curve`.
void lightSliders(MP_Params& p, std::initializer_list<float> v, int curve)
{
    // The curve comes first with placeholder zeros in blocks 0 and 1, and the sliders then
    // overwrite them. In the reverse order the first two sliders would end up as 0. The list may
    // hold at most `curve` values, since one more would replace the first knot's x: seven values
    // with the curve in block 7 just fit.
    lightCurve(p, 0.0f, 0.0f, curve);
    sliders(p, v);
}

// The 8-bit pictures of the glow, the light frames, the exposure faults, the spot, the window and the laser.
constexpr std::pair<int, int> kLightShapeRanges[] = {{600, 24}, {630, 24}, {680, 10}, {740, 24}, {790, 10}, {930, 12}};

// Bubbles of the given size and emitter spread, strength 0.4, around the centre.
void bubbles(MP_Params& p, float size, float spread)
{
    // The fifth value lands in p[4][0] and is the first half of the centre pair; the next line
    // adds the second half at p[4][1].
    sliders(p, {0.495f, size, 0.4f, spread, 0.5f});
    p.p[4][1] = 0.5f;
}

const std::vector<Driver>& drivers()
{
    // Built once, on the first call, and shared by all tests as a constant. The entries hold
    // functions rather than finished records, so a test can change the record it gets without
    // affecting the next one.
    static const std::vector<Driver> all = {
        {"MP_calcPixelUnderWater", 1, false, [](MP_Params& p) { sliders(p, {0.3f}); }},
        {"MP_calcPixelOilpaint", 1, true, [](MP_Params& p) { sliders(p, {0.02f}); }},
        {"MP_calcPixelMandelbrot", 8, false,
         [](MP_Params& p) {
             sliders(p, {0.0241f, 0.0f, 0.25f, 0.25f, 0.5f, 0.0f});
             p.p[6][0] = p.p[6][1] = 0.5f;
             p.p[7][2] = 0.5f;
             p.p[7][3] = p.p[7][4] = 0.7f;
         }},
        {"MP_calcPixelFlash", 8, true,
         [](MP_Params& p) {
             sliders(p, {0.25f, 0.75f, 0.2f, 0.5f, 0.5f, 0.0f});
             // Block 6 takes four values here instead of a pair; sizeof(line) copies exactly these
             // four and leaves the rest of the block alone.
             const float line[4] = {0.5f, 0.1f, 0.5f, 0.8f};
             std::memcpy(p.p[6], line, sizeof(line));
             p.p[7][2] = p.p[7][3] = 0.31f;
             p.p[7][4] = 0.35f;
         }},
        {"MP_calcPixelStructureCloth", 4, true, [](MP_Params& p) { sliders(p, {0.0f, 0.1f, 0.5f, 0.25f}); }},
        {"MP_calcPixelStructureLinen", 4, true, [](MP_Params& p) { sliders(p, {0.5f, 0.1f, 0.5f, 0.25f}); }},
        {"MP_calcPixelStructureCrack", 4, true, [](MP_Params& p) { sliders(p, {1.0f, 0.1f, 0.5f, 0.25f}); }},
        {"MP_calcPixelStructureStone", 6, true,
         [](MP_Params& p) {
             sliders(p, {0.3f, 0.25f, 0.5f, 0.25f, 0.2f});
             p.p[5][0] = p.p[5][1] = 0.5f;
         }},
        {"MP_calcPixelStructurePaper", 4, true,
         [](MP_Params& p) {
             sliders(p, {0.0f, 0.1f, 0.5f});
             p.p[3][2] = 1.0f;
             p.p[3][3] = 0.8f;
             p.p[3][4] = 0.6f;
         }},
        {"MP_calcPixelWaxPaint", 3, true,
         [](MP_Params& p) {
             sliders(p, {0.1f, 0.5f});
             p.p[2][0] = p.p[2][1] = 0.4f;
         }},
        {"MP_calcPixelPlastics", 3, true,
         [](MP_Params& p) {
             sliders(p, {0.1f, 0.6f});
             p.p[2][0] = 0.75f;
             p.p[2][1] = 0.25f;
         }},
        {"MP_calcPixelPencilPaint", 3, true, [](MP_Params& p) { lightCurve(p, 0.75f, 0.5f, 2); }},
        {"MP_calcPixelColorPencilPaint", 3, true, [](MP_Params& p) { lightCurve(p, 0.75f, 0.5f, 2); }},
        {"MP_calcPixelWarp", 4, true,
         [](MP_Params& p) {
             lightCurve(p, 0.3f, 0.8f, 3);
             p.p[2][0] = 0.4f;
             p.p[2][1] = 0.6f;
         }},
        {"MP_calcPixelStructureTone", 8, true, [](MP_Params& p) { toning(p, 0.0f); }},
        {"MP_calcPixelStructureGradientTone", 8, true, [](MP_Params& p) { toning(p, 1.0f); }},
        {"MP_calcPixelStars", 5, true,
         [](MP_Params& p) {
             sliders(p, {0.15f, 0.35f, 0.5f});
             p.p[3][0] = p.p[3][1] = 0.5f;
             p.p[4][2] = 0.2f;
             p.p[4][3] = 0.3f;
             p.p[4][4] = 0.5f;
         }},
        {"MP_calcPixelLensFlare", 7, true, lensLight},
        {"MP_calcPixelLensGlow", 7, true, lensLight},
        {"MP_calcPixelBokehGlow", 9, true, lightOverlay},
        {"MP_calcPixelBokehHeartGlow", 9, true, lightOverlay},
        {"MP_calcPixelBokehStarGlow", 9, true, lightOverlay},
        {"MP_calcPixelStructureNeonLights", 9, true, lightOverlay},
        {"MP_calcPixelPosterize", 1, false, [](MP_Params& p) { sliders(p, {0.48f}); }},
        {"MP_calcPixelPopart", 5, true, [](MP_Params& p) { sliders(p, {0.12f, 0.5f, 0.6f, 0.3f, 0.9f}); }},
        {"MP_calcPixelRybPopart", 5, true, [](MP_Params& p) { sliders(p, {0.12f, 0.5f, 0.6f, 0.3f, 0.9f}); }},
        {"MP_calcPixelPsycho", 4, true,
         [](MP_Params& p) {
             sliders(p, {0.6f, 0.6f, 0.25f});
             optest::setCurve(p, 3, optest::kDiagonalKnots);
         }},
        {"MP_calcPixelRybPsycho", 4, true,
         [](MP_Params& p) {
             sliders(p, {0.6f, 0.6f, 0.25f});
             optest::setCurve(p, 3, optest::kDiagonalKnots);
         }},
        {"MP_calcPixelHalftone", 3, true, [](MP_Params& p) { sliders(p, {0.1f, 0.5f, 0.5f}); }, true},
        {"MP_calcPixelFlags", 2, true, [](MP_Params& p) { sliders(p, {0.0f, 0.25f}); }},
        {"MP_calcPixelMotiv", 2, true, [](MP_Params& p) { sliders(p, {0.5f, 0.25f}); }},
        {"MP_calcPixelHWMotiv", 2, true, [](MP_Params& p) { sliders(p, {1.0f, 0.25f}); }},
        {"MP_calcPixelBorder", 3, false,
         [](MP_Params& p) {
             sliders(p, {0.4f, 0.05f});
             p.p[2][2] = 0.2f;
             p.p[2][3] = 0.5f;
             p.p[2][4] = 0.9f;
         }},
        {"MP_calcPixelBlackWhite", 3, true,
         [](MP_Params& p) {
             sliders(p, {0.02f, 0.5f});
             optest::setCurve(p, 2, optest::kDiagonalKnots);
         }},
        {"MP_calcPixelColorSolarize", 1, false, [](MP_Params& p) { sliders(p, {0.2f}); }},
        {"MP_calcPixelC64", 1, false, [](MP_Params& p) { sliders(p, {0.2222f}); }},
        {"MP_calcPixelLightPaint", 5, true, [](MP_Params& p) { sliders(p, {0.75f, 0.25f, 0.5f, 0.223f, 0.1f}); }},
        {"MP_calcPixelHatching", 4, true, [](MP_Params& p) { sliders(p, {0.495f, 0.7f, 0.28f, 0.5f}); }},
        {"MP_calcPixelBubble", 3, true,
         [](MP_Params& p) {
             // The third slider value doubles as p[2][0], so block 2 ends up with the pair (0.65,
             // 0.35).
             sliders(p, {0.25f, 0.5f, 0.65f});
             p.p[2][1] = 0.35f;
         }},
        {"MP_calcPixelAirBubbles", 5, true, [](MP_Params& p) { bubbles(p, 0.495f, 0.1f); }},
        {"MP_calcPixelSoapBubbles", 5, true, [](MP_Params& p) { bubbles(p, 0.8f, 0.85f); }},
        {"MP_calcPixelCubify", 4, true, [](MP_Params& p) { lightCurve(p, 0.43f, 0.3f, 3); }},
        {"MP_calcPixelChalkPaint", 6, true,
         [](MP_Params& p) {
             sliders(p, {0.0f, 0.75f, 0.5f, 0.5f, 0.2f});
             p.p[5][2] = 0.05f;
             p.p[5][3] = 0.25f;
             p.p[5][4] = 0.2f;
         }},
        {"MP_calcPixelOrnament", 8, true,
         [](MP_Params& p) {
             sliders(p, {0.5f, 0.4f, 0.35f, 0.2f, 0.5f, 0.5f, 0.5f});
             p.p[7][2] = 1.0f;
             p.p[7][3] = 0.8f;
             p.p[7][4] = 0.6f;
         }},
        {"MP_calcPixelFotoMosaik", 3, true, [](MP_Params& p) { sliders(p, {0.75f, 0.56f, 0.5f}); }},
        {"MP_calcPixelThemeMosaik", 3, true, [](MP_Params& p) { sliders(p, {0.5f, 0.75f, 0.5f}); }},
        {"MP_calcPixelPointilize", 2, true, [](MP_Params& p) { sliders(p, {0.2f, 0.3f}); }},
        {"MP_calcPixelSinePlasma", 9, false,
         [](MP_Params& p) { sliders(p, {1.0f, 0.3f, 0.7f, 0.8f, 0.5f, 0.4f, 0.6f, 0.9f, 0.2f}); }},
        {"MP_calcPixelComicPaint", 5, true,
         [](MP_Params& p) {
             sliders(p, {0.1f, 0.2f, 0.15f, 0.48f});
             p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.01f;
         }},
        {"MP_calcPixelPaintbrush", 7, true,
         [](MP_Params& p) {
             sliders(p, {0.3f, 0.1f, 0.05f, 0.6f, 0.5f, 0.5f});
             p.p[6][0] = 0.6f;
             p.p[6][1] = 0.4f;
         }},
        {"MP_calcPixelAquaPaintbrush", 7, true,
         [](MP_Params& p) { sliders(p, {0.5f, 0.5f, 0.748f, 0.75f, 0.5f, 0.25f, 0.5f}); }},
        {"MP_calcPixelPolygonize", 8, true,
         [](MP_Params& p) {
             sliders(p, {0.1f, 0.505f, 0.5f, 0.98f, 0.25f, 0.3f, 0.02f});
             p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
         }},
        {"MP_calcPixelKaleidoskop", 5, true,
         [](MP_Params& p) {
             sliders(p, {0.25f, 0.3f, 0.4f, 0.5f});
             p.p[4][0] = 0.4f;
             p.p[4][1] = 0.6f;
         }},
        {"MP_calcPixelStructureFirework", 8, true, burst},
        {"MP_calcPixelStructureSparkler", 8, true, burst},
        {"MP_calcPixelStructureMetal", 5, true,
         [](MP_Params& p) {
             sliders(p, {0.5f, 0.1f, 0.5f, 0.25f});
             p.p[4][0] = 0.75f;
             p.p[4][1] = 0.25f;
         }},
        {"MP_calcPixelStructureWave", 4, true,
         [](MP_Params& p) {
             sliders(p, {0.0f, 0.5f, 0.05f});
             p.p[3][0] = 0.75f;
             p.p[3][1] = 0.25f;
         }},
        {"MP_calcPixelStructurePuzzle", 4, true,
         [](MP_Params& p) {
             sliders(p, {1.0f, 0.3f, 0.5f});
             p.p[3][0] = 0.9f;
             p.p[3][1] = 0.1f;
         }},
        // Region paintings and the light structures.
        {"MP_calcPixelPainting", 2, true, [](MP_Params& p) { sliders(p, {0.1f, 0.5f}); }},
        {"MP_calcPixelOelbild", 4, true,
         [](MP_Params& p) {
             sliders(p, {0.2f, 0.1f, 0.3f});
             p.p[3][0] = p.p[3][1] = 0.2f;
         }},
        {"MP_calcPixelLightBorder", 8, true,
         [](MP_Params& p) { lightSliders(p, {0.0f, 0.3f, 0.1f, 0.75f, 0.5f, 0.4f, 0.7f}, 7); }},
        {"MP_calcPixelFaultExposure", 8, true,
         [](MP_Params& p) { lightSliders(p, {0.0f, 0.3f, 0.1f, 0.4f, 0.3f, 0.4f, 0.7f}, 7); }},
        {"MP_calcPixelStructureGlow", 8, true,
         [](MP_Params& p) {
             // Six sliders stop at block 5, which leaves block 6 free for the pair set below and
             // block 7 for the curve.
             lightSliders(p, {0.0f, 0.25f, 0.4f, 0.75f, 0.4f, 0.7f}, 7);
             p.p[6][0] = 0.45f;
             p.p[6][1] = 0.55f;
         }},
        {"MP_calcPixelStructureLight", 6, false,
         [](MP_Params& p) {
             // The four sliders end at block 3, the pair goes into block 4 and the curve into
             // block 5, directly before layer block 6.
             lightSliders(p, {0.0f, 0.6f, 0.4f, 0.7f}, 5);
             p.p[4][0] = 0.3f;
             p.p[4][1] = 0.6f;
         }},
        {"MP_calcPixelStructureSpot", 7, true,
         [](MP_Params& p) {
             sliders(p, {0.0f, 0.4f, 0.5f, 0.5f, 0.5f});
             p.p[5][0] = 0.4f;
             p.p[5][1] = 0.3f;
             p.p[6][2] = 1.0f;
             p.p[6][3] = 0.8f;
             p.p[6][4] = 0.6f;
         }},
        {"MP_calcPixelLightWindow", 6, true, [](MP_Params& p) { lightSliders(p, {0.0f, 0.3f, 0.1f, 0.5f, 0.4f}, 5); }},
        {"MP_calcPixelStructureLaser", 8, true,
         [](MP_Params& p) { lightSliders(p, {0.0f, 0.3f, 0.1f, 0.5f, 0.4f, 0.4f, 0.7f}, 7); }},
    };
    return all;
}

// Makes a new record on every call: the driver's defaults first, then layer mode 0 at 100, then
// the scale and step fields. Callers own the result and may overwrite parts of it, as the tests do
// with the layer block and the controls.
std::unique_ptr<MP_Params> record(const Driver& d)
{
    auto p = optest::newParams();
    d.defaults(*p);
    optest::setLayer(*p, d.layer, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.0f;
    // Comes last, when the controls, the layer and the scale and step fields are all in place.
    MP_calcKernelWidths(10, p.get());
    return p;
}

// GoogleTest builds a new fixture for each test, so the textures are loaded before and freed after
// every one of them. They live in the engine's slots, not in this object, which is why TearDown
// has to release them by number.
class ArtworkKernels : public ::testing::Test {
protected:
    // 8-bit noise textures in the relief slots.
    void SetUp() override
    {
        // Each start gets 7 slots, except 200, which gets 28: 4 to 10, 11 to 17, 18 to 24, 46 to
        // 52 and 200 to 227. Further down, the order of the loops matters: the flag and motif
        // range 360 to 497 contains the stroke slots 440 to 471, so the strokes must be loaded
        // after it to keep their 16-bit pixels. A failed ASSERT_TRUE ends SetUp and skips the test
        // body, but TearDown still runs.
        uint32_t seed = 17;
        for (int first : {4, 11, 18, 46, 200})
            for (int slot = first; slot < first + (first == 200 ? 28 : 7); ++slot)
                ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 3, seed));
        // Toning pictures (16-bit) and light pictures (8-bit).
        for (int slot = 1200; slot < 1360; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, slot < 1300 ? 3 : 6, seed));
        for (int slot = 140; slot < 172; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 6, seed));
        // The lit reliefs' normal maps (the wave maps lie among the flag slots).
        for (int slot = 25; slot < 40; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 3, seed));
        // The firework bursts.
        for (int slot = 720; slot < 738; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 3, seed));
        // Light structure pictures (16-bit) and light shapes (8-bit).
        for (int slot = 110; slot < 140; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 6, seed));
        // Each pair is a first slot and a count, so {600, 24} fills slots 600 to 623. TearDown
        // walks the same table, which keeps loading and freeing in step when a range changes.
        for (const auto& [first, count] : kLightShapeRanges)
            for (int slot = first; slot < first + count; ++slot)
                ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 3, seed));
        // The flag and motif slots.
        for (int slot = 360; slot <= 497; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 3, seed));
        // The brush and watercolour strokes (16-bit).
        for (int slot = 440; slot < 472; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 6, seed));
        for (int slot = 770; slot < 786; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 6, seed));
        // The bubble pictures (16-bit).
        for (int slot = 40; slot < 46; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 6, seed));
        // The cube pictures (16-bit, eight sizes 64 rows apart).
        ASSERT_TRUE(optest::setNoiseTexture(3, 50, 512, 6, seed));
        // The chalk papers (8-bit).
        for (int slot = 510; slot < 514; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 3, seed));
        // The mosaic themes (16-bit).
        for (int slot = 540; slot < 543; ++slot)
            ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 42, 6, seed));
    }
    void TearDown() override
    {
        // Lifts any refusal still armed when a test was left early, so that it cannot hit the
        // allocations of the next test.
        MP_RefuseNextAllocations(0);
        // One sweep over 0 to 542 covers every low range SetUp loads, up to the last mosaic theme,
        // and also passes slots it leaves empty, such as 0 to 2. A texture added to SetUp beyond
        // these loops needs its own release here.
        for (int slot = 0; slot < 543; ++slot)
            MP_UI_FreeTexture(slot);
        for (int slot = 1200; slot < 1360; ++slot)
            MP_UI_FreeTexture(slot);
        // Spans both the firework bursts at 720 to 737 and the second group of strokes at 770 to
        // 785.
        for (int slot = 720; slot < 786; ++slot)
            MP_UI_FreeTexture(slot);
        for (const auto& [first, count] : kLightShapeRanges)
            for (int slot = first; slot < first + count; ++slot)
                MP_UI_FreeTexture(slot);
    }
};

TEST_F(ArtworkKernels, InPlaceEqualsOutOfPlaceAndEveryWorkerCountAgrees)
{
    const optest::Image in = optest::randomImage(37, 203, 41);  // odd width; three passes at 1 worker
    for (const Driver& d : drivers()) {
        SCOPED_TRACE(d.kernel);
        const auto p = record(d);
        // A driver that reads back its own drawing gives another picture in place, so comparing
        // the two would fail without anything being wrong.
        if (!d.drawsOverItsOwnDots)
            optest::expectInPlaceEqualsOutOfPlace(d.kernel, in, *p);
        optest::expectSameForEveryThreadCount(d.kernel, in, *p);
        // Reuses the record and changes only its layer block, to mode 3 at 70, so the worker
        // counts are compared on the blending path as well.
        optest::setLayer(*p, d.layer, 3.0f, 70.0f);  // the blending worker
        optest::expectSameForEveryThreadCount(d.kernel, in, *p);
    }
}

TEST_F(ArtworkKernels, AnyStoredValueOfEveryControlRunsClean)
{
    const optest::Image in = optest::randomImage(23, 17, 42);
    for (const Driver& d : drivers()) {
        // Covers both ends of the 0 to 1 range and values far outside it on either side, as a
        // stored record may hold numbers no slider would give.
        for (float v : {-1000.0f, 0.0f, 1.0f, 1000.0f}) {
            SCOPED_TRACE(std::string(d.kernel) + " " + std::to_string(v));
            auto p = record(d);
            // The loop also runs over the layer block itself, so mode and opacity take the extreme
            // value too. For a driver with layer 1, only block 2 is left out.
            for (int b = 0; b < MP_MAX_PARAMETER; ++b) {
                if (b == d.layer + 1)
                    continue;  // the shapes: their own tests
                // Only the first eight values of a block are replaced. A curve block written by
                // lightCurve therefore keeps its last two knots, at x 0.8 and 1.0, behind four
                // knots at (v, v); with v = 1000 the x values no longer rise.
                for (int i = 0; i < 8; ++i)
                    p->p[b][i] = v;
            }
            optest::Image source = in;
            optest::Image out(in.width, in.height);
            // The output pixels are not compared with anything; the run has to report success and
            // leave its separate source unchanged.
            EXPECT_EQ(optest::run(d.kernel, source, out, *p), MP_SUCCESS);
            EXPECT_EQ(source, in);
        }
    }
}

TEST_F(ArtworkKernels, RefusedMemoryFailsAndLeavesTheDestination)
{
    const optest::Image in = optest::randomImage(19, 23, 43);
    for (const Driver& d : drivers()) {
        // These drivers have no allocation to refuse, so their run would succeed and the expected
        // error would never come.
        if (!d.allocates)
            continue;
        SCOPED_TRACE(d.kernel);
        auto p = record(d);
        optest::Image source = in;
        optest::Image out(in.width, in.height);
        // Fills the destination with one known value, so that even a single row written before the
        // failure shows up in the comparison with `before`.
        for (uint16_t& v : out.pixels)
            v = 0x3C3C;
        const optest::Image before = out;
        // Armed only after the record, the images and the copy exist, and lifted straight after
        // the run, so the refusal applies to the driver's own work.
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(d.kernel, source, out, *p), MP_OUTOFMEMORY);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(out, before);
        EXPECT_EQ(source, in);
    }
}

}  // namespace
