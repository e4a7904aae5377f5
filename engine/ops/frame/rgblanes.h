#pragma once
// Eight interleaved 16-bit RGB pixels (24 samples in three 16-byte registers) split into their three
// channels (eight samples each) and joined back, by byte shuffles instead of the compiler's permute chains,
// for the hand-written AVX2 kernels.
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

#endif
