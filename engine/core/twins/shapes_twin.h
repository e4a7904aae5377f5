/* Local shapes of a geometry control: the opacity that restricts an operator to (or cuts it out of)
 * up to 32 soft superelliptic shapes, and the final mix of source and result by that opacity.
 *
 * A shape is 8 floats as the user interface stores them: direction (0 none, 1 additive, 2 subtractive),
 * size x and y (half-width and half-height as fractions of the image), softness, exponent, opacity
 * (all 0..1), centre x and y (fractions). Stored values outside 0..1 are clamped, so a damaged preset
 * cannot produce a NaN or an out-of-range integer.
 *
 * At a pixel, a shape's distance is len = dx^t + dy^t with dx, dy in half-sizes and t the superellipse
 * power; both terms are quantised to 28-bit fixed point and the profile is read at len in 1/16384
 * steps. The processor precomputes the terms per column and row and the profile per entry (shapes.cpp);
 * MP_twGeometryOpacity computes the identical numbers per pixel, for the OpenCL kernels and as the
 * reference the processor tables are checked against. */
#ifndef MP_SHAPES_TWIN_H
#define MP_SHAPES_TWIN_H

#ifdef __cplusplus
#include "engine/core/twins/twin_common.h"
#endif

#define MP_GEOMETRY_SHAPES 32
#define MP_GEOMETRY_SHAPE_FLOATS 8
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f  /* opacities below this count as outside */
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_ONE 268435456         /* 2^28: 1.0 of the distance terms */
#define MP_GEOMETRY_FAR 536870912         /* 2 x 2^28: the term of a column or row outside the shape */
#define MP_GEOMETRY_PROFILE_SHIFT 14      /* term sum >> 14 indexes the profile */
#define MP_GEOMETRY_PROFILE_SIZE 16384

/* 1 / half-size in pixels; a size of 0 counts as 0.001 of the extent. */
MP_TWIN float MP_twGeometrySizeFactor(float size, int extent)
{
    return 1.0f / ((MP_twUnit(size) * 0.999f + 0.001f) * (float)extent);
}

/* Power of the profile: 2 for a hard shape (softness 0) down to 0.001 (softness 1). */
MP_TWIN float MP_twGeometryProfilePower(float softness)
{
    return (1.0f - MP_twUnit(softness)) * 1.999f + 0.001f;
}

/* Superellipse power t: about 1 (a diamond) at exponent 0, 2 (an ellipse) at 0.5, about 18 (nearly a
 * rectangle) at 1. */
MP_TWIN float MP_twGeometrySuperellipse(float exponent)
{
    float e = MP_twUnit(exponent) * 0.999f + 0.001f;
    if (e < 0.5f)
        return 2.0f * e + 1.0f;
    float q = (e - 0.5f) * 8.0f;
    return q * q + 2.0f;
}

/* Distance term of one column (or row): d^t in 28-bit fixed point, d the distance from the centre in
 * half-sizes; MP_GEOMETRY_FAR when d > 1. With wrap the nearest of the three copies of the shape
 * shifted by -extent, 0 and +extent counts (panorama images, columns only). */
MP_TWIN int MP_twGeometryTerm(float pos, float centre, float factor, float t, int wrap, int extent)
{
    float d = MP_twFabs(pos - centre);
    if (wrap) {
        float left = MP_twFabs(pos - (float)extent - centre);
        float right = MP_twFabs(pos + (float)extent - centre);
        d = MP_twMin(left, MP_twMin(d, right));
    }
    d = d * factor;
    if (d <= 1.0f)
        return (int)(MP_twPow(d, t) * 268435456.0f);
    return MP_GEOMETRY_FAR;
}

/* Profile entry n (0..16383): the shape's opacity at len = n * 16385 / 2^28, falling from the opacity
 * at the centre to 0 at the edge; the sharpness exponent makes the fall follow the shape's form. */
MP_TWIN float MP_twGeometryProfile(int n, float power, float t, float opacity)
{
    float len = (float)n * 16385.0f / 268435456.0f;
    float inner = 1.0f - MP_twPow(len, 1.0f / (t * MP_GEOMETRY_SHARPNESS_EXP + (1.0f - MP_GEOMETRY_SHARPNESS_EXP)));
    return MP_twPow(inner, power) * opacity;
}

/* Combines the largest additive (add) and subtractive (sub) profile values of a pixel; -1 stands for
 * "no such shape covers the pixel". Without any additive shape the image starts fully covered. */
MP_TWIN float MP_twGeometryFinish(float add, float sub, int hasAdditive)
{
    if (add < 0.0f)
        add = hasAdditive ? 0.0f : 1.0f;
    if (sub >= 0.0f)
        add -= sub;
    if (add < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    if (add > 1.0f)
        return 1.0f;
    return add;
}

/* Opacity 0..1 of the 32 shapes of one geometry control block (as stored) at pixel (x, y) of a
 * width x height image; y is the row of the whole image (a stripe adds its first row). */
MP_TWIN float MP_twGeometryOpacity(int x, int y, int width, int height, MP_TWIN_GLOBAL const float* shapes,
                                   int panorama)
{
    float add = -1.0f;
    float sub = -1.0f;
    int hasAdditive = 0;
    for (int i = 0; i < MP_GEOMETRY_SHAPES; ++i) {
        MP_TWIN_GLOBAL const float* s = shapes + MP_GEOMETRY_SHAPE_FLOATS * i;
        float direction = s[0];
        if (direction != 1.0f && direction != 2.0f)
            continue;
        if (direction == 1.0f)
            hasAdditive = 1;
        float t = MP_twGeometrySuperellipse(s[4]);
        int a = MP_twGeometryTerm((float)x, s[6] * (float)width, MP_twGeometrySizeFactor(s[1], width), t,
                                  panorama, width);
        if (a > MP_GEOMETRY_ONE - 1)
            continue;
        a += MP_twGeometryTerm((float)y, s[7] * (float)height, MP_twGeometrySizeFactor(s[2], height), t, 0,
                               height);
        if (a > MP_GEOMETRY_ONE - 1)
            continue;
        float v = MP_twGeometryProfile(a >> MP_GEOMETRY_PROFILE_SHIFT, MP_twGeometryProfilePower(s[3]), t,
                                       MP_twUnit(s[5]));
        if (direction == 1.0f)
            add = MP_twMax(add, v);
        else
            sub = MP_twMax(sub, v);
    }
    return MP_twGeometryFinish(add, sub, hasAdditive);
}

/* The last step of every operator's pixel: mix(color0, colore, opacity) written over colore. At
 * opacity 0 (or below) the source colour is copied, so such a pixel keeps its value bit for bit
 * whatever the operator computed. */
MP_TWIN void MP_calcGeometryMethodBlend(const float* color0, float* colore, float opacity)
{
    if (opacity <= 0.0f) {
        colore[0] = color0[0];
        colore[1] = color0[1];
        colore[2] = color0[2];
        return;
    }
    colore[0] = (1.0f - opacity) * color0[0] + opacity * colore[0];
    colore[1] = (1.0f - opacity) * color0[1] + opacity * colore[1];
    colore[2] = (1.0f - opacity) * color0[2] + opacity * colore[2];
}

#endif /* MP_SHAPES_TWIN_H */
