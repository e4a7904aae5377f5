#pragma once
// Edge and sharpness tools on RGB48 images (three unsigned 16-bit samples per pixel, rows top to bottom
// without gaps): the focus-peaking overlay (the picture turns grey and its edges take a colour), the edge
// strength as a 16-bit mask, the sharpness histogram picture of the post-processing dock, and a sharpness
// rating inside a mask.
//
// Edge strength is measured on the grey plane g = (R + G + B) / 3 with the eight neighbours of a pixel
// (rows and columns clamped to the image, so at the border a neighbour may be the pixel itself):
// D_i = |g(neighbour i) - g(x, y)|. The grey plane lives in the engine's scratch buffer (MP_GetBuffer);
// without it the functions return without writing. They share that buffer, the engine's histogram table
// and the task pool, so they run one at a time on the GUI thread.

#include <cstdint>

// Grey plane (R + G + B) / 3 (integer division) of the image, in row bands (one per worker).
void MP_RGB48ToLuminance16(int width, int height, const uint16_t* image, uint16_t* grey);

// Focus peaking in place: a pixel whose largest difference Dmax is below the threshold (0..65535) becomes
// its grey; the others are tinted towards the colour (0..255 per channel) by their mean difference:
// s = trunc(sqrt(sum D / 8 / 65536) x 16383), channel = (colour x 256 x s + (16383 - s) x g) >> 14.
void MP_ApplyFocusPeaking(int width, int height, uint16_t* image, int red, int green, int blue, int threshold);

// Edge-strength mask: every pixel of the mask (three 16-bit samples per pixel, all the same) becomes
// trunc((sum D / 8 / 65536)^(control / 65535 + 0.5) x 65535), clamped to 0..65535; the exponent control
// (0..65535) runs the exponent from 0.5 to 1.5.
void MP_CreateFocusPeakingMask(int width, int height, const uint16_t* image, uint16_t* mask, int control);

// Histogram of the largest neighbour difference (on a sparser grid for images above 8 megapixels),
// smoothed, drawn into a 32-bit picture (0xAARRGGBB words, `stride` words from row to row) as bars from
// the bottom with heights by the cube root of their share, grey left of the threshold and tinted by the
// colour right of it, with an outline and a dotted grid. Pictures below 5 x 5 pixels (or wider than 65536) are not drawn.
void MP_DrawSharpnessHistogram(uint32_t* picture, int pictureWidth, int pictureHeight, int stride,
                               const uint16_t* image, int width, int height, int red, int green, int blue,
                               int threshold);

// Sharpness of the image inside the mask (one 16-bit value per pixel): the mean over a sampled grid of
// the eighth root of each sample's local energy U (sum of absolute differences of three-sample window
// sums against the window above), weighted by the raw mask value and normalised by the eighth root of
// the largest energy found. 0 for a flat image or when no sample is taken. The result does not depend on
// the number of bands.
double MP_MT_GetMaskedSharpness(const uint16_t* image, const uint16_t* mask, int width, int height);
