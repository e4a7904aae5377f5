#pragma once
// Automatic estimates of an RGB48 image that the automatic settings turn into slider values, and the
// calibration of a freshly loaded exposure with a dark frame and a flat frame.
//
// The estimates sample a grid of the image (every second or third pixel, or the given step) in row bands
// on the task pool; each band keeps its own partial sum and the sums are added in band order, and the
// grid belongs to the image, not to the bands, so the results do not depend on the number of bands.
// S(x, y) = R + G + B is the channel sum of a pixel (0..196605). An image too small for an estimate's
// grid gives 0. When the engine's verbose switch is on and no slider animation runs, each estimate
// prints its timing line ("%11.4f ms Estimate ... - %f\r\n").
//
// Steps below 1 are taken as 1. All functions use the task pool and the engine's scratch buffer, so they
// run one at a time.

#include <cstdint>

// Noise: the mean absolute 3 x 3 Laplacian difference t = 4 S - 2 (four direct neighbours) + (four
// diagonal neighbours) on the grid x, y = 1, 1 + step, ... inside the border, as
// sqrt(pi / 2) x sum |t| / 3 / 65535 / (((width - 2) / step - 2) x ((height - 2) / step - 2) x 6).
// Returns 10 times that.
float MP_UI_EstimateDeNoise(int width, int height, const uint16_t* image, int step);

// Colourfulness: the mean over every third pixel of every third row of
// (|m - R| + |m - G| + |m - B|) / (l + 0.001) with l = (R + G + B) x 0.33333 and m = trunc(l), times
// 0.33333, divided by (width x height) / 9. A grey image of value v gives about 1 / v, black 0.
float MP_UI_EstimateColor(int width, int height, const uint16_t* image);

// Mean brightness 0..1 from every second pixel of every second row: sum S x 0.33333 / 65535 /
// (((width / 2) x height) / 2).
float MP_UI_EstimateGamma(int width, int height, const uint16_t* image);

// Edge energy: as the noise estimate with v = 8 S - (the eight neighbours) and without the factor 10.
float MP_UI_EstimateSharpen(int width, int height, int step, const uint16_t* image);

// Mean difference of the image against itself shifted by every (dy, dx) of an N x N window: on the grid
// x, y = f, f + step, ... below size - f (f = N / 2), for each shift sqrt(sum d^2) / C with
// d = (S(x + dx, y + dy) - S(x, y)) / 65535 x 0.333333 and C the number of grid points; the result is the
// sum over the shifts / (N x N) x 10000.
float MP_UI_EstimateSharpenImageCompare(int width, int height, int step, const uint16_t* image, int N);

// The noise estimator on a copy shrunk by factors of 0.95 until it holds at most `megapixels` million
// pixels (MP_MT_RescaleImage into the engine's scratch buffer, which keeps the copy), on the grid
// 3, 6, 9, ... up to size - 4, single-threaded; without the scratch buffer 0.01.
float MP_UI_EstimateContrast(int width, int height, const uint16_t* image, float megapixels);

// Replaces pixels that are hot in the dark frame: a pixel is flagged when a channel of its own dark
// sample or of one of its four direct neighbours is above the threshold. In `iterations` passes each
// flagged pixel becomes, per channel, (sample x L + (16384 - L) x mean) >> 14, with L its 14-bit
// luminance >> 2 (bright pixels keep their value) and mean the channel's integer mean over the
// (2 radius + 1)^2 window of pixels whose own dark sample of that channel is not hot (all window pixels
// when none is). Unflagged pixels are copied. The image is corrected in place; when a work buffer cannot
// be had it is left unchanged. Always prints "MP_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms".
void MP_UI_CalibrateDarkFrame(int iterations, uint16_t* image, const uint16_t* dark, int width, int height,
                              int radius, int threshold);

// Corrects brightness falloff and colour cast with a flat frame of the image's size, at the given
// strength (0 leaves the image unchanged, a uniform grey flat frame too): each pixel is scaled by the
// flat frame's mean luminance over its own, and each channel by the flat frame's mean colour balance
// against its own. Results are clamped to 0..65535. Always prints
// "MP_UI_CalibrateFlatFrame %f (%f,%f,%f): %f - %f ms".
void MP_UI_CalibrateFlatFrame(uint16_t* image, const uint16_t* flat, int width, int height, float strength);
