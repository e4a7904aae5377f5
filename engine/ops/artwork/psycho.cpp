// Psychedelic colour shift: every pixel's hue turns by an amount that grows with its distance from
// mid-grey luminance (u = (L - 0.5) D 360 degrees, up to +-1800 degrees), its saturation shifts, and the
// new colour is mixed into the picture by a curve of the luminance. The RYB form turns the hue on the
// painter's red-yellow-blue wheel.
//
// Grey pixels have hue 0 and saturation 0.001 / V (the floored range), so at neutral controls a dark grey
// takes a faint red tint wherever the curve is above 0; that is the effect's own look and stays.

#include <cstddef>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/tones.h"
#include "engine/ops/frame/grouprows.h"
#include "engine/ops/frame/rgblanes.h"

namespace psycho {

constexpr int kCurveBlock = 3;

struct State : MP_BandState {
    float shift = 0.0f;       // hue turn of all pixels, degrees
    float saturation = 0.0f;  // saturation offset, -1..1
    float spread = 0.0f;      // D: turns per unit of luminance, 0..10
    const float* mask = nullptr;
    bool vector = false;  // the direct pass takes eight pixels at a time in AVX2 lanes
};

void maskTableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable, s.params, kCurveBlock);
}

// Effect colour e = (1 - m) c + m turned(c), m the curve at the pixel's luminance.
template <bool Ryb>
inline void effect(const State& s, const float* c, float* e)
{
    const MP_Params* p = s.params;
    const float l = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    float turned[3];
    tones::turnHue(tones::toHsv(c), s.saturation, (l - 0.5f) * s.spread * 360.0f + s.shift, Ryb, c, turned);
    const float m = s.mask[tones::wrapIndex(l * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        e[i] = (1.0f - m) * c[i] + m * turned[i];
}

template <bool Ryb>
inline void directPixel(const State& s, const unsigned short* in, unsigned short* out)
{
    const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
    float e[3];
    effect<Ryb>(s, c, e);
    out[0] = MP_FrameTo16(e[0]);
    out[1] = MP_FrameTo16(e[1]);
    out[2] = MP_FrameTo16(e[2]);
}

#if MP_HAVE_VECTOR_KERNELS
// MP_hueRGBtoRYB (from = the RGB wheel) or MP_hueRYBtoRGB of eight hues: hues outside 0..360 stay, the
// others go linearly between the breakpoints k and k + 1 around them (k the last breakpoint at or below).
MP_TARGET_AVX2 inline __m256 mapHue8(__m256 hue, const float* from, const float* to)
{
    const __m256 inside = _mm256_and_ps(_mm256_cmp_ps(hue, _mm256_setzero_ps(), _CMP_GE_OQ),
                                        _mm256_cmp_ps(hue, _mm256_set1_ps(360.0f), _CMP_LT_OQ));
    __m256i k = _mm256_set1_epi32(-1);
    for (int j = 0; j < 25; ++j)  // comparisons are all-ones (-1) where true
        k = _mm256_sub_epi32(k, _mm256_castps_si256(_mm256_cmp_ps(_mm256_set1_ps(from[j]), hue, _CMP_LE_OQ)));
    k = _mm256_and_si256(k, _mm256_castps_si256(inside));  // breakpoint 0 for the lanes that stay
    const __m256i next = _mm256_add_epi32(k, _mm256_set1_epi32(1));
    const __m256 f0 = _mm256_i32gather_ps(from, k, 4), f1 = _mm256_i32gather_ps(from, next, 4);
    const __m256 t0 = _mm256_i32gather_ps(to, k, 4), t1 = _mm256_i32gather_ps(to, next, 4);
    const __m256 mapped = _mm256_add_ps(
        t0, _mm256_mul_ps(_mm256_div_ps(_mm256_sub_ps(hue, f0), _mm256_sub_ps(f1, f0)), _mm256_sub_ps(t1, t0)));
    return _mm256_blendv_ps(hue, mapped, inside);
}

MP_TARGET_AVX2 inline __m256 sectorIs(__m256 sector, float n)
{
    return _mm256_cmp_ps(sector, _mm256_set1_ps(n), _CMP_EQ_OQ);
}

// effect() and the store of directPixel for eight pixels: the same operations in the same order, the
// branches as blends and the hue normalised one turn at a time while any lane needs it. False, having
// written nothing, where a turned hue lies a million degrees or more away (or is not a number); the
// caller then takes the pixels one by one.
template <bool Ryb>
MP_TARGET_AVX2 bool direct8(const State& s, const unsigned short* in, unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_mul_ps(MP_RgbChannel(pixels, k), _mm256_set1_ps(MP_INV65535));
    const MP_Params* p = s.params;
    const __m256 l = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(p->lumr), c[0]), _mm256_mul_ps(_mm256_set1_ps(p->lumg), c[1])),
        _mm256_mul_ps(_mm256_set1_ps(p->lumb), c[2]));
    const __m256 turn = _mm256_add_ps(
        _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(l, _mm256_set1_ps(0.5f)), _mm256_set1_ps(s.spread)),
                      _mm256_set1_ps(360.0f)),
        _mm256_set1_ps(s.shift));

    // tones::toHsv.
    const __m256 mx = _mm256_max_ps(c[0], _mm256_max_ps(c[1], c[2]));
    const __m256 mn = _mm256_min_ps(c[0], _mm256_min_ps(c[1], c[2]));
    __m256 range = _mm256_sub_ps(mx, mn);
    range = _mm256_blendv_ps(_mm256_set1_ps(0.001f), range, _mm256_cmp_ps(range, zero, _CMP_GT_OQ));
    const __m256 black = _mm256_cmp_ps(mx, zero, _CMP_EQ_OQ);
    const __m256 hueR = _mm256_div_ps(_mm256_sub_ps(c[1], c[2]), range);
    const __m256 hueG = _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(c[2], c[0]), range), _mm256_set1_ps(2.0f));
    const __m256 hueB = _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(c[0], c[1]), range), _mm256_set1_ps(4.0f));
    __m256 h = _mm256_blendv_ps(_mm256_blendv_ps(hueB, hueG, _mm256_cmp_ps(c[1], mx, _CMP_EQ_OQ)), hueR,
                                _mm256_cmp_ps(c[0], mx, _CMP_EQ_OQ));
    h = _mm256_mul_ps(h, _mm256_set1_ps(60.0f));
    h = _mm256_blendv_ps(h, _mm256_add_ps(h, _mm256_set1_ps(360.0f)), _mm256_cmp_ps(h, zero, _CMP_LT_OQ));
    h = _mm256_andnot_ps(black, h);
    const __m256 sat = _mm256_andnot_ps(black, _mm256_div_ps(range, _mm256_blendv_ps(mx, one, black)));
    const __m256 v = _mm256_andnot_ps(black, _mm256_min_ps(_mm256_max_ps(mx, zero), one));

    // tones::turnHue.
    __m256 sv = _mm256_add_ps(sat, _mm256_set1_ps(s.saturation));
    sv = _mm256_blendv_ps(_mm256_min_ps(sv, one), _mm256_set1_ps(0.001f),
                          _mm256_cmp_ps(sv, _mm256_set1_ps(0.001f), _CMP_LT_OQ));
    __m256 hue = _mm256_add_ps(Ryb ? mapHue8(h, MP_hueWheelRgb, MP_hueWheelRyb) : h, turn);
    const __m256 far = _mm256_cmp_ps(_mm256_andnot_ps(_mm256_set1_ps(-0.0f), hue), _mm256_set1_ps(1.0e6f), _CMP_NLT_UQ);
    if (_mm256_movemask_ps(far))
        return false;
    for (__m256 low; _mm256_movemask_ps(low = _mm256_cmp_ps(hue, zero, _CMP_LT_OQ));)
        hue = _mm256_blendv_ps(hue, _mm256_add_ps(hue, _mm256_set1_ps(360.0f)), low);
    for (__m256 high; _mm256_movemask_ps(high = _mm256_cmp_ps(hue, _mm256_set1_ps(360.0f), _CMP_GE_OQ));)
        hue = _mm256_blendv_ps(hue, _mm256_sub_ps(hue, _mm256_set1_ps(360.0f)), high);
    if (Ryb)
        hue = mapHue8(hue, MP_hueWheelRyb, MP_hueWheelRgb);
    const __m256 sixth = _mm256_mul_ps(hue, _mm256_set1_ps(0.016666666f));
    const __m256 sector = _mm256_floor_ps(sixth);
    const __m256 frac = _mm256_sub_ps(sixth, sector);
    const __m256 pv = _mm256_mul_ps(_mm256_sub_ps(one, sv), v);
    const __m256 qv = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(frac, sv)), v);
    const __m256 uv = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, frac), sv)), v);
    const __m256 s0 = sectorIs(sector, 0.0f), s1 = sectorIs(sector, 1.0f), s2 = sectorIs(sector, 2.0f);
    const __m256 s3 = sectorIs(sector, 3.0f), s4 = sectorIs(sector, 4.0f), s5 = sectorIs(sector, 5.0f);
    const __m256 known = _mm256_or_ps(_mm256_or_ps(_mm256_or_ps(s0, s1), _mm256_or_ps(s2, s3)), _mm256_or_ps(s4, s5));
    __m256 turned[3];
    turned[0] = _mm256_blendv_ps(_mm256_blendv_ps(_mm256_blendv_ps(pv, uv, s4), qv, s1), v, _mm256_or_ps(s0, s5));
    turned[1] = _mm256_blendv_ps(_mm256_blendv_ps(_mm256_blendv_ps(pv, qv, s3), uv, s0), v, _mm256_or_ps(s1, s2));
    turned[2] = _mm256_blendv_ps(_mm256_blendv_ps(_mm256_blendv_ps(pv, qv, s5), uv, s2), v, _mm256_or_ps(s3, s4));

    // The mask at the luminance (tones::wrapIndex) and the mix.
    const __m256 scaled = _mm256_mul_ps(l, _mm256_set1_ps(65535.0f));
    const __m256 valid = _mm256_and_ps(_mm256_cmp_ps(scaled, _mm256_set1_ps(-2147483648.0f), _CMP_GT_OQ),
                                       _mm256_cmp_ps(scaled, _mm256_set1_ps(2147483648.0f), _CMP_LT_OQ));
    const __m256i index = _mm256_and_si256(_mm256_and_si256(_mm256_cvttps_epi32(scaled), _mm256_set1_epi32(0xFFFF)),
                                           _mm256_castps_si256(valid));
    const __m256 m = _mm256_i32gather_ps(s.mask, index, 4);
    __m128i o[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 t = _mm256_blendv_ps(c[k], turned[k], known);
        const __m256 e = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, m), c[k]), _mm256_mul_ps(m, t));
        o[k] = MP_RgbClamped16(_mm256_mul_ps(e, _mm256_set1_ps(65535.0f)));
    }
    MP_RgbStore8(out, o[0], o[1], o[2]);
    return true;
}
#endif

template <bool Ryb>
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    // A group direct8 cannot take (a hue far out of range) takes the plain pixels.
#if MP_HAVE_VECTOR_KERNELS
    const auto group8 = [&s](const unsigned short* in, unsigned short* out) {
        if (!direct8<Ryb>(s, in, out))
            for (int j = 0; j < 24; j += 3)
                directPixel<Ryb>(s, in + j, out + j);
    };
#else
    const std::nullptr_t group8 = nullptr;
#endif
    MP_RgbRows(s, t.first_row, t.end_row, group8,
               [&s](const unsigned short* in, unsigned short* out) { directPixel<Ryb>(s, in, out); });
}

template <bool Ryb>
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int, int) { effect<Ryb>(s, c, r); });
}

template <bool Ryb>
int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    State s;
    return tones::runThroughScratch(s, width, height, source, destination, params, blocks,
                                    artframe::kProgressStandard, [params](State& st) -> MP_TaskFunc {
        st.shift = (artframe::unit(params->p[0][0]) - 0.5f) * 360.0f;
        st.saturation = artframe::unit(params->p[1][0]) * 2.0f - 1.0f;
        st.spread = artframe::unit(params->p[2][0]) * 10.0f;
        st.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
        // The masking-curve table, not the engine's cached power curve, so that no other operator's table
        // is left stale.
        MP_FrameRunValueBands(maskTableBand, MP_FrameTask(st), MP_FrameValueSlices());
        st.mask = MP_curveTable;
        return st.blend ? blendBand<Ryb> : directBand<Ryb>;
    });
}

}  // namespace psycho

int MP_calcPixelPsycho(int width, int height, unsigned short* source, unsigned short* destination,
                       int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return psycho::run<false>(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelRybPsycho(int width, int height, unsigned short* source, unsigned short* destination,
                          int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return psycho::run<true>(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
