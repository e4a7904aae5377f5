// Scratch block, bitmap of the image to align, acceptance rule and timing line of the alignment searches.
#include "engine/ops/merge/align_common.h"

#include <cmath>
#include <cstdio>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/merge/align.h"
#include "platform/memory.h"

namespace align_common {

// Supplies the steps an alignment search strings together around one block holding bitmap A,
// scratch B and image copy C. After acquire, buildBitmap fills A and judges its contrast, and
// smooth filters it. ratioOfCopy later overwrites A with the bitmap of C, so anything needed from
// the original bitmap must be taken before; accepts then weighs the two ratios, and release ends
// the search.
bool acquire(Work& work, uint8_t* scratch, int width, int height)
{
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    uint8_t* block = scratch;
    if (!block) {
        work.owned = platform::allocLarge(MP_AlignScratchBytes(width, height));
        block = static_cast<uint8_t*>(work.owned);
        if (!block)
            return false;
    }
    work.a = block;
    work.b = block + pixels;
    // For 100 x 50 pixels A starts at 0, B at 5000 and C at 10000; the offset is always even, as
    // 16-bit samples need.
    work.c = reinterpret_cast<uint16_t*>(block + 2 * pixels);
    return true;
}

void release(Work& work)
{
    // A caller's block leaves owned null and is not freed, and a failed acquire can be released
    // too.
    if (work.owned)
        platform::freeLarge(work.owned);
    work = Work{};
}

int buildBitmap(int group, const uint16_t* image, const Work& work, int width, int height, bool flatIsEmpty)
{
    // If the bitmap call returns early, these zeros remain and the high test reports no structure.
    float low = 0.0f, middle = 0.0f, high = 0.0f;
    MP_CreateThresholdBitmap(group, image, work.a, width, height, &low, &middle, &high);
    if (high < 0.001f || low > 0.999f)
        return MP_NOSTRUCTURE;
    if (flatIsEmpty && std::fabs(low - middle) < 0.0001f && std::fabs(high - middle) < 0.0001f)
        return MP_NOSTRUCTURE;
    return MP_SUCCESS;
}

void smooth(int group, const Work& work, int width, int height)
{
    MP_ReduceThresholdBitmap(group, 2, width, height, work.a, work.b);
}

float ratioOfCopy(int group, const Work& work, int width, int height, const uint8_t* referenceBitmap,
                  bool smoothIt)
{
    MP_CreateThresholdBitmap(group, work.c, work.a, width, height, nullptr, nullptr, nullptr);
    if (smoothIt)
        smooth(group, work, width, height);
    return MP_CalcBitmapDifferenceInGroup(group, referenceBitmap, work.a, width, height);
}

bool accepts(float after, float before)
{
    // The gain must strictly exceed the minimum, while the equality may just meet it.
    return after > MP_align_minimum_improvement + before && after >= MP_def_pic_min_equality;
}

void copyInGroup(int group, int width, int height, const uint16_t* source, uint16_t* destination)
{
    MP_MT_CopyImageInGroup(MP_UI_GetThreadCount(), group, width, height, source, destination);
}

void logTiming(const char* name, const float* before, const float* after, double startStamp)
{
    if (!MP_UI_GetVerbose())
        return;
    std::printf("%s %f -> %f | Time:%9.2f ms \r\n", name, before ? *before : 0.0f, after ? *after : 0.0f,
                MP_GetElapsedTime(startStamp));
}

}  // namespace align_common
