// The selective painter's engine side on the 24-megapixel image, read against BM_Memcpy of the same
// bytes: one brush move as the painting view makes it (a ray stamp and a region stamp at the largest
// size and one paint call) on a 24- and a 1-megapixel mask, the same moves along a stroke that shifts
// the brush by a few pixels each time, the chain with one composite slot over the
// whole image and with every effect slot over a brush-sized square, a flood fill of a whole mask, and a
// pick's preparation and a repeated pick.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/ops/masks/maskatpos.h"
#include "engine/ops/masks/painter.h"
#include "engine/ops/masks/painter_brush.h"

namespace {

// The painter's timing lines would flood the benchmark output.
const bool quiet = (MP_UI_SetVerbose(0), true);

const bench::Image16& megapixelImage()
{
    static const bench::Image16 img = bench::makeImage(1000, 1000);
    return img;
}

// One brush move as the painting view makes it at the position where(move number): a ray stamp and a region
// stamp at the largest size and one paint call.
template <typename Where>
void brushMoves(benchmark::State& state, const bench::Image16& img, Where where)
{
    std::vector<uint16_t> mask(size_t(img.width) * img.height, 0);
    int step = 0;
    auto move = [&] {
        const auto [x, y] = where(step++);
        MP_UI_CreateBrushStamp(1, x, y, img.width, img.height, img.pixels.data(), 1.0f, 1.0f, 0.3f, 0.2f);
        MP_UI_CreateBrushStamp(2, x, y, img.width, img.height, img.pixels.data(), 1.0f, 1.0f, 0.3f, 0.2f);
        MP_UI_PaintMaskAtPos(x, y, img.width, img.height, mask.data());
    };
    // The first move of a session touches the brush's work memory for the first time; a stroke's moves
    // after it are what is measured.
    move();
    for (auto _ : state) {
        move();
        benchmark::ClobberMemory();
    }
}

// Every move at the image's centre.
void brushMove(benchmark::State& state, const bench::Image16& img)
{
    brushMoves(state, img, [&](int) { return std::pair<int, int>(img.width / 2, img.height / 2); });
}

void BM_PainterBrushMove(benchmark::State& state) { brushMove(state, bench::fullImage()); }
BENCHMARK(BM_PainterBrushMove)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PainterBrushMoveMegapixel(benchmark::State& state) { brushMove(state, megapixelImage()); }
BENCHMARK(BM_PainterBrushMoveMegapixel)->UseRealTime()->Unit(benchmark::kMillisecond);

// Moves at a new position each time, as a stroke makes them: the image under the brush changes between
// moves and only the two stamps of one move share it.
void BM_PainterBrushStroke(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    // Back and forth over 400 pixels in steps of 5.
    brushMoves(state, img, [&](int step) {
        const int k = step % 160;
        return std::pair<int, int>(img.width / 2 - 200 + 5 * (k < 80 ? k : 160 - k), img.height / 2 + (k & 1));
    });
}
BENCHMARK(BM_PainterBrushStroke)->UseRealTime()->Unit(benchmark::kMillisecond);

struct ChainSetup {
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> result = img.pixels;
    std::vector<uint16_t> mask = std::vector<uint16_t>(size_t(img.width) * img.height, 40000);
    MP_SPPaintData d{};

    ChainSetup()
    {
        MP_InitLookupTables();
        d.areaX = d.areaY = -1;
        d.width = d.maskWidth = img.width;
        d.height = d.maskHeight = img.height;
        d.unprocessed = d.source = const_cast<uint16_t*>(img.pixels.data());
        d.result = result.data();
    }
};

void BM_PainterCompositeSlot(benchmark::State& state)
{
    ChainSetup s;
    s.d.source = s.d.result;  // as the render's selective-painting stage calls it
    s.d.compositeMask[0] = s.mask.data();
    s.d.compositeImage[0] = const_cast<uint16_t*>(s.img.pixels.data());
    s.d.compositeActive[0] = 1;
    s.d.compositeIntensity[0] = 0.8f;
    s.d.compositeZoom[0] = 1.1f;
    s.d.compositeLuminance[0] = 1.0f;
    s.d.compositeContrast[0] = s.d.compositeSaturation[0] = 0.6f;
    s.d.compositeTemperature[0] = 0.4f;
    s.d.compositeBalanceRed[0] = s.d.compositeBalanceGreen[0] = s.d.compositeBalanceBlue[0] = 0.5f;
    s.d.compositeBalanceLight[0] = s.d.compositeBalanceShadow[0] = 0.5f;
    s.d.compositeAspect[0] = 1.0f;
    for (auto _ : state) {
        MP_UI_CalcSPEffects(&s.d, MP_SP_FLAG_COMPOSITES);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, s.img.width, s.img.height);
}
BENCHMARK(BM_PainterCompositeSlot)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PainterEffectsBrushArea(benchmark::State& state)
{
    ChainSetup s;
    s.d.areaX = s.img.width / 2;
    s.d.areaY = s.img.height / 2;
    s.d.areaScale = 1.0f;
    for (int slot = 0; slot < MP_SP_EFFECTSLOTS; ++slot) {
        s.d.effectMask[slot] = s.mask.data();
        s.d.effectActive[slot] = 1;
        s.d.effectIntensity[slot] = 0.5f;
        s.d.effectSmart[slot] = slot % 2;
    }
    for (auto _ : state) {
        MP_UI_CalcSPEffects(&s.d, ~0u);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PainterEffectsBrushArea)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PainterFloodFill(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> mask(size_t(img.width) * img.height, 0);
    int level = 1000;
    for (auto _ : state) {
        // Each fill raises the whole mask to a level the next one lies above, so every run floods it all.
        MP_UI_FillMaskAtPos(img.width / 2, img.height / 2, img.width, img.height, mask.data(), level + 192);
        level = level >= 65000 ? 1000 : level + 1;
        if (level == 1000)
            std::fill(mask.begin(), mask.end(), 0);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_PainterFloodFill)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PainterPickPrepare(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> mask(size_t(img.width) * img.height, 0);
    for (auto _ : state) {
        MP_UI_ReleaseCreateMaskBuffer();
        MP_UI_CreateMaskAtPosFromColor(1, 100, 100, img.width, img.height, mask.data(), img.pixels.data(), 0.4f);
        benchmark::ClobberMemory();
    }
    MP_UI_ReleaseCreateMaskBuffer();
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_PainterPickPrepare)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PainterPickRepeat(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> mask(size_t(img.width) * img.height, 0);
    MP_UI_CreateMaskAtPosFromColor(1, 100, 100, img.width, img.height, mask.data(), img.pixels.data(), 0.4f);
    for (auto _ : state) {
        MP_UI_CreateMaskAtPosFromColor(1, 100, 100, img.width, img.height, mask.data(), img.pixels.data(), 0.4f);
        benchmark::ClobberMemory();
    }
    MP_UI_ReleaseCreateMaskBuffer();
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_PainterPickRepeat)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
