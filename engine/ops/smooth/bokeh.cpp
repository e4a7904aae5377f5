// Bokeh blur and bokeh light: the image blurred with the shape of a lens aperture taken from a texture, as
// out-of-focus highlights of a real lens turn into discs or polygons. The shape (the high byte of a
// texture's green channel, turned by the angle control and, while a video plays, by a slow turn of its
// own) is gathered over a reduced copy of the image, each sample weighted by the shape's density and by a
// power of its luminance, so bright pixels dominate. The blur replaces the image by the enlarged result,
// with a saturation control; the light darkens the image and adds the result on top of it as light.
//
// Both passes read only the reduced copies and the source pixel they write, so source and destination may
// be one image.
#include <cmath>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/record.h"
#include "engine/core/shapes.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"

namespace aperture {

constexpr int kGeometryFloats = 256;

struct Weighted {
    float r, g, b, w;  // the channels as 16-bit values and the brightness weight
};

struct State : MP_BandState {
    bool light = false;
    int reducedWidth = 0, reducedHeight = 0;  // W', H'
    int texWidth = 0, texHeight = 0;
    float blurSize = 0.0f;    // b_s
    float saturation = 0.0f;  // k
    float glow = 0.0f;        // L
    bool evenKernel = true;   // the full gather: K even, no blur below 2
    const unsigned char* mask = nullptr;
    const int* left = nullptr;   // per mask row, the first column of density >= 9 (texWidth: none)
    const int* right = nullptr;  // per mask row, the last such column (0: none)
    unsigned short* reducedSource = nullptr;
    unsigned short* reducedResult = nullptr;
    Weighted* weighted = nullptr;
};

// The three channels and the brightness weight of every reduced pixel.
void weightBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* p = s.params;
    const int64_t wr = MP_weight14(p->lumr), wg = MP_weight14(p->lumg), wb = MP_weight14(p->lumb);
    const size_t w = static_cast<size_t>(s.reducedWidth);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (size_t x = 0; x < w; ++x) {
            const unsigned short* in = s.reducedSource + 3 * (w * y + x);
            const int64_t l = (wr * in[0] + wg * in[1] + wb * in[2]) >> 14;
            s.weighted[w * y + x] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2]),
                                     MP_curveTable[l < 65535 ? l : 65535]};
        }
}

// The shape-weighted mean around reduced pixel (x, y) with a kernel of K pixels (offsets -(K >> 1) ..
// K - 1 - (K >> 1)), into out (16-bit values); false when no sample carries weight.
bool gathered(const State& s, int x, int y, int kernel, float* out)
{
    const int w = s.reducedWidth, h = s.reducedHeight, tw = s.texWidth, th = s.texHeight;
    const int half = kernel >> 1;
    const int64_t step = static_cast<int64_t>(static_cast<double>(tw) / kernel * 65536.0);  // M, 16.16
    if (step <= 0)
        return false;
    const int64_t inverse = (int64_t{1} << 31) / step;  // Q
    // Kernel columns inside the image: J .. end - 1.
    const int first = MP_max(0, half - x);
    const int end = MP_min(kernel, w - (x - half));
    const int64_t o = static_cast<int64_t>(first) * tw / kernel;
    const int64_t span = static_cast<int64_t>(end) * tw / kernel;  // S
    float sum[3] = {0, 0, 0}, weight = 0;
    const int i0 = MP_max(0, half - y), i1 = MP_min(kernel, h - (y - half));
    for (int i = i0; i < i1; ++i) {
        const int v = static_cast<int>(static_cast<int64_t>(i) * th / kernel);
        const int left = s.left[v], right = s.right[v];
        if (left >= tw)
            continue;
        // Trim the row to the columns of the shape.
        int b = first, e = end;
        if (o < left)
            b = first + static_cast<int>(((left - o) * inverse) >> 15);
        if (right < span)
            e = end - static_cast<int>((inverse * (span - right)) >> 15);
        if (b >= e)
            continue;
        const unsigned char* maskRow = s.mask + static_cast<size_t>(v) * static_cast<size_t>(tw);
        const Weighted* row = s.weighted + static_cast<size_t>(y - half + i) * static_cast<size_t>(w);
        int64_t z = static_cast<int64_t>(b) * tw / kernel * 65536;
        for (int k = b; k < e; ++k, z += step) {
            const int column = static_cast<int>(MP_min(static_cast<int>(z >> 16), tw - 1));
            const Weighted& q = row[x - half + k];
            const float m = static_cast<float>(maskRow[column]) * q.w;
            sum[0] += m * q.r, sum[1] += m * q.g, sum[2] += m * q.b;
            weight += m;
        }
    }
    if (!(weight > 0.0f))
        return false;
    for (int k = 0; k < 3; ++k)
        out[k] = sum[k] / weight;
    return true;
}

#if MP_HAVE_VECTOR_KERNELS
// gathered() for the eight pixels x .. x + 7 of row y, whose kernels lie inside the row (so every one trims
// each kernel row to the same columns): the same sums per lane in the same order, into sums[4][8] (red,
// green, blue, weight) by pixel. The lanes hold the pixels in the order 0, 2, 4, 6, 1, 3, 5, 7, as the
// transpose of the weighted colours leaves them.
MP_TARGET_AVX2 void gatheredEight(const State& s, int x, int y, int kernel, float (*sums)[8])
{
    const int w = s.reducedWidth, h = s.reducedHeight, tw = s.texWidth, th = s.texHeight;
    const int half = kernel >> 1;
    const int64_t step = static_cast<int64_t>(static_cast<double>(tw) / kernel * 65536.0);
    const int64_t inverse = (int64_t{1} << 31) / step;
    const int64_t span = static_cast<int64_t>(kernel) * tw / kernel;
    __m256 r = _mm256_setzero_ps(), g = r, b = r, weight = r;
    const int i0 = MP_max(0, half - y), i1 = MP_min(kernel, h - (y - half));
    for (int i = i0; i < i1; ++i) {
        const int v = static_cast<int>(static_cast<int64_t>(i) * th / kernel);
        const int left = s.left[v], right = s.right[v];
        if (left >= tw)
            continue;
        int first = 0, end = kernel;
        if (0 < left)
            first = static_cast<int>((left * inverse) >> 15);
        if (right < span)
            end = kernel - static_cast<int>((inverse * (span - right)) >> 15);
        if (first >= end)
            continue;
        const unsigned char* maskRow = s.mask + static_cast<size_t>(v) * static_cast<size_t>(tw);
        const Weighted* row = s.weighted + static_cast<size_t>(y - half + i) * static_cast<size_t>(w);
        int64_t z = static_cast<int64_t>(first) * tw / kernel * 65536;
        for (int k = first; k < end; ++k, z += step) {
            const int column = static_cast<int>(MP_min(static_cast<int>(z >> 16), tw - 1));
            const float* q = &row[x - half + k].r;
            const __m256 a = _mm256_loadu_ps(q), c = _mm256_loadu_ps(q + 8);
            const __m256 d = _mm256_loadu_ps(q + 16), e = _mm256_loadu_ps(q + 24);
            const __m256 lowAC = _mm256_unpacklo_ps(a, c), highAC = _mm256_unpackhi_ps(a, c);
            const __m256 lowDE = _mm256_unpacklo_ps(d, e), highDE = _mm256_unpackhi_ps(d, e);
            const __m256 qr = _mm256_shuffle_ps(lowAC, lowDE, _MM_SHUFFLE(1, 0, 1, 0));
            const __m256 qg = _mm256_shuffle_ps(lowAC, lowDE, _MM_SHUFFLE(3, 2, 3, 2));
            const __m256 qb = _mm256_shuffle_ps(highAC, highDE, _MM_SHUFFLE(1, 0, 1, 0));
            const __m256 qw = _mm256_shuffle_ps(highAC, highDE, _MM_SHUFFLE(3, 2, 3, 2));
            const __m256 m = _mm256_mul_ps(_mm256_set1_ps(static_cast<float>(maskRow[column])), qw);
            r = _mm256_add_ps(r, _mm256_mul_ps(m, qr));
            g = _mm256_add_ps(g, _mm256_mul_ps(m, qg));
            b = _mm256_add_ps(b, _mm256_mul_ps(m, qb));
            weight = _mm256_add_ps(weight, m);
        }
    }
    alignas(32) float lanes[4][8];
    _mm256_store_ps(lanes[0], r);
    _mm256_store_ps(lanes[1], g);
    _mm256_store_ps(lanes[2], b);
    _mm256_store_ps(lanes[3], weight);
    constexpr int pixelOf[8] = {0, 2, 4, 6, 1, 3, 5, 7};
    for (int c = 0; c < 4; ++c)
        for (int j = 0; j < 8; ++j)
            sums[c][pixelOf[j]] = lanes[c][j];
}
#endif

void gatherBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* p = s.params;
    const bool shapes = p->geometry_needed != 0;
    const size_t w = static_cast<size_t>(s.reducedWidth);
    auto pixel = [&](int x, int y) {
        const unsigned short* in = s.reducedSource + 3 * (w * y + x);
        unsigned short* o = s.reducedResult + 3 * (w * y + x);
        const float f = shapes ? MP_calcGeometryMethodOpacity(x, y, s.reducedWidth, s.reducedHeight,
                                                              s.geometryControl, p)
                               : 1.0f;
        const float size = static_cast<float>(s.texWidth) * f * f * s.blurSize;
        int kernel = MP_toInt(size, 0, 1 << 29);
        if (s.evenKernel)
            kernel &= ~1;
        float g[3];
        if ((s.evenKernel && kernel < 2) || kernel < 1 || !gathered(s, x, y, kernel, g)) {
            o[0] = in[0], o[1] = in[1], o[2] = in[2];
            return;
        }
        for (int k = 0; k < 3; ++k) {
            const float v = f < 1.0f ? f * g[k] + (1.0f - f) * static_cast<float>(in[k]) : g[k];
            o[k] = MP_FrameClamp16(v);
        }
    };
    // Without shapes every pixel has the same kernel, and the pixels whose kernels lie inside the row can
    // go eight at a time.
    int kernel = 0;
    if (!shapes) {
        kernel = MP_toInt(static_cast<float>(s.texWidth) * s.blurSize, 0, 1 << 29);
        if (s.evenKernel)
            kernel &= ~1;
        if (kernel < (s.evenKernel ? 2 : 1) || static_cast<int64_t>(static_cast<double>(s.texWidth) / kernel * 65536.0) <= 0)
            kernel = 0;
    }
    const int half = kernel >> 1;
    for (int y = t.first_row; y < t.end_row; ++y) {
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (kernel > 0 && MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
            for (; x < s.reducedWidth; ++x) {
                if (x < half || x + 7 - half + kernel > s.reducedWidth) {
                    pixel(x, y);
                    continue;
                }
                float sums[4][8];
                gatheredEight(s, x, y, kernel, sums);
                for (int j = 0; j < 8; ++j) {
                    const unsigned short* in = s.reducedSource + 3 * (w * y + x + j);
                    unsigned short* o = s.reducedResult + 3 * (w * y + x + j);
                    if (!(sums[3][j] > 0.0f)) {
                        o[0] = in[0], o[1] = in[1], o[2] = in[2];
                        continue;
                    }
                    for (int k = 0; k < 3; ++k)
                        o[k] = MP_FrameClamp16(sums[k][j] / sums[3][j]);
                }
                x += 7;
            }
        }
#endif
        for (; x < s.reducedWidth; ++x)
            pixel(x, y);
    }
}

// The saturation-adjusted bokeh at full-size pixel (x, y): the reduced result enlarged bilinearly.
inline void bokehAt(const State& s, int x, int y, float* sat)
{
    const MP_Texel b = MP_tex2D16intBilinear(
        static_cast<float>(x) * static_cast<float>(s.reducedWidth) / static_cast<float>(s.width),
        static_cast<float>(y) * static_cast<float>(s.reducedHeight) / static_cast<float>(s.height), s.reducedWidth,
        s.reducedHeight, s.reducedResult);
    const float grey = (b.r + b.g + b.b) * 0.3333f, k = s.saturation;
    sat[0] = (1.0f - k) * b.r + k * grey;
    sat[1] = (1.0f - k) * b.g + k * grey;
    sat[2] = (1.0f - k) * b.b + k * grey;
}

// The composite of pixel (x, y), source colour c, local-shape opacity g; v the table indices.
inline void composite(const State& s, const float* c, const int* v, float g, float* r, int x, int y)
{
    float sat[3];
    bokehAt(s, x, y, sat);
    for (int k = 0; k < 3; ++k) {
        if (!s.light) {
            r[k] = g * sat[k] + (1.0f - g) * c[k];
            continue;
        }
        const float d = MP_curveTable3[v[k]];
        const float h = (1.0f - g) * d + g * sat[k];
        r[k] = MP_fmin(1.0f, (1.0f - s.glow) * d + s.glow * (h + h * MP_curveTable2[v[k]] + (1.0f - h) * d));
    }
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int x, int y) {
        const int v[3] = {in[0], in[1], in[2]};
        composite(s, c, v, 1.0f, r, x, y);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* p = s.params;
    const bool shapes = p->geometry_needed != 0;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        const int v[3] = {MP_toInt(c[0] * 65535.0f, 0, 65535), MP_toInt(c[1] * 65535.0f, 0, 65535),
                          MP_toInt(c[2] * 65535.0f, 0, 65535)};
        const float g = shapes ? MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.geometryControl, p) : 1.0f;
        composite(s, c, v, g, r, x, y);
    });
}

// The tables of the slice: the brightness weight (i / 65535)^(2 L) of the blur, or (i / 65535)^(8 L) of the
// light, into MP_curveTable; for the light also (i / 65535)^(9 L + 1) into MP_curveTable2 and the darkening
// (i / 65535)^(1.5 L + 1) into MP_curveTable3.
void tablesBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float l = s.glow;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float v = static_cast<float>(i) * MP_INV65535;
        if (!s.light) {
            MP_curveTable[i] = MP_pow(v, 2.0f * l);
            continue;
        }
        MP_curveTable[i] = MP_pow(v, 8.0f * l);
        MP_curveTable2[i] = MP_pow(v, 9.0f * l + 1.0f);
        MP_curveTable3[i] = MP_pow(v, 1.5f * l + 1.0f);
    }
}

}  // namespace aperture

float MP_bokehTurn(int shape, int light, float angle)
{
    MP_SetRandomSeed(light ? 0x31754286 : 0x13572468);
    for (int i = 0; i < shape; ++i) {
        const int r1 = MP_Random(), r2 = MP_Random();
        MP_SetRandomSeed(r1 * 32768 + r2);
    }
    const float speed = static_cast<float>(MP_Random()) / 32767.0f * 0.04f + 0.06f;
    return 1.0f - std::fmod(1.0f - angle - 0.0166f + MP_UI_GetVideoPosInSeconds() * speed, 1.0f) - 0.0166f;
}

namespace aperture {

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, bool light,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    const int shapes = light ? 17 : 31;
    const int shape = MP_toInt(MP_clamp(params->p[0][0], 0.0f, 1.0f) * static_cast<float>(shapes) + 0.05f, 0, shapes);
    const int slot = (light ? 660 : 68) + shape;
    const float turn = MP_bokehTurn(shape, light ? 1 : 0, params->p[2][0]);
    const float scale = MP_clamp(params->p[5][0] * 0.2f + 0.3f, 0.01f, 1.0f);  // t
    const int reducedWidth = MP_toInt(static_cast<float>(width) * scale, 0, width);
    const int reducedHeight = MP_toInt(static_cast<float>(height) * scale, 0, height);
    const auto* texture = static_cast<const unsigned char*>(MP_GetTextureData(slot));
    const int texWidth = MP_GetTextureWidth(slot), texHeight = MP_GetTextureHeight(slot);
    const int texBpp = MP_GetTextureBytesPerPixel(slot);
    if (!texture || texWidth < 1 || texHeight < 1 || (texBpp != 3 && texBpp != 6))
        return MP_OUTOFMEMORY;
    if (reducedWidth == 0 || reducedHeight == 0) {
        // No reduced pixel to gather into: the image stays as it is.
        if (destination != source)
            std::memcpy(destination, source, pixels * 6);
        return MP_SUCCESS;
    }
    const uint64_t texels = static_cast<uint64_t>(texWidth) * static_cast<uint64_t>(texHeight);
    const uint64_t reduced = static_cast<uint64_t>(reducedWidth) * static_cast<uint64_t>(reducedHeight);
    static thread_local MP_FrameBlock turnedBlock, maskBlock;
    auto* turned = static_cast<unsigned short*>(turnedBlock.get(texels * 6));
    // The mask and behind it the two extent rows (ints, so any texture size fits).
    const uint64_t extentOffset = (texels + 3) & ~uint64_t{3};
    auto* maskMemory = static_cast<unsigned char*>(
        turned ? maskBlock.get(extentOffset + 8 * static_cast<uint64_t>(texHeight)) : nullptr);
    // The weighted colours, the reduced source and the reduced result.
    auto* work = static_cast<unsigned char*>(maskMemory ? MP_FrameScratch(reduced * 28) : nullptr);
    if (!work)
        return MP_OUTOFMEMORY;
    State s;
    s.light = light;
    s.reducedWidth = reducedWidth, s.reducedHeight = reducedHeight;
    s.texWidth = texWidth, s.texHeight = texHeight;
    s.weighted = reinterpret_cast<Weighted*>(work);
    s.reducedSource = reinterpret_cast<unsigned short*>(work + reduced * 16);
    s.reducedResult = s.reducedSource + reduced * 3;
    // The shape in 16-bit form, turned; an 8-bit texture is widened first (v * 257 keeps v as high byte).
    const unsigned short* shapeImage = reinterpret_cast<const unsigned short*>(texture);
    if (texBpp == 3) {
        for (uint64_t i = 0; i < texels * 3; ++i)
            turned[i] = static_cast<unsigned short>(texture[i] * 257);
        shapeImage = turned;
    }
    if (MP_RotateScaleImage(texWidth, texHeight, shapeImage, turned, turn, 0.0f, 0.0f, 0.5f, 0.5f, 0) != 0)
        return MP_OUTOFMEMORY;
    auto* extents = reinterpret_cast<int*>(maskMemory + extentOffset);
    MP_calcBokehShapeMask(turned, maskMemory, extents, extents + texHeight, texWidth, texHeight);
    s.mask = maskMemory;
    s.left = extents;
    s.right = extents + texHeight;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    MP_MT_RescaleImage(static_cast<float>(reducedWidth), static_cast<float>(reducedHeight),
                       static_cast<float>(reducedWidth), w, h, 0.0f, 0.0f, w, h, source, s.reducedSource);
    s.glow = MP_clamp(params->p[3][0], 0.0f, 1.0f);
    s.blurSize = MP_clamp(params->p[1][0], 0.0f, 1.0f) * MP_clamp(params->previewscalingfactor, 0.0f, 1.0f) * 5.0f *
                 scale;
    s.saturation = (1.0f - MP_clamp(params->p[4][0], 0.0f, 1.0f)) * 2.0f - 1.0f;
    MP_FrameSetImages(s, width, height, source, destination, params);
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    // The shapes at reduced size for the gather, then at full size for the composite.
    float saved[kGeometryFloats];
    std::memcpy(saved, params->p[blocks.geometry], sizeof saved);
    if (MP_FramePrepareBlend(s, reducedWidth, reducedHeight, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameRunRows(weightBand, MP_FrameTask(s), reducedHeight, MP_FrameBandCount());
    s.evenKernel = !light || s.blend;
    if (const int code = MP_FrameRunPasses(gatherBand, MP_FrameTask(s), reducedHeight, 1); code != MP_SUCCESS)
        return code;
    std::memcpy(params->p[blocks.geometry], saved, sizeof saved);
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    return MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 1);
}

}  // namespace aperture

void MP_calcBokehShapeMask(const unsigned short* turned, unsigned char* mask, int* left, int* right, int texWidth,
                           int texHeight)
{
    const size_t w = static_cast<size_t>(texWidth), h = static_cast<size_t>(texHeight);
    // Turned by 180 degrees, so gathering with the mask spreads each pixel into the upright shape.
    for (size_t i = 0; i < h; ++i)
        for (size_t j = 0; j < w; ++j)
            mask[(h - 1 - i) * w + (w - 1 - j)] = static_cast<unsigned char>(turned[3 * (i * w + j) + 1] >> 8);
    for (size_t v = 0; v < h; ++v) {
        int first = texWidth, last = 0;
        for (int j = 0; j < texWidth; ++j)
            if (mask[v * w + static_cast<size_t>(j)] >= 9) {
                first = MP_min(first, j);
                last = j;
            }
        left[v] = first;
        right[v] = last;
    }
}

int MP_calcPixelBokehBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    return aperture::run(width, height, source, destination, params, false, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelBokehLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return aperture::run(width, height, source, destination, params, true, MP_GetKernelBlocks(__func__));
}
