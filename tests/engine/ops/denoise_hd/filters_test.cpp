// What the non-local-means operators do to pictures: uniform images stay, Gaussian noise goes without a
// shift of the mean, the masking curve and the local shapes choose between filtered and unfiltered
// pixels, the sharpeners' overshoot is clamped, and the masked operators blend through their mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/curves.h"
#include "engine/ops/denoise_hd/hd_test_util.h"

namespace {

using hdtest::Image;
using hdtest::Kernel;

// Mean and standard deviation of out - clean over the pixels whose windows lie inside the image (a margin
// of 17: search radius 15 and patch radius 2 at the quality used), where a ramp biases no window.
template <class Clean>
std::pair<double, double> residual(const Image& out, Clean clean)
{
    constexpr int m = 17;
    double sum = 0.0, sq = 0.0;
    int n = 0;
    for (int y = m; y < out.height - m; ++y)
        for (int x = m; x < out.width - m; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = out.at(x, y)[c] - clean(x, y);
                sum += d;
                sq += d * d;
                ++n;
            }
    const double mean = sum / n;
    return {mean, std::sqrt(sq / n - mean * mean)};
}

TEST(HDFilters, UniformImageComesBackUnchanged)
{
    const Image flat = frametest::flat(23, 19, 30000);
    for (const Kernel& k : hdtest::kernels()) {
        SCOPED_TRACE(k.name);
        for (float quality : {0.0f, 0.5f})
            EXPECT_LE(hdtest::maxDifference(optest::applied(k.name, flat, *hdtest::record(k, 1.0f, quality)), flat),
                      1);
    }
}

// Gaussian noise of 1500 (about 2.3 %) on a flat and on a ramp image: every denoiser at full strength
// takes most of it away and leaves the mean where it was.
TEST(HDFilters, GaussianNoiseLosesMostOfItsDeviationWithoutShiftingTheMean)
{
    struct Picture {
        const char* label;
        double (*clean)(int, int);
    } pictures[] = {{"flat", [](int, int) { return 30000.0; }},
                    {"ramp", [](int x, int y) { return 15000.0 + 300.0 * x + 100.0 * y; }}};
    for (const Picture& pic : pictures) {
        const Image in = hdtest::noisy(64, 52, 1500.0, 7, pic.clean);
        const auto [inMean, inDev] = residual(in, pic.clean);
        for (const Kernel& k : hdtest::kernels()) {
            if (k.sharpen)
                continue;
            SCOPED_TRACE(std::string(k.name) + " " + pic.label);
            auto p = hdtest::record(k, 1.0f, 0.3f);
            if (k.masked)
                p->p[5][0] = 1.0f;  // where the inverted detail mask allows: the flat parts
            const auto [mean, dev] = residual(optest::applied(k.name, in, *p), pic.clean);
            const double bound = k.masked ? 0.8 : 0.6;
            EXPECT_LT(dev, bound * inDev);
            EXPECT_NEAR(mean, inMean, 0.05 * inDev);
        }
    }
}

// A masking curve of 0 writes the unfiltered pixel (through the float round trip), of 1 the full result.
TEST(HDFilters, MaskingCurveChoosesUnfilteredOrFullResult)
{
    const Image in = hdtest::noisy(21, 17, 2500.0, 9, [](int, int) { return 25000.0; });
    Image roundTripped = in;
    for (uint16_t& v : roundTripped.pixels)
        v = optest::roundTrip(v);
    for (const Kernel& k : hdtest::kernels()) {
        if (k.masked)
            continue;
        SCOPED_TRACE(k.name);
        EXPECT_EQ(optest::applied(k.name, in, *hdtest::record(k, 1.0f, 0.3f, 0.0f)), roundTripped);
        EXPECT_GT(hdtest::maxDifference(optest::applied(k.name, in, *hdtest::record(k, 1.0f, 0.3f, 1.0f)), in), 500);
    }
}

// Blend mode 0, opacity 100 % and no shapes take the plain workers; they give the pixels of the blending
// workers (here chosen by an opacity a hair below 100 %, which moves no pixel by more than one step).
// Inside shapes only, a pixel of shape opacity 0 is copied unfiltered.
TEST(HDFilters, PlainWorkersMatchBlendingOnesAndShapesLimitTheEffect)
{
    const Image in = hdtest::noisy(24, 24, 2500.0, 13, [](int x, int) { return 20000.0 + 800.0 * x; });
    for (const Kernel& k : hdtest::kernels()) {
        if (k.masked)
            continue;
        SCOPED_TRACE(k.name);
        const Image plain = optest::applied(k.name, in, *hdtest::record(k, 1.0f, 0.3f));
        auto blended = hdtest::record(k, 1.0f, 0.3f);
        blended->p[k.curve + 1][1] = 99.9999f;
        EXPECT_LE(hdtest::maxDifference(optest::applied(k.name, in, *blended), plain), 1);

        auto shaped = hdtest::record(k, 1.0f, 0.3f);
        const float disc[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};  // a disc around the centre
        std::copy(disc, disc + 8, shaped->p[k.curve + 2]);
        const Image out = optest::applied(k.name, in, *shaped);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{23, 0}, std::pair{0, 23}, std::pair{23, 23}})
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(out.at(x, y)[c], optest::roundTrip(in.at(x, y)[c])) << x << "," << y;
        EXPECT_NE(out.at(12, 12)[0], optest::roundTrip(in.at(12, 12)[0]));
    }
}

// A small step next to black or white: the sharpened side would leave 0..1 and is held at 0 or 65535
// instead of wrapping.
TEST(HDFilters, SharpenOvershootAtAStepIsClamped)
{
    struct Step {
        uint16_t left, right;
        int column;        // the clamped column
        uint16_t clamped;  // its value
    } steps[] = {{0, 4000, 7, 0}, {61535, 65535, 8, 65535}};
    for (const Step& st : steps) {
        Image in(16, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                std::fill(in.at(x, y), in.at(x, y) + 3, x < 8 ? st.left : st.right);
        for (const Kernel& k : hdtest::kernels()) {
            if (!k.sharpen)
                continue;
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(st.left));
            auto p = hdtest::record(k, 1.0f, 0.3f);
            const Image out = optest::applied(k.name, in, *p);
            for (int y = 0; y < 12; ++y)
                EXPECT_EQ(out.at(st.column, y)[1], st.clamped) << y;
            const auto [lo, hi] = std::minmax_element(out.pixels.begin(), out.pixels.end());
            EXPECT_GE(*lo, std::min(st.left, st.right) == 0 ? 0 : 50000);
            EXPECT_LE(*hi, std::max(st.left, st.right) == 65535 ? 65535 : 15000);
        }
    }
}

}  // namespace
