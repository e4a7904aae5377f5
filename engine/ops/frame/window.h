#pragma once
// Window walker: what the windowed operators share about the footprint around a pixel. A footprint has
// rows -radius..radius; row ky reaches reach[ky] columns either side (the record's footprint table lx, as
// the run-kernel operation fills it for the kernel's border, kept within the operator's tables). The
// widest row is the window's halo: how far a pixel's window reads left and right, and how far the
// spatial weight table reaches. Rows never leave the image; columns are clipped to it, or wrap around the
// left and right edges in panorama mode (the record's panoramamode, as the OpenCL twins read it).
//
// The walker owns the per-run parts the band workers read: the spatial weight table and the panorama
// column table live in blocks the walker keeps between runs, so the workers write nothing but their own
// output. Running sums over footprint rows go through the prefix helpers here, so a faster traversal
// (column-blocked passes, prefix rows per band) can be made in this one place.
#include <cstddef>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"

// Row offsets of the footprint of image row y that stay inside an image of `height` rows.
struct MP_WindowRows {
    int first;
    int last;  // included
};
inline MP_WindowRows MP_WindowRowsAt(int y, int radius, int height)
{
    return {MP_max(-radius, -y), MP_min(radius, height - 1 - y)};
}

// Column offsets dx of a footprint row of half-width `reach` at column x that stay inside the image.
inline MP_WindowRows MP_WindowColumnsAt(int x, int reach, int width)
{
    return {MP_max(-reach, -x), MP_min(reach, width - 1 - x)};
}

// Column k taken modulo the width (panorama mode), for any k.
inline int MP_WindowWrap(int k, int width)
{
    const int m = k % width;
    return m < 0 ? m + width : m;
}

// Sum of the running-sum row `prefix` (prefix[k] = sum of the row's values left of column k, k = 0..width)
// over the columns from .. to - 1, taken modulo the width: whole turns add the row total. The sums may be
// kept modulo 2^n (unsigned): a difference of two of them is exact while the window sum fits.
template <class T>
inline T MP_WindowWrappedSum(const T* prefix, int width, int from, int to)
{
    auto at = [prefix, width](int k) {
        int q = k / width;
        int m = k % width;
        if (m < 0) {
            m += width;
            --q;
        }
        return static_cast<T>(q) * prefix[width] + prefix[m];
    };
    return at(to) - at(from);
}

// Running sums of one row: prefix[0] = 0, prefix[k + 1] = prefix[k] + value(k) for k = 0..n - 1, summed
// in the type of the prefix.
template <class T, class Value>
inline void MP_WindowPrefixRow(T* prefix, int n, Value&& value)
{
    T sum = 0;
    prefix[0] = 0;
    for (int k = 0; k < n; ++k) {
        sum += static_cast<T>(value(k));
        prefix[k + 1] = sum;
    }
}

// Rows a band works through at a time in MP_WindowStrips, unless its caller asks for other strips.
constexpr int MP_WINDOW_STRIP_ROWS = 32;

// Columns whose footprint rows all lie inside an image of `width` columns for a halo of `halo`: first..end - 1
// (empty when the image is narrower than the window); every other column is an edge column.
struct MP_WindowSpan {
    int first;
    int end;  // excluded
};
MP_WindowSpan MP_WindowInterior(int width, int halo);

// Test switch: with it on, MP_WindowInterior is empty and every pixel takes the pixel-by-pixel path, the
// one the block path must match bit for bit.
void MP_WindowSetPixelPathOnly(bool on);

// How MP_WindowStrips walks a band: strips of `rows` rows, and within each side and each block the rows
// `step` apart one after another (first rows y0, y0 + step ..., then y0 + 1, y0 + 1 + step ...). Rows one
// footprint step apart read the same footprint rows but one, so a walk by the footprint's step finds them
// in the cache; step 1 is top to bottom.
struct MP_WindowStripShape {
    int rows = MP_WINDOW_STRIP_ROWS;
    int step = 1;
};

// A band's rows in strips. For each strip: edge(y, i, start, end) for the edge columns start..end - 1 left
// of the interior, then for those right of it, of every row (i = the row's index in the strip; a side may be
// empty), then block(y, i, x0, x1) for the interior columns in blocks of blockWidth, all rows of a block
// before the next block (so the footprint rows a block reads stay in the cache from one row to the next),
// then apply(y0, y1) once the strip is complete. `interior` is MP_WindowInterior's.
template <class Edge, class Block, class Apply>
void MP_WindowStrips(const TaskFuncParams& t, int width, MP_WindowSpan interior, int blockWidth,
                     MP_WindowStripShape shape, Edge&& edge, Block&& block, Apply&& apply)
{
    const int step = MP_max(1, shape.step);
    for (int y0 = t.first_row; y0 < t.end_row; y0 += shape.rows) {
        const int y1 = MP_min(y0 + shape.rows, t.end_row);
        auto rows = [&](auto&& row) {
            for (int c = 0; c < step && y0 + c < y1; ++c)
                for (int y = y0 + c; y < y1; y += step)
                    row(y, y - y0);
        };
        rows([&](int y, int i) { edge(y, i, 0, interior.first); });
        rows([&](int y, int i) { edge(y, i, interior.end, width); });
        for (int x0 = interior.first; x0 < interior.end; x0 += blockWidth) {
            const int x1 = MP_min(x0 + blockWidth, interior.end);
            rows([&](int y, int i) { block(y, i, x0, x1); });
        }
        apply(y0, y1);
    }
}

// MP_FrameBlendRows over rows first..end - 1 of a band: the blend of a finished strip.
template <class Result>
inline void MP_WindowBlendRows(const MP_BandState& state, const TaskFuncParams& t, int first, int end,
                               Result&& result)
{
    TaskFuncParams strip = t;
    strip.first_row = first;
    strip.end_row = end;
    MP_FrameBlendRows(state, strip, result);
}

// The split copy of preparePlanes in `block`: row y's red, green and blue rows at 3 * width * y, + width,
// + 2 * width. Filled in row bands on the task pool; null when the block cannot be had.
unsigned short* MP_WindowSplitPlanes(MP_FrameBlock& block, const unsigned short* rgb, int width, int height);

// The footprint and the per-run tables of one windowed run. A driver keeps one as `static thread_local`,
// so a repeated run of the same size allocates and first-touches nothing.
class MP_Window {
public:
    MP_Window() = default;
    MP_Window(const MP_Window&) = delete;
    MP_Window& operator=(const MP_Window&) = delete;

    static constexpr int kMaxReach = MP_MAX_KERNEL_HEIGHT + 1;  // the widest row a footprint table can hold

    // Rows -radius..radius (radius 0..500) with the record's footprint rows, each kept within 0..limit by
    // reachOf (limit at most kMaxReach); the halo is the widest of them and the radius.
    template <class ReachOf>
    void setFootprint(const MP_Params* params, int radius, ReachOf&& reachOf)
    {
        radius_ = MP_clampInt(radius, 0, MP_MAX_KERNEL_HEIGHT);
        widest_ = radius_;
        wrap_ = nullptr;
        for (int ky = -radius_; ky <= radius_; ++ky) {
            const int l = reachOf(params->lx[MP_MAX_KERNEL_HEIGHT + ky]);
            reach_[kMaxReach + ky] = l;
            widest_ = MP_max(widest_, l);
        }
    }

    // Walks the footprint of (x, y) in a width x height image row by row: rows dy from max(-radius, -y)
    // to min(radius, height - 1 - y) advancing by step, calling fn(dy, dxFirst, dxLast) with the row's
    // columns clipped to the image; the caller steps dx from dxFirst.
    template <class Fn>
    void forRows(int x, int y, int width, int height, int step, Fn&& fn) const
    {
        const int dyEnd = MP_min(radius_, height - 1 - y);
        for (int dy = MP_max(-radius_, -y); dy <= dyEnd; dy += step) {
            const int hw = reach_[kMaxReach + dy];
            fn(dy, MP_max(-hw, -x), MP_min(hw, width - 1 - x));
        }
    }

    // Visits the samples of the footprint of (x, y) on the lattice of `step` (rows from the first inside
    // the image, columns from the first inside in each row), row by row and left to right:
    // fn(weight, index) with the offset's spatial weight (fillWeights) and the sample's index
    // (y + dy) * width + x + dx in a plane of rows `width` long.
    template <class Fn>
    void forSamples(int x, int y, int width, int height, int step, Fn&& fn) const
    {
        forRows(x, y, width, height, step, [&](int dy, int a, int b) {
            const size_t row = static_cast<size_t>(y + dy) * static_cast<size_t>(width) + static_cast<size_t>(x);
            const float* K = weightRow(dy);
            for (int dx = a; dx <= b; dx += step)
                fn(K[dx], row + dx);
        });
    }

    // Visits the same samples as forSamples, read from `plane` (rows of `width` pixels, Channels elements
    // each): fn(weight, sample) with sample pointing at the sample's first element. The row's address is
    // formed once per footprint row, so the per-sample step is a pointer offset.
    template <int Channels = 1, class T, class Fn>
    void forSamples(const T* plane, int x, int y, int width, int height, int step, Fn&& fn) const
    {
        forRows(x, y, width, height, step, [&](int dy, int a, int b) {
            const T* row = plane + (static_cast<size_t>(y + dy) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                                       static_cast<size_t>(Channels);
            const float* K = weightRow(dy);
            for (int dx = a; dx <= b; dx += step)
                fn(K[dx], row + static_cast<ptrdiff_t>(dx) * Channels);
        });
    }

    int radius() const { return radius_; }
    int widest() const { return widest_; }  // the halo
    int reach(int ky) const { return reach_[kMaxReach + ky]; }
    const int* reachRow() const { return reach_ + kMaxReach; }  // reachRow()[ky]

    // Spatial weights of rows -radius..radius and columns -widest..widest: entry (kx, ky) =
    // MP_expLUT[index] with index = min(trunc(d), 65535) (NaN and negative d count as 0), d = (kx^2 + ky^2)
    // times `scale`, or divided by `divisor` when it is above 0. Filled in row bands on the task pool.
    // Returns false when the table cannot be had.
    bool fillWeights(float scale, float divisor = 0.0f);
    // Row ky of the weights, indexed by kx.
    const float* weightRow(int ky) const { return weights_ + static_cast<ptrdiff_t>(ky) * stride_; }

    // In panorama mode the column of every offset -widest..width - 1 + widest, modulo the width, so a
    // window column reads wrapColumns()[x + kx]; otherwise no table (wrapColumns() is null). Returns false
    // when the table cannot be had.
    bool prepareColumns(bool panorama, int width);
    const int* wrapColumns() const { return wrap_; }

    // A copy of an interleaved 16-bit RGB image with each row split into its three channel rows, so the
    // samples of one channel at adjacent columns are adjacent in memory (MP_WindowSplitPlanes). Returns
    // false when the copy cannot be had.
    bool preparePlanes(const unsigned short* rgb, int width, int height);
    // Channel c (0 red, 1 green, 2 blue) of row y of that copy.
    const unsigned short* planeRow(int y, int c) const
    {
        return planes_ + (static_cast<size_t>(y) * 3 + static_cast<size_t>(c)) * static_cast<size_t>(planeWidth_);
    }

    // Work memory of the band workers: `floats` floats for each of `bands` bands (band index 0..bands - 1),
    // kept between runs. Returns false when it cannot be had.
    bool prepareBands(int bands, size_t floats);
    float* band(int index) const { return bands_ + bandStride_ * static_cast<size_t>(index); }

private:
    int radius_ = 0;
    int widest_ = 0;
    int reach_[2 * kMaxReach + 1] = {};
    float* weights_ = nullptr;  // centre of the table
    int stride_ = 0;
    const int* wrap_ = nullptr;  // entry of column offset 0
    MP_FrameBlock weightBlock_;
    MP_FrameBlock wrapBlock_;
    unsigned short* planes_ = nullptr;
    int planeWidth_ = 0;
    MP_FrameBlock planeBlock_;
    float* bands_ = nullptr;
    size_t bandStride_ = 0;
    MP_FrameBlock bandBlock_;
};
