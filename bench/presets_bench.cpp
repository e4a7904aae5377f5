// The presets dock's previews. BM_PresetPreviewsAll starts a cycle of previews and runs the dock's timer
// steps until every shipped preset shows its preview of a 24-megapixel image: each preview is rendered
// from the series' preview picture fitted into the entry's label, never from the full image. It reports
// the time of the whole cycle and the previews per second; read it against BM_MemcpyPreviewPicture, one
// copy of the preview picture's bytes.
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QApplication>

#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/exec/opencl.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "ui/presets/presetsdock.h"

namespace {

// The benchmarks' 24-megapixel picture as a 16-bit bitmap (rows stored bottom-up).
FIBITMAP* FullBitmap()
{
    const bench::Image16& img = bench::fullImage();
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, img.width, img.height);
    const size_t row = size_t(img.width) * 3;
    for (int y = 0; y < img.height; ++y)
        std::memcpy(FreeImage_GetScanLine(bitmap, img.height - 1 - y), img.pixels.data() + row * size_t(y), row * 2);
    return bitmap;
}

// The 24-megapixel series, made once: loading develops it and builds its preview picture.
CExposureSeries& Series()
{
    static CExposureSeries* series = [] {
        MP_InitLookupTables();
        auto* s = new CExposureSeries();
        SExp request{QStringLiteral("bench.tif"), FullBitmap(), -1.0f};
        s->AddImage(request);
        s->CalculateHDR(true, false);
        return s;
    }();
    g_pCurrentExposureSeries = series;
    return *series;
}

void BM_PresetPreviewsAll(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    CExposureSeries& series = Series();
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
    dock.show();
    const QList<HDRPresetGroupBox*>& entries = dock.presetGroupBoxes();
    int steps = 0;
    for (auto _ : state) {
        for (HDRPresetGroupBox* box : entries) box->setPreviewDone(false);
        bool missing = true;
        while (missing) {
            dock.createOnePreview();
            ++steps;
            missing = false;
            for (const HDRPresetGroupBox* box : entries) missing = missing || !box->isPreviewDone();
        }
    }
    dock.stopPreviewTimer();
    state.counters["presets"] = double(entries.size());
    state.counters["previews/s"] = benchmark::Counter(double(entries.size()) * double(state.iterations()),
                                                      benchmark::Counter::kIsRate);
    state.counters["steps"] = double(steps) / double(state.iterations());
    state.counters["preview_px"] = double(series.m_iPreviewWidth) * double(series.m_iPreviewHeight);
    FreeWorkBuffers();
    OpenCLManager::deleteInstance();
}
BENCHMARK(BM_PresetPreviewsAll)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyPreviewPicture(benchmark::State& state)
{
    CExposureSeries& series = Series();
    const size_t bytes = size_t(series.m_iPreviewWidth) * size_t(series.m_iPreviewHeight) * 6;
    std::vector<uint8_t> copy(bytes);
    for (auto _ : state) {
        std::memcpy(copy.data(), series.m_pPreview, bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
}
BENCHMARK(BM_MemcpyPreviewPicture)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
