// Weight-map operators of the merge family at 24 megapixels and at preview size, run by kernel name as
// the series runs them: the exposure-weight average (a constant plane: the floor of what writing a
// 16-bit map costs) and the focus-stacking variance (a point pass and a window mean of radius 7, the
// working radius of control 0.3 at the default unit multiplier), and three exposure weights measured over
// the window footprint (linear contrast, saturation and lightness, entropy) at preview size. Megapixels per
// second; read them against BM_Memcpy and BM_MemcpyPreview of the RGB48 image.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench_image.h"
#include "bench_weights.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/exec/dispatcher.h"

namespace {

std::unique_ptr<MP_Params> weightRecord(float radius)
{
    auto p = bench::weightMapRecord();
    p->p[0][0] = radius;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.2f;
    MP_calcKernelWidths(static_cast<int>(radius * 50.0f * p->unit_kernel_multiplier), p.get());
    return p;
}

void runKernel(benchmark::State& state, const char* kernel, const bench::Image16& img, float radius)
{
    MP_InitLookupTables();
    auto params = weightRecord(radius);
    std::vector<uint16_t> map(size_t(img.width) * img.height);
    auto* source = const_cast<uint16_t*>(img.pixels.data());
    for (auto _ : state) {
        MP_calcKernelCPU(kernel, img.width, img.height, source, map.data(), 6, 2, params.get(), -1, 0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}

void BM_HDRaverage(benchmark::State& state) { runKernel(state, "MP_calcPixelHDRaverage", bench::fullImage(), 0.3f); }
BENCHMARK(BM_HDRaverage)->UseRealTime();

void BM_HDRaveragePreview(benchmark::State& state)
{
    runKernel(state, "MP_calcPixelHDRaverage", bench::previewImage(), 0.3f);
}
BENCHMARK(BM_HDRaveragePreview)->UseRealTime();

void BM_HDRfocusstackvar(benchmark::State& state)
{
    runKernel(state, "MP_calcPixelHDRfocusstackvar", bench::fullImage(), 0.3f);
}
BENCHMARK(BM_HDRfocusstackvar)->UseRealTime();

void BM_HDRfocusstackvarPreview(benchmark::State& state)
{
    runKernel(state, "MP_calcPixelHDRfocusstackvar", bench::previewImage(), 0.3f);
}
BENCHMARK(BM_HDRfocusstackvarPreview)->UseRealTime();

// The other weight measures, focus-stacking kernels and the map smoothing at 24 megapixels, one case
// each under the kernel's name (BM_ + the part after MP_calcPixel), same record as above.
const char* const kOtherMapKernels[] = {
    "MP_calcPixelFastHDRentropy",      "MP_calcPixelFastHDRdistance",        "MP_calcPixelFastHDRrgrbgb",
    "MP_calcPixelHDRlumentropy",       "MP_calcPixelHDRlumrgb",              "MP_calcPixelHDRlinear",
    "MP_calcPixelHDRloglinear",        "MP_calcPixelHDRquadriclinear",       "MP_calcPixelHDRsatlig",
    "MP_calcPixelFastHDRabsdist",      "MP_calcPixelHDRdetail",              "MP_calcPixelHDRrgbdetail",
    "MP_calcPixelFastHDRrgbabsdist",   "MP_calcPixelFastHDRmaxentropy",      "MP_calcPixelHDRfocusstackpsflum",
    "MP_calcPixelHDRfocusstackpsfrgb", "MP_calcPixelHDRfocusstacklin",       "MP_calcPixelHDRfocusstacklum",
    "MP_calcPixelHDRfocusstackrgb",    "MP_calcPixelHDRfocusstackmse",       "MP_calcPixelHDRfocusstackmce",
    "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce",
    "MP_calcPixelHDRfocusstackpyramidrgb", "MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRlinBlurHorVer",
};

const bool kOtherMapKernelsRegistered = [] {
    for (const char* kernel : kOtherMapKernels) {
        const std::string name = std::string("BM_") + (kernel + std::strlen("MP_calcPixel"));
        benchmark::RegisterBenchmark(name.c_str(), [kernel](benchmark::State& state) {
            runKernel(state, kernel, bench::fullImage(), 0.3f);
        })->UseRealTime();
    }
    return true;
}();

void BM_HDRlinearPreview(benchmark::State& state)
{
    runKernel(state, "MP_calcPixelHDRlinear", bench::previewImage(), 0.3f);
}
BENCHMARK(BM_HDRlinearPreview)->UseRealTime();

void BM_HDRsatligPreview(benchmark::State& state)
{
    runKernel(state, "MP_calcPixelHDRsatlig", bench::previewImage(), 0.3f);
}
BENCHMARK(BM_HDRsatligPreview)->UseRealTime();

void BM_HDRlumentropyPreview(benchmark::State& state)
{
    runKernel(state, "MP_calcPixelHDRlumentropy", bench::previewImage(), 0.3f);
}
BENCHMARK(BM_HDRlumentropyPreview)->UseRealTime();

}  // namespace
