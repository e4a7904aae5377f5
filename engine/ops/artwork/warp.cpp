// Warp streaks: the picture rushes towards a centre point. Every pixel averages the source along a path
// from itself towards the centre; the path approaches the centre geometrically (each step covers a fixed
// share of the remaining way) and its sample count grows with the distance, up to trunc(length x 10) at
// the diagonal. A glow from the squares of the colours, (a^2 + s^2) x 0.707, brightens the streaks, and a
// masking curve over the source luminance says how much streak each pixel takes.
//
// Every pixel reads others, so the result goes into the scratch image and is copied into the destination
// after the last pass.
//
// The direct worker walks the paths of eight adjacent pixels at a time (AVX2), sixteen with AVX-512: each
// lane moves its point with the same float steps as the plain loop and adds its samples into exact integer
// sums, a lane whose path has ended adding nothing, so every vector level gives the same bits. A group reads
// each sample with one 64-bit load (wideGroupSums, wideGroupSums16): where its paths can reach the image's
// last pixel, from one 16-bit value earlier, which passes the image only at its first.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/core/twins/sketch_twin.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

#if MP_HAVE_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace warp {

struct State : MP_BandState {
    int pathLength = 10;      // L0 = max(trunc(length x 10), 1)
    float glow = 0.8f;
    float cx = 0.0f, cy = 0.0f;
    float diagonal = 1.0f;
    bool vector = false;  // the direct worker walks the paths in groups of eight
    bool wide = false;    // and, with AVX-512, of sixteen
    bool narrow = false;  // 3 x width and the height below 2^15: sample offsets from 16-bit coordinates
    // The masking curve of the streaks, refilled by every run.
    float* maskTable = MP_RunTable<State, 0, float, MP_TABLE_SIZE>();
};

void maskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, s.maskTable, s.params, 3);
}

// The sample count of the path of pixel (x, y) and the share of the remaining way each step covers.
inline int pathOf(const State& s, int x, int y, float* step)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float d = std::sqrt((s.cx - fx) * (s.cx - fx) + (s.cy - fy) * (s.cy - fy));
    const int count = MP_twWarpCount(s.pathLength, s.diagonal, d);
    *step = static_cast<float>(s.pathLength) * 0.0003f / static_cast<float>(count);
    return count;
}

// The streak effect of source colour c with path sums `sum` over count samples into r.
inline void streakOf(const State& s, const float* c, const unsigned int* sum, int count, float* r)
{
    const MP_Params* params = s.params;
    const float luminance = c[0] * params->lumr + c[1] * params->lumg + c[2] * params->lumb;
    const float m = s.maskTable[MP_twWarpMaskIndex(luminance)];
    for (int k = 0; k < 3; ++k) {
        const float streak = MP_twWarpStreak(MP_twWarpMean(sum[k], count), c[k], s.glow);
        r[k] = (1.0f - m) * c[k] + m * streak;
    }
}

// The streak effect of source colour c at pixel (x, y) into r.
inline void streakAt(const State& s, const float* c, float* r, int x, int y)
{
    float step;
    const int count = pathOf(s, x, y, &step);
    unsigned int sum[3];
    MP_twWarpPathSums(s.source, s.width, x, y, s.cx, s.cy, count, step, sum);
    streakOf(s, c, sum, count, r);
}

#if MP_HAVE_VECTOR_KERNELS
// The path sums of pixels x .. x + 7 of row y (MP_twWarpPathSums per lane) into sums (three per pixel),
// given each lane's count and step. Every lane moves its point on until the longest path ends; the gathers
// of a lane past its own end are masked off. A 32-bit gather at a sample's red reads red and green, one at
// its green reads green and blue, so no read passes the pixel.
MP_TARGET_AVX2 void groupSums(const State& s, int x, int y, const int* counts, const float* steps,
                              unsigned int* sums)
{
    const auto* image = reinterpret_cast<const int*>(s.source);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i count = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(counts));
    const __m256 step = _mm256_loadu_ps(steps);
    const __m256 cx = _mm256_set1_ps(s.cx), cy = _mm256_set1_ps(s.cy);
    const __m256i width3 = _mm256_set1_epi32(3 * s.width);
    const __m256i three = _mm256_set1_epi32(3);
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    __m256 px = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), lanes));
    __m256 py = _mm256_set1_ps(static_cast<float>(y));
    const __m256i start = _mm256_add_epi32(_mm256_set1_epi32(3 * s.width * y + 3 * x), _mm256_mullo_epi32(lanes, three));
    const __m256i rg0 = _mm256_i32gather_epi32(image, start, 2);
    const __m256i gb0 = _mm256_i32gather_epi32(image, _mm256_add_epi32(start, _mm256_set1_epi32(1)), 2);
    __m256i r = _mm256_and_si256(rg0, low);
    __m256i g = _mm256_srli_epi32(rg0, 16);
    __m256i b = _mm256_srli_epi32(gb0, 16);
    int longest = 1;
    for (int i = 0; i < 8; ++i)
        longest = counts[i] > longest ? counts[i] : longest;
    for (int i = 1; i < longest; ++i) {
        py = _mm256_add_ps(py, _mm256_mul_ps(_mm256_sub_ps(cy, py), step));
        px = _mm256_add_ps(px, _mm256_mul_ps(_mm256_sub_ps(cx, px), step));
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_cvttps_epi32(py), width3),
                                            _mm256_mullo_epi32(_mm256_cvttps_epi32(px), three));
        const __m256i live = _mm256_cmpgt_epi32(count, _mm256_set1_epi32(i));
        const __m256i zero = _mm256_setzero_si256();
        const __m256i rg = _mm256_mask_i32gather_epi32(zero, image, at, live, 2);
        const __m256i gb = _mm256_mask_i32gather_epi32(zero, image, _mm256_add_epi32(at, _mm256_set1_epi32(1)), live, 2);
        r = _mm256_add_epi32(r, _mm256_and_si256(rg, low));
        g = _mm256_add_epi32(g, _mm256_srli_epi32(rg, 16));
        b = _mm256_add_epi32(b, _mm256_srli_epi32(gb, 16));
    }
    MP_RgbStoreSums(sums, r, g, b);
}

// The next points of eight paths (the step of MP_twWarpPathSums) and their sample offsets, y x 3 width +
// x x 3: Narrow as one multiply-add of 16-bit halves (both coordinates and 3 x width below 2^15).
template <bool Narrow>
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256i nextOffsets(__m256& px, __m256& py, __m256 cx, __m256 cy,
                                                                         __m256 step, __m256i width3, __m256i factors)
{
    py = _mm256_add_ps(py, _mm256_mul_ps(_mm256_sub_ps(cy, py), step));
    px = _mm256_add_ps(px, _mm256_mul_ps(_mm256_sub_ps(cx, px), step));
    const __m256i tx = _mm256_cvttps_epi32(px), ty = _mm256_cvttps_epi32(py);
    if (Narrow)
        return _mm256_madd_epi16(_mm256_blend_epi16(tx, _mm256_slli_epi32(ty, 16), 0xAA), factors);
    return _mm256_add_epi32(_mm256_mullo_epi32(ty, width3), _mm256_mullo_epi32(tx, _mm256_set1_epi32(3)));
}

// Eight samples read as 64-bit lanes (red, green, blue, next red), the first four in `first`, added to the
// sums of lanes 0 .. 3 (acc[0], acc[1]) and 4 .. 7 (acc[2], acc[3]): acc[0] and acc[2] add the whole
// values modulo 2^64, acc[1] and acc[3] red and blue in the 32-bit halves. The green sum is the low 32 bits
// of (whole - red and blue) / 2^16 (greenOf): no sum of a path reaches 2^32.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void addSamples(__m256i (&acc)[4], __m256i first, __m256i second)
{
    const __m256i redBlue = _mm256_set1_epi64x(0x0000FFFF0000FFFFll);
    acc[0] = _mm256_add_epi64(acc[0], first);
    acc[1] = _mm256_add_epi64(acc[1], _mm256_and_si256(first, redBlue));
    acc[2] = _mm256_add_epi64(acc[2], second);
    acc[3] = _mm256_add_epi64(acc[3], _mm256_and_si256(second, redBlue));
}

// The green sum of a lane of addSamples from its whole sum and its red and blue sums.
inline unsigned int greenOf(uint64_t whole, uint64_t redBlue) { return static_cast<uint32_t>((whole - redBlue) >> 16); }

// The path sums of `lanes` pixels x, x + 1, ... of row y from the sums of addSamples, held as registers of P
// lanes (the whole values, then red and blue, for each P lanes in turn), and the pixels' own values.
template <int P>
inline void laneSums(const State& s, int x, int y, const uint64_t (*held)[P], int lanes, unsigned int* sums)
{
    const unsigned short* own = s.source + 3 * (static_cast<size_t>(s.width) * y + x);
    for (int lane = 0; lane < lanes; ++lane) {
        const uint64_t whole = held[2 * (lane / P)][lane % P];
        const uint64_t redBlue = held[2 * (lane / P) + 1][lane % P];
        sums[3 * lane] = own[3 * lane] + static_cast<uint32_t>(redBlue);
        sums[3 * lane + 1] = own[3 * lane + 1] + greenOf(whole, redBlue);
        sums[3 * lane + 2] = own[3 * lane + 2] + static_cast<uint32_t>(redBlue >> 32);
    }
}

// pathOf for pixels x .. x + 7 of row y into counts and steps, with the same float operations.
MP_TARGET_AVX2 void groupPaths(const State& s, int x, int y, int* counts, float* steps)
{
    const __m256i lanes = _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 dx = _mm256_sub_ps(_mm256_set1_ps(s.cx), _mm256_cvtepi32_ps(lanes));
    const __m256 dy = _mm256_sub_ps(_mm256_set1_ps(s.cy), _mm256_set1_ps(static_cast<float>(y)));
    const __m256 d = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)));
    const float perPixel = static_cast<float>(s.pathLength) / s.diagonal;
    const __m256i n = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_set1_ps(perPixel), d));
    const __m256i count = _mm256_max_epi32(n, _mm256_set1_epi32(1));
    const float share = static_cast<float>(s.pathLength) * 0.0003f;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(counts), count);
    _mm256_storeu_ps(steps, _mm256_div_ps(_mm256_set1_ps(share), _mm256_cvtepi32_ps(count)));
}

// The 64-bit reads at four sample offsets (16-bit units, below 2^31) as the lanes of one register: one
// gather, which on the processors at hand takes fewer shuffles than four plain loads moved into place.
// Early: the reads start one value before the samples and are moved down by 16 bits.
template <bool Early>
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256i samplePairs(const unsigned short* image, __m128i at)
{
    const __m256i v = _mm256_i32gather_epi64(reinterpret_cast<const long long*>(image), at, 2);
    return Early ? _mm256_srli_epi64(v, 16) : v;
}

// groupSums reading each sample as one 64-bit value: its red, green and blue and the next pixel's red, which
// is dropped. A 64-bit read passes the image only at its last pixel. Early: each read starts one value
// earlier, at the previous pixel's blue, and is moved down by 16 bits, so it passes the image only at its
// first pixel; the caller keeps groups whose paths can reach both on groupSums. A lane past the end of its
// own path reads the first pixel's values (its point, moved on by a step that can exceed the remaining way,
// may leave the picture) and its value is masked off. The values collect as addSamples adds them. Narrow: the
// sample offset y x 3 width + x x 3 is taken as one multiply-add of 16-bit halves (3 x width and both
// coordinates below 2^15). The pixels themselves are added from the row.
template <bool Narrow, bool Early>
MP_TARGET_AVX2 void wideGroupSums(const State& s, int x, int y, const int* counts, const float* steps,
                                  unsigned int* sums)
{
    const __m256 cx = _mm256_set1_ps(s.cx), cy = _mm256_set1_ps(s.cy);
    const __m256i width3 = _mm256_set1_epi32(3 * s.width);
    const __m256i factors = _mm256_set1_epi32(static_cast<int>((static_cast<unsigned>(3 * s.width) << 16) | 3u));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i count = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(counts));
    const __m256 step = _mm256_loadu_ps(steps);
    __m256 px = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    __m256 py = _mm256_set1_ps(static_cast<float>(y));
    __m256i acc[4] = {zero, zero, zero, zero};  // red and blue, green: lanes 0 .. 3, then lanes 4 .. 7
    int shortest = counts[0], longest = counts[0];
    for (int i = 1; i < 8; ++i) {
        shortest = counts[i] < shortest ? counts[i] : shortest;
        longest = counts[i] > longest ? counts[i] : longest;
    }
    const __m256i early = _mm256_set1_epi32(Early ? 1 : 0);
    int i = 1;
    for (; i < shortest; ++i) {
        const __m256i at = _mm256_sub_epi32(nextOffsets<Narrow>(px, py, cx, cy, step, width3, factors), early);
        addSamples(acc, samplePairs<Early>(s.source, _mm256_castsi256_si128(at)),
                   samplePairs<Early>(s.source, _mm256_extracti128_si256(at, 1)));
    }
    for (; i < longest; ++i) {
        const __m256i live = _mm256_cmpgt_epi32(count, _mm256_set1_epi32(i));
        const __m256i at =
            _mm256_and_si256(_mm256_sub_epi32(nextOffsets<Narrow>(px, py, cx, cy, step, width3, factors), early), live);
        addSamples(acc,
                   _mm256_and_si256(samplePairs<Early>(s.source, _mm256_castsi256_si128(at)),
                                    _mm256_cvtepi32_epi64(_mm256_castsi256_si128(live))),
                   _mm256_and_si256(samplePairs<Early>(s.source, _mm256_extracti128_si256(at, 1)),
                                    _mm256_cvtepi32_epi64(_mm256_extracti128_si256(live, 1))));
    }
    alignas(32) uint64_t held[4][4];
    for (int j = 0; j < 4; ++j)
        _mm256_store_si256(reinterpret_cast<__m256i*>(held[j]), acc[j]);
    laneSums<4>(s, x, y, held, 8, sums);
}

// wideGroupSums for the sixteen pixels x .. x + 15 with AVX-512: each lane's point moves with the same float
// operations, each step reads the sixteen samples with two gathers of eight, and the gathers of lanes past
// their own end are masked off (they read nothing).
template <bool Narrow, bool Early>
MP_TARGET_AVX512 void wideGroupSums16(const State& s, int x, int y, const int* counts, const float* steps,
                                      unsigned int* sums)
{
    const __m512 cx = _mm512_set1_ps(s.cx), cy = _mm512_set1_ps(s.cy);
    const __m512i width3 = _mm512_set1_epi32(3 * s.width), three = _mm512_set1_epi32(3);
    const __m512i factors = _mm512_set1_epi32(static_cast<int>((static_cast<unsigned>(3 * s.width) << 16) | 3u));
    const __m512i early = _mm512_set1_epi32(Early ? 1 : 0);
    const __m512i redBlue = _mm512_set1_epi64(0x0000FFFF0000FFFFll);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i count = _mm512_loadu_si512(counts);
    const __m512 step = _mm512_loadu_ps(steps);
    const auto* image = reinterpret_cast<const long long*>(s.source);
    __m512 px = _mm512_cvtepi32_ps(_mm512_add_epi32(
        _mm512_set1_epi32(x), _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)));
    __m512 py = _mm512_set1_ps(static_cast<float>(y));
    __m512i acc[4] = {zero, zero, zero, zero};  // whole and red and blue: lanes 0 .. 7, then lanes 8 .. 15
    int longest = counts[0];
    for (int i = 1; i < 16; ++i)
        longest = counts[i] > longest ? counts[i] : longest;
    for (int i = 1; i < longest; ++i) {
        py = _mm512_add_ps(py, _mm512_mul_ps(_mm512_sub_ps(cy, py), step));
        px = _mm512_add_ps(px, _mm512_mul_ps(_mm512_sub_ps(cx, px), step));
        const __m512i tx = _mm512_cvttps_epi32(px), ty = _mm512_cvttps_epi32(py);
        __m512i at = Narrow ? _mm512_madd_epi16(_mm512_mask_blend_epi16(0xAAAAAAAAu, tx, _mm512_slli_epi32(ty, 16)),
                                                factors)
                            : _mm512_add_epi32(_mm512_mullo_epi32(ty, width3), _mm512_mullo_epi32(tx, three));
        at = _mm512_sub_epi32(at, early);
        const __mmask16 live = _mm512_cmpgt_epi32_mask(count, _mm512_set1_epi32(i));
        __m512i first = _mm512_mask_i32gather_epi64(zero, static_cast<__mmask8>(live), _mm512_castsi512_si256(at),
                                                    image, 2);
        __m512i second = _mm512_mask_i32gather_epi64(zero, static_cast<__mmask8>(live >> 8),
                                                     _mm512_extracti64x4_epi64(at, 1), image, 2);
        if (Early) {
            first = _mm512_srli_epi64(first, 16);
            second = _mm512_srli_epi64(second, 16);
        }
        acc[0] = _mm512_add_epi64(acc[0], first);
        acc[1] = _mm512_add_epi64(acc[1], _mm512_and_si512(first, redBlue));
        acc[2] = _mm512_add_epi64(acc[2], second);
        acc[3] = _mm512_add_epi64(acc[3], _mm512_and_si512(second, redBlue));
    }
    alignas(64) uint64_t held[4][8];
    for (int j = 0; j < 4; ++j)
        _mm512_store_si512(held[j], acc[j]);
    laneSums<8>(s, x, y, held, 16, sums);
}
#endif

// Whether a path of row y from a pixel at or left of column `last` can sample the last pixel of the image:
// a path's point stays between its pixel and the centre on both axes.
inline bool reachesLast(const State& s, int last, int y)
{
    return (y >= s.height - 1 || s.cy >= static_cast<float>(s.height - 1)) &&
           (last >= s.width - 1 || s.cx >= static_cast<float>(s.width - 1));
}

// Whether a path of row y from a pixel at or right of column `first` can sample the first pixel.
inline bool reachesFirst(const State& s, int first, int y)
{
    return (y == 0 || s.cy < 1.0f) && (first == 0 || s.cx < 1.0f);
}

#if MP_HAVE_VECTOR_KERNELS
// The path sums of the eight pixels x0 .. x0 + 7 of row y, by the widest reads their paths allow.
void sumsOf8(const State& s, int x0, int y, const int* counts, const float* steps, unsigned int* sums)
{
    if (!reachesLast(s, x0 + 7, y))
        (s.narrow ? wideGroupSums<true, false> : wideGroupSums<false, false>)(s, x0, y, counts, steps, sums);
    else if (!reachesFirst(s, x0, y))
        (s.narrow ? wideGroupSums<true, true> : wideGroupSums<false, true>)(s, x0, y, counts, steps, sums);
    else
        groupSums(s, x0, y, counts, steps, sums);
}

// The same for the sixteen pixels x0 .. x0 + 15, in one group where its reads allow.
void sumsOf16(const State& s, int x0, int y, const int* counts, const float* steps, unsigned int* sums)
{
    if (!reachesLast(s, x0 + 15, y)) {
        (s.narrow ? wideGroupSums16<true, false> : wideGroupSums16<false, false>)(s, x0, y, counts, steps, sums);
    } else if (!reachesFirst(s, x0, y)) {
        (s.narrow ? wideGroupSums16<true, true> : wideGroupSums16<false, true>)(s, x0, y, counts, steps, sums);
    } else {
        sumsOf8(s, x0, y, counts, steps, sums);
        sumsOf8(s, x0 + 8, y, counts + 8, steps + 8, sums + 24);
    }
}
#endif

// The streaks of pixels x0 .. x0 + n - 1 of row y from their counts and path sums, masked and stored as
// MP_FramePlainRows stores them.
inline void storeStreaks(const State& s, int x0, int y, int n, const int* counts, const unsigned int* sums)
{
    const size_t rowAt = static_cast<size_t>(s.width) * 3 * y;
    const unsigned short* in = s.source + rowAt;
    unsigned short* out = s.destination + rowAt;
    for (int k = 0; k < n; ++k) {
        const size_t at = 3 * static_cast<size_t>(x0 + k);
        const float c[3] = {in[at] * MP_INV65535, in[at + 1] * MP_INV65535, in[at + 2] * MP_INV65535};
        float r[3];
        streakOf(s, c, sums + 3 * k, counts[k], r);
        MP_FrameMask(s, c, r, x0 + k, y);
        out[at] = MP_FrameTo16(r[0]);
        out[at + 1] = MP_FrameTo16(r[1]);
        out[at + 2] = MP_FrameTo16(r[2]);
    }
}

// The path sums of the group of the direct worker's columns that holds pixel x of row y (sixteen, eight or
// one pixel). The direct worker takes the groups in turn; the blending rows keep one while they ask for its
// other pixels, which they do left to right.
struct Group {
    int y = -1, x0 = 0, lanes = 0;
    int counts[16];
    float steps[16];
    unsigned int sums[3 * 16];
};

void fillGroup(const State& s, Group& g, int x, int y)
{
    g.y = y;
#if MP_HAVE_VECTOR_KERNELS
    const int sixteens = s.vector && s.wide ? s.width - s.width % 16 : 0;
    const int grouped = s.vector ? s.width - s.width % 8 : 0;
    if (x < sixteens) {
        g.x0 = x - x % 16;
        g.lanes = 16;
        groupPaths(s, g.x0, y, g.counts, g.steps);
        groupPaths(s, g.x0 + 8, y, g.counts + 8, g.steps + 8);
        sumsOf16(s, g.x0, y, g.counts, g.steps, g.sums);
        return;
    }
    if (x < grouped) {
        g.x0 = x - x % 8;
        g.lanes = 8;
        groupPaths(s, g.x0, y, g.counts, g.steps);
        sumsOf8(s, g.x0, y, g.counts, g.steps, g.sums);
        return;
    }
#endif
    g.x0 = x;
    g.lanes = 1;
    g.counts[0] = pathOf(s, x, y, &g.steps[0]);
    MP_twWarpPathSums(s.source, s.width, x, y, s.cx, s.cy, g.counts[0], g.steps[0], g.sums);
}

// The direct worker. The vector form walks the band in fillGroup's columns (sixteen or eight pixels, the
// last width % 8 pixels one by one), row after row within a column: the paths of a group and of the group
// below it cover nearly the same pixels, so a group's samples mostly come from the cache its upper
// neighbour filled.
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    if (!s.vector) {
        MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
            streakAt(s, c, r, x, y);
        });
        return;
    }
    if (t.first_row >= t.end_row)
        return;
    Group g;
    for (int x0 = 0; x0 < s.width; x0 += g.lanes)
        for (int y = t.first_row; y < t.end_row; ++y) {
            fillGroup(s, g, x0, y);
            storeStreaks(s, x0, y, g.lanes, g.counts, g.sums);
        }
}

// The blending worker: the pixels that the shapes reach take their path sums from the group kernels.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    Group g;
    MP_FrameBlendRows(s, t, [&s, &g](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != g.y || x < g.x0 || x >= g.x0 + g.lanes)
            fillGroup(s, g, x, y);
        const int k = x - g.x0;
        streakOf(s, c, g.sums + 3 * k, g.counts[k], r);
    });
}

}  // namespace warp

int MP_calcPixelWarp(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                     MP_Params* params)
{
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;

    warp::State s;
    s.pathLength = MP_twWarpPath(params->p[0][0]);
    s.glow = artframe::unit(params->p[1][0]);
    // The centre is held inside the picture: a position at 1.0 lies on the last column or row, and one
    // below 0 would lead the path outside the image.
    s.cx = MP_twWarpCentre(params->p[2][0], width);
    s.cy = MP_twWarpCentre(params->p[2][1], height);
    s.diagonal = std::sqrt(static_cast<float>(width) * static_cast<float>(width) +
                           static_cast<float>(height) * static_cast<float>(height));

    // The vector worker's sample offsets are 32-bit.
    s.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN && MP_FramePixels(width, height) * 3 < (uint64_t{1} << 31);
    s.narrow = 3 * static_cast<int64_t>(width) < 32768 && height < 32768;
    s.wide = s.vector && MP_VectorLevelNow() >= MP_VECTOR_AVX512;

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(warp::maskBand, task, MP_FrameValueSlicesCapped());
    // Paths reach thousands of samples and their cost grows with the distance from the centre. Each pass
    // reports its progress; within a pass the workers claim short bands (eight a worker) one after another,
    // so a worker that the system holds up, or a slow stretch of rows, delays the wait at the end of the
    // pass by one short band at most. Two passes per standard pass keep the reports frequent.
    const int workers = MP_UI_GetThreadCount();
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = workers * 8 < 64 ? workers * 8 : 64;
    plan.passes = 2 * artframe::standardPassCount(height);
    plan.split = MP_BandSplit::Exact;
    plan.progress = MP_BandProgress::Items;
    plan.reportEvery = 1;
    MP_MT_Run(s.blend ? warp::blendBand : warp::directBand, task, plan);
    if (MP_UI_GetCancelCalculation() != 0)
        return MP_CANCELLED;
    std::memcpy(destination, scratch, bytes);
    return MP_SUCCESS;
}
