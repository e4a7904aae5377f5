#pragma once
// Kernel footprints, the loop step, the engine's 65536-entry lookup tables and the six-knot curve
// spline. The loop step and the spline's evaluation are shared with the OpenCL kernels
// (twins/curves_twin.h).

#include "engine/core/params.h"
#include "engine/core/runtables.h"
#include "engine/core/tasks.h"
#include "engine/core/twins/curves_twin.h"

#define MP_CURVE_TABLE_SIZE 65536

// Curve tables (0..1) MP_curveTable, MP_curveTable2 and MP_curveTable3 (engine/core/runtables.h) that
// operators fill from a curve control with MP_cubicSplineFromCoefficients and index by a 16-bit value;
// MP_curveTable is the masking-curve table that weights an operator's effect by luminance. An operator
// fills the ones it uses before its bands; they belong to its run and are valid only within it.

// Two of the run's tables (engine/core/runtables.h): the tone-mapping edge protection MP_TMedgeprotectLUT,
// 1 - (i / 65535)^exponent x multiplier (MP_calcTMedgeprotectLUT), and the power curve MP_curveLUT,
// (i / 65535)^k, k = 1.001..2.0 (MP_calcCurveLUT).
// Map gain, indexed by a signed 16-bit map value + 32768 (MP_calcMapGainLUT).
extern short MP_mapGainLUT[MP_CURVE_TABLE_SIZE];

// Kernel footprint: lx[500 + dy] = odd half-width of the superelliptic window (form kernel_exponent)
// of the given radius in the row dy from the centre, lx_max the largest. A radius above 500 leaves the
// table zero with lx_max 501 (the border exceeds the table); a negative radius counts as 0.
void MP_calcKernelWidths(int radius, MP_Params* params);

// loopstep + kernelsize / (int) cpu_loopstep_mulitplier, dividing by at least 1.
int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params);

// Rows of an OpenCL pack for a pack kind (1: HD, quality 1..10 gives 64, 32, 16, 8 or 4 rows; 2: UHD,
// 4 rows; 3: U2HD, quality 1..50 gives 16 rows below 15, else 8) with the quality slider in control 1;
// 0 for any other kind. The kernel rows name each kernel's kind.
int MP_hdPackRows(int kind, const MP_Params* params);

// Rebuild MP_TMedgeprotectLUT when (exponent, multiplier) changed and the multiplier is at least
// 0.001; the pair is remembered in either case. Callers use the table only with a multiplier >= 0.001.
void MP_calcTMedgeprotectLUT(float exponent, float multiplier);
// Rebuild MP_curveLUT when the parameter changed.
void MP_calcCurveLUT(float parameter);
// Rebuild MP_mapGainLUT (every call). A strength below 0 (or NaN) counts as 0.
void MP_calcMapGainLUT(float strength);
// The map intensity table of the merge and the map pictures: the map-gain table for the de-ghost
// intensity fraction f (s = 2f: below 1 a power curve sign(b) |b|^(0.5 s + 0.5) s, else the clamped line b s).
inline void MP_BuildMapIntensityTable(float fraction) { MP_calcMapGainLUT(fraction); }

// Band workers of the three table builders (value bands: first_row..end_row are table indices).
void MP_calcTMedgeprotectBand(TaskFuncParams t);
void MP_calcCurveBand(TaskFuncParams t);
void MP_calcMapGainBand(TaskFuncParams t);

// Natural cubic spline through (-0.01, y1), (x2, y2) .. (x5, y5), (1.01, y6); x1 and x6 are not used.
// Writes a, b, c, d and xp of the record (entries 1..6; entry 0 holds xp -0.02 and zeros).
void MP_cubicSpline(float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2, float y3,
                    float y4, float y5, float y6, MP_Params* params);

// table[i] = the spline at i / 65535 clamped to 0..1, for first <= i < end (clamped to 0..65536). Band
// workers call it each on their own range of a 65536-entry table.
void MP_cubicSplineFromCoefficients(int first, int end, float* table, float x1, float x2, float x3, float x4,
                                    float x5, float x6, float y1, float y2, float y3, float y4, float y5,
                                    float y6);

// The spline's value at x, clamped to 0..1 when clamp is not 0. When all six y are equal it returns y1
// as it is (a flat curve, even outside 0..1).
float MP_calcSplineCurve(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6, int clamp);

// MP_sharpenNoiseTable (engine/core/runtables.h): noise weight of the kernel sharpeners, indexed by a
// pixel's detail-mask value: 1 - S + S sqrt(i / 65535) for the run's noise weight S. Rebuilt by every run
// of those operators.
