// The geometry painter's view render, run once per pointer event: a 1632 x 918 view of the 24-megapixel
// image with 32 shapes shown, read against BM_Memcpy of the 24-megapixel image and BM_MemcpyView of the
// view's bytes. The stencil painter's best-match search for one stencil (radius 0.02 among four others)
// per quality on the preview result (argument 1; 1920 x 1280), quality 0 also at 24 megapixels
// (argument 0), read against BM_MemcpyPreview and BM_Memcpy.
// BM_TextureSetSave / BM_TextureSetLoad: the texture selector's set buttons after their dialogs, through
// a main window under a temporary home with all 64 user textures: the save writes the 192 MB database from
// the engine slots, the load checks it, unpacks 64 texture files of 6 MiB (384 MiB), reloads the 64 slots
// and refreshes the grid. BM_MemcpyTextureSet copies the database's bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_image.h"
#include "engine/core/services/views.h"
#include "engine/ops/merge/stencil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "engine/core/tables.h"
#include "model/textures/user_textures.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/painters/sepa_selector.h"
#include "ui/progress/progress.h"

namespace {

void BM_GeometryViewRender(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    const int vw = 1632 - 12, vh = 918 - 12;
    std::vector<uint32_t> view(size_t(vw) * size_t(vh));
    float shapes[256] = {};
    for (int n = 0; n < 32; ++n) {
        float* s = shapes + 8 * n;
        s[0] = n % 3 == 2 ? 2.0f : 1.0f;
        s[1] = 0.05f + 0.004f * float(n);
        s[2] = 0.08f;
        s[3] = 0.5f;
        s[4] = 0.5f;
        s[5] = 1.0f;
        s[6] = 0.03f * float(n) + 0.02f;
        s[7] = 0.5f;
    }
    for (auto _ : state) {
        const int ok = MP_RenderGeometryView(vw, vh, view.data(), img.width, img.height, img.pixels.data(), shapes, 256, 0.5f);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_GeometryViewRender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyView(benchmark::State& state)
{
    const size_t bytes = size_t(1620) * 906 * 4;
    std::vector<char> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyView)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StencilFindBestMatch(benchmark::State& state)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    const int quality = int(state.range(1));
    const float dx[5] = {0.5f, 0.2f, 0.8f, 0.3f, 0.7f};
    const float dy[5] = {0.5f, 0.3f, 0.7f, 0.8f, 0.2f};
    const float radius[5] = {0.02f, 0.03f, 0.02f, 0.015f, 0.025f};
    for (auto _ : state) {
        MP_SetStencilMatchType(quality);
        float x = -1.0f, y = -1.0f;
        const int result = MP_StencilFindBestMatch(1.0f, 5, 0, dx, dy, radius, img.width, img.height, img.pixels.data(), &x, &y);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_StencilFindBestMatch)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Args({1, 4})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// A main window under a temporary home whose 64 user textures exist and are loaded, with a selector over it.
struct TextureSetWindow {
    QTemporaryDir home;
    QByteArray oldHome = qgetenv("HOME");
    std::unique_ptr<HDRMainWindow> window;
    std::unique_ptr<CSePa_MainWindowTextureHost> host;
    std::unique_ptr<CSePa_Selector> selector;
    QString set;

    TextureSetWindow()
    {
        qputenv("HOME", home.path().toLocal8Bit());
        MP_InitLookupTables();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        const QString folder = window->userDataFolder() + QStringLiteral("textures/");
        QDir().mkpath(folder);
        for (int place = 0; place < user_textures::kPlaces; ++place) {
            QFile f(folder + user_textures::FileName(place));
            if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(user_textures::kBytes16, char(place * 3)));
        }
        window->reloadUserTextures();
        host = std::make_unique<CSePa_MainWindowTextureHost>(window.get());
        selector = std::make_unique<CSePa_Selector>();
        selector->SetHost(host.get());
        set = home.path() + QStringLiteral("/set.tdb");
    }
    ~TextureSetWindow()
    {
        selector.reset();
        window.reset();
        qputenv("HOME", oldHome);
    }
};

void BM_TextureSetSave(benchmark::State& state)
{
    TextureSetWindow w;
    for (auto _ : state) benchmark::DoNotOptimize(w.window->saveTextureDatabase(w.set));
}
BENCHMARK(BM_TextureSetSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_TextureSetLoad(benchmark::State& state)
{
    TextureSetWindow w;
    w.window->saveTextureDatabase(w.set);
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.window->loadTextureDatabase(w.set));
        w.selector->UpdateThumbnails();
    }
}
BENCHMARK(BM_TextureSetLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_MemcpyTextureSet(benchmark::State& state)
{
    const size_t bytes = size_t(user_textures::kBytes8) * user_textures::kPlaces;
    std::vector<char> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyTextureSet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
