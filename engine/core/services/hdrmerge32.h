#pragma once
// Two numeric services: a natural cubic spline through a handful of control points evaluated into an
// equidistant table (the tonal-value adjustment builds its 65,536-entry luminance curve with it), and the
// 32-bit floating-point HDR result that the batch window and the result writer save: the exposure of the
// merge record weighted by its weight maps, stretched by the range of the channel mean and raised to the
// engine gamma, written into a FreeImage bitmap of type FIT_RGBF.

#include <cstdint>

struct FIBITMAP;  // FreeImage bitmap

// ---- Spline table

// Control points the spline's fixed arrays hold.
#define MP_SPLINE_MAXPOINTS 501

// Natural cubic spline (single precision) through n points (x strictly increasing) evaluated at
// a, a + (b - a) / N, ... (the step accumulated in float, so the last position can fall slightly short
// of b) into table[0..N]. Negative values are stored as 0, others unchanged; positions beyond the last
// point use the last piece. An interval width or pivot of exactly 0 is taken as 0.001. One point gives
// the constant y[0]. Works on fixed arrays without allocation.
// Returns MP_SUCCESS, MP_ZEROPOINTER for a missing array, or MP_NORESOLUTION for n outside
// 1..MP_SPLINE_MAXPOINTS or N below 0 (the table is not written).
int MP_CalcSplineTable(float a, float b, int N, float* table, int n, const float* x, const float* y);

// ---- 32-bit HDR merge

// Exposure slots of the merge record.
#define MP_HDRMERGE_EXPOSURES 64

// Input and output of the merge; built zero-filled by the callers, who allocate the output bitmap.
struct MP_HDRMergeJob {
    int32_t width;                  // of the images, the maps and the output bitmap
    int32_t height;
    // Per exposure, in series order: its RGB48 image, its weight map (one unsigned 16-bit value per
    // pixel) and its signed weight-map detail (one signed 16-bit value per pixel). The merge uses slot 0,
    // and only when all three are present; without them it has no entry.
    const uint16_t* image[MP_HDRMERGE_EXPOSURES];
    const uint16_t* weightmap[MP_HDRMERGE_EXPOSURES];
    const int16_t* detailmap[MP_HDRMERGE_EXPOSURES];
    float exposurevalue[MP_HDRMERGE_EXPOSURES];  // stored by the batch, not read by the merge
    const uint16_t* reference;      // stored by the batch, not read by the merge
    float weight;                   // weight setting (0.5 in batch processing), not read by the merge
    FIBITMAP* output;               // FIT_RGBF, width x height, scan lines bottom-up
};

// Merges rows first .. end - 1 (clamped to the image) of the record's entry into its output bitmap. Per
// pixel the entry's weight is (weightmap + 2 x MP_mapGainLUT[detail + 32768]) / 65535, at least 1/65535;
// the channels become sample / 65535 times the entry's share of the weights (with one entry: the sample
// / 65535). Row y goes to scan line height - 1 - y. Then every value v becomes
// max((v - m) / (M - m), 0)^gamma with m and M the smallest and largest channel mean of the rows and
// gamma the engine gamma; values above 1 stay above 1. When the means do not differ (a uniform image, or
// no entry, whose rows are written as zeros) there is nothing to stretch by: v becomes max(v, 0)^gamma,
// so the result never holds Inf or NaN. Progress goes to the engine progress hook with the stage code:
// 0 .. 0.4 during the first pass (every 128 rows), 0.25, 0.4 .. 0.8 during the second, 0.8 at the end.
// Returns MP_SUCCESS; MP_ZEROPOINTER without record or output bitmap; MP_NORESOLUTION when the bitmap is
// not FIT_RGBF of the record's size or that size is not positive; MP_OUTOFMEMORY when the row buffers
// cannot be had (nothing is written then).
int MP_MergeHDRFloatImage(MP_HDRMergeJob* job, int firstRow, int endRow, int progressCode);
