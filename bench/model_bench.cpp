// The image model at 24 megapixels: the bitmap conversion of a FIT_RGB16 and a 24-bit bitmap (threaded),
// each next to a memcpy of the same source bytes; a development with every option off (conversion and
// preview); and a full-size merge of a one-image series. Read against BM_Memcpy.
#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "model/loading/bitmap_convert.h"
#include "bench_image.h"
#include "engine/core/services/rescale.h"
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
        // FreeImage keeps the bottom row first, so image row 0 goes to scan line height - 1;
        // without the flip the bitmap would stand on its head.
        BYTE* line = FreeImage_GetScanLine(bitmap, img.height - 1 - y);
        if (sixteen) {
            // A FIT_RGB16 pixel is three 16-bit words in red, green, blue order, the same layout
            // as the source, so a row can be copied whole at 6 bytes a pixel.
            std::memcpy(line, src, size_t(img.width) * 6);
            continue;
        }
        for (int x = 0; x < img.width; ++x) {
            // The shift keeps the high byte, so 0x1234 becomes 0x12. The FI_RGBA constants place
            // each channel where the platform's 24-bit layout expects it.
            line[x * 3 + FI_RGBA_RED] = BYTE(src[x * 3] >> 8);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(src[x * 3 + 1] >> 8);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(src[x * 3 + 2] >> 8);
        }
    }
    return bitmap;
}

// Bitmap and target picture are made once before the loop, so the timed part holds the conversion
// without any allocation made here.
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
    // The pitch includes the padding of a row to a 4-byte boundary, so this can be slightly more
    // than width times bytes a pixel.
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

// Clears three switches and leaves the other fields at their initial values. An option that starts
// switched on has to be cleared here too, or the cases that use these settings would time it as
// well.
SRawDevelopmentSettings allOff()
{
    SRawDevelopmentSettings s;
    s.rawJpgPreviewLuminance = false;
    s.alignmentGroup = s.alignDisplacement = false;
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
        // Each round gets its own clone, made with the clock stopped, so the source bitmap stays
        // unchanged for the next one.
        FIBITMAP* bitmap = FreeImage_Clone(source);
        CExposure exposure;
        exposure.Load("bench.tif", bitmap);
        state.ResumeTiming();
        // The exposure is declared inside the loop body, so its destructor runs after this call
        // with the clock still going and counts towards the time.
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

// ---- A batch series of three 24-megapixel exposures of one textured scene, two of them moved by known
// offsets. The scene has structure at several scales, as alignment needs (a smooth gradient matches
// itself under any small shift). The series owns the exposures.

const int kShifts[3][2] = {{7, -5}, {0, 0}, {-6, 9}};
// Has to be at least the largest shift in kShifts, now 9, or fillShifted would read outside the
// scene.
constexpr int kMargin = 16;

// The scene with a margin around the 24-megapixel frame, computed once.
const std::vector<uint16_t>& scene()
{
    static const std::vector<uint16_t> pixels = [] {
        const int w = bench::kFullWidth + 2 * kMargin, h = bench::kFullHeight + 2 * kMargin;
        std::vector<uint16_t> p(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float fx = float(x), fy = float(y);
                // The waves repeat after roughly 570 and 760 pixels in the coarsest term and 10 to
                // 13 in the finest. Their amplitudes add up to 0.42, so v stays between 0.08 and
                // 0.92 and the clamp below cuts nothing unless the amplitudes are raised.
                float v = 0.5f + 0.16f * std::sin(fx * 0.011f + 0.3f) * std::cos(fy * 0.0083f) +
                          0.1f * std::sin((fx + fy) * 0.031f) + 0.08f * std::cos(fx * 0.173f - fy * 0.119f) +
                          0.08f * std::sin(fx * 0.61f) * std::sin(fy * 0.47f + 1.0f);
                v = std::clamp(v, 0.0f, 1.0f) * 65535.0f;
                uint16_t* px = p.data() + (size_t(y) * w + x) * 3;
                // The channels keep a fixed ratio, so red alone carries the full structure; the
                // shift search in BM_AlignExposuresBatch compares only red.
                px[0] = uint16_t(v);
                px[1] = uint16_t(v * 0.95f);
                px[2] = uint16_t(v * 0.9f);
            }
        return p;
    }();
    return pixels;
}

// Picture pixel (x, y) takes scene pixel (x + kMargin + dx, y + kMargin + dy). With the shift {7,
// -5}, pixel (0, 0) comes from scene pixel (23, 11), so the content sits 7 pixels further left and
// 5 further down than in the unshifted master.
void fillShifted(uint16_t* picture, int dx, int dy)
{
    const std::vector<uint16_t>& s = scene();
    const int sw = bench::kFullWidth + 2 * kMargin;
    for (int y = 0; y < bench::kFullHeight; ++y)
        std::memcpy(picture + size_t(y) * bench::kFullWidth * 3,
                    s.data() + (size_t(y + kMargin + dy) * sw + kMargin + dx) * 3, size_t(bench::kFullWidth) * 6);
}

// Fills the series by hand instead of through AddImage, so no bitmap is involved. The order
// matters: sizes first, then the buffers, then the master, and last Reset, which writes into those
// buffers.
struct BatchSeries {
    CExposureSeries series;
    BatchSeries()
    {
        series.m_iWidth = bench::kFullWidth;
        series.m_iHeight = bench::kFullHeight;
        float pw = 0.0f, ph = 0.0f;
        MP_FitSizeToMegapixels(float(series.m_iWidth), float(series.m_iHeight), MP_UI_GetPreviewMegapixels(), &pw, &ph,
                               nullptr);
        series.m_iPreviewWidth = int(pw);
        series.m_iPreviewHeight = int(ph);
        for (int i = 0; i < 3; ++i) {
            auto* e = new CExposure();
            e->m_iWidth = series.m_iWidth;
            e->m_iHeight = series.m_iHeight;
            e->m_iPreviewWidth = series.m_iPreviewWidth;
            e->m_iPreviewHeight = series.m_iPreviewHeight;
            e->m_strFileName = QStringLiteral("bench%1.tif").arg(i);
            // Allocate takes no arguments, so the full and preview sizes are set on the exposure
            // before it.
            e->Allocate();
            // Exposure 1 has the shift {0, 0}. This flag and m_pMaster below must name the same
            // exposure.
            e->m_bMaster = i == 1;
            series.m_Exposures.push_back(e);
        }
        series.m_pMaster = series.m_Exposures[1];
        Reset();
    }
    // Every exposure back to its shifted start, previews rebuilt.
    void Reset()
    {
        for (int i = 0; i < 3; ++i) {
            fillShifted(series.m_Exposures[size_t(i)]->m_pImage, kShifts[i][0], kShifts[i][1]);
            // The previews derive from the full picture, so they are rebuilt after it is refilled.
            series.m_Exposures[size_t(i)]->RebuildPreviews();
        }
    }
    // Bytes of the series' full pictures: the yardstick copies them once.
    size_t Bytes() const { return size_t(series.m_iWidth) * size_t(series.m_iHeight) * 6 * 3; }
};

void BM_MemcpyBatchSeries(benchmark::State& state)
{
    BatchSeries batch;
    std::vector<uint16_t> dst(batch.Bytes() / 2);
    for (auto _ : state) {
        size_t offset = 0;
        for (const CExposure* e : batch.series.m_Exposures) {
            const size_t bytes = size_t(e->m_iWidth) * size_t(e->m_iHeight) * 6;
            // The offset counts bytes while dst holds 16-bit values, hence the half: the second
            // exposure starts at byte width * height * 6, which is element width * height * 3.
            std::memcpy(dst.data() + offset / 2, e->m_pImage, bytes);
            offset += bytes;
        }
        benchmark::DoNotOptimize(dst.data());
    }
    // Three times the height counts the pixels of all three exposures, as the other batch cases
    // do, so their rates compare directly.
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight * 3);
}

void BM_AlignExposuresBatch(benchmark::State& state)
{
    SetCurrentRawSettings(allOff());
    BatchSeries batch;
    CExposureSeries::SAlignmentOptions options;
    options.shift = true;
    options.quality = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the known shifts back before each round; otherwise the second round would start
        // from the pictures the first one left.
        batch.Reset();
        state.ResumeTiming();
        batch.series.AlignExposures(options, nullptr);
    }
    // What is left of the known shifts after the alignment: the offset at which each moved exposure
    // matches the master best (0, 0 when the shift was found exactly).
    const CExposure* master = batch.series.m_Exposures[1];
    const int w = batch.series.m_iWidth, h = batch.series.m_iHeight;
    // Runs after the timed loop, so it costs no measured time and judges the last round only. Were
    // exposure 0 left unaligned, its shift {7, -5} would show up as dx -7, dy 5.
    for (int i : {0, 2}) {
        const CExposure* moved = batch.series.m_Exposures[size_t(i)];
        double best = 1e300;
        int foundX = 0, foundY = 0;
        // Tries 625 offsets; 12 either way covers the largest shift of 9.
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx) {
                double sum = 0.0;
                // The border of 200 pixels keeps y + dy and x + dx inside the picture, and
                // sampling every 16th pixel both ways keeps the search short.
                for (int y = 200; y < h - 200; y += 16)
                    for (int x = 200; x < w - 200; x += 16)
                        sum += std::abs(int(master->m_pImage[(size_t(y) * w + x) * 3]) -
                                        int(moved->m_pImage[(size_t(y + dy) * w + x + dx) * 3]));
                // The strict comparison keeps the first offset found when two sums are equal.
                if (sum < best) {
                    best = sum;
                    foundX = dx;
                    foundY = dy;
                }
            }
        state.counters[i == 0 ? "residual0_dx" : "residual2_dx"] = foundX;
        state.counters[i == 0 ? "residual0_dy" : "residual2_dy"] = foundY;
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight * 3);
}

void BM_AutomaticDeGhostingBatch(benchmark::State& state)
{
    SetCurrentRawSettings(allOff());
    BatchSeries batch;
    for (auto _ : state) {
        state.PauseTiming();
        // Only the maps are cleared between rounds. No alignment runs before, so the first round
        // sees the exposures still shifted against each other.
        batch.series.ClearDeGhostMaps();
        state.ResumeTiming();
        batch.series.AutomaticDeGhosting(0.5f, 0.5f, 0.0f, 0);
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight * 3);
}

void BM_OptimizeLatitudeBatch(benchmark::State& state)
{
    SetCurrentRawSettings(allOff());
    BatchSeries batch;
    for (auto _ : state) {
        state.PauseTiming();
        // Refills the pictures and previews with the clock stopped, so each round begins with the
        // same pixels.
        batch.Reset();
        state.ResumeTiming();
        batch.series.OptimizeLatitude();
    }
    bench::setMegapixels(state, bench::kFullWidth, bench::kFullHeight * 3);
}

}  // namespace

BENCHMARK(BM_MemcpyBatchSeries)->UseRealTime()->Unit(benchmark::kMillisecond);
// A fixed count spares the trial runs the library otherwise makes to find one, each of which would
// build the three-exposure series again.
BENCHMARK(BM_AlignExposuresBatch)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AutomaticDeGhostingBatch)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OptimizeLatitudeBatch)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
// Real time is used because the conversion is threaded: the main thread's CPU time would leave out
// the work of other threads.
BENCHMARK(BM_ConvertFiBitmapRGB16)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyBitmapRGB16)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertFiBitmap24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyBitmap24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DevelopEverythingOff)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateHDRFullSize)->UseRealTime()->Unit(benchmark::kMillisecond);
