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

#include "engine/core/curves.h"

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

// Paints into map (width x height, added to what it holds) where frame disagrees with the reference
// frame's prediction of it. Both images are RGB48 of the same size and the same scene at any exposures:
// the reference's luminance codes, scaled by the exposure ratio through a camera curve of gamma 2.2 (the
// factor is the median ratio of the two frames' well-exposed codes), predict the frame's. A frame pixel
// off its prediction by more than tolerance (a fraction of full scale, 0.04 a good value; more where the
// factor magnifies the reference's noise, and 8 % of the prediction for curves that are not a pure
// power) disagrees; clipped codes only bound the other frame from one side. Lone specks are dropped
// (majority of the 5 x 5 neighbourhood), and the rest is painted at -32767 with a rim of about 3 pixels
// and a feathered edge of about 6, so the frame's merge weight is 0 there. Returns 1 when it painted, 0
// when the frame agrees everywhere (or shares no well-exposed part with the reference), -1 without
// memory, -2 for a missing image or map.
int MP_CalcDeGhostConsistencyMap(int width, int height, const uint16_t* frame, const uint16_t* reference,
                                 int16_t* map, float tolerance);

// The frame with its marked parts taken from the reference: where map (a de-ghost map of the frame) is
// negative, out (RGB48) blends from the frame towards the reference's prediction of it (the reference
// scaled by the factor MP_CalcDeGhostConsistencyMap finds) by -map / 32767; elsewhere out is the
// frame. A pyramid blend reads a frame's coarse levels also around a part where its weight is 0, so the
// moving object would still show there at low contrast; in the prediction it is where the reference
// has it. out may not be frame. Returns 1 when it replaced, 0 when the map marks nothing (out is not
// written) or the frames share no well-exposed part, -1 without memory, -2 for a missing image or map.
int MP_DeGhostReplace(int width, int height, const uint16_t* frame, const uint16_t* reference, const int16_t* map,
                      uint16_t* out);

// The merge weight factor of a de-ghost map value v: 1 + MP_mapGainLUT[v + 32768] / 32767, 0..2, 1 for
// no correction (the caller builds the table with MP_BuildMapIntensityTable). A factor below 1/1024 is
// 0: a fully marked frame must not be left as the only weight where every other frame clips, which
// the last unit of the table's rounding would do.
inline float MP_DeGhostFactor(int16_t v)
{
    const float f = 1.0f + static_cast<float>(MP_mapGainLUT[v + 32768]) * (1.0f / 32767.0f);
    return f >= 1.0f / 1024.0f ? f : 0.0f;
}
