#pragma once
// Drivers of the AI operators and the band state and blend worker they share. Each runs the network of its
// fixed slot over the image (MP_NN_Apply) into a network result image and blends that result into the
// destination in row bands: mixed with the source by the intensity, through the layer control and
// confined by the local shapes. A slot without a network leaves the result image a copy of the input.

#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"

struct MP_Params;

// The engine's band record of the AI drivers (one operator at a time): the frame's size, images, layer
// control and geometry control, plus the mixing intensity and the network result image.
struct MP_AIBandState : MP_BandState {
    float intensity = 0.0f;
    const unsigned short* result = nullptr;
};
extern MP_AIBandState MP_AIState;

// Per pixel: source s and network result n in 0..1, m = n I + (1 - I) s, the layer method with the layer
// opacity, then the shapes of the state's geometry control. The task's shared pointer is an MP_AIBandState.
void MP_AIBlendBand(TaskFuncParams t);
// Runs a band worker over the image in the AI drivers' schedule: W = worker count bands per pass and
// P = max(1, trunc(height / (W * 64))) passes, so a band has at least 64 rows.
void MP_AIRunBands(MP_TaskFunc worker, MP_AIBandState& state);

#define MP_AI_DRIVER(name)                                                                                  \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,     \
             int destinationBpp, MP_Params* params)

MP_AI_DRIVER(MP_calcPixelAIJpgArtifacts);
MP_AI_DRIVER(MP_calcPixelAIDayToNight);
MP_AI_DRIVER(MP_calcPixelAIOptimize);
MP_AI_DRIVER(MP_calcPixelAISunlight);
MP_AI_DRIVER(MP_calcPixelAICompress);
MP_AI_DRIVER(MP_calcPixelAIMicrodetails);
MP_AI_DRIVER(MP_calcPixelAISharpen);
MP_AI_DRIVER(MP_calcPixelAIDenoise);
MP_AI_DRIVER(MP_calcPixelAIGlamour);
MP_AI_DRIVER(MP_calcPixelAIDetails);
MP_AI_DRIVER(MP_calcPixelAIColorBalance);
MP_AI_DRIVER(MP_calcPixelAIColorAge);
MP_AI_DRIVER(MP_calcPixelAIBlueShadow);
MP_AI_DRIVER(MP_calcPixelAIDeHaze);
MP_AI_DRIVER(MP_calcPixelAIHDRContrast);
