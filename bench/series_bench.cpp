// The series at 24 megapixels: the project save and load of a one-exposure series (the image coded and
// compressed into side files, the de-ghost map beside it), with the pieces written by eight workers and by
// one; and the RAW adjustment of a buffer with a typical record (eight landed operators) at full and at
// preview size. Read against BM_Memcpy and BM_MemcpyPreview of the same RGB48 bytes.
#include <benchmark/benchmark.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cstring>

#include "bench_image.h"
#include "bench_raw_record.h"
#include "engine/core/settings.h"
#include "model/model_services.h"
#include "model/raw_adjust.h"
#include "model/raw_module_data.h"
#include "model/series.h"
#include "model/side_files.h"

namespace {

bool g_Multithreaded = true;

// A series holding the generated image as its one exposure.
void fillSeries(CExposureSeries& series)
{
    const bench::Image16& img = bench::fullImage();
    auto* e = new CExposure();
    e->m_iWidth = series.m_iWidth = img.width;
    e->m_iHeight = series.m_iHeight = img.height;
    e->m_iPreviewWidth = series.m_iPreviewWidth = bench::kPreviewWidth;
    e->m_iPreviewHeight = series.m_iPreviewHeight = bench::kPreviewHeight;
    e->Allocate();
    std::memcpy(e->m_pImage, img.pixels.data(), img.pixels.size() * 2);
    e->m_bMaster = true;
    series.m_Exposures.push_back(e);
    series.m_pMaster = e;
}

// Verbose lines off; the side-file writer's workers as the benchmark's argument says (1 eight, 0 one).
struct SQuiet {
    int verbose = MP_UI_GetVerbose();
    explicit SQuiet(const benchmark::State* state = nullptr)
    {
        MP_UI_SetVerbose(0);
        g_Multithreaded = state == nullptr || state->range(0) != 0;
        SetMultithreadCompressionQuery([] { return g_Multithreaded; });
    }
    ~SQuiet()
    {
        MP_UI_SetVerbose(verbose);
        SetMultithreadCompressionQuery(nullptr);
    }
};

void BM_SeriesProjectSave(benchmark::State& state)
{
    SQuiet quiet(&state);
    QTemporaryDir dir;
    CExposureSeries series;
    fillSeries(series);
    QSettings settings(dir.filePath("bench.ini"), QSettings::IniFormat);
    for (auto _ : state) series.SaveProject(&settings, dir.path());
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
}

void BM_SeriesProjectLoad(benchmark::State& state)
{
    SQuiet quiet(&state);
    QTemporaryDir dir;
    {
        CExposureSeries series;
        fillSeries(series);
        QSettings settings(dir.filePath("bench.ini"), QSettings::IniFormat);
        series.SaveProject(&settings, dir.path());
    }
    QSettings settings(dir.filePath("bench.ini"), QSettings::IniFormat);
    for (auto _ : state) {
        CExposureSeries series;
        series.LoadProject(&settings, dir.path());
        benchmark::DoNotOptimize(series.Count());
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
}

void rawAdjust(benchmark::State& state, const bench::Image16& img)
{
    SQuiet quiet;
    std::vector<uint16_t> destination(img.pixels.size());
    const SRawModuleData record = bench::typicalRawRecord();
    for (auto _ : state) {
        CExposureSeries::CalcRAWAdjustOnBuffer(record, const_cast<uint16_t*>(img.pixels.data()), destination.data(),
                                               img.width, img.height, -1, 0.0f, 1.0f, 1.0f);
        benchmark::DoNotOptimize(destination.data());
    }
    bench::setMegapixels(state, img.width, img.height);
}

void BM_CalcRAWAdjustOnBuffer(benchmark::State& state) { rawAdjust(state, bench::fullImage()); }
void BM_CalcRAWAdjustOnBufferPreview(benchmark::State& state) { rawAdjust(state, bench::previewImage()); }

}  // namespace

BENCHMARK(BM_SeriesProjectSave)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesProjectLoad)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcRAWAdjustOnBuffer)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcRAWAdjustOnBufferPreview)->UseRealTime()->Unit(benchmark::kMillisecond);
