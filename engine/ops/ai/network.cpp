#include "engine/ops/ai/network.h"

#include <cstdlib>

#include "engine/core/settings/video.h"

void* MP_NN_scratch = nullptr;
uint64_t MP_NN_scratch_size = 0;

void MP_NN_FreeBuffer()
{
    if (MP_UI_GetVideoProcessing() != 0)
        return;
    std::free(MP_NN_scratch);
    MP_NN_scratch = nullptr;
    MP_NN_scratch_size = 0;
}
