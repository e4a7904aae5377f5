/*
 * Workers that fill lookup tables and luminance planes in slices, so several tasks can share one
 * run. Each takes its range from TaskFuncParams and writes its results straight into a global
 * table or a plane the state points to, returning nothing. The curve workers take their input from
 * the record, the power, sine and radial ones from the index and the state, and the luminance ones
 * from the source image. The luminance workers share one fixed-point weighting, and the mask
 * worker falls back on the plain one when it has nothing to steer by.
 */
#include "engine/ops/frame/valuebands.h"

#include <cmath>
#include <cstdint>

#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

// Control block 3 and control block 2 both land in MP_curveTable2, so a run for one replaces the
// other's curve. Finish reading the table before starting the second run.
void MP_calcCurveLUTBandC3(TaskFuncParams t) { MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 3); }

void MP_calcCurveLUTBandC2(TaskFuncParams t) { MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 2); }

void MP_calcPowLUTBand(TaskFuncParams t)
{
    // With an exponent of 2, entry 32768 becomes about 0.25.
    const float p = static_cast<const MP_BandState*>(t.shared)->powerExponent;
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = MP_pow(static_cast<float>(i) * MP_INV65535, p);
}

void MP_calcPowScaledLUTBand(TaskFuncParams t)
{
    const float p = static_cast<const MP_BandState*>(t.shared)->scaledPowerExponent;
    // The gain grows with the exponent and nothing is clamped: an exponent of 1 gives 1.5, so the
    // last entry is about 1.5 and readers must expect values above 1.
    const float gain = p * 0.5f + 1.0f;
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = MP_pow(static_cast<float>(i) * MP_INV65535, p) * gain;
}

void MP_calcSineLUTBand(TaskFuncParams t)
{
    // Entries are signed: near index 16384 they approach 1, near 49151 they approach -1.
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = std::sin(((static_cast<float>(i) * MP_INV65535) * 2.0f) * 3.1415927f);
}

void MP_calcRadialWeightTableBand(TaskFuncParams t)
{
    const MP_BandState& s = *static_cast<const MP_BandState*>(t.shared);
    const int e = MP_clampInt(s.windowRadius, 0, 500);
    // Both ends are clamped because the range is inclusive. A slice lying wholly outside the
    // window collapses onto its edge row: with e = 3, rows 5..9 just refill row 3 with the same
    // weights.
    const int first = MP_clampInt(t.first_row, -e, e);
    const int last = MP_clampInt(t.end_row, -e, e);
    for (int ky = first; ky <= last; ++ky) {
        // Points at the middle column, so kx can index it directly from -500 to 500 within a row
        // of 1001 entries.
        float* row = MP_kernelWeightTable + (500 + ky) * 1001 + 500;
        for (int kx = -e; kx <= e; ++kx) {
            // The squared distance is at most 500000, which a float holds exactly. With radius 10
            // and scale 327.675, offset (3, 4) gives 25 * 327.675 = 8191.875, hence entry 8191.
            const float d = static_cast<float>(kx * kx + ky * ky) * s.windowScale;
            // NaN and negative scales count as 0; anything past the table takes its last entry.
            const int k = d >= 65535.0f ? 65535 : (d > 0.0f ? static_cast<int>(d) : 0);
            row[kx] = MP_expLUT[k];
        }
    }
}

namespace {

// Weights in 64 bits: a record whose weights sum well above 1 must not overflow the sum.
struct LuminanceWeights {
    int64_t r, g, b;
};

LuminanceWeights luminanceWeights(const MP_Params* p)
{
    // Each weight is truncated separately, so 0.299, 0.587 and 0.114 become 4898, 9617 and 1867,
    // which sum to 16382 and not 16384.
    return {MP_weight14(p->lumr), MP_weight14(p->lumg),
            MP_weight14(p->lumb)};
}

}  // namespace

#if MP_HAVE_VECTOR_KERNELS
// Eight pixels a step of the row below. The weights are 0..16384 and the samples 0..65535, so the sum of
// the three products stays below 2^32 and unsigned 32-bit lanes give the 64-bit sum's value; the rest of
// the row goes back to the caller.
MP_TARGET_AVX2 size_t luminanceRowAVX2(const LuminanceWeights& w, const unsigned short* in, unsigned short* out,
                                       size_t width)
{
    const __m256i wr = _mm256_set1_epi32(static_cast<int>(w.r)), wg = _mm256_set1_epi32(static_cast<int>(w.g)),
                  wb = _mm256_set1_epi32(static_cast<int>(w.b));
    const __m256i top = _mm256_set1_epi32(65535);
    size_t x = 0;
    // Stops at the last full group of eight, so the load stays inside the row: a width of 20
    // handles 16 pixels and leaves 4.
    for (; x + 8 <= width; x += 8) {
        const MP_RgbPixels8 p = MP_RgbLoad8(in + 3 * x);
        // Zero extension keeps samples above 32767 positive in the 32-bit lanes.
        const __m256i r = _mm256_cvtepu16_epi32(MP_RgbChannel16(p, 0));
        const __m256i g = _mm256_cvtepu16_epi32(MP_RgbChannel16(p, 1));
        const __m256i b = _mm256_cvtepu16_epi32(MP_RgbChannel16(p, 2));
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wr, r), _mm256_mullo_epi32(wg, g)),
                                             _mm256_mullo_epi32(wb, b));
        // The shift and the minimum must both be unsigned, because the sum can pass 2^31. Three
        // full weights on a white pixel give 3221176320, which shifts to 196605 and is then held
        // to 65535.
        const __m256i l = _mm256_min_epu32(_mm256_srli_epi32(sum, 14), top);
        // The two halves are packed as 128-bit registers because a 256-bit pack works per lane and
        // would leave the pixels out of order.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packus_epi32(_mm256_castsi256_si128(l), _mm256_extracti128_si256(l, 1)));
    }
    return x;
}
#endif

void MP_calcLuminanceBand(TaskFuncParams t)
{
    const MP_BandState& s = *static_cast<const MP_BandState*>(t.shared);
    const LuminanceWeights w = luminanceWeights(t.params);
    const size_t width = static_cast<size_t>(s.width);
#if MP_HAVE_VECTOR_KERNELS
    // The AVX2 row may run only on a processor that has those instructions, so the level is
    // checked once here for the whole band.
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned short* out = s.luminancePlane + width * y;
        size_t x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            x = luminanceRowAVX2(w, in, out, width);
#endif
        // Finishes the pixels the vector row left, or does the entire row without it. Both paths
        // must give identical values, or the result would depend on the processor.
        for (; x < width; ++x) {
            // The shift rounds down: with weights 4898, 9617 and 1867 a white pixel yields 65527.
            const int64_t l = (w.r * in[3 * x] + w.g * in[3 * x + 1] + w.b * in[3 * x + 2]) >> 14;
            out[x] = static_cast<unsigned short>(l < 0 ? 0 : (l > 65535 ? 65535 : l));
        }
    }
}

void MP_calcLuminanceFloatBand(TaskFuncParams t)
{
    const MP_BandState& s = *static_cast<const MP_BandState*>(t.shared);
    const LuminanceWeights w = luminanceWeights(t.params);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        float* out = s.floatPlane + width * y;
        // The shift comes before the scaling, so the floats keep 16-bit steps. Unlike the 16-bit
        // plane there is no clamp, and weights summing above 1 can give values above 1.
        for (size_t x = 0; x < width; ++x)
            out[x] = static_cast<float>((w.r * in[3 * x] + w.g * in[3 * x + 1] + w.b * in[3 * x + 2]) >> 14) *
                     MP_INV65535;
    }
}

void MP_calcMaskLuminanceBand(TaskFuncParams t)
{
    const MP_BandState& s = *static_cast<const MP_BandState*>(t.shared);
    // The filter setting is read once per band, not once per run, so it has to stay unchanged
    // while the bands are working or parts of the plane would follow different formulas.
    if (!s.weights || MP_UI_GetArtifactFilter() <= 0) {
        MP_calcLuminanceBand(t);
        return;
    }
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        const unsigned short* w = s.weights + width * 3 * y;
        unsigned short* out = s.luminancePlane + width * y;
        // The index counts samples, and i / 3 is the pixel. Weights that sum to 32767 take a white
        // pixel to 65533, since the shift divides by 32768.
        for (size_t i = 0; i < width * 3; i += 3) {
            // 64 bits: weights that sum above 32767 must not wrap the sum.
            const uint64_t l = (static_cast<uint64_t>(in[i]) * w[i] + static_cast<uint64_t>(in[i + 1]) * w[i + 1] +
                                static_cast<uint64_t>(in[i + 2]) * w[i + 2]) >> 15;
            out[i / 3] = static_cast<unsigned short>(l > 65535u ? 65535u : l);
        }
    }
}
