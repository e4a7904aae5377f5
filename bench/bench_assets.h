#pragma once
// What the asset benchmarks share: the start's standard-network import, the first-load texture walk timed
// against a fresh table, and the memcpy of as many bytes that each of them is read against.
#include <benchmark/benchmark.h>

#include <QString>

#include <cstring>
#include <vector>

#include "engine/core/texslots.h"
#include "model/textures/texture_files.h"
#include "ui/addons/addon_files.h"
#include "ui/addons/standard_networks.h"
#include "ui/addons/texture_library.h"
#include "ui/postprocessing/networkfile.h"

namespace bench_assets {

// The denoise networks and then the other standard networks of folder ai into their slots, as the start
// reads them; a file that fails is skipped.
inline void LoadStandardNetworks(const QString& ai)
{
    const auto import = [](const QString& path, int slot) {
        try {
            CNetworkFile::importSlot(path, slot);
        } catch (const CNetworkFileError& e) {
            return e.message();
        }
        return QString();
    };
    LoadNetworkRows(ai, DenoiseNetworkRows(StandardDenoiseModel()), import, [](const QString&) {});
    LoadNetworkRows(ai, StandardNetworkRows(), import, [](const QString&) {});
}

// The library walked with the add-on table, once to warm the page cache and then once per iteration, the
// texture table emptied between iterations outside the timing.
inline void TimeTextureWalk(benchmark::State& state, const SAddonDescription* table, const STextureFolders& folders)
{
    const auto walk = [&] {
        WalkTextureLibrary(table, [&](const STextureRow& row) {
            LoadTextureFile(folders, row.file, row.slot, row.width, row.height, 6, row.thumbnailMode, row.eightBit);
        });
    };
    walk();
    for (auto _ : state) {
        state.PauseTiming();
        MP_UI_FreeAllTextures();
        state.ResumeTiming();
        walk();
    }
}

// Copies bytes (at least one) once per iteration: the reading for the benchmark beside it.
inline void CopyBytes(benchmark::State& state, double bytes)
{
    const size_t n = bytes >= 1.0 ? size_t(bytes) : 1;
    std::vector<char> a(n, 1), b(n);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), n);
        benchmark::DoNotOptimize(b.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n));
}

}  // namespace bench_assets
