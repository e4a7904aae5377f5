// Horizontal and vertical blur: the window from the drawn line, no blur below 8 pixels of extent, slanted
// lines, repeated edges without panorama wrap, and the glow.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/footprint_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kHor = "MP_calcPixelHorBlur";
constexpr const char* kVer = "MP_calcPixelVerBlur";

std::unique_ptr<MP_Params> record(std::array<float, 4> line, float glow = 0.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = glow;
    std::copy(line.begin(), line.end(), p->p[1]);
    optest::setCurve(*p, 2, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

// The image transposed, so one test serves both axes.
Image transposed(const Image& in)
{
    Image out(in.height, in.width);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            std::copy(in.at(x, y), in.at(x, y) + 3, out.at(y, x));
    return out;
}

// The default line on a 4000-pixel side spans 800 pixels: r = 100, so a single bright pixel spreads over
// exactly 201 pixels along the axis and nowhere across it.
TEST(AxisBlur, DefaultLineOnFourThousandPixelsGivesRadiusHundred)
{
    Image in(4000, 120);  // the box blur holds its radius below the image width, also along columns
    std::fill(in.at(2000, 60), in.at(2000, 60) + 3, 65535);
    const Image hor = optest::applied(kHor, in, *record({0.4f, 0.5f, 0.6f, 0.5f}));
    const Image ver = transposed(optest::applied(kVer, transposed(in), *record({0.5f, 0.4f, 0.5f, 0.6f})));
    for (const Image* out : {&hor, &ver}) {
        int lit = 0;
        for (int x = 0; x < 4000; ++x) {
            const bool on = out->at(x, 60)[0] > 0;
            lit += on;
            EXPECT_EQ(on, x >= 1900 && x <= 2100) << x;
            EXPECT_EQ(out->at(x, 0)[0], 0);
        }
        EXPECT_EQ(lit, 201);
    }
}

// Under 8 pixels of extent along the axis the radius is 0 and the image comes back through the float
// path; the extent across the axis changes nothing.
TEST(AxisBlur, ShortAndSlantedLines)
{
    const Image in = optest::randomImage(60, 50, 1);
    const Image roundTrip = optest::roundTripped(in);
    EXPECT_EQ(optest::applied(kHor, in, *record({0.5f, 0.5f, 0.6f, 0.9f})), roundTrip);  // 6 pixels
    EXPECT_EQ(optest::applied(kVer, in, *record({0.1f, 0.5f, 0.9f, 0.64f})), roundTrip);  // 7 pixels
    EXPECT_EQ(optest::applied(kHor, in, *record({0.2f, 0.1f, 0.6f, 0.9f})),
              optest::applied(kHor, in, *record({0.2f, 0.5f, 0.6f, 0.5f})));
    EXPECT_EQ(optest::applied(kVer, in, *record({0.1f, 0.2f, 0.9f, 0.8f})),
              optest::applied(kVer, in, *record({0.5f, 0.2f, 0.5f, 0.8f})));
}

// Beyond the border the edge pixel repeats, in panorama mode as well: a bright first column keeps
// (r + 1) / (2r + 1) of its value and the last column stays dark.
TEST(AxisBlur, EdgesRepeatAndPanoramaDoesNotWrap)
{
    Image in(40, 4);
    for (int y = 0; y < 4; ++y)
        std::fill(in.at(0, y), in.at(0, y) + 3, 63000);
    const auto p = record({0.0f, 0.5f, 0.5f, 0.5f});  // 20 pixels: r = 2
    const Image out = optest::applied(kHor, in, *p);
    EXPECT_NEAR(out.at(0, 2)[0], 63000 * 3 / 5.0, 2.0);
    EXPECT_EQ(out.at(39, 2)[0], 0);
    optest::ScopedPanorama panorama;
    EXPECT_EQ(optest::applied(kHor, in, *p), out);
    EXPECT_EQ(transposed(optest::applied(kVer, transposed(in), *record({0.5f, 0.0f, 0.5f, 0.5f}))), out);
}

// Full glow on a flat image: min(1, 0.707 (b^2 + v^2)) with b = v.
TEST(AxisBlur, GlowBrightensAFlatImage)
{
    Image in(30, 20);
    std::fill(in.pixels.begin(), in.pixels.end(), 40000);
    const double v = 40000.0 / 65535.0;
    for (const char* kernel : {kHor, kVer}) {
        const Image out = optest::applied(kernel, in, *record({0.2f, 0.2f, 0.8f, 0.8f}, 1.0f));
        for (uint16_t s : out.pixels)
            ASSERT_NEAR(s, std::min(1.0, 1.414 * v * v) * 65535.0, 3.0) << kernel;
    }
}

}  // namespace
