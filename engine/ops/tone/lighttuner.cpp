// Light tuner: relights the image as if its luminance were a relief lit from a movable light. Around every
// pixel the luminance slope (Sx, Sy) is estimated inside the footprint disc of radius t: the differences
// H - lum(neighbour), weighted by the odd window W1(d) = sign(d) exp(-d^2 / t^2) / (pi t^2) of the
// neighbour's column (Sx) or row (Sy) offset, over the sum of the magnitudes |W1|. The surface normal
// (-Sx, -Sy, 1) against the light vector L gives a Lambert factor c = (Sx Lx + Sy Ly + Lz) / (|n| |L|),
// bent by the power curve |c|^p (p / 2 + 1), which scales the pixel's three channels.
//
// The sums are taken over integer luminances (14-bit weights, 0..65535) through prefix sums: a row of the
// disc contributes n H - (sum of its n luminances) with one row-prefix difference, and every column offset
// dx contributes the same over its run of rows with one column-prefix difference, so a pixel costs
// O(t) instead of O(t^2). The prefix planes hold sums modulo 2^32; a difference of two of them is exact
// since every window sum is far below 2^32.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/frame/window.h"
#include "engine/ops/tone/drivers.h"

namespace lighttuner {

constexpr int kCentre = 500;         // offset 0 of the footprint and weight tables
constexpr int kMaxRadius = 500;      // the tables cover offsets -500..500
constexpr int kRadiusScale = 50;     // radius slider 1 = 50 pixels at full size

struct Run {
    int first, last;  // row offsets, both included
};

struct State : MP_BandState {
    int radius = 1;
    bool wrap = false;  // panorama mode: columns wrap around the left and right edges
    float lightX = 0.0f, lightY = 0.0f, lightZ = 0.1f, lightLength = 0.1f;
    float w1[2 * kCentre + 1] = {};  // signed window weight by offset
    float w2[2 * kCentre + 1] = {};  // its magnitude
    const MP_Window* window = nullptr;  // the disc rows: half width at offset dy within 0..radius
    // Rows of the disc that reach column offset dx: runs[runStart[dx + r] .. runStart[dx + r + 1] - 1].
    const int* runStart = nullptr;
    const Run* runs = nullptr;
    const uint32_t* rowPrefix = nullptr;  // height rows of width + 1: sum of the row's luminances left of x
    const uint32_t* colPrefix = nullptr;  // height + 1 rows of width: sum of the column's luminances above y
    const float* curve = nullptr;
    int blockWidth = 1;  // columns per block of the interior pass
    bool vector = false;  // the plain pass scales eight pixels at a time in AVX2 lanes
};

// Shading factor K from the four weighted sums of a pixel.
inline float lambert(const State& s, float sxNum, float sxDen, float syNum, float syDen)
{
    const float sx = sxDen > 0.0f ? sxNum / sxDen : sxNum;
    const float sy = syDen > 0.0f ? syNum / syDen : syNum;
    const float c = (sx * s.lightX + sy * s.lightY + s.lightZ) / (std::sqrt(sx * sx + sy * sy + 1.0f) * s.lightLength);
    // |c| may come out a rounding step above 1; the index is kept within the curve.
    const float v = std::fabs(c) * 65535.0f;
    const int index = v < 65535.0f ? (v > 0.0f ? static_cast<int>(v) : 0) : 65535;
    return s.curve[index];
}

// Shading factor K of the pixel (x, y), one pixel at a time: the pixels whose disc is clipped by an
// image edge or wraps around one.
template <bool Wrap>
inline float shade(const State& s, int x, int y)
{
    const int width = s.width;
    const int t = s.radius;
    const int h = s.luminancePlane[static_cast<size_t>(y) * width + x];
    const int dy0 = std::max(-t, -y);
    const int dy1 = std::min(t, s.height - 1 - y);

    float syNum = 0.0f, syDen = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int a = s.window->reach(dy);
        const uint32_t* row = s.rowPrefix + static_cast<size_t>(y + dy) * (width + 1);
        int n;
        uint32_t sum;
        if (Wrap) {
            n = 2 * a + 1;
            sum = MP_WindowWrappedSum(row, width, x - a, x + a + 1);
        } else {
            const int lo = std::max(x - a, 0);
            const int hi = std::min(x + a, width - 1);
            n = hi - lo + 1;
            sum = row[hi + 1] - row[lo];
        }
        const int diff = n * h - static_cast<int>(sum);
        syNum += static_cast<float>(diff) * MP_INV65535 * s.w1[kCentre + dy];
        syDen += static_cast<float>(n) * s.w2[kCentre + dy];
    }

    float sxNum = 0.0f, sxDen = 0.0f;
    const int dx0 = Wrap ? -t : std::max(-t, -x);
    const int dx1 = Wrap ? t : std::min(t, width - 1 - x);
    for (int dx = dx0; dx <= dx1; ++dx) {
        int column = x + dx;
        if (Wrap) {
            column %= width;
            if (column < 0)
                column += width;
        }
        int diff = 0, count = 0;
        for (int k = s.runStart[dx + t]; k < s.runStart[dx + t + 1]; ++k) {
            const int first = std::max(s.runs[k].first, dy0);
            const int last = std::min(s.runs[k].last, dy1);
            if (first > last)
                continue;
            const int n = last - first + 1;
            const uint32_t sum = s.colPrefix[static_cast<size_t>(y + last + 1) * width + column] -
                                 s.colPrefix[static_cast<size_t>(y + first) * width + column];
            diff += n * h - static_cast<int>(sum);
            count += n;
        }
        sxNum += static_cast<float>(diff) * MP_INV65535 * s.w1[kCentre + dx];
        sxDen += static_cast<float>(count) * s.w2[kCentre + dx];
    }

    return lambert(s, sxNum, sxDen, syNum, syDen);
}

// Work memory of one band: the shading factors of a strip of rows, then the per-pixel sums of one block
// of columns.
struct Scratch {
    float* factors;  // MP_WINDOW_STRIP_ROWS rows of width
    float* syNum;    // blockWidth each
    float* sxNum;
    int* lum;
    int* diff;
};

inline size_t scratchFloats(int width, int blockWidth)
{
    return static_cast<size_t>(MP_WINDOW_STRIP_ROWS) * static_cast<size_t>(width) + 4 * static_cast<size_t>(blockWidth);
}

inline Scratch scratchOf(const State& s, int band)
{
    float* base = s.window->band(band);
    const size_t block = static_cast<size_t>(s.blockWidth);
    float* sums = base + static_cast<size_t>(MP_WINDOW_STRIP_ROWS) * static_cast<size_t>(s.width);
    return {base, sums, sums + block, reinterpret_cast<int*>(sums + 2 * block),
            reinterpret_cast<int*>(sums + 3 * block)};
}

// Shading factors of the pixels x0 .. x1 - 1 of row y, whose disc rows all lie inside the image
// (radius <= x < width - radius), into k[0 .. x1 - x0 - 1]. These are the sums of shade(), added pixel by
// pixel in the same order, but taken over the block one disc row (or column offset) at a time, so the
// inner loops run over adjacent pixels and vectorise. Inside the image every disc row has its full 2a + 1
// samples, so the denominators are the same for every pixel of the block.
MP_VECTOR_CLONES void shadeInterior(const State& s, int y, int x0, int x1, float* k, const Scratch& w)
{
    const int width = s.width;
    const int t = s.radius;
    const int n = x1 - x0;
    const unsigned short* lum = s.luminancePlane + static_cast<size_t>(y) * width + x0;
    int* h = w.lum;
    for (int i = 0; i < n; ++i)
        h[i] = lum[i];
    const int dy0 = std::max(-t, -y);
    const int dy1 = std::min(t, s.height - 1 - y);

    float* syNum = w.syNum;
    std::fill(syNum, syNum + n, 0.0f);
    float syDen = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int a = s.window->reach(dy);
        const uint32_t* row = s.rowPrefix + static_cast<size_t>(y + dy) * (width + 1) + x0;
        const uint32_t* hi = row + a + 1;
        const uint32_t* lo = row - a;
        const int count = 2 * a + 1;
        const float weight = s.w1[kCentre + dy];
        for (int i = 0; i < n; ++i) {
            const int diff = count * h[i] - static_cast<int>(hi[i] - lo[i]);
            syNum[i] += static_cast<float>(diff) * MP_INV65535 * weight;
        }
        syDen += static_cast<float>(count) * s.w2[kCentre + dy];
    }

    float* sxNum = w.sxNum;
    int* diff = w.diff;
    std::fill(sxNum, sxNum + n, 0.0f);
    float sxDen = 0.0f;
    for (int dx = -t; dx <= t; ++dx) {
        const float weight = s.w1[kCentre + dx];
        const uint32_t* column = s.colPrefix + x0 + dx;
        // The rows of the runs clipped to the image; first and last keep the run that lies inside, not the
        // last run looked at (a footprint with an empty row splits a column's rows into several runs, and
        // a clipped-away run after the inside one would point the sums outside the prefix plane).
        int count = 0, inside = 0, first = 0, last = 0;
        for (int r = s.runStart[dx + t]; r < s.runStart[dx + t + 1]; ++r) {
            const int f = std::max(s.runs[r].first, dy0);
            const int l = std::min(s.runs[r].last, dy1);
            if (f <= l) {
                count += l - f + 1;
                ++inside;
                first = f;
                last = l;
            }
        }
        if (inside == 1) {
            // One run of rows (every convex footprint): the difference goes straight into the sum.
            const int rows = last - first + 1;
            const uint32_t* top = column + static_cast<size_t>(y + first) * width;
            const uint32_t* bottom = column + static_cast<size_t>(y + last + 1) * width;
            for (int i = 0; i < n; ++i) {
                const int d = rows * h[i] - static_cast<int>(bottom[i] - top[i]);
                sxNum[i] += static_cast<float>(d) * MP_INV65535 * weight;
            }
        } else {
            std::fill(diff, diff + n, 0);
            for (int r = s.runStart[dx + t]; r < s.runStart[dx + t + 1]; ++r) {
                const int f = std::max(s.runs[r].first, dy0);
                const int l = std::min(s.runs[r].last, dy1);
                if (f > l)
                    continue;
                const int rows = l - f + 1;
                const uint32_t* top = column + static_cast<size_t>(y + f) * width;
                const uint32_t* bottom = column + static_cast<size_t>(y + l + 1) * width;
                for (int i = 0; i < n; ++i)
                    diff[i] += rows * h[i] - static_cast<int>(bottom[i] - top[i]);
            }
            for (int i = 0; i < n; ++i)
                sxNum[i] += static_cast<float>(diff[i]) * MP_INV65535 * weight;
        }
        sxDen += static_cast<float>(count) * s.w2[kCentre + dx];
    }

    for (int i = 0; i < n; ++i)
        k[i] = lambert(s, sxNum[i], sxDen, syNum[i], syDen);
}

#if MP_HAVE_VECTOR_KERNELS
// Eight pixels at in scaled by their factors k as the plain pass does, stored at out.
MP_TARGET_AVX2 void scale8(const unsigned short* in, const float* k, unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 factors = _mm256_loadu_ps(k);
    MP_RgbStore8(out, MP_RgbClamped16(_mm256_mul_ps(factors, MP_RgbChannel(pixels, 0))),
                 MP_RgbClamped16(_mm256_mul_ps(factors, MP_RgbChannel(pixels, 1))),
                 MP_RgbClamped16(_mm256_mul_ps(factors, MP_RgbChannel(pixels, 2))));
}
#endif

// The shading factors of a strip of rows, edge pixels one by one and the interior in column blocks, then
// the strip's pixels scaled by them.
template <bool Wrap, bool Blend>
void shadeBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width;
    const Scratch w = scratchOf(s, t.band_index);
    auto factor = [&](int x, int row) { return w.factors + static_cast<size_t>(row) * width + x; };
    MP_WindowStrips(
        t, width, MP_WindowInterior(width, s.radius), s.blockWidth, {},
        [&](int y, int row, int start, int end) {
            for (int x = start; x < end; ++x)
                *factor(x, row) = shade<Wrap>(s, x, y);
        },
        [&](int y, int row, int x0, int x1) { shadeInterior(s, y, x0, x1, factor(x0, row), w); },
        [&](int first, int end) {
            if (Blend) {
                MP_WindowBlendRows(s, t, first, end, [&](const unsigned short*, const float* c, float* r, int x,
                                                         int y) {
                    const float k = *factor(x, y - first);
                    r[0] = k * c[0];
                    r[1] = k * c[1];
                    r[2] = k * c[2];
                });
                return;
            }
            for (int y = first; y < end; ++y) {
                const size_t offset = static_cast<size_t>(width) * 3 * y;
                const unsigned short* in = s.source + offset;
                unsigned short* out = s.destination + offset;
                const float* k = factor(0, y - first);
                int x = 0;
#if MP_HAVE_VECTOR_KERNELS
                if (s.vector)
                    for (; x + 8 <= width; x += 8)
                        scale8(in + 3 * x, k + x, out + 3 * x);
#endif
                for (; x < width; ++x) {
                    out[3 * x] = MP_FrameClamp16(k[x] * in[3 * x]);
                    out[3 * x + 1] = MP_FrameClamp16(k[x] * in[3 * x + 1]);
                    out[3 * x + 2] = MP_FrameClamp16(k[x] * in[3 * x + 2]);
                }
            }
        });
}

// Row prefix sums of the luminance plane, per row.
void rowPrefixBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    auto* prefix = const_cast<uint32_t*>(s.rowPrefix);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* lum = s.luminancePlane + width * y;
        MP_WindowPrefixRow(prefix + (width + 1) * y, s.width, [lum](int x) { return lum[x]; });
    }
}

// Column prefix sums of the luminance plane for the columns first_column .. end_column - 1 (a column band).
void colPrefixBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    auto* prefix = const_cast<uint32_t*>(s.colPrefix);
    const int x0 = t.first_column, x1 = t.end_column;
    for (int x = x0; x < x1; ++x)
        prefix[x] = 0;
    for (int y = 0; y < s.height; ++y) {
        const unsigned short* lum = s.luminancePlane + width * y;
        const uint32_t* above = prefix + width * y;
        uint32_t* below = prefix + width * (y + 1);
        for (int x = x0; x < x1; ++x)
            below[x] = above[x] + lum[x];
    }
}

// Radius t = trunc(slider * 50 * previewscalingfactor * unit_kernel_multiplier) within 1..500: the footprint
// and the weight tables hold offsets -500..500 only.
int radiusOf(const MP_Params* params)
{
    const float r = params->p[0][0] * static_cast<float>(kRadiusScale) * params->previewscalingfactor *
                    params->unit_kernel_multiplier;
    return r >= static_cast<float>(kMaxRadius) ? kMaxRadius : (r >= 1.0f ? static_cast<int>(r) : 1);
}

// Weight tables, the disc rows (the record's footprint lx within the radius) and, for every column offset,
// the runs of rows that reach it. `runs` holds room for (2t + 1) * (t + 1) runs, runStart for 2t + 2 starts.
void prepareFootprint(State& s, MP_Window& window, const MP_Params* params, int* runStart, Run* runs)
{
    const int t = s.radius;
    window.setFootprint(params, t, [t](int l) { return std::clamp(l, 0, t); });
    s.window = &window;
    const float tt = static_cast<float>(t) * static_cast<float>(t);
    const float norm = 1.0f / (3.1415927f * tt);
    for (int d = -t; d <= t; ++d) {
        const float w = std::exp(-static_cast<float>(d * d) / tt) * norm;
        s.w1[kCentre + d] = d > 0 ? w : (d < 0 ? -w : 0.0f);
        s.w2[kCentre + d] = d != 0 ? w : 0.0f;
    }
    int count = 0;
    for (int dx = -t; dx <= t; ++dx) {
        runStart[dx + t] = count;
        const int reach = dx < 0 ? -dx : dx;
        for (int dy = -t; dy <= t; ++dy) {
            if (window.reach(dy) < reach)
                continue;
            if (count > runStart[dx + t] && runs[count - 1].last == dy - 1)
                runs[count - 1].last = dy;
            else
                runs[count++] = {dy, dy};
        }
    }
    runStart[2 * t + 1] = count;
    s.runStart = runStart;
    s.runs = runs;
}

}  // namespace lighttuner

int MP_calcPixelLightTuner(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params)
{
    using namespace lighttuner;
    // Work memory in the scratch buffer: the two prefix planes and the 16-bit luminance plane.
    const uint64_t w = width > 0 ? static_cast<uint64_t>(width) : 0;
    const uint64_t h = height > 0 ? static_cast<uint64_t>(height) : 0;
    const uint64_t rowPrefixCount = h * (w + 1);
    const uint64_t colPrefixCount = (h + 1) * w;
    auto* scratch = static_cast<uint32_t*>(
        MP_FrameScratch((rowPrefixCount + colPrefixCount) * sizeof(uint32_t) + w * h * sizeof(unsigned short)));
    static thread_local MP_FrameBlock footprintBlock;
    const int t = radiusOf(params);
    const uint64_t runBytes = static_cast<uint64_t>(2 * t + 1) * (t + 1) * sizeof(Run);
    auto* footprint = static_cast<char*>(footprintBlock.get(runBytes + (2 * t + 2) * sizeof(int)));
    if (!scratch || !footprint)
        return MP_OUTOFMEMORY;

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.radius = t;
    s.wrap = params->panoramamode != 0;
    s.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    s.rowPrefix = scratch;
    s.colPrefix = scratch + rowPrefixCount;
    s.luminancePlane = reinterpret_cast<unsigned short*>(scratch + rowPrefixCount + colPrefixCount);

    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    MP_FrameRunRows(rowPrefixBand, MP_FrameTask(s), height, MP_FrameBandCount());
    if (height > 0)
        MP_MT_RunColumnBands(colPrefixBand, MP_FrameTask(s), width, MP_FrameBandCount());

    static thread_local MP_Window window;
    prepareFootprint(s, window, params, reinterpret_cast<int*>(footprint + runBytes),
                     reinterpret_cast<Run*>(footprint));
    const float p = params->p[1][0] * 2.0f + 0.001f;
    s.scaledPowerExponent = p;
    MP_FrameRunValueBands(MP_calcPowScaledLUTBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.curve = MP_curveTable;

    s.lightX = (params->p[2][0] - 0.5f) * 0.5f;
    s.lightY = (params->p[2][1] - 0.5f) * 0.5f;
    s.lightZ = 0.1f;
    s.lightLength = std::sqrt(s.lightX * s.lightX + s.lightY * s.lightY + s.lightZ * s.lightZ);

    // Column blocks narrow enough that the 2t + 1 + strip prefix rows of both planes they read stay within
    // about 512 KiB.
    s.blockWidth = std::max(64, (65536 / (2 * t + 1 + MP_WINDOW_STRIP_ROWS)) & ~7);
    if (!window.prepareBands(MP_FrameBandCount(), scratchFloats(width, s.blockWidth)))
        return MP_OUTOFMEMORY;

    MP_TaskFunc worker = s.blend ? (s.wrap ? shadeBand<true, true> : shadeBand<false, true>)
                                 : (s.wrap ? shadeBand<true, false> : shadeBand<false, false>);
    return MP_FrameRunPasses(worker, MP_FrameTask(s), height, 1);
}
