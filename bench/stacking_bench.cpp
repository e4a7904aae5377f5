// Image stacking of light frames at 24 megapixels: loading the JPEG frames through the load jobs, the
// brightness match, the turn test, the alignment and the accumulation, as one run over the frames (the
// argument is the frame count). Every frame is the generated image moved by a few pixels and darkened a
// little, so the match and the alignment have work to do. BM_StackingMemcpy copies the same number of
// RGB48 frame bytes once each; read the run against it.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings/calc.h"
#include "model/stacking.h"

namespace {

// The frames of a run, written once per process into a temporary folder.
const QStringList& lightFrames(int count)
{
    static QTemporaryDir dir;
    static QStringList frames;
    const bench::Image16& img = bench::fullImage();
    while (frames.size() < count) {
        const int i = int(frames.size());
        const int dx = (i * 3) % 7 - 3, dy = (i * 5) % 5 - 2;
        const int darker = 256 * (i % 4);
        FIBITMAP* bitmap = FreeImage_Allocate(img.width, img.height, 24);
        for (int y = 0; y < img.height; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, img.height - 1 - y);
            const int sy = std::clamp(y + dy, 0, img.height - 1);
            for (int x = 0; x < img.width; ++x) {
                const int sx = std::clamp(x + dx, 0, img.width - 1);
                const uint16_t* p = img.pixels.data() + (size_t(sy) * img.width + sx) * 3;
                line[x * 3 + FI_RGBA_RED] = BYTE(std::max(0, p[0] - darker) >> 8);
                line[x * 3 + FI_RGBA_GREEN] = BYTE(std::max(0, p[1] - darker) >> 8);
                line[x * 3 + FI_RGBA_BLUE] = BYTE(std::max(0, p[2] - darker) >> 8);
            }
        }
        frames << dir.filePath(QStringLiteral("light%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(frames.last()).constData(), 90);
        FreeImage_Unload(bitmap);
    }
    return frames;
}

void BM_StackingLightFrames(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QStringList frames = lightFrames(count).mid(0, count);
    stacking::SStackSettings settings;
    settings.kind = stacking::eLight;
    settings.accuracy = stacking::AlignmentFraction(0.5f);
    settings.radius = stacking::AlignmentFraction(0.5f);
    // The memory probe's batch, held to four frames at once: the machine is shared, and the benchmark runs
    // on two cores, where more frames side by side gain nothing.
    settings.batchSize =
        std::min(4, stacking::ProbeBatchSize(stacking::DefaultBatchSize(), count, frames.first(), QDir::tempPath()));
    int taken = 0;
    for (auto _ : state) {
        stacking::CStackingEngineScope engine(1, 0);
        MP_UI_SetVerbose(0);
        stacking::CImageStacker stacker;
        taken = stacker.Run(frames, settings, QStringLiteral("Stapeln"));
        benchmark::DoNotOptimize(stacker.Sums());
    }
    state.counters["frames"] = taken;
    state.counters["batch"] = settings.batchSize;
    state.counters["MP/s"] = benchmark::Counter(double(bench::kFullWidth) * bench::kFullHeight / 1e6 * count *
                                                    double(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

// The same bytes as the run's frames in RGB48, each copied once.
void BM_StackingMemcpy(benchmark::State& state)
{
    const int count = int(state.range(0));
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> destination(img.pixels.size());
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            std::memcpy(destination.data(), img.pixels.data(), img.bytes());
            benchmark::DoNotOptimize(destination.data());
            benchmark::ClobberMemory();
        }
    }
    state.counters["MP/s"] = benchmark::Counter(double(img.width) * img.height / 1e6 * count * double(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_StackingLightFrames)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StackingMemcpy)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();
