#pragma once
// Scatter streaks of the glow family walked eight at a time (AVX2). A single streak is a chain of dependent
// steps (position, pixel, field read, velocity, position), so one walk at a time leaves the processor waiting
// on each step; eight lanes walk eight streaks side by side with the same float operations in the same
// order as the plain walk. A lane whose streak ends takes the next streak at once, so lanes stay busy
// whatever the streak lengths. Each lane gathers its additions per pixel in double exactly as StreakRun
// does and hands them to the cells when it moves on, so every vector level gives the same bits.
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "engine/core/vectorintrinsics.h"
#include "engine/ops/smooth/glowfield.h"

namespace glow {

// A streak at its first step, as the plain walk holds it: the position (p0 along a row of the walked frame,
// p1 across its rows), the velocity in pixels per step, the weight, the colour and its change per step, and
// the step budget.
struct Streak {
    float p0 = 0.0f, p1 = 0.0f, v0 = 0.0f, v1 = 0.0f, weight = 0.0f;
    float c[3] = {0.0f, 0.0f, 0.0f};
    float delta[3] = {0.0f, 0.0f, 0.0f};
    int steps = 0;
};

// The walked frame: its cells (as many a pixel as the walk has colour channels), its row length, the
// extents of p0 and p1 (a streak ends at the first position outside [0, extent0) x [0, extent1)) and the
// weight's decay per step.
struct LaneFrame {
    CellTarget cells;
    int rowLength = 0;
    float extent0 = 0.0f, extent1 = 0.0f;
    float decay = 1.0f;
};

// The frame of cells rowLength x lines (a position's first coordinate runs along a row).
inline LaneFrame laneFrame(const CellTarget& cells, int rowLength, int lines, float decay)
{
    LaneFrame frame;
    frame.cells = cells;
    frame.rowLength = rowLength;
    frame.extent0 = static_cast<float>(rowLength);
    frame.extent1 = static_cast<float>(lines);
    frame.decay = decay;
    return frame;
}

// The vector walk needs 32-bit pixel indices and 32-bit gather offsets of three 16-bit samples a pixel.
inline bool lanesFit(int width, int height)
{
    return MP_FramePixels(width, height) * 3 < (uint64_t{1} << 31);
}

#if MP_HAVE_VECTOR_KERNELS

// What a pull may read of one step of eight lanes: the pixel, the live lanes and the colour channels before
// this step's change.
struct LaneStep {
    __m256i at, live;
    const __m256* colour;
};

// fixedUnits of four sums at once where |v 2^36 + 0.5| < 2^51 (truncated, then read off the mantissa
// above 2^52 + 2^51); `fits` clears the lanes outside that range, which take the scalar conversion.
MP_TARGET_AVX2 inline __m256i fixedUnitLanes(__m256d v, __m256d& fits)
{
    const __m256d magic = _mm256_set1_pd(6755399441055744.0);
    const __m256d x = _mm256_add_pd(_mm256_mul_pd(v, _mm256_set1_pd(kFixedOne)), _mm256_set1_pd(0.5));
    const __m256d size = _mm256_andnot_pd(_mm256_set1_pd(-0.0), x);
    fits = _mm256_and_pd(fits, _mm256_cmp_pd(size, _mm256_set1_pd(2251799813685248.0), _CMP_LT_OQ));
    const __m256d t = _mm256_add_pd(_mm256_round_pd(x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), magic);
    return _mm256_sub_epi64(_mm256_castpd_si256(t), _mm256_castpd_si256(magic));
}

// Walks every streak that next(Streak&) hands out (it returns false when none is left). Per step and lane,
// as the plain walk: stop outside the frame or when the budget is spent; add colour * weight at pixel
// trunc(p1) * rowLength + trunc(p0); pull(at, live, v0, v1) changes the velocities from what lies at the
// pixel (reading only lanes in `live`); weight *= decay; colour += delta; position += velocity. The cells
// hold Channels values a pixel and the streak carries that many colour channels. A pull that takes the
// whole step instead, pull(LaneStep, v0, v1), may also steer by the colour, as a streak whose one channel
// is its age does. LaneUnits converts the sums of the lanes that move on to fixed point eight at a time and,
// where all of them hand on into the region's own window, adds for every lane without a branch per lane
// (a lane that stays adds 0 to the window's first cell): worth its registers where streaks move on most
// steps, not where they linger on their pixels.
template <int Channels = 3, bool LaneUnits = true, class Pull, class Next>
MP_TARGET_AVX2 void walkStreakLanes(const LaneFrame& f, const Pull& pull, Next&& next)
{
    static_assert(Channels >= 1 && Channels <= 3);
    constexpr bool kTakesStep = requires(const Pull& p, const LaneStep& step, __m256& v) { p(step, v, v); };
    alignas(32) float p0[8], p1[8], v0[8], v1[8], w[8], c[Channels][8], d[Channels][8];
    alignas(32) int left[8], prev[8], alive[8];
    alignas(32) double sums[Channels][8];
    alignas(32) int64_t units[Channels][8];
    int lanesLive = 0;

    // The additions a lane gathered on its last pixel go to the cells: `u` holds them in fixed point.
    auto addUnits = [&](int l, const int64_t (*u)[8]) {
        const uint32_t inWindow = static_cast<uint32_t>(prev[l]) - f.cells.first;
        if (inWindow < f.cells.count) {
            int64_t* cell = f.cells.own + Channels * static_cast<size_t>(inWindow);
            for (int k = 0; k < Channels; ++k)
                cell[k] += u[k][l];
        } else {
            int64_t* cell = f.cells.cells + Channels * static_cast<size_t>(prev[l]);
            for (int k = 0; k < Channels; ++k)
                std::atomic_ref<int64_t>(cell[k]).fetch_add(u[k][l], std::memory_order_relaxed);
        }
    };
    auto handOn = [&](int l) {
        if (prev[l] < 0)
            return;
        for (int k = 0; k < Channels; ++k)
            units[k][l] = fixedUnits(sums[k][l]);
        addUnits(l, units);
    };

    // Lane l takes the next streak, or stays idle at the origin when none is left.
    auto take = [&](int l) {
        Streak s;
        const bool got = next(s);
        p0[l] = s.p0, p1[l] = s.p1, v0[l] = s.v0, v1[l] = s.v1, w[l] = s.weight;
        for (int k = 0; k < Channels; ++k) {
            c[k][l] = s.c[k];
            d[k][l] = s.delta[k];
            sums[k][l] = 0.0;
        }
        left[l] = got ? s.steps : INT_MAX;
        prev[l] = -1;
        alive[l] = got ? -1 : 0;
        lanesLive += got ? 1 : 0;
    };
    for (int l = 0; l < 8; ++l)
        take(l);

    const __m256 zero = _mm256_setzero_ps();
    const __m256 extent0 = _mm256_set1_ps(f.extent0), extent1 = _mm256_set1_ps(f.extent1);
    const __m256 decay = _mm256_set1_ps(f.decay);
    const __m256i rowLength = _mm256_set1_epi32(f.rowLength);
    const __m256i one = _mm256_set1_epi32(1), none = _mm256_setzero_si256();
    const __m256i signBit = _mm256_set1_epi32(INT_MIN);
    const __m256i windowFirst = _mm256_set1_epi32(static_cast<int>(f.cells.first));
    // inWindow < count, unsigned, as a signed comparison of both with the sign bit flipped
    const __m256i windowEnd = _mm256_xor_si256(_mm256_set1_epi32(static_cast<int>(f.cells.count)), signBit);
    int64_t* const own = f.cells.own;
    alignas(32) int offsets[8];
    while (lanesLive > 0) {
        __m256 P0 = _mm256_load_ps(p0), P1 = _mm256_load_ps(p1), V0 = _mm256_load_ps(v0), V1 = _mm256_load_ps(v1);
        __m256 W = _mm256_load_ps(w);
        __m256 C[Channels], D[Channels];
        __m256d S[Channels][2];
        for (int k = 0; k < Channels; ++k) {
            C[k] = _mm256_load_ps(c[k]);
            D[k] = _mm256_load_ps(d[k]);
            S[k][0] = _mm256_load_pd(sums[k]);
            S[k][1] = _mm256_load_pd(sums[k] + 4);
        }
        __m256i left8 = _mm256_load_si256(reinterpret_cast<const __m256i*>(left));
        __m256i prev8 = _mm256_load_si256(reinterpret_cast<const __m256i*>(prev));
        const __m256i live = _mm256_load_si256(reinterpret_cast<const __m256i*>(alive));
        __m256i going;
        for (;;) {
            const __m256 inside =
                _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(P0, zero, _CMP_GE_OQ), _mm256_cmp_ps(P1, zero, _CMP_GE_OQ)),
                              _mm256_and_ps(_mm256_cmp_ps(P0, extent0, _CMP_LT_OQ), _mm256_cmp_ps(P1, extent1, _CMP_LT_OQ)));
            going = _mm256_and_si256(_mm256_castps_si256(inside), _mm256_cmpgt_epi32(left8, none));
            if (!_mm256_testc_si256(going, live))  // a live lane's streak has ended
                break;
            const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_cvttps_epi32(P1), rowLength),
                                                _mm256_cvttps_epi32(P0));
            const __m256i moved = _mm256_andnot_si256(_mm256_cmpeq_epi32(at, prev8), live);
            if (int bits = _mm256_movemask_ps(_mm256_castsi256_ps(moved))) {
                // Lanes that moved on hand their last pixel's sums on and start again from 0.
                _mm256_store_si256(reinterpret_cast<__m256i*>(prev), prev8);
                if constexpr (LaneUnits) {
                    __m256d fitsLow = _mm256_castsi256_pd(_mm256_set1_epi64x(-1)), fitsHigh = fitsLow;
                    for (int k = 0; k < Channels; ++k) {
                        _mm256_store_si256(reinterpret_cast<__m256i*>(units[k]), fixedUnitLanes(S[k][0], fitsLow));
                        _mm256_store_si256(reinterpret_cast<__m256i*>(units[k] + 4),
                                           fixedUnitLanes(S[k][1], fitsHigh));
                    }
                    // Lanes without a pixel yet (prev -1) have nothing to hand on.
                    bits &= ~_mm256_movemask_ps(_mm256_castsi256_ps(prev8));
                    const int fits = _mm256_movemask_pd(fitsLow) | _mm256_movemask_pd(fitsHigh) << 4;
                    const __m256i inWindow = _mm256_sub_epi32(prev8, windowFirst);
                    const int owned = _mm256_movemask_ps(
                        _mm256_castsi256_ps(_mm256_cmpgt_epi32(windowEnd, _mm256_xor_si256(inWindow, signBit))));
                    if (bits && (bits & ~(fits & owned)) == 0) {
                        // Every lane adds without a branch of its own: the handing lanes their units at their
                        // pixel in the window, the others 0 at the window's first cell.
                        const __m256i handing = _mm256_andnot_si256(_mm256_srai_epi32(prev8, 31), moved);
                        __m256i offset = _mm256_and_si256(handing, inWindow);
                        if constexpr (Channels > 1)
                            offset = _mm256_mullo_epi32(offset, _mm256_set1_epi32(Channels));
                        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), offset);
                        const __m256i low = _mm256_cvtepi32_epi64(_mm256_castsi256_si128(handing));
                        const __m256i high = _mm256_cvtepi32_epi64(_mm256_extracti128_si256(handing, 1));
                        for (int k = 0; k < Channels; ++k) {
                            const __m256i* u = reinterpret_cast<const __m256i*>(units[k]);
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units[k]), _mm256_and_si256(u[0], low));
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units[k] + 4), _mm256_and_si256(u[1], high));
                        }
                        for (int l = 0; l < 8; ++l)
                            for (int k = 0; k < Channels; ++k)
                                own[offsets[l] + k] += units[k][l];
                        bits = 0;
                    } else if (bits & ~fits) {
                        for (int k = 0; k < Channels; ++k) {
                            _mm256_store_pd(sums[k], S[k][0]);
                            _mm256_store_pd(sums[k] + 4, S[k][1]);
                        }
                    }
                    for (; bits; bits &= bits - 1) {
                        const int l = __builtin_ctz(bits);
                        if (fits >> l & 1)
                            addUnits(l, units);
                        else
                            handOn(l);
                    }
                } else {
                    for (int k = 0; k < Channels; ++k) {
                        _mm256_store_pd(sums[k], S[k][0]);
                        _mm256_store_pd(sums[k] + 4, S[k][1]);
                    }
                    for (; bits; bits &= bits - 1)
                        handOn(__builtin_ctz(bits));
                }
                const __m256d low = _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm256_castsi256_si128(moved)));
                const __m256d high = _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm256_extracti128_si256(moved, 1)));
                for (int k = 0; k < Channels; ++k) {
                    S[k][0] = _mm256_andnot_pd(low, S[k][0]);
                    S[k][1] = _mm256_andnot_pd(high, S[k][1]);
                }
            }
            prev8 = at;
            for (int k = 0; k < Channels; ++k) {
                const __m256 added = _mm256_mul_ps(C[k], W);
                S[k][0] = _mm256_add_pd(S[k][0], _mm256_cvtps_pd(_mm256_castps256_ps128(added)));
                S[k][1] = _mm256_add_pd(S[k][1], _mm256_cvtps_pd(_mm256_extractf128_ps(added, 1)));
            }
            if constexpr (kTakesStep)
                pull(LaneStep{at, live, C}, V0, V1);
            else
                pull(at, live, V0, V1);
            W = _mm256_mul_ps(W, decay);
            for (int k = 0; k < Channels; ++k)
                C[k] = _mm256_add_ps(C[k], D[k]);
            P0 = _mm256_add_ps(P0, V0);
            P1 = _mm256_add_ps(P1, V1);
            left8 = _mm256_sub_epi32(left8, one);
        }
        _mm256_store_ps(p0, P0), _mm256_store_ps(p1, P1), _mm256_store_ps(v0, V0), _mm256_store_ps(v1, V1);
        _mm256_store_ps(w, W);
        for (int k = 0; k < Channels; ++k) {
            _mm256_store_ps(c[k], C[k]);
            _mm256_store_ps(d[k], D[k]);
            _mm256_store_pd(sums[k], S[k][0]);
            _mm256_store_pd(sums[k] + 4, S[k][1]);
        }
        _mm256_store_si256(reinterpret_cast<__m256i*>(left), left8);
        _mm256_store_si256(reinterpret_cast<__m256i*>(prev), prev8);
        for (int ended = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(going, live))); ended;
             ended &= ended - 1) {
            const int l = __builtin_ctz(ended);
            handOn(l);
            --lanesLive;
            take(l);
        }
    }
}

#endif

}  // namespace glow
