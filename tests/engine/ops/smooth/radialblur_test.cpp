// Radial blur: length 0, angle 0, the centre pixel, corners whose arcs leave the image, the turn growing
// with the angle, and the tiled walk against every pixel's arc walked here one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/curves.h"
#include "engine/core/twins/radial_twin.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/footprint_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kRadial = "MP_calcPixelRadialBlur";

std::unique_ptr<MP_Params> record(float length, float angle, float mode = 0.0f, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = length;
    p->p[1][0] = angle;
    optest::setLayer(*p, 2, mode, opacity);
    return p;
}

// Length 0 takes no sample: the source through the float path, in the plain and the blending worker.
TEST(RadialBlur, LengthZeroReturnsTheSource)
{
    const Image in = optest::randomImage(33, 28, 1);
    EXPECT_EQ(optest::applied(kRadial, in, *record(0.0f, 0.2f)), optest::roundTripped(in));
    EXPECT_LE(optest::largestDifference(optest::applied(kRadial, in, *record(0.0f, 0.2f, 0.0f, 60.0f)),
                                        optest::roundTripped(in)),
              1);  // the opacity mix of two equal colours in floats
}

// Pixels a and b within one step in every channel (the mean of n equal samples can lose one to the float
// scaling).
bool near(const uint16_t* a, const uint16_t* b)
{
    for (int k = 0; k < 3; ++k)
        if (std::abs(a[k] - b[k]) > 1)
            return false;
    return true;
}

// Angle slider 0.5 does not turn: all samples fall on one pixel, the pixel itself or its neighbour above,
// to the left or above left.
TEST(RadialBlur, NoTurnShiftsByAtMostOnePixel)
{
    const Image in = optest::randomImage(40, 30, 2);
    const Image out = optest::applied(kRadial, in, *record(0.5f, 0.5f));
    const Image trip = optest::roundTripped(in);
    for (int y = 1; y < in.height; ++y)
        for (int x = 1; x < in.width; ++x) {
            bool found = false;
            for (auto [dx, dy] : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{-1, -1}})
                found = found || near(out.at(x, y), trip.at(x + dx, y + dy));
            ASSERT_TRUE(found) << x << "," << y;
        }
}

// With even sides the centre pixel lies at distance 0: every sample is the pixel itself. Elsewhere the
// image changes.
TEST(RadialBlur, CentrePixelKeepsItsValue)
{
    const Image in = optest::randomImage(40, 30, 3);
    const Image trip = optest::roundTripped(in);
    for (float angle : {0.0f, 0.3f, 0.9f}) {
        SCOPED_TRACE(angle);
        const Image out = optest::applied(kRadial, in, *record(1.0f, angle));
        EXPECT_TRUE(near(out.at(20, 15), trip.at(20, 15)));
        EXPECT_NE(out, trip);
    }
}

// A single bright pixel smeared along its arc: a longer turn spreads it over more pixels, and the two
// directions of the slider turn it to opposite sides.
TEST(RadialBlur, TheArcGrowsWithTheAngle)
{
    Image in(61, 61);
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 61; ++x)
            std::fill(in.at(x, y), in.at(x, y) + 3, x == 50 && y == 30 ? 65535 : 0);
    auto litPixels = [&](float angle, int* above) {
        const Image out = optest::applied(kRadial, in, *record(1.0f, angle));
        int lit = 0;
        *above = 0;
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 61; ++x)
                if (out.at(x, y)[0] > 0) {
                    ++lit;
                    *above += y < 30;
                }
        return lit;
    };
    int aboveSmall, aboveLarge, aboveOther;
    const int small = litPixels(0.45f, &aboveSmall), large = litPixels(0.3f, &aboveLarge);
    litPixels(0.7f, &aboveOther);
    EXPECT_GT(large, small);
    EXPECT_GT(small, 1);
    EXPECT_TRUE((aboveLarge > 0) != (aboveOther > 0));
}

// The device computes the sine table's entries where the processor looks them up: both must be the same
// numbers, or the two sides' samples drift apart.
TEST(RadialBlur, SineTableHoldsTheEntriesTheDeviceComputes)
{
    optest::applied(kRadial, optest::randomImage(12, 10, 4), *record(0.5f, 0.3f));
    int differing = -1;
    for (int i = 0; i < 65536 && differing < 0; ++i)
        if (MP_curveTable[i] != MP_twRadialTableSine(i))
            differing = i;
    EXPECT_EQ(differing, -1) << MP_curveTable[differing < 0 ? 0 : differing];
}

// Every pixel's arc walked on its own, sample by sample, as the operator's description gives it: the mean
// of the samples inside the image (all of them within half the shorter side less 5 of the centre), the
// source where none is.
Image walkedOneByOne(const Image& in, float length, float angle)
{
    Image out = optest::roundTripped(in);
    const int w = in.width, h = in.height;
    const int samples = MP_twRadialSamples(length, 1.0f);
    const unsigned step = static_cast<unsigned>(MP_twRadialStepUnits(angle, 1.0f));
    const float halfW = static_cast<float>(w) * 0.5f, halfH = static_cast<float>(h) * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float rx = static_cast<float>(x) - halfW, ry = static_cast<float>(y) - halfH;
            const float f = std::sqrt(rx * rx + ry * ry);
            const bool inside = f < static_cast<float>(std::min(w - 10, h - 10)) * 0.5f;
            unsigned g = static_cast<unsigned>(MP_twRadialStartUnits(rx, ry));
            uint32_t sum[3] = {0, 0, 0};
            int n = 0;
            for (int k = 0; k < samples; ++k, g += step) {
                const int i = MP_twRadialIndex(g);
                const int sx = MP_twRadialColumn(halfW, f, MP_curveTable[i]);
                const int sy = MP_twRadialRow(halfH, f, MP_curveTable[MP_twRadialCosineIndex(i)]);
                if (!inside && (sx < 0 || sx >= w || sy < 0 || sy >= h))
                    continue;
                for (int c = 0; c < 3; ++c)
                    sum[c] += in.at(sx, sy)[c];
                ++n;
            }
            if (n == 0)
                continue;
            const float scale = (1.0f / 65535.0f) / static_cast<float>(n);
            for (int c = 0; c < 3; ++c)
                out.at(x, y)[c] = MP_FrameTo16(static_cast<float>(sum[c]) * scale);
        }
    return out;
}

// Sizes that end inside a tile and inside a run of rows, one narrower than a tile, one shorter than the
// inner disc needs; short and long arcs turning either way. At half opacity the blending worker lands
// within a step of the midpoint of the source and the full effect.
TEST(RadialBlur, TiledWalkEqualsEveryPixelWalkedAlone)
{
    struct Case {
        int w, h;
        float length, angle;
    };
    // The last picture's outer arcs are long enough to be walked sample by sample, its inner ones not.
    const Case cases[] = {{70, 45, 1.0f, 0.0f}, {33, 70, 0.4f, 0.8f}, {97, 9, 1.0f, 1.0f},
                          {20, 66, 0.7f, 0.3f}, {250, 190, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " length " + std::to_string(c.length));
        const Image in = optest::randomImage(c.w, c.h, 40 + c.w);
        const Image full = optest::applied(kRadial, in, *record(c.length, c.angle));
        const Image expected = walkedOneByOne(in, c.length, c.angle);
        ASSERT_EQ(full, expected);
        const Image half = optest::applied(kRadial, in, *record(c.length, c.angle, 0.0f, 50.0f));
        const Image trip = optest::roundTripped(in);
        for (size_t i = 0; i < half.pixels.size(); ++i)
            ASSERT_LE(std::abs(2 * half.pixels[i] - trip.pixels[i] - full.pixels[i]), 3) << i;
    }
}

}  // namespace
