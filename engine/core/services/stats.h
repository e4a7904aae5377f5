#pragma once
// Whole-image measurements of RGB48 images (three unsigned 16-bit samples per pixel, rows top to bottom
// without gaps): mean luminance three ways, the channel means, the luminance range, and the mean colour
// of a 32-bit picture's border. Luminance is lumr R + lumg G + lumb B with the engine's luminance weights;
// results are scaled to 0..1 by the float nearest 1/65535 unless stated otherwise.
//
// Sizes are passed as floats (except for the border colour) and truncated. The band-parallel functions
// (MP_MT_..., MP_GetMeanColor) run on the calling thread's default task list; the others keep no shared
// state and may run on any thread. The exact means sum the samples in 64-bit integers, so all three of
// them agree and none depends on the number of bands.

#include <cstdint>

// Mean from every 4th pixel of every 4th row with 8-bit integer weights (the fast estimate taken for
// every loaded exposure), 0..1; 0 for a missing image or one without samples.
float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* image);

// Exact mean luminance, 0..1; 0 for a missing or empty image.
float MP_GetMeanLuminance(float width, float height, const uint16_t* image);

// The same, in row bands.
float MP_MT_GetMeanLuminance(float width, float height, const uint16_t* image);

// Mean luminance and mean red, green and blue (0..1) in row bands; null outputs are skipped, a missing or
// empty image writes 0 to every given output. Always returns 1.
int MP_GetMeanColor(float width, float height, const uint16_t* image, float* luminance, float* red,
                    float* green, float* blue);

// Smallest and largest luminance with 14-bit integer weights, each v / (65535 x 16384). A missing or
// empty image leaves the start values: minimum 2147483647 / 1073725440, maximum 0.
void MP_GetLuminanceMinMax(float width, float height, const uint16_t* image, float* minimum, float* maximum);

// The same in row bands (fewer bands for small images). A missing or empty image gives 1e9 and 0.
void MP_MT_GetLuminanceMinMax(float width, float height, const uint16_t* image, float* minimum,
                              float* maximum);

// Bands of MP_MT_GetLuminanceMinMax for a worker count and image size.
int MP_MT_LuminanceMinMaxBands(int workers, int width, int height);

// Colour given for a picture whose border yields no sample (both sides below 25 pixels, or missing):
// the neutral frame grey of the views.
#define MP_BORDERCOLOR_NEUTRAL 46

// Mean colour of the border of a 32-bit picture (words 0xAARRGGBB, rows without gaps): every 4th pixel
// of min(10, height / 25) rows at the top and at the bottom and of min(10, width / 25) columns at the
// left and at the right. Null outputs are skipped.
void MP_GetBorderColor(int width, int height, const uint32_t* picture, uint8_t* red, uint8_t* green,
                       uint8_t* blue);
