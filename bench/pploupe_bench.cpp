// The panel's loupe and focus peaking. BM_LoupeRedraw: what one mouse move over the image costs, the
// split picture at the largest loupe size (480 x 360) cut from a 24-megapixel pair and turned into the
// label's pixmap; it must not grow with the image. BM_FocusPeakingOverlay and BM_FocusPeakingHistogram:
// the overlay every render applies and the histogram picture it draws, on the 24-megapixel result; read
// them against BM_Memcpy of the same bytes (core_bench.cpp).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>
#include <cstring>
#include <vector>

#include "bench_image.h"
#include "engine/core/buffers.h"
#include "engine/core/services/compare.h"
#include "engine/core/services/focus.h"
#include "engine/core/tables.h"

namespace {

void BM_LoupeRedraw(benchmark::State& state)
{
    const bench::Image16& before = bench::fullImage();
    std::vector<uint16_t> after(before.pixels.rbegin(), before.pixels.rend());
    constexpr int kWidth = 480, kHeight = 360;
    float x = 0.1f;
    for (auto _ : state) {
        std::vector<uint32_t> picture(size_t(kWidth) * kHeight);
        MP_RenderSplitPreview(picture.data(), kWidth, kHeight, kWidth, x, 0.5f, before.width, before.height,
                              before.pixels.data(), after.data(), 0, 0);
        const QImage image(reinterpret_cast<const uchar*>(picture.data()), kWidth, kHeight, kWidth * 4,
                           QImage::Format_ARGB32);
        QPixmap pixmap = QPixmap::fromImage(image);
        benchmark::DoNotOptimize(pixmap);
        x = x > 0.9f ? 0.1f : x + 0.01f;  // the mouse moves
    }
    state.counters["moves/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoupeRedraw)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FocusPeakingOverlay(benchmark::State& state)
{
    MP_InitLookupTables();
    const bench::Image16& source = bench::fullImage();
    std::vector<uint16_t> image(source.pixels.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), source.pixels.data(), source.bytes());  // the overlay works in place
        state.ResumeTiming();
        MP_ApplyFocusPeaking(source.width, source.height, image.data(), 0, 0, 255, 6553);
        benchmark::DoNotOptimize(image.data());
    }
    bench::setMegapixels(state, source.width, source.height);
}
BENCHMARK(BM_FocusPeakingOverlay)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FocusPeakingHistogram(benchmark::State& state)
{
    MP_InitLookupTables();
    const bench::Image16& source = bench::fullImage();
    constexpr int kWidth = 480, kHeight = 240;
    std::vector<uint32_t> picture(size_t(kWidth) * kHeight);
    for (auto _ : state) {
        MP_DrawSharpnessHistogram(picture.data(), kWidth, kHeight, kWidth, source.pixels.data(), source.width,
                                  source.height, 0, 0, 255, 6553);
        benchmark::DoNotOptimize(picture.data());
    }
    bench::setMegapixels(state, source.width, source.height);
}
BENCHMARK(BM_FocusPeakingHistogram)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
