#pragma once
// Helpers of the drawn artwork operators, which paint cells, spheres and marks one at a time instead of
// walking rows: the ending of one pixel when the result is blended over the source, and the maximum that
// bands drawing into one shared plane raise its samples with.

#include <atomic>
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

// Raises a plane sample to v unless it holds more already, safe against other bands doing the same: the
// plane ends as the largest value written to each sample, whatever the timing.
inline void raise(unsigned short& sample, unsigned short v)
{
    std::atomic_ref<unsigned short> cell(sample);
    unsigned short old = cell.load(std::memory_order_relaxed);
    while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}

}  // namespace drawn
