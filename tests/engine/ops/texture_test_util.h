#pragma once
// Synthetic textures for the operator tests that read texture slots.

#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"

namespace optest {

// Registers a w x h texture of seeded noise in a slot, 3 bytes per pixel (8-bit RGB) or 6 (16-bit RGB);
// the seed advances. False when the slot refuses it.
inline bool setNoiseTexture(int slot, int w, int h, int bytesPerPixel, uint32_t& seed)
{
    if (MP_UI_AllocTexture(slot, w, h, bytesPerPixel, 0) != MP_SUCCESS)
        return false;
    auto* data = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int64_t i = 0, n = int64_t{w} * h * bytesPerPixel; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        data[i] = static_cast<uint8_t>(seed >> 24);
    }
    return true;
}

}  // namespace optest
