// Rotation search: tries a grid of rotation centres and, for each, quadratically spaced angles in both
// directions, coarsely at about every cube-root-of-N-th step and then finely around the best coarse step.
// The candidates are compared on sampled level-bitmap positions; the best rotation warps a copy of the
// image, which replaces the image only when it matches clearly better.
#include <algorithm>
#include <cmath>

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

// Searches one direction (sign -1 or +1) about one centre: coarse steps c, 2c, ... up to N, then every
// step within c - 1 of the direction's best coarse step.
void searchDirection(const uint8_t* reference, const uint8_t* bitmap, int width, int height, float cx, float cy,
                     float sign, int steps, int coarse, float baseline, Best& best)
{
    const float scale = MP_align_rotate_maxangle / 180.0f * kPi;
    auto measure = [&](int x) {
        const float t = static_cast<float>(x) / static_cast<float>(steps);
        const float angle = sign * t * t * scale;
        const float v = MP_CalcRotatedMatch(reference, bitmap, width, height, angle, cx, cy, best.ratio);
        if (v > best.ratio) {
            best.ratio = v;
            best.angle = angle;
            best.cx = cx;
            best.cy = cy;
        }
        return v;
    };
    int bestStep = 0;
    float directionBest = baseline;
    float previous = baseline;
    int falling = 0;
    for (int x = coarse; x <= steps; x += coarse) {
        const float v = measure(x);
        if (v > directionBest) {
            directionBest = v;
            bestStep = x;
        }
        // Three falls in a row well below the baseline: the match only gets worse with larger angles.
        falling = v < previous ? falling + 1 : 0;
        previous = v;
        if (falling >= 3 && v < 0.95f * baseline)
            break;
    }
    const int first = std::max(1, bestStep - coarse + 1), last = std::min(steps, bestStep + coarse - 1);
    for (int x = first; x <= last; ++x)
        if (x % coarse != 0)
            measure(x);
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
    if (steps >= 1)
        for (int iy = 0; iy <= 2 * centreSteps; ++iy) {
            const float ky = static_cast<float>(align_common::zigzag(iy)) / static_cast<float>(centreSteps + 1);
            const float cy = centreY + ky * static_cast<float>(height) * span;
            for (int ix = 0; ix <= 2 * centreSteps; ++ix) {
                const float kx = static_cast<float>(align_common::zigzag(ix)) / static_cast<float>(centreSteps + 1);
                const float cx = centreX + kx * static_cast<float>(width) * span;
                for (float sign : {-1.0f, 1.0f})
                    searchDirection(referenceBitmap, work.a, width, height, cx, cy, sign, steps, coarse, baseline, best);
            }
        }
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
    const bool centred = std::fabs(static_cast<float>(width) * 0.5f - cx) < 0.001f &&
                         std::fabs(static_cast<float>(height) * 0.5f - cy) < 0.001f;
    const int rate = std::max(1, centred ? MP_align_rotate_centered_abtastrate : MP_align_rotate_abtastrate);
    int sx = width / rate, sy = height / rate;
    if (sx < 2)
        sx = 1;
    if (sy < 2)
        sy = 1;
    const align_rotate::Quad q = align_rotate::rotationQuad(width, height, angle, cx, cy);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float stepX = (q.xW0 - q.x00) / w * static_cast<float>(sx);
    const float stepY = (q.yW0 - q.y00) / w * static_cast<float>(sx);
    const int columns = (width + sx - 1) / sx, rows = (height + sy - 1) / sy;
    const bool singleSkip = MP_align_rotate_singleskip == 1;
    int64_t samples = int64_t(columns) * rows;
    if (samples <= 1)
        samples = 1;
    const int64_t needed = best > 0.0f ? static_cast<int64_t>(static_cast<float>(samples) * best) : 0;
    int64_t matches = 0, inside = 0;
    int row = 0;
    for (int y = 0; y < height; y += sy, ++row) {
        const float t = static_cast<float>(y) / h;
        float px = q.x00 + (q.x0H - q.x00) * t;
        float py = q.y00 + (q.y0H - q.y00) * t;
        const uint8_t* ref = reference + size_t(y) * width;
        for (int x = 0; x < width; x += sx, px += stepX, py += stepY) {
            const int ix = static_cast<int>(px), iy = static_cast<int>(py);
            if (ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            ++inside;
            matches += bitmap[size_t(iy) * width + ix] == ref[x];
        }
        // Stop once even matching every remaining sample (and two rows more) cannot reach the best.
        if (singleSkip && best > 0.0f && matches + int64_t(rows - row - 1 + 2) * columns < needed)
            break;
    }
    if (singleSkip)
        return static_cast<float>(matches) / static_cast<float>(samples);
    return inside > 0 ? static_cast<float>(matches) / static_cast<float>(inside) : 0.0f;
}

void MP_WarpQuad(int sampler, int width, int height, int firstRow, int endRow, float x00, float y00, float xW0,
                 float yW0, float x0H, float y0H, float xWH, float yWH, uint16_t* destination,
                 const uint16_t* source)
{
    if (!destination || !source || width <= 0 || height <= 0)
        return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float maxX = w - 1.0f, maxY = h - 1.0f;
    for (int y = std::max(firstRow, 0); y < std::min(endRow, height); ++y) {
        const float t = static_cast<float>(y) / h;
        float px = x00 + (x0H - x00) * t, py = y00 + (y0H - y00) * t;
        const float rx = xW0 + (xWH - xW0) * t, ry = yW0 + (yWH - yW0) * t;
        const float stepX = (rx - px) / w, stepY = (ry - py) / w;
        uint16_t* out = destination + size_t(y) * width * 3;
        for (int x = 0; x < width; ++x, px += stepX, py += stepY) {
            const int ix = static_cast<int>(px), iy = static_cast<int>(py);
            if (ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            uint16_t* o = out + size_t(x) * 3;
            if (sampler >= 1) {
                // Positions in (-1, 0) truncate inside; they are sampled at the edge instead of
                // extrapolating with a negative fraction.
                MP_tex2D16intZoomBilinear(std::clamp(px, 0.0f, maxX), std::clamp(py, 0.0f, maxY), width, height,
                                          source, &o[0], &o[1], &o[2]);
            } else {
                const uint16_t* s = source + (size_t(iy) * width + ix) * 3;
                o[0] = s[0];
                o[1] = s[1];
                o[2] = s[2];
            }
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
