// Min-max denoise by kernel name: neutral cases, the pull towards a flat neighbourhood's mean, kept colour.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using frametest::centred;
using optest::Image;

constexpr const char* kKernel = "MP_calcPixelDeNoiseMinMax";

std::unique_ptr<MP_Params> record(float strength)
{
    auto p = optest::newParams();
    p->p[0][0] = strength;
    optest::setCurve(*p, 1, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

TEST(DeNoiseMinMax, StrengthZeroAndAFlatImageReturnTheSource)
{
    const Image noisy = optest::randomImage(23, 17, 3);
    EXPECT_EQ(optest::applied(kKernel, noisy, *record(0.0f)), noisy);
    Image flat(19, 7);
    for (size_t i = 0; i < flat.pixels.size(); ++i)
        flat.pixels[i] = static_cast<uint16_t>(12000 + 3000 * (i % 3));
    EXPECT_EQ(optest::applied(kKernel, flat, *record(1.0f)), flat);
}

// Hand-computed: luminance 30296 among 29996 at strength 0.5 (s = 0.8325, k = 0.9552, g = 6.197,
// J = 0.0284, f = 0.99183) pulls 30300 down to 30052; the mirrored case lifts 30000 to 30247.
TEST(DeNoiseMinMax, SmallBumpIsPulledTowardsItsNeighbourhood)
{
    struct Case {
        uint16_t centre, around, expected;
    } cases[] = {{30300, 30000, 30052}, {30000, 30300, 30247}};
    for (const Case& c : cases) {
        const Image out = optest::applied(kKernel, centred(c.centre, c.around), *record(0.5f));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(1, 1)[k], c.expected, 1) << c.centre;
    }
}

// A step whose spread gives J = 1 is an edge and stays; so does a pixel whose 14-bit luminance is 0.
TEST(DeNoiseMinMax, EdgesAndBlackPixelsKeepTheirValues)
{
    const Image edge = centred(50000, 10000);
    EXPECT_EQ(optest::applied(kKernel, edge, *record(0.5f)).at(1, 1)[0], 50000);
    Image dark = optest::randomImage(5, 5, 4);
    uint16_t* p = dark.at(2, 2);
    p[0] = 2, p[1] = 0, p[2] = 0;  // (5460 * 2) >> 14 = 0
    const Image out = optest::applied(kKernel, dark, *record(0.9f));
    EXPECT_EQ(out.at(2, 2)[0], 2);
    EXPECT_EQ(out.at(2, 2)[1], 0);
    EXPECT_EQ(out.at(2, 2)[2], 0);
}

// One factor for all three channels: the channel ratios stay (up to the truncation of each channel).
TEST(DeNoiseMinMax, ChannelRatiosArePreserved)
{
    Image in = optest::randomImage(31, 19, 5);
    for (size_t i = 0; i < in.pixels.size(); i += 3) {
        in.pixels[i] = static_cast<uint16_t>(20000 + in.pixels[i] % 1000);
        in.pixels[i + 1] = static_cast<uint16_t>(in.pixels[i] / 2);
        in.pixels[i + 2] = static_cast<uint16_t>(in.pixels[i] / 4);
    }
    const Image out = optest::applied(kKernel, in, *record(0.8f));
    EXPECT_NE(out, in);
    for (size_t i = 0; i < in.pixels.size(); i += 3) {
        const double f = static_cast<double>(out.pixels[i]) / in.pixels[i];
        EXPECT_NEAR(out.pixels[i + 1], in.pixels[i + 1] * f, 1.5) << i;
        EXPECT_NEAR(out.pixels[i + 2], in.pixels[i + 2] * f, 1.5) << i;
    }
}

}  // namespace
