// Rotation search: tries a grid of rotation centres and, for each, quadratically spaced angles in both
// directions, coarsely at about every cube-root-of-N-th step and then finely around the best coarse step.
// The candidates are compared on sampled level-bitmap positions; the best rotation warps a copy of the
// image, which replaces the image only when it matches clearly better.
#include <algorithm>
#include <cmath>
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

    // Destination pixels whose source lies outside keep the unrotated pixel.
    align_common::copyInGroup(group, width, height, image, work.c);
    WarpShared warp{rotationQuad(width, height, best.angle, best.cx, best.cy), sampler, width, height, image, work.c};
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
    const Quad& q = warp.q;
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
        if (sampler >= 1) {
            // Positions in (-1, 0) truncate inside; they are sampled at the edge instead of extrapolating
            // with a negative fraction.
            MP_tex2D16intZoomSpanInside(px, py, stepX, stepY, width, width, height, source, out);
            continue;
        }
        for (int x = 0; x < width; ++x, px += stepX, py += stepY) {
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
