// Sky and weather scenes on the 24-megapixel and the preview image, next to BM_Memcpy / BM_MemcpyPreview.
// The moon and fog pictures are 8-bit 512 x 512 noise, the snow sheet 576 x 640 16-bit noise, registered
// once. Rain and snow draw with lock-free schemes that limit their parallelism, so they also run at full
// density with 1, 4 and 8 workers on the 24-megapixel image.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_image.h"
#include "bench_operator.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"

namespace {

// Fills one texture slot with reproducible noise from a linear congruential generator. The seed is
// taken by reference and runs on from one texture to the next, so slots of equal size still get
// different bytes.
void noiseTexture(int slot, int w, int h, int bytesPerPixel, uint32_t& seed)
{
    if (MP_UI_AllocTexture(slot, w, h, bytesPerPixel, 0) != 0)
        return;
    auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
    // Widening w first keeps the whole product in 64 bits; the snow sheet gives 576 * 640 * 6 =
    // 2211840 bytes.
    for (int64_t i = 0, n = int64_t{w} * h * bytesPerPixel; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat quickly: with an
        // odd factor and an odd increment the lowest one merely alternates.
        t[i] = static_cast<uint8_t>(seed >> 24);
    }
}

void registerTextures()
{
    // The initializer of a static local runs once even with concurrent callers, so every record
    // function that needs textures can call this and later calls cost next to nothing.
    static const bool done = [] {
        uint32_t seed = 11;
        noiseTexture(1, 512, 512, 3, seed);
        noiseTexture(32, 576, 640, 6, seed);
        for (int slot = 520; slot < 528; ++slot)
            noiseTexture(slot, 512, 512, 3, seed);
        return true;
    }();
    (void)done;
}

void moonRecord(MP_Params& p)
{
    registerTextures();
    const float sliders[5] = {0.2f, 0.5f, 0.8f, 0.25f, 0.2f};
    for (int i = 0; i < 5; ++i)
        p.p[i][0] = sliders[i];
    p.p[5][0] = 0.5f;
    p.p[5][1] = 0.2f;
    // Element 1 of the layer control's block is the opacity, 100 being full. The block follows the
    // last control, so its index differs from record to record.
    p.p[6][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

// Full density.
void rainRecord(MP_Params& p)
{
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.4f;
    p.p[2][0] = 0.39f;
    p.p[3][0] = 0.5f;
    p.p[4][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void snowRecord(MP_Params& p)
{
    registerTextures();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.495f;
    p.p[2][0] = 0.75f;
    p.p[3][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void rainbowRecord(MP_Params& p)
{
    const float sliders[5] = {0.5f, 0.5f, 0.4f, 0.1f, 0.9f};
    for (int i = 0; i < 5; ++i)
        p.p[i][0] = sliders[i];
    p.p[5][0] = p.p[5][1] = 0.5f;
    p.p[6][1] = 100.0f;
}

void auroraRecord(MP_Params& p)
{
    const float sliders[4] = {0.5f, 0.25f, 0.7f, 0.3f};
    for (int i = 0; i < 4; ++i)
        p.p[i][0] = sliders[i];
    // End points as x1, y1, x2, y2: the line runs from (0.1, 0.15) to (0.9, 0.35).
    const float line[4] = {0.1f, 0.15f, 0.9f, 0.35f};
    for (int i = 0; i < 4; ++i)
        p.p[4][i] = line[i];
    // A colour block holds red, green and blue in elements 2 to 4; elements 0 and 1 are left as
    // they were.
    p.p[5][2] = 0.55f;
    p.p[5][3] = 0.98f;
    p.p[5][4] = 0.69f;
    p.p[6][1] = 100.0f;
}

void reflectionRecord(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.25f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    p.p[4][1] = 100.0f;
}

void fogRecord(MP_Params& p)
{
    registerTextures();
    const float sliders[4] = {0.0f, 0.5f, 0.8f, 0.5f};
    for (int i = 0; i < 4; ++i)
        p.p[i][0] = sliders[i];
    // Both ends have y = 0.85, so this line is level.
    const float line[4] = {0.1f, 0.85f, 0.9f, 0.85f};
    for (int i = 0; i < 4; ++i)
        p.p[4][i] = line[i];
    p.p[5][2] = p.p[5][3] = p.p[5][4] = 0.9f;
    p.p[6][1] = 100.0f;
}

}  // namespace

QUORREL_OP_BENCH(Moon, "MP_calcPixelMoon", moonRecord(p));
QUORREL_OP_BENCH(Rain, "MP_calcPixelRain", rainRecord(p));
QUORREL_OP_BENCH(Snow, "MP_calcPixelSnow", snowRecord(p));
QUORREL_OP_BENCH(Rainbow, "MP_calcPixelRegenbogen", rainbowRecord(p));
QUORREL_OP_BENCH(Aurora, "MP_calcPixelPolarLight", auroraRecord(p));
QUORREL_OP_BENCH(Reflection, "MP_calcPixelReflection", reflectionRecord(p));
QUORREL_OP_BENCH(FogBand, "MP_calcPixelTiltFog", fogRecord(p));

namespace {

// The 24-megapixel run with the worker count of the argument.
void runWithWorkers(benchmark::State& state, const char* kernel, void (*set)(MP_Params&))
{
    // The worker count outlives this function, so it is put back after the loop; otherwise later
    // benchmarks would run with the last argument.
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCountForTests(static_cast<int>(state.range(0)));
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> src = img.pixels;
    std::vector<uint16_t> dst(img.pixels.size());
    MP_Params params{};
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts from a zeroed record because the setters write only some fields and the
        // kernel gets a mutable pointer. The pause also keeps the snow textures' one-time
        // generation out of the measurement.
        params = MP_Params{};
        set(params);
        state.ResumeTiming();
        MP_calcKernelCPU(kernel, img.width, img.height, src.data(), dst.data(), 6, 6, &params, -1, 0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
    MP_UI_SetThreadCountForTests(saved);
}

void BM_RainWorkers(benchmark::State& state) { runWithWorkers(state, "MP_calcPixelRain", rainRecord); }
// Wall time is needed here: by default the library goes by the main thread's processor time, which
// would miss work done on other threads.
BENCHMARK(BM_RainWorkers)->Arg(1)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SnowWorkers(benchmark::State& state) { runWithWorkers(state, "MP_calcPixelSnow", snowRecord); }
BENCHMARK(BM_SnowWorkers)->Arg(1)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
