// Colour and sky smoothing: flat images, the sharpness, the hue weight (1 - delta / 3)^24 of the
// neighbourhood's colour direction, and a walk that finds no neighbour.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/core/mathutil.h"
#include "engine/ops/footprint_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::filled;
using optest::Image;

constexpr const char* kColour = "MP_calcPixelColorSmooth";
constexpr const char* kSky = "MP_calcPixelSkySmooth";

std::unique_ptr<MP_Params> record(float sharpness, std::array<float, 3> target, float radius = 0.01f)
{
    auto p = optest::newParams();
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->p[0][0] = radius;  // 500 * 0.01 = 5
    MP_calcKernelWidths(MP_toInt(radius * 500.0f, 0, 500), p.get());
    p->p[1][0] = sharpness;
    std::copy(target.begin(), target.end(), p->p[2] + 2);
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

// The spatial weights of the footprint come from the engine's exponential table.
class ColourSmoothing : public ::testing::Test {
protected:
    void SetUp() override { MP_InitLookupTables(); }
};

TEST_F(ColourSmoothing, FlatImageComesBackWithinOneUnit)
{
    const Image in = filled(25, 20, {30000, 42000, 51000});
    for (const char* kernel : {kColour, kSky}) {
        const Image out = optest::applied(kernel, in, *record(0.5f, {0.39f, 0.5f, 0.74f}));
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], in.pixels[i], 1) << kernel;
    }
}

// Grey noise under the neutral target: at sharpness 0 (sigma = 0.002) every luminance difference counts as
// structure and little changes; at 1 (sigma = 2) small differences are smoothed away.
TEST_F(ColourSmoothing, SharpnessDecidesWhatCountsAsStructure)
{
    Image in(40, 40);
    for (int i = 0; i < 40 * 40; ++i)
        std::fill(in.pixels.begin() + 3 * i, in.pixels.begin() + 3 * i + 3, static_cast<uint16_t>(30000 + (i * 7919) % 1500));
    auto spread = [](const Image& img) {
        int lo = 65535, hi = 0;
        for (int y = 8; y < 32; ++y)
            for (int x = 8; x < 32; ++x)
                lo = std::min<int>(lo, img.at(x, y)[0]), hi = std::max<int>(hi, img.at(x, y)[0]);
        return hi - lo;
    };
    const int soft = spread(optest::applied(kColour, in, *record(1.0f, {1.0f, 1.0f, 1.0f})));
    const int sharp = spread(optest::applied(kColour, in, *record(0.0f, {1.0f, 1.0f, 1.0f})));
    EXPECT_GT(sharp, spread(in) * 8 / 10);
    EXPECT_LT(soft, spread(in) / 4);
}

// A slightly darker pixel in a flat neighbourhood moves most of the way to it at sharpness 1. Against the
// neutral target, a grey neighbourhood (delta = 0) lets all of that move through, one of the colour
// (1, 0.694, 0.694) (delta = 0.3) about 0.9^24 = 0.08 of it.
TEST_F(ColourSmoothing, HueWeightFollowsTheColourDirection)
{
    auto moved = [](std::array<uint16_t, 3> ground) {
        Image in = filled(21, 21, ground);
        for (int k = 0; k < 3; ++k)
            in.at(10, 10)[k] = static_cast<uint16_t>(ground[k] - 300);
        const Image out = optest::applied(kColour, in, *record(1.0f, {1.0f, 1.0f, 1.0f}));
        return (out.at(10, 10)[0] - in.at(10, 10)[0]) / 300.0;
    };
    const double grey = moved({33000, 33000, 33000});
    const double saturated = moved({40000, 27760, 27760});
    EXPECT_GT(grey, 0.8);
    EXPECT_NEAR(saturated / grey, std::pow(1.0 - 0.3004 / 3.0, 24.0), 0.015);
}

// A footprint whose lattice misses both columns of a two-pixel-wide image: with no neighbour the pixels
// keep their source instead of a mean of nothing.
TEST_F(ColourSmoothing, WalkWithoutNeighboursKeepsTheSource)
{
    auto p = record(0.5f, {0.39f, 0.5f, 0.74f});
    optest::setSparseFootprint(*p);
    const Image in = optest::randomImage(2, 4, 6);
    for (const char* kernel : {kColour, kSky})
        EXPECT_EQ(optest::applied(kernel, in, *p), optest::roundTripped(in)) << kernel;
}

}  // namespace
