// Rainbow: the arc's extent and cuts, its fading ends, and light that only adds above the centre row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ops/structure/sky_test_util.h"

namespace {

// Renders the rainbow through the operator's name and judges it by pixel position instead of
// stored pictures. On a black image every non-zero channel is the bow's own light, so the arc's
// extent and fading can be read from lit pixels; a random image shows what happens to existing
// content.
constexpr const char* kRainbow = "MP_calcPixelRegenbogen";

// A 200 x 120 image with the centre at (100, 96): the ring (radius factor 0.8, inner ratio 0.894) lies
// between 71.5 and 88.5 pixels from it, inside the image above the centre row.
std::unique_ptr<MP_Params> ring(float left, float right)
{
    auto p = skytest::rainbowDefaults();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.4f;
    p->p[3][0] = left;
    p->p[4][0] = right;
    return p;
}

// Position along the arc as a fraction of a half turn: 0 at the left foot, 0.5 at the top, 1 at
// the right foot, negative below row 96. It holds only for the centre (100, 96).
float arcOf(int x, int y) { return std::atan2(96.0f - static_cast<float>(y), 100.0f - static_cast<float>(x)) / 3.14159265f; }

TEST(Rainbow, CutsRemoveUpToFortyPercentAtEachEnd)
{
    struct Case {
        float left, right;  // slider values
        float start, end;   // the arc kept: a_l .. 1 - a_r
    };
    // The sliders run in opposite senses: a_l = 0.4 * left, a_r = 0.4 * (1 - right). So 0.25 and
    // 0.75 both cut 0.1.
    const Case cases[] = {{0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.4f, 0.6f}, {0.25f, 0.75f, 0.1f, 0.9f}};
    const optest::Image black(200, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        const optest::Image out = optest::applied(kRainbow, black, *ring(c.left, c.right));
        // Both start outside 0 .. 1, so an image without light fails the checks below.
        float first = 2.0f, last = -1.0f;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x) {
                const uint16_t* p = out.at(x, y);
                if (p[0] + p[1] + p[2] == 0)
                    continue;
                first = std::min(first, arcOf(x, y));
                last = std::max(last, arcOf(x, y));
            }
        EXPECT_GE(first, c.start - 1e-4f);
        // The slack of 0.03, about 8 pixels along the outer edge, allows for faded ends too dark
        // to register.
        EXPECT_LT(first, c.start + 0.03f);
        EXPECT_LE(last, c.end + 1e-4f);
        EXPECT_GT(last, c.end - 0.03f);
    }
}

TEST(Rainbow, EndsFadeOverTheLastTenthOfTheArc)
{
    const optest::Image out = optest::applied(kRainbow, optest::Image(200, 120), *ring(0.0f, 1.0f));
    int atEnd = 0, inside = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            const float c = arcOf(x, y);
            const int light = out.at(x, y)[1];
            // Each maximum spans the ring's whole width, so the two windows compare peak with
            // peak.
            if (c >= 0.0f && c < 0.02f)
                atEnd = std::max(atEnd, light);
            if (c > 0.2f && c < 0.3f)
                inside = std::max(inside, light);
        }
    EXPECT_GT(inside, 10000);
    EXPECT_LT(atEnd, inside / 2);
}

TEST(Rainbow, LightOnlyAddsAndNothingBelowTheCentreRow)
{
    const optest::Image in = optest::randomImage(200, 120, 12);
    auto p = ring(0.0f, 1.0f);
    p->p[5][1] = 0.6f;  // centre row 108
    const optest::Image out = optest::applied(kRainbow, in, *p);
    EXPECT_NE(out, in);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            for (int k = 0; k < 3; ++k) {
                ASSERT_GE(out.at(x, y)[k], in.at(x, y)[k]);
                // Row 108 itself may still gain light.
                if (y > 108) {
                    ASSERT_EQ(out.at(x, y)[k], in.at(x, y)[k]) << x << "," << y;
                }
            }
}

TEST(Rainbow, KeepsTheSceneProperties)
{
    skytest::expectSceneProperties(kRainbow, *skytest::rainbowDefaults(), 6, false);
}

}  // namespace
