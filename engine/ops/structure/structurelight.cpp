// Light structure: a 16-bit picture of light (rays, leaks, window light) is added to the photograph. Half of
// the picture's width and height covers the image, and the position control moves that window over the
// picture. The light is turned in hue and saturation and added as e = s + M D c (capped at 1), M being a
// masking curve over the source luminance and D a strength that flickers with the video time, seeded by the
// chosen picture so that a still image has one fixed strength per picture.
//
// Every output pixel reads only its own source pixel, so the driver runs in place.
//
// With AVX2 the light of eight adjacent pixels is worked out at once (taps, blends, the colour turn and the
// mask in the plain pixel's order, so every vector level gives the same bits). Unblended rows go group by
// group from the row's start; when blending, a group starts at the pixel the row loop asks for. Either way a
// group reads only source pixels that no in-place store has reached yet, and the last pixels of a row that
// leave no full group take the plain pixel.

#include <cmath>

#include "engine/core/blend.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/record.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/grouprows.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/geometry/lanes.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/flicker.h"

namespace structurelight {

struct State : MP_BandState {
    const unsigned short* texture = nullptr;
    int textureWidth = 1, textureHeight = 1;
    float strength = 0.0f;    // D
    float windowX = 0.25f;    // (1 - px) / 2: left edge of the window, as a fraction of the picture
    float windowY = 0.25f;    // (1 - py) / 2
    float hueShift = 0.0f;    // degrees
    float saturation = 0.0f;  // sigma
    bool vector = false;      // eight pixels at a time
    float* maskTable = MP_RunTable<State, 0, float, MP_TABLE_SIZE>();
};

void maskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, s.maskTable, s.params, 5);
}

// The light l (0..1) turned by the hue shift, its saturation moved by sigma at the same value; with sigma
// above 0 bright light keeps more of its own colour.
inline void recolour(const State& s, const MP_Texel& l, float* out)
{
    float v = l.r > l.g ? l.r : l.g;
    v = v > l.b ? v : l.b;
    float low = l.r < l.g ? l.r : l.g;
    low = low < l.b ? low : l.b;
    const float chroma = v - low;
    float hue = 0.0f, sat = 0.0f;
    if (chroma > 0.0f) {
        if (l.r == v)
            hue = 60.0f * (l.g - l.b) / chroma;
        else if (l.g == v)
            hue = 60.0f * ((l.b - l.r) / chroma + 2.0f);
        else
            hue = 60.0f * ((l.r - l.g) / chroma + 4.0f);
        sat = chroma / v;
    }
    sat += s.saturation;
    sat = sat < 0.001f ? 0.001f : (sat > 1.0f ? 1.0f : sat);
    hue += s.hueShift;
    hue += hue < 0.0f ? 360.0f : 0.0f;
    hue -= hue >= 360.0f ? 360.0f : 0.0f;
    MP_twHSVtoRGB(hue / 360.0f, sat, v, out);
    if (s.saturation > 0.0f) {
        const float m = (l.r + l.g + l.b) * 0.33333f;
        const float own[3] = {l.r, l.g, l.b};
        for (int k = 0; k < 3; ++k)
            out[k] = (1.0f - m) * out[k] + m * own[k];
    }
}

// e = s + M D c, capped at 1.
inline void lightAt(const State& s, const float* c, float* e, int x, int y)
{
    const float tx = (static_cast<float>(x) * (0.5f / static_cast<float>(s.width)) + s.windowX) *
                     static_cast<float>(s.textureWidth);
    const float ty = (static_cast<float>(y) / static_cast<float>(s.height) * 0.5f + s.windowY) *
                     static_cast<float>(s.textureHeight);
    const MP_Texel l = MP_tex2D16intBilinear(tx, ty, s.textureWidth, s.textureHeight, s.texture);
    float light[3];
    recolour(s, l, light);
    const float m = s.maskTable[MP_FrameLuminanceIndex(s.params, c)];
    for (int k = 0; k < 3; ++k) {
        const float v = c[k] + m * s.strength * light[k];
        e[k] = v < 1.0f ? v : 1.0f;
    }
}

#if MP_HAVE_VECTOR_KERNELS
// lightAt() of pixels x..x + 7 of row y, whose 16-bit source pixels start at in, as three channels of eight
// lanes.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void lightLanes(const State& s, const unsigned short* in, int x,
                                                                     int y, __m256 e[3])
{
    const __m256 fx = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 tx =
        _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(fx, _mm256_set1_ps(0.5f / static_cast<float>(s.width))),
                                    _mm256_set1_ps(s.windowX)),
                      _mm256_set1_ps(static_cast<float>(s.textureWidth)));
    const float ty = (static_cast<float>(y) / static_cast<float>(s.height) * 0.5f + s.windowY) *
                     static_cast<float>(s.textureHeight);
    geolanes::Taps8 taps;
    geolanes::clampedTaps8(tx, _mm256_set1_ps(ty), s.textureWidth, s.textureHeight, taps);
    alignas(16) unsigned short texels[25];
    geolanes::blend16(s.texture, static_cast<size_t>(s.textureWidth) * s.textureHeight * 3, taps, texels);
    const __m256 lr = geolanes::unitChannel(texels, 0), lg = geolanes::unitChannel(texels, 1),
                 lb = geolanes::unitChannel(texels, 2);

    // recolour(): hue and saturation of the light, each branch's hue as a blend.
    const __m256 zero = _mm256_setzero_ps(), sixty = _mm256_set1_ps(60.0f), full = _mm256_set1_ps(360.0f);
    const __m256 v = _mm256_max_ps(_mm256_max_ps(lr, lg), lb);
    const __m256 chroma = _mm256_sub_ps(v, _mm256_min_ps(_mm256_min_ps(lr, lg), lb));
    const __m256 coloured = _mm256_cmp_ps(chroma, zero, _CMP_GT_OQ);
    const __m256 fromRed = _mm256_div_ps(_mm256_mul_ps(sixty, _mm256_sub_ps(lg, lb)), chroma);
    const __m256 fromGreen =
        _mm256_mul_ps(sixty, _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(lb, lr), chroma), _mm256_set1_ps(2.0f)));
    const __m256 fromBlue =
        _mm256_mul_ps(sixty, _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(lr, lg), chroma), _mm256_set1_ps(4.0f)));
    __m256 hue = _mm256_blendv_ps(fromBlue, fromGreen, _mm256_cmp_ps(lg, v, _CMP_EQ_OQ));
    hue = _mm256_and_ps(_mm256_blendv_ps(hue, fromRed, _mm256_cmp_ps(lr, v, _CMP_EQ_OQ)), coloured);
    __m256 sat = _mm256_and_ps(_mm256_div_ps(chroma, v), coloured);
    sat = _mm256_add_ps(sat, _mm256_set1_ps(s.saturation));
    sat = _mm256_blendv_ps(sat, _mm256_set1_ps(1.0f), _mm256_cmp_ps(sat, _mm256_set1_ps(1.0f), _CMP_GT_OQ));
    sat = _mm256_blendv_ps(sat, _mm256_set1_ps(0.001f), _mm256_cmp_ps(sat, _mm256_set1_ps(0.001f), _CMP_LT_OQ));
    hue = _mm256_add_ps(hue, _mm256_set1_ps(s.hueShift));
    hue = _mm256_add_ps(hue, _mm256_and_ps(_mm256_cmp_ps(hue, zero, _CMP_LT_OQ), full));
    hue = _mm256_sub_ps(hue, _mm256_and_ps(_mm256_cmp_ps(hue, full, _CMP_GE_OQ), full));
    __m256 light[3];
    MP_HsvToRgb8(_mm256_div_ps(hue, full), sat, v, light[0], light[1], light[2]);
    if (s.saturation > 0.0f) {
        const __m256 m = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(lr, lg), lb), _mm256_set1_ps(0.33333f));
        const __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), m);
        const __m256 own[3] = {lr, lg, lb};
        for (int k = 0; k < 3; ++k)
            light[k] = _mm256_add_ps(_mm256_mul_ps(keep, light[k]), _mm256_mul_ps(m, own[k]));
    }

    // The mask at the source luminance (MP_FrameLuminanceIndex), then e = min(c + M D l, 1).
    const MP_RgbPixels8 p = MP_RgbLoad8(in);
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_mul_ps(MP_RgbChannel(p, k), _mm256_set1_ps(MP_INV65535));
    const __m256 l = _mm256_mul_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[0], _mm256_set1_ps(s.params->lumr)),
                                    _mm256_mul_ps(c[1], _mm256_set1_ps(s.params->lumg))),
                      _mm256_mul_ps(c[2], _mm256_set1_ps(s.params->lumb))),
        _mm256_set1_ps(65535.0f));
    const __m256i index = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(l, zero), _mm256_set1_ps(65535.0f)));
    const __m256 weight = _mm256_mul_ps(_mm256_i32gather_ps(s.maskTable, index, 4), _mm256_set1_ps(s.strength));
    for (int k = 0; k < 3; ++k)
        e[k] = _mm256_min_ps(_mm256_add_ps(c[k], _mm256_mul_ps(weight, light[k])), _mm256_set1_ps(1.0f));
}

// lightLanes() as eight interleaved colours.
MP_TARGET_AVX2 void light8(const State& s, const unsigned short* in, int x, int y, float* out)
{
    __m256 e[3];
    lightLanes(s, in, x, y, e);
    geolanes::storeColours8(e, out);
}

// The unblended, unmasked pixels of one row in whole groups of eight from the row's start, stored as
// MP_FrameTo16 stores them; returns how many it did.
MP_TARGET_AVX2 int lightRow8(const State& s, int y, const unsigned short* in, unsigned short* out)
{
    const __m256 scale = _mm256_set1_ps(65535.0f);
    int x = 0;
    for (; x + 8 <= s.width; x += 8) {
        __m256 e[3];
        lightLanes(s, in + 3 * static_cast<size_t>(x), x, y, e);
        MP_RgbStore8(out + 3 * static_cast<size_t>(x), MP_RgbClamped16(_mm256_mul_ps(e[0], scale)),
                     MP_RgbClamped16(_mm256_mul_ps(e[1], scale)), MP_RgbClamped16(_mm256_mul_ps(e[2], scale)));
    }
    return x;
}
#endif

// Unblended rows without a masking curve: with the vector flag whole groups of eight go straight to the
// destination and the row's last pixels take the plain pixel; else the frame's plain row loop.
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector && !s.maskingCurve) {
        MP_FrameGroupRows(
            s, t, [&s](int y, const unsigned short* in, unsigned short* out) { return lightRow8(s, y, in, out); },
            [&s](const unsigned short*, const float* c, float* e, int x, int y) { lightAt(s, c, e, x, y); });
        return;
    }
#endif
    MP_FramePlainBand<State, lightAt>(t);
}

// The blending worker: with the vector flag a pixel that starts a full group of eight has the group's colours
// worked out at once, and the next seven take theirs from it.
void band(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    struct {
        int x = -1, y = -1;
        float colours[24];
    } group;
    MP_FrameBlendRows(s, t, [&s, &group](const unsigned short* in, const float* c, float* r, int x, int y) {
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector) {
            if (y != group.y || x < group.x || x >= group.x + 8) {
                if (x + 8 > s.width) {
                    lightAt(s, c, r, x, y);
                    return;
                }
                group.x = x;
                group.y = y;
                light8(s, in, x, y, group.colours);
            }
            const float* e = group.colours + 3 * (x - group.x);
            r[0] = e[0], r[1] = e[1], r[2] = e[2];
            return;
        }
#else
        (void)in;
#endif
        lightAt(s, c, r, x, y);
    });
}

int run(int width, int height, const unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const int n = static_cast<int>(29.0f * artframe::unit(params->p[0][0]) + 0.05f);
    const int slot = 110 + n;
    State s;
    MP_FlickerReseed(305419896, n);
    const MP_FlickerTerm terms[3] = {{0.05f, 0.29f, MP_FlickerSin}, {0.05f, 0.17f, MP_FlickerCos},
                                     {0.05f, 0.43f, MP_FlickerSin}};
    s.strength = MP_FlickerClamp(MP_FlickerFactor(terms, 3, 0.15f) * artframe::unit(params->p[1][0]), 0.0f, 1.0f);

    s.textureWidth = MP_GetTextureWidth(slot);
    s.textureHeight = MP_GetTextureHeight(slot);
    s.texture = static_cast<const unsigned short*>(MP_GetTextureData(slot));
    if (!s.texture || MP_GetTextureBytesPerPixel(slot) != 6 || s.textureWidth < 1 || s.textureHeight < 1)
        return MP_OUTOFMEMORY;
    s.hueShift = (artframe::unit(params->p[2][0]) - 0.5f) * 360.0f;
    s.saturation = 2.0f * artframe::unit(params->p[3][0]) - 1.0f;
    s.windowX = (1.0f - artframe::unit(params->p[4][0])) * 0.5f;
    s.windowY = (1.0f - artframe::unit(params->p[4][1])) * 0.5f;

    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(maskBand, task, MP_FrameValueSlices());
    return artframe::runStandardPasses(s.blend ? band : directBand, task, height, artframe::kProgressEveryFourth);
}

}  // namespace structurelight

int MP_calcPixelStructureLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return structurelight::run(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
