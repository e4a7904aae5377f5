/*
 * Checks focus peaking, its mask, the masked sharpness measure and the sharpness histogram on
 * synthetic images. Flat images must give no response, while a step edge or a single bright pixel
 * gives one that can be calculated by hand. Noise from a generator with a fixed seed serves where
 * only general properties are checked, such as independence from the thread count or where tinted
 * pixels may appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/services/focus.h"
#include "engine/core/settings/calc.h"

namespace {

using Image = std::vector<uint16_t>;

struct Img {
    int w, h;
    Image px;
    uint16_t* data() { return px.data(); }
    // Points at the first of a pixel's three channel values, so at(x, y)[2] is the third. x and y
    // have to lie inside the image.
    uint16_t* at(int x, int y) { return &px[(size_t(y) * w + x) * 3]; }
};

Img constant(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Img img{w, h, Image(size_t(w) * h * 3)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            img.at(x, y)[0] = r;
            img.at(x, y)[1] = g;
            img.at(x, y)[2] = b;
        }
    return img;
}

// A dark left half and a bright right half: a vertical edge between columns w/2 - 1 and w/2.
Img edge(int w, int h)
{
    Img img = constant(w, h, 3000, 3000, 3000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            std::fill(img.at(x, y), img.at(x, y) + 3, uint16_t(60000));
    return img;
}

// GoogleTest builds a new fixture for each test, so the count is read before the test body changes
// it, and TearDown restores it after a failed assertion as well.
class FocusPeaking : public ::testing::Test {
protected:
    int savedThreads = MP_UI_GetThreadCount();
    void TearDown() override { MP_UI_SetThreadCountForTests(savedThreads); }
};

TEST_F(FocusPeaking, MarksASharpEdgeAndLeavesFlatAreasGrey)
{
    Img img = edge(40, 20);
    MP_ApplyFocusPeaking(40, 20, img.data(), 0, 0, 255, 4000);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const uint16_t* p = img.at(x, y);
            // The pixels on both sides of the step see a difference of 57000, far above the
            // threshold 4000, so the marked line is two pixels wide.
            if (x == 19 || x == 20) {
                EXPECT_GT(p[2], p[0] + 10000) << x << "," << y;  // tinted blue
                EXPECT_EQ(p[0], p[1]);
            } else {
                const uint16_t g = x < 20 ? 3000 : 60000;
                EXPECT_TRUE(p[0] == g && p[1] == g && p[2] == g) << x << "," << y;
            }
        }
}

TEST_F(FocusPeaking, SingleBrightPixelAndUniformImage)
{
    // A white pixel on black: its eight differences are all 65535, so s = 16382, (16383 - s) x g = 65535
    // and the pixel becomes (3, 3, 65276); each neighbour has Dmax 65535 but one difference only.
    Img img = constant(5, 5, 0, 0, 0);
    std::fill(img.at(2, 2), img.at(2, 2) + 3, uint16_t(65535));
    MP_ApplyFocusPeaking(5, 5, img.data(), 0, 0, 255, 100);
    EXPECT_EQ(img.at(2, 2)[0], 3);
    EXPECT_EQ(img.at(2, 2)[1], 3);
    EXPECT_EQ(img.at(2, 2)[2], 65276);
    // One difference out of eight gives sqrt(0.125) * 16383, truncated to 5792. The neighbour's
    // own grey is 0, so only the tint remains: (65280 * 5792) >> 14 = 23077.
    const int s = static_cast<int>(std::sqrt(65535.0f * 0.125f / 65536.0f) * 16383.0f);
    EXPECT_EQ(img.at(1, 1)[2], (255 * 256 * s) >> 14);
    EXPECT_EQ(img.at(0, 0)[2], 0);  // two pixels away: no difference reaches the threshold

    // Uniform: every pixel becomes its grey (R + G + B) / 3. At threshold 0 it passes the tint with
    // s = 0, which keeps (16383 x g) >> 14, one below the grey.
    Img flat = constant(6, 4, 1000, 2000, 6000);
    MP_ApplyFocusPeaking(6, 4, flat.data(), 255, 0, 0, 1);
    EXPECT_EQ(flat.px, constant(6, 4, 3000, 3000, 3000).px);
    flat = constant(6, 4, 1000, 2000, 6000);
    MP_ApplyFocusPeaking(6, 4, flat.data(), 255, 0, 0, 0);
    EXPECT_EQ(flat.px, constant(6, 4, 2999, 2999, 2999).px);
}

TEST_F(FocusPeaking, MaskIsTheMeanDifferenceAtExponentOne)
{
    Img img = edge(30, 10);
    Image mask(img.px.size(), 1);
    MP_CreateFocusPeakingMask(30, 10, img.data(), mask.data(), 32767);
    // The setting 32767 yields an exponent of about 0.99999, so the mask stays close to the mean
    // itself, here 21375 / 65536 or about 0.326.
    const float exponent = 32767.0f / 65535.0f + 0.5f;
    // Column 14 sees three bright neighbours, 57000 each.
    const float mean = 3 * 57000 * 0.125f / 65536.0f;
    EXPECT_EQ(mask[(5 * 30 + 14) * 3], static_cast<int>(std::pow(mean, exponent) * 65535.0f));
    EXPECT_EQ(mask[(5 * 30 + 14) * 3 + 2], mask[(5 * 30 + 14) * 3]);
    EXPECT_EQ(mask[(5 * 30 + 3) * 3], 0);  // flat

    Img flat = constant(8, 8, 500, 500, 500);
    // The buffer from the larger image is reused; only its first 8 * 8 * 3 = 192 values belong to
    // this call.
    MP_CreateFocusPeakingMask(8, 8, flat.data(), mask.data(), 0);
    EXPECT_TRUE(std::all_of(mask.begin(), mask.begin() + 8 * 8 * 3, [](uint16_t v) { return v == 0; }));
}

TEST_F(FocusPeaking, MaskedSharpnessIsZeroWhenFlatAndIndependentOfBands)
{
    Img flat = constant(50, 40, 20000, 30000, 40000);
    // This mask carries one weight per pixel, unlike the three-channel mask created above.
    const Image mask(50 * 40, 65535);
    EXPECT_EQ(MP_MT_GetMaskedSharpness(flat.data(), mask.data(), 50, 40), 0.0);

    Img noisy = constant(61, 45, 0, 0, 0);
    std::mt19937 rng(8);
    for (auto& v : noisy.px)
        v = static_cast<uint16_t>(rng() % 20000);
    Image weights(61 * 45);
    for (auto& v : weights)
        v = static_cast<uint16_t>(rng());
    double first = -1.0;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        const double v = MP_MT_GetMaskedSharpness(noisy.data(), weights.data(), 61, 45);
        if (first < 0)
            first = v;
        // The tolerance is relative because a floating-point sum depends on the order in which its
        // parts are added.
        EXPECT_NEAR(v, first, first * 1e-12) << threads;
    }
    // Rules out a result of 0, for which the comparisons above would hold trivially.
    EXPECT_GT(first, 1000.0);
}

TEST_F(FocusPeaking, SharpnessHistogramGreyLeftOfTheThresholdTintedRight)
{
    const int pw = 100, ph = 50;
    std::vector<uint32_t> picture(size_t(pw + 3) * ph, 0xDEADBEEF);
    Img noisy = constant(80, 60, 0, 0, 0);
    std::mt19937 rng(2);
    for (auto& v : noisy.px)
        v = static_cast<uint16_t>(rng() % 65536);
    MP_DrawSharpnessHistogram(picture.data(), pw, ph, pw + 3, noisy.data(), 80, 60, 0, 0, 255, 32768);
    auto px = [&](int x, int y) { return picture[size_t(y) * (pw + 3) + x]; };
    auto grey = [](uint32_t c) { return ((c >> 16) & 255) == (c & 255) && ((c >> 8) & 255) == (c & 255); };
    EXPECT_EQ(px(0, 0), 0xFF606060u);      // grid
    EXPECT_EQ(px(pw + 1, 7), 0xDEADBEEFu);  // beyond the width, inside the stride
    // The threshold falls on column 100 * 32768 / 65535 = 50. Columns 49 and 50 are exempt from
    // the colour checks, and further right grey pixels are allowed too, so the tinted ones are
    // only counted.
    const int T = pw * 32768 / 65535;
    int tinted = 0;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            ASSERT_EQ(px(x, y) >> 24, 0xFFu);
            if (x < T - 1)
                ASSERT_TRUE(grey(px(x, y))) << x << "," << y;
            else if (x > T && !grey(px(x, y)))
                ++tinted;
        }
    EXPECT_GT(tinted, 50);

    // Too small a picture is left alone.
    std::vector<uint32_t> tiny(16, 7);
    MP_DrawSharpnessHistogram(tiny.data(), 4, 4, 4, noisy.data(), 80, 60, 0, 0, 255, 0);
    EXPECT_EQ(tiny, std::vector<uint32_t>(16, 7));
}

}  // namespace
