// Chromatic aberration removal (default and largest window), channel zoom and colour space conversion on
// the 24-megapixel image (argument 0) and the preview (argument 1), out of place; read them against
// BM_Memcpy and BM_MemcpyPreview of the same bytes.
#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/tables.h"

namespace {

// The record the run-kernel operation hands the removal: radius slider, the footprint of its window
// (round, exponent 1) and the engine's exponential table.
void aberration(MP_Params& p, float radiusSlider)
{
    MP_InitLookupTables();
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 1.0f;
    p.p[0][0] = radiusSlider;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    MP_calcKernelWidths(static_cast<int>(radiusSlider * 30.0f), &p);
}

// Radius 12 (the hidden slider's default) and 30 (its largest value).
QUORREL_OP_BENCH(ChromaticAberration, "MP_calcPixelChromaticAberration", aberration(p, 0.4f));
QUORREL_OP_BENCH(ChromaticAberrationLargest, "MP_calcPixelChromaticAberration", aberration(p, 1.0f));
QUORREL_OP_BENCH(ChromaticZoom, "MP_calcPixelChromaticZoom", p.p[0][0] = 0.3f; p.p[1][0] = 0.8f; p.p[2][0] = 0.6f;
                 p.p[4][0] = 0.5f; p.p[4][1] = 0.5f; p.p[5][1] = 100.0f);
// sRGB to XYZ to Adobe RGB (D65).
QUORREL_OP_BENCH(ColorSpaceConversion, "MP_calcPixelColorSpaceConversion",
                 const float m[18] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f,
                                      2.0414f, -0.5649f, -0.3447f, -0.9693f, 1.8760f, 0.0416f, 0.0134f, -0.1184f,
                                      1.0154f};
                 for (int i = 0; i < 9; ++i) { p.p[3][i] = m[i]; p.p[4][i] = m[9 + i]; });

}  // namespace
