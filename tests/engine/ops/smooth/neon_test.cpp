// Neon light: which colours glow, the darkened source without gain, the smallest glow radius and the
// panorama wrap of a tube's glow.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/ops/footprint_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::filled;
using optest::Image;

constexpr const char* kNeon = "MP_calcPixelNeonLight";

std::unique_ptr<MP_Params> record(float gain, float softness, float darken, std::array<float, 3> colour)
{
    auto p = optest::newParams();
    p->p[0][0] = gain;
    p->p[1][0] = softness;
    p->p[2][0] = darken;
    std::copy(colour.begin(), colour.end(), p->p[3] + 2);
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    return p;
}

// A flat image blurs its mask to itself (up to the box blur's fixed-point scaling): a colour whose
// direction equals the chosen one glows fully, out = min(1, g c + v^k); one whose normalised channels
// differ by 0.6 or more does not glow at all; gain 0 leaves the darkened source, and with darkening 0 the
// source.
TEST(NeonLight, GlowFollowsTheColourMatch)
{
    struct Case {
        const char* label;
        float gain, darken;
        std::array<float, 3> chosen;
        std::array<uint16_t, 3> pixel;
        double mask;
    } cases[] = {
        {"grey on grey", 0.1f, 0.5f, {0.5f, 0.5f, 0.5f}, {20000, 20000, 20000}, 1.0},
        {"green on red", 0.1f, 0.5f, {1.0f, 0.0f, 0.0f}, {0, 40000, 0}, 0.0},
        {"no gain", 0.0f, 0.7f, {0.5f, 0.5f, 0.5f}, {30000, 20000, 10000}, 0.0},
        {"no gain, no darkening", 0.0f, 0.0f, {0.5f, 0.5f, 0.5f}, {30000, 20000, 10000}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Image out = optest::applied(kNeon, filled(30, 20, c.pixel), *record(c.gain, 0.3f, c.darken, c.chosen));
        const double k = c.darken * c.darken * 10.0 + 1.0, g = c.gain * 5.0;
        for (int i = 0; i < 3; ++i) {
            const double expected = std::min(1.0, g * c.mask * c.chosen[i] + std::pow(c.pixel[i] / 65535.0, k));
            EXPECT_NEAR(out.at(15, 10)[i], expected * 65535.0, 1.0 + 0.02 * g * 65535.0);
        }
    }
}

// On a tiny image the blur still reaches two pixels: a single red pixel on black (whose direction is
// grey) lights its neighbours two pixels away, not three.
TEST(NeonLight, RadiusNeverFallsBelowTwo)
{
    Image in(9, 9);
    in.at(4, 4)[0] = 60000;
    const Image out = optest::applied(kNeon, in, *record(1.0f, 0.0f, 0.0f, {1.0f, 0.0f, 0.0f}));
    EXPECT_GT(out.at(6, 4)[0], 0);
    EXPECT_GT(out.at(4, 2)[0], 0);
    EXPECT_EQ(out.at(7, 4)[0], 0);
    EXPECT_EQ(out.at(4, 1)[0], 0);
}

// A red tube along the right border: in panorama mode its glow reaches the left border, otherwise not.
TEST(NeonLight, PanoramaGlowCrossesTheBorder)
{
    Image in(200, 20);
    for (int y = 0; y < 20; ++y)
        in.at(199, y)[0] = 60000;
    const auto p = record(1.0f, 0.0f, 0.0f, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(optest::applied(kNeon, in, *p).at(0, 10)[0], 0);
    optest::ScopedPanorama panorama;
    EXPECT_GT(optest::applied(kNeon, in, *p).at(0, 10)[0], 0);
}

}  // namespace
