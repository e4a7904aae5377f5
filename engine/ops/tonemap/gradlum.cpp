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

inline void scale(const float c0b[3], float F, float ce[3])
{
    for (int c = 0; c < 3; ++c)
        ce[c] = c0b[c] * F;
}

struct GradLum : MP_TMOperator {
    static constexpr bool kMaskAtFloat = true;
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float lum0, int,
                        float ce[3])
    {
        const float tm = s.strength * 0.99f;
        const float v = st.lumsum / (lum0 + 0.01f) * st.lumdist;
        const float n = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
        scale(c0b, ((1.0f - tm) + tm * 0.75f / (lum0 + 0.01f)) * (1.0f - v) + v / n, ce);
    }
};

struct ConstGradLum : MP_TMOperator {
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float, int, float ce[3])
    {
        const float q = std::sqrt(std::sqrt(st.lumdist));
        scale(c0b, (1.0f - s.strength) + s.strength * (q + (1.0f - q) * 0.75f / (st.lumsum + 0.01f)), ce);
    }
};

struct LumMeanGrad : MP_TMOperator {
    static constexpr bool kSigned = true;
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float, int, float ce[3])
    {
        const float ld = st.delta;
        const float t = ld >= 0.0f ? MP_floatLUT2[MP_TMIndex(ld)] : -MP_floatLUT2[MP_TMIndex(-ld)];
        scale(c0b, (1.0f - s.strength) + s.strength * (1.0f / (st.lumsum + 0.01f) + t), ce);
    }
};

// MP_floatLUT2[j] = (j / 65535)^(1 - s / 2).
void powerTableBand(TaskFuncParams t)
{
    const float e = 1.0f - MP_FrameState<MP_TMRunState>(t).strength * 0.5f;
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

int MP_calcPixelTMlummeangrad(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params)
{
    // The power table reads the strength from the run state, which the skeleton fills before its tables.
    return MP_TMRunMapper<gradlum::LumMeanGrad>(
        {.strength = params->p[1][0] + 0.001f, .ownTable = gradlum::powerTableBand}, width, height, source,
        destination, sourceBpp, destinationBpp, params);
}
