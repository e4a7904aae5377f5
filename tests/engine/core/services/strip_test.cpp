#include <gtest/gtest.h>

#include <vector>

#include "engine/core/codes.h"
#include "engine/core/services/strip.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"

namespace {

constexpr uint32_t kSentinel = 0x12345678u;

uint32_t greyWord(int c) { return 0xFF000000u | uint32_t(c) * 0x010101u; }

TEST(SequenceStrip, ThumbnailsAtBothEndsWithPerforations)
{
    // Frames of 4 x 2 at a strip height of 16 give thumbnails 32 wide.
    const std::vector<uint16_t> f0(4 * 2 * 3, 0x4000), f1(4 * 2 * 3, 0x8000);
    const uint16_t* frames[2] = {f0.data(), f1.data()};
    const int H = 16;
    struct Case {
        int width, interpolate;
        int left, right;  // grey of the thumbnail at column 10 and at column width - 4
    } cases[] = {
        {64, 0, 0x40, 0x80},  // two thumbnails at the two ends, one per frame
        {64, 1, 0x40, 0x60},  // the first shows frame 0 alone, the last a mix, never the last frame alone
        {40, 0, 0x40, 0x2E},  // room for one thumbnail only: at the left, strip grey beyond it
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pic(c.width * H, kSentinel);
        ASSERT_EQ(MP_RenderSequenceStrip(4, 2, c.width, H, 2, frames, pic.data(), c.interpolate), 0);
        EXPECT_EQ(pic[8 * c.width + 10], greyWord(c.left)) << c.width << " " << c.interpolate;
        EXPECT_EQ(pic[8 * c.width + c.width - 4], greyWord(c.right)) << c.width << " " << c.interpolate;
        EXPECT_EQ(pic[1 * c.width + 10], greyWord(0x2E));  // perforation band
        EXPECT_EQ(pic[4 * c.width + 10], greyWord(c.left));  // a hole shows the thumbnail
        EXPECT_EQ(pic[4 * c.width + 8], greyWord(0x2E));  // between holes
        EXPECT_EQ(pic[(H - 5) * c.width + 12], greyWord(c.left));
    }
    std::vector<uint32_t> pic(64 * H, kSentinel);
    const uint16_t* broken[2] = {f0.data(), nullptr};
    EXPECT_EQ(MP_RenderSequenceStrip(4, 2, 64, H, 2, broken, pic.data(), 0), MP_ZEROPOINTER);
    EXPECT_EQ(pic[0], kSentinel);
}

}  // namespace

namespace {

constexpr uint32_t kPickerSentinel = 0x12345678u;

uint32_t word(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// Renders the picker on a 0x2E00 background (source hidden) or over a source, in one mode.
std::vector<uint32_t> picker(int size, const float* points, int mode, int style, int kind,
                             const std::vector<uint16_t>* source = nullptr)
{
    std::vector<uint32_t> pic(size * size, kPickerSentinel);
    const int w = source ? 4 : 0;
    EXPECT_EQ(MP_RenderPositionPickerImage(w, w, source ? source->data() : nullptr, size, size, pic.data(), points,
                                           0x2E00, 0x2E00, 0x2E00, 1, source != nullptr, mode == 0, mode == 1,
                                           mode == 2, mode == 3, mode == 4, style, kind, 0),
              0);
    return pic;
}

TEST(PositionPicker, PositionStylesDrawCrosshairSunOrNothing)
{
    MP_UI_SetPointSize(2);
    const float points[6] = {0.55f, 0.55f, 0, 0, 0, 0};  // (22, 22) in a 40 x 40 view
    struct Case {
        int style;
        uint32_t rightOfCentre;  // pixel (27, 22): on the crosshair's arm, or on the sun's horizontal ray
    } cases[] = {{0, 0xFFFFFFFFu}, {1, word(255, 255, 0)}, {2, 0xFFFFFFFFu}, {3, 0xFFFFFFFFu}, {5, word(0x2E, 0x2E, 0x2E)}};
    for (const Case& c : cases) {
        const auto pic = picker(40, points, 0, c.style, 0);
        EXPECT_EQ(pic[22 * 40 + 27], c.rightOfCentre) << "style " << c.style;
        if (c.style != 2) {  // the Mandelbrot backdrop covers the grid
            EXPECT_EQ(pic[39 * 40 + 2], 0xFFBFBFBFu) << "style " << c.style;  // dotted grid on the bottom edge
        }
    }
}

TEST(PositionPicker, StraightCurveShowsLuminanceAtHalfBrightnessAboveTheRamp)
{
    MP_UI_SetLuminanceWeights(1, 0, 0);
    MP_UI_SetPointSize(0);
    // Knots on y = x, with the spline's outer ends at -0.01 and 1.01 on the same line.
    const float knots[12] = {0, -0.01f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1.01f};
    const std::vector<uint16_t> source(4 * 4 * 3, 0x8000);
    const auto pic = picker(40, knots, 3, 0, 0, &source);
    EXPECT_EQ(pic[3 * 40 + 3], word(0x40, 0x40, 0x40));
    // Column 20 (N = 32767): separator (77823 - N) >> 1, ramp N x 255 >> 8.
    EXPECT_EQ(pic[(40 - 12) * 40 + 20], word(88, 88, 88));
    EXPECT_EQ(pic[35 * 40 + 20], word(127, 127, 127));
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
}

TEST(PositionPicker, ChosenColourFillsQuarterDiamondsInAllFourCorners)
{
    MP_UI_SetPointSize(0);
    const float points[6] = {0.5f, 0.5f, 1, 0, 0, 0};
    const auto pic = picker(80, points, 4, 0, 0);
    const uint32_t red = word(255, 0, 0);
    for (int corner : {0, 79, 79 * 80, 79 * 80 + 79})
        EXPECT_EQ(pic[corner], red) << corner;
    EXPECT_EQ(pic[1 * 80 + 29], red);  // Manhattan distance 30 from (0, 0)
    EXPECT_NE(pic[1 * 80 + 30], red);  // 31
    EXPECT_EQ(pic[79 * 80 + 51], red);  // 29 from (80, 80)
    std::vector<uint32_t> none(16, kPickerSentinel);
    EXPECT_EQ(MP_RenderPositionPickerImage(0, 0, nullptr, 4, 4, nullptr, points, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0),
              MP_ZEROPOINTER);
}

}  // namespace
