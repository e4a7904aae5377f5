// Lattice-LUT lookup bands: one multiply per channel finds the cell and the fraction, eight lattice reads
// per output channel interpolate along red, then green, then blue. No allocation, no division per pixel.
#include "engine/core/lut_bands.h"

#include <cstddef>

#include "engine/core/blend.h"
#include "engine/core/vectorintrinsics.h"

namespace lut_bands {

constexpr float kInv65535 = 1.5259022e-05f;  // the float nearest 1/65535

// Cell of one channel: float offsets of the lower and upper lattice index along an axis of the given
// stride, and the fraction between them. 65535 lands exactly on index n - 1 with fraction 0.
struct Axis {
    ptrdiff_t lo, hi;
    float f;
};

inline Axis axis(uint16_t sample, int n, ptrdiff_t stride)
{
    const float x = static_cast<float>(n - 1) * (static_cast<float>(sample) * kInv65535);
    int i = static_cast<int>(x);
    if (i > n - 1)
        i = n - 1;
    const int j = i + 1 < n - 1 ? i + 1 : n - 1;
    return {i * stride, j * stride, x - static_cast<float>(static_cast<int>(x))};
}

// Trilinear interpolation of the pixel's colour in the lattice; out is unclamped.
inline void lookup(const float* lattice, int n, const uint16_t* px, float* out)
{
    const ptrdiff_t n3 = 3 * static_cast<ptrdiff_t>(n);
    const Axis r = axis(px[0], n, 3);
    const Axis g = axis(px[1], n, n3);
    const Axis b = axis(px[2], n, n3 * n);
    const float r0 = 1.0f - r.f, g0 = 1.0f - g.f, b0 = 1.0f - b.f;
    const float* e00 = lattice + g.lo + b.lo;  // (green, blue) = (lo, lo)
    const float* e10 = lattice + g.hi + b.lo;
    const float* e01 = lattice + g.lo + b.hi;
    const float* e11 = lattice + g.hi + b.hi;
    for (int c = 0; c < 3; ++c) {
        const float l00 = r0 * e00[r.lo + c] + r.f * e00[r.hi + c];
        const float l10 = r0 * e10[r.lo + c] + r.f * e10[r.hi + c];
        const float l01 = r0 * e01[r.lo + c] + r.f * e01[r.hi + c];
        const float l11 = r0 * e11[r.lo + c] + r.f * e11[r.hi + c];
        const float p0 = g0 * l00 + g.f * l10;
        const float p1 = g0 * l01 + g.f * l11;
        out[c] = b0 * p0 + b.f * p1;
    }
}

inline uint16_t store(float v)
{
    v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;  // NaN becomes 0
    return static_cast<uint16_t>(v * 65535.0f);
}

#if MP_HAVE_VECTOR_KERNELS
// Eight pixels at a time: the same cells, the same fractions and the same products and sums in the same
// order as lookup(). Offsets are 32-bit, so the lattice stays below 2^31 floats (vectorFits).
MP_TARGET_AVX2 inline void axis8(__m256 sample, int n, int stride, __m256i& lo, __m256i& hi, __m256& f)
{
    const __m256 x = _mm256_mul_ps(_mm256_set1_ps(static_cast<float>(n - 1)),
                                   _mm256_mul_ps(sample, _mm256_set1_ps(kInv65535)));
    const __m256i t = _mm256_cvttps_epi32(x);
    const __m256i last = _mm256_set1_epi32(n - 1);
    const __m256i i = _mm256_min_epi32(t, last);
    const __m256i j = _mm256_min_epi32(_mm256_add_epi32(i, _mm256_set1_epi32(1)), last);
    const __m256i s = _mm256_set1_epi32(stride);
    lo = _mm256_mullo_epi32(i, s);
    hi = _mm256_mullo_epi32(j, s);
    f = _mm256_sub_ps(x, _mm256_cvtepi32_ps(t));
}

MP_TARGET_AVX2 inline __m128 lerp4(__m128 w0, __m128 a, __m128 w1, __m128 b)
{
    return _mm_add_ps(_mm_mul_ps(w0, a), _mm_mul_ps(w1, b));
}

// The three floats of the lattice entry at offset; the fourth lane is never read.
MP_TARGET_AVX2 inline __m128 entry(const float* lattice, int offset)
{
    return _mm_maskload_ps(lattice + offset, _mm_setr_epi32(-1, -1, -1, 0));
}

// Byte shuffles that move channel c's samples found in register r of eight interleaved pixels to their
// pixel's place (-128 clears).
struct SplitShuffles {
    alignas(16) signed char m[3][3][16];
};

constexpr SplitShuffles makeSplitShuffles()
{
    SplitShuffles s{};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            for (int b = 0; b < 16; ++b)
                s.m[c][r][b] = -128;
    for (int p = 0; p < 8; ++p)
        for (int c = 0; c < 3; ++c) {
            const int sample = 3 * p + c, r = sample / 8, q = sample % 8;
            s.m[c][r][2 * p] = static_cast<signed char>(2 * q);
            s.m[c][r][2 * p + 1] = static_cast<signed char>(2 * q + 1);
        }
    return s;
}

inline constexpr SplitShuffles kSplit = makeSplitShuffles();

// Channel c of the eight interleaved pixels in a[0..2] as floats: shuffled out of the three registers
// rather than copied sample by sample, whose narrow stores the wide reload would wait for.
MP_TARGET_AVX2 inline __m256 channel8(const __m128i* a, int c)
{
    __m128i v = _mm_setzero_si128();
    for (int r = 0; r < 3; ++r)
        v = _mm_or_si128(v, _mm_shuffle_epi8(a[r], _mm_load_si128(reinterpret_cast<const __m128i*>(kSplit.m[c][r]))));
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(v));
}

// Trilinear lookup of the eight pixels at px into colours (three floats a pixel, plus one float of room
// at the end). The cells and fractions of all eight come at once; each pixel then interpolates its three
// channels side by side in one register, from three-float reads of its eight lattice entries (the fourth
// lane masked off so the last entry is never read past).
MP_TARGET_AVX2 void lookup8(const float* lattice, int n, const uint16_t* px, float* colours)
{
    const __m128i* in = reinterpret_cast<const __m128i*>(px);
    const __m128i a[3] = {_mm_loadu_si128(in), _mm_loadu_si128(in + 1), _mm_loadu_si128(in + 2)};
    const int n3 = 3 * n;
    __m256i rlo, rhi, glo, ghi, blo, bhi;
    __m256 rf, gf, bf;
    axis8(channel8(a, 0), n, 3, rlo, rhi, rf);
    axis8(channel8(a, 1), n, n3, glo, ghi, gf);
    axis8(channel8(a, 2), n, n3 * n, blo, bhi, bf);
    const __m256 one = _mm256_set1_ps(1.0f);
    alignas(32) float w[6][8];  // r0, r.f, g0, g.f, b0, b.f
    _mm256_store_ps(w[0], _mm256_sub_ps(one, rf));
    _mm256_store_ps(w[1], rf);
    _mm256_store_ps(w[2], _mm256_sub_ps(one, gf));
    _mm256_store_ps(w[3], gf);
    _mm256_store_ps(w[4], _mm256_sub_ps(one, bf));
    _mm256_store_ps(w[5], bf);
    alignas(32) int e[8][8];  // the eight corners: red lo/hi fastest, then green, then blue
    const __m256i gb[4] = {_mm256_add_epi32(glo, blo), _mm256_add_epi32(ghi, blo), _mm256_add_epi32(glo, bhi),
                           _mm256_add_epi32(ghi, bhi)};
    for (int k = 0; k < 4; ++k) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(e[2 * k]), _mm256_add_epi32(gb[k], rlo));
        _mm256_store_si256(reinterpret_cast<__m256i*>(e[2 * k + 1]), _mm256_add_epi32(gb[k], rhi));
    }
    for (int p = 0; p < 8; ++p) {
        const __m128 r0 = _mm_set1_ps(w[0][p]), r1 = _mm_set1_ps(w[1][p]);
        const __m128 g0 = _mm_set1_ps(w[2][p]), g1 = _mm_set1_ps(w[3][p]);
        const __m128 b0 = _mm_set1_ps(w[4][p]), b1 = _mm_set1_ps(w[5][p]);
        const __m128 l00 = lerp4(r0, entry(lattice, e[0][p]), r1, entry(lattice, e[1][p]));
        const __m128 l10 = lerp4(r0, entry(lattice, e[2][p]), r1, entry(lattice, e[3][p]));
        const __m128 l01 = lerp4(r0, entry(lattice, e[4][p]), r1, entry(lattice, e[5][p]));
        const __m128 l11 = lerp4(r0, entry(lattice, e[6][p]), r1, entry(lattice, e[7][p]));
        _mm_storeu_ps(colours + 3 * p, lerp4(b0, lerp4(g0, l00, g1, l10), b1, lerp4(g0, l01, g1, l11)));
    }
}

// store() of eight floats: max puts NaN to 0 (it returns its second operand then).
MP_TARGET_AVX2 inline __m128i store8(__m256 v)
{
    v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
    const __m256i i = _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f)));
    return _mm_packus_epi32(_mm256_castsi256_si128(i), _mm256_extracti128_si256(i, 1));
}

// Lookup and store of the row's whole groups of eight pixels; returns how many pixels it did.
MP_TARGET_AVX2 int lutRow8(const float* lattice, int n, uint16_t* row, int width)
{
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        uint16_t* px = row + 3 * static_cast<size_t>(x);
        alignas(32) float colours[28];
        lookup8(lattice, n, px, colours);
        __m128i* out = reinterpret_cast<__m128i*>(px);
        for (int j = 0; j < 3; ++j)
            _mm_storeu_si128(out + j, store8(_mm256_load_ps(colours + 8 * j)));
    }
    return x;
}
#endif

inline bool vectorFits(const MP_LUTBandShared* s)
{
#if MP_HAVE_VECTOR_KERNELS
    const int64_t n = s->n;
    return MP_VectorLevelNow() >= MP_VECTOR_AVX2 && 3 * n * n * n < (int64_t{1} << 31);
#else
    (void)s;
    return false;
#endif
}

}  // namespace lut_bands

void MP_calcLUTBand(TaskFuncParams t)
{
    using namespace lut_bands;
    const auto* s = static_cast<const MP_LUTBandShared*>(t.shared);
    const size_t rowLength = static_cast<size_t>(s->width) * 3;
    [[maybe_unused]] const bool vector = vectorFits(s);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s->image + rowLength * y;
        size_t start = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            start = 3 * static_cast<size_t>(lutRow8(s->lattice, s->n, row, s->width));
#endif
        for (size_t i = start; i < rowLength; i += 3) {
            float out[3];
            lookup(s->lattice, s->n, row + i, out);
            row[i] = store(out[0]);
            row[i + 1] = store(out[1]);
            row[i + 2] = store(out[2]);
        }
    }
}

void MP_calcLUTBlendBand(TaskFuncParams t)
{
    using namespace lut_bands;
    const auto* s = static_cast<const MP_LUTBandShared*>(t.shared);
    const size_t rowLength = static_cast<size_t>(s->width) * 3;
    [[maybe_unused]] const bool vector = vectorFits(s);
    // Blend of the looked-up colour out over the pixel at px, then the store.
    const auto blendStore = [s](uint16_t* px, float* out) {
        if (s->layer > 0) {
            const float own[3] = {px[0] * kInv65535, px[1] * kInv65535, px[2] * kInv65535};
            MP_calcLayerMethod(own, out, s->layer);
        }
        px[0] = store(out[0]);
        px[1] = store(out[1]);
        px[2] = store(out[2]);
    };
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s->image + rowLength * y;
        size_t i = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            for (; i + 24 <= rowLength; i += 24) {
                alignas(32) float colours[28];
                lookup8(s->lattice, s->n, row + i, colours);
                for (size_t p = 0; p < 8; ++p)
                    blendStore(row + i + 3 * p, colours + 3 * p);
            }
#endif
        for (; i < rowLength; i += 3) {
            float out[3];
            lookup(s->lattice, s->n, row + i, out);
            blendStore(row + i, out);
        }
    }
}
