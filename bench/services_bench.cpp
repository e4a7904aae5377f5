// Whole-image services: the 24-megapixel image reduced to a 1920-pixel preview (box path, read against
// BM_Memcpy of the full image), and the display conversion of that preview (against BM_MemcpyPreview).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_image.h"
#include "engine/core/services/display.h"
#include "engine/core/services/rescale.h"

namespace {

void BM_RescaleToPreview(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    const float w = bench::kPreviewWidth, h = bench::kPreviewHeight;
    std::vector<uint16_t> dst(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (auto _ : state) {
        MP_MT_RescaleImage(w, h, w, img.width, img.height, 0, 0, img.width, img.height, img.pixels.data(),
                           dst.data());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);  // source pixels per second
}
BENCHMARK(BM_RescaleToPreview)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ConvertRGB48ToARGB32Preview(benchmark::State& state)
{
    const bench::Image16& img = bench::previewImage();
    std::vector<uint32_t> dst(static_cast<size_t>(img.width) * img.height);
    for (auto _ : state) {
        MP_ConvertRGB48ToARGB32(img.width, img.height, img.pixels.data(), dst.data());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_ConvertRGB48ToARGB32Preview)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
