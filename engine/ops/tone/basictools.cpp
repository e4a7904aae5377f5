// Brightness, contrast and gamma in one pass, each weighted per pixel by a masking curve of the pixel's
// luminance: with the mask t and a channel c (0..1), v = ((t b + c - 0.5) k + 0.5) t + (1 - t) c clamped
// to 0..1 (brightness b in -1..1 and contrast k in 0..2 scaled in by the mask), then the gamma table at v
// mixed in by the mask again, t gamma(v) + (1 - t) c.
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/tone/drivers.h"

namespace basictools {

struct State : MP_BandState {
    float brightness = 0.0f;  // b
    float contrast = 1.0f;    // k
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const float* gamma = nullptr;  // (i / 65535)^exponent
    const float* mask = nullptr;   // masking curve 0..1 by luminance
};

// Table index of a 0..1 value: trunc(v * 65535) kept within the table, also when luminance weights summing
// above 1 carry the luminance past 1.
inline int tableIndex(float v) { return static_cast<int>(MP_clamp(v * 65535.0f, 0.0f, 65535.0f)); }

// The tool's colour (0..1) of a pixel c (0..1) into r.
inline void tools(const State& s, const float* c, float* r)
{
    const float t = s.mask[tableIndex(s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2])];
    const float tb = t * s.brightness;
    for (int k = 0; k < 3; ++k) {
        const float v = MP_clamp(((tb + c[k] - 0.5f) * s.contrast + 0.5f) * t + (1.0f - t) * c[k], 0.0f, 1.0f);
        r[k] = t * s.gamma[static_cast<int>(v * 65535.0f)] + (1.0f - t) * c[k];
    }
}

#if MP_HAVE_VECTOR_KERNELS
// Eight pixels of tools() from in to out, stored as the frame's plain rows store them (MP_FrameTo16).
MP_TARGET_AVX2 void plain8(const State& s, const unsigned short* in, unsigned short* out)
{
    const MP_RgbPixels8 v = MP_RgbLoad8(in);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), scale = _mm256_set1_ps(65535.0f);
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_mul_ps(MP_RgbChannel(v, k), _mm256_set1_ps(MP_INV65535));
    __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(s.lumr), c[0]),
                                           _mm256_mul_ps(_mm256_set1_ps(s.lumg), c[1])),
                             _mm256_mul_ps(_mm256_set1_ps(s.lumb), c[2]));
    // tableIndex: NaN and anything below 0 give 0 (max returns its second operand on NaN).
    l = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(l, scale), zero), scale);
    const __m256 t = _mm256_i32gather_ps(s.mask, _mm256_cvttps_epi32(l), 4);
    const __m256 tb = _mm256_mul_ps(t, _mm256_set1_ps(s.brightness));
    const __m256 keep = _mm256_sub_ps(one, t);
    const __m256 half = _mm256_set1_ps(0.5f), contrast = _mm256_set1_ps(s.contrast);
    __m128i r[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 rest = _mm256_mul_ps(keep, c[k]);
        __m256 x = _mm256_add_ps(
            _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_add_ps(tb, c[k]), half), contrast), half), t),
            rest);
        x = _mm256_min_ps(_mm256_max_ps(x, zero), one);
        const __m256 g = _mm256_i32gather_ps(s.gamma, _mm256_cvttps_epi32(_mm256_mul_ps(x, scale)), 4);
        r[k] = MP_RgbClamped16(_mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(t, g), rest), scale));
    }
    MP_RgbStore8(out, r[0], r[1], r[2]);
}
#endif

// Rows of the plain pass. With AVX2 and no frame masking curve, eight pixels at a time (plain8) and the
// pixels left over one by one, the same values as the frame's plain rows.
void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (!s.maskingCurve && MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
        const size_t rowLength = static_cast<size_t>(s.width) * 3;
        for (int y = t.first_row; y < t.end_row; ++y) {
            const unsigned short* in = s.source + rowLength * y;
            unsigned short* out = s.destination + rowLength * y;
            size_t i = 0;
            for (; i + 24 <= rowLength; i += 24)
                plain8(s, in + i, out + i);
            for (; i < rowLength; i += 3) {
                const float c[3] = {in[i] * MP_INV65535, in[i + 1] * MP_INV65535, in[i + 2] * MP_INV65535};
                float r[3];
                tools(s, c, r);
                for (int k = 0; k < 3; ++k)
                    out[i + k] = MP_FrameTo16(r[k]);
            }
        }
        return;
    }
#endif
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) { tools(s, c, r); });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) { tools(s, c, r); });
}

}  // namespace basictools

int MP_calcPixelBasicTools(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                           int destinationBpp, MP_Params* params)
{
    basictools::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Gamma exponent: e = (1 - slider) * 1.99 + 0.005, squared when at least 1 (0.005 .. 1 .. 3.980025).
    const float e = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    s.powerExponent = e >= 1.0f ? e * e : e;
    MP_FrameRunValueBands(MP_calcPowLUTBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    MP_FrameRunValueBands(MP_calcCurveLUTBandC3, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.gamma = MP_curveTable;
    s.mask = MP_curveTable2;
    s.brightness = (params->p[0][0] - 0.5f) * 2.0f;
    s.contrast = params->p[1][0] * 2.0f;
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    return MP_FrameRunPasses(blend ? basictools::blendBand : basictools::plainBand, MP_FrameTask(s), height, 8);
}
