// The start-up and first-load costs of add-ons, textures and standard networks.
// BM_TextureWalk: the system texture library walked with the slots the built-in catalogue requires (a main
// window is built once to mark them), every required row backed by a generated ".dat" of its size in a
// temporary program folder, the page cache warm, the files read ahead on the thread pool as the main
// window's walk reads them; counters give the texture memory in MB.
// BM_MemcpyTextureBytes copies as many bytes as the walk leaves in the table.
// BM_TextureTif: one 1024 x 1024 16-bit ".tif" into a slot (one decoder-process start).
// BM_MemcpyTifBytes copies the slot's 6 MiB.
// BM_LoadAllAIFilter: the 85 standard networks (3 x 3 -> 1 x 1, about 1 KB each) into their table.
// BM_LoadAddons: 128 add-ons, each with a bookkeeping file of four checked files, into the table.
// BM_StatisticAddValue: one counted action, the whole "statistic.ini" rewritten; BM_MemcpyStatisticBytes
// copies as many bytes as the file holds.
// BM_TextureDatabaseSave / BM_TextureDatabaseLoad: a full database of 64 places written and read back
// (192 MB, the 64 texture files of 6 MiB written by the load); BM_MemcpyDatabaseBytes copies the 192 MB.
// BM_TileableStencilCopy / BM_TileableBrightness: the maker's edge matching with "grobe Strukturen" and its
// five soft contrast passes on the 1024 x 1024 texture (the photo's size only matters to the rescale,
// BM_TileableRescale: a 24-megapixel photo stretched to 1024 x 1024 by FreeImage's Catmull-Rom filter).
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench_assets.h"
#include "engine/core/netslots.h"
#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"
#include "engine/ops/ai/network.h"
#include "gui/base/program.h"
#include "model/textures/texture_files.h"
#include "model/textures/tileable.h"
#include "model/textures/user_textures.h"
#include "ui/statistics/statistic.h"
#include "ui/addons/addon_files.h"
#include "ui/addons/standard_networks.h"
#include "ui/addons/texture_library.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/networkfile.h"

namespace {

// The rows the walk would read with the built-in catalogue's requirements, their files written once.
struct STextureSet {
    QTemporaryDir dir;
    STextureFolders folders;
    std::vector<char> requiredFlags;
    double bytes = 0.0;

    STextureSet()
    {
        MP_UI_SetVerbose(0);
        MP_UI_ClearTextures();
        {
            // The window's construction reads the catalogue, which marks the slots its texture sliders name.
            HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
        }
        SAddonDescription none[kAddonSlots];
        MarkFixedRequiredTextures(TextureGroupSwitches(none));
        folders = {dir.path() + "/a/", dir.path() + "/u/", dir.path() + "/p/"};
        QDir().mkpath(folders.program);
        for (const STextureRow& row : TextureLibraryRows()) {
            if (row.group != ETextureGroup::kBase || MP_UI_GetTextureRequired(row.slot) == 0) continue;
            QFile f(folders.program + row.file);
            if (!f.open(QIODevice::WriteOnly)) continue;
            f.resize(qint64(row.width) * row.height * 6);
        }
        for (int s = 0; s < MP_TEXTURESLOTS; ++s) requiredFlags.push_back(char(MP_UI_GetTextureRequired(s)));
    }
};

STextureSet& TextureSet()
{
    static STextureSet set;
    return set;
}

void BM_TextureWalk(benchmark::State& state)
{
    STextureSet& set = TextureSet();
    SAddonDescription none[kAddonSlots];
    const auto walk = [&] {
        std::vector<STextureRequest> requests;
        WalkTextureLibrary(none, [&](const STextureRow& row) {
            requests.push_back({row.file, row.slot, row.width, row.height, 6, row.thumbnailMode, row.eightBit});
        });
        LoadTextureFiles(set.folders, requests, [](const STextureRequest&, ETextureLoad) {});
    };
    walk();
    for (auto _ : state) {
        state.PauseTiming();
        MP_UI_FreeAllTextures();
        state.ResumeTiming();
        walk();
    }
    set.bytes = MP_UI_GetTextureMemory();
    state.counters["texture_MB"] = set.bytes / 1048576.0;
    state.counters["rows_read"] = double(std::count(set.requiredFlags.begin(), set.requiredFlags.end(), 1));
}
BENCHMARK(BM_TextureWalk)->Unit(benchmark::kMillisecond)->Iterations(3);

using bench_assets::CopyBytes;

void BM_MemcpyTextureBytes(benchmark::State& state)
{
    CopyBytes(state, TextureSet().bytes);
}
BENCHMARK(BM_MemcpyTextureBytes)->Unit(benchmark::kMillisecond);

void BM_TextureTif(benchmark::State& state)
{
    QTemporaryDir dir;
    const STextureFolders folders{dir.path() + "/a/", dir.path() + "/u/", dir.path() + "/p/"};
    QDir().mkpath(folders.program);
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, 1024, 1024);
    for (int y = 0; y < 1024; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < 1024; ++x) line[x] = {WORD(x * 64), WORD(y * 64), WORD((x ^ y) * 64)};
    }
    FreeImage_Save(FIF_TIFF, bitmap, (folders.program + "t.tif").toLocal8Bit().constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    MP_UI_SetTextureRequired(1300, 1);
    for (auto _ : state) LoadTextureFile(folders, "t.dat", 1300, 1024, 1024, 6, 1, false);
    MP_UI_FreeTexture(1300);
}
BENCHMARK(BM_TextureTif)->Unit(benchmark::kMillisecond);

void BM_MemcpyTifBytes(benchmark::State& state) { CopyBytes(state, 1024.0 * 1024 * 6); }
BENCHMARK(BM_MemcpyTifBytes)->Unit(benchmark::kMillisecond);

void BM_LoadAllAIFilter(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString ai = dir.path() + "/ai/";
    MP_NN_Reset();
    MP_NN_FreeTrainImages();
    MP_NN_Configure(3, 3, 1, 1, 12, 2, 1, 3, 2, 3, 1, 0, -2, 1, 1, 0, 0x0, 0x10, 1, -1, -1, -1, -1, -1, 9);
    MP_NN_InitWeights();
    MP_NN_AllocTrainImages(5, 4);
    CNetworkFile::exportTrainer(dir.path() + "/stub.xai", true);
    std::vector<SNetworkRow> rows = DenoiseNetworkRows(StandardDenoiseModel());
    for (const SNetworkRow& row : StandardNetworkRows()) rows.push_back(row);
    for (const SNetworkRow& row : rows) {
        QDir().mkpath(QFileInfo(ai + row.name).path());
        QFile::copy(dir.path() + "/stub.xai", ai + row.name);
        QFile::copy(dir.path() + "/stub.dat", CNetworkFile::sideFilePath(ai + row.name));
    }
    for (auto _ : state) bench_assets::LoadStandardNetworks(ai);
    MP_UI_ClearAINets();
}
BENCHMARK(BM_LoadAllAIFilter)->Unit(benchmark::kMillisecond);

void BM_LoadAddons(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString user = dir.path() + "/";
    const QString addons = user + "Addons/";
    QDir().mkpath(addons + "textures");
    for (int i = 0; i < 128; ++i) {
        const QString file = QString("addon%1.praddon").arg(i, 3, 10, QChar('0'));
        QSettings d(addons + file, QSettings::IniFormat);
        d.setValue("Addon/name", file);
        d.setValue("Addon/family", Program::kAddonFamily);
        d.setValue("Addon/majorversion", 2);
        d.setValue("Addon/minorversion", 13);
        d.setValue("Addon/buildversion", 4078);
        QSettings k(AddonBookkeepingPath(addons, file), QSettings::IniFormat);
        k.setValue("Amount", 4);
        for (int j = 0; j < 4; ++j) {
            const QString texture = addons + QString("textures/t%1_%2.dat").arg(i).arg(j);
            QFile t(texture);
            t.open(QIODevice::WriteOnly);
            t.write(QByteArray(100 + j, 'x'));
            k.setValue(QString("name%1").arg(j), texture);
            k.setValue(QString("size%1").arg(j), 100 + j);
            k.setValue(QString("checksize%1").arg(j), true);
        }
    }
    auto table = std::make_unique<SAddonDescription[]>(kAddonSlots);
    for (auto _ : state) LoadAddons(user, table.get(), [](const QString&) {});
    state.counters["accepted"] = double(table[127].accepted);
}
BENCHMARK(BM_LoadAddons)->Unit(benchmark::kMillisecond);

double g_StatisticFileBytes = 0.0;

void BM_StatisticAddValue(benchmark::State& state)
{
    QTemporaryDir dir;
    HDRStatistic statistic(dir.path() + "/");
    for (auto _ : state) statistic.addValue(QStringLiteral("m_iImagesSaved"), 1);
    g_StatisticFileBytes = double(QFileInfo(statistic.filePath()).size());
    state.counters["file_bytes"] = g_StatisticFileBytes;
}
BENCHMARK(BM_StatisticAddValue)->Unit(benchmark::kMillisecond);

void BM_MemcpyStatisticBytes(benchmark::State& state) { CopyBytes(state, g_StatisticFileBytes); }
BENCHMARK(BM_MemcpyStatisticBytes)->Unit(benchmark::kMicrosecond);

void BM_TextureDatabaseSave(benchmark::State& state)
{
    QTemporaryDir dir;
    std::vector<uint8_t> pixels(size_t(user_textures::kBytes8), 77);
    for (auto _ : state)
        user_textures::WriteDatabase(dir.path() + "/set.tdb", [&](int) { return pixels.data(); });
}
BENCHMARK(BM_TextureDatabaseSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TextureDatabaseLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    std::vector<uint8_t> pixels(size_t(user_textures::kBytes8), 77);
    user_textures::WriteDatabase(dir.path() + "/set.tdb", [&](int) { return pixels.data(); });
    for (auto _ : state) user_textures::ReadDatabase(dir.path() + "/set.tdb", dir.path() + "/textures/");
}
BENCHMARK(BM_TextureDatabaseLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MemcpyDatabaseBytes(benchmark::State& state) { CopyBytes(state, double(user_textures::kBytes8) * 64); }
BENCHMARK(BM_MemcpyDatabaseBytes)->Unit(benchmark::kMillisecond);

std::vector<uint16_t> TexturePattern()
{
    std::vector<uint16_t> image(size_t(tileable::kSide) * tileable::kSide * 3);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t((i * 2654435761u) >> 16);
    return image;
}

void BM_TileableStencilCopy(benchmark::State& state)
{
    std::vector<uint16_t> a = TexturePattern(), b(a.size());
    for (auto _ : state) tileable::MatchEdges(a.data(), b.data(), tileable::kStencilCopy, 0.1f);
}
BENCHMARK(BM_TileableStencilCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TileableBrightness(benchmark::State& state)
{
    std::vector<uint16_t> a = TexturePattern();
    for (auto _ : state) tileable::EvenBrightness(a.data());
}
BENCHMARK(BM_TileableBrightness)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TileableRescale(benchmark::State& state)
{
    FIBITMAP* photo = FreeImage_AllocateT(FIT_RGB16, 6000, 4000);
    for (auto _ : state) {
        FIBITMAP* scaled = FreeImage_Rescale(photo, tileable::kSide, tileable::kSide, FILTER_CATMULLROM);
        FreeImage_Unload(scaled);
    }
    FreeImage_Unload(photo);
}
BENCHMARK(BM_TileableRescale)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MemcpyTextureImage(benchmark::State& state) { CopyBytes(state, double(user_textures::kBytes16)); }
BENCHMARK(BM_MemcpyTextureImage)->Unit(benchmark::kMillisecond);

}  // namespace
