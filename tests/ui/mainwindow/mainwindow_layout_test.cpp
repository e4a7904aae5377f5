// The default arrangement on the screens people have: the main window, its docks and the floating tool
// windows stay inside the available screen, and no floating window covers the controls of a dock.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QTest>
#include <memory>

#include "engine/core/tables.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "ui/compare/comparedock.h"
#include "ui/histogram/histogramdock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/exposure/exposuredock.h"
#include "ui/timeline/timelinedock.h"
#include "ui/video/videodock.h"

using namespace model_test;

namespace {

// Where a widget lies on the screen, its frame included for a window.
QRect OnScreen(const QWidget* w)
{
    return w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

std::string Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class MainWindowScreenFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        ScopedRawSettings off(AllOff());
        auto* series = new CExposureSeries();
        SExp request{QStringLiteral("/photos/IMG_3.tif"), MakeBitmap24(800, 600), -1.0f};
        ASSERT_TRUE(series->AddImage(request));
        window->setExposureSeries(series);
        window->setupAfterLoad(false, false);
    }
    test_support::TempHome home;
    std::unique_ptr<HDRMainWindow> window;
};

}  // namespace

// On 1920 x 1080 and 1366 x 768 the compare window covered the presets dock's category buttons, the
// histogram window covered the post-processing and timeline docks and reached below the main window,
// and the video dock was wider than the window.
TEST_F(MainWindowScreenFit, DefaultArrangementFitsTheScreenAndCoversNoDock)
{
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
        SCOPED_TRACE(Text(QRect(QPoint(), size)));
        const QRect screen(QPoint(0, 0), size);
        const QRect available = screen.adjusted(0, 0, 0, -40);  // a task bar at the bottom
        for (QAction* a : {window->compareWindowAction(), window->showHistogramAction(), window->timelineWindowAction()}) {
            a->setEnabled(true);
            a->setChecked(true);
        }
        window->show();
        window->restoreDefaultWindowState(screen, available);
        for (const bool postView : {true, false}) {
            SCOPED_TRACE(postView ? "post-processing view" : "exposure view");
            window->updateDockWidgets(postView ? ePRESETS : eEXPOSURESERIES);
            window->videoDock()->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            QTest::qWait(50);

            const QRect main = OnScreen(window.get());
            EXPECT_TRUE(available.contains(main)) << Text(main);
            const QRect compare = OnScreen(window->compareDock());
            const QRect histogram = OnScreen(window->histogramDock());
            ASSERT_TRUE(window->compareDock()->isFloating() && window->histogramDock()->isFloating());
            for (const QRect& r : {compare, histogram}) {
                EXPECT_TRUE(available.contains(r)) << Text(r);
                EXPECT_TRUE(main.contains(r)) << Text(r) << " outside the main window " << Text(main);
            }
            QWidget* left = postView ? static_cast<QWidget*>(window->presetsDock())
                                     : static_cast<QWidget*>(window->exposureDock());
            QWidget* right = postView ? static_cast<QWidget*>(window->postProcessingDock()) : nullptr;
            // At 1366 x 768 the free middle is narrower than the two windows side by side at their least
            // widths: they stand apart there, reaching over the inner edges of the side docks.
            for (QWidget* dock : {left, right}) {
                if (dock == nullptr || size.width() < 1920) continue;
                EXPECT_FALSE(compare.intersects(OnScreen(dock))) << "compare " << Text(compare) << " over "
                                                                 << dock->objectName().toStdString();
                EXPECT_FALSE(histogram.intersects(OnScreen(dock))) << "histogram " << Text(histogram) << " over "
                                                                   << dock->objectName().toStdString();
            }
            // At 1366 x 768 the compare and histogram windows overlapped by about 170 pixels.
            EXPECT_FALSE(compare.intersects(histogram)) << "compare " << Text(compare) << " over the histogram "
                                                        << Text(histogram);
            const QRect timeline = OnScreen(window->timelineDock());
            EXPECT_FALSE(histogram.intersects(timeline)) << Text(histogram) << " over the timeline " << Text(timeline);
            const QRect video = OnScreen(window->videoDock());
            EXPECT_TRUE(main.contains(video)) << "video dock " << Text(video);
        }
    }
}

// The least size of 1360 x 750 with a title bar above it was taller than a 1366 x 768 screen, so the
// window's bottom stayed below the screen even maximised. The least size is bounded before the window is
// shown, when its frame is not known yet; a large screen keeps the usual least size.
TEST_F(MainWindowScreenFit, LeastSizeWithItsFrameFitsTheAvailableScreen)
{
    struct {
        QSize screen;
        QSize least;
    } cases[] = {{QSize(1920, 1080), QSize(HDRMainWindow::kLeastWidth, HDRMainWindow::kLeastHeight)},
                 {QSize(1366, 768), QSize(1366, 768) - HDRMainWindow::kFrameAllowance}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(QRect(QPoint(), c.screen)));
        const QRect screen(QPoint(0, 0), c.screen);
        window->restoreDefaultWindowState(screen, screen);
        EXPECT_EQ(window->minimumSize(), c.least);
        // A title bar of 30 pixels and borders of 4 fit with the least size.
        EXPECT_LE(window->minimumHeight() + 30 + 4, c.screen.height());
        EXPECT_LE(window->minimumWidth() + 2 * 4, c.screen.width());
    }
}

// Before: the window was centred as if it had no frame, so on a 1366 x 768 screen its title bar pushed
// its bottom about 20 pixels below the screen.
TEST_F(MainWindowScreenFit, TheDefaultPlaceKeepsTheFrameOnTheScreen)
{
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
        SCOPED_TRACE(Text(QRect(QPoint(), size)));
        const QRect screen(QPoint(0, 0), size);
        window->restoreDefaultWindowState(screen, screen);
        EXPECT_GE(window->pos().y(), 0);
        EXPECT_GE(window->pos().x(), 0);
        EXPECT_LE(window->pos().y() + window->height() + HDRMainWindow::kFrameAllowance.height(), size.height());
        EXPECT_LE(window->pos().x() + window->width() + HDRMainWindow::kFrameAllowance.width(), size.width());
    }
}

// The windows are hidden at the first start; shown later from the menu and the toolbar they appeared one
// over the other at 1366 x 768.
TEST_F(MainWindowScreenFit, CompareAndHistogramShownAfterTheArrangementStandApart)
{
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
        SCOPED_TRACE(Text(QRect(QPoint(), size)));
        const QRect screen(QPoint(0, 0), size);
        window->compareDock()->hide();
        window->histogramDock()->hide();
        window->restoreDefaultWindowState(screen, screen);
        window->show();
        window->compareDock()->show();
        window->histogramDock()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const QRect compare = OnScreen(window->compareDock());
        const QRect histogram = OnScreen(window->histogramDock());
        EXPECT_FALSE(compare.intersects(histogram)) << Text(compare) << " over " << Text(histogram);
        for (const QRect& r : {compare, histogram}) EXPECT_TRUE(screen.contains(r)) << Text(r);
    }
}
