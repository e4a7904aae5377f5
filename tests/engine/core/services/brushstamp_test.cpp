#include <gtest/gtest.h>

#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/services/brushstamp.h"

namespace {

TEST(BrushStamp, SoftDiscAlphaFromCentreToRim)
{
    const uint32_t* s = MP_GetPreviewOverlayPattern(129, 129, 0x12, 0x34, 0x56, 1.0f);
    ASSERT_NE(s, nullptr);
    auto alpha = [&](int x, int y) { return int(s[y * 129 + x] >> 24); };
    EXPECT_EQ(s[64 * 129 + 64], 0x1F123456u);  // centre: alpha 31 in the brush colour
    EXPECT_EQ(alpha(64, 1), 1);                // just inside the rim: the minimum
    EXPECT_EQ(alpha(64, 2), 2);
    EXPECT_EQ(s[64], 0u);                      // on the rim: outside the disc
    EXPECT_EQ(s[0], 0u);                       // corner
    EXPECT_EQ(alpha(64, 64), 31);

    const uint32_t* strong = MP_GetPreviewOverlayPattern(129, 129, 0x12, 0x34, 0x56, 4.0f);
    ASSERT_NE(strong, nullptr);
    EXPECT_EQ(int(strong[64 * 129 + 64] >> 24), 124);
}

TEST(BrushStamp, BuiltOnceForEqualArgumentsAndRebuiltWhenTheStrengthChanges)
{
    auto* s = const_cast<uint32_t*>(MP_GetPreviewOverlayPattern(9, 7, 255, 0, 0, 1.0f));
    ASSERT_NE(s, nullptr);
    const uint32_t centre = s[3 * 9 + 4];
    s[3 * 9 + 4] = 0xDEADBEEFu;  // a rebuild would overwrite the mark
    EXPECT_EQ(MP_GetPreviewOverlayPattern(9, 7, 255, 0, 0, 1.0f)[3 * 9 + 4], 0xDEADBEEFu);
    EXPECT_EQ(MP_GetPreviewOverlayPattern(9, 7, 255, 0, 0, 0.5f)[3 * 9 + 4] & 0xFFFFFFu, centre & 0xFFFFFFu);
    EXPECT_EQ(MP_GetPreviewOverlayPattern(0, 7, 255, 0, 0, 1.0f), nullptr);
    MP_FreePreviewOverlayPattern();
}

TEST(TextShadows, DarkenBesideTheTextAndStayInsideTheBox)
{
    // 40 x 20 image of 0x8000; caption box columns 10..40 (mask 30 x 20); text block in columns 20..39.
    const int W = 40, H = 20, boxLeft = 10, MW = 30;
    std::vector<uint16_t> img(W * H * 3, 0x8000), mask(MW * H * 3, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 20; x < W; ++x)
            mask[(y * MW + x - boxLeft) * 3] = 1;
    MP_PaintTextShadows(img.data(), mask.data(), W, MW, H, 20, 40, 0, 20, boxLeft, 40, 0, 20);
    auto at = [&](int x, int y) { return int(img[(y * W + x) * 3]); };
    EXPECT_EQ(at(19, 10), (0x8000 * int(66.0f / 121.0f * 256.0f)) >> 8);  // 55 of 121 window pixels are text
    EXPECT_EQ(at(14, 10), 0x8000);  // six pixels away: unchanged
    EXPECT_EQ(at(25, 10), 0x8000);  // text itself unchanged

    // Text near the left edge of the box: the shadow stops at the box.
    std::fill(img.begin(), img.end(), 0x8000);
    std::fill(mask.begin(), mask.end(), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 12; x < 20; ++x)
            mask[(y * MW + x - boxLeft) * 3] = 1;
    MP_PaintTextShadows(img.data(), mask.data(), W, MW, H, 12, 20, 0, 20, boxLeft, 40, 0, 20);
    EXPECT_EQ(at(9, 10), 0x8000);
    EXPECT_LT(at(10, 10), 0x8000);
}

TEST(SequenceFrame, TransitionAndMaskStrength)
{
    const uint16_t a[3] = {0x4000, 0x4000, 0x4000}, b[3] = {0x8000, 0x8000, 0x8000};
    const uint16_t weight[1] = {0};
    const int16_t correction[1] = {0};
    const short saved = MP_mapGainLUT[32768];
    MP_mapGainLUT[32768] = 0;
    struct Case {
        float transition, strength;
        int smooth, grey;
    } cases[] = {
        {0.49f, 0, 0, 0x40},  // snaps to frame A
        {0.5f, 0, 0, 0x80},   // snaps to frame B
        {0.5f, 0, 1, 0x60},   // even mix
        {0.5f, 1, 1, 0x00},   // full strength with both masks 0: black
    };
    for (const Case& c : cases) {
        uint32_t pic = 0;
        ASSERT_EQ(MP_RenderSequenceFrame(1, 1, a, weight, correction, b, weight, correction, 1, 1, &pic,
                                         c.transition, c.strength, c.smooth),
                  0);
        EXPECT_EQ(pic, 0xFF000000u | uint32_t(c.grey) * 0x010101u) << c.transition << " " << c.smooth;
    }
    uint32_t pic = 0;
    EXPECT_EQ(MP_RenderSequenceFrame(1, 1, a, weight, nullptr, b, weight, correction, 1, 1, &pic, 0, 0, 0),
              MP_ZEROPOINTER);
    MP_mapGainLUT[32768] = saved;
}

}  // namespace
