#pragma once
// Alignment of the exposures of a series to a reference exposure. Images of very different brightness
// are compared through level bitmaps: each pixel's luminance is replaced by the number of the percentile
// band it falls in (2, 4 or 6 levels), the bitmap is smoothed with a 4-tap box, and two bitmaps are
// compared by their match ratio, the fraction of positions holding the same level. On top of that:
// the translation search, the rotation and zoom searches and the local mesh search. Each search builds
// the bitmap of the image, measures the match before, searches, warps into a copy and replaces the
// image only when the copy matches clearly better.
//
// Images are the engine's RGB48 (three unsigned 16-bit samples per pixel, rows without gaps), bitmaps
// one byte per pixel. A task group below 0 runs the work on the calling thread; 0..63 runs its row
// bands as tasks of that group, so several exposures can be aligned side by side from different
// threads, each with its own group. The searches read the alignment settings of engine/core/settings.h.
#include <cstdint>

// Result codes of the searches, beside MP_SUCCESS, MP_OUTOFMEMORY and MP_ZEROPOINTER.
#define MP_NOSTRUCTURE -3    // the bitmap of the image to align has no usable contrast
#define MP_ALREADYEQUAL -4   // before any search the image already matches the reference
#define MP_NOIMPROVEMENT -5  // no transform found, or it does not match better; the image is unchanged

// Bytes of the alignment scratch block for a width x height image: bitmap A, bitmap B (smoothing
// scratch), then a full RGB48 copy C of the image.
inline uint64_t MP_AlignScratchBytes(int width, int height)
{
    return width > 0 && height > 0 ? uint64_t(8) * uint64_t(width) * uint64_t(height) : 0;
}

// ---- Level bitmaps and match ratios

// Builds the level bitmap of the image with MP_align_mtb_size levels (2, 6, anything else 4) and reports
// the low, middle and high percentile luminance as fractions of full scale (null outputs skipped).
void MP_CreateThresholdBitmap(int group, const uint16_t* image, uint8_t* bitmap, int width, int height,
                              float* low, float* middle, float* high);

// Smooths the bitmap in place with a box of 2 x radius taps per axis (x - r + 1 .. x + r, edges clamped);
// scratch holds width x height bytes. Every caller uses radius 2.
void MP_ReduceThresholdBitmap(int group, int radius, int width, int height, uint8_t* bitmap, uint8_t* scratch);

// Match ratio (0..1) on every 4th row and column; 0 when a pointer is null.
float MP_CalcBitmapDifference(const uint8_t* reference, const uint8_t* bitmap, int width, int height);
// The same ratio counted in row bands of the task group (on the calling thread for a group below 0).
float MP_CalcBitmapDifferenceInGroup(int group, const uint8_t* reference, const uint8_t* bitmap, int width,
                                     int height);

// Builds and smooths the bitmap of the image into bitmap (scratch: width x height bytes) and returns its
// match ratio over every position against the reference bitmap.
float MP_CompareThresholdBitmaps(int group, const uint8_t* reference, uint8_t* scratch, uint8_t* bitmap,
                                 const uint16_t* image, int width, int height);

// Full match ratios of the bitmap against the reference as it lies and turned by 180 degrees, in row
// bands of the calling thread's default task list. Writes nothing when a pointer is null.
void MP_MT_CompareBitmapRotated(const uint8_t* reference, const uint8_t* bitmap, int width, int height,
                                float* same, float* turned);

// ---- Moving and copying images

// Rows firstRow..endRow-1 of destination(x, y) = source(clamp(x + dx), clamp(y + dy)): the content
// moves by (-dx, -dy) and the uncovered border repeats the nearest source edge.
void MP_ShiftImage(int dx, int dy, int width, int height, int firstRow, int endRow, uint16_t* destination,
                   const uint16_t* source);

// Copies an image in the given number of row bands of the group (one copy on the calling thread for a
// negative group).
void MP_MT_CopyImageInGroup(int bands, int group, int width, int height, const uint16_t* source,
                            uint16_t* destination);

// ---- Searches
//
// Common arguments: scratch is a block of MP_AlignScratchBytes (null: the search allocates one); the
// reference image must not be null but its pixels are not read; referenceBitmap is the reference's
// level bitmap of the same size, smoothed with radius 2. before and after receive the match ratios
// before and after the search. An empty image (a size not above 0) counts as missing. In every case but
// MP_SUCCESS the image is unchanged.

// Translation search. radiusFactor scales the search radius MP_align_scroll_radius x (width + height) / 2;
// extra is not read. On success the frame outputs receive the edges of the moved image.
int AlignScroll(int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width, int height,
                float extra, float radiusFactor, float* before, float* after, int* left, int* top, int* right,
                int* bottom, const uint8_t* referenceBitmap);

// Rotation and zoom searches about a grid of centres. pass counts the series' alignment passes from 1;
// sampler 1 or more samples bilinearly through the engine's zoom weight table, 0 or less copies the
// nearest pixel; extra1..extra3 are not read. The frame outputs are written only when a transform is
// accepted (for the zoom search only when it zooms in).
int AlignRotate(int pass, int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width,
                int height, int sampler, float extra1, float extra2, float extra3, float* before, float* after,
                int* left, int* top, int* right, int* bottom, const uint8_t* referenceBitmap);
int AlignZoom(int pass, int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width,
              int height, int sampler, float extra1, float extra2, float extra3, float* before, float* after,
              int* left, int* top, int* right, int* bottom, const uint8_t* referenceBitmap);

// Match ratio of the reference against the bitmap rotated by angle (radians) about (cx, cy), or zoomed
// by zoom about (cx, cy). best > 0 lets the comparison stop once it cannot beat best. columns is a list
// of room for MP_ALIGN_ZOOM_COLUMNS ints kept by the caller.
#define MP_ALIGN_ZOOM_COLUMNS 30000
float MP_CalcRotatedMatch(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float angle,
                          float cx, float cy, float best);
float MP_CalcZoomedMatch(int* columns, const uint8_t* reference, const uint8_t* bitmap, int width, int height,
                         float zoom, float cx, float cy, float best);

struct MP_ZoomColumn;

// Rows firstRow..endRow-1 of the warps. The corner quad holds the source positions of the destination
// corners (0, 0), (W, 0), (0, H) and (W, H); source positions in between are interpolated. Pixels whose
// source lies outside the image are not written. The zoom warp takes an optional column table
// (MP_CalcZoomColumnTable) for its bilinear rows.
void MP_WarpQuad(int sampler, int width, int height, int firstRow, int endRow, float x00, float y00, float xW0,
                 float yW0, float x0H, float y0H, float xWH, float yWH, uint16_t* destination,
                 const uint16_t* source);
void MP_WarpZoom(int sampler, int width, int height, int firstRow, int endRow, float x00, float y00, float xW0,
                 float yW0, float x0H, float y0H, float xWH, float yWH, uint16_t* destination,
                 const uint16_t* source, const MP_ZoomColumn* table);

// Local mesh search: an n x n grid of control points, each moved to the local offset whose diamond
// patch of the bitmap best matches the reference, the offsets smoothed, and the image warped piecewise
// affinely over the grid's triangles. quality 0..1 sets the patch half-size (10 + 54 x quality, at most
// 64), radiusPercent the search radius (4 + percent of the mean side), blockSize the grid spacing and
// acceptance (0.8..0.9999999) the share of patch samples a candidate must match.
int MP_AlignTranslate(int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width,
                      int height, int sampler, float quality, float radiusPercent, int blockSize,
                      float acceptance, float* before, float* after, const uint8_t* referenceBitmap);
// Quality 0, radius 0, block size 10, acceptance 0.9.
int MP_AlignTranslateDefault(int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width,
                             int height, int sampler, float* before, float* after, const uint8_t* referenceBitmap);
// Points per side of the mesh grid: trunc(sqrt(W x H / blockSize^2 + 1)) clamped to 2..101.
int MP_AlignTranslateGridSize(int width, int height, int blockSize);
