#include "engine/core/boxblur.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "platform/memory.h"

namespace boxblur {

// Window sums of up to 65535 * (2r + 1) fit an unsigned 32-bit sum (and 32768 * (2r + 1) a signed one).
constexpr int kMaxRadius = 32767;
constexpr int kMaxPasses = 64;

// A block that only grows: the next run of the same size allocates nothing and faults in no fresh pages.
class GrowBuffer {
public:
    GrowBuffer() = default;
    GrowBuffer(const GrowBuffer&) = delete;
    GrowBuffer& operator=(const GrowBuffer&) = delete;
    ~GrowBuffer() { platform::freeLarge(block_); }

    void release()
    {
        platform::freeLarge(block_);
        block_ = nullptr;
        capacity_ = 0;
    }

    // Null when the allocation fails; the old block is then gone too.
    void* get(size_t bytes)
    {
        if (bytes <= capacity_ && block_)
            return block_;
        platform::freeLarge(block_);
        block_ = platform::allocLarge(bytes);
        capacity_ = block_ ? bytes : 0;
        return block_;
    }

    // Grows the block to at least bytes and faults in the pages of a new one, so the first blur that
    // takes it writes to mapped memory. A block already that large is kept as it is.
    bool ready(size_t bytes)
    {
        if (bytes <= capacity_ && block_)
            return true;
        void* block = get(bytes);
        platform::faultInPages(block, bytes);
        return block != nullptr;
    }

private:
    void* block_ = nullptr;
    size_t capacity_ = 0;
};

// The blurs' own work memory: the intermediate image, one padded line per row band and one row of
// vertical accumulators. It is not the engine's shared scratch buffer, because callers hand that one to
// the Buf members as their work image. One set per launching thread, so blurs on different threads
// (the single-threaded members run beside other work) never share it.
struct Scratch {
    GrowBuffer image;
    GrowBuffer lines;
    GrowBuffer accumulators;
    GrowBuffer ring;
};

Scratch& scratch()
{
    thread_local Scratch s;
    return s;
}

// --- scale functions ------------------------------------------------------------------------------

// 16-bit reciprocal; Acc is int for the signed plane (arithmetic shifts) and unsigned for the others.
template <class T, class Acc>
struct Recip16 {
    Acc q;
    explicit Recip16(int r) : q(static_cast<Acc>(65536 / (2 * r + 1))) {}
    T hor(Acc s) const { return static_cast<T>((q * (s >> 8)) >> 8); }
    T ver(Acc s) const { return hor(s); }
};

// 24-bit reciprocal with a 64-bit product, clamped to 65535.
// q is kept in 32 bits and widened at the product (q < 2^25, S < 2^32), a form that vectorises.
struct Recip24 {
    uint32_t q;
    explicit Recip24(int r) : q(16777816u / static_cast<uint32_t>(2 * r + 1)) {}
    unsigned short hor(uint32_t s) const
    {
        const uint32_t v = static_cast<uint32_t>((static_cast<uint64_t>(q) * s) >> 24);
        return static_cast<unsigned short>(v > 65535 ? 65535 : v);
    }
    unsigned short ver(uint32_t s) const { return hor(s); }
};

// Float plane: scaled in both halves, no negative result after the vertical half.
struct FloatMean {
    float f;
    explicit FloatMean(int r) : f(1.0f / static_cast<float>(2 * r + 1)) {}
    float hor(float s) const { return s * f; }
    float ver(float s) const
    {
        const float v = s * f;
        return v < 0.0f ? 0.0f : v;
    }
};

// Float RGB: raw sums horizontally, one scale by 1 / (2r + 1)^2 vertically, signs kept.
struct FloatSum {
    float u;
    explicit FloatSum(int r)
    {
        const float n = static_cast<float>(2 * r + 1);
        u = (1.0f / n) / n;
    }
    float hor(float s) const { return s; }
    float ver(float s) const { return s * u; }
};

// A sample format: sample and sum types, samples per pixel, the channels blurred (bit c for channel c)
// and the scale.
template <class T_, class Acc_, int Stride, int Mask, class Scale_>
struct Format {
    using T = T_;
    using Acc = Acc_;
    using Scale = Scale_;
    static constexpr int stride = Stride;
    static constexpr int mask = Mask;
    static constexpr bool allChannels = Mask == (1 << Stride) - 1;
};

using ShortPlane = Format<short, int32_t, 1, 1, Recip16<short, int32_t>>;
using UShortPlane = Format<unsigned short, uint32_t, 1, 1, Recip16<unsigned short, uint32_t>>;
using RGB48 = Format<unsigned short, uint32_t, 3, 7, Recip24>;
using RGB48Outer = Format<unsigned short, uint32_t, 3, 5, Recip16<unsigned short, uint32_t>>;
using FloatPlane = Format<float, float, 1, 1, FloatMean>;
using FloatRGB = Format<float, float, 3, 7, FloatSum>;

// What the band workers of one half-pass read.
template <class F>
struct Job {
    using T = typename F::T;
    const T* src = nullptr;
    T* dst = nullptr;
    int width = 0;
    int height = 0;
    int radius = 0;
    bool wrap = false;
    typename F::Scale scale{0};
    T* lines = nullptr;          // lineSamples per row band
    size_t lineSamples = 0;
    typename F::Acc* acc = nullptr;  // width * stride, each column band uses its own columns
    bool wide = false;               // RGB48 rows and columns by the AVX-512 kernels
    bool avx2 = false;               // RGB48 rows and columns by the AVX2 kernels (where wide is off)
    T* ring = nullptr;               // ringSamples per row band (fusedBand)
    size_t ringSamples = 0;
    bool keep = false;               // the rows written are the caller's: channels outside the mask kept
};

inline int wrapIndex(int i, int n)
{
    const int m = i % n;
    return m < 0 ? m + n : m;
}

// Integer formats run their horizontal sums in chunks (horizontalSums), and their passes over rings of rows
// (fusedPass, chainBand); integer sums give the same result in any order. A format that blurs some of the
// channels sums the others along with them, sums that only its caller's destination never receives
// (Job::keep). The float formats keep the order of the running sum, add then subtract per sample, which
// their rounding depends on.
template <class F>
constexpr bool kChunkedRows = !std::is_floating_point_v<typename F::Acc>;

// Largest memory per band of the passes chained on several workers (rings, lines and rows): a share of
// the last-level cache.
constexpr size_t kBandChainBytes = size_t{4} << 20;

// Samples per chunk of horizontalSums: its work arrays stay in the L1 cache.
constexpr int kSumChunk = 768;

// Unsigned three-channel samples run their running sums one pixel per vector step (horizontalSums).
template <class F>
constexpr bool kPixelVectorSums = F::stride == 3 && std::is_same_v<typename F::T, unsigned short> &&
                                  std::is_same_v<typename F::Acc, uint32_t>;

// The vertical step that runs along a horizontal row on one worker (fusedPass, AVX-512 kernels): the row
// just summed is the entering row, leave the leaving row, out the output row, acc the column sums, each
// pointing at the row's first sample.
struct VerticalRide {
    const unsigned short* leave;
    unsigned short* out;
    uint32_t* acc;
};

#if MP_HAVE_VECTOR_KERNELS
// --- AVX-512 rows of RGB48 --------------------------------------------------------------------------
// Sixteen 32-bit lanes per vector. The running sums of a row become a scan: the differences
// add - leave of one vector are summed per channel in three shifted additions (by 3, 6 and 12 lanes:
// lanes three apart belong to one channel), and the totals so far are added as a carry vector. Since
// 16 = 1 mod 3, lane i of the next vector continues the channel of lane 13 + i mod 3 of this one, so one
// fixed permutation carries the totals on. Integer sums give the same values in any order, and the scale
// takes the same 64-bit products as Recip24, so the results are those of the plain loops bit for bit.

// Recip24 on sixteen sums: the low 32 bits of (q * s) >> 24, as the plain scale takes them before it
// clamps. Even lanes shift their products right by 24, odd lanes left by 8 to land in the high half.
MP_TARGET_AVX512 inline __m512i scaled24(__m512i s, __m512i q)
{
    const __m512i even = _mm512_srli_epi64(_mm512_mul_epu32(s, q), 24);
    const __m512i odd = _mm512_slli_epi64(_mm512_mul_epu32(_mm512_srli_epi64(s, 32), q), 8);
    return _mm512_mask_blend_epi32(0xAAAA, even, odd);
}

MP_TARGET_AVX512 inline __m512i samples16(__mmask16 m, const unsigned short* p)
{
    return _mm512_cvtepu16_epi32(_mm256_maskz_loadu_epi16(m, p));
}

// Sixteen sums scaled and clamped to 65535 as 32-bit lanes.
MP_TARGET_AVX512 inline __m512i clamped24(__m512i s, __m512i q)
{
    return _mm512_min_epu32(scaled24(s, q), _mm512_set1_epi32(65535));
}

// The scaled values clamped to 65535, stored as 16-bit samples; returns them as 32-bit lanes.
MP_TARGET_AVX512 inline __m512i store24(__mmask16 m, unsigned short* p, __m512i s, __m512i q)
{
    const __m512i v = clamped24(s, q);
    _mm256_mask_storeu_epi16(p, m, _mm512_cvtepi32_epi16(v));
    return v;
}

// One vertical step over sixteen columns: out = scale(acc), acc += enter - leave.
MP_TARGET_AVX512 inline void verticalStep16(__mmask16 m, __m512i enter, const unsigned short* leave,
                                            unsigned short* out, uint32_t* acc, __m512i q)
{
    const __m512i a = _mm512_maskz_loadu_epi32(m, acc);
    store24(m, out, a, q);
    _mm512_mask_storeu_epi32(acc, m, _mm512_add_epi32(a, _mm512_sub_epi32(enter, samples16(m, leave))));
}

// Thirty-two values in two vectors as 16-bit samples, each clamped to 65535: packus interleaves the halves
// per 128-bit lane, the permutation puts the four-sample groups back in order. packus saturates signed
// values, so a lane must stay below 2^31: a scaled window sum (at most 65535 * (2r + 1) times q, shifted
// by 24) stays below 2^17.
MP_TARGET_AVX512 inline void store32(unsigned short* p, __m512i lo, __m512i hi)
{
    const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
    _mm512_storeu_si512(p, _mm512_permutexvar_epi64(order, _mm512_packus_epi32(lo, hi)));
}

// The running sums of one vector of differences d, sample by sample per channel, plus carry; carry moves on.
MP_TARGET_AVX512 inline __m512i runningSums(__m512i d, __m512i& carry)
{
    const __m512i zero = _mm512_setzero_si512();
    const __m512i next = _mm512_setr_epi32(13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13);
    d = _mm512_add_epi32(d, _mm512_alignr_epi32(d, zero, 13));
    d = _mm512_add_epi32(d, _mm512_alignr_epi32(d, zero, 10));
    d = _mm512_add_epi32(d, _mm512_alignr_epi32(d, zero, 4));
    const __m512i total = _mm512_add_epi32(d, carry);
    carry = _mm512_permutexvar_epi32(next, total);
    return total;
}

// One block of sixteen samples of rgbSums512 at sample k (add, leave and out point at it, ride at the row's
// first sample); carry moves on to the next block.
template <bool Ride>
MP_TARGET_AVX512 inline void rgbSumsBlock(__mmask16 m, const unsigned short* add, const unsigned short* leave,
                                          unsigned short* out, const VerticalRide& ride, int k, __m512i& carry,
                                          __m512i q)
{
    const __m512i l = samples16(m, leave);
    const __m512i total = runningSums(_mm512_sub_epi32(samples16(m, add), l), carry);
    const __m512i h = store24(m, out, _mm512_add_epi32(total, l), q);
    if constexpr (Ride)
        verticalStep16(m, h, ride.leave + k, ride.out + k, ride.acc + k, q);
}

// Two full blocks of rgbSumsBlock at once, stored with store32.
template <bool Ride>
MP_TARGET_AVX512 inline void rgbSumsPair(const unsigned short* add, const unsigned short* leave, unsigned short* out,
                                         const VerticalRide& ride, int k, __m512i& carry, __m512i q)
{
    const __m512i l0 = samples16(0xFFFF, leave);
    const __m512i l1 = samples16(0xFFFF, leave + 16);
    const __m512i t0 = runningSums(_mm512_sub_epi32(samples16(0xFFFF, add), l0), carry);
    const __m512i t1 = runningSums(_mm512_sub_epi32(samples16(0xFFFF, add + 16), l1), carry);
    const __m512i h0 = clamped24(_mm512_add_epi32(t0, l0), q);
    const __m512i h1 = clamped24(_mm512_add_epi32(t1, l1), q);
    store32(out, h0, h1);
    if constexpr (Ride) {
        uint32_t* acc = ride.acc + k;
        const __m512i a0 = _mm512_loadu_si512(acc);
        const __m512i a1 = _mm512_loadu_si512(acc + 16);
        store32(ride.out + k, scaled24(a0, q), scaled24(a1, q));
        _mm512_storeu_si512(acc, _mm512_add_epi32(a0, _mm512_sub_epi32(h0, samples16(0xFFFF, ride.leave + k))));
        _mm512_storeu_si512(acc + 16,
                            _mm512_add_epi32(a1, _mm512_sub_epi32(h1, samples16(0xFFFF, ride.leave + k + 16))));
    }
}

// horizontalSums for RGB48 (count a multiple of 3, sums in and out); with Ride, the vertical step of the
// same samples follows each block.
template <bool Ride>
MP_TARGET_AVX512 void rgbSums512(const unsigned short* add, const unsigned short* leave, unsigned short* out,
                                 int count, uint32_t* sums, uint32_t q, VerticalRide ride)
{
    const __m512i qv = _mm512_set1_epi32(static_cast<int>(q));
    const int s0 = static_cast<int>(sums[0]), s1 = static_cast<int>(sums[1]), s2 = static_cast<int>(sums[2]);
    __m512i carry = _mm512_setr_epi32(s0, s1, s2, s0, s1, s2, s0, s1, s2, s0, s1, s2, s0, s1, s2, s0);
    int k = 0;
    for (; k + 32 <= count; k += 32)
        rgbSumsPair<Ride>(add + k, leave + k, out + k, ride, k, carry, qv);
    for (; k + 16 <= count; k += 16)
        rgbSumsBlock<Ride>(0xFFFF, add + k, leave + k, out + k, ride, k, carry, qv);
    if (k < count) {
        const __mmask16 m = static_cast<__mmask16>((1u << (count - k)) - 1);
        rgbSumsBlock<Ride>(m, add + k, leave + k, out + k, ride, k, carry, qv);
        k += 16;
    }
    // Lane i of carry holds the sum of the channel of sample k + i; lanes past count added nothing.
    alignas(64) uint32_t lanes[16];
    _mm512_store_si512(lanes, carry);
    for (int c = 0; c < 3; ++c)
        sums[c] = lanes[(c - k % 3 + 3) % 3];
}

// verticalStep for RGB48.
MP_TARGET_AVX512 void rgbVertical512(const unsigned short* enter, const unsigned short* leave, unsigned short* out,
                                     uint32_t* acc, int count, uint32_t q)
{
    const __m512i qv = _mm512_set1_epi32(static_cast<int>(q));
    int i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m512i a0 = _mm512_loadu_si512(acc + i);
        const __m512i a1 = _mm512_loadu_si512(acc + i + 16);
        store32(out + i, scaled24(a0, qv), scaled24(a1, qv));
        const __m512i d0 = _mm512_sub_epi32(samples16(0xFFFF, enter + i), samples16(0xFFFF, leave + i));
        const __m512i d1 = _mm512_sub_epi32(samples16(0xFFFF, enter + i + 16), samples16(0xFFFF, leave + i + 16));
        _mm512_storeu_si512(acc + i, _mm512_add_epi32(a0, d0));
        _mm512_storeu_si512(acc + i + 16, _mm512_add_epi32(a1, d1));
    }
    for (; i + 16 <= count; i += 16)
        verticalStep16(0xFFFF, samples16(0xFFFF, enter + i), leave + i, out + i, acc + i, qv);
    if (i < count) {
        const __mmask16 m = static_cast<__mmask16>((1u << (count - i)) - 1);
        verticalStep16(m, samples16(m, enter + i), leave + i, out + i, acc + i, qv);
    }
}
// --- AVX2 rows and columns of RGB48 ---------------------------------------------------------------
// Eight 32-bit lanes per vector, a scan as in the AVX-512 rows: the differences of one vector are summed
// per channel (runningSums8), and the totals so far come in as a carry vector. Since 8 = 2 mod 3, lane i of the next vector continues the channel of lane 5 + i mod 3.
// Leftover samples at the end of a call run through the plain loop's steps.

MP_TARGET_AVX2 inline __m256i samples8(const unsigned short* p)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// Recip24 on eight sums, before the clamp: the low 32 bits of (q * s) >> 24, as the plain scale takes them.
// A scaled window sum stays below 2^17.
MP_TARGET_AVX2 inline __m256i scaled24x8(__m256i s, __m256i q)
{
    const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(s, q), 24);
    const __m256i odd = _mm256_slli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(s, 32), q), 8);
    return _mm256_blend_epi32(even, odd, 0xAA);
}

// Sixteen scaled values in two vectors as 16-bit samples; packus clamps them to 65535 as the plain scale
// does (every lane is below 2^31). It interleaves the halves per 128-bit lane; the permutation puts the
// four-sample groups back in order.
MP_TARGET_AVX2 inline void store16x2(unsigned short* p, __m256i lo, __m256i hi)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_permute4x64_epi64(_mm256_packus_epi32(lo, hi), 0xD8));
}

MP_TARGET_AVX2 inline void store16x1(unsigned short* p, __m256i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                     _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)));
}

// The running sums of one vector of differences d per channel, plus carry; carry moves on. Within each
// 128-bit half, lane 3 adds lane 0; the upper half then adds the lower half's totals of its channels
// (lanes 1, 2, 3 and 1 for lanes 4 to 7).
MP_TARGET_AVX2 inline __m256i runningSums8(__m256i d, __m256i& carry)
{
    const __m256i next = _mm256_setr_epi32(5, 6, 7, 5, 6, 7, 5, 6);
    const __m256i halves = _mm256_add_epi32(d, _mm256_slli_si256(d, 12));
    const __m256i lower = _mm256_shuffle_epi32(_mm256_permute2x128_si256(halves, halves, 0x08), 0x79);
    const __m256i total = _mm256_add_epi32(_mm256_add_epi32(halves, lower), carry);
    carry = _mm256_permutevar8x32_epi32(total, next);
    return total;
}

// One vertical step over sixteen columns of the ride at sample k: out = scale(acc), acc += enter - leave,
// enter being the scaled sums h0 and h1 clamped to 65535, as they are stored.
MP_TARGET_AVX2 inline void verticalRide16(const VerticalRide& ride, int k, __m256i h0, __m256i h1, __m256i q)
{
    const __m256i top = _mm256_set1_epi32(65535);
    __m256i* a = reinterpret_cast<__m256i*>(ride.acc + k);
    const __m256i a0 = _mm256_loadu_si256(a);
    const __m256i a1 = _mm256_loadu_si256(a + 1);
    store16x2(ride.out + k, scaled24x8(a0, q), scaled24x8(a1, q));
    const __m256i d0 = _mm256_sub_epi32(_mm256_min_epu32(h0, top), samples8(ride.leave + k));
    const __m256i d1 = _mm256_sub_epi32(_mm256_min_epu32(h1, top), samples8(ride.leave + k + 8));
    _mm256_storeu_si256(a, _mm256_add_epi32(a0, d0));
    _mm256_storeu_si256(a + 1, _mm256_add_epi32(a1, d1));
}

// horizontalSums for RGB48 (count a multiple of 3, sums in and out); with Ride, the vertical step of the
// same samples follows each block while its sums are in registers.
template <bool Ride>
MP_TARGET_AVX2 void rgbSums256(const unsigned short* add, const unsigned short* leave, unsigned short* out,
                               int count, uint32_t* sums, const Recip24 scale, VerticalRide ride)
{
    const __m256i qv = _mm256_set1_epi32(static_cast<int>(scale.q));
    const int s0 = static_cast<int>(sums[0]), s1 = static_cast<int>(sums[1]), s2 = static_cast<int>(sums[2]);
    __m256i carry = _mm256_setr_epi32(s0, s1, s2, s0, s1, s2, s0, s1);
    int k = 0;
    for (; k + 16 <= count; k += 16) {
        const __m256i l0 = samples8(leave + k);
        const __m256i l1 = samples8(leave + k + 8);
        const __m256i t0 = runningSums8(_mm256_sub_epi32(samples8(add + k), l0), carry);
        const __m256i t1 = runningSums8(_mm256_sub_epi32(samples8(add + k + 8), l1), carry);
        const __m256i h0 = scaled24x8(_mm256_add_epi32(t0, l0), qv);
        const __m256i h1 = scaled24x8(_mm256_add_epi32(t1, l1), qv);
        store16x2(out + k, h0, h1);
        if constexpr (Ride)
            verticalRide16(ride, k, h0, h1, qv);
    }
    if (k + 8 <= count) {
        const __m256i l = samples8(leave + k);
        const __m256i t = runningSums8(_mm256_sub_epi32(samples8(add + k), l), carry);
        store16x1(out + k, scaled24x8(_mm256_add_epi32(t, l), qv));
        k += 8;
    }
    // Lane i of carry holds the sum of the channel of sample k + i.
    alignas(32) uint32_t lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), carry);
    uint32_t sum[3];
    for (int c = 0; c < 3; ++c)
        sum[c] = lanes[(c - k % 3 + 3) % 3];
    for (; k < count; ++k) {
        const int c = k % 3;
        out[k] = scale.hor(sum[c] + add[k]);
        sum[c] += static_cast<uint32_t>(add[k]) - static_cast<uint32_t>(leave[k]);
    }
    for (int c = 0; c < 3; ++c)
        sums[c] = sum[c];
    if constexpr (Ride) {
        // The samples after the last full block of sixteen: the plain vertical step.
        for (int i = count & ~15; i < count; ++i) {
            ride.out[i] = scale.ver(ride.acc[i]);
            ride.acc[i] += static_cast<uint32_t>(out[i]) - static_cast<uint32_t>(ride.leave[i]);
        }
    }
}

// verticalStep for RGB48.
MP_TARGET_AVX2 void rgbVertical256(const unsigned short* enter, const unsigned short* leave, unsigned short* out,
                                   uint32_t* acc, int count, const Recip24 scale)
{
    const __m256i qv = _mm256_set1_epi32(static_cast<int>(scale.q));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        __m256i* a = reinterpret_cast<__m256i*>(acc + i);
        const __m256i a0 = _mm256_loadu_si256(a);
        const __m256i a1 = _mm256_loadu_si256(a + 1);
        store16x2(out + i, scaled24x8(a0, qv), scaled24x8(a1, qv));
        const __m256i d0 = _mm256_sub_epi32(samples8(enter + i), samples8(leave + i));
        const __m256i d1 = _mm256_sub_epi32(samples8(enter + i + 8), samples8(leave + i + 8));
        _mm256_storeu_si256(a, _mm256_add_epi32(a0, d0));
        _mm256_storeu_si256(a + 1, _mm256_add_epi32(a1, d1));
    }
    if (i + 8 <= count) {
        __m256i* a = reinterpret_cast<__m256i*>(acc + i);
        const __m256i a0 = _mm256_loadu_si256(a);
        store16x1(out + i, scaled24x8(a0, qv));
        _mm256_storeu_si256(a, _mm256_add_epi32(a0, _mm256_sub_epi32(samples8(enter + i), samples8(leave + i))));
        i += 8;
    }
    for (; i < count; ++i) {
        out[i] = scale.ver(acc[i]);
        acc[i] += static_cast<uint32_t>(enter[i] - leave[i]);
    }
}
#endif

// The running window sums of one padded row, count samples of S channels: out[k] = scale(s + add[k]),
// then s += add[k] - leave[k], for each channel's sum s (in and out through sums). In three loops per
// chunk: the differences and the scaling run as plain loops that vectorise, and only the running sum
// itself, one addition per sample, stays a chain. The sums wrap modulo 2^32 in unsigned arithmetic,
// which gives every window sum exactly, since each one fits its type.
template <class F>
MP_VECTOR_CLONES void horizontalSums(const typename F::T* add, const typename F::T* leave, typename F::T* out,
                                     int count, typename F::Acc* sums, const typename F::Scale scale)
{
    using Acc = typename F::Acc;
    using U = std::make_unsigned_t<Acc>;
    constexpr int S = F::stride;
    U diff[kSumChunk + 1];
    U window[kSumChunk + 1];
    diff[kSumChunk] = 0;  // read into the unused fourth lane after a full chunk
    U sum[S];
    for (int c = 0; c < S; ++c)
        sum[c] = static_cast<U>(sums[c]);
    for (int k0 = 0; k0 < count; k0 += kSumChunk) {
        const int m = std::min(kSumChunk, count - k0);
        const typename F::T* __restrict a = add + k0;
        const typename F::T* __restrict l = leave + k0;
        for (int i = 0; i < m; ++i)
            diff[i] = static_cast<U>(static_cast<Acc>(a[i])) - static_cast<U>(static_cast<Acc>(l[i]));
        int k = 0;
#if defined(__GNUC__)
        if constexpr (kPixelVectorSums<F>) {
            // The three sums of a pixel side by side in one vector: one vector addition per pixel carries
            // the chain. Each step loads four samples and four differences and stores four sums; the fourth
            // belongs to the next pixel and is overwritten by its step (window and diff have room for it).
            // The last pixel of the call is left to the loop below, since its fourth sample lies beyond
            // the samples given.
            using V = uint32_t __attribute__((vector_size(16)));
            using H = uint16_t __attribute__((vector_size(8)));
            const int end = k0 + m == count ? m - S : m;
            V sv = {sum[0], sum[1], sum[2], 0};
            for (; k < end; k += S) {
                H ah;
                V d;
                std::memcpy(&ah, a + k, sizeof ah);
                std::memcpy(&d, diff + k, sizeof d);
                const V w = sv + __builtin_convertvector(ah, V);
                std::memcpy(window + k, &w, sizeof w);
                sv += d;
            }
            for (int c = 0; c < S; ++c)
                sum[c] = sv[c];
        }
#endif
        for (; k < m; k += S)
            for (int c = 0; c < S; ++c) {
                window[k + c] = sum[c] + static_cast<U>(static_cast<Acc>(a[k + c]));
                sum[c] += diff[k + c];
            }
        typename F::T* __restrict o = out + k0;
        for (int k = 0; k < m; ++k)
            o[k] = scale.hor(static_cast<Acc>(window[k]));
    }
    for (int c = 0; c < S; ++c)
        sums[c] = static_cast<Acc>(sum[c]);
}

// horizontalSums, or its AVX-512 kernel when the job runs them; with a ride (only then), the vertical step
// of the same samples follows, ride pointing at the row's first sample and offset at the call's.
template <class F>
void rowSums(const Job<F>& j, const typename F::T* add, const typename F::T* leave, typename F::T* out,
             int count, typename F::Acc* sums, const VerticalRide* ride, size_t offset)
{
#if MP_HAVE_VECTOR_KERNELS
    if constexpr (std::is_same_v<F, RGB48>) {
        if (j.wide) {
            if (ride)
                rgbSums512<true>(add, leave, out, count, sums, j.scale.q,
                                 {ride->leave + offset, ride->out + offset, ride->acc + offset});
            else
                rgbSums512<false>(add, leave, out, count, sums, j.scale.q, {});
            return;
        }
        if (j.avx2) {
            if (ride)
                rgbSums256<true>(add, leave, out, count, sums, j.scale,
                                 {ride->leave + offset, ride->out + offset, ride->acc + offset});
            else
                rgbSums256<false>(add, leave, out, count, sums, j.scale, {});
            return;
        }
    }
#endif
    (void)ride;
    (void)offset;
    horizontalSums<F>(add, leave, out, count, sums, j.scale);
}

// One row of the horizontal half, in to out. The row is first copied into a padded line holding r
// samples beyond each border (repeated or wrapped), so the running sum runs without index tests:
// out[i] = scale(sum of pad[i .. i + 2r]).
template <class F>
void horizontalRow(const Job<F>& j, typename F::T* pad, const typename F::T* in, typename F::T* out,
                   const VerticalRide* ride = nullptr)
{
    using T = typename F::T;
    using Acc = typename F::Acc;
    constexpr int S = F::stride;
    const int n = j.width;
    const int r = j.radius;
    const size_t rowSamples = static_cast<size_t>(n) * S;
    if constexpr (kChunkedRows<F>) {
        if (!j.wrap && in != out && n >= 2 * r) {
            // Clamped, not in place and at least 2r samples wide: the sums read the row itself and only
            // the r samples that enter beyond each border come from the line (r copies of the first
            // pixel, then r of the last). Outputs [0, r) leave the first pixel, [r, n - r) add and leave
            // samples of the row, [n - r, n) add the last pixel.
            T* first = pad;
            T* last = pad + static_cast<size_t>(r) * S;
            for (int k = 0; k < r; ++k)
                for (int c = 0; c < S; ++c) {
                    first[k * S + c] = in[c];
                    last[k * S + c] = in[(n - 1) * S + c];
                }
            Acc s[S];
            for (int c = 0; c < S; ++c) {
                Acc v = static_cast<Acc>(r) * static_cast<Acc>(in[c]);
                for (int k = 0; k < r; ++k)
                    v += in[k * S + c];
                s[c] = v;
            }
            const size_t rS = static_cast<size_t>(r) * S;
            rowSums<F>(j, in + rS, first, out, r * S, s, ride, 0);
            rowSums<F>(j, in + 2 * rS, in, out + rS, (n - 2 * r) * S, s, ride, rS);
            rowSums<F>(j, last, in + rowSamples - 2 * rS, out + rowSamples - rS, r * S, s, ride, rowSamples - rS);
            return;
        }
    }
    if (j.wrap) {
        int idx = wrapIndex(-r, n);
        for (int k = 0; k < n + 2 * r; ++k) {
            for (int c = 0; c < S; ++c)
                pad[k * S + c] = in[idx * S + c];
            if (++idx == n)
                idx = 0;
        }
    } else {
        for (int k = 0; k < r; ++k)
            for (int c = 0; c < S; ++c) {
                pad[k * S + c] = in[c];
                pad[(r + n + k) * S + c] = in[(n - 1) * S + c];
            }
        std::memcpy(pad + static_cast<size_t>(r) * S, in, rowSamples * sizeof(T));
    }

    // Window [-r, r - 1] before the first output: r times x[0] and x[0..r-1] for the clamp, the
    // wrapped samples for the wrap, summed in that order.
    Acc s[S];
    for (int c = 0; c < S; ++c) {
        if (!((F::mask >> c) & 1))
            continue;
        Acc v = j.wrap ? Acc(0) : static_cast<Acc>(r) * static_cast<Acc>(pad[c]);
        for (int k = j.wrap ? 0 : r; k < 2 * r; ++k)
            v += pad[k * S + c];
        s[c] = v;
    }
    const T* add = pad + 2 * r * S;
    if constexpr (kChunkedRows<F>) {
        rowSums<F>(j, add, pad, out, n * S, s, ride, 0);
        return;
    }
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < S; ++c) {
            if (!((F::mask >> c) & 1))
                continue;
            s[c] += add[i * S + c];
            out[i * S + c] = j.scale.hor(s[c]);
            s[c] -= pad[i * S + c];
        }
    }
}

// Rows the float formats sum side by side (floatRows): enough independent running sums to hide the
// latency of the chain of additions, few enough to keep them in registers.
template <class F>
constexpr int kFloatRows = F::stride == 1 ? 8 : 4;

// kFloatRows clamped rows of a float format, in to out (not in place): horizontalRow's running sums,
// each with the same additions in the same order, but several rows at a time and read from the rows
// themselves: the padded line's sample k is the row's sample min(max(k - r, 0), n - 1).
template <class F>
void floatRows(const Job<F>& j, const typename F::T* __restrict in, typename F::T* __restrict out)
{
    using Acc = typename F::Acc;
    constexpr int S = F::stride;
    constexpr int R = kFloatRows<F>;
    const int n = j.width;
    const int r = j.radius;
    const size_t rowSamples = static_cast<size_t>(n) * S;
    Acc s[R * S];
    for (int q = 0; q < R; ++q) {
        const typename F::T* x = in + rowSamples * q;
        for (int c = 0; c < S; ++c) {
            Acc v = static_cast<Acc>(r) * static_cast<Acc>(x[c]);
            for (int k = 0; k < r; ++k)
                v += x[k * S + c];
            s[q * S + c] = v;
        }
    }
    for (int i = 0; i < n; ++i) {
        const size_t add = static_cast<size_t>(std::min(i + r, n - 1)) * S;
        const size_t leave = static_cast<size_t>(std::max(i - r, 0)) * S;
        const size_t at = static_cast<size_t>(i) * S;
        for (int q = 0; q < R; ++q)
            for (int c = 0; c < S; ++c) {
                const size_t row = rowSamples * q;
                Acc& v = s[q * S + c];
                v += in[row + add + c];
                out[row + at + c] = j.scale.hor(v);
                v -= in[row + leave + c];
            }
    }
}

#if defined(__GNUC__)
// Float RGB rows with the three sums of a row side by side in one four-lane vector, kFloatRGBRows rows at
// a time: floatRows' additions lane by lane. The fourth lane runs along with samples of the next pixel
// and its result is overwritten by that pixel's step, so four samples are loaded and stored per pixel;
// the first and the last pixel, whose fourth samples may lie beyond the image, come from vectors built
// once per row, and the last output is stored channel by channel.
constexpr int kFloatRGBRows = 8;

void floatRGBRows(const float* __restrict in, float* __restrict out, int n, int r)
{
    using V = float __attribute__((vector_size(16)));
    constexpr int R = kFloatRGBRows;
    const size_t rowSamples = static_cast<size_t>(n) * 3;
    V s[R], first[R], last[R];
    for (int q = 0; q < R; ++q) {
        const float* x = in + rowSamples * q;
        first[q] = V{x[0], x[1], x[2], 0.0f};
        last[q] = V{x[rowSamples - 3], x[rowSamples - 2], x[rowSamples - 1], 0.0f};
        V v = static_cast<float>(r) * first[q];
        for (int k = 0; k < r; ++k)
            v += V{x[k * 3], x[k * 3 + 1], x[k * 3 + 2], 0.0f};
        s[q] = v;
    }
    auto load = [](const float* p) {
        V v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    for (int i = 0; i + 1 < n; ++i) {
        const int a = i + r;
        const int l = i - r;
        const size_t at = static_cast<size_t>(i) * 3;
        for (int q = 0; q < R; ++q) {
            const size_t row = rowSamples * q;
            s[q] += a < n - 1 ? load(in + row + static_cast<size_t>(a) * 3) : last[q];
            std::memcpy(out + row + at, &s[q], sizeof(V));
            s[q] -= l > 0 ? load(in + row + static_cast<size_t>(l) * 3) : first[q];
        }
    }
    const size_t at = rowSamples - 3;
    for (int q = 0; q < R; ++q) {
        const V v = s[q] + last[q];
        float* o = out + rowSamples * q + at;
        o[0] = v[0];
        o[1] = v[1];
        o[2] = v[2];
    }
}
#endif

// Horizontal half over rows [first_row, end_row).
template <class F>
void horizontalBand(TaskFuncParams t)
{
    const Job<F>& j = *static_cast<const Job<F>*>(t.shared);
    typename F::T* pad = j.lines + j.lineSamples * static_cast<size_t>(t.band_index);
    const size_t rowSamples = static_cast<size_t>(j.width) * F::stride;
    int y = t.first_row;
    if constexpr (std::is_floating_point_v<typename F::Acc>) {
#if defined(__GNUC__)
        if constexpr (std::is_same_v<F, FloatRGB>) {
            if (!j.wrap && j.src != j.dst)
                for (; y + kFloatRGBRows <= t.end_row; y += kFloatRGBRows)
                    floatRGBRows(j.src + rowSamples * y, j.dst + rowSamples * y, j.width, j.radius);
        }
#endif
        if (!j.wrap && j.src != j.dst)
            for (; y + kFloatRows<F> <= t.end_row; y += kFloatRows<F>)
                floatRows<F>(j, j.src + rowSamples * y, j.dst + rowSamples * y);
    }
    for (; y < t.end_row; ++y)
        horizontalRow<F>(j, pad, j.src + rowSamples * y, j.dst + rowSamples * y);
}

// One row of the vertical half: emit the window sums, then move every window down by one row. The
// output never overlaps the rows read (the vertical half reads the work image or a copy).
template <class F>
MP_VECTOR_CLONES void verticalStep(const typename F::T* __restrict enter, const typename F::T* __restrict leave,
                  typename F::T* __restrict out, typename F::Acc* __restrict acc, int count,
                  const typename F::Scale scale)
{
    for (int i = 0; i < count; ++i) {
        out[i] = scale.ver(acc[i]);
        acc[i] += static_cast<typename F::Acc>(enter[i] - leave[i]);
    }
}

// verticalStep that writes only the channels in the format's mask, the others of out kept; count is whole
// pixels. The pixels go sixteen at a time under a fixed pattern of the kept samples, so the loop blends
// instead of branching.
template <class F>
MP_VECTOR_CLONES void keptVerticalStep(const typename F::T* __restrict enter, const typename F::T* __restrict leave,
                                       typename F::T* __restrict out, typename F::Acc* __restrict acc, int count,
                                       const typename F::Scale scale)
{
    using T = typename F::T;
    constexpr int S = F::stride;
    constexpr int B = 16 * S;
    constexpr auto blurred = [] {
        std::array<T, B> m{};
        for (int k = 0; k < B; ++k)
            m[k] = ((F::mask >> (k % S)) & 1) ? static_cast<T>(~T{0}) : T{0};
        return m;
    }();
    int i = 0;
    for (; i + B <= count; i += B)
        for (int k = 0; k < B; ++k) {
            const T v = scale.ver(acc[i + k]);
            out[i + k] = static_cast<T>((v & blurred[k]) | (out[i + k] & static_cast<T>(~blurred[k])));
            acc[i + k] += static_cast<typename F::Acc>(enter[i + k] - leave[i + k]);
        }
    for (int k = 0; i < count; ++i, ++k) {
        if (blurred[k])
            out[i] = scale.ver(acc[i]);
        acc[i] += static_cast<typename F::Acc>(enter[i] - leave[i]);
    }
}

// verticalStep, or its AVX-512 kernel when the job runs them.
template <class F>
void columnStep(const Job<F>& j, const typename F::T* enter, const typename F::T* leave, typename F::T* out,
                typename F::Acc* acc, int count)
{
    if constexpr (!F::allChannels) {
        if (j.keep) {
            keptVerticalStep<F>(enter, leave, out, acc, count, j.scale);
            return;
        }
    }
#if MP_HAVE_VECTOR_KERNELS
    if constexpr (std::is_same_v<F, RGB48>) {
        if (j.wide) {
            rgbVertical512(enter, leave, out, acc, count, j.scale.q);
            return;
        }
        if (j.avx2) {
            rgbVertical256(enter, leave, out, acc, count, j.scale);
            return;
        }
    }
#endif
    verticalStep<F>(enter, leave, out, acc, count, j.scale);
}

// Rows ahead of the output row whose band of columns the float formats' vertical half asks for before it writes.
constexpr int kWriteAhead = 4;

// Vertical half over the columns [first_column, end_column): one accumulator per sample walks down
// the rows; per row the entering and the leaving row are chosen once and the inner loop runs plainly
// along the band's samples.
template <class F>
void verticalBand(TaskFuncParams t)
{
    using T = typename F::T;
    using Acc = typename F::Acc;
    constexpr int S = F::stride;
    const Job<F>& j = *static_cast<const Job<F>*>(t.shared);
    const int m = j.height;
    const int r = j.radius;
    const size_t rowSamples = static_cast<size_t>(j.width) * S;
    const int b = t.first_column * S;
    const int e = t.end_column * S;
    Acc* acc = j.acc;
    auto row = [&](int k) { return j.src + rowSamples * k; };

    // Applies op(i) to every blurred sample of the band.
    auto forSamples = [&](auto op) {
        if constexpr (F::allChannels) {
            for (int i = b; i < e; ++i)
                op(i);
        } else {
            for (int p = b; p < e; p += S)
                for (int c = 0; c < S; ++c)
                    if ((F::mask >> c) & 1)
                        op(p + c);
        }
    };

    // Window [-r, r] before the first row: r times y[0] and y[0..r] (clamped) for the clamp, the wrapped
    // rows for the wrap.
    if (j.wrap) {
        forSamples([&](int i) { acc[i] = 0; });
        for (int k = -r; k <= r; ++k) {
            const T* y = row(wrapIndex(k, m));
            forSamples([&](int i) { acc[i] += y[i]; });
        }
    } else {
        const T* y0 = row(0);
        forSamples([&](int i) { acc[i] = static_cast<Acc>(r) * static_cast<Acc>(y0[i]); });
        for (int k = 0; k <= r; ++k) {
            const T* y = row(std::min(k, m - 1));
            forSamples([&](int i) { acc[i] += y[i]; });
        }
    }

    for (int k = 0; k < m; ++k) {
        T* out = j.dst + rowSamples * k;
        const T* enter = row(j.wrap ? wrapIndex(k + r + 1, m) : std::min(k + r + 1, m - 1));
        const T* leave = row(j.wrap ? wrapIndex(k - r, m) : std::max(k - r, 0));
        // The band's part of an output row is a short piece of a long row, too short for the processor to
        // see the stream of rows it writes: the piece a few rows on is asked for ahead, so its stores do not
        // wait for the lines.
        if constexpr (std::is_floating_point_v<T>) {
            char* next = reinterpret_cast<char*>(j.dst + rowSamples * std::min(k + kWriteAhead, m - 1) + b);
            for (size_t i = 0, bytes = static_cast<size_t>(e - b) * sizeof(T); i < bytes; i += 64)
                __builtin_prefetch(next + i, 1);
        }
        if constexpr (F::allChannels)
            columnStep<F>(j, enter + b, leave + b, out + b, acc + b, e - b);
        else
            forSamples([&](int i) {
                out[i] = j.scale.ver(acc[i]);
                acc[i] += static_cast<Acc>(enter[i] - leave[i]);
            });
    }
}

// Both halves of one clamped pass, walking down its output rows in order from the first one asked for:
// the horizontal sums of the rows inside the vertical window are kept in a ring of 2r + 2 rows, so no
// intermediate image is written and read back. Row k + r + 1 enters the ring before output row k is
// written, and rows above k are only read from the ring, so on one walk over the whole image source and
// destination may be one buffer. The ring row of an image row y is y mod (2r + 2); rows beyond the
// borders read the border row. The input rows are asked for in order too (input(y) returns row y), each
// once. pad is a padded line, acc one row of column sums; the sums are those of the two separate halves.
template <class F>
struct RingWalk {
    using T = typename F::T;
    using Acc = typename F::Acc;
    const Job<F>* j = nullptr;
    T* ring = nullptr;
    T* pad = nullptr;
    Acc* acc = nullptr;
    int next = -1;  // the next output row, -1 before the first

    size_t rowSamples() const { return static_cast<size_t>(j->width) * F::stride; }
    T* slot(int y) const { return ring + rowSamples() * static_cast<size_t>(y % (2 * j->radius + 2)); }

    // Output row `next` into out.
    template <class Input>
    void advance(T* out, const Input& input)
    {
        const int m = j->height;
        const int r = j->radius;
        const int count = static_cast<int>(rowSamples());
        const int k = next++;
        const int entering = k + r + 1;
        const T* leave = slot(std::max(k - r, 0));
        if (entering < m) {
            if constexpr (std::is_same_v<F, RGB48>) {
                if (j->wide || j->avx2) {
                    // The vertical step rides along the entering row's sums while they are in registers.
                    const VerticalRide ride{leave, out, acc};
                    horizontalRow<F>(*j, pad, input(entering), slot(entering), &ride);
                    return;
                }
            }
            horizontalRow<F>(*j, pad, input(entering), slot(entering));
        }
        columnStep<F>(*j, slot(std::min(entering, m - 1)), leave, out, acc, count);
    }

    // The walk starts at output row y0: the window [y0 - r, y0 + r], rows above the image repeating row 0
    // and rows below it the last row, as the vertical half.
    template <class Input>
    void start(int y0, const Input& input)
    {
        const int m = j->height;
        const int r = j->radius;
        const size_t count = rowSamples();
        const int first = std::max(y0 - r, 0);
        for (int y = first; y <= std::min(y0 + r, m - 1); ++y)
            horizontalRow<F>(*j, pad, input(y), slot(y));
        const T* top = slot(first);
        const Acc above = static_cast<Acc>(first - (y0 - r));
        for (size_t i = 0; i < count; ++i)
            acc[i] = above * static_cast<Acc>(top[i]);
        for (int k = first; k <= y0 + r; ++k) {
            const T* y = slot(std::min(k, m - 1));
            for (size_t i = 0; i < count; ++i)
                acc[i] += y[i];
        }
        next = y0;
    }
};

// A pass over the whole image on the calling thread: ring holds 2r + 2 rows.
template <class F>
void fusedPass(const Job<F>& j, typename F::T* ring)
{
    const size_t rowSamples = static_cast<size_t>(j.width) * F::stride;
    RingWalk<F> walk{&j, ring, j.lines, j.acc};
    auto input = [&](int y) { return j.src + rowSamples * y; };
    walk.start(0, input);
    for (int k = 0; k < j.height; ++k)
        walk.advance(j.dst + rowSamples * k, input);
}

// Most passes chained in one walk per band (chainBand).
constexpr int kMaxChain = 8;

// Passes chained per row band: each pass walks over its own ring, and the rows it writes are the input of
// the next one, so only the first reads an image and only the last writes one. The passes' jobs carry
// the radii and scales, the first one's src and the last one's dst the images. Every band has
// bandSamples samples of memory (per pass a ring, a padded line and an output row) and bandSums sums.
template <class F>
struct ChainJob {
    Job<F> passes[kMaxChain];
    int count = 0;
    typename F::T* memory = nullptr;
    size_t bandSamples = 0;
    typename F::Acc* sums = nullptr;
    size_t bandSums = 0;
};

// Samples of band memory that pass radius r needs in a chain.
inline size_t chainSamples(int r, int width, int stride)
{
    const size_t row = static_cast<size_t>(width) * stride;
    return (2 * static_cast<size_t>(r) + 2) * row + (static_cast<size_t>(width) + 2 * static_cast<size_t>(r)) * stride +
           row;
}

// The chained passes over the row band [first_row, end_row). A band reads the rows that its passes'
// windows reach beyond its ends, so source and destination must be different buffers.
template <class F>
void chainBand(TaskFuncParams t)
{
    using T = typename F::T;
    const ChainJob<F>& c = *static_cast<const ChainJob<F>*>(t.shared);
    const size_t band = static_cast<size_t>(t.band_index);
    const size_t rowSamples = static_cast<size_t>(c.passes[0].width) * F::stride;
    RingWalk<F> walks[kMaxChain];
    T* rows[kMaxChain];
    T* mem = c.memory + c.bandSamples * band;
    for (int g = 0; g < c.count; ++g) {
        const int r = c.passes[g].radius;
        walks[g].j = &c.passes[g];
        walks[g].ring = mem;
        mem += (2 * static_cast<size_t>(r) + 2) * rowSamples;
        walks[g].pad = mem;
        mem += (static_cast<size_t>(c.passes[g].width) + 2 * static_cast<size_t>(r)) * F::stride;
        rows[g] = mem;
        mem += rowSamples;
        walks[g].acc = c.sums + c.bandSums * band + rowSamples * static_cast<size_t>(g);
    }
    // The input rows of pass g: the source's for the first pass, else the rows pass g - 1 writes.
    struct Source {
        RingWalk<F>* walks;
        T* const* rows;
        const T* src;
        size_t rowSamples;
        int g;
        const T* operator()(int y) const
        {
            if (g == 0)
                return src + rowSamples * static_cast<size_t>(y);
            const Source below{walks, rows, src, rowSamples, g - 1};
            RingWalk<F>& w = walks[g - 1];
            if (w.next < 0)
                w.start(y, below);
            w.advance(rows[g - 1], below);
            return rows[g - 1];
        }
    };
    const int last = c.count - 1;
    const Source top{walks, rows, c.passes[0].src, rowSamples, last};
    walks[last].start(t.first_row, top);
    for (int k = t.first_row; k < t.end_row; ++k)
        walks[last].advance(c.passes[last].dst + rowSamples * static_cast<size_t>(k), top);
}

// Rows [first_row, end_row) of one image copied into another, for the bands of the task pool.
template <class F>
void copyBand(TaskFuncParams t)
{
    const Job<F>& j = *static_cast<const Job<F>*>(t.shared);
    const size_t rowSamples = static_cast<size_t>(j.width) * F::stride;
    const size_t first = rowSamples * static_cast<size_t>(t.first_row);
    std::memcpy(j.dst + first, j.src + first,
                rowSamples * static_cast<size_t>(t.end_row - t.first_row) * sizeof(typename F::T));
}

enum class Edge { Clamp, Wrap };
enum class Halves { Both, HorizontalOnly, VerticalOnly };

// Runs the passes of the given radii (before the cap). Pass 1 reads the source, later passes the
// destination. work may be given by the caller; otherwise it comes from the thread's grow-only buffer.
template <class F>
int run(const typename F::T* src, typename F::T* dst, typename F::T* work, int width, int height, const int* radii,
        int passCount, Edge edge, bool threaded, Halves halves = Halves::Both)
{
    using T = typename F::T;
    using Acc = typename F::Acc;
    constexpr int S = F::stride;
    const int cap = std::min(width - 1, kMaxRadius);
    int maxRadius = 0;
    for (int p = 0; p < passCount; ++p)
        maxRadius = std::max(maxRadius, std::min(radii[p], cap));

    const int bands = threaded ? std::max(1, MP_UI_GetThreadCount() * MP_bandsperworker) : 1;
    const size_t imageSamples = static_cast<size_t>(width) * height * S;
    const size_t lineSamples = (static_cast<size_t>(width) + 2 * static_cast<size_t>(maxRadius)) * S;
    Scratch& mem = scratch();
    // One worker and a window no taller than the image: both halves run fused over a ring of rows
    // (fusedPass), without the work image.
    const bool fused = kChunkedRows<F> && halves == Halves::Both && edge == Edge::Clamp &&
                       (!threaded || MP_UI_GetThreadCount() == 1) &&
                       2 * static_cast<size_t>(maxRadius) + 2 <= static_cast<size_t>(height);
    // Several workers: the passes run chained in groups (chainBand), each band of rows walking down its
    // own rings, when every band is at least as tall as the rows its group's windows reach and the rings
    // stay in the cache. A group takes passes while that holds. Each band sums the rows its windows reach
    // above it once more, which costs less than writing the work image and reading it back in bands of
    // columns, even where that doubles the band's horizontal sums. The groups alternate
    // between the work image and the destination, the last one writing the destination, so no group
    // reads the buffer it writes.
    const size_t rowSamples = static_cast<size_t>(width) * S;
    int groupEnds[kMaxPasses];  // one past each group's last pass
    int groups = 0;
    size_t bandSamples = 0;
    size_t bandSums = 0;
    bool copyFirst = false;
    if (kChunkedRows<F> && !fused && halves == Halves::Both && edge == Edge::Clamp && bands > 1) {
        const size_t bandRows = static_cast<size_t>(height / bands);
        for (int p = 0; p < passCount;) {
            size_t reach = 0, samples = 0;
            int q = p;
            for (; q < passCount && q - p < kMaxChain; ++q) {
                const int r = std::min(radii[q], cap);
                const size_t more = samples + chainSamples(r, width, S);
                if (more * sizeof(T) > kBandChainBytes)
                    break;
                if (2 * (reach + r) + 2 > bandRows)
                    break;
                reach += r;
                samples = more;
            }
            if (q == p) {  // not even one pass fits
                groups = 0;
                break;
            }
            groupEnds[groups++] = q;
            bandSamples = std::max(bandSamples, samples);
            bandSums = std::max(bandSums, rowSamples * static_cast<size_t>(q - p));
            p = q;
        }
        if (src == dst && groups % 2 == 1) {
            // In place, the first group must write the work image: a group of several passes is split
            // after its first pass to make the count even, or else the source is copied into the work
            // image first and the groups start from there.
            int g = 0;
            while (g < groups && groupEnds[g] - (g > 0 ? groupEnds[g - 1] : 0) < 2)
                ++g;
            if (g < groups) {
                for (int i = groups; i > g; --i)
                    groupEnds[i] = groupEnds[i - 1];
                groupEnds[g] = (g > 0 ? groupEnds[g - 1] : 0) + 1;
                ++groups;
            } else {
                copyFirst = true;
            }
        }
        if (work && (work == src || work == dst))
            groups = 0;
    }
    const bool chained = groups > 0;
    copyFirst = copyFirst && chained;
    const bool needWork = chained ? groups > 1 || copyFirst
                                  : !fused && (halves == Halves::Both || (halves == Halves::VerticalOnly && src == dst));
    if (needWork && !work)
        work = static_cast<T*>(mem.image.get(imageSamples * sizeof(T)));
    T* lines = halves != Halves::VerticalOnly ? static_cast<T*>(mem.lines.get(lineSamples * bands * sizeof(T)))
                                              : nullptr;
    const size_t accSamples = chained ? bandSums * bands : rowSamples;
    Acc* acc = halves != Halves::HorizontalOnly ? static_cast<Acc*>(mem.accumulators.get(accSamples * sizeof(Acc)))
                                                : nullptr;
    T* ring = chained ? static_cast<T*>(mem.ring.get(bandSamples * bands * sizeof(T))) : nullptr;
    if ((needWork && !work) || (halves != Halves::VerticalOnly && !lines) ||
        (halves != Halves::HorizontalOnly && !acc) || (chained && !ring))
        return MP_OUTOFMEMORY;

    Job<F> job;
    job.width = width;
    job.height = height;
    job.wrap = edge == Edge::Wrap;
    job.lines = lines;
    job.lineSamples = lineSamples;
    job.acc = acc;
    job.wide = std::is_same_v<F, RGB48> && MP_VectorLevelNow() >= MP_VECTOR_AVX512;
    job.avx2 = std::is_same_v<F, RGB48> && !job.wide && MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    TaskFuncParams tmpl{};
    tmpl.shared = &job;

    auto horizontal = [&](const T* from, T* to) {
        job.src = from;
        job.dst = to;
        if (threaded) {
            MP_MT_RunBands(horizontalBand<F>, tmpl, height, bands);
        } else {
            TaskFuncParams whole = tmpl;
            whole.first_row = 0;
            whole.end_row = height;
            horizontalBand<F>(whole);
        }
    };
    auto vertical = [&](const T* from, T* to) {
        job.src = from;
        job.dst = to;
        if (threaded) {
            MP_MT_RunColumnBands(verticalBand<F>, tmpl, width, bands);
        } else {
            TaskFuncParams whole = tmpl;
            whole.first_column = 0;
            whole.end_column = width;
            verticalBand<F>(whole);
        }
    };

    if constexpr (kChunkedRows<F>) {
        if (chained) {
            ChainJob<F> chain;
            chain.memory = ring;
            chain.bandSamples = bandSamples;
            chain.sums = acc;
            chain.bandSums = bandSums;
            TaskFuncParams chainTmpl{};
            chainTmpl.shared = &chain;
            const T* from = src;
            if (copyFirst) {
                job.src = src;
                job.dst = work;
                MP_MT_RunBands(copyBand<F>, tmpl, height, bands);
                from = work;
            }
            for (int g = 0, p = 0; g < groups; ++g) {
                T* to = (groups - 1 - g) % 2 == 0 ? dst : work;
                chain.count = groupEnds[g] - p;
                for (int i = 0; i < chain.count; ++i, ++p) {
                    Job<F>& pass = chain.passes[i];
                    pass = job;
                    pass.radius = std::min(radii[p], cap);
                    pass.scale = typename F::Scale(pass.radius);
                }
                chain.passes[0].src = from;
                chain.passes[chain.count - 1].dst = to;
                chain.passes[chain.count - 1].keep = to == dst;
                MP_MT_RunBands(chainBand<F>, chainTmpl, height, bands);
                from = to;
            }
            return MP_SUCCESS;
        }
        if (fused) {
            const size_t ringSamples = (2 * static_cast<size_t>(maxRadius) + 2) * width * S;
            T* ring = static_cast<T*>(mem.ring.get(ringSamples * sizeof(T)));
            if (!ring)
                return MP_OUTOFMEMORY;
            const T* from = src;
            job.keep = true;
            for (int p = 0; p < passCount; ++p) {
                job.radius = std::min(radii[p], cap);
                job.scale = typename F::Scale(job.radius);
                job.src = from;
                job.dst = dst;
                fusedPass<F>(job, ring);
                from = dst;
            }
            return MP_SUCCESS;
        }
    }

    const T* from = src;
    for (int p = 0; p < passCount; ++p) {
        job.radius = std::min(radii[p], cap);
        job.scale = typename F::Scale(job.radius);
        switch (halves) {
        case Halves::Both:
            horizontal(from, work);
            vertical(work, dst);
            break;
        case Halves::HorizontalOnly:
            horizontal(from, dst);  // the padded line makes this safe in place
            break;
        case Halves::VerticalOnly:
            if (from == dst) {
                std::memcpy(work, from, imageSamples * sizeof(T));
                from = work;
            }
            vertical(from, dst);
            break;
        }
        from = dst;
    }
    return MP_SUCCESS;
}

// Nothing to blur: a different destination receives the source's blurred channels unchanged.
template <class F>
int copyThrough(const typename F::T* src, typename F::T* dst, int width, int height)
{
    if (src == dst)
        return MP_SUCCESS;
    const size_t samples = static_cast<size_t>(width) * height * F::stride;
    if constexpr (F::allChannels) {
        std::memmove(dst, src, samples * sizeof(typename F::T));
    } else {
        for (size_t i = 0; i < samples; i += F::stride)
            for (int c = 0; c < F::stride; ++c)
                if ((F::mask >> c) & 1)
                    dst[i + c] = src[i + c];
    }
    return MP_SUCCESS;
}

struct Split {
    int radii[kMaxPasses];
    int count = 0;
};

int clampPasses(int passes) { return std::min(passes, kMaxPasses); }

// The same radius r for every pass; nothing when r or the passes are not positive.
Split uniformSplit(int r, int passes)
{
    Split s;
    passes = clampPasses(passes);
    if (passes < 1 || r <= 0)
        return s;
    for (; s.count < passes; ++s.count)
        s.radii[s.count] = r;
    return s;
}

// Even split: radius / passes (integer division) for every pass.
Split evenSplit(int radius, int passes)
{
    return passes < 1 ? Split{} : uniformSplit(radius / passes, passes);
}

// Split with a rest: every pass takes min(rest, step) until the radius is used up; empty passes are
// skipped.
Split restSplit(int radius, int passes, int step)
{
    Split s;
    int rest = radius;
    for (int p = 0; p < passes; ++p) {
        const int r = std::min(rest, step);
        rest = std::max(rest - step, 0);
        if (r > 0)
            s.radii[s.count++] = r;
    }
    return s;
}

// A stored float parameter as an int, clamped to 0..limit (NaN reads as 0).
int storedInt(float v, int limit)
{
    if (!(v > 0.0f))
        return 0;
    return v >= static_cast<float>(limit) ? limit : static_cast<int>(v);
}

template <class F>
int blurMember(const Split& split, int width, int height, const typename F::T* src, typename F::T* dst,
               typename F::T* work, Edge edge, bool threaded)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (split.count == 0)
        return copyThrough<F>(src, dst, width, height);
    return run<F>(src, dst, work, width, height, split.radii, split.count, edge, threaded);
}

// Largest total radius worth splitting: more than kMaxPasses passes of the largest pass radius.
constexpr int kMaxTotalRadius = kMaxRadius * kMaxPasses;

int totalRadius(int radius) { return std::min(radius, kMaxTotalRadius); }

}  // namespace boxblur

using namespace boxblur;

int MP_BoxBlurReadyBuffers(int width, int height)
{
    if (width <= 0 || height <= 0)
        return MP_BOXBLUR_NOSIZE;
    const size_t bands = static_cast<size_t>(std::max(1, MP_UI_GetThreadCount() * MP_bandsperworker));
    const size_t w = static_cast<size_t>(width);
    // Three channels of the widest formats: 4-byte float samples in the padded lines, 4-byte sums, 2-byte
    // samples in the rings (only the integer formats chain).
    const size_t row = w * 3;
    const size_t maxRadius = static_cast<size_t>(std::min(width - 1, kMaxRadius));
    const size_t lineBytes = (w + 2 * maxRadius) * 3 * sizeof(float) * bands;
    const size_t sumBytes = row * kMaxChain * sizeof(uint32_t) * bands;
    // A chain's windows fit its band (2 (r1 + ... + rc) + 2 <= band rows), so its rings, padded lines and
    // output rows hold at most the band's rows, four rows a pass and the pads' 2 r samples; and never more
    // than the cache share.
    const size_t bandRows = static_cast<size_t>(height) / bands;
    const size_t ringSamples = (bandRows + 4 * kMaxChain) * row + bandRows * 3;
    const size_t ringBytes = std::min(kBandChainBytes, ringSamples * sizeof(unsigned short)) * bands;
    Scratch& s = scratch();
    const bool ready = s.lines.ready(lineBytes) && s.accumulators.ready(sumBytes) && s.ring.ready(ringBytes);
    return ready ? MP_SUCCESS : MP_OUTOFMEMORY;
}

void MP_BoxBlurFreeBuffers()
{
    Scratch& s = scratch();
    s.image.release();
    s.lines.release();
    s.accumulators.release();
    s.ring.release();
}

int MP_BoxBlurShort(int width, int height, const short* source, short* destination, int, int,
                    const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    // Every pass takes trunc(radius / passes), both floats.
    const float passesF = params->p[1][0];
    const int passes = storedInt(passesF, kMaxPasses);
    const Split split = passes >= 1 ? uniformSplit(storedInt(params->p[0][0] / passesF, kMaxRadius), passes) : Split{};
    return blurMember<ShortPlane>(split, width, height, source, destination, nullptr, Edge::Wrap, false);
}

int MP_MT_BoxBlurShort(int radius, int passes, int width, int height, const short* source, short* destination, int,
                       int)
{
    return blurMember<ShortPlane>(evenSplit(totalRadius(radius), passes), width, height, source, destination,
                                  nullptr, Edge::Clamp, true);
}

int MP_MT_BoxBlurShortBuf(int radius, int passes, int width, int height, const short* source, short* destination,
                          int, int, short* work)
{
    if (!work)
        return MP_OUTOFMEMORY;
    return blurMember<ShortPlane>(evenSplit(totalRadius(radius), passes), width, height, source, destination, work,
                                  Edge::Clamp, true);
}

int MP_BoxBlurUShortWrap(int width, int height, const unsigned short* source, unsigned short* destination, int,
                         int, const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const int radius = storedInt(params->p[0][0], kMaxTotalRadius);
    const int passes = storedInt(params->p[1][0], kMaxPasses);
    Split split;
    if (radius > 0 && passes > 0)
        split = restSplit(radius, passes, (radius + 1) / passes);
    return blurMember<UShortPlane>(split, width, height, source, destination, nullptr, Edge::Wrap, false);
}

int MP_MT_BoxBlurUShort(int radius, int passes, int width, int height, const unsigned short* source,
                        unsigned short* destination, int, int)
{
    radius = totalRadius(radius);
    passes = clampPasses(passes);
    Split split;
    if (radius > 0 && passes > 0)
        split = restSplit(radius, passes, (radius + passes - 1) / passes);
    return blurMember<UShortPlane>(split, width, height, source, destination, nullptr, Edge::Clamp, true);
}

int MP_MT_BoxBlurUShortBuf(int radius, int passes, int width, int height, const unsigned short* source,
                           unsigned short* destination, int, int, unsigned short* work)
{
    if (!work)
        return MP_OUTOFMEMORY;
    return blurMember<UShortPlane>(evenSplit(totalRadius(radius), passes), width, height, source, destination,
                                   work, Edge::Clamp, true);
}

int MP_MT_BoxBlurRGB48(int radius, int passes, int width, int height, const unsigned short* source,
                       unsigned short* destination, int, int)
{
    if (width <= 0 || height <= 0)
        return MP_BOXBLUR_NOSIZE;
    return blurMember<RGB48>(evenSplit(totalRadius(radius), passes), width, height, source, destination, nullptr,
                             Edge::Clamp, true);
}

int MP_MT_BoxBlurRGB48Buf(int radius, int passes, int width, int height, const unsigned short* source,
                          unsigned short* destination, int, int, unsigned short* work)
{
    if (width <= 0 || height <= 0)
        return MP_BOXBLUR_NOSIZE;
    if (!work)
        return MP_OUTOFMEMORY;
    return blurMember<RGB48>(evenSplit(totalRadius(radius), passes), width, height, source, destination, work,
                             Edge::Clamp, true);
}

namespace boxblur {

int halfPass(Halves halves, int radius, int width, int height, const unsigned short* source,
             unsigned short* destination)
{
    if (width <= 0 || height <= 0)
        return MP_BOXBLUR_NOSIZE;
    if (!source || !destination)
        return MP_ZEROPOINTER;
    if (radius <= 0)
        return copyThrough<RGB48>(source, destination, width, height);
    const int r = std::min(radius, kMaxRadius);
    return run<RGB48>(source, destination, nullptr, width, height, &r, 1, Edge::Clamp, true, halves);
}

}  // namespace boxblur

int MP_MT_BoxBlurRGB48Hor(int radius, int width, int height, const unsigned short* source,
                          unsigned short* destination)
{
    return halfPass(Halves::HorizontalOnly, radius, width, height, source, destination);
}

int MP_MT_BoxBlurRGB48Ver(int radius, int width, int height, const unsigned short* source,
                          unsigned short* destination)
{
    return halfPass(Halves::VerticalOnly, radius, width, height, source, destination);
}

int MP_MT_BoxBlurRGB48FromSource(int radius, int passes, int width, int height, const unsigned short* source,
                                 unsigned short* destination, int, int)
{
    return blurMember<RGB48Outer>(evenSplit(totalRadius(radius), passes), width, height, source, destination,
                                  nullptr, Edge::Clamp, true);
}

int MP_BoxBlurFloat(int radius, int passes, int width, int height, const float* source, float* destination, int,
                    int)
{
    return blurMember<FloatPlane>(evenSplit(totalRadius(radius), passes), width, height, source, destination,
                                  nullptr, Edge::Clamp, false);
}

int MP_MT_BoxBlurFloat(int radius, int passes, int width, int height, const float* source, float* destination,
                       int, int)
{
    return blurMember<FloatPlane>(evenSplit(totalRadius(radius), passes), width, height, source, destination,
                                  nullptr, Edge::Clamp, true);
}

int MP_MT_BoxBlurFloatRGB(int radius, int passes, int width, int height, const float* source, float* destination,
                          int, int)
{
    return blurMember<FloatRGB>(evenSplit(totalRadius(radius), passes), width, height, source, destination,
                                nullptr, Edge::Clamp, true);
}

int MP_MT_BoxBlurFloatRGBBuf(int radius, int passes, int width, int height, const float* source, float* destination,
                             float* work)
{
    if (width > 0 && height > 0 && !work)
        return MP_OUTOFMEMORY;
    return blurMember<FloatRGB>(evenSplit(totalRadius(radius), passes), width, height, source, destination, work,
                                Edge::Clamp, true);
}
