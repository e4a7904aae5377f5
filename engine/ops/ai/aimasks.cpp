// Network mask builders: the depth mask runs the network of slot 100 on an edge-preserving smoothed copy of
// the image, the sky mask the network of slot 101 on the image itself. The network's RGB result is reduced
// to its channel mean, which a power curve (P from the strength: 1 at 0.5, near 0 at 1, about 2 at 0) maps
// to the mask value through MP_AIOutputTable.
//
// An empty slot writes nothing and returns MP_OUTOFMEMORY: the mask operators then keep their combined
// mask and the main window skips its normalisation.
#include "engine/ops/ai/aimasks.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/netslots.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/exec/traits.h"
#include "engine/ops/ai/drivers.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"

namespace aimasks {

struct PowerState {
    float exponent;
};

void powerTableBand(TaskFuncParams t)
{
    const float P = static_cast<const PowerState*>(t.shared)->exponent;
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_AIOutputTable[i] = MP_toInt(std::pow(static_cast<float>(i) * MP_INV65535, P) * 65535.0f, 0, 65535);
}

struct ConvertState {
    const unsigned short* result;
    unsigned short* mask;
    int width;
};

void convertBand(TaskFuncParams t)
{
    const ConvertState& s = *static_cast<const ConvertState*>(t.shared);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.result + w * 3 * y;
        unsigned short* out = s.mask + w * y;
        for (size_t x = 0; x < w; ++x)
            out[x] = static_cast<unsigned short>(MP_AIOutputTable[(in[3 * x] + in[3 * x + 1] + in[3 * x + 2]) / 3]);
    }
}

MP_Params g_smoothRecord;

const float kFlatKnots[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Runs the slot's network over `input` into the result image and writes the mask; -1 for an empty slot.
int build(int slot, float exponent, int width, int height, const unsigned short* input, unsigned short* result,
          unsigned short* mask, int code, float base, float scale)
{
    const int workers = MP_UI_GetThreadCount();
    PowerState ps{exponent};
    MP_MT_RunBands(powerTableBand, MP_MT_Task(&ps), 65536, workers);
    MP_MT_CopyImage(input, result, width, height);
    MP_AIApplySlot(slot, input, result, width, height, 1.0f, kFlatKnots, code, base, scale);
    ConvertState cs{result, mask, width};
    MP_MT_RunBands(convertBand, MP_MT_Task(&cs), height, workers);
    return MP_SUCCESS;
}

struct Work {
    unsigned short* block = nullptr;
    ~Work() { std::free(block); }
};

}  // namespace aimasks

int MP_calcAIDepthMask(float strength, float smoothing, int width, int height, const unsigned short* source,
                       unsigned short* destination, MP_Params*, int code, float base, float scale)
{
    using namespace aimasks;
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    if (!MP_GetAINetLoaded(100) || !source || !destination)
        return MP_OUTOFMEMORY;
    Work work;
    if (MP_AllocationRefused())
        return MP_OUTOFMEMORY;
    const uint64_t pixels = MP_FramePixels(width, height);
    work.block = static_cast<unsigned short*>(std::malloc(pixels * 12u));
    if (!work.block)
        return MP_OUTOFMEMORY;
    unsigned short* net = work.block;
    unsigned short* smoothed = net + pixels * 3u;

    MP_Params& q = g_smoothRecord;
    std::memset(&q, 0, sizeof(q));
    q.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&q.lumr, &q.lumg, &q.lumb);
    q.lummin = 0.1f;
    q.lummax = 0.9f;
    q.previewscalingfactor = 1.0f;
    q.kernel_exponent = MP_UI_GetKernelExponent();
    q.cpu_loopstep_mulitplier = MP_UI_GetSampleRate() * MP_getLoopstepFactor("MP_calcPixelImageSmooth") * 500.0f * 0.035f;
    q.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    MP_calcKernelWidths(MP_toInt(q.previewscalingfactor * 50.0f, 0, 50), &q);
    q.p[0][0] = 0.1f;
    q.p[1][0] = smoothing;
    std::memcpy(q.p[2], kFlatKnots, sizeof(kFlatKnots));
    q.p[3][1] = 100.0f;
    MP_MT_CopyImage(source, smoothed, width, height);
    MP_calcPixelImageSmooth(width, height, const_cast<unsigned short*>(source), smoothed, 6, 6, &q);
    return build(100, (1.0f - strength) * 1.9f + 0.05f, width, height, smoothed, net, destination, code, base, scale);
}

int MP_calcAISkyMask(float strength, int width, int height, const unsigned short* source, unsigned short* destination,
                     MP_Params*, int code, int base, int scale)
{
    using namespace aimasks;
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    if (!MP_GetAINetLoaded(101) || !source || !destination)
        return MP_OUTOFMEMORY;
    Work work;
    if (MP_AllocationRefused())
        return MP_OUTOFMEMORY;
    work.block = static_cast<unsigned short*>(std::malloc(MP_FramePixels(width, height) * 6u));
    if (!work.block)
        return MP_OUTOFMEMORY;
    return build(101, (1.0f - strength) * 1.96f + 0.02f, width, height, source, work.block, destination, code,
                 static_cast<float>(base), static_cast<float>(scale));
}
