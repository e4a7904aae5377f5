#pragma once
// Two routines that operators run on their finished result.
//
// The artefact post-filter, steered by the engine-wide bit mask MP_UI_SetArtifactFilter (0 at start, which
// turns it off). Within each group of four bits the highest set bit decides:
//   0x10 .. 0x80        box-blur passes 1..4 (no bit: 1)
//   0x100 .. 0x800      colour-ratio output of power 1..4 (no bit: the result is not replaced)
//   0x1000 .. 0x8000    blur radius factor 0.025, 0.05, 0.075, 0.1 (no bit: no blur stage)
//   0x10000 .. 0x80000  mask-smoothing factor 0.025 .. 0.1 (no bit: the blur acts everywhere)
// It can replace the result by its chromaticity (channels adding up to 32767), blur it, or blur it only
// where a detail mask of source and result is flat.
//
// The grey-plane blend with which the mask operators add a grey plane, weighted through the masking-curve
// table (MP_curveTable2) and a mask plane, into every channel of their result inside their local shapes.
//
// Images are RGB48, planes one unsigned 16-bit value per pixel, rows without gaps. Both routines fan out
// into bands on the task pool and wait after each step; they use engine-wide work buffers, so one runs at
// a time (the engine runs one operator at a time).

#include <cstdint>

#include "engine/core/tasks.h"

struct MP_Params;

// Filters the destination (the operator's result) in place, reading the source (the operator's input)
// for the colour ratios and the detail mask. radiusFactor is the caller's first slider value or 0.25:
// the blur's total radius is max(passes, trunc(min(width, height) x radiusFactor x radius bit factor)).
// The two trailing integers (the callers' bytes per pixel) have no effect. Reports nothing: when a work
// buffer cannot be had the filter stops after the colour-ratio step and the destination keeps what it
// holds then.
void MP_calcArtifactFilter(float radiusFactor, const uint16_t* source, uint16_t* destination, int width,
                           int height, int, int);

// Box blur of an RGB48 image in `passes` passes of r = totalRadius / passes (capped at width - 1 and at
// 32767). Each pass filters the rows of its input (`first` in pass 1, `target` after) into the scratch
// image and the columns of the scratch into the target. The window holds 2r samples, from i - r + 1 to
// i + r, with positions beyond the ends replaced by the end samples; out = (q x (S >> 8)) >> 8 with
// q = 65536 / (2r), so a constant area loses a little (1000 becomes 896 per half at r = 1).
// Returns 0, also when nothing is to be done (no scratch, r not positive), or MP_OUTOFMEMORY when the
// column accumulators cannot be had; the target is then left as it was.
int MP_ArtifactBoxBlur(int totalRadius, int passes, int width, int height, const uint16_t* first, uint16_t* target,
                       uint16_t* scratch);

// Releases the filter's work buffers (two grey planes and two RGB48 images, grown to the largest image
// filtered); the next filter allocates them again. Prints " %11.4f ms - MP_free_TMcalcColmap() \r\n"
// when verbose.
void MP_free_TMcalcColmap();

// Band workers of the filter, started only by it.
void MP_calcArtifactColourBand(TaskFuncParams t);
void MP_ArtifactBoxBlurRowBand(TaskFuncParams t);
void MP_ArtifactBoxBlurColumnBand(TaskFuncParams t);
void MP_ArtifactMaskBlendBand(TaskFuncParams t);

// ---- Grey-plane blend

// What the grey-plane blend's launcher hands every band (TaskFuncParams::shared); the record comes in
// TaskFuncParams::params with its local shapes prepared.
struct MP_GreyPlaneBlendShared {
    int width;
    int height;
    uint16_t* image;        // RGB48, changed in place
    const uint16_t* grey;   // grey plane added into the channels
    const uint16_t* mask;   // mask plane weighting the grey plane
    int strength;           // 0..16384
    int geometryControl;    // index of the operator's geometry control
};

// Band worker over rows first_row .. end_row - 1. Per pixel with shape opacity o (1 without shapes; a
// pixel of opacity 0 keeps its colour), G = (trunc(MP_curveTable2[grey] x 16383) x mask) >> 14 and each
// channel ch: new = ((strength x G + (16384 - strength) x ch) >> 14) / 65535, stored as
// trunc(((1 - o) x ch / 65535 + o x new) x 65535).
void MP_BlendGreyPlaneBand(TaskFuncParams t);

// Launcher of the blend for the mask operators: prepares the local shapes of the geometry control
// (MP_prepareGeometry) and runs the bands over the image, one per worker, only when image, grey plane,
// mask plane and record exist and the strength is above 2. The masking-curve table must be filled.
void MP_BlendGreyPlane(int width, int height, uint16_t* image, const uint16_t* grey, const uint16_t* mask,
                       int strength, int geometryControl, MP_Params* params);
