// Negative, sepia, sigmoid curves, colour palette and spectra and the photo reflector by kernel name on the
// 24-megapixel image (argument 0) and the preview (argument 1), out of place; read them against BM_Memcpy
// and BM_MemcpyPreview of the same bytes.
#include <benchmark/benchmark.h>

#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"

namespace {

using bench::setKnots;

QUORREL_OP_BENCH(Negative, "MP_calcPixelNegative", p.p[0][1] = 100.0f);
QUORREL_OP_BENCH(NegativeBlend, "MP_calcPixelNegative", p.p[0][1] = 60.0f);
QUORREL_OP_BENCH(Sepia, "MP_calcPixelSepia",
                 setKnots(p, 0, {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f});
                 p.p[1][2] = 0.9f; p.p[1][3] = 0.8f; p.p[1][4] = 0.6f; p.p[2][1] = 100.0f);
QUORREL_OP_BENCH(SigmoidColor, "MP_calcPixelSigmoidColor", for (int b = 0; b < 6; ++b) p.p[b][0] = 0.6f;
                 p.p[6][1] = 100.0f);
QUORREL_OP_BENCH(ColorPalette, "MP_calcPixelColorPalette", for (int b = 0; b < 8; ++b) p.p[b][0] = 0.1f + 0.1f * b;
                 p.p[8][1] = 100.0f);
QUORREL_OP_BENCH(ColorSpectrum, "MP_calcPixelColorSpectrum", for (int b = 0; b < 8; ++b) p.p[b][0] = 0.1f + 0.1f * b;
                 p.p[8][1] = 100.0f);
QUORREL_OP_BENCH(ExtendedColorSpectrum, "MP_calcPixelExtendedColorSpectrum",
                 for (int b = 0; b < 8; ++b) p.p[b][0] = 0.1f + 0.1f * b; p.p[8][1] = 100.0f);
// Full-size render: window radius 25, footprint as the run-kernel operation fills it.
QUORREL_OP_BENCH(AddReflector, "MP_calcPixelAddReflector", p.p[0][0] = 0.25f; p.p[0][1] = 0.25f;
                 p.p[1][2] = 0.9f; p.p[1][3] = 0.9f; p.p[1][4] = 0.6f; p.p[2][1] = 100.0f;
                 p.previewscalingfactor = 1.0f; p.unit_kernel_multiplier = 1.0f; p.kernel_exponent = 1.0f;
                 MP_calcKernelWidths(25, &p));

}  // namespace
