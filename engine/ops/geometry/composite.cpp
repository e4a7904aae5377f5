#include "engine/ops/geometry/composite.h"

#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/services/mirror.h"

void MP_CompositeNeutralise(MP_Params& copy, int layerBlock, int geometryBlock)
{
    if (layerBlock >= 0) {
        copy.p[layerBlock][0] = 0.0f;
        copy.p[layerBlock][1] = 100.0f;
    }
    if (geometryBlock >= 0)
        std::memset(copy.p[geometryBlock], 0, sizeof(copy.p[geometryBlock]));
}

unsigned short* MP_CompositeImage(MP_FrameBlock& block, int width, int height)
{
    return static_cast<unsigned short*>(block.get(MP_FramePixels(width, height) * 6));
}

int MP_CompositeFinish(MP_BandState& state, const unsigned short* source, unsigned short* destination,
                       const unsigned short* result, MP_TaskFunc blendWorker, MP_TaskFunc opacityWorker)
{
    if (!state.blend) {
        MP_MT_CopyImage(result, destination, state.width, state.height);
        return MP_SUCCESS;
    }
    const bool layered = state.params->geometry_needed != 0 || state.blendMode != 0;
    state.source = source;
    state.destination = destination;
    state.table = const_cast<unsigned short*>(result);
    return MP_FrameRunPasses(layered || !opacityWorker ? blendWorker : opacityWorker, MP_FrameTask(state),
                             state.height, 0);
}
