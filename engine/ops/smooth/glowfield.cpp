// The glow field of the glow family and the passes its five operators share: distance weights, the field
// itself, its smoothing and rescaling, transposition into the traced frame, the turbulence field, the
// streak budget and the tracing batches.
#include "engine/ops/smooth/glowfield.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/core/boxblur.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace glow {

namespace {

struct FieldState : MP_BandState {
    const unsigned short* working = nullptr;
    unsigned short* field = nullptr;
    int reach = 1;
    const DistanceTables* tables = nullptr;
    int halfWidth[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};  // footprint row half-widths, index 500 + dy
    // Sums for the footprint in O(R) per pixel (summedFieldBand): the plane's running sums along each row
    // (w + 1 per row) and down each column (h + 1 rows of w), prefix sums of the two weight tables, and
    // for each column offset j the rows -m..m of the footprint that reach it (m = -1: none).
    const double* rowSums = nullptr;
    const double* columnSums = nullptr;
    double wsSums[2 * kTableReach + 2] = {};
    double waSums[2 * kTableReach + 2] = {};
    int rowsReaching[kTableReach + 1] = {};
};

inline int footprintHalfWidth(const MP_Params* p, int dy)
{
    return std::clamp<int>(p->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, kTableReach);
}

// Per pixel: C = the float-weighted luminance of the working pixel; over the footprint cut at the image
// border, d = C - L of each sample; Sx = sum d ws(dx), Ax = sum wa(dx); per row r = sum d, c = count, then
// Sy += r ws(dy), Ay += c wa(dy), S += r, N += c. X = 10 Sx / Ax, Y = 10 Sy / Ay (the raw sums when a
// denominator is 0), Q = 0.5 (S / N) / (C + 0.001) + 0.5; stored as X + 0.5, Q, Y + 0.5 in 0..1.
void fieldBand(TaskFuncParams t)
{
    const FieldState& s = MP_FrameState<FieldState>(t);
    const MP_Params* p = t.params;
    const int w = s.width, h = s.height, reach = s.reach;
    const float* ws = s.tables->ws + kTableReach;
    const float* wa = s.tables->wa + kTableReach;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    const int* halfWidth = s.halfWidth;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int dyFirst = std::max(-reach, -y), dyLast = std::min(reach, h - 1 - y);
        const unsigned short* in = s.working + static_cast<size_t>(y) * w * 3;
        unsigned short* out = s.field + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x, in += 3, out += 3) {
            const float c = (lr * in[0] + lg * in[1] + lb * in[2]) / 65535.0f;
            float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f, sum = 0.0f, count = 0.0f;
            for (int dy = dyFirst; dy <= dyLast; ++dy) {
                const int n = halfWidth[MP_MAX_KERNEL_HEIGHT + dy];
                const int dxFirst = std::max(-n, -x), dxLast = std::min(n, w - 1 - x);
                const float* row = s.floatPlane + static_cast<size_t>(y + dy) * w + x;
                float r = 0.0f, k = 0.0f;
                for (int dx = dxFirst; dx <= dxLast; ++dx) {
                    const float d = c - row[dx];
                    sx += d * ws[dx];
                    ax += wa[dx];
                    r += d;
                    k += 1.0f;
                }
                sy += r * ws[dy];
                ay += k * wa[dy];
                sum += r;
                count += k;
            }
            const float xs = ax > 0.0f ? 10.0f * sx / ax : sx;
            const float ys = ay > 0.0f ? 10.0f * sy / ay : sy;
            const float q = 0.5f * (sum / count) / (c + 0.001f) + 0.5f;
            out[0] = MP_FrameTo16(xs + 0.5f);
            out[1] = MP_FrameTo16(q);
            out[2] = MP_FrameTo16(ys + 0.5f);
        }
    }
}

// The same field with the footprint's sums taken from running sums, for a footprint that is symmetric and
// narrows away from its centre row (the superellipses of the run-kernel operation): the row sums of d come
// from the row sums of the plane, and Sx = C sum ws(dx) - sum_dx ws(dx) (column sum of L over the rows
// -m(|dx|)..m(|dx|) that reach offset dx), so a pixel costs O(R) instead of O(R^2). Sums are in double;
// the result differs from the sample-by-sample walk only in the rounding of the last float bits.
struct SummedRow {
    const FieldState* s;
    int y, dyFirst, dyLast;
    const float* ws;
    const float* wa;
    const double* wsSums;  // sum over [a, b] = wsSums[b + 1] - wsSums[a]
    const double* waSums;
    size_t rowStride;
};

// The luminance of a working pixel.
inline float pixelLuminance(const MP_Params* p, const unsigned short* in)
{
    return (p->lumr * in[0] + p->lumg * in[1] + p->lumb * in[2]) / 65535.0f;
}

inline void storeField(unsigned short* out, float c, double sx, double ax, double sy, double ay, double sum,
                       double count)
{
    const float xs = static_cast<float>(ax > 0.0 ? 10.0 * sx / ax : sx);
    const float ys = static_cast<float>(ay > 0.0 ? 10.0 * sy / ay : sy);
    const float q = 0.5f * static_cast<float>(sum / count) / (c + 0.001f) + 0.5f;
    out[0] = MP_FrameTo16(xs + 0.5f);
    out[1] = MP_FrameTo16(q);
    out[2] = MP_FrameTo16(ys + 0.5f);
}

void summedPixel(const SummedRow& r, const MP_Params* p, int x, const unsigned short* in, unsigned short* out)
{
    const FieldState& s = *r.s;
    const int w = s.width, y = r.y;
    const int widest = s.halfWidth[MP_MAX_KERNEL_HEIGHT];
    const float c = pixelLuminance(p, in);
    double wsFootprint = 0.0, ax = 0.0, sy = 0.0, ay = 0.0, sum = 0.0, count = 0.0;
    for (int dy = r.dyFirst; dy <= r.dyLast; ++dy) {
        const int n = s.halfWidth[MP_MAX_KERNEL_HEIGHT + dy];
        const int a = std::max(-n, -x), b = std::min(n, w - 1 - x);
        const double* row = s.rowSums + static_cast<size_t>(y + dy) * r.rowStride + x;
        const double k = b - a + 1;
        const double rs = k * c - (row[b + 1] - row[a]);
        wsFootprint += r.wsSums[b + 1] - r.wsSums[a];
        ax += r.waSums[b + 1] - r.waSums[a];
        sy += rs * r.ws[dy];
        ay += k * r.wa[dy];
        sum += rs;
        count += k;
    }
    double weighted = 0.0;  // sum of ws(dx) L over the footprint
    for (int dx = std::max(-widest, -x), last = std::min(widest, w - 1 - x); dx <= last; ++dx) {
        const int m = s.rowsReaching[dx < 0 ? -dx : dx];
        const int lo = std::max(r.dyFirst, -m), hi = std::min(r.dyLast, m);
        if (lo > hi)
            continue;
        const double* column = s.columnSums + x + dx;
        const size_t below = static_cast<size_t>(y + hi + 1) * w, above = static_cast<size_t>(y + lo) * w;
        weighted += r.ws[dx] * (column[below] - column[above]);
    }
    storeField(out, c, c * wsFootprint - weighted, ax, sy, ay, sum, count);
}

#if MP_HAVE_VECTOR_KERNELS
// Pixels x..x + 3 of a row, each at least the footprint's widest half-width from either border, so every
// footprint row is whole: the same double operations as summedPixel, four pixels side by side; the sums
// that do not depend on x (wsFootprint, ax, ay, count) come from the caller in summedPixel's order.
MP_TARGET_AVX2 void summedPixels4(const SummedRow& r, const MP_Params* p, int x, const unsigned short* in,
                                  unsigned short* out, double wsFootprint, double ax, double ay, double count)
{
    const FieldState& s = *r.s;
    const int w = s.width, y = r.y;
    const int widest = s.halfWidth[MP_MAX_KERNEL_HEIGHT];
    alignas(16) float c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = pixelLuminance(p, in + 3 * i);
    const __m256d cd = _mm256_cvtps_pd(_mm_load_ps(c));
    __m256d sy = _mm256_setzero_pd(), sum = _mm256_setzero_pd();
    for (int dy = r.dyFirst; dy <= r.dyLast; ++dy) {
        const int n = s.halfWidth[MP_MAX_KERNEL_HEIGHT + dy];
        const double* row = s.rowSums + static_cast<size_t>(y + dy) * r.rowStride + x;
        const __m256d k = _mm256_set1_pd(2 * n + 1);
        const __m256d rs = _mm256_sub_pd(_mm256_mul_pd(k, cd),
                                         _mm256_sub_pd(_mm256_loadu_pd(row + n + 1), _mm256_loadu_pd(row - n)));
        sy = _mm256_add_pd(sy, _mm256_mul_pd(rs, _mm256_set1_pd(r.ws[dy])));
        sum = _mm256_add_pd(sum, rs);
    }
    __m256d weighted = _mm256_setzero_pd();
    for (int dx = -widest; dx <= widest; ++dx) {
        const int m = s.rowsReaching[dx < 0 ? -dx : dx];
        const int lo = std::max(r.dyFirst, -m), hi = std::min(r.dyLast, m);
        if (lo > hi)
            continue;
        const double* column = s.columnSums + x + dx;
        const size_t below = static_cast<size_t>(y + hi + 1) * w, above = static_cast<size_t>(y + lo) * w;
        weighted = _mm256_add_pd(weighted, _mm256_mul_pd(_mm256_set1_pd(r.ws[dx]),
                                                         _mm256_sub_pd(_mm256_loadu_pd(column + below),
                                                                       _mm256_loadu_pd(column + above))));
    }
    alignas(32) double sx[4], syv[4], sumv[4];
    _mm256_store_pd(sx, _mm256_sub_pd(_mm256_mul_pd(cd, _mm256_set1_pd(wsFootprint)), weighted));
    _mm256_store_pd(syv, sy);
    _mm256_store_pd(sumv, sum);
    for (int i = 0; i < 4; ++i)
        storeField(out + 3 * i, c[i], sx[i], ax, syv[i], ay, sumv[i], count);
}

// The column offsets of a row's footprint that some of its rows reach, in the order of dx: the weight
// ws(dx) and the column sums' offsets below and above the rows that reach dx.
struct ColumnTap {
    int dx;
    double weight;
    size_t below, above;
};

// Fills taps for row r.y; returns how many there are.
int columnTaps(const SummedRow& r, ColumnTap* taps)
{
    const FieldState& s = *r.s;
    const int widest = s.halfWidth[MP_MAX_KERNEL_HEIGHT];
    int n = 0;
    for (int dx = -widest; dx <= widest; ++dx) {
        const int m = s.rowsReaching[dx < 0 ? -dx : dx];
        const int lo = std::max(r.dyFirst, -m), hi = std::min(r.dyLast, m);
        if (lo > hi)
            continue;
        taps[n++] = {dx, r.ws[dx], static_cast<size_t>(r.y + hi + 1) * s.width, static_cast<size_t>(r.y + lo) * s.width};
    }
    return n;
}

// Pixels x..x + 7 as summedPixels4 takes x..x + 3 and x + 4..x + 7, the same double operations in each
// lane, with the footprint's weights and the row's column taps read once for all eight.
MP_TARGET_AVX2 void summedPixels8(const SummedRow& r, const ColumnTap* taps, int tapCount, const MP_Params* p, int x,
                                  const unsigned short* in, unsigned short* out, double wsFootprint, double ax,
                                  double ay, double count)
{
    const FieldState& s = *r.s;
    alignas(32) float c[8];
    for (int i = 0; i < 8; ++i)
        c[i] = pixelLuminance(p, in + 3 * i);
    const __m256d cLow = _mm256_cvtps_pd(_mm_load_ps(c)), cHigh = _mm256_cvtps_pd(_mm_load_ps(c + 4));
    __m256d syLow = _mm256_setzero_pd(), syHigh = syLow, sumLow = syLow, sumHigh = syLow;
    for (int dy = r.dyFirst; dy <= r.dyLast; ++dy) {
        const int n = s.halfWidth[MP_MAX_KERNEL_HEIGHT + dy];
        const double* row = s.rowSums + static_cast<size_t>(r.y + dy) * r.rowStride + x;
        const __m256d k = _mm256_set1_pd(2 * n + 1), weight = _mm256_set1_pd(r.ws[dy]);
        const __m256d rsLow = _mm256_sub_pd(_mm256_mul_pd(k, cLow),
                                            _mm256_sub_pd(_mm256_loadu_pd(row + n + 1), _mm256_loadu_pd(row - n)));
        const __m256d rsHigh = _mm256_sub_pd(_mm256_mul_pd(k, cHigh),
                                             _mm256_sub_pd(_mm256_loadu_pd(row + n + 5), _mm256_loadu_pd(row - n + 4)));
        syLow = _mm256_add_pd(syLow, _mm256_mul_pd(rsLow, weight));
        syHigh = _mm256_add_pd(syHigh, _mm256_mul_pd(rsHigh, weight));
        sumLow = _mm256_add_pd(sumLow, rsLow);
        sumHigh = _mm256_add_pd(sumHigh, rsHigh);
    }
    __m256d weightedLow = _mm256_setzero_pd(), weightedHigh = weightedLow;
    for (int i = 0; i < tapCount; ++i) {
        const ColumnTap& tap = taps[i];
        const double* column = s.columnSums + x + tap.dx;
        const __m256d weight = _mm256_set1_pd(tap.weight);
        weightedLow = _mm256_add_pd(weightedLow, _mm256_mul_pd(weight, _mm256_sub_pd(_mm256_loadu_pd(column + tap.below),
                                                                                     _mm256_loadu_pd(column + tap.above))));
        weightedHigh = _mm256_add_pd(weightedHigh,
                                     _mm256_mul_pd(weight, _mm256_sub_pd(_mm256_loadu_pd(column + tap.below + 4),
                                                                         _mm256_loadu_pd(column + tap.above + 4))));
    }
    const __m256d footprint = _mm256_set1_pd(wsFootprint);
    alignas(32) double sx[8], sy[8], sum[8];
    _mm256_store_pd(sx, _mm256_sub_pd(_mm256_mul_pd(cLow, footprint), weightedLow));
    _mm256_store_pd(sx + 4, _mm256_sub_pd(_mm256_mul_pd(cHigh, footprint), weightedHigh));
    _mm256_store_pd(sy, syLow);
    _mm256_store_pd(sy + 4, syHigh);
    _mm256_store_pd(sum, sumLow);
    _mm256_store_pd(sum + 4, sumHigh);
    for (int i = 0; i < 8; ++i)
        storeField(out + 3 * i, c[i], sx[i], ax, sy[i], ay, sum[i], count);
}
#endif

void summedFieldBand(TaskFuncParams t)
{
    const FieldState& s = MP_FrameState<FieldState>(t);
    const MP_Params* p = t.params;
    const int w = s.width, h = s.height, reach = s.reach;
    const int widest = s.halfWidth[MP_MAX_KERNEL_HEIGHT];
    SummedRow r;
    r.s = &s;
    r.ws = s.tables->ws + kTableReach;
    r.wa = s.tables->wa + kTableReach;
    r.wsSums = s.wsSums + kTableReach;
    r.waSums = s.waSums + kTableReach;
    r.rowStride = static_cast<size_t>(w) + 1;
    // Pixels widest..w - 1 - widest see whole footprint rows; with AVX2 they go four at a time.
    int vectorFirst = w, vectorEnd = w;
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2 && w - 2 * widest >= 4) {
        vectorFirst = widest;
        vectorEnd = widest + (w - 2 * widest) / 4 * 4;
    }
    std::unique_ptr<ColumnTap[]> taps;
    if (vectorEnd > vectorFirst)
        taps = std::make_unique<ColumnTap[]>(static_cast<size_t>(2 * widest + 1));
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        r.y = y;
        r.dyFirst = std::max(-reach, -y);
        r.dyLast = std::min(reach, h - 1 - y);
        const unsigned short* in = s.working + static_cast<size_t>(y) * w * 3;
        unsigned short* out = s.field + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < vectorFirst; ++x)
            summedPixel(r, p, x, in + 3 * x, out + 3 * x);
#if MP_HAVE_VECTOR_KERNELS
        if (vectorEnd > vectorFirst) {
            double wsFootprint = 0.0, ax = 0.0, ay = 0.0, count = 0.0;
            for (int dy = r.dyFirst; dy <= r.dyLast; ++dy) {
                const int n = s.halfWidth[MP_MAX_KERNEL_HEIGHT + dy];
                const double k = 2 * n + 1;
                wsFootprint += r.wsSums[n + 1] - r.wsSums[-n];
                ax += r.waSums[n + 1] - r.waSums[-n];
                ay += k * r.wa[dy];
                count += k;
            }
            const int tapCount = columnTaps(r, taps.get());
            int x = vectorFirst;
            for (; x + 8 <= vectorEnd; x += 8)
                summedPixels8(r, taps.get(), tapCount, p, x, in + 3 * x, out + 3 * x, wsFootprint, ax, ay, count);
            for (; x < vectorEnd; x += 4)
                summedPixels4(r, p, x, in + 3 * x, out + 3 * x, wsFootprint, ax, ay, count);
        }
#endif
        for (int x = vectorEnd; x < w; ++x)
            summedPixel(r, p, x, in + 3 * x, out + 3 * x);
    }
}

// Running sums of the plane along rows (rows first_row..end_row - 1).
void rowSumBand(TaskFuncParams t)
{
    const FieldState& s = MP_FrameState<FieldState>(t);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const float* in = s.floatPlane + w * y;
        double* out = const_cast<double*>(s.rowSums) + (w + 1) * y;
        double run = 0.0;
        out[0] = 0.0;
        for (size_t x = 0; x < w; ++x)
            out[x + 1] = run += in[x];
    }
}

// Running sums of the plane down the columns first_column..end_column - 1, row by row.
void columnSumBand(TaskFuncParams t)
{
    const FieldState& s = MP_FrameState<FieldState>(t);
    const size_t w = static_cast<size_t>(s.width);
    double* sums = const_cast<double*>(s.columnSums);
    for (int x = t.first_column; x < t.end_column; ++x)
        sums[x] = 0.0;
    for (int y = 0; y < s.height; ++y) {
        const float* in = s.floatPlane + w * y;
        const double* above = sums + w * y;
        double* below = sums + w * (y + 1);
        for (int x = t.first_column; x < t.end_column; ++x)
            below[x] = above[x] + in[x];
    }
}

struct PrescaleState : MP_BandState {
    unsigned short* field = nullptr;
    float k = 0.0f;
    Prescale kind = Prescale::Cohesion;
};

inline unsigned short centred(float v)
{
    const float r = 32769.0f + std::trunc(v);
    return static_cast<unsigned short>(std::clamp(r, 0.0f, 65535.0f));
}

void prescaleBand(TaskFuncParams t)
{
    const PrescaleState& s = MP_FrameState<PrescaleState>(t);
    const float k = s.k;
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* px = s.field + w * 3 * y;
        for (size_t x = 0; x < w; ++x, px += 3) {
            if (s.kind == Prescale::Cohesion) {
                px[0] = cohesionPull(px[0], k);
                px[2] = cohesionPull(px[2], k);
            } else {
                const float c0 = static_cast<float>(px[0] - kNeutral), c2 = static_cast<float>(px[2] - kNeutral);
                px[0] = centred(c0 * (k / 65535.0f) * 2.0f * 32767.0f);
                px[2] = centred((c2 * k / 65535.0f - 0.15f) * 32767.0f);
            }
        }
    }
}

struct TransposeState {
    int width, height, channels;
    const unsigned short* src;
    unsigned short* dst;
};

// Destination rows first_row..end_row - 1 (source columns), read in tiles of 16 source columns.
void transposeBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const TransposeState*>(t.shared);
    const size_t w = static_cast<size_t>(s.width), h = static_cast<size_t>(s.height);
    const int ch = s.channels;
    for (int x0 = t.first_row; x0 < t.end_row; x0 += 16) {
        const int x1 = std::min(x0 + 16, t.end_row);
        for (size_t y = 0; y < h; ++y) {
            const unsigned short* in = s.src + (y * w + x0) * ch;
            for (int x = x0; x < x1; ++x, in += ch) {
                unsigned short* out = s.dst + (static_cast<size_t>(x) * h + y) * ch;
                for (int c = 0; c < ch; ++c)
                    out[c] = in[c];
            }
        }
    }
}

// The engine generator's state after `steps` steps from `state`: the step x -> a x + c (mod 2^32)
// composed with itself by squaring, so a band finds its first draw without making the draws before it.
uint32_t generatorAfter(uint32_t state, uint64_t steps)
{
    uint32_t a = 214013u, c = 2531011u;   // the step applied 2^k times
    uint32_t ja = 1u, jc = 0u;            // the composed jump so far
    for (; steps; steps >>= 1) {
        if (steps & 1) {
            ja = ja * a;
            jc = jc * a + c;
        }
        c = c * (a + 1u);
        a = a * a;
    }
    return ja * state + jc;
}

struct TurbulenceState {
    uint32_t seed;
    uint64_t draws;
    int chunks;
    short* out;
};

// Draws first..end - 1 of the chunk range, each from the generator state it has in the sequential order.
void turbulenceBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const TurbulenceState*>(t.shared);
    const uint64_t first = s.draws * static_cast<uint64_t>(t.first_row) / static_cast<uint64_t>(s.chunks);
    const uint64_t end = s.draws * static_cast<uint64_t>(t.end_row) / static_cast<uint64_t>(s.chunks);
    uint32_t state = generatorAfter(s.seed, first);
    for (uint64_t i = first; i < end; ++i)
        s.out[i] = static_cast<short>(2 * MP_RandomNext(state) - 32767);
}

// A tracing launch: slot j of the band plan is slice j / regions of region j % regions; the worker sees the
// slice's rows and its own shared block.
struct SliceJob {
    MP_TaskFunc worker = nullptr;
    void* shared = nullptr;
    int rows = 0, regions = 1, slices = 1;
};

void sliceBand(TaskFuncParams t)
{
    const auto& j = *static_cast<const SliceJob*>(t.shared);
    t.shared = j.shared;
    const int slotEnd = t.end_row;
    for (int slot = t.first_row; slot < slotEnd; ++slot) {
        const int64_t slice = slot / j.regions, region = slot % j.regions;
        const int64_t first = j.rows * region / j.regions, end = j.rows * (region + 1) / j.regions;
        t.first_row = static_cast<int>(first + (end - first) * slice / j.slices);
        t.end_row = static_cast<int>(first + (end - first) * (slice + 1) / j.slices);
        t.band_index = static_cast<int>(region);
        t.band_count = j.regions;
        if (t.end_row > t.first_row)
            j.worker(t);
    }
}

// traceRegions: per region the next slice and whether a worker is in it; per batch the regions done.
struct RegionJob {
    MP_TaskFunc worker = nullptr;
    void* shared = nullptr;
    int rows = 0, regions = 1, slices = 1;
    std::atomic<int> next[OwnedCells::kMaxRegions] = {};
    std::atomic<bool> taken[OwnedCells::kMaxRegions] = {};
    std::unique_ptr<std::atomic<int>[]> done;  // per batch
    std::thread::id driver;
    int reported = 0;  // batches reported, on the driving thread

    // The free region with slices left that is least far on, now taken; -1 when there is none.
    int take()
    {
        for (;;) {
            int best = -1, bestNext = slices;
            for (int r = 0; r < regions; ++r) {
                const int n = next[r].load(std::memory_order_relaxed);
                if (n < bestNext && !taken[r].load(std::memory_order_relaxed))
                    best = r, bestNext = n;
            }
            if (best < 0)
                return -1;
            if (!taken[best].exchange(true, std::memory_order_acquire)) {
                if (next[best].load(std::memory_order_relaxed) < slices)
                    return best;
                taken[best].store(false, std::memory_order_release);
            }
        }
    }

    void report()
    {
        while (reported < slices && done[reported].load(std::memory_order_acquire) == regions) {
            ++reported;
            MP_ReportProgress(static_cast<float>(reported * regions) / static_cast<float>(regions * slices));
        }
    }
};

void regionBand(TaskFuncParams t)
{
    auto& j = *static_cast<RegionJob*>(t.shared);
    const bool driving = std::this_thread::get_id() == j.driver;
    t.shared = j.shared;
    while (MP_UI_GetCancelCalculation() == 0) {
        const int r = j.take();
        if (r < 0)
            break;
        const int slice = j.next[r].load(std::memory_order_relaxed);
        const int64_t first = static_cast<int64_t>(j.rows) * r / j.regions;
        const int64_t end = static_cast<int64_t>(j.rows) * (r + 1) / j.regions;
        t.first_row = static_cast<int>(first + (end - first) * slice / j.slices);
        t.end_row = static_cast<int>(first + (end - first) * (slice + 1) / j.slices);
        t.band_index = r;
        t.band_count = j.regions;
        if (t.end_row > t.first_row)
            j.worker(t);
        j.next[r].store(slice + 1, std::memory_order_relaxed);
        j.taken[r].store(false, std::memory_order_release);
        j.done[slice].fetch_add(1, std::memory_order_acq_rel);
        if (driving)
            j.report();
    }
}

struct ClearState {
    int64_t* cells;
    size_t count;
    int chunks;
};

void clearBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const ClearState*>(t.shared);
    const size_t first = s.count * t.first_row / s.chunks, end = s.count * t.end_row / s.chunks;
    std::memset(s.cells + first, 0, (end - first) * sizeof(int64_t));
}

struct MergeState {
    const OwnedCells* owned;
    int chunks;
};

// Cell rows first..end - 1 of the chunk range: each window's share of them added into the shared cells.
void mergeBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const MergeState*>(t.shared);
    const OwnedCells& o = *s.owned;
    const int first = static_cast<int>(static_cast<int64_t>(o.rows) * t.first_row / s.chunks);
    const int end = static_cast<int>(static_cast<int64_t>(o.rows) * t.end_row / s.chunks);
    const size_t rowCells = static_cast<size_t>(o.rowLength) * o.channels;
    for (int r = 0; r < o.regions; ++r) {
        const int a = std::max(first, o.windowFirst[r]), b = std::min(end, o.windowEnd[r]);
        if (a >= b)
            continue;
        int64_t* out = o.cells + rowCells * a;
        const int64_t* in = o.block + o.offset[r] + rowCells * (a - o.windowFirst[r]);
        for (size_t i = 0, n = rowCells * (b - a); i < n; ++i)
            out[i] += in[i];
    }
}

}  // namespace

int ownedRegions() { return std::clamp(MP_UI_GetThreadCount(), 1, OwnedCells::kMaxRegions); }

void ownCells(OwnedCells& o, int64_t* cells, int channels, int rowLength, int rows, int regions, int margin)
{
    o.cells = cells;
    o.block = nullptr;
    o.channels = channels;
    o.rowLength = rowLength;
    o.rows = rows;
    o.regions = std::clamp(regions, 1, OwnedCells::kMaxRegions);
    const uint64_t rowBytes = static_cast<uint64_t>(rowLength) * static_cast<uint64_t>(channels) * 8;
    if (rows <= 0 || rowBytes == 0)
        return;
    // The windows may take twice the cells' bytes beyond the regions themselves, and 1 GiB in all.
    const uint64_t budget = uint64_t{1} << 30;
    const uint64_t core = rowBytes * static_cast<uint64_t>(rows);
    if (core > budget)
        return;
    const uint64_t spare = std::min<uint64_t>(2 * core, budget - core) / rowBytes;  // extra rows
    margin = static_cast<int>(std::clamp<uint64_t>(spare / (2 * static_cast<uint64_t>(o.regions)), 0,
                                                   static_cast<uint64_t>(std::max(margin, 0))));
    o.margin = margin;
    size_t total = 0;
    for (int r = 0; r < o.regions; ++r) {
        const int first = static_cast<int>(static_cast<int64_t>(rows) * r / o.regions);
        const int end = static_cast<int>(static_cast<int64_t>(rows) * (r + 1) / o.regions);
        o.windowFirst[r] = std::max(0, first - margin);
        o.windowEnd[r] = std::min(rows, end + margin);
        o.offset[r] = total;
        total += static_cast<size_t>(o.windowEnd[r] - o.windowFirst[r]) * rowLength * channels + OwnedCells::kSpare;
    }
    // Pixel indices of a window are 32-bit.
    if (MP_FramePixels(rowLength, rows) >= (uint64_t{1} << 32))
        return;
    o.block = static_cast<int64_t*>(workBlock(Block::Owned, static_cast<uint64_t>(total) * 8));
    if (!o.block)
        return;
    ClearState z{o.block, total, 64};
    MP_MT_RunBands(clearBand, MP_MT_Task(&z), z.chunks, MP_FrameBandCount());
}

CellTarget cellTarget(const OwnedCells& o, const TaskFuncParams& t)
{
    CellTarget target;
    target.cells = o.cells;
    const int r = t.band_index;
    if (!o.block || r < 0 || r >= o.regions || t.band_count != o.regions)
        return target;
    target.own = o.block + o.offset[r];
    target.first = static_cast<uint32_t>(static_cast<size_t>(o.windowFirst[r]) * o.rowLength);
    target.count = static_cast<uint32_t>(static_cast<size_t>(o.windowEnd[r] - o.windowFirst[r]) * o.rowLength);
    return target;
}

void mergeOwned(const OwnedCells& o)
{
    if (!o.block)
        return;
    MergeState m{&o, 64};
    MP_MT_RunBands(mergeBand, MP_MT_Task(&m), m.chunks, MP_FrameBandCount());
}

int rowParts(const OwnedCells& o, int y, const int64_t** parts)
{
    const size_t rowCells = static_cast<size_t>(o.rowLength) * o.channels;
    int n = 0;
    parts[n++] = o.cells + rowCells * y;
    if (o.block)
        for (int r = 0; r < o.regions; ++r)
            if (o.windowFirst[r] <= y && y < o.windowEnd[r])
                parts[n++] = o.block + o.offset[r] + rowCells * (y - o.windowFirst[r]);
    return n;
}

int fieldReach(const MP_Params* params)
{
    const float r = params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier;
    const int reach = r >= 500.0f ? 500 : (r > 1.0f ? static_cast<int>(r) : 1);
    return std::max(1, reach);
}

void fillDistanceTables(int reach, DistanceTables& tables)
{
    const float r = static_cast<float>(reach);
    for (int i = -kTableReach; i <= kTableReach; ++i) {
        const float a = r / static_cast<float>(std::abs(i) + 1);
        tables.wa[kTableReach + i] = a;
        tables.ws[kTableReach + i] = i > 0 ? a : (i < 0 ? -a : 0.0f);
    }
}

namespace {

// The running sums of a width x height plane: w + 1 per row and h + 1 rows of w, in double.
uint64_t sumsBytes(int width, int height)
{
    const uint64_t w = static_cast<uint64_t>(width), h = static_cast<uint64_t>(height);
    return ((w + 1) * h + w * (h + 1)) * 8;
}

}  // namespace

void buildField(int width, int height, const unsigned short* working, float* plane, unsigned short* field,
                MP_Params* params, int reach, const DistanceTables& tables)
{
    FieldState s;
    MP_FrameSetImages(s, width, height, working, nullptr, params);
    s.floatPlane = plane;
    MP_FrameRunRows(MP_calcLuminanceFloatBand, MP_FrameTask(s), height, MP_FrameBandCount());
    s.working = working;
    s.field = field;
    s.reach = std::clamp(reach, 1, MP_MAX_KERNEL_HEIGHT);
    s.tables = &tables;
    bool narrowing = true;  // symmetric, and never wider away from the centre row
    for (int dy = 0; dy <= s.reach; ++dy) {
        s.halfWidth[MP_MAX_KERNEL_HEIGHT + dy] = footprintHalfWidth(params, dy);
        s.halfWidth[MP_MAX_KERNEL_HEIGHT - dy] = footprintHalfWidth(params, -dy);
        narrowing = narrowing && s.halfWidth[MP_MAX_KERNEL_HEIGHT + dy] == s.halfWidth[MP_MAX_KERNEL_HEIGHT - dy] &&
                    (dy == 0 || s.halfWidth[MP_MAX_KERNEL_HEIGHT + dy] <= s.halfWidth[MP_MAX_KERNEL_HEIGHT + dy - 1]);
    }
    // The running sums live in a block of the family; without it the field is walked sample by sample.
    const uint64_t w = static_cast<uint64_t>(width), h = static_cast<uint64_t>(height);
    auto* sums = narrowing ? static_cast<double*>(workBlock(Block::Sums, sumsBytes(width, height))) : nullptr;
    MP_TaskFunc band = fieldBand;
    if (sums) {
        s.rowSums = sums;
        s.columnSums = sums + (w + 1) * h;
        MP_FrameRunRows(rowSumBand, MP_FrameTask(s), height, MP_FrameBandCount());
        MP_MT_RunColumnBands(columnSumBand, MP_FrameTask(s), width, MP_FrameBandCount());
        for (int i = -kTableReach; i <= kTableReach; ++i) {
            s.wsSums[i + kTableReach + 1] = s.wsSums[i + kTableReach] + tables.ws[i + kTableReach];
            s.waSums[i + kTableReach + 1] = s.waSums[i + kTableReach] + tables.wa[i + kTableReach];
        }
        for (int j = 0; j <= kTableReach; ++j) {
            int m = -1;
            while (m < s.reach && s.halfWidth[MP_MAX_KERNEL_HEIGHT + m + 1] >= j)
                ++m;
            s.rowsReaching[j] = m;
        }
        band = summedFieldBand;
    }
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = 4 * MP_FrameBandCount();  // finer than one band a worker, so no worker waits long for the last
    plan.passes = std::max(1, height / (64 * std::max(1, MP_UI_GetThreadCount())));
    MP_MT_Run(band, MP_FrameTask(s), plan);
}

int fieldSmoothing(int width, int height, unsigned short* field, const MP_Params* params, float slider)
{
    const float p = slider > 0.0f ? (slider < 1.0f ? slider : 1.0f) : 0.0f;  // not a number counts as 0
    const float g = std::sqrt(previewScale(params)) * p * 25.0f;
    const int radius = static_cast<int>(g);
    if (radius <= 0)
        return MP_SUCCESS;
    return MP_MT_BoxBlurRGB48FromSource(5 * radius, 5, width, height, field, field, 6, 6);
}

void prescaleField(int width, int height, unsigned short* field, float k, Prescale kind)
{
    PrescaleState s;
    s.width = width;
    s.height = height;
    s.field = field;
    s.k = k;
    s.kind = kind;
    MP_FrameRunRows(prescaleBand, MP_FrameTask(s), height, MP_FrameBandCount());
}

void transpose(int width, int height, const unsigned short* src, unsigned short* dst, int channels)
{
    TransposeState s{width, height, channels, src, dst};
    // Bands of whole 16-column tiles, so no two bands share a tile.
    const int tiles = (width + 15) / 16;
    const int bands = std::max(1, std::min(tiles, MP_FrameBandCount()));
    for (int b = 0; b < bands; ++b) {
        TaskFuncParams t = MP_MT_Task(&s);
        t.first_row = std::min(width, 16 * (tiles * b / bands));
        t.end_row = std::min(width, 16 * (tiles * (b + 1) / bands));
        t.band_index = b;
        t.band_count = bands;
        if (t.end_row > t.first_row)
            MP_MT_StartTask(transposeBand, &t);
    }
    MP_MT_WaitTasks();
}

void drawTurbulence(int width, int height, short* out)
{
    const uint64_t n = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 2;
    const uint32_t seed = 0x12345678u;
    if (out && n > 0) {
        TurbulenceState s{seed, n, MP_FrameBandCount() * 4, out};
        MP_MT_RunBands(turbulenceBand, MP_MT_Task(&s), s.chunks, s.chunks);
    }
    // Where the generator stands after the n draws, as if it had made them one by one.
    MP_SetRandomSeed(static_cast<int>(generatorAfter(seed, n)));
}

int stepCap(float power, float decay, int cap)
{
    int n = 0;
    for (float p = power; p >= 0.0001f && n < cap; p *= decay)
        ++n;
    return n;
}

void normalisedTint(const MP_Params* params, int block, float* tint)
{
    float rgb[3];
    colourControl(params, block, rgb);
    const float r = rgb[0], g = rgb[1], b = rgb[2];
    const float norm = std::sqrt(std::max(r * r + g * g + b * b, 0.001f));
    tint[0] = r / norm;
    tint[1] = g / norm;
    tint[2] = b / norm;
}

int batchCount(int extent, int divisor)
{
    const int threads = std::max(1, MP_UI_GetThreadCount());
    return std::max(1, extent / (divisor * threads));
}

int traceBatches(MP_TaskFunc worker, const TaskFuncParams& tmpl, int rows, int batches, int regions)
{
    // Every batch runs one slice of each of `regions` regions spread over the frame: tasks running at the
    // same time start their streaks far apart, so they seldom add into the same cache lines, and with
    // several slices per worker the pool evens out slices of unequal cost. One worker keeps one band.
    const int workers = std::max(1, MP_UI_GetThreadCount());
    SliceJob job;
    job.worker = worker;
    job.shared = tmpl.shared;
    job.rows = rows;
    const int wanted = std::max(1, std::min(batches, rows));
    job.regions = regions > 0   ? std::min(regions, 64)
                  : workers == 1 ? 1
                                 : std::clamp(rows / wanted, std::min(workers, 64), std::min(4 * workers, 64));
    job.slices = std::max(1, std::min(wanted, rows / job.regions));
    TaskFuncParams t = tmpl;
    t.shared = &job;
    MP_BandPlan plan;
    plan.total = job.regions * job.slices;
    plan.bands = job.regions;
    plan.passes = job.slices;
    plan.split = MP_BandSplit::Exact;
    plan.progress = MP_BandProgress::Items;
    MP_MT_Run(sliceBand, t, plan);
    return MP_UI_GetCancelCalculation() ? MP_CANCELLED : MP_SUCCESS;
}

int traceRegions(MP_TaskFunc worker, const TaskFuncParams& tmpl, int rows, int batches, int regions)
{
    RegionJob job;
    job.worker = worker;
    job.shared = tmpl.shared;
    job.rows = rows;
    job.regions = std::clamp(regions, 1, OwnedCells::kMaxRegions);
    job.slices = std::max(1, std::min(std::max(1, std::min(batches, rows)), rows / job.regions));
    job.done = std::make_unique<std::atomic<int>[]>(static_cast<size_t>(job.slices));
    job.driver = std::this_thread::get_id();
    const int tasks = std::clamp(MP_UI_GetThreadCount(), 1, job.regions);
    TaskFuncParams bands[OwnedCells::kMaxRegions];
    for (int i = 0; i < tasks; ++i) {
        bands[i] = tmpl;
        bands[i].shared = &job;
        bands[i].band_index = i;
        bands[i].band_count = tasks;
    }
    MP_MT_RunPrepared(regionBand, bands, tasks);
    if (MP_UI_GetCancelCalculation() != 0)
        return MP_CANCELLED;
    job.report();
    return MP_SUCCESS;
}

int balancedRegions()
{
    const int workers = std::max(1, MP_UI_GetThreadCount());
    return workers == 1 ? 1 : std::min(2 * workers, OwnedCells::kMaxRegions);
}

ProgressSplit::ProgressSplit() : base_(MP_progress_base), scale_(MP_progress_scale) {}

ProgressSplit::~ProgressSplit() { MP_SetProgressTarget(MP_progress_code, base_, scale_); }

void ProgressSplit::enterPrePass() { MP_SetProgressTarget(MP_progress_code, base_, scale_ * 0.1f); }

void ProgressSplit::enterTracing()
{
    const float tenth = scale_ * 0.1f;
    MP_SetProgressTarget(MP_progress_code, base_ + tenth, tenth * 9.0f);
}

void prePassRecord(MP_Params& copy, float first, float second)
{
    copy.p[0][0] = first;
    copy.p[1][0] = second;
    for (int i = 0; i < 6; ++i) {
        copy.p[2][2 * i] = 0.2f * static_cast<float>(i);
        copy.p[2][2 * i + 1] = 1.0f;
    }
    copy.p[3][0] = 0.0f;
    copy.p[3][1] = 100.0f;
    std::fill(copy.p[4], copy.p[4] + MP_MAX_PARAMETERSETS, 0.0f);
}

int failure(int code)
{
    MP_FrameReportDone();
    return code == MP_CANCELLED || MP_UI_GetCancelCalculation() ? MP_CANCELLED : MP_OUTOFMEMORY;
}

int localContrastPrePass(int width, int height, unsigned short* source, unsigned short* contrast, int sourceBpp,
                         int destinationBpp, const MP_Params* params, ProgressSplit& progress)
{
    MP_Params copy = *params;
    prePassRecord(copy, 0.2f, 0.0f);
    progress.enterPrePass();
    const int code = MP_calcPixelLocalContrast(width, height, source, contrast, sourceBpp, destinationBpp, &copy);
    progress.enterTracing();
    return code;
}

int prepareField(MP_BandState& state, MP_KernelBlocks blocks, int width, int height, const unsigned short* working,
                 unsigned short* field, MP_Params* params, float** plane)
{
    *plane = static_cast<float*>(MP_FrameScratch(MP_FramePixels(width, height) * 4));
    if (!*plane || MP_FramePrepareBlend(state, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const int reach = fieldReach(params);
    DistanceTables tables;
    fillDistanceTables(reach, tables);
    buildField(width, height, working, *plane, field, params, reach, tables);
    return fieldSmoothing(width, height, field, params, slider(params, 0)) == MP_SUCCESS ? MP_SUCCESS
                                                                                        : MP_OUTOFMEMORY;
}

int prepareScatter(MP_BandState& state, MP_KernelBlocks blocks, int width, int height, unsigned short* source,
                   int sourceBpp, int destinationBpp, MP_Params* params, ProgressSplit& progress, uint64_t cellBytes,
                   uint64_t floatBytes, ScatterImages& m)
{
    const uint64_t imageBytes = MP_FramePixels(width, height) * 6;
    m.tracedField = static_cast<unsigned short*>(workBlock(Block::Traced, imageBytes));
    m.contrast = m.tracedField ? static_cast<unsigned short*>(workBlock(Block::Working, imageBytes)) : nullptr;
    m.field = m.contrast ? static_cast<unsigned short*>(workBlock(Block::Field, imageBytes)) : nullptr;
    // The sums are done with before the tracer writes its cells: one block serves both, asked for at the
    // larger size first, so the field's build takes it as it is.
    const uint64_t sharedBytes = std::max(cellBytes, sumsBytes(width, height));
    m.cells = m.field ? static_cast<int64_t*>(workBlock(Block::Sums, sharedBytes)) : nullptr;
    m.floats = m.cells && floatBytes > 0 ? static_cast<float*>(workBlock(Block::Floats, floatBytes)) : nullptr;
    if (!m.cells || (floatBytes > 0 && !m.floats))
        return failure(MP_OUTOFMEMORY);
    if (int code = localContrastPrePass(width, height, source, m.contrast, sourceBpp, destinationBpp, params, progress);
        code != MP_SUCCESS)
        return failure(code);
    float* plane = nullptr;
    if (prepareField(state, blocks, width, height, m.contrast, m.field, params, &plane) != MP_SUCCESS)
        return failure(MP_OUTOFMEMORY);
    return MP_SUCCESS;
}

void clearCells(int64_t* cells, size_t count)
{
    ClearState s{cells, count, 64};
    MP_MT_RunBands(clearBand, MP_MT_Task(&s), s.chunks, MP_FrameBandCount());
}

void* workBlock(Block which, uint64_t bytes)
{
    static thread_local MP_FrameBlock blocks[static_cast<int>(Block::Count)];
    return blocks[static_cast<int>(which)].get(bytes);
}

}  // namespace glow
