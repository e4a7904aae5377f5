// Preparation pass of loaded images: the neutral settings, the flat-area rule and a hand-computed
// smoothing, the shadow desaturation, the white gains, and running in place.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kKernel = "MP_calcPixelCombinedPrePass";

void setMatrix(MP_Params& p, int block, const double (&m)[9])
{
    for (int i = 0; i < 9; ++i)
        p.p[block][i] = static_cast<float>(m[i]);
}

constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Smoothing strength k, desaturation a, white values, identity matrices.
std::unique_ptr<MP_Params> record(float k, float a, float wr = 1.0f, float wg = 1.0f, float wb = 1.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = k;
    p->p[1][0] = a;
    p->p[2][0] = wr, p->p[2][1] = wg, p->p[2][2] = wb;
    setMatrix(*p, 3, kIdentity);
    setMatrix(*p, 4, kIdentity);
    return p;
}

// The sRGB (D50) to XYZ matrix and its inverse, as the exposure model passes them for sRGB images.
std::unique_ptr<MP_Params> srgbPair()
{
    const double m[9] = {0.4360747, 0.3850649, 0.1430804, 0.2225045, 0.7168786,
                         0.0606169, 0.0139322, 0.0971045, 0.7141733};
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    const double inv[9] = {(m[4] * m[8] - m[5] * m[7]) / det, (m[2] * m[7] - m[1] * m[8]) / det,
                           (m[1] * m[5] - m[2] * m[4]) / det, (m[5] * m[6] - m[3] * m[8]) / det,
                           (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
                           (m[3] * m[7] - m[4] * m[6]) / det, (m[1] * m[6] - m[0] * m[7]) / det,
                           (m[0] * m[4] - m[1] * m[3]) / det};
    auto p = record(-1.0f, 0.0f);
    setMatrix(*p, 3, m);
    setMatrix(*p, 4, inv);
    return p;
}

TEST(CombinedPrePass, NeutralSettingsReturnTheImageWithinOneUnit)
{
    const optest::Image in = optest::randomImage(29, 17, 81);
    EXPECT_LE(optest::largestDifference(optest::applied(kKernel, in, *record(-1.0f, 0.0f)), in), 1);
    EXPECT_LE(optest::largestDifference(optest::applied(kKernel, in, *srgbPair()), in), 1);
}

TEST(CombinedPrePass, AFlatAreaIsNotSmoothedEvenAtFullStrength)
{
    optest::Image in(5, 4);
    for (size_t i = 0; i < in.pixels.size(); i += 3)
        in.pixels[i] = 30000, in.pixels[i + 1] = 20000, in.pixels[i + 2] = 10000;
    EXPECT_EQ(optest::applied(kKernel, in, *record(1.0f, 0.0f)), optest::applied(kKernel, in, *record(-1.0f, 0.0f)));
}

// Greys 30000, 33000, 30000 at k = 1 (range factor 1, full mix): each pixel takes the share q of the
// ratio of its neighbourhood's mean luminance (weights of 16383, so 29996 and 32995) to its own.
TEST(CombinedPrePass, SmoothingPullsAPixelTowardItsNeighbourhoodMean)
{
    const optest::Image in = optest::rowImage({{30000, 30000, 30000}, {33000, 33000, 33000}, {30000, 30000, 30000}});
    const optest::Image out = optest::applied(kKernel, in, *record(1.0f, 0.0f));
    const int expected[3] = {31361, 31028, 31361};
    for (int x = 0; x < 3; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.at(x, 0)[c], expected[x], 2) << x;
}

// Luminance 0.25 gives f = 0.5: with a = 1 every channel moves a quarter of the way to the grey 0.25.
TEST(CombinedPrePass, FullShadowDesaturationTakesAPixelOfLuminance0_25AQuarterOfTheWayToGrey)
{
    const uint16_t r = 29491, g = 16384, b = 3277;  // 0.45, 0.25, 0.05: luminance 0.25
    const optest::Image out = optest::applied(kKernel, optest::rowImage({{r, g, b}}), *record(-1.0f, 1.0f));
    const float grey = (0.3333f * r + 0.3334f * g + 0.3333f * b);
    const uint16_t in[3] = {r, g, b};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out.at(0, 0)[c], (0.75f * in[c] + 0.25f * grey) * 0.99999f, 2) << c;
}

TEST(CombinedPrePass, WhiteValuesGiveTheMirroredGains)
{
    const optest::Image out =
        optest::applied(kKernel, optest::rowImage({{40000, 40000, 40000}}), *record(-1.0f, 0.0f, 1.2f, 1.0f, 0.8f));
    EXPECT_NEAR(out.at(0, 0)[0], 40000 * 0.79999f, 2);
    EXPECT_NEAR(out.at(0, 0)[1], 40000 * 0.99999f, 2);
    EXPECT_NEAR(out.at(0, 0)[2], 40000 * 1.19999f, 2);
}

TEST(CombinedPrePass, InPlaceEqualsOutOfPlaceForEveryWorkerCountAndPanorama)
{
    const optest::Image in = optest::randomImage(31, 140, 82);
    auto p = srgbPair();
    p->p[0][0] = 0.6f;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 1.1f, p->p[2][2] = 0.9f;
    for (int panorama : {0, 1}) {
        optest::ScopedPanorama scoped(panorama);
        optest::expectInPlaceEqualsOutOfPlace(kKernel, in, *p);
        optest::expectSameForEveryThreadCount(kKernel, in, *p);
    }
}

// Values far outside the ranges a caller passes (and not-a-number) run clean and stay in range.
TEST(CombinedPrePass, ControlValuesFarOutsideTheirRangeRunClean)
{
    const optest::Image in = optest::randomImage(13, 11, 83);
    for (float v : {-1000.0f, 1000.0f, NAN}) {
        auto p = optest::newParams();
        for (int b = 0; b < 5; ++b)
            for (int e = 0; e < 9; ++e)
                p->p[b][e] = v;
        p->lumr = p->lumg = p->lumb = v;
        optest::Image work = in;
        ASSERT_EQ(optest::run(kKernel, work, work, *p), MP_SUCCESS) << v;
        EXPECT_EQ(work, optest::applied(kKernel, in, *p)) << v;
    }
}

}  // namespace
