#pragma once
// Shared pieces of the texture overlay tests: pictures of one colour in a run of slots, and freeing every
// slot the overlays read.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/texslots.h"

namespace overlaytest {

// Slot ranges: first slot and count.
struct Range {
    int first;
    int count;
};
constexpr Range kStains = {1300, 10};
constexpr Range kDustSheets = {61, 7};
constexpr Range kDoubles = {280, 12};
constexpr Range kFilmFrames = {300, 30};
constexpr Range kSurfaces = {340, 6};
constexpr Range kVignettes = {240, 21};
constexpr Range kGrains = {1000, 62};
constexpr Range kAllRanges[] = {kStains, kDustSheets, kDoubles, kFilmFrames, kSurfaces, kVignettes, kGrains};

// An 8-bit RGB picture of w x h whose texel (x, y) is f(x, y) = {R, G, B}.
inline void setPicture8(int slot, int w, int h, const std::function<void(int, int, uint8_t*)>& f)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, w, h, 3, 0), MP_SUCCESS);
    auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f(x, y, t + (static_cast<size_t>(y) * w + x) * 3);
}

inline void setFlat8(int slot, int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    setPicture8(slot, w, h, [=](int, int, uint8_t* p) {
        p[0] = r;
        p[1] = g;
        p[2] = b;
    });
}

inline void freeAll()
{
    for (const Range& r : kAllRanges)
        for (int slot = r.first; slot < r.first + r.count; ++slot)
            MP_UI_FreeTexture(slot);
}

// Frees every overlay slot after each test.
class OverlayTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        MP_RefuseNextAllocations(0);
        freeAll();
    }
};

}  // namespace overlaytest
