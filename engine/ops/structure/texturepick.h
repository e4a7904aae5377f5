#pragma once
// The picture a texture selector chooses: slot first + trunc(steps * v + 0.05) for the selector value v
// held inside 0..1, read only when the slot holds the layout the operator expects.

#include "engine/core/texslots.h"
#include "engine/ops/artwork/frame.h"

struct MP_PickedTexture {
    int slot = 0;
    int width = 0;
    int height = 0;
    const void* data = nullptr;  // null when the slot is empty or holds another layout
};

inline int MP_TextureSlotOf(int first, int steps, float v)
{
    return first + static_cast<int>(static_cast<float>(steps) * artframe::unit(v) + 0.05f);
}

// bytesPerPixel 3 for 8-bit RGB pictures, 6 for 16-bit ones.
inline MP_PickedTexture MP_PickTexture(int slot, int bytesPerPixel)
{
    MP_PickedTexture t;
    t.slot = slot;
    t.width = MP_GetTextureWidth(slot);
    t.height = MP_GetTextureHeight(slot);
    if (MP_GetTextureBytesPerPixel(slot) == bytesPerPixel && t.width > 0 && t.height > 0)
        t.data = MP_GetTextureData(slot);
    return t;
}
