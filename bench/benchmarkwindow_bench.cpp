// One tick of the benchmark window per phase at 768 x 768, painted as the window paints it on a 1920 x 1080
// screen (the frame drawn unscaled). The counter measured_ms is the tick time the window itself measures
// (the operator runs); own_ms is the rest of the tick and the painting: the view copy, the display
// conversion, the result text and the speedometer. paint_ms is the painting alone, text_ms the result
// text alone. BM_MemcpyBenchmarkView copies the bytes of one 16-bit view, for reading the ticks against.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>

#include <cstring>
#include <vector>

#include "gui/base/clock.h"
#include "gui/kit/style.h"
#include "ui/benchmark/benchmarkwindow.h"

namespace {

void BM_BenchmarkTick(benchmark::State& state)
{
    const int phase = int(state.range(0));
    GUI::Style().SetDesktopSize(QSize(1920, 1080));
    HDRBenchmarkWindow window;
    window.m_TestImage = QImage(QStringLiteral(":/images/Benchmark1.png")).scaledToHeight(768, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    QPixmap canvas(HDRBenchmarkWindow::kViewSize, HDRBenchmarkWindow::kViewSize);
    double measured = 0.0;
    double total = 0.0;
    double paint = 0.0;
    double text = 0.0;
    for (auto _ : state) {
        // The middle of the phase; phase 6 a while into the closing animation.
        window.m_dStartTime = Helper::ClockMs() - (phase <= 5 ? 5000.0 * phase - 2500.0 : 30000.0);
        window.m_fViewX = phase <= 5 ? 768.0f * float(phase - 1) : 0.0f;
        const double start = Helper::ClockMs();
        window.calcView();
        const double painting = Helper::ClockMs();
        window.m_pSpeedometerLabel->render(&canvas);
        const double end = Helper::ClockMs();
        total += end - start;
        paint += end - painting;
        measured += window.m_pSpeedometerLabel->m_fFrameTime;
        if (phase <= 5) {
            // Once more as the tick rebuilds it, outside the timed tick.
            state.PauseTiming();
            const double before = Helper::ClockMs();
            window.updateResultText();
            text += Helper::ClockMs() - before;
            state.ResumeTiming();
        }
    }
    const double n = double(state.iterations());
    state.counters["measured_ms"] = measured / n;
    state.counters["own_ms"] = (total - measured) / n;
    state.counters["paint_ms"] = paint / n;
    state.counters["text_ms"] = text / n;
    state.SetBytesProcessed(int64_t(state.iterations()) * HDRBenchmarkWindow::kViewSize * HDRBenchmarkWindow::kViewSize * 6);
    GUI::Style().SetDesktopSize(QSize());  // the screen's again
}
BENCHMARK(BM_BenchmarkTick)->DenseRange(1, 6)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyBenchmarkView(benchmark::State& state)
{
    const size_t bytes = size_t(HDRBenchmarkWindow::kViewSize) * HDRBenchmarkWindow::kViewSize * 6;
    std::vector<char> source(bytes, 1);
    std::vector<char> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_MemcpyBenchmarkView)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
