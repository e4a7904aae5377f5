#pragma once
// The frame that the artwork, painting, structure and scene drivers share: the row passes of the
// standard driver and the per-pixel ending of a blending worker.
//
// A driver derives its values from the controls, prepares the local shapes of its geometry control,
// fills its band block and runs its passes. Each pass splits its share of the rows into worker count x
// bands-per-worker bands, starts one task per non-empty band and waits; progress can be reported between
// passes, so long renders show movement. A blending worker ends every pixel with the shape opacity, the
// layer blend and the mix by that opacity; a direct worker, chosen when there is no blend, shape or
// reduced opacity, writes its effect as it is.

#include "engine/core/tasks.h"

namespace artframe {

// 1/65535 as the nearest float: a 16-bit sample times this is 0..1.
constexpr float kToUnit = 1.5259022e-05f;

// Progress cadences of runPasses: report after pass i when i is a multiple of the cadence.
constexpr int kProgressEveryPass = 1;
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
void runPasses(MP_TaskFunc worker, const TaskFuncParams& tmpl, int height, int passes, int cadence);

// A channel 0..1 as a 16-bit sample (truncated); values outside 0..1 are held at the ends.
inline unsigned short toSample(float v)
{
    const float s = v * 65535.0f;
    return static_cast<unsigned short>(s > 0.0f ? (s < 65535.0f ? s : 65535.0f) : 0.0f);
}

}  // namespace artframe
