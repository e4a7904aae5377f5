// Light drawing: edge colours glow in an accumulator, mixed with their grey, scaled, plus a source share.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kLightPaint = "MP_calcPixelLightPaint";

// Intensity 0.5 (c = 0.7 x 3 = 2.1 at full size), the given contrast, saturation, glow steps and source share.
std::unique_ptr<MP_Params> lightPaint(float contrast, float saturation, float glow, float share)
{
    auto p = optest::newParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = contrast;
    p->p[2][0] = saturation;
    p->p[3][0] = glow;
    p->p[4][0] = share;
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

// Columns 0..3 of colour c, the rest black: only column 3 sees a gradient and has colour, so only it glows.
optest::Image edge(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    optest::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 4; ++x) {
            img.at(x, y)[0] = r;
            img.at(x, y)[1] = g;
            img.at(x, y)[2] = b;
        }
    return img;
}

// One glow step at full size: Acc = trunc(0.3 Ed), Ed = the source on the edge column (h = 1). The result
// is ((1 - d) a + d g) 2.1 with g the mean of a: the glow's colours at saturation 0.5 (d = 0), pure grey at
// 0 (d = 1), 2 a - g at 1 (d = -1, blue below 0 cut to 0); every other pixel is black.
TEST(LightPaint, SaturationMixesTheGlowWithItsGrey)
{
    struct Case {
        float saturation;
        float r, g, b;
    } cases[] = {{0.5f, 12000 * 2.1f, 6000 * 2.1f, 3000 * 2.1f},
                 {0.0f, 6999.3f * 2.1f, 6999.3f * 2.1f, 6999.3f * 2.1f},
                 {1.0f, (24000 - 6999.3f) * 2.1f, (12000 - 6999.3f) * 2.1f, 0.0f}};
    const optest::Image in = edge(8, 5, 40000, 20000, 10000);
    for (const Case& c : cases) {
        const optest::Image out = optest::applied(kLightPaint, in, *lightPaint(0.0f, c.saturation, 0.0f, 0.0f));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 8; ++x) {
                const uint16_t* o = out.at(x, y);
                if (x != 3) {
                    ASSERT_EQ(o[0] + o[1] + o[2], 0) << x << "," << y;
                    continue;
                }
                EXPECT_NEAR(o[0], c.r, 3.0f) << c.saturation;
                EXPECT_NEAR(o[1], c.g, 3.0f) << c.saturation;
                EXPECT_NEAR(o[2], c.b, 3.0f) << c.saturation;
            }
    }
}

// Contrast 1 (k = 0.95): an edge of mean 0.183 (gradient 0.92) is lost, a white edge (gradient 5) stays;
// at contrast 0 both glow.
TEST(LightPaint, HighContrastKeepsOnlyTheStrongestEdges)
{
    struct Case {
        uint16_t level;
        float contrast;
        bool glows;
    } cases[] = {{12000, 1.0f, false}, {12000, 0.0f, true}, {65535, 1.0f, true}};
    for (const Case& c : cases) {
        const optest::Image in = edge(8, 5, c.level, c.level, c.level);
        const optest::Image out = optest::applied(kLightPaint, in, *lightPaint(c.contrast, 0.5f, 0.0f, 0.0f));
        EXPECT_EQ(out.at(3, 2)[0] > 0, c.glows) << c.level << " " << c.contrast;
    }
}

// A flat image has no edges: the result is the source times the share "Blenden" (black at 0). A centred
// shape of opacity 0.5 enters twice: 0.5 s + 0.5 X, then the shape blend by 0.5 again, 0.75 s + 0.25 X.
TEST(LightPaint, FlatImageGivesTheSourceShareAndAHalfShapeEndsAtAQuarterEffect)
{
    optest::Image flat(40, 40);
    std::fill(flat.pixels.begin(), flat.pixels.end(), 40000);
    for (float share : {0.0f, 0.5f, 1.0f}) {
        const optest::Image out = optest::applied(kLightPaint, flat, *lightPaint(0.25f, 0.5f, 0.223f, share));
        for (uint16_t v : out.pixels)
            ASSERT_NEAR(v, 40000 * share, 1.0f) << share;
    }
    auto p = lightPaint(0.25f, 0.5f, 0.223f, 0.0f);
    const float shape[8] = {1.0f, 0.25f, 0.25f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f};
    std::copy(std::begin(shape), std::end(shape), p->p[6]);
    const optest::Image out = optest::applied(kLightPaint, flat, *p);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(out.at(20, 20)[c], 30000, 2) << c;
        EXPECT_NEAR(out.at(0, 0)[c], 40000, 1) << c;  // outside the shape the source stays
    }
}

// "Glätten" 0: one step, no blur, so nothing glows away from the edge. 1: ten steps with nine blurs of
// radius 30 spread the glow to a pixel 10 columns off the edge.
TEST(LightPaint, GlowStepsSpreadTheLineOnlyWithBlurs)
{
    const optest::Image in = edge(40, 20, 65535, 65535, 65535);
    const optest::Image one = optest::applied(kLightPaint, in, *lightPaint(0.0f, 0.5f, 0.0f, 0.0f));
    const optest::Image ten = optest::applied(kLightPaint, in, *lightPaint(0.0f, 0.5f, 1.0f, 0.0f));
    EXPECT_EQ(one.at(13, 10)[0], 0);
    EXPECT_GT(ten.at(13, 10)[0], 0);
    EXPECT_GT(ten.at(3, 10)[0], one.at(3, 10)[0]);  // ten steps add up on the line itself
}

// Pairs of white and black columns, white at both image sides: every white column is an edge (h = 1), so
// Ed is the white columns. Ten glow steps add 0.3 Ed, then 0.29, 0.28, ... of ever more blurred copies
// (about half white), which would sum to about 1.4 of the range on the white and 1.1 on the black columns;
// the accumulator stops every channel at 65535, so at intensity 1/14 (c = 0.7 x 6 / 14 = 0.3) every
// pixel ends at the same 0.3 of the range.
TEST(LightPaint, AccumulatorSaturatesAtFullScale)
{
    optest::Image in(84, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 84; ++x)
            if (x % 4 == 0 || x % 4 == 3)
                std::fill(in.at(x, y), in.at(x, y) + 3, 65535);
    auto p = lightPaint(0.0f, 0.5f, 1.0f, 0.0f);
    p->p[0][0] = 1.0f / 14.0f;
    const optest::Image out = optest::applied(kLightPaint, in, *p);
    EXPECT_NEAR(out.pixels[0], 0.3 * 65535, 8);
    for (uint16_t v : out.pixels)
        ASSERT_EQ(v, out.pixels[0]);
}

// The edges and the final colour eight pixels at a time against the plain pixels, bit for bit: every width
// up to 67 (no group of eight, one, several, with leftovers of every length), one, two and ten glow steps,
// contrasts, saturations and source shares across their ranges, and a layer blend (which the plain pixels
// finish), in place and out of place.
TEST(LightPaint, VectorRowsEqualThePlainRows)
{
    struct Case {
        float contrast, saturation, glow, share, mode;
    };
    const Case cases[] = {{0.0f, 0.5f, 0.0f, 0.0f, 0.0f}, {0.3f, 0.0f, 0.12f, 0.4f, 0.0f},
                          {0.9f, 1.0f, 1.0f, 1.0f, 0.0f}, {0.2f, 0.7f, 0.3f, 0.2f, 3.0f}};
    for (const Case& c : cases) {
        auto p = lightPaint(c.contrast, c.saturation, c.glow, c.share);
        p->p[0][0] = 0.8f;
        optest::setLayer(*p, 5, c.mode, c.mode > 0.0f ? 70.0f : 100.0f);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::to_string(c.glow) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 1 + w % 6, 700 + w);
            const optest::Image vector = optest::applied(kLightPaint, in, *p);
            optest::Image inPlace = in;
            ASSERT_EQ(optest::run(kLightPaint, inPlace, inPlace, *p), MP_SUCCESS);
            optest::ScopedVectorCap plain;
            const optest::Image reference = optest::applied(kLightPaint, in, *p);
            ASSERT_EQ(vector, reference);
            ASSERT_EQ(inPlace, reference);
        }
    }
}

}  // namespace
