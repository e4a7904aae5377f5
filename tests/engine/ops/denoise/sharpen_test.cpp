// Sharpen and SubSharpen by kernel name: hand-computed stretches, neutral flat areas, the masking curve, the
// darkening of dark flat areas by SubSharpen, and the vector rows against the plain ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using frametest::centred;
using frametest::flat;
using optest::Image;

std::unique_ptr<MP_Params> sharpen(float strength, float knotY = 1.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = strength;
    optest::setCurve(*p, 1, frametest::flatKnots(knotY));
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

std::unique_ptr<MP_Params> subSharpen(float amount, float pull)
{
    auto p = optest::newParams();
    p->p[0][0] = amount;
    p->p[1][0] = pull;
    return p;
}

// Luminance 39995 among 19997 at strength 1: q = 1, ratio = (39995 - 9998) / (42767 * 39995 / 65535) =
// 1.1493, so 40000 becomes 45972; the dark centre of the mirrored image has ratio 0.7662 and 20000 becomes
// 15324; at strength 0.5 the gain is halfway to 1.
TEST(Sharpen, CentreIsStretchedInsideItsNeighbourhoodsRange)
{
    struct Case {
        uint16_t centre, around;
        float strength;
        uint16_t expected;
    } cases[] = {{40000, 20000, 1.0f, 45972}, {20000, 40000, 1.0f, 15324},
                 {40000, 20000, 0.5f, 42986}, {20000, 40000, 0.5f, 17662}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre << " " << c.strength);
        const Image out = optest::applied("MP_calcPixelSharpen", centred(c.centre, c.around), *sharpen(c.strength));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(1, 1)[k], c.expected, 1);
    }
}

// A flat neighbourhood, strength 0, a masking curve at 0 and a 1 x 1 image all give the source back
// through the float round trip.
TEST(Sharpen, NeutralCasesReturnTheSourceThroughTheFloatPath)
{
    struct Case {
        const char* label;
        Image in;
        float strength, knotY;
    } cases[] = {
        {"flat", flat(17, 9, 30001), 1.0f, 1.0f},
        {"strength 0", optest::randomImage(17, 9, 3), 0.0f, 1.0f},
        {"masking curve 0", optest::randomImage(17, 9, 4), 1.0f, 0.0f},
        {"1 x 1", optest::randomImage(1, 1, 5), 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Image expected = c.in;
        for (uint16_t& v : expected.pixels)
            v = optest::roundTrip(v);
        EXPECT_EQ(optest::applied("MP_calcPixelSharpen", c.in, *sharpen(c.strength, c.knotY)), expected);
    }
}

// SubSharpen is not neutral on flat areas: with c = 1 the gain is l / (l + 0.001), about 9 % darker at
// l = 0.01 (655 becomes 595) and next to nothing at mid grey; c = 0 leaves the image as it is.
TEST(SubSharpen, DarkensDarkFlatAreas)
{
    struct Case {
        uint16_t value;
        float amount;
        int expected;
    } cases[] = {{655, 1.0f, 595}, {32768, 1.0f, 32702}, {655, 0.0f, 655}, {30000, 0.0f, 30000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.amount);
        const Image out = optest::applied("MP_calcPixelSubSharpen", flat(7, 5, c.value), *subSharpen(c.amount, 1.0f));
        for (uint16_t v : out.pixels)
            ASSERT_NEAR(v, c.expected, 1);
    }
}

// With J = 0 the neighbourhood is ignored (every pixel counts as flat): the result is the flat-area gain of
// each pixel's own luminance, whatever its neighbours.
TEST(SubSharpen, PullZeroIgnoresTheNeighbourhood)
{
    const Image in = optest::randomImage(13, 11, 6);
    const Image out = optest::applied("MP_calcPixelSubSharpen", in, *subSharpen(0.7f, 0.0f));
    Image alone(1, 1);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            std::copy(in.at(x, y), in.at(x, y) + 3, alone.data());
            const Image single = optest::applied("MP_calcPixelSubSharpen", alone, *subSharpen(0.7f, 0.0f));
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(out.at(x, y)[k], single.pixels[k]) << x << "," << y;
        }
}

// The kernel's vector rows, out of place and in place, against its plain rows, bit for bit: every width up
// to 67 (no vector block, one, several, with leftovers of every length), heights 1 to 5, both edge modes,
// on random images and, at every third width, on images of four levels (flat windows and black centres).
void expectVectorRowsEqualPlainRows(const char* kernel, const MP_Params& p, const std::string& name)
{
    for (int w = 1; w <= 67; ++w) {
        Image in = optest::randomImage(w, 1 + w % 5, 200 + w);
        if (w % 3 == 0)
            for (uint16_t& v : in.pixels)
                v = static_cast<uint16_t>(v - v % 16384);
        for (bool panorama : {false, true}) {
            SCOPED_TRACE(name + " width " + std::to_string(w) + (panorama ? " panorama" : ""));
            optest::ScopedPanorama scoped(panorama ? 1 : 0);
            const Image vector = optest::applied(kernel, in, p);
            Image inPlace = in;
            auto record = std::make_unique<MP_Params>(p);
            ASSERT_EQ(optest::run(kernel, inPlace, inPlace, *record), MP_SUCCESS);
            optest::ScopedVectorCap plain;
            const Image expected = optest::applied(kernel, in, p);
            ASSERT_EQ(vector, expected);
            ASSERT_EQ(inPlace, expected);
        }
    }
}

// Strengths from full to slight, with masking curves that keep, mix in and weaken the stretch, unblended
// and blended (a layer mode, an opacity below 100, a soft shape).
TEST(Sharpen, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float strength;
        std::array<float, 12> knots;
        float mode, opacity;
        bool shape;
    } cases[] = {
        {"full", 1.0f, frametest::flatKnots(1.0f), 0.0f, 100.0f, false},
        {"curve", 0.7f, optest::kDiagonalKnots, 0.0f, 100.0f, false},
        {"half mask", 0.3f, frametest::flatKnots(0.4f), 0.0f, 100.0f, false},
        {"opacity", 0.9f, optest::kDiagonalKnots, 0.0f, 60.0f, false},
        {"mode and shape", 0.8f, frametest::flatKnots(1.0f), 1.0f, 70.0f, true},
    };
    for (const Case& c : cases) {
        auto p = sharpen(c.strength);
        optest::setCurve(*p, 1, c.knots);
        optest::setLayer(*p, 2, c.mode, c.opacity);
        if (c.shape)
            driverchecks::addShape(*p, 3);
        expectVectorRowsEqualPlainRows("MP_calcPixelSharpen", *p, c.name);
    }
}

// Pulls from none to the largest, with and without a soft shape (blocks wholly inside, partly and outside).
TEST(SubSharpen, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float amount, pull;
        bool shape;
    } cases[] = {
        {"no pull", 0.8f, 0.0f, false},
        {"pull", 0.6f, 0.7f, false},
        {"largest pull", 1.0f, 1.5f, false},
        {"shape", 0.6f, 1.0f, true},
    };
    for (const Case& c : cases) {
        auto p = subSharpen(c.amount, c.pull);
        if (c.shape)
            driverchecks::addShape(*p, 2);
        expectVectorRowsEqualPlainRows("MP_calcPixelSubSharpen", *p, c.name);
    }
}

}  // namespace
