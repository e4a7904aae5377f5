// The result save of the reduced view: declining the full-size question writes the shown picture at its size,
// rendered with every operator's exact form, never the faster form the view's preview may take.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "model/loading/image_files.h"
#include "model/postprocessing/postprocessing.h"
#include "tests/model/model_test_support.h"
#include "tests/modal_support.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/exposure/exposuredock.h"
#include "ui/mainwindow/mainwindow.h"

namespace {

// An operator with a faster form: it adds 1000 to every sample where the engine's preview quality lets it
// take that form and 2000 where it must be exact; optionally it cancels the exact runs.
class FormRunner : public model_test::RecordingRunner {
public:
    bool cancelExact = false;
    int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
    {
        RecordingRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale, upload,
                             download);
        const bool fast = MP_UI_GetPreviewQuality() != 0;
        uint16_t* out = destination != nullptr ? destination : source;
        for (size_t i = 0; i < size_t(width) * height * 3; ++i)
            out[i] = uint16_t(std::min(65535, out[i] + (fast ? 1000 : 2000)));
        if (cancelExact && !fast) MP_UI_SetCancelCalculation(1);
        return 0;
    }
};

// The samples of a 16-bit RGB file, top row first.
std::vector<uint16_t> FileSamples(const QString& path, int& width, int& height)
{
    std::vector<uint16_t> samples;
    FIBITMAP* bitmap = LoadFiBitmapFromPath(GetFiFileTypeFromPath(path, 0), path, 0);
    if (bitmap == nullptr) return samples;
    width = int(FreeImage_GetWidth(bitmap));
    height = int(FreeImage_GetHeight(bitmap));
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16)
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
            for (int x = 0; x < width; ++x) samples.insert(samples.end(), {line[x].red, line[x].green, line[x].blue});
        }
    FreeImage_Unload(bitmap);
    return samples;
}

class MainWindowSave : public mainwindow_test::WindowTest {
protected:
    void TearDown() override
    {
        MP_UI_SetScalingFactor(1.0f);
        WindowTest::TearDown();
    }
    // Answers the full-size question with "Nein".
    void Decline()
    {
        test_support::WhenModal([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QStringLiteral("Nein")) button->click();
        });
    }
    // A series of one 500 x 500 picture, the stack of one operator run by the runner, the result view, and a
    // view of a reduced picture: its render may take faster forms.
    void SetUpReducedView()
    {
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_1.tif"),
                                            model_test::MakeBitmap24(500, 500));
        PrepareOwnStack("MP_calcPixelTestFirst");
        window->exposureDock()->hide();
        window->setCurrentPostProcessing(&stack);
        MP_UI_SetScalingFactor(0.5f);
    }
    // The current result, rendered again at the view's picture.
    std::vector<uint16_t> Render()
    {
        stack.m_bChanged = true;
        window->updateCurrentPostProcessing();
        int w = 0, h = 0;
        const uint16_t* pixels = window->resultImageBuffer(w, h);
        return pixels != nullptr ? std::vector<uint16_t>(pixels, pixels + size_t(w) * h * 3) : std::vector<uint16_t>();
    }
};

}  // namespace

// Before: "Nein" wrote the working buffer as the view's render had left it, drawn with the faster form.
TEST_F(MainWindowSave, DecliningTheFullSizeWritesTheShownPictureRenderedExactly)
{
    FormRunner runner;
    SetUpReducedView();
    const std::vector<uint16_t> shown = Render();
    ASSERT_FALSE(shown.empty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("result.tiff"));
    Decline();
    ASSERT_EQ(window->saveResultImageTo(path, false), path);
    int width = 0, height = 0;
    const std::vector<uint16_t> saved = FileSamples(path, width, height);

    MP_UI_SetScalingFactor(1.0f);  // the same picture with the exact form
    const std::vector<uint16_t> exact = Render();
    int w = 0, h = 0;
    window->resultImageBuffer(w, h);
    EXPECT_EQ(width, w);
    EXPECT_EQ(height, h);
    ASSERT_NE(shown, exact);
    EXPECT_TRUE(saved == exact);
}

// A cancel of that render leaves a picture without the operators from the cancelled one on: nothing is written.
TEST_F(MainWindowSave, ACancelledExactRenderWritesNothing)
{
    FormRunner runner;
    runner.cancelExact = true;
    SetUpReducedView();
    ASSERT_FALSE(Render().empty());
    const size_t runs = runner.m_Runs.size();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("result.tiff"));
    Decline();
    EXPECT_TRUE(window->saveResultImageTo(path, false).isEmpty());
    EXPECT_EQ(runner.m_Runs.size(), runs + 1) << "the save rendered the picture again";
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(MP_UI_GetCancelCalculation(), 0);
}
