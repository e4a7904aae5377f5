// Texture reliefs: a surface texture (cloth, linen, cracks, stone, paper) pressed into the photograph.
// The texture is tiled over the image, centred on the image centre, one tile spanning m / k pixels
// (m the shorter image side, k the tile count; stone's tiles are twice as large). At each pixel the
// texture's relief height g shifts the picture diagonally by (2g - 1) * A pixels, so it seems to lie on
// the uneven surface, and lights it by the factor 1 - P + g * 1.8 P (stone 2.5 P), so the relief shows.
// Paper reads a colour texture instead: red and blue give the shift, green the relief, tinted by a colour.
//
// Every pixel reads the source at a shifted position, so when the destination is the source (or shares
// memory with it) the result goes into the scratch image and is copied into the destination after the last
// pass, stone included (writing the destination directly would let a band read rows that a neighbouring
// band is rewriting). Apart images are written directly.
//
// With AVX2 the bands take eight adjacent pixels at a time: the same wrapped texture taps, clamped source
// taps, integer blends and float steps in the same order as the plain pixel, so every vector level gives
// the same bits. Stone's turned texture depends only on the chosen picture and the angle, so it is kept
// for the next render while both stay the same.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/geometry/lanes.h"
#include "engine/ops/structure/apart.h"
#include "engine/ops/structure/drivers.h"

namespace reliefs {

enum class Kind { Grey, Stone, Paper };

struct State : MP_BandState {
    Kind kind = Kind::Grey;
    const unsigned char* texture8 = nullptr;    // cloth, linen, crack and paper: 8-bit RGB
    const unsigned short* texture16 = nullptr;  // stone: the widened, turned texture, 16-bit RGB
    int textureWidth = 1;
    int textureHeight = 1;
    float scaleX = 0.0f, scaleY = 0.0f;    // texture pixels per image pixel
    float centreX = 0.0f, centreY = 0.0f;  // texture coordinate of the image centre's offset: W / 2 * scale
    float offsetX = 0.0f, offsetY = 0.0f;  // stone's shift of the texture, in texture pixels
    float strength = 0.0f;                 // P, 0..1
    float relief = 1.8f;                   // the relief factor's gain: 1.8, stone 2.5
    float shift = 0.0f;                    // A: the largest shift in pixels
    float tint[3] = {1.5f, 1.5f, 1.5f};    // paper: colour / its largest channel + 0.5
    bool vector = false;                   // eight pixels at a time
};

// Source position and per-channel factor of pixel (x, y).
struct Look {
    float x, y;
    float factor[3];
};

inline Look lookAt(const State& s, int x, int y)
{
    const float u = static_cast<float>(x) * s.scaleX - s.centreX - s.offsetX;
    const float v = static_cast<float>(y) * s.scaleY - s.centreY - s.offsetY;
    Look l;
    if (s.kind == Kind::Paper) {
        const MP_Texel t = MP_tex2D8intBilinearSeemless(u, v, s.textureWidth, s.textureHeight, s.texture8);
        l.x = static_cast<float>(x) + (2.0f * t.r - 1.0f) * s.shift;
        l.y = static_cast<float>(y) - (2.0f * t.b - 1.0f) * s.shift;
        const float base = 1.0f - s.strength;
        for (int c = 0; c < 3; ++c)
            l.factor[c] = s.tint[c] * s.strength * t.g + base;
        return l;
    }
    const float g = s.kind == Kind::Stone
                        ? MP_tex2D16intSeemlessGreyU(u, v, s.textureWidth, s.textureHeight, s.texture16)
                        : MP_tex2D8intSeemlessGreyFloat(u, v, s.textureWidth, s.textureHeight, s.texture8);
    const float d = (2.0f * g - 1.0f) * s.shift;
    l.x = static_cast<float>(x) - d;
    l.y = static_cast<float>(y) + d;
    const float f = 1.0f - s.strength + g * s.relief * s.strength;
    l.factor[0] = l.factor[1] = l.factor[2] = f;
    return l;
}

#if MP_HAVE_VECTOR_KERNELS
// lookAt() of pixels x..x + 7 of row y: the source positions and the per-channel factors of eight lanes.
// Returns false, leaving the outputs undefined, where a texture coordinate lies too far out for the wrapped
// lanes (the plain pixels then take the row).
MP_TARGET_AVX2 inline __attribute__((always_inline)) bool look8(const State& s, int x, int y, __m256& lx,
                                                                __m256& ly, __m256 factor[3])
{
    const __m256 fx = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 fy = _mm256_set1_ps(static_cast<float>(y));
    const __m256 u = _mm256_sub_ps(
        _mm256_sub_ps(_mm256_mul_ps(fx, _mm256_set1_ps(s.scaleX)), _mm256_set1_ps(s.centreX)),
        _mm256_set1_ps(s.offsetX));
    const float v = static_cast<float>(y) * s.scaleY - s.centreY - s.offsetY;
    __m256i x0, x1, wx, y0, y1, wy;
    if (!geolanes::wrapAxis8(u, s.textureWidth, x0, x1, wx) ||
        !geolanes::wrapAxis8(_mm256_set1_ps(v), s.textureHeight, y0, y1, wy))
        return false;
    geolanes::Taps8 taps;
    alignas(16) unsigned short texels[25];
    geolanes::makeTaps8(x0, x1, y0, y1, s.textureWidth, wx, wy, taps);
    const size_t samples = static_cast<size_t>(s.textureWidth) * s.textureHeight * 3;
    if (s.kind == Kind::Stone)
        geolanes::blend16(s.texture16, samples, taps, texels);
    else
        geolanes::blend8(s.texture8, samples, taps, texels);
    const __m256 one = _mm256_set1_ps(1.0f), two = _mm256_set1_ps(2.0f), shift = _mm256_set1_ps(s.shift);
    const __m256 strength = _mm256_set1_ps(s.strength);
    if (s.kind == Kind::Paper) {
        const __m256 g = geolanes::unitChannel(texels, 1);
        lx = _mm256_add_ps(fx, _mm256_mul_ps(_mm256_sub_ps(_mm256_mul_ps(two, geolanes::unitChannel(texels, 0)), one),
                                             shift));
        ly = _mm256_sub_ps(fy, _mm256_mul_ps(_mm256_sub_ps(_mm256_mul_ps(two, geolanes::unitChannel(texels, 2)), one),
                                             shift));
        const __m256 base = _mm256_set1_ps(1.0f - s.strength);
        for (int c = 0; c < 3; ++c)
            factor[c] = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(s.tint[c]), strength), g), base);
        return true;
    }
    const __m256 g = geolanes::unitChannel(texels, 1);
    const __m256 d = _mm256_mul_ps(_mm256_sub_ps(_mm256_mul_ps(two, g), one), shift);
    lx = _mm256_sub_ps(fx, d);
    ly = _mm256_add_ps(fy, d);
    factor[0] = factor[1] = factor[2] = _mm256_add_ps(
        _mm256_set1_ps(1.0f - s.strength), _mm256_mul_ps(_mm256_mul_ps(g, _mm256_set1_ps(s.relief)), strength));
    return true;
}

// The clamped bilinear source samples at eight positions, on the 16-bit scale, as three channels of floats.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void source8(const State& s, __m256 lx, __m256 ly, __m256 c[3])
{
    geolanes::Taps8 taps;
    geolanes::clampedTaps8(lx, ly, s.width, s.height, taps);
    alignas(16) unsigned short pixels[25];
    geolanes::blend16(s.source, static_cast<size_t>(s.width) * s.height * 3, taps, pixels);
    const MP_RgbPixels8 p = MP_RgbLoad8(pixels);
    for (int k = 0; k < 3; ++k)
        c[k] = MP_RgbChannel(p, k);
}

// The direct worker's pixels of one row, eight at a time; the last group ends at the row's last pixel.
// Returns false for rows narrower than eight pixels and rows whose texture lies too far out.
MP_TARGET_AVX2 bool directRow8(const State& s, int y, unsigned short* out)
{
    if (s.width < 8)
        return false;
    for (int x = 0; x < s.width; x += 8) {
        const int at = x + 8 <= s.width ? x : s.width - 8;
        __m256 lx, ly, factor[3], c[3];
        if (!look8(s, at, y, lx, ly, factor))
            return false;
        source8(s, lx, ly, c);
        MP_RgbStore8(out + 3 * static_cast<size_t>(at), MP_RgbClamped16(_mm256_mul_ps(c[0], factor[0])),
                     MP_RgbClamped16(_mm256_mul_ps(c[1], factor[1])), MP_RgbClamped16(_mm256_mul_ps(c[2], factor[2])));
    }
    return true;
}

// The blending worker's colours (source sample on 0..1 times the factor) of pixels x..x + 7 of row y as
// eight interleaved colours; false where the texture lies too far out.
MP_TARGET_AVX2 bool blendColours8(const State& s, int x, int y, float* out)
{
    __m256 lx, ly, factor[3], c[3];
    if (!look8(s, x, y, lx, ly, factor))
        return false;
    source8(s, lx, ly, c);
    alignas(32) float lanes[3][8];
    for (int k = 0; k < 3; ++k)
        _mm256_store_ps(lanes[k],
                        _mm256_mul_ps(_mm256_mul_ps(c[k], _mm256_set1_ps(MP_SAMPLE_TO_UNIT)), factor[k]));
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 3; ++k)
            out[3 * i + k] = lanes[k][i];
    return true;
}
#endif

// Integer form: the clamped bilinear source sample on the 16-bit scale times the factor, truncated and
// held inside 0..65535. With no shift and a factor of 1 it gives the source back exactly.
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector && directRow8(s, y, out))
            continue;
#endif
        for (int x = 0; x < s.width; ++x, out += 3) {
            const Look l = lookAt(s, x, y);
            const MP_BilinearTaps taps = MP_tapsClampPositive(l.x, l.y, s.width, s.height);
            for (int c = 0; c < 3; ++c)
                out[c] = artframe::clampSample(static_cast<float>(MP_bilinear16(s.source, taps, c)) * l.factor[c]);
        }
    }
}

// With the vector flag the colours come eight pixels at a time, the last group of a row ending at its last
// pixel.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    struct {
        int x = -1, y = -1;
        bool vector = false;
        float colours[24];
    } group;
    MP_FrameBlendRows(s, t, [&s, &group](const unsigned short*, const float*, float* r, int x, int y) {
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector && s.width >= 8) {
            if (y != group.y || x < group.x || x >= group.x + 8) {
                group.x = x + 8 <= s.width ? x : s.width - 8;
                group.y = y;
                group.vector = blendColours8(s, group.x, y, group.colours);
            }
            if (group.vector) {
                const float* e = group.colours + 3 * (x - group.x);
                r[0] = e[0], r[1] = e[1], r[2] = e[2];
                return;
            }
        }
#endif
        const Look l = lookAt(s, x, y);
        const MP_Texel c = MP_tex2D16intBilinear(l.x, l.y, s.width, s.height, s.source);
        r[0] = c.r * l.factor[0];
        r[1] = c.g * l.factor[1];
        r[2] = c.b * l.factor[2];
    });
}

// The 8-bit RGB picture of texture slot first + trunc((count - 1) * v + 0.05), or null when the slot is
// empty or holds another layout.
const unsigned char* textureOf(int first, int count, float v, int* width, int* height)
{
    const int slot = first + static_cast<int>(static_cast<float>(count - 1) * artframe::unit(v) + 0.05f);
    *width = MP_GetTextureWidth(slot);
    *height = MP_GetTextureHeight(slot);
    if (MP_GetTextureBytesPerPixel(slot) != 3 || *width < 1 || *height < 1)
        return nullptr;
    return static_cast<const unsigned char*>(MP_GetTextureData(slot));
}

// Tile scale: `tiles` texture tiles across the shorter image side, centred on the image centre.
void placeTexture(State& s, int width, int height, float tiles)
{
    const float shorter = static_cast<float>(width < height ? width : height);
    s.scaleX = static_cast<float>(s.textureWidth) * tiles / shorter;
    s.scaleY = static_cast<float>(s.textureHeight) * tiles / shorter;
    s.centreX = static_cast<float>(width) * 0.5f * s.scaleX;
    s.centreY = static_cast<float>(height) * 0.5f * s.scaleY;
}

// Renders into the destination when it lies apart from the source, else into the scratch image, which is
// then copied into the destination.
int render(State& s, int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
           unsigned short* scratch, MP_KernelBlocks blocks)
{
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    const bool apart = MP_ImagesApart(source, destination, bytes);
    MP_FrameSetImages(s, width, height, source, apart ? destination : scratch, params);
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    const int result = artframe::runStandardPasses(s.blend ? blendBand : directBand, MP_FrameTask(s), height,
                                                   artframe::kProgressEveryFourth);
    if (result == MP_SUCCESS && !apart)
        std::memcpy(destination, scratch, bytes);
    return result;
}

// Cloth, linen and crack: seven 8-bit textures from slot `first`; the green channel is the relief.
int greyRelief(int first, int width, int height, unsigned short* source, unsigned short* destination,
               MP_Params* params, MP_KernelBlocks blocks)
{
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    State s;
    s.texture8 = textureOf(first, 7, params->p[0][0], &s.textureWidth, &s.textureHeight);
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(MP_FramePixels(width, height) * 6));
    if (!s.texture8 || !scratch)
        return MP_OUTOFMEMORY;
    placeTexture(s, width, height, 5.0f * artframe::unit(params->p[1][0]) + 1.0f);
    s.strength = artframe::unit(params->p[2][0]);
    s.shift = artframe::unit(params->p[3][0]) * 20.0f * artframe::previewScale(params);
    return render(s, width, height, source, destination, params, scratch, blocks);
}

}  // namespace reliefs

int MP_calcPixelStructureCloth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return reliefs::greyRelief(4, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelStructureLinen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return reliefs::greyRelief(46, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelStructureCrack(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return reliefs::greyRelief(11, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

// Stone: 28 textures from slot 200, widened to 16 bits and turned by "Winkel" x 180 degrees about their
// centre (wrapping, so no corner is empty) before they are laid; "Position" moves the pattern by whole
// tiles per unit.
int MP_calcPixelStructureStone(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace reliefs;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    State s;
    s.kind = Kind::Stone;
    const unsigned char* texture = textureOf(200, 28, params->p[0][0], &s.textureWidth, &s.textureHeight);
    if (!texture)
        return MP_OUTOFMEMORY;
    static thread_local MP_FrameBlock widenedBlock;
    static thread_local MP_FrameBlock turnedBlock;
    // The picture and angle the turned texture was made from, kept for the next render.
    static thread_local struct {
        std::vector<unsigned char> picture;
        int width = 0, height = 0;
        float angle = 0.0f;
        uint64_t block = 0;  // the turned block's generation
        bool valid = false;
    } made;
    const uint64_t texels = MP_FramePixels(s.textureWidth, s.textureHeight) * 3;
    auto* widened = static_cast<unsigned short*>(widenedBlock.get(texels * 2));
    auto* turned = widened ? static_cast<unsigned short*>(turnedBlock.get(texels * 2)) : nullptr;
    auto* scratch = turned ? static_cast<unsigned short*>(MP_FrameScratch(MP_FramePixels(width, height) * 6)) : nullptr;
    if (!scratch)
        return MP_OUTOFMEMORY;

    const float angle = 0.5f * artframe::unit(params->p[4][0]) + 0.5f;
    const bool same = made.valid && made.block == turnedBlock.generation() && made.width == s.textureWidth &&
                      made.height == s.textureHeight &&
                      std::memcmp(&made.angle, &angle, sizeof angle) == 0 &&
                      std::memcmp(made.picture.data(), texture, texels) == 0;
    if (!same) {
        made.valid = false;
        // Every 8-bit sample b becomes b * 256.
        for (uint64_t i = 0; i < texels; ++i)
            widened[i] = static_cast<unsigned short>(texture[i] << 8);
        if (MP_RotateScaleImage(s.textureWidth, s.textureHeight, widened, turned, angle, 0.5f, 0.0f, 0.5f, 0.5f, 1) !=
            0)
            return MP_OUTOFMEMORY;
        made.picture.assign(texture, texture + texels);
        made.width = s.textureWidth;
        made.height = s.textureHeight;
        made.angle = angle;
        made.block = turnedBlock.generation();
        made.valid = true;
    }
    s.texture16 = turned;

    // Tiles twice as large as the other reliefs': k / 2 tiles across the shorter side.
    placeTexture(s, width, height, (3.0f * artframe::unit(params->p[1][0]) + 1.0f) * 0.5f);
    s.offsetX = static_cast<float>(s.textureWidth) * (artframe::unit(params->p[5][0]) - 0.5f);
    s.offsetY = static_cast<float>(s.textureHeight) * (artframe::unit(params->p[5][1]) - 0.5f);
    s.strength = artframe::unit(params->p[2][0]);
    s.relief = 2.5f;
    s.shift = artframe::unit(params->p[3][0]) * 20.0f * artframe::previewScale(params);
    return render(s, width, height, source, destination, params, scratch, MP_GetKernelBlocks(__func__));
}

// Paper: seven 8-bit colour textures from slot 18; "Prägung" sets both the relief and the shift, and the
// relief of each channel is weighted by the tint: channel / the largest channel + 0.5 (each channel
// raised to at least 0.001 first).
int MP_calcPixelStructurePaper(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace reliefs;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    State s;
    s.kind = Kind::Paper;
    s.texture8 = textureOf(18, 7, params->p[0][0], &s.textureWidth, &s.textureHeight);
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(MP_FramePixels(width, height) * 6));
    if (!s.texture8 || !scratch)
        return MP_OUTOFMEMORY;
    placeTexture(s, width, height, 5.0f * artframe::unit(params->p[1][0]) + 1.0f);
    s.strength = artframe::unit(params->p[2][0]);
    s.shift = s.strength * 30.0f * artframe::previewScale(params);
    float tint[3], largest = 0.001f;
    for (int c = 0; c < 3; ++c) {
        tint[c] = artframe::unit(params->p[3][2 + c]);
        tint[c] = tint[c] > 0.001f ? tint[c] : 0.001f;
        largest = tint[c] > largest ? tint[c] : largest;
    }
    for (int c = 0; c < 3; ++c)
        s.tint[c] = tint[c] / largest + 0.5f;
    return render(s, width, height, source, destination, params, scratch, MP_GetKernelBlocks(__func__));
}
