/* Luma non-local means, per candidate and per pixel, for the processor drivers and the OpenCL kernels
 * (see twin_common.h).
 *
 * A pixel becomes the weighted mean of the candidates of the diamond window |dx| + |dy| <= L around it. A
 * candidate weighs exp(-(d / 65535)^2 / h^2), read at the integer below d, where d is the patch distance on
 * the 0..65535 scale: the mean of (Y1 - Y0)^2 over the diamond patch |kx| + |ky| <= K, each tap weighed
 * exp(-(kx^2 + ky^2)), times 65535. "Qualität" picks K and L, "Stärke" and the preview scale the noise
 * width h. The denoiser mixes the mean in by the masking curve at the pixel's luminance; the sharpener
 * pushes the pixel away from it, s = 2c - mean, then s + (s - c) * 0.2. */
#ifndef MP_DENOISE_HD_TWIN_H
#define MP_DENOISE_HD_TWIN_H

#ifdef __cplusplus
#include "engine/core/twins/twin_common.h"
#endif

#define MP_HD_INV65535 1.5259022e-05f
/* Noise width factor of the luma operators (the chroma ones use 0.27). */
#define MP_HD_LUMA_FACTOR 0.09f
/* How much further the sharpener pushes: c + 1.2 (c - mean) in all. */
#define MP_HD_OVERSHOOT 0.2f

/* Quality index trunc(q * 9 + 0.1) of q held to 0..1 (NaN counts as 0): 0..9. */
MP_TWIN int MP_twHdQualityIndex(float quality) { return (int)(MP_twUnit(quality) * 9.0f + 0.1f); }

/* Patch radius of the HD scale at a quality index: 1 for the two lowest, else 2. The window radius is
 * index + 1. */
MP_TWIN int MP_twHdPatch(int index) { return index < 2 ? 1 : 2; }

/* Noise width h = (1 - sqrt(1 - psf)) * factor * s^2 * psf + 0.000001, s and psf held to 0..1. */
MP_TWIN float MP_twHdNoiseWidth(float strength, float previewScaling, float factor)
{
    const float psf = MP_twUnit(previewScaling);
    const float s = MP_twUnit(strength);
    const float noise = s * s * psf;
    return (1.0f - MP_twSqrt(1.0f - psf)) * (factor * noise) + 0.000001f;
}

/* Weight index of a patch distance: trunc(d), never negative; 65535 from there on and for NaN. */
MP_TWIN int MP_twHdWeightIndex(float d) { return d < 65535.0f ? (d > 0.0f ? (int)d : 0) : 65535; }

/* Candidate weight of index i: exp(-(i / 65535)^2 * inverse), inverse = 1 / h^2. */
MP_TWIN float MP_twHdWeight(int i, float inverse)
{
    const float f = (float)i * MP_HD_INV65535;
    return MP_twExp(-(f * f) * inverse);
}

/* Tap weight of patch offset (kx, ky): exp(-(kx^2 + ky^2)). */
MP_TWIN float MP_twHdTapWeight(int kx, int ky) { return MP_twExp(-(float)(kx * kx + ky * ky)); }

/* Masking-curve index of a luminance 0..1: the low 16 bits of trunc(l * 65535), 0 for NaN or below 0. */
MP_TWIN int MP_twHdCurveIndex(float l)
{
    const float f = l * 65535.0f;
    return (f > 0.0f && f < 2.0e9f ? (int)f : 0) & 0xFFFF;
}

/* Sharpened colour of c with its non-local mean m. */
MP_TWIN float MP_twHdSharpened(float c, float m, float extra)
{
    const float s = c + c - m;
    return s + (s - c) * extra;
}

/* 16-bit sample of a 0..1 value: trunc(v * 65535) held to 0..65535 (NaN gives 0). */
MP_TWIN int MP_twHdTo16(float v)
{
    float s = v * 65535.0f;
    s = s > 0.0f ? s : 0.0f;
    s = s < 65535.0f ? s : 65535.0f;
    return (int)s;
}

#endif /* MP_DENOISE_HD_TWIN_H */
