// The post-processing dock's construction with the embedded operator catalogue: every step, the
// catalogue reader and one page per offered operator. The first construction prints the dock's timing
// lines; the timed ones print into nothing. BM_PPCatalogueParse parses the same catalogue into a DOM
// document alone, the floor under the reader.
#include <benchmark/benchmark.h>

#include <QDomDocument>
#include <QFile>

#include <iostream>
#include <sstream>

#include "gui/kit/icons.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

void BM_PPDockConstruction(benchmark::State& state)
{
    GUI::InstallIconTheme();
    { HDRPostProcessingDockWidget first(QStringLiteral("Expertenmodus")); }
    std::ostringstream sink;
    std::streambuf* saved = std::cout.rdbuf(sink.rdbuf());
    int operators = 0;
    for (auto _ : state) {
        HDRPostProcessingDockWidget dock(QStringLiteral("Expertenmodus"));
        operators = int(dock.m_OperatorItems.size());
        benchmark::DoNotOptimize(operators);
        sink.str(std::string());
    }
    std::cout.rdbuf(saved);
    state.counters["operators"] = operators;
}
BENCHMARK(BM_PPDockConstruction)->Unit(benchmark::kMillisecond);

void BM_PPCatalogueParse(benchmark::State& state)
{
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        QDomDocument document;
        benchmark::DoNotOptimize(document.setContent(bytes));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_PPCatalogueParse)->Unit(benchmark::kMillisecond);

}  // namespace
