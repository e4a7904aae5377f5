/* Radial blur: how many samples a pixel's arc takes and how far the arc turns per sample, the same on the
 * processor and on a device. The preview scale s is held to 0.001 .. 1 (both numbers divide by it or scale
 * with it); sliders outside 0..1, or not numbers, count as their nearest end.
 *   samples c = trunc(length * 200 * s), at most 200;
 *   turn per sample J = (1 / s) * 0.002 * A radians, A = (0.5 - angle) * 2 pi,
 * so the arc c J = 0.4 * length * A does not depend on the preview scale. */
#ifndef MP_RADIAL_TWIN_H
#define MP_RADIAL_TWIN_H

#ifdef __cplusplus
#include "engine/core/twins/twin_common.h"
#define MP_twRadialAtan2(y, x) atan2f(y, x)
#define MP_twRadialSin(x) sinf(x)
#else
#define MP_twRadialAtan2(y, x) atan2(y, x)
#define MP_twRadialSin(x) sin(x)
#endif

MP_TWIN float MP_twRadialScale(float previewScale)
{
    return previewScale > 0.001f ? (previewScale < 1.0f ? previewScale : 1.0f) : 0.001f;
}

MP_TWIN int MP_twRadialSamples(float length, float previewScale)
{
    return (int)(MP_twUnit(length) * 200.0f * MP_twRadialScale(previewScale));
}

MP_TWIN float MP_twRadialStep(float angle, float previewScale)
{
    const float turn = ((1.0f - MP_twUnit(angle)) - 0.5f) * 2.0f * 3.1415927f;
    return ((1.0f / MP_twRadialScale(previewScale)) * 0.002f) * turn;
}

/* The walk along the arc, the same on both sides. Angles are fixed point, 65535 * 256 units per turn
 * (2670136 per radian): a pixel at (rx, ry) from the centre starts at its own angle less a quarter turn,
 * each sample adds the step, and the sum wraps around in 32 unsigned bits like the turn it stands for.
 * Bits 8..23 of a sample's angle index one period of the sine table T[i] = sin(2 pi i / 65535); the cosine
 * is the entry 16384 further on. The sample is the pixel at column trunc(W / 2 - F sine) and row
 * trunc(F cosine + H / 2), F the pixel's distance from the centre. */
#define MP_RADIAL_UNITS_PER_RADIAN 2670136.0f

/* Radians to fixed-point units, truncated and held to the int range. */
MP_TWIN int MP_twRadialUnits(float radians)
{
    const float u = radians * MP_RADIAL_UNITS_PER_RADIAN;
    return u >= -2147483648.0f ? (u < 2147483648.0f ? (int)u : 2147483647) : (-2147483647 - 1);
}

MP_TWIN int MP_twRadialStartUnits(float rx, float ry)
{
    return MP_twRadialUnits(MP_twRadialAtan2(ry, rx) - 1.5707964f);
}

MP_TWIN int MP_twRadialStepUnits(float angle, float previewScale)
{
    return MP_twRadialUnits(MP_twRadialStep(angle, previewScale));
}

/* Table index of a sample's angle g (units, wrapped to 32 bits). */
MP_TWIN int MP_twRadialIndex(unsigned int g) { return (int)((g >> 8) & 0xFFFFu); }

/* The index a quarter of 65536 further on: the cosine's. */
MP_TWIN int MP_twRadialCosineIndex(int i) { return (i + 16384) & 0xFFFF; }

/* Entry i of the sine table, in the order of operations the table is filled in. */
MP_TWIN float MP_twRadialTableSine(int i)
{
    return MP_twRadialSin((((float)i * 1.5259022e-05f) * 2.0f) * 3.1415927f);
}

MP_TWIN int MP_twRadialColumn(float halfWidth, float f, float sine) { return (int)(halfWidth - f * sine); }

MP_TWIN int MP_twRadialRow(float halfHeight, float f, float cosine) { return (int)(f * cosine + halfHeight); }

#endif
