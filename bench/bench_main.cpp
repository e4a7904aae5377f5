#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench_operator.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The process's resident size now and at its peak in KiB (VmRSS and VmHWM of /proc/self/status).
void residentKiB(long& now, long& peak)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    now = peak = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) now = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) peak = std::atol(line.c_str() + 6);
    }
}

// The console's report, and after each case a line of the case's name and the process's resident size
// and peak in MiB to the file QUORREL_BENCH_RSS names: in a run of many cases it shows what each case
// leaves behind for the next.
class ResidentReporter : public benchmark::ConsoleReporter {
public:
    explicit ResidentReporter(std::FILE* log) : m_pLog(log) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        long now = 0, peak = 0;
        residentKiB(now, peak);
        for (const Run& run : runs) std::fprintf(m_pLog, "%s\t%ld\t%ld\n", run.benchmark_name().c_str(), now / 1024, peak / 1024);
        std::fflush(m_pLog);
    }

private:
    std::FILE* m_pLog;
};

}  // namespace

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
    std::FILE* residentLog = nullptr;
    if (const char* path = std::getenv("QUORREL_BENCH_RSS"); path != nullptr && *path != '\0') residentLog = std::fopen(path, "w");
    if (residentLog != nullptr) {
        ResidentReporter reporter(residentLog);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::fclose(residentLog);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
