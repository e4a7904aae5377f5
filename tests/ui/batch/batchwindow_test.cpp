// The batch window with the program's docks: its frame on several desktops, what it changes while shown
// and puts back when it closes, the save-format memory, the scan of a folder into series (hostile files
// beside a good bracket included), previews, list edits, a deferred start and a run, and screenshots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "engine/core/settings.h"
#include "gui/kit/edits.h"
#include "gui/kit/style.h"
#include "model/loading/image_decoder.h"
#include "model/model_services.h"
#include "tests/luminance_weights.h"
#include "tests/model/bracket_files.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "ui/batch/batch_run.h"
#include "ui/batch/batchexposurewidget.h"
#include "ui/batch/batchwindow.h"
#include "ui/docks/dockwidget.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/progress/progress.h"

namespace {

// Tests the batch window that belongs to the shared main window, mostly through its real widgets
// and signals. The usual path is Open to choose the modes and show the window, Scan to fill it
// from a temporary folder, Shown to get the visible series, then edits or a run, and reject to
// close. The window and its docks outlive a single test, and so do the global modes and the
// settings file. SetUp and TearDown therefore reset part of that state, and a test that changes
// more puts it back itself.
class BatchWindow : public test_support::SharedWindowTest {
protected:
    void SetUp() override
    {
        // The user's progress setting is kept for TearDown; during the tests no progress display
        // should come up.
        m_iProgress = HDRProgressThread::displaySetting();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        // Without the file each test starts from the default save format and not from the one an
        // earlier test chose.
        QFile::remove(HDRBatchWindow::batchSaveFormatPath());
        batch = window->batchWindow();
        // A fixed budget of 2^30 bytes, so that the scans do not depend on the value the window
        // had before.
        batch->m_iPixelBudgetBytes = uint64_t(1) << 30;
    }
    void TearDown() override
    {
        // A failed ASSERT can leave a test with the window still open. Closing it here puts the
        // changed modes back before the next test.
        if (batch->isVisible()) batch->reject();
        HDRProgressThread::setDisplaySetting(m_iProgress);
        // Replaces the desktop size that the frame test sets, which would otherwise shape the
        // windows of later tests.
        GUI::Style().SetDesktopSize(QSize());
    }

    // Shows the window in a mode as the launchers do, without running it modally.
    void Open(int browser, int hdr32)
    {
        // Both modes are set before show(), so the window comes up in the right one. Showing is
        // also the step that switches the global modes which closing puts back.
        batch->setBrowserMode(browser);
        batch->setHDR32Mode(hdr32);
        batch->show();
    }
    // Points the window at a folder and waits until its series and previews are there.
    void Scan(const QString& folder, int matchMode = 0)
    {
        // Index 0 matches brackets automatically, index 1 makes a series of every image.
        batch->m_pMatchModeComboBox->setCurrentIndex(matchMode);
        // Setting the same text again emits no textChanged. A second Scan of the same folder is
        // thus started by the changed match mode.
        batch->m_pSourceLineEdit->setText(folder);
        // The series exist before their previews do, so both conditions are needed. The ASSERT
        // leaves this helper but not the test that called it, which is why the tests check the
        // number of series themselves.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !batch->scanning() && batch->previewsDone(); }, 30000));
    }
    std::vector<HDRBatchExposureWidget*> Shown() const
    {
        std::vector<HDRBatchExposureWidget*> shown;
        // Removed series stay in the list as hidden widgets. isHidden() asks for the widget's own
        // state, so the result does not change when the whole window is closed.
        for (HDRBatchExposureWidget* w : batch->batchExposures())
            if (!w->isHidden()) shown.push_back(w);
        return shown;
    }

    HDRBatchWindow* batch = nullptr;
    QTemporaryDir dir;
    int m_iProgress = 0;
    // The runs merge with the engine's weights and leave them there: the program's own for the test, the
    // weights before it afterwards.
    test_support::LuminanceWeightsScope m_Weights;
};

}  // namespace

TEST_F(BatchWindow, FrameSizesFollowTheDesktopAndTheMainWindow)
{
    GUI::Style().SetDesktopSize(QSize(2560, 1440));
    // A second window is built here because the frame sizes for the new desktop are wanted from
    // the start; the shared window already exists.
    HDRBatchWindow medium(window, window->operatorDock(), window->presetsDock());
    EXPECT_EQ(medium.m_pSourceLineEdit->width(), 425);
    EXPECT_EQ(medium.m_pTargetLineEdit->width(), 425);
    EXPECT_EQ(medium.m_pMatchModeComboBox->width(), 425);
    EXPECT_EQ(medium.m_pFormatComboBox->width(), 425);
    EXPECT_EQ(medium.m_pHDRPresetComboBox->width(), 475);
    EXPECT_EQ(medium.m_pPPPresetComboBox->width(), 450);
    EXPECT_GE(medium.m_pSeriesScrollArea->minimumWidth(), 1252);

    GUI::Style().SetDesktopSize(QSize(1920, 1080));
    // The height of the series area depends on the main window, so that gets a known size before
    // the heights are compared.
    window->resize(1200, 1000);
    batch->setBrowserMode(0);
    EXPECT_EQ(batch->m_pSeriesScrollArea->height(), 510);
    batch->setBrowserMode(1);
    // The browser mode hides the processing group and the run buttons; its series area is 120
    // pixels higher than the 510 of the normal mode.
    EXPECT_EQ(batch->m_pSeriesScrollArea->height(), 630);
    EXPECT_EQ(batch->m_pSourceLineEdit->width(), 927);
    // isVisibleTo() tells whether a button would show if the window did, which works here although
    // the window is closed.
    for (QPushButton* b : {batch->m_pStartButton, batch->m_pCancelButton, batch->m_pAllActiveButton})
        EXPECT_FALSE(b->isVisibleTo(batch));
    EXPECT_TRUE(batch->m_pCloseButton->isVisibleTo(batch));
    EXPECT_FALSE(batch->m_pProcessingGroupBox->isVisibleTo(batch));
    // Going back must undo the wide layout, since one window serves both modes.
    batch->setBrowserMode(0);
    EXPECT_EQ(batch->m_pSourceLineEdit->width(), 350);
}

TEST_F(BatchWindow, ClosingPutsBackWhatShowingChangedExactlyOnce)
{
    HDRPostProcessingDockWidget* pp = window->postProcessingDock();
    ASSERT_NE(pp, nullptr);
    // Each value differs from the one the window sets while shown (1 against 0, 3 against 0,
    // preview off against on). With equal values neither the change nor the way back could be
    // seen.
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetTonemappingMultiple(1);
    pp->setStructureDetectionType(3);
    window->infoDock()->setInfoText(QStringLiteral("vorher"));
    SetPreviewMode(false);

    Open(0, 1);
    EXPECT_FALSE(batch->m_pPPPresetComboBox->isVisibleTo(batch)) << "32-bit runs render no preset";
    EXPECT_FALSE(batch->m_pOptimizerCheckBox->isVisibleTo(batch));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetTonemappingMultiple(), 0);
    EXPECT_EQ(pp->getStructureDetectionType(), 0);
    EXPECT_TRUE(PreviewMode());
    EXPECT_NE(window->infoDock()->infoText(), QStringLiteral("vorher"));
    batch->close();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(MP_UI_GetTonemappingMultiple(), 1);
    EXPECT_EQ(pp->getStructureDetectionType(), 3);
    EXPECT_EQ(window->infoDock()->infoText(), QStringLiteral("vorher"));
    EXPECT_FALSE(PreviewMode()) << "the preview mode is what it was before the window opened";
    // The saved value was 1. If the second way out restored again, the mode would jump from 0 back
    // to 1.
    MP_UI_SetPanoramaMode(0);
    batch->reject();  // a second way out restores nothing again
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    Open(0, 0);
    EXPECT_TRUE(batch->m_pPPPresetComboBox->isVisibleTo(batch));
    EXPECT_TRUE(batch->m_pOptimizerCheckBox->isVisibleTo(batch));
    batch->reject();
    // The second opening saved type 3, the multiple mode and preview off, and its closing put
    // those back. The test has to clear them by hand for the tests after it.
    pp->setStructureDetectionType(0);
    MP_UI_SetTonemappingMultiple(0);
    SetPreviewMode(true);
}

TEST_F(BatchWindow, SaveFormatIsRememberedPerMode)
{
    const QString ini = HDRBatchWindow::batchSaveFormatPath();
    // A missing key gives an invalid QVariant, which is how the test tells "not written" from a
    // stored 0.
    auto stored = [&ini](const char* key) { return QSettings(ini, QSettings::IniFormat).value(QLatin1String(key)); };
    Open(0, 0);
    EXPECT_EQ(batch->m_pFormatComboBox->currentText(), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    // The default is stored as soon as the window opens, without a choice by the user.
    EXPECT_EQ(stored("saveformat_pp").toInt(), 1);
    batch->m_pFormatComboBox->setCurrentIndex(4);
    EXPECT_EQ(stored("saveformat_pp").toInt(), 4);
    // A choice in the normal mode must leave the key of the 32-bit mode alone.
    EXPECT_FALSE(stored("saveformat_fusion").isValid());
    batch->reject();
    Open(0, 1);
    EXPECT_EQ(batch->m_pFormatComboBox->currentText(), QStringLiteral("Radiance RGBE (*.hdr)"));
    batch->reject();
    Open(0, 0);
    // Index 4 chosen above comes back, although the window was open in the 32-bit mode in between.
    EXPECT_EQ(batch->m_pFormatComboBox->currentText(), QStringLiteral("PNG 16-Bit (*.png)"));
    batch->reject();

    // An index past the end of the list and a damaged file both fall back to the default, while 5
    // is a valid index and is used. The damaged content needs its length of 15 bytes because it
    // starts with a zero byte, where a C string would end.
    const struct {
        QByteArray content;
        const char* text;
    } cases[] = {
        {"[General]\nsaveformat_pp=17\n", "Jpeg 8-Bit (*.jpg)"},
        {QByteArray("\x00\xff[[[=\n\x01garbage", 15), "Jpeg 8-Bit (*.jpg)"},
        {"[General]\nsaveformat_pp=5\n", "Jpeg 16-Bit (*.jp2)"},
    };
    for (const auto& c : cases) {
        QFile file(ini);
        // Written while the window is closed, so that the next Open meets the new content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        Open(0, 0);
        EXPECT_EQ(batch->m_pFormatComboBox->currentText(), QString::fromUtf8(c.text)) << c.content.constData();
        // The entry must carry its data as well as its text; a selection outside the list would
        // have none.
        EXPECT_FALSE(batch->m_pFormatComboBox->currentData().toString().isEmpty());
        batch->reject();
    }
}

TEST(BatchScanRules, FileOrderExtensionsAndSizeFilter)
{
    // The order compares character codes: "C" comes before "a". The extension is compared without
    // regard to case, so .JPG stays and .txt goes.
    EXPECT_EQ(HDRBatchWindow::ImageFilesInOrder({"/p/a.JPG", "/p/b.txt", "/p/C.tif"}), QStringList({"/p/C.tif", "/p/a.JPG"}));
    EXPECT_TRUE(HDRBatchWindow::HasImageExtension("/p/x.ARW"));
    // Just the last extension counts, so a backup copy of an image is no image.
    EXPECT_FALSE(HDRBatchWindow::HasImageExtension("/p/x.tif.bak"));
    // Several rows sit on both sides of a limit: code 11 takes 999 x 1000 but not 1000 x 1000,
    // which code 21 takes; code 41 takes 590 x 800 but not 591 x 800, which code 51 takes. An
    // error of one pixel in a limit shows up here.
    const struct {
        int code, w, h;
        bool passes;
    } cases[] = {{1, 1, 1, true},           {11, 999, 1000, true},  {11, 1000, 1000, false}, {21, 1000, 1000, true},
                 {31, 600, 500, true},      {32, 999, 500, false},  {34, 500, 1000, true},   {41, 590, 800, true},
                 {41, 591, 800, false},     {51, 591, 800, true},   {99, 600, 500, false}};
    for (const auto& c : cases)
        EXPECT_EQ(HDRBatchWindow::PassesSizeFilter(c.code, c.w, c.h), c.passes) << c.code << " " << c.w << "x" << c.h;
    // The factor is 1.3 without the flag (400 x 300 to 520 x 390) and 1.6 with it (640 x 480).
    EXPECT_EQ(BatchMagnifierSize(QSize(400, 300), false), QSize(520, 390));
    EXPECT_EQ(BatchMagnifierSize(QSize(400, 300), true), QSize(640, 480));
}

TEST_F(BatchWindow, BracketsFormSeriesByMatchMode)
{
    ASSERT_EQ(bracket_test::WriteBracket(dir.path(), "b", ".png").size(), 3);
    Open(0, 0);
    Scan(dir.path(), 1);
    EXPECT_EQ(Shown().size(), 3u) << "single images: one series each";
    // A series of one image takes its title from the common file name, cut to at most 30 as passed
    // here.
    for (HDRBatchExposureWidget* w : Shown()) EXPECT_EQ(w->title(), w->series()->CommonFileName(30));
    Scan(dir.path(), 0);  // the match mode rescans the same folder
    ASSERT_EQ(Shown().size(), 1u) << "automatic matching: one series of three";
    EXPECT_EQ(Shown()[0]->exposureCount(), 3);
    // The title of a matched series carries the file type, which keeps brackets of the same name
    // but another type apart.
    EXPECT_TRUE(Shown()[0]->title().endsWith(QStringLiteral("_png")));
    EXPECT_GE(Shown()[0]->renderCount(), 1) << "the preview was rendered with the preset";
    // A render count alone would not prove that the picture reached the label.
    EXPECT_FALSE(Shown()[0]->previewLabel()->pixmap().isNull());
    batch->reject();
}

// Before: a static bracket and a bracket of the same scene with a moving object went into one series of
// six frames of three exposures each twice, and nothing said so.
TEST_F(BatchWindow, TwoBracketsOfOneScenePlusAPhotoAreThreeSeriesAndTheWindowSaysHowTheSceneWasShared)
{
    ASSERT_EQ(bracket_test::WriteRadianceBracket(dir.path(), "static").size(), 3);
    ASSERT_EQ(bracket_test::WriteRadianceBracket(dir.path(), "ghost", 600, 500, true).size(), 3);
    ASSERT_TRUE(bracket_test::WriteExposure(dir.filePath("photo.jpg"), 600, 500, 1.0));
    ASSERT_TRUE(bracket_test::WriteExposure(dir.filePath("small.tif"), 400, 300, 1.0));
    window->resize(1200, 900);  // a series area above its least height, as on a 1366 x 768 screen
    Open(0, 0);
    // Taken before the scan, while there is no report yet that takes room.
    const int areaBefore = batch->m_pSeriesScrollArea->height();
    Scan(dir.path(), 0);
    QStringList series;
    for (HDRBatchExposureWidget* w : Shown()) {
        QStringList names;
        for (int i = 0; i < w->exposureCount(); ++i) names << w->series()->Exposure(i)->GetFileName();
        // Names are sorted within a series and the series among each other, so the comparison does
        // not depend on the order in which files were matched.
        names.sort();
        series << names.join(',');
    }
    series.sort();
    EXPECT_EQ(series, QStringList({"ghost_0.tif,ghost_1.tif,ghost_2.tif", "photo.jpg", "static_0.tif,static_1.tif,static_2.tif"}));
    const QString report = batch->reportText();
    EXPECT_TRUE(report.contains("Die Bilder einer Szene wurden auf 2 Belichtungsreihen verteilt:")) << report.toStdString();
    // The line must end after the third name, by a line break or by the end of the report. A
    // fourth file put into this series would follow after a comma and fail both checks.
    EXPECT_TRUE(report.contains(": ghost_0.tif, ghost_1.tif, ghost_2.tif\n") || report.endsWith(": ghost_0.tif, ghost_1.tif, ghost_2.tif"))
        << report.toStdString();
    EXPECT_TRUE(report.contains(": static_0.tif, static_1.tif, static_2.tif")) << report.toStdString();
    // The small file appears with its reason and size, so the user learns why it is in no series.
    EXPECT_TRUE(report.contains("Nicht übernommen: small.tif: kleiner als 500 Pixel (400 x 300)")) << report.toStdString();
    EXPECT_FALSE(report.contains("photo.jpg")) << "a photo of another scene is no shared scene";
    EXPECT_TRUE(batch->m_pReportView->isVisibleTo(batch));
    EXPECT_EQ(batch->m_pSeriesScrollArea->height(), areaBefore - batch->m_iReportRoom)
        << "the report takes the series area's room, so the window keeps its size";
    batch->reject();
}

TEST_F(BatchWindow, HostileFilesBesideABracketAreDroppedOneLineEach)
{
    const QString hostile = QStringLiteral(QUORREL_TEST_DATA "/hostile-images/");
    ASSERT_EQ(bracket_test::WriteBracket(dir.path(), "good", ".jpg").size(), 3);
    // The samples are copied beside the bracket, so the originals stay untouched and one scan
    // meets good and bad files together.
    for (const char* sample : {"crash_sample.psd", "crash_sample.jxr", "hang_sample.exr", "big_under_cap.tif"})
        ASSERT_TRUE(QFile::copy(hostile + QLatin1String(sample), dir.filePath(QLatin1String(sample))));
    // A header claiming 100000 x 100000 pixels with nothing behind it.
    QByteArray bmp(54, '\0');
    // memcpy because the offsets 2, 10, 14, 18 and 22 are not aligned for a 32-bit write. The
    // bytes go in the machine's own order, which fits BMP on little-endian machines.
    auto put32 = [&bmp](int at, uint32_t v) { std::memcpy(bmp.data() + at, &v, 4); };
    bmp[0] = 'B', bmp[1] = 'M';
    // File size, start of the pixels, size of the info header, width and height. With the 24 bits
    // set below, the header claims 3 x 10^10 bytes of pixels.
    put32(2, 54), put32(10, 54), put32(14, 40), put32(18, 100000), put32(22, 100000);
    bmp[26] = 1, bmp[28] = 24;
    QFile huge(dir.filePath("huge.bmp"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(bmp);
    huge.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // The link leads from sub back to the scanned folder. A recursive scan that followed it would
    // go round in circles or list the same files again, and the counts below would no longer fit.
    ASSERT_EQ(::symlink("..", QFile::encodeName(dir.filePath("sub/loop")).constData()), 0);
    // The limit holds for the whole process, so it is kept here and put back right after the scan.
    const int limit = DecodeTimeLimitMs();
    SetDecodeTimeLimitMs(6000);  // loaded two-core machines decode the good files in time, the hang file not
    Open(0, 0);
    // Set before the scan starts, or the subfolder with the loop would not be entered.
    batch->m_pRecursiveCheckBox->setChecked(true);
    Scan(dir.path(), 0);
    SetDecodeTimeLimitMs(limit);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->exposureCount(), 3);
    const QStringList dropped = batch->droppedFiles();
    EXPECT_EQ(dropped.size(), 5) << dropped.join('\n').toStdString();
    // Exactly one line for each file: none would hide a loss from the user, two would mean the
    // file was handled twice.
    for (const char* name : {"crash_sample.psd", "crash_sample.jxr", "hang_sample.exr", "big_under_cap.tif", "huge.bmp"})
        EXPECT_EQ(dropped.filter(QLatin1String(name) + QStringLiteral(": ")).size(), 1) << name;
    EXPECT_EQ(dropped.filter("huge.bmp: Bild ist zu groß").size(), 1) << "dropped before decoding";
    batch->reject();
}

TEST_F(BatchWindow, EditsRenderOnlyTheTouchedSeries)
{
    ASSERT_EQ(bracket_test::WriteBracket(dir.path(), "a", ".png").size(), 3);
    // The width of 640 keeps b out of a's series and lets the test find it again.
    ASSERT_EQ(bracket_test::WriteBracket(dir.path(), "b", ".png", 640, 500).size(), 3);
    ASSERT_TRUE(bracket_test::WriteExposure(dir.filePath("z.jpg"), 600, 500, 1.0));  // same size, other type
    Open(0, 0);
    Scan(dir.path(), 0);
    ASSERT_EQ(Shown().size(), 3u);
    // Finds a series by its width and number of images, because the order of the widgets is not
    // given. It must run before the edits, which change the numbers.
    auto find = [this](int width, int count) -> HDRBatchExposureWidget* {
        for (HDRBatchExposureWidget* w : Shown())
            if (w->series()->m_iWidth == width && w->exposureCount() == count) return w;
        return nullptr;
    };
    HDRBatchExposureWidget* a = find(600, 3);
    HDRBatchExposureWidget* b = find(640, 3);
    HDRBatchExposureWidget* z = find(600, 1);
    ASSERT_TRUE(a != nullptr && b != nullptr && z != nullptr);
    // Previews are counted, not compared: an equal count later means that b was not rendered
    // again.
    const int bRenders = b->renderCount();

    // A cut image is offered to a series of the same size, not to a full one or one of another size.
    emit z->cutExposure(z->exposureLabel(0));
    // Building the menu actions is what updates whether pasting is enabled; without this call the
    // state would be an old one.
    a->contextActions(nullptr);
    EXPECT_FALSE(a->m_pPasteImageAct->isEnabled()) << "no paste on a full series";
    b->contextActions(nullptr);
    EXPECT_FALSE(b->m_pPasteImageAct->isEnabled()) << "no paste across sizes";

    // Moving an image of a out: two series of two and one; only the new one is rendered.
    emit a->createNewSeries(a->exposureLabel(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return batch->previewsDone(); }, 10000));
    ASSERT_EQ(Shown().size(), 4u);
    // New series are added at the end of the list, so the last widget is the one just made.
    HDRBatchExposureWidget* moved = batch->batchExposures().back();
    EXPECT_EQ(a->exposureCount(), 2);
    EXPECT_EQ(moved->exposureCount(), 1);
    EXPECT_EQ(moved->renderCount(), 1) << "the new series is rendered";
    EXPECT_EQ(b->renderCount(), bRenders) << "an untouched series is not";

    // Pasting the only image of z into a (now two): z goes, a and z are rendered, b is not.
    emit z->cutExposure(z->exposureLabel(0));
    a->contextActions(nullptr);
    ASSERT_TRUE(a->m_pPasteImageAct->isEnabled());
    // Read after the move has finished rendering, so that the comparison below sees the paste
    // alone.
    const int aRenders = a->renderCount();
    emit a->pasteExposure();
    ASSERT_TRUE(QTest::qWaitFor([this] { return batch->previewsDone(); }, 10000));
    EXPECT_EQ(a->exposureCount(), 3);
    EXPECT_GT(a->renderCount(), aRenders);
    EXPECT_TRUE(z->isHidden());
    // The widget stays in the list, hidden and without a series. Code that walks the list has to
    // allow for the null pointer.
    EXPECT_EQ(z->series(), nullptr);
    EXPECT_EQ(b->renderCount(), bRenders);

    // "1-Bild Reihen entfernen" hides the one-image series only; "alle Reihen aktivieren" checks the
    // hidden ones as well.
    batch->m_pAllInactiveButton->click();
    // All series are unchecked first, so the check marks tested below can come from the later
    // click alone. Of the visible series, a and b remain with three images each.
    batch->m_pOnePicButton->click();
    EXPECT_TRUE(moved->isHidden());
    EXPECT_EQ(Shown().size(), 2u);
    batch->m_pAllActiveButton->click();
    for (HDRBatchExposureWidget* w : batch->batchExposures()) EXPECT_TRUE(w->isChecked());

    // "Als Projekt öffnen" hands the files over and closes the window.
    emit a->openSeriesAsProject();
    // Waits with a running event loop, so it does not matter whether the window closes at once or
    // a little later.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !batch->isVisible(); }, 2000));
    ASSERT_EQ(batch->m_VecSExp.size(), 3u);
    EXPECT_TRUE(batch->m_VecSExp[0].path.startsWith(dir.path()));
}

TEST_F(BatchWindow, AStartDuringAPassWaitsAndTheRunWorksOnASnapshot)
{
    ASSERT_EQ(bracket_test::WriteBracket(dir.path(), "Serie", ".png").size(), 3);
    QTemporaryDir target;
    Open(0, 0);
    // The results are JPEG and the bracket is PNG, so counting *.jpg finds results and no inputs.
    batch->m_pFormatComboBox->setCurrentIndex(1);
    Scan(dir.path(), 0);
    batch->m_pTargetLineEdit->setText(target.path());
    // Pretend a pass is running: the start is recorded and shows "starte...".
    batch->refreshPreviews(-1, -1, false);
    batch->startClicked();
    // The pass may already be over, and then the run starts at once. Both ways are right, so the
    // waiting state is checked only if there is no thread yet.
    if (batch->processThread() == nullptr) {
        EXPECT_EQ(batch->m_pStartButton->text(), QStringLiteral("starte..."));
        EXPECT_FALSE(batch->m_pStartButton->isEnabled());
    }
    // The run has to begin by itself once the pass ends; nobody clicks a second time.
    ASSERT_TRUE(QTest::qWaitFor([this] { return batch->processThread() != nullptr; }, 10000));
    // Changes after the start reach nothing: the run works on its record.
    batch->m_pTargetLineEdit->setText(dir.path());
    // The pointer goes back to null when the run is finished, which makes it the sign for both
    // start and end.
    ASSERT_TRUE(QTest::qWaitFor([this] { return batch->processThread() == nullptr; }, 30000));
    EXPECT_EQ(QDir(target.path()).entryList({"*.jpg"}, QDir::Files).size(), 1)
        << QDir(target.path()).entryList(QDir::Files).join(' ').toStdString();
    // If the run read the line edit again, the result would land in the source folder, whose path
    // was set after the start.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.jpg"}, QDir::Files).size(), 0);
    EXPECT_EQ(batch->m_pStartButton->text(), QStringLiteral("Starten"));
    EXPECT_TRUE(batch->isEnabled());
    // The end of the run says what it wrote and where (before: the window only asked for new folders).
    EXPECT_EQ(batch->m_pStatusLabel->text(), QStringLiteral("Stapelverarbeitung beendet. Gespeicherte Ergebnisse: 1, Zielordner: ") +
                                                 QDir::toNativeSeparators(QDir(target.path()).absolutePath()));
    // A run without failures or dropped files leaves the report empty.
    EXPECT_TRUE(batch->reportText().isEmpty()) << batch->reportText().toStdString();
    batch->reject();
}

TEST_F(BatchWindow, Screenshots)
{
    // Empty if the variable is not set. The window is then still painted and checked, but no
    // picture is saved.
    const QString shots = qEnvironmentVariable("QUORREL_VIEW_SHOTS");
    ASSERT_EQ(bracket_test::WriteBracket(dir.path(), "a", ".png").size(), 3);
    Open(0, 0);
    Scan(dir.path(), 1);  // three series of one image each, with previews
    EXPECT_EQ(Shown().size(), 3u);
    const QPixmap batchShot = batch->grab();
    EXPECT_FALSE(batchShot.isNull());
    if (!shots.isEmpty()) batchShot.save(shots + QStringLiteral("/batch_window.png"));
    batch->reject();
    // The same folder in the browser mode, to have a picture of the layout without the processing
    // group.
    Open(1, 0);
    Scan(dir.path(), 1);
    EXPECT_EQ(Shown().size(), 3u);
    const QPixmap browserShot = batch->grab();
    if (!shots.isEmpty()) browserShot.save(shots + QStringLiteral("/batch_browser.png"));
    batch->reject();
}
