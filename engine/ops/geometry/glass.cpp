// Structured glass: a 16-bit texture of texture slot 2, repeated over the picture, is a bump map whose red
// and blue channels are the slopes of the glass. Each pixel is taken from a position displaced by the
// slope (refraction) and brightened or darkened by how the slope faces the light: the cosine between the
// surface normal (nx, ny, 1) and the light direction (lx, ly, 1).
//
// Controls: p[0] structure (repeats), p[1] refraction, p[2] light position; layer control 3, shapes 4.
//
// With AVX2 the workers take the colours of eight adjacent pixels at a time: the same taps, integer blends
// and float steps in the same order as the plain colour, so every vector level gives the same bits.

#include <cmath>
#include <cstddef>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"
#include "engine/ops/geometry/lanes.h"

namespace glass {

constexpr int kTextureSlot = 2;

struct State : GeometryBandState {
    float lx = 0.0f, ly = 0.0f;  // light direction
    float lightNorm = 1.0f;      // ly^2 + lx^2 + 1
    float repeats = 1.0f;        // g
    float refraction = 0.0f;     // b
    int textureWidth = 0, textureHeight = 0;
    const unsigned short* texture = nullptr;
    bool vector = false;  // colours of eight pixels at a time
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

#if MP_HAVE_VECTOR_KERNELS
// colour() of pixels x..x + 7 of row y into out (eight interleaved colours).
MP_TARGET_AVX2 void colour8(const State& s, int x, int y, float* out)
{
    const float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
    const float fy = static_cast<float>(y);
    const __m256 fx = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 tx = _mm256_div_ps(
        _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(fx, _mm256_set1_ps(W * 0.5f)), _mm256_set1_ps(s.repeats)),
                      _mm256_set1_ps(static_cast<float>(s.textureWidth))),
        _mm256_set1_ps(W));
    const float ty = (fy - H * 0.5f) * s.repeats * static_cast<float>(s.textureHeight) / H;
    __m256i x0, x1, wx, y0, y1, wy;
    if (!geolanes::wrapAxis8(tx, s.textureWidth, x0, x1, wx) ||
        !geolanes::wrapAxis8(_mm256_set1_ps(ty), s.textureHeight, y0, y1, wy)) {
        for (int i = 0; i < 8; ++i)
            colour(s, nullptr, out + 3 * i, x + i, y);
        return;
    }
    geolanes::Taps8 taps;
    alignas(16) unsigned short texels[25];
    geolanes::makeTaps8(x0, x1, y0, y1, s.textureWidth, wx, wy, taps);
    geolanes::blend16(s.texture, static_cast<size_t>(s.textureWidth) * s.textureHeight * 3, taps, texels);
    const __m256 tr = geolanes::unitChannel(texels, 0), tb = geolanes::unitChannel(texels, 2);

    const __m256 one = _mm256_set1_ps(1.0f), two = _mm256_set1_ps(2.0f), four = _mm256_set1_ps(4.0f);
    const __m256 nx = _mm256_sub_ps(two, _mm256_mul_ps(four, tr)), ny = _mm256_sub_ps(two, _mm256_mul_ps(four, tb));
    const __m256 numerator = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(ny, _mm256_set1_ps(s.ly)), _mm256_mul_ps(nx, _mm256_set1_ps(s.lx))), one);
    const __m256 norm = _mm256_mul_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(ny, ny), _mm256_mul_ps(nx, nx)), one), _mm256_set1_ps(s.lightNorm));
    const __m256 light = _mm256_and_ps(_mm256_div_ps(numerator, _mm256_sqrt_ps(norm)),
                                       _mm256_cmp_ps(numerator, _mm256_setzero_ps(), _CMP_GT_OQ));
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 sx = _mm256_add_ps(
        fx, _mm256_mul_ps(_mm256_set1_ps(W * 0.05f * s.refraction), _mm256_sub_ps(tr, half)));
    const __m256 sy = _mm256_add_ps(
        _mm256_set1_ps(fy), _mm256_mul_ps(_mm256_set1_ps(H * 0.05f * s.refraction), _mm256_sub_ps(tb, half)));
    geolanes::clampedTaps8(sx, sy, s.width, s.height, taps);
    alignas(16) unsigned short pixels[25];
    geolanes::blend16(s.source, static_cast<size_t>(s.width) * s.height * 3, taps, pixels);
    const __m256 k = _mm256_add_ps(
        _mm256_mul_ps(_mm256_set1_ps(s.refraction * s.refraction), _mm256_sub_ps(light, half)), one);
    __m256 colours[3];
    for (int c = 0; c < 3; ++c)
        colours[c] = _mm256_mul_ps(geolanes::unitChannel(pixels, c), k);
    geolanes::storeColours8(colours, out);
}
#endif

// The frame's row loops over colour(); with the vector flag the colours come eight pixels at a time, the
// last group of a row ending at its last pixel. Without a blend or a masking curve the plain rows only
// store the colours (the source colour is not read), so the groups go straight to the stores.
template <bool Blend>
void band(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (!Blend && s.vector && s.width >= 8 && !s.maskingCurve && s.source != s.destination) {
        geolanes::colourRows8<State, colour8>(s, t.first_row, t.end_row);
        return;
    }
#endif
    struct {
        int x = -1, y = -1;
        float colours[24];
    } group;
    const auto result = [&s, &group](const unsigned short*, const float*, float* r, int x, int y) {
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector && s.width >= 8) {
            if (y != group.y || x < group.x || x >= group.x + 8) {
                group.x = x + 8 <= s.width ? x : s.width - 8;
                group.y = y;
                colour8(s, group.x, y, group.colours);
            }
            const float* c = group.colours + 3 * (x - group.x);
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
            return;
        }
#endif
        colour(s, nullptr, r, x, y);
    };
    if constexpr (Blend)
        MP_FrameBlendRows(s, t, result);
    else
        MP_FramePlainRows(s, t, result);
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
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          glass::band<false>, glass::band<true>);
}
