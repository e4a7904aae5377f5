// Colour scheme and local white balance on the 24-megapixel image (argument 0) and the preview (argument 1),
// out of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/tables.h"
#include "engine/core/texslots.h"

namespace {

// A 1024 x 768 reference picture of smooth colour gradients in the first slot of every scheme (A 880,
// B 690, C 710, D 950), registered once: an empty slot hands the image back unchanged.
void ensurePicture(int slot)
{
    constexpr int kWidth = 1024, kHeight = 768;
    if (MP_GetTextureData(slot))
        return;
    auto* pixels = static_cast<uint16_t*>(std::malloc(static_cast<size_t>(kWidth) * kHeight * 6));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint16_t* p = pixels + (static_cast<size_t>(y) * kWidth + x) * 3;
            p[0] = static_cast<uint16_t>(x * 64);
            p[1] = static_cast<uint16_t>(y * 85);
            p[2] = static_cast<uint16_t>((x + y) * 36);
        }
    if (MP_UI_SetTexture(slot, kWidth, kHeight, pixels, 6) != 0)
        std::free(pixels);
}

// Catalogue defaults of the scheme whose first slot is `slot`: its first picture, "Intensität" 0.7 (1 for
// scheme D), neutral brightness, contrast and colour, sky and skin coloured.
void harmonyDefaults(MP_Params& p, int slot, float intensity)
{
    ensurePicture(slot);
    p.p[0][0] = 0.0f;
    p.p[1][0] = intensity;
    p.p[2][0] = p.p[3][0] = p.p[4][0] = 0.5f;
    p.p[5][0] = p.p[6][0] = 1.0f;
    p.p[7][1] = 100.0f;
}

// The record as the run-kernel operation completes it for a full-size render at quality step 1; the
// spatial weights read the engine's exponential table, which its start fills.
void whitebalance(MP_Params& p, float radius)
{
    static const bool tables = (MP_InitLookupTables(), true);
    (void)tables;
    p.p[0][0] = radius;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 1.0f;
    MP_calcKernelWidths(static_cast<int>(radius * 500.0f), &p);
}

QUORREL_OP_BENCH(ColorDHarmonic, "MP_calcPixelColorDHarmonic", harmonyDefaults(p, 950, 1.0f));
QUORREL_OP_BENCH(ColorHarmonic, "MP_calcPixelColorHarmonic", harmonyDefaults(p, 950, 1.0f));
QUORREL_OP_BENCH(ColorAHarmonic, "MP_calcPixelColorAHarmonic", harmonyDefaults(p, 880, 0.7f));
QUORREL_OP_BENCH(ColorBHarmonic, "MP_calcPixelColorBHarmonic", harmonyDefaults(p, 690, 0.7f));
QUORREL_OP_BENCH(ColorCHarmonic, "MP_calcPixelColorCHarmonic", harmonyDefaults(p, 710, 0.7f));
QUORREL_OP_BENCH(LocalWhitebalance, "MP_calcPixelLocalWhitebalance", whitebalance(p, 0.5f));
QUORREL_OP_BENCH(LocalWhitebalanceLargestRadius, "MP_calcPixelLocalWhitebalance", whitebalance(p, 1.0f));

}  // namespace
