/*
 * Checks colour selection and the layered colour effects: the weight of single colours, the 16-bit
 * masks made from it, and jobs that shift hue, saturation and value in up to MP_CM_LAYERS slots.
 * The suite fills the global HSV cube once, before its first test. Most effect tests start from a
 * neutral job and change a few slots, then compare the output with the input, with the same job on
 * one thread, or with the layers run one by one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/masks/colormodule.h"

namespace {

using Pixels = std::vector<uint16_t>;

// n counts pixels, so the vector holds 3 * n values. The C++ standard fixes the mt19937 sequence,
// so a seed gives the same picture on every platform; the cast keeps the low 16 bits.
Pixels randomPixels(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    Pixels p(3 * n);
    for (auto& v : p)
        v = static_cast<uint16_t>(rng());
    return p;
}

// Thread count and log switch are process-wide, so both are saved when the fixture is built and
// put back after each test, also when an assertion ended the test early.
struct ColourModule : ::testing::Test {
    static void SetUpTestSuite() { MP_CM_InitHSVTable(); }
    int savedThreads = MP_UI_GetThreadCount();
    int savedVerbose = MP_UI_GetVerbose();
    void SetUp() override { MP_UI_SetVerbose(0); }
    void TearDown() override
    {
        MP_UI_SetThreadCountForTests(savedThreads);
        MP_UI_SetVerbose(savedVerbose);
    }
};

// One layer that selects everything with hard edges and moves nothing.
std::unique_ptr<MP_CMEffectsJob> job(int w, int h, uint16_t* src, uint16_t* dst)
{
    auto j = std::make_unique<MP_CMEffectsJob>();
    // Zeroing the whole job leaves every layer inactive and not inverted, with minimum, softness
    // and value fields at 0. A test has to switch on the slots it wants; only fields whose neutral
    // value is not 0 are set below.
    std::memset(j.get(), 0, sizeof(MP_CMEffectsJob));
    j->width = w;
    j->height = h;
    j->src = src;
    j->dst = dst;
    for (int i = 0; i < MP_CM_LAYERS; ++i) {
        j->srchuemax[i] = 1.0f;
        j->srcsatmax[i] = 1.0f;
        // A layer shifts by the distance between this value and the centre of its source range.
        // For the range 0..1 the centre is 0.5, so 0.5 moves nothing; a test that narrows the
        // range without changing this value gets a shift.
        j->dsthue[i] = 0.5f;
        j->dstsat[i] = 0.5f;
        j->dstsatcontrast[i] = 0.5f;
        j->dstvalcontrast[i] = 0.5f;
    }
    return j;
}

TEST_F(ColourModule, SelectionWeightOfSingleColours)
{
    struct Case {
        // The threshold cases follow 1 - (1 - value / threshold)^4 for values below the threshold:
        // 0.25 against 0.5 gives 1 - 0.5^4 = 0.9375 and black gives 0. With threshold 0 no value
        // is reduced.
        float r, g, b;
        float hueMin, hueMax, threshold, softness;
        int inverted;
        float expected;
    };
    const Case cases[] = {
        // A range through red takes the reds on both sides of hue 0.
        {1.0f, 0.0f, 0.3f, 0.9f, 0.1f, 0.0f, 0.0f, 0, 1.0f},   // hue 0.95
        {1.0f, 0.3f, 0.0f, 0.9f, 0.1f, 0.0f, 0.0f, 0, 1.0f},   // hue 0.05
        {0.0f, 1.0f, 1.0f, 0.9f, 0.1f, 0.0f, 0.0f, 0, 0.0f},   // cyan
        {0.0f, 1.0f, 1.0f, 0.9f, 0.1f, 0.0f, 0.0f, 1, 1.0f},   // inverted
        // Threshold 0.5: black falls out, value 0.25 keeps 1 - 0.5^4.
        {0.25f, 0.0f, 0.0f, 0.0f, 0.1f, 0.5f, 0.0f, 0, 0.9375f},
        {0.0f, 0.0f, 0.0f, 0.0f, 0.1f, 0.5f, 0.0f, 0, 0.0f},
        {0.25f, 0.0f, 0.0f, 0.0f, 0.1f, 0.0f, 0.0f, 0, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MP_CM_CalcSelectionWeight(c.r, c.g, c.b, c.hueMin, c.hueMax, 0.0f, 1.0f, c.threshold,
                                                  c.softness, c.inverted, 0),
                        c.expected)
            << c.r << " " << c.g << " " << c.b;
    // A soft margin gives weights between 0 and 1 just outside the range.
    const float soft = MP_CM_CalcSelectionWeight(1.0f, 0.45f, 0.0f, 0.9f, 0.05f, 0.0f, 1.0f, 0.0f, 1.0f, 0, 0);
    // The colour (1, 0.45, 0) has hue 0.45 / 6 = 0.075, which is 0.025 past the upper end 0.05.
    // Without softness its weight would be 0.
    EXPECT_GT(soft, 0.0f);
    EXPECT_LT(soft, 1.0f);
}

TEST_F(ColourModule, ValueWeightTableOfThreshold)
{
    // The table is indexed by the 16-bit value: 16384 is about 0.25, half of the threshold, and
    // 40000 is about 0.61, above it.
    MP_CM_CreateValueWeightTable(0.5f);
    EXPECT_FLOAT_EQ(MP_CM_ValueWeightTable[0], 0.0f);
    EXPECT_NEAR(MP_CM_ValueWeightTable[16384], 0.9375f, 1e-4f);
    EXPECT_FLOAT_EQ(MP_CM_ValueWeightTable[40000], 1.0f);
    // Threshold 0 has no value below it, and value / threshold would have no meaning, so every
    // weight is 1. Entry 0 held 0 after the first call, which shows that the table is really
    // rewritten.
    MP_CM_CreateValueWeightTable(0.0f);
    for (int i : {0, 1, 30000, 65535})
        EXPECT_FLOAT_EQ(MP_CM_ValueWeightTable[i], 1.0f);
}

TEST_F(ColourModule, MaskBySelectionFollowsTheCubeAndHardEdgesGiveOnlyTwoValues)
{
    const int w = 37, h = 11;
    const Pixels image = randomPixels(size_t(w) * h, 3);
    // The fill value 7 is neither 0 nor 65535, so a pixel the function skipped fails the two-value
    // check below.
    std::vector<uint16_t> mask(size_t(w) * h, 7);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.9f, 0.1f, 0.2f, 1.0f, 0.0f, 0.0f, 0, image.data(), mask.data(), w, h),
              MP_SUCCESS);
    int selected = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        ASSERT_TRUE(mask[i] == 0 || mask[i] == 65535) << mask[i];
        const uint16_t* p = &image[3 * i];
        // The cell's colour decides: ((p >> 9) / 127) per channel.
        const float c[3] = {(p[0] >> 9) * 0.007874016f, (p[1] >> 9) * 0.007874016f, (p[2] >> 9) * 0.007874016f};
        float hue, sat, val;
        MP_RGBtoHSV(c[0], c[1], c[2], &hue, &sat, &val);
        // Repeats the precision of the cube: hue and saturation are cut to 16 bits and scaled back
        // by 1 / 65535 before they meet the limits.
        const float hq = static_cast<uint16_t>(hue * 65535.0f) * 1.5259022e-05f;
        const float sq = static_cast<uint16_t>(sat * 65535.0f) * 1.5259022e-05f;
        const bool inRange = (hq >= 0.9f || hq <= 0.1f) && sq >= 0.2f;
        // Pixels within 0.001 of a limit are left out, because float rounding could put this
        // computation and the cube on different sides of it. They still have to be 0 or 65535.
        if (std::fabs(hq - 0.1f) > 1e-3f && std::fabs(hq - 0.9f) > 1e-3f && std::fabs(sq - 0.2f) > 1e-3f) {
            EXPECT_EQ(mask[i] == 65535, inRange) << hue << " " << sat;
        }
        selected += mask[i] == 65535;
    }
    // Guards against an empty success: a mask of zeros would satisfy the two-value check for every
    // pixel.
    EXPECT_GT(selected, 0);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, nullptr, mask.data(), w, h), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1, 0.1f, 1, image.data(), nullptr, w, h), MP_ZEROPOINTER);
}

// Widths beyond 16 bits: every value of the mask is written.
TEST_F(ColourModule, MaskOfAVeryWideImageIsComplete)
{
    // 70000 exceeds 65535, so a column counter of 16 bits would wrap and leave the end of each row
    // unwritten.
    const int w = 70000, h = 2;
    const Pixels image = randomPixels(size_t(w) * h, 5);
    std::vector<uint16_t> mask(size_t(w) * h, 7);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0, image.data(), mask.data(), w, h),
              MP_SUCCESS);
    // The full hue and saturation ranges with threshold and softness 0 select everything, so the
    // exact count can be demanded. For the pickable mask below, only the absence of the fill value
    // is checked.
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 65535), static_cast<long>(mask.size()));
    std::fill(mask.begin(), mask.end(), 7);
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.0f, 1.0f, 0.0f, 1.0f, image.data(), mask.data(), w, h), MP_SUCCESS);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 7), 0);
}

TEST_F(ColourModule, PickableMaskExcludesGreysAndDarkColours)
{
    // Four pixels: black, grey, a bright saturated colour and a dark one. Here 65535 marks what
    // cannot be picked and 0 what can. The grey fails on saturation 0; the last pixel is saturated
    // but its value is 3000 / 65535, about 0.046 and below the minimum 0.1.
    const Pixels image = {0, 0, 0, 30000, 30000, 30000, 60000, 10000, 5000, 3000, 1000, 500};
    std::vector<uint16_t> mask(4, 7);
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, image.data(), mask.data(), 4, 1),
              MP_SUCCESS);
    EXPECT_EQ(mask, (std::vector<uint16_t>{65535, 65535, 0, 65535}));
}

TEST_F(ColourModule, WithoutActiveLayersInPlaceIsUntouchedAndASeparateDestinationIsACopy)
{
    Pixels image = randomPixels(20, 8);
    const Pixels original = image;
    // Source and destination are the same buffer, the in-place case. The same job is then pointed
    // at a second buffer, filled with 1, to show that a job without layers still copies the
    // picture.
    auto j = job(5, 4, image.data(), image.data());
    ASSERT_EQ(MP_UI_CalcCMEffects(j.get()), MP_SUCCESS);
    EXPECT_EQ(image, original);
    Pixels out(image.size(), 1);
    j->dst = out.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(j.get()), MP_SUCCESS);
    EXPECT_EQ(out, original);
    j->dst = nullptr;
    EXPECT_EQ(MP_UI_CalcCMEffects(j.get()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), MP_ZEROPOINTER);
}

TEST_F(ColourModule, NeutralLayerChangesPixelsOnlyByTheRoundTrip)
{
    Pixels image = randomPixels(64, 13);
    const Pixels original = image;
    auto j = job(8, 8, image.data(), image.data());
    j->active[0] = 1;
    // Centres of the ranges 0..1: hue 0.5, saturation 0.5; value threshold = destination value.
    ASSERT_EQ(MP_UI_CalcCMEffects(j.get()), MP_SUCCESS);
    for (size_t i = 0; i < image.size(); i += 3) {
        const float k = 1.5259022e-05f;
        float hue, sat, val, rgb[3];
        // An active layer converts to HSV and back even when it shifts nothing, so the expected
        // value takes the same way. The clamp comes before the scaling because a result slightly
        // above 1 would give more than 65535, which no pixel can hold.
        MP_RGBtoHSV(original[i] * k, original[i + 1] * k, original[i + 2] * k, &hue, &sat, &val);
        MP_HSVtoRGB(hue, sat, val, &rgb[0], &rgb[1], &rgb[2]);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(image[i + c], static_cast<int>(MP_clamp(rgb[c], 0.0f, 1.0f) * 65535.0f), 1) << i;
    }
}

TEST_F(ColourModule, InvertedLayerActsOutsideItsRange)
{
    // Red and green pixels; the layer selects the reds, inverted, and shifts hue by a third.
    Pixels image = {60000, 0, 0, 0, 60000, 0};
    const Pixels original = image;
    auto j = job(2, 1, image.data(), image.data());
    j->active[3] = 1;
    // The range runs through hue 0 from 0.95 to 0.05, so its centre is 0 and not 0.5. Red lies
    // inside and, with the layer inverted, gets weight 0: it must stay exact, without even a
    // rounding step.
    j->srchuemin[3] = 0.95f;
    j->srchuemax[3] = 0.05f;
    j->inverted[3] = 1;
    j->dsthue[3] = 1.0f / 3.0f;  // centre 0: shift by a third
    ASSERT_EQ(MP_UI_CalcCMEffects(j.get()), MP_SUCCESS);
    EXPECT_EQ(Pixels(image.begin(), image.begin() + 3), Pixels(original.begin(), original.begin() + 3));
    // Indices 4 and 5 are green and blue of the second pixel. Its hue goes from 1/3 to 2/3, so the
    // 60000 moves from one channel to the other.
    EXPECT_LT(image[4], 1000);  // green moved to blue
    EXPECT_GT(image[5], 59000);
}

TEST_F(ColourModule, LayersGiveTheSameResultOnAnyThreadCount)
{
    const Pixels image = randomPixels(size_t(33) * 17, 21);
    Pixels first;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        Pixels out(image.size());
        Pixels src = image;
        auto j = job(33, 17, src.data(), out.data());
        // The ranges are 0.1 to 0.4, 0.4 to 0.7 and, for slot 9, 0.9 to 1.2, whose upper end
        // passes 1. The slots are not adjacent, so inactive ones in between have to be skipped.
        for (int i : {1, 4, 9}) {
            j->active[i] = 1;
            j->srchuemin[i] = 0.1f * i;
            j->srchuemax[i] = 0.1f * i + 0.3f;
            j->srcsoftness[i] = 0.4f;
            j->srcval[i] = 0.2f;
            j->dsthue[i] = 0.7f;
            j->dstsat[i] = 0.8f;
            j->dstval[i] = 0.4f;
            j->dstsatcontrast[i] = 0.3f;
            j->dstvalcontrast[i] = 0.9f;
        }
        ASSERT_EQ(MP_UI_CalcCMEffects(j.get()), MP_SUCCESS);
        // With a separate destination the source must come out unchanged.
        EXPECT_EQ(src, image);
        if (threads == 1)
            first = out;
        else
            EXPECT_EQ(out, first) << threads;
    }
    // Without this check, layers that did nothing would pass the thread comparison.
    EXPECT_NE(first, image);
}

TEST_F(ColourModule, OnePassOfAllLayersEqualsTheLayersOneAfterAnother)
{
    const Pixels image = randomPixels(size_t(29) * 11, 34);
    auto j = job(29, 11, nullptr, nullptr);
    // The hue ranges are 0.05 to 0.45, 0.35 to 0.75 and 0.8 to 1.2. The first two overlap, and
    // slot 0 moves hues by 0.9 - 0.25 = 0.65, partly into the range of slot 2, so the result
    // depends on the order of the layers.
    for (int i : {0, 2, 5}) {
        j->srchuemin[i] = 0.15f * i + 0.05f;
        j->srchuemax[i] = 0.15f * i + 0.45f;
        j->srcsoftness[i] = 0.3f;
        j->srcval[i] = 0.1f;
        j->dsthue[i] = 0.9f - 0.1f * i;
        j->dstsat[i] = 0.6f;
        j->dstval[i] = 0.3f;
        j->dstvalcontrast[i] = 0.7f;
    }
    // Reference: each layer alone, in place, in column order.
    Pixels stepwise = image;
    for (int i : {0, 2, 5}) {
        auto one = std::make_unique<MP_CMEffectsJob>(*j);
        // The copy brings the active flags along. In the second reference loop further down all
        // three are already set, so they must be cleared before one is switched on.
        std::fill(std::begin(one->active), std::end(one->active), 0);
        one->active[i] = 1;
        one->src = one->dst = stepwise.data();
        ASSERT_EQ(MP_UI_CalcCMEffects(one.get()), MP_SUCCESS);
    }
    Pixels src = image, out(image.size());
    j->src = src.data();
    j->dst = out.data();
    for (int i : {0, 2, 5}) j->active[i] = 1;
    ASSERT_EQ(MP_UI_CalcCMEffects(j.get()), MP_SUCCESS);
    EXPECT_EQ(out, stepwise);

    // A kept table follows a changed source: slot 0 now selects what it left alone before.
    j->srchuemin[0] = 0.55f;
    j->srchuemax[0] = 0.95f;
    Pixels again(image.size());
    j->dst = again.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(j.get()), MP_SUCCESS);
    // The second reference starts again from the untouched image and uses the changed range of
    // slot 0.
    Pixels fresh = image;
    for (int i : {0, 2, 5}) {
        auto one = std::make_unique<MP_CMEffectsJob>(*j);
        std::fill(std::begin(one->active), std::end(one->active), 0);
        one->active[i] = 1;
        one->src = one->dst = fresh.data();
        ASSERT_EQ(MP_UI_CalcCMEffects(one.get()), MP_SUCCESS);
    }
    EXPECT_EQ(again, fresh);
    // A table left over from the first run would reproduce the earlier output, so the two results
    // have to differ.
    EXPECT_NE(again, out);
}

}  // namespace
