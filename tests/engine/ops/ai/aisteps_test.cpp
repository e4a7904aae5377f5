// The network tone-mapping step and AI MD sharpen: the identity pre-curve, the source a step leaves alone,
// and which slot the MD sharpen quality picks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/netslots.h"
#include "engine/ops/ai/ai_test_util.h"
#include "engine/ops/ai/drivers.h"

namespace {

using aitest::Net;
using optest::Image;

std::unique_ptr<MP_Params> stepRecord(float intensity, float preCurve)
{
    auto p = optest::newParams();
    p->p[1][0] = intensity;
    p->p[2][0] = preCurve;
    optest::setCurve(*p, 5, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1});
    optest::setLayer(*p, 6, 0, 100);
    p->previewscalingfactor = 1.0f;
    return p;
}

Image step(const Image& in, MP_Params& p, int slot)
{
    Image src = in, out(in.width, in.height);
    EXPECT_EQ(MP_calcAITonemapStep(in.width, in.height, src.data(), out.data(), 6, 6, &p, slot), 0);
    EXPECT_EQ(src, in);  // the pre-curve bends a copy, never the caller's source
    return out;
}

// p[2][0] = 0.25 gives knots on the diagonal: without a network the step returns the source up to the
// float round trip; a higher value darkens.
TEST(AITonemapStep, PreCurveIsTheIdentityAtAQuarter)
{
    MP_UI_ClearAINets();
    const Image in = optest::randomImage(17, 11, 3);
    const Image same = step(in, *stepRecord(0.7f, 0.25f), -1);
    EXPECT_LE(optest::largestDifference(same, in), 2);
    const Image darker = step(in, *stepRecord(0.7f, 1.0f), 60);
    long long sumIn = 0, sumOut = 0;
    for (size_t i = 0; i < in.pixels.size(); ++i)
        sumIn += in.pixels[i], sumOut += darker.pixels[i];
    EXPECT_LT(sumOut, sumIn);
}

TEST(AITonemapStep, NetworkOutOfPlaceEqualsInPlace)
{
    MP_UI_ClearAINets();
    Net::make(3, 3, 3, 1, 3).randomise(11).registerIn(62);
    const Image in = optest::randomImage(19, 9, 4);
    auto p = stepRecord(0.9f, 0.6f);
    const Image out = step(in, *p, 62);
    Image work = in;
    ASSERT_EQ(MP_calcAITonemapStep(in.width, in.height, work.data(), work.data(), 6, 6, p.get(), 62), 0);
    EXPECT_EQ(work, out);
    EXPECT_GT(optest::largestDifference(out, step(in, *p, -1)), 100);
    MP_UI_ClearAINets();
}

// The plain mix of the step in lanes against the channel loop, bit for bit: every width up to 67 (no lane
// block, one, several, leftovers of every length) with a network in the slot, intensities that keep the mix
// inside 0..1 and one above 1 that drives it past both ends.
TEST(AITonemapStep, VectorRowsEqualThePlainRows)
{
    MP_UI_ClearAINets();
    Net::make(3, 3, 3, 1, 3).randomise(17).registerIn(62);
    struct Case {
        float intensity, preCurve;
    };
    for (const Case& c : {Case{0.9f, 0.6f}, Case{0.35f, 0.25f}, Case{1.6f, 1.0f}})
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE("intensity " + std::to_string(c.intensity) + " width " + std::to_string(w));
            const Image in = optest::randomImage(w, 1 + w % 3, 70 + w);
            auto p = stepRecord(c.intensity, c.preCurve);
            const Image vector = step(in, *p, 62);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, step(in, *p, 62));
        }
    MP_UI_ClearAINets();
}

// Quality to slot: 50 below 0.33, 51 from 0.33, 52 from about 0.6633, 53 from about 0.9967. With every slot
// filled the result equals the one with only the chosen slot filled; with that slot empty the source comes
// back through the blend.
TEST(AIMDSharpen, QualityPicksTheSlot)
{
    struct Case {
        float quality;
        int slot;
    } cases[] = {{0.0f, 50}, {0.3299f, 50}, {0.33f, 51}, {0.6632f, 51}, {0.664f, 52}, {0.9966f, 52}, {0.9967f, 53}, {1.0f, 53}};
    const Image in = optest::randomImage(15, 12, 5);
    Net nets[4];
    for (int k = 0; k < 4; ++k)
        nets[k] = Net::make(3, 3, 3, 1, 3).randomise(50u + k);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(MP_AIMDSharpenSlot(c.quality), c.slot);
        auto p = optest::newParams();
        p->p[0][0] = c.quality;
        p->p[1][0] = 1.0f;
        optest::setCurve(*p, 2, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1});
        optest::setLayer(*p, 3, 0, 100);
        MP_UI_ClearAINets();
        for (int k = 0; k < 4; ++k)
            nets[k].registerIn(50 + k);
        const Image all = optest::applied("MP_calcPixelAIMDSharpen", in, *p);
        MP_UI_ClearAINets();
        nets[c.slot - 50].registerIn(c.slot);
        EXPECT_EQ(optest::applied("MP_calcPixelAIMDSharpen", in, *p), all);
        MP_UI_ClearAINets();
        for (int k = 0; k < 4; ++k)
            if (50 + k != c.slot)
                nets[k].registerIn(50 + k);
        EXPECT_LE(optest::largestDifference(optest::applied("MP_calcPixelAIMDSharpen", in, *p), in), 1);
    }
    MP_UI_ClearAINets();
    EXPECT_EQ(MP_AIMDSharpenSlot(-0.1f), -1);
}

}  // namespace
