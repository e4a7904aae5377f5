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

// MP_curveTable[first..end - 1] = (i * MP_INV65535)^p * (p * 0.5 + 1), p the state's scaledPowerExponent.
void MP_calcPowScaledLUTBand(TaskFuncParams t);

// MP_curveTable[first..end - 1] = sin(i * MP_INV65535 * 2 * pi) in single precision: one period over 65535
// entries, so entry i + 16384 is the cosine of entry i.
void MP_calcSineLUTBand(TaskFuncParams t);

// Window weights: for the window rows ky = first_row..end_row (both included; the caller cuts -e..e into
// bands, neighbours may share a row) and kx = -e..e, MP_kernelWeightTable[500 + ky][500 + kx] =
// MP_expLUT[min(trunc((kx^2 + ky^2) * scale), 65535)], e = the state's windowRadius (at most 500) and
// scale its windowScale. With scale = 65535 / (2 e^2) the weight is exp(-(kx^2 + ky^2) / (2 e^2)).
void MP_calcRadialWeightTableBand(TaskFuncParams t);

// Row band workers over rows first_row..end_row - 1 of the state's image: the 14-bit fixed-point luminance
// (trunc(lumr * 16384) R + trunc(lumg * 16384) G + trunc(lumb * 16384) B) >> 14 of every pixel, into the
// state's 16-bit luminancePlane, or times MP_INV65535 into its floatPlane. The caller owns the plane.
void MP_calcLuminanceBand(TaskFuncParams t);
void MP_calcLuminanceFloatBand(TaskFuncParams t);

// The luminance band steered by the artefact filter: while the filter is on (MP_UI_GetArtifactFilter() > 0)
// and the state holds a weight image (wR, wG, wB per pixel, of 32767), every pixel gets
// (wR R + wG G + wB B) >> 15, held to 65535; otherwise exactly MP_calcLuminanceBand.
void MP_calcMaskLuminanceBand(TaskFuncParams t);
