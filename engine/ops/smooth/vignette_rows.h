#pragma once
// The correction step of vignette compensation on one row, in the form the operator runs (vectorised
// over blocks of pixels) and in the plain per-pixel form it must match bit for bit.

// Corrects `count` pixels of one row: a holds the image being corrected, b its blur, overwritten with the
// corrected pixels. x0 is the image column of the first pixel, ty the row's vertical offset from the
// centre ((y - h/2) / (h/2)), halfW = w/2, c the strength (sqrt of slider 0).
void MP_VignetteCorrectRow(const unsigned short* a, unsigned short* b, int count, int x0, float ty, float halfW,
                           float c);

// The same, one pixel at a time through the engine's HSV conversions.
void MP_VignetteCorrectRowPlain(const unsigned short* a, unsigned short* b, int count, int x0, float ty,
                                float halfW, float c);
