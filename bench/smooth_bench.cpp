// The smoothing and local-contrast operators by kernel name on the 24-megapixel image (argument 0) and the
// preview (argument 1), out of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes.
// Local contrast runs with the header the run-kernel operation gives it: quality 1, the processor's loop
// step multiplier of the default sample rate (17.5 x 0.65) and the footprint of its radius, so the
// largest radius (500) is sampled as coarsely as the run-kernel operation would. Its peer (detailEnhance on
// the 8-bit copy) is timed by scripts/bench-peers.
#include <benchmark/benchmark.h>

#include "bench_operator.h"
#include "engine/core/curves.h"

namespace {

using bench::setKnots;

void localContrast(MP_Params& p, float radius)
{
    p.p[0][0] = radius;
    p.p[1][0] = 0.5f;
    setKnots(p, 2, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    p.p[3][1] = 100.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f * 0.65f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(static_cast<int>(radius * 500.0f), &p);
}

QUORREL_OP_BENCH(LocalContrast, "MP_calcPixelLocalContrast", localContrast(p, 0.5f));
QUORREL_OP_BENCH(LocalContrastRadius500, "MP_calcPixelLocalContrast", localContrast(p, 1.0f));

}  // namespace
