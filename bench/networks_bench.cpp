// BM_LoadAllAIFilterShipped: the 85 shipped standard networks of the program folder's "ai" (the trained
// files, a few KB each) read into their slots, as the start does; counters give the files found and their
// bytes. BM_MemcpyNetworkBytes copies as many bytes.
#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <vector>

#include "bench_assets.h"
#include "engine/core/netslots.h"
#include "gui/base/program.h"
#include "ui/addons/standard_networks.h"
#include "ui/postprocessing/networkfile.h"

namespace {

double g_NetworkBytes = 0.0;

void BM_LoadAllAIFilterShipped(benchmark::State& state)
{
    const QString ai = Program::ProgramFolder() + QStringLiteral("/ai/");
    std::vector<SNetworkRow> rows = DenoiseNetworkRows(StandardDenoiseModel());
    for (const SNetworkRow& row : StandardNetworkRows()) rows.push_back(row);
    double files = 0.0, bytes = 0.0;
    for (const SNetworkRow& row : rows) {
        const QFileInfo description(ai + row.name), side(CNetworkFile::sideFilePath(ai + row.name));
        if (!description.exists()) continue;
        files += 1.0;
        bytes += double(description.size() + side.size());
    }
    g_NetworkBytes = bytes;
    for (auto _ : state) bench_assets::LoadStandardNetworks(ai);
    state.counters["files"] = files;
    state.counters["KB"] = bytes / 1024.0;
    MP_UI_ClearAINets();
}
BENCHMARK(BM_LoadAllAIFilterShipped)->Unit(benchmark::kMillisecond);

void BM_MemcpyNetworkBytes(benchmark::State& state) { bench_assets::CopyBytes(state, g_NetworkBytes); }
BENCHMARK(BM_MemcpyNetworkBytes)->Unit(benchmark::kMillisecond);

}  // namespace
