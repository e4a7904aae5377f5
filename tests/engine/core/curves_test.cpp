/*
 * Checks the kernel footprint, loop step and pack factor calculations and the lookup tables and
 * splines built from slider values. Tests of record-based functions start from a zeroed parameter
 * record and set just the fields they need. Edge protection, power curve and map gain write into
 * global tables, so their tests must build a table before reading it, and the order of calls
 * within a test matters. The spline is reached by several routes, as a table, in bands, through
 * stored coefficients and as a single value, and these are compared with reference values or with
 * each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/curves.h"
#include "engine/exec/traits.h"

namespace {

// A record with all bytes 0, so entries that a calculation leaves alone read as 0 and can be told
// from written ones.
std::unique_ptr<MP_Params> zeroRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    return p;
}

// Returns rows + 1 entries from the centre row downwards. The centre sits at index
// MP_MAX_KERNEL_HEIGHT, which leaves room for the mirrored rows before it.
std::vector<int> halfWidths(const MP_Params& p, int rows)
{
    std::vector<int> w;
    for (int dy = 0; dy <= rows; ++dy)
        w.push_back(p.lx[MP_MAX_KERNEL_HEIGHT + dy]);
    return w;
}

TEST(KernelFootprint, HalfWidthsByRadiusAndForm)
{
    struct Case {
        int radius;
        float exponent;
        std::vector<int> widths;  // lx at dy = 0, 1, ...; the rows beyond are 0
        int widest;
    };
    // Circle of radius 6 as an example: at dy = 4 the half width is sqrt(36 - 16) = 4.47,
    // truncated to 4 and raised to 5; at dy = 6 it is 0, raised to 1. Rows inside the radius are
    // therefore odd and at least 1, and a 0 marks a row outside.
    const Case cases[] = {
        {0, 1.0f, {1, 0}, 1},
        {0, 7.5f, {1, 0}, 1},
        {-4, 1.0f, {1, 0}, 1},               // a negative stored radius counts as 0
        {3, 1.0f, {3, 3, 3, 1, 0}, 3},        // circle: truncated 3, 2, 2, 0 raised to odd
        {4, 0.01f, {5, 5, 5, 5, 1, 0}, 5},    // nearly a square (the last row has width 0, raised to 1)
        {4, 2.0f, {5, 3, 3, 1, 1, 0}, 5},     // diamond: 4, 3, 2, 1, 0 raised to odd
        {6, 1.0f, {7, 5, 5, 5, 5, 3, 1, 0}, 7},
    };
    for (const Case& c : cases) {
        auto p = zeroRecord();
        p->kernel_exponent = c.exponent;
        MP_calcKernelWidths(c.radius, p.get());
        // The last expected entry is the first row past the footprint, so the comparison also
        // proves that the footprint ends there.
        const int rows = static_cast<int>(c.widths.size()) - 1;
        EXPECT_EQ(halfWidths(*p, rows), c.widths) << "radius " << c.radius << ", exponent " << c.exponent;
        // Rows above the centre must mirror those below it.
        for (int dy = 1; dy <= rows; ++dy)
            EXPECT_EQ(p->lx[MP_MAX_KERNEL_HEIGHT - dy], p->lx[MP_MAX_KERNEL_HEIGHT + dy]);
        EXPECT_EQ(p->lx_max, c.widest);
    }
}

TEST(KernelFootprint, RadiusBeyondTheTableLeavesItZero)
{
    auto p = zeroRecord();
    p->kernel_exponent = 1.0f;
    // Fills the table first, so that the zeros found after the oversized radius show it was
    // cleared and not just never written.
    MP_calcKernelWidths(40, p.get());
    MP_calcKernelWidths(501, p.get());
    for (short w : p->lx)
        ASSERT_EQ(w, 0);
    EXPECT_EQ(p->lx_max, 501);

    // The largest radius that fits: its outermost row reaches index 0 and has width 0 raised to 1.
    MP_calcKernelWidths(500, p.get());
    EXPECT_EQ(p->lx[MP_MAX_KERNEL_HEIGHT], 501);  // 500 raised to odd
    EXPECT_EQ(p->lx[0], 1);
}

TEST(KernelFootprint, StoredExponentOutsideItsRangeIsBroughtIn)
{
    auto p = zeroRecord();
    // Comparisons with NaN are false, so a range check can let it through; the expected widths are
    // those of the lower limit, 0.01.
    p->kernel_exponent = std::nanf("");
    MP_calcKernelWidths(4, p.get());
    EXPECT_EQ(halfWidths(*p, 5), (std::vector<int>{5, 5, 5, 5, 1, 0}));  // as 0.01
}

TEST(LoopStep, AddsOneStepPerDivisorOfKernelSize)
{
    struct Case {
        int loopstep, kernelSize;
        float multiplier;
        int expected;
    };
    // The result is loopstep + kernelSize / divisor, with the multiplier truncated to an integer
    // before the division: 17.5 becomes 17, 35 / 17 is 2, and 1 + 2 = 3. A kernel smaller than the
    // divisor adds nothing.
    const Case cases[] = {
        {1, 35, 17.5f, 3},   // 35 / 17
        {2, 100, 35.0f, 4},  // 100 / 35
        {1, 16, 17.5f, 1},
        {3, 0, 17.5f, 3},
        {1, 10, 1.9f, 11},   // truncated to 1
        {1, 1000, 3e9f, 1},  // beyond int: nothing added
    };
    for (const Case& c : cases) {
        auto p = zeroRecord();
        p->cpu_loopstep_mulitplier = c.multiplier;
        // The overload that takes the record and the one that takes the multiplier have to agree,
        // so both run on the same case.
        EXPECT_EQ(MP_calcLoopstep(c.loopstep, c.kernelSize, p.get()), c.expected) << c.multiplier;
        EXPECT_EQ(MP_calcLoopstep(c.loopstep, c.kernelSize, c.multiplier), c.expected) << "twin, " << c.multiplier;
    }
}

TEST(LoopStep, MultiplierBelowOneDividesByOne)
{
    auto p = zeroRecord();
    // Truncated, 0.9 and 0 would both be a divisor of 0. With 1 as the lower limit each case gives
    // 2 + 10 / 1 = 12, and NaN is treated the same way.
    for (float m : {0.9f, 0.0f, -3.0f, std::nanf("")}) {
        p->cpu_loopstep_mulitplier = m;
        EXPECT_EQ(MP_calcLoopstep(2, 10, p.get()), 12) << m;
        EXPECT_EQ(MP_calcLoopstep(2, 10, m), 12) << m;
    }
}

TEST(HDPackFactor, ByKernelAndQuality)
{
    struct Case {
        const char* name;
        float quality;
        int expected;
    };
    // The factors are powers of two that fall as quality rises, and the range depends on the
    // kernel: at quality 0 one kernel gets 64 and another 4. Names must match exactly, including
    // case; any other name tested here gives 0.
    const Case cases[] = {
        {"MP_calcPixelDeNoiseLumHD", 0.0f, 64},   {"MP_calcPixelDeNoiseLumHD", 1.0f, 4},
        {"MP_calcPixelHDSharpen", 0.3f, 32},      {"MP_calcPixelDeNoiseHD", 0.5f, 16},
        {"MP_calcPixelHDLumSharpen", 0.7f, 8},    {"MP_calcPixelDeNoiseUHD", 0.0f, 4},
        {"MP_calcPixelDeNoiseLumU2HD", 0.25f, 16}, {"MP_calcPixelU2HDLumSharpen", 0.3f, 8},
        {"MP_calcPixelDeNoiseLumHD", 7.0f, 4},     // a stored slider beyond 1 counts as 1
        {"MP_calcPixelTonemap", 0.5f, 0},         {"mp_calcpixeldenoiselumhd", 0.5f, 0},
    };
    for (const Case& c : cases) {
        auto p = zeroRecord();
        p->p[1][0] = c.quality;
        EXPECT_EQ(MP_getHDPackFactor(c.name, p.get()), c.expected) << c.name << " " << c.quality;
    }
    EXPECT_EQ(MP_getHDPackFactor(nullptr, zeroRecord().get()), 0);
}

TEST(CurveTables, EdgeProtectBuildsOnlyOnChange)
{
    // Each entry is 1 - x^2 * 0.5 with x = i / 65535: 1 at the start, about 0.875 in the middle
    // and 0.5 at the end.
    MP_calcTMedgeprotectLUT(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(MP_TMedgeprotectLUT[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_TMedgeprotectLUT[65535], 0.5f);
    EXPECT_NEAR(MP_TMedgeprotectLUT[32768], 1.0f - 0.25f * 0.5f, 1e-4f);

    // A value the formula cannot produce; as long as it is still there, the table has not been
    // rebuilt.
    MP_TMedgeprotectLUT[100] = -9.0f;
    MP_calcTMedgeprotectLUT(2.0f, 0.5f);  // same pair: nothing rebuilt
    EXPECT_EQ(MP_TMedgeprotectLUT[100], -9.0f);
    // Although this call leaves the table alone, its pair replaces the remembered one. That is why
    // the next call, with the pair the table was built from, counts as a change and rebuilds it.
    MP_calcTMedgeprotectLUT(2.0f, 0.0f);  // multiplier below 0.001: the table stays
    EXPECT_EQ(MP_TMedgeprotectLUT[100], -9.0f);
    MP_calcTMedgeprotectLUT(2.0f, 0.5f);  // a changed pair again: rebuilt
    EXPECT_GT(MP_TMedgeprotectLUT[100], 0.99f);
}

TEST(CurveTables, PowerCurve)
{
    // Entries are x^k with x = i / 65535, so the middle is 0.5^2 = 0.25. The other end of the
    // slider gives k = 1.001, almost a straight line, with 0.5^1.001 = 0.49965.
    MP_calcCurveLUT(1.0f);  // k = 2
    EXPECT_EQ(MP_curveLUT[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_curveLUT[65535], 1.0f);
    EXPECT_NEAR(MP_curveLUT[32768], 0.25f, 1e-4f);
    MP_calcCurveLUT(0.0f);  // k = 1.001
    EXPECT_NEAR(MP_curveLUT[32768], 0.49965f, 1e-4f);
}

TEST(CurveTables, MapGain)
{
    MP_calcMapGainLUT(0.5f);  // k = 1: the straight line
    // The expected value repeats the float operations in this order so that the comparison can be
    // exact. The cast cuts towards 0, and the last entry is 32766, one short of saturation.
    for (int i : {0, 1, 16384, 32768, 40000, 65535})
        EXPECT_EQ(MP_mapGainLUT[i], static_cast<short>(static_cast<int>(static_cast<float>(i - 32768) / 32768.0f * 32767.0f)))
            << i;
    MP_calcMapGainLUT(1.0f);  // k = 2: steeper, saturating at the ends
    EXPECT_EQ(MP_mapGainLUT[0], -32767);
    EXPECT_EQ(MP_mapGainLUT[65535], 32767);
    // A quarter of the way up, doubled: 0.25 * 2 * 32767 = 16383.5, truncated to 16383.
    EXPECT_EQ(MP_mapGainLUT[32768 + 8192], 16383);
    MP_calcMapGainLUT(0.0f);
    for (short v : MP_mapGainLUT)
        ASSERT_EQ(v, 0);
}

// A curve with its knots at 0.2, 0.4, 0.6, 0.8; the values come from an independent double-precision
// natural spline solution.
const float kX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
// The slopes between the knots are 1.5, 1, 0.5, 1.5 and 0.5, uneven enough that a wrong segment or
// coefficient changes the curve.
const float kY[6] = {0.0f, 0.3f, 0.5f, 0.6f, 0.9f, 1.0f};

TEST(Spline, SixKnotTable)
{
    std::vector<float> table(MP_CURVE_TABLE_SIZE, -1.0f);
    MP_cubicSplineFromCoefficients(0, MP_CURVE_TABLE_SIZE, table.data(), kX[0], kX[1], kX[2], kX[3], kX[4], kX[5],
                                   kY[0], kY[1], kY[2], kY[3], kY[4], kY[5]);
    // Index 13107 is x = 0.2, a knot, and returns its value 0.3. The ends are not 0 and 1, because
    // the outer knots act at x = -0.01 and 1.01, so x = 0 already lies a little way up the first
    // segment.
    const struct {
        int index;
        float value;
    } expected[] = {{0, 0.014848f}, {13107, 0.3f}, {20000, 0.425f}, {32768, 0.536532f}, {50000, 0.849402f},
                    {65535, 0.998846f}};
    for (const auto& e : expected)
        EXPECT_NEAR(table[e.index], e.value, 2e-5f) << e.index;
}

TEST(Spline, BandsWriteOnlyTheirRange)
{
    // Filled with -1, which this curve does not reach, so untouched entries stay recognisable.
    std::vector<float> whole(MP_CURVE_TABLE_SIZE), banded(MP_CURVE_TABLE_SIZE, -1.0f);
    MP_cubicSplineFromCoefficients(0, MP_CURVE_TABLE_SIZE, whole.data(), kX[0], kX[1], kX[2], kX[3], kX[4], kX[5],
                                   kY[0], kY[1], kY[2], kY[3], kY[4], kY[5]);
    MP_cubicSplineFromCoefficients(100, 200, banded.data(), kX[0], kX[1], kX[2], kX[3], kX[4], kX[5], kY[0], kY[1],
                                   kY[2], kY[3], kY[4], kY[5]);
    // The end of a range is excluded: 100 to 200 writes entries 100 to 199. Inside it the values
    // must equal the full run exactly, so that a table built in bands has no seams.
    EXPECT_EQ(banded[99], -1.0f);
    EXPECT_EQ(banded[200], -1.0f);
    for (int i = 100; i < 200; ++i)
        ASSERT_EQ(banded[i], whole[i]);
    // A range reaching outside the table is cut to it.
    MP_cubicSplineFromCoefficients(-50, MP_CURVE_TABLE_SIZE + 50, banded.data(), kX[0], kX[1], kX[2], kX[3], kX[4],
                                   kX[5], kY[0], kY[1], kY[2], kY[3], kY[4], kY[5]);
    EXPECT_EQ(banded, whole);
}

TEST(Spline, CoefficientsInTheRecordGiveTheTable)
{
    auto p = zeroRecord();
    MP_cubicSpline(kX[0], kX[1], kX[2], kX[3], kX[4], kX[5], kY[0], kY[1], kY[2], kY[3], kY[4], kY[5], p.get());
    EXPECT_EQ(p->xp[0], -0.02f);
    EXPECT_EQ(p->xp[1], -0.01f);
    EXPECT_EQ(p->xp[6], 1.01f);
    EXPECT_EQ(p->a[6], 1.0f);
    // With no slope terms at the far end, the curve stays flat at its last value beyond x = 1.01.
    EXPECT_EQ(p->a[0] + p->b[0] + p->c[0] + p->d[0] + p->b[6] + p->c[6] + p->d[6], 0.0f);

    std::vector<float> table(MP_CURVE_TABLE_SIZE);
    MP_cubicSplineFromCoefficients(0, MP_CURVE_TABLE_SIZE, table.data(), kX[0], kX[1], kX[2], kX[3], kX[4], kX[5],
                                   kY[0], kY[1], kY[2], kY[3], kY[4], kY[5]);
    // The overload that evaluates one x from stored coefficients must reproduce the table exactly;
    // every 97th entry is enough of a sample.
    for (int i = 0; i < MP_CURVE_TABLE_SIZE; i += 97)
        ASSERT_EQ(MP_cubicSplineFromCoefficients(static_cast<float>(i) / 65535.0f, p->a, p->b, p->c, p->d, p->xp),
                  table[i])
            << i;
}

TEST(Spline, SingleValues)
{
    auto at = [](float x, int clamp) {
        return MP_calcSplineCurve(x, kX[0], kX[1], kX[2], kX[3], kX[4], kX[5], kY[0], kY[1], kY[2], kY[3], kY[4],
                                  kY[5], clamp);
    };
    EXPECT_NEAR(at(0.1f, 0), 0.161638f, 2e-5f);
    EXPECT_NEAR(at(0.95f, 1), 0.991355f, 2e-5f);
    EXPECT_NEAR(at(-0.05f, 0), -0.059314f, 2e-5f);  // before the first knot the first segment continues
    // Without clamping the same x gives about -0.059; a nonzero last argument cuts it to 0.
    EXPECT_EQ(at(-0.05f, 1), 0.0f);
    EXPECT_EQ(at(1.02f, 0), 1.0f);  // beyond 1.01 the last knot's value
    // A flat curve returns its value as it is, even outside 0..1 and when clamping is asked.
    EXPECT_EQ(MP_calcSplineCurve(0.5f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1), 1.2f);
}

TEST(Spline, StraightKnotsGiveTheIdentity)
{
    std::vector<float> table(MP_CURVE_TABLE_SIZE);
    // The end values are -0.01 and 1.01 because the outer knots act at those x positions. With 0
    // and 1 the knots would not lie on one line and the result would bend near the ends.
    MP_cubicSplineFromCoefficients(0, MP_CURVE_TABLE_SIZE, table.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, -0.01f, 0.2f,
                                   0.4f, 0.6f, 0.8f, 1.01f);
    for (int i = 0; i < MP_CURVE_TABLE_SIZE; i += 1111)
        ASSERT_NEAR(table[i], static_cast<float>(i) / 65535.0f, 1e-5f) << i;
}

TEST(Spline, KnotsAtTheSameXLeaveOutTheEarlierOne)
{
    // Knots 3 and 4 share x = 0.5: the curve runs through the other knots and (0.5, 0.6), not into the
    // NaN or the wild swings that an interval of 0 would give.
    std::vector<float> table(MP_CURVE_TABLE_SIZE, -1.0f);
    MP_cubicSplineFromCoefficients(0, MP_CURVE_TABLE_SIZE, table.data(), 0, 0.3f, 0.5f, 0.5f, 0.8f, 1, 0, 0.3f, 0.4f,
                                   0.6f, 0.8f, 1);
    // Entries 32767 and 32768 lie on either side of x = 0.5 and both come out close to 0.6, the
    // later knot's value, so there is no jump at the shared position.
    const struct {
        int index;
        float value;
    } expected[] = {{0, 0.007350f}, {13107, 0.176756f}, {32767, 0.599991f}, {32768, 0.600009f},
                    {50000, 0.776700f}, {65535, 0.989168f}};
    for (const auto& e : expected)
        EXPECT_NEAR(table[e.index], e.value, 2e-5f) << e.index;

    // The stored coefficients must leave out the same knot as the table does, or the two routes
    // would differ.
    auto p = zeroRecord();
    MP_cubicSpline(0, 0.3f, 0.5f, 0.5f, 0.8f, 1, 0, 0.3f, 0.4f, 0.6f, 0.8f, 1, p.get());
    for (int i = 0; i < MP_CURVE_TABLE_SIZE; i += 101)
        ASSERT_EQ(MP_cubicSplineFromCoefficients(static_cast<float>(i) / 65535.0f, p->a, p->b, p->c, p->d, p->xp),
                  table[i]);
}

}  // namespace
