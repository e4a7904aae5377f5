// The generated system texture library.
// BM_TextureLibraryDrawSample: the generator's drawing of the fixed sample (99 files, about 300 MB) in
// memory; counters give the megabytes. BM_MemcpyTextureSampleBytes copies as many bytes. The whole
// library's time and size, files written, come from the generator itself ("TextureGenerator <folder>"
// prints them).
// BM_TextureLibraryFirstLoad: the first-load walk over the library as the build wrote it into the program
// folder (a release build writes all 771 files), every group switched on by an accepted add-on, the slots
// the built-in catalogue requires marked by building a main window once; the page cache warm. Counters
// give the texture memory in MB and the files present.
#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <vector>

#include "bench_assets.h"
#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"
#include "gui/base/program.h"
#include "model/textures/texture_files.h"
#include "tools/texture_generator/library.h"
#include "ui/addons/addon_files.h"
#include "ui/addons/texture_library.h"
#include "ui/mainwindow/mainwindow.h"

namespace {

double g_SampleBytes = 0.0;

void BM_TextureLibraryDrawSample(benchmark::State& state)
{
    for (auto _ : state) {
        double bytes = 0.0;
        for (const texgen::Row& row : texgen::Rows()) {
            if (!row.sample) continue;
            const std::vector<uint16_t> pixels = texgen::Draw(row);
            bytes += double(pixels.size()) * 2.0;
            benchmark::DoNotOptimize(pixels.data());
        }
        g_SampleBytes = bytes;
    }
    state.counters["MB"] = g_SampleBytes / 1048576.0;
}
BENCHMARK(BM_TextureLibraryDrawSample)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemcpyTextureSampleBytes(benchmark::State& state) { bench_assets::CopyBytes(state, g_SampleBytes); }
BENCHMARK(BM_MemcpyTextureSampleBytes)->Unit(benchmark::kMillisecond);

void BM_TextureLibraryFirstLoad(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    MP_UI_ClearTextures();
    {
        // Reading the catalogue marks the slots its texture sliders name.
        HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    }
    std::vector<SAddonDescription> table(kAddonSlots);
    table[0].accepted = true;
    table[0].textures2d = table[0].texturesCd0 = table[0].texturesCd2 = table[0].texturesNat = true;
    const STextureFolders folders{QStringLiteral("/nonexistent/a/"), QStringLiteral("/nonexistent/u/"),
                                  Program::ProgramFolder() + QStringLiteral("/textures/")};
    int present = 0;
    for (const STextureRow& row : TextureLibraryRows()) present += QFileInfo::exists(folders.program + row.file);
    bench_assets::TimeTextureWalk(state, table.data(), folders);
    state.counters["texture_MB"] = MP_UI_GetTextureMemory() / 1048576.0;
    state.counters["files"] = present;
    MP_UI_FreeAllTextures();
}
BENCHMARK(BM_TextureLibraryFirstLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
