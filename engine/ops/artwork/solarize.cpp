// Colour solarisation: the luminance runs through a triangle wave whose frequency k grows with the
// strength, so bright tones fold back into dark ones one or more times; the colour keeps its direction
// and is scaled so that its largest channel equals the folded value. k = 0.999 folds nothing but still
// sets the largest channel to the luminance, which darkens saturated colours; grey stays grey.

#include <cmath>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace solarize {

struct State : MP_BandState {
    float frequency = 1.999f;  // k, 0.999..5.999
};

inline void solarized(const State& s, const float* c, float* r, int, int)
{
    const MP_Params* p = s.params;
    const float v = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    float t = v * s.frequency;
    if (t >= 2.0f)
        t -= 2.0f;
    if (t >= 2.0f)
        t -= 2.0f;
    const float a = 1.0f / std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] + 0.001f);
    const float d[3] = {c[0] * a, c[1] * a, c[2] * a};
    const float largest = std::fmax(d[0], std::fmax(d[1], d[2]));
    if (!(t > 0.0f && v > 0.0f && largest > 0.0f)) {
        r[0] = c[0];
        r[1] = c[1];
        r[2] = c[2];
        return;
    }
    const float f = (t > 1.0f ? 2.0f - t : t) / largest;
    r[0] = d[0] * f;
    r[1] = d[1] * f;
    r[2] = d[2] * f;
}

}  // namespace solarize

int MP_calcPixelColorSolarize(int width, int height, unsigned short* source, unsigned short* destination,
                              int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    solarize::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.frequency = artframe::unit(params->p[0][0]) * 5.0f + 0.999f;
    MP_FrameSetImages(s, width, height, source, destination, params);
    MP_TaskFunc worker = s.blend ? MP_FrameBlendBand<solarize::State, solarize::solarized>
                                 : MP_FramePlainBand<solarize::State, solarize::solarized>;
    return artframe::runStandardPasses(worker, MP_FrameTask(s), height, artframe::kProgressStandard);
}
