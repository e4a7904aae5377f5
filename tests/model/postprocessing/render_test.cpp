// The render routine on small synthetic images: the PP-intensity blend, the black-and-white pass, mask
// groups, the pre-smoothing pass, thumbnail renders, cancelling, a refused working buffer, and real
// operators on the processor and through the OpenCL manager on PoCL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/video.h"
#include "engine/core/tables.h"
#include "engine/exec/control_traits.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/opencl.h"
#include "model/model_services.h"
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

// An engine operator's record: slider 0 at p0, the layer control (blend mode 0, opacity 100) in the
// block before the geometry control, the other slots 0.
SPPOperator RealOp(const char* kernel, float p0, int layerBlock)
{
    SPPOperator op = Op(kernel, p0);
    op.Parameters.resize(size_t(layerBlock) + 2);
    op.Parameters[size_t(layerBlock)].eType = eCOMBO;
    op.Parameters[size_t(layerBlock)].pfValues[1] = 100.0f;
    op.Parameters[size_t(layerBlock) + 1].eType = eGEO;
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
    // The processor drivers read the engine's lookup tables, which the program fills at start-up.
    static void SetUpTestSuite() { MP_InitLookupTables(); }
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

// Three operators through the OpenCL manager on PoCL, the middle one with a device twin that keeps the
// image on the device for the next operator: the render equals the same three runs made one by one through
// the manager (each uploading and downloading), and its processor-only render equals the processor runs.
TEST_F(RenderRoutine, ThreeOperatorsThroughOpenCLEqualTheRunsMadeOneByOne)
{
    opencl_test::resetExecutionSettings();
    MP_UI_SetPanoramaMode(0);
    OpenCLManager::deleteInstance();
    const int W = 67, H = 41;
    const Image in = opencl_test::seededImage(W, H, 11);
    CPostProcessing stack;
    stack.m_Operators.append(RealOp("MP_calcPixelExposureValue", 0.6f, 2));
    SPPOperator chroma = RealOp("MP_calcPixelChromaticAberration", 0.4f, 2);
    chroma.Parameters[1].pfValues[0] = 0.8f;
    stack.m_Operators.append(chroma);
    SPPOperator intensity = RealOp("MP_calcPixelColorIntensity", 0.7f, 2);
    intensity.Parameters[1].eType = eSPLINE;  // masking curve flat at 1
    for (int k = 0; k < 6; ++k) {
        intensity.Parameters[1].pfValues[2 * k] = 0.2f * float(k);
        intensity.Parameters[1].pfValues[2 * k + 1] = 1.0f;
    }
    stack.m_Operators.append(intensity);
    // The same runs one by one, each with its own fresh record.
    auto oneByOne = [&] {
        Image image = in;
        uint16_t black[3] = {0, 0, 0};
        for (const SPPOperator& op : stack.m_Operators) {
            MP_Params P;
            InitModelParams(P, 1.0f);
            P.depthmapwidth = P.depthmapheight = 1;
            P.depthmap = black;
            for (size_t k = 0; k < op.Parameters.size(); ++k)
                std::memcpy(P.p[k], op.Parameters[k].pfValues, sizeof(P.p[k]));
            OpenCLManager::instance()->executeKernel(op.Kernel.toLatin1().constData(), W, H, image.data(),
                                                     image.data(), 6, 6, &P, -1, 0, 0, true, true);
        }
        return image;
    };
    const Image processor = Render(stack, in, W, H);
    EXPECT_EQ(processor, oneByOne());
    EXPECT_NE(processor, in);

    OpenCLManager* manager = OpenCLManager::instance();
    if (!manager->loadLibrary() || manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) != 0
        || manager->init(MP_CALCMODE_OPENCL_GPU) != 0) {
        OpenCLManager::deleteInstance();
        opencl_test::resetExecutionSettings();
        GTEST_SKIP() << "no OpenCL device";
    }
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    opencl_test::StdoutCapture log;
    const Image device = Render(stack, in, W, H);
    const std::string text = log.text();
    const Image direct = oneByOne();
    OpenCLManager::deleteInstance();
    opencl_test::resetExecutionSettings();
    EXPECT_NE(text.find("MP_calcPixelChromaticAberration/OCL_GPU"), std::string::npos) << text;
    EXPECT_EQ(device, direct);
    // Each device twin stays within one step of its processor driver.
    EXPECT_LE(opencl_test::largestDifference(device, processor), 1);
}

// Runs of the multi-pass families by their settings: tone mapping with TM3d and repeats, and the
// iterated denoise, whose pass count follows its strength and iteration controls.
TEST_F(RenderRoutine, MultiPassFamiliesRunTheirPassCounts)
{
    const struct {
        const char* kernel;
        float p0, p2;
        int tm3d, multiple;
        std::vector<std::string> names;
    } cases[] = {
        {"MP_calcPixelTMmeandiff", 0.5f, 0.0f, 0, 0, {"MP_calcPixelTMmeandiff"}},
        {"MP_calcPixelTMmeandiff", 0.5f, 0.0f, 0, 2, {"MP_calcPixelTMmeandiff", "MP_calcPixelTMmeandiff", "MP_calcPixelTMmeandiff"}},
        {"MP_calcPixelTMmeandiff", 0.5f, 0.0f, 1, 0,
         {"MP_calcPixelTMmeandiff", "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"}},
        {"MP_calcPixelDeNoiseLumIterHD", 0.5f, 0.0f, 0, 0, {"MP_calcPixelDeNoiseLumIterHD"}},
        {"MP_calcPixelDeNoiseLumIterHD", 0.0005f, 1.0f, 0, 0, {"MP_calcPixelDeNoiseLumIterHD"}},
        {"MP_calcPixelDeNoiseLumIterHD", 0.5f, 2.5f / 199.0f, 0, 0,
         {"MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelDeNoiseLumIterHD"}},
        {"MP_calcPixelDeNoiseUHD", 0.6f, 0.0f, 0, 0, {"MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseHD"}},
    };
    const int tm3d = MP_UI_GetTM3d(), multiple = MP_UI_GetTonemappingMultiple();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + " " + std::to_string(c.tm3d) + " " + std::to_string(c.multiple));
        EffectRunner runner;
        MP_UI_SetTM3d(c.tm3d);
        MP_UI_SetTonemappingMultiple(c.multiple);
        CPostProcessing stack;
        SPPOperator op = Op(c.kernel, c.p0);
        op.Parameters.resize(3);
        op.Parameters[2].pfValues[0] = c.p2;
        stack.m_Operators.append(op);
        Render(stack, Ramp(6, 4), 6, 4);
        EXPECT_EQ(runner.Names(), c.names);
        if (std::string(c.kernel) == "MP_calcPixelDeNoiseUHD") {
            EXPECT_NEAR(runner.m_Runs[1].Control(0), 0.6f * 0.33333f, 1e-6f);
        }
    }
    MP_UI_SetTM3d(tm3d);
    MP_UI_SetTonemappingMultiple(multiple);
}

// The HD denoisers run twice: the operator itself, then a follow-up at a third of the strength (the plain
// HD operator after UHD and U2HD, with their detail control lifted to 0.2..1, the same operator with half
// of it otherwise). Only the first run drops a blend mode outside 37..42.
TEST_F(RenderRoutine, HDDenoiseRunsItsFollowUpAndKeepsOnlyTheHDBlendModesOnTheFirstRun)
{
    const struct {
        const char* kernel;
        float mode, firstMode, secondDetail;
        const char* second;
    } cases[] = {
        {"MP_calcPixelDeNoiseLumHD", 5.0f, 0.0f, 0.2f, "MP_calcPixelDeNoiseLumHD"},
        {"MP_calcPixelDeNoiseLumUHD", 40.0f, 40.0f, 0.52f, "MP_calcPixelDeNoiseLumHD"},
        {"MP_calcPixelDeNoiseLumU2HD", 12.0f, 0.0f, 0.52f, "MP_calcPixelDeNoiseLumHD"},
        {"MP_calcPixelDeNoiseU2HD", 37.0f, 37.0f, 0.52f, "MP_calcPixelDeNoiseHD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kernel);
        EffectRunner runner;
        CPostProcessing stack;
        SPPOperator op = Op(c.kernel, 0.6f);
        op.Parameters.resize(4);
        op.Parameters[1].pfValues[0] = 0.4f;
        op.Parameters[3].pfValues[0] = c.mode;
        op.Parameters[3].pfValues[1] = 100.0f;
        stack.m_Operators.append(op);
        Render(stack, Ramp(6, 4), 6, 4);
        ASSERT_EQ(runner.Names(), (std::vector<std::string>{c.kernel, c.second}));
        const model_test::SRun& first = runner.m_Runs[0];
        const model_test::SRun& second = runner.m_Runs[1];
        EXPECT_FLOAT_EQ(first.Control(0), 0.6f);
        EXPECT_FLOAT_EQ(first.Control(1), 0.4f);
        EXPECT_EQ(first.Control(3), c.firstMode);
        EXPECT_NEAR(second.Control(0), 0.6f * 0.33333f, 1e-6f);
        EXPECT_NEAR(second.Control(1), c.secondDetail, 1e-6f);
        EXPECT_EQ(second.Control(3), c.mode);
    }
}

// The image as it entered the render is the source of an original-image operator; when that copy cannot
// be had the operator is skipped with a logged line instead of reading a missing copy.
TEST_F(RenderRoutine, OriginalImageOperatorWithoutEntryCopyIsSkipped)
{
    EffectRunner runner;
    const int W = 6, H = 4;
    const Image in = Ramp(W, H);
    CPostProcessing stack;
    stack.m_Operators.append(Op(kAdd, 1.0f));
    stack.m_Operators.append(Op("MP_calcPixelOriginalBlend", 0.5f));
    Render(stack, in, W, H);
    ASSERT_EQ(runner.Names(), (std::vector<std::string>{kAdd, "MP_calcPixelOriginalBlend"}));

    runner.m_Runs.clear();
    ASSERT_TRUE(PrepareWorkBuffer(in.data(), W, H, W, H, false));
    SetAllocationFailureHook([](uint64_t) { return true; });
    opencl_test::StdoutCapture out;
    stack.Process(W, H, false);
    const std::string text = out.text();
    SetAllocationFailureHook(nullptr);
    EXPECT_EQ(runner.Names(), (std::vector<std::string>{kAdd}));
    EXPECT_NE(text.find("MP_calcPixelOriginalBlend skipped"), std::string::npos) << text;
    EXPECT_EQ(WorkPixels(false)[0], in[0] + 1000);
}

// A chain that names a protect mask confines its change to the combined mask of the mask work set and
// frees the set; without a protect mask (0 or below) the change covers the whole image.
TEST_F(RenderRoutine, ProtectedChainKeepsItsChangeInsideTheMask)
{
    class SepiaAdds : public EffectRunner {
    public:
        int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a,
                int b, MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
        {
            params->p[0][0] = 1.0f;  // the made-up effect's amount
            return EffectRunner::Run(std::string(kernelName) == "MP_calcPixelSepia" ? kAdd : kernelName, width,
                                     height, source, destination, a, b, params, slot, base, scale, upload, download);
        }
    } runner;
    const int W = 8, H = 4;
    const Image in = Ramp(W, H, 1000, 40000);
    for (int protect : {5, 0, -3}) {
        SCOPED_TRACE(protect);
        Image image = in;
        // What a protect-mask builder leaves: the entering image and a mask selecting the left half.
        ASSERT_EQ(MP_UI_PrepareMaskBuffers(W, H, 1), MP_SUCCESS);
        std::memcpy(MP_UI_GetMaskImageBuffer(), in.data(), in.size() * 2);
        uint16_t* mask = MP_UI_GetCombinedMaskBuffer();
        for (int i = 0; i < W * H; ++i) mask[i] = (i % W) < W / 2 ? 0xFFFF : 0;
        SRenderSettings settings;
        settings.colorTonesProtect = protect;
        CPostProcessing stack;
        stack.ApplyColorTones(W, H, image.data(), W, H, 1, 1.0f, 0.5f, settings);
        EXPECT_EQ(MP_UI_GetMaskImageBuffer(), nullptr);
        for (int i = 0; i < W * H * 3; ++i) {
            const bool inside = (i / 3) % W < W / 2;
            if (protect > 0 && !inside)
                ASSERT_EQ(image[size_t(i)], in[size_t(i)]) << i;
            else
                ASSERT_NEAR(image[size_t(i)], in[size_t(i)] + 1000, 1) << i;
        }
    }
}

namespace {

// Test drivers of the mask operators: the mask selects the left half of the image; the removal frees the
// mask work set, as the real removal does.
int LeftHalfMask(int width, int height, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    uint16_t* mask = MP_UI_GetCombinedMaskBuffer();
    if (mask == nullptr) return -2;
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x) mask[size_t(y) * width + x] = 0;
    return 0;
}

int RemoveMask(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    MP_UI_FreeMaskBuffers(1);
    return 0;
}

}  // namespace

// The same mask group with the engine's own operators: a test mask driver, two exposure changes and the
// mask removal leave the right half exactly as it was.
TEST_F(RenderRoutine, MaskGroupWithRealOperatorsChangesOnlyTheMaskedArea)
{
    opencl_test::resetExecutionSettings();
    opencl_test::DriverOverride mask(kMask, LeftHalfMask);
    opencl_test::DriverOverride remove(kMaskRemove, RemoveMask);
    const int W = 14, H = 9;
    const Image in = opencl_test::seededImage(W, H, 5);
    CPostProcessing stack;
    stack.m_Operators.append(Op(kMask, 0.0f));
    stack.m_Operators.append(RealOp("MP_calcPixelExposureValue", 0.7f, 2));
    stack.m_Operators.append(RealOp("MP_calcPixelExposureValue", 0.6f, 2));
    stack.m_Operators.append(Op(kMaskRemove, 0.0f));
    const Image out = Render(stack, in, W, H);
    int changedLeft = 0;
    for (int i = 0; i < W * H * 3; ++i) {
        if ((i / 3) % W >= W / 2)
            ASSERT_EQ(out[size_t(i)], in[size_t(i)]) << i;
        else
            changedLeft += out[size_t(i)] != in[size_t(i)] ? 1 : 0;
    }
    EXPECT_GT(changedLeft, W * H);
}

// The engine's own mask operators on the render road: a min-max luminance mask that selects the bright
// right half, an exposure change confined to it, the mask removal, then an exposure change that acts on
// the whole image.
TEST_F(RenderRoutine, LuminanceMaskGroupConfinesTheExposureUntilTheMaskIsRemoved)
{
    opencl_test::resetExecutionSettings();
    const int W = 16, H = 8;
    Image in(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                in[(size_t(y) * W + x) * 3 + c] = uint16_t((x < W / 2 ? 5000 : 50000) + 37 * x + 11 * y + 101 * c);
    // Black point 0.5, white point 1: only the right half lies inside; no smoothing, the neutral 0.5 of
    // the added luminance.
    SPPOperator mask = Op("MP_calcPixelMaskMinMax", 0.5f);
    mask.Parameters.resize(8);
    mask.Parameters[1].pfValues[0] = 1.0f;
    mask.Parameters[3].pfValues[0] = 0.5f;
    const SPPOperator exposure = RealOp("MP_calcPixelExposureValue", 0.7f, 2);

    CPostProcessing group;
    group.m_Operators.append(mask);
    group.m_Operators.append(exposure);
    group.m_Operators.append(Op("MP_calcPixelMaskRemove", 0.0f));
    const Image masked = Render(group, in, W, H);

    Image exposed = in;
    MP_Params P;
    InitModelParams(P, 1.0f);
    for (size_t k = 0; k < exposure.Parameters.size(); ++k)
        std::memcpy(P.p[k], exposure.Parameters[k].pfValues, sizeof(P.p[k]));
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelExposureValue", W, H, exposed.data(), exposed.data(), 6, 6, &P, -1, 0, 0), 0);
    for (size_t i = 0; i < in.size(); ++i) {
        if ((i / 3) % W < size_t(W / 2))
            ASSERT_EQ(masked[i], in[i]) << i;
        else  // a white mask keeps the change up to its 1/16384 share of the image before it
            ASSERT_NEAR(masked[i], exposed[i], 4) << i;
    }
    ASSERT_NE(exposed, in);

    // After the removal the next operator is no longer confined: it equals its direct run on the result.
    CPostProcessing withSecond = group;
    withSecond.m_Operators.append(RealOp("MP_calcPixelExposureValue", 0.6f, 2));
    const Image both = Render(withSecond, in, W, H);
    Image expected = masked;
    MP_Params Q;
    InitModelParams(Q, 1.0f);
    const SPPOperator second = RealOp("MP_calcPixelExposureValue", 0.6f, 2);
    for (size_t k = 0; k < second.Parameters.size(); ++k)
        std::memcpy(Q.p[k], second.Parameters[k].pfValues, sizeof(Q.p[k]));
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelExposureValue", W, H, expected.data(), expected.data(), 6, 6, &Q, -1, 0, 0), 0);
    EXPECT_EQ(both, expected);
}

// The processor mode is forced from the first mask operator to the end of the render and restored after
// it; during video processing the mask work set survives from one frame's render to the next.
TEST_F(RenderRoutine, MaskOperatorsForceTheProcessorUntilTheEndAndVideoKeepsTheWorkSet)
{
    class ModeRunner : public EffectRunner {
    public:
        std::vector<int> modes;
        int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
                MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
        {
            modes.push_back(MP_UI_GetCalcForceMode());
            return EffectRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale,
                                     upload, download);
        }
    };
    const int savedMode = MP_UI_GetCalcForceMode();
    MP_UI_SetCalcForceMode(0);
    ModeRunner runner;
    CPostProcessing stack;
    stack.m_Operators.append(Op(kAdd, 0.5f));
    stack.m_Operators.append(Op(kMask, 0.0f));
    stack.m_Operators.append(Op(kAdd, 0.5f));
    stack.m_Operators.append(Op(kMaskRemove, 0.0f));
    stack.m_Operators.append(Op(kAdd, 0.5f));
    Render(stack, Ramp(8, 6), 8, 6);
    EXPECT_EQ(runner.modes, (std::vector<int>{0, 1, 1, 1, 1}));
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetMaskImageBuffer(), nullptr);

    const int savedVideo = MP_UI_GetVideoProcessing();
    MP_UI_SetVideoProcessing(1);
    CPostProcessing frame;
    frame.m_Operators.append(Op(kMask, 0.0f));
    frame.m_Operators.append(Op(kAdd, 0.5f));
    Render(frame, Ramp(8, 6), 8, 6);
    const uint16_t* kept = MP_UI_GetMaskImageBuffer();
    EXPECT_NE(kept, nullptr);
    Render(frame, Ramp(8, 6, 2000), 8, 6);
    EXPECT_EQ(MP_UI_GetMaskImageBuffer(), kept);
    MP_UI_SetVideoProcessing(savedVideo);
    MP_UI_FreeMaskBuffers(1);
    MP_UI_SetCalcForceMode(savedMode);
}

// After a tone mapper with two sharpening rounds (TM3d 2) the render runs SubSharpen and
// SubDeNoiseAverage with the larger of the mapper's slots 3 and 4, k / a (a = 1.7 x 2) and the mapper's
// slot 7, then a last SubSharpen.
TEST_F(RenderRoutine, ToneMapperSharpeningRoundsGetTheMappersControls)
{
    const int tm3d = MP_UI_GetTM3d(), multiple = MP_UI_GetTonemappingMultiple();
    MP_UI_SetTM3d(2);
    MP_UI_SetTonemappingMultiple(0);
    EffectRunner runner;
    CPostProcessing stack;
    SPPOperator mapper = Op("MP_calcPixelTMmeandiff", 0.5f);
    mapper.Parameters.resize(8);
    mapper.Parameters[3].pfValues[0] = 0.3f;
    mapper.Parameters[4].pfValues[0] = 0.6f;
    mapper.Parameters[7].pfValues[0] = 0.25f;
    mapper.Parameters[7].pfValues[1] = 0.75f;
    stack.m_Operators.append(mapper);
    Render(stack, Ramp(6, 4), 6, 4);
    const std::vector<std::string> names = {"MP_calcPixelTMmeandiff", "MP_calcPixelSubSharpen",
                                            "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen",
                                            "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"};
    ASSERT_EQ(runner.Names(), names);
    const float a = 1.7f * 2.0f;
    const float shares[] = {0.0f, 1.0f / a, 1.0f / a, 2.0f / a, 2.0f / a};
    for (size_t r = 1; r < names.size(); ++r) {
        SCOPED_TRACE(r);
        const model_test::SRun& run = runner.m_Runs[r];
        EXPECT_FLOAT_EQ(run.Control(0), 0.6f);
        if (r < 5) {
            EXPECT_NEAR(run.Control(1), shares[r], 1e-6f);
        }
        EXPECT_FLOAT_EQ(run.Control(2, 0), 0.25f);
        EXPECT_FLOAT_EQ(run.Control(2, 1), 0.75f);
    }
    MP_UI_SetTM3d(tm3d);
    MP_UI_SetTonemappingMultiple(multiple);
}

// The engine's preview quality, which lets the operators take their faster forms, is on only while a render
// draws a preview: the reduced view picture or a thumbnail. A view at full size (what a save writes), a batch
// image and a video frame get the exact forms, and the quality is off again once the render ends.
TEST_F(RenderRoutine, OnlyAPreviewRenderLetsTheOperatorsTakeTheirFasterForms)
{
    class QualityRunner : public EffectRunner {
    public:
        std::vector<int> seen;
        int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
                MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
        {
            seen.push_back(MP_UI_GetPreviewQuality());
            return EffectRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale,
                                     upload, download);
        }
    };
    struct Case {
        bool previewMode;
        float scaling;
        bool thumbnail, batch, video;
        int quality;
    };
    const Case cases[] = {
        {true, 0.5f, false, false, false, 1},  {false, 0.5f, false, false, false, 0},
        {true, 1.0f, false, false, false, 0},  {true, 0.5f, true, false, false, 1},
        {false, 1.0f, true, false, false, 1},  {true, 0.5f, true, true, false, 0},
        {true, 0.5f, false, true, false, 0},   {true, 0.5f, false, false, true, 0},
    };
    const bool previewWas = PreviewMode();
    const int W = 6, H = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "preview mode " << c.previewMode << " scaling " << c.scaling << " thumbnail "
                                        << c.thumbnail << " batch " << c.batch << " video " << c.video);
        QualityRunner runner;
        SetPreviewMode(c.previewMode);
        MP_UI_SetScalingFactor(c.scaling);
        MP_UI_SetBatchMode(c.batch ? 1 : 0);
        MP_UI_SetVideoProcessing(c.video ? 1 : 0);
        CPostProcessing stack;
        stack.m_Operators.append(Op(kAdd, 1.0f));
        Render(stack, Ramp(W, H), W, H, c.thumbnail);
        MP_UI_SetBatchMode(0);
        MP_UI_SetVideoProcessing(0);
        ASSERT_EQ(runner.seen.size(), 1u);
        EXPECT_EQ(runner.seen[0], c.quality);
        EXPECT_EQ(MP_UI_GetPreviewQuality(), 0);
    }
    SetPreviewMode(previewWas);
    MP_UI_SetScalingFactor(1.0f);
}

// A render inside an exact-render scope takes the operators' exact forms in the reduced view too, and no step
// that the view's render kept from a faster form (the preview quality is one of the kept steps' inputs):
// local kernel sharpen at radius 16 on 48 x 40 pixels takes its lattice inside the frame of 16 pixels.
TEST_F(RenderRoutine, AnExactRenderScopeTakesTheExactFormsInTheReducedView)
{
    const bool previewWas = PreviewMode();
    SetPreviewMode(true);
    MP_UI_SetScalingFactor(0.5f);
    const int W = 48, H = 40;
    const Image in = Ramp(W, H);
    CPostProcessing stack;
    SPPOperator op = RealOp("MP_calcPixelLocalKernelSharpen", 1.0f, 4);
    for (int k = 1; k < 4; ++k) op.Parameters[size_t(k)].pfValues[0] = 0.5f;
    stack.m_Operators.append(op);
    const Image fast = Render(stack, in, W, H);
    Image exact;
    {
        const CExactRenderScope scope;
        exact = Render(stack, in, W, H);
        EXPECT_FALSE(scope.Cancelled());
    }
    MP_UI_SetScalingFactor(1.0f);  // the view at full size: exact too
    const Image full = Render(stack, in, W, H);
    SetPreviewMode(previewWas);
    EXPECT_NE(fast, exact);
    EXPECT_EQ(exact, full);
    EXPECT_NE(exact, in);
}
