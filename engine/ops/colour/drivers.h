#pragma once
// Processor drivers of the colour operators, each named by its kernel name and with the MP_KernelDriver
// signature (engine/exec/dispatcher.h): width, height, 16-bit RGB source and destination (may be the same
// image), bytes per pixel in and out (6 and 6), the parameter record. They return MP_SUCCESS, or
// MP_OUTOFMEMORY when their work memory cannot be had (the destination is then untouched). Band workers
// that drivers of other families start themselves are declared here too.

#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"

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

// ---- Channel gamma, colour balance and colour exchange (channel.cpp)

// Band state of the per-channel power tables: the frame state plus one exponent per channel.
struct MP_ChannelPowerState : MP_BandState {
    float exponentR = 1.0f, exponentG = 1.0f, exponentB = 1.0f;
};

// Value band workers over an MP_ChannelPowerState: entries first_row..end_row - 1 of MP_curveTable,
// MP_curveTable2 and MP_curveTable3 become (i / 65535)^e of red, green and blue; the integer form fills
// the three tables of MP_intCurveTables with trunc((i / 65535)^e * 65535). Callers wait for all slices
// before a row band reads the tables.
void MP_ChannelPowerTableBand(TaskFuncParams t);
void MP_ChannelPowerIntTableBand(TaskFuncParams t);

// One power curve per channel (blocks 0..2, 0.5 is exponent 1); layer 3, shapes 4.
int MP_calcPixelGammaColor(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);
// The same curves, each slider also lifting the two other channels by half its deviation; layer 3, shapes 4.
int MP_calcPixelColorBalance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
// Cross-fades red with green, then red with blue, then green with blue (blocks 0..2); layer 3, shapes 4.
int MP_calcPixelColorExchange(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Colour mix and colour temperature (colourmix.cpp)

// Mixes the colour of block 1 (elements 2..4), scaled to each pixel's luminance, into the fraction given by
// slider 0; layer 2, shapes 3.
int MP_calcPixelColorMix(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBpp, int destinationBpp, MP_Params* params);
// Warms or cools by per-channel power curves from the slider position (block 0), weighted by the masking
// curve of block 1 over luminance; layer 2, shapes 3.
int MP_calcPixelColorTemperature(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params);

// ---- HSL operators (hsl.cpp)

// Hue (block 0), saturation (1) and value (2) shifts in the HSV model, weighted by the masking curve of
// block 3 over luminance; layer 4, shapes 5. RYBHSL turns the hue on the red-yellow-blue wheel.
int MP_calcPixelHSL(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                    int destinationBpp, MP_Params* params);
int MP_calcPixelRYBHSL(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                       int destinationBpp, MP_Params* params);
// The same shifts only near the reference colour of block 4, by tolerance (block 3); layer 5, shapes 6.
int MP_calcPixelAdjustHSL(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params);

// ---- Negative, sepia, channel curves, colour palette and spectra, photo reflector (negative.cpp,
// palette.cpp, reflector.cpp)

// Inverts every channel; layer 0, shapes 1.
int MP_calcPixelNegative(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params);
// Tones towards luminance times the colour of block 1 (elements 2..4), weighted by the masking curve of
// block 0 over luminance; layer 2, shapes 3.
int MP_calcPixelSepia(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                      int destinationBpp, MP_Params* params);
// An S-curve per channel: gamma (blocks 0, 2, 4) and steepness (blocks 1, 3, 5) of red, green, blue;
// layer 6, shapes 7.
int MP_calcPixelSigmoidColor(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
// Saturation (and for the spectra lightness) hue by hue: eight sliders (blocks 0..7, 0.5 neutral) for red,
// orange, yellow, green, sky blue, royal blue, purple and magenta (the extended spectrum: the hues between
// them); layer 8, shapes 9.
int MP_calcPixelColorPalette(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelColorSpectrum(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelExtendedColorSpectrum(int width, int height, unsigned short* source, unsigned short* destination,
                                      int sourceBpp, int destinationBpp, MP_Params* params);
// Light of the colour of block 1 (elements 2..4) from the direction of the position of block 0, by each
// pixel's luminance and local slope in the window of lx (radius previewscalingfactor * 25 * the unit
// multiplier); layer 2, shapes 3. MP_OUTOFMEMORY when the luminance plane cannot be had.
int MP_calcPixelAddReflector(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
