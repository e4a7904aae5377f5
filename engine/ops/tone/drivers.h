#pragma once
// Processor drivers of the tone, light and grain operators, each named by its kernel name and with the
// MP_KernelDriver signature (engine/exec/dispatcher.h): width, height, 16-bit RGB source and destination
// (may be the same image), bytes per pixel in and out (6 and 6), the parameter record. They return
// MP_SUCCESS, or MP_OUTOFMEMORY when their work memory cannot be had (the destination is then untouched).
// Drivers that run their rows in progress passes return MP_CANCELLED when the engine's cancel flag stopped
// them (the destination is then partly written and must not be used).
// Band workers that drivers of other families start themselves are declared here too.

#include "engine/core/tasks.h"

struct MP_Params;

// ---- Black and white points (bwpoint.cpp, percentbwpoint.cpp)

// Stretches every channel between lummin and lummax of the record; lummax <= lummin leaves the image as it
// is. The post-processing stack's black and white point stage.
int MP_calcPixelbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBpp, int destinationBpp, MP_Params* params);
// Half of that stretch: each channel halfway between its value and the stretched value.
int MP_calcHalfBWPoint(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBpp, int destinationBpp, MP_Params* params);
// The stretch between two slider points (blocks 0, 1), written to lummin and lummax; layer 2, shapes 3.
int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);
// The stretch between lummin and lummax as the caller measured them; layer 0, shapes 1.
int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params);
// A stretch per channel between two slider points each (blocks 0..5); layer 6, shapes 7.
int MP_calcPixelManualRGBpoint(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);
// A luminance curve through points found at three percentiles of the luminance histogram; layer 3, shapes 4.
int MP_calcPixelpercentbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Exposure (exposure.cpp)

// Brightens or darkens by a gain-and-power table with a level stretch when darkening; layer 2, shapes 3.
int MP_calcPixelExposureValue(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);
// A synthetic brighter or darker exposure steered by the pixel luminance (block 0, 0.5 neutral).
int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short* source, unsigned short* destination,
                                       int sourceBpp, int destinationBpp, MP_Params* params);
// Re-exposes from an old (block 0) to a new (block 1) exposure setting by a power curve.
int MP_calcPixelReExposePicture(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Gradation curves (gradation.cpp)

// A six-knot curve (block 0) applied as a luminance gain on all channels; layer 1, shapes 2.
int MP_calcPixelGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params);
// The same after squaring every knot coordinate in the record.
int MP_calcPixelLogGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                     int sourceBpp, int destinationBpp, MP_Params* params);
// The curve on the HSL lightness (MP_calcPixelGradationHSLLagrange) or on the HSV value
// (MP_calcPixelGradationHSVLagrange): one body with the colour model as form (MP_FormDriver in the rows).
enum class MP_GradationModel { Hsl, Hsv };
int MP_calcGradationModel(MP_GradationModel model, int width, int height, unsigned short* source,
                          unsigned short* destination, MP_Params* params);
// Value band worker: fills MP_curveTable[first_row..end_row - 1] with the curve of control block 0 of the
// task's record. Callers start it in value bands and wait before they read the table.
void MP_BandSplineLUTControl0(TaskFuncParams t);

// ---- Film grain (grain.cpp)

// Seeded, smoothed grain weighted by a masking curve of the luminance (blocks 0, 1, 2); layer 3, shapes 4.
int MP_calcPixelAddGrain(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Basic tools (basictools.cpp)

// Brightness, contrast and gamma (blocks 0, 1, 2) weighted by a masking curve of the luminance (block 3);
// layer 4, shapes 5.
int MP_calcPixelBasicTools(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Light and shadow (lightshadow.cpp)

// Clips shadows (block 1) and highlights (block 0), then a light curve (block 2) and a shadow curve
// (block 3) weighted by the luminance; layer 4, shapes 5.
int MP_calcPixelLightShadow(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params);
// The two curves of blocks 2 and 3 without the clip, for the iterative tone mappers; layer 4, shapes 5.
// `buffer` and `weightBuffer` (width * height * 6 bytes each) are the caller's; either null returns
// MP_SUCCESS and writes nothing. One progress report at the end.
int MP_calcLightShadowAdjust(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params, unsigned short* buffer,
                             unsigned short* weightBuffer);
// Highlights (block 0) and shadows (block 1) more or less colourful at a kept channel sum; layer 2,
// shapes 3.
int MP_calcPixelColorLightShadow(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Dynamic luminance (dynamicluminance.cpp)

// An S-curve family through the gradation operator: intensity (block 0, 0.5 neutral) and compression
// (block 1); layer 2, shapes 3.
int MP_calcPixelDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params);
// Row band worker: blends the result image in the state's table field over the source into the destination
// (the destination may be the source), with the state's blend mode and opacity and the local shapes of
// control 3. Callers run MP_prepareGeometry(width, height, 3, record) on the record first.
void MP_DynamicLuminanceBlendBand(TaskFuncParams t);

// ---- Tonal value and colour gradation (tonalvalue.cpp)

// A luminance gain from one curve through ten knots at x = k / 9 whose heights are sliders 0..7; layer 8,
// shapes 9.
int MP_calcPixelAdjustLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params);
// One six-knot curve per channel (blocks 0..2), each gain taken at the pixel's luminance; layer 3, shapes 4.
int MP_calcPixelColorGradation(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);
// The same after squaring every knot coordinate of blocks 0..2 in the record.
int MP_calcPixelLogColorGradation(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Soft family: local contrast against a smoothed guide plane (softfamily.cpp, softluminance.cpp,
// softcontrast.cpp, softglow.cpp)

// Local luminance contrast: strength (block 0), detail radius (block 1), brightness exponent (block 2),
// masking curve (block 3); layer 4, shapes 5.
int MP_calcPixelLuminanceContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params);
// Clarity: strength (block 0), smoothing (block 1); layer 2, shapes 3.
int MP_calcPixelSoftAstroDetail(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params);
// Soft contrast, soft detail and soft contour: smoothing (block 0), signed strength (block 1, 0.5 neutral
// for contrast and detail), masking curve (block 2); layer 3, shapes 4.
int MP_calcPixelSoftContrast(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelSoftDetail(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelSoftContour(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params);
// Soft contrast and soft detail with the caller's work memory, for callers that run them many times:
// `plane` and `work` width * height 16-bit values each, `weights` width * height * 3 values (written only
// while the artefact filter is on). MP_OUTOFMEMORY, writing nothing, when plane or weights is null (soft
// detail: also when work is null); soft contrast with a null work image runs unsmoothed.
int MP_calcPixelSoftContrastBuf(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params, short* plane,
                                unsigned short* weights, short* work);
int MP_calcPixelSoftDetailBuf(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params, short* plane,
                              unsigned short* weights, short* work);
// Intense glow: smoothing (block 0), glow (block 1), masking curve (block 2); layer 3, shapes 4.
int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params);
// Border light: smoothing (block 0), signed strength (block 1), left, right, top and bottom light
// (blocks 2..5, 0.5 neutral), masking curve (block 6); layer 7, shapes 8.
int MP_calcPixelSoftBorderlight(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params);
// Row band worker: the luminance guide plane of rows first_row..end_row - 1, half the 16-bit luminance
// (0..32767), or 32767 minus it when the amount is negative. `shared` points at an MP_SoftState
// (engine/ops/tone/softfamily.h) with width, source, plane, weights (or null) and amount set; the luminance
// weights come from the task's record.
void MP_SoftLuminancePlaneBand(TaskFuncParams t);

// ---- Fractal and analogue grain (fractalgrain.cpp, analoggrain.cpp)

// Where the grain goes: added to R, G and B alike, to the HSV value or to the HSL lightness. The drivers of
// the three forms (MP_calcPixelFractalGrain, MP_calcPixelFractalHSVGrain, MP_calcPixelFractalHSLGrain and
// the same for the analogue grain) are one body each with the form as template argument (MP_FormDriver in
// the family's kernel rows).
enum class MP_GrainForm { Rgb, Hsv, Hsl };

// Noise drawn at a ladder of sizes and enlarged from level to level: ISO (block 0), variation (block 1),
// levels (block 2), masking curve (block 3); layer 4, shapes 5.
int MP_calcFractalGrain(MP_GrainForm form, int width, int height, const unsigned short* source,
                        unsigned short* destination, MP_Params* params);
// Texture-shaped particles in seven layers of shrinking size: texture (block 0, slots 900..917), ISO
// (block 1), size (block 2), variation (block 3), masking curve (block 4), grain colour (block 5); layer 6,
// shapes 7. An empty texture slot passes the picture through.
int MP_calcAnalogGrain(MP_GrainForm form, int width, int height, const unsigned short* source,
                       unsigned short* destination, MP_Params* params);

// ---- White balance, normalisation, highlights and the light tuner (whitebalance.cpp, normalise.cpp,
// highlight.cpp, lighttuner.cpp)

// Multiplies each channel by (m - w_c)^2 of a picked colour w (block 0, elements 2..4), m = mean(w) + 1;
// a grey pick leaves the image as it is. Layer 1, shapes 2.
int MP_calcPixelWhitebalance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
// Stretches every channel between the mean colours of the darkest and the brightest samples, with one
// shadow (block 0) and one highlight (block 1) strength; layer 2, shapes 3.
int MP_calcPixelBalanceShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBpp, int destinationBpp, MP_Params* params);
// The same with a shadow and a highlight strength per channel (blocks 0..5); layer 6, shapes 7.
int MP_calcPixelBalanceRGBShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                      int sourceBpp, int destinationBpp, MP_Params* params);
// Darkens bright areas by a blurred highlight map: strength (block 0), smoothing (block 1), hidden
// contrast (block 2); layer 3, shapes 4.
int MP_calcPixelHighlightRecover(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params);
// Compresses bright pixels through a logarithmic curve: passes (block 0, 1..10), protection (block 1),
// curve strength (block 2); layer 3, shapes 4.
int MP_calcPixelHighlightProtect(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params);
// Relights the luminance relief from a movable light: radius (block 0; reads the footprint lx), light
// sharpness (block 1), light position (block 2); layer 3, shapes 4.
int MP_calcPixelLightTuner(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Vignette, centre light, tilt colour and tilt gamma (vignette.cpp, tilt.cpp)

// Darkens or brightens towards the edges by the distance from the centre of block 3 on an ellipse:
// intensity (block 0, 0.5 neutral), sharpness (1), aspect (2, 0 circle .. 1 picture proportions), edge
// colour (4, elements 2..4; a true colour tints the edges); layer 5, shapes 6.
int MP_calcPixelVignette(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params);
// A gamma whose exponent runs from the centre value (block 0) through 1 to the border value (block 1) with
// the distance from the centre of block 3 (aspect block 2); layer 4, shapes 5.
int MP_calcPixelCenterLight(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params);
// Tints towards the colour of block 3 with the distance from the line of block 2: width (block 0) and
// luminance keeping (block 1); layer 4, shapes 5.
int MP_calcPixelTiltColor(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params);
// Mixes towards a gamma curve (brightness, block 0) with the distance from the line of block 2, softness
// block 1; layer 3, shapes 4.
int MP_calcPixelTiltGamma(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params);

// ---- Film looks (filmlooks.cpp)

// An S-shaped contrast curve (strength, block 0) as a luminance gain, then a pull toward the gained
// colour's luminance (desaturation, block 1), weighted by the masking curve of block 2; layer 3, shapes 4.
int MP_calcPixelBleachBypass(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
// Grey through the curve of block 0 except near the colour direction of block 1 (elements 2..4), where the
// colour stays and is strengthened; the inverse greys the pixels near that colour. Layer 2, shapes 3.
// MP_calcPixelSinCity and MP_calcPixelInvSinCity are this one body with the form (MP_FormDriver in the rows).
enum class MP_SinCityForm { KeepColour, Inverse };
int MP_calcSinCity(MP_SinCityForm form, int width, int height, unsigned short* source, unsigned short* destination,
                   MP_Params* params);

