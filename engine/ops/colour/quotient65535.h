#pragma once
// a / 65535 for a whole number a in 0..65535, rounded as the float division a / 65535.0f rounds it, from
// two products and a sum instead of a division: x = a / 65536 is exact, and x + x * (1 / 65535 as a float)
// lands on the rounded quotient for every such a (the tests check each one). In the vector kernels the
// division unit is the bottleneck of windows that divide twice per sample; this takes one of the two off it.
#include "engine/core/vectorintrinsics.h"

constexpr float MP_QUOTIENT65535_STEP = 1.0f / 65536.0f;
constexpr float MP_QUOTIENT65535_TAIL = 1.0f / 65535.0f;

inline float MP_Quotient65535(float a)
{
    const float x = a * MP_QUOTIENT65535_STEP;
    return x + x * MP_QUOTIENT65535_TAIL;
}

#if MP_HAVE_VECTOR_KERNELS
MP_TARGET_AVX2 inline __m256 MP_Quotient65535x8(__m256 a)
{
    const __m256 x = _mm256_mul_ps(a, _mm256_set1_ps(MP_QUOTIENT65535_STEP));
    return _mm256_add_ps(x, _mm256_mul_ps(x, _mm256_set1_ps(MP_QUOTIENT65535_TAIL)));
}
#endif

// The quotients of n whole numbers a[i] into q, eight at a time through the vector form where the
// processor has it, the rest one by one.
#if MP_HAVE_VECTOR_KERNELS
MP_TARGET_AVX2 inline void MP_Quotient65535Lanes(const float* a, float* q)
{
    _mm256_storeu_ps(q, MP_Quotient65535x8(_mm256_loadu_ps(a)));
}
#endif

inline void MP_Quotient65535Row(const float* a, float* q, int n)
{
    int i = 0;
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2)
        for (; i + 8 <= n; i += 8)
            MP_Quotient65535Lanes(a + i, q + i);
#endif
    for (; i < n; ++i)
        q[i] = MP_Quotient65535(a[i]);
}
