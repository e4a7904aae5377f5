// The dock's gallery button inside the main window on a synthetic image: the run reaches the dock's
// entries, the main window's renders and its image writer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include "engine/core/tables.h"
#include "model/postprocessing/render.h"
#include "modal_support.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/presets/presets_test_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/presets/presetsdock.h"

namespace {

// Builds the main window over a folder of three system presets, gives it one synthetic 800 x 600
// image, and drives the gallery run from the dock that the window owns. The presets are written
// first because a dock lists its files while it is constructed. The run opens modal dialogs, so
// the code that answers them is armed before the button handler is called.
class PresetsDockActions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        presets_test::WritePreset(system.File("quorrelpp_v3_001.ini"), "vintage", "Grau", {"MP_calcPixelGreyscale"});
        presets_test::WritePreset(system.File("quorrelpp_v3_002.ini"), "lomo", "Hell", {"MP_calcPixelExposureValue"});
        // The slash in this name cannot stand in a file name, so the gallery has to replace it.
        presets_test::WritePreset(system.File("quorrelpp_v3_003.ini"), "lomo", "a/b", {"MP_calcPixelSepia"});
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        mainwindow_test::GiveOneImageSeries(*window, "/photos/IMG_1.tif", model_test::MakeBitmap24(800, 600));
        dock = window->presetsDock();
        window->show();
        dock->show();
        // Selects "Hell" before the run, so that the last check can tell whether the gallery left
        // the selection alone.
        dock->presetGroupBoxes()[1]->setHighlighted(true);
    }
    void TearDown() override
    {
        // The window goes before the work buffers are freed; dock points into it and dangles from
        // here on.
        window.reset();
        FreeWorkBuffers();
    }

    test_support::TempHome home;
    presets_test::SystemFolder system;
    std::unique_ptr<HDRMainWindow> window;
    HDRPresetsDockWidget* dock = nullptr;
};

TEST_F(PresetsDockActions, TheGalleryWritesJpegFilesAndThePageIntoTheChosenFolder)
{
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    // Every question (the preview-size question, when asked) is answered by its first button; the folder
    // dialog gets the target.
    std::function<void(QWidget*)> answer;
    answer = [&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->setDirectory(target.path());
            dialog->selectFile(target.path());
            // accept() is protected in QFileDialog but public in QDialog. The cast makes it
            // callable, and the virtual call still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
            return;
        }
        if (auto* box = qobject_cast<HDRMessageBox*>(modal)) {
            (box->firstButton() != nullptr ? box->firstButton() : box->secondButton())->click();
            // Arms the answer again for the next dialog; the file dialog's branch returns without
            // doing so.
            test_support::WhenModal(answer);
        }
    };
    test_support::WhenModal(answer);
    dock->galleryButtonClicked();
    const QStringList made = QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    const QDir gallery(target.filePath(made[0]));
    EXPECT_TRUE(gallery.exists("gallery.html"));
    const QStringList images = QDir(gallery.filePath("images/gallery")).entryList(QDir::Files, QDir::Name);
    // Number 000 is the unprocessed image, so three presets give four files, numbered in list
    // order, with "a/b" written as "a_b".
    EXPECT_EQ(images, (QStringList{"000_Originalbild.jpg", "001_vintage Grau.jpg", "002_lomo Hell.jpg", "003_lomo a_b.jpg"}));
    EXPECT_EQ(dock->selectedPresetBox(), dock->presetGroupBoxes()[1]);
}

}  // namespace
