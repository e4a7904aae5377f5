#pragma once
// A 16-bit working copy of a texture picture that a driver keeps between its runs (declare it
// `static thread_local`): a run whose picture fits the copy of an earlier run allocates nothing.

#include <cstdint>

#include "engine/ops/frame/opframe.h"

struct MP_TextureCopy {
    MP_FrameBlock block;
    uint64_t bytes = 0;
    unsigned short* data = nullptr;

    // At least `wanted` bytes, or null when they cannot be had.
    unsigned short* get(uint64_t wanted)
    {
        if (data && wanted <= bytes)
            return data;
        data = static_cast<unsigned short*>(block.get(wanted));
        bytes = data ? wanted : 0;
        return data;
    }
};
