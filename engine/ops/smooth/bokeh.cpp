// Bokeh blur and bokeh light: the image blurred with the shape of a lens aperture taken from a texture, as
// out-of-focus highlights of a real lens turn into discs or polygons. The shape (the high byte of a
// texture's green channel, turned by the angle control and, while a video plays, by a slow turn of its
// own) is gathered over a reduced copy of the image, each sample weighted by the shape's density and by a
// power of its luminance, so bright pixels dominate. The blur replaces the image by the enlarged result,
// with a saturation control; the light darkens the image and adds the result on top of it as light.
//
// Both passes read only the reduced copies and the source pixel they write, so source and destination may
// be one image.
//
// Every reduced pixel that no local shape shrinks has the same kernel K. A kernel row samples one mask row, and
// along it the sampled mask column only grows, so the row falls into runs of one density m. The kernel rows
// that sample the same mask row (K / texture height of them) share their columns and runs at every pixel,
// so their rows of weighted colours can be added first: a difference of two column sums. Along that sum of
// rows a run's contribution m * sum(w q) is m times the difference of two running sums. The gather then
// costs a few runs per mask row instead of K samples per kernel row, and at the pixels whose kernels lie
// inside the row the runs are the same for every pixel, so they go along the row in one loop each. It is
// used where that is cheaper than the sample loop.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/record.h"
#include "engine/core/shapes.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"

namespace aperture {

constexpr int kGeometryFloats = 256;

struct Weighted {
    float r, g, b, w;  // the channels as 16-bit values and the brightness weight
};

// Running sums along a reduced row: w r, w g, w b and w of the pixels before.
struct Sum4 {
    double r, g, b, w;
};

// The gather by runs for one kernel size K (step M and its inverse Q as in gathered()). Kernel rows
// rowFirst[v] .. rowEnd[v] - 1 sample mask row v. At a pixel whose kernel lies inside the row they cover
// kernel columns first[v] .. end[v] - 1 (first = end = 0: nothing), whose mask columns start at column[v],
// in the runs runStart[v] .. runStart[v + 1] - 1: kernel columns first + runFrom .. first + runTo - 1 of
// density runValue (runs of density 0 left out). A mask row is cut into segments of one density:
// segmentAt gives the segment of every mask texel, segmentEnd the column after it, segmentValue its
// density. Kernel column j past a row's first column samples mask column column + (j M >> 16), which
// reaches offset d at j = reach[d] (K when never).
struct Runs {
    int kernel = 0;
    int64_t step = 0, inverse = 0;
    const int* rowFirst = nullptr;
    const int* rowEnd = nullptr;
    const int* first = nullptr;
    const int* end = nullptr;
    const int* column = nullptr;
    const int* runStart = nullptr;
    const int* runFrom = nullptr;
    const int* runTo = nullptr;
    const float* runValue = nullptr;
    const int* reach = nullptr;
    const int* segmentAt = nullptr;
    const int* segmentEnd = nullptr;
    const float* segmentValue = nullptr;
};

struct State : MP_BandState {
    bool light = false;
    int reducedWidth = 0, reducedHeight = 0;  // W', H'
    int texWidth = 0, texHeight = 0;
    float blurSize = 0.0f;    // b_s
    float saturation = 0.0f;  // k
    float glow = 0.0f;        // L
    bool evenKernel = true;   // the full gather: K even, no blur below 2
    const unsigned char* mask = nullptr;
    const int* left = nullptr;   // per mask row, the first column of density >= 9 (texWidth: none)
    const int* right = nullptr;  // per mask row, the last such column (0: none)
    unsigned short* reducedSource = nullptr;
    unsigned short* reducedResult = nullptr;
    Weighted* weighted = nullptr;
    const Runs* runs = nullptr;       // the gather by runs, or null for the sample loop
    Sum4* columnSums = nullptr;       // reducedHeight + 1 rows: the sums of w r, w g, w b, w of the rows above
    std::atomic<bool>* short_ = nullptr;  // set by a band that could not have its row memory
};

// Test switch of the gather: 0 chooses the cheaper, 1 always the sample loop, 2 always the runs.
std::atomic<int> gatherMode{0};

// The three channels and the brightness weight of every reduced pixel.
void weightBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* p = s.params;
    const int64_t wr = MP_weight14(p->lumr), wg = MP_weight14(p->lumg), wb = MP_weight14(p->lumb);
    const size_t w = static_cast<size_t>(s.reducedWidth);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (size_t x = 0; x < w; ++x) {
            const unsigned short* in = s.reducedSource + 3 * (w * y + x);
            const int64_t l = (wr * in[0] + wg * in[1] + wb * in[2]) >> 14;
            s.weighted[w * y + x] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2]),
                                     MP_curveTable[l < 65535 ? l : 65535]};
        }
}

// The column sums of the weighted colours, for the band's columns (one band: a chunk of 64).
void columnSumBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.reducedWidth);
    const size_t x0 = static_cast<size_t>(t.first_row) * 64, x1 = MP_min(w, static_cast<size_t>(t.end_row) * 64);
    for (size_t x = x0; x < x1; ++x)
        s.columnSums[x] = Sum4{0.0, 0.0, 0.0, 0.0};
    for (int y = 0; y < s.reducedHeight; ++y) {
        const Weighted* q = s.weighted + w * y;
        const Sum4* above = s.columnSums + w * y;
        Sum4* sum = s.columnSums + w * (y + 1);
        for (size_t x = x0; x < x1; ++x) {
            const double weight = q[x].w;
            sum[x] = Sum4{above[x].r + weight * q[x].r, above[x].g + weight * q[x].g, above[x].b + weight * q[x].b,
                          above[x].w + weight};
        }
    }
}

// The gather of pixel x of a row by the runs of mask row v, for a pixel whose kernel reaches past an edge
// of the row: the trimmed columns as gathered() finds them, then the segments they cross. run holds the
// running sums of the row sum of the mask row's kernel rows.
inline void edgeRuns(const State& s, int v, int x, const Sum4* run, Sum4& sum)
{
    const Runs& r = *s.runs;
    const int w = s.reducedWidth, tw = s.texWidth, kernel = r.kernel, half = kernel >> 1;
    const int left = s.left[v], right = s.right[v];
    if (left >= tw)
        return;
    const int first = MP_max(0, half - x);
    const int end = MP_min(kernel, w - (x - half));
    const int64_t o = static_cast<int64_t>(first) * tw / kernel;
    const int64_t span = static_cast<int64_t>(end) * tw / kernel;
    int b = first, e = end;
    if (o < left)
        b = first + static_cast<int>(((left - o) * r.inverse) >> 15);
    if (right < span)
        e = end - static_cast<int>((r.inverse * (span - right)) >> 15);
    if (b >= e)
        return;
    const int c0 = static_cast<int>(static_cast<int64_t>(b) * tw / kernel);
    const Sum4* p = run + (x - half + b);
    const int n = e - b;
    int segment = r.segmentAt[static_cast<size_t>(v) * static_cast<size_t>(tw) + static_cast<size_t>(c0)];
    for (int j = 0; j < n; ++segment) {
        const int columnEnd = r.segmentEnd[segment];
        // The last segment of a mask row also takes the samples clamped to its last column.
        const int j1 = columnEnd >= tw ? n : MP_min(n, r.reach[columnEnd - c0]);
        const double m = r.segmentValue[segment];
        if (m != 0.0) {
            sum.r += m * (p[j1].r - p[j].r);
            sum.g += m * (p[j1].g - p[j].g);
            sum.b += m * (p[j1].b - p[j].b);
            sum.w += m * (p[j1].w - p[j].w);
        }
        j = j1;
    }
}

void samplePixel(const State& s, int x, int y);

#if MP_HAVE_VECTOR_KERNELS
// The runs k0 .. k1 - 1 at pixels half .. last of a row, four pixels at a time with a pixel's four sums in
// one register: the same operations in the same order as the plain loop, so the same bits. Returns the
// first pixel left for the plain loop.
MP_TARGET_AVX2 int interiorRunsAvx2(const Runs& r, int k0, int k1, int half, int last, const Sum4* run, Sum4* sum)
{
    int x = half;
    for (; x + 3 <= last; x += 4) {
        double* out = &sum[x].r;
        __m256d a0 = _mm256_loadu_pd(out), a1 = _mm256_loadu_pd(out + 4);
        __m256d a2 = _mm256_loadu_pd(out + 8), a3 = _mm256_loadu_pd(out + 12);
        const double* p = &run[x - half].r;
        for (int k = k0; k < k1; ++k) {
            const __m256d m = _mm256_set1_pd(static_cast<double>(r.runValue[k]));
            const double* from = p + 4 * static_cast<ptrdiff_t>(r.runFrom[k]);
            const double* to = p + 4 * static_cast<ptrdiff_t>(r.runTo[k]);
            a0 = _mm256_add_pd(a0, _mm256_mul_pd(m, _mm256_sub_pd(_mm256_loadu_pd(to), _mm256_loadu_pd(from))));
            a1 = _mm256_add_pd(a1, _mm256_mul_pd(m, _mm256_sub_pd(_mm256_loadu_pd(to + 4), _mm256_loadu_pd(from + 4))));
            a2 = _mm256_add_pd(a2, _mm256_mul_pd(m, _mm256_sub_pd(_mm256_loadu_pd(to + 8), _mm256_loadu_pd(from + 8))));
            a3 = _mm256_add_pd(a3, _mm256_mul_pd(m, _mm256_sub_pd(_mm256_loadu_pd(to + 12), _mm256_loadu_pd(from + 12))));
        }
        _mm256_storeu_pd(out, a0);
        _mm256_storeu_pd(out + 4, a1);
        _mm256_storeu_pd(out + 8, a2);
        _mm256_storeu_pd(out + 12, a3);
    }
    return x;
}
#endif

// Reduced row y by the runs: for every mask row, the row sum of its kernel rows (clipped to the image) and
// its running sums, then its runs added at every pixel; the means into the reduced result. With local
// shapes a pixel whose shapes shrink its kernel is gathered by the sample loop instead, and one whose
// kernel they keep is mixed with the source by their opacity as the sample loop mixes it.
void gatherRowByRuns(const State& s, int y, Sum4* run, Sum4* sum)
{
    const Runs& r = *s.runs;
    const int w = s.reducedWidth, h = s.reducedHeight, kernel = r.kernel, half = kernel >> 1;
    const size_t width = static_cast<size_t>(w);
    // Pixels half .. last have their kernels inside the row.
    const int last = w - kernel + half;
    for (int x = 0; x < w; ++x)
        sum[x] = Sum4{0.0, 0.0, 0.0, 0.0};
    const int i0 = MP_max(0, half - y), i1 = MP_min(kernel, h - (y - half));
    for (int v = 0; v < s.texHeight; ++v) {
        const int lo = MP_max(r.rowFirst[v], i0), hi = MP_min(r.rowEnd[v], i1);
        if (lo >= hi || s.left[v] >= s.texWidth)
            continue;
        const Sum4* top = s.columnSums + width * static_cast<size_t>(y - half + lo);
        const Sum4* bottom = s.columnSums + width * static_cast<size_t>(y - half + hi);
        Sum4 running{0.0, 0.0, 0.0, 0.0};
        run[0] = running;
        for (int x = 0; x < w; ++x) {
            running.r += bottom[x].r - top[x].r;
            running.g += bottom[x].g - top[x].g;
            running.b += bottom[x].b - top[x].b;
            running.w += bottom[x].w - top[x].w;
            run[x + 1] = running;
        }
        const int k0 = r.runStart[v], k1 = r.runStart[v + 1];
        int x = half;
#if MP_HAVE_VECTOR_KERNELS
        if (MP_VectorLevelNow() >= MP_VECTOR_AVX2)
            x = interiorRunsAvx2(r, k0, k1, half, last, run, sum);
#endif
        for (; x <= last; ++x) {
            Sum4 at = sum[x];
            const Sum4* p = run + (x - half);
            for (int k = k0; k < k1; ++k) {
                const double m = r.runValue[k];
                const Sum4 &from = p[r.runFrom[k]], &to = p[r.runTo[k]];
                at.r += m * (to.r - from.r);
                at.g += m * (to.g - from.g);
                at.b += m * (to.b - from.b);
                at.w += m * (to.w - from.w);
            }
            sum[x] = at;
        }
        for (int x = 0; x < w; ++x) {
            if (x >= half && x <= last) {
                x = last;
                continue;
            }
            edgeRuns(s, v, x, run, sum[x]);
        }
    }
    const bool shapes = s.params->geometry_needed != 0;
    const unsigned short* in = s.reducedSource + 3 * width * static_cast<size_t>(y);
    unsigned short* o = s.reducedResult + 3 * width * static_cast<size_t>(y);
    for (int x = 0; x < w; ++x, in += 3, o += 3) {
        float f = 1.0f;
        if (shapes) {
            f = MP_calcGeometryMethodOpacity(x, y, w, h, s.geometryControl, s.params);
            int own = MP_toInt(static_cast<float>(s.texWidth) * f * f * s.blurSize, 0, 1 << 29);
            if (s.evenKernel)
                own &= ~1;
            if (own != kernel) {
                samplePixel(s, x, y);
                continue;
            }
        }
        if (!(sum[x].w > 0.0)) {
            o[0] = in[0], o[1] = in[1], o[2] = in[2];
            continue;
        }
        const float g[3] = {static_cast<float>(sum[x].r / sum[x].w), static_cast<float>(sum[x].g / sum[x].w),
                            static_cast<float>(sum[x].b / sum[x].w)};
        for (int k = 0; k < 3; ++k)
            o[k] = MP_FrameClamp16(f < 1.0f ? f * g[k] + (1.0f - f) * static_cast<float>(in[k]) : g[k]);
    }
}

void gatherRunsBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    static thread_local MP_FrameBlock rowBlock;
    auto* run = static_cast<Sum4*>(rowBlock.get(sizeof(Sum4) * (2 * static_cast<uint64_t>(s.reducedWidth) + 1)));
    if (!run) {
        s.short_->store(true, std::memory_order_relaxed);
        return;
    }
    for (int y = t.first_row; y < t.end_row; ++y)
        gatherRowByRuns(s, y, run, run + s.reducedWidth + 1);
}

// The shape-weighted mean around reduced pixel (x, y) with a kernel of K pixels (offsets -(K >> 1) ..
// K - 1 - (K >> 1)), into out (16-bit values); false when no sample carries weight.
bool gathered(const State& s, int x, int y, int kernel, float* out)
{
    const int w = s.reducedWidth, h = s.reducedHeight, tw = s.texWidth, th = s.texHeight;
    const int half = kernel >> 1;
    const int64_t step = static_cast<int64_t>(static_cast<double>(tw) / kernel * 65536.0);  // M, 16.16
    if (step <= 0)
        return false;
    const int64_t inverse = (int64_t{1} << 31) / step;  // Q
    // Kernel columns inside the image: J .. end - 1.
    const int first = MP_max(0, half - x);
    const int end = MP_min(kernel, w - (x - half));
    const int64_t o = static_cast<int64_t>(first) * tw / kernel;
    const int64_t span = static_cast<int64_t>(end) * tw / kernel;  // S
    float sum[3] = {0, 0, 0}, weight = 0;
    const int i0 = MP_max(0, half - y), i1 = MP_min(kernel, h - (y - half));
    for (int i = i0; i < i1; ++i) {
        const int v = static_cast<int>(static_cast<int64_t>(i) * th / kernel);
        const int left = s.left[v], right = s.right[v];
        if (left >= tw)
            continue;
        // Trim the row to the columns of the shape.
        int b = first, e = end;
        if (o < left)
            b = first + static_cast<int>(((left - o) * inverse) >> 15);
        if (right < span)
            e = end - static_cast<int>((inverse * (span - right)) >> 15);
        if (b >= e)
            continue;
        const unsigned char* maskRow = s.mask + static_cast<size_t>(v) * static_cast<size_t>(tw);
        const Weighted* row = s.weighted + static_cast<size_t>(y - half + i) * static_cast<size_t>(w);
        int64_t z = static_cast<int64_t>(b) * tw / kernel * 65536;
        for (int k = b; k < e; ++k, z += step) {
            const int column = static_cast<int>(MP_min(static_cast<int>(z >> 16), tw - 1));
            const Weighted& q = row[x - half + k];
            const float m = static_cast<float>(maskRow[column]) * q.w;
            sum[0] += m * q.r, sum[1] += m * q.g, sum[2] += m * q.b;
            weight += m;
        }
    }
    if (!(weight > 0.0f))
        return false;
    for (int k = 0; k < 3; ++k)
        out[k] = sum[k] / weight;
    return true;
}

#if MP_HAVE_VECTOR_KERNELS
// gathered() for the eight pixels x .. x + 7 of row y, whose kernels lie inside the row (so every one trims
// each kernel row to the same columns): the same sums per lane in the same order, into sums[4][8] (red,
// green, blue, weight) by pixel. The lanes hold the pixels in the order 0, 2, 4, 6, 1, 3, 5, 7, as the
// transpose of the weighted colours leaves them.
MP_TARGET_AVX2 void gatheredEight(const State& s, int x, int y, int kernel, float (*sums)[8])
{
    const int w = s.reducedWidth, h = s.reducedHeight, tw = s.texWidth, th = s.texHeight;
    const int half = kernel >> 1;
    const int64_t step = static_cast<int64_t>(static_cast<double>(tw) / kernel * 65536.0);
    const int64_t inverse = (int64_t{1} << 31) / step;
    const int64_t span = static_cast<int64_t>(kernel) * tw / kernel;
    __m256 r = _mm256_setzero_ps(), g = r, b = r, weight = r;
    const int i0 = MP_max(0, half - y), i1 = MP_min(kernel, h - (y - half));
    for (int i = i0; i < i1; ++i) {
        const int v = static_cast<int>(static_cast<int64_t>(i) * th / kernel);
        const int left = s.left[v], right = s.right[v];
        if (left >= tw)
            continue;
        int first = 0, end = kernel;
        if (0 < left)
            first = static_cast<int>((left * inverse) >> 15);
        if (right < span)
            end = kernel - static_cast<int>((inverse * (span - right)) >> 15);
        if (first >= end)
            continue;
        const unsigned char* maskRow = s.mask + static_cast<size_t>(v) * static_cast<size_t>(tw);
        const Weighted* row = s.weighted + static_cast<size_t>(y - half + i) * static_cast<size_t>(w);
        int64_t z = static_cast<int64_t>(first) * tw / kernel * 65536;
        for (int k = first; k < end; ++k, z += step) {
            const int column = static_cast<int>(MP_min(static_cast<int>(z >> 16), tw - 1));
            const float* q = &row[x - half + k].r;
            const __m256 a = _mm256_loadu_ps(q), c = _mm256_loadu_ps(q + 8);
            const __m256 d = _mm256_loadu_ps(q + 16), e = _mm256_loadu_ps(q + 24);
            const __m256 lowAC = _mm256_unpacklo_ps(a, c), highAC = _mm256_unpackhi_ps(a, c);
            const __m256 lowDE = _mm256_unpacklo_ps(d, e), highDE = _mm256_unpackhi_ps(d, e);
            const __m256 qr = _mm256_shuffle_ps(lowAC, lowDE, _MM_SHUFFLE(1, 0, 1, 0));
            const __m256 qg = _mm256_shuffle_ps(lowAC, lowDE, _MM_SHUFFLE(3, 2, 3, 2));
            const __m256 qb = _mm256_shuffle_ps(highAC, highDE, _MM_SHUFFLE(1, 0, 1, 0));
            const __m256 qw = _mm256_shuffle_ps(highAC, highDE, _MM_SHUFFLE(3, 2, 3, 2));
            const __m256 m = _mm256_mul_ps(_mm256_set1_ps(static_cast<float>(maskRow[column])), qw);
            r = _mm256_add_ps(r, _mm256_mul_ps(m, qr));
            g = _mm256_add_ps(g, _mm256_mul_ps(m, qg));
            b = _mm256_add_ps(b, _mm256_mul_ps(m, qb));
            weight = _mm256_add_ps(weight, m);
        }
    }
    alignas(32) float lanes[4][8];
    _mm256_store_ps(lanes[0], r);
    _mm256_store_ps(lanes[1], g);
    _mm256_store_ps(lanes[2], b);
    _mm256_store_ps(lanes[3], weight);
    constexpr int pixelOf[8] = {0, 2, 4, 6, 1, 3, 5, 7};
    for (int c = 0; c < 4; ++c)
        for (int j = 0; j < 8; ++j)
            sums[c][pixelOf[j]] = lanes[c][j];
}
#endif

// Reduced pixel (x, y) by the sample loop, with the kernel its local shapes leave it.
void samplePixel(const State& s, int x, int y)
{
    const MP_Params* p = s.params;
    const bool shapes = p->geometry_needed != 0;
    const size_t w = static_cast<size_t>(s.reducedWidth);
    const unsigned short* in = s.reducedSource + 3 * (w * y + x);
    unsigned short* o = s.reducedResult + 3 * (w * y + x);
    const float f =
        shapes ? MP_calcGeometryMethodOpacity(x, y, s.reducedWidth, s.reducedHeight, s.geometryControl, p) : 1.0f;
    const float size = static_cast<float>(s.texWidth) * f * f * s.blurSize;
    int kernel = MP_toInt(size, 0, 1 << 29);
    if (s.evenKernel)
        kernel &= ~1;
    float g[3];
    if ((s.evenKernel && kernel < 2) || kernel < 1 || !gathered(s, x, y, kernel, g)) {
        o[0] = in[0], o[1] = in[1], o[2] = in[2];
        return;
    }
    for (int k = 0; k < 3; ++k) {
        const float v = f < 1.0f ? f * g[k] + (1.0f - f) * static_cast<float>(in[k]) : g[k];
        o[k] = MP_FrameClamp16(v);
    }
}

void gatherBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* p = s.params;
    const bool shapes = p->geometry_needed != 0;
    const size_t w = static_cast<size_t>(s.reducedWidth);
    auto pixel = [&s](int x, int y) { samplePixel(s, x, y); };
    // Without shapes every pixel has the same kernel, and the pixels whose kernels lie inside the row can
    // go eight at a time.
    int kernel = 0;
    if (!shapes) {
        kernel = MP_toInt(static_cast<float>(s.texWidth) * s.blurSize, 0, 1 << 29);
        if (s.evenKernel)
            kernel &= ~1;
        if (kernel < (s.evenKernel ? 2 : 1) || static_cast<int64_t>(static_cast<double>(s.texWidth) / kernel * 65536.0) <= 0)
            kernel = 0;
    }
    const int half = kernel >> 1;
    for (int y = t.first_row; y < t.end_row; ++y) {
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (kernel > 0 && MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
            for (; x < s.reducedWidth; ++x) {
                if (x < half || x + 7 - half + kernel > s.reducedWidth) {
                    pixel(x, y);
                    continue;
                }
                float sums[4][8];
                gatheredEight(s, x, y, kernel, sums);
                for (int j = 0; j < 8; ++j) {
                    const unsigned short* in = s.reducedSource + 3 * (w * y + x + j);
                    unsigned short* o = s.reducedResult + 3 * (w * y + x + j);
                    if (!(sums[3][j] > 0.0f)) {
                        o[0] = in[0], o[1] = in[1], o[2] = in[2];
                        continue;
                    }
                    for (int k = 0; k < 3; ++k)
                        o[k] = MP_FrameClamp16(sums[k][j] / sums[3][j]);
                }
                x += 7;
            }
        }
#endif
        for (; x < s.reducedWidth; ++x)
            pixel(x, y);
    }
}

// The saturation-adjusted bokeh at full-size pixel (x, y): the reduced result enlarged bilinearly.
inline void bokehAt(const State& s, int x, int y, float* sat)
{
    const MP_Texel b = MP_tex2D16intBilinear(
        static_cast<float>(x) * static_cast<float>(s.reducedWidth) / static_cast<float>(s.width),
        static_cast<float>(y) * static_cast<float>(s.reducedHeight) / static_cast<float>(s.height), s.reducedWidth,
        s.reducedHeight, s.reducedResult);
    const float grey = (b.r + b.g + b.b) * 0.3333f, k = s.saturation;
    sat[0] = (1.0f - k) * b.r + k * grey;
    sat[1] = (1.0f - k) * b.g + k * grey;
    sat[2] = (1.0f - k) * b.b + k * grey;
}

// The composite of pixel (x, y), source colour c, local-shape opacity g; v the table indices.
inline void composite(const State& s, const float* c, const int* v, float g, float* r, int x, int y)
{
    float sat[3];
    bokehAt(s, x, y, sat);
    for (int k = 0; k < 3; ++k) {
        if (!s.light) {
            r[k] = g * sat[k] + (1.0f - g) * c[k];
            continue;
        }
        const float d = MP_curveTable3[v[k]];
        const float h = (1.0f - g) * d + g * sat[k];
        r[k] = MP_fmin(1.0f, (1.0f - s.glow) * d + s.glow * (h + h * MP_curveTable2[v[k]] + (1.0f - h) * d));
    }
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int x, int y) {
        const int v[3] = {in[0], in[1], in[2]};
        composite(s, c, v, 1.0f, r, x, y);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* p = s.params;
    const bool shapes = p->geometry_needed != 0;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        const int v[3] = {MP_toInt(c[0] * 65535.0f, 0, 65535), MP_toInt(c[1] * 65535.0f, 0, 65535),
                          MP_toInt(c[2] * 65535.0f, 0, 65535)};
        const float g = shapes ? MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.geometryControl, p) : 1.0f;
        composite(s, c, v, g, r, x, y);
    });
}

// The tables of the slice: the brightness weight (i / 65535)^(2 L) of the blur, or (i / 65535)^(8 L) of the
// light, into MP_curveTable; for the light also (i / 65535)^(9 L + 1) into MP_curveTable2 and the darkening
// (i / 65535)^(1.5 L + 1) into MP_curveTable3.
void tablesBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float l = s.glow;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float v = static_cast<float>(i) * MP_INV65535;
        if (!s.light) {
            MP_curveTable[i] = MP_pow(v, 2.0f * l);
            continue;
        }
        MP_curveTable[i] = MP_pow(v, 8.0f * l);
        MP_curveTable2[i] = MP_pow(v, 9.0f * l + 1.0f);
        MP_curveTable3[i] = MP_pow(v, 1.5f * l + 1.0f);
    }
}

// The tables of the gather by runs for kernel K, in memory of runsBytes(K, tw, th) bytes. Returns the
// estimated cost of a pixel whose kernel lies inside the row by runs and, in *samples, by the sample loop
// (eight samples at a time with vectors).
size_t runsBytes(int tw, int th)
{
    const size_t texels = static_cast<size_t>(tw) * static_cast<size_t>(th), rows = static_cast<size_t>(th);
    return sizeof(int) * (6 * rows + 1 + static_cast<size_t>(tw) + 1 + 4 * texels) + sizeof(float) * 2 * texels;
}

double buildRuns(const State& s, int kernel, bool vectorSamples, void* memory, Runs& r, double* samples)
{
    const int tw = s.texWidth, th = s.texHeight;
    const size_t texels = static_cast<size_t>(tw) * static_cast<size_t>(th);
    int* rowFirst = static_cast<int*>(memory);
    int* rowEnd = rowFirst + th;
    int* first = rowEnd + th;
    int* end = first + th;
    int* column = end + th;
    int* runStart = column + th;
    int* reach = runStart + th + 1;
    int* segmentAt = reach + tw + 1;
    int* segmentEnd = segmentAt + texels;
    int* runFrom = segmentEnd + texels;
    int* runTo = runFrom + texels;
    float* segmentValue = reinterpret_cast<float*>(runTo + texels);
    float* runValue = segmentValue + texels;
    r.kernel = kernel;
    r.step = static_cast<int64_t>(static_cast<double>(tw) / kernel * 65536.0);
    r.inverse = (int64_t{1} << 31) / r.step;
    int d = 0;
    for (int j = 0; j < kernel; ++j) {
        const int64_t offset = (static_cast<int64_t>(j) * r.step) >> 16;
        while (d <= tw && d <= offset)
            reach[d++] = j;
    }
    while (d <= tw)
        reach[d++] = kernel;
    int segment = 0;
    for (int v = 0; v < th; ++v) {
        const unsigned char* maskRow = s.mask + static_cast<size_t>(v) * static_cast<size_t>(tw);
        int* at = segmentAt + static_cast<size_t>(v) * static_cast<size_t>(tw);
        for (int c = 0; c < tw; ++segment) {
            const unsigned char value = maskRow[c];
            while (c < tw && maskRow[c] == value)
                at[c++] = segment;
            segmentEnd[segment] = c;
            segmentValue[segment] = static_cast<float>(value);
        }
        rowFirst[v] = rowEnd[v] = 0;
    }
    // Kernel row i samples mask row i * th / K, which only grows with i.
    for (int i = kernel - 1; i >= 0; --i) {
        const int v = static_cast<int>(static_cast<int64_t>(i) * th / kernel);
        if (rowEnd[v] == 0)
            rowEnd[v] = i + 1;
        rowFirst[v] = i;
    }
    double byRuns = 0.0, bySamples = 0.0;
    const double perSample = vectorSamples && MP_VectorLevelNow() >= MP_VECTOR_AVX2 ? 2.0 : 8.0;
    int runCount = 0;
    for (int v = 0; v < th; ++v) {
        runStart[v] = runCount;
        const int left = s.left[v], right = s.right[v];
        int b = 0, e = 0;
        if (left < tw && rowEnd[v] > rowFirst[v]) {
            e = kernel;
            if (0 < left)
                b = static_cast<int>((left * r.inverse) >> 15);
            if (right < tw)
                e = kernel - static_cast<int>((r.inverse * (tw - right)) >> 15);
        }
        if (b >= e)
            b = e = 0;
        first[v] = b, end[v] = e;
        column[v] = static_cast<int>(static_cast<int64_t>(b) * tw / kernel);
        const int n = e - b, c0 = column[v];
        int segmentHere = segmentAt[static_cast<size_t>(v) * static_cast<size_t>(tw) + static_cast<size_t>(c0)];
        for (int j = 0; j < n; ++segmentHere) {
            const int columnEnd = segmentEnd[segmentHere];
            const int j1 = columnEnd >= tw ? n : MP_min(n, reach[columnEnd - c0]);
            if (segmentValue[segmentHere] != 0.0f && j1 > j) {
                runFrom[runCount] = b + j, runTo[runCount] = b + j1;
                runValue[runCount++] = segmentValue[segmentHere];
            }
            j = j1;
        }
        if (n > 0) {
            byRuns += 3.0 + 2.0 * (runCount - runStart[v]);
            bySamples += perSample * n * (rowEnd[v] - rowFirst[v]);
        }
    }
    runStart[th] = runCount;
    r.rowFirst = rowFirst, r.rowEnd = rowEnd, r.first = first, r.end = end, r.column = column;
    r.runStart = runStart, r.runFrom = runFrom, r.runTo = runTo, r.runValue = runValue, r.reach = reach;
    r.segmentAt = segmentAt, r.segmentEnd = segmentEnd, r.segmentValue = segmentValue;
    *samples = bySamples;
    return byRuns;
}

}  // namespace aperture

void MP_BokehSetGatherMode(int mode) { aperture::gatherMode.store(mode, std::memory_order_relaxed); }

float MP_bokehTurn(int shape, int light, float angle)
{
    MP_SetRandomSeed(light ? 0x31754286 : 0x13572468);
    for (int i = 0; i < shape; ++i) {
        const int r1 = MP_Random(), r2 = MP_Random();
        MP_SetRandomSeed(r1 * 32768 + r2);
    }
    const float speed = static_cast<float>(MP_Random()) / 32767.0f * 0.04f + 0.06f;
    return 1.0f - std::fmod(1.0f - angle - 0.0166f + MP_UI_GetVideoPosInSeconds() * speed, 1.0f) - 0.0166f;
}

namespace aperture {

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, bool light,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    const int shapes = light ? 17 : 31;
    const int shape = MP_toInt(MP_clamp(params->p[0][0], 0.0f, 1.0f) * static_cast<float>(shapes) + 0.05f, 0, shapes);
    const int slot = (light ? 660 : 68) + shape;
    const float turn = MP_bokehTurn(shape, light ? 1 : 0, params->p[2][0]);
    const float scale = MP_clamp(params->p[5][0] * 0.2f + 0.3f, 0.01f, 1.0f);  // t
    const int reducedWidth = MP_toInt(static_cast<float>(width) * scale, 0, width);
    const int reducedHeight = MP_toInt(static_cast<float>(height) * scale, 0, height);
    const auto* texture = static_cast<const unsigned char*>(MP_GetTextureData(slot));
    const int texWidth = MP_GetTextureWidth(slot), texHeight = MP_GetTextureHeight(slot);
    const int texBpp = MP_GetTextureBytesPerPixel(slot);
    if (!texture || texWidth < 1 || texHeight < 1 || (texBpp != 3 && texBpp != 6))
        return MP_OUTOFMEMORY;
    if (reducedWidth == 0 || reducedHeight == 0) {
        // No reduced pixel to gather into: the image stays as it is.
        if (destination != source)
            std::memcpy(destination, source, pixels * 6);
        return MP_SUCCESS;
    }
    const uint64_t texels = static_cast<uint64_t>(texWidth) * static_cast<uint64_t>(texHeight);
    const uint64_t reduced = static_cast<uint64_t>(reducedWidth) * static_cast<uint64_t>(reducedHeight);
    static thread_local MP_FrameBlock turnedBlock, maskBlock;
    auto* turned = static_cast<unsigned short*>(turnedBlock.get(texels * 6));
    // The mask and behind it the two extent rows (ints, so any texture size fits).
    const uint64_t extentOffset = (texels + 3) & ~uint64_t{3};
    auto* maskMemory = static_cast<unsigned char*>(
        turned ? maskBlock.get(extentOffset + 8 * static_cast<uint64_t>(texHeight)) : nullptr);
    // The weighted colours, the reduced source and the reduced result.
    auto* work = static_cast<unsigned char*>(maskMemory ? MP_FrameScratch(reduced * 28) : nullptr);
    if (!work)
        return MP_OUTOFMEMORY;
    State s;
    s.light = light;
    s.reducedWidth = reducedWidth, s.reducedHeight = reducedHeight;
    s.texWidth = texWidth, s.texHeight = texHeight;
    s.weighted = reinterpret_cast<Weighted*>(work);
    s.reducedSource = reinterpret_cast<unsigned short*>(work + reduced * 16);
    s.reducedResult = s.reducedSource + reduced * 3;
    // The shape in 16-bit form, turned; an 8-bit texture is widened first (v * 257 keeps v as high byte).
    const unsigned short* shapeImage = reinterpret_cast<const unsigned short*>(texture);
    if (texBpp == 3) {
        for (uint64_t i = 0; i < texels * 3; ++i)
            turned[i] = static_cast<unsigned short>(texture[i] * 257);
        shapeImage = turned;
    }
    if (MP_RotateScaleImage(texWidth, texHeight, shapeImage, turned, turn, 0.0f, 0.0f, 0.5f, 0.5f, 0) != 0)
        return MP_OUTOFMEMORY;
    auto* extents = reinterpret_cast<int*>(maskMemory + extentOffset);
    MP_calcBokehShapeMask(turned, maskMemory, extents, extents + texHeight, texWidth, texHeight);
    s.mask = maskMemory;
    s.left = extents;
    s.right = extents + texHeight;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    MP_MT_RescaleImage(static_cast<float>(reducedWidth), static_cast<float>(reducedHeight),
                       static_cast<float>(reducedWidth), w, h, 0.0f, 0.0f, w, h, source, s.reducedSource);
    s.glow = MP_clamp(params->p[3][0], 0.0f, 1.0f);
    s.blurSize = MP_clamp(params->p[1][0], 0.0f, 1.0f) * MP_clamp(params->previewscalingfactor, 0.0f, 1.0f) * 5.0f *
                 scale;
    s.saturation = (1.0f - MP_clamp(params->p[4][0], 0.0f, 1.0f)) * 2.0f - 1.0f;
    MP_FrameSetImages(s, width, height, source, destination, params);
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    // The shapes at reduced size for the gather, then at full size for the composite.
    float saved[kGeometryFloats];
    std::memcpy(saved, params->p[blocks.geometry], sizeof saved);
    if (MP_FramePrepareBlend(s, reducedWidth, reducedHeight, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameRunRows(weightBand, MP_FrameTask(s), reducedHeight, MP_FrameBandCount());
    s.evenKernel = !light || s.blend;
    // The kernel of every pixel without local shapes, and of those the shapes leave at full opacity: the
    // runs where they are cheaper than the samples (or as the test switch says).
    int kernel = MP_toInt(static_cast<float>(texWidth) * s.blurSize, 0, 1 << 29);
    if (s.evenKernel)
        kernel &= ~1;
    const int mode = gatherMode.load(std::memory_order_relaxed);
    Runs runs;
    bool byRuns = false;
    if (mode != 1 && kernel >= (s.evenKernel ? 2 : 1) &&
        static_cast<int64_t>(static_cast<double>(texWidth) / kernel * 65536.0) > 0) {
        static thread_local MP_FrameBlock runsBlock, sumsBlock;
        void* tables = runsBlock.get(runsBytes(texWidth, texHeight));
        if (!tables)
            return MP_OUTOFMEMORY;
        double samples = 0.0;
        if (buildRuns(s, kernel, params->geometry_needed == 0, tables, runs, &samples) < samples || mode == 2) {
            s.columnSums = static_cast<Sum4*>(sumsBlock.get(static_cast<uint64_t>(reducedWidth) *
                                                            (static_cast<uint64_t>(reducedHeight) + 1) * sizeof(Sum4)));
            if (!s.columnSums)
                return MP_OUTOFMEMORY;
            MP_FrameRunRows(columnSumBand, MP_FrameTask(s), (reducedWidth + 63) / 64, MP_FrameBandCount());
            s.runs = &runs;
            byRuns = true;
        }
    }
    std::atomic<bool> rowsShort{false};
    s.short_ = &rowsShort;
    if (const int code = MP_FrameRunPasses(byRuns ? gatherRunsBand : gatherBand, MP_FrameTask(s), reducedHeight, 1);
        code != MP_SUCCESS)
        return code;
    if (rowsShort.load())
        return MP_OUTOFMEMORY;
    std::memcpy(params->p[blocks.geometry], saved, sizeof saved);
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    return MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 1);
}

}  // namespace aperture

void MP_calcBokehShapeMask(const unsigned short* turned, unsigned char* mask, int* left, int* right, int texWidth,
                           int texHeight)
{
    const size_t w = static_cast<size_t>(texWidth), h = static_cast<size_t>(texHeight);
    // Turned by 180 degrees, so gathering with the mask spreads each pixel into the upright shape.
    for (size_t i = 0; i < h; ++i)
        for (size_t j = 0; j < w; ++j)
            mask[(h - 1 - i) * w + (w - 1 - j)] = static_cast<unsigned char>(turned[3 * (i * w + j) + 1] >> 8);
    for (size_t v = 0; v < h; ++v) {
        int first = texWidth, last = 0;
        for (int j = 0; j < texWidth; ++j)
            if (mask[v * w + static_cast<size_t>(j)] >= 9) {
                first = MP_min(first, j);
                last = j;
            }
        left[v] = first;
        right[v] = last;
    }
}

int MP_calcPixelBokehBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    return aperture::run(width, height, source, destination, params, false, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelBokehLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return aperture::run(width, height, source, destination, params, true, MP_GetKernelBlocks(__func__));
}
