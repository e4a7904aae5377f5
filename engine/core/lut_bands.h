#pragma once
// Band workers of the lattice-LUT application (MP_calcLUTtoImage): trilinear lookup of every pixel of an
// RGB48 image in an n x n x n lattice of RGB floats, in place, and the same lookup followed by a layer
// blend of the looked-up colour over the pixel. Lattice entry (r, g, b) starts at float index
// 3 x (b x n x n + g x n + r), red fastest; index k of an axis stands for k / (n - 1).

#include <cstdint>

#include "engine/core/tasks.h"

// What the launcher hands every band through TaskFuncParams::shared. Bands only read it and the lattice
// and write their own rows of the image.
struct MP_LUTBandShared {
    int width;
    int height;
    int n;                 // lattice size, at least 2
    const float* lattice;  // 3 x n^3 floats
    int layer;             // blend mode of MP_calcLayerMethod; 0 or less: no blend
    uint16_t* image;       // RGB48, changed in place
};

// Plain lookup of rows first_row .. end_row - 1: each channel of the result clamped to 0..1 and stored
// as trunc(value x 65535).
void MP_calcLUTBand(TaskFuncParams t);

// The lookup, then (layer above 0) MP_calcLayerMethod of the looked-up colour over the pixel's own colour
// without opacity, then the clamp and store.
void MP_calcLUTBlendBand(TaskFuncParams t);
