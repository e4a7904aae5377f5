// AI denoise with tiny networks in its slots: which networks the strength picks and how their results mix,
// the empty upper slot, the masking curve, and working images that survive networks whose features run the
// HD operators.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/buffers.h"
#include "engine/core/netslots.h"
#include "engine/ops/ai/ai_test_util.h"
#include "engine/ops/ai/network_state.h"

namespace {

using aitest::Net;
using optest::Image;

// Strength, a flat masking curve of y, no blend mode, opacity 100, no shapes.
std::unique_ptr<MP_Params> record(float strength, float y = 1.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = strength;
    optest::setCurve(*p, 1, {0, y, 0.2f, y, 0.4f, y, 0.6f, y, 0.8f, y, 1, y});
    optest::setLayer(*p, 2, 0, 100);
    p->previewscalingfactor = 1.0f;
    return p;
}

// The mix w A + (1 - w) B of two 16-bit images as the blend forms it, clamped and truncated.
Image mixed(const Image& a, const Image& b, float w)
{
    Image out = a;
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const float v = a.pixels[i] * 1.5259022e-05f * w + b.pixels[i] * 1.5259022e-05f * (1.0f - w);
        out.pixels[i] = static_cast<uint16_t>(std::clamp(v * 65535.0f, 0.0f, 65535.0f));
    }
    return out;
}

class AIDenoise : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_ClearAINets();
        for (int slot = 0; slot < 20; ++slot)
            nets[slot] = Net::make(3, 3, 3, 1, 3).randomise(100u + slot);
    }
    void TearDown() override { MP_UI_ClearAINets(); }

    void fill(int from, int to)
    {
        for (int slot = from; slot <= to; ++slot)
            nets[slot].registerIn(slot);
    }

    Net nets[20];
    const Image in = optest::randomImage(23, 19, 5);
};

// Strength to the networks of quality n (slots 5 i + n - 1) and the share w of the lower image; the lower
// image of strengths below 0.25 is the source.
TEST_F(AIDenoise, StrengthPicksTwoLevelsAndMixesThem)
{
    fill(0, 19);
    struct Case {
        const char* kernel;
        float strength;
        int lower;  // -1: the source
        int upper;
        float w;
    } cases[] = {
        {"MP_calcPixelDeNoiseAIQ1", 0.0f, -1, 0, 1.0f},   {"MP_calcPixelDeNoiseAIQ1", 0.25f, 0, 5, 1.0f},
        {"MP_calcPixelDeNoiseAIQ1", 0.5f, 5, 10, 1.0f},   {"MP_calcPixelDeNoiseAIQ1", 0.75f, 10, 15, 1.0f},
        {"MP_calcPixelDeNoiseAIQ1", 1.0f, 10, 15, 0.0f},  {"MP_calcPixelDeNoiseAIQ1", 0.125f, -1, 0, 0.5f},
        {"MP_calcPixelDeNoiseAIQ2", 0.6f, 6, 11, 0.6f},   {"MP_calcPixelDeNoiseAIQ3", 0.3f, 2, 7, 0.8f},
        {"MP_calcPixelDeNoiseAIQ4", 0.9f, 13, 18, 0.4f},  {"MP_calcPixelDeNoiseAIQ1", 1.2f, 10, 15, -0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + " " + std::to_string(c.strength));
        const Image a = c.lower < 0 ? in : nets[c.lower].apply(in, 1.0f);
        const Image b = nets[c.upper].apply(in, 1.0f);
        const Image out = optest::applied(c.kernel, in, *record(c.strength));
        EXPECT_LE(optest::largestDifference(out, mixed(a, b, c.w)), 1);
        if (c.w == 1.0f && c.lower < 0) {
            EXPECT_LE(optest::largestDifference(out, in), 1);
        }
    }
}

TEST_F(AIDenoise, EmptyUpperSlotMixesTheLowerResultWithTheSource)
{
    fill(0, 9);
    const Image out = optest::applied("MP_calcPixelDeNoiseAIQ1", in, *record(0.6f));
    EXPECT_LE(optest::largestDifference(out, mixed(nets[5].apply(in, 1.0f), in, 0.6f)), 1);
}

TEST_F(AIDenoise, MaskingCurveOfZeroReturnsTheSource)
{
    fill(0, 19);
    for (float s : {0.3f, 0.8f}) {
        const Image out = optest::applied("MP_calcPixelDeNoiseAIQ1", in, *record(s, 0.0f));
        EXPECT_LE(optest::largestDifference(out, in), 1) << s;
    }
}

// Feature planes 7 and 8 come from the HD sharpener and denoiser, which take the engine scratch buffer; the
// mix still equals the one of the two networks run on their own.
TEST_F(AIDenoise, WorkingImagesSurviveNetworksWhoseFeaturesRunHdOperators)
{
    const uint64_t hdPlanes = MP_NN_PlaneBit(7) | MP_NN_PlaneBit(8);
    for (int slot : {5, 10})
        (nets[slot] = Net::make(3, 3, 3, 1, 3, 6, hdPlanes).randomise(300u + slot)).registerIn(slot);
    const Image expected = mixed(nets[5].apply(in, 1.0f), nets[10].apply(in, 1.0f), 0.4f);
    const Image out = optest::applied("MP_calcPixelDeNoiseAIQ1", in, *record(0.65f));
    EXPECT_LE(optest::largestDifference(out, expected), 1);
}

TEST_F(AIDenoise, InPlaceThreadsAndMemoryFailure)
{
    fill(0, 19);
    auto p = record(0.4f);
    optest::expectInPlaceEqualsOutOfPlace("MP_calcPixelDeNoiseAIQ2", in, *p);
    optest::expectSameForEveryThreadCount("MP_calcPixelDeNoiseAIQ2", in, *p);
    Image out = in;
    Image dst(in.width, in.height);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run("MP_calcPixelDeNoiseAIQ2", out, dst, *p), -1);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(dst, Image(in.width, in.height));
}

}  // namespace
