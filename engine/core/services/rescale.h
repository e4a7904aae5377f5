#pragma once
// Geometric resampling of whole images: crop-and-resize of RGB48 images and 16-bit planes, the working
// size under a pixel budget, and rotation with twist and zoom about a centre.
//
// Rescale arguments (all floats, truncated toward zero where an integer is needed): destination width W,
// height H and stride S (pixels from one destination row to the next, normally W); source width SW and
// height SH; crop rectangle x0, y0 (top-left, inclusive) to x1, y1 (bottom-right, exclusive) in source
// pixels, (0, 0, SW, SH) for the whole source. A crop of exactly W x H is copied one to one; a reduction
// by a factor of two or more in both directions takes box averages, so no source pixel is skipped;
// everything else (enlargements, small reductions) is bilinear with 14-bit fixed-point weights.
// Missing images or a destination size not above 0 write nothing.

#include <cstdint>

// Single-threaded: for callers on worker threads (alignment jobs, the video frame chain).
void MP_RescaleImage(float W, float H, float S, float SW, float SH, float x0, float y0, float x1, float y1,
                     const uint16_t* src, uint16_t* dst);

// The same result, in row bands on the task pool.
void MP_MT_RescaleImage(float W, float H, float S, float SW, float SH, float x0, float y0, float x1, float y1,
                        const uint16_t* src, uint16_t* dst);

// Bilinear resize of a single 16-bit channel (always bilinear, also for copies and large reductions).
void MP_MT_ResampleImage(float W, float H, float S, float SW, float SH, float x0, float y0, float x1,
                         float y1, const uint16_t* src, uint16_t* dst);

// The largest size of the image's aspect, in steps of 0.0001 of the full size, whose pixel count is not
// above megapixels * 1e6. outWidth and outHeight are required, outScale may be null. Also sets the
// engine's scaling factor to the scale (clamped to 0..1).
void MP_FitSizeToMegapixels(float width, float height, float megapixels, float* outWidth, float* outHeight,
                            float* outScale);

// Rotates, twists and zooms the source about (centreX * width, centreY * height) into dst, which may be
// the source. Controls: angle 0.5, twist 0.5 and zoom 0 leave the image in place (up to a 0.9995 pull
// toward the centre). Positions outside the source become black (white for the White variant), or wrap
// around with tiled set. Returns 0, -1 when the working image cannot be allocated (dst unchanged), or
// MP_ZEROPOINTER when an image is missing.
int MP_RotateScaleImage(int width, int height, const uint16_t* src, uint16_t* dst, float angle, float twist,
                        float zoom, float centreX, float centreY, int tiled);
int MP_RotateScaleImageWhite(int width, int height, const uint16_t* src, uint16_t* dst, float angle,
                             float twist, float zoom, float centreX, float centreY, int tiled);
