// The shared table and plane band workers: exact values at hand-computed entries, and the luminance plane's
// vector rows against the plain ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/tables.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/op_test_util.h"

namespace {

TEST(ValueBands, ScaledPowerTableGainsByHalfTheExponentPlusOne)
{
    MP_BandState s;
    // With exponent 2 the gain is 2 / 2 + 1 = 2, so the entries are 2 x^2: 2 at the top and about
    // 0.5 in the middle. Entry 32768 lies just above one half, hence the tolerance there.
    s.scaledPowerExponent = 2.0f;
    MP_FrameRunValueBands(MP_calcPowScaledLUTBand, MP_FrameTask(s), 3);
    EXPECT_FLOAT_EQ(MP_curveTable[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_curveTable[65535], 2.0f);
    EXPECT_NEAR(MP_curveTable[32768], 0.5f * 0.5f * 2.0f, 1e-4f);
}

TEST(ValueBands, RadialWeightsAreTheGaussianOfTheWindow)
{
    MP_InitLookupTables();
    MP_BandState s;
    s.windowRadius = 3;
    // Squared distance times this scale is the index into the exponential table. The corner, at
    // squared distance 18, lands on entry 65535, which holds exp(-1); an offset of (3, 0) lands
    // halfway, at exp(-0.5).
    s.windowScale = 65535.0f / (2.0f * 9.0f);
    // Two bands sharing row 0, as callers cut -e..e.
    TaskFuncParams t = MP_FrameTask(s);
    // For this worker end_row is part of the band: the second call ends at 3, and row 3 is checked
    // below. Row 0 is computed twice with the same result.
    t.first_row = -3;
    t.end_row = 0;
    MP_calcRadialWeightTableBand(t);
    t.first_row = 0;
    t.end_row = 3;
    MP_calcRadialWeightTableBand(t);
    // The table is 1001 entries wide with its centre at 500, so offsets may be negative: (3, -3)
    // is entry 497 x 1001 + 503.
    auto weight = [](int kx, int ky) { return MP_kernelWeightTable[(500 + ky) * 1001 + 500 + kx]; };
    EXPECT_FLOAT_EQ(weight(0, 0), 1.0f);
    for (int ky = -3; ky <= 3; ++ky)
        for (int kx = -3; kx <= 3; ++kx)
            EXPECT_NEAR(weight(kx, ky), std::exp(-(kx * kx + ky * ky) / 18.0f), 1e-4f) << kx << " " << ky;
}

TEST(ValueBands, RadialWeightsPastTheTableTakeTheLastEntry)
{
    MP_InitLookupTables();
    MP_BandState s;
    s.windowRadius = 2;
    // The corner's squared distance of 8 gives an index of 8e9, past the table and also past a
    // 32-bit int, so the limit has to apply before the conversion to an integer.
    s.windowScale = 1e9f;
    TaskFuncParams t = MP_FrameTask(s);
    t.first_row = -2;
    t.end_row = 2;
    MP_calcRadialWeightTableBand(t);
    EXPECT_FLOAT_EQ(MP_kernelWeightTable[(500 + 2) * 1001 + 502], MP_expLUT[65535]);
    // Shows that the last entry is a real weight near exp(-1), so the equality above can't hold
    // merely because both sides are zero.
    EXPECT_GT(MP_expLUT[65535], 0.3f);
}

TEST(ValueBands, LuminancePlanesUseFourteenBitWeights)
{
    const optest::Image in = optest::rowImage({{65535, 65535, 65535}, {1000, 2000, 3000}, {0, 0, 0}});
    auto p = optest::newParams();
    std::vector<unsigned short> plane16(3);
    std::vector<float> planeF(3);
    MP_BandState s;
    // No output image is given, as these workers write to the planes set below.
    MP_FrameSetImages(s, 3, 1, in.pixels.data(), nullptr, p.get());
    s.luminancePlane = plane16.data();
    s.floatPlane = planeF.data();
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), 1, 1);
    MP_FrameRunRows(MP_calcLuminanceFloatBand, MP_FrameTask(s), 1, 1);
    // Weights trunc(0.3333 * 16384) = 5460 and trunc(0.3334 * 16384) = 5462: white comes out at 65527.
    const int expected[] = {65527, (5460 * 1000 + 5462 * 2000 + 5460 * 3000) >> 14, 0};
    // The second pixel is 32764000 >> 14 = 1999, not 2000. The float plane holds that truncated
    // integer scaled to 0..1, so both planes carry the same steps.
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(plane16[x], expected[x]) << x;
        EXPECT_FLOAT_EQ(planeF[x], expected[x] * MP_INV65535) << x;
    }
}

TEST(ValueBands, LuminanceWeightsAboveOneSaturateInsteadOfOverflowing)
{
    const optest::Image in = optest::rowImage({{65535, 65535, 65535}});
    auto p = optest::newParams();
    // Each weight becomes 20 x 16384 = 327680, and its product with 65535 is about 2.1e10, far
    // beyond 32 bits. The result must therefore be limited, not wrapped.
    p->lumr = p->lumg = p->lumb = 20.0f;
    unsigned short l = 0;
    MP_BandState s;
    MP_FrameSetImages(s, 1, 1, in.pixels.data(), nullptr, p.get());
    s.luminancePlane = &l;
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), 1, 1);
    EXPECT_EQ(l, 65535);
}

// The vector rows against the plain ones, bit for bit: widths up to 35 (no vector step, one, several, with
// leftovers), random samples with white and black among them, and weights from zero to sums far above 1.
TEST(ValueBands, LuminanceVectorRowsEqualThePlainRows)
{
    const float weights[][3] = {{0.3333f, 0.3334f, 0.3333f}, {0.299f, 0.587f, 0.114f}, {1.0f, 1.0f, 1.0f},
                                {20.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.0f}};
    for (const auto& wt : weights) {
        auto p = optest::newParams();
        p->lumr = wt[0], p->lumg = wt[1], p->lumb = wt[2];
        for (int w = 1; w <= 35; ++w) {
            SCOPED_TRACE(std::to_string(wt[0]) + " width " + std::to_string(w));
            optest::Image in = optest::randomImage(w, 2, 300 + w);
            // The second row starts white and ends black, which puts the extremes at the first
            // pixel and in the leftovers. At width 1 both fills hit the same pixel and black wins.
            std::fill(in.at(0, 1), in.at(0, 1) + 3, 65535);
            std::fill(in.at(w - 1, 1), in.at(w - 1, 1) + 3, 0);
            std::vector<unsigned short> vector(2 * w), plain(2 * w);
            MP_BandState s;
            MP_FrameSetImages(s, w, 2, in.pixels.data(), nullptr, p.get());
            s.luminancePlane = vector.data();
            MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), 2, 1);
            // The cap is created after the first run, so that run may use vectors and the second
            // may not. It ends with the loop body, leaving the next width uncapped at its start.
            optest::ScopedVectorCap cap;
            s.luminancePlane = plain.data();
            MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), 2, 1);
            ASSERT_EQ(vector, plain);
        }
    }
}

TEST(ValueBands, WhiteWithTheVideoWeightsIsJustBelowWhite)
{
    // trunc(0.299 * 16384) + trunc(0.587 * 16384) + trunc(0.114 * 16384) = 4898 + 9617 + 1867 = 16382.
    const optest::Image in = optest::rowImage({{65535, 65535, 65535}});
    auto p = optest::newParams();
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    unsigned short l = 0;
    MP_BandState s;
    MP_FrameSetImages(s, 1, 1, in.pixels.data(), nullptr, p.get());
    s.luminancePlane = &l;
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), 1, 1);
    // 16382 is two short of 16384, which costs white just under 8 steps: (16382 x 65535) >> 14 =
    // 65527.
    EXPECT_EQ(l, 65527);
}

TEST(ValueBands, RadialTableOfRadiusOneIsOneEdgeAndCornerWeights)
{
    MP_InitLookupTables();
    MP_BandState s;
    s.windowRadius = 1;
    // An edge neighbour at squared distance 1 gives 32767.5, which must be truncated to 32767, not
    // rounded up. A corner at 2 gives 65535 exactly.
    s.windowScale = 65535.0f / 2.0f;
    TaskFuncParams t = MP_FrameTask(s);
    t.first_row = -1;
    t.end_row = 1;
    MP_calcRadialWeightTableBand(t);
    auto weight = [](int kx, int ky) { return MP_kernelWeightTable[(500 + ky) * 1001 + 500 + kx]; };
    EXPECT_FLOAT_EQ(weight(0, 0), 1.0f);
    for (auto [kx, ky] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
        EXPECT_FLOAT_EQ(weight(kx, ky), MP_expLUT[32767]);
    for (auto [kx, ky] : {std::pair{1, 1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}})
        EXPECT_FLOAT_EQ(weight(kx, ky), MP_expLUT[65535]);
    EXPECT_NEAR(MP_expLUT[65535], std::exp(-1.0f), 1e-6f);
}

TEST(ValueBands, SineTableIsOnePeriodOver65535Entries)
{
    MP_BandState s;
    MP_FrameRunValueBands(MP_calcSineLUTBand, MP_FrameTask(s), 5);
    EXPECT_FLOAT_EQ(MP_curveTable[0], 0.0f);
    // A quarter period is 16383.75 entries, so 16384 sits almost on the peak. Entry 32768 is half
    // a step past the half period, where the sine is about -5e-5, so its check is looser than the
    // one at the end.
    EXPECT_NEAR(MP_curveTable[16384], 1.0f, 1e-6f);
    EXPECT_NEAR(MP_curveTable[65535], 0.0f, 1e-5f);
    EXPECT_NEAR(MP_curveTable[32768], 0.0f, 1e-4f);
}

TEST(ValueBands, SixKnotsAtOneGiveATableOfOnes)
{
    for (auto [block, worker] : {std::pair{2, &MP_calcCurveLUTBandC2}, std::pair{3, &MP_calcCurveLUTBandC3}}) {
        SCOPED_TRACE(block);
        auto p = optest::newParams();
        // The list holds six x, y pairs, x from 0 to 1 in steps of 0.2 and y at 1. The comparison
        // below is exact, so interpolating between equal knots may not add even a rounding error.
        optest::setCurve(*p, block, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1});
        MP_BandState s;
        s.params = p.get();
        MP_FrameRunValueBands(worker, MP_FrameTask(s), 7);
        for (int i = 0; i < MP_TABLE_SIZE; ++i)
            ASSERT_EQ(MP_curveTable2[i], 1.0f) << i;
    }
}

// With the artefact filter off the weight image is ignored; with it on each pixel takes its own weights.
TEST(ValueBands, MaskLuminanceFollowsTheWeightImageOnlyWhileTheFilterIsOn)
{
    const optest::Image in = optest::randomImage(13, 4, 31);
    std::vector<unsigned short> weights(13 * 4 * 3);
    for (size_t i = 0; i < weights.size(); i += 3)
        weights[i] = 32767, weights[i + 1] = 0, weights[i + 2] = 0;  // red only
    auto p = optest::newParams();
    std::vector<unsigned short> plain(13 * 4), masked(13 * 4);
    MP_BandState s;
    MP_FrameSetImages(s, 13, 4, in.pixels.data(), nullptr, p.get());
    s.luminancePlane = plain.data();
    // The plain luminance serves as the reference for the run with the filter off.
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), 4, 3);
    // The weights are already set for that run, so it is the filter setting and not a null pointer
    // that makes the worker ignore them.
    s.weights = weights.data();
    s.luminancePlane = masked.data();
    {
        // The inner block ends this scope before the next one opens, so the two settings never
        // overlap.
        optest::ScopedArtifactFilter off(0);
        MP_FrameRunRows(MP_calcMaskLuminanceBand, MP_FrameTask(s), 4, 3);
        EXPECT_EQ(masked, plain);
    }
    optest::ScopedArtifactFilter on(0x100);
    MP_FrameRunRows(MP_calcMaskLuminanceBand, MP_FrameTask(s), 4, 3);
    // The weights have 15 fractional bits and 32767 is just under one: a red of 65535 comes out as
    // 65533. The unsigned factor keeps the product unsigned.
    for (size_t i = 0; i < masked.size(); ++i)
        ASSERT_EQ(masked[i], (in.pixels[3 * i] * 32767u) >> 15) << i;
}

}  // namespace
