// The AI style operators, HDR weights and masks with tiny networks and recorded chained operators: the grey
// input of BW2Col, the steps "AI Fairytale" skips, the colour step of the painted looks, the weight curve
// and levels of the HDR weights, and the power curve of the masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/netslots.h"
#include "engine/exec/dispatcher.h"
#include "engine/ops/ai/ai_test_util.h"
#include "engine/ops/ai/aimasks.h"
#include "engine/ops/ai/drivers.h"
#include "engine/ops/ai/network_state.h"

namespace {

using aitest::Net;
using optest::Image;

// The chained operators, recorded instead of run: kernel name and the first element of blocks 0 and 1.
struct Call {
    std::string kernel;
    float p0, p1;
};
// Shared by all recorder instantiations, so its order is the order in which the drivers were
// entered. It grows until cleared: SetUp empties it, and a test that runs several cases has to
// empty it between them.
std::vector<Call> g_calls;

// A driver is a plain function pointer and can't carry state, so the kernel's name comes from the
// template argument: recorder<2> logs names[2]. No pixel is touched and 0 reports success, so the
// image under test shows the network and the blend without the chained operators.
template <int N>
int recorder(int, int, unsigned short*, unsigned short*, int, int, MP_Params* p)
{
    // This order has to match the names in SetUp, where recorder<N> is installed under entry N. A
    // swapped pair would log calls under the wrong kernel.
    static const char* const names[] = {"MP_calcPixelDynamicLuminance", "MP_calcPixelBasicTools",
                                        "MP_calcPixelColorVibrance",    "MP_calcPixelColorIntensity",
                                        "MP_calcPixelEnhance",          "MP_calcPixelPaintbrush",
                                        "MP_calcPixelWeighedBW",        "MP_calcPixelGaussAura"};
    g_calls.push_back({names[N], p->p[0][0], p->p[1][0]});
    return 0;
}

// Replaces eight entries of the process-wide driver table for the length of one test. Tests that
// run the chained operators need this fixture to see their calls in g_calls.
class AIStyles : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_ClearAINets();
        g_calls.clear();
        const MP_KernelDriver drivers[] = {recorder<0>, recorder<1>, recorder<2>, recorder<3>,
                                           recorder<4>, recorder<5>, recorder<6>, recorder<7>};
        const char* names[] = {"MP_calcPixelDynamicLuminance", "MP_calcPixelBasicTools", "MP_calcPixelColorVibrance",
                               "MP_calcPixelColorIntensity",   "MP_calcPixelEnhance",    "MP_calcPixelPaintbrush",
                               "MP_calcPixelWeighedBW",        "MP_calcPixelGaussAura"};
        for (int i = 0; i < 8; ++i) {
            // The lookup has to come before the replacement. The other way round, saved would hold
            // the recorder itself and TearDown would leave it installed.
            saved[i] = {names[i], MP_FindKernelDriver(names[i])};
            MP_SetKernelDriverForTests(names[i], drivers[i]);
        }
    }
    // Runs even when an ASSERT ends the test body early, so neither recorders nor registered
    // networks reach the tests that follow in the same process.
    void TearDown() override
    {
        for (auto& [name, driver] : saved)
            MP_SetKernelDriverForTests(name, driver);
        MP_UI_ClearAINets();
    }
    std::pair<const char*, MP_KernelDriver> saved[8];

    // Drops the recorded parameters, so a whole chain, its length and order included, can be
    // compared with one list of names.
    std::vector<std::string> kernels() const
    {
        std::vector<std::string> k;
        for (const Call& c : g_calls)
            k.push_back(c.kernel);
        return k;
    }
};

// Slider k lands in the first element of block k, and layerBlock is the block that holds the blend
// layer. {1.0f, 0.5f} sets p[0][0] = 1 and p[1][0] = 0.5.
std::unique_ptr<MP_Params> styleRecord(std::initializer_list<float> sliders, int layerBlock)
{
    auto p = optest::newParams();
    int i = 0;
    for (float v : sliders)
        p->p[i++][0] = v;
    // With the layer in block 5, block 4 holds a curve that is 1 at all six points. With the layer
    // in block 4 there is no curve block to fill.
    if (layerBlock == 5)
        optest::setCurve(*p, 4, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1});
    // Mode 0 at opacity 100 is the plain blend, so the intensity slider alone decides the mix. A
    // test that wants another mode sets the layer again afterwards.
    optest::setLayer(*p, layerBlock, 0, 100);
    p->previewscalingfactor = 1.0f;
    return p;
}

// Intensity 0 leaves the network out of the mix, so the output shows what the blend uses as its
// base: the grey image, not the coloured source.
TEST_F(AIStyles, BW2ColWritesTheGreyImageAndLeavesItsSource)
{
    const Image in = optest::randomImage(13, 7, 3);
    Image grey = in;
    for (int i = 0; i < in.width * in.height; ++i) {
        uint16_t* p = grey.pixels.data() + 3 * i;
        // The sum is an int, so it can't overflow 16 bits, and the division truncates: 10, 20, 31
        // give 61 / 3 = 20. It is complete before the first assignment changes p[2].
        p[0] = p[1] = p[2] = static_cast<uint16_t>((p[0] + p[1] + p[2]) / 3);
    }
    Net::make(3, 3, 3, 1, 3).randomise(91).registerIn(91);
    auto p = styleRecord({0.0f, 0.5f, 0.6f, 0.5f}, 5);
    Image source = in, out(in.width, in.height);
    ASSERT_EQ(optest::run("MP_calcPixelAILandscapeBW2Col", source, out, *p), 0);
    EXPECT_EQ(source, in);
    EXPECT_LE(optest::largestDifference(out, grey), 1);
    // The corrections run on the network result even though intensity 0 hides that result.
    EXPECT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelDynamicLuminance", "MP_calcPixelBasicTools",
                                                   "MP_calcPixelColorVibrance"}));
    // Intensity 1 makes the network result count here. At 0 a wrong read of an already overwritten
    // source could go unnoticed in that part.
    optest::expectInPlaceEqualsOutOfPlace("MP_calcPixelAILandscapeBW2Col", in, *styleRecord({1.0f, 0.5f, 0.6f, 0.5f}, 5));
}

// The grey of "AI Landscape BW2Col" and the blend in lanes against the pixel loops, bit for bit: every width
// up to 67, in place and out of place, a pixel of the largest channel sum, and intensities with "Normal" and
// with hard light at opacity 70.
TEST_F(AIStyles, BW2ColVectorRowsEqualThePlainRows)
{
    struct Case {
        float intensity, mode, opacity;
    };
    for (const Case& c : {Case{1.0f, 0.0f, 100.0f}, Case{0.45f, 13.0f, 70.0f}})
        for (int w = 1; w <= 67; ++w) {
            Image in = optest::randomImage(w, 1 + w % 4, 50 + w);
            // Three times 65535 is 196605, which needs more than 16 bits. A lane that summed in 16
            // bits would wrap here, and random pixels might not come near this limit.
            std::fill(in.pixels.end() - 3, in.pixels.end(), uint16_t{65535});
            auto p = styleRecord({c.intensity, 0.5f, 0.6f, 0.5f}, 5);
            optest::setLayer(*p, 5, c.mode, c.opacity);
            for (bool inPlace : {false, true}) {
                SCOPED_TRACE("intensity " + std::to_string(c.intensity) + " width " + std::to_string(w) +
                             (inPlace ? " in place" : ""));
                // Builds a fresh source for each run, since the in-place variant overwrites it.
                // Reusing one image would feed the second run the first run's output.
                auto run = [&] {
                    Image source = in, out(w, in.height);
                    EXPECT_EQ(optest::run("MP_calcPixelAILandscapeBW2Col", source, inPlace ? source : out, *p), 0);
                    return inPlace ? source : out;
                };
                const Image vector = run();
                // Stays in force to the end of this loop body, so the lane result has to be
                // computed before it and the comparison run after it.
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, run());
            }
        }
}

// Every landscape look runs its three corrections, neutral values included, on the network result, and its
// source stays as it was.
TEST_F(AIStyles, LandscapeLooksRunTheirCorrections)
{
    const Image in = optest::randomImage(10, 8, 6);
    const struct {
        const char* kernel;
        int slot;
    } looks[] = {{"MP_calcPixelAILandscapeAutumn", 90}, {"MP_calcPixelAILandscapeIRPurple", 92},
                 {"MP_calcPixelAILandscapeSunset", 93}, {"MP_calcPixelAILandscapeWinter", 94}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.kernel);
        // Leaves the look's own slot as the single filled one. The recorders change no pixel, so
        // the difference of more than 100 checked below shows that the look used the network of
        // that slot.
        MP_UI_ClearAINets();
        Net::make(3, 3, 3, 1, 3).randomise(look.slot).registerIn(look.slot);
        g_calls.clear();
        auto p = styleRecord({1.0f, 0.5f, 0.5f, 0.5f}, 5);
        Image source = in, out(in.width, in.height);
        ASSERT_EQ(optest::run(look.kernel, source, out, *p), 0);
        EXPECT_EQ(source, in);
        ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelDynamicLuminance", "MP_calcPixelBasicTools",
                                                       "MP_calcPixelColorVibrance"}));
        // Shows where the values arrive: block 0 of the first operator and block 1 of the second.
        EXPECT_FLOAT_EQ(g_calls[0].p0, 0.5f);
        EXPECT_FLOAT_EQ(g_calls[1].p1, 0.5f);
        EXPECT_GT(optest::largestDifference(out, in), 100);
    }
}

// Neutral is 0.5 for brightness and colour and 0 for contrast. Brightness 0.5005 is 0.0005 away
// and is skipped, while 0.502 is 0.002 away and runs. Colour below neutral goes to the intensity
// operator, above it to vibrance. No network is registered, yet the chain still runs.
TEST_F(AIStyles, FairytaleSkipsStepsWithinATenthOfAPercentOfNeutral)
{
    const Image in = optest::randomImage(9, 6, 4);
    struct Case {
        float brightness, contrast, colour;
        std::vector<std::string> calls;
    } cases[] = {
        {0.5f, 0.0f, 0.5f, {}},
        {0.5005f, 0.0f, 0.5f, {}},
        {0.502f, 0.0f, 0.5f, {"MP_calcPixelDynamicLuminance"}},
        {0.5f, 0.3f, 0.49f, {"MP_calcPixelBasicTools", "MP_calcPixelColorIntensity"}},
        {0.4f, 0.0f, 0.7f, {"MP_calcPixelDynamicLuminance", "MP_calcPixelColorVibrance"}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        optest::applied("MP_calcPixelAIFairytale", in, *styleRecord({1.0f, c.brightness, c.contrast, c.colour}, 4));
        EXPECT_EQ(kernels(), c.calls) << c.brightness << " " << c.contrast << " " << c.colour;
    }
}

// Colour exactly at 0.5 takes the vibrance step and 0.49 the intensity step. Unlike in the
// Fairytale look, the neutral value still makes a call. The closing operator depends on the look.
TEST_F(AIStyles, ArtworkColourStepAndChain)
{
    const Image in = optest::randomImage(9, 6, 5);
    struct Case {
        const char* kernel;
        float colour;
        const char* step;
        const char* last;
    } cases[] = {
        {"MP_calcPixelAIArtwork2", 0.5f, "MP_calcPixelColorVibrance", "MP_calcPixelWeighedBW"},
        {"MP_calcPixelAIArtwork6", 0.49f, "MP_calcPixelColorIntensity", "MP_calcPixelWeighedBW"},
        {"MP_calcPixelAIArtwork5", 0.65f, "MP_calcPixelColorVibrance", "MP_calcPixelGaussAura"},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        optest::applied(c.kernel, in, *styleRecord({1.0f, 0.6f, c.colour, 0.4f, 0.15f}, 5));
        // Has to stop the test on a mismatch, because g_calls[3] is indexed below.
        ASSERT_EQ(g_calls.size(), 5u) << c.kernel;
        EXPECT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelEnhance", "MP_calcPixelPaintbrush",
                                                       "MP_calcPixelBasicTools", c.step, c.last}));
        EXPECT_FLOAT_EQ(g_calls[3].p0, c.colour);
    }
    // Without a network and with intensity 0, the destination is the source blended with itself.
    const Image out = optest::applied("MP_calcPixelAIArtwork9", in, *styleRecord({0.0f, 0.8f, 0.45f, 0.75f, 0.35f}, 5));
    EXPECT_LE(optest::largestDifference(out, in), 1);
}

TEST(AIHDR, WeightCurveLevelsAndEmptySlot)
{
    MP_UI_ClearAINets();
    const Image in = optest::randomImage(11, 8, 6);
    auto p = optest::newParams();
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.25f;
    // The value 7 marks elements that were not written. The weights fill the first width * height
    // elements, one per pixel, although the buffer has room for three.
    std::vector<uint16_t> plane(static_cast<size_t>(in.width) * in.height * 3, 7);
    Image src = in;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelAIHDR01", in.width, in.height, src.data(), plane.data(), 6, 6, p.get(), -1,
                               0.0f, 1.0f),
              0);
    // These settings give a ramp that maps each sampled level to itself, except that 0 is raised
    // to 1.
    EXPECT_EQ(MP_AIOutputTable[0], 1);
    for (int i : {1, 2, 257, 32768, 65534, 65535})
        EXPECT_EQ(MP_AIOutputTable[i], i) << i;
    // With slot 80 empty the operator still succeeds and writes the constant middle weight 32768.
    for (int i = 0; i < in.width * in.height; ++i)
        ASSERT_EQ(plane[i], 32768) << i;

    // Outputs all at 1 (large biases): level trunc(3 0.33333 65535) = 65534, written through the ramp.
    Net net = Net::make(3, 3, 3, 1, 3);
    for (float& v : net.W[3])
        v = 60.0f;
    // HDR02 reads slot 81. The expected level is one short of white because 3 * 0.33333 is
    // 0.99999, and 0.99999 * 65535 = 65534.3 is truncated.
    net.registerIn(81);
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelAIHDR02", in.width, in.height, src.data(), plane.data(), 6, 6, p.get(), -1,
                               0.0f, 1.0f),
              0);
    for (int i = 0; i < in.width * in.height; ++i)
        ASSERT_EQ(plane[i], 65534) << i;
    EXPECT_EQ(src, in);
    MP_UI_ClearAINets();
}

// A network whose feature planes cannot be had: the weight operator reports it and leaves the plane as it
// was, rather than return success over stale weights.
TEST(AIHDR, FeaturePreparationFailureIsReportedAndLeavesThePlane)
{
    MP_UI_ClearAINets();
    // The plane bit makes this network ask for a feature plane, so its preparation has to allocate
    // memory and can be made to fail.
    Net::make(3, 3, 3, 1, 3, 4, MP_NN_PlaneBit(1)).randomise(80).registerIn(80);
    const Image in = optest::randomImage(9, 7, 8);
    auto p = optest::newParams();
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.25f;
    std::vector<uint16_t> plane(static_cast<size_t>(in.width) * in.height * 3, 7);
    Image src = in;
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelAIHDR01", in.width, in.height, src.data(), plane.data(), 6, 6, p.get(), -1,
                               0.0f, 1.0f),
              -1);
    // Lifts the refusal before the retry. The same call then succeeds, which shows that the
    // failure left no state behind that blocks later runs.
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(plane, std::vector<uint16_t>(plane.size(), 7));
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelAIHDR01", in.width, in.height, src.data(), plane.data(), 6, 6, p.get(), -1,
                               0.0f, 1.0f),
              0);
    EXPECT_NE(plane[0], 7);
    MP_UI_ClearAINets();
}

// Strength 0.5 gives the channel mean of the network result (P = 1); strength 1 lifts every mean close to
// white (P = 0.05 / 0.02) and keeps 0 and 65535; an empty slot writes nothing and returns -1.
TEST(AIMasks, PowerCurveOfTheChannelMeanAndEmptySlots)
{
    MP_UI_ClearAINets();
    const Image in = optest::randomImage(12, 9, 7);
    // A mask has one value per pixel, not three. 123 marks untouched elements for the empty-slot
    // check.
    std::vector<uint16_t> mask(static_cast<size_t>(in.width) * in.height, 123);
    EXPECT_EQ(MP_calcAIDepthMask(0.5f, 0.5f, in.width, in.height, in.pixels.data(), mask.data(), nullptr, 0, 0, 0), -1);
    EXPECT_EQ(MP_calcAISkyMask(0.5f, in.width, in.height, in.pixels.data(), mask.data(), nullptr, 0, 0, 0), -1);
    EXPECT_EQ(mask, std::vector<uint16_t>(mask.size(), 123));

    const Net sky = Net::make(3, 3, 3, 1, 3).randomise(101, 2.0f);
    sky.registerIn(101);
    const Image result = sky.apply(in, 1.0f);
    ASSERT_EQ(MP_calcAISkyMask(0.5f, in.width, in.height, in.pixels.data(), mask.data(), nullptr, 0, 0, 0), 0);
    for (int i = 0; i < in.width * in.height; ++i) {
        const uint16_t* r = result.pixels.data() + 3 * i;
        // The mean is truncated to an integer before the curve, then takes the same trip through
        // float as the mask, so the match can be exact.
        ASSERT_EQ(mask[i], optest::roundTrip(static_cast<uint16_t>((r[0] + r[1] + r[2]) / 3))) << i;
    }
    ASSERT_EQ(MP_calcAISkyMask(1.0f, in.width, in.height, in.pixels.data(), mask.data(), nullptr, 0, 0, 0), 0);
    // The table is shared and holds the curve of the latest call, so it has to be checked before
    // the depth mask below rebuilds it.
    EXPECT_EQ(MP_AIOutputTable[0], 0);
    EXPECT_EQ(MP_AIOutputTable[65535], 65535);
    // Entry 655 is about 0.01 of full scale. 0.01^0.02 is about 0.912, or a level near 59760.
    EXPECT_NEAR(MP_AIOutputTable[655], static_cast<int>(std::pow(655 * 1.5259022e-05f, 0.02f) * 65535.0f), 1);
    EXPECT_GT(MP_AIOutputTable[655], 59000);  // 0.01^0.02: close to white

    Net::make(3, 3, 3, 1, 3).randomise(100).registerIn(100);
    ASSERT_EQ(MP_calcAIDepthMask(1.0f, 0.5f, in.width, in.height, in.pixels.data(), mask.data(), nullptr, 0, 0, 0), 0);
    EXPECT_EQ(MP_AIOutputTable[0], 0);
    EXPECT_EQ(MP_AIOutputTable[65535], 65535);
    // The depth exponent 0.05 lifts less than the sky's 0.02: 0.01^0.05 is about 0.794, or a level
    // near 52050.
    EXPECT_NEAR(MP_AIOutputTable[655], static_cast<int>(std::pow(655 * 1.5259022e-05f, 0.05f) * 65535.0f), 1);
    MP_UI_ClearAINets();
}

}  // namespace
