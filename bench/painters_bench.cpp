// The geometry painter's view render, run once per pointer event: a 1632 x 918 view of the 24-megapixel
// image with 32 shapes shown, read against BM_Memcpy of the 24-megapixel image and BM_MemcpyView of the
// view's bytes. The stencil painter's best-match search for one stencil (radius 0.02 among four others)
// per quality on the preview result (argument 1; 1920 x 1280), quality 0 also at 24 megapixels
// (argument 0), read against BM_MemcpyPreview and BM_Memcpy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_image.h"
#include "engine/core/services/views.h"
#include "engine/ops/merge/stencil.h"

namespace {

void BM_GeometryViewRender(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    const int vw = 1632 - 12, vh = 918 - 12;
    std::vector<uint32_t> view(size_t(vw) * size_t(vh));
    float shapes[256] = {};
    for (int n = 0; n < 32; ++n) {
        float* s = shapes + 8 * n;
        s[0] = n % 3 == 2 ? 2.0f : 1.0f;
        s[1] = 0.05f + 0.004f * float(n);
        s[2] = 0.08f;
        s[3] = 0.5f;
        s[4] = 0.5f;
        s[5] = 1.0f;
        s[6] = 0.03f * float(n) + 0.02f;
        s[7] = 0.5f;
    }
    for (auto _ : state) {
        const int ok = MP_RenderGeometryView(vw, vh, view.data(), img.width, img.height, img.pixels.data(), shapes, 256, 0.5f);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_GeometryViewRender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyView(benchmark::State& state)
{
    const size_t bytes = size_t(1620) * 906 * 4;
    std::vector<char> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyView)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StencilFindBestMatch(benchmark::State& state)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    const int quality = int(state.range(1));
    const float dx[5] = {0.5f, 0.2f, 0.8f, 0.3f, 0.7f};
    const float dy[5] = {0.5f, 0.3f, 0.7f, 0.8f, 0.2f};
    const float radius[5] = {0.02f, 0.03f, 0.02f, 0.015f, 0.025f};
    for (auto _ : state) {
        MP_SetStencilMatchType(quality);
        float x = -1.0f, y = -1.0f;
        const int result = MP_StencilFindBestMatch(1.0f, 5, 0, dx, dy, radius, img.width, img.height, img.pixels.data(), &x, &y);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_StencilFindBestMatch)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Args({1, 4})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
