// Local black-and-white threshold: each pixel turns black or white by comparing its luminance with a
// percentile of the grey levels around it (an adaptive threshold), and that black or white is mixed into
// the colour pixel by a curve of the pixel's own luminance.
//
// The grey levels are the top 8 bits of the fixed-point luminance, one byte per pixel, so a footprint's
// histogram has 256 bins. The footprint reaches e rows up and down and lx[500 + ky] columns to either
// side in row ky, sampled every d pixels (d grows with the radius through the loop-step divisor). With
// t = trunc(L phi) for L samples, the threshold N is the smallest level count whose histogram prefix
// holds more than t samples: one above the (t + 1)-th darkest sample, 256 when no prefix does.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/tones.h"
#include "engine/ops/frame/opframe.h"

namespace blackwhite {

constexpr int kCurveBlock = 2;

struct State : MP_BandState {
    unsigned char* levels = nullptr;  // grey level per pixel, 0..255
    tones::FixedWeights w{};
    int reach = 1;        // e: rows up and down, 1..500
    int step = 1;         // d: sampling step of rows and columns
    float percentile = 0.5f;
    bool panorama = false;
    short halfWidths[MP_LX_SIZE] = {};  // lx of the record, held inside 0..500
};

void levelBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned char* out = s.levels + width * y;
        for (size_t x = 0; x < width; ++x, in += 3)
            out[x] = static_cast<unsigned char>((s.w.r * in[0] + s.w.g * in[1] + s.w.b * in[2]) >> 22);
    }
}

void maskTableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable, s.params, kCurveBlock);
}

// First offset of the grid -reach, -reach + step, ... that does not lie before `limit` (the furthest
// offset, not positive, that stays inside the image).
inline int firstOnGrid(int reach, int step, int limit)
{
    if (-reach >= limit)
        return -reach;
    return -reach + (limit + reach + step - 1) / step * step;
}

// Threshold level N of pixel (x, y); `counts` is the band's histogram, all zero on entry and on return.
inline int threshold(const State& s, int x, int y, int* counts)
{
    const int width = s.width;
    const int step = s.step;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const int first = s.panorama ? (s.reach < y ? -s.reach : -y) : firstOnGrid(s.reach, step, -y);
    int samples = 0;
    for (int ky = first; ky <= last; ky += step) {
        const unsigned char* row = s.levels + static_cast<size_t>(width) * (y + ky);
        const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        if (!s.panorama) {
            const int right = half < width - 1 - x ? half : width - 1 - x;
            for (int kx = firstOnGrid(half, step, -x); kx <= right; kx += step) {
                ++counts[row[x + kx]];
                ++samples;
            }
        } else {
            // Column x + kx taken modulo the width directly, also for a footprint wider than the image.
            int column = (x - half) % width;
            column += column < 0 ? width : 0;
            for (int kx = -half; kx <= half; kx += step) {
                ++counts[row[column]];
                ++samples;
                column += step;
                while (column >= width)
                    column -= width;
            }
        }
    }
    const int t = static_cast<int>(static_cast<float>(samples) * s.percentile);
    int n = 256;
    int sum = 0;
    for (int level = 0; level < 256; ++level) {
        sum += counts[level];
        if (sum > t) {
            n = level + 1;
            break;
        }
    }
    std::memset(counts, 0, 256 * sizeof(int));
    return n;
}

// The histogram of a window that slides along a row, with the threshold kept up to date: level is the
// smallest level whose prefix holds more than t samples (256 when none does) and below the prefix of the
// levels under it, so a move of the window costs a few steps instead of a scan of all 256 levels.
struct Sliding {
    int counts[256];
    int samples = 0;
    int level = 0;
    int below = 0;

    void clear()
    {
        std::memset(counts, 0, sizeof(counts));
        samples = level = below = 0;
    }
    void add(int v)
    {
        ++counts[v];
        ++samples;
        below += v < level;
    }
    void remove(int v)
    {
        --counts[v];
        --samples;
        below -= v < level;
    }
    // N as threshold() finds it for the samples now held.
    int threshold(float percentile)
    {
        const int t = static_cast<int>(static_cast<float>(samples) * percentile);
        while (level > 0 && below > t)
            below -= counts[--level];
        while (level < 256 && below + counts[level] <= t)
            below += counts[level++];
        return level < 256 ? level + 1 : 256;
    }
};

// The thresholds of every pixel of row y into levels[0..width - 1], the same as threshold() gives. The
// pixels x = c, c + d, c + 2d ... of one residue c see the same grid columns, shifted by one grid step from
// one pixel to the next: in every footprint row the window drops its first column and takes one past its
// last (columns outside the image are no samples; in panorama mode they wrap, as in threshold()).
void rowThresholds(const State& s, int y, Sliding& h, int* levels)
{
    const int width = s.width;
    const int step = s.step;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const int first = s.panorama ? (s.reach < y ? -s.reach : -y) : firstOnGrid(s.reach, step, -y);
    auto column = [&](int k) {  // the index in the row of grid column k, or -1 when it is no sample
        if (!s.panorama)
            return k >= 0 && k < width ? k : -1;
        const int m = k % width;
        return m < 0 ? m + width : m;
    };
    for (int c = 0; c < step && c < width; ++c) {
        h.clear();
        for (int ky = first; ky <= last; ky += step) {
            const unsigned char* row = s.levels + static_cast<size_t>(width) * (y + ky);
            const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
            for (int kx = -half; kx <= half; kx += step)
                if (const int k = column(c + kx); k >= 0)
                    h.add(row[k]);
        }
        levels[c] = h.threshold(s.percentile);
        for (int x = c + step; x < width; x += step) {
            for (int ky = first; ky <= last; ky += step) {
                const unsigned char* row = s.levels + static_cast<size_t>(width) * (y + ky);
                const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
                const int from = x - step - half;  // the first grid column of the previous pixel
                if (const int k = column(from); k >= 0)
                    h.remove(row[k]);
                if (const int k = column(from + (2 * half / step + 1) * step); k >= 0)
                    h.add(row[k]);
            }
            levels[x] = h.threshold(s.percentile);
        }
    }
}

// Result r = (1 - m) c + m b, b black or white by the threshold N, m the curve at the pixel's luminance.
inline void result(const State& s, const float* c, int n, float* r)
{
    const MP_Params* p = s.params;
    const float v = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    const float b = v < static_cast<float>(n) * (1.0f / 256.0f) ? 0.0f : 1.0f;
    const float m = MP_curveTable[tones::wrapIndex(v * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        r[i] = (1.0f - m) * c[i] + m * b;
}

// The row workers: the thresholds of a row are taken when its first pixel asks for them, by the sliding
// window, or pixel by pixel while the frame's shortcuts are off.
template <bool Blend>
void band(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    static thread_local std::vector<int> levels;
    levels.resize(static_cast<size_t>(s.width));
    Sliding sliding;
    int counts[256] = {};
    const bool slide = MP_FrameShortcuts();
    int row = -1;
    auto colour = [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (slide && y != row) {
            rowThresholds(s, y, sliding, levels.data());
            row = y;
        }
        result(s, c, slide ? levels[static_cast<size_t>(x)] : threshold(s, x, y, counts), r);
    };
    if constexpr (Blend)
        MP_FrameBlendRows(s, t, colour);
    else
        MP_FramePlainRows(s, t, colour);
}

}  // namespace blackwhite

int MP_calcPixelBlackWhite(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    auto* levels = static_cast<unsigned char*>(MP_FrameScratch(pixels));
    if (!levels)
        return MP_OUTOFMEMORY;
    blackwhite::State s;
    // r0 = trunc(radius * 500 * preview scale * unit multiplier), at most the 500 rows lx describes; the
    // step d grows with r0, and the reach is trimmed to the grid so it ends on a sampled row.
    const float radius = artframe::unit(params->p[0][0]) * 500.0f * artframe::previewScale(params) *
                         params->unit_kernel_multiplier;
    const int r0 = artframe::wholeNumber(radius, 0, MP_MAX_KERNEL_HEIGHT);
    int step = MP_calcLoopstep(params->loopstep, r0, params);
    step = step < 1 ? 1 : (step > 2 * MP_MAX_KERNEL_HEIGHT + 1 ? 2 * MP_MAX_KERNEL_HEIGHT + 1 : step);
    const int reach = r0 - r0 % step;
    s.reach = reach > 0 ? reach : 1;
    s.step = step;
    s.percentile = artframe::unit(params->p[1][0]);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    for (int i = 0; i < MP_LX_SIZE; ++i) {
        const short v = params->lx[i];
        s.halfWidths[i] = v < 0 ? 0 : (v > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : v);
    }
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.levels = levels;
    s.w = tones::fixedWeights(params);
    MP_FrameRunRows(blackwhite::levelBand, MP_FrameTask(s), height, MP_FrameBandCount());
    MP_FrameRunValueBands(blackwhite::maskTableBand, MP_FrameTask(s), MP_FrameValueSlices());
    return artframe::runStandardPasses(s.blend ? blackwhite::band<true> : blackwhite::band<false>, MP_FrameTask(s),
                                       height, artframe::kProgressEveryFourth);
}
