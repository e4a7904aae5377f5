// The web animation. BM_WebAnimationExport24MP runs the whole export of a 24-megapixel result through the
// main window: 14 wipe frames composed at full size, reduced to 1280 x 853 and written as JPEG files, and
// the page; read against BM_MemcpyWebAnimationResult, one copy of the result's bytes (the export composes
// 14 of them). BM_MovieAssembly packs 14 finished 800 x 600 JPEG files into the QuickTime movie (read the
// files, write the atoms); read against BM_MemcpyMovieFrames of the same JPEG bytes.
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/exec/opencl.h"
#include "model/loading/image_writer.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "ui/exposure/exposuredock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/mjpegmovie.h"
#include "ui/progress/progress.h"

namespace {

// Changes program-wide state (preview mode, progress display, work buffers, OpenCL manager) and
// therefore ends with a teardown that puts the display setting back, frees the buffers and turns
// preview mode on for the benchmarks that follow.
void BM_WebAnimationExport24MP(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    MP_InitLookupTables();
    SetPreviewMode(false);
    // Kept so that the setting can be put back at the end.
    const int display = HDRProgressThread::displaySetting();
    HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    const bench::Image16& image = bench::fullImage();
    // Held by pointer so that the window can be destroyed at a chosen point of the teardown and
    // not at the end of the scope.
    auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
    auto* series = new CExposureSeries();
    // This bitmap gives the series an exposure of the right dimensions; no pixels are written to
    // it here. The picture's content comes in through PrepareWorkBuffer.
    SExp request{QStringLiteral("bench.tif"), FreeImage_AllocateT(FIT_RGB16, image.width, image.height), -1.0f};
    series->AddImage(request);
    series->CalculateHDR(true, false);
    window->setExposureSeries(series);
    CPostProcessing stack;
    // The window receives the address of a local object, so it has to let go of it before this
    // function returns.
    window->setCurrentPostProcessing(&stack);
    PrepareWorkBuffer(image.pixels.data(), image.width, image.height, image.width, image.height, false);
    window->exposureDock()->hide();
    QTemporaryDir dir;
    // The chooser answers with the temporary folder, so the export gets its target without a user.
    // It refers to dir, which is declared after the window and would be destroyed before it;
    // resetting the window explicitly avoids that order.
    window->setWebAnimationChoosers([&dir](const QString&, const QString&) { return dir.path(); }, nullptr);
    for (auto _ : state) window->exportWebAnimation(90, QStringLiteral("Ann"), QStringLiteral("Sea"));
    bench::setMegapixels(state, image.width, image.height);
    // Detach the stack first, then destroy the window, and only then free the buffers it worked
    // with.
    window->setCurrentPostProcessing(nullptr);
    window.reset();
    FreeWorkBuffers();
    OpenCLManager::deleteInstance();
    HDRProgressThread::setDisplaySetting(display);
    SetPreviewMode(true);
}
BENCHMARK(BM_WebAnimationExport24MP)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyWebAnimationResult(benchmark::State& state) { bench::memcpyOf(state, bench::fullImage()); }
BENCHMARK(BM_MemcpyWebAnimationResult)->UseRealTime()->Unit(benchmark::kMillisecond);

// 14 JPEG files of 800 x 600 cut from the 24-megapixel image, written once.
QStringList MovieFrames(const QTemporaryDir& dir)
{
    const bench::Image16& image = bench::fullImage();
    std::vector<uint16_t> frame(size_t(800) * 600 * 3);
    QStringList paths;
    // The cut-out moves 300 pixels right and 200 down per frame. The last one (i = 13) starts at
    // 3900, 2600 and ends at 4700, 3200, so the image must be at least that large.
    for (int i = 0; i < 14; ++i) {
        // Copied row by row because the image's rows are longer than the frame's 800 pixels. Row 0
        // of frame 1 starts at pixel 200 x width + 300, times three samples.
        for (int y = 0; y < 600; ++y)
            std::memcpy(frame.data() + size_t(y) * 800 * 3,
                        image.pixels.data() + (size_t(y + 200 * i) * image.width + size_t(300 * i)) * 3,
                        size_t(800) * 3 * sizeof(uint16_t));
        SImageWriteRequest request;
        // Zero-padded names, 0000.jpg to 0013.jpg, sort in the order in which the frames are
        // listed.
        request.path = dir.filePath(QString::asprintf("%04d.jpg", i));
        // The request only points at the buffer, which the next frame overwrites.
        request.pixels = frame.data();
        request.width = 800;
        request.height = 600;
        request.quality = 90;
        SaveImageFile(request, SFileFormatOptions());
        paths << request.path;
    }
    return paths;
}

// The JPEG files are made before the loop, so the time covers reading them and writing the movie,
// not encoding.
void BM_MovieAssembly(benchmark::State& state)
{
    QTemporaryDir dir;
    const QStringList frames = MovieFrames(dir);
    int64_t bytes = 0;
    for (auto _ : state) {
        // A new movie in each round; adding to an old one would make the file grow from round to
        // round.
        CMJpegMovie movie(800, 600);
        for (const QString& path : frames) movie.addFrameFile(path);
        benchmark::DoNotOptimize(movie.write(dir.filePath(QStringLiteral("movie.mov"))));
        bytes = QFile(dir.filePath(QStringLiteral("movie.mov"))).size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_MovieAssembly)->UseRealTime()->Unit(benchmark::kMillisecond);

// Joins the files into one block before timing, so the loop copies the JPEG bytes without any file
// access.
void BM_MemcpyMovieFrames(benchmark::State& state)
{
    QTemporaryDir dir;
    QByteArray all;
    for (const QString& path : MovieFrames(dir)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) all += file.readAll();
    }
    // Sized from the joined data, so the copy below fits exactly.
    std::vector<char> to(size_t(all.size()));
    for (auto _ : state) {
        std::memcpy(to.data(), all.constData(), to.size());
        benchmark::ClobberMemory();
    }
    // Has the same counter name as in BM_MovieAssembly, so the bytes of the JPEG files can be read
    // beside the size of the finished movie.
    state.counters["bytes"] = double(all.size());
}
BENCHMARK(BM_MemcpyMovieFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
