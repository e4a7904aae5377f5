// The image model at 24 megapixels: the bitmap conversion of a FIT_RGB16 and a 24-bit bitmap (threaded),
// each next to a memcpy of the same source bytes; a development with every option off (conversion and
// preview); and a full-size merge of a one-image series. Read against BM_Memcpy.
#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "model/loading/bitmap_convert.h"
#include "bench_image.h"
#include "engine/core/settings.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
#include "model/series.h"

namespace {

// The generated 24-megapixel image as a bitmap: FIT_RGB16, or 24-bit from the high bytes.
FIBITMAP* makeBitmap(bool sixteen)
{
    const bench::Image16& img = bench::fullImage();
    FIBITMAP* bitmap = sixteen ? FreeImage_AllocateT(FIT_RGB16, img.width, img.height)
                               : FreeImage_Allocate(img.width, img.height, 24);
    for (int y = 0; y < img.height; ++y) {
        const uint16_t* src = img.pixels.data() + size_t(y) * img.width * 3;
        BYTE* line = FreeImage_GetScanLine(bitmap, img.height - 1 - y);
        if (sixteen) {
            std::memcpy(line, src, size_t(img.width) * 6);
            continue;
        }
        for (int x = 0; x < img.width; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(src[x * 3] >> 8);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(src[x * 3 + 1] >> 8);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(src[x * 3 + 2] >> 8);
        }
    }
    return bitmap;
}

void convert(benchmark::State& state, bool sixteen)
{
    FIBITMAP* bitmap = makeBitmap(sixteen);
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> picture(img.pixels.size());
    for (auto _ : state) {
        ConvertFiBitmapToRGB48(bitmap, picture.data(), true);
        benchmark::DoNotOptimize(picture.data());
    }
    bench::setMegapixels(state, img.width, img.height);
    FreeImage_Unload(bitmap);
}

// memcpy of the bitmap's own bytes (6 or 3 bytes a pixel).
void memcpyBitmap(benchmark::State& state, bool sixteen)
{
    FIBITMAP* bitmap = makeBitmap(sixteen);
    const size_t bytes = size_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap);
    std::vector<uint8_t> dst(bytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), FreeImage_GetBits(bitmap), bytes);
        benchmark::DoNotOptimize(dst.data());
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
    FreeImage_Unload(bitmap);
}

void BM_ConvertFiBitmapRGB16(benchmark::State& state) { convert(state, true); }
void BM_MemcpyBitmapRGB16(benchmark::State& state) { memcpyBitmap(state, true); }
void BM_ConvertFiBitmap24(benchmark::State& state) { convert(state, false); }
void BM_MemcpyBitmap24(benchmark::State& state) { memcpyBitmap(state, false); }

SRawDevelopmentSettings allOff()
{
    SRawDevelopmentSettings s;
    s.rawJpgPreviewLuminance = false;
    return s;
}

void BM_DevelopEverythingOff(benchmark::State& state)
{
    SetCurrentRawSettings(allOff());
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    FIBITMAP* source = makeBitmap(true);
    for (auto _ : state) {
        state.PauseTiming();
        FIBITMAP* bitmap = FreeImage_Clone(source);
        CExposure exposure;
        exposure.Load("bench.tif", bitmap);
        state.ResumeTiming();
        exposure.Prepare(bitmap, -1.0f);
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
    FreeImage_Unload(source);
    MP_UI_SetVerbose(verbose);
}

void BM_CalculateHDRFullSize(benchmark::State& state)
{
    SetCurrentRawSettings(allOff());
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    CExposureSeries series;
    SExp request{"bench.tif", makeBitmap(true), -1.0f};
    series.AddImage(request);
    SetPreviewMode(false);
    series.CalculateHDR(true, true);  // first run allocates the merged image
    for (auto _ : state) series.CalculateHDR(true, true);
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight);
    MP_UI_SetVerbose(verbose);
}

}  // namespace

BENCHMARK(BM_ConvertFiBitmapRGB16)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyBitmapRGB16)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertFiBitmap24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyBitmap24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DevelopEverythingOff)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateHDRFullSize)->UseRealTime()->Unit(benchmark::kMillisecond);
