/*
 * Supports operators built from a chain of other drivers. A composite obtains its temporary image,
 * neutralises a copy of its record, runs its steps through a replaceable runner, and finally
 * copies or blends the result into the destination. The blend settings come from the composite's
 * own record, not from the neutralised copy.
 */
#include "engine/ops/geometry/composite.h"

#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/services/mirror.h"
#include "engine/exec/dispatcher.h"

void MP_CompositeNeutralise(MP_Params& copy, int layerBlock, int geometryBlock)
{
    // A negative block number means the step has no such block, and that part of the copy is left
    // alone.
    if (layerBlock >= 0) {
        copy.p[layerBlock][0] = 0.0f;
        copy.p[layerBlock][1] = 100.0f;
    }
    if (geometryBlock >= 0)
        std::memset(copy.p[geometryBlock], 0, sizeof(copy.p[geometryBlock]));
}

unsigned short* MP_CompositeImage(MP_FrameBlock& block, int width, int height)
{
    // Six bytes per pixel: three channels of 16 bits.
    return static_cast<unsigned short*>(block.get(MP_FramePixels(width, height) * 6));
}

bool MP_CompositeStart(MP_FrameBlock& block, int width, int height, unsigned short** image, int* code)
{
    // True here already covers the empty and the oversized image, with the code set; *image is
    // then left unwritten.
    if (MP_FrameSizeDone(MP_FramePixels(width, height), code))
        return true;
    *image = MP_CompositeImage(block, width, height);
    *code = *image ? MP_SUCCESS : MP_OUTOFMEMORY;
    return !*image;
}

int MP_CompositeEnd(const char* kernel, int width, int height, const unsigned short* source,
                    unsigned short* destination, MP_Params* params, const unsigned short* result,
                    MP_TaskFunc blendWorker)
{
    // Passes no opacity worker on, so any blend started from here uses blendWorker, even for plain
    // reduced opacity.
    MP_BandState state;
    if (MP_FramePrepareBlend(state, width, height, params, MP_GetKernelBlocks(kernel)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, destination, params);
    return MP_CompositeFinish(state, source, destination, result, blendWorker);
}

int MP_CompositeFinish(MP_BandState& state, const unsigned short* source, unsigned short* destination,
                       const unsigned short* result, MP_TaskFunc blendWorker, MP_TaskFunc opacityWorker)
{
    if (!state.blend) {
        MP_MT_CopyImage(result, destination, state.width, state.height);
        return MP_SUCCESS;
    }
    // Shapes or a blend mode need the full worker. Opacity 50 with mode 0 and no shapes can take
    // the opacity worker if one was given.
    const bool layered = state.params->geometry_needed != 0 || state.blendMode != 0;
    state.source = source;
    state.destination = destination;
    // The cast is there because the state's table pointer is not const; workers must treat the
    // result image as read-only.
    state.table = const_cast<unsigned short*>(result);
    return MP_FrameRunPasses(layered || !opacityWorker ? blendWorker : opacityWorker, MP_FrameTask(state),
                             state.height, 0);
}

namespace composite {

int runDriver(const char* kernel, int width, int height, unsigned short* source, unsigned short* destination,
              MP_Params* copy)
{
    const MP_KernelDriver driver = MP_FindKernelDriver(kernel);
    return driver ? driver(width, height, source, destination, 6, 6, copy) : MP_ZEROPOINTER;
}

// Null selects runDriver. It is a plain pointer without synchronisation, so change it only while
// no composite is running.
MP_CompositeStepRunner gRunner = nullptr;

}  // namespace composite

int MP_CompositeStep(const char* kernel, int width, int height, unsigned short* source, unsigned short* destination,
                     MP_Params* copy)
{
    return (composite::gRunner ? composite::gRunner : composite::runDriver)(kernel, width, height, source,
                                                                            destination, copy);
}

MP_CompositeStepRunner MP_SetCompositeStepRunner(MP_CompositeStepRunner runner)
{
    // Handing back the earlier runner lets a caller restore it afterwards, including when
    // replacements are nested.
    const MP_CompositeStepRunner before = composite::gRunner;
    composite::gRunner = runner;
    return before;
}

void MP_CompositeSetCurve(MP_Params& copy, int block, const float (&knots)[12])
{
    // The parameter is a reference to an array, so sizeof gives all twelve floats and not a
    // pointer's size. Whatever follows them in the block keeps its value.
    std::memcpy(copy.p[block], knots, sizeof knots);
}
