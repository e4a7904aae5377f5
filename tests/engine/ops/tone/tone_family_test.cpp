// Properties every operator of the family keeps: a run in place (source = destination) equals the run
// out of place, and the result never depends on the thread count; in the plain and in the blending form.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

// Runs a table of tone operators through the same checks, with recordOf turning each row into a
// fresh parameter record for every case. The first two tests leave the comparison to the optest
// helpers, while the shape and layer tests work out the expected pixels from a plain run and the
// round-tripped source. Rows without a layer block take part in the plain form only, and the shape
// test skips them. The last test picks its operator by position, so the order of the table
// matters.
constexpr std::array<float, 12> kBrighterKnots = {0.0f, 0.1f, 0.2f, 0.35f, 0.4f, 0.6f,
                                                  0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f};

struct Operator {
    const char* kernel;
    // Names the control block that setLayer fills with method and opacity; the shape test puts its
    // geometry into the block after it, layerBlock + 1.
    int layerBlock;                      // -1: the operator has no layer control
    std::function<void(MP_Params&)> set;  // non-neutral controls
};

const Operator kOperators[] = {
    {"MP_calcPixelbwpoint", -1, [](MP_Params& p) { p.lummin = 0.1f, p.lummax = 0.8f; }},
    {"MP_calcPixelmanualbwpoint", 2, [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f; }},
    {"MP_calcPixelautomaticbwpoint", 0, [](MP_Params& p) { p.lummin = 0.15f, p.lummax = 0.7f; }},
    {"MP_calcPixelManualRGBpoint", 6,
     [](MP_Params& p) {
         // Blocks 0 to 5 get 0.2 up to 0.7, each a different value; block 6 behind them is left
         // for the layer.
         for (int b = 0; b < 6; ++b)
             p.p[b][0] = 0.2f + 0.1f * b;
     }},
    {"MP_calcPixelpercentbwpoint", 3, [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.4f, p.p[2][0] = 0.8f; }},
    {"MP_calcPixelExposureValue", 2, [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.7f; }},
    {"MP_calcPixelExposureValue", 2, [](MP_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.5f; }},
    {"MP_calcPixelSyntheticExposePicture", -1, [](MP_Params& p) { p.p[0][0] = 0.8f; }},
    {"MP_calcPixelSyntheticExposePicture", -1, [](MP_Params& p) { p.p[0][0] = 0.2f; }},
    {"MP_calcPixelReExposePicture", -1, [](MP_Params& p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.7f; }},
    {"MP_calcPixelGradationLagrange", 1, [](MP_Params& p) { optest::setCurve(p, 0, kBrighterKnots); }},
    {"MP_calcPixelLogGradationLagrange", 1, [](MP_Params& p) { optest::setCurve(p, 0, kBrighterKnots); }},
    {"MP_calcPixelGradationHSLLagrange", 1, [](MP_Params& p) { optest::setCurve(p, 0, kBrighterKnots); }},
    {"MP_calcPixelGradationHSVLagrange", 1, [](MP_Params& p) { optest::setCurve(p, 0, kBrighterKnots); }},
    {"MP_calcPixelAddGrain", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.2f;
         optest::setCurve(p, 2, kBrighterKnots);  // a masking curve between 0.1 and 1: the masked form
     }},
    // Light and shadow
    {"MP_calcPixelLightShadow", 4, [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.1f, p.p[2][0] = 0.7f, p.p[3][0] = 0.3f; }},
    {"MP_calcPixelColorLightShadow", 2, [](MP_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.2f; }},
    // Basic tools
    {"MP_calcPixelBasicTools", 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.4f;
         optest::setCurve(p, 3, kBrighterKnots);
     }},
    {"MP_calcPixelDynamicLuminance", 2, [](MP_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.4f; }},
    {"MP_calcPixelAdjustLuminance", 8,
     [](MP_Params& p) {
         // Eight different values, 0.15 up to 0.85; one more round would write into layer block 8.
         for (int k = 0; k < 8; ++k)
             p.p[k][0] = 0.15f + 0.1f * k;
     }},
    {"MP_calcPixelColorGradation", 3,
     [](MP_Params& p) {
         optest::setCurve(p, 0, kBrighterKnots);
         optest::setCurve(p, 1, optest::kDiagonalKnots);
         optest::setCurve(p, 2, kBrighterKnots);
     }},
    {"MP_calcPixelLogColorGradation", 3,
     [](MP_Params& p) {
         optest::setCurve(p, 0, kBrighterKnots);
         optest::setCurve(p, 1, optest::kDiagonalKnots);
         optest::setCurve(p, 2, kBrighterKnots);
     }},
};

// The record of a case: the operator's controls and its layer control, opacity 100 for the plain form and
// 60 for the blending form.
std::unique_ptr<MP_Params> recordOf(const Operator& op, bool blending)
{
    auto p = optest::newParams();
    op.set(*p);
    // A row with -1 returns the same record for both values of blending, so the loops below skip
    // its second round instead of repeating the first.
    if (op.layerBlock >= 0)
        optest::setLayer(*p, op.layerBlock, 0.0f, blending ? 60.0f : 100.0f);
    return p;
}

TEST(ToneFamily, InPlaceEqualsOutOfPlace)
{
    const Image in = optest::randomImage(45, 23, 11);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            if (blending && op.layerBlock < 0)
                continue;
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            optest::expectInPlaceEqualsOutOfPlace(op.kernel, in, *recordOf(op, blending));
        }
    }
}

TEST(ToneFamily, ResultDoesNotDependOnTheThreadCount)
{
    // 67 is prime, so no thread count from 2 to 66 can split the rows evenly.
    const Image in = optest::randomImage(61, 67, 23);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            if (blending && op.layerBlock < 0)
                continue;
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            optest::expectSameForEveryThreadCount(op.kernel, in, *recordOf(op, blending));
        }
    }
}

TEST(ToneFamily, EmptyImagesChangeNothingAndSucceed)
{
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.kernel);
        auto params = recordOf(op, false);
        // Source and destination are this same buffer, and its values are non-zero, so clearing it
        // would show as well as writing a pixel.
        uint16_t guard[3] = {1, 2, 3};
        // Zero width, zero height and both. The spelled-out std::pair gives the list its element
        // type, which the bare braces could not do alone.
        for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {0, 0}})
            EXPECT_EQ(MP_calcKernelCPU(op.kernel, w, h, guard, guard, 6, 6, params.get(), -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(guard[0], 1);
        EXPECT_EQ(guard[2], 3);
    }
}

// Shape 0 of a geometry block: additive, a hard ellipse of half-size 0.25 x 0.5 centred in the left half.
void setShape(MP_Params& p, int block, float opacity)
{
    // All eight values are written on every call, so a record can be reused with only the opacity,
    // the sixth value, changed.
    const float shape[8] = {1.0f, 0.25f, 0.5f, 0.0f, 0.5f, opacity, 0.25f, 0.5f};
    for (int i = 0; i < 8; ++i)
        p.p[block][i] = shape[i];
}

// A shape of opacity g mixes source and result by g inside it; outside it the source stays. At g = 0 the
// whole picture keeps the source.
TEST(ToneFamily, LocalShapeOpacityMixesSourceAndResult)
{
    const Image in = optest::randomImage(48, 20, 31);
    // Pixels an operator leaves alone are still expected to come back as roundTrip(v), so this
    // image and not the raw input is the reference for "source stays".
    Image roundTrip = in;
    for (uint16_t& v : roundTrip.pixels)
        v = optest::roundTrip(v);
    for (const Operator& op : kOperators) {
        if (op.layerBlock < 0)
            continue;
        auto params = recordOf(op, false);
        setShape(*params, op.layerBlock + 1, 0.0f);
        EXPECT_EQ(optest::applied(op.kernel, in, *params), roundTrip) << op.kernel;

        // Needs a new record, since params already carries a shape at this point.
        const Image plain = optest::applied(op.kernel, in, *recordOf(op, false));
        for (float g : {0.5f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << op.kernel << " shape opacity " << g);
            setShape(*params, op.layerBlock + 1, g);
            const Image shaped = optest::applied(op.kernel, in, *params);
            // The ellipse ends at half the width, column 24 of 48, so column 40 lies outside it in
            // every row.
            for (int y = 0; y < in.height; ++y)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(shaped.at(40, y)[c], roundTrip.at(40, y)[c]) << y;  // outside
            // The centre is at 0.25 * 48 = 12 and 0.5 * 20 = 10. With a source of 20000 and a
            // plain result of 30000, g = 0.5 expects 25000 and g = 1 expects 30000, each within
            // one step.
            for (int c = 0; c < 3; ++c)  // the centre
                ASSERT_NEAR(shaped.at(12, 10)[c], (1.0f - g) * roundTrip.at(12, 10)[c] + g * plain.at(12, 10)[c], 1)
                    << c;
        }
    }
}

TEST(ToneFamily, LayerMethodBlendsTheResultOverTheSource)
{
    // Mode 4 is the mean of source and result.
    const Image in = optest::randomImage(40, 9, 2);
    const Operator& manual = kOperators[1];
    auto params = recordOf(manual, false);
    const Image plain = optest::applied(manual.kernel, in, *params);
    // Overwrites the layer settings in the record that produced plain, so that run has to come
    // first; the other controls stay equal, and only the method separates the two images.
    optest::setLayer(*params, manual.layerBlock, 4.0f, 100.0f);
    const Image mean = optest::applied(manual.kernel, in, *params);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(mean.pixels[i], (optest::roundTrip(in.pixels[i]) + plain.pixels[i]) / 2.0, 1.0) << i;
}

}  // namespace
