// White balance by a picked colour: grey picks leave the image, a pick with a cast is pulled towards grey,
// the factors of a hand-computed pick with clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kWhitebalance = "MP_calcPixelWhitebalance";

std::unique_ptr<MP_Params> pick(float r, float g, float b, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][2] = r;
    p->p[0][3] = g;
    p->p[0][4] = b;
    optest::setLayer(*p, 1, 0.0f, opacity);
    return p;
}

TEST(Whitebalance, GreyPickGivesTheFloatRoundTrip)
{
    const Image in = optest::randomImage(37, 11, 5);
    for (float grey : {1.0f, 0.7f, 0.5f, 0.1f, 0.0f}) {
        SCOPED_TRACE(grey);
        const Image plain = optest::applied(kWhitebalance, in, *pick(grey, grey, grey));
        const Image blended = optest::applied(kWhitebalance, in, *pick(grey, grey, grey, 60.0f));
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            ASSERT_EQ(plain.pixels[i], optest::roundTrip(in.pixels[i])) << i;
            ASSERT_NEAR(blended.pixels[i], optest::roundTrip(in.pixels[i]), 1) << i;
        }
    }
}

TEST(Whitebalance, PickedColourFactorsAndClipping)
{
    // Pick (1, 0.5, 0.5): m = 2/3 + 1; red by (2/3)^2 = 0.444, green and blue by (7/6)^2 = 1.361, clipped.
    const Image in = optest::rowImage({{30000, 30000, 30000}, {60000, 60000, 60000}});
    const Image out = optest::applied(kWhitebalance, in, *pick(1.0f, 0.5f, 0.5f));
    const double kr = 4.0 / 9.0, kg = 49.0 / 36.0;
    EXPECT_NEAR(out.at(0, 0)[0], 30000 * kr, 1.0);
    EXPECT_NEAR(out.at(0, 0)[1], 30000 * kg, 1.0);
    EXPECT_NEAR(out.at(0, 0)[2], 30000 * kg, 1.0);
    EXPECT_NEAR(out.at(1, 0)[0], 60000 * kr, 1.0);
    EXPECT_EQ(out.at(1, 0)[1], 65535);
    EXPECT_EQ(out.at(1, 0)[2], 65535);
}

TEST(Whitebalance, PickedGreyWithACastComesOutNearlyNeutral)
{
    // A grey card photographed warm: picking it pulls its own colour towards grey.
    const std::array<uint16_t, 3> card = {39321, 32768, 26214};  // 0.6, 0.5, 0.4
    const Image in = optest::rowImage({card});
    const Image out = optest::applied(kWhitebalance, in, *pick(0.6f, 0.5f, 0.4f));
    const auto spread = [](const uint16_t* p) { return *std::max_element(p, p + 3) - *std::min_element(p, p + 3); };
    EXPECT_LT(spread(out.at(0, 0)), spread(in.at(0, 0)) / 10);
}

}  // namespace
