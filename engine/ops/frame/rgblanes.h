#pragma once
// Eight interleaved 16-bit RGB pixels (24 samples in three 16-byte registers) split into their three
// channels (eight samples each) and joined back, by byte shuffles instead of the compiler's permute chains,
// for the hand-written AVX2 kernels; and the HSL and HSV conversions of eight colours, bit for bit those of
// the plain ones.
#include <cstddef>

#include "engine/core/vectorintrinsics.h"

#if MP_HAVE_VECTOR_KERNELS

// split[c][r] moves channel c's samples found in register r to their pixel's place, merge[r][c] moves
// channel c's samples to their place in output register r; -128 clears.
struct MP_RgbShuffles {
    alignas(16) signed char split[3][3][16];
    alignas(16) signed char merge[3][3][16];
};

constexpr MP_RgbShuffles MP_RgbMakeShuffles()
{
    MP_RgbShuffles m{};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            for (int b = 0; b < 16; ++b)
                m.split[c][r][b] = m.merge[r][c][b] = -128;
    for (int p = 0; p < 8; ++p)
        for (int c = 0; c < 3; ++c) {
            const int sample = 3 * p + c, r = sample / 8, q = sample % 8;
            m.split[c][r][2 * p] = static_cast<signed char>(2 * q);
            m.split[c][r][2 * p + 1] = static_cast<signed char>(2 * q + 1);
            m.merge[r][c][2 * q] = static_cast<signed char>(2 * p);
            m.merge[r][c][2 * q + 1] = static_cast<signed char>(2 * p + 1);
        }
    return m;
}

inline constexpr MP_RgbShuffles MP_rgbShuffles = MP_RgbMakeShuffles();

MP_TARGET_AVX2 inline __m128i MP_RgbShuffled(__m128i v, const signed char* mask)
{
    return _mm_shuffle_epi8(v, _mm_load_si128(reinterpret_cast<const __m128i*>(mask)));
}

// Three registers of eight interleaved pixels from p (24 samples).
struct MP_RgbPixels8 {
    __m128i a0, a1, a2;
};
MP_TARGET_AVX2 inline MP_RgbPixels8 MP_RgbLoad8(const unsigned short* p)
{
    const __m128i* a = reinterpret_cast<const __m128i*>(p);
    return {_mm_loadu_si128(a), _mm_loadu_si128(a + 1), _mm_loadu_si128(a + 2)};
}

// Channel c of eight pixels as eight 16-bit samples.
MP_TARGET_AVX2 inline __m128i MP_RgbChannel16(const MP_RgbPixels8& v, int c)
{
    const MP_RgbShuffles& m = MP_rgbShuffles;
    return _mm_or_si128(_mm_or_si128(MP_RgbShuffled(v.a0, m.split[c][0]), MP_RgbShuffled(v.a1, m.split[c][1])),
                        MP_RgbShuffled(v.a2, m.split[c][2]));
}

// The same as floats.
MP_TARGET_AVX2 inline __m256 MP_RgbChannel(const MP_RgbPixels8& v, int c)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(MP_RgbChannel16(v, c)));
}

// Eight 16-bit samples of each channel stored as eight interleaved pixels at out.
MP_TARGET_AVX2 inline void MP_RgbStore8(unsigned short* out, __m128i r, __m128i g, __m128i b)
{
    const MP_RgbShuffles& m = MP_rgbShuffles;
    __m128i* o = reinterpret_cast<__m128i*>(out);
    for (int j = 0; j < 3; ++j)
        _mm_storeu_si128(o + j, _mm_or_si128(_mm_or_si128(MP_RgbShuffled(r, m.merge[j][0]),
                                                          MP_RgbShuffled(g, m.merge[j][1])),
                                             MP_RgbShuffled(b, m.merge[j][2])));
}

// trunc(min(max(v, 0), 65535)) of eight floats as eight 16-bit samples, with NaN going to 0 as in
// MP_FrameClamp16 (max returns its second operand when the first is NaN).
MP_TARGET_AVX2 inline __m128i MP_RgbClamped16(__m256 v)
{
    v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
    const __m256i i = _mm256_cvttps_epi32(v);
    return _mm_packus_epi32(_mm256_castsi256_si128(i), _mm256_extracti128_si256(i, 1));
}

// Eight 32-bit sums of each channel stored as eight interleaved triples at sums.
MP_TARGET_AVX2 inline void MP_RgbStoreSums(unsigned int* sums, __m256i r, __m256i g, __m256i b)
{
    alignas(32) unsigned int lanes[3][8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes[0]), r);
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes[1]), g);
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes[2]), b);
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 3; ++c)
            sums[3 * i + c] = lanes[c][i];
}

// MP_RGBtoHSL of eight colours (hue in turns): the same operations in the same order, the branches as
// blends (a grey gives hue and saturation 0; its lanes' divisions by zero are dropped). Each lane divides
// only the difference its branch takes; halving is exact, so it multiplies by 0.5.
MP_TARGET_AVX2 inline void MP_RgbToHsl8(__m256 r, __m256 g, __m256 b, __m256& h, __m256& s, __m256& l)
{
    const __m256 mi = _mm256_min_ps(r, _mm256_min_ps(g, b));
    const __m256 ma = _mm256_max_ps(r, _mm256_max_ps(g, b));
    l = _mm256_mul_ps(_mm256_add_ps(ma, mi), _mm256_set1_ps(0.5f));
    const __m256 d = _mm256_sub_ps(ma, mi);
    const __m256 bright = _mm256_cmp_ps(l, _mm256_set1_ps(0.5f), _CMP_GT_OQ);
    const __m256 sat = _mm256_div_ps(
        d, _mm256_blendv_ps(_mm256_add_ps(ma, mi), _mm256_sub_ps(_mm256_sub_ps(_mm256_set1_ps(2.0f), ma), mi), bright));
    const __m256 redMost = _mm256_cmp_ps(ma, r, _CMP_EQ_OQ), greenMost = _mm256_cmp_ps(ma, g, _CMP_EQ_OQ);
    const __m256 wrap = _mm256_and_ps(_mm256_cmp_ps(g, b, _CMP_LT_OQ), _mm256_set1_ps(6.0f));
    __m256 difference = _mm256_blendv_ps(_mm256_sub_ps(r, g), _mm256_sub_ps(b, r), greenMost);
    difference = _mm256_blendv_ps(difference, _mm256_sub_ps(g, b), redMost);
    __m256 offset = _mm256_blendv_ps(_mm256_set1_ps(4.0f), _mm256_set1_ps(2.0f), greenMost);
    offset = _mm256_blendv_ps(offset, wrap, redMost);
    const __m256 hue = _mm256_div_ps(_mm256_add_ps(_mm256_div_ps(difference, d), offset), _mm256_set1_ps(6.0f));
    const __m256 colour = _mm256_cmp_ps(ma, mi, _CMP_NEQ_UQ);
    h = _mm256_and_ps(hue, colour);
    s = _mm256_and_ps(sat, colour);
}

// MP_hue2rgb of eight lanes.
MP_TARGET_AVX2 inline __m256 MP_HueToRgb8(__m256 p, __m256 q, __m256 t)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    t = _mm256_blendv_ps(t, _mm256_add_ps(t, one), _mm256_cmp_ps(t, _mm256_setzero_ps(), _CMP_LT_OQ));
    t = _mm256_blendv_ps(t, _mm256_sub_ps(t, one), _mm256_cmp_ps(t, one, _CMP_GT_OQ));
    const __m256 six = _mm256_set1_ps(6.0f);
    const __m256 qp = _mm256_sub_ps(q, p);
    const __m256 rising = _mm256_add_ps(p, _mm256_mul_ps(_mm256_mul_ps(qp, six), t));
    const __m256 falling =
        _mm256_add_ps(p, _mm256_mul_ps(_mm256_mul_ps(qp, _mm256_sub_ps(_mm256_set1_ps(2.0f / 3.0f), t)), six));
    __m256 v = _mm256_blendv_ps(p, falling, _mm256_cmp_ps(t, _mm256_set1_ps(2.0f / 3.0f), _CMP_LT_OQ));
    v = _mm256_blendv_ps(v, q, _mm256_cmp_ps(t, _mm256_set1_ps(1.0f / 2.0f), _CMP_LT_OQ));
    return _mm256_blendv_ps(v, rising, _mm256_cmp_ps(t, _mm256_set1_ps(1.0f / 6.0f), _CMP_LT_OQ));
}

// MP_HSLtoRGB of eight colours (hue in turns).
MP_TARGET_AVX2 inline void MP_HslToRgb8(__m256 h, __m256 s, __m256 l, __m256& r, __m256& g, __m256& b)
{
    const __m256 q = _mm256_blendv_ps(_mm256_sub_ps(_mm256_add_ps(l, s), _mm256_mul_ps(l, s)),
                                      _mm256_mul_ps(l, _mm256_add_ps(_mm256_set1_ps(1.0f), s)),
                                      _mm256_cmp_ps(l, _mm256_set1_ps(0.5f), _CMP_LT_OQ));
    const __m256 p = _mm256_sub_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), l), q);
    const __m256 third = _mm256_set1_ps(1.0f / 3.0f);
    const __m256 grey = _mm256_cmp_ps(s, _mm256_setzero_ps(), _CMP_EQ_OQ);
    r = _mm256_blendv_ps(MP_HueToRgb8(p, q, _mm256_add_ps(h, third)), l, grey);
    g = _mm256_blendv_ps(MP_HueToRgb8(p, q, h), l, grey);
    b = _mm256_blendv_ps(MP_HueToRgb8(p, q, _mm256_sub_ps(h, third)), l, grey);
}

// MP_RGBtoHSV of eight colours (hue in turns): the swaps that sort the channels as blends.
MP_TARGET_AVX2 inline void MP_RgbToHsv8(__m256 r, __m256 g, __m256 b, __m256& h, __m256& s, __m256& v)
{
    const __m256 first = _mm256_cmp_ps(g, b, _CMP_LT_OQ);
    const __m256 g1 = _mm256_blendv_ps(g, b, first), b1 = _mm256_blendv_ps(b, g, first);
    __m256 k = _mm256_and_ps(first, _mm256_set1_ps(-1.0f));
    const __m256 second = _mm256_cmp_ps(r, g1, _CMP_LT_OQ);
    const __m256 r2 = _mm256_blendv_ps(r, g1, second), g2 = _mm256_blendv_ps(g1, r, second);
    k = _mm256_blendv_ps(k, _mm256_sub_ps(_mm256_set1_ps(-1.0f / 3.0f), k), second);
    const __m256 least = _mm256_blendv_ps(b1, g2, _mm256_cmp_ps(g2, b1, _CMP_LE_OQ));
    const __m256 chroma = _mm256_sub_ps(r2, least);
    const __m256 tiny = _mm256_set1_ps(1e-20f);
    const __m256 hue = _mm256_add_ps(
        k, _mm256_div_ps(_mm256_sub_ps(g2, b1), _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(6.0f), chroma), tiny)));
    h = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), hue);
    s = _mm256_div_ps(chroma, _mm256_add_ps(r2, tiny));
    v = r2;
}

// MP_HSVtoRGB of eight colours (hue in turns, taken modulo 1).
MP_TARGET_AVX2 inline void MP_HsvToRgb8(__m256 h, __m256 s, __m256 v, __m256& r, __m256& g, __m256& b)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    __m256 hh = _mm256_sub_ps(h, _mm256_floor_ps(h));
    hh = _mm256_and_ps(hh, _mm256_and_ps(_mm256_cmp_ps(hh, _mm256_setzero_ps(), _CMP_GE_OQ),
                                         _mm256_cmp_ps(hh, one, _CMP_LT_OQ)));
    const __m256 h6 = _mm256_mul_ps(hh, _mm256_set1_ps(6.0f));
    const __m256i sector = _mm256_min_epi32(_mm256_cvttps_epi32(h6), _mm256_set1_epi32(5));
    const __m256 f = _mm256_sub_ps(h6, _mm256_cvtepi32_ps(sector));
    const __m256 p = _mm256_mul_ps(v, _mm256_sub_ps(one, s));
    const __m256 q = _mm256_mul_ps(v, _mm256_sub_ps(one, _mm256_mul_ps(s, f)));
    const __m256 t = _mm256_mul_ps(v, _mm256_sub_ps(one, _mm256_mul_ps(s, _mm256_sub_ps(one, f))));
    const __m256 s0 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(sector, _mm256_setzero_si256()));
    const __m256 s1 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(sector, _mm256_set1_epi32(1)));
    const __m256 s2 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(sector, _mm256_set1_epi32(2)));
    const __m256 s3 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(sector, _mm256_set1_epi32(3)));
    const __m256 s4 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(sector, _mm256_set1_epi32(4)));
    const __m256 s5 = _mm256_castsi256_ps(_mm256_cmpeq_epi32(sector, _mm256_set1_epi32(5)));
    const __m256 grey = _mm256_cmp_ps(s, _mm256_setzero_ps(), _CMP_EQ_OQ);
    __m256 c = _mm256_blendv_ps(_mm256_blendv_ps(p, q, s1), t, s4);
    r = _mm256_blendv_ps(_mm256_blendv_ps(c, v, _mm256_or_ps(s0, s5)), v, grey);
    c = _mm256_blendv_ps(_mm256_blendv_ps(p, t, s0), q, s3);
    g = _mm256_blendv_ps(_mm256_blendv_ps(c, v, _mm256_or_ps(s1, s2)), v, grey);
    c = _mm256_blendv_ps(_mm256_blendv_ps(p, t, s2), q, s5);
    b = _mm256_blendv_ps(_mm256_blendv_ps(c, v, _mm256_or_ps(s3, s4)), v, grey);
}

// Eight adjacent 16-bit samples as 32-bit lanes.
MP_TARGET_AVX2 inline __m256i MP_Samples8(const unsigned short* p)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// Samples i .. i + 7 of a row or plane of n samples, some of which may lie outside it: those lanes read 0.
MP_TARGET_AVX2 inline __m256i MP_Samples8Within(const unsigned short* plane, ptrdiff_t i, ptrdiff_t n)
{
    if (i >= 0 && i + 8 <= n)
        return MP_Samples8(plane + i);
    alignas(16) unsigned short lanes[8] = {};
    for (int k = 0; k < 8; ++k)
        if (i + k >= 0 && i + k < n)
            lanes[k] = plane[i + k];
    return MP_Samples8(lanes);
}

#endif
