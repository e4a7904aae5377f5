// Opening a video clip on its first frame: BM_LoadVideo1080 runs the main window's loadVideo on a
// 1920 x 1080 generated clip until the frame is the shown series (extraction, series load, merge and
// render), BM_LoadVideo1080Cold the same on a clip the window has not seen (probing and the window's
// first render included); both read against BM_ExtractFirstFrameAlone, ffmpeg extracting the same frame
// into the same BMP file format on its own (BM_ExtractFirstFrameAloneToolEnvironment: in the environment
// the loads give their tools). The counters give the tool starts of one load.
#include <benchmark/benchmark.h>

#include <QFile>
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

// Settings every load here runs with, restored when it ends.
class CLoadSettings {
public:
    CLoadSettings()
    {
        MP_UI_SetVerbose(0);
        MP_InitLookupTables();
        MP_UI_SetAskSaveProject(0);  // every load replaces the last one without a question
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    }
    ~CLoadSettings()
    {
        HDRProgressThread::setDisplaySetting(m_iDisplay);
        MP_UI_SetAskSaveProject(m_iAsk);
    }

private:
    int m_iAsk = MP_UI_GetAskSaveProject();
    int m_iDisplay = HDRProgressThread::displaySetting();
};

std::unique_ptr<HDRMainWindow> NewWindow()
{
    return std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
}

// Warm loads: the clip was opened once before timing starts, so its probe is known and the window has
// rendered once; every timed load replaces the one before.
void BM_LoadVideo1080(benchmark::State& state)
{
    const CLoadSettings settings;
    auto window = NewWindow();
    const QString clip = bench::VideoBenchClip().path;
    window->loadVideo(clip, true);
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
}
BENCHMARK(BM_LoadVideo1080)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Cold loads: a new window's first load of a clip it has never probed (a fresh copy each time), the
// probe and the window's very first render included. Making the window and the copy is not timed.
void BM_LoadVideo1080Cold(benchmark::State& state)
{
    const CLoadSettings settings;
    QTemporaryDir copies;
    int copy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = NewWindow();
        const QString clip = copies.path() + QStringLiteral("/clip%1.mp4").arg(copy++);
        if (!QFile::copy(bench::VideoBenchClip().path, clip)) state.SkipWithError("the clip could not be copied");
        state.ResumeTiming();
        window->loadVideo(clip, true);
        state.PauseTiming();
        if (window->exposureSeries() == nullptr) state.SkipWithError("the clip did not load");
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadVideo1080Cold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// ffmpeg on its own: in this program's environment, and in the one the loads start their tools in
// (ToolEnvironment), so a load's figure reads against either.
void ExtractFirstFrameAlone(benchmark::State& state, bool toolEnvironment)
{
    QTemporaryDir out;
    const QString clip = bench::VideoBenchClip().path;
    for (auto _ : state) {
        QProcess ffmpeg;
        if (toolEnvironment) ffmpeg.setProcessEnvironment(ToolEnvironment());
        ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"), {"-v", "quiet", "-threads", "1", "-accurate_seek", "-ss",
                                                                "00:00:00.000", "-i", clip, "-frames:v", "1", "-y",
                                                                out.path() + "/frame.bmp"});
        ffmpeg.waitForFinished(-1);
        if (ffmpeg.exitCode() != 0) state.SkipWithError("ffmpeg failed");
    }
}

void BM_ExtractFirstFrameAlone(benchmark::State& state) { ExtractFirstFrameAlone(state, false); }
BENCHMARK(BM_ExtractFirstFrameAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ExtractFirstFrameAloneToolEnvironment(benchmark::State& state) { ExtractFirstFrameAlone(state, true); }
BENCHMARK(BM_ExtractFirstFrameAloneToolEnvironment)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
