// Exposure: three per-channel curves. ExposureValue brightens by a gain and a power below 1 (clipping at
// white) or darkens by a gain below 1 and a power above 1, mixing in up to 10 % of a stretch of the darkened
// image between its darkest and brightest pixel means. SyntheticExposePicture makes a brighter or darker
// exposure whose gain follows the pixel's luminance. ReExposePicture moves an image from one exposure
// setting to another by v -> v^k, so that runs (a, b) then (b, c) give the run (a, c) up to rounding.
#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cstring>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"

namespace exposure {

// ---- ExposureValue

struct ValueState : MP_BandState {
    float gain = 1.0f;   // F
    float power = 1.0f;  // 1 / (sign(x) * 0.5 * x^2 + 1)
    // Level stretch: v = (f - black) * strength / (white - black) + f * (1 - strength), f = the table value.
    float black = 0.0f, white = 1.0f, strength = 0.0f;
    float* curve = nullptr;             // f per 16-bit value
    float* levels = nullptr;            // v per 16-bit value
    unsigned short* levels16 = nullptr;  // trunc(clamp(v, 0, 1) * 65535)
    float* bandLow = nullptr;            // smallest and largest channel sum per band index
    float* bandHigh = nullptr;
    // Bounds of the curve from a value on: floor[i] = min f(j) over j >= i, ceiling[i] = max f(j) over
    // j <= i. Both never fall as i grows, whatever the rounding of the table.
    float* floor = nullptr;
    float* ceiling = nullptr;
    std::atomic<float>* seenLow = nullptr;  // smallest and largest channel sum met by any band so far
    std::atomic<float>* seenHigh = nullptr;
};

void exposureLUTBand(TaskFuncParams t)
{
    const ValueState& s = MP_FrameState<ValueState>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.curve[i] = MP_pow(static_cast<float>(i) * MP_INV65535 * s.gain, s.power);
}

// The running minimum of the curve from the top (band 0) and its running maximum from the bottom (band 1).
void curveBoundsBand(TaskFuncParams t)
{
    const ValueState& s = MP_FrameState<ValueState>(t);
    if (t.band_index == 0) {
        float m = s.curve[MP_TABLE_SIZE - 1];
        for (int i = MP_TABLE_SIZE - 1; i >= 0; --i)
            s.floor[i] = m = std::min(m, s.curve[i]);
    } else {
        float m = s.curve[0];
        for (int i = 0; i < MP_TABLE_SIZE; ++i)
            s.ceiling[i] = m = std::max(m, s.curve[i]);
    }
}

// Three times a bound, added as the channel sum adds: a pixel whose channels all lie at or above i has a
// sum of at least tripled(floor[i]) (rounded sums of larger terms are never smaller), one whose channels
// all lie at or below i a sum of at most tripled(ceiling[i]).
inline float tripled(float v) { return v + v + v; }

// Smallest i (0..65536) with tripled(floor[i]) >= low: pixels of no channel below i cannot lower low.
int lowerCut(const float* floor, float low)
{
    int a = 0, b = MP_TABLE_SIZE;
    while (a < b) {
        const int m = (a + b) / 2;
        if (tripled(floor[m]) >= low)
            b = m;
        else
            a = m + 1;
    }
    return a;
}

// Largest i (-1..65535) with tripled(ceiling[i]) <= high: pixels of no channel above i cannot raise high.
int upperCut(const float* ceiling, float high)
{
    int a = -1, b = MP_TABLE_SIZE - 1;
    while (a < b) {
        const int m = (a + b + 1) / 2;
        if (tripled(ceiling[m]) <= high)
            a = m;
        else
            b = m - 1;
    }
    return a;
}

// Pixels per step of channelSumRange, and per block whose samples are tested before any is looked up.
constexpr int kRangeChunk = 256;
constexpr int kRangeBlock = 32;

// Eight running minima and maxima side by side in one vector each (an AVX2 register, or two baseline
// ones), so the comparisons run in parallel instead of as one long chain; the smallest and largest
// values do not depend on how the pixels are split among them. The comparisons are those of std::min and
// std::max.
typedef float RangeLanes __attribute__((vector_size(32)));
constexpr int kRangeLanes = sizeof(RangeLanes) / sizeof(float);

// Smallest and largest channel sum f(R) + f(G) + f(B) of n pixels of a row, folded into low and high.
// seenLow and seenHigh are sums of pixels met anywhere in the image (by any band). A block of pixels whose
// samples all lie between the cuts of the ends met so far (lowerCut, upperCut) can change neither end of
// the image's range, so it is skipped without a lookup: low and high may then stay short of the row's own
// ends, but the smallest low and the largest high over all bands are those of every pixel summed.
MP_VECTOR_CLONES void channelSumRange(const ValueState& s, const unsigned short* in, int n, float* low, float* high,
                                      float seenLow, float seenHigh)
{
    const float* f = s.curve;
    float sum[kRangeChunk];
    RangeLanes lo, hi;
    for (int l = 0; l < kRangeLanes; ++l) {
        lo[l] = *low;
        hi[l] = *high;
    }
    float cutLowAt = std::min(*low, seenLow), cutHighAt = std::max(*high, seenHigh);
    int cutLow = lowerCut(s.floor, cutLowAt), cutHigh = upperCut(s.ceiling, cutHighAt);
    for (int x0 = 0; x0 < n; x0 += kRangeChunk) {
        const int chunk = MP_min(kRangeChunk, n - x0);
        int m = 0;
        for (int b0 = 0; b0 < chunk; b0 += kRangeBlock) {
            const int count = 3 * MP_min(kRangeBlock, chunk - b0);
            const unsigned short* a = in + 3 * static_cast<size_t>(x0 + b0);
            unsigned short smallest = 65535, largest = 0;
            for (int i = 0; i < count; ++i) {
                smallest = a[i] < smallest ? a[i] : smallest;
                largest = a[i] > largest ? a[i] : largest;
            }
            if (smallest >= cutLow && largest <= cutHigh)
                continue;
            for (int i = 0; i < count; i += 3)
                sum[m++] = f[a[i]] + f[a[i + 1]] + f[a[i + 2]];
        }
        if (m == 0)
            continue;
        int p = 0;
        for (; p + kRangeLanes <= m; p += kRangeLanes) {
            RangeLanes v;
            std::memcpy(&v, sum + p, sizeof v);
            lo = v < lo ? v : lo;
            hi = hi < v ? v : hi;
        }
        for (; p < m; ++p) {
            lo[0] = std::min(lo[0], sum[p]);
            hi[0] = std::max(hi[0], sum[p]);
        }
        float least = lo[0], most = hi[0];
        for (int l = 1; l < kRangeLanes; ++l) {
            least = std::min(least, static_cast<float>(lo[l]));
            most = std::max(most, static_cast<float>(hi[l]));
        }
        // The cuts move only when an end did.
        if (least < cutLowAt) {
            cutLowAt = least;
            cutLow = lowerCut(s.floor, least);
        }
        if (most > cutHighAt) {
            cutHighAt = most;
            cutHigh = upperCut(s.ceiling, most);
        }
    }
    for (int l = 0; l < kRangeLanes; ++l) {
        *low = std::min(*low, static_cast<float>(lo[l]));
        *high = std::max(*high, static_cast<float>(hi[l]));
    }
}

#if MP_HAVE_VECTOR_KERNELS

// The vector scan reads 16 pixels a step (three 32-byte loads of 48 interleaved samples) and tests
// blocks of up to kScanGroups steps before any sample is looked up.
constexpr int kScanGroupPixels = 16;
constexpr int kScanGroups = 8;

// Lane masks of eight interleaved samples whose first is channel `phase`: lanes[phase][c] has all bits
// set in the lanes of channel c, none elsewhere; gaps[phase][c] is its complement.
struct ChannelLanes {
    alignas(16) unsigned short lanes[3][3][8];
    alignas(16) unsigned short gaps[3][3][8];
};

constexpr ChannelLanes makeChannelLanes()
{
    ChannelLanes m{};
    for (int phase = 0; phase < 3; ++phase)
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 8; ++j) {
                const bool in = (phase + j) % 3 == c;
                m.lanes[phase][c][j] = in ? 0xFFFF : 0;
                m.gaps[phase][c][j] = in ? 0 : 0xFFFF;
            }
    return m;
}

constexpr ChannelLanes kChannelLanes = makeChannelLanes();

MP_TARGET_AVX2 inline __m128i laneMask(const unsigned short* m)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(m));
}

template <bool Largest>
MP_TARGET_AVX2 inline __m128i pick(__m128i x, __m128i y)
{
    return Largest ? _mm_max_epu16(x, y) : _mm_min_epu16(x, y);
}

// Lane-wise smallest (Largest = false) or largest samples of a block, kept in three registers that line up
// with the three loads of a step, reduced to one value per channel. Of the six 16-byte quarters of a step,
// quarters 0 and 3 start at channel 0, 2 and 5 at channel 1, 1 and 4 at channel 2 (8 samples each), so
// the quarters fold in pairs into three registers of phases 0, 1 and 2; each channel's lanes are then kept
// by a mask (the others set to the neutral value) and reduced by the 8-lane unsigned minimum instruction
// (on the complement for the largest).
template <bool Largest>
MP_TARGET_AVX2 inline void channelEnds(__m256i a0, __m256i a1, __m256i a2, int* ends)
{
    const __m128i phase[3] = {
        pick<Largest>(_mm256_castsi256_si128(a0), _mm256_extracti128_si256(a1, 1)),
        pick<Largest>(_mm256_castsi256_si128(a1), _mm256_extracti128_si256(a2, 1)),
        pick<Largest>(_mm256_extracti128_si256(a0, 1), _mm256_castsi256_si128(a2)),
    };
    for (int c = 0; c < 3; ++c) {
        __m128i v;
        if (Largest) {
            v = _mm_and_si128(phase[0], laneMask(kChannelLanes.lanes[0][c]));
            v = _mm_max_epu16(v, _mm_and_si128(phase[1], laneMask(kChannelLanes.lanes[1][c])));
            v = _mm_max_epu16(v, _mm_and_si128(phase[2], laneMask(kChannelLanes.lanes[2][c])));
            v = _mm_xor_si128(v, _mm_set1_epi32(-1));
        } else {
            v = _mm_or_si128(phase[0], laneMask(kChannelLanes.gaps[0][c]));
            v = _mm_min_epu16(v, _mm_or_si128(phase[1], laneMask(kChannelLanes.gaps[1][c])));
            v = _mm_min_epu16(v, _mm_or_si128(phase[2], laneMask(kChannelLanes.gaps[2][c])));
        }
        const int m = _mm_cvtsi128_si32(_mm_minpos_epu16(v)) & 0xFFFF;
        ends[c] = Largest ? 65535 - m : m;
    }
}

// channelSumRange with a tighter block test: a block of up to kScanGroups steps is skipped when the sum of
// the curve's floor at each channel's smallest sample is at least the low end met so far and the sum of
// its ceiling at each channel's largest sample at most the high end. Every pixel of the block has each
// channel between those samples, and rounded additions of larger terms in the same order are never
// smaller, so its channel sum lies between the two bounds: the block can move neither end. Blocks that
// fail the test, and the last pixels of the row short of a step, are summed as the plain loop sums them.
MP_TARGET_AVX2 void channelSumRangeAVX2(const ValueState& s, const unsigned short* in, int n, float* low,
                                        float* high, float seenLow, float seenHigh)
{
    const float* f = s.curve;
    const float* floor = s.floor;
    const float* ceiling = s.ceiling;
    float least = *low, most = *high;
    float lowAt = std::min(least, seenLow), highAt = std::max(most, seenHigh);
    auto sumPixels = [f, &least, &most](const unsigned short* a, int pixels) {
        for (int p = 0; p < 3 * pixels; p += 3) {
            const float sum = f[a[p]] + f[a[p + 1]] + f[a[p + 2]];
            least = std::min(least, sum);
            most = std::max(most, sum);
        }
    };
    int x = 0;
    while (x + kScanGroupPixels <= n) {
        const int groups = MP_min(kScanGroups, (n - x) / kScanGroupPixels);
        const unsigned short* a = in + 3 * static_cast<size_t>(x);
        const __m256i* v = reinterpret_cast<const __m256i*>(a);
        __m256i lo0 = _mm256_loadu_si256(v), lo1 = _mm256_loadu_si256(v + 1), lo2 = _mm256_loadu_si256(v + 2);
        __m256i hi0 = lo0, hi1 = lo1, hi2 = lo2;
        for (int g = 1; g < groups; ++g) {
            const __m256i b0 = _mm256_loadu_si256(v + 3 * g), b1 = _mm256_loadu_si256(v + 3 * g + 1),
                          b2 = _mm256_loadu_si256(v + 3 * g + 2);
            lo0 = _mm256_min_epu16(lo0, b0);
            lo1 = _mm256_min_epu16(lo1, b1);
            lo2 = _mm256_min_epu16(lo2, b2);
            hi0 = _mm256_max_epu16(hi0, b0);
            hi1 = _mm256_max_epu16(hi1, b1);
            hi2 = _mm256_max_epu16(hi2, b2);
        }
        int smallest[3], largest[3];
        channelEnds<false>(lo0, lo1, lo2, smallest);
        channelEnds<true>(hi0, hi1, hi2, largest);
        const float lowBound = floor[smallest[0]] + floor[smallest[1]] + floor[smallest[2]];
        const float highBound = ceiling[largest[0]] + ceiling[largest[1]] + ceiling[largest[2]];
        const int pixels = groups * kScanGroupPixels;
        if (!(lowBound >= lowAt && highBound <= highAt)) {
            sumPixels(a, pixels);
            lowAt = std::min(lowAt, least);
            highAt = std::max(highAt, most);
        }
        x += pixels;
    }
    sumPixels(in + 3 * static_cast<size_t>(x), n - x);
    *low = least;
    *high = most;
}

#endif

// Folds a band's ends into the shared ones.
void shareEnds(const ValueState& s, float low, float high)
{
    float seen = s.seenLow->load(std::memory_order_relaxed);
    while (low < seen && !s.seenLow->compare_exchange_weak(seen, low, std::memory_order_relaxed)) {
    }
    seen = s.seenHigh->load(std::memory_order_relaxed);
    while (high > seen && !s.seenHigh->compare_exchange_weak(seen, high, std::memory_order_relaxed)) {
    }
}

// One row's pixels folded into low and high, by the widest vector scan the processor has.
void scanRow(const ValueState& s, const unsigned short* row, float* low, float* high)
{
    const float seenLow = s.seenLow->load(std::memory_order_relaxed);
    const float seenHigh = s.seenHigh->load(std::memory_order_relaxed);
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
        channelSumRangeAVX2(s, row, s.width, low, high, seenLow, seenHigh);
        return;
    }
#endif
    channelSumRange(s, row, s.width, low, high, seenLow, seenHigh);
}

// The range of the band's pixels, kept per band index across the passes (minimum and maximum do not
// depend on the order in which the bands meet them).
// The band's ends go to the shared ones row by row, so that every band skips by the widest range met.
void channelSumRangeBand(TaskFuncParams t)
{
    const ValueState& s = MP_FrameState<ValueState>(t);
    float low = s.bandLow[t.band_index], high = s.bandHigh[t.band_index];
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        scanRow(s, s.source + rowLength * y, &low, &high);
        shareEnds(s, low, high);
    }
    s.bandLow[t.band_index] = low;
    s.bandHigh[t.band_index] = high;
}

// Every kSampleRowStep-th row is scanned ahead of the passes, so that the passes, which run from the top of
// the image down, skip by ends close to the image's own from the start instead of learning the lower
// rows' ends only when they reach them.
constexpr int kSampleRowStep = 32;

// The sample rows first_row..end_row - 1 (row y * kSampleRowStep): their ends go to the shared ones only.
// Those are sums of pixels of the image, so they take part in the image's range at the end.
void sampleRowsRangeBand(TaskFuncParams t)
{
    const ValueState& s = MP_FrameState<ValueState>(t);
    float low = FLT_MAX, high = -FLT_MAX;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        scanRow(s, s.source + rowLength * (static_cast<size_t>(y) * kSampleRowStep), &low, &high);
        shareEnds(s, low, high);
    }
}

void levelLUTBand(TaskFuncParams t)
{
    const ValueState& s = MP_FrameState<ValueState>(t);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float f = s.curve[i];
        const float v = (f - s.black) * s.strength / (s.white - s.black) + f * (1.0f - s.strength);
        s.levels[i] = v;
        s.levels16[i] = MP_FrameTo16(v);
    }
}

void levelBlendBand(TaskFuncParams t)
{
    const ValueState& s = MP_FrameState<ValueState>(t);
    const float* v = s.levels;
    MP_FrameBlendRows(s, t, [v](const unsigned short* in, const float*, float* r, int, int) {
        r[0] = v[in[0]];
        r[1] = v[in[1]];
        r[2] = v[in[2]];
    });
}

// ---- SyntheticExposePicture

struct SyntheticState : MP_BandState {
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    float offset = 0.0f;  // added when brightening, taken off when darkening
    const float* gain = nullptr;  // (i / 65535)^(q - 1)
};

void syntheticLUTBand(TaskFuncParams t)
{
    const SyntheticState& s = MP_FrameState<SyntheticState>(t);
    float* table = static_cast<float*>(s.table);
    for (int i = t.first_row; i < t.end_row; ++i)
        table[i] = MP_pow(static_cast<float>(i) * MP_INV65535, s.powerExponent);
}

// Gain of a pixel: the table at min(65535, trunc((L + 0.001) * 65535)).
inline float luminanceGain(const SyntheticState& s, float r, float g, float b)
{
    float index = (s.lumr * r + s.lumg * g + s.lumb * b + 0.001f) * 65535.0f;
    index = index > 0.0f ? index : 0.0f;
    return s.gain[index < 65535.0f ? static_cast<int>(index) : 65535];
}

template <bool Brighten>
void syntheticBand(TaskFuncParams t)
{
    const SyntheticState& s = MP_FrameState<SyntheticState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float c[3] = {in[i] * MP_INV65535, in[i + 1] * MP_INV65535, in[i + 2] * MP_INV65535};
            const float g = luminanceGain(s, c[0], c[1], c[2]);
            for (int k = 0; k < 3; ++k)
                out[i + k] = MP_FrameTo16(Brighten ? MP_fmin(1.0f, g * c[k] + s.offset)
                                                   : MP_fmax(0.0f, g * c[k] - s.offset));
        }
    }
}

// ---- ReExposePicture

void reExposeLUTBand(TaskFuncParams t)
{
    const MP_BandState& s = *static_cast<const MP_BandState*>(t.shared);
    auto* table = static_cast<unsigned short*>(s.table);
    for (int i = t.first_row; i < t.end_row; ++i)
        table[i] = MP_FrameTo16(MP_pow(static_cast<float>(i) * MP_INV65535, s.powerExponent));
}

// d or e of an exposure setting v (0.5 neutral): ((1 - v) + 0.5)^1.3.
float settingFactor(float v) { return MP_pow(1.0f - v + 0.5f, 1.3f); }

}  // namespace exposure

int MP_calcPixelExposureValue(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params)
{
    // The combined exposure x in -1..1 from "Belichtung" and a tenth of "Justieren".
    const float eA = (MP_clamp(params->p[0][0], 0.0f, 1.0f) - 0.5f) * 2.0f;
    const float eB = (MP_clamp(params->p[1][0], 0.0f, 1.0f) - 0.5f) * 2.0f;
    const float x = (eB * 0.1f + eA) / 1.1f;
    const float a = MP_fabs(x);

    static thread_local MP_FrameBlock levelBlock, boundsBlock;
    auto* levels16 = static_cast<unsigned short*>(levelBlock.get(MP_TABLE_SIZE * sizeof(unsigned short)));
    auto* bounds = x < 0.0f ? static_cast<float*>(boundsBlock.get(2 * MP_TABLE_SIZE * sizeof(float))) : nullptr;
    if (!levels16 || (x < 0.0f && !bounds))
        return MP_OUTOFMEMORY;

    exposure::ValueState s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.gain = x < 0.0f ? 1.0f / (a * 3.75f + 1.0f) : a * 5.5f + 1.0f;
    s.power = 1.0f / (MP_sign(x) * 0.5f * (a * a) + 1.0f);
    s.curve = MP_curveTable;
    s.levels = MP_curveTable2;
    s.levels16 = levels16;
    MP_FrameRunValueBands(exposure::exposureLUTBand, MP_FrameTask(s), MP_FrameValueSlices());

    // Darkening stretches between the darkest and the brightest pixel mean of the darkened image. The
    // table values are looked up again in the apply pass instead of being kept as a float image.
    bool reported = false;
    if (x < 0.0f) {
        const int bands = MP_FrameBandCount();
        std::vector<float> low(bands, FLT_MAX), high(bands, -FLT_MAX);
        s.bandLow = low.data();
        s.bandHigh = high.data();
        std::atomic<float> seenLow{FLT_MAX}, seenHigh{-FLT_MAX};
        s.seenLow = &seenLow;
        s.seenHigh = &seenHigh;
        s.floor = bounds;
        s.ceiling = bounds + MP_TABLE_SIZE;
        MP_MT_RunBands(exposure::curveBoundsBand, MP_FrameTask(s), 2, 2);
        MP_FrameRunRows(exposure::sampleRowsRangeBand, MP_FrameTask(s),
                        (height + exposure::kSampleRowStep - 1) / exposure::kSampleRowStep, bands);
        if (const int r = MP_FrameRunPasses(exposure::channelSumRangeBand, MP_FrameTask(s), height, 8); r != MP_SUCCESS)
            return r;
        reported = true;
        // A band skips blocks that cannot pass the shared ends, so the shared ends count as well: the sample
        // rows' ends are in no band's.
        float black = std::min(*std::min_element(low.begin(), low.end()), seenLow.load()) / 3.0f;
        float white = std::max(*std::max_element(high.begin(), high.end()), seenHigh.load()) / 3.0f;
        black = black < 0.0f ? 0.0f : black;
        white = white > 1.0f ? 1.0f : white;
        if (black >= white)
            white = black + 0.001f;
        s.black = black;
        s.white = white;
        s.strength = a * 0.1f;
    }
    MP_FrameRunValueBands(exposure::levelLUTBand, MP_FrameTask(s), MP_FrameValueSlices());

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    s.table = levels16;
    return MP_FrameRunPasses(blend ? exposure::levelBlendBand : MP_FrameLUT16Band, MP_FrameTask(s), height,
                             reported ? 0 : 8);
}

int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short* source, unsigned short* destination,
                                       int sourceBpp, int destinationBpp, MP_Params* params)
{
    const float v = params->p[0][0];
    const bool brighten = v > 0.5f;
    const float strength = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    const float q = brighten ? 1.0f / (2.0f * strength + 1.0f) : 2.0f * strength + 1.0f;

    exposure::SyntheticState s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.powerExponent = q - 1.0f;
    s.offset = brighten ? 0.5f * strength : 0.125f * strength;
    s.table = MP_curveTable;
    s.gain = MP_curveTable;
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
    MP_FrameRunValueBands(exposure::syntheticLUTBand, MP_FrameTask(s), MP_FrameValueSlices());
    MP_FrameRunRows(brighten ? exposure::syntheticBand<true> : exposure::syntheticBand<false>, MP_FrameTask(s), height,
                    MP_FrameBandCount());
    return MP_SUCCESS;
}

int MP_calcPixelReExposePicture(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params)
{
    static thread_local MP_FrameBlock tableBlock;
    auto* table = static_cast<unsigned short*>(tableBlock.get(MP_TABLE_SIZE * sizeof(unsigned short)));
    if (!table)
        return MP_OUTOFMEMORY;
    MP_BandState s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.powerExponent = exposure::settingFactor(params->p[1][0]) * (1.0f / exposure::settingFactor(params->p[0][0]));
    s.table = table;
    MP_FrameRunValueBands(exposure::reExposeLUTBand, MP_FrameTask(s), MP_FrameValueSlices());
    MP_FrameRunRows(MP_FrameLUT16Band, MP_FrameTask(s), height, MP_FrameBandCount());
    return MP_SUCCESS;
}
