#pragma once
// The frame that the artwork, painting, structure and scene drivers share: the row passes of the
// standard driver, the stop on a cancel, and the control readings every driver of these families makes.
//
// A driver derives its values from the controls (each held inside the range its mapping implies, so a
// record from a file cannot index outside a table or loop without end), gets its memory, prepares the
// blend and its local shapes (MP_FramePrepareBlend), fills its band state (an MP_BandState it keeps on
// its own stack) and runs its passes. Each pass splits its share of the rows into worker count x
// bands-per-worker bands, starts one task per non-empty band and waits; progress is reported between
// passes, and a cancel found after a wait ends the run: the driver then skips its final copy and returns
// MP_CANCELLED, so an operator that renders into a scratch image leaves its destination as it was.
// A blending worker ends every pixel with the shape opacity, the layer blend and the mix by that opacity
// (MP_FrameBlendRows); a direct worker, chosen when there is no blend mode, shape or reduced opacity,
// writes its effect as it is.

#include "engine/core/tasks.h"
#include "engine/exec/kernel_row.h"
#include "engine/ops/frame/opframe.h"

struct MP_Params;

namespace artframe {

// 1/65535 as the nearest float: a 16-bit sample times this is 0..1.
constexpr float kToUnit = 1.5259022e-05f;

// Progress cadences of runPasses: report after pass i when i is a multiple of the cadence.
constexpr int kProgressEveryPass = 1;
constexpr int kProgressEveryFourth = 4;
constexpr int kProgressStandard = 8;
constexpr int kProgressNever = 0;

// Passes of the standard driver: one per worker count x 64 rows, at least 1, so that each band works
// on at least 64 rows when the image is tall enough.
int standardPassCount(int height);

// Runs `passes` passes over rows 0..height-1 with the worker (the template is copied per band with its
// first_row and end_row set). Band k (1-based) of pass i (0-based) ends at
// floor(height * (i * B + k) / (passes * B)), B = worker count x bands per worker, and begins where the
// previous band ended, so all passes together cover every row once and in order. Bands without rows
// start nothing. After the wait of pass i, when the cadence is above 0 and divides i, the fraction
// e / height of the current operator's progress share is reported, e being the pass's last end row.
// Returns MP_SUCCESS, or MP_CANCELLED as soon as a wait finds the engine's cancel flag set (the later
// passes are not run).
[[nodiscard]] int runPasses(MP_TaskFunc worker, const TaskFuncParams& tmpl, int height, int passes, int cadence);

// The standard split with its pass count.
inline int runStandardPasses(MP_TaskFunc worker, const TaskFuncParams& tmpl, int height, int cadence)
{
    return runPasses(worker, tmpl, height, standardPassCount(height), cadence);
}

// The run of an operator that reads a plane made from the source: one pass fills the plane (planeBand),
// value bands fill its 65536-entry tables (tableBand), then the standard passes write the image through the
// blend worker when the result is blended over the source, through the direct worker otherwise. The state's
// plane pointer is set by the caller. MP_OUTOFMEMORY when the blend cannot be prepared, MP_CANCELLED when
// the cancel flag stops a pass.
[[nodiscard]]
int runPlaneTableImage(MP_BandState& state, int width, int height, const unsigned short* source,
                       unsigned short* destination, MP_Params* params, MP_KernelBlocks blocks, MP_TaskFunc planeBand,
                       MP_TaskFunc tableBand, MP_TaskFunc directBand, MP_TaskFunc blendBand);

// Plane band of runPlaneTableImage shared by the operators that read 16-bit luminance: rows first_row..
// end_row - 1 of the state's luminancePlane become (wr R + wg G + wb B) >> 14 of the source, w = trunc(the
// record's lumr, lumg, lumb x 16384).
void luminancePlaneBand(TaskFuncParams t);

// A slider or position value held inside 0..1 (not a number gives 0).
inline float unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The record's preview scale held inside 0..1: the working image is never larger than the full image,
// and every pixel size derived from the scale stays bounded.
float previewScale(const MP_Params* params);

// The integer part of v held inside low..high (not a number gives low).
inline int wholeNumber(float v, int low, int high)
{
    if (!(v >= static_cast<float>(low)))
        return low;
    return v >= static_cast<float>(high) ? high : static_cast<int>(v);
}

// A channel 0..1 as a 16-bit sample (truncated); values outside 0..1 are held at the ends.
inline unsigned short toSample(float v)
{
    const float s = v * 65535.0f;
    return static_cast<unsigned short>(s > 0.0f ? (s < 65535.0f ? s : 65535.0f) : 0.0f);
}

// A sample on the 16-bit scale (truncated), held inside 0..65535.
inline unsigned short clampSample(float v)
{
    return static_cast<unsigned short>(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f);
}

}  // namespace artframe
