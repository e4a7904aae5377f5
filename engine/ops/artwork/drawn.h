#pragma once
// Helpers of the drawn artwork operators, which paint cells, spheres and marks one at a time on the
// calling thread instead of walking rows: the ending of one pixel when the result is blended over the
// source.

#include <cstddef>

#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"

namespace drawn {

// The local-shape opacity of pixel (x, y) (1 without shapes).
inline float shapeOpacity(const MP_BandState& s, int x, int y)
{
    return s.params->geometry_needed != 0
               ? MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.geometryControl, s.params)
               : 1.0f;
}

// Writes into `out` the effect colour r (0..1) blended over the 16-bit source pixel `in` by the state's
// layer method and opacity, then mixed with the source by the shape opacity g (g <= 0 keeps the source).
inline void blendPixel(const MP_BandState& s, const unsigned short* in, const float* effect, float g,
                       unsigned short* out)
{
    float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
    if (g > 0.0f) {
        float r[3] = {effect[0], effect[1], effect[2]};
        MP_calcLayerMethodOpacity(c, r, s.blendMode, s.opacity);
        if (g < 1.0f)
            MP_calcGeometryMethodBlend(c, r, g);
        c[0] = r[0];
        c[1] = r[1];
        c[2] = r[2];
    }
    out[0] = MP_FrameTo16(c[0]);
    out[1] = MP_FrameTo16(c[1]);
    out[2] = MP_FrameTo16(c[2]);
}

}  // namespace drawn
