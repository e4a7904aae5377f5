#pragma once
// The eight-lane walk of the fire's flames. It takes the steps of glow::walkStreakLanes (streaklanes.h) in
// the same float operations, but a flame moves on to another pixel at nearly every step, so the handing on
// of the sums is what the walk is made for:
// - the lanes that move on hand their fixed-point sums to the region's own window without a branch per
//   lane: every lane adds, a lane that stays (or has no pixel yet) adds 0 to the window's first cell;
// - Groups sets of eight lanes walk side by side, so the steps of one set fill the wait of another on the
//   chain from position to pixel to pull to position;
// - the pulls are read with plain loads of a pair of floats a pixel, quicker than a gather here.
// The cells hold integers, so neither who adds first nor how additions are grouped changes a bit of them;
// each lane's sums per pixel are taken in double in the plain walk's order.
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "engine/core/vectorintrinsics.h"
#include "engine/ops/smooth/streaklanes.h"

namespace fire {

#if MP_HAVE_VECTOR_KERNELS

// The lanes of a set that take another step: their position inside the frame and steps left.
MP_TARGET_AVX2 inline __m256i goingLanes(__m256 p0, __m256 p1, __m256 extent0, __m256 extent1, __m256i left)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 inside =
        _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(p0, zero, _CMP_GE_OQ), _mm256_cmp_ps(p1, zero, _CMP_GE_OQ)),
                      _mm256_and_ps(_mm256_cmp_ps(p0, extent0, _CMP_LT_OQ), _mm256_cmp_ps(p1, extent1, _CMP_LT_OQ)));
    return _mm256_and_si256(_mm256_castps_si256(inside), _mm256_cmpgt_epi32(left, _mm256_setzero_si256()));
}

// The pixel of each lane's position, in the traced rows of rowLength pixels.
MP_TARGET_AVX2 inline __m256i pixelLanes(__m256 p0, __m256 p1, __m256i rowLength)
{
    return _mm256_add_epi32(_mm256_mullo_epi32(_mm256_cvttps_epi32(p1), rowLength), _mm256_cvttps_epi32(p0));
}

// A set's step on from pixel `at`: the field's pull on the velocities, the weight's decay, the colour's
// step towards the tint, the move and one step fewer left.
template <class Pull>
MP_TARGET_AVX2 inline void stepOn(const Pull& pull, __m256i at, __m256i live, __m256 decay, __m256& v0, __m256& v1,
                                  __m256& w, __m256* c, const __m256* d, __m256& p0, __m256& p1, __m256i& left)
{
    pull(at, live, v0, v1);
    w = _mm256_mul_ps(w, decay);
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_add_ps(c[k], d[k]);
    p0 = _mm256_add_ps(p0, v0);
    p1 = _mm256_add_ps(p1, v1);
    left = _mm256_sub_epi32(left, _mm256_set1_epi32(1));
}

// Eight lanes' units added to their cells of the region's own window, three a cell from `offsets`.
template <class Unit>
inline void addToOwn(int64_t* own, const int* offsets, const Unit (*units)[8])
{
    for (int l = 0; l < 8; ++l) {
        int64_t* cell = own + offsets[l];
        cell[0] += units[0][l];
        cell[1] += units[1][l];
        cell[2] += units[2][l];
    }
}

// Walks every flame next(Streak&) hands out; pull(at, live, v0, v1) bends the velocities by the field at
// pixel `at` (reading only the lanes in `live`). Lanes whose pixel lies outside the window, or whose sums
// are too large for the eight-lane conversion, hand on one by one.
template <int Groups, class Pull, class Next>
MP_TARGET_AVX2 void walkFlameLanes(const glow::LaneFrame& f, const Pull& pull, Next&& next)
{
    constexpr int L = 8 * Groups;
    alignas(32) float p0[L], p1[L], v0[L], v1[L], w[L], c[3][L], d[3][L];
    alignas(32) int left[L], prev[L], alive[L];
    alignas(32) double sums[3][L];
    alignas(32) int64_t units[3][8];
    alignas(32) int offsets[8];
    int lanesLive = 0;

    // Lane l hands its sums of its last pixel on (from `sums`), converted one by one.
    auto handOn = [&](int l, const int64_t* u) {
        const uint32_t inWindow = static_cast<uint32_t>(prev[l]) - f.cells.first;
        if (inWindow < f.cells.count) {
            int64_t* cell = f.cells.own + 3 * static_cast<size_t>(inWindow);
            for (int k = 0; k < 3; ++k)
                cell[k] += u[k];
        } else {
            int64_t* cell = f.cells.cells + 3 * static_cast<size_t>(prev[l]);
            for (int k = 0; k < 3; ++k)
                std::atomic_ref<int64_t>(cell[k]).fetch_add(u[k], std::memory_order_relaxed);
        }
    };
    auto handOnSums = [&](int l) {
        if (prev[l] < 0)
            return;
        const int64_t u[3] = {glow::fixedUnits(sums[0][l]), glow::fixedUnits(sums[1][l]),
                              glow::fixedUnits(sums[2][l])};
        handOn(l, u);
    };
    auto take = [&](int l) {
        glow::Streak s;
        const bool got = next(s);
        p0[l] = s.p0, p1[l] = s.p1, v0[l] = s.v0, v1[l] = s.v1, w[l] = s.weight;
        for (int k = 0; k < 3; ++k) {
            c[k][l] = s.c[k];
            d[k][l] = s.delta[k];
            sums[k][l] = 0.0;
        }
        left[l] = got ? s.steps : INT_MAX;
        prev[l] = -1;
        alive[l] = got ? -1 : 0;
        lanesLive += got ? 1 : 0;
    };
    for (int l = 0; l < L; ++l)
        take(l);

    const __m256 extent0 = _mm256_set1_ps(f.extent0), extent1 = _mm256_set1_ps(f.extent1);
    const __m256 decay = _mm256_set1_ps(f.decay);
    const __m256i rowLength = _mm256_set1_epi32(f.rowLength);
    const __m256i signBit = _mm256_set1_epi32(INT_MIN);
    const __m256i windowFirst = _mm256_set1_epi32(static_cast<int>(f.cells.first));
    // inWindow < count, unsigned, as a signed comparison of both with the sign bit flipped
    const __m256i windowEnd = _mm256_xor_si256(_mm256_set1_epi32(static_cast<int>(f.cells.count)), signBit);
    int64_t* const own = f.cells.own;
    while (lanesLive > 0) {
        __m256 P0[Groups], P1[Groups], V0[Groups], V1[Groups], W[Groups], C[Groups][3], D[Groups][3];
        __m256d S[Groups][3][2];
        __m256i left8[Groups], prev8[Groups], live[Groups], going[Groups];
        for (int g = 0; g < Groups; ++g) {
            const int o = 8 * g;
            P0[g] = _mm256_load_ps(p0 + o), P1[g] = _mm256_load_ps(p1 + o);
            V0[g] = _mm256_load_ps(v0 + o), V1[g] = _mm256_load_ps(v1 + o);
            W[g] = _mm256_load_ps(w + o);
            for (int k = 0; k < 3; ++k) {
                C[g][k] = _mm256_load_ps(c[k] + o);
                D[g][k] = _mm256_load_ps(d[k] + o);
                S[g][k][0] = _mm256_load_pd(sums[k] + o);
                S[g][k][1] = _mm256_load_pd(sums[k] + o + 4);
            }
            left8[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(left + o));
            prev8[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(prev + o));
            live[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(alive + o));
        }
        for (;;) {
            bool ended = false;
            for (int g = 0; g < Groups; ++g) {
                going[g] = goingLanes(P0[g], P1[g], extent0, extent1, left8[g]);
                ended = ended || !_mm256_testc_si256(going[g], live[g]);
            }
            if (ended)
                break;
            for (int g = 0; g < Groups; ++g) {
                const __m256i at = pixelLanes(P0[g], P1[g], rowLength);
                const __m256i moved = _mm256_andnot_si256(_mm256_cmpeq_epi32(at, prev8[g]), live[g]);
                // Lanes that moved on from a pixel hand its sums on.
                const __m256i handing = _mm256_andnot_si256(_mm256_srai_epi32(prev8[g], 31), moved);
                if (const int bits = _mm256_movemask_ps(_mm256_castsi256_ps(handing))) {
                    __m256d fitsLow = _mm256_castsi256_pd(_mm256_set1_epi64x(-1)), fitsHigh = fitsLow;
                    __m256i U[3][2];
                    for (int k = 0; k < 3; ++k) {
                        U[k][0] = glow::fixedUnitLanes(S[g][k][0], fitsLow);
                        U[k][1] = glow::fixedUnitLanes(S[g][k][1], fitsHigh);
                    }
                    const __m256i inWindow = _mm256_sub_epi32(prev8[g], windowFirst);
                    const __m256i owned =
                        _mm256_cmpgt_epi32(windowEnd, _mm256_xor_si256(inWindow, signBit));
                    const int fits = _mm256_movemask_pd(fitsLow) | _mm256_movemask_pd(fitsHigh) << 4;
                    const int plain = fits & _mm256_movemask_ps(_mm256_castsi256_ps(owned));
                    if ((bits & ~plain) == 0) {
                        // Every lane adds: the handing lanes their units at their pixel, the others 0 at
                        // the window's first cell.
                        const __m256i offset =
                            _mm256_and_si256(handing, _mm256_add_epi32(inWindow, _mm256_add_epi32(inWindow, inWindow)));
                        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), offset);
                        const __m256i low = _mm256_cvtepi32_epi64(_mm256_castsi256_si128(handing));
                        const __m256i high = _mm256_cvtepi32_epi64(_mm256_extracti128_si256(handing, 1));
                        for (int k = 0; k < 3; ++k) {
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units[k]), _mm256_and_si256(U[k][0], low));
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units[k] + 4),
                                               _mm256_and_si256(U[k][1], high));
                        }
                        addToOwn(own, offsets, units);
                    } else {
                        const int o = 8 * g;
                        _mm256_store_si256(reinterpret_cast<__m256i*>(prev + o), prev8[g]);
                        for (int k = 0; k < 3; ++k) {
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units[k]), U[k][0]);
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units[k] + 4), U[k][1]);
                            _mm256_store_pd(sums[k] + o, S[g][k][0]);
                            _mm256_store_pd(sums[k] + o + 4, S[g][k][1]);
                        }
                        for (int b = bits; b; b &= b - 1) {
                            const int l = __builtin_ctz(b);
                            if (fits >> l & 1) {
                                const int64_t u[3] = {units[0][l], units[1][l], units[2][l]};
                                handOn(o + l, u);
                            } else {
                                handOnSums(o + l);
                            }
                        }
                    }
                }
                const __m256d low = _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm256_castsi256_si128(moved)));
                const __m256d high = _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm256_extracti128_si256(moved, 1)));
                for (int k = 0; k < 3; ++k) {
                    S[g][k][0] = _mm256_andnot_pd(low, S[g][k][0]);
                    S[g][k][1] = _mm256_andnot_pd(high, S[g][k][1]);
                }
                prev8[g] = at;
                for (int k = 0; k < 3; ++k) {
                    const __m256 added = _mm256_mul_ps(C[g][k], W[g]);
                    S[g][k][0] = _mm256_add_pd(S[g][k][0], _mm256_cvtps_pd(_mm256_castps256_ps128(added)));
                    S[g][k][1] = _mm256_add_pd(S[g][k][1], _mm256_cvtps_pd(_mm256_extractf128_ps(added, 1)));
                }
                stepOn(pull, at, live[g], decay, V0[g], V1[g], W[g], C[g], D[g], P0[g], P1[g], left8[g]);
            }
        }
        for (int g = 0; g < Groups; ++g) {
            const int o = 8 * g;
            _mm256_store_ps(p0 + o, P0[g]), _mm256_store_ps(p1 + o, P1[g]);
            _mm256_store_ps(v0 + o, V0[g]), _mm256_store_ps(v1 + o, V1[g]);
            _mm256_store_ps(w + o, W[g]);
            for (int k = 0; k < 3; ++k) {
                _mm256_store_ps(c[k] + o, C[g][k]);
                _mm256_store_ps(d[k] + o, D[g][k]);
                _mm256_store_pd(sums[k] + o, S[g][k][0]);
                _mm256_store_pd(sums[k] + o + 4, S[g][k][1]);
            }
            _mm256_store_si256(reinterpret_cast<__m256i*>(left + o), left8[g]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(prev + o), prev8[g]);
        }
        for (int g = 0; g < Groups; ++g)
            for (int e = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(going[g], live[g]))); e;
                 e &= e - 1) {
                const int l = 8 * g + __builtin_ctz(e);
                handOnSums(l);
                --lanesLive;
                take(l);
            }
    }
}

// The walk in 32-bit units, for flames whose every step adds colour * weight of 0 or at least 2^-29 (so
// v 2^36 is a multiple of 2^-16), below 2^-5, with a run of steps on one pixel adding up to less than 2
// (see unitFlame in fire.cpp): the plain walk's double sums of a run are then exact, and its fixed point
// floor(sum 2^36 + 0.5) is the sum of the steps' whole units plus their sixteenth-bit fractions rounded.
// A lane keeps the whole units of its last step and the fractions of its run: at every step it hands the
// whole units on to its last pixel, and when it moves on, the rounded fractions with them; so the
// conversion is four float and integer operations a channel per eight lanes instead of the double sums.
constexpr float kUnitScale = 68719476736.0f;  // 2^36, the weight's scale in the unit walk
constexpr int kFractionBits = 16;

template <int Groups, class Pull, class Next>
MP_TARGET_AVX2 void walkFlameUnits(const glow::LaneFrame& f, const Pull& pull, Next&& next)
{
    constexpr int L = 8 * Groups;
    alignas(32) float p0[L], p1[L], v0[L], v1[L], w[L], c[3][L], d[3][L];
    alignas(32) int left[L], prev[L], alive[L];
    alignas(32) int whole[3][L], parts[3][L];
    alignas(32) int units[3][8];
    alignas(32) int offsets[8];
    int lanesLive = 0;

    auto handOn = [&](int l, int u0, int u1, int u2) {
        const uint32_t inWindow = static_cast<uint32_t>(prev[l]) - f.cells.first;
        if (inWindow < f.cells.count) {
            int64_t* cell = f.cells.own + 3 * static_cast<size_t>(inWindow);
            cell[0] += u0, cell[1] += u1, cell[2] += u2;
        } else {
            int64_t* cell = f.cells.cells + 3 * static_cast<size_t>(prev[l]);
            std::atomic_ref<int64_t>(cell[0]).fetch_add(u0, std::memory_order_relaxed);
            std::atomic_ref<int64_t>(cell[1]).fetch_add(u1, std::memory_order_relaxed);
            std::atomic_ref<int64_t>(cell[2]).fetch_add(u2, std::memory_order_relaxed);
        }
    };
    constexpr int half = 1 << (kFractionBits - 1);
    auto finish = [&](int l) {
        if (prev[l] >= 0)
            handOn(l, whole[0][l] + ((parts[0][l] + half) >> kFractionBits),
                   whole[1][l] + ((parts[1][l] + half) >> kFractionBits),
                   whole[2][l] + ((parts[2][l] + half) >> kFractionBits));
    };
    auto take = [&](int l) {
        glow::Streak s;
        const bool got = next(s);
        p0[l] = s.p0, p1[l] = s.p1, v0[l] = s.v0, v1[l] = s.v1, w[l] = s.weight * kUnitScale;
        for (int k = 0; k < 3; ++k) {
            c[k][l] = s.c[k];
            d[k][l] = s.delta[k];
            whole[k][l] = 0;
            parts[k][l] = 0;
        }
        left[l] = got ? s.steps : INT_MAX;
        prev[l] = -1;
        alive[l] = got ? -1 : 0;
        lanesLive += got ? 1 : 0;
    };
    for (int l = 0; l < L; ++l)
        take(l);

    const __m256 extent0 = _mm256_set1_ps(f.extent0), extent1 = _mm256_set1_ps(f.extent1);
    const __m256 decay = _mm256_set1_ps(f.decay);
    const __m256 fractionScale = _mm256_set1_ps(static_cast<float>(1 << kFractionBits));
    const __m256i rowLength = _mm256_set1_epi32(f.rowLength);
    const __m256i halfUnit = _mm256_set1_epi32(half);
    const __m256i signBit = _mm256_set1_epi32(INT_MIN);
    const __m256i windowFirst = _mm256_set1_epi32(static_cast<int>(f.cells.first));
    // inWindow < count, unsigned, as a signed comparison of both with the sign bit flipped
    const __m256i windowEnd = _mm256_xor_si256(_mm256_set1_epi32(static_cast<int>(f.cells.count)), signBit);
    int64_t* const own = f.cells.own;
    while (lanesLive > 0) {
        __m256 P0[Groups], P1[Groups], V0[Groups], V1[Groups], W[Groups], C[Groups][3], D[Groups][3];
        __m256i U[Groups][3], F[Groups][3];
        __m256i left8[Groups], prev8[Groups], live[Groups], going[Groups];
        for (int g = 0; g < Groups; ++g) {
            const int o = 8 * g;
            P0[g] = _mm256_load_ps(p0 + o), P1[g] = _mm256_load_ps(p1 + o);
            V0[g] = _mm256_load_ps(v0 + o), V1[g] = _mm256_load_ps(v1 + o);
            W[g] = _mm256_load_ps(w + o);
            for (int k = 0; k < 3; ++k) {
                C[g][k] = _mm256_load_ps(c[k] + o);
                D[g][k] = _mm256_load_ps(d[k] + o);
                U[g][k] = _mm256_load_si256(reinterpret_cast<const __m256i*>(whole[k] + o));
                F[g][k] = _mm256_load_si256(reinterpret_cast<const __m256i*>(parts[k] + o));
            }
            left8[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(left + o));
            prev8[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(prev + o));
            live[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(alive + o));
        }
        for (;;) {
            bool ended = false;
            for (int g = 0; g < Groups; ++g) {
                going[g] = goingLanes(P0[g], P1[g], extent0, extent1, left8[g]);
                ended = ended || !_mm256_testc_si256(going[g], live[g]);
            }
            if (ended)
                break;
            for (int g = 0; g < Groups; ++g) {
                const __m256i at = pixelLanes(P0[g], P1[g], rowLength);
                const __m256i moved = _mm256_andnot_si256(_mm256_cmpeq_epi32(at, prev8[g]), live[g]);
                // Live lanes with a last pixel hand its units on: the last step's whole units, and the run's
                // rounded fractions where the lane moves on.
                const __m256i handing = _mm256_andnot_si256(_mm256_srai_epi32(prev8[g], 31), live[g]);
                if (const int bits = _mm256_movemask_ps(_mm256_castsi256_ps(handing))) {
                    __m256i A[3];
                    for (int k = 0; k < 3; ++k) {
                        const __m256i rounded =
                            _mm256_srai_epi32(_mm256_add_epi32(F[g][k], halfUnit), kFractionBits);
                        A[k] = _mm256_add_epi32(U[g][k], _mm256_and_si256(rounded, moved));
                    }
                    const __m256i inWindow = _mm256_sub_epi32(prev8[g], windowFirst);
                    const __m256i owned = _mm256_cmpgt_epi32(windowEnd, _mm256_xor_si256(inWindow, signBit));
                    if ((bits & ~_mm256_movemask_ps(_mm256_castsi256_ps(owned))) == 0) {
                        // Every lane adds: the handing lanes their units at their pixel, the others 0 at
                        // the window's first cell.
                        const __m256i offset =
                            _mm256_and_si256(handing, _mm256_add_epi32(inWindow, _mm256_add_epi32(inWindow, inWindow)));
                        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), offset);
                        for (int k = 0; k < 3; ++k)
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units[k]), _mm256_and_si256(A[k], handing));
                        addToOwn(own, offsets, units);
                    } else {
                        const int o = 8 * g;
                        _mm256_store_si256(reinterpret_cast<__m256i*>(prev + o), prev8[g]);
                        for (int k = 0; k < 3; ++k)
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units[k]), A[k]);
                        for (int b = bits; b; b &= b - 1) {
                            const int l = __builtin_ctz(b);
                            handOn(o + l, units[0][l], units[1][l], units[2][l]);
                        }
                    }
                }
                prev8[g] = at;
                for (int k = 0; k < 3; ++k) {
                    const __m256 x = _mm256_mul_ps(C[g][k], W[g]);
                    const __m256 floor = _mm256_round_ps(x, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
                    U[g][k] = _mm256_cvttps_epi32(floor);
                    const __m256i fraction = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(x, floor), fractionScale));
                    F[g][k] = _mm256_add_epi32(_mm256_andnot_si256(moved, F[g][k]), fraction);
                }
                stepOn(pull, at, live[g], decay, V0[g], V1[g], W[g], C[g], D[g], P0[g], P1[g], left8[g]);
            }
        }
        for (int g = 0; g < Groups; ++g) {
            const int o = 8 * g;
            _mm256_store_ps(p0 + o, P0[g]), _mm256_store_ps(p1 + o, P1[g]);
            _mm256_store_ps(v0 + o, V0[g]), _mm256_store_ps(v1 + o, V1[g]);
            _mm256_store_ps(w + o, W[g]);
            for (int k = 0; k < 3; ++k) {
                _mm256_store_ps(c[k] + o, C[g][k]);
                _mm256_store_ps(d[k] + o, D[g][k]);
                _mm256_store_si256(reinterpret_cast<__m256i*>(whole[k] + o), U[g][k]);
                _mm256_store_si256(reinterpret_cast<__m256i*>(parts[k] + o), F[g][k]);
            }
            _mm256_store_si256(reinterpret_cast<__m256i*>(left + o), left8[g]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(prev + o), prev8[g]);
        }
        for (int g = 0; g < Groups; ++g)
            for (int e = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(going[g], live[g]))); e;
                 e &= e - 1) {
                const int l = 8 * g + __builtin_ctz(e);
                finish(l);
                --lanesLive;
                take(l);
            }
    }
}

// Eight lanes' 32-bit units (three channels) added to their cells of a region's own window at `offsets`,
// each cell as one 256-bit addition of four values whose fourth, 0, falls on the next cell's first value or
// the window's spare value (glow::OwnedCells::kSpare).
MP_TARGET_AVX2 inline void addCellQuads(int64_t* own, const int* offsets, __m256i u0, __m256i u1, __m256i u2)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low01 = _mm256_unpacklo_epi32(u0, u1), high01 = _mm256_unpackhi_epi32(u0, u1);
    const __m256i low2 = _mm256_unpacklo_epi32(u2, zero), high2 = _mm256_unpackhi_epi32(u2, zero);
    // Lane l's four values in the 128-bit half l / 4 of quads[l % 4].
    const __m256i quads[4] = {_mm256_unpacklo_epi64(low01, low2), _mm256_unpackhi_epi64(low01, low2),
                              _mm256_unpacklo_epi64(high01, high2), _mm256_unpackhi_epi64(high01, high2)};
    for (int l = 0; l < 8; ++l) {
        __m256i* cell = reinterpret_cast<__m256i*>(own + offsets[l]);
        const __m128i units = l < 4 ? _mm256_castsi256_si128(quads[l]) : _mm256_extracti128_si256(quads[l - 4], 1);
        _mm256_storeu_si256(cell, _mm256_add_epi64(_mm256_loadu_si256(cell), _mm256_cvtepi32_epi64(units)));
    }
}

// Eight lanes' 64-bit units (three channels, lanes 0..3 in low[k] and 4..7 in high[k]) added to their cells as
// addCellQuads does.
MP_TARGET_AVX2 inline void addCellQuads64(int64_t* own, const int* offsets, const __m256i* low, const __m256i* high)
{
    const __m256i zero = _mm256_setzero_si256();
    for (int half = 0; half < 2; ++half) {
        const __m256i* u = half == 0 ? low : high;
        const __m256i even01 = _mm256_unpacklo_epi64(u[0], u[1]), odd01 = _mm256_unpackhi_epi64(u[0], u[1]);
        const __m256i even2 = _mm256_unpacklo_epi64(u[2], zero), odd2 = _mm256_unpackhi_epi64(u[2], zero);
        const __m256i quads[4] = {_mm256_permute2x128_si256(even01, even2, 0x20),
                                  _mm256_permute2x128_si256(odd01, odd2, 0x20),
                                  _mm256_permute2x128_si256(even01, even2, 0x31),
                                  _mm256_permute2x128_si256(odd01, odd2, 0x31)};
        for (int l = 0; l < 4; ++l) {
            __m256i* cell = reinterpret_cast<__m256i*>(own + offsets[4 * half + l]);
            _mm256_storeu_si256(cell, _mm256_add_epi64(_mm256_loadu_si256(cell), quads[l]));
        }
    }
}

// The walk that adds every step's units to its pixel at once: a step adds its colour times weight scaled by
// 2^36 and rounded to the nearest integer (ties to even), as trace() in fire.cpp does. With Units32 every
// step's units are below 2^31 and come from one 32-bit conversion; else they are converted through doubles
// (exact below 2^51). Lanes on a pixel of the region's own window add there (addCellQuads, the windows
// followed by glow::OwnedCells::kSpare values), the others atomically into the shared cells.
template <int Groups, bool Units32, class Pull, class Next>
MP_TARGET_AVX2 void walkFlameSteps(const glow::LaneFrame& f, const Pull& pull, Next&& next)
{
    constexpr int L = 8 * Groups;
    alignas(32) float p0[L], p1[L], v0[L], v1[L], w[L], c[3][L], d[3][L];
    alignas(32) int left[L], alive[L];
    alignas(32) int pixels[8], offsets[8];
    alignas(32) int units32[3][8];
    alignas(32) int64_t units64[3][8];
    int lanesLive = 0;

    auto take = [&](int l) {
        glow::Streak s;
        const bool got = next(s);
        p0[l] = s.p0, p1[l] = s.p1, v0[l] = s.v0, v1[l] = s.v1, w[l] = s.weight * kUnitScale;
        for (int k = 0; k < 3; ++k) {
            c[k][l] = s.c[k];
            d[k][l] = s.delta[k];
        }
        left[l] = got ? s.steps : INT_MAX;
        alive[l] = got ? -1 : 0;
        lanesLive += got ? 1 : 0;
    };
    for (int l = 0; l < L; ++l)
        take(l);

    const __m256 extent0 = _mm256_set1_ps(f.extent0), extent1 = _mm256_set1_ps(f.extent1);
    const __m256 decay = _mm256_set1_ps(f.decay);
    const __m256i rowLength = _mm256_set1_epi32(f.rowLength);
    const __m256i signBit = _mm256_set1_epi32(INT_MIN);
    const __m256i windowFirst = _mm256_set1_epi32(static_cast<int>(f.cells.first));
    // inWindow < count, unsigned, as a signed comparison of both with the sign bit flipped
    const __m256i windowEnd = _mm256_xor_si256(_mm256_set1_epi32(static_cast<int>(f.cells.count)), signBit);
    // Adding 2^52 + 2^51 to a double below 2^51 in magnitude rounds it to an integer, which its low bits hold.
    const __m256d rounder = _mm256_set1_pd(0x1.8p52);
    const __m256i rounderBits = _mm256_castpd_si256(rounder);
    int64_t* const own = f.cells.own;
    const bool windowed = own != nullptr && f.cells.count > 0;
    while (lanesLive > 0) {
        __m256 P0[Groups], P1[Groups], V0[Groups], V1[Groups], W[Groups], C[Groups][3], D[Groups][3];
        __m256i left8[Groups], live[Groups], going[Groups];
        for (int g = 0; g < Groups; ++g) {
            const int o = 8 * g;
            P0[g] = _mm256_load_ps(p0 + o), P1[g] = _mm256_load_ps(p1 + o);
            V0[g] = _mm256_load_ps(v0 + o), V1[g] = _mm256_load_ps(v1 + o);
            W[g] = _mm256_load_ps(w + o);
            for (int k = 0; k < 3; ++k) {
                C[g][k] = _mm256_load_ps(c[k] + o);
                D[g][k] = _mm256_load_ps(d[k] + o);
            }
            left8[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(left + o));
            live[g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(alive + o));
        }
        for (;;) {
            bool ended = false;
            for (int g = 0; g < Groups; ++g) {
                going[g] = goingLanes(P0[g], P1[g], extent0, extent1, left8[g]);
                ended = ended || !_mm256_testc_si256(going[g], live[g]);
            }
            if (ended)
                break;
            for (int g = 0; g < Groups; ++g) {
                const __m256i at = pixelLanes(P0[g], P1[g], rowLength);
                const __m256i inWindow = _mm256_sub_epi32(at, windowFirst);
                const __m256i owned =
                    windowed ? _mm256_and_si256(live[g], _mm256_cmpgt_epi32(windowEnd, _mm256_xor_si256(inWindow, signBit)))
                             : _mm256_setzero_si256();
                const int shared = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(owned, live[g])));
                // Lanes outside the window (and lanes without a flame) add 0 at the window's first cell.
                _mm256_store_si256(reinterpret_cast<__m256i*>(offsets),
                                   _mm256_and_si256(owned, _mm256_add_epi32(inWindow, _mm256_add_epi32(inWindow, inWindow))));
                if (shared)
                    _mm256_store_si256(reinterpret_cast<__m256i*>(pixels), at);
                if constexpr (Units32) {
                    __m256i U[3];
                    for (int k = 0; k < 3; ++k)
                        U[k] = _mm256_cvtps_epi32(_mm256_mul_ps(C[g][k], W[g]));
                    if (windowed)
                        addCellQuads(own, offsets, _mm256_and_si256(U[0], owned), _mm256_and_si256(U[1], owned),
                                     _mm256_and_si256(U[2], owned));
                    if (shared) {
                        for (int k = 0; k < 3; ++k)
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units32[k]), U[k]);
                        for (int b = shared; b; b &= b - 1) {
                            const int l = __builtin_ctz(b);
                            int64_t* cell = f.cells.cells + 3 * static_cast<size_t>(static_cast<uint32_t>(pixels[l]));
                            for (int k = 0; k < 3; ++k)
                                std::atomic_ref<int64_t>(cell[k]).fetch_add(units32[k][l], std::memory_order_relaxed);
                        }
                    }
                } else {
                    __m256i low[3], high[3];
                    const __m256i ownedLow = _mm256_cvtepi32_epi64(_mm256_castsi256_si128(owned));
                    const __m256i ownedHigh = _mm256_cvtepi32_epi64(_mm256_extracti128_si256(owned, 1));
                    for (int k = 0; k < 3; ++k) {
                        const __m256 x = _mm256_mul_ps(C[g][k], W[g]);
                        low[k] = _mm256_sub_epi64(
                            _mm256_castpd_si256(_mm256_add_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(x)), rounder)),
                            rounderBits);
                        high[k] = _mm256_sub_epi64(
                            _mm256_castpd_si256(_mm256_add_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(x, 1)), rounder)),
                            rounderBits);
                    }
                    if (shared) {
                        for (int k = 0; k < 3; ++k) {
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units64[k]), low[k]);
                            _mm256_store_si256(reinterpret_cast<__m256i*>(units64[k] + 4), high[k]);
                        }
                        for (int b = shared; b; b &= b - 1) {
                            const int l = __builtin_ctz(b);
                            int64_t* cell = f.cells.cells + 3 * static_cast<size_t>(static_cast<uint32_t>(pixels[l]));
                            for (int k = 0; k < 3; ++k)
                                std::atomic_ref<int64_t>(cell[k]).fetch_add(units64[k][l], std::memory_order_relaxed);
                        }
                    }
                    if (windowed) {
                        for (int k = 0; k < 3; ++k) {
                            low[k] = _mm256_and_si256(low[k], ownedLow);
                            high[k] = _mm256_and_si256(high[k], ownedHigh);
                        }
                        addCellQuads64(own, offsets, low, high);
                    }
                }
                stepOn(pull, at, live[g], decay, V0[g], V1[g], W[g], C[g], D[g], P0[g], P1[g], left8[g]);
            }
        }
        for (int g = 0; g < Groups; ++g) {
            const int o = 8 * g;
            _mm256_store_ps(p0 + o, P0[g]), _mm256_store_ps(p1 + o, P1[g]);
            _mm256_store_ps(v0 + o, V0[g]), _mm256_store_ps(v1 + o, V1[g]);
            _mm256_store_ps(w + o, W[g]);
            for (int k = 0; k < 3; ++k)
                _mm256_store_ps(c[k] + o, C[g][k]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(left + o), left8[g]);
        }
        for (int g = 0; g < Groups; ++g)
            for (int e = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(going[g], live[g]))); e;
                 e &= e - 1) {
                const int l = 8 * g + __builtin_ctz(e);
                --lanesLive;
                take(l);
            }
    }
}

#endif

}  // namespace fire

// For tests: the fire's walk adds the sums of each run of steps on one pixel, each sum rounded to the nearest
// unit (halves up), instead of every step's rounded units; the flames are then walked one at a time.
void MP_FireSetRunRoundingForTests(bool on);
