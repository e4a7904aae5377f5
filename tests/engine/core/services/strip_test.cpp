#include <gtest/gtest.h>

#include <vector>

#include "engine/core/services/strip.h"
#include "engine/core/settings.h"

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
