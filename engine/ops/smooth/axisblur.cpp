// Horizontal and vertical blur: one box pass along rows or along columns, its window a quarter of the
// extent of the drawn line along that axis (r = trunc(|x2 - x1| W / 8), or |y2 - y1| H / 8), with the
// directional blur's glow min(1, 0.707 (b^2 + src^2)) mixed in by the glow slider. Edges repeat the edge
// pixel; panorama mode does not wrap this blur.
//
// The blurred image is made in the scratch image before the bands, which read only their own pixel of it
// and of the source, so the bands write the destination directly.
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace axisblur {

struct State : MP_BandState {
    const unsigned short* blurred = nullptr;  // b
    float glow = 0.0f;                        // g
};

inline void effectOf(const State& s, const float* c, float* r, int x, int y)
{
    const unsigned short* p = s.blurred + 3 * (static_cast<size_t>(y) * static_cast<size_t>(s.width) + x);
    const float g = s.glow;
    for (int k = 0; k < 3; ++k) {
        const float b = p[k] * MP_INV65535;
        const float glow = MP_fmin(1.0f, (b * b + c[k] * c[k]) * 0.707f);
        r[k] = (1.0f - g) * b + g * glow;
    }
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, bool vertical,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    auto* blurred = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!blurred)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, MP_FrameTask(s), MP_FrameValueSlices());
    s.maskingCurve = MP_curveTable2;
    const float* line = params->p[1];
    const float side = static_cast<float>(vertical ? height : width);
    const float a = line[vertical ? 1 : 0] * side, b = line[vertical ? 3 : 2] * side;
    const int radius = MP_toInt(MP_fabs(b - a) * 0.125f, 0, 1 << 30);
    if (radius == 0) {
        std::memcpy(blurred, source, pixels * 6);
    } else {
        // A blur that fails would leave the scratch image stale: nothing is written and the run says why.
        const int blur = vertical ? MP_MT_BoxBlurRGB48Ver(radius, width, height, source, blurred)
                                  : MP_MT_BoxBlurRGB48Hor(radius, width, height, source, blurred);
        if (blur != 0)
            return MP_UI_GetCancelCalculation() ? MP_CANCELLED : MP_OUTOFMEMORY;
    }
    s.blurred = blurred;
    s.glow = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    const MP_TaskFunc worker = s.blend ? MP_FrameBlendBand<State, effectOf> : MP_FramePlainBand<State, effectOf>;
    return MP_FrameRunPasses(worker, MP_FrameTask(s), height, 1);
}

}  // namespace axisblur

int MP_calcPixelHorBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return axisblur::run(width, height, source, destination, params, false, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelVerBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return axisblur::run(width, height, source, destination, params, true, MP_GetKernelBlocks(__func__));
}
