// Fog band: where the fog lies relative to the line, its repeatability, and the empty texture slot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/mathutil.h"
#include "engine/core/settings/video.h"
#include "engine/ops/structure/sky_test_util.h"

namespace {

constexpr const char* kFog = "MP_calcPixelTiltFog";

using FogTest = skytest::SkyTest;

// A white fog picture in every fog slot, so the fog is wherever the band reaches.
void whiteFog()
{
    for (int slot = skytest::kFirstFogSlot; slot < skytest::kFirstFogSlot + 8; ++slot) {
        ASSERT_EQ(MP_UI_AllocTexture(slot, 16, 16, 3, 0), MP_SUCCESS);
        std::memset(MP_GetTextureData(slot), 255, 16 * 16 * 3);
    }
}

std::unique_ptr<MP_Params> band(float width, float x1, float y1, float x2, float y2)
{
    auto p = skytest::fogDefaults();
    p->p[1][0] = width;
    p->p[2][0] = 1.0f;
    p->p[3][0] = 0.0f;
    const float line[4] = {x1, y1, x2, y2};
    std::memcpy(p->p[4], line, sizeof line);
    return p;
}

// Pixels of a black 80 x 60 image that the fog reached.
std::vector<std::pair<int, int>> fogged(const MP_Params& p)
{
    const optest::Image out = optest::applied(kFog, optest::Image(80, 60), p);
    std::vector<std::pair<int, int>> lit;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            if (out.at(x, y)[0] > 0)
                lit.emplace_back(x, y);
    return lit;
}

TEST_F(FogTest, FullWidthCoversTheWholeImage)
{
    whiteFog();
    EXPECT_EQ(fogged(*band(1.0f, 0.1f, 0.1f, 0.9f, 0.1f)).size(), 80u * 60u);
    const auto narrow = fogged(*band(0.6f, 0.1f, 0.1f, 0.9f, 0.1f));
    EXPECT_GT(narrow.size(), 0u);
    EXPECT_LT(narrow.size(), 80u * 60u / 2);
}

// With both ends in one point the band becomes a round patch centred on it.
TEST_F(FogTest, LineOfLengthZeroCentresTheBandOnThePoint)
{
    whiteFog();
    const auto lit = fogged(*band(0.6f, 0.5f, 0.5f, 0.5f, 0.5f));
    ASSERT_GT(lit.size(), 10u);
    EXPECT_LT(lit.size(), 80u * 60u / 2);
    double sx = 0.0, sy = 0.0;
    for (const auto& [x, y] : lit) {
        sx += x;
        sy += y;
    }
    EXPECT_NEAR(sx / lit.size(), 40.0, 1.0);
    EXPECT_NEAR(sy / lit.size(), 30.0, 1.0);
}

// A short diagonal stroke near the top-left corner lays its fog along the whole diagonal.
TEST_F(FogTest, BandFollowsTheInfiniteLine)
{
    whiteFog();
    const optest::Image out = optest::applied(kFog, optest::Image(80, 60), *band(0.5f, 0.1f, 0.1f, 0.2f, 0.2f));
    EXPECT_GT(out.at(64, 48)[0], 0);  // (0.8, 0.8), beyond the second point
    EXPECT_EQ(out.at(64, 12)[0], 0);  // (0.8, 0.2), far from the line
}

TEST_F(FogTest, SameControlsAndVideoTimeGiveTheSameFog)
{
    const optest::Image in = optest::randomImage(48, 40, 9);
    auto p = skytest::fogDefaults();
    MP_UI_SetVideoFrameRate(25.0f);
    MP_UI_SetVideoFrameNumber(10);
    const optest::Image first = optest::applied(kFog, in, *p);
    EXPECT_NE(first, in);
    MP_SetRandomSeed(1234);
    EXPECT_EQ(optest::applied(kFog, in, *p), first);
    MP_UI_SetVideoFrameNumber(40);
    EXPECT_NE(optest::applied(kFog, in, *p), first);
    MP_UI_SetVideoFrameNumber(0);
}

TEST_F(FogTest, EmptyPictureSlotFailsWithTheDestinationUntouched)
{
    MP_UI_FreeTexture(skytest::kFirstFogSlot);
    optest::Image source = optest::randomImage(16, 16, 4);
    optest::Image out(16, 16);
    for (uint16_t& v : out.pixels)
        v = 0x2A2A;
    const optest::Image before = out;
    auto p = skytest::fogDefaults();
    EXPECT_EQ(optest::run(kFog, source, out, *p), MP_OUTOFMEMORY);
    EXPECT_EQ(out, before);
}

TEST_F(FogTest, KeepsTheSceneProperties)
{
    skytest::expectSceneProperties(kFog, *skytest::fogDefaults(), 6, false);
}

}  // namespace
