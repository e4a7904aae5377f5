// Snow: flakes composed from a synthetic sprite sheet in slot 32, their wrapping, size levels and the
// limits of the sheet and of the record table.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/core/mathutil.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/sky_test_util.h"

namespace {

constexpr const char* kSnow = "MP_calcPixelSnow";

using SnowTest = skytest::SkyTest;

uint16_t sheetGreen(int x, int y)
{
    const auto* t = static_cast<const uint16_t*>(MP_GetTextureData(skytest::kSnowSlot));
    return t[(static_cast<size_t>(y) * 576 + x) * 3 + 1];
}

// Level 9 draws the middle 10 x 10 pixels (tile pixels 27..36) of its tiles: a flake at (10, 10) on a
// 40 x 40 image covers columns and rows 37..46, that is 37..39 and 0..6 after wrapping.
TEST_F(SnowTest, FlakesWrapAroundAllFourEdges)
{
    const MP_SnowFlake flake{9, {1, 2, 3}, {4, 5, 6}, {3000, 2000, 1000}, 10, 10};
    optest::Image img(40, 40);
    const auto* sheet = static_cast<const uint16_t*>(MP_GetTextureData(skytest::kSnowSlot));
    MP_snowDrawFlake(img.data(), 40, 40, 0, 40, flake, sheet, 576);
    for (const auto& [x, y] : {std::pair{38, 38}, std::pair{2, 38}, std::pair{38, 2}, std::pair{2, 2}})
        EXPECT_GT(img.at(x, y)[0], 0) << x << "," << y;
    EXPECT_EQ(img.at(20, 20)[0], 0);
    EXPECT_EQ(img.at(8, 2)[0], 0);
    // Pixel (2, 2) is tile pixel (32, 32): the weighted products of the halved shape and variation values.
    int q = 0;
    for (int k = 0; k < 3; ++k) {
        const int a = sheetGreen(64 * flake.shape[k] + 32, 64 * 9 + 32) / 2;
        const int b = sheetGreen(512 + 32, 64 * flake.variation[k] + 32) / 2;
        q += (flake.weight[k] * ((a * b) >> 14)) >> 14;
    }
    EXPECT_EQ(img.at(2, 2)[0], q);
    EXPECT_EQ(img.at(2, 2)[2], q);
    // A band draws only its own rows.
    optest::Image band(40, 40);
    MP_snowDrawFlake(band.data(), 40, 40, 0, 20, flake, sheet, 576);
    EXPECT_EQ(band.at(2, 2)[0], q);
    EXPECT_EQ(band.at(2, 38)[0], 0);
}

TEST_F(SnowTest, ZeroIntensityLeavesTheImage)
{
    const optest::Image in = optest::randomImage(50, 40, 7);
    auto p = skytest::snowDefaults();
    p->p[2][0] = 0.0f;
    EXPECT_EQ(optest::applied(kSnow, in, *p), in);
}

// A sheet whose shape tiles are lit only in one size level shows which levels the flakes reach: with
// "Größe" near 0 every layer keeps level 9; with "Größe" 1 at scale 1 the deepest layer reaches level 1
// but never level 0; at a preview scale of 2 it reaches level 0.
TEST_F(SnowTest, SizeLevelsFollowSizeAndScale)
{
    struct Case {
        float size;
        float scale;
        int litLevel;
        bool drawn;
    };
    const Case cases[] = {{0.0f, 1.0f, 9, true}, {0.0f, 1.0f, 8, false}, {1.0f, 1.0f, 1, true},
                          {1.0f, 1.0f, 0, false}, {1.0f, 2.0f, 0, true}};
    const optest::Image black(48, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " scale " + std::to_string(c.scale) + " level " +
                     std::to_string(c.litLevel));
        skytest::setSnowSheet();
        auto* t = static_cast<uint16_t*>(MP_GetTextureData(skytest::kSnowSlot));
        for (int y = 0; y < 640; ++y)
            if (y / 64 != c.litLevel)
                for (int x = 0; x < 512; ++x)
                    t[(static_cast<size_t>(y) * 576 + x) * 3 + 1] = 0;
        auto p = skytest::snowDefaults();
        p->p[0][0] = 0.0f;  // 400 flakes per layer at scale 1
        p->p[1][0] = c.size;
        p->previewscalingfactor = c.scale;
        EXPECT_EQ(optest::applied(kSnow, black, *p) != black, c.drawn);
    }
}

// At full density the flakes per layer are capped at 40000, so the ten layers fit the record table at a
// preview scale of 2; with "Größe" 0 every flake keeps level 9, so the snow is the one of scale 1.
TEST_F(SnowTest, PreviewScaleTwoStaysInsideTheRecordTable)
{
    const optest::Image in = optest::randomImage(16, 16, 5);
    auto p = skytest::snowDefaults();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.0f;
    const optest::Image atOne = optest::applied(kSnow, in, *p);
    p->previewscalingfactor = 2.0f;
    EXPECT_EQ(optest::applied(kSnow, in, *p), atOne);
}

TEST_F(SnowTest, SameSizeScaleAndControlsGiveTheSameSnow)
{
    const optest::Image in = optest::randomImage(64, 48, 8);
    auto p = skytest::snowDefaults();
    p->p[0][0] = 0.05f;
    MP_SetRandomSeed(3);
    const optest::Image first = optest::applied(kSnow, in, *p);
    EXPECT_NE(first, in);
    MP_SetRandomSeed(99);
    EXPECT_EQ(optest::applied(kSnow, in, *p), first);
}

TEST_F(SnowTest, SmallOrMissingSheetFailsWithTheDestinationUntouched)
{
    for (const bool small : {true, false}) {
        SCOPED_TRACE(small ? "500 x 500 sheet" : "empty slot");
        MP_UI_FreeTexture(skytest::kSnowSlot);
        if (small)
            skytest::setSnowSheet(500, 500);
        optest::Image source = optest::randomImage(16, 16, 4);
        optest::Image out(16, 16);
        auto p = skytest::snowDefaults();
        EXPECT_EQ(optest::run(kSnow, source, out, *p), MP_OUTOFMEMORY);
        EXPECT_EQ(out, optest::Image(16, 16));
    }
}

// Before: one pixel with "Dichte" at +inf or 1e30 drew 400,000 flakes of up to 64 x 64 samples onto itself
// (32 s). Flakes only add light, so a band stops once it is full white and a flake of zero weights is
// passed over: tiny images end at once with the picture the whole walk would give.
TEST_F(SnowTest, TinyImagesWithHugeStoredValuesEndWithTheWalksPicture)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        int width, height;
        float density, intensity, scale;
        bool white;  // else: the source unchanged
    };
    const Case cases[] = {
        {"+inf everywhere", 1, 1, kInf, kInf, kInf, true},
        {"1e30 everywhere", 1, 1, 1e30f, 1e30f, 1e30f, true},
        {"controls at their ends", 2, 3, 1.0f, 1.0f, 1.0f, true},
        {"one column", 1, 70, kInf, 1.0f, 1.0f, true},
        {"weights that round to 0", 3, 2, kInf, 1e-30f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const optest::Image in = optest::randomImage(c.width, c.height, 11);
        auto p = skytest::snowDefaults();
        p->p[0][0] = c.density;
        p->p[1][0] = 1.0f;
        p->p[2][0] = c.intensity;
        p->previewscalingfactor = c.scale;
        const optest::Image out = optest::applied(kSnow, in, *p);
        if (c.white) {
            optest::Image white(c.width, c.height);
            std::fill(white.pixels.begin(), white.pixels.end(), uint16_t(65535));
            EXPECT_EQ(out, white);
        } else {
            EXPECT_EQ(out, in);
        }
    }
}

TEST_F(SnowTest, KeepsTheSceneProperties)
{
    auto p = skytest::snowDefaults();
    p->p[0][0] = 0.02f;  // a few thousand flakes
    skytest::expectSceneProperties(kSnow, *p, 3, true);
}

}  // namespace
