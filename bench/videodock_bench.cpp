// The video dock's timeline extracting every thumbnail of all stages (65 frames, quick seek, PNG at four
// times the thumbnail size) from a 10 s 1920 x 1080 generated clip, next to ffmpeg extracting the same 65
// frames with the same arguments on its own; and one sequence-player frame at 1920 x 1080 rendered from
// two 24-megapixel images with their planes, next to a memcpy of the same destination bytes.
#include <benchmark/benchmark.h>

#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/services/brushstamp.h"
#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "ui/video/job/moviehandling.h"
#include "ui/video/timelinelabel.h"
#include "ui/video/videodock.h"

namespace {

// The constructor encodes the clip and returns once the file is complete, so path can be used
// straight away. The folder belongs to dir and is deleted with the object, which means path is
// valid only while the object lives.
struct SDockBenchClip {
    QTemporaryDir dir;
    QString path;
    SDockBenchClip()
    {
        path = dir.path() + "/hd10.mp4";
        QProcess ffmpeg;
        ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                     {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=1920x1080:rate=25:duration=10", "-c:v",
                      "libx264", "-pix_fmt", "yuv420p", path});
        // A timeout of -1 waits without limit; the clip has 250 frames (25 fps for 10 s) and may
        // take longer to encode than the default wait allows.
        ffmpeg.waitForFinished(-1);
    }
};

// The function-local static encodes the clip on the first call and hands the same one to both
// timeline benchmarks. That first call has to stay outside a timed loop, or the encoding would be
// counted.
const SDockBenchClip& DockBenchClip()
{
    static SDockBenchClip clip;
    return clip;
}

void BM_VideoDockTimelineAllStages(benchmark::State& state)
{
    QMainWindow window;
    CMovieHandling handler;
    auto* dock = new CVideoDockWidget(QStringLiteral("Videoeinstellungen"), &window, &handler);
    // The sink discards what it is given, so no receiver of frames adds to the measured time.
    dock->SetFrameSink([](const QString&, bool, bool, int) {});
    dock->m_SrcDesc.m_strPath = DockBenchClip().path;
    // The path has to be set before Update, which brings the dock in line with its source
    // description.
    dock->Update();
    CTimelineLabel* timeline = dock->m_pTimeline;
    int loaded = 0;
    for (auto _ : state) {
        // Reset comes first so that a round does not start with the thumbnails of the previous
        // one. Selecting the last stage and setting the dirty flag must precede Refresh, which
        // acts on both.
        timeline->Reset();
        timeline->m_iImageActiveState = CTimelineLabel::kStages - 1;
        timeline->m_bDirty = true;
        timeline->Refresh(false);
        loaded = 0;
        // A thumbnail that was not loaded is a null QImage and adds nothing to the count.
        for (const QImage& image : timeline->m_Images) loaded += image.isNull() ? 0 : 1;
    }
    // loaded restarts at 0 in each round, so this test and the counter describe the last round
    // only.
    if (loaded != CTimelineLabel::kSlots) state.SkipWithError("not every thumbnail was extracted");
    state.counters["frames"] = loaded;
}
BENCHMARK(BM_VideoDockTimelineAllStages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// ffmpeg alone: the same 65 positions, quick seek, the same scale and output, one run per frame.
void BM_VideoDockFFmpeg65Frames(benchmark::State& state)
{
    QTemporaryDir out;
    QMainWindow window;
    CMovieHandling handler;
    // The dock serves only to supply the thumbnail size and the clip's duration; building it is
    // not timed.
    auto* dock = new CVideoDockWidget(QStringLiteral("Videoeinstellungen"), &window, &handler);
    dock->m_SrcDesc.m_strPath = DockBenchClip().path;
    dock->Update();
    CTimelineLabel* timeline = dock->m_pTimeline;
    const QSize size = Helper::ScaleSize(4.0, timeline->ThumbnailSize());
    const int duration = dock->m_iSrcDuration;
    // The thumbnail's width as a fraction of the largest screen's width: 192 pixels on a 1920
    // pixel screen give 0.1.
    const float share = float(timeline->ThumbnailSize().width()) / float(Helper::LargestScreenSize().width());
    const QString threads = QString::number(QThread::idealThreadCount());
    for (auto _ : state) {
        for (int i = 0; i < CTimelineLabel::kSlots; ++i) {
            // Dividing by 64 spreads 65 slots over 0 to 1 with both ends included; the divisor has
            // to remain one less than the slot count.
            const float p = float(i) / 64.0f;
            // Pulls the position towards the middle by half a thumbnail at the ends. With share
            // 0.1, p = 0 gives 0.05, p = 0.5 stays 0.5 and p = 1 gives 0.95, which on a 10000 ms
            // clip is 500, 5000 and 9500 ms.
            const float t = std::clamp(p + share * (0.5f - p), 0.0f, 1.0f);
            const int ms = Helper::RoundToInt(float(duration) * t);
            QProcess ffmpeg;
            ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                         {"-threads", threads, "-noaccurate_seek", "-ss", Helper::MsToTimeText(ms), "-i",
                          DockBenchClip().path, "-frames:v", "1", "-vf",
                          QStringLiteral("scale=%1:%2").arg(size.width()).arg(size.height()), "-q:v", "2", "-y",
                          out.path() + "/frame.png"});
            ffmpeg.waitForFinished(-1);
        }
    }
}
// Real time is used because the work happens in child processes, whose CPU time is not part of
// this thread's.
BENCHMARK(BM_VideoDockFFmpeg65Frames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

constexpr int kPlayerSourceWidth = 6000;
constexpr int kPlayerSourceHeight = 4000;
constexpr int kPlayerFrameWidth = 1920;
constexpr int kPlayerFrameHeight = 1080;

// Per image there are three 16-bit samples, one weight and one signed correction for a pixel. At
// 24,000,000 pixels that is 240 MB an image and 480 MB for the pair.
struct SPlayerBenchImages {
    std::vector<uint16_t> image[2];
    std::vector<uint16_t> weight[2];
    std::vector<int16_t> correction[2];
    SPlayerBenchImages()
    {
        const size_t pixels = size_t(kPlayerSourceWidth) * size_t(kPlayerSourceHeight);
        for (int k = 0; k < 2; ++k) {
            image[k].resize(pixels * 3);
            weight[k].resize(pixels);
            correction[k].resize(pixels);
            // The seed depends on k, so the two images differ from one another but are the same in
            // every run.
            uint32_t state = 12345u + uint32_t(k);
            for (size_t i = 0; i < pixels * 3; ++i) {
                state = state * 1664525u + 1013904223u;
                image[k][i] = uint16_t(state >> 16);
            }
            for (size_t i = 0; i < pixels; ++i) {
                // The cast wraps at 65536: i = 9362 gives 65534 and i = 9363 gives 5.
                weight[k][i] = uint16_t(i * 7);
                // Runs from -1000 to 1000 and starts over: i = 2000 gives 1000, i = 2001 gives
                // -1000.
                correction[k][i] = int16_t(int(i % 2001) - 1000);
            }
        }
    }
};

void BM_SequencePlayerFrame(benchmark::State& state)
{
    // Static, because the library may call this function several times while it settles the
    // iteration count, and the planes should be filled once.
    static SPlayerBenchImages images;
    std::vector<uint32_t> frame(size_t(kPlayerFrameWidth) * size_t(kPlayerFrameHeight));
    for (auto _ : state) {
        const int result = MP_RenderSequenceFrame(kPlayerSourceWidth, kPlayerSourceHeight, images.image[0].data(),
                                                  images.weight[0].data(), images.correction[0].data(),
                                                  images.image[1].data(), images.weight[1].data(),
                                                  images.correction[1].data(), kPlayerFrameWidth, kPlayerFrameHeight,
                                                  frame.data(), 0.4f, 0.75f, 1);
        if (result != 0) state.SkipWithError("the frame render failed");
        benchmark::DoNotOptimize(frame.data());
    }
    // Counts destination bytes, 1920 x 1080 x 4 = 8,294,400 a frame, as the memcpy below does, so
    // the two rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.size() * sizeof(uint32_t)));
}
BENCHMARK(BM_SequencePlayerFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpySequenceFrameBytes(benchmark::State& state)
{
    std::vector<uint32_t> source(size_t(kPlayerFrameWidth) * size_t(kPlayerFrameHeight), 0x12345678u);
    std::vector<uint32_t> frame(source.size());
    for (auto _ : state) {
        std::memcpy(frame.data(), source.data(), source.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.size() * sizeof(uint32_t)));
}
BENCHMARK(BM_MemcpySequenceFrameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
