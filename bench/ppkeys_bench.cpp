// The panel's project keys as every project save and undo point pays them: SaveProject writes all keys,
// "lut.cube" (a 64-point LUT: 262,144 data lines) and the network files; LoadProject reads them back into
// the panel. BM_PPKeysLatticeCopy copies the LUT's floats, the floor under the side file.
#include <benchmark/benchmark.h>

#include <QSettings>
#include <QTemporaryDir>

#include <cstring>
#include <iostream>
#include <sstream>
#include <vector>

#include "gui/kit/icons.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

constexpr int kLUTPoints = 64;

std::vector<float> Lattice()
{
    std::vector<float> lattice(size_t(3) * kLUTPoints * kLUTPoints * kLUTPoints);
    for (size_t i = 0; i < lattice.size(); ++i) lattice[i] = float(i % 997) / 996.0f;
    return lattice;
}

// A panel with a 64-point LUT, its timing lines printed into nothing.
struct SPanel {
    SPanel()
    {
        GUI::InstallIconTheme();
        std::streambuf* saved = std::cout.rdbuf(sink.rdbuf());
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        std::cout.rdbuf(saved);
        const std::vector<float> lattice = Lattice();
        dock->lutModel().setLUT(kLUTPoints, lattice.data(), QStringLiteral("Bench"));
        dock->updateLUTArea();
    }
    std::ostringstream sink;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    QTemporaryDir dir;
};

void BM_PPKeysSave(benchmark::State& state)
{
    SPanel panel;
    QSettings settings(panel.dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    std::streambuf* saved = std::cout.rdbuf(panel.sink.rdbuf());
    for (auto _ : state) {
        panel.dock->SaveProject(&settings, panel.dir.path());
        settings.sync();
        panel.sink.str(std::string());
    }
    std::cout.rdbuf(saved);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Lattice().size() * sizeof(float)));
}
BENCHMARK(BM_PPKeysSave)->Unit(benchmark::kMillisecond);

void BM_PPKeysLoad(benchmark::State& state)
{
    SPanel panel;
    QSettings settings(panel.dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    panel.dock->SaveProject(&settings, panel.dir.path());
    settings.sync();
    std::streambuf* saved = std::cout.rdbuf(panel.sink.rdbuf());
    int size = 0;
    for (auto _ : state) {
        panel.dock->LoadProject(&settings, panel.dir.path());
        size = panel.dock->lutModel().size();
        panel.sink.str(std::string());
    }
    std::cout.rdbuf(saved);
    state.counters["lut"] = size;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Lattice().size() * sizeof(float)));
}
BENCHMARK(BM_PPKeysLoad)->Unit(benchmark::kMillisecond);

void BM_PPKeysLatticeCopy(benchmark::State& state)
{
    const std::vector<float> from = Lattice();
    std::vector<float> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(float));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(from.size() * sizeof(float)));
}
BENCHMARK(BM_PPKeysLatticeCopy)->Unit(benchmark::kMillisecond);

}  // namespace
