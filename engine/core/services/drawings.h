#pragma once
// Small explanatory pictures and drawing primitives: the RGB and luminance histogram, previews of the
// kernel footprint, a power curve and a sigmoid, and the lines, markers, grid and gradation curve that the
// position picker draws into a 16-bit RGB image. Single-threaded, on the calling thread.
//
// Pictures are 32-bit words 0xAARRGGBB with rows `stride` words apart; everything drawn is opaque. The
// RGB48 primitives address pixel (x, y) at y x stride + x pixels (stride = width where none is taken).
// Coordinates outside the picture or image are skipped pixel by pixel; a picture or image that is null or
// has a size that is not positive (or a stride below its width) counts as missing (MP_ZEROPOINTER).

#include <cstdint>

// Histogram of every 4th (or coarser, at most about 150 x 150 samples) pixel of the image into `width`
// bins, smoothed for 50 bins and more, optionally cumulative, drawn as coloured areas and curves over a
// dark background with a dotted grid (every fifth of the size with fullGrid, else only the outer lines).
// Returns 0; MP_ZEROPOINTER without image or picture (a given picture still gets the empty frame);
// MP_OUTOFMEMORY when the bins cannot be allocated (frame drawn, no curves).
int MP_DrawHistogram(const uint16_t* image, uint32_t* picture, int stride, int imageWidth, int imageHeight,
                     int width, int height, int luminance, int red, int green, int blue, int cumulative,
                     int fullGrid);

// A line of min(height, trunc(length)) points, each at the centre of its unit step from (x0, y0);
// channels 0..255. Returns 0, or MP_ZEROPOINTER without picture.
int MP_DrawLineARGB(uint32_t* picture, int stride, int width, int height, float x0, float y0, float x1, float y1,
                    int red, int green, int blue);

// Footprint of the superquadric kernel of the given exponent in white on dark grey, with centre axes.
int MP_DrawKernelShapePreview(uint32_t* picture, int width, int height, int stride, float exponent);
// The area under y = u^power as a left-to-right grey ramp.
int MP_DrawPowerCurvePreview(uint32_t* picture, int width, int height, int stride, float power);
// The area under the sigmoid of a 0..1 slider value over a dotted grid on the background colour.
int MP_DrawSigmoidPreview(uint32_t* picture, int width, int height, int stride, float value);

// RGB48 lines stepped as MP_DrawLineARGB without the height limit: set to the colour, blended with the
// opacity (old x (1 - opacity) + colour x opacity), or as 3 x 3 blocks. Return 0, or MP_ZEROPOINTER.
int MP_DrawLineRGB48(uint16_t* image, int width, int height, float x0, float y0, float x1, float y1, int red,
                     int green, int blue);
int MP_DrawLineRGB48Blend(uint16_t* image, int width, int height, float x0, float y0, float x1, float y1,
                          uint16_t red, uint16_t green, uint16_t blue, float opacity);
int MP_DrawThickLineRGB48(uint16_t* image, int width, int height, float x0, float y0, float x1, float y1, int red,
                          int green, int blue);

// A square marker of half size r around (x, y), brought into 1..width-2 by 1..height-2: outline 0x3FFF,
// inside 0xFFFF, corners left out. The blended form mixes by trunc(opacity x 256) / 256.
void MP_DrawPointMarkerRGB48(int x, int y, int width, int height, int stride, int halfSize, uint16_t* image);
void MP_DrawPointMarkerRGB48Blend(int x, int y, int width, int height, int stride, int halfSize, uint16_t* image,
                                  float opacity);

// divisions + 1 dotted rows and columns: lines on the image edge in 0xBFFF, inner lines halfway to it.
void MP_DrawGridRGB48(uint16_t* image, int width, int height, int stride, int divisions);

// The position picker's gradation curve of six (x, y) knots over a grid of 5, coloured by kind (0..7;
// 1/5 red, 2/6 green, 3/7 blue, bluish below 0, reddish above 1), with blended markers at the knots.
// Returns 0, or MP_ZEROPOINTER without image or knots.
int MP_DrawCurveRGB48(uint16_t* image, int width, int height, int stride, const float* knots, int kind);
