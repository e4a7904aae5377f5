#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/ops/init.h"
#include "engine/ops/merge/stencil.h"

namespace {

using Image = std::vector<uint16_t>;

class Stencil : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitColorDirectionTable(); }
    void SetUp() override { MP_SetStencilMatchType(1); }
    void TearDown() override
    {
        MP_SetStencilMatchType(1);
        MP_UI_SetThreadCountForTests(threads_);
    }
    int threads_ = MP_UI_GetThreadCount();
};

// Coloured value noise on 3-pixel cells: every position's surroundings are distinct.
Image texture(int w, int h)
{
    Image img(size_t(w) * h * 3);
    std::mt19937 rng(21);
    const int cw = w / 3 + 1;
    std::vector<uint16_t> cells(size_t(cw) * (h / 3 + 1) * 3);
    for (auto& v : cells)
        v = static_cast<uint16_t>(5000 + rng() % 55000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = cells[(size_t(y / 3) * cw + x / 3) * 3 + c];
    return img;
}

uint16_t* at(Image& img, int w, int x, int y) { return img.data() + (size_t(y) * w + x) * 3; }

TEST_F(Stencil, FindsTheKnownSourceOfASyntheticHole)
{
    // The surroundings of the target (to 1.5 radii) are a copy of those of the source; inside 0.6 radii
    // the target is a flat grey hole. The rings (0.75 .. 1 radius, offsets truncated) then match exactly
    // only at the source.
    const int w = 96, h = 80, tx = 30, ty = 40, sx = 70, sy = 25;
    const float radius = 0.08f;  // 6.4 pixels
    const float R = radius * h;
    Image img = texture(w, h);
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            const float d = std::hypot(float(dx), float(dy));
            for (int c = 0; c < 3; ++c) {
                if (d <= 1.5f * R)
                    at(img, w, tx + dx, ty + dy)[c] = at(img, w, sx + dx, sy + dy)[c];
                if (d < 0.5f * R)
                    at(img, w, tx + dx, ty + dy)[c] = 32768;
            }
        }
    const float targetX[] = {float(tx) / w}, targetY[] = {float(ty) / h}, radii[] = {radius};
    for (int threads : {1, 5}) {
        MP_UI_SetThreadCountForTests(threads);
        float foundX = 0, foundY = 0;
        ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, targetX, targetY, radii, w, h, img.data(), &foundX, &foundY),
                  MP_SUCCESS);
        EXPECT_FLOAT_EQ(foundX, float(sx) / w) << threads;
        EXPECT_FLOAT_EQ(foundY, float(sy) / h) << threads;
    }
    // On a reduced working image the best source still lies at the same place, within a few pixels.
    float foundX = 0, foundY = 0;
    ASSERT_EQ(MP_StencilFindBestMatch(0.6f, 1, 0, targetX, targetY, radii, w, h, img.data(), &foundX, &foundY),
              MP_SUCCESS);
    EXPECT_NEAR(foundX * w, sx, 3.0f);
    EXPECT_NEAR(foundY * h, sy, 3.0f);
}

TEST_F(Stencil, SearchRefusesUnsetTargetsAndFullyMaskedImages)
{
    const int w = 40, h = 30;
    Image img = texture(w, h);
    float x = 0, y = 0;
    const float unsetX[] = {1.2f}, anyY[] = {0.5f}, small[] = {0.1f};
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, unsetX, anyY, small, w, h, img.data(), &x, &y), MP_STENCIL_NOTFOUND);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(y, -1.0f);
    // Two large placements whose masks cover every centre.
    const float tx[] = {0.3f, 0.7f}, ty[] = {0.5f, 0.5f}, big[] = {0.45f, 0.45f};
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 2, 0, tx, ty, big, w, h, img.data(), &x, &y), MP_STENCIL_NOTFOUND);
    EXPECT_LT(x, 0.0f);
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, tx, ty, nullptr, w, h, img.data(), &x, &y), MP_ZEROPOINTER);
}

TEST_F(Stencil, MatchTypesSetRingsAndDensity)
{
    const struct {
        int type, rings;
        float outer, density;
    } cases[] = {{-4, 3, 1.0f, 0.2f}, {100, 3, 1.0f, 0.2f}, {3, 9, 1.1f, 0.35f}, {4, 11, 1.2f, 0.4f}, {99, 2, 1.0f, 0.1f},
                 {7, 2, 1.0f, 0.1f}};  // 7 leaves the settings of the type before
    for (const auto& c : cases) {
        MP_SetStencilMatchType(c.type);
        EXPECT_EQ(MP_stencil_rings, c.rings) << c.type;
        EXPECT_FLOAT_EQ(MP_stencil_outer, c.outer) << c.type;
        EXPECT_FLOAT_EQ(MP_stencil_density, c.density) << c.type;
        EXPECT_FLOAT_EQ(MP_stencil_inner, 0.75f) << c.type;
    }
}

TEST_F(Stencil, StampKeepsTheSourceAtTheCentreAndTheTargetAtTheRim)
{
    const int w = 50, h = 40;
    Image target(size_t(w) * h * 3, 10000), source(size_t(w) * h * 3, 50000);
    // radius 0.25 of 40 = 10 pixels, target centre (20, 20), source centre (35, 20).
    ASSERT_EQ(MP_StencilStamp(0.4f, 0.5f, 0.25f, 0.7f, 0.5f, w, h, target.data(), source.data()), MP_SUCCESS);
    EXPECT_EQ(at(target, w, 20, 20)[1], 50000);
    EXPECT_EQ(at(target, w, 30, 20)[1], 10000);  // distance r: outside the circle
    const uint16_t mid = at(target, w, 25, 20)[1];
    EXPECT_GT(mid, 10000);
    EXPECT_LT(mid, 50000);

    // Apply skips a placement whose source y is not set.
    Image copy(size_t(w) * h * 3, 10000);
    const float tx[] = {0.4f}, ty[] = {0.5f}, r[] = {0.25f}, sx[] = {0.7f}, sy[] = {-1.0f};
    MP_StencilApply(1, tx, ty, r, sx, sy, w, h, copy.data(), source.data());
    EXPECT_EQ(copy, Image(size_t(w) * h * 3, 10000));
}

TEST_F(Stencil, EdgeViewBrightensEdgesOverFlatAreas)
{
    const int w = 60, h = 20;
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                at(img, w, x, y)[c] = x < 30 ? 20000 : 40000;
    MP_StencilPrepareImage(0.5f, w, h, img.data(), img.data());
    // Same source value, one pixel beside the step and far from it.
    EXPECT_GT(at(img, w, 29, 10)[1], at(img, w, 3, 10)[1]);
    EXPECT_GT(at(img, w, 30, 10)[1], at(img, w, 56, 10)[1]);
    // The view is stretched between its luminance extremes: the flat dark side becomes black, the
    // brightest edge pixels white.
    int low = 65535, high = 0;
    for (size_t i = 1; i < img.size(); i += 3) {
        low = std::min<int>(low, img[i]);
        high = std::max<int>(high, img[i]);
    }
    EXPECT_LE(low, 300);
    EXPECT_GE(high, 65000);
}

}  // namespace
