// The sharpeners and AI denoise by kernel name on the 24-megapixel image (argument 0) and the preview
// (argument 1), out of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes. Kernel
// sharpen at its defaults and at "Verwacklung" 1, local kernel sharpen at its smallest window (and its
// largest, once a size), gradient sharpen at its defaults, AI denoise with a tiny network in each
// of the two slots its strength reads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_operator.h"
#include "engine/core/netslots.h"

namespace {

void gradient(MP_Params& p)
{
    bench::sliders(p, {0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f}, 6);
}

void kernelSharpen(MP_Params& p, float shake)
{
    bench::sliders(p, {shake, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f}, 7);
}

void localKernel(MP_Params& p, float radius)
{
    bench::sliders(p, {radius, 0.5f, 0.75f, 0.5f}, 4);
}

QUORREL_OP_BENCH(GradientSharpen, "MP_calcPixelGradientSharpen", gradient(p));
QUORREL_OP_BENCH(KernelSharpen, "MP_calcPixelKernelSharpen", kernelSharpen(p, 0.5f));
QUORREL_OP_BENCH(KernelSharpenShake1, "MP_calcPixelKernelSharpen", kernelSharpen(p, 1.0f));
QUORREL_OP_BENCH(KernelRGBSharpen, "MP_calcPixelKernelRGBSharpen", kernelSharpen(p, 0.5f));
QUORREL_OP_BENCH(LocalKernelSharpen, "MP_calcPixelLocalKernelSharpen", localKernel(p, 0.0f));

void BM_LocalKernelSharpenRadius16(benchmark::State& state)
{
    bench::runOperator(state, "MP_calcPixelLocalKernelSharpen", [](MP_Params& p) { localKernel(p, 1.0f); });
}
BENCHMARK(BM_LocalKernelSharpenRadius16)->Arg(1)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A 3 x 3 -> 1 x 1 network with hidden layers of 6, small seeded weights, in `slot`.
void tinyNetwork(int slot, uint32_t seed)
{
    MP_UI_SetAINet(slot, 3, 3, 3, 1, 1, 3, 27, 6, 6, 6, 3, 0, 0, 0, 0, 0, 0, 1);
    float* m[4] = {MP_GetAINetWeights1(slot), MP_GetAINetWeights2(slot), MP_GetAINetWeights3(slot),
                   MP_GetAINetWeights4(slot)};
    for (int k = 0; k < 4; ++k)
        for (int64_t i = 0; i < MP_GetAINetWeightCount(slot, k + 1); ++i) {
            seed = seed * 1664525u + 1013904223u;
            m[k][i] = (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * 0.2f;
        }
}

void BM_DeNoiseAI(benchmark::State& state)
{
    tinyNetwork(5, 1);
    tinyNetwork(10, 2);
    bench::runOperator(state, "MP_calcPixelDeNoiseAIQ1", [](MP_Params& p) {
        p.p[0][0] = 0.6f;
        bench::flatCurve(p, 1);
        p.p[2][1] = 100.0f;
        p.previewscalingfactor = 1.0f;
    });
    MP_UI_FreeAINet(5);
    MP_UI_FreeAINet(10);
}
BENCHMARK(BM_DeNoiseAI)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The other qualities with empty slots: the frame around the networks (two copies and the blend).
QUORREL_OP_BENCH(DeNoiseAIQ2Empty, "MP_calcPixelDeNoiseAIQ2", p.p[0][0] = 0.6f; bench::flatCurve(p, 1);
                 p.p[2][1] = 100.0f);
QUORREL_OP_BENCH(DeNoiseAIQ3Empty, "MP_calcPixelDeNoiseAIQ3", p.p[0][0] = 0.6f; bench::flatCurve(p, 1);
                 p.p[2][1] = 100.0f);
QUORREL_OP_BENCH(DeNoiseAIQ4Empty, "MP_calcPixelDeNoiseAIQ4", p.p[0][0] = 0.6f; bench::flatCurve(p, 1);
                 p.p[2][1] = 100.0f);

}  // namespace
