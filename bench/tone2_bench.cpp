// White balance, normalisation, highlight recovery and protection and the light tuner by kernel name on the
// 24-megapixel image (argument 0) and the preview (argument 1), out of place; read them against BM_Memcpy
// and BM_MemcpyPreview of the same bytes.
#include <benchmark/benchmark.h>

#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"

namespace {

// Full-size render with the light tuner's circular footprint for radius slider * 50, as the run-kernel
// operation fills it.
void lightTuner(MP_Params& p, float radius)
{
    p.p[0][0] = radius;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.4f;
    p.p[2][1] = 0.4f;
    p.p[3][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 1.0f;
    MP_calcKernelWidths(static_cast<int>(radius * 50.0f), &p);
}

QUORREL_OP_BENCH(Whitebalance, "MP_calcPixelWhitebalance", p.p[0][2] = 0.9f; p.p[0][3] = 0.7f; p.p[0][4] = 0.6f;
                 p.p[1][1] = 100.0f);
QUORREL_OP_BENCH(WhitebalanceBlend, "MP_calcPixelWhitebalance", p.p[0][2] = 0.9f; p.p[0][3] = 0.7f;
                 p.p[0][4] = 0.6f; p.p[1][1] = 60.0f);
QUORREL_OP_BENCH(BalanceShadowLight, "MP_calcPixelBalanceShadowLight", p.p[0][0] = 0.5f; p.p[1][0] = 0.5f;
                 p.p[2][1] = 100.0f);
QUORREL_OP_BENCH(BalanceRGBShadowLight, "MP_calcPixelBalanceRGBShadowLight", for (int b = 0; b < 6; ++b) p.p[b][0] = 0.5f;
                 p.p[6][1] = 100.0f);
QUORREL_OP_BENCH(HighlightRecover, "MP_calcPixelHighlightRecover", p.p[0][0] = 0.5f; p.p[1][0] = 0.5f;
                 p.p[2][0] = 1.0f; p.p[3][1] = 100.0f);
QUORREL_OP_BENCH(HighlightProtect, "MP_calcPixelHighlightProtect", p.p[0][0] = 0.0f; p.p[1][0] = 0.8f;
                 p.p[2][0] = 0.5f; p.p[3][1] = 100.0f);
QUORREL_OP_BENCH(LightTuner, "MP_calcPixelLightTuner", lightTuner(p, 0.5f));
QUORREL_OP_BENCH(LightTunerLargeRadius, "MP_calcPixelLightTuner", lightTuner(p, 1.0f));

}  // namespace
