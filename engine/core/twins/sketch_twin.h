/* Pencil drawing and warp streaks, per pixel and per sample, for the processor drivers and the OpenCL
 * kernels (see twin_common.h).
 *
 * Pencil: a pixel whose neighbourhood differs from it in luminance gets a stroke. Luminances are 14-bit
 * fixed-point sums on the 16-bit channels (MP_twChromaLuminance of chromatic_twin.h); a sample's difference counts as (|dL| / 65535)^(P + 0.001),
 * and the mean M of the footprint gives the line strength ((M - 0.4) / 0.6)^H, read at the 16-bit step
 * below (the processor keeps it in a 65536-entry table).
 * Warp: the path from a pixel towards the centre has trunc(L0 / diagonal * d) samples (at least 1), each
 * step covering L0 * 0.0003 / count of the remaining way; the glow (a^2 + s^2) * 0.707 brightens the mean. */
#ifndef MP_SKETCH_TWIN_H
#define MP_SKETCH_TWIN_H

#ifdef __cplusplus
#include "engine/core/twins/twin_common.h"
#endif

#define MP_SKETCH_INV65535 1.5259022e-05f
/* Largest reach of a footprint: lx holds 500 rows on either side, and a row's half-width may be one more. */
#define MP_SKETCH_MAX_REACH 500

/* Pencil reach K = trunc(preview scale * 25 * unit multiplier), 2..500 (NaN gives 2): a tiny preview still
 * finds its edges. */
MP_TWIN int MP_twPencilReach(float previewScale, float unitMultiplier)
{
    const float k = MP_twUnit(previewScale) * 25.0f * unitMultiplier;
    if (!(k >= 2.0f))
        return 2;
    return k >= (float)MP_SKETCH_MAX_REACH ? MP_SKETCH_MAX_REACH : (int)k;
}

/* Half-width of a footprint row as stored (lx), kept within 0..501. */
MP_TWIN int MP_twSketchHalfWidth(int stored)
{
    return stored < 0 ? 0 : (stored > MP_SKETCH_MAX_REACH + 1 ? MP_SKETCH_MAX_REACH + 1 : stored);
}

/* Exponent of the differences, P + 0.001 with P = 1 - (line width * 0.16 + 0.74): 0.261 down to 0.101. */
MP_TWIN float MP_twPencilPower(float lineWidth) { return 1.0f - (MP_twUnit(lineWidth) * 0.16f + 0.74f) + 0.001f; }

/* Exponent of the line strength, H = (1 - hardness) * 0.5 + 0.4: 0.9 down to 0.4. */
MP_TWIN float MP_twPencilHardness(float hardness) { return (1.0f - MP_twUnit(hardness)) * 0.5f + 0.4f; }

/* A sample's weight (|d| / 65535)^e for a luminance difference d (|d| up to 65535). */
MP_TWIN float MP_twPencilDifference(int d, float e)
{
    return MP_twPow((float)(d < 0 ? -d : d) * MP_SKETCH_INV65535, e);
}

/* The strength entry i: (i / 65535)^H. */
MP_TWIN float MP_twPencilStrengthAt(int i, float h) { return MP_twPow((float)i * MP_SKETCH_INV65535, h); }

/* Index of the strength of mean M: trunc((M - 0.4) * 1.66666 * 65535), -1 below the paper threshold. */
MP_TWIN int MP_twPencilStrengthIndex(float mean)
{
    const float e = (mean - 0.4f) * 1.66666f;
    if (!(e >= 0.0f))
        return -1;
    const float i = e * 65535.0f;
    return i < 65535.0f ? (int)i : 65535;
}

/* The pencil's effect channel c (0..1) at line strength f and curve weight v: grey strokes on white paper,
 * or the colour pencil's stroke in the pixel's own colour. */
MP_TWIN float MP_twPencilEffect(float c, float f, float v, int colour)
{
    return c * (1.0f - v) + (colour ? c * f + (1.0f - f) : 1.0f - f) * v;
}

/* Warp path length L0 = max(trunc((length * 500 + 1) * 10), 1). */
MP_TWIN int MP_twWarpPath(float length)
{
    const int l = (int)((MP_twUnit(length) * 500.0f + 1.0f) * 10.0f);
    return l > 1 ? l : 1;
}

/* The centre on one axis: position * extent, held inside the picture (a position of 1 is the last column). */
MP_TWIN float MP_twWarpCentre(float position, int extent)
{
    const float c = MP_twUnit(position) * (float)extent;
    return c < (float)extent ? c : (float)(extent - 1);
}

/* Samples of the path of a pixel at distance d from the centre. */
MP_TWIN int MP_twWarpCount(int path, float diagonal, float d)
{
    const int n = (int)((float)path / diagonal * d);
    return n > 1 ? n : 1;
}

/* Channel sums of the path of pixel (x, y) of an interleaved 16-bit RGB image `width` pixels wide: the pixel
 * itself, then count - 1 samples at (trunc(px), trunc(py)), each step moving the point by `step` of its way
 * to the centre (the path approaches it geometrically and never passes it). */
MP_TWIN void MP_twWarpPathSums(MP_TWIN_GLOBAL const unsigned short* image, int width, int x, int y, float cx, float cy,
                               int count, float step, unsigned int* sums)
{
#ifndef __cplusplus
#pragma OPENCL FP_CONTRACT OFF /* no fused multiply-add: the points land on the processor's pixels */
#endif
    MP_TWIN_GLOBAL const unsigned short* p = image + ((long)y * width + x) * 3;
    sums[0] = p[0];
    sums[1] = p[1];
    sums[2] = p[2];
    float px = (float)x;
    float py = (float)y;
    for (int i = 1; i < count; ++i) {
        py += (cy - py) * step;
        px += (cx - px) * step;
        p = image + ((long)(int)py * width + (int)px) * 3;
        sums[0] += p[0];
        sums[1] += p[1];
        sums[2] += p[2];
    }
}

/* The path mean of a channel sum over `count` samples, 0..1. */
MP_TWIN float MP_twWarpMean(unsigned int sum, int count) { return (float)sum * (1.0f / (float)count * MP_SKETCH_INV65535); }

/* The streak channel of a path mean a and a source channel s (both 0..1) at glow g. */
MP_TWIN float MP_twWarpStreak(float a, float s, float g)
{
    const float q = MP_twMin((a * a + s * s) * 0.707f, 1.0f);
    return g * q + (1.0f - g) * a;
}

/* Index of the mask curve at the luminance y: trunc(y * 65535) modulo 65536; below 0 or NaN gives 0, and
 * a value past the integers (weights of a damaged record) the last entry. */
MP_TWIN int MP_twWarpMaskIndex(float y)
{
    const float i = y * 65535.0f;
    if (!(i > 0.0f))
        return 0;
    return i < 2147483520.0f ? ((int)i) & 0xFFFF : 0xFFFF;
}

#endif /* MP_SKETCH_TWIN_H */
