// A bracket through the main window: the command line, the series load and the batch run give the same
// merged picture; an HDR preset re-merges and changes it; save, new project and open give it back.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/settings/project.h"
#include "gui/kit/edits.h"
#include "model/postprocessing/postprocessing.h"
#include "model/series.h"
#include "tests/luminance_weights.h"
#include "tests/model/bracket_files.h"
#include "tests/model/model_test_support.h"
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
    // factoryOptions: the RAW development options as a fresh start has them (shift alignment on).
    explicit SBracketSetup(HDRMainWindow& window, bool factoryOptions = false)
        : previewMode(PreviewMode()), realTimeMode(RealTimeMode()), askSave(MP_UI_GetAskSaveProject())
    {
        bracket = bracket_test::WriteRadianceBracket(files.path(), QStringLiteral("b"), kW, kH);
        if (auto* raw = window.findChild<HDRRAWDevelopmentWindow*>()) {
            raw->resetCalcSettings();
            if (!factoryOptions)
                for (QGroupBox* group : {raw->m_pAlignmentGroupBox, raw->m_pDeGhostGroupBox, raw->m_pOptimizeGroupBox})
                    group->setChecked(false);
        }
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

// The File menu's series load with the options of a fresh start: a bracket whose two side frames sit
// (7, 3) and (-4, -2) px off the master comes out as the bracket without offsets does (away from the
// border, whose uncovered rows and columns repeat the edge), and the messages name the offsets found;
// on the bracket without offsets the search finds (0, 0) for both side frames.
TEST_F(ProjectWindowTest, AShiftedBracketLoadedFromTheFileMenuComesOutAligned)
{
    SBracketSetup setup(*window, true);
    ASSERT_EQ(setup.bracket.size(), 3);
    model_test::MessageRecorder still;
    window->loadExposureLatitude(setup.bracket, true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    ASSERT_EQ(window->exposureSeries()->Count(), 3);
    EXPECT_EQ(still.CountContaining(QStringLiteral("Verschiebung gefunden: (0, 0) px")), 2);
    const std::vector<uint16_t> unshifted = Merged(*window);
    int master = -1;
    for (int k = 0; k < 3; ++k)
        if (window->exposureSeries()->Exposure(k)->m_bMaster) master = k;
    ASSERT_GE(master, 0);

    const int moves[2][2] = {{7, 3}, {-4, -2}};
    int shifts[3][2] = {};
    for (int k = 0, m = 0; k < 3; ++k)
        if (k != master) shifts[k][0] = moves[m][0], shifts[k][1] = moves[m][1], ++m;
    const QStringList moved = bracket_test::WriteRadianceBracket(setup.files.path(), QStringLiteral("moved"), kW, kH, false, shifts);
    ASSERT_EQ(moved.size(), 3);
    model_test::MessageRecorder messages;
    window->loadExposureLatitude(moved, true);
    ASSERT_EQ(window->exposureSeries()->Count(), 3);
    EXPECT_EQ(messages.CountContaining(QStringLiteral("Verschiebung gefunden: (7, 3) px")), 1);
    EXPECT_EQ(messages.CountContaining(QStringLiteral("Verschiebung gefunden: (-4, -2) px")), 1);
    const std::vector<uint16_t> shifted = Merged(*window);
    ASSERT_EQ(shifted.size(), unshifted.size());
    constexpr int kMargin = 24;
    int worst = 0;
    for (int y = kMargin; y < kH - kMargin; ++y)
        for (int x = kMargin; x < kW - kMargin; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * kW + size_t(x)) * 3 + size_t(c);
                worst = std::max(worst, std::abs(int(unshifted[i]) - int(shifted[i])));
            }
    EXPECT_LE(worst, int(0.02 * 65535));
}

namespace {

// The float RGB of a written 32-bit file, rows as the file's reader gives them.
std::vector<float> ReadFloats(const QString& path)
{
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
    FIBITMAP* bitmap = FreeImage_Load(format, QFile::encodeName(path).constData(), 0);
    if (bitmap == nullptr) return {};
    std::vector<float> pixels;
    if (FreeImage_GetImageType(bitmap) == FIT_RGBF && int(FreeImage_GetWidth(bitmap)) == kW) {
        pixels.resize(size_t(kW) * kH * 3);
        for (int y = 0; y < kH; ++y) {
            const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, y));
            std::copy(line, line + size_t(kW) * 3, pixels.begin() + ptrdiff_t(size_t(y) * kW * 3));
        }
    }
    FreeImage_Unload(bitmap);
    return pixels;
}

}  // namespace

// While a bracket is loaded the save dialog offers the 32-bit formats, and a radiance file written from
// the window (from the post-processing view as well) reads back as the 32-bit batch writes the bracket.
TEST_F(ProjectWindowTest, AThirtyTwoBitSaveFromTheWindowReadsBackAsTheBatchWritesIt)
{
    SBracketSetup setup(*window);
    ASSERT_EQ(setup.bracket.size(), 3);
    EXPECT_FALSE(window->saveImageFilter().contains(QStringLiteral("*.hdr"))) << "no bracket, no radiance";
    window->loadExposureLatitude(setup.bracket, true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    ASSERT_EQ(window->exposureSeries()->Count(), 3);
    for (const char* filter : {"Radiance RGBE (*.hdr)", "Open EXR (*.exr)", "TIFF 32-Bit (*.tif32 *.tif)",
                               "Portable Floatmap 32-Bit (*.pfm)"})
        EXPECT_TRUE(window->saveImageFilter().split(QStringLiteral(";;")).contains(QLatin1String(filter))) << filter;
    EXPECT_EQ(HDRMainWindow::savePathForFilter(QStringLiteral("/a/b.tif"), QStringLiteral("TIFF 32-Bit (*.tif32 *.tif)")),
              QStringLiteral("/a/b.tif32"));
    EXPECT_EQ(HDRMainWindow::savePathForFilter(QStringLiteral("/a/b"), QStringLiteral("Open EXR (*.exr)")),
              QStringLiteral("/a/b.exr"));
    EXPECT_EQ(HDRMainWindow::savePathForFilter(QStringLiteral("/a/b.tif"), QStringLiteral("TIF 8-Bit (*.tif)")),
              QStringLiteral("/a/b.tif"));

    {
        // The floatmap keeps every float as it is, so the two files compare within rounding.
        const QString ending = QStringLiteral(".pfm");
        SBatchRunRecord record;
        record.targetFolder = setup.files.path();
        record.extension = ending;
        record.hdr32 = true;
        HDROperatorDockWidget* dock = window->operatorDock();
        record.kernelName = dock->currentKernelName();
        dock->getOperatorParameters(record.kernelParameters.data());
        record.fusion = dock->fusionSettings();
        record.preset = std::make_shared<CPostProcessing>();
        record.entries = {{true, QStringLiteral("Serie"), setup.bracket}};
        record.currentSeries = window->exposureSeries();
        MP_UI_SetBatchMode(1);
        HDRBatchProcessThread thread(std::move(record));
        thread.start();
        ASSERT_TRUE(thread.wait(60000));
        MP_UI_SetBatchMode(0);
        SetPreviewMode(false);  // the run ends in preview mode; the window saves at full size
        ASSERT_EQ(thread.writtenFiles().size(), 1);
        const std::vector<float> batch = ReadFloats(thread.writtenFiles()[0]);
        ASSERT_FALSE(batch.empty()) << ending.toStdString();

        for (const bool postProcessing : {false, true}) {
            if (postProcessing) window->postProcessingAction()->trigger();
            const QString path = setup.files.filePath(QStringLiteral("window%1%2").arg(int(postProcessing)).arg(ending));
            ASSERT_EQ(window->saveResultImageTo(path, false), path);
            if (postProcessing) window->exposureViewAction()->trigger();
            const std::vector<float> saved = ReadFloats(path);
            ASSERT_EQ(saved.size(), batch.size()) << path.toStdString();
            double worst = 0.0;
            for (size_t i = 0; i < saved.size(); ++i)
                worst = std::max(worst, std::fabs(double(saved[i]) - double(batch[i])) / std::max(1e-3, std::fabs(double(batch[i]))));
            EXPECT_LE(worst, 1e-3) << path.toStdString();
        }
    }
}
