// The chain frame, shown with Buttercream: the working image blended (or copied) over the source, the step
// records, progress, and the failures that stop the chain with the destination untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/tone/drivers.h"
#include "engine/ops/artwork/photostyle/step_recorder.h"

namespace {

constexpr const char* kButtercream = "MP_calcPixelStyleButtercream";

// The fixed values and the defaults here are the ones the hand-written chain below is computed
// from, so changing one means recomputing that chain. Block 4 holds the layer settings and block 5
// the shape, which the local-shape test fills in afterwards.
std::unique_ptr<MP_Params> buttercream(float intensity = 0.5f, float grain = 0.1f)
{
    auto p = optest::newParams();
    p->p[0][0] = intensity;
    p->p[1][0] = 0.5f;
    p->p[2][0] = grain;
    p->p[3][2] = 0.63f;
    p->p[3][3] = 0.4f;
    p->p[3][4] = 0.4f;
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.0f;
    MP_calcKernelWidths(10, p.get());
    return p;
}

// Stores six points with x spaced by 0.2 as alternating x and y, filling entries 0 to 11 of the
// block: y[2] lands in entry 5, behind its x of 0.4 in entry 4.
void curve(MP_Params& p, int block, std::array<float, 6> y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[block][2 * i] = 0.2f * i;
        p.p[block][2 * i + 1] = y[i];
    }
}

// The shape block directly follows the layer block and is cleared as a whole, because one
// parameter set serves all steps and may hold an earlier step's control there. The 0.625 that the
// light and shadow step puts in block 3, for example, would otherwise be read as geometry by the
// colour mix, whose layer is block 2.
void neutral(MP_Params& p, int layer, float opacity = 100.0f)
{
    std::fill(std::begin(p.p[layer + 1]), std::end(p.p[layer + 1]), 0.0f);
    optest::setLayer(p, layer, 0.0f, opacity);
}

class StyleChain : public ::testing::Test {
protected:
    // An ASSERT can leave a test early, so a pending refusal is lifted here before it can reach
    // the next test.
    void TearDown() override { MP_RefuseNextAllocations(0); }
};

TEST_F(StyleChain, FullOpacityWithoutShapesIsTheSevenStepsCalledByHand)
{
    const optest::Image in = optest::randomImage(37, 29, 5);
    const auto params = buttercream();
    const optest::Image styled = optest::applied(kButtercream, in, *params);

    // The chain written out: I = 0.5, B = 0.5, K = 0.1, colour (0.63, 0.4, 0.4).
    MP_Params w = *params;
    optest::Image src = in;
    optest::Image work(in.width, in.height);
    const std::array<float, 6> mid = {0, 0.8f, 1, 1, 0.8f, 0};
    // Captures w by reference, so each call sees the controls set just before it. A failed ASSERT
    // returns only from the lambda; the later steps still run.
    auto run = [&](MP_KernelDriver driver, bool first) {
        ASSERT_EQ(driver(in.width, in.height, first ? src.data() : work.data(), work.data(), 6, 6, &w), MP_SUCCESS);
    };
    // Intensity moves the last two controls apart by equal amounts: 0.375 and 0.625 at 0.5, but
    // 0.5 and 0.5 at intensity 0, as the zero-intensity test expects.
    w.p[0][0] = 1, w.p[1][0] = 0, w.p[2][0] = 0.375f, w.p[3][0] = 0.625f;
    neutral(w, 4);
    run(MP_calcPixelLightShadow, true);
    w.p[0][0] = 0.4f, w.p[1][2] = 0.63f, w.p[1][3] = 0.4f, w.p[1][4] = 0.4f;
    neutral(w, 2);
    run(MP_calcPixelColorMix, false);
    curve(w, 0, {1, 0.8f, 0.2f, 0.04f, 0.02f, 0});
    w.p[1][2] = 0.1f, w.p[1][3] = 0.1f, w.p[1][4] = 0.8f;
    // The sepia step is the one that takes intensity through its opacity: 50 at intensity 0.5, 0
    // at intensity 0.
    neutral(w, 2, 50.0f);
    run(MP_calcPixelSepia, false);
    w.p[0][0] = 0.1f, w.p[1][0] = 0.125f;
    curve(w, 2, mid);
    neutral(w, 3);
    run(MP_calcPixelLocalContrast, false);
    w.p[0][0] = 0.5f, w.p[1][0] = 0.5f, w.p[2][0] = 0.625f;
    curve(w, 3, {1, 1, 1, 1, 1, 1});
    neutral(w, 4);
    run(MP_calcPixelBasicTools, false);
    w.p[0][0] = 0.5f, w.p[1][0] = 0;
    neutral(w, 2);
    run(MP_calcPixelDynamicLuminance, false);
    w.p[0][0] = 0.1f, w.p[1][0] = 0.1f;
    // The curve has to be written again, since basic tools put a control into block 2 and dynamic
    // luminance its layer settings.
    curve(w, 2, mid);
    neutral(w, 3);
    run(MP_calcPixelAddGrain, false);

    EXPECT_EQ(styled, work);
    // Guards against a chain that does nothing, where both sides could agree by being the
    // unchanged source.
    EXPECT_NE(styled, in);
}

TEST_F(StyleChain, ZeroOpacityGivesTheSourceUpToTheRoundTrip)
{
    const optest::Image in = optest::randomImage(21, 13, 6);
    auto p = buttercream();
    optest::setLayer(*p, 4, 0.0f, 0.0f);
    const optest::Image out = optest::applied(kButtercream, in, *p);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

TEST_F(StyleChain, LocalShapesLimitOnlyTheFinalBlendAndEveryStepActsOnTheWholeImage)
{
    const optest::Image in = optest::randomImage(64, 64, 7);
    const optest::Image whole = optest::applied(kButtercream, in, *buttercream());
    auto p = buttercream();
    const float shape[8] = {1.0f, 0.25f, 0.25f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};  // hard, inside 16..48
    std::copy(std::begin(shape), std::end(shape), p->p[5]);
    const optest::Image shaped = optest::applied(kButtercream, in, *p);
    // Outside the shape the source stays; inside, every pixel is the whole-image result mixed over the
    // source by one shape opacity g for all three channels, full at the centre.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint16_t* s = in.at(x, y);
            const uint16_t* w = whole.at(x, y);
            const uint16_t* o = shaped.at(x, y);
            // One pixel of margin around 16..48: columns and rows 15 and 49 go to the mixing
            // check, which holds for whatever opacity the edge has.
            if (x < 15 || x > 49 || y < 15 || y > 49) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(o[c], optest::roundTrip(s[c])) << x << "," << y;
                continue;
            }
            // The opacity g is derived from the channel that changed most. A rounding error of one
            // step there shifts g by 1 / |w - s|, which in the other channels, with their smaller
            // differences, amounts to at most one step.
            int k = 0;
            for (int c = 1; c < 3; ++c)
                if (std::abs(w[c] - s[c]) > std::abs(w[k] - s[k]))
                    k = c;
            if (std::abs(w[k] - s[k]) < 2000)
                continue;
            const double g = double(o[k] - s[k]) / double(w[k] - s[k]);
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(o[c], s[c] + g * (w[c] - s[c]), 3.0) << x << "," << y;
        }
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(shaped.at(32, 32)[c], optest::roundTrip(whole.at(32, 32)[c]));

    steprec::Scoped rec;
    auto again = buttercream();
    std::copy(std::begin(shape), std::end(shape), again->p[5]);
    optest::applied(kButtercream, in, *again);
    ASSERT_EQ(rec->steps.size(), 7u);
    // The layer block of each step plus one, matching the neutral() calls of the first test: 4, 2,
    // 2, 3, 4, 2, 3. Light and shadow and basic tools keep their geometry in block 5, just where
    // the caller's shape lies, so they would inherit it if it were not cleared.
    const int geometry[7] = {5, 3, 3, 4, 5, 3, 4};
    for (int i = 0; i < 7; ++i) {
        const float* g = rec->steps[i].params->p[geometry[i]];
        EXPECT_TRUE(std::all_of(g, g + MP_MAX_PARAMETERSETS, [](float v) { return v == 0.0f; })) << i;
    }
}

TEST_F(StyleChain, ZeroIntensityGivesTheStepsTheirNeutralValuesAndZeroGrainStillRuns)
{
    steprec::Scoped rec;
    const optest::Image in = optest::randomImage(9, 7, 8);
    optest::Image out(9, 7);
    optest::Image src = in;
    auto p = buttercream(0.0f, 0.0f);
    // Called directly rather than through optest::applied, to pass a progress base of 0.2 and a
    // range of 0.7 and to know the source and destination pointers compared below.
    ASSERT_EQ(MP_calcKernelCPU(kButtercream, 9, 7, src.data(), out.data(), 6, 6, p.get(), -1, 0.2f, 0.7f),
              MP_SUCCESS);
    EXPECT_EQ(rec.kernels(), (std::vector<std::string>{"MP_calcPixelLightShadow", "MP_calcPixelColorMix",
                                                       "MP_calcPixelSepia", "MP_calcPixelLocalContrast",
                                                       "MP_calcPixelBasicTools", "MP_calcPixelDynamicLuminance",
                                                       "MP_calcPixelAddGrain"}));
    const MP_Params& light = *rec->steps[0].params;
    EXPECT_EQ((std::array<float, 4>{light.p[0][0], light.p[1][0], light.p[2][0], light.p[3][0]}),
              (std::array<float, 4>{1.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(rec.of("MP_calcPixelColorMix")->p[0][0], 0.0f);
    EXPECT_EQ(rec.of("MP_calcPixelSepia")->p[2][1], 0.0f);
    EXPECT_EQ(rec.of("MP_calcPixelLocalContrast")->p[1][0], 0.25f);
    EXPECT_EQ(rec.of("MP_calcPixelAddGrain")->p[0][0], 0.0f);
    // First step from the source into the working image, the others in place on it.
    EXPECT_EQ(rec->steps[0].source, src.data());
    // The steps must not write to the caller's image, or a later failure would leave it half
    // finished.
    EXPECT_NE(rec->steps[0].destination, out.data());
    for (size_t i = 1; i < rec->steps.size(); ++i) {
        EXPECT_EQ(rec->steps[i].source, rec->steps[0].destination) << i;
        EXPECT_EQ(rec->steps[i].destination, rec->steps[0].destination) << i;
    }
    // Progress: the caller's range 0.2 .. 0.9 in seven shares, one per step.
    for (size_t i = 0; i < rec->steps.size(); ++i)
        EXPECT_NEAR(rec->steps[i].base, 0.2f + 0.1f * i, 1e-5f) << i;
    // After the last step the base stands at the end of the range, 0.2 + 0.7.
    EXPECT_NEAR(MP_progress_base, 0.9f, 1e-5f);
}

struct Failure {
    const char* what;
    int refuse;    // allocations refused
    int failAt;    // step that fails, -1 none
    int code;      // its code
    // Includes the failing step: failAt 3 gives 4. A refused working image gives 0, as it is
    // allocated before the first step.
    size_t steps;  // steps called
};

TEST_F(StyleChain, AFailedWorkingImageOrStepStopsTheChainWithTheDestinationUntouched)
{
    const Failure cases[] = {
        {"working image", 1, -1, MP_SUCCESS, 0},
        {"first step", 0, 0, MP_OUTOFMEMORY, 1},
        {"fourth step", 0, 3, MP_OUTOFMEMORY, 4},
        {"cancel", 0, 2, MP_CANCELLED, 3},
    };
    const optest::Image in = optest::randomImage(11, 9, 9);
    for (const Failure& f : cases) {
        SCOPED_TRACE(f.what);
        // A new recorder for each case, so that the step count starts from zero.
        steprec::Scoped rec;
        rec->failAt = f.failAt;
        rec->failCode = f.code;
        optest::Image src = in;
        optest::Image out(11, 9);
        // A non-zero pattern, so that clearing the destination would be noticed as well as drawing
        // into it.
        std::fill(out.pixels.begin(), out.pixels.end(), 0x5A5A);
        const optest::Image before = out;
        auto p = buttercream();
        // Armed only after the images and parameters exist, so that the refusal meets the run and
        // not the setup.
        MP_RefuseNextAllocations(f.refuse);
        const int code = optest::run(kButtercream, src, out, *p);
        MP_RefuseNextAllocations(0);
        // A refused allocation must report MP_OUTOFMEMORY, and the code field is then ignored.
        // Otherwise the step's own code has to come through unchanged, so a cancel stays
        // distinguishable from an error.
        EXPECT_EQ(code, f.refuse ? MP_OUTOFMEMORY : f.code);
        EXPECT_EQ(rec->steps.size(), f.steps);
        EXPECT_EQ(out, before);
        EXPECT_EQ(src, in);
    }
}

}  // namespace
