#pragma once
// Eight-lane helpers of the geometry operators' AVX2 workers: the plain worker's bilinear sample of eight
// source positions, bilinear taps and texels of eight lanes (clamped or wrapped), near values of atan2
// and log for eight lanes, and a prefetch of the source rows eight positions will read.
//
// The near functions work in double precision and round once to float, which gives the correctly rounded
// value except where the exact value lies within about a billionth of a float step of the halfway point
// between two floats. The C library's float atan2 and log are not always correctly rounded, but stay
// within one float step of it. A caller therefore evaluates what it derives from the value at the float
// one step below and the one above the near value (neighbours): where every derived integer (table index,
// pixel and weight) is the same at both, it is the same for the library's value, because each step from the
// value to those integers rounds monotonically. Lanes where they disagree are redone with the library.
#include <cstddef>

#include "engine/core/turnlanes.h"
#include "engine/core/twins/samplers_twin.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

#if MP_HAVE_VECTOR_KERNELS

namespace geolanes {

// The bilinear pair and column blends and sample, near atan2 and the neighbour steps are shared with the engine core.
using turnlanes::atan2Near;
using turnlanes::blendColumns;
using turnlanes::blendPairs;
using turnlanes::neighbours;
using turnlanes::sampleInside;

// The plain worker's pixel for eight source positions: the 16-bit bilinear sample with 14-bit weights
// (MP_tex2D16intBilinearShort) where the position lies inside the source (0 <= x < width, 0 <= y < height),
// black elsewhere; stored as eight interleaved pixels at out. The samples are read pixel by pixel: on the
// processors measured, that beats gathers two to one. Always inlined: a call that takes its positions in
// vector registers costs more than the samples.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void sample8(const unsigned short* image, int width, int height,
                                                                  __m256 sx, __m256 sy, unsigned short* out)
{
    alignas(32) float xs[8], ys[8];
    _mm256_store_ps(xs, sx);
    _mm256_store_ps(ys, sy);
    const size_t samples = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    for (int i = 0; i < 8; ++i) {
        const float x = xs[i], y = ys[i];
        unsigned short* o = out + 3 * i;
        if (x >= 0.0f && x < static_cast<float>(width) && y >= 0.0f && y < static_cast<float>(height))
            sampleInside(image, width, height, samples, x, y, o, i < 7);
        else
            o[0] = o[1] = o[2] = 0;
    }
}

// Bilinear taps of eight lanes (MP_BilinearTaps side by side), kept in memory for the reads lane by lane.
struct Taps8 {
    alignas(32) int o00[8];
    alignas(32) int o10[8];
    alignas(32) int o01[8];
    alignas(32) int o11[8];
    alignas(32) int wx[8];
    alignas(32) int wy[8];
};

// Index, next index and 14-bit weight of eight coordinates clamped as MP_tapsClampPositive does: a negative
// or NaN coordinate reads as 0, one beyond 2^24 as 2^24.
MP_TARGET_AVX2 inline void clampAxis8(__m256 v, int size, __m256i& i0, __m256i& i1, __m256i& w)
{
    v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(16777216.0f));
    const __m256i i = _mm256_cvttps_epi32(v);
    const __m256i last = _mm256_set1_epi32(size - 1);
    i0 = _mm256_min_epi32(i, last);
    i1 = _mm256_min_epi32(_mm256_add_epi32(i0, _mm256_set1_epi32(1)), last);
    w = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(v, _mm256_cvtepi32_ps(i)), _mm256_set1_ps(16384.0f)));
}

// The same for coordinates wrapped as MP_tapsWrap does (MP_wrapCoord, MP_wrapIndex, MP_wrapNext). Returns
// false, leaving the outputs undefined, when a lane lies more than ten periods away (or is NaN or beyond
// 2^24), where the plain sampler first takes a remainder.
MP_TARGET_AVX2 inline bool wrapAxis8(__m256 v, int size, __m256i& i0, __m256i& i1, __m256i& w)
{
    const __m256 s = _mm256_set1_ps(static_cast<float>(size));
    const __m256 magnitude = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), v);
    const __m256 limit = _mm256_min_ps(_mm256_mul_ps(_mm256_set1_ps(10.0f), s), _mm256_set1_ps(16777216.0f));
    // Not ordered-below-or-equal: also NaN.
    if (!_mm256_testz_ps(_mm256_cmp_ps(magnitude, limit, _CMP_NLE_UQ), _mm256_castsi256_ps(_mm256_set1_epi32(-1))))
        return false;
    for (;;) {
        const __m256 negative = _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_LT_OQ);
        if (_mm256_testz_ps(negative, negative))
            break;
        v = _mm256_blendv_ps(v, _mm256_add_ps(v, s), negative);
    }
    const __m256i t = _mm256_cvttps_epi32(v);
    const __m256i n = _mm256_set1_epi32(size);
    const __m256i last = _mm256_set1_epi32(size - 1);
    __m256i i = t;
    for (;;) {
        const __m256i above = _mm256_cmpgt_epi32(i, last);
        if (_mm256_testz_si256(above, above))
            break;
        i = _mm256_sub_epi32(i, _mm256_and_si256(above, n));
    }
    i0 = i;
    const __m256i next = _mm256_add_epi32(i, _mm256_set1_epi32(1));
    i1 = _mm256_sub_epi32(next, _mm256_and_si256(_mm256_cmpgt_epi32(next, last), n));
    w = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(v, _mm256_cvtepi32_ps(t)), _mm256_set1_ps(16384.0f)));
    return true;
}

// The taps of columns (x0, x1) and rows (y0, y1) with their weights, as MP_makeTaps forms them.
MP_TARGET_AVX2 inline void makeTaps8(__m256i x0, __m256i x1, __m256i y0, __m256i y1, int width, __m256i wx,
                                     __m256i wy, Taps8& t)
{
    const __m256i w = _mm256_set1_epi32(width), three = _mm256_set1_epi32(3);
    const __m256i r0 = _mm256_mullo_epi32(y0, w), r1 = _mm256_mullo_epi32(y1, w);
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.o00), _mm256_mullo_epi32(_mm256_add_epi32(r0, x0), three));
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.o10), _mm256_mullo_epi32(_mm256_add_epi32(r0, x1), three));
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.o01), _mm256_mullo_epi32(_mm256_add_epi32(r1, x0), three));
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.o11), _mm256_mullo_epi32(_mm256_add_epi32(r1, x1), three));
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.wx), wx);
    _mm256_store_si256(reinterpret_cast<__m256i*>(t.wy), wy);
}

// The taps of eight positions (x, y) clamped to an image width x height (clampAxis8 on each axis).
MP_TARGET_AVX2 inline __attribute__((always_inline)) void clampedTaps8(__m256 x, __m256 y, int width, int height,
                                                                       Taps8& t)
{
    __m256i x0, x1, wx, y0, y1, wy;
    clampAxis8(x, width, x0, x1, wx);
    clampAxis8(y, height, y0, y1, wy);
    makeTaps8(x0, x1, y0, y1, width, wx, wy, t);
}

// MP_bilinear16 of the three channels of eight tap sets with weights 0..16384, stored as eight interleaved
// pixels at out, which has room for one sample more (the lanes' stores spill into it). Where the right
// column follows the left one and eight samples can be read from both rows' left pixels, the blends run on
// 16-bit lanes as in sampleInside; else channel by channel.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void blend16(const unsigned short* image, size_t samples,
                                                                  const Taps8& t, unsigned short* out)
{
    for (int i = 0; i < 8; ++i) {
        const int o00 = t.o00[i], o01 = t.o01[i], wx = t.wx[i], wy = t.wy[i];
        unsigned short* o = out + 3 * i;
        if (t.o10[i] == o00 + 3 && t.o11[i] == o01 + 3 && static_cast<size_t>(o00) + 8 <= samples &&
            static_cast<size_t>(o01) + 8 <= samples) {
            const __m128i offset = _mm_set1_epi16(static_cast<short>(0x8000));
            const __m128i top = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(image + o00)), offset);
            const __m128i bottom =
                _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(image + o01)), offset);
            const __m128i vertical = _mm_set1_epi32((16384 - wy) << 16 | wy);
            const __m128i first = blendPairs(_mm_unpacklo_epi16(bottom, top), vertical);
            const __m128i second = blendPairs(_mm_unpackhi_epi16(bottom, top), vertical);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o), blendColumns(first, second, wx));
            continue;
        }
        const MP_BilinearTaps taps = {o00, t.o10[i], o01, t.o11[i], wx, wy};
        for (int c = 0; c < 3; ++c)
            o[c] = static_cast<unsigned short>(MP_bilinear16(image, taps, c));
    }
}

// MP_bilinear8 (samples on the 16-bit scale) of the three channels of eight tap sets with weights 0..16384,
// stored as eight interleaved pixels at out, which has room for one sample more. Where the right column
// follows the left one and eight bytes can be read from both rows' left pixels, the blends run on 16-bit
// lanes: the vertical step (sums below 2^22, shifted by 6) as in MP_blendTaps, the horizontal one as in
// blend16; else channel by channel.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void blend8(const unsigned char* image, size_t samples,
                                                                 const Taps8& t, unsigned short* out)
{
    for (int i = 0; i < 8; ++i) {
        const int o00 = t.o00[i], o01 = t.o01[i], wx = t.wx[i], wy = t.wy[i];
        unsigned short* o = out + 3 * i;
        if (t.o10[i] == o00 + 3 && t.o11[i] == o01 + 3 && static_cast<size_t>(o00) + 8 <= samples &&
            static_cast<size_t>(o01) + 8 <= samples) {
            const __m128i top = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(image + o00)));
            const __m128i bottom = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(image + o01)));
            const __m128i vertical = _mm_set1_epi32((16384 - wy) << 16 | wy);
            const __m128i first = _mm_srai_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(bottom, top), vertical), 6);
            const __m128i second = _mm_srai_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(bottom, top), vertical), 6);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o), blendColumns(first, second, wx));
            continue;
        }
        const MP_BilinearTaps taps = {o00, t.o10[i], o01, t.o11[i], wx, wy};
        for (int c = 0; c < 3; ++c)
            o[c] = static_cast<unsigned short>(MP_bilinear8(image, taps, c));
    }
}

// Channel c of eight interleaved samples on the 16-bit scale as MP_sampleToUnit gives it.
MP_TARGET_AVX2 inline __m256 unitChannel(const unsigned short* pixels, int c)
{
    return _mm256_mul_ps(MP_RgbChannel(MP_RgbLoad8(pixels), c), _mm256_set1_ps(MP_SAMPLE_TO_UNIT));
}

// log of four values m in [sqrt(1/2), sqrt(2)), plus e ln 2: 2 atanh((m - 1) / (m + 1)) by its series to
// the 15th power.
MP_TARGET_AVX2 inline __m256d logQuad(__m256d m, __m256d e)
{
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d s = _mm256_div_pd(_mm256_sub_pd(m, one), _mm256_add_pd(m, one));
    const __m256d z = _mm256_mul_pd(s, s);
    __m256d p = _mm256_set1_pd(1.0 / 15.0);
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 13.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 11.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 9.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 7.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 5.0));
    p = _mm256_add_pd(_mm256_mul_pd(p, z), _mm256_set1_pd(1.0 / 3.0));
    const __m256d series = _mm256_add_pd(s, _mm256_mul_pd(_mm256_mul_pd(s, z), p));
    return _mm256_add_pd(_mm256_mul_pd(e, _mm256_set1_pd(0.69314718055994530942)), _mm256_add_pd(series, series));
}

// Near log(q) of eight lanes; meaningful only for normal positive finite q (the caller redoes the others).
MP_TARGET_AVX2 inline __m256 logNear(__m256 q)
{
    const __m256i bits = _mm256_castps_si256(q);
    // q = 2^e m with m in [sqrt(1/2), sqrt(2)): the mantissa is taken against 1 and halved above sqrt(2).
    const __m256i offset = _mm256_set1_epi32(0x3F3504F3);  // sqrt(1/2)
    const __m256i shifted = _mm256_sub_epi32(bits, offset);
    const __m256i e = _mm256_srai_epi32(shifted, 23);
    const __m256i mbits = _mm256_add_epi32(_mm256_and_si256(shifted, _mm256_set1_epi32(0x007FFFFF)), offset);
    const __m256 m = _mm256_castsi256_ps(mbits);
    const __m256 ef = _mm256_cvtepi32_ps(e);
    const __m256d lo =
        logQuad(_mm256_cvtps_pd(_mm256_castps256_ps128(m)), _mm256_cvtps_pd(_mm256_castps256_ps128(ef)));
    const __m256d hi =
        logQuad(_mm256_cvtps_pd(_mm256_extractf128_ps(m, 1)), _mm256_cvtps_pd(_mm256_extractf128_ps(ef, 1)));
    return _mm256_set_m128(_mm256_cvtpd_ps(hi), _mm256_cvtpd_ps(lo));
}

// blendPairs on both halves of a register.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256i blendPairs2(__m256i pairs, __m256i weights)
{
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(pairs, weights), _mm256_set1_epi32(1 << 29)), 14);
}

// Lane i of sampleTaps8 on its own: both pixel pairs in one read each where the lane is in `fast`, else
// sampleInside where it is inside, else black.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void sampleLane(const unsigned short* image, int width,
                                                                     int height, size_t samples, __m256 sx,
                                                                     __m256 sy, int i, unsigned fast, unsigned in,
                                                                     int offset0, int offset1, int vertical,
                                                                     int horizontal, unsigned short* o)
{
    if (fast >> i & 1u) {
        const __m128i offset = _mm_set1_epi16(static_cast<short>(0x8000)), half = _mm_set1_epi32(32768);
        const __m128i order = _mm_setr_epi8(6, 7, 0, 1, 8, 9, 2, 3, 10, 11, 4, 5, -1, -1, -1, -1);
        const __m128i top = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(image + offset0)), offset);
        const __m128i bottom =
            _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(image + offset1)), offset);
        const __m128i v = _mm_set1_epi32(vertical);
        const __m128i first = blendPairs(_mm_unpacklo_epi16(bottom, top), v);
        const __m128i second = blendPairs(_mm_unpackhi_epi16(bottom, top), v);
        const __m128i both = _mm_packs_epi32(_mm_sub_epi32(first, half), _mm_sub_epi32(second, half));
        const __m128i blended = blendPairs(_mm_shuffle_epi8(both, order), _mm_set1_epi32(horizontal));
        const __m128i packed = _mm_packus_epi32(blended, blended);
        if (i < 7) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o), packed);
        } else {
            o[0] = static_cast<unsigned short>(_mm_extract_epi16(packed, 0));
            o[1] = static_cast<unsigned short>(_mm_extract_epi16(packed, 1));
            o[2] = static_cast<unsigned short>(_mm_extract_epi16(packed, 2));
        }
    } else if (in >> i & 1u) {
        alignas(32) float xs[8], ys[8];
        _mm256_store_ps(xs, sx);
        _mm256_store_ps(ys, sy);
        sampleInside(image, width, height, samples, xs[i], ys[i], o, i < 7);
    } else {
        o[0] = o[1] = o[2] = 0;
    }
}

// sample8 with the lanes' taps formed side by side (index, weights and offsets as sampleInside forms them),
// so a pixel inside reads and blends its two pixel pairs and nothing more; the same samples. Pictures of
// 2^31 samples or more, whose offsets leave int range, take sample8.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void sampleTaps8(const unsigned short* image, int width,
                                                                      int height, __m256 sx, __m256 sy,
                                                                      unsigned short* out)
{
    const size_t samples = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    if (samples >= 0x7FFFFFF0u) {
        sample8(image, width, height, sx, sy, out);
        return;
    }
    const __m256 zero = _mm256_setzero_ps();
    const __m256 inside =
        _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(sx, zero, _CMP_GE_OQ),
                                    _mm256_cmp_ps(sx, _mm256_set1_ps(static_cast<float>(width)), _CMP_LT_OQ)),
                      _mm256_and_ps(_mm256_cmp_ps(sy, zero, _CMP_GE_OQ),
                                    _mm256_cmp_ps(sy, _mm256_set1_ps(static_cast<float>(height)), _CMP_LT_OQ)));
    // Lanes outside read position 0, 0 for their (unused) taps.
    const __m256 x = _mm256_and_ps(sx, inside), y = _mm256_and_ps(sy, inside);
    const __m256i x0 = _mm256_cvttps_epi32(x), y0 = _mm256_cvttps_epi32(y);
    const __m256 scale = _mm256_set1_ps(16384.0f);
    const __m256i wx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(x, _mm256_cvtepi32_ps(x0)), scale));
    const __m256i wy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(y, _mm256_cvtepi32_ps(y0)), scale));
    const __m256i one = _mm256_set1_epi32(1), full = _mm256_set1_epi32(16384), w = _mm256_set1_epi32(width);
    const __m256i y1 = _mm256_min_epi32(_mm256_add_epi32(y0, one), _mm256_set1_epi32(height - 1));
    const __m256i three = _mm256_set1_epi32(3);
    const __m256i o0 = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(y0, w), x0), three);
    const __m256i o1 = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(y1, w), x0), three);
    // Both pairs in one read each: column x0 + 1 exists and eight samples can be read from o1.
    const __m256i pairs = _mm256_and_si256(
        _mm256_cmpgt_epi32(w, _mm256_add_epi32(x0, one)),
        _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(samples) - 7), o1));
    alignas(32) int offsets0[8], offsets1[8], vertical[8], horizontal[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(offsets0), o0);
    _mm256_store_si256(reinterpret_cast<__m256i*>(offsets1), o1);
    _mm256_store_si256(reinterpret_cast<__m256i*>(vertical),
                       _mm256_or_si256(_mm256_slli_epi32(_mm256_sub_epi32(full, wy), 16), wy));
    _mm256_store_si256(reinterpret_cast<__m256i*>(horizontal),
                       _mm256_or_si256(_mm256_slli_epi32(_mm256_sub_epi32(full, wx), 16), wx));
    const unsigned in = static_cast<unsigned>(_mm256_movemask_ps(inside));
    const unsigned fast = in & static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(pairs)));
    // Two neighbouring lanes that both read pixel pairs blend side by side, one in each half of the
    // registers, with the steps of one lane.
    const __m256i verticalLanes = _mm256_load_si256(reinterpret_cast<const __m256i*>(vertical));
    const __m256i horizontalLanes = _mm256_load_si256(reinterpret_cast<const __m256i*>(horizontal));
    for (int i = 0; i < 8; i += 2) {
        if ((fast >> i & 3u) != 3u) {
            for (int k = i; k < i + 2; ++k)
                sampleLane(image, width, height, samples, sx, sy, k, fast, in, offsets0[k], offsets1[k], vertical[k],
                           horizontal[k], out + 3 * k);
            continue;
        }
        const __m256i offset = _mm256_set1_epi16(static_cast<short>(0x8000)), half = _mm256_set1_epi32(32768);
        const __m256i order = _mm256_setr_epi8(6, 7, 0, 1, 8, 9, 2, 3, 10, 11, 4, 5, -1, -1, -1, -1, 6, 7, 0, 1, 8,
                                               9, 2, 3, 10, 11, 4, 5, -1, -1, -1, -1);
        const __m256i pick = _mm256_setr_epi32(i, i, i, i, i + 1, i + 1, i + 1, i + 1);
        const __m256i top = _mm256_xor_si256(
            _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(image + offsets0[i + 1]),
                                reinterpret_cast<const __m128i*>(image + offsets0[i])),
            offset);
        const __m256i bottom = _mm256_xor_si256(
            _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(image + offsets1[i + 1]),
                                reinterpret_cast<const __m128i*>(image + offsets1[i])),
            offset);
        const __m256i v = _mm256_permutevar8x32_epi32(verticalLanes, pick);
        const __m256i first = blendPairs2(_mm256_unpacklo_epi16(bottom, top), v);
        const __m256i second = blendPairs2(_mm256_unpackhi_epi16(bottom, top), v);
        const __m256i both = _mm256_packs_epi32(_mm256_sub_epi32(first, half), _mm256_sub_epi32(second, half));
        const __m256i blended =
            blendPairs2(_mm256_shuffle_epi8(both, order), _mm256_permutevar8x32_epi32(horizontalLanes, pick));
        const __m256i packed = _mm256_packus_epi32(blended, blended);
        unsigned short* o = out + 3 * i;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm256_castsi256_si128(packed));
        const __m128i next = _mm256_extracti128_si256(packed, 1);
        if (i + 1 < 7) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o + 3), next);
        } else {
            o[3] = static_cast<unsigned short>(_mm_extract_epi16(next, 0));
            o[4] = static_cast<unsigned short>(_mm_extract_epi16(next, 1));
            o[5] = static_cast<unsigned short>(_mm_extract_epi16(next, 2));
        }
    }
}

// Three channel lanes of eight colours, stored as eight interleaved colours (24 floats) at out.
MP_TARGET_AVX2 inline void storeColours8(const __m256 (&channels)[3], float* out)
{
    alignas(32) float lanes[3][8];
    for (int c = 0; c < 3; ++c)
        _mm256_store_ps(lanes[c], channels[c]);
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 3; ++c)
            out[3 * i + c] = lanes[c][i];
}

// Rows firstRow .. endRow - 1 of an image at least eight pixels wide, eight colours at a time from
// Colour8(s, x, y, colours) straight to the 16-bit stores of s.destination; the last group of a row ends
// at its last pixel.
template <class State, void (*Colour8)(const State&, int, int, float*)>
void colourRows8(const State& s, int firstRow, int endRow)
{
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = firstRow; y < endRow; ++y)
        for (int x = 0; x < s.width; x += 8) {
            const int at = x + 8 <= s.width ? x : s.width - 8;
            float colours[24];
            Colour8(s, at, y, colours);
            MP_FrameRowTo16(colours, s.destination + rowLength * y + 3 * static_cast<size_t>(at), 24);
        }
}

// Asks the cache for the two source rows that a bilinear sample at each of eight positions (x, y) reads,
// the positions held inside the image (not a number reads as 0); nothing on pictures of 2^31 samples or
// more, as in sampleTaps8. For workers whose rows read a few pixels from each of many source rows, too
// little for the processor's own prefetch to follow: they ask for the positions a few rows ahead.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void prefetch8(const unsigned short* image, int width,
                                                                    int height, __m256 x, __m256 y)
{
    if (static_cast<size_t>(width) * static_cast<size_t>(height) * 3 >= 0x7FFFFFF0u)
        return;
    const __m256 zero = _mm256_setzero_ps();
    x = _mm256_min_ps(_mm256_max_ps(x, zero), _mm256_set1_ps(static_cast<float>(width - 1)));
    y = _mm256_min_ps(_mm256_max_ps(y, zero), _mm256_set1_ps(static_cast<float>(height > 1 ? height - 2 : 0)));
    const __m256i at = _mm256_mullo_epi32(
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_cvttps_epi32(y), _mm256_set1_epi32(width)), _mm256_cvttps_epi32(x)),
        _mm256_set1_epi32(3));
    alignas(32) int offsets[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), at);
    const size_t next = height > 1 ? static_cast<size_t>(width) * 3 : 0;
    for (int i = 0; i < 8; ++i) {
        const unsigned short* p = image + offsets[i];
        _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(p + next), _MM_HINT_T0);
    }
}

// atan2(y, x) of four lanes given as doubles, as turnlanes::atan2Quad with one division instead of two:
// the reduction to |u| <= tan(pi/16) taken on the parts of the quotient t = a / b (a = min(|x|, |y|),
// b = max(|x|, |y|)), u = (a - c b) / (b + c a), which keeps the error of u to about one step of a double.
// NaN where both are 0.
MP_TARGET_AVX2 inline __m256d atan2QuadOneDivision(__m256d y, __m256d x)
{
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d ax = _mm256_andnot_pd(sign, x), ay = _mm256_andnot_pd(sign, y);
    const __m256d steep = _mm256_cmp_pd(ay, ax, _CMP_GT_OQ);
    const __m256d a = _mm256_min_pd(ax, ay), b = _mm256_max_pd(ax, ay);
    const __m256d above1 = _mm256_cmp_pd(a, _mm256_mul_pd(b, _mm256_set1_pd(0.19891236737965800691)), _CMP_GT_OQ);
    const __m256d above2 = _mm256_cmp_pd(a, _mm256_mul_pd(b, _mm256_set1_pd(0.66817863791929891999)), _CMP_GT_OQ);
    __m256d c, angle;
    turnlanes::atanSection(above1, above2, c, angle);
    const __m256d r0 = turnlanes::atanOfReduced(
        angle, _mm256_div_pd(_mm256_sub_pd(a, _mm256_mul_pd(c, b)), _mm256_add_pd(b, _mm256_mul_pd(c, a))));
    __m256d r = _mm256_blendv_pd(r0, _mm256_sub_pd(_mm256_set1_pd(1.57079632679489661923), r0), steep);
    r = _mm256_blendv_pd(r, _mm256_sub_pd(_mm256_set1_pd(3.14159265358979323846), r), x);  // x < 0
    return _mm256_or_pd(r, _mm256_and_pd(y, sign));
}

// Near atan2(y, x) of eight lanes (turnlanes::atan2Near through atan2QuadOneDivision); NaN where both are 0.
MP_TARGET_AVX2 inline __m256 atan2NearOneDivision(__m256 y, __m256 x)
{
    const __m256d lo = atan2QuadOneDivision(_mm256_cvtps_pd(_mm256_castps256_ps128(y)),
                                            _mm256_cvtps_pd(_mm256_castps256_ps128(x)));
    const __m256d hi = atan2QuadOneDivision(_mm256_cvtps_pd(_mm256_extractf128_ps(y, 1)),
                                            _mm256_cvtps_pd(_mm256_extractf128_ps(x, 1)));
    return _mm256_set_m128(_mm256_cvtpd_ps(hi), _mm256_cvtpd_ps(lo));
}

}  // namespace geolanes

#endif
