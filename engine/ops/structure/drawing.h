#pragma once
// The frame of the scene operators that draw into the image itself (rain, snow, aurora): the drawing goes
// into the destination, which first takes a copy of the source when the two are different images; with
// a blend, the drawn image is then blended over the original, which in place needs a copy of the source
// in the scratch image taken before anything is drawn.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/ops/frame/opframe.h"

namespace skyframe {

// A state whose band workers draw into `image` (the destination); its `source` is the original.
struct DrawnState : MP_BandState {
    unsigned short* image = nullptr;
};

// Reserves the copy of the original a blend in place needs (MP_OUTOFMEMORY, nothing written, when it
// cannot be had). The caller asks for its own memory before and calls start() once all memory is there.
inline int reserveOriginal(const DrawnState& s, const unsigned short* source, const unsigned short* destination,
                           uint64_t pixels, unsigned short** copy)
{
    *copy = nullptr;
    if (source != destination || !s.blend)
        return MP_SUCCESS;
    *copy = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    return *copy ? MP_SUCCESS : MP_OUTOFMEMORY;
}

// Fills the copy, puts the source into a distinct destination and sets the state's images.
inline void start(DrawnState& s, int width, int height, const unsigned short* source, unsigned short* destination,
                  unsigned short* copy, MP_Params* params)
{
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    const unsigned short* original = source;
    if (copy) {
        std::memcpy(copy, source, bytes);
        original = copy;
    }
    if (source != destination)
        std::memcpy(destination, source, bytes);
    MP_FrameSetImages(s, width, height, original, destination, params);
    s.image = destination;
}

// The drawn image blended over the original, row bands.
inline void blendBand(TaskFuncParams t)
{
    const DrawnState& s = MP_FrameState<DrawnState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* p = s.image + (static_cast<size_t>(y) * s.width + x) * 3;
        r[0] = p[0] * MP_INV65535;
        r[1] = p[1] * MP_INV65535;
        r[2] = p[2] * MP_INV65535;
    });
}

}  // namespace skyframe
