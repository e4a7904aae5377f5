// Light structure: a 16-bit picture of light (rays, leaks, window light) is added to the photograph. Half of
// the picture's width and height covers the image, and the position control moves that window over the
// picture. The light is turned in hue and saturation and added as e = s + M D c (capped at 1), M being a
// masking curve over the source luminance and D a strength that flickers with the video time, seeded by the
// chosen picture so that a still image has one fixed strength per picture.
//
// Every output pixel reads only its own source pixel, so the driver runs in place.

#include <cmath>

#include "engine/core/blend.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/record.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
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
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(maskBand, task, MP_FrameValueSlices());
    return artframe::runStandardPasses(s.blend ? MP_FrameBlendBand<State, lightAt> : MP_FramePlainBand<State, lightAt>,
                                       task, height, artframe::kProgressEveryFourth);
}

}  // namespace structurelight

int MP_calcPixelStructureLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return structurelight::run(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
