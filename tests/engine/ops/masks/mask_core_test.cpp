#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/masks/mask_core.h"

namespace {

using Plane = std::vector<uint16_t>;

std::unique_ptr<MP_Params> record()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    return p;
}

struct MaskSteps : ::testing::Test {
    int savedMask = MP_UI_GetArtifactFilter();
    int savedThreads = MP_UI_GetThreadCount();
    void TearDown() override
    {
        MP_UI_SetArtifactFilter(savedMask);
        MP_UI_SetThreadCountForTests(savedThreads);
    }
};

TEST_F(MaskSteps, NormaliseStretchesToZeroAnd65532AndLeavesAnEvenPlane)
{
    auto p = record();
    Plane plane = {100, 200, 150, 100, 200, 200};
    MP_normaliseMask(plane.data(), 3, 2, p.get());
    EXPECT_EQ(plane, (Plane{0, 65532, 4 * (16383 * 50 / 100), 0, 65532, 65532}));
    Plane even(12, 777);
    MP_normaliseMask(even.data(), 4, 3, p.get());
    EXPECT_EQ(even, Plane(12, 777));
}

TEST_F(MaskSteps, LuminanceUsesTheRecordOrTheColourRatioWeights)
{
    auto p = record();
    const std::vector<uint16_t> image = {40000, 20000, 8000, 65535, 65535, 65535};
    const std::vector<uint16_t> weights = {16384, 8192, 8191, 0, 0, 32767};
    Plane plane(2);
    MP_UI_SetArtifactFilter(0);  // weights ignored: 14-bit record weights 4096, 8192, 4096
    MP_calcMaskLuminance(image.data(), weights.data(), plane.data(), 2, 1, p.get());
    EXPECT_EQ(plane, (Plane{(4096 * 40000 + 8192 * 20000 + 4096 * 8000) >> 14, 65535}));
    MP_UI_SetArtifactFilter(0x100);
    MP_calcMaskLuminance(image.data(), weights.data(), plane.data(), 2, 1, p.get());
    EXPECT_EQ(plane, (Plane{(16384 * 40000 + 8192 * 20000 + 8191 * 8000) >> 15, (32767 * 65535) >> 15}));
}

TEST_F(MaskSteps, DetailMaskIsTheFloorOnFlatPlanesAndRisesAtEdgesOnAnyBandCount)
{
    const int w = 37, h = 29;
    auto p = record();
    // Level 0.5: k = 0.8 - 0.799 sqrt(0.5), floor e = (0.5 x 0.99 + 0.01) x 0.0001; flat gives e^k.
    const float k = 0.8f - 0.799f * std::sqrt(0.5f);
    const float e = (0.5f * 0.99f + 0.01f) * 0.0001f;
    const uint16_t flatValue = static_cast<uint16_t>(std::pow(e, k) * 65535.0f);
    Plane flat(size_t(w) * h, 30000), out(flat.size());
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, 8, w, h, flat.data(), out.data(), p.get());
    EXPECT_EQ(out, Plane(flat.size(), flatValue));
    MP_calcDetailMask(0.5f, 0.0f, -1.0f, 1, 8, w, h, flat.data(), out.data(), p.get());
    EXPECT_EQ(out, Plane(flat.size(), static_cast<uint16_t>(65535 - flatValue)));

    Plane noisy(flat.size());
    std::mt19937 rng(3);
    for (auto& v : noisy)
        v = static_cast<uint16_t>(rng() % 4000 + (rng() % 5 == 0 ? 40000 : 0));
    Plane first(flat.size());
    MP_UI_SetThreadCountForTests(1);
    MP_calcDetailMask(0.5f, 0.3f, 1.0f, 1, 1, w, h, noisy.data(), first.data(), p.get());
    for (int bands : {3, 8, 64}) {
        MP_calcDetailMask(0.5f, 0.3f, 1.0f, 1, bands, w, h, noisy.data(), out.data(), p.get());
        ASSERT_EQ(out, first) << bands << " bands";
    }
    int above = 0;
    for (uint16_t v : first)
        above += v > flatValue;
    EXPECT_GT(above, w * h / 2);
}

TEST_F(MaskSteps, MaskedBlendKeepsAfterUnderWhiteAndRestoresBeforeUnderBlack)
{
    const int w = 5, h = 3;
    const size_t n = size_t(w) * h;
    std::vector<uint16_t> before(3 * n, 65535), after(3 * n, 0);
    Plane white(n, 65535), black(n, 0);
    // White: (16383 x 0 + 1 x 65535) >> 14 = 3, the before image's 1/16384 share.
    MP_blendWithMask(w, h, before.data(), after.data(), white.data());
    EXPECT_EQ(after, std::vector<uint16_t>(3 * n, 3));
    MP_blendWithMask(w, h, before.data(), after.data(), black.data());
    EXPECT_EQ(after, before);
    // A missing buffer changes nothing.
    std::vector<uint16_t> untouched(3 * n, 7);
    MP_blendWithMask(w, h, before.data(), untouched.data(), nullptr);
    EXPECT_EQ(untouched, std::vector<uint16_t>(3 * n, 7));
}

TEST_F(MaskSteps, InvertOnlyWithFlagAndSmoothOnlyFromRadiusOne)
{
    auto p = record();
    const int w = 9, h = 7;
    Plane plane(size_t(w) * h, 0);
    plane[size_t(w) * 3 + 4] = 65535;
    Plane copy = plane;
    MP_invertMask(plane.data(), w, h, 0, p.get());
    EXPECT_EQ(plane, copy);
    MP_invertMask(plane.data(), w, h, 1, p.get());
    EXPECT_EQ(plane[0], 65535);
    EXPECT_EQ(plane[size_t(w) * 3 + 4], 0);
    MP_invertMask(plane.data(), w, h, 1, p.get());
    ASSERT_EQ(plane, copy);

    MP_smoothMask(plane.data(), w, h, 0.99f);
    EXPECT_EQ(plane, copy);
    MP_smoothMask(plane.data(), w, h, 1.0f);
    EXPECT_LT(plane[size_t(w) * 3 + 4], 65535);
    EXPECT_GT(plane[size_t(w) * 3 + 5], 0);
    EXPECT_EQ(plane[size_t(w) * 3 + 6], 0);  // one pass of radius 1 reaches one pixel
}

}  // namespace
