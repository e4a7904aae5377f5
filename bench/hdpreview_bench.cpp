// The preview's faster form of the large-window non-local means against the exact form, at the slider ends
// ("Schärfe" or "Stärke" 1, "Qualität" 1) on pictures of the preview's size (1920 x 1280, full-size scaling).
// BM_HDPreviewForm/kernel/picture times the faster form (the engine's preview quality on) and reports p999 and
// max, the 99.9th percentile and the largest of the samples' differences from the exact form (in 16-bit steps,
// 655 being 1 % of full scale), and exact_ms, one exact run. Kernels: 0 DeNoiseU2HD, 1 DeNoiseLumU2HD,
// 2 U2HDLumSharpen, 3 DeNoiseUHD; pictures: 0 a photograph-like scene, 1 a noisy flat ramp, 2 fine texture.
// BM_HDExactFull/kernel times one exact run of each on the 24-megapixel image.
// BM_HDCancel/kernel/size starts the run on a thread of its own, sets the engine's cancel flag 300 ms in and
// reports cancel_ms, the longest time from the flag to the run's return. Read against BM_MemcpyPreview.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "bench_operator.h"
#include "engine/core/settings/calc.h"

namespace {

const char* const kKernels[] = {"MP_calcPixelDeNoiseU2HD", "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelU2HDLumSharpen",
                                "MP_calcPixelDeNoiseUHD"};

// Deterministic standard normal numbers.
struct Gauss {
    uint32_t state;
    double uniform()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state);
    }
    double next()
    {
        const double u1 = (uniform() + 1.0) / 4294967297.0, u2 = uniform() / 4294967296.0;
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
};

template <class Clean>
bench::Image16 noisy(double sigma, uint32_t seed, Clean clean)
{
    bench::Image16 img;
    img.width = bench::kPreviewWidth;
    img.height = bench::kPreviewHeight;
    img.pixels.resize(static_cast<size_t>(img.width) * img.height * 3);
    Gauss g{seed};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = clean(x, y, c) + sigma * g.next();
                img.pixels[(static_cast<size_t>(y) * img.width + x) * 3 + c] =
                    static_cast<uint16_t>(std::lround(std::clamp(v, 0.0, 65535.0)));
            }
    return img;
}

const bench::Image16& picture(int kind)
{
    static const bench::Image16 pictures[3] = {
        // Sky over ground, discs and bars of other colours with hard edges, soft shading, sensor noise.
        noisy(500.0, 11,
              [](int x, int y, int c) {
                  const int H = bench::kPreviewHeight;
                  double v = y < H / 2 ? 52000.0 - 30.0 * y - 4000.0 * c : 18000.0 + 8.0 * x + 3000.0 * c;
                  for (int k = 0; k < 12; ++k) {
                      const double cx = 150.0 + 147.0 * k, cy = 300.0 + 61.0 * ((k * 7) % 11);
                      const double d = std::hypot(x - cx, y - cy);
                      if (d < 40.0 + 9.0 * k)
                          v = 8000.0 + 4500.0 * ((k + c) % 12) - 80.0 * d;
                  }
                  if (x % 311 < 14)
                      v = 30000.0;
                  return v;
              }),
        noisy(2500.0, 12, [](int x, int, int) { return 20000.0 + 12.0 * x; }),
        noisy(800.0, 13,
              [](int x, int y, int c) {
                  return 32000.0 + 14000.0 * std::sin(2.9 * x + c) * std::sin(2.1 * y) + 5000.0 * ((x / 3 + y / 3) % 2) +
                         4.0 * y;
              }),
    };
    return pictures[kind];
}

void controls(MP_Params& p)
{
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 1.0f;
    bench::setKnots(p, 2, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    p.p[3][1] = 100.0f;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int runOnce(const char* kernel, const bench::Image16& img, std::vector<uint16_t>& dst)
{
    auto params = std::make_unique<MP_Params>();
    bench::refill(*params, controls);
    return MP_calcKernelCPU(kernel, img.width, img.height, const_cast<uint16_t*>(img.pixels.data()), dst.data(), 6, 6,
                            params.get(), -1, 0.0f, 1.0f);
}

void BM_HDPreviewForm(benchmark::State& state)
{
    const char* kernel = kKernels[state.range(0)];
    const bench::Image16& img = picture(static_cast<int>(state.range(1)));
    std::vector<uint16_t> exact(img.pixels.size()), fast(img.pixels.size());
    MP_UI_SetPreviewQuality(0);
    const auto start = std::chrono::steady_clock::now();
    runOnce(kernel, img, exact);
    const double exactMs = msSince(start);
    MP_UI_SetPreviewQuality(1);
    for (auto _ : state) {
        runOnce(kernel, img, fast);
        benchmark::ClobberMemory();
    }
    MP_UI_SetPreviewQuality(0);
    bench::setDifferenceCounters(state, exact, fast);
    state.counters["exact_ms"] = exactMs;
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_HDPreviewForm)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->ArgNames({"kernel", "picture"})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One exact run at the slider ends on the 24-megapixel image (the preview quality off), as a save takes it.
void BM_HDExactFull(benchmark::State& state)
{
    const char* kernel = kKernels[state.range(0)];
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> dst(img.pixels.size());
    MP_UI_SetPreviewQuality(0);
    for (auto _ : state) {
        runOnce(kernel, img, dst);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_HDExactFull)
    ->DenseRange(0, 3)
    ->ArgName("kernel")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_HDCancel(benchmark::State& state)
{
    const int kernel = static_cast<int>(state.range(0));
    const bench::Image16& img = state.range(1) == 0 ? bench::fullImage() : picture(0);
    std::vector<uint16_t> dst(img.pixels.size());
    std::vector<double> latencies;
    const auto run = [&] {
        if (kernel < 4) {
            runOnce(kKernels[kernel], img, dst);
            return;
        }
        auto params = std::make_unique<MP_Params>();
        bench::refill(*params, [](MP_Params& p) { bench::sliders(p, {1.0f, 0.5f, 0.75f, 0.5f}, 4); });
        MP_calcKernelCPU("MP_calcPixelLocalKernelSharpen", img.width, img.height,
                         const_cast<uint16_t*>(img.pixels.data()), dst.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
    };
    for (auto _ : state) {
        MP_UI_SetCancelCalculation(0);
        std::thread worker(run);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto cancelled = std::chrono::steady_clock::now();
        MP_UI_SetCancelCalculation(1);
        worker.join();
        latencies.push_back(msSince(cancelled));
        MP_UI_SetCancelCalculation(0);
    }
    state.counters["cancel_ms"] = *std::max_element(latencies.begin(), latencies.end());
}
// Kernels 0 to 3 as above at the slider ends, 4 local kernel sharpen at radius 16; size 0 the 24-megapixel
// image, 1 the scene of the preview's size; the exact forms (the preview quality off).
BENCHMARK(BM_HDCancel)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->ArgNames({"kernel", "size"})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
