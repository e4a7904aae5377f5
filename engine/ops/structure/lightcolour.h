#pragma once
// The colour shift of the light overlays: a light pixel turned in hue and shifted in saturation before it
// is added to the image. Shared by the light overlays (bokeh, neon, frames, glow, windows and beams) and the
// bursts of fireworks and sparklers.

#include <cmath>

#include "engine/core/twins/blend_twin.h"

namespace lightcolour {

// Hue (degrees), saturation and value of a light pixel that is not black, as the beams and windows convert
// it: the chroma is held at 0.001 at least, so a grey light gets the saturation 0.001 / value.
inline void chromaFloorHSV(const float* l, float& hue, float& sat, float& v)
{
    float high = l[0] > l[1] ? l[0] : l[1];
    high = high > l[2] ? high : l[2];
    float low = l[0] < l[1] ? l[0] : l[1];
    low = low < l[2] ? low : l[2];
    float chroma = high - low;
    chroma = chroma > 0.0f ? chroma : 0.001f;
    if (l[0] == high)
        hue = (l[1] - l[2]) / chroma;
    else if (l[1] == high)
        hue = (l[2] - l[0]) / chroma + 2.0f;
    else
        hue = (l[0] - l[1]) / chroma + 4.0f;
    hue *= 60.0f;
    hue += hue < 0.0f ? 360.0f : 0.0f;
    sat = chroma / high;
    v = high < 1.0f ? high : 1.0f;
}

// The light pixel l (0..1) turned by hueShift degrees, its HSV saturation raised by `saturation` (held
// inside 0.001..1); with a positive saturation offset bright lights keep more of their own colour (mix by
// their mean). `chromaFloor` converts the light as the beams and windows do (chromaFloorHSV). A black
// light stays black.
inline void shift(float hueShift, float saturation, bool chromaFloor, const float* l, float* out)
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
    float h = std::fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
    float sat = chroma / (v + 1e-20f);
    if (chromaFloor) {
        chromaFloorHSV(l, h, sat, v);
        h /= 360.0f;
    }
    sat += saturation;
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

// shift() of n light pixels (interleaved 16-bit RGB, sample / 65535 as in addLight) into the planes r, g
// and b: the same arithmetic written with selects instead of branches, so the loop vectorises and noisy
// lights cost no mispredictions; every output has the bits shift() gives the pixel.
void shiftRow(float hueShift, float saturation, bool chromaFloor, const unsigned short* light, int n, float* r,
              float* g, float* b);

// Adds the 16-bit light pixel lp, colour-shifted, with the given strength over the colour c (0..1):
// r = min(1, c + m L (1 + T(c) - c)), L = strength x shifted light, T the power table (65536 entries) at c,
// m the mask weight. Dark pixels gain the full light, bright ones less, and nothing passes white.
inline void addLight(float hueShift, float saturation, float strength, float m, const float* powerTable,
                     const unsigned short* lp, const float* c, float* r)
{
    const float l[3] = {lp[0] * 1.5259022e-05f, lp[1] * 1.5259022e-05f, lp[2] * 1.5259022e-05f};
    float shifted[3];
    shift(hueShift, saturation, false, l, shifted);
    for (int k = 0; k < 3; ++k) {
        const float light = strength * shifted[k];
        const float index = c[k] * 65535.0f;
        const float t = powerTable[index > 0.0f ? (index < 65535.0f ? static_cast<int>(index) : 65535) : 0];
        const float out = c[k] + m * light * (1.0f + t - c[k]);
        r[k] = out < 1.0f ? out : 1.0f;
    }
}

}  // namespace lightcolour
