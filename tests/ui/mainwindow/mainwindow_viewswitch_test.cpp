// The two working views after a load: the exposure view can be reached again from the menu and the
// toolbar, and hiding the interface and showing it again keeps the central view's zoom.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <array>
#include <functional>
#include <memory>

#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "ui/exposure/exposuredock.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"

using namespace model_test;

namespace {

class MainWindowViewSwitch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        window->setGeometry(40, 40, 1400, 860);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ScopedRawSettings off(AllOff());
        auto* series = new CExposureSeries();
        SExp request{QStringLiteral("/photos/IMG_7.tif"), MakeBitmap24(800, 600), -1.0f};
        ASSERT_TRUE(series->AddImage(request));
        window->setExposureSeries(series);
        window->setupAfterLoad(false, false);  // a loaded series lands in the post-processing view
        QCoreApplication::processEvents();
    }
    // Visibility of the exposure, HDR operator, presets and post-processing docks.
    std::array<bool, 4> Shown() const
    {
        return {window->exposureDock()->isVisible(), window->operatorDock()->isVisible(),
                window->presetsDock()->isVisible(), window->postProcessingDock()->isVisible()};
    }
    // The enabled menu entry that leads to the exposure view, searched through the whole menu bar.
    QAction* ExposureViewEntry() const
    {
        const QString text = HDRMainWindow::tr("Belichtungsreihe/HDR");
        std::function<QAction*(const QList<QAction*>&)> find = [&](const QList<QAction*>& actions) -> QAction* {
            for (QAction* action : actions) {
                if (action->text() == text) return action;
                if (action->menu() != nullptr)
                    if (QAction* inner = find(action->menu()->actions())) return inner;
            }
            return nullptr;
        };
        return find(window->menuBar()->actions());
    }
    test_support::TempHome home;
    std::unique_ptr<HDRMainWindow> window;
};

}  // namespace

// After a load the exposure and HDR operator docks could not be reached again: the post-processing
// action cannot be switched off, and no menu entry, button or dock title led back.
TEST_F(MainWindowViewSwitch, ExposureDocksCanBeReachedAgainAfterALoad)
{
    ASSERT_EQ(Shown(), (std::array<bool, 4>{false, false, true, true}));
    QAction* back = ExposureViewEntry();
    ASSERT_NE(back, nullptr) << "no menu entry leads to the exposure view";
    ASSERT_TRUE(back->isEnabled());
    EXPECT_TRUE(window->mainToolBarWidget()->actions().contains(back)) << "the work toolbar has the switch too";

    back->trigger();
    EXPECT_EQ(Shown(), (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(window->dockMode(), eEXPOSURESERIES);
    EXPECT_TRUE(back->isChecked());
    EXPECT_FALSE(window->postProcessingAction()->isChecked());

    back->trigger();  // clicked again: stays in the exposure view
    EXPECT_TRUE(back->isChecked());
    EXPECT_EQ(window->dockMode(), eEXPOSURESERIES);

    window->postProcessingAction()->trigger();
    EXPECT_EQ(Shown(), (std::array<bool, 4>{false, false, true, true}));
    EXPECT_FALSE(back->isChecked());
}

// Hiding the interface and showing it again set the view to 100 %, whatever zoom it had.
TEST_F(MainWindowViewSwitch, HiddenInterfaceOnAndOffKeepsTheZoom)
{
    HDRImagePreview* view = window->imagePreview();
    QAction* hide = window->showFullscreenAction();
    ASSERT_TRUE(hide->isEnabled());
    struct Case {
        bool fitted;
        int zoom;
    };
    for (const Case c : {Case{false, 37}, Case{false, 150}, Case{true, 0}}) {
        SCOPED_TRACE(c.zoom);
        if (c.fitted) {
            view->fitToScreenAndCheck();
        } else {
            view->fitButton()->setChecked(false);
            view->setZoom(c.zoom);
            view->resizeLabel(true);
        }
        const int before = view->zoom();
        hide->trigger();
        QCoreApplication::processEvents();
        hide->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(hide->isChecked());
        EXPECT_EQ(view->fitButton()->isChecked(), c.fitted);
        if (c.fitted) {
            view->fitToScreenClicked();  // the window is back at its size: the fitted zoom is the one it had
            EXPECT_EQ(view->zoom(), before);
        } else {
            EXPECT_EQ(view->zoom(), c.zoom);
        }
    }
}
