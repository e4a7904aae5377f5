// Light and shadow: two tone curves weighted by the pixel's luminance L. The light curve x^(eL^2) acts
// with weight L^2 (on the highlights), the shadow curve (0.999 x + 0.001)^eS with weight (1 - L) / 2 (on
// the shadows). LightShadow first clips: pixels below the shadow level turn black, pixels above the
// highlight level are pulled down to it at their hue; the adjust operation of the iterative tone mappers
// applies the curves alone. ColorLightShadow moves highlight or shadow colours toward a log-power curve of
// each channel at a kept channel sum, so greys stay grey.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"

namespace lightshadow {

struct State : MP_BandState {
    float highlight = 1.0f;  // a: pixels above this luminance are pulled down to it
    float shadow = 0.0f;     // e: pixels below it turn black
    float lightExponent = 1.0f;   // eL^2 (light curve) or the highlight exponent (colour curves)
    float shadowExponent = 1.0f;  // eS or the shadow exponent
    float tableScale = 1.0f;      // 1 or 65535: the scale the curves are stored on
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int wr = 0, wg = 0, wb = 0;  // trunc(weight * 16384)
    const float* light = nullptr;
    const float* dark = nullptr;
};

// Index of a channel value on the table's scale (0..1 times 65535, or already 0..65535), kept within it.
inline int tableIndex(float v) { return static_cast<int>(MP_clamp(v, 0.0f, 65535.0f)); }

void curveLUTBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float x = static_cast<float>(i) * MP_INV65535;
        MP_curveTable[i] = MP_clamp(MP_pow(x, s.lightExponent), 0.0f, 1.0f) * s.tableScale;
        MP_curveTable2[i] = MP_clamp(MP_pow(x * 0.999f + 0.001f, s.shadowExponent), 0.0f, 1.0f) * s.tableScale;
    }
}

// The two curves on channels c (on the table's scale, 65535 units when `unit` is 65535) of a pixel of
// luminance l (0..1), with the clip first when Clip.
template <bool Clip>
inline void curves(const State& s, float l, const float* c, float* r, float unit)
{
    float k = 1.0f;
    if (Clip) {
        if (l < s.shadow)
            k = 0.0f;
        else if (l > s.highlight)
            k = s.highlight / l;
    }
    const float w1 = l * l;
    const float w2 = (1.0f - l) * 0.5f;
    for (int i = 0; i < 3; ++i) {
        const float c0 = c[i] * k;
        const float c1 = w1 * s.light[tableIndex(c0 * unit)] + (1.0f - w1) * c0;
        r[i] = w2 * s.dark[tableIndex(c1 * unit)] + (1.0f - w2) * c1;
    }
}

#if MP_HAVE_VECTOR_KERNELS
// Table entries at trunc(min(max(v, 0), 65535)) of eight lanes, as tableIndex (NaN to 0). Read entry by
// entry: on the processors measured that beats a gather.
MP_TARGET_AVX2 inline __m256 tableAt(const float* table, __m256 v)
{
    v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
    alignas(32) int i[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(i), _mm256_cvttps_epi32(v));
    return _mm256_setr_ps(table[i[0]], table[i[1]], table[i[2]], table[i[3]], table[i[4]], table[i[5]], table[i[6]],
                          table[i[7]]);
}

// Table entries at the samples p[0], p[3], .. p[21] of eight pixels: tableAt of the samples' values, which
// need no clamp.
MP_TARGET_AVX2 inline __m256 tableAtSamples(const float* table, const unsigned short* p)
{
    return _mm256_setr_ps(table[p[0]], table[p[3]], table[p[6]], table[p[9]], table[p[12]], table[p[15]], table[p[18]],
                          table[p[21]]);
}

// The plain rows' pixels of one row eight at a time, each lane with the plain loop's operations in its
// order; returns how many samples it did, the rest is left to the plain loop.
template <bool Clip>
MP_TARGET_AVX2 size_t vectorRow(const State& s, const unsigned short* in, unsigned short* out, size_t rowLength,
                                float lr, float lg, float lb)
{
    const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f);
    const __m256 shadow = _mm256_set1_ps(s.shadow), highlight = _mm256_set1_ps(s.highlight);
    const __m256 wr = _mm256_set1_ps(lr), wg = _mm256_set1_ps(lg), wb = _mm256_set1_ps(lb);
    size_t i = 0;
    for (; i + 24 <= rowLength; i += 24) {
        const MP_RgbPixels8 pixels = MP_RgbLoad8(in + i);
        __m256 c[3] = {MP_RgbChannel(pixels, 0), MP_RgbChannel(pixels, 1), MP_RgbChannel(pixels, 2)};
        const __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wr, c[0]), _mm256_mul_ps(wg, c[1])),
                                       _mm256_mul_ps(wb, c[2]));
        // Unclipped channels are the samples themselves, whose light entries are read at the samples.
        bool clipped = false;
        if constexpr (Clip) {
            const __m256 above = _mm256_cmp_ps(l, highlight, _CMP_GT_OQ);
            const __m256 below = _mm256_cmp_ps(l, shadow, _CMP_LT_OQ);
            if (_mm256_movemask_ps(_mm256_or_ps(above, below)) != 0) {
                clipped = true;
                const __m256 k = _mm256_andnot_ps(below, _mm256_blendv_ps(one, _mm256_div_ps(highlight, l), above));
                for (__m256& v : c)
                    v = _mm256_mul_ps(v, k);
            }
        }
        const __m256 w1 = _mm256_mul_ps(l, l);
        const __m256 w2 = _mm256_mul_ps(_mm256_sub_ps(one, l), half);
        const __m256 v1 = _mm256_sub_ps(one, w1), v2 = _mm256_sub_ps(one, w2);
        __m128i r[3];
        for (int k = 0; k < 3; ++k) {
            const __m256 light = clipped ? tableAt(s.light, c[k]) : tableAtSamples(s.light, in + i + k);
            const __m256 c1 = _mm256_add_ps(_mm256_mul_ps(w1, light), _mm256_mul_ps(v1, c[k]));
            const __m256 c2 = _mm256_add_ps(_mm256_mul_ps(w2, tableAt(s.dark, c1)), _mm256_mul_ps(v2, c1));
            r[k] = MP_RgbClamped16(c2);
        }
        MP_RgbStore8(out + i, r[0], r[1], r[2]);
    }
    return i;
}
#endif

// Plain rows: channels on the 0..65535 scale, tables multiplied by 65535.
template <bool Clip>
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const float lr = s.lumr * MP_INV65535, lg = s.lumg * MP_INV65535, lb = s.lumb * MP_INV65535;
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        size_t first = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            first = vectorRow<Clip>(s, in, out, rowLength, lr, lg, lb);
#endif
        for (size_t i = first; i < rowLength; i += 3) {
            const float c[3] = {static_cast<float>(in[i]), static_cast<float>(in[i + 1]), static_cast<float>(in[i + 2])};
            float r[3];
            curves<Clip>(s, lr * c[0] + lg * c[1] + lb * c[2], c, r, 1.0f);
            out[i] = MP_FrameClamp16(r[0]);
            out[i + 1] = MP_FrameClamp16(r[1]);
            out[i + 2] = MP_FrameClamp16(r[2]);
        }
    }
}

template <bool Clip>
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        curves<Clip>(s, s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2], c, r, 65535.0f);
    });
}

void colourLUTBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float highNorm = 1.0f / MP_pow(std::log(2.0f), s.lightExponent);
    const float darkNorm = 1.0f / MP_pow(std::log(2.0f), s.shadowExponent);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float l = std::log(1.0f + static_cast<float>(i) * MP_INV65535);
        MP_curveTable[i] = MP_pow(l, s.lightExponent) * highNorm;
        MP_curveTable2[i] = MP_pow(l, s.shadowExponent) * darkNorm;
    }
}

// Colour of a 16-bit pixel toward its curve colour at the same channel sum, weighted by how far its
// luminance lies from the middle: c' = (1 - t) c + t k T[C], k = (r + g + b) / (T[R] + T[G] + T[B]).
inline void colourCurves(const State& s, const unsigned short* in, const float* c, float* r)
{
    // Formed in 64 bits: weights summing above 1 would overflow 32. The index is kept within the table.
    const int64_t sum = (static_cast<int64_t>(s.wr) * in[0] + static_cast<int64_t>(s.wg) * in[1] +
                         static_cast<int64_t>(s.wb) * in[2]) >> 14;
    const int index = static_cast<int>(sum < 0 ? 0 : (sum > 65535 ? 65535 : sum));
    const float l = static_cast<float>(index) * MP_INV65535;
    const bool dark = index < 32767;
    const float t = dark ? (0.5f - l) * 2.0f : (l - 0.5f) * 2.0f;
    const float* curve = dark ? s.dark : s.light;
    const float d = curve[in[0]] + curve[in[1]] + curve[in[2]];
    const float k = d > 0.0f ? (c[0] + c[1] + c[2]) / d : 1.0f;
    for (int i = 0; i < 3; ++i)
        r[i] = (1.0f - t) * c[i] + t * k * curve[in[i]];
}

void colourBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int, int) {
        colourCurves(s, in, c, r);
    });
}

void colourBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int, int) {
        colourCurves(s, in, c, r);
    });
}

// Light and shadow exponents of blocks 2 and 3: (1 - value) * 1.9 + 0.05, the light one squared in the curve.
void setCurves(State& s, const MP_Params* params, bool blend)
{
    const float light = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    s.lightExponent = light * light;
    s.shadowExponent = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
    s.tableScale = blend ? 1.0f : 65535.0f;
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    s.light = MP_curveTable;
    s.dark = MP_curveTable2;
    MP_FrameRunValueBands(curveLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
}

// Exponent of a colour slider: f = value * 0.99 + 0.01, a quarter of it below 0.5; then (f - 0.375) * 10
// from 0.5 on, else f * 10 (0.025 at 0, 1.3 at the default 0.5, 6.25 at 1).
float colourExponent(float value)
{
    float f = value * 0.99f + 0.01f;
    if (f < 0.5f)
        f *= 0.25f;
    return f >= 0.5f ? (f - 0.375f) * 10.0f : f * 10.0f;
}

}  // namespace lightshadow

int MP_calcPixelLightShadow(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                            int destinationBpp, MP_Params* params)
{
    lightshadow::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    lightshadow::setCurves(s, params, blend);
    s.highlight = params->p[0][0] * 0.5f + 0.5f;
    s.shadow = params->p[1][0] * 0.5f;
    return MP_FrameRunPasses(blend ? lightshadow::blendBand<true> : lightshadow::plainBand<true>, MP_FrameTask(s),
                             height, 8);
}

int MP_calcLightShadowAdjust(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params, unsigned short* buffer,
                             unsigned short* weightBuffer)
{
    if (!buffer || !weightBuffer)
        return MP_SUCCESS;
    lightshadow::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelLightShadow")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    lightshadow::setCurves(s, params, blend);
    MP_FrameRunRows(blend ? lightshadow::blendBand<false> : lightshadow::plainBand<false>, MP_FrameTask(s), height,
                    MP_FrameBandCount());
    MP_FrameReportDone();
    return MP_SUCCESS;
}

int MP_calcPixelColorLightShadow(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params)
{
    lightshadow::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.lightExponent = lightshadow::colourExponent(params->p[0][0]);
    s.shadowExponent = lightshadow::colourExponent(params->p[1][0]);
    MP_FrameRunValueBands(lightshadow::colourLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.light = MP_curveTable;
    s.dark = MP_curveTable2;
    s.wr = MP_weight14(params->lumr);
    s.wg = MP_weight14(params->lumg);
    s.wb = MP_weight14(params->lumb);
    return MP_FrameRunPasses(blend ? lightshadow::colourBlendBand : lightshadow::colourBand, MP_FrameTask(s), height,
                             8);
}
