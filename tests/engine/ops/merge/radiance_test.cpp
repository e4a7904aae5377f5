#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/merge/radiance.h"
#include "tests/engine/ops/merge/bracket_scene.h"
#include "tests/luminance_weights.h"

namespace {

using bracket::Image;
constexpr int W = bracket::kW, H = bracket::kH;

struct Threads {
    int saved = MP_UI_GetThreadCount();
    explicit Threads(int n) { MP_UI_SetThreadCountForTests(n); }
    ~Threads() { MP_UI_SetThreadCountForTests(saved); }
};

std::vector<float> merge(const std::vector<Image>& f, const float* exposures, const MP_CameraResponse* response,
                         const int16_t* const* ghosts = nullptr)
{
    const uint16_t* images[3] = {f[0].data(), f[1].data(), f[2].data()};
    std::vector<float> out(f[0].size(), -1.0f);
    EXPECT_EQ(MP_MergeRadiance(W, H, 3, images, exposures, ghosts, nullptr, response, 1, out.data(), 0, H), MP_SUCCESS);
    return out;
}

TEST(RadianceMerge, RecoveredResponseFollowsTheCamera)
{
    const std::vector<Image> f = bracket::bracketOf(bracket::scene());
    const uint16_t* images[3] = {f[0].data(), f[1].data(), f[2].data()};
    MP_CameraResponse r;
    ASSERT_EQ(MP_RecoverResponse(W, H, 3, images, bracket::kTimes, 0.0f, &r), MP_SUCCESS);
    // g(z) = 2.2 ln z + const: after removing the constant at z = 0.5 the curve agrees over the code range
    // the scene covers, in stops.
    double worst = 0;
    const double c = r.logValue[1][128] - 2.2 * std::log(128.0 / 255.0);
    for (int ch = 0; ch < 3; ++ch)
        for (int z = 20; z <= 240; ++z)
            worst = std::max(worst, std::fabs(r.logValue[ch][z] - c - 2.2 * std::log(z / 255.0)) / std::log(2.0));
    std::printf("response: worst deviation %.3f stops\n", worst);
    EXPECT_LT(worst, 0.1);
    for (int ch = 0; ch < 3; ++ch)
        for (int z = 1; z < MP_RESPONSE_POINTS; ++z)
            ASSERT_GT(r.logValue[ch][z], r.logValue[ch][z - 1]) << ch << " " << z;
}

// Where the middle frame clips the sky, its noise leaves codes a level below white, which the recovery
// took as data: they tied the top codes to the dark frame's sky, two stops away, and bent the top of the
// response by 0.35 stops at code 238 on a scene with nothing between its walls (0.3) and its sky (2..3.6).
TEST(RadianceMerge, ClippedNoiseDoesNotBendTheTopOfTheResponse)
{
    const int w = 300, h = 250;
    auto radiance = [&](int x, int y, int c) {
        if (y < h / 3)
            return (2.0 + 1.6 * (0.5 + 0.5 * std::sin(x * 0.18) * std::cos(y * 0.26))) * (c == 2 ? 1.0 : 0.9);
        if (x < w / 2)
            return (0.004 + 0.016 * double((x / 12 + y / 12) % 2 != 0)) * (1.0 + 0.1 * c);
        return (x / 25) % 2 == 0 ? 0.08 : 0.3;
    };
    const float t[3] = {0.25f, 1.0f, 4.0f};
    std::vector<Image> f(3, Image(static_cast<size_t>(w) * h * 3));
    for (int k = 0; k < 3; ++k) {
        std::mt19937 rng(17 + k);
        std::normal_distribution<double> noise(0.0, 0.002);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double z = std::pow(std::min(radiance(x, y, c) * t[k], 1.0), 1 / 2.2) + noise(rng);
                    f[k][(static_cast<size_t>(y) * w + x) * 3 + c] =
                        static_cast<uint16_t>(std::lround(std::clamp(z, 0.0, 1.0) * 65535));
                }
    }
    const uint16_t* images[3] = {f[0].data(), f[1].data(), f[2].data()};
    MP_CameraResponse r;
    ASSERT_EQ(MP_RecoverResponse(w, h, 3, images, t, 0.0f, &r), MP_SUCCESS);
    double worst = 0;
    for (int ch = 0; ch < 3; ++ch) {
        const double c0 = r.logValue[ch][128] - 2.2 * std::log(128.0 / 255.0);
        for (int z = 20; z <= 250; ++z)
            worst = std::max(worst, std::fabs(r.logValue[ch][z] - c0 - 2.2 * std::log(z / 255.0)) / std::log(2.0));
    }
    EXPECT_LT(worst, 0.1);
}

TEST(RadianceMerge, ExposuresAreEstimatedFromTheFrames)
{
    const std::vector<Image> f = bracket::bracketOf(bracket::scene());
    // Frames in another order than their brightness; the reference is the middle exposure (index 0 here).
    const uint16_t* images[3] = {f[1].data(), f[2].data(), f[0].data()};
    float e[3];
    ASSERT_EQ(MP_EstimateExposures(W, H, 3, images, nullptr, nullptr, 0, e), MP_SUCCESS);
    EXPECT_FLOAT_EQ(e[0], 1.0f);
    EXPECT_NEAR(std::log2(e[1]), 2.0, 0.1);
    EXPECT_NEAR(std::log2(e[2]), -2.0, 0.1);
    // Known settings win over the estimate.
    const float known[3] = {1.0f / 60, 1.0f / 15, 1.0f / 240};
    ASSERT_EQ(MP_EstimateExposures(W, H, 3, images, nullptr, known, 0, e), MP_SUCCESS);
    EXPECT_FLOAT_EQ(e[1], 4.0f);
    EXPECT_FLOAT_EQ(e[2], 0.25f);
    EXPECT_NEAR(MP_ExposureFromSettings(1.0f / 60, 8.0f, 400.0f) / MP_ExposureFromSettings(1.0f / 60, 8.0f, 100.0f), 4.0f,
                1e-5f);
    EXPECT_NEAR(MP_ExposureFromSettings(1.0f / 60, 5.6f, 0.0f) / MP_ExposureFromSettings(1.0f / 60, 8.0f, 0.0f),
                64.0f / 31.36f, 1e-4f);
    EXPECT_EQ(MP_ExposureFromSettings(0.0f, 8.0f, 100.0f), 0.0f);
    EXPECT_EQ(MP_ExposureFromSettings(NAN, 8.0f, 100.0f), 0.0f);
}

TEST(RadianceMerge, GhostMapKeepsAMovingObjectOut)
{
    // Something dark passes through the brightest frame over the second wall strip: with that frame's
    // de-ghost map fully negative there, the strip keeps its radiance; without it the object shows. A
    // linear camera, so that the merge needs no response.
    const bracket::Scene truth = bracket::scene();
    std::vector<Image> f = bracket::bracketOf(truth, {1.0f, 0.001f});
    std::vector<int16_t> ghost(static_cast<size_t>(W) * H, 0);
    const int x0 = bracket::kInteriorEnd + bracket::kStripWidth + 4, x1 = x0 + 20, y0 = 120, y1 = 160;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            for (int c = 0; c < 3; ++c)
                f[2][(static_cast<size_t>(y) * W + x) * 3 + c] /= 4;
            ghost[static_cast<size_t>(y) * W + x] = -32767;
        }
    MP_calcMapGainLUT(1.0f);
    const int16_t* ghosts[3] = {nullptr, nullptr, ghost.data()};
    auto errorInObject = [&](const std::vector<float>& rad) {
        double worst = 0;
        const float scale = rad[(static_cast<size_t>(130) * W + 200) * 3 + 1] / truth.at(200, 130, 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                worst = std::max(worst, static_cast<double>(std::fabs(std::log2(rad[(static_cast<size_t>(y) * W + x) * 3 + 1] / scale /
                                                             truth.at(x, y, 1)))));
        return worst;
    };
    const double corrected = errorInObject(merge(f, bracket::kTimes, nullptr, ghosts));
    const double ghosted = errorInObject(merge(f, bracket::kTimes, nullptr, nullptr));
    MP_calcMapGainLUT(0.0f);
    EXPECT_LT(corrected, 0.3);
    EXPECT_GT(ghosted, 1.0);
}

TEST(RadianceMerge, ANearlyClippedFrameAddsNothingToAWellExposedPixel)
{
    // A probe of radiance 0.5: the reference (exposure 1) shows it at code 0.5, a frame of four times the
    // exposure should clip at 1 but its highlight roll-off stops short of full scale, at 0.97 (and 0.965,
    // 0.98 in the other channels). Such a sample lies above the merge weight's top end and counts for
    // nothing: the probe stays 0.5. A top end moved up to 0.99 lets 0.97 / 4 pull it to 0.44.
    const uint16_t reference[3] = {32768, 32768, 32768};
    const uint16_t bright[3] = {uint16_t(0.97 * 65535), uint16_t(0.965 * 65535), uint16_t(0.98 * 65535)};
    const uint16_t* images[2] = {reference, bright};
    const float exposures[2] = {1.0f, 4.0f};
    float out[3] = {};
    ASSERT_EQ(MP_MergeRadiance(1, 1, 2, images, exposures, nullptr, nullptr, nullptr, 0, out, 0, 1), MP_SUCCESS);
    for (float v : out)
        EXPECT_NEAR(v, 32768.0f / 65535.0f, 1e-4f);
    // Inside the top ramp the frame does count, with its own exposure: 0.85 / 4 pulls the probe down.
    const uint16_t ramp[3] = {uint16_t(0.85 * 65535), uint16_t(0.85 * 65535), uint16_t(0.85 * 65535)};
    images[1] = ramp;
    ASSERT_EQ(MP_MergeRadiance(1, 1, 2, images, exposures, nullptr, nullptr, nullptr, 0, out, 0, 1), MP_SUCCESS);
    EXPECT_LT(out[1], 0.45f);
}

TEST(RadianceMerge, AFrameTakenOutByItsDeGhostMapStandsInForNothingWhereEveryOtherFrameClips)
{
    // The reference clips (code 1), the dark frame (exposure 1/4) shows a passing object at 0.2 and is
    // taken out there by its de-ghost map. No weight is left, and the stand-in for a bright sample was
    // the shortest exposure, the object itself (0.2 x 4 = 0.8, darker than the clip allows): the
    // reference's own clipped value (1) is the bound to keep.
    MP_calcMapGainLUT(0.5f);
    const uint16_t reference[3] = {65535, 65535, 65535};
    const uint16_t dark[3] = {13107, 13107, 13107};
    const uint16_t* images[2] = {dark, reference};
    const float exposures[2] = {0.25f, 1.0f};
    const int16_t out0 = -32767;
    const int16_t* ghosts[2] = {&out0, nullptr};
    float out[3] = {};
    ASSERT_EQ(MP_MergeRadiance(1, 1, 2, images, exposures, ghosts, nullptr, nullptr, 1, out, 0, 1), MP_SUCCESS);
    MP_calcMapGainLUT(0.0f);
    for (float v : out)
        EXPECT_NEAR(v, 1.0f, 1e-4f);
}

TEST(RadianceMerge, SameResultForEveryThreadCount)
{
    const std::vector<Image> f = bracket::bracketOf(bracket::scene());
    MP_CameraResponse r;
    const uint16_t* images[3] = {f[0].data(), f[1].data(), f[2].data()};
    ASSERT_EQ(MP_RecoverResponse(W, H, 3, images, bracket::kTimes, 0.0f, &r), MP_SUCCESS);
    std::vector<float> first;
    Image firstMapped;
    for (int threads : {1, 3, 8}) {
        Threads scoped(threads);
        const std::vector<float> rad = merge(f, bracket::kTimes, &r);
        Image mapped(rad.size());
        ASSERT_EQ(MP_RadianceToMerged(W, H, rad.data(), 0.5f, mapped.data()), MP_SUCCESS);
        if (threads == 1) {
            first = rad;
            firstMapped = mapped;
        } else {
            EXPECT_TRUE(rad == first) << threads;
            EXPECT_TRUE(mapped == firstMapped) << threads;
        }
    }
}

TEST(RadianceMerge, DynamicsCurveRisesFromBlackToWhite)
{
    for (float v : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f}) {
        EXPECT_NEAR(MP_HDRDynamicsCurve(v, 0.0f), 0.0f, 1e-5f) << v;
        EXPECT_NEAR(MP_HDRDynamicsCurve(v, 1.0f), 1.0f, 1e-5f) << v;
        for (int i = 1; i <= 100; ++i)
            ASSERT_GT(MP_HDRDynamicsCurve(v, i / 100.0f), MP_HDRDynamicsCurve(v, (i - 1) / 100.0f)) << v << " " << i;
    }
    // A grey ramp over 12 stops maps to rising grey values; the slider changes the picture.
    const int n = 64;
    std::vector<float> ramp(static_cast<size_t>(n) * 3);
    for (int i = 0; i < n; ++i)
        ramp[3 * i] = ramp[3 * i + 1] = ramp[3 * i + 2] = std::exp2(-10.0f + 12.0f * i / (n - 1));
    Image low(ramp.size()), high(ramp.size());
    ASSERT_EQ(MP_RadianceToMerged(n, 1, ramp.data(), 0.2f, low.data()), MP_SUCCESS);
    ASSERT_EQ(MP_RadianceToMerged(n, 1, ramp.data(), 0.8f, high.data()), MP_SUCCESS);
    for (int i = 1; i < n; ++i)
        ASSERT_GE(low[3 * i + 1], low[3 * (i - 1) + 1]) << i;
    // The darkest and brightest samples end at black and white, within the percentiles' bin width.
    EXPECT_LE(low[1], 64);
    EXPECT_GE(low[3 * (n - 1) + 1], 65535 - 64);
    EXPECT_NE(low, high);
}

// A bluish colour over 12 stops, mapped beside a grey ramp of the same luminance (so of the same
// percentiles and display values): the colour's output has the grey's luminance and keeps the direction
// of its chroma, also at the top where scaling every channel by the luminance's gain would take blue past
// full scale (a blue sky under equal weights; before, blue was cut there and the sky's detail lost).
TEST(RadianceMerge, ColoursBrighterThanTheirLuminanceKeepLuminanceAndHue)
{
    using test_support::Weights;
    const Weights weights[] = {test_support::kProgramLuminanceWeights, test_support::kRec709LuminanceWeights,
                               {1.0f, 0.0f, 0.0f}};
    const float tint[3] = {0.8f, 1.0f, 1.25f};
    const int n = 96;
    for (const Weights& w : weights) {
        SCOPED_TRACE(testing::Message() << w[0] << " " << w[1] << " " << w[2]);
        const test_support::LuminanceWeightsScope scope(w);
        const float tintL = w[0] * tint[0] + w[1] * tint[1] + w[2] * tint[2];
        std::vector<float> colour(static_cast<size_t>(n) * 3), grey(colour.size());
        for (int i = 0; i < n; ++i) {
            const float e = std::exp2(-10.0f + 12.0f * i / (n - 1));
            for (int c = 0; c < 3; ++c) {
                colour[3 * i + c] = e * tint[c];
                grey[3 * i + c] = e * tintL;
            }
        }
        for (float dynamics : {0.2f, 0.5f, 0.8f}) {
            Image a(colour.size()), g(grey.size());
            ASSERT_EQ(MP_RadianceToMerged(n, 1, colour.data(), dynamics, a.data()), MP_SUCCESS);
            ASSERT_EQ(MP_RadianceToMerged(n, 1, grey.data(), dynamics, g.data()), MP_SUCCESS);
            // Chroma out_c - Y in the direction of tint_c / L - 1, shortened where blue meets full scale.
            const double direction = (tint[0] / tintL - 1.0) / (tint[2] / tintL - 1.0);
            double luminanceError = 0, directionError = 0;
            int atFullScale = 0;
            for (int i = 0; i < n; ++i) {
                const uint16_t* o = &a[3 * i];
                const double Y = g[3 * i];
                luminanceError = std::max(luminanceError, std::fabs(w[0] * o[0] + w[1] * o[1] + w[2] * o[2] - Y));
                const double red = o[0] - Y, blue = o[2] - Y;
                if (blue > 400.0)
                    directionError = std::max(directionError, std::fabs(red / blue - direction));
                atFullScale += o[2] == 65535 ? 1 : 0;
            }
            EXPECT_LE(luminanceError, 2.0) << dynamics;
            EXPECT_LE(directionError, 0.02) << dynamics;
            EXPECT_GE(atFullScale, 1) << dynamics << ": the top reaches full scale in blue";
        }
    }
}

// The mapping's histogram took the logarithm of an infinite luminance and converted it to an int: an
// infinite or NaN radiance maps to white or black and leaves the others' mapping as it was.
TEST(RadianceMerge, InfiniteRadianceMapsWithoutAnIntegerOverflow)
{
    std::vector<float> radiance(static_cast<size_t>(16) * 3);
    for (size_t i = 0; i < radiance.size(); ++i)
        radiance[i] = 0.01f * static_cast<float>(i / 3 + 1);
    Image marked(radiance.size());
    std::fill_n(radiance.begin() + 15 * 3, 3, INFINITY);
    std::fill_n(radiance.begin() + 14 * 3, 3, NAN);
    ASSERT_EQ(MP_RadianceToMerged(4, 4, radiance.data(), 0.5f, marked.data()), MP_SUCCESS);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(marked[15 * 3 + c], 65535);
        EXPECT_EQ(marked[14 * 3 + c], 0);
    }
    // The finite pixels still rise with their radiance.
    for (int i = 1; i < 14; ++i)
        EXPECT_GE(marked[3 * i + 1], marked[3 * (i - 1) + 1]) << i;
    EXPECT_GT(marked[13 * 3 + 1], marked[1]);
}

TEST(RadianceMerge, Refusals)
{
    Image img(12, 1000);
    const uint16_t* images[2] = {img.data(), img.data()};
    const uint16_t* none[2] = {img.data(), nullptr};
    const float e[2] = {1.0f, 2.0f}, bad[2] = {1.0f, 0.0f};
    std::vector<float> out(12, -1.0f);
    MP_CameraResponse r;
    EXPECT_EQ(MP_MergeRadiance(2, 2, 2, none, e, nullptr, nullptr, nullptr, 0, out.data(), 0, 2), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MergeRadiance(2, 2, 2, images, bad, nullptr, nullptr, nullptr, 0, out.data(), 0, 2), MP_NORESOLUTION);
    EXPECT_EQ(MP_MergeRadiance(2, 2, 2, images, e, nullptr, nullptr, nullptr, 2, out.data(), 0, 2), MP_NORESOLUTION);
    EXPECT_EQ(out, std::vector<float>(12, -1.0f));
    EXPECT_EQ(MP_RecoverResponse(2, 2, 1, images, e, 0.0f, &r), MP_NORESOLUTION);
    EXPECT_EQ(MP_RecoverResponse(2, 2, 2, images, bad, 0.0f, &r), MP_NORESOLUTION);
    EXPECT_EQ(MP_RecoverResponse(2, 2, 2, images, e, 0.0f, nullptr), MP_ZEROPOINTER);
    // Two flat frames hold nothing to recover a curve from: the linear response is written.
    EXPECT_EQ(MP_RecoverResponse(2, 2, 2, images, e, 0.0f, &r), MP_NOSTRUCTURE);
    EXPECT_NEAR(std::exp(r.logValue[0][128]), 128.0f / 255.0f, 1e-5f);
    EXPECT_EQ(MP_RadianceToMerged(0, 2, out.data(), 0.5f, img.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_RadianceToMerged(2, 2, nullptr, 0.5f, img.data()), MP_ZEROPOINTER);
    // Every weight 0 (all frames clipped): the shortest exposure's value, finite.
    Image white(12, 65535);
    const uint16_t* whites[2] = {white.data(), white.data()};
    ASSERT_EQ(MP_MergeRadiance(2, 2, 2, whites, e, nullptr, nullptr, nullptr, 1, out.data(), 0, 2), MP_SUCCESS);
    EXPECT_EQ(out, std::vector<float>(12, 2.0f));
}

}  // namespace
