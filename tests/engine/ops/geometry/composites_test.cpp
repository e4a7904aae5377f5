// The chains of the fog reduction, the pastel colours, the white correction and the brightness
// composites: each step receives the controls derived from the composite's sliders, a step that fails
// stops the composite with the destination untouched, and the neutral settings run what they should.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ops/colour/drivers.h"
#include "engine/ops/geometry/composite_test_util.h"

namespace {

using namespace compositetest;

TEST_F(CompositeChains, ReduceFogStepsReceiveTheirControlsAndStrengthZeroSkipsTheLocalContrast)
{
    const optest::Image in = optest::randomImage(31, 23, 131);
    {
        StepRecorder recorder;
        optest::applied("MP_calcPixelReduceFog", in, *composite({0.64f}, 1));
        const auto& steps = StepRecorder::steps();
        ASSERT_EQ(steps.size(), 3u);
        EXPECT_EQ(steps[0].kernel, "MP_calcPixelWeighedBW");
        EXPECT_FLOAT_EQ(steps[0].record.p[0][0], 0.16f);
        EXPECT_FLOAT_EQ(steps[0].record.p[1][1], 80.0f);
        EXPECT_EQ(steps[1].kernel, "MP_calcPixelLightShadow");
        const float lightShadow[4] = {1.0f, 0.0f, 0.18f, 0.5f};
        for (int b = 0; b < 4; ++b)
            EXPECT_FLOAT_EQ(steps[1].record.p[b][0], lightShadow[b]) << b;
        expectNeutralLayer(steps[1], 4, 5);
        EXPECT_EQ(steps[2].kernel, "MP_calcPixelLocalContrast");
        EXPECT_FLOAT_EQ(steps[2].record.p[0][0], 0.5f);
        EXPECT_FLOAT_EQ(steps[2].record.p[1][0], 0.57f);
        expectKnots(steps[2], 2, {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f});
        expectNeutralLayer(steps[2], 3, 4);
    }
    StepRecorder recorder;
    optest::applied("MP_calcPixelReduceFog", in, *composite({0.0f}, 1));
    ASSERT_EQ(StepRecorder::steps().size(), 2u);
    EXPECT_FLOAT_EQ(StepRecorder::steps()[0].record.p[1][1], 0.0f);
    EXPECT_FLOAT_EQ(StepRecorder::steps()[1].record.p[2][0], 0.5f);
}

TEST_F(CompositeChains, PastellSoftContrastFollowsStrengthDepthAndSize)
{
    StepRecorder recorder;
    optest::applied("MP_calcPixelPastell", optest::randomImage(31, 23, 132), *composite({0.75f, 0.5f, 0.5f}, 3));
    ASSERT_EQ(StepRecorder::steps().size(), 1u);
    const Step& s = StepRecorder::steps()[0];
    EXPECT_EQ(s.kernel, "MP_calcPixelSoftContrast");
    EXPECT_FLOAT_EQ(s.record.p[0][0], 0.2875f);
    EXPECT_FLOAT_EQ(s.record.p[1][0], 0.35f);
    expectKnots(s, 2, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    expectNeutralLayer(s, 3, 4);
}

// Strength 0 keeps hue, saturation and value: only the soft contrast acts.
TEST_F(CompositeChains, PastellAtStrengthZeroIsTheSoftContrastAlone)
{
    const optest::Image in = optest::randomImage(31, 23, 133);
    auto soft = composite({}, 3);
    soft->p[0][0] = 0.95f * 0.36f + 0.05f;
    soft->p[1][0] = 0.5f;
    optest::setCurve(*soft, 2, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    const optest::Image byHand = optest::applied("MP_calcPixelSoftContrast", in, *soft);
    const optest::Image out = optest::applied("MP_calcPixelPastell", in, *composite({0.0f, 0.5f, 0.6f}, 3));
    EXPECT_LE(optest::largestDifference(out, byHand), 2);
}

TEST_F(CompositeChains, WhiteCorrectionAtItsDefaultsRunsNoStepAndCopiesTheSource)
{
    const optest::Image in = optest::randomImage(31, 23, 134);
    StepRecorder recorder;
    auto p = composite({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 8);
    EXPECT_EQ(optest::applied("MP_calcPixelBWcorrection", in, *p), in);
    optest::Image work = in;
    ASSERT_EQ(optest::run("MP_calcPixelBWcorrection", work, work, *p), MP_SUCCESS);
    EXPECT_EQ(work, in);
    EXPECT_TRUE(StepRecorder::steps().empty());
}

// White at 1 (w = 1.1) lifts the level curve at 0.2, 0.5, 0.65 and 0.8 by 0.02, 0.05, 0.1 and 0.15 times w;
// cyan of the whites at 1 (c = -1.1) tints green and blue down by half of it.
TEST_F(CompositeChains, WhiteCorrectionCurvesFollowTheAmounts)
{
    StepRecorder recorder;
    auto p = composite({1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 8);
    optest::applied("MP_calcPixelBWcorrection", optest::randomImage(31, 23, 135), *p);
    const auto& steps = StepRecorder::steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kernel, "MP_calcPixelColorGradation");
    expectKnots(steps[0], 0, {0.0f, 0.0f, 0.2f, 0.2f, 0.5f, 0.5f, 0.65f, 0.65f, 0.8f, 0.8f, 1.0f, 1.0f});
    expectKnots(steps[0], 1,
                {0.0f, 0.0f, 0.2f, 0.2f - 0.011f, 0.5f, 0.5f - 0.0275f, 0.65f, 0.65f - 0.055f, 0.8f, 0.8f - 0.0825f,
                 1.0f, 1.0f});
    expectNeutralLayer(steps[0], 3, 4);
    EXPECT_EQ(steps[1].kernel, "MP_calcPixelGradationLagrange");
    expectKnots(steps[1], 0,
                {0.0f, 0.0f, 0.2f, 0.222f, 0.5f, 0.555f, 0.65f, 0.76f, 0.8f, 0.965f, 1.0f, 1.0f});
    expectNeutralLayer(steps[1], 1, 2);
}

// A failing step used to leave the composite blending a temporary image it never wrote: now it stops
// with the step's code and the destination as it was.
TEST_F(CompositeChains, AFailingStepStopsTheCompositeWithTheDestinationUntouched)
{
    struct Case {
        const char* kernel;
        std::vector<float> sliders;
        int layer;
        int steps;
    } cases[] = {
        {"MP_calcPixelReduceFog", {0.6f}, 1, 3},
        {"MP_calcPixelPastell", {0.7f, 0.4f, 0.6f}, 3, 1},
        {"MP_calcPixelBWcorrection", {0.9f, 0.3f, 0.5f, 0.5f, 0.2f, 0.5f, 0.7f, 0.5f}, 8, 4},
        {"MP_calcPixelDoubleDynamicLuminance", {0.8f, 0.4f}, 2, 3},
        {"MP_calcPixelHistogramEqualize", {0.6f}, 1, 1},
        {"MP_calcPixelPolfilter", {0.6f, 0.7f, 0.4f}, 3, 6},
        {"MP_calcPixelToneCalibrate", {0.7f, 0.3f, 0.6f, 0.4f, 0.5f}, 7, 2},
        {"MP_calcPixelAutoRGBTransform", {0.4f, 0.0f}, 2, 5},
        {"MP_calcPixelFlattenLuminance", {0.8f, 0.3f, 0.6f}, 4, 2},
        {"MP_calcPixelVelvetGaussSmooth", {0.8f, 0.3f, 0.5f, 0.4f}, 5, 2},
    };
    for (const Case& c : cases) {
        for (int failAt = 0; failAt < c.steps; ++failAt) {
            SCOPED_TRACE(std::string(c.kernel) + " step " + std::to_string(failAt));
            auto p = optest::newParams();
            p->previewscalingfactor = 1.0f;
            p->unit_kernel_multiplier = 1.0f;
            for (size_t b = 0; b < c.sliders.size(); ++b)
                p->p[b][0] = c.sliders[b];
            optest::setLayer(*p, c.layer, 3.0f, 70.0f);
            optest::Image in = optest::randomImage(17, 13, 136);
            optest::Image out = optest::randomImage(17, 13, 137);
            const optest::Image before = out;
            StepRecorder recorder(failAt);
            EXPECT_EQ(optest::run(c.kernel, in, out, *p), MP_OUTOFMEMORY);
            EXPECT_EQ(out, before);
            EXPECT_EQ(StepRecorder::steps().size(), static_cast<size_t>(failAt + 1));
        }
    }
}

// The pastel pass hands the soft contrast the image of the shared pastel band worker, bit for bit, with its
// AVX2 lanes and with the plain loop: every width up to 67, strengths from none to full, and images of a
// few levels (greys, black and pure colours).
TEST_F(CompositeChains, PastellPassEqualsThePastelBandWorker)
{
    static std::vector<uint16_t> handed;
    struct Capture {
        MP_CompositeStepRunner before = MP_SetCompositeStepRunner(
            [](const char*, int width, int height, unsigned short* source, unsigned short*, MP_Params*) {
                handed.assign(source, source + static_cast<size_t>(width) * height * 3);
                return MP_OUTOFMEMORY;  // the pass is all this test reads
            });
        ~Capture() { MP_SetCompositeStepRunner(before); }
    };
    struct Case {
        float strength;
        uint16_t levelStep;
    } const cases[] = {{0.0f, 1}, {0.35f, 1}, {0.7f, 8192}, {1.0f, 1}};
    for (const Case& c : cases) {
        for (int w = 1; w <= 67; ++w) {
            optest::Image in = optest::randomImage(w, 1 + w % 3, 600 + w);
            for (uint16_t& v : in.pixels)
                v = static_cast<uint16_t>(v - v % c.levelStep);
            optest::Image expected(w, in.height);
            MP_CompositeBandState band;
            band.strength = c.strength;
            MP_FrameSetImages(band, w, in.height, in.data(), expected.data(), nullptr);
            MP_FrameRunRows(MP_PastellColorBand, MP_FrameTask(band), in.height, 2);
            for (bool plain : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "strength " << c.strength << " width " << w << (plain ? " plain" : ""));
                optest::ScopedVectorCap cap(plain ? MP_VECTOR_PLAIN : MP_VECTOR_AVX512);
                optest::Image out(w, in.height);
                auto p = composite({c.strength, 0.4f, 0.6f}, 3);
                Capture capture;
                handed.clear();
                optest::run("MP_calcPixelPastell", in, out, *p);
                ASSERT_EQ(handed, expected.pixels);
            }
        }
    }
}

}  // namespace
