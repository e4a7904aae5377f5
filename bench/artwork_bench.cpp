// Artwork operators on the 24-megapixel and the preview image, next to BM_Memcpy / BM_MemcpyPreview.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_image.h"
#include "bench_operator.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/drivers.h"

namespace {

// The catalogue defaults: the whole set, 256 iterations, one sample per pixel.
MP_Params mandelbrotDefaults()
{
    MP_Params p{};
    p.p[0][0] = 0.0241f;
    p.p[2][0] = 0.25f;
    p.p[3][0] = 0.25f;
    p.p[4][0] = 0.5f;
    p.p[6][0] = 0.5f;
    p.p[6][1] = 0.5f;
    p.p[7][2] = 0.5f;
    p.p[7][3] = 0.7f;
    p.p[7][4] = 0.7f;
    p.p[8][1] = 100.0f;
    return p;
}

// The whole set at the ends of the iteration and sample sliders: 10,000 iterations, 10 x 10 samples.
MP_Params mandelbrotWholeSetAtTheLimits()
{
    MP_Params p = mandelbrotDefaults();
    p.p[0][0] = 1.0f;
    p.p[5][0] = 1.0f;
    return p;
}

void runMandelbrot(benchmark::State& state, const bench::Image16& img, MP_Params (*controls)() = mandelbrotDefaults)
{
    std::vector<uint16_t> work = img.pixels;
    for (auto _ : state) {
        MP_Params p = controls();
        MP_calcPixelMandelbrot(img.width, img.height, work.data(), work.data(), 6, 6, &p);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}

void BM_Mandelbrot(benchmark::State& state) { runMandelbrot(state, bench::fullImage()); }
BENCHMARK(BM_Mandelbrot)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MandelbrotPreview(benchmark::State& state) { runMandelbrot(state, bench::previewImage()); }
BENCHMARK(BM_MandelbrotPreview)->UseRealTime()->Unit(benchmark::kMillisecond);

// Preview size only: the set's edge takes its full count of iterations in every one of its samples.
void BM_MandelbrotWholeSetAtTheLimitsPreview(benchmark::State& state)
{
    runMandelbrot(state, bench::previewImage(), mandelbrotWholeSetAtTheLimits);
}
BENCHMARK(BM_MandelbrotWholeSetAtTheLimitsPreview)->UseRealTime()->Unit(benchmark::kMillisecond);

// The neighbourhood operators as the run-kernel operation prepares them: full preview scale, quality
// loop step 1 with its divisor 0.65 x 17.5, and the footprint of the radius.
void oilpaintRecord(MP_Params& p, float radius)
{
    p.p[0][0] = radius;
    p.p[1][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 1.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 0.65f * 17.5f;
    MP_calcKernelWidths(static_cast<int>(radius * 500.0f), &p);
}

void underwaterRecord(MP_Params& p)
{
    p.p[0][0] = 0.3f;
    p.p[1][1] = 100.0f;
}

}  // namespace

QUORREL_OP_BENCH(UnderWater, "MP_calcPixelUnderWater", underwaterRecord(p));
QUORREL_OP_BENCH(Oilpaint, "MP_calcPixelOilpaint", oilpaintRecord(p, 0.25f));
QUORREL_OP_BENCH(OilpaintRadius500, "MP_calcPixelOilpaint", oilpaintRecord(p, 1.0f));

namespace {

void BM_UnderWaterFirstRun(benchmark::State& state)
{
    bench::runOperatorFirst(state, "MP_calcPixelUnderWater", underwaterRecord);
}
BENCHMARK(BM_UnderWaterFirstRun)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OilpaintFirstRun(benchmark::State& state)
{
    bench::runOperatorFirst(state, "MP_calcPixelOilpaint", [](MP_Params& p) { oilpaintRecord(p, 0.25f); });
}
BENCHMARK(BM_OilpaintFirstRun)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
