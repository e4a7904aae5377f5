#include <gtest/gtest.h>

#include "engine/core/curves.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelOriginalBlend";
constexpr std::array<float, 12> kFlatOne = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

std::unique_ptr<MP_Params> record(float slider, const std::array<float, 12>& mask = kFlatOne, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = slider;
    optest::setCurve(*p, 1, mask);
    optest::setLayer(*p, 2, 0.0f, opacity);
    return p;
}

// Runs with `original` as the source and a copy of `processed` as the destination, which it returns.
Image blended(const Image& original, const Image& processed, MP_Params params)
{
    Image in = original;
    Image out = processed;
    EXPECT_EQ(optest::run(kKernel, in, out, params), MP_SUCCESS);
    EXPECT_EQ(in, original);
    return out;
}

// P + K k (O - P) with a mask of 1: k = 0 keeps P, k = 1 gives O, k = -1 gives 2P - O clamped.
TEST(OriginalBlend, StrengthMovesBetweenProcessedAndOriginal)
{
    const Image original = optest::rowImage({{20000, 10000, 30000}, {0, 65535, 1234}});
    const Image processed = optest::rowImage({{30000, 50000, 10000}, {100, 60000, 4321}});
    EXPECT_EQ(blended(original, processed, *record(0.5f)), processed);
    EXPECT_EQ(blended(original, processed, *record(1.0f)), original);
    const Image doubled = blended(original, processed, *record(0.0f));
    const Image expected = optest::rowImage({{40000, 65535, 0}, {200, 54465, 7408}});
    EXPECT_EQ(doubled, expected);
    // The same picture on both sides stays whatever the strength.
    for (float slider : {0.0f, 0.3f, 1.0f}) {
        EXPECT_EQ(blended(processed, processed, *record(slider)), processed) << slider;
        Image same = processed;
        auto params = record(slider);
        ASSERT_EQ(optest::run(kKernel, same, same, *params), MP_SUCCESS);
        EXPECT_EQ(same, processed) << slider;
    }
}

// A mask at 0 for dark luminances keeps dark processed pixels while bright ones take the original; the mask
// (left in the second curve table by the run) is read at the processed pixel's luminance.
TEST(OriginalBlend, MaskOverTheProcessedLuminance)
{
    const std::array<float, 12> brightOnly = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    const Image original = optest::rowImage({{30000, 30000, 30000}, {30000, 30000, 30000}});
    const Image processed = optest::rowImage({{3000, 2000, 1000}, {60000, 61000, 62000}});
    for (float opacity : {100.0f, 99.99f}) {
        SCOPED_TRACE(opacity);
        const Image out = blended(original, processed, *record(1.0f, brightOnly, opacity));
        for (int x = 0; x < 2; ++x) {
            const uint16_t* p = processed.at(x, 0);
            const float m = MP_curveTable2[static_cast<int>(0.3333f * p[0] + 0.3334f * p[1] + 0.3333f * p[2])];
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out.at(x, 0)[c], p[c] + m * (30000 - p[c]), 4) << x;
        }
        EXPECT_LT(out.at(0, 0)[0], 3000 + 0.05 * 27000);  // the dark pixel moves less than 5 % of the way
        EXPECT_LT(out.at(1, 0)[1], 61000 - 0.9 * 31000);  // the bright one more than 90 %
    }
}

// The blend acts over the processed picture: outside the local shapes it stays, inside it takes the result;
// at layer opacity 50 % the result lies halfway.
TEST(OriginalBlend, BlendIsOverTheProcessedPicture)
{
    const Image original = optest::randomImage(48, 20, 5);
    const Image processed = optest::randomImage(48, 20, 6);
    auto shaped = record(1.0f);
    const float shape[8] = {1.0f, 0.25f, 0.5f, 0.0f, 0.5f, 1.0f, 0.25f, 0.5f};
    for (int i = 0; i < 8; ++i)
        shaped->p[3][i] = shape[i];
    const Image out = blended(original, processed, *shaped);
    const Image half = blended(original, processed, *record(1.0f, kFlatOne, 50.0f));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(out.at(40, 10)[c], optest::roundTrip(processed.at(40, 10)[c]));
        EXPECT_NEAR(out.at(12, 10)[c], original.at(12, 10)[c], 1);
        EXPECT_NEAR(half.at(30, 3)[c], (original.at(30, 3)[c] + processed.at(30, 3)[c]) / 2.0, 1);
    }
}

// The curve band worker other families start: MP_curveTable2 gets the curve of block 1 in its slice only.
TEST(OriginalBlend, SplineBandFillsItsSliceOfTheSecondTable)
{
    auto params = record(0.5f, {0.0f, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1.0f, 0.5f});
    MP_curveTable2[99] = MP_curveTable2[200] = -1.0f;
    MP_BandState s;
    TaskFuncParams t = MP_FrameTask(s);
    t.params = params.get();
    t.first_row = 100;
    t.end_row = 200;
    MP_BandSplineLUTControl1(t);
    EXPECT_EQ(MP_curveTable2[99], -1.0f);
    EXPECT_EQ(MP_curveTable2[200], -1.0f);
    for (int i = 100; i < 200; ++i)
        ASSERT_NEAR(MP_curveTable2[i], 0.5f, 1e-6f) << i;
}

TEST(OriginalBlend, ThreadCountsAgree)
{
    const Image original = optest::randomImage(61, 150, 8);
    const Image processed = optest::randomImage(61, 150, 9);
    const std::array<float, 12> mask = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.9f, 0.6f, 0.4f, 0.8f, 1.0f, 1.0f, 0.5f};
    for (float opacity : {100.0f, 60.0f}) {
        SCOPED_TRACE(opacity);
        Image single;
        {
            optest::ScopedThreads one(1);
            single = blended(original, processed, *record(0.2f, mask, opacity));
        }
        optest::ScopedThreads eight(8);
        EXPECT_EQ(blended(original, processed, *record(0.2f, mask, opacity)), single);
        EXPECT_NE(single, processed);
    }
}

}  // namespace
