#pragma once
// What the mask operators share: their derived controls, the planes of the work set and the last steps.

#include <cmath>
#include <cstdint>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/masks/mask_core.h"

namespace maskop {

// Element 0 of a control block; a value that is not a number counts as 0, the control's lower end.
inline float slider(const MP_Params* p, int block)
{
    const float v = p->p[block][0];
    return v == v ? v : 0.0f;
}

// Smoothing radius in pixels of the working image: the slider times `pixels` at full size.
inline float radiusOf(const MP_Params* p, int block, float pixels)
{
    return slider(p, block) * pixels * p->previewscalingfactor;
}

// "Luminanz addieren": sign(v - 0.5) (2 |v - 0.5|)^2; 0.5 adds nothing, 0 gives -1, 1 gives 1.
inline float addFactorOf(float v)
{
    const float d = 2.0f * std::fabs(v - 0.5f);
    return MP_sign(v - 0.5f) * d * d;
}

// "Maske invertieren": trunc(v + 0.4) != 0, so slider values from 0.6 up invert.
inline int invertOf(float v) { return MP_truncToInt(v + 0.4f) != 0 ? 1 : 0; }

// "Maske anzeigen": trunc(v x 16384), the weight of the grey mask over the image.
inline int opacityOf(float v) { return MP_toInt(v * 16384.0f, 0, 16384); }

// The current and combined planes of the work set, or false when the set is missing or holds fewer
// values than the image has pixels (the planes would be written beyond their end).
struct Planes {
    uint16_t* current = nullptr;
    uint16_t* combined = nullptr;
};

inline bool planesFor(int width, int height, Planes* planes)
{
    planes->current = MP_UI_GetCurrentMaskBuffer();
    planes->combined = MP_UI_GetCombinedMaskBuffer();
    if (!planes->current || !planes->combined || width < 1 || height < 1)
        return false;
    const int64_t held = static_cast<int64_t>(MP_UI_GetMaskBufferWidth()) * MP_UI_GetMaskBufferHeight();
    return held >= static_cast<int64_t>(width) * height;
}

// The destination starts as the source (callers normally run in place), then the combined mask is shown
// over it.
inline void showCombined(const uint16_t* source, uint16_t* destination, const Planes& planes, int width,
                         int height, int opacity, const MP_Params* params)
{
    if (source != destination)
        MP_MT_CopyImage(source, destination, width, height);
    MP_showMask(destination, planes.combined, width, height, opacity, params);
}

}  // namespace maskop
