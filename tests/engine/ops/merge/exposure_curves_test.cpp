/*
 * Checks the exposure weight formulas and the gamma and gain curves against worked-out points. The
 * curve tests build a parameter record from two control values, run it over a small picture or
 * over one holding every 16-bit code, and read codes back from the output. The mean test also
 * needs a settings guard, because its expected figures depend on the luminance weights in force.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/ops/merge/exposure.h"
#include "tests/engine/ops/merge/merge_test_images.h"

namespace {

// The memset comes first so that every field other than the two controls is zero and no leftover
// stack value can influence a result.
MP_Params controls(float a, float b)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = a;
    p.p[1][0] = b;
    return p;
}

TEST(ExposureWeight, ExamplePoints)
{
    struct Case {
        int type;
        float r, g, b;
        float expected;
        // 0 demands an exact match. The near-white rows pair 0.5e-5 with 0.52e-5, accepting about
        // -0.02e-5 to 1.02e-5, so both a clean 0 and the 0.00001 remainder pass.
        float tolerance;
    };
    // Types 0 to 6 each have a formula; 7 and -1 lie outside that range and must weigh 0 even at
    // mid-grey.
    const Case cases[] = {
        // Black counts fully for the first three, less for the lifted formulas.
        {0, 0, 0, 0, 1.0f, 0}, {1, 0, 0, 0, 1.0f, 0}, {2, 0, 0, 0, 1.0f, 0},
        {3, 0, 0, 0, 0.9f, 1e-6f}, {4, 0, 0, 0, 0.19f, 1e-6f}, {5, 0, 0, 0, 0.1f, 1e-6f}, {6, 0, 0, 0, 0.1f, 1e-6f},
        // White: the mean is 3 x 0.33333 = 0.99999, so four formulas keep about 0.00001 (up to single
        // precision); the others reach 0.
        {1, 1, 1, 1, 0.0f, 0}, {2, 1, 1, 1, 0.0f, 0}, {6, 1, 1, 1, 0.0f, 0},
        {0, 1, 1, 1, 0.5e-5f, 0.52e-5f}, {3, 1, 1, 1, 0.5e-5f, 0.52e-5f},
        {4, 1, 1, 1, 0.5e-5f, 0.52e-5f}, {5, 1, 1, 1, 0.5e-5f, 0.52e-5f},
        // The darkest channel decides type 2, whatever its place.
        {2, 0.2f, 0.9f, 0.9f, 0.8f, 1e-6f}, {2, 0.9f, 0.9f, 0.2f, 0.8f, 1e-6f},
        {7, 0.5f, 0.5f, 0.5f, 0.0f, 0}, {-1, 0.5f, 0.5f, 0.5f, 0.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MP_GetExposureWeight(c.type, c.r, c.g, c.b), c.expected, c.tolerance)
            << "type " << c.type << " at " << c.r << "," << c.g << "," << c.b;
}

// Every 16-bit value once, in a 65536 x 1 image of three equal channels.
std::vector<uint16_t> allValues()
{
    std::vector<uint16_t> img(65536 * 3);
    for (int i = 0; i < 65536; ++i)
        img[size_t(i) * 3] = img[size_t(i) * 3 + 1] = img[size_t(i) * 3 + 2] = static_cast<uint16_t>(i);
    return img;
}

TEST(ExposureCurves, NeutralGammaKeepsEveryValueOrOneBelow)
{
    const std::vector<uint16_t> src = allValues();
    std::vector<uint16_t> dst(src.size());
    const MP_Params p = controls(0.5f, 0.5f);
    ASSERT_EQ(MP_ApplyExposureGamma(65536, 1, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
    for (int i = 0; i < 65536; ++i) {
        const int v = dst[size_t(i) * 3 + 1];
        // At i = 0 only 0 can pass, since a value read from uint16_t is never -1; a wrap to 65535
        // would fail.
        ASSERT_TRUE(v == i || v == i - 1) << i << " -> " << v;
    }
}

TEST(ExposureCurves, GammaBrightensTowardsOneAndDarkensTowardsZero)
{
    std::vector<uint16_t> img(3, 32768);
    const MP_Params bright = controls(0.5f, 1.0f), dark = controls(0.5f, 0.0f);
    std::vector<uint16_t> out(3);
    MP_ApplyExposureGamma(1, 1, img.data(), out.data(), 6, 6, &bright);
    // 0.5^(0.5^1.3) = 0.5^0.406
    EXPECT_NEAR(out[0], 65535 * std::pow(0.5, std::pow(0.5, 1.3)), 2);
    MP_ApplyExposureGamma(1, 1, img.data(), out.data(), 6, 6, &dark);
    // The second control sets the base of the exponent: 1.0 gives 0.5 and 0.0 gives 1.5. Here
    // 1.5^1.3 is about 1.69, so mid-grey falls to about 20,250, against about 49,450 for the
    // bright curve.
    EXPECT_NEAR(out[0], 65535 * std::pow(0.5, std::pow(1.5, 1.3)), 2);
    // In place.
    MP_ApplyExposureGamma(1, 1, img.data(), img.data(), 6, 6, &dark);
    // out still holds the dark result of the separate-buffer call, so equality shows that source
    // and destination may be the same memory.
    EXPECT_EQ(img[0], out[0]);
}

TEST(ExposureCurves, GainTableAtItsExamplePoints)
{
    const std::vector<uint16_t> src = allValues();
    std::vector<uint16_t> dst(src.size());
    const MP_Params times11 = controls(0.0f, 1.0f), by11 = controls(0.0f, 0.0f), same = controls(0.9f, 0.5f);
    ASSERT_EQ(MP_ApplyExposureGain(65536, 1, src.data(), dst.data(), 6, 6, &times11), MP_SUCCESS);
    // 5957 x 11 = 65527 still fits 16 bits, while 5958 x 11 = 65538 does not and has to clip to
    // 65535 instead of wrapping to 2.
    EXPECT_EQ(dst[5957 * 3], 5957 * 11);
    EXPECT_EQ(dst[5958 * 3], 65535);
    EXPECT_EQ(dst[65535 * 3], 65535);
    MP_ApplyExposureGain(65536, 1, src.data(), dst.data(), 6, 6, &by11);
    EXPECT_EQ(dst[11000 * 3], 1000);
    // Integer division: 65535 / 11 is 5957.7, and the table must truncate it to 5957.
    EXPECT_EQ(dst[65535 * 3], 65535 / 11);
    MP_ApplyExposureGain(65536, 1, src.data(), dst.data(), 6, 6, &same);
    // A second control of 0.5 is the identity, whatever the 0.9 in the first control.
    EXPECT_EQ(dst, src);
}

TEST(ExposureCurves, GainAdjustedMeanOfWhite)
{
    merge_test::SettingsGuard guard;  // weights 0.3333, 0.3334, 0.3333
    const std::vector<uint16_t> white(size_t(9) * 7 * 3, 65535);
    const MP_Params neutral = controls(0.0f, 0.5f);
    // (1365 + 1365 + 1365) / 4096
    EXPECT_NEAR(MP_GetGainAdjustedMeanLuminance(9, 7, white.data(), &neutral), 0.99976f, 0.00001f);
    const MP_Params dark = controls(0.0f, 0.0f);
    // White divided by 11 becomes 5957 before the mean is taken, so about 0.0909 x 0.99976 =
    // 0.0909 is expected.
    EXPECT_NEAR(MP_GetGainAdjustedMeanLuminance(9, 7, white.data(), &dark), 0.99976f * (65535 / 11) / 65535.0f,
                0.00002f);
    // The gain must not be written back into the caller's picture.
    EXPECT_EQ(white, std::vector<uint16_t>(size_t(9) * 7 * 3, 65535));
}

TEST(ExposureCurves, MissingInputs)
{
    std::vector<uint16_t> img(3, 100);
    const MP_Params p = controls(0.5f, 0.5f);
    EXPECT_EQ(MP_ApplyExposureGamma(1, 1, nullptr, img.data(), 6, 6, &p), MP_ZEROPOINTER);
    EXPECT_EQ(MP_ApplyExposureGain(1, 1, img.data(), img.data(), 6, 6, nullptr), MP_ZEROPOINTER);
    // This call returns the mean itself and has no status code, so a missing picture yields 0.
    EXPECT_EQ(MP_GetGainAdjustedMeanLuminance(1, 1, nullptr, &p), 0.0f);
}

}  // namespace
