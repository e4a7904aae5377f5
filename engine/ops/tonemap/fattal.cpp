// Gradient-domain tone mapper: the tone-compressed colour is scaled by F = (1 - s) + s a with the
// attenuation a = (s / lumsum) (lumsum / s)^(lumdist + 0.05). In a flat neighbourhood (lumdist = 0)
// F = (1 - s) + s (s / L)^0.95 divides by the local mean and pulls regions towards a common brightness;
// where local differences are strong (lumdist near 0.95) a approaches 1 and the pixel keeps its value.
// The centre luminance of the kernel workers is computed in float from the source pixel.

#include <cmath>

#include "engine/ops/tonemap/drivers.h"
#include "engine/ops/tonemap/tmframe.h"

namespace fattal {

struct Attenuation : MP_TMOperator {
    static constexpr bool kCentreFromSource = true;
    static void formula(const MP_TMRunState& s, const MP_TMStats& st, const float c0b[3], float, int, float ce[3])
    {
        const float str = s.strength;
        const float a =
            st.lumsum <= 0.0f ? 0.0f : (str / st.lumsum) * std::pow(st.lumsum * (1.0f / str), st.lumdist + 0.05f);
        const float F = (1.0f - str) + str * a;
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * F;
    }
};

}  // namespace fattal

int MP_calcPixelTMfattal(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBpp, int destinationBpp, MP_Params* params)
{
    // The table fills of this mapper use at most 16 slices.
    return MP_TMRunMapper<fattal::Attenuation>({.strength = params->p[1][0] + 0.001f, .cappedSlices = true}, width,
                                               height, source, destination, sourceBpp, destinationBpp, params);
}
