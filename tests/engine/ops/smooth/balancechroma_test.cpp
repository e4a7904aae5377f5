// Chroma balance by kernel name: grey and white stay, the iteration count of the slider and its bound.
#include <gtest/gtest.h>

#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelBalanceChroma";

std::unique_ptr<MP_Params> record(float strength, float iterations)
{
    driverchecks::fillLookupTables();
    auto p = optest::newParams();
    p->lumr = 0.3f, p->lumg = 0.6f, p->lumb = 0.1f;  // summing to 1
    p->p[0][0] = strength;
    p->p[1][0] = iterations;
    optest::setCurve(*p, 2, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

TEST(BalanceChroma, GreyAndWhitePixelsStay)
{
    const Image in = optest::rowImage({{65535, 65535, 65535}, {30000, 30000, 30000}, {5000, 5000, 5000}, {900, 900, 900}});
    for (float iterations : {0.0f, 1.0f}) {
        const Image out = optest::applied(kKernel, in, *record(1.0f, iterations));
        EXPECT_LE(optest::largestDifference(out, in), 3) << iterations;
        EXPECT_EQ(out.at(0, 0)[0], 65535);
    }
}

// One iteration at slider 0, twenty at 1: more iterations take more from the dominant channel; a stored
// slider beyond the range runs the twenty of the range's end.
TEST(BalanceChroma, IterationsFollowTheSliderAndAreBounded)
{
    const Image in = optest::rowImage({{50000, 12000, 8000}, {9000, 30000, 4000}, {3000, 6000, 40000}});
    auto spreadOf = [](const Image& img) {
        int s = 0;
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* p = img.at(x, 0);
            s += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
        }
        return s;
    };
    const Image one = optest::applied(kKernel, in, *record(1.0f, 0.0f));
    const Image twenty = optest::applied(kKernel, in, *record(1.0f, 1.0f));
    EXPECT_LT(spreadOf(twenty), spreadOf(one));
    EXPECT_EQ(optest::applied(kKernel, in, *record(1.0f, 1e9f)), twenty);
}

}  // namespace
