#pragma once
// The frame of the local tone mappers. Every pixel is compared with a bilateral neighbourhood: samples
// of the luminance plane on a grid of step S within the kernel footprint of radius A, each weighted by
// the similarity 1 / (|lum0 - L| / 65535 + 0.001) times the spatial weight of its offset. The
// neighbourhood means (lumsum, lumdist and the operator's own) feed the operator's formula; then every
// mapper ends the pixel the same way: tone compression before the formula, brightness damping, dark
// compression, edge protection, the masking curve over the source, and in the full worker the layer
// blend and the local shapes.
//
// Tables (engine-wide, refilled by each run before its image bands start): MP_kernelWeightTable (spatial
// weights), MP_floatLUT (similarity), MP_curveTable2 (masking curve of block 5), MP_curveLUT (tone
// compression, block 2), MP_TMedgeprotectLUT (edge protection), MP_sqrtTable and MP_log2LUT (read only),
// and MP_floatLUT2 for the operators that need a table of their own.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/curves.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"

// Tables the local tone mappers refill before each run, two of the run's tables (engine/core/runtables.h):
// the luminance similarity 1 / (j / 65535 + 0.001) (MP_floatLUT) and an operator's own per-level factor
// (MP_floatLUT2).
#define MP_floatLUT (MP_runTables->similarity)
#define MP_floatLUT2 (MP_runTables->levelFactor)

// Brightness damping: a result of luminance b keeps 1 - 0.7 b of the formula's change.
constexpr float MP_TM_DAMPBRIGHTNESS = 0.7f;

// The run state of one local tone mapper. MP_BandState carries the size, the images (destination is
// where the workers write), the luminance plane, the artefact weights, the blend (blendMode = layer
// type, opacity = layer opacity) and the weight-table radius and scale; the rest is the mappers' own.
struct MP_TMRunState : MP_BandState {
    int kernelsize = 1;   // A: the radius reduced to a multiple of the step, at least 1
    int loopstep = 1;     // S: step between samples, both directions
    int reach = 1;        // widest column offset the weight table holds (A..500)
    float strength = 0.0f;
    float licomp = 0.0f;
    float detail = 0.0f;       // kept for the record; no mapper reads it
    float microdetail = 0.0f;  // kept for the record; no mapper reads it
    float exponent = 0.0f;     // an operator's exponent (TMmeanlog, TMmeanexp)
    bool edgeProtect = false;  // tmedgeprotectmul >= 0.001
    bool panorama = false;
    bool weightedLuminance = false;  // the luminance follows the artefact weights
    const int* columns = nullptr;    // panorama: column of x + kx at index x + kx + 500
};

// idx(x) = trunc(x * 65535) reduced to its low 16 bits; what is not a positive number gives 0.
inline int MP_TMIndex(float x)
{
    const float f = x * 65535.0f;
    const int i = f > 0.0f && f < 2.0e9f ? static_cast<int>(f) : 0;
    return i & 0xFFFF;
}

// The 16-bit level trunc(x * 65535) of a luminance, clamped to 0..65535.
inline int MP_TMLevel(float x)
{
    const float f = x * 65535.0f;
    return f > 0.0f ? (f < 65535.0f ? static_cast<int>(f) : 65535) : 0;
}

// Neighbourhood sums of one pixel. The colour sums are on the 0..65535 scale.
struct MP_TMSums {
    float w = 0.0f;       // sum of weights
    float lum = 0.0f;     // sum of L w
    float dist = 0.0f;    // sum of |lum0 - L| w
    float signedDiff = 0.0f;  // sum of (lum0 - L) w
    float detail = 0.0f;  // sum of sign sqrt(|lum0 - L| / 65535) w (minus where the sample is brighter)
    float colour[3] = {0.0f, 0.0f, 0.0f};
};

// What a formula sees of the neighbourhood.
struct MP_TMStats {
    float lumsum = 0.0f;    // mean luminance, 0..1
    float lumdist = 0.0f;   // mean absolute difference to the centre, 0..1
    float delta = 0.0f;     // mean signed difference lum0 - L, -1..1
    float meanRaw = 0.0f;   // mean luminance on the 0..65535 scale
    float lumdet = 0.0f;    // signed square-root detail (TMmeanlin)
    float colora[3] = {0.0f, 0.0f, 0.0f};  // mean colour, 0..1 (TMmeandiff)
};

// An operator describes itself by a struct of constants and its formula:
//   kColour, kSigned, kDetail   which extra sums it needs
//   kColourStart                the start of the colour sums in the kernel workers (0.01, none in 3 x 3)
//   kCentreFromSource           plain and full workers take lum0 from the source pixel in float
//   kMaskAtFloat                plain and full workers index the masking curve at trunc(lum0 * 65535)
//   static void formula(const MP_TMRunState&, const MP_TMStats&, const float c0b[3], float lum0, int lum0i,
//                       float ce[3])
enum class MP_TMWorker { Plain, Full, Box3 };

// The defaults an operator's struct derives from: the frame's sums only, lum0 from the plane.
struct MP_TMOperator {
    static constexpr bool kColour = false;
    static constexpr bool kSigned = false;
    static constexpr bool kDetail = false;
    static constexpr float kColourStart = 0.0f;
    static constexpr bool kCentreFromSource = false;
    static constexpr bool kMaskAtFloat = false;
};

namespace tmframe {

template <class Op>
inline void addSample(MP_TMSums& s, int lum0i, int L, float w, const unsigned short* colour)
{
    const int diff = lum0i - L;
    const int d = diff < 0 ? -diff : diff;
    s.w += w;
    s.lum += static_cast<float>(L) * w;
    s.dist += static_cast<float>(d) * w;
    if constexpr (Op::kSigned)
        s.signedDiff += static_cast<float>(diff) * w;
    if constexpr (Op::kDetail)
        s.detail += (L > lum0i ? -MP_sqrtTable[d] : MP_sqrtTable[d]) * w;
    if constexpr (Op::kColour) {
        s.colour[0] += static_cast<float>(colour[0]) * w;
        s.colour[1] += static_cast<float>(colour[1]) * w;
        s.colour[2] += static_cast<float>(colour[2]) * w;
    }
}

template <class Op>
inline MP_TMStats statsOf(const MP_TMSums& s)
{
    MP_TMStats st;
    const float inv = 1.0f / s.w;
    const float n = inv * MP_INV65535;
    st.lumsum = s.lum * n;
    st.lumdist = s.dist * n;
    st.meanRaw = s.lum * inv;
    if constexpr (Op::kSigned)
        st.delta = s.signedDiff * n;
    if constexpr (Op::kDetail)
        st.lumdet = s.detail * inv;
    if constexpr (Op::kColour) {
        st.colora[0] = s.colour[0] * n;
        st.colora[1] = s.colour[1] * n;
        st.colora[2] = s.colour[2] * n;
    }
    return st;
}

// The centre luminance in float from the source pixel, as the plane was built.
inline float sourceLuminance(const MP_TMRunState& s, const unsigned short* in, size_t pixel)
{
    const float r = in[0] * MP_INV65535, g = in[1] * MP_INV65535, b = in[2] * MP_INV65535;
    if (!s.weightedLuminance)
        return g * s.params->lumg + r * s.params->lumr + b * s.params->lumb;
    const unsigned short* w = s.weights + pixel * 3;
    return (w[0] * MP_INV32767) * r + (w[1] * MP_INV32767) * g + (w[2] * MP_INV32767) * b;
}

// Everything after the kernel sums up to the masking curve: tone compression, the formula, damping, dark
// compression and edge protection. c0 is the centre colour in 0..1; r receives the result before the
// masking curve mixes it with c0.
template <class Op>
inline void postSteps(const MP_TMRunState& s, const MP_TMStats& st, const float c0[3], float lum0, int lum0i,
                      float r[3])
{
    const MP_Params* p = s.params;
    float c0b[3] = {c0[0], c0[1], c0[2]};
    const float v = s.licomp * 0.99f + 0.01f;
    float t = lum0 - (1.0f - v);
    if (t > 0.0f) {
        t = t / v;
        for (int c = 0; c < 3; ++c)
            c0b[c] = t * MP_curveLUT[MP_TMIndex(c0[c])] + (1.0f - t) * c0[c];
    }
    float ce[3];
    Op::formula(s, st, c0b, lum0, lum0i, ce);
    float b = ce[0] * p->lumr + ce[1] * p->lumg + ce[2] * p->lumb;
    b = b > 0.0f ? (b < 1.0f ? b : 1.0f) : 0.0f;
    const float m = 1.0f - MP_TM_DAMPBRIGHTNESS * b;
    float D = (0.5f - lum0) * 2.0f;
    D = D * D * D;
    D = D * D;
    const float keep = (1.0f - m) * (1.0f - D) + D;
    const float gain = m * (1.0f - D);
    for (int c = 0; c < 3; ++c)
        r[c] = ce[c] * gain + c0b[c] * keep;
    if (s.edgeProtect) {
        const float e = MP_TMedgeprotectLUT[MP_TMIndex(st.lumdist * s.strength)];
        for (int c = 0; c < 3; ++c)
            r[c] = r[c] * e + c0b[c] * (1.0f - e);
    }
}

// The grid rows of the footprint of row y: -A..A on the step grid, clipped to the image (in panorama mode
// the top rows start at row 0, off the grid).
inline void footprintRows(const MP_TMRunState& s, int y, int& kyStart, int& kyEnd)
{
    const int K = s.kernelsize, S = s.loopstep;
    kyStart = -K;
    if (s.panorama) {
        if (y - K < 0)
            kyStart = -y;
    } else if (y + kyStart < 0) {
        kyStart += (-(y + kyStart) + S - 1) / S * S;
    }
    kyEnd = y + K >= s.height - 1 ? s.height - 1 - y : K;
}

// Half the footprint row ky, in columns the weight table holds.
inline int footprintHalf(const MP_TMRunState& s, int ky)
{
    const int half = s.params->lx[MP_MAX_KERNEL_HEIGHT + ky];
    return half < 0 ? 0 : (half > s.reach ? s.reach : half);
}

// Kernel sums over the footprint of (x, y): rows -A..A and columns -lx..lx of each row on the step grid
// (clipped to the image; in panorama mode the top rows start at row 0 and columns wrap).
template <class Op>
inline void kernelSums(const MP_TMRunState& s, int x, int y, int lum0i, MP_TMSums& sums)
{
    const int w = s.width, S = s.loopstep;
    const unsigned short* plane = s.luminancePlane;
    int kyStart, kyEnd;
    footprintRows(s, y, kyStart, kyEnd);
    for (int ky = kyStart; ky <= kyEnd; ky += S) {
        const int half = footprintHalf(s, ky);
        const unsigned short* row = plane + static_cast<size_t>(y + ky) * w;
        const unsigned short* colourRow = s.source + static_cast<size_t>(y + ky) * w * 3;
        const float* weights = MP_kernelWeightTable + (MP_MAX_TM_KERNELSIZE + ky) * 1001 + MP_MAX_TM_KERNELSIZE;
        if (s.panorama) {
            const int* col = s.columns + x + MP_MAX_TM_KERNELSIZE;
            for (int kx = -half; kx <= half; kx += S) {
                const int c = col[kx];
                const int L = row[c];
                const int d = std::abs(lum0i - L);
                addSample<Op>(sums, lum0i, L, MP_floatLUT[d] * weights[kx], colourRow + 3 * c);
            }
        } else {
            int kx = -half;
            if (x + kx < 0)
                kx += (-(x + kx) + S - 1) / S * S;
            const int kxEnd = x + half >= w - 1 ? w - 1 - x : half;
            for (; kx <= kxEnd; kx += S) {
                const int L = row[x + kx];
                const int d = std::abs(lum0i - L);
                addSample<Op>(sums, lum0i, L, MP_floatLUT[d] * weights[kx], colourRow + 3 * (x + kx));
            }
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS
// Eight neighbouring pixels x..x+7 (x + 7 <= width - 1), one pixel per lane: every lane takes the taps of
// kernelSums in the same order, so each adds exactly what the plain walk adds, in its order. Within a
// footprint row the columns where all eight taps lie inside the row run as vectors; the few columns at
// the image's sides where only some do run lane by lane (skipped outside the row, or wrapped in panorama
// mode), before and after them.
struct MP_TMLanes {
    float w[8], lum[8], dist[8], signedDiff[8], detail[8], colour[3][8];
};

// The 8 red, green or blue samples of 8 interleaved RGB pixels held in three registers (v0 = samples 0..7,
// v1 = 8..15, v2 = 16..23): two blends put each wanted sample in its own word, a shuffle puts them in order.
MP_TARGET_AVX2 inline __m256 MP_TMChannel8(__m128i v0, __m128i v1, __m128i v2, int c)
{
    __m128i t;
    __m128i order;
    if (c == 0) {
        t = _mm_blend_epi16(_mm_blend_epi16(v0, v1, 0x92), v2, 0x24);
        order = _mm_setr_epi8(0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5, 10, 11);
    } else if (c == 1) {
        t = _mm_blend_epi16(_mm_blend_epi16(v0, v1, 0x24), v2, 0x49);
        order = _mm_setr_epi8(2, 3, 8, 9, 14, 15, 4, 5, 10, 11, 0, 1, 6, 7, 12, 13);
    } else {
        t = _mm_blend_epi16(_mm_blend_epi16(v0, v1, 0x49), v2, 0x92);
        order = _mm_setr_epi8(4, 5, 10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15);
    }
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_shuffle_epi8(t, order)));
}

// Grid columns kx = first, first + S, .. up to last of one footprint row, lane by lane on the lanes' sums,
// each lane's tap skipped outside the row (or wrapped in panorama mode). Returns the first grid column
// after last.
// The running sums of the eight lanes in registers.
struct MP_TMLaneSums {
    __m256 w, lum, dist, signedDiff, detail, colour[3];

    MP_TARGET_AVX2 void store(MP_TMLanes& l) const
    {
        _mm256_storeu_ps(l.w, w);
        _mm256_storeu_ps(l.lum, lum);
        _mm256_storeu_ps(l.dist, dist);
        _mm256_storeu_ps(l.signedDiff, signedDiff);
        _mm256_storeu_ps(l.detail, detail);
        for (int c = 0; c < 3; ++c)
            _mm256_storeu_ps(l.colour[c], colour[c]);
    }
    MP_TARGET_AVX2 void load(const MP_TMLanes& l)
    {
        w = _mm256_loadu_ps(l.w);
        lum = _mm256_loadu_ps(l.lum);
        dist = _mm256_loadu_ps(l.dist);
        signedDiff = _mm256_loadu_ps(l.signedDiff);
        detail = _mm256_loadu_ps(l.detail);
        for (int c = 0; c < 3; ++c)
            colour[c] = _mm256_loadu_ps(l.colour[c]);
    }
};

template <class Op>
[[gnu::noinline]] int laneTaps(const MP_TMRunState& s, MP_TMLanes& l, int x, int first, int last, const int lum0i[8],
                               const unsigned short* row, const unsigned short* colourRow, const float* weights)
{
    const int w = s.width, S = s.loopstep;
    int kx = first;
    for (; kx <= last; kx += S) {
        for (int i = 0; i < 8; ++i) {
            int c = x + i + kx;
            if (s.panorama)
                c = s.columns[c + MP_MAX_TM_KERNELSIZE];
            else if (c < 0 || c >= w)
                continue;
            MP_TMSums one{l.w[i], l.lum[i], l.dist[i], l.signedDiff[i], l.detail[i],
                          {l.colour[0][i], l.colour[1][i], l.colour[2][i]}};
            const int L = row[c];
            addSample<Op>(one, lum0i[i], L, MP_floatLUT[std::abs(lum0i[i] - L)] * weights[kx], colourRow + 3 * c);
            l.w[i] = one.w;
            l.lum[i] = one.lum;
            l.dist[i] = one.dist;
            l.signedDiff[i] = one.signedDiff;
            l.detail[i] = one.detail;
            for (int ch = 0; ch < 3; ++ch)
                l.colour[ch][i] = one.colour[ch];
        }
    }
    return kx;
}

template <class Op>
MP_TARGET_AVX2 void kernelSums8(const MP_TMRunState& s, int x, int y, const int lum0i[8], MP_TMLanes& out)
{
    const int w = s.width, S = s.loopstep;
    const float* similarity = MP_floatLUT;
    const __m256i centre = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lum0i));
    MP_TMLaneSums v;
    v.w = v.lum = v.dist = v.signedDiff = v.detail = _mm256_setzero_ps();
    v.colour[0] = v.colour[1] = v.colour[2] = _mm256_set1_ps(Op::kColourStart);
    // Columns kx where all eight taps lie inside the row: x + kx >= 0 and x + 7 + kx <= w - 1.
    const int inFirst = -x, inLast = w - 8 - x;
    int kyStart, kyEnd;
    footprintRows(s, y, kyStart, kyEnd);
    for (int ky = kyStart; ky <= kyEnd; ky += S) {
        const int half = footprintHalf(s, ky);
        const unsigned short* row = s.luminancePlane + static_cast<size_t>(y + ky) * w;
        const unsigned short* colourRow = s.source + static_cast<size_t>(y + ky) * w * 3;
        const float* weights = MP_kernelWeightTable + (MP_MAX_TM_KERNELSIZE + ky) * 1001 + MP_MAX_TM_KERNELSIZE;
        int kx = -half;
        if (kx < inFirst) {
            v.store(out);
            kx = laneTaps<Op>(s, out, x, kx, std::min(half, inFirst - 1), lum0i, row, colourRow, weights);
            v.load(out);
        }
        const unsigned short* lanes = row + x;
        const unsigned short* colourLanes = colourRow + 3 * static_cast<size_t>(x);
        for (const int last = std::min(half, inLast); kx <= last; kx += S) {
            const __m256i L = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + kx)));
            const __m256i diff = _mm256_sub_epi32(centre, L);
            const __m256i d = _mm256_abs_epi32(diff);
            const __m256 wt = _mm256_mul_ps(_mm256_i32gather_ps(similarity, d, 4), _mm256_set1_ps(weights[kx]));
            v.w = _mm256_add_ps(v.w, wt);
            v.lum = _mm256_add_ps(v.lum, _mm256_mul_ps(_mm256_cvtepi32_ps(L), wt));
            v.dist = _mm256_add_ps(v.dist, _mm256_mul_ps(_mm256_cvtepi32_ps(d), wt));
            if constexpr (Op::kSigned)
                v.signedDiff = _mm256_add_ps(v.signedDiff, _mm256_mul_ps(_mm256_cvtepi32_ps(diff), wt));
            if constexpr (Op::kDetail) {
                const __m256 root = _mm256_i32gather_ps(MP_sqrtTable, d, 4);
                // Minus where the sample is brighter than the centre: the sign bit of lum0 - L.
                const __m256 sign = _mm256_castsi256_ps(_mm256_and_si256(diff, _mm256_set1_epi32(INT32_MIN)));
                v.detail = _mm256_add_ps(v.detail, _mm256_mul_ps(_mm256_xor_ps(root, sign), wt));
            }
            if constexpr (Op::kColour) {
                const __m128i* c = reinterpret_cast<const __m128i*>(colourLanes + 3 * kx);
                const __m128i v0 = _mm_loadu_si128(c), v1 = _mm_loadu_si128(c + 1), v2 = _mm_loadu_si128(c + 2);
                for (int ch = 0; ch < 3; ++ch)
                    v.colour[ch] = _mm256_add_ps(v.colour[ch], _mm256_mul_ps(MP_TMChannel8(v0, v1, v2, ch), wt));
            }
        }
        if (kx <= half) {
            v.store(out);
            laneTaps<Op>(s, out, x, kx, half, lum0i, row, colourRow, weights);
            v.load(out);
        }
    }
    v.store(out);
}
#endif

// The kernel worker (plain or full) over rows first_row..end_row - 1. With AVX2, pixels take their sums
// eight at a time (the last few of a row one by one); the rest of each pixel is the same either way.
template <class Op, MP_TMWorker Kind>
void kernelRows(const TaskFuncParams& t)
{
    const MP_TMRunState& s = MP_FrameState<MP_TMRunState>(t);
    const int w = s.width, h = s.height;
    const MP_Params* params = s.params;
    const bool shapes = Kind == MP_TMWorker::Full && params->geometry_needed != 0;
#if MP_HAVE_VECTOR_KERNELS
    const bool lanes = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#endif
    // One pixel from its centre luminance and its sums.
    auto finish = [&](const unsigned short* in, unsigned short* out, float opacity, float lum0, int lum0i,
                      MP_TMSums& sums) {
        const float c0[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        if (!(sums.w > 0.0f))  // no sample on the grid: the centre stands alone
            addSample<Op>(sums, lum0i, lum0i, MP_floatLUT[0], in);
        float r[3];
        postSteps<Op>(s, statsOf<Op>(sums), c0, lum0, lum0i, r);
        const float M = MP_curveTable2[Op::kMaskAtFloat ? MP_TMIndex(lum0) : lum0i];
        for (int c = 0; c < 3; ++c)
            r[c] = r[c] * M + c0[c] * (1.0f - M);
        if constexpr (Kind == MP_TMWorker::Full) {
            MP_calcLayerMethodOpacity(c0, r, s.blendMode, s.opacity);
            if (opacity < 1.0f)
                MP_calcGeometryMethodBlend(c0, r, opacity);
        }
        out[0] = MP_FrameTo16(r[0]);
        out[1] = MP_FrameTo16(r[1]);
        out[2] = MP_FrameTo16(r[2]);
    };
    // The shape opacity of a pixel; at 0 the source goes back unchanged.
    auto opacityAt = [&](int x, int y, const unsigned short* in, unsigned short* out) {
        float opacity = 1.0f;
        if constexpr (Kind == MP_TMWorker::Full) {
            if (shapes)
                opacity = MP_calcGeometryMethodOpacity(x, y, w, h, s.geometryControl, params);
            if (opacity <= 0.0f) {
                out[0] = MP_FrameTo16(in[0] * MP_INV65535);
                out[1] = MP_FrameTo16(in[1] * MP_INV65535);
                out[2] = MP_FrameTo16(in[2] * MP_INV65535);
            }
        }
        return opacity;
    };
    auto centreOf = [&](size_t pixel, const unsigned short* in, float& lum0, int& lum0i) {
        if constexpr (Op::kCentreFromSource) {
            lum0 = sourceLuminance(s, in, pixel);
            lum0i = MP_TMLevel(lum0);
        } else {
            lum0i = s.luminancePlane[pixel];
            lum0 = lum0i * MP_INV65535;
        }
    };
    // One pixel on its own.
    auto single = [&](int x, int y, size_t pixel, const unsigned short* in, unsigned short* out) {
        const float opacity = opacityAt(x, y, in, out);
        if (opacity <= 0.0f)
            return;
        float lum0;
        int lum0i;
        centreOf(pixel, in, lum0, lum0i);
        MP_TMSums sums;
        if constexpr (Op::kColour)
            sums.colour[0] = sums.colour[1] = sums.colour[2] = Op::kColourStart;
        kernelSums<Op>(s, x, y, lum0i, sums);
        finish(in, out, opacity, lum0, lum0i, sums);
    };
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t rowStart = static_cast<size_t>(y) * w;
        const unsigned short* in = s.source + rowStart * 3;
        unsigned short* out = s.destination + rowStart * 3;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (lanes) {
            for (; x + 8 <= w; x += 8, in += 24, out += 24) {
                float opacity[8], lum0[8];
                int lum0i[8];
                for (int i = 0; i < 8; ++i) {
                    opacity[i] = opacityAt(x + i, y, in + 3 * i, out + 3 * i);
                    centreOf(rowStart + x + i, in + 3 * i, lum0[i], lum0i[i]);
                }
                MP_TMLanes l;
                kernelSums8<Op>(s, x, y, lum0i, l);
                for (int i = 0; i < 8; ++i) {
                    if (opacity[i] <= 0.0f)
                        continue;
                    MP_TMSums sums;
                    sums.w = l.w[i];
                    sums.lum = l.lum[i];
                    sums.dist = l.dist[i];
                    sums.signedDiff = l.signedDiff[i];
                    sums.detail = l.detail[i];
                    sums.colour[0] = l.colour[0][i];
                    sums.colour[1] = l.colour[1][i];
                    sums.colour[2] = l.colour[2][i];
                    finish(in + 3 * i, out + 3 * i, opacity[i], lum0[i], lum0i[i], sums);
                }
            }
        }
#endif
        for (; x < w; ++x, in += 3, out += 3)
            single(x, y, rowStart + x, in, out);
    }
}

// The 3 x 3 worker (A = 1): the eight neighbours and the centre, whatever the step and footprint; rows
// clamp at the image border, columns clamp (or wrap in panorama mode).
template <class Op>
void box3Rows(const TaskFuncParams& t)
{
    const MP_TMRunState& s = MP_FrameState<MP_TMRunState>(t);
    const int w = s.width, h = s.height;
    const unsigned short* plane = s.luminancePlane;
    const float* W = MP_kernelWeightTable + MP_MAX_TM_KERNELSIZE * 1001 + MP_MAX_TM_KERNELSIZE;
    const float wCentre = W[0] * MP_floatLUT[0];
    const float wAxis = W[-1001];
    const float wDiagonal = W[-1001 - 1];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
        const size_t rowStart = static_cast<size_t>(y) * w;
        const unsigned short* in = s.source + rowStart * 3;
        unsigned short* out = s.destination + rowStart * 3;
        for (int x = 0; x < w; ++x, in += 3, out += 3) {
            const int cols[3] = {x > 0 ? x - 1 : (s.panorama ? w - 1 : 0), x,
                                 x + 1 < w ? x + 1 : (s.panorama ? 0 : w - 1)};
            const int lum0i = plane[rowStart + x];
            const float lum0 = lum0i * MP_INV65535;
            MP_TMSums sums;
            for (int j = 0; j < 3; ++j) {
                const unsigned short* row = plane + static_cast<size_t>(rows[j]) * w;
                const unsigned short* colourRow = s.source + static_cast<size_t>(rows[j]) * w * 3;
                for (int i = 0; i < 3; ++i) {
                    const int L = row[cols[i]];
                    const bool centre = i == 1 && j == 1;
                    const float sw = centre ? 1.0f : ((i == 1 || j == 1) ? wAxis : wDiagonal);
                    const float wt = centre ? wCentre : MP_floatLUT[std::abs(lum0i - L)] * sw;
                    addSample<Op>(sums, lum0i, centre ? lum0i : L, wt, colourRow + 3 * cols[i]);
                }
            }
            const float c0[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float r[3];
            postSteps<Op>(s, statsOf<Op>(sums), c0, lum0, lum0i, r);
            // The masking mix on the 16-bit scale: M 65535 weighs the result, the rest the source.
            const float M = MP_curveTable2[lum0i] * 65535.0f;
            for (int c = 0; c < 3; ++c)
                out[c] = MP_FrameClamp16(r[c] * M + c0[c] * (65535.0f - M));
        }
    }
}

}  // namespace tmframe

// The three band workers of an operator.
template <class Op, MP_TMWorker Kind>
void MP_TMBand(TaskFuncParams t)
{
    if constexpr (Kind == MP_TMWorker::Box3)
        tmframe::box3Rows<Op>(t);
    else
        tmframe::kernelRows<Op, Kind>(t);
}

// What a driver hands the shared skeleton.
struct MP_TMDriverSetup {
    float strength = 0.0f;       // the operator's mapped strength
    float exponent = 0.0f;       // its exponent, for its own table
    bool gaussWeights = false;   // spatial weights exp(-(kx^2 + ky^2) / (2 A^2)) instead of flat ones
    bool cappedSlices = false;   // table fills in min(16, threads) slices
    bool scratchOutput = false;  // the workers read neighbouring colours: write a scratch image, copy at the end
    MP_TaskFunc ownTable = nullptr;  // value band of the operator's own table, after the shared ones
    MP_TaskFunc plain = nullptr, full = nullptr, box3 = nullptr;
};

template <class Op>
inline void MP_TMSetWorkers(MP_TMDriverSetup& setup)
{
    setup.plain = MP_TMBand<Op, MP_TMWorker::Plain>;
    setup.full = MP_TMBand<Op, MP_TMWorker::Full>;
    setup.box3 = MP_TMBand<Op, MP_TMWorker::Box3>;
}

// The driver skeleton of the local tone mappers: local shapes and layer (blocks 7 and 6), radius and step,
// work memory (MP_OUTOFMEMORY with the destination untouched when it cannot be had), artefact weights,
// luminance plane, weight table, the lookup tables, then the rows in progress passes. MP_CANCELLED when a
// cancel stopped the passes (no final copy then).
[[nodiscard]]
int MP_TMRunDriver(const MP_TMDriverSetup& setup, int width, int height, unsigned short* source,
                   unsigned short* destination, int sourceBpp, int destinationBpp, MP_Params* params);

// A mapper's driver: the skeleton with the mapper's three workers.
template <class Op>
inline int MP_TMRunMapper(MP_TMDriverSetup setup, int width, int height, unsigned short* source,
                          unsigned short* destination, int sourceBpp, int destinationBpp, MP_Params* params)
{
    MP_TMSetWorkers<Op>(setup);
    return MP_TMRunDriver(setup, width, height, source, destination, sourceBpp, destinationBpp, params);
}

// The same skeleton on the caller's planes (luminance: one value per pixel; weights: three per pixel),
// without shapes, layer, progress or memory of its own: the plain worker, or the 3 x 3 one at radius 1.
// A null plane gives MP_OUTOFMEMORY before anything is touched; MP_CANCELLED when a cancel stopped the rows.
[[nodiscard]]
int MP_TMRunOnPlanes(const MP_TMDriverSetup& setup, int width, int height, const unsigned short* source,
                     unsigned short* destination, int sourceBpp, int destinationBpp, MP_Params* params,
                     unsigned short* luminance, unsigned short* weights);

// Value band of the shared tables: MP_floatLUT (similarity) and MP_curveTable2 (masking curve, block 5).
void MP_calcTMSimilarityMaskBand(TaskFuncParams t);
