#pragma once
// Band workers of the velvet smoothing (an operator of another family that starts them over row bands):
// its strength blend of an effect image over the source, and its finish of the effect image over the
// source with the layer control and the local shapes.
#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"

struct MP_VelvetBandState : MP_BandState {
    const unsigned short* effect = nullptr;  // E, RGB48 of the state's size
    unsigned short* output = nullptr;        // O of the blend band (may be E itself)
    float intensity = 1.0f;                  // a, 0..1
};

// For the band's rows: res = layer method 102 of E over S (both / 65535); when a < 1, res = (1 - a) S + a res;
// O = trunc(clamp(res, 0, 1) * 65535). No shapes, no masking.
void MP_calcVelvetBlendBand(TaskFuncParams t);

// For the band's rows: the frame's finish of the effect pixel E over the source S (layer method, opacity and
// local shapes of the state, as MP_FramePrepareBlend filled them; no masking curve), written to the state's
// destination; a shape opacity of 0 or less writes S.
void MP_calcVelvetFinishBand(TaskFuncParams t);
