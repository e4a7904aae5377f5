// Average denoise and SubDeNoiseAverage by kernel name: hand-computed blends, neutral settings, the held
// range of the building block, and the vector rows of average denoise against the plain ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using frametest::centred;
using optest::Image;

std::unique_ptr<MP_Params> average(float softness)
{
    auto p = optest::newParams();
    p->p[0][0] = softness;
    optest::setCurve(*p, 1, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

std::unique_ptr<MP_Params> subAverage(float amount, float share)
{
    auto p = optest::newParams();
    p->p[0][0] = amount;
    p->p[1][0] = share;
    return p;
}

// Grey 30000 among 20000: the neighbours differ by d = 10003 and the centre from its own 14-bit luminance
// by 4, so a = (8 W[10003] + W[4]) / 9. Called directly at "Schärfe" 0 the exponent is 0.005 (a = 0.9864,
// 29879: barely changed); at the default 0.1 it is 0.105 (a = 0.7698, 27953).
TEST(DeNoiseAverage, ShareOfTheMeanFollowsTheWeightExponent)
{
    struct Case {
        float softness;
        uint16_t expected;
    } cases[] = {{0.0f, 29879}, {0.1f, 27953}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.softness);
        const Image out = optest::applied("MP_calcPixelDeNoiseAverage", centred(30000, 20000), *average(c.softness));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(1, 1)[k], c.expected, 2);
    }
}

// A one-pixel-high image repeats its only row above and below: it gives the same as three copies of it.
TEST(DeNoiseAverage, OneRowImageRepeatsItsRow)
{
    const Image row = optest::randomImage(11, 1, 7);
    Image three(11, 3);
    for (int y = 0; y < 3; ++y)
        std::copy(row.pixels.begin(), row.pixels.end(), three.at(0, y));
    const Image one = optest::applied("MP_calcPixelDeNoiseAverage", row, *average(0.4f));
    const Image middle = optest::applied("MP_calcPixelDeNoiseAverage", three, *average(0.4f));
    EXPECT_TRUE(std::equal(one.pixels.begin(), one.pixels.end(), middle.at(0, 1)));
    EXPECT_NE(one, row);
}

// The vector rows against the plain ones, bit for bit: every width up to 67 (one short block, whole blocks,
// a short last block of every length), heights 1 to 5, both edge modes, softness from 0 to 1, masking curves
// that keep, mix in and drop the filter, luminance weights that sum above 1 (window luminances past 65535,
// the centre's index held at the table's end), and images of full-range noise, low noise and a few levels.
TEST(DeNoiseAverage, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        std::array<float, 12> knots;
        float softness;
        float lumWeight;          // all three; 0 keeps the record's
        int offset, range, step;  // samples become offset + (v % range) rounded down to a multiple of step
    };
    const Case cases[] = {
        {"noise", frametest::flatKnots(1.0f), 0.1f, 0.0f, 0, 65536, 1},
        {"curve", optest::kDiagonalKnots, 0.5f, 0.0f, 0, 65536, 1},
        {"low noise", frametest::flatKnots(0.4f), 1.0f, 0.0f, 20000, 900, 1},
        {"bright weights", optest::kDiagonalKnots, 0.3f, 0.6f, 0, 65536, 1},
        {"few levels", frametest::flatKnots(1.0f), 0.0f, 0.0f, 0, 65536, 16384},
    };
    for (const Case& c : cases) {
        auto p = average(c.softness);
        optest::setCurve(*p, 1, c.knots);
        if (c.lumWeight > 0.0f)
            p->lumr = p->lumg = p->lumb = c.lumWeight;
        for (int w = 1; w <= 67; ++w) {
            Image in = optest::randomImage(w, 1 + w % 5, 300 + w);
            optest::foldLevels(in, c.range, c.offset, c.step);
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w) + (panorama ? " panorama" : ""));
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                const Image vector = optest::applied("MP_calcPixelDeNoiseAverage", in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied("MP_calcPixelDeNoiseAverage", in, *p));
            }
        }
    }
}

// f = 0 keeps every pixel exactly; a = 0 keeps it up to the rounding of (1 - q) + q.
TEST(SubDeNoiseAverage, AmountZeroOrShareZeroReturnsTheSource)
{
    const Image in = optest::randomImage(19, 13, 8);
    EXPECT_EQ(optest::applied("MP_calcPixelSubDeNoiseAverage", in, *subAverage(0.0f, 0.8f)), in);
    const Image noShare = optest::applied("MP_calcPixelSubDeNoiseAverage", in, *subAverage(0.5f, 0.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_LE(std::abs(noShare.pixels[i] - in.pixels[i]), 1) << i;
    EXPECT_NE(optest::applied("MP_calcPixelSubDeNoiseAverage", in, *subAverage(0.5f, 0.8f)), in);
}

// The render passes shares above 1 after many tone-mapping passes: a black pixel among white ones at share
// 3 computes about 169,000 and must saturate at white, not wrap round to a dark speckle.
TEST(SubDeNoiseAverage, LargeShareSaturatesInsteadOfWrapping)
{
    const Image out = optest::applied("MP_calcPixelSubDeNoiseAverage", centred(0, 65535), *subAverage(1.0f, 3.0f));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(out.at(1, 1)[k], 65535);
}

}  // namespace
