/* Shared ground of the processor/OpenCL twins.
 *
 * The headers in this folder are compiled twice: into the engine as C++, and, concatenated at build
 * time in front of the kernel bodies, into the OpenCL program ":/kernels/MP_calc.cl". They are kept to
 * the common subset of both languages: plain functions over float, int and pointers, C-style casts,
 * float literals with the f suffix (a bare double literal is an error on devices without fp64), no
 * overloading, no references, no C++ library. A twin never writes its inputs.
 *
 * MP_TWIN marks every function: `inline` for C++ (the headers are included by many translation units),
 * nothing for OpenCL C, where the functions are defined once in the one program source.
 * MP_TWIN_GLOBAL qualifies pointers that the kernels pass straight from the parameter record, which
 * lives in a __global buffer on the device. */
#ifndef MP_TWIN_COMMON_H
#define MP_TWIN_COMMON_H

#ifdef __cplusplus
#include <math.h>
#define MP_TWIN inline
#define MP_TWIN_GLOBAL
#define MP_twSqrt(x) sqrtf(x)
#define MP_twExp(x) expf(x)
#define MP_twLog(x) logf(x)
#define MP_twPow(x, y) powf(x, y)
#define MP_twFabs(x) fabsf(x)
#define MP_twFloor(x) floorf(x)
#else /* OpenCL C */
#define MP_TWIN
#define MP_TWIN_GLOBAL __global
#define MP_twSqrt(x) sqrt(x)
#define MP_twExp(x) exp(x)
#define MP_twLog(x) log(x)
#define MP_twPow(x, y) pow(x, y)
#define MP_twFabs(x) fabs(x)
#define MP_twFloor(x) floor(x)
#endif

/* Comparisons written out, so that both sides treat equal values and NaN the same way
 * (the built-in fmin/fmax of the two languages differ on NaN). */
MP_TWIN float MP_twMin(float a, float b) { return a <= b ? a : b; }
MP_TWIN float MP_twMax(float a, float b) { return a >= b ? a : b; }

/* Clamp to 0..1; NaN gives 0, so a broken value never reaches an integer conversion. */
MP_TWIN float MP_twUnit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

#endif /* MP_TWIN_COMMON_H */
