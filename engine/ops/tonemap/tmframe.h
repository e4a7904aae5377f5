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
#if MP_HAVE_VECTOR_KERNELS
#include "engine/ops/frame/rgblanes.h"
#endif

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
//   kVectorFactor               a formula ce = c0b F whose F the operator also gives for eight lanes:
//   static __m256 factor8(const MP_TMRunState&, const MP_TMStats8&, const __m256 c0b[3], __m256 lum0)
enum class MP_TMWorker { Plain, Full, Box3 };

// The defaults an operator's struct derives from: the frame's sums only, lum0 from the plane.
struct MP_TMOperator {
    static constexpr bool kColour = false;
    static constexpr bool kSigned = false;
    static constexpr bool kDetail = false;
    static constexpr float kColourStart = 0.0f;
    static constexpr bool kCentreFromSource = false;
    static constexpr bool kMaskAtFloat = false;
    static constexpr bool kVectorFactor = false;  // has factor8: ce = c0b F of eight lanes (plain worker)
};

#if MP_HAVE_VECTOR_KERNELS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
// What a formula sees of the neighbourhoods of eight lanes (statsOf side by side).
struct MP_TMStats8 {
    __m256 lumsum, lumdist, delta, meanRaw;
};

// MP_TMIndex of eight lanes.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256i MP_TMIndex8(__m256 x)
{
    const __m256 f = _mm256_mul_ps(x, _mm256_set1_ps(65535.0f));
    const __m256 inside = _mm256_and_ps(_mm256_cmp_ps(f, _mm256_setzero_ps(), _CMP_GT_OQ),
                                        _mm256_cmp_ps(f, _mm256_set1_ps(2.0e9f), _CMP_LT_OQ));
    const __m256i i = _mm256_and_si256(_mm256_cvttps_epi32(f), _mm256_castps_si256(inside));
    return _mm256_and_si256(i, _mm256_set1_epi32(0xFFFF));
}

MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256 MP_TMGather8(const float* table, __m256i index)
{
    return _mm256_i32gather_ps(table, index, 4);
}

#pragma GCC diagnostic pop
#endif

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
// N neighbouring pixels x..x+N-1 (x + N <= width), one pixel per lane (16 with AVX-512, 8 with AVX2): every
// lane takes the taps of kernelSums in the same order, so each adds exactly what the plain walk adds, in its
// order. Within a footprint row the columns where all N taps lie inside the row run as vectors; the few
// columns at the image's sides where only some do run lane by lane (skipped outside the row, or wrapped in
// panorama mode), before and after them.
template <int N>
struct MP_TMLanes {
    float w[N], lum[N], dist[N], signedDiff[N], detail[N], colour[3][N];

    MP_TMSums at(int i) const
    {
        return {w[i], lum[i], dist[i], signedDiff[i], detail[i], {colour[0][i], colour[1][i], colour[2][i]}};
    }
    void put(int i, const MP_TMSums& s)
    {
        w[i] = s.w;
        lum[i] = s.lum;
        dist[i] = s.dist;
        signedDiff[i] = s.signedDiff;
        detail[i] = s.detail;
        for (int c = 0; c < 3; ++c)
            colour[c][i] = s.colour[c];
    }
};

// Grid columns kx = first, first + S, .. up to last of one footprint row, lane by lane on the lanes' sums.
// Returns the first grid column after last.
template <class Op, int N>
[[gnu::noinline]] int laneTaps(const MP_TMRunState& s, MP_TMLanes<N>& l, int x, int first, int last,
                               const int* lum0i, const unsigned short* row, const unsigned short* colourRow,
                               const float* weights)
{
    const int w = s.width, S = s.loopstep;
    int kx = first;
    for (; kx <= last; kx += S) {
        for (int i = 0; i < N; ++i) {
            int c = x + i + kx;
            if (s.panorama)
                c = s.columns[c + MP_MAX_TM_KERNELSIZE];
            else if (c < 0 || c >= w)
                continue;
            MP_TMSums one = l.at(i);
            const int L = row[c];
            addSample<Op>(one, lum0i[i], L, MP_floatLUT[std::abs(lum0i[i] - L)] * weights[kx], colourRow + 3 * c);
            l.put(i, one);
        }
    }
    return kx;
}

// The lane arithmetic of one width: 8 lanes in AVX2 registers, 16 in AVX-512 ones.
struct MP_TMVec8 {
    static constexpr int N = 8;
    using F = __m256;
    using I = __m256i;
    MP_TARGET_AVX2 static F zero() { return _mm256_setzero_ps(); }
    MP_TARGET_AVX2 static F set(float v) { return _mm256_set1_ps(v); }
    MP_TARGET_AVX2 static F load(const float* p) { return _mm256_loadu_ps(p); }
    MP_TARGET_AVX2 static void store(float* p, F v) { _mm256_storeu_ps(p, v); }
    MP_TARGET_AVX2 static I loadInts(const int* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    MP_TARGET_AVX2 static I levels(const unsigned short* p)
    {
        return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    }
    MP_TARGET_AVX2 static I sub(I a, I b) { return _mm256_sub_epi32(a, b); }
    MP_TARGET_AVX2 static I abs(I a) { return _mm256_abs_epi32(a); }
    MP_TARGET_AVX2 static F toFloat(I a) { return _mm256_cvtepi32_ps(a); }
    MP_TARGET_AVX2 static F gather(const float* table, I index) { return _mm256_i32gather_ps(table, index, 4); }
    // The similarity 1 / (d / 65535 + 0.001) of MP_floatLUT, computed in its steps: a division beats the
    // gather on the processors measured.
    MP_TARGET_AVX2 static F similarity(I d)
    {
        return _mm256_div_ps(_mm256_set1_ps(1.0f),
                             _mm256_add_ps(_mm256_mul_ps(toFloat(d), _mm256_set1_ps(MP_INV65535)),
                                           _mm256_set1_ps(MP_EPSILON)));
    }
    MP_TARGET_AVX2 static F add(F a, F b) { return _mm256_add_ps(a, b); }
    MP_TARGET_AVX2 static F mul(F a, F b) { return _mm256_mul_ps(a, b); }
    // a with the sign of the negative lanes of b flipped
    MP_TARGET_AVX2 static F flipWhereNegative(F a, I b)
    {
        return _mm256_xor_ps(a, _mm256_castsi256_ps(_mm256_and_si256(b, _mm256_set1_epi32(INT32_MIN))));
    }
    // The red, green and blue samples of 8 interleaved RGB pixels (24 samples): two blends put each wanted
    // sample in its own word, a shuffle puts them in order.
    MP_TARGET_AVX2 static void channels(const unsigned short* p, F rgb[3])
    {
        const __m128i* c = reinterpret_cast<const __m128i*>(p);
        const __m128i v0 = _mm_loadu_si128(c), v1 = _mm_loadu_si128(c + 1), v2 = _mm_loadu_si128(c + 2);
        const __m128i r = _mm_shuffle_epi8(_mm_blend_epi16(_mm_blend_epi16(v0, v1, 0x92), v2, 0x24),
                                           _mm_setr_epi8(0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15, 4, 5, 10, 11));
        const __m128i g = _mm_shuffle_epi8(_mm_blend_epi16(_mm_blend_epi16(v0, v1, 0x24), v2, 0x49),
                                           _mm_setr_epi8(2, 3, 8, 9, 14, 15, 4, 5, 10, 11, 0, 1, 6, 7, 12, 13));
        const __m128i b = _mm_shuffle_epi8(_mm_blend_epi16(_mm_blend_epi16(v0, v1, 0x49), v2, 0x92),
                                           _mm_setr_epi8(4, 5, 10, 11, 0, 1, 6, 7, 12, 13, 2, 3, 8, 9, 14, 15));
        rgb[0] = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(r));
        rgb[1] = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(g));
        rgb[2] = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(b));
    }
};

// Sixteen lanes in two AVX2 registers: two blocks of eight pixels walked together, so the sums of one
// block add while the other's wait for their operands.
struct MP_TMVec8x2 {
    static constexpr int N = 16;
    using H = MP_TMVec8;
    struct F {
        __m256 a, b;
    };
    struct I {
        __m256i a, b;
    };
    MP_TARGET_AVX2 static F zero() { return {H::zero(), H::zero()}; }
    MP_TARGET_AVX2 static F set(float v) { return {H::set(v), H::set(v)}; }
    MP_TARGET_AVX2 static F load(const float* p) { return {H::load(p), H::load(p + 8)}; }
    MP_TARGET_AVX2 static void store(float* p, F v)
    {
        H::store(p, v.a);
        H::store(p + 8, v.b);
    }
    MP_TARGET_AVX2 static I loadInts(const int* p) { return {H::loadInts(p), H::loadInts(p + 8)}; }
    MP_TARGET_AVX2 static I levels(const unsigned short* p) { return {H::levels(p), H::levels(p + 8)}; }
    MP_TARGET_AVX2 static I sub(I a, I b) { return {H::sub(a.a, b.a), H::sub(a.b, b.b)}; }
    MP_TARGET_AVX2 static I abs(I a) { return {H::abs(a.a), H::abs(a.b)}; }
    MP_TARGET_AVX2 static F toFloat(I a) { return {H::toFloat(a.a), H::toFloat(a.b)}; }
    MP_TARGET_AVX2 static F gather(const float* table, I index)
    {
        return {H::gather(table, index.a), H::gather(table, index.b)};
    }
    MP_TARGET_AVX2 static F similarity(I d) { return {H::similarity(d.a), H::similarity(d.b)}; }
    MP_TARGET_AVX2 static F add(F a, F b) { return {H::add(a.a, b.a), H::add(a.b, b.b)}; }
    MP_TARGET_AVX2 static F mul(F a, F b) { return {H::mul(a.a, b.a), H::mul(a.b, b.b)}; }
    MP_TARGET_AVX2 static F flipWhereNegative(F a, I b)
    {
        return {H::flipWhereNegative(a.a, b.a), H::flipWhereNegative(a.b, b.b)};
    }
    MP_TARGET_AVX2 static void channels(const unsigned short* p, F rgb[3])
    {
        __m256 lo[3], hi[3];
        H::channels(p, lo);
        H::channels(p + 24, hi);
        for (int c = 0; c < 3; ++c)
            rgb[c] = {lo[c], hi[c]};
    }
};

struct MP_TMVec16 {
    static constexpr int N = 16;
    using F = __m512;
    using I = __m512i;
    MP_TARGET_AVX512 static F zero() { return _mm512_setzero_ps(); }
    MP_TARGET_AVX512 static F set(float v) { return _mm512_set1_ps(v); }
    MP_TARGET_AVX512 static F load(const float* p) { return _mm512_loadu_ps(p); }
    MP_TARGET_AVX512 static void store(float* p, F v) { _mm512_storeu_ps(p, v); }
    MP_TARGET_AVX512 static I loadInts(const int* p) { return _mm512_loadu_si512(p); }
    MP_TARGET_AVX512 static I levels(const unsigned short* p)
    {
        return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
    }
    MP_TARGET_AVX512 static I sub(I a, I b) { return _mm512_sub_epi32(a, b); }
    MP_TARGET_AVX512 static I abs(I a) { return _mm512_abs_epi32(a); }
    MP_TARGET_AVX512 static F toFloat(I a) { return _mm512_cvtepi32_ps(a); }
    MP_TARGET_AVX512 static F gather(const float* table, I index) { return _mm512_i32gather_ps(index, table, 4); }
    MP_TARGET_AVX512 static F similarity(I d) { return gather(MP_floatLUT, d); }
    MP_TARGET_AVX512 static F add(F a, F b) { return _mm512_add_ps(a, b); }
    MP_TARGET_AVX512 static F mul(F a, F b) { return _mm512_mul_ps(a, b); }
    MP_TARGET_AVX512 static F flipWhereNegative(F a, I b)
    {
        const __m512i sign = _mm512_and_si512(b, _mm512_set1_epi32(INT32_MIN));
        return _mm512_castsi512_ps(_mm512_xor_si512(_mm512_castps_si512(a), sign));
    }
    // The red, green and blue samples of 16 interleaved RGB pixels (48 samples, in a 32-sample and a
    // 16-sample register): each channel is one two-register word permutation, sample j of channel c being
    // word 3 j + c of the pair.
    MP_TARGET_AVX512 static void channels(const unsigned short* p, F rgb[3])
    {
        const __m512i lo = _mm512_loadu_si512(p);
        const __m512i hi = _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)));
        for (int c = 0; c < 3; ++c) {
            const __m512i order = _mm512_set_epi16(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45 + c, 42 + c,
                                                   39 + c, 36 + c, 33 + c, 30 + c, 27 + c, 24 + c, 21 + c, 18 + c,
                                                   15 + c, 12 + c, 9 + c, 6 + c, 3 + c, c);
            const __m256i words = _mm512_castsi512_si256(_mm512_permutex2var_epi16(lo, order, hi));
            rgb[c] = _mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(words));
        }
    }
};

// The lane sums and the walk below are always inlined into the AVX2 or AVX-512 functions at the end, so no
// vector crosses a call; GCC warns of the calling convention of vectors all the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// The running sums of the lanes in registers.
template <class V>
struct MP_TMLaneSums {
    typename V::F w, lum, dist, signedDiff, detail, colour[3];

    [[gnu::always_inline]] void store(MP_TMLanes<V::N>& l) const
    {
        V::store(l.w, w);
        V::store(l.lum, lum);
        V::store(l.dist, dist);
        V::store(l.signedDiff, signedDiff);
        V::store(l.detail, detail);
        for (int c = 0; c < 3; ++c)
            V::store(l.colour[c], colour[c]);
    }
    [[gnu::always_inline]] void load(const MP_TMLanes<V::N>& l)
    {
        w = V::load(l.w);
        lum = V::load(l.lum);
        dist = V::load(l.dist);
        signedDiff = V::load(l.signedDiff);
        detail = V::load(l.detail);
        for (int c = 0; c < 3; ++c)
            colour[c] = V::load(l.colour[c]);
    }
};

// The walk of one width, inlined into its AVX2 or AVX-512 function below.
template <class Op, class V>
[[gnu::always_inline]] inline void laneSums(const MP_TMRunState& s, int x, int y, const int* lum0i,
                                            MP_TMLanes<V::N>& out)
{
    constexpr int N = V::N;
    const int w = s.width, S = s.loopstep;
    const typename V::I centre = V::loadInts(lum0i);
    MP_TMLaneSums<V> v;
    v.w = v.lum = v.dist = v.signedDiff = v.detail = V::zero();
    v.colour[0] = v.colour[1] = v.colour[2] = V::set(Op::kColourStart);
    // Columns kx where all N taps lie inside the row: x + kx >= 0 and x + N - 1 + kx <= w - 1.
    const int inFirst = -x, inLast = w - N - x;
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
            kx = laneTaps<Op, N>(s, out, x, kx, std::min(half, inFirst - 1), lum0i, row, colourRow, weights);
            v.load(out);
        }
        const unsigned short* lanes = row + x;
        const unsigned short* colourLanes = colourRow + 3 * static_cast<size_t>(x);
        for (const int last = std::min(half, inLast); kx <= last; kx += S) {
            const typename V::I L = V::levels(lanes + kx);
            const typename V::I diff = V::sub(centre, L);
            const typename V::I d = V::abs(diff);
            const typename V::F wt = V::mul(V::similarity(d), V::set(weights[kx]));
            v.w = V::add(v.w, wt);
            v.lum = V::add(v.lum, V::mul(V::toFloat(L), wt));
            v.dist = V::add(v.dist, V::mul(V::toFloat(d), wt));
            if constexpr (Op::kSigned)
                v.signedDiff = V::add(v.signedDiff, V::mul(V::toFloat(diff), wt));
            if constexpr (Op::kDetail)  // minus where the sample is brighter than the centre
                v.detail = V::add(v.detail, V::mul(V::flipWhereNegative(V::gather(MP_sqrtTable, d), diff), wt));
            if constexpr (Op::kColour) {
                typename V::F rgb[3];
                V::channels(colourLanes + 3 * kx, rgb);
                for (int c = 0; c < 3; ++c)
                    v.colour[c] = V::add(v.colour[c], V::mul(rgb[c], wt));
            }
        }
        if (kx <= half) {
            v.store(out);
            laneTaps<Op, N>(s, out, x, kx, half, lum0i, row, colourRow, weights);
            v.load(out);
        }
    }
    v.store(out);
}
#pragma GCC diagnostic pop

template <class Op>
MP_TARGET_AVX2 void kernelSums8(const MP_TMRunState& s, int x, int y, const int* lum0i, MP_TMLanes<8>& out)
{
    laneSums<Op, MP_TMVec8>(s, x, y, lum0i, out);
}

template <class Op>
MP_TARGET_AVX2 void kernelSums8x2(const MP_TMRunState& s, int x, int y, const int* lum0i, MP_TMLanes<16>& out)
{
    laneSums<Op, MP_TMVec8x2>(s, x, y, lum0i, out);
}

template <class Op>
MP_TARGET_AVX512 void kernelSums16(const MP_TMRunState& s, int x, int y, const int* lum0i, MP_TMLanes<16>& out)
{
    laneSums<Op, MP_TMVec16>(s, x, y, lum0i, out);
}
#endif

#if MP_HAVE_VECTOR_KERNELS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// The plain worker's finish of eight pixels whose sums all have weight: statsOf, postSteps, the masking
// curve and the 16-bit result, each lane in the steps of the scalar finish.
template <class Op>
MP_TARGET_AVX2 void finish8(const MP_TMRunState& s, const float* W, const float* lum, const float* dist,
                            const float* signedDiff, const unsigned short* in, const float* lum0f, const int* lum0i,
                            unsigned short* out)
{
    const MP_Params* p = s.params;
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps(), unit = _mm256_set1_ps(MP_INV65535);
    const __m256 inv = _mm256_div_ps(one, _mm256_loadu_ps(W));
    const __m256 n = _mm256_mul_ps(inv, unit);
    const __m256 lumSum = _mm256_loadu_ps(lum);
    MP_TMStats8 st;
    st.lumsum = _mm256_mul_ps(lumSum, n);
    st.lumdist = _mm256_mul_ps(_mm256_loadu_ps(dist), n);
    st.meanRaw = _mm256_mul_ps(lumSum, inv);
    st.delta = Op::kSigned ? _mm256_mul_ps(_mm256_loadu_ps(signedDiff), n) : zero;
    const MP_RgbPixels8 px = MP_RgbLoad8(in);
    __m256 c0[3], c0b[3];
    for (int c = 0; c < 3; ++c)
        c0[c] = c0b[c] = _mm256_mul_ps(MP_RgbChannel(px, c), unit);
    const __m256 lum0 = _mm256_loadu_ps(lum0f);

    // Tone compression.
    const float v = s.licomp * 0.99f + 0.01f;
    const __m256 t = _mm256_sub_ps(lum0, _mm256_set1_ps(1.0f - v));
    const __m256 compress = _mm256_cmp_ps(t, zero, _CMP_GT_OQ);
    if (_mm256_movemask_ps(compress) != 0) {
        const __m256 tv = _mm256_div_ps(t, _mm256_set1_ps(v));
        for (int c = 0; c < 3; ++c) {
            const __m256 curve = MP_TMGather8(MP_curveLUT, MP_TMIndex8(c0[c]));
            const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(tv, curve), _mm256_mul_ps(_mm256_sub_ps(one, tv), c0[c]));
            c0b[c] = _mm256_blendv_ps(c0[c], mixed, compress);
        }
    }
    const __m256 F = Op::factor8(s, st, c0b, lum0);
    __m256 ce[3];
    for (int c = 0; c < 3; ++c)
        ce[c] = _mm256_mul_ps(c0b[c], F);
    // Damping and dark compression.
    __m256 b = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(ce[0], _mm256_set1_ps(p->lumr)),
                                           _mm256_mul_ps(ce[1], _mm256_set1_ps(p->lumg))),
                             _mm256_mul_ps(ce[2], _mm256_set1_ps(p->lumb)));
    b = _mm256_and_ps(_mm256_cmp_ps(b, zero, _CMP_GT_OQ),
                      _mm256_blendv_ps(one, b, _mm256_cmp_ps(b, one, _CMP_LT_OQ)));
    const __m256 m = _mm256_sub_ps(one, _mm256_mul_ps(_mm256_set1_ps(MP_TM_DAMPBRIGHTNESS), b));
    __m256 D = _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(0.5f), lum0), _mm256_set1_ps(2.0f));
    D = _mm256_mul_ps(_mm256_mul_ps(D, D), D);
    D = _mm256_mul_ps(D, D);
    const __m256 keep = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, m), _mm256_sub_ps(one, D)), D);
    const __m256 gain = _mm256_mul_ps(m, _mm256_sub_ps(one, D));
    __m256 r[3];
    for (int c = 0; c < 3; ++c)
        r[c] = _mm256_add_ps(_mm256_mul_ps(ce[c], gain), _mm256_mul_ps(c0b[c], keep));
    if (s.edgeProtect) {
        const __m256 e =
            MP_TMGather8(MP_TMedgeprotectLUT, MP_TMIndex8(_mm256_mul_ps(st.lumdist, _mm256_set1_ps(s.strength))));
        for (int c = 0; c < 3; ++c)
            r[c] = _mm256_add_ps(_mm256_mul_ps(r[c], e), _mm256_mul_ps(c0b[c], _mm256_sub_ps(one, e)));
    }
    // The masking curve over the source, then the 16-bit result.
    const __m256i maskIndex = Op::kMaskAtFloat ? MP_TMIndex8(lum0) : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lum0i));
    const __m256 M = MP_TMGather8(MP_curveTable2, maskIndex);
    __m128i o[3];
    for (int c = 0; c < 3; ++c) {
        const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(r[c], M), _mm256_mul_ps(c0[c], _mm256_sub_ps(one, M)));
        o[c] = MP_RgbClamped16(_mm256_mul_ps(mixed, _mm256_set1_ps(65535.0f)));
    }
    MP_RgbStore8(out, o[0], o[1], o[2]);
}
#pragma GCC diagnostic pop
#endif

// The kernel worker (plain or full) over rows first_row..end_row - 1. With AVX-512 or AVX2, pixels take
// their sums 16 or 8 at a time (the last few of a row one by one); the rest of each pixel is the same.
template <class Op, MP_TMWorker Kind>
void kernelRows(const TaskFuncParams& t)
{
    const MP_TMRunState& s = MP_FrameState<MP_TMRunState>(t);
    const int w = s.width, h = s.height;
    const MP_Params* params = s.params;
    const bool shapes = Kind == MP_TMWorker::Full && params->geometry_needed != 0;
#if MP_HAVE_VECTOR_KERNELS
    const MP_VectorLevel level = MP_VectorLevelNow();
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
#if MP_HAVE_VECTOR_KERNELS
    // N pixels whose sums the vector walk takes side by side.
    auto block = [&]<int N>(int x, int y, size_t rowStart, const unsigned short* in, unsigned short* out,
                            void (*sums)(const MP_TMRunState&, int, int, const int*, MP_TMLanes<N>&)) {
        float opacity[N], lum0[N];
        int lum0i[N];
        for (int i = 0; i < N; ++i) {
            opacity[i] = opacityAt(x + i, y, in + 3 * i, out + 3 * i);
            centreOf(rowStart + x + i, in + 3 * i, lum0[i], lum0i[i]);
        }
        MP_TMLanes<N> l;
        sums(s, x, y, lum0i, l);
        for (int j = 0; j < N; j += 8) {
            if constexpr (Kind == MP_TMWorker::Plain && Op::kVectorFactor) {
                bool weighed = true;
                for (int i = j; i < j + 8; ++i)
                    weighed = weighed && l.w[i] > 0.0f;
                if (weighed) {
                    finish8<Op>(s, l.w + j, l.lum + j, l.dist + j, l.signedDiff + j, in + 3 * j, lum0 + j, lum0i + j,
                                out + 3 * j);
                    continue;
                }
            }
            for (int i = j; i < j + 8; ++i) {
                if (opacity[i] <= 0.0f)
                    continue;
                MP_TMSums one = l.at(i);
                finish(in + 3 * i, out + 3 * i, opacity[i], lum0[i], lum0i[i], one);
            }
        }
    };
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t rowStart = static_cast<size_t>(y) * w;
        const unsigned short* in = s.source + rowStart * 3;
        unsigned short* out = s.destination + rowStart * 3;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (level >= MP_VECTOR_AVX512)
            for (; x + 16 <= w; x += 16, in += 48, out += 48)
                block.template operator()<16>(x, y, rowStart, in, out, kernelSums16<Op>);
        else if (level >= MP_VECTOR_AVX2 && !Op::kColour)  // colour sums would not fit the registers twice
            for (; x + 16 <= w; x += 16, in += 48, out += 48)
                block.template operator()<16>(x, y, rowStart, in, out, kernelSums8x2<Op>);
        if (level >= MP_VECTOR_AVX2)
            for (; x + 8 <= w; x += 8, in += 24, out += 24)
                block.template operator()<8>(x, y, rowStart, in, out, kernelSums8<Op>);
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
