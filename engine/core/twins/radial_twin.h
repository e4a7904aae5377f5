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

#endif
