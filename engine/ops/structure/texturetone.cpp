// Texture toning: the photograph takes the hue and saturation of a colour picture at the same place, at its
// own luminance, and is then pulled toward middle grey in the shadows and highlights; a masking curve over
// the source luminance says how much toned colour each pixel receives. The picture can be turned; the
// centred window of it that covers the image shrinks with the turn (m = 0.95 upright or at a quarter turn,
// 0.525 at an eighth) so that the black corners of the turned picture never show.
//
// Every output pixel reads only its own source pixel, so the drivers run in place.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/buffers.h"
#include "engine/core/blend.h"
#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/texture_copy.h"

namespace texturetone {

struct State : MP_BandState {
    const unsigned short* texture = nullptr;  // the turned copy
    int textureWidth = 1, textureHeight = 1;
    float intensity = 0.5f;  // I
    float shadows = 0.1f;    // S
    float lights = 0.1f;     // Li
    float hueShift = 0.0f;   // degrees
    float saturation = 0.0f; // sigma
    float window = 0.95f;    // m
    float* maskTable = MP_RunTable<State, 0, float, MP_TABLE_SIZE>();
};

void maskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, s.maskTable, s.params, 7);
}

// The toned colour e of source colour c at pixel (x, y), before any clamp.
inline void tonedAt(const State& s, const float* c, float* e, int x, int y)
{
    const MP_Params* p = s.params;
    const float m = s.window;
    const float tx = (static_cast<float>(x) / static_cast<float>(s.width) * m + 0.5f * (1.0f - m)) *
                     static_cast<float>(s.textureWidth);
    const float ty = (static_cast<float>(y) / static_cast<float>(s.height) * m + 0.5f * (1.0f - m)) *
                     static_cast<float>(s.textureHeight);
    const MP_Texel t = MP_tex2D16intBilinear(tx, ty, s.textureWidth, s.textureHeight, s.texture);

    const float luminance = c[0] * p->lumr + c[1] * p->lumg + c[2] * p->lumb;
    const float maskWeight = s.maskTable[MP_FrameLuminanceIndex(p, c)];

    // The texture colour as hue (degrees), saturation and value; a grey texel keeps hue 0 and a tiny chroma.
    float v = t.r > t.g ? t.r : t.g;
    v = v > t.b ? v : t.b;
    float low = t.r < t.g ? t.r : t.g;
    low = low < t.b ? low : t.b;
    float chroma = v - low;
    chroma = chroma > 0.0f ? chroma : 0.001f;
    float hue = 0.0f, sat = 0.0f;
    if (v > 0.0f) {
        if (t.r == v)
            hue = 60.0f * (t.g - t.b) / chroma;
        else if (t.g == v)
            hue = 60.0f * ((t.b - t.r) / chroma + 2.0f);
        else
            hue = 60.0f * ((t.r - t.g) / chroma + 4.0f);
        hue += hue < 0.0f ? 360.0f : 0.0f;
        sat = chroma / v;
        v = v < 1.0f ? v : 1.0f;
    }
    sat += s.saturation;
    sat = sat < 0.001f ? 0.001f : (sat > 1.0f ? 1.0f : sat);
    hue += s.hueShift;
    hue += hue < 0.0f ? 360.0f : 0.0f;
    hue -= hue >= 360.0f ? 360.0f : 0.0f;

    float rgb[3];
    MP_twHSVtoRGB(hue / 360.0f, sat, v, rgb);

    // The toned colour at the source's luminance, mixed in by I.
    float a[3];
    for (int i = 0; i < 3; ++i)
        a[i] = luminance * rgb[i];
    const float la = a[0] * p->lumr + a[1] * p->lumg + a[2] * p->lumb;
    const float gain = la <= 0.0f ? s.intensity : luminance / la * s.intensity;
    float b[3];
    for (int i = 0; i < 3; ++i)
        b[i] = (1.0f - s.intensity) * c[i] + gain * a[i];

    // Shadows and highlights pulled toward middle grey.
    const float lb = b[0] * p->lumr + b[1] * p->lumg + b[2] * p->lumb + 0.001f;
    const float pull = lb < 0.5f ? s.shadows : s.lights;
    const float factor = ((1.0f - pull) * lb + pull * 0.5f) * 0.999f / lb;
    for (int i = 0; i < 3; ++i)
        e[i] = maskWeight * ((b[i] + 0.001f) * factor) + (1.0f - maskWeight) * c[i];
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        tonedAt(s, c, r, x, y);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        tonedAt(s, c, r, x, y);
        for (int i = 0; i < 3; ++i)
            r[i] = r[i] < 1.0f ? r[i] : 1.0f;
    });
}

int run(int firstSlot, int slotCount, int width, int height, unsigned short* source, unsigned short* destination,
        MP_Params* params, MP_KernelBlocks blocks)
{
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const int slot =
        firstSlot + static_cast<int>(static_cast<float>(slotCount - 1) * artframe::unit(params->p[0][0]) + 0.05f);
    State s;
    s.textureWidth = MP_GetTextureWidth(slot);
    s.textureHeight = MP_GetTextureHeight(slot);
    const auto* pixels = static_cast<const unsigned short*>(MP_GetTextureData(slot));
    if (!pixels || MP_GetTextureBytesPerPixel(slot) != 6 || s.textureWidth < 1 || s.textureHeight < 1)
        return MP_OUTOFMEMORY;
    static thread_local MP_TextureCopy copy;
    unsigned short* turned = copy.get(MP_FramePixels(s.textureWidth, s.textureHeight) * 6);
    if (!turned)
        return MP_OUTOFMEMORY;
    // A turn that fails leaves the copy undefined: toning from it would be noise, so the run ends here.
    const float angle = artframe::unit(params->p[2][0]);
    if (MP_RotateScaleImage(s.textureWidth, s.textureHeight, pixels, turned, 1.0f - angle, 0.5f, 0.0f, 0.5f, 0.5f,
                            0) != 0)
        return MP_OUTOFMEMORY;
    s.texture = turned;

    s.intensity = artframe::unit(params->p[1][0]);
    s.hueShift = (artframe::unit(params->p[3][0]) - 0.5f) * 360.0f;
    s.saturation = 2.0f * artframe::unit(params->p[4][0]) - 1.0f;
    s.shadows = artframe::unit(params->p[5][0]);
    s.lights = artframe::unit(params->p[6][0]);
    // q: the turn within a quarter turn (0..0.25 of the slider).
    const float q = std::fmod(std::fabs(0.5f - angle), 0.25f);
    s.window = 0.95f - (0.5f - std::fabs(0.5f - 4.0f * q)) * 0.85f;

    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(maskBand, task, MP_FrameValueSlices());
    return artframe::runStandardPasses(s.blend ? blendBand : directBand, task, height, artframe::kProgressEveryFourth);
}

}  // namespace texturetone

int MP_calcPixelStructureTone(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return texturetone::run(140, 32, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelStructureGradientTone(int width, int height, unsigned short* source, unsigned short* destination,
                                      int, int, MP_Params* params)
{
    return texturetone::run(1310, 50, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
