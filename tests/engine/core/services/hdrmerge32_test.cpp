/*
 * Checks the function that samples a spline through given points into a table of evenly spaced
 * values. A straight line, a curve that leaves the range 0 to 1 and point counts at and beyond the
 * limits cover accuracy, clipping and refusal in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/services/hdrmerge32.h"

namespace {

// ---- Spline table

TEST(SplineTable, StraightLineHasNoCurvature)
{
    const float x[] = {0.0f, 0.5f, 1.0f}, y[] = {0.0f, 0.5f, 1.0f};
    // A table of 4 steps has 5 entries, since both ends of the range are stored.
    float table[5];
    ASSERT_EQ(MP_CalcSplineTable(0.0f, 1.0f, 4, table, 3, x, y), MP_SUCCESS);
    for (int k = 0; k <= 4; ++k)
        EXPECT_NEAR(table[k], 0.25f * k, 1e-6f);

    std::vector<float> big(65536);
    MP_CalcSplineTable(0.0f, 1.0f, 65535, big.data(), 3, x, y);
    EXPECT_NEAR(big[32768], 32768.0f / 65535.0f, 1e-4f);
    EXPECT_NEAR(big[65535], 1.0f, 1e-4f);  // accumulated steps end just short of 1, on the last piece
}

TEST(SplineTable, NegativeValuesBecomeZeroAndOvershootStays)
{
    // A dip below 0 between the middle points, an overshoot above 1 between the last two.
    const float x[] = {0.0f, 0.3f, 0.6f, 0.8f, 1.0f}, y[] = {1.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    std::vector<float> table(101);
    MP_CalcSplineTable(0.0f, 1.0f, 100, table.data(), 5, x, y);
    EXPECT_EQ(*std::min_element(table.begin(), table.end()), 0.0f);
    // Entry 45 lies at 0.45, in the middle of the dip, where the negative spline value is clipped.
    EXPECT_EQ(table[45], 0.0f);
    EXPECT_GT(*std::max_element(table.begin(), table.end()), 1.0f);
    EXPECT_NEAR(table[0], 1.0f, 1e-6f);
}

TEST(SplineTable, MorePointsThanTheTablesHoldAreRefused)
{
    std::vector<float> x(MP_SPLINE_MAXPOINTS + 1), y(MP_SPLINE_MAXPOINTS + 1, 0.5f);
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>(i);
    // The prefill shows that both refused calls, with one point too many and with none, leave the
    // table alone.
    std::vector<float> table(11, -7.0f);
    EXPECT_EQ(MP_CalcSplineTable(0.0f, 10.0f, 10, table.data(), MP_SPLINE_MAXPOINTS + 1, x.data(), y.data()),
              MP_NORESOLUTION);
    EXPECT_EQ(MP_CalcSplineTable(0.0f, 10.0f, 10, table.data(), 0, x.data(), y.data()), MP_NORESOLUTION);
    EXPECT_EQ(table, std::vector<float>(11, -7.0f));
    EXPECT_EQ(MP_CalcSplineTable(0.0f, 10.0f, 10, table.data(), MP_SPLINE_MAXPOINTS, x.data(), y.data()),
              MP_SUCCESS);
    EXPECT_NEAR(table[10], 0.5f, 1e-5f);
}

}  // namespace
