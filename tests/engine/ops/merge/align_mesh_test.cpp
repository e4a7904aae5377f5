#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/codes.h"
#include "engine/ops/merge/align.h"
#include "tests/engine/ops/merge/merge_test_images.h"

namespace {

using merge_test::Image;

constexpr int kW = 240, kH = 180;

TEST(AlignMeshGrid, PointsPerSide)
{
    struct Case {
        int w, h, block, points;
    };
    const Case cases[] = {
        {4000, 3000, 10, 101},  // sqrt(120,001) = 346, capped
        {4000, 3000, 64, 54},   // sqrt(12,000,000 / 4096 + 1) = sqrt(2930) = 54.1
        {240, 180, 10, 20},     // sqrt(433) = 20.8
        {20, 20, 64, 2},        // at least 2
        {200, 200, 0, 101},     // a block below 1 counts as 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_AlignTranslateGridSize(c.w, c.h, c.block), c.points) << c.w << "x" << c.h << " / " << c.block;
}

class AlignMesh : public ::testing::Test {
protected:
    merge_test::SettingsGuard guard;
    merge_test::Scene scene{31};
    Image reference = scene.render(kW, kH);
    std::vector<uint8_t> refBitmap = merge_test::referenceBitmap(reference);
    std::vector<uint8_t> scratch = std::vector<uint8_t>(MP_AlignScratchBytes(kW, kH));
    float before = -1.0f, after = -1.0f;

    int mesh(Image& img, int sampler, int group = -1)
    {
        return MP_AlignTranslateDefault(group, scratch.data(), reference.data(), img.data(), kW, kH, sampler, &before,
                                        &after, refBitmap.data());
    }
};

// Content moved by (2, 1), within the default search reach (3 columns, 2 rows at this grid).
Image moved(const merge_test::Scene& scene)
{
    return scene.render(kW, kH, [](float x, float y, float& sx, float& sy) { sx = x - 2.0f; sy = y - 1.0f; });
}

TEST_F(AlignMesh, PullsALocalShiftBack)
{
    for (int sampler : {0, 1}) {
        Image img = moved(scene);
        const Image original = img;
        ASSERT_EQ(mesh(img, sampler), MP_SUCCESS) << sampler;
        EXPECT_GT(after, before + 0.1f);
        // Inside the border cells the image lies on the reference again. (With only 18 samples per patch
        // at quality 0 a neighbouring offset can match as fully as the true one and win by coming first.)
        EXPECT_LT(merge_test::meanDifference(img, reference, 26),
                  merge_test::meanDifference(original, reference, 26) / 2)
            << sampler;
    }
}

TEST_F(AlignMesh, ResultDoesNotDependOnThreadsOrGroup)
{
    Image expected = moved(scene);
    MP_UI_SetThreadCountForTests(1);
    ASSERT_EQ(mesh(expected, 1), MP_SUCCESS);
    for (int threads : {3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        Image img = moved(scene);
        ASSERT_EQ(mesh(img, 1, 6), MP_SUCCESS);
        EXPECT_EQ(img.px, expected.px) << threads;
    }
}

// Grid rows are searched and image rows warped in bands; at odd widths and with as many bands as grid
// rows or more, the result is the one-band result.
TEST(AlignMeshBands, OddSizesDoNotDependOnThreads)
{
    merge_test::SettingsGuard guard;
    const merge_test::Scene scene{5};
    // The tall one warps in several stripes of rows per band.
    for (const auto& [w, h] : {std::pair{61, 53}, std::pair{66, 53}, std::pair{67, 53}, std::pair{67, 203}}) {
        const Image reference = scene.render(w, h);
        const std::vector<uint8_t> refBitmap = merge_test::referenceBitmap(reference);
        std::vector<uint8_t> scratch(MP_AlignScratchBytes(w, h));
        auto run = [&](Image& img, int group, float& before, float& after) {
            return MP_AlignTranslate(group, scratch.data(), reference.data(), img.data(), w, h, 1, 0.0f, 0.0f, 8, 0.9f,
                                     &before, &after, refBitmap.data());
        };
        const auto shifted = [&] {
            return scene.render(w, h, [](float x, float y, float& sx, float& sy) { sx = x - 1.0f; sy = y + 1.0f; });
        };
        MP_UI_SetThreadCountForTests(1);
        Image expected = shifted();
        float expectedBefore = 0.0f, expectedAfter = 0.0f;
        ASSERT_EQ(run(expected, -1, expectedBefore, expectedAfter), MP_SUCCESS) << w;
        for (int threads : {3, 8}) {
            MP_UI_SetThreadCountForTests(threads);
            Image img = shifted();
            float before = 0.0f, after = 0.0f;
            ASSERT_EQ(run(img, 3, before, after), MP_SUCCESS) << w << " / " << threads;
            EXPECT_EQ(after, expectedAfter) << w << " / " << threads;
            EXPECT_EQ(img.px, expected.px) << w << " / " << threads;
        }
    }
}

TEST_F(AlignMesh, UnrelatedImageMovesNoPoint)
{
    // No patch of another scene reaches the acceptance share, so every triangle is skipped and the copy
    // matches exactly as well as the image.
    Image img = merge_test::Scene(77).render(kW, kH);
    const Image original = img;
    EXPECT_EQ(mesh(img, 1), MP_NOIMPROVEMENT);
    EXPECT_EQ(after, before);
    EXPECT_EQ(img.px, original.px);
}

TEST_F(AlignMesh, SharedResultCodes)
{
    Image same = reference;
    EXPECT_EQ(mesh(same, 1), MP_ALREADYEQUAL);
    Image grey = merge_test::uniform(kW, kH, 0);
    EXPECT_EQ(mesh(grey, 1), MP_NOSTRUCTURE);
    EXPECT_EQ(MP_AlignTranslateDefault(-1, nullptr, nullptr, same.data(), kW, kH, 1, &before, &after, refBitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_AlignTranslateDefault(-1, nullptr, reference.data(), same.data(), kW, kH, 1, &before, &after, nullptr),
              MP_OUTOFMEMORY);
}

}  // namespace
