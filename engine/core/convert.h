#pragma once
// Whole-image entry points between FreeImage bitmaps and the engine's RGB48 images, the blends of a
// rendered image with a reference, the stacking accumulator and the band worker of the mask overlay.
//
// RGB48: three unsigned 16-bit samples per pixel (red, green, blue), top row first, no padding.
// FreeImage bitmaps store their bottom row first: every conversion maps bitmap row y to image row
// height - 1 - y, so engine images are upright. All run in row bands on the task pool and keep their
// state per call, so several load threads may convert at once. A bitmap that is missing, of another
// format or smaller than width x height is left alone and nothing is written.

#include <FreeImage.h>

#include <cstdint>

#include "engine/core/tasks.h"

// FIT_RGB16 bitmap (red, green, blue 16-bit samples) to RGB48: rows copied unchanged. pitch is the
// bitmap's row distance in bytes.
void MP_UI_ConvertRGB16ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst);

// 24- or 32-bit bitmap (bytes blue, green, red [, alpha]) to RGB48: each byte shifted up by 8, so 255
// becomes 65280; alpha is dropped. pitch is not used (the bitmap's scan lines are).
void MP_UI_ConvertBitmapToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst);

// FIT_RGBF bitmap to RGB48: negative samples are set to 0 in the bitmap itself; the finite samples'
// range min..max is mapped to 0..65535 through the exponent 1 / (gamma + add), where add grows with the
// range's logarithm (0 for a range up to 1). Logs the range. pitch in bytes.
void MP_UI_ConvertRGBFToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst);

// RGB48 to a FIT_RGBF bitmap: each sample / 65535 raised to the engine's gamma (linearised).
void MP_UI_ConvertRGB48ToRGBF(int width, int height, FIBITMAP* bitmap, const uint16_t* src);

// Float RGB buffer (three floats per pixel, top row first) to a FIT_RGBF bitmap, each value raised to
// the engine's gamma.
void MP_UI_ConvertFloatToRGBF(int width, int height, FIBITMAP* bitmap, const float* src);

// target = reference + amount * (target - reference) per sample, in 13-bit fixed point, clamped to
// 0..65535: amount 1 keeps the target, 0 restores the reference, 2 doubles the difference.
void MP_UI_BlendIntensity(const uint16_t* reference, uint16_t* target, int width, int height, float amount);

// Mixes the colour of colourSource into target by amount 0..1. Modes: 0 colour scaled to the target's
// green over the source's mean, 1 hue and saturation with the target's largest channel as HSV value,
// 2 the same in HSL, 3 as 0 with the source's Rec. 601 luma. Other modes leave the target unchanged.
void MP_UI_BlendByMode(int width, int height, float amount, const uint16_t* colourSource, uint16_t* target,
                       int mode);

// Adds every sample of the image to its 32-bit sum (width * height * 3 sums, cleared by the caller).
void MP_UI_AccumulateImage(int width, int height, uint32_t* sums, const uint16_t* image);

// Shared block of the mask overlay, filled by the mask drawing before it runs MP_MaskOverlayBand on row
// bands of mask rows y0..y1.
struct MP_MaskOverlayShared {
    const uint16_t* mask;    // one 16-bit sample per pixel, maskWidth per row
    uint32_t* picture;       // 0xAARRGGBB, pictureWidth per row
    const uint32_t* table;   // 256 colours, indexed by the high byte of a mask sample
    int maskWidth;
    int pictureWidth;
    int pictureHeight;
    int x0, x1;              // mask columns [x0, x1)
    int y0;                  // first mask row of the rectangle
};

// Picture pixel (x - x0, y - y0) = table[mask(x, y) >> 8] for the band's mask rows y and x in [x0, x1).
// Does nothing when the mask or picture is missing or a size is not positive.
void MP_MaskOverlayBand(TaskFuncParams params);
