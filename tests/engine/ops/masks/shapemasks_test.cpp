/*
 * Runs mask kernels by name on small images and reads the resulting 16-bit plane back to check its
 * shape. A test first sizes the shared mask buffers with MP_UI_PrepareMaskBuffers, then fills a
 * parameter block, calls runInPlace and takes a copy with currentPlane or combinedPlane. The
 * buffers are global to the engine, so tests that compare two kernels or settings prepare them
 * again before each run and keep the first plane as their own copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/image.h"
#include "engine/ops/masks/mask_core.h"
#include "mask_op_test_util.h"

namespace {

using namespace masktest;
using optest::Image;

// One colour everywhere, so a difference between two mask pixels can come only from their
// position.
Image filled(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            img.at(x, y)[0] = r;
            img.at(x, y)[1] = g;
            img.at(x, y)[2] = b;
        }
    return img;
}

TEST_F(MaskOperators, GradientWithEqualPointsIsCircularAroundThePoint)
{
    const int n = 40;
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(n, n, 1), MP_SUCCESS);
    auto p = maskParams();
    p->p[0][0] = 0.6f;
    // All four coordinates are 0.5, so both points fall on 0.5 * 40 = 20, the pixel the checks
    // below are centred on.
    for (int i = 0; i < 4; ++i)
        p->p[3][i] = 0.5f;
    Image img = optest::randomImage(n, n, 4);
    ASSERT_EQ(runInPlace("MP_calcPixelMaskGradient", img, *p), MP_SUCCESS);
    const Plane m = currentPlane(n, n);
    auto at = [&](int x, int y) { return int(m[size_t(y) * n + x]); };
    EXPECT_GT(at(20, 20), 65000);
    // Steps k = 1 to 17 cover columns and rows 3 to 37, inside the 40-pixel side. A tolerance of 2
    // allows for rounding between the two axes.
    for (int k = 1; k < 18; ++k) {
        EXPECT_LE(std::abs(at(20 + k, 20) - at(20, 20 + k)), 2) << k;
        EXPECT_LE(std::abs(at(20 - k, 20) - at(20, 20 - k)), 2) << k;
        EXPECT_LE(at(20 + k, 20), at(20 + k - 1, 20)) << k;
    }
    // The loop accepts equal neighbours, so a flat mask would pass it; this line demands a real
    // falloff.
    EXPECT_LT(at(37, 20), at(20, 20));
}

TEST_F(MaskOperators, VignetteOfRadiusOneGivesAbout33000InTheCorner)
{
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(64, 48, 1), MP_SUCCESS);
    auto p = maskParams();
    p->p[0][0] = 1.0f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    Image img = optest::randomImage(64, 48, 5);
    ASSERT_EQ(runInPlace("MP_calcPixelMaskVignette", img, *p), MP_SUCCESS);
    const Plane m = currentPlane(64, 48);
    // The centre is 0.5 of each side, pixel (32, 24), which must be full at 65535. The corner is
    // the farthest pixel from it and still keeps about half weight.
    EXPECT_NEAR(m[0], 33000, 60);
    EXPECT_EQ(m[size_t(24) * 64 + 32], 65535);
}

TEST_F(MaskOperators, GeometryModeDuplicatesTheMaskSideBySide)
{
    const int saved = MP_UI_GetMaskGeometryMode();
    Plane masks[2];
    for (int mode : {0, 1}) {
        // Image seed and parameters are the same in both rounds, so the mode is the only thing
        // that can change the plane.
        MP_UI_SetMaskGeometryMode(mode);
        ASSERT_EQ(MP_UI_PrepareMaskBuffers(16, 4, 1), MP_SUCCESS);
        auto p = maskParams();
        p->p[0][0] = 0.4f;
        p->p[3][0] = 0.3f;
        p->p[3][1] = 0.5f;
        Image img = optest::randomImage(16, 4, 6);
        ASSERT_EQ(runInPlace("MP_calcPixelMaskVignette", img, *p), MP_SUCCESS);
        masks[mode] = currentPlane(16, 4);
    }
    MP_UI_SetMaskGeometryMode(saved);
    // The expected plane is the mode 0 result passed through the duplication helper. The final
    // inequality is needed because a mode and a helper that both did nothing would satisfy the
    // equality.
    Plane expected = masks[0];
    MP_duplicateMaskSideBySide(expected.data(), 16, 4, maskParams().get());
    EXPECT_EQ(masks[1], expected);
    EXPECT_NE(masks[1], masks[0]);
}

// The horizon at y = 0 counts as 0.001: only the first row (row / height 0) keeps sky weight.
TEST_F(MaskOperators, SkyWithTheHorizonAtTheTopKeepsOnlyTheFirstRow)
{
    const uint16_t r = 20000, g = 40000, b = 62000;
    float h, s, v;
    MP_RGBtoHSV(r / 65535.0f, g / 65535.0f, b / 65535.0f, &h, &s, &v);
    // Makes sure the colour itself counts as sky. Otherwise the zeros expected below the first row
    // would prove nothing about the horizon.
    ASSERT_GT(MP_calcSkyWeight(h, s, v, std::pow(0.5f, 0.75f)), 0.1f);
    const int w = 6, rows = 10;
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(w, rows, 1), MP_SUCCESS);
    auto p = maskParams();
    p->p[0][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[4][1] = 0.0f;
    Image img = filled(w, rows, r, g, b);
    ASSERT_EQ(runInPlace("MP_calcPixelMaskSky", img, *p), MP_SUCCESS);
    const Plane m = currentPlane(w, rows);
    for (int x = 0; x < w; ++x) {
        EXPECT_GT(m[x], 0) << x;
        // Row 1 of 10 already lies at 0.1, far past the 0.001 horizon, so every row from there on
        // must be exactly 0.
        for (int y = 1; y < rows; ++y)
            EXPECT_EQ(m[size_t(y) * w + x], 0) << x << "," << y;
    }
}

TEST_F(MaskOperators, ProtectSkinIsTheInvertedSkinMask)
{
    const Image in = optest::randomImage(17, 9, 44);
    Plane masks[2];
    const char* kernels[2] = {"MP_calcPixelMaskSkin", "MP_calcPixelMaskProtectSkin"};
    for (int i = 0; i < 2; ++i) {
        // Preparing again gives the second kernel the same starting state as the first, and each
        // works on its own copy of the input.
        ASSERT_EQ(MP_UI_PrepareMaskBuffers(17, 9, 1), MP_SUCCESS);
        auto p = maskParams();
        p->p[0][0] = 0.8f;
        Image img = in;
        ASSERT_EQ(runInPlace(kernels[i], img, *p), MP_SUCCESS);
        masks[i] = currentPlane(17, 9);
    }
    // The median runs after the inversion; the median of inverted values is the inverted median.
    for (size_t i = 0; i < masks[0].size(); ++i)
        EXPECT_EQ(masks[1][i], 65535 - masks[0][i]) << i;
}

// An empty network slot: the network mask stops with -1 and the combined mask stays as the luminance
// mask left it, whatever the current plane holds.
TEST_F(MaskOperators, NetworkMaskWithoutANetworkLeavesTheCombinedMask)
{
    const Image in = optest::randomImage(12, 8, 9);
    for (const char* network : {"MP_calcPixelMaskAISky", "MP_calcPixelMaskAIDepthmap"}) {
        ASSERT_EQ(MP_UI_PrepareMaskBuffers(12, 8, 1), MP_SUCCESS);
        auto p = maskParams();
        p->p[0][0] = 0.6f;
        p->p[2][0] = 0.5f;
        Image img = in;
        ASSERT_EQ(runInPlace("MP_calcPixelMaskLuminance", img, *p), MP_SUCCESS);
        const Plane combined = combinedPlane(12, 8);
        // Clears the 12 x 8 = 96 values of the current plane. If the failing kernel still merged
        // that plane, the combined mask would be merged with zeros instead of the luminance result
        // and could no longer be relied on to match.
        std::fill(MP_UI_GetCurrentMaskBuffer(), MP_UI_GetCurrentMaskBuffer() + 96, uint16_t(0));
        auto q = maskParams();
        q->p[0][0] = 0.5f;
        q->p[3][0] = 1.0f;
        EXPECT_EQ(runInPlace(network, img, *q), MP_OUTOFMEMORY) << network;
        EXPECT_EQ(combinedPlane(12, 8), combined) << network;
        // The image has been through both kernels by now, so this covers the luminance mask as
        // well as the network mask.
        EXPECT_EQ(img, in) << network;
    }
}

TEST_F(MaskOperators, RemovalFreesTheWorkSet)
{
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(5, 5, 1), MP_SUCCESS);
    auto p = maskParams();
    Image img = optest::randomImage(5, 5, 1);
    EXPECT_EQ(runInPlace("MP_calcPixelMaskRemove", img, *p), MP_SUCCESS);
    // A released work set shows as a null combined buffer and a width of 0.
    EXPECT_EQ(MP_UI_GetCombinedMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);
}

TEST_F(MaskOperators, ExpVignetteExponentShapesTheFalloff)
{
    // Exponent 1 (a diamond): the point (d, d) lies on the edge where a single axis reaches 2d; exponent 4
    // (a rounded square): it lies well inside.
    const int n = 41;
    Plane masks[2];
    const float exponents[2] = {0.0f, 1.0f};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(MP_UI_PrepareMaskBuffers(n, n, 1), MP_SUCCESS);
        auto p = maskParams();
        p->p[0][0] = 0.8f;
        p->p[1][0] = exponents[i];
        // 20 / 41 of a 41-pixel side puts the centre on pixel 20 of both axes.
        p->p[4][0] = p->p[4][1] = 20.0f / n;
        Image img = optest::randomImage(n, n, 2);
        ASSERT_EQ(runInPlace("MP_calcPixelMaskExpVignette", img, *p), MP_SUCCESS);
        masks[i] = currentPlane(n, n);
    }
    auto at = [&](const Plane& m, int x, int y) { return int(m[size_t(y) * n + x]); };
    // From the centre, (26, 26) is 6 away on each axis and (32, 20) is 12 away on one. With
    // exponent 1 the distances are 6 + 6 = 12 and 12, so the weights match. With exponent 4 the
    // first is (2 * 6^4)^(1/4), about 7.1, so it lies nearer and weighs more.
    EXPECT_NEAR(at(masks[0], 26, 26), at(masks[0], 32, 20), 40);
    EXPECT_GT(at(masks[1], 26, 26), at(masks[1], 32, 20));
}

}  // namespace
