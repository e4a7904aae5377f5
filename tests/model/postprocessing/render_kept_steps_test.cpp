// The render's kept operator steps: after a change the render goes on from the changed operator and gives
// the same pixels as a render that runs every operator, for changes at the start, in the middle and at the
// end of the stack, inside a mask group, to a geometry operator, to the LUT stage and back (undo).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/render_inputs.h"
#include "engine/core/tables.h"
#include "model/lut/lut_settings.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"
#include "model/postprocessing/render_steps.h"
#include "tests/engine/exec/opencl_test_util.h"

namespace {

using Image = std::vector<uint16_t>;

// An operator record: the sliders, then `more` slots of the given kinds, each 0 unless set later; the
// layer control at opacity 100.
SPPOperator Operator(const char* kernel, std::vector<float> sliders, std::vector<int> more)
{
    SPPOperator op;
    op.Kernel = kernel;
    op.bActive = true;
    for (const float value : sliders) {
        SPPParameter slot;
        slot.pfValues[0] = value;
        op.Parameters.push_back(slot);
    }
    for (const int kind : more) {
        SPPParameter slot;
        slot.eType = kind;
        if (kind == eCOMBO) slot.pfValues[1] = 100.0f;
        if (kind == eSPLINE)
            for (int k = 0; k < 6; ++k) slot.pfValues[2 * k] = slot.pfValues[2 * k + 1] = 0.2f * float(k);
        op.Parameters.push_back(slot);
    }
    return op;
}

// Nine operators with the stages the render knows: a pre-smoothing pass, a black-and-white pass, a read
// luminance range, a geometry operator and a mask group near the end.
CPostProcessing NineOperators()
{
    CPostProcessing stack;
    SPPOperator exposure = Operator("MP_calcPixelExposureValue", {0.62f, 0.5f}, {eCOMBO, eGEO});
    exposure.iprecalcSmooth = 1;
    stack.m_Operators.append(exposure);
    SPPOperator intensity = Operator("MP_calcPixelColorIntensity", {0.7f}, {eSPLINE, eCOMBO, eGEO});
    intensity.bCalcBW = true;
    stack.m_Operators.append(intensity);
    SPPOperator vignette = Operator("MP_calcPixelVignette", {0.6f, 0.5f, 0.4f}, {ePOS, eCOLOR, eCOMBO, eGEO});
    vignette.Parameters[3].pfValues[0] = vignette.Parameters[3].pfValues[1] = 0.5f;
    vignette.bReadBWPoint = true;
    stack.m_Operators.append(vignette);
    stack.m_Operators.append(Operator("MP_calcPixelOffset", {0.55f, 0.5f}, {eCOMBO, eGEO}));
    SPPOperator sepia = Operator("MP_calcPixelSepia", {}, {eSPLINE, eCOLOR, eCOMBO, eGEO});
    sepia.Parameters[1].pfValues[2] = 0.7f, sepia.Parameters[1].pfValues[3] = 0.5f, sepia.Parameters[1].pfValues[4] = 0.3f;
    stack.m_Operators.append(sepia);
    // Black point 0.5, white point 1: the mask selects the bright part.
    stack.m_Operators.append(Operator("MP_calcPixelMaskMinMax", {0.5f, 1.0f, 0.0f, 0.5f, 0, 0, 0, 0}, {}));
    stack.m_Operators.append(Operator("MP_calcPixelExposureValue", {0.7f, 0.5f}, {eCOMBO, eGEO}));
    stack.m_Operators.append(Operator("MP_calcPixelMaskRemove", {0.0f}, {}));
    stack.m_Operators.append(Operator("MP_calcPixelExposureValue", {0.45f, 0.5f}, {eCOMBO, eGEO}));
    return stack;
}

std::shared_ptr<const lut::SLUTSnapshot> Lut(float bend)
{
    constexpr int n = 5;
    auto s = std::make_shared<lut::SLUTSnapshot>();
    s->size = n;
    s->lattice.resize(size_t(3) * n * n * n);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                float* e = &s->lattice[3 * (size_t(b) * n * n + size_t(g) * n + r)];
                e[0] = std::pow(float(r) / float(n - 1), bend);
                e[1] = float(g) / float(n - 1);
                e[2] = 1.0f - 0.5f * float(b) / float(n - 1);
            }
    s->settings = lut::SLUTSettings::Defaults();
    return s;
}

class RenderKeptSteps : public ::testing::Test {
protected:
    static constexpr int W = 41, H = 29;
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        opencl_test::resetExecutionSettings();
        MP_UI_SetPanoramaMode(0);
        SetRenderSettings(SRenderSettings());
        m_In = opencl_test::seededImage(W, H, 11);
    }
    void TearDown() override
    {
        FreeWorkBuffers();
        SetRenderSettings(SRenderSettings());
    }
    Image Render(CPostProcessing& stack)
    {
        EXPECT_TRUE(PrepareWorkBuffer(m_In.data(), W, H, W, H, false));
        stack.Process(W, H, false);
        int w = 0, h = 0;
        const uint16_t* pixels = GetWorkBuffer(false, &w, &h);
        return Image(pixels, pixels + size_t(w) * h * 3);
    }
    // The same render with every operator run.
    Image FullRender(CPostProcessing& stack)
    {
        DropRenderSteps();
        return Render(stack);
    }
    Image m_In;
};

}  // namespace

TEST_F(RenderKeptSteps, ChangedOperatorRendersFromItselfOnWithTheFullRendersPixels)
{
    struct Case {
        const char* what;
        int changed;  // operator index whose control moves
        int slot;
        int element;
        float value;
        int taken;    // operators the render after the change takes from kept steps
    };
    // A mask group keeps no steps, so a change inside it or after it renders from the mask on.
    const Case cases[] = {
        {"first operator", 0, 0, 0, 0.4f, 0},
        {"middle operator", 2, 0, 0, 0.8f, 2},
        {"geometry operator", 3, 0, 0, 0.45f, 3},
        {"mask inside the group", 5, 0, 0, 0.3f, 5},
        {"operator inside the mask group", 6, 0, 0, 0.8f, 5},
        {"last operator", 8, 0, 0, 0.6f, 5},
        {"vignette centre", 2, 3, 0, 0.3f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPostProcessing stack = NineOperators();
        const Image before = FullRender(stack);
        float& control = stack.m_Operators[c.changed].Parameters[size_t(c.slot)].pfValues[c.element];
        const float kept = control;
        control = c.value;
        const Image after = Render(stack);
        EXPECT_EQ(RenderStepsTaken(), c.taken);
        EXPECT_NE(after, before);
        EXPECT_EQ(after, FullRender(stack));

        // Undo: the old value again gives the first render's pixels, from the kept steps as well.
        control = kept;
        EXPECT_EQ(Render(stack), before);
        EXPECT_EQ(RenderStepsTaken(), c.taken);
    }
}

TEST_F(RenderKeptSteps, UnchangedStackRunsNoOperatorAndStagesAfterTheOperatorsStillFollowTheirSettings)
{
    CPostProcessing stack = NineOperators();
    stack.m_Operators.resize(5);  // no mask group: every step is kept
    const Image plain = FullRender(stack);
    EXPECT_EQ(RenderStepsTaken(), 0);
    EXPECT_EQ(Render(stack), plain);
    EXPECT_EQ(RenderStepsTaken(), 5);

    for (const float bend : {0.6f, 1.7f}) {
        SRenderSettings settings;
        settings.lutActive = true;
        settings.lut = Lut(bend);
        settings.ppIntensity = 0.7f;
        SetRenderSettings(settings);
        const Image graded = Render(stack);
        EXPECT_EQ(RenderStepsTaken(), 5);
        EXPECT_NE(graded, plain);
        EXPECT_EQ(graded, FullRender(stack));
    }
}

TEST_F(RenderKeptSteps, ABrowsersThumbnailStateKeepsTheSteps)
{
    // A browser renders its variants with the thumbnail state set and the chosen one after it without.
    CPostProcessing stack = NineOperators();
    stack.m_Operators.resize(5);
    const Image plain = FullRender(stack);
    for (const int state : {1, 0}) {
        SCOPED_TRACE(state);
        MP_UI_SetThumbnailState(state);
        EXPECT_EQ(Render(stack), plain);
        EXPECT_EQ(RenderStepsTaken(), 5);
    }
}

TEST_F(RenderKeptSteps, NewImageOrEngineSettingRunsEveryOperatorAgain)
{
    CPostProcessing stack = NineOperators();
    stack.m_Operators.resize(5);
    const std::vector<std::function<void()>> changes = {
        [&] { m_In[100] ^= 0x40; },                                        // one sample of the image
        [&] { MP_UI_SetLuminanceWeights(0.3f, 0.6f, 0.1f); },              // a setting operators read
        [&] { MP_UI_TouchRenderInputs(); },                                // a texture or network slot
        [&] { MP_SetRandomSeed(MP_GetRandomSeed() + 1); },                 // the random generator
    };
    for (size_t k = 0; k < changes.size(); ++k) {
        SCOPED_TRACE(k);
        Render(stack);
        changes[k]();
        const Image changed = Render(stack);
        EXPECT_EQ(RenderStepsTaken(), 0);
        EXPECT_EQ(changed, FullRender(stack));
    }
    opencl_test::resetExecutionSettings();
}
