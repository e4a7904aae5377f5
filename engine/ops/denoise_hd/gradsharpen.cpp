// Gradient sharpen: an unsharp mask whose blurred reference averages bilinear samples along two short lines
// through the pixel, one along and one across the gradient of a strongly smoothed luminance; the lines grow
// with that gradient, the radius and the strength. Three corrections follow: damping where the local
// luminance is flat (noise), damping where the luminance changes much (artefacts), and the source's colour
// direction at the sharpened luminance. Source and destination may be one image: the workers then write a
// work image, copied over it at the end. The smoothed luminance comes from row bands of box sums, a band
// takes a row's gradients and noise sums from running sums and its colours eight or sixteen pixels at a time;
// the engine's plane blur and the pixel-by-pixel forms stay beside them for the comparison.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/denoise_hd/sharpen.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"

#if MP_HAVE_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace gradsharpen {

constexpr int kLayerBlock = 6;
constexpr int kGeometryBlock = 7;

inline float luma(const MP_Params* p, const float* q) { return p->lumr * q[0] + p->lumg * q[1] + p->lumb * q[2]; }

// Gradient of the smoothed luminance D over the clipped window of half-size h around (x, y), t = m - D(neighbour):
// gx = sum of t left of the pixel - sum right of it, gy = rows above - rows below. The sums are exact
// integers. This is the plain form, tap by tap; the bands take the same sums from running box sums.
void gradientPlain(const MP_SharpenState& s, int x, int y, long long& gx, long long& gy)
{
    const int width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    const int h = MP_max(1, s.radius / 2);
    const int x0 = MP_max(-h, -x), x1 = MP_min(h, width - 1 - x);
    const int y0 = MP_max(-h, -y), y1 = MP_min(h, height - 1 - y);
    const int m = s.direction[w * y + x];
    gx = 0, gy = 0;
    for (int dy = y0; dy <= y1; ++dy) {
        const unsigned short* row = s.direction + w * (y + dy) + x;
        long long left = 0, right = 0;
        for (int dx = x0; dx < 0; ++dx)
            left += m - row[dx];
        for (int dx = 1; dx <= x1; ++dx)
            right += m - row[dx];
        const long long all = left + right + (m - row[0]);
        gx += left - right;
        if (dy < 0)
            gy += all;
        else if (dy > 0)
            gy -= all;
    }
}

// The noise sum at (x, y): d = sum of |L(x, y) - L(x', y')| over the 5 x 5 square around the pixel clipped to
// the image. The plain form, pixel by pixel; the bands take whole rows of it from noiseRow.
int noisePlain(const MP_SharpenState& s, int x, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    const int l = s.luminancePlane[w * y + x];
    int d = 0;
    const int ya = MP_max(0, y - 2), yb = MP_min(s.height - 1, y + 2), xa = MP_max(0, x - 2), xb = MP_min(s.width - 1, x + 2);
    for (int yy = ya; yy <= yb; ++yy) {
        const unsigned short* row = s.luminancePlane + w * yy;
        for (int xx = xa; xx <= xb; ++xx)
            d += std::abs(l - row[xx]);
    }
    return d;
}

// d[i] += |centre[i] - other[i]| for i < n.
MP_VECTOR_CLONES void addAbsDifferences(const unsigned short* __restrict centre, const unsigned short* __restrict other,
                                        int* __restrict d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] += std::abs(static_cast<int>(centre[i]) - static_cast<int>(other[i]));
}

#if MP_HAVE_VECTOR_KERNELS
// The rows of the clipped 5 x 5 squares of row y into rows; returns their count.
int noiseRows(const MP_SharpenState& s, int y, const unsigned short** rows)
{
    int count = 0;
    for (int yy = MP_max(0, y - 2); yy <= MP_min(s.height - 1, y + 2); ++yy)
        rows[count++] = s.luminancePlane + static_cast<size_t>(s.width) * static_cast<size_t>(yy);
    return count;
}

// The noise sums of row y for the pixels from `from` (at least 2) on whose squares lie inside the row, sixteen
// at a time: each difference |a - b| = max(a, b) - min(a, b) in 16 bits, the 25 of a pixel added in 32-bit
// lanes. The differences widen within each 128-bit half (pixels 0-3 and 8-11 in `low`, 4-7 and 12-15 in
// `high`), which puts the sums in pixel order once at the end instead of crossing the halves at every
// difference. Returns the first pixel left to the caller.
MP_TARGET_AVX2 int noiseGroups(const MP_SharpenState& s, int y, int* d, int from)
{
    const int width = s.width;
    const unsigned short* centre = s.luminancePlane + static_cast<size_t>(width) * static_cast<size_t>(y);
    const unsigned short* rows[5];
    const int count = noiseRows(s, y, rows);
    const __m256i zero = _mm256_setzero_si256();
    int x = from;
    for (; x + 18 <= width; x += 16) {
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(centre + x));
        __m256i low = zero, high = zero;
        for (int k = 0; k < count; ++k)
            for (int dx = -2; dx <= 2; ++dx) {
                const __m256i o = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[k] + x + dx));
                const __m256i diff = _mm256_sub_epi16(_mm256_max_epu16(c, o), _mm256_min_epu16(c, o));
                low = _mm256_add_epi32(low, _mm256_unpacklo_epi16(diff, zero));
                high = _mm256_add_epi32(high, _mm256_unpackhi_epi16(diff, zero));
            }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x + 8), _mm256_permute2x128_si256(low, high, 0x31));
    }
    return x;
}

// noiseGroups from pixel 2 on, thirty-two pixels at a time in 512-bit vectors.
MP_TARGET_AVX512 int noiseGroups32(const MP_SharpenState& s, int y, int* d)
{
    const int width = s.width;
    const unsigned short* centre = s.luminancePlane + static_cast<size_t>(width) * static_cast<size_t>(y);
    const unsigned short* rows[5];
    const int count = noiseRows(s, y, rows);
    int x = 2;
    for (; x + 34 <= width; x += 32) {
        const __m512i c = _mm512_loadu_si512(centre + x);
        __m512i low = _mm512_setzero_si512(), high = _mm512_setzero_si512();
        for (int k = 0; k < count; ++k)
            for (int dx = -2; dx <= 2; ++dx) {
                const __m512i o = _mm512_loadu_si512(rows[k] + x + dx);
                const __m512i diff = _mm512_sub_epi16(_mm512_max_epu16(c, o), _mm512_min_epu16(c, o));
                low = _mm512_add_epi32(low, _mm512_cvtepu16_epi32(_mm512_castsi512_si256(diff)));
                high = _mm512_add_epi32(high, _mm512_cvtepu16_epi32(_mm512_extracti64x4_epi64(diff, 1)));
            }
        _mm512_storeu_si512(d + x, low);
        _mm512_storeu_si512(d + x + 16, high);
    }
    return x;
}
#endif

// noisePlain for every pixel of row y into d: the 25 shifted rows of the clipped square, each added along the
// whole row (exact integers, so the order of the additions does not matter); with the vector kernels the
// row's inner pixels thirty-two or sixteen at a time and the few at its ends one by one.
void noiseRow(const MP_SharpenState& s, int y, int* d)
{
    const int width = s.width;
    const size_t w = static_cast<size_t>(width);
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
        const int to = noiseGroups(s, y, d, MP_VectorLevelNow() >= MP_VECTOR_AVX512 ? noiseGroups32(s, y, d) : 2);
        if (to > 2) {
            for (int x = 0; x < width; x = x + 1 == 2 ? to : x + 1)
                d[x] = noisePlain(s, x, y);
            return;
        }
    }
#endif
    const unsigned short* centre = s.luminancePlane + w * y;
    std::memset(d, 0, sizeof(int) * w);
    for (int yy = MP_max(0, y - 2); yy <= MP_min(s.height - 1, y + 2); ++yy) {
        const unsigned short* row = s.luminancePlane + w * yy;
        for (int dx = -2; dx <= 2; ++dx) {
            const int xa = MP_max(0, -dx), xb = MP_min(width, width - dx);
            if (xa < xb)
                addAbsDifferences(centre + xa, row + xa + dx, d + xa, xb - xa);
        }
    }
}

// The gradients of a band's rows in order, from column sums of D over the window's rows above and below the
// current row, slid down one row at a time, and prefix sums of those and of the row itself along x: every
// rectangle of the window is then two reads, whatever the radius. Exact in 32-bit integers: a column sum
// holds at most 12 rows of 16-bit values; the prefix sums wrap, but the difference of two of them is a sum
// over at most 25 x 25 values below 2^31, which modular arithmetic gives exactly.
class GradientRows {
public:
    // Work memory for rows of `width` pixels: two column sums, three prefix sums of width + 1 values, the
    // two gradients and the noise sums, 32 bits each, rounded up to eight-byte values so that the next
    // band's memory stays aligned.
    static uint64_t bytes(int width)
    {
        const uint64_t w = static_cast<uint64_t>(width);
        return (w * 8u + 3u + 1u) / 2u * 8u;
    }

    GradientRows(const MP_SharpenState& s, void* memory) : s_(s)
    {
        const size_t w = static_cast<size_t>(s.width);
        up_ = static_cast<uint32_t*>(memory);
        down_ = up_ + w;
        pu_ = down_ + w;
        pd_ = pu_ + (w + 1);
        pt_ = pd_ + (w + 1);
        gx_ = reinterpret_cast<int32_t*>(pt_ + (w + 1));
        gy_ = gx_ + w;
        noise_ = gy_ + w;
    }

    // Gradients of row y: the row after the last one asked for slides the sums, any other row starts them.
    void row(int y)
    {
        const int width = s_.width, height = s_.height, h = MP_max(1, s_.radius / 2);
        const size_t w = static_cast<size_t>(width);
        const unsigned short* D = s_.direction;
        if (y == row_ + 1) {
            // Upper rows [y - h, y - 1] from [y - 1 - h, y - 2]; lower rows [y + 1, y + h] from [y, y - 1 + h].
            slide(up_, D + w * (y - 1), y - 1 - h >= 0 ? D + w * (y - 1 - h) : nullptr, width);
            slide(down_, y + h < height ? D + w * (y + h) : nullptr, D + w * y, width);
        } else {
            std::memset(up_, 0, sizeof(uint32_t) * w);
            std::memset(down_, 0, sizeof(uint32_t) * w);
            for (int yy = MP_max(0, y - h); yy < y; ++yy)
                slide(up_, D + w * yy, nullptr, width);
            for (int yy = y + 1; yy <= MP_min(height - 1, y + h); ++yy)
                slide(down_, D + w * yy, nullptr, width);
        }
        row_ = y;
        const unsigned short* centre = D + w * y;
        pu_[0] = pd_[0] = pt_[0] = 0;
        size_t x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (MP_VectorLevelNow() >= MP_VECTOR_AVX2)
            x = prefixGroups(up_, down_, centre, pu_, pd_, pt_, w);
#endif
        for (; x < w; ++x) {
            pu_[x + 1] = pu_[x] + up_[x];
            pd_[x + 1] = pd_[x] + down_[x];
            pt_[x + 1] = pt_[x] + up_[x] + down_[x] + centre[x];
        }
        noiseRow(s_, y, noise_);
        const int y0 = MP_max(-h, -y), y1 = MP_min(h, height - 1 - y);
        // Columns whose window reaches past an edge, then the ones whose window lies inside the row.
        const int inner0 = MP_min(h, width), inner1 = MP_max(inner0, width - h);
        for (int x = 0; x < width; ++x) {
            if (x == inner0)
                x = inner1;
            if (x >= width)
                break;
            edgeColumn(x, y0, y1, h, centre);
        }
        if (inner0 < inner1)
            innerColumns(inner0, inner1, -y0, y1, h, centre, pt_, pu_, pd_, gx_, gy_);
    }

    const int32_t* gx() const { return gx_; }
    const int32_t* gy() const { return gy_; }
    const int32_t* noise() const { return noise_; }

private:
    // sums += enter - leave along the row (either may be missing).
    static MP_VECTOR_CLONES void slide(uint32_t* __restrict sums, const unsigned short* __restrict enter,
                                       const unsigned short* __restrict leave, int n)
    {
        if (enter && leave)
            for (int x = 0; x < n; ++x)
                sums[x] += static_cast<uint32_t>(enter[x]) - leave[x];
        else if (enter)
            for (int x = 0; x < n; ++x)
                sums[x] += enter[x];
        else if (leave)
            for (int x = 0; x < n; ++x)
                sums[x] -= leave[x];
    }

#if MP_HAVE_VECTOR_KERNELS
    // The prefix sums of row() for the whole groups of eight: each group scanned in its lanes (two shifted adds
    // per half, then the lower half's total into the upper), plus the total before it. Returns the first
    // column left to the caller.
    static MP_TARGET_AVX2 size_t prefixGroups(const uint32_t* up, const uint32_t* down, const unsigned short* centre,
                                              uint32_t* pu, uint32_t* pd, uint32_t* pt, size_t w)
    {
        auto scan = [](__m256i v, __m256i& carry) MP_TARGET_AVX2 {
            v = _mm256_add_epi32(v, _mm256_slli_si256(v, 4));
            v = _mm256_add_epi32(v, _mm256_slli_si256(v, 8));
            const __m256i low = _mm256_shuffle_epi32(v, 0xff);
            v = _mm256_add_epi32(v, _mm256_permute2x128_si256(low, low, 0x08));
            v = _mm256_add_epi32(v, carry);
            carry = _mm256_permutevar8x32_epi32(v, _mm256_set1_epi32(7));
            return v;
        };
        __m256i cu = _mm256_setzero_si256(), cd = cu, ct = cu;
        size_t x = 0;
        for (; x + 8 <= w; x += 8) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(up + x));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(down + x));
            const __m256i c = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + x)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pu + x + 1), scan(a, cu));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pd + x + 1), scan(b, cd));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pt + x + 1), scan(_mm256_add_epi32(_mm256_add_epi32(a, b), c), ct));
        }
        return x;
    }
#endif

    // The gradient at column x of a window clipped to rows [y0, y1] and to the row's ends.
    void edgeColumn(int x, int y0, int y1, int h, const unsigned short* centre)
    {
        const int width = s_.width;
        const int x0 = MP_max(-h, -x), x1 = MP_min(h, width - 1 - x);
        const int a = x + x0, b = x + x1 + 1;  // the window's columns [a, b)
        const int rows = y1 - y0 + 1, cols = b - a;
        const int m = centre[x];
        const int left = m * -x0 * rows - static_cast<int32_t>(pt_[x] - pt_[a]);
        const int right = m * x1 * rows - static_cast<int32_t>(pt_[b] - pt_[x + 1]);
        const int above = m * cols * -y0 - static_cast<int32_t>(pu_[b] - pu_[a]);
        const int below = m * cols * y1 - static_cast<int32_t>(pd_[b] - pd_[a]);
        gx_[x] = left - right;
        gy_[x] = above - below;
    }

    // edgeColumn for the columns [from, to), whose windows span columns x - h .. x + h.
    static MP_VECTOR_CLONES void innerColumns(int from, int to, int up, int down, int h,
                                              const unsigned short* __restrict centre, const uint32_t* __restrict pt,
                                              const uint32_t* __restrict pu, const uint32_t* __restrict pd,
                                              int32_t* __restrict gx, int32_t* __restrict gy)
    {
        const int rows = up + down + 1, side = h * rows, across = 2 * h + 1;
        for (int x = from; x < to; ++x) {
            const int m = centre[x];
            const int left = m * side - static_cast<int32_t>(pt[x] - pt[x - h]);
            const int right = m * side - static_cast<int32_t>(pt[x + h + 1] - pt[x + 1]);
            const int above = m * across * up - static_cast<int32_t>(pu[x + h + 1] - pu[x - h]);
            const int below = m * across * down - static_cast<int32_t>(pd[x + h + 1] - pd[x - h]);
            gx[x] = left - right;
            gy[x] = above - below;
        }
    }

    const MP_SharpenState& s_;
    int row_ = -2;
    uint32_t* up_;
    uint32_t* down_;
    uint32_t* pu_;
    uint32_t* pd_;
    uint32_t* pt_;
    int32_t* gx_;
    int32_t* gy_;
    int32_t* noise_;
};

// The sharpened colour r of source colour c at (x, y), clamped to 0..1, with the gradient (gx, gy) and the
// noise sum d there.
void sharpened(const MP_SharpenState& s, const float* c, float* r, int x, int y, long long gx, long long gy, int d)
{
    const int width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    const MP_Params* p = s.params;
    const int h = MP_max(1, s.radius / 2);
    const int x0 = MP_max(-h, -x), x1 = MP_min(h, width - 1 - x);
    const int y0 = MP_max(-h, -y), y1 = MP_min(h, height - 1 - y);
    const int nw = (x1 - x0 + 1) * (y1 - y0 + 1);

    // Sample lines of length 2 k |g|.
    const float k = 0.0030518044f / static_cast<float>(nw) * static_cast<float>(s.radius) * s.strength;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float u = k * static_cast<float>(gx), v = k * static_cast<float>(gy);
    const float ex = (fx + u) - (fx - u), ey = (fy + v) - (fy - v);
    const int n = MP_toInt(std::sqrt(std::sqrt(ex * ex + ey * ey)), 1, 4096);
    const float inv = 1.0f / static_cast<float>(n);
    float p1x = fx - u, p1y = fy - v, p2x = fx - v, p2y = fy + u;
    const float s1x = ex * inv, s1y = ey * inv;
    const float s2x = ((fx + v) - (fx - v)) * inv, s2y = ((fy - u) - (fy + u)) * inv;
    int sum[3] = {0, 0, 0};
    for (int i = 0; i <= n; ++i) {
        MP_tex2D16intBilinearAdd(p1x, p1y, width, height, s.source, &sum[0], &sum[1], &sum[2]);
        MP_tex2D16intBilinearAdd(p2x, p2y, width, height, s.source, &sum[0], &sum[1], &sum[2]);
        p1x += s1x, p1y += s1y, p2x += s2x, p2y += s2y;
    }
    const float scale = MP_INV65535 / static_cast<float>(2 * n + 2);
    float s0[3];
    for (int ch = 0; ch < 3; ++ch)
        s0[ch] = c[ch] - (static_cast<float>(sum[ch]) * scale - c[ch]) * s.strength;

    // Noise damping: mean absolute luminance difference in the clipped 5 x 5 square.
    const int l = s.luminancePlane[w * y + x];
    const int ya = MP_max(0, y - 2), yb = MP_min(height - 1, y + 2), xa = MP_max(0, x - 2), xb = MP_min(width - 1, x + 2);
    const int cnt = (yb - ya + 1) * (xb - xa + 1);
    const float noise = std::sqrt(static_cast<float>(d) / static_cast<float>(cnt) * MP_INV65535);
    const float w1 = (noise - 1.0f) * s.noiseDamping + 1.0f;
    float s1[3];
    for (int ch = 0; ch < 3; ++ch)
        s1[ch] = (1.0f - w1) * c[ch] + w1 * s0[ch];

    // Artefact limiter.
    const float e = std::fabs(luma(p, s1) - static_cast<float>(l) * MP_INV65535);
    const float A = s.artefactLimit;
    const float w2 = (1.0f - e) * (1.0f - e) * (1.0f - e) * A + (1.0f - A);
    float s2[3];
    for (int ch = 0; ch < 3; ++ch)
        s2[ch] = (1.0f - w2) * c[ch] + w2 * s1[ch];

    // Colour correction: the source's colour direction o at the luminance of s2.
    const float len2 = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
    float o[3];
    if (len2 > 0.0f) {
        const float f = 1.0f / std::sqrt(len2);
        o[0] = c[0] * f, o[1] = c[1] * f, o[2] = c[2] * f;
    } else {
        o[0] = o[1] = o[2] = 0.57734996f;
    }
    float yo = luma(p, o);
    if (!(yo > 0.0f))
        yo = 0.001f;
    const float C = s.colourCorrection;
    const float t = luma(p, s2) / yo * C;
    for (int ch = 0; ch < 3; ++ch)
        r[ch] = MP_clamp((1.0f - C) * s2[ch] + t * o[ch], 0.0f, 1.0f);
}

// The sharpened colours of pixels [from, to) of row y, interleaved into r (three floats a pixel), from the
// row's gradients and noise sums.
void sharpenedPixels(const MP_SharpenState& s, int y, const int32_t* gx, const int32_t* gy, const int32_t* noise,
                     float* r, int from, int to)
{
    const unsigned short* in = s.source + static_cast<size_t>(s.width) * 3u * static_cast<size_t>(y);
    for (int x = from; x < to; ++x) {
        const float c[3] = {in[3 * x] * MP_INV65535, in[3 * x + 1] * MP_INV65535, in[3 * x + 2] * MP_INV65535};
        sharpened(s, c, r + 3 * x, x, y, gx[x], gy[x], noise[x]);
    }
}

// The vertical pairs of the source rows around the current one: pair row iy holds, per channel, each
// pixel's sample of row iy in its low 16 bits and that of row iy + 1 in its high ones, both less 32768, so
// that one signed multiply-add of a pair with the row weights (2^14 - wy, wy) gives a column's vertical blend
// less 32768 * 2^14. Pair rows [lo, hi] are in the ring, pair row iy in slot iy % kSlots (channel c of a slot
// at c * width).
struct PairRing {
    static constexpr int kSlots = 32;
    static constexpr int kAbove = 15;  // the ring holds pair rows y - 15 .. y + 16 while row y is sharpened
    uint32_t* data = nullptr;
    int lo = 0, hi = -1;
    uint32_t* slot(int iy, int width) const
    {
        return data + static_cast<size_t>(static_cast<unsigned>(iy) % kSlots) * 3u * static_cast<size_t>(width);
    }
};

#if MP_HAVE_VECTOR_KERNELS
// sharpened for eight pixels at a time, lane by lane the same operations in the same order (separate
// multiplies and adds, exact divisions and square roots), so every lane gives the scalar bits. The bilinear
// samples take their neighbours as runs of vertical pairs from the ring or gather them from the image; the
// blend of a sample's two columns, ((2^14 - wx) left + wx right) >> 14 in 64 bits in the scalar form, is
// left + ((wx (right - left)) >> 14), the same integer, whose product stays within 32 bits while the row
// weight wy is not negative (every neighbour then lies in 0..65535). Samples above row 0, where wy
// extrapolates, take the scalar sampler lane by lane.
namespace lanes {

// Every sample enters its lane's sums less 32768, the 32768s of a lane's 2 (n + 1) samples added at the end.
struct Sums {
    __m256i r, g, b;
};

// Red, green and blue of the eight pixels from p on, as 32-bit lanes.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void channels8(const unsigned short* p, __m256i& r, __m256i& g,
                                                                  __m256i& b)
{
    const MP_RgbPixels8 v = MP_RgbLoad8(p);
    r = _mm256_cvtepu16_epi32(MP_RgbChannel16(v, 0));
    g = _mm256_cvtepu16_epi32(MP_RgbChannel16(v, 1));
    b = _mm256_cvtepu16_epi32(MP_RgbChannel16(v, 2));
}

MP_TARGET_AVX2 inline __m256i laneIndex() { return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7); }

MP_TARGET_AVX2 inline __m256 safeCoord(__m256 v)
{
    v = _mm256_blendv_ps(v, _mm256_setzero_ps(), _mm256_cmp_ps(v, v, _CMP_UNORD_Q));
    v = _mm256_max_ps(v, _mm256_set1_ps(-16777216.0f));
    return _mm256_min_ps(v, _mm256_set1_ps(16777216.0f));
}

// Adds the bilinear samples at (px, py) of the lanes in `active` (all ones or zero per lane), each less 32768,
// to the sums.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void addSample(__m256 px, __m256 py, __m256i active, int width,
                                                                   int height, const unsigned short* image,
                                                                   const PairRing& ring, Sums& sums)
{
    const __m256 scale = _mm256_set1_ps(16384.0f);
    auto weight = [&](__m256 v, __m256i i) MP_TARGET_AVX2 {
        return _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(v, _mm256_cvtepi32_ps(i)), scale));
    };
    auto blend = [&](__m256i wx, __m256i wy, __m256i p00, __m256i p10, __m256i p01, __m256i p11) MP_TARGET_AVX2 {
        const __m256i wy0 = _mm256_sub_epi32(_mm256_set1_epi32(16384), wy);
        const __m256i left =
            _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wy, p01), _mm256_mullo_epi32(wy0, p00)), 14);
        const __m256i right =
            _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wy, p11), _mm256_mullo_epi32(wy0, p10)), 14);
        const __m256i v =
            _mm256_add_epi32(left, _mm256_srai_epi32(_mm256_mullo_epi32(wx, _mm256_sub_epi32(right, left)), 14));
        return _mm256_and_si256(_mm256_sub_epi32(v, _mm256_set1_epi32(32768)), active);
    };
    // Where the eight samples' first columns are eight adjacent pixels of one row, with a column and a row
    // after them, every position lies inside the image, so the clamps change nothing, and the neighbours are
    // runs of eight vertical pairs in the ring. With wy in 0..16383 (16-bit factors 2^14 - wy and wy) a
    // column's blend less 32768 is (pair . (2^14 - wy, wy)) >> 14; with wx in -16383..16383 the sample less
    // 32768 is ((left, right) . (2^14 - wx, wx)) >> 14: the scalar sampler's integers less 32768.
    {
        const __m256i ix = _mm256_cvttps_epi32(px), iy = _mm256_cvttps_epi32(py);
        const int firstX = _mm_cvtsi128_si32(_mm256_castsi256_si128(ix));
        const int firstY = _mm_cvtsi128_si32(_mm256_castsi256_si128(iy));
        const __m256i run = _mm256_and_si256(_mm256_cmpeq_epi32(ix, _mm256_add_epi32(_mm256_set1_epi32(firstX), laneIndex())),
                                             _mm256_cmpeq_epi32(iy, _mm256_set1_epi32(firstY)));
        if (_mm256_movemask_ps(_mm256_castsi256_ps(run)) == 0xff && firstX >= 0 && firstX + 8 < width &&
            firstY >= ring.lo && firstY <= ring.hi) {
            const __m256i wx = weight(px, ix), wy = weight(py, iy);
            // A run in row 1 or below lies at y >= 1, where no row weight wy is negative.
            if (firstY > 0 || _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(active, wy))) == 0) {
                const __m256i unit = _mm256_set1_epi32(16384);
                const __m256i wyPair = _mm256_or_si256(_mm256_sub_epi32(unit, wy), _mm256_slli_epi32(wy, 16));
                // The lanes outside `active` blend their columns with factors 0, so their samples are 0.
                const __m256i wxPair = _mm256_and_si256(
                    _mm256_or_si256(_mm256_sub_epi32(unit, wx), _mm256_slli_epi32(wx, 16)), active);
                const uint32_t* p = ring.slot(firstY, width) + firstX;
                for (int ch = 0; ch < 3; ++ch, p += width) {
                    // The next groups' samples on this line read the next pixels of the same pair rows: a
                    // line's runs in some twenty rows of three channels each are more streams than the
                    // processor follows by itself, so the line three groups on is asked for now.
                    _mm_prefetch(reinterpret_cast<const char*>(p + 24), _MM_HINT_T0);
                    // The left column's blend in the low halves; the right one's, (m >> 14) & 0xffff, is the
                    // high half of m << 2.
                    const __m256i left = _mm256_srai_epi32(
                        _mm256_madd_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), wyPair), 14);
                    const __m256i right = _mm256_slli_epi32(
                        _mm256_madd_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1)), wyPair), 2);
                    const __m256i pair = _mm256_blend_epi16(left, right, 0xaa);
                    const __m256i v = _mm256_srai_epi32(_mm256_madd_epi16(pair, wxPair), 14);
                    __m256i& sum = ch == 0 ? sums.r : (ch == 1 ? sums.g : sums.b);
                    sum = _mm256_add_epi32(sum, v);
                }
                return;
            }
        }
    }
    const __m256 x = safeCoord(px), y = safeCoord(py);
    const __m256i ix = _mm256_cvttps_epi32(x), iy = _mm256_cvttps_epi32(y);
    const __m256i wx = weight(x, ix), wy = weight(y, iy);
    if (_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(active, wy))) != 0) {
        alignas(32) float fx[8], fy[8];
        alignas(32) int on[8], r[8], g[8], b[8];
        _mm256_store_ps(fx, px);
        _mm256_store_ps(fy, py);
        _mm256_store_si256(reinterpret_cast<__m256i*>(on), active);
        _mm256_store_si256(reinterpret_cast<__m256i*>(r), sums.r);
        _mm256_store_si256(reinterpret_cast<__m256i*>(g), sums.g);
        _mm256_store_si256(reinterpret_cast<__m256i*>(b), sums.b);
        for (int j = 0; j < 8; ++j)
            if (on[j]) {
                MP_tex2D16intBilinearAdd(fx[j], fy[j], width, height, image, &r[j], &g[j], &b[j]);
                r[j] -= 32768, g[j] -= 32768, b[j] -= 32768;
            }
        sums.r = _mm256_load_si256(reinterpret_cast<const __m256i*>(r));
        sums.g = _mm256_load_si256(reinterpret_cast<const __m256i*>(g));
        sums.b = _mm256_load_si256(reinterpret_cast<const __m256i*>(b));
        return;
    }
    // Elsewhere gather the neighbours from the image, two 32-bit reads each: red and green at its offset,
    // green and blue one sample on, so no read passes the image's last sample. The second column and row
    // repeat the first at the edges.
    const __m256i zero = _mm256_setzero_si256();
    const __m256i x0 = _mm256_min_epi32(_mm256_max_epi32(ix, zero), _mm256_set1_epi32(width - 1));
    const __m256i y0 = _mm256_min_epi32(_mm256_max_epi32(iy, zero), _mm256_set1_epi32(height - 1));
    const __m256i stepX = _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(width - 1), x0), _mm256_set1_epi32(3));
    const __m256i stepY =
        _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(height - 1), y0), _mm256_set1_epi32(3 * width));
    const __m256i o00 = _mm256_add_epi32(_mm256_mullo_epi32(y0, _mm256_set1_epi32(3 * width)),
                                         _mm256_add_epi32(x0, _mm256_add_epi32(x0, x0)));
    const __m256i o10 = _mm256_add_epi32(o00, stepX), o01 = _mm256_add_epi32(o00, stepY);
    const __m256i o11 = _mm256_add_epi32(o01, stepX);
    const int* base = reinterpret_cast<const int*>(image);
    const __m256i one = _mm256_set1_epi32(1), low = _mm256_set1_epi32(0xffff);
    const __m256i a00 = _mm256_i32gather_epi32(base, o00, 2), b00 = _mm256_i32gather_epi32(base, _mm256_add_epi32(o00, one), 2);
    const __m256i a10 = _mm256_i32gather_epi32(base, o10, 2), b10 = _mm256_i32gather_epi32(base, _mm256_add_epi32(o10, one), 2);
    const __m256i a01 = _mm256_i32gather_epi32(base, o01, 2), b01 = _mm256_i32gather_epi32(base, _mm256_add_epi32(o01, one), 2);
    const __m256i a11 = _mm256_i32gather_epi32(base, o11, 2), b11 = _mm256_i32gather_epi32(base, _mm256_add_epi32(o11, one), 2);
    sums.r = _mm256_add_epi32(sums.r, blend(wx, wy, _mm256_and_si256(a00, low), _mm256_and_si256(a10, low),
                                            _mm256_and_si256(a01, low), _mm256_and_si256(a11, low)));
    sums.g = _mm256_add_epi32(sums.g, blend(wx, wy, _mm256_srli_epi32(a00, 16), _mm256_srli_epi32(a10, 16),
                                            _mm256_srli_epi32(a01, 16), _mm256_srli_epi32(a11, 16)));
    sums.b = _mm256_add_epi32(sums.b, blend(wx, wy, _mm256_srli_epi32(b00, 16), _mm256_srli_epi32(b10, 16),
                                            _mm256_srli_epi32(b01, 16), _mm256_srli_epi32(b11, 16)));
}

MP_TARGET_AVX2 inline __m256 luma(__m256 lr, __m256 lg, __m256 lb, __m256 r, __m256 g, __m256 b)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lr, r), _mm256_mul_ps(lg, g)), _mm256_mul_ps(lb, b));
}

// a (1 - w) + b w, as (1 - w) a + w b.
MP_TARGET_AVX2 inline __m256 mix(__m256 a, __m256 b, __m256 w)
{
    return _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), w), a), _mm256_mul_ps(w, b));
}

// sharpenedPixels for the whole groups of eight of row y from pixel `from` on; returns the first pixel left to
// the caller.
MP_TARGET_AVX2 inline __attribute__((always_inline)) int groups(const MP_SharpenState& s, const PairRing& ring, int y,
                                                                 const int32_t* gx, const int32_t* gy,
                                                                 const int32_t* noise, float* r, unsigned short* out16,
                                                                 int from)
{
    const int width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    const MP_Params* p = s.params;
    const int h = MP_max(1, s.radius / 2);
    const int wy0 = MP_max(-h, -y), wy1 = MP_min(h, height - 1 - y);
    const __m256i windowRows = _mm256_set1_epi32(wy1 - wy0 + 1);
    const int ny = MP_min(height - 1, y + 2) - MP_max(0, y - 2) + 1;
    const __m256 fy = _mm256_set1_ps(static_cast<float>(y));
    const __m256 reach = _mm256_set1_ps(0.0030518044f), radius = _mm256_set1_ps(static_cast<float>(s.radius));
    const __m256 S = _mm256_set1_ps(s.strength), N = _mm256_set1_ps(s.noiseDamping);
    const __m256 A = _mm256_set1_ps(s.artefactLimit), keepA = _mm256_set1_ps(1.0f - s.artefactLimit);
    const __m256 C = _mm256_set1_ps(s.colourCorrection), keepC = _mm256_set1_ps(1.0f - s.colourCorrection);
    const __m256 lr = _mm256_set1_ps(p->lumr), lg = _mm256_set1_ps(p->lumg), lb = _mm256_set1_ps(p->lumb);
    const __m256 unit = _mm256_set1_ps(MP_INV65535), oneF = _mm256_set1_ps(1.0f), zeroF = _mm256_setzero_ps();
    const __m256i lane = laneIndex();
    // 1 / n and (1 / 65535) / (2 n + 2) for n = 0 .. 7 (entry 0 unused), each the quotient the lanes would divide.
    alignas(32) float inverseTable[8], scaleTable[8];
    for (int i = 0; i < 8; ++i) {
        inverseTable[i] = 1.0f / static_cast<float>(MP_max(i, 1));
        scaleTable[i] = MP_INV65535 / static_cast<float>(2 * i + 2);
    }
    const __m256 inverses = _mm256_load_ps(inverseTable), scales = _mm256_load_ps(scaleTable);
    const __m256 innerReach = _mm256_set1_ps(0.0030518044f / static_cast<float>((2 * h + 1) * (wy1 - wy0 + 1)) *
                                             static_cast<float>(s.radius) * s.strength);
    const __m256i oneI = _mm256_set1_epi32(1);
    const unsigned short* in = s.source + w * 3u * static_cast<size_t>(y);
    const unsigned short* lum = s.luminancePlane + w * static_cast<size_t>(y);
    const uint32_t* own = y >= ring.lo && y <= ring.hi ? ring.slot(y, width) : nullptr;
    int x = from;
    for (; x + 8 <= width; x += 8) {
        const __m256i xi = _mm256_add_epi32(_mm256_set1_epi32(x), lane);
        const __m256 fx = _mm256_cvtepi32_ps(xi);
        // Source colour c.
        __m256i ir, ig, ib;
        if (own) {
            // The low halves of the row's own pairs in the ring.
            const uint32_t* p = own + x;
            const __m256i keep = _mm256_set1_epi32(0xffff), flip = _mm256_set1_epi32(0x8000);
            auto sample = [&](size_t at) MP_TARGET_AVX2 {
                return _mm256_xor_si256(_mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + at)), keep), flip);
            };
            ir = sample(0), ig = sample(w), ib = sample(2 * w);
        } else {
            channels8(in + 3 * x, ir, ig, ib);
        }
        const __m256 cr = _mm256_mul_ps(_mm256_cvtepi32_ps(ir), unit);
        const __m256 cg = _mm256_mul_ps(_mm256_cvtepi32_ps(ig), unit);
        const __m256 cb = _mm256_mul_ps(_mm256_cvtepi32_ps(ib), unit);

        // Reach and sample lines.
        const __m256i wx0 = _mm256_max_epi32(_mm256_set1_epi32(-h), _mm256_sub_epi32(_mm256_setzero_si256(), xi));
        const __m256i wx1 = _mm256_min_epi32(_mm256_set1_epi32(h), _mm256_sub_epi32(_mm256_set1_epi32(width - 1), xi));
        const __m256i nw = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_sub_epi32(wx1, wx0), oneI), windowRows);
        // Inside the row's ends every window has the same pixel count, so the same reach.
        const __m256 k = x >= h && x + 7 <= width - 1 - h
                             ? innerReach
                             : _mm256_mul_ps(_mm256_mul_ps(_mm256_div_ps(reach, _mm256_cvtepi32_ps(nw)), radius), S);
        const __m256 u = _mm256_mul_ps(k, _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(gx + x))));
        const __m256 v = _mm256_mul_ps(k, _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(gy + x))));
        const __m256 ex = _mm256_sub_ps(_mm256_add_ps(fx, u), _mm256_sub_ps(fx, u));
        const __m256 ey = _mm256_sub_ps(_mm256_add_ps(fy, v), _mm256_sub_ps(fy, v));
        const __m256 q = _mm256_sqrt_ps(_mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(ex, ex), _mm256_mul_ps(ey, ey))));
        __m256i n = _mm256_blendv_epi8(_mm256_set1_epi32(4096), _mm256_cvttps_epi32(q),
                                       _mm256_castps_si256(_mm256_cmp_ps(q, _mm256_set1_ps(4096.0f), _CMP_LT_OQ)));
        n = _mm256_blendv_epi8(oneI, n, _mm256_castps_si256(_mm256_cmp_ps(q, oneF, _CMP_GE_OQ)));
        __m256i widest = _mm256_max_epi32(n, _mm256_permute2x128_si256(n, n, 0x01));
        widest = _mm256_max_epi32(widest, _mm256_shuffle_epi32(widest, 0x4e));
        widest = _mm256_max_epi32(widest, _mm256_shuffle_epi32(widest, 0xb1));
        const int most = _mm_cvtsi128_si32(_mm256_castsi256_si128(widest));

        // Up to 7 samples a line the quotients come from the tables of the same quotients.
        const bool short8 = most < 8;
        const __m256 inv = short8 ? _mm256_permutevar8x32_ps(inverses, n) : _mm256_div_ps(oneF, _mm256_cvtepi32_ps(n));
        __m256 p1x = _mm256_sub_ps(fx, u), p1y = _mm256_sub_ps(fy, v);
        __m256 p2x = _mm256_sub_ps(fx, v), p2y = _mm256_add_ps(fy, u);
        const __m256 s1x = _mm256_mul_ps(ex, inv), s1y = _mm256_mul_ps(ey, inv);
        const __m256 s2x = _mm256_mul_ps(_mm256_sub_ps(_mm256_add_ps(fx, v), _mm256_sub_ps(fx, v)), inv);
        const __m256 s2y = _mm256_mul_ps(_mm256_sub_ps(_mm256_sub_ps(fy, u), _mm256_add_ps(fy, u)), inv);
        Sums sums{_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        const __m256i last = _mm256_add_epi32(n, oneI);  // lane takes sample i while i < n + 1
        for (int i = 0; i <= most; ++i) {
            const __m256i active = _mm256_cmpgt_epi32(last, _mm256_set1_epi32(i));
            addSample(p1x, p1y, active, width, height, s.source, ring, sums);
            addSample(p2x, p2y, active, width, height, s.source, ring, sums);
            p1x = _mm256_add_ps(p1x, s1x), p1y = _mm256_add_ps(p1y, s1y);
            p2x = _mm256_add_ps(p2x, s2x), p2y = _mm256_add_ps(p2y, s2y);
        }
        const __m256i offsets = _mm256_slli_epi32(last, 16);  // 2 (n + 1) 32768
        sums.r = _mm256_add_epi32(sums.r, offsets);
        sums.g = _mm256_add_epi32(sums.g, offsets);
        sums.b = _mm256_add_epi32(sums.b, offsets);
        const __m256 scale = short8 ? _mm256_permutevar8x32_ps(scales, n)
                                    : _mm256_div_ps(unit, _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(n, n),
                                                                                               _mm256_set1_epi32(2))));
        auto unsharp = [&](__m256i sum, __m256 c) MP_TARGET_AVX2 {
            return _mm256_sub_ps(c, _mm256_mul_ps(_mm256_sub_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(sum), scale), c), S));
        };
        const __m256 s0r = unsharp(sums.r, cr), s0g = unsharp(sums.g, cg), s0b = unsharp(sums.b, cb);

        // Noise damping.
        const __m256i xa = _mm256_max_epi32(_mm256_sub_epi32(xi, _mm256_set1_epi32(2)), _mm256_setzero_si256());
        const __m256i xb = _mm256_min_epi32(_mm256_add_epi32(xi, _mm256_set1_epi32(2)), _mm256_set1_epi32(width - 1));
        const __m256i cnt = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_sub_epi32(xb, xa), oneI), _mm256_set1_epi32(ny));
        const __m256 d = _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(noise + x)));
        const __m256 nz = _mm256_sqrt_ps(_mm256_mul_ps(_mm256_div_ps(d, _mm256_cvtepi32_ps(cnt)), unit));
        const __m256 w1 = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(nz, oneF), N), oneF);
        const __m256 s1r = mix(cr, s0r, w1), s1g = mix(cg, s0g, w1), s1b = mix(cb, s0b, w1);

        // Artefact limiter.
        const __m256 l = _mm256_mul_ps(
            _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + x)))), unit);
        const __m256 diff = _mm256_sub_ps(luma(lr, lg, lb, s1r, s1g, s1b), l);
        const __m256 e = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), diff);
        const __m256 f = _mm256_sub_ps(oneF, e);
        const __m256 w2 = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(f, f), f), A), keepA);
        const __m256 s2r = mix(cr, s1r, w2), s2g = mix(cg, s1g, w2), s2b = mix(cb, s1b, w2);

        // Colour correction.
        const __m256 len2 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(cr, cr), _mm256_mul_ps(cg, cg)), _mm256_mul_ps(cb, cb));
        const __m256 lit = _mm256_cmp_ps(len2, zeroF, _CMP_GT_OQ);
        const __m256 fl = _mm256_div_ps(oneF, _mm256_sqrt_ps(len2));
        const __m256 diag = _mm256_set1_ps(0.57734996f);
        const __m256 orr = _mm256_blendv_ps(diag, _mm256_mul_ps(cr, fl), lit);
        const __m256 og = _mm256_blendv_ps(diag, _mm256_mul_ps(cg, fl), lit);
        const __m256 ob = _mm256_blendv_ps(diag, _mm256_mul_ps(cb, fl), lit);
        __m256 yo = luma(lr, lg, lb, orr, og, ob);
        yo = _mm256_blendv_ps(_mm256_set1_ps(0.001f), yo, _mm256_cmp_ps(yo, zeroF, _CMP_GT_OQ));
        const __m256 t = _mm256_mul_ps(_mm256_div_ps(luma(lr, lg, lb, s2r, s2g, s2b), yo), C);
        auto corrected = [&](__m256 s2, __m256 oc) MP_TARGET_AVX2 {
            const __m256 v3 = _mm256_add_ps(_mm256_mul_ps(keepC, s2), _mm256_mul_ps(t, oc));
            // MP_clamp(v3, 0, 1): not a number and anything below 0 give 0.
            return _mm256_and_ps(_mm256_min_ps(v3, oneF), _mm256_cmp_ps(v3, zeroF, _CMP_GE_OQ));
        };
        const __m256 vr = corrected(s2r, orr), vg = corrected(s2g, og), vb = corrected(s2b, ob);
        if (out16) {
            // MP_FrameTo16 of values already in 0..1: the truncated product.
            const __m256 full = _mm256_set1_ps(65535.0f);
            auto to16 = [&](__m256 v) MP_TARGET_AVX2 {
                const __m256i i = _mm256_cvttps_epi32(_mm256_mul_ps(v, full));
                return _mm_packus_epi32(_mm256_castsi256_si128(i), _mm256_extracti128_si256(i, 1));
            };
            MP_RgbStore8(out16 + 3 * x, to16(vr), to16(vg), to16(vb));
            continue;
        }
        alignas(32) float outR[8], outG[8], outB[8];
        _mm256_store_ps(outR, vr);
        _mm256_store_ps(outG, vg);
        _mm256_store_ps(outB, vb);
        float* out = r + 3 * x;
        for (int j = 0; j < 8; ++j) {
            out[3 * j] = outR[j];
            out[3 * j + 1] = outG[j];
            out[3 * j + 2] = outB[j];
        }
    }
    return x;
}

// The groups of eight compiled twice: for AVX2 and, where the processor has them, with the AVX-512 extensions'
// 32 vector registers, which keep the group's sums and constants out of memory. The same instructions on the
// same values either way.
MP_TARGET_AVX2 int sharpenedGroups(const MP_SharpenState& s, const PairRing& ring, int y, const int32_t* gx,
                                   const int32_t* gy, const int32_t* noise, float* r, unsigned short* out16, int from)
{
    return groups(s, ring, y, gx, gy, noise, r, out16, from);
}

MP_TARGET_AVX512 int sharpenedGroupsWide(const MP_SharpenState& s, const PairRing& ring, int y, const int32_t* gx,
                                         const int32_t* gy, const int32_t* noise, float* r, unsigned short* out16,
                                         int from)
{
    return groups(s, ring, y, gx, gy, noise, r, out16, from);
}

// The groups in sixteen lanes of 512-bit vectors, where the processor has the AVX-512 extensions: per lane
// the operations of groups in the same order, with masks in place of the lane-wide comparisons, so every
// lane gives the scalar bits. A row's last pixels that fill no group of sixteen go to the groups of eight.
struct Sums16 {
    __m512i r, g, b;
    __m512i offsets;  // samples per lane whose sums lack 32768
};

MP_TARGET_AVX512 inline __m512i laneIndex16()
{
    return _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

// The sixteen 16-bit samples of two channel vectors of eight as 32-bit lanes.
MP_TARGET_AVX512 inline __m512i widened16(__m128i low, __m128i high)
{
    return _mm512_cvtepu16_epi32(_mm256_set_m128i(high, low));
}

// addSample in sixteen lanes.
MP_TARGET_AVX512 inline __attribute__((always_inline)) void addSample16(__m512 px, __m512 py, __mmask16 active,
                                                                       int width, int height,
                                                                       const unsigned short* image,
                                                                       const PairRing& ring, Sums16& sums)
{
    const __m512 scale = _mm512_set1_ps(16384.0f);
    const __m512i zero = _mm512_setzero_si512(), one = _mm512_set1_epi32(1), unit = _mm512_set1_epi32(16384);
    auto weight = [&](__m512 v, __m512i i) MP_TARGET_AVX512 {
        return _mm512_cvttps_epi32(_mm512_mul_ps(_mm512_sub_ps(v, _mm512_cvtepi32_ps(i)), scale));
    };
    {
        const __m512i ix = _mm512_cvttps_epi32(px), iy = _mm512_cvttps_epi32(py);
        const int firstX = _mm_cvtsi128_si32(_mm512_castsi512_si128(ix));
        const int firstY = _mm_cvtsi128_si32(_mm512_castsi512_si128(iy));
        const __mmask16 run = _mm512_cmpeq_epi32_mask(ix, _mm512_add_epi32(_mm512_set1_epi32(firstX), laneIndex16())) &
                              _mm512_cmpeq_epi32_mask(iy, _mm512_set1_epi32(firstY));
        if (run == 0xffff && firstX >= 0 && firstX + 16 < width && firstY >= ring.lo && firstY <= ring.hi) {
            const __m512i wx = weight(px, ix), wy = weight(py, iy);
            if (firstY > 0 || _mm512_mask_cmplt_epi32_mask(active, wy, zero) == 0) {
                const __m512i wyPair = _mm512_or_si512(_mm512_sub_epi32(unit, wy), _mm512_slli_epi32(wy, 16));
                const __m512i wxPair = _mm512_or_si512(_mm512_sub_epi32(unit, wx), _mm512_slli_epi32(wx, 16));
                const uint32_t* p = ring.slot(firstY, width) + firstX;
                for (int ch = 0; ch < 3; ++ch, p += width) {
                    // The left column's blend in the low halves; the right one's, (m >> 14) & 0xffff, is the
                    // high half of m << 2.
                    const __m512i left = _mm512_srai_epi32(_mm512_madd_epi16(_mm512_loadu_si512(p), wyPair), 14);
                    const __m512i right = _mm512_slli_epi32(_mm512_madd_epi16(_mm512_loadu_si512(p + 1), wyPair), 2);
                    const __m512i pair = _mm512_mask_blend_epi16(0xaaaaaaaau, left, right);
                    const __m512i v = _mm512_maskz_srai_epi32(active, _mm512_madd_epi16(pair, wxPair), 14);
                    __m512i& sum = ch == 0 ? sums.r : (ch == 1 ? sums.g : sums.b);
                    sum = _mm512_add_epi32(sum, v);
                }
                sums.offsets = _mm512_mask_add_epi32(sums.offsets, active, sums.offsets, one);
                return;
            }
        }
    }
    __m512 x = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(px, px, _CMP_UNORD_Q), px, _mm512_setzero_ps());
    __m512 y = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(py, py, _CMP_UNORD_Q), py, _mm512_setzero_ps());
    x = _mm512_min_ps(_mm512_max_ps(x, _mm512_set1_ps(-16777216.0f)), _mm512_set1_ps(16777216.0f));
    y = _mm512_min_ps(_mm512_max_ps(y, _mm512_set1_ps(-16777216.0f)), _mm512_set1_ps(16777216.0f));
    const __m512i ix = _mm512_cvttps_epi32(x), iy = _mm512_cvttps_epi32(y);
    const __m512i wx = weight(x, ix), wy = weight(y, iy);
    if (_mm512_mask_cmplt_epi32_mask(active, wy, zero) != 0) {
        alignas(64) float fx[16], fy[16];
        alignas(64) int r[16], g[16], b[16];
        _mm512_store_ps(fx, px);
        _mm512_store_ps(fy, py);
        _mm512_store_si512(r, sums.r);
        _mm512_store_si512(g, sums.g);
        _mm512_store_si512(b, sums.b);
        for (int j = 0; j < 16; ++j)
            if (active >> j & 1)
                MP_tex2D16intBilinearAdd(fx[j], fy[j], width, height, image, &r[j], &g[j], &b[j]);
        sums.r = _mm512_load_si512(r);
        sums.g = _mm512_load_si512(g);
        sums.b = _mm512_load_si512(b);
        return;
    }
    // The gathers of addSample.
    const __m512i x0 = _mm512_min_epi32(_mm512_max_epi32(ix, zero), _mm512_set1_epi32(width - 1));
    const __m512i y0 = _mm512_min_epi32(_mm512_max_epi32(iy, zero), _mm512_set1_epi32(height - 1));
    const __m512i stepX = _mm512_maskz_mov_epi32(_mm512_cmpgt_epi32_mask(_mm512_set1_epi32(width - 1), x0),
                                                 _mm512_set1_epi32(3));
    const __m512i stepY = _mm512_maskz_mov_epi32(_mm512_cmpgt_epi32_mask(_mm512_set1_epi32(height - 1), y0),
                                                 _mm512_set1_epi32(3 * width));
    const __m512i o00 = _mm512_add_epi32(_mm512_mullo_epi32(y0, _mm512_set1_epi32(3 * width)),
                                         _mm512_add_epi32(x0, _mm512_add_epi32(x0, x0)));
    const __m512i o10 = _mm512_add_epi32(o00, stepX), o01 = _mm512_add_epi32(o00, stepY);
    const __m512i o11 = _mm512_add_epi32(o01, stepX);
    const int* base = reinterpret_cast<const int*>(image);
    const __m512i low = _mm512_set1_epi32(0xffff);
    const __m512i a00 = _mm512_i32gather_epi32(o00, base, 2), b00 = _mm512_i32gather_epi32(_mm512_add_epi32(o00, one), base, 2);
    const __m512i a10 = _mm512_i32gather_epi32(o10, base, 2), b10 = _mm512_i32gather_epi32(_mm512_add_epi32(o10, one), base, 2);
    const __m512i a01 = _mm512_i32gather_epi32(o01, base, 2), b01 = _mm512_i32gather_epi32(_mm512_add_epi32(o01, one), base, 2);
    const __m512i a11 = _mm512_i32gather_epi32(o11, base, 2), b11 = _mm512_i32gather_epi32(_mm512_add_epi32(o11, one), base, 2);
    auto blend = [&](__m512i p00, __m512i p10, __m512i p01, __m512i p11) MP_TARGET_AVX512 {
        const __m512i wy0 = _mm512_sub_epi32(unit, wy);
        const __m512i left =
            _mm512_srai_epi32(_mm512_add_epi32(_mm512_mullo_epi32(wy, p01), _mm512_mullo_epi32(wy0, p00)), 14);
        const __m512i right =
            _mm512_srai_epi32(_mm512_add_epi32(_mm512_mullo_epi32(wy, p11), _mm512_mullo_epi32(wy0, p10)), 14);
        return _mm512_maskz_add_epi32(
            active, left, _mm512_srai_epi32(_mm512_mullo_epi32(wx, _mm512_sub_epi32(right, left)), 14));
    };
    sums.r = _mm512_add_epi32(sums.r, blend(_mm512_and_si512(a00, low), _mm512_and_si512(a10, low),
                                            _mm512_and_si512(a01, low), _mm512_and_si512(a11, low)));
    sums.g = _mm512_add_epi32(sums.g, blend(_mm512_srli_epi32(a00, 16), _mm512_srli_epi32(a10, 16),
                                            _mm512_srli_epi32(a01, 16), _mm512_srli_epi32(a11, 16)));
    sums.b = _mm512_add_epi32(sums.b, blend(_mm512_srli_epi32(b00, 16), _mm512_srli_epi32(b10, 16),
                                            _mm512_srli_epi32(b01, 16), _mm512_srli_epi32(b11, 16)));
}

MP_TARGET_AVX512 inline __m512 luma16(__m512 lr, __m512 lg, __m512 lb, __m512 r, __m512 g, __m512 b)
{
    return _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(lr, r), _mm512_mul_ps(lg, g)), _mm512_mul_ps(lb, b));
}

MP_TARGET_AVX512 inline __m512 mix16(__m512 a, __m512 b, __m512 w)
{
    return _mm512_add_ps(_mm512_mul_ps(_mm512_sub_ps(_mm512_set1_ps(1.0f), w), a), _mm512_mul_ps(w, b));
}

// groups for the whole groups of sixteen of row y; returns the first pixel left to the caller.
MP_TARGET_AVX512 int sharpenedGroups16(const MP_SharpenState& s, const PairRing& ring, int y, const int32_t* gx,
                                       const int32_t* gy, const int32_t* noise, float* r, unsigned short* out16)
{
    const int width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    const MP_Params* p = s.params;
    const int h = MP_max(1, s.radius / 2);
    const int wy0 = MP_max(-h, -y), wy1 = MP_min(h, height - 1 - y);
    const __m512i windowRows = _mm512_set1_epi32(wy1 - wy0 + 1);
    const int ny = MP_min(height - 1, y + 2) - MP_max(0, y - 2) + 1;
    const __m512 fy = _mm512_set1_ps(static_cast<float>(y));
    const __m512 reach = _mm512_set1_ps(0.0030518044f), radius = _mm512_set1_ps(static_cast<float>(s.radius));
    const __m512 S = _mm512_set1_ps(s.strength), N = _mm512_set1_ps(s.noiseDamping);
    const __m512 A = _mm512_set1_ps(s.artefactLimit), keepA = _mm512_set1_ps(1.0f - s.artefactLimit);
    const __m512 C = _mm512_set1_ps(s.colourCorrection), keepC = _mm512_set1_ps(1.0f - s.colourCorrection);
    const __m512 lr = _mm512_set1_ps(p->lumr), lg = _mm512_set1_ps(p->lumg), lb = _mm512_set1_ps(p->lumb);
    const __m512 unit = _mm512_set1_ps(MP_INV65535), oneF = _mm512_set1_ps(1.0f), zeroF = _mm512_setzero_ps();
    const __m512i lane = laneIndex16(), oneI = _mm512_set1_epi32(1);
    // 1 / n and (1 / 65535) / (2 n + 2) for n = 0 .. 15 (entry 0 unused), each the quotient the lanes would divide.
    alignas(64) float inverseTable[16], scaleTable[16];
    for (int i = 0; i < 16; ++i) {
        inverseTable[i] = 1.0f / static_cast<float>(MP_max(i, 1));
        scaleTable[i] = MP_INV65535 / static_cast<float>(2 * i + 2);
    }
    const __m512 inverses = _mm512_load_ps(inverseTable), scales = _mm512_load_ps(scaleTable);
    const __m512 innerReach = _mm512_set1_ps(0.0030518044f / static_cast<float>((2 * h + 1) * (wy1 - wy0 + 1)) *
                                             static_cast<float>(s.radius) * s.strength);
    const unsigned short* in = s.source + w * 3u * static_cast<size_t>(y);
    const unsigned short* lum = s.luminancePlane + w * static_cast<size_t>(y);
    const uint32_t* own = y >= ring.lo && y <= ring.hi ? ring.slot(y, width) : nullptr;
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m512i xi = _mm512_add_epi32(_mm512_set1_epi32(x), lane);
        const __m512 fx = _mm512_cvtepi32_ps(xi);
        // Source colour c.
        __m512i ir, ig, ib;
        if (own) {
            const uint32_t* q = own + x;
            const __m512i keep = _mm512_set1_epi32(0xffff), flip = _mm512_set1_epi32(0x8000);
            auto sample = [&](size_t at) MP_TARGET_AVX512 {
                return _mm512_xor_si512(_mm512_and_si512(_mm512_loadu_si512(q + at), keep), flip);
            };
            ir = sample(0), ig = sample(w), ib = sample(2 * w);
        } else {
            const MP_RgbPixels8 a = MP_RgbLoad8(in + 3 * x), b = MP_RgbLoad8(in + 3 * x + 24);
            ir = widened16(MP_RgbChannel16(a, 0), MP_RgbChannel16(b, 0));
            ig = widened16(MP_RgbChannel16(a, 1), MP_RgbChannel16(b, 1));
            ib = widened16(MP_RgbChannel16(a, 2), MP_RgbChannel16(b, 2));
        }
        const __m512 cr = _mm512_mul_ps(_mm512_cvtepi32_ps(ir), unit);
        const __m512 cg = _mm512_mul_ps(_mm512_cvtepi32_ps(ig), unit);
        const __m512 cb = _mm512_mul_ps(_mm512_cvtepi32_ps(ib), unit);

        // Reach and sample lines.
        const __m512i wx0 = _mm512_max_epi32(_mm512_set1_epi32(-h), _mm512_sub_epi32(_mm512_setzero_si512(), xi));
        const __m512i wx1 = _mm512_min_epi32(_mm512_set1_epi32(h), _mm512_sub_epi32(_mm512_set1_epi32(width - 1), xi));
        const __m512i nw = _mm512_mullo_epi32(_mm512_add_epi32(_mm512_sub_epi32(wx1, wx0), oneI), windowRows);
        const __m512 k = x >= h && x + 15 <= width - 1 - h
                             ? innerReach
                             : _mm512_mul_ps(_mm512_mul_ps(_mm512_div_ps(reach, _mm512_cvtepi32_ps(nw)), radius), S);
        const __m512 u = _mm512_mul_ps(k, _mm512_cvtepi32_ps(_mm512_loadu_si512(gx + x)));
        const __m512 v = _mm512_mul_ps(k, _mm512_cvtepi32_ps(_mm512_loadu_si512(gy + x)));
        const __m512 ex = _mm512_sub_ps(_mm512_add_ps(fx, u), _mm512_sub_ps(fx, u));
        const __m512 ey = _mm512_sub_ps(_mm512_add_ps(fy, v), _mm512_sub_ps(fy, v));
        const __m512 q = _mm512_sqrt_ps(_mm512_sqrt_ps(_mm512_add_ps(_mm512_mul_ps(ex, ex), _mm512_mul_ps(ey, ey))));
        __m512i n = _mm512_mask_blend_epi32(_mm512_cmp_ps_mask(q, _mm512_set1_ps(4096.0f), _CMP_LT_OQ),
                                            _mm512_set1_epi32(4096), _mm512_cvttps_epi32(q));
        n = _mm512_mask_blend_epi32(_mm512_cmp_ps_mask(q, oneF, _CMP_GE_OQ), oneI, n);
        const int most = _mm512_reduce_max_epi32(n);

        const bool short16 = most < 16;
        const __m512 inv = short16 ? _mm512_permutexvar_ps(n, inverses) : _mm512_div_ps(oneF, _mm512_cvtepi32_ps(n));
        __m512 p1x = _mm512_sub_ps(fx, u), p1y = _mm512_sub_ps(fy, v);
        __m512 p2x = _mm512_sub_ps(fx, v), p2y = _mm512_add_ps(fy, u);
        const __m512 s1x = _mm512_mul_ps(ex, inv), s1y = _mm512_mul_ps(ey, inv);
        const __m512 s2x = _mm512_mul_ps(_mm512_sub_ps(_mm512_add_ps(fx, v), _mm512_sub_ps(fx, v)), inv);
        const __m512 s2y = _mm512_mul_ps(_mm512_sub_ps(_mm512_sub_ps(fy, u), _mm512_add_ps(fy, u)), inv);
        Sums16 sums{_mm512_setzero_si512(), _mm512_setzero_si512(), _mm512_setzero_si512(), _mm512_setzero_si512()};
        for (int i = 0; i <= most; ++i) {
            const __mmask16 active = _mm512_cmpge_epi32_mask(n, _mm512_set1_epi32(i));  // i < n + 1
            addSample16(p1x, p1y, active, width, height, s.source, ring, sums);
            addSample16(p2x, p2y, active, width, height, s.source, ring, sums);
            p1x = _mm512_add_ps(p1x, s1x), p1y = _mm512_add_ps(p1y, s1y);
            p2x = _mm512_add_ps(p2x, s2x), p2y = _mm512_add_ps(p2y, s2y);
        }
        const __m512i offsets = _mm512_slli_epi32(sums.offsets, 15);
        sums.r = _mm512_add_epi32(sums.r, offsets);
        sums.g = _mm512_add_epi32(sums.g, offsets);
        sums.b = _mm512_add_epi32(sums.b, offsets);
        const __m512 scale =
            short16 ? _mm512_permutexvar_ps(n, scales)
                    : _mm512_div_ps(unit, _mm512_cvtepi32_ps(_mm512_add_epi32(_mm512_add_epi32(n, n), _mm512_set1_epi32(2))));
        auto unsharp = [&](__m512i sum, __m512 c) MP_TARGET_AVX512 {
            return _mm512_sub_ps(c, _mm512_mul_ps(_mm512_sub_ps(_mm512_mul_ps(_mm512_cvtepi32_ps(sum), scale), c), S));
        };
        const __m512 s0r = unsharp(sums.r, cr), s0g = unsharp(sums.g, cg), s0b = unsharp(sums.b, cb);

        // Noise damping.
        const __m512i xa = _mm512_max_epi32(_mm512_sub_epi32(xi, _mm512_set1_epi32(2)), _mm512_setzero_si512());
        const __m512i xb = _mm512_min_epi32(_mm512_add_epi32(xi, _mm512_set1_epi32(2)), _mm512_set1_epi32(width - 1));
        const __m512i cnt = _mm512_mullo_epi32(_mm512_add_epi32(_mm512_sub_epi32(xb, xa), oneI), _mm512_set1_epi32(ny));
        const __m512 d = _mm512_cvtepi32_ps(_mm512_loadu_si512(noise + x));
        const __m512 nz = _mm512_sqrt_ps(_mm512_mul_ps(_mm512_div_ps(d, _mm512_cvtepi32_ps(cnt)), unit));
        const __m512 w1 = _mm512_add_ps(_mm512_mul_ps(_mm512_sub_ps(nz, oneF), N), oneF);
        const __m512 s1r = mix16(cr, s0r, w1), s1g = mix16(cg, s0g, w1), s1b = mix16(cb, s0b, w1);

        // Artefact limiter.
        const __m512 l = _mm512_mul_ps(
            _mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(lum + x)))), unit);
        const __m512 e = _mm512_abs_ps(_mm512_sub_ps(luma16(lr, lg, lb, s1r, s1g, s1b), l));
        const __m512 f = _mm512_sub_ps(oneF, e);
        const __m512 w2 = _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(_mm512_mul_ps(f, f), f), A), keepA);
        const __m512 s2r = mix16(cr, s1r, w2), s2g = mix16(cg, s1g, w2), s2b = mix16(cb, s1b, w2);

        // Colour correction.
        const __m512 len2 = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(cr, cr), _mm512_mul_ps(cg, cg)), _mm512_mul_ps(cb, cb));
        const __mmask16 lit = _mm512_cmp_ps_mask(len2, zeroF, _CMP_GT_OQ);
        const __m512 fl = _mm512_div_ps(oneF, _mm512_sqrt_ps(len2));
        const __m512 diag = _mm512_set1_ps(0.57734996f);
        const __m512 orr = _mm512_mask_blend_ps(lit, diag, _mm512_mul_ps(cr, fl));
        const __m512 og = _mm512_mask_blend_ps(lit, diag, _mm512_mul_ps(cg, fl));
        const __m512 ob = _mm512_mask_blend_ps(lit, diag, _mm512_mul_ps(cb, fl));
        __m512 yo = luma16(lr, lg, lb, orr, og, ob);
        yo = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(yo, zeroF, _CMP_GT_OQ), _mm512_set1_ps(0.001f), yo);
        const __m512 t = _mm512_mul_ps(_mm512_div_ps(luma16(lr, lg, lb, s2r, s2g, s2b), yo), C);
        auto corrected = [&](__m512 s2, __m512 oc) MP_TARGET_AVX512 {
            const __m512 v3 = _mm512_add_ps(_mm512_mul_ps(keepC, s2), _mm512_mul_ps(t, oc));
            // MP_clamp(v3, 0, 1): not a number and anything below 0 give 0.
            return _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(v3, zeroF, _CMP_GE_OQ), _mm512_min_ps(v3, oneF));
        };
        const __m512 vr = corrected(s2r, orr), vg = corrected(s2g, og), vb = corrected(s2b, ob);
        if (out16) {
            // MP_FrameTo16 of values already in 0..1: the truncated product.
            const __m512 full = _mm512_set1_ps(65535.0f);
            auto to16 = [&](__m512 c) MP_TARGET_AVX512 {
                return _mm512_cvtepi32_epi16(_mm512_cvttps_epi32(_mm512_mul_ps(c, full)));
            };
            const __m256i r16 = to16(vr), g16 = to16(vg), b16 = to16(vb);
            MP_RgbStore8(out16 + 3 * x, _mm256_castsi256_si128(r16), _mm256_castsi256_si128(g16),
                         _mm256_castsi256_si128(b16));
            MP_RgbStore8(out16 + 3 * x + 24, _mm256_extracti128_si256(r16, 1), _mm256_extracti128_si256(g16, 1),
                         _mm256_extracti128_si256(b16, 1));
            continue;
        }
        alignas(64) float outR[16], outG[16], outB[16];
        _mm512_store_ps(outR, vr);
        _mm512_store_ps(outG, vg);
        _mm512_store_ps(outB, vb);
        float* out = r + 3 * x;
        for (int j = 0; j < 16; ++j) {
            out[3 * j] = outR[j];
            out[3 * j + 1] = outG[j];
            out[3 * j + 2] = outB[j];
        }
    }
    return x;
}

// Pair row iy into a slot, eight pixels at a time, from rows a (iy) and b (iy + 1), or, given the slot of pair
// row iy - 1 (`above`, whose high halves hold row iy), from that and b alone. Returns the first pixel left to
// the caller.
MP_TARGET_AVX2 int pairRow(const unsigned short* a, const uint32_t* above, const unsigned short* b, uint32_t* slot,
                           int width, int from)
{
    const __m256i flip = _mm256_set1_epi32(static_cast<int>(0x80008000u));
    const __m128i flip16 = _mm_set1_epi16(static_cast<short>(0x8000));
    int x = from;
    for (; x + 8 <= width; x += 8) {
        const MP_RgbPixels8 vb = MP_RgbLoad8(b + 3 * x);
        if (above) {
            for (int ch = 0; ch < 3; ++ch) {
                const size_t at = static_cast<size_t>(ch) * width + x;
                const __m256i upper = _mm256_srli_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + at)), 16);
                const __m256i lower = _mm256_slli_epi32(_mm256_cvtepu16_epi32(_mm_xor_si128(MP_RgbChannel16(vb, ch), flip16)), 16);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(slot + at), _mm256_or_si256(upper, lower));
            }
            continue;
        }
        const MP_RgbPixels8 va = MP_RgbLoad8(a + 3 * x);
        for (int ch = 0; ch < 3; ++ch) {
            const __m128i ca = MP_RgbChannel16(va, ch), cb = MP_RgbChannel16(vb, ch);
            const __m256i pairs = _mm256_set_m128i(_mm_unpackhi_epi16(ca, cb), _mm_unpacklo_epi16(ca, cb));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(slot + static_cast<size_t>(ch) * width + x),
                                _mm256_xor_si256(pairs, flip));
        }
    }
    return x;
}

// pairRow sixteen pixels at a time in 512-bit vectors: one permutation of a row's 48 samples takes out a
// channel, whose sixteen samples widen to the sixteen pairs. Returns the first pixel left to the caller.
MP_TARGET_AVX512 int pairRow16(const unsigned short* a, const uint32_t* above, const unsigned short* b, uint32_t* slot,
                               int width)
{
    const __m512i flip = _mm512_set1_epi32(0x8000);
    // Sample 3j of the 48 in word j < 16.
    const __m512i step = _mm512_set_epi16(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45, 42, 39, 36, 33, 30, 27,
                                          24, 21, 18, 15, 12, 9, 6, 3, 0);
    // Channel ch of the sixteen pixels from p on, as 32-bit lanes less 32768 in their low halves.
    auto channel = [&](const unsigned short* p, int ch) MP_TARGET_AVX512 {
        const __m512i low = _mm512_loadu_si512(p);
        const __m512i high = _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)));
        const __m512i picked = _mm512_permutex2var_epi16(low, _mm512_add_epi16(step, _mm512_set1_epi16(static_cast<short>(ch))), high);
        return _mm512_xor_si512(_mm512_cvtepu16_epi32(_mm512_castsi512_si256(picked)), flip);
    };
    int x = 0;
    for (; x + 16 <= width; x += 16)
        for (int ch = 0; ch < 3; ++ch) {
            const size_t at = static_cast<size_t>(ch) * width + x;
            const __m512i upper = above ? _mm512_srli_epi32(_mm512_loadu_si512(above + at), 16) : channel(a + 3 * x, ch);
            _mm512_storeu_si512(slot + at, _mm512_or_si512(upper, _mm512_slli_epi32(channel(b + 3 * x, ch), 16)));
        }
    return x;
}

// Brings the ring to the pair rows that row y's samples may use: one new pair row per row when the rows come
// in order, all of them at a band's first row; each from the pair row before it where that is in the ring.
void ringFor(const MP_SharpenState& s, PairRing& ring, int y)
{
    const int width = s.width, lo = MP_max(0, y - PairRing::kAbove),
              hi = MP_min(s.height - 2, y + PairRing::kSlots - 1 - PairRing::kAbove);
    int from = ring.hi + 1;
    if (lo < ring.lo || lo > ring.hi + 1)
        from = lo;
    const size_t w = static_cast<size_t>(width);
    for (int iy = from; iy <= hi; ++iy) {
        const unsigned short* a = s.source + w * 3u * static_cast<size_t>(iy);
        const unsigned short* b = a + 3u * w;
        const uint32_t* above = iy > from || (iy > lo && iy - 1 == ring.hi) ? ring.slot(iy - 1, width) : nullptr;
        uint32_t* slot = ring.slot(iy, width);
        const int vectors = MP_VectorLevelNow() >= MP_VECTOR_AVX512 ? pairRow16(a, above, b, slot, width) : 0;
        for (int x = pairRow(a, above, b, slot, width, vectors); x < width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                slot[static_cast<size_t>(ch) * w + x] =
                    (a[3 * x + ch] ^ 0x8000u) | (static_cast<uint32_t>(b[3 * x + ch] ^ 0x8000u) << 16);
    }
    ring.lo = lo, ring.hi = hi;
}

}  // namespace lanes
#endif

// The direction plane: the luminance smoothed as MP_MT_BoxBlurUShort(smoothing, 3, ...) smooths it (pass
// radii of at most ceil(smoothing / 3), each at most width - 1; every pass a horizontal and then a vertical
// box with clamped edges, each half scaling a window sum s to (q (s >> 8)) >> 8 with q = 65536 / (2r + 1)),
// the same integers from another walk. A row's horizontal sums are differences of the prefix sums of the
// row extended by r copies of each end pixel; a band's vertical sums slide down from column sums it starts
// over the window of its first row. A band runs a pass's vertical half and the next pass's horizontal half
// on each row while the row is in the cache, and the first horizontal half right after the row's
// luminance: the six halves of three passes take four launches, none of them walking columns.
namespace smooth {

struct Job {
    int radii[3] = {0, 0, 0};
    int count = 0;
    unsigned short* planes[2] = {nullptr, nullptr};  // the horizontal halves, pass p into planes[p % 2]
    int pass = 0;           // the pass whose vertical half the launch runs
    unsigned short* direction = nullptr;
    char* lines = nullptr;  // lineBytes per band
    uint64_t lineBytes = 0;
};

// The pass radii of the engine's plane blur for `smoothing` over three passes at this width.
int passRadii(int smoothing, int width, int* radii)
{
    const int total = MP_min(smoothing, 32767 * 64), step = (total + 2) / 3, cap = MP_min(width - 1, 32767);
    int count = 0;
    for (int p = 0, rest = total; p < 3; ++p) {
        const int r = MP_min(rest, step);
        rest = MP_max(rest - step, 0);
        if (r > 0)
            radii[count++] = MP_min(r, cap);
    }
    return count;
}

// Band memory: the prefix sums of an extended row (width + 2r + 1 values and a vector's overrun), the
// column sums and one row of the vertical half.
uint64_t lineBytes(int width, int radius)
{
    const uint64_t w = static_cast<uint64_t>(width);
    return ((w + 2u * static_cast<uint64_t>(radius) + 33u) * 4u + w * 4u + w * 2u + 63u) / 64u * 64u;
}

inline uint32_t reciprocal(int r) { return static_cast<uint32_t>(65536 / (2 * r + 1)); }
inline unsigned short scaled(uint32_t s, uint32_t q) { return static_cast<unsigned short>((q * (s >> 8)) >> 8); }

// out[x] = scaled(P[x + 2r + 1] - P[x]) for x < n.
MP_VECTOR_CLONES void windowSums(const uint32_t* __restrict P, unsigned short* __restrict out, int n, int r, uint32_t q)
{
    const uint32_t* __restrict high = P + 2 * r + 1;
    for (int x = 0; x < n; ++x)
        out[x] = scaled(high[x] - P[x], q);
}

#if MP_HAVE_VECTOR_KERNELS
// The prefix sums of the extended row in sixteen lanes: the end pixels' runs as k * value, the row itself
// scanned in four shifted additions per vector with the total so far carried on.
MP_TARGET_AVX512 void prefix512(const unsigned short* in, uint32_t* P, int n, int r)
{
    const __m512i lane = lanes::laneIndex16(), zero = _mm512_setzero_si512();
    const __m512i first = _mm512_set1_epi32(in[0]), last = _mm512_set1_epi32(in[n - 1]);
    for (int k = 0; k <= r; k += 16)  // P[k] = k in[0] for k <= r
        _mm512_storeu_si512(P + k, _mm512_mullo_epi32(_mm512_add_epi32(_mm512_set1_epi32(k), lane), first));
    __m512i carry = _mm512_set1_epi32(static_cast<int>(static_cast<uint32_t>(r) * in[0]));
    for (int i = 0; i < n; i += 16) {  // P[r + 1 + i] = r in[0] + in[0] + ... + in[i]
        const __mmask16 m = n - i >= 16 ? 0xffff : static_cast<__mmask16>((1u << (n - i)) - 1u);
        __m512i v = _mm512_cvtepu16_epi32(_mm256_maskz_loadu_epi16(m, in + i));
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 15));
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 14));
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 12));
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 8));
        v = _mm512_add_epi32(v, carry);
        _mm512_storeu_si512(P + r + 1 + i, v);
        carry = _mm512_permutexvar_epi32(_mm512_set1_epi32(15), v);
    }
    const __m512i end = _mm512_set1_epi32(static_cast<int>(P[r + n]));
    for (int j = 0; j < r; j += 16)  // P[r + n + 1 + j] = P[r + n] + (j + 1) in[n - 1]
        _mm512_storeu_si512(P + r + n + 1 + j,
                            _mm512_add_epi32(end, _mm512_mullo_epi32(_mm512_add_epi32(_mm512_set1_epi32(j + 1), lane), last)));
}

// prefix512 in eight lanes: each group of the row scanned in its 128-bit halves (two shifted additions), the
// lower half's total added into the upper one and the total so far carried on. The sums wrap as the scalar
// ones do, so every value is the scalar one's.
MP_TARGET_AVX2 void prefix256(const unsigned short* in, uint32_t* P, int n, int r)
{
    const __m256i lane = lanes::laneIndex();
    const __m256i first = _mm256_set1_epi32(in[0]), last = _mm256_set1_epi32(in[n - 1]);
    for (int k = 0; k <= r; k += 8)  // P[k] = k in[0] for k <= r
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(P + k),
                            _mm256_mullo_epi32(_mm256_add_epi32(_mm256_set1_epi32(k), lane), first));
    __m256i carry = _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(r) * in[0]));
    int i = 0;
    for (; i + 8 <= n; i += 8) {  // P[r + 1 + i] = r in[0] + in[0] + ... + in[i]
        __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)));
        v = _mm256_add_epi32(v, _mm256_slli_si256(v, 4));
        v = _mm256_add_epi32(v, _mm256_slli_si256(v, 8));
        const __m256i low = _mm256_shuffle_epi32(v, 0xff);
        v = _mm256_add_epi32(v, _mm256_permute2x128_si256(low, low, 0x08));
        v = _mm256_add_epi32(v, carry);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(P + r + 1 + i), v);
        carry = _mm256_permutevar8x32_epi32(v, _mm256_set1_epi32(7));
    }
    uint32_t s = P[r + i];
    for (; i < n; ++i)
        P[r + 1 + i] = s += in[i];
    const __m256i end = _mm256_set1_epi32(static_cast<int>(P[r + n]));
    for (int j = 0; j < r; j += 8)  // P[r + n + 1 + j] = P[r + n] + (j + 1) in[n - 1]
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(P + r + n + 1 + j),
                            _mm256_add_epi32(end, _mm256_mullo_epi32(_mm256_add_epi32(_mm256_set1_epi32(j + 1), lane), last)));
}
#endif

// The horizontal half of one row: out[x] = scaled(sum of in[clamp(x + k)] for k in [-r, r]).
void horizontalRow(const unsigned short* in, unsigned short* out, int n, int r, uint32_t* P)
{
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
        if (MP_VectorLevelNow() >= MP_VECTOR_AVX512)
            prefix512(in, P, n, r);
        else
            prefix256(in, P, n, r);
        windowSums(P, out, n, r, reciprocal(r));
        return;
    }
#endif
    uint32_t s = 0;
    int k = 0;
    P[k++] = 0;
    for (int i = 0; i < r; ++i)
        P[k++] = s += in[0];
    for (int i = 0; i < n; ++i)
        P[k++] = s += in[i];
    for (int i = 0; i < r; ++i)
        P[k++] = s += in[n - 1];
    windowSums(P, out, n, r, reciprocal(r));
}

MP_VECTOR_CLONES void addRow(uint32_t* __restrict acc, const unsigned short* __restrict row, uint32_t times, int n)
{
    for (int x = 0; x < n; ++x)
        acc[x] += times * row[x];
}

// acc += the four rows from `row` on, `stride` samples apart.
MP_VECTOR_CLONES void addFourRows(uint32_t* __restrict acc, const unsigned short* __restrict row, size_t stride, int n)
{
    const unsigned short* __restrict r1 = row + stride;
    const unsigned short* __restrict r2 = r1 + stride;
    const unsigned short* __restrict r3 = r2 + stride;
    for (int x = 0; x < n; ++x)
        acc[x] += static_cast<uint32_t>(row[x] + r1[x]) + static_cast<uint32_t>(r2[x] + r3[x]);
}

// out = scaled(acc), then acc += enter - leave.
MP_VECTOR_CLONES void verticalStep(const unsigned short* __restrict enter, const unsigned short* __restrict leave,
                                   unsigned short* __restrict out, uint32_t* __restrict acc, int n, uint32_t q)
{
    for (int x = 0; x < n; ++x) {
        out[x] = scaled(acc[x], q);
        acc[x] += static_cast<uint32_t>(enter[x] - leave[x]);
    }
}

// The band's memory.
struct Lines {
    uint32_t* prefix;
    uint32_t* acc;
    unsigned short* row;
    Lines(const Job& j, int band, int width)
    {
        char* m = j.lines + j.lineBytes * static_cast<uint64_t>(band);
        row = reinterpret_cast<unsigned short*>(m);
        acc = reinterpret_cast<uint32_t*>(m + (static_cast<uint64_t>(width) * 2u + 63u) / 64u * 64u);
        prefix = acc + width;
    }
};

// The vertical half of pass j.pass over rows [first, end) of its horizontal half: row y into out(y), then
// done(y, that row).
template <class Out, class Done>
void verticalRows(const Job& j, const Lines& l, int width, int height, int first, int end, Out out, Done done)
{
    const int r = j.radii[j.pass];
    const uint32_t q = reciprocal(r);
    const size_t w = static_cast<size_t>(width);
    const unsigned short* plane = j.planes[j.pass % 2];
    auto row = [&](int y) { return plane + w * static_cast<size_t>(y); };
    // The window of row `first`: rows first - r .. first + r, those beyond the borders the border rows.
    std::memset(l.acc, 0, sizeof(uint32_t) * w);
    if (r > first)
        addRow(l.acc, row(0), static_cast<uint32_t>(r - first), width);
    const int top = MP_max(first - r, 0), bottom = MP_min(first + r, height - 1);
    int y = top;
    for (; y + 3 <= bottom; y += 4)
        addFourRows(l.acc, row(y), w, width);
    for (; y <= bottom; ++y)
        addRow(l.acc, row(y), 1u, width);
    if (first + r > height - 1)
        addRow(l.acc, row(height - 1), static_cast<uint32_t>(first + r - (height - 1)), width);
    for (y = first; y < end; ++y) {
        unsigned short* o = out(y);
        verticalStep(row(MP_min(y + r + 1, height - 1)), row(MP_max(y - r, 0)), o, l.acc, width, q);
        done(y, o);
    }
}

}  // namespace smooth

// The workers write the destination, or on one image the work block. Each band keeps its rows' gradients and
// its current row's colours in its own part of the state's row memory.
struct GradientState : MP_SharpenState {
    char* rows = nullptr;  // bandBytes(width) per band
    bool rings = false;    // the vector kernels, with a ring of pair rows per band
    const smooth::Job* smoothing = nullptr;
};

namespace smooth {

// The luminance of the band's rows and the first pass's horizontal half of them.
void luminanceBand(TaskFuncParams t)
{
    MP_calcLuminanceBand(t);
    const GradientState& s = MP_FrameState<GradientState>(t);
    const Job& j = *s.smoothing;
    const Lines l(j, t.band_index, s.width);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y)
        horizontalRow(s.luminancePlane + w * static_cast<size_t>(y), j.planes[0] + w * static_cast<size_t>(y), s.width,
                      j.radii[0], l.prefix);
}

// Pass j.pass's vertical half of the band's rows, each row followed by the next pass's horizontal half.
void passBand(TaskFuncParams t)
{
    const GradientState& s = MP_FrameState<GradientState>(t);
    const Job& j = *s.smoothing;
    const Lines l(j, t.band_index, s.width);
    const size_t w = static_cast<size_t>(s.width);
    unsigned short* next = j.planes[(j.pass + 1) % 2];
    verticalRows(
        j, l, s.width, s.height, t.first_row, t.end_row, [&](int) { return l.row; },
        [&](int y, const unsigned short* row) {
            horizontalRow(row, next + w * static_cast<size_t>(y), s.width, j.radii[j.pass + 1], l.prefix);
        });
}

// The last pass's vertical half of the band's rows into the direction plane.
void directionBand(TaskFuncParams t)
{
    const GradientState& s = MP_FrameState<GradientState>(t);
    const Job& j = *s.smoothing;
    const Lines l(j, t.band_index, s.width);
    const size_t w = static_cast<size_t>(s.width);
    verticalRows(
        j, l, s.width, s.height, t.first_row, t.end_row,
        [&](int y) { return j.direction + w * static_cast<size_t>(y); }, [](int, const unsigned short*) {});
}

}  // namespace smooth

uint64_t colourBytes(int width) { return (static_cast<uint64_t>(width) * 3u + 1u) / 2u * 8u; }
uint64_t ringBytes(int width)
{
#if MP_HAVE_VECTOR_KERNELS
    return static_cast<uint64_t>(PairRing::kSlots) * 12u * static_cast<uint64_t>(width);
#else
    (void)width;
    return 0;
#endif
}
uint64_t bandBytes(int width) { return GradientRows::bytes(width) + colourBytes(width) + ringBytes(width); }

// The colours of row y into `colours` (three floats a pixel), with the row's sums from `rows`; given `out16`,
// the row's 16-bit result there instead.
void sharpenedRow(const GradientState& s, GradientRows& rows, PairRing& ring, int y, float* colours,
                  unsigned short* out16 = nullptr)
{
    rows.row(y);
    int from = 0;
#if MP_HAVE_VECTOR_KERNELS
    if (s.rings) {
        lanes::ringFor(s, ring, y);
        if (MP_VectorLevelNow() >= MP_VECTOR_AVX512) {
            from = lanes::sharpenedGroups16(s, ring, y, rows.gx(), rows.gy(), rows.noise(), colours, out16);
            from = lanes::sharpenedGroupsWide(s, ring, y, rows.gx(), rows.gy(), rows.noise(), colours, out16, from);
        } else {
            from = lanes::sharpenedGroups(s, ring, y, rows.gx(), rows.gy(), rows.noise(), colours, out16, 0);
        }
    }
#endif
    sharpenedPixels(s, y, rows.gx(), rows.gy(), rows.noise(), colours, from, s.width);
    if (out16)
        MP_FrameRowTo16(colours + 3 * from, out16 + 3 * from, (s.width - from) * 3);
}

template <bool Blend>
void band(TaskFuncParams t)
{
    const GradientState& s = MP_FrameState<GradientState>(t);
    char* memory = s.rows + bandBytes(s.width) * static_cast<uint64_t>(t.band_index);
    GradientRows rows(s, memory);
    float* colours = reinterpret_cast<float*>(memory + GradientRows::bytes(s.width));
    PairRing ring;
    ring.data = reinterpret_cast<uint32_t*>(memory + GradientRows::bytes(s.width) + colourBytes(s.width));
    const bool shortcuts = MP_FrameShortcuts();
    if (!Blend && shortcuts) {
        // Nothing to blend: each row's colours go straight to 16 bits.
        const size_t rowLength = static_cast<size_t>(s.width) * 3u;
        for (int y = t.first_row; y < t.end_row; ++y)
            sharpenedRow(s, rows, ring, y, colours, s.destination + rowLength * static_cast<size_t>(y));
        return;
    }
    int current = -1;
    auto one = [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (!shortcuts) {
            long long gx, gy;
            gradientPlain(s, x, y, gx, gy);
            sharpened(s, c, r, x, y, gx, gy, noisePlain(s, x, y));
            return;
        }
        if (y != current)
            sharpenedRow(s, rows, ring, current = y, colours);  // the whole row at its first pixel
        r[0] = colours[3 * x], r[1] = colours[3 * x + 1], r[2] = colours[3 * x + 2];
    };
    if (Blend)
        MP_FrameBlendRows(s, t, one);
    else
        MP_FramePlainRows(s, t, one);
}

}  // namespace gradsharpen

MP_GradientSharpenSettings MP_GradientSharpenSettingsOf(const MP_Params* params, int width)
{
    MP_GradientSharpenSettings g;
    g.radius = 1 + MP_toInt(24.0f * MP_clamp(params->p[0][0], 0.0f, 1.0f) *
                                MP_clamp(params->previewscalingfactor, 0.0f, 1.0f), 0, 24);
    g.strength = 4.0f * std::sqrt(MP_clamp(params->p[1][0], 0.0f, 1.0f));
    g.smoothing = MP_max(3, static_cast<int>(static_cast<float>(width) * 0.75f *
                                             static_cast<float>(MP_toInt(params->p[2][0] * 100.0f, 0, 100)) / 100.0f));
    return g;
}

int MP_calcPixelGradientSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    using namespace gradsharpen;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    // Out of place the workers write the destination directly, which they never read; on one image they
    // write the work block, copied over the image at the end, since their windows and sample lines read
    // source rows of other bands.
    const bool inPlace = source == destination;
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#else
    const bool vector = false;
#endif
    auto* work = static_cast<unsigned short*>(MP_FrameScratch(pixels * 10u));
    if (!work)
        return MP_OUTOFMEMORY;
    unsigned short* lum = work + pixels * 3u;
    unsigned short* dir = lum + pixels;

    // Rows cost unevenly (the sample lines grow with the gradient), so each worker takes two bands of a pass
    // as they come free, and a pass covers 128 rows a worker: a preview runs as one pass, one wait.
    const int threads = MP_UI_GetThreadCount();
    const int bands = 2 * MP_bandsperworker * threads;
    static thread_local MP_FrameBlock rowBlock;
    auto* rows = static_cast<char*>(rowBlock.get(bandBytes(width) * static_cast<uint64_t>(bands)));
    if (!rows)
        return MP_OUTOFMEMORY;

    GradientState s;
    s.rows = rows;
    s.rings = vector;
    MP_FrameSetImages(s, width, height, source, inPlace ? work : destination, params);
    if (MP_FramePrepareBlend(s, width, height, params, kLayerBlock, kGeometryBlock) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const MP_GradientSharpenSettings g = MP_GradientSharpenSettingsOf(params, width);
    s.radius = g.radius;
    s.strength = g.strength;
    s.artefactLimit = params->p[3][0];
    s.noiseDamping = params->p[4][0];
    s.colourCorrection = params->p[5][0];
    s.luminancePlane = lum;
    s.direction = dir;

    // The direction plane is the smoothed luminance. Its passes take their horizontal halves in the part of
    // the work block that holds the sharpened image, which is written only after them; without their band
    // memory, or in the pixel-by-pixel form, the engine's plane blur smooths the luminance plane. A blur
    // that cannot get its work memory writes nothing: the direction plane is then an unsmoothed copy, and
    // the sharpening goes on.
    smooth::Job job;
    if (MP_FrameShortcuts()) {
        job.count = smooth::passRadii(g.smoothing, width, job.radii);
        job.planes[0] = work;
        job.planes[1] = work + pixels;
        job.direction = dir;
        job.lineBytes = smooth::lineBytes(width, MP_max(job.radii[0], MP_max(job.radii[1], job.radii[2])));
        static thread_local MP_FrameBlock lineBlock;
        job.lines = static_cast<char*>(lineBlock.get(job.lineBytes * static_cast<uint64_t>(threads)));
    }
    if (job.lines && job.count > 0) {
        s.smoothing = &job;
        MP_MT_RunBands(smooth::luminanceBand, MP_FrameTask(s), height, threads);
        for (job.pass = 0; job.pass + 1 < job.count; ++job.pass)
            MP_MT_RunBands(smooth::passBand, MP_FrameTask(s), height, threads);
        MP_MT_RunBands(smooth::directionBand, MP_FrameTask(s), height, threads);
    } else {
        MP_MT_RunBands(MP_calcLuminanceBand, MP_FrameTask(s), height, threads);
        if (MP_MT_BoxBlurUShort(g.smoothing, 3, width, height, lum, dir, 2, 2) != MP_SUCCESS)
            std::memcpy(dir, lum, pixels * 2u);
    }

    const int passes = static_cast<int>(static_cast<float>(height) / static_cast<float>(threads * 128));
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = bands;
    plan.passes = passes < 1 ? 1 : passes;
    plan.split = MP_BandSplit::Exact;
    plan.progress = MP_BandProgress::Items;
    MP_MT_Run(s.blend ? band<true> : band<false>, MP_FrameTask(s), plan);
    // A cancel stops the bands with the rows partly written: on one image the image keeps what it held.
    if (MP_UI_GetCancelCalculation() != 0)
        return MP_CANCELLED;
    if (inPlace)
        std::memcpy(destination, work, pixels * 6u);
    return MP_SUCCESS;
}
