/*
 * Pins down small numeric helpers with known values: the random generator, luminance weights,
 * scalar and vector functions, colour conversions, colour membership weights, an in-place sort and
 * a timer. The random tests set a seed before drawing, because a draw advances stored state.
 * Conversions are checked against hand-computed values and, for HSV and HSL, by converting back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/mathutil.h"

namespace {

TEST(MathRandom, FirstValuesForKnownSeeds)
{
    // Seed 305419896 makes the generator's multiplication exceed 32 bits, so that row also covers
    // wraparound.
    struct Case {
        int seed;
        int first[3];
    } cases[] = {
        {0, {38, 7719, 21238}},
        {1, {41, 18467, 6334}},
        {305419896, {13289, 23359, 19469}},
    };
    for (const Case& c : cases) {
        MP_SetRandomSeed(c.seed);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(MP_Random(), c.first[k]) << "seed " << c.seed << " draw " << k;
    }
}

TEST(MathRandom, SlotsAndNextSeedRunTheSameGenerator)
{
    MP_SetRandomSeedSlot(15, 1);
    EXPECT_EQ(MP_RandomSlot(15), 41);
    EXPECT_EQ(MP_GetRandomSeedSlot(15), 2745024);  // 1 × 214013 + 2531011
    // The copy and the slot start from the same state, so both must yield the second draw for seed
    // 1. They advance separately, so the order in which the arguments are evaluated doesn't
    // matter.
    uint32_t local = static_cast<uint32_t>(MP_GetRandomSeedSlot(15));
    EXPECT_EQ(MP_RandomNext(local), MP_RandomSlot(15));

    // The first draw for seed 0 is 38, and that draw becomes the new seed; seeding slot 0 with 38
    // must then give the same next number.
    MP_SetRandomSeed(0);
    MP_UI_NextRandomSeed();  // the seed becomes 38
    MP_SetRandomSeedSlot(0, 38);
    EXPECT_EQ(MP_Random(), MP_RandomSlot(0));
}

TEST(MathLuminance, PresetsAndUnknownPreset)
{
    // -1 is no valid weight, so it shows whether an output was written: unknown preset 4 leaves
    // all three alone. The next call passes null for green to show that an output may be left out.
    float r = -1, g = -1, b = -1;
    MP_UI_GetLuminancePresetWeights(4, &r, &g, &b);
    EXPECT_EQ(r, -1.0f);
    EXPECT_EQ(g, -1.0f);
    EXPECT_EQ(b, -1.0f);
    MP_UI_GetLuminancePresetWeights(3, &r, nullptr, &b);
    EXPECT_FLOAT_EQ(r, 0.299f);
    EXPECT_FLOAT_EQ(b, 0.114f);
    MP_UI_GetLuminancePresetWeights(2, &r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.7154f);
}

TEST(MathWrappers, EdgeValues)
{
    EXPECT_EQ(MP_sign(-0.0f), 0.0f);
    EXPECT_EQ(MP_sign(-2.0f), -1.0f);
    EXPECT_EQ(MP_sign(0.5f), 1.0f);
    EXPECT_EQ(MP_clamp(2.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_clampInt(-3, 0, 9), 0);
    EXPECT_FLOAT_EQ(MP_log2(8.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_logBase(1000.0f, 10.0f), 3.0f);

    // A zero vector has no direction; the result is the even diagonal, about 1 / sqrt(3) per
    // component, instead of a division by zero.
    float v[3] = {0, 0, 0}, out[3];
    EXPECT_EQ(MP_normalize3(out, v), out);
    for (float c : out)
        EXPECT_FLOAT_EQ(c, 0.57735f);
    float w[3] = {3, 0, 4};
    MP_normalize3(out, w);
    // The length is 5, so 3 becomes 0.6 and 4 becomes 0.8. Checking w shows that the input vector
    // is normalised as well as the output.
    EXPECT_FLOAT_EQ(w[0], 0.6f);
    EXPECT_FLOAT_EQ(out[2], 0.8f);
}

TEST(MathColour, HsvAndHslConversions)
{
    struct Case {
        // Hue is a fraction of a full turn, and black, which has no hue, reports 0. In the last
        // row the maximum is 0.5 and the minimum 0.25, so saturation is 0.25 / 0.5 = 0.5.
        float r, g, b, h, s, v;
    } hsv[] = {
        {1, 0, 0, 0, 1, 1},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 1, 2.0f / 3.0f, 1, 1},
        {0, 1, 0, 1.0f / 3.0f, 1, 1},
        {0.5f, 0.25f, 0.5f, 5.0f / 6.0f, 0.5f, 0.5f},
    };
    for (const Case& c : hsv) {
        float h, s, v, r, g, b;
        MP_RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        if (h < 1.0f) {
            MP_HSVtoRGB(h, s, v, &r, &g, &b);
            EXPECT_NEAR(r, c.r, 1e-5f);
            EXPECT_NEAR(g, c.g, 1e-5f);
            EXPECT_NEAR(b, c.b, 1e-5f);
        }
    }
    // A hue of a full turn (the forward conversion can round to it) is red, not an unwritten colour.
    float r = -1, g = -1, b = -1;
    MP_HSVtoRGB(1, 1, 1, &r, &g, &b);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);

    float h, s, l;
    MP_RGBtoHSL(0.2f, 0.4f, 0.8f, &h, &s, &l);
    // Blue is the largest channel and the spread is 0.6, so the hue is -0.2 / 0.6 / 6 + 4 / 6 =
    // 0.6111.
    EXPECT_NEAR(h, (0.2f - 0.4f) / 0.6f / 6.0f + 4.0f / 6.0f, 1e-6f);
    EXPECT_NEAR(s, 0.6f / 1.0f, 1e-6f);
    EXPECT_NEAR(l, 0.5f, 1e-6f);
    MP_HSLtoRGB(h, s, l, &r, &g, &b);
    EXPECT_NEAR(r, 0.2f, 1e-5f);
    EXPECT_NEAR(g, 0.4f, 1e-5f);
    EXPECT_NEAR(b, 0.8f, 1e-5f);
}

TEST(MathColour, PaintersWheel)
{
    // Hues are in degrees. 100 lies 7/27 of the way through a segment that starts at 165 and spans
    // 15, giving about 168.89. The inputs -5, 360 and 400 come back unchanged.
    struct Case {
        float in, out;
        bool toRyb;
    } cases[] = {
        {60, 120, true}, {100, 165.0f + 7.0f / 27.0f * 15.0f, true}, {360, 360, true}, {-5, -5, true},
        {0, 0, true}, {359, 345.0f + 17.0f / 18.0f * 15.0f, true},
        {180, 120, false}, {0, 0, false}, {400, 400, false},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.toRyb ? MP_hueRGBtoRYB(c.in) : MP_hueRYBtoRGB(c.in), c.out, 1e-4f) << c.in;
}

TEST(MathColour, MembershipWeights)
{
    EXPECT_NEAR(MP_calcSkinWeight(0.083f, 0.35f, 0.8f, 1.0f), 1.0f, 1e-5f);
    // Outside the window the weight must be exactly 0, not merely small, hence EXPECT_EQ here and
    // in the other rejected cases.
    EXPECT_EQ(MP_calcSkinWeight(0.5f, 0.35f, 0.8f, 1.0f), 0.0f);
    EXPECT_NEAR(MP_calcSkyWeight(0.6f, 0.7f, 1.0f, 1.0f), 1.0f, 1e-6f);
    EXPECT_EQ(MP_calcSkyWeight(0.6f, 0.7f, 0.05f, 1.0f), 0.0f);
    EXPECT_NEAR(MP_calcGrassWeight(0.31f, 1.0f, 1.0f, 1.0f), 1.0f, 1e-6f);
    EXPECT_EQ(MP_calcGrassWeight(0.31f, 0.02f, 1.0f, 1.0f), 0.0f);
    EXPECT_EQ(MP_calcGrassWeight(0.9f, 1.0f, 1.0f, 1.0f), 0.0f);
}

TEST(MathSort, MatchesStdSort)
{
    std::mt19937 rng(7);
    for (int n : {1, 16, 17, 300, 4099}) {
        std::vector<unsigned short> v(n);
        // Below 300 elements only the values 0 to 6 occur, so runs of 16 and 17 must contain
        // duplicates.
        for (auto& x : v)
            x = static_cast<unsigned short>(rng() % (n < 300 ? 7 : 65536));
        std::vector<unsigned short> expected = v;
        std::sort(expected.begin(), expected.end());
        MP_QuickSortUShort(v.data(), 0, n - 1);
        EXPECT_EQ(v, expected) << n;
    }
    // Strictly descending input with every 16-bit value once, an order that drives a quicksort
    // with a poor pivot choice to quadratic time.
    std::vector<unsigned short> desc(65536);
    for (int i = 0; i < 65536; ++i)
        desc[i] = static_cast<unsigned short>(65535 - i);
    MP_QuickSortUShort(desc.data(), 0, 65535);
    EXPECT_TRUE(std::is_sorted(desc.begin(), desc.end()));
    EXPECT_EQ(desc[0], 0);

    // Only the inclusive range first..last moves.
    std::vector<unsigned short> part = {9, 5, 4, 3, 0};
    MP_QuickSortUShort(part.data(), 1, 3);
    EXPECT_EQ(part, (std::vector<unsigned short>{9, 3, 4, 5, 0}));
}

TEST(MathTimer, MeasuresMilliseconds)
{
    // The timer starts before the stamp and stops after the elapsed reading, so its interval
    // encloses the other and can't be shorter.
    MP_StartTimer();
    const double stamp = MP_GetTimeStamp();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double elapsed = MP_GetElapsedTime(stamp);
    const double stopped = MP_StopTimer();
    // The lower bound leaves 1 ms for clock granularity. Together the bounds catch a wrong unit:
    // 20 ms would read as 0.02 in seconds or 20000 in microseconds.
    EXPECT_GE(elapsed, 19.0);
    EXPECT_LT(elapsed, 5000.0);
    EXPECT_GE(stopped, elapsed);
}

}  // namespace
