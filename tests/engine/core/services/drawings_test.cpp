#include <gtest/gtest.h>

#include <vector>

#include "engine/core/codes.h"
#include "engine/core/services/drawings.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/style.h"

namespace {

constexpr uint32_t kSentinel = 0x12345678u;
constexpr uint32_t kBackground = 0xFF202020u, kGrid = 0xFF606060u;

uint32_t greyWord(int c) { return 0xFF000000u | uint32_t(c) * 0x010101u; }

TEST(Histogram, TwoValueImageGivesTwoBars)
{
    // Left half grey 0x4000, right half 0xC000: red bins 5 and 15 of 20, eight samples each. The red curve
    // climbs to each full bin within the column before it and falls within the bin's own column.
    const int iw = 16, ih = 16, W = 20, H = 40;
    std::vector<uint16_t> img(iw * ih * 3);
    for (int y = 0; y < ih; ++y)
        for (int x = 0; x < iw; ++x)
            for (int c = 0; c < 3; ++c)
                img[(y * iw + x) * 3 + c] = x < 8 ? 0x4000 : 0xC000;
    std::vector<uint32_t> pic(W * H, kSentinel);
    ASSERT_EQ(MP_DrawHistogram(img.data(), pic.data(), W, iw, ih, W, H, 0, 1, 0, 0, 0, 0), 0);
    for (int x = 1; x < W; ++x) {
        const bool bar = x == 4 || x == 5 || x == 14 || x == 15;
        EXPECT_EQ(pic[20 * W + x], bar ? 0xFFFF0000u : kBackground) << "column " << x;
    }
    // Only the outer grid lines without full grid: the bottom row dotted from column 0, column 0 dotted.
    EXPECT_EQ(pic[(H - 1) * W + 2], kGrid);
    EXPECT_EQ(pic[(H - 1) * W + 1], kBackground);
    EXPECT_EQ(pic[2 * W], kGrid);
}

TEST(Histogram, WithoutChannelsOrImageOnlyTheFrame)
{
    const int W = 100, H = 101;
    std::vector<uint16_t> img(8 * 8 * 3, 0x8000);
    std::vector<uint32_t> frame(W * H, kSentinel), none(W * H, kSentinel);
    EXPECT_EQ(MP_DrawHistogram(nullptr, frame.data(), W, 8, 8, W, H, 1, 1, 1, 1, 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_DrawHistogram(img.data(), none.data(), W, 8, 8, W, H, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(frame, none);
    // Rows visited 100, 80, .., 0: the first and last are drawn; the columns visited 0, 20, .., 80: only 0.
    EXPECT_EQ(frame[100 * W], kGrid);
    EXPECT_EQ(frame[0], kGrid);
    EXPECT_EQ(frame[80 * W + 2], kBackground);
    EXPECT_EQ(frame[2 * W + 20], kBackground);
    EXPECT_EQ(MP_DrawHistogram(img.data(), nullptr, W, 8, 8, W, H, 1, 0, 0, 0, 0, 0), MP_ZEROPOINTER);
}

TEST(DrawLineARGB, StepsAtMostTheHeight)
{
    const int W = 10, H = 3;
    std::vector<uint32_t> pic(W * H, 0);
    EXPECT_EQ(MP_DrawLineARGB(pic.data(), W, W, H, 0, 1.5f, 10, 1.5f, 1, 2, 3), 0);
    for (int x = 0; x < W; ++x)
        EXPECT_EQ(pic[W + x], x < H ? 0xFF010203u : 0u) << x;
    EXPECT_EQ(MP_DrawLineARGB(nullptr, W, W, H, 0, 0, 1, 1, 0, 0, 0), MP_ZEROPOINTER);
}

TEST(Previews, KernelShapePowerCurveAndSigmoid)
{
    const int S = 8;
    std::vector<uint32_t> pic(S * S);
    const uint32_t dark = 0xFF2E2E2Eu, white = 0xFFFFFFFFu;

    // Exponent 2: a diamond, d = trunc(4 (1 - |i - 4| / 4)); row 2 is white at columns 2..5.
    ASSERT_EQ(MP_DrawKernelShapePreview(pic.data(), S, S, S, 2.0f), 0);
    for (int x = 0; x < S; ++x)
        EXPECT_EQ(pic[2 * S + x], (x >= 2 && x <= 5) ? white : dark) << x;
    EXPECT_EQ(pic[4 * S + 7], white);  // widest row
    EXPECT_EQ(pic[0 * S + 3], dark);   // top row: only the centre column
    EXPECT_EQ(pic[0 * S + 4], white);

    // Power 1: the area under the diagonal, column i filled from row 8 - i.
    ASSERT_EQ(MP_DrawPowerCurvePreview(pic.data(), S, S, S, 1.0f), 0);
    for (int x = 0; x < S; ++x)
        for (int y = 0; y < S; ++y)
            EXPECT_EQ(pic[y * S + x], y >= S - x ? greyWord(int(x / 8.0f * 255)) : dark) << x << "," << y;

    // Sigmoid: empty at the left edge, full height at the right edge.
    MP_UI_SetBackgroundColor(0x000000);
    ASSERT_EQ(MP_DrawSigmoidPreview(pic.data(), S, S, S, 0.3f), 0);
    EXPECT_EQ(pic[(S - 1) * S + 0] & 0xFFFFFFu, 0x808080u);  // the grid, no ramp
    EXPECT_EQ(pic[1 * S + S - 1], greyWord(int(7 / 8.0f * 255)));
}

TEST(DrawRGB48, ThickLineGridAndMarkerAtTheEdge)
{
    const int W = 7, H = 7;
    std::vector<uint16_t> img(W * H * 3, 0);
    auto at = [&](int x, int y) { return img[(y * W + x) * 3]; };

    ASSERT_EQ(MP_DrawThickLineRGB48(img.data(), W, H, 0, 3.5f, 7, 3.5f, 1000, 1000, 1000), 0);
    for (int y = 0; y < H; ++y)
        EXPECT_EQ(at(3, y), (y >= 2 && y <= 4) ? 1000 : 0) << y;

    // Grid of 2 divisions: edge lines at 0 and 6 set to 0xBFFF, the middle line moved halfway to it.
    std::fill(img.begin(), img.end(), 0);
    MP_DrawGridRGB48(img.data(), W, H, W, 2);
    EXPECT_EQ(at(0, 6), 0xBFFF);
    EXPECT_EQ(at(2, 0), 0xBFFF);
    EXPECT_EQ(at(2, 3), 24575);
    EXPECT_EQ(at(1, 3), 0);  // dotted: every second pixel

    // A marker at x = 0 is drawn centred on x = 1; half size 1 is a plus of outline pixels.
    std::fill(img.begin(), img.end(), 0);
    MP_DrawPointMarkerRGB48(0, 3, W, H, W, 1, img.data());
    EXPECT_EQ(at(1, 3), 0xFFFF);
    EXPECT_EQ(at(0, 3), 0x3FFF);
    EXPECT_EQ(at(1, 2), 0x3FFF);
    EXPECT_EQ(at(0, 2), 0);  // corner left out
}

TEST(DrawCurveRGB48, CurveBelowZeroRunsBluishAlongTheBottomRow)
{
    const int W = 12, H = 8;
    MP_UI_SetPointSize(0);  // markers of half size 0 draw nothing
    const float knots[12] = {0, -0.5f, 0.2f, -0.5f, 0.4f, -0.5f, 0.6f, -0.5f, 0.8f, -0.5f, 1, -0.5f};
    struct Case {
        int kind;
        uint16_t r, g, b;
    } cases[] = {{0, 16000, 16000, 52000}, {1, 16000, 8000, 26000}, {7, 8000, 8000, 52000}};
    for (const Case& c : cases) {
        std::vector<uint16_t> img(W * H * 3, 0);
        ASSERT_EQ(MP_DrawCurveRGB48(img.data(), W, H, W, knots, c.kind), 0);
        for (int x = 0; x < W; ++x) {
            const uint16_t* p = &img[((H - 1) * W + x) * 3];
            EXPECT_EQ(p[0], c.r) << "kind " << c.kind << " column " << x;
            EXPECT_EQ(p[1], c.g);
            EXPECT_EQ(p[2], c.b);
        }
    }
    EXPECT_EQ(MP_DrawCurveRGB48(nullptr, W, H, W, knots, 0), MP_ZEROPOINTER);
}

}  // namespace
