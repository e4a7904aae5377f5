// The loupe, focus peaking, the panel greens and the web animation area inside a main window with a
// dark one-image series and a stack whose operator turns the picture bright: the loupe's two halves, the
// histogram after a render, the reset's single render, the full-size focus mask from preview mode.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QGroupBox>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/core/settings/style.h"
#include "engine/core/tables.h"
#include "gui/kit/edits.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/postprocessing/ppdock_test_util.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/loupe.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"

using namespace model_test;

namespace {

// 60000 of 65535 is about 233 of 255, well above the 200 the loupe test asks of the processed
// half.
constexpr uint16_t kBright = 60000;
constexpr const char* kBrightKernel = "MP_calcPixelTestBright";
constexpr int kDarkLevel = 16;  // 8-bit level of the series picture

// Writes the bright level into every pixel the stack's operator processes; other kernels (the series'
// own) only copy.
class BrightRunner : public RecordingRunner {
public:
    // Counts recorded runs of the bright kernel only. Kernels run for the series do not count, so
    // a difference of one between two calls means one render of the stack.
    size_t StackRuns() const
    {
        return size_t(std::count_if(m_Runs.begin(), m_Runs.end(), [](const SRun& r) { return r.name == kBrightKernel; }));
    }
    // The base class goes first: it records the run that StackRuns counts. For the bright kernel
    // the output is then overwritten, so the picture does not depend on the input.
    int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
    {
        RecordingRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale, upload,
                             download);
        if (std::string(kernelName) != kBrightKernel) return 0;
        // Without a destination the kernel works in place, so the picture goes into the source
        // buffer.
        uint16_t* out = destination != nullptr ? destination : source;
        // A bright picture with one dark square, so the focus histogram has edges to count.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The square lies between a third and a half of each side, borders excluded. At
                // 800 x 600 that is x 267 to 399 and y 201 to 299. The tests pick their sample
                // points by these fractions.
                const bool square = x > width / 3 && x < width / 2 && y > height / 3 && y < height / 2;
                // The offset is computed as size_t, so large pictures do not overflow int; each
                // pixel gets the same value in its three channels and is grey.
                std::fill_n(out + (size_t(y) * width + x) * 3, 3, square ? uint16_t(1000) : kBright);
            }
        return 0;
    }
};

// Fills row by row through the scan line pointer because FreeImage pads rows to a multiple of four
// bytes. The bitmap is not released here; the tests hand it on with the series.
FIBITMAP* DarkBitmap(int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) std::fill_n(FreeImage_GetScanLine(bitmap, y), width * 3, BYTE(kDarkLevel));
    return bitmap;
}

class PanelSectionsInWindow : public mainwindow_test::WindowTest {
protected:
    void SetUp() override
    {
        // Has to run first: the lines after it already use the window.
        WindowTest::SetUp();
        dock = window->postProcessingDock();
        ASSERT_NE(dock, nullptr);
        PrepareOwnStack(kBrightKernel);
    }
    void TearDown() override
    {
        // The chooser is static and the mask test's lambda captures locals by reference, so it is
        // removed before anything can call it after the test body has ended.
        HDRMainWindow::SetFocusMaskFileChooser(nullptr);
        WindowTest::TearDown();
    }
    // A dark series of w x h, the bright stack installed and rendered once.
    void LoadAndRender(int width, int height)
    {
        // The order matters: the series supplies the picture and the stack the operator before the
        // update at the end renders both. When this returns, the tests read the result at once.
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/dark.tif"), DarkBitmap(width, height));
        window->setCurrentPostProcessing(&stack);
        dock->invalidateAndUpdate(true, true);
    }

    BrightRunner runner;
    HDRPostProcessingDockWidget* dock = nullptr;
};

// Takes the position as fractions of the picture, which must stay below 1.0, since 1.0 would give
// the column or row just past the edge. Red alone is enough because the pictures compared are
// grey.
int RedAt(const QImage& picture, double fx, double fy)
{
    return qRed(picture.pixel(int(fx * picture.width()), int(fy * picture.height())));
}

}  // namespace

TEST_F(PanelSectionsInWindow, SplitLoupeShowsTheUnprocessedImageLeftAndTheProcessedRightOfItsCentre)
{
    LoadAndRender(800, 600);
    // A fatal assertion inside a helper leaves only that helper, so the test has to ask for it and
    // stop by itself.
    ASSERT_FALSE(HasFatalFailure());
    dock->updateRadar(0.8f, 0.8f);  // away from the dark square
    const QImage picture = dock->m_pRadarLabel->pixmap().toImage();
    ASSERT_EQ(picture.size(), HDRPostProcessingDockWidget::RadarPictureSize()) << "the loupe was never drawn";
    // The columns 0.25 and 0.75 are the middles of the two halves, clear of the dividing line. The
    // dark level 16 stays below 40, and the bright 60000, about 233 in 8 bits, lies above 200.
    for (double fy : {0.3, 0.5, 0.7}) {
        EXPECT_LT(RedAt(picture, 0.25, fy), 40) << "left: the dark series picture";
        EXPECT_GT(RedAt(picture, 0.75, fy), 200) << "right: the bright result";
    }
}

TEST_F(PanelSectionsInWindow, LoupeKeepsItsPictureWhenTheImagesDifferInSize)
{
    LoadAndRender(1600, 1200);
    ASSERT_FALSE(HasFatalFailure());
    // The cache key identifies the pixmap's content, so an equal key later proves that no new
    // picture was set, even one that looks the same.
    const qint64 shown = dock->m_pRadarLabel->pixmap().cacheKey();
    ASSERT_FALSE(dock->m_pRadarLabel->pixmap().isNull());
    // Changes the mode without rendering, which leaves a result from preview mode next to a series
    // buffer of full size.
    SetPreviewMode(false);  // the series answers at full size, the result stays at preview size
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    window->seriesImageBuffer(w1, h1);
    window->resultImageBuffer(w2, h2);
    // Without differing widths the loupe would have no reason to keep its old picture, and the
    // check below would prove nothing.
    ASSERT_NE(w1, w2);
    dock->updateRadar(0.3f, 0.3f);
    EXPECT_EQ(dock->m_pRadarLabel->pixmap().cacheKey(), shown);
    EXPECT_FLOAT_EQ(dock->m_fRadarActualX, 0.3f) << "the position is taken all the same";
}

TEST_F(PanelSectionsInWindow, FocusPeakingHistogramLabelHoldsADrawnPictureAfterARender)
{
    LoadAndRender(800, 600);
    ASSERT_FALSE(HasFatalFailure());
    // The render in LoadAndRender ran with focus peaking off and must leave the label empty, so
    // the picture found later comes from switching it on.
    EXPECT_TRUE(dock->m_pFocusPeakingHistogramLabel->pixmap().isNull());
    const size_t runs = runner.StackRuns();
    dock->m_pFocusPeakingButton->click();
    EXPECT_EQ(runner.StackRuns(), runs + 1) << "switching on renders";
    const QImage histogram = dock->m_pFocusPeakingHistogramLabel->pixmap().toImage();
    ASSERT_EQ(histogram.size(), HDRPostProcessingDockWidget::FocusPeakingHistogramSize());
    std::set<QRgb> colours;
    // Samples every third pixel in both directions; that is enough to tell a drawn histogram from
    // a plain area.
    for (int y = 0; y < histogram.height(); y += 3)
        for (int x = 0; x < histogram.width(); x += 3) colours.insert(histogram.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "bars, grid and background";

    // The overlay turned the bright result grey and tinted the square's edges blue.
    int w = 0, h = 0;
    const uint16_t* result = window->resultImageBuffer(w, h);
    ASSERT_NE(result, nullptr);
    // The pixel five in from the last column and row, far from the square, which ends at half the
    // width and height. Equal red and blue mean no tint.
    const uint16_t* far = result + (size_t(h - 5) * w + (w - 5)) * 3;
    EXPECT_EQ(far[0], far[2]) << "grey away from edges";
    // The row h/3 + h/12 is the middle of the square's height and the column w/3 + 1 its first
    // dark one. At 800 x 600 that is x 267, y 250, on the vertical edge and away from the corners.
    const uint16_t* edge = result + (size_t(h / 3 + h / 12) * w + (w / 3 + 1)) * 3;
    EXPECT_GT(int(edge[2]), int(edge[0])) << "blue on the square's edge";
}

TEST_F(PanelSectionsInWindow, ResetSwitchesOffWithoutAClickRestoresTenPercentAndRendersOnce)
{
    LoadAndRender(800, 600);
    ASSERT_FALSE(HasFatalFailure());
    dock->m_pFocusPeakingButton->click();
    // Moves the threshold off its default, so that the 0.1 expected after the reset has to come
    // from the reset.
    dock->m_pFocusPeakingValueSlider->setValueRel(0.6f);
    dock->focusPeakingValueSliderChanged();
    // Qt emits clicked for a real or simulated click but not for setChecked, so a count of zero
    // shows that the reset changes the button's state without clicking it.
    QSignalSpy clicks(dock->m_pFocusPeakingButton, &QPushButton::clicked);
    // Counted after the preparations, which render too, so that the difference covers the reset
    // alone.
    const size_t runs = runner.StackRuns();

    dock->m_pFocusPeakingResetButton->click();
    EXPECT_EQ(runner.StackRuns(), runs + 1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(dock->isFocusPeakingActive());
    EXPECT_FLOAT_EQ(dock->getFocusPeakingValue(), 0.1f);
    EXPECT_FALSE(dock->m_pFocusPeakingResetButton->isEnabled());
}

TEST_F(PanelSectionsInWindow, FocusMaskIsSavedAtFullSizeAndPreviewModeComesBack)
{
    LoadAndRender(1600, 1200);
    ASSERT_FALSE(HasFatalFailure());
    const CExposureSeries* series = window->exposureSeries();
    ASSERT_LT(series->m_iPreviewWidth, series->m_iWidth) << "the preview must be smaller for this test";
    QTemporaryDir folder;
    // Runs from both modes: started in preview mode, saving has to leave it and come back; started
    // at full size, it must not end up in preview mode.
    for (const bool preview : {true, false}) {
        window->previewModeToggled(preview);
        const QString path = folder.path() + (preview ? QStringLiteral("/p.tiff") : QStringLiteral("/f.tiff"));
        QString proposed;
        // Replaces the file dialog. It runs in the middle of the save, which makes it the place to
        // see that preview mode is already off, and it hands back the path to write to.
        HDRMainWindow::SetFocusMaskFileChooser([&](const QString& name, const QString&) {
            proposed = name;
            EXPECT_FALSE(PreviewMode()) << "the mask is made at full size";
            return path;
        });
        // The save button is enabled only while focus peaking is on, hence this click. The third
        // click switches it off again, so that the next round starts from the same state.
        dock->m_pFocusPeakingButton->click();
        dock->m_pFocusPeakingSaveMaskButton->click();
        dock->m_pFocusPeakingButton->click();
        EXPECT_TRUE(proposed.endsWith(QStringLiteral("/Focus Peaking Maske"))) << proposed.toStdString();
        EXPECT_EQ(PreviewMode(), preview);
        // FreeImage_Load returns null when the file is missing or unreadable, so the assertion
        // after it also covers a save that wrote nothing. The caller owns the bitmap and unloads
        // it.
        FIBITMAP* mask = FreeImage_Load(FIF_TIFF, path.toLocal8Bit().constData(), 0);
        ASSERT_NE(mask, nullptr) << path.toStdString();
        EXPECT_EQ(int(FreeImage_GetWidth(mask)), series->m_iWidth);
        EXPECT_EQ(int(FreeImage_GetHeight(mask)), series->m_iHeight);
        FreeImage_Unload(mask);
    }
}

TEST_F(PanelSectionsInWindow, LUTAreaGreensFollowTheInterfaceStyle)
{
    // The colour is set through free functions and not through the window, so it is remembered
    // here and put back at the end. The checks in between are EXPECTs, which do not leave the test
    // before that happens.
    const int background = MP_UI_GetBackgroundColor();
    const struct {
        int background;
        const char* faint;
        const char* strong;
    } cases[] = {{0x2E2E2E, "rgb(68, 79, 68)", "rgb(98, 123, 98)"}, {0x000000, "rgb(38, 50, 38)", "rgb(88, 114, 88)"}};
    for (const auto& c : cases) {
        MP_UI_SetBackgroundColor(c.background);
        // The style sheets are texts with the colours written into them, so they have to be built
        // anew after the background has changed.
        dock->SetDynamicStyleSheets();
        const QString toggle = dock->m_pLUTType1Button->styleSheet();
        EXPECT_TRUE(toggle.contains(QLatin1String(c.faint))) << toggle.toStdString();
        EXPECT_TRUE(toggle.contains(QLatin1String(c.strong))) << toggle.toStdString();
        EXPECT_TRUE(dock->m_pLUTParameterButton->styleSheet().contains(QLatin1String(c.faint)));
        // This border keeps the same green on both backgrounds, while the faint and strong mixes
        // change.
        EXPECT_EQ(dock->m_pLUTImageLabel->styleSheet(), QStringLiteral("border: 2px solid rgb(111, 143, 111);"));
    }
    MP_UI_SetBackgroundColor(background);
}

// The spaces around the title are intended: the output has to show them, so the title reaches the
// export untrimmed. The right end of the slider is quality 100.
TEST_F(PanelSectionsInWindow, WebAnimationHandsQualityAuthorAndTitleToTheWindow)
{
    dock->m_pWebAnimTitleLineEdit->setText(QStringLiteral(" Abend "));
    dock->m_pWebAnimAuthorLineEdit->setText(QStringLiteral("Ida"));
    dock->m_pWebAnimJpgQualitySlider->setValueRel(1.0f);
    ::testing::internal::CaptureStdout();
    // The picture export goes through its button, the video export through a direct call of its
    // handler. Both print what they were given, and that output is checked.
    dock->m_pWebAnimSaveButton->click();
    dock->webAnimVideoSaveButtonClicked();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("exportWebAnimation() -> quality 100, author \"Ida\", title \" Abend \""), std::string::npos)
        << out;
    EXPECT_NE(out.find("exportWebAnimationVideo() -> quality 100"), std::string::npos) << out;
}

namespace {

// The window as the program starts it, with the shipped preset entries: a render started from a section
// also refreshes the selected entry, which installs its stack in the panel again.
class PanelSectionsWithPresets : public mainwindow_test::WindowTest {
protected:
    BrightRunner runner;
};

}  // namespace

TEST_F(PanelSectionsWithPresets, FilmTypeChangeLeavesTheSectionsInTheDocksVisibleArea)
{
    HDRPostProcessingDockWidget* dock = window->postProcessingDock();
    // The presets are what sets this fixture apart; with an empty preset dock the render would
    // have no entry to refresh.
    ASSERT_FALSE(window->presetsDock()->presetGroupBoxes().isEmpty());
    window->resize(1600, 1000);
    // Showing the window is required, since visibility and the mapped positions below mean
    // something only for laid out widgets on screen.
    window->show();
    mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/dark.tif"), DarkBitmap(800, 600));
    window->setCurrentPostProcessing(&stack);
    dock->invalidateAndUpdate(true, true);
    // Lets pending layout and paint events finish before the change, so that what is measured
    // later results from the film type alone.
    QCoreApplication::processEvents();

    dock->m_pFilmTypComboBox->setCurrentIndex(2);
    QCoreApplication::processEvents();

    const QWidget* viewport = dock->ScrollArea()->viewport();
    // Brings the viewport into the dock's coordinates and cuts it to the dock's own area, so parts
    // of the viewport that reach beyond the dock do not count as visible.
    const QRect visible = QRect(viewport->mapTo(dock, QPoint()), viewport->size()) & dock->rect();
    EXPECT_GT(visible.height(), dock->height() / 2) << "the section area collapsed under the toolbar";
    for (const QGroupBox* section : {dock->m_pFilmTypGroupBox, dock->m_pHSLBlendGroupBox, dock->m_pOptimizerGroupBox})
        EXPECT_TRUE(section->isVisible()) << section->title().toStdString();
    const QRect film(dock->m_pFilmTypGroupBox->mapTo(dock, QPoint()), dock->m_pFilmTypGroupBox->size());
    EXPECT_FALSE(film.isEmpty());
    // The whole film type group has to lie inside the visible part; a group scrolled partly out of
    // view fails.
    EXPECT_TRUE(visible.contains(film)) << "film types at " << film.y() << ".." << film.bottom() << ", visible "
                                        << visible.y() << ".." << visible.bottom();
}
