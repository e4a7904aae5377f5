// Dock modes of the main window: which mode docks show, which is active, postProcessingAct in step, and
// the mode a dock brought into view selects.
#include <gtest/gtest.h>

#include <QAction>
#include <array>
#include <functional>
#include <vector>
#include <QTest>

#include <QToolBar>

#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "ui/exposure/exposuredock.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/operatorlist.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"

using namespace model_test;

namespace {

// Drives a real main window through its dock modes and reads back dock visibility, the ">> " title
// marker, the check state of the post-processing action and dockMode(). The fixture fills the
// lookup tables once, then builds and shows a new window for each test. Modes are entered in four
// ways: by updateDockWidgets(), by show() on a single dock, by setupAfterLoad(), and by clicks in
// the post-processing dock's lists. The window has to be exposed before a check runs, because Qt
// reports a child as visible only while its parents are shown.
class MainWindowDocks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Visibility of the exposure, HDR operator, presets and post-processing docks.
    std::array<bool, 4> Shown() const
    {
        return {window->exposureDock()->isVisible(), window->operatorDock()->isVisible(),
                window->presetsDock()->isVisible(), window->postProcessingDock()->isVisible()};
    }
    // Declared before the window, so it is built first and destroyed last: the window lives
    // entirely inside the temporary home.
    test_support::TempHome home;
    std::unique_ptr<HDRMainWindow> window;
};

}  // namespace

// One window runs through all the rows, so each row also tests the change from the mode before it.
// ePRESETS and ePOSTPROCESSING show the same two docks and check the same action; the title marker
// and dockMode() tell them apart.
TEST_F(MainWindowDocks, EachModeShowsItsPairAndChecksPostProcessingOnlyInThePostView)
{
    struct Case {
        int mode;
        std::array<bool, 4> shown;
        // The first two stand for the ">> " prefix in the dock's title. postChecked is separate,
        // since it is true in both modes of the post-processing view while just one of the two
        // titles is marked.
        bool presetsActive, postActive, postChecked;
    };
    for (const Case c : {Case{eEXPOSURESERIES, {true, true, false, false}, false, false, false},
                         Case{eHDROPERATOR, {true, true, false, false}, false, false, false},
                         Case{ePRESETS, {false, false, true, true}, true, false, true},
                         Case{ePOSTPROCESSING, {false, false, true, true}, false, true, true},
                         Case{eNONE, {false, false, false, false}, false, false, false}}) {
        window->updateDockWidgets(c.mode);
        EXPECT_EQ(Shown(), c.shown) << "mode " << c.mode;
        EXPECT_EQ(window->presetsDock()->windowTitle().startsWith(QStringLiteral(">> ")), c.presetsActive) << "mode " << c.mode;
        EXPECT_EQ(window->postProcessingDock()->windowTitle().startsWith(QStringLiteral(">> ")), c.postActive) << "mode " << c.mode;
        EXPECT_EQ(window->postProcessingAction()->isChecked(), c.postChecked) << "mode " << c.mode;
        EXPECT_EQ(window->dockMode(), c.mode);
    }
}

TEST_F(MainWindowDocks, ADockBroughtIntoViewSelectsItsMode)
{
    window->updateDockWidgets(eEXPOSURESERIES);
    // Shows the dock directly instead of calling updateDockWidgets(), so the window must notice
    // the change by itself: the partner dock appears, the exposure dock goes and the mode becomes
    // ePRESETS.
    window->presetsDock()->show();
    EXPECT_TRUE(window->postProcessingDock()->isVisible());
    EXPECT_FALSE(window->exposureDock()->isVisible());
    EXPECT_TRUE(window->postProcessingAction()->isChecked());
    EXPECT_EQ(window->dockMode(), ePRESETS);

    window->presetsDock()->hide();
    EXPECT_EQ(window->dockMode(), ePRESETS) << "a dock going out of view changes nothing";
    // The operator dock belongs to the other pair, so this one show() also brings the exposure
    // dock back and unchecks the action.
    window->operatorDock()->show();
    EXPECT_EQ(window->dockMode(), eHDROPERATOR);
    EXPECT_TRUE(window->exposureDock()->isVisible());
    EXPECT_FALSE(window->postProcessingAction()->isChecked());
}

TEST_F(MainWindowDocks, AfterALoadTheWindowLeavesTheStartPageForTheChosenView)
{
    ScopedRawSettings off(AllOff());
    auto* series = new CExposureSeries();
    SExp request{QStringLiteral("/photos/IMG_9.tif"), MakeBitmap24(800, 600), -1.0f};
    ASSERT_TRUE(series->AddImage(request));
    window->setExposureSeries(series);

    // The first argument picks the view: true ends in eEXPOSURESERIES here, false in ePRESETS
    // further down.
    window->setupAfterLoad(true, false);
    EXPECT_EQ(window->dockMode(), eEXPOSURESERIES) << "a project saved in the exposure view";
    EXPECT_TRUE(window->imagePreview()->isVisible());
    // isVisibleTo() asks about the button relative to the preview, so the answer is about the
    // button's own hidden state and not about whether the window is on screen.
    EXPECT_FALSE(window->imagePreview()->previewModeButton()->isVisibleTo(window->imagePreview()));
    EXPECT_FALSE(window->startPageDock()->isVisible());
    EXPECT_TRUE(window->showHistogramAction()->isEnabled());
    EXPECT_TRUE(window->mainToolBarWidget()->actions().contains(window->postProcessingAction()))
        << "the main toolbar has its work layout";

    window->setupAfterLoad(false, false);
    EXPECT_EQ(window->dockMode(), ePRESETS) << "a loaded series lands in the post-processing view";
    EXPECT_TRUE(window->postProcessingAction()->isChecked());
}

// Before: clicking an operator in either list, or a type filter button, left the presets dock active.
TEST_F(MainWindowDocks, AClickIntoTheOperatorListsMakesThePostProcessingDockActive)
{
    HDRPostProcessingDockWidget* dock = window->postProcessingDock();
    struct Case {
        const char* what;
        // std::function lets lambdas of different types share one table; each holds the dock
        // pointer, which stays valid as long as the fixture's window.
        std::function<void()> click;
    };
    const std::vector<Case> cases = {
        {"tone-mapping list", [dock] { emit dock->m_pTonemappingList->itemClicked(dock->m_pTonemappingList->item(0)); }},
        {"post-processing list", [dock] { emit dock->m_pPostProcessList->itemClicked(dock->m_pPostProcessList->item(0)); }},
        {"filter button", [dock] { dock->m_pFilterMaskButton->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from ePRESETS, where the post-processing dock is visible but not active, so
        // reaching ePOSTPROCESSING must be the work of the click.
        window->updateDockWidgets(ePRESETS);
        c.click();
        EXPECT_EQ(window->dockMode(), ePOSTPROCESSING);
        EXPECT_TRUE(window->presetsDock()->isVisible());
        // With the dock hidden a click changes no mode.
        window->updateDockWidgets(eEXPOSURESERIES);
        // The signal or click still fires on a hidden dock, so the mode stays put only if
        // visibility is taken into account on the way.
        c.click();
        EXPECT_EQ(window->dockMode(), eEXPOSURESERIES);
    }
}
