// First runs against repeated ones. BM_FirstRun/<case>/<ready> sets up a picture as the program does
// (the render's working buffer prepared at the picture's size, which readies the work memory for that
// size), then times eight runs of one job: the counters first_ms (the first run), warm_ms (the median of
// the other seven) and setup_ms (the preparation), and first_faults and warm_faults, the page faults of
// the first run and the median of the others'. ready 0 lets the allocator keep nothing after the
// preparation, as before work memory was readied per picture size. Cases: 0 Gauss smoothing at 0.1 on
// the 24-megapixel image, 1 one box blur pass of radius 100 on it, 2 the ten-operator render (kept steps
// dropped before each run) at the main window's preview size of that image, 1224 x 816, 3 the RAW
// adjustment of the 24-megapixel image with the typical record, as the RAW adjust window recalculates it
// (the picture into a destination of its own), 4 Fire at its defaults at the preview's scale on a picture of
// the preview's size, 1920 x 1280.
//
// A run is a first run only in a process that has not run the job's operators before, so each case is
// read in a process of its own: --benchmark_filter='BM_FirstRun/job:0/ready:1/' and so on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "bench_glow.h"
#include "bench_image.h"
#include "bench_raw_record.h"
#include <sys/resource.h>

#include "engine/core/boxblur.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/opencl.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_steps.h"
#include "model/series.h"
#include "platform/memory.h"
#include "render_stack.h"

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Page faults the process has taken so far that read nothing from disk: each one a fresh page touched.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The median of the values after the first; 0 when there are none.
double medianAfterFirst(const std::vector<double>& values)
{
    std::vector<double> rest(values.begin() + 1, values.end());
    std::sort(rest.begin(), rest.end());
    return rest.empty() ? 0.0 : rest[rest.size() / 2];
}

void BM_FirstRun(benchmark::State& state)
{
    MP_UI_SetVerbose(0);
    const int job = static_cast<int>(state.range(0));
    const bool ready = state.range(1) != 0;
    static const bench::Image16 preview = bench::makeImage(1224, 816);
    const bench::Image16& img = job == 2 ? preview : job == 4 ? bench::previewImage() : bench::fullImage();
    std::vector<uint16_t> dst(img.pixels.size());
    auto params = std::make_unique<MP_Params>();

    const auto setupStart = std::chrono::steady_clock::now();
    PrepareWorkBuffer(img.pixels.data(), img.width, img.height, img.width, img.height, false);
    const double setup = msSince(setupStart);
    if (!ready)
        platform::setKeptLargeBytes(0);

    std::function<void()> run;
    if (job == 0) {
        run = [&] {
            *params = MP_Params{};
            params->p[0][0] = 0.1f;
            params->p[1][1] = 100.0f;
            MP_calcKernelCPU("MP_calcPixelGaussSmooth", img.width, img.height, const_cast<uint16_t*>(img.pixels.data()),
                             dst.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
        };
    } else if (job == 1) {
        run = [&] { MP_MT_BoxBlurRGB48(100, 1, img.width, img.height, img.pixels.data(), dst.data(), 6, 6); };
    } else if (job == 4) {
        run = [&] {
            *params = MP_Params{};
            params->lumr = 0.3333f, params->lumg = 0.3334f, params->lumb = 0.3333f;
            bench::fireRecord(*params, 0.5f);
            MP_calcKernelCPU("MP_calcPixelFire", img.width, img.height, const_cast<uint16_t*>(img.pixels.data()),
                             dst.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
        };
    } else if (job == 3) {
        run = [&, record = bench::typicalRawRecord()] {
            CExposureSeries::CalcRAWAdjustOnBuffer(record, const_cast<uint16_t*>(img.pixels.data()), dst.data(),
                                                   img.width, img.height, -1, 0.0f, 1.0f, 1.0f);
        };
    } else {
        // The stack's records come from the catalogue before the timing, as the program holds them
        // before it renders: the runs time the render alone.
        CPostProcessing& stack = bench::TenOperators();
        run = [&] {
            DropRenderSteps();
            PrepareWorkBuffer(img.pixels.data(), img.width, img.height, img.width, img.height, false);
            stack.Process(img.width, img.height, false);
        };
    }
    std::vector<double> times;
    std::vector<double> faults;
    for (auto _ : state) {
        const long faultsBefore = minorFaults();
        const auto start = std::chrono::steady_clock::now();
        run();
        benchmark::ClobberMemory();
        times.push_back(msSince(start));
        faults.push_back(double(minorFaults() - faultsBefore));
    }
    state.counters["first_ms"] = times.front();
    state.counters["warm_ms"] = medianAfterFirst(times);
    state.counters["setup_ms"] = setup;
    state.counters["first_faults"] = faults.front();
    state.counters["warm_faults"] = medianAfterFirst(faults);
    bench::setMegapixels(state, img.width, img.height);
    FreeWorkBuffers();
    OpenCLManager::deleteInstance();
}
BENCHMARK(BM_FirstRun)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->ArgNames({"job", "ready"})
    ->Iterations(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
