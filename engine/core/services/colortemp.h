#pragma once
// Colour temperature and white value: the red, green and blue factors (0..1) by which the exposure
// model balances a loaded image, from a colour temperature in Kelvin or measured from the picture.
// Single-threaded, no shared state: safe on any thread. Null out-pointers are skipped.

#include <cstdint>

// Factors of a black body at `kelvin`: an 8-bit level per channel from a fitted curve, clamped to
// 0..255, returned as (level / 255)^2. 0 K (or any non-positive or NaN temperature) gives black.
void MP_GetRGBFromKelvin(float kelvin, float* red, float* green, float* blue);

// Mean of every 4th pixel of every 4th row (the last four columns never sampled), each channel 0..1.
// An image that yields no sample (missing, 4 pixels wide or narrower, no rows) gives the neutral
// balance (1, 1, 1).
void MP_GetWhiteValueFromPicture(float width, float height, const uint16_t* image, float* red, float* green,
                                 float* blue);

// Temperature >= 0: the Kelvin factors; temperature < 0: the squared white value of the picture.
void MP_GetWhiteValue(float temperature, float width, float height, const uint16_t* image, float* red,
                      float* green, float* blue);
