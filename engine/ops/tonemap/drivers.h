#pragma once
// Processor drivers of the tone-mapping operators, each named by its kernel name and with the
// MP_KernelDriver signature (engine/exec/kernel_row.h): width, height, 16-bit RGB source and destination
// (may be the same image), bytes per pixel in and out, the parameter record. They return MP_SUCCESS, or
// MP_OUTOFMEMORY when their work memory cannot be had (the destination is then untouched).
//
// The local tone mappers share their controls: block 0 radius (0..1 of 500 pixels, scaled by the preview
// and the unit multiplier), 1 strength, 2 light compression, 3 and 4 kept without effect, 5 masking curve,
// 6 layer, 7 local shapes.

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

// The 65536 gains of the last core pass (MP_calcTMCorePass fills it before its rows).
extern float MP_TMGainLUT[65536];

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
