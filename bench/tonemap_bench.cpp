// The local tone mappers and Retinex by kernel name on the 24-megapixel image (argument 0) and the preview
// (argument 1), out of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes. Each
// mapper runs at its default radius (0.5) and at the largest (500 pixels), with the unit multiplier, loop
// step and footprint the run-kernel operation sets by default (about 19 x 19 samples at either radius);
// Retinex with one and with five scales (its cost does not grow with the scale).
#include <benchmark/benchmark.h>

#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/tables.h"

namespace {

// What the run-kernel operation fills for a tone mapper: unit multiplier 0.5, divisor 0.9 x 0.65 x 17.5 of
// the loop step, footprint of the kernel radius, superelliptic exponent 4, and the mapper's controls
// (strength 0.65, light compression 0.25, neutral masking curve, full layer opacity).
void toneMapper(MP_Params& p, float radius)
{
    bench::toneMapperHeader(p);
    p.p[0][0] = radius;
    p.p[1][0] = 0.65f;
    p.p[2][0] = 0.25f;
    p.p[3][0] = 0.5f;
    bench::setKnots(p, 5, {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f});
    p.p[6][1] = 100.0f;
    MP_calcKernelWidths(static_cast<int>(radius * 500.0f * 0.5f), &p);
}

void retinex(MP_Params& p, float scales)
{
    p.p[0][0] = scales;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.5f;
    bench::setKnots(p, 5, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    p.p[6][1] = 100.0f;
}

}  // namespace

QUORREL_OP_BENCH(TMfattal, "MP_calcPixelTMfattal", toneMapper(p, 0.5f));
QUORREL_OP_BENCH(TMfattalRadius500, "MP_calcPixelTMfattal", toneMapper(p, 1.0f));
QUORREL_OP_BENCH(TMmeandiff, "MP_calcPixelTMmeandiff", toneMapper(p, 0.5f));
QUORREL_OP_BENCH(TMmeandiffRadius500, "MP_calcPixelTMmeandiff", toneMapper(p, 1.0f));
QUORREL_OP_BENCH(TMmeanlog, "MP_calcPixelTMmeanlog", toneMapper(p, 0.5f));
QUORREL_OP_BENCH(TMmeanlogRadius500, "MP_calcPixelTMmeanlog", toneMapper(p, 1.0f));
QUORREL_OP_BENCH(TMmeanlin, "MP_calcPixelTMmeanlin", toneMapper(p, 0.5f));
QUORREL_OP_BENCH(TMmeanlinRadius500, "MP_calcPixelTMmeanlin", toneMapper(p, 1.0f));
QUORREL_OP_BENCH(TMmeanexp, "MP_calcPixelTMmeanexp", toneMapper(p, 0.5f));
QUORREL_OP_BENCH(TMmeanexpRadius500, "MP_calcPixelTMmeanexp", toneMapper(p, 1.0f));
QUORREL_OP_BENCH(TMgradlum, "MP_calcPixelTMgradlum", toneMapper(p, 0.5f));
QUORREL_OP_BENCH(TMgradlumRadius500, "MP_calcPixelTMgradlum", toneMapper(p, 1.0f));
QUORREL_OP_BENCH(TMconstgradlum, "MP_calcPixelTMconstgradlum", toneMapper(p, 0.5f));
QUORREL_OP_BENCH(TMconstgradlumRadius500, "MP_calcPixelTMconstgradlum", toneMapper(p, 1.0f));
QUORREL_OP_BENCH(TMlummeangrad, "MP_calcPixelTMlummeangrad", toneMapper(p, 0.5f));
QUORREL_OP_BENCH(TMlummeangradRadius500, "MP_calcPixelTMlummeangrad", toneMapper(p, 1.0f));
// Intense and sigmoid keep a loop-step factor of 1.0.
QUORREL_OP_BENCH(TMintense, "MP_calcPixelTMintense", toneMapper(p, 0.5f); p.cpu_loopstep_mulitplier = 0.65f * 17.5f);
QUORREL_OP_BENCH(TMintenseRadius500, "MP_calcPixelTMintense", toneMapper(p, 1.0f);
                 p.cpu_loopstep_mulitplier = 0.65f * 17.5f);
QUORREL_OP_BENCH(TMsigmoid, "MP_calcPixelTMsigmoid", toneMapper(p, 0.5f); p.cpu_loopstep_mulitplier = 0.65f * 17.5f);
QUORREL_OP_BENCH(TMsigmoidRadius500, "MP_calcPixelTMsigmoid", toneMapper(p, 1.0f);
                 p.cpu_loopstep_mulitplier = 0.65f * 17.5f);
QUORREL_OP_BENCH(Retinex, "MP_calcPixelRetinex", retinex(p, 0.0f));
QUORREL_OP_BENCH(RetinexFiveScales, "MP_calcPixelRetinex", retinex(p, 1.0f));
QUORREL_OP_BENCH(LumRetinex, "MP_calcPixelLumRetinex", retinex(p, 0.0f));
QUORREL_OP_BENCH(LumRetinexFiveScales, "MP_calcPixelLumRetinex", retinex(p, 1.0f));
