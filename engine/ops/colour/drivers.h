#pragma once
// Processor drivers of the colour operators, each named by its kernel name and with the MP_KernelDriver
// signature (engine/exec/dispatcher.h): width, height, 16-bit RGB source and destination (may be the same
// image), bytes per pixel in and out (6 and 6), the parameter record. They return MP_SUCCESS, or
// MP_OUTOFMEMORY when their work memory cannot be had (the destination is then untouched). Band workers
// that drivers of other families start themselves are declared here too.
// Drivers that run their rows in progress passes return MP_CANCELLED when the engine's cancel flag stopped
// them (the destination is then partly written and must not be used).

#include "engine/core/tasks.h"
#include "engine/exec/kernel_row.h"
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
void MP_BlendBandC3(TaskFuncParams t);            // k = 3
void MP_BlendBandC5(TaskFuncParams t);            // k = 5
void MP_BlendBandC6(TaskFuncParams t);            // k = 6
void MP_BlendBandC7(TaskFuncParams t);            // k = 7
void MP_BlendBandC8(TaskFuncParams t);            // k = 8
void MP_BlendBandC9(TaskFuncParams t);            // k = 9
void MP_BlendBandC10(TaskFuncParams t);           // k = 10

// ---- Colour intensity and vibrance (intensity.cpp)

// Colourfulness by a log-power curve per channel at a kept channel sum (block 0), masked by a curve of the
// luminance (block 1); layer 2, shapes 3. Vibrance weights the change by saturation and hue, the smart
// form further by the saturation term. MP_calcPixelColorIntensity, MP_calcPixelColorVibrance and
// MP_calcPixelSmartColorVibrance are this one body with the weighting as form (MP_FormDriver in the rows).
enum class MP_IntensityWeight { Even, Vibrance, Smart };
int MP_calcColorIntensity(MP_IntensityWeight weight, int width, int height, unsigned short* source,
                          unsigned short* destination, MP_Params* params);
// The even form under its kernel name, for the row and for tables that bind drivers by name.
inline constexpr MP_KernelDriver MP_calcPixelColorIntensity = MP_FormDriver<MP_calcColorIntensity, MP_IntensityWeight::Even>;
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
// MP_calcPixelHSL and MP_calcPixelRYBHSL are this one body with the hue wheel as form (MP_FormDriver).
enum class MP_HueWheel { Rgb, Ryb };
int MP_calcHueShift(MP_HueWheel wheel, int width, int height, unsigned short* source, unsigned short* destination,
                    MP_Params* params);
// The same shifts only near the reference colour of block 4, by tolerance (block 3); layer 5, shapes 6.
int MP_calcPixelAdjustHSL(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params);

// ---- Colour harmony and local white balance (harmony.cpp, localwhitebalance.cpp)

// Colour schemes after the reference picture of a texture slot (block 0 chooses it in the scheme's range:
// A 880..889, B 690..701, C 710..719, D 950..979): the picture becomes a 17^3 lattice, graded by intensity
// (1), brightness (2), contrast (3), colour (4), sky (5) and skin (6) colouring, and applied by trilinear
// lookup; layer 7, shapes 8. An empty slot (or missing work memory) passes the image through; they always
// return MP_SUCCESS. MP_calcPixelColorAHarmonic .. MP_calcPixelColorDHarmonic (and MP_calcPixelColorHarmonic,
// scheme D) are this one body with the scheme as form (MP_FormDriver in the rows).
enum class MP_HarmonyScheme { A, B, C, D };
int MP_calcColorHarmony(MP_HarmonyScheme scheme, int width, int height, unsigned short* source,
                        unsigned short* destination, MP_Params* params);
// The colour lattice of a picture of width x height 16-bit RGB pixels: n^3 entries (n 2..64, red fastest),
// per channel the picture's quantile curve (40 %) over the identity (60 %) raised to an exponent set by the
// channel's median, each colour desaturated toward its luminance where the picture lacks its hue.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION or MP_OUTOFMEMORY (histograms) with the lattice unwritten.
int MP_calcTextureToLUT(const unsigned short* pixels, int width, int height, float* lattice, int n);

// Removes colour casts that change across the picture: each pixel's channels move away from the
// edge-preserving mean colour of its neighbourhood (radius block 0 of up to 500 px, read with the footprint
// table lx; strength block 1); layer 2, shapes 3.
int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Chromatic aberration removal, channel zoom and colour space conversion (chromatic.cpp,
//      chromaticzoom.cpp, colourspace.cpp)

// Pulls pixels whose neighbours of similar luminance differ in colour toward their own luminance: slider 0
// the window radius (hidden; r = trunc(value * 30 * previewscalingfactor * unit_kernel_multiplier), 1..500,
// footprint rows from lx), slider 1 the strength (power = value * 20); layer 2, shapes 3. Reads lumr, lumg,
// lumb. Its work memory is the engine's scratch block (8 bytes a pixel).
int MP_calcPixelChromaticAberration(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBpp, int destinationBpp, MP_Params* params);
// Luminance plane worker of the removal, also started by composite operators with their own band state:
// for rows first_row..end_row - 1 the 14-bit luminance of the state's source (width wide) into its
// luminancePlane, weights from lumr, lumg, lumb of the task's record (MP_calcLuminanceBand).
void MP_ChromaticAberrationLumBand(TaskFuncParams t);
// Row band workers of the removal's result, without and with the blend over the source; they read the
// removal's own band state, so only its driver starts them.
void MP_ChromaticAberrationBand(TaskFuncParams t);
void MP_ChromaticAberrationBlendBand(TaskFuncParams t);

// Scales red, green and blue about the centre (position 4) each by its own factor growing with the
// distance (sliders 2, 0, 1: red, green, blue; 0.5 neutral; slider 3 unused) and resamples bilinearly;
// layer 5, shapes 6. Work memory: the engine's scratch block.
int MP_calcPixelChromaticZoom(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);

// Every pixel through matrix M1 (block 3, elements 0..8, row-major: RGB to XYZ) and then M2 (block 4, XYZ
// to the target space) in fixed point (coefficients trunc(entry * 1024), 64-bit products), clamped to
// 0..65535. No blend, no progress reports; in place is safe. Always MP_SUCCESS.
int MP_calcPixelColorSpaceConversion(int width, int height, unsigned short* source, unsigned short* destination,
                                     int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Greyscale, colour filter, hue shift and hue expose (greyscale.cpp, hueshift.cpp)

// Black and white from the channel mean, weighted by six hue weights (blocks 0..5, 0.5 neutral) in
// proportion to the saturation; layer 6, shapes 7.
int MP_calcPixelGreyscale(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params);
// The picture through a coloured filter: filter hue (block 0, one turn), strength (1) and desaturation (2);
// layer 3, shapes 4. Source and destination may be the same image.
int MP_calcPixelColorFilter(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params);
// Turns (hue shift) or brightens and darkens (hue expose) the pixels of six hue ranges, one slider each
// (blocks 0..5, 0.5 neutral); layer 6, shapes 7.
int MP_calcPixelHueShift(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params);
int MP_calcPixelHueExpose(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params);

// ---- Colour tint, red eyes, original blend and band workers of composite operators (tint.cpp,
// originalblend.cpp, compositebands.cpp)

// Bleaches toward white by slider 0 (the bleach c), weighted by the masking curve of block 1 over
// luminance; layer 2, shapes 3.
int MP_calcPixelColorTint(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params);
// Pulls red toward the green-blue mean where it exceeds T = (1 - slider 0) * 5 times that mean; green and
// blue stay. Layer 1, shapes 2.
int MP_calcPixelRedEyes(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                        int destinationBpp, MP_Params* params);
// Blends the unprocessed picture (source) into the processed one (destination, read and overwritten):
// P + K k (O - P), k = slider 0 * 2 - 1, K the masking curve of block 1 over P's luminance; layer 2,
// shapes 3 (blended over P). With source and destination the same image the picture stays.
int MP_calcPixelOriginalBlend(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);
// Value band worker: MP_curveTable2[first_row..end_row - 1] = the six-knot curve of control block 1 of the
// task's record. Callers start it in value bands and wait before they read the table.
void MP_BandSplineLUTControl1(TaskFuncParams t);

// Band state of the composite operators' band workers below. Besides width, height, source and
// destination they read: pastel, `strength` a (0..1); histogram, `histograms` (one block of 65536 counts
// per band index); opacity mix, `table` (the work image) and `opacity`; flatness, `luminancePlane` (the grey
// plane, written) with the flatness plane in `destination`; flattening mix, `luminancePlane` (grey plane),
// `table` (flatness plane) and `exponent` P, modifying `destination` (the result) in place.
struct MP_CompositeBandState : MP_BandState {
    float strength = 0.0f;
    float exponent = 1.0f;
    uint32_t* histograms = nullptr;
};

// Pastel colours: in the HSV model of the HSL operators, V' = V^(1 - 0.9 a) and saturation times
// 1 - 0.7125 a (floor 0.001); written to the destination without blend.
void MP_PastellColorBand(TaskFuncParams t);
// Clears the band's 65536 counts (histograms + band_index * 65536) and counts every red, green and blue
// value of its rows into them.
void MP_WeighedRGBHistogramBand(TaskFuncParams t);
// destination = (f work + (16384 - f) source) >> 14 per channel, f = trunc(opacity * 16384).
void MP_WeighedRGBApplyBand(TaskFuncParams t);
// Per pixel, with S = R + G + B: the mean absolute difference of S over the 7 x 7 window (clipped at the
// image edges) gives the flatness, 65535 where the picture is flat (at most 2.5 % of the range) and 0 where
// it is busy; the grey plane gets S / 3. Reads source rows up to three beyond the band.
void MP_FlattenLuminanceFlatnessBand(TaskFuncParams t);
// Fills the first table of MP_intCurveTables with the grey weights W[i] = trunc(sqrt(1 - min(|a - i/65535|,
// d) / d) * 16383 * b), d = c * 0.15 + 0.1: an arch of height 16383 b around the grey level a. Runs in the
// calling thread.
void MP_FlattenLuminanceWeightTable(float a, float b, float c);
// Per channel, with s the source and x the result value: y = (x / 65535)^P, mix = s toward y by the grey
// weight W[grey], result = s toward mix by the flatness >> 2 (14-bit fixed point).
void MP_FlattenLuminanceApplyBand(TaskFuncParams t);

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
// them); layer 8, shapes 9. MP_calcPixelColorPalette, MP_calcPixelColorSpectrum and
// MP_calcPixelExtendedColorSpectrum are this one body with the model as form (MP_FormDriver in the rows).
enum class MP_PaletteModel { Palette, Spectrum, ExtendedSpectrum };
int MP_calcColorPalette(MP_PaletteModel model, int width, int height, unsigned short* source,
                        unsigned short* destination, MP_Params* params);
// The palette form under its kernel name, for the row and for tables that bind drivers by name.
inline constexpr MP_KernelDriver MP_calcPixelColorPalette = MP_FormDriver<MP_calcColorPalette, MP_PaletteModel::Palette>;
// Light of the colour of block 1 (elements 2..4) from the direction of the position of block 0, by each
// pixel's luminance and local slope in the window of lx (radius previewscalingfactor * 25 * the unit
// multiplier); layer 2, shapes 3. MP_OUTOFMEMORY when the luminance plane cannot be had.
int MP_calcPixelAddReflector(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);

