/*
 * Checks two operations on 3D colour lattices: applying one to a 16-bit RGB image in place, and
 * deriving a graded lattice from an input lattice. Test lattices come from makeLattice, which
 * evaluates a function at the grid colours and stores three floats per entry with red varying
 * fastest; the tests repeat that index formula when they look up single entries. Because the image
 * call overwrites its input, a copy is kept wherever the expected value depends on the original
 * pixels. Expected values come from closed formulas, a double-precision reference or a run with
 * another thread count. The thread count outlives a single test, so the fixture puts it back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/lattice.h"
#include "engine/core/settings/calc.h"

namespace {

using Image = std::vector<uint16_t>;
using Lattice = std::vector<float>;

// The fixed seed makes a failure repeatable. Each 32-bit draw is cut to its low 16 bits, so the
// samples cover the whole code range.
Image randomImage(int w, int h, unsigned seed)
{
    Image img(size_t(w) * h * 3);
    std::mt19937 rng(seed);
    for (auto& v : img)
        v = static_cast<uint16_t>(rng());
    return img;
}

// Entry (r, g, b) = f(point colour), red index fastest.
template <class F>
Lattice makeLattice(int n, F f)
{
    Lattice lat(size_t(3) * n * n * n);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                // Needs n >= 2, since n - 1 is the divisor. With n = 5, index 2 becomes 2 / 4 =
                // 0.5, and the last index gives exactly 1.
                const float o[3] = {float(r) / float(n - 1), float(g) / float(n - 1), float(b) / float(n - 1)};
                // The callback writes its three floats straight into the lattice. For n = 5, point
                // (2, 1, 0) starts at float 3 * (0 + 5 + 2) = 21.
                f(o, &lat[3 * (size_t(b) * n * n + size_t(g) * n + r)]);
            }
    return lat;
}

Lattice identity(int n)
{
    return makeLattice(n, [](const float* o, float* e) { std::copy(o, o + 3, e); });
}

class LatticeLUT : public ::testing::Test {
protected:
    // Read while the fixture object is constructed, so before the test body can change it.
    // TearDown also runs after a failed ASSERT, which keeps a changed count from leaking into
    // later tests.
    int savedThreads = MP_UI_GetThreadCount();
    void TearDown() override { MP_UI_SetThreadCountForTests(savedThreads); }
};

TEST_F(LatticeLUT, IdentityReproducesTheImageWithinOneCode)
{
    Image img = randomImage(53, 21, 1);
    // Random data can't be relied on to contain the range ends, so the first two pixels are set to
    // black and white.
    img[0] = img[1] = img[2] = 0;
    img[3] = img[4] = img[5] = 65535;
    const Image before = img;
    // 17 points are 1/16 apart, a step that float holds exactly, so the entries themselves add no
    // rounding error.
    const Lattice lat = identity(17);
    ASSERT_EQ(MP_calcLUTtoImage(53, 21, 17, lat.data(), 0, img.data()), MP_SUCCESS);
    for (size_t i = 0; i < img.size(); ++i) {
        // The bound is one-sided: converting back to a whole code may lose one code but must never
        // gain one. The operands promote to int, so the difference below is signed.
        ASSERT_LE(img[i], before[i]) << i;
        ASSERT_LE(before[i] - img[i], 1) << i;
    }
    EXPECT_EQ(img[0], 0);        // black and white hit lattice points exactly
    EXPECT_EQ(img[3], 65535);
}

TEST_F(LatticeLUT, SwappingLatticeSwapsRedAndBlue)
{
    Image img = randomImage(40, 30, 2);
    const Image before = img;
    // Channel 0 of the result must come from blue and channel 2 from red, so the checks below read
    // the saved pixel at crossed offsets.
    const Lattice lat = makeLattice(17, [](const float* o, float* e) {
        e[0] = o[2];
        e[1] = o[1];
        e[2] = o[0];
    });
    MP_calcLUTtoImage(40, 30, 17, lat.data(), 0, img.data());
    for (size_t i = 0; i < img.size(); i += 3) {
        ASSERT_NEAR(img[i], before[i + 2], 1);
        ASSERT_NEAR(img[i + 1], before[i + 1], 1);
        ASSERT_NEAR(img[i + 2], before[i], 1);
    }
}

TEST_F(LatticeLUT, InterpolatesTrilinearlyBetweenLatticePoints)
{
    // Random entries (some outside 0..1, clamped only after the interpolation) against a
    // double-precision trilinear reference.
    const int n = 5;
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> dist(-0.2f, 1.2f);
    // The callback ignores the colour and captures the generator by reference, so each entry takes
    // the next values of one sequence.
    const Lattice lat = makeLattice(n, [&](const float*, float* e) {
        for (int c = 0; c < 3; ++c)
            e[c] = dist(rng);
    });
    Image img = randomImage(64, 16, 4);
    const Image before = img;
    MP_calcLUTtoImage(64, 16, n, lat.data(), 0, img.data());
    auto entry = [&](int r, int g, int b, int c) { return double(lat[3 * (size_t(b) * n * n + size_t(g) * n + r) + c]); };
    for (size_t i = 0; i < img.size(); i += 3) {
        int lo[3], hi[3];
        double f[3];
        for (int c = 0; c < 3; ++c) {
            // Position in lattice steps: code 40000 gives 4 * 0.61036 = 2.4414, so lo is 2, hi is
            // 3 and the fraction is 0.4414. Code 65535 gives exactly 4; there hi is held at 4 with
            // fraction 0, which keeps the lookup inside the lattice.
            const double x = (n - 1) * (before[i + c] / 65535.0);
            lo[c] = std::min(n - 1, int(x));
            hi[c] = std::min(n - 1, lo[c] + 1);
            f[c] = x - lo[c];
        }
        for (int c = 0; c < 3; ++c) {
            double v = 0.0;
            for (int corner = 0; corner < 8; ++corner) {
                // Bits 0, 1 and 2 of corner choose the upper neighbour in red, green and blue.
                // Corner 5 is upper red, lower green, upper blue, with weight f[0] * (1 - f[1]) *
                // f[2]; the eight weights add up to 1.
                const int r = corner & 1 ? hi[0] : lo[0], g = corner & 2 ? hi[1] : lo[1], b = corner & 4 ? hi[2] : lo[2];
                const double w = (corner & 1 ? f[0] : 1 - f[0]) * (corner & 2 ? f[1] : 1 - f[1]) *
                                 (corner & 4 ? f[2] : 1 - f[2]);
                v += w * entry(r, g, b, c);
            }
            // The sum is clamped here, not the entries. The tolerance of 1.5 codes covers the
            // conversion to a whole code plus the rounding of single-precision arithmetic.
            ASSERT_NEAR(img[i + c], std::clamp(v, 0.0, 1.0) * 65535.0, 1.5) << "pixel " << i / 3;
        }
    }
}

TEST_F(LatticeLUT, LayerModeThreeMultipliesByThePixel)
{
    Image img = randomImage(16, 8, 5);
    const Image before = img;
    // A constant lattice takes interpolation out of the result, leaving only the blend: a sample
    // of 40000 must come out near 20000.
    const Lattice lat = makeLattice(9, [](const float*, float* e) { e[0] = e[1] = e[2] = 0.5f; });
    MP_calcLUTtoImage(16, 8, 9, lat.data(), 3, img.data());
    for (size_t i = 0; i < img.size(); ++i)
        ASSERT_NEAR(img[i], before[i] * 0.5, 1.0);
}

TEST_F(LatticeLUT, ResultDoesNotDependOnTheThreadCount)
{
    const Lattice lat = makeLattice(7, [](const float* o, float* e) {
        e[0] = o[1] * o[2];
        e[1] = std::sqrt(o[0]);
        e[2] = 1.0f - o[1];
    });
    // 47 rows divide evenly by neither 3 nor 8, so an even split among those thread counts leaves
    // a remainder to handle.
    const Image source = randomImage(31, 47, 6);
    Image first;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        Image img = source;
        MP_calcLUTtoImage(31, 47, 7, lat.data(), 0, img.data());
        // The single-thread result becomes the reference. Later counts must match it bit for bit,
        // with no tolerance.
        if (first.empty())
            first = img;
        ASSERT_EQ(img, first) << threads;
    }
}

TEST_F(LatticeLUT, LatticeSizeOutside2To256IsRefusedBeforeAllocating)
{
    EXPECT_EQ(MP_LUTLatticeFloats(17), 3 * 17 * 17 * 17);
    EXPECT_EQ(MP_LUTLatticeFloats(256), int64_t(3) * 256 * 256 * 256);
    // The two largest sizes test the arithmetic as well: 1 << 20 would need 3 * 2^60 floats, too
    // many for 32 bits, and the cube of 2147483647 overflows even 64.
    for (int n : {-5, 0, 1, 257, 1 << 20, 2147483647}) {
        EXPECT_EQ(MP_LUTLatticeFloats(n), 0) << n;
        EXPECT_EQ(MP_AllocLUTLattice(n), nullptr) << n;
    }
    Image img = randomImage(4, 4, 7);
    const Image before = img;
    const Lattice lat = identity(2);
    // The lattice really holds 2 * 2 * 2 entries, so a size of 300 has to be refused before any
    // entry is read.
    EXPECT_EQ(MP_calcLUTtoImage(4, 4, 1, lat.data(), 0, img.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcLUTtoImage(4, 4, 300, lat.data(), 0, img.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcLUTtoImage(4, 4, 2, nullptr, 0, img.data()), MP_ZEROPOINTER);
    // One comparison covers the three refused calls: none of them may have written a pixel.
    EXPECT_EQ(img, before);
    // The smallest accepted size still has to allocate; its block goes back through the matching
    // free function.
    float* two = MP_AllocLUTLattice(2);
    ASSERT_NE(two, nullptr);
    MP_FreeLUTLattice(two);
}

// ---- Grading

struct GradingCase {
    const char* name;
    float strength;
    int index;      // grading value changed from neutral (-1 none)
    float value;
};

TEST_F(LatticeLUT, GradingCases)
{
    const int n = 5;
    // A distorted input lattice, so that pulling towards the input is visible.
    const Lattice input = makeLattice(n, [](const float* o, float* e) {
        e[0] = std::clamp(o[0] * 0.8f + 0.15f, 0.0f, 1.0f);
        e[1] = o[1] * o[1];
        e[2] = 1.0f - o[2] * 0.5f;
    });
    const Lattice ident = identity(n);
    float k[MP_LUT_GRADING_VALUES];
    Lattice out(input.size());

    // k has no defined contents until this call. It is repeated before later cases so that a value
    // changed for one doesn't carry over into the next.
    MP_setLUTGradingNeutral(k);
    ASSERT_EQ(MP_calcLUTtoLUTCalc(n, input.data(), out.data(), 1.0f, k), MP_SUCCESS);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], input[i], 1e-6f) << "neutral, strength 1: the input lattice";

    k[1] = 0.9f;  // any grading: strength 0 still gives the identity
    MP_calcLUTtoLUTCalc(n, input.data(), out.data(), 0.0f, k);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], ident[i], 1e-6f) << "strength 0: the identity lattice";

    // Contrast 1 at a point of value 0.5: each channel becomes 2c - 0.5. Point (2, 1, 0) = (0.5, 0.25, 0)
    // has the input entry (0.55, 0.0625, 1).
    MP_setLUTGradingNeutral(k);
    k[1] = 1.0f;
    MP_calcLUTtoLUTCalc(n, input.data(), out.data(), 1.0f, k);
    const size_t at = 3 * (size_t(0) * n * n + size_t(1) * n + 2);
    // Worked through: 2 * 0.55 - 0.5 = 0.6 stays, 2 * 0.0625 - 0.5 = -0.375 is clamped to 0, and 2
    // * 1 - 0.5 = 1.5 is clamped to 1.
    EXPECT_NEAR(out[at], 2 * 0.55f - 0.5f, 1e-6f);
    EXPECT_NEAR(out[at + 1], 0.0f, 1e-6f);
    EXPECT_NEAR(out[at + 2], 1.0f, 1e-6f);

    // Saturation 0 turns every colour into its mean.
    MP_setLUTGradingNeutral(k);
    k[2] = 0.0f;
    MP_calcLUTtoLUTCalc(n, input.data(), out.data(), 1.0f, k);
    for (size_t i = 0; i < out.size(); i += 3) {
        // The factor is 0.333333 rather than 1/3: for the brightest entries the two means differ
        // by nearly the whole tolerance of 1e-6.
        const float m = (input[i] + input[i + 1] + input[i + 2]) * 0.333333f;
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out[i + c], m, 1e-6f);
    }
}

TEST_F(LatticeLUT, EveryGradingValueActsAndKeepsTheLatticeInRange)
{
    const int n = 9;
    const Lattice input = makeLattice(n, [](const float* o, float* e) {
        e[0] = 0.7f * o[0] + 0.2f * o[2];
        e[1] = 0.9f * o[1] + 0.05f;
        e[2] = o[2] * o[2];
    });
    float neutral[MP_LUT_GRADING_VALUES];
    MP_setLUTGradingNeutral(neutral);
    Lattice base(input.size()), out(input.size());
    // The baseline uses the same strength of 0.8 as the runs below, so any difference from it
    // comes from the one changed value.
    MP_calcLUTtoLUTCalc(n, input.data(), base.data(), 0.8f, neutral);
    for (int i = 0; i < MP_LUT_GRADING_VALUES; ++i) {
        if (i == 26)
            continue;  // the colour model, which acts through the hue ranges
        float k[MP_LUT_GRADING_VALUES];
        std::copy(neutral, neutral + MP_LUT_GRADING_VALUES, k);
        // Moves the value to the end of 0..1 farther from neutral: a neutral of 0 becomes 1, one
        // of 0.5 or 1 becomes 0.
        k[i] = neutral[i] < 0.5f ? 1.0f : 0.0f;
        MP_calcLUTtoLUTCalc(n, input.data(), out.data(), 0.8f, k);
        float change = 0.0f;
        for (size_t j = 0; j < out.size(); ++j) {
            // Both comparisons are false for NaN, so this also rejects an entry that is not a
            // number.
            ASSERT_TRUE(out[j] >= 0.0f && out[j] <= 1.0f) << "value " << i << " entry " << j;
            // Keeps the largest difference over the whole lattice, since a value may act on only
            // some of the colours.
            change = std::max(change, std::fabs(out[j] - base[j]));
        }
        EXPECT_GT(change, 1e-3f) << "value " << i;
    }

    // Hue ranges in HSL and HSV differ, and several steps at once give the same lattice on any thread count.
    float k[MP_LUT_GRADING_VALUES];
    std::copy(neutral, neutral + MP_LUT_GRADING_VALUES, k);
    for (int i : {0, 3, 9, 12, 17, 25, 28, 33, 44, 52, 55})
        k[i] = 0.8f;
    // The two runs differ only in value 26, so the final inequality can come from nothing else.
    k[26] = 0.0f;
    Lattice hsl(input.size());
    MP_calcLUTtoLUTCalc(n, input.data(), hsl.data(), 1.0f, k);
    k[26] = 1.0f;
    Lattice first;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        MP_calcLUTtoLUTCalc(n, input.data(), out.data(), 1.0f, k);
        if (first.empty())
            first = out;
        ASSERT_EQ(out, first) << threads;
    }
    EXPECT_NE(first, hsl);
}

TEST_F(LatticeLUT, SkyProtectionPullsSkyPointsBackToTheirColour)
{
    // n = 6: point (0, 2, 5) = (0, 0.4, 1) has hue 0.6 and saturation 1, so its protection weight is
    // sqrt(1 - 0.001 / 0.119); the pure red point (5, 0, 0) lies outside the sky window.
    const int n = 6;
    const Lattice input = makeLattice(n, [](const float* o, float* e) {
        e[0] = 0.5f * o[0] + 0.25f;
        e[1] = 0.5f * o[1] + 0.25f;
        e[2] = 0.5f * o[2] + 0.25f;
    });
    float k[MP_LUT_GRADING_VALUES];
    MP_setLUTGradingNeutral(k);
    k[56] = 1.0f;
    Lattice out(input.size());
    MP_calcLUTtoLUTCalc(n, input.data(), out.data(), 1.0f, k);
    // w is about 0.9958. Green of the sky point, with input entry 0.45, is then expected at 0.9958
    // * 0.4 + 0.0042 * 0.45 = 0.4002.
    const float w = std::sqrt(1.0f - std::fabs(0.599f - 0.6f) / 0.119f);
    const size_t sky = 3 * (size_t(5) * n * n + size_t(2) * n + 0);
    const float o[3] = {0.0f, 0.4f, 1.0f};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[sky + c], w * o[c] + (1 - w) * input[sky + c], 1e-4f);
    // Point (5, 0, 0) is the sixth entry, at float 15. Its weight is zero, so the input colour has
    // to come through unchanged.
    const size_t red = 3 * 5;
    for (int c = 0; c < 3; ++c)
        EXPECT_FLOAT_EQ(out[red + c], input[red + c]);
}

}  // namespace
