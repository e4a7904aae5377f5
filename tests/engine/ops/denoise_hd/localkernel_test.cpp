// Local kernel sharpen's preview form: with the engine's preview quality on, the large windows take the
// offsets of a quincunx lattice, each standing for a neighbour too, except in a frame of the window's radius
// around the image; the picture stays within 1 % of full scale of the whole window's at the 99.9th
// percentile, and every other run keeps the whole window's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/denoise_hd/hd_test_util.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using hdtest::ScopedPreviewQuality;
using optest::Image;

constexpr const char* kKernel = "MP_calcPixelLocalKernelSharpen";
constexpr int kW = 64, kH = 48;

// Radius value v (radius 15 v + 1), strength, artefact damping and noise weight; a plain layer.
std::unique_ptr<MP_Params> record(int radius, float strength, float artefacts)
{
    auto p = optest::newParams();
    p->p[0][0] = static_cast<float>(radius - 1) / 15.0f;
    p->p[1][0] = strength;
    p->p[2][0] = artefacts;
    p->p[3][0] = 0.5f;
    optest::setLayer(*p, 4, 0, 100);
    p->previewscalingfactor = 1.0f;
    return p;
}

// A photograph-like scene: a sky ramp over darker ground, a bright disc with a soft rim, a hard bar and a
// striped patch, under mild sensor noise.
Image scene()
{
    return hdtest::noisy(kW, kH, 400.0, 21, [](int x, int y) {
        double v = y < kH / 2 ? 50000.0 - 350.0 * y : 16000.0 + 150.0 * x;
        const double d = std::hypot(x - 20.0, y - 18.0);
        if (d < 11.0)
            v = 60000.0 - 30.0 * d * d;
        if (x > 40 && x < 45)
            v = 28000.0;
        if (x > 48 && y > 30 && y < 44)
            v = 9000.0 + 3000.0 * ((x / 2) % 2);
        return v;
    });
}

// A ramp under strong noise.
Image noisyRamp()
{
    return hdtest::noisy(kW, kH, 2500.0, 22, [](int x, int) { return 18000.0 + 450.0 * x; });
}

// Fine texture: crossed sines of periods near two and three pixels and a checker of 3-pixel squares.
Image texture()
{
    return hdtest::noisy(kW, kH, 600.0, 23, [](int x, int y) {
        return 32000.0 + 12000.0 * std::sin(2.9 * x) * std::sin(2.1 * y) + 6000.0 * ((x / 3 + y / 3) % 2);
    });
}

// The 99.9th percentile of the samples' absolute differences.
int percentile999(const Image& a, const Image& b)
{
    std::vector<int> d(a.pixels.size());
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    const size_t k = static_cast<size_t>(std::ceil(0.999 * static_cast<double>(d.size()))) - 1;
    std::nth_element(d.begin(), d.begin() + static_cast<ptrdiff_t>(k), d.end());
    return d[k];
}

Image previewOf(const Image& in, const MP_Params& p)
{
    ScopedPreviewQuality preview;
    return optest::applied(kKernel, in, p);
}

// 1 % of full scale, in 16-bit steps.
constexpr int kBound = 655;

// The smallest and the largest window the preview takes on its lattice, at full strength without damping
// (the slider ends, where the change is largest), on three kinds of picture. The sharpening moves each
// picture well beyond the bound, so a form that lost the taps' weights would show.
TEST(LocalKernelPreviewForm, StaysWithinOnePercentOfTheWholeWindowOnThreeKindsOfPicture)
{
    const Image pictures[] = {scene(), noisyRamp(), texture()};
    const char* names[] = {"scene", "noisy ramp", "texture"};
    const struct {
        int radius;
        float strength, artefacts;
    } cases[] = {{16, 1.0f, 0.0f}, {11, 1.0f, 0.0f}};
    for (const auto& c : cases)
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << names[k] << " radius " << c.radius << " strength " << c.strength
                                            << " artefacts " << c.artefacts);
            auto p = record(c.radius, c.strength, c.artefacts);
            ASSERT_EQ(MP_LocalKernelSharpenRadius(p.get()), c.radius);
            const Image exact = optest::applied(kKernel, pictures[k], *p);
            const Image fast = previewOf(pictures[k], *p);
            EXPECT_GT(hdtest::maxDifference(exact, pictures[k]), 2 * kBound);
            EXPECT_NE(fast, exact);
            EXPECT_LE(percentile999(fast, exact), kBound);
        }
}

// Without the preview quality the run takes every offset, and with it a window below the lattice's does too:
// the tap-by-tap form's pixels. On its lattice the tiled form still gives the tap-by-tap form's bits, shapes
// included.
TEST(LocalKernelPreviewForm, OnlyThePreviewsLargeWindowsTakeTheLattice)
{
    const float disc[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    const struct {
        int width, height, radius;
        bool preview, shapes;
    } cases[] = {{41, 37, 16, false, false}, {41, 37, 10, true, false}, {41, 37, 16, true, false},
                 {37, 33, 12, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " radius " << c.radius
                                        << (c.preview ? " preview" : "") << (c.shapes ? " shapes" : ""));
        const Image in = optest::randomImage(c.width, c.height, 40 + c.radius);
        auto p = record(c.radius, 0.5f, 0.75f);
        if (c.shapes)
            std::copy(disc, disc + 8, p->p[5]);
        MP_UI_SetPreviewQuality(c.preview ? 1 : 0);
        const Image tiled = optest::applied(kKernel, in, *p);
        MP_FrameSetShortcutsForTests(false);
        const Image plain = optest::applied(kKernel, in, *p);
        MP_UI_SetPreviewQuality(0);
        const Image whole = optest::applied(kKernel, in, *p);
        MP_FrameSetShortcutsForTests(true);
        EXPECT_EQ(tiled, plain);
        if (c.preview && c.radius >= 11)
            EXPECT_NE(tiled, whole);
        else
            EXPECT_EQ(tiled, whole);
    }
}

// The frame of the window's radius (11, rounded to 12) around the image takes every offset, the pixels inside
// it the lattice; the frame's strips and the two tiles between them in the long axis are cut at even places.
TEST(LocalKernelPreviewForm, TheFrameAroundTheImageKeepsEveryOffset)
{
    const int w = 41, h = 171, frame = 12, innerX = 28, innerY = 158;
    const Image in = optest::randomImage(w, h, 61);
    auto p = record(11, 0.5f, 0.75f);
    const Image whole = optest::applied(kKernel, in, *p);
    const Image fast = previewOf(in, *p);
    int inside = 0, changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool lattice = x >= frame && x < innerX && y >= frame && y < innerY;
            const bool same = std::equal(fast.at(x, y), fast.at(x, y) + 3, whole.at(x, y));
            if (!lattice)
                ASSERT_TRUE(same) << x << ", " << y;
            inside += lattice;
            changed += lattice && !same;
        }
    EXPECT_GT(changed, inside / 2);
}

}  // namespace
