// The non-local-means denoisers and sharpeners by kernel name on the 24-megapixel image (argument 0) and
// the preview (argument 1), out of place; read them against BM_Memcpy and BM_MemcpyPreview of the same
// bytes. The denoisers also report "noise": the standard deviation of the result against the benchmark
// image's noise-free gradients (about 1180 in the source). Peer: OpenCV's fastNlMeansDenoisingColored on the
// 8-bit copy of the image (scripts/bench-peers.d/denoise_hd.sh).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench_operator.h"
#include "engine/core/settings/calc.h"

namespace {

using bench::setKnots;

// Standard deviation of out - clean over the three channels, a 16-pixel margin left out; clean is
// makeImage's gradients without their noise.
double noiseLeft(const bench::Image16& img, const std::vector<uint16_t>& out)
{
    const int w = img.width, h = img.height;
    double sum = 0.0, sq = 0.0;
    long long n = 0;
    for (int y = 16; y < h - 16; y += 3)
        for (int x = 16; x < w - 16; x += 3) {
            const double clean[3] = {double((x * 65535) / w), double((y * 65535) / h),
                                     double(((x + y) * 32767) / (w + h))};
            const uint16_t* p = out.data() + (static_cast<size_t>(y) * w + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const double d = p[c] - clean[c];
                sum += d;
                sq += d * d;
                ++n;
            }
        }
    const double mean = sum / double(n);
    return std::sqrt(sq / double(n) - mean * mean);
}

// Strength, quality, a masking curve at 1, plain layer, at full size.
void controls(MP_Params& p, float strength, float quality)
{
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    setKnots(p, 2, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    p.p[3][1] = 100.0f;
}

void runDenoiser(benchmark::State& state, const char* kernel, float strength, float quality)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    std::vector<uint16_t> src = img.pixels;
    std::vector<uint16_t> dst(img.pixels.size());
    auto params = std::make_unique<MP_Params>();
    for (auto _ : state) {
        state.PauseTiming();
        bench::refill(*params, [&](MP_Params& p) { controls(p, strength, quality); });
        state.ResumeTiming();
        MP_calcKernelCPU(kernel, img.width, img.height, src.data(), dst.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
    state.counters["noise"] = noiseLeft(img, dst);
}

#define HD_DENOISE_BENCH(name, kernel, strength, quality)                                                        \
    void BM_##name(benchmark::State& state) { runDenoiser(state, kernel, strength, quality); }                   \
    BENCHMARK(BM_##name)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)

// Luma HD at its default quality (K 2, L 3: a 7-pixel window) and at 1.0 (L 10: 21 pixels); "Schärfe" 1,
// whose h = 0.09 matches the image's noise of about 1.8 %.
HD_DENOISE_BENCH(DeNoiseLumHD, "MP_calcPixelDeNoiseLumHD", 1.0f, 0.223f);
HD_DENOISE_BENCH(DeNoiseLumHDQuality1, "MP_calcPixelDeNoiseLumHD", 1.0f, 1.0f);
HD_DENOISE_BENCH(DeNoiseLumUHD, "MP_calcPixelDeNoiseLumUHD", 1.0f, 0.5f);
HD_DENOISE_BENCH(DeNoiseLumU2HD, "MP_calcPixelDeNoiseLumU2HD", 1.0f, 0.195f);
// Chroma HD at its defaults ("Schärfe" 0.3, quality 0.223).
HD_DENOISE_BENCH(DeNoiseHD, "MP_calcPixelDeNoiseHD", 0.3f, 0.223f);
HD_DENOISE_BENCH(DeNoiseUHD, "MP_calcPixelDeNoiseUHD", 0.3f, 0.5f);
HD_DENOISE_BENCH(DeNoiseU2HD, "MP_calcPixelDeNoiseU2HD", 0.3f, 0.195f);
HD_DENOISE_BENCH(DeNoiseLumIterHD, "MP_calcPixelDeNoiseLumIterHD", 1.0f, 0.223f);
QUORREL_OP_BENCH(HDLumSharpen, "MP_calcPixelHDLumSharpen", controls(p, 0.5f, 0.223f));
// The two device twins at their defaults.
QUORREL_DEVICE_BENCH(DeNoiseLumHD, "MP_calcPixelDeNoiseLumHD", controls(p, 1.0f, 0.223f));
QUORREL_DEVICE_BENCH(HDLumSharpen, "MP_calcPixelHDLumSharpen", controls(p, 0.5f, 0.223f));
QUORREL_OP_BENCH(UHDLumSharpen, "MP_calcPixelUHDLumSharpen", controls(p, 0.5f, 0.5f));
QUORREL_OP_BENCH(U2HDLumSharpen, "MP_calcPixelU2HDLumSharpen", controls(p, 0.5f, 0.195f));
QUORREL_OP_BENCH(HDSharpen, "MP_calcPixelHDSharpen", controls(p, 0.5f, 0.223f));
// The largest window (quality 1, L 50) on a preset thumbnail, where it is wider than the picture.
QUORREL_THUMBNAIL_BENCH(DeNoiseU2HDQuality1, "MP_calcPixelDeNoiseU2HD", controls(p, 1.0f, 1.0f));
QUORREL_THUMBNAIL_BENCH(DeNoiseLumU2HDQuality1, "MP_calcPixelDeNoiseLumU2HD", controls(p, 1.0f, 1.0f));

// The largest window (quality 1, L 50) over the preview's width and 120 of its rows on one thread: the paired
// strips' kernel alone, a figure that another program's load on the other processors moves little.
void BM_DeNoiseU2HDQuality1OneThread(benchmark::State& state)
{
    const char* kernel = state.range(0) == 0 ? "MP_calcPixelDeNoiseU2HD" : "MP_calcPixelDeNoiseLumU2HD";
    const bench::Image16& img = bench::previewImage();
    const int rows = 120;
    std::vector<uint16_t> src(img.pixels.begin(), img.pixels.begin() + static_cast<size_t>(img.width) * rows * 3);
    std::vector<uint16_t> dst(src.size());
    auto params = std::make_unique<MP_Params>();
    const int threads = MP_UI_GetThreadCount();
    MP_UI_SetThreadCountForTests(1);
    for (auto _ : state) {
        state.PauseTiming();
        bench::refill(*params, [](MP_Params& p) { controls(p, 1.0f, 1.0f); });
        state.ResumeTiming();
        MP_calcKernelCPU(kernel, img.width, rows, src.data(), dst.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    MP_UI_SetThreadCountForTests(threads);
    state.SetLabel(kernel);
    bench::setMegapixels(state, img.width, rows);
}
BENCHMARK(BM_DeNoiseU2HDQuality1OneThread)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The masked operators at their catalogue defaults: curve 7, layer 8, mask controls 2..6.
void maskedControls(MP_Params& p, float strength, float quality, float level, float smoothing, float invert)
{
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    p.p[2][0] = level;
    p.p[3][0] = smoothing;
    p.p[4][0] = 0.5f;
    p.p[5][0] = invert;
    setKnots(p, 7, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    p.p[8][1] = 100.0f;
}

QUORREL_OP_BENCH(MaskDeNoiseLumHD, "MP_calcPixelMaskDeNoiseLumHD", maskedControls(p, 0.3f, 0.223f, 0.5f, 0.1f, 1.0f));
QUORREL_OP_BENCH(MaskDeNoiseArtifactsLumHD, "MP_calcPixelMaskDeNoiseArtifactsLumHD",
                 maskedControls(p, 0.3f, 0.112f, 0.8f, 0.0f, 0.0f));
QUORREL_OP_BENCH(MaskHDLumSharpen, "MP_calcPixelMaskHDLumSharpen", maskedControls(p, 0.5f, 0.223f, 0.5f, 0.1f, 0.0f));

}  // namespace
