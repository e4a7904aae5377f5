// The sharpeners and AI denoise by kernel name on the 24-megapixel image (argument 0) and the preview
// (argument 1), out of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes. Kernel
// sharpen at its defaults and at "Verwacklung" 1, local kernel sharpen at its smallest window (and its
// largest, once a size, and once more at the preview's size with the preview quality, where its preview
// form is also read against the exact form on three kinds of picture), gradient sharpen at its defaults, AI
// denoise with a tiny network in each of the two slots its strength reads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench_operator.h"
#include "engine/core/netslots.h"
#include "engine/core/settings/calc.h"

namespace {

void gradient(MP_Params& p)
{
    bench::sliders(p, {0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f}, 6);
}

void kernelSharpen(MP_Params& p, float shake)
{
    bench::sliders(p, {shake, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f}, 7);
}

void localKernel(MP_Params& p, float radius)
{
    bench::sliders(p, {radius, 0.5f, 0.75f, 0.5f}, 4);
}

QUORREL_OP_BENCH(GradientSharpen, "MP_calcPixelGradientSharpen", gradient(p));
QUORREL_OP_BENCH(KernelSharpen, "MP_calcPixelKernelSharpen", kernelSharpen(p, 0.5f));
QUORREL_OP_BENCH(KernelSharpenShake1, "MP_calcPixelKernelSharpen", kernelSharpen(p, 1.0f));
QUORREL_OP_BENCH(KernelRGBSharpen, "MP_calcPixelKernelRGBSharpen", kernelSharpen(p, 0.5f));
QUORREL_OP_BENCH(LocalKernelSharpen, "MP_calcPixelLocalKernelSharpen", localKernel(p, 0.0f));

void BM_LocalKernelSharpenRadius16(benchmark::State& state)
{
    bench::runOperator(state, "MP_calcPixelLocalKernelSharpen", [](MP_Params& p) { localKernel(p, 1.0f); });
}
BENCHMARK(BM_LocalKernelSharpenRadius16)->Arg(1)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same on the view's reduced picture: the engine's preview quality lets the window take its lattice.
void BM_LocalKernelSharpenRadius16Preview(benchmark::State& state)
{
    MP_UI_SetPreviewQuality(1);
    bench::runOperator(state, "MP_calcPixelLocalKernelSharpen", [](MP_Params& p) { localKernel(p, 1.0f); });
    MP_UI_SetPreviewQuality(0);
}
BENCHMARK(BM_LocalKernelSharpenRadius16Preview)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A picture of the preview's size: `clean` plus seeded noise of `sigma`, per channel.
template <class Clean>
bench::Image16 previewPicture(double sigma, uint32_t seed, Clean clean)
{
    bench::Image16 img;
    img.width = bench::kPreviewWidth;
    img.height = bench::kPreviewHeight;
    img.pixels.resize(static_cast<size_t>(img.width) * img.height * 3);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                const double noise = sigma * (static_cast<double>(seed >> 8) / 16777216.0 - 0.5) * 3.46;
                img.pixels[(static_cast<size_t>(y) * img.width + x) * 3 + c] =
                    static_cast<uint16_t>(std::clamp(clean(x, y, c) + noise, 0.0, 65535.0));
            }
    return img;
}

// 0 a photograph-like scene (sky over ground, discs with soft rims, hard bars), 1 a ramp under strong noise,
// 2 fine texture (crossed sines of periods near two and three pixels and 3-pixel checks).
const bench::Image16& kindOfPicture(int kind)
{
    static const bench::Image16 pictures[3] = {
        previewPicture(400.0, 21,
                       [](int x, int y, int c) {
                           double v = y < bench::kPreviewHeight / 2 ? 50000.0 - 25.0 * y - 3000.0 * c
                                                                   : 16000.0 + 6.0 * x + 2000.0 * c;
                           for (int k = 0; k < 10; ++k) {
                               const double d = std::hypot(x - (160.0 + 170.0 * k), y - (320.0 + 70.0 * ((k * 7) % 9)));
                               if (d < 50.0 + 8.0 * k)
                                   v = 60000.0 - 4000.0 * ((k + c) % 9) - 0.5 * d * d;
                           }
                           return x % 277 < 12 ? 28000.0 : v;
                       }),
        previewPicture(2500.0, 22, [](int x, int, int) { return 18000.0 + 15.0 * x; }),
        previewPicture(600.0, 23,
                       [](int x, int y, int c) {
                           return 32000.0 + 12000.0 * std::sin(2.9 * x + c) * std::sin(2.1 * y) +
                                  6000.0 * ((x / 3 + y / 3) % 2);
                       }),
    };
    return pictures[kind];
}

// The preview form of local kernel sharpen at radius 16 and 11 (the smallest the lattice takes), full strength
// without damping, against the exact form on the three pictures: the time of the preview form, and p999 and
// max, the 99.9th percentile and the largest of the samples' differences (in 16-bit steps, 655 being 1 % of
// full scale). BM_LocalKernelPreviewForm/radius/picture.
void BM_LocalKernelPreviewForm(benchmark::State& state)
{
    const bench::Image16& img = kindOfPicture(static_cast<int>(state.range(1)));
    const float radius = static_cast<float>(state.range(0) - 1) / 15.0f;
    const auto run = [&](std::vector<uint16_t>& out) {
        auto params = std::make_unique<MP_Params>();
        bench::refill(*params, [radius](MP_Params& p) { bench::sliders(p, {radius, 1.0f, 0.0f, 0.5f}, 4); });
        std::vector<uint16_t> src = img.pixels;
        MP_calcKernelCPU("MP_calcPixelLocalKernelSharpen", img.width, img.height, src.data(), out.data(), 6, 6,
                         params.get(), -1, 0.0f, 1.0f);
    };
    std::vector<uint16_t> exact(img.pixels.size()), fast(img.pixels.size());
    run(exact);
    MP_UI_SetPreviewQuality(1);
    for (auto _ : state) {
        run(fast);
        benchmark::ClobberMemory();
    }
    MP_UI_SetPreviewQuality(0);
    bench::setDifferenceCounters(state, exact, fast);
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_LocalKernelPreviewForm)
    ->ArgsProduct({{16, 11}, {0, 1, 2}})
    ->ArgNames({"radius", "picture"})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A 3 x 3 -> 1 x 1 network with hidden layers of 6, small seeded weights, in `slot`.
void tinyNetwork(int slot, uint32_t seed)
{
    MP_UI_SetAINet(slot, 3, 3, 3, 1, 1, 3, 27, 6, 6, 6, 3, 0, 0, 0, 0, 0, 0, 1);
    float* m[4] = {MP_GetAINetWeights1(slot), MP_GetAINetWeights2(slot), MP_GetAINetWeights3(slot),
                   MP_GetAINetWeights4(slot)};
    for (int k = 0; k < 4; ++k)
        for (int64_t i = 0; i < MP_GetAINetWeightCount(slot, k + 1); ++i) {
            seed = seed * 1664525u + 1013904223u;
            m[k][i] = (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * 0.2f;
        }
}

void BM_DeNoiseAI(benchmark::State& state)
{
    tinyNetwork(5, 1);
    tinyNetwork(10, 2);
    bench::runOperator(state, "MP_calcPixelDeNoiseAIQ1", [](MP_Params& p) {
        p.p[0][0] = 0.6f;
        bench::flatCurve(p, 1);
        p.p[2][1] = 100.0f;
        p.previewscalingfactor = 1.0f;
    });
    MP_UI_FreeAINet(5);
    MP_UI_FreeAINet(10);
}
BENCHMARK(BM_DeNoiseAI)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The other qualities with empty slots: the frame around the networks (two copies and the blend).
QUORREL_OP_BENCH(DeNoiseAIQ2Empty, "MP_calcPixelDeNoiseAIQ2", p.p[0][0] = 0.6f; bench::flatCurve(p, 1);
                 p.p[2][1] = 100.0f);
QUORREL_OP_BENCH(DeNoiseAIQ3Empty, "MP_calcPixelDeNoiseAIQ3", p.p[0][0] = 0.6f; bench::flatCurve(p, 1);
                 p.p[2][1] = 100.0f);
QUORREL_OP_BENCH(DeNoiseAIQ4Empty, "MP_calcPixelDeNoiseAIQ4", p.p[0][0] = 0.6f; bench::flatCurve(p, 1);
                 p.p[2][1] = 100.0f);

}  // namespace
