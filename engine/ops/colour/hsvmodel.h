#pragma once
// The hue, saturation and value model of the colour operators (value = largest channel, saturation =
// chroma / value), in single precision on colours of 0..1. Shared by the HSL operators and the pastel band
// worker so that both round-trip a colour identically.
#include <cmath>

#include "engine/core/mathutil.h"

namespace hsvmodel {

// RGB (0..1) to hue (degrees), saturation and value. The chroma is floored at 0.001, so a grey pixel gets
// hue 0 and saturation 0.001 / value; black gives 0, 0, 0.
inline void toHSV(float r, float g, float b, float& h, float& s, float& v)
{
    v = MP_fmax(r, MP_fmax(g, b));
    float c = v - MP_fmin(r, MP_fmin(g, b));
    if (c <= 0.0f)
        c = 0.001f;
    if (v == 0.0f) {
        h = s = 0.0f;
        return;
    }
    if (r == v)
        h = (g - b) / c;
    else if (g == v)
        h = (b - r) / c + 2.0f;
    else
        h = (r - g) / c + 4.0f;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    s = c / v;
}

// Hue (0..720 degrees), saturation and value back to RGB by sectors of 60 degrees; a hue that is not a
// number (no sector) leaves the source colour `c`.
inline void toRGB(float h, float s, float v, const float* c, float* out)
{
    if (s == 0.0f) {
        out[0] = out[1] = out[2] = v;
        return;
    }
    const float sector = (h >= 360.0f ? h - 360.0f : h) * 0.016666666f;
    const float i = std::floor(sector);
    const float f = sector - i;
    const float p = v * (1.0f - s), q = v * (1.0f - f * s), t = v * (1.0f - (1.0f - f) * s);
    switch (static_cast<int>(i >= 0.0f && i < 6.0f ? i : -1.0f)) {
    case 0: out[0] = v, out[1] = t, out[2] = p; break;
    case 1: out[0] = q, out[1] = v, out[2] = p; break;
    case 2: out[0] = p, out[1] = v, out[2] = t; break;
    case 3: out[0] = p, out[1] = q, out[2] = v; break;
    case 4: out[0] = t, out[1] = p, out[2] = v; break;
    case 5: out[0] = v, out[1] = p, out[2] = q; break;
    default: out[0] = c[0], out[1] = c[1], out[2] = c[2]; break;
    }
}

}  // namespace hsvmodel
