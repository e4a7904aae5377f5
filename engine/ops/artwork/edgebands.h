#pragma once
// Band workers of the painting operators that other families start themselves: a power table and the edge
// strength plane of the gradient sharpening. The caller fills the state, starts the bands and waits.

#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"

// MP_curveTable[first..end - 1] = (i / 65535)^e in single precision, e the state's powerExponent (a value
// band: first_row and end_row hold table indices).
void MP_calcArtPowLUTBand(TaskFuncParams t);

// State of the edge strength band: the source image and a float luminance plane (floatPlane, 0..1) of
// the MP_BandState part, the radius r, the two distance tables (1001 floats each, centred on offset 0 at
// index 500, filled for -r..r and one beyond), and the 16-bit output plane.
struct MP_EdgeStrengthState : MP_BandState {
    int radius = 1;
    const float* signedDistance = nullptr;    // T1, weights of an offset with its sign
    const float* absoluteDistance = nullptr;  // T2, weights of an offset's size
    unsigned short* edges = nullptr;
    bool flatness = false;  // store the flatness P[trunc((1 - u) * 65535)] instead of the edge strength
};

// Rows first_row..end_row - 1: per pixel the weighted mean slope of the luminance plane C against the
// pixel's own luminance m over the record's footprint (rows -r..r, row dy reaching lx[dy] columns, both
// clipped to the image): Sh = sum (m - C) T1[dx], Sv = sum (m - C) T1[dy], Wh = sum T2[dx], Wv = sum over
// rows of (columns in the row) T2[dy]; G = 5 S / W (S itself where W is 0); the plane gets
// trunc(P[trunc(min(1, |Gh| + |Gv|) * 65535)] * 65535), P = MP_curveTable as MP_calcArtPowLUTBand fills it
// (with `flatness` set, u = min(1, |Gh| + |Gv|) enters as 1 - u).
void MP_calcEdgeStrengthBand(TaskFuncParams t);
