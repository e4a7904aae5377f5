// Box blurs of radius 1, 10 and 100 on the 24-megapixel image: running sums make the time independent
// of the radius. Read against BM_Memcpy / BM_MemcpyPreview of the same bytes (core_bench.cpp).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_image.h"
#include "engine/core/boxblur.h"
#include "engine/core/settings/calc.h"

namespace {

// One pass, source to a separate destination (the work image is reused between runs).
void BM_BoxBlurRGB48(benchmark::State& state, const bench::Image16& img)
{
    const int radius = static_cast<int>(state.range(0));
    std::vector<uint16_t> dst(img.pixels.size());
    for (auto _ : state) {
        MP_MT_BoxBlurRGB48(radius, 1, img.width, img.height, img.pixels.data(), dst.data(), 6, 6);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}

void BM_BoxBlurRGB48Full(benchmark::State& state) { BM_BoxBlurRGB48(state, bench::fullImage()); }
BENCHMARK(BM_BoxBlurRGB48Full)->Arg(1)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BoxBlurRGB48Preview(benchmark::State& state) { BM_BoxBlurRGB48(state, bench::previewImage()); }
BENCHMARK(BM_BoxBlurRGB48Preview)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// Several passes of a wide blur on the preview, as the light overlays' auras run them (total radius,
// passes): pass windows from a fifth of a band of rows on eight workers to well beyond one band.
void BM_BoxBlurRGB48PreviewPasses(benchmark::State& state)
{
    const bench::Image16& img = bench::previewImage();
    const int radius = static_cast<int>(state.range(0));
    const int passes = static_cast<int>(state.range(1));
    std::vector<uint16_t> dst(img.pixels.size());
    for (auto _ : state) {
        MP_MT_BoxBlurRGB48(radius, passes, img.width, img.height, img.pixels.data(), dst.data(), 6, 6);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_BoxBlurRGB48PreviewPasses)
    ->Args({57, 4})
    ->Args({86, 4})
    ->Args({192, 4})
    ->Args({288, 4})
    ->Args({614, 3})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The 24-megapixel pass on one worker, for the comparison with single-threaded peers. One run before the
// clock starts touches the work image, so the figure is that of a repeated run.
void oneWorker(benchmark::State& state, const bench::Image16& img)
{
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCountForTests(1);
    std::vector<uint16_t> warm(img.pixels.size());
    const int radius = static_cast<int>(state.range(0));
    MP_MT_BoxBlurRGB48(radius, 1, img.width, img.height, img.pixels.data(), warm.data(), 6, 6);
    BM_BoxBlurRGB48(state, img);
    MP_UI_SetThreadCountForTests(saved);
}

void BM_BoxBlurRGB48OneWorker(benchmark::State& state) { oneWorker(state, bench::fullImage()); }
BENCHMARK(BM_BoxBlurRGB48OneWorker)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// The preview on one worker: its rows and the ring of rows stay in the second-level cache far longer.
void BM_BoxBlurRGB48OneWorkerPreview(benchmark::State& state) { oneWorker(state, bench::previewImage()); }
BENCHMARK(BM_BoxBlurRGB48OneWorkerPreview)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// The grey-mask blur: one 16-bit plane (a third of the bytes), in place as its callers run it.
void BM_BoxBlurUShort(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    const int radius = static_cast<int>(state.range(0));
    std::vector<uint16_t> plane(static_cast<size_t>(img.width) * img.height);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = img.pixels[i * 3 + 1];
    for (auto _ : state) {
        MP_MT_BoxBlurUShort(radius, 1, img.width, img.height, plane.data(), plane.data(), 2, 2);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_BoxBlurUShort)->Arg(1)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

// The float RGB blur of the light overlays, in place over a float light buffer of the preview's size:
// total radius 288 in 5 passes, on the pool (0) and on one worker (1). One run before the clock starts
// touches the work memory.
void BM_BoxBlurFloatRGBPreview(benchmark::State& state)
{
    const bench::Image16& img = bench::previewImage();
    const int saved = MP_UI_GetThreadCount();
    if (state.range(0) == 1)
        MP_UI_SetThreadCountForTests(1);
    std::vector<float> light(img.pixels.size());
    for (size_t i = 0; i < light.size(); ++i)
        light[i] = static_cast<float>(img.pixels[i]) * (1.0f / 65535.0f);
    std::vector<float> buffer(light);
    MP_MT_BoxBlurFloatRGB(288, 5, img.width, img.height, buffer.data(), buffer.data(), 12, 12);
    for (auto _ : state) {
        state.PauseTiming();
        buffer = light;
        state.ResumeTiming();
        MP_MT_BoxBlurFloatRGB(288, 5, img.width, img.height, buffer.data(), buffer.data(), 12, 12);
        benchmark::ClobberMemory();
    }
    MP_UI_SetThreadCountForTests(saved);
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_BoxBlurFloatRGBPreview)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
