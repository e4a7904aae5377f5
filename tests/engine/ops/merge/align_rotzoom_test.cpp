#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/settings/image.h"
#include "engine/ops/merge/align.h"
#include "tests/engine/ops/merge/bracket_scene.h"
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

namespace {

// A bracket of a scene of known radiance, defined at every position: soft clouds in the upper third, a
// chequer of dark and mid walls, strips and patches below, all over a mild texture, taken through a
// gamma-2.2 camera at relative exposures 1/4, 1 and 2 (clipping at 1), each pixel the mean of 3 x 3
// points so that edges land where the geometry puts them to a fraction of a pixel. A frame can be
// taken with the camera turned and moved, so the residual of an alignment is known at every pixel.
class TurnedBracket {
public:
    static constexpr int kW = 480, kH = 360;

    static float radiance(float x, float y, int c)
    {
        auto cell = [](float v, float n) { return static_cast<int>(std::floor(v / n)); };
        const float texture = 1.0f + 0.15f * bracket::valueNoise(x, y, 7.0f, 5);
        float e;
        if (y < kH / 3.0f) {
            const float cloud = 0.5f + 0.5f * std::sin(x * 0.07f) * std::cos(y * 0.11f);
            e = (0.25f + 0.3f * cloud) * (c == 2 ? 1.0f : 0.9f);
        } else if (x < kW / 2.0f) {
            e = (0.01f + 0.05f * float((cell(x, 23.0f) + cell(y, 23.0f)) & 1)) * (1.0f + 0.1f * c);
        } else if (y < kH * 2.0f / 3.0f) {
            e = (cell(x, 37.0f) & 1) == 0 ? 0.06f : 0.3f;
        } else {
            static const float patch[3][3] = {{0.4f, 0.1f, 0.1f}, {0.1f, 0.4f, 0.1f}, {0.1f, 0.1f, 0.4f}};
            e = patch[((cell(x, 41.0f) % 3) + 3) % 3][c];
        }
        return e * texture;
    }

    // The frame at exposure t of a camera turned by `degrees` about the frame centre and moved so that
    // the content lies (dx, dy) further right and down: pixel p shows the scene at
    // m + R(-degrees) (p - m - d).
    static Image frame(float t, float degrees, float dx, float dy)
    {
        Image img = merge_test::uniform(kW, kH, 0);
        const float a = -degrees * kDegree, c = std::cos(a), s = std::sin(a);
        const float mx = kW * 0.5f, my = kH * 0.5f;
        uint32_t hash = 2166136261u;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                float sum[3] = {};
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i) {
                        const float px = x + i / 3.0f - mx - dx, py = y + j / 3.0f - my - dy;
                        const float sx = mx + c * px - s * py, sy = my + s * px + c * py;
                        for (int k = 0; k < 3; ++k)
                            sum[k] += radiance(sx, sy, k);
                    }
                for (int k = 0; k < 3; ++k) {
                    hash = (hash ^ uint32_t(y * kW * 3 + x * 3 + k)) * 16777619u;
                    const float noise = (float(hash >> 16) / 65535.0f - 0.5f) * 0.004f;
                    const float z = std::pow(sum[k] / 9.0f * t, 1.0f / 2.2f) + noise;
                    img.px[(size_t(y) * kW + x) * 3 + k] = uint16_t(std::lround(std::clamp(z, 0.0f, 1.0f) * 65535.0f));
                }
            }
        return img;
    }
};

// Displacement d of a patch of `aligned` against `truth` (aligned(p) = truth(p + d)), by Gauss-Newton on
// the green channel with bilinear samples of the truth.
std::pair<double, double> patchOffset(const Image& aligned, const Image& truth, int x0, int y0, int size)
{
    auto at = [&](double x, double y) {
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        const double fx = x - ix, fy = y - iy;
        auto v = [&](int i, int j) { return double(truth.at(i, j, 1)) / 65535.0; };
        return (v(ix, iy) * (1 - fx) + v(ix + 1, iy) * fx) * (1 - fy) + (v(ix, iy + 1) * (1 - fx) + v(ix + 1, iy + 1) * fx) * fy;
    };
    double dx = 0, dy = 0;
    for (int it = 0; it < 20; ++it) {
        double a = 0, b = 0, c = 0, r0 = 0, r1 = 0;
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) {
                const double gx = (at(x + dx + 0.5, y + dy) - at(x + dx - 0.5, y + dy));
                const double gy = (at(x + dx, y + dy + 0.5) - at(x + dx, y + dy - 0.5));
                const double e = double(aligned.at(x, y, 1)) / 65535.0 - at(x + dx, y + dy);
                a += gx * gx, b += gx * gy, c += gy * gy, r0 += gx * e, r1 += gy * e;
            }
        const double det = a * c - b * b;
        const double sx = (c * r0 - b * r1) / det, sy = (a * r1 - b * r0) / det;
        dx = std::clamp(dx + sx, -3.0, 3.0);
        dy = std::clamp(dy + sy, -3.0, 3.0);
        if (std::hypot(sx, sy) < 1e-4)
            break;
    }
    return {dx, dy};
}

// A frame of the bracket turned by up to 2 degrees and moved lies, after the series' searches in their
// order (rotation, then shift, over two passes), within half a pixel of the reference frame over the
// whole frame: at its four corners (24 pixels in, past the uncovered border) and at its centre. The
// dark and the bright frame are aligned to the middle one, with both samplers, at the default quality
// and the lowest. Whole angle steps of the search are avoided on purpose: between them the angle grid
// alone leaves one to two pixels at the corners.
TEST(AlignRotateBracket, TurnedAndMovedFramesLieWithinHalfAPixelOverTheWholeFrame)
{
    merge_test::SettingsGuard guard;
    constexpr int kW = TurnedBracket::kW, kH = TurnedBracket::kH;
    const Image middle = TurnedBracket::frame(1.0f, 0, 0, 0);
    const std::vector<uint8_t> refBitmap = merge_test::referenceBitmap(middle);
    std::vector<uint8_t> scratch(MP_AlignScratchBytes(kW, kH));
    struct Case {
        float exposure, degrees, dx, dy;
        int quality;
    };
    const Case cases[] = {{0.25f, 0.5f, 0, 0, 1}, {2.0f, -2.0f, 5, -3, 1}, {0.25f, 1.3f, -4, 6, 0},
                          {2.0f, 0.8f, 2, 2, 0},  {0.25f, -1.7f, 0, -5, 1}};
    const Image darkTruth = TurnedBracket::frame(0.25f, 0, 0, 0), brightTruth = TurnedBracket::frame(2.0f, 0, 0, 0);
    for (const Case& c : cases) {
        const Image taken = TurnedBracket::frame(c.exposure, c.degrees, c.dx, c.dy);
        const Image& truth = c.exposure < 1.0f ? darkTruth : brightTruth;
        for (int sampler : {1, 0}) {
            // The series fills the zoom weights for its interpolation and hands the same number on as
            // the sampler: 0 copies the nearest pixel, 1 samples bilinearly.
            MP_UI_CalcZoomTable(sampler);
            MP_UI_SetAlignQuality(c.quality);
            Image img = taken;
            int results[4];
            for (int pass = 1, k = 0; pass <= 2; ++pass) {
                float before = 0, after = 0;
                int left = 0, top = 0, right = kW, bottom = kH;
                results[k++] = AlignRotate(pass, -1, scratch.data(), middle.data(), img.data(), kW, kH, sampler, 0,
                                           0.1f, 0, &before, &after, &left, &top, &right, &bottom, refBitmap.data());
                results[k++] = AlignScroll(-1, scratch.data(), middle.data(), img.data(), kW, kH, 0.0f, 1.0f, &before,
                                           &after, &left, &top, &right, &bottom, refBitmap.data());
            }
            SCOPED_TRACE(testing::Message() << "exposure " << c.exposure << ", " << c.degrees << " degrees, moved ("
                                            << c.dx << ", " << c.dy << "), quality " << c.quality << ", sampler "
                                            << sampler << ", results " << results[0] << " " << results[1] << " "
                                            << results[2] << " " << results[3]);
            EXPECT_EQ(results[0], MP_SUCCESS);
            constexpr int kInset = 24, kPatch = 48;
            const int spots[5][2] = {{kInset, kInset},
                                     {kW - kInset - kPatch, kInset},
                                     {kInset, kH - kInset - kPatch},
                                     {kW - kInset - kPatch, kH - kInset - kPatch},
                                     {(kW - kPatch) / 2, (kH - kPatch) / 2}};
            // Copying the nearest pixel puts each pixel up to half a pixel off on its own, and over a patch
            // that rest does not average out where the turn is small: its bound is a quarter pixel wider.
            const double bound = sampler >= 1 ? 0.5 : 0.75;
            for (const auto& spot : spots) {
                const auto [ex, ey] = patchOffset(img, truth, spot[0], spot[1], kPatch);
                EXPECT_LT(std::hypot(ex, ey), bound) << "patch at " << spot[0] << ", " << spot[1] << ": (" << ex
                                                     << ", " << ey << ")";
            }
        }
    }
    MP_UI_CalcZoomTable(1);
}

}  // namespace
