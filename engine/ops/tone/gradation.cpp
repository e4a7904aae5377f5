// Gradation curves: a user-drawn curve of six knots (the natural spline through (-0.01, y0), (x1, y1) ...
// (x4, y4), (1.01, y5)) bends the tonal scale. The main operator turns it into a gain table,
// gain(l) = curve(l) / l, looked up by the pixel's luminance and applied to all three channels alike, so
// the channel ratios stay; the logarithmic variant squares the knots first. The HSL and HSV variants map
// the lightness or the value through the curve itself.
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/tone/drivers.h"

namespace gradation {

struct State : MP_BandState {
    float* gain = nullptr;  // gain table (65536 floats), or the curve itself for the colour-model variants
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// Gain table: the curve at i / 65535, divided by i / 65535 (entry 0 is 0).
void gainLUTBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, s.gain, t.params, 0);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.gain[i] = i == 0 ? 0.0f : s.gain[i] / (static_cast<float>(i) * MP_INV65535);
}

// Table index of a luminance on the 0..65535 scale: trunc, low 16 bits.
inline int luminanceIndex(float l) { return static_cast<int>(MP_clamp(l, 0.0f, 16777215.0f)) & 0xFFFF; }

// Luminance by the header weights, or by the pixel's own weights of the artefact filter (of 32767).
inline float luminance(const State& s, const unsigned short* w, float r, float g, float b)
{
    if (w)
        return w[0] / 32767.0f * r + w[1] / 32767.0f * g + w[2] / 32767.0f * b;
    return s.lumr * r + s.lumg * g + s.lumb * b;
}

// Pixels per step of gainRow: its work arrays stay in the L1 cache.
constexpr int kGainChunk = 256;

// The gain of the pixel's luminance on every channel of n pixels, out = trunc(min(gain * channel, 65535)),
// with the luminance by the header weights or, when w is given, by the pixel's own weights. In three plain
// loops per chunk, so that the arithmetic vectorises around the table lookup: the channels and table
// indices, the lookups, the products. in and out may be the same row: every chunk is read into the work
// arrays before any of it is written.
MP_VECTOR_CLONES void gainRow(const State& s, const unsigned short* in, const unsigned short* w, unsigned short* out,
                              int n)
{
    const float* __restrict gain = s.gain;
    const float lr = s.lumr, lg = s.lumg, lb = s.lumb;
    float c[3 * kGainChunk];
    int index[kGainChunk];
    float k[kGainChunk];
    for (int x0 = 0; x0 < n; x0 += kGainChunk) {
        const int m = MP_min(kGainChunk, n - x0);
        const unsigned short* a = in + 3 * static_cast<size_t>(x0);
        for (int i = 0; i < 3 * m; ++i)
            c[i] = a[i];
        if (w) {
            const unsigned short* wa = w + 3 * static_cast<size_t>(x0);
            for (int p = 0; p < m; ++p)
                index[p] = luminanceIndex(wa[3 * p] / 32767.0f * c[3 * p] + wa[3 * p + 1] / 32767.0f * c[3 * p + 1] +
                                          wa[3 * p + 2] / 32767.0f * c[3 * p + 2]);
        } else {
            for (int p = 0; p < m; ++p)
                index[p] = luminanceIndex(lr * c[3 * p] + lg * c[3 * p + 1] + lb * c[3 * p + 2]);
        }
        for (int p = 0; p < m; ++p)
            k[p] = gain[index[p]];
        unsigned short* o = out + 3 * static_cast<size_t>(x0);
        for (int p = 0; p < m; ++p) {
            o[3 * p] = MP_FrameClamp16(k[p] * c[3 * p]);
            o[3 * p + 1] = MP_FrameClamp16(k[p] * c[3 * p + 1]);
            o[3 * p + 2] = MP_FrameClamp16(k[p] * c[3 * p + 2]);
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS

// gainRow by the header weights, eight pixels a step, with the plain row's arithmetic in its order (no
// fused multiply-add), so that every sample comes out bit for bit as there; the last n % 8 pixels go to
// gainRow. The channels are split and joined by byte shuffles instead of the compiler's permute chains.
MP_TARGET_AVX2 void gainRowAVX2(const State& s, const unsigned short* in, unsigned short* out,
                                                  int n)
{
    const float* gain = s.gain;
    const __m256 lr = _mm256_set1_ps(s.lumr), lg = _mm256_set1_ps(s.lumg), lb = _mm256_set1_ps(s.lumb);
    const __m256 zero = _mm256_setzero_ps(), top = _mm256_set1_ps(16777215.0f);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const MP_RgbPixels8 a = MP_RgbLoad8(in + 3 * static_cast<size_t>(x));
        const __m256 r = MP_RgbChannel(a, 0), g = MP_RgbChannel(a, 1), b = MP_RgbChannel(a, 2);
        __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lr, r), _mm256_mul_ps(lg, g)), _mm256_mul_ps(lb, b));
        // MP_clamp(l, 0, 16777215): NaN goes to 0 as there.
        l = _mm256_min_ps(_mm256_max_ps(l, zero), top);
        const __m256i index = _mm256_and_si256(_mm256_cvttps_epi32(l), low16);
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
        const __m256 k = _mm256_setr_ps(gain[at[0]], gain[at[1]], gain[at[2]], gain[at[3]], gain[at[4]], gain[at[5]],
                                        gain[at[6]], gain[at[7]]);
        MP_RgbStore8(out + 3 * static_cast<size_t>(x), MP_RgbClamped16(_mm256_mul_ps(k, r)),
                     MP_RgbClamped16(_mm256_mul_ps(k, g)), MP_RgbClamped16(_mm256_mul_ps(k, b)));
    }
    if (x < n)
        gainRow(s, in + 3 * static_cast<size_t>(x), nullptr, out + 3 * static_cast<size_t>(x), n - x);
}
#endif

void gainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
#if MP_HAVE_VECTOR_KERNELS
    if (!s.weights && MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
        for (int y = t.first_row; y < t.end_row; ++y)
            gainRowAVX2(s, s.source + rowLength * y, s.destination + rowLength * y, s.width);
        return;
    }
#endif
    for (int y = t.first_row; y < t.end_row; ++y)
        gainRow(s, s.source + rowLength * y, s.weights ? s.weights + rowLength * y : nullptr,
                s.destination + rowLength * y, s.width);
}

void gainBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float* gain = s.gain;
    const size_t width = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, gain, width](const unsigned short* in, const float* c, float* r, int x, int y) {
        const unsigned short* w = s.weights ? s.weights + (width * y + x) * 3 : nullptr;
        const float k = gain[luminanceIndex(luminance(s, w, c[0], c[1], c[2]) * 65535.0f)];
        r[0] = MP_fmin(k * c[0], 1.0f);
        r[1] = MP_fmin(k * c[1], 1.0f);
        r[2] = MP_fmin(k * c[2], 1.0f);
    });
}

// The curve on the HSL lightness or the HSV value of a colour c (0..1), into r.
template <bool HSL>
inline void mapThroughCurve(const float* curve, const float* c, float* r)
{
    float h = 0.0f, sat = 0.0f, l = 0.0f;
    if (HSL)
        MP_RGBtoHSL(c[0], c[1], c[2], &h, &sat, &l);
    else
        MP_RGBtoHSV(c[0], c[1], c[2], &h, &sat, &l);
    const float mapped = curve[static_cast<int>(MP_clamp(l, 0.0f, 1.0f) * 65535.0f)];
    r[0] = r[1] = r[2] = mapped;
    if (HSL)
        MP_HSLtoRGB(h, sat, mapped, &r[0], &r[1], &r[2]);
    else
        MP_HSVtoRGB(h, sat, mapped, &r[0], &r[1], &r[2]);
}

template <bool HSL>
void colourModelBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        mapThroughCurve<HSL>(s.gain, c, r);
    });
}

template <bool HSL>
void colourModelBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        mapThroughCurve<HSL>(s.gain, c, r);
    });
}

void setLuminanceWeights(State& s, const MP_Params* params)
{
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
}

// The HSL and HSV drivers: the curve itself in MP_curveTable, one group of row bands, one report.
template <bool HSL>
int runColourModel(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params)
{
    State s;
    if (MP_FramePrepareBlend(s, width, height, params,
                             MP_GetKernelBlocks("MP_calcPixelGradationHSLLagrange")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.gain = MP_curveTable;
    MP_FrameRunValueBands(MP_BandSplineLUTControl0, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    MP_FrameRunRows(blend ? colourModelBlendBand<HSL> : colourModelBand<HSL>, MP_FrameTask(s), height,
                    MP_FrameBandCountBySize(width, height));
    MP_FrameReportDone();
    return MP_SUCCESS;
}

}  // namespace gradation

void MP_BandSplineLUTControl0(TaskFuncParams t)
{
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable, t.params, 0);
}

int MP_calcPixelGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params)
{
    gradation::State s;
    // Without the weight image (filter off, or no memory for it) the header weights steer the gain.
    MP_FrameWeights weights;
    s.weights = weights.make(0.25f, source, width, height, sourceBpp, destinationBpp, params);
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    gradation::setLuminanceWeights(s, params);
    s.gain = MP_curveTable;
    MP_FrameRunValueBands(gradation::gainLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    MP_FrameRunRows(blend ? gradation::gainBlendBand : gradation::gainBand, MP_FrameTask(s), height,
                    MP_FrameBandCountBySize(width, height));
    MP_FrameReportDone();
    return MP_SUCCESS;
}

int MP_calcPixelLogGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                     int sourceBpp, int destinationBpp, MP_Params* params)
{
    // The knots act squared: a knot stored as (0.5, 0.5) bends the curve at (0.25, 0.25). The record keeps
    // the squared values.
    for (int i = 0; i < 12; ++i)
        params->p[0][i] *= params->p[0][i];
    auto* gain = static_cast<float*>(MP_FrameScratch(MP_TABLE_SIZE * sizeof(float)));
    if (!gain)
        return MP_OUTOFMEMORY;
    gradation::State s;
    bool weightsMissing = false;
    MP_FrameWeights weights;
    s.weights = weights.make(0.25f, source, width, height, sourceBpp, destinationBpp, params, &weightsMissing);
    if (weightsMissing)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    gradation::setLuminanceWeights(s, params);
    s.gain = gain;
    MP_FrameRunValueBands(gradation::gainLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    return MP_FrameRunPasses(blend ? gradation::gainBlendBand : gradation::gainBand, MP_FrameTask(s), height, 8);
}

int MP_calcGradationModel(MP_GradationModel model, int width, int height, unsigned short* source,
                          unsigned short* destination, MP_Params* params)
{
    return model == MP_GradationModel::Hsl ? gradation::runColourModel<true>(width, height, source, destination, params)
                                           : gradation::runColourModel<false>(width, height, source, destination, params);
}

