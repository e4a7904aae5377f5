// Exposure development through a recording kernel runner: which operators run, with which controls.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/services/rescale.h"
#include "model/development.h"
#include "model/exposure.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

namespace {

// Develops a 600 x 400 gradient with the settings; returns the runs.
std::vector<SRun> DevelopWith(const SRawDevelopmentSettings& settings, CExposure& e)
{
    // The runner and the settings are locals that must live until Prepare has returned. The runs
    // are copied out on return, and the exposure belongs to the caller, who can inspect its
    // buffers afterwards.
    RecordingRunner runner;
    ScopedRawSettings scoped(settings);
    FIBITMAP* bitmap = MakeBitmap24(600, 400);
    // EXPECT is used because the ASSERT macros return without a value and would not compile in a
    // function that returns the runs.
    EXPECT_TRUE(e.Load("a.tif", bitmap));
    EXPECT_TRUE(e.Prepare(bitmap, -1.0f));
    return runner.m_Runs;
}

}  // namespace

TEST(Development, EverythingOffRunsNoOperatorAndBuildsThePreview)
{
    CExposure e;
    EXPECT_TRUE(DevelopWith(AllOff(), e).empty());
    ASSERT_NE(e.m_pPreview, nullptr);
    std::vector<uint16_t> expected(size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight * 3);
    // The expected preview is the developed full image rescaled from its whole 600 x 400 area, so
    // the preview must match it byte for byte, two bytes per sample.
    MP_RescaleImage(float(e.m_iPreviewWidth), float(e.m_iPreviewHeight), float(e.m_iPreviewWidth), 600.0f, 400.0f, 0,
                    0, 600.0f, 400.0f, e.m_pImage, expected.data());
    EXPECT_EQ(std::memcmp(expected.data(), e.m_pPreview, expected.size() * 2), 0);
    // The 8-bit value moves into the high byte: 10 << 8 = 2560, not 10 * 257 = 2570 as a
    // full-range stretch would give. The sample is the first channel of column 10 in row 399.
    EXPECT_EQ(e.m_pImage[(399 * 600 + 10) * 3 + 0], 10 << 8);
}

TEST(Development, ColourSpaceAloneRunsTheConversionOnly)
{
    // Index 0 runs nothing even with the group switched on; only the other two need a conversion.
    struct {
        int index;
        std::vector<std::string> runs;
    } cases[] = {{1, {"MP_calcPixelColorSpaceConversion"}}, {0, {}}, {2, {"MP_calcPixelColorSpaceConversion"}}};
    for (const auto& c : cases) {
        SRawDevelopmentSettings s = AllOff();
        s.colorspaceGroup = true;
        s.colorspaceIndex = c.index;
        CExposure e;
        const auto runs = DevelopWith(s, e);
        std::vector<std::string> names;
        for (const SRun& r : runs) names.push_back(r.name);
        EXPECT_EQ(names, c.runs) << "index " << c.index;
        if (!runs.empty()) {
            EXPECT_FLOAT_EQ(runs[0].Control(3, 0), ColorSpaceToXYZ(c.index)[0]);
            EXPECT_FLOAT_EQ(runs[0].Control(4, 0), 3.133856f);
            EXPECT_FLOAT_EQ(runs[0].Control(0), -1.0f);
        }
    }
}

TEST(Development, KelvinMirror)
{
    // 1000 and 16000 are still converted, while 900, 16500 and -1 come back unchanged, which the
    // zero tolerance checks exactly. The function is not its own inverse: 1000 gives 16500, but
    // 16500 stays 16500.
    struct {
        float in, out, tolerance;
    } cases[] = {{1000.0f, 16500.0f, 0.5f}, {16000.0f, 1274.0f, 1.0f}, {5500.0f, 8283.0f, 1.0f},
                 {16500.0f, 16500.0f, 0.0f}, {900.0f, 900.0f, 0.0f},  {-1.0f, -1.0f, 0.0f}};
    for (const auto& c : cases) EXPECT_NEAR(MirrorKelvinTemperature(c.in), c.out, c.tolerance) << c.in;
}

TEST(Development, DenoiseQualities)
{
    // Qualities 1 and 2 share an operator and differ in control 1 for the same slider value.
    // Quality 0 takes another operator, and its 0.0 here is not compared.
    struct {
        int quality;
        std::vector<std::string> runs;
        float control1;
    } cases[] = {{1, {"MP_calcPixelDeNoiseLumHD"}, 0.112f},
                 {2, {"MP_calcPixelDeNoiseLumHD"}, 0.445f},
                 {0, {"MP_calcPixelCombinedPrePass"}, 0.0f}};
    for (const auto& c : cases) {
        SRawDevelopmentSettings s = AllOff();
        s.denoiseGroup = true;
        s.denoiseQuality = c.quality;
        s.denoiseDark = false;
        s.denoiseSlider = 0.25f;
        CExposure e;
        const auto runs = DevelopWith(s, e);
        std::vector<std::string> names;
        for (const SRun& r : runs) names.push_back(r.name);
        EXPECT_EQ(names, c.runs) << "quality " << c.quality;
        // The checks below read runs[0], so the test has to stop here if nothing ran.
        ASSERT_EQ(runs.size(), 1u);
        if (c.quality > 0) {
            EXPECT_FLOAT_EQ(runs[0].Control(1), c.control1);
            EXPECT_FLOAT_EQ(runs[0].Control(3, 1), 100.0f);  // plain layer
            EXPECT_FLOAT_EQ(runs[0].Control(2, 11), 1.0f);   // flat curve
        } else {
            EXPECT_FLOAT_EQ(runs[0].Control(0), 0.5f);  // the slider's square root
        }
    }
}

TEST(Development, AlignmentLeavesThePreviewToTheAlignment)
{
    SRawDevelopmentSettings s = AllOff();
    s.alignmentGroup = true;
    s.alignZoom = true;
    CExposure e;
    DevelopWith(s, e);
    ASSERT_NE(e.m_pPreview, nullptr);
    // AlignmentRequested needs an option as well as the group.
    s.alignZoom = false;  // the group alone asks for nothing
    EXPECT_FALSE(s.AlignmentRequested());
}

TEST(Development, BatchImageBelow500IsRefused)
{
    ScopedRawSettings off(AllOff());
    struct {
        // The limit applies to each side, not to the area: 499 x 2000 has 998000 pixels and is
        // refused, while 500 x 500 with 250000 is taken.
        int w, h;
        bool taken;
    } cases[] = {{499, 2000, false}, {2000, 499, false}, {500, 500, true}};
    for (const auto& c : cases) {
        CExposureBatch e;
        FIBITMAP* bitmap = MakeBitmap24(c.w, c.h);
        // Loading succeeds for the small images as well; it is Prepare that refuses them.
        ASSERT_TRUE(e.Load("b.tif", bitmap));
        EXPECT_EQ(e.Prepare(bitmap, -1.0f), c.taken) << c.w << "x" << c.h;
        FreeImage_Unload(bitmap);  // the batch development leaves it with the caller
    }
}

TEST(Development, BatchExposureInPreviewModeKeepsOnlyThePreview)
{
    ScopedRawSettings off(AllOff());
    const bool saved = PreviewMode();
    SetPreviewMode(true);
    CExposureBatch e;
    FIBITMAP* bitmap = MakeBitmap24(1200, 900);
    ASSERT_TRUE(e.Load("b.tif", bitmap));
    EXPECT_TRUE(e.Prepare(bitmap, -1.0f));
    FreeImage_Unload(bitmap);
    // The mode is put back before the checks below, since a failing ASSERT_NE would end the test
    // and leave it switched on for later tests.
    SetPreviewMode(saved);
    EXPECT_EQ(e.m_pImage, nullptr);
    ASSERT_NE(e.m_pPreview, nullptr);
    // The source has 1200 * 900 = 1080000 pixels, more than ten times the limit, so the preview
    // really has to be reduced.
    EXPECT_LE(int64_t(e.m_iPreviewWidth) * e.m_iPreviewHeight, 100000);
    // The average luminance must be set even though the full image is not kept.
    EXPECT_GT(e.m_fAvgLuminance, 0.0f);
}
