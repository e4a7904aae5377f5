// The selective painter's engine side on the 24-megapixel image, read against BM_Memcpy of the same
// bytes: one brush move as the painting view makes it (a ray stamp and a region stamp at the largest
// size and one paint call) on a 24- and a 1-megapixel mask, the same moves along a stroke that shifts
// the brush by a few pixels each time, the chain with one composite slot over the
// whole image, over a painted band of rows (or none) and over a stroke's square, with every effect slot over a brush-sized square, a flood fill
// of a whole mask, and a pick's preparation, a repeated pick and a pick after a stroke changed the picture.
#include <benchmark/benchmark.h>

#include <algorithm>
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

// Composite slot 0 on: the setup's mask and its picture as the composite, every control set.
void compositeSlot(ChainSetup& s)
{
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
}

void BM_PainterCompositeSlot(benchmark::State& state)
{
    ChainSetup s;
    s.d.source = s.d.result;  // as the render's selective-painting stage calls it
    compositeSlot(s);
    for (auto _ : state) {
        MP_UI_CalcSPEffects(&s.d, MP_SP_FLAG_COMPOSITES);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, s.img.width, s.img.height);
}
BENCHMARK(BM_PainterCompositeSlot)->UseRealTime()->Unit(benchmark::kMillisecond);

// The slot as the render's selective-painting stage draws it when only a band of rows is painted: the
// argument is the band's height in percent of the picture's (0: nothing painted), centred on the middle.
void BM_PainterCompositeSlotPaintedBand(benchmark::State& state)
{
    ChainSetup s;
    s.d.source = s.d.result;
    compositeSlot(s);
    const int rows = s.img.height * static_cast<int>(state.range(0)) / 100;
    const int first = (s.img.height - rows) / 2;
    std::fill(s.mask.begin(), s.mask.end(), 0);
    std::fill(s.mask.begin() + size_t(first) * s.img.width, s.mask.begin() + size_t(first + rows) * s.img.width, 40000);
    for (auto _ : state) {
        MP_UI_CalcSPEffects(&s.d, MP_SP_FLAG_COMPOSITES);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, s.img.width, s.img.height);
}
BENCHMARK(BM_PainterCompositeSlotPaintedBand)->Arg(0)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same slot after a stroke, as the painter redraws it: its own result image, and only the square of
// half side 250 mask pixels around the stroke (500 x 500 of the 24 megapixels).
void BM_PainterCompositeSlotAfterStroke(benchmark::State& state)
{
    ChainSetup s;
    compositeSlot(s);
    MP_UI_CalcSPEffects(&s.d, MP_SP_FLAG_COMPOSITES);  // the whole image once, as the painter opens
    s.d.areaX = s.img.width / 3;
    s.d.areaY = s.img.height / 3;
    s.d.areaScale = 250.5f / 707.0f;
    for (auto _ : state) {
        MP_UI_CalcSPEffects(&s.d, MP_SP_FLAG_COMPOSITES);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, 500, 500);
}
BENCHMARK(BM_PainterCompositeSlotAfterStroke)->UseRealTime()->Unit(benchmark::kMillisecond);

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

// A pick after a stroke changed a 512 x 512 square of the picture in place: the preparation is brought up
// to date over that square (and the blur's reach) and the pick runs as a repeated one.
void BM_PainterPickAfterStroke(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> picture = img.pixels;
    std::vector<uint16_t> mask(size_t(img.width) * img.height, 0);
    MP_UI_CreateMaskAtPosFromColor(1, 100, 100, img.width, img.height, mask.data(), picture.data(), 0.4f);
    const int left = img.width / 2, top = img.height / 2, side = 512;
    for (auto _ : state) {
        for (int y = top; y < top + side; ++y)
            for (int i = left * 3; i < (left + side) * 3; ++i)
                picture[size_t(y) * img.width * 3 + i] ^= 0x2525;
        MP_UI_UpdateCreateMaskBuffer(picture.data(), img.width, img.height, left, top, left + side, top + side);
        MP_UI_CreateMaskAtPosFromColor(1, 100, 100, img.width, img.height, mask.data(), picture.data(), 0.4f);
        benchmark::ClobberMemory();
    }
    MP_UI_ReleaseCreateMaskBuffer();
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_PainterPickAfterStroke)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
