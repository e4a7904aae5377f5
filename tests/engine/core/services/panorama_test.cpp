#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/services/panorama.h"

namespace {

constexpr uint32_t kSentinel = 0x12345678u;

// Every row of the source has its own high byte (8 x row), every column the same value.
std::vector<uint16_t> rowCodedSource(int w, int h)
{
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x)
            src[size_t(y) * w * 3 + x] = uint16_t(y * 2048 + 0x80);
    return src;
}

TEST(PanoramaView, PitchZeroSamplesTheMiddleRowOfTheSource)
{
    const int W = 64, H = 32, SW = 64, SH = 32;
    const auto src = rowCodedSource(SW, SH);
    std::vector<uint32_t> pic(W * H, kSentinel);
    MP_RenderPanoramaView(0.0f, 0.0f, 1.0f, W, H, W, SW, SH, src.data(), pic.data());
    const uint32_t middle = 0xFF000000u | uint32_t(SH / 2 * 8) * 0x010101u;
    for (int x = 0; x < W; ++x)
        EXPECT_EQ(pic[(H / 2) * W + x], middle) << x;
}

TEST(PanoramaView, ClipsTilesToAViewThatIsNotAMultipleOfTheTileSize)
{
    const int W = 33, H = 17, stride = 40, SW = 64, SH = 32;
    const auto src = rowCodedSource(SW, SH);
    // Two spare rows below the view; the stride leaves spare columns right of it.
    std::vector<uint32_t> pic(stride * (H + 2), kSentinel);
    for (float pitch : {0.0f, 1.5f}) {  // tiles by interpolation, and near the pole pixel by pixel
        std::fill(pic.begin(), pic.end(), kSentinel);
        MP_RenderPanoramaView(-1.57f, pitch, 1.3f, W, H, stride, SW, SH, src.data(), pic.data());
        for (int y = 0; y < H + 2; ++y)
            for (int x = 0; x < stride; ++x)
                ASSERT_EQ(pic[y * stride + x] == kSentinel, x >= W || y >= H) << x << "," << y << " pitch " << pitch;
    }
}

TEST(PanoramaView, SeamIsShownWithoutASmear)
{
    // Source columns coded by their high byte (2 x column). At yaw pi/2 the view looks at the seam: every
    // pixel must show a column near one of the two edges; a tile interpolated across the seam would show
    // columns from the middle of the panorama.
    const int W = 64, H = 32, SW = 128, SH = 64;
    std::vector<uint16_t> src(size_t(SW) * SH * 3);
    for (int y = 0; y < SH; ++y)
        for (int x = 0; x < SW; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * SW + x) * 3 + c] = uint16_t(x * 512 + 0x80);
    std::vector<uint32_t> pic(W * H, kSentinel);
    MP_RenderPanoramaView(1.5708f, 0.0f, 1.0f, W, H, W, SW, SH, src.data(), pic.data());
    bool nearLeft = false, nearRight = false;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int column = int(pic[y * W + x] & 0xFF) / 2;
            ASSERT_TRUE(column < SW / 4 || column > 3 * SW / 4) << x << "," << y << " shows column " << column;
            nearLeft |= column < SW / 4;
            nearRight |= column > 3 * SW / 4;
        }
    EXPECT_TRUE(nearLeft && nearRight);
}

TEST(PanoramaView, MissingBuffersOrEmptySizesLeaveThePictureUntouched)
{
    const auto src = rowCodedSource(8, 4);
    std::vector<uint32_t> pic(16 * 16, kSentinel);
    MP_RenderPanoramaView(0, 0, 1, 16, 16, 16, 8, 4, nullptr, pic.data());
    MP_RenderPanoramaView(0, 0, 1, 0, 16, 16, 8, 4, src.data(), pic.data());
    MP_RenderPanoramaView(0, 0, 0, 16, 16, 16, 8, 4, src.data(), pic.data());
    MP_RenderPanoramaView(0, NAN, 1, 16, 16, 16, 8, 4, src.data(), pic.data());
    EXPECT_EQ(pic, std::vector<uint32_t>(16 * 16, kSentinel));
}

}  // namespace
