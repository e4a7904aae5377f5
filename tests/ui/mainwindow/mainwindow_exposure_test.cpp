// The exposure commands of the main window on a synthetic one-image series: showing an exposure and
// going back, activation with real time off, and commands without a series.
#include <gtest/gtest.h>

#include <QTest>

#include "engine/core/tables.h"
#include "model/model_services.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/exposure/exposuredock.h"
#include "ui/exposure/exposuregroupbox.h"
#include "ui/exposure/exposurelabel.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/preview/imagepreview.h"

using namespace model_test;

namespace {

class MainWindowExposure : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        SetRealTimeMode(true);
        SetPreviewMode(true);
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_3.tif"), MakeBitmap24(800, 600));
        if (HasFatalFailure()) return;
        window->updateExposureDisplay(false, true, false);
    }
    void TearDown() override
    {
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
    ASSERT_EQ(box->exposure(), window->exposureSeries()->Master());
    QTest::mouseClick(box->pictureLabel(), Qt::LeftButton);
    EXPECT_EQ(window->displayedExposure(), box->exposure());
    EXPECT_TRUE(window->displayedColour());
    EXPECT_TRUE(box->pictureLabel()->m_bHighlighted);
    EXPECT_EQ(window->dockMode(), eEXPOSURESERIES);

    QTest::mouseClick(box->pictureLabel(), Qt::LeftButton);
    EXPECT_EQ(window->displayedExposure(), nullptr) << "the second click goes back to the merged series";
    EXPECT_FALSE(box->pictureLabel()->m_bHighlighted);

    QTest::mouseClick(box->weightMapLabel(), Qt::LeftButton);
    EXPECT_EQ(window->displayedExposure(), box->exposure());
    EXPECT_FALSE(window->displayedColour());
}

TEST_F(MainWindowExposure, WithRealTimeOffActivationLightsRefreshAndDoesNotMerge)
{
    SetRealTimeMode(false);
    CExposureSeries* series = window->exposureSeries();
    CExposure* master = series->Master();
    window->imagePreview()->setRefreshEnabled(false);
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
    window->updateDockWidgets(ePOSTPROCESSING);
    window->displayExposureColour(nullptr);
    EXPECT_EQ(window->displayedExposure(), nullptr);
    EXPECT_EQ(window->dockMode(), eEXPOSURESERIES);
    window->deleteExposure(nullptr);
    window->globalWeightChanged(nullptr, 0.2f);
    EXPECT_EQ(window->exposureSeries()->Count(), 1);
}
