#include "engine/ops/masks/sptexture.h"

#include <cstdlib>

void* MP_autoadapt_buffer[3] = {nullptr, nullptr, nullptr};
uint64_t MP_autoadapt_size = 0;

void MP_FreeScratchSet()
{
    for (void*& block : MP_autoadapt_buffer) {
        std::free(block);
        block = nullptr;
    }
    MP_autoadapt_size = 0;
}
