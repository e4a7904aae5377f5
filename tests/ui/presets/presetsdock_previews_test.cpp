// The dock's previews inside the main window on a synthetic image: the selected entry first, the timer
// steps in list order, a new cycle, the wait from inside a preview render, and the pictures themselves.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QScrollArea>

#include "engine/core/tables.h"
#include "model/postprocessing/render.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/presets/presets_test_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/presets/presetsdock.h"
#include "tests/work_clock.h"

using namespace presets_test;

namespace {

// Mean colour of the part of picture covered by the label's inner area.
QColor MeanColour(const QImage& picture, const QRect& area)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    // QRect's bottom() and right() are the last pixels inside the area, hence <=: top 10 with
    // height 5 covers the rows 10 to 14.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
    // An empty area gives an invalid colour instead of a division by zero. The means are cut to
    // whole numbers, so 127.9 becomes 127.
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
}

// Calls back once inside the first run of the kernel, then lets every run copy its input.
class HookRunner : public model_test::RecordingRunner {
public:
    // Work for the first kernel run; empty means that there is nothing to call.
    std::function<void()> inside;
    int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
    {
        RecordingRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale, upload,
                             download);
        if (inside) {
            // The callback is taken out and the member cleared before the call, so a kernel run
            // started from inside it cannot call it a second time. The explicit nullptr is needed
            // because a moved-from std::function is not guaranteed to be empty.
            auto call = std::move(inside);
            inside = nullptr;
            call();
        }
        return 0;
    }
};

// Four system presets in a window with one image. The tests address them by list position, which
// follows the file numbers: 0 "Grau", 1 "Sepia", 2 "Hell", 3 "Dunkel". Positions 0 and 1 are
// vintage, 2 and 3 lomo; a new file in between would shift the expected lists.
class PresetPreviews : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        WritePreset(system.File(QStringLiteral("quorrelpp_v3_001.ini")), QStringLiteral("vintage"), QStringLiteral("Grau"),
                    {QStringLiteral("MP_calcPixelGreyscale")});
        SaveSepia(system.File(QStringLiteral("quorrelpp_v3_002.ini")));
        WritePreset(system.File(QStringLiteral("quorrelpp_v3_003.ini")), QStringLiteral("lomo"), QStringLiteral("Hell"),
                    {QStringLiteral("MP_calcPixelExposureValue")});
        WritePreset(system.File(QStringLiteral("quorrelpp_v3_004.ini")), QStringLiteral("lomo"), QStringLiteral("Dunkel"),
                    {QStringLiteral("MP_calcPixelExposureValue")});
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_1.tif"), model_test::MakeBitmap24(800, 600));
        dock = window->presetsDock();
        window->show();
        dock->show();
    }
    void TearDown() override
    {
        // Same order as in building, reversed: the window and its dock are gone before the buffers
        // used for rendering are released.
        window.reset();
        FreeWorkBuffers();
    }
    // Grey conversion followed by a warm sepia tone.
    static void SaveSepia(const QString& path)
    {
        CPostProcessing preset;
        preset.m_strCategory = QStringLiteral("vintage");
        preset.m_strDisplayName = QStringLiteral("Sepia");
        SPPOperator grey;
        grey.Kernel = QStringLiteral("MP_calcPixelGreyscale");
        grey.bActive = true;
        for (int i = 0; i < 6; ++i) {
            SPPParameter slider;
            slider.pfValues[0] = 0.5f;
            grey.Parameters.push_back(slider);
        }
        SPPOperator sepia;
        sepia.Kernel = QStringLiteral("MP_calcPixelSepia");
        sepia.bActive = true;
        SPPParameter curve, colour, layer, geometry;
        curve.eType = eSPLINE;
        // k / 2 is an integer division, so the twelve values come in equal pairs: 0, 0, 0.2, 0.2
        // and so on up to 1, 1.
        for (int k = 0; k < 12; ++k) curve.pfValues[k] = 0.2f * float(k / 2);
        colour.eType = eCOLOR;
        // The picture test expects this entry to show clearly more red than blue, so changing
        // these falling values can break it.
        colour.pfValues[2] = 0.9f, colour.pfValues[3] = 0.8f, colour.pfValues[4] = 0.6f;
        layer.eType = eCOMBO;
        layer.pfValues[1] = 100.0f;
        geometry.eType = eGEO;
        sepia.Parameters = {curve, colour, layer, geometry};
        preset.m_Operators = {grey, sepia};
        // A fatal assertion returns only from the function it stands in, which must return void.
        // After a failed save SetUp still goes on.
        ASSERT_TRUE(preset.SaveAs(path, false));
    }
    // One flag for each entry in list order, including entries that the current filter hides, so a
    // test can compare the whole state at once.
    QList<bool> Done() const
    {
        QList<bool> done;
        for (const HDRPresetGroupBox* box : dock->presetGroupBoxes()) done << box->isPreviewDone();
        return done;
    }

    test_support::TempHome home;
    SystemFolder system;
    std::unique_ptr<HDRMainWindow> window;
    // Owned by the window; valid only until TearDown resets it.
    HDRPresetsDockWidget* dock = nullptr;
};

}  // namespace

TEST_F(PresetPreviews, ModeOneShowsTheSelectedPreviewAtOnceAndTheStepsFollowTheList)
{
    dock->clickFilterButton(9);  // lomo: "Hell" is selected and applied
    HDRPresetGroupBox* selected = dock->presetGroupBoxes()[2];
    ASSERT_EQ(dock->selectedPresetBox(), selected);
    dock->updatePresetPreviews(1);
    EXPECT_TRUE(selected->hasPreview());
    // The selected entry is rendered inside the call itself; the others wait for the timer steps.
    EXPECT_EQ(Done(), QList<bool>({false, false, true, false}));
    EXPECT_TRUE(dock->previewTimer()->isActive());
    EXPECT_EQ(window->currentPostProcessing(), selected->preset());

    // The steps are called directly instead of waiting for the timer, which keeps the order exact.
    dock->createOnePreview();  // the checked category's next one, then the list's first
    // One step finished two entries: 3, the other lomo preset, and 0, the first open one in the
    // list. That leaves only 1 for the next step.
    EXPECT_EQ(Done(), QList<bool>({true, false, true, true}));
    dock->createOnePreview();
    EXPECT_EQ(Done(), QList<bool>({true, true, true, true}));
    for (const HDRPresetGroupBox* box : dock->presetGroupBoxes()) EXPECT_TRUE(box->hasPreview());

    dock->updatePresetPreviews(1);  // a new cycle: only the selected entry is done
    EXPECT_EQ(Done(), QList<bool>({false, false, true, false}));
}

TEST_F(PresetPreviews, WaitWithoutARunningRenderOnlyStopsTheTimer)
{
    // The timer is armed but no preview is being rendered, so the wait has nothing to wait for and
    // must not sit out an interval.
    dock->startPreviewTimer(HDRPresetsDockWidget::kPreviewIntervalMs);
    const test_support::CWorkClock clock;
    dock->waitForPreviews();
    // CPU time would show a wait that spins, wall time one that sleeps; both are checked.
    EXPECT_LT(clock.CpuMs(), 100);
    EXPECT_LT(clock.WallMs(), test_support::CWorkClock::kBlockedMs);
    EXPECT_FALSE(dock->previewTimer()->isActive());
    EXPECT_EQ(Done(), QList<bool>({false, false, false, false}));
}

TEST_F(PresetPreviews, WaitFromInsideAPreviewRenderReturnsAtOnceAndThatPreviewIsRenderedAgain)
{
    HookRunner runner;
    // Stays at -1 unless the hook runs, which keeps "never called" apart from a measured time of 0
    // ms.
    qint64 waited = -1;
    // This runs on the call stack of the render itself. The render cannot finish before the
    // callback returns, so a wait for the count of running previews to reach 0 would never end
    // here.
    runner.inside = [this, &waited] {
        EXPECT_EQ(dock->previewsInProgress(), 1);
        const test_support::CWorkClock clock;
        dock->waitForPreviews();  // someone changes what the render reads
        waited = clock.CpuMs();
        EXPECT_LT(clock.WallMs(), test_support::CWorkClock::kBlockedMs);
    };
    dock->startPreviewTimer(HDRPresetsDockWidget::kPreviewIntervalMs);
    dock->createOnePreview();
    ASSERT_GE(waited, 0) << "the hook ran inside a preview render";
    EXPECT_LT(waited, 100);
    EXPECT_EQ(dock->previewsInProgress(), 0);
    EXPECT_FALSE(dock->previewTimer()->isActive()) << "the wait stopped the previews";
    EXPECT_EQ(Done(), QList<bool>({false, false, false, false})) << "the stale picture is dropped";
    EXPECT_FALSE(dock->presetGroupBoxes()[0]->hasPreview());

    // The hook is used up, so this render completes undisturbed. It picks entry 0 again because
    // the dropped picture left that entry not done.
    dock->createOnePreview();
    EXPECT_TRUE(dock->presetGroupBoxes()[0]->isPreviewDone());
    EXPECT_TRUE(dock->presetGroupBoxes()[0]->hasPreview());
}

TEST_F(PresetPreviews, GrabbedDockShowsPicturesAndTheSepiaOneIsWarmerThanTheGreyOne)
{
    dock->layoutPresetGroupBoxes();
    // The entries' widget inside the dock's scroll area, whole, wherever the area is scrolled to.
    QWidget* entries = dock->entryArea()->widget();
    auto innerArea = [entries](const HDRPresetGroupBox* box) {
        const HDRExposureLabel* label = box->previewLabel();
        // Mapped into the coordinates of the widget that is grabbed, so the rectangle fits the
        // image directly. Twelve pixels are cut from each side to keep the label's edge out of the
        // mean: 200 x 100 becomes 176 x 76.
        return QRect(label->mapTo(entries, QPoint(0, 0)), label->size()).adjusted(12, 12, -12, -12);
    };
    // Grabbed before the first preview exists, as the reference for an entry without a picture.
    const QImage empty = entries->grab().toImage();
    const QColor background = MeanColour(empty, innerArea(dock->presetGroupBoxes()[0]));

    dock->updatePresetPreviews(1);
    // A step finishes at least one open entry, so four steps are enough for four entries,
    // whichever the update has already rendered.
    for (int step = 0; step < 4; ++step) dock->createOnePreview();
    const QImage picture = entries->grab().toImage();
    for (const HDRPresetGroupBox* box : dock->visiblePresetGroupBoxes()) {
        const QColor mean = MeanColour(picture, innerArea(box));
        // Sum of the differences in the three channels: a background of (240, 240, 240) against a
        // mean of (230, 228, 225) gives 10 + 12 + 15 = 37 and passes.
        const int difference = std::abs(mean.red() - background.red()) + std::abs(mean.green() - background.green()) +
                               std::abs(mean.blue() - background.blue());
        EXPECT_GT(difference, 30) << box->title().toStdString();
    }
    const QColor grey = MeanColour(picture, innerArea(dock->presetGroupBoxes()[0]));
    const QColor sepia = MeanColour(picture, innerArea(dock->presetGroupBoxes()[1]));
    EXPECT_LE(std::abs(grey.red() - grey.blue()), 8) << grey.name().toStdString();
    // Warmth is measured as red minus blue and compared with the grey entry, not with a fixed
    // value: if grey has 4, sepia needs more than 19.
    EXPECT_GT(sepia.red() - sepia.blue(), grey.red() - grey.blue() + 15) << sepia.name().toStdString();
}
