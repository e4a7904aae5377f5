// Mask steps, mask operators and colour layers on the 24-megapixel image (argument 0) and the preview
// (argument 1); read them against BM_Memcpy and BM_MemcpyPreview of the same image bytes. The masked blend
// moves about 1.7 times a memcpy's bytes (two images read, one written, one plane read).
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "bench_assets.h"
#include "bench_image.h"
#include "engine/core/buffers.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/exec/dispatcher.h"
#include "engine/ops/masks/colormodule.h"
#include "engine/ops/masks/mask_core.h"
#include "gui/base/program.h"

namespace {

const bench::Image16& imageOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
}

void BM_BlendWithMask(benchmark::State& state)
{
    const bench::Image16& img = imageOf(state);
    const size_t pixels = size_t(img.width) * img.height;
    std::vector<uint16_t> after(img.pixels.size());
    std::vector<uint16_t> mask(pixels);
    for (size_t i = 0; i < pixels; ++i)
        mask[i] = img.pixels[3 * i + 1];
    for (auto _ : state) {
        MP_blendWithMask(img.width, img.height, img.pixels.data(), after.data(), mask.data());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_BlendWithMask)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A mask operator in place on a copy of the image, with the work set prepared (reset) outside the timed
// part as the render prepares it before every mask operator. A case whose operator fails (a network mask
// without its network, say) reports the error instead of a time.
void runMaskOperator(benchmark::State& state, const char* kernel, const std::function<void(MP_Params&)>& set)
{
    const bench::Image16& img = imageOf(state);
    std::vector<uint16_t> work(img.pixels);
    auto params = std::make_unique<MP_Params>();
    int result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *params = MP_Params{};
        params->lumr = 0.3333f;
        params->lumg = 0.3334f;
        params->lumb = 0.3333f;
        params->previewscalingfactor = state.range(0) == 0 ? 1.0f : 0.32f;
        set(*params);
        MP_UI_PrepareMaskBuffers(img.width, img.height, 1);
        state.ResumeTiming();
        result = MP_calcKernelCPU(kernel, img.width, img.height, work.data(), work.data(), 6, 6, params.get(), -1,
                                  0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    if (result != 0)
        state.SkipWithError("the operator failed");
    MP_UI_FreeMaskBuffers(1);
    bench::setMegapixels(state, img.width, img.height);
}

#define QUORREL_MASK_BENCH(name, kernel, ...)                                                                      \
    void BM_##name(benchmark::State& state) { runMaskOperator(state, kernel, [](MP_Params& p) { __VA_ARGS__; }); } \
    BENCHMARK(BM_##name)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)

// Catalogue defaults: level 0.5, smoothing 0.1 (5 px at full size), add 0.5, no invert, no show.
#define MASK_DEFAULTS p.p[0][0] = 0.5f; p.p[1][0] = 0.1f; p.p[2][0] = 0.5f

QUORREL_MASK_BENCH(MaskLuminance, "MP_calcPixelMaskLuminance", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskSaturation, "MP_calcPixelMaskSaturation", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskColor, "MP_calcPixelMaskColor", MASK_DEFAULTS; p.p[5][2] = p.p[5][3] = p.p[5][4] = 0.5f);
QUORREL_MASK_BENCH(MaskHighlights, "MP_calcPixelMaskHighlights", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskMidtones, "MP_calcPixelMaskMidtones", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskShadows, "MP_calcPixelMaskShadows", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskChannelR, "MP_calcPixelMaskChannelR", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskChannelG, "MP_calcPixelMaskChannelG", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskChannelB, "MP_calcPixelMaskChannelB", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskMinMax, "MP_calcPixelMaskMinMax", p.p[0][0] = 0.251f; p.p[1][0] = 0.75f; p.p[2][0] = 0.1f;
                   p.p[3][0] = 0.5f);
QUORREL_MASK_BENCH(MaskGradation, "MP_calcPixelMaskGradation", p.p[0][0] = 0.1f; p.p[1][0] = 0.5f;
                   for (int i = 0; i < 6; ++i) { p.p[4][2 * i] = p.p[4][2 * i + 1] = 0.2f * i; });
QUORREL_MASK_BENCH(MaskDetail, "MP_calcPixelMaskDetail", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskNonDetail, "MP_calcPixelMaskNonDetail", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskArtifacts, "MP_calcPixelMaskArtifacts", MASK_DEFAULTS);
QUORREL_MASK_BENCH(MaskGradient, "MP_calcPixelMaskGradient", p.p[0][0] = 0.5f; p.p[3][0] = 0.1f; p.p[3][1] = 0.5f;
                   p.p[3][2] = 0.9f; p.p[3][3] = 0.5f);
QUORREL_MASK_BENCH(MaskVignette, "MP_calcPixelMaskVignette", p.p[0][0] = 0.5f; p.p[3][0] = p.p[3][1] = 0.5f);
QUORREL_MASK_BENCH(MaskExpVignette, "MP_calcPixelMaskExpVignette", p.p[0][0] = 0.5f; p.p[1][0] = 0.5f;
                   p.p[4][0] = p.p[4][1] = 0.5f);
QUORREL_MASK_BENCH(MaskSkin, "MP_calcPixelMaskSkin", p.p[0][0] = 0.5f);
QUORREL_MASK_BENCH(MaskProtectSkin, "MP_calcPixelMaskProtectSkin", p.p[0][0] = 0.5f);
QUORREL_MASK_BENCH(MaskSky, "MP_calcPixelMaskSky", p.p[0][0] = 0.5f; p.p[4][0] = p.p[4][1] = 0.5f);
QUORREL_MASK_BENCH(MaskGrass, "MP_calcPixelMaskGrass", p.p[0][0] = 0.5f);
// The network masks run the standard networks that the program ships, loaded once before the first case.
void loadNetworks()
{
    static const bool done = [] {
        bench_assets::LoadStandardNetworks(Program::ProgramFolder() + QStringLiteral("/ai/"));
        return true;
    }();
    (void)done;
}
QUORREL_MASK_BENCH(MaskAIDepthmap, "MP_calcPixelMaskAIDepthmap", loadNetworks(); p.p[0][0] = 0.5f; p.p[1][0] = 0.5f);
QUORREL_MASK_BENCH(MaskAISky, "MP_calcPixelMaskAISky", loadNetworks(); p.p[0][0] = 0.5f);
QUORREL_MASK_BENCH(MaskRemove, "MP_calcPixelMaskRemove", );

// Colour layers in place: one layer, and ten, each selecting a sixth of the hues with soft edges.
void BM_CMEffects(benchmark::State& state)
{
    const bench::Image16& img = imageOf(state);
    const int layers = static_cast<int>(state.range(1));
    std::vector<uint16_t> work(img.pixels);
    MP_CM_InitHSVTable();
    auto job = std::make_unique<MP_CMEffectsJob>();
    std::memset(job.get(), 0, sizeof(MP_CMEffectsJob));
    job->width = img.width;
    job->height = img.height;
    job->src = job->dst = work.data();
    for (int i = 0; i < layers; ++i) {
        job->active[i] = 1;
        job->srchuemin[i] = 0.1f * i;
        job->srchuemax[i] = 0.1f * i + 0.17f;
        job->srcsatmin[i] = 0.1f;
        job->srcsatmax[i] = 1.0f;
        job->srcval[i] = 0.1f;
        job->srcsoftness[i] = 0.3f;
        job->dsthue[i] = 0.1f * i + 0.1f;
        job->dstsat[i] = 0.6f;
        job->dstval[i] = 0.15f;
        job->dstsatcontrast[i] = 0.5f;
        job->dstvalcontrast[i] = 0.55f;
    }
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), img.pixels.data(), img.bytes());
        state.ResumeTiming();
        MP_UI_CalcCMEffects(job.get());
        benchmark::ClobberMemory();
    }
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_CMEffects)->Args({0, 1})->Args({0, 10})->Args({1, 1})->Args({1, 10})->UseRealTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
