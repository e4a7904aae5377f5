// The grabbed panel in the finish mode with the film type, optimizer, colour tones and grain sections:
// each is drawn, in the toolbar's order and without overlap; the film-type combo shows its text; the
// optimizer's sliders are drawn once its optimizers are on and gone once they are off. And the main
// window's render of a synthetic picture with the assistants on reports the optimizers' automatic values
// back to the panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <FreeImage.h>
#include <QTest>

#include "engine/core/tables.h"
#include "gui/kit/hdrslider.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/preview/imagepreview.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

using D = HDRPostProcessingDockWidget;

QRect RectIn(const QWidget* widget, const QWidget* top) { return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size()); }

// Pixels of rect that differ clearly from the rectangle's most common colour: drawn text, icons, handles.
int MarkedPixels(const QImage& image, const QRect& rect)
{
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    int marked = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int d = std::abs(qGray(p) - qGray(background));
            if (d > 60) ++marked;
        }
    return marked;
}

TEST(FinishPanel, GrabbedSectionsAreDrawnInTheToolbarsOrder)
{
    const test_support::TempHome home;
    auto dock = std::move(ppdocktest::Build().dock);
    D& d = *dock;

    // Film types from a small list file, so the combo has a name to draw.
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("filmtypes.xml"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<filmtypes><operator visible=\"1\" version=\"0\" name=\"Neutral Negativ\"/>"
               "<operator visible=\"1\" version=\"0\" name=\"Kontrastfilm\" contrast=\"0.7\"/></filmtypes>");
    file.close();
    ASSERT_EQ(d.readFilmTypes(list), 2);

    // The finish mode with only the four sections on.
    d.finishModeButtonClicked();
    d.ToolbarSetButtonToState(false);
    for (QPushButton* b : {d.m_pToolbarFilmtypesButton, d.m_pToolbarOptimizerButton, d.m_pToolbarColortonesButton,
                           d.m_pToolbarGrainButton})
        b->setChecked(true);
    d.SaveToolBarButtonsToIni();
    d.LoadToolBarButtonsFromIni();
    d.resize(d.width(), 2000);
    d.show();
    d.m_pOptimizeAllActiveButton->click();
    QApplication::processEvents();

    QImage panel = d.grab().toImage();
    ASSERT_FALSE(panel.isNull());
    // For looking at by eye: QUORREL_FINISH_PANEL=<file> keeps the grabbed panel there.
    if (qEnvironmentVariableIsSet("QUORREL_FINISH_PANEL")) panel.save(qEnvironmentVariable("QUORREL_FINISH_PANEL"));
    const QWidget* sections[] = {d.m_pFilmTypGroupBox, d.m_pOptimizerGroupBox, d.m_pColorTonesGroupBox,
                                 d.m_pGrainGroupBox};
    int below = -1;
    for (const QWidget* section : sections) {
        ASSERT_TRUE(section->isVisible()) << section->metaObject()->className();
        const QRect r = RectIn(section, &d);
        EXPECT_GT(r.width(), 0);
        EXPECT_GT(r.height(), 0);
        ASSERT_TRUE(panel.rect().contains(r)) << r.left() << "," << r.top() << " " << r.width() << "x" << r.height();
        EXPECT_GT(r.top(), below);  // below the one before, not overlapping it
        below = r.bottom();
        EXPECT_GT(MarkedPixels(panel, r), 50);
    }
    EXPECT_GT(MarkedPixels(panel, RectIn(d.m_pFilmTypComboBox, &d)), 20);

    std::vector<QRect> sliders;
    for (const auto& e : d.m_Optimizer) {
        ASSERT_TRUE(e.m_pOptimizeSlider->isVisible());
        sliders.push_back(RectIn(e.m_pOptimizeSlider, &d));
        EXPECT_GT(MarkedPixels(panel, sliders.back()), 20);
    }

    // Off: what was drawn at each slider's place is gone.
    const QImage on = panel;
    d.m_pOptimizeAllInActiveButton->click();
    QApplication::processEvents();
    panel = d.grab().toImage();
    for (size_t i = 0; i < sliders.size(); ++i) {
        EXPECT_FALSE(d.m_Optimizer[i].m_pOptimizeSlider->isVisible());
        const QRect r = sliders[i].intersected(panel.rect());
        int changed = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) changed += on.pixel(x, y) != panel.pixel(x, y);
        EXPECT_GT(changed, r.width() * r.height() / 10) << i;
    }
}

// A picture with a horizontal grey ramp over a vertical colour ramp: every tone and hue occurs.
FIBITMAP* Ramps(int w, int h)
{
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const QColor c = QColor::fromHsv(360 * y / h % 360, 60 + 150 * x / w, 40 + 200 * x / w);
            line[x * 3 + FI_RGBA_RED] = BYTE(c.red());
            line[x * 3 + FI_RGBA_GREEN] = BYTE(c.green());
            line[x * 3 + FI_RGBA_BLUE] = BYTE(c.blue());
        }
    }
    return bitmap;
}

TEST(FinishPanel, MainWindowRenderReportsTheAutomaticValuesToThePanel)
{
    MP_InitLookupTables();
    const test_support::TempHome home;
    SetRealTimeMode(true);
    SetPreviewMode(true);
    auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
    mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/ramps.tif"), Ramps(900, 600));
    if (::testing::Test::HasFatalFailure()) return;
    CPostProcessing stack;
    window->setCurrentPostProcessing(&stack);
    window->resize(1800, 1050);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->updateDockWidgets(ePOSTPROCESSING);
    D& d = *window->postProcessingDock();
    d.finishModeButtonClicked();
    d.ToolbarSetButtonToState(false);
    for (QPushButton* b : {d.m_pToolbarFilmtypesButton, d.m_pToolbarOptimizerButton, d.m_pToolbarColortonesButton,
                           d.m_pToolbarGrainButton})
        b->setChecked(true);
    d.SaveToolBarButtonsToIni();
    d.LoadToolBarButtonsFromIni();
    if (d.m_pFilmTypComboBox->count() > 1) d.m_pFilmTypComboBox->setCurrentIndex(d.m_pFilmTypComboBox->count() - 1);
    d.m_pColorTonesButton2->click();
    d.m_pGrainAnalogButton->click();

    for (const auto& e : d.m_Optimizer) ASSERT_EQ(e.m_fAutoValue, 0.5f);
    d.m_pOptimizeAllActiveButton->click();  // renders through the main window
    window->imagePreview()->fitToScreenAndCheck();
    QApplication::processEvents();
    int reported = 0;
    for (const auto& e : d.m_Optimizer) {
        reported += e.m_fAutoValue != 0.5f;
        EXPECT_NEAR(e.m_pOptimizeSlider->defaultRel(), e.m_fAutoValue, 0.011f);
        EXPECT_NEAR(e.m_pOptimizeSlider->valueRel(), std::clamp(e.m_fAutoValue + e.m_fTrend, 0.0f, 1.0f), 0.011f);
    }
    EXPECT_GE(reported, 3) << "the render's estimates reach the sliders";
    EXPECT_LT(OptimizerEstimates().gamma, 0.0f) << "each estimate is taken once";

    // For looking at by eye: QUORREL_FINISH_SHOT=<file> keeps the grabbed window there.
    if (qEnvironmentVariableIsSet("QUORREL_FINISH_SHOT")) window->grab().save(qEnvironmentVariable("QUORREL_FINISH_SHOT"));
    window.reset();
    FreeWorkBuffers();
}

}  // namespace
