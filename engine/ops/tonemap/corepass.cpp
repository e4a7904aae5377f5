// Tone-mapping core pass of the iterative tone mapping: every pixel's tone-compressed colour is scaled by
// a gain G of its neighbourhood's mean m (flat spatial weights): G(m) = (1 - s) + (m / s)^(1/16) s^2 / m,
// which is 1 at m = s, above 1 below it and below 1 above it, and 1 - s at m = 0. The gain is one lookup
// in a table built per call; the pass works on the caller's buffers and allocates nothing.

#include <cmath>

#include "engine/ops/tonemap/drivers.h"
#include "engine/ops/tonemap/tmframe.h"

namespace corepass {

struct Gain : MP_TMOperator {
    static constexpr bool kCentreFromSource = true;
    static void formula(const MP_TMRunState&, const MP_TMStats& st, const float c0b[3], float, int, float ce[3])
    {
        const float g = MP_TMGainLUT[MP_TMIndex(st.lumsum)];
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * g;
    }
};

void gainTableBand(TaskFuncParams t)
{
    const float s = MP_FrameState<MP_TMRunState>(t).strength;
    for (int j = t.first_row; j < t.end_row; ++j) {
        if (j == 0) {
            MP_TMGainLUT[0] = 1.0f - s;
            continue;
        }
        const float m = static_cast<float>(j) * MP_INV65535;
        MP_TMGainLUT[j] = (1.0f - s) + std::pow(m / s, 0.0625f) * (s * s / m);
    }
}

}  // namespace corepass

int MP_calcTMCorePass(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                      int destinationBpp, MP_Params* params, unsigned short* luminance, unsigned short* weights)
{
    MP_TMDriverSetup setup{.strength = params->p[1][0] * 0.999f + 0.001f, .ownTable = corepass::gainTableBand};
    MP_TMSetWorkers<corepass::Gain>(setup);
    return MP_TMRunOnPlanes(setup, width, height, source, destination, sourceBpp, destinationBpp, params, luminance,
                            weights);
}
