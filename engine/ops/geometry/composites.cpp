// Looks made of other operators: fog reduction (a black and white point, a highlight correction and a
// local contrast), pastel colours (a pastel pass and a soft contrast) and the white correction (tint and
// level curves for the whites and the blacks). Each runs its steps on a private copy of its record into
// its temporary image and blends that over the source through its own layer control and shapes; a step
// that fails ends it with that step's code and the destination untouched.
//
// ReduceFog: p[0] strength; layer 1, shapes 2. Pastell: p[0] strength, p[1] detail depth, p[2] detail
// size; layer 3, shapes 4. BWcorrection: p[0] white, p[1..3] cyan, magenta, yellow of the whites, p[4]
// black, p[5..7] cyan, magenta, yellow of the blacks; layer 8, shapes 9.

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/colour/hsvmodel.h"
#include "engine/ops/frame/grouprows.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/geometry/composite.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

int MP_calcPixelReduceFog(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    int code;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code))
        return code;
    static thread_local MP_FrameBlock imageBlock;
    unsigned short* image = MP_CompositeImage(imageBlock, width, height);
    if (!image)
        return MP_OUTOFMEMORY;
    const float s = geoframe::unit(params->p[0][0]);
    auto copy = std::make_unique<MP_Params>(*params);
    MP_CompositeProgressShares shares(3);

    // The stretch mixed with its input by sqrt(S).
    copy->p[0][0] = 0.25f * s;
    copy->p[1][0] = 0.0f;
    copy->p[1][1] = 100.0f * std::sqrt(s);
    MP_CompositeNeutralise(*copy, -1, 2);
    if ((code = MP_CompositeStep("MP_calcPixelWeighedBW", width, height, source, image, copy.get())) != MP_SUCCESS)
        return code;
    shares.next();

    const float lightShadow[4] = {1.0f, 0.0f, 0.5f - 0.5f * s, 0.5f};
    for (int b = 0; b < 4; ++b)
        copy->p[b][0] = lightShadow[b];
    MP_CompositeNeutralise(*copy, 4, 5);
    if ((code = MP_CompositeStep("MP_calcPixelLightShadow", width, height, image, image, copy.get())) != MP_SUCCESS)
        return code;
    shares.next();

    if (s >= 0.001f) {
        // The footprint of a radius of 250 pixels at this preview scale (held to the footprint's table).
        const float radius = 250.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
        MP_calcKernelWidths(radius > 0.0f ? static_cast<int>(std::fmin(radius, 500.0f)) : 0, copy.get());
        copy->p[0][0] = 0.5f;
        copy->p[1][0] = 0.5f * s + 0.25f;
        MP_CompositeSetCurve(*copy, 2, {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f});
        MP_CompositeNeutralise(*copy, 3, 4);
        if ((code = MP_CompositeStep("MP_calcPixelLocalContrast", width, height, image, image, copy.get())) !=
            MP_SUCCESS)
            return code;
    }
    shares.next();

    MP_BandState state;
    if (MP_FramePrepareBlend(state, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, destination, params);
    return MP_CompositeFinish(state, source, destination, image, MP_WeighedRGBBlendBand);
}

namespace composites {

// The pastel pass (MP_PastellColorBand) with the powered values V' = clamp(V^(1 - 0.9 a)) taken from a
// table of the 65536 levels of the largest channel, which the value V is, and eight pixels at a time in
// AVX2 lanes where the processor has them.
struct PastelState : MP_BandState {
    float strength = 0.0f;
    float* values = nullptr;  // V' by the level of the largest channel
    bool vector = false;
};

void pastelTableBand(TaskFuncParams t)
{
    const PastelState& s = MP_FrameState<PastelState>(t);
    const float exponent = 1.0f - 0.9f * s.strength;
    for (int i = t.first_row; i < t.end_row; ++i)
        s.values[i] = MP_clamp(std::pow(static_cast<float>(i) * MP_INV65535, exponent), 0.0f, 1.0f);
}

inline void pastelPixel(const PastelState& s, float m, const unsigned short* in, unsigned short* out)
{
    const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
    float h, sat, v;
    hsvmodel::toHSV(c[0], c[1], c[2], h, sat, v);
    const float v2 = s.values[MP_max(in[0], MP_max(in[1], in[2]))];
    const float s2 = MP_clamp(sat * 0.25f * m + (1.0f - m) * sat, 0.001f, 1.0f);
    float r[3];
    hsvmodel::toRGB(h, s2, v2, c, r);
    out[0] = MP_FrameTo16(r[0]);
    out[1] = MP_FrameTo16(r[1]);
    out[2] = MP_FrameTo16(r[2]);
}

#if MP_HAVE_VECTOR_KERNELS
MP_TARGET_AVX2 inline __m256 sectorIs(__m256 sector, float n)
{
    return _mm256_cmp_ps(sector, _mm256_set1_ps(n), _CMP_EQ_OQ);
}

// pastelPixel of eight pixels: the same operations in the same order, the branches as blends.
MP_TARGET_AVX2 void pastel8(const PastelState& s, float m, const unsigned short* in, unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    __m256i level[3];
    __m256 c[3];
    for (int k = 0; k < 3; ++k) {
        level[k] = _mm256_cvtepu16_epi32(MP_RgbChannel16(pixels, k));
        c[k] = _mm256_mul_ps(_mm256_cvtepi32_ps(level[k]), _mm256_set1_ps(MP_INV65535));
    }
    // hsvmodel::toHSV.
    const __m256 v = _mm256_max_ps(c[0], _mm256_max_ps(c[1], c[2]));
    __m256 chroma = _mm256_sub_ps(v, _mm256_min_ps(c[0], _mm256_min_ps(c[1], c[2])));
    chroma = _mm256_blendv_ps(chroma, _mm256_set1_ps(0.001f), _mm256_cmp_ps(chroma, zero, _CMP_LE_OQ));
    const __m256 black = _mm256_cmp_ps(v, zero, _CMP_EQ_OQ);
    const __m256 hueR = _mm256_div_ps(_mm256_sub_ps(c[1], c[2]), chroma);
    const __m256 hueG = _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(c[2], c[0]), chroma), _mm256_set1_ps(2.0f));
    const __m256 hueB = _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(c[0], c[1]), chroma), _mm256_set1_ps(4.0f));
    __m256 h = _mm256_blendv_ps(_mm256_blendv_ps(hueB, hueG, _mm256_cmp_ps(c[1], v, _CMP_EQ_OQ)), hueR,
                                _mm256_cmp_ps(c[0], v, _CMP_EQ_OQ));
    h = _mm256_mul_ps(h, _mm256_set1_ps(60.0f));
    h = _mm256_blendv_ps(h, _mm256_add_ps(h, _mm256_set1_ps(360.0f)), _mm256_cmp_ps(h, zero, _CMP_LT_OQ));
    h = _mm256_andnot_ps(black, h);
    const __m256 sat = _mm256_andnot_ps(black, _mm256_div_ps(chroma, _mm256_blendv_ps(v, one, black)));

    const __m256i largest = _mm256_max_epi32(level[0], _mm256_max_epi32(level[1], level[2]));
    const __m256 v2 = _mm256_i32gather_ps(s.values, largest, 4);
    const __m256 mm = _mm256_set1_ps(m);
    const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(sat, _mm256_set1_ps(0.25f)), mm),
                                       _mm256_mul_ps(_mm256_sub_ps(one, mm), sat));
    const __m256 s2 = _mm256_blendv_ps(_mm256_set1_ps(0.001f), _mm256_min_ps(mixed, one),
                                       _mm256_cmp_ps(mixed, _mm256_set1_ps(0.001f), _CMP_GE_OQ));

    // hsvmodel::toRGB.
    const __m256 wrapped = _mm256_blendv_ps(h, _mm256_sub_ps(h, _mm256_set1_ps(360.0f)),
                                            _mm256_cmp_ps(h, _mm256_set1_ps(360.0f), _CMP_GE_OQ));
    const __m256 sector = _mm256_mul_ps(wrapped, _mm256_set1_ps(0.016666666f));
    const __m256 i = _mm256_floor_ps(sector);
    const __m256 f = _mm256_sub_ps(sector, i);
    const __m256 p = _mm256_mul_ps(v2, _mm256_sub_ps(one, s2));
    const __m256 q = _mm256_mul_ps(v2, _mm256_sub_ps(one, _mm256_mul_ps(f, s2)));
    const __m256 t = _mm256_mul_ps(v2, _mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, f), s2)));
    const __m256 s0 = sectorIs(i, 0.0f), s1 = sectorIs(i, 1.0f), s2s = sectorIs(i, 2.0f);
    const __m256 s3 = sectorIs(i, 3.0f), s4 = sectorIs(i, 4.0f), s5 = sectorIs(i, 5.0f);
    const __m256 known =
        _mm256_or_ps(_mm256_or_ps(_mm256_or_ps(s0, s1), _mm256_or_ps(s2s, s3)), _mm256_or_ps(s4, s5));
    const __m256 grey = _mm256_cmp_ps(s2, zero, _CMP_EQ_OQ);
    __m256 r[3];
    r[0] = _mm256_blendv_ps(_mm256_blendv_ps(_mm256_blendv_ps(p, t, s4), q, s1), v2, _mm256_or_ps(s0, s5));
    r[1] = _mm256_blendv_ps(_mm256_blendv_ps(_mm256_blendv_ps(p, q, s3), t, s0), v2, _mm256_or_ps(s1, s2s));
    r[2] = _mm256_blendv_ps(_mm256_blendv_ps(_mm256_blendv_ps(p, q, s5), t, s2s), v2, _mm256_or_ps(s3, s4));
    __m128i o[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 value = _mm256_blendv_ps(_mm256_blendv_ps(c[k], r[k], known), v2, grey);
        o[k] = MP_RgbClamped16(_mm256_mul_ps(value, _mm256_set1_ps(65535.0f)));
    }
    MP_RgbStore8(out, o[0], o[1], o[2]);
}
#endif

void pastelBand(TaskFuncParams t)
{
    const PastelState& s = MP_FrameState<PastelState>(t);
    const float m = 0.95f * s.strength;
#if MP_HAVE_VECTOR_KERNELS
    const auto group8 = [&s, m](const unsigned short* in, unsigned short* out) { pastel8(s, m, in, out); };
#else
    const std::nullptr_t group8 = nullptr;
#endif
    MP_RgbRows(s, t.first_row, t.end_row, group8,
               [&s, m](const unsigned short* in, unsigned short* out) { pastelPixel(s, m, in, out); });
}

}  // namespace composites

int MP_calcPixelPastell(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    int code;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code))
        return code;
    static thread_local MP_FrameBlock imageBlock;
    unsigned short* image = MP_CompositeImage(imageBlock, width, height);
    if (!image) {
        MP_ReportProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    const float s = geoframe::unit(params->p[0][0]), depth = geoframe::unit(params->p[1][0]);
    const float size = geoframe::unit(params->p[2][0]);

    static thread_local MP_FrameBlock valueBlock;
    auto* values = static_cast<float*>(valueBlock.get(65536 * sizeof(float)));
    if (!values) {
        MP_ReportProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    composites::PastelState pastel;
    pastel.strength = s;
    pastel.values = values;
    pastel.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    MP_FrameSetImages(pastel, width, height, source, image, params);
    MP_FrameRunValueBands(composites::pastelTableBand, MP_FrameTask(pastel), MP_FrameValueSlicesCapped());
    if ((code = MP_FrameRunPasses(composites::pastelBand, MP_FrameTask(pastel), height, 0)) != MP_SUCCESS)
        return code;
    MP_ReportProgress(0.4f);

    auto copy = std::make_unique<MP_Params>(*params);
    copy->p[0][0] = 0.95f * size * size + 0.05f;
    copy->p[1][0] = 0.5f - 0.25f * s * (1.4f * depth + 0.1f);
    MP_CompositeSetCurve(*copy, 2, MP_CompositeFlatCurve);
    MP_CompositeNeutralise(*copy, 3, 4);
    if ((code = MP_CompositeStep("MP_calcPixelSoftContrast", width, height, image, image, copy.get())) != MP_SUCCESS)
        return code;
    MP_ReportProgress(0.9f);

    MP_BandState state;
    if (MP_FramePrepareBlend(state, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, destination, params);
    code = MP_CompositeFinish(state, source, destination, image, MP_RGBTransformBlendBand);
    MP_ReportProgress(1.0f);
    return code;
}

namespace composites {

// A curve through (0, 0), the four knots x with y = x + amount_i t, and (1, 1).
void liftCurve(MP_Params& copy, int block, const float (&x)[4], const float (&amount)[4], float t)
{
    const float knots[12] = {0.0f, 0.0f, x[0], x[0] + amount[0] * t, x[1], x[1] + amount[1] * t,
                             x[2], x[2] + amount[2] * t, x[3], x[3] + amount[3] * t, 1.0f, 1.0f};
    MP_CompositeSetCurve(copy, block, knots);
}

constexpr float kWhiteX[4] = {0.2f, 0.5f, 0.65f, 0.8f};
constexpr float kWhiteAmount[4] = {0.02f, 0.05f, 0.1f, 0.15f};
constexpr float kBlackX[4] = {0.2f, 0.35f, 0.5f, 0.8f};
constexpr float kBlackAmount[4] = {0.15f, 0.1f, 0.05f, 0.02f};

}  // namespace composites

int MP_calcPixelBWcorrection(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    using namespace composites;
    int code;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &code))
        return code;
    static thread_local MP_FrameBlock imageBlock;
    unsigned short* image = MP_CompositeImage(imageBlock, width, height);
    if (!image) {
        MP_ReportProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    // Amounts -1.1..1.1: the levels rise with their sliders, the tints run the other way.
    const auto level = [&](int block) { return 1.1f * (2.0f * geoframe::unit(params->p[block][0]) - 1.0f); };
    const auto tint = [&](int block) { return 1.1f * (1.0f - 2.0f * geoframe::unit(params->p[block][0])); };
    const float white = level(0), black = level(4);
    const float cw = tint(1), mw = tint(2), yw = tint(3), cb = tint(5), mb = tint(6), yb = tint(7);
    const auto active = [](float v) { return std::fabs(v) > 0.001f; };

    auto copy = std::make_unique<MP_Params>(*params);
    unsigned short* input = source;  // the temporary image once a step has run
    const auto step = [&](const char* kernel) {
        const int result = MP_CompositeStep(kernel, width, height, input, image, copy.get());
        input = image;
        return result;
    };
    const auto clearCopy = [&] { std::memset(copy->p, 0, sizeof copy->p); };
    // Tints of red, green and blue from the cyan, magenta and yellow amounts of one end.
    const auto tints = [&](float c, float m, float y, const float(&x)[4], const float(&amount)[4]) {
        clearCopy();
        liftCurve(*copy, 0, x, amount, (y + m) * 0.5f);
        liftCurve(*copy, 1, x, amount, (y + c) * 0.5f);
        liftCurve(*copy, 2, x, amount, (m + c) * 0.5f);
        MP_CompositeNeutralise(*copy, 3, 4);
        return step("MP_calcPixelColorGradation");
    };
    const auto levels = [&](float t, const float(&x)[4], const float(&amount)[4]) {
        clearCopy();
        liftCurve(*copy, 0, x, amount, t);
        MP_CompositeNeutralise(*copy, 1, 2);
        return step("MP_calcPixelGradationLagrange");
    };
    if (active(cw) || active(mw) || active(yw))
        if ((code = tints(cw, mw, yw, kWhiteX, kWhiteAmount)) != MP_SUCCESS)
            return code;
    MP_ReportProgress(0.3f);
    if (active(white) && (code = levels(white, kWhiteX, kWhiteAmount)) != MP_SUCCESS)
        return code;
    MP_ReportProgress(0.5f);
    if (active(cb) || active(mb) || active(yb))
        if ((code = tints(cb, mb, yb, kBlackX, kBlackAmount)) != MP_SUCCESS)
            return code;
    MP_ReportProgress(0.8f);
    if (active(black) && (code = levels(black, kBlackX, kBlackAmount)) != MP_SUCCESS)
        return code;
    MP_ReportProgress(0.9f);

    MP_BandState state;
    if (MP_FramePrepareBlend(state, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, destination, params);
    // No step ran, in place and without a blend: the destination already holds the result.
    code = input == destination && !state.blend
               ? MP_SUCCESS
               : MP_CompositeFinish(state, source, destination, input, MP_BlendBandC9);
    MP_ReportProgress(1.0f);
    return code;
}
