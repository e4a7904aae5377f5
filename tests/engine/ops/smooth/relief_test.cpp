// Soft relief: light from the front shades slopes of every direction alike, light from a corner brightens
// the slopes that face it, the flat shading of sharpness 0, and a height field smoothed across the edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/curves.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kRelief = "MP_calcPixelSoftRelief";

std::unique_ptr<MP_Params> record(float lightX, float lightY, float sharpness = 0.75f, float smoothing = 0.0f)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->p[0][0] = 0.1f;  // R = 5
    MP_calcKernelWidths(5, p.get());
    p->p[1][0] = sharpness;
    p->p[2][0] = smoothing;
    p->p[3][0] = 0.0f;  // no tint: the shaded colour
    p->p[4][0] = lightX;
    p->p[4][1] = lightY;
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    return p;
}

// A grey image of value f(x, y).
Image grey(int w, int h, const std::function<int(int, int)>& f)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::fill(img.at(x, y), img.at(x, y) + 3, static_cast<uint16_t>(f(x, y)));
    return img;
}

// Light from the centre: a slope rising to the right or to the left, up or down, darkens alike, and more
// than the flat image.
TEST(SoftRelief, LightFromTheFrontShadesEverySlopeAlike)
{
    const auto p = record(0.5f, 0.5f);
    const int flat = optest::applied(kRelief, grey(41, 41, [](int, int) { return 30000; }), *p).at(20, 20)[0];
    const int right = optest::applied(kRelief, grey(41, 41, [](int x, int) { return 20000 + 500 * x; }), *p).at(20, 20)[0];
    const int left = optest::applied(kRelief, grey(41, 41, [](int x, int) { return 40000 - 500 * x; }), *p).at(20, 20)[0];
    const int down = optest::applied(kRelief, grey(41, 41, [](int, int y) { return 20000 + 500 * y; }), *p).at(20, 20)[0];
    const int up = optest::applied(kRelief, grey(41, 41, [](int, int y) { return 40000 - 500 * y; }), *p).at(20, 20)[0];
    EXPECT_LT(right, flat - 1000);
    EXPECT_NEAR(left, right, 2);
    EXPECT_LT(down, flat - 1000);
    EXPECT_NEAR(up, down, 2);
}

// Light from the top left corner: a gentle slope rising to the right or downwards faces it and comes out
// brighter than the flat surface, the opposite slope turns towards the grazing angle and comes out darker.
TEST(SoftRelief, LightFromACornerBrightensTheSlopesFacingIt)
{
    const auto p = record(0.0f, 0.0f);
    auto centre = [&](const std::function<int(int, int)>& f) {
        return optest::applied(kRelief, grey(41, 41, f), *p).at(20, 20)[0];
    };
    const int flat = centre([](int, int) { return 30000; });
    EXPECT_GT(centre([](int x, int) { return 28000 + 100 * x; }), flat);
    EXPECT_GT(centre([](int, int y) { return 28000 + 100 * y; }), flat);
    EXPECT_LT(centre([](int x, int) { return 32000 - 100 * x; }), flat);
}

// Sharpness 0 gives e = 0.001: light straight on a flat image shades by 1.0005.
TEST(SoftRelief, SharpnessZeroShadesAlmostFlat)
{
    const Image out = optest::applied(kRelief, grey(20, 15, [](int, int) { return 40000; }), *record(0.5f, 0.5f, 0.0f));
    for (uint16_t v : out.pixels)
        ASSERT_NEAR(v, 40000 * 1.0005, 2.0);
}

// The height field is smoothed with wrap-around at every edge even without panorama mode: a bright first
// column changes the slopes at the last one, which the window alone never reaches.
TEST(SoftRelief, SmoothingWrapsAroundTheEdgesWithoutPanorama)
{
    const auto p = record(0.2f, 0.5f, 0.75f, 1.0f);
    const Image dark = optest::applied(kRelief, grey(60, 20, [](int, int) { return 20000; }), *p);
    const Image lit = optest::applied(kRelief, grey(60, 20, [](int x, int) { return x == 0 ? 60000 : 20000; }), *p);
    EXPECT_NE(lit.at(59, 10)[0], dark.at(59, 10)[0]);
}

// The vector worker takes groups of pixels whose windows lie inside the row; at every width from 1 to 67
// (edge pixels only, one group of eight, groups of sixteen and eight beside a rest) the picture has the same
// bits as with the plain loop, with and without a tint and a smoothed height field.
TEST(SoftRelief, VectorWorkerMatchesThePlainLoopAtEveryWidth)
{
    for (const float tint : {0.0f, 0.6f})
        for (int width = 1; width <= 67; ++width) {
            SCOPED_TRACE(testing::Message() << tint << " " << width);
            auto p = record(0.8f, 0.3f, 0.75f, tint > 0.0f ? 0.2f : 0.0f);
            p->p[3][0] = tint;
            p->p[5][2] = 0.9f;
            p->p[5][3] = 0.5f;
            p->p[5][4] = 0.1f;
            const Image in = optest::randomImage(width, 14, 21 + width);
            const Image vector = optest::applied(kRelief, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kRelief, in, *p));
        }
}

}  // namespace
