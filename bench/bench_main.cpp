#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench_operator.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"

#include <string>

int main(int argc, char** argv)
{
    // The window benchmarks need the GUI application; without a display they run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The engine's lookup tables exist from the program's start, so every case runs with them, whichever runs first.
    MP_InitLookupTables();
    // The engine's worker count, which is its band count: the processors the process may run on (under
    // taskset, the mask's).
    benchmark::AddCustomContext("engine_workers", std::to_string(MP_UI_GetThreadCount()));
    bench::registerSliderEndCases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
