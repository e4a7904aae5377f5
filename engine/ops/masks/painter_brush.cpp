// The selective painter's brush stamp and the mask operations that apply it. The stamp is built in a
// fixed 1414 x 1414 window around the brush, so its cost does not grow with the image; all storage is
// static, nothing is allocated per brush position, and the edge cost table is rebuilt only when the edge
// setting changes.

#include "engine/ops/masks/painter_brush.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/buffers.h"
#include "engine/core/runlock.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/masks/painter.h"

namespace sp_brush {

constexpr int S = MP_BRUSH_SIZE;
constexpr int C = MP_BRUSH_CENTRE;
constexpr int kFrontCapacity = 11311;
constexpr int kMaxWaves = 1999396;

uint16_t stamp[S * S];
uint16_t window[S * S * 3];   // the image under the brush, border pixels repeated
uint16_t edgeMap[S * S];      // largest local channel difference; 65535 outside the edge disc
uint8_t regionMap[S * S];     // region growth: 0 free, 1 outside the disc, 2 reached
uint16_t blurWork[S * S * 3]; // work image of the window and stamp blurs
uint16_t frontColumn[2][kFrontCapacity];
uint16_t frontRow[2][kFrontCapacity];
uint16_t edgeCost[65536];
float edgeCostExponent = -1.0f;  // the exponent edgeCost was built for (none yet)

struct BuildState {
    int x, y, width, height;
    const uint16_t* image;
    float exponent;  // f of the cost table
    int radius;      // h
    int edgeRadius;  // R
    int threshold;   // t
    int opacity14;   // c of the rays
    int rays;        // n
    int radiusSquared;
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

void windowBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    for (int j = t.first_row; j < t.end_row; ++j) {
        const int64_t sy = std::clamp<int64_t>(int64_t(s->y) + j - C, 0, s->height - 1);
        const uint16_t* src = s->image + sy * s->width * 3;
        uint16_t* dst = window + size_t(j) * S * 3;
        for (int i = 0; i < S; ++i) {
            const int64_t sx = std::clamp<int64_t>(int64_t(s->x) + i - C, 0, s->width - 1);
            std::memcpy(dst + i * 3, src + sx * 3, 6);
        }
    }
}

// The 12 neighbours at a city-block distance of 1 or 2.
constexpr int kNeighbours[12][2] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0},
                                    {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};

void edgeBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    const int R = s->edgeRadius;
    uint16_t best[S * 3];  // per channel sample of the row: the largest difference so far
    for (int j = t.first_row; j < t.end_row; ++j) {
        uint16_t* out = edgeMap + size_t(j) * S;
        std::fill(out, out + S, uint16_t(65535));
        const int dy = j - C;
        if (dy < -R || dy > R)
            continue;
        // Columns 707 - half .. 706 + half with half <= 704, so the neighbours two columns away stay
        // inside the window; only the rows are clamped.
        const int half = static_cast<int>(std::sqrt(static_cast<float>(R * R - dy * dy)));
        const int i0 = C - half, i1 = C + half;  // exclusive
        const int k0 = i0 * 3, k1 = i1 * 3;
        const uint16_t* centre = window + size_t(j) * S * 3;
        std::fill(best + k0, best + k1, uint16_t(0));
        for (const auto& n : kNeighbours) {
            const uint16_t* q = window + size_t(std::clamp(j + n[1], 0, S - 1)) * S * 3 + n[0] * 3;
            for (int k = k0; k < k1; ++k) {
                const uint16_t a = centre[k], b = q[k];
                const uint16_t d = static_cast<uint16_t>(a > b ? a - b : b - a);
                best[k] = std::max(best[k], d);
            }
        }
        for (int i = i0; i < i1; ++i)
            out[i] = std::max({best[i * 3], best[i * 3 + 1], best[i * 3 + 2]});
    }
}

// Rays of different bands reach the same cells (always the centre cross), so every cell is raised by an
// atomic maximum: the stamp is the same for any number of workers.
inline void raise(int i, int j, uint16_t v)
{
    if (i < 0 || i >= S || j < 0 || j >= S)
        return;
    std::atomic_ref<uint16_t> cell(stamp[size_t(j) * S + i]);
    uint16_t old = cell.load(std::memory_order_relaxed);
    while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}

inline void raiseCross(int i, int j, uint16_t v)
{
    raise(i, j, v);
    raise(i - 1, j, v);
    raise(i + 1, j, v);
    raise(i, j - 1, v);
    raise(i, j + 1, v);
}

void rayBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    const int h = s->radius;
    for (int r = t.first_row; r < t.end_row; ++r) {
        const float a = static_cast<float>(r) / static_cast<float>(s->rays) * 3.1415927f * 2.0f;
        const int ex = -static_cast<int>(std::sin(a) * static_cast<float>(h));
        const int ey = -static_cast<int>(std::cos(a) * static_cast<float>(h));
        const float L = std::sqrt(static_cast<float>(ex * ex + ey * ey));
        if (!(L > 0.0f)) {
            raiseCross(C, C, static_cast<uint16_t>((65535 * s->opacity14) >> 14));
            continue;
        }
        const int stepX = static_cast<int>(static_cast<float>(ex) / L * 65536.0f);
        const int stepY = static_cast<int>(static_cast<float>(ey) / L * 65536.0f);
        const int loss = static_cast<int>(65536.0f / L);
        int strength = 65535;
        int col = C * 65536, row = C * 65536;
        for (;;) {
            const int i = col >> 16, j = row >> 16;
            // A ray whose loss per step rounds down can run a few cells past the radius; it ends at the
            // window's border.
            if (i < 0 || i >= S || j < 0 || j >= S)
                break;
            raiseCross(i, j, static_cast<uint16_t>((strength * s->opacity14) >> 14));
            const int e = edgeMap[size_t(j) * S + i];
            if (e > s->threshold)
                strength -= edgeCost[e - s->threshold];
            strength -= loss;
            if (strength <= 0)
                break;
            col += stepX;
            row += stepY;
        }
    }
}

void regionBand(TaskFuncParams t)
{
    const auto* s = static_cast<const BuildState*>(t.shared);
    for (int j = t.first_row; j < t.end_row; ++j) {
        const int dy = j - C;
        uint8_t* out = regionMap + size_t(j) * S;
        for (int i = 0; i < S; ++i) {
            const int dx = i - C;
            out[i] = dx * dx + dy * dy > s->radiusSquared ? 1 : 0;
        }
    }
}

// Region growth on the calling thread: waves of 4-neighbours that are free and not on an edge, each
// cell taking the parabola value of its distance from the centre.
void growRegion(const BuildState& s, float opacity)
{
    const int o = s.radiusSquared;
    stamp[size_t(C) * S + C] = static_cast<uint16_t>(opacity * 65535.0f);
    regionMap[size_t(C) * S + C] = 2;
    const float q = (opacity * 65535.0f) * (1.0f / static_cast<float>(o));
    int cur = 0, count = 1;
    frontColumn[0][0] = C;
    frontRow[0][0] = C;
    constexpr int kStep[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    for (int wave = 0; wave < kMaxWaves && count > 0; ++wave) {
        const int next = 1 - cur;
        int added = 0;
        for (int k = 0; k < count; ++k) {
            const int i = frontColumn[cur][k], j = frontRow[cur][k];
            for (const auto& st : kStep) {
                const int ni = i + st[0], nj = j + st[1];
                const size_t at = size_t(nj) * S + ni;
                if (regionMap[at] != 0 || edgeMap[at] >= s.threshold || added >= kFrontCapacity)
                    continue;
                regionMap[at] = 2;
                const int dx = ni - C, dy = nj - C;
                stamp[at] = static_cast<uint16_t>(static_cast<float>(o - dx * dx - dy * dy) * q);
                frontColumn[next][added] = static_cast<uint16_t>(ni);
                frontRow[next][added] = static_cast<uint16_t>(nj);
                ++added;
            }
        }
        cur = next;
        count = added;
    }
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

void applyBand(TaskFuncParams t)
{
    const auto* s = static_cast<const ApplyState*>(t.shared);
    for (int j = t.first_row; j < t.end_row; ++j) {
        const uint16_t* st = stamp + size_t(j) * S;
        uint16_t* m = s->mask + (int64_t(s->y) + j - C) * s->width + (int64_t(s->x) - C);
        const int level = s->level;
        if (s->direction > 0) {
            for (int i = s->i0; i < s->i1; ++i) {
                const int w = st[i] >> 3, v = m[i];
                if (v < level)
                    m[i] = static_cast<uint16_t>(((16384 - w) * v + w * level) >> 14);
            }
        } else {
            for (int i = s->i0; i < s->i1; ++i) {
                const int w = st[i] >> 3, v = m[i];
                if (v > level)
                    m[i] = static_cast<uint16_t>(((16384 - w) * v + w * level) >> 14);
            }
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

uint16_t* MP_UI_GetBrushStampBuffer() { return sp_brush::stamp; }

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
    std::memset(stamp, 0, sizeof(stamp));
    if (!image || width < 1 || height < 1)
        return;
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
    MP_SPRunBands(windowBand, tmpl, 0, S, N);
    const int h = s.radius;
    if (h >= 3)
        MP_MT_BoxBlurRGB48Buf(4, 1, S, 2 * h - 4, window + size_t(709 - h) * S * 3, window + size_t(709 - h) * S * 3,
                              6, 6, blurWork);
    MP_SPRunBands(edgeBand, tmpl, 0, S, N);
    if (type == 1) {
        s.opacity14 = static_cast<int>(opacity * 16384.0f);
        s.rays = g.rays;
        MP_SPRunBands(rayBand, tmpl, 0, s.rays, N);
    } else {
        MP_SPRunBands(regionBand, tmpl, 0, S, N);
        growRegion(s, opacity);
    }
    if (g.blurPasses > 0)
        MP_MT_BoxBlurUShortBuf(g.blurRadius, g.blurPasses, S, S, stamp, stamp, 2, 2, blurWork);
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
    const int N = MP_UI_GetThreadCount();
    MP_SPRunBands(applyBand, MP_MT_Task(&s), j0, j1, N);
    MP_SPRunBands(applyBand, MP_MT_Task(&s), j0, j1, N);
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
