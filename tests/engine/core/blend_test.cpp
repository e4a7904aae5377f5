/*
 * Checks the functions that blend a source colour with a result colour by mode number and opacity.
 * A table of expected values pins each mode on two colour pairs, and further tests check rules
 * that must hold for random colours, drawn from fixed seeds so that a failure repeats. The raw
 * call overwrites its second colour and may leave 0..1, while the opacity call mixes with the
 * source and clamps. The row call is then held to the pixel call bit for bit, which carries the
 * checked behaviour over to it. The last tests cover the ordered mode list, the text keys and the
 * embedded kernel source.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/blend.h"
#include "engine/core/blendrow.h"

namespace {

// The array sits in a struct so that a colour can be copied and returned by value, while c still
// passes as the float pointer the blend functions take.
struct Rgb {
    float c[3];
};

// Expected values are unclamped and may leave 0..1: mode 6 gives -0.2 for the red of pair 2.
struct ModeCase {
    int mode;
    Rgb first;   // blend of pair 1
    Rgb second;  // blend of pair 2
};

// Source / result pairs the mode table below was computed for, independently, in double precision.
const Rgb kSource1{{0.2f, 0.5f, 0.8f}}, kResult1{{0.6f, 0.3f, 0.9f}};
// Pair 2 complements pair 1: its source falls from red to blue instead of rising, and red and
// green swap which colour is the larger one. A mode that branches on either is thus tried on both
// sides. Mode 3, the product, shows how the table reads: 0.2 * 0.6 = 0.12 for pair 1 and 0.7 *
// 0.25 = 0.175 for pair 2.
const Rgb kSource2{{0.7f, 0.4f, 0.1f}}, kResult2{{0.25f, 0.85f, 0.5f}};

// MP_calcLayerMethod of every blend mode (no opacity, no clamp) on the two pairs.
const ModeCase kModes[] = {
    {1, {0.600000f, 0.500000f, 0.900000f}, {0.700000f, 0.850000f, 0.500000f}},
    {2, {0.200000f, 0.300000f, 0.800000f}, {0.250000f, 0.400000f, 0.100000f}},
    {3, {0.120000f, 0.150000f, 0.720000f}, {0.175000f, 0.340000f, 0.050000f}},
    {4, {0.400000f, 0.400000f, 0.850000f}, {0.475000f, 0.625000f, 0.300000f}},
    {5, {0.219089f, 0.244949f, 0.782304f}, {0.288314f, 0.460977f, 0.122474f}},
    {6, {1.000000f, 0.100000f, 1.000000f}, {-0.200000f, 1.300000f, 0.900000f}},
    {7, {0.400000f, 0.200000f, 0.100000f}, {0.450000f, 0.450000f, 0.400000f}},
    {8, {0.800000f, 0.800000f, 0.300000f}, {0.950000f, 0.750000f, 0.600000f}},
    {9, {0.680000f, 0.650000f, 0.980000f}, {0.775000f, 0.910000f, 0.550000f}},
    {10, {0.560000f, 0.500000f, 0.260000f}, {0.600000f, 0.570000f, 0.500000f}},
    {11, {0.066556f, 0.179641f, 0.710322f}, {0.089158f, 0.188014f, 0.019960f}},
    {12, {0.456000f, 0.300000f, 0.929210f}, {0.350000f, 0.824500f, 0.300000f}},
    {13, {0.240000f, 0.300000f, 0.960000f}, {0.550000f, 0.680000f, 0.100000f}},
    {14, {0.749064f, 0.598802f, 4.477612f}, {0.830565f, 1.414309f, 0.554939f}},
    {15, {-0.990050f, -0.397206f, 0.875156f}, {-0.069900f, 0.625935f, -3.950495f}},
    {16, {0.800000f, 0.800000f, 1.700000f}, {0.950000f, 1.250000f, 0.600000f}},
    {17, {-0.200000f, -0.200000f, 0.700000f}, {-0.050000f, 0.250000f, -0.400000f}},
    {18, {0.000000f, 0.300000f, 1.500000f}, {0.650000f, 0.650000f, -0.300000f}},
    {19, {0.002494f, 0.300699f, 2.244389f}, {0.415973f, 0.812734f, -1.487562f}},
    {20, {0.400000f, 0.300000f, 0.900000f}, {0.400000f, 0.800000f, 0.200000f}},
    {21, {0.000000f, 0.000000f, 1.000000f}, {0.000000f, 1.000000f, 0.000000f}},
    {22, {0.449438f, 0.179641f, 4.029851f}, {0.207641f, 1.202163f, 0.277469f}},
    {23, {0.099751f, 0.356633f, 6.336634f}, {0.652463f, 1.059603f, 0.019960f}},
    {24, {0.600000f, 0.800000f, 0.900000f}, {0.550000f, 0.550000f, 0.600000f}},
    {25, {2.985075f, 0.598802f, 1.123596f}, {0.356633f, 2.119701f, 4.950495f}},
    {26, {0.473286f, 0.389872f, 1.114002f}, {0.598853f, 0.823483f, 0.354965f}},
    {27, {0.447214f, 0.412311f, 0.851469f}, {0.525595f, 0.664267f, 0.360555f}},
    {28, {0.400300f, 0.250300f, 1.000300f}, {0.333600f, 0.783600f, 0.283600f}},
    {29, {0.799700f, 0.349700f, 0.799700f}, {0.166400f, 0.916400f, 0.716400f}},
    {30, {0.360000f, 0.300000f, 0.960000f}, {0.550000f, 0.820000f, 0.100000f}},
    {31, {0.440000f, 0.710000f, 0.890000f}, {0.887500f, 0.527500f, 0.350000f}},
    {32, {0.400200f, 0.399900f, 0.850050f}, {0.429820f, 0.670180f, 0.340160f}},
    {33, {0.599600f, 0.300200f, 0.899900f}, {0.340360f, 0.759640f, 0.419680f}},
    {34, {0.399800f, 0.400100f, 0.849950f}, {0.520180f, 0.579820f, 0.259840f}},
    {35, {0.363867f, 0.418066f, 0.840967f}, {0.515618f, 0.584382f, 0.263895f}},
    {36, {0.467485f, 0.366258f, 0.866871f}, {0.399092f, 0.700908f, 0.367474f}},
    {37, {0.600000f, 0.500000f, 0.800000f}, {0.250000f, 0.400000f, 0.100000f}},
    {38, {0.200000f, 0.300000f, 0.800000f}, {0.700000f, 0.850000f, 0.100000f}},
    {39, {0.200000f, 0.500000f, 0.900000f}, {0.700000f, 0.400000f, 0.500000f}},
    {40, {0.200000f, 0.300000f, 0.900000f}, {0.700000f, 0.850000f, 0.500000f}},
    {41, {0.600000f, 0.500000f, 0.900000f}, {0.250000f, 0.400000f, 0.500000f}},
    {42, {0.600000f, 0.300000f, 0.800000f}, {0.250000f, 0.850000f, 0.100000f}},
    {43, {0.300200f, 0.449900f, 0.825050f}, {0.537784f, 0.562216f, 0.244192f}},
    {44, {0.299800f, 0.450100f, 0.824950f}, {0.628144f, 0.471856f, 0.163872f}},
    {45, {0.800000f, 0.800000f, 1.000000f}, {0.950000f, 1.000000f, 0.600000f}},
    {46, {0.500300f, 0.650150f, 1.000000f}, {0.850100f, 0.910340f, 0.400200f}},
    {47, {1.000000f, 0.500000f, 1.000000f}, {0.700000f, 1.000000f, 0.900000f}},
    {50, {0.500000f, 0.200000f, 0.800000f}, {0.100000f, 0.700000f, 0.350000f}},
    {51, {0.266667f, 0.533333f, 0.800000f}, {0.700000f, 0.452941f, 0.205882f}},
    {52, {0.533333f, 0.266667f, 0.800000f}, {0.205882f, 0.700000f, 0.411765f}},
    {53, {0.225000f, 0.562500f, 0.900000f}, {0.850000f, 0.485714f, 0.121429f}},
    {54, {0.248528f, 0.548528f, 0.848528f}, {0.771362f, 0.471362f, 0.171362f}},
    {55, {0.200000f, 0.500000f, 0.800000f}, {0.700000f, 0.400000f, 0.100000f}},
    {56, {0.225000f, 0.562500f, 0.900000f}, {0.850000f, 0.485714f, 0.121429f}},
    {57, {0.266667f, 0.533333f, 0.800000f}, {0.700000f, 0.452941f, 0.205882f}},
    {58, {0.200000f, 0.500000f, 0.800000f}, {0.700000f, 0.400000f, 0.100000f}},
    {60, {0.500000f, 0.200000f, 0.800000f}, {0.100000f, 0.700000f, 0.350000f}},
    {61, {0.125000f, 0.500000f, 0.875000f}, {0.666667f, 0.400000f, 0.133333f}},
    {62, {0.500000f, 0.125000f, 0.875000f}, {0.133333f, 0.666667f, 0.355556f}},
    {63, {0.360000f, 0.600000f, 0.840000f}, {0.887500f, 0.550000f, 0.212500f}},
    {64, {0.244326f, 0.547723f, 0.851119f}, {0.800704f, 0.469042f, 0.137379f}},
    {65, {0.200000f, 0.500000f, 0.800000f}, {0.700000f, 0.400000f, 0.100000f}},
    {66, {0.360000f, 0.600000f, 0.840000f}, {0.887500f, 0.550000f, 0.212500f}},
    {67, {0.200000f, 0.500000f, 0.800000f}, {0.666667f, 0.400000f, 0.133333f}},
    {68, {0.125000f, 0.500000f, 0.875000f}, {0.700000f, 0.400000f, 0.100000f}},
    {69, {0.567500f, 0.283750f, 0.851250f}, {0.228768f, 0.777811f, 0.457536f}},
    {70, {0.582031f, 0.264062f, 0.900000f}, {0.190567f, 0.850000f, 0.465331f}},
    {71, {0.419089f, 0.390455f, 0.854772f}, {0.377288f, 0.722712f, 0.386855f}},
    {72, {0.439475f, 0.390033f, 0.852498f}, {0.425212f, 0.674788f, 0.339475f}},
    {73, {0.439475f, 0.300000f, 0.900000f}, {0.425212f, 0.850000f, 0.500000f}},
    {74, {0.600000f, 0.390033f, 0.900000f}, {0.250000f, 0.674788f, 0.500000f}},
    {75, {0.600000f, 0.300000f, 0.852498f}, {0.250000f, 0.850000f, 0.339475f}},
    {76, {0.600000f, 0.300000f, 0.900000f}, {0.579366f, 0.520634f, 0.207230f}},
    {77, {0.200000f, 0.500000f, 0.800000f}, {0.370634f, 0.729366f, 0.392770f}},
    {78, {0.294495f, 0.452753f, 0.823624f}, {0.250000f, 0.850000f, 0.500000f}},
    {79, {0.505505f, 0.347247f, 0.876376f}, {0.700000f, 0.400000f, 0.100000f}},
    {80, {0.600000f, 0.300000f, 0.900000f}, {0.250000f, 0.850000f, 0.500000f}},
    {81, {0.200000f, 0.500000f, 0.800000f}, {0.700000f, 0.400000f, 0.100000f}},
    {82, {0.482984f, 0.358508f, 0.870746f}, {0.351315f, 0.748685f, 0.409942f}},
    {83, {0.482701f, 0.358649f, 0.870675f}, {0.415537f, 0.684463f, 0.352856f}},
    {84, {0.499800f, 0.350100f, 0.874950f}, {0.412216f, 0.687784f, 0.355808f}},
    {85, {0.399800f, 0.400100f, 0.849950f}, {0.520180f, 0.579820f, 0.259840f}},
    {86, {0.200400f, 0.499800f, 0.800100f}, {0.609640f, 0.490360f, 0.180320f}},
    {87, {0.400200f, 0.399900f, 0.850050f}, {0.429820f, 0.670180f, 0.340160f}},
    {88, {0.500200f, 0.349900f, 0.875050f}, {0.321856f, 0.778144f, 0.436128f}},
    {89, {0.300000f, 0.300000f, 1.200000f}, {1.100000f, 0.850000f, -0.350000f}},
    {90, {0.000000f, 0.900000f, 0.900000f}, {1.150000f, -0.050000f, 0.500000f}},
    {91, {0.600000f, 0.600000f, 0.600000f}, {0.250000f, 0.800000f, 0.550000f}},
    {92, {1.400000f, -0.100000f, 1.100000f}, {-0.650000f, 1.750000f, 1.300000f}},
    {93, {0.400000f, 0.100000f, 1.600000f}, {0.200000f, 1.100000f, 0.100000f}},
    {94, {0.672617f, 0.840616f, 0.945744f}, {0.663340f, 0.710501f, 0.609121f}},
    {95, {0.332779f, 1.661130f, 0.887902f}, {2.788845f, 0.470035f, 0.199601f}},
    {96, {0.346410f, 0.547723f, 0.692820f}, {0.418330f, 0.316228f, 0.158114f}},
    {97, {0.244949f, 0.387298f, 0.489898f}, {0.771362f, 0.583095f, 0.291548f}},
    {98, {0.424264f, 0.670820f, 0.848528f}, {0.591608f, 0.447214f, 0.223607f}},
    {99, {0.346410f, 0.387298f, 0.848528f}, {0.418330f, 0.583095f, 0.223607f}},
    {100, {0.760000f, 0.550000f, 1.060000f}, {0.460000f, 1.090000f, 0.590000f}},
    {101, {1.000000f, 0.800000f, 1.000000f}, {0.500000f, 1.000000f, 1.000000f}},
    {102, {0.489174f, 0.489174f, 0.894639f}, {0.569217f, 0.712318f, 0.371391f}},
    {103, {0.498753f, 0.713267f, 7.920792f}, {0.932091f, 2.649007f, 0.199601f}},
    {104, {-0.331115f, -0.661130f, 0.778024f}, {-0.195219f, 0.294947f, -0.796407f}},
    {105, {0.200600f, 0.200600f, 1.100600f}, {0.417200f, 0.717200f, 0.067200f}},
};

// The tolerance is absolute up to a magnitude of 1 and relative above it, because float error
// grows with the value. For an expected 6.336634 it is about 1.27e-4, for 0.12 it is 2e-5.
void expectNear(const Rgb& got, const Rgb& want, int mode, const char* pair)
{
    for (int ch = 0; ch < 3; ++ch) {
        const float tol = 2e-5f * std::max(1.0f, std::fabs(want.c[ch]));
        EXPECT_NEAR(got.c[ch], want.c[ch], tol) << "mode " << mode << ", " << pair << ", channel " << ch;
    }
}

// The blend function writes its answer over the second colour. Taking e by value keeps the
// caller's colour intact, so one pair can be used for many modes; the answer is not clamped.
Rgb layer(const Rgb& s, Rgb e, int mode)
{
    MP_calcLayerMethod(s.c, e.c, mode);
    return e;
}

// Like layer(), but through the call that mixes by opacity and clamps the outcome to 0..1.
Rgb layerOpacity(const Rgb& s, Rgb e, int mode, float opacity)
{
    MP_calcLayerMethodOpacity(s.c, e.c, mode, opacity);
    return e;
}

// Values inside braces are evaluated from left to right, so red, green and blue take consecutive
// numbers and a seed gives the same colours on each run. The range is 0 up to but not including 1.
Rgb randomColour(std::mt19937& rng)
{
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    return Rgb{{u(rng), u(rng), u(rng)}};
}

TEST(LayerBlend, EveryModeOnTwoPixelPairs)
{
    std::set<int> seen;
    for (const ModeCase& m : kModes) {
        seen.insert(m.mode);
        expectNear(layer(kSource1, kResult1, m.mode), m.first, m.mode, "pair 1");
        expectNear(layer(kSource2, kResult2, m.mode), m.second, m.mode, "pair 2");
    }
    // The set drops repeated numbers, so a row entered twice in place of another mode makes the
    // count fall short of 102. The table holds 1 to 47, 50 to 58 and 60 to 105: 47 + 9 + 46.
    EXPECT_EQ(seen.size(), 102u);
}

TEST(LayerBlend, ColourMayAliasTheSource)
{
    for (const ModeCase& m : kModes) {
        // Both arguments point at the same three floats, so a mode that writes one channel before
        // it has read all it needs would compute the rest from its own output. The separate-buffer
        // call with equal colours gives the value to compare with.
        Rgb both = kSource1;
        MP_calcLayerMethod(both.c, both.c, m.mode);
        expectNear(both, layer(kSource1, kSource1, m.mode), m.mode, "aliased");
    }
}

TEST(LayerBlend, NumbersWithoutModePassTheResult)
{
    const Rgb s{{0.2f, 0.4f, 0.6f}}, e{{1.5f, -0.25f, 0.8f}};
    // Normal mode 0, the gaps 48, 49 and 59, one number past the last mode, and a negative one:
    // all must act like a plain opacity mix of the two colours.
    for (int mode : {0, 48, 49, 59, 106, -3}) {
        const Rgb full = layerOpacity(s, e, mode, 1.0f);
        EXPECT_EQ(full.c[0], 1.0f) << mode;
        EXPECT_EQ(full.c[1], 0.0f) << mode;
        EXPECT_EQ(full.c[2], 0.8f) << mode;
        // The mix comes first and the clamp last: 0.5 * 0.2 + 0.5 * 1.5 = 0.85, and 0.5 * 0.4 +
        // 0.5 * -0.25 = 0.075. Clamping the result colour beforehand would give 0.6 and 0.2
        // instead.
        const Rgb half = layerOpacity(s, e, mode, 0.5f);
        EXPECT_FLOAT_EQ(half.c[0], 0.85f) << mode;
        EXPECT_FLOAT_EQ(half.c[1], 0.075f) << mode;
        EXPECT_FLOAT_EQ(half.c[2], 0.7f) << mode;
    }
}

// One named call of the opacity form; the name appears in the failure message.
struct OpacityCase {
    const char* name;
    int mode;
    Rgb source, result;
    float opacity;
    Rgb expected;
};

TEST(LayerBlend, OpacityAndClamp)
{
    // Opacity is capped at 1 but has no lower limit. With 1.7 the product 0.5 * 0.4 stays 0.2.
    // With -0.5 the mix moves away from the result colour: 0.4 - 0.5 * (0.6 - 0.4) = 0.3 and 0.4 -
    // 0.5 * (0.2 - 0.4) = 0.5. The black and white colours try the ends of divisions and
    // logarithms, where the outcome still has to be a number within 0..1.
    const OpacityCase cases[] = {
        {"opacity above 1 acts as 1", 3, {{0.5f, 0.5f, 0.5f}}, {{0.4f, 0.8f, 1.0f}}, 1.7f, {{0.2f, 0.4f, 0.5f}}},
        {"negative opacity extrapolates", 0, {{0.4f, 0.4f, 0.4f}}, {{0.6f, 0.2f, 0.4f}}, -0.5f, {{0.3f, 0.5f, 0.4f}}},
        {"division by a black source clamps to 1", 25, {{0.0f, 0.0f, 0.0f}}, {{0.3f, 0.5f, 0.01f}}, 1.0f,
         {{1.0f, 1.0f, 1.0f}}},
        {"colour burn of a black source clamps to 0", 15, {{0.0f, 0.0f, 0.0f}}, {{0.3f, 0.5f, 0.9f}}, 1.0f,
         {{0.0f, 0.0f, 0.0f}}},
        {"soft light of a negative result uses 0", 12, {{0.3f, 0.8f, 0.5f}}, {{-0.5f, -0.1f, -2.0f}}, 1.0f,
         {{0.0f, 0.0f, 0.0f}}},
        {"logarithm of black is clamped to 0", 102, {{0.0f, 0.0f, 0.0f}}, {{0.0f, 0.0f, 0.0f}}, 1.0f,
         {{0.0f, 0.0f, 0.0f}}},
        {"logarithm of white is 1", 102, {{1.0f, 1.0f, 1.0f}}, {{1.0f, 1.0f, 1.0f}}, 1.0f, {{1.0f, 1.0f, 1.0f}}},
        {"capped addition", 45, {{0.7f, 0.2f, 0.9f}}, {{0.6f, 0.3f, 0.05f}}, 1.0f, {{1.0f, 0.5f, 0.95f}}},
    };
    for (const OpacityCase& c : cases) {
        const Rgb got = layerOpacity(c.source, c.result, c.mode, c.opacity);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(got.c[ch], c.expected.c[ch], 1e-6f) << c.name << ", channel " << ch;
    }
}

// Runs over the numbers without a mode as well. The comparison is exact: at opacity 0 not even a
// rounding error may reach the source, whose channels already lie within 0..1 and so are not
// changed by the clamp.
TEST(LayerBlend, OpacityZeroKeepsTheSourceExactly)
{
    std::mt19937 rng(7);
    for (int mode = 0; mode <= MP_BLENDMODE_MAX; ++mode) {
        const Rgb s = randomColour(rng), e = randomColour(rng);
        const Rgb got = layerOpacity(s, e, mode, 0.0f);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(got.c[ch], s.c[ch]) << "mode " << mode;
    }
}

TEST(LayerBlend, NotANumberChannelEndsAsZero)
{
    // Mode 5 takes the square root of (s + e) s e / 2, which is negative for a negative result channel;
    // a NaN that an operator hands in ends the same way instead of reaching an integer conversion.
    const Rgb got = layerOpacity(Rgb{{0.5f, 0.5f, 0.5f}}, Rgb{{-0.2f, 0.5f, std::nanf("")}}, 5, 1.0f);
    // Red puts a negative value under the root: (0.5 - 0.2) * 0.5 * -0.2 / 2 = -0.015.
    EXPECT_EQ(got.c[0], 0.0f);
    // The ordinary channel between the two NaN cases must not be affected by them: the root of
    // (0.5 + 0.5) * 0.5 * 0.5 / 2 = 0.125 is 0.353553.
    EXPECT_NEAR(got.c[1], 0.353553f, 1e-6f);
    EXPECT_EQ(got.c[2], 0.0f);
}

TEST(LayerBlend, HardMixGivesOnlyZeroOrOne)
{
    std::mt19937 rng(11);
    for (int i = 0; i < 500; ++i) {
        // Uses the unclamped call on purpose, so that the zeros and ones come from the mode itself
        // and not from a clamp.
        const Rgb got = layer(randomColour(rng), randomColour(rng), 21);
        for (float v : got.c)
            EXPECT_TRUE(v == 0.0f || v == 1.0f) << v;
    }
}

TEST(LayerBlend, ModesWithTheSameResult)
{
    std::mt19937 rng(3);
    // Each pair is two numbers with one outcome, as their rows in the table show. The small
    // tolerance leaves room for arithmetic done in a different order.
    const int pairs[][2] = {{85, 34}, {87, 32}};
    for (int i = 0; i < 200; ++i) {
        const Rgb s = randomColour(rng), e = randomColour(rng);
        for (const auto& p : pairs) {
            const Rgb a = layer(s, e, p[0]), b = layer(s, e, p[1]);
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(a.c[ch], b.c[ch], 1e-6f) << p[0] << " vs " << p[1];
        }
    }
}

TEST(LayerBlend, ChannelModesKeepTheChannelsTheyTakeFromTheSource)
{
    // fromSource marks, for red, green and blue, whether the channel is the source's; the others
    // are the result's. Mode 37 on pair 1 gives 0.6, 0.5, 0.8: red from the result, the rest from
    // the source.
    struct Keep {
        int mode;
        bool fromSource[3];
    };
    const Keep keeps[] = {{37, {false, true, true}},  {38, {true, false, true}},  {39, {true, true, false}},
                          {40, {true, false, false}}, {41, {false, true, false}}, {42, {false, false, true}}};
    std::mt19937 rng(5);
    for (int i = 0; i < 100; ++i) {
        const Rgb s = randomColour(rng), e = randomColour(rng);
        for (const Keep& k : keeps) {
            // Channels are copied and not computed, so the check below asks for exact equality.
            const Rgb got = layer(s, e, k.mode);
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(got.c[ch], k.fromSource[ch] ? s.c[ch] : e.c[ch]) << "mode " << k.mode;
        }
        // The difference swaps take the channel outside the swapped pair from the result as it is.
        EXPECT_EQ(layer(s, e, 89).c[1], e.c[1]);
        // In the table mode 90 turns the result 0.6, 0.3, 0.9 of pair 1 into 0.0, 0.9, 0.9: red
        // and green change and blue stays.
        EXPECT_EQ(layer(s, e, 90).c[2], e.c[2]);
        // Mode 91 likewise gives 0.6, 0.6, 0.6 for pair 1, with red left alone.
        EXPECT_EQ(layer(s, e, 91).c[0], e.c[0]);
    }
}

TEST(LayerBlend, GreySourceInToneModes)
{
    // With three equal channels the source has neither hue nor saturation, the edge case for modes
    // that weigh the two colours by tone.
    const Rgb s{{0.4f, 0.4f, 0.4f}}, e{{0.9f, 0.1f, 0.3f}};
    // These modes return the source unchanged when it is grey.
    for (int mode : {71, 77, 79, 81}) {
        const Rgb got = layer(s, e, mode);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_FLOAT_EQ(got.c[ch], s.c[ch]) << "mode " << mode;
    }
    // The counterparts, which return the result colour. 76 and 77, 78 and 79, and 80 and 81 weigh
    // the colours in opposite ways, so their table values add up to source plus result: for red of
    // pair 1, 0.294495 + 0.505505 = 0.2 + 0.6.
    for (int mode : {76, 78, 80}) {
        const Rgb got = layer(s, e, mode);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_FLOAT_EQ(got.c[ch], e.c[ch]) << "mode " << mode;
    }
}

TEST(LayerBlend, HueRoundedToAFullTurnStaysRed)
{
    // Red with a trace of blue has a hue just below one full turn, which rounds to 1.0 in float; the
    // value mode must still give a red, not leave the result colour standing.
    const Rgb s{{1.0f, 0.0f, 1e-9f}}, e{{0.5f, 0.5f, 0.5f}};
    // Mode 53 scales the source until its largest channel equals the result's largest: on pair 1
    // the factor is 0.9 / 0.8, and 0.2 becomes 0.225. Here 1.0 becomes 0.5, and the trace of blue
    // disappears within the tolerance.
    const Rgb got = layer(s, e, 53);
    EXPECT_FLOAT_EQ(got.c[0], 0.5f);
    EXPECT_NEAR(got.c[1], 0.0f, 1e-6f);
    EXPECT_NEAR(got.c[2], 0.0f, 1e-6f);
}

// The row form against the pixel-by-pixel call, bit for bit: every mode number (the vectorised ones and
// the rest), opacities below, at and above 1 and negative, every row length 1 to 67 at every float offset
// within a 32-byte block. Channels straddle 0.5 (where hard light switches), 0 and 1, and include values
// beyond 0..1, infinities and NaN.
TEST(LayerBlend, RowFormMatchesThePixelCallAtEveryWidthAndAlignment)
{
    std::mt19937 gen(24);
    std::uniform_real_distribution<float> dist(-0.25f, 1.25f);
    // The float just above 0.5 sits on the other side of the switch from 0.5 itself, and negative
    // zero differs from zero only in its bits.
    const float special[] = {0.5f, std::nextafter(0.5f, 1.0f), 0.0f, 1.0f, -0.0f, INFINITY, -INFINITY, NAN};
    constexpr int kMaxPixels = 67;
    // The largest offset, 7, plus 67 pixels of three floats reaches 208 of the 209 elements, so at
    // least one float lies behind even the longest row and can show a write past its end.
    std::vector<float> source(3 * kMaxPixels + 8), result(3 * kMaxPixels + 8);
    for (size_t i = 0; i < source.size(); ++i) {
        // Special values sit at each 11th place of the source and each 13th of the result. They
        // mostly meet ordinary numbers and coincide only at multiples of 143; the shift by 3 makes
        // two different ones meet at index 0.
        source[i] = i % 11 == 0 ? special[(i / 11) % 8] : dist(gen);
        result[i] = i % 13 == 0 ? special[(i / 13 + 3) % 8] : dist(gen);
    }
    // Float comparison would not do here: NaN differs from itself, and -0.0 equals 0.0 although
    // the bits differ.
    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    // The upper limit includes one number beyond the last mode, so the row form's handling of
    // unknown modes is compared too.
    for (int mode = 0; mode <= MP_BLENDMODE_MAX + 1; ++mode)
        for (float opacity : {1.0f, 0.7f, 1.5f, -0.3f})
            for (int n = 1; n <= kMaxPixels; ++n)
                for (int offset = 0; offset < 8; ++offset) {
                    // Source offsets run 0, 3, 6, 1, 4, 7, 2, 5 while the row's run 0 to 7. Each
                    // takes all eight positions, and they agree only at 0 and 4, so code that
                    // assumes both pointers are aligned alike is found out.
                    const float* s = source.data() + (offset * 3) % 8;
                    // Both calls overwrite their colours, so each round starts from two new copies
                    // of the same data.
                    std::vector<float> buffer(result), expected(result);
                    float* row = buffer.data() + offset;
                    for (int p = 0; p < n; ++p)
                        MP_calcLayerMethodOpacity(s + 3 * p, expected.data() + offset + 3 * p, mode, opacity);
                    MP_calcLayerMethodOpacityRow(s, row, n, mode, opacity);
                    // Compares the whole buffer and not only the row, so a write in front of it or
                    // behind it fails as well. ASSERT ends the test at the first difference;
                    // otherwise one faulty mode could fill the log with thousands of lines.
                    for (size_t i = 0; i < buffer.size(); ++i)
                        ASSERT_EQ(bits(buffer[i]), bits(expected[i]))
                            << "mode " << mode << " opacity " << opacity << " n " << n << " offset " << offset
                            << " sample " << i;
                }
}

// Walks the order list once, sorting its entries into separators and modes. Unique entries
// together with the right count mean that no mode is missing or repeated.
TEST(BlendModeList, HoldsEveryModeOnceInTwentyTwoGroups)
{
    std::set<int> modes;
    int separators = 0;
    for (int m : MP_blendModeListOrder) {
        if (m == MP_BLENDMODE_SEPARATOR) {
            ++separators;
            continue;
        }
        // insert() reports in second whether the number was new, so a repeated mode is named right
        // here.
        EXPECT_TRUE(modes.insert(m).second) << "twice: " << m;
        EXPECT_EQ(MP_isBlendMode(m), 1) << m;
    }
    // 21 separators divide the list into 22 groups. The first and last entries checked below are
    // modes, so no separator stands at either end.
    EXPECT_EQ(separators, 21);
    EXPECT_EQ(modes.size(), static_cast<size_t>(MP_BLENDMODE_COUNT));
    EXPECT_EQ(MP_blendModeListOrder[0], 0);
    EXPECT_EQ(MP_blendModeListOrder[MP_BLENDMODE_LIST_LENGTH - 1], 81);
}

TEST(BlendModeList, KeyTexts)
{
    // STREQ compares the characters, not the pointers. The keys with umlauts match only if both
    // source files are compiled with the same text encoding.
    EXPECT_STREQ(MP_getBlendModeKey(0), "Blendmode Normal");
    EXPECT_STREQ(MP_getBlendModeKey(30), "Blendmode Überblenden");
    EXPECT_STREQ(MP_getBlendModeKey(78), "Blendmode Kühle Töne schützen");
    EXPECT_STREQ(MP_getBlendModeKey(105), "Blendmode Farbe isolieren");
    // A number without a mode has no key and gives a null pointer, which callers must test for
    // before using the text.
    for (int m : {48, 49, 59, 106, -1})
        EXPECT_EQ(MP_getBlendModeKey(m), nullptr) << m;
    int named = 0;
    for (int m = 0; m <= MP_BLENDMODE_MAX; ++m)
        if (const char* key = MP_getBlendModeKey(m)) {
            ++named;
            // rfind with start position 0 can only match at the beginning, so this is a test for
            // the prefix.
            EXPECT_EQ(std::string(key).rfind("Blendmode ", 0), 0u) << key;
        }
    // Together with the null checks, this ties the number of keys to the mode count: a mode added
    // without a key makes the two differ.
    EXPECT_EQ(named, MP_BLENDMODE_COUNT);
}

TEST(KernelProgram, EmbeddedSourceCarriesTheTwins)
{
    // The path starting with a colon is a Qt resource, so the text read is the one compiled into
    // the program and not a file on disk.
    QFile file(":/kernels/MP_calc.cl");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // A plain text search: it shows that the names occur in the embedded source, not that the
    // kernels build or compute the same values as the C++ functions.
    for (const char* name : {"MP_calcLayerMethodOpacity", "MP_twGeometryOpacity", "MP_calcGeometryMethodBlend",
                             "MP_calcLoopstep", "MP_cubicSplineFromCoefficients"})
        EXPECT_TRUE(text.contains(name)) << name;
}

}  // namespace
