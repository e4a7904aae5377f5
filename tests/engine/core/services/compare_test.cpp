/*
 * Renders flat grey images through the comparison and preview functions and checks single output
 * words against values worked out by hand. greyImage makes 16-bit input with equal channels and
 * greyWord the 32-bit pixel expected from it, so 0x8000 is looked up as greyWord(0x80). Several
 * pictures start out filled with kSentinel, which tells unwritten pixels from drawn ones. The
 * preview test first sets global style colours, from which its expected greys follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/services/compare.h"
#include "engine/core/settings/style.h"

namespace {

constexpr uint32_t kSentinel = 0x12345678u;

// Repeats c in the three colour bytes below alpha 0xFF. c has to stay within 0..255, as a larger
// value would carry into the next byte.
uint32_t greyWord(int c) { return 0xFF000000u | uint32_t(c) * 0x010101u; }

std::vector<uint16_t> greyImage(int w, int h, uint16_t v) { return std::vector<uint16_t>(size_t(w) * h * 3, v); }

TEST(SplitCompare, SplitLinePlacesTheTwoImages)
{
    const int S = 8;
    const auto first = greyImage(S, S, 0x8000), second = greyImage(S, S, 0x4000);
    const uint32_t A = greyWord(0x80), B = greyWord(0x40);
    // Line coordinates run from 0 to 1 across the picture. At x = 0.5 the last column index 7
    // gives 3.5, which truncates to 3, so columns 0 to 2 show the first image and column 3 begins
    // the second.
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        int swap;
        std::function<uint32_t(int x, int y)> expected;
    } cases[] = {
        {"vertical at 0", 0, 0, 0, 1, 0, [&](int, int) { return B; }},
        {"vertical at 0, swapped", 0, 0, 0, 1, 1, [&](int, int) { return A; }},
        {"vertical at 0.5", 0.5f, 0, 0.5f, 1, 0, [&](int x, int) { return x < 3 ? A : B; }},
        {"horizontal at 0", 0, 0, 1, 0, 0, [&](int, int) { return B; }},
        // The last row and the last column always show the second image.
        {"horizontal at 1", 0, 1, 1, 1, 0, [&](int x, int y) { return x < S - 1 && y < S - 1 ? A : B; }},
        // The column runs from 0 at the first row to 7 at row S = 6 (trunc(7) - trunc(0) - 1) and on.
        {"diagonal, ends exchanged", 1, 1, 0, 0, 0, [&](int x, int y) { return x < std::min(7, 7 * y / 6) ? A : B; }},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pic(S * S, kSentinel);
        ASSERT_EQ(MP_RenderSplitCompare(S, S, pic.data(), S, S, first.data(), second.data(), 0, 0, c.x0, c.y0, c.x1,
                                        c.y1, c.swap, 0, 0, 0, 1),
                  1);
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x)
                ASSERT_EQ(pic[y * S + x], c.expected(x, y)) << c.name << " at " << x << "," << y;
    }
    // A null second image has to give 0 before drawing starts, as the surviving prefill in the
    // first pixel indicates.
    std::vector<uint32_t> pic(S * S, kSentinel);
    EXPECT_EQ(MP_RenderSplitCompare(S, S, pic.data(), S, S, first.data(), nullptr, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1),
              0);
    EXPECT_EQ(pic[0], kSentinel);
}

TEST(SplitCompare, MarkedLevelsAreHatchedInverted)
{
    const int S = 4;
    const auto img = greyImage(S, S, 0x8000);
    // The image level 0x8000 is about 0.5. Type 2 marks it for the limits 0.2 and 0.8 but not when
    // they are exchanged; type 3 marks it with the exchanged limits, and type 0 leaves it alone.
    struct Case {
        float m1, m2;
        int type;
        bool marked;
    } cases[] = {{0.8f, 0.2f, 2, false}, {0.8f, 0.2f, 3, true}, {0.2f, 0.8f, 2, true}, {0.5f, 0.9f, 1, true},
                 {0.1f, 0.9f, 1, false}, {0.2f, 0.8f, 0, false}};
    for (const Case& c : cases) {
        std::vector<uint32_t> pic(S * S);
        MP_RenderSplitCompare(S, S, pic.data(), S, S, img.data(), img.data(), 0, 0, 0, 0, 0, 1, 0, c.m1, c.m2, c.type,
                              1);
        EXPECT_EQ(pic[0], greyWord(c.marked ? 255 - 0x80 : 0x80)) << c.type << " " << c.m1 << " " << c.m2;
        EXPECT_EQ(pic[1], greyWord(0x80));  // (1, 0) is off the hatch
    }
}

TEST(LuminanceLabel, DashedTicksAndDimmedZones)
{
    // Column x stands for level x * 255 / 22 in integer arithmetic, so column 2 has 510 / 22 = 23.
    // The columns checked here lie below 0.2 or above 0.8 and are therefore dimmed.
    const int W = 22, H = 6;
    std::vector<uint32_t> pic(W * H);
    ASSERT_EQ(MP_RenderLuminanceLabel(W, H, pic.data(), 0.2f, 0.8f, 0, 2), 1);
    // Column 1 (level 11) is no tick: dimmed grey 11 / 4 + 63 in every row.
    for (int j = 0; j < H; ++j)
        EXPECT_EQ(pic[j * W + 1], greyWord(65));
    // Column 2 (level 23) is a tick: (303 - 23) / 2 except on the hatch, which keeps the dimmed grey.
    EXPECT_EQ(pic[0 * W + 2], greyWord(23 / 4 + 63));
    EXPECT_EQ(pic[1 * W + 2], greyWord(140));
    // Columns 0 and width - 1 never carry a tick.
    EXPECT_EQ(pic[1 * W + 0], greyWord(63));
    EXPECT_EQ(pic[1 * W + W - 1], greyWord((21 * 255 / 22) / 4 + 63));
    EXPECT_EQ(MP_RenderLuminanceLabel(0, H, pic.data(), 0, 1, 0, 0), 0);
}

TEST(CompareImage, SideBySideLeavesTransparentColumnsOutsideTheImage)
{
    const auto first = greyImage(4, 4, 0x8000), second = greyImage(4, 4, 0x4000);
    std::vector<uint32_t> pic(8 * 2, kSentinel);
    SCompareRenderDesc d{first.data(), 4, 4, second.data(), 4, 4, pic.data(), 8, 2, 4, 0, -0.5f, 1, 1.5f, 2, 0};
    ASSERT_EQ(MP_RenderCompareImage(&d), 0);
    // In each half of four columns the first two fall outside the image and get the word 0, alpha
    // included. The second image takes the left half.
    const uint32_t expected[8] = {0, 0, greyWord(0x40), greyWord(0x40), 0, 0, greyWord(0x80), greyWord(0x80)};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(pic[8 + k], expected[k]) << k;

    // Split mode 0 with bilinear sampling: the second image left of the split column.
    d.mode = 0;
    d.quality = 1;
    d.split = 3;
    d.left = 0;
    d.right = 1;
    ASSERT_EQ(MP_RenderCompareImage(&d), 0);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(pic[k], greyWord(k < 3 ? 0x40 : 0x80)) << k;
    d.second = nullptr;
    EXPECT_EQ(MP_RenderCompareImage(&d), MP_ZEROPOINTER);
    EXPECT_EQ(MP_RenderCompareImage(nullptr), MP_ZEROPOINTER);
}

TEST(SplitPreview, SmallImageCentredWithQuarterOpaqueSurroundAndCentreLine)
{
    // The preview derives its line colours from this global grey: 0x40 times 1.5 is the 0x60 of
    // the centre line, and times 3 the 0xC0 of the locked dashes.
    MP_UI_SetGreyColor(0x404040);
    const int W = 8, H = 6;
    const auto first = greyImage(2, 2, 0x8000), second = greyImage(2, 2, 0x4000);
    std::vector<uint32_t> pic(W * H, kSentinel);
    ASSERT_EQ(MP_RenderSplitPreview(pic.data(), W, H, W, 0.5f, 0.5f, 2, 2, first.data(), second.data(), 0, 0), 0);
    // Centred in 8 x 6, the 2 x 2 image covers columns 3 and 4 and rows 2 and 3; the line runs
    // through column 4.
    EXPECT_EQ(pic[2 * W + 3], greyWord(0x80));      // first image left of the middle
    EXPECT_EQ(pic[1 * W + 1], 0x3F000000u);         // outside the image
    EXPECT_EQ(pic[2 * W + 0], 0x3F000000u);         // halved border keeps its alpha
    const uint32_t line = greyWord((0x60 >> 1) + (0x40 >> 1));  // brightened grey 0x60 with the second image
    EXPECT_EQ(pic[2 * W + 4], line);
    EXPECT_EQ(pic[2 * W + 5], 0x3F000000u);

    ASSERT_EQ(MP_RenderSplitPreview(pic.data(), W, H, W, 0.5f, 0.5f, 2, 2, first.data(), second.data(), 0, 1), 0);
    EXPECT_EQ(pic[0], greyWord(0xC0));  // locked: tripled grey dashes
    EXPECT_EQ(MP_RenderSplitPreview(nullptr, W, H, W, 0, 0, 2, 2, first.data(), second.data(), 0, 0), MP_ZEROPOINTER);

    MP_UI_SetBackgroundColor(0x202020);
    ASSERT_EQ(MP_DrawVerticalCenterLine(pic.data(), W, H, W), 0);
    EXPECT_EQ(pic[0], greyWord(0x20));
    // Half of the brightened line grey 0x60 plus half of the background 0x20 gives 0x40, the same
    // blend as in the preview.
    EXPECT_EQ(pic[3 * W + 4], greyWord(0x30 + 0x10));
}

}  // namespace
