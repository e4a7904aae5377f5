// Median denoise: the pure 3 x 3 median against a naive one (edge rows and columns repeated, columns
// wrapped in panorama mode), a speckle on a flat area with a straight edge, the share 0, and the vector rows
// against the plain ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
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

// The vector rows against the plain ones, bit for bit: every width up to 67 (no vector block, one, several,
// with leftovers of every length), heights 1 to 5, both edge modes, and masking curves that keep, mix in
// and drop the median, shares between 0 and 1, luminance weights that sum above 1 (the index held at the
// table's end) and an image of a few levels (many equal samples in a window).
TEST(MedianDenoise, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        std::array<float, 12> knots;
        float share;
        float lumWeight;  // all three; 0 keeps the record's
        uint16_t levelStep;  // samples rounded down to multiples of it; 1 keeps them
    };
    const Case cases[] = {
        {"full", frametest::flatKnots(1.0f), 1.0f, 0.0f, 1},
        {"curve", optest::kDiagonalKnots, 0.8f, 0.0f, 1},
        {"share only", frametest::flatKnots(1.0f), 0.6f, 0.0f, 1},
        {"half mask", frametest::flatKnots(0.4f), 0.35f, 0.0f, 1},
        {"bright weights", optest::kDiagonalKnots, 0.6f, 0.6f, 1},
        {"few levels", optest::kDiagonalKnots, 0.9f, 0.0f, 16384},
    };
    for (const Case& c : cases) {
        auto p = record(c.share);
        optest::setCurve(*p, 1, c.knots);
        if (c.lumWeight > 0.0f)
            p->lumr = p->lumg = p->lumb = c.lumWeight;
        for (int w = 1; w <= 67; ++w) {
            Image in = optest::randomImage(w, 1 + w % 5, 100 + w);
            for (uint16_t& v : in.pixels)
                v = static_cast<uint16_t>(v - v % c.levelStep);
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w) + (panorama ? " panorama" : ""));
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                const Image vector = optest::applied(kMedian, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kMedian, in, *p));
            }
        }
    }
}

}  // namespace
