// Vignette and centre light: the neutral settings, a small fixture against the falloff written out in
// double precision, the circle and the ellipse, a brightening that saturates, and the properties of the
// positional tone operators (in place, thread count).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kVignette = "MP_calcPixelVignette";
constexpr const char* kCenterLight = "MP_calcPixelCenterLight";

struct VignetteControls {
    float intensity = 0.5f, sharpness = 0.1f, aspect = 0.5f;
    float px = 0.5f, py = 0.5f;
    float colour[3] = {1.0f, 1.0f, 1.0f};
    float opacity = 100.0f;
};

std::unique_ptr<MP_Params> vignetteRecord(const VignetteControls& c)
{
    auto p = optest::newParams();
    p->p[0][0] = c.intensity;
    p->p[1][0] = c.sharpness;
    p->p[2][0] = c.aspect;
    p->p[3][0] = c.px;
    p->p[3][1] = c.py;
    for (int k = 0; k < 3; ++k)
        p->p[4][2 + k] = c.colour[k];
    optest::setLayer(*p, 5, 0.0f, c.opacity);
    return p;
}

std::unique_ptr<MP_Params> centerLightRecord(float centre, float border, float aspect, float px, float py,
                                             float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = centre;
    p->p[1][0] = border;
    p->p[2][0] = aspect;
    p->p[3][0] = px;
    p->p[3][1] = py;
    optest::setLayer(*p, 4, 0.0f, opacity);
    return p;
}

TEST(Vignette, IntensityOneHalfIsTheIdentityWithBlackCountingAsOne)
{
    Image in = optest::randomImage(37, 21, 4);
    in.at(3, 3)[0] = 0;
    in.at(30, 17)[2] = 0;
    for (float sharpness : {0.0f, 1.0f}) {
        VignetteControls c;
        c.intensity = 0.5f;
        c.sharpness = sharpness;
        c.colour[2] = 0.3f;  // the tinted form too
        const Image plain = optest::applied(kVignette, in, *vignetteRecord(c));
        c.opacity = 60.0f;
        const Image blended = optest::applied(kVignette, in, *vignetteRecord(c));
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            ASSERT_EQ(plain.pixels[i], std::max<uint16_t>(in.pixels[i], 1)) << i;
            // Opacity 60 mixes s with itself in single precision: at most one more step down.
            ASSERT_LE(blended.pixels[i], optest::roundTrip(in.pixels[i])) << i;
            ASSERT_GE(blended.pixels[i] + 1, optest::roundTrip(in.pixels[i])) << i;
        }
    }
}

// The vignette of one channel written out from its definition: ellipse distance, ratio e / D, falloff
// (trunc(ratio * 65535) / 65535)^(3q), factor 1 / T or T, tint towards lum * colour where T < 0.75.
// `step` moves the table index by one either way, for the float rounding of the ratio.
double vignetteOf(const VignetteControls& c, int width, int height, int x, int y, const uint16_t* px, int channel,
                  int step)
{
    const double strength = 3.9 * (c.intensity - 0.5), e = 2.0 - std::fabs(strength);
    const double t = std::sqrt(std::fabs(2.0 * strength));
    const double q = (c.sharpness * 5.0 + 1.0) * (c.sharpness * 5.0 + 1.0);
    const double m = std::min(width, height);
    const double sx = width / m * (1.0 - c.aspect) + c.aspect, sy = height / m * (1.0 - c.aspect) + c.aspect;
    const double dx = (static_cast<double>(x) / width - c.px) * sx, dy = (static_cast<double>(y) / height - c.py) * sy;
    const double ratio = e / std::sqrt(dx * dx + dy * dy + e * e);
    const double T = std::pow(std::min(std::floor(ratio * 65535.0) + step, 65535.0) / 65535.0, 3.0 * q);
    const double J = strength > 0.0 ? 1.0 / T : T;
    const double v[3] = {std::max<double>(px[0], 1), std::max<double>(px[1], 1), std::max<double>(px[2], 1)};
    const bool tinted = c.colour[0] != c.colour[1] || c.colour[1] != c.colour[2];
    double r;
    if (tinted) {
        const double K = std::clamp((T - 0.25) * 2.0, 0.0, 1.0);
        const double lum = v[0] * 0.3333 + v[1] * 0.3334 + v[2] * 0.3333;
        r = (lum * c.colour[channel] * (1.0 - K) + v[channel] * K) * J * t + (1.0 - t) * v[channel];
    } else {
        r = (1.0 - t) * v[channel] + J * t * v[channel];
    }
    return std::clamp(r, 0.0, 65535.0);
}

TEST(Vignette, MatchesTheFalloffWrittenOut)
{
    const VignetteControls cases[] = {
        {0.2f, 0.0f, 0.0f, 0.5f, 0.5f, {1.0f, 1.0f, 1.0f}},   // darkening, circle
        {0.7f, 0.1f, 1.0f, 0.3f, 0.6f, {0.5f, 0.5f, 0.5f}},   // brightening, ellipse, grey colour (untinted)
        {0.8f, 0.2f, 1.0f, 0.5f, 0.5f, {1.0f, 0.5f, 0.2f}},   // brightening, tinted
        {0.3f, 0.0f, 0.5f, 0.5f, 0.4f, {0.2f, 0.4f, 1.0f}},   // darkening, tinted
    };
    const Image in = optest::randomImage(9, 6, 77);
    for (const VignetteControls& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intensity << " " << c.sharpness << " " << c.aspect);
        const Image out = optest::applied(kVignette, in, *vignetteRecord(c));
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x)
                for (int k = 0; k < 3; ++k) {
                    double low = 65535.0, high = 0.0;
                    for (int step : {-1, 0, 1}) {
                        const double r = vignetteOf(c, in.width, in.height, x, y, in.at(x, y), k, step);
                        low = std::min(low, r);
                        high = std::max(high, r);
                    }
                    ASSERT_GE(out.at(x, y)[k], low - 2.0) << x << "," << y << " channel " << k;
                    ASSERT_LE(out.at(x, y)[k], high + 1.0) << x << "," << y << " channel " << k;
                }
    }
}

TEST(Vignette, VectorLanesGiveThePlainLoopsBits)
{
    // 301 columns: runs of 256 and 45 pixels, each eight lanes at a time and a remainder.
    const Image in = optest::randomImage(301, 5, 91);
    const VignetteControls cases[] = {
        {0.2f, 0.0f, 0.0f, 0.5f, 0.5f},   // darkening, circle
        {0.8f, 0.3f, 1.0f, 0.2f, 0.7f},   // brightening, ellipse, off centre
        {0.99f, 1.0f, 1.0f, 0.0f, 0.0f},  // brightening past the falloff's end
        {40.0f, 0.1f, 0.5f, 0.5f, 0.5f},  // a stored intensity far outside its slider: a negative ratio
        {std::nanf(""), 0.1f, 0.5f, 0.5f, 0.5f},
    };
    for (const VignetteControls& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intensity << " " << c.sharpness);
        const Image lanes = optest::applied(kVignette, in, *vignetteRecord(c));
        const optest::ScopedVectorCap plain;
        EXPECT_EQ(optest::applied(kVignette, in, *vignetteRecord(c)).pixels, lanes.pixels);
    }
}

TEST(Vignette, AspectZeroIsACircleAndAspectOneFollowsTheFrame)
{
    // A 3:2 grey image with the centre on pixel (30, 20): at aspect 0 pixels 8 columns and 8 rows away lie
    // on one circle; at aspect 1 the vertical step counts 1.5 times as much.
    Image in(60, 40);
    std::fill(in.pixels.begin(), in.pixels.end(), 40000);
    VignetteControls c;
    c.intensity = 0.2f;
    c.px = 0.5f;
    c.py = 0.5f;
    c.aspect = 0.0f;
    const Image circle = optest::applied(kVignette, in, *vignetteRecord(c));
    EXPECT_NEAR(circle.at(38, 20)[0], circle.at(30, 28)[0], 1);
    EXPECT_NEAR(circle.at(22, 20)[0], circle.at(30, 12)[0], 1);
    c.aspect = 1.0f;
    const Image ellipse = optest::applied(kVignette, in, *vignetteRecord(c));
    EXPECT_GT(ellipse.at(38, 20)[0], ellipse.at(30, 28)[0]);
    EXPECT_NEAR(ellipse.at(42, 20)[0], ellipse.at(30, 28)[0], 1);  // 12 / 60 = 8 / 40
    EXPECT_NEAR(ellipse.at(30, 20)[0], 40000, 1);                  // the centre keeps its value
}

TEST(Vignette, BrighteningPastTheFalloffStaysFiniteWhereTheEdgeColourIsZero)
{
    // Strongest brightening at full sharpness: far from the centre the falloff is 0 and the factor has no
    // bound. Every non-zero channel saturates, and a channel whose edge colour is 0 gets (1 - t) v, which
    // blends over the source like any other value instead of turning into a product 0 * infinity.
    const Image in = optest::rowImage({{30000, 20000, 10000}, {0, 0, 0}, {30000, 20000, 10000}});
    VignetteControls c;
    c.intensity = 1.0f;
    c.sharpness = 1.0f;
    c.aspect = 1.0f;
    c.px = 0.0f;
    c.py = 0.0f;
    c.colour[2] = 0.0f;
    const Image plain = optest::applied(kVignette, in, *vignetteRecord(c));
    EXPECT_EQ(plain.at(2, 0)[0], 65535);
    EXPECT_EQ(plain.at(2, 0)[1], 65535);
    EXPECT_EQ(plain.at(2, 0)[2], 0);        // (1 - t) v with t = 1.97: below 0
    EXPECT_EQ(plain.at(1, 0)[0], 65535);    // black counts as 1 in the plain form
    c.opacity = 30.0f;
    const Image blended = optest::applied(kVignette, in, *vignetteRecord(c));
    const double t = std::sqrt(2.0 * 1.95);
    const double expected = 10000.0 * (0.7 + 0.3 * (1.0 - t));  // (1 - o) s + o (1 - t) s
    EXPECT_NEAR(blended.at(2, 0)[2], expected, 2.0);
    EXPECT_EQ(blended.at(1, 0)[0], 0);  // black stays black without the floor
}

TEST(CenterLight, ExponentRunsFromTheCentreThroughOneToTheBorder)
{
    // A row one pixel high at aspect 0 measures distances in pixels from the centre at pixel 0: pixel 0 gets
    // the centre exponent 1 - cc, every other pixel (distance >= 1) the border exponent (1 + bc)^3.
    struct Case {
        float centre, border;
        double centreExponent, borderExponent;
    };
    const Case cases[] = {
        {0.6f, 0.4f, 0.8, 1.728},  // the defaults
        {1.0f, 0.5f, 0.0, 1.0},    // centre exponent 0: white, black included
        {0.3f, 0.8f, 1.4, 0.064},
    };
    const Image in = optest::rowImage({{0, 20000, 65535}, {0, 20000, 65535}, {1000, 30000, 50000}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centre);
        const Image out = optest::applied(kCenterLight, in, *centerLightRecord(c.centre, c.border, 0.0f, 0.0f, 0.0f));
        for (int x = 0; x < in.width; ++x) {
            const double ex = x == 0 ? c.centreExponent : c.borderExponent;
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out.at(x, 0)[k], std::pow(in.at(x, 0)[k] / 65535.0, ex) * 65535.0, 1.5) << x << " " << k;
        }
    }
}

TEST(CenterLight, NeutralSlidersChangeOnlyByTheRoundTrip)
{
    const Image in = optest::randomImage(23, 17, 8);
    const Image out = optest::applied(kCenterLight, in, *centerLightRecord(0.5f, 0.5f, 0.5f, 0.4f, 0.6f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

// ---- Properties of the positional tone operators

struct Operator {
    const char* kernel;
    int layerBlock;
    std::function<void(MP_Params&)> set;  // non-neutral controls
};

const Operator kOperators[] = {
    {kVignette, 5,
     [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.2f, p.p[2][0] = 0.7f, p.p[3][0] = p.p[3][1] = 0.5f; }},
    {kVignette, 5,
     [](MP_Params& p) {
         p.p[0][0] = 0.8f, p.p[1][0] = 0.1f, p.p[2][0] = 1.0f, p.p[3][0] = 0.4f, p.p[3][1] = 0.5f;
         p.p[4][2] = 1.0f, p.p[4][3] = 0.6f, p.p[4][4] = 0.3f;
     }},
    {kCenterLight, 4,
     [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.4f, p.p[2][0] = 0.5f, p.p[3][0] = p.p[3][1] = 0.5f; }},
    {"MP_calcPixelTiltColor", 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.7f;
         p.p[2][0] = 0.1f, p.p[2][1] = 0.4f, p.p[2][2] = 0.9f, p.p[2][3] = 0.6f;
         p.p[3][2] = 0.9f, p.p[3][3] = 0.8f, p.p[3][4] = 0.45f;
     }},
    {"MP_calcPixelTiltGamma", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.25f, p.p[1][0] = 0.5f;
         p.p[2][0] = 0.1f, p.p[2][1] = 1.0f, p.p[2][2] = 0.9f, p.p[2][3] = 1.0f;
     }},
    {"MP_calcPixelTiltGamma", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.9f, p.p[1][0] = 0.2f;
         p.p[2][0] = 0.0f, p.p[2][1] = 0.0f, p.p[2][2] = 1.0f, p.p[2][3] = 0.8f;
     }},
};

TEST(PositionalToneOperators, InPlaceEqualsOutOfPlaceAndThreadCountsAgree)
{
    const Image in = optest::randomImage(61, 67, 23);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            auto params = optest::newParams();
            op.set(*params);
            optest::setLayer(*params, op.layerBlock, 0.0f, blending ? 60.0f : 100.0f);
            optest::expectSameForEveryThreadCount(op.kernel, in, *params);
            optest::expectInPlaceEqualsOutOfPlace(op.kernel, in, *params);
        }
    }
}

}  // namespace
