/* Chromatic aberration removal, per pixel and per window sample, for the processor driver and the OpenCL
 * kernel (see twin_common.h).
 *
 * A colour fringe is a pixel whose neighbours of about the same brightness have another colour. A
 * bilateral window measures it: every sample weighs W(kx, ky) * R(L1 - L0), a spatial weight falling as
 * exp(-(kx^2 + ky^2) / r^2) (held at exp(-1) beyond distance r) times a range weight 1 / (|dL| + 0.05)
 * of the luminance difference (0..1 units), and adds its summed absolute channel difference to D. The
 * weighted mean difference D / (weights) decides how far the pixel is pulled toward its own grey
 * luminance. Luminances are 14-bit fixed-point sums on the 16-bit channels. */
#ifndef MP_CHROMATIC_TWIN_H
#define MP_CHROMATIC_TWIN_H

#ifdef __cplusplus
#include "engine/core/twins/twin_common.h"
typedef long long MP_twChromaLong;
#else
typedef long MP_twChromaLong;
#endif

#define MP_CHROMA_INV65535 1.5259022e-05f
/* 0.3333 / 65535: D * this / weights is the weighted mean channel difference in 0..1 units. */
#define MP_CHROMA_DIFF_SCALE 5.08583207e-06f
/* Mean difference below which a pixel is left as it is. */
#define MP_CHROMA_THRESHOLD 0.02f
/* Radius of the window at slider 1, preview scale 1 and kernel multiplier 1. */
#define MP_CHROMA_MAX_KERNEL 30.0f
/* Largest window reach: the footprint table lx and the weight table hold 500 on either side. */
#define MP_CHROMA_MAX_REACH 500

/* Window radius r = trunc(slider * 30 * preview scale * kernel multiplier), at least 1 and at most 500;
 * NaN gives 1. */
MP_TWIN int MP_twChromaRadius(float slider, float previewScale, float unitMultiplier)
{
    float r = slider * MP_CHROMA_MAX_KERNEL * previewScale * unitMultiplier;
    if (!(r >= 1.0f))
        return 1;
    if (r >= (float)MP_CHROMA_MAX_REACH)
        return MP_CHROMA_MAX_REACH;
    return (int)r;
}

/* Half-width of one footprint row as stored (lx), kept within 0..500. */
MP_TWIN int MP_twChromaReach(int stored)
{
    return stored < 0 ? 0 : (stored > MP_CHROMA_MAX_REACH ? MP_CHROMA_MAX_REACH : stored);
}

/* Scale of the squared distance for the exponential table: 65535 / r^2, so distance r reads entry 65535. */
MP_TWIN float MP_twChromaSpatialScale(int r) { return 65535.0f / (float)(r * r); }

/* Entry of the exponential table (exp(-k / 65535)) for a squared distance: capped at 65535. */
MP_TWIN int MP_twChromaSpatialIndex(int distance2, float scale)
{
    float d = (float)distance2 * scale;
    return d >= 65535.0f ? 65535 : (d > 0.0f ? (int)d : 0);
}

/* Range weight of a luminance difference d (16-bit steps, -65535..65535): 20 at 0, 0.952 at 65535. */
MP_TWIN float MP_twChromaRangeWeight(int d)
{
    int a = d < 0 ? -d : d;
    return 1.0f / ((float)a * MP_CHROMA_INV65535 + 0.05f);
}

/* Luminance weight as a 14-bit integer, trunc(w * 16384); absurd weights are bounded first. */
MP_TWIN int MP_twChromaLumWeight(float w)
{
    float v = w > -65536.0f ? (w < 65536.0f ? w : 65536.0f) : -65536.0f;
    return (int)(v * 16384.0f);
}

/* 16-bit luminance (wr R + wg G + wb B) >> 14 of one pixel, in 64 bits and kept within 0..65535. */
MP_TWIN int MP_twChromaLuminance(int wr, int wg, int wb, int r, int g, int b)
{
    MP_twChromaLong l = ((MP_twChromaLong)wr * r + (MP_twChromaLong)wg * g + (MP_twChromaLong)wb * b) >> 14;
    return l < 0 ? 0 : (l > 65535 ? 65535 : (int)l);
}

/* Summed absolute channel difference of two pixels, 0..196605. */
MP_TWIN int MP_twChromaDifference(int r0, int g0, int b0, int r1, int g1, int b1)
{
    int dr = r0 - r1, dg = g0 - g1, db = b0 - b1;
    return (dr < 0 ? -dr : dr) + (dg < 0 ? -dg : dg) + (db < 0 ? -db : db);
}

/* How far the pixel goes to grey, 0..1, from the weighted difference sum D and the weight sum. */
MP_TWIN float MP_twChromaDeviation(float sum, float weights, float power)
{
    return MP_twUnit((sum * MP_CHROMA_DIFF_SCALE / weights - MP_CHROMA_THRESHOLD) * power);
}

/* One channel of the plain result on the 16-bit scale: trunc(c (1 - k) + L k). */
MP_TWIN int MP_twChromaMix16(int c, int l, float k)
{
    float v = (float)c * (1.0f - k) + (float)l * k;
    return v < 65535.0f ? (int)v : 65535;
}

/* One channel of the result before the blend, 0..1: s (1 - k) + L k with s the source in 0..1. */
MP_TWIN float MP_twChromaMixUnit(float s, int l, float k)
{
    return s * (1.0f - k) + (float)l * MP_CHROMA_INV65535 * k;
}

#endif /* MP_CHROMATIC_TWIN_H */
