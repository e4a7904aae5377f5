// Abstract painting: pixels take over the colour of their most vivid neighbour, step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kAbstract = "MP_calcPixelPointilize";

std::unique_ptr<MP_Params> abstract(float brush, float smoothing, float scale)
{
    auto p = optest::newParams();
    p->p[0][0] = brush;
    p->p[1][0] = smoothing;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    p->previewscalingfactor = scale;
    return p;
}

// Grey 200 x: the key rises by 100 a column, so every inner pixel takes the colour of its upper right
// neighbour (the first of the three equal right-hand keys) and after N steps holds 200 (x + N). Brush 0
// gives one step, 1 at full size 50, the default 0.505 at preview scale 0.5 trunc(0.25 x 24.7 + 1) = 7;
// smoothing 1 keeps 250 / 256 of the own colour: (250 x 4000 + 6 x 4200) >> 8 = 4004. The border rows and
// columns keep their colours.
TEST(Abstract, StepsFollowBrushAndPreviewScaleAndBordersStay)
{
    optest::Image in(200, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            std::fill_n(in.at(x, y), 3, static_cast<uint16_t>(200 * x));
    struct Case {
        float brush, smoothing, scale;
        int value;
    } cases[] = {{0.0f, 0.0f, 1.0f, 200 * 21},
                 {1.0f, 0.0f, 1.0f, 200 * 70},
                 {0.505f, 0.0f, 0.5f, 200 * 27},
                 {0.0f, 1.0f, 1.0f, 4004}};
    for (const Case& c : cases) {
        const optest::Image out = optest::applied(kAbstract, in, *abstract(c.brush, c.smoothing, c.scale));
        EXPECT_EQ(out.at(20, 60)[0], c.value) << c.brush << " " << c.smoothing << " " << c.scale;
        for (int i = 0; i < 120; ++i) {
            ASSERT_EQ(out.at(0, i)[1], in.at(0, i)[1]);
            ASSERT_EQ(out.at(199, i)[1], in.at(199, i)[1]);
        }
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(out.at(i, 0)[2], in.at(i, 0)[2]);
            ASSERT_EQ(out.at(i, 119)[2], in.at(i, 119)[2]);
        }
    }
}

// All keys equal: every pixel keeps itself, whatever the brush and smoothing.
TEST(Abstract, FlatImageIsReturnedUnchanged)
{
    optest::Image flat(50, 40);
    for (size_t i = 0; i < flat.pixels.size(); i += 3) {
        flat.pixels[i] = 30000;
        flat.pixels[i + 1] = 20000;
        flat.pixels[i + 2] = 10000;
    }
    for (float brush : {0.0f, 0.5f, 1.0f})
        for (float smoothing : {0.0f, 1.0f})
            EXPECT_EQ(optest::applied(kAbstract, flat, *abstract(brush, smoothing, 1.0f)), flat);
}

// Mended: the blend reads the shapes of the painting's own geometry control (block 3). A hard shape around
// the centre confines the change to it; outside only the float round trip may lower a sample by one.
TEST(Abstract, LocalShapesConfineThePainting)
{
    const optest::Image in = optest::randomImage(80, 60, 81);
    auto p = abstract(0.3f, 0.0f, 1.0f);
    const float shape[8] = {1.0f, 0.25f, 0.25f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(std::begin(shape), std::end(shape), p->p[3]);
    const optest::Image out = optest::applied(kAbstract, in, *p);
    int insideChanged = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const bool inside = x > 25 && x < 55 && y > 20 && y < 40;
            const bool outside = x < 15 || x > 65 || y < 10 || y > 50;
            for (int c = 0; c < 3; ++c) {
                if (outside) {
                    ASSERT_NEAR(out.at(x, y)[c], in.at(x, y)[c], 1) << x << "," << y;
                }
                insideChanged += inside && std::abs(out.at(x, y)[c] - in.at(x, y)[c]) > 1;
            }
        }
    EXPECT_GT(insideChanged, 100);
    optest::expectSameForEveryThreadCount(kAbstract, in, *p);
    optest::expectInPlaceEqualsOutOfPlace(kAbstract, in, *p);
}

}  // namespace
