// Moon: a phase-lit, limb-darkened disc from the 8-bit picture in slot 1, with its glow.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ops/structure/sky_test_util.h"

namespace {

constexpr const char* kMoon = "MP_calcPixelMoon";

using MoonTest = skytest::SkyTest;

// A 64 x 64 black image, the moon in the middle, added at full intensity in white: the output is the
// moon image itself. Radius R = 0.3 * 32 + 1 = 10.6.
std::unique_ptr<MP_Params> plainMoon(float phase, float glow)
{
    auto p = skytest::moonDefaults();
    p->p[0][0] = 0.3f;
    p->p[1][0] = phase;
    p->p[2][0] = 1.0f;
    p->p[3][0] = 0.0f;
    p->p[4][0] = glow;
    p->p[5][0] = p->p[5][1] = 0.5f;
    return p;
}

constexpr float kRadius = 0.3f * 32.0f + 1.0f;

// Lit factor of the full moon at rho: the light (0, 0, -2) meets the normal (x/R, y/R, z), z = sqrt(1 - rho),
// at cosine z / |n|, times z, times 0.99, plus 0.01.
float fullMoonLight(float rho)
{
    const float z = std::sqrt(1.0f - rho);
    return z * z / std::sqrt(rho * rho + z * z) * 0.99f + 0.01f;
}

TEST_F(MoonTest, FullMoonLightsTheDiscAndGlowsWithFactorOneAndAHalfNewMoonIsDark)
{
    const optest::Image black(64, 64);
    struct Case {
        float phase;
        bool lit;
    };
    for (const Case c : {Case{0.5f, true}, Case{0.0f, false}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.phase);
        const float glow = 0.5f;
        const optest::Image out = optest::applied(kMoon, black, *plainMoon(c.phase, glow));
        if (!c.lit) {
            EXPECT_EQ(out, black);
            continue;
        }
        EXPECT_GT(out.at(32, 32)[0], 40000);
        // Outside the disc only the glow shines: radius R (6 glow + 1), gain 3 glow, factor 1.5.
        const float outer = kRadius * (6.0f * glow + 1.0f);
        for (int dx : {12, 20, 30}) {
            const float rho = static_cast<float>(dx) / outer;
            const float expected = 1.5f * (1.0f - rho) * fullMoonLight(rho) * 65535.0f * 3.0f * glow * 0.25f;
            EXPECT_NEAR(out.at(32 + dx, 32)[0], expected, 2.0f) << dx;
        }
    }
}

TEST_F(MoonTest, BrightnessFallsTowardsTheRimByTheSphereHeightPlusOneHundredth)
{
    const optest::Image out = optest::applied(kMoon, optest::Image(64, 64), *plainMoon(0.5f, 0.0f));
    const float centre = out.at(32, 32)[1];  // the picture's value there times the lit factor 1
    ASSERT_GT(centre, 0.0f);
    for (int dx : {3, 5, 7, 9}) {
        const float rho = static_cast<float>(dx) / kRadius;
        EXPECT_NEAR(out.at(32 + dx, 32)[1] / centre, fullMoonLight(rho), 0.01f) << dx;
    }
}

TEST_F(MoonTest, NoGlowLeavesEverythingOutsideTheDiscAlone)
{
    const optest::Image black(64, 64);
    for (float glow : {0.0f, 0.3f}) {
        const optest::Image out = optest::applied(kMoon, black, *plainMoon(0.5f, glow));
        int litOutside = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (std::hypot(x - 32.0f, y - 32.0f) > kRadius + 1.0f)
                    litOutside += out.at(x, y)[0] > 0;
        if (glow == 0.0f)
            EXPECT_EQ(litOutside, 0);
        else
            EXPECT_GT(litOutside, 100);
    }
}

// The disc near the right border reaches past it: in panorama mode its rest appears at the left border,
// otherwise it is cut.
TEST_F(MoonTest, DiscWrapsAcrossTheSideInPanoramaModeAndIsCutOtherwise)
{
    const optest::Image black(64, 64);
    auto p = plainMoon(0.5f, 0.0f);
    p->p[5][0] = 62.0f / 64.0f;
    for (int panorama : {0, 1}) {
        optest::ScopedPanorama scoped(panorama);
        const optest::Image out = optest::applied(kMoon, black, *p);
        EXPECT_GT(out.at(62, 32)[0], 0);
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(out.at(x, 32)[0] > 0, panorama == 1) << x;
        EXPECT_EQ(out.at(20, 32)[0], 0);
    }
}

TEST_F(MoonTest, ZeroIntensityReturnsTheSource)
{
    const optest::Image in = optest::randomImage(41, 29, 3);
    auto p = skytest::moonDefaults();
    p->p[2][0] = 0.0f;
    EXPECT_EQ(optest::applied(kMoon, in, *p), in);
}

TEST_F(MoonTest, EmptyPictureSlotFailsAndLeavesTheDestination)
{
    MP_UI_FreeTexture(skytest::kMoonSlot);
    optest::Image source = optest::randomImage(16, 16, 4);
    optest::Image out(16, 16);
    auto p = skytest::moonDefaults();
    EXPECT_EQ(optest::run(kMoon, source, out, *p), MP_OUTOFMEMORY);
    EXPECT_EQ(out, optest::Image(16, 16));
}

TEST_F(MoonTest, KeepsTheSceneProperties)
{
    skytest::expectSceneProperties(kMoon, *skytest::moonDefaults(), 6, true);
}

}  // namespace
