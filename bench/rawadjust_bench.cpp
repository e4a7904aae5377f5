// The RAW adjust window's data as its construction and its updates pay for it. BM_RawAdjustTables builds
// the three descriptor tables, the default set, the group data and the preset lists, as the window does
// once; BM_RawAdjustIsEqual compares two parameter sets that agree everywhere (the worst case: all 123
// values and both switches are read), which every window update runs once per preset of eleven boxes.
// Read both against BM_MemcpyRawAdjustRecord, one copy of the record's 512-byte numeric block.
// BM_RawAdjustValueChange runs one value change as the window's update does: the slider's report, the
// store into the current set, the panel's refresh with the eleven preset boxes synchronising and the group
// marks (standard output, where the panel logs, goes to /dev/null meanwhile).
//
// The window's own figures: BM_RawAdjustPreviewRecalc is one preview recalculation through the label and
// its thread at 24 megapixels with the typical record, read against BM_CalcRAWAdjustOnBuffer
// (series_bench.cpp), the same record on the same picture without thread, pixmap and histogram.
// BM_RawAdjustFirstRecalc is the same recalculation as the first one after a picture is loaded: a fresh
// series whose picture the render has prepared its working buffer for, a new window, then eight
// recalculations; first_ms is the first (the window's first preview), second_ms the next (the first
// slider move), warm_ms the median of the other six. A first run only in a process that has run no RAW
// adjustment before: --benchmark_filter=BM_RawAdjustFirstRecalc alone.
// BM_RawAdjustWindowUpdate is the whole window's update after a value change, the adjustment replaced by
// one that does nothing (the thread still starts). BM_RawAdjustPreviewPaint composes one preview frame of
// 3840 x 2160 with the grid and a rotation line over a 24-megapixel picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "bench_image.h"
#include "bench_raw_record.h"
#include "engine/core/buffers.h"
#include "engine/core/settings/calc.h"
#include "model/postprocessing/render.h"
#include "model/raw_module_content.h"
#include "model/series.h"
#include "model/raw_module_data.h"
#include "ui/tools/rawadjust/rawcontrols.h"
#include "ui/tools/rawadjust/rawdescriptors.h"
#include "ui/tools/rawadjust/rawexposures.h"
#include "ui/tools/rawadjust/rawgroups.h"
#include "ui/tools/rawadjust/rawimage.h"
#include "ui/tools/rawadjust/rawmodule.h"

namespace {

// Standard output to /dev/null for the life of the scope: the window and its parts log freely.
class QuietStdout {
public:
    QuietStdout()
    {
        std::fflush(stdout);
        m_iSaved = dup(1);
        m_iQuiet = open("/dev/null", O_WRONLY);
        dup2(m_iQuiet, 1);
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        dup2(m_iSaved, 1);
        close(m_iQuiet);
        close(m_iSaved);
    }

private:
    int m_iSaved, m_iQuiet;
};

// A series of one 24-megapixel exposure (the benchmark picture), the process's current series.
CExposureSeries* FullSeries()
{
    const bench::Image16& img = bench::fullImage();
    auto* series = new CExposureSeries;
    auto* e = new CExposure;
    e->m_iWidth = series->m_iWidth = img.width;
    e->m_iHeight = series->m_iHeight = img.height;
    e->m_iPreviewWidth = series->m_iPreviewWidth = 1200;
    e->m_iPreviewHeight = series->m_iPreviewHeight = 800;
    if (!e->Allocate()) std::abort();
    std::copy(img.pixels.begin(), img.pixels.end(), e->m_pImage);
    e->m_bMaster = true;
    series->m_Exposures.push_back(e);
    series->m_pMaster = e;
    return series;
}

// Runs the event loop until no calculation thread is left. The loop sleeps between events as the
// program's own does: the thread's end arrives as a queued call and wakes it. (The overload with a time
// limit never sleeps; it would poll on a core the calculation's bands need.)
void WaitForCalculations()
{
    while (CRawModuleCalcThread::Running() != nullptr) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

void BM_RawAdjustPreviewRecalc(benchmark::State& state)
{
    QuietStdout quiet;
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    {
        std::unique_ptr<CExposureSeries> series(FullSeries());
        CRawModule window(nullptr);
        CRawModuleImage* preview = window.Image();
        const SRawModuleData record = bench::typicalRawRecord();
        for (auto _ : state) {
            preview->Update(true, 0, record);
            WaitForCalculations();
        }
        benchmark::DoNotOptimize(preview->pixmap().width());
    }
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
    CRawModuleContentManagement::Instance().ClearAll();
}
BENCHMARK(BM_RawAdjustPreviewRecalc)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RawAdjustFirstRecalc(benchmark::State& state)
{
    QuietStdout quiet;
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    std::vector<double> times;
    {
        std::unique_ptr<CExposureSeries> series(FullSeries());
        const CExposure* picture = series->Exposure(0);
        PrepareWorkBuffer(picture->m_pImage, picture->m_iWidth, picture->m_iHeight, picture->m_iWidth,
                          picture->m_iHeight, false);
        CRawModule window(nullptr);
        CRawModuleImage* preview = window.Image();
        const SRawModuleData record = bench::typicalRawRecord();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            preview->Update(true, 0, record);
            WaitForCalculations();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        benchmark::DoNotOptimize(preview->pixmap().width());
    }
    MP_UI_SetVerbose(verbose);
    // Runs 3 to 8 are the warm ones.
    std::vector<double> warm(times.begin() + std::min<size_t>(2, times.size()), times.end());
    std::sort(warm.begin(), warm.end());
    state.counters["first_ms"] = times.front();
    state.counters["second_ms"] = times.size() > 1 ? times[1] : 0.0;
    state.counters["warm_ms"] = warm.empty() ? 0.0 : warm[warm.size() / 2];
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
    CRawModuleContentManagement::Instance().ClearAll();
    FreeWorkBuffers();
}
BENCHMARK(BM_RawAdjustFirstRecalc)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RawAdjustWindowUpdate(benchmark::State& state)
{
    QuietStdout quiet;
    const RawAdjustFunction previous =
        CRawModuleCalcThread::SetCalcFunction([](SRawModuleData, uint16_t*, uint16_t*, int, int, int, float, float, float) {});
    {
        std::unique_ptr<CExposureSeries> series(FullSeries());
        CRawModule window(nullptr);
        window.setFixedSize(1700, 1000);
        window.Controls()->ResetControls();
        window.ExposureArea()->Rebuild();
        window.show();
        WaitForCalculations();
        auto* contrast = dynamic_cast<CRawModuleSlider*>(window.Controls()->FindControlById(28));
        int value = 10;
        for (auto _ : state) {
            value = value == 10 ? 20 : 10;
            contrast->SetValue(value, false);  // the window's update runs from the panel's report
            state.PauseTiming();
            WaitForCalculations();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(window.CurrentData().GetValue(SRawModuleData::eEXPOSE_CONTRAST));
    }
    CRawModuleCalcThread::SetCalcFunction(previous);
    CRawModuleContentManagement::Instance().ClearAll();
}
BENCHMARK(BM_RawAdjustWindowUpdate)->UseRealTime()->Unit(benchmark::kMillisecond);

void SendMouse(QWidget* widget, QEvent::Type type, QPointF at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void BM_RawAdjustPreviewPaint(benchmark::State& state)
{
    QuietStdout quiet;
    {
        CRawModule window(nullptr);
        window.Controls()->ResetControls();
        auto* grid = dynamic_cast<CRawModuleGridControl*>(window.Controls()->FindControlById(eITEM_GRID));
        window.Controls()->Section(grid->Group())->setExpanded(true);
        grid->GridButton()->click();
        CRawModuleImage preview(nullptr, &window);
        preview.SetPanel(window.Controls());
        preview.resize(3840, 2160);
        const bench::Image16& img = bench::fullImage();
        preview.ShowBuffer({const_cast<uint16_t*>(img.pixels.data()), img.width, img.height});
        preview.OnPickRotate(true);
        preview.UpdateImageRect();
        const QRectF r = preview.ImageRect();
        SendMouse(&preview, QEvent::MouseButtonPress, r.center());
        SendMouse(&preview, QEvent::MouseMove, r.center() + QPointF(700.0, -90.0));
        QImage target(preview.size(), QImage::Format_ARGB32_Premultiplied);
        for (auto _ : state) {
            preview.render(&target);
            benchmark::DoNotOptimize(target.constBits());
        }
        preview.OnPickRotate(false);
        state.counters["contents_w"] = preview.contentsRect().width();
        state.counters["contents_h"] = preview.contentsRect().height();
    }
    CRawModuleContentManagement::Instance().ClearAll();
}
BENCHMARK(BM_RawAdjustPreviewPaint)->UseRealTime()->Unit(benchmark::kMillisecond);

// The window's part in an update: sets and group data, and a refresh on bit 2.
class PanelHost : public QWidget, public IRawModuleControlsOwner {
public:
    PanelHost() : values(this), defaults(values.DefaultData()), current(defaults), groups(this, &values, &defaults)
    {
        panel = new CRawModuleControls(this, this);
        (new QVBoxLayout(this))->addWidget(panel);
        QObject::connect(panel, &CRawModuleControls::SigUpdate, this, [this](quint32 flags) {
            if ((flags & 4) != 0) panel->RefreshFromData(true);
        });
    }
    const SRawModuleData& CurrentData() const override { return current; }
    const SRawModuleData& DefaultData() const override { return defaults; }
    QString CameraText() const override { return QStringLiteral("Bench"); }
    bool IsVideoLoaded() const override { return false; }
    QSize SeriesSize() const override { return {6000, 4000}; }
    SRawModuleData& CurrentDataRef() override { return current; }
    CRawModuleGroupData& GroupData() override { return groups; }

    CRawModuleValueContainer values;
    SRawModuleData defaults, current;
    CRawModuleGroupData groups;
    CRawModuleControls* panel;
};

void BM_RawAdjustValueChange(benchmark::State& state)
{
    QuietStdout quiet;
    {
        PanelHost host;
        host.panel->ResetControls();
        host.show();
        host.panel->OnGroupSelected(-1);
        auto* contrast = dynamic_cast<CRawModuleSlider*>(host.panel->FindControlById(28));
        int value = 10;
        for (auto _ : state) {
            value = value == 10 ? 20 : 10;
            contrast->SetValue(value, false);
        }
        benchmark::DoNotOptimize(host.current.GetValue(SRawModuleData::eEXPOSE_CONTRAST));
    }
    CRawModuleContentManagement::Instance().ClearAll();
}
BENCHMARK(BM_RawAdjustValueChange)->Unit(benchmark::kMillisecond);

void BM_RawAdjustTables(benchmark::State& state)
{
    for (auto _ : state) {
        CRawModuleValueContainer values;
        const SRawModuleData defaults = values.DefaultData();
        CRawModuleGroupData groups(nullptr, &values, &defaults);
        CRawModuleGroupData::BuildGroupPresets(groups);
        benchmark::DoNotOptimize(groups.GetPresets(CRawModuleGroupData::eGRP_AI).size());
        state.PauseTiming();  // the destructor's log line is not construction
        std::fflush(stdout);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RawAdjustTables)->Unit(benchmark::kMillisecond);

void BM_RawAdjustIsEqual(benchmark::State& state)
{
    const CRawModuleValueContainer values;
    const SRawModuleData a = values.DefaultData();
    SRawModuleData b = a;
    b.strName = QStringLiteral("other");
    for (auto _ : state) {
        benchmark::DoNotOptimize(&b);
        benchmark::DoNotOptimize(a.IsEqual(b));
    }
}
BENCHMARK(BM_RawAdjustIsEqual)->Unit(benchmark::kNanosecond);

void BM_MemcpyRawAdjustRecord(benchmark::State& state)
{
    const SRawModuleData a;
    SRawModuleData b;
    for (auto _ : state) {
        std::memcpy(static_cast<void*>(&b), static_cast<const void*>(&a), 512);
        benchmark::DoNotOptimize(&b);
    }
}
BENCHMARK(BM_MemcpyRawAdjustRecord)->Unit(benchmark::kNanosecond);

}  // namespace
