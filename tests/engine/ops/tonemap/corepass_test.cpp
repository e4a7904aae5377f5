// The core pass of the iterative tone mapping: its gain table, its result on flat regions, buffers in
// place, thread counts and missing planes.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/tables.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/tonemap/drivers.h"
#include "engine/ops/tonemap/tm_test_util.h"

namespace {

using optest::Image;

// Runs the core pass through one helper that supplies the two work planes, one value per pixel for
// luminance and three for weights, and returns whichever image was written. The pass also fills
// the shared table MP_TMGainLUT, so the gain test calls it for that effect and must read the table
// before the next pass. The flat-region test recomputes the result by formula, and the
// missing-plane test calls the driver directly because the helper expects success.
Image pass(const Image& in, MP_Params& params, bool inPlace = false)
{
    Image src = in;
    Image out(in.width, in.height);
    std::vector<uint16_t> luminance(static_cast<size_t>(in.width) * in.height);
    std::vector<uint16_t> weights(luminance.size() * 3);
    EXPECT_EQ(MP_calcTMCorePass(in.width, in.height, src.data(), inPlace ? src.data() : out.data(), 6, 6, &params,
                                luminance.data(), weights.data()),
              MP_SUCCESS);
    return inPlace ? src : out;
}

TEST(ToneMapCorePass, GainIsOneAtTheStrengthAndOneMinusStrengthAtZero)
{
    for (float p1 : {0.2f, 0.5f, 0.9f}) {
        auto params = tmtest::record(4, p1);
        pass(optest::randomImage(9, 9, 1), *params);
        // The offset keeps s above zero, at 0.001 for p1 = 0. For p1 = 0.5, s is 0.5005 and the
        // index is cut to 32800, just below s, hence the tolerance.
        const float s = p1 * 0.999f + 0.001f;
        EXPECT_NEAR(MP_TMGainLUT[static_cast<int>(s * 65535.0f)], 1.0f, 1e-4f) << p1;
        EXPECT_FLOAT_EQ(MP_TMGainLUT[0], 1.0f - s) << p1;
        EXPECT_GT(MP_TMGainLUT[static_cast<int>(s * 0.5f * 65535.0f)], 1.0f) << p1;  // darker: brightened
        EXPECT_LT(MP_TMGainLUT[std::min(65535, static_cast<int>(s * 1.1f * 65535.0f))], 1.0f) << p1;
    }
    auto params = tmtest::record(4, 0.0f);
    pass(optest::randomImage(9, 9, 1), *params);
    // With s = 0.001 the gain is 0.999 plus a term that shrinks as the level rises: about 0.00006
    // at level 0.02, where the loop starts, so it stays below 0.9991.
    for (int j = static_cast<int>(0.02f * 65535.0f) + 1; j < 65536; ++j) {
        ASSERT_GE(MP_TMGainLUT[j], 0.999f) << j;
        ASSERT_LE(MP_TMGainLUT[j], 0.9991f) << j;
    }
}

TEST(ToneMapCorePass, FlatRegionsAreScaledByTheGainOfTheirLevel)
{
    for (int radius : {0, 5}) {
        for (uint16_t level : {9830, 32768, 52428}) {
            auto params = tmtest::record(radius, 0.4f);
            const Image out = pass(tmtest::flat(8, 6, level), *params);
            const float c = level * 1.5259022e-05f;
            // The weights add up to 16382, not 16384, so the plane lies slightly below the level:
            // 32768 becomes 32764.
            const float L = ((level * 5460 + level * 5462 + level * 5460) >> 14) * 1.5259022e-05f;  // the plane
            const float s = 0.4f * 0.999f + 0.001f;
            const float ce = c * ((1 - s) + std::pow(L / s, 0.0625f) * (s * s / L));
            const float m = 1 - 0.7f * std::clamp(ce, 0.0f, 1.0f);
            // D is 0 at mid grey and 1 at black and white, where the source is kept. Level 9830 is
            // 0.15, giving 0.7^6, about 0.12.
            const float D = std::pow((0.5f - c) * 2, 6.0f);
            const float expected = (ce * m * (1 - D) + c * ((1 - m) * (1 - D) + D)) * 65535.0f;
            for (uint16_t v : out.pixels)
                ASSERT_NEAR(v, expected, 3.0f) << radius << " " << level;
        }
    }
}

TEST(ToneMapCorePass, InPlaceAndThreadCountsGiveTheSameResult)
{
    const Image in = optest::randomImage(33, 140, 6);
    for (int radius : {0, 7}) {
        auto params = tmtest::record(radius, 0.3f, 2);
        Image first;
        for (int threads : {1, 3, 8}) {
            optest::ScopedThreads scoped(threads);
            const Image out = pass(in, *params);
            if (threads == 1)
                first = out;
            EXPECT_EQ(out, first) << threads;
        }
        EXPECT_EQ(pass(in, *params, true), first);
        // Without this, a pass that merely copied its input would satisfy the comparisons above.
        EXPECT_NE(first, in);
    }
}

TEST(ToneMapCorePass, MissingPlaneReturnsMinusOneAndWritesNothing)
{
    Image in = optest::randomImage(5, 4, 2);
    // The fill value 77 reveals any write, as the final comparison expects it in every sample.
    Image out = tmtest::flat(5, 4, 77);
    std::vector<uint16_t> plane(20), weights(60);
    auto params = tmtest::record(2);
    EXPECT_EQ(MP_calcTMCorePass(5, 4, in.data(), out.data(), 6, 6, params.get(), nullptr, weights.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcTMCorePass(5, 4, in.data(), out.data(), 6, 6, params.get(), plane.data(), nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(out, tmtest::flat(5, 4, 77));
}

}  // namespace
