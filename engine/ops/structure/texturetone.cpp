// Texture toning: the photograph takes the hue and saturation of a colour picture at the same place, at its
// own luminance, and is then pulled toward middle grey in the shadows and highlights; a masking curve over
// the source luminance says how much toned colour each pixel receives. The picture can be turned; the
// centred window of it that covers the image shrinks with the turn (m = 0.95 upright or at a quarter turn,
// 0.525 at an eighth) so that the black corners of the turned picture never show.
//
// Every output pixel reads only its own source pixel, so the drivers run in place. Where the processor has
// AVX2 the plain driver tones eight pixels at a time with the same bits.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/buffers.h"
#include "engine/core/blend.h"
#include "engine/core/codes.h"
#include "engine/core/turnlanes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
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

#if MP_HAVE_VECTOR_KERNELS
// a ? b : c per lane, a a comparison mask.
MP_TARGET_AVX2 inline __m256 pick(__m256 a, __m256 b, __m256 c) { return _mm256_blendv_ps(c, b, a); }

// (w0 x0 + w1 x1) + w2 x2 in lanes.
MP_TARGET_AVX2 inline __m256 weighted(__m256 x0, __m256 x1, __m256 x2, __m256 w0, __m256 w1, __m256 w2)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(x0, w0), _mm256_mul_ps(x1, w1)), _mm256_mul_ps(x2, w2));
}

// Pixels x .. x + 7 of row y through tonedAt and the store (the frame's masking curve is never set here),
// with the plain loop's bits: the same float operations in the same order, branches as per-lane selects;
// the texture samples are read pixel by pixel.
MP_TARGET_AVX2 void tonedGroup(const State& s, int x, int y, const unsigned short* in, unsigned short* out)
{
    const MP_Params* p = s.params;
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 lumR = _mm256_set1_ps(p->lumr), lumG = _mm256_set1_ps(p->lumg), lumB = _mm256_set1_ps(p->lumb);
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 inverse = _mm256_set1_ps(MP_INV65535);
    const __m256 c[3] = {_mm256_mul_ps(MP_RgbChannel(pixels, 0), inverse),
                         _mm256_mul_ps(MP_RgbChannel(pixels, 1), inverse),
                         _mm256_mul_ps(MP_RgbChannel(pixels, 2), inverse)};

    // The texture samples.
    const float m = s.window;
    const __m256 columns =
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    const __m256 tx = _mm256_mul_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_div_ps(columns, _mm256_set1_ps(static_cast<float>(s.width))),
                                    _mm256_set1_ps(m)),
                      _mm256_set1_ps(0.5f * (1.0f - m))),
        _mm256_set1_ps(static_cast<float>(s.textureWidth)));
    const float ty = (static_cast<float>(y) / static_cast<float>(s.height) * m + 0.5f * (1.0f - m)) *
                     static_cast<float>(s.textureHeight);
    alignas(32) float txs[8];
    _mm256_store_ps(txs, tx);
    const size_t samples = static_cast<size_t>(s.textureWidth) * static_cast<size_t>(s.textureHeight) * 3;
    alignas(16) unsigned short texels[25];
    for (int i = 0; i < 8; ++i)
        turnlanes::sampleInside(s.texture, s.textureWidth, s.textureHeight, samples, txs[i], ty, texels + 3 * i, true);
    const MP_RgbPixels8 texture = MP_RgbLoad8(texels);
    const __m256 unit = _mm256_set1_ps(MP_SAMPLE_TO_UNIT);
    const __m256 tr = _mm256_mul_ps(MP_RgbChannel(texture, 0), unit);
    const __m256 tg = _mm256_mul_ps(MP_RgbChannel(texture, 1), unit);
    const __m256 tb = _mm256_mul_ps(MP_RgbChannel(texture, 2), unit);

    const __m256 luminance = weighted(c[0], c[1], c[2], lumR, lumG, lumB);
    // MP_FrameLuminanceIndex of the source colour.
    const __m256 scaled = _mm256_mul_ps(luminance, _mm256_set1_ps(65535.0f));
    const __m256i luminanceIndex = _mm256_blendv_epi8(
        _mm256_and_si256(_mm256_cvttps_epi32(scaled), _mm256_castps_si256(_mm256_cmp_ps(scaled, zero, _CMP_GT_OQ))),
        _mm256_set1_epi32(65535), _mm256_castps_si256(_mm256_cmp_ps(scaled, _mm256_set1_ps(65535.0f), _CMP_GE_OQ)));
    const __m256 maskWeight = _mm256_i32gather_ps(s.maskTable, luminanceIndex, 4);

    // Hue, saturation and value of the texel.
    __m256 v = _mm256_max_ps(_mm256_max_ps(tr, tg), tb);
    const __m256 low = _mm256_min_ps(_mm256_min_ps(tr, tg), tb);
    __m256 chroma = _mm256_sub_ps(v, low);
    chroma = pick(_mm256_cmp_ps(chroma, zero, _CMP_GT_OQ), chroma, _mm256_set1_ps(0.001f));
    const __m256 sixty = _mm256_set1_ps(60.0f);
    const __m256 hueR = _mm256_div_ps(_mm256_mul_ps(sixty, _mm256_sub_ps(tg, tb)), chroma);
    const __m256 hueG = _mm256_mul_ps(sixty, _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(tb, tr), chroma),
                                                           _mm256_set1_ps(2.0f)));
    const __m256 hueB = _mm256_mul_ps(sixty, _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(tr, tg), chroma),
                                                           _mm256_set1_ps(4.0f)));
    __m256 hue = pick(_mm256_cmp_ps(tr, v, _CMP_EQ_OQ), hueR, pick(_mm256_cmp_ps(tg, v, _CMP_EQ_OQ), hueG, hueB));
    const __m256 turn = _mm256_set1_ps(360.0f);
    hue = _mm256_add_ps(hue, _mm256_and_ps(_mm256_cmp_ps(hue, zero, _CMP_LT_OQ), turn));
    const __m256 lit = _mm256_cmp_ps(v, zero, _CMP_GT_OQ);
    hue = _mm256_and_ps(lit, hue);
    __m256 sat = _mm256_and_ps(lit, _mm256_div_ps(chroma, v));
    v = pick(lit, _mm256_min_ps(v, one), v);
    sat = _mm256_add_ps(sat, _mm256_set1_ps(s.saturation));
    const __m256 least = _mm256_set1_ps(0.001f);
    sat = pick(_mm256_cmp_ps(sat, least, _CMP_LT_OQ), least, _mm256_min_ps(one, sat));
    hue = _mm256_add_ps(hue, _mm256_set1_ps(s.hueShift));
    hue = _mm256_add_ps(hue, _mm256_and_ps(_mm256_cmp_ps(hue, zero, _CMP_LT_OQ), turn));
    hue = _mm256_sub_ps(hue, _mm256_and_ps(_mm256_cmp_ps(hue, turn, _CMP_GE_OQ), turn));

    // MP_twHSVtoRGB (the saturation is never 0 here, so the grey case does not arise).
    __m256 rgb[3];
    MP_HsvToRgb8(_mm256_div_ps(hue, turn), sat, v, rgb[0], rgb[1], rgb[2]);

    // The toned colour at the source's luminance, mixed in by I, then the pull toward middle grey.
    __m256 a[3];
    for (int i = 0; i < 3; ++i)
        a[i] = _mm256_mul_ps(luminance, rgb[i]);
    const __m256 la = weighted(a[0], a[1], a[2], lumR, lumG, lumB);
    const __m256 intensity = _mm256_set1_ps(s.intensity);
    const __m256 gain = pick(_mm256_cmp_ps(la, zero, _CMP_LE_OQ), intensity,
                             _mm256_mul_ps(_mm256_div_ps(luminance, la), intensity));
    const __m256 keep = _mm256_set1_ps(1.0f - s.intensity);
    __m256 b[3];
    for (int i = 0; i < 3; ++i)
        b[i] = _mm256_add_ps(_mm256_mul_ps(keep, c[i]), _mm256_mul_ps(gain, a[i]));
    const __m256 lb = _mm256_add_ps(weighted(b[0], b[1], b[2], lumR, lumG, lumB), least);
    const __m256 pull = pick(_mm256_cmp_ps(lb, _mm256_set1_ps(0.5f), _CMP_LT_OQ), _mm256_set1_ps(s.shadows),
                             _mm256_set1_ps(s.lights));
    const __m256 factor = _mm256_div_ps(
        _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, pull), lb),
                                    _mm256_mul_ps(pull, _mm256_set1_ps(0.5f))),
                      _mm256_set1_ps(0.999f)),
        lb);
    const __m256 rest = _mm256_sub_ps(one, maskWeight);
    __m256 e[3];
    for (int i = 0; i < 3; ++i)
        e[i] = _mm256_add_ps(_mm256_mul_ps(maskWeight, _mm256_mul_ps(_mm256_add_ps(b[i], least), factor)),
                             _mm256_mul_ps(rest, c[i]));

    __m128i result[3];
    for (int i = 0; i < 3; ++i)
        result[i] = MP_RgbClamped16(_mm256_mul_ps(e[i], _mm256_set1_ps(65535.0f)));
    MP_RgbStore8(out, result[0], result[1], result[2]);
}
#endif

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() != MP_VECTOR_PLAIN && !s.maskingCurve) {
        // Each pixel reads only its own source pixel, so the groups may run in place.
        const size_t rowLength = static_cast<size_t>(s.width) * 3;
        for (int y = t.first_row; y < t.end_row; ++y) {
            const unsigned short* in = s.source + rowLength * y;
            unsigned short* out = s.destination + rowLength * y;
            int x = 0;
            for (; x + 8 <= s.width; x += 8)
                tonedGroup(s, x, y, in + 3 * static_cast<size_t>(x), out + 3 * static_cast<size_t>(x));
            for (; x < s.width; ++x) {
                const unsigned short* pixel = in + 3 * static_cast<size_t>(x);
                float c[3], r[3];
                for (int k = 0; k < 3; ++k)
                    c[k] = pixel[k] * MP_INV65535;
                tonedAt(s, c, r, x, y);
                for (int k = 0; k < 3; ++k)
                    out[3 * static_cast<size_t>(x) + k] = MP_FrameTo16(r[k]);
            }
        }
        return;
    }
#endif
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
