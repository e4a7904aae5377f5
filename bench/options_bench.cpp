// The options window at start and on apply. BM_OptionsConstruct builds the window with an existing
// "options.ini" (as every program start does: page defaults, read, rewrite, engine pushes);
// BM_OptionsApply writes the file once and pushes the calculation settings. BM_MemcpyOptionsBytes copies
// the bytes of the written file, for reading the two against.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

#include "ui/options/optionswindow.h"

namespace {

// HOME points at a temporary folder for the benchmark's life; the window's file lives there.
class BenchHome {
public:
    BenchHome() : m_Old(qgetenv("HOME")) { qputenv("HOME", m_Dir.path().toLocal8Bit()); }
    ~BenchHome() { qputenv("HOME", m_Old); }

private:
    QTemporaryDir m_Dir;
    QByteArray m_Old;
};

void BM_OptionsConstruct(benchmark::State& state)
{
    BenchHome home;
    { HDROptionsWindow first; }  // the file exists from here on
    for (auto _ : state) {
        HDROptionsWindow window;
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_OptionsConstruct)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OptionsApply(benchmark::State& state)
{
    BenchHome home;
    HDROptionsWindow window;
    for (auto _ : state) window.applyClicked();
}
BENCHMARK(BM_OptionsApply)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyOptionsBytes(benchmark::State& state)
{
    BenchHome home;
    QByteArray bytes;
    {
        HDROptionsWindow window;
        QFile file(HDROptionsWindow::OptionsFilePath());
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    }
    std::vector<char> target(size_t(bytes.size()) + 1);
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.constData(), size_t(bytes.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_MemcpyOptionsBytes)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
