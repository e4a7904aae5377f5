// Lit texture reliefs: a normal-map texture laid over the photograph and lit from a movable light.
// Red and blue of the texture hold the surface slope. Metal and waves read the slope as
// (nx, ny) = (8 - 16 tr, 8 - 16 tb), shift the picture along it by A * S pixels (it seems to lie under a
// bent surface), light it by the cosine L between the normal (nx, ny, 1) and the light (lx, ly, 1) and add a
// gloss g: e = ((1 - J) c + J) K with J = g sqrt(S) and K = 1 - S + g S + L^2 sqrt(S / 0.4). Metal takes the
// gloss from the texture's green, waves from the shifted picture's brightness; waves stretch one texture
// over the image and let S and A breathe with the video time. The puzzle only shades: the normal
// (tr - 0.5, tb - 0.5, 2) against the light gives a cosine that a power table turns into the factor.
//
// Metal and waves read the source at shifted positions, so when the destination is the source (or shares
// memory with it) the passes write the scratch image, which is copied into the destination after the last
// pass; apart images are written directly. The puzzle reads only its own pixel and always writes the
// destination.
//
// With AVX2 all three take eight adjacent pixels at a time: the same taps, integer blends and float steps in
// the same order as the plain pixel, so every vector level gives the same bits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/record.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/geometry/lanes.h"
#include "engine/ops/structure/apart.h"
#include "engine/ops/structure/drivers.h"

namespace litreliefs {

enum class Kind { Metal, Waves, Puzzle };

struct State : MP_BandState {
    Kind kind = Kind::Metal;
    const unsigned char* texture = nullptr;  // 8-bit RGB normal map
    int textureWidth = 1;
    int textureHeight = 1;
    float scaleX = 0.0f, scaleY = 0.0f;    // texture texels per image pixel
    float originX = 0.0f, originY = 0.0f;  // texture coordinate of pixel (0, 0)
    float strength = 0.0f;                 // S
    float shift = 0.0f;                    // A
    float lightX = 0.25f, lightY = -0.25f;
    float shadeExponent = 0.0f;            // puzzle: 4 * embossing
    bool vector = false;                   // eight pixels at a time
    // Puzzle shade: 1.2 * (i / 65535)^(4 * embossing).
    float* shadeTable = MP_RunTable<State, 0, float, MP_TABLE_SIZE>();
};

// Cosine between the normal (nx, ny, 1) and the light (lx, ly, 1); 0 when they face away.
inline float lightTerm(float nx, float ny, float lx, float ly)
{
    const float q = nx * lx + ny * ly + 1.0f;
    return q > 0.0f ? q / std::sqrt((nx * nx + ny * ny + 1.0f) * (lx * lx + ly * ly + 1.0f)) : 0.0f;
}

// The puzzle's shade factor F of pixel (x, y).
inline float shadeAt(const State& s, int x, int y)
{
    // Only the red and blue of the normal map tilt the piece: the green is not read.
    const MP_BilinearTaps taps = MP_tapsWrap(static_cast<float>(x) * s.scaleX, static_cast<float>(y) * s.scaleY,
                                             s.textureWidth, s.textureHeight);
    const float nx = MP_sampleToUnit(MP_bilinear8(s.texture, taps, 0)) - 0.5f;
    const float ny = MP_sampleToUnit(MP_bilinear8(s.texture, taps, 2)) - 0.5f;
    const float q = nx * s.lightX + ny * s.lightY + 2.0f;
    const float c = q / std::sqrt((nx * nx + ny * ny + 4.0f) * (s.lightX * s.lightX + s.lightY * s.lightY + 1.0f));
    const float index = c * 65535.0f;
    return s.shadeTable[index > 0.0f ? (index < 65535.0f ? static_cast<int>(index) : 65535) : 0];
}

// The lit colour e (0..1, unclamped) of pixel (x, y) for metal and waves.
inline void litAt(const State& s, int x, int y, float* e)
{
    const float u = static_cast<float>(x) * s.scaleX - s.originX;
    const float v = static_cast<float>(y) * s.scaleY - s.originY;
    const MP_Texel t = MP_tex2D8intBilinearSeemless(u, v, s.textureWidth, s.textureHeight, s.texture);
    const float nx = 8.0f - 16.0f * t.r;
    const float ny = 8.0f - 16.0f * t.b;
    const float d = s.shift * s.strength;
    const MP_Texel c = MP_tex2D16intBilinear(static_cast<float>(x) - nx * d, static_cast<float>(y) + ny * d, s.width,
                                             s.height, s.source);
    const float l = lightTerm(nx, ny, s.lightX, s.lightY);
    const float gloss = s.kind == Kind::Metal ? 2.0f * t.g - 1.0f : (c.r + c.g + c.b) * 0.33333f * 2.0f - 1.0f;
    const float j = gloss * std::sqrt(s.strength);
    const float k = 1.0f - s.strength + gloss * s.strength + l * l * std::sqrt(s.strength / 0.4f);
    e[0] = ((1.0f - j) * c.r + j) * k;
    e[1] = ((1.0f - j) * c.g + j) * k;
    e[2] = ((1.0f - j) * c.b + j) * k;
}

#if MP_HAVE_VECTOR_KERNELS
// The first half of litAt() for pixels x..x + 7 of row y: the slope from the texture and the taps of the
// shifted source positions. False where the texture lies too far out for the wrapped lanes.
struct LitGroup {
    __m256 fx, nx, ny, gloss;  // gloss: metal's, from the texture's green
    geolanes::Taps8 taps;
};

MP_TARGET_AVX2 inline __attribute__((always_inline)) bool slope8(const State& s, int x, int y, LitGroup& g)
{
    g.fx = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 u = _mm256_sub_ps(_mm256_mul_ps(g.fx, _mm256_set1_ps(s.scaleX)), _mm256_set1_ps(s.originX));
    const float v = static_cast<float>(y) * s.scaleY - s.originY;
    __m256i x0, x1, wx, y0, y1, wy;
    if (!geolanes::wrapAxis8(u, s.textureWidth, x0, x1, wx) ||
        !geolanes::wrapAxis8(_mm256_set1_ps(v), s.textureHeight, y0, y1, wy))
        return false;
    alignas(16) unsigned short texels[25];
    geolanes::makeTaps8(x0, x1, y0, y1, s.textureWidth, wx, wy, g.taps);
    geolanes::blend8(s.texture, static_cast<size_t>(s.textureWidth) * s.textureHeight * 3, g.taps, texels);
    const __m256 tr = geolanes::unitChannel(texels, 0), tb = geolanes::unitChannel(texels, 2);
    const __m256 eight = _mm256_set1_ps(8.0f), sixteen = _mm256_set1_ps(16.0f);
    g.nx = _mm256_sub_ps(eight, _mm256_mul_ps(sixteen, tr));
    g.ny = _mm256_sub_ps(eight, _mm256_mul_ps(sixteen, tb));
    if (s.kind == Kind::Metal)
        g.gloss = _mm256_sub_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), geolanes::unitChannel(texels, 1)),
                                _mm256_set1_ps(1.0f));
    const __m256 d = _mm256_set1_ps(s.shift * s.strength);
    const __m256 sx = _mm256_sub_ps(g.fx, _mm256_mul_ps(g.nx, d));
    const __m256 sy = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(y)), _mm256_mul_ps(g.ny, d));
    geolanes::clampedTaps8(sx, sy, s.width, s.height, g.taps);
    return true;
}

// Asks for the source lines that a group's taps will read.
MP_TARGET_AVX2 inline void prefetch8(const State& s, const LitGroup& g)
{
    for (int i = 0; i < 8; ++i) {
        _mm_prefetch(reinterpret_cast<const char*>(s.source + g.taps.o00[i]), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(s.source + g.taps.o01[i]), _MM_HINT_T0);
    }
}

// The second half: the source samples, the light and the gloss, as three channels of eight lanes.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void light8(const State& s, const LitGroup& g, __m256 e[3])
{
    alignas(16) unsigned short pixels[25];
    geolanes::blend16(s.source, static_cast<size_t>(s.width) * s.height * 3, g.taps, pixels);
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = geolanes::unitChannel(pixels, k);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 nx = g.nx, ny = g.ny;
    // lightTerm(nx, ny, lx, ly).
    const float lx = s.lightX, ly = s.lightY;
    const __m256 q = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(nx, _mm256_set1_ps(lx)), _mm256_mul_ps(ny, _mm256_set1_ps(ly))), one);
    const __m256 norm = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(nx, nx), _mm256_mul_ps(ny, ny)), one),
                                      _mm256_set1_ps(lx * lx + ly * ly + 1.0f));
    const __m256 l = _mm256_and_ps(_mm256_div_ps(q, _mm256_sqrt_ps(norm)),
                                   _mm256_cmp_ps(q, _mm256_setzero_ps(), _CMP_GT_OQ));
    const __m256 gloss =
        s.kind == Kind::Metal
            ? g.gloss
            : _mm256_sub_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]),
                                                        _mm256_set1_ps(0.33333f)),
                                          _mm256_set1_ps(2.0f)),
                            one);
    const __m256 strength = _mm256_set1_ps(s.strength);
    const __m256 j = _mm256_mul_ps(gloss, _mm256_set1_ps(std::sqrt(s.strength)));
    const __m256 k = _mm256_add_ps(
        _mm256_add_ps(_mm256_sub_ps(one, strength), _mm256_mul_ps(gloss, strength)),
        _mm256_mul_ps(_mm256_mul_ps(l, l), _mm256_set1_ps(std::sqrt(s.strength / 0.4f))));
    const __m256 keep = _mm256_sub_ps(one, j);
    for (int n = 0; n < 3; ++n)
        e[n] = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(keep, c[n]), j), k);
}

// litAt() of eight pixels, one by one (where the texture lies too far out for the wrapped lanes).
MP_TARGET_AVX2 void litPlain8(const State& s, int x, int y, __m256 e[3])
{
    alignas(32) float lanes[3][8];
    for (int i = 0; i < 8; ++i) {
        float one[3];
        litAt(s, x + i, y, one);
        lanes[0][i] = one[0], lanes[1][i] = one[1], lanes[2][i] = one[2];
    }
    for (int c = 0; c < 3; ++c)
        e[c] = _mm256_load_ps(lanes[c]);
}

// litAt() of pixels x..x + 7 of row y as three channels of eight lanes.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void lit8(const State& s, int x, int y, __m256 e[3])
{
    LitGroup g;
    if (slope8(s, x, y, g))
        light8(s, g, e);
    else
        litPlain8(s, x, y, e);
}

// The direct worker's pixels of one row for metal and waves, eight at a time; the last group ends at the
// row's last pixel. The next group's source lines are asked for before the current group reads its own.
// Rows narrower than eight pixels are left to the plain loop (returns false).
MP_TARGET_AVX2 bool litRow8(const State& s, int y, unsigned short* out)
{
    if (s.width < 8)
        return false;
    const __m256 scale = _mm256_set1_ps(65535.0f);
    LitGroup groups[2];
    bool ready = slope8(s, 0, y, groups[0]);
    for (int x = 0, n = 0; x < s.width; x += 8, n ^= 1) {
        const int at = x + 8 <= s.width ? x : s.width - 8;
        const int next = x + 16 <= s.width ? x + 8 : s.width - 8;
        bool nextReady = false;
        if (x + 8 < s.width) {
            nextReady = slope8(s, next, y, groups[n ^ 1]);
            if (nextReady)
                prefetch8(s, groups[n ^ 1]);
        }
        __m256 e[3];
        if (ready)
            light8(s, groups[n], e);
        else
            litPlain8(s, at, y, e);
        MP_RgbStore8(out + 3 * static_cast<size_t>(at), MP_RgbClamped16(_mm256_mul_ps(e[0], scale)),
                     MP_RgbClamped16(_mm256_mul_ps(e[1], scale)), MP_RgbClamped16(_mm256_mul_ps(e[2], scale)));
        ready = nextReady;
    }
    return true;
}

// shadeAt() of pixels x..x + 7 of row y; false where the texture lies too far out for the wrapped lanes.
MP_TARGET_AVX2 inline __attribute__((always_inline)) bool shade8(const State& s, int x, int y, __m256& f)
{
    const __m256 fx = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    __m256i x0, x1, wx, y0, y1, wy;
    if (!geolanes::wrapAxis8(_mm256_mul_ps(fx, _mm256_set1_ps(s.scaleX)), s.textureWidth, x0, x1, wx) ||
        !geolanes::wrapAxis8(_mm256_set1_ps(static_cast<float>(y) * s.scaleY), s.textureHeight, y0, y1, wy))
        return false;
    geolanes::Taps8 taps;
    alignas(16) unsigned short texels[25];
    geolanes::makeTaps8(x0, x1, y0, y1, s.textureWidth, wx, wy, taps);
    geolanes::blend8(s.texture, static_cast<size_t>(s.textureWidth) * s.textureHeight * 3, taps, texels);
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 nx = _mm256_sub_ps(geolanes::unitChannel(texels, 0), half);
    const __m256 ny = _mm256_sub_ps(geolanes::unitChannel(texels, 2), half);
    const __m256 q = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(nx, _mm256_set1_ps(s.lightX)), _mm256_mul_ps(ny, _mm256_set1_ps(s.lightY))),
        _mm256_set1_ps(2.0f));
    const __m256 norm =
        _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(nx, nx), _mm256_mul_ps(ny, ny)), _mm256_set1_ps(4.0f)),
                      _mm256_set1_ps(s.lightX * s.lightX + s.lightY * s.lightY + 1.0f));
    const __m256 index = _mm256_mul_ps(_mm256_div_ps(q, _mm256_sqrt_ps(norm)), _mm256_set1_ps(65535.0f));
    // index > 0 ? (index < 65535 ? trunc(index) : 65535) : 0, NaN reading entry 0.
    const __m256i i =
        _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(index, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
    f = _mm256_i32gather_ps(s.shadeTable, i, 4);
    return true;
}

// The puzzle's direct pixels of one row in whole groups of eight from the row's start; returns how many it
// did (the plain loop does the rest: in place, a group ending at the row's end would shade pixels twice).
MP_TARGET_AVX2 int shadeRow8(const State& s, int y, const unsigned short* in, unsigned short* out)
{
    int x = 0;
    for (; x + 8 <= s.width; x += 8) {
        __m256 f;
        if (!shade8(s, x, y, f))
            return x;
        const MP_RgbPixels8 p = MP_RgbLoad8(in + 3 * static_cast<size_t>(x));
        MP_RgbStore8(out + 3 * static_cast<size_t>(x), MP_RgbClamped16(_mm256_mul_ps(f, MP_RgbChannel(p, 0))),
                     MP_RgbClamped16(_mm256_mul_ps(f, MP_RgbChannel(p, 1))),
                     MP_RgbClamped16(_mm256_mul_ps(f, MP_RgbChannel(p, 2))));
    }
    return x;
}

// shade8() into eight floats; false where the texture lies too far out.
MP_TARGET_AVX2 bool shades8(const State& s, int x, int y, float* out)
{
    __m256 f;
    if (!shade8(s, x, y, f))
        return false;
    _mm256_storeu_ps(out, f);
    return true;
}

#endif

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector && s.kind != Kind::Puzzle && litRow8(s, y, out))
            continue;
        if (s.vector && s.kind == Kind::Puzzle) {
            x = shadeRow8(s, y, in, out);
            in += 3 * static_cast<size_t>(x);
            out += 3 * static_cast<size_t>(x);
        }
#endif
        for (; x < s.width; ++x, in += 3, out += 3) {
            if (s.kind == Kind::Puzzle) {
                const float f = shadeAt(s, x, y);
                for (int c = 0; c < 3; ++c)
                    out[c] = artframe::clampSample(f * static_cast<float>(in[c]));
                continue;
            }
            float e[3];
            litAt(s, x, y, e);
            for (int c = 0; c < 3; ++c)
                out[c] = MP_FrameTo16(e[c]);
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS
// lit8() of pixels x..x + 7 of row y into out (eight interleaved colours).
MP_TARGET_AVX2 void litColours8(const State& s, int x, int y, float* out)
{
    __m256 e[3];
    lit8(s, x, y, e);
    alignas(32) float lanes[3][8];
    for (int c = 0; c < 3; ++c)
        _mm256_store_ps(lanes[c], e[c]);
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 3; ++c)
            out[3 * i + c] = lanes[c][i];
}
#endif

// With the vector flag the lit colours (the puzzle's shade factors) come eight pixels at a time, the last
// group of a row ending at its last pixel.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    struct {
        int x = -1, y = -1;
        bool vector = false;
        float colours[24];  // metal and waves: eight lit colours; puzzle: eight shade factors
    } group;
    MP_FrameBlendRows(s, t, [&s, &group](const unsigned short*, const float* c, float* r, int x, int y) {
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector && s.width >= 8) {
            if (y != group.y || x < group.x || x >= group.x + 8) {
                group.x = x + 8 <= s.width ? x : s.width - 8;
                group.y = y;
                group.vector = s.kind == Kind::Puzzle ? shades8(s, group.x, y, group.colours)
                                                      : (litColours8(s, group.x, y, group.colours), true);
            }
            if (group.vector && s.kind == Kind::Puzzle) {
                const float f = group.colours[x - group.x];
                for (int k = 0; k < 3; ++k)
                    r[k] = f * c[k];
                return;
            }
            if (group.vector) {
                const float* e = group.colours + 3 * (x - group.x);
                r[0] = e[0], r[1] = e[1], r[2] = e[2];
                return;
            }
        }
#endif
        if (s.kind != Kind::Puzzle) {
            litAt(s, x, y, r);
            return;
        }
        const float f = shadeAt(s, x, y);
        for (int k = 0; k < 3; ++k)
            r[k] = f * c[k];
    });
}

void shadeBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.shadeTable[i] = 1.2f * std::pow(static_cast<float>(i) / 65535.0f, s.shadeExponent);
}

// Slot first + trunc(v * (count - 1) + 0.05) and its size; the picture is read separately, since the waves
// draw their random numbers between the two.
int slotOf(int first, int count, float v) { return first + static_cast<int>(artframe::unit(v) * (count - 1) + 0.05f); }

// The 8-bit RGB picture of a slot, or null when the slot is empty or holds another layout.
const unsigned char* pictureOf(int slot, int* width, int* height)
{
    *width = MP_GetTextureWidth(slot);
    *height = MP_GetTextureHeight(slot);
    if (MP_GetTextureBytesPerPixel(slot) != 3 || *width < 1 || *height < 1)
        return nullptr;
    return static_cast<const unsigned char*>(MP_GetTextureData(slot));
}

// The picture of the slot into the state and the scratch image; null when either is missing.
unsigned short* takeMemory(State& s, int slot, int width, int height)
{
    s.texture = pictureOf(slot, &s.textureWidth, &s.textureHeight);
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(MP_FramePixels(width, height) * 6));
    return s.texture ? scratch : nullptr;
}

// Light direction from a position control, each coordinate held inside 0..1 first.
void placeLight(State& s, const float* position)
{
    s.lightX = artframe::unit(position[0]) - 0.5f;
    s.lightY = artframe::unit(position[1]) - 0.5f;
}

// Renders into the destination when the puzzle runs or the destination lies apart from the source, else into
// the scratch image, which is then copied into the destination.
int render(State& s, int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
           unsigned short* scratch, MP_KernelBlocks blocks)
{
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    const bool direct = s.kind == Kind::Puzzle || MP_ImagesApart(source, destination, bytes);
    MP_FrameSetImages(s, width, height, source, direct ? destination : scratch, params);
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    const TaskFuncParams task = MP_FrameTask(s);
    if (s.kind == Kind::Puzzle)
        MP_FrameRunValueBands(shadeBand, task, MP_FrameValueSlices());
    const int result = artframe::runStandardPasses(s.blend ? blendBand : directBand, task, height,
                                                   artframe::kProgressEveryFourth);
    if (result != MP_SUCCESS || direct)
        return result;
    if (s.kind == Kind::Waves)
        MP_MT_CopyImage(scratch, destination, width, height);
    else
        std::memcpy(destination, scratch, bytes);
    return MP_SUCCESS;
}

// The wave driver's oscillator: F(r2 / 32767 * 2 pi + t * (r1 / 32767 * 0.05 + f0) * pi), drawing the rate
// r1 before it reads the video time and the phase r2 after.
float oscillator(bool sine, float f0)
{
    const float rate = static_cast<float>(MP_Random());
    const float t = MP_UI_GetVideoPosInSeconds();
    const float phase = static_cast<float>(MP_Random());
    constexpr float kPi = 3.14159265f;
    const float a = phase / 32767.0f * 2.0f * kPi + t * (rate / 32767.0f * 0.05f + f0) * kPi;
    return sine ? std::sin(a) : std::cos(a);
}

float clampTo(float v, float low, float high) { return v > low ? (v < high ? v : high) : low; }

}  // namespace litreliefs

int MP_calcPixelStructureMetal(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace litreliefs;
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    State s;
    s.kind = Kind::Metal;
    unsigned short* scratch = takeMemory(s, slotOf(25, 7, params->p[0][0]), width, height);
    if (!scratch)
        return MP_OUTOFMEMORY;
    // k tiles across the shorter side, centred on the image centre.
    const float tiles = 1.5f * artframe::unit(params->p[1][0]) + 1.0f;
    const float shorter = static_cast<float>(width < height ? width : height);
    s.scaleX = static_cast<float>(s.textureWidth) * tiles / shorter;
    s.scaleY = static_cast<float>(s.textureHeight) * tiles / shorter;
    s.originX = static_cast<float>(width) * 0.5f * s.scaleX;
    s.originY = static_cast<float>(height) * 0.5f * s.scaleY;
    s.strength = 0.4f * artframe::unit(params->p[2][0]);
    s.shift = artframe::unit(params->p[3][0]) * 16.0f * artframe::previewScale(params);
    placeLight(s, params->p[4]);
    return render(s, width, height, source, destination, params, scratch, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelStructureWave(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    using namespace litreliefs;
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    State s;
    s.kind = Kind::Waves;
    const int slot = slotOf(400, 4, params->p[0][0]);

    // Reseed rounds: the texture index plus 17 per unit that the light lies beyond the anti-diagonal.
    MP_SetRandomSeed(0x12457836);
    const float beyond = params->p[3][0] + params->p[3][1] - 1.0f;
    const int rounds = (slot - 400) + static_cast<int>(17.0f * clampTo(beyond, 0.0f, 4.0f));
    for (int i = 0; i < rounds; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed((a << 15) + b);
    }
    float o[6];
    const bool sine[6] = {true, false, true, false, true, false};
    const float base[6] = {0.13f, 0.43f, 0.20f, 0.31f, 0.19f, 0.37f};
    for (int i = 0; i < 6; ++i)
        o[i] = oscillator(sine[i], base[i]);

    unsigned short* scratch = takeMemory(s, slot, width, height);
    if (!scratch)
        return MP_OUTOFMEMORY;
    // One texture stretched over the whole image.
    s.scaleX = static_cast<float>(s.textureWidth) / static_cast<float>(width);
    s.scaleY = static_cast<float>(s.textureHeight) / static_cast<float>(height);
    s.strength = clampTo(0.4f * artframe::unit(params->p[1][0]) * (1.0f + 0.1f * (o[0] + o[1] + o[2])), 0.0f, 0.4f);
    const float widest = 256.0f * artframe::previewScale(params);
    s.shift = clampTo(artframe::unit(params->p[2][0]) * widest * (1.0f + 0.15f * (o[3] + o[4] + o[5])), 0.0f, widest);
    placeLight(s, params->p[3]);
    return render(s, width, height, source, destination, params, scratch, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params)
{
    using namespace litreliefs;
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    State s;
    s.kind = Kind::Puzzle;
    unsigned short* scratch = takeMemory(s, slotOf(33, 7, params->p[0][0]), width, height);
    if (!scratch)
        return MP_OUTOFMEMORY;
    // k repeats along each axis from the top-left corner.
    const float repeats = 3.0f * artframe::unit(params->p[1][0]) + 1.0f;
    s.scaleX = static_cast<float>(s.textureWidth) * repeats / static_cast<float>(width);
    s.scaleY = static_cast<float>(s.textureHeight) * repeats / static_cast<float>(height);
    s.shadeExponent = 4.0f * artframe::unit(params->p[2][0]);
    placeLight(s, params->p[3]);
    return render(s, width, height, source, destination, params, scratch, MP_GetKernelBlocks(__func__));
}
