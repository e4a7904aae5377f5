// The main window as a whole: the default arrangement at first start, the window state file, the title
// rules, the hidden-interface mode with Escape and the close that stores the normal geometry, and the
// application-wide wheel filter of plain combo boxes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDockWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include "gui/base/program.h"
#include "gui/kit/edits.h"
#include "model/series.h"
#include "tests/modal_support.h"
#include "tests/ui/mainwindow/mainwindow_project_support.h"
#include "ui/docks/dockwidget.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/presets/presetsdock.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/about/aboutwindow.h"
#include "ui/batch/batchwindow.h"
#include "ui/benchmark/benchmarkwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/presetwindows/styleselectwindow.h"
#include "ui/statistics/statistic.h"
#include "ui/statistics/statisticwindow.h"
#include "ui/timeline/timelinedock.h"
#include "ui/video/sequenceplayer/sequenceplayer.h"
#include "ui/welcome/welcomewindow.h"

using project_test::ProjectWindowTest;

namespace {

// Runs a real HDRMainWindow under a temporary home and reads back what it shows and stores. The
// layout tests build the window themselves, the later ones take it from the ProjectWindowTest
// fixture. Commands are given through actions, slots or hand-made Qt events, and the results are
// read from dock visibility, the title, event counts or ini files. Two orders matter throughout:
// settings must be on disk before the code that reads them runs, and the handler for a modal
// window must be registered before the command that opens it, because that command blocks until
// the window closes.
QString WindowIni(const test_support::TempHome& home) { return home.UserFolder() + QStringLiteral("/window.ini"); }

}  // namespace

TEST(MainWindowLayout, FirstStartGivesTheDefaultArrangement)
{
    test_support::TempHome home;
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    // isVisible() is false for every child of a window that is not shown, so the visibility checks
    // below mean something only after this call.
    window.show();
    EXPECT_EQ(window.dockWidgetArea(window.postProcessingDock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.operatorDock()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.presetsDock()), Qt::LeftDockWidgetArea);
    // A hidden dock still has an area: the timeline belongs to the bottom here although it is not
    // visible yet.
    EXPECT_EQ(window.dockWidgetArea(window.timelineDock()), Qt::BottomDockWidgetArea);
    EXPECT_FALSE(window.showInfoAction()->isChecked());
    EXPECT_FALSE(window.infoDock()->isVisible());
    EXPECT_TRUE(window.startPageDock()->isVisible()) << "nothing loaded: the start page";
    EXPECT_FALSE(window.timelineDock()->isVisible());
    // Four fifths of the screen in each direction: 1920 x 0.8 = 1536 and 1080 x 0.8 = 864.
    EXPECT_EQ(HDRMainWindow::DefaultWindowSize(QSize(1920, 1080)), QSize(1536, 864));
}

TEST(MainWindowLayout, StoredTimelineMarkFollowsTheUndoPointsThatExist)
{
    test_support::TempHome home;
    {
        QDir().mkpath(home.UserFolder());
        // QSettings writes pending values at the latest in its destructor, so the inner scope has
        // to end before the window is built and reads the file.
        QSettings ini(WindowIni(home), QSettings::IniFormat);
        ini.setValue(QStringLiteral("timelinewindowact/checked"), true);
        ini.setValue(QStringLiteral("comparewindowact/checked"), true);
        ini.setValue(QStringLiteral("presetsdock/width"), 10);  // alone: no size is applied
    }
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    // Both marks were stored as true, but a new window has no undo points for the timeline to
    // show, so only the compare mark is taken over.
    EXPECT_FALSE(window.timelineWindowAction()->isChecked());
    EXPECT_TRUE(window.compareWindowAction()->isChecked());
    EXPECT_NE(window.presetsDock()->width(), 10);
}

TEST_F(ProjectWindowTest, TitleNamesVideoProjectOrSeries)
{
    // The title while nothing is loaded; every later expectation is this text plus a suffix.
    const QString product = QStringLiteral("Quorrel 2 Pro Brimvale Edition (64-Bit) - V2.13.04078");
    EXPECT_EQ(window->windowTitle(), product);
    LoadSeries(true);
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" - /photos/IMG_1.tif"));
    // Two more exposures (as synthetic ones would join), then the master taken away.
    CExposureSeries* series = window->exposureSeries();
    // The series holds three exposures after the two additions, and the title counts those beside
    // the master: (+2).
    series->m_Exposures.push_back(new CExposure());
    series->m_Exposures.push_back(new CExposure());
    // Pushing into the vector directly tells the window nothing, so the title has to be rebuilt by
    // hand.
    window->updateWindowTitle();
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" - /photos/IMG_1.tif (+2)"));
    CExposure* master = series->m_pMaster;
    // Only the pointer is cleared; the master exposure itself stays in m_Exposures and is put back
    // below.
    series->m_pMaster = nullptr;
    delete series->m_Exposures.back();
    series->m_Exposures.pop_back();
    window->updateWindowTitle();
    // Two exposures are left and the count is still one less than their number, (+1). Without a
    // master there is no path to name.
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" (+1)"));
    // The series returns to its single loaded exposure with its master before it is saved, so the
    // project holds a consistent series.
    series->m_pMaster = master;
    delete series->m_Exposures.back();
    series->m_Exposures.pop_back();
    // The answer must be in place before saveProjectAs() asks for the file name.
    answers = {ProjectPath("t.quorrelProject")};
    window->saveProjectAs();
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" - ") + ProjectPath("t.quorrelProject"));
    window->recordImageChange();
    // An unsaved change puts the asterisk directly before the path; the path itself stays.
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" - *") + ProjectPath("t.quorrelProject"));
}

TEST_F(ProjectWindowTest, EscapeBringsTheHiddenInterfaceBackAndCloseStoresTheNormalGeometry)
{
    LoadSeries(true);
    window->setGeometry(100, 80, 1400, 800);
    // Lets the resize and its layout events run, so that the geometry read next is the settled
    // one.
    QCoreApplication::processEvents();
    const QRect normal = window->geometry();
    // The same state in the form the ini file holds, taken while the interface is still shown; the
    // rectangle above serves the check after Escape.
    const QByteArray normalState = window->saveGeometry();
    ASSERT_TRUE(window->postProcessingDock()->isVisible());
    QAction* hide = window->showFullscreenAction();
    // A QAction that is explicitly disabled ignores trigger(), so the test does not rely on its
    // current state.
    hide->setEnabled(true);
    hide->trigger();
    ASSERT_TRUE(hide->isChecked());
    EXPECT_FALSE(window->postProcessingDock()->isVisible());
    EXPECT_FALSE(window->mainToolBarWidget()->isVisible());

    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(hide->isChecked());
    EXPECT_TRUE(window->postProcessingDock()->isVisible());
    EXPECT_TRUE(window->mainToolBarWidget()->isVisible());
    EXPECT_EQ(window->geometry(), normal);

    // Hidden again, then closed: the stored geometry is the normal one.
    hide->trigger();
    // No question may hold up close(), since nothing here would answer it.
    SetSafetyQuestions(false);
    window->close();
    // The value is read after close() has stored it. saveGeometry() also records the maximised and
    // full-screen flags, so equal bytes prove more than an equal rectangle.
    EXPECT_EQ(QSettings(WindowIni(home), QSettings::IniFormat).value("window/geometry").toByteArray(), normalState);
}

namespace {

// Counts the events of one type that reach a widget past the application's filters.
struct SEventsSeen : QObject {
    explicit SEventsSeen(QEvent::Type seenType) : type(seenType) {}
    QEvent::Type type;
    int count = 0;
    // Filters on the application run before filters on the object, so an event swallowed there is
    // never counted here. Returning false lets the counted event go on to the widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type) ++count;
        return false;
    }
};

}  // namespace

TEST_F(ProjectWindowTest, TheWheelOverAPlainComboBoxChangesNothing)
{
    // Both boxes live on the stack with the window as parent. They are destroyed at the end of the
    // test, before the fixture's window, and take themselves off its child list, so nothing is
    // deleted twice.
    QComboBox plain(window.get());
    GUI::CComboBox kit(window.get());
    SEventsSeen plainSeen(QEvent::Wheel), kitSeen(QEvent::Wheel);
    plain.installEventFilter(&plainSeen);
    kit.installEventFilter(&kitSeen);
    for (QComboBox* box : {&plain, static_cast<QComboBox*>(&kit)}) {
        box->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // The middle entry, so that a wheel step in either direction would be able to change the
        // index.
        box->setCurrentIndex(1);
        box->show();
        // An angle delta of -120 is one notch towards the user, which would normally move a combo
        // box from index 1 to 2.
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() passes through the application's event filters; calling the box's own
        // handler would go round the filter under test.
        QApplication::sendEvent(box, &wheel);
    }
    EXPECT_EQ(plain.currentIndex(), 1);
    EXPECT_EQ(plainSeen.count, 0) << "swallowed before it reaches the box";
    EXPECT_EQ(kitSeen.count, 1) << "the kit's own combo box gets its wheel";
}

TEST_F(ProjectWindowTest, LinkSettingsGiveTheTitleItsCaptionSuffix)
{
    const QString product = QStringLiteral("Quorrel 2 Pro Brimvale Edition (64-Bit) - V2.13.04078");
    const QString links = ProjectPath("link_quorrel.ini");
    {
        // The scope makes QSettings write the file before it is loaded below.
        QSettings ini(links, QSettings::IniFormat);
        ini.setValue(QStringLiteral("captiontext"), QStringLiteral("Fotoclub Edition"));
        ini.setValue(QStringLiteral("orderlink3"), QStringLiteral("<a href=\"https://example.org\">Bestellen</a>"));
    }
    window->LoadAllLinkIniInformation(links);
    EXPECT_EQ(window->orderLink(), QStringLiteral("<a href=\"https://example.org\">Bestellen</a>"));
    LoadSeries(true);
    // The caption stands between the product name and the picture's path.
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" - Fotoclub Edition - /photos/IMG_1.tif"));

    // Loading a file that does not exist clears the earlier link and caption instead of keeping
    // them.
    window->LoadAllLinkIniInformation(ProjectPath("missing.ini"));
    window->updateWindowTitle();
    EXPECT_TRUE(window->orderLink().isEmpty());
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" - /photos/IMG_1.tif"));
}

TEST_F(ProjectWindowTest, ToolTipsPassOnlyWhileTheOptionsBoxIsFullyChecked)
{
    QLabel label(QStringLiteral("x"), window.get());
    label.setToolTip(QStringLiteral("tip"));
    label.show();
    SEventsSeen seen(QEvent::ToolTip);
    label.installEventFilter(&seen);
    QCheckBox* box = HDROptionsWindow::instance()->m_pToolTipCheckBox;
    box->setTristate(true);
    const struct {
        Qt::CheckState state;
        // How many tool tip events get as far as the label. The partly checked state counts as
        // off, so a test for "not unchecked" would be wrong.
        int reaching;
    } cases[] = {{Qt::Checked, 1}, {Qt::PartiallyChecked, 0}, {Qt::Unchecked, 0}};
    for (const auto& c : cases) {
        box->setCheckState(c.state);
        // Each case counts from zero, otherwise the one event of the checked case would be carried
        // into the next two.
        seen.count = 0;
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
        // The event is sent directly, so the test needs neither a mouse nor the hover delay.
        QApplication::sendEvent(&label, &tip);
        EXPECT_EQ(seen.count, c.reaching) << int(c.state);
    }
}

// Wraps the type test in a plain function, so that the table below can hold one pointer per window
// class. A null widget gives false.
template <class T>
bool Is(QWidget* widget)
{
    return dynamic_cast<T*>(widget) != nullptr;
}

TEST_F(ProjectWindowTest, MenuCommandsRunTheirToolWindowsModallyAndCountTheirUse)
{
    const struct {
        void (HDRMainWindow::*slot)();
        const char* counter;  // null: the command counts nothing
        bool (*expected)(QWidget*);
    } cases[] = {
        {&HDRMainWindow::about, "m_iAboutOpened", &Is<HDRAboutWindow>},
        {&HDRMainWindow::statisticsWindow, nullptr, &Is<HDRStatisticWindow>},
        {&HDRMainWindow::benchmark, "m_iBenchmarkOpened", &Is<HDRBenchmarkWindow>},
        {&HDRMainWindow::sequencePlayer, "m_iSequencePlayerOpened", &Is<CSequencePlayer>},
    };
    for (const auto& c : cases) {
        // The counter may already stand above zero, so the check compares with the value before
        // the command.
        const qint64 before = c.counter != nullptr ? window->statistic()->value(QLatin1String(c.counter)) : 0;
        bool right = false;
        // Registered first because the slot returns only when its window is closed. If no window
        // comes up, right stays false and the check fails.
        test_support::WhenModal([&right, &c](QWidget* modal) {
            right = c.expected(modal);
            modal->close();
        });
        (window.get()->*c.slot)();
        EXPECT_TRUE(right) << (c.counter != nullptr ? c.counter : "statistic");
        if (c.counter != nullptr) {
            EXPECT_EQ(window->statistic()->value(QLatin1String(c.counter)), before + 1) << c.counter;
        }
    }
}

TEST_F(ProjectWindowTest, WelcomeWindowShowsOnceARun)
{
    auto* welcome = window->findChild<HDRWelcomeWindow*>();
    ASSERT_NE(welcome, nullptr);
    window->showWelcomeWindow();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(welcome->isModal());
    // The window is hidden so that a second showing could be noticed.
    welcome->hide();
    window->showWelcomeWindow();
    EXPECT_FALSE(welcome->isVisible()) << "once a run";
}

TEST_F(ProjectWindowTest, NoWelcomeWindowAfterACommandLineLoad)
{
    const QString picture = ProjectPath("start.png");
    FIBITMAP* bitmap = project_test::MakeSolidBitmap(40, 30, 90, 120, 200);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, picture.toUtf8().constData(), 0));
    FreeImage_Unload(bitmap);
    window->interpretArguments({picture}, true);
    // Proves that the picture was loaded; without it a missing welcome window would say nothing
    // about the load.
    ASSERT_NE(window->exposureSeries(), nullptr);
    window->showWelcomeWindow();
    EXPECT_FALSE(window->findChild<HDRWelcomeWindow*>()->isVisible());
}

TEST_F(ProjectWindowTest, WindowStateResetChecksTheWelcomeSwitchAndKeepsOtherKeys)
{
    const QString ini = window->userDataFolder() + QStringLiteral("welcome.ini");
    EXPECT_FALSE(QFile::exists(ini)) << "the start-up layout writes nothing";
    auto* welcome = window->findChild<HDRWelcomeWindow*>();
    ASSERT_NE(welcome, nullptr);
    // The click unchecks the box and is stored at once, as the assertion two lines below confirms.
    welcome->m_pShowAlwaysCheckBox->click();
    // A key the window does not own. The temporary QSettings writes it when the statement ends,
    // and the reset must leave it alone.
    QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Other"), 7);
    ASSERT_EQ(QSettings(ini, QSettings::IniFormat).value("ShowAlways").toString(), "false");

    window->resetWindowState();
    EXPECT_TRUE(welcome->m_pShowAlwaysCheckBox->isChecked());
    const QSettings stored(ini, QSettings::IniFormat);
    EXPECT_EQ(stored.value("ShowAlways").toString(), "true");
    EXPECT_EQ(stored.value("Other").toInt(), 7);
}

TEST_F(ProjectWindowTest, FreeColourWindowHandsBackOnlyAConfirmedChoice)
{
    const struct {
        bool confirm;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        int color = 0x405060;
        bool rounded = false;
        // Stays -1 unless the handler gets as far as reading the colour. An ASSERT inside the
        // lambda leaves only the lambda, so the check after the call stops the test.
        int shown = -1;
        test_support::WhenModal([&](QWidget* modal) {
            auto* styles = qobject_cast<HDRStyleSelectWindow*>(modal);
            ASSERT_NE(styles, nullptr);
            styles->styleColorSelected(0.8f, 0.3f);
            styles->roundCheckBox()->click();
            // Read before the click below, which ends the window.
            shown = styles->workingColor();
            (c.confirm ? styles->confirmButton() : styles->discardButton())->click();
        });
        window->RunFreeColorWindow(color, rounded);
        ASSERT_NE(shown, -1);
        // Colour and rounding go in by reference: confirming writes the window's values back,
        // discarding leaves 0x405060 and false.
        EXPECT_EQ(color, c.confirm ? shown : 0x405060);
        EXPECT_EQ(rounded, c.confirm);
    }
}
