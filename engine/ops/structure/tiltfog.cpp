// Fog band: fog along the infinite line through two points, strongest on the line and gone at the
// distance 1 / (2 W) (image units; W = 0 covers the whole image). At distance d, with r = 2 W d, the fog
// amount is T (1 - Y K) (1 - r^2) D: T the grey fog texture stretched over the image, Y the pixel's
// luminance (bright pixels resist the fog by the structure K), D the density. The pixel moves towards the
// fog colour by that amount. Width, density and structure flicker a little with the video time through
// phases drawn from the engine generator, seeded from a fixed value and reseeded by the texture choice and
// the line position.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/record.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"

namespace fog {

constexpr unsigned kSeed = 0x73518462u;
constexpr int kFirstSlot = 520;
constexpr float kPi = 3.14159265f;

struct State : MP_BandState {
    const unsigned char* texture = nullptr;  // 8-bit RGB, green read
    int textureWidth = 1, textureHeight = 1;
    float width2 = 0.0f;  // 2 W
    float density = 0.0f;  // D
    float structure = 0.0f;  // K
    float x1 = 0.0f, y1 = 0.0f, fx = 0.0f, fy = 0.0f, inverseLength2 = 0.0f;
    float colour[3] = {0.0f, 0.0f, 0.0f};
};

inline float clamp(float v, float high) { return v > 0.0f ? (v < high ? v : high) : 0.0f; }

// 1 + depth (f1 + f2 + f3), term i = trig_i(phi 2 pi + t (0.05 s + rate_i) pi) with s and phi drawn per
// term; cosine where `cosines` has bit i set.
float flicker(const float* rates, unsigned cosines, float depth)
{
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float s = static_cast<float>(MP_Random()) / 32767.0f;
        const float seconds = MP_UI_GetVideoPosInSeconds();
        const float t = seconds > -1.0e6f && seconds < 1.0e6f ? seconds : 0.0f;
        const float phi = static_cast<float>(MP_Random()) / 32767.0f;
        const float angle = phi * 2.0f * kPi + t * (0.05f * s + rates[i]) * kPi;
        sum += (cosines >> i) & 1u ? std::cos(angle) : std::sin(angle);
    }
    return 1.0f + depth * sum;
}

// The fogged colour of source colour c at pixel (x, y); false (r untouched) outside the band.
inline bool fogAt(const State& s, const float* c, float* r, int x, int y)
{
    const float u = static_cast<float>(x) / static_cast<float>(s.width);
    const float v = static_cast<float>(y) / static_cast<float>(s.height);
    const float lambda = ((u - s.x1) * s.fx + (v - s.y1) * s.fy) * s.inverseLength2;
    const float ox = lambda * s.fx + s.x1 - u, oy = lambda * s.fy + s.y1 - v;
    const float rr = s.width2 * std::sqrt(ox * ox + oy * oy);
    if (!(rr < 1.0f))
        return false;
    const float t = MP_tex2D8intSeemlessGreyFloat(
        static_cast<float>(x) * static_cast<float>(s.textureWidth - 1) / static_cast<float>(s.width),
        static_cast<float>(y) * static_cast<float>(s.textureHeight - 1) / static_cast<float>(s.height),
        s.textureWidth, s.textureHeight, s.texture);
    const MP_Params* p = s.params;
    const float luminance = c[0] * p->lumr + c[1] * p->lumg + c[2] * p->lumb;
    const float f = t * (1.0f - luminance * s.structure) * (1.0f - rr * rr) * s.density;
    for (int k = 0; k < 3; ++k)
        r[k] = (1.0f - f) * c[k] + f * s.colour[k];
    return true;
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float r[3];
            if (fogAt(s, c, r, x, y)) {
                out[0] = MP_FrameTo16(r[0]);
                out[1] = MP_FrameTo16(r[1]);
                out[2] = MP_FrameTo16(r[2]);
            } else if (out != in) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        if (!fogAt(s, c, r, x, y)) {
            r[0] = c[0];
            r[1] = c[1];
            r[2] = c[2];
        }
    });
}

}  // namespace fog

int MP_calcPixelTiltFog(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    using artframe::unit;
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    fog::State s;
    const int texture = static_cast<int>(7.0f * unit(params->p[0][0]) + 0.05f);
    const int slot = fog::kFirstSlot + texture;
    s.textureWidth = MP_GetTextureWidth(slot);
    s.textureHeight = MP_GetTextureHeight(slot);
    s.texture = static_cast<const unsigned char*>(MP_GetTextureData(slot));
    if (!s.texture || MP_GetTextureBytesPerPixel(slot) != 3 || s.textureWidth < 1 || s.textureHeight < 1)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);

    float line[4];
    for (int i = 0; i < 4; ++i)
        line[i] = unit(params->p[4][i]);
    s.x1 = line[0];
    s.y1 = line[1];
    s.fx = line[2] - line[0];
    s.fy = line[3] - line[1];
    const float length2 = s.fx * s.fx + s.fy * s.fy;
    s.inverseLength2 = 1.0f / (length2 > 0.0f ? length2 : 0.001f);
    for (int c = 0; c < 3; ++c)
        s.colour[c] = unit(params->p[5][2 + c]);

    // The texture and the line position choose the flicker phases.
    MP_SetRandomSeed(static_cast<int>(fog::kSeed));
    const int reseeds = texture + static_cast<int>(37.0f * (line[0] + line[1] + line[2] + line[3]));
    for (int i = 0; i < reseeds; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed((a << 15) + b);
    }
    const float widthRates[3] = {0.19f, 0.17f, 0.29f};
    const float densityRates[3] = {0.37f, 0.23f, 0.59f};
    const float structureRates[3] = {0.17f, 0.37f, 0.23f};
    const float w = fog::clamp((4.0f - 4.0f * unit(params->p[1][0])) * fog::flicker(widthRates, 0b010u, 0.05f), 4.0f);
    s.density = fog::clamp(unit(params->p[2][0]) * fog::flicker(densityRates, 0b010u, 0.11f), 1.0f);
    s.structure = fog::clamp(unit(params->p[3][0]) * fog::flicker(structureRates, 0b101u, 0.05f), 1.0f);
    s.width2 = 2.0f * w;

    return artframe::runStandardPasses(s.blend ? fog::blendBand : fog::directBand, MP_FrameTask(s), height,
                                       artframe::kProgressStandard);
}
