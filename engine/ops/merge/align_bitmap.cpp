// Level bitmaps of the alignment: the luminance histogram cut at fixed percentiles, each pixel replaced by
// the number of its percentile band, a 4-tap box smoothing, and the match ratios between two bitmaps.
// Also the shift and the band copy of whole images that the searches use to produce their results.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tasks.h"
#include "engine/ops/merge/align.h"

namespace align_bitmap {

// Turns 16-bit RGB images into maps of a few brightness levels and measures how far two such maps
// agree. MP_CreateThresholdBitmap counts luminance indices, locates the percentile bins, builds an
// index-to-level table and maps the pixels through it; MP_ReduceThresholdBitmap smooths that map
// with the help of a scratch buffer, and the comparison functions count equal bytes. The threaded
// steps pass a stack-held shared struct to a band function that writes only its own rows or
// counter slots, so no locking is needed and counts are summed once the bands are done.
constexpr int kBins = 16384;  // 14-bit luminance index

// Luminance weights as 14-bit integers; the index of a pixel is (wR R + wG G + wB B) >> 16, 0..16383.
struct LumWeights {
    uint32_t r, g, b;
};

LumWeights lumWeights()
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // Weights stored unnormalised (their sum was not above 0) are kept inside 0..1, so the index stays
    // inside the table.
    auto to14 = [](float w) { return static_cast<uint32_t>(std::clamp(w, 0.0f, 1.0f) * 16384.0f); };
    return {to14(r), to14(g), to14(b)};
}

inline uint32_t lumIndex(const uint16_t* px, const LumWeights& w)
{
    // Three weights at the 16384 limit give at most 3 * 16384 * 65535, about 3.22e9, which still
    // fits 32 bits. With weights summing to 16384, white gives 16384 * 65535 >> 16 = 16383, the
    // last bin; larger sums are caught by the cap below.
    const uint32_t v = (w.r * px[0] + w.g * px[1] + w.b * px[2]) >> 16;
    return v < kBins - 1 ? v : kBins - 1;
}

struct HistShared {
    const uint16_t* image;
    uint32_t* partial;  // kBins counters per band
    int width, rowStep, columnStep;
    LumWeights w;
};

void histogramBand(TaskFuncParams t)
{
    const auto* s = static_cast<const HistShared*>(t.shared);
    // A direct call over the whole image must carry band index 0, because partial then points at
    // the caller's single histogram.
    uint32_t* hist = s->partial + size_t(t.band_index) * kBins;
    for (int y = t.first_row; y < t.end_row; ++y) {
        // The test uses the absolute row number, so the same rows are sampled however the image is
        // split into bands.
        if (y % s->rowStep != 0)
            continue;
        const uint16_t* row = s->image + size_t(y) * s->width * 3;
        for (int x = 0; x < s->width; x += s->columnStep)
            ++hist[lumIndex(row + size_t(x) * 3, s->w)];
    }
}

struct MapShared {
    const uint16_t* image;
    uint8_t* bitmap;
    const uint8_t* table;
    int width;
    LumWeights w;
};

void mapBand(TaskFuncParams t)
{
    const auto* s = static_cast<const MapShared*>(t.shared);
    const int w = s->width;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s->image + size_t(y) * w * 3;
        uint8_t* out = s->bitmap + size_t(y) * w;
        for (int x = 0; x < w; ++x)
            out[x] = s->table[lumIndex(in + size_t(x) * 3, s->w)];
    }
}

// Fills hist with the counted pixels and returns their number. Large images counted in full are split
// into row bands with one partial histogram each; integer sums make the result independent of the split.
uint64_t fillHistogram(int group, const uint16_t* image, int width, int height, int rowStep, int columnStep,
                       const LumWeights& w, uint32_t* hist)
{
    HistShared s{image, hist, width, rowStep, columnStep, w};
    // Both factors round up to match the loops that start at 0: 801 rows at step 2 visit 0, 2,
    // ..., 800, which is 401 rows. The percentile targets are fractions of this number, so it must
    // equal the pixels really counted.
    const uint64_t counted = uint64_t((height + rowStep - 1) / rowStep) * uint64_t((width + columnStep - 1) / columnStep);
    const int bands = MP_UI_GetThreadCount();
    uint32_t* partial = nullptr;
    if (group >= 0 && counted > (uint64_t(1) << 18) && bands > 1)
        partial = static_cast<uint32_t*>(std::calloc(size_t(bands) * kBins, sizeof(uint32_t)));
    // Also reached when the allocation fails; the count is then made in one pass with the same
    // result. Both paths only add to hist, so the caller must pass it zeroed.
    if (!partial) {
        TaskFuncParams whole{};
        whole.first_row = 0;
        whole.end_row = height;
        whole.shared = &s;
        histogramBand(whole);
        return counted;
    }
    s.partial = partial;
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunGroupBands(histogramBand, tmpl, height, group, bands);
    for (int k = 0; k < bands; ++k) {
        const uint32_t* p = partial + size_t(k) * kBins;
        for (int i = 0; i < kBins; ++i)
            hist[i] += p[i];
    }
    std::free(partial);
    return counted;
}

// ---- Smoothing

struct SmoothShared {
    const uint8_t* in;
    uint8_t* out;
    int width, height;
};

// Horizontal 4-tap box x - 1 .. x + 2 (clamped), width above 4.
void smoothRowsBand(TaskFuncParams t)
{
    const auto* s = static_cast<const SmoothShared*>(t.shared);
    const int w = s->width;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint8_t* in = s->in + size_t(y) * w;
        uint8_t* out = s->out + size_t(y) * w;
        out[0] = static_cast<uint8_t>((in[0] + in[0] + in[1] + in[2]) >> 2);
        for (int x = 1; x < w - 2; ++x)
            out[x] = static_cast<uint8_t>((in[x - 1] + in[x] + in[x + 1] + in[x + 2]) >> 2);
        // The last two pixels repeat the edge sample for taps beyond the row. The shift truncates:
        // levels 1, 2, 2, 2 sum to 7 and give 1.
        out[w - 2] = static_cast<uint8_t>((in[w - 3] + in[w - 2] + in[w - 1] + in[w - 1]) >> 2);
        out[w - 1] = static_cast<uint8_t>((in[w - 2] + in[w - 1] + in[w - 1] + in[w - 1]) >> 2);
    }
}

// Vertical 4-tap box y - 1 .. y + 2 (clamped).
void smoothColumnsBand(TaskFuncParams t)
{
    const auto* s = static_cast<const SmoothShared*>(t.shared);
    const int w = s->width, h = s->height;
    for (int y = t.first_row; y < t.end_row; ++y) {
        // The taps reach one row above and two rows below the band, so the horizontal pass must be
        // complete for the whole image before any band starts here.
        const uint8_t* r0 = s->in + size_t(std::max(y - 1, 0)) * w;
        const uint8_t* r1 = s->in + size_t(y) * w;
        const uint8_t* r2 = s->in + size_t(std::min(y + 1, h - 1)) * w;
        const uint8_t* r3 = s->in + size_t(std::min(y + 2, h - 1)) * w;
        uint8_t* out = s->out + size_t(y) * w;
        for (int x = 0; x < w; ++x)
            out[x] = static_cast<uint8_t>((r0[x] + r1[x] + r2[x] + r3[x]) >> 2);
    }
}

// Any radius: window x - r + 1 .. x + r per axis, coordinates clamped, each pass scaled by
// trunc(2^20 / 2r) and shifted right by 20 (truncating).
void smoothGeneral(int r, int width, int height, uint8_t* bitmap, uint8_t* scratch)
{
    // Exact when r is a power of two. Otherwise the scale is rounded down too: for r = 3 it is
    // 174762, and six samples of 3 give 18 * 174762 = 3145716, just under 3 * 2^20, hence 2.
    const int64_t scale = (int64_t(1) << 20) / (2 * r);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = bitmap + size_t(y) * width;
        uint8_t* out = scratch + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            int64_t sum = 0;
            for (int k = -r + 1; k <= r; ++k)
                sum += in[std::clamp(x + k, 0, width - 1)];
            out[x] = static_cast<uint8_t>((sum * scale) >> 20);
        }
    }
    // The second pass reads the row-smoothed scratch and writes back, so the final result lands in
    // bitmap.
    for (int y = 0; y < height; ++y) {
        uint8_t* out = bitmap + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            int64_t sum = 0;
            for (int k = -r + 1; k <= r; ++k)
                sum += scratch[size_t(std::clamp(y + k, 0, height - 1)) * width + x];
            out[x] = static_cast<uint8_t>((sum * scale) >> 20);
        }
    }
}

// ---- Comparisons and copies

struct TurnShared {
    const uint8_t* reference;
    const uint8_t* bitmap;
    uint64_t* counts;  // same and turned per band
    int width, height;
};

void turnedBand(TaskFuncParams t)
{
    const auto* s = static_cast<const TurnShared*>(t.shared);
    // A half turn reverses the linear pixel order, so pixel i meets pixel last - i. In a 4 x 3
    // bitmap, (1, 0) is index 1 and its partner is 11 - 1 = 10, which is (2, 2).
    const size_t last = size_t(s->width) * s->height - 1;
    uint64_t same = 0, turned = 0;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = size_t(y) * s->width;
        const uint8_t* ref = s->reference + row;
        const uint8_t* bmp = s->bitmap + row;
        const uint8_t* rev = s->bitmap + (last - row);  // bitmap(W - 1 - x, H - 1 - y) = rev[-x]
        uint32_t rowSame = 0, rowTurned = 0;
        for (int x = 0; x < s->width; ++x) {
            rowSame += ref[x] == bmp[x];
            rowTurned += ref[x] == *(rev - x);
        }
        same += rowSame;
        turned += rowTurned;
    }
    // Totals are kept in locals and stored once, in the two slots that belong to this band.
    s->counts[2 * t.band_index] = same;
    s->counts[2 * t.band_index + 1] = turned;
}

struct CopyShared {
    const uint16_t* source;
    uint16_t* destination;
    int width;
};

void copyBand(TaskFuncParams t)
{
    const auto* s = static_cast<const CopyShared*>(t.shared);
    const size_t rowSamples = size_t(s->width) * 3;
    // Bands cover disjoint rows, so the copies never overlap each other; rowSamples is size_t,
    // which keeps the offsets out of int range limits.
    std::memcpy(s->destination + rowSamples * t.first_row, s->source + rowSamples * t.first_row,
                rowSamples * (t.end_row - t.first_row) * sizeof(uint16_t));
}

}  // namespace align_bitmap

void MP_CreateThresholdBitmap(int group, const uint16_t* image, uint8_t* bitmap, int width, int height,
                              float* low, float* middle, float* high)
{
    using namespace align_bitmap;
    // On this return the bitmap and the three percentile outputs stay untouched, so a caller that
    // reads them must initialise them first.
    if (!image || !bitmap || width <= 0 || height <= 0)
        return;
    const int levels = (MP_align_mtb_size == 2 || MP_align_mtb_size == 6) ? MP_align_mtb_size : 4;
    const LumWeights w = lumWeights();

    // With 4 and 6 levels large images are counted on about 400 rows and columns.
    int rowStep = 1, columnStep = 1;
    // Sampling starts once either side reaches 800. A 6000 x 4000 image gets column step 15 and
    // row step 10, so 400 x 400 = 160,000 pixels are counted; a side below 400 keeps step 1.
    if (levels != 2 && (width / 400 > 1 || height / 400 > 1)) {
        rowStep = std::max(1, height / 400);
        columnStep = std::max(1, width / 400);
    }
    uint32_t hist[kBins] = {};
    const uint64_t counted = fillHistogram(group, image, width, height, rowStep, columnStep, w, hist);

    static const int kPercent2[] = {17, 50, 95};
    static const int kPercent4[] = {17, 50, 83};
    static const int kPercent6[] = {17, 33, 50, 66, 83};
    const int* percent = levels == 2 ? kPercent2 : (levels == 6 ? kPercent6 : kPercent4);
    const int count = levels == 6 ? 5 : 3;

    // One running scan: the percentile index is the first bin up to 16,382 whose cumulative count exceeds
    // trunc(N p / 100), else 16,383.
    float fraction[5];
    int boundary[5];
    uint64_t cumulative = 0;
    int bin = 0;
    // The percentages ascend, so bin and cumulative carry over from one to the next. Take 10
    // pixels, 8 at index 100 and 2 at index 9000, with 4 levels: the targets are 1, 5 and 8. The
    // first two stop at bin 100; the third passes it, because 8 does not exceed 8, and stops at
    // 9000.
    for (int k = 0; k < count; ++k) {
        const uint64_t target = static_cast<uint64_t>(static_cast<double>(counted) * percent[k] / 100.0);
        while (bin <= kBins - 2 && cumulative + hist[bin] <= target)
            cumulative += hist[bin++];
        // 6.103888e-5 is the float nearest 1/16383; the boundary is formed in single precision and for
        // some indices comes out one below the index.
        fraction[k] = static_cast<float>(bin) * 6.103888e-5f;
        boundary[k] = static_cast<int>(fraction[k] * 16383.0f);
    }

    // Level of an index = number of level boundaries at or below it. With 2 levels only the 95th
    // percentile splits; the 17th and 50th are reported.
    uint8_t table[kBins];
    const int firstSplit = levels == 2 ? 2 : 0;
    for (int i = 0; i < kBins; ++i) {
        int level = 0;
        // Coinciding boundaries are all counted, so levels can be skipped: with boundaries 100,
        // 100 and 9000, index 100 gets level 2 and no index gets level 1. A black image has all
        // boundaries at 0 and becomes uniformly the top level.
        for (int k = firstSplit; k < count; ++k)
            level += i >= boundary[k];
        table[i] = static_cast<uint8_t>(level);
    }

    // Sampling affects only the histogram; the table is applied to the full image, one byte per
    // pixel.
    MapShared s{image, bitmap, table, width, w};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunGroupBands(mapBand, tmpl, height, group);

    if (low)
        *low = fraction[0];
    // Picks the 50th percentile, which sits at position 2 in the six-level list and at position 1
    // in the others. The high output is the 95th with 2 levels and the 83rd otherwise.
    if (middle)
        *middle = levels == 6 ? fraction[2] : fraction[1];
    if (high)
        *high = fraction[count - 1];
}

// The result replaces bitmap on both paths, and scratch, which needs width * height bytes, is
// overwritten. Only the radius 2 path uses the group; other radii run on the calling thread.
void MP_ReduceThresholdBitmap(int group, int radius, int width, int height, uint8_t* bitmap, uint8_t* scratch)
{
    using namespace align_bitmap;
    if (!bitmap || !scratch || width <= 0 || height <= 0)
        return;
    if (radius == 2 && width > 4 && height > 4) {
        SmoothShared rows{bitmap, scratch, width, height};
        TaskFuncParams tmpl{};
        tmpl.shared = &rows;
        MP_MT_RunGroupBands(smoothRowsBand, tmpl, height, group);
        // Source and target are swapped relative to the first pass, which brings the result back
        // into bitmap.
        SmoothShared columns{scratch, bitmap, width, height};
        tmpl.shared = &columns;
        MP_MT_RunGroupBands(smoothColumnsBand, tmpl, height, group);
        return;
    }
    // Images with a side of 4 or less also come here for radius 2. A width of 1 gives r = 0 and
    // leaves the bitmap as it is.
    const int r = std::min(radius, width - 1);
    if (r < 1)
        return;
    smoothGeneral(r, width, height, bitmap, scratch);
}

namespace align_bitmap {

// Equal samples on every 4th column of sampled rows first .. end - 1 (row y = 4 * index).
uint32_t equalSamples(const uint8_t* reference, const uint8_t* bitmap, int width, int first, int end)
{
    uint32_t equal = 0;
    for (int r = first; r < end; ++r) {
        const uint8_t* ref = reference + size_t(r) * 4 * width;
        const uint8_t* bmp = bitmap + size_t(r) * 4 * width;
        for (int x = 0; x < width; x += 4)
            equal += ref[x] == bmp[x];
    }
    return equal;
}

// Bounds the counter array that lives on the stack; the band count must be limited to it before
// the bands run.
constexpr int kMaxDifferenceBands = 64;

struct DifferenceShared {
    const uint8_t* reference;
    const uint8_t* bitmap;
    int width;
    uint32_t equal[kMaxDifferenceBands];  // per band
};

void differenceBand(TaskFuncParams t)
{
    auto& s = *static_cast<DifferenceShared*>(t.shared);
    s.equal[t.band_index] = equalSamples(s.reference, s.bitmap, s.width, t.first_row, t.end_row);
}

}  // namespace align_bitmap

float MP_CalcBitmapDifference(const uint8_t* reference, const uint8_t* bitmap, int width, int height)
{
    // A negative group selects the single pass on the calling thread.
    return MP_CalcBitmapDifferenceInGroup(-1, reference, bitmap, width, height);
}

float MP_CalcBitmapDifferenceInGroup(int group, const uint8_t* reference, const uint8_t* bitmap, int width,
                                     int height)
{
    using namespace align_bitmap;
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return 0.0f;
    // Rounded up to match the sampling loops: 10 columns are sampled at 0, 4 and 8, so 3. A 10 x
    // 10 bitmap thus compares 9 samples, and 6 equal ones give about 0.667.
    const int rows = (height + 3) / 4, columns = (width + 3) / 4;
    // Whole counts add up the same in any split.
    DifferenceShared s{reference, bitmap, width, {}};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    const int bands = std::min(MP_UI_GetThreadCount(), kMaxDifferenceBands);
    uint32_t equal = 0;
    if (group < 0 || bands <= 1) {
        equal = equalSamples(reference, bitmap, width, 0, rows);
    } else {
        // The bands divide the sampled row indices, not image rows; equalSamples multiplies them
        // by 4.
        MP_MT_RunGroupBands(differenceBand, tmpl, rows, group, bands);
        for (int k = 0; k < bands; ++k)
            equal += s.equal[k];
    }
    return static_cast<float>(equal) / static_cast<float>(uint32_t(rows) * uint32_t(columns));
}

// Unlike the sampled ratio, this compares every pixel. The new bitmap is smoothed with radius 2,
// so the reference must have been smoothed the same way for levels to be comparable. Both bitmap
// and scratch are overwritten.
float MP_CompareThresholdBitmaps(int group, const uint8_t* reference, uint8_t* scratch, uint8_t* bitmap,
                                 const uint16_t* image, int width, int height)
{
    if (!reference || !scratch || !bitmap || !image || width <= 0 || height <= 0)
        return 0.0f;
    MP_CreateThresholdBitmap(group, image, bitmap, width, height, nullptr, nullptr, nullptr);
    MP_ReduceThresholdBitmap(group, 2, width, height, bitmap, scratch);
    const size_t n = size_t(width) * height;
    uint64_t equal = 0;
    for (size_t i = 0; i < n;) {
        // Count in 32-bit chunks so the loop vectorises.
        const size_t end = std::min(n, i + (size_t(1) << 30));
        // A chunk spans at most 2^30 pixels, so this counter cannot overflow. The inner loop
        // advances i, which is why the outer one has no increment.
        uint32_t chunk = 0;
        for (; i < end; ++i)
            chunk += reference[i] == bitmap[i];
        equal += chunk;
    }
    return static_cast<float>(static_cast<double>(equal) / static_cast<double>(n));
}

void MP_MT_CompareBitmapRotated(const uint8_t* reference, const uint8_t* bitmap, int width, int height,
                                float* same, float* turned)
{
    using namespace align_bitmap;
    if (!reference || !bitmap || !same || !turned || width <= 0 || height <= 0)
        return;
    const int bands = MP_UI_GetThreadCount();
    // If this allocation fails, same and turned keep the values they had, just as for invalid
    // arguments.
    auto* counts = static_cast<uint64_t*>(std::calloc(size_t(bands) * 2, sizeof(uint64_t)));
    if (!counts)
        return;
    TurnShared s{reference, bitmap, counts, width, height};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(turnedBand, tmpl, height, bands);
    uint64_t sumSame = 0, sumTurned = 0;
    for (int k = 0; k < bands; ++k) {
        sumSame += counts[2 * k];
        sumTurned += counts[2 * k + 1];
    }
    std::free(counts);
    const double n = double(width) * double(height);
    *same = static_cast<float>(double(sumSame) / n);
    *turned = static_cast<float>(double(sumTurned) / n);
}

// Output (x, y) takes source (x + dx, y + dy), so a positive dx moves the content left; positions
// outside repeat the nearest edge pixel. Only rows firstRow to endRow - 1 are written, which lets
// separate calls fill separate rows. The buffers must not overlap.
void MP_ShiftImage(int dx, int dy, int width, int height, int firstRow, int endRow, uint16_t* destination,
                   const uint16_t* source)
{
    if (!destination || !source || width <= 0 || height <= 0)
        return;
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, height);
    // Columns whose source lies inside: x + dx in 0..W-1.
    const int inFirst = std::clamp(-dx, 0, width);
    // For width 10, dx = 3 copies columns 0 to 6 from 3 to 9 and fills 7 to 9 from the right edge;
    // dx = -3 fills 0 to 2 from the left edge. With dx = 12 the range is empty and the whole row
    // repeats the last pixel.
    const int inEnd = std::clamp(width - dx, inFirst, width);
    for (int y = firstRow; y < endRow; ++y) {
        const uint16_t* in = source + size_t(std::clamp(y + dy, 0, height - 1)) * width * 3;
        uint16_t* out = destination + size_t(y) * width * 3;
        const uint16_t* firstPx = in;
        const uint16_t* lastPx = in + size_t(width - 1) * 3;
        for (int x = 0; x < inFirst; ++x) {
            out[x * 3 + 0] = firstPx[0];
            out[x * 3 + 1] = firstPx[1];
            out[x * 3 + 2] = firstPx[2];
        }
        if (inEnd > inFirst)
            std::memcpy(out + size_t(inFirst) * 3, in + size_t(inFirst + dx) * 3,
                        size_t(inEnd - inFirst) * 3 * sizeof(uint16_t));
        for (int x = inEnd; x < width; ++x) {
            out[x * 3 + 0] = lastPx[0];
            out[x * 3 + 1] = lastPx[1];
            out[x * 3 + 2] = lastPx[2];
        }
    }
}

void MP_MT_CopyImageInGroup(int bands, int group, int width, int height, const uint16_t* source,
                            uint16_t* destination)
{
    using namespace align_bitmap;
    // Copying an image onto itself is already done, and memcpy does not allow overlapping ranges.
    if (!source || !destination || width <= 0 || height <= 0 || source == destination)
        return;
    if (group < 0) {
        std::memcpy(destination, source, size_t(width) * height * 3 * sizeof(uint16_t));
        return;
    }
    CopyShared s{source, destination, width};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunGroupBands(copyBand, tmpl, height, group, std::max(bands, 1));
}
