// The finishing chains of a full render, watched through the recording kernel runner: which operators the
// film type, the optimizers, the colour tones and the film grain run, and with which control blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"
#include "tests/model/model_test_support.h"

namespace {

using Names = std::vector<std::string>;

// A film type whose every value is away from neutral.
FilmTypeValues LivelyFilm()
{
    // The braces zero the whole array first, so an entry beyond the 25 values below would stay 0.
    FilmTypeValues t{};
    const float values[25] = {0.2f,  0.7f,  0.3f,  0.4f,  0.8f,  0.5f, 0.9f, 0.35f, 0.75f, 0.6f, 0.4f, 0.3f, 0.7f,
                              0.65f, 0.45f, 0.55f, 0.5f, 0.3f, 0.9f, 0.2f, 0.1f, 0.4f,  0.6f,  0.1f, 0.9f};
    std::copy(values, values + 25, t.begin());
    return t;
}

// Google Test builds a new fixture for each test, so changes to settings or stack don't carry
// over, while the render settings and the slider flag are global and need TearDown. Members are
// destroyed in reverse order, so runner outlives stack.
class FinishingChains : public ::testing::Test {
protected:
    model_test::RecordingRunner runner;
    CPostProcessing stack;
    SRenderSettings settings;

    void TearDown() override
    {
        // Runs before the members are destroyed, and also after a failed ASSERT in the test body,
        // so the next test starts from default settings with the animation off.
        FreeWorkBuffers();
        SetRenderSettings(SRenderSettings());
        MP_UI_SetSliderAnimation(0);
    }
    // A full render of an empty stack on a small grey image with the settings.
    void RenderWith(const SRenderSettings& s)
    {
        SetRenderSettings(s);
        // Without the clear, the names and run indexes of a second render in the same test would
        // start behind those of the first.
        runner.m_Runs.clear();
        std::vector<uint16_t> image(16 * 12 * 3, 30000);
        // The buffer has to be prepared before Process. An ASSERT in a helper leaves only the
        // helper, so on failure the calling test goes on with an empty run list.
        ASSERT_TRUE(PrepareWorkBuffer(image.data(), 16, 12, 16, 12, false));
        stack.Process(16, 12, false);
    }
};

}  // namespace

// The baseline for the other tests: default settings add no kernel of their own, so each name
// expected below comes from a field that test sets.
TEST_F(FinishingChains, NeutralSettingsRunNothing)
{
    RenderWith(settings);
    EXPECT_TRUE(runner.m_Runs.empty());
}

// Type 0 runs nothing even with grain set, and type 1 selects the single film in the list. At
// intensity 0 the grain and the black/white point still run; at 1 all twelve kernels do.
TEST_F(FinishingChains, FilmTypeRunsByIntensity)
{
    settings.filmTypes = {LivelyFilm()};
    settings.filmGrain = 0.4f;
    const Names all = {"MP_calcPixelHueExpose",         "MP_calcPixelColorPalette", "MP_calcPixelColorMix",
                       "MP_calcPixelVignette",          "MP_calcPixelGradationLagrange",
                       "MP_calcPixelBasicTools",        "MP_calcPixelSharpen",      "MP_calcPixelColorIntensity",
                       "MP_calcPixelColorTemperature", "MP_calcPixelAddGrain",     "MP_calcPixelGaussAura",
                       "MP_calcPixelmanualbwpoint"};
    const struct {
        int type;
        float intensity;
        Names names;
    } cases[] = {
        {0, 1.0f, {}},
        {1, 0.0f, {"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}},
        {1, 1.0f, all},
    };
    // The full-intensity case must stay last: RenderWith clears the runs each time, and the checks
    // after the loop read the runs of the final render by their position in all.
    for (const auto& c : cases) {
        // Labels a failure with type and intensity as two digits: 1, 10 and 11 for the three
        // cases.
        SCOPED_TRACE(c.type * 10 + int(c.intensity));
        settings.filmTypeIndex = c.type;
        settings.filmIntensity = c.intensity;
        RenderWith(settings);
        EXPECT_EQ(runner.Names(), c.names);
    }
    // Full intensity: palette orange 0.75 bends to 0.5 + 0.25^0.75, the grain takes the dock's amount and
    // the film's size, the vignette its mapped strength.
    const model_test::SRun& palette = runner.m_Runs[1];
    // The bend works on the distance from 0.5 and keeps its side. 0.75 gives about 0.854; the next
    // two expectations, 0.1 above and 0.1 below the middle, give about 0.678 and 0.322.
    EXPECT_NEAR(palette.Control(0), 0.5f + std::pow(0.25f, 0.75f), 1e-5f);
    EXPECT_NEAR(palette.Control(1), 0.5f + std::pow(0.1f, 0.75f), 1e-5f);
    EXPECT_NEAR(palette.Control(2), 0.5f - std::pow(0.1f, 0.75f), 1e-5f);
    EXPECT_FLOAT_EQ(palette.Control(8, 1), 100.0f);
    const model_test::SRun& grain = runner.m_Runs[9];
    EXPECT_FLOAT_EQ(grain.Control(0), 0.4f);
    EXPECT_FLOAT_EQ(grain.Control(1), 0.35f);
    EXPECT_FLOAT_EQ(grain.Control(2, 11), 0.31f);
    // The mapping gives 0.5 * 0.6 + 0.5 = 0.8.
    EXPECT_FLOAT_EQ(runner.m_Runs[3].Control(0), 0.5f * 0.6f + 0.5f);
    EXPECT_FLOAT_EQ(runner.m_Runs[4].Control(0, 3), 0.2f - 0.2f);
}

// Quality index 2 gives three layers for each grain kind, and all natural layers run before the
// fractal ones, so layer i is run i for natural and run 3 + i for fractal.
TEST_F(FinishingChains, GrainLayersTakeFallingOpacitiesAndSeedSteps)
{
    settings.grainQualityIndex = 2;
    settings.grainColorMode = 1;
    settings.grainNatural = true;
    settings.grainNaturalISO = 0.6f;
    settings.grainNaturalRandom = 0.5f;
    settings.grainFormIndex = 6;
    settings.grainMaskButton = 3;
    settings.grainFractal = true;
    settings.grainFractalISO = 0.3f;
    settings.grainFractalRandom = 2.0f;
    RenderWith(settings);
    // An ASSERT, because the loop below indexes six runs and must not start with fewer.
    ASSERT_EQ(runner.Names(), (Names{"MP_calcPixelAnalogHSVGrain", "MP_calcPixelAnalogHSVGrain",
                                     "MP_calcPixelAnalogHSVGrain", "MP_calcPixelFractalHSVGrain",
                                     "MP_calcPixelFractalHSVGrain", "MP_calcPixelFractalHSVGrain"}));
    // Layer i gets 100 / (i + 1) percent.
    const float opacities[3] = {100.0f, 50.0f, 100.0f / 3.0f};
    for (int i = 0; i < 3; ++i) {
        const model_test::SRun& natural = runner.m_Runs[size_t(i)];
        // The seed is the random setting plus a fixed step per layer: 0.5, 17.5, 34.5 here and 2,
        // 15, 28 for the fractal layers below.
        EXPECT_FLOAT_EQ(natural.Control(3), 17.0f * float(i) + 0.5f);
        EXPECT_NEAR(natural.Control(6, 1), opacities[i], 0.01f);
        // A third of the ISO setting: 0.6 becomes 0.2 here, and the fractal 0.3 becomes 0.1.
        EXPECT_FLOAT_EQ(natural.Control(1), 0.2f);
        EXPECT_FLOAT_EQ(natural.Control(0), 6.0f / 17.0f + 0.000001f);
        EXPECT_FLOAT_EQ(natural.Control(4, 3), 0.85f);  // mask button 3 curve
        const model_test::SRun& fractal = runner.m_Runs[size_t(3 + i)];
        EXPECT_FLOAT_EQ(fractal.Control(1), 13.0f * float(i) + 2.0f);
        EXPECT_NEAR(fractal.Control(4, 1), opacities[i], 0.01f);
        EXPECT_FLOAT_EQ(fractal.Control(0), 0.1f);
    }
}

// Opacity 0 does not drop the pass for type 1; it still runs, with zeros at the odd positions 1 to
// 11 of its curve.
TEST_F(FinishingChains, ColourToneTypeOneWithoutOpacityRunsOneZeroCurvePass)
{
    settings.colorTonesType = 1;
    settings.colorTonesOpacity = 0.0f;
    settings.colorTonesSaturation = 0.5f;
    RenderWith(settings);
    ASSERT_EQ(runner.Names(), (Names{"MP_calcPixelSepia"}));
    for (int k = 0; k < 6; ++k) EXPECT_EQ(runner.m_Runs[0].Control(0, 2 * k + 1), 0.0f);
    // Hue angle 0: pure table red, normalised to unit length.
    const float r = runner.m_Runs[0].Control(1, 2), g = runner.m_Runs[0].Control(1, 3);
    // Green stands in for blue as well, hence the factor 2: the sum is the squared length of a
    // colour whose green and blue are equal.
    EXPECT_NEAR(r * r + 2 * g * g, 1.0f, 1e-5f);
    EXPECT_GT(r, g);

    // The saturation of 0.5 stays set from above. Type 8 at full opacity runs the same kernel
    // twice.
    settings.colorTonesType = 8;
    settings.colorTonesOpacity = 1.0f;
    RenderWith(settings);
    EXPECT_EQ(runner.Names(), (Names{"MP_calcPixelSepia", "MP_calcPixelSepia"}));
}

// The same five switches are rendered twice, and only the global animation flag differs: three
// kernels while animated, five when still.
TEST_F(FinishingChains, SliderAnimationSkipsTheDeNoiseOptimizerAndTheSharpenPart)
{
    settings.optimizeDeNoise = settings.optimizeGamma = settings.optimizeContrast = true;
    settings.optimizeColor = settings.optimizeSharpen = true;
    MP_UI_SetSliderAnimation(1);
    RenderWith(settings);
    const Names animated = runner.Names();
    ASSERT_EQ(animated.size(), 3u);
    // Either kernel is accepted in first place; the other two positions are fixed.
    EXPECT_TRUE(animated[0] == "MP_calcPixelBasicTools" || animated[0] == "MP_calcPixelDynamicLuminance");
    EXPECT_EQ(animated[1], "MP_calcPixelSoftDetail");
    EXPECT_EQ(animated[2], "MP_calcPixelColorVibrance");

    MP_UI_SetSliderAnimation(0);
    RenderWith(settings);
    const Names still = runner.Names();
    // Only the count and both ends are checked here, so the order of the three kernels between
    // them is left open.
    ASSERT_EQ(still.size(), 5u);
    EXPECT_EQ(still.front(), "MP_calcPixelDeNoiseMinMax");
    EXPECT_EQ(still.back(), "MP_calcPixelSharpen");
    EXPECT_GE(OptimizerEstimates().sharpen, 0.0f);
}
