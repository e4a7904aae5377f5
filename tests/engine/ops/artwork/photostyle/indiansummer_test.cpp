// Indian summer: yellow-green hues turn towards red, more in dark pixels; grey, blue and black pass.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/buffers.h"
#include "engine/ops/artwork/photostyle/step_recorder.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kIndianSummer = "MP_calcPixelStyleIndianSummer";

// The layer of mode 0 at 100 % means the result goes straight to the destination with no final
// blend, which the allocation test below relies on. Grain and glow default to 0, so their steps
// are skipped unless a test asks for them.
std::unique_ptr<MP_Params> summer(float intensity, float value, float saturation, float grain = 0.0f,
                                  float glow = 0.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = intensity;
    p->p[1][0] = value;
    p->p[2][0] = saturation;
    p->p[3][0] = grain;
    p->p[4][0] = glow;
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

// Hue in degrees of a 16-bit pixel.
float hue(const uint16_t* c)
{
    // Red is tested first, so a tie of red and green counts as red: {3932, 3932, 0} gives (3932 -
    // 0) / 3932 = 1, hence 60 degrees, while {1966, 3932, 0} gives -0.5 + 2 = 1.5, hence 90. A
    // grey pixel makes d zero and the result NaN, so pass only coloured pixels.
    const float r = c[0], g = c[1], b = c[2];
    const float v = std::fmax(r, std::fmax(g, b)), d = v - std::fmin(r, std::fmin(g, b));
    float h = v == r ? (g - b) / d : (v == g ? (b - r) / d + 2 : (r - g) / d + 4);
    h *= 60.0f;
    return h < 0 ? h + 360.0f : h;
}

TEST(IndianSummer, GreyNearGreyBlueAndBlackPixelsPassBitExact)
{
    const optest::Image in = optest::rowImage({{30000, 30000, 30000},
                                               {40000, 42000, 38000},  // differences below 0.05
                                               {20000, 50000, 50001},  // blue a maximum
                                               {10000, 20000, 20000},  // blue ties the maximum
                                               {60, 30, 0}});          // V below 0.001
    // Full intensity and large offsets, so that a pixel passes because of its colour and not
    // because the sliders are mild.
    const optest::Image out = optest::applied(kIndianSummer, in, *summer(1.0f, 0.9f, 0.9f));
    EXPECT_EQ(out, in);
}

TEST(IndianSummer, YellowGreenTurnsTowardsRedMoreInTheDarkAndPureGreenKeepsItsHue)
{
    // Hue 90 at V = 0.06 (sqrt(1 - V) = 0.9695) turns to 2.7 degrees; hue 60 turns only 40 % as far, to
    // 36.7. Pure green at V = 1 keeps 120 but takes the offsets v = s = -0.1.
    const optest::Image dark = optest::rowImage({{1966, 3932, 0}, {3932, 3932, 0}});
    // The turn is a share of the hue itself: 90 - 0.9695 x 90 = 2.7 and 60 - 0.4 x 0.9695 x 60 =
    // 36.7.
    const optest::Image turned = optest::applied(kIndianSummer, dark, *summer(1.0f, 0.5f, 0.5f));
    EXPECT_LT(hue(turned.at(0, 0)), 3.0f);
    EXPECT_NEAR(hue(turned.at(1, 0)), 36.7f, 0.4f);
    const optest::Image out =
        optest::applied(kIndianSummer, optest::rowImage({{0, 65535, 0}}), *summer(1.0f, 0.25f, 0.25f));
    const uint16_t* green = out.at(0, 0);
    EXPECT_NEAR(hue(green), 120.0f, 0.01f);
    EXPECT_NEAR(green[1], 0.9f * 65535, 1.0f);
    EXPECT_NEAR(green[0], 0.09f * 65535, 1.0f);  // (1 - S) V with S = 0.9
    EXPECT_EQ(green[0], green[2]);
}

TEST(IndianSummer, GlowAndGrainRunAboveOneThousandthAndTheBaseAdvancesThreeTimes)
{
    // The limit is strict: 0.001 still skips both steps, 0.0011 runs both.
    for (float v : {0.001f, 0.0011f}) {
        steprec::Scoped rec;
        optest::Image in = optest::randomImage(6, 5, 2);
        optest::Image out(6, 5);
        auto p = summer(0.6f, 0.55f, 0.65f, v, v);
        ASSERT_EQ(optest::run(kIndianSummer, in, out, *p), MP_SUCCESS);
        EXPECT_EQ(rec.kernels(), v > 0.001f ? (std::vector<std::string>{"MP_calcPixelImageBloom", "MP_calcPixelAddGrain"})
                                            : std::vector<std::string>{});
        // Holds in both rounds, so the skipped steps must advance the base too.
        EXPECT_NEAR(MP_progress_base, 1.0f, 1e-5f);
        if (v > 0.001f) {
            EXPECT_EQ(rec->steps[0].source, out.data());  // in place on the destination: no blend
            // The glow reaches the bloom step scaled by 0.75: 0.0011 becomes 0.000825.
            EXPECT_NEAR(rec->steps[0].params->p[1][0], 0.75f * v, 1e-7f);
        }
    }
}

TEST(IndianSummer, WithoutABlendNothingIsAllocatedAndAFailedBlendImageLeavesTheDestination)
{
    const optest::Image in = optest::randomImage(13, 11, 3);
    const optest::Image expected = optest::applied(kIndianSummer, in, *summer(0.6f, 0.55f, 0.65f));
    optest::Image src = in;
    optest::Image out(13, 11);
    auto p = summer(0.6f, 0.55f, 0.65f);
    // Success under a pending refusal is the proof that no image was requested.
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run(kIndianSummer, src, out, *p), MP_SUCCESS);
    // Nothing used up the refusal, so it has to be withdrawn before the next request.
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(out, expected);

    auto blended = summer(0.6f, 0.55f, 0.65f);
    // An opacity of 50 % needs a separate image for the blend, and that request is the one refused
    // below.
    optest::setLayer(*blended, 5, 0.0f, 50.0f);
    // A marker value, so that even a partial write to the destination shows.
    std::fill(out.pixels.begin(), out.pixels.end(), 0x1234);
    const optest::Image before = out;
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run(kIndianSummer, src, out, *blended), MP_OUTOFMEMORY);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(out, before);
}

}  // namespace
