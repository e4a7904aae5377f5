// Flags and motifs: a picture from the texture store laid over the image. A flag is stretched over the
// whole image and mixed in normally, (1 - a) s + a t; a football or Halloween motif keeps its own aspect,
// covers the image centred (the overhang is cut off) and is multiplied in, (1 - a) s + a t s. A "Typ"
// slider picks the slot inside the operator's range; the textures are 8-bit RGB, sampled bilinearly
// with wrap-around (a 16-bit texture in the slot is read as such).


#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/tones.h"
#include "engine/ops/frame/opframe.h"

namespace flags {

struct Kind {
    int firstSlot;
    int span;        // last slot - first slot
    bool multiply;   // motif: cover fit and multiplied in; flag: stretched and mixed normally
};

constexpr Kind kFlags = {360, 31, false};
constexpr Kind kFootball = {420, 9, true};
constexpr Kind kHalloween = {480, 17, true};

struct State : MP_BandState {
    float alpha = 0.0f;  // strength of the overlay, 0..1
    bool multiply = false;
    const void* texture = nullptr;
    bool wide = false;   // 16-bit texture samples
    int textureWidth = 0, textureHeight = 0;
    // Sample position = (x * ax + bx, y * ay + by): stretched, ax = tw / width; cover fit, the centred
    // window of the texture's aspect.
    float ax = 0.0f, bx = 0.0f, ay = 0.0f, by = 0.0f;
};

inline void effect(const State& s, const float* c, int x, int y, float* e)
{
    const float px = static_cast<float>(x) * s.ax + s.bx;
    const float py = static_cast<float>(y) * s.ay + s.by;
    const MP_Texel t =
        s.wide ? MP_tex2D16intBilinearSeemless(px, py, s.textureWidth, s.textureHeight,
                                               static_cast<const unsigned short*>(s.texture))
               : MP_tex2D8intBilinearSeemless(px, py, s.textureWidth, s.textureHeight,
                                              static_cast<const unsigned char*>(s.texture));
    const float tc[3] = {t.r, t.g, t.b};
    const float a = s.alpha;
    for (int i = 0; i < 3; ++i)
        e[i] = (1.0f - a) * c[i] + a * (s.multiply ? tc[i] * c[i] : tc[i]);
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        effect(s, c, x, y, r);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        effect(s, c, x, y, r);
    });
}

int run(const Kind& kind, int width, int height, unsigned short* source, unsigned short* destination,
        MP_Params* params, MP_KernelBlocks blocks)
{
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    State s;
    const int slot = kind.firstSlot +
                     artframe::wholeNumber(artframe::unit(params->p[0][0]) * kind.span + 0.05f, 0, kind.span);
    s.texture = MP_GetTextureData(slot);
    s.textureWidth = MP_GetTextureWidth(slot);
    s.textureHeight = MP_GetTextureHeight(slot);
    const int bytesPerPixel = MP_GetTextureBytesPerPixel(slot);
    if (!s.texture || s.textureWidth < 1 || s.textureHeight < 1 || (bytesPerPixel != 3 && bytesPerPixel != 6))
        return MP_OUTOFMEMORY;
    s.wide = bytesPerPixel == 6;
    return tones::runThroughScratch(s, width, height, source, destination, params, blocks,
                                    artframe::kProgressEveryFourth, [&](State& st) -> MP_TaskFunc {
        st.alpha = artframe::unit(params->p[1][0]);
        st.multiply = kind.multiply;
        const float tw = static_cast<float>(st.textureWidth);
        const float th = static_cast<float>(st.textureHeight);
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        float sx = 1.0f, sy = 1.0f;
        if (kind.multiply) {
            // Cover fit: the texture's aspect b against the image's a; the longer side of the texture is cut.
            const float a = w / h;
            const float b = tw / th;
            if (a >= b)
                sy = b / a;
            else
                sx = a / b;
        }
        // ((x / width - 0.5) sx + 0.5) tw as x * ax + bx (sx = 1 gives the plain stretch x tw / width).
        st.ax = sx * tw / w;
        st.bx = (0.5f - 0.5f * sx) * tw;
        st.ay = sy * th / h;
        st.by = (0.5f - 0.5f * sy) * th;
        return st.blend ? blendBand : directBand;
    });
}

}  // namespace flags

int MP_calcPixelFlags(int width, int height, unsigned short* source, unsigned short* destination,
                      int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return flags::run(flags::kFlags, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelMotiv(int width, int height, unsigned short* source, unsigned short* destination,
                      int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return flags::run(flags::kFootball, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelHWMotiv(int width, int height, unsigned short* source, unsigned short* destination,
                        int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return flags::run(flags::kHalloween, width, height, source, destination, params,
                      MP_GetKernelBlocks(__func__));
}
