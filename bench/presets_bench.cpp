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

#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/exec/opencl.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "ui/presets/presetsdock.h"

namespace {

FIBITMAP* GradientBitmap(int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(x * 255 / width);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(y * 255 / height);
            line[x * 3 + FI_RGBA_BLUE] = BYTE((x + y) & 255);
        }
    }
    return bitmap;
}

// The 24-megapixel series, made once: loading develops it and builds its preview picture.
CExposureSeries& Series()
{
    static CExposureSeries* series = [] {
        MP_InitLookupTables();
        auto* s = new CExposureSeries();
        SExp request{QStringLiteral("bench.tif"), GradientBitmap(6000, 4000), -1.0f};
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
