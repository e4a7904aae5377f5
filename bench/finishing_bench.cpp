// The finishing assistants in the render. BM_FinishingRender renders an empty stack at preview size with
// all of them off (argument 0) and with a film type, all five optimizers, a colour tone, both grains and
// luminance blending on (argument 1), read against BM_MemcpyPreview. BM_BlendByMode mixes the colours of a
// 24-megapixel copy back into the image (luminance blending's engine step, mode 0), read against BM_Memcpy.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_image.h"
#include "engine/core/convert.h"
#include "engine/core/settings/calc.h"
#include "engine/exec/opencl.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"

namespace {

SRenderSettings AllFinishingOn()
{
    SRenderSettings s;
    FilmTypeValues film{};
    const float values[25] = {0.2f,  0.7f,  0.3f,  0.0f, 0.8f,  0.5f, 0.4f, 0.35f, 0.75f, 0.6f, 0.4f, 0.3f, 0.7f,
                              0.65f, 0.45f, 0.55f, 0.5f, 0.3f,  0.9f, 0.2f, 0.1f, 0.0f,  0.6f,  0.1f, 0.9f};
    std::copy(values, values + 25, film.begin());
    s.filmTypes = {film};
    s.filmTypeIndex = 1;
    s.filmIntensity = 0.8f;
    s.filmGrain = 0.5f;
    s.optimizeDeNoise = s.optimizeGamma = s.optimizeContrast = s.optimizeColor = s.optimizeSharpen = true;
    s.colorTonesType = 2;
    s.colorTonesOpacity = 0.75f;
    s.colorTonesSaturation = 0.75f;
    s.colorTonesHue = 0.6f;
    s.grainQualityIndex = 1;
    s.grainNatural = true;
    s.grainNaturalISO = 0.4f;
    s.grainNaturalSize = 0.3f;
    s.grainNaturalRandom = 0.5f;
    s.grainFractal = true;
    s.grainFractalISO = 0.4f;
    s.grainFractalIterations = 0.5f;
    s.grainFractalRandom = 0.25f;
    s.hslBlendValue = 0.6f;
    return s;
}

void BM_FinishingRender(benchmark::State& state)
{
    const bench::Image16& img = bench::previewImage();
    MP_UI_SetVerbose(0);
    const SRenderSettings settings = state.range(0) == 0 ? SRenderSettings() : AllFinishingOn();
    SetRenderSettings(settings);
    CPostProcessing stack;
    for (auto _ : state) {
        PrepareWorkBuffer(img.pixels.data(), img.width, img.height, img.width, img.height, false);
        stack.Process(img.width, img.height, false);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
    SetRenderSettings(SRenderSettings());
    FreeWorkBuffers();
    OpenCLManager::deleteInstance();
}
BENCHMARK(BM_FinishingRender)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BlendByMode(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> target(img.pixels);
    for (auto _ : state) {
        MP_UI_BlendByMode(img.width, img.height, 0.6f, img.pixels.data(), target.data(), 0);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_BlendByMode)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
