// Zoom search: tries a grid of zoom centres and, for each, zoom factors evenly spaced up to the largest
// zoom change on both sides of 1, then refines around the best factor with steps V times finer. The
// comparison samples the level bitmaps through precomputed source-column and source-row lists and stops
// once the mismatches rule out beating the best. The best zoom warps a copy of the image, which replaces
// the image only when it matches clearly better.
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

namespace align_zoom {

// Images this large in either direction are compared without the column and row lists.
constexpr int kListLimit = MP_ALIGN_ZOOM_COLUMNS;

// One instance is shared by every band of a warp. The bands read it and the whole source, and each
// writes just its own rows of destination, so source and destination must be different buffers.
struct WarpShared {
    float left, right, top, bottom;  // source x of columns 0 and W, source y of rows 0 and H
    int sampler, width, height;
    const uint16_t* source;
    uint16_t* destination;
    // Null for sampler 0 and after a failed allocation; MP_WarpZoom then works without it.
    const MP_ZoomColumn* table;
};

// Runs on the worker threads. A zoom has an axis-aligned quad, so the four edge values are enough
// to fill in all eight corner coordinates.
void warpBand(TaskFuncParams t)
{
    const auto* s = static_cast<const WarpShared*>(t.shared);
    MP_WarpZoom(s->sampler, s->width, s->height, t.first_row, t.end_row, s->left, s->top, s->right, s->top, s->left,
                s->bottom, s->right, s->bottom, s->destination, s->source, s->table);
}

struct Best {
    float ratio;
    float zoom = 1.0f;
    float cx, cy;
};

// Changes image only on the way to MP_SUCCESS. *before is set once the bitmap is built, *after
// once a warped copy has been rated, and the four borders only for an accepted factor above 1; on
// other paths they keep the caller's values.
int align(int pass, int group, const align_common::Work& work, int* columns, uint16_t* image, int width, int height,
          int sampler, float* before, float* after, int* left, int* top, int* right, int* bottom,
          const uint8_t* referenceBitmap)
{
    const int code = align_common::buildBitmap(group, image, work, width, height, false);
    if (code != MP_SUCCESS)
        return code;
    const bool smoothIt = MP_align_zoom_smooth == 1;
    if (smoothIt)
        align_common::smooth(group, work, width, height);

    const float centreX = static_cast<float>(width) * 0.5f, centreY = static_cast<float>(height) * 0.5f;
    // A best of 0 makes the match count every sample. With a positive best the count may stop
    // early, and the result then serves only to be compared with that best.
    auto match = [&](float zoom, float cx, float cy, float best) {
        return MP_CalcZoomedMatch(columns, referenceBitmap, work.a, width, height, zoom, cx, cy, best);
    };
    const bool selfCongruence = MP_align_use_self_congruence == 1;
    // Before and after have to be measured the same way: either both by the sampled match, or both
    // by comparing full bitmaps.
    const float ratioBefore = selfCongruence ? match(1.0f, centreX, centreY, 0.0f)
                                             : MP_CalcBitmapDifference(referenceBitmap, work.a, width, height);
    *before = ratioBefore;
    if (ratioBefore >= MP_def_pic_percentil_for_equal)
        return MP_ALREADYEQUAL;

    // Candidates are rated by match, so the value to beat must come from match too, not from the
    // full bitmap difference. With a setting other than 0 or 1 it stays 0, and the first candidate
    // with any match takes the lead.
    float baseline = 0.0f;
    if (MP_align_use_self_congruence == 0)
        baseline = match(1.0f, centreX, centreY, 0.0f);
    else if (selfCongruence)
        baseline = ratioBefore;
    Best best{baseline, 1.0f, centreX, centreY};

    int centreSteps = MP_align_zoom_centersteps;
    if (MP_align_pass_reduce == 1)
        centreSteps = std::max(0, centreSteps - pass + 1);
    // Zero leaves a single centre, and the clamp keeps the divisor centreSteps + 1 at 1 or more.
    // With pass reduction a setting of 3 gives 3 steps in pass 1, 2 in pass 2 and 0 from pass 4
    // on.
    centreSteps = std::max(0, centreSteps);
    const int steps = MP_align_zoom_steps;
    const float largest = MP_align_zoom_percent;
    // Pass 1 searches the full range whatever the base is. A base of 0.5 would halve the range in
    // pass 2 and quarter it in pass 3.
    const float scale = std::pow(MP_align_zoom_passbase, static_cast<float>(pass - 1));

    // Optionally decide the side first: -1 searches only factors below 1, +1 only above, 0 both.
    int side = 0;
    if (MP_align_zoom_predict_direction == 1) {
        const float below = match(0.99f, centreX, centreY, 0.0f) + match(0.98f, centreX, centreY, 0.0f);
        const float above = match(1.01f, centreX, centreY, 0.0f) + match(1.02f, centreX, centreY, 0.0f);
        // Sums closer than 0.005 say too little about the direction, so both sides are searched.
        // Sums of 1.710 below and 1.702 above differ by 0.008 and restrict the search to factors
        // below 1.
        if (std::fabs(below - above) >= 0.005f)
            side = below > above ? -1 : 1;
    }

    // The strict comparison keeps the earlier candidate on a tie, so the unzoomed baseline wins
    // against an equal zoom. Each improvement also tightens the early stop for the candidates that
    // follow.
    auto consider = [&](float zoom, float cx, float cy) {
        const float v = match(zoom, cx, cy, best.ratio);
        if (v > best.ratio)
            best = Best{v, zoom, cx, cy};
    };
    // Half the span lies on each side of the middle. With a span setting of 0.5, one centre step
    // and a width of 1000, the centres are x = 375, 500 and 625.
    const float span = MP_align_zoom_centerspan * 0.5f;
    if (steps >= 1) {
        for (int iy = 0; iy <= 2 * centreSteps; ++iy) {
            const float ky = static_cast<float>(align_common::zigzag(iy)) / static_cast<float>(centreSteps + 1);
            const float cy = centreY + ky * static_cast<float>(height) * span;
            for (int ix = 0; ix <= 2 * centreSteps; ++ix) {
                const float kx = static_cast<float>(align_common::zigzag(ix)) / static_cast<float>(centreSteps + 1);
                const float cx = centreX + kx * static_cast<float>(width) * span;
                // Steps -1, 1, -2, 2, ...: a negative step zooms above 1.
                for (int k = 1; k <= 2 * steps; ++k) {
                    const int i = align_common::zigzag(k);
                    if ((side < 0 && i < 0) || (side > 0 && i > 0))
                        continue;
                    // With scale 1, largest 0.03 and 3 steps the factors are 1.01, 0.99, 1.02,
                    // 0.98, 1.03 and 0.97.
                    consider(1.0f - scale * largest * static_cast<float>(i) / static_cast<float>(steps), cx, cy);
                }
            }
        }
        // A copy is needed because consider overwrites best while the offsets must stay relative
        // to one fixed factor. With largest 0.03 and 3 steps the coarse spacing is 0.01 and the
        // fine one 0.0033; two fine steps each way stop just short of the neighbouring coarse
        // factors. The side restriction does not apply here.
        const Best coarse = best;
        const float fine = static_cast<float>(steps) * static_cast<float>(steps);
        for (int k = 1; k <= 2 * (steps - 1); ++k)
            consider(coarse.zoom - scale * largest * static_cast<float>(align_common::zigzag(k)) / fine, coarse.cx,
                     coarse.cy);
    }
    const float z = best.zoom;
    if (std::fabs(z - 1.0f) <= 0.0001f)
        return MP_NOIMPROVEMENT;

    // Zooming in leaves a border whose source lies outside: it keeps the unzoomed pixels.
    if (z > 1.0f)
        align_common::copyInGroup(group, width, height, image, work.c);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // A destination position p reads the source at (p - c) * z + c. For width 1000, centre 500 and
    // z = 1.02 the left edge is -10 and the right edge 1010.
    WarpShared warp{(0.0f - best.cx) * z + best.cx, (w - best.cx) * z + best.cx, (0.0f - best.cy) * z + best.cy,
                    (h - best.cy) * z + best.cy, sampler, width, height, image, work.c, nullptr};
    MP_ZoomColumn* table = nullptr;
    if (sampler >= 1) {
        // Without the table (allocation failed) the rows are sampled directly.
        table = static_cast<MP_ZoomColumn*>(std::malloc(size_t(width) * sizeof(MP_ZoomColumn)));
        if (table)
            MP_CalcZoomColumnTable(warp.left, (warp.right - warp.left) / w, width, table);
        warp.table = table;
    }
    TaskFuncParams tmpl{};
    tmpl.shared = &warp;
    // warp and the table belong to this call, so all bands must have finished before the table is
    // freed below.
    MP_MT_RunGroupBands(warpBand, tmpl, height, group, MP_UI_GetThreadCount());
    std::free(table);

    const float ratioAfter =
        selfCongruence ? best.ratio : align_common::ratioOfCopy(group, work, width, height, referenceBitmap, smoothIt);
    *after = ratioAfter;
    if (!align_common::accepts(ratioAfter, ratioBefore))
        return MP_NOIMPROVEMENT;
    align_common::copyInGroup(group, width, height, work.c, image);
    // The borders are the overshoot of the quad in source pixels. Edges of -10 and 1010 at width
    // 1000 give left = 10 and right = 990. Each output pointer may be null.
    if (z > 1.0f) {
        if (left)
            *left = static_cast<int>(-warp.left);
        if (right)
            *right = width - static_cast<int>(warp.right - w);
        if (top)
            *top = static_cast<int>(-warp.top);
        if (bottom)
            *bottom = height - static_cast<int>(warp.bottom - h);
    }
    return MP_SUCCESS;
}

}  // namespace align_zoom

// Returns the share of sampled pixels on which both bitmaps agree, from 0 to 1. Bad input and a
// zoom without any usable sample also give 0, so such a candidate cannot beat a best of 0 or more.
// columns is scratch space and needs room for one entry per sampled column.
float MP_CalcZoomedMatch(int* columns, const uint8_t* reference, const uint8_t* bitmap, int width, int height,
                         float zoom, float cx, float cy, float best)
{
    using namespace align_zoom;
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return 0.0f;
    const bool centred = std::fabs(static_cast<float>(width) * 0.5f - cx) < 0.001f &&
                         std::fabs(static_cast<float>(height) * 0.5f - cy) < 0.001f;
    // The rate is roughly the number of samples per direction: width 1000 at rate 300 gives a step
    // of 3 and 334 samples. The lower bounds of 1 prevent a division by zero and loops that do not
    // advance.
    const int rate = std::max(1, centred ? MP_align_zoom_centered_abtastrate : MP_align_zoom_abtastrate);
    const int sy = std::max(1, height / rate), sx = std::max(1, width / rate);
    // Counted in samples first, then turned into pixels by the sampling step. Rate 300 with a
    // border of 5 gives 15 samples, which is 45 columns at a step of 3.
    const int margin = rate * MP_align_zoom_border / 100;
    const int rowMargin = margin * sy, columnMargin = margin * sx;
    const float x0 = (0.0f - cx) * zoom + cx, y0 = (0.0f - cy) * zoom + cy;
    const float stepX = zoom * static_cast<float>(sx), stepY = zoom * static_cast<float>(sy);

    // This path needs no scratch list, applies no margin and ignores best: every sample whose
    // source lies inside the image is counted.
    if (width >= kListLimit || height >= kListLimit) {
        int64_t matches = 0, compared = 0;
        float py = y0;
        for (int y = 0; y < height; y += sy, py += stepY) {
            // The cast cuts towards zero, so a position between -1 and 0 still counts as row 0.
            const int iy = static_cast<int>(py);
            if (iy < 0 || iy >= height)
                continue;
            const uint8_t* ref = reference + size_t(y) * width;
            const uint8_t* src = bitmap + size_t(iy) * width;
            float px = x0;
            for (int x = 0; x < width; x += sx, px += stepX) {
                const int ix = static_cast<int>(px);
                if (ix < 0 || ix >= width)
                    continue;
                ++compared;
                matches += src[ix] == ref[x];
            }
        }
        return compared > 0 ? static_cast<float>(matches) / static_cast<float>(compared) : 0.0f;
    }

    if (!columns)
        return 0.0f;
    // Source columns of the sampled destination columns: leading ones left of the margin are skipped, the
    // list ends at the first one at or beyond the right margin.
    int firstColumn = -1, listed = 0;
    float px = x0;
    for (int x = 0, i = 0; x < width; x += sx, ++i, px += stepX) {
        const int c = static_cast<int>(px);
        if (firstColumn < 0) {
            if (c < std::max(columnMargin, 0))
                continue;
            firstColumn = x;
        }
        // The list must have no gaps, since entry k is paired with destination column firstColumn
        // + k * sx. That is why this ends the loop instead of skipping the column.
        if (c >= width - columnMargin || c < 0)
            break;
        columns[listed++] = c;
    }
    // Source row of every sampled destination row, -1 when it lies outside the margins.
    const int sampledRows = (height + sy - 1) / sy;
    int* rows = static_cast<int*>(std::malloc(size_t(sampledRows) * sizeof(int)));
    if (!rows)
        return 0.0f;
    int usedRows = 0;
    float py = y0;
    for (int j = 0; j < sampledRows; ++j, py += stepY) {
        const int r = static_cast<int>(py);
        rows[j] = (r >= rowMargin && r < height - rowMargin && r >= 0) ? r : -1;
        usedRows += rows[j] >= 0;
    }
    const int64_t total = int64_t(usedRows) * listed;
    if (total == 0) {
        std::free(rows);
        return 0.0f;
    }
    // The most mismatches a candidate can have and still reach best: best 0.75 with 10000 samples
    // allows 2500. Without a best the limit equals the total and cannot be exceeded.
    const int64_t allowed = best > 0.0f ? static_cast<int64_t>((1.0f - best) * static_cast<float>(total)) : total;
    int64_t matches = 0, compared = 0;
    for (int j = 0; j < sampledRows; ++j) {
        if (rows[j] < 0)
            continue;
        const uint8_t* ref = reference + size_t(j) * sy * width + firstColumn;
        const uint8_t* src = bitmap + size_t(rows[j]) * width;
        int rowMatches = 0;
        for (int k = 0; k < listed; ++k)
            rowMatches += src[columns[k]] == ref[size_t(k) * sx];
        matches += rowMatches;
        compared += listed;
        // Tested once per row to keep the inner loop free of branches.
        if (compared - matches > allowed)
            break;
    }
    std::free(rows);
    // Dividing by the total, not by the samples compared, counts the rows left out by an early
    // stop as mismatches. Stopping with 1400 matches out of 10000 returns 0.14, which stays below
    // best.
    return static_cast<float>(matches) / static_cast<float>(total);
}

// Fills rows firstRow up to but not including endRow, three channels per pixel. Pixels whose
// source lies outside may stay unwritten, so the caller must prepare the destination when the quad
// exceeds the image.
void MP_WarpZoom(int sampler, int width, int height, int firstRow, int endRow, float x00, float y00, float xW0,
                 float /*yW0*/, float /*x0H*/, float y0H, float /*xWH*/, float /*yWH*/, uint16_t* destination,
                 const uint16_t* source, const MP_ZoomColumn* table)
{
    if (!destination || !source || width <= 0 || height <= 0)
        return;
    // A zoom maps rows to rows and columns to columns: the quad is axis-aligned.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float left = x00, step = (xW0 - x00) / w;
    const float top = y00, bottom = y0H;
    // True when every source x of a row lies within the image, as for edges 10 and 990 at width
    // 1000. It selects the row sampler; other rows use the Inside variants.
    const bool rowInside = left >= 0.0f && left + w * step < w;
    for (int y = std::max(firstRow, 0); y < std::min(endRow, height); ++y) {
        // Computed from y itself rather than summed up, so a row gets the same source position
        // whichever band it falls into.
        const float sy = top + (bottom - top) * (static_cast<float>(y) / h);
        const int iy = static_cast<int>(sy);
        // Rows whose source lies outside keep what the destination holds.
        if (iy < 0 || iy >= height)
            continue;
        uint16_t* out = destination + size_t(y) * width * 3;
        if (sampler <= 0) {
            const uint16_t* in = source + size_t(iy) * width * 3;
            float px = left;
            for (int x = 0; x < width; ++x, px += step) {
                const int ix = static_cast<int>(px);
                if (ix < 0 || ix >= width)
                    continue;
                out[size_t(x) * 3 + 0] = in[size_t(ix) * 3 + 0];
                out[size_t(x) * 3 + 1] = in[size_t(ix) * 3 + 1];
                out[size_t(x) * 3 + 2] = in[size_t(ix) * 3 + 2];
            }
            continue;
        }
        // The test above lets through positions slightly below 0 and those between h - 1 and h;
        // the clamp moves them onto the first or last row.
        const float ys = std::clamp(sy, 0.0f, h - 1.0f);
        if (table) {
            if (rowInside)
                MP_tex2D16intZoomRowTable(left, step, ys, width, height, source, out, table);
            else
                MP_tex2D16intZoomRowTableInside(left, step, ys, width, height, source, out, table);
        } else if (rowInside) {
            MP_tex2D16intZoomRow(left, step, ys, width, height, source, out);
        } else {
            MP_tex2D16intZoomRowInside(left, step, ys, width, height, source, out);
        }
    }
}

int AlignZoom(int pass, int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width,
              int height, int sampler, float /*extra1*/, float /*extra2*/, float /*extra3*/, float* before,
              float* after, int* left, int* top, int* right, int* bottom, const uint8_t* referenceBitmap)
{
    const double start = MP_GetTimeStamp();
    if (!reference || !image || !before || !after || width <= 0 || height <= 0)
        return MP_ZEROPOINTER;
    align_common::Work work;
    // As many entries as kListLimit, so every image narrow enough for the list path fits.
    int* columns = static_cast<int*>(std::malloc(MP_ALIGN_ZOOM_COLUMNS * sizeof(int)));
    int result = MP_OUTOFMEMORY;
    if (referenceBitmap && columns && align_common::acquire(work, scratch, width, height))
        result = align_zoom::align(pass, group, work, columns, image, width, height, sampler, before, after, left, top,
                                   right, bottom, referenceBitmap);
    std::free(columns);
    // Also reached when acquire failed or was not called, so release has to cope with a Work in
    // its initial state.
    align_common::release(work);
    align_common::logTiming("AlignZoom  ", before, after, start);
    return result;
}
