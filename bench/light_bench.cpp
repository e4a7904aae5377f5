// Relief lights, drawings, streaks, sky and light overlays on the 24-megapixel and the preview image, next
// to BM_Memcpy / BM_MemcpyPreview, each as a repeated and as a first run. The overlays and the toning read
// 1024 x 1024 textures registered in their slots once.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "bench_image.h"
#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"

namespace {

// Fills the sliders the relief kernels share. Only the pair in p[2] differs between the callers,
// so wax and foil run with otherwise equal settings. Fields not named here keep what the caller's
// record held.
void reliefRecord(MP_Params& p, float lx, float ly)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = lx;
    p.p[2][1] = ly;
    p.p[3][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    // Comes last because it is handed the whole record, with both scale factors already set to 1.
    MP_calcKernelWidths(25, &p);
}
void waxRecord(MP_Params& p) { reliefRecord(p, 0.4f, 0.4f); }
void foilRecord(MP_Params& p) { reliefRecord(p, 0.75f, 0.25f); }

// Six x, y pairs with x from 0 to 1 in steps of 0.2 and y at 1 throughout, so the curve is flat at
// its top.
const std::initializer_list<float> kFullCurve = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

void drawingRecord(MP_Params& p)
{
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.5f;
    bench::setKnots(p, 2, kFullCurve);
    p.p[3][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    MP_calcKernelWidths(25, &p);
}

// The two longest-path variants call this first and then overwrite single sliders, so a value set
// here holds only where they don't replace it.
void warpRecord(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.8f;
    p.p[2][0] = p.p[2][1] = 0.5f;
    bench::setKnots(p, 3, kFullCurve);
    // Opacity in percent; the half-opacity variant sets 50 here to reach the blending rows.
    p.p[4][1] = 100.0f;
}

// 1024 x 1024 pictures in the first slot of each light and toning range: scattered discs of light
// (8-bit) and a colour noise (16-bit).
void registerTextures()
{
    // The static's initialiser runs on the first call only, so later records reuse the filled
    // slots. A slot whose allocation failed is skipped and not tried again.
    static const bool done = [] {
        uint32_t seed = 11;
        constexpr int side = 1024;
        for (int slot : {1200, 1230, 1255, 1270}) {
            if (MP_UI_AllocTexture(slot, side, side, 3, 0) != 0)
                continue;
            auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    // Coordinates repeat every 128 pixels and run from -64 to 63, which gives 8 x
                    // 8 discs per texture. At x = 200, dx is 200 % 128 - 64 = 8.
                    const int dx = x % 128 - 64, dy = y % 128 - 64;
                    const uint8_t v = dx * dx + dy * dy < 30 * 30 ? 230 : 0;
                    uint8_t* p = t + (static_cast<size_t>(y) * side + x) * 3;
                    p[0] = v;
                    // Integer division tints the disc: 230 gives 115 here and 76 in the next
                    // channel, while the background stays 0.
                    p[1] = static_cast<uint8_t>(v / 2);
                    p[2] = static_cast<uint8_t>(v / 3);
                }
        }
        for (int slot : {140, 1310}) {
            // Six bytes per pixel, three 16-bit channels, which is why the loop below counts side
            // * side * 3 values.
            if (MP_UI_AllocTexture(slot, side, side, 6, 0) != 0)
                continue;
            auto* t = static_cast<uint16_t*>(MP_GetTextureData(slot));
            for (int i = 0; i < side * side * 3; ++i) {
                // Unsigned arithmetic wraps at 2^32. The seed runs on from the first slot to the
                // second, so the two noises differ but are the same in every process.
                seed = seed * 1664525u + 1013904223u;
                // The upper half is taken because the low bits of such a generator repeat after
                // short periods.
                t[i] = static_cast<uint16_t>(seed >> 16);
            }
        }
        return true;
    }();
    (void)done;
}

void toneRecord(MP_Params& p)
{
    // Ahead of the sliders, so the slots are filled before a kernel runs with this record.
    registerTextures();
    const float sliders[] = {0.0f, 0.5f, 0.45f, 0.5f, 0.5f, 0.1f, 0.1f};
    // The bound must match the length of the array; the curve and the last group follow directly
    // at 7 and 8.
    for (int i = 0; i < 7; ++i)
        p.p[i][0] = sliders[i];
    bench::setKnots(p, 7, kFullCurve);
    p.p[8][1] = 100.0f;
}

void starsRecord(MP_Params& p)
{
    p.p[0][0] = 0.15f;
    p.p[1][0] = 0.35f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    p.p[4][2] = 0.2f;
    p.p[4][3] = 0.3f;
    p.p[4][4] = 0.5f;
    p.p[5][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

// Used by both LensFlare and LensGlow, so their times compare at equal settings.
void lensRecord(MP_Params& p)
{
    const float sliders[] = {0.6f, 0.5f, 0.5f, 0.15f, 0.2f};
    for (int i = 0; i < 5; ++i)
        p.p[i][0] = sliders[i];
    p.p[5][0] = 0.75f;
    p.p[5][1] = 0.35f;
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
    p.p[7][1] = 100.0f;
}

void overlayRecord(MP_Params& p)
{
    registerTextures();
    const float sliders[] = {0.0f, 0.5f, 0.0f, 0.0f, 0.5f, 0.1f, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i)
        p.p[i][0] = sliders[i];
    bench::setKnots(p, 8, kFullCurve);
    p.p[9][1] = 100.0f;
}

}  // namespace

// The last argument is code run on a record named p, not a function name, so variants can append
// further assignments.
QUORREL_OP_BENCH(WaxPaint, "MP_calcPixelWaxPaint", waxRecord(p));
QUORREL_OP_BENCH(Plastics, "MP_calcPixelPlastics", foilRecord(p));
QUORREL_OP_BENCH(PencilPaint, "MP_calcPixelPencilPaint", drawingRecord(p));
QUORREL_OP_BENCH(ColorPencilPaint, "MP_calcPixelColorPencilPaint", drawingRecord(p));
QUORREL_OP_BENCH(Warp, "MP_calcPixelWarp", warpRecord(p));
// The longest paths a control can ask for: "Länge" at its end and the centre in a corner.
QUORREL_OP_BENCH(WarpLongestFromTheCorner, "MP_calcPixelWarp", warpRecord(p); p.p[0][0] = 1.0f; p.p[2][0] = p.p[2][1] = 1.0f);
// The same at half opacity: the blending rows.
QUORREL_OP_BENCH(WarpLongestFromTheCornerHalfOpacity, "MP_calcPixelWarp", warpRecord(p); p.p[0][0] = 1.0f;
                 p.p[2][0] = p.p[2][1] = 1.0f; p.p[4][1] = 50.0f);
QUORREL_OP_BENCH(StructureTone, "MP_calcPixelStructureTone", toneRecord(p));
QUORREL_OP_BENCH(StructureGradientTone, "MP_calcPixelStructureGradientTone", toneRecord(p));
QUORREL_OP_BENCH(Stars, "MP_calcPixelStars", starsRecord(p));
QUORREL_OP_BENCH(LensFlare, "MP_calcPixelLensFlare", lensRecord(p));
QUORREL_OP_BENCH(LensGlow, "MP_calcPixelLensGlow", lensRecord(p));
QUORREL_OP_BENCH(BokehGlow, "MP_calcPixelBokehGlow", overlayRecord(p));
QUORREL_OP_BENCH(BokehHeartGlow, "MP_calcPixelBokehHeartGlow", overlayRecord(p));
QUORREL_OP_BENCH(BokehStarGlow, "MP_calcPixelBokehStarGlow", overlayRecord(p));
QUORREL_OP_BENCH(StructureNeonLights, "MP_calcPixelStructureNeonLights", overlayRecord(p));

namespace {
// Here the record is passed as a function, uncalled, and runOperatorFirst receives it. The suffix
// keeps the names apart from the repeated runs, and real time reports the wall clock rather than
// the main thread's CPU time.
#define LIGHT_FIRST_RUN(name, kernel, record)                                                  \
    void BM_##name##FirstRun(benchmark::State& state) { bench::runOperatorFirst(state, kernel, record); } \
    BENCHMARK(BM_##name##FirstRun)->UseRealTime()->Unit(benchmark::kMillisecond)
LIGHT_FIRST_RUN(WaxPaint, "MP_calcPixelWaxPaint", waxRecord);
LIGHT_FIRST_RUN(PencilPaint, "MP_calcPixelPencilPaint", drawingRecord);
LIGHT_FIRST_RUN(Warp, "MP_calcPixelWarp", warpRecord);
LIGHT_FIRST_RUN(StructureTone, "MP_calcPixelStructureTone", toneRecord);
LIGHT_FIRST_RUN(Stars, "MP_calcPixelStars", starsRecord);
LIGHT_FIRST_RUN(LensFlare, "MP_calcPixelLensFlare", lensRecord);
LIGHT_FIRST_RUN(LensGlow, "MP_calcPixelLensGlow", lensRecord);
LIGHT_FIRST_RUN(BokehGlow, "MP_calcPixelBokehGlow", overlayRecord);
}  // namespace
