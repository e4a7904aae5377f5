// The selective painter's brush stamp and the mask operations that apply it. The stamp is built in a
// fixed 1414 x 1414 window around the brush, so its cost does not grow with the image; all storage is
// static, nothing is allocated per brush position, the edge cost table is rebuilt only when the edge
// setting changes, and the smoothed window and edge map only when the image under the brush or the
// brush's size does (the painting view builds a ray and a region stamp at each position).

#include "engine/ops/masks/painter_brush.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/buffers.h"
#include "engine/core/runlock.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/masks/painter.h"

namespace sp_brush {

constexpr int S = MP_BRUSH_SIZE;
constexpr int C = MP_BRUSH_CENTRE;
constexpr int kFrontCapacity = 11311;
constexpr int kMaxWaves = 1999396;

uint16_t stamp[S * S];
uint16_t rawWindow[S * S * 3]; // the image under the brush, border pixels repeated
uint16_t window[S * S * 3];    // rawWindow after the smoothing blur
uint16_t edgeMap[S * S];       // largest local channel difference of window; 65535 outside the edge disc
uint8_t regionMap[S * S];      // region growth: 0 free, 1 outside the disc, 2 reached
uint16_t blurWork[S * S * 3];  // work image of the window and stamp blurs
uint16_t patch[S * S];         // the square of the stamp that the softness blur works on, and the rays'
                               // cells when they run on the calling thread
int32_t frontCell[2][kFrontCapacity];  // region growth fronts: cell indices j x S + i
// The region's direct cells (see growRegionFast): along the four axes from the centre (+x, -x, +y, -y,
// offsets 0..h) and how many lie in each wave, per quadrant (the axes and the centre in slot 4).
uint8_t axisReach[4][C + 1];
int directWaves[5][2 * C + 3];
// Free cells beside direct ones, as the bands of seedBand found them (seedCount[k] of them from seedCell +
// seedRow[k] x S for band k) and ordered by wave.
int32_t seedCell[S * S];
int32_t seedOrder[S * S];
constexpr int kMaxSeedBands = 64;
int seedRow[kMaxSeedBands];
int seedCount[kMaxSeedBands];
uint16_t edgeCost[65536];
// The square of rows and columns filledFirst..filledEnd-1 outside which the stamp holds only zeros.
int filledFirst = 0;
int filledEnd = S;
float edgeCostExponent = -1.0f;  // the exponent edgeCost was built for (none yet)
// The brush radii (h, R) that window and edgeMap were last made for, -1 while they hold nothing. A ray
// stamp and a region stamp at one position read the same window: the second build finds rawWindow
// unchanged and keeps both.
int madeRadius = -1;
int madeEdgeRadius = -1;
std::atomic<bool> windowChanged{false};

struct BuildState {
    int x, y, width, height;
    const uint16_t* image;
    float exponent;  // f of the cost table
    int radius;      // h
    int edgeRadius;  // R
    int threshold;   // t
    int opacity14;   // c of the rays
    float opacity;   // the region's centre value as a share of 65535
    int rays;        // n
    int radiusSquared;
    int lo, hi;      // the square of cells the build can reach: rows and columns lo..hi-1
    uint8_t reached; // the region map's value of the cells the region reached
    int first, end;  // the square of the stamp that the build writes whole, around lo..hi-1
};

void costBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    const float k = 1.0f / 65535.0f;
    const float e = 1.0f - 0.25f * s->exponent;
    const float scale = s->exponent * 65535.0f;
    for (int i = t.first_row; i < t.end_row; ++i)
        edgeCost[i] = static_cast<uint16_t>(std::min(std::pow(static_cast<float>(i) * k, e) * scale, 65535.0f));
}

// Copies the image under the brush into rawWindow where a row differs from what it holds, and notes
// whether any did.
void windowBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    // Cells i0..i1-1 lie over the image; those before and after repeat its first and last column.
    const int i0 = static_cast<int>(std::clamp<int64_t>(int64_t(C) - s->x, 0, S));
    const int i1 = static_cast<int>(std::clamp<int64_t>(int64_t(s->width) - s->x + C, i0, S));
    bool changed = false;
    for (int j = t.first_row; j < t.end_row; ++j) {
        const int64_t sy = std::clamp<int64_t>(int64_t(s->y) + j - C, 0, s->height - 1);
        const uint16_t* src = s->image + sy * s->width * 3;
        const uint16_t* last = src + (int64_t(s->width) - 1) * 3;
        const uint16_t* middle = src + (int64_t(s->x) + i0 - C) * 3;
        uint16_t* dst = rawWindow + size_t(j) * S * 3;
        // The cells over the image first: after a move of the brush they differ at once.
        bool same = i1 <= i0 || std::memcmp(dst + i0 * 3, middle, size_t(i1 - i0) * 6) == 0;
        for (int i = 0; same && i < i0; ++i)
            same = std::memcmp(dst + i * 3, src, 6) == 0;
        for (int i = std::max(i1, i0); same && i < S; ++i)
            same = std::memcmp(dst + i * 3, last, 6) == 0;
        if (same)
            continue;
        changed = true;
        for (int i = 0; i < i0; ++i)
            std::memcpy(dst + i * 3, src, 6);
        if (i1 > i0)
            std::memcpy(dst + i0 * 3, middle, size_t(i1 - i0) * 6);
        for (int i = std::max(i1, i0); i < S; ++i)
            std::memcpy(dst + i * 3, last, 6);
    }
    if (changed)
        windowChanged.store(true, std::memory_order_relaxed);
}

// The 12 neighbours at a city-block distance of 1 or 2.
constexpr int kNeighbours[12][2] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0},
                                    {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};

// best[k] = max(best[k], |a[k] - b[k]|).
MP_VECTOR_CLONES void raiseToDifference(const uint16_t* __restrict a, const uint16_t* __restrict b,
                                        uint16_t* __restrict best, int n)
{
    for (int k = 0; k < n; ++k) {
        const uint16_t d = static_cast<uint16_t>(a[k] > b[k] ? a[k] - b[k] : b[k] - a[k]);
        best[k] = std::max(best[k], d);
    }
}

void edgeBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    const int R = s->edgeRadius;
    uint16_t best[S * 3];  // per channel sample of the row: the largest difference so far
    for (int j = t.first_row; j < t.end_row; ++j) {
        uint16_t* out = edgeMap + size_t(j) * S;
        const int dy = j - C;
        if (dy < -R || dy > R) {
            std::fill(out + s->lo, out + s->hi, uint16_t(65535));
            continue;
        }
        // Columns 707 - half .. 706 + half with half <= 704, so the neighbours two columns away stay
        // inside the window; only the rows are clamped.
        const int half = static_cast<int>(std::sqrt(static_cast<float>(R * R - dy * dy)));
        const int i0 = C - half, i1 = C + half;  // exclusive
        std::fill(out + s->lo, out + i0, uint16_t(65535));
        std::fill(out + i1, out + s->hi, uint16_t(65535));
        const int k0 = i0 * 3, k1 = i1 * 3;
        const uint16_t* centre = window + size_t(j) * S * 3;
        std::fill(best + k0, best + k1, uint16_t(0));
        for (const auto& n : kNeighbours) {
            const uint16_t* q = window + size_t(std::clamp(j + n[1], 0, S - 1)) * S * 3 + n[0] * 3;
            raiseToDifference(centre + k0, q + k0, best + k0, k1 - k0);
        }
        for (int i = i0; i < i1; ++i)
            out[i] = std::max({best[i * 3], best[i * 3 + 1], best[i * 3 + 2]});
    }
}

// A ray's fixed-point step (16 fractional bits, at most one cell long) and its loss of strength per step.
struct Ray {
    int stepX, stepY, loss;
    bool centreOnly;  // too short to have a direction: only the centre cross
};

Ray rayOf(const BuildState& s, int r)
{
    const int h = s.radius;
    const float a = static_cast<float>(r) / static_cast<float>(s.rays) * 3.1415927f * 2.0f;
    const int ex = -static_cast<int>(std::sin(a) * static_cast<float>(h));
    const int ey = -static_cast<int>(std::cos(a) * static_cast<float>(h));
    const float L = std::sqrt(static_cast<float>(ex * ex + ey * ey));
    if (!(L > 0.0f))
        return Ray{0, 0, 0, true};
    return Ray{static_cast<int>(static_cast<float>(ex) / L * 65536.0f),
               static_cast<int>(static_cast<float>(ey) / L * 65536.0f), static_cast<int>(65536.0f / L), false};
}

// The rays of one band and the window cells they can reach, x0..x0+w-1 by y0..y0+h-1, raised into a
// zeroed block of their own that is then laid into the stamp by the maximum: the stamp is the same for
// any number of bands, and no two bands write the same memory. A ray raises the cells under its steps
// only; the cross of each step (the cell and its four neighbours) comes afterwards as one maximum over
// every cell's cross, which is the same as raising each step's cross, since maxima may be taken in any
// order.
struct Wedge {
    int first, end;
    int x0, y0, w, h;
    uint16_t* cells;
};

constexpr int kMaxWedges = 16;
Wedge wedges[kMaxWedges];
int wedgeCount = 0;
uint16_t* wedgeMemory = nullptr;  // grow-only, kept between stamps
size_t wedgeCapacity = 0;

// The cells a band's rays can reach: every ray is a straight run of floor positions from the centre to
// at most 65535 / loss + 1 steps out, so the corners of its first and last cell bound it; one cell more
// on every side keeps the bound loose.
void boundWedge(const BuildState& s, Wedge& w)
{
    int x0 = C - 1, y0 = C - 1, x1 = C + 1, y1 = C + 1;
    for (int r = w.first; r < w.end; ++r) {
        const Ray ray = rayOf(s, r);
        if (ray.centreOnly)
            continue;
        const int64_t n = 65535 / ray.loss + 1;
        const int ex = static_cast<int>((int64_t(C) * 65536 + n * ray.stepX) >> 16);
        const int ey = static_cast<int>((int64_t(C) * 65536 + n * ray.stepY) >> 16);
        x0 = std::min(x0, ex - 1), x1 = std::max(x1, ex + 1);
        y0 = std::min(y0, ey - 1), y1 = std::max(y1, ey + 1);
    }
    w.x0 = std::max(x0, 0), w.y0 = std::max(y0, 0);
    w.w = std::min(x1, S - 1) - w.x0 + 1, w.h = std::min(y1, S - 1) - w.y0 + 1;
}

// Steps k = 0, 1, ... of a ray whose fixed-point position along one axis starts at the centre and moves
// by `step` per step: those with 0 <= (C x 65536 + k x step) >> 16 < S.
int stepsInside(int step)
{
    const int64_t start = int64_t(C) * 65536;
    if (step > 0)
        return static_cast<int>((int64_t(S) * 65536 - start + step - 1) / step);
    if (step < 0)
        return static_cast<int>(start / -step + 1);
    return S * 65536;
}

void traceRays(const BuildState& s, const Wedge& w)
{
    // Cell (i, j) of the window lies at cells[j x w.w + i - origin] of the wedge.
    const ptrdiff_t origin = ptrdiff_t(w.y0) * w.w + w.x0;
    uint16_t* const cells = w.cells;
    const int threshold = s.threshold, opacity14 = s.opacity14;
    for (int r = w.first; r < w.end; ++r) {
        const Ray ray = rayOf(s, r);
        if (ray.centreOnly) {
            uint16_t& cell = cells[ptrdiff_t(C) * w.w + C - origin];
            cell = std::max(cell, static_cast<uint16_t>((65535 * opacity14) >> 14));
            continue;
        }
        // A ray whose loss per step rounds down can run a few cells past the radius; it ends at the
        // window's border.
        const int steps = std::min(stepsInside(ray.stepX), stepsInside(ray.stepY));
        int strength = 65535;
        int col = C * 65536, row = C * 65536;
        for (int k = 0; k < steps; ++k) {
            const int i = col >> 16, j = row >> 16;
            const auto v = static_cast<uint16_t>((strength * opacity14) >> 14);
            uint16_t& cell = cells[ptrdiff_t(j) * w.w + i - origin];
            cell = std::max(cell, v);
            const int e = edgeMap[ptrdiff_t(j) * S + i];
            if (e > threshold)
                strength -= edgeCost[e - threshold];
            strength -= ray.loss;
            if (strength <= 0)
                break;
            col += ray.stepX;
            row += ray.stepY;
        }
    }
}

void rayBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    for (int k = t.first_row; k < t.end_row; ++k) {
        const Wedge& w = wedges[k];
        std::memset(w.cells, 0, size_t(w.w) * w.h * 2);
        traceRays(*s, w);
    }
}

MP_VECTOR_CLONES void maxRow(uint16_t* __restrict to, const uint16_t* __restrict from, int n)
{
    for (int i = 0; i < n; ++i)
        to[i] = std::max(to[i], from[i]);
}

// Row j of the wedges' maximum over the columns first..end-1 (zeros outside the square).
void mergedRow(const BuildState& s, int j, uint16_t* out)
{
    std::fill(out + s.first, out + s.end, uint16_t(0));
    if (j < s.first || j >= s.end)
        return;
    for (int k = 0; k < wedgeCount; ++k) {
        const Wedge& w = wedges[k];
        const int a = std::max(w.x0, s.first), b = std::min(w.x0 + w.w, s.end);
        if (j >= w.y0 && j < w.y0 + w.h && a < b)
            maxRow(out + a, w.cells + size_t(j - w.y0) * w.w + (a - w.x0), b - a);
    }
}

// out[i] = the largest of mid[i - 1], mid[i], mid[i + 1], up[i] and down[i] for i in first..end-1, cells
// outside first..end-1 counting as zero.
MP_VECTOR_CLONES void crossRow(const uint16_t* __restrict up, const uint16_t* __restrict mid,
                               const uint16_t* __restrict down, uint16_t* __restrict out, int first, int end)
{
    const auto column = [&](int i) {
        return std::max(std::max(up[i], down[i]), mid[i]);
    };
    if (end - first == 1) {
        out[first] = column(first);
        return;
    }
    out[first] = std::max(column(first), mid[first + 1]);
    for (int i = first + 1; i < end - 1; ++i)
        out[i] = std::max(std::max(mid[i - 1], mid[i + 1]), column(i));
    out[end - 1] = std::max(column(end - 1), mid[end - 2]);
}

// The stamp rows of the band: the wedges merged three rows at a time and each cell given the maximum of
// its cross.
void wedgeMergeBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    uint16_t rows[3][S];
    mergedRow(*s, t.first_row - 1, rows[0]);
    mergedRow(*s, t.first_row, rows[1]);
    for (int j = t.first_row; j < t.end_row; ++j) {
        const int k = j - t.first_row;
        mergedRow(*s, j + 1, rows[(k + 2) % 3]);
        crossRow(rows[k % 3], rows[(k + 1) % 3], rows[(k + 2) % 3], stamp + size_t(j) * S, s->first, s->end);
    }
}

// The rays split into bands of consecutive directions, one wedge each. Without memory for the wedges
// the rays run on the calling thread in one wedge over the whole window, kept in the patch buffer.
void castRays(const BuildState& s, int bands)
{
    wedgeCount = std::clamp(std::min(bands, s.rays), 1, kMaxWedges);
    size_t cells = 0;
    for (int k = 0; k < wedgeCount; ++k) {
        Wedge& w = wedges[k];
        w.first = static_cast<int>(int64_t(s.rays) * k / wedgeCount);
        w.end = static_cast<int>(int64_t(s.rays) * (k + 1) / wedgeCount);
        boundWedge(s, w);
        cells += size_t(w.w) * w.h;
    }
    if (cells > wedgeCapacity) {
        std::free(wedgeMemory);
        wedgeMemory = static_cast<uint16_t*>(std::malloc(cells * 2));
        wedgeCapacity = wedgeMemory ? cells : 0;
    }
    const TaskFuncParams tmpl = MP_MT_Task(const_cast<BuildState*>(&s));
    if (wedgeCount == 1 || !wedgeMemory) {
        // The rays reach only cells inside the square first..end-1, the only part of the patch zeroed.
        for (int j = s.first; j < s.end; ++j)
            std::fill(patch + size_t(j) * S + s.first, patch + size_t(j) * S + s.end, uint16_t(0));
        wedgeCount = 1;
        wedges[0] = Wedge{0, s.rays, 0, 0, S, S, patch};
        traceRays(s, wedges[0]);
    } else {
        cells = 0;
        for (int k = 0; k < wedgeCount; ++k) {
            wedges[k].cells = wedgeMemory + cells;
            cells += size_t(wedges[k].w) * wedges[k].h;
        }
        MP_SPRunBands(rayBand, tmpl, 0, wedgeCount, wedgeCount);
    }
    // The wedges lie inside the reach, and so inside the square that the merge writes.
    MP_SPRunBands(wedgeMergeBand, tmpl, s.first, s.end, bands);
}

// One row of the region map, cells lo..hi-1: 1 where the region may not grow (outside the disc, where
// rest - dx x dx < 0 with rest = o - dy x dy, or on an edge), 0 where it may.
MP_VECTOR_CLONES void regionRow(const uint16_t* __restrict edge, uint8_t* __restrict out, int lo, int hi, int rest,
                                int threshold)
{
    for (int i = lo; i < hi; ++i) {
        const int dx = i - C;
        out[i] = static_cast<uint8_t>((dx * dx > rest) | (edge[i] >= threshold));
    }
}

// Region map of the box: 1 where the region may not grow (outside the disc or on an edge), 0 where it may.
void regionBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    for (int j = t.first_row; j < t.end_row; ++j) {
        const int dy = j - C;
        regionRow(edgeMap + size_t(j) * S, regionMap + size_t(j) * S, s->lo, s->hi, s->radiusSquared - dy * dy,
                  s->threshold);
    }
}

// Region growth on the calling thread: waves of 4-neighbours that are free and not on an edge. Only the
// map is written here; regionValueBand then gives each reached cell its value.
void growRegion(int capacity)
{
    regionMap[size_t(C) * S + C] = 2;
    int cur = 0, count = 1;
    frontCell[0][0] = C * S + C;
    constexpr int kStep[4] = {-S, -1, 1, S};
    for (int wave = 0; wave < kMaxWaves && count > 0; ++wave) {
        const int next = 1 - cur;
        const int32_t* from = frontCell[cur];
        int32_t* to = frontCell[next];
        int added = 0, k = 0;
        // While the next front has room for all four neighbours of a cell, its cells need no capacity check.
        for (; k < count && added <= capacity - 4; ++k) {
            const int32_t at = from[k];
            uint8_t* p = regionMap + at;
            if (p[-S] == 0) {
                p[-S] = 2;
                to[added++] = at - S;
            }
            if (p[-1] == 0) {
                p[-1] = 2;
                to[added++] = at - 1;
            }
            if (p[1] == 0) {
                p[1] = 2;
                to[added++] = at + 1;
            }
            if (p[S] == 0) {
                p[S] = 2;
                to[added++] = at + S;
            }
        }
        for (; k < count; ++k) {
            const int32_t at = from[k];
            for (const int step : kStep) {
                const int32_t n = at + step;
                if (regionMap[n] != 0 || added >= capacity)
                    continue;
                regionMap[n] = 2;
                to[added++] = n;
            }
        }
        cur = next;
        count = added;
    }
}

// ---- The same growth, most of it in parallel
//
// growRegion's wave d holds the cells whose shortest path from the centre through free cells has d steps,
// unless a wave outgrows the front's capacity and drops cells. So while every wave fits, the region is
// every free cell connected to the centre, and it can be found in another order:
//  - A direct cell is one reached along a staircase from the centre that never turns back (its path has
//    |dx| + |dy| steps, the least possible). Within each quadrant a free cell is direct when the cell
//    before it, towards the centre, in its row or in its column is direct: the four quadrants run in
//    parallel, one row after the other outwards, and count their cells per wave.
//  - Any other reached cell lies behind an edge. Its path has at least |dx| + |dy| + 2 steps (paths keep
//    the parity of |dx| + |dy|, and one of exactly |dx| + |dy| steps is a staircase). A free cell beside a
//    direct one is such a cell with exactly that many steps: a direct neighbour nearer the centre would
//    make it direct, so its direct neighbour lies one step farther out. These seeds (found in parallel)
//    start a growth through the remaining free cells, wave by wave, each seed joining in its own wave.
// Every wave is counted, direct and grown cells together; should one hold more than the front's capacity,
// the map is made anew and growRegion runs, dropping the cells it drops.

constexpr uint64_t kEightOnes = 0x0101010101010101ull;

// The direct cells off the axes of quadrants first_row..end_row-1 (bit 0: x falls, bit 1: y falls).
void directBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    const int h = s->radius, o = s->radiusSquared;
    for (int q = t.first_row; q < t.end_row; ++q) {
        const int sx = (q & 1) ? -1 : 1;
        const ptrdiff_t sy = (q & 2) ? -S : S;
        int* waves = directWaves[q];
        std::fill(waves, waves + 2 * h + 3, 0);
        int steps[2 * C + 12];  // runs of eight cells: +1 where a run's waves start, -1 after its last
        std::fill(steps, steps + 2 * h + 11, 0);
        const uint8_t* column = axisReach[2 + (q >> 1)];
        uint8_t prev[C + 1];  // the row before, towards the centre: direct or not, by offset from the axis
        std::memcpy(prev, axisReach[q & 1], size_t(h) + 1);
        int half = h;
        for (int a = 1; a <= h; ++a) {
            // The disc's cells of this row: b x b + a x a <= h x h.
            while (half > 0 && half * half > o - a * a)
                --half;
            if (half == 0)
                break;
            uint8_t* centre = regionMap + size_t(C) * S + C + sy * a;
            uint8_t left = column[a];
            for (int b = 1; b <= half;) {
                // Eight free cells whose neighbours towards the centre in the row before are all direct
                // are all direct themselves: one test and one store, their waves a + b .. a + b + 7 counted
                // through the differences.
                if (b + 7 <= half) {
                    uint8_t* eight = sx > 0 ? centre + b : centre - b - 7;
                    uint64_t cells, before;
                    std::memcpy(&cells, eight, 8);
                    std::memcpy(&before, prev + b, 8);
                    if (cells == 0 && before == kEightOnes) {
                        const uint64_t reached = 2 * kEightOnes;
                        std::memcpy(eight, &reached, 8);
                        left = 1;
                        ++steps[a + b];
                        --steps[a + b + 8];
                        b += 8;
                        continue;
                    }
                }
                uint8_t& m = centre[sx * b];
                const uint8_t direct = static_cast<uint8_t>((m == 0) & (prev[b] | left));
                prev[b] = direct;
                left = direct;
                m = static_cast<uint8_t>(m | (direct << 1));
                waves[a + b] += direct;
                ++b;
            }
        }
        for (int d = 0, run = 0; d <= 2 * h + 2; ++d) {
            run += steps[d];
            waves[d] += run;
        }
    }
}

// Free cells beside a direct one in the disc's rows of the band, listed from seedCell + first row x S.
void seedBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    const int o = s->radiusSquared;
    int32_t* out = seedCell + size_t(t.first_row) * S;
    int n = 0;
    for (int j = t.first_row; j < t.end_row; ++j) {
        const int dy = j - C;
        int half = static_cast<int>(std::sqrt(static_cast<float>(o - dy * dy)));
        while (half * half > o - dy * dy)
            --half;
        while ((half + 1) * (half + 1) <= o - dy * dy)
            ++half;
        const uint8_t* row = regionMap + size_t(j) * S;
        for (int i = C - half; i <= C + half; ++i) {
            // Eight cells without a free one are passed over at once.
            if (i + 7 <= C + half) {
                uint64_t eight;
                std::memcpy(&eight, row + i, 8);
                if (((eight - kEightOnes) & ~eight & (kEightOnes << 7)) == 0) {
                    i += 7;
                    continue;
                }
            }
            if (row[i] != 0)
                continue;
            if (row[i - 1] == 2 || row[i + 1] == 2 || row[i - S] == 2 || row[i + S] == 2)
                out[n++] = j * S + i;
        }
    }
    seedRow[t.band_index] = t.first_row;
    seedCount[t.band_index] = n;
}

// The direct cells on the axes and the centre, on the calling thread before the quadrants.
void directAxes(const BuildState& s)
{
    constexpr int kStep[4] = {1, -1, S, -S};
    int* waves = directWaves[4];
    std::fill(waves, waves + 2 * s.radius + 3, 0);
    regionMap[size_t(C) * S + C] = 2;
    waves[0] = 1;
    for (int d = 0; d < 4; ++d) {
        axisReach[d][0] = 1;
        uint8_t reach = 1;
        for (int b = 1; b <= s.radius; ++b) {
            uint8_t& m = regionMap[size_t(C) * S + C + kStep[d] * b];
            reach = static_cast<uint8_t>(reach & (m == 0));
            axisReach[d][b] = reach;
            m = static_cast<uint8_t>(m | (reach << 1));
            waves[b] += reach;
        }
    }
}

// The region of growRegion, or false when a wave would outgrow the front (the map then holds marks of
// this attempt and must be made anew).
bool growRegionFast(const BuildState& s, int bands, int capacity)
{
    const int h = s.radius;
    const TaskFuncParams tmpl = MP_MT_Task(const_cast<BuildState*>(&s));
    directAxes(s);
    MP_SPRunBands(directBand, tmpl, 0, 4, 4);
    const int maxWave = 2 * h + 2;
    int waves[2 * C + 3];
    for (int d = 0; d <= maxWave; ++d) {
        waves[d] = directWaves[0][d] + directWaves[1][d] + directWaves[2][d] + directWaves[3][d] + directWaves[4][d];
        // At most 4d direct cells in wave d, within the build's capacity; a smaller one may not hold them.
        if (waves[d] > capacity)
            return false;
    }
    // The seeds, each band's list in its own part of seedCell.
    const int first = C - h, end = C + h + 1;
    bands = std::clamp(bands, 1, kMaxSeedBands);
    std::fill(seedRow, seedRow + bands, first);
    std::fill(seedCount, seedCount + bands, 0);
    MP_SPRunBands(seedBand, tmpl, first, end, bands);
    // Ordered by wave |dx| + |dy| + 2 (at most 2h + 2).
    const auto waveOf = [](int at) { return std::abs(at / S - C) + std::abs(at % S - C) + 2; };
    int perWave[2 * C + 4] = {};
    int total = 0;
    for (int k = 0; k < bands; ++k) {
        const int32_t* list = seedCell + size_t(seedRow[k]) * S;
        for (int n = 0; n < seedCount[k]; ++n)
            ++perWave[waveOf(list[n]) + 1];
        total += seedCount[k];
    }
    if (total == 0)
        return true;
    // perWave[d] becomes where wave d's seeds start.
    for (int d = 1; d <= maxWave + 1; ++d)
        perWave[d] += perWave[d - 1];
    int fill[2 * C + 4];
    std::copy(perWave, perWave + maxWave + 2, fill);
    for (int k = 0; k < bands; ++k) {
        const int32_t* list = seedCell + size_t(seedRow[k]) * S;
        for (int n = 0; n < seedCount[k]; ++n)
            seedOrder[fill[waveOf(list[n])]++] = list[n];
    }
    // Waves of the cells behind edges: wave d is what wave d - 1 reached and the seeds of wave d.
    constexpr int kStep[4] = {-S, -1, 1, S};
    int cur = 0, count = 0;
    for (int d = 2;; ++d) {
        int32_t* front = frontCell[cur];
        if (d <= maxWave)
            for (int k = perWave[d]; k < perWave[d + 1]; ++k) {
                const int at = seedOrder[k];
                if (regionMap[at] != 0)
                    continue;
                if (count >= capacity)
                    return false;
                regionMap[at] = 2;
                front[count++] = at;
            }
        if (count + (d <= maxWave ? waves[d] : 0) > capacity)
            return false;
        if (count == 0 && d >= maxWave)
            return true;
        int32_t* to = frontCell[1 - cur];
        int added = 0;
        for (int k = 0; k < count; ++k) {
            const int32_t at = front[k];
            for (const int step : kStep) {
                const int32_t n = at + step;
                if (regionMap[n] != 0)
                    continue;
                if (added >= capacity)
                    return false;
                regionMap[n] = 2;
                to[added++] = n;
            }
        }
        cur = 1 - cur;
        count = added;
    }
}

// Cells lo..hi-1 of a stamp row: (rest - dx x dx) x q where the region map holds `mark`, else 0, with
// rest = o - dy x dy. Reached cells lie in the disc, so their rest - dx x dx is never negative; the others
// are held at 0 before the conversion.
MP_VECTOR_CLONES void regionValueRow(const uint8_t* __restrict reached, uint16_t* __restrict out, int lo, int hi,
                                     int rest, float q, uint8_t mark)
{
    for (int i = lo; i < hi; ++i) {
        const int dx = i - C;
        // Below 65536, so through int as directly; worked out for every cell and kept by a mask, so that
        // the loop has no branch.
        const int v = static_cast<int>(static_cast<float>(std::max(rest - dx * dx, 0)) * q);
        out[i] = static_cast<uint16_t>(v & -static_cast<int>(reached[i] == mark));
    }
}

// Each reached cell takes the parabola value of its distance from the centre, the centre the opacity.
void regionValueBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    const int o = s->radiusSquared;
    const float top = s->opacity * 65535.0f;
    const float q = top * (1.0f / static_cast<float>(o));
    for (int j = t.first_row; j < t.end_row; ++j) {
        const int dy = j - C;
        uint16_t* out = stamp + size_t(j) * S;
        if (j < s->lo || j >= s->hi) {
            std::fill(out + s->first, out + s->end, uint16_t(0));
            continue;
        }
        std::fill(out + s->first, out + s->lo, uint16_t(0));
        std::fill(out + s->hi, out + s->end, uint16_t(0));
        regionValueRow(regionMap + size_t(j) * S, out, s->lo, s->hi, o - dy * dy, q, s->reached);
    }
    if (t.first_row <= C && C < t.end_row)
        stamp[size_t(C) * S + C] = static_cast<uint16_t>(top);
}

struct ApplyState {
    int x, y, width, height;
    int i0, i1;
    uint16_t* mask;
    const uint16_t* copy;  // smoothing: the mask values before the call
    int level;
    int direction;
    int radius;  // smoothing box radius
};

// One row of the stamp applied to the mask: values below the level (raise) or above it (lower) move
// towards it.
MP_VECTOR_CLONES void raiseRow(const uint16_t* __restrict st, uint16_t* __restrict m, int n, int level)
{
    for (int i = 0; i < n; ++i) {
        const int w = st[i] >> 3, v = m[i];
        const int moved = ((16384 - w) * v + w * level) >> 14;
        m[i] = static_cast<uint16_t>(v < level ? moved : v);
    }
}

MP_VECTOR_CLONES void lowerRow(const uint16_t* __restrict st, uint16_t* __restrict m, int n, int level)
{
    for (int i = 0; i < n; ++i) {
        const int w = st[i] >> 3, v = m[i];
        const int moved = ((16384 - w) * v + w * level) >> 14;
        m[i] = static_cast<uint16_t>(v > level ? moved : v);
    }
}

// Both applications of a call, one after the other on each row.
void applyBand(TaskFuncParams t)
{
    const auto* s = static_cast<const ApplyState*>(t.shared);
    for (int j = t.first_row; j < t.end_row; ++j) {
        const uint16_t* st = stamp + size_t(j) * S + s->i0;
        uint16_t* m = s->mask + (int64_t(s->y) + j - C) * s->width + (int64_t(s->x) - C) + s->i0;
        for (int pass = 0; pass < 2; ++pass) {
            if (s->direction > 0)
                raiseRow(st, m, s->i1 - s->i0, s->level);
            else
                lowerRow(st, m, s->i1 - s->i0, s->level);
        }
    }
}

void smoothBand(TaskFuncParams t)
{
    const auto* s = static_cast<const ApplyState*>(t.shared);
    const int r = s->radius, W = s->width, H = s->height;
    // Column sums over the box rows for the columns the band's cells can reach.
    const int X0 = s->x + s->i0 - C, X1 = s->x + s->i1 - C;  // image columns of the cells
    const int c0 = std::max(X0 - r, 0), c1 = std::min(X1 + r, W);
    int sums[S + 16];
    for (int j = t.first_row; j < t.end_row; ++j) {
        const int Y = s->y + j - C;
        const int y0 = std::max(Y - r, 0), y1 = std::min(Y + r, H - 1);
        for (int X = c0; X < c1; ++X) {
            int sum = 0;
            for (int yy = y0; yy <= y1; ++yy)
                sum += s->copy[size_t(yy) * W + X];
            sums[X - c0] = sum;
        }
        const int rows = y1 - y0 + 1;
        const uint16_t* st = stamp + size_t(j) * S;
        uint16_t* m = s->mask + size_t(Y) * W;
        for (int i = s->i0; i < s->i1; ++i) {
            const int w = st[i] >> 3;
            if (w <= 0)
                continue;
            const int X = s->x + i - C;
            const int b0 = std::max(X - r, 0), b1 = std::min(X + r, W - 1);
            int sum = 0;
            for (int b = b0; b <= b1; ++b)
                sum += sums[b - c0];
            const int mean = sum / (rows * (b1 - b0 + 1));
            m[X] = static_cast<uint16_t>(((16384 - w) * m[X] + mean * w) >> 14);
        }
    }
}

// Clears what the last build filled outside the square of rows and columns first..end-1, which the
// coming build writes whole.
void clearStamp(int first, int end)
{
    for (int j = filledFirst; j < filledEnd; ++j) {
        uint16_t* row = stamp + size_t(j) * S;
        if (j < first || j >= end) {
            std::memset(row + filledFirst, 0, size_t(filledEnd - filledFirst) * 2);
            continue;
        }
        if (filledFirst < first)
            std::memset(row + filledFirst, 0, size_t(first - filledFirst) * 2);
        if (end < filledEnd)
            std::memset(row + end, 0, size_t(filledEnd - end) * 2);
    }
    filledFirst = first;
    filledEnd = end;
}

// ---- The softness blur
//
// The engine's box blur of a 16-bit plane (MP_MT_BoxBlurUShortBuf): each of its passes of radius
// r = radius / passes sums the 2r + 1 samples around each one along the row, borders repeated, scales the
// sum by q = 65536 / (2r + 1) as (q x (sum >> 8)) >> 8, and then does the same down the columns. Integer
// sums do not depend on their order, so for radii up to kDirectBlurRadius the row sums here are taken
// directly, 2r + 1 shifted copies of a padded row added across the row, a loop that vectorises where the
// engine's blur keeps one running sum along the row; the column sums run down each band's rows as there.
// Both halves of a pass run in one launch, each band making the rows of the horizontal half it needs.

constexpr int kDirectBlurRadius = 8;
constexpr int kMaxBlurBands = 64;

struct BlurPass {
    const uint16_t* src;
    ptrdiff_t srcStride;
    uint16_t* dst;
    ptrdiff_t dstStride;
    int n;  // the square's side
    int r;
    uint32_t q;
    uint16_t* lines;  // band k's rows max(first - r, 0)..min(end + r + 1, n)-1 of the horizontal half,
                      // from lines + (first + (2r + 1) k) x n
};

template <int R>
MP_VECTOR_CLONES void rowWindowSums(const uint16_t* __restrict pad, uint16_t* __restrict out, int n, uint32_t q)
{
    for (int x = 0; x < n; ++x) {
        uint32_t sum = 0;
        for (int k = 0; k <= 2 * R; ++k)
            sum += pad[x + k];
        out[x] = static_cast<uint16_t>((q * (sum >> 8)) >> 8);
    }
}

MP_VECTOR_CLONES void columnStep(const uint16_t* __restrict enter, const uint16_t* __restrict leave,
                                 uint32_t* __restrict acc, uint16_t* __restrict out, int n, uint32_t q)
{
    for (int x = 0; x < n; ++x) {
        out[x] = static_cast<uint16_t>((q * (acc[x] >> 8)) >> 8);
        acc[x] += static_cast<uint32_t>(enter[x]) - static_cast<uint32_t>(leave[x]);
    }
}

MP_VECTOR_CLONES void addSamples(uint32_t* __restrict acc, const uint16_t* __restrict row, int n)
{
    for (int x = 0; x < n; ++x)
        acc[x] += row[x];
}

template <int R>
void directBlurBand(TaskFuncParams t)
{
    const auto* b = static_cast<const BlurPass*>(t.shared);
    const int n = b->n;
    // The column sums of rows first..end-1 read rows first - R..end + R (the last one entering after the
    // band's last row), clamped to the square.
    const int h0 = std::max(t.first_row - R, 0), h1 = std::min(t.end_row + R + 1, n);
    uint16_t* lines = b->lines + size_t(t.first_row + (2 * R + 1) * t.band_index) * n;
    const auto line = [&](int y) { return lines + size_t(std::clamp(y, 0, n - 1) - h0) * n; };
    uint16_t pad[S + 2 * kDirectBlurRadius];
    for (int y = h0; y < h1; ++y) {
        const uint16_t* row = b->src + y * b->srcStride;
        std::fill(pad, pad + R, row[0]);
        std::memcpy(pad + R, row, size_t(n) * 2);
        std::fill(pad + R + n, pad + 2 * R + n, row[n - 1]);
        rowWindowSums<R>(pad, lines + size_t(y - h0) * n, n, b->q);
    }
    uint32_t acc[S];
    std::fill(acc, acc + n, 0u);
    for (int k = -R; k <= R; ++k)
        addSamples(acc, line(t.first_row + k), n);
    for (int y = t.first_row; y < t.end_row; ++y)
        columnStep(line(y + R + 1), line(y - R), acc, b->dst + y * b->dstStride, n, b->q);
}

template <int R>
void runDirectBlur(BlurPass& pass, int bands)
{
    MP_SPRunBands(directBlurBand<R>, MP_MT_Task(&pass), 0, pass.n, bands);
}

// The blur of the side x side square of the stamp at (first, first), in place.
void blurSquare(int first, int side, const MP_BrushGeometry& g)
{
    uint16_t* square = stamp + size_t(first) * S + first;
    const int r = std::min(g.blurRadius / g.blurPasses, side - 1);
    if (r >= 1 && r <= kDirectBlurRadius) {
        // Passes alternate between the square and a copy in blurWork; the bands' rows of the horizontal
        // half follow the copy there (side x side + (side + (2r + 1) x 64) x side samples, within
        // S x S x 3).
        uint16_t* copy = blurWork;
        BlurPass pass{};
        pass.n = side;
        pass.r = r;
        pass.q = static_cast<uint32_t>(65536 / (2 * r + 1));
        pass.lines = blurWork + size_t(side) * side;
        const int bands = std::clamp(MP_UI_GetThreadCount(), 1, kMaxBlurBands);
        for (int p = 0; p < g.blurPasses; ++p) {
            const bool fromSquare = p % 2 == 0;
            pass.src = fromSquare ? square : copy;
            pass.srcStride = fromSquare ? S : side;
            pass.dst = fromSquare ? copy : square;
            pass.dstStride = fromSquare ? side : S;
            switch (r) {
            case 1: runDirectBlur<1>(pass, bands); break;
            case 2: runDirectBlur<2>(pass, bands); break;
            case 3: runDirectBlur<3>(pass, bands); break;
            case 4: runDirectBlur<4>(pass, bands); break;
            case 5: runDirectBlur<5>(pass, bands); break;
            case 6: runDirectBlur<6>(pass, bands); break;
            case 7: runDirectBlur<7>(pass, bands); break;
            default: runDirectBlur<8>(pass, bands); break;
            }
        }
        if (g.blurPasses % 2 == 1)
            for (int j = 0; j < side; ++j)
                std::memcpy(square + size_t(j) * S, copy + size_t(j) * side, size_t(side) * 2);
        return;
    }
    if (side == S) {
        MP_MT_BoxBlurUShortBuf(g.blurRadius, g.blurPasses, S, S, stamp, stamp, 2, 2, blurWork);
        return;
    }
    for (int j = 0; j < side; ++j)
        std::memcpy(patch + size_t(j) * side, square + size_t(j) * S, size_t(side) * 2);
    MP_MT_BoxBlurUShortBuf(g.blurRadius, g.blurPasses, side, side, patch, patch, 2, 2, blurWork);
    for (int j = 0; j < side; ++j)
        std::memcpy(square + size_t(j) * S, patch + size_t(j) * side, size_t(side) * 2);
}

// The softness blur. Weights lie within `reach` of the centre and the blur carries them at most its
// radius further, so a square with two more cells of zeros around that gives the same values as the
// whole window: where the square is cut by the window, its edge is the window's edge.
void blurStamp(int first, int end, const MP_BrushGeometry& g) { blurSquare(first, end - first, g); }

// The exponent f of the edge cost; an edge below 0.001 counts as none.
float edgeExponent(float edge) { return std::pow(edge < 0.001f ? 0.0f : std::min(edge, 1.0f), 0.166f); }

// The stamp cells over the image: columns i0..i1-1 and rows j0..j1-1; false when there are none.
bool stampRange(int x, int y, int width, int height, ApplyState& s, int& j0, int& j1)
{
    s.i0 = static_cast<int>(std::max<int64_t>(int64_t(C) - x, 0));
    s.i1 = static_cast<int>(std::min<int64_t>(S, int64_t(width) - x + C));
    j0 = static_cast<int>(std::max<int64_t>(int64_t(C) - y, 0));
    j1 = static_cast<int>(std::min<int64_t>(S, int64_t(height) - y + C));
    return s.i0 < s.i1 && j0 < j1;
}

}  // namespace sp_brush

uint16_t* MP_UI_GetBrushStampBuffer()
{
    sp_brush::filledFirst = 0;
    sp_brush::filledEnd = sp_brush::S;
    return sp_brush::stamp;
}

const uint16_t* MP_UI_BrushStamp() { return sp_brush::stamp; }

MP_BrushGeometry MP_BrushGeometryOf(float size, float edge, float softness)
{
    using namespace sp_brush;
    MP_BrushGeometry g{};
    g.radius = std::max(static_cast<int>(std::clamp(size, 0.0f, 1.0f) * 705.0f), 1);
    g.rays = static_cast<int>(static_cast<float>(g.radius) * 6.2831855f);
    const float f = edgeExponent(edge);
    g.threshold = f < 0.001f ? 65536
                             : static_cast<int>(std::pow(1.0f - f, 1.0f) * 16384.0f + (1.0f - 0.99f * f) * 2048.0f);
    g.blurRadius = static_cast<int>(std::pow(std::clamp(softness, 0.0f, 1.0f), 1.5f) *
                                    static_cast<float>(g.radius) * 0.1f);
    g.blurPasses = g.blurRadius < 1 ? 0 : (g.blurRadius == 1 ? 1 : 2);
    return g;
}

namespace sp_brush {

int rayReach(int radius) { return std::min(C, 65535 / std::max(65536 / radius - 1, 1) + 4); }

}  // namespace sp_brush

int MP_BrushStampReach(float size, float softness)
{
    using namespace sp_brush;
    const MP_BrushGeometry g = MP_BrushGeometryOf(size, 0.0f, softness);
    return std::min(C, rayReach(g.radius) + g.blurRadius);
}

void MP_BrushGrowRegionForTests(uint8_t* map, int radius, int capacity, bool plain)
{
    using namespace sp_brush;
    if (!map || radius < 1 || radius > MP_BRUSH_MAXRADIUS)
        return;
    MP_EngineRunLock lock;
    capacity = std::clamp(capacity, 4, kFrontCapacity);
    std::memcpy(regionMap, map, sizeof(regionMap));
    BuildState s{};
    s.radius = radius;
    s.radiusSquared = radius * radius;
    if (plain || !growRegionFast(s, MP_UI_GetThreadCount(), capacity)) {
        std::memcpy(regionMap, map, sizeof(regionMap));
        growRegion(capacity);
    }
    std::memcpy(map, regionMap, sizeof(regionMap));
}

float MP_UI_ScaleBySize(float value, int width, int height)
{
    using namespace sp_brush;
    const float share = std::sqrt(static_cast<float>(width) * static_cast<float>(height) / 24000000.0f);
    return value * std::clamp(share, 0.0f, 1.0f);
}

void MP_UI_CreateBrushStamp(int type, int x, int y, int width, int height, const uint16_t* image, float size,
                            float opacity, float edge, float softness)
{
    using namespace sp_brush;
    if (type != 1 && type != 2)
        return;
    MP_EngineRunLock lock;
    if (!image || width < 1 || height < 1) {
        clearStamp(C, C);
        return;
    }
    BuildState s{};
    s.x = x, s.y = y, s.width = width, s.height = height, s.image = image;
    opacity = std::clamp(opacity, 0.0f, 1.0f);
    const MP_BrushGeometry g = MP_BrushGeometryOf(size, edge, softness);
    s.radius = g.radius;
    s.radiusSquared = std::max(s.radius * s.radius, 1);
    s.edgeRadius = std::max(static_cast<int>(std::clamp(size, 0.0f, 1.0f) * 704.0f), 1);
    const float f = edgeExponent(edge);
    s.exponent = f;
    s.threshold = g.threshold;
    const int N = MP_UI_GetThreadCount();
    const TaskFuncParams tmpl = MP_MT_Task(&s);
    if (f != edgeCostExponent) {
        MP_SPRunBands(costBand, tmpl, 0, 65536, N);
        edgeCostExponent = f;
    }
    const int h = s.radius, R = s.edgeRadius;
    // The square the build can reach (see MP_BrushStampReach); the region stays inside its disc.
    const int reach = rayReach(h);
    s.lo = C - reach;
    s.hi = std::min(S, C + reach + 1);
    // The square the stamp's weights can fill, the softness blur's reach and two cells of zeros included;
    // the rays or the region write all of it.
    s.first = std::max(0, C - reach - g.blurRadius - 2);
    s.end = std::min(S, C + reach + g.blurRadius + 3);
    clearStamp(s.first, s.end);
    // The window rows that the edge map reads (two beyond its disc) and that the smoothing blurs.
    const int blurFirst = 709 - h, blurEnd = 705 + h;
    const int rowFirst = std::max(0, h >= 3 ? std::min(C - R - 2, blurFirst) : C - R - 2);
    const int rowEnd = std::min(S, h >= 3 ? std::max(C + R + 3, blurEnd) : C + R + 3);
    windowChanged.store(false, std::memory_order_relaxed);
    MP_SPRunBands(windowBand, tmpl, rowFirst, rowEnd, N);
    if (windowChanged.load(std::memory_order_relaxed) || h != madeRadius || R != madeEdgeRadius) {
        const auto copyRows = [](int first, int end) {
            if (end > first)
                std::memcpy(window + size_t(first) * S * 3, rawWindow + size_t(first) * S * 3,
                            size_t(end - first) * S * 6);
        };
        madeRadius = madeEdgeRadius = -1;
        if (h >= 3) {
            copyRows(rowFirst, blurFirst);
            copyRows(blurEnd, rowEnd);
            MP_MT_BoxBlurRGB48Buf(4, 1, S, blurEnd - blurFirst, rawWindow + size_t(blurFirst) * S * 3,
                                  window + size_t(blurFirst) * S * 3, 6, 6, blurWork);
        } else {
            copyRows(rowFirst, rowEnd);
        }
        MP_SPRunBands(edgeBand, tmpl, s.lo, s.hi, N);
        // Under a cancel request the task pool may have started only some of the bands: nothing is kept.
        if (MP_UI_GetCancelCalculation() == 0) {
            madeRadius = h;
            madeEdgeRadius = R;
        }
    }
    if (type == 1) {
        s.opacity14 = static_cast<int>(opacity * 16384.0f);
        s.rays = g.rays;
        castRays(s, N);
    } else {
        s.opacity = opacity;
        MP_SPRunBands(regionBand, tmpl, s.lo, s.hi, N);
        // Without edges (a threshold above every edge value) the growth reaches the whole disc: a cell
        // (dx, dy) of a disc around the start is reached along a staircase of cells no farther out than
        // itself, so wave d holds the disc's cells at city-block distance d, at most 4 x 997 of them, far
        // below the front's capacity, and no cell is dropped. The region is then every free cell.
        s.reached = 0;
        if (s.threshold <= 65535) {
            if (!growRegionFast(s, N, kFrontCapacity)) {
                MP_SPRunBands(regionBand, tmpl, s.lo, s.hi, N);
                growRegion(kFrontCapacity);
            }
            s.reached = 2;
        }
        MP_SPRunBands(regionValueBand, tmpl, s.first, s.end, N);
    }
    if (g.blurPasses > 0)
        blurStamp(s.first, s.end, g);
}

void MP_ApplyBrushStampAtPos(int x, int y, int width, int height, uint16_t* mask, uint16_t level, int direction)
{
    using namespace sp_brush;
    if (!mask)
        return;
    MP_EngineRunLock lock;
    ApplyState s{};
    int j0 = 0, j1 = 0;
    if (!stampRange(x, y, width, height, s, j0, j1))
        return;
    s.x = x, s.y = y, s.width = width, s.height = height, s.mask = mask, s.level = level;
    s.direction = direction;
    // A weight of zero leaves a value as it is: only the square that the last build filled is applied.
    s.i0 = std::max(s.i0, filledFirst);
    s.i1 = std::min(s.i1, filledEnd);
    j0 = std::max(j0, filledFirst);
    j1 = std::min(j1, filledEnd);
    if (s.i0 >= s.i1 || j0 >= j1)
        return;
    MP_SPRunBands(applyBand, MP_MT_Task(&s), j0, j1, MP_UI_GetThreadCount());
}

void MP_UI_PaintMaskAtPos(int x, int y, int width, int height, uint16_t* mask)
{
    using namespace sp_brush;
    MP_ApplyBrushStampAtPos(x, y, width, height, mask, 65535, 1);
}

void MP_UI_EraseMaskAtPos(int x, int y, int width, int height, uint16_t* mask)
{
    using namespace sp_brush;
    MP_ApplyBrushStampAtPos(x, y, width, height, mask, 0, -1);
}

void MP_UI_PaintMaskAtPosToLevel(int x, int y, int width, int height, uint16_t* mask, int level)
{
    using namespace sp_brush;
    MP_ApplyBrushStampAtPos(x, y, width, height, mask, static_cast<uint16_t>(level & 0xFFFF), 1);
}

void MP_UI_EraseMaskAtPosToLevel(int x, int y, int width, int height, uint16_t* mask, int level)
{
    using namespace sp_brush;
    MP_ApplyBrushStampAtPos(x, y, width, height, mask, static_cast<uint16_t>(level & 0xFFFF), -1);
}

void MP_UI_SmoothMaskAtPos(int x, int y, int width, int height, uint16_t* mask)
{
    using namespace sp_brush;
    if (!mask || width < 1 || height < 1)
        return;
    MP_EngineRunLock lock;
    ApplyState s{};
    int j0 = 0, j1 = 0;
    if (!stampRange(x, y, width, height, s, j0, j1))
        return;
    const float mp = static_cast<float>(int64_t(width) * height) / 1000000.0f;
    const int r = mp < 8.0f ? 4 : (mp < 33.0f ? 5 : 6);
    auto* copy = static_cast<uint16_t*>(MP_GetBuffer(uint64_t(width) * uint64_t(height) * 2));
    if (!copy)
        return;
    // Only the rows and columns the boxes can reach are copied.
    const int64_t r0 = std::clamp<int64_t>(int64_t(y) - r - C, 0, height);
    const int64_t r1 = std::clamp<int64_t>(int64_t(y) + r + C, 0, height);
    const int64_t q0 = std::clamp<int64_t>(int64_t(x) - r - C, 0, width);
    const int64_t q1 = std::clamp<int64_t>(int64_t(x) + r + C, 0, width);
    for (int64_t row = r0; row < r1; ++row)
        std::memcpy(copy + row * width + q0, mask + row * width + q0, size_t(q1 - q0) * 2);
    s.x = x, s.y = y, s.width = width, s.height = height, s.mask = mask, s.copy = copy, s.radius = r;
    MP_SPRunBands(smoothBand, MP_MT_Task(&s), j0, j1, MP_UI_GetThreadCount());
}
