/*
 * Checks the table of texture slots: allocation, handing over a block, the two ways to free,
 * clearing, and what an empty slot reports. The table outlives a test, so the fixture clears it
 * before and after each one. Several checks on ownership show their result only under a leak
 * checker, since a lost block changes no value that the tests read.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"

namespace {

class TexSlots : public ::testing::Test {
protected:
    // Clearing also removes the required marks, which freeing alone would leave behind.
    void SetUp() override { MP_UI_ClearTextures(); }
    void TearDown() override { MP_UI_ClearTextures(); }
};

TEST_F(TexSlots, OutOfRangeSlotsReadEmpty)
{
    // One index below the range and the first one above it; 1359 is the last valid slot.
    for (int slot : {-5, 1360}) {
        EXPECT_EQ(MP_UI_AllocTexture(slot, 4, 2, 6, 1), MP_NORESOLUTION);
        // Returns no code, so the read below shows that the mark was ignored.
        MP_UI_SetTextureRequired(slot, 1);
        EXPECT_EQ(MP_GetTextureData(slot), nullptr);
        EXPECT_EQ(MP_GetTextureWidth(slot), -1);
        EXPECT_EQ(MP_GetTextureHeight(slot), -1);
        EXPECT_EQ(MP_UI_GetTextureRequired(slot), 0);
    }
}

TEST_F(TexSlots, AllocRecordsSizeAndReplacesThePreviousBlock)
{
    // The arguments after the slot are width, height, bytes per pixel and display kind.
    ASSERT_EQ(MP_UI_AllocTexture(10, 4, 2, 6, 1), MP_SUCCESS);
    auto* bytes = static_cast<unsigned char*>(MP_GetTextureData(10));
    ASSERT_NE(bytes, nullptr);
    // Touches the last of 4 * 2 * 6 bytes, which lies outside any smaller block.
    bytes[47] = 1;  // 48 bytes
    EXPECT_EQ(MP_GetTextureWidth(10), 4);
    EXPECT_EQ(MP_GetTextureHeight(10), 2);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(10), 6);
    EXPECT_EQ(MP_GetTextureDisplayKind(10), 1);
    ASSERT_EQ(MP_UI_AllocTexture(10, 3, 3, 3, 2), MP_SUCCESS);  // the 48-byte block goes (LSan checks)
    EXPECT_EQ(MP_GetTextureWidth(10), 3);
    EXPECT_EQ(MP_GetTextureDisplayKind(10), 2);
}

TEST_F(TexSlots, FreeKeepsRequiredMarkAndLeavesEmptySlotsAlone)
{
    // The mark belongs to the slot and not to its texture, so it can be set before the allocation
    // and survives the free.
    MP_UI_SetTextureRequired(7, 1);
    ASSERT_EQ(MP_UI_AllocTexture(7, 2, 2, 3, 4), MP_SUCCESS);
    MP_UI_FreeTexture(7);
    EXPECT_EQ(MP_UI_GetTextureRequired(7), 1);
    EXPECT_EQ(MP_GetTextureData(7), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(7), -1);
    // Freeing a held texture resets these two fields as well, unlike MP_UI_FreeAllTextures below.
    EXPECT_EQ(MP_GetTextureBytesPerPixel(7), 0);
    EXPECT_EQ(MP_GetTextureDisplayKind(7), -1);

    // A slot registered and then emptied by the exit path keeps bytes per pixel and display kind; a
    // later free on the empty slot changes nothing.
    ASSERT_EQ(MP_UI_AllocTexture(8, 2, 2, 6, 3), MP_SUCCESS);
    MP_UI_FreeAllTextures();
    MP_UI_FreeTexture(8);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(8), 6);
    EXPECT_EQ(MP_GetTextureDisplayKind(8), 3);
    EXPECT_EQ(MP_GetTextureWidth(8), -1);
}

TEST_F(TexSlots, SetTextureTakesOwnershipAndMemoryCountsHeldBytes)
{
    ASSERT_EQ(MP_UI_AllocTexture(1, 100, 100, 6, 0), MP_SUCCESS);
    // From the successful hand-over on, the table owns this block and the test must not free it.
    void* block = std::malloc(10 * 10 * 3);
    ASSERT_EQ(MP_UI_SetTexture(2, 10, 10, block, 3), MP_SUCCESS);
    EXPECT_EQ(MP_GetTextureData(2), block);
    // 100 * 100 * 6 + 10 * 10 * 3 = 60300, so both allocated and handed-over blocks count.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 60300.0);
    MP_UI_FreeAllTextures();  // frees the handed-over block too (LSan checks)
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(TexSlots, BadSizesAreRefusedBeforeAllocation)
{
    // Refused are a side of zero or below, a side above the limit, and 4 bytes per pixel. The 24
    // GiB case implies a side of 65536, whose square is 2^32 and becomes 0 in 32 bits.
    struct Case {
        int width, height, bpp;
    } cases[] = {
        {0, 10, 6}, {10, -1, 6}, {10, 10, 4}, {MP_TEXTURE_MAXSIDE + 1, 1, 3},
        {MP_TEXTURE_MAXSIDE, MP_TEXTURE_MAXSIDE, 6},  // 24 GiB: the 32-bit product would wrap
    };
    // Lies on the stack, so a refused hand-over must leave it with the caller; a table that kept
    // it would later free memory that is not from the heap.
    unsigned char pixel[6] = {};
    for (const Case& c : cases) {
        EXPECT_EQ(MP_UI_AllocTexture(3, c.width, c.height, c.bpp, 0), MP_NORESOLUTION) << c.width;
        EXPECT_EQ(MP_GetTextureData(3), nullptr);
        EXPECT_EQ(MP_GetTextureWidth(3), -1);
        EXPECT_EQ(MP_UI_SetTexture(3, c.width, c.height, pixel, c.bpp), MP_NORESOLUTION);
        EXPECT_EQ(MP_GetTextureData(3), nullptr);
    }
    EXPECT_EQ(MP_UI_SetTexture(3, 1, 1, nullptr, 6), MP_ZEROPOINTER);
}

TEST_F(TexSlots, ClearingTwiceDoesNotLeakHeldTextures)
{
    // Uses the first and the last slot, so a clearing loop that stops short at either end is
    // noticed.
    MP_UI_SetTextureRequired(0, 1);
    ASSERT_EQ(MP_UI_AllocTexture(0, 8, 8, 6, 0), MP_SUCCESS);
    ASSERT_EQ(MP_UI_AllocTexture(1359, 8, 8, 3, 0), MP_SUCCESS);
    MP_UI_ClearTextures();  // a second initialisation: LSan reports the blocks if they were dropped
    EXPECT_EQ(MP_GetTextureData(0), nullptr);
    EXPECT_EQ(MP_GetTextureData(1359), nullptr);
    EXPECT_EQ(MP_UI_GetTextureRequired(0), 0);
}

}  // namespace
