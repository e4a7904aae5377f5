/* Neighbourhood loop step and the six-knot curve spline, shared by the processor and the OpenCL
 * kernels (see twin_common.h). */
#ifndef MP_CURVES_TWIN_H
#define MP_CURVES_TWIN_H

#ifdef __cplusplus
#include "engine/core/twins/twin_common.h"
#endif

/* Sampling step of a neighbourhood loop: the quality step plus one more pixel for every `divisor`
 * pixels of kernel size, so wide kernels sample more sparsely. The divisor is truncated like an int;
 * one below 1 (or NaN) divides by 1, a huge one adds nothing. */
MP_TWIN int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
    int div = 1;
    if (divisor >= 2147483520.0f)
        return loopstep;
    if (divisor >= 1.0f)
        div = (int)divisor;
    return loopstep + kernelsize / div;
}

/* Value of the natural cubic spline at x from its coefficients: segment k is the last of 2..6 whose
 * start xp[k] is not above x, else 1; t = x - xp[k]. Entry 0 of the arrays is not used. */
MP_TWIN float MP_twSplineValue(float x, MP_TWIN_GLOBAL const float* a, MP_TWIN_GLOBAL const float* b,
                               MP_TWIN_GLOBAL const float* c, MP_TWIN_GLOBAL const float* d,
                               MP_TWIN_GLOBAL const float* xp)
{
    int k = 1;
    if (x >= xp[2])
        k = 2;
    if (x >= xp[3])
        k = 3;
    if (x >= xp[4])
        k = 4;
    if (x >= xp[5])
        k = 5;
    if (x >= xp[6])
        k = 6;
    float t = x - xp[k];
    return ((d[k] * t + c[k]) * t + b[k]) * t + a[k];
}

/* The spline's value at x clamped to 0..1 (below 0 or NaN gives 0): the masking curve of the
 * parameter record as the kernels read it. */
MP_TWIN float MP_cubicSplineFromCoefficients(float x, MP_TWIN_GLOBAL const float* a, MP_TWIN_GLOBAL const float* b,
                                             MP_TWIN_GLOBAL const float* c, MP_TWIN_GLOBAL const float* d,
                                             MP_TWIN_GLOBAL const float* xp)
{
    return MP_twUnit(MP_twSplineValue(x, a, b, c, d, xp));
}

#endif /* MP_CURVES_TWIN_H */
