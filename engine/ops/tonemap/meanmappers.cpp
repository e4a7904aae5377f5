// Kernel-mean tone mappers: a per-pixel gain from the bilateral mean luminance of the neighbourhood.
// TMmeandiff scales the mean colour by the ratio of the pixel to its mean; TMmeanlog takes the ratio of
// the logarithms (one table lookup per pixel), TMmeanlin a linear ratio corrected by the signed local
// detail, TMmeanexp a power of the ratio. The frame (tmframe.h) does the rest.

#include <cmath>

#include "engine/ops/tonemap/drivers.h"
#include "engine/ops/tonemap/tmframe.h"

namespace meanmappers {

// Flat spatial weights; colour sums start at 0.01 in the kernel workers (at 0 in the 3 x 3 one).
struct MeanDiff : MP_TMOperator {
    static constexpr bool kColour = true;
    static constexpr float kColourStart = 0.01f;
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float lum0, int,
                        float ce[3])
    {
        const float* ca = st.colora;
        // Fourth root of the product of the mean channels: the mean colour divided by it keeps its hue.
        const float a = std::sqrt(std::sqrt(ca[1] * ca[0] * ca[2] + 0.001f));
        const float k = (lum0 + 0.001f) / (st.lumsum + 0.001f) * s.strength;
        for (int c = 0; c < 3; ++c)
            ce[c] = (1.0f - s.strength) * c0b[c] + k * ca[c] / a;
    }
};

// q = (log2(1 + v) / log2(1 + mean))^v, read from MP_floatLUT2 at the raw mean.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
struct MeanLog : MP_TMOperator {
    static void formula(const MP_TMRunState&, const MP_TMStats& st, const float c0b[3], float, int, float ce[3])
    {
        const float q = MP_floatLUT2[static_cast<int>(st.meanRaw) & 0xFFFF];
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * q;
    }
#if MP_HAVE_VECTOR_KERNELS
    static constexpr bool kVectorFactor = true;
    MP_TARGET_AVX2 static __m256 factor8(const MP_TMRunState&, const MP_TMStats8& st, const __m256*, __m256)
    {
        return MP_TMGather8(MP_floatLUT2, _mm256_and_si256(_mm256_cvttps_epi32(st.meanRaw), _mm256_set1_epi32(0xFFFF)));
    }
#endif
};
#pragma GCC diagnostic pop

// MP_floatLUT2[j] = log2(1 + v)^v / log2(1 + j / 65535)^v; log2LUT[0] holds 0.001, so no division by 0.
void meanLogTableBand(TaskFuncParams t)
{
    const float v = MP_FrameState<MP_TMRunState>(t).exponent;
    const float B = std::pow(MP_log2LUT[MP_TMIndex(v)], v);
    for (int j = t.first_row; j < t.end_row; ++j)
        MP_floatLUT2[j] = B / std::pow(MP_log2LUT[j], v);
}

struct MeanLin : MP_TMOperator {
    static constexpr bool kDetail = true;
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float lum0, int,
                        float ce[3])
    {
        float x = st.lumsum - st.lumdet;
        x = x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f;
        const float N = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
        const float q = (lum0 + 1.0f) * s.strength / (N * (x + 1.0f)) + (1.0f - s.strength);
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * q;
    }
};

struct MeanExp : MP_TMOperator {
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float lum0, int,
                        float ce[3])
    {
        const float v = s.exponent;
        const float q = st.lumsum > 0.0f ? std::pow((v + lum0) * 0.75f / st.lumsum, v * 1.5f) : 1.0f;
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * q;
    }
};

// Mapped strength s, the exponent 0.999 s, and the weights: flat, or Gaussian of sigma A.
MP_TMDriverSetup setupOf(float strength, bool gauss)
{
    return {.strength = strength, .exponent = strength * 0.999f, .gaussWeights = gauss};
}

}  // namespace meanmappers

int MP_calcPixelTMmeandiff(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params)
{
    MP_TMDriverSetup setup = meanmappers::setupOf(params->p[1][0] * 0.99f + 0.01f, false);
    setup.scratchOutput = true;  // the workers read the colours of neighbouring pixels
    return MP_TMRunMapper<meanmappers::MeanDiff>(setup, width, height, source, destination, sourceBpp,
                                                 destinationBpp, params);
}

int MP_calcPixelTMmeanlog(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params)
{
    MP_TMDriverSetup setup = meanmappers::setupOf(params->p[1][0] + 0.001f, true);
    setup.ownTable = meanmappers::meanLogTableBand;
    return MP_TMRunMapper<meanmappers::MeanLog>(setup, width, height, source, destination, sourceBpp,
                                                destinationBpp, params);
}

int MP_calcPixelTMmeanlin(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params)
{
    return MP_TMRunMapper<meanmappers::MeanLin>(meanmappers::setupOf(params->p[1][0] + 0.001f, true), width, height,
                                                source, destination, sourceBpp, destinationBpp, params);
}

int MP_calcPixelTMmeanexp(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params)
{
    return MP_TMRunMapper<meanmappers::MeanExp>(meanmappers::setupOf(params->p[1][0] + 0.001f, true), width, height,
                                                source, destination, sourceBpp, destinationBpp, params);
}
