// RAW development geometry: the neutral mapping, the zoom search and its bounds, the rotation range,
// degenerate sizes, and the properties every driver keeps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ops/geometry/geometry_test_util.h"

namespace {

constexpr const char* kKernel = "MP_calcPixelRAWGeometry";

// Every block at its neutral value, centre in the middle, no search.
std::unique_ptr<MP_Params> neutral()
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    for (int b : {0, 1, 2, 3, 5})
        p->p[b][0] = 0.5f;
    geotest::setPosition(*p, 6, 0.5f, 0.5f);
    geotest::setPosition(*p, 7, 0.5f, 0.5f);
    for (int e = 0; e < 4; ++e)
        p->p[9][e] = 0.5f;
    return p;
}

// The sampled position of every pixel is (x - cx) k + cx, (y - cy) k + cy.
void expectScaledAboutTheCentre(const optest::Image& out, float k)
{
    const float cx = out.width * 0.5f, cy = out.height * 0.5f;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const geotest::Position at = geotest::sampledAt(out, x, y);
            ASSERT_NEAR(at.x, (x - cx) * k + cx, 0.003f) << x << ", " << y;
            ASSERT_NEAR(at.y, (y - cy) * k + cy, 0.003f) << x << ", " << y;
            ASSERT_GT(out.at(x, y)[2], 0) << x << ", " << y;
        }
}

TEST(RawGeometry, NeutralBlocksScaleBy0_9995AboutTheCentreKeepingTheLastColumnAndRow)
{
    const optest::Image in = geotest::coordinateImage(40, 30);
    expectScaledAboutTheCentre(optest::applied(kKernel, in, *neutral()), 0.9995f);
}

// The first test (5.01) fits, the second (0.01) does not, and the bisection closes in on 0.9995 from
// above: the sampled area then reaches the last column and row to within a few 5 / 2^19 of the zoom.
TEST(RawGeometry, SearchWithNeutralCorrectionsSettlesJustAbove0_9995)
{
    const optest::Image in = geotest::coordinateImage(40, 30);
    auto p = neutral();
    p->p[8][0] = 1.0f;
    const optest::Image out = optest::applied(kKernel, in, *p);
    expectScaledAboutTheCentre(out, 1.0f);
    EXPECT_LT(geotest::sampledAt(out, 39, 29).x, 39.0f);
    // The zoom offset adds to the zoom found.
    p->p[4][0] = 0.5f;
    expectScaledAboutTheCentre(optest::applied(kKernel, in, *p), 0.9995f / (0.9995f + 0.5f));
}

// With the centre on the left edge and a shift, the middle of the zoom maps outside the source: no zoom
// fills the frame and the search keeps its first test value, 5.01.
TEST(RawGeometry, ACorrectionNoZoomCanFillEndsWithTheFirstTestValue)
{
    const optest::Image in = geotest::coordinateImage(40, 30);
    auto p = neutral();
    p->p[8][0] = 1.0f;
    geotest::setPosition(*p, 7, 0.0f, 0.5f);
    geotest::setPosition(*p, 6, 0.6f, 0.5f);  // tx = 0.04 of the width
    const optest::Image out = optest::applied(kKernel, in, *p);
    const float k = 0.9995f / 5.01f;
    const geotest::Position at = geotest::sampledAt(out, 20, 10);
    EXPECT_NEAR(at.x, 20.0f * k - 0.04f * 40.0f, 0.003f);
    EXPECT_NEAR(at.y, (10.0f - 15.0f) * k + 15.0f, 0.003f);
    EXPECT_EQ(out.at(0, 10)[2], 0) << "left of the shifted centre is outside";
}

// The block's ends turn by -+20 degrees: the pixel d to the right of the centre samples at d k cos 20
// across and d k sin 20 up (rotation 1) or down (rotation 0).
TEST(RawGeometry, RotationAtTheBlockEndsTurnsByTwentyDegrees)
{
    const optest::Image in = geotest::coordinateImage(60, 60);
    const float k = 0.9995f, d = 20.0f, turn = 20.0f * 3.14159265f / 180.0f;
    for (const auto& [control, up] : {std::pair{1.0f, -1.0f}, std::pair{0.0f, 1.0f}}) {
        auto p = neutral();
        p->p[3][0] = control;
        const geotest::Position at = geotest::sampledAt(optest::applied(kKernel, in, *p), 50, 30);
        EXPECT_NEAR(at.x, 30.0f + d * k * std::cos(turn), 0.003f) << control;
        EXPECT_NEAR(at.y, 30.0f + up * d * k * std::sin(turn), 0.003f) << control;
    }
}

// A one-pixel-wide or one-pixel-high image has no position inside the sampled area: the search tests its
// border once per row, keeps 5.01 and the result is black, without hanging.
TEST(RawGeometry, ImagesOfWidthOrHeightOneFinishBlack)
{
    for (const auto& [w, h] : {std::pair{1, 9}, std::pair{9, 1}, std::pair{1, 1}}) {
        optest::Image in(w, h);
        std::fill(in.pixels.begin(), in.pixels.end(), 5000);
        auto p = neutral();
        p->p[8][0] = 1.0f;
        const optest::Image out = optest::applied(kKernel, in, *p);
        EXPECT_EQ(out, optest::Image(w, h)) << w << " x " << h;
    }
}

std::unique_ptr<MP_Params> everyCorrection()
{
    auto p = neutral();
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.45f;
    p->p[3][0] = 0.7f;
    p->p[4][0] = 0.1f;
    p->p[5][0] = 0.4f;
    geotest::setPosition(*p, 6, 0.55f, 0.45f);
    const float keystone[4] = {0.3f, 0.6f, 0.4f, 0.7f};
    std::copy(std::begin(keystone), std::end(keystone), p->p[9]);
    return p;
}

TEST(RawGeometry, InPlaceAsTheImageModelCallsItAndAnyWorkerCount)
{
    const optest::Image in = optest::randomImage(37, 150, 73);
    for (float search : {0.0f, 1.0f}) {
        auto p = everyCorrection();
        p->p[8][0] = search;
        optest::expectInPlaceEqualsOutOfPlace(kKernel, in, *p);
        optest::expectSameForEveryThreadCount(kKernel, in, *p);
    }
}

// Every block element far outside 0..1 acts as the end of its range.
TEST(RawGeometry, ControlValuesFarOutsideTheirRangeActAsTheRangeEnds)
{
    const optest::Image in = optest::randomImage(19, 13, 74);
    auto filled = [](float v) {
        auto p = optest::newParams();
        for (int b = 0; b < 10; ++b)
            for (int e = 0; e < 4; ++e)
                p->p[b][e] = v;
        return p;
    };
    EXPECT_EQ(optest::applied(kKernel, in, *filled(-1000.0f)), optest::applied(kKernel, in, *filled(0.0f)));
    EXPECT_EQ(optest::applied(kKernel, in, *filled(1000.0f)), optest::applied(kKernel, in, *filled(1.0f)));
    EXPECT_EQ(optest::applied(kKernel, in, *filled(NAN)), optest::applied(kKernel, in, *filled(0.0f)));
}

}  // namespace
