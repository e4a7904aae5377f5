/*
 * Runs three whole-image operations as row bands: each entry point checks its arguments, describes
 * the job in a Shared on its own stack and hands a band function to MP_MT_RunBands. The bands only
 * read that Shared and touch separate rows of the image, so they need no locking. Because the job
 * lives on the stack, the design depends on MP_MT_RunBands returning only after its last band.
 */
#include "engine/core/services/mirror.h"

#include <cstring>
#include <utility>

#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"

namespace mirror {

struct Shared {
    // Null for mirror and flip, which work on image alone.
    const uint16_t* source;
    uint16_t* image;
    int width;
    int height;
    int channels = 3;  // samples per pixel (the copy only)
};

size_t rowSamples(int width) { return static_cast<size_t>(width) * 3; }

void mirrorBand(TaskFuncParams t)
{
    // The flag is read once on entry, so a band is either finished completely or left untouched.
    if (MP_UI_GetCancelCalculation() != 0)
        return;
    const auto* s = static_cast<const Shared*>(t.shared);
    // Only half the row is walked; going further would swap the pairs back. Width 5 gives half =
    // 2: pixels 0 and 4, then 1 and 3, trade places.
    const int half = s->width >> 1;
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* left = s->image + rowSamples(s->width) * static_cast<size_t>(y);
        uint16_t* right = left + rowSamples(s->width) - 3;
        for (int j = 0; j < half; ++j, left += 3, right -= 3) {
            std::swap(left[0], right[0]);
            std::swap(left[1], right[1]);
            std::swap(left[2], right[2]);
        }
    }
}

// Band rows are the upper half: row i trades places with row height - 1 - i.
void flipBand(TaskFuncParams t)
{
    if (MP_UI_GetCancelCalculation() != 0)
        return;
    const auto* s = static_cast<const Shared*>(t.shared);
    const size_t n = rowSamples(s->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* top = s->image + n * static_cast<size_t>(y);
        uint16_t* bottom = s->image + n * static_cast<size_t>(s->height - 1 - y);
        for (size_t i = 0; i < n; ++i)
            std::swap(top[i], bottom[i]);
    }
}

void copyBand(TaskFuncParams t)
{
    // The cancel flag is not looked at here, so a copy that has started always fills the whole
    // destination.
    const auto* s = static_cast<const Shared*>(t.shared);
    const size_t n = static_cast<size_t>(s->width) * static_cast<size_t>(s->channels);
    const size_t first = n * static_cast<size_t>(t.first_row);
    std::memcpy(s->image + first, s->source + first,
                n * static_cast<size_t>(t.end_row - t.first_row) * sizeof(uint16_t));
}

bool usable(const void* image, int width, int height) { return image && width > 0 && height > 0; }

}  // namespace mirror

void MP_MirrorImageLeftRight(uint16_t* image, int width, int height)
{
    MP_StartTimer();  // callers log the time the call took
    if (!mirror::usable(image, width, height))
        return;
    mirror::Shared s{nullptr, image, width, height};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(mirror::mirrorBand, tmpl, height);
}

void MP_FlipImageTopBottom(uint16_t* image, int width, int height)
{
    MP_StartTimer();  // callers log the time the call took
    if (!mirror::usable(image, width, height))
        return;
    mirror::Shared s{nullptr, image, width, height};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    // Just the upper half is shared out, since each row brings its partner along. Height 5 gives
    // rows 0 and 1, which swap with 4 and 3; no two bands meet in a row.
    MP_MT_RunBands(mirror::flipBand, tmpl, height >> 1);
}

int MP_MT_CopyImageBands(int workers, int width, int height)
{
    const int64_t pixels = int64_t(width) * height;
    struct Step {
        int moreWorkersThan;
        int64_t belowPixels;
    };
    static constexpr Step steps[] = {{2, 60000},  {4, 125000},   {8, 250000},
                                     {12, 500000}, {16, 1000000}, {32, 1500000}};
    // The limits rise, so the first match is the smallest band count that fits. With 16 workers,
    // 400 x 200 = 80000 pixels misses the 60000 step and gets 4 bands; 600000 pixels match no step
    // and keep all 16.
    for (const Step& s : steps)
        if (workers > s.moreWorkersThan && pixels < s.belowPixels)
            return s.moreWorkersThan;
    return workers;
}

void MP_MT_CopyImage(const uint16_t* source, uint16_t* destination, int width, int height)
{
    MP_MT_CopySamples(source, destination, width, height, 3);
}

void MP_MT_CopySamples(const uint16_t* source, uint16_t* destination, int width, int height, int channels)
{
    if (!source || source == destination || channels < 1 || !mirror::usable(destination, width, height))
        return;
    mirror::Shared s{source, destination, width, height, channels};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(mirror::copyBand, tmpl, height, MP_MT_CopyImageBands(MP_UI_GetThreadCount(), width, height));
}
