// Task pool overhead and one trivial band-parallel pass, next to a memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_image.h"
#include "engine/core/tasks.h"

namespace {

void noopBand(TaskFuncParams) {}

void BM_TaskPoolLaunch(benchmark::State& state)
{
    TaskFuncParams tmpl{};
    for (auto _ : state)
        MP_MT_RunBands(noopBand, tmpl, 4000);
}
BENCHMARK(BM_TaskPoolLaunch)->UseRealTime();

struct CopyShared {
    const uint16_t* src;
    uint16_t* dst;
    int width;
};

void invertBand(TaskFuncParams t)
{
    auto* s = static_cast<CopyShared*>(t.shared);
    const size_t rowLen = static_cast<size_t>(s->width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s->src + rowLen * y;
        uint16_t* out = s->dst + rowLen * y;
        for (size_t i = 0; i < rowLen; ++i)
            out[i] = static_cast<uint16_t>(65535 - in[i]);
    }
}

void BM_Memcpy(benchmark::State& state) { bench::memcpyOf(state, bench::fullImage()); }
BENCHMARK(BM_Memcpy)->UseRealTime();

// The machine's real copy limit: the same bytes copied by eight row bands at once on the task pool, so a
// multi-threaded operator reads against what memory bandwidth allows rather than against one core.
void copyBand(TaskFuncParams t)
{
    auto* s = static_cast<CopyShared*>(t.shared);
    const size_t rowLen = static_cast<size_t>(s->width) * 3;
    const size_t first = rowLen * static_cast<size_t>(t.first_row);
    const size_t rows = static_cast<size_t>(t.end_row - t.first_row);
    std::memcpy(s->dst + first, s->src + first, rowLen * rows * sizeof(uint16_t));
}

// One band-parallel pass of `band` over the full image into a second image per iteration, in `bands` row
// bands (the worker count with 0).
void bandedPass(benchmark::State& state, MP_TaskFunc band, int bands)
{
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> dst(img.pixels.size());
    CopyShared s{img.pixels.data(), dst.data(), img.width};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    for (auto _ : state) {
        MP_MT_RunBands(band, tmpl, img.height, bands);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}

void BM_ParallelCopy(benchmark::State& state) { bandedPass(state, copyBand, 8); }
BENCHMARK(BM_ParallelCopy)->UseRealTime();

void BM_BandParallelInvert(benchmark::State& state) { bandedPass(state, invertBand, 0); }
BENCHMARK(BM_BandParallelInvert)->UseRealTime();

}  // namespace

namespace {
void BM_MemcpyPreview(benchmark::State& state) { bench::memcpyOf(state, bench::previewImage()); }
BENCHMARK(BM_MemcpyPreview)->UseRealTime();
}  // namespace
