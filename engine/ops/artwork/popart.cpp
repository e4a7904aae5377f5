// Pop-art tiles: the picture repeated as an n x n grid of smaller copies, each copy's hue turned by its
// own amount, its saturation shifted and its luminance posterised. The RYB form turns the hue on the
// painter's red-yellow-blue wheel, so the copies take complementary colours of that wheel.
//
// Tile E = tx + n ty is turned by K = (E t - 0.4) * 360 degrees with t = 0.8 F / n^2, so the tiles walk
// the wheel F * 0.8 times in all. Every output pixel reads the source at another position (x n, y n
// wrapped), so the result goes into the scratch image and is copied to the destination at the end.

#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/tones.h"

namespace popart {

struct State : MP_BandState {
    int tiles = 1;                // n, 1..10
    float shift = 0.0f;           // hue turn of all tiles, degrees
    float saturation = 0.0f;      // saturation offset, -1..1
    float tileStep = 0.0f;        // t = 0.8 F / n^2
    const float* poster = nullptr;
};

// Effect colour of output pixel (x, y): the source pixel (x n mod width, y n mod height), its hue turned
// by the tile's offset and the shift, its luminance posterised.
template <bool Ryb>
inline void effect(const State& s, int x, int y, float* e)
{
    const int n = s.tiles;
    const int tx = static_cast<int>(static_cast<int64_t>(x) * n / s.width);
    const int ty = static_cast<int>(static_cast<int64_t>(y) * n / s.height);
    const float k = (static_cast<float>(tx + n * ty) * s.tileStep - 0.4f) * 360.0f;
    // x n brought into the image by whole widths (down to width itself, which the wrapping sampler reads as
    // column 0); whole positions give the bilinear sample the pixel itself.
    int64_t sx = static_cast<int64_t>(x) * n;
    int64_t sy = static_cast<int64_t>(y) * n;
    while (sx > s.width)
        sx -= s.width;
    while (sy > s.height)
        sy -= s.height;
    const MP_Texel texel = MP_tex2D16intBilinearSeemless(static_cast<float>(sx), static_cast<float>(sy), s.width,
                                                         s.height, s.source);
    const float c[3] = {texel.r, texel.g, texel.b};
    float turned[3];
    tones::turnHue(tones::toHsv(c), s.saturation, k + s.shift, Ryb, c, turned);
    const MP_Params* p = s.params;
    const float f = s.poster[tones::wrapIndex((p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]) * 65535.0f)];
    for (int i = 0; i < 3; ++i) {
        const float v = f * turned[i];
        e[i] = v < 1.0f ? v : 1.0f;
    }
}

template <bool Ryb>
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, out += 3) {
            float e[3];
            effect<Ryb>(s, x, y, e);
            out[0] = MP_FrameTo16(e[0]);
            out[1] = MP_FrameTo16(e[1]);
            out[2] = MP_FrameTo16(e[2]);
        }
    }
}

template <bool Ryb>
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) {
        effect<Ryb>(s, x, y, r);
    });
}

template <bool Ryb>
int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    State s;
    return tones::runThroughScratch(s, width, height, source, destination, params, blocks,
                                    artframe::kProgressStandard, [params](State& st) -> MP_TaskFunc {
        const float* p[5];
        for (int i = 0; i < 5; ++i)
            p[i] = params->p[i];
        st.tiles = artframe::wholeNumber(artframe::unit(p[0][0]) * 9.01f + 1.0f, 1, 10);
        st.shift = (artframe::unit(p[1][0]) - 0.5f) * 360.0f;
        st.saturation = artframe::unit(p[2][0]) * 2.0f - 1.0f;
        const float spread = artframe::unit(p[3][0]) * 10.0f + 1.0f;
        st.tileStep = 0.8f * spread / static_cast<float>(st.tiles * st.tiles);
        const float v = artframe::unit(p[4][0]);
        st.poster = tones::fillPosterTable((0.5f - 0.5f * v) * 0.99f + 0.005f, params);
        return st.blend ? blendBand<Ryb> : directBand<Ryb>;
    });
}

}  // namespace popart

int MP_calcPixelPopart(int width, int height, unsigned short* source, unsigned short* destination,
                       int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return popart::run<false>(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelRybPopart(int width, int height, unsigned short* source, unsigned short* destination,
                          int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return popart::run<true>(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
