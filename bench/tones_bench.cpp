// Tone and tile artwork operators on the 24-megapixel and the preview image, next to BM_Memcpy /
// BM_MemcpyPreview: each at its catalogue defaults, pop-art also at 100 copies and the threshold also at
// its largest footprint.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_image.h"
#include "bench_operator.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"

namespace {

void sliders(MP_Params& p, std::initializer_list<float> v)
{
    int b = 0;
    for (float x : v)
        p.p[b++][0] = x;
}

void layer(MP_Params& p, int block) { p.p[block][1] = 100.0f; }

void popartRecord(MP_Params& p, float tiles)
{
    sliders(p, {tiles, 0.5f, 0.5f, 0.0f, 1.0f});
    layer(p, 5);
}

void psychoRecord(MP_Params& p)
{
    sliders(p, {0.5f, 0.5f, 0.25f});
    bench::setKnots(p, 3, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    layer(p, 4);
}

// The threshold as the run-kernel operation prepares it: full preview scale, quality loop step 1 with its
// divisor 0.65 x 17.5, and the footprint of the radius.
void blackWhiteRecord(MP_Params& p, float radius)
{
    sliders(p, {radius, 0.5f});
    bench::setKnots(p, 2, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    layer(p, 3);
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 1.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 0.65f * 17.5f;
    MP_calcKernelWidths(static_cast<int>(radius * 500.0f), &p);
}

// A 1024 x 683 picture of seeded noise in the first slot of the overlay's range (registered on every
// call outside the timed part; the slot frees what it held).
void overlayRecord(MP_Params& p, int slot)
{
    if (MP_UI_AllocTexture(slot, 1024, 683, 3, 0) == MP_SUCCESS) {
        auto* data = static_cast<uint8_t*>(MP_GetTextureData(slot));
        uint32_t seed = 7;
        for (int64_t i = 0; i < int64_t{1024} * 683 * 3; ++i) {
            seed = seed * 1664525u + 1013904223u;
            data[i] = static_cast<uint8_t>(seed >> 24);
        }
    }
    sliders(p, {0.0f, 0.25f});
    layer(p, 2);
}

}  // namespace

QUORREL_OP_BENCH(Posterize, "MP_calcPixelPosterize", sliders(p, {0.48f}); layer(p, 1));
QUORREL_OP_BENCH(ColorSolarize, "MP_calcPixelColorSolarize", sliders(p, {0.2f}); layer(p, 1));
QUORREL_OP_BENCH(Psycho, "MP_calcPixelPsycho", psychoRecord(p));
QUORREL_OP_BENCH(RybPsycho, "MP_calcPixelRybPsycho", psychoRecord(p));
QUORREL_OP_BENCH(Popart, "MP_calcPixelPopart", popartRecord(p, 0.12f));
QUORREL_OP_BENCH(Popart100, "MP_calcPixelPopart", popartRecord(p, 1.0f));
QUORREL_OP_BENCH(RybPopart, "MP_calcPixelRybPopart", popartRecord(p, 0.12f));
QUORREL_OP_BENCH(Halftone, "MP_calcPixelHalftone", sliders(p, {0.49f, 0.5f, 0.5f}); layer(p, 3);
                 p.previewscalingfactor = 1.0f);
QUORREL_OP_BENCH(Flags, "MP_calcPixelFlags", overlayRecord(p, 360));
QUORREL_OP_BENCH(Motiv, "MP_calcPixelMotiv", overlayRecord(p, 420));
QUORREL_OP_BENCH(HWMotiv, "MP_calcPixelHWMotiv", overlayRecord(p, 480));
QUORREL_OP_BENCH(Border, "MP_calcPixelBorder", sliders(p, {0.4f, 0.05f}); p.p[2][2] = p.p[2][3] = p.p[2][4] = 1.0f;
                 layer(p, 3));
QUORREL_OP_BENCH(BlackWhite, "MP_calcPixelBlackWhite", blackWhiteRecord(p, 0.5f));
QUORREL_OP_BENCH(BlackWhiteRadius500, "MP_calcPixelBlackWhite", blackWhiteRecord(p, 1.0f));
QUORREL_OP_BENCH(SinePlasma, "MP_calcPixelSinePlasma",
                 sliders(p, {1.0f, 0.3f, 0.7f, 0.8f, 0.5f, 0.4f, 0.6f, 0.9f, 0.2f}); layer(p, 9));
