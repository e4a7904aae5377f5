// Border frame: thickness on every side, square and curved inner corners, and the worker choice.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kBorder = "MP_calcPixelBorder";
constexpr uint16_t kFrameRed = 13107;  // colour (0.2, 0.6, 1.0)

std::unique_ptr<MP_Params> border(float rounding, float width)
{
    auto p = optest::newParams();
    p->p[0][0] = rounding;
    p->p[1][0] = width;
    p->p[2][2] = 0.2f;
    p->p[2][3] = 0.6f;
    p->p[2][4] = 1.0f;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

bool isFrame(const uint16_t* px) { return px[0] == kFrameRed && px[1] == 39321 && px[2] == 65535; }

bool isSource(const optest::Image& in, const optest::Image& out, int x, int y)
{
    for (int c = 0; c < 3; ++c)
        if (out.at(x, y)[c] != in.at(x, y)[c])
            return false;
    return true;
}

// "Breite" 0 still gives a frame of 0.001 of the longer side: the distances count from height - 1 - y and
// width - 1 - x, so the last row and column fall into it and the first ones do not.
TEST(Border, NarrowestFrameTakesOnlyTheLastRowAndColumn)
{
    const optest::Image in = optest::randomImage(100, 50, 8);
    const optest::Image out = optest::applied(kBorder, in, *border(0.0f, 0.0f));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            if (x == 99 || y == 49)
                ASSERT_TRUE(isFrame(out.at(x, y))) << x << "," << y;
            else
                ASSERT_TRUE(isSource(in, out, x, y)) << x << "," << y;
        }
}

// "Rundung" 0: square inner corners. A pixel is frame exactly when its row or its column is, and every
// other pixel keeps its bits; a 2000 x 1000 picture at "Breite" 0.05 gets b * 2000 = 34 pixels a side.
// The distances count from width - 1 - x, so the frame sits up to one pixel towards the right and bottom
// (the pixel where a distance is exactly 0 falls by single-precision rounding): 33 + 35 across.
TEST(Border, SquareCornersAndEqualThicknessOnAWidePicture)
{
    const optest::Image in = optest::randomImage(2000, 1000, 9);
    const optest::Image out = optest::applied(kBorder, in, *border(0.0f, 0.05f));
    auto rowFramed = [&](int y) { return isFrame(out.at(1000, y)); };
    auto columnFramed = [&](int x) { return isFrame(out.at(x, 500)); };
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int y = 0; y < 1000; ++y)
        (y < 500 ? top : bottom) += rowFramed(y);
    for (int x = 0; x < 2000; ++x)
        (x < 1000 ? left : right) += columnFramed(x);
    EXPECT_EQ(top + bottom, 68);
    EXPECT_EQ(left + right, 68);
    for (int side : {top, bottom, left, right})
        EXPECT_NEAR(side, 34, 1);
    EXPECT_GE(right, left);
    EXPECT_GE(bottom, top);
    for (int y = 0; y < 1000; y += 3)
        for (int x = 0; x < 2000; x += 3) {
            if (rowFramed(y) || columnFramed(x))
                ASSERT_TRUE(isFrame(out.at(x, y))) << x << "," << y;
            else
                ASSERT_TRUE(isSource(in, out, x, y)) << x << "," << y;
        }
}

// A larger "Rundung" lets the frame colour bleed into the corners of the picture, most near the frame,
// while the middle of each side stays untouched.
TEST(Border, RoundingCurvesTheInnerCorners)
{
    optest::Image in(200, 200);
    const optest::Image out = optest::applied(kBorder, in, *border(1.0f, 0.1f));
    // Frame b = 0.033: 6.6 pixels.
    EXPECT_TRUE(isFrame(out.at(2, 100)));
    EXPECT_EQ(out.at(100, 100)[2], 0);
    EXPECT_EQ(out.at(100, 12)[2], 0);
    EXPECT_GT(out.at(8, 8)[2], out.at(12, 12)[2]);
    EXPECT_GT(out.at(12, 12)[2], 0);
}

// Blend mode 0, opacity 100 and no shapes: the direct worker keeps the picture's bits (257 stays 257).
// Opacity alone: the opacity worker, through floating point (257 comes back as 256), and half-way to the
// frame colour in the frame. A blend mode: the blending worker.
TEST(Border, WorkerFollowsBlendModeAndOpacity)
{
    struct Case {
        float mode, opacity;
        uint16_t inside, frameRed;
    } cases[] = {{0.0f, 100.0f, 257, kFrameRed}, {0.0f, 50.0f, 256, (257 + kFrameRed) / 2}};
    optest::Image in(40, 20);
    for (uint16_t& v : in.pixels)
        v = 257;
    for (const Case& c : cases) {
        auto p = border(0.0f, 0.1f);
        optest::setLayer(*p, 3, c.mode, c.opacity);
        const optest::Image out = optest::applied(kBorder, in, *p);
        EXPECT_EQ(out.at(20, 10)[0], c.inside) << c.opacity;
        EXPECT_NEAR(out.at(0, 0)[0], c.frameRed, 1) << c.opacity;
    }
    auto p = border(0.0f, 0.1f);
    optest::setLayer(*p, 3, 1.0f, 100.0f);
    EXPECT_EQ(optest::applied(kBorder, in, *p).at(20, 10)[0], 256);
}

}  // namespace
