// A bracket through the main window: the command line, the series load and the batch run give the same
// merged picture; an HDR preset re-merges and changes it; save, new project and open give it back.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/settings/project.h"
#include "gui/kit/edits.h"
#include "model/postprocessing/postprocessing.h"
#include "model/series.h"
#include "tests/luminance_weights.h"
#include "tests/model/bracket_files.h"
#include "tests/ui/mainwindow/mainwindow_project_support.h"
#include "ui/batch/batch_run.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/tools/rawdevelopmentwindow.h"

using project_test::ProjectWindowTest;

namespace {

constexpr int kW = 600, kH = 500;

std::vector<uint16_t> Merged(HDRMainWindow& window)
{
    const CExposureSeries* series = window.exposureSeries();
    if (series == nullptr || series->m_pImage == nullptr || series->m_iWidth != kW) return {};
    return std::vector<uint16_t>(series->m_pImage, series->m_pImage + size_t(kW) * kH * 3);
}

int Worst(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    if (a.size() != b.size() || a.empty()) return 65535;
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

// The 16-bit RGB of a written 48-bit TIFF, rows top to bottom.
std::vector<uint16_t> ReadTiff(const QString& path)
{
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (bitmap == nullptr) return {};
    std::vector<uint16_t> pixels;
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16 && int(FreeImage_GetWidth(bitmap)) == kW) {
        pixels.resize(size_t(kW) * kH * 3);
        for (int y = 0; y < kH; ++y) {
            const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, kH - 1 - y));
            for (int x = 0; x < kW; ++x) {
                uint16_t* p = &pixels[(size_t(y) * kW + size_t(x)) * 3];
                p[0] = line[x].red, p[1] = line[x].green, p[2] = line[x].blue;
            }
        }
    }
    FreeImage_Unload(bitmap);
    return pixels;
}

// The bracket's files, and the window set up for it: no alignment, de-ghosting or optimisation (the
// batch run would do them as well, but they are not what is compared), full-size merges, real time, the
// program's own luminance weights. The program-wide modes come back as they were, so the next case of the
// process asks its save questions.
struct SBracketSetup {
    explicit SBracketSetup(HDRMainWindow& window)
        : previewMode(PreviewMode()), realTimeMode(RealTimeMode()), askSave(MP_UI_GetAskSaveProject())
    {
        bracket = bracket_test::WriteRadianceBracket(files.path(), QStringLiteral("b"), kW, kH);
        if (auto* raw = window.findChild<HDRRAWDevelopmentWindow*>())
            for (QGroupBox* group : {raw->m_pAlignmentGroupBox, raw->m_pDeGhostGroupBox, raw->m_pOptimizeGroupBox})
                group->setChecked(false);
        SetPreviewMode(false);
        SetRealTimeMode(true);
        MP_UI_SetAskSaveProject(0);
    }
    ~SBracketSetup()
    {
        SetPreviewMode(previewMode);
        SetRealTimeMode(realTimeMode);
        MP_UI_SetAskSaveProject(askSave);
    }
    const bool previewMode;
    const bool realTimeMode;
    const int askSave;
    const test_support::LuminanceWeightsScope weights;
    QTemporaryDir files;
    QStringList bracket;
};

}  // namespace

TEST_F(ProjectWindowTest, ABracketMergesTheSameByTheCommandLineTheSeriesLoadAndTheBatchRun)
{
    SBracketSetup setup(*window);
    const QStringList& bracket = setup.bracket;
    ASSERT_EQ(bracket.size(), 3);
    window->interpretArguments(bracket, true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    ASSERT_EQ(window->exposureSeries()->Count(), 3) << "the command line keeps the whole bracket";
    const std::vector<uint16_t> commandLine = Merged(*window);
    ASSERT_FALSE(commandLine.empty());
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(Worst(commandLine, std::vector<uint16_t>(window->exposureSeries()->Exposure(k)->m_pImage,
                                                           window->exposureSeries()->Exposure(k)->m_pImage + commandLine.size())),
                  1000)
            << "no copy of frame " << k;

    window->loadExposureLatitude(bracket, true);
    ASSERT_EQ(window->exposureSeries()->Count(), 3);
    EXPECT_LE(Worst(Merged(*window), commandLine), 1) << "the series load";

    // The batch run with the dock's settings and a stack that changes nothing.
    HDROperatorDockWidget* dock = window->operatorDock();
    SBatchRunRecord record;
    record.targetFolder = setup.files.path();
    record.extension = QStringLiteral(".tiff");
    record.kernelName = dock->currentKernelName();
    dock->getOperatorParameters(record.kernelParameters.data());
    record.fusion = dock->fusionSettings();
    record.preset = std::make_shared<CPostProcessing>();
    record.entries = {{true, QStringLiteral("Serie"), bracket}};
    record.currentSeries = window->exposureSeries();
    MP_UI_SetBatchMode(1);
    HDRBatchProcessThread thread(std::move(record));
    thread.start();
    ASSERT_TRUE(thread.wait(60000));
    MP_UI_SetBatchMode(0);
    ASSERT_EQ(thread.writtenFiles().size(), 1);
    EXPECT_LE(Worst(ReadTiff(thread.writtenFiles()[0]), commandLine), 1) << "the batch run";
}

TEST_F(ProjectWindowTest, ABracketReMergesWithTheHDRPresetAndComesBackFromItsProject)
{
    SBracketSetup setup(*window);
    ASSERT_EQ(setup.bracket.size(), 3);
    window->interpretArguments(setup.bracket, true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    ASSERT_EQ(window->exposureSeries()->Count(), 3);
    HDROperatorDockWidget* dock = window->operatorDock();
    // "HDR Preset AI01 weich" (the entropy operator) and then "HDR Preset Durchschintt" (the average
    // operator, every pixel of every frame alike) give different pictures.
    dock->m_pPresetComboBox->setCurrentIndex(3);
    ASSERT_EQ(window->exposureSeries()->GetHDRKernelName(), "MP_calcPixelFastHDRentropy");
    const std::vector<uint16_t> entropy = Merged(*window);
    dock->m_pPresetComboBox->setCurrentIndex(0);
    ASSERT_EQ(window->exposureSeries()->GetHDRKernelName(), "MP_calcPixelHDRaverage");
    EXPECT_GT(Worst(Merged(*window), entropy), 100) << "the preset re-merged the bracket";

    answers = {ProjectPath("bracket")};
    window->saveProjectAs();
    ASSERT_TRUE(QFile::exists(ProjectPath("bracket.quorrelProject")));
    window->refreshMergeForced();  // the frames as the project holds them (coded when it compresses)
    const std::vector<uint16_t> saved = Merged(*window);
    ASSERT_TRUE(window->newProject());
    window->openProject(ProjectPath("bracket.quorrelProject"));
    ASSERT_NE(window->exposureSeries(), nullptr);
    ASSERT_EQ(window->exposureSeries()->Count(), 3);
    EXPECT_EQ(window->exposureSeries()->GetHDRKernelName(), "MP_calcPixelHDRaverage");
    EXPECT_LE(Worst(Merged(*window), saved), 1) << "the reopened project";
}
