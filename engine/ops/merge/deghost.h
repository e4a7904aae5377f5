#pragma once
// De-ghosting of an exposure series. Moving objects make ghosts when exposures are merged; for every
// exposure the engine finds the blocks where its content disagrees with the reference exposure and paints
// negative values into the exposure's de-ghost map there, which lowers its merge weight.
//
// Disagreement is judged on three-level bitmaps so that exposures of very different brightness compare:
// each pixel is dark (0), bright (1) or uncertain (2) relative to percentiles of its own image, either the
// image's global 45th and 55th luminance percentiles or those of a small diamond window around the pixel.
//
// De-ghost map: one signed 16-bit value per pixel, -32767..32767, rows without gaps, 0 = no correction.
// Each exposure has one at full size and one at preview size (preview = full x the engine's scaling
// factor). Images are RGB48 (three unsigned 16-bit samples per pixel, rows without gaps). Everything runs
// on the calling thread: the series works on its exposures side by side, one per worker.
//
// Engine settings read: the luminance weights, the local switch (MP_UI_GetDeGhostLocal), the scaling
// factor (MP_UI_GetScalingFactor) and the panorama switch (MP_UI_GetRAWPanorama). Callers keep them
// unchanged while a run is in progress.
#include <cstdint>

// Gradient flags of MP_GetDeGhostGradientWeight: which parts of the frame are corrected most.
#define MP_DEGHOST_GRADIENT_TOP 0x01
#define MP_DEGHOST_GRADIENT_BOTTOM 0x02
#define MP_DEGHOST_GRADIENT_LEFT 0x04
#define MP_DEGHOST_GRADIENT_RIGHT 0x08
#define MP_DEGHOST_GRADIENT_CENTRE 0x10
#define MP_DEGHOST_GRADIENT_BORDER 0x20
#define MP_DEGHOST_GRADIENT_VBAND 0x40
#define MP_DEGHOST_GRADIENT_HBAND 0x80

// Three-level bitmap (width x height bytes) against the image's global percentiles, from a histogram of
// at most about 400 samples per row and column. p45 and p55 (null skipped) receive the 45th and 55th
// percentiles of the 14-bit luminance as fractions of 16383; 0 and 1 when the histogram has no spread.
void MP_CreateDeGhostBitmap(const uint16_t* image, uint8_t* bitmap, int width, int height, float* p45, float* p55);

// Three-level bitmap against the percentiles of the diamond |dx| + |dy| <= 4 around each pixel, on the
// 8-bit luminance; near-black pixels (<= 8) are never dark and near-white ones (>= 248) never bright.
// p45 and p55 (null skipped) receive 0.45 and 0.55.
void MP_CalcDeGhostLocalMap(const uint16_t* image, uint8_t* bitmap, int width, int height, float* p45, float* p55);

// Weight floor..1 of position (x, y) (clamped into the W x H frame) for the gradient flags: the largest
// of the selected ramps, raised to exponent, scaled to floor..1. 1 when flags is 0.
float MP_GetDeGhostGradientWeight(int flags, float exponent, float floor, float x, float y, int width, int height);
// The exponent of a slider value x (0..1): 4.05 at 0, 1 near 2/3, 0.309 at 1.
float MP_GetDeGhostGradientExponent(float x);
// The floor of a slider value x: x^1.9.
float MP_GetDeGhostGradientCurve(float x);

// Paints the exposure's two de-ghost maps where its preview image (previewWidth x previewHeight)
// disagrees with the reference bitmap of the same size, in blocks of 16 down to 4 pixels. strength,
// exponentControl and floorControl are 0..1 controls; flags as above. Returns 1 when a block was painted,
// 0 when none (also when the exposure is too dark or too bright to be judged), -1 when the scratch bitmap
// cannot be allocated, -2 for a missing image or reference. A missing map is skipped.
int MP_CalcDeGhostMap(int previewWidth, int previewHeight, int fullWidth, int fullHeight, const uint16_t* preview,
                      const uint8_t* referenceBitmap, int16_t* previewMap, int16_t* fullMap, float strength,
                      float exponentControl, float floorControl, int flags);

// Adds a paraboloid disc to the map: (r^2 - d^2) x strength / radius^2 x 32767 at distance d from the
// truncated centre, r the truncated radius, strength clamped to -1..1, sums clamped to -32767..32767.
// Nothing for a null map; parts outside the map are skipped.
void MP_PaintMaskInCircle(int width, int height, float x, float y, int16_t* map, float radius, float strength);

// Box-averages the rectangle (x0, y0)..(x1, y1) of the source map (sourceWidth x sourceHeight) into the
// destination map (width x height values, rows destinationStride values apart): destination pixel (i, j)
// averages the window of half-size (step / 2) around source position (x0 + i step_x, y0 + j step_y),
// clipped at the source's edges. Nothing for a null map or a destination size not above 0.
void MP_RescaleMap16(int width, int height, int destinationStride, int sourceWidth, int sourceHeight, float x0,
                     float y0, float x1, float y1, const int16_t* source, int16_t* destination);

// Softens the map under a round brush: a 35-pixel box blur of the neighbourhood, blended in with weight 1
// at the centre falling to 0 at the rim. With the panorama switch on, columns beyond the map's edges wrap
// around while the neighbourhood is read. Nothing without memory, for a radius below 1 or a brush off the
// map. The map's last row and column are never changed.
void MP_BlurMaskInCircle(int width, int height, float x, float y, int16_t* map, float radius);

// The two brush jobs of the series on one de-ghost map: soften, or paint with strength -1..1, at (x, y);
// with the panorama switch on also one map width to the left and to the right, so that a stroke near one
// vertical edge continues at the other.
void MP_DeGhostBrushSoften(int width, int height, float x, float y, int16_t* map, float radius);
void MP_DeGhostBrushPaint(int width, int height, float x, float y, int16_t* map, float radius, float strength);
