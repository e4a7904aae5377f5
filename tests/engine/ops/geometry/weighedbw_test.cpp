// The weighted black and white points: the points they write, the fixed-point opacity mix, the half
// strength from the histogram, memory failure, and the composite frame's result step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/ops/geometry/composite.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kWeighedBW = "MP_calcPixelWeighedBW";
constexpr const char* kHalfWeighedBW = "MP_calcPixelHalfWeighedBW";

std::unique_ptr<MP_Params> spread(float s, float opacity = 100.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = s;
    optest::setLayer(*p, 1, 0.0f, opacity);
    return p;
}

TEST(GeometryWeighedBW, SpreadZeroIsTheIdentityWithinOneUnit)
{
    const optest::Image in = optest::randomImage(30, 20, 61);
    auto p = spread(0.0f);
    optest::Image out(in.width, in.height);
    optest::Image work = in;
    ASSERT_EQ(optest::run(kWeighedBW, work, out, *p), MP_SUCCESS);
    EXPECT_EQ(p->lummin, 0.0f);
    EXPECT_EQ(p->lummax, 1.0f);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(out.pixels[i], in.pixels[i], 1) << i;
}

// Opacity 50 % without shapes or blend mode: (8192 result + 8192 source) >> 14 exactly.
TEST(GeometryWeighedBW, HalfOpacityMixesInFourteenBitFixedPoint)
{
    const optest::Image in = optest::randomImage(30, 20, 62);
    const optest::Image full = optest::applied(kWeighedBW, in, *spread(0.3f));
    const optest::Image half = optest::applied(kWeighedBW, in, *spread(0.3f, 50.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(half.pixels[i], (8192 * full.pixels[i] + 8192 * in.pixels[i]) >> 14) << i;
}

TEST(GeometryWeighedBW, WritesThePointsOnlyIntoTheRecordItIsGiven)
{
    optest::Image in = optest::randomImage(8, 8, 63);
    optest::Image out(8, 8);
    auto own = spread(0.4f);
    own->lummin = 0.25f;
    own->lummax = 0.75f;
    MP_Params copy = *own;
    ASSERT_EQ(MP_calcPixelWeighedBW(8, 8, in.data(), out.data(), 6, 6, &copy), MP_SUCCESS);
    EXPECT_FLOAT_EQ(copy.lummin, 0.45f * 0.4f);
    EXPECT_FLOAT_EQ(copy.lummax, 1.0f - 0.45f * 0.4f);
    EXPECT_EQ(own->lummin, 0.25f);
    EXPECT_EQ(own->lummax, 0.75f);
}

TEST(GeometryWeighedBW, HalfWeighedOnFlatGreyGivesHalfTheStretch)
{
    optest::Image in(9, 8);
    std::fill(in.pixels.begin(), in.pixels.end(), 32768);
    auto p = spread(0.0f);
    optest::Image out(9, 8);
    ASSERT_EQ(optest::run(kHalfWeighedBW, in, out, *p), MP_SUCCESS);
    EXPECT_FLOAT_EQ(p->lummin, 32767.0f / 65535.0f);
    EXPECT_FLOAT_EQ(p->lummax, 32768.0f / 65535.0f);
    for (uint16_t v : out.pixels)
        ASSERT_EQ(v, 49151);
}

// Seven rows in eight histogram bands leave one band without rows; its table must not keep the counts of
// the run before (a tall random image).
TEST(GeometryWeighedBW, RowlessHistogramBandKeepsNoCountsOfTheRunBefore)
{
    optest::applied(kHalfWeighedBW, optest::randomImage(40, 64, 66), *spread(0.5f));
    optest::Image in(9, 7);
    std::fill(in.pixels.begin(), in.pixels.end(), 32768);
    auto p = spread(0.0f);
    optest::Image out(9, 7);
    ASSERT_EQ(optest::run(kHalfWeighedBW, in, out, *p), MP_SUCCESS);
    EXPECT_FLOAT_EQ(p->lummin, 32767.0f / 65535.0f);
    EXPECT_FLOAT_EQ(p->lummax, 32768.0f / 65535.0f);
}

// Every block these drivers allocate: the stretch table or the temporary image (WeighedBW without and
// with a blend), the histogram tables (HalfWeighedBW).
TEST(GeometryWeighedBW, RefusedMemoryReturnsOutOfMemoryAndLeavesTheDestination)
{
    struct Case {
        const char* kernel;
        float opacity;
    };
    for (const Case& c : {Case{kWeighedBW, 100.0f}, Case{kWeighedBW, 50.0f}, Case{kHalfWeighedBW, 100.0f}}) {
        optest::Image in = optest::randomImage(10, 10, 64);
        optest::Image out = optest::randomImage(10, 10, 65);
        const optest::Image before = out;
        auto p = spread(0.5f, c.opacity);
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(c.kernel, in, out, *p), MP_OUTOFMEMORY) << c.kernel << " " << c.opacity;
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(out, before) << c.kernel << " " << c.opacity;
    }
}

TEST(GeometryComposite, NeutraliseClearsTheStepsLayerControlAndShapes)
{
    auto p = optest::newParams();
    optest::setLayer(*p, 3, 7.0f, 40.0f);
    p->p[4][0] = 1.0f;
    p->p[4][255] = 2.0f;
    p->p[2][0] = 0.7f;
    MP_CompositeNeutralise(*p, 3, 4);
    EXPECT_EQ(p->p[3][0], 0.0f);
    EXPECT_EQ(p->p[3][1], 100.0f);
    EXPECT_EQ(p->p[4][0], 0.0f);
    EXPECT_EQ(p->p[4][255], 0.0f);
    EXPECT_EQ(p->p[2][0], 0.7f);
}

}  // namespace
