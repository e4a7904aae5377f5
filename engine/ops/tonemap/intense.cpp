// Intense and sigmoid tone mappers (flat spatial weights, s = p[1][0] + 0.001):
//   TMintense  each channel becomes (c q)^(1.5 - lum0) with q = 1.5 (0.4 s + 0.1) / lum0: dark pixels are
//              lifted and flattened, bright ones kept near their value;
//   TMsigmoid  the colour is scaled by m = (1 / |c| + 1) s / 2 (g + 1) lum0 + (1 - s), where 1 / (g + 1) is
//              the logistic curve of 16 delta - 4 (2 log2(1 + lum0) - 1) and delta the signed mean
//              difference of the centre to its neighbours: a pixel brighter than its surroundings gets the
//              larger factor. One factor for all channels keeps hue and saturation.

#include <cmath>

#include "engine/ops/tonemap/drivers.h"
#include "engine/ops/tonemap/tmframe.h"

namespace intense {

struct Intense : MP_TMOperator {
    static void formula(const MP_TMRunState& s, const MP_TMStats&, const float c0b[3], float lum0, int,
                        float ce[3])
    {
        const float q = lum0 > 0.0f ? ((s.strength * 0.4f + 0.1f) / lum0) * 1.5f : 0.0f;
        for (int c = 0; c < 3; ++c)
            ce[c] = std::pow(c0b[c] * q, 1.5f - lum0);
    }
};

struct Sigmoid : MP_TMOperator {
    static constexpr bool kSigned = true;
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float lum0, int lum0i,
                        float ce[3])
    {
        const float nrm = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
        const float g = std::exp(16.0f * st.delta - (8.0f * MP_log2LUT[lum0i] - 4.0f));
        const float m = ((1.0f / nrm + 1.0f) * s.strength * 0.5f) * ((g + 1.0f) * lum0) + (1.0f - s.strength);
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * m;
    }
};

}  // namespace intense

int MP_calcPixelTMintense(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params)
{
    return MP_TMRunMapper<intense::Intense>({.strength = params->p[1][0] + 0.001f}, width, height, source,
                                            destination, sourceBpp, destinationBpp, params);
}

int MP_calcPixelTMsigmoid(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params)
{
    return MP_TMRunMapper<intense::Sigmoid>({.strength = params->p[1][0] + 0.001f}, width, height, source,
                                            destination, sourceBpp, destinationBpp, params);
}
