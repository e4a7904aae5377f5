// The filter's passes go in units of row blocks and column segments that the bands claim as they come free.
#include <gtest/gtest.h>

#include "engine/ops/denoise_hd/hdframe.h"
#include "engine/ops/denoise_hd/hd_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using hdtest::Image;
using hdtest::kernelNamed;

// A pixel whose window and patches stay clear of the sides depends on its neighbourhood alone, wherever the
// column segments fall: the image with its first columns cut off gives those pixels exactly, at widths of four
// to six segments, for the paired and the block kernel, in one band and in several.
TEST(HDFrameUnits, PixelsClearOfTheSidesDoNotDependOnWhereTheSegmentsFall)
{
    struct Case {
        const char* name;
        float quality;
        int search;  // the window radius that quality gives
        int width;
        int threads;
    } cases[] = {
        {"MP_calcPixelDeNoiseLumUHD", 0.0f, 11, 620, 3},  // paired
        {"MP_calcPixelDeNoiseU2HD", 0.35f, 19, 620, 1},  // block
        {"MP_calcPixelU2HDLumSharpen", 0.05f, 3, 800, 2},
    };
    const int cut = 37;
    // The strips that pair the widest windows' offsets fall where the image's width puts them.
    const hdtest::ScopedWindowOrder order;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = hdtest::record(kernelNamed(c.name), 0.8f, c.quality);
        optest::ScopedThreads threads(c.threads);
        const Image in =
            hdtest::noisy(c.width, 30, 2500.0, 5, [](int x, int y) { return 9000.0 + 60.0 * x + 400.0 * y; });
        Image part(c.width - cut, in.height);
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < part.width; ++x)
                for (int k = 0; k < 3; ++k)
                    part.at(x, y)[k] = in.at(x + cut, y)[k];
        const Image whole = optest::applied(c.name, in, *p);
        const Image cutOff = optest::applied(c.name, part, *p);
        const int reach = c.search + 2;
        for (int y = 0; y < in.height; ++y)
            for (int x = reach; x < part.width - reach; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(cutOff.at(x, y)[k], whole.at(x + cut, y)[k]) << x << ", " << y;
    }
}

}  // namespace
