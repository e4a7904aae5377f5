// Film looks. Bleach bypass: an S-shaped contrast curve applied as a luminance gain to all three channels,
// then a partial desaturation toward the gained colour's own luminance, weighted by a masking curve over
// the luminance. Sin City: the picture turns grey through a gradation curve except where a pixel's colour
// direction is close to a chosen colour, which stays and is strengthened; the inverse greys the pixels near
// the chosen colour and keeps the others' strengthened colour.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/tone/drivers.h"

namespace filmlooks {

struct State : MP_BandState {
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    // Bleach bypass: the ordinates of the contrast knots at x = 0, 0.2 ... 1, and e.
    float knots[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    float desaturation = 0.0f;
    // Sin City: the colour curve (ln(x + 1))^power * scale and the chosen colour (0..1).
    float power = 3.0f;
    float scale = 1.0f;
    float chosen[3] = {0.0f, 0.0f, 0.0f};
};

// Table index of a value of 0..1; a luminance past 1 (weights summing above 1) keeps the last entry
// rather than wrapping to the dark ones.
inline int tableIndex(float v) { return static_cast<int>(MP_clamp(v * 65535.0f, 0.0f, 65535.0f)); }

// MP_curveTable = the contrast gain; MP_curveTable2 = the masking curve of block 2.
// The gain is meant as Sc(x) / x, Sc the spline through (0, 0), (0.2, y1) .. (1, 1). The engine's curve
// spline puts its end knots at -0.01 and 1.01 instead, which makes Sc(x) / x about 10 near black even on
// the diagonal (a neutral strength would lift near-black pixels tenfold). So the gain is taken against
// that spline's own diagonal D: Sc(x) / D(x), exactly 1 at strength 0 and within a few thousandths of the
// intended gain elsewhere; D(x) >= 0.009, and black keeps gain times 0 = 0. MP_curveTable3 holds D.
void bleachTableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float* k = s.knots;
    MP_cubicSplineFromCoefficients(t.first_row, t.end_row, MP_curveTable, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, k[0],
                                   k[1], k[2], k[3], k[4], k[5]);
    MP_cubicSplineFromCoefficients(t.first_row, t.end_row, MP_curveTable3, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f,
                                   0.2f, 0.4f, 0.6f, 0.8f, 1.0f);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = MP_curveTable3[i] > 0.0f ? MP_curveTable[i] / MP_curveTable3[i] : 1.0f;
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 2);
}

// One colour c of 0..`top` (1, or 65535 in the plain worker) and the table index of its luminance.
inline void bleach(const State& s, const float* c, float top, int index, float* r)
{
    const float gain = MP_curveTable[index];
    const float w = MP_curveTable2[index];
    const float x[3] = {MP_fmin(top, gain * c[0]), MP_fmin(top, gain * c[1]), MP_fmin(top, gain * c[2])};
    const float lx = s.lumr * x[0] + s.lumg * x[1] + s.lumb * x[2];
    const float e = s.desaturation;
    for (int k = 0; k < 3; ++k)
        r[k] = (1.0f - w) * c[k] + w * ((1.0f - e) * x[k] + e * lx);
}

#if MP_HAVE_VECTOR_KERNELS
// The plain worker's pixels x..x + 7 of a row: the same operations in the same order, the table reads as
// gathers, MP_clamp and MP_fmin as compares and blends (a NaN takes the same side as in the plain loop).
MP_TARGET_AVX2 void bleach8(const State& s, const unsigned short* in, unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = MP_RgbChannel(pixels, k);
    const __m256 lr = _mm256_set1_ps(s.lumr), lg = _mm256_set1_ps(s.lumg), lb = _mm256_set1_ps(s.lumb);
    const __m256 top = _mm256_set1_ps(65535.0f), zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lr, c[0]), _mm256_mul_ps(lg, c[1])),
                                     _mm256_mul_ps(lb, c[2]));
    // MP_clamp(lum, 0, 65535): 0 unless lum >= 0 (NaN included), 65535 above it.
    __m256 held = _mm256_blendv_ps(zero, lum, _mm256_cmp_ps(lum, zero, _CMP_GE_OQ));
    held = _mm256_blendv_ps(top, held, _mm256_cmp_ps(held, top, _CMP_LE_OQ));
    const __m256i index = _mm256_cvttps_epi32(held);
    const __m256 gain = _mm256_i32gather_ps(MP_curveTable, index, 4);
    const __m256 w = _mm256_i32gather_ps(MP_curveTable2, index, 4);
    __m256 x[3];
    for (int k = 0; k < 3; ++k) {
        // MP_fmin(65535, g): 65535 where 65535 <= g, g otherwise (NaN included).
        const __m256 g = _mm256_mul_ps(gain, c[k]);
        x[k] = _mm256_blendv_ps(g, top, _mm256_cmp_ps(top, g, _CMP_LE_OQ));
    }
    const __m256 lx = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lr, x[0]), _mm256_mul_ps(lg, x[1])),
                                    _mm256_mul_ps(lb, x[2]));
    const __m256 e = _mm256_set1_ps(s.desaturation), keep = _mm256_set1_ps(1.0f - s.desaturation);
    const __m256 rest = _mm256_sub_ps(one, w);
    const __m256 grey = _mm256_mul_ps(e, lx);
    __m128i r[3];
    for (int k = 0; k < 3; ++k)
        r[k] = MP_RgbClamped16(_mm256_add_ps(_mm256_mul_ps(rest, c[k]),
                                             _mm256_mul_ps(w, _mm256_add_ps(_mm256_mul_ps(keep, x[k]), grey))));
    MP_RgbStore8(out, r[0], r[1], r[2]);
}
#endif

void bleachPlainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        size_t i = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            for (; i + 24 <= rowLength; i += 24)
                bleach8(s, in + i, out + i);
#endif
        for (; i < rowLength; i += 3) {
            const float c[3] = {static_cast<float>(in[i]), static_cast<float>(in[i + 1]),
                                static_cast<float>(in[i + 2])};
            const float lum = s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2];
            float r[3];
            bleach(s, c, 65535.0f, static_cast<int>(MP_clamp(lum, 0.0f, 65535.0f)), r);
            out[i] = MP_FrameClamp16(r[0]);
            out[i + 1] = MP_FrameClamp16(r[1]);
            out[i + 2] = MP_FrameClamp16(r[2]);
        }
    }
}

void bleachBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) {
        bleach(s, c, 1.0f, tableIndex(s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2]), r);
    });
}

// MP_curveTable = the grey curve of block 0; MP_curveTable2 = the colour curve (ln(x + 1))^power * scale.
void MP_SinCityLUTBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable, t.params, 0);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable2[i] = std::pow(std::log(static_cast<float>(i) / 65535.0f + 1.0f), s.power) * s.scale;
}

// Sin City (Inverse false) or its inverse of one colour c (0..1), with t the unit direction of the chosen
// colour.
template <bool Inverse>
inline void sinCity(const State& s, const float* t, const float* c, float* r)
{
    const float rr = c[0] + MP_EPSILON, gg = c[1] + MP_EPSILON, bb = c[2] + MP_EPSILON;
    const float inv = 1.0f / std::sqrt(gg * gg + rr * rr + bb * bb);
    // Sum of absolute differences of the unit directions, scaled to 0 .. about 0.67.
    const float d = (std::fabs(t[1] - gg * inv) + std::fabs(t[0] - rr * inv) + std::fabs(t[2] - bb * inv)) * 0.333333f;
    float colourWeight;
    if (Inverse) {
        const float f = MP_fmax(0.0f, d * 1.2f - 0.2f);
        float q = (1.0f - f) * (1.0f - f);
        q *= q;
        colourWeight = 1.0f - q;
    } else {
        float w = (1.0f - d) * (1.0f - d);
        w *= w;
        colourWeight = w * w;
    }
    const float greyWeight = 1.0f - colourWeight;
    // The colour curve darkens weak channels more than strong ones; K restores the channel sum.
    const float cc[3] = {MP_curveTable2[tableIndex(c[0])], MP_curveTable2[tableIndex(c[1])],
                         MP_curveTable2[tableIndex(c[2])]};
    const float sum = cc[0] + cc[1] + cc[2];
    const float k = sum > 0.0f ? (c[0] + c[1] + c[2]) / sum : 1.0f;
    const float grey = MP_curveTable[tableIndex(s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2])];
    for (int i = 0; i < 3; ++i)
        r[i] = colourWeight * MP_fmin(1.0f, cc[i] * k) + greyWeight * grey;
}

inline void chosenDirection(const State& s, float* t)
{
    float v[3] = {s.chosen[0] + MP_EPSILON, s.chosen[1] + MP_EPSILON, s.chosen[2] + MP_EPSILON};
    MP_normalize3(t, v);
}

template <bool Inverse>
void sinCityPlainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    float dir[3];
    chosenDirection(s, dir);
    MP_FramePlainRows(s, t, [&](const unsigned short*, const float* c, float* r, int, int) {
        sinCity<Inverse>(s, dir, c, r);
    });
}

template <bool Inverse>
void sinCityBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    float dir[3];
    chosenDirection(s, dir);
    MP_FrameBlendRows(s, t, [&s, &dir](const unsigned short*, const float* c, float* r, int, int) {
        sinCity<Inverse>(s, dir, c, r);
    });
}

template <bool Inverse>
int runSinCity(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params)
{
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelSinCity")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.power = 3.0f;
    // 1 / (ln 2)^3, so that the colour curve reaches 1 at x = 1.
    s.scale = 1.0f / static_cast<float>(std::pow(std::log(2.0), 3.0));
    MP_FrameRunValueBands(MP_SinCityLUTBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    s.chosen[0] = params->p[1][2];
    s.chosen[1] = params->p[1][3];
    s.chosen[2] = params->p[1][4];
    return MP_FrameRunPasses(s.blend ? sinCityBlendBand<Inverse> : sinCityPlainBand<Inverse>, MP_FrameTask(s), height,
                             8);
}

}  // namespace filmlooks

int MP_calcPixelBleachBypass(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params)
{
    filmlooks::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Contrast knots on the diagonal at strength 0, a steeper S as it grows (0.04, 0.16, 0.84, 0.96 at 1).
    const float p0 = params->p[0][0];
    const float y1 = MP_pow(0.2f, p0 + 1.0f), y2 = MP_pow(0.4f, p0 + 1.0f);
    const float knots[6] = {0.0f, y1, y2, 1.0f - y2, 1.0f - y1, 1.0f};
    for (int k = 0; k < 6; ++k)
        s.knots[k] = knots[k];
    MP_FrameRunValueBands(filmlooks::bleachTableBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.desaturation = params->p[1][0];
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    return MP_FrameRunPasses(s.blend ? filmlooks::bleachBlendBand : filmlooks::bleachPlainBand, MP_FrameTask(s), height,
                             4);
}

int MP_calcSinCity(MP_SinCityForm form, int width, int height, unsigned short* source, unsigned short* destination,
                   MP_Params* params)
{
    return form == MP_SinCityForm::Inverse ? filmlooks::runSinCity<true>(width, height, source, destination, params)
                                           : filmlooks::runSinCity<false>(width, height, source, destination, params);
}
