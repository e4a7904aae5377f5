// The denoise and sharpen operators by kernel name on the 24-megapixel image (argument 0) and the preview
// (argument 1), out of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes. Peers
// (3 x 3 median and an unsharp mask of sigma 2 on the same 16-bit image) are timed by scripts/bench-peers.
#include <benchmark/benchmark.h>

#include "bench_operator.h"

namespace {

using bench::setKnots;

// A masking curve at 1, a working strength, no blend.
void curveOperator(MP_Params& p, float strength)
{
    p.p[0][0] = strength;
    setKnots(p, 1, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    p.p[2][1] = 100.0f;
}

// The render's pass after a tone mapper: strength c and neighbourhood weight J.
void afterToneMapping(MP_Params& p, float amount, float pull)
{
    p.p[0][0] = amount;
    p.p[1][0] = pull;
}

QUORREL_OP_BENCH(DeNoiseMinMax, "MP_calcPixelDeNoiseMinMax", curveOperator(p, 0.5f));
QUORREL_OP_BENCH(DeNoiseAverage, "MP_calcPixelDeNoiseAverage", curveOperator(p, 0.1f));
QUORREL_OP_BENCH(Sharpen, "MP_calcPixelSharpen", curveOperator(p, 0.5f));
QUORREL_OP_BENCH(SubSharpen, "MP_calcPixelSubSharpen", afterToneMapping(p, 0.6f, 0.5f));
QUORREL_OP_BENCH(SubDeNoiseAverage, "MP_calcPixelSubDeNoiseAverage", afterToneMapping(p, 0.6f, 0.5f));

}  // namespace
