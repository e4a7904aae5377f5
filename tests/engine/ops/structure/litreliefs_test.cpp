// Lit texture reliefs: metal, waves and puzzle from synthetic 8-bit normal maps in their slots.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/texslots.h"
#include "engine/ops/op_test_util.h"
#include "light_test_util.h"

namespace {

constexpr const char* kMetal = "MP_calcPixelStructureMetal";
constexpr const char* kWave = "MP_calcPixelStructureWave";
constexpr const char* kPuzzle = "MP_calcPixelStructurePuzzle";

// Every slot of the three operators holds a flat 8-bit texture of one colour.
void fillSlots(std::array<uint8_t, 3> colour)
{
    for (int first : {25, 33, 400})
        for (int slot = first; slot < first + (first == 400 ? 4 : 7); ++slot) {
            ASSERT_EQ(MP_UI_AllocTexture(slot, 16, 16, 3, 0), MP_SUCCESS);
            auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
            for (int i = 0; i < 16 * 16; ++i)
                std::memcpy(t + 3 * i, colour.data(), 3);
        }
}

class LitReliefs : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int first : {25, 33, 400})
            for (int slot = first; slot < first + (first == 400 ? 4 : 7); ++slot)
                MP_UI_FreeTexture(slot);
    }
};

optest::Image flat(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

// Metal: embossing, shift, light position; layer block 5.
std::unique_ptr<MP_Params> metal(float embossing, float shift, float lightX, float lightY)
{
    auto p = optest::newParams();
    p->p[1][0] = 0.1f;
    p->p[2][0] = embossing;
    p->p[3][0] = shift;
    p->p[4][0] = lightX;
    p->p[4][1] = lightY;
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

// Waves and puzzle share the layout: p[0] type, p[1], p[2], p[3] light; layer block 4.
std::unique_ptr<MP_Params> fourBlocks(float type, float a, float b, float lightX, float lightY)
{
    auto p = optest::newParams();
    p->p[0][0] = type;
    p->p[1][0] = a;
    p->p[2][0] = b;
    p->p[3][0] = lightX;
    p->p[3][1] = lightY;
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

// A level surface (red and blue at mid-grey) with no gloss (green at mid-grey) at full embossing, S = 0.4:
// K = 0.6 + L^2 with L = 1 / sqrt(lx^2 + ly^2 + 1), so the light at the centre brightens by 1.6.
TEST_F(LitReliefs, LevelSurfaceIsLitByTheCosineOfTheLight)
{
    fillSlots({128, 128, 128});
    struct Case {
        float x, y;
        double factor;
    };
    for (const Case& c : {Case{0.5f, 0.5f, 1.6}, Case{1.0f, 0.5f, 0.6 + 1.0 / 1.25}, Case{0.0f, 0.0f, 0.6 + 1.0 / 1.5}}) {
        const optest::Image out = optest::applied(kMetal, flat(9, 6, 20000), *metal(1.0f, 0.25f, c.x, c.y));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(4, 3)[k], 20000 * c.factor, 4.0) << c.x << "," << c.y;
    }
}

TEST_F(LitReliefs, MetalWithoutEmbossingPassesTheImage)
{
    fillSlots({10, 200, 90});
    const optest::Image in = optest::randomImage(13, 9, 3);
    const optest::Image out = optest::applied(kMetal, in, *metal(0.0f, 1.0f, 0.75f, 0.25f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

// Every entry of the shade table is 1.2 at embossing 0; the direct worker clips at 65535.
TEST_F(LitReliefs, PuzzleWithoutEmbossingMultipliesBySixFifths)
{
    fillSlots({60, 0, 200});
    const optest::Image in = optest::rowImage({{10000, 20000, 50000}, {0, 65535, 30000}});
    const optest::Image out = optest::applied(kPuzzle, in, *fourBlocks(0.0f, 0.0f, 0.0f, 0.9f, 0.1f));
    const optest::Image expected = optest::rowImage({{12000, 24000, 60000}, {0, 65535, 36000}});
    EXPECT_LE(optest::largestDifference(out, expected), 1);
}

// The puzzle's pieces tilt by the red and blue of the normal map; its green is not read.
TEST_F(LitReliefs, PuzzleShadeFollowsRedAndBlueOnly)
{
    const optest::Image in = optest::randomImage(11, 7, 5);
    const auto shaded = [&](std::array<uint8_t, 3> colour) {
        fillSlots(colour);
        return optest::applied(kPuzzle, in, *fourBlocks(0.0f, 0.0f, 0.5f, 0.9f, 0.1f));
    };
    const optest::Image base = shaded({60, 0, 200});
    EXPECT_EQ(shaded({60, 255, 200}).pixels, base.pixels);
    EXPECT_NE(shaded({200, 0, 200}).pixels, base.pixels);
    EXPECT_NE(shaded({60, 0, 60}).pixels, base.pixels);
}

// The steepest slope (red and blue 0: nx = ny = 8) shifts by 8 A S = 51.2 pixels left and down, far past
// the edge of a 10 x 8 image: every pixel reads the clamped bottom-left pixel.
TEST_F(LitReliefs, ShiftsBeyondTheEdgeReadTheClampedEdgePixel)
{
    fillSlots({0, 128, 0});
    const optest::Image in = optest::randomImage(10, 8, 9);
    const optest::Image out = optest::applied(kMetal, in, *metal(1.0f, 1.0f, 0.5f, 0.5f));
    const double k = 0.6 + 1.0 / 129.0;  // L^2 = 1 / (64 + 64 + 1)
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out.at(x, y)[c], in.at(0, 7)[c] * k, 3.0) << x << "," << y;
}

// The generator after a run of the waves: seeded with 0x12457836, then one reseed round per texture index
// and 17 per unit that the light lies beyond the anti-diagonal (x + y - 1), then the six oscillators'
// twelve draws. The draws happen before the texture is looked at, so a failing run leaves the same state.
TEST_F(LitReliefs, WavesReseedByTypeAndLightAndDrawBeforeTheTextureCheck)
{
    struct Case {
        float type;
        float x, y;
        int rounds;
        bool emptySlot;
    };
    const Case cases[] = {{0.0f, 0.75f, 0.25f, 0, false},
                          {0.0f, 1.0f, 1.0f, 17, false},
                          {1.0f, 0.75f, 0.25f, 3, false},
                          {0.0f, 1.0f, 1.0f, 17, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounds);
        fillSlots({128, 128, 128});
        if (c.emptySlot)
            MP_UI_FreeTexture(400);
        MP_SetRandomSeed(0x12457836);
        for (int i = 0; i < c.rounds; ++i) {
            const int a = MP_Random();
            const int b = MP_Random();
            MP_SetRandomSeed((a << 15) + b);
        }
        for (int i = 0; i < 12; ++i)
            MP_Random();
        const int expected = MP_Random();

        optest::Image in = flat(6, 5, 30000);
        optest::Image out = flat(6, 5, 7);
        auto p = fourBlocks(c.type, 0.5f, 0.5f, c.x, c.y);
        EXPECT_EQ(optest::run(kWave, in, out, *p), c.emptySlot ? MP_OUTOFMEMORY : MP_SUCCESS);
        EXPECT_EQ(MP_Random(), expected);
        if (c.emptySlot) {
            EXPECT_EQ(out, flat(6, 5, 7));
        }
    }
}

// A still image keeps its picture from render to render; another video time moves strength and shift.
TEST_F(LitReliefs, WavesRepeatAtOneVideoTimeAndMoveAtAnother)
{
    uint32_t seed = 11;
    for (int slot = 400; slot < 404; ++slot) {
        ASSERT_EQ(MP_UI_AllocTexture(slot, 32, 32, 3, 0), MP_SUCCESS);
        auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
        for (int i = 0; i < 32 * 32 * 3; ++i) {
            seed = seed * 1664525u + 1013904223u;
            t[i] = static_cast<uint8_t>(seed >> 24);
        }
    }
    const optest::Image in = optest::randomImage(24, 18, 4);
    const auto p = fourBlocks(0.0f, 0.8f, 0.05f, 0.75f, 0.25f);
    optest::Image still, again, later;
    {
        optest::ScopedVideoFrame video(0);
        still = optest::applied(kWave, in, *p);
        again = optest::applied(kWave, in, *p);
    }
    {
        optest::ScopedVideoFrame video(250);
        later = optest::applied(kWave, in, *p);
    }
    EXPECT_EQ(still, again);
    EXPECT_NE(still, later);
}

// Metal, waves and puzzle over noisy normal maps of several sizes, out of place and in place: the eight-pixel
// rows give the plain rows' bits.
TEST_F(LitReliefs, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        const char* kernel;
        int mapWidth, mapHeight;
        std::unique_ptr<MP_Params> record;
        bool inPlace = false;
    };
    Case cases[] = {
        {"metal", kMetal, 16, 16, metal(1.0f, 0.6f, 0.8f, 0.3f)},
        {"metal small map", kMetal, 5, 3, metal(0.5f, 1.0f, 0.1f, 0.9f)},
        {"waves", kWave, 16, 16, fourBlocks(0.0f, 1.0f, 0.05f, 0.7f, 0.6f)},
        {"waves wide shift", kWave, 7, 9, fourBlocks(0.6f, 0.5f, 1.0f, 0.2f, 0.1f)},
        {"waves blended", kWave, 16, 16, fourBlocks(0.3f, 0.8f, 0.1f, 0.5f, 0.4f)},
        {"puzzle", kPuzzle, 16, 16, fourBlocks(0.0f, 0.3f, 0.6f, 0.9f, 0.1f)},
        {"puzzle small map", kPuzzle, 5, 3, fourBlocks(1.0f, 1.0f, 1.0f, 0.0f, 1.0f)},
        {"puzzle blended", kPuzzle, 16, 16, fourBlocks(0.5f, 0.7f, 0.2f, 0.3f, 0.6f)},
        {"puzzle in place", kPuzzle, 16, 16, fourBlocks(0.2f, 0.5f, 0.8f, 0.6f, 0.2f), true},
        {"waves in place", kWave, 16, 16, fourBlocks(0.6f, 0.5f, 0.3f, 0.2f, 0.1f), true},
    };
    optest::setLayer(*cases[4].record, 4, 0.0f, 60.0f);
    optest::setLayer(*cases[7].record, 4, 0.0f, 60.0f);
    for (const Case& c : cases) {
        for (int first : {25, 33, 400})
            for (int slot = first; slot < first + (first == 400 ? 4 : 7); ++slot) {
                ASSERT_EQ(MP_UI_AllocTexture(slot, c.mapWidth, c.mapHeight, 3, 0), MP_SUCCESS);
                auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
                for (int i = 0; i < 3 * c.mapWidth * c.mapHeight; ++i)
                    t[i] = static_cast<uint8_t>((i * 7919 + slot * 31) % 251);
            }
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 1 + w % 5, 700 + w);
            const auto render = [&] {
                if (!c.inPlace)
                    return optest::applied(c.kernel, in, *c.record);
                optest::Image work = in;
                auto copy = std::make_unique<MP_Params>(*c.record);
                EXPECT_EQ(optest::run(c.kernel, work, work, *copy), MP_SUCCESS);
                return work;
            };
            const optest::Image vector = render();
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, render());
        }
    }
}

}  // namespace
