#pragma once
// Local shapes of a geometry control on the processor. MP_prepareGeometry turns the shapes of one
// control block into integer distance terms per column and row, per-row lists of the shapes that cross
// the row, and a profile table per shape, so that the per-pixel opacity costs two table reads, two
// comparisons and one lookup per shape on the row and no power function. The numbers are exactly those
// of MP_twGeometryOpacity (twins/shapes_twin.h), which the OpenCL kernels compute per pixel.
//
// How an operator ends a pixel: o = 1; when geometry_needed is not 0, o = MP_calcGeometryMethodOpacity;
// when o <= 0 the pixel keeps its source colour and the operator skips it; otherwise the operator
// computes its result, applies MP_calcLayerMethodOpacity with its layer control and finally
// MP_calcGeometryMethodBlend(color0, colore, o).

#include <cstddef>

#include "engine/core/params.h"
#include "engine/core/twins/shapes_twin.h"

// The prepared state of the last prepared control (one operator runs at a time). Band workers only
// read it; MP_prepareGeometry and the buffer functions write it.
struct MP_GeometryState {
    int* terms = nullptr;        // per shape 2 x capacity ints: column x at 2x, row y at 2y + 1
    int termCapacity = 0;        // largest width or height the terms hold
    unsigned char* addList = nullptr;  // per row 32 shape indices, additive shapes crossing the row
    unsigned char* subList = nullptr;  // the same for subtractive shapes
    int* addCount = nullptr;     // entries of addList per row
    int* subCount = nullptr;
    int rowCapacity = 0;
    float (*profiles)[MP_GEOMETRY_PROFILE_SIZE] = nullptr;  // 32 profile tables (static storage)
};
extern MP_GeometryState MP_geometry;

// Grows the term tables to max(width, height) and the row lists to height. Returns MP_SUCCESS,
// MP_NORESOLUTION for a size that is not positive, or MP_OUTOFMEMORY (the old buffers then stay).
int MP_allocGeometryBuffers(int width, int height);
// Frees the term tables and row lists; the engine initialisation and exit call it.
void MP_freeGeometryBuffers();

// Prepares geometry control `control` (clamped to the record's blocks) of the record for a width x
// height image: fills geometry_addidx/geometry_addam, geometry_subidx/geometry_subam and sets
// geometry_needed to the number of shapes in use. The control block itself is only read, so preparing
// a record again gives the same state. Returns MP_SUCCESS, or MP_NORESOLUTION / MP_OUTOFMEMORY with
// geometry_needed 0 (nothing prepared).
int MP_prepareGeometry(int width, int height, int control, MP_Params* params);

// Opacity 0..1 of the prepared shapes at pixel (x, y) (inside the prepared image). Reads only the
// prepared state and geometry_addam; width, height and control are those of the OpenCL form.
inline float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int control,
                                          const MP_Params* params)
{
    (void)width;
    (void)height;
    (void)control;
    const MP_GeometryState& g = MP_geometry;
    const std::ptrdiff_t stride = 2 * static_cast<std::ptrdiff_t>(g.termCapacity);
    const std::ptrdiff_t col = 2 * static_cast<std::ptrdiff_t>(x);
    const std::ptrdiff_t row = 2 * static_cast<std::ptrdiff_t>(y) + 1;
    const std::ptrdiff_t listAt = static_cast<std::ptrdiff_t>(y) * MP_GEOMETRY_SHAPES;

    float add = -1.0f;
    for (int j = 0, n = g.addCount[y]; j < n; ++j) {
        const int s = g.addList[listAt + j];
        const int* terms = g.terms + s * stride;
        int a = terms[col];
        if (a <= MP_GEOMETRY_ONE - 1) {
            a += terms[row];
            if (a <= MP_GEOMETRY_ONE - 1)
                add = MP_twMax(add, g.profiles[s][a >> MP_GEOMETRY_PROFILE_SHIFT]);
        }
    }
    float sub = -1.0f;
    for (int j = 0, n = g.subCount[y]; j < n; ++j) {
        const int s = g.subList[listAt + j];
        const int* terms = g.terms + s * stride;
        int a = terms[col];
        if (a <= MP_GEOMETRY_ONE - 1) {
            a += terms[row];
            if (a <= MP_GEOMETRY_ONE - 1)
                sub = MP_twMax(sub, g.profiles[s][a >> MP_GEOMETRY_PROFILE_SHIFT]);
        }
    }
    return MP_twGeometryFinish(add, sub, params->geometry_addam > 0);
}
