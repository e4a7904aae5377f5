// Per-channel levels by sliders (RGB transform) and by the channel histograms (weighted RGB), and the
// result blend family that composite operators share.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kTransform = "MP_calcPixelRGBTransform";
constexpr const char* kWeighed = "MP_calcPixelWeighedRGB";

std::unique_ptr<MP_Params> transformRecord(float black, float gamma, float white)
{
    auto p = optest::newParams();
    for (int c = 0; c < 3; ++c) {
        p->p[3 * c][0] = black;
        p->p[3 * c + 1][0] = gamma;
        p->p[3 * c + 2][0] = white;
    }
    optest::setLayer(*p, 9, 0.0f, 100.0f);
    return p;
}

std::unique_ptr<MP_Params> weighedRecord(float spread)
{
    auto p = optest::newParams();
    p->p[0][0] = p->p[1][0] = p->p[2][0] = spread;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

Image roundTripOf(const Image& in)
{
    Image out = in;
    for (uint16_t& v : out.pixels)
        v = optest::roundTrip(v);
    return out;
}

TEST(RGBTransform, DefaultsGiveTheRoundTrip)
{
    const Image in = optest::randomImage(50, 20, 4);
    EXPECT_EQ(optest::applied(kTransform, in, *transformRecord(0.0f, 0.5f, 1.0f)), roundTripOf(in));
}

TEST(RGBTransform, GammaSliderGivesItsExponent)
{
    // Slider 0.25 gives the exponent 1.350, slider 0.75 gives 0.650.
    const Image in = optest::rowImage({{1000, 20000, 40000}, {52000, 60000, 65535}});
    for (auto [slider, exponent] : {std::pair{0.25f, 1.35}, {0.75f, 0.65}}) {
        const Image out = optest::applied(kTransform, in, *transformRecord(0.0f, slider, 1.0f));
        for (size_t i = 0; i < in.pixels.size(); ++i)
            EXPECT_NEAR(out.pixels[i], std::pow(in.pixels[i] / 65535.0, exponent) * 65535.0, 2.0) << slider;
    }
}

TEST(RGBTransform, BlackAboveWhiteBecomesASteepRampBelowTheWhite)
{
    // White slider 0.5: W = 0.5005; black slider 0.8 lies above it, so B = W - 0.001 and the ramp runs from
    // 0 at 0.975 B to 1 at W.
    const Image in = optest::rowImage({{0, 30000, 31900}, {33000, 40000, 65535}});
    const Image out = optest::applied(kTransform, in, *transformRecord(0.8f, 0.5f, 0.5f));
    const uint16_t expected[] = {0, 0, 0, 65535, 65535, 65535};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(out.pixels[i], expected[i]) << i;
}

TEST(WeighedRGB, StretchesEachChannelFromItsHistogramBlackPoint)
{
    // Two levels of red over half the image each, one level of green and blue everywhere: at the default
    // spread (0.05, 0.29 % of the pixels) the black point sits one step below the lowest level.
    struct Case {
        uint16_t low, high;       // red of the left and right half
        uint16_t green, blue;     // the whole channel
        uint16_t outLow, outHigh, outGreen, outBlue;
    };
    const Case cases[] = {
        {10000, 50000, 1, 40000, 1, 47203, 1, 2},
        {10000, 50000, 60000, 65534, 1, 47203, 11, 32767},
        {0, 50000, 65535, 20000, 0, 50000, 65535, 1},  // half the pixels at 0: red keeps its values
    };
    for (const Case& c : cases) {
        Image in(32, 16);
        for (int y = 0; y < in.height; ++y) {
            for (int x = 0; x < in.width; ++x) {
                uint16_t* p = in.at(x, y);
                p[0] = x < in.width / 2 ? c.low : c.high;
                p[1] = c.green;
                p[2] = c.blue;
            }
        }
        const Image out = optest::applied(kWeighed, in, *weighedRecord(0.05f));
        SCOPED_TRACE(c.low);
        EXPECT_EQ(out.at(0, 3)[0], c.outLow);
        EXPECT_NEAR(out.at(31, 3)[0], c.outHigh, 1);
        EXPECT_EQ(out.at(5, 9)[1], c.outGreen);
        EXPECT_EQ(out.at(5, 9)[2], c.outBlue);
    }
}

// The result blend family: each worker blends the work image over the source with the local shapes of its
// own control block.
TEST(ResultBlendFamily, EachWorkerBlendsByTheShapesOfItsControl)
{
    struct Worker {
        MP_TaskFunc band;
        int control;
    };
    const Worker workers[] = {{MP_WeighedRGBBlendBand, 2}, {MP_RGBTransformBlendBand, 4}, {MP_BlendBandC5, 5},
                              {MP_BlendBandC8, 8},         {MP_BlendBandC9, 9},           {MP_BlendBandC10, 10}};
    const Image in = optest::randomImage(24, 10, 7);
    const Image result = optest::randomImage(24, 10, 8);
    for (const Worker& w : workers) {
        SCOPED_TRACE(w.control);
        for (bool shapeOfOpacityZero : {false, true}) {
            auto params = optest::newParams();
            if (shapeOfOpacityZero) {
                const float shape[8] = {1.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f};
                for (int i = 0; i < 8; ++i)
                    params->p[w.control][i] = shape[i];
            }
            Image out(in.width, in.height);
            MP_BandState s;
            ASSERT_EQ(MP_prepareGeometry(in.width, in.height, w.control, params.get()), MP_SUCCESS);
            MP_FrameSetImages(s, in.width, in.height, in.pixels.data(), out.data(), params.get());
            s.blendMode = 0;
            s.opacity = 0.5f;
            s.table = const_cast<uint16_t*>(result.pixels.data());
            MP_FrameRunRows(w.band, MP_FrameTask(s), in.height, 3);
            for (size_t i = 0; i < in.pixels.size(); ++i) {
                if (shapeOfOpacityZero)
                    ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
                else
                    ASSERT_NEAR(out.pixels[i], (in.pixels[i] + result.pixels[i]) / 2.0, 1.0) << i;
            }
        }
    }
}

struct Operator {
    const char* kernel;
    int layerBlock;
    std::function<std::unique_ptr<MP_Params>()> record;
};

const Operator kOperators[] = {
    {kTransform, 9, [] { return transformRecord(0.1f, 0.3f, 0.9f); }},
    {kWeighed, 3, [] { return weighedRecord(0.4f); }},
};

TEST(RGBTransformFamily, InPlaceEqualsOutOfPlaceAndThreadCountsAgree)
{
    const Image in = optest::randomImage(61, 67, 12);
    for (const Operator& op : kOperators) {
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << op.kernel << " opacity " << opacity);
            auto params = op.record();
            params->p[op.layerBlock][1] = opacity;
            optest::expectSameForEveryThreadCount(op.kernel, in, *params);
            optest::expectInPlaceEqualsOutOfPlace(op.kernel, in, *params);
        }
    }
}

}  // namespace
