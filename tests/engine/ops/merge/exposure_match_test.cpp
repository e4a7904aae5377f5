/*
 * Checks that the gamma and gain matchers bring a preview's mean luminance to a target and apply
 * the same change to the full-size picture. A fixture renders one scene at two sizes; each test
 * copies the pictures it will alter, measures the preview, passes that mean and a target to a
 * matcher, and measures again. Both pictures are changed in place, so the fixture's own images
 * stay as the reference for what must not change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/services/stats.h"
#include "engine/ops/merge/exposure.h"
#include "tests/engine/ops/merge/merge_test_images.h"

namespace {

using merge_test::Image;

float mean(const Image& img) { return MP_GetMeanLuminance(float(img.w), float(img.h), img.data()); }

// Members are built in declaration order: scene has to precede the two images rendered from it.
// GoogleTest creates a new fixture for each test, so no test sees another's changes.
class ExposureMatch : public ::testing::Test {
protected:
    merge_test::SettingsGuard guard;
    merge_test::Scene scene{41, 16};
    Image full = scene.render(128, 96, 0.6f);
    // The preview shows the same scene at half the size.
    Image preview = scene.render(64, 48, [](float x, float y, float& sx, float& sy) { sx = 2 * x; sy = 2 * y; }, 0.6f);
};

using Match = int (*)(int, int, int, int, float, float, uint16_t*, uint16_t*, uint16_t*);

TEST_F(ExposureMatch, MeansReachTheirTargets)
{
    struct Case {
        const char* name;
        Match match;
        // Relative to the measured mean, so the cases don't depend on the scene's absolute
        // brightness.
        float shift;      // target - current
        float tolerance;  // of the preview's mean against the target
    };
    // The gamma search ends after at most 10 halvings, the gain search steps the control by 1 / 10,000.
    const Case cases[] = {
        {"gamma brighter", MP_MatchMeanLuminanceGamma, 0.15f, 0.002f},
        {"gamma darker", MP_MatchMeanLuminanceGamma, -0.12f, 0.002f},
        {"gain brighter", MP_MatchMeanLuminanceGain, 0.2f, 0.002f},
        {"gain darker", MP_MatchMeanLuminanceGain, -0.15f, 0.002f},
    };
    for (const Case& c : cases) {
        // Fresh copies for each case, because the matcher overwrites both; without them a case
        // would start from the previous one's result.
        Image f = full, p = preview;
        const float current = mean(p), target = current + c.shift;
        // Must be read before the match, which writes its result over f.
        const float fullBefore = mean(f);
        ASSERT_EQ(c.match(f.w, f.h, p.w, p.h, current, target, f.data(), f.data(), p.data()), MP_SUCCESS) << c.name;
        EXPECT_NEAR(mean(p), target, c.tolerance) << c.name;
        // The full image took the same curve.
        EXPECT_NEAR(mean(f) - fullBefore, mean(p) - current, 0.01f) << c.name;
    }
}

TEST_F(ExposureMatch, TargetAlreadyMetChangesNothing)
{
    Image f = full, p = preview;
    const float current = mean(p);
    // The margins differ: a gap of 0.00005 counts as met for gamma and 0.0009 for gain. Both calls
    // work on the same copies, so the comparisons at the end cover the two together.
    EXPECT_EQ(MP_MatchMeanLuminanceGamma(f.w, f.h, p.w, p.h, current, current + 0.00005f, f.data(), f.data(), p.data()),
              MP_SUCCESS);
    EXPECT_EQ(MP_MatchMeanLuminanceGain(f.w, f.h, p.w, p.h, current, current + 0.0009f, f.data(), f.data(), p.data()),
              MP_SUCCESS);
    EXPECT_EQ(f.px, full.px);
    EXPECT_EQ(p.px, preview.px);
}

TEST_F(ExposureMatch, UnreachableTargetTakesTheClosestCurve)
{
    // Far beyond what the brightest gamma reaches: ten trials, the brightest wins.
    Image f = full, p = preview;
    const float current = mean(p);
    // A mean can't exceed about 1, so 5.0 is out of reach for any curve, yet the call still has to
    // report success and leave its best attempt in the pictures.
    ASSERT_EQ(MP_MatchMeanLuminanceGamma(f.w, f.h, p.w, p.h, current, 5.0f, f.data(), f.data(), p.data()), MP_SUCCESS);
    EXPECT_GT(mean(p), current + 0.15f);
}

TEST_F(ExposureMatch, TinyPreviewUsesATwoPixelCopy)
{
    Image f = scene.render(20, 12, 0.6f);
    Image p = scene.render(5, 3, [](float x, float y, float& sx, float& sy) { sx = 4 * x; sy = 4 * y; }, 0.6f);
    const float current = mean(p);
    ASSERT_EQ(MP_MatchMeanLuminanceGain(f.w, f.h, p.w, p.h, current, current + 0.2f, f.data(), f.data(), p.data()),
              MP_SUCCESS);
    // Looser than the other cases: half of the requested 0.2 is enough for a preview of only 15
    // pixels.
    EXPECT_GT(mean(p), current + 0.1f);
}

TEST_F(ExposureMatch, MissingImages)
{
    Image p = preview;
    // The means 0.3 and 0.5 are far enough apart to require work, so the preview stays unchanged
    // because of the refusal and not because the target was already met.
    EXPECT_EQ(MP_MatchMeanLuminanceGamma(128, 96, 64, 48, 0.3f, 0.5f, nullptr, nullptr, p.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MatchMeanLuminanceGain(128, 96, 64, 48, 0.3f, 0.5f, full.data(), full.data(), nullptr),
              MP_ZEROPOINTER);
    EXPECT_EQ(p.px, preview.px);
}

}  // namespace
