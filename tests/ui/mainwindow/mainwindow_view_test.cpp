// The window as the user sees it: a synthetic picture (four coloured quadrants around a magenta centre
// block) in the exposure view and in the post-processing view, grabbed from the screen. A blank, grey or
// misplaced view fails on the colours; the docks must stand beside the view, not over it.
#include <gtest/gtest.h>

#include <QTest>

#include "engine/core/settings/image.h"
#include "engine/core/tables.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/exposure/exposuredock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/preview/previewlabel.h"

using namespace model_test;

namespace {

// Any two of these colours differ by 130 or more in at least one channel, far beyond the tolerance
// of Near(), so a swapped or mirrored quadrant cannot pass for its neighbour. None has three equal
// channels, so a grey, black or white view fails too.
const QColor kTopLeft(220, 40, 40), kTopRight(40, 200, 60), kBottomLeft(50, 70, 230), kBottomRight(230, 220, 40),
    kCentre(210, 40, 200);

// Colour at (x, y), with y counted downwards from the top. Quadrants() paints with it, so the
// picture and the probed colours share one layout.
QColor Expected(int x, int y, int w, int h)
{
    // The centre block overlaps all four quadrants, so it has to be tested first. At 900 x 600 it
    // covers x 300 to 599 and y 200 to 399.
    if (x >= w / 3 && x < 2 * w / 3 && y >= h / 3 && y < 2 * h / 3) return kCentre;
    if (y < h / 2) return x < w / 2 ? kTopLeft : kTopRight;
    return x < w / 2 ? kBottomLeft : kBottomRight;
}

// Builds the 24-bit test picture and hands it to the caller without freeing it.
FIBITMAP* Quadrants(int w, int h)
{
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const QColor c = Expected(x, y, w, h);
            // The byte order within a pixel depends on the platform, so the FI_RGBA offsets pick
            // the channel instead of fixed 0, 1, 2.
            line[x * 3 + FI_RGBA_RED] = BYTE(c.red());
            line[x * 3 + FI_RGBA_GREEN] = BYTE(c.green());
            line[x * 3 + FI_RGBA_BLUE] = BYTE(c.blue());
        }
    }
    return bitmap;
}

// Compares channel by channel with a tolerance of 8 inclusive: a wanted red of 220 accepts 212 to
// 228.
bool Near(QRgb got, const QColor& want)
{
    return std::abs(qRed(got) - want.red()) <= 8 && std::abs(qGreen(got) - want.green()) <= 8 &&
           std::abs(qBlue(got) - want.blue()) <= 8;
}

class MainWindowView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        SetRealTimeMode(true);
        SetPreviewMode(true);
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/quadrants.tif"), Quadrants(900, 600));
        // A fatal assertion inside the helper only leaves the helper, so SetUp has to stop by
        // itself before it goes on with a window that has no series.
        if (HasFatalFailure()) return;
        SPPOperator op;
        op.Kernel = "MP_calcPixelTestView";
        op.bActive = true;
        op.Parameters.push_back(SPPParameter());
        stack.m_Operators = {op};
        // The window gets the address of the fixture's own stack. The test later changes that
        // object in place, so it must live as long as the window does.
        window->setCurrentPostProcessing(&stack);
        window->resize(1600, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The window goes first, while the work buffers and the stack still exist; the buffers are
    // released after it.
    void TearDown() override
    {
        window.reset();
        FreeWorkBuffers();
    }
    // Grabs the window and checks the view's picture at its centre and near its four corners.
    void ExpectPictureSeen(const char* view)
    {
        // Handles pending layout and paint events first, so that the positions read below match
        // the grabbed picture.
        QCoreApplication::processEvents();
        HDRImagePreview* preview = window->imagePreview();
        ASSERT_TRUE(preview->isVisible()) << view;
        _QPreviewLabel* label = preview->label();
        const QImage shot = window->grab().toImage();
        // For looking at by eye: QUORREL_VIEW_SHOTS=<folder> keeps each grabbed view there.
        if (qEnvironmentVariableIsSet("QUORREL_VIEW_SHOTS"))
            shot.save(qEnvironmentVariable("QUORREL_VIEW_SHOTS") + QLatin1Char('/') + QString::fromLatin1(view) +
                      QStringLiteral(".png"));
        // Label position in window coordinates, the same origin as the grab. The probes use these
        // points directly as pixel positions, which needs a device pixel ratio of 1.
        const QRect picture(label->mapTo(window.get(), QPoint(0, 0)), label->size());
        ASSERT_GT(picture.width(), 100) << view;
        QWidget* viewport = preview->scrollArea()->viewport();
        // Clipping to the viewport leaves the rectangle unchanged only if no part of the picture
        // is scrolled out or cut off; otherwise a corner probe would read something else.
        const QRect visible = picture.intersected(QRect(viewport->mapTo(window.get(), QPoint(0, 0)), viewport->size()));
        ASSERT_EQ(visible, picture) << view << ": the fitted picture lies inside the view";
        // Six pixels inwards keeps the probes off the scaled edge. With a width above 100 they are
        // still well inside the outer third, clear of the centre block horizontally.
        const int inset = 6;
        struct Probe {
            QPoint at;
            QColor colour;
            const char* name;
        };
        for (const Probe p : {Probe{picture.center(), kCentre, "centre"},
                              Probe{picture.topLeft() + QPoint(inset, inset), kTopLeft, "top left"},
                              Probe{picture.topRight() + QPoint(-inset, inset), kTopRight, "top right"},
                              Probe{picture.bottomLeft() + QPoint(inset, -inset), kBottomLeft, "bottom left"},
                              Probe{picture.bottomRight() + QPoint(-inset, -inset), kBottomRight, "bottom right"}}) {
            const QRgb got = shot.pixel(p.at);
            EXPECT_TRUE(Near(got, p.colour)) << view << " " << p.name << ": " << qRed(got) << "," << qGreen(got)
                                             << "," << qBlue(got);
        }
        // No mode dock covers the view.
        const QRect viewRect(preview->mapTo(window.get(), QPoint(0, 0)), preview->size());
        for (QWidget* dock : {static_cast<QWidget*>(window->exposureDock()), static_cast<QWidget*>(window->postProcessingDock())}) {
            // A hidden dock keeps a geometry that says nothing about what is on screen, so only
            // visible docks are compared.
            if (!dock->isVisible()) continue;
            EXPECT_FALSE(QRect(dock->mapTo(window.get(), QPoint(0, 0)), dock->size()).intersects(viewRect)) << view;
        }
    }
    test_support::TempHome home;
    RecordingRunner runner;
    CPostProcessing stack;
    std::unique_ptr<HDRMainWindow> window;
};

}  // namespace

TEST_F(MainWindowView, ExposureAndPostProcessingViewsShowThePictureBesideTheDocks)
{
    window->updateDockWidgets(eEXPOSURESERIES);
    window->imagePreview()->setPreviewPixmap(window->originalPixmap());
    window->imagePreview()->fitToScreenAndCheck();
    EXPECT_TRUE(window->exposureDock()->isVisible());
    EXPECT_EQ(window->exposureDock()->width(),
              HDRDockWidget::FixedWidthFor(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()));
    ExpectPictureSeen("exposure view");

    window->updateDockWidgets(ePOSTPROCESSING);
    // Set before the update, since the check on recorded runs below needs the stack to be rendered
    // for this view.
    stack.m_bChanged = true;
    window->updateCurrentPostProcessing();
    window->imagePreview()->fitToScreenAndCheck();
    EXPECT_TRUE(window->postProcessingDock()->isVisible());
    EXPECT_FALSE(window->exposureDock()->isVisible());
    // Both views are expected to show the same colours, so the picture alone could not tell a
    // rendered result from the exposure image left standing. The recorded runs can.
    EXPECT_FALSE(runner.m_Runs.empty()) << "the result was rendered through the stack";
    ExpectPictureSeen("post-processing view");
}
