/*
 * Checks the texture stage of the selective painter, both through its helpers (sample pattern,
 * tone tables, slope map) and through whole painter runs. A test registers a generated texture
 * under a slot number, points a Block at that number and compares the result plane with the source
 * or with another run. Registered textures live outside the Block, so the fixture frees both slots
 * after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"
#include "engine/ops/masks/sptexture.h"
#include "painter_test_util.h"

namespace {

using namespace painter_test;

constexpr int kSlotA = 1301;
constexpr int kSlotB = 1302;

// Registers a texture whose texel (x, y) has the channels of value(x, y, c), as 8-bit or as 16-bit data
// (the 16-bit samples carry the byte in their high half and noise in the low one).
template <class F>
void registerTexture(int slot, int w, int h, int bytesPerTexel, F value)
{
    // Empties the slot first, as a test may register the same slot more than once.
    MP_UI_FreeTexture(slot);
    const size_t n = size_t(w) * h * 3;
    // n counts samples, not bytes: 6 bytes per texel means three 16-bit samples, otherwise each
    // sample takes one byte.
    void* data = std::malloc(n * (bytesPerTexel == 6 ? 2 : 1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t at = (size_t(y) * w + x) * 3 + c;
                const auto v = static_cast<unsigned char>(value(x, y, c));
                // For example, byte 0x12 at sample 1 becomes 0x1225, since 1 * 37 is 0x25. The low
                // byte differs from the 8-bit texture on purpose, so equal results show that it
                // has no influence.
                if (bytesPerTexel == 6)
                    static_cast<uint16_t*>(data)[at] = static_cast<uint16_t>(v << 8 | ((at * 37) & 0xFF));
                else
                    static_cast<unsigned char*>(data)[at] = v;
            }
    ASSERT_EQ(MP_UI_SetTexture(slot, w, h, data, bytesPerTexel), MP_SUCCESS);
}

// The unsigned factor makes the product wrap modulo 2^32, and the shift keeps its top byte. Texel
// (0, 0) gives 0 in channel 0 and 236 in channel 1.
unsigned char noise(int x, int y, int c) { return static_cast<unsigned char>((x * 73 + y * 151 + c * 29) * 2654435761u >> 24); }

struct Texture : PainterFixture {
    void TearDown() override
    {
        MP_UI_FreeTexture(kSlotA);
        MP_UI_FreeTexture(kSlotB);
        PainterFixture::TearDown();
    }
};

TEST_F(Texture, SamplePatternsFromOneSampleToTwentyOneWithinFourTenthsOfAPixel)
{
    const int counts[5] = {1, 5, 9, 13, 21};
    for (int q = 0; q <= 4; ++q) {
        // 21 is the largest sample count, reached at quality 4, so the arrays fit every pattern.
        float dx[21], dy[21];
        const int n = MP_SPTextureSamplePattern(q, dx, dy);
        EXPECT_EQ(n, counts[q]);
        for (int i = 0; i < n; ++i) {
            EXPECT_LE(std::fabs(dx[i]), 0.4f + 1e-6f);
            EXPECT_LE(std::fabs(dy[i]), 0.4f + 1e-6f);
        }
        if (q == 0) {
            EXPECT_EQ(dx[0], 0.0f);
            EXPECT_EQ(dy[0], 0.0f);
        }
    }
}

TEST_F(Texture, NeutralGammasGiveIdentityToneTables)
{
    Block b(10, 8, 10, 8);
    b.texture(0, kSlotA, 0);
    MP_CalcSPPhongTable(&b.d, 0);
    // Steps of 251 test 262 entries, from 0 to 65511. The comparison is exact, so the expected
    // value multiplies by 1 / 65535; a direct division could differ in the last bit.
    for (int i = 0; i < 65536; i += 251)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(MP_spTextureTables.tone[c][i], static_cast<float>(i) * (1.0f / 65535.0f)) << i;
}

TEST_F(Texture, SlopeWindowGrowsFromFiveHundredTexelsWide)
{
    // One white texel at (0, 0): the texel four columns to its left sees it only with the 9 x 9 window.
    for (auto [width, far, near] : {std::tuple{499, 128, 128 + (255 >> 4)}, {500, 128 + (255 >> 5), 128 + (255 >> 5)}}) {
        // The map wraps around at the edges, so column width - 4 is four columns to the left of
        // the white texel at column 0.
        registerTexture(kSlotA, width, 12, 3, [](int x, int y, int) { return x == 0 && y == 0 ? 255 : 0; });
        Block b(4, 4, 4, 4);
        b.texture(0, kSlotA, 65535);
        const unsigned char* uv = MP_CreateSPUVMap(&b.d, 0);
        ASSERT_NE(uv, nullptr);
        // Each texel has three bytes: horizontal slope, grey, vertical slope, with 128 meaning no
        // slope. The narrower window gives 128 + 15 = 143 three columns away and nothing at four;
        // the wider one gives 128 + 7 = 135 at both.
        EXPECT_EQ(uv[1], 255);                           // grey of the white texel
        EXPECT_EQ(uv[size_t(width - 4) * 3], far) << width;   // horizontal slope four columns left
        EXPECT_EQ(uv[size_t(width - 3) * 3], near) << width;  // three columns left
        EXPECT_EQ(uv[size_t(width - 4) * 3 + 2], 128);   // same row: no vertical slope
    }
}

TEST_F(Texture, MaskZeroLeavesPixelsAndEightAndSixteenBitTexturesAgree)
{
    registerTexture(kSlotA, 37, 29, 3, noise);
    registerTexture(kSlotB, 37, 29, 6, noise);
    Block zero(30, 20, 15, 10);
    zero.texture(3, kSlotA, 0);
    EXPECT_EQ(zero.run(), MP_SUCCESS);
    // The result plane starts as zeros, so equality also shows that the source was copied into it.
    EXPECT_EQ(zero.result, zero.source);

    std::vector<Plane> results;
    for (int slot : {kSlotA, kSlotB}) {
        Block b(30, 20, 15, 10);
        // The random mask is seeded from the painter slot, 3 in both rounds, so both texture
        // depths are painted through the same mask.
        b.texture(3, slot, -1);
        b.d.textureQuality[3] = 4;
        b.d.textureDistortH[3] = 0.4f;
        b.d.textureContrast[3] = -0.3f;
        EXPECT_EQ(b.run(), MP_SUCCESS);
        // Rules out two results that agree only because nothing was painted.
        EXPECT_NE(b.result, b.source);
        results.push_back(b.result);
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST_F(Texture, PainterChainIsTheSameForOneThreeAndEightThreads)
{
    registerTexture(kSlotA, 64, 48, 3, noise);
    const Plane picture = randomImage(11, 9, 4);
    std::vector<Plane> results;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        // A new block with the same seeds for each thread count gives the same input and an empty
        // result plane. The 41 rows divide evenly by neither 3 nor 8.
        Block b(53, 41, 11, 9, 7);
        b.texture(0, kSlotA, -1, 0.7f);
        b.texture(1, kSlotA, -1, 0.5f);
        b.d.textureBlendMode[1] = 4;
        b.composite(2, picture, -1, 0.8f);
        b.d.compositeDistortH[2] = 0.3f;
        b.d.compositeTiling[2] = 1;
        b.effect(MP_SP_BEAUTY, -1, 0.9f, 1);
        b.effect(MP_SP_SHARPEN, -1, 0.6f);
        EXPECT_EQ(b.run(), MP_SUCCESS);
        results.push_back(b.result);
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
}

TEST_F(Texture, SlotsWithoutATextureAreLeftOut)
{
    MP_UI_FreeTexture(kSlotA);
    Block b(12, 10, 12, 10);
    // The mask is full, so an unchanged picture can only mean that the slot was skipped, and the
    // run still has to report success.
    b.texture(0, kSlotA, 65535);
    b.texture(1, 5000, 65535);  // outside the table
    EXPECT_EQ(b.run(), MP_SUCCESS);
    EXPECT_EQ(b.result, b.source);
}

}  // namespace
