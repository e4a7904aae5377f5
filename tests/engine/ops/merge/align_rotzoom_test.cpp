#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/codes.h"
#include "engine/ops/merge/align.h"
#include "tests/engine/ops/merge/merge_test_images.h"

namespace {

using merge_test::Image;

constexpr int kW = 240, kH = 180;
constexpr float kCx = kW * 0.5f, kCy = kH * 0.5f;
constexpr float kDegree = 3.14159265f / 180.0f;

class AlignRotZoom : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetAlignQuality(0); }

    merge_test::SettingsGuard guard;
    merge_test::Scene scene{21};
    Image reference = scene.render(kW, kH);
    std::vector<uint8_t> refBitmap = merge_test::referenceBitmap(reference);
    std::vector<uint8_t> scratch = std::vector<uint8_t>(MP_AlignScratchBytes(kW, kH));
    float before = -1.0f, after = -1.0f;
    int left = 99, top = 99, right = 99, bottom = 99;

    int rotate(Image& img, int sampler = 1, int group = -1)
    {
        return AlignRotate(1, group, scratch.data(), reference.data(), img.data(), kW, kH, sampler, 0, 0.1f, 0,
                           &before, &after, &left, &top, &right, &bottom, refBitmap.data());
    }
    int zoom(Image& img, int sampler = 1, int group = -1)
    {
        return AlignZoom(1, group, scratch.data(), reference.data(), img.data(), kW, kH, sampler, 0, 0.1f, 0,
                         &before, &after, &left, &top, &right, &bottom, refBitmap.data());
    }
};

// The scene turned by angle about the image centre, so that AlignRotate's transform by +angle restores it.
Image rotated(const merge_test::Scene& scene, float degrees)
{
    const float a = -degrees * kDegree, c = std::cos(a), s = std::sin(a);
    return scene.render(kW, kH, [=](float x, float y, float& sx, float& sy) {
        sx = kCx + (x - kCx) * c - (y - kCy) * s;
        sy = kCy + (x - kCx) * s + (y - kCy) * c;
    });
}

// The scene magnified by zoom about the centre, so that AlignZoom's factor zoom restores it.
Image zoomed(const merge_test::Scene& scene, float factor)
{
    return scene.render(kW, kH, [=](float x, float y, float& sx, float& sy) {
        sx = (x - kCx) / factor + kCx;
        sy = (y - kCy) / factor + kCy;
    });
}

TEST_F(AlignRotZoom, QualityZeroAnglesAreQuadratic)
{
    // Steps (x / 8)^2 x 4 degrees: step 6 is 2.25 degrees. About the centre the match peaks there.
    Image img = rotated(scene, 2.25f);
    std::vector<uint8_t> bitmap = merge_test::referenceBitmap(img);
    const float at = MP_CalcRotatedMatch(refBitmap.data(), bitmap.data(), kW, kH, 2.25f * kDegree, kCx, kCy, 0.0f);
    for (int step : {4, 5, 7, 8})
        EXPECT_GT(at, MP_CalcRotatedMatch(refBitmap.data(), bitmap.data(), kW, kH,
                                          (step / 8.0f) * (step / 8.0f) * 4.0f * kDegree, kCx, kCy, 0.0f))
            << step;
    EXPECT_GT(at, MP_CalcRotatedMatch(refBitmap.data(), bitmap.data(), kW, kH, -2.25f * kDegree, kCx, kCy, 0.0f));
}

// A turn by one of the quality's angle steps is found exactly. (Much smaller turns on this fine texture
// lose against a neighbouring step about an off-centre point: the comparison truncates source positions,
// which biases it by half a pixel, and the off-centre turn's small translation makes up for that.)
TEST_F(AlignRotZoom, RecoversARotationOfTwoAndAQuarterDegrees)
{
    for (int sampler : {1, 0}) {
        Image img = rotated(scene, 2.25f);
        const double offBefore = merge_test::meanDifference(img, reference, 12);
        ASSERT_EQ(rotate(img, sampler), MP_SUCCESS) << sampler;
        EXPECT_GT(after, before + 0.1f);
        // The frame of a 2.25 degree turn about the centre: the turned source edges lie 3.63 and 4.78
        // pixels inside the left and top, 3.63 and 4.78 inside the right and bottom.
        EXPECT_EQ(left, 3);
        EXPECT_EQ(top, 4);
        EXPECT_EQ(right, 236);
        EXPECT_EQ(bottom, 175);
        // The turn went the right way: the image now lies on the reference (up to the sub-pixel rest).
        EXPECT_LT(merge_test::meanDifference(img, reference, 12), offBefore / 3) << sampler;
    }
}

TEST_F(AlignRotZoom, RotationDoesNotDependOnThreadsOrGroup)
{
    Image expected = rotated(scene, 2.25f);
    MP_UI_SetThreadCountForTests(1);
    ASSERT_EQ(rotate(expected), MP_SUCCESS);
    for (int threads : {3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        Image img = rotated(scene, 2.25f);
        ASSERT_EQ(rotate(img, 1, 4), MP_SUCCESS);
        EXPECT_EQ(img.px, expected.px) << threads;
    }
}

// The search compares several angles at once with several workers and takes their results in the order
// of the plain search (one worker). Every choice it makes must be the plain search's: the same ratios,
// frame and pixels, at qualities with more angle steps and centres, with and without the early stop.
TEST_F(AlignRotZoom, RotationSearchInBatchesChoosesWhatThePlainSearchChooses)
{
    struct Case {
        int quality;
        float degrees;
        int singleSkip;
    };
    const Case cases[] = {{0, 1.7f, 1}, {1, -2.6f, 1}, {2, 3.1f, 1}, {1, 2.0f, 0}};
    for (const Case& c : cases) {
        MP_UI_SetAlignQuality(c.quality);
        MP_align_rotate_singleskip = c.singleSkip;
        MP_UI_SetThreadCountForTests(1);
        Image expected = rotated(scene, c.degrees);
        left = top = right = bottom = 99;
        const int expectedCode = rotate(expected, 1, 2);
        const float expectedBefore = before, expectedAfter = after;
        const int frame[4] = {left, top, right, bottom};
        for (int threads : {2, 5, 8}) {
            MP_UI_SetThreadCountForTests(threads);
            Image img = rotated(scene, c.degrees);
            left = top = right = bottom = 99;
            EXPECT_EQ(rotate(img, 1, 2), expectedCode) << c.quality << " / " << threads;
            EXPECT_EQ(before, expectedBefore);
            EXPECT_EQ(after, expectedAfter) << c.quality << " / " << threads;
            EXPECT_EQ((std::vector<int>{left, top, right, bottom}), (std::vector<int>(frame, frame + 4)));
            EXPECT_EQ(img.px, expected.px) << c.quality << " / " << threads;
        }
    }
}

TEST_F(AlignRotZoom, RecoversAZoomOfFivePercent)
{
    // Quality 0: coarse factors 1 - 0.008 i, fine ones 0.0008 apart around the best coarse factor.
    for (int sampler : {1, 0}) {
        Image img = zoomed(scene, 1.05f);
        const double offBefore = merge_test::meanDifference(img, reference, 12);
        ASSERT_EQ(zoom(img, sampler), MP_SUCCESS) << sampler;
        EXPECT_GT(after, before + 0.1f);
        // left = trunc(120 (z - 1)), top = trunc(90 (z - 1)): 6 and 4 for z = 1.05, within one fine step.
        EXPECT_NEAR(left, 6, 1);
        EXPECT_EQ(top, 4);
        EXPECT_EQ(right, kW - left);
        EXPECT_EQ(bottom, kH - top);
        EXPECT_LT(merge_test::meanDifference(img, reference, 12), offBefore / 4) << sampler;
    }
}

TEST_F(AlignRotZoom, ZoomOutWritesEveryPixelAndLeavesTheFrame)
{
    Image img = zoomed(scene, 1.0f / 1.04f);
    ASSERT_EQ(zoom(img), MP_SUCCESS);
    EXPECT_EQ(left, 99);
    EXPECT_EQ(bottom, 99);
    EXPECT_LT(merge_test::meanDifference(img, reference, 12), 2500.0);
}

TEST_F(AlignRotZoom, ZoomDoesNotDependOnThreadsOrGroup)
{
    Image expected = zoomed(scene, 1.05f);
    MP_UI_SetThreadCountForTests(1);
    ASSERT_EQ(zoom(expected), MP_SUCCESS);
    for (int threads : {3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        Image img = zoomed(scene, 1.05f);
        ASSERT_EQ(zoom(img, 1, 9), MP_SUCCESS);
        EXPECT_EQ(img.px, expected.px) << threads;
    }
}

TEST_F(AlignRotZoom, IdenticalImagesAreAlreadyEqual)
{
    Image img = reference;
    EXPECT_EQ(rotate(img), MP_ALREADYEQUAL);
    EXPECT_EQ(zoom(img), MP_ALREADYEQUAL);
    EXPECT_EQ(left, 99);
    EXPECT_EQ(img.px, reference.px);
}

TEST_F(AlignRotZoom, NoAngleOrFactorToTryFindsNothing)
{
    Image img = rotated(scene, 2.25f);
    const Image original = img;
    MP_align_rotate_maxangle = 0.0f;  // every step turns by 0
    MP_align_zoom_percent = 0.0f;     // every factor is 1
    EXPECT_EQ(rotate(img), MP_NOIMPROVEMENT);
    EXPECT_EQ(zoom(img), MP_NOIMPROVEMENT);
    EXPECT_EQ(img.px, original.px);
    EXPECT_EQ(left, 99);
}

TEST_F(AlignRotZoom, DarkImageHasNoStructure)
{
    Image img = merge_test::uniform(kW, kH, 20);
    EXPECT_EQ(rotate(img), MP_NOSTRUCTURE);
    EXPECT_EQ(zoom(img), MP_NOSTRUCTURE);
}

TEST_F(AlignRotZoom, MissingInputs)
{
    Image img = rotated(scene, 2.25f);
    EXPECT_EQ(AlignRotate(1, -1, scratch.data(), nullptr, img.data(), kW, kH, 1, 0, 0, 0, &before, &after, &left,
                          &top, &right, &bottom, refBitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(AlignZoom(1, -1, scratch.data(), reference.data(), img.data(), kW, kH, 1, 0, 0, 0, &before, &after,
                        &left, &top, &right, &bottom, nullptr),
              MP_OUTOFMEMORY);
}

}  // namespace
