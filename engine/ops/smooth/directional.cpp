// Directional blur and directional sharpening: every pixel averages the source along a segment parallel
// to a line the user draws, a quarter of the line long and centred on the pixel. The blur takes that mean
// (with a glow min(1, 0.707 (mean^2 + src^2)) mixed in by the glow slider); the sharpening pushes the pixel
// away from the mean by |mean - src|^0.65 to undo motion blur. At most 500 * preview scale samples are
// taken; beyond a quarter of 1000 pixels the samples thin out (step (L - 1000)^0.125).
//
// The workers read along the segment, so they write the scratch image, which the driver copies at the end.
//
// With AVX2 the workers walk the segments of eight adjacent pixels at once: every lane moves its point with
// the same float steps as the plain loop and gathers its samples into exact integer sums, so the vector and
// the plain path give the same bits.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

#if MP_HAVE_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace directional {

struct State : MP_BandState {
    float ox = 0, oy = 0;    // start offset of the segment from the pixel
    float ix = 0, iy = 0;    // increment between samples
    int samples = 1;         // a
    float meanScale = 0.0f;  // step / n / 65535
    float amount = 0.0f;     // glow g (blur) or strength k (sharpening)
    bool panorama = false;
    bool sharpen = false;
    bool vector = false;  // the workers walk the segments in groups of eight
    const float* power = nullptr;  // d^0.65 by trunc(d * 65535)
};

// Sums of the samples along the segment of (x, y), per channel (at most 500 samples of 65535 each).
// Columns wrap around in panorama mode and are clamped otherwise; rows are clamped.
inline void segmentSums(const State& s, int x, int y, unsigned int* sum)
{
    const int w = s.width, h = s.height;
    float px = static_cast<float>(x) + s.ox, py = static_cast<float>(y) + s.oy;
    sum[0] = sum[1] = sum[2] = 0;
    for (int k = 0; k < s.samples; ++k) {
        int cx = MP_truncToInt(px), cy = MP_truncToInt(py);
        cx = s.panorama ? MP_WindowWrap(cx, w) : MP_clampInt(cx, 0, w - 1);
        cy = MP_clampInt(cy, 0, h - 1);
        const unsigned short* p = s.source + 3 * (static_cast<size_t>(cy) * static_cast<size_t>(w) + cx);
        sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
        px += s.ix;
        py += s.iy;
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The segment sums of pixels x .. x + 7 of row y (segmentSums per lane) into sums, three per pixel. All
// lanes share the row's vertical steps, so the row of a sample is worked out once for the eight. A 32-bit
// gather at a sample's red reads red and green, one at its green reads green and blue, so no read passes
// the pixel. Panorama columns are wrapped by one turn, which the driver checks is enough.
MP_TARGET_AVX2 void groupSums(const State& s, int x, int y, unsigned int* sums)
{
    const auto* image = reinterpret_cast<const int*>(s.source);
    const int w = s.width, h = s.height;
    const __m256i width = _mm256_set1_epi32(w);
    const __m256i last = _mm256_set1_epi32(w - 1);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    const __m256 ix = _mm256_set1_ps(s.ix);
    const __m256i columns = _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    __m256 px = _mm256_add_ps(_mm256_cvtepi32_ps(columns), _mm256_set1_ps(s.ox));
    float py = static_cast<float>(y) + s.oy;
    __m256i r = zero, g = zero, b = zero;
    for (int k = 0; k < s.samples; ++k) {
        const int cy = MP_clampInt(MP_truncToInt(py), 0, h - 1);
        __m256i cx = _mm256_cvttps_epi32(px);
        if (s.panorama) {
            cx = _mm256_add_epi32(cx, _mm256_and_si256(_mm256_cmpgt_epi32(zero, cx), width));
            cx = _mm256_sub_epi32(cx, _mm256_andnot_si256(_mm256_cmpgt_epi32(width, cx), width));
        } else {
            cx = _mm256_min_epi32(_mm256_max_epi32(cx, zero), last);
        }
        const __m256i at =
            _mm256_add_epi32(_mm256_set1_epi32(3 * cy * w), _mm256_add_epi32(_mm256_slli_epi32(cx, 1), cx));
        const __m256i rg = _mm256_i32gather_epi32(image, at, 2);
        const __m256i gb = _mm256_i32gather_epi32(image, _mm256_add_epi32(at, one), 2);
        r = _mm256_add_epi32(r, _mm256_and_si256(rg, low));
        g = _mm256_add_epi32(g, _mm256_srli_epi32(rg, 16));
        b = _mm256_add_epi32(b, _mm256_srli_epi32(gb, 16));
        px = _mm256_add_ps(px, ix);
        py += s.iy;
    }
    MP_RgbStoreSums(sums, r, g, b);
}
#endif

// The segment sums of a worker: those of the last group of eight it walked, and one pixel's.
struct Sums {
    int x0 = -1, y = -1;
    unsigned int group[24];
    unsigned int single[3];
};

// The segment sums of (x, y): from the group of eight holding x where the vector path walks it, else from
// the plain loop.
inline const unsigned int* sumsAt(const State& s, Sums& cache, int x, int y)
{
#if MP_HAVE_VECTOR_KERNELS
    const int x0 = x & ~7;
    if (s.vector && x0 + 8 <= s.width) {
        if (cache.x0 != x0 || cache.y != y) {
            groupSums(s, x0, y, cache.group);
            cache.x0 = x0;
            cache.y = y;
        }
        return cache.group + 3 * (x - x0);
    }
#endif
    segmentSums(s, x, y, cache.single);
    return cache.single;
}

// The unmasked effect of source colour c with segment sums `sum`. The mean, per channel 0..1, may exceed the
// largest sample by up to step / n when the samples overshoot n.
inline void effectOf(const State& s, const float* c, const unsigned int* sum, float* r)
{
    const float a = s.amount;
    for (int k = 0; k < 3; ++k) {
        const float mean = static_cast<float>(sum[k]) * s.meanScale;
        if (!s.sharpen) {
            const float glow = MP_fmin(1.0f, (mean * mean + c[k] * c[k]) * 0.707f);
            r[k] = (1.0f - a) * mean + a * glow;
        } else {
            const float t = s.power[MP_toInt(MP_fabs(mean - c[k]) * 65535.0f, 0, 65535)];
            const float sharp = c[k] <= mean ? c[k] - t : c[k] + t;
            r[k] = (1.0f - a) * c[k] + a * sharp;
        }
    }
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    Sums cache;
    MP_FramePlainRows(s, t, [&s, &cache](const unsigned short*, const float* c, float* r, int x, int y) {
        effectOf(s, c, sumsAt(s, cache, x, y), r);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    Sums cache;
    MP_FrameBlendRows(s, t, [&s, &cache](const unsigned short*, const float* c, float* r, int x, int y) {
        effectOf(s, c, sumsAt(s, cache, x, y), r);
    });
}

// For the slice: the masking curve of control 2 into MP_curveTable2 and, for the sharpening,
// d^0.65 into MP_curveTable.
void tablesBand(TaskFuncParams t)
{
    MP_calcCurveLUTBandC2(t);
    if (!MP_FrameState<State>(t).sharpen)
        return;
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveTable[i] = MP_pow(static_cast<float>(i) * (1.0f / 65535.0f), 0.65f);
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, bool sharpen,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    s.sharpen = sharpen;
    s.amount = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    // The segment: a quarter of the drawn line, centred on the pixel.
    const float* line = params->p[1];
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float dx = line[2] * w - line[0] * w, dy = line[3] * h - line[1] * h;
    s.ox = dx * -0.125f;
    s.oy = dy * -0.125f;
    const float sx = dx * 0.125f - s.ox, sy = dy * 0.125f - s.oy;
    const int length = MP_toInt(std::sqrt(sx * sx + sy * sy), 0, 1 << 30);
    const int step = MP_max(1, MP_toInt(MP_pow(static_cast<float>(MP_max(length - 1000, 0)), 0.125f), 0, 1 << 30));
    const int n = MP_max(1, MP_min(MP_toInt(500.0f * params->previewscalingfactor, 0, 500), length));
    s.samples = (n + step - 1) / step;
    const float share = static_cast<float>(step) / static_cast<float>(n);
    s.ix = sx * share;
    s.iy = sy * share;
    s.meanScale = share * (1.0f / 65535.0f);
    // The vector path takes 32-bit sample offsets and, in panorama mode, wraps a column by one turn at most.
    const float reach = MP_fabs(s.ox) + MP_fabs(s.ix) * static_cast<float>(s.samples) + 2.0f;
    s.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN && pixels * 3 < (uint64_t{1} << 31) &&
               reach < (s.panorama ? w : 1e9f);
    s.power = MP_curveTable;
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), sharpen ? MP_FrameValueSlices() : MP_FrameValueSlicesCapped());
    s.maskingCurve = MP_curveTable2;
    // The sharpening always takes the float path with the blend.
    const int result = MP_FrameRunPasses(s.blend || sharpen ? blendBand : plainBand, MP_FrameTask(s), height, 1);
    return MP_FootprintFinish(result, scratch, destination, pixels);
}

}  // namespace directional

int MP_calcPixelDirBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return directional::run(width, height, source, destination, params, false, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelDirSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return directional::run(width, height, source, destination, params, true, MP_GetKernelBlocks(__func__));
}
