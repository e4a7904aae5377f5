// The main window as a whole: the default arrangement at first start, the window state file, the title
// rules, the hidden-interface mode with Escape and the close that stores the normal geometry, and the
// application-wide wheel filter of plain combo boxes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDockWidget>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include "gui/base/program.h"
#include "gui/kit/edits.h"
#include "model/series.h"
#include "tests/ui/mainwindow/mainwindow_project_support.h"
#include "ui/docks/dockwidget.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/presets/presetsdock.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/timeline/timelinedock.h"

using project_test::ProjectWindowTest;

namespace {

QString WindowIni(const test_support::TempHome& home) { return home.UserFolder() + QStringLiteral("/window.ini"); }

}  // namespace

TEST(MainWindowLayout, FirstStartGivesTheDefaultArrangement)
{
    test_support::TempHome home;
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    window.show();
    EXPECT_EQ(window.dockWidgetArea(window.postProcessingDock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.operatorDock()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.presetsDock()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.timelineDock()), Qt::BottomDockWidgetArea);
    EXPECT_FALSE(window.showInfoAction()->isChecked());
    EXPECT_FALSE(window.infoDock()->isVisible());
    EXPECT_TRUE(window.startPageDock()->isVisible()) << "nothing loaded: the start page";
    EXPECT_FALSE(window.timelineDock()->isVisible());
    EXPECT_EQ(HDRMainWindow::DefaultWindowSize(QSize(1920, 1080)), QSize(1536, 864));
}

TEST(MainWindowLayout, StoredTimelineMarkFollowsTheUndoPointsThatExist)
{
    test_support::TempHome home;
    {
        QDir().mkpath(home.UserFolder());
        QSettings ini(WindowIni(home), QSettings::IniFormat);
        ini.setValue(QStringLiteral("timelinewindowact/checked"), true);
        ini.setValue(QStringLiteral("comparewindowact/checked"), true);
        ini.setValue(QStringLiteral("presetsdock/width"), 10);  // alone: no size is applied
    }
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    EXPECT_FALSE(window.timelineWindowAction()->isChecked());
    EXPECT_TRUE(window.compareWindowAction()->isChecked());
    EXPECT_NE(window.presetsDock()->width(), 10);
}

TEST_F(ProjectWindowTest, TitleNamesVideoProjectOrSeries)
{
    const QString product = QStringLiteral("VERSION_NAME_NEUTRAL QUORREL EDITION_KEY QUORREL (64-Bit) - V2.13.04078");
    EXPECT_EQ(window->windowTitle(), product);
    LoadSeries(true);
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" - /photos/IMG_1.tif"));
    // Two more exposures (as synthetic ones would join), then the master taken away.
    CExposureSeries* series = window->exposureSeries();
    series->m_Exposures.push_back(new CExposure());
    series->m_Exposures.push_back(new CExposure());
    window->updateWindowTitle();
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" - /photos/IMG_1.tif (+2)"));
    CExposure* master = series->m_pMaster;
    series->m_pMaster = nullptr;
    delete series->m_Exposures.back();
    series->m_Exposures.pop_back();
    window->updateWindowTitle();
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" (+1)"));
    series->m_pMaster = master;
    delete series->m_Exposures.back();
    series->m_Exposures.pop_back();
    answers = {ProjectPath("t.quorrelProject")};
    window->saveProjectAs();
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" - ") + ProjectPath("t.quorrelProject"));
    window->recordImageChange();
    EXPECT_EQ(window->windowTitle(), product + QStringLiteral(" - *") + ProjectPath("t.quorrelProject"));
}

TEST_F(ProjectWindowTest, EscapeBringsTheHiddenInterfaceBackAndCloseStoresTheNormalGeometry)
{
    LoadSeries(true);
    window->setGeometry(100, 80, 1400, 800);
    QCoreApplication::processEvents();
    const QRect normal = window->geometry();
    const QByteArray normalState = window->saveGeometry();
    ASSERT_TRUE(window->postProcessingDock()->isVisible());
    QAction* hide = window->showFullscreenAction();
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
    SetSafetyQuestions(false);
    window->close();
    EXPECT_EQ(QSettings(WindowIni(home), QSettings::IniFormat).value("window/geometry").toByteArray(), normalState);
}

namespace {

// Counts the wheel events that reach a widget past the application's filters.
struct SWheelSeen : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) ++count;
        return false;
    }
};

}  // namespace

TEST_F(ProjectWindowTest, TheWheelOverAPlainComboBoxChangesNothing)
{
    QComboBox plain(window.get());
    GUI::CComboBox kit(window.get());
    SWheelSeen plainSeen, kitSeen;
    plain.installEventFilter(&plainSeen);
    kit.installEventFilter(&kitSeen);
    for (QComboBox* box : {&plain, static_cast<QComboBox*>(&kit)}) {
        box->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        box->setCurrentIndex(1);
        box->show();
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    }
    EXPECT_EQ(plain.currentIndex(), 1);
    EXPECT_EQ(plainSeen.count, 0) << "swallowed before it reaches the box";
    EXPECT_EQ(kitSeen.count, 1) << "the kit's own combo box gets its wheel";
}
