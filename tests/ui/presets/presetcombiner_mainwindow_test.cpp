// The combiner run from the main window on a synthetic image: the two chosen presets and their sum show
// previews of the image, closing leaves no scratch file behind, and without an image the window does not
// open. With QUORREL_SCREENSHOT_DIR set the shown window is also saved there as "combiner.png".
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "engine/core/tables.h"
#include "gui/kit/edits.h"
#include "model/postprocessing/render.h"
#include "modal_support.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/presets/presets_test_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/presets/presetcombiner.h"
#include "ui/presets/presetsdock.h"

namespace {

// Share of the label's pixels that differ from its background colour by more than a few steps.
double PaintedShare(const QImage& picture, const QColor& background)
{
    // A null picture has no pixels, and the division at the end would be by zero.
    if (picture.isNull()) return 0.0;
    int painted = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Adds up the differences of the three channels, so 4 in each (12) still counts as
            // background, while 5, 4 and 4 (13) counts as painted.
            painted += std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                           std::abs(c.blue() - background.blue()) >
                       12;
        }
    return double(painted) / double(picture.width() * picture.height());
}

class PresetCombinerInWindow : public ::testing::Test {
protected:
    // Once for the whole suite, before the first window is made.
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        // Both presets are written before the window is constructed, so they are in the folder
        // when it looks for presets.
        presets_test::WritePreset(system.File("quorrelpp_v3_001.ini"), "vintage", "Grau", {"MP_calcPixelGreyscale"});
        presets_test::WritePreset(system.File("quorrelpp_v3_002.ini"), "lomo", "Hell", {"MP_calcPixelExposureValue"});
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        window->show();
    }
    void TearDown() override
    {
        // The window goes before the work buffers are freed, so it cannot use them afterwards. The
        // explicit reset is needed because members are destroyed only after TearDown.
        window.reset();
        FreeWorkBuffers();
    }

    // The order matters: members are destroyed in reverse, so the folders outlast the window.
    test_support::TempHome home;
    presets_test::SystemFolder system;
    std::unique_ptr<HDRMainWindow> window;
};

TEST_F(PresetCombinerInWindow, ShowsPreviewsOfBothPresetsAndTheirSumAndLeavesNoScratchFile)
{
    mainwindow_test::GiveOneImageSeries(*window, "/photos/IMG_1.tif", model_test::MakeBitmap24(800, 600));
    auto* combiner = window->findChild<HDRPresetCombineWindow*>();
    ASSERT_NE(combiner, nullptr);
    // Taken before the run, so that the comparison at the end finds any file the combiner adds to
    // the folder or removes from it.
    const QStringList before = QDir(home.UserFolder()).entryList(QDir::Files, QDir::Name);
    double shares[3] = {};
    QString resultName;
    // Everything is read in here, while the window is open; presetCombineClicked returns only
    // after it has closed.
    test_support::WhenModal([&](QWidget* modal) {
        ASSERT_EQ(modal, combiner);
        // Picks the second preset for B, so that the two differ and the sum is named "Grau +
        // Hell".
        combiner->listB()->setCurrentIndex(1);
        HDRPresetGroupBox* entries[3] = {combiner->entryA(), combiner->entryB(), combiner->resultEntry()};
        const QColor background = combiner->palette().color(QPalette::Window);
        for (int i = 0; i < 3; ++i)
            shares[i] = PaintedShare(entries[i]->previewLabel()->grab().toImage(), background);
        resultName = combiner->resultEntry()->preset()->m_strDisplayName;
        const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
        if (!folder.isEmpty()) combiner->grab().save(folder + "/combiner.png");
        // Ends the window without confirming the sum, so no result file may stay behind either.
        combiner->cancelClicked();
    });
    window->presetCombineClicked();
    for (int i = 0; i < 3; ++i) EXPECT_GT(shares[i], 0.3) << "entry " << i << " shows a preview";
    EXPECT_EQ(resultName, "Grau + Hell");
    EXPECT_EQ(QDir(home.UserFolder()).entryList(QDir::Files, QDir::Name), before);
}

TEST_F(PresetCombinerInWindow, WithoutAnImageTheWindowDoesNotOpen)
{
    QString shown;
    // The class name tells the message box from the combiner window; both are closed by reject, so
    // the test goes on in either case.
    test_support::WhenModal([&shown](QWidget* modal) {
        shown = modal->metaObject()->className();
        qobject_cast<QDialog*>(modal)->reject();
    });
    window->presetCombineClicked();
    EXPECT_EQ(shown, "HDRMessageBox");
}

}  // namespace
