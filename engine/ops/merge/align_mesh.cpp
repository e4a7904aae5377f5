// Local mesh alignment: after the global searches, corrects local misalignment (lens distortion, parallax,
// small deformations). A regular grid of control points is laid over the image; each point moves to the
// offset whose diamond-shaped patch of the level bitmap best matches the reference, the offsets are
// smoothed with a 3 x 3 kernel, and the image is warped piecewise affinely over the grid's triangles.
// The warp clamps every source position into the image.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "engine/core/codes.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/ops/merge/align.h"
#include "engine/ops/merge/align_common.h"

namespace align_mesh {

constexpr int kMaxGrid = 101;
constexpr int kMaxHalf = 64;                         // patch half-size: at most 129 x 129
constexpr int kMaxPatternRows = kMaxHalf / 2 + 1;    // rows -s, -s + 4, ..., s
constexpr int kMaxSamples = kMaxPatternRows * kMaxPatternRows;

struct Grid {
    float x[kMaxGrid * kMaxGrid];
    float y[kMaxGrid * kMaxGrid];
};

// Everything one search needs beside the bitmaps; lives for one call.
struct State {
    Grid regular, target, snapshot;
    // The diamond sample pattern: offsets (row, column) of every 4th row and column within |r| + |c| <= s,
    // row by row; rowEnd[k] is the end of pattern row k in the sample list.
    int dr[kMaxSamples], dc[kMaxSamples];
    int rowEnd[kMaxPatternRows];
    int patternRows = 0;
};

struct Params {
    int half, radius, grid;
    float acceptance;
};

Params parameters(int width, int height, float quality, float radiusPercent, int blockSize, float acceptance)
{
    Params p;
    p.half = std::clamp(10 - static_cast<int>(quality * -54.0f), 0, kMaxHalf);
    p.radius = std::max(0, 4 - static_cast<int>(static_cast<float>(width + height) * -0.5f * 0.01f * radiusPercent));
    p.grid = MP_AlignTranslateGridSize(width, height, blockSize);
    p.acceptance = std::clamp(acceptance, 0.8f, 0.9999999f);
    return p;
}

void buildPattern(State& st, int s)
{
    int n = 0;
    st.patternRows = 0;
    for (int r = -s; r <= s; r += 4) {
        const int m = s - std::abs(r);
        for (int c = -m; c <= m; c += 4) {
            st.dr[n] = r;
            st.dc[n] = c;
            ++n;
        }
        st.rowEnd[st.patternRows++] = n;
    }
}

// Regular grid: x = W / (n - 1) j, y = i H / (n - 1) (H - 1 once it reaches H), in single precision.
void fillRegular(Grid& g, int n, int width, int height)
{
    const float w = static_cast<float>(width), h = static_cast<float>(height), last = static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i) {
        float y = std::max(0.0f, static_cast<float>(i) * h / last);
        if (y >= h)
            y = h - 1.0f;
        for (int j = 0; j < n; ++j) {
            g.x[i * n + j] = w / last * static_cast<float>(j);
            g.y[i * n + j] = y;
        }
    }
}

inline uint8_t at(const uint8_t* bitmap, int width, int height, int x, int y)
{
    return bitmap[size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

// Everything the point search of one grid row needs; the sample pattern's offsets are also kept as
// distances in the bitmap, for candidates whose whole pattern lies inside (no clamping needed there).
struct SearchShared {
    State* st;
    const Params* p;
    const uint8_t* reference;
    const uint8_t* bitmap;
    int width, height;
    int samples, allowedMisses, threshold, reachX, reachY;
    ptrdiff_t offset[kMaxSamples];
};

constexpr int kFiveX[5] = {0, -2, 0, 2, 0}, kFiveY[5] = {-2, 0, 0, 0, 2};

// Finds the target of grid point (i, j); writes only that point's target.
void searchPoint(const SearchShared& s, int i, int j)
{
    State& st = *s.st;
    const int n = s.p->grid, width = s.width, height = s.height;
    const uint8_t* bitmap = s.bitmap;
    const int samples = s.samples;
    const int k = i * n + j;
    const float rx = st.regular.x[k], ry = st.regular.y[k];
    const int x0 = static_cast<int>(rx), y0 = static_cast<int>(ry);
    uint8_t patch[kMaxSamples];
    for (int q = 0; q < samples; ++q)
        patch[q] = at(s.reference, width, height, x0 + st.dc[q], y0 + st.dr[q]);
    uint8_t five[5];
    ptrdiff_t fiveOffset[5];
    for (int q = 0; q < 5; ++q) {
        five[q] = at(s.reference, width, height, x0 + kFiveX[q], y0 + kFiveY[q]);
        fiveOffset[q] = ptrdiff_t(kFiveY[q]) * width + kFiveX[q];
    }
    // Candidates at least `margin` from every edge read their samples without clamping.
    const int margin = std::max(s.p->half, 2);
    // Border rows move only horizontally, border columns only vertically.
    const int ry0 = (i == 0 || i == n - 1) ? 0 : s.reachY;
    const int rx0 = (j == 0 || j == n - 1) ? 0 : s.reachX;

    int best = s.threshold;
    int idle = 0, previous = -1;
    bool complete = false;
    for (int iy = 0; iy <= 2 * ry0 && !complete; ++iy) {
        const int dy = align_common::zigzag(iy);
        const int y = y0 + dy;
        for (int ix = 0; ix <= 2 * rx0; ++ix) {
            const int dx = align_common::zigzag(ix);
            const int x = x0 + dx;
            if (y < 0 || y >= height || x < 0 || x >= width)
                continue;
            const bool inside = x >= margin && x < width - margin && y >= margin && y < height - margin;
            const uint8_t* centre = bitmap + size_t(y) * width + x;
            bool pass = true;
            for (int q = 0; q < 5 && pass; ++q)
                pass = (inside ? centre[fiveOffset[q]] : at(bitmap, width, height, x + kFiveX[q], y + kFiveY[q])) ==
                       five[q];
            if (!pass)
                continue;
            int misses = 0, q = 0;
            bool abandoned = false;
            for (int row = 0; row < st.patternRows; ++row) {
                if (inside)
                    for (; q < st.rowEnd[row]; ++q)
                        misses += centre[s.offset[q]] != patch[q];
                else
                    for (; q < st.rowEnd[row]; ++q)
                        misses += at(bitmap, width, height, x + st.dc[q], y + st.dr[q]) != patch[q];
                if (misses >= s.allowedMisses) {
                    abandoned = true;
                    break;
                }
            }
            if (abandoned)
                continue;
            const int count = samples - misses;
            if (count > best) {
                best = count;
                st.target.x[k] = rx + static_cast<float>(dx);
                st.target.y[k] = ry + static_cast<float>(dy);
                if (best == samples) {
                    complete = true;
                    break;
                }
            }
        }
        if (complete)
            break;
        idle = best == previous ? idle + 1 : 0;
        previous = best;
        if (idle > MP_align_translate_idlerows)
            break;
    }
}

// Every band_count-th grid row from band_index on; the points are independent of each other. Their work
// differs widely (a search ends early at a perfect match, border rows search along one axis only, and it
// gathers where the image has structure), so interleaved rows keep the bands evenly loaded.
void searchBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const SearchShared*>(t.shared);
    for (int i = t.band_index; i < s.p->grid; i += t.band_count)
        for (int j = 0; j < s.p->grid; ++j)
            searchPoint(s, i, j);
}

// Finds the target of every grid point, grid rows in bands.
void searchPoints(int group, State& st, const Params& p, const uint8_t* reference, const uint8_t* bitmap, int width,
                  int height)
{
    const int n = p.grid;
    SearchShared s;
    s.st = &st;
    s.p = &p;
    s.reference = reference;
    s.bitmap = bitmap;
    s.width = width;
    s.height = height;
    s.samples = st.rowEnd[st.patternRows - 1];
    s.threshold = static_cast<int>(static_cast<float>(s.samples) * p.acceptance);
    s.allowedMisses = s.samples - s.threshold;
    s.reachY = std::min(static_cast<int>(static_cast<float>(height) / static_cast<float>(n) * 0.25f), p.radius);
    s.reachX = std::min(static_cast<int>(static_cast<float>(width) / static_cast<float>(n) * 0.25f), p.radius);
    for (int q = 0; q < s.samples; ++q)
        s.offset[q] = ptrdiff_t(st.dr[q]) * width + st.dc[q];
    // As many bands as grid rows at most, so that every band starts.
    MP_MT_RunGroupBands(searchBand, MP_MT_Task(&s), n, group, std::min(n, std::max(1, MP_UI_GetThreadCount())));
}

// Interior points take the weighted mean displacement of their 3 x 3 neighbourhood (1 2 1 / 2 8 2 / 1 2 1).
void smoothTargets(State& st, int n)
{
    st.snapshot = st.target;
    static const float kWeight[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
    for (int i = 1; i < n - 1; ++i)
        for (int j = 1; j < n - 1; ++j) {
            float sx = 0.0f, sy = 0.0f;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b) {
                    const int k = (i + a) * n + (j + b);
                    sx += kWeight[a + 1][b + 1] * (st.snapshot.x[k] - st.regular.x[k]);
                    sy += kWeight[a + 1][b + 1] * (st.snapshot.y[k] - st.regular.y[k]);
                }
            const int k = i * n + j;
            st.target.x[k] = st.regular.x[k] + sx * 0.05f;
            st.target.y[k] = st.regular.y[k] + sy * 0.05f;
        }
}

struct Point {
    float x, y;
};

// One destination span of a triangle: pixels trunc(left) .. trunc(right) (at most W - 1) of row y, their
// source running linearly from `from` (at pixel trunc(left)) by the span's slope towards `to`.
void warpSpan(int sampler, int width, int height, int y, float left, float right, Point from, Point to,
              const uint16_t* source, uint16_t* destination)
{
    const int first = static_cast<int>(left);
    const int last = std::min(static_cast<int>(right), width - 1);
    if (last < first || first < 0)
        return;
    const int startRow = static_cast<int>(from.y);
    if (startRow < 0 || startRow >= height)
        return;
    const float length = right - left;
    const float stepX = length > 0.0f ? (to.x - from.x) / length : 0.0f;
    const float stepY = length > 0.0f ? (to.y - from.y) / length : 0.0f;
    uint16_t* out = destination + (size_t(y) * width + first) * 3;
    if (sampler <= 0) {
        // 14-bit fixed point; every position is clamped into the image.
        int64_t fx = static_cast<int64_t>(from.x * 16384.0f), fy = static_cast<int64_t>(from.y * 16384.0f);
        const int64_t sx = static_cast<int64_t>(stepX * 16384.0f), sy = static_cast<int64_t>(stepY * 16384.0f);
        for (int x = first; x <= last; ++x, fx += sx, fy += sy, out += 3) {
            const int ix = static_cast<int>(std::clamp<int64_t>(fx >> 14, 0, width - 1));
            const int iy = static_cast<int>(std::clamp<int64_t>(fy >> 14, 0, height - 1));
            const uint16_t* s = source + (size_t(iy) * width + ix) * 3;
            out[0] = s[0];
            out[1] = s[1];
            out[2] = s[2];
        }
        return;
    }
    MP_tex2D16intZoomSpanClamped(from.x, from.y, stepX, stepY, last - first + 1, width, height, source, out);
}

// Each grid cell is split along its diagonal (i, j) - (i + 1, j + 1); triangles whose corners did not move
// are skipped, so C keeps the image's pixels there. Only rows firstRow .. endRow - 1 are written: where
// triangles share an edge the later one's pixels win, and a row band keeps that order for its rows, so
// the bands together write what one pass over the image would.
void warp(const State& st, int n, int sampler, int width, int height, const uint16_t* source, uint16_t* destination,
          int firstRow, int endRow)
{
    auto moved = [&](int k) { return st.target.x[k] != st.regular.x[k] || st.target.y[k] != st.regular.y[k]; };
    auto target = [&](int k) { return Point{st.target.x[k], st.target.y[k]}; };
    auto lerp = [](Point a, Point b, float u) { return Point{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u}; };
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            const int k00 = i * n + j, k01 = k00 + 1, k10 = k00 + n, k11 = k10 + 1;
            const float xl = st.regular.x[k00], xr = st.regular.x[k01];
            const float yt = st.regular.y[k00], yb = st.regular.y[k10];
            if (static_cast<int>(yb) < firstRow || static_cast<int>(yt) >= endRow)
                continue;
            const float height0 = yb - yt;
            const bool upperMoved = moved(k00) || moved(k01) || moved(k11);
            const bool lowerMoved = moved(k00) || moved(k10) || moved(k11);
            if (!upperMoved && !lowerMoved)
                continue;
            const Point q00 = target(k00), q01 = target(k01), q10 = target(k10), q11 = target(k11);
            for (int y = static_cast<int>(yt); y <= static_cast<int>(yb); ++y) {
                if (y < 0 || y >= height || y < firstRow || y >= endRow)
                    continue;
                const float u = height0 > 0.0f ? (static_cast<float>(y) - yt) / height0 : 0.0f;
                const float diagonal = xl + (xr - xl) * u;
                // Upper triangle (i, j), (i, j + 1), (i + 1, j + 1): from the diagonal to the right edge.
                if (upperMoved)
                    warpSpan(sampler, width, height, y, diagonal, xr, lerp(q00, q11, u), lerp(q01, q11, u), source,
                             destination);
                // Lower triangle (i, j), (i + 1, j), (i + 1, j + 1): from the left edge to the diagonal.
                if (lowerMoved)
                    warpSpan(sampler, width, height, y, xl, diagonal, lerp(q00, q10, u), lerp(q00, q11, u), source,
                             destination);
            }
        }
}

struct WarpShared {
    const State* st;
    int n, sampler, width, height;
    const uint16_t* source;
    uint16_t* destination;
};

void warpBand(TaskFuncParams t)
{
    const auto& w = *static_cast<const WarpShared*>(t.shared);
    warp(*w.st, w.n, w.sampler, w.width, w.height, w.source, w.destination, t.first_row, t.end_row);
}

int align(int group, const align_common::Work& work, State& st, const Params& p, uint16_t* image, int width,
          int height, int sampler, float* before, float* after, const uint8_t* referenceBitmap)
{
    const int code = align_common::buildBitmap(group, image, work, width, height, false);
    if (code != MP_SUCCESS)
        return code;
    align_common::smooth(group, work, width, height);
    const float ratioBefore = MP_CalcBitmapDifferenceInGroup(group, referenceBitmap, work.a, width, height);
    *before = ratioBefore;
    if (ratioBefore >= MP_def_pic_percentil_for_equal)
        return MP_ALREADYEQUAL;

    const int n = p.grid;
    fillRegular(st.regular, n, width, height);
    st.target = st.regular;
    buildPattern(st, p.half);
    searchPoints(group, st, p, referenceBitmap, work.a, width, height);
    smoothTargets(st, n);

    align_common::copyInGroup(group, width, height, image, work.c);
    WarpShared shared{&st, n, sampler, width, height, image, work.c};
    MP_MT_RunGroupBands(warpBand, MP_MT_Task(&shared), height, group);

    const float ratioAfter = align_common::ratioOfCopy(group, work, width, height, referenceBitmap, true);
    *after = ratioAfter;
    if (!align_common::accepts(ratioAfter, ratioBefore))
        return MP_NOIMPROVEMENT;
    align_common::copyInGroup(group, width, height, work.c, image);
    return MP_SUCCESS;
}

}  // namespace align_mesh

int MP_AlignTranslateGridSize(int width, int height, int blockSize)
{
    if (width <= 0 || height <= 0)
        return 2;
    const uint64_t block = uint64_t(std::max(blockSize, 1));
    const uint64_t cells = uint64_t(width) * uint64_t(height) / (block * block) + 1;
    return std::clamp(static_cast<int>(std::sqrt(static_cast<double>(cells))), 2, align_mesh::kMaxGrid);
}

int MP_AlignTranslate(int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width, int height,
                      int sampler, float quality, float radiusPercent, int blockSize, float acceptance, float* before,
                      float* after, const uint8_t* referenceBitmap)
{
    using namespace align_mesh;
    const Params p = parameters(width, height, quality, radiusPercent, blockSize, acceptance);
    if (!reference || !image || !before || !after || width <= 0 || height <= 0)
        return MP_ZEROPOINTER;
    align_common::Work work;
    auto* st = new (std::nothrow) State;
    int result = MP_OUTOFMEMORY;
    if (referenceBitmap && st && align_common::acquire(work, scratch, width, height))
        result = align(group, work, *st, p, image, width, height, sampler, before, after, referenceBitmap);
    delete st;
    align_common::release(work);
    return result;
}

int MP_AlignTranslateDefault(int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width,
                             int height, int sampler, float* before, float* after, const uint8_t* referenceBitmap)
{
    return MP_AlignTranslate(group, scratch, reference, image, width, height, sampler, 0.0f, 0.0f, 10, 0.9f, before,
                             after, referenceBitmap);
}
