// Structured glass: a 16-bit texture of texture slot 2, repeated over the picture, is a bump map whose red
// and blue channels are the slopes of the glass. Each pixel is taken from a position displaced by the
// slope (refraction) and brightened or darkened by how the slope faces the light: the cosine between the
// surface normal (nx, ny, 1) and the light direction (lx, ly, 1).
//
// Controls: p[0] structure (repeats), p[1] refraction, p[2] light position; layer control 3, shapes 4.

#include <cmath>
#include <cstddef>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/texslots.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

namespace glass {

constexpr int kTextureSlot = 2;

struct State : GeometryBandState {
    float lx = 0.0f, ly = 0.0f;  // light direction
    float lightNorm = 1.0f;      // ly^2 + lx^2 + 1
    float repeats = 1.0f;        // g
    float refraction = 0.0f;     // b
    int textureWidth = 0, textureHeight = 0;
    const unsigned short* texture = nullptr;
};

// The refracted, lit colour of pixel (x, y), unclamped (the source colour c is not used).
void colour(const State& s, const float*, float* out, int x, int y)
{
    const float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float tx = (fx - W * 0.5f) * s.repeats * static_cast<float>(s.textureWidth) / W;
    const float ty = (fy - H * 0.5f) * s.repeats * static_cast<float>(s.textureHeight) / H;
    const MP_Texel T = MP_tex2D16intBilinearSeemless(tx, ty, s.textureWidth, s.textureHeight, s.texture);
    const float nx = 2.0f - 4.0f * T.r, ny = 2.0f - 4.0f * T.b;
    const float numerator = ny * s.ly + nx * s.lx + 1.0f;
    const float light = numerator > 0.0f ? numerator / std::sqrt((ny * ny + nx * nx + 1.0f) * s.lightNorm) : 0.0f;
    const float sx = fx + W * 0.05f * s.refraction * (T.r - 0.5f);
    const float sy = fy + H * 0.05f * s.refraction * (T.b - 0.5f);
    const MP_Texel c = MP_tex2D16intBilinear(sx, sy, s.width, s.height, s.source);
    const float k = s.refraction * s.refraction * (light - 0.5f) + 1.0f;
    out[0] = c.r * k, out[1] = c.g * k, out[2] = c.b * k;
}

}  // namespace glass

int MP_calcPixelGlasStruct(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using geoframe::unit;
    glass::State s;
    s.texture = static_cast<const unsigned short*>(MP_GetTextureData(glass::kTextureSlot));
    s.textureWidth = MP_GetTextureWidth(glass::kTextureSlot);
    s.textureHeight = MP_GetTextureHeight(glass::kTextureSlot);
    // The bump map is read as 16-bit samples: an empty slot, or one holding an 8-bit picture (which would
    // be read past its end), leaves the caller's image as it is.
    if (!s.texture || s.textureWidth < 1 || s.textureHeight < 1 ||
        MP_GetTextureBytesPerPixel(glass::kTextureSlot) != 6)
        return MP_OUTOFMEMORY;
    s.repeats = unit(params->p[0][0]) * 2.5f + 0.1f;
    s.refraction = unit(params->p[1][0]);
    s.lx = unit(params->p[2][0]) - 0.5f;
    s.ly = unit(params->p[2][1]) - 0.5f;
    s.lightNorm = s.ly * s.ly + s.lx * s.lx + 1.0f;
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          MP_FramePlainBand<glass::State, glass::colour>,
                          MP_FrameBlendBand<glass::State, glass::colour>);
}
