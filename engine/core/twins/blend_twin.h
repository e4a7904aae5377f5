/* Layer blend modes: how an operator lays its result colour over the source pixel.
 *
 * Colours are float triples (red, green, blue), nominally 0..1 (16-bit value / 65535). color0 is the
 * source pixel, colore the operator's result; s and e are one channel of each. Mode numbers: 0 "Normal";
 * the blend modes 1..47, 50..58 and 60..105; every other number leaves the result colour as it is.
 *
 * One definition for the processor and the OpenCL kernels (see twin_common.h). The mode is the same for
 * every pixel of a run, so the switch below is a uniform branch on a device as well. */
#ifndef MP_BLEND_TWIN_H
#define MP_BLEND_TWIN_H

#ifdef __cplusplus
#include "engine/core/twins/twin_common.h"
#endif

#define MP_BLEND_EPS 0.001f

/* Mode number of a stored layer element: its truncation; anything that is no mode number (not a number,
 * beyond an int) gives 0, "Normal". */
MP_TWIN int MP_twLayerMode(float v) { return v > -1000.0f && v < 1000.0f ? (int)v : 0; }

/* RGB -> hue (turns), saturation, value. Sorts the channels so that r >= g >= b while tracking the hue
 * offset K of the sector, then reads hue, chroma and value off the sorted channels. */
MP_TWIN void MP_twRGBtoHSV(float r, float g, float b, float* hsv)
{
    float k = 0.0f;
    float tmp;
    if (g < b) {
        tmp = g;
        g = b;
        b = tmp;
        k = -1.0f;
    }
    if (r < g) {
        tmp = r;
        r = g;
        g = tmp;
        k = -1.0f / 3.0f - k;
    }
    float chroma = r - MP_twMin(g, b);
    hsv[0] = MP_twFabs(k + (g - b) / (6.0f * chroma + 1e-20f));
    hsv[1] = chroma / (r + 1e-20f);
    hsv[2] = r;
}

/* Hue (turns), saturation, value -> RGB by the six sectors. The hue is taken modulo 1, so hue 1 (which
 * the forward conversion can produce by rounding just below a full turn) gives the colour of hue 0. */
MP_TWIN void MP_twHSVtoRGB(float h, float s, float v, float* rgb)
{
    if (s == 0.0f) {
        rgb[0] = v;
        rgb[1] = v;
        rgb[2] = v;
        return;
    }
    float hh = h - MP_twFloor(h);
    if (!(hh >= 0.0f && hh < 1.0f))
        hh = 0.0f;
    float h6 = hh * 6.0f;
    int sector = (int)h6;
    if (sector > 5)
        sector = 5;
    float f = h6 - (float)sector;
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    float r = v, g = t, b = p;
    if (sector == 1) {
        r = q; g = v; b = p;
    } else if (sector == 2) {
        r = p; g = v; b = t;
    } else if (sector == 3) {
        r = p; g = q; b = v;
    } else if (sector == 4) {
        r = t; g = p; b = v;
    } else if (sector == 5) {
        r = v; g = p; b = q;
    }
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

/* RGB -> hue (turns), saturation, lightness. */
MP_TWIN void MP_twRGBtoHSL(float r, float g, float b, float* hsl)
{
    float mi = MP_twMin(r, MP_twMin(g, b));
    float ma = MP_twMax(r, MP_twMax(g, b));
    float l = (ma + mi) / 2.0f;
    float h = 0.0f, s = 0.0f;
    if (ma != mi) {
        float d = ma - mi;
        s = l > 0.5f ? d / (2.0f - ma - mi) : d / (ma + mi);
        if (ma == r)
            h = (g - b) / d + (g < b ? 6.0f : 0.0f);
        else if (ma == g)
            h = (b - r) / d + 2.0f;
        else
            h = (r - g) / d + 4.0f;
        h /= 6.0f;
    }
    hsl[0] = h;
    hsl[1] = s;
    hsl[2] = l;
}

MP_TWIN float MP_twHue2RGB(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 1.0f / 2.0f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

/* Hue (turns), saturation, lightness -> RGB. */
MP_TWIN void MP_twHSLtoRGB(float h, float s, float l, float* rgb)
{
    if (s == 0.0f) {
        rgb[0] = l;
        rgb[1] = l;
        rgb[2] = l;
        return;
    }
    float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    float p = 2.0f * l - q;
    rgb[0] = MP_twHue2RGB(p, q, h + 1.0f / 3.0f);
    rgb[1] = MP_twHue2RGB(p, q, h);
    rgb[2] = MP_twHue2RGB(p, q, h - 1.0f / 3.0f);
}

MP_TWIN float MP_twSigmoid(float d) { return 1.0f / (1.0f + MP_twExp(-d)); }

MP_TWIN float MP_twMix(float a, float b, float w) { return (1.0f - w) * a + w * b; }

/* Hue weights of the tone-protecting modes (hs in turns). Each is 1 outside its window; the modes act
 * through 1 - weight, which peaks at the window's centre hue. */
MP_TWIN float MP_twWarmToneWeight(float hs)
{
    if (hs < 80.0f / 360.0f)
        return hs / (80.0f / 360.0f);
    if (hs >= 340.0f / 360.0f)
        return 1.0f - (hs + 20.0f / 360.0f - 1.0f) / (20.0f / 360.0f);
    return 1.0f;
}

MP_TWIN float MP_twCoolToneWeight(float hs)
{
    if (hs < 140.0f / 360.0f || hs >= 260.0f / 360.0f)
        return 1.0f;
    if (hs >= 230.0f / 360.0f)
        return (hs - 230.0f / 360.0f) / (30.0f / 360.0f);
    return 1.0f - (hs - 140.0f / 360.0f) * 4.0f;
}

MP_TWIN float MP_twGreenToneWeight(float hs)
{
    if (hs < 50.0f / 360.0f || hs >= 150.0f / 360.0f)
        return 1.0f;
    if (hs >= 90.0f / 360.0f)
        return (hs - 90.0f / 360.0f) / (60.0f / 360.0f);
    return 1.0f - (hs - 50.0f / 360.0f) / (40.0f / 360.0f);
}

/* The colour-dodge style "vivid light" value that modes 19 and 21 share. */
MP_TWIN float MP_twVividLight(float s, float e)
{
    if (s <= 0.5f)
        return 1.0f - (1.0f - e) / (2.0f * s + MP_BLEND_EPS);
    return e / (2.0f * (1.0f - s) + MP_BLEND_EPS);
}

/* Soft light; a negative result counts as 0, so there is no square root of a negative number. */
MP_TWIN float MP_twSoftLight(float s, float e)
{
    e = MP_twMax(e, 0.0f);
    if (s <= 0.5f)
        return e + (2.0f * s - 1.0f) * (e - e * e);
    return e + (2.0f * s - 1.0f) * (MP_twSqrt(e) - e);
}

/* Tone weight of modes 76 to 81 from the source's hue and saturation: the even modes protect the
 * tone (act outside it), the odd ones act only on it. */
MP_TWIN float MP_twToneMixWeight(int mode, float g, float ss)
{
    float w = MP_twSqrt(1.0f - g) * MP_twSqrt(ss);
    return (mode % 2 == 0) ? 1.0f - w : w;
}

/* The HSV and HSL modes 50..58, 60..68 and 69, 70: hue, saturation and value (lightness) are taken
 * from the source or the result, or combined, and converted back. */
MP_TWIN void MP_twBlendHue(const float* sv, const float* ev, float* r, int mode)
{
    int hsl = mode >= 60 && mode <= 68;
    float c0[3];
    float ce[3];
    if (hsl) {
        MP_twRGBtoHSL(sv[0], sv[1], sv[2], c0);
        MP_twRGBtoHSL(ev[0], ev[1], ev[2], ce);
    } else {
        MP_twRGBtoHSV(sv[0], sv[1], sv[2], c0);
        MP_twRGBtoHSV(ev[0], ev[1], ev[2], ce);
    }
    /* Start from the source's components; each mode replaces some. */
    float h = c0[0], s = c0[1], v = c0[2];
    int m = hsl ? mode - 10 : mode; /* the HSL modes 60..68 mirror the HSV modes 50..58 */
    if (m == 50) {
        h = ce[0];
    } else if (m == 51) {
        s = ce[1];
    } else if (m == 52) {
        h = ce[0];
        s = ce[1];
    } else if (m == 53) {
        v = ce[2];
    } else if (m == 54) {
        s = MP_twSqrt(c0[1] * ce[1]);
        v = MP_twSqrt(c0[2] * ce[2]);
    } else if (m == 55) {
        v = MP_twMin(c0[2], ce[2]);
    } else if (m == 56) {
        v = MP_twMax(c0[2], ce[2]);
    } else if (m == 57) {
        s = MP_twMin(c0[1], ce[1]);
    } else if (m == 58) {
        s = MP_twMax(c0[1], ce[1]);
    } else if (m == 69) {
        h = ce[0];
        s = ce[1];
        v = c0[2] + MP_twSigmoid(MP_twFabs(ce[2] - c0[2]) * 0.5f) * (ce[2] - c0[2]);
    } else if (m == 70) {
        h = ce[0];
        s = c0[1] + MP_twSigmoid(MP_twFabs(ce[1] - c0[1])) * (ce[1] - c0[1]);
        v = ce[2];
    }
    if (hsl)
        MP_twHSLtoRGB(h, s, v, r);
    else
        MP_twHSVtoRGB(h, s, v, r);
}

/* Per-channel formula: s and e are one channel of source and result, r receives it. */
#define MP_TW_EACH(expr)                   \
    for (int ch = 0; ch < 3; ++ch) {       \
        float s = sv[ch];                  \
        float e = ev[ch];                  \
        r[ch] = (expr);                    \
    }                                      \
    break
/* mix(s, e, w) with one weight per pixel. */
#define MP_TW_MIX(weight) \
    w = (weight);         \
    isMix = 1;            \
    break

/* The blend of one mode, without opacity and without clamping: writes the blended colour over colore.
 * color0 and colore may be the same triple; both are read before anything is written. One dispatch
 * on the mode per pixel, and only the chosen formula is evaluated. */
MP_TWIN void MP_calcLayerMethod(const float* color0, float* colore, int mode)
{
    float sv[3];
    float ev[3];
    float r[3];
    sv[0] = color0[0];
    sv[1] = color0[1];
    sv[2] = color0[2];
    ev[0] = colore[0];
    ev[1] = colore[1];
    ev[2] = colore[2];
    r[0] = ev[0];
    r[1] = ev[1];
    r[2] = ev[2];
    /* channel means with the factor 0.333 (not 1/3) */
    float qs = (sv[0] + sv[1] + sv[2]) * 0.333f;
    float qe = (ev[0] + ev[1] + ev[2]) * 0.333f;
    float w = 0.0f;
    int isMix = 0;
    float spread;
    float hsv0[3];

    switch (mode) {
    case 1: MP_TW_EACH(MP_twMax(s, e));
    case 2: MP_TW_EACH(MP_twMin(s, e));
    case 3: MP_TW_EACH(s * e);
    case 4: MP_TW_EACH((s + e) * 0.5f);
    case 5: MP_TW_EACH(MP_twSqrt((s + e) * s * e * 0.5f));
    case 6: MP_TW_EACH(s + 2.0f * (e - s));
    case 7: MP_TW_EACH(MP_twFabs(e - s));
    case 8: MP_TW_EACH(1.0f - MP_twFabs(1.0f - e - s));
    case 9: MP_TW_EACH(1.0f - (1.0f - s) * (1.0f - e));
    case 10: MP_TW_EACH(s + e - 2.0f * s * e);
    case 11: MP_TW_EACH(e > s ? s * s / (e + MP_BLEND_EPS) : e * e / (s + MP_BLEND_EPS));
    case 12: MP_TW_EACH(MP_twSoftLight(s, e));
    case 13: MP_TW_EACH(s <= 0.5f ? 2.0f * s * e : 1.0f - 2.0f * (1.0f - s) * (1.0f - e));
    case 14: MP_TW_EACH(e / (1.0f - s + MP_BLEND_EPS));
    case 15: MP_TW_EACH(1.0f - (1.0f - e) / (s + MP_BLEND_EPS));
    case 16: MP_TW_EACH(s + e);
    case 17: MP_TW_EACH(s + e - 1.0f);
    case 18: MP_TW_EACH(e + 2.0f * s - 1.0f);
    case 19: MP_TW_EACH(MP_twVividLight(s, e));
    case 20: MP_TW_EACH(e < 2.0f * s - 1.0f ? 2.0f * s - 1.0f : (e > 2.0f * s ? 2.0f * s : e));
    case 21: MP_TW_EACH(MP_twVividLight(s, e) < 0.5f ? 0.0f : 1.0f);
    case 22: MP_TW_EACH(e * e / (1.0f - s + MP_BLEND_EPS));
    case 23: MP_TW_EACH(s * s / (MP_twMax(1.0f - e, 0.0f) + MP_BLEND_EPS));
    case 24: MP_TW_EACH(MP_twMin(s, e) - MP_twMax(s, e) + 1.0f);
    case 25: MP_TW_EACH(e / (s + MP_BLEND_EPS));
    case 26: MP_TW_EACH(MP_twSqrt(s * s * s + e * e * e));
    case 27: MP_TW_EACH(MP_twSqrt((s * s + e * e) * 0.5f));
    case 28: MP_TW_EACH(e - (qe - s) * 0.5f);
    case 29: MP_TW_EACH(e + (qe - s) * 0.5f);
    case 30: /* the result's mean decides, here with the factor 0.33333 */
        w = (ev[0] + ev[1] + ev[2]) * 0.33333f;
        MP_TW_EACH(w < 0.5f ? 2.0f * s * e : 1.0f - 2.0f * (1.0f - s) * (1.0f - e));
    case 31: MP_TW_EACH((1.0f - e) * e + s);
    case 32: MP_TW_MIX(1.0f - qs);
    case 33: MP_TW_MIX(1.0f - MP_twFabs(0.5f - qs) * 2.0f);
    case 34: MP_TW_MIX(qs);
    case 35: /* grey pixels (small spread around the mean) take the result */
        spread = (MP_twFabs(qs - sv[0]) + MP_twFabs(qs - sv[1]) + MP_twFabs(qs - sv[2])) * 0.333f;
        MP_TW_MIX((1.0f - spread) * (1.0f - spread) * ((1.0f - spread) * (1.0f - spread)));
    case 36:
        spread = (MP_twFabs(qs - sv[0]) + MP_twFabs(qs - sv[1]) + MP_twFabs(qs - sv[2])) * 0.333f;
        MP_TW_MIX(MP_twSqrt(MP_twSqrt(spread)));
    case 37: r[1] = sv[1]; r[2] = sv[2]; break;
    case 38: r[0] = sv[0]; r[2] = sv[2]; break;
    case 39: r[0] = sv[0]; r[1] = sv[1]; break;
    case 40: r[0] = sv[0]; break;
    case 41: r[1] = sv[1]; break;
    case 42: r[2] = sv[2]; break;
    case 43: MP_TW_MIX((1.0f - qs) * (1.0f - qs));
    case 44: MP_TW_MIX(qs * qs);
    case 45: MP_TW_EACH(MP_twMin(s + e, 1.0f));
    case 46: MP_TW_EACH(MP_twMin(s + e * (1.0f - qs), 1.0f));
    case 47: MP_TW_EACH(MP_twMin(MP_twFabs(e - s) + e, 1.0f));
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
    case 69: case 70:
        MP_twBlendHue(sv, ev, r, mode);
        break;
    case 71:
        MP_twRGBtoHSV(sv[0], sv[1], sv[2], hsv0);
        MP_TW_MIX(MP_twSqrt((1.0f - MP_twFabs(0.5f - hsv0[2]) * 2.0f) * hsv0[1]));
    case 72: MP_TW_EACH(s + MP_twSigmoid(MP_twFabs(e - s)) * (e - s));
    case 73: r[0] = sv[0] + MP_twSigmoid(MP_twFabs(ev[0] - sv[0])) * (ev[0] - sv[0]); break;
    case 74: r[1] = sv[1] + MP_twSigmoid(MP_twFabs(ev[1] - sv[1])) * (ev[1] - sv[1]); break;
    case 75: r[2] = sv[2] + MP_twSigmoid(MP_twFabs(ev[2] - sv[2])) * (ev[2] - sv[2]); break;
    case 76: case 77:
        MP_twRGBtoHSV(sv[0], sv[1], sv[2], hsv0);
        MP_TW_MIX(MP_twToneMixWeight(mode, MP_twWarmToneWeight(hsv0[0]), hsv0[1]));
    case 78: case 79:
        MP_twRGBtoHSV(sv[0], sv[1], sv[2], hsv0);
        MP_TW_MIX(MP_twToneMixWeight(mode, MP_twCoolToneWeight(hsv0[0]), hsv0[1]));
    case 80: case 81:
        MP_twRGBtoHSV(sv[0], sv[1], sv[2], hsv0);
        MP_TW_MIX(MP_twToneMixWeight(mode, MP_twGreenToneWeight(hsv0[0]), hsv0[1]));
    case 82: MP_TW_MIX(MP_twSqrt(1.0f - qs));
    case 83: MP_TW_MIX(MP_twSqrt(qs));
    case 84: MP_TW_MIX(1.0f - (1.0f - qs) * (1.0f - qs));
    case 85: MP_TW_MIX(1.0f - (1.0f - qs));
    case 86: MP_TW_MIX(MP_twFabs(0.5f - qs) * 2.0f);
    case 87: MP_TW_MIX(1.0f - qs);
    case 88: MP_TW_MIX(1.0f - qs * qs);
    case 89: r[0] = sv[0] + ev[2] - sv[2]; r[2] = sv[2] + ev[0] - sv[0]; break;
    case 90: r[0] = sv[0] + ev[1] - sv[1]; r[1] = sv[1] + ev[0] - sv[0]; break;
    case 91: r[1] = sv[1] + ev[2] - sv[2]; r[2] = sv[2] + ev[1] - sv[1]; break;
    case 92: MP_TW_EACH(s + 3.0f * (e - s));
    case 93: MP_TW_EACH(s + 2.0f * e - 1.0f);
    case 94: MP_TW_EACH(MP_twSqrt(MP_twMin(s, e)) - MP_twSqrt(MP_twMax(s, e)) + 1.0f);
    case 95: MP_TW_EACH(s / (e + MP_BLEND_EPS));
    case 96:
        r[0] = MP_twSqrt(sv[0] * ev[0]);
        r[1] = MP_twSqrt(sv[1] * ev[0]);
        r[2] = MP_twSqrt(sv[2] * ev[0]);
        break;
    case 97:
        r[0] = MP_twSqrt(sv[0] * ev[1]);
        r[1] = MP_twSqrt(sv[1] * ev[1]);
        r[2] = MP_twSqrt(sv[2] * ev[1]);
        break;
    case 98:
        r[0] = MP_twSqrt(sv[0] * ev[2]);
        r[1] = MP_twSqrt(sv[1] * ev[2]);
        r[2] = MP_twSqrt(sv[2] * ev[2]);
        break;
    case 99: MP_TW_EACH(MP_twSqrt(s * e));
    case 100: MP_TW_EACH((1.0f - s) * s + e);
    case 101:
        r[0] = MP_twMin(ev[0] + (sv[1] + sv[2]) * 0.5f, 1.0f);
        r[1] = MP_twMin(ev[1] + (sv[0] + sv[2]) * 0.5f, 1.0f);
        r[2] = MP_twMin(ev[2] + (sv[0] + sv[1]) * 0.5f, 1.0f);
        break;
    case 102: MP_TW_EACH(MP_twLog((s + e + 1.0f) / 3.0f * 2.7182817f));
    case 103: MP_TW_EACH(s / (1.0f - e + MP_BLEND_EPS));
    case 104: MP_TW_EACH(1.0f - (1.0f - s) / (e + MP_BLEND_EPS));
    case 105: MP_TW_EACH(e - (qe - s));
    default: /* 0 and the numbers without a mode: the result as it is */
        return;
    }
    if (isMix) {
        r[0] = MP_twMix(sv[0], ev[0], w);
        r[1] = MP_twMix(sv[1], ev[1], w);
        r[2] = MP_twMix(sv[2], ev[2], w);
    }
    colore[0] = r[0];
    colore[1] = r[1];
    colore[2] = r[2];
}

#undef MP_TW_EACH
#undef MP_TW_MIX

/* The layer step of every operator: the blend of the mode (when mode > 0), the mix with the source by
 * the opacity (a fraction; only below 1, so opacities above 1 act as 1 and negative ones extrapolate
 * away from the result), then each channel clamped to 0..1 with NaN giving 0. Writes colore. */
MP_TWIN void MP_calcLayerMethodOpacity(const float* color0, float* colore, int mode, float opacity)
{
    if (mode > 0)
        MP_calcLayerMethod(color0, colore, mode);
    if (opacity < 1.0f) {
        colore[0] = MP_twMix(color0[0], colore[0], opacity);
        colore[1] = MP_twMix(color0[1], colore[1], opacity);
        colore[2] = MP_twMix(color0[2], colore[2], opacity);
    }
    colore[0] = MP_twUnit(colore[0]);
    colore[1] = MP_twUnit(colore[1]);
    colore[2] = MP_twUnit(colore[2]);
}

#endif /* MP_BLEND_TWIN_H */
