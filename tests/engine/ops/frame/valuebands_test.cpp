// The shared table and plane band workers: exact values at hand-computed entries.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/tables.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/op_test_util.h"

namespace {

TEST(ValueBands, ScaledPowerTableGainsByHalfTheExponentPlusOne)
{
    MP_BandState s;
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
    s.windowScale = 65535.0f / (2.0f * 9.0f);
    // Two bands sharing row 0, as callers cut -e..e.
    TaskFuncParams t = MP_FrameTask(s);
    t.first_row = -3;
    t.end_row = 0;
    MP_calcRadialWeightTableBand(t);
    t.first_row = 0;
    t.end_row = 3;
    MP_calcRadialWeightTableBand(t);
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
    s.windowScale = 1e9f;
    TaskFuncParams t = MP_FrameTask(s);
    t.first_row = -2;
    t.end_row = 2;
    MP_calcRadialWeightTableBand(t);
    EXPECT_FLOAT_EQ(MP_kernelWeightTable[(500 + 2) * 1001 + 502], MP_expLUT[65535]);
    EXPECT_GT(MP_expLUT[65535], 0.3f);
}

TEST(ValueBands, LuminancePlanesUseFourteenBitWeights)
{
    const optest::Image in = optest::rowImage({{65535, 65535, 65535}, {1000, 2000, 3000}, {0, 0, 0}});
    auto p = optest::newParams();
    std::vector<unsigned short> plane16(3);
    std::vector<float> planeF(3);
    MP_BandState s;
    MP_FrameSetImages(s, 3, 1, in.pixels.data(), nullptr, p.get());
    s.luminancePlane = plane16.data();
    s.floatPlane = planeF.data();
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), 1, 1);
    MP_FrameRunRows(MP_calcLuminanceFloatBand, MP_FrameTask(s), 1, 1);
    // Weights trunc(0.3333 * 16384) = 5460 and trunc(0.3334 * 16384) = 5462: white comes out at 65527.
    const int expected[] = {65527, (5460 * 1000 + 5462 * 2000 + 5460 * 3000) >> 14, 0};
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(plane16[x], expected[x]) << x;
        EXPECT_FLOAT_EQ(planeF[x], expected[x] * MP_INV65535) << x;
    }
}

TEST(ValueBands, LuminanceWeightsAboveOneSaturateInsteadOfOverflowing)
{
    const optest::Image in = optest::rowImage({{65535, 65535, 65535}});
    auto p = optest::newParams();
    p->lumr = p->lumg = p->lumb = 20.0f;
    unsigned short l = 0;
    MP_BandState s;
    MP_FrameSetImages(s, 1, 1, in.pixels.data(), nullptr, p.get());
    s.luminancePlane = &l;
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), 1, 1);
    EXPECT_EQ(l, 65535);
}

}  // namespace
