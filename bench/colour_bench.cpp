// Colour operators by kernel name on the 24-megapixel image (argument 0) and the preview (argument 1), out
// of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/params.h"

namespace {

void setKnots(MP_Params& p, int block, std::initializer_list<float> knots)
{
    int i = 0;
    for (float k : knots)
        p.p[block][i++] = k;
}

void runOperator(benchmark::State& state, const char* kernel, const std::function<void(MP_Params&)>& set)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    std::vector<uint16_t> src = img.pixels;
    std::vector<uint16_t> dst(img.pixels.size());
    auto params = std::make_unique<MP_Params>();
    for (auto _ : state) {
        state.PauseTiming();
        *params = MP_Params{};
        params->lumr = 0.3333f;
        params->lumg = 0.3334f;
        params->lumb = 0.3333f;
        set(*params);
        state.ResumeTiming();
        MP_calcKernelCPU(kernel, img.width, img.height, src.data(), dst.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}

#define COLOUR_BENCH(name, kernel, ...)                                                                 \
    void BM_##name(benchmark::State& state) { runOperator(state, kernel, [](MP_Params& p) { __VA_ARGS__; }); } \
    BENCHMARK(BM_##name)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)

// RGB transform and weighted RGB
COLOUR_BENCH(RGBTransform, "MP_calcPixelRGBTransform", for (int c = 0; c < 3; ++c) {
    p.p[3 * c][0] = 0.05f;
    p.p[3 * c + 1][0] = 0.4f;
    p.p[3 * c + 2][0] = 0.95f;
} p.p[9][1] = 100.0f);
COLOUR_BENCH(WeighedRGB, "MP_calcPixelWeighedRGB", p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.3f; p.p[3][1] = 100.0f);
// Colour intensity and vibrance
COLOUR_BENCH(ColorIntensity, "MP_calcPixelColorIntensity", p.p[0][0] = 0.7f;
             setKnots(p, 1, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}); p.p[2][1] = 100.0f);
COLOUR_BENCH(ColorVibrance, "MP_calcPixelColorVibrance", p.p[0][0] = 0.7f;
             setKnots(p, 1, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}); p.p[2][1] = 100.0f);
COLOUR_BENCH(SmartColorVibrance, "MP_calcPixelSmartColorVibrance", p.p[0][0] = 0.7f;
             setKnots(p, 1, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}); p.p[2][1] = 100.0f);

}  // namespace
