/*
 * Checks the mean, minimum and maximum luminance, the mean colour and the border colour of a
 * picture. Expected values come from sums in double or 64-bit integers, or from counting the
 * sampled pixels by hand. The single-threaded functions are the reference for the banded ones,
 * which must agree to the last bit. The luminance weights are a shared setting that changes most
 * results, so the Stats fixture sets known weights before each test and restores the old ones
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"

namespace {

// Kept an aggregate, because uniform() fills it by position: w, h, px. The accessor does no range
// check.
struct Image {
    int w, h;
    std::vector<uint16_t> px;
    uint16_t* data() { return px.data(); }
    uint16_t& at(int x, int y, int c) { return px[(size_t(y) * w + x) * 3 + c]; }
};

Image uniform(int w, int h, uint16_t v) { return {w, h, std::vector<uint16_t>(size_t(w) * h * 3, v)}; }

Image randomImage(int w, int h, unsigned seed)
{
    Image img = uniform(w, h, 0);
    std::mt19937 rng(seed);
    for (auto& v : img.px)
        v = static_cast<uint16_t>(rng());
    return img;
}

// Restores what the tests change: thread count and luminance weights.
class Stats : public ::testing::Test {
protected:
    // The test framework builds a new fixture object for each test, so this reads the count before
    // the test body can change it.
    int savedThreads = MP_UI_GetThreadCount();
    float saved[3];
    void SetUp() override
    {
        MP_UI_GetLuminanceWeights(&saved[0], &saved[1], &saved[2]);
        // These weights truncate to 85 each in 8 bits (0.3333 x 256 = 85.3) and to 5460, 5462,
        // 5460 in 14 bits (0.3334 x 16384 = 5462.4). Tests below rely on those numbers.
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    void TearDown() override
    {
        MP_UI_SetThreadCountForTests(savedThreads);
        MP_UI_SetLuminanceWeights(saved[0], saved[1], saved[2]);
    }
};

TEST_F(Stats, WhiteImageGivesFullScaleInEveryPrecision)
{
    Image img = uniform(37, 23, 65535);
    EXPECT_FLOAT_EQ(MP_GetMeanLuminance(37, 23, img.data()), 1.0f);
    EXPECT_FLOAT_EQ(MP_MT_GetMeanLuminance(37, 23, img.data()), 1.0f);
    float l, r, g, b;
    EXPECT_EQ(MP_GetMeanColor(37, 23, img.data(), &l, &r, &g, &b), 1);
    for (float v : {l, r, g, b})
        EXPECT_FLOAT_EQ(v, 1.0f);
    // Each 8-bit weight truncates to 85: 255 x 65535 >> 8 = 65279 per sample.
    EXPECT_NEAR(MP_UI_GetAverageLuminance(37, 23, img.data()), 65279.0f / 65536.0f, 1e-6f);
    // 14-bit weights 5460, 5462, 5460.
    const float full = 16382.0f * 65535.0f / 1073725440.0f;
    // The truncated weights add up to 16382 instead of 16384, so white gives about 0.99988 here,
    // while the means above reach 1.0.
    float lo, hi;
    MP_GetLuminanceMinMax(37, 23, img.data(), &lo, &hi);
    EXPECT_FLOAT_EQ(lo, full);
    EXPECT_FLOAT_EQ(hi, full);
    MP_MT_GetLuminanceMinMax(37, 23, img.data(), &lo, &hi);
    EXPECT_FLOAT_EQ(lo, full);
    EXPECT_FLOAT_EQ(hi, full);
}

TEST_F(Stats, AverageLuminanceSamplesEveryFourthPixelOfEveryFourthRow)
{
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);  // 8-bit weights 64, 128, 64: grey g gives g
    // Of 5 columns and rows only 0 and 4 are sampled, which makes four pixels with a mean of (1000
    // + 2000 + 3000 + 4000) / 4 = 2500. The others stay white, so reading even one of them would
    // raise the result far beyond the tolerance.
    Image img = uniform(5, 5, 65535);
    const int xs[4] = {0, 4, 0, 4}, ys[4] = {0, 0, 4, 4};
    const uint16_t greys[4] = {1000, 2000, 3000, 4000};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            img.at(xs[i], ys[i], c) = greys[i];
    EXPECT_NEAR(MP_UI_GetAverageLuminance(5, 5, img.data()), 2500.0f / 65536.0f, 1e-7f);
}

TEST_F(Stats, ExactMeansMatchReferenceForAnyThreadCountAndWidth)
{
    MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
    // 70,001 pixels wide crosses the 32-bit run limit of the row sums.
    for (int w : {29999, 30000, 70001}) {
        Image img = randomImage(w, 3, 1234);
        double sums[3] = {0, 0, 0};
        for (size_t i = 0; i < img.px.size(); ++i)
            sums[i % 3] += img.px[i];
        // The pixel count times full scale, so that dividing a channel sum by it gives a mean from
        // 0 to 1.
        const double n = double(w) * 3 * 65535.0;
        const double lum = (0.2125 * sums[0] + 0.7154 * sums[1] + 0.0721 * sums[2]) / n;

        const float single = MP_GetMeanLuminance(float(w), 3, img.data());
        EXPECT_NEAR(single, lum, 1e-6) << w;
        for (int threads : {1, 8}) {
            MP_UI_SetThreadCountForTests(threads);
            // Compared exactly, not within a tolerance: the split into bands must not change even
            // the last bit of the mean.
            EXPECT_EQ(MP_MT_GetMeanLuminance(float(w), 3, img.data()), single) << w << ", " << threads;
            float l, r, g, b;
            MP_GetMeanColor(float(w), 3, img.data(), &l, &r, &g, &b);
            EXPECT_EQ(l, single);
            EXPECT_NEAR(r, sums[0] / n, 1e-6);
            EXPECT_NEAR(g, sums[1] / n, 1e-6);
            EXPECT_NEAR(b, sums[2] / n, 1e-6);
        }
    }
}

TEST_F(Stats, MinMaxMatchReferenceAndDoNotDependOnBands)
{
    // 1000 x 1001 pixels: every worker gets a band.
    Image img = randomImage(1000, 1001, 99);
    const int64_t wr = 5460, wg = 5462, wb = 5460;
    int64_t lo = INT64_MAX, hi = 0;
    for (size_t i = 0; i < img.px.size(); i += 3) {
        // The same truncated weights as in the fixture, applied in whole numbers. The reference is
        // divided in double and rounded to float once, which is what allows the exact comparison
        // below.
        const int64_t v = wr * img.px[i] + wg * img.px[i + 1] + wb * img.px[i + 2];
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    float slo, shi;
    MP_GetLuminanceMinMax(1000, 1001, img.data(), &slo, &shi);
    EXPECT_EQ(slo, float(double(lo) / 1073725440.0));
    EXPECT_EQ(shi, float(double(hi) / 1073725440.0));
    for (int threads : {1, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        float mlo, mhi;
        MP_MT_GetLuminanceMinMax(1000, 1001, img.data(), &mlo, &mhi);
        EXPECT_EQ(mlo, slo) << threads;
        EXPECT_EQ(mhi, shi) << threads;
    }
}

TEST_F(Stats, MinMaxBandsShrinkForSmallImages)
{
    // 120,000 pixels stay in one band. 8 workers get 2 bands at 160,000 pixels and 4 at 360,000;
    // 16 workers get 8 at 900,000 and all 16 at a million. 100 workers end at 64 bands even with 4
    // million pixels.
    struct Case {
        int workers, w, h, bands;
    } cases[] = {{8, 300, 400, 1}, {8, 400, 400, 2}, {8, 600, 600, 4}, {16, 900, 1000, 8},
                 {16, 1000, 1000, 16}, {2, 400, 400, 2}, {100, 2000, 2000, 64}};
    for (const Case& c : cases)
        EXPECT_EQ(MP_MT_LuminanceMinMaxBands(c.workers, c.w, c.h), c.bands) << c.workers << " " << c.w;
}

TEST_F(Stats, MissingOrEmptyImagesGiveStartValues)
{
    Image img = uniform(4, 4, 30000);
    EXPECT_EQ(MP_UI_GetAverageLuminance(4, 4, nullptr), 0.0f);
    EXPECT_EQ(MP_GetMeanLuminance(0, 4, img.data()), 0.0f);  // no pixels: 0, not 0 / 0
    EXPECT_EQ(MP_MT_GetMeanLuminance(4, NAN, img.data()), 0.0f);
    float l = -1, r = -1;
    // Null is accepted for the image and for single outputs. The return value is 1 as for a real
    // image, so a caller cannot tell from it that nothing was measured.
    EXPECT_EQ(MP_GetMeanColor(4, 4, nullptr, &l, &r, nullptr, nullptr), 1);
    EXPECT_EQ(l, 0.0f);
    EXPECT_EQ(r, 0.0f);
    float lo, hi;
    MP_GetLuminanceMinMax(4, 0, img.data(), &lo, &hi);
    // Without pixels the minimum stays at its start value, the largest 32-bit integer, which
    // scales to about 2.0. The banded version starts from 1.0e9 instead, so a result above 1 means
    // that no pixel was seen.
    EXPECT_EQ(lo, float(2147483647.0 / 1073725440.0));
    EXPECT_EQ(hi, 0.0f);
    MP_MT_GetLuminanceMinMax(4, 4, nullptr, &lo, &hi);
    EXPECT_EQ(lo, 1.0e9f);
    EXPECT_EQ(hi, 0.0f);
}

// Expects components from 0 to 255: nothing is masked, so a larger value would spill into the next
// one.
uint32_t argb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

TEST(BorderColour, FullHdPictureTakesTenRowsAndColumnsOnEachSide)
{
    const int w = 1920, h = 1080;
    std::vector<uint32_t> pic(size_t(w) * h, argb(0, 100, 0));
    for (int y = 0; y < h; ++y)
        for (int x = w - 10; x < w; ++x)
            pic[size_t(y) * w + x] = argb(200, 0, 0);
    // 20 rows x 480 samples + 20 columns x 270 samples = 15000; the right columns hold 10 x 270 of them
    // and the top and bottom rows reach them at columns 1912 and 1916 (40 more).
    uint8_t r, g, b;
    MP_GetBorderColor(w, h, pic.data(), &r, &g, &b);
    // 2700 + 40 = 2740 red samples leave 12,260 green ones. The means truncate: 548,000 / 15,000 =
    // 36.5 gives 36, and 81.7 gives 81.
    EXPECT_EQ(r, 200 * 2740 / 15000);
    EXPECT_EQ(g, 100 * 12260 / 15000);
    EXPECT_EQ(b, 0);
}

TEST(BorderColour, PictureWithoutBorderSamplesGivesNeutralGrey)
{
    // Sized for the 24 x 100 case, the largest one that passes this buffer; the full HD case
    // passes null.
    std::vector<uint32_t> pic(24 * 100, argb(10, 20, 30));
    const int grey = MP_BORDERCOLOR_NEUTRAL;
    struct Case {
        int w, h;
        const uint32_t* p;
        int red, blue;
    } cases[] = {{24, 24, pic.data(), grey, grey},
                 {1, 1, pic.data(), grey, grey},
                 {0, 0, pic.data(), grey, grey},
                 {1920, 1080, nullptr, grey, grey},
                 {24, 100, pic.data(), 10, 30}};  // one side of 25 or more: its rows are sampled
    for (const Case& c : cases) {
        uint8_t r = 0, b = 0;
        MP_GetBorderColor(c.w, c.h, c.p, &r, nullptr, &b);
        EXPECT_EQ(r, c.red) << c.w << " x " << c.h;
        EXPECT_EQ(b, c.blue) << c.w << " x " << c.h;
    }
}

}  // namespace
