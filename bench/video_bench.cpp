// The video frame loop (decoder -> frame routine -> encoder, codec 0 at quality 6) on a 1920 x 1080,
// 25 fps generated clip, next to ffmpeg transcoding the same clip with the same encoder arguments alone;
// and the clip questions with a cold and a warm report cache. Frames per second are reported as counters.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>

#include "bench_clip.h"
#include "ui/video/job/moviehandling.h"

namespace {

constexpr int kVideoBenchFrames = 50;  // 2 s at 25 fps

using bench::VideoBenchClip;

CMovieHandling::SDstDesc VideoBenchDestination(const QString& folder)
{
    CMovieHandling::SDstDesc dst;
    dst.m_strPath = folder + "/result";
    dst.m_PersistentSettings.m_eCodec = CMovieHandling::SDstDesc::eCODEC0;
    dst.m_PersistentSettings.m_eQuality = CMovieHandling::SDstDesc::eBETTER;
    dst.m_iResolution = QSize(1920, 1080);
    return dst;
}

void BM_VideoFrameLoop(benchmark::State& state)
{
    QTemporaryDir out;
    CMovieHandling handler;
    handler.SetFrameRoutine([](const unsigned char* s, int sw, int sh, unsigned char* d, int, int) {
        std::memcpy(d, s, size_t(sw) * size_t(sh) * 3);
    });
    CMovieHandling::SSrcDesc src;
    src.m_strPath = VideoBenchClip().path;
    for (auto _ : state) {
        const CMovieHandling::SJob job = handler.OpenJob(src, VideoBenchDestination(out.path()));
        const int result = handler.ProcessVideo(job);
        handler.CloseJob(job);
        if (result != 0) state.SkipWithError("the frame loop failed");
    }
    state.counters["fps"] = benchmark::Counter(double(kVideoBenchFrames) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VideoFrameLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// ffmpeg alone with the encoder arguments the frame loop gives its encoder.
void BM_VideoFFmpegAlone(benchmark::State& state)
{
    QTemporaryDir out;
    const QString threads = QString::number(QThread::idealThreadCount());
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                     {"-threads", threads, "-v", "quiet", "-i", VideoBenchClip().path, "-c:v", "libx264", "-pix_fmt", "yuv420p",
                      "-b:v", "14831k", "-an", "-y", out.path() + "/alone.mp4"});
        ffmpeg.waitForFinished(-1);
        if (ffmpeg.exitCode() != 0) state.SkipWithError("ffmpeg failed");
    }
    state.counters["fps"] = benchmark::Counter(double(kVideoBenchFrames) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VideoFFmpegAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The questions a job asks before its frame loop; cold: the reports are removed before each round.
void BM_VideoProbe(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    CMovieHandling handler;
    const QString clip = VideoBenchClip().path;
    handler.GetNumFrames(clip);
    for (auto _ : state) {
        if (cold) handler.RemoveTmpIniFiles();
        benchmark::DoNotOptimize(handler.GetFrameRate(clip, true));
        benchmark::DoNotOptimize(handler.GetNumFrames(clip));
        benchmark::DoNotOptimize(handler.GetResolution(clip));
        benchmark::DoNotOptimize(handler.CountStreams(clip, CMovieHandling::eAUDIO));
    }
}
BENCHMARK(BM_VideoProbe)->Arg(1)->Arg(0)->ArgNames({"cold"})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
