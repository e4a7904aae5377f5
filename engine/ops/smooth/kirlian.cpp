// Kirlian glow: glowing streaks around the contours of a softened copy of the image. From every pixel whose
// relative contrast (field channel 1) is high enough a streak starts in the softened pixel's colour, walks
// along the glow field (towards brighter neighbours at "Basis" 1, darker ones at 0), bends with the field
// ("Kohäsion") and a fixed turbulence ("Unruhe"), fades towards a tint and loses weight by the decay every
// step; the streaks are added onto the softened image weighted by "Original". A streak gathers its
// additions on a pixel in float runs of at most 64 steps and hands each run to the cells in fixed point.
// With AVX2 the streaks are walked eight at a time with the plain walk's bits; the runs the lanes hand on
// are queued and added a few hundred at a time. Bent streaks wander far, so they are walked slab by slab of
// rows (slabwalk.h) and no run needs an atomic addition; each pixel's pull on them sits beside its cells, so
// a step waits on one cache line, fetched a few steps early, and four sets of lanes walk side by side to keep
// many such waits in flight.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/flamelanes.h"
#include "engine/ops/smooth/glowfield.h"
#include "engine/ops/smooth/kirlian.h"
#include "engine/ops/smooth/slabwalk.h"
#include "engine/ops/smooth/streaklanes.h"

namespace kirlian {

constexpr int kStepCap = 5000;

using Slabs = glow::SlabQueues<fire::Flame>;

// Values a pixel in the slab walk's cells: its three sums, then its pull on the streaks.
constexpr int kRecord = 4;

// Streaks without turbulence and pull (cohesion kappa, turbulence tau) keep their first direction.
inline bool straightStreaks(float kappa, float tau) { return std::fabs(kappa) < 0.001f && tau < 0.001f; }

struct State : MP_BandState {
    const unsigned short* softened = nullptr;
    const unsigned short* field = nullptr;
    const short* turbulence = nullptr;
    // The cells and the tracing regions' own windows of them: three values a pixel, or four where the slab
    // walk keeps a pixel's pull on the streaks in the fourth (kRecord).
    glow::OwnedCells owned;
    float decay = 0.0f, power = 0.0f, tau = 0.0f, kappa = 0.0f, step = 0.0f, original = 1.0f;
    float tint[3] = {1.0f, 1.0f, 1.0f};
    float quarterArea = 1.0f;  // (w h)^(1/4)
    int cap = 0;
    bool shapes = false;
    bool vector = false;  // streaks walked eight at a time
    Slabs* slabs = nullptr;  // the slab walk's queues while bent streaks are walked in slabs

    bool straight() const { return straightStreaks(kappa, tau); }
};

// The streak from pixel (x, y) at its first step; false when it takes none.
bool begin(const State& s, int x, int y, glow::Streak& g)
{
    const int w = s.width, h = s.height;
    const size_t start = static_cast<size_t>(y) * w + x;
    const unsigned short* f = s.field + 3 * start;
    const float opacity =
        s.shapes ? MP_calcGeometryMethodOpacity(x, y, w, h, s.geometryControl, s.params) : 1.0f;
    // glow::streakLength with |d| taken without a branch, which a pixel's contrast makes a coin toss.
    const float d = std::fabs(f[1] * MP_INV65535 - 0.5f);
    float length = (2.0f * d - 0.005f) * s.quarterArea * (0.5f * kStepCap) * opacity;
    if (!(length >= 1.0f) || s.cap < 1)
        return false;
    const float cap = static_cast<float>(s.cap);
    length = length < cap ? length : cap;
    g.steps = static_cast<int>(length);
    const unsigned short* soft = s.softened + 3 * start;
    for (int k = 0; k < 3; ++k) {
        g.c[k] = soft[k] * MP_INV65535;
        g.delta[k] = (s.tint[k] - g.c[k]) / length;
    }
    g.v0 = (f[0] * MP_INV65535 - 0.5f) * s.step, g.v1 = (f[2] * MP_INV65535 - 0.5f) * s.step;
    g.p0 = static_cast<float>(x), g.p1 = static_cast<float>(y), g.weight = s.power;
    return true;
}

// A streak's additions are gathered in float while it stays on one pixel, for at most kRunSteps steps: a
// streak hands its sum on when it moves to another pixel and when the steps it has left are a multiple of
// kRunSteps, so a streak that lingers on its pixel for thousands of steps still sums at most kRunSteps
// floats at a time.
constexpr int kRunSteps = 64;

// The sum of one run of a streak as the cells take it.
inline int64_t runUnits(float sum) { return glow::fixedUnits(static_cast<double>(sum)); }

// One streak's float runs, handed to the cells as they end.
class FloatRun {
public:
    explicit FloatRun(const glow::CellTarget& target) : target_(target) {}
    ~FloatRun() { handOn(); }
    // Adds v at pixel `at` with `left` steps still to take, this one included.
    void add(size_t at, int left, const float* v)
    {
        if (at != at_ || (left & (kRunSteps - 1)) == 0) {
            handOn();
            at_ = at;
        }
        for (int k = 0; k < 3; ++k)
            sum_[k] += v[k];
    }

private:
    void handOn()
    {
        if (at_ != kNone)
            for (int k = 0; k < 3; ++k)
                target_.add(at_, 3, k, runUnits(sum_[k]));
        sum_[0] = sum_[1] = sum_[2] = 0.0f;
    }
    static constexpr size_t kNone = ~size_t{0};
    glow::CellTarget target_;
    size_t at_ = kNone;
    float sum_[3] = {0.0f, 0.0f, 0.0f};
};

// The test switch's runs: a pixel's additions summed in double for as long as the streak stays.
struct DoubleRun {
    glow::StreakRun<3> run;
    explicit DoubleRun(const glow::CellTarget& target) : run(target) {}
    void add(size_t at, int, const float* v) { run.add(at, v); }
};

std::atomic<bool> doubleRuns{false};
std::atomic<bool> slabWalk{true};

// The streak from pixel (x, y). Straight streaks (no turbulence and no pull) keep their first direction, so
// their loop reads neither the turbulence nor the field along the way.
template <bool Straight, class Run>
void trace(const State& s, const glow::CellTarget& target, int x, int y)
{
    glow::Streak g;
    if (!begin(s, x, y, g))
        return;
    const int w = s.width;
    float c[3] = {g.c[0], g.c[1], g.c[2]};
    const float* delta = g.delta;
    float dx = g.v0, dy = g.v1;
    float px = g.p0, py = g.p1, weight = g.weight;
    const float fw = static_cast<float>(w), fh = static_cast<float>(s.height);
    Run run(target);
    for (int i = 0; i < g.steps; ++i) {
        if (!(px >= 0.0f && py >= 0.0f && px < fw && py < fh))
            break;
        const size_t at = static_cast<size_t>(static_cast<int>(py)) * w + static_cast<int>(px);
        const float added[3] = {c[0] * weight, c[1] * weight, c[2] * weight};
        run.add(at, g.steps - i, added);
        if constexpr (!Straight) {
            const short* turb = s.turbulence + 2 * at;
            const unsigned short* fa = s.field + 3 * at;
            dx += turb[0] * s.tau / 65535.0f + (fa[0] - glow::kNeutral) * s.kappa / 65535.0f;
            dy += turb[1] * s.tau / 65535.0f + (fa[2] - glow::kNeutral) * s.kappa / 65535.0f;
        }
        weight *= s.decay;
        c[0] += delta[0], c[1] += delta[1], c[2] += delta[2];
        px += dx;
        py += dy;
    }
}

template <bool Straight, class Run>
void traceRows(const State& s, const TaskFuncParams& t)
{
    const glow::CellTarget target = glow::cellTarget(s.owned, t);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s.width; ++x)
            trace<Straight, Run>(s, target, x, y);
}

#if MP_HAVE_VECTOR_KERNELS
// Straight streaks keep their velocity.
struct NoPull {
    MP_TARGET_AVX2 void operator()(__m256i, __m256i, __m256&, __m256&) const {}
};

// The pull of the turbulence and the field on eight streaks, as in trace(): dx from turbulence x and field
// channel 0, dy from turbulence y and channel 2. The turbulence holds two 16-bit values a pixel, one 32-bit
// gather; a 32-bit gather at a pixel's field channel 0 reads channels 0 and 1, one at channel 1 reads 1 and
// 2, so no read passes the pixel.
struct BentPull {
    const int* field = nullptr;
    const int* turbulence = nullptr;
    float tau = 0.0f, kappa = 0.0f;
    MP_TARGET_AVX2 void operator()(__m256i at, __m256i live, __m256& dx, __m256& dy) const
    {
        const __m256i zero = _mm256_setzero_si256(), neutral = _mm256_set1_epi32(glow::kNeutral);
        const __m256i index = _mm256_mullo_epi32(at, _mm256_set1_epi32(3));
        const __m256i first = _mm256_mask_i32gather_epi32(zero, field, index, live, 2);
        const __m256i second = _mm256_mask_i32gather_epi32(zero, field, _mm256_add_epi32(index, _mm256_set1_epi32(1)), live, 2);
        const __m256i turb = _mm256_mask_i32gather_epi32(zero, turbulence, at, live, 4);
        const __m256 tx = _mm256_cvtepi32_ps(_mm256_srai_epi32(_mm256_slli_epi32(turb, 16), 16));
        const __m256 ty = _mm256_cvtepi32_ps(_mm256_srai_epi32(turb, 16));
        const __m256 f0 = _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_and_si256(first, _mm256_set1_epi32(0xFFFF)), neutral));
        const __m256 f2 = _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_srli_epi32(second, 16), neutral));
        const __m256 t = _mm256_set1_ps(tau), k = _mm256_set1_ps(kappa), full = _mm256_set1_ps(65535.0f);
        dx = _mm256_add_ps(dx, _mm256_add_ps(_mm256_div_ps(_mm256_mul_ps(tx, t), full),
                                             _mm256_div_ps(_mm256_mul_ps(f0, k), full)));
        dy = _mm256_add_ps(dy, _mm256_add_ps(_mm256_div_ps(_mm256_mul_ps(ty, t), full),
                                             _mm256_div_ps(_mm256_mul_ps(f2, k), full)));
    }
};

// The lanes of each 8-bit mask packed to the front: entry m lists the set lanes of m in order.
struct PackTable {
    alignas(32) int lanes[256][8];
    unsigned char count[256];
    constexpr PackTable() : lanes(), count()
    {
        for (int m = 0; m < 256; ++m) {
            int n = 0;
            for (int l = 0; l < 8; ++l)
                if (m >> l & 1)
                    lanes[m][n++] = l;
            count[m] = static_cast<unsigned char>(n);
        }
    }
};
constexpr PackTable kPack;

// The runs that lanes hand on, queued without a branch per step and added to the cells a few hundred at a
// time: which lanes move on at a step is close to a coin toss, too costly as a branch.
struct RunQueue {
    static constexpr int kSize = 512;
    alignas(32) int pixel[kSize + 8] = {};
    alignas(32) float sum[3][kSize + 8] = {};

    // Adds the first n runs to the cells of Stride values a pixel, eight at a time without a branch per run
    // where all of them fall in the region's own window: each run's cell takes one 256-bit addition of four
    // values whose fourth is 0. With three values a pixel that 0 lands on the next pixel's first value, so the
    // window's last pixel takes the other way; a lane past n adds 0 to the window's first cells.
    template <int Stride>
    MP_TARGET_AVX2 void flush(const glow::CellTarget& target, int n)
    {
        alignas(32) int64_t units[3][8];
        alignas(32) int offsets[8];
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), signBit = _mm256_set1_epi32(INT_MIN);
        const __m256i first = _mm256_set1_epi32(static_cast<int>(target.first));
        // inWindow < quadCells, unsigned, as a signed comparison of both with the sign bit flipped
        const uint32_t quadCells = Stride == 4 || target.count == 0 ? target.count : target.count - 1;
        const __m256i end = _mm256_xor_si256(_mm256_set1_epi32(static_cast<int>(quadCells)), signBit);
        for (int i = 0; i < n; i += 8) {
            // The cells of the runs two groups on are fetched while this group adds (a prefetch never faults).
            for (int l = 16; l < 24; ++l)
                __builtin_prefetch(target.cells + Stride * static_cast<size_t>(static_cast<uint32_t>(pixel[std::min(i + l, n - 1)])), 1);
            __m256d fitsLow = _mm256_castsi256_pd(_mm256_set1_epi64x(-1)), fitsHigh = fitsLow;
            __m256i low[3], high[3];
            for (int k = 0; k < 3; ++k) {
                const __m256 v = _mm256_load_ps(sum[k] + i);
                low[k] = glow::fixedUnitLanes(_mm256_cvtps_pd(_mm256_castps256_ps128(v)), fitsLow);
                high[k] = glow::fixedUnitLanes(_mm256_cvtps_pd(_mm256_extractf128_ps(v, 1)), fitsHigh);
            }
            const int fits = _mm256_movemask_pd(fitsLow) | _mm256_movemask_pd(fitsHigh) << 4;
            const __m256i inWindow = _mm256_sub_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(pixel + i)), first);
            const __m256i valid = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lanes);
            const int owned =
                _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(end, _mm256_xor_si256(inWindow, signBit))));
            if ((((owned & fits) | ~_mm256_movemask_ps(_mm256_castsi256_ps(valid))) & 0xFF) == 0xFF) {
                const __m256i offset = Stride == 4 ? _mm256_slli_epi32(inWindow, 2)
                                                   : _mm256_add_epi32(inWindow, _mm256_add_epi32(inWindow, inWindow));
                _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), _mm256_and_si256(offset, valid));
                const __m256i validLow = _mm256_cvtepi32_epi64(_mm256_castsi256_si128(valid));
                const __m256i validHigh = _mm256_cvtepi32_epi64(_mm256_extracti128_si256(valid, 1));
                for (int k = 0; k < 3; ++k) {
                    low[k] = _mm256_and_si256(low[k], validLow);
                    high[k] = _mm256_and_si256(high[k], validHigh);
                }
                fire::addCellQuads64(target.own, offsets, low, high);
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                _mm256_store_si256(reinterpret_cast<__m256i*>(units[k]), low[k]);
                _mm256_store_si256(reinterpret_cast<__m256i*>(units[k] + 4), high[k]);
            }
            for (int l = 0; l < std::min(8, n - i); ++l)
                for (int k = 0; k < 3; ++k)
                    target.add(static_cast<uint32_t>(pixel[i + l]), Stride, k,
                               fits >> l & 1 ? units[k][l] : runUnits(sum[k][i + l]));
        }
    }
};

// The registers of eight lanes between the loads and stores of their arrays: positions, pulls, weight,
// colours with their steps, the runs' sums, the steps left after the next one and each run's pixel.
struct LaneRegisters {
    __m256 P0, P1, V0, V1, W, C[3], D[3], S[3];
    __m256i left8, prev8;

    MP_TARGET_AVX2 inline __attribute__((always_inline)) void load(const float* p0, const float* p1, const float* v0,
                                                                   const float* v1, const float* w,
                                                                   const float (*c)[8], const float (*d)[8],
                                                                   const float (*sums)[8], const int* left,
                                                                   const int* prev)
    {
        P0 = _mm256_load_ps(p0), P1 = _mm256_load_ps(p1), V0 = _mm256_load_ps(v0), V1 = _mm256_load_ps(v1);
        W = _mm256_load_ps(w);
        for (int k = 0; k < 3; ++k) {
            C[k] = _mm256_load_ps(c[k]);
            D[k] = _mm256_load_ps(d[k]);
            S[k] = _mm256_load_ps(sums[k]);
        }
        left8 = _mm256_load_si256(reinterpret_cast<const __m256i*>(left));
        prev8 = _mm256_load_si256(reinterpret_cast<const __m256i*>(prev));
    }

    // The colour steps d do not change during a walk, so they are not stored back.
    MP_TARGET_AVX2 inline __attribute__((always_inline)) void store(float* p0, float* p1, float* v0, float* v1,
                                                                    float* w, float (*c)[8], float (*sums)[8],
                                                                    int* left, int* prev) const
    {
        _mm256_store_ps(p0, P0), _mm256_store_ps(p1, P1), _mm256_store_ps(v0, V0), _mm256_store_ps(v1, V1);
        _mm256_store_ps(w, W);
        for (int k = 0; k < 3; ++k) {
            _mm256_store_ps(c[k], C[k]);
            _mm256_store_ps(sums[k], S[k]);
        }
        _mm256_store_si256(reinterpret_cast<__m256i*>(left), left8);
        _mm256_store_si256(reinterpret_cast<__m256i*>(prev), prev8);
    }

    // One step of the lanes that go on, onto their pixels `at`.
    template <class Pull>
    MP_TARGET_AVX2 inline __attribute__((always_inline)) void step(__m256i at, __m256 live, __m256 idle,
                                                                   const Pull& pull, __m256 decay, RunQueue& queue,
                                                                   int& queued)
    {
        const __m256i one = _mm256_set1_epi32(1), runMask = _mm256_set1_epi32(kRunSteps - 1);
        // As FloatRun, a lane hands on when it has moved on or has a multiple of kRunSteps steps left (this one
        // included); the others, and the idle lanes, stay.
        const __m256 stay = _mm256_or_ps(idle, _mm256_castsi256_ps(_mm256_andnot_si256(
            _mm256_cmpeq_epi32(_mm256_and_si256(left8, runMask), runMask), _mm256_cmpeq_epi32(at, prev8))));
        {
            // The handing lanes' pixels and sums packed onto the end of the queue.
            const int mask = ~_mm256_movemask_ps(stay) & 0xFF;
            const __m256i order = _mm256_load_si256(reinterpret_cast<const __m256i*>(kPack.lanes[mask]));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(queue.pixel + queued),
                                _mm256_permutevar8x32_epi32(prev8, order));
            for (int k = 0; k < 3; ++k)
                _mm256_storeu_ps(queue.sum[k] + queued, _mm256_permutevar8x32_ps(S[k], order));
            queued += kPack.count[mask];
        }
        for (int k = 0; k < 3; ++k)
            S[k] = _mm256_add_ps(_mm256_and_ps(stay, S[k]), _mm256_mul_ps(C[k], W));
        prev8 = at;
        pull(at, _mm256_castps_si256(live), V0, V1);
        W = _mm256_mul_ps(W, decay);
        for (int k = 0; k < 3; ++k)
            C[k] = _mm256_add_ps(C[k], D[k]);
        P0 = _mm256_add_ps(P0, V0);
        P1 = _mm256_add_ps(P1, V1);
        left8 = _mm256_sub_epi32(left8, one);
    }
};

// Walks every streak next(Streak&) hands out, eight at a time, with the float operations of trace() in
// the same order: a lane whose streak ends takes the next one at once. pull(at, live, dx, dy) bends the
// velocities by what lies at pixel `at` (reading only the lanes in `live`).
template <class Pull, class Next>
MP_TARGET_AVX2 void walkLanes(const glow::LaneFrame& f, const Pull& pull, Next&& next)
{
    alignas(32) float p0[8], p1[8], v0[8], v1[8], w[8], c[3][8], d[3][8], sums[3][8];
    alignas(32) int left[8], prev[8], alive[8];  // left: steps left after the next one
    RunQueue queue;
    int queued = 0;
    int lanesLive = 0;

    // Lane l takes the next streak, or stays idle at the origin when none is left.
    auto take = [&](int l) {
        glow::Streak g;
        const bool got = next(g);
        p0[l] = g.p0, p1[l] = g.p1, v0[l] = g.v0, v1[l] = g.v1, w[l] = g.weight;
        for (int k = 0; k < 3; ++k) {
            c[k][l] = g.c[k];
            d[k][l] = g.delta[k];
            sums[k][l] = 0.0f;
        }
        left[l] = got ? g.steps - 1 : INT_MAX;
        // A streak starts on its own pixel: a hand-on there before its first addition adds 0.
        prev[l] = got ? static_cast<int>(g.p1) * f.rowLength + static_cast<int>(g.p0) : 0;
        alive[l] = got ? -1 : 0;
        lanesLive += got ? 1 : 0;
    };
    for (int l = 0; l < 8; ++l)
        take(l);

    const __m256i width = _mm256_set1_epi32(f.rowLength), height = _mm256_set1_epi32(static_cast<int>(f.extent1));
    const __m256 decay = _mm256_set1_ps(f.decay);
    while (lanesLive > 0) {
        LaneRegisters r;
        r.load(p0, p1, v0, v1, w, c, d, sums, left, prev);
        const __m256 live = _mm256_load_ps(reinterpret_cast<const float*>(alive));
        const __m256 idle = _mm256_xor_ps(live, _mm256_castsi256_ps(_mm256_set1_epi32(-1)));
        __m256 going;
        for (;;) {
            // A lane goes on (sign bit set) while 0 <= p0 < width, 0 <= p1 < height and a step is left. A
            // position is never -0, and one too large for 32 bits, or not a number, truncates to INT_MIN.
            const __m256i ix = _mm256_cvttps_epi32(r.P0), iy = _mm256_cvttps_epi32(r.P1);
            const __m256i below = _mm256_and_si256(_mm256_sub_epi32(ix, width), _mm256_sub_epi32(iy, height));
            const __m256i negative = _mm256_or_si256(_mm256_or_si256(_mm256_castps_si256(_mm256_or_ps(r.P0, r.P1)), r.left8),
                                                     _mm256_or_si256(ix, iy));
            going = _mm256_castsi256_ps(_mm256_andnot_si256(negative, below));
            if (!_mm256_testc_ps(going, live))  // a live lane's streak has ended
                break;
            r.step(_mm256_add_epi32(_mm256_mullo_epi32(iy, width), ix), live, idle, pull, decay, queue, queued);
            if (queued > RunQueue::kSize - 16)  // the queue is flushed outside the step loop
                break;
        }
        r.store(p0, p1, v0, v1, w, c, sums, left, prev);
        for (int ended = _mm256_movemask_ps(_mm256_andnot_ps(going, live)); ended;
             ended &= ended - 1) {
            const int l = __builtin_ctz(ended);
            queue.pixel[queued] = prev[l];
            for (int k = 0; k < 3; ++k)
                queue.sum[k][queued] = sums[k][l];
            ++queued;
            --lanesLive;
            take(l);
        }
        if (queued > RunQueue::kSize - 16) {
            queue.flush<3>(f.cells, queued);
            queued = 0;
        }
    }
    queue.flush<3>(f.cells, queued);
}

// The steps ahead of a bent streak whose record the slab walk fetches.
constexpr int kAhead = 4;

// The arrays of eight lanes between walks: what LaneRegisters holds, and which lanes have a streak.
struct LaneArrays {
    alignas(32) float p0[8], p1[8], v0[8], v1[8], w[8], c[3][8], d[3][8], sums[3][8];
    alignas(32) int left[8], prev[8], alive[8];  // left: steps left after the next one
};

// walkLanes confined to one slab of rows (slabwalk.h): the slab's task alone adds into the slab's cells,
// and a streak that steps into another slab while inside the image with steps left hands on its run and goes
// to leave(const Flame&) as it stands (`left` counting the steps after the next one), to be walked on there
// with the same bits. Groups sets of eight lanes step side by side, so one set's steps fill the wait of
// another on the chain from position to pixel to pull to position.
template <int Groups, class Pull, class Next, class Leave>
MP_TARGET_AVX2 void walkLaneSlab(const fire::SlabFrame& f, const Pull& pull, Next&& next, Leave&& leave)
{
    LaneArrays a[Groups];
    RunQueue queue;
    int queued = 0;
    int lanesLive = 0;
    // Each step of a set may queue eight runs and each end of a streak one, all before the queue is flushed.
    constexpr int kQueueFull = RunQueue::kSize - 16 * Groups;

    // Lane l of set g takes the next streak, or stays idle at the slab's first pixel when none is left. A
    // streak starts, or enters the slab, with nothing gathered on its pixel: a hand-on there before its first
    // addition adds 0.
    const int idlePixel = static_cast<int>(f.first1) * f.rowLength;
    auto take = [&](LaneArrays& m, int l) {
        fire::Flame g;
        const bool got = next(g);
        m.p0[l] = g.p0, m.p1[l] = g.p1, m.v0[l] = g.v0, m.v1[l] = g.v1, m.w[l] = g.w;
        for (int k = 0; k < 3; ++k) {
            m.c[k][l] = g.c[k];
            m.d[k][l] = g.d[k];
            m.sums[k][l] = 0.0f;
        }
        m.left[l] = got ? g.left : INT_MAX;
        m.prev[l] = got ? static_cast<int>(g.p1) * f.rowLength + static_cast<int>(g.p0) : idlePixel;
        m.alive[l] = got ? -1 : 0;
        lanesLive += got ? 1 : 0;
    };
    for (LaneArrays& m : a)
        for (int l = 0; l < 8; ++l)
            take(m, l);

    const __m256i width = _mm256_set1_epi32(f.rowLength);
    const __m256i firstRow = _mm256_set1_epi32(static_cast<int>(f.first1)), endRow = _mm256_set1_epi32(static_cast<int>(f.end1));
    const __m256 decay = _mm256_set1_ps(f.decay);
    const uintptr_t records = reinterpret_cast<uintptr_t>(f.cells);
    // Every run the slab's task hands on lies in the slab, whose cells are its own window (a queue's lane
    // past its end adds 0 to the window's first cell, so that too must be the slab's).
    glow::CellTarget cells;
    cells.cells = f.cells;
    cells.first = static_cast<uint32_t>(static_cast<size_t>(f.first1) * f.rowLength);
    cells.own = f.cells + kRecord * static_cast<size_t>(cells.first);
    cells.count = static_cast<uint32_t>(static_cast<size_t>(f.end1 - f.first1) * f.rowLength);
    while (lanesLive > 0) {
        LaneRegisters r[Groups];
        __m256 live[Groups], idle[Groups], going[Groups];
        for (int g = 0; g < Groups; ++g) {
            LaneArrays& m = a[g];
            r[g].load(m.p0, m.p1, m.v0, m.v1, m.w, m.c, m.d, m.sums, m.left, m.prev);
            live[g] = _mm256_load_ps(reinterpret_cast<const float*>(m.alive));
            idle[g] = _mm256_xor_ps(live[g], _mm256_castsi256_ps(_mm256_set1_epi32(-1)));
        }
        for (;;) {
            // A lane goes on (sign bit set) while 0 <= p0 < width, the slab's first row <= p1 < its end and a
            // step is left. A position is never -0, and one too large for 32 bits, or not a number, truncates
            // to INT_MIN.
            __m256i at[Groups];
            bool ended = false;
            for (int g = 0; g < Groups; ++g) {
                const __m256i ix = _mm256_cvttps_epi32(r[g].P0), iy = _mm256_cvttps_epi32(r[g].P1);
                const __m256i below = _mm256_and_si256(_mm256_sub_epi32(ix, width), _mm256_sub_epi32(iy, endRow));
                const __m256i negative = _mm256_or_si256(
                    _mm256_or_si256(_mm256_castps_si256(_mm256_or_ps(r[g].P0, r[g].P1)), r[g].left8),
                    _mm256_or_si256(_mm256_or_si256(ix, iy), _mm256_sub_epi32(iy, firstRow)));
                going[g] = _mm256_castsi256_ps(_mm256_andnot_si256(negative, below));
                ended = ended || !_mm256_testc_ps(going[g], live[g]);  // a live lane's streak has ended
                at[g] = _mm256_add_epi32(_mm256_mullo_epi32(iy, width), ix);
            }
            if (ended)
                break;
            for (int g = 0; g < Groups; ++g) {
                r[g].step(at[g], live[g], idle[g], pull, decay, queue, queued);
                // The record kAhead steps on, were the velocity to stay, is fetched meanwhile: the pull
                // changes a velocity by hundredths of a pixel a step, so the guess is mostly right.
                const __m256 ahead = _mm256_set1_ps(static_cast<float>(kAhead));
                const __m256i ax = _mm256_cvttps_epi32(_mm256_add_ps(r[g].P0, _mm256_mul_ps(r[g].V0, ahead)));
                const __m256i ay = _mm256_cvttps_epi32(_mm256_add_ps(r[g].P1, _mm256_mul_ps(r[g].V1, ahead)));
                alignas(32) uint32_t guess[8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(guess), _mm256_add_epi32(_mm256_mullo_epi32(ay, width), ax));
                for (int l = 0; l < 8; ++l)  // a prefetch never faults
                    __builtin_prefetch(reinterpret_cast<const void*>(records + kRecord * sizeof(int64_t) * guess[l]));
            }
            if (queued > kQueueFull)  // the queue is flushed outside the step loop
                break;
        }
        for (int g = 0; g < Groups; ++g) {
            LaneArrays& m = a[g];
            r[g].store(m.p0, m.p1, m.v0, m.v1, m.w, m.c, m.sums, m.left, m.prev);
            for (int ended = _mm256_movemask_ps(_mm256_andnot_ps(going[g], live[g])); ended; ended &= ended - 1) {
                const int l = __builtin_ctz(ended);
                queue.pixel[queued] = m.prev[l];
                for (int k = 0; k < 3; ++k)
                    queue.sum[k][queued] = m.sums[k][l];
                ++queued;
                if (m.left[l] >= 0 && m.p0[l] >= 0.0f && m.p1[l] >= 0.0f && m.p0[l] < f.extent0 &&
                    m.p1[l] < f.extent1) {
                    fire::Flame g;
                    g.p0 = m.p0[l], g.p1 = m.p1[l], g.v0 = m.v0[l], g.v1 = m.v1[l], g.w = m.w[l];
                    for (int k = 0; k < 3; ++k) {
                        g.c[k] = m.c[k][l];
                        g.d[k] = m.d[k][l];
                    }
                    g.left = m.left[l];
                    leave(g);
                }
                --lanesLive;
                take(m, l);
            }
        }
        if (queued > kQueueFull) {
            queue.flush<kRecord>(cells, queued);
            queued = 0;
        }
    }
    queue.flush<kRecord>(cells, queued);
}

// Straight streaks sixteen at a time, as walkLanes walks them eight at a time: every lane takes the float
// operations of trace() in the same order, and the handing lanes' runs are packed onto the queue by a
// compress.
template <class Next>
MP_TARGET_AVX512 void walkStraight16(const glow::LaneFrame& f, Next&& next)
{
    alignas(64) float p0[16], p1[16], v0[16], v1[16], w[16], c[3][16], d[3][16], sums[3][16];
    alignas(64) int left[16], prev[16];  // left: steps left after the next one
    RunQueue queue;
    int queued = 0;
    int lanesLive = 0;
    __mmask16 live = 0;

    // Lane l takes the next streak, or stays idle at the origin when none is left.
    auto take = [&](int l) {
        glow::Streak g;
        const bool got = next(g);
        p0[l] = g.p0, p1[l] = g.p1, v0[l] = g.v0, v1[l] = g.v1, w[l] = g.weight;
        for (int k = 0; k < 3; ++k) {
            c[k][l] = g.c[k];
            d[k][l] = g.delta[k];
            sums[k][l] = 0.0f;
        }
        left[l] = got ? g.steps - 1 : INT_MAX;
        // A streak starts on its own pixel: a hand-on there before its first addition adds 0.
        prev[l] = got ? static_cast<int>(g.p1) * f.rowLength + static_cast<int>(g.p0) : 0;
        const __mmask16 bit = static_cast<__mmask16>(1u << l);
        live = static_cast<__mmask16>(got ? live | bit : live & ~bit);
        lanesLive += got ? 1 : 0;
    };
    for (int l = 0; l < 16; ++l)
        take(l);

    const __m512i width = _mm512_set1_epi32(f.rowLength), height = _mm512_set1_epi32(static_cast<int>(f.extent1));
    const __m512 decay = _mm512_set1_ps(f.decay);
    const __m512i one = _mm512_set1_epi32(1), runMask = _mm512_set1_epi32(kRunSteps - 1);
    const __m512i zero = _mm512_setzero_si512();
    while (lanesLive > 0) {
        __m512 P0 = _mm512_load_ps(p0), P1 = _mm512_load_ps(p1);
        const __m512 V0 = _mm512_load_ps(v0), V1 = _mm512_load_ps(v1);
        __m512 W = _mm512_load_ps(w);
        __m512 C[3], D[3], S[3];
        for (int k = 0; k < 3; ++k) {
            C[k] = _mm512_load_ps(c[k]);
            D[k] = _mm512_load_ps(d[k]);
            S[k] = _mm512_load_ps(sums[k]);
        }
        __m512i left16 = _mm512_load_si512(left);
        __m512i prev16 = _mm512_load_si512(prev);
        __mmask16 going;
        for (;;) {
            // As walkLanes: a lane goes on while 0 <= p0 < width, 0 <= p1 < height and a step is left.
            const __m512i ix = _mm512_cvttps_epi32(P0), iy = _mm512_cvttps_epi32(P1);
            const __m512i below = _mm512_and_si512(_mm512_sub_epi32(ix, width), _mm512_sub_epi32(iy, height));
            const __m512i positions = _mm512_or_si512(_mm512_castps_si512(P0), _mm512_castps_si512(P1));
            const __m512i negative = _mm512_or_si512(_mm512_or_si512(positions, left16), _mm512_or_si512(ix, iy));
            going = _mm512_cmplt_epi32_mask(_mm512_andnot_si512(negative, below), zero);
            if ((going & live) != live)  // a live lane's streak has ended
                break;
            const __m512i at = _mm512_add_epi32(_mm512_mullo_epi32(iy, width), ix);
            // As FloatRun, a lane hands on when it has moved on or has a multiple of kRunSteps steps left
            // (this one included); the others, and the idle lanes, stay.
            const __mmask16 unbroken = _mm512_cmpneq_epi32_mask(_mm512_and_si512(left16, runMask), runMask);
            const __mmask16 stay = static_cast<__mmask16>(~live | _mm512_mask_cmpeq_epi32_mask(unbroken, at, prev16));
            const __mmask16 hand = static_cast<__mmask16>(~stay);
            _mm512_storeu_si512(queue.pixel + queued, _mm512_maskz_compress_epi32(hand, prev16));
            for (int k = 0; k < 3; ++k)
                _mm512_storeu_ps(queue.sum[k] + queued, _mm512_maskz_compress_ps(hand, S[k]));
            queued += kPack.count[hand & 0xFF] + kPack.count[hand >> 8];
            for (int k = 0; k < 3; ++k)
                S[k] = _mm512_add_ps(_mm512_maskz_mov_ps(stay, S[k]), _mm512_mul_ps(C[k], W));
            prev16 = at;
            W = _mm512_mul_ps(W, decay);
            for (int k = 0; k < 3; ++k)
                C[k] = _mm512_add_ps(C[k], D[k]);
            P0 = _mm512_add_ps(P0, V0);
            P1 = _mm512_add_ps(P1, V1);
            left16 = _mm512_sub_epi32(left16, one);
            if (queued > RunQueue::kSize - 32)  // the queue is flushed outside the step loop
                break;
        }
        _mm512_store_ps(p0, P0), _mm512_store_ps(p1, P1);
        _mm512_store_ps(w, W);
        for (int k = 0; k < 3; ++k) {
            _mm512_store_ps(c[k], C[k]);
            _mm512_store_ps(sums[k], S[k]);
        }
        _mm512_store_si512(left, left16);
        _mm512_store_si512(prev, prev16);
        for (unsigned ended = live & ~going & 0xFFFFu; ended; ended &= ended - 1) {
            const int l = __builtin_ctz(ended);
            queue.pixel[queued] = prev[l];
            for (int k = 0; k < 3; ++k)
                queue.sum[k][queued] = sums[k][l];
            ++queued;
            --lanesLive;
            take(l);
        }
        if (queued > RunQueue::kSize - 32) {
            queue.flush<3>(f.cells, queued);
            queued = 0;
        }
    }
    queue.flush<3>(f.cells, queued);
}

// The streaks of the band's rows, started block by block of kBlockColumns columns: the streaks of
// neighbouring pixels cover much the same cells, and a block's streaks add to them while they are still in
// the cache.
constexpr int kBlockColumns = 32;

// Hands out the streaks of the band's rows in that order.
class BandStreaks {
public:
    BandStreaks(const State& s, const TaskFuncParams& t)
        : s_(s), first_(t.first_row), end_(t.end_row), y_(t.first_row)
    {
    }
    bool operator()(glow::Streak& g)
    {
        for (; x0_ < s_.width; x0_ += kBlockColumns, y_ = first_, x_ = x0_) {
            const int x1 = std::min(s_.width, x0_ + kBlockColumns);
            for (; y_ < end_; ++y_, x_ = x0_)
                while (x_ < x1)
                    if (begin(s_, x_++, y_, g))
                        return true;
        }
        return false;
    }

private:
    const State& s_;
    int first_, end_;
    int x0_ = 0, x_ = 0, y_;
};

// Eight at a time; straight streaks sixteen at a time where the processor has AVX-512.
template <class Pull>
MP_TARGET_AVX2 void laneRows(const State& s, const TaskFuncParams& t, const Pull& pull)
{
    const glow::LaneFrame frame = glow::laneFrame(glow::cellTarget(s.owned, t), s.width, s.height, s.decay);
    BandStreaks streaks(s, t);
    if constexpr (std::is_same_v<Pull, NoPull>)
        if (MP_VectorLevelNow() >= MP_VECTOR_AVX512) {
            walkStraight16(frame, streaks);
            return;
        }
    walkLanes(frame, pull, streaks);
}

#endif

// The slab walk's records of rows first_row..end_row - 1: per pixel its three cells, cleared, and in the
// fourth value what trace() adds to dx and dy there, two floats. A streak reads the pull of the pixel whose
// cells its run will add to, so one cache line serves both.
void recordBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (size_t at = static_cast<size_t>(t.first_row) * s.width; at < static_cast<size_t>(t.end_row) * s.width; ++at) {
        const short* turb = s.turbulence + 2 * at;
        const unsigned short* fa = s.field + 3 * at;
        const float pull[2] = {turb[0] * s.tau / 65535.0f + (fa[0] - glow::kNeutral) * s.kappa / 65535.0f,
                               turb[1] * s.tau / 65535.0f + (fa[2] - glow::kNeutral) * s.kappa / 65535.0f};
        int64_t* record = s.owned.cells + kRecord * at;
        record[0] = record[1] = record[2] = 0;
        std::memcpy(record + 3, pull, sizeof pull);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The pull of the records on eight streaks: dx gains the first float of a pixel's fourth value, dy the
// second.
struct RecordPull {
    const int64_t* records = nullptr;
    MP_TARGET_AVX2 void operator()(__m256i at, __m256i live, __m256& dx, __m256& dy) const
    {
        // The pixels go through memory: eight scalar loads take less of the vector units than extractions.
        alignas(32) uint32_t pixel[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(pixel), _mm256_and_si256(at, live));
        __m128 pairs[4];  // pixels 2i and 2i + 1
        for (int i = 0; i < 4; ++i) {
            const auto* a = reinterpret_cast<const __m128i*>(records + kRecord * static_cast<size_t>(pixel[2 * i]) + 3);
            const auto* b = reinterpret_cast<const __m128i*>(records + kRecord * static_cast<size_t>(pixel[2 * i + 1]) + 3);
            pairs[i] = _mm_castsi128_ps(_mm_unpacklo_epi64(_mm_loadl_epi64(a), _mm_loadl_epi64(b)));
        }
        const __m256 even = _mm256_set_m128(pairs[2], pairs[0]), odd = _mm256_set_m128(pairs[3], pairs[1]);
        dx = _mm256_add_ps(dx, _mm256_shuffle_ps(even, odd, 0x88));
        dy = _mm256_add_ps(dy, _mm256_shuffle_ps(even, odd, 0xDD));
    }
};

// Sets of eight bent streaks walked side by side: a step mostly waits on its pixel's record in memory, and
// with the records fetched kAhead steps early four sets keep enough of those waits in flight.
constexpr int kSlabGroups = 4;

// The bent streaks of one turn on a slab (slabwalk.h), started in blocks of kBlockColumns columns.
MP_TARGET_AVX2 void slabBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    Slabs::Turn task(*s.slabs, t.band_index);
    const fire::SlabFrame frame =
        fire::slabFrame(s.owned.cells, s.width, s.height, task.firstRow(), task.endRow(), s.decay);
    RecordPull pull;
    pull.records = s.owned.cells;
    auto start = [&s](int x, int y, fire::Flame& f) {
        glow::Streak g;
        if (!begin(s, x, y, g))
            return false;
        f.p0 = g.p0, f.p1 = g.p1, f.v0 = g.v0, f.v1 = g.v1, f.w = g.weight;
        for (int k = 0; k < 3; ++k) {
            f.c[k] = g.c[k];
            f.d[k] = g.delta[k];
        }
        f.left = g.steps - 1;
        return true;
    };
    walkLaneSlab<kSlabGroups>(
        frame, pull, [&](fire::Flame& f) { return task.next(f, start); },
        [&](const fire::Flame& f) { task.leave(f, f.p1); });
}
#endif

void streakBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const bool straight = s.straight();
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector) {
        if (straight) {
            laneRows(s, t, NoPull{});
        } else {
            BentPull pull;
            pull.field = reinterpret_cast<const int*>(s.field);
            pull.turbulence = reinterpret_cast<const int*>(s.turbulence);
            pull.tau = s.tau;
            pull.kappa = s.kappa;
            laneRows(s, t, pull);
        }
        return;
    }
#endif
    const bool exact = doubleRuns.load(std::memory_order_relaxed);
    if (straight && exact)
        traceRows<true, DoubleRun>(s, t);
    else if (exact)
        traceRows<false, DoubleRun>(s, t);
    else if (straight)
        traceRows<true, FloatRun>(s, t);
    else
        traceRows<false, FloatRun>(s, t);
}

// layer = min(1, Original * softened + streaks) per channel. The streaks of a row are its shared cells plus
// the tracing windows that hold the row, added up when the row's first pixel asks for them instead of
// merged into the cells first.
class Layer {
public:
    explicit Layer(const State& s)
        : s_(s), cells_(std::make_unique<int64_t[]>(static_cast<size_t>(s.owned.channels) * s.width))
    {
    }
    void operator()(int x, int y, float* r)
    {
        if (y != row_)
            gather(y);
        const size_t at = static_cast<size_t>(y) * s_.width + x;
        const unsigned short* soft = s_.softened + 3 * at;
        const int64_t* cell = cells_.get() + static_cast<size_t>(s_.owned.channels) * x;
        for (int k = 0; k < 3; ++k) {
            const float v = s_.original * soft[k] * MP_INV65535 + glow::accumulated(cell[k]);
            r[k] = v < 1.0f ? v : 1.0f;  // as std::fmin(1, v), without the library call
        }
    }

private:
    void gather(int y)
    {
        row_ = y;
        const int64_t* parts[1 + glow::OwnedCells::kMaxRegions];
        const int n = glow::rowParts(s_.owned, y, parts);
        int64_t* out = cells_.get();
        const size_t count = static_cast<size_t>(s_.owned.channels) * s_.width;
        std::copy(parts[0], parts[0] + count, out);
        for (int p = 1; p < n; ++p)
            for (size_t i = 0; i < count; ++i)
                out[i] += parts[p][i];
    }

    const State& s_;
    std::unique_ptr<int64_t[]> cells_;  // the row's sums
    int row_ = -1;
};

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    Layer layer(s);
    MP_FramePlainRows(s, t, [&layer](const unsigned short*, const float*, float* r, int x, int y) { layer(x, y, r); });
}

void fullBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    Layer layer(s);
    MP_FrameBlendRows(s, t, [&layer](const unsigned short*, const float*, float* r, int x, int y) { layer(x, y, r); });
}

}  // namespace kirlian

void MP_KirlianSetDoubleRuns(bool on) { kirlian::doubleRuns.store(on, std::memory_order_relaxed); }
void MP_KirlianSetSlabWalk(bool on) { kirlian::slabWalk.store(on, std::memory_order_relaxed); }

int MP_calcPixelKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBpp, int destinationBpp, MP_Params* params)
{
    using namespace kirlian;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    glow::ProgressSplit progress;
    auto* softened = static_cast<unsigned short*>(glow::workBlock(glow::Block::Working, pixels * 6));
    auto* field = softened ? static_cast<unsigned short*>(glow::workBlock(glow::Block::Field, pixels * 6)) : nullptr;
    const float b = 1.0f - 2.0f * glow::slider(params, 4);
    const float sign = b > 0.0f ? 1.0f : (b < 0.0f ? -1.0f : 0.0f);
    const float kappa = -0.05f * sign * (2.0f * glow::slider(params, 5) - 1.0f);
    const float tau = glow::slider(params, 6) * 0.02f;
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN && glow::lanesFit(width, height) &&
                        !doubleRuns.load(std::memory_order_relaxed);
    // Bent streaks wander far: walked eight at a time, they go slab by slab of rows, so no step needs an
    // atomic addition, with each pixel's pull kept beside its cells (without that memory they take the
    // regions' walk). Their records take the block of the field's running sums, asked for first at the
    // records' larger size: the sums are done with before the records are written, and a fresh block's first
    // touch costs more than the walk's set-up.
    bool slabbed = MP_HAVE_VECTOR_KERNELS && vector && !straightStreaks(kappa, tau) &&
                   slabWalk.load(std::memory_order_relaxed);
    int64_t* cells = nullptr;
    if (field && slabbed)
        cells = static_cast<int64_t*>(glow::workBlock(glow::Block::Sums, pixels * 8 * kRecord));
    slabbed = cells != nullptr;
    if (field && !cells)
        cells = static_cast<int64_t*>(glow::workBlock(glow::Block::Cells, pixels * 24));
    if (!cells)
        return glow::failure(MP_OUTOFMEMORY);
    // The pre-pass hands its result to the softened image in one copy on one thread, which would fault a grown
    // block's pages in one by one: they are faulted in on every worker first.
    static thread_local const void* touched = nullptr;
    static thread_local uint64_t touchedBytes = 0;
    if (softened != touched || pixels * 6 > touchedBytes) {
        MP_MT_TouchPages(softened, pixels * 6);
        touched = softened, touchedBytes = pixels * 6;
    }

    // The softened image: edge-preserving smoothing of radius 0.1 with "Glättung" as its sharpness, over a
    // footprint of 50 pixels at full size.
    const float psf = glow::previewScale(params);
    MP_Params copy = *params;
    glow::prePassRecord(copy, 0.1f, glow::slider(params, 0));
    const float footprint = psf * 50.0f * params->unit_kernel_multiplier;
    MP_calcKernelWidths(footprint > 0.0f ? (footprint < 1e6f ? static_cast<int>(footprint) : 1000000) : 0, &copy);
    progress.enterPrePass();
    if (int code = MP_calcPixelImageSmooth(width, height, source, softened, sourceBpp, destinationBpp, &copy);
        code != MP_SUCCESS)
        return glow::failure(code);
    progress.enterTracing();

    State s;
    float* plane = nullptr;
    if (glow::prepareField(s, MP_GetKernelBlocks(__func__), width, height, softened, field, params, &plane) !=
        MP_SUCCESS)
        return glow::failure(MP_OUTOFMEMORY);
    if (!slabbed)
        glow::clearCells(cells, pixels * 3);

    MP_FrameSetImages(s, width, height, source, destination, params);
    s.softened = softened;
    s.field = field;
    s.decay = glow::streakDecay(glow::slider(params, 1), psf);
    s.power = glow::slider(params, 2) * 0.012f / std::sqrt(psf) + 0.001f;
    s.original = glow::slider(params, 3);
    s.step = 5.0f * b;
    s.kappa = kappa;
    s.tau = tau;
    // The luminance plane is done with: the turbulence field takes its place where the streaks bend. Straight
    // streaks never read it, but the generator moves on by its draws all the same.
    short* turbulence = s.straight() ? nullptr : reinterpret_cast<short*>(plane);
    glow::drawTurbulence(width, height, turbulence);
    s.turbulence = turbulence;
    glow::normalisedTint(params, 7, s.tint);
    s.quarterArea = static_cast<float>(std::pow(static_cast<double>(pixels), 0.25));
    s.cap = glow::stepCap(s.power, s.decay, kStepCap);
    s.shapes = params->geometry_needed != 0;
    s.vector = vector;
#if MP_HAVE_VECTOR_KERNELS
    if (slabbed) {
        s.owned.cells = cells;
        s.owned.channels = kRecord;
        s.owned.rowLength = width;
        s.owned.rows = height;
        MP_FrameRunRows(recordBand, MP_FrameTask(s), height, MP_FrameBandCount());
        glow::SlabWalk<fire::Flame> plan;
        plan.setUp(height, width, 1, 1);
        plan.blockWidth = kBlockColumns;
        Slabs queues(plan);
        s.slabs = &queues;
        const int code = queues.run(slabBand, MP_FrameTask(s));
        s.slabs = nullptr;
        if (code != MP_SUCCESS)
            return code;
    }
#endif
    if (!slabbed) {
        // Most streaks end within a few hundred rows of their start. The regions take their slices without
        // waiting for each other between batches, two regions a worker.
        const int regions = glow::balancedRegions();
        glow::ownCells(s.owned, cells, 3, width, height, regions, 256);
        // Batches of several rows (two at least, so the progress moves) let laneRows start its streaks in
        // blocks.
        if (int code = glow::traceRegions(streakBand, MP_FrameTask(s), height,
                                          std::max(2, glow::batchCount(height, 16)), regions);
            code != MP_SUCCESS)
            return code;
    }
    // Four bands a worker: a row costs more where more tracing windows hold it, and a pass waits for its
    // slowest band.
    const int code = MP_FrameRunPasses(s.blend ? fullBand : plainBand, MP_FrameTask(s), height, 0, 4);
    MP_FrameReportDone();
    return code;
}
