#pragma once
// The selective painter's brush: one stamp of 1414 x 1414 unsigned 16-bit weights whose centre cell
// (707, 707) sits on the brush position, built anew for every position from the image under the brush
// so that the brush can stop at colour edges, and the five mask operations that apply it.
//
// Stamp cell (i, j) lies over image pixel (x + i - 707, y + j - 707). A stamp value s acts as the 14-bit
// weight w = s >> 3 (0..8191 of 16384), so one application moves a mask value at most half way.
// Every entry point takes the engine run lock: the builder's storage is static and shared.

#include <cstdint>

#define MP_BRUSH_SIZE 1414
#define MP_BRUSH_CENTRE 707
#define MP_BRUSH_MAXRADIUS 705

// The stamp for reading and writing: the next build clears all of it, since the caller may have written
// anywhere. MP_UI_BrushStamp is for reading only; a build then clears only what the last one filled.
uint16_t* MP_UI_GetBrushStampBuffer();
const uint16_t* MP_UI_BrushStamp();

// What a brush setting makes of the stamp: radius h = max(trunc(size x 705), 1) cells, trunc(2 pi h) rays,
// the edge threshold (65536 when edge is below 0.001: no edge stops the brush; else it falls from about
// 18000 towards 20 as edge rises to 1) and the softness blur trunc(softness^1.5 x h x 0.1) with its
// passes (1 at radius 1, else 2; none below 1).
struct MP_BrushGeometry {
    int radius;
    int rays;
    int threshold;
    int blurRadius;
    int blurPasses;
};
MP_BrushGeometry MP_BrushGeometryOf(float size, float edge, float softness);

// Half side of the square around the brush position outside which a stamp of this size and softness
// holds no weight (at most 707): a ray stops within 65535 / (trunc(65536 / h) - 1) cells, its cross and
// the rounding of its position add two more, the softness blur its radius.
int MP_BrushStampReach(float size, float softness);

// Builds the stamp for a brush at (x, y) of a width x height RGB48 image. type 1 casts rays from the
// centre that lose strength where they cross edges; type 2 grows a region from the centre that stops at
// edges. size 0..1 is the diameter as a share of the window (radius max(trunc(size x 705), 1) cells),
// opacity 0..1 the centre weight, edge 0..1 how easily an edge stops the brush (below 0.001: never),
// softness 0..1 the blur of the stamp. Outside the image the border pixels repeat. A null image or an
// empty size leaves an empty stamp; another type leaves the stamp as it was.
void MP_UI_CreateBrushStamp(int type, int x, int y, int width, int height, const uint16_t* image, float size,
                            float opacity, float edge, float softness);

// The region stamp's growth over a map of the caller's, for tests: `map` holds 1414 x 1414 cells, 0 free
// and 1 blocked, the disc of the radius around the centre ringed by blocked cells; the cells the region
// reaches receive 2. A front holds at most `capacity` cells (4..11311; the build's is 11311), and a wave
// that outgrows it drops cells. `plain` grows wave by wave on the calling thread; otherwise the growth
// runs as the build runs it, which must reach the same cells.
void MP_BrushGrowRegionForTests(uint8_t* map, int radius, int capacity, bool plain);

// value x clamp(sqrt(width x height / 24,000,000), 0, 1): brush values scaled down on small images.
float MP_UI_ScaleBySize(float value, int width, int height);

// Moves mask values under the stamp towards the level (+1 only those below it, -1 only those above it):
// m' = ((16384 - w) x m + w x level) >> 14, twice per call. Nothing for a null mask or a stamp off the
// image.
void MP_ApplyBrushStampAtPos(int x, int y, int width, int height, uint16_t* mask, uint16_t level, int direction);
void MP_UI_PaintMaskAtPos(int x, int y, int width, int height, uint16_t* mask);
void MP_UI_EraseMaskAtPos(int x, int y, int width, int height, uint16_t* mask);
void MP_UI_PaintMaskAtPosToLevel(int x, int y, int width, int height, uint16_t* mask, int level);
void MP_UI_EraseMaskAtPosToLevel(int x, int y, int width, int height, uint16_t* mask, int level);

// Blends mask values under the stamp with the mean of a box around them (radius 4, 5 or 6 by image
// size, cut at the image border), the means taken from a copy made before the call. Borrows the engine
// scratch buffer; nothing without it.
void MP_UI_SmoothMaskAtPos(int x, int y, int width, int height, uint16_t* mask);
