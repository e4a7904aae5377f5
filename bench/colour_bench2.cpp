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

// The 100 goes into column 1 of the row after the last control row, so its row index follows the
// operator's layout: 3 here, 2 for ColorMix, 5 for AdjustHSL.
COLOUR_BENCH(GammaColor, "MP_calcPixelGammaColor", p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; p.p[2][0] = 0.5f;
             p.p[3][1] = 100.0f);
COLOUR_BENCH(ColorBalance, "MP_calcPixelColorBalance", p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; p.p[2][0] = 0.5f;
             p.p[3][1] = 100.0f);
COLOUR_BENCH(ColorExchange, "MP_calcPixelColorExchange", p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; p.p[2][0] = 0.2f;
             p.p[3][1] = 100.0f);
COLOUR_BENCH(ColorMix, "MP_calcPixelColorMix", p.p[0][0] = 0.4f; p.p[1][2] = 0.9f; p.p[1][3] = 0.7f; p.p[1][4] = 0.3f;
             p.p[2][1] = 100.0f);
// The loop writes six pairs into row 1, even columns i / 10 and odd columns 1: 0, 1, 0.2, 1, up to
// 1, 1. The float divisor matters, since integer division would give 0 for each even column below
// 10.
COLOUR_BENCH(ColorTemperature, "MP_calcPixelColorTemperature", p.p[0][0] = 0.7f;
             for (int i = 0; i < 12; ++i) p.p[1][i] = (i % 2) ? 1.0f : i / 10.0f; p.p[2][1] = 100.0f);
COLOUR_BENCH(HSL, "MP_calcPixelHSL", p.p[0][0] = 0.6f; p.p[1][0] = 0.6f; p.p[2][0] = 0.45f;
             for (int i = 0; i < 12; ++i) p.p[3][i] = (i % 2) ? 1.0f : i / 10.0f; p.p[4][1] = 100.0f);
// Same record as HSL, so the two timings differ by the kernel alone; change both together.
COLOUR_BENCH(RYBHSL, "MP_calcPixelRYBHSL", p.p[0][0] = 0.6f; p.p[1][0] = 0.6f; p.p[2][0] = 0.45f;
             for (int i = 0; i < 12; ++i) p.p[3][i] = (i % 2) ? 1.0f : i / 10.0f; p.p[4][1] = 100.0f);
COLOUR_BENCH(AdjustHSL, "MP_calcPixelAdjustHSL", p.p[0][0] = 0.6f; p.p[1][0] = 0.6f; p.p[2][0] = 0.55f;
             p.p[3][0] = 0.5f; p.p[4][2] = 1.0f; p.p[5][1] = 100.0f);

}  // namespace
