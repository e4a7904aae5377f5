// Rotation search: tries a grid of rotation centres and, for each, quadratically spaced angles in both
// directions, coarsely at about every cube-root-of-N-th step and then finely around the best coarse step.
// The candidates are compared on sampled level-bitmap positions. The grids leave the best candidate up
// to half an angle step and half a centre step off, so the best one is then refined to a sub-pixel rigid
// transform; it warps a copy of the image, which replaces the image only when it matches clearly better.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/ops/merge/align.h"
#include "engine/ops/merge/align_common.h"

namespace align_rotate {

constexpr float kPi = 3.14159265f;

// Source positions of the destination corners (0, 0), (W, 0), (0, H), (W, H) under a rotation by angle
// about (cx, cy): the source of (x, y) is (x, y) turned by angle about the centre.
struct Quad {
    float x00, y00, xW0, yW0, x0H, y0H, xWH, yWH;
};

Quad rotationQuad(int width, int height, float angle, float cx, float cy)
{
    const float c = std::cos(angle), s = std::sin(angle);
    auto turn = [&](float x, float y, float& sx, float& sy) {
        const float dx = x - cx, dy = y - cy;
        sx = cx + dx * c - dy * s;
        sy = cy + dx * s + dy * c;
    };
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Quad q;
    turn(0.0f, 0.0f, q.x00, q.y00);
    turn(w, 0.0f, q.xW0, q.yW0);
    turn(0.0f, h, q.x0H, q.y0H);
    turn(w, h, q.xWH, q.yWH);
    return q;
}

// The sample grid of one comparison: every sx-th column of every sy-th row of the reference against the
// bitmap at the rotated position. With the single-skip rule a comparison stops after the row where even
// matching every remaining sample (and two rows more) cannot reach the best ratio so far, and the ratio
// counts the samples outside the image as misses; without it, the ratio is over the samples inside.
struct Sampling {
    int sx, sy, columns, rows;
    int64_t samples;
    bool singleSkip;
};

Sampling sampling(int width, int height, float cx, float cy)
{
    const bool centred = std::fabs(static_cast<float>(width) * 0.5f - cx) < 0.001f &&
                         std::fabs(static_cast<float>(height) * 0.5f - cy) < 0.001f;
    const int rate = std::max(1, centred ? MP_align_rotate_centered_abtastrate : MP_align_rotate_abtastrate);
    Sampling g;
    g.sx = width / rate;
    g.sy = height / rate;
    if (g.sx < 2)
        g.sx = 1;
    if (g.sy < 2)
        g.sy = 1;
    g.columns = (width + g.sx - 1) / g.sx;
    g.rows = (height + g.sy - 1) / g.sy;
    g.singleSkip = MP_align_rotate_singleskip == 1;
    g.samples = std::max<int64_t>(1, int64_t(g.columns) * g.rows);
    return g;
}

// Matches a comparison must reach to beat best (0 when best is not above 0).
int64_t needed(const Sampling& g, float best)
{
    return best > 0.0f ? static_cast<int64_t>(static_cast<float>(g.samples) * best) : 0;
}

// True when the comparison stops after sample row `row` with `matches` so far.
bool stopsAfter(const Sampling& g, int row, int64_t matches, float best, int64_t need)
{
    return g.singleSkip && best > 0.0f && matches + int64_t(g.rows - row - 1 + 2) * g.columns < need;
}

// Counts the sample rows in order, adding matches and samples inside to the totals, and stops where a
// comparison against `stopBest` stops; rowCounts (when given) receives each row's matches and samples
// inside, two entries per row. Returns the rows counted.
int countRows(const Sampling& g, const uint8_t* reference, const uint8_t* bitmap, int width, int height,
              float angle, float cx, float cy, float stopBest, uint32_t* rowCounts, int64_t* matchesOut,
              int64_t* insideOut)
{
    const Quad q = rotationQuad(width, height, angle, cx, cy);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float stepX = (q.xW0 - q.x00) / w * static_cast<float>(g.sx);
    const float stepY = (q.yW0 - q.y00) / w * static_cast<float>(g.sx);
    const int64_t need = needed(g, stopBest);
    int64_t matches = 0, inside = 0;
    int row = 0;
    for (int y = 0; y < height; y += g.sy) {
        const float t = static_cast<float>(y) / h;
        float px = q.x00 + (q.x0H - q.x00) * t;
        float py = q.y00 + (q.y0H - q.y00) * t;
        const uint8_t* ref = reference + size_t(y) * width;
        uint32_t rowMatches = 0, rowInside = 0;
        for (int x = 0; x < width; x += g.sx, px += stepX, py += stepY) {
            const int ix = static_cast<int>(px), iy = static_cast<int>(py);
            if (ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            ++rowInside;
            rowMatches += bitmap[size_t(iy) * width + ix] == ref[x];
        }
        matches += rowMatches;
        inside += rowInside;
        if (rowCounts) {
            rowCounts[2 * row] = rowMatches;
            rowCounts[2 * row + 1] = rowInside;
        }
        ++row;
        if (stopsAfter(g, row - 1, matches, stopBest, need))
            break;
    }
    *matchesOut = matches;
    *insideOut = inside;
    return row;
}

float ratio(const Sampling& g, int64_t matches, int64_t inside)
{
    if (g.singleSkip)
        return static_cast<float>(matches) / static_cast<float>(g.samples);
    return inside > 0 ? static_cast<float>(matches) / static_cast<float>(inside) : 0.0f;
}

// The ratio a comparison against `best` returns, from rows counted against a stop ratio not above best:
// such a count runs at least as far as the comparison against best, whose stop condition is only
// easier to meet.
float ratioOfRows(const Sampling& g, const uint32_t* rowCounts, int counted, float best)
{
    const int64_t need = needed(g, best);
    int64_t matches = 0, inside = 0;
    for (int row = 0; row < counted; ++row) {
        matches += rowCounts[2 * row];
        inside += rowCounts[2 * row + 1];
        if (stopsAfter(g, row, matches, best, need))
            break;
    }
    return ratio(g, matches, inside);
}

struct WarpShared {
    Quad q;
    int sampler, width, height;
    const uint16_t* source;
    uint16_t* destination;
};

void warpBand(TaskFuncParams t)
{
    const auto* s = static_cast<const WarpShared*>(t.shared);
    MP_WarpQuad(s->sampler, s->width, s->height, t.first_row, t.end_row, s->q.x00, s->q.y00, s->q.xW0, s->q.yW0,
                s->q.x0H, s->q.y0H, s->q.xWH, s->q.yWH, s->destination, s->source);
}

// Best rotation found so far.
struct Best {
    float ratio;
    float angle = 0.0f;
    float cx, cy;
};

// The search's comparisons run in batches of angles about one centre, one task per angle, each counted
// against the best ratio at the start of the batch. The results are then taken in the order of the
// plain search, each against the best ratio of that moment (ratioOfRows), so the search finds what one
// comparison after another finds; a batch of one is that plain search.
constexpr int kMaxBatch = 64;

struct Batch {
    const uint8_t* reference;
    const uint8_t* bitmap;
    int width, height;
    Sampling g;
    float cx, cy, stopBest;
    int maxRows;
    uint32_t* rowCounts;  // 2 * maxRows entries per angle
    float angle[kMaxBatch];
    int counted[kMaxBatch];
};

void countOne(Batch& b, int k)
{
    int64_t matches = 0, inside = 0;
    b.counted[k] = countRows(b.g, b.reference, b.bitmap, b.width, b.height, b.angle[k], b.cx, b.cy, b.stopBest,
                             b.rowCounts + size_t(k) * 2 * b.maxRows, &matches, &inside);
}

void batchBand(TaskFuncParams t)
{
    auto& b = *static_cast<Batch*>(t.shared);
    for (int k = t.first_row; k < t.end_row; ++k)
        countOne(b, k);
}

struct Search {
    int group, batchSize, steps, coarse;
    float baseline;
};

void runBatch(const Search& s, Batch& b, int count, float stopBest)
{
    b.stopBest = stopBest;
    if (count <= 1 || s.group < 0) {
        for (int k = 0; k < count; ++k)
            countOne(b, k);
        return;
    }
    MP_MT_RunGroupBands(batchBand, MP_MT_Task(&b), count, s.group, count);
}

// Searches one direction (sign -1 or +1) about one centre: coarse steps c, 2c, ... up to N, then every
// step within c - 1 of the direction's best coarse step.
void searchDirection(const Search& s, Batch& b, float cx, float cy, float sign, Best& best)
{
    const float scale = MP_align_rotate_maxangle / 180.0f * kPi;
    const int steps = s.steps, coarse = s.coarse;
    auto angleOf = [&](int x) {
        const float t = static_cast<float>(x) / static_cast<float>(steps);
        return sign * t * t * scale;
    };
    b.g = sampling(b.width, b.height, cx, cy);
    b.cx = cx;
    b.cy = cy;
    // The ratio of batch entry k against the best so far, which it may raise.
    auto measure = [&](int k) {
        const float v = ratioOfRows(b.g, b.rowCounts + size_t(k) * 2 * b.maxRows, b.counted[k], best.ratio);
        if (v > best.ratio) {
            best.ratio = v;
            best.angle = b.angle[k];
            best.cx = cx;
            best.cy = cy;
        }
        return v;
    };
    int bestStep = 0;
    float directionBest = s.baseline;
    float previous = s.baseline;
    int falling = 0;
    bool stopped = false;
    for (int x = coarse; x <= steps && !stopped;) {
        int count = 0;
        for (int next = x; next <= steps && count < s.batchSize; next += coarse)
            b.angle[count++] = angleOf(next);
        runBatch(s, b, count, best.ratio);
        for (int k = 0; k < count; ++k, x += coarse) {
            const float v = measure(k);
            if (v > directionBest) {
                directionBest = v;
                bestStep = x;
            }
            // Three falls in a row well below the baseline: the match only gets worse with larger angles.
            falling = v < previous ? falling + 1 : 0;
            previous = v;
            if (falling >= 3 && v < 0.95f * s.baseline) {
                stopped = true;
                break;
            }
        }
    }
    const int first = std::max(1, bestStep - coarse + 1), last = std::min(steps, bestStep + coarse - 1);
    for (int x = first; x <= last;) {
        int count = 0;
        for (; x <= last && count < s.batchSize; ++x)
            if (x % coarse != 0)
                b.angle[count++] = angleOf(x);
        runBatch(s, b, count, best.ratio);
        for (int k = 0; k < count; ++k)
            measure(k);
    }
}


// ---- Sub-pixel refinement
//
// Between two angle steps of the quadratic grid lie up to 0.4 degrees at the largest angles of the low
// qualities, tens of pixels at the corners of a large frame, and a rotation about a grid centre stands in
// for a translation only up to half a centre step. The refinement fits the rigid transform
//
//     q(p) = m + R(theta) (p + h - m) + t - h,   m the image centre, h = (1/2, 1/2),
//
// (source position q of destination pixel p) by Gauss-Newton on the two level bitmaps, read as continuous
// functions through bilinear interpolation. Both went through the same box smoothing, whose window
// x - 1 .. x + 2 is centred half a pixel to the right and below, hence h. Level edges lie where the
// exposures' percentile edges lie whatever the exposure, so the fit needs no brightness model; residuals
// of whole levels (clipped areas, moving things) are weighted down as outliers (Cauchy weights).
// It runs coarse to fine over block means of 2, 4, 8, ... pixels, which widens its reach to about two
// blocks of the coarsest level.

struct Rigid {
    double theta = 0.0, tx = 0.0, ty = 0.0;
};

// The rigid transform that rotates by angle about (cx, cy): c + R (p - c) = m + R (p + h - m) + t - h
// gives t = (I - R)(c - m + h).
Rigid rigidOf(float angle, float cx, float cy, int width, int height)
{
    const double c = std::cos(double(angle)), s = std::sin(double(angle));
    const double ux = double(cx) - width * 0.5 + 0.5, uy = double(cy) - height * 0.5 + 0.5;
    return {double(angle), ux - (c * ux - s * uy), uy - (s * ux + c * uy)};
}

// The warp's corner quad: the source of destination pixel p is m + R (p - m) + t, the transform between
// the pictures themselves (the half pixel belongs to the smoothed bitmaps only).
Quad quadOf(const Rigid& r, int width, int height)
{
    const double c = std::cos(r.theta), s = std::sin(r.theta);
    const double mx = width * 0.5, my = height * 0.5;
    auto map = [&](double x, double y, float& sx, float& sy) {
        const double px = x - mx, py = y - my;
        sx = static_cast<float>(mx + c * px - s * py + r.tx);
        sy = static_cast<float>(my + s * px + c * py + r.ty);
    };
    Quad q;
    map(0.0, 0.0, q.x00, q.y00);
    map(width, 0.0, q.xW0, q.yW0);
    map(0.0, height, q.x0H, q.y0H);
    map(width, height, q.xWH, q.yWH);
    return q;
}

// One level of the pyramid: both bitmaps as block means of d x d pixels, w x h blocks; the block (i, j)
// stands for the full-size position (d i + (d - 1) / 2, d j + (d - 1) / 2). Level 1 reads the bitmaps'
// bytes, the coarser ones floats.
template <typename T>
struct Level {
    const T* reference;
    const T* image;
    int w, h, d;
};

// Bilinear value of the plane at (u, v) with its central differences half a block either side; false
// when that footprint leaves the plane.
template <typename T>
inline bool sampleAt(const T* plane, int w, int h, double u, double v, double& value, double& gu, double& gv)
{
    if (!(u >= 0.5 && v >= 0.5 && u <= w - 1.5 && v <= h - 1.5))
        return false;
    auto at = [&](double x, double y) {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        const double fx = x - ix, fy = y - iy;
        const T* r0 = plane + size_t(iy) * w + ix;
        const T* r1 = r0 + w;
        const double top = double(r0[0]) + (double(r0[1]) - double(r0[0])) * fx;
        const double bottom = double(r1[0]) + (double(r1[1]) - double(r1[0])) * fx;
        return top + (bottom - top) * fy;
    };
    value = at(u, v);
    gu = at(u + 0.5, v) - at(u - 0.5, v);
    gv = at(u, v + 0.5) - at(u, v - 0.5);
    return true;
}

// The fit reads the bitmaps blurred once more with [1 2 1] in each direction (levels x 16, at most 80,
// still bytes): between the samples of the box-smoothed level steps a bilinear read is far from the
// picture's own edge, and the fit would lean towards whole-pixel offsets wherever the edges of the
// reference sit at one phase (a straight edge along the rows). The blur makes the steps ramps of about
// three pixels that a bilinear read follows.
constexpr int kBlurScale = 16;
constexpr double kOutlierLevels = 0.5 * kBlurScale;  // residual at which a sample's weight halves (half a level)
constexpr int kRefineSamples = 120000;  // samples a level visits at most per iteration

// Robust cost and Gauss-Newton system of one pass over a level's samples. Returns the samples that fell
// inside; cost receives the mean of log(1 + (e / k)^2).
template <typename T>
int64_t accumulate(const Level<T>& l, int width, int height, const Rigid& r, double normal[3][3], double rhs[3],
                   double* cost)
{
    const int stride = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(l.w) * l.h / kRefineSamples))));
    const double c = std::cos(r.theta), s = std::sin(r.theta);
    const double mx = width * 0.5, my = height * 0.5, centre = (l.d - 1) * 0.5, inv = 1.0 / l.d;
    int64_t inside = 0;
    double sum = 0.0;
    for (int j = 1; j + 1 < l.h; j += stride) {
        const double py = l.d * j + centre + 0.5 - my;
        const T* ref = l.reference + size_t(j) * l.w;
        for (int i = 1; i + 1 < l.w; i += stride) {
            const double px = l.d * i + centre + 0.5 - mx;
            const double qx = mx + c * px - s * py + r.tx - 0.5, qy = my + s * px + c * py + r.ty - 0.5;
            double value, gu, gv;
            if (!sampleAt(l.image, l.w, l.h, (qx - centre) * inv, (qy - centre) * inv, value, gu, gv))
                continue;
            ++inside;
            const double e = value - double(ref[i]);
            const double z = e / kOutlierLevels;
            sum += std::log1p(z * z);
            if (!normal)
                continue;
            const double weight = 1.0 / (1.0 + z * z);
            // d q / d theta = R'(theta) (p + h - m); the gradient per full-size pixel is the block's / d.
            const double gx = gu * inv, gy = gv * inv;
            const double jac[3] = {gx * (-s * px - c * py) + gy * (c * px - s * py), gx, gy};
            for (int a = 0; a < 3; ++a) {
                rhs[a] -= weight * jac[a] * e;
                for (int b = 0; b <= a; ++b)
                    normal[a][b] += weight * jac[a] * jac[b];
            }
        }
    }
    if (cost)
        *cost = inside > 0 ? sum / double(inside) : 1e30;
    return inside;
}

// Solves the symmetric 3 x 3 system (lower triangle given) with a little Levenberg damping; false when
// it is singular (no structure along some direction).
bool solve3(double n[3][3], const double rhs[3], double x[3])
{
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            n[a][b] = n[b][a];
    for (int a = 0; a < 3; ++a)
        n[a][a] *= 1.0 + 1e-6;
    const double det = n[0][0] * (n[1][1] * n[2][2] - n[1][2] * n[2][1]) -
                       n[0][1] * (n[1][0] * n[2][2] - n[1][2] * n[2][0]) +
                       n[0][2] * (n[1][0] * n[2][1] - n[1][1] * n[2][0]);
    if (!(std::fabs(det) > 1e-300))
        return false;
    for (int k = 0; k < 3; ++k) {
        double m[3][3];
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                m[a][b] = b == k ? rhs[a] : n[a][b];
        x[k] = (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0])) /
               det;
    }
    return std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]);
}

template <typename T>
void refineOnLevel(const Level<T>& l, int width, int height, Rigid& r)
{
    // An update that moves no point of the frame by more than a fiftieth of a block ends the level.
    const double radius = 0.5 * std::sqrt(double(width) * width + double(height) * height);
    for (int iteration = 0; iteration < 12; ++iteration) {
        double normal[3][3] = {}, rhs[3] = {}, step[3];
        if (accumulate(l, width, height, r, normal, rhs, nullptr) < 16 || !solve3(normal, rhs, step))
            return;
        // Steps beyond the level's reach are cut back to it: the linearisation holds for about a block.
        const double move = std::fabs(step[0]) * radius + std::hypot(step[1], step[2]);
        const double limit = 2.0 * l.d;
        const double scale = move > limit ? limit / move : 1.0;
        r.theta += step[0] * scale;
        r.tx += step[1] * scale;
        r.ty += step[2] * scale;
        if (move * scale < 0.02 * l.d)
            return;
    }
}

struct Blur {
    const uint8_t* from[2];
    uint8_t* to[2];
    int width, height;
};

// Rows first_row..end_row-1 of both planes blurred with [1 2 1] x [1 2 1], edges repeated; the sums
// (at most 16 x 5) are kept whole.
void blurBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const Blur*>(t.shared);
    const int w = s.width;
    for (int plane = 0; plane < 2; ++plane)
        for (int y = t.first_row; y < t.end_row; ++y) {
            const uint8_t* r0 = s.from[plane] + size_t(std::max(y - 1, 0)) * w;
            const uint8_t* r1 = s.from[plane] + size_t(y) * w;
            const uint8_t* r2 = s.from[plane] + size_t(std::min(y + 1, s.height - 1)) * w;
            uint8_t* out = s.to[plane] + size_t(y) * w;
            auto column = [&](int x) { return r0[x] + 2 * r1[x] + r2[x]; };
            int left = column(0), centre = left;
            for (int x = 0; x < w; ++x) {
                const int right = column(std::min(x + 1, w - 1));
                out[x] = static_cast<uint8_t>(left + 2 * centre + right);
                left = centre;
                centre = right;
            }
        }
}

struct Halve {
    const float* fromRef;
    const float* fromImg;
    const uint8_t* fromRefBytes;
    const uint8_t* fromImgBytes;
    int fromW;
    float* toRef;
    float* toImg;
    int toW;
};

// Block means of 2 x 2: rows first_row..end_row-1 of the halved planes.
void halveBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const Halve*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t r0 = size_t(2 * y) * s.fromW, r1 = r0 + s.fromW;
        float* ref = s.toRef + size_t(y) * s.toW;
        float* img = s.toImg + size_t(y) * s.toW;
        if (s.fromRefBytes) {
            for (int x = 0; x < s.toW; ++x) {
                const size_t k = 2 * size_t(x);
                ref[x] = 0.25f * float(s.fromRefBytes[r0 + k] + s.fromRefBytes[r0 + k + 1] + s.fromRefBytes[r1 + k] +
                                       s.fromRefBytes[r1 + k + 1]);
                img[x] = 0.25f * float(s.fromImgBytes[r0 + k] + s.fromImgBytes[r0 + k + 1] + s.fromImgBytes[r1 + k] +
                                       s.fromImgBytes[r1 + k + 1]);
            }
        } else {
            for (int x = 0; x < s.toW; ++x) {
                const size_t k = 2 * size_t(x);
                ref[x] = 0.25f * (s.fromRef[r0 + k] + s.fromRef[r0 + k + 1] + s.fromRef[r1 + k] + s.fromRef[r1 + k + 1]);
                img[x] = 0.25f * (s.fromImg[r0 + k] + s.fromImg[r0 + k + 1] + s.fromImg[r1 + k] + s.fromImg[r1 + k + 1]);
            }
        }
    }
}

// Refines the rigid transform of the image's bitmap onto the reference bitmap. store receives the
// blurred bitmaps and the pyramid's float planes: room for 14 / 3 x width x height bytes (the search's
// image copy C, which is not yet in use). Returns the refined transform when it fits better than the
// start, else the start.
Rigid refine(int group, const uint8_t* referenceBitmap, const uint8_t* imageBitmap, int width, int height,
             void* store, const Rigid& start)
{
    uint8_t* blurred = static_cast<uint8_t*>(store);
    const size_t pixels = size_t(width) * height;
    Blur blur{{referenceBitmap, imageBitmap}, {blurred, blurred + pixels}, width, height};
    TaskFuncParams blurTemplate{};
    blurTemplate.shared = &blur;
    MP_MT_RunGroupBands(blurBand, blurTemplate, height, group, MP_UI_GetThreadCount());
    const uint8_t* reference = blur.to[0];
    const uint8_t* bitmap = blur.to[1];
    store = reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(blurred + 2 * pixels) + 63) & ~uintptr_t(63));

    constexpr int kCoarsest = 48;  // a level's shorter side stays at least this many blocks
    struct Floats {
        float* ref;
        float* img;
        int w, h, d;
    };
    Floats levels[16];
    int count = 0;
    float* next = static_cast<float*>(store);
    int w = width, h = height;
    while (count < 16 && std::min(w / 2, h / 2) >= kCoarsest) {
        Halve halve{};
        if (count == 0) {
            halve.fromRefBytes = reference;
            halve.fromImgBytes = bitmap;
        } else {
            halve.fromRef = levels[count - 1].ref;
            halve.fromImg = levels[count - 1].img;
        }
        halve.fromW = w;
        w /= 2;
        h /= 2;
        halve.toW = w;
        halve.toRef = next;
        halve.toImg = next + size_t(w) * h;
        next += 2 * size_t(w) * h;
        TaskFuncParams tmpl{};
        tmpl.shared = &halve;
        MP_MT_RunGroupBands(halveBand, tmpl, h, count == 0 ? group : -1, MP_UI_GetThreadCount());
        levels[count] = {halve.toRef, halve.toImg, w, h, 2 << count};
        ++count;
    }
    Rigid r = start;
    for (int k = count - 1; k >= 0; --k)
        refineOnLevel(Level<float>{levels[k].ref, levels[k].img, levels[k].w, levels[k].h, levels[k].d}, width,
                      height, r);
    const Level<uint8_t> full{reference, bitmap, width, height, 1};
    refineOnLevel(full, width, height, r);
    double before = 0.0, after = 0.0;
    accumulate(full, width, height, start, nullptr, nullptr, &before);
    accumulate(full, width, height, r, nullptr, nullptr, &after);
    return after < before ? r : start;
}

int align(int pass, int group, const align_common::Work& work, uint16_t* image, int width, int height, int sampler,
          float* before, float* after, int* left, int* top, int* right, int* bottom, const uint8_t* referenceBitmap)
{
    const int code = align_common::buildBitmap(group, image, work, width, height, false);
    if (code != MP_SUCCESS)
        return code;
    align_common::smooth(group, work, width, height);

    const float centreX = static_cast<float>(width) * 0.5f, centreY = static_cast<float>(height) * 0.5f;
    const bool selfCongruence = MP_align_use_self_congruence == 1;
    const float ratioBefore = selfCongruence
                                  ? MP_CalcRotatedMatch(referenceBitmap, work.a, width, height, 0.0f, centreX, centreY, 0.0f)
                                  : MP_CalcBitmapDifference(referenceBitmap, work.a, width, height);
    *before = ratioBefore;
    if (ratioBefore >= MP_def_pic_percentil_for_equal)
        return MP_ALREADYEQUAL;

    float baseline = 0.0f;
    if (MP_align_use_self_congruence == 0)
        baseline = MP_CalcRotatedMatch(referenceBitmap, work.a, width, height, 0.0f, centreX, centreY, 0.0f);
    else if (selfCongruence)
        baseline = ratioBefore;
    Best best{baseline, 0.0f, centreX, centreY};

    int centreSteps = MP_align_rotate_centersteps;
    if (MP_align_pass_reduce == 1)
        centreSteps = std::max(0, centreSteps - pass + 1);
    centreSteps = std::max(0, centreSteps);
    const int steps = MP_align_rotate_anglesteps;
    const int coarse = std::max(1, static_cast<int>(std::pow(static_cast<float>(steps), 0.33333334f) + 0.5f));
    const float span = MP_align_rotate_centerspan * 0.5f;
    Search search{group, 1, steps, coarse, baseline};
    if (group >= 0)
        search.batchSize = std::clamp(MP_UI_GetThreadCount(), 1, kMaxBatch);
    Batch batch{};
    batch.reference = referenceBitmap;
    batch.bitmap = work.a;
    batch.width = width;
    batch.height = height;
    batch.maxRows = std::max(sampling(width, height, centreX, centreY).rows, sampling(width, height, 0.0f, 0.0f).rows);
    batch.rowCounts = static_cast<uint32_t*>(
        std::malloc(size_t(search.batchSize) * 2 * size_t(batch.maxRows) * sizeof(uint32_t)));
    if (!batch.rowCounts)
        return MP_OUTOFMEMORY;
    if (steps >= 1)
        for (int iy = 0; iy <= 2 * centreSteps; ++iy) {
            const float ky = static_cast<float>(align_common::zigzag(iy)) / static_cast<float>(centreSteps + 1);
            const float cy = centreY + ky * static_cast<float>(height) * span;
            for (int ix = 0; ix <= 2 * centreSteps; ++ix) {
                const float kx = static_cast<float>(align_common::zigzag(ix)) / static_cast<float>(centreSteps + 1);
                const float cx = centreX + kx * static_cast<float>(width) * span;
                for (float sign : {-1.0f, 1.0f})
                    searchDirection(search, batch, cx, cy, sign, best);
            }
        }
    std::free(batch.rowCounts);
    if (std::fabs(best.angle * 180.0f / kPi) <= 0.0001f)
        return MP_NOIMPROVEMENT;

    // The refinement borrows the image copy's memory (6 bytes a pixel; it needs 14 / 3 and 64 bytes).
    Rigid found = rigidOf(best.angle, best.cx, best.cy, width, height);
    if (width >= 8 && height >= 8)
        found = refine(group, referenceBitmap, work.a, width, height, work.c, found);
    if (std::fabs(static_cast<float>(found.theta) * 180.0f / kPi) <= 0.0001f)
        return MP_NOIMPROVEMENT;

    // Destination pixels whose source lies outside keep the unrotated pixel.
    align_common::copyInGroup(group, width, height, image, work.c);
    WarpShared warp{quadOf(found, width, height), sampler, width, height, image, work.c};
    if (sampler <= 0) {
        // The nearest-pixel warp truncates source positions; half a pixel more makes that a rounding, so
        // the copy is not biased half a pixel towards the top left.
        for (float* v : {&warp.q.x00, &warp.q.y00, &warp.q.xW0, &warp.q.yW0, &warp.q.x0H, &warp.q.y0H, &warp.q.xWH,
                         &warp.q.yWH})
            *v += 0.5f;
    }
    TaskFuncParams tmpl{};
    tmpl.shared = &warp;
    MP_MT_RunGroupBands(warpBand, tmpl, height, group, MP_UI_GetThreadCount());

    const float ratioAfter =
        selfCongruence ? best.ratio : align_common::ratioOfCopy(group, work, width, height, referenceBitmap, true);
    *after = ratioAfter;
    if (!align_common::accepts(ratioAfter, ratioBefore))
        return MP_NOIMPROVEMENT;
    align_common::copyInGroup(group, width, height, work.c, image);
    // The frame is the largest axis-aligned rectangle inside the rotated source edges.
    const Quad q = quadOf(found, width, height);
    if (left)
        *left = std::max(0, static_cast<int>(std::max(q.x00, q.x0H)));
    if (right)
        *right = std::min(width, static_cast<int>(std::min(q.xW0, q.xWH)));
    if (top)
        *top = std::max(0, static_cast<int>(std::max(q.y00, q.yW0)));
    if (bottom)
        *bottom = std::min(height, static_cast<int>(std::min(q.y0H, q.yWH)));
    return MP_SUCCESS;
}

}  // namespace align_rotate

float MP_CalcRotatedMatch(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float angle,
                          float cx, float cy, float best)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return 0.0f;
    using namespace align_rotate;
    const Sampling g = sampling(width, height, cx, cy);
    int64_t matches = 0, inside = 0;
    countRows(g, reference, bitmap, width, height, angle, cx, cy, best, nullptr, &matches, &inside);
    return ratio(g, matches, inside);
}

void MP_WarpQuad(int sampler, int width, int height, int firstRow, int endRow, float x00, float y00, float xW0,
                 float yW0, float x0H, float y0H, float xWH, float yWH, uint16_t* destination,
                 const uint16_t* source)
{
    if (!destination || !source || width <= 0 || height <= 0)
        return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int y = std::max(firstRow, 0); y < std::min(endRow, height); ++y) {
        const float t = static_cast<float>(y) / h;
        float px = x00 + (x0H - x00) * t, py = y00 + (y0H - y00) * t;
        const float rx = xW0 + (xWH - xW0) * t, ry = yW0 + (yWH - yW0) * t;
        const float stepX = (rx - px) / w, stepY = (ry - py) / w;
        uint16_t* out = destination + size_t(y) * width * 3;
        // Source positions are added up along the row in single precision; over thousands of pixels the
        // rounding of each addition adds up to a pixel. Every run of kSpan pixels starts again from its
        // position computed in one multiplication, so the sum stays within a few hundredths of a pixel.
        constexpr int kSpan = 256;
        if (sampler >= 1) {
            // Positions in (-1, 0) truncate inside; they are sampled at the edge instead of extrapolating
            // with a negative fraction.
            for (int x = 0; x < width; x += kSpan)
                MP_tex2D16intZoomSpanInside(static_cast<float>(double(px) + double(x) * stepX),
                                            static_cast<float>(double(py) + double(x) * stepY), stepX, stepY,
                                            std::min(kSpan, width - x), width, height, source, out + size_t(x) * 3);
            continue;
        }
        const float startX = px, startY = py;
        for (int x = 0; x < width; ++x, px += stepX, py += stepY) {
            if (x % kSpan == 0) {
                px = static_cast<float>(double(startX) + double(x) * stepX);
                py = static_cast<float>(double(startY) + double(x) * stepY);
            }
            const int ix = static_cast<int>(px), iy = static_cast<int>(py);
            if (ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            uint16_t* o = out + size_t(x) * 3;
            const uint16_t* s = source + (size_t(iy) * width + ix) * 3;
            o[0] = s[0];
            o[1] = s[1];
            o[2] = s[2];
        }
    }
}

int AlignRotate(int pass, int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width,
                int height, int sampler, float /*extra1*/, float /*extra2*/, float /*extra3*/, float* before,
                float* after, int* left, int* top, int* right, int* bottom, const uint8_t* referenceBitmap)
{
    const double start = MP_GetTimeStamp();
    if (!reference || !image || !before || !after || width <= 0 || height <= 0)
        return MP_ZEROPOINTER;
    align_common::Work work;
    int result = MP_OUTOFMEMORY;
    if (referenceBitmap && align_common::acquire(work, scratch, width, height))
        result = align_rotate::align(pass, group, work, image, width, height, sampler, before, after, left, top, right,
                                     bottom, referenceBitmap);
    align_common::release(work);
    align_common::logTiming("AlignRotate", before, after, start);
    return result;
}
