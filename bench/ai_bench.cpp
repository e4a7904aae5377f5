// Network inference on the 24-megapixel image (argument 0) and the preview (argument 1), read against
// BM_Memcpy and BM_MemcpyPreview: a 3 x 3 -> 1 x 1 network of about 7,600 weights (reported in
// multiply-adds per second), a 1 x 1 network (the cost of the frame around the forward pass), the feature
// preparation with every plane on, and every AI operator at preview size with its slot filled. No open-source peer runs
// these networks.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench_operator.h"
#include "engine/core/netslots.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/ai/network.h"

namespace {

// Seconds of processor time of the whole process (every thread). On a shared machine a benchmark's wall time
// depends on how many runnable threads it has against the other load of its cores; its processor time does
// not, so "MAC/cpu-s" compares the work per core of runs with different thread counts.
double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct BenchNet {
    MP_NN_Description d;
    std::vector<float> W[4];
    int64_t weights = 0;
};

// sx x sy RGB blocks to one RGB pixel, three hidden layers of `hidden` neurons, small seeded weights.
BenchNet makeNet(int sxy, int hidden)
{
    BenchNet n;
    n.d.sx = n.d.sy = sxy;
    n.d.dx = n.d.dy = 1;
    n.d.s1 = sxy * sxy * 3;
    n.d.s2 = n.d.s3 = n.d.s4 = hidden;
    n.d.se = 3;
    const int s[5] = {n.d.s1, n.d.s2, n.d.s3, n.d.s4, n.d.se};
    uint32_t seed = 12345;
    for (int k = 0; k < 4; ++k) {
        n.W[k].resize(static_cast<size_t>((s[k] + 1) * s[k + 1]));
        for (float& v : n.W[k]) {
            seed = seed * 1664525u + 1013904223u;
            v = (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * 0.2f;
        }
        n.weights += static_cast<int64_t>(n.W[k].size());
    }
    return n;
}

// Argument 0: the image (0: 24 megapixels, 1: preview); argument 1: worker threads (0: the engine's count).
void runInference(benchmark::State& state, const BenchNet& n)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    const int saved = MP_UI_GetThreadCount();
    if (state.range(1) > 0)
        MP_UI_SetThreadCountForTests(static_cast<int>(state.range(1)));
    std::vector<uint16_t> dst(img.pixels.size());
    const MP_NN_Description& d = n.d;
    const double cpu0 = processSeconds();
    for (auto _ : state) {
        MP_NN_Apply(img.pixels.data(), dst.data(), img.width, img.height, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1,
                    1, 1, 1, n.W[0].data(), n.W[1].data(), n.W[2].data(), n.W[3].data(), d.sx, d.sy, 3, 1, 1, 3,
                    d.s1, d.s2, d.s3, d.s4, d.se, 0, 0, 0, 0, 0, 0, 1, -1, 0, 0);
        benchmark::ClobberMemory();
    }
    const double cpu = processSeconds() - cpu0;
    state.counters["threads"] = MP_UI_GetThreadCount();
    MP_UI_SetThreadCountForTests(saved);
    bench::setMegapixels(state, img.width, img.height);
    const double macs =
        static_cast<double>(n.weights) * img.width * img.height * static_cast<double>(state.iterations());
    state.counters["MAC/s"] = benchmark::Counter(macs, benchmark::Counter::kIsRate);
    state.counters["MAC/cpu-s"] = macs / cpu;
}

void BM_NNInference3x3(benchmark::State& state) { runInference(state, makeNet(3, 54)); }
BENCHMARK(BM_NNInference3x3)
    ->Args({0, 0})
    ->Args({0, 2})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_NNInference1x1(benchmark::State& state) { runInference(state, makeNet(1, 3)); }
BENCHMARK(BM_NNInference1x1)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// All 29 planes; the operator planes run their drivers through the dispatcher.
void BM_NNFeatures(benchmark::State& state)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    MP_NN_Reset();
    const uint64_t everyPlane = 0x1FFull | 0xF000ull | 0xF00000ull | (0xFull << 32) | (0xFull << 40);
    MP_NN_Configure(1, 1, 1, 1, 20, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, everyPlane, 1, -1, -1, -1, -1, -1, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MP_NN_PrepareFeatures(img.pixels.data(), img.width, img.height));
        benchmark::ClobberMemory();
    }
    MP_NN_FreeFeaturePlanes();
    MP_NN_FreeBuffer();
    MP_NN_Reset();
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_NNFeatures)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The AI operators at preview size, each with a 3 x 3 network in its slot.
const char* const kAIOperators[] = {
    "MP_calcPixelAIJpgArtifacts", "MP_calcPixelAIDayToNight",   "MP_calcPixelAIOptimize",
    "MP_calcPixelAISunlight",     "MP_calcPixelAICompress",     "MP_calcPixelAIMicrodetails",
    "MP_calcPixelAISharpen",      "MP_calcPixelAIDenoise",      "MP_calcPixelAIGlamour",
    "MP_calcPixelAIDetails",      "MP_calcPixelAIColorBalance", "MP_calcPixelAIColorAge",
    "MP_calcPixelAIBlueShadow",   "MP_calcPixelAIDeHaze",       "MP_calcPixelAIHDRContrast"};

void BM_AIOperator(benchmark::State& state)
{
    const int member = static_cast<int>(state.range(0));
    const int slot = 30 + member;
    const BenchNet n = makeNet(3, 27);
    const MP_NN_Description& d = n.d;
    MP_UI_SetAINet(slot, d.sx, d.sy, 3, 1, 1, 3, d.s1, d.s2, d.s3, d.s4, d.se, 0, 0, 0, 0, 0, 0, 1);
    float* m[4] = {MP_GetAINetWeights1(slot), MP_GetAINetWeights2(slot), MP_GetAINetWeights3(slot),
                   MP_GetAINetWeights4(slot)};
    for (int k = 0; k < 4; ++k)
        std::copy(n.W[k].begin(), n.W[k].end(), m[k]);
    state.SetLabel(kAIOperators[member]);
    const bench::Image16& img = bench::previewImage();
    std::vector<uint16_t> src = img.pixels;
    std::vector<uint16_t> dst(img.pixels.size());
    auto params = std::make_unique<MP_Params>();
    for (auto _ : state) {
        state.PauseTiming();
        bench::refill(*params, [](MP_Params& p) {
            p.p[0][0] = 0.5f;
            bench::flatCurve(p, 1);
            p.p[2][1] = 100.0f;
            p.previewscalingfactor = 1.0f;
        });
        state.ResumeTiming();
        MP_calcKernelCPU(kAIOperators[member], img.width, img.height, src.data(), dst.data(), 6, 6, params.get(), -1,
                         0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
    MP_UI_FreeAINet(slot);
}
BENCHMARK(BM_AIOperator)->DenseRange(0, 14)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// ---- Training: the error evaluation and one training iteration of a 3 x 3 -> 1 x 1 network (the network
// of BM_NNInference3x3, about 7,600 weights) on a 2000 x 1500 pair, read against BM_Memcpy of the pair.
// Counters: evaluated samples and multiply-adds per second.

namespace {

struct TrainPair {
    int w = 2000, h = 1500;
    std::vector<unsigned short> source, dest;
    TrainPair() : source(size_t(2000) * 1500 * 3), dest(source.size())
    {
        for (size_t i = 0; i < source.size(); ++i) {
            source[i] = static_cast<unsigned short>((i * 7919u) % 65536u);
            dest[i] = static_cast<unsigned short>(source[i] / 2 + 16384);
        }
    }
};

const TrainPair& trainPair()
{
    static const TrainPair pair;
    return pair;
}

// The trainer configured as the 3 x 3 bench network, with the pair's options.
int64_t configureTrainer(int subdivide, int permutation, int contrast)
{
    MP_NN_Reset();
    MP_NN_Configure(3, 3, 1, 1, 56, subdivide, 3, 3, 1, 1, 0, 0, 0, permutation, contrast, 0, 0, 0, 1, 27, 54, 54, 54, 3,
                    7);
    MP_NN_InitWeights();
    return MP_NN_GetWeightCount();
}

// Argument 0: worker threads; argument 1: 1 for the permutation and contrast versions. The inference at a
// thread count of 1 runs its two bands per worker on two threads at once: BM_NNInference3x3/1/1 is read
// against the two-task evaluation (2/0), a one-task evaluation runs on one thread. Pinned to one core
// (taskset), "MAC/cpu-s" of the two reads alike whatever their thread counts.
void BM_NNTrainError(benchmark::State& state)
{
    const TrainPair& p = trainPair();
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCountForTests(static_cast<int>(state.range(0)));
    const bool variants = state.range(1) != 0;
    const int64_t weights = configureTrainer(1, variants ? 1 : 0, variants ? 1 : 0);
    const int points = MP_NN_TrainGridCount(p.w, p.h, 56);
    const int samples = (points + 1) / 2 * (variants ? 5 : 1);
    const double cpu0 = processSeconds();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MP_NN_CalcTrainError(p.source.data(), p.dest.data(), p.w, p.h, MP_NN_GetWeights1(),
                                                      MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4(),
                                                      56, MP_UI_GetThreadCount(), 0));
    }
    const double cpu = processSeconds() - cpu0;
    state.counters["samples"] = samples;
    state.counters["MAC/s"] = benchmark::Counter(double(weights) * samples * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
    state.counters["MAC/s/worker"] = benchmark::Counter(
        double(weights) * samples * double(state.iterations()) / double(state.range(0)), benchmark::Counter::kIsRate);
    state.counters["MAC/cpu-s"] = double(weights) * samples * double(state.iterations()) / cpu;
    MP_NN_Reset();
    MP_UI_SetThreadCountForTests(saved);
}
BENCHMARK(BM_NNTrainError)
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({8, 0})
    ->Args({1, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

std::atomic<int64_t> g_Evaluations{0};
void countEvaluation(int task)
{
    if (task == 0) ++g_Evaluations;
}

// One training iteration over every 76th weight (about a hundred weights, up to two evaluations each).
void BM_NNTrainIteration(benchmark::State& state)
{
    const TrainPair& p = trainPair();
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCountForTests(static_cast<int>(state.range(0)));
    const int64_t weights = configureTrainer(76, 0, 0);
    const int points = MP_NN_TrainGridCount(p.w, p.h, 56);
    int c = 0;
    g_Evaluations = 0;
    MP_NN_TrainErrorBandHook = countEvaluation;
    for (auto _ : state)
        c = MP_NN_Train(0.95f, 0.05f, 20.0f, p.source.data(), p.dest.data(), p.w, p.h, -1, 1, c, 1, 0.0f, 1.0f);
    MP_NN_TrainErrorBandHook = nullptr;
    const double samples = double(g_Evaluations.load()) * ((points + 1) / 2);
    state.counters["samples"] = benchmark::Counter(samples, benchmark::Counter::kIsRate);
    state.counters["MAC/s"] = benchmark::Counter(samples * double(weights), benchmark::Counter::kIsRate);
    MP_NN_Reset();
    MP_NN_FreeFeaturePlanes();
    MP_UI_SetThreadCountForTests(saved);
}
BENCHMARK(BM_NNTrainIteration)->Arg(1)->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
