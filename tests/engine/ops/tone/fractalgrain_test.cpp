#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/mathutil.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/tone/grain_seed.h"

namespace {

using optest::Image;

constexpr const char* kForms[] = {"MP_calcPixelFractalGrain", "MP_calcPixelFractalHSVGrain",
                                  "MP_calcPixelFractalHSLGrain"};

// ISO, "Zufall", "Iterationen", a masking curve level for all six knots, opacity.
std::unique_ptr<MP_Params> fractalRecord(float iso, float variation, float levels, float maskLevel = 1.0f,
                                         float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = iso;
    p->p[1][0] = variation;
    p->p[2][0] = levels;
    std::array<float, 12> knots = optest::kDiagonalKnots;
    for (int k = 1; k < 12; k += 2)
        knots[k] = maskLevel;
    optest::setCurve(*p, 3, knots);
    optest::setLayer(*p, 4, 0.0f, opacity);
    return p;
}

// "Iterationen" 0: one full-size level of pixel noise at the full base amplitude. Eight row bands of the
// image, band l drawing from generator slot l left to right and top to bottom; with the mask at 1 the
// RGB form adds the noise to every channel.
TEST(FractalGrain, SingleLevelIsPixelNoiseFromEightBandSequences)
{
    const int width = 37, height = 29;
    const Image in = optest::randomImage(width, height, 5);
    auto params = fractalRecord(1.0f, 0.25f, 0.0f);
    const Image out = optest::applied("MP_calcPixelFractalGrain", in, *params);

    MP_SetGrainFrameSeed(17351);
    MP_SetGrainSlotSeeds(8, 250);
    const int a = 32767;  // min(32767, trunc(1^0.75 * 32766 + 1)), not divided for N = 0
    for (int l = 0; l < 8; ++l) {
        uint32_t seed = static_cast<uint32_t>(MP_GetRandomSeedSlot(l));
        const int first = static_cast<int>(l * 0.125f * height), end = static_cast<int>((l + 1) * 0.125f * height);
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < width; ++x) {
                const int n = ((a * MP_RandomNext(seed)) >> 14) - a;
                const int accumulated = std::clamp(32639 + n, 0, 65535) - 32639;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out.at(x, y)[c], std::clamp(in.at(x, y)[c] + accumulated, 0, 65535))
                        << x << "," << y << " channel " << c;
            }
        }
    }
}

// Levels with a side below 16 pixels are skipped; an image that narrow gets no grain. The masked RGB form
// then keeps every source value exactly; the value forms keep them up to the float round trip of their
// colour conversions (one step).
TEST(FractalGrain, ImagesNarrowerThanSixteenPixelsGetNoGrain)
{
    const Image in = optest::randomImage(15, 1000, 8);
    auto params = fractalRecord(1.0f, 0.5f, 0.5125f, 0.8f);
    EXPECT_EQ(optest::applied(kForms[0], in, *params), in);
    for (const char* kernel : {kForms[1], kForms[2]})
        EXPECT_LE(optest::largestDifference(optest::applied(kernel, in, *params), in), 1) << kernel;
}

TEST(FractalGrain, MaskAtZeroKeepsTheImage)
{
    const Image in = optest::randomImage(48, 40, 3);
    auto params = fractalRecord(0.8f, 0.5f, 0.2f, 0.0f);
    for (const char* kernel : kForms)
        EXPECT_EQ(optest::applied(kernel, in, *params), in) << kernel;
}

TEST(FractalGrain, SameControlsRepeatTheGrainAndAnotherVariationChangesIt)
{
    const Image in = optest::randomImage(64, 48, 12);
    for (const char* kernel : kForms) {
        SCOPED_TRACE(kernel);
        auto params = fractalRecord(0.5f, 0.5f, 0.2f);
        const Image first = optest::applied(kernel, in, *params);
        EXPECT_NE(first, in);
        EXPECT_EQ(optest::applied(kernel, in, *params), first);
        auto other = fractalRecord(0.5f, 0.501f, 0.2f);
        EXPECT_NE(optest::applied(kernel, in, *other), first);
        auto repeated = fractalRecord(0.5f, 2.5f, 0.2f);  // callers pass variations above 1
        EXPECT_NE(optest::applied(kernel, in, *repeated), first);
    }
}

// In the HSV and HSL forms the grain moves the value (lightness) only: black can only get lighter and
// a grey stays grey.
TEST(FractalGrain, ValueFormsKeepBlackAndGreysGrey)
{
    Image in(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                in.at(x, y)[c] = 30000;
    auto params = fractalRecord(0.7f, 0.5f, 0.1f);
    for (const char* kernel : {kForms[1], kForms[2]}) {
        SCOPED_TRACE(kernel);
        const Image out = optest::applied(kernel, in, *params);
        int changed = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const uint16_t* p = out.at(x, y);
                ASSERT_EQ(p[0], p[1]);
                ASSERT_EQ(p[1], p[2]);
                changed += p[0] != in.at(x, y)[0];
            }
        }
        EXPECT_GT(changed, 400);
    }
}

// Run in place equals out of place; the result does not depend on the thread count; in the masked and
// in the blending form.
TEST(FractalGrain, InPlaceAndThreadCountsGiveTheSameResult)
{
    const Image in = optest::randomImage(71, 53, 23);
    for (const char* kernel : kForms) {
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << kernel << " opacity " << opacity);
            auto params = fractalRecord(0.6f, 0.3f, 0.1f, 0.7f, opacity);
            optest::expectSameForEveryThreadCount(kernel, in, *params);
            optest::expectInPlaceEqualsOutOfPlace(kernel, in, *params);
        }
    }
}

}  // namespace
