// Erode and dilate: radius 0 keeps the image, the window weights exp(-kappa) and exp(-2 kappa) at both
// ends of the sharpness slider, the fractional last pass, a flat image, and the vector rows against the
// plain ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kErode = "MP_calcPixelErode";
constexpr const char* kDilate = "MP_calcPixelDilate";

std::unique_ptr<MP_Params> record(float radius, float sharpness)
{
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = sharpness;
    optest::setCurve(*p, 2, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

Image flat(int w, int h, uint16_t v)
{
    Image img(w, h);
    std::fill(img.pixels.begin(), img.pixels.end(), v);
    return img;
}

TEST(ErodeDilate, RadiusZeroKeepsTheSource)
{
    const Image in = optest::randomImage(23, 17, 1);
    for (const char* kernel : {kErode, kDilate})
        EXPECT_EQ(optest::applied(kernel, in, *record(0.0f, 0.75f)), in) << kernel;
}

// One full pass (radius 0.1; its second pass has strength 0). Erosion: a bright pixel on a dark ground
// takes the weighted mean of its window, in which every pixel is darker than it or as dark as its own
// fixed-point luminance. Dilation: a dark pixel with a brighter edge neighbour and a brighter corner
// neighbour takes their mean weighted exp(-kappa) : exp(-2 kappa). kappa = 0.5 at sharpness 0 and 1.48
// at 1.
TEST(ErodeDilate, WindowWeightsFollowTheSharpness)
{
    const double dark = 8000, bright = 60000, corner = 40000;
    for (auto [sharpness, kappa] : {std::pair{0.0f, 0.5}, std::pair{1.0f, 1.48}}) {
        SCOPED_TRACE(sharpness);
        const double e1 = std::exp(-kappa), e2 = std::exp(-2.0 * kappa);
        Image spot = flat(7, 7, 8000);
        std::fill(spot.at(3, 3), spot.at(3, 3) + 3, 60000);
        const Image eroded = optest::applied(kErode, spot, *record(0.1f, sharpness));
        EXPECT_NEAR(eroded.at(3, 3)[0], (bright + (4 * e1 + 4 * e2) * dark) / (1 + 4 * e1 + 4 * e2), 1.0);
        EXPECT_NEAR(eroded.at(1, 1)[0], 8000, 1);  // the dark ground keeps its value

        Image pair = flat(7, 7, 8000);
        std::fill(pair.at(2, 3), pair.at(2, 3) + 3, 60000);   // left of (3, 3)
        std::fill(pair.at(4, 4), pair.at(4, 4) + 3, 40000);   // below right of (3, 3)
        const Image dilated = optest::applied(kDilate, pair, *record(0.1f, sharpness));
        EXPECT_NEAR(dilated.at(3, 3)[1], (e1 * bright + e2 * corner) / (e1 + e2), 1.0);
        EXPECT_EQ(dilated.at(2, 3)[1], 60000);  // nothing in its window is brighter
    }
}

// Radius 0.25 runs passes of strength 1, 1 and 0.5: halfway between two full passes (radius 0.2) and three
// (radius 0.3).
TEST(ErodeDilate, FractionalRadiusRunsAPartialLastPass)
{
    const Image in = optest::randomImage(31, 23, 2);
    for (const char* kernel : {kErode, kDilate}) {
        SCOPED_TRACE(kernel);
        const Image two = optest::applied(kernel, in, *record(0.2f, 0.5f));
        const Image half = optest::applied(kernel, in, *record(0.25f, 0.5f));
        const Image three = optest::applied(kernel, in, *record(0.3f, 0.5f));
        EXPECT_NE(two, three);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_NEAR(half.pixels[i], (two.pixels[i] + three.pixels[i]) / 2.0, 1.5) << i;
    }
}

// A flat image: all window pixels take part or none, and their mean is the pixel's own colour (a pass may
// lose one step to the truncation). A masking curve at 0 leaves every pass without effect.
TEST(ErodeDilate, FlatImageAndZeroMaskingKeepTheImage)
{
    const Image in = flat(13, 9, 23456);
    const Image noise = optest::randomImage(13, 9, 3);
    for (const char* kernel : {kErode, kDilate}) {
        SCOPED_TRACE(kernel);
        const Image out = optest::applied(kernel, in, *record(0.1f, 0.5f));
        for (uint16_t v : out.pixels)
            ASSERT_NEAR(v, 23456, 1);
        auto masked = record(1.0f, 0.5f);
        optest::setCurve(*masked, 2, frametest::flatKnots(0.0f));
        EXPECT_EQ(optest::applied(kernel, noise, *masked), noise);
    }
}

// The vector rows against the plain ones, bit for bit: every width up to 67 (no vector block, one, several,
// with leftovers of every length), heights 1 to 5, both edge modes, one pass and three (strengths 1, 1 and
// 0.5), both ends of the sharpness slider, and masking curves that keep, mix in and drop the move.
TEST(ErodeDilate, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float radius, sharpness;
        std::array<float, 12> knots;
    };
    const Case cases[] = {
        {"one pass", 0.1f, 0.75f, frametest::flatKnots(1.0f)},
        {"partial passes", 0.25f, 0.0f, optest::kDiagonalKnots},
        {"half mask", 0.1f, 1.0f, frametest::flatKnots(0.5f)},
        {"no mask", 0.1f, 0.5f, frametest::flatKnots(0.0f)},
    };
    for (const Case& c : cases) {
        auto p = record(c.radius, c.sharpness);
        optest::setCurve(*p, 2, c.knots);
        for (int w = 1; w <= 67; ++w) {
            const Image in = optest::randomImage(w, 1 + w % 5, 200 + w);
            for (const char* kernel : {kErode, kDilate})
                for (bool panorama : {false, true}) {
                    SCOPED_TRACE(std::string(c.name) + " " + kernel + " width " + std::to_string(w) +
                                 (panorama ? " panorama" : ""));
                    optest::ScopedPanorama scoped(panorama ? 1 : 0);
                    const Image vector = optest::applied(kernel, in, *p);
                    optest::ScopedVectorCap plain;
                    ASSERT_EQ(vector, optest::applied(kernel, in, *p));
                }
        }
    }
}

}  // namespace
