#pragma once
// The records the glow benchmarks give the glow operators on the preview: the header the run-kernel operation
// fills and the sliders of each case.

#include <initializer_list>

#include "engine/core/curves.h"
#include "engine/core/params.h"

namespace bench {

// The preview's scale: the ratio of its long side to the full image's.
constexpr float kGlowPreviewScale = 1920.0f / 6000.0f;

inline void glowSliders(MP_Params& p, std::initializer_list<float> values)
{
    int b = 0;
    for (float v : values)
        p.p[b++][0] = v;
}

// The header the run-kernel operation gives a glow operator: the footprint of radius scale * 25.
inline void glowHeader(MP_Params& p)
{
    p.previewscalingfactor = kGlowPreviewScale;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f * 0.65f;
    MP_calcKernelWidths(static_cast<int>(kGlowPreviewScale * 25.0f), &p);
}

// Fire at its defaults but for the flame length.
inline void fireRecord(MP_Params& p, float length)
{
    glowHeader(p);
    glowSliders(p, {0.25f, length, 0.40f, 0.50f, 0.50f, 0.50f, 0.00f});
    p.p[7][2] = 0.7f, p.p[7][3] = 0.22f, p.p[7][4] = 0.05f;
    p.p[8][1] = 100.0f;
}

}  // namespace bench
