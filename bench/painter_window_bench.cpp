// The selective painter window over a 24-megapixel picture: preparing the window the first time and again
// at the same size, one mouse move in a paint mode (brush stamp, partial overlay, repaint of the brush
// region) at brush size 0.2, and the release of a single click with its brush-square recalculation and
// display rebuild; beside BM_MemcpyPainterWindowImage, a memcpy of the picture's bytes. The project
// storage with twelve painted composite masks and pictures, saved and loaded raw (0) and compressed (1),
// beside BM_PainterProjectSequentialWrite, one sequential file write of the same bytes; and one mask
// panel refresh after a mask change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "bench_painter_host.h"
#include "engine/core/settings/project.h"
#include "engine/core/tables.h"
#include "gui/base/data_buffers.h"
#include "gui/kit/buttons.h"
#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "model/painter/painter_host.h"
#include "ui/painters/selectivepainterwindow.h"
#include "model/side_files.h"
#include "ui/painters/sepa_image.h"
#include "ui/painters/sepa_maskcontrols.h"
#include "ui/painters/sepa_paintcontrols.h"

namespace {

const QSize kSize(bench::kFullWidth, bench::kFullHeight);

using CWindowBenchHost = bench::CPainterBenchHost;

double Milliseconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Send(QWidget* widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

struct SWindowSet {
    CWindowBenchHost host;
    std::unique_ptr<CSelectivePainter> window = std::make_unique<CSelectivePainter>(nullptr);
    SWindowSet()
    {
        MP_InitLookupTables();
        window->Init(-1);
        window->show();
        QApplication::processEvents();
        window->PaintControls()->EditButton(0)->click();
        // Size 0.2 of the slider's range.
        window->PaintControls()->GetPaintParam(window->Masks()->Selected())->SetBrushSizeRel(0.2f);
    }
    QPoint Point(int x, int y) const
    {
        const QRect d = window->View()->DisplayedRect();
        return QPoint(d.left() + int(double(x) * d.width() / kSize.width()), d.top() + int(double(y) * d.height() / kSize.height()));
    }
};

// The first preparation creates the containers and the view buffers; the repeated one keeps them.
void BM_PainterWindowInitFirst(benchmark::State& state)
{
    CWindowBenchHost host;
    MP_InitLookupTables();
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<CSelectivePainter>(nullptr);
        state.ResumeTiming();
        benchmark::DoNotOptimize(window->Init(-1));
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PainterWindowInitFirst)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PainterWindowInitRepeated(benchmark::State& state)
{
    CWindowBenchHost host;
    MP_InitLookupTables();
    CSelectivePainter window(nullptr);
    window.Init(-1);
    window.Release();
    for (auto _ : state) {
        benchmark::DoNotOptimize(window.Init(-1));
        state.PauseTiming();
        window.Release();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PainterWindowInitRepeated)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A stroke of moves 6 image pixels apart: the median of one move event (flags 0x24 through the window).
void BM_PainterWindowMove02(benchmark::State& state)
{
    SWindowSet set;
    CSePa_Image* view = set.window->View();
    std::vector<double> moves;
    int x = 2000;
    Send(view, QEvent::MouseMove, set.Point(x, 2000));
    Send(view, QEvent::MouseButtonPress, set.Point(x, 2000));
    for (auto _ : state) {
        x += 6;
        const auto start = std::chrono::steady_clock::now();
        Send(view, QEvent::MouseMove, set.Point(x, 2000));
        moves.push_back(Milliseconds(start));
    }
    Send(view, QEvent::MouseButtonRelease, set.Point(x, 2000));
    state.counters["median_ms"] = Median(moves);
}
BENCHMARK(BM_PainterWindowMove02)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// A single click's release: the brush square recalculated, overlay and display rebuilt, view repainted.
void BM_PainterWindowClickRelease(benchmark::State& state)
{
    SWindowSet set;
    CSePa_Image* view = set.window->View();
    std::vector<double> releases;
    int x = 1500;
    for (auto _ : state) {
        x += 40;
        Send(view, QEvent::MouseMove, set.Point(x, 1800));
        Send(view, QEvent::MouseButtonPress, set.Point(x, 1800));
        const auto start = std::chrono::steady_clock::now();
        Send(view, QEvent::MouseButtonRelease, set.Point(x, 1800));
        releases.push_back(Milliseconds(start));
    }
    state.counters["median_ms"] = Median(releases);
}
BENCHMARK(BM_PainterWindowClickRelease)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Twelve composite masks painted (a ramp from the picture's green) and twelve pictures (the benchmark
// picture), all occupied and active; the buffer files go through the project's side-file routines.
struct SProjectSet : SWindowSet {
    QTemporaryDir dir;
    SProjectSet(int compressed)
    {
        Helper::SetDataBufferFileRoutines(&WriteSideFile, &ReadSideFile);
        MP_UI_SetProjectCompression(compressed);
        const std::vector<uint16_t>& picture = bench::fullImage().pixels;
        for (int slot = 0; slot < CSelectivePainter::kSlots; ++slot) {
            uint16_t* mask = window->Mask(slot);
            for (size_t i = 0; i < size_t(kSize.width()) * size_t(kSize.height()); ++i)
                mask[i] = uint16_t(picture[i * 3 + 1] + slot * 1000);
            window->MaskParam(slot)->bOccupied = window->MaskParam(slot)->bActive = true;
            std::memcpy(window->Image(slot), picture.data(), picture.size() * 2);
            window->Images()->GetImageBuffer(slot)->GetParam()->bOccupied = true;
        }
    }
    ~SProjectSet()
    {
        Helper::SetDataBufferFileRoutines(nullptr, nullptr);
        MP_UI_SetProjectCompression(0);
    }
    // Bytes of the buffer files: twelve masks (2 bytes a pixel) and twelve pictures (6 bytes a pixel).
    static double Bytes() { return double(CSelectivePainter::kSlots) * double(kSize.width()) * double(kSize.height()) * 8.0; }
};

void BM_PainterProjectSave(benchmark::State& state)
{
    SProjectSet set(int(state.range(0)));
    for (auto _ : state) {
        QDir(set.dir.path()).removeRecursively();
        QDir().mkpath(set.dir.path());
        set.window->SaveProject(nullptr, set.dir.path());
    }
    state.counters["MB_per_s"] = benchmark::Counter(SProjectSet::Bytes() / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PainterProjectSave)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PainterProjectLoad(benchmark::State& state)
{
    SProjectSet set(int(state.range(0)));
    set.window->SaveProject(nullptr, set.dir.path());
    for (auto _ : state) set.window->LoadProject(nullptr, set.dir.path());
    state.counters["MB_per_s"] = benchmark::Counter(SProjectSet::Bytes() / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PainterProjectLoad)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// The reference of the save: the same bytes in one file, written in 64 MB pieces and flushed.
void BM_PainterProjectSequentialWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::vector<uint16_t>& picture = bench::fullImage().pixels;
    const qint64 piece = qint64(64) << 20;
    for (auto _ : state) {
        QFile file(dir.filePath("sequential.dat"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (double left = SProjectSet::Bytes(); left > 0; left -= double(piece)) {
            const qint64 n = std::min<qint64>(piece, std::min<qint64>(qint64(left), qint64(picture.size() * 2)));
            file.write(reinterpret_cast<const char*>(picture.data()), n);
        }
        file.flush();
        file.close();
    }
    state.counters["MB_per_s"] = benchmark::Counter(SProjectSet::Bytes() / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PainterProjectSequentialWrite)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// The mask panel's refresh after the selected mask changed (flags 17: records, thumbnails and controls).
void BM_PainterPanelRefresh(benchmark::State& state)
{
    SWindowSet set;
    CSePa_MaskControls* controls = set.window->MaskControls();
    set.window->MaskParam(0)->bActive = true;
    std::vector<double> refreshes;
    for (auto _ : state) {
        set.window->MaskParam(0)->fIntensityRel = refreshes.size() % 2 != 0 ? 0.5f : 1.0f;
        const auto start = std::chrono::steady_clock::now();
        controls->Update(17);
        refreshes.push_back(Milliseconds(start));
    }
    state.counters["median_ms"] = Median(refreshes);
}
BENCHMARK(BM_PainterPanelRefresh)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MemcpyPainterWindowImage(benchmark::State& state)
{
    const std::vector<uint16_t>& source = bench::fullImage().pixels;
    std::vector<uint16_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyPainterWindowImage)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
