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

// ---- Slot runs of the later AI operators (styles, HDR weights, tone-mapping steps, MD sharpen, masks) and
// of the AI denoise

// Runs the network of `slot` over `input` into `result` (which the caller has filled, usually with a copy of
// the input: the inference leaves it as it is when it cannot prepare its features), mixed with the input by
// `intensity` times the masking curve `knots` (x0, y0 ... x5, y5) at the input grey. False, writing
// nothing, for an empty slot.
bool MP_AIApplySlot(int slot, const unsigned short* input, unsigned short* result, int width, int height,
                    float intensity, const float* knots, int progressCode, float progressBase, float progressScale);

// Network tone-mapping step of the iterative tone mapping (aisteps.cpp): the image bent by a pre-curve of
// strength p[2][0] (0.25 the identity, higher darker), the slot's network mixed in by p[1][0] through the
// masking curve of block 5 (y scaled by 0.7, 0.93, 1, 1, 0.93, 0.7), the layer of block 6, the shapes of
// block 7. A slot below 0 runs no network.
int MP_calcAITonemapStep(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params, int slot);
MP_AI_DRIVER(MP_calcAITonemapStep01);   // slot 60
MP_AI_DRIVER(MP_calcAITonemapStep02);   // 61
MP_AI_DRIVER(MP_calcAITonemapStep03);   // 62
MP_AI_DRIVER(MP_calcAITonemapStep04);   // 63
MP_AI_DRIVER(MP_calcAITonemapStepU01);  // 70
MP_AI_DRIVER(MP_calcAITonemapStepU02);  // 71
MP_AI_DRIVER(MP_calcAITonemapStepU03);  // 72
MP_AI_DRIVER(MP_calcAITonemapStepU04);  // 73

// AI MD sharpen: quality p[0][0] picks slot 50..53 (MP_AIMDSharpenSlot), intensity p[1][0], masking curve
// block 2 (y scaled by 0.5, 0.9, 1, 1, 0.9, 0.5), layer 3, shapes 4.
MP_AI_DRIVER(MP_calcPixelAIMDSharpen);
// Slot of a quality: s = 3 q + 0.01; 53 from s = 3, 52 from 2, 51 from 1, 50 from 0, -1 below.
int MP_AIMDSharpenSlot(float quality);

// AI HDR merge weights (aihdr.cpp): a weight plane (width x height 16-bit values, 1..65535) of one
// exposure from the network of slot 80 / 81; gain p[2][0], curve exponent 2 p[3][0] + 0.5. An empty slot
// gives the constant plane 32768; MP_OUTOFMEMORY, the plane untouched, when the features cannot be had.
MP_AI_DRIVER(MP_calcPixelAIHDR01);
MP_AI_DRIVER(MP_calcPixelAIHDR02);

// AI styles (aistyles.cpp). Landscape looks: 0 "Intensität", 1 "Helligkeit", 2 "Farbe", 3 "Kontrast",
// 4 masking curve, 5 layer, 6 shapes. Painted looks: 0 "Intensität", 1 "Details", 2 "Farbe", 3 "Kontrast",
// 4 "Pinselsize", 5 layer, 6 shapes. "AI Fairytale": 0 "Intensität", 1 "Helligkeit", 2 "Kontrast", 3 "Farbe",
// 4 layer, 5 shapes.
MP_AI_DRIVER(MP_calcPixelAILandscapeAutumn);    // slot 90
MP_AI_DRIVER(MP_calcPixelAILandscapeBW2Col);    // 91, on the grey image
MP_AI_DRIVER(MP_calcPixelAILandscapeIRPurple);  // 92
MP_AI_DRIVER(MP_calcPixelAILandscapeSunset);    // 93
MP_AI_DRIVER(MP_calcPixelAILandscapeWinter);    // 94
MP_AI_DRIVER(MP_calcPixelAIArtwork2);           // 150
MP_AI_DRIVER(MP_calcPixelAIArtwork5);           // 151
MP_AI_DRIVER(MP_calcPixelAIArtwork6);           // 152
MP_AI_DRIVER(MP_calcPixelAIArtwork9);           // 153
MP_AI_DRIVER(MP_calcPixelAIFairytale);          // 154
