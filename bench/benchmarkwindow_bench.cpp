// One tick of the benchmark window per phase at 768 x 768, painted as the window paints it. The counter
// measured_ms is the tick time the window itself measures (the operator runs); own_ms is the rest of the
// tick and the painting: the view copy, the display conversion, the result text and the speedometer.
// BM_MemcpyBenchmarkView copies the bytes of one 16-bit view, for reading the ticks against.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>

#include <cstring>
#include <vector>

#include "gui/base/clock.h"
#include "ui/benchmark/benchmarkwindow.h"

namespace {

void BM_BenchmarkTick(benchmark::State& state)
{
    const int phase = int(state.range(0));
    HDRBenchmarkWindow window;
    window.m_TestImage = QImage(QStringLiteral(":/images/Benchmark1.png")).scaledToHeight(768, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    QPixmap canvas(HDRBenchmarkWindow::kViewSize, HDRBenchmarkWindow::kViewSize);
    double measured = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        // The middle of the phase; phase 6 a while into the closing animation.
        window.m_dStartTime = Helper::ClockMs() - (phase <= 5 ? 5000.0 * phase - 2500.0 : 30000.0);
        window.m_fViewX = phase <= 5 ? 768.0f * float(phase - 1) : 0.0f;
        const double start = Helper::ClockMs();
        window.calcView();
        window.m_pSpeedometerLabel->render(&canvas);
        total += Helper::ClockMs() - start;
        measured += window.m_pSpeedometerLabel->m_fFrameTime;
    }
    const double n = double(state.iterations());
    state.counters["measured_ms"] = measured / n;
    state.counters["own_ms"] = (total - measured) / n;
    state.SetBytesProcessed(int64_t(state.iterations()) * HDRBenchmarkWindow::kViewSize * HDRBenchmarkWindow::kViewSize * 6);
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
