// The selective painter window over a 24-megapixel picture: preparing the window the first time and again
// at the same size, one mouse move in a paint mode (brush stamp, partial overlay, repaint of the brush
// region) at brush size 0.2, and the release of a single click with its brush-square recalculation and
// display rebuild; beside BM_MemcpyPainterWindowImage, a memcpy of the picture's bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "bench_painter_host.h"
#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "model/painter/painter_host.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_image.h"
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
