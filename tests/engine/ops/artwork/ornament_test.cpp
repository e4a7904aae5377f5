// Ornament: seeded wavy rays of soft discs along the top edge, mirrored to frame the image.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kOrnament = "MP_calcPixelOrnament";

std::unique_ptr<MP_Params> ornament(float length, float extent, float pattern)
{
    auto p = optest::newParams();
    const float sliders[7] = {length, 0.4f, extent, 0.2f, 0.5f, 0.5f, pattern};
    for (int i = 0; i < 7; ++i)
        p->p[i][0] = sliders[i];
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    optest::setLayer(*p, 8, 0.0f, 100.0f);
    p->previewscalingfactor = 0.25f;
    return p;
}

// "Länge" 0 or "Ausdehnung" 0 leave one sample of radius 0: nothing is drawn and the image stays exact.
TEST(Ornament, NoLengthOrNoExtentDrawsNothing)
{
    const optest::Image in = optest::randomImage(70, 50, 61);
    for (const auto& [length, extent] : {std::pair{0.0f, 0.35f}, std::pair{0.5f, 0.0f}})
        EXPECT_EQ(optest::applied(kOrnament, in, *ornament(length, extent, 0.5f)), in) << length << " " << extent;
}

// Every disc is raised at its mirror images and transposed: on a square image the strokes have the
// eightfold symmetry. The same controls give the same pattern for 1, 3 and 8 workers; "Zufall" one step
// further gives another.
TEST(Ornament, SquareImageHasEightfoldSymmetryAndThePatternFollowsTheSeed)
{
    const optest::Image black(96, 96);
    const optest::Image out = optest::applied(kOrnament, black, *ornament(0.5f, 0.35f, 0.5f));
    EXPECT_NE(out, black);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const uint16_t v = out.at(x, y)[0];
            ASSERT_EQ(v, out.at(95 - x, y)[0]) << x << "," << y;
            ASSERT_EQ(v, out.at(x, 95 - y)[0]) << x << "," << y;
            ASSERT_EQ(v, out.at(y, x)[0]) << x << "," << y;
        }
    optest::expectSameForEveryThreadCount(kOrnament, black, *ornament(0.5f, 0.35f, 0.5f));
    EXPECT_NE(optest::applied(kOrnament, black, *ornament(0.5f, 0.35f, 0.5001f)), out);
}

// On a wide image the transposed copies are clipped to the shorter side, and the result does not depend
// on the worker count there either, with the direct and the blending ending; in place equals out of place.
TEST(Ornament, WideImageIsTheSameForEveryWorkerCount)
{
    const optest::Image in = optest::randomImage(150, 61, 62);
    auto p = ornament(0.2f, 0.5f, 0.3f);
    p->p[3][0] = 1.0f;  // 40 rays
    optest::expectSameForEveryThreadCount(kOrnament, in, *p);
    optest::expectInPlaceEqualsOutOfPlace(kOrnament, in, *p);
    optest::setLayer(*p, 8, 3.0f, 60.0f);
    optest::expectSameForEveryThreadCount(kOrnament, in, *p);
}

// One ray ("Strahlen" 0) of largest radius 10.8 that hardly waves ("Fluktuation" 0) runs from the top left
// corner along the top edge of a 400 x 100 image and, with "Anziehung" 1, ends on row 0 somewhere
// between columns 114 and 150. Its discs follow R sqrt(sin(pi i / N)): in the middle of the ray the
// stroke is more than ten rows thick, towards its far end it tapers to nothing (a column before the end
// it is at most four rows thick). The transposed copy runs down the left edge and the mirrored ones along
// the right and bottom edges, far from the columns and rows looked at.
TEST(Ornament, RaysTaperToNothingAtTheirFarEnd)
{
    auto p = ornament(0.5f, 1.0f, 0.5f);
    p->p[1][0] = 0.2f;
    p->p[3][0] = 0.0f;
    p->p[4][0] = 0.0f;
    p->p[5][0] = 1.0f;
    p->previewscalingfactor = 1.0f;
    const optest::Image out = optest::applied(kOrnament, optest::Image(400, 100), *p);
    auto thickness = [&out](int x) {
        int rows = 0;
        for (int y = 0; y < 50; ++y)
            rows += out.at(x, y)[0] > 0 ? 1 : 0;
        return rows;
    };
    int end = 0;
    for (int x = 30; x < 200; ++x)
        if (thickness(x) > 0)
            end = x;
    ASSERT_GE(end, 100);
    ASSERT_LT(end, 170);
    int thickest = 0;
    for (int x = 40; x < end - 40; ++x)
        thickest = std::max(thickest, thickness(x));
    EXPECT_GT(thickest, 10);
    EXPECT_LE(thickness(end - 1), 4);
    EXPECT_LT(thickness(end - 8), thickest);
}

}  // namespace
