// Pencil and colour pencil: the line strength against a plain evaluation of its rule, paper and strokes,
// and the smallest reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kPencil = "MP_calcPixelPencilPaint";
constexpr const char* kColourPencil = "MP_calcPixelColorPencilPaint";

std::unique_ptr<MP_Params> drawing(float width, float hardness, int half)
{
    auto p = optest::newParams();
    p->p[0][0] = width;
    p->p[1][0] = hardness;
    optest::setCurve(*p, 2, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    p->previewscalingfactor = 0.1f;  // reach 2
    p->unit_kernel_multiplier = 1.0f;
    for (short& n : p->lx)
        n = static_cast<short>(half);
    return p;
}

// The rule evaluated directly at pixel (x, y) of `in`, reach 2, half-width `half`, curve 1, with the strength
// read `step` 16-bit steps off the exact index (a float mean may fall on either side of a step).
double expectedChannel(const optest::Image& in, int x, int y, int c, int half, double power, double hardness,
                       bool colour, int step)
{
    const int wr = int(0.3333f * 16384.0f), wg = int(0.3334f * 16384.0f), wb = wr;
    auto lum = [&](int px, int py) {
        const uint16_t* s = in.at(px, py);
        return (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
    };
    const int l0 = lum(x, y);
    double sum = 0.0;
    int count = 0;
    for (int ky = -2; ky <= 2; ++ky)
        for (int kx = -half; kx <= half; ++kx) {
            if (y + ky < 0 || y + ky >= in.height || x + kx < 0 || x + kx >= in.width)
                continue;
            sum += std::pow(std::abs(lum(x + kx, y + ky) - l0) / 65535.0, power + 0.001);
            ++count;
        }
    const double e = (sum / count - 0.4) * 1.66666;
    const double index = std::clamp(std::floor(e * 65535.0) + step, 0.0, 65535.0);
    const double f = e < 0.0 ? 0.0 : std::pow(index / 65535.0, hardness);
    const double k = in.at(x, y)[c] / 65535.0;
    return (colour ? k * f + (1.0 - f) : 1.0 - f) * 65535.0;
}

TEST(PencilPaint, EveryPixelFollowsTheLineStrengthRule)
{
    optest::Image in = optest::randomImage(13, 11, 21);
    // Dark and light blocks, so that both paper and strokes occur.
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            for (int c = 0; c < 3; ++c)
                in.at(x, y)[c] = static_cast<uint16_t>(((x / 3 + y / 4) % 2 ? 52000 : 3000) + in.at(x, y)[c] / 16);
    for (const char* kernel : {kPencil, kColourPencil}) {
        for (float hardness : {0.0f, 0.5f, 1.0f}) {
            const optest::Image out = optest::applied(kernel, in, *drawing(0.75f, hardness, 1));
            const double power = 1.0 - (0.75 * 0.16 + 0.74);
            const double h = (1.0 - hardness) * 0.5 + 0.4;
            for (int y = 0; y < in.height; ++y)
                for (int x = 0; x < in.width; ++x)
                    for (int c = 0; c < 3; ++c) {
                        double nearest = 1e9;
                        for (int step : {-1, 0, 1})
                            nearest = std::min(nearest, std::fabs(out.at(x, y)[c] -
                                                                  expectedChannel(in, x, y, c, 1, power, h,
                                                                                  kernel == kColourPencil, step)));
                        ASSERT_LE(nearest, 3.0) << kernel << " " << x << "," << y << "," << c;
                    }
        }
    }
}

TEST(PencilPaint, AFlatImageTurnsWhite)
{
    optest::Image in(9, 8);
    for (int i = 0; i < 9 * 8; ++i) {
        in.pixels[3 * i] = 20000;
        in.pixels[3 * i + 1] = 30000;
        in.pixels[3 * i + 2] = 40000;
    }
    for (const char* kernel : {kPencil, kColourPencil})
        for (uint16_t v : optest::applied(kernel, in, *drawing(0.75f, 0.5f, 2)).pixels)
            EXPECT_GE(v, 65534) << kernel;
}

// A yellow dot on black: the pencil draws it nearly black, the colour pencil keeps red and green full and
// its blue near zero.
TEST(PencilPaint, AStrongEdgeDrawsBlackOrKeepsItsColour)
{
    optest::Image in(5, 5);
    in.at(2, 2)[0] = in.at(2, 2)[1] = 65535;
    const auto p = drawing(1.0f, 1.0f, 2);
    const optest::Image grey = optest::applied(kPencil, in, *p);
    const optest::Image colour = optest::applied(kColourPencil, in, *p);
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(grey.at(2, 2)[c], 4000);
    EXPECT_GE(colour.at(2, 2)[0], 65534);
    EXPECT_GE(colour.at(2, 2)[1], 65534);
    EXPECT_LT(colour.at(2, 2)[2], 4000);
}

// At preview scale 0.01 the reach would be 0; it is 2, so the top pixel of the middle column sees the bright
// third row, which the footprint widens to nine samples.
TEST(PencilPaint, TheReachIsAtLeastTwoAtTinyPreviewScales)
{
    optest::Image in(9, 3);
    for (int x = 0; x < 9; ++x)
        in.at(x, 2)[0] = in.at(x, 2)[1] = in.at(x, 2)[2] = 65535;
    auto p = drawing(0.75f, 0.5f, 0);
    p->previewscalingfactor = 0.01f;
    p->lx[502] = 4;
    EXPECT_LT(optest::applied(kPencil, in, *p).at(4, 0)[0], 60000);
}

// The vector worker takes the footprints of eight pixels at a time where they lie inside the row; at every
// width from 1 to 67 both drawings have the same bits as with the plain loop, for narrow and wide rows and
// a reach of 2 and of 5.
TEST(PencilPaint, VectorWorkerMatchesThePlainLoopAtEveryWidth)
{
    for (const char* kernel : {kPencil, kColourPencil})
        for (int half : {1, 6})
            for (int width = 1; width <= 67; ++width) {
                SCOPED_TRACE(testing::Message() << kernel << " " << half << " " << width);
                auto p = drawing(0.5f, 0.4f, half);
                p->previewscalingfactor = half == 1 ? 0.1f : 0.2f;  // reach 2 or 5
                const optest::Image in = optest::randomImage(width, 15, 9 + width);
                const optest::Image vector = optest::applied(kernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kernel, in, *p));
            }
}

}  // namespace
