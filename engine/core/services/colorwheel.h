#pragma once
// Colour pickers of the user interface and their pictures: the colour wheel (white in the centre, hues
// around it, darkening to black at the rim) and its inverse, the Kelvin strip, and the interface-style
// window's field of muted colours and its inverse.
//
// Pictures are 32-bit words 0xAARRGGBB, rows `stride` words apart, alpha 0xFF; a channel c in 0..1 is
// stored as trunc(255 c). Renderers return 0 when drawn (nothing is drawn for a size below 1) and
// MP_ZEROPOINTER without a picture; they never log.

#include <cstdint>

// Colour of the wheel at (x, y) in the unit square, y downwards: HSV with the saturation equal to the
// distance r from the centre (1 on the rim) and the value 1 - r; hue 0 (red) at the top, growing
// clockwise on screen. Outside the inscribed disc the colour is black. Null outputs are skipped.
void MP_GetColorWheelColor(float x, float y, float* red, float* green, float* blue);

// The wheel position whose colour is nearest to (red, green, blue) (squared distance): a 64 x 64 search
// on a 1/64 grid, refined on the 1/256 grid around the best; the first of equally near positions wins.
void MP_GetColorWheelPosition(float red, float green, float blue, float* x, float* y);

int MP_DrawColorWheel(uint32_t* picture, int width, int height, int stride);

// The wheel as grey: trunc(255 (wr R + wg G + wb B)) of the wheel colour, clamped to 0..255.
int MP_DrawLuminanceWheel(uint32_t* picture, int width, int height, int stride, float redWeight,
                          float greenWeight, float blueWeight);

// A strip from `kelvinFrom` (left) to `kelvinTo` (right edge, exclusive) with a marker at the fraction
// `marker` of the width. Returns the Kelvin at the marker, (to - from) marker + from; -2.0 without picture.
float MP_DrawKelvinGradient(uint32_t* picture, int width, int height, int stride, float kelvinFrom,
                            float kelvinTo, float marker);

// The style colour field: muted hues left to right, fading to grey 0.4 (0.76 when bright) towards the
// bottom, with a marker at (markerX, markerY) as fractions of the size. Returns the field colour under
// the marker as 0xRRGGBB, or 0x5F5F5F without picture or with the marker outside the field.
int MP_DrawStyleColorField(uint32_t* picture, int width, int height, int stride, float markerX, float markerY,
                           int bright);

// Where the style colour 0xRRGGBB lies in a field of width x height (sum of absolute differences, the
// first strictly nearest wins); (0.5, 0.5) when nothing is nearer than the start distance or the size is
// empty. Nothing happens when an out-pointer is null.
void MP_FindStyleColorPosition(int width, int height, int colour, int bright, float* x, float* y);
