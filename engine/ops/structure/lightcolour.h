#pragma once
// The colour shift of the light overlays: a light pixel turned in hue and shifted in saturation before it
// is added to the image. Shared by the bokeh and neon lights and the bursts of fireworks and sparklers.

#include <cmath>

#include "engine/core/twins/blend_twin.h"

namespace lightcolour {

// The light pixel l (0..1) turned by hueShift degrees, its HSV saturation raised by `saturation` (held
// inside 0.001..1); with a positive saturation offset bright lights keep more of their own colour (mix by
// their mean). A black light stays black.
inline void shift(float hueShift, float saturation, const float* l, float* out)
{
    if (!(l[0] > 0.0f || l[1] > 0.0f || l[2] > 0.0f)) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    float k = 0.0f, g = l[1], b = l[2];
    if (l[2] > l[1]) {
        k = -1.0f;
        g = l[2];
        b = l[1];
    }
    float v = l[0];
    if (g > l[0]) {
        k = -1.0f / 3.0f - k;
        v = g;
        g = l[0];
    }
    const float chroma = v - (g < b ? g : b);
    const float h = std::fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
    float sat = chroma / (v + 1e-20f) + saturation;
    sat = sat < 0.001f ? 0.001f : (sat > 1.0f ? 1.0f : sat);
    float hue = 360.0f * h + hueShift;
    hue += hue < 0.0f ? 360.0f : 0.0f;
    hue -= hue >= 360.0f ? 360.0f : 0.0f;
    MP_twHSVtoRGB(hue / 360.0f, sat, v, out);
    if (saturation > 0.0f) {
        const float m = (l[0] + l[1] + l[2]) * 0.33333f;
        for (int c = 0; c < 3; ++c)
            out[c] = (1.0f - m) * out[c] + m * l[c];
    }
}

}  // namespace lightcolour
