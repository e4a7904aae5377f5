// Translation search: finds the whole-pixel shift of an exposure that best matches the reference's level
// bitmap, comparing about 37 x 37 sampled positions per candidate and giving up on a candidate as soon
// as it cannot beat the best one. The shifted image replaces the exposure only when it matches clearly
// better than before.
#include <algorithm>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/ops/merge/align.h"
#include "engine/ops/merge/align_common.h"

namespace align_scroll {

struct ShiftShared {
    const uint16_t* source;
    uint16_t* destination;
    int width, height, dx, dy;
};

void shiftBand(TaskFuncParams t)
{
    const auto* s = static_cast<const ShiftShared*>(t.shared);
    MP_ShiftImage(s->dx, s->dy, s->width, s->height, t.first_row, t.end_row, s->destination, s->source);
}

// The sampled comparison of the reference bitmap with bitmap A moved by a candidate offset.
struct Search {
    const uint8_t* reference;
    const uint8_t* bitmap;
    int width, height;
    int columnStep, rowStep;
    float best = 0.0f;
    int bestDx = 0, bestDy = 0;

    // Compares the overlap of reference(x, y) and A(x + dx, y + dy); ties keep the earlier candidate.
    void candidate(int dx, int dy)
    {
        const int y0 = std::max(0, -dy), y1 = height - std::max(0, dy);
        const int x0 = std::max(0, -dx), x1 = width - std::max(0, dx);
        if (y1 <= y0 || x1 <= x0)
            return;
        const int64_t rows = (y1 - y0 + rowStep - 1) / rowStep;
        const int64_t columns = (x1 - x0 + columnStep - 1) / columnStep;
        const int64_t total = rows * columns;
        const int64_t needed = static_cast<int64_t>(static_cast<float>(total) * best);
        int64_t matches = 0;
        int64_t row = 0;
        for (int y = y0; y < y1; y += rowStep, ++row) {
            const uint8_t* ref = reference + size_t(y) * width;
            const uint8_t* moved = bitmap + size_t(y + dy) * width + dx;
            int rowMatches = 0;
            for (int x = x0; x < x1; x += columnStep)
                rowMatches += ref[x] == moved[x];
            matches += rowMatches;
            if (matches + (rows - row - 1) * columns < needed)
                return;
        }
        if (static_cast<float>(matches) > static_cast<float>(total) * best) {
            best = static_cast<float>(matches) / static_cast<float>(total);
            bestDx = dx;
            bestDy = dy;
        }
    }
};

// The offset of step i of a phase: phase 0 is 0, phase 1 runs -1, -2, ..., phase 2 runs 1, 2, ....
inline int phaseOffset(int phase, int i) { return phase == 0 ? 0 : (phase == 1 ? -(i + 1) : i + 1); }

void runSearch(Search& s, int radius)
{
    const float equal = MP_def_pic_percentil_for_equal;
    const int idleRows = MP_align_scroll_idlerows / 2;
    const int idleColumns = MP_align_scroll_idlecolumns / 2;
    for (int phaseY = 0; phaseY < 3; ++phaseY) {
        const int stepsY = phaseY == 0 ? 1 : radius;
        int idle = 0;
        float previous = -1.0f;
        for (int iy = 0; iy < stepsY; ++iy) {
            const int dy = phaseOffset(phaseY, iy);
            for (int phaseX = 0; phaseX < 3; ++phaseX) {
                const int stepsX = phaseX == 0 ? 1 : radius;
                int idleX = 0;
                float previousX = -1.0f;
                for (int ix = 0; ix < stepsX; ++ix) {
                    if (s.best >= equal)
                        return;
                    s.candidate(phaseOffset(phaseX, ix), dy);
                    idleX = s.best == previousX ? idleX + 1 : 0;
                    previousX = s.best;
                    if (idleX >= idleColumns)
                        break;
                }
            }
            // The first offset of a phase compares with -1 and never counts as idle.
            idle = s.best == previous ? idle + 1 : 0;
            previous = s.best;
            if (idle >= idleRows)
                break;
        }
    }
}

int align(int group, const align_common::Work& work, uint16_t* image, int width, int height, int radius,
          float* before, float* after, int* left, int* top, int* right, int* bottom, const uint8_t* referenceBitmap)
{
    const int code = align_common::buildBitmap(group, image, work, width, height, true);
    if (code != MP_SUCCESS)
        return code;
    align_common::smooth(group, work, width, height);
    const float ratioBefore = MP_CalcBitmapDifference(referenceBitmap, work.a, width, height);
    *before = ratioBefore;
    if (ratioBefore >= MP_def_pic_percentil_for_equal)
        return MP_ALREADYEQUAL;

    const int rate = std::max(1, MP_align_scroll_abtastrate);
    Search s{referenceBitmap, work.a, width, height, std::max(1, width / rate), std::max(1, height / rate)};
    runSearch(s, radius);
    if (s.bestDx == 0 && s.bestDy == 0)
        return MP_NOIMPROVEMENT;

    ShiftShared shift{image, work.c, width, height, s.bestDx, s.bestDy};
    TaskFuncParams tmpl{};
    tmpl.shared = &shift;
    MP_MT_RunGroupBands(shiftBand, tmpl, height, group, MP_UI_GetThreadCount());

    const float ratioAfter = align_common::ratioOfCopy(group, work, width, height, referenceBitmap, true);
    *after = ratioAfter;
    if (!align_common::accepts(ratioAfter, ratioBefore))
        return MP_NOIMPROVEMENT;
    align_common::copyInGroup(group, width, height, work.c, image);
    if (left)
        *left -= s.bestDx;
    if (right)
        *right -= s.bestDx;
    if (top)
        *top -= s.bestDy;
    if (bottom)
        *bottom -= s.bestDy;
    return MP_SUCCESS;
}

}  // namespace align_scroll

int AlignScroll(int group, uint8_t* scratch, const uint16_t* reference, uint16_t* image, int width, int height,
                float /*extra*/, float radiusFactor, float* before, float* after, int* left, int* top, int* right,
                int* bottom, const uint8_t* referenceBitmap)
{
    const double start = MP_GetTimeStamp();
    if (left)
        *left = 0;
    if (top)
        *top = 0;
    if (right)
        *right = width;
    if (bottom)
        *bottom = height;
    const int radius = static_cast<int>(static_cast<float>(width + height) * 0.5f * MP_align_scroll_radius * radiusFactor);
    if (!reference || !image || !before || !after || width <= 0 || height <= 0)
        return MP_ZEROPOINTER;

    align_common::Work work;
    int result = MP_OUTOFMEMORY;
    if (referenceBitmap && align_common::acquire(work, scratch, width, height))
        result = align_scroll::align(group, work, image, width, height, radius, before, after, left, top, right,
                                     bottom, referenceBitmap);
    align_common::release(work);
    align_common::logTiming("AlignScroll", before, after, start);
    return result;
}
