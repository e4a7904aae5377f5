#include <gtest/gtest.h>

#include <vector>

#include "engine/core/codes.h"
#include "engine/ops/merge/align.h"
#include "tests/engine/ops/merge/merge_test_images.h"

namespace {

using merge_test::Image;

constexpr int kW = 160, kH = 120;

class AlignScrollTest : public ::testing::Test {
protected:
    merge_test::SettingsGuard guard;
    merge_test::Scene scene{11};
    Image reference = scene.render(kW, kH);
    std::vector<uint8_t> refBitmap = merge_test::referenceBitmap(reference);
    std::vector<uint8_t> scratch = std::vector<uint8_t>(MP_AlignScratchBytes(kW, kH));
    float before = -1.0f, after = -1.0f;
    int left = 99, top = 99, right = 99, bottom = 99;

    int scroll(Image& img, float radiusFactor = 1.0f, int group = -1, uint8_t* block = nullptr)
    {
        return AlignScroll(group, block ? block : scratch.data(), reference.data(), img.data(), kW, kH, 0.0f,
                           radiusFactor, &before, &after, &left, &top, &right, &bottom, refBitmap.data());
    }
};

// Content 5 pixels further right than in the reference, and darker: the level bitmaps still match.
Image shiftedRight(const merge_test::Scene& scene)
{
    return scene.render(kW, kH, [](float x, float y, float& sx, float& sy) { sx = x - 5.0f; sy = y; }, 0.6f);
}

TEST_F(AlignScrollTest, FindsAShiftOfFivePixels)
{
    Image img = shiftedRight(scene);
    const Image original = img;
    ASSERT_EQ(scroll(img), MP_SUCCESS);
    EXPECT_EQ(left, -5);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(right, kW - 5);
    EXPECT_EQ(bottom, kH);
    EXPECT_LT(before, 0.9f);
    EXPECT_GT(after, 0.95f);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW - 5; ++x)
            ASSERT_EQ(img.at(x, y, 1), original.at(x + 5, y, 1)) << x << "," << y;
        for (int x = kW - 5; x < kW; ++x)
            ASSERT_EQ(img.at(x, y, 1), original.at(kW - 1, y, 1)) << x << "," << y;
    }
}

TEST_F(AlignScrollTest, ResultDoesNotDependOnThreadsOrGroup)
{
    Image expected = shiftedRight(scene);
    MP_UI_SetThreadCountForTests(1);
    ASSERT_EQ(scroll(expected), MP_SUCCESS);
    for (int threads : {3, 8})
        for (int group : {0, 12}) {
            MP_UI_SetThreadCountForTests(threads);
            Image img = shiftedRight(scene);
            ASSERT_EQ(scroll(img, 1.0f, group), MP_SUCCESS);
            EXPECT_EQ(img.px, expected.px) << threads << " threads, group " << group;
        }
}

TEST_F(AlignScrollTest, AllocatesItsOwnScratchWhenNoneIsGiven)
{
    Image img = shiftedRight(scene);
    ASSERT_EQ(AlignScroll(-1, nullptr, reference.data(), img.data(), kW, kH, 0.0f, 1.0f, &before, &after, &left,
                          &top, &right, &bottom, refBitmap.data()),
              MP_SUCCESS);
    EXPECT_EQ(left, -5);
}

TEST_F(AlignScrollTest, FindsAVerticalShift)
{
    Image img = scene.render(kW, kH, [](float x, float y, float& sx, float& sy) { sx = x; sy = y + 3.0f; });
    ASSERT_EQ(scroll(img), MP_SUCCESS);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(bottom, kH + 3);
    EXPECT_EQ(left, 0);
}

TEST_F(AlignScrollTest, UniformGreyHasNoStructure)
{
    for (uint16_t grey : {0, 30000, 65535}) {
        Image img = merge_test::uniform(kW, kH, grey);
        EXPECT_EQ(scroll(img), MP_NOSTRUCTURE) << grey;
        EXPECT_EQ(img.px, merge_test::uniform(kW, kH, grey).px);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(right, kW);
    }
}

TEST_F(AlignScrollTest, IdenticalImageIsAlreadyEqual)
{
    Image img = reference;
    EXPECT_EQ(scroll(img), MP_ALREADYEQUAL);
    EXPECT_EQ(before, 1.0f);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(right, kW);
    EXPECT_EQ(bottom, kH);
    EXPECT_EQ(img.px, reference.px);
}

TEST_F(AlignScrollTest, RadiusFactorZeroFindsNothing)
{
    Image img = shiftedRight(scene);
    const Image original = img;
    EXPECT_EQ(scroll(img, 0.0f), MP_NOIMPROVEMENT);
    EXPECT_EQ(img.px, original.px);
}

TEST_F(AlignScrollTest, MissingInputs)
{
    Image img = shiftedRight(scene);
    EXPECT_EQ(AlignScroll(-1, scratch.data(), nullptr, img.data(), kW, kH, 0, 1, &before, &after, &left, &top,
                          &right, &bottom, refBitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(AlignScroll(-1, scratch.data(), reference.data(), nullptr, kW, kH, 0, 1, &before, &after, &left,
                          &top, &right, &bottom, refBitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(AlignScroll(-1, scratch.data(), reference.data(), img.data(), 0, kH, 0, 1, &before, &after, &left,
                          &top, &right, &bottom, refBitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(AlignScroll(-1, scratch.data(), reference.data(), img.data(), kW, kH, 0, 1, &before, &after, &left,
                          &top, &right, &bottom, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(img.px, shiftedRight(scene).px);
}

}  // namespace
