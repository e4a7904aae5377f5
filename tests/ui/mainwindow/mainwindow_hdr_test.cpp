// The main window with the HDR operator dock and as the series' host: the dock's operator reaches the
// series, the host answers from the window and goes neutral with it, and the exposure view shows the dock.
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <cstdlib>
#include <vector>

#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "model/model_services.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/exposure/exposuredock.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/mainwindow/mainwindow.h"

using namespace model_test;

TEST(MainWindowHDR, OperatorReachesTheSeriesAndTheWindowAnswersAsHost)
{
    MP_InitLookupTables();
    test_support::TempHome home;
    SetRealTimeMode(true);
    SetPreviewMode(true);
    {
        HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
        mainwindow_test::GiveOneImageSeries(window, QStringLiteral("/photos/IMG_5.tif"), MakeBitmap24(800, 600));
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        HDROperatorDockWidget* dock = window.operatorDock();
        dock->ResetPreset();  // "AI01 weich": the Entropie operator
        CExposureSeries* series = window.exposureSeries();
        EXPECT_EQ(series->GetHDRKernelName(), "MP_calcPixelFastHDRentropy");
        std::vector<float> block(11 * 256);
        dock->getOperatorParameters(block.data());
        EXPECT_EQ(std::vector<float>(&series->m_HDRParameters[0][0], &series->m_HDRParameters[0][0] + 11 * 256), block);

        window.exposureDock()->presetComboBox()->setCurrentIndex(3);
        EXPECT_EQ(SeriesHost().ExposureWeightPreset(), 3);
        EXPECT_FALSE(SeriesHost().IsFilterPluginMode());
        window.setImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
        EXPECT_EQ(SeriesHost().ImportApplication(), "Photoshop");
        EXPECT_FALSE(dock->m_pExportPSButton->isHidden());

        // The exposure view shows the dock; under a display the picture can be kept for a look by eye.
        window.resize(1600, 1000);
        window.show();
        window.updateDockWidgets(eEXPOSURESERIES);
        EXPECT_TRUE(dock->isVisible());
        if (const char* path = std::getenv("QUORREL_SCREENSHOT")) window.grab().toImage().save(QString::fromLocal8Bit(path));
    }
    EXPECT_EQ(SeriesHost().ExposureWeightPreset(), -1) << "the window's answers leave with it";
}
