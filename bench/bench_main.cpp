#include <QApplication>
#include <benchmark/benchmark.h>

#include "engine/core/tables.h"
#include "platform/largepages.h"

int main(int argc, char** argv)
{
    // Measured as the program runs: with huge-page advice for large blocks.
    platform::RestartWithHugePageAllocation(argv);
    // The window benchmarks need the GUI application; without a display they run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The engine's lookup tables exist from the program's start, so every case runs with them, whichever runs first.
    MP_InitLookupTables();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
