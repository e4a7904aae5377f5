// The glow operators and vignette compensation by kernel name, read against BM_Memcpy and
// BM_MemcpyPreview of the same bytes. The glow operators trace up to thousands of steps from every
// contrasted pixel, so they run on the preview (argument 1; preview scale 0.32, the ratio of its long side to
// the full image's) at their defaults and at the longest streaks, each with 8 workers and with 1 (second
// argument), which shows what the atomic fixed-point accumulation costs and how it scales. Vignette
// compensation runs at 24 megapixels and on the preview with 4 and 12 iterations.
#include <benchmark/benchmark.h>

#include "bench_glow.h"
#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/settings/calc.h"

namespace {

using bench::glowHeader;
using bench::glowSliders;

void kirlian(MP_Params& p, float length)
{
    glowHeader(p);
    glowSliders(p, {0.40f, length, 0.35f, 1.00f, 1.00f, 0.50f, 0.00f});
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
    p.p[8][1] = 100.0f;
}

// Every slider of the Kirlian glow at its end at full-size scaling: the longest streaks, bent by the most
// cohesion and turbulence, which walk slab by slab.
void kirlianAtEnds(MP_Params& p)
{
    kirlian(p, 1.0f);
    p.previewscalingfactor = 1.0f;
    MP_calcKernelWidths(25, &p);
    glowSliders(p, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
}

// Smoke has a fixed decay; the densest wisps are its longest budget.
void smoke(MP_Params& p, float density)
{
    glowHeader(p);
    glowSliders(p, {0.25f, 0.50f, density, 0.50f, 0.40f, 0.70f, 0.00f});
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
    p.p[8][1] = 100.0f;
}

void soft(MP_Params& p, float length)
{
    glowHeader(p);
    glowSliders(p, {0.40f, length, 0.25f});
    p.p[3][1] = 100.0f;
}

void fluid(MP_Params& p, float length)
{
    glowHeader(p);
    glowSliders(p, {0.35f, length, 0.95f});
    p.p[3][1] = 100.0f;
}

void vignette(MP_Params& p, float iterations)
{
    glowSliders(p, {0.5f, iterations});
    p.p[2][1] = 100.0f;
}

// The preview run with the worker count of argument 1, after the picture's work memory is readied as the
// program readies it before a picture's first operators.
void runWithWorkers(benchmark::State& state, const char* kernel, const std::function<void(MP_Params&)>& set)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    bench::reserveWorkMemory(img.width, img.height);
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCountForTests(static_cast<int>(state.range(1)));
    bench::runOperator(state, kernel, set);
    MP_UI_SetThreadCountForTests(saved);
}

#define GLOW_BENCH(name, kernel, ...)                                                                             \
    void BM_##name(benchmark::State& state) { runWithWorkers(state, kernel, [](MP_Params& p) { __VA_ARGS__; }); } \
    BENCHMARK(BM_##name)->Args({1, 8})->Args({1, 1})->UseRealTime()->Unit(benchmark::kMillisecond)

GLOW_BENCH(Kirlian, "MP_calcPixelKirlian", kirlian(p, 0.5f));
// The longest straight streaks also at 24 megapixels.
GLOW_BENCH(KirlianLongest, "MP_calcPixelKirlian", kirlian(p, 1.0f))->Args({0, 8});
// At 24 megapixels as well, with the processor time of every worker (the CPU column), which a loaded machine
// disturbs less than the wall time.
GLOW_BENCH(KirlianAtEnds, "MP_calcPixelKirlian", kirlianAtEnds(p))->Args({0, 8})->MeasureProcessCPUTime();
GLOW_BENCH(Fire, "MP_calcPixelFire", bench::fireRecord(p, 0.5f));
// The longest flames also at 24 megapixels, where the traced frame outgrows the caches.
GLOW_BENCH(FireLongest, "MP_calcPixelFire", bench::fireRecord(p, 1.0f))->Args({0, 8});
GLOW_BENCH(Smoke, "MP_calcPixelSmoke", smoke(p, 0.75f));
GLOW_BENCH(SmokeDensest, "MP_calcPixelSmoke", smoke(p, 1.0f));
GLOW_BENCH(SoftKirlian, "MP_calcPixelSoftKirlian", soft(p, 0.495f));
GLOW_BENCH(SoftKirlianLongest, "MP_calcPixelSoftKirlian", soft(p, 1.0f));
GLOW_BENCH(FluidKirlian, "MP_calcPixelFluidKirlian", fluid(p, 0.748f));
GLOW_BENCH(FluidKirlianLongest, "MP_calcPixelFluidKirlian", fluid(p, 1.0f));

QUORREL_OP_BENCH(ReduceVignette4, "MP_calcPixelReduceVignette", vignette(p, 0.0f));
QUORREL_OP_BENCH(ReduceVignette12, "MP_calcPixelReduceVignette", vignette(p, 1.0f));

}  // namespace
