// The AI operators by kernel name with tiny networks in their slots: the mix of network result and source
// by the intensity and its exponent, the blue-only members, pass-through for empty slots, the colour-cloud
// and weighted-grey steps of "AI DeHaze" and its untouched source, and memory failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/netslots.h"
#include "engine/ops/ai/ai_test_util.h"
#include "engine/ops/ai/drivers.h"

namespace {

using aitest::flat;
using aitest::Net;
using optest::Image;

struct Member {
    const char* kernel;
    int slot;
};

const Member kMembers[] = {
    {"MP_calcPixelAIJpgArtifacts", 30}, {"MP_calcPixelAIDayToNight", 31},   {"MP_calcPixelAIOptimize", 32},
    {"MP_calcPixelAISunlight", 33},     {"MP_calcPixelAICompress", 34},     {"MP_calcPixelAIMicrodetails", 35},
    {"MP_calcPixelAISharpen", 36},      {"MP_calcPixelAIDenoise", 37},      {"MP_calcPixelAIGlamour", 38},
    {"MP_calcPixelAIDetails", 39},      {"MP_calcPixelAIColorBalance", 40}, {"MP_calcPixelAIColorAge", 41},
    {"MP_calcPixelAIBlueShadow", 42},   {"MP_calcPixelAIDeHaze", 43},       {"MP_calcPixelAIHDRContrast", 44},
};

// Intensity, a flat masking curve of 1, no blend mode, opacity 100, no shapes.
std::unique_ptr<MP_Params> record(float intensity)
{
    auto p = optest::newParams();
    p->p[0][0] = intensity;
    optest::setCurve(*p, 1, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1});
    optest::setLayer(*p, 2, 0, 100);
    p->previewscalingfactor = 1.0f;
    return p;
}

// The sub-operators of "AI DeHaze", recorded instead of run: the colour clouds darken by a quarter, the
// weighted grey keeps its image.
struct SubCalls {
    int clouds = 0, grey = 0;
    bool cloudsInPlace = false;
    float greyOpacity = -1.0f;
} g_calls;

int fakeClouds(int w, int h, unsigned short* s, unsigned short* d, int, int, MP_Params*)
{
    ++g_calls.clouds;
    g_calls.cloudsInPlace = s == d;
    for (size_t i = 0; i < static_cast<size_t>(w) * h * 3; ++i)
        d[i] = static_cast<unsigned short>(s[i] - s[i] / 4);
    return 0;
}

int fakeGrey(int, int, unsigned short*, unsigned short*, int, int, MP_Params* p)
{
    ++g_calls.grey;
    g_calls.greyOpacity = p->p[1][1];
    return 0;
}

class AIOperators : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_ClearAINets();
        g_calls = SubCalls{};
        MP_SetKernelDriverForTests("MP_calcPixelColorClouds", fakeClouds);
        MP_SetKernelDriverForTests("MP_calcPixelWeighedBW", fakeGrey);
    }
    void TearDown() override
    {
        MP_SetKernelDriverForTests("MP_calcPixelColorClouds", saved_clouds_);
        MP_SetKernelDriverForTests("MP_calcPixelWeighedBW", saved_grey_);
        MP_UI_ClearAINets();
    }
    MP_KernelDriver saved_clouds_ = MP_FindKernelDriver("MP_calcPixelColorClouds");
    MP_KernelDriver saved_grey_ = MP_FindKernelDriver("MP_calcPixelWeighedBW");
};

TEST_F(AIOperators, ZeroNetworkWritesHalfAtFullIntensity)
{
    Net::make(1, 1, 3, 1, 3).registerIn(30);
    const Image out = optest::applied("MP_calcPixelAIJpgArtifacts", optest::randomImage(9, 7, 1), *record(1.0f));
    for (uint16_t v : out.pixels)
        ASSERT_NEAR(v, 32767, 1);
}

TEST_F(AIOperators, IntensityZeroReturnsTheSource)
{
    const Image in = optest::randomImage(12, 10, 2);
    for (const Member& m : kMembers) {
        Net net = Net::make(3, 3, 3, 1, 3, 5);
        net.randomise(static_cast<uint32_t>(m.slot)).registerIn(m.slot);
        EXPECT_LE(optest::largestDifference(optest::applied(m.kernel, in, *record(0.0f)), in), 2) << m.kernel;
    }
}

TEST_F(AIOperators, EmptySlotPassesTheImageThrough)
{
    const Image in = optest::randomImage(10, 9, 3);
    for (const Member& m : kMembers)
        EXPECT_LE(optest::largestDifference(optest::applied(m.kernel, in, *record(1.0f)), in), 2) << m.kernel;
    EXPECT_EQ(g_calls.clouds, 0);
}

TEST_F(AIOperators, IntensityExponentsOfDayToNightAndDenoise)
{
    const struct {
        const char* kernel;
        int slot;
        float value, weight;
    } cases[] = {{"MP_calcPixelAIDayToNight", 31, 0.5f, std::pow(0.5f, 0.75f)},
                 {"MP_calcPixelAIDenoise", 37, 0.25f, 0.5f}};
    const Image in = flat(4, 3, 10000, 40000, 60000);
    for (const auto& c : cases) {
        Net::make(1, 1, 3, 1, 3).registerIn(c.slot);
        auto params = record(c.value);
        // Knots that the member's factors (0.5, 0.9, 0.8, 0.2 for "AI Denoise") turn into a flat curve of 1,
        // so that the network's result reaches the mix whole.
        if (c.slot == 37)
            optest::setCurve(*params, 1, {0, 2.0f, 0.2f, 1 / 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 1 / 0.8f, 1, 1 / 0.2f});
        const Image out = optest::applied(c.kernel, in, *params);
        const float n = 32767 * 1.5259022e-05f;
        for (int ch = 0; ch < 3; ++ch) {
            const float s = in.pixels[ch] * 1.5259022e-05f;
            const float expected = (n * c.weight + (1.0f - c.weight) * s) * 65535.0f;
            EXPECT_NEAR(out.pixels[ch], expected, 1.0f) << c.kernel << " channel " << ch;
        }
    }
}

TEST_F(AIOperators, BlueShadowChangesOnlyBlues)
{
    Net net = Net::make(1, 1, 3, 1, 3, 4);
    net.randomise(5).registerIn(42);
    // Red, green (120 degrees), yellow, grey, then a saturated blue of 230 degrees.
    const Image in = optest::rowImage(
        {{60000, 1000, 1000}, {0, 50000, 0}, {50000, 50000, 0}, {30000, 30000, 30000}, {0, 16383, 65535}});
    const Image out = optest::applied("MP_calcPixelAIBlueShadow", in, *record(1.0f));
    for (int x = 0; x < 4; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.at(x, 0)[c], in.at(x, 0)[c], 1) << "pixel " << x;
    int blueChange = 0;
    for (int c = 0; c < 3; ++c)
        blueChange = std::max(blueChange, std::abs(out.at(4, 0)[c] - in.at(4, 0)[c]));
    EXPECT_GT(blueChange, 100);
}

// "AI DeHaze" runs its colour clouds on the buffer it works on; with a separate destination that buffer
// is the destination, so the caller's source stays as it was and the result is the in-place one.
TEST_F(AIOperators, DeHazeLeavesASeparateSourceUntouched)
{
    Net net = Net::make(1, 1, 3, 1, 3, 4);
    net.randomise(8).registerIn(43);
    const Image in = optest::randomImage(11, 6, 9);
    Image source = in;
    Image separate(in.width, in.height);
    auto params = record(0.5f);
    ASSERT_EQ(optest::run("MP_calcPixelAIDeHaze", source, separate, *params), MP_SUCCESS);
    EXPECT_EQ(source, in);
    EXPECT_EQ(g_calls.clouds, 1);
    EXPECT_TRUE(g_calls.cloudsInPlace);
    EXPECT_EQ(g_calls.grey, 1);
    EXPECT_FLOAT_EQ(g_calls.greyOpacity, 50.0f);
    Image inPlace = in;
    ASSERT_EQ(optest::run("MP_calcPixelAIDeHaze", inPlace, inPlace, *record(0.5f)), MP_SUCCESS);
    EXPECT_EQ(separate, inPlace);
    EXPECT_NE(separate, in);
}

TEST_F(AIOperators, SameResultForEveryThreadCount)
{
    const Image in = optest::randomImage(17, 150, 10);
    for (const Member& m : {kMembers[0], kMembers[14]}) {
        Net net = Net::make(3, 3, 3, 2, 3, 14);
        net.randomise(13).registerIn(m.slot);
        optest::expectSameForEveryThreadCount(m.kernel, in, *record(0.7f));
    }
    // A single-pass member reads every pixel before it writes it; the two-pass members run their second
    // network pass on the buffer the first band pass wrote, so only they differ in place.
    optest::expectInPlaceEqualsOutOfPlace(kMembers[0].kernel, in, *record(0.7f));
}

TEST_F(AIOperators, WorkImageRefusedLeavesTheDestination)
{
    Net::make(1, 1, 3, 1, 3).registerIn(30);
    Net::make(1, 1, 3, 1, 3).registerIn(43);
    const Image in = optest::randomImage(5, 5, 11);
    for (const char* kernel : {"MP_calcPixelAIJpgArtifacts", "MP_calcPixelAIDeHaze"}) {
        Image source = in, destination(5, 5);
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(kernel, source, destination, *record(1.0f)), MP_OUTOFMEMORY) << kernel;
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(destination, Image(5, 5)) << kernel;
        EXPECT_EQ(g_calls.clouds, 0);
    }
}

// The blend of source and network result in lanes against the pixel loop, bit for bit: every width up to 67
// (no lane block, one, several, a second step of pixels with leftovers), "Normal", per-channel modes and a
// mode of the whole pixel, opacities below 100, a soft shape (opacities 0, between 0 and 1, and 1) and in
// place, where each sample is read before it is written.
TEST(AIBlend, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float intensity, mode, opacity;
        bool shaped, inPlace;
    };
    const Case cases[] = {
        {"normal", 0.7f, 0.0f, 100.0f, false, false},
        {"normal faded shaped", 0.37f, 0.0f, 70.0f, true, false},
        {"normal in place", 1.0f, 0.0f, 100.0f, false, true},
        {"hard light", 0.5f, 13.0f, 70.0f, false, false},
        {"multiply shaped in place", 0.8f, 3.0f, 100.0f, true, true},
        {"whole pixel shaped", 0.6f, 52.0f, 60.0f, true, false},
    };
    const float softDisc[8] = {1, 0.3f, 0.4f, 0.6f, 0.5f, 1, 0.5f, 0.5f};
    for (const Case& c : cases)
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const int h = 1 + w % 5;
            const Image source = optest::randomImage(w, h, 300 + w);
            Image net = optest::randomImage(w, h, 900 + w);
            auto p = optest::newParams();
            optest::setLayer(*p, 1, c.mode, c.opacity);
            if (c.shaped)
                std::copy(softDisc, softDisc + 8, p->p[2]);
            auto blend = [&] {
                Image out = c.inPlace ? source : Image(w, h);
                Image separate = source;
                MP_AIBandState st;
                EXPECT_EQ(MP_FramePrepareBlend(st, w, h, p.get(), 1, 2), MP_SUCCESS);
                MP_FrameSetImages(st, w, h, c.inPlace ? out.data() : separate.data(), out.data(), p.get());
                st.result = net.data();
                st.intensity = c.intensity;
                MP_AIRunBands(MP_AIBlendBand, st);
                return out;
            };
            const Image vector = blend();
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, blend());
        }
}

}  // namespace
