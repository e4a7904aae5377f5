// Properties every colour operator of this table keeps: a run in place (source = destination) equals the
// run out of place, and the result never depends on the thread count; in the plain and in the blending form.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

// One row of the table that both tests walk: recordOf turns it into a parameter record, so a new
// operator is covered by adding a row.
struct Operator {
    const char* kernel;
    // Index of the parameter block that receives the blend mode and opacity; in each row it comes
    // right after the last block that set fills, e.g. 2 for a row using blocks 0 and 1.
    int layerBlock;
    std::function<void(MP_Params&)> set;  // non-neutral controls
};

const Operator kOperators[] = {
    {"MP_calcPixelGammaColor", 3, [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.8f; }},
    {"MP_calcPixelColorBalance", 3, [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.8f; }},
    {"MP_calcPixelColorExchange", 3, [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.8f; }},
    {"MP_calcPixelColorMix", 2, [](MP_Params& p) { p.p[0][0] = 0.4f, p.p[1][2] = 0.9f, p.p[1][3] = 0.7f, p.p[1][4] = 0.3f; }},
    {"MP_calcPixelColorTemperature", 2,
     [](MP_Params& p) {
         p.p[0][0] = 0.8f;
         // Six x, y pairs: the mask climbs from 0.2 at x = 0 to 1 at 0.4, holds to 0.6 and falls
         // back to 0.2. It never reaches 0, where the operator would leave pixels unchanged and
         // the comparison would prove little.
         optest::setCurve(p, 1, {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f});
     }},
    {"MP_calcPixelHSL", 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.7f, p.p[1][0] = 0.6f, p.p[2][0] = 0.45f;
         optest::setCurve(p, 3, {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f});
     }},
    {"MP_calcPixelRYBHSL", 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f, p.p[1][0] = 0.4f, p.p[2][0] = 0.55f;
         optest::setCurve(p, 3, {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f});
     }},
    {"MP_calcPixelAdjustHSL", 5,
     [](MP_Params& p) {
         p.p[0][0] = 0.7f, p.p[1][0] = 0.6f, p.p[2][0] = 0.7f, p.p[3][0] = 0.2f;
         p.p[4][2] = 0.8f, p.p[4][3] = 0.3f, p.p[4][4] = 0.2f;
     }},
};

// Builds a fresh record on each call, so no control or curve of one operator carries over to the
// next.
std::unique_ptr<MP_Params> recordOf(const Operator& op, bool blending)
{
    auto p = optest::newParams();
    op.set(*p);
    // Mode 0 in both forms; only the opacity differs, 60 percent mixing the result with the source
    // and 100 percent giving the plain form.
    optest::setLayer(*p, op.layerBlock, 0.0f, blending ? 60.0f : 100.0f);
    return p;
}

TEST(ColourOpsProperties, InPlaceEqualsOutOfPlace)
{
    const Image in = optest::randomImage(45, 23, 11);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            // The temporary record lives until the end of this full expression, so the reference
            // stays valid throughout the call.
            optest::expectInPlaceEqualsOutOfPlace(op.kernel, in, *recordOf(op, blending));
        }
    }
}

TEST(ColourOpsProperties, ResultDoesNotDependOnTheThreadCount)
{
    const Image in = optest::randomImage(61, 150, 23);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            // Names the operator and form in a failure message, which would otherwise point only
            // into the shared helper.
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            auto params = recordOf(op, blending);
            optest::expectSameForEveryThreadCount(op.kernel, in, *params);
        }
    }
}

}  // namespace
