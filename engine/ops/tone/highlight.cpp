// Highlight recovery and protection.
// Recovery darkens bright areas towards the square of their values. A highlight map (a power of the
// luminance, box-blurred) steers how far each pixel moves; the move fades out in dark pixels through the
// square root of their brightness; then low-saturation results take the input's colour ratios at the new
// brightness while saturated results keep their channels. Four passes of this compound on one map.
// Protection compresses bright pixels: a colour scaled by the luminance cubed and a logarithmic power
// curve at a kept channel sum, mixed by the luminance cubed; one to ten passes, each on the last result.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/tone/drivers.h"

namespace highlight {

// ---- Recovery

constexpr int kRecoverPasses = 4;

struct RecoverState : MP_BandState {
    float powerExponent1 = 2.0f;       // q + 1 of the map's power table
    int strength = 0;                  // trunc(s * 16384), s the strength 0..1
    int wr = 0, wg = 0, wb = 0;        // trunc(weight * 16384) of the record's luminance weights
    unsigned short* map = nullptr;     // blurred highlight map, one sample per pixel
    const unsigned short* result = nullptr;  // result image of the four passes (blend pass)
};

// Power table (MP_intCurveTables, first table): trunc((i / 65535)^(q + 1) * 65535); square table
// (MP_intScratchTable): trunc((i / 65535)^2 * 65535).
void recoverLUTBand(TaskFuncParams t)
{
    const RecoverState& s = MP_FrameState<RecoverState>(t);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float x = static_cast<float>(i) * MP_INV65535;
        MP_intCurveTables[i] = MP_FrameClamp16(MP_pow(x, s.powerExponent1) * 65535.0f);
        MP_intScratchTable[i] = static_cast<int>(x * x * 65535.0f);
    }
}

// Highlight map rows: the power table at the luminance index, from the artefact filter's per-pixel weights
// (of 32767, >> 15) when they exist, else from the record's 14-bit weights. The index is formed in 64 bits
// and kept within the table, also for weights that sum above 1.
void recoverGreyBand(TaskFuncParams t)
{
    const RecoverState& s = MP_FrameState<RecoverState>(t);
    const size_t width = static_cast<size_t>(s.width);
    const int* power = MP_intCurveTables;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned short* map = s.map + width * y;
        if (s.weights) {
            const unsigned short* w = s.weights + width * 3 * y;
            for (size_t x = 0; x < width; ++x) {
                const int64_t l = (static_cast<int64_t>(w[3 * x]) * in[3 * x] +
                                   static_cast<int64_t>(w[3 * x + 1]) * in[3 * x + 1] +
                                   static_cast<int64_t>(w[3 * x + 2]) * in[3 * x + 2]) >> 15;
                map[x] = static_cast<unsigned short>(power[std::min<int64_t>(l, 65535)]);
            }
        } else {
            for (size_t x = 0; x < width; ++x) {
                const int64_t l = (static_cast<int64_t>(s.wr) * in[3 * x] + static_cast<int64_t>(s.wg) * in[3 * x + 1] +
                                   static_cast<int64_t>(s.wb) * in[3 * x + 2]) >> 14;
                map[x] = static_cast<unsigned short>(power[std::clamp<int64_t>(l, 0, 65535)]);
            }
        }
    }
}

// One recovery pass of one pixel, in to out (may be the same pixel). With the map value g:
// d = (trunc(s * 16384) g) >> 16 (14-bit weight of the move); mix_c = (c^2 d + (16384 - d) c) >> 14;
// v = 14-bit sqrt((R + 2G + B) / 4) fades the move out in dark pixels: n_c = (mix_c v + (16384 - v) c) >> 14.
// Then, with the saturation sat = sqrt((max n - min n) / max n), each channel becomes
// c / mean(in) * mean(n) * (1 - sat) + n_c * sat: grey results keep the input's colour ratios.
inline void recoverPixel(const unsigned short* in, unsigned short* out, int g, const int* square, int strength)
{
    const int c[3] = {in[0], in[1], in[2]};
    const int d = (strength * g) >> 16;
    const int v = static_cast<int>(MP_sqrtTable[(c[0] + 2 * c[1] + c[2]) >> 2] * 16384.0f);
    int n[3];
    for (int i = 0; i < 3; ++i) {
        const int mix = (square[c[i]] * d + (16384 - d) * c[i]) >> 14;
        n[i] = (mix * v + (16384 - v) * c[i]) >> 14;
    }
    const float meanIn = std::max(0.001f, static_cast<float>(c[0] + c[1] + c[2]) * 0.3333f);
    const int lo = std::min({n[0], n[1], n[2]});
    const int hi = std::max({n[0], n[1], n[2]});
    const float sat = std::sqrt(static_cast<float>(hi - lo) / static_cast<float>(std::max(1, hi)));
    const float meanNew = static_cast<float>(n[0] + n[1] + n[2]) * 0.3333f;
    const float grey = (1.0f / meanIn) * (1.0f - sat) * meanNew;
    for (int i = 0; i < 3; ++i)
        out[i] = MP_FrameClamp16(static_cast<float>(c[i]) * grey + static_cast<float>(n[i]) * sat);
}

// One recovery pass, source to destination (may be the same image).
void recoverBand(TaskFuncParams t)
{
    const RecoverState& s = MP_FrameState<RecoverState>(t);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned short* out = s.destination + width * 3 * y;
        const unsigned short* map = s.map + width * y;
        for (size_t x = 0; x < width; ++x)
            recoverPixel(in + 3 * x, out + 3 * x, map[x], MP_intScratchTable, s.strength);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// recoverPixel() of eight pixels on their channels c[0..2] (0..65535 in 32-bit lanes) with map values g, in
// place: the plain pixel's integer steps (every product and sum stays below 2^30) and its float steps in its
// order.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void recover8(__m256i c[3], __m256i g, int strength)
{
    const __m256i one14 = _mm256_set1_epi32(16384);
    const __m256 third = _mm256_set1_ps(0.3333f);
    const __m256 oneF = _mm256_set1_ps(1.0f);
    const __m256i d = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(strength), g), 16);
    const __m256i lumIndex =
        _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(c[0], _mm256_add_epi32(c[1], c[1])), c[2]), 2);
    const __m256i v = _mm256_cvttps_epi32(
        _mm256_mul_ps(_mm256_i32gather_ps(MP_sqrtTable, lumIndex, 4), _mm256_set1_ps(16384.0f)));
    const __m256i dInv = _mm256_sub_epi32(one14, d), vInv = _mm256_sub_epi32(one14, v);
    __m256i n[3];
    for (int i = 0; i < 3; ++i) {
        // The square table's entry worked out as recoverLUTBand forms it, which beats a gather.
        const __m256 x = _mm256_mul_ps(_mm256_cvtepi32_ps(c[i]), _mm256_set1_ps(MP_INV65535));
        const __m256i sq = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_mul_ps(x, x), _mm256_set1_ps(65535.0f)));
        const __m256i mix =
            _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(sq, d), _mm256_mullo_epi32(dInv, c[i])), 14);
        n[i] = _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(mix, v), _mm256_mullo_epi32(vInv, c[i])), 14);
    }
    const __m256 sumIn = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(c[0], c[1]), c[2]));
    const __m256 meanIn = _mm256_max_ps(_mm256_set1_ps(0.001f), _mm256_mul_ps(sumIn, third));
    const __m256i lo = _mm256_min_epi32(_mm256_min_epi32(n[0], n[1]), n[2]);
    const __m256i hi = _mm256_max_epi32(_mm256_max_epi32(n[0], n[1]), n[2]);
    const __m256 sat = _mm256_sqrt_ps(_mm256_div_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(hi, lo)),
                                                    _mm256_cvtepi32_ps(_mm256_max_epi32(hi, _mm256_set1_epi32(1)))));
    const __m256 meanNew =
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(n[0], n[1]), n[2])), third);
    const __m256 grey = _mm256_mul_ps(_mm256_mul_ps(_mm256_div_ps(oneF, meanIn), _mm256_sub_ps(oneF, sat)), meanNew);
    for (int i = 0; i < 3; ++i)
        c[i] = _mm256_cvtepu16_epi32(MP_RgbClamped16(_mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(c[i]), grey),
                                                                   _mm256_mul_ps(_mm256_cvtepi32_ps(n[i]), sat))));
}

// Eight 32-bit lanes of 0..65535 as eight 16-bit samples.
MP_TARGET_AVX2 inline __m128i samples16(__m256i v)
{
    return _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
}

// The whole groups of eight of one row through all passes at once; returns the first pixel left undone.
MP_TARGET_AVX2 size_t recoverRow8(const unsigned short* in, unsigned short* out, const unsigned short* map,
                                  size_t width, int strength)
{
    size_t x = 0;
    for (; x + 8 <= width; x += 8) {
        const MP_RgbPixels8 px = MP_RgbLoad8(in + 3 * x);
        __m256i c[3];
        for (int i = 0; i < 3; ++i)
            c[i] = _mm256_cvtepu16_epi32(MP_RgbChannel16(px, i));
        const __m256i g = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(map + x)));
        for (int pass = 0; pass < kRecoverPasses; ++pass)
            recover8(c, g, strength);
        MP_RgbStore8(out + 3 * x, samples16(c[0]), samples16(c[1]), samples16(c[2]));
    }
    return x;
}

// Every pass of recoverBand over each pixel before the next pixel: a pass reads only the pixel it writes,
// so this gives the bits of the passes one after another.
void recoverAllBand(TaskFuncParams t)
{
    const RecoverState& s = MP_FrameState<RecoverState>(t);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned short* out = s.destination + width * 3 * y;
        const unsigned short* map = s.map + width * y;
        for (size_t x = recoverRow8(in, out, map, width, s.strength); x < width; ++x) {
            recoverPixel(in + 3 * x, out + 3 * x, map[x], MP_intScratchTable, s.strength);
            for (int pass = 1; pass < kRecoverPasses; ++pass)
                recoverPixel(out + 3 * x, out + 3 * x, map[x], MP_intScratchTable, s.strength);
        }
    }
}
#endif

// The result image blended over the input.
void recoverBlendBand(TaskFuncParams t)
{
    const RecoverState& s = MP_FrameState<RecoverState>(t);
    const size_t width = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, width](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* p = s.result + (width * y + x) * 3;
        r[0] = p[0] * MP_INV65535;
        r[1] = p[1] * MP_INV65535;
        r[2] = p[2] * MP_INV65535;
    });
}

// Blurs the map in place by a total radius in two box passes, clamped at the edges or, in panorama mode,
// wrapped around the left and right edges. Returns MP_SUCCESS or MP_OUTOFMEMORY.
int blurMap(unsigned short* map, int width, int height, int radius)
{
    if (MP_UI_GetPanoramaMode() == 0)
        return MP_MT_BoxBlurUShort(radius, 2, width, height, map, map, 2, 2) == 0 ? MP_SUCCESS : MP_OUTOFMEMORY;
    std::unique_ptr<MP_Params> blur(new (std::nothrow) MP_Params{});
    if (!blur)
        return MP_OUTOFMEMORY;
    blur->p[0][0] = static_cast<float>(radius);
    blur->p[1][0] = 2.0f;
    return MP_BoxBlurUShortWrap(width, height, map, map, 2, 2, blur.get()) == 0 ? MP_SUCCESS : MP_OUTOFMEMORY;
}

// ---- Protection

struct ProtectState : MP_BandState {
    float protection = 0.0f;  // a
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// MP_curveTable: log2(1 + x)^P, x = i / 65535.
void protectLUTBand(TaskFuncParams t)
{
    const ProtectState& s = MP_FrameState<ProtectState>(t);
    const float p = s.powerExponent;
    const float norm = 1.0f / MP_pow(std::log(2.0f), p);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = MP_pow(std::log(static_cast<float>(i) * MP_INV65535 + 1.0f), p) * norm;
}

inline int curveIndex(float v) { return static_cast<int>(MP_clamp(v * 65535.0f, 0.0f, 65535.0f)); }

// Protected colour of c (0..1) into r. With the luminance L (0 < L < 1; otherwise the colour stays):
// f = mean_w(c) * I / L + 1 - I, I = a L^3, mean_w the channel mean weighted by each channel's distance
// from white; the curve colour T keeps the channel sum; result = (1 - L^3) f c + min(T ratio, 1) L^3.
inline void protect(const ProtectState& s, const float* c, float* r)
{
    const float l = s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2];
    if (!(l > 0.0f && l < 1.0f)) {
        r[0] = c[0], r[1] = c[1], r[2] = c[2];
        return;
    }
    const float sum = (1.0f - c[0]) + (1.0f - c[1]) + (1.0f - c[2]);
    // All three channels at 1 (possible below L = 1 when the weights sum below 1): the weighted mean is 1.
    const float mean = sum > 0.0f ? (1.0f - c[0]) / sum * c[0] + (1.0f - c[1]) / sum * c[1] + (1.0f - c[2]) / sum * c[2]
                                  : 1.0f;
    const float w = l * l * l;
    const float i = s.protection * w;
    const float f = mean * i / l + (1.0f - i);
    const float tc[3] = {MP_curveTable[curveIndex(c[0])], MP_curveTable[curveIndex(c[1])],
                         MP_curveTable[curveIndex(c[2])]};
    const float tsum = tc[0] + tc[1] + tc[2];
    const float ratio = tsum > 0.0f ? (c[0] + c[1] + c[2]) / tsum : 1.0f;
    for (int k = 0; k < 3; ++k)
        r[k] = (1.0f - w) * f * c[k] + std::min(tc[k] * ratio, 1.0f) * w;
}

void protectBand(TaskFuncParams t)
{
    const ProtectState& s = MP_FrameState<ProtectState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) { protect(s, c, r); });
}

// Pass count of block 0, trunc(value * 9 + 1) within 1..10.
int protectPasses(float value)
{
    const float n = value * 9.0f + 1.0f;
    return n >= 10.0f ? 10 : (n >= 1.0f ? static_cast<int>(n) : 1);
}

// Curve exponent from the pass count n and the curve strength k: g = sqrt((20 - n) / 20) * 0.45 k + 0.25,
// a quarter of it below 0.5; P = (g - 0.375) * 10 from 0.5 on, else 10 g (both 1.25 at g = 0.5).
float protectExponent(int passes, float strength)
{
    float g = std::sqrt(static_cast<float>(20 - passes) / 20.0f) * 0.45f * strength + 0.25f;
    if (g < 0.5f)
        g *= 0.25f;
    return g >= 0.5f ? (g - 0.375f) * 10.0f : g * 10.0f;
}

}  // namespace highlight

int MP_calcPixelHighlightRecover(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    static thread_local MP_FrameBlock mapBlock;
    auto* map = static_cast<unsigned short*>(mapBlock.get(pixels * sizeof(unsigned short)));
    auto* result = static_cast<unsigned short*>(MP_FrameScratch(pixels * 3 * sizeof(unsigned short)));
    if (!map || !result)
        return MP_OUTOFMEMORY;

    const float strength = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    const float smoothing = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    highlight::RecoverState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    // The artefact filter's weights (with the operator's strength); without them the record's weights.
    MP_FrameWeights weights;
    s.weights = weights.make(strength, source, width, height, sourceBpp, destinationBpp, params);
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.powerExponent1 = MP_clamp(params->p[2][0], 0.0f, 1.0f) + 1.0f;
    s.strength = static_cast<int>(strength * 16384.0f);
    s.wr = MP_weight14(params->lumr);
    s.wg = MP_weight14(params->lumg);
    s.wb = MP_weight14(params->lumb);
    s.map = map;
    MP_FrameRunValueBands(highlight::recoverLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    MP_FrameRunRows(highlight::recoverGreyBand, MP_FrameTask(s), height, MP_FrameBandCount());

    const float side = static_cast<float>(std::max(width, height));
    const int radius = 2 * static_cast<int>(side * (0.15f * smoothing * smoothing + 0.001f) * 0.5f);
    if (highlight::blurMap(map, width, height, radius) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // Pass 0 reads the input, the others the result image; the last one writes the destination directly
    // unless the result is to be blended over the input.
    // With AVX2 one run takes every pixel through all passes.
    const bool together = MP_HAVE_VECTOR_KERNELS && MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    const int runs = together ? 1 : highlight::kRecoverPasses;
    for (int pass = 0; pass < runs; ++pass) {
        s.source = pass == 0 ? source : result;
        s.destination = pass == runs - 1 && !blend ? destination : result;
#if MP_HAVE_VECTOR_KERNELS
        const MP_TaskFunc band = together ? highlight::recoverAllBand : highlight::recoverBand;
#else
        const MP_TaskFunc band = highlight::recoverBand;
#endif
        if (const int r = MP_FrameRunPasses(band, MP_FrameTask(s), height, 0); r != MP_SUCCESS)
            return r;
        MP_ReportProgress(static_cast<float>(pass + 1) / static_cast<float>(runs));
    }
    if (blend) {
        s.source = source;
        s.destination = destination;
        s.result = result;
        return MP_FrameRunPasses(highlight::recoverBlendBand, MP_FrameTask(s), height, 0);
    }
    return MP_SUCCESS;
}

int MP_calcPixelHighlightProtect(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params)
{
    const int passes = highlight::protectPasses(MP_clamp(params->p[0][0], 0.0f, 1.0f));
    highlight::ProtectState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.powerExponent = highlight::protectExponent(passes, MP_clamp(params->p[2][0], 0.0f, 1.0f));
    MP_FrameRunValueBands(highlight::protectLUTBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.protection = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    // Every pass after the first works on the last result, in place or not, so both give the same image.
    for (int pass = 0; pass < passes; ++pass) {
        s.source = pass == 0 ? source : destination;
        if (const int r = MP_FrameRunPasses(highlight::protectBand, MP_FrameTask(s), height, 0); r != MP_SUCCESS)
            return r;
    }
    return MP_SUCCESS;
}
