// Local black-and-white threshold: each pixel turns black or white by comparing its luminance with a
// percentile of the grey levels around it (an adaptive threshold), and that black or white is mixed into
// the colour pixel by a curve of the pixel's own luminance.
//
// The grey levels are the top 8 bits of the fixed-point luminance, one byte per pixel, so a footprint's
// histogram has 256 bins. The footprint reaches e rows up and down and lx[500 + ky] columns to either
// side in row ky, sampled every d pixels (d grows with the radius through the loop-step divisor). With
// t = trunc(L phi) for L samples, the threshold N is the smallest level count whose histogram prefix
// holds more than t samples: one above the (t + 1)-th darkest sample, 256 when no prefix does.
//
// Only the side of N the pixel falls on matters: with K = floor(256 v) for the pixel's luminance v, v lies
// below N / 256 exactly when N > K, that is when at most t samples lie below level K (K from 1 to 255;
// below 1 the pixel is always black, from 256 on or not a number always white). The vector rows (AVX2)
// count those samples directly for 32 adjacent pixels at a time: a footprint sample of pixel x + i is the
// byte i of a 32-byte load from its row, compared with the 32 levels K. They read a level plane with
// margins at both sides of every row (levels that never count without panorama mode, the wrapped row in
// it), so no lane needs a test for the image's sides. The direct rows take the colours, levels, counts and
// stores of 64 or 32 pixels together; the blending rows count a whole row first and blend pixel by pixel.
// Footprints of more than 65535 samples, and margins that would outgrow a narrow picture, keep the plain
// rows: a histogram that slides along the row.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/tones.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

namespace blackwhite {

constexpr int kCurveBlock = 2;

struct State : MP_BandState {
    unsigned char* levels = nullptr;  // grey level per pixel, 0..255
    tones::FixedWeights w{};
    int reach = 1;        // e: rows up and down, 1..500
    int step = 1;         // d: sampling step of rows and columns
    float percentile = 0.5f;
    bool panorama = false;
    short halfWidths[MP_LX_SIZE] = {};  // lx of the record, held inside 0..500
    // The vector rows: the level plane with `margin` columns before every row and margin + 32 after it,
    // rows `stride` bytes apart, each level stored as level - 128 (a signed byte).
    bool vector = false;
    signed char* marginLevels = nullptr;
    int margin = 0;
    size_t stride = 0;
    // The mixing curve when it has one value everywhere (its table then needs no look-up).
    bool curveFlat = false;
    float flatCurve = 0.0f;
};

void levelBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned char* out = s.levels + width * y;
        for (size_t x = 0; x < width; ++x, in += 3)
            out[x] = static_cast<unsigned char>((s.w.r * in[0] + s.w.g * in[1] + s.w.b * in[2]) >> 22);
    }
}

void maskTableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable, s.params, kCurveBlock);
}

// First offset of the grid -reach, -reach + step, ... that does not lie before `limit` (the furthest
// offset, not positive, that stays inside the image).
inline int firstOnGrid(int reach, int step, int limit)
{
    if (-reach >= limit)
        return -reach;
    return -reach + (limit + reach + step - 1) / step * step;
}

// Threshold level N of pixel (x, y); `counts` is the band's histogram, all zero on entry and on return.
inline int threshold(const State& s, int x, int y, int* counts)
{
    const int width = s.width;
    const int step = s.step;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const int first = s.panorama ? (s.reach < y ? -s.reach : -y) : firstOnGrid(s.reach, step, -y);
    int samples = 0;
    for (int ky = first; ky <= last; ky += step) {
        const unsigned char* row = s.levels + static_cast<size_t>(width) * (y + ky);
        const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        if (!s.panorama) {
            const int right = half < width - 1 - x ? half : width - 1 - x;
            for (int kx = firstOnGrid(half, step, -x); kx <= right; kx += step) {
                ++counts[row[x + kx]];
                ++samples;
            }
        } else {
            // Column x + kx taken modulo the width directly, also for a footprint wider than the image.
            int column = (x - half) % width;
            column += column < 0 ? width : 0;
            for (int kx = -half; kx <= half; kx += step) {
                ++counts[row[column]];
                ++samples;
                column += step;
                while (column >= width)
                    column -= width;
            }
        }
    }
    const int t = static_cast<int>(static_cast<float>(samples) * s.percentile);
    int n = 256;
    int sum = 0;
    for (int level = 0; level < 256; ++level) {
        sum += counts[level];
        if (sum > t) {
            n = level + 1;
            break;
        }
    }
    std::memset(counts, 0, 256 * sizeof(int));
    return n;
}

// The histogram of a window that slides along a row, with the threshold kept up to date: level is the
// smallest level whose prefix holds more than t samples (256 when none does) and below the prefix of the
// levels under it, so a move of the window costs a few steps instead of a scan of all 256 levels.
struct Sliding {
    int counts[256];
    int samples = 0;
    int level = 0;
    int below = 0;

    void clear()
    {
        std::memset(counts, 0, sizeof(counts));
        samples = level = below = 0;
    }
    void add(int v)
    {
        ++counts[v];
        ++samples;
        below += v < level;
    }
    void remove(int v)
    {
        --counts[v];
        --samples;
        below -= v < level;
    }
    // N as threshold() finds it for the samples now held.
    int threshold(float percentile)
    {
        const int t = static_cast<int>(static_cast<float>(samples) * percentile);
        while (level > 0 && below > t)
            below -= counts[--level];
        while (level < 256 && below + counts[level] <= t)
            below += counts[level++];
        return level < 256 ? level + 1 : 256;
    }
};

// The thresholds of every pixel of row y into levels[0..width - 1], the same as threshold() gives. The
// pixels x = c, c + d, c + 2d ... of one residue c see the same grid columns, shifted by one grid step from
// one pixel to the next: in every footprint row the window drops its first column and takes one past its
// last (columns outside the image are no samples; in panorama mode they wrap, as in threshold()).
void rowThresholds(const State& s, int y, Sliding& h, int* levels)
{
    const int width = s.width;
    const int step = s.step;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const int first = s.panorama ? (s.reach < y ? -s.reach : -y) : firstOnGrid(s.reach, step, -y);
    auto column = [&](int k) {  // the index in the row of grid column k, or -1 when it is no sample
        if (!s.panorama)
            return k >= 0 && k < width ? k : -1;
        const int m = k % width;
        return m < 0 ? m + width : m;
    };
    for (int c = 0; c < step && c < width; ++c) {
        h.clear();
        for (int ky = first; ky <= last; ky += step) {
            const unsigned char* row = s.levels + static_cast<size_t>(width) * (y + ky);
            const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
            for (int kx = -half; kx <= half; kx += step)
                if (const int k = column(c + kx); k >= 0)
                    h.add(row[k]);
        }
        levels[c] = h.threshold(s.percentile);
        for (int x = c + step; x < width; x += step) {
            for (int ky = first; ky <= last; ky += step) {
                const unsigned char* row = s.levels + static_cast<size_t>(width) * (y + ky);
                const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
                const int from = x - step - half;  // the first grid column of the previous pixel
                if (const int k = column(from); k >= 0)
                    h.remove(row[k]);
                if (const int k = column(from + (2 * half / step + 1) * step); k >= 0)
                    h.add(row[k]);
            }
            levels[x] = h.threshold(s.percentile);
        }
    }
}

// Luminance v of colour c, as the result below takes it.
inline float luminance(const State& s, const float* c)
{
    const MP_Params* p = s.params;
    return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
}

// r = (1 - m) c + m b for luminance v and black or white b (0 or 1), m the curve at the luminance.
inline void mix(const float* c, float v, float b, float* r)
{
    const float m = MP_curveTable[tones::wrapIndex(v * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        r[i] = (1.0f - m) * c[i] + m * b;
}

// Result r = (1 - m) c + m b, b black or white by the threshold N, m the curve at the pixel's luminance.
inline void result(const State& s, const float* c, int n, float* r)
{
    const float v = luminance(s, c);
    mix(c, v, v < static_cast<float>(n) * (1.0f / 256.0f) ? 0.0f : 1.0f, r);
}

// Whether luminance v turns black when `below` of the footprint's samples lie below level K = floor(256 v)
// and t is the percentile's sample count: v < N / 256 (256 v is exact, N whole).
inline bool blackBy(float v, int below, int t)
{
    const float k = v * 256.0f;
    return k < 1.0f || (k < 256.0f && below <= t);
}

// A run of at most 254 grid columns of one footprint row: the column of the run's first sample for pixel 0
// and the run's length; `flush` moves the byte counters into the 16-bit counts before the run, so neither
// of the two passes 255.
struct Run {
    const signed char* first;
    int columns;
    bool flush;
};

// The work of the vector rows of one band worker: per pixel of the row the level K as a signed byte (the
// row rounded up to 32 pixels), the samples below it and the percentile's sample count t; t depends only
// on the footprint's rows (first, last) and the column, so it is kept while they stay.
struct RowWork {
    std::vector<signed char> levels;
    std::vector<unsigned short> below;
    std::vector<int> limits;
    std::vector<int> columnSamples;
    std::vector<Run> runs;
    int first = 1, last = 0;  // the rows the limits are for; none yet
};

// The footprint's rows of row y: offsets first, first + step ... up to last.
inline void footprintRows(const State& s, int y, int& first, int& last)
{
    last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    first = s.panorama ? (s.reach < y ? -s.reach : -y) : firstOnGrid(s.reach, s.step, -y);
}

// The grid columns of a footprint row of half-width `half`: -half, -half + step ... up to half.
inline int rowColumns(const State& s, int half) { return 2 * half / s.step + 1; }

// The limits t of every column for footprint rows first..last. In panorama mode every pixel has all its
// samples; otherwise grid column j of a row of half-width h lies inside the image for the pixels
// x = h - j step .. width - 1 + h - j step, so the sample counts are the running sum of those ranges.
void rowLimits(const State& s, int first, int last, RowWork& work)
{
    const int width = s.width;
    int* count = work.columnSamples.data();
    std::memset(count, 0, (static_cast<size_t>(width) + 1) * sizeof(int));
    for (int ky = first; ky <= last; ky += s.step) {
        const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        const int columns = rowColumns(s, half);
        if (s.panorama) {
            count[0] += columns;
            count[width] -= columns;
            continue;
        }
        for (int j = 0; j < columns; ++j) {
            const int from = half - j * s.step;
            const int lo = from > 0 ? from : 0;
            const int hi = from < 0 ? width + from : width;  // one past the last pixel
            if (lo < hi) {
                ++count[lo];
                --count[hi];
            }
        }
    }
    int samples = 0;
    for (int x = 0; x < width; ++x) {
        samples += count[x];
        work.limits[static_cast<size_t>(x)] = static_cast<int>(static_cast<float>(samples) * s.percentile);
    }
    work.first = first;
    work.last = last;
}

#if MP_HAVE_VECTOR_KERNELS
// Row y of the level plane and its margins: (wr R + wg G + wb B) >> 22 of every pixel, as levelBand takes
// it, less 128; the margins hold 127 (level 255, below no K) or, in panorama mode, the row's columns
// taken modulo the width.
MP_TARGET_AVX2 void marginLevelRow(const State& s, int y)
{
    const int width = s.width;
    const unsigned short* in = s.source + static_cast<size_t>(width) * 3 * y;
    signed char* out = s.marginLevels + s.stride * static_cast<size_t>(y) + s.margin;
    const __m256i wr = _mm256_set1_epi32(static_cast<int>(s.w.r));
    const __m256i wg = _mm256_set1_epi32(static_cast<int>(s.w.g));
    const __m256i wb = _mm256_set1_epi32(static_cast<int>(s.w.b));
    const __m256i low = _mm256_set1_epi32(0xFF), bias = _mm256_set1_epi32(128);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const MP_RgbPixels8 v = MP_RgbLoad8(in + 3 * static_cast<size_t>(x));
        const __m256i sum = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_mullo_epi32(wr, _mm256_cvtepu16_epi32(MP_RgbChannel16(v, 0))),
                             _mm256_mullo_epi32(wg, _mm256_cvtepu16_epi32(MP_RgbChannel16(v, 1)))),
            _mm256_mullo_epi32(wb, _mm256_cvtepu16_epi32(MP_RgbChannel16(v, 2))));
        const __m256i level = _mm256_sub_epi32(_mm256_and_si256(_mm256_srli_epi32(sum, 22), low), bias);
        const __m128i words =
            _mm_packs_epi32(_mm256_castsi256_si128(level), _mm256_extracti128_si256(level, 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packs_epi16(words, words));
    }
    for (const unsigned short* p = in + 3 * static_cast<size_t>(x); x < width; ++x, p += 3)
        out[x] = static_cast<signed char>(
            static_cast<unsigned char>((s.w.r * p[0] + s.w.g * p[1] + s.w.b * p[2]) >> 22) - 128);
    const int after = s.margin + 32;
    if (!s.panorama) {
        std::memset(out - s.margin, 127, static_cast<size_t>(s.margin));
        std::memset(out + width, 127, static_cast<size_t>(after));
        return;
    }
    // Filled outwards, so a margin wider than the row repeats it from the columns already filled.
    for (int i = 0; i < after; ++i)
        out[width + i] = out[i];
    for (int i = 1; i <= s.margin; ++i)
        out[-i] = out[width - i];
}

void marginLevelBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y)
        marginLevelRow(s, y);
}

// The levels of pixels x..end - 1 of a row (`in` its source) one by one, and -128 up to the next multiple of 32.
inline void tailLevels(const State& s, const unsigned short* in, int x, int end, signed char* levels)
{
    const int rest = (end + 31) / 32 * 32;
    for (const unsigned short* q = in + 3 * static_cast<size_t>(x); x < end; ++x, q += 3) {
        const float c[3] = {q[0] * MP_INV65535, q[1] * MP_INV65535, q[2] * MP_INV65535};
        const float k = luminance(s, c) * 256.0f;
        levels[x] = static_cast<signed char>((k > 0.0f ? (k < 255.0f ? static_cast<int>(k) : 255) : 0) - 128);
    }
    for (; x < rest; ++x)
        levels[x] = -128;
}

// The levels K = floor(256 v) of row y, held inside 0..255 (the others never ask for a count), less 128.
MP_TARGET_AVX2 void rowLevels(const State& s, int y, signed char* levels)
{
    const int width = s.width;
    const unsigned short* in = s.source + static_cast<size_t>(width) * 3 * y;
    const MP_Params* p = s.params;
    const __m256 lr = _mm256_set1_ps(p->lumr), lg = _mm256_set1_ps(p->lumg), lb = _mm256_set1_ps(p->lumb);
    const __m256 unit = _mm256_set1_ps(MP_INV65535), scale = _mm256_set1_ps(256.0f), top = _mm256_set1_ps(255.0f);
    const __m256i bias = _mm256_set1_epi32(128);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const MP_RgbPixels8 px = MP_RgbLoad8(in + 3 * static_cast<size_t>(x));
        const __m256 v = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lr, _mm256_mul_ps(MP_RgbChannel(px, 0), unit)),
                                                     _mm256_mul_ps(lg, _mm256_mul_ps(MP_RgbChannel(px, 1), unit))),
                                       _mm256_mul_ps(lb, _mm256_mul_ps(MP_RgbChannel(px, 2), unit)));
        const __m256 k = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(v, scale), _mm256_setzero_ps()), top);
        const __m256i level = _mm256_sub_epi32(_mm256_cvttps_epi32(k), bias);
        const __m128i words =
            _mm_packs_epi32(_mm256_castsi256_si128(level), _mm256_extracti128_si256(level, 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(levels + x), _mm_packs_epi16(words, words));
    }
    tailLevels(s, in, x, width, levels);
}

// The byte counters a and b of 32 pixels added into their 16-bit counts (pixels 0..15 in low, 16..31 in
// high) and cleared.
MP_TARGET_AVX2 inline void addBytes(__m256i& a, __m256i& b, __m256i& low, __m256i& high)
{
    low = _mm256_add_epi16(low, _mm256_add_epi16(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(a)),
                                                 _mm256_cvtepu8_epi16(_mm256_castsi256_si128(b))));
    high = _mm256_add_epi16(high, _mm256_add_epi16(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(a, 1)),
                                                   _mm256_cvtepu8_epi16(_mm256_extracti128_si256(b, 1))));
    a = b = _mm256_setzero_si256();
}

// The runs of row y's footprint.
void footprintRuns(const State& s, int y, std::vector<Run>& runs)
{
    int first, last;
    footprintRows(s, y, first, last);
    runs.clear();
    int inA = 0, inB = 0;
    for (int ky = first; ky <= last; ky += s.step) {
        const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        const signed char* p = s.marginLevels + s.stride * static_cast<size_t>(y + ky) + s.margin - half;
        for (int left = rowColumns(s, half); left > 0;) {
            const int n = left < 254 ? left : 254;
            const bool flush = inA + (n + 1) / 2 > 255 || inB + n / 2 > 255;
            if (flush)
                inA = inB = 0;
            inA += (n + 1) / 2;
            inB += n / 2;
            runs.push_back({p, n, flush});
            p += static_cast<size_t>(n) * static_cast<size_t>(s.step);
            left -= n;
        }
    }
}

MP_TARGET_AVX2 inline __m256i at(const signed char* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The footprint's samples below the levels k[i] of the 32 pixels from x0 + 32 i, i < Blocks (bytes less 128):
// every grid column of every footprint row is one 32-byte load of the margin plane per block, compared
// with its 32 levels. Two byte counters per block take turns (samples 0, 2, 4 ... of a run in a, 1, 3,
// 5 ... in b); the counts of pixels 0..15 of a block go into low, 16..31 into high.
template <int Blocks>
MP_TARGET_AVX2 inline void blockBelow(const std::vector<Run>& runs, ptrdiff_t step, int x0, const __m256i* k,
                                      __m256i* low, __m256i* high)
{
    __m256i a[Blocks], b[Blocks];
    for (int i = 0; i < Blocks; ++i)
        a[i] = b[i] = low[i] = high[i] = _mm256_setzero_si256();
    for (const Run& run : runs) {
        if (run.flush)
            for (int i = 0; i < Blocks; ++i)
                addBytes(a[i], b[i], low[i], high[i]);
        const signed char* p = run.first + x0;
        int j = 0;
        for (; j + 2 <= run.columns; j += 2, p += 2 * step)
            for (int i = 0; i < Blocks; ++i) {
                a[i] = _mm256_sub_epi8(a[i], _mm256_cmpgt_epi8(k[i], at(p + 32 * i)));
                b[i] = _mm256_sub_epi8(b[i], _mm256_cmpgt_epi8(k[i], at(p + step + 32 * i)));
            }
        if (j < run.columns)
            for (int i = 0; i < Blocks; ++i)
                a[i] = _mm256_sub_epi8(a[i], _mm256_cmpgt_epi8(k[i], at(p + 32 * i)));
    }
    for (int i = 0; i < Blocks; ++i)
        addBytes(a[i], b[i], low[i], high[i]);
}

// Per pixel of row y the footprint's samples below its level K (rowLevels).
MP_TARGET_AVX2 void rowBelow(const State& s, const std::vector<Run>& runs, const signed char* levels,
                             unsigned short* below)
{
    for (int x0 = 0; x0 < s.width; x0 += 32) {
        const __m256i k = at(levels + x0);
        __m256i low, high;
        blockBelow<1>(runs, s.step, x0, &k, &low, &high);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(below + x0), low);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(below + x0 + 16), high);
    }
}

// The limits and runs of row y.
void prepareFootprint(const State& s, int y, RowWork& work)
{
    const size_t rounded = (static_cast<size_t>(s.width) + 31) / 32 * 32;
    if (work.levels.size() < rounded) {
        work.levels.resize(rounded);
        work.below.resize(rounded);
        work.limits.resize(rounded);
        work.columnSamples.resize(rounded + 1);
        work.first = 1;
        work.last = 0;
    }
    int first, last;
    footprintRows(s, y, first, last);
    if (first != work.first || last != work.last)
        rowLimits(s, first, last, work);
    footprintRuns(s, y, work.runs);
}

// Limits, runs, levels and the counts below them of row y.
void prepareRow(const State& s, int y, RowWork& work)
{
    prepareFootprint(s, y, work);
    rowLevels(s, y, work.levels.data());
    rowBelow(s, work.runs, work.levels.data(), work.below.data());
}

// Pixels x .. x + 32 Blocks - 1 of a row written directly (`in` and `out` its source and destination): their
// colours and levels, the counts below the levels, then per group of eight the black or white, the curve
// and the stores.
template <int Blocks>
MP_TARGET_AVX2 inline void directBlocks(const State& s, const RowWork& work, const unsigned short* in,
                                        unsigned short* out, int x)
{
    constexpr int kGroups = 4 * Blocks;
    const MP_Params* p = s.params;
    const __m256 lr = _mm256_set1_ps(p->lumr), lg = _mm256_set1_ps(p->lumg), lb = _mm256_set1_ps(p->lumb);
    const __m256 unit = _mm256_set1_ps(MP_INV65535), scale = _mm256_set1_ps(256.0f), top = _mm256_set1_ps(255.0f);
    const __m256 one = _mm256_set1_ps(1.0f), full = _mm256_set1_ps(65535.0f), past = _mm256_set1_ps(256.0f);
    const __m256i bias = _mm256_set1_epi32(128), wrap = _mm256_set1_epi32(0xFFFF);
    // A curve of 1 everywhere gives r = 0 c + b = b: the colour is black or white as it stands.
    const bool pure = s.curveFlat && s.flatCurve == 1.0f;
    __m256 c[kGroups][3], v[kGroups];
    __m256i level[kGroups];
    for (int g = 0; g < kGroups; ++g) {
        const MP_RgbPixels8 px = MP_RgbLoad8(in + 3 * static_cast<size_t>(x + 8 * g));
        for (int i = 0; i < 3; ++i)
            c[g][i] = _mm256_mul_ps(MP_RgbChannel(px, i), unit);
        v[g] = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lr, c[g][0]), _mm256_mul_ps(lg, c[g][1])),
                             _mm256_mul_ps(lb, c[g][2]));
        const __m256 k = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(v[g], scale), _mm256_setzero_ps()), top);
        level[g] = _mm256_sub_epi32(_mm256_cvttps_epi32(k), bias);
    }
    __m256i k[Blocks], low[Blocks], high[Blocks];
    for (int i = 0; i < Blocks; ++i) {
        const __m256i* l = level + 4 * i;
        const __m256i bytes = _mm256_packs_epi16(_mm256_packs_epi32(l[0], l[1]), _mm256_packs_epi32(l[2], l[3]));
        k[i] = _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
    }
    blockBelow<Blocks>(work.runs, s.step, x, k, low, high);
    for (int g = 0; g < kGroups; ++g) {
        const __m256i half = g % 4 < 2 ? low[g / 4] : high[g / 4];
        const __m128i counts = g % 2 == 0 ? _mm256_castsi256_si128(half) : _mm256_extracti128_si256(half, 1);
        const __m256 kf = _mm256_mul_ps(v[g], scale);
        const __m256i limit = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&work.limits[x + 8 * g]));
        const __m256 over = _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_cvtepu16_epi32(counts), limit));
        const __m256 black = _mm256_or_ps(_mm256_cmp_ps(kf, one, _CMP_LT_OQ),
                                          _mm256_andnot_ps(over, _mm256_cmp_ps(kf, past, _CMP_LT_OQ)));
        const __m256 b = _mm256_andnot_ps(black, one);
        unsigned short* o = out + 3 * static_cast<size_t>(x + 8 * g);
        if (pure) {
            const __m128i w = MP_RgbClamped16(_mm256_mul_ps(b, full));
            MP_RgbStore8(o, w, w, w);
            continue;
        }
        const __m256 m =
            s.curveFlat ? _mm256_set1_ps(s.flatCurve)
                        : _mm256_i32gather_ps(MP_curveTable,
                                              _mm256_and_si256(_mm256_cvttps_epi32(_mm256_mul_ps(v[g], full)), wrap), 4);
        const __m256 keep = _mm256_sub_ps(one, m), mb = _mm256_mul_ps(m, b);
        __m128i r[3];
        for (int i = 0; i < 3; ++i)
            r[i] = MP_RgbClamped16(_mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(keep, c[g][i]), mb), full));
        MP_RgbStore8(o, r[0], r[1], r[2]);
    }
}

// Row y written directly, 64 or 32 pixels at a time; the pixels after the last whole block take their levels
// and counts the same way and their colours one by one.
MP_TARGET_AVX2 void directRow(const State& s, int y, const RowWork& work)
{
    const int width = s.width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const unsigned short* in = s.source + rowLength * y;
    unsigned short* out = s.destination + rowLength * y;
    int x = 0;
    for (; x + 64 <= width; x += 64)
        directBlocks<2>(s, work, in, out, x);
    if (x + 32 <= width) {
        directBlocks<1>(s, work, in, out, x);
        x += 32;
    }
    if (x == width)
        return;
    alignas(32) signed char levels[32];
    alignas(32) unsigned short below[32];
    tailLevels(s, in + 3 * static_cast<size_t>(x), 0, width - x, levels);
    const __m256i k = at(levels);
    __m256i low, high;
    blockBelow<1>(work.runs, s.step, x, &k, &low, &high);
    _mm256_store_si256(reinterpret_cast<__m256i*>(below), low);
    _mm256_store_si256(reinterpret_cast<__m256i*>(below + 16), high);
    for (int i = 0; x < width; ++x, ++i) {
        const unsigned short* q = in + 3 * static_cast<size_t>(x);
        const float c[3] = {q[0] * MP_INV65535, q[1] * MP_INV65535, q[2] * MP_INV65535};
        const float v = luminance(s, c);
        float r[3];
        mix(c, v, blackBy(v, below[i], work.limits[static_cast<size_t>(x)]) ? 0.0f : 1.0f, r);
        unsigned short* o = out + 3 * static_cast<size_t>(x);
        o[0] = MP_FrameTo16(r[0]);
        o[1] = MP_FrameTo16(r[1]);
        o[2] = MP_FrameTo16(r[2]);
    }
}

// The vector row workers: rows written directly, or through the blend from the prepared counts.
template <bool Blend>
void vectorBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    static thread_local RowWork work;
    work.first = 1;
    work.last = 0;
    if constexpr (!Blend) {
        for (int y = t.first_row; y < t.end_row; ++y) {
            prepareFootprint(s, y, work);
            directRow(s, y, work);
        }
    } else {
        int row = -1;
        MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
            if (y != row) {
                prepareRow(s, y, work);
                row = y;
            }
            const float v = luminance(s, c);
            mix(c, v, blackBy(v, work.below[static_cast<size_t>(x)], work.limits[static_cast<size_t>(x)]) ? 0.0f : 1.0f,
                r);
        });
    }
}
#endif

// The row workers: the thresholds of a row are taken when its first pixel asks for them, by the sliding
// window, or pixel by pixel while the frame's shortcuts are off.
template <bool Blend>
void band(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector) {
        vectorBand<Blend>(t);
        return;
    }
#endif
    static thread_local std::vector<int> levels;
    levels.resize(static_cast<size_t>(s.width));
    Sliding sliding;
    int counts[256] = {};
    const bool slide = MP_FrameShortcuts();
    int row = -1;
    auto colour = [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (slide && y != row) {
            rowThresholds(s, y, sliding, levels.data());
            row = y;
        }
        result(s, c, slide ? levels[static_cast<size_t>(x)] : threshold(s, x, y, counts), r);
    };
    if constexpr (Blend)
        MP_FrameBlendRows(s, t, colour);
    else
        MP_FramePlainRows(s, t, colour);
}

}  // namespace blackwhite

int MP_calcPixelBlackWhite(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    blackwhite::State s;
    // r0 = trunc(radius * 500 * preview scale * unit multiplier), at most the 500 rows lx describes; the
    // step d grows with r0, and the reach is trimmed to the grid so it ends on a sampled row.
    const float radius = artframe::unit(params->p[0][0]) * 500.0f * artframe::previewScale(params) *
                         params->unit_kernel_multiplier;
    const int r0 = artframe::wholeNumber(radius, 0, MP_MAX_KERNEL_HEIGHT);
    int step = MP_calcLoopstep(params->loopstep, r0, params);
    step = step < 1 ? 1 : (step > 2 * MP_MAX_KERNEL_HEIGHT + 1 ? 2 * MP_MAX_KERNEL_HEIGHT + 1 : step);
    const int reach = r0 - r0 % step;
    s.reach = reach > 0 ? reach : 1;
    s.step = step;
    s.percentile = artframe::unit(params->p[1][0]);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    for (int i = 0; i < MP_LX_SIZE; ++i) {
        const short v = params->lx[i];
        s.halfWidths[i] = v < 0 ? 0 : (v > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : v);
    }
    // The vector rows keep their counts in 16 bits, so they take footprints of at most 65535 samples; the
    // margins reach the widest footprint row.
    int widest = 0;
    for (int ky = -s.reach; ky <= s.reach; ++ky)
        widest = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky] > widest ? s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky] : widest;
    const uint64_t samples = static_cast<uint64_t>(2 * s.reach / step + 1) * static_cast<uint64_t>(2 * widest / step + 1);
    // The margins add 2 x the widest row + 32 bytes to every row, which a narrow picture does not get
    // beyond four bytes a pixel (or 64 MiB).
    s.margin = widest;
    s.stride = static_cast<size_t>(width) + 2 * static_cast<size_t>(widest) + 32;
    const uint64_t planeBytes = s.stride * static_cast<uint64_t>(height);
    s.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN && MP_FrameShortcuts() && samples <= 65535 &&
               (planeBytes <= 4 * pixels || planeBytes <= (uint64_t{64} << 20));
    void* plane = MP_FrameScratch(s.vector ? planeBytes : pixels);
    if (!plane)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.levels = static_cast<unsigned char*>(plane);
    s.marginLevels = static_cast<signed char*>(plane);
    s.w = tones::fixedWeights(params);
#if MP_HAVE_VECTOR_KERNELS
    MP_FrameRunRows(s.vector ? blackwhite::marginLevelBand : blackwhite::levelBand, MP_FrameTask(s), height,
                    MP_FrameBandCount());
#else
    MP_FrameRunRows(blackwhite::levelBand, MP_FrameTask(s), height, MP_FrameBandCount());
#endif
    MP_FrameRunValueBands(blackwhite::maskTableBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.curveFlat = true;
    for (int i = 1; i < MP_TABLE_SIZE && s.curveFlat; ++i)
        s.curveFlat = std::memcmp(&MP_curveTable[i], &MP_curveTable[0], sizeof(float)) == 0;
    s.flatCurve = MP_curveTable[0];
    return artframe::runStandardPasses(s.blend ? blackwhite::band<true> : blackwhite::band<false>, MP_FrameTask(s),
                                       height, artframe::kProgressEveryFourth);
}
