// The batch window's two long roads on generated 24-megapixel JPEG brackets (the scene at 0.25, 1 and 4
// times its exposure). BM_BatchRunTenSeries runs ten checked series of three exposures end to end
// (decode, merge, a three-operator preset, JPEG written) with the process thread and reports the time per
// series and the peak resident memory of the process. BM_BatchScanHundredFiles points the batch window at
// a folder of 100 such files and runs until the scan has grouped them and the previews are done. Read both
// against BM_Memcpy (one copy of the 24-megapixel picture's bytes).
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings.h"
#include "engine/core/tables.h"
#include "gui/kit/edits.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "ui/batch/batch_run.h"
#include "ui/batch/batchwindow.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"

namespace {

struct Bracket {
    QTemporaryDir dir;
    QStringList paths;
};

// One scene of the benchmarks' picture, its right `cut` columns left off, as an 8-bit JPEG at `factor`.
bool WriteExposure(const QString& path, int cut, double factor)
{
    const bench::Image16& img = bench::fullImage();
    const int width = img.width - cut;
    FIBITMAP* bitmap = FreeImage_Allocate(width, img.height, 24);
    if (bitmap == nullptr) return false;
    const int channels[3] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE};
    for (int y = 0; y < img.height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, img.height - 1 - y);
        const uint16_t* src = img.pixels.data() + size_t(y) * size_t(img.width) * 3;
        for (int x = 0; x < width; ++x) {
            const uint16_t* p = src + size_t(x) * 3;
            for (int c = 0; c < 3; ++c) line[x * 3 + channels[c]] = BYTE(std::min(255.0, p[c] / 257.0 * factor));
        }
    }
    const bool saved = FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(bitmap);
    return saved;
}

constexpr double kFactors[3] = {0.25, 1.0, 4.0};

// The benchmarks' picture as three 8-bit JPEG exposures, written once.
const Bracket& JpegBracket()
{
    static const std::unique_ptr<Bracket> set = [] {
        auto b = std::make_unique<Bracket>();
        for (int i = 0; i < 3; ++i) {
            b->paths << b->dir.filePath(QStringLiteral("bracket_%1.jpg").arg(i));
            WriteExposure(b->paths.back(), 0, kFactors[i]);
        }
        return b;
    }();
    return *set;
}

// A folder of 100 exposures of 34 scenes, three each (the last scene has one). Every scene is the picture
// a few columns narrower than the one before: exposures of different sizes never share a series, so the
// scan has exactly 34 series to find and preview, each still about 24 megapixels. Written once, in parallel.
const Bracket& HundredFiles()
{
    static const std::unique_ptr<Bracket> set = [] {
        auto b = std::make_unique<Bracket>();
        for (int i = 0; i < 100; ++i)
            b->paths << b->dir.filePath(QStringLiteral("scene_%1_%2.jpg").arg(i / 3, 3, 10, QLatin1Char('0')).arg(i % 3));
        std::atomic<int> next{0};
        std::vector<std::thread> writers;
        for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
            writers.emplace_back([&] {
                for (int i = next++; i < 100; i = next++) WriteExposure(b->paths[i], (i / 3) * 8, kFactors[i % 3]);
            });
        for (std::thread& w : writers) w.join();
        return b;
    }();
    return *set;
}

double PeakResidentGB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / (1024.0 * 1024.0);  // kilobytes
}

void BM_BatchRunTenSeries(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    MP_InitLookupTables();
    const Bracket& bracket = JpegBracket();
    auto preset = std::make_shared<CPostProcessing>();
    preset->SetFilePath(QCoreApplication::applicationDirPath() + QStringLiteral("/settings/quorrelpp_v3_004_rollfilm.ini"));
    preset->Load();
    MP_UI_SetBatchMode(1);
    SetPreviewMode(true);
    for (auto _ : state) {
        QTemporaryDir target;
        SBatchRunRecord record;
        record.targetFolder = target.path();
        record.extension = QStringLiteral(".jpg");
        record.kernelName = QStringLiteral("MP_calcPixelHDRaverage");
        record.preset = preset;
        for (int i = 0; i < 10; ++i) record.entries.push_back({true, QStringLiteral("series %1").arg(i), bracket.paths});
        HDRBatchProcessThread thread(std::move(record));
        thread.start();
        thread.wait();
        if (thread.writtenFiles().size() != 10) state.SkipWithError("not every series was written");
    }
    MP_UI_SetBatchMode(0);
    FreeWorkBuffers();
    state.counters["s_per_series"] =
        benchmark::Counter(double(state.iterations()) * 10.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_GB"] = PeakResidentGB();
}
BENCHMARK(BM_BatchRunTenSeries)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BatchScanHundredFiles(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    MP_InitLookupTables();
    const Bracket& folder = HundredFiles();
    HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
    HDRBatchWindow* batch = window->batchWindow();
    batch->setBrowserMode(0);
    batch->setHDR32Mode(0);
    batch->show();
    size_t series = 0;
    for (auto _ : state) {
        batch->m_pSourceLineEdit->setText(QString());
        batch->m_pSourceLineEdit->setText(folder.dir.path());
        QElapsedTimer clock;
        clock.start();
        while (!(!batch->scanning() && batch->previewsDone()) && clock.elapsed() < 600000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(1);
        }
        series = batch->batchExposures().size();
    }
    state.counters["series"] = double(series);
    batch->reject();
    window.reset();
    FreeWorkBuffers();
}
BENCHMARK(BM_BatchScanHundredFiles)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
