// The dock base and the information dock: widths by screen class, the active-dock help text, the size
// rules of the information dock and its close signal.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "engine/core/settings/image.h"
#include "ui/docks/dockwidget.h"

namespace {

// A dock whose help text is fixed at construction, so a test can choose between a dock with help
// and, with an empty string, one without.
class DescribedDock : public HDRDockWidget {
public:
    DescribedDock(const QString& title, const QString& description, QWidget* parent = nullptr)
        : HDRDockWidget(title, parent), m_strDescription(description)
    {
    }
    void getDescription(QString& out) override { out = m_strDescription; }

private:
    QString m_strDescription;
};

// Puts g_pInfoDockWidget back after the test.
class InfoDockScope {
public:
    // Declare the scope after the dock it is given: locals are destroyed in reverse order, so the
    // global is put back before that dock goes away.
    explicit InfoDockScope(HDRInfoDockWidget* dock) : m_pOld(g_pInfoDockWidget) { g_pInfoDockWidget = dock; }
    ~InfoDockScope() { g_pInfoDockWidget = m_pOld; }

private:
    HDRInfoDockWidget* m_pOld;
};

}  // namespace

TEST(DockBase, WidthFollowsTheScreenClass)
{
    struct Case {
        int width, height, dock;
    };
    // The pairs show that both sides count. At width 2000 a height of 1300 gives 432 but 1223
    // gives 362, and a long side in either direction is enough for 532: 3264 x 1000 as well as
    // 1000 x 1836.
    for (const Case c : {Case{1920, 1080, 362}, Case{2560, 1440, 432}, Case{3840, 2160, 532}, Case{2000, 1300, 432},
                         Case{2000, 1223, 362}, Case{3264, 1000, 532}, Case{1000, 1836, 532}}) {
        EXPECT_EQ(HDRDockWidget::FixedWidthFor(c.width, c.height), c.dock) << c.width << " x " << c.height;
    }
    DescribedDock dock(QStringLiteral("Dock"), QString());
    // The expected width is computed from the screen the test runs on, so the check holds at any
    // resolution.
    EXPECT_EQ(dock.width(), HDRDockWidget::FixedWidthFor(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()));
    EXPECT_EQ(dock.ContentWidget()->width(), dock.width() - 10);
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_FALSE(dock.features() & QDockWidget::DockWidgetClosable);
    EXPECT_EQ(dock.InnerLayout()->contentsMargins(), QMargins(4, 5, 4, 5));
}

TEST(DockBase, SetActiveShowsTheDescriptionAndClearsItWhenThereIsNone)
{
    HDRInfoDockWidget info(QStringLiteral("Informationen"));
    InfoDockScope scope(&info);
    // The old text is put in first, so that both replacing it and clearing it later can be seen.
    info.setInfoText(QStringLiteral("<p>old help</p>"));

    DescribedDock described(QStringLiteral("Voreinstellungen"), QStringLiteral("<p>preset help</p>"));
    described.setActive(true);
    EXPECT_EQ(described.windowTitle(), QStringLiteral(">> Voreinstellungen <<"));
    EXPECT_EQ(info.infoText(), QStringLiteral("<p>preset help</p>"));
    EXPECT_TRUE(info.Browser()->toPlainText().contains(QStringLiteral("preset help")));

    // A dock without help has to empty the browser; otherwise the text of the dock that was active
    // before would stay and describe the wrong one.
    DescribedDock silent(QStringLiteral("HDR-Histogramm"), QString());
    silent.setActive(true);
    EXPECT_TRUE(info.infoText().isEmpty());
    EXPECT_TRUE(info.Browser()->toPlainText().isEmpty());

    // Deactivation has to take the ">> <<" marks off again and give back the plain title.
    described.setActive(false);
    EXPECT_EQ(described.windowTitle(), QStringLiteral("Voreinstellungen"));
}

TEST(InfoDock, SizeRulesApplyOnShowByPlacement)
{
    QMainWindow window;
    window.resize(1400, 900);
    auto* bottom = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
    // One word of 4000 characters gives the browser far more text than a small dock can show, so
    // the height checked below does not come from short content.
    bottom->Browser()->setHtml(QStringLiteral("<p>%1</p>").arg(QString(4000, QLatin1Char('x'))));
    window.addDockWidget(Qt::BottomDockWidgetArea, bottom);
    bottom->hide();
    bottom->setFixedSizeMode(true);  // hidden: only stored
    EXPECT_TRUE(bottom->fixedSizeMode());
    window.show();
    bottom->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    EXPECT_EQ(bottom->height(), 188);

    // Floating changes the placement, and hiding and showing the dock again makes the size rules
    // run for it. The checks are lower bounds, since a floating dock may be larger.
    bottom->setFloating(true);
    bottom->hide();
    bottom->show();
    QTest::qWait(20);
    EXPECT_GE(bottom->width(), 282);
    EXPECT_GE(bottom->height(), 200);

    // Leaving the fixed mode has to lift both limits at once, without another show. 16777215 is
    // Qt's QWIDGETSIZE_MAX, which means no maximum.
    bottom->setFixedSizeMode(false);
    EXPECT_EQ(bottom->minimumSize(), QSize(1, 1));
    EXPECT_EQ(bottom->maximumSize(), QSize(16777215, 16777215));
}

TEST(InfoDock, ClosingEmitsCloseClickedOnce)
{
    QMainWindow window;
    auto* info = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
    window.addDockWidget(Qt::BottomDockWidgetArea, info);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(info->features() & QDockWidget::DockWidgetClosable);
    // The spy is attached before close(), because a signal sent earlier than that would not be
    // counted.
    QSignalSpy spy(info, &HDRInfoDockWidget::closeClicked);
    info->close();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(info->isVisible());
}
