// Channel and edge-preserving image smoothing: radius and loop step of the footprint, the mix sliders
// against a naive bilateral mean, panorama columns, shapes, the masking curve and the sharpness slider.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::largestDifference;
using optest::rolledRight;

using optest::Image;

constexpr const char* kChannel = "MP_calcPixelChannelSmooth";
constexpr const char* kImage = "MP_calcPixelImageSmooth";

// Radius slider `radius`, the header as the run-kernel operation fills it for that radius.
std::unique_ptr<MP_Params> record(float radius)
{
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(static_cast<int>(radius * 500.0f), p.get());
    return p;
}

// Channel smoothing with mix amounts red, green, blue; layer 4 plain.
std::unique_ptr<MP_Params> channelRecord(float radius, float red, float green, float blue)
{
    auto p = record(radius);
    p->p[1][0] = red, p->p[2][0] = green, p->p[3][0] = blue;
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    return p;
}

// Image smoothing with sharpness and a flat masking curve at `curve`; layer 3 plain.
std::unique_ptr<MP_Params> imageRecord(float radius, float sharpness, float curve)
{
    auto p = record(radius);
    p->p[1][0] = sharpness;
    optest::setCurve(*p, 2, frametest::flatKnots(curve));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

// Soft noise around a mid grey, so luminance differences stay small and every sample counts.
Image softNoise(int w, int h, uint32_t seed)
{
    Image img = optest::randomImage(w, h, seed);
    for (uint16_t& v : img.pixels)
        v = static_cast<uint16_t>(25000 + v % 6000);
    return img;
}


class Bilateral : public ::testing::Test {
protected:
    void SetUp() override { MP_InitLookupTables(); }
};

TEST_F(Bilateral, RadiusAndLoopStepOfTheFootprint)
{
    struct Case {
        float value;
        int loopstep;
        float multiplier;
        int radius, step;
    } cases[] = {
        {0.0f, 1, 11.375f, 1, 1},     // radius 0 still walks the 3 x 3 neighbourhood
        {0.0f, 3, 11.375f, 1, 3},     // quality low: only the offsets -1 and 2 of the lattice
        {0.02f, 1, 11.375f, 10, 1},
        {0.5f, 1, 11.375f, 230, 23},  // 250 lowered to a multiple of 1 + 250 / 11
        {0.5f, 1, 0.0f, 1, 251},      // a multiplier below 1 divides by 1: step 251, radius lowered to 0, so 1
        {9.0f, 1, 11.375f, 460, 46},  // held to 500 first
    };
    for (const Case& c : cases) {
        auto p = optest::newParams();
        p->loopstep = c.loopstep;
        p->cpu_loopstep_mulitplier = c.multiplier;
        p->previewscalingfactor = 1.0f;
        p->unit_kernel_multiplier = 1.0f;
        const MP_FootprintSize size = MP_FootprintSizeOf(p.get(), c.value, 500.0f);
        EXPECT_EQ(size.radius, c.radius) << c.value;
        EXPECT_EQ(size.step, c.step) << c.value;
    }
}

// Naive bilateral mean of channel c at (x, y) for radius r and step 1 without panorama: every sample of the
// record's footprint inside the image, weight exp-table(d^2 / (2 r^2)) / (|dL| / 65535 + 0.05) with the
// 14-bit luminance of the record's weights.
float naiveMean(const Image& img, const MP_Params& p, int r, int x, int y, int c)
{
    auto lum = [&](int u, int v) {
        const uint16_t* q = img.at(u, v);
        return (static_cast<int>(p.lumr * 16384) * q[0] + static_cast<int>(p.lumg * 16384) * q[1] +
                static_cast<int>(p.lumb * 16384) * q[2]) >>
               14;
    };
    const float scale = 65535.0f / (static_cast<float>(r) * 2.0f * static_cast<float>(r));
    double sw = 0, sc = 0;
    for (int dy = -r; dy <= r; ++dy) {
        if (y + dy < 0 || y + dy >= img.height)
            continue;
        const int l = p.lx[500 + dy];
        for (int dx = -l; dx <= l; ++dx) {
            if (x + dx < 0 || x + dx >= img.width)
                continue;
            const int k = std::min(static_cast<int>(static_cast<float>(dx * dx + dy * dy) * scale), 65535);
            const double w = MP_expLUT[k] / (std::abs(lum(x + dx, y + dy) - lum(x, y)) / 65535.0 + 0.05);
            sw += w;
            sc += w * img.at(x + dx, y + dy)[c];
        }
    }
    return static_cast<float>(sc / sw);
}

// All mix sliders at 0 give the source bit for bit; a slider at 1 replaces its channel by the bilateral
// mean (checked against the naive loop, edges included) and leaves the other two.
TEST_F(Bilateral, MixSlidersChooseSourceOrBilateralMeanPerChannel)
{
    const Image in = optest::randomImage(17, 13, 21);
    EXPECT_EQ(optest::applied(kChannel, in, *channelRecord(0.006f, 0, 0, 0)), in);
    for (int channel = 0; channel < 3; ++channel) {
        SCOPED_TRACE(channel);
        auto p = channelRecord(0.006f, channel == 0, channel == 1, channel == 2);
        const Image out = optest::applied(kChannel, in, *p);
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    if (c != channel)
                        ASSERT_EQ(out.at(x, y)[c], in.at(x, y)[c]);
                    else
                        ASSERT_NEAR(out.at(x, y)[c], naiveMean(in, *p, 3, x, y, c), 1.5) << x << "," << y;
                }
    }
}

// In panorama mode a pixel at the left edge takes samples from the right edge of its own rows; without it
// the right edge is out of reach. Rows never wrap: the top row does not see the bottom row.
TEST_F(Bilateral, PanoramaWrapsColumnsButNotRows)
{
    Image in = frametest::flat(20, 9, 30000);
    for (int y = 0; y < in.height; ++y)
        in.at(19, y)[0] = 36000;  // the rightmost column is redder
    for (int x = 0; x < in.width; ++x)
        in.at(x, 8)[1] = 36000;  // the bottom row is greener
    auto p = channelRecord(0.006f, 1, 1, 1);
    {
        optest::ScopedPanorama off(0);
        const Image out = optest::applied(kChannel, in, *p);
        EXPECT_NEAR(out.at(0, 4)[0], 30000, 1);
    }
    optest::ScopedPanorama on;
    const Image out = optest::applied(kChannel, in, *p);
    EXPECT_GT(out.at(0, 4)[0], 30100);
    EXPECT_NEAR(out.at(0, 0)[1], 30000, 1);
}

// Where the shape's opacity is 0 the pixel keeps its source, through the float round trip.
TEST_F(Bilateral, ShapeOpacityZeroKeepsTheSource)
{
    const Image in = softNoise(30, 30, 22);
    auto p = channelRecord(0.01f, 1, 1, 1);
    const float shape[8] = {1, 0.2f, 0.2f, 0.5f, 0.5f, 1, 0.5f, 0.5f};  // a small disc at the centre
    std::copy(shape, shape + 8, p->p[5]);
    const Image out = optest::applied(kChannel, in, *p);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.at(1, 1)[c], optest::roundTrip(in.at(1, 1)[c]));
    EXPECT_NE(out.at(15, 15)[0], in.at(15, 15)[0]);
}

// Image smoothing: a masking curve at 0 gives the source; at 1 with sharpness 1 the result comes close to
// the bilateral mean of channel smoothing, with sharpness 0 close to the source.
TEST_F(Bilateral, ImageSmoothingFollowsItsCurveAndSharpness)
{
    const Image in = softNoise(24, 20, 23);
    EXPECT_EQ(optest::applied(kImage, in, *imageRecord(0.01f, 1.0f, 0.0f)), in);
    const Image mean = optest::applied(kChannel, in, *channelRecord(0.01f, 1, 1, 1));
    const Image soft = optest::applied(kImage, in, *imageRecord(0.01f, 1.0f, 1.0f));
    const Image sharp = optest::applied(kImage, in, *imageRecord(0.01f, 0.0f, 1.0f));
    EXPECT_LT(largestDifference(soft, mean), 150);
    EXPECT_GT(largestDifference(in, mean), 1500);
    EXPECT_LT(largestDifference(sharp, in), largestDifference(in, mean) / 5);
}

}  // namespace
