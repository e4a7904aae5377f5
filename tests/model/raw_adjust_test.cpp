// RAW adjustment on a buffer: neutral records run nothing, the steps' conditions and controls, the order
// of every step, the progress shares, the protect mask's show and blend paths.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "gui/base/progress_report.h"
#include "model/loading/bitmap_convert.h"
#include "model/raw_adjust.h"
#include "model/raw_module_data.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"

using namespace model_test;
using R = SRawModuleData;

namespace {

// A repeatable pattern below 60000: index 65 gives 59215 and index 66 wraps to 126. Neighbouring
// values differ, so a shifted or partial copy shows up in a comparison.
std::vector<uint16_t> Picture(int width, int height)
{
    std::vector<uint16_t> picture(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint16_t((i * 911) % 60000);
    return picture;
}

int g_WeightCalls = 0;

// Counts the hook's calls while it lives. The lambda captures nothing, so the counter has to be a
// global, and it is reset here because it outlasts each test. The destructor removes the hook even
// when a fatal assertion leaves the test early.
struct WeightHookScope {
    WeightHookScope()
    {
        g_WeightCalls = 0;
        SetLuminanceWeightsHook([] { ++g_WeightCalls; });
    }
    ~WeightHookScope() { SetLuminanceWeightsHook(nullptr); }
};

// Records the progress every run reports besides its controls.
class ProgressRunner : public RecordingRunner {
public:
    // Stores the progress arguments and then passes everything on unchanged, so entry i of
    // m_Progress belongs to entry i of m_Runs.
    int Run(const char* name, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int slot, float base, float scale, bool f, bool g) override
    {
        m_Progress.push_back({slot, base, scale});
        return RecordingRunner::Run(name, width, height, source, destination, a, b, params, slot, base, scale, f, g);
    }
    struct SProgress {
        int slot;
        float base, scale;
    };
    std::vector<SProgress> m_Progress;
};

// Runs the adjustment in place, with the image as both source and destination. The size is fixed
// at 10 x 6, so the image must hold at least 180 values. The runs are returned by value because
// the runner ends with this function.
std::vector<SRun> Adjust(const SRawModuleData& d, std::vector<uint16_t>& image)
{
    RecordingRunner runner;
    CExposureSeries::CalcRAWAdjustOnBuffer(d, image.data(), image.data(), 10, 6, -1, 0.0f, 1.0f, 1.0f);
    return runner.m_Runs;
}

}  // namespace

TEST(RawAdjust, NeutralRecordCopiesTheSourceAndRunsNothing)
{
    WeightHookScope hook;
    RecordingRunner runner;
    const std::vector<uint16_t> source = Picture(10, 6);
    // Starts at zero so that equality with the source can only come from a real copy.
    std::vector<uint16_t> destination(source.size(), 0);
    SRawModuleData neutral = NeutralRawAdjustRecord();
    CExposureSeries::CalcRAWAdjustOnBuffer(neutral, const_cast<uint16_t*>(source.data()), destination.data(), 10, 6,
                                           -1, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(destination, source);
    EXPECT_TRUE(runner.m_Runs.empty());
    EXPECT_EQ(g_WeightCalls, 0);

    // Show without a protect mask: no mask and no adjustment either.
    neutral.bShow = 1;
    *neutral.GetFloatPtr(R::eFX_FOG) = 0.5f;
    // Cleared again, otherwise the result of the first call would satisfy the second comparison.
    // The fog value set above would normally run a step, so an empty run list shows that bShow
    // alone holds it back.
    std::fill(destination.begin(), destination.end(), 0);
    CExposureSeries::CalcRAWAdjustOnBuffer(neutral, const_cast<uint16_t*>(source.data()), destination.data(), 10, 6,
                                           -1, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(destination, source);
    EXPECT_TRUE(runner.m_Runs.empty());
}

TEST(RawAdjust, StepsRunFromATenthOfAPercentAway)
{
    // The temperature rows sit on either side of the threshold: 0.3485 runs nothing, 0.35 runs.
    // The other rows show that a control need not equal the record's value: clarity passes 0.2 and
    // 0.5 through but turns 1.0 into 1.5, while cyan 0.5 and dehaze 0.4 both arrive as 0.3.
    struct {
        int id;
        float value;
        const char* kernel;  // null: nothing runs
        float c1;            // expected control 1 (or control 0 for single-control steps)
        int control;
    } cases[] = {{R::eWHITEBALANCE_TEMPERATURE, 0.3485f, nullptr, 0, 0},
                 {R::eWHITEBALANCE_TEMPERATURE, 0.35f, "MP_calcPixelColorTemperature", 0.35f, 0},
                 {R::eDETAIL_CLARITY, 0.2f, "MP_calcPixelLocalContrast", 0.2f, 1},
                 {R::eDETAIL_CLARITY, 0.5f, "MP_calcPixelLocalContrast", 0.5f, 1},
                 {R::eDETAIL_CLARITY, 1.0f, "MP_calcPixelLocalContrast", 1.5f, 1},
                 {R::eCOLORFILTER_CYAN, 0.5f, "MP_calcPixelColorFilter", 0.3f, 1},
                 {R::eAI_DEHAZE, 0.4f, "MP_calcPixelAIDeHaze", 0.3f, 0}};
    for (const auto& c : cases) {
        // A new neutral record for each case keeps the single changed value the only possible
        // reason for a run.
        SRawModuleData d = NeutralRawAdjustRecord();
        *d.GetFloatPtr(c.id) = c.value;
        std::vector<uint16_t> image = Picture(10, 6);
        const std::vector<SRun> runs = Adjust(d, image);
        // Handled first because there is no run to index and no kernel name to compare.
        if (c.kernel == nullptr) {
            EXPECT_TRUE(runs.empty()) << c.id << " = " << c.value;
            continue;
        }
        ASSERT_EQ(runs.size(), 1u) << c.id << " = " << c.value;
        EXPECT_EQ(runs[0].name, c.kernel);
        EXPECT_FLOAT_EQ(runs[0].Control(c.control), c.c1) << c.id << " = " << c.value;
    }
}

TEST(RawAdjust, EveryStepRunsInTableOrder)
{
    WeightHookScope hook;
    SRawModuleData d = NeutralRawAdjustRecord();
    // Adding an offset instead of setting one value moves each float away from its own neutral
    // position, wherever that lies, so no step is skipped for being neutral.
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) *d.GetFloatPtr(id) += 0.2f;
    *d.GetFloatPtr(R::eWHITEBALANCE_RED) = 0.3f;  // the three channels differ
    *d.GetBoolPtr(R::eDISTORTION_AUTOFIT) = 1;
    std::vector<uint16_t> image = Picture(10, 6);
    std::vector<std::string> names;
    for (const SRun& r : Adjust(d, image)) names.push_back(r.name);
    // The whole sequence is compared, since several operators appear more than once. Local
    // contrast, for instance, runs twice early on and twice more just before the soft detail step,
    // so a count per name would not notice swapped steps.
    std::vector<std::string> expected = {"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseLumHD",
        "MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds", "MP_calcPixelDeNoiseBanding",
        "MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast", "MP_calcPixelDeNoiseMedian",
        "MP_calcPixelColorTemperature", "MP_calcPixelWhitebalance", "MP_calcPixelChromaticZoom",
        "MP_calcPixelChromaticAberration", "MP_calcPixelColorBalance", "MP_calcPixelBWcorrection",
        "MP_calcPixelExposureValue", "MP_calcPixelWeighedBW", "MP_calcPixelHighlightRecover",
        "MP_calcPixelVeilingGlare", "MP_calcPixelPolfilter", "MP_calcPixelBasicTools",
        "MP_calcPixelDynamicLuminance", "MP_calcPixelGradationLagrange", "MP_calcPixelLightShadow",
        "MP_calcPixelGradationLagrange", "MP_calcPixelSoftContrast", "MP_calcPixelBalanceShadowLight",
        "MP_calcPixelmanualbwpoint", "MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast",
        "MP_calcPixelSoftDetail"};
    // Each colour filter that is off neutral gets its own run: cyan alone gave one in the test
    // above, here there are eight in a row.
    for (int i = 0; i < 8; ++i) expected.push_back("MP_calcPixelColorFilter");
    for (const char* k : {"MP_calcPixelColorVibrance", "MP_calcPixelSmartColorVibrance", "MP_calcPixelColorIntensity",
                          "MP_calcPixelGammaColor", "MP_calcPixelHSL", "MP_calcPixelRYBHSL", "MP_calcPixelColorPalette",
                          "MP_calcPixelColorLightShadow", "MP_calcPixelPastell", "MP_calcPixelBleachBypass",
                          "MP_calcPixelVignette", "MP_calcPixelRAWGeometry", "MP_calcPixelReduceFog",
                          "MP_calcPixelGaussSmooth", "MP_calcPixelGaussAura", "MP_calcPixelAddGrain",
                          "MP_calcPixelFractalGrain", "MP_calcPixelColorIntensity", "MP_calcPixelBasicTools",
                          "MP_calcPixelFractalGrain", "MP_calcPixelSepia"})
        expected.push_back(k);
    for (int i = 0; i < 4; ++i) expected.push_back("MP_calcPixelTiltGamma");
    for (const char* k : {"MP_calcPixelAIJpgArtifacts", "MP_calcPixelAIDenoise", "MP_calcPixelAIBlueShadow",
                          "MP_calcPixelAIDeHaze", "MP_calcPixelAICompress", "MP_calcPixelAIHDRContrast",
                          "MP_calcPixelAIOptimize", "MP_calcPixelAIMicrodetails", "MP_calcPixelAIGlamour",
                          "MP_calcPixelAIColorAge", "MP_calcPixelAISunlight", "MP_calcPixelAIDayToNight",
                          "MP_calcPixelAIColorBalance", "MP_calcPixelAIDetails", "MP_calcPixelAISharpen",
                          "MP_calcPixelAILandscapeSunset", "MP_calcPixelAILandscapeAutumn",
                          "MP_calcPixelAILandscapeWinter", "MP_calcPixelHDLumSharpen"})
        expected.push_back(k);
    // Checks the handwritten list itself: 30 + 8 + 21 + 4 + 19 = 82. A slip in the list then shows
    // up separately from a change in the step order.
    EXPECT_EQ(expected.size(), 82u);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(g_WeightCalls, 3) << "before the steps, before clarity, before the final sharpening";
}

TEST(RawAdjust, ProgressSharesFollowTheWeights)
{
    SRawModuleData d = NeutralRawAdjustRecord();
    *d.GetFloatPtr(R::eDENOISE_NOISE) = 0.5f;  // quality 0: weight (0 + 0.1) x 995.8, split 3/4 and 1/4
    std::vector<uint16_t> image = Picture(10, 6);
    ProgressRunner runner;
    CExposureSeries::CalcRAWAdjustOnBuffer(d, image.data(), image.data(), 10, 6, 22, 0.5f, 0.5f, 2.0f);
    ASSERT_EQ(runner.m_Progress.size(), 2u);
    // The weight is 0.1 x 995.8 = 99.58, of which three quarters are 74.685 and one quarter
    // 24.895. With the small extra term, the first run covers about 0.5 to 0.875 and the second
    // goes on from there to just below 1.
    const float total = 0.001f + 99.58f;
    EXPECT_EQ(runner.m_Progress[0].slot, 22);
    EXPECT_NEAR(runner.m_Progress[0].base, 0.5f, 1e-6f);
    EXPECT_NEAR(runner.m_Progress[0].scale, 0.5f * 74.685f / total, 1e-5f);
    EXPECT_NEAR(runner.m_Progress[1].base, 0.5f + 74.685f / (total * 2.0f), 1e-5f);
    EXPECT_NEAR(runner.m_Progress[1].scale, 0.5f * 24.895f / total, 1e-5f);
    // The second noise pass works at a third of the strength of the first.
    EXPECT_FLOAT_EQ(runner.m_Runs[1].Control(0), runner.m_Runs[0].Control(0) * 0.33333f);
}

TEST(RawAdjust, ShowDrawsTheMaskOnly)
{
    SRawModuleData d = NeutralRawAdjustRecord();
    // The type selects the protect mask by number: 5 runs the sky operator, just as
    // CalcProtectMask does for number 5. The fog value is there to prove that no adjustment
    // follows while the mask is shown.
    d.iType = 5;
    d.bShow = 1;
    *d.GetFloatPtr(R::eFX_FOG) = 0.5f;
    std::vector<uint16_t> image = Picture(10, 6);
    const std::vector<SRun> runs = Adjust(d, image);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].name, "MP_calcPixelMaskSky");
    EXPECT_FLOAT_EQ(runs[0].Control(3), 1.0f);
}

namespace {

// Mask operators protect the left half; every other operator paints the image 1234.
class HalfMaskRunner : public RecordingRunner {
public:
    int Run(const char* name, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int c, float d, float e, bool f, bool g) override
    {
        RecordingRunner::Run(name, width, height, source, destination, a, b, params, c, d, e, f, g);
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // name prefix.
        if (std::string(name).rfind("MP_calcPixelMask", 0) == 0) {
            // The mask goes into the shared plane, not into the destination, so the buffers must
            // already be prepared when a mask operator runs. 0 protects a pixel and 65535 lets the
            // effect through in full.
            uint16_t* plane = MP_UI_GetCombinedMaskBuffer();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) plane[y * width + x] = x < width / 2 ? 0 : 65535;
        } else {
            std::fill(destination, destination + size_t(width) * height * 3, uint16_t(1234));
        }
        return 0;
    }
};

}  // namespace

TEST(RawAdjust, ProtectedAreaKeepsTheEnteringImage)
{
    HalfMaskRunner runner;
    SRawModuleData d = NeutralRawAdjustRecord();
    d.iType = 1;
    *d.GetFloatPtr(R::eFX_FOG) = 0.5f;
    const std::vector<uint16_t> source = Picture(10, 6);
    std::vector<uint16_t> image = source;
    CExposureSeries::CalcRAWAdjustOnBuffer(d, image.data(), image.data(), 10, 6, -1, 0.0f, 1.0f, 1.0f);
    // The mask has to come first, because the blend after the fog step needs its plane.
    ASSERT_EQ(runner.Names(), (std::vector<std::string>{"MP_calcPixelMaskProtectSkin", "MP_calcPixelReduceFog"}));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = size_t(y * 10 + x) * 3 + size_t(c);
                // Even at 65535 the effect gets only 16383 of 16384 parts, and the source supplies
                // the last one. At x = 5, y = 0 the first source value is 13665: (16383 x 1234 +
                // 13665) >> 14 = 1234. A source value below 1234 gives 1233 instead, so comparing
                // with a plain 1234 would fail.
                const uint16_t expected = x < 5 ? source[i] : uint16_t((16383u * 1234u + source[i]) >> 14);
                EXPECT_EQ(image[i], expected) << x << "," << y;
            }
    // Unlike the direct CalcProtectMask tests, which free the buffers themselves, the adjustment
    // cleans up after its own mask.
    EXPECT_EQ(MP_UI_GetCombinedMaskBuffer(), nullptr) << "the work set is released";
}

namespace {

std::vector<float> g_Posts;
std::vector<QString> g_Titles;

// The callbacks capture nothing, so they write to the globals above. Only fractions posted under
// code 22 are kept, which leaves other progress out of the count.
const SProgressReceiver kProgressRecorder = {
    [](int, bool) {}, [](const QString& title) { g_Titles.push_back(title); },
    [](int, const QString&, int, float) {}, [](int, const QString&, int) {},
    [](int code, float fraction) {
        if (code == 22) g_Posts.push_back(fraction);
    }};

// Hands out a copy of the buffer description. The copy still points at the caller's pixels, so the
// vectors behind it must outlive the host's use.
class PainterHost : public ISeriesHost {
public:
    bool PainterBuffers(SPainterBuffers* buffers) const override
    {
        *buffers = m_Buffers;
        return true;
    }
    SPainterBuffers m_Buffers;
};

}  // namespace

TEST(RawDevelopment, DevelopsRealExposuresThenThePaintersBuffersInTheGeometry)
{
    // Globals keep their contents between tests, and the counts and first entries below rely on a
    // fresh start.
    g_Posts.clear();
    g_Titles.clear();
    SetProgressReceiver(&kProgressRecorder);
    std::vector<uint16_t> mask0(12 * 8, 500), mask5(12 * 8, 600), image3(12 * 8 * 3, 700);
    PainterHost host;
    host.m_Buffers.width = 12;
    host.m_Buffers.height = 8;
    host.m_Buffers.masks[0] = mask0.data();
    host.m_Buffers.masks[5] = mask5.data();
    host.m_Buffers.images[3] = image3.data();
    SetSeriesHost(&host);
    RecordingRunner runner;
    {
        CExposureSeries series;
        for (bool synthetic : {false, true}) {
            auto* e = new CExposure();
            // The sizes are set before Allocate, which takes no arguments. The fill below relies
            // on room for 16 x 10 pixels of three values.
            e->m_iWidth = series.m_iWidth = 16;
            e->m_iHeight = series.m_iHeight = 10;
            e->m_iPreviewWidth = series.m_iPreviewWidth = 8;
            e->m_iPreviewHeight = series.m_iPreviewHeight = 5;
            ASSERT_TRUE(e->Allocate());
            std::fill(e->m_pImage, e->m_pImage + 16 * 10 * 3, uint16_t(synthetic ? 100 : 40000));
            // The second exposure is marked synthetic and must be left out of development, which
            // shows below in the run count and in the title.
            e->m_bSynthetic = synthetic;
            series.m_Exposures.push_back(e);
        }
        SRawModuleData d = NeutralRawAdjustRecord();
        *d.GetFloatPtr(R::eDISTORTION_LENS) = 0.6f;
        // Four runs are expected: one real exposure at width 16, then two masks and one image from
        // the painter at width 12.
        series.CalcRAWAdjust(d);
        // One real exposure: its geometry step, then three painter buffers (null ones are skipped).
        EXPECT_EQ(runner.Names(), std::vector<std::string>(4, "MP_calcPixelRAWGeometry"));
        EXPECT_EQ(runner.m_Runs[0].width, 16);
        EXPECT_EQ(runner.m_Runs[1].width, 12);
        // The test never writes to the preview, so 40000 can only have come from the image.
        EXPECT_EQ(series.Exposure(0)->m_pPreview[0], 40000) << "the preview is rebuilt from the developed image";
    }
    // The host is a local object, so it must be unregistered before it goes out of scope.
    SetSeriesHost(nullptr);
    SetProgressReceiver(nullptr);
    // One post at the start, twelve along the way and one at the end. The steps climb from 0.7 by
    // 0.2 / 12 each, reaching 0.8 at i = 5 and 0.9 at i = 11, so 0.9 is posted twice.
    ASSERT_EQ(g_Posts.size(), 14u);
    EXPECT_FLOAT_EQ(g_Posts[0], 0.7f);
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(g_Posts[size_t(i) + 1], 0.7f + 0.2f * float(i + 1) / 12.0f);
    EXPECT_FLOAT_EQ(g_Posts[13], 0.9f);
    ASSERT_FALSE(g_Titles.empty());
    // The total is 1 although the series holds two exposures, because the synthetic one is not
    // counted.
    EXPECT_EQ(g_Titles[0], "RAW-Entwicklung 1/1");
}
