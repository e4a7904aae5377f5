// Median denoise: the pure 3 x 3 median against a naive one (edge rows and columns repeated, columns
// wrapped in panorama mode), a speckle on a flat area with a straight edge, and the share 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kMedian = "MP_calcPixelDeNoiseMedian";

std::unique_ptr<MP_Params> record(float share)
{
    auto p = optest::newParams();
    p->p[0][0] = share;
    optest::setCurve(*p, 1, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

Image naiveMedian(const Image& in, bool panorama)
{
    Image out(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t v[9];
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int v0 = std::clamp(y + dy, 0, in.height - 1);
                        const int u = panorama ? (x + dx + in.width) % in.width : std::clamp(x + dx, 0, in.width - 1);
                        v[n++] = in.at(u, v0)[c];
                    }
                std::nth_element(v, v + 4, v + 9);
                out.at(x, y)[c] = v[4];
            }
    return out;
}

TEST(MedianDenoise, FullShareIsThePureMedianInBothEdgeModes)
{
    for (auto [w, h] : {std::pair{19, 14}, std::pair{1, 7}, std::pair{6, 1}}) {
        const Image in = optest::randomImage(w, h, 81);
        for (bool panorama : {false, true}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (panorama ? " panorama" : ""));
            optest::ScopedPanorama scoped(panorama ? 1 : 0);
            EXPECT_EQ(optest::applied(kMedian, in, *record(1.0f)), naiveMedian(in, panorama));
        }
    }
}

// A bright speckle on a flat area vanishes; the straight edge between two flat halves stays where it was.
TEST(MedianDenoise, RemovesASpeckleAndKeepsAStraightEdge)
{
    Image in = frametest::flat(20, 12, 10000);
    for (int y = 0; y < 12; ++y)
        for (int x = 10; x < 20; ++x)
            std::fill(in.at(x, y), in.at(x, y) + 3, 50000);
    Image speckled = in;
    std::fill(speckled.at(4, 5), speckled.at(4, 5) + 3, 60000);
    EXPECT_EQ(optest::applied(kMedian, speckled, *record(1.0f)), in);
    EXPECT_EQ(optest::applied(kMedian, speckled, *record(0.0f)), speckled);
}

}  // namespace
