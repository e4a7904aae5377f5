#pragma once
// The last step of the denoise operators whose result is masked already (or has no masking curve): per
// pixel the local-shape opacity g first (1 without shapes), where g <= 0 the 16-bit source pixel is copied
// unchanged and nothing is computed; otherwise the operator's colour r (0..1) is blended over the source
// colour s by the layer method and the opacity, clamped to 0..1, mixed with s by g where g < 1 and stored
// truncated. The source pixel is read before the destination pixel is written, so the two may be one image.
#include <cstddef>

#include "engine/core/blend.h"
#include "engine/core/shapes.h"
#include "engine/ops/frame/opframe.h"

// result(in, s, r, x, y): `in` the 16-bit source pixel, s its colour 0..1, r the colour to write.
template <class Result>
inline void MP_DenoiseFinishRows(const MP_BandState& state, const TaskFuncParams& t, Result&& result)
{
    const int width = state.width, height = state.height;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const MP_Params* params = state.params;
    const bool shapes = params->geometry_needed != 0;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = state.source + rowLength * y;
        unsigned short* out = state.destination + rowLength * y;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            const float g = shapes ? MP_calcGeometryMethodOpacity(x, y, width, height, state.geometryControl, params)
                                   : 1.0f;
            if (g <= 0.0f) {
                out[0] = in[0], out[1] = in[1], out[2] = in[2];
                continue;
            }
            float s[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float r[3];
            result(in, s, r, x, y);
            MP_calcLayerMethodOpacity(s, r, state.blendMode, state.opacity);
            if (g < 1.0f)
                MP_calcGeometryMethodBlend(s, r, g);
            out[0] = MP_FrameTo16(r[0]);
            out[1] = MP_FrameTo16(r[1]);
            out[2] = MP_FrameTo16(r[2]);
        }
    }
}

// The finishing band of an operator whose result is a finished 16-bit image `result` of the state's size:
// that image's pixel is the colour blended over the source.
struct MP_DenoiseFinishState : MP_BandState {
    const unsigned short* result = nullptr;
};
void MP_DenoiseFinishImageBand(TaskFuncParams t);
