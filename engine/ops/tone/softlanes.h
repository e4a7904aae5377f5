#pragma once
// Eight-lane forms of the soft family's pixel helpers (softfamily.h) for the AVX2 result passes: the same
// operations in the same order, the branches as blends.
#include "engine/core/mathutil.h"
#include "engine/core/vectorintrinsics.h"

#if MP_HAVE_VECTOR_KERNELS

namespace softlanes {

// softfamily::tableIndex of eight lanes (undefined values give 0).
MP_TARGET_AVX2 inline __m256i tableIndex8(__m256 v)
{
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
}

// softfamily::planeValue of eight plane samples at plane.
MP_TARGET_AVX2 inline __m256 planeValue8(const short* plane)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plane));
    return _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(v)), _mm256_set1_ps(MP_INV32767));
}

// softfamily::overlayGain of eight lanes.
MP_TARGET_AVX2 inline __m256 overlayGain8(__m256 l, __m256 s, float strength)
{
    const __m256 one = _mm256_set1_ps(1.0f), two = _mm256_set1_ps(2.0f);
    const __m256 dark = _mm256_mul_ps(_mm256_mul_ps(two, l), s);
    const __m256 bright =
        _mm256_sub_ps(one, _mm256_mul_ps(_mm256_mul_ps(two, _mm256_sub_ps(one, l)), _mm256_sub_ps(one, s)));
    const __m256 o = _mm256_blendv_ps(bright, dark, _mm256_cmp_ps(l, _mm256_set1_ps(0.5f), _CMP_LT_OQ));
    const __m256 k = _mm256_set1_ps(strength);
    const __m256 g = _mm256_add_ps(_mm256_sub_ps(one, k),
                                   _mm256_div_ps(_mm256_mul_ps(k, o), _mm256_add_ps(l, _mm256_set1_ps(0.001f))));
    // g > 0 ? g : 0, an undefined gain giving 0.
    return _mm256_max_ps(g, _mm256_setzero_ps());
}

}  // namespace softlanes

#endif
