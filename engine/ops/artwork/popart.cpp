// Pop-art tiles: the picture repeated as an n x n grid of smaller copies, each copy's hue turned by its
// own amount, its saturation shifted and its luminance posterised. The RYB form turns the hue on the
// painter's red-yellow-blue wheel, so the copies take complementary colours of that wheel.
//
// Tile E = tx + n ty is turned by K = (E t - 0.4) * 360 degrees with t = 0.8 F / n^2, so the tiles walk
// the wheel F * 0.8 times in all. Every output pixel reads the source at another position (x n, y n
// wrapped), so the result goes into the scratch image and is copied to the destination at the end.
//
// The direct worker colours eight adjacent pixels at a time (AVX2) with the plain loop's float steps in
// the same order, so both give the same bits. The samples are whole 16-bit values scaled to 0..1, never
// NaN, so the lane minimum and maximum agree with fmin and fmax; the selections that a NaN record value
// could reach are written as compares.

#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/tones.h"
#include "engine/ops/frame/rgblanes.h"

#if MP_HAVE_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace popart {

struct State : MP_BandState {
    int tiles = 1;                // n, 1..10
    float shift = 0.0f;           // hue turn of all tiles, degrees
    float saturation = 0.0f;      // saturation offset, -1..1
    float tileStep = 0.0f;        // t = 0.8 F / n^2
    const float* poster = nullptr;
    bool vector = false;  // the direct worker colours groups of eight
};

// Tile offset of column x in row y's tile row ty.
inline float tileTurn(const State& s, int x, int ty)
{
    const int n = s.tiles;
    const int tx = static_cast<int>(static_cast<int64_t>(x) * n / s.width);
    return (static_cast<float>(tx + n * ty) * s.tileStep - 0.4f) * 360.0f;
}

// Effect colour of output pixel (x, y): the source pixel (x n mod width, y n mod height), its hue turned
// by the tile's offset and the shift, its luminance posterised.
template <bool Ryb>
inline void effect(const State& s, int x, int y, float* e)
{
    const int n = s.tiles;
    const float k = tileTurn(s, x, static_cast<int>(static_cast<int64_t>(y) * n / s.height));
    // x n brought into the image by whole widths (down to width itself, which the wrapping sampler reads as
    // column 0); whole positions give the bilinear sample the pixel itself.
    int64_t sx = static_cast<int64_t>(x) * n;
    int64_t sy = static_cast<int64_t>(y) * n;
    while (sx > s.width)
        sx -= s.width;
    while (sy > s.height)
        sy -= s.height;
    const MP_Texel texel = MP_tex2D16intBilinearSeemless(static_cast<float>(sx), static_cast<float>(sy), s.width,
                                                         s.height, s.source);
    const float c[3] = {texel.r, texel.g, texel.b};
    float turned[3];
    tones::turnHue(tones::toHsv(c), s.saturation, k + s.shift, Ryb, c, turned);
    const MP_Params* p = s.params;
    const float f = s.poster[tones::wrapIndex((p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]) * 65535.0f)];
    for (int i = 0; i < 3; ++i) {
        const float v = f * turned[i];
        e[i] = v < 1.0f ? v : 1.0f;
    }
}

#if MP_HAVE_VECTOR_KERNELS
MP_TARGET_AVX2 inline __m256 pick(__m256 mask, __m256 yes, __m256 no)
{
    return _mm256_blendv_ps(no, yes, mask);
}

// The piecewise-linear hue map between the wheels (MP_hueRGBtoRYB, MP_hueRYBtoRGB) in eight lanes: the
// interval is the count of inner breakpoints at or below the hue; a hue outside [0, 360) stays as it is.
MP_TARGET_AVX2 inline __m256 wheelMap(__m256 hue, const float* from, const float* to)
{
    const __m256 inside = _mm256_and_ps(_mm256_cmp_ps(hue, _mm256_setzero_ps(), _CMP_GE_OQ),
                                        _mm256_cmp_ps(hue, _mm256_set1_ps(360.0f), _CMP_LT_OQ));
    __m256i k = _mm256_setzero_si256();
    for (int j = 1; j < 24; ++j)
        k = _mm256_sub_epi32(k, _mm256_castps_si256(_mm256_cmp_ps(_mm256_set1_ps(from[j]), hue, _CMP_LE_OQ)));
    k = _mm256_and_si256(k, _mm256_castps_si256(inside));
    const __m256i next = _mm256_add_epi32(k, _mm256_set1_epi32(1));
    const __m256 f0 = _mm256_i32gather_ps(from, k, 4), f1 = _mm256_i32gather_ps(from, next, 4);
    const __m256 t0 = _mm256_i32gather_ps(to, k, 4), t1 = _mm256_i32gather_ps(to, next, 4);
    const __m256 mapped =
        _mm256_add_ps(t0, _mm256_mul_ps(_mm256_div_ps(_mm256_sub_ps(hue, f0), _mm256_sub_ps(f1, f0)),
                                        _mm256_sub_ps(t1, t0)));
    return pick(inside, mapped, hue);
}

// Output pixels x .. x + 7 of row y (source row `row`, tile row ty) written to out.
template <bool Ryb>
MP_TARGET_AVX2 void effect8(const State& s, const unsigned short* row, int x, int ty, unsigned short* out)
{
    const int n = s.tiles;
    alignas(32) int samples[3][8];
    alignas(32) float turns[8];
    for (int i = 0; i < 8; ++i) {
        int64_t sx = static_cast<int64_t>(x + i) * n;
        while (sx > s.width)
            sx -= s.width;
        const unsigned short* px = row + 3 * (sx == s.width ? 0 : sx);
        for (int c = 0; c < 3; ++c)
            samples[c][i] = px[c];
        turns[i] = tileTurn(s, x + i, ty) + s.shift;
    }
    const __m256 unit = _mm256_set1_ps(MP_SAMPLE_TO_UNIT);
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(samples[k]))),
                             unit);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);

    // Hue, saturation and value.
    const __m256 mx = _mm256_max_ps(c[0], _mm256_max_ps(c[1], c[2]));
    const __m256 mn = _mm256_min_ps(c[0], _mm256_min_ps(c[1], c[2]));
    __m256 range = _mm256_sub_ps(mx, mn);
    range = pick(_mm256_cmp_ps(range, zero, _CMP_GT_OQ), range, _mm256_set1_ps(0.001f));
    const __m256 hr = _mm256_div_ps(_mm256_sub_ps(c[1], c[2]), range);
    const __m256 hg = _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(c[2], c[0]), range), _mm256_set1_ps(2.0f));
    const __m256 hb = _mm256_add_ps(_mm256_div_ps(_mm256_sub_ps(c[0], c[1]), range), _mm256_set1_ps(4.0f));
    __m256 h = pick(_mm256_cmp_ps(c[0], mx, _CMP_EQ_OQ), hr, pick(_mm256_cmp_ps(c[1], mx, _CMP_EQ_OQ), hg, hb));
    h = _mm256_mul_ps(h, _mm256_set1_ps(60.0f));
    h = pick(_mm256_cmp_ps(h, zero, _CMP_LT_OQ), _mm256_add_ps(h, _mm256_set1_ps(360.0f)), h);
    const __m256 black = _mm256_cmp_ps(mx, zero, _CMP_EQ_OQ);
    __m256 sat = _mm256_andnot_ps(black, _mm256_div_ps(range, mx));
    h = _mm256_andnot_ps(black, h);
    const __m256 v = _mm256_min_ps(mx, one);  // mx lies in 0..1

    // Saturation change and hue turn.
    sat = _mm256_add_ps(sat, _mm256_set1_ps(s.saturation));
    sat = pick(_mm256_cmp_ps(sat, _mm256_set1_ps(0.001f), _CMP_LT_OQ), _mm256_set1_ps(0.001f),
               pick(_mm256_cmp_ps(sat, one, _CMP_GT_OQ), one, sat));
    const __m256 turn = _mm256_load_ps(turns);
    if (Ryb)
        h = wheelMap(h, MP_hueWheelRgb, MP_hueWheelRyb);
    h = _mm256_add_ps(h, turn);
    const __m256 limit = _mm256_set1_ps(1.0e6f), full = _mm256_set1_ps(360.0f);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    if (_mm256_movemask_ps(_mm256_cmp_ps(_mm256_and_ps(h, absMask), limit, _CMP_LT_OQ)) != 0xFF) {
        alignas(32) float hues[8];
        _mm256_store_ps(hues, h);
        for (float& e : hues)
            e = tones::normaliseHue(e);
        h = _mm256_load_ps(hues);
    } else {
        for (__m256 m; _mm256_movemask_ps(m = _mm256_cmp_ps(h, zero, _CMP_LT_OQ));)
            h = pick(m, _mm256_add_ps(h, full), h);
        for (__m256 m; _mm256_movemask_ps(m = _mm256_cmp_ps(h, full, _CMP_GE_OQ));)
            h = pick(m, _mm256_sub_ps(h, full), h);
    }
    if (Ryb)
        h = wheelMap(h, MP_hueWheelRyb, MP_hueWheelRgb);
    const __m256 sixth = _mm256_mul_ps(h, _mm256_set1_ps(0.016666666f));
    const __m256 sector = _mm256_floor_ps(sixth);
    const __m256 frac = _mm256_sub_ps(sixth, sector);
    const __m256 p = _mm256_mul_ps(_mm256_sub_ps(one, sat), v);
    const __m256 q = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(frac, sat)), v);
    const __m256 u = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, frac), sat)), v);
    __m256 is[6];
    for (int k = 0; k < 6; ++k)
        is[k] = _mm256_cmp_ps(sector, _mm256_set1_ps(static_cast<float>(k)), _CMP_EQ_OQ);
    // Per sector 0..5 the three channels; any other sector keeps the source colour.
    const __m256* const table[6][3] = {{&v, &u, &p}, {&q, &v, &p}, {&p, &v, &u},
                                       {&p, &q, &v}, {&u, &p, &v}, {&v, &p, &q}};
    __m256 turned[3];
    for (int k = 0; k < 3; ++k) {
        turned[k] = c[k];
        for (int j = 0; j < 6; ++j)
            turned[k] = pick(is[j], *table[j][k], turned[k]);
    }

    // Posterised luminance and the 16-bit result.
    const MP_Params* pr = s.params;
    const __m256 lum = _mm256_mul_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(pr->lumr), c[0]),
                                    _mm256_mul_ps(_mm256_set1_ps(pr->lumg), c[1])),
                      _mm256_mul_ps(_mm256_set1_ps(pr->lumb), c[2])),
        _mm256_set1_ps(65535.0f));
    const __m256 inRange = _mm256_and_ps(_mm256_cmp_ps(lum, _mm256_set1_ps(-2147483648.0f), _CMP_GT_OQ),
                                         _mm256_cmp_ps(lum, _mm256_set1_ps(2147483648.0f), _CMP_LT_OQ));
    const __m256i index = _mm256_and_si256(_mm256_and_si256(_mm256_cvttps_epi32(lum), _mm256_set1_epi32(0xFFFF)),
                                           _mm256_castps_si256(inRange));
    const __m256 f = _mm256_i32gather_ps(s.poster, index, 4);
    const __m256 scale = _mm256_set1_ps(65535.0f);
    __m128i o[3];
    for (int k = 0; k < 3; ++k) {
        __m256 e = _mm256_mul_ps(f, turned[k]);
        e = pick(_mm256_cmp_ps(e, one, _CMP_LT_OQ), e, one);
        e = _mm256_mul_ps(e, scale);
        e = pick(_mm256_cmp_ps(e, zero, _CMP_GT_OQ), e, zero);
        e = pick(_mm256_cmp_ps(e, scale, _CMP_LT_OQ), e, scale);
        const __m256i w = _mm256_cvttps_epi32(e);
        o[k] = _mm_packus_epi32(_mm256_castsi256_si128(w), _mm256_extracti128_si256(w, 1));
    }
    MP_RgbStore8(out, o[0], o[1], o[2]);
}
#endif

template <bool Ryb>
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector) {
            int64_t sy = static_cast<int64_t>(y) * s.tiles;
            while (sy > s.height)
                sy -= s.height;
            const unsigned short* row = s.source + rowLength * static_cast<size_t>(sy == s.height ? 0 : sy);
            const int ty = static_cast<int>(static_cast<int64_t>(y) * s.tiles / s.height);
            for (; x + 8 <= s.width; x += 8, out += 24)
                effect8<Ryb>(s, row, x, ty, out);
        }
#endif
        for (; x < s.width; ++x, out += 3) {
            float e[3];
            effect<Ryb>(s, x, y, e);
            out[0] = MP_FrameTo16(e[0]);
            out[1] = MP_FrameTo16(e[1]);
            out[2] = MP_FrameTo16(e[2]);
        }
    }
}

template <bool Ryb>
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) {
        effect<Ryb>(s, x, y, r);
    });
}

template <bool Ryb>
int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    State s;
    return tones::runThroughScratch(s, width, height, source, destination, params, blocks,
                                    artframe::kProgressStandard, [params](State& st) -> MP_TaskFunc {
        const float* p[5];
        for (int i = 0; i < 5; ++i)
            p[i] = params->p[i];
        st.tiles = artframe::wholeNumber(artframe::unit(p[0][0]) * 9.01f + 1.0f, 1, 10);
        st.shift = (artframe::unit(p[1][0]) - 0.5f) * 360.0f;
        st.saturation = artframe::unit(p[2][0]) * 2.0f - 1.0f;
        const float spread = artframe::unit(p[3][0]) * 10.0f + 1.0f;
        st.tileStep = 0.8f * spread / static_cast<float>(st.tiles * st.tiles);
        const float v = artframe::unit(p[4][0]);
        st.poster = tones::fillPosterTable((0.5f - 0.5f * v) * 0.99f + 0.005f, params);
        // Whole source positions stay exact as floats below 2^24, which the lanes rely on.
        st.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN && st.width < (1 << 24) && st.height < (1 << 24);
        return st.blend ? blendBand<Ryb> : directBand<Ryb>;
    });
}

}  // namespace popart

int MP_calcPixelPopart(int width, int height, unsigned short* source, unsigned short* destination,
                       int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return popart::run<false>(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelRybPopart(int width, int height, unsigned short* source, unsigned short* destination,
                          int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return popart::run<true>(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
