// Masked local contrast by kernel name: the mask's inversion and display thresholds, the luminance term,
// and a failed allocation while the mask is shown.
#include <gtest/gtest.h>

#include "engine/core/buffers.h"
#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelMaskLocalContrast";

std::unique_ptr<MP_Params> record(float invert, float show, float luminance = 0.5f)
{
    driverchecks::fillLookupTables();
    auto p = optest::newParams();
    const float sliders[7] = {0.02f, 0.6f, 0.5f, 0.2f, luminance, invert, show};
    for (int i = 0; i < 7; ++i)
        p->p[i][0] = sliders[i];
    optest::setCurve(*p, 7, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 8, 0.0f, 100.0f);
    driverchecks::setFootprintHeader(*p, 10);
    return p;
}

// With "Maske anzeigen" at 100 % the result is the mask (masking curve at 1): (16383 M) >> 14.
TEST(MaskLocalContrast, MaskIsInvertedFromPointSixOn)
{
    const Image in = driverchecks::picture(33, 27, 3);
    const Image kept = optest::applied(kKernel, in, *record(0.0f, 1.0f));
    EXPECT_EQ(optest::applied(kKernel, in, *record(0.59f, 1.0f)), kept);
    const Image inverted = optest::applied(kKernel, in, *record(0.6f, 1.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(kept.pixels[i] + inverted.pixels[i], 65531, 2) << i;
}

TEST(MaskLocalContrast, MaskIsShownFromThreeSixteenThousandthsOn)
{
    const Image in = driverchecks::picture(33, 27, 4);
    const Image hidden = optest::applied(kKernel, in, *record(0.0f, 0.0f));
    EXPECT_EQ(optest::applied(kKernel, in, *record(0.0f, 2.9f / 16384.0f)), hidden);
    EXPECT_NE(optest::applied(kKernel, in, *record(0.0f, 3.0f / 16384.0f)), hidden);
}

// "Luminanz addieren" above the middle lifts the mask in bright tones: the shown mask of the bright half
// gains against the dark half.
TEST(MaskLocalContrast, LuminanceTermLiftsTheMaskInBrightTones)
{
    const Image in = driverchecks::picture(40, 30, 5);  // the right half is the brighter one
    auto brightOverDark = [&](const Image& mask) {
        double dark = 0, bright = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                if (x < 18)
                    dark += mask.at(x, y)[0];
                else if (x > 22)
                    bright += mask.at(x, y)[0];
            }
        return bright / dark;
    };
    const double neutral = brightOverDark(optest::applied(kKernel, in, *record(0.0f, 1.0f, 0.5f)));
    const double lifted = brightOverDark(optest::applied(kKernel, in, *record(0.0f, 1.0f, 1.0f)));
    EXPECT_GT(lifted, neutral * 1.2);
}

TEST(MaskLocalContrast, FailedAllocationWithTheMaskShownLeavesTheDestination)
{
    Image in = driverchecks::picture(21, 17, 6);
    for (int refused : {1, 2}) {
        Image out = optest::randomImage(21, 17, 7);
        const Image before = out;
        auto p = record(0.0f, 1.0f);
        MP_RefuseNextAllocations(refused);
        const int result = optest::run(kKernel, in, out, *p);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << refused;
        EXPECT_EQ(out, before) << refused;
    }
}

}  // namespace
