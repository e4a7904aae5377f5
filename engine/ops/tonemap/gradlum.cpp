// Luminance-gradient tone mappers, all with flat spatial weights and s = p[1][0] + 0.001:
//   TMgradlum       F = ((1 - tm) + tm 0.75 / (lum0 + 0.01)) (1 - v) + v / |c|, tm = 0.99 s,
//                   v = lumsum / (lum0 + 0.01) lumdist: a brightened colour mixed, by the local gradient,
//                   with the colour scaled to length about 1;
//   TMconstgradlum  F = (1 - s) + s (q + (1 - q) 0.75 / (lumsum + 0.01)), q = lumdist^0.25;
//   TMlummeangrad   F = (1 - s) + s (1 / (lumsum + 0.01) + sign(ld) |ld|^(1 - s / 2)), ld the signed mean
//                   difference of the centre to its neighbours (the power read from MP_floatLUT2).

#include <cmath>

#include "engine/ops/tonemap/drivers.h"
#include "engine/ops/tonemap/tmframe.h"

namespace gradlum {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// Last step of the three scalar formulas. One factor for all channels keeps their ratios, so F
// changes brightness but not hue. The factor8 versions return F alone and leave this
// multiplication to their caller.
inline void scale(const float c0b[3], float F, float ce[3])
{
    for (int c = 0; c < 3; ++c)
        ce[c] = c0b[c] * F;
}

// In a flat neighbourhood lumdist and so v are 0 and only the brightening is left: with tm =
// 0.495, lum0 = 0.24 gives 0.505 + 0.495 * 3 = 1.99, while lum0 = 0.74 gives exactly 1.
struct GradLum : MP_TMOperator {
    static constexpr bool kMaskAtFloat = true;
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float lum0, int,
                        float ce[3])
    {
        // The 0.99 keeps a share of the unbrightened colour at full control: p[1][0] = 1 makes s =
        // 1.001, but tm = 0.991 and 1 - tm stays positive.
        const float tm = s.strength * 0.99f;
        // The strength has no part in v, so even at p[1][0] = 0 a pixel with local differences is
        // mixed with its normalised colour. The 0.01 keeps the quotient finite for a black centre.
        const float v = st.lumsum / (lum0 + 0.01f) * st.lumdist;
        // The 0.001 under the root holds n at 0.03 or more, so v / n stays finite for black.
        const float n = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
        scale(c0b, ((1.0f - tm) + tm * 0.75f / (lum0 + 0.01f)) * (1.0f - v) + v / n, ce);
    }
#if MP_HAVE_VECTOR_KERNELS
    static constexpr bool kVectorFactor = true;
    // The formula above for eight pixels at once, c0b holding one register per channel. Constants
    // and grouping match the scalar code; change both together, or the result depends on which
    // path runs.
    MP_TARGET_AVX2 static __m256 factor8(const MP_TMRunState& s, const MP_TMStats8& st, const __m256* c0b, __m256 lum0)
    {
        const float tm = s.strength * 0.99f;
        const __m256 one = _mm256_set1_ps(1.0f), lum = _mm256_add_ps(lum0, _mm256_set1_ps(0.01f));
        const __m256 v = _mm256_mul_ps(_mm256_div_ps(st.lumsum, lum), st.lumdist);
        const __m256 n = _mm256_sqrt_ps(_mm256_add_ps(
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c0b[0], c0b[0]), _mm256_mul_ps(c0b[1], c0b[1])),
                          _mm256_mul_ps(c0b[2], c0b[2])),
            _mm256_set1_ps(0.001f)));
        const __m256 bright = _mm256_add_ps(_mm256_set1_ps(1.0f - tm), _mm256_div_ps(_mm256_set1_ps(tm * 0.75f), lum));
        return _mm256_add_ps(_mm256_mul_ps(bright, _mm256_sub_ps(one, v)), _mm256_div_ps(v, n));
    }
#endif
};

// The gain follows the mean and not the centre: s = 0.5, lumdist = 0.0625 and lumsum = 0.24 give q
// = 0.5, then 0.5 + 0.5 * (0.5 + 0.5 * 3) = 1.5. As q nears 1, F nears 1 and detail is kept.
struct ConstGradLum : MP_TMOperator {
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float, int, float ce[3])
    {
        // Two square roots give the fourth root without std::pow, and factor8 can do the same.
        // lumdist must not be negative, or q becomes NaN.
        const float q = std::sqrt(std::sqrt(st.lumdist));
        scale(c0b, (1.0f - s.strength) + s.strength * (q + (1.0f - q) * 0.75f / (st.lumsum + 0.01f)), ce);
    }
#if MP_HAVE_VECTOR_KERNELS
    static constexpr bool kVectorFactor = true;
    MP_TARGET_AVX2 static __m256 factor8(const MP_TMRunState& s, const MP_TMStats8& st, const __m256*, __m256)
    {
        const __m256 q = _mm256_sqrt_ps(_mm256_sqrt_ps(st.lumdist));
        const __m256 dark = _mm256_div_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), q), _mm256_set1_ps(0.75f)),
                                          _mm256_add_ps(st.lumsum, _mm256_set1_ps(0.01f)));
        return _mm256_add_ps(_mm256_set1_ps(1.0f - s.strength),
                             _mm256_mul_ps(_mm256_set1_ps(s.strength), _mm256_add_ps(q, dark)));
    }
#endif
};

struct LumMeanGrad : MP_TMOperator {
    static constexpr bool kSigned = true;
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float, int, float ce[3])
    {
        const float ld = st.delta;
        // The table covers magnitudes only, so the sign is put back after the lookup: ld = -0.25
        // at s = 0.5 gives -(0.25^0.75) = -0.354.
        const float t = ld >= 0.0f ? MP_floatLUT2[MP_TMIndex(ld)] : -MP_floatLUT2[MP_TMIndex(-ld)];
        scale(c0b, (1.0f - s.strength) + s.strength * (1.0f / (st.lumsum + 0.01f) + t), ce);
    }
#if MP_HAVE_VECTOR_KERNELS
    static constexpr bool kVectorFactor = true;
    MP_TARGET_AVX2 static __m256 factor8(const MP_TMRunState& s, const MP_TMStats8& st, const __m256*, __m256)
    {
        // -0.0f has only the sign bit set, so an xor with it negates a lane.
        const __m256 sign = _mm256_set1_ps(-0.0f);
        const __m256 ld = st.delta;
        // Both lookups run in all lanes, so MP_TMIndex8 also gets negative values and must still
        // return an index inside the table; the blend drops those results.
        const __m256 up = MP_TMGather8(MP_floatLUT2, MP_TMIndex8(ld));
        const __m256 down = _mm256_xor_ps(MP_TMGather8(MP_floatLUT2, MP_TMIndex8(_mm256_xor_ps(ld, sign))), sign);
        // Takes up where ld >= 0, zero included, as the scalar branch does.
        const __m256 t = _mm256_blendv_ps(down, up, _mm256_cmp_ps(ld, _mm256_setzero_ps(), _CMP_GE_OQ));
        const __m256 one = _mm256_set1_ps(1.0f);
        return _mm256_add_ps(
            _mm256_set1_ps(1.0f - s.strength),
            _mm256_mul_ps(_mm256_set1_ps(s.strength),
                          _mm256_add_ps(_mm256_div_ps(one, _mm256_add_ps(st.lumsum, _mm256_set1_ps(0.01f))), t)));
    }
#endif
};

#pragma GCC diagnostic pop

// MP_floatLUT2[j] = (j / 65535)^(1 - s / 2).
void powerTableBand(TaskFuncParams t)
{
    // With p[1][0] in 0..1 the exponent runs from 0.9995 down to 0.4995. It stays positive, so
    // entry 0 is 0 without a special case and ld = 0 adds nothing.
    const float e = 1.0f - MP_FrameState<MP_TMRunState>(t).strength * 0.5f;
    // The rows of this task are table entries, not image rows; each band writes only its own
    // range.
    for (int j = t.first_row; j < t.end_row; ++j)
        MP_floatLUT2[j] = std::pow(static_cast<float>(j) * MP_INV65535, e);
}

}  // namespace gradlum

int MP_calcPixelTMgradlum(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params)
{
    return MP_TMRunMapper<gradlum::GradLum>({.strength = params->p[1][0] + 0.001f}, width, height, source, destination,
                                            sourceBpp, destinationBpp, params);
}

int MP_calcPixelTMconstgradlum(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params)
{
    return MP_TMRunMapper<gradlum::ConstGradLum>({.strength = params->p[1][0] + 0.001f}, width, height, source,
                                                 destination, sourceBpp, destinationBpp, params);
}

// The only mapper here with an ownTable, since both its scalar and vector code read MP_floatLUT2,
// whose contents depend on this call's strength.
int MP_calcPixelTMlummeangrad(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params)
{
    // The power table reads the strength from the run state, which the skeleton fills before its tables.
    return MP_TMRunMapper<gradlum::LumMeanGrad>(
        {.strength = params->p[1][0] + 0.001f, .ownTable = gradlum::powerTableBand}, width, height, source,
        destination, sourceBpp, destinationBpp, params);
}
