// Multi-scale Retinex on RGB and on luminance: scales, flat images, the stretch window, intensity 0,
// missing memory, and the properties every driver keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/tonemap/drivers.h"
#include "engine/ops/tonemap/tm_test_util.h"

namespace {

using optest::Image;

const char* const kRetinex[] = {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"};

// scale count, intensity, dynamic; the masking curve at 1 everywhere, full layer opacity.
std::unique_ptr<MP_Params> record(float scales, float intensity, float dynamic)
{
    auto p = optest::newParams();
    p->p[0][0] = scales;
    p->p[1][0] = intensity;
    p->p[2][0] = dynamic;
    optest::setCurve(*p, 5, tmtest::kFullMask);
    p->p[6][1] = 100.0f;
    return p;
}

TEST(Retinex, ScalesFollowTheControlAndTheImageSize)
{
    EXPECT_EQ(MP_calcRetinexScaleCount(0.0f), 1);
    EXPECT_EQ(MP_calcRetinexScaleCount(0.5f), 3);
    EXPECT_EQ(MP_calcRetinexScaleCount(1.0f), 5);
    EXPECT_EQ(MP_calcRetinexLargestScale(400, 300), 20);
    EXPECT_EQ(MP_calcRetinexLargestScale(100, 399), 20);
    EXPECT_EQ(MP_calcRetinexLargestScale(2000, 1000), 100);
    EXPECT_EQ(MP_calcRetinexLargestScale(5000, 10), 250);
    EXPECT_EQ(MP_calcRetinexLargestScale(12000, 9000), 250);
    float one[1];
    MP_calcRetinexScales(one, 1, 250);
    EXPECT_FLOAT_EQ(one[0], 2.0f);
    float five[5];
    MP_calcRetinexScales(five, 5, 250);
    const float expected[5] = {2.0f, 9.8125f, 33.25f, 72.3125f, 127.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(five[i], expected[i]) << i;
}

// The recursive Gaussian keeps a constant line constant: its gain at zero frequency is one.
TEST(Retinex, GaussCoefficientsHaveUnitGain)
{
    for (float sigma : {0.3f, 1.0f, 2.0f, 2.5f, 33.25f, 127.0f}) {
        const MP_GaussCoefficients g = MP_calcGaussCoefficients(sigma);
        EXPECT_NEAR(g.B + (g.b1 + g.b2 + g.b3) / g.b0, 1.0f, 1e-5f) << sigma;
    }
}

// Uniform up to the last bit of the single-precision filter, which may tip a truncation by one level.
TEST(Retinex, FlatGreyMapsToOneUniformGrey)
{
    for (const char* kernel : kRetinex) {
        for (float scales : {0.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << kernel << " " << scales);
            const Image out = optest::applied(kernel, tmtest::flat(37, 23, 30000), *record(scales, 1.0f, 0.5f));
            const auto [low, high] = std::minmax_element(out.pixels.begin(), out.pixels.end());
            EXPECT_LE(*high - *low, 1);
            for (int x = 0; x < out.width; ++x)
                ASSERT_EQ(out.at(x, 11)[0], out.at(x, 11)[1]);  // grey stays grey
            EXPECT_GT(*low, 1000);
            EXPECT_LT(*high, 64535);
        }
    }
}

// With d = 1 the window is 17..23: a flat pure red restores red to about 27 (clipped to 65535) and the
// empty channels to 0 (below the window, clipped to 0).
TEST(Retinex, ValuesOutsideTheWindowClip)
{
    Image red(16, 12);
    for (int i = 0; i < 16 * 12; ++i)
        red.pixels[3 * i] = 65535;
    const Image out = optest::applied("MP_calcPixelRetinex", red, *record(0.5f, 1.0f, 0.0f));
    for (int i = 0; i < 16 * 12; ++i) {
        ASSERT_EQ(out.pixels[3 * i], 65535);
        ASSERT_EQ(out.pixels[3 * i + 1], 0);
        ASSERT_EQ(out.pixels[3 * i + 2], 0);
    }
}

TEST(Retinex, IntensityZeroReturnsTheSource)
{
    const Image in = optest::randomImage(29, 17, 3);
    for (const char* kernel : kRetinex)
        EXPECT_EQ(optest::applied(kernel, in, *record(0.7f, 0.0f, 0.5f)), in) << kernel;
}

// The core's accumulator is the first block a run asks for: without it nothing is computed or written.
TEST(Retinex, MissingWorkMemoryReturnsMinusOneAndLeavesTheDestination)
{
    const Image in = optest::randomImage(11, 7, 8);
    for (const char* kernel : kRetinex) {
        Image src = in;
        Image out = tmtest::flat(11, 7, 999);
        auto params = record(0.5f, 1.0f, 0.5f);
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(kernel, src, out, *params), MP_OUTOFMEMORY) << kernel;
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(out, tmtest::flat(11, 7, 999)) << kernel;
        EXPECT_EQ(src, in) << kernel;
    }
}

TEST(Retinex, InPlaceAndThreadCountsGiveTheSameResult)
{
    const Image in = optest::randomImage(45, 131, 19);
    for (const char* kernel : kRetinex) {
        for (float opacity : {100.0f, 70.0f}) {
            SCOPED_TRACE(testing::Message() << kernel << " opacity " << opacity);
            auto params = record(1.0f, 0.8f, 0.5f);
            params->p[6][1] = opacity;
            optest::expectInPlaceEqualsOutOfPlace(kernel, in, *params);
            optest::expectSameForEveryThreadCount(kernel, in, *params);
        }
    }
}

TEST(Retinex, ProgressRisesToOneShareAboveTheBase)
{
    const Image in = optest::randomImage(21, 15, 4);
    for (const char* kernel : kRetinex)
        tmtest::expectProgressRisesToOneShare(kernel, in, *record(1.0f, 1.0f, 0.5f));
}

// The rows filtered eight side by side against the plain rows, bit for bit: every width up to 67 (fewer
// samples than one transposed block, one, several, leftovers of every length), heights around and above
// eight rows per band, one and five scales, a blended layer, a masking curve and intensity that mix the
// result with the source pixel by pixel, and a smooth image besides the random one (restored values inside
// the stretch window rather than clipped).
TEST(Retinex, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float scales, intensity, opacity;
        bool diagonalMask, smooth;
    };
    const Case cases[] = {
        {"one scale", 0.0f, 1.0f, 100.0f, false, false},
        {"five scales", 1.0f, 1.0f, 100.0f, false, false},
        {"blended", 0.5f, 1.0f, 60.0f, false, false},
        {"masked", 0.5f, 0.7f, 100.0f, true, false},
        {"smooth", 1.0f, 1.0f, 100.0f, false, true},
    };
    for (const Case& c : cases) {
        auto p = record(c.scales, c.intensity, 1.0f);
        p->p[6][1] = c.opacity;
        if (c.diagonalMask)
            optest::setCurve(*p, 5, optest::kDiagonalKnots);
        for (int w = 1; w <= 67; ++w) {
            const int h = 7 + w % 19;
            Image in = optest::randomImage(w, h, 300 + w);
            if (c.smooth)
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        for (int k = 0; k < 3; ++k)
                            in.at(x, y)[k] = static_cast<uint16_t>(8000 + 700 * x + 900 * y + 5000 * k + in.at(x, y)[k] % 512);
            for (const char* kernel : kRetinex) {
                SCOPED_TRACE(testing::Message() << c.name << " " << kernel << " width " << w);
                const Image vector = optest::applied(kernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kernel, in, *p));
            }
        }
    }
}

}  // namespace
