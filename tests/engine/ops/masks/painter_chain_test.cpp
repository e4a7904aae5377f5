#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/boxblur.h"
#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/runlock.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/ops/masks/painter.h"
#include "painter_test_util.h"

namespace {

using namespace painter_test;

struct Chain : PainterFixture {
    void SetUp() override
    {
        PainterFixture::SetUp();
        MP_InitLookupTables();
    }
};

TEST_F(Chain, NullsAndMissingMaskSizesAreRefusedWithoutWriting)
{
    Block b(9, 7, 9, 7);
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, ~0u), MP_ZEROPOINTER);
    b.d.unprocessed = nullptr;
    EXPECT_EQ(b.run(), MP_ZEROPOINTER);
    b.d.unprocessed = b.unprocessed.data();
    b.effect(MP_SP_EXPOSE, 65535);
    b.d.maskWidth = 0;
    EXPECT_EQ(b.run(), MP_ZEROPOINTER);
    EXPECT_EQ(b.result, Plane(b.result.size(), 0));
}

TEST_F(Chain, TheAreaLimitsTheWorkAndFlagsZeroOnlyCopies)
{
    Block b(40, 30, 20, 15);
    // Negative area: the whole image is copied.
    EXPECT_EQ(b.run(0), MP_SUCCESS);
    EXPECT_EQ(b.result, b.source);
    // Scale 0: an empty rectangle, nothing written.
    std::fill(b.result.begin(), b.result.end(), 0);
    b.d.areaX = 10, b.d.areaY = 7, b.d.areaScale = 0.0f;
    EXPECT_EQ(b.run(), MP_SUCCESS);
    EXPECT_EQ(b.result, Plane(b.result.size(), 0));
    // Half side trunc(707 x 0.005) = 3 mask pixels around (2, 2), cut at the mask's edge: mask columns and
    // rows 0..4, image columns and rows 0..9.
    b.d.areaX = 2, b.d.areaY = 2, b.d.areaScale = 0.005f;
    EXPECT_EQ(b.run(0), MP_SUCCESS);
    for (int y = 0; y < b.H; ++y)
        for (int x = 0; x < b.W; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(b.px(b.result, x, y)[c], (x < 10 && y < 10) ? b.px(b.source, x, y)[c] : 0) << x << "," << y;
}

TEST_F(Chain, SlotsThatAreNotOnAreSkipped)
{
    for (int variant = 0; variant < 3; ++variant) {
        Block b(12, 9, 12, 9);
        b.effect(MP_SP_CONTRAST, 65535);
        if (variant == 0)
            b.d.effectActive[MP_SP_CONTRAST] = 2;
        if (variant == 1)
            b.d.effectIntensity[MP_SP_CONTRAST] = 0.0f;
        if (variant == 2)
            b.d.effectMask[MP_SP_CONTRAST] = nullptr;
        EXPECT_EQ(b.run(), MP_SUCCESS);
        EXPECT_EQ(b.result, b.source) << variant;
    }
}

TEST_F(Chain, FlagsFourWithTheResultAsSourceRunsOnlyTheComposites)
{
    Block b(12, 9, 12, 9);
    b.effect(MP_SP_EXPOSE, 65535);
    b.effect(MP_SP_ORIGINALBLEND, 65535);
    b.result = b.source;
    b.d.result = b.d.source = b.result.data();
    EXPECT_EQ(b.run(MP_SP_FLAG_COMPOSITES), MP_SUCCESS);
    EXPECT_EQ(b.result, b.source);
    EXPECT_EQ(b.run(MP_SP_FLAG_EFFECTS), MP_SUCCESS);
    EXPECT_NE(b.result, b.source);
}

TEST_F(Chain, BlurRunsBeforeEffectBlendAndLeavesSmallImagesAlone)
{
    Block b(40, 30, 40, 30);
    b.effect(MP_SP_BLUR, 65535);
    EXPECT_EQ(b.run(), MP_SUCCESS);
    EXPECT_NE(b.result, b.source);
    b.effect(MP_SP_EFFECTBLEND, 0);  // an empty mask: everything back to the unprocessed image
    EXPECT_EQ(b.run(), MP_SUCCESS);
    EXPECT_EQ(b.result, b.unprocessed);

    Block small(19, 12, 19, 12);  // radius max(W, H) / 10 = 1 over 2 passes: 0 per pass, a plain copy
    small.effect(MP_SP_BLUR, 65535);
    EXPECT_EQ(small.run(), MP_SUCCESS);
    EXPECT_EQ(small.result, small.source);
}

// The blur brush mixes the box-blurred photograph in by its mask: a full mask gives the blurred image
// within one step, half a mask the middle of photograph and blur, no mask the photograph.
TEST_F(Chain, BlurMaskMixesTheBoxBlurredPhotographInByItsWeight)
{
    constexpr int W = 40, H = 30;
    Block reference(W, H, W, H);
    Plane blurred(reference.source.size());
    std::vector<uint16_t> work(size_t(W) * H * 3);
    ASSERT_EQ(MP_MT_BoxBlurRGB48Buf(std::max(W, H) / 10, 2, W, H, reference.source.data(), blurred.data(), 6, 6,
                                    work.data()),
              MP_SUCCESS);
    ASSERT_NE(blurred, reference.source);
    struct Case {
        int mask;
        int weightOfBlur;  // of 2: the expected value is (photo * (2 - k) + blur * k) / 2
    };
    for (const Case c : {Case{0, 0}, Case{32768, 1}, Case{65535, 2}}) {
        SCOPED_TRACE(c.mask);
        Block b(W, H, W, H);
        b.effect(MP_SP_BLUR, c.mask);
        ASSERT_EQ(b.run(), MP_SUCCESS);
        for (size_t i = 0; i < b.result.size(); ++i) {
            const int expected = (b.source[i] * (2 - c.weightOfBlur) + blurred[i] * c.weightOfBlur) / 2;
            // The mask's 16 bits become a 14-bit weight: a full mask leaves 1/16384 of the photograph, and
            // half a mask may weigh a little off a half; a step more for rounding.
            const int gap = std::abs(blurred[i] - b.source[i]);
            const int slack = c.mask == 0 ? 0 : 1 + gap / (c.weightOfBlur == 1 ? 256 : 16384);
            ASSERT_NEAR(b.result[i], expected, slack) << i;
        }
    }
}

TEST_F(Chain, AMaskOfAnotherSizeIsSampledAtTheNearestPixel)
{
    Block b(7, 5, 3, 2);
    std::fill(b.source.begin(), b.source.end(), 65535);
    std::fill(b.unprocessed.begin(), b.unprocessed.end(), 0);
    Plane& mask = b.effect(MP_SP_ORIGINALBLEND, 0);
    mask = {0, 20000, 40000, 50000, 60000, 65535};
    b.d.effectMask[MP_SP_ORIGINALBLEND] = mask.data();
    EXPECT_EQ(b.run(), MP_SUCCESS);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const int m = mask[size_t(2 * y / 5) * 3 + 3 * x / 7];
            const int w = (m * 16384) >> 16;
            const int expected = m == 0 ? 65535 : (65535 * (16384 - w)) >> 14;
            EXPECT_EQ(b.px(b.result, x, y)[0], expected) << x << "," << y;
        }
}

TEST_F(Chain, FullMaskAndIntensityWeighOneStepShortOfWhole)
{
    Block b(6, 4, 6, 4);
    std::fill(b.source.begin(), b.source.end(), 65535);
    std::fill(b.unprocessed.begin(), b.unprocessed.end(), 0);
    b.effect(MP_SP_ORIGINALBLEND, 65535);
    EXPECT_EQ(b.run(), MP_SUCCESS);
    EXPECT_EQ(b.result, Plane(b.result.size(), 3));  // 65535 x 1 / 16384: w is 16383

    Block e(6, 4, 6, 4);
    e.effect(MP_SP_EFFECTBLEND, 65535);
    EXPECT_EQ(e.run(), MP_SUCCESS);
    EXPECT_EQ(e.result, e.source);
}

TEST_F(Chain, ToneAndContrastStepsAtFullWeight)
{
    struct Case {
        int slot;
        uint16_t in;
        double expected, tolerance;
    };
    const Case cases[] = {
        {MP_SP_EXPOSE, 0, 0.1775 * 65535, 20},        // black lifted by the fourth root of 0.001
        {MP_SP_EXPOSE_NEG, 65535, 0.996 * 65535, 20},  // white taken to 0.999^4
        {MP_SP_CONTRAST, 20000, 2 * 20000 - 32767, 3},
        {MP_SP_CONTRAST, 40000, 2 * 40000 - 32767, 3},
        {MP_SP_CONTRAST, 60000, 65535, 0},
        {MP_SP_CONTRAST, 1000, 0, 0},
        {MP_SP_CONTRAST_NEG, 0, 32767, 2},
        {MP_SP_CONTRAST_NEG, 65535, 32767, 2},
        {MP_SP_CONTRAST_NEG, 12345, 32767, 2},
    };
    for (const auto& c : cases) {
        Block b(5, 3, 5, 3);
        std::fill(b.source.begin(), b.source.end(), c.in);
        b.effect(c.slot, 65535);
        EXPECT_EQ(b.run(), MP_SUCCESS);
        for (uint16_t v : b.result)
            ASSERT_NEAR(v, c.expected, c.tolerance) << c.slot << " at " << c.in;
    }
}

TEST_F(Chain, ColourStepsKeepGreysAndMoveColours)
{
    // ColorIntensity and its negative leave a grey pixel alone; Redeyes pulls a red pixel with no green
    // or blue fully to 0; ColorShift towards a black unprocessed pixel darkens by the weight.
    struct Case {
        int slot;
        std::array<uint16_t, 3> in, unprocessed, expected;
    };
    const int w = (65535 * 16384) >> 16;  // 16383
    const Case cases[] = {
        {MP_SP_COLORINTENSITY, {30000, 30000, 30000}, {0, 0, 0}, {30000, 30000, 30000}},
        {MP_SP_COLORINTENSITY_NEG, {30000, 30000, 30000}, {0, 0, 0}, {30000, 30000, 30000}},
        {MP_SP_COLORINTENSITY_NEG, {60000, 30000, 0}, {0, 0, 0}, {30001, 30000, 29998}},
        {MP_SP_REDEYES, {50000, 0, 0}, {0, 0, 0}, {static_cast<uint16_t>((50000 * (16384 - w)) >> 14), 0, 0}},
        {MP_SP_COLORSHIFT, {40000, 20000, 10000}, {0, 0, 0}, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        Block b(2, 2, 2, 2);
        for (int p = 0; p < 4; ++p)
            for (int k = 0; k < 3; ++k) {
                b.source[p * 3 + k] = c.in[k];
                b.unprocessed[p * 3 + k] = c.unprocessed[k];
            }
        b.effect(c.slot, 65535);
        EXPECT_EQ(b.run(), MP_SUCCESS);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(b.result[k], c.expected[k], 2) << c.slot << " channel " << k;
    }
}

TEST_F(Chain, LocalLuminanceStepsBarelyMoveAFlatImage)
{
    for (int slot : {MP_SP_BEAUTY, MP_SP_DETAILS, MP_SP_DETAILS_NEG, MP_SP_SHARPEN}) {
        for (int smart : {0, 1}) {
            Block b(30, 20, 30, 20);
            std::fill(b.source.begin(), b.source.end(), 30000);
            b.effect(slot, 65535, 1.0f, smart);
            EXPECT_EQ(b.run(), MP_SUCCESS);
            for (uint16_t v : b.result)
                ASSERT_NEAR(v, 30000, 1500) << slot << " smart " << smart;
        }
    }
}

TEST_F(Chain, SameResultForOneThreeAndEightThreads)
{
    std::vector<Plane> results;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        Block b(61, 47, 23, 17, 5);
        for (int slot = 0; slot < MP_SP_EFFECTSLOTS; ++slot)
            b.effect(slot, -1, 0.3f + 0.04f * slot, slot % 2);
        b.d.effectMask[MP_SP_EFFECTBLEND] = nullptr;  // else it would restore the unprocessed image
        EXPECT_EQ(b.run(), MP_SUCCESS);
        results.push_back(b.result);
        EXPECT_NE(b.result, b.source);
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
}

TEST_F(Chain, ABlurWithoutWorkMemoryIsLeftOutAndReportedAfterTheOtherSteps)
{
    Block warm(40, 30, 40, 30);
    EXPECT_EQ(warm.run(), MP_SUCCESS);  // the chain's own maps and scratch now exist

    Block b(40, 30, 40, 30);
    b.effect(MP_SP_BLUR, 65535);
    b.effect(MP_SP_CONTRAST, 65535);
    Block expected(40, 30, 40, 30);
    expected.effect(MP_SP_CONTRAST, 65535);
    EXPECT_EQ(expected.run(), MP_SUCCESS);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(b.run(), MP_OUTOFMEMORY);
    EXPECT_EQ(b.result, expected.result);
}

TEST_F(Chain, NestedCallUnderTheEngineRunLock)
{
    Block b(16, 12, 16, 12);
    b.effect(MP_SP_EXPOSE, 40000);
    Block expected(16, 12, 16, 12);
    expected.effect(MP_SP_EXPOSE, 40000);
    EXPECT_EQ(expected.run(), MP_SUCCESS);
    MP_EngineRunLock lock;  // as the render's selective-painting stage holds it
    EXPECT_EQ(b.run(), MP_SUCCESS);
    EXPECT_EQ(b.result, expected.result);
}

}  // namespace
