// The render routine on small synthetic images: the PP-intensity blend, the black-and-white pass, mask
// groups, the pre-smoothing pass, thumbnail renders, cancelling, a refused working buffer, and real
// operators on the processor and through the OpenCL manager on PoCL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/exec/control_traits.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/opencl.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"
#include "tests/engine/exec/opencl_test_util.h"
#include "tests/model/model_test_support.h"

namespace {

using Image = std::vector<uint16_t>;

constexpr const char* kAdd = "MP_calcPixelTestAdd";        // adds p0[0] x 1000 to every sample
constexpr const char* kCancel = "MP_calcPixelTestCancel";  // half an effect, then a cancel
constexpr const char* kMask = "MP_calcPixelMaskDetail";    // selects the left half
constexpr const char* kMaskRemove = "MP_calcPixelMaskRemove";

// Records every run and gives the made-up kernels above their effects; a mask kernel writes a combined
// mask that selects the left half of the image, the mask-remove kernel frees the mask work set, and every
// other kernel leaves the image as it is. With honourCancel a run under a cancel request does nothing, as
// the engine's run-kernel operation does.
class EffectRunner : public model_test::RecordingRunner {
public:
    bool honourCancel = false;
    int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
    {
        RecordingRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale, upload,
                             download);
        if (honourCancel && MP_UI_GetCancelCalculation() != 0) return 0;
        const size_t samples = size_t(width) * size_t(height) * 3;
        const std::string name = kernelName;
        if (name == kAdd) {
            const int add = int(params->p[0][0] * 1000.0f);
            for (size_t i = 0; i < samples; ++i) destination[i] = uint16_t(std::min(65535, destination[i] + add));
        } else if (name == kCancel) {
            for (size_t i = 0; i < samples / 2; ++i) destination[i] = uint16_t(std::min(65535, destination[i] + 5000));
            MP_UI_SetCancelCalculation(1);
            return MP_CANCELLED;
        } else if (MP_isMaskRemoveKernel(kernelName)) {
            MP_UI_FreeMaskBuffers(1);
        } else if (MP_isMaskKernel(kernelName)) {
            uint16_t* mask = MP_UI_GetCombinedMaskBuffer();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    mask[size_t(y) * width + x] = x < width / 2 ? mask[size_t(y) * width + x] : 0;
        }
        return 0;
    }
};

Image Ramp(int width, int height, int low = 1000, int high = 64000)
{
    Image image(size_t(width) * height * 3);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(low + (i * 7919) % size_t(high - low));
    return image;
}

SPPOperator Op(const char* kernel, float p0 = 1.0f)
{
    SPPOperator op;
    op.Kernel = kernel;
    op.bActive = true;
    SPPParameter slider;
    slider.pfValues[0] = p0;
    op.Parameters.push_back(slider);
    return op;
}

Image WorkPixels(bool second)
{
    int w = 0, h = 0;
    const uint16_t* pixels = GetWorkBuffer(second, &w, &h);
    return pixels ? Image(pixels, pixels + size_t(w) * h * 3) : Image();
}

// Renders the stack on a copy of the image in the selected buffer and returns the result.
Image Render(CPostProcessing& stack, const Image& image, int width, int height, bool second = false)
{
    EXPECT_TRUE(PrepareWorkBuffer(image.data(), width, height, width, height, second));
    stack.Process(width, height, second);
    return WorkPixels(second);
}

class RenderRoutine : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        FreeWorkBuffers();
        Reset();
    }
    static void Reset()
    {
        SetRenderSettings(SRenderSettings());
        MP_UI_SetCancelCalculation(0);
        MP_UI_SetCalculationRunning(0);
        SetAllocationFailureHook(nullptr);
    }
    static void SetIntensity(float value)
    {
        SRenderSettings settings;
        settings.ppIntensity = value;
        SetRenderSettings(settings);
    }
};

}  // namespace

TEST_F(RenderRoutine, PPIntensityKeepsRemovesOrDoublesTheStacksChange)
{
    EffectRunner runner;
    const int W = 8, H = 5;
    const Image in = Ramp(W, H, 1000, 64000);
    CPostProcessing stack;
    stack.m_Operators.append(Op(kAdd, 1.0f));
    const struct {
        float intensity;
        int factor;       // multiple of the stack's +1000
        int allocations;  // full-size copies of a repeated render
    } cases[] = {{0.5f, 1, 0}, {0.5005f, 1, 0}, {0.0f, 0, 1}, {1.0f, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intensity);
        SetIntensity(c.intensity);
        Render(stack, in, W, H);  // the first render grows the reusable buffers
        int allocations = 0;
        SetAllocationFailureHook([&](uint64_t bytes) {
            allocations += bytes == uint64_t(W) * H * 6 ? 1 : 0;
            return false;
        });
        const Image out = Render(stack, in, W, H);
        SetAllocationFailureHook(nullptr);
        EXPECT_EQ(allocations, c.allocations);
        for (size_t i = 0; i < in.size(); ++i)
            ASSERT_EQ(out[i], std::min(65535, in[i] + std::min(65535 - in[i], 1000) * c.factor)) << i;
    }
}

TEST_F(RenderRoutine, BlackAndWhitePassFollowsEvenANeutralOperator)
{
    EffectRunner runner;
    CPostProcessing stack;
    SPPOperator op = Op("MP_calcPixelExposureValue", 0.5f);
    op.bCalcBW = true;
    stack.m_Operators.append(op);
    Render(stack, Ramp(6, 4), 6, 4);
    ASSERT_EQ(runner.Names(), (std::vector<std::string>{"MP_calcPixelExposureValue", "MP_calcPixelbwpoint"}));
    for (float v : runner.m_Runs[1].controls) ASSERT_EQ(v, 0.0f);
}

TEST_F(RenderRoutine, PreSmoothingTakesTheLayerOpacityAndGeometryOfTheOperator)
{
    EffectRunner runner;
    CPostProcessing stack;
    // Exposure value: sliders 0 and 1, layer control in block 2, geometry in block 3.
    SPPOperator op = Op("MP_calcPixelExposureValue", 0.7f);
    op.iprecalcSmooth = 1;
    op.Parameters.resize(4);
    op.Parameters[2].eType = eCOMBO;
    op.Parameters[2].pfValues[1] = 40.0f;
    op.Parameters[3].eType = eGEO;
    op.Parameters[3].pfValues[0] = 0.25f;
    stack.m_Operators.append(op);
    Render(stack, Ramp(6, 4), 6, 4);
    ASSERT_EQ(runner.Names(), (std::vector<std::string>{"MP_calcPixelLocalContrast", "MP_calcPixelExposureValue"}));
    const model_test::SRun& smooth = runner.m_Runs[0];
    EXPECT_FLOAT_EQ(smooth.Control(0), 0.05f);
    EXPECT_FLOAT_EQ(smooth.Control(2, 9), 0.8f);
    EXPECT_FLOAT_EQ(smooth.Control(3, 1), 40.0f);
    EXPECT_FLOAT_EQ(smooth.Control(4, 0), 0.25f);
    EXPECT_FLOAT_EQ(runner.m_Runs[1].Control(0), 0.7f);
    EXPECT_FLOAT_EQ(runner.m_Runs[1].Control(2, 1), 40.0f);
}

TEST_F(RenderRoutine, MaskGroupConfinesOperatorsUntilTheMaskIsRemoved)
{
    EffectRunner runner;
    const int W = 10, H = 4;
    const Image in = Ramp(W, H, 1000, 50000);
    CPostProcessing stack;
    stack.m_Operators.append(Op(kMask, 0.0f));
    stack.m_Operators.append(Op(kAdd, 1.0f));
    stack.m_Operators.append(Op(kAdd, 1.0f));
    stack.m_Operators.append(Op(kMaskRemove, 0.0f));
    stack.m_Operators.append(Op(kAdd, 1.0f));
    MP_UI_SetCalcForceMode(0);
    const Image out = Render(stack, in, W, H);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetMaskImageBuffer(), nullptr);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * W + x) * 3 + c;
                // The masked blend keeps 16383/16384 of the change: within 2 of +3000 after three adds.
                if (x < W / 2)
                    EXPECT_NEAR(out[i], in[i] + 3000, 2) << x << "," << y;
                else
                    EXPECT_EQ(out[i], in[i] + 1000) << x << "," << y;
            }
        }
    }
}

TEST_F(RenderRoutine, ThumbnailLeavesMainBufferChangedFlagAndEngineFlagsAlone)
{
    EffectRunner runner;
    const int W = 6, H = 4;
    CPostProcessing stack;
    stack.m_Operators.append(Op(kAdd, 2.0f));
    const Image main = Render(stack, Ramp(W, H), W, H);
    stack.m_bChanged = true;
    MP_UI_SetCalculationRunning(1);
    MP_UI_SetCancelCalculation(1);
    const Image thumbIn = Ramp(W, H, 3000, 9000);
    const Image thumb = Render(stack, thumbIn, W, H, true);
    EXPECT_EQ(WorkPixels(false), main);
    EXPECT_EQ(thumb[0], thumbIn[0] + 2000);
    EXPECT_TRUE(stack.m_bChanged);
    EXPECT_EQ(MP_UI_GetCalculationRunning(), 1);
    EXPECT_EQ(MP_UI_GetCancelCalculation(), 1);
    for (const model_test::SRun& run : runner.m_Runs) EXPECT_EQ(run.width, W);
}

TEST_F(RenderRoutine, CancelMidStackDropsTheCancelledOperatorAndLeavesTheProgramUsable)
{
    EffectRunner runner;
    runner.honourCancel = true;
    const int W = 6, H = 4;
    const Image in = Ramp(W, H, 1000, 50000);
    CPostProcessing stack;
    stack.m_Operators.append(Op(kAdd, 1.0f));
    stack.m_Operators.append(Op(kCancel, 1.0f));
    stack.m_Operators.append(Op(kAdd, 1.0f));
    stack.m_bChanged = true;
    const Image out = Render(stack, in, W, H);
    for (size_t i = 0; i < in.size(); ++i) ASSERT_EQ(out[i], in[i] + 1000) << i;
    EXPECT_EQ(MP_UI_GetCancelCalculation(), 0);
    EXPECT_EQ(MP_UI_GetCalculationRunning(), 0);
    EXPECT_FALSE(stack.m_bChanged);

    CPostProcessing next;
    next.m_Operators.append(Op(kAdd, 2.0f));
    const Image again = Render(next, in, W, H);
    for (size_t i = 0; i < in.size(); ++i) ASSERT_EQ(again[i], in[i] + 2000) << i;
}

TEST_F(RenderRoutine, RefusedWorkingBufferKeepsThePreviousImage)
{
    EffectRunner runner;
    model_test::MessageRecorder messages;
    CPostProcessing stack;
    stack.m_Operators.append(Op(kAdd, 1.0f));
    const Image first = Render(stack, Ramp(12, 8), 12, 8);
    const size_t runs = runner.m_Runs.size();

    SetAllocationFailureHook([](uint64_t) { return true; });
    const Image other = Ramp(20, 10, 5000, 6000);
    EXPECT_FALSE(PrepareWorkBuffer(other.data(), 20, 10, 20, 10, false));
    stack.Process(20, 10, false);
    SetAllocationFailureHook(nullptr);
    int w = 0, h = 0;
    GetWorkBuffer(false, &w, &h);
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 8);
    EXPECT_EQ(WorkPixels(false), first);
    EXPECT_EQ(runner.m_Runs.size(), runs) << "a refused buffer renders nothing";
    EXPECT_EQ(messages.CountContaining("Arbeitsspeicher"), 1);

    const Image after = Render(stack, other, 20, 10);
    EXPECT_EQ(after[0], other[0] + 1000);
}

TEST_F(RenderRoutine, WorkingBufferFitsTheWantedSizeIntoTheSource)
{
    const Image in = Ramp(40, 20);
    const struct {
        int wantedWidth, wantedHeight, width, height;
    } cases[] = {{20, 20, 20, 10}, {40, 5, 10, 5}, {0, 0, 40, 20}, {80, 10, 40, 20}};
    for (const auto& c : cases) {
        ASSERT_TRUE(PrepareWorkBuffer(in.data(), 40, 20, c.wantedWidth, c.wantedHeight, false));
        int w = 0, h = 0;
        GetPreviewWorkSize(&w, &h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
    EXPECT_EQ(WorkPixels(false), in);
}

// Real operators of the engine on the processor: an exposure change with a black-and-white pass, then a
// colour intensity; the render equals the same runs made directly.
TEST_F(RenderRoutine, RealOperatorsMatchTheirDirectRuns)
{
    opencl_test::resetExecutionSettings();
    MP_UI_SetPanoramaMode(0);
    const int W = 23, H = 17;
    const Image in = opencl_test::seededImage(W, H, 7);
    CPostProcessing stack;
    SPPOperator exposure = Op("MP_calcPixelExposureValue", 0.7f);
    exposure.Parameters.resize(4);
    exposure.Parameters[1].pfValues[0] = 0.5f;
    exposure.Parameters[2].eType = eCOMBO;
    exposure.Parameters[2].pfValues[1] = 100.0f;
    exposure.Parameters[3].eType = eGEO;
    exposure.bCalcBW = true;
    stack.m_Operators.append(exposure);
    const Image out = Render(stack, in, W, H);

    Image expected = in;
    MP_Params P;
    InitModelParams(P, 1.0f);
    P.depthmapwidth = P.depthmapheight = 1;
    uint16_t black[3] = {0, 0, 0};
    P.depthmap = black;
    for (size_t k = 0; k < exposure.Parameters.size(); ++k)
        std::memcpy(P.p[k], exposure.Parameters[k].pfValues, sizeof(P.p[k]));
    OpenCLManager::instance()->executeKernel("MP_calcPixelExposureValue", W, H, expected.data(), expected.data(), 6,
                                             6, &P, -1, 0, 0, true, true);
    ASSERT_NE(expected, in);
    MP_Params bw;
    InitModelParams(bw, 1.0f);
    MP_GetLuminanceMinMax(float(W), float(H), expected.data(), &bw.lummin, &bw.lummax);
    OpenCLManager::instance()->executeKernel("MP_calcPixelbwpoint", W, H, expected.data(), expected.data(), 6, 6,
                                             &bw, -1, 0, 0, true, true);
    EXPECT_EQ(out, expected);
}

// Three operators through the OpenCL manager on PoCL, the middle one with a device twin, against the same
// render on the processor alone. Tolerance 1: the twin's rounding of the window sums.
TEST_F(RenderRoutine, ThreeOperatorsThroughOpenCLEqualTheProcessorRender)
{
    opencl_test::resetExecutionSettings();
    OpenCLManager::deleteInstance();
    const int W = 67, H = 41;
    const Image in = opencl_test::seededImage(W, H, 11);
    CPostProcessing stack;
    stack.m_Operators.append(Op("MP_calcPixelExposureValue", 0.6f));
    SPPOperator chroma = Op("MP_calcPixelChromaticAberration", 0.4f);
    chroma.Parameters.resize(4);
    chroma.Parameters[1].pfValues[0] = 0.8f;
    chroma.Parameters[2].eType = eCOMBO;
    chroma.Parameters[2].pfValues[1] = 100.0f;
    chroma.Parameters[3].eType = eGEO;
    stack.m_Operators.append(chroma);
    SPPOperator intensity = Op("MP_calcPixelColorIntensity", 0.7f);
    intensity.Parameters.resize(4);
    intensity.Parameters[1].eType = eSPLINE;  // masking curve flat at 1
    for (int k = 0; k < 6; ++k) {
        intensity.Parameters[1].pfValues[2 * k] = 0.2f * float(k);
        intensity.Parameters[1].pfValues[2 * k + 1] = 1.0f;
    }
    intensity.Parameters[2].eType = eCOMBO;
    intensity.Parameters[2].pfValues[1] = 100.0f;
    intensity.Parameters[3].eType = eGEO;
    stack.m_Operators.append(intensity);
    const Image processor = Render(stack, in, W, H);

    OpenCLManager* manager = OpenCLManager::instance();
    if (!manager->loadLibrary() || manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) != 0
        || manager->init(MP_CALCMODE_OPENCL_GPU) != 0) {
        OpenCLManager::deleteInstance();
        GTEST_SKIP() << "no OpenCL device";
    }
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    opencl_test::StdoutCapture log;
    const Image device = Render(stack, in, W, H);
    const std::string text = log.text();
    OpenCLManager::deleteInstance();
    opencl_test::resetExecutionSettings();
    EXPECT_NE(text.find("MP_calcPixelChromaticAberration/OCL_GPU"), std::string::npos) << text;
    EXPECT_LE(opencl_test::largestDifference(device, processor), 1);
    EXPECT_NE(processor, in);
}
