// Opening a video clip on its first frame: BM_LoadVideo1080 runs the main window's loadVideo on a
// 1920 x 1080 generated clip until the frame is the shown series (probing, extraction, series load,
// merge and first render), read against BM_ExtractFirstFrameAlone, ffmpeg extracting the same frame into
// the same BMP file format on its own. The counters give the tool starts of one load.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "bench_clip.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/project.h"
#include "engine/core/tables.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/moviehandling.h"

namespace {

void BM_LoadVideo1080(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    MP_InitLookupTables();
    const int ask = MP_UI_GetAskSaveProject();
    MP_UI_SetAskSaveProject(0);  // every load replaces the last one without a question
    const int display = HDRProgressThread::displaySetting();
    HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
    const QString clip = bench::VideoBenchClip().path;
    CMovieHandling* handler = window->movieHandling();
    const int probesBefore = handler->FFprobe()->StartCount();
    const int runsBefore = handler->FFmpeg()->StartCount();
    for (auto _ : state) {
        window->loadVideo(clip, true);
        if (window->exposureSeries() == nullptr) state.SkipWithError("the clip did not load");
    }
    // Each tool start costs about as much as the extraction itself on a busy machine.
    state.counters["ffprobe_runs"] = double(handler->FFprobe()->StartCount() - probesBefore) / double(state.iterations());
    state.counters["ffmpeg_runs"] = double(handler->FFmpeg()->StartCount() - runsBefore) / double(state.iterations());
    window.reset();
    HDRProgressThread::setDisplaySetting(display);
    MP_UI_SetAskSaveProject(ask);
}
BENCHMARK(BM_LoadVideo1080)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ExtractFirstFrameAlone(benchmark::State& state)
{
    QTemporaryDir out;
    const QString clip = bench::VideoBenchClip().path;
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"), {"-v", "quiet", "-threads", "1", "-accurate_seek", "-ss",
                                                                "00:00:00.000", "-i", clip, "-frames:v", "1", "-y",
                                                                out.path() + "/frame.bmp"});
        ffmpeg.waitForFinished(-1);
        if (ffmpeg.exitCode() != 0) state.SkipWithError("ffmpeg failed");
    }
}
BENCHMARK(BM_ExtractFirstFrameAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
