#include "engine/ops/frame/footprint.h"

#include <cstring>

#include "engine/ops/frame/valuebands.h"

MP_FootprintMemory MP_FootprintMemoryOf(uint64_t pixels, bool scratch, bool luminancePlane)
{
    static thread_local MP_FrameBlock plane;
    MP_FootprintMemory m;
    if (scratch && !(m.scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6))))
        return m;
    if (luminancePlane)
        m.luminance = static_cast<unsigned short*>(plane.get(pixels * 2));
    return m;
}

void MP_FootprintLuminance(MP_BandState& state)
{
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(state), state.height, MP_FrameBandCount());
}

int MP_FootprintStart(MP_BandState& state, MP_Footprint& footprint, MP_FootprintMemory& memory,
                      const MP_FootprintRun& run, int width, int height, unsigned short* source, MP_Params* params,
                      MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    memory = MP_FootprintMemoryOf(pixels, run.scratch, run.luminancePlane);
    if ((run.scratch && !memory.scratch) || (run.luminancePlane && !memory.luminance))
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(state, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const MP_FootprintSize size = run.size.step > 0 ? run.size : MP_FootprintSizeOf(params, run.value, run.scale);
    const float r = static_cast<float>(size.radius);
    if (!MP_FootprintPrepare(*run.window, params, size.radius, run.gaussian ? 65535.0f / (r * 2.0f * r) : 1.0f / (r * r)))
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, memory.scratch, params);
    state.luminancePlane = memory.luminance;
    footprint = {run.window, width, height, size.step, run.panorama};
    return MP_SUCCESS;
}

int MP_FootprintFinish(int result, const unsigned short* scratch, unsigned short* destination, uint64_t pixels)
{
    if (result == MP_SUCCESS && scratch != destination)
        std::memcpy(destination, scratch, pixels * 6);
    return result;
}
