// Artwork operators on the 24-megapixel and the preview image, next to BM_Memcpy / BM_MemcpyPreview.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_image.h"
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

void runMandelbrot(benchmark::State& state, const bench::Image16& img)
{
    std::vector<uint16_t> work = img.pixels;
    for (auto _ : state) {
        MP_Params p = mandelbrotDefaults();
        MP_calcPixelMandelbrot(img.width, img.height, work.data(), work.data(), 6, 6, &p);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}

void BM_Mandelbrot(benchmark::State& state) { runMandelbrot(state, bench::fullImage()); }
BENCHMARK(BM_Mandelbrot)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MandelbrotPreview(benchmark::State& state) { runMandelbrot(state, bench::previewImage()); }
BENCHMARK(BM_MandelbrotPreview)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
