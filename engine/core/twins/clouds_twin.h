/* Colour clouds and banding removal, per sample and per pixel, for the processor driver and the OpenCL
 * kernels (see twin_common.h).
 *
 * A luminance-guided average over the sparse footprint walk: a neighbour weighs W(dx, dy) / (|d| / 65535
 * + 0.01), W the spatial Gaussian exp(-(dx^2 + dy^2) / (2 r^2)) read at the integer below its exponent
 * times 65535, d its 14-bit luminance difference to the centre. The pixel keeps the share T(32 D) of its
 * own colour, D the weighted mean |d|; T(v) = (v^e)^2 for the clouds, v^e for banding, e from "Stärke".
 * The clouds then give the pixel back its own luminance, so only colour is smoothed. The masking curve
 * over the centre luminance mixes the effect in. */
#ifndef MP_CLOUDS_TWIN_H
#define MP_CLOUDS_TWIN_H

#ifdef __cplusplus
#include "engine/core/twins/twin_common.h"
typedef long long MP_twCloudsLong;
#else
typedef long MP_twCloudsLong;
#endif

#define MP_CLOUDS_INV65535 1.5259022e-05f
/* 0.001 on the 16-bit scale: keeps the luminance ratio finite for a black mean. */
#define MP_CLOUDS_GUARD 1.5259022e-08f
/* Offset c of the range weight 1 / (|d| / 65535 + c) of the clouds and banding. */
#define MP_CLOUDS_RANGE_OFFSET 0.01f
/* Reach of the footprint and its tables. */
#define MP_CLOUDS_MAX_REACH 500
/* Radius of the walk at slider 1, preview scale 1 and kernel multiplier 1. */
#define MP_CLOUDS_RADIUS_SCALE 500.0f

/* trunc(x) within low..high; below low or NaN gives low. */
MP_TWIN int MP_twCloudsToInt(float x, int low, int high)
{
    return x >= (float)low ? (x < (float)high ? (int)x : high) : low;
}

/* A luminance weight as a 14-bit integer, trunc(w * 16384) within 0..16384. */
MP_TWIN int MP_twCloudsWeight14(float w) { return MP_twCloudsToInt(w * 16384.0f, 0, 16384); }

/* 14-bit fixed-point luminance (wr R + wg G + wb B) >> 14 of one pixel, within 0..65535. */
MP_TWIN int MP_twCloudsLuminance(int wr, int wg, int wb, int r, int g, int b)
{
    const MP_twCloudsLong l = ((MP_twCloudsLong)wr * r + (MP_twCloudsLong)wg * g + (MP_twCloudsLong)wb * b) >> 14;
    return l < 0 ? 0 : (l > 65535 ? 65535 : (int)l);
}

/* Exponent e of the share: 0.05 + 1.95 v for the clouds, 0.05 + 1.45 v for banding, v held to 0..1. */
MP_TWIN float MP_twCloudsStrength(float slider, int clouds)
{
    const float v = MP_twUnit(slider);
    return clouds ? 0.05f + 1.95f * v : 0.05f + 1.45f * v;
}

/* Range weight of a luminance difference |d| (0..65535) with offset c. */
MP_TWIN float MP_twCloudsRange(int d, float offset) { return 1.0f / ((float)d / 65535.0f + offset); }

/* Share T of entry i (0..65535) of the pixel's own colour. */
MP_TWIN float MP_twCloudsShare(int i, float strength, int clouds)
{
    const float p = MP_twPow((float)i / 65535.0f, strength);
    return clouds ? p * p : p;
}

/* Entry of the share for the weighted difference sum D and the inverse weight sum. */
MP_TWIN int MP_twCloudsShareIndex(float differences, float inverse)
{
    return MP_twCloudsToInt(32.0f * differences * inverse, 0, 65535);
}

/* Scale of the squared distance for the Gaussian: 65535 / (2 r^2). */
MP_TWIN float MP_twCloudsSpatialScale(int r)
{
    const float f = (float)r;
    return 65535.0f / (f * 2.0f * f);
}

/* Entry of the exponential table exp(-k / 65535) for a squared distance, capped at 65535. */
MP_TWIN int MP_twCloudsSpatialIndex(int distance2, float scale)
{
    const float d = (float)distance2 * scale;
    return d >= 65535.0f ? 65535 : (d > 0.0f ? (int)d : 0);
}

#endif /* MP_CLOUDS_TWIN_H */
