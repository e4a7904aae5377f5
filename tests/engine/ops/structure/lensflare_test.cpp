// Lens flare and lens glow: ghosts at a central light, circles at "Form" 0.5, the glow's plain ray factor,
// the flicker along lx + ly = constant, and light that only adds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/codes.h"
#include "light_test_util.h"

namespace {

constexpr const char* kFlare = "MP_calcPixelLensFlare";
constexpr const char* kGlow = "MP_calcPixelLensGlow";

std::unique_ptr<MP_Params> lens(float intensity, float size, float form, float strength, float lx, float ly)
{
    auto p = optest::newParams();
    const float sliders[] = {intensity, size, form, 0.15f, strength};
    for (int i = 0; i < 5; ++i)
        p->p[i][0] = sliders[i];
    p->p[5][0] = lx;
    p->p[5][1] = ly;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 1.0f;
    optest::setLayer(*p, 7, 0.0f, 100.0f);
    return p;
}

// Without rays and with the light at the centre of a square image, every ghost is centred there: the
// picture is the same under a mirror about the centre and, at "Form" 0.5, at equal distances in any
// direction ((5, 0) and (3, 4) from the centre); at "Form" 0.2 the shapes are diamonds and those differ.
TEST(LensLight, ACentralLightCentresEveryGhostAndForm05GivesCircles)
{
    const optest::Image black(40, 40);
    struct Case {
        const char* kernel;
        float form;
        bool round;
    };
    for (const Case& c : {Case{kFlare, 0.5f, true}, Case{kFlare, 0.2f, false}, Case{kGlow, 0.5f, true},
                          Case{kGlow, 0.2f, false}}) {
        SCOPED_TRACE(std::string(c.kernel) + " " + std::to_string(c.form));
        const optest::Image out = optest::applied(c.kernel, black, *lens(0.3f, 0.3f, c.form, 0.0f, 0.5f, 0.5f));
        for (int y = 1; y < 40; ++y)
            for (int x = 1; x < 40; ++x)
                ASSERT_EQ(out.at(x, y)[1], out.at(40 - x, 40 - y)[1]) << x << "," << y;
        const int straight = out.at(25, 20)[1], oblique = out.at(23, 24)[1];
        EXPECT_GT(straight, 0);
        if (c.round)
            EXPECT_NEAR(straight, oblique, 2);
        else
            EXPECT_GT(std::abs(straight - oblique), 20);
    }
}

// "Stärke" 0 gives the glow the ray factor 0.5: F = (f / 2)^2 + f^4 is 1.25 at the light (f = 1) and 0.125
// halfway out (f = 0.5), whatever the flickered intensity.
TEST(LensLight, GlowWithoutRayStrengthUsesTheRayFactorOneHalf)
{
    const optest::Image black(40, 40);
    // Radius 2 x 0.25 x 40 = 20: f = 0.5 at 10 pixels from the light.
    const optest::Image out = optest::applied(kGlow, black, *lens(0.1f, 0.25f, 0.5f, 0.0f, 0.5f, 0.5f));
    const double centre = out.at(20, 20)[0], halfway = out.at(30, 20)[0];
    ASSERT_GT(halfway, 100.0);
    EXPECT_NEAR(centre / halfway, 10.0, 0.1);
}

// The reseeding count depends on lx + ly only: (0.3, 0.5) and (0.5, 0.3) flicker alike, and so light their
// own position alike; (0.3, 0.3) draws other phases.
TEST(LensLight, MovingTheLightAlongConstantSumKeepsTheFlicker)
{
    const optest::Image black(40, 40);
    auto at = [&](float lx, float ly) {
        return optest::applied(kGlow, black, *lens(0.4f, 0.1f, 0.5f, 0.0f, lx, ly)).at(int(lx * 40), int(ly * 40))[0];
    };
    EXPECT_EQ(at(0.3f, 0.5f), at(0.5f, 0.3f));
    EXPECT_NE(at(0.3f, 0.5f), at(0.3f, 0.3f));
}

TEST(LensLight, LightOnlyAdds)
{
    const optest::Image in = optest::randomImage(31, 23, 12);
    for (const char* kernel : {kFlare, kGlow}) {
        for (int frame : {0, 13}) {
            optest::ScopedVideoFrame video(frame);
            const optest::Image out = optest::applied(kernel, in, *lens(0.8f, 0.6f, 0.3f, 0.7f, 0.3f, 0.6f));
            EXPECT_NE(out, in);
            for (size_t i = 0; i < in.pixels.size(); ++i)
                ASSERT_GE(out.pixels[i], optest::roundTrip(in.pixels[i])) << kernel;
        }
    }
}

// The flare's vector rows give the plain rows' bits: circles, diamonds and soft squares, with and without
// ray strength, the light at the centre and off it, over random images of every width up to 67.
TEST(LensLight, FlareVectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float intensity, size, form, strength, lx, ly;
    };
    const Case cases[] = {
        {"circles with rays", 0.6f, 0.5f, 0.5f, 0.7f, 0.3f, 0.4f},
        {"diamonds", 0.4f, 0.8f, 0.2f, 0.4f, 0.7f, 0.6f},
        {"soft squares without ray strength", 0.9f, 0.3f, 0.9f, 0.0f, 0.1f, 0.9f},
        {"central light", 1.0f, 0.3f, 0.5f, 1.0f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        const auto p = lens(c.intensity, c.size, c.form, c.strength, c.lx, c.ly);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 20 + w % 7, 700 + w);
            const optest::Image vector = optest::applied(kFlare, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kFlare, in, *p));
        }
    }
}

}  // namespace
