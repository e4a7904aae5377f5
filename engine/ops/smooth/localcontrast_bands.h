#pragma once
// The band workers of local contrast, shared with its masked form (masklocalcontrast.cpp), which differs
// only in how the detail mask is made and shown.
#include "engine/core/params.h"
#include "engine/core/tasks.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/lcwindow.h"

namespace localcontrast {

struct State : MP_BandState {
    lcwindow::Walk walk;                    // the footprint over the luminance plane
    MP_Footprint footprint;                 // the same footprint, for the row sums
    float strength = 0.0f;                  // s
    const unsigned short* mask = nullptr;   // M, the detail mask
    const float* amplification = nullptr;   // P
    const float* curve = nullptr;           // C, the masking curve
};

// Amplification P[i] = (i / 65535)^(1 + 4 i / 65535) into MP_curveTable and the range weights into
// MP_diffTable, for the slice's indices.
void amplificationSlice(int first, int end);

// Fast worker on the 16-bit scale (no blend, full opacity, no shapes) and full worker on the 0..1 scale;
// both write the state's destination row by row and read neighbourhoods only from the planes.
void fastBand(TaskFuncParams t);
void blendBand(TaskFuncParams t);

// Sets the state's footprint (radius, lattice step) over its luminance plane, in `window`, and prepares
// the row sums of its bands. False when their memory cannot be had.
bool prepareRows(State& s, MP_Window& window, int radius, int step);

// The record of the denoise step: strength 0.5, a flat masking curve at 1, no blend, full opacity, no
// shapes; everything else as the caller's record.
void denoiseRecord(MP_Params& copy);

}  // namespace localcontrast
