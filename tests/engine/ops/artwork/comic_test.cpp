// Comic style: flat colours folded and stepped by brightness, ink where the luminance around a pixel varies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kComic = "MP_calcPixelComicPaint";

// Catalogue defaults with the given reach slider, ink (0.2, 0.4, 0.6), footprint of radius 10.
std::unique_ptr<MP_Params> comicRecord(float radius, float solarisation = 0.15f, float steps = 0.48f)
{
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = 0.2f;
    p->p[2][0] = solarisation;
    p->p[3][0] = steps;
    p->p[4][2] = 0.2f;
    p->p[4][3] = 0.4f;
    p->p[4][4] = 0.6f;
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    MP_calcKernelWidths(10, p.get());
    return p;
}

optest::Image flat(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

// A flat grey x has no differences (no ink) and a grey mean: every channel becomes
// log2(1 + fold(x * Z)) * max(0.001, x - fmod(x, Q)) / max(0.001, x), Z = 2 s + 1, Q = (0.3 - 0.3 v) 0.99 + 0.005.
TEST(Comic, FlatImageShowsNoInkOnlyItsFoldedSteppedBrightness)
{
    struct Case {
        uint16_t grey;
        float solarisation;
        float steps;
    };
    const Case cases[] = {
        {30000, 0.15f, 0.48f},  // defaults
        {30000, 0.0f, 1.0f},    // Z = 1: no fold; Q = 0.005: fine steps
        {50000, 0.0f, 0.0f},    // Q = 0.302: 0.763 steps down to 0.604
        {15000, 0.0f, 0.0f},    // below the first step: only the 0.001 floor is left
        {50000, 1.0f, 1.0f},    // Z = 3: 2.289 folds back to 0.289
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grey);
        // The plane's fixed-point weights trunc(0.3333 x 16384) + trunc(0.3334 x 16384) + trunc(0.3333 x 16384)
        // sum to 16382, so a flat grey g has the centre luminance (16382 g) >> 14.
        const double x = ((16382 * c.grey) >> 14) / 65535.0;
        const double z = c.solarisation * 2.0 + 1.0;
        const double q = (0.3 - c.steps * 0.3) * 0.99 + 0.005;
        const double r = std::fmod(x * z, 2.0);
        const double folded = r <= 1.0 ? r : 2.0 - r;
        const double step = std::max(0.001, x - std::fmod(x, q)) / std::max(0.001, x);
        const double expected = std::log2(1.0 + folded) * step * 65535.0;
        const optest::Image out = optest::applied(kComic, flat(9, 7, c.grey), *comicRecord(0.1f, c.solarisation, c.steps));
        for (int y = 0; y < out.height; ++y)
            for (int x0 = 0; x0 < out.width; ++x0)
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(out.at(x0, y)[k], expected, 3.0) << x0 << "," << y;
    }
}

// Reach 1 samples the rows above and below only: a black pixel in white sees nothing but the largest
// difference (M = 1, V = 0) and, being black, keeps the step factor 1, so it becomes the ink itself.
TEST(Comic, StrongEdgeBecomesTheInkColour)
{
    optest::Image in = flat(11, 9, 65535);
    uint16_t* centre = in.at(5, 4);
    centre[0] = centre[1] = centre[2] = 0;
    const optest::Image out = optest::applied(kComic, in, *comicRecord(0.021f));
    EXPECT_NEAR(out.at(5, 4)[0], 0.2 * 65535, 2.0);
    EXPECT_NEAR(out.at(5, 4)[1], 0.4 * 65535, 2.0);
    EXPECT_NEAR(out.at(5, 4)[2], 0.6 * 65535, 2.0);
}

// The disc is sampled on every second row and column up to the last ones: with reach 2 and rows of
// half-width 2 the corner pixel (w - 1, h - 1) is seen from (w - 3, h - 3) but not from (w - 4, h - 4),
// three steps away.
TEST(Comic, LastRowAndColumnAreReachedOnTheSamplingGrid)
{
    const optest::Image plain = flat(12, 10, 40000);
    optest::Image corner = plain;
    uint16_t* c = corner.at(11, 9);
    c[0] = 65535;  // a red corner tints the mean colour of every disc that reaches it
    c[1] = c[2] = 0;
    const auto p = comicRecord(0.04f);
    for (auto& halfWidth : p->lx)
        halfWidth = 2;
    const optest::Image a = optest::applied(kComic, plain, *p);
    const optest::Image b = optest::applied(kComic, corner, *p);
    EXPECT_NE(a.at(9, 7)[1], b.at(9, 7)[1]);
    EXPECT_EQ(a.at(8, 6)[1], b.at(8, 6)[1]);
}

// The blending worker takes the centre luminance from the pixel's colour with float weights, the direct
// one from the fixed-point plane; on a flat colour both fall on one brightness step, and at opacity 50 %
// the result lies halfway between the source and the direct picture.
TEST(Comic, HalfOpacityLiesHalfwayBetweenSourceAndDirectResult)
{
    optest::Image in(21, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 21; ++x) {
            uint16_t* p = in.at(x, y);
            p[0] = 30000;
            p[1] = 20000;
            p[2] = 40000;
        }
    auto p = comicRecord(0.1f);
    const optest::Image direct = optest::applied(kComic, in, *p);
    ASSERT_NE(direct, in);
    optest::setLayer(*p, 5, 0.0f, 50.0f);
    const optest::Image blended = optest::applied(kComic, in, *p);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(blended.pixels[i], (in.pixels[i] + direct.pixels[i]) / 2.0, 4.0) << i;
}

// The vector worker takes the discs of eight pixels at a time where they lie inside the row; at every
// width from 1 to 67 (no group, one group beside edge pixels, several groups) its picture has the same bits
// as the plain loop's, for a short reach with wide rows and for a reach beyond the rows' width.
TEST(Comic, VectorWorkerMatchesThePlainLoopAtEveryWidth)
{
    for (float radius : {0.06f, 0.24f})
        for (int width = 1; width <= 67; ++width) {
            SCOPED_TRACE(testing::Message() << radius << " " << width);
            const auto p = comicRecord(radius);
            // A gradient with noise of 1/32: both the mean colour and the ink show in the picture.
            optest::Image in = optest::randomImage(width, 29, 7 + width);
            for (int y = 0; y < in.height; ++y)
                for (int x = 0; x < width; ++x)
                    for (int k = 0; k < 3; ++k) {
                        uint16_t& v = in.at(x, y)[k];
                        v = static_cast<uint16_t>(8000 * k + 300 * x + 300 * y + (v >> 5));
                    }
            const optest::Image vector = optest::applied(kComic, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kComic, in, *p));
        }
}

// Disc rows of odd and even half-widths side by side, as wide as the picture or wider: pixels near the left
// edge whose row is cut there start at column 0 whatever the parity of their own lattice. The vector
// worker's picture has the plain loop's bits at every width, with the reach inside and beyond the height.
TEST(Comic, CutDiscRowsOfEitherParityMatchThePlainLoop)
{
    for (float radius : {0.1f, 0.5f})
        for (int width = 1; width <= 67; ++width) {
            SCOPED_TRACE(testing::Message() << radius << " " << width);
            auto p = comicRecord(radius);
            for (int i = 0; i < MP_LX_SIZE; ++i)
                p->lx[i] = 1 + (i * 7) % 40;
            const optest::Image in = optest::randomImage(width, 13 + width % 5, 40 + width);
            const optest::Image vector = optest::applied(kComic, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kComic, in, *p));
        }
}

}  // namespace
