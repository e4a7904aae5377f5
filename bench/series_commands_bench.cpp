// The main window's series commands and video frames. BM_VideoFrame1080 pushes one 1920 x 1080 frame
// through processVideoFrame (conversion into the master, merge, a one-operator stack, conversion into the
// encoder's frame), read against BM_MemcpyVideoFrame of the frame's 16-bit bytes. BM_ExposureSeries11
// makes the eleven gamma images of a bracketed series from the 24-megapixel image (without writing
// them), read against BM_MemcpyExposureSeries11 of the same eleven images' bytes. BM_SeriesAnalysis24MP
// builds the analysis planes of one 24-megapixel exposure, finds the most detailed window and measures
// its sharpness, read against BM_Memcpy.
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/video.h"
#include "engine/core/tables.h"
#include "engine/exec/opencl.h"
#include "engine/ops/masks/mask_core.h"
#include "model/model_services.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "render_stack.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/seriescommands.h"

namespace {

constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;

void BM_VideoFrame1080(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    MP_InitLookupTables();
    SetPreviewMode(false);
    auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
    auto* series = new CExposureSeries();
    // A black frame sets the series up; every run converts the same grey frame into it.
    SExp request{QStringLiteral("frame.png"), FreeImage_Allocate(kFrameWidth, kFrameHeight, 24), -1.0f};
    series->AddImage(request);
    series->CalculateHDR(true, false);
    window->setExposureSeries(series);
    CPostProcessing stack;
    stack.m_Operators.append(bench::FromCatalogue(QStringLiteral("MP_calcPixelExposureValue")));
    window->setCurrentPostProcessing(&stack);
    std::vector<unsigned char> source(size_t(kFrameWidth) * kFrameHeight * 3, 128), destination(source.size());
    MP_UI_SetVideoProcessing(1);
    for (auto _ : state) {
        window->processVideoFrame(source.data(), kFrameWidth, kFrameHeight, destination.data(), kFrameWidth,
                                  kFrameHeight);
        benchmark::DoNotOptimize(destination.data());
    }
    MP_UI_SetVideoProcessing(0);
    bench::setMegapixels(state, kFrameWidth, kFrameHeight);
    window->setCurrentPostProcessing(nullptr);
    window.reset();
    FreeWorkBuffers();
    OpenCLManager::deleteInstance();
    SetPreviewMode(true);
}
BENCHMARK(BM_VideoFrame1080)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyVideoFrame(benchmark::State& state)
{
    std::vector<uint16_t> from(size_t(kFrameWidth) * kFrameHeight * 3, 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(to.data());
    }
    bench::setMegapixels(state, kFrameWidth, kFrameHeight);
}
BENCHMARK(BM_MemcpyVideoFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ExposureSeries11(benchmark::State& state)
{
    const bench::Image16& image = bench::fullImage();
    std::vector<uint16_t> work(image.pixels.size()), table(65536);
    for (auto _ : state) {
        for (int i = 0; i < 11; ++i) {
            series_commands::BuildGammaTable(series_commands::SeriesGamma(11, 6, i), table.data());
            series_commands::ApplyChannelTable(table.data(), image.pixels.data(), work.data(), image.width,
                                               image.height);
        }
        benchmark::DoNotOptimize(work.data());
    }
    bench::setMegapixels(state, image.width, image.height * 11);
}
BENCHMARK(BM_ExposureSeries11)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyExposureSeries11(benchmark::State& state)
{
    const bench::Image16& image = bench::fullImage();
    std::vector<uint16_t> work(image.pixels.size());
    for (auto _ : state) {
        for (int i = 0; i < 11; ++i) std::memcpy(work.data(), image.pixels.data(), work.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(work.data());
    }
    bench::setMegapixels(state, image.width, image.height * 11);
}
BENCHMARK(BM_MemcpyExposureSeries11)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SeriesAnalysis24MP(benchmark::State& state)
{
    MP_InitLookupTables();
    const bench::Image16& image = bench::fullImage();
    const int w = image.width, h = image.height;
    std::vector<uint16_t> luminance(size_t(w) * h), detail(size_t(w) * h);
    MP_Params params;
    InitModelParams(params, 1.0f);
    for (auto _ : state) {
        MP_calcMaskLuminance(image.pixels.data(), nullptr, luminance.data(), w, h, &params);
        MP_calcDetailMask(0.25f, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), w, h, luminance.data(), detail.data(),
                          &params);
        int x0 = 0, x1 = w, y0 = 0, y1 = h;
        series_commands::MostDetailedWindow(detail.data(), w, h, x0, x1, y0, y1);
        benchmark::DoNotOptimize(
            series_commands::RegionSharpness(image.pixels.data(), detail.data(), w, h, x0, x1, y0, y1));
    }
    bench::setMegapixels(state, w, h);
}
BENCHMARK(BM_SeriesAnalysis24MP)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
