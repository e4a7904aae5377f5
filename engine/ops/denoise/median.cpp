// Median denoise: each channel is mixed with the median of its 3 x 3 neighbourhood by the slider's share,
// which removes isolated speckles while straight edges survive (an edge holds at least five of the nine
// samples on either side). Rows beyond the image repeat the edge row; columns repeat the edge column, or
// wrap around in panorama mode.
//
// The workers read neighbourhoods of the source, so in place they write the scratch image, copied at the end.
#include <algorithm>
#include <utility>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/record.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

namespace median {

struct State : MP_BandState {
    float share = 0.0f;  // k
    bool panorama = false;
    const float* curve = nullptr;  // the masking curve, for the 16-bit worker
    // Share 1 and the curve at 1 everywhere: v = median * 1 + 0 * c is the median itself and never masked,
    // so the vector rows store the medians as they are.
    bool pureMedian = false;
    bool flatCurve = false;  // every curve entry is the first one, so the vector rows read it once
};

// The fifth smallest of nine values by a nineteen-exchange network that orders only what the middle needs.
inline unsigned short medianOf9(unsigned short* p)
{
    auto order = [p](int a, int b) {
        if (p[a] > p[b])
            std::swap(p[a], p[b]);
    };
    order(1, 2), order(4, 5), order(7, 8), order(0, 1), order(3, 4), order(6, 7), order(1, 2), order(4, 5);
    order(7, 8), order(0, 3), order(5, 8), order(4, 7), order(3, 6), order(1, 4), order(2, 5), order(4, 7);
    order(4, 2), order(6, 4), order(4, 2);
    return p[4];
}

// Per-channel medians of the 3 x 3 window of (x, y).
inline void windowMedians(const State& s, int x, int y, unsigned short* medians)
{
    const size_t w = static_cast<size_t>(s.width);
    const size_t rows[3] = {w * static_cast<size_t>(y > 0 ? y - 1 : 0), w * static_cast<size_t>(y),
                            w * static_cast<size_t>(y + 1 < s.height ? y + 1 : s.height - 1)};
    int left, right;
    MP_FrameNeighbourColumns(x, s.width, s.panorama, left, right);
    const int columns[3] = {left, x, right};
    for (int c = 0; c < 3; ++c) {
        unsigned short v[9];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                v[3 * i + j] = s.source[3 * (rows[i] + static_cast<size_t>(columns[j])) + c];
        medians[c] = medianOf9(v);
    }
}

// 16-bit result of pixel (x, y): v = k median + (1 - k) c, masked by the curve at trunc(lumr R + lumg G +
// lumb B); a convex mix, stored truncated.
inline void plainPixel(const State& s, int x, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    const MP_Params* p = s.params;
    const float k = s.share;
    const unsigned short* c = s.source + 3 * (w * y + x);
    unsigned short* o = s.destination + 3 * (w * y + x);
    unsigned short med[3];
    windowMedians(s, x, y, med);
    const int index = MP_toInt(c[0] * p->lumr + c[1] * p->lumg + c[2] * p->lumb, 0, 65535);
    const float m = s.curve[index];
    for (int i = 0; i < 3; ++i) {
        float v = med[i] * k + (1.0f - k) * c[i];
        if (m < 1.0f)
            v = m * v + (1.0f - m) * c[i];
        o[i] = MP_FrameClamp16(v);
    }
}

#if MP_HAVE_VECTOR_KERNELS
MP_TARGET_AVX2 inline void order16(__m256i& a, __m256i& b)
{
    const __m256i low = _mm256_min_epu16(a, b);
    b = _mm256_max_epu16(a, b);
    a = low;
}

// medianOf9 on sixteen lanes: the exchanges become a minimum and a maximum, which give exactly the swap.
MP_TARGET_AVX2 inline __m256i medianOf9x16(__m256i* p)
{
    order16(p[1], p[2]), order16(p[4], p[5]), order16(p[7], p[8]), order16(p[0], p[1]), order16(p[3], p[4]);
    order16(p[6], p[7]), order16(p[1], p[2]), order16(p[4], p[5]), order16(p[7], p[8]), order16(p[0], p[3]);
    order16(p[5], p[8]), order16(p[4], p[7]), order16(p[3], p[6]), order16(p[1], p[4]), order16(p[2], p[5]);
    order16(p[4], p[7]), order16(p[4], p[2]), order16(p[6], p[4]), order16(p[4], p[2]);
    return p[4];
}

// plainPixel for the sixteen pixels x .. x + 15 of row y, all with both neighbour columns inside the image
// (1 <= x, x + 17 <= width). The medians are taken on the interleaved samples, whose neighbours of the same
// channel lie three samples away; the mix runs per channel on eight pixels at a time in the plain order.
template <bool Pure, bool FlatCurve>
MP_TARGET_AVX2 void block16(const State& s, int x, int y)
{
    const size_t w3 = 3 * static_cast<size_t>(s.width);
    const unsigned short* centre = s.source + w3 * y;
    const unsigned short* rows[3] = {y > 0 ? centre - w3 : centre, centre, y + 1 < s.height ? centre + w3 : centre};
    const size_t at = 3 * static_cast<size_t>(x);
    unsigned short* out = s.destination + w3 * y + at;
    alignas(32) unsigned short med[48];
    for (int part = 0; part < 3; ++part) {
        __m256i v[9];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const unsigned short* q = rows[i] + at + 16 * part + 3 * (j - 1);
                v[3 * i + j] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
            }
        if constexpr (Pure)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 16 * part), medianOf9x16(v));
        else
            _mm256_store_si256(reinterpret_cast<__m256i*>(med + 16 * part), medianOf9x16(v));
    }
    if constexpr (Pure)
        return;
    const MP_Params* p = s.params;
    const __m256 lr = _mm256_set1_ps(p->lumr), lg = _mm256_set1_ps(p->lumg), lb = _mm256_set1_ps(p->lumb);
    const __m256 zero = _mm256_setzero_ps(), top = _mm256_set1_ps(65535.0f), one = _mm256_set1_ps(1.0f);
    const __m256 k = _mm256_set1_ps(s.share), rest = _mm256_set1_ps(1.0f - s.share);
    for (int half = 0; half < 2; ++half) {
        const MP_RgbPixels8 c = MP_RgbLoad8(centre + at + 24 * half);
        const MP_RgbPixels8 m8 = MP_RgbLoad8(med + 24 * half);
        __m256 channel[3];
        for (int i = 0; i < 3; ++i)
            channel[i] = MP_RgbChannel(c, i);
        const __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(channel[0], lr), _mm256_mul_ps(channel[1], lg)),
                                       _mm256_mul_ps(channel[2], lb));
        // MP_toInt(l, 0, 65535): NaN goes to 0 (max returns its second operand).
        const __m256i index = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(l, zero), top));
        const __m256 m = FlatCurve ? _mm256_set1_ps(s.curve[0]) : _mm256_i32gather_ps(s.curve, index, 4);
        const __m256 masked = _mm256_cmp_ps(m, one, _CMP_LT_OQ);
        const __m256 keep = _mm256_sub_ps(one, m);
        __m128i o[3];
        for (int i = 0; i < 3; ++i) {
            const __m256 v = _mm256_add_ps(_mm256_mul_ps(MP_RgbChannel(m8, i), k), _mm256_mul_ps(rest, channel[i]));
            const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(m, v), _mm256_mul_ps(keep, channel[i]));
            o[i] = MP_RgbClamped16(_mm256_blendv_ps(v, mixed, masked));
        }
        MP_RgbStore8(out + 24 * half, o[0], o[1], o[2]);
    }
}
#endif

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        // The edge columns (wrapped in panorama mode) take the plain pixel; the leftovers a last block that
        // overlaps the one before (it writes the same values again, and the bands never write their source).
        if (MP_VectorLevelNow() >= MP_VECTOR_AVX2 && s.width >= 18) {
            auto block = s.pureMedian  ? block16<true, true>
                         : s.flatCurve ? block16<false, true>
                                       : block16<false, false>;
            plainPixel(s, 0, y);
            for (x = 1; x + 17 <= s.width; x += 16)
                block(s, x, y);
            if (x < s.width - 1)
                block(s, s.width - 17, y);
            x = s.width - 1;
        }
#endif
        for (; x < s.width; ++x)
            plainPixel(s, x, y);
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        unsigned short med[3];
        windowMedians(s, x, y, med);
        for (int i = 0; i < 3; ++i)
            r[i] = med[i] * MP_INV65535 * s.share + (1.0f - s.share) * c[i];
    });
}

void curveBand(TaskFuncParams t) { MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 1); }

}  // namespace median

int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    using namespace median;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The bands read neighbourhoods of the source: in place they write the scratch image, out of place the
    // destination itself.
    unsigned short* target = destination;
    if (source == destination && !(target = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6))))
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, target, params);
    s.share = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_FrameRunValueBands(curveBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.curve = MP_curveTable2;
    s.maskingCurve = MP_curveTable2;
    s.flatCurve = std::all_of(s.curve, s.curve + MP_TABLE_SIZE, [m = s.curve[0]](float v) { return v == m; });
    s.pureMedian = s.share == 1.0f && s.flatCurve && s.curve[0] >= 1.0f;
    const int result = MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 8);
    return MP_FootprintFinish(result, target, destination, pixels);
}
