// The preview's faster form of the large-window non-local means: with the preview quality on, the UHD and U2HD
// windows that hold more candidates than the preview weighs take a sample of them, whose picture stays close to
// the whole window's; the form is taken only then, and a cancel ends it early.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/denoise_hd/hd_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using hdtest::Image;
using hdtest::kernelNamed;
using hdtest::ScopedPreviewQuality;

constexpr int kW = 112, kH = 84;

// A photograph-like scene: a sky ramp over a darker ground, discs and a bar of other colours with hard edges,
// soft shading and mild sensor noise.
Image scene()
{
    return hdtest::noisy(kW, kH, 500.0, 11, [](int x, int y) {
        double v = y < kH / 2 ? 52000.0 - 300.0 * y : 18000.0 + 120.0 * x;
        const double d1 = std::hypot(x - 30.0, y - 30.0), d2 = std::hypot(x - 80.0, y - 55.0);
        if (d1 < 14.0)
            v = 61000.0 - 900.0 * d1;
        if (d2 < 20.0)
            v = 9000.0 + 200.0 * (x % 7);
        if (x > 50 && x < 58)
            v = 30000.0;
        return v;
    });
}

// A flat ramp under strong noise.
Image noisyRamp()
{
    return hdtest::noisy(kW, kH, 2500.0, 12, [](int x, int) { return 20000.0 + 180.0 * x; });
}

// Fine texture: crossed sines of periods near two and three pixels, over a slow ramp, with some noise.
Image texture()
{
    return hdtest::noisy(kW, kH, 800.0, 13, [](int x, int y) {
        return 32000.0 + 14000.0 * std::sin(2.9 * x) * std::sin(2.1 * y) + 5000.0 * ((x / 3 + y / 3) % 2) + 40.0 * y;
    });
}

// The 99.9th percentile of the samples' absolute differences.
int percentile999(const Image& a, const Image& b)
{
    std::vector<int> d(a.pixels.size());
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    const size_t k = std::min(d.size() - 1, static_cast<size_t>(std::ceil(0.999 * static_cast<double>(d.size()))) - 1);
    std::nth_element(d.begin(), d.begin() + static_cast<ptrdiff_t>(k), d.end());
    return d[k];
}

struct Case {
    const char* name;
    float strength;
    float quality;  // U2HD 1: radius 50, 0.6: 30, 0.7: 35; UHD 1: 20
    int bound;      // in 16-bit steps at the 99.9th percentile
};

// At the sliders' ends the bound is 1 % of full scale (655 steps) on each kind of picture; on these small
// pictures nearly every window is cut by the borders, so this also holds the sample's clipped counts and the
// clipped window totals to the exact form's. Where the weights are peaked on the few most similar candidates
// the sample can miss them, and 2.5 % is held: settings between the ends, and the luma filter at "Schärfe" 0,
// whose only weights are those of the rare candidates whose patches match to within one step. The per-channel
// filter at "Schärfe" 0 weighs the pixel alone, where a correction that did not leave the core to itself would
// add the sample's noise. A sample whose counts did not stand for their cells, or totals over other candidates
// than the sample's, lie far outside these.
const Case kCases[] = {
    {"MP_calcPixelDeNoiseU2HD", 1.0f, 1.0f, 655},      {"MP_calcPixelDeNoiseU2HD", 0.0f, 1.0f, 655},
    {"MP_calcPixelDeNoiseUHD", 1.0f, 1.0f, 655},       {"MP_calcPixelDeNoiseLumU2HD", 1.0f, 1.0f, 655},
    {"MP_calcPixelU2HDLumSharpen", 1.0f, 1.0f, 655},   {"MP_calcPixelDeNoiseLumU2HD", 0.0f, 1.0f, 1638},
    {"MP_calcPixelDeNoiseU2HD", 0.4f, 0.6f, 1638},     {"MP_calcPixelDeNoiseLumU2HD", 0.5f, 0.7f, 1638},
};

TEST(HDPreviewForm, StaysWithinItsBoundOfTheExactFormOnThreeKindsOfPicture)
{
    const Image pictures[] = {scene(), noisyRamp(), texture()};
    for (const Case& c : kCases) {
        auto p = hdtest::record(kernelNamed(c.name), c.strength, c.quality);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << c.name << " strength " << c.strength << " quality " << c.quality
                                            << " picture " << k);
            const Image exact = optest::applied(c.name, pictures[k], *p);
            Image fast;
            {
                ScopedPreviewQuality preview;
                fast = optest::applied(c.name, pictures[k], *p);
            }
            // With any strength the filter moves these pictures far more than the bound.
            if (c.strength > 0.0f) {
                ASSERT_GT(optest::largestDifference(exact, pictures[k]), 2 * c.bound);
                EXPECT_NE(fast, exact);
            }
            EXPECT_LE(percentile999(fast, exact), c.bound);
        }
    }
}

// Windows that the preview weighs whole, the HD scales and every run without the preview quality are the exact
// form's pixels.
TEST(HDPreviewForm, WindowsWithinTheBudgetKeepTheExactPixels)
{
    const Image in = scene();
    const Case cases[] = {{"MP_calcPixelDeNoiseU2HD", 1.0f, 0.145f},  // radius 8: 145 candidates
                          {"MP_calcPixelDeNoiseLumUHD", 1.0f, 0.0f},   // radius 11: 265
                          {"MP_calcPixelDeNoiseHD", 1.0f, 1.0f},
                          {"MP_calcPixelHDLumSharpen", 1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = hdtest::record(kernelNamed(c.name), c.strength, c.quality);
        const Image exact = optest::applied(c.name, in, *p);
        ScopedPreviewQuality preview;
        EXPECT_EQ(optest::applied(c.name, in, *p), exact);
    }
}

TEST(HDPreviewForm, GivesTheSamePixelsForEveryThreadCount)
{
    ScopedPreviewQuality preview;
    for (const char* name : {"MP_calcPixelDeNoiseU2HD", "MP_calcPixelU2HDLumSharpen"}) {
        SCOPED_TRACE(name);
        auto p = hdtest::record(kernelNamed(name), 1.0f, 1.0f);
        optest::expectSameForEveryThreadCount(name, texture(), *p);
    }
}

// A cancel set before the run: the filter starts no unit and the driver says it was cancelled.
TEST(HDPreviewForm, ACancelEndsTheRunWithTheCancelCode)
{
    for (const bool preview : {false, true}) {
        MP_UI_SetPreviewQuality(preview ? 1 : 0);
        for (const char* name : {"MP_calcPixelDeNoiseU2HD", "MP_calcPixelDeNoiseLumU2HD"}) {
            SCOPED_TRACE(testing::Message() << name << " preview " << preview);
            Image in = noisyRamp(), out(kW, kH);
            auto p = hdtest::record(kernelNamed(name), 1.0f, 1.0f);
            MP_UI_SetCancelCalculation(1);
            const int result = optest::run(name, in, out, *p);
            MP_UI_SetCancelCalculation(0);
            EXPECT_EQ(result, MP_CANCELLED);
            EXPECT_EQ(std::count(out.pixels.begin(), out.pixels.end(), 0), static_cast<ptrdiff_t>(out.pixels.size()));
        }
    }
    MP_UI_SetPreviewQuality(0);
}

// A cancel that comes while the filter runs (at its first progress report, after the first of the luma
// filter's six passes at radius 50): the later passes start nothing, so the rows below the first pass stay
// as they were, and the driver says it was cancelled.
TEST(HDPreviewForm, ACancelWhileRunningStopsAfterThePass)
{
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(testing::Message() << "preview " << preview);
        MP_UI_SetPreviewQuality(preview ? 1 : 0);
        Image in = noisyRamp(), out(kW, kH);
        auto p = hdtest::record(kernelNamed("MP_calcPixelDeNoiseLumU2HD"), 1.0f, 1.0f);
        const MP_ProgressHook saved = MP_SetProgressHook([](int, float) { MP_UI_SetCancelCalculation(1); });
        const int result = optest::run("MP_calcPixelDeNoiseLumU2HD", in, out, *p);
        MP_SetProgressHook(saved);
        MP_UI_SetCancelCalculation(0);
        MP_UI_SetPreviewQuality(0);
        EXPECT_EQ(result, MP_CANCELLED);
        EXPECT_NE(*out.at(kW / 2, 2), 0);
        for (int y = kH / 2; y < kH; ++y)
            ASSERT_EQ(*out.at(kW / 2, y), 0) << "row " << y;
    }
}

}  // namespace
