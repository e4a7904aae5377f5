#pragma once
// Two numeric services: a natural cubic spline through a handful of control points evaluated into an
// equidistant table (the tonal-value adjustment builds its 65,536-entry luminance curve with it), and the
// 32-bit floating-point HDR result that the batch window and the result writer save: the radiance merge
// of the record's exposures, written into a FreeImage bitmap of type FIT_RGBF.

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

// ---- 32-bit HDR merge (defined with the radiance merge in engine/ops/merge/hdrmerge32.cpp)

// Exposure slots of the merge record.
#define MP_HDRMERGE_EXPOSURES 64

// Input and output of the merge; built zero-filled by the callers, who allocate the output bitmap.
struct MP_HDRMergeJob {
    int32_t width;                  // of the images, the maps and the output bitmap
    int32_t height;
    // Per exposure, in series order: its RGB48 image, its weight map (one unsigned 16-bit value per
    // pixel) and its signed de-ghost map (one signed 16-bit value per pixel). The slots with an image,
    // from slot 0 up to the first slot without one, are merged; the weight maps are not read (the
    // radiance merge weighs by the code values), a missing de-ghost map counts as no correction.
    const uint16_t* image[MP_HDRMERGE_EXPOSURES];
    const uint16_t* weightmap[MP_HDRMERGE_EXPOSURES];
    const int16_t* detailmap[MP_HDRMERGE_EXPOSURES];
    float exposurevalue[MP_HDRMERGE_EXPOSURES];  // stored by the batch, not read by the merge
    const uint16_t* reference;      // the reference exposure's image (one of the slots); null: the middle slot
    float weight;                   // weight setting (0.5 in batch processing), not read by the merge
    FIBITMAP* output;               // FIT_RGBF, width x height, scan lines bottom-up
    // Exposure settings per slot, 0 where unknown: exposure time in seconds, f-number, ISO speed. With
    // every merged slot's time known the relative exposures come from them, else they are estimated from
    // the frames.
    float exposuretime[MP_HDRMERGE_EXPOSURES];
    float aperture[MP_HDRMERGE_EXPOSURES];
    float iso[MP_HDRMERGE_EXPOSURES];
    int32_t linear;                 // 1: the images are linear 16-bit data (no response is recovered)
    float globalweight[MP_HDRMERGE_EXPOSURES];  // per slot, 0 leaves the slot out; all 0 counts as all 1
    // Written by the merge: the relative exposures it used (1 for the reference), the slot whose exposure
    // settings disagreed with the frames so that all were estimated instead (-1: none), and how many
    // values were not finite and were written as the largest finite float (0 for NaN).
    float mergedexposure[MP_HDRMERGE_EXPOSURES];
    int32_t settingsrefused;
    int64_t clampedvalues;
};

// Merges the record's exposures into radiance, rows first .. end - 1 (clamped to the image) of its
// output bitmap: the camera response is recovered from the exposures (the linear response with linear
// set or a single exposure), the relative exposures come from the exposure settings or are estimated,
// and every pixel becomes the weighted radiance of MP_MergeRadiance (engine/ops/merge/radiance.h) with
// the de-ghost maps, scaled so that the reference exposure's well exposed pixels keep their linear value
// (0..1). Values are linear (no gamma), finite (see clampedvalues) and >= 0; above 1 where the
// reference clips. Row y goes to scan line height - 1 - y. Without any exposure the rows are written as
// zeros. Progress goes to the engine progress hook with the stage code: 0 at the start, 0.25 after the
// response, 0.4 .. 0.8 while the rows are merged, 0.8 at the end.
// Exposure settings outside what a camera records (MP_ExposureFromSettings) count as unknown. Known
// settings are used only when, along the frames' brightness order, every neighbouring pair's ratio agrees
// with the ratio the frames show within one stop and is not reversed; otherwise settingsrefused names
// the first pair's brighter slot and every exposure is estimated from the frames.
// Returns MP_SUCCESS; MP_ZEROPOINTER without record or output bitmap; MP_NORESOLUTION when the bitmap is
// not FIT_RGBF of the record's size or that size is not positive; MP_OUTOFMEMORY when the work memory
// cannot be had (nothing is written then).
int MP_MergeHDRFloatImage(MP_HDRMergeJob* job, int firstRow, int endRow, int progressCode);
