#pragma once
// Eight-lane helpers of the engine's AVX2 workers that read a 16-bit image at turned positions (the rotate
// service, the texture reads of the structure and geometry operators): the bilinear sample of one position
// inside the image on 16-bit lanes, and a near atan2 of eight lanes. engine/ops/geometry/lanes.h builds
// its eight-position samples and near log on these.
//
// The near atan2 works in double precision and rounds once to float, which gives the correctly rounded
// value except where the exact value lies within about a billionth of a float step of the halfway point
// between two floats. The C library's float atan2 is not always correctly rounded, but stays within one
// float step of it. A caller therefore evaluates what it derives from the value at the float one step
// below and the one above the near value (neighbours): where every derived integer (table index, pixel and
// weight) is the same at both, it is the same for the library's value, because each step from the value to
// those integers rounds monotonically. Lanes where they disagree are redone with the library.
#include <cstddef>

#include "engine/core/vectorintrinsics.h"

#if MP_HAVE_VECTOR_KERNELS

namespace turnlanes {

// One channel pair blend of the bilinear sampler, (w * a + (16384 - w) * b) >> 14 for 0 <= a, b <= 65535
// and 0 <= w <= 16384, from pairs (a - 32768, b - 32768) of 16-bit lanes and the weight pair (w, 16384 - w):
// the offsets add 16384 x 32768 = 2^29 to the exact 32-bit sum, which is added back before the shift.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m128i blendPairs(__m128i pairs, __m128i weights)
{
    return _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, weights), _mm_set1_epi32(1 << 29)), 14);
}

// The horizontal step of the 16-bit bilinear blend: first holds the vertical blends (0..65535, 32-bit lanes)
// of the left pixel's R G B and the right pixel's R, second the right pixel's G B; the pixel's R G B come
// back in the low three 16-bit lanes.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m128i blendColumns(__m128i first, __m128i second, int wx)
{
    const __m128i half = _mm_set1_epi32(32768);
    const __m128i both = _mm_packs_epi32(_mm_sub_epi32(first, half), _mm_sub_epi32(second, half));
    // Horizontal pairs (right column, left column) per channel.
    const __m128i order = _mm_setr_epi8(6, 7, 0, 1, 8, 9, 2, 3, 10, 11, 4, 5, -1, -1, -1, -1);
    const __m128i v = blendPairs(_mm_shuffle_epi8(both, order), _mm_set1_epi32((16384 - wx) << 16 | wx));
    return _mm_packus_epi32(v, v);
}

// The 16-bit bilinear sample (MP_tapsClamp, MP_blendTaps) of a position 0 <= x < width, 0 <= y < height into
// out[0..2]. Where column x0 + 1 exists and eight samples can be read from the pixel of the lower row, both
// rows' pixel pairs come in one read each and the blends run on 16-bit lanes; else sample by sample. With
// spill the lanes' store may also write out[3], which the caller writes afterwards.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void sampleInside(const unsigned short* image, int width,
                                                                       int height, size_t samples, float x,
                                                                       float y, unsigned short* out, bool spill)
{
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int wx = static_cast<int>((x - static_cast<float>(x0)) * 16384.0f);
    const int wy = static_cast<int>((y - static_cast<float>(y0)) * 16384.0f);
    const int y1 = y0 + 1 < height ? y0 + 1 : height - 1;
    const size_t o0 = (static_cast<size_t>(y0) * width + x0) * 3, o1 = (static_cast<size_t>(y1) * width + x0) * 3;
    if (x0 + 1 < width && o1 + 8 <= samples) {
        const __m128i offset = _mm_set1_epi16(static_cast<short>(0x8000));
        const __m128i top = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(image + o0)), offset);
        const __m128i bottom = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(image + o1)), offset);
        // Vertical pairs (lower row, upper row) of R G B of both columns.
        const __m128i vertical = _mm_set1_epi32((16384 - wy) << 16 | wy);
        const __m128i first = blendPairs(_mm_unpacklo_epi16(bottom, top), vertical);   // L_R L_G L_B R_R
        const __m128i second = blendPairs(_mm_unpackhi_epi16(bottom, top), vertical);  // R_G R_B
        const __m128i packed = blendColumns(first, second, wx);
        if (spill) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packed);
            return;
        }
        out[0] = static_cast<unsigned short>(_mm_extract_epi16(packed, 0));
        out[1] = static_cast<unsigned short>(_mm_extract_epi16(packed, 1));
        out[2] = static_cast<unsigned short>(_mm_extract_epi16(packed, 2));
        return;
    }
    const int x1 = x0 + 1 < width ? x0 + 1 : width - 1;
    const unsigned short* p00 = image + o0;
    const unsigned short* p10 = image + (static_cast<size_t>(y0) * width + x1) * 3;
    const unsigned short* p01 = image + o1;
    const unsigned short* p11 = image + (static_cast<size_t>(y1) * width + x1) * 3;
    for (int c = 0; c < 3; ++c) {
        // Every product stays below 2^30.
        const int left = (wy * p01[c] + (16384 - wy) * p00[c]) >> 14;
        const int right = (wy * p11[c] + (16384 - wy) * p10[c]) >> 14;
        out[c] = static_cast<unsigned short>((wx * right + (16384 - wx) * left) >> 14);
    }
}

// The reduction of atan: the nearest of the angles 0, pi/8, pi/4 to atan of a value past the bounds
// tan(pi/16) (above1) and tan(3 pi/16) (above2), and its tangent c.
MP_TARGET_AVX2 inline void atanSection(__m256d above1, __m256d above2, __m256d& c, __m256d& angle)
{
    c = _mm256_blendv_pd(_mm256_blendv_pd(_mm256_setzero_pd(), _mm256_set1_pd(0.41421356237309504880), above1),
                         _mm256_set1_pd(1.0), above2);
    angle = _mm256_blendv_pd(_mm256_blendv_pd(_mm256_setzero_pd(), _mm256_set1_pd(0.39269908169872415481), above1),
                             _mm256_set1_pd(0.78539816339744830962), above2);
}

// angle + atan(u) for |u| <= tan(pi/16), where the series to u^15 leaves an error far below a float step.
MP_TARGET_AVX2 inline __m256d atanOfReduced(__m256d angle, __m256d u)
{
    const __m256d z = _mm256_mul_pd(u, u);
    __m256d p = _mm256_set1_pd(-1.0 / 15.0);
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 13.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(-1.0 / 11.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 9.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(-1.0 / 7.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 5.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(-1.0 / 3.0));
    return _mm256_add_pd(angle, _mm256_add_pd(u, _mm256_mul_pd(_mm256_mul_pd(u, z), p)));
}

// atan of four values 0 <= t <= 1: reduced by the nearest of the angles 0, pi/8, pi/4 to |u| <= tan(pi/16).
MP_TARGET_AVX2 inline __m256d atanUnit(__m256d t)
{
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d above1 = _mm256_cmp_pd(t, _mm256_set1_pd(0.19891236737965800691), _CMP_GT_OQ);
    const __m256d above2 = _mm256_cmp_pd(t, _mm256_set1_pd(0.66817863791929891999), _CMP_GT_OQ);
    __m256d c, angle;
    atanSection(above1, above2, c, angle);
    return atanOfReduced(angle, _mm256_div_pd(_mm256_sub_pd(t, c), _mm256_add_pd(one, _mm256_mul_pd(t, c))));
}

// atan2(y, x) of four lanes given as doubles; NaN where both are 0.
MP_TARGET_AVX2 inline __m256d atan2Quad(__m256d y, __m256d x)
{
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d ax = _mm256_andnot_pd(sign, x), ay = _mm256_andnot_pd(sign, y);
    const __m256d steep = _mm256_cmp_pd(ay, ax, _CMP_GT_OQ);
    const __m256d r0 = atanUnit(_mm256_div_pd(_mm256_min_pd(ax, ay), _mm256_max_pd(ax, ay)));
    __m256d r = _mm256_blendv_pd(r0, _mm256_sub_pd(_mm256_set1_pd(1.57079632679489661923), r0), steep);
    r = _mm256_blendv_pd(r, _mm256_sub_pd(_mm256_set1_pd(3.14159265358979323846), r), x);  // x < 0
    return _mm256_or_pd(r, _mm256_and_pd(y, sign));
}

// Near atan2(y, x) of eight lanes; NaN where both are 0.
MP_TARGET_AVX2 inline __m256 atan2Near(__m256 y, __m256 x)
{
    const __m256d lo =
        atan2Quad(_mm256_cvtps_pd(_mm256_castps256_ps128(y)), _mm256_cvtps_pd(_mm256_castps256_ps128(x)));
    const __m256d hi =
        atan2Quad(_mm256_cvtps_pd(_mm256_extractf128_ps(y, 1)), _mm256_cvtps_pd(_mm256_extractf128_ps(x, 1)));
    return _mm256_set_m128(_mm256_cvtpd_ps(hi), _mm256_cvtpd_ps(lo));
}

// The floats one step below and one above v in each lane (in either order for a negative v), or v itself
// where it is zero: atan2 gives an exact zero only for an exact result 0 (y = 0 and x > 0).
MP_TARGET_AVX2 inline void neighbours(__m256 v, __m256& low, __m256& high)
{
    const __m256i bits = _mm256_castps_si256(v);
    const __m256i zero = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_EQ_OQ));
    const __m256i step = _mm256_andnot_si256(zero, _mm256_set1_epi32(1));
    low = _mm256_castsi256_ps(_mm256_sub_epi32(bits, step));
    high = _mm256_castsi256_ps(_mm256_add_epi32(bits, step));
}

}  // namespace turnlanes

#endif
