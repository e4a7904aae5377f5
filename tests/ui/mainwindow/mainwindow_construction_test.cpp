// The main window's construction order, the recovery offer, the close rules, the start-up downloads and
// the window as it is seen after start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QProcess>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/style.h"
#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/docks/dockwidget.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/statistics/statistic.h"

using mainwindow_test::CoutCapture;
using test_support::TempHome;
using test_support::WhenModal;

namespace {

// Builds main windows in temporary home folders and checks what construction, closing and the
// first display leave behind: logged steps, docks, layouts, recovery files, download requests and
// painted pixels. A TempHome comes before each window, because construction already reads and
// cleans the per-user folder. Watchers for modal windows are also set up first, since the recovery
// question appears while the constructor is still running. Program-wide settings that a test
// changes are put back at its end, as later tests run in the same process.
const QStringList kNoArguments;

// Writes the recovery project and a data folder holding one file, as the exception handler leaves them.
void PlantRecoveryProject(const TempHome& home)
{
    QDir().mkpath(home.UserFolder() + QStringLiteral("/Recover.quorreldata/sub"));
    QFile project(home.UserFolder() + QStringLiteral("/Recover.quorrelProject"));
    // A failed ASSERT leaves only this helper and the calling test goes on, so the failure shows
    // up as a recorded error.
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write("[Project]\n");
    // The file lies in a subfolder, so the clean-up has to remove the data folder with its
    // contents and not just an empty directory.
    QFile side(home.UserFolder() + QStringLiteral("/Recover.quorreldata/sub/mask.bin"));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    side.write("1234");
}

bool RecoveryLeft(const TempHome& home)
{
    // Either remainder counts, so a false result means that both the project file and its data
    // folder are gone.
    return QFile::exists(home.UserFolder() + QStringLiteral("/Recover.quorrelProject")) ||
           QDir(home.UserFolder() + QStringLiteral("/Recover.quorreldata")).exists();
}

// Answers with "Ok" the first message box after the question (which may still be the active modal window
// when the watcher looks), keeping its text.
void AnswerTheWarningAfter(const QWidget* question, QString* warning)
{
    // Watches again as long as it meets the question itself or a window that is not a message box,
    // such as the load's progress window. warning is written later, so the string must outlive the
    // watch.
    WhenModal([question, warning](QWidget* next) {
        auto* box = qobject_cast<HDRMessageBox*>(next);
        if (box == nullptr || box == question) {
            AnswerTheWarningAfter(question, warning);
            return;
        }
        *warning = box->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Ok")) button->click();
    });
}

}  // namespace

TEST(MainWindowConstruction, StepsAreLoggedInTheirOrder)
{
    TempHome home;
    // Must exist before the window, because the steps are printed while the constructor runs.
    CoutCapture capture;
    HDRMainWindow window(-1, kNoArguments, QStringLiteral("Linux"));
    const QStringList expected = {
        "Create MovieHandling", "LoadAllProductSeriesIniInformation", "LoadAllLinkIniInformation",
        "AddonLoadAllInformation", "Create m_pHDRStatistic", "setStyleSheetFromCSS", "createOptionsWindow",
        "createToolBars", "createExposureDock", "createHDROperatorDock", "createExifDock", "createHistogramDock",
        "createPostProcessingDock", "createPresetDock", "createStartScreen", "createInfoDock", "createInfoDockStart",
        "createRAWDevelopmentWindow", "createAboutWindow", "createShortcutWindow", "createTMStyleWindow",
        "createGrainDefaulWindow", "createGradientWindow", "createStyleSelectWindow", "createPanoramaWindow",
        "createAlgorithmBrowserWindow", "createGeometyPainterWindow", "createStencilPainterWindow",
        "createSequencePlayerWindow", "createCompareDock", "createTimelineDock", "createRAWModule",
        "createSelectivePainter", "createColorModule", "createTextureSelector", "createStatisticWindow",
        "createBenchmarkWindow", "createCropWindow", "createBatchWindow", "createPresetCombineWindow",
        "createVideoDock", "LoadAllAIFilter", "createImagePreview", "createShortCuts", "MainWindow Init"};
    // Compares the whole list, so a step that is added, dropped or moved in the construction needs
    // the same change in expected.
    EXPECT_EQ(capture.StepLabels(), expected);
    const QString text = capture.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("GetProgramID(): 021020300_"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Start at Difference  : 0"))) << "first start: no stored start time";
}

TEST(MainWindowConstruction, AfterStartOnlyTheStartPageIsShownAndNothingCountsAsReset)
{
    TempHome home;
    HDRMainWindow window(-1, kNoArguments, QStringLiteral("Linux"));
    EXPECT_EQ(window.statistic()->value(QStringLiteral("m_iWindowsResetted")), 0);
    EXPECT_EQ(window.statistic()->value(QStringLiteral("m_iProgramStarted")), 1);
    // The global pointer must refer to this window's dock, not to one left from an earlier window.
    EXPECT_EQ(g_pInfoDockWidget, window.infoDock());
    EXPECT_FALSE(window.saveProjectAction()->isEnabled());
    window.show();
    // Docks count as visible only once the window itself is shown, so the loop below has to wait
    // for this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Covers every dock, including ones added later: a new dock that is open after start fails
    // here.
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
        EXPECT_EQ(dock->isVisible(), dock == window.startPageDock()) << dock->objectName().toStdString();
    EXPECT_FALSE(window.imagePreview()->isVisible());
    EXPECT_EQ(window.infoDock()->infoText(), window.startPageText());
}

TEST(MainWindowConstruction, ImportApplicationReachesBothReceivingDocks)
{
    TempHome home;
    HDRMainWindow window(-1, kNoArguments, QStringLiteral("Linux"));
    window.setImportApplication(QStringLiteral("Host Suite"), QStringLiteral("filter"));
    // Looks the dock up by its object name, so renaming the object breaks this test even if the
    // dock still works.
    auto* operators = window.findChild<HDROperatorDockWidget*>(QStringLiteral("m_pHDROperatorDock"));
    ASSERT_NE(operators, nullptr);
    EXPECT_EQ(operators->importApplication(), QStringLiteral("Host Suite"));
    EXPECT_EQ(operators->importPluginType(), QStringLiteral("filter"));
    EXPECT_EQ(window.postProcessingDock()->importApplication(), QStringLiteral("Host Suite"));
    EXPECT_EQ(window.postProcessingDock()->importPluginType(), QStringLiteral("filter"));
}

// A layout whose parent is a widget but not that widget's layout makes the layout's update walk treat
// the widget as a layout and write into its private data (in optimised builds the dock's focus chain
// broke and the window crashed when it was deleted). Every layout of the window therefore hangs under
// another layout or is the layout of the widget it belongs to.
TEST(MainWindowConstruction, LayoutUnderAWidgetThatDoesNotUseItCorruptsThatWidget)
{
    TempHome home;
    HDRMainWindow window(-1, kNoArguments, QStringLiteral("Linux"));
    const QList<QLayout*> layouts = window.findChildren<QLayout*>();
    ASSERT_FALSE(layouts.isEmpty());
    for (QLayout* layout : layouts) {
        QObject* parent = layout->parent();
        // A nested layout has a layout as its parent and is in order. What remains must be the top
        // layout of its widget.
        if (qobject_cast<QLayout*>(parent) != nullptr) continue;
        auto* widget = qobject_cast<QWidget*>(parent);
        ASSERT_NE(widget, nullptr) << layout->metaObject()->className();
        EXPECT_EQ(widget->layout(), layout) << widget->metaObject()->className() << " "
                                            << widget->objectName().toStdString();
    }
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Qt links widgets in a ring for the tab order. Going one back and one forward must return
        // to the same widget, and a broken link shows that its private data was overwritten.
        ASSERT_EQ(widget->previousInFocusChain()->nextInFocusChain(), widget) << widget->objectName().toStdString();
    }
}

// Before: hidden temporary files of saves killed halfway stayed in the per-user folder and its undo points.
TEST(MainWindowConstruction, StartRemovesTemporariesOfKilledSaves)
{
    TempHome home;
    QProcess child;
    // Starts a program that ends at once, to get the process number of something that no longer
    // runs.
    child.start(QStringLiteral("true"), QStringList());
    // Has to be read before waiting, because QProcess gives 0 once the process has finished.
    const qint64 ended = child.processId();
    child.waitForFinished();
    ASSERT_GT(ended, 0);
    // This process is still running, so a temporary with its number may belong to a save in
    // progress and must stay.
    const QString own = QString::number(QCoreApplication::applicationPid());
    const struct {
        QString path;
        bool stays;
    } cases[] = {
        {home.UserFolder() + QStringLiteral("/.r.jpg.%1-0.part").arg(ended), false},
        {home.UserFolder() + QStringLiteral("/temp0/.undo.png.%1-0.part").arg(ended), false},
        {home.UserFolder() + QStringLiteral("/temp0/.undo.png.%1-1.part").arg(own), true},
    };
    // The files below can only be created once temp0 exists.
    ASSERT_TRUE(QDir().mkpath(home.UserFolder() + QStringLiteral("/temp0")));
    // The files stay empty, so the decision between removing and keeping cannot rest on their
    // contents.
    for (const auto& c : cases) {
        QFile file(c.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    HDRMainWindow window(-1, kNoArguments, QStringLiteral("Linux"));
    // Checked right after construction, so the clean-up has to be finished when the constructor
    // returns.
    for (const auto& c : cases) EXPECT_EQ(QFileInfo::exists(c.path), c.stays) << c.path.toStdString();
}

TEST(MainWindowRecovery, StartWithArgumentsNeverOffersIt)
{
    TempHome home;
    PlantRecoveryProject(home);
    bool asked = false;
    WhenModal([&asked](QWidget* modal) {
        asked = true;
        modal->close();
    }, 30);
    {
        HDRMainWindow window(-1, {QStringLiteral("/photos/a b.jpg")}, QStringLiteral("Linux"));
        // The window stays alive while the watcher is still looking, so an offer that came late
        // would be noticed too.
        QTest::qWait(800);
    }
    EXPECT_FALSE(asked);
    EXPECT_TRUE(RecoveryLeft(home)) << "no offer, no clean-up";
}

TEST(MainWindowRecovery, AnswerDecidesTheProjectStateAndTheFilesGoEitherWay)
{
    struct Case {
        bool accept;
        bool saveEnabled;
    };
    // Declining leaves saving disabled. Accepting leaves it enabled, although the planted project
    // ends in the load warning.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        TempHome home;
        PlantRecoveryProject(home);
        QString title;
        QString warning;
        // title and warning are captured by reference and filled during construction. accept is
        // copied from the loop variable.
        WhenModal([&title, &warning, accept = c.accept](QWidget* modal) {
            auto* box = qobject_cast<HDRMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            // Has to be set up before the click, which starts the load. When declining, no warning
            // is expected and no second watcher is started.
            if (accept) {
                // The planted project holds no exposure, so its open ends with the warning that says so; the
                // load's progress window comes and goes before it.
                AnswerTheWarningAfter(box, &warning);
            }
            (accept ? box->firstButton() : box->secondButton())->click();
        });
        {
            HDRMainWindow window(-1, kNoArguments, QStringLiteral("Linux"));
            EXPECT_EQ(title, QStringLiteral("Automatisch gespeichertes Projekt"));
            // The warning was answered before the constructor returned, so its text is already
            // there. It stays empty when the offer was declined.
            EXPECT_EQ(warning, c.accept ? QStringLiteral("Projekt konnte nicht geladen werden") : QString());
            EXPECT_FALSE(RecoveryLeft(home)) << "accept " << c.accept;
            EXPECT_EQ(window.saveProjectAction()->isEnabled(), c.saveEnabled);
            // The recovery file does not become the project's path, whichever answer was given.
            EXPECT_TRUE(window.projectPath().isEmpty());
        }
        // The next start finds nothing to offer: its construction completes without a question.
        bool askedAgain = false;
        WhenModal([&askedAgain](QWidget* modal) {
            askedAgain = true;
            modal->close();
        }, 30);
        {
            // Uses the same home folder as the window before, so anything left of the recovery
            // project would bring the question back.
            HDRMainWindow again(-1, kNoArguments, QStringLiteral("Linux"));
            QTest::qWait(800);  // past the end of the watcher's attempts, so it cannot answer a later box
        }
        EXPECT_FALSE(askedAgain);
    }
}

TEST(MainWindowClose, RunningWorkKeepsTheWindowAndTheUndoPoints)
{
    TempHome home;
    HDRMainWindow window(-1, kNoArguments, QStringLiteral("Linux"));
    struct Case {
        int sliderAnimation;
        int calculation;
    };
    // Sets one flag at a time, which shows that each of them alone is enough to keep the window
    // open.
    for (const Case c : {Case{1, 0}, Case{0, 1}}) {
        MP_UI_SetSliderAnimation(c.sliderAnimation);
        MP_UI_SetCalculationRunning(c.calculation);
        // A new event for each round, because a close event starts out as accepted and the window
        // has to refuse it itself.
        QCloseEvent event;
        QApplication::sendEvent(&window, &event);
        EXPECT_FALSE(event.isAccepted()) << c.sliderAnimation << c.calculation;
        // The refusal must come before any clean-up, or the user would go on working without undo
        // points.
        EXPECT_EQ(window.undoPointsCleared(), 0);
    }
    // Both flags are program-wide. Left set, they would keep the windows of later tests from
    // closing.
    MP_UI_SetSliderAnimation(0);
    MP_UI_SetCalculationRunning(0);
}

TEST(MainWindowClose, NothingUnsavedClosesWithoutAQuestionAndClearsTheUndoPoints)
{
    TempHome home;
    HDRMainWindow window(-1, kNoArguments, QStringLiteral("Linux"));
    bool asked = false;
    WhenModal([&asked](QWidget* modal) {
        asked = true;
        modal->close();
    }, 30);
    // The disabled save action stands for a project without unsaved changes, the condition for
    // closing without a question.
    ASSERT_FALSE(window.saveProjectAction()->isEnabled());
    QCloseEvent event;
    QApplication::sendEvent(&window, &event);
    // The watcher holds a reference to asked, so it has to run out before the test returns.
    QTest::qWait(800);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_FALSE(asked);
    EXPECT_EQ(window.undoPointsCleared(), 1);
    // The sections of the post-processing dock were written, each as it was.
    const QString ini = home.UserFolder() + QStringLiteral("/collapsibles.ini");
    EXPECT_TRUE(QFile::exists(ini));
    for (const QString& name : HDRPostProcessingDockWidget::SectionNames()) EXPECT_TRUE(window.hasCollapsibleState(name));
}

TEST(MainWindowDownloads, OnlyAConfiguredHttpsAddressIsAsked)
{
    struct Case {
        const char* address;
        int expected;
    };
    std::vector<QUrl> asked;
    // Only records each address and does not call the callback, so the test needs no network and
    // no reply reaches the window.
    HDRMainWindow::SetDownloadStarter(
        [&asked](const QUrl& url, QObject*, std::function<void(const QByteArray&)>) { asked.push_back(url); });
    // The https case has to stay last: asked is emptied in every round, and the checks after the
    // loop read the two addresses of the final one.
    for (const Case c : {Case{"", 0}, Case{"http://products.example.org", 0}, Case{"ftp://products.example.org", 0},
                         Case{"https://products.example.org", 2}}) {
        TempHome home;
        asked.clear();
        // Set before construction, because the requests are counted as soon as the constructor
        // returns.
        HDRMainWindow::SetProductInfoAddress(QString::fromLatin1(c.address));
        HDRMainWindow window(-1, kNoArguments, QStringLiteral("Linux"));
        EXPECT_EQ(int(asked.size()), c.expected) << c.address;
        EXPECT_EQ(window.downloadsStarted(), c.expected);
    }
    // The addresses are read by index below, so the test must end here if there are fewer.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].toString(), QStringLiteral("https://products.example.org/products/int/versions.ini"));
    EXPECT_TRUE(asked[1].path().startsWith(QStringLiteral("/products/int/"))) << asked[1].toString().toStdString();
    EXPECT_TRUE(asked[1].path().endsWith(QStringLiteral("_Windows 64-Bit.txt")));
    // QUrl::path() returns decoded text by default, so a '#' in the file name would show up here
    // even if it was sent percent-encoded.
    EXPECT_FALSE(asked[1].path().contains(QLatin1Char('#')));
    HDRMainWindow::SetProductInfoAddress(QString());
    // The starter refers to the local vector asked, so it must not stay installed after this test.
    HDRMainWindow::SetDownloadStarter(nullptr);
}

TEST(MainWindowSeen, StartPageFillsTheWindowWithTheStylesBackgroundAndTheStartPicture)
{
    TempHome home;
    HDRMainWindow window(-1, kNoArguments, QStringLiteral("Linux"));
    window.resize(1600, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Gives the window a moment to handle pending layout and paint events after it was exposed.
    QTest::qWait(50);

    // The docked widget's geometry is in the window's coordinates, as is the grabbed picture, so
    // the same rectangle selects its pixels below.
    const QRect dock = window.startPageDock()->geometry();
    // At a width of 1600 the dock has to be wider than 1440.
    EXPECT_GT(dock.width(), window.width() * 9 / 10) << "the start page spans the window";
    EXPECT_GT(dock.height(), window.height() / 2);

    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Sets the alpha byte to 0xFF, because pixels of an RGB32 image read as opaque: a style colour
    // of 0x202020 becomes 0xFF202020. Without it no pixel would match.
    const QRgb background = QRgb(0xFF000000u | unsigned(MP_UI_GetBackgroundColor()));
    // The start picture as it lies in the program folder, laid over the style's background as the page
    // draws it.
    const QImage picture(Program::ProgramFolder() + QStringLiteral("/images/quorrelbackpro.png"));
    ASSERT_FALSE(picture.isNull()) << "the start picture belongs to the program folder";
    QImage laid(picture.size(), QImage::Format_RGB32);
    laid.fill(background);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&laid);
        painter.drawImage(0, 0, picture);
    }
    // Holds the colours after blending, so half-transparent parts of the picture match the screen.
    // Fully transparent pixels equal the background and are left out.
    QSet<QRgb> pictureColours;
    int pictureOwnPixels = 0;
    for (int y = 0; y < laid.height(); ++y)
        for (int x = 0; x < laid.width(); ++x)
            if (laid.pixel(x, y) != background) {
                pictureColours.insert(laid.pixel(x, y));
                ++pictureOwnPixels;
            }
    ASSERT_GT(pictureOwnPixels, 0);

    int backgroundPixels = 0, picturePixels = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = dock.top(); y <= dock.bottom(); ++y) {
        for (int x = dock.left(); x <= dock.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (p == background) ++backgroundPixels;
            // Matches by colour and not by position, so the test does not fix where on the page
            // the picture lies.
            if (pictureColours.contains(p)) ++picturePixels;
        }
    }
    EXPECT_GT(backgroundPixels, dock.width() * dock.height() / 2) << "the style's background fills the start page";
    // Half of the picture's own pixels is enough: with 1000 of them, 500 matches pass.
    EXPECT_GE(picturePixels, pictureOwnPixels / 2) << "the start picture is drawn";
}
