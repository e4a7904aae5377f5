#pragma once
// Processor drivers of the colour operators, each named by its kernel name and with the MP_KernelDriver
// signature (engine/exec/dispatcher.h): width, height, 16-bit RGB source and destination (may be the same
// image), bytes per pixel in and out (6 and 6), the parameter record. They return MP_SUCCESS, or
// MP_OUTOFMEMORY when their work memory cannot be had (the destination is then untouched). Band workers
// that drivers of other families start themselves are declared here too.

#include "engine/core/tasks.h"

struct MP_Params;

// ---- RGB transform and weighted RGB (rgbtransform.cpp, resultblend.cpp)

// Black point, gamma and white point per channel (blocks 0..8, red, green, blue in threes); layer 9,
// shapes 10.
int MP_calcPixelRGBTransform(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
// Each channel stretched from a black point found in its histogram (blocks 0, 1, 2 the spread fraction of
// pixels allowed below it) to 1; layer 3, shapes 4.
int MP_calcPixelWeighedRGB(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);

// Result blend family: the row band workers with which an operator blends its own result, held as a
// 16-bit RGB image in the band state's `table` (never the destination), over the source into the
// destination (source and destination may be the same image). Per pixel: the local-shape opacity g of
// shape control k (1 without shapes; g = 0 writes the source's round trip), the layer method and the
// opacity over the source, a clamp to 0..1, the mix by g; the frame's blend of one pixel. The caller runs
// MP_FramePrepareBlend (or MP_prepareGeometry on control k and fills blendMode and opacity) first and sets
// width, height, source, destination, table and params of the state. The workers differ only in k:
void MP_WeighedRGBBlendBand(TaskFuncParams t);    // k = 2
void MP_RGBTransformBlendBand(TaskFuncParams t);  // k = 4
void MP_BlendBandC5(TaskFuncParams t);            // k = 5
void MP_BlendBandC8(TaskFuncParams t);            // k = 8
void MP_BlendBandC9(TaskFuncParams t);            // k = 9
void MP_BlendBandC10(TaskFuncParams t);           // k = 10

// ---- Colour intensity and vibrance (intensity.cpp)

// Colourfulness by a log-power curve per channel at a kept channel sum (block 0), masked by a curve of the
// luminance (block 1); layer 2, shapes 3. Vibrance weights the change by saturation and hue, the smart
// form further by the saturation term.
int MP_calcPixelColorIntensity(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelColorVibrance(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelSmartColorVibrance(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBpp, int destinationBpp, MP_Params* params);
// Value band worker of the three: MP_curveTable = the log-power curve, MP_curveTable2 = the masking curve
// of control block 1, for the slice's indices.
void MP_ColorIntensityLUTBand(TaskFuncParams t);
