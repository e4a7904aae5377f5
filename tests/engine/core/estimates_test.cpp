/*
 * Checks the image estimates for noise, sharpness, colour, brightness and contrast, and the dark
 * and flat frame corrections. Inputs are plain images with results known in advance or seeded
 * noise, and the dark frame is compared with a slow, direct rewrite of one pass. The fixture fixes
 * the luminance weights, on which the dark frame reference relies, and restores them and the
 * thread count afterwards. The corrections work in place, so tests copy the input again where each
 * run needs the same start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/estimates.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"

namespace {

using Image = std::vector<uint16_t>;

Image constant(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    // Converting w first makes the whole product a size_t, so it cannot overflow int.
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// Mid-grey plus seeded Gaussian noise of the given deviation in every channel.
Image noisy(int w, int h, double sigma, unsigned seed)
{
    // The seed makes a run repeatable, but std::normal_distribution may give other values with
    // another standard library, so do not hard-code samples of this image.
    Image img(size_t(w) * h * 3);
    std::mt19937 rng(seed);
    std::normal_distribution<double> dist(30000.0, sigma);
    // Limited before the cast, since a value outside 0..65535 would otherwise wrap to the opposite
    // end. The long literals match the result of lround, as std::clamp needs a single type.
    for (auto& v : img)
        v = static_cast<uint16_t>(std::clamp(std::lround(dist(rng)), 0l, 65535l));
    return img;
}

// Googletest builds a new fixture for each test, so the thread count is saved before the test body
// runs; TearDown restores it even after a failed ASSERT.
class Estimates : public ::testing::Test {
protected:
    int savedThreads = MP_UI_GetThreadCount();
    float saved[3];
    void SetUp() override
    {
        MP_UI_GetLuminanceWeights(&saved[0], &saved[1], &saved[2]);
        // Nearly equal weights that add up to 1; the dark frame reference repeats these numbers,
        // so change both together.
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    void TearDown() override
    {
        MP_UI_SetThreadCountForTests(savedThreads);
        MP_UI_SetLuminanceWeights(saved[0], saved[1], saved[2]);
    }
};

TEST_F(Estimates, NoiseOfAConstantImageIsZeroAndRisesWithNoise)
{
    const int w = 160, h = 120;
    const Image flat = constant(w, h, 20000, 30000, 40000);
    EXPECT_EQ(MP_UI_EstimateDeNoise(w, h, flat.data(), 1), 0.0f);
    // Starting at 0, the first round also requires a positive result for the weakest noise.
    float previous = 0.0f;
    for (double sigma : {200.0, 1000.0, 3000.0}) {
        const Image img = noisy(w, h, sigma, 17);
        const float v = MP_UI_EstimateDeNoise(w, h, img.data(), 1);
        // Averaging three independent channels divides the deviation by sqrt(3): for sigma 1000
        // that is 577.35 / 65535 * 10 = 0.088. The tolerance is a tenth of the measured value, as
        // the estimate comes from a limited number of samples.
        EXPECT_GT(v, previous) << sigma;
        // The estimator measures the deviation of the channel mean, 0..1, times 10.
        EXPECT_NEAR(v, 10.0 * sigma / std::sqrt(3.0) / 65535.0, 0.1 * v) << sigma;
        previous = v;
    }
}

TEST_F(Estimates, ImagesTooSmallForTheGridGiveZero)
{
    const Image img = noisy(20, 20, 3000, 1);
    // Noise and sharpen need ((side - 2) / step - 2) > 0 on both sides, the compare needs a grid point,
    // colour and gamma need a divisor.
    EXPECT_EQ(MP_UI_EstimateDeNoise(4, 20, img.data(), 1), 0.0f);
    EXPECT_EQ(MP_UI_EstimateDeNoise(3, 3, img.data(), 1), 0.0f);  // both factors -1: not a positive count
    // (20 - 2) / 9 - 2 = 0, so a step that is too wide for the image has the same effect as a
    // small image.
    EXPECT_EQ(MP_UI_EstimateDeNoise(20, 20, img.data(), 9), 0.0f);
    EXPECT_EQ(MP_UI_EstimateSharpen(20, 4, 1, img.data()), 0.0f);
    EXPECT_EQ(MP_UI_EstimateSharpenImageCompare(6, 6, 1, img.data(), 7), 0.0f);
    EXPECT_EQ(MP_UI_EstimateSharpenImageCompare(20, 20, 1, img.data(), 0), 0.0f);
    EXPECT_EQ(MP_UI_EstimateColor(2, 4, img.data()), 0.0f);
    EXPECT_EQ(MP_UI_EstimateGamma(1, 3, img.data()), 0.0f);
    // The counterpart: (8 - 2) / 1 - 2 = 4 on both sides, so a small image that does fit must
    // still be measured.
    EXPECT_GT(MP_UI_EstimateDeNoise(8, 8, img.data(), 1), 0.0f);
}

TEST_F(Estimates, ColourAndBrightnessOfPlainImages)
{
    const Image black = constant(30, 24, 0, 0, 0);
    const Image white = constant(30, 24, 65535, 65535, 65535);
    const Image grey = constant(30, 24, 1000, 1000, 1000);
    const Image red = constant(30, 24, 65535, 0, 0);
    EXPECT_EQ(MP_UI_EstimateColor(30, 24, black.data()), 0.0f);
    // Grey 1000: the truncated mean is 999, each sample adds 3 / 1000.
    EXPECT_NEAR(MP_UI_EstimateColor(30, 24, grey.data()), 0.001f, 1e-5f);
    // Pure red adds (43691 + 21844 + 21844) / 21844.78 = 4.0 per sample, times 0.33333.
    EXPECT_NEAR(MP_UI_EstimateColor(30, 24, red.data()), 4.0f * 0.33333f, 1e-3f);
    // Brightness runs from 0 for black to 1 for white.
    EXPECT_EQ(MP_UI_EstimateGamma(30, 24, black.data()), 0.0f);
    EXPECT_NEAR(MP_UI_EstimateGamma(30, 24, white.data()), 1.0f, 1e-4f);
}

TEST_F(Estimates, SharpnessMeasuresAreZeroWhenFlatAndPositiveOnEdges)
{
    const int w = 48, h = 40;
    const Image flat = constant(w, h, 12345, 12345, 12345);
    Image edges = flat;
    // A checkerboard of 8 x 8 squares, 12345 against 50000, which puts sharp edges in both
    // directions.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 8 + y / 8) % 2)
                std::fill(&edges[(size_t(y) * w + x) * 3], &edges[(size_t(y) * w + x) * 3 + 3], uint16_t(50000));
    EXPECT_EQ(MP_UI_EstimateSharpen(w, h, 3, flat.data()), 0.0f);
    EXPECT_EQ(MP_UI_EstimateSharpenImageCompare(w, h, 1, flat.data(), 7), 0.0f);
    EXPECT_GT(MP_UI_EstimateSharpen(w, h, 1, edges.data()), 0.0f);
    EXPECT_GT(MP_UI_EstimateSharpenImageCompare(w, h, 1, edges.data(), 7), 0.0f);
}

TEST_F(Estimates, ResultsDoNotDependOnTheThreadCount)
{
    // Both sides are prime, so neither 3 nor 8 threads can divide the rows evenly.
    const int w = 97, h = 83;
    const Image img = noisy(w, h, 5000, 23);
    const std::function<float()> runs[] = {
        [&] { return MP_UI_EstimateDeNoise(w, h, img.data(), 2); },
        [&] { return MP_UI_EstimateSharpen(w, h, 3, img.data()); },
        [&] { return MP_UI_EstimateColor(w, h, img.data()); },
        [&] { return MP_UI_EstimateGamma(w, h, img.data()); },
        [&] { return MP_UI_EstimateSharpenImageCompare(w, h, 2, img.data(), 5); },
    };
    int i = 0;
    for (const auto& run : runs) {
        MP_UI_SetThreadCountForTests(1);
        const float one = run();
        // Rules out a run of equal zeros, which would pass the comparison without measuring
        // anything.
        EXPECT_GT(one, 0.0f) << i;
        for (int threads : {3, 8}) {
            MP_UI_SetThreadCountForTests(threads);
            // Compared exactly: float sums depend on the order of addition, so an estimate must
            // not let the split into threads influence how its parts are combined.
            EXPECT_EQ(run(), one) << "estimate " << i << ", " << threads << " threads";
        }
        ++i;
    }
}

TEST_F(Estimates, ContrastMeasuresAShrunkCopy)
{
    // 200 x 150 under a budget of 0.01 megapixels: eleven steps of 0.95 give 113.76 x 85.32 (ten steps
    // would leave about 10,750 pixels), measured at 113 x 85. The copy stays in the scratch buffer.
    const int w = 200, h = 150;
    const Image img = noisy(w, h, 4000, 5);
    const float v = MP_UI_EstimateContrast(w, h, img.data(), 0.01f);
    EXPECT_GT(v, 0.0f);
    Image expected(size_t(113) * 85 * 3);
    // Repeats the shrinking into a buffer of its own, to be compared with what the estimate left
    // behind.
    MP_MT_RescaleImage(113, 85, 113, w, h, 0, 0, w, h, img.data(), expected.data());
    // Asks for exactly the size of the copy, 113 * 85 * 3 samples of 2 bytes. This has to happen
    // before the next estimate, which may use the same scratch buffer.
    const auto* copy = static_cast<const uint16_t*>(MP_GetBuffer(expected.size() * 2));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), copy));

    // The channels differ but no pixel differs from its neighbours, so there is no contrast to
    // find.
    const Image flat = constant(w, h, 500, 600, 700);
    EXPECT_EQ(MP_UI_EstimateContrast(w, h, flat.data(), 0.4f), 0.0f);
    EXPECT_EQ(MP_UI_EstimateContrast(14, 40, img.data(), 0.4f), 0.0f);  // too small for its grid
    EXPECT_GT(MP_UI_EstimateContrast(w, h, img.data(), 0.4f), 0.0f);   // within the budget: its own size
}

// ---- Dark frame

// One correction pass written out naively: flags from the dark frame, window means per channel.
Image referenceDarkPass(const Image& img, const Image& dark, int w, int h, int r, int T)
{
    // Strictly above the threshold, and decided for each channel separately.
    auto hot = [&](int x, int y, int c) { return dark[(size_t(y) * w + x) * 3 + c] > T; };
    // Results go to a copy while the reads stay on img, so a corrected pixel does not influence
    // its neighbours within the same pass.
    Image out = img;
    // Fixed-point weights with 14 fractional bits: 5460, 5462 and 5460.
    const int kr = int(0.3333f * 16384.0f), kg = int(0.3334f * 16384.0f), kb = int(0.3333f * 16384.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool flagged = false;
            // The pixel and its four direct neighbours. At a border the missing neighbour becomes
            // the pixel itself, so no index leaves the image.
            const int nx[5] = {x, std::max(x - 1, 0), std::min(x + 1, w - 1), x, x};
            const int ny[5] = {y, y, y, std::max(y - 1, 0), std::min(y + 1, h - 1)};
            for (int n = 0; n < 5; ++n)
                for (int c = 0; c < 3; ++c)
                    flagged |= hot(nx[n], ny[n], c);
            if (!flagged)
                continue;
            const uint16_t* p = &img[(size_t(y) * w + x) * 3];
            // The weighted brightness, reduced to 0..16381, is used below as a mixing weight out
            // of 16384. It stays under 16384, so the weight of the mean is never negative.
            const int L = (kr * p[0] + kg * p[1] + kb * p[2]) >> 16;
            for (int c = 0; c < 3; ++c) {
                long clean = 0, cleanN = 0, all = 0, allN = 0;
                // The window is cut off at the image borders, so it holds fewer pixels near an
                // edge.
                for (int yy = std::max(y - r, 0); yy <= std::min(y + r, h - 1); ++yy)
                    for (int xx = std::max(x - r, 0); xx <= std::min(x + r, w - 1); ++xx) {
                        const int v = img[(size_t(yy) * w + xx) * 3 + c];
                        all += v;
                        ++allN;
                        if (!hot(xx, yy, c)) {
                            clean += v;
                            ++cleanN;
                        }
                    }
                // Hot samples are left out of the mean unless the whole window is hot. The window
                // contains at least the pixel itself, so allN is not 0.
                const int mean = int(cleanN ? clean / cleanN : all / allN);
                // Bright pixels keep more of their own value. For a grey pixel of 30000, L is
                // 7499; with a mean of 28000 the result is (30000 * 7499 + 8885 * 28000) >> 14 =
                // 28915.
                out[(size_t(y) * w + x) * 3 + c] = static_cast<uint16_t>((p[c] * L + (16384 - L) * mean) >> 14);
            }
        }
    return out;
}

TEST_F(Estimates, DarkFrameReplacesHotPixelsAndTheirNeighbours)
{
    const int w = 13, h = 11;
    const Image img = noisy(w, h, 8000, 31);
    Image dark = constant(w, h, 2048, 100, 2048);  // at the threshold: nothing is hot
    Image out = img;
    MP_UI_CalibrateDarkFrame(6, out.data(), dark.data(), w, h, 1, 2048);
    EXPECT_EQ(out, img);

    // One hot red pixel, one hot blue pixel in a corner (the missing neighbours are the pixel itself).
    dark[(size_t(5) * w + 6) * 3] = 9000;
    dark[(size_t(0) * w + 0) * 3 + 2] = 3000;
    struct Case {
        int iterations, radius;
        int passes;
    };
    // An iteration count of 0 still runs one pass. The other cases vary radius and count.
    for (const Case c : {Case{1, 1, 1}, Case{0, 1, 1}, Case{2, 2, 2}, Case{3, 1, 3}}) {
        Image expected = img;
        // Each pass works on the previous result but takes its flags from the unchanged dark
        // frame, so further passes correct the same pixels again and do not spread.
        for (int p = 0; p < c.passes; ++p)
            expected = referenceDarkPass(expected, dark, w, h, c.radius, 2048);
        for (int threads : {1, 4}) {
            MP_UI_SetThreadCountForTests(threads);
            out = img;
            MP_UI_CalibrateDarkFrame(c.iterations, out.data(), dark.data(), w, h, c.radius, 2048);
            ASSERT_EQ(out, expected) << c.iterations << " iterations, radius " << c.radius;
        }
    }
    // out still holds the last case, three passes at radius 1. A pixel counts once, however many
    // of its channels changed.
    int changed = 0;
    for (size_t i = 0; i < img.size(); i += 3)
        changed += out[i] != img[i] || out[i + 1] != img[i + 1] || out[i + 2] != img[i + 2];
    EXPECT_EQ(changed, 5 + 3);  // the hot pixel and its four neighbours, the corner and its two
}

// ---- Flat frame

TEST_F(Estimates, FlatFrameCorrectsFalloffAndLeavesGreyFlatsAlone)
{
    const int w = 40, h = 30;
    const Image img = noisy(w, h, 6000, 41);
    Image out = img;
    const Image greyFlat = constant(w, h, 40000, 40000, 40000);
    MP_UI_CalibrateFlatFrame(out.data(), greyFlat.data(), w, h, 0.2f);
    // An even flat frame has nothing to correct; one step of rounding is allowed.
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], img[i], 1) << i;

    // A grey flat frame that falls off towards the edges, and a uniform scene seen through it.
    Image flat(img.size()), seen(img.size());
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Offsets from the centre as fractions of the size. The brightness falls from 50000 in
            // the centre to 50000 * (1 - 1.2 * 0.5) = 20000 in the top-left corner.
            const double dx = (x - w / 2.0) / w, dy = (y - h / 2.0) / h;
            const double f = 50000.0 * (1.0 - 1.2 * (dx * dx + dy * dy));
            sum += f;
            for (int c = 0; c < 3; ++c)
                flat[(size_t(y) * w + x) * 3 + c] = static_cast<uint16_t>(f);
        }
    const double mean = sum / (w * h);
    // An even scene of 30000 dimmed by the flat frame relative to its mean, so a full correction
    // should bring 30000 back everywhere.
    for (size_t i = 0; i < seen.size(); ++i)
        seen[i] = static_cast<uint16_t>(30000.0 * flat[i] / mean);
    out = seen;
    MP_UI_CalibrateFlatFrame(out.data(), flat.data(), w, h, 0.0f);
    // Amount 0 must change nothing, which also leaves out equal to seen for the full correction
    // that follows.
    EXPECT_EQ(out, seen);
    MP_UI_CalibrateFlatFrame(out.data(), flat.data(), w, h, 1.0f);
    // The samples were truncated and the correction enlarges that error where the flat frame is
    // dark, so the limit is 8 steps instead of 1.
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], 30000, 8) << i;
}

}  // namespace
