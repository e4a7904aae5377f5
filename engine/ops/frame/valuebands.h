#pragma once
// Value band workers that drivers of several families start themselves (MP_FrameRunValueBands): each
// takes one TaskFuncParams whose first_row and end_row hold the first and end table index and reads the
// MP_BandState its `shared` points to. The caller fills the state, starts the slices and waits before it
// reads the table.

#include "engine/core/tasks.h"

// MP_curveTable2[first..end - 1] = the six-knot curve of control block 3 (or 2) of the task's record at
// i / 65535, clamped to 0..1.
void MP_calcCurveLUTBandC3(TaskFuncParams t);
void MP_calcCurveLUTBandC2(TaskFuncParams t);

// MP_curveTable[first..end - 1] = (i * MP_INV65535)^p in single precision, p the state's powerExponent.
void MP_calcPowLUTBand(TaskFuncParams t);
