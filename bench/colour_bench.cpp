// Colour operators by kernel name on the 24-megapixel image (argument 0) and the preview (argument 1), out
// of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench_operator.h"
#include "engine/core/params.h"
#include "engine/exec/dispatcher.h"

namespace {

using bench::setKnots;

#define COLOUR_BENCH QUORREL_OP_BENCH

// RGB transform and weighted RGB
COLOUR_BENCH(RGBTransform, "MP_calcPixelRGBTransform", for (int c = 0; c < 3; ++c) {
    p.p[3 * c][0] = 0.05f;
    p.p[3 * c + 1][0] = 0.4f;
    p.p[3 * c + 2][0] = 0.95f;
} p.p[9][1] = 100.0f);
COLOUR_BENCH(WeighedRGB, "MP_calcPixelWeighedRGB", p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.3f; p.p[3][1] = 100.0f);
// Colour intensity and vibrance
COLOUR_BENCH(ColorIntensity, "MP_calcPixelColorIntensity", p.p[0][0] = 0.7f;
             setKnots(p, 1, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}); p.p[2][1] = 100.0f);
COLOUR_BENCH(ColorVibrance, "MP_calcPixelColorVibrance", p.p[0][0] = 0.7f;
             setKnots(p, 1, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}); p.p[2][1] = 100.0f);
COLOUR_BENCH(SmartColorVibrance, "MP_calcPixelSmartColorVibrance", p.p[0][0] = 0.7f;
             setKnots(p, 1, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}); p.p[2][1] = 100.0f);

}  // namespace
