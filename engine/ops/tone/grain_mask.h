#pragma once
// Masking of the grain family: a six-knot curve of the source luminance weights the grain, as a float
// table (0..1, for the blending forms) and the same in 14-bit fixed point (16384 = 1, for the integer
// forms), both indexed by a 16-bit luminance index formed with 14-bit weights trunc(weight * 16383).
#include <cstdint>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"

// Value band worker body: MP_curveTable[first..end - 1] = the curve of control block `block`, then the
// same slice of the first integer table in 14-bit fixed point.
inline void MP_GrainMaskSlice(const TaskFuncParams& t, int block)
{
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable, t.params, block);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_intCurveTables[i] = static_cast<int>(MP_curveTable[i] * 16384.0f);
}

// A stored control held to lo..hi before it is truncated or used as a size; not a number gives lo.
inline float MP_GrainControl(float v, float lo, float hi) { return MP_clamp(v, lo, hi); }

// Luminance index weights trunc(weight * 16383), each weight taken as 0..1.
struct MP_GrainMaskWeights {
    uint32_t r = 0, g = 0, b = 0;
};

inline MP_GrainMaskWeights MP_GrainMaskWeightsOf(const MP_Params* params)
{
    const auto weight = [](float w) { return static_cast<uint32_t>(MP_GrainControl(w, 0.0f, 1.0f) * 16383.0f); };
    return {weight(params->lumr), weight(params->lumg), weight(params->lumb)};
}

// (wr R + wg G + wb B) >> 14 of a 16-bit RGB pixel, kept to 16 bits.
inline uint32_t MP_GrainMaskIndex(const MP_GrainMaskWeights& w, const unsigned short* in)
{
    return ((w.r * in[0] + w.g * in[1] + w.b * in[2]) >> 14) & 0xFFFFu;
}

// A channel plus grain, clamped to 0..65535.
inline int MP_GrainAdd(int c, int g)
{
    const int v = c + g;
    return v < 0 ? 0 : (v > 65535 ? 65535 : v);
}
