// The luminance blending section: its reset button, the one render of a reset, and the render with the
// dock's method and intensity: no copy of the picture at intensity 0, the pre-stack colours back on a
// picture the stack made grey at full intensity.
#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/tables.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

using Dock = HDRPostProcessingDockWidget;
using Image = std::vector<uint16_t>;

// The runner recognises the test's operator by this name, so both must use the same constant.
constexpr const char* kGrey = "MP_calcPixelTestGrey";

// Every run is recorded; the made-up grey kernel turns each pixel into half its mean, in all three channels.
class GreyRunner : public model_test::RecordingRunner {
public:
    int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
    {
        // The base class's run has to come first: the loop below reads destination, not source,
        // and works on what that run leaves there.
        RecordingRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale, upload,
                             download);
        // Kernels other than the grey one are recorded but change nothing further.
        if (std::string(kernelName) != kGrey) return 0;
        for (size_t i = 0; i < size_t(width) * size_t(height) * 3; i += 3) {
            // The sum is formed as int and cannot overflow; divided by 6 it is half the mean. For
            // 25757, 33676 and 41595 the sum is 101028 and the grey 16838.
            const uint16_t grey = uint16_t((destination[i] + destination[i + 1] + destination[i + 2]) / 6);
            destination[i] = destination[i + 1] = destination[i + 2] = grey;
        }
        return 0;
    }
};

// Each test sets the section's widgets on a fresh dock and, where pixels matter, sends a small
// picture through Render. The lookup tables are built once for the suite, while the allocation
// hook, the work buffers and the render settings are shared by the process and cleared after every
// test.
class HSLBlend : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override { m_Dock = std::move(ppdocktest::Build().dock); }
    void TearDown() override
    {
        SetAllocationFailureHook(nullptr);
        FreeWorkBuffers();
        SetRenderSettings(SRenderSettings());
    }
    // Renders the grey stack on image with the dock's render settings; copies counts the requests for a
    // picture of the image's size made during the render.
    Image Render(const Image& image, int width, int height, int* copies)
    {
        // The settings are read from the dock at this moment, so a test has to set its widgets
        // before calling Render.
        SetRenderSettings(m_Dock->renderSettings());
        GreyRunner runner;
        CPostProcessing stack;
        SPPOperator grey;
        grey.Kernel = kGrey;
        grey.bActive = true;
        grey.Parameters.resize(1);
        stack.m_Operators.append(grey);
        // A first render takes the render's own lasting buffers; the second one is counted.
        EXPECT_TRUE(PrepareWorkBuffer(image.data(), width, height, width, height, false));
        stack.Process(width, height, false);
        // The picture is loaded again because the first render worked on the buffer; otherwise the
        // second would start from an already grey picture.
        EXPECT_TRUE(PrepareWorkBuffer(image.data(), width, height, width, height, false));
        // Three channels of two bytes each make 6 bytes per pixel, so the 9 by 5 picture gives
        // 270. Only requests of exactly this size are counted.
        const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6;
        *copies = 0;
        SetAllocationFailureHook([&](uint64_t size) {
            if (size == bytes) ++*copies;
            // Returning false lets the allocation go ahead; the hook only counts.
            return false;
        });
        stack.Process(width, height, false);
        // The hook refers to local variables of this function, so it must be gone before the
        // function returns.
        SetAllocationFailureHook(nullptr);
        int w = 0, h = 0;
        const uint16_t* pixels = GetWorkBuffer(false, &w, &h);
        // The pixels are copied out because the buffer belongs to the render and is released in
        // TearDown.
        return Image(pixels, pixels + size_t(w) * size_t(h) * 3);
    }
    test_support::TempHome m_Home;
    CPostProcessing m_Stack;  // outlives the dock that may point to it
    std::unique_ptr<Dock> m_Dock;
};

// The values are fixed, so every run sees the same picture. They lie between 2000 and 61999 and
// fit into 16 bits; index 8, for example, gives 63352 % 60000 + 2000 = 5352.
Image Colours(int width, int height)
{
    Image image(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(2000 + (i * 7919) % 60000);
    image[0] = image[1] = image[2] = 0;  // a black pixel divides by the floor and stays black
    return image;
}

TEST_F(HSLBlend, ResetButtonAndInformationEntryFollowMethodAndIntensity)
{
    EXPECT_FALSE(m_Dock->m_pHSLBlendResetButton->isEnabled());
    // A method other than the first enables the reset even at intensity 0; further down, intensity
    // 1 does so with the first method.
    m_Dock->m_pHSLBlendComboBox->setCurrentIndex(2);
    EXPECT_TRUE(m_Dock->m_pHSLBlendResetButton->isEnabled());
    EXPECT_EQ(m_Dock->renderSettings().hslBlendMethod, 2);
    m_Dock->m_pHSLBlendComboBox->setCurrentIndex(0);
    EXPECT_FALSE(m_Dock->m_pHSLBlendResetButton->isEnabled());
    m_Dock->m_pHSLBlendSlider->innerSlider()->setValue(1);
    EXPECT_TRUE(m_Dock->m_pHSLBlendResetButton->isEnabled());
    EXPECT_TRUE(m_Dock->expertInfoRowShown(Dock::eINFO_HSLBLEND));
}

TEST_F(HSLBlend, ResetRendersExactlyOnce)
{
    m_Dock->setPostProcessing(&m_Stack);
    m_Dock->m_pHSLBlendComboBox->setCurrentIndex(3);
    m_Dock->m_pHSLBlendSlider->innerSlider()->setValue(60);
    // The spy is created after both changes, so it counts only the reset, which sets two widgets
    // back and must still render once.
    QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
    m_Dock->m_pHSLBlendResetButton->click();
    EXPECT_EQ(renders.count(), 1);
    EXPECT_EQ(m_Dock->m_pHSLBlendComboBox->currentIndex(), 0);
    EXPECT_EQ(m_Dock->m_pHSLBlendSlider->value(), 0);
    EXPECT_FALSE(m_Dock->m_pHSLBlendResetButton->isEnabled());
    EXPECT_EQ(m_Dock->renderSettings().hslBlendValue, 0.0f);
    EXPECT_EQ(m_Dock->renderSettings().hslBlendMethod, 0);
}

TEST_F(HSLBlend, IntensityZeroCopiesNothingAndKeepsTheStacksResult)
{
    const int W = 9, H = 5;
    const Image in = Colours(W, H);
    // The method alone must have no effect, since the intensity stays at its start value 0.
    m_Dock->m_pHSLBlendComboBox->setCurrentIndex(1);  // any method
    // Starting from -1 makes sure that the 0 checked below was really set by Render.
    int copies = -1;
    const Image out = Render(in, W, H, &copies);
    EXPECT_EQ(copies, 0);
    for (size_t i = 0; i < out.size(); i += 3) {
        // Equal channels mean that the grey of the stack came through and no colour was blended
        // back in.
        ASSERT_EQ(out[i], out[i + 1]) << i;
        ASSERT_EQ(out[i], out[i + 2]) << i;
    }
}

TEST_F(HSLBlend, FullIntensityBringsThePreStackColoursBackAtTheProcessedGreen)
{
    const int W = 9, H = 5;
    const Image in = Colours(W, H);
    // The slider's 100 becomes 1.0 in the settings; the method stays at the first entry.
    m_Dock->m_pHSLBlendSlider->innerSlider()->setValue(100);
    ASSERT_EQ(m_Dock->renderSettings().hslBlendValue, 1.0f);
    int copies = -1;
    const Image out = Render(in, W, H, &copies);
    // The one copy keeps the picture as it was before the stack, whose colours are needed after
    // the grey kernel has overwritten them.
    EXPECT_EQ(copies, 1);
    for (size_t i = 0; i < out.size(); i += 3) {
        // The integer division by 6 repeats the kernel's own, so both lose the same remainder.
        const float grey = float((in[i] + in[i + 1] + in[i + 2]) / 6) / 65535.0f;
        const float mean = std::max((float(in[i]) + float(in[i + 1]) + float(in[i + 2])) / 3.0f / 65535.0f, 0.001f);
        for (size_t ch = 0; ch < 3; ++ch) {
            // Each input channel is scaled by processed grey over input mean. With 25757, 33676
            // and 41595 that is 16838 / 33676 = 0.5, so the first channel is expected at about
            // 12878. The floor of 0.001 keeps the division defined for black, and the result is
            // capped at 1.
            const float expected = std::min(1.0f, float(in[i + ch]) / 65535.0f * std::max(grey, 0.001f) / mean);
            ASSERT_NEAR(out[i + ch], expected * 65535.0f, 2.0f) << i << " " << ch;
        }
    }
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
}

TEST_F(HSLBlend, ProjectWithoutTheKeysKeepsTheSection)
{
    m_Dock->m_pHSLBlendComboBox->setCurrentIndex(2);
    m_Dock->m_pHSLBlendSlider->innerSlider()->setValue(40);
    QTemporaryDir dir;
    QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    // The project file is still empty here, so neither key exists and both widgets must keep what
    // was set above.
    m_Dock->LoadProject(&project, dir.path());
    EXPECT_EQ(m_Dock->m_pHSLBlendComboBox->currentIndex(), 2);
    EXPECT_EQ(m_Dock->m_pHSLBlendSlider->value(), 40);
    // Stored zeros are not the same as missing keys: now the load has to set both widgets to 0,
    // which also disables the reset.
    project.setValue(QStringLiteral("PostProcessingDock/HSLBlendValue"), 0.0);
    project.setValue(QStringLiteral("PostProcessingDock/HSLBlendMethod"), 0);
    m_Dock->LoadProject(&project, dir.path());
    EXPECT_EQ(m_Dock->m_pHSLBlendComboBox->currentIndex(), 0);
    EXPECT_EQ(m_Dock->m_pHSLBlendSlider->value(), 0);
    EXPECT_FALSE(m_Dock->m_pHSLBlendResetButton->isEnabled());
}

}  // namespace
