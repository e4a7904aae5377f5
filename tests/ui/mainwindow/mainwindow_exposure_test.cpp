// The exposure commands of the main window on a synthetic one-image series: showing an exposure and
// going back, activation with real time off, and commands without a series.
#include <gtest/gtest.h>

#include <QTest>

#include <QCheckBox>
#include <iterator>

#include "engine/core/tables.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/hdrslider.h"
#include "model/raw_settings.h"
#include "tests/modal_support.h"
#include "model/model_services.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/exposure/exposuredock.h"
#include "ui/exposure/exposuregroupbox.h"
#include "ui/exposure/exposurelabel.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/preview/imagepreview.h"
#include "ui/statistics/statistic.h"
#include "ui/tools/rawdevelopmentwindow.h"

using namespace model_test;

namespace {

// Runs the exposure, options and reset commands of the main window on a synthetic series with one
// image. SetUp turns real-time and preview mode on, builds the window, gives it the series and
// refreshes the exposure display. The tests then click thumbnails or call window commands, and
// read the results from the displayed exposure, the dock mode, the preview's update count and the
// statistic. The two modes are set through free functions and outlive the window, so TearDown sets
// them again after a test has changed them. Commands that open a modal dialog need their
// WhenModal() handler registered first, because the call returns only after the dialog has closed.
class MainWindowExposure : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        SetRealTimeMode(true);
        SetPreviewMode(true);
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_3.tif"), MakeBitmap24(800, 600));
        // GiveOneImageSeries() can fail fatally, which ends only that helper; without this check
        // SetUp would go on with a window that has no usable series.
        if (HasFatalFailure()) return;
        window->updateExposureDisplay(false, true, false);
    }
    void TearDown() override
    {
        // Destroys the window before the modes change, so it does not live through the switch
        // back.
        window.reset();
        SetRealTimeMode(true);
        SetPreviewMode(true);
    }
    test_support::TempHome home;
    std::unique_ptr<HDRMainWindow> window;
};

}  // namespace

TEST_F(MainWindowExposure, TwoClicksOnTheColourThumbnailShowTheExposureThenTheSeries)
{
    HDRExposureGroupBox* box = window->exposureDock()->groupBox();
    // With one image the box must stand for the master. Later checks compare against
    // box->exposure(), so a null here would make them meaningless.
    ASSERT_EQ(box->exposure(), window->exposureSeries()->Master());
    QTest::mouseClick(box->pictureLabel(), Qt::LeftButton);
    EXPECT_EQ(window->displayedExposure(), box->exposure());
    EXPECT_TRUE(window->displayedColour());
    EXPECT_TRUE(box->pictureLabel()->m_bHighlighted);
    EXPECT_EQ(window->dockMode(), eEXPOSURESERIES);

    // The same click works as a toggle: the first shows the exposure and highlights the label, the
    // second clears both.
    QTest::mouseClick(box->pictureLabel(), Qt::LeftButton);
    EXPECT_EQ(window->displayedExposure(), nullptr) << "the second click goes back to the merged series";
    EXPECT_FALSE(box->pictureLabel()->m_bHighlighted);

    // The weight map leads to the same exposure as the colour thumbnail; displayedColour() is what
    // tells the two views apart.
    QTest::mouseClick(box->weightMapLabel(), Qt::LeftButton);
    EXPECT_EQ(window->displayedExposure(), box->exposure());
    EXPECT_FALSE(window->displayedColour());
}

TEST_F(MainWindowExposure, WithRealTimeOffActivationLightsRefreshAndDoesNotMerge)
{
    SetRealTimeMode(false);
    CExposureSeries* series = window->exposureSeries();
    CExposure* master = series->Master();
    // Switched off beforehand, so finding it enabled later proves that the activation did it.
    window->imagePreview()->setRefreshEnabled(false);
    // The baseline for the update count: an unchanged number after the activation means that no
    // new picture reached the preview.
    const int shown = window->imagePreview()->pixmapUpdates();
    window->activateExposure(master, false);
    EXPECT_FALSE(master->m_bActive);
    EXPECT_TRUE(window->imagePreview()->isRefreshEnabled());
    EXPECT_EQ(window->imagePreview()->pixmapUpdates(), shown) << "nothing merged, nothing shown";
    EXPECT_TRUE(series->PrepareMergeData(false)) << "the inputs before the change were kept for the refresh";
    EXPECT_EQ(window->dockMode(), eEXPOSURESERIES);
    master->m_bActive = true;
}

TEST_F(MainWindowExposure, NullExposuresOnlySetTheDockMode)
{
    // Starts in another mode, so the change to eEXPOSURESERIES is visible even though there is no
    // exposure to show.
    window->updateDockWidgets(ePOSTPROCESSING);
    window->displayExposureColour(nullptr);
    EXPECT_EQ(window->displayedExposure(), nullptr);
    EXPECT_EQ(window->dockMode(), eEXPOSURESERIES);
    // Null must leave the series alone: its single exposure is still counted after both calls.
    window->deleteExposure(nullptr);
    window->globalWeightChanged(nullptr, 0.2f);
    EXPECT_EQ(window->exposureSeries()->Count(), 1);
}

// Needs no window, as the count is a static function of the settings. The rows add up from a base
// of 2, plus 1 each for alignment, optimizing and de-ghosting. Alignment counts once however many
// of its steps are chosen, and needs both its group and a step such as displacement or detail.
TEST(MainWindowExposureStages, SyntheticExposureBackToRealCountsTheRawStepsThatRun)
{
    // Builds settings from the factory values with shift alignment switched off. The factory
    // values alone already give 3, so without this the alignment stage would be mixed into the
    // other rows.
    const auto with = [](auto change) {
        SRawDevelopmentSettings s;
        s.alignmentGroup = s.alignDisplacement = false;
        change(s);
        return s;
    };
    const struct {
        SRawDevelopmentSettings settings;
        int stages;
    } cases[] = {
        {SRawDevelopmentSettings(), 3},  // the factory values shift-align
        {with([](SRawDevelopmentSettings&) {}), 2},
        {with([](SRawDevelopmentSettings& s) { s.alignmentGroup = true; }), 2},  // no step of the group chosen
        {with([](SRawDevelopmentSettings& s) { s.alignDisplacement = true; }), 2},  // a step without its group
        {with([](SRawDevelopmentSettings& s) { s.alignmentGroup = s.alignDisplacement = true; }), 3},
        {with([](SRawDevelopmentSettings& s) { s.alignmentGroup = s.alignDetail = true; }), 3},
        {with([](SRawDevelopmentSettings& s) { s.alignmentGroup = s.alignMicroDetails = s.alignZoom = true; }), 3},
        {with([](SRawDevelopmentSettings& s) { s.alignmentGroup = s.alignZoom = true; }), 2},
        {with([](SRawDevelopmentSettings& s) { s.optimizeGroup = true; }), 3},
        {with([](SRawDevelopmentSettings& s) { s.deGhostGroup = true; }), 3},
        {with([](SRawDevelopmentSettings& s) {
             // All three kinds together: 2 + 1 + 1 + 1 = 5.
             s.alignmentGroup = s.alignDisplacement = s.optimizeGroup = s.deGhostGroup = true;
         }),
         5},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(HDRMainWindow::SyntheticExposureStageCount(cases[i].settings), cases[i].stages) << i;
}

TEST_F(MainWindowExposure, ChangedOptionsMergeTheSeriesAgainAndCountTheOpening)
{
    HDROptionsWindow* options = HDROptionsWindow::instance();
    ASSERT_NE(options, nullptr);
    // The unchanged pass comes first, and both baselines are read anew in each pass, so the merge
    // of the second pass cannot affect the first comparison.
    for (bool change : {false, true}) {
        const qint64 opened = window->statistic()->value(QStringLiteral("m_iOptionsOpened"));
        const int shown = window->imagePreview()->pixmapUpdates();
        test_support::WhenModal([options, change](QWidget* modal) {
            EXPECT_EQ(modal, options);
            // Set while the dialog is open and before it closes, so the window finds the flag when
            // properties() continues.
            options->setSettingsChanged(change);
            modal->close();
        });
        window->properties();
        // The opening is counted in both passes, whether or not an option changed.
        EXPECT_EQ(window->statistic()->value(QStringLiteral("m_iOptionsOpened")), opened + 1);
        if (change)
            EXPECT_GT(window->imagePreview()->pixmapUpdates(), shown) << "merged and shown again";
        else
            EXPECT_EQ(window->imagePreview()->pixmapUpdates(), shown) << "nothing changed, nothing merged";
    }
    EXPECT_EQ(window->dockMode(), eHDROPERATOR);
}

TEST_F(MainWindowExposure, ResettingTheCalculationSettingsAsksFirst)
{
    HDROptionsWindow* options = HDROptionsWindow::instance();
    auto* raw = window->findChild<HDRRAWDevelopmentWindow*>();
    ASSERT_NE(raw, nullptr);
    options->m_pAutoSafeBoxCheckBox->setChecked(true);
    const struct {
        bool yes;
        bool reset;
    } answers[] = {{false, false}, {true, true}};
    // Both controls are moved off their defaults before each question, so a reset can be seen in
    // two separate windows. After "no" the group stays checked and the slider stays at 0; after
    // "yes" the group is unchecked and the slider is above 0.
    for (const auto& a : answers) {
        raw->m_pDeGhostGroupBox->setChecked(true);
        options->m_pLuminanceRSlider->setValueRel(0.0f);
        // The first button confirms and the second declines. The capture by reference is valid
        // because resetGfxCalcSettings() shows the box within the same loop pass.
        test_support::WhenModal([&a](QWidget* modal) {
            auto* box = qobject_cast<HDRMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?"));
            (a.yes ? box->firstButton() : box->secondButton())->click();
        });
        window->resetGfxCalcSettings();
        EXPECT_EQ(raw->m_pDeGhostGroupBox->isChecked(), !a.reset);
        EXPECT_EQ(options->m_pLuminanceRSlider->valueRel() > 0.0f, a.reset);
    }
}
