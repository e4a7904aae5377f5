// Smoke: wisps rise from the contours of a local-contrast copy of the image, drift with the wind and the
// glow field and curl, the more the older they get, in a swirl field of six sine waves whose frequencies
// come from the engine generator reseeded at a fixed value ("Variation" reseeds it more often, so it picks
// another set). Their blurred density mixes the smoke colour over the image; a density of 1/3 or more
// covers the pixel.
//
// Wisps are traced in the transposed frame (a traced row is an image column); the transposed glow field
// lives in a block taken before any work, and the flow field is stored in that layout too; both are
// written in one pass over the field. A wisp moves on to another pixel at nearly every step, so each
// step's addition goes into the cells in fixed point by itself. With AVX2 the wisps are walked eight at a
// time with the plain walk's bits, slab by slab of the traced frame (slabwalk.h), so no step needs an atomic
// addition however far the wind blows the wisps.
#include "engine/ops/smooth/smoke.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/mathutil.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/glowfield.h"
#include "engine/ops/smooth/flamelanes.h"
#include "engine/ops/smooth/slabwalk.h"
#include "engine/ops/smooth/streaklanes.h"

namespace smoke {

constexpr float kPi = 3.14159265358979f;

// A wisp between two steps, as the slab walk hands it from one slab to another.
struct Wisp {
    float p0 = 0.0f, p1 = 0.0f, v0 = 0.0f, v1 = 0.0f, w = 0.0f, age = 0.0f, ageStep = 0.0f;
    int left = 0;
};
using Slabs = glow::SlabQueues<Wisp>;

struct State : MP_BandState {
    const unsigned short* field = nullptr;        // smoothed glow field, image layout
    unsigned short* tracedField = nullptr;        // transposed
    float* flow = nullptr;                        // B0..B3 per traced pixel
    const float* waves = nullptr;                 // six tables of w + h values
    int64_t* cells = nullptr;                     // density, traced layout
    glow::OwnedCells owned;                       // the tracing regions' own windows of the cells
    float* density = nullptr;
    float decay = 0.0f, power = 0.0f, wind = 0.0f, k = 0.0f, swirl = 0.0f, quarterArea = 1.0f;
    float colour[3] = {0.1f, 0.1f, 0.1f};
    int cap = 0;
    bool shapes = false;
    bool vector = false;   // wisps walked eight at a time
    Slabs* slabs = nullptr;  // the slab walk's queues while it runs
    bool runSums = false;  // a run's additions on one pixel summed in double first (test switch)
};

std::atomic<bool> runSumsForTests{false};

// Traced rows first_row..end_row - 1 (image columns x) of the transposed field and of the flow field, read
// in tiles of 16 image columns: the field's pulls times k, and the two swirl sums of waves in
// alpha = x - y + h and beta = x + y.
void flowBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width), h = static_cast<size_t>(s.height), n = w + h;
    const float* cos2 = s.waves;
    const float* sin1 = s.waves + n;
    const float* sin3 = s.waves + 2 * n;
    const float* cos4 = s.waves + 3 * n;
    const float* sin5 = s.waves + 4 * n;
    const float* cos6 = s.waves + 5 * n;
    const float strength = 0.333f * 1.4f * s.swirl;
    for (int x0 = t.first_row; x0 < t.end_row; x0 += 16) {
        const int x1 = std::min(x0 + 16, t.end_row);
        for (size_t y = 0; y < h; ++y) {
            const unsigned short* f = s.field + (y * w + x0) * 3;
            for (size_t x = x0; x < static_cast<size_t>(x1); ++x, f += 3) {
                const size_t alpha = x - y + h, beta = x + y, at = x * h + y;
                unsigned short* traced = s.tracedField + 3 * at;
                traced[0] = f[0], traced[1] = f[1], traced[2] = f[2];
                float* b = s.flow + 4 * at;
                b[0] = (f[0] * MP_INV65535 - 0.5f) * s.k;
                b[1] = (f[2] * MP_INV65535 - 0.5f) * s.k;
                b[2] = (cos2[alpha] - sin1[beta] + sin3[alpha]) * strength;
                b[3] = ((cos4[alpha] + sin5[beta] + cos6[beta]) * 0.333f - 0.2f) * 1.4f * s.swirl;
            }
        }
    }
}

// The wisp from traced pixel (a, b), image pixel (b, a), at its first step; false when it takes none. Its
// one colour channel is its age, 0 at the start and 1 / length more each step.
bool begin(const State& s, int a, int b, glow::Streak& g)
{
    const int tw = s.height, th = s.width;
    const size_t start = static_cast<size_t>(b) * tw + a;
    const unsigned short* f = s.tracedField + 3 * start;
    const float opacity =
        s.shapes ? MP_calcGeometryMethodOpacity(b, a, s.width, s.height, s.geometryControl, s.params) : 1.0f;
    float length = glow::streakLength(f[1], 0.001f, static_cast<float>(th), s.quarterArea, opacity);
    if (!(length >= 1.0f) || s.cap < 1)
        return false;
    length = std::fmin(length, static_cast<float>(s.cap));
    g.steps = static_cast<int>(length);
    g.c[0] = 0.0f;
    g.delta[0] = 1.0f / length;
    g.p0 = static_cast<float>(a) + 0.5f, g.p1 = static_cast<float>(b) + 0.5f;
    g.v0 = -0.8f, g.v1 = f[0] * MP_INV65535 - 0.5f + s.wind;
    g.weight = s.power;
    return true;
}

// A wisp from traced pixel (a, b): it deposits its age times its weight, rises faster while young and
// curls more the older it gets.
void trace(const State& s, const glow::CellTarget& target, int a, int b)
{
    glow::Streak g;
    if (!begin(s, a, b, g))
        return;
    const int tw = s.height;
    const float ageStep = g.delta[0];
    float pa = g.p0, pb = g.p1, va = g.v0, vb = g.v1;
    float age = g.c[0], weight = g.weight;
    const float fw = static_cast<float>(tw), fh = static_cast<float>(s.width);
    glow::StreakRun<1> run(target);
    for (int i = 0; i < g.steps; ++i) {
        if (!(pa >= 0.0f && pb >= 0.0f && pa < fw && pb < fh))
            break;
        const size_t at = static_cast<size_t>(static_cast<int>(pb)) * tw + static_cast<int>(pa);
        const float added = age * weight;
        if (s.runSums)
            run.add(at, &added);
        else
            target.add(at, 1, 0, glow::fixedUnits(added));
        const float* flow = s.flow + 4 * at;
        const float q = age * age, q2 = q * q;
        vb = (vb + flow[0] + q2 * flow[2]) * 0.998f;
        va = (va + flow[1] + q2 * flow[3]) * 0.998f - (1.0f - q) * 0.008f;
        pa += va;
        pb += vb;
        age += ageStep;
        weight *= s.decay;
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The flow's pull on eight wisps of the given ages at pixels `at`, as in trace(). Each lane's four flow
// values are one 16-byte load, turned into four vectors of eight.
struct FlowPull {
    const float* flow = nullptr;
    MP_TARGET_AVX2 void operator()(__m256i pixels, __m256i live, __m256 age, __m256& va, __m256& vb) const
    {
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_and_si256(pixels, live));
        const __m256 r0 = pair(at[0], at[4]), r1 = pair(at[1], at[5]), r2 = pair(at[2], at[6]), r3 = pair(at[3], at[7]);
        const __m256 t0 = _mm256_unpacklo_ps(r0, r1), t1 = _mm256_unpackhi_ps(r0, r1);
        const __m256 t2 = _mm256_unpacklo_ps(r2, r3), t3 = _mm256_unpackhi_ps(r2, r3);
        const __m256 f0 = _mm256_shuffle_ps(t0, t2, 0x44), f1 = _mm256_shuffle_ps(t0, t2, 0xEE);
        const __m256 f2 = _mm256_shuffle_ps(t1, t3, 0x44), f3 = _mm256_shuffle_ps(t1, t3, 0xEE);
        const __m256 q = _mm256_mul_ps(age, age), q2 = _mm256_mul_ps(q, q);
        const __m256 keep = _mm256_set1_ps(0.998f);
        vb = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(vb, f0), _mm256_mul_ps(q2, f2)), keep);
        va = _mm256_sub_ps(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(va, f1), _mm256_mul_ps(q2, f3)), keep),
                           _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), q), _mm256_set1_ps(0.008f)));
    }
    // The flow of pixels a and b in the low and high halves.
    MP_TARGET_AVX2 __m256 pair(int a, int b) const
    {
        return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(flow + 4 * static_cast<size_t>(a))),
                                    _mm_loadu_ps(flow + 4 * static_cast<size_t>(b)), 1);
    }
};

// Fetches the flow and, in the region's window, the cell at the pixels two steps on at the present
// velocities (held to the last positions last0 x last1 of the frame): the velocities change little from step
// to step, so the walk seldom waits on memory.
MP_TARGET_AVX2 inline void fetchAhead(const float* flow, const glow::CellTarget& cells, __m256 p0, __m256 p1,
                                      __m256 v0, __m256 v1, __m256 last0, __m256 last1, __m256i rowLength)
{
    const __m256 two = _mm256_set1_ps(2.0f), zero = _mm256_setzero_ps();
    const __m256 q0 = _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(p0, _mm256_mul_ps(v0, two)), zero), last0);
    const __m256 q1 = _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(p1, _mm256_mul_ps(v1, two)), zero), last1);
    alignas(32) int at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), fire::pixelLanes(q0, q1, rowLength));
    for (int l = 0; l < 8; ++l) {
        _mm_prefetch(reinterpret_cast<const char*>(flow + 4 * static_cast<size_t>(at[l])), _MM_HINT_T0);
        const uint32_t inWindow = static_cast<uint32_t>(at[l]) - cells.first;
        if (inWindow < cells.count)
            __builtin_prefetch(cells.own + inWindow, 1);
    }
}

// glow::fixedUnits of eight non-negative floats, floor(x 2^36 + 0.5), in float: x 2^36 is exact, so is its
// fraction, and the units are its floor plus one where the fraction is a half or more. `fits` keeps the
// lanes below 2^31 units.
MP_TARGET_AVX2 inline __m256i unitLanes(__m256 x, __m256& fits)
{
    const __m256 y = _mm256_mul_ps(x, _mm256_set1_ps(static_cast<float>(glow::kFixedOne)));
    const __m256 whole = _mm256_round_ps(y, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m256 up = _mm256_cmp_ps(_mm256_sub_ps(y, whole), _mm256_set1_ps(0.5f), _CMP_GE_OQ);
    fits = _mm256_cmp_ps(y, _mm256_set1_ps(2147483648.0f), _CMP_LT_OQ);
    return _mm256_sub_epi32(_mm256_cvttps_epi32(whole), _mm256_castps_si256(up));
}

// Walks every wisp next(Wisp&) hands out in one slab of the traced frame (slabwalk.h), Groups sets of eight
// side by side, with the plain walk's steps: stop outside the slab or when the budget is spent, add age *
// weight in fixed point at pixel trunc(p1) * rowLength + trunc(p0), pull, weight *= decay, age += its step,
// position += velocity. The slab's task alone adds into its cells, so every lane adds with a plain addition
// (a lane without a wisp adds 0 to the slab's first cell, a lane whose units do not fit 32 bits adds its own
// afterwards). A wisp that steps into another slab while inside the frame with steps left goes to
// leave(const Wisp&) as it stands.
template <int Groups, class Next, class Leave>
MP_TARGET_AVX2 void walkWispSlab(const fire::SlabFrame& f, const FlowPull& pull, Next&& next, Leave&& leave)
{
    constexpr int L = 8 * Groups;
    fire::SlabLanes<Groups> lanes;
    alignas(32) float age[L], ageStep[L];
    alignas(32) int units[8], offsets[8];
    alignas(32) float added[8];

    auto take = [&](int l) {
        Wisp s;
        lanes.take(l, s, next(s));
        age[l] = s.age, ageStep[l] = s.ageStep;
    };
    for (int l = 0; l < L; ++l)
        take(l);

    // the last positions of a pixel inside the frame
    const __m256 last0 = _mm256_set1_ps(f.extent0 - 1.0f), last1 = _mm256_set1_ps(f.extent1 - 1.0f);
    const __m256 decay = _mm256_set1_ps(f.decay);
    const __m256i rowLength = _mm256_set1_epi32(f.rowLength);
    const __m256i idle = _mm256_set1_epi32(static_cast<int>(f.first1) * f.rowLength);
    int64_t* const cells = f.cells;
    glow::CellTarget ahead;  // the whole frame, for fetchAhead
    ahead.cells = ahead.own = cells;
    ahead.count = static_cast<uint32_t>(static_cast<size_t>(f.rowLength) * static_cast<size_t>(f.extent1));
    while (lanes.live > 0) {
        fire::LaneSet R[Groups];
        __m256 A[Groups], D[Groups];
        for (int g = 0; g < Groups; ++g) {
            R[g] = lanes.load(g);
            A[g] = _mm256_load_ps(age + 8 * g), D[g] = _mm256_load_ps(ageStep + 8 * g);
        }
        while (fire::SlabLanes<Groups>::allGoing(R, f)) {
            for (int g = 0; g < Groups; ++g) {
                fire::LaneSet& r = R[g];
                const __m256i at = _mm256_blendv_epi8(idle, fire::pixelLanes(r.p0, r.p1, rowLength), r.live);
                const __m256 deposit = _mm256_mul_ps(A[g], r.w);
                __m256 fits;
                const __m256i u = unitLanes(deposit, fits);
                const __m256i near = _mm256_and_si256(_mm256_castps_si256(fits), r.live);
                _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), at);
                _mm256_store_si256(reinterpret_cast<__m256i*>(units), _mm256_and_si256(u, near));
                for (int l = 0; l < 8; ++l)
                    cells[offsets[l]] += units[l];
                const __m256i rest = _mm256_andnot_si256(near, r.live);
                if (!_mm256_testz_si256(rest, rest)) {
                    _mm256_store_ps(added, deposit);
                    for (int e = _mm256_movemask_ps(_mm256_castsi256_ps(rest)); e; e &= e - 1) {
                        const int l = __builtin_ctz(e);
                        cells[static_cast<uint32_t>(offsets[l])] += glow::fixedUnits(added[l]);
                    }
                }
                fetchAhead(pull.flow, ahead, r.p0, r.p1, r.v0, r.v1, last0, last1, rowLength);
                pull(at, r.live, A[g], r.v0, r.v1);
                r.w = _mm256_mul_ps(r.w, decay);
                A[g] = _mm256_add_ps(A[g], D[g]);
                r.p0 = _mm256_add_ps(r.p0, r.v0);
                r.p1 = _mm256_add_ps(r.p1, r.v1);
                r.left = _mm256_sub_epi32(r.left, _mm256_set1_epi32(1));
            }
        }
        for (int g = 0; g < Groups; ++g) {
            lanes.store(g, R[g]);
            _mm256_store_ps(age + 8 * g, A[g]);
        }
        lanes.template stopped<Wisp>(
            R, f,
            [&](int l, Wisp& s) {
                s.age = age[l], s.ageStep = ageStep[l];
                leave(s);
            },
            take);
    }
}

constexpr int kWispGroups = 2;

// The wisps of one turn on a slab (slabwalk.h).
MP_TARGET_AVX2 void slabBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    Slabs::Turn task(*s.slabs, t.band_index);
    const fire::SlabFrame frame = fire::slabFrame(s.cells, s.height, s.width, task.firstRow(), task.endRow(), s.decay);
    FlowPull pull;
    pull.flow = s.flow;
    auto start = [&s](int a, int b, Wisp& wisp) {
        glow::Streak g;
        if (!begin(s, a, b, g))
            return false;
        wisp.p0 = g.p0, wisp.p1 = g.p1, wisp.v0 = g.v0, wisp.v1 = g.v1, wisp.w = g.weight;
        wisp.age = g.c[0], wisp.ageStep = g.delta[0], wisp.left = g.steps;
        return true;
    };
    walkWispSlab<kWispGroups>(
        frame, pull, [&](Wisp& wisp) { return task.next(wisp, start); },
        [&](const Wisp& wisp) { task.leave(wisp, wisp.p1); });
}
#endif

// The plain walk: wisps start at every second traced column and every second traced row.
void streakBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const glow::CellTarget target = glow::cellTarget(s.owned, t);
    for (int b = t.first_row + (t.first_row & 1); b < t.end_row; b += 2)
        for (int a = 0; a < s.height; a += 2)
            trace(s, target, a, b);
}

// The density of traced rows first_row..end_row - 1: each cell's shared part and its parts in the tracing
// regions' windows summed as they come, so the windows are never merged into the shared cells.
void densityBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t n = static_cast<size_t>(s.height);
    const int64_t* parts[1 + glow::OwnedCells::kMaxRegions];
    constexpr size_t kChunk = 256;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int count = glow::rowParts(s.owned, y, parts);
        float* out = s.density + n * y;
        for (size_t first = 0; first < n; first += kChunk) {
            const size_t length = std::min(kChunk, n - first);
            int64_t sums[kChunk];
            std::memcpy(sums, parts[0] + first, length * sizeof(int64_t));
            for (int p = 1; p < count; ++p)
                for (size_t i = 0; i < length; ++i)
                    sums[i] += parts[p][first + i];
            for (size_t i = 0; i < length; ++i)
                out[first + i] = glow::accumulated(sums[i]);
        }
    }
}

// o = max(0, 1 - sqrt(3 d)); layer = (1 - o) S + o s, blended over the source.
void finishBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width), h = static_cast<size_t>(s.height);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + w * 3 * y;
        unsigned short* out = s.destination + w * 3 * y;
        for (size_t x = 0; x < w; ++x, in += 3, out += 3) {
            const float d = s.density[x * h + y];
            const float o = std::fmax(0.0f, 1.0f - std::sqrt(3.0f * d));
            float base[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float r[3];
            for (int c = 0; c < 3; ++c)
                r[c] = (1.0f - o) * s.colour[c] + o * base[c];
            MP_calcLayerMethodOpacity(base, r, s.blendMode, s.opacity);
            out[0] = MP_FrameTo16(r[0]);
            out[1] = MP_FrameTo16(r[1]);
            out[2] = MP_FrameTo16(r[2]);
        }
    }
}

// The six swirl frequencies: the generator reseeded at 0x12345678, then reseeded from its own draws
// `reseeds` times, then six draws.
void swirlFrequencies(int reseeds, float swirl, int width, int height, float* k)
{
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < reseeds; ++i) {
        const int hi = MP_Random() & 0x7fff;
        const int lo = MP_Random() & 0x7fff;
        MP_SetRandomSeed(hi * 65536 + lo);
    }
    static const float c[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    const float span = static_cast<float>(static_cast<double>(width) + height);
    for (int i = 0; i < 6; ++i)
        k[i] = (static_cast<float>(MP_Random() % 32767) / 32767.0f + 1.5f) * c[i] * kPi * swirl / span;
}

}  // namespace smoke

int MP_calcPixelSmoke(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                      int destinationBpp, MP_Params* params)
{
    using namespace smoke;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    glow::ProgressSplit progress;
    const uint64_t span = static_cast<uint64_t>(width) + static_cast<uint64_t>(height);
    State s;
    glow::ScatterImages images;
    if (int code = glow::prepareScatter(s, MP_GetKernelBlocks(__func__), width, height, source, sourceBpp,
                                        destinationBpp, params, progress, pixels * 8, (pixels + 6 * span) * 4, images);
        code != MP_SUCCESS)
        return code;
    unsigned short* field = images.field;
    unsigned short* tracedField = images.tracedField;
    int64_t* cells = images.cells;
    float* floats = images.floats;
    // The flow field takes the scratch buffer's place of the luminance plane.
    auto* flow = static_cast<float*>(MP_FrameScratch(pixels * 16));
    if (!flow)
        return glow::failure(MP_OUTOFMEMORY);
    const float psf = glow::previewScale(params);
    const float g = static_cast<float>(static_cast<int>(std::sqrt(psf) * glow::slider(params, 0) * 25.0f));

    MP_FrameSetImages(s, width, height, source, destination, params);
    s.swirl = glow::slider(params, 5) + 0.1f;
    s.k = (glow::slider(params, 4) + 0.1f) * 0.2f;
    float k[6];
    swirlFrequencies(static_cast<int>(glow::slider(params, 6) * 100.0f + 9.0f), s.swirl, width, height, k);
    float* waves = floats + pixels;
    for (uint64_t i = 0; i < span; ++i) {
        const float v = static_cast<float>(i);
        waves[i] = std::cos(v * k[1]);
        waves[span + i] = std::sin(v * k[0]);
        waves[2 * span + i] = std::sin(v * k[2]);
        waves[3 * span + i] = std::cos(v * k[3]);
        waves[4 * span + i] = std::sin(v * k[4]);
        waves[5 * span + i] = std::cos(v * k[5]);
    }
    s.field = field;
    s.flow = flow;
    s.waves = waves;
    s.tracedField = tracedField;
    MP_FrameRunRows(flowBand, MP_FrameTask(s), width, MP_FrameBandCount());
    glow::clearCells(cells, pixels);

    s.cells = cells;
    s.density = floats;
    s.decay = glow::streakDecay(0.5f, psf);
    const float dense = 1.2f * glow::slider(params, 2);
    s.power = dense * dense * 0.012f / std::sqrt(psf) + 0.001f;
    s.wind = (2.0f * glow::slider(params, 3) - 1.0f) * 1.5f;
    glow::colourControl(params, 7, s.colour);
    s.quarterArea = static_cast<float>(std::pow(static_cast<double>(pixels), 0.25));
    s.cap = glow::stepCap(s.power, s.decay, width);
    s.shapes = params->geometry_needed != 0;
    s.runSums = runSumsForTests.load(std::memory_order_relaxed);
    s.vector = !s.runSums && MP_VectorLevelNow() != MP_VECTOR_PLAIN && glow::lanesFit(width, height);
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector) {
        // The density is read as the shared cells alone.
        s.owned.cells = cells;
        s.owned.channels = 1;
        s.owned.rowLength = height;
        s.owned.rows = width;
        if (int code = glow::walkSlabs<Wisp>(s, slabBand, width, height, 2, 2); code != MP_SUCCESS)
            return code;
    }
#endif
    if (!s.vector) {
        // The plain walk: most wisps stay within a few hundred traced rows of their start; two regions a
        // worker, and the workers do not wait for each other between batches, so a worker whose slice was
        // cheap takes another at once. Slices of some tens of rows keep the flow a slice's wisps cross in the
        // worker's caches.
        const int regions = glow::balancedRegions();
        glow::ownCells(s.owned, cells, 1, height, width, regions, 256);
        if (int code = glow::traceRegions(streakBand, MP_FrameTask(s), width, glow::batchCount(width, 32), regions);
            code != MP_SUCCESS)
            return code;
    }

    MP_FrameRunRows(densityBand, MP_FrameTask(s), width, MP_FrameBandCount());
    if (MP_MT_BoxBlurFloat(static_cast<int>(2.0f * g + 6.0f), 3, height, width, floats, floats, 4, 4) != 0)
        return glow::failure(MP_OUTOFMEMORY);
    const int code = MP_FrameRunPasses(finishBand, MP_FrameTask(s), height, 0);
    MP_FrameReportDone();
    return code;
}

void MP_SmokeSetRunSumsForTests(bool on) { smoke::runSumsForTests.store(on, std::memory_order_relaxed); }
