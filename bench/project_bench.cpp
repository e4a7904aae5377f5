// Projects of the main window at 24 megapixels, with project compression on: BM_ProjectSave writes the
// whole project through the window (temporaries, participants, the swap by renames), BM_ProjectOpen
// opens it into a reset window (participants, merge, after-load set-up); argument 1 compresses with every
// worker, 0 with one. BM_UndoPointSave takes one undo point (project copy, canvas picture and thumbnail),
// BM_UndoPointRestore restores one. Read them against BM_MemcpyProjectBytes (a copy of the image's bytes)
// and BM_PlainWriteProjectBytes (one uncompressed write of the same bytes to a file in the same folder).
// BM_SideFileCoding codes the image for a compressed write and decodes it again, as a save does with the
// picture in memory (argument: the coding mode).
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/project.h"
#include "engine/core/tables.h"
#include "engine/ops/merge/sidefile.h"
#include "model/series.h"
#include "model/side_files.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"

namespace {

bool g_ProjectMultithreaded = true;

// The benchmarks' 24-megapixel image as a 48-bit bitmap (the loader's input for a 16-bit file).
FIBITMAP* ProjectBitmap()
{
    const bench::Image16& image = bench::fullImage();
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(FreeImage_GetScanLine(bitmap, image.height - 1 - y),
                    image.pixels.data() + size_t(y) * size_t(image.width) * 3, size_t(image.width) * 6);
    return bitmap;
}

// A window holding a 24-megapixel one-image series, quiet, with compression on.
struct SProjectBench {
    explicit SProjectBench(const benchmark::State& state)
    {
        MP_UI_SetVerbose(0);
        MP_InitLookupTables();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        MP_UI_SetProjectCompression(1);
        MP_UI_SetAskSaveProject(0);
        g_ProjectMultithreaded = state.range(0) != 0;
        SetMultithreadCompressionQuery([] { return g_ProjectMultithreaded; });
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        auto* series = new CExposureSeries();
        SExp request{QStringLiteral("bench.tif"), ProjectBitmap(), -1.0f};
        series->AddImage(request);
        series->UpdateMaster();
        series->CalculateHDR(true, false);
        window->setExposureSeries(series);
        window->setupAfterLoad(false, false);
        path = dir.filePath(QStringLiteral("bench.quorrelProject"));
        HDRMainWindow::SetProjectFileChooser([this](QWidget*, bool, const QString&, const QString&, const QString&) {
            return path;
        });
    }
    ~SProjectBench()
    {
        HDRMainWindow::SetProjectFileChooser(nullptr);
        window.reset();
        SetMultithreadCompressionQuery(nullptr);
        HDRProgressThread::setDisplaySetting(-1);
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<HDRMainWindow> window;
};

void BM_ProjectSave(benchmark::State& state)
{
    SProjectBench bench(state);
    bench.window->saveProjectAs();
    for (auto _ : state) benchmark::DoNotOptimize(bench.window->writeProject());
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
}
BENCHMARK(BM_ProjectSave)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ProjectOpen(benchmark::State& state)
{
    SProjectBench bench(state);
    bench.window->saveProjectAs();
    for (auto _ : state) {
        bench.window->openProject(bench.path);
        benchmark::DoNotOptimize(bench.window->exposureSeries());
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
}
BENCHMARK(BM_ProjectOpen)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_UndoPointSave(benchmark::State& state)
{
    SProjectBench bench(state);
    for (auto _ : state) {
        bench.window->saveUndoPoint();
        state.PauseTiming();
        bench.window->clearUndo();
        state.ResumeTiming();
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
}
BENCHMARK(BM_UndoPointSave)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_UndoPointRestore(benchmark::State& state)
{
    SProjectBench bench(state);
    bench.window->saveUndoPoint();
    for (auto _ : state) benchmark::DoNotOptimize(bench.window->loadUndoPoint(0));
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
    bench.window->clearUndo();
}
BENCHMARK(BM_UndoPointRestore)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyProjectBytes(benchmark::State& state) { bench::memcpyOf(state, bench::fullImage()); }
BENCHMARK(BM_MemcpyProjectBytes)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PlainWriteProjectBytes(benchmark::State& state)
{
    const bench::Image16& image = bench::fullImage();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.dat"));
    const qint64 bytes = qint64(image.pixels.size() * sizeof(image.pixels[0]));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(file.write(reinterpret_cast<const char*>(image.pixels.data()), bytes));
        file.close();
    }
    bench::setMegapixels(state, image.width, image.height);
}
BENCHMARK(BM_PlainWriteProjectBytes)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SideFileCoding(benchmark::State& state)
{
    const bench::Image16& image = bench::fullImage();
    std::vector<uint16_t> pixels = image.pixels, scratch(image.pixels.size());
    const int mode = int(state.range(0));
    for (auto _ : state) {
        const int applied = MP_EncodeImageDCTWithScratch(pixels.data(), image.width, image.height, mode, scratch.data());
        benchmark::DoNotOptimize(
            MP_DecodeImageDCTWithScratch(pixels.data(), image.width, image.height, applied, scratch.data()));
    }
    bench::setMegapixels(state, image.width, image.height);
}
BENCHMARK(BM_SideFileCoding)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
