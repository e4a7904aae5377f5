// Histogram equalisation and the double dynamic brightness: their neutral settings hand on identity
// curves, the equalisation keeps the caller's record, and a missing temporary image leaves the
// destination alone.
#include <gtest/gtest.h>

#include "engine/core/buffers.h"
#include "engine/core/tables.h"
#include "engine/ops/op_test_util.h"

namespace {

class BrightnessComposites : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void TearDown() override { MP_RefuseNextAllocations(0); }
};

// The gradation operator with the diagonal curve, run by hand.
optest::Image identityGradation(const optest::Image& in)
{
    auto p = optest::newParams();
    optest::setCurve(*p, 0, optest::kDiagonalKnots);
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    return optest::applied("MP_calcPixelGradationLagrange", in, *p);
}

TEST_F(BrightnessComposites, EqualisationAtStrengthZeroHandsOnTheIdentityCurve)
{
    const optest::Image in = optest::randomImage(40, 30, 121);
    auto p = optest::newParams();
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    EXPECT_EQ(optest::applied("MP_calcPixelHistogramEqualize", in, *p), identityGradation(in));
}

// The curve went into the caller's block 0, so a record run twice (a preview, then the full size) lost
// its strength after the first run.
TEST_F(BrightnessComposites, EqualisationKeepsTheCallersStrengthForTheNextRun)
{
    optest::Image in = optest::randomImage(40, 30, 122);
    optest::Image out(40, 30);
    auto p = optest::newParams();
    p->p[0][0] = 0.0f;
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    ASSERT_EQ(optest::run("MP_calcPixelHistogramEqualize", in, out, *p), MP_SUCCESS);
    EXPECT_EQ(p->p[0][0], 0.0f);
    EXPECT_EQ(p->p[0][3], 0.0f);
}

// A dark picture: full strength moves the level 0.2 up toward its place in the distribution.
TEST_F(BrightnessComposites, EqualisationBrightensADarkPicture)
{
    optest::Image in = optest::randomImage(49, 49, 123);
    for (uint16_t& v : in.pixels)
        v = static_cast<uint16_t>(v / 4);
    auto p = optest::newParams();
    p->p[0][0] = 1.0f;
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    const optest::Image out = optest::applied("MP_calcPixelHistogramEqualize", in, *p);
    long long before = 0, after = 0;
    for (size_t i = 0; i < in.pixels.size(); ++i)
        before += in.pixels[i], after += out.pixels[i];
    EXPECT_GT(after, before + before / 10);
}

// Intensity 0.5: h = k = 0, the identity curve twice, then the stretch with spread 0.
TEST_F(BrightnessComposites, DoubleDynamicLuminanceAtIntensityHalfIsItsStepsWithIdentityCurves)
{
    const optest::Image in = optest::randomImage(40, 30, 124);
    auto p = optest::newParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.8f;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    auto stretch = optest::newParams();
    optest::setLayer(*stretch, 1, 0.0f, 100.0f);
    const optest::Image byHand =
        optest::applied("MP_calcPixelWeighedBW", identityGradation(identityGradation(in)), *stretch);
    EXPECT_EQ(optest::applied("MP_calcPixelDoubleDynamicLuminance", in, *p), byHand);
}

TEST_F(BrightnessComposites, DoubleDynamicLuminanceWithoutItsTemporaryImageLeavesTheDestination)
{
    optest::Image in = optest::randomImage(17, 13, 125);
    optest::Image out = optest::randomImage(17, 13, 126);
    const optest::Image before = out;
    auto p = optest::newParams();
    p->p[0][0] = 0.8f;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run("MP_calcPixelDoubleDynamicLuminance", in, out, *p), MP_OUTOFMEMORY);
    EXPECT_EQ(out, before);
}

}  // namespace
