#pragma once
// Processor drivers of the tone-mapping operators, each named by its kernel name and with the
// MP_KernelDriver signature (engine/exec/kernel_row.h): width, height, 16-bit RGB source and destination
// (may be the same image), bytes per pixel in and out, the parameter record. They return MP_SUCCESS, or
// MP_OUTOFMEMORY when their work memory cannot be had (the destination is then untouched).
// Drivers that run their rows in progress passes return MP_CANCELLED when the engine's cancel flag stopped
// them (the destination is then partly written and must not be used).
//
// The local tone mappers share their controls: block 0 radius (0..1 of 500 pixels, scaled by the preview
// and the unit multiplier), 1 strength, 2 light compression, 3 and 4 kept without effect, 5 masking curve,
// 6 layer, 7 local shapes.

#include "engine/core/runtables.h"

struct MP_Params;

#define MP_TM_DRIVER(name)                                                                                  \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,     \
             int destinationBpp, MP_Params* params)

// Kernel-mean mappers (meanmappers.cpp): a gain from the bilateral mean luminance of the neighbourhood.
MP_TM_DRIVER(MP_calcPixelTMmeandiff);  // ratio to the mean, applied to the mean colour
MP_TM_DRIVER(MP_calcPixelTMmeanlog);   // logarithmic ratio
MP_TM_DRIVER(MP_calcPixelTMmeanlin);   // linear ratio corrected by the local detail
MP_TM_DRIVER(MP_calcPixelTMmeanexp);   // power of the ratio
// Gradient-domain mapper (fattal.cpp): attenuation by the local mean and the local gradient strength.
MP_TM_DRIVER(MP_calcPixelTMfattal);
// Luminance-gradient mappers (gradlum.cpp).
MP_TM_DRIVER(MP_calcPixelTMgradlum);
MP_TM_DRIVER(MP_calcPixelTMconstgradlum);
MP_TM_DRIVER(MP_calcPixelTMlummeangrad);
// Intense and sigmoid mappers (intense.cpp).
MP_TM_DRIVER(MP_calcPixelTMintense);
MP_TM_DRIVER(MP_calcPixelTMsigmoid);
// Multi-scale Retinex with colour restoration (retinex.cpp): block 0 scale count, 1 intensity, 2 dynamic,
// 5 masking curve over the source brightness, 6 layer, 7 local shapes.
MP_TM_DRIVER(MP_calcPixelRetinex);     // per channel
MP_TM_DRIVER(MP_calcPixelLumRetinex);  // on the luminance, each channel restored against it

#undef MP_TM_DRIVER

// The tone-mapping core pass (corepass.cpp) of the iterative tone mapping: pulls every pixel towards a
// common brightness by a gain of its neighbourhood's mean (1 where the mean equals the strength s =
// p[1][0] 0.999 + 0.001). Blocks 0, 1, 2 and 5 take part; no layer, no shapes, no progress, no memory of its
// own: luminance is the caller's plane (width x height) and weights its artefact-weight plane (three per
// pixel). Source and destination may be the same. Returns MP_SUCCESS, or MP_OUTOFMEMORY for a null plane.
int MP_calcTMCorePass(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                      int destinationBpp, MP_Params* params, unsigned short* luminance, unsigned short* weights);

// The 65536 gains of the last core pass of the run (MP_calcTMCorePass fills it before its rows), one of the
// run's tables (engine/core/runtables.h).
#define MP_TMGainLUT (MP_runTables->toneGain)

// Recursive Gaussian (Young and van Vliet) of one scale: out = B in + (b1 y1 + b2 y2 + b3 y3) / b0.
struct MP_GaussCoefficients {
    float B, b0, b1, b2, b3;
};
MP_GaussCoefficients MP_calcGaussCoefficients(float sigma);
// Retinex scale count trunc(4 p[0][0] + 1) in 1..5, the largest scale l = trunc(longer side / 20) in
// 20..250, and the scales 2 + (l / 2) (i / max(1, n - 1))^2, i = 0..n - 1.
int MP_calcRetinexScaleCount(float control);
int MP_calcRetinexLargestScale(int width, int height);
void MP_calcRetinexScales(float* scales, int n, int largest);

// ---- Iterative tone mapping (iterative.cpp)
// Four passes of a tone-mapping step and a finishing step on a work image, then the masking curve of
// block 5 over the source luminance, the layer of block 6 and the shapes of block 7. The step reads blocks
// 0..2 (the core pass's radius, strength and light compression; a network step's intensity and pre-curve).

// brilliance / contrast choose the finishing step (soft contrast, share 0.25 / soft detail, share 0.4);
// mode 0 the core pass, 3..6 the network steps of slots 60..63, 23..26 those of slots 70..73. Returns
// MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when a buffer or a step fails.
int MP_calcIterativeTM(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                       int destinationBpp, MP_Params* params, int brilliance, int contrast, int mode);
// The final mix: work = curve(L) work + (1 - curve(L)) source at the source luminance L, in 14-bit fixed
// point; nothing when every knot of block 5 is above 0.999.
void MP_calcIterativeTMCurveMix(int width, int height, const unsigned short* source, unsigned short* work,
                                MP_Params* params);

// The flat masking share of a pass, min(1, (brilliance ? 0.25 : 0.4) / (passes / 4)), and the finishing
// radius of pass i (0-based), factor ((i + 1) / passes)^exponent.
float MP_IterativeTMShare(int brilliance, int passes);
float MP_IterativeTMFinishingRadius(int pass, int passes, float factor, float exponent);

#define MP_TM_ITER_DRIVER(name)                                                                             \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,     \
             int destinationBpp, MP_Params* params)
MP_TM_ITER_DRIVER(MP_calcPixelTMitercontrast);
MP_TM_ITER_DRIVER(MP_calcPixelTMiterbrillance);
MP_TM_ITER_DRIVER(MP_calcPixelTMiterAI01);
MP_TM_ITER_DRIVER(MP_calcPixelTMiterAI02);
MP_TM_ITER_DRIVER(MP_calcPixelTMiterAI03);
MP_TM_ITER_DRIVER(MP_calcPixelTMiterAI04);
MP_TM_ITER_DRIVER(MP_calcPixelTMiterAIU01);
MP_TM_ITER_DRIVER(MP_calcPixelTMiterAIU02);
MP_TM_ITER_DRIVER(MP_calcPixelTMiterAIU03);
MP_TM_ITER_DRIVER(MP_calcPixelTMiterAIU04);
#undef MP_TM_ITER_DRIVER
