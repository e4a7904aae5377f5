#pragma once
// The eight-lane walk of the fire's flames, in the plain walk's float operations, slab by slab of the traced
// frame (slabwalk.h). A flame moves on to another pixel at nearly every step, so every step adds its units
// to its pixel at once, with plain additions, as no other task adds to the slab's cells meanwhile:
// - Groups sets of eight lanes walk side by side, so the steps of one set fill the wait of another on the
//   chain from position to pixel to pull to position; a set one of whose flames leaves the slab or ends
//   hands it on and takes the next flame before its next step while the other sets walk on, so a strong
//   wind that carries flames across slabs every few dozen steps does not stop all the lanes each time;
// - a lane's cell is addressed by the index of its first value, so a scalar index reaches the cell and its
//   pull without a shift;
// - a step's pulls come from the loads of its additions: each cell holds its pixel's pull (CellPull), so a
//   lane reads one cache line a step, once;
// - the sets' steps are unrolled into one loop body, and the walk is built for AVX2 and again for
//   processors with AVX-512, whose instructions (three-way logic, lane rotations) the compiler takes for the
//   same operations;
// - in the AVX-512 build the sets stay in registers while they step: a set one of whose lanes stops skips its
//   step, and all the sets go back to memory together to hand on and refill, so that no set is held across
//   those calls (the AVX2 build, with half the registers, does better refilling each set in its place). Its
//   step takes fewer of the shuffle unit's operations, which bound the walk: a lane's units widen to its
//   cell's four values in one two-source permutation, and the pixel comes from one multiply-add of 16-bit
//   column and row, which also shortens the chain from position to pull. A set there asks whether its lanes
//   step on inside the slab with two unsigned comparisons of the positions' bits into a mask, and counts its
//   steps in a general register against the fewest steps its flames have left, so its steps left stay in
//   memory until the sets go back there.
// The cells hold integers, so neither who adds first nor how additions are grouped changes a bit of them.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/vectorintrinsics.h"
#include "engine/ops/smooth/streaklanes.h"

namespace fire {

// A flame between two steps, as the slab walk hands it from one slab to another: position, velocity, weight
// in cell units (times 2^36), colour and its change per step, and the steps left.
struct Flame {
    float p0 = 0.0f, p1 = 0.0f, v0 = 0.0f, v1 = 0.0f, w = 0.0f;
    float c[3] = {0.0f, 0.0f, 0.0f};
    float d[3] = {0.0f, 0.0f, 0.0f};
    int left = 0;
};

#if MP_HAVE_VECTOR_KERNELS

// The slab walk's pull: the two floats of a pixel sit in the fourth value of its cell, which the walk's
// additions of 0 leave as they are, so a step reads the pull from the load of its addition.
struct CellPull {
    // Pixel `pixel`'s cell: no sums yet, and its pull (vb's term, then va's).
    static void fill(int64_t* cell, float vbTerm, float vaTerm)
    {
        const float pair[2] = {vbTerm, vaTerm};
        cell[0] = cell[1] = cell[2] = 0;
        std::memcpy(cell + 3, pair, sizeof pair);
    }
};

// The pixel of each lane's position, in the traced rows of rowLength pixels.
MP_TARGET_AVX2 inline __m256i pixelLanes(__m256 p0, __m256 p1, __m256i rowLength)
{
    return _mm256_add_epi32(_mm256_mullo_epi32(_mm256_cvttps_epi32(p1), rowLength), _mm256_cvttps_epi32(p0));
}

// Where the cell of each lane's position starts, four values a pixel: its pixel times four, so a scalar
// index reaches the cell and its pull without a shift (below 2^32 wherever the lanes fit).
MP_TARGET_AVX2 inline __m256i cellLanes(__m256 p0, __m256 p1, __m256i rowLength)
{
    return _mm256_slli_epi32(pixelLanes(p0, p1, rowLength), 2);
}

// A set's step on once the field's pull has turned the velocities: the weight's decay, the colour's step
// towards the tint, the move and one step fewer left.
MP_TARGET_AVX2 inline void stepOn(__m256 decay, __m256 v0, __m256 v1, __m256& w, __m256* c, const __m256* d, __m256& p0,
                                  __m256& p1, __m256i& left)
{
    w = _mm256_mul_ps(w, decay);
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_add_ps(c[k], d[k]);
    p0 = _mm256_add_ps(p0, v0);
    p1 = _mm256_add_ps(p1, v1);
    left = _mm256_sub_epi32(left, _mm256_set1_epi32(1));
}

// The cell of lane l: `per` values times its index past `cells`.
template <int Per, class Index>
inline int64_t* laneCell(int64_t* cells, const Index* index, int l)
{
    return cells + Per * static_cast<size_t>(static_cast<uint32_t>(index[l]));
}

// Eight lanes' 64-bit units (three channels, lanes 0..3 in low[k] and 4..7 in high[k]) added to the cells at
// Per times their indices past `cells`, each cell as one 256-bit addition of four values whose fourth is 0.
template <int Per, class Index>
MP_TARGET_AVX2 inline void addQuads64(int64_t* cells, const Index* index, const __m256i* low, const __m256i* high)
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
            __m256i* cell = reinterpret_cast<__m256i*>(laneCell<Per>(cells, index, 4 * half + l));
            _mm256_storeu_si256(cell, _mm256_add_epi64(_mm256_loadu_si256(cell), quads[l]));
        }
    }
}

// addQuads64 at `offsets` values past `own` (a region's own window, whose last cell is followed by
// glow::OwnedCells::kSpare values for the fourth 0).
MP_TARGET_AVX2 inline void addCellQuads64(int64_t* own, const int* offsets, const __m256i* low, const __m256i* high)
{
    addQuads64<1>(own, offsets, low, high);
}

// Lanes l and l + 1's cells, whose first values are at[l] and at[l + 1] values past `cells`, each loaded,
// added to (ul, um: four 64-bit values, the fourth 0) and stored in turn, so two lanes on one cell add up;
// returns their fourth values, the pulls, in the high half (lane l first).
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256i addCellPair(int64_t* cells, const uint32_t* at, int l,
                                                                        __m256i ul, __m256i um)
{
    __m256i* first = reinterpret_cast<__m256i*>(cells + at[l]);
    const __m256i a = _mm256_loadu_si256(first);
    _mm256_storeu_si256(first, _mm256_add_epi64(a, ul));
    __m256i* second = reinterpret_cast<__m256i*>(cells + at[l + 1]);
    const __m256i b = _mm256_loadu_si256(second);
    _mm256_storeu_si256(second, _mm256_add_epi64(b, um));
    return _mm256_unpackhi_epi64(a, b);
}

// The pulls of lanes 0..7 in the high halves of addCellPair's four results added to va and vb: each pull's
// first float to vb, its second to va.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void addPairPulls(__m256i h01, __m256i h23, __m256i h45,
                                                                      __m256i h67, __m256& va, __m256& vb)
{
    const __m256 first = _mm256_castsi256_ps(_mm256_permute2x128_si256(h01, h45, 0x31));
    const __m256 second = _mm256_castsi256_ps(_mm256_permute2x128_si256(h23, h67, 0x31));
    vb = _mm256_add_ps(vb, _mm256_shuffle_ps(first, second, 0x88));
    va = _mm256_add_ps(va, _mm256_shuffle_ps(first, second, 0xDD));
}

// The four 32-bit values of half `half` of q as 64-bit values.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256i widenHalf(__m256i q, int half)
{
    return _mm256_cvtepi32_epi64(half == 0 ? _mm256_castsi256_si128(q) : _mm256_extracti128_si256(q, 1));
}

// Eight lanes' 32-bit units (three channels) added to the cells that start `at` values past `cells`, four
// values a pixel, each cell as one 256-bit addition whose fourth value is 0; the pulls of those cells
// (CellPull) added to va and vb, read from the loads of the additions.
MP_TARGET_AVX2 inline void addCellQuadsPull(int64_t* cells, const uint32_t* at, __m256i u0, __m256i u1, __m256i u2,
                                            __m256& va, __m256& vb)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low01 = _mm256_unpacklo_epi32(u0, u1), high01 = _mm256_unpackhi_epi32(u0, u1);
    const __m256i low2 = _mm256_unpacklo_epi32(u2, zero), high2 = _mm256_unpackhi_epi32(u2, zero);
    // Lane l's four values in the 128-bit half l / 4 of quads[l % 4].
    const __m256i quads[4] = {_mm256_unpacklo_epi64(low01, low2), _mm256_unpackhi_epi64(low01, low2),
                              _mm256_unpacklo_epi64(high01, high2), _mm256_unpackhi_epi64(high01, high2)};
    const __m256i h01 = addCellPair(cells, at, 0, widenHalf(quads[0], 0), widenHalf(quads[1], 0));
    const __m256i h23 = addCellPair(cells, at, 2, widenHalf(quads[2], 0), widenHalf(quads[3], 0));
    const __m256i h45 = addCellPair(cells, at, 4, widenHalf(quads[0], 1), widenHalf(quads[1], 1));
    const __m256i h67 = addCellPair(cells, at, 6, widenHalf(quads[2], 1), widenHalf(quads[3], 1));
    addPairPulls(h01, h23, h45, h67, va, vb);
}

// addQuads64<1>, and the pulls of the cells it adds to added to va and vb, read from the loads of the additions.
MP_TARGET_AVX2 inline void addQuads64Pull(int64_t* cells, const uint32_t* at, const __m256i* low, const __m256i* high,
                                          __m256& va, __m256& vb)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i h[4];
    for (int half = 0; half < 2; ++half) {
        const __m256i* u = half == 0 ? low : high;
        const __m256i even01 = _mm256_unpacklo_epi64(u[0], u[1]), odd01 = _mm256_unpackhi_epi64(u[0], u[1]);
        const __m256i even2 = _mm256_unpacklo_epi64(u[2], zero), odd2 = _mm256_unpackhi_epi64(u[2], zero);
        h[2 * half] = addCellPair(cells, at, 4 * half, _mm256_permute2x128_si256(even01, even2, 0x20),
                                  _mm256_permute2x128_si256(odd01, odd2, 0x20));
        h[2 * half + 1] = addCellPair(cells, at, 4 * half + 2, _mm256_permute2x128_si256(even01, even2, 0x31),
                                      _mm256_permute2x128_si256(odd01, odd2, 0x31));
    }
    addPairPulls(h[0], h[1], h[2], h[3], va, vb);
}

constexpr float kUnitScale = 68719476736.0f;  // 2^36, the cells' unit of colour times weight

// One slab of the traced frame: the traced rows first1..end1 - 1 whose cells (four values a pixel, the
// fourth always 0) only the slab's task adds to while it runs.
struct SlabFrame {
    int64_t* cells = nullptr;  // the whole frame's
    int rowLength = 0;
    float extent0 = 0.0f, extent1 = 0.0f;  // the frame
    float first1 = 0.0f, end1 = 0.0f;      // the slab
    float decay = 1.0f;
};

// The slab of one turn of the slab walk over the traced frame: `rows` traced rows of rowLength pixels whose
// cells are `cells`, the turn's rows firstRow..endRow - 1.
inline SlabFrame slabFrame(int64_t* cells, int rowLength, int rows, int firstRow, int endRow, float decay)
{
    SlabFrame frame;
    frame.cells = cells;
    frame.rowLength = rowLength;
    frame.extent0 = static_cast<float>(rowLength);
    frame.extent1 = static_cast<float>(rows);
    frame.first1 = static_cast<float>(firstRow);
    frame.end1 = static_cast<float>(endRow);
    frame.decay = decay;
    return frame;
}

// The lanes of a set that take another step inside the slab: their position inside the slab's rows and
// steps left.
MP_TARGET_AVX2 inline __m256i slabLanes(__m256 p0, __m256 p1, __m256 extent0, __m256 first1, __m256 end1, __m256i left)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 inside =
        _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(p0, zero, _CMP_GE_OQ), _mm256_cmp_ps(p1, first1, _CMP_GE_OQ)),
                      _mm256_and_ps(_mm256_cmp_ps(p0, extent0, _CMP_LT_OQ), _mm256_cmp_ps(p1, end1, _CMP_LT_OQ)));
    return _mm256_and_si256(_mm256_castps_si256(inside), _mm256_cmpgt_epi32(left, _mm256_setzero_si256()));
}

// The registers of one set of eight lanes during a run of steps: position, velocity, weight, steps left,
// the lanes that hold a streak and those of them that take another step.
struct LaneSet {
    __m256 p0, p1, v0, v1, w;
    __m256i left, live, going;
};

// What a slab walk of Groups sets of eight lanes keeps of each lane between runs of steps: position,
// velocity, weight, steps left and whether the lane holds a streak (-1) or idles (0); `live` counts the lanes
// that hold one. A streak (Flame, smoke's Wisp) has the members p0, p1, v0, v1, w and left.
template <int Groups>
struct SlabLanes {
    static constexpr int L = 8 * Groups;
    alignas(32) float p0[L], p1[L], v0[L], v1[L], w[L];
    alignas(32) int left[L], alive[L];
    int live = 0;

    // Lane l takes `item` when `got`, else idles.
    template <class Item>
    void take(int l, const Item& item, bool got)
    {
        p0[l] = item.p0, p1[l] = item.p1, v0[l] = item.v0, v1[l] = item.v1, w[l] = item.w;
        left[l] = got ? item.left : INT_MAX;
        alive[l] = got ? -1 : 0;
        live += got ? 1 : 0;
    }
    MP_TARGET_AVX2 LaneSet load(int g) const
    {
        const int o = 8 * g;
        LaneSet r;
        r.p0 = _mm256_load_ps(p0 + o), r.p1 = _mm256_load_ps(p1 + o);
        r.v0 = _mm256_load_ps(v0 + o), r.v1 = _mm256_load_ps(v1 + o), r.w = _mm256_load_ps(w + o);
        r.left = _mm256_load_si256(reinterpret_cast<const __m256i*>(left + o));
        r.live = _mm256_load_si256(reinterpret_cast<const __m256i*>(alive + o));
        r.going = r.live;
        return r;
    }
    MP_TARGET_AVX2 void store(int g, const LaneSet& r)
    {
        const int o = 8 * g;
        _mm256_store_ps(p0 + o, r.p0), _mm256_store_ps(p1 + o, r.p1);
        _mm256_store_ps(v0 + o, r.v0), _mm256_store_ps(v1 + o, r.v1), _mm256_store_ps(w + o, r.w);
        _mm256_store_si256(reinterpret_cast<__m256i*>(left + o), r.left);
    }
    // Whether every streak of the sets takes another step inside slab `f` (each set's `going` set).
    MP_TARGET_AVX2 static bool allGoing(LaneSet* sets, const SlabFrame& f)
    {
        const __m256 extent0 = _mm256_set1_ps(f.extent0);
        const __m256 first1 = _mm256_set1_ps(f.first1), end1 = _mm256_set1_ps(f.end1);
        bool all = true;
        for (int g = 0; g < Groups; ++g) {
            LaneSet& r = sets[g];
            r.going = slabLanes(r.p0, r.p1, extent0, first1, end1, r.left);
            all = all && _mm256_testc_si256(r.going, r.live);
        }
        return all;
    }
    // After a run (the sets stored): every lane whose streak stopped goes to leave(l, item) with its part in
    // `item` when it is still inside the frame with steps left, then to refill(l) for its next streak.
    template <class Item, class Leave, class Refill>
    MP_TARGET_AVX2 void stopped(const LaneSet* sets, const SlabFrame& f, Leave&& leave, Refill&& refill)
    {
        for (int g = 0; g < Groups; ++g)
            stoppedIn<Item>(g, sets[g], f, leave, refill);
    }
    // The same for set g alone (stored).
    template <class Item, class Leave, class Refill>
    MP_TARGET_AVX2 void stoppedIn(int g, const LaneSet& set, const SlabFrame& f, Leave&& leave, Refill&& refill)
    {
        stoppedIn<Item>(g, _mm256_andnot_si256(set.going, set.live), f, leave, refill);
    }
    // The same for the lanes of set g in `stopped`.
    template <class Item, class Leave, class Refill>
    MP_TARGET_AVX2 void stoppedIn(int g, __m256i stopped, const SlabFrame& f, Leave&& leave, Refill&& refill)
    {
        for (int e = _mm256_movemask_ps(_mm256_castsi256_ps(stopped)); e; e &= e - 1) {
            const int l = 8 * g + __builtin_ctz(e);
            if (left[l] > 0 && p0[l] >= 0.0f && p0[l] < f.extent0 && p1[l] >= 0.0f && p1[l] < f.extent1) {
                Item item;
                item.p0 = p0[l], item.p1 = p1[l], item.v0 = v0[l], item.v1 = v1[l], item.w = w[l];
                item.left = left[l];
                leave(l, item);
            }
            --live;
            refill(l);
        }
    }
};

// Set g of `lanes` into registers: its lane set, colours `c` and their steps `d`.
template <int Groups>
MP_TARGET_AVX2 inline __attribute__((always_inline)) void loadFlameSet(const SlabLanes<Groups>& lanes,
                                                                      const float (*c)[8 * Groups],
                                                                      const float (*d)[8 * Groups], int g,
                                                                      LaneSet& r, __m256* C, __m256* D)
{
    r = lanes.load(g);
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        C[k] = _mm256_load_ps(c[k] + 8 * g);
        D[k] = _mm256_load_ps(d[k] + 8 * g);
    }
}

// The registers of one set of eight flames: its lane set, colours and their steps.
struct FlameSet {
    LaneSet r;
    __m256 C[3], D[3];
};

// Sets G.. of `lanes` into the registers of `sets`, each at its own constant index so that the sets stay
// out of memory.
template <int G, int Groups>
MP_TARGET_AVX2 inline __attribute__((always_inline)) void loadFlameSets(const SlabLanes<Groups>& lanes,
                                                                       const float (*c)[8 * Groups],
                                                                       const float (*d)[8 * Groups], FlameSet* sets)
{
    loadFlameSet(lanes, c, d, G, sets[G].r, sets[G].C, sets[G].D);
    if constexpr (G + 1 < Groups)
        loadFlameSets<G + 1>(lanes, c, d, sets);
}

// What every set's step reads: the slab, its first cell and the constants of the step.
struct FlameStepFrame {
    __m256 decay, extent0, first1, end1;
    __m256i rowLength, idle;
    __m256i rowPair;  // 1 and rowLength, 16 bits each
    int64_t* cells;
};

// A step's units through doubles, for steps whose units may reach 2^31: colour times weight times 2^36
// converted exactly and rounded to the nearest integer (ties to even) by the addition of 1.5 2^52, added to
// the lanes' cells at cellAt, the pulls of those cells added to the velocities.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void addUnitsThroughDoubles(const FlameStepFrame& k,
                                                                                const uint32_t* cellAt,
                                                                                FlameSet& set)
{
    const __m256d rounder = _mm256_set1_pd(0x1.8p52);
    const __m256i rounderBits = _mm256_castpd_si256(rounder);
    __m256i low[3], high[3];
#pragma GCC unroll 3
    for (int j = 0; j < 3; ++j) {
        const __m256 x = _mm256_mul_ps(set.C[j], set.r.w);
        low[j] = _mm256_sub_epi64(
            _mm256_castpd_si256(_mm256_add_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(x)), rounder)), rounderBits);
        high[j] = _mm256_sub_epi64(
            _mm256_castpd_si256(_mm256_add_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(x, 1)), rounder)), rounderBits);
    }
    addQuads64Pull(k.cells, cellAt, low, high, set.r.v0, set.r.v1);
}

// Where the cells of a set's lanes start (cellLanes), an idle lane's at the slab's first cell.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void setCells(const FlameStepFrame& k, const LaneSet& r,
                                                                  uint32_t* cellAt)
{
    const __m256i at = _mm256_blendv_epi8(k.idle, cellLanes(r.p0, r.p1, k.rowLength), r.live);
    _mm256_store_si256(reinterpret_cast<__m256i*>(cellAt), at);
}

// The lanes of a slab walk, their colours and the step's constants, with the calls that take a lane's next
// flame and hand a lane's flame on; the walk of either build starts from here.
template <int Groups, class Next, class Leave>
struct FlameLanes {
    static constexpr int L = 8 * Groups;
    SlabLanes<Groups> lanes;
    alignas(32) float c[3][L], d[3][L];
    FlameStepFrame k;
    const SlabFrame& f;
    Next& next;
    Leave& leave;

    // Every lane with the first flames.
    MP_TARGET_AVX2 FlameLanes(const SlabFrame& frame, Next& n, Leave& l) : f(frame), next(n), leave(l)
    {
        for (int i = 0; i < L; ++i)
            take(i);
        k.decay = _mm256_set1_ps(f.decay);
        k.rowLength = _mm256_set1_epi32(f.rowLength);
        k.rowPair = _mm256_set1_epi32(static_cast<int>((static_cast<uint32_t>(f.rowLength) << 16) | 1u));
        // A lane without a flame adds 0 to the slab's first cell, which is the slab's own. Its weight and
        // colour are 0 (a Flame as it is made), so its units are 0 without masking.
        k.idle = _mm256_set1_epi32(
            static_cast<int>(4u * static_cast<uint32_t>(f.first1) * static_cast<uint32_t>(f.rowLength)));
        k.cells = f.cells;
        k.extent0 = _mm256_set1_ps(f.extent0);
        k.first1 = _mm256_set1_ps(f.first1), k.end1 = _mm256_set1_ps(f.end1);
    }
    // Lane l takes the next flame, or idles.
    void take(int l)
    {
        Flame s;
        lanes.take(l, s, next(s));
        for (int j = 0; j < 3; ++j) {
            c[j][l] = s.c[j];
            d[j][l] = s.d[j];
        }
    }
    // Lane l's flame, whose part in `s` the lanes filled in, on to leave().
    void hand(int l, Flame& s)
    {
        for (int j = 0; j < 3; ++j) {
            s.c[j] = c[j][l];
            s.d[j] = d[j][l];
        }
        leave(s);
    }
    // Set g's lanes in `stopped`, the set stored, handed on and refilled.
    MP_TARGET_AVX2 void refill(int g, __m256i stopped)
    {
        auto handOn = [this](int l, Flame& s) { hand(l, s); };
        auto refill = [this](int l) { take(l); };
        lanes.template stoppedIn<Flame>(g, stopped, f, handOn, refill);
    }
};

// One step of set G, then the same for the sets after it, all in one body. A set whose lanes do not all step
// on inside the slab hands on and refills the lanes that stopped before its step.
template <int G, bool Units32, int Groups, class Walk>
MP_TARGET_AVX2 inline __attribute__((always_inline)) void stepSets(FlameSet* sets, Walk& walk)
{
    const FlameStepFrame& k = walk.k;
    FlameSet& set = sets[G];
    LaneSet& r = set.r;
    r.going = slabLanes(r.p0, r.p1, k.extent0, k.first1, k.end1, r.left);
    if (!_mm256_testc_si256(r.going, r.live)) {
        walk.lanes.store(G, r);
#pragma GCC unroll 3
        for (int j = 0; j < 3; ++j)
            _mm256_store_ps(walk.c[j] + 8 * G, set.C[j]);
        walk.refill(G, _mm256_andnot_si256(r.going, r.live));
        loadFlameSet(walk.lanes, walk.c, walk.d, G, r, set.C, set.D);
    }
    if (!_mm256_testz_si256(r.live, r.live)) {
        alignas(32) uint32_t cellAt[8];
        setCells(k, r, cellAt);
        if constexpr (Units32) {
            __m256i U[3];
#pragma GCC unroll 3
            for (int j = 0; j < 3; ++j)
                U[j] = _mm256_cvtps_epi32(_mm256_mul_ps(set.C[j], r.w));
            addCellQuadsPull(k.cells, cellAt, U[0], U[1], U[2], r.v0, r.v1);
        } else {
            addUnitsThroughDoubles(k, cellAt, set);
        }
        stepOn(k.decay, r.v0, r.v1, r.w, set.C, set.D, r.p0, r.p1, r.left);
    }
    if constexpr (G + 1 < Groups)
        stepSets<G + 1, Units32, Groups>(sets, walk);
}

// Sets G.. from the registers of `sets` back into `lanes` and the colours `c`.
template <int G, int Groups>
MP_TARGET_AVX2 inline __attribute__((always_inline)) void storeFlameSets(SlabLanes<Groups>& lanes,
                                                                        float (*c)[8 * Groups], const FlameSet* sets)
{
    lanes.store(G, sets[G].r);
#pragma GCC unroll 3
    for (int j = 0; j < 3; ++j)
        _mm256_store_ps(c[j] + 8 * G, sets[G].C[j]);
    if constexpr (G + 1 < Groups)
        storeFlameSets<G + 1>(lanes, c, sets);
}

// The walk of one slab: a step adds its colour times weight scaled by 2^36 and rounded to the nearest integer
// (ties to even), as trace() in fire.cpp does, to its pixel's cell. With Units32 every step's units are below
// 2^31 and come from one 32-bit conversion; else they are converted through doubles (exact below 2^51). A
// flame that steps out of the slab while still inside the frame with steps left goes to leave(const Flame&)
// as it stands, to be walked on by the slab it entered; the walk there continues with the same bits.
// next(Flame&) hands out the flames to walk. walkSlabSteps is the AVX2 build: a set whose lanes do not all
// step on inside the slab hands on and refills the lanes that stopped before its next step, while the other
// sets walk on.
template <int Groups, bool Units32, class Next, class Leave>
MP_TARGET_AVX2 void walkSlabSteps(const SlabFrame& f, Next&& next, Leave&& leave)
{
    FlameLanes<Groups, Next, Leave> walk(f, next, leave);
    FlameSet sets[Groups];
    loadFlameSets<0>(walk.lanes, walk.c, walk.d, sets);
    while (walk.lanes.live > 0)
        stepSets<0, Units32, Groups>(sets, walk);
}

// What the AVX-512 build's step reads besides FlameStepFrame: the slab's bounds as float bits. A position p
// that no step can make -0 (the walk starts from whole pixels and only adds) is inside 0 <= p < e exactly
// when its bits are below e's as unsigned integers, and inside f <= p < e when its bits less f's are below
// e's less f's: a negative position's bits, from 2^31 up, lie past both bounds while the frame's sides are
// below 2^15.
struct WideBounds {
    __m256i extent0, first1, rows1;  // bits of extent0, of first1, of end1 less those of first1
    __m256i cellPair;                // 4 and 4 rowLength, 16 bits each, when 4 rowLength fits 15 bits
};

// The registers of one set of eight flames in the AVX-512 build. `left` stays in the lanes' memory and `run`
// counts down the steps every live lane still takes, so a step neither counts nor compares the steps left.
struct WideSet {
    __m256 p0, p1, v0, v1, w;
    __m256 C[3];
    __m256i live;  // -1 for a lane with a flame
    int dead;      // a bit for each lane without one
    int run;
};

// Set g of `lanes` into registers; its run is the fewest steps left of its flames.
template <int Groups>
MP_TARGET_AVX512 inline __attribute__((always_inline)) void loadWideSet(const SlabLanes<Groups>& lanes,
                                                                       const float (*c)[8 * Groups], int g,
                                                                       WideSet& set)
{
    const int o = 8 * g;
    set.p0 = _mm256_load_ps(lanes.p0 + o), set.p1 = _mm256_load_ps(lanes.p1 + o);
    set.v0 = _mm256_load_ps(lanes.v0 + o), set.v1 = _mm256_load_ps(lanes.v1 + o);
    set.w = _mm256_load_ps(lanes.w + o);
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k)
        set.C[k] = _mm256_load_ps(c[k] + o);
    set.live = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes.alive + o));
    set.dead = ~_mm256_movemask_ps(_mm256_castsi256_ps(set.live)) & 0xFF;
    int run = INT_MAX;
    for (int l = 0; l < 8; ++l)
        if (lanes.alive[o + l])
            run = std::min(run, lanes.left[o + l]);
    // The run counts down in a general register: left to itself the compiler keeps it in a vector register
    // and memory, where every step's count costs vector operations.
    asm("" : "+r"(run));
    set.run = run;
}

// Set g back into `lanes` after `taken` steps: the steps left counted down by them. A position of -0, which
// no step makes, goes back as +0, where every step takes it the same way, so the bounds' bits (WideBounds)
// hold for it as well.
template <int Groups>
MP_TARGET_AVX512 inline __attribute__((always_inline)) void storeWideSet(SlabLanes<Groups>& lanes,
                                                                        float (*c)[8 * Groups], int g,
                                                                        const WideSet& set, int taken)
{
    const int o = 8 * g;
    const __m256 zero = _mm256_setzero_ps();
    _mm256_store_ps(lanes.p0 + o, _mm256_add_ps(set.p0, zero));
    _mm256_store_ps(lanes.p1 + o, _mm256_add_ps(set.p1, zero));
    _mm256_store_ps(lanes.v0 + o, set.v0), _mm256_store_ps(lanes.v1 + o, set.v1);
    _mm256_store_ps(lanes.w + o, set.w);
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k)
        _mm256_store_ps(c[k] + o, set.C[k]);
    __m256i* left = reinterpret_cast<__m256i*>(lanes.left + o);
    _mm256_store_si256(left, _mm256_sub_epi32(_mm256_load_si256(left), _mm256_set1_epi32(taken)));
}

// Sets G.. of `lanes` into the registers of `sets`, each at its own constant index so that the sets stay
// out of memory, with their runs in `runs` as well.
template <int G, int Groups>
MP_TARGET_AVX512 inline __attribute__((always_inline)) void loadWideSets(const SlabLanes<Groups>& lanes,
                                                                        const float (*c)[8 * Groups], WideSet* sets,
                                                                        int* runs)
{
    loadWideSet(lanes, c, G, sets[G]);
    runs[G] = sets[G].run;
    if constexpr (G + 1 < Groups)
        loadWideSets<G + 1>(lanes, c, sets, runs);
}

// Sets G.. back into `lanes`, each having taken runs[g] less its run of steps.
template <int G, int Groups>
MP_TARGET_AVX512 inline __attribute__((always_inline)) void storeWideSets(SlabLanes<Groups>& lanes,
                                                                         float (*c)[8 * Groups], const WideSet* sets,
                                                                         const int* runs)
{
    storeWideSet(lanes, c, G, sets[G], runs[G] - sets[G].run);
    if constexpr (G + 1 < Groups)
        storeWideSets<G + 1>(lanes, c, sets, runs);
}

// Lane j of the four lanes (0, 1, 4, 5 or 2, 3, 6, 7) whose units of channels 0 and 1 lie interleaved in t
// (unpacklo or unpackhi of the two) and of channel 2 interleaved with zeros in t2: its three units as the
// four 64-bit values of its cell's addition, the fourth 0, in one two-source permutation that takes the
// zeros from t2, so the four lanes of t share their indices with the other four and need no mask. The units
// are never negative, so they widen by zeroing.
template <int j>
MP_TARGET_AVX512 inline __attribute__((always_inline)) __m256i pairQuad(__m256i t, __m256i t2)
{
    constexpr int p = 2 * j, z = 9 + 4 * (j >> 1);  // the lane's pair in t, a zero of t2 in its half
    const __m256i index = _mm256_setr_epi32(p, z, p + 1, z, 8 + p, z, z, z);
    return _mm256_permutex2var_epi32(t, index, t2);
}

// addCellPair for the two lanes whose cell indices are the low and the high half of `pair`.
MP_TARGET_AVX512 inline __attribute__((always_inline)) __m256i addCellPairAt(int64_t* cells, uint64_t pair,
                                                                          __m256i ul, __m256i um)
{
    __m256i* first = reinterpret_cast<__m256i*>(cells + static_cast<uint32_t>(pair));
    const __m256i a = _mm256_loadu_si256(first);
    _mm256_storeu_si256(first, _mm256_add_epi64(a, ul));
    __m256i* second = reinterpret_cast<__m256i*>(cells + (pair >> 32));
    const __m256i b = _mm256_loadu_si256(second);
    _mm256_storeu_si256(second, _mm256_add_epi64(b, um));
    return _mm256_unpackhi_epi64(a, b);
}

// One step of set G in the AVX-512 build, then the same for the sets after it, all in one body. A set whose
// live lanes do not all step on inside the slab, or one of whose flames has no step left, skips its step;
// returns the sets that skipped, a bit each. A set without a flame steps as well, adding 0 to the slab's
// first cell. D holds the colours' steps of every set, read from memory as the step adds them.
template <int G, bool Units32, bool CellPair, int Groups>
MP_TARGET_AVX512 inline __attribute__((always_inline)) int stepWideSets(WideSet* sets, const FlameStepFrame& k,
                                                                       const WideBounds& b,
                                                                       const float (*D)[8 * Groups])
{
    WideSet& set = sets[G];
    const __mmask8 in0 = _mm256_cmplt_epu32_mask(_mm256_castps_si256(set.p0), b.extent0);
    const __mmask8 in = _mm256_mask_cmplt_epu32_mask(
        in0, _mm256_sub_epi32(_mm256_castps_si256(set.p1), b.first1), b.rows1);
    int stopped = 0;
    if (set.run == 0 || (static_cast<int>(in) | set.dead) != 0xFF) {
        stopped = 1 << G;
    } else {
        --set.run;
        // The cell as one multiply-add of 16-bit halves, column and row times (4, 4 rowLength) or times
        // (1, rowLength) and then 4: every lane that steps is inside the frame, whose sides are below 2^15.
        const __m256i column = _mm256_cvttps_epi32(set.p0), row = _mm256_cvttps_epi32(set.p1);
        const __m256i packed = _mm256_or_si256(column, _mm256_slli_epi32(row, 16));
        const __m256i cell = CellPair ? _mm256_madd_epi16(packed, b.cellPair)
                                      : _mm256_slli_epi32(_mm256_madd_epi16(packed, k.rowPair), 2);
        // Lanes without a flame, which only the end of a turn leaves, add to the slab's first cell.
        const __m256i at = set.dead == 0 ? cell : _mm256_blendv_epi8(k.idle, cell, set.live);
        if constexpr (Units32) {
            // The lanes' indices leave the vector registers two at a time.
            const __m128i atLow = _mm256_castsi256_si128(at), atHigh = _mm256_extracti128_si256(at, 1);
            const uint64_t at01 = static_cast<uint64_t>(_mm_cvtsi128_si64(atLow));
            const uint64_t at23 = static_cast<uint64_t>(_mm_extract_epi64(atLow, 1));
            const uint64_t at45 = static_cast<uint64_t>(_mm_cvtsi128_si64(atHigh));
            const uint64_t at67 = static_cast<uint64_t>(_mm_extract_epi64(atHigh, 1));
            __m256i U[3];
#pragma GCC unroll 3
            for (int j = 0; j < 3; ++j)
                U[j] = _mm256_cvtps_epi32(_mm256_mul_ps(set.C[j], set.w));
            const __m256i zero = _mm256_setzero_si256();
            const __m256i low = _mm256_unpacklo_epi32(U[0], U[1]), high = _mm256_unpackhi_epi32(U[0], U[1]);
            const __m256i low2 = _mm256_unpacklo_epi32(U[2], zero), high2 = _mm256_unpackhi_epi32(U[2], zero);
            const __m256i h01 = addCellPairAt(k.cells, at01, pairQuad<0>(low, low2), pairQuad<1>(low, low2));
            const __m256i h23 = addCellPairAt(k.cells, at23, pairQuad<0>(high, high2), pairQuad<1>(high, high2));
            const __m256i h45 = addCellPairAt(k.cells, at45, pairQuad<2>(low, low2), pairQuad<3>(low, low2));
            const __m256i h67 = addCellPairAt(k.cells, at67, pairQuad<2>(high, high2), pairQuad<3>(high, high2));
            addPairPulls(h01, h23, h45, h67, set.v0, set.v1);
        } else {
            FlameSet units;
            units.r.w = set.w;
            for (int j = 0; j < 3; ++j)
                units.C[j] = set.C[j];
            units.r.v0 = set.v0, units.r.v1 = set.v1;
            alignas(32) uint32_t cellAt[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(cellAt), at);
            addUnitsThroughDoubles(k, cellAt, units);
            set.v0 = units.r.v0, set.v1 = units.r.v1;
        }
        set.w = _mm256_mul_ps(set.w, k.decay);
#pragma GCC unroll 3
        for (int j = 0; j < 3; ++j)
            set.C[j] = _mm256_add_ps(set.C[j], _mm256_load_ps(D[j] + 8 * G));
        set.p0 = _mm256_add_ps(set.p0, set.v0);
        set.p1 = _mm256_add_ps(set.p1, set.v1);
    }
    if constexpr (G + 1 < Groups)
        stopped |= stepWideSets<G + 1, Units32, CellPair, Groups>(sets, k, b, D);
    return stopped;
}

// walkSlabSteps for processors with AVX-512: the sets stay in registers while they step, and when one of them
// skips its step every set goes back to memory while the lanes that stopped hand on and refill, so that no
// set is held across those calls (the AVX2 build, with half the registers, does better refilling each set in
// its place).
template <int Groups, bool Units32, bool CellPair, class Next, class Leave>
MP_TARGET_AVX512 void walkSlabStepsWideIn(const SlabFrame& f, Next& next, Leave& leave)
{
    FlameLanes<Groups, Next, Leave> walk(f, next, leave);
    WideBounds b;
    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    b.extent0 = _mm256_set1_epi32(static_cast<int>(bits(f.extent0)));
    b.first1 = _mm256_set1_epi32(static_cast<int>(bits(f.first1)));
    b.rows1 = _mm256_set1_epi32(static_cast<int>(bits(f.end1) - bits(f.first1)));
    b.cellPair = _mm256_set1_epi32(static_cast<int>((static_cast<uint32_t>(4 * f.rowLength) << 16) | 4u));
    WideSet sets[Groups];
    int runs[Groups];
    loadWideSets<0>(walk.lanes, walk.c, sets, runs);
    while (walk.lanes.live > 0) {
        const int stopped = stepWideSets<0, Units32, CellPair, Groups>(sets, walk.k, b, walk.d);
        if (stopped == 0)
            continue;
        storeWideSets<0>(walk.lanes, walk.c, sets, runs);
        for (int e = stopped; e; e &= e - 1) {
            const int g = __builtin_ctz(e);
            const LaneSet r = walk.lanes.load(g);
            const __m256i going = slabLanes(r.p0, r.p1, walk.k.extent0, walk.k.first1, walk.k.end1, r.left);
            walk.refill(g, _mm256_andnot_si256(going, r.live));
        }
        loadWideSets<0>(walk.lanes, walk.c, sets, runs);
    }
}

// walkSlabStepsWideIn with the cell's multiply-add taking 4 rowLength where it fits 15 bits.
template <int Groups, bool Units32, class Next, class Leave>
MP_TARGET_AVX512 void walkSlabStepsWide(const SlabFrame& f, Next&& next, Leave&& leave)
{
    if (f.rowLength < 8192)
        walkSlabStepsWideIn<Groups, Units32, true>(f, next, leave);
    else
        walkSlabStepsWideIn<Groups, Units32, false>(f, next, leave);
}

#endif

}  // namespace fire

// For tests: the fire's walk adds the sums of each run of steps on one pixel, each sum rounded to the nearest
// unit (halves up), instead of every step's rounded units; the flames are then walked one at a time.
void MP_FireSetRunRoundingForTests(bool on);
