// The photo styles' chains as their steps see them: which steps run, with which controls, and how the
// progress base moves. The steps are recorded, not run.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curves.h"
#include "engine/ops/artwork/photostyle/step_recorder.h"
#include "engine/ops/op_test_util.h"

namespace {

using Kernels = std::vector<std::string>;

// Runs `kernel` on a small image with the given sliders (element 0 of blocks 0, 1 ...) and returns the
// recorder; the progress range is 0 .. 1.
struct StyleRun {
    // Installed before the constructor body runs and kept until this object dies, so the steps can
    // be read after the run. All recorders share one log, and a new StyleRun empties it: read
    // everything needed from one run, including references from at(), before building the next.
    steprec::Scoped rec;
    std::unique_ptr<MP_Params> params = optest::newParams();

    StyleRun(const char* kernel, std::initializer_list<float> sliders, float preview = 1.0f,
        void (*extra)(MP_Params&) = nullptr)
    {
        int b = 0;
        for (float v : sliders)
            params->p[b++][0] = v;
        params->previewscalingfactor = preview;
        params->unit_kernel_multiplier = 1.0f;
        MP_calcKernelWidths(10, params.get());
        // Comes after the sliders, scaling and width table, so it can override any of them.
        if (extra)
            extra(*params);
        // Both images die with the constructor, so the image pointers in the recorded steps must
        // not be followed afterwards.
        optest::Image in = optest::randomImage(5, 4, 1);
        optest::Image out(5, 4);
        // The recorder returns success without running a step, so this checks the chain itself and
        // not its pixels. It has to be EXPECT, since the fatal ASSERT macros cannot be used in a
        // constructor.
        EXPECT_EQ(optest::run(kernel, in, out, *params), MP_SUCCESS);
    }
    // Returns the record given to the n-th call of a kernel, counted from 0. A missing step is
    // reported as a failure and answered with a zeroed record, so the test goes on instead of
    // dereferencing null.
    const MP_Params& at(const std::string& kernel, int n = 0) const
    {
        const MP_Params* p = rec.of(kernel, n);
        EXPECT_NE(p, nullptr) << kernel << " #" << n;
        static MP_Params none{};
        return p ? *p : none;
    }
};

constexpr const char* kDyn = "MP_calcPixelDynamicLuminance";
constexpr const char* kGrain = "MP_calcPixelAddGrain";

bool has(const Kernels& k, const char* name) { return std::find(k.begin(), k.end(), name) != k.end(); }

TEST(PhotoStyles, BrightnessAndGrainStepsRunAlwaysInOrtonAndOnlyOffCentreInHolgaAndLomo)
{
    struct Case {
        const char* kernel;
        float brightness, grain;
        bool runs;
        // Length of the full chain, with the brightness and grain steps counted in.
        int steps;
    };
    // Orton runs both steps even at the neutral 0.5 and 0. Holga and Lomo skip brightness 0.0005
    // off the centre and run it at 0.002 off; grain is skipped at 0.0009 and runs at exactly
    // 0.001, where Indian summer still skips it.
    const Case cases[] = {
        {"MP_calcPixelStyleOrton", 0.5f, 0.0f, true, 6},     {"MP_calcPixelStyleHolga", 0.5005f, 0.0009f, false, 6},
        {"MP_calcPixelStyleHolga", 0.502f, 0.001f, true, 6}, {"MP_calcPixelStyleLomo", 0.5005f, 0.0009f, false, 7},
        {"MP_calcPixelStyleLomo", 0.502f, 0.001f, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + " " + std::to_string(c.brightness));
        StyleRun r(c.kernel, {0.5f, c.brightness, c.grain});
        const Kernels k = r.rec.kernels();
        EXPECT_EQ(has(k, kDyn), c.runs);
        EXPECT_EQ(has(k, kGrain), c.runs);
        // A skipped case lacks both steps: Holga records 4 of 6, Lomo 5 of 7.
        EXPECT_EQ(k.size(), static_cast<size_t>(c.runs ? c.steps : c.steps - 2));
        // The base advances once per step, also for a skipped one.
        EXPECT_NEAR(MP_progress_base, 1.0f, 1e-5f);
        if (c.runs) {
            EXPECT_EQ(r.at(kDyn).p[0][0], c.brightness);
            EXPECT_EQ(r.at(kGrain).p[0][0], c.grain);
        }
    }
}

// Block 3 follows the three sliders. The two values differ from each other and from the middle, so
// swapped coordinates or a fixed 0.5 would be noticed.
void centre(MP_Params& p)
{
    p.p[3][0] = 0.3f;
    p.p[3][1] = 0.8f;
}

TEST(PhotoStyles, HolgaAndLomoCentreTheirVignetteFocusAndFringesOnTheCentreAndZeroIntensityZeroesTheirOpacity)
{
    StyleRun holga("MP_calcPixelStyleHolga", {0.0f, 0.5f, 0.25f}, 1.0f, centre);
    const MP_Params& chroma = holga.at("MP_calcPixelChromaticMove");
    EXPECT_EQ((std::array<float, 4>{chroma.p[4][0], chroma.p[4][1], chroma.p[5][0], chroma.p[5][1]}),
              (std::array<float, 4>{0.3f, 0.8f, 1.0f, 0.0f}));  // lighten at opacity 100 I
    EXPECT_EQ(holga.at("MP_calcPixelFocus").p[2][0], 0.3f);
    EXPECT_EQ(holga.at("MP_calcPixelFocus").p[2][1], 0.8f);
    EXPECT_EQ(holga.at("MP_calcPixelCenterLight").p[3][0], 0.3f);
    EXPECT_EQ(holga.at("MP_calcPixelCenterLight").p[3][1], 0.8f);

    // This empties the shared log and frees the Holga records, so `chroma` must not be used from
    // here on.
    StyleRun lomo("MP_calcPixelStyleLomo", {0.0f, 0.5f, 0.25f}, 1.0f, centre);
    EXPECT_EQ(lomo.at("MP_calcPixelCenterLight").p[3][0], 0.3f);
    EXPECT_EQ(lomo.at("MP_calcPixelFocus").p[2][1], 0.8f);
    // Element 1 of a step's layer block is its opacity; zero intensity leaves the step in the
    // chain but without effect.
    EXPECT_EQ(lomo.at("MP_calcPixelFocus").p[3][1], 0.0f);

    StyleRun orton("MP_calcPixelStyleOrton", {0.0f, 0.5f, 0.1f});
    EXPECT_EQ(orton.at("MP_calcPixelImageSmooth").p[3][1], 0.0f);
}

TEST(PhotoStyles, DraganRunsItsSharpeningAndNoiseStepsAtIntensityAndKeepsColourByF)
{
    StyleRun keep("MP_calcPixelStyleDragan", {0.7f, 0.5f, 0.5f, 1.0f});
    // The order is part of the check: one sharpening comes before the noise step and one after it,
    // which is why the calls 0 and 1 are looked at separately below.
    EXPECT_EQ(keep.rec.kernels(),
              (Kernels{"MP_calcPixelBleachBypass", "MP_calcPixelLocalContrast", "MP_calcPixelEnhance",
                       "MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast", "MP_calcPixelSharpen",
                       "MP_calcPixelDeNoiseAverage", "MP_calcPixelSharpen", kDyn}));
    EXPECT_EQ(keep.at("MP_calcPixelSharpen", 0).p[0][0], 0.7f);
    EXPECT_EQ(keep.at("MP_calcPixelDeNoiseAverage").p[0][0], 0.7f);
    EXPECT_EQ(keep.at("MP_calcPixelSharpen", 1).p[0][0], 0.7f);
    EXPECT_EQ(keep.at("MP_calcPixelBleachBypass").p[1][0], 0.0f);
    // The noise step does not advance the base: eight shares of a ninth.
    EXPECT_NEAR(MP_progress_base, 8.0f / 9.0f, 1e-5f);
    StyleRun grey("MP_calcPixelStyleDragan", {0.7f, 0.5f, 0.5f, 0.0f});
    // The fourth slider arrives inverted: 1 gives the bleach step 0, and 0 gives it 1.
    EXPECT_EQ(grey.at("MP_calcPixelBleachBypass").p[1][0], 1.0f);
}

TEST(PhotoStyles, RadiusStepsGetTheirOwnFootprintAndTheCallersTableStays)
{
    // Expected row widths at preview scale 0.25: 500 x 0.25 = 125, and 50 x 0.25 = 12.5, cut to
    // the whole radius 12.
    MP_Params expected125{}, expected50{};
    MP_calcKernelWidths(125, &expected125);
    MP_calcKernelWidths(12, &expected50);  // 0.25 x 50
    for (const char* kernel : {"MP_calcPixelStyleDragan", "MP_calcPixelStyleLithPrint"}) {
        SCOPED_TRACE(kernel);
        StyleRun r(kernel, {0.5f, 0.5f, 0.5f, 0.5f}, 0.25f);
        // The R = 500 step: Dragan's third local contrast, the lith print's second.
        const MP_Params& w = r.at("MP_calcPixelLocalContrast", std::string(kernel) == "MP_calcPixelStyleDragan" ? 2 : 1);
        EXPECT_EQ(std::vector<short>(w.lx, w.lx + MP_LX_SIZE),
                  std::vector<short>(expected125.lx, expected125.lx + MP_LX_SIZE));
        const MP_Params& first = r.at("MP_calcPixelLocalContrast", 0);
        EXPECT_EQ(std::vector<short>(first.lx, first.lx + MP_LX_SIZE),
                  std::vector<short>(expected50.lx, expected50.lx + MP_LX_SIZE));
        // StyleRun filled the caller's table for radius 10. The steps need other radii, so a chain
        // that wrote them into the caller's record instead of a working copy would fail here.
        MP_Params caller{};
        MP_calcKernelWidths(10, &caller);
        EXPECT_EQ(std::vector<short>(r.params->lx, r.params->lx + MP_LX_SIZE),
                  std::vector<short>(caller.lx, caller.lx + MP_LX_SIZE));
    }
}

// Unlike Holga and Lomo, these two chains have no skip: the grain step is called with 0 and the
// brightness step with 0.5, and the step counts stay full.
TEST(PhotoStyles, InfraredGrainAndLithBrightnessRunAtTheirNeutralValues)
{
    StyleRun infrared("MP_calcPixelStyleInfrared", {0.6f, 0.5f, 0.0f});
    EXPECT_EQ(infrared.at(kGrain).p[0][0], 0.0f);
    EXPECT_EQ(infrared.rec.kernels().size(), 6u);
    StyleRun lith("MP_calcPixelStyleLithPrint", {0.75f, 0.5f, 0.4f});
    EXPECT_EQ(lith.at(kDyn).p[0][0], 0.5f);
    EXPECT_EQ(lith.rec.kernels().size(), 7u);
}

TEST(PhotoStyles, KeyStylesToneCurveDetailSmoothingColourAndBleach)
{
    // Compared exactly, so with all sliders at 0 the curve steps must produce these very floats,
    // not values close to them.
    const std::vector<float> identity = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    struct Case {
        const char* kernel;
        size_t steps;
    };
    for (const Case& c : {Case{"MP_calcPixelStyleHighKey", 11}, Case{"MP_calcPixelStyleLowKey", 10}}) {
        SCOPED_TRACE(c.kernel);
        // Low key has only four sliders, so the fifth value lands in the block behind them; keep
        // it 0 for that style.
        StyleRun r(c.kernel, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        // Fatal on a wrong count, because the checks below index three curve steps and five local
        // contrasts.
        ASSERT_EQ(r.rec.kernels().size(), c.steps);
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(steprec::curveYs(r.at("MP_calcPixelGradationLagrange", n), 0), identity);
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(r.at("MP_calcPixelLocalContrast", n).p[1][0], 0.25f) << n;
        EXPECT_EQ(r.at("MP_calcPixelColorIntensity").p[0][0], 0.0f);
        // With the third slider at 1 the colour step gets 0.5, the value that leaves colour alone
        // in the aging test; at 0 it got 0.
        StyleRun full(c.kernel, {0.5f, 0.25f, 1.0f, 0.5f, 0.0f});
        EXPECT_EQ(full.at("MP_calcPixelColorIntensity").p[0][0], 0.5f);
    }
    StyleRun high("MP_calcPixelStyleHighKey", {0.5f, 0.25f, 0.15f, 0.5f, 0.0f});
    // The tint closes the high key chain and is called even when its slider is 0.
    EXPECT_EQ(high.rec.kernels().back(), "MP_calcPixelColorTint");
    EXPECT_EQ(high.at("MP_calcPixelColorTint").p[0][0], 0.0f);
}

TEST(PhotoStyles, CrossCurvesFollowTheChannelOffsetsAndGrainAndBorderLightAlwaysRun)
{
    // The expected curve for a channel offset d. The ends stay fixed and 0 is the identity; a
    // positive d pulls the inner points together (0.5 gives 0.2975, 0.4475, 0.5525, 0.7025), a
    // negative one spreads them. The comparison is exact, so regrouping this arithmetic can break
    // equality by rounding.
    auto c = [](float d) {
        return std::vector<float>{0.0f, 0.2f + 0.195f * d, 0.4f + 0.095f * d, 0.6f - 0.095f * d, 0.8f - 0.195f * d,
                                  1.0f};
    };
    StyleRun neutral("MP_calcPixelStyleCross", {0.5f, 0.5f, 0.5f, 0.55f, 0.0f, 0.0f});
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(steprec::curveYs(neutral.at("MP_calcPixelColorGradation"), k), c(0.0f)) << k;
    EXPECT_EQ(neutral.rec.kernels(), (Kernels{"MP_calcPixelColorGradation", kDyn, kGrain,
                                              "MP_calcPixelSoftBorderlight"}));
    StyleRun red("MP_calcPixelStyleCross", {1.0f, 0.5f, 0.5f, 0.55f, 0.2f, 0.3f});
    const MP_Params& g = red.at("MP_calcPixelColorGradation");
    // Red at 1 is 0.5 above its centre and gets that offset in full; the other two, left at 0.5,
    // each get minus a quarter of it, -0.125.
    EXPECT_EQ(steprec::curveYs(g, 0), c(0.5f));
    EXPECT_EQ(steprec::curveYs(g, 1), c(-0.125f));
    EXPECT_EQ(steprec::curveYs(g, 2), c(-0.125f));
    const MP_Params& border = red.at("MP_calcPixelSoftBorderlight");
    // The sixth slider is copied into all four blocks from 2 to 5.
    for (int b = 2; b <= 5; ++b)
        EXPECT_EQ(border.p[b][0], 0.3f) << b;
}

TEST(PhotoStyles, AgingAtZeroIsNeutralAndVariationSwapsTheGrainSeeds)
{
    // Age 0 still calls the steps but with neutral values: a sepia curve flat at 0, no grain, and
    // 0.5 for the two colour and tone controls.
    StyleRun young("MP_calcPixelAging", {0.0f, 0.0f});
    EXPECT_EQ(steprec::curveYs(young.at("MP_calcPixelSepia"), 0), std::vector<float>(6, 0.0f));
    EXPECT_EQ(young.at("MP_calcPixelFractalGrain", 0).p[0][0], 0.0f);
    EXPECT_EQ(young.at("MP_calcPixelFractalGrain", 1).p[0][0], 0.0f);
    EXPECT_EQ(young.at("MP_calcPixelColorIntensity").p[0][0], 0.5f);
    EXPECT_EQ(young.at("MP_calcPixelBasicTools").p[1][0], 0.5f);
    EXPECT_EQ(young.at("MP_calcPixelFractalGrain", 0).p[1][0], 0.0f);
    EXPECT_EQ(young.at("MP_calcPixelFractalGrain", 1).p[1][0], 1.0f);
    // Variation 1 exchanges the seeds of the two grain steps, 0 and 1 becoming 1 and 0. The young
    // run has to be checked before this line, which empties the log.
    StyleRun other("MP_calcPixelAging", {0.5f, 1.0f});
    EXPECT_EQ(other.at("MP_calcPixelFractalGrain", 0).p[1][0], 1.0f);
    EXPECT_EQ(other.at("MP_calcPixelFractalGrain", 1).p[1][0], 0.0f);
}

}  // namespace
