// Variance and iterative denoise. Variance denoise is the edge-preserving image smoothing with a radius of
// up to 50 pixels walked at every offset: each pixel moves towards the bilateral mean of its footprint,
// less where the neighbours' luminance differs from its own. Iterative denoise follows one variance run
// with N min-max passes whose strength falls linearly from v to v / N: each pass scales a pixel's channels
// by one factor that pulls its luminance towards the mean of its 3 x 3 neighbourhood, fully where that is
// flat and less the larger its spread. The result is blended over the source at the end.
//
// Where the processor has AVX-512 the variance run keeps no image-sized work memory (but a copy of the
// source when it runs in place): each band carries a ring of the 2 r + 1 source rows its footprints reach
// (the 16-bit luminance and the colour split into float rows), filled a row at a time as the band moves
// down, and writes its rows straight to the destination. The sums are the smoothing's walk lane by lane
// (same products, same order), so the result is the same bit for bit; other processors run the
// smoothing's own driver.
#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>
#include <new>
#include <thread>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/denoise/finish.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/frame/window.h"
#include "engine/ops/smooth/drivers.h"

namespace variance {

// A ring row: the luminance row (16-bit), then the red, green and blue rows as floats, `stride` columns each.
constexpr size_t kRowBytes = 2 + 3 * 4;
constexpr int kGroup = 32;    // pixels a kernel call sums: two vectors of sixteen

struct State : MP_BandState {
    const MP_Window* window = nullptr;
    const double* pairs = nullptr;  // T[d] = 1 / (d / 65535 + 0.05) and Pw[d] = (d / 65535)^e as float pairs
    const float* curve = nullptr;   // the masking curve C by luminance
    bool panorama = false;
    int pad = 0;           // columns of a ring row left of column 0: the widest footprint row
    size_t stride = 0;     // elements of one channel row of the ring
    int slots = 0;         // ring rows: 2 r + 1
    size_t ringSize = 0;   // bytes of one ring, its sums rows after them
    size_t sumStride = 0;  // floats of one sums row (the width rounded up to kGroup)
    unsigned char* rings = nullptr;
    std::atomic<bool>* taken = nullptr;  // one flag a ring
    int ringCount = 0;
};

// The luminance and the colour channel c (0 red, 1 green, 2 blue) of ring row `slot` (image row k is in
// slot k % slots), at column 0.
inline unsigned short* lumRow(const State& s, unsigned char* ring, int slot)
{
    return reinterpret_cast<unsigned short*>(ring + static_cast<size_t>(slot) * kRowBytes * s.stride) + s.pad;
}
inline float* colourRow(const State& s, unsigned char* ring, int slot, int c)
{
    unsigned char* row = ring + static_cast<size_t>(slot) * kRowBytes * s.stride;
    return reinterpret_cast<float*>(row + 2 * s.stride) + static_cast<size_t>(c) * s.stride + s.pad;
}

// The columns of a ring row beside the image: the wrapped columns in panorama mode (the walk wraps), else
// zeros, which the kernel masks.
template <class T>
void padRow(const State& s, T* row)
{
    const int w = s.width, end = static_cast<int>(s.stride) - s.pad;
    for (int j = -s.pad; j < 0; ++j)
        row[j] = s.panorama ? row[MP_WindowWrap(j, w)] : T(0);
    for (int j = w; j < end; ++j)
        row[j] = s.panorama ? row[MP_WindowWrap(j, w)] : T(0);
}

// Image row k into its ring row: the luminance as the luminance band gives it, the channels split.
void fillRow(const State& s, unsigned char* ring, int k)
{
    const int w = s.width;
    const unsigned short* in = s.source + 3 * static_cast<size_t>(w) * static_cast<size_t>(k);
    MP_BandState one;
    one.width = w;
    one.source = in;
    const int slot = k % s.slots;
    one.luminancePlane = lumRow(s, ring, slot);
    TaskFuncParams t{};
    t.end_row = 1;
    t.params = s.params;
    t.shared = &one;
    MP_calcLuminanceBand(t);
    padRow(s, one.luminancePlane);
    float* rows[3] = {colourRow(s, ring, slot, 0), colourRow(s, ring, slot, 1), colourRow(s, ring, slot, 2)};
    for (int x = 0; x < w; ++x) {
        rows[0][x] = in[3 * x];
        rows[1][x] = in[3 * x + 1];
        rows[2][x] = in[3 * x + 2];
    }
    for (float* row : rows)
        padRow(s, row);
}

#if MP_HAVE_VECTOR_KERNELS
// Sixteen 16-bit samples as 32-bit lanes.
MP_TARGET_AVX512 inline __m512i load(const unsigned short* p)
{
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
}

// Sixteen adjacent pixels of a group: their centres and columns, and their sums so far.
struct Vector {
    __m512i centre, column;
    __m512 w, r, g, b, e;
};

// The vector of the sixteen pixels from column `at`, no sample added yet.
MP_TARGET_AVX512 inline Vector startOf(const unsigned short* centres, int at)
{
    const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512 zero = _mm512_setzero_ps();
    return Vector{load(centres + at), _mm512_add_epi32(lane, _mm512_set1_epi32(at)), zero, zero, zero, zero, zero};
}

// The sums of v into sums[0..4] + at.
MP_TARGET_AVX512 inline __attribute__((always_inline)) void storeSums(const Vector& v, float* const* sums, int at)
{
    _mm512_storeu_ps(sums[0] + at, v.w);
    _mm512_storeu_ps(sums[1] + at, v.r);
    _mm512_storeu_ps(sums[2] + at, v.g);
    _mm512_storeu_ps(sums[3] + at, v.b);
    _mm512_storeu_ps(sums[4] + at, v.e);
}

// The footprint row a kernel call reads: luminance and colour from its column x.
struct Row {
    const unsigned short* L;
    const float* R;
    const float* G;
    const float* B;
};

// One sample of the sixteen pixels of v, at offset `at` of the row (dx columns beside them).
template <bool Edges>
MP_TARGET_AVX512 inline __attribute__((always_inline)) void addSample(Vector& v, const Row& row, int at, int dx,
                                                                      __m512 spatial, const double* pairs,
                                                                      __m512i width)
{
    const __m512i evens = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    const __m512i odds = _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
    const __m512i d = _mm512_abs_epi32(_mm512_sub_epi32(load(row.L + at), v.centre));
    // Lane i's pair is at float 2 i of the two gathers' 32 floats: T there, Pw after it.
    const __m512 low = _mm512_castpd_ps(_mm512_i32gather_pd(_mm512_castsi512_si256(d), pairs, 8));
    const __m512 high = _mm512_castpd_ps(_mm512_i32gather_pd(_mm512_extracti64x4_epi64(d, 1), pairs, 8));
    const __m512 range = _mm512_permutex2var_ps(low, evens, high);
    const __m512 power = _mm512_permutex2var_ps(low, odds, high);
    __m512 weight = _mm512_mul_ps(spatial, range);
    if constexpr (Edges) {
        const __m512i column = _mm512_add_epi32(v.column, _mm512_set1_epi32(dx));
        const __mmask16 inside =
            _mm512_cmpge_epi32_mask(column, _mm512_setzero_si512()) & _mm512_cmplt_epi32_mask(column, width);
        weight = _mm512_maskz_mov_ps(inside, weight);
    }
    v.w = _mm512_add_ps(v.w, weight);
    v.r = _mm512_add_ps(v.r, _mm512_mul_ps(weight, _mm512_loadu_ps(row.R + at)));
    v.g = _mm512_add_ps(v.g, _mm512_mul_ps(weight, _mm512_loadu_ps(row.G + at)));
    v.b = _mm512_add_ps(v.b, _mm512_mul_ps(weight, _mm512_loadu_ps(row.B + at)));
    v.e = _mm512_add_ps(v.e, _mm512_mul_ps(weight, power));
}

// The sums of the 32 pixels from column x of row y into sums[0..4] + x (weight, red, green, blue, power
// term): per lane the walk of the footprint rows inside the image, each from -reach to reach, a sample
// weighing w = W(dx, dy) * T[d], d = |L - centre|, and adding w, w R, w G, w B and w Pw[d] in that order.
// With `Edges` a sample whose column lies outside the image weighs +0, which leaves every sum as it is.
template <bool Edges>
MP_TARGET_AVX512 void groupSums(const State& s, unsigned char* ring, int x, int y, float* const* sums)
{
    const MP_Window& window = *s.window;
    const __m512i width = _mm512_set1_epi32(s.width);
    const unsigned short* centres = lumRow(s, ring, y % s.slots);
    Vector first = startOf(centres, x), second = startOf(centres, x + 16);
    const int dyFirst = MP_max(-window.radius(), -y);
    const int dyLast = MP_min(window.radius(), s.height - 1 - y);
    for (int dy = dyFirst, slot = (y + dyFirst) % s.slots; dy <= dyLast; ++dy, slot = slot + 1 == s.slots ? 0 : slot + 1) {
        const Row row{lumRow(s, ring, slot) + x, colourRow(s, ring, slot, 0) + x, colourRow(s, ring, slot, 1) + x,
                      colourRow(s, ring, slot, 2) + x};
        const int l = window.reach(dy);
        const float* K = window.weightRow(dy);
        for (int dx = -l; dx <= l; ++dx) {
            const __m512 spatial = _mm512_set1_ps(K[dx]);
            addSample<Edges>(first, row, dx, dx, spatial, s.pairs, width);
            addSample<Edges>(second, row, 16 + dx, dx, spatial, s.pairs, width);
        }
    }
    storeSums(first, sums, x);
    storeSums(second, sums, x + 16);
}
#endif

// The sums of row y, a group at a time; a group whose footprints all lie inside the image (or wrap, in
// panorama mode) needs no masks.
void rowSums(const State& s, unsigned char* ring, int y, float* const* sums)
{
#if MP_HAVE_VECTOR_KERNELS
    const int halo = s.window->widest();
    for (int x = 0; x < s.width; x += kGroup) {
        if (s.panorama || (x >= halo && x + kGroup - 1 + halo < s.width))
            groupSums<false>(s, ring, x, y, sums);
        else
            groupSums<true>(s, ring, x, y, sums);
    }
#else
    (void)s, (void)ring, (void)y, (void)sums;
#endif
}

// A ring no other band holds, held until release().
unsigned char* claimRing(const State& s, int& index)
{
    for (;;) {
        for (int i = 0; i < s.ringCount; ++i) {
            bool free = false;
            if (!s.taken[i].load(std::memory_order_relaxed) &&
                s.taken[i].compare_exchange_strong(free, true, std::memory_order_acquire)) {
                index = i;
                return s.rings + s.ringSize * static_cast<size_t>(i);
            }
        }
        std::this_thread::yield();
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The plain worker's 16-bit colour of every pixel of row y from its sums, sixteen pixels at a time:
// trunc(c (1 - v + v s) + v (1 - s) sum / W), s = sum Pw / W, v = C[centre], held to 0..65535 (a NaN falls to
// 0, as the comparisons of the plain clamp give it); a pixel whose walk found no weight keeps its source.
// The centres and the source colour come from the ring (the colour as its exact floats).
MP_TARGET_AVX512 void mixRow(const State& s, unsigned char* ring, int y, float* const* sums, unsigned short* out)
{
    const int slot = y % s.slots;
    const unsigned short* centres = lumRow(s, ring, slot);
    const float* colour[3] = {colourRow(s, ring, slot, 0), colourRow(s, ring, slot, 1), colourRow(s, ring, slot, 2)};
    const __m512 zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1.0f), top = _mm512_set1_ps(65535.0f);
    alignas(64) int mixed[3][16];
    for (int x = 0; x < s.width; x += 16) {
        const __m512 weight = _mm512_loadu_ps(sums[0] + x);
        const __m512 v = _mm512_i32gather_ps(load(centres + x), s.curve, 4);
        const __m512 inv = _mm512_div_ps(one, weight);
        const __m512 sh = _mm512_mul_ps(_mm512_loadu_ps(sums[4] + x), inv);
        const __m512 keep = _mm512_add_ps(_mm512_sub_ps(one, v), _mm512_mul_ps(v, sh));
        const __m512 take = _mm512_mul_ps(_mm512_mul_ps(v, _mm512_sub_ps(one, sh)), inv);
        const __mmask16 weighed = _mm512_cmp_ps_mask(weight, zero, _CMP_GT_OQ);
        for (int k = 0; k < 3; ++k) {
            const __m512 c = _mm512_loadu_ps(colour[k] + x);
            __m512 m = _mm512_add_ps(_mm512_mul_ps(c, keep), _mm512_mul_ps(take, _mm512_loadu_ps(sums[1 + k] + x)));
            m = _mm512_min_ps(_mm512_max_ps(_mm512_mask_mov_ps(c, weighed, m), zero), top);
            _mm512_store_si512(mixed[k], _mm512_cvttps_epi32(m));
        }
        unsigned short* o = out + 3 * static_cast<size_t>(x);
        for (int i = 0, n = MP_min(16, s.width - x); i < n; ++i) {
            o[3 * i] = static_cast<unsigned short>(mixed[0][i]);
            o[3 * i + 1] = static_cast<unsigned short>(mixed[1][i]);
            o[3 * i + 2] = static_cast<unsigned short>(mixed[2][i]);
        }
    }
}
#endif

void band(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    int index = 0;
    unsigned char* ring = claimRing(s, index);
    auto* row = reinterpret_cast<float*>(ring + static_cast<size_t>(s.slots) * kRowBytes * s.stride);
    float* const sums[5] = {row, row + s.sumStride, row + 2 * s.sumStride, row + 3 * s.sumStride, row + 4 * s.sumStride};
    const int r = s.window->radius();
    int next = MP_max(0, t.first_row - r);  // the next image row the ring takes
    for (int y = t.first_row; y < t.end_row; ++y) {
        for (const int last = MP_min(s.height - 1, y + r); next <= last; ++next)
            fillRow(s, ring, next);
        rowSums(s, ring, y, sums);
        if (!s.blend) {
#if MP_HAVE_VECTOR_KERNELS
            mixRow(s, ring, y, sums, s.destination + 3 * w * y);
#endif
            continue;
        }
        const unsigned short* centres = lumRow(s, ring, y % s.slots);
        TaskFuncParams strip = t;
        strip.first_row = y;
        strip.end_row = y + 1;
        MP_FrameBlendRows(s, strip, [&](const unsigned short*, const float* c, float* o, int x, int) {
            const float weight = sums[0][x];
            if (!(weight > 0.0f)) {
                o[0] = c[0], o[1] = c[1], o[2] = c[2];
                return;
            }
            const float inv = 1.0f / weight;
            const float v = s.curve[centres[x]];
            const float sh = sums[4][x] * inv;
            for (int k = 0; k < 3; ++k)
                o[k] = v * ((sums[1 + k][x] * inv / 65535.0f) * (1.0f - sh) + sh * c[k]) + (1.0f - v) * c[k];
        });
    }
    s.taken[index].store(false, std::memory_order_release);
}

// For the slice's indices d: T[d] and Pw[d] side by side, and the masking curve of control 2.
void tablesBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    auto* pairs = reinterpret_cast<float*>(const_cast<double*>(s.pairs));
    for (int d = t.first_row; d < t.end_row; ++d) {
        const float q = static_cast<float>(d) * (1.0f / 65535.0f);
        pairs[2 * d] = 1.0f / (q + 0.05f);
        pairs[2 * d + 1] = MP_pow(q, s.powerExponent);
    }
    MP_FrameCurveSlice(t.first_row, t.end_row, const_cast<float*>(s.curve), t.params, 2);
}

// Bands a worker takes in each pass: a pass waits for its slowest band, and finer bands let the workers done
// first take the rest; each band fills its ring from r rows above its first, a few rows' cost.
constexpr int kBandsPerWorker = 4;

// Rings a run keeps: one for every band that can run at once, and one more for a caller that runs bands
// itself. The band crew runs no more bands at once than the thread setting, but a launch that finds it busy
// goes to the thread pool, which runs one on every processor the process may run on, so a setting below
// that count would leave the pool's workers waiting for a ring.
int ringsOfRun() { return MP_max(MP_UI_GetThreadCount(), MP_UI_GetProcessorCount()) + 1; }

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_Window window;
    static thread_local MP_FrameBlock tables;
    static thread_local MP_FrameBlock ringBlock;
    static thread_local MP_FrameBlock copyBlock;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const int radius = MP_max(1, MP_toInt(params->p[0][0] * 50.0f * params->previewscalingfactor *
                                              params->unit_kernel_multiplier,
                                          0, MP_MAX_KERNEL_HEIGHT));
    const float r = static_cast<float>(radius);
    if (!MP_FootprintPrepare(window, params, radius, 65535.0f / (r * 2.0f * r)))
        return MP_OUTOFMEMORY;
    s.window = &window;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.pad = window.widest();
    // Rows of whole 64-byte lines, so every float row is aligned as its type needs.
    s.stride = (static_cast<size_t>(s.pad) + static_cast<size_t>(width) + static_cast<size_t>(window.widest()) + kGroup + 31) /
               32 * 32;
    s.slots = 2 * radius + 1;
    s.sumStride = (static_cast<size_t>(width) + kGroup - 1) / kGroup * kGroup;
    // A ring's rows, then its five sums rows.
    s.ringSize = static_cast<size_t>(s.slots) * kRowBytes * s.stride + 5 * s.sumStride * sizeof(float);
    s.ringCount = ringsOfRun();
    const uint64_t ringBytes = static_cast<uint64_t>(s.ringSize) * static_cast<uint64_t>(s.ringCount);
    auto* table = static_cast<float*>(tables.get(3 * MP_TABLE_SIZE * sizeof(float)));
    auto* rings = static_cast<unsigned char*>(ringBlock.get(ringBytes + 64 * static_cast<uint64_t>(s.ringCount)));
    // In place, the bands read a copy of the source: a band's ring reaches rows the next band writes.
    const unsigned short* input = source;
    if (source == destination) {
        auto* copy = static_cast<unsigned short*>(copyBlock.get(pixels * 6));
        if (copy)
            std::copy(source, source + pixels * 3, copy);
        input = copy;
    }
    if (!table || !rings || !input)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, input, destination, params);
    s.pairs = reinterpret_cast<const double*>(table);
    s.curve = table + 2 * MP_TABLE_SIZE;
    s.powerExponent = MP_clamp(params->p[1][0], 0.0f, 1.0f) * 0.999f + 0.001f;
    s.rings = rings;
    s.taken = reinterpret_cast<std::atomic<bool>*>(rings + ringBytes);
    for (int i = 0; i < s.ringCount; ++i)
        new (s.taken + i) std::atomic<bool>(false);
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());
    return MP_FrameRunPasses(band, MP_FrameTask(s), height, 1, kBandsPerWorker);
}

}  // namespace variance

int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params)
{
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX512)
        return variance::run(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
    return MP_calcBilateralVariance(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

namespace iterative {

constexpr int kMaxPasses = 10;  // the "Iterationen" slider's range is 1..10

std::atomic<bool> refuseVarianceMemory{false};

struct State : MP_BandState {
    float mix = 0.0f;         // k = s^0.25
    float spreadGain = 1.0f;  // g = (1 - s^4) * 10 + 1
    bool panorama = false;
    unsigned short* nextPlane = nullptr;  // the luminance of the pass's result, for the next pass; or null
};

// The factor of one pixel from its 3 x 3 luminance neighbourhood v (v[4] = L0, its own) and the masking
// curve: f = 1 - k + (sum / (9 (L0 + 0.001)) (1 - J) + J) k, J = min(1, spread / 65535 * g), is 1 for a
// black pixel or a flat neighbourhood; the masking curve at L0 mixes it with 1. The edge columns take this
// form; factorRow gives the same bits for the columns between them.
inline float factorOf(const int* v, const float* curve, float mix, float spreadGain)
{
    const int l0 = v[4];
    int hi = l0, lo = l0, sum = 0;
    for (int k = 0; k < 9; ++k) {
        hi = MP_max(hi, v[k]);
        lo = MP_min(lo, v[k]);
        sum += v[k];
    }
    const float j = MP_fmin(1.0f, static_cast<float>(hi - lo) / 65535.0f * spreadGain);
    const float q = 0.111111f / (static_cast<float>(l0) + 0.001f);
    const float full = 1.0f - mix + (static_cast<float>(sum) * q * (1.0f - j) + j) * mix;
    const float f = l0 != 0 && hi != lo ? full : 1.0f;
    const float m = curve[l0];
    return m * f + (1.0f - m);
}

// factorOf for n pixels whose left and right neighbours are the pixels beside them in the rows (index -1
// and n are read). The two choices are made on bit patterns so that the loop vectorises: J <= 1 as the
// smaller pattern (J is never negative, and non-negative floats order as their patterns do), f as a mask.
MP_VECTOR_CLONES void factorRow(const unsigned short* __restrict up, const unsigned short* __restrict mid,
                                const unsigned short* __restrict down, const float* __restrict curve,
                                float* __restrict factor, int n, float mix, float spreadGain)
{
    for (int i = 0; i < n; ++i) {
        const int a0 = up[i - 1], a1 = up[i], a2 = up[i + 1], b0 = mid[i - 1], l0 = mid[i], b2 = mid[i + 1];
        const int c0 = down[i - 1], c1 = down[i], c2 = down[i + 1];
        const int hi = MP_max(MP_max(MP_max(a0, a1), MP_max(a2, b0)),
                              MP_max(MP_max(l0, b2), MP_max(MP_max(c0, c1), c2)));
        const int lo = MP_min(MP_min(MP_min(a0, a1), MP_min(a2, b0)),
                              MP_min(MP_min(l0, b2), MP_min(MP_min(c0, c1), c2)));
        const int sum = a0 + a1 + a2 + b0 + l0 + b2 + c0 + c1 + c2;
        const float spread = static_cast<float>(hi - lo) / 65535.0f * spreadGain;
        const float j = std::bit_cast<float>(MP_min(std::bit_cast<int>(spread), std::bit_cast<int>(1.0f)));
        const float q = 0.111111f / (static_cast<float>(l0) + 0.001f);
        const float full = 1.0f - mix + (static_cast<float>(sum) * q * (1.0f - j) + j) * mix;
        const int use = -((l0 != 0) & (hi != lo));
        const float f = std::bit_cast<float>((std::bit_cast<int>(full) & use) | (std::bit_cast<int>(1.0f) & ~use));
        const float m = curve[l0];
        factor[i] = m * f + (1.0f - m);
    }
}

// Every channel of n pixels scaled by its pixel's factor, held to 65535.
MP_VECTOR_CLONES void scaleRow(const unsigned short* __restrict in, unsigned short* __restrict out,
                               const float* __restrict factor, int n)
{
    for (int i = 0; i < n; ++i) {
        const float f = factor[i];
        out[3 * i] = MP_FrameClamp16(in[3 * i] * f);
        out[3 * i + 1] = MP_FrameClamp16(in[3 * i + 1] * f);
        out[3 * i + 2] = MP_FrameClamp16(in[3 * i + 2] * f);
    }
}

// One min-max pass of strength s from the state's source (with its luminance plane) into its destination:
// every channel of a pixel is scaled by its factor (factorOf), held to 65535. The first and last column
// take their neighbours as MP_FrameNeighbourColumns gives them; the columns between go through the row
// loops in stretches of a stack buffer.
void passBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* plane = s.luminancePlane;
    constexpr int kStretch = 512;
    float factor[kStretch];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* up = plane + w * static_cast<size_t>(MP_max(y - 1, 0));
        const unsigned short* mid = plane + w * static_cast<size_t>(y);
        const unsigned short* down = plane + w * static_cast<size_t>(MP_min(y + 1, s.height - 1));
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        const auto edge = [&](int x) {
            int left, right;
            MP_FrameNeighbourColumns(x, s.width, s.panorama, left, right);
            const int v[9] = {up[left], up[x], up[right], mid[left], mid[x], mid[right], down[left], down[x], down[right]};
            factor[0] = factorOf(v, s.maskingCurve, s.mix, s.spreadGain);
            scaleRow(in + 3 * x, out + 3 * x, factor, 1);
        };
        edge(0);
        for (int x = 1; x < s.width - 1; x += kStretch) {
            const int n = MP_min(kStretch, s.width - 1 - x);
            factorRow(up + x, mid + x, down + x, s.maskingCurve, factor, n, s.mix, s.spreadGain);
            scaleRow(in + 3 * x, out + 3 * x, factor, n);
        }
        if (s.width > 1)
            edge(s.width - 1);
    }
    if (!s.nextPlane)
        return;
    // The luminance of the rows just written, while they are in the cache.
    MP_BandState next = s;
    next.source = s.destination;
    next.luminancePlane = s.nextPlane;
    TaskFuncParams rows = t;
    rows.shared = &next;
    MP_calcLuminanceBand(rows);
}

// The record of the variance step: the radius as given, the sharpness of slider 2, the masking curve of
// block 3, no blend, full opacity, no shapes; header and footprint as the caller's.
void varianceRecord(const MP_Params& params, MP_Params& copy)
{
    copy = params;
    copy.p[1][0] = params.p[2][0];
    std::copy(params.p[3], params.p[3] + MP_MAX_PARAMETERSETS, copy.p[2]);
    copy.p[3][0] = 0.0f;
    copy.p[3][1] = 100.0f;
    std::fill(copy.p[4], copy.p[4] + MP_MAX_PARAMETERSETS, 0.0f);
}

}  // namespace iterative

void MP_DeNoiseIterativeRefuseVarianceMemory(bool on) { iterative::refuseVarianceMemory.store(on); }

int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params)
{
    using namespace iterative;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // Images A and B and two luminance planes, kept between runs.
    static thread_local MP_FrameBlock work;
    auto* a = static_cast<unsigned short*>(work.get(pixels * (2 * 6 + 2 * 2)));
    if (!a)
        return MP_OUTOFMEMORY;
    unsigned short* b = a + pixels * 3;
    unsigned short* plane = b + pixels * 3;
    unsigned short* nextPlane = plane + pixels;

    // N = max(1, trunc(p * 9 + 1)) passes, held to the slider's 1..10 so a stored record cannot ask for more.
    const int passes = MP_toInt(MP_clamp(params->p[1][0], 0.0f, 1.0f) * 9.0f + 1.0f, 1, kMaxPasses);
    const float v = 0.99f * MP_clamp(params->p[2][0], 0.0f, 1.0f);

    // The variance step reports the first half of the range, the passes the second.
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    {
        auto copy = std::make_unique<MP_Params>();
        varianceRecord(*params, *copy);
        MP_SetProgressTarget(code, base, scale / 2.0f);
        if (refuseVarianceMemory.load())
            MP_RefuseNextAllocations(1);
        const int result = MP_calcPixelDeNoiseVariance(width, height, source, a, sourceBpp, destinationBpp, copy.get());
        MP_SetProgressTarget(code, base, scale);
        // A variance step without its memory leaves A unwritten: report it rather than go on with A.
        if (result != MP_SUCCESS)
            return result;
    }

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    unsigned short* input = a;  // each pass reads one image and writes the other
    unsigned short* output = b;
    MP_FrameSetImages(s, width, height, input, output, params);
    MP_FrameRunValueBands(MP_calcCurveLUTBandC3, MP_FrameTask(s), MP_FrameValueSlices());
    s.maskingCurve = MP_curveTable2;
    s.luminancePlane = plane;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    // Short bands (eight a worker) that the workers claim in turn: a worker the system holds up delays each
    // wait by one short band at most.
    const int bands = MP_min(64, 8 * MP_FrameBandCount());
    // The luminance of the variance step's result; each pass but the last leaves that of its own result in
    // the other plane.
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, bands);
    for (int j = 0; j < passes; ++j) {
        s.source = input;
        s.destination = output;
        s.nextPlane = j + 1 < passes ? nextPlane : nullptr;
        const float strength = v - v * static_cast<float>(j) / static_cast<float>(passes);
        const float s2 = strength * strength;
        s.mix = MP_pow(strength, 0.25f);
        s.spreadGain = (1.0f - s2 * s2) * 10.0f + 1.0f;
        MP_FrameRunRows(passBand, MP_FrameTask(s), height, bands);
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
        std::swap(input, output);  // the pass's result is the next pass's input
        std::swap(plane, nextPlane);
        s.luminancePlane = plane;
        MP_ReportProgress(0.5f + 0.5f * static_cast<float>(j + 1) / static_cast<float>(passes));
    }

    MP_DenoiseFinishState f;
    static_cast<MP_BandState&>(f) = s;
    f.source = source;
    f.destination = destination;
    f.result = input;
    MP_FrameRunRows(MP_DenoiseFinishImageBand, MP_FrameTask(f), height, bands);
    return MP_SUCCESS;
}
