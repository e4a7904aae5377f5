// Drawn artwork operators (C64 colours, light drawing, hatching, bubble tea, air and soap bubbles, cubes,
// chalk, ornament, abstract painting, photo and theme mosaics) on the 24-megapixel and the preview image,
// next to BM_Memcpy / BM_MemcpyPreview. The operators that read pictures get seeded noise pictures in their
// slots once. The ornament, hatching and photo mosaic cost grows with their controls: they run at the
// defaults and at the extreme. The atomic maximum of the ornament and the chalk runs at 1 and 8 workers.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_image.h"
#include "bench_operator.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"

namespace {

void noisePicture(int slot, int width, int height, int bytesPerPixel, uint32_t& seed)
{
    if (MP_UI_AllocTexture(slot, width, height, bytesPerPixel, 0) != 0)
        return;
    auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int64_t i = 0, n = int64_t{width} * height * bytesPerPixel; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        t[i] = static_cast<uint8_t>(seed >> 24);
    }
}

// Cube pictures (slot 3), bubble pictures (40..45), chalk papers (510..513) and mosaic themes (540..542).
void registerPictures()
{
    static const bool done = [] {
        uint32_t seed = 9;
        noisePicture(3, 50, 512, 6, seed);
        for (int slot = 40; slot < 46; ++slot)
            noisePicture(slot, 128, 128, 6, seed);
        for (int slot = 510; slot < 514; ++slot)
            noisePicture(slot, 512, 512, 3, seed);
        for (int slot = 540; slot < 543; ++slot)
            noisePicture(slot, 384, 384, 6, seed);
        return true;
    }();
    (void)done;
}

void bubbleRecord(MP_Params& p, float size, float spread)
{
    registerPictures();
    bench::sliders(p, {0.495f, size, 0.4f, spread, 0.5f}, 5);
    p.p[4][1] = 0.5f;
}

void cubeRecord(MP_Params& p)
{
    registerPictures();
    bench::sliders(p, {0.43f, 0.0f, 0.125f}, 4);
    bench::setKnots(p, 3, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
}

void chalkRecord(MP_Params& p)
{
    registerPictures();
    bench::sliders(p, {0.0f, 0.75f, 0.5f, 1.0f, 0.0f}, 6);
    p.p[5][2] = 0.05f;
    p.p[5][3] = 0.25f;
    p.p[5][4] = 0.2f;
}

void ornamentRecord(MP_Params& p, float length, float rays)
{
    bench::sliders(p, {length, 0.4f, 0.35f, rays, 0.5f, 0.5f, 0.5f}, 8);
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
}

// The 24-megapixel run (argument 0 the image, 0) with the worker count of argument 1.
void runWithWorkers(benchmark::State& state, const char* kernel, void (*set)(MP_Params&))
{
    const int saved = MP_UI_GetThreadCount();
    MP_UI_SetThreadCountForTests(static_cast<int>(state.range(1)));
    bench::runOperator(state, kernel, set);
    MP_UI_SetThreadCountForTests(saved);
}

}  // namespace

QUORREL_OP_BENCH(C64, "MP_calcPixelC64", bench::sliders(p, {0.2222f}, 1));
QUORREL_OP_BENCH(LightPaint, "MP_calcPixelLightPaint", bench::sliders(p, {0.75f, 0.25f, 0.5f, 0.223f, 0.0f}, 5));
QUORREL_OP_BENCH(Hatching, "MP_calcPixelHatching", bench::sliders(p, {0.495f, 0.7f, 0.28f, 0.5f}, 4));
QUORREL_OP_BENCH(HatchingFullDensity, "MP_calcPixelHatching", bench::sliders(p, {1.0f, 1.0f, 0.28f, 0.5f}, 4));
QUORREL_OP_BENCH(BubbleTea, "MP_calcPixelBubble", bench::sliders(p, {0.25f, 0.5f, 0.65f}, 3); p.p[2][1] = 0.35f);
QUORREL_OP_BENCH(AirBubbles, "MP_calcPixelAirBubbles", bubbleRecord(p, 0.495f, 0.1f));
QUORREL_OP_BENCH(SoapBubbles, "MP_calcPixelSoapBubbles", bubbleRecord(p, 0.8f, 0.85f));
QUORREL_OP_BENCH(Cubes, "MP_calcPixelCubify", cubeRecord(p));
QUORREL_OP_BENCH(Chalk, "MP_calcPixelChalkPaint", chalkRecord(p));
QUORREL_OP_BENCH(Ornament, "MP_calcPixelOrnament", ornamentRecord(p, 0.5f, 0.75f));
QUORREL_OP_BENCH(OrnamentFortyRaysFullLength, "MP_calcPixelOrnament", ornamentRecord(p, 1.0f, 1.0f));
// Every slider at its end on a preset thumbnail at full-size scaling: the largest discs on the smallest picture.
QUORREL_THUMBNAIL_BENCH(OrnamentSliderEnds, "MP_calcPixelOrnament",
                        bench::sliders(p, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f}, 8);
                        p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f);

namespace {

void BM_OrnamentWorkers(benchmark::State& state)
{
    runWithWorkers(state, "MP_calcPixelOrnament", [](MP_Params& p) { ornamentRecord(p, 0.5f, 0.75f); });
}
BENCHMARK(BM_OrnamentWorkers)->Args({0, 1})->Args({0, 8})->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ChalkWorkers(benchmark::State& state) { runWithWorkers(state, "MP_calcPixelChalkPaint", chalkRecord); }
BENCHMARK(BM_ChalkWorkers)->Args({0, 1})->Args({0, 8})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

QUORREL_OP_BENCH(AbstractPainting, "MP_calcPixelPointilize", bench::sliders(p, {0.505f, 0.0f}, 2));
QUORREL_OP_BENCH(FotoMosaik, "MP_calcPixelFotoMosaik", bench::sliders(p, {0.75f, 0.56f, 0.5f}, 3));
QUORREL_OP_BENCH(FotoMosaikFinest, "MP_calcPixelFotoMosaik", bench::sliders(p, {1.0f, 0.56f, 0.5f}, 3));
QUORREL_OP_BENCH(ThemeMosaik, "MP_calcPixelThemeMosaik", registerPictures(); bench::sliders(p, {0.0f, 0.75f, 0.5f}, 3));
