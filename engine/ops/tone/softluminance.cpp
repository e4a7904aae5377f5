// Luminance contrast and clarity, two members of the soft family (softfamily.h). Luminance contrast gains
// each channel by the overlay gain against an inverted, smoothed half-luminance plane, bends the gained
// value by a power curve, screens it over the source and mixes by the square root of its strength:
// dark areas in bright surroundings and bright areas in dark ones gain separation. Clarity does the same
// with a stronger gain that only darkens (x * min(1, g x)), mixed in by strength^0.75.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/tone/drivers.h"
#include "engine/ops/tone/softfamily.h"
#include "engine/ops/tone/softlanes.h"

namespace softluminance {

using softfamily::tableIndex;

// One pixel of the luminance contrast: with g the overlay gain and W the masking weight of the pixel's
// luminance, per channel X = clamp(g c), Y = (1 - W) c + W pow(X), Z = 1 - (1 - Y)(1 - c) (Y screened
// over c), result d Z + (1 - d) c.
inline void contrastPixel(const MP_SoftState& s, const unsigned short* in, const unsigned short* w, size_t i,
                          const float* c, float* r)
{
    const float l = softfamily::luminance(s, in, w, c);
    const float g = softfamily::overlayGain(l, softfamily::planeValue(s.plane, i), s.strength);
    const float mask = s.mask[tableIndex(l * 65535.0f)];
    const float d = s.mix;
    for (int k = 0; k < 3; ++k) {
        const float x = MP_clamp(g * c[k], 0.0f, 1.0f);
        const float y = (1.0f - mask) * c[k] + mask * s.power[tableIndex(x * 65535.0f)];
        const float z = 1.0f - (1.0f - y) * (1.0f - c[k]);
        r[k] = d * z + (1.0f - d) * c[k];
    }
}

#if MP_HAVE_VECTOR_KERNELS
// contrastPixel of eight pixels at in with the record's luminance weights, plane values at plane, stored
// at out: the same operations in the same order, the branches as blends, the table reads as gathers.
MP_TARGET_AVX2 void contrast8(const MP_SoftState& s, const unsigned short* in, const short* plane,
                              unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 one = _mm256_set1_ps(1.0f), scale = _mm256_set1_ps(65535.0f);
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_mul_ps(MP_RgbChannel(pixels, k), _mm256_set1_ps(MP_INV65535));
    const __m256 l = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(s.lumr), c[0]), _mm256_mul_ps(_mm256_set1_ps(s.lumg), c[1])),
        _mm256_mul_ps(_mm256_set1_ps(s.lumb), c[2]));
    const __m256 g = softlanes::overlayGain8(l, softlanes::planeValue8(plane), s.strength);
    const __m256 mask = _mm256_i32gather_ps(s.mask, softlanes::tableIndex8(_mm256_mul_ps(l, scale)), 4);
    const __m256 d = _mm256_set1_ps(s.mix);
    __m128i r[3];
    for (int ch = 0; ch < 3; ++ch) {
        const __m256 x = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(g, c[ch]), _mm256_setzero_ps()), one);
        const __m256 powered = _mm256_i32gather_ps(s.power, softlanes::tableIndex8(_mm256_mul_ps(x, scale)), 4);
        const __m256 y = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, mask), c[ch]), _mm256_mul_ps(mask, powered));
        const __m256 z = _mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, y), _mm256_sub_ps(one, c[ch])));
        const __m256 v = _mm256_add_ps(_mm256_mul_ps(d, z), _mm256_mul_ps(_mm256_sub_ps(one, d), c[ch]));
        r[ch] = MP_RgbClamped16(_mm256_mul_ps(v, scale));
    }
    MP_RgbStore8(out, r[0], r[1], r[2]);
}
#endif

void contrastBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    const auto pixel = [&s](const unsigned short* in, const unsigned short* w, size_t i, const float* c, float* r) {
        contrastPixel(s, in, w, i, c, r);
    };
#if MP_HAVE_VECTOR_KERNELS
    // Without the artefact filter's weights, eight pixels at a time in AVX2 lanes and the rest plainly.
    if (!s.weights && MP_VectorLevelNow() != MP_VECTOR_PLAIN) {
        softfamily::laneRows(
            s, t,
            [&s](const unsigned short* in, size_t i, unsigned short* out) { contrast8(s, in, s.plane + i, out); },
            pixel);
        return;
    }
#endif
    softfamily::plainRows(s, t, pixel);
}

void contrastBlendBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    softfamily::blendRows(s, t, [&s](const unsigned short* in, const unsigned short* w, size_t i, const float* c,
                                     float* r) { contrastPixel(s, in, w, i, c, r); });
}

// Clarity on 16-bit values v: (1 - q) v + q v min(g v, 65535) / 65535, truncated.
template <bool Weights>
void clarityRows(const MP_SoftState& s, const TaskFuncParams& t)
{
    const size_t width = static_cast<size_t>(s.width);
    const float q = s.mix, k = s.strength;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = width * y;
        const unsigned short* in = s.source + row * 3;
        unsigned short* out = s.destination + row * 3;
        const unsigned short* w = Weights ? s.weights + row * 3 : nullptr;
        const short* plane = s.plane + row;
        for (size_t x = 0; x < width; ++x, in += 3, out += 3) {
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            const float l = softfamily::luminance(s, in, Weights ? w + 3 * x : nullptr, c);
            const float g = softfamily::overlayGain(l, softfamily::planeValue(plane, x), k);
            for (int ch = 0; ch < 3; ++ch) {
                const float v = in[ch];
                out[ch] = MP_FrameClamp16((1.0f - q) * v + q * v * MP_fmin(g * v, 65535.0f) * MP_INV65535);
            }
        }
    }
}

void clarityBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    if (s.weights)
        clarityRows<true>(s, t);
    else
        clarityRows<false>(s, t);
}

void clarityBlendBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    softfamily::blendRows(s, t, [&s](const unsigned short* in, const unsigned short* w, size_t i, const float* c,
                                     float* r) {
        const float l = softfamily::luminance(s, in, w, c);
        const float g = softfamily::overlayGain(l, softfamily::planeValue(s.plane, i), s.strength);
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - s.mix) * c[k] + s.mix * c[k] * MP_fmin(1.0f, g * c[k]);
    });
}

}  // namespace softluminance

int MP_calcPixelLuminanceContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params)
{
    // Strength p0: signed amount a = -2 p0 (the plane is inverted whenever p0 > 0), gain strength |a|,
    // final mix sqrt(p0). Detail p1: radius 2 trunc(M (p1 + 0.001) / 8) in 3 passes. Brightness p2:
    // b = 2 (1 - p2), power exponent 0.9 b + 0.1 up to b = 1 (1 at the default), else b^3.
    const float p0 = softfamily::slider(params, 0);
    const float amount = (1.0f - p0) * 2.0f - 2.0f;
    const float mix = std::sqrt(MP_fmax(-amount * 0.5f, 0.0f));
    const int radius = softfamily::radius(width, height, (softfamily::slider(params, 1) + 0.001f) * 0.25f, 3);
    const float b = (1.0f - softfamily::slider(params, 2)) * 2.0f;
    const float gamma = b <= 1.0f ? b * 0.9f + 0.1f : b * b * b;

    static thread_local MP_FrameBlock planeBlock;
    auto* plane = static_cast<short*>(planeBlock.get(MP_FramePixels(width, height) * sizeof(short)));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_SoftState s;
    // The weight image is needed only while the artefact filter is on; then it is needed in every pass.
    bool weightsMissing = false;
    MP_FrameWeights weights;
    s.weights = weights.make(p0, source, width, height, sourceBpp, destinationBpp, params, &weightsMissing);
    if (weightsMissing)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    softfamily::setLuminance(s, params);
    s.amount = amount;
    s.strength = MP_fabs(amount);
    s.mix = mix;
    s.plane = plane;
    s.powerExponent = gamma;
    s.power = MP_curveTable;
    s.mask = MP_curveTable2;
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(MP_calcPowLUTBand, task, MP_FrameValueSlices());
    MP_FrameRunValueBands(MP_calcCurveLUTBandC3, task, MP_FrameValueSlices());
    if (const int r = MP_FrameRunPasses(MP_SoftLuminancePlaneBand, task, height, 0); r != MP_SUCCESS)
        return r;
    softfamily::blur(plane, width, height, radius, 3, softfamily::BlurWork::Own, nullptr);
    return MP_FrameRunPasses(s.blend ? softluminance::contrastBlendBand : softluminance::contrastBand, task, height, 8);
}

int MP_calcPixelSoftAstroDetail(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params)
{
    // Strength p0: signed amount a = 3 p0 - 6 (always negative: the plane is inverted), gain strength
    // 6 - 3 p0, mix p0^0.75. Smoothing p1: radius 2 trunc(0.3 M (0.95 p1^1.7 + 0.05)) in 2 passes.
    const float p0 = softfamily::slider(params, 0);
    const float amount = p0 * 3.0f - 6.0f;
    const float mix = p0 > 0.0f ? MP_pow(p0, 0.75f) : 0.0f;
    const float p1 = softfamily::slider(params, 1);
    const int radius = softfamily::radius(width, height, (MP_pow(p1, 1.7f) * 0.95f + 0.05f) * 0.6f, 2);

    auto* plane = static_cast<short*>(MP_FrameScratch(MP_FramePixels(width, height) * sizeof(short)));
    MP_SoftState s;
    if (!plane || MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS) {
        MP_FrameReportDone();
        return MP_OUTOFMEMORY;
    }
    // Without memory for the weight image the record's weights serve in every pass.
    MP_FrameWeights weights;
    s.weights = weights.make(p0, source, width, height, sourceBpp, destinationBpp, params);
    MP_FrameSetImages(s, width, height, source, destination, params);
    softfamily::setLuminance(s, params);
    s.amount = amount;
    s.strength = MP_fabs(amount);
    s.mix = mix;
    s.plane = plane;
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunRows(MP_SoftLuminancePlaneBand, task, height, MP_FrameBandCountBySize(width, height));
    softfamily::blur(plane, width, height, radius, 2, softfamily::BlurWork::Own, nullptr);
    if (const int r = MP_FrameRunPasses(s.blend ? softluminance::clarityBlendBand : softluminance::clarityBand, task,
                                        height, 8);
        r != MP_SUCCESS)
        return r;
    MP_FrameReportDone();
    return MP_SUCCESS;
}
