#pragma once
// Shared pieces of the sky and weather scene tests: synthetic pictures in the texture slots the scenes
// read, catalogue-default records, and the properties every scene driver keeps.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/texture_test_util.h"

namespace skytest {

constexpr int kMoonSlot = 1;
constexpr int kSnowSlot = 32;
constexpr int kFirstFogSlot = 520;

// An 8-bit 64 x 64 moon picture: a disc of 200 (radius 30) with a darker crater, black outside.
inline void setMoonDisc()
{
    ASSERT_EQ(MP_UI_AllocTexture(kMoonSlot, 64, 64, 3, 0), MP_SUCCESS);
    auto* t = static_cast<uint8_t*>(MP_GetTextureData(kMoonSlot));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            const bool crater = std::hypot(x - 44.0f, y - 20.0f) < 5.0f;
            const uint8_t v = d < 30.0f ? (crater ? 120 : 200) : 0;
            std::memset(t + (y * 64 + x) * 3, v, 3);
        }
}

// A 16-bit sprite sheet of w x h (576 x 640 is the tile layout): shape tiles (tile columns 0..7, one tile
// row per size level) hold a round flake whose brightness falls from the tile's centre; the variation
// tiles (tile column 8) hold a constant 40000 plus a little seeded noise.
inline void setSnowSheet(int w = 576, int h = 640)
{
    ASSERT_EQ(MP_UI_AllocTexture(kSnowSlot, w, h, 6, 0), MP_SUCCESS);
    auto* t = static_cast<uint16_t*>(MP_GetTextureData(kSnowSlot));
    uint32_t seed = 77;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t v;
            if (x < 512) {
                const float d = std::hypot((x % 64) - 31.5f, (y % 64) - 31.5f) / 32.0f;
                v = static_cast<uint16_t>(d < 1.0f ? 65535.0f * (1.0f - d) : 0.0f);
            } else {
                seed = seed * 1664525u + 1013904223u;
                v = static_cast<uint16_t>(40000 + (seed >> 20));
            }
            uint16_t* p = t + (static_cast<size_t>(y) * w + x) * 3;
            p[0] = p[1] = p[2] = v;
        }
}

inline void setFogPictures()
{
    uint32_t seed = 19;
    for (int slot = kFirstFogSlot; slot < kFirstFogSlot + 8; ++slot)
        ASSERT_TRUE(optest::setNoiseTexture(slot, 48, 40, 3, seed));
}

inline void freeSkyTextures()
{
    MP_UI_FreeTexture(kMoonSlot);
    MP_UI_FreeTexture(kSnowSlot);
    for (int slot = kFirstFogSlot; slot < kFirstFogSlot + 8; ++slot)
        MP_UI_FreeTexture(slot);
}

// The scenes' pictures in their slots for the length of each test.
class SkyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMoonDisc();
        setSnowSheet();
        setFogPictures();
    }
    void TearDown() override
    {
        MP_RefuseNextAllocations(0);
        freeSkyTextures();
    }
};

inline std::unique_ptr<MP_Params> record(std::initializer_list<float> sliders, int layerBlock)
{
    auto p = optest::newParams();
    int b = 0;
    for (float v : sliders)
        p->p[b++][0] = v;
    optest::setLayer(*p, layerBlock, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

// Catalogue defaults.
inline std::unique_ptr<MP_Params> moonDefaults()
{
    auto p = record({0.2f, 0.5f, 0.8f, 0.25f, 0.2f}, 6);
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.2f;
    return p;
}

inline std::unique_ptr<MP_Params> rainDefaults() { return record({0.495f, 0.4f, 0.39f, 0.5f}, 4); }

inline std::unique_ptr<MP_Params> snowDefaults() { return record({0.495f, 0.495f, 0.75f}, 3); }

inline std::unique_ptr<MP_Params> rainbowDefaults()
{
    auto p = record({0.5f, 0.5f, 0.4f, 0.1f, 0.9f}, 6);
    p->p[5][0] = p->p[5][1] = 0.5f;
    return p;
}

inline std::unique_ptr<MP_Params> auroraDefaults()
{
    auto p = record({0.5f, 0.25f, 0.7f, 0.3f}, 6);
    const float line[4] = {0.1f, 0.15f, 0.9f, 0.35f};
    std::memcpy(p->p[4], line, sizeof line);
    p->p[5][2] = 0.55f;
    p->p[5][3] = 0.98f;
    p->p[5][4] = 0.69f;
    return p;
}

inline std::unique_ptr<MP_Params> reflectionDefaults()
{
    auto p = record({0.5f, 0.25f, 0.25f}, 4);
    p->p[3][0] = p->p[3][1] = 0.5f;
    return p;
}

inline std::unique_ptr<MP_Params> fogDefaults()
{
    auto p = record({0.0f, 0.5f, 0.8f, 0.5f}, 6);
    const float line[4] = {0.1f, 0.85f, 0.9f, 0.85f};
    std::memcpy(p->p[4], line, sizeof line);
    p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.9f;
    return p;
}

// What every scene driver keeps, for its record (layer control in block layerBlock, shapes after it):
// in place equals out of place; 1, 3 and 8 workers agree with and without a blend; any stored control
// value from -1000 to 1000 runs clean without writing the source; and, when it needs memory in place,
// a refused allocation there fails with the image as it was.
inline void expectSceneProperties(const char* kernel, const MP_Params& params, int layerBlock, bool allocates)
{
    SCOPED_TRACE(kernel);
    const optest::Image in = optest::randomImage(37, 203, 41);  // odd width; three passes at 1 worker
    optest::expectInPlaceEqualsOutOfPlace(kernel, in, params);
    optest::expectSameForEveryThreadCount(kernel, in, params);
    auto blended = std::make_unique<MP_Params>(params);
    optest::setLayer(*blended, layerBlock, 3.0f, 70.0f);
    optest::expectInPlaceEqualsOutOfPlace(kernel, in, *blended);
    optest::expectSameForEveryThreadCount(kernel, in, *blended);

    const optest::Image small = optest::randomImage(23, 17, 42);
    for (float v : {-1000.0f, 0.0f, 1.0f, 1000.0f}) {
        SCOPED_TRACE(std::to_string(v));
        auto p = std::make_unique<MP_Params>(params);
        for (int b = 0; b < MP_MAX_PARAMETER; ++b) {
            if (b == layerBlock + 1)
                continue;  // the shapes
            for (int i = 0; i < 8; ++i)
                p->p[b][i] = v;
        }
        optest::Image source = small;
        optest::Image out(small.width, small.height);
        EXPECT_EQ(optest::run(kernel, source, out, *p), MP_SUCCESS);
        EXPECT_EQ(source, small);
    }

    if (allocates) {
        optest::Image work = in;
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(kernel, work, work, *blended), MP_OUTOFMEMORY);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(work, in);
    }
}

}  // namespace skytest
