// The selective painter inside the main window: a stroke reaches the post-processing render and the RAW
// geometry run, the dock's switch turns it off, a new project, a clear or a crop leave the render
// nothing freed to read, and a project save and open bring masks, pictures, the mask lists' order and
// names and the brush and display settings back before the painter is opened again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <algorithm>
#include <vector>
#include <QDir>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTest>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "gui/kit/buttons.h"
#include "gui/kit/sliders.h"
#include "gui/kit/style.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"
#include "model/project.h"
#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/series.h"
#include "tests/desktop_support.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"
#include "ui/painters/painters.h"
#include "ui/painters/sepa_image.h"
#include "ui/painters/sepa_maskcontrols.h"
#include "ui/painters/sepa_maskdisplaycontrols.h"
#include "ui/painters/sepa_paintcontrols.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

constexpr int kWidth = 400, kHeight = 300;

// One main window serves the suite: building one costs more than any of these tests, and each test starts
// from a new project with a fresh picture in it.
class PainterInMainWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_InitLookupTables();
        // The painter window is built with the main window at nine tenths of this desktop.
        s_Desktop = std::make_unique<test_support::DesktopSize>(QSize(1920, 1080));
        s_Home = std::make_unique<test_support::TempHome>();
        // No progress window comes up to be taken for one of the questions.
        s_iProgressDisplay = HDRProgressThread::displaySetting();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        SetRealTimeMode(true);
        SetPreviewMode(true);
        s_Window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        // The options window applies its progress setting while it is built.
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    }
    static void TearDownTestSuite()
    {
        HDRProgressThread::setDisplaySetting(s_iProgressDisplay);
        s_Window.reset();
        FreeWorkBuffers();
        SetRealTimeMode(true);
        SetPreviewMode(true);
        s_Home.reset();
        s_Desktop.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(ResetProjectQuietly());
        SetPreviewMode(false);
        CExposure* exposure = series_test::MakeExposure(kWidth, kHeight, 20000, 30000, QStringLiteral("/photos/red.tif"));
        for (int y = 100; y < 200; ++y)
            for (int x = 100; x < 200; ++x)
                for (uint16_t* image : {exposure->m_pImage, exposure->m_pPreview}) {
                    uint16_t* p = image + (size_t(y) * kWidth + size_t(x)) * 3;
                    p[0] = 60000;
                    p[1] = p[2] = 3000;
                }
        window->setExposureSeries(series_test::MakeSeries({exposure}, 0));
        UseStack();
        Render();
        painter = window->selectivePainter();
        ASSERT_NE(painter, nullptr);
    }

    // A new project that asks no question about what the last one left unsaved.
    bool ResetProjectQuietly()
    {
        QCheckBox* questions = HDROptionsWindow::instance()->m_pAutoSafeBoxCheckBox;
        const bool asked = questions->isChecked();
        questions->setChecked(false);
        const bool reset = window->resetProject();
        questions->setChecked(asked);
        return reset;
    }

    // The render works on this test's stack and shows through the post-processing dock.
    void UseStack()
    {
        window->setCurrentPostProcessing(&stack);
        window->postProcessingDock()->m_pPostProcessing = &stack;
    }

    // One render of the window's current stack, whether or not a control changed it.
    void Render()
    {
        if (CPostProcessing* current = window->currentPostProcessing()) current->m_bForceRecalc = true;
        window->updateCurrentPostProcessing();
    }

    // Opens the painter without its modal loop, paints a short stroke with composite mask 100 over the red
    // patch and closes it again.
    void PaintStroke()
    {
        ASSERT_TRUE(painter->Init(-1));
        painter->show();
        CSePa_Image* view = painter->View();
        const QRect d = view->DisplayedRect();
        ASSERT_FALSE(d.isEmpty());
        const auto at = [&](int x, int y) { return QPoint(d.left() + x * d.width() / kWidth, d.top() + y * d.height() / kHeight); };
        painter->PaintControls()->EditButton(0)->click();
        painter->PaintControls()->Slider(CSePa_PaintControls::eSIZE)->SetValue(150, false);
        QTest::mouseMove(view, at(130, 150));
        QTest::mousePress(view, Qt::LeftButton, {}, at(130, 150));
        for (int x = 130; x <= 170; x += 5) QTest::mouseMove(view, at(x, 150));
        QTest::mouseRelease(view, Qt::LeftButton, {}, at(170, 150));
        painter->hide();
        painter->Release();
    }

    // Composite mask slot's own picture: one grey level everywhere.
    void GivePicture(int slot, uint16_t level)
    {
        uint16_t* picture = painter->Image(slot);
        ASSERT_NE(picture, nullptr);
        std::fill(picture, picture + size_t(kWidth) * kHeight * 3, level);
        painter->Images()->GetImageBuffer(slot)->GetParam()->bOccupied = true;
        painter->Painter()->PrepareData(false);  // as choosing a picture in the window does
    }

    std::vector<uint16_t> Result()
    {
        int w = 0, h = 0;
        const uint16_t* result = window->resultImageBuffer(w, h);
        return result != nullptr ? std::vector<uint16_t>(result, result + size_t(w) * size_t(h) * 3) : std::vector<uint16_t>();
    }

    // Red of the rendered result at pixel (x, y).
    int ResultRed(int x, int y)
    {
        int w = 0, h = 0;
        const uint16_t* result = window->resultImageBuffer(w, h);
        if (result == nullptr || w != kWidth || h != kHeight) return -1;
        return result[(size_t(y) * size_t(w) + size_t(x)) * 3];
    }

    void TearDown() override
    {
        if (window->postProcessingDock()->m_pPostProcessing == &stack) window->postProcessingDock()->m_pPostProcessing = nullptr;
        if (window->currentPostProcessing() == &stack) window->setCurrentPostProcessing(nullptr);
        MP_UI_SetSelectivePainterActive(1);
        SetPreviewMode(true);
    }

    inline static std::unique_ptr<test_support::DesktopSize> s_Desktop;
    inline static std::unique_ptr<test_support::TempHome> s_Home;
    inline static std::unique_ptr<HDRMainWindow> s_Window;
    inline static int s_iProgressDisplay = 0;
    HDRMainWindow* const window = s_Window.get();
    CPostProcessing stack;
    CSelectivePainter* painter = nullptr;
};

}  // namespace

TEST_F(PainterInMainWindow, AStrokeReachesTheRenderUnlessTheDockSwitchesThePainterOff)
{
    const int before = ResultRed(150, 150), outside = ResultRed(30, 30);
    ASSERT_GT(before, 0);
    PaintStroke();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(painter->Mask(0), nullptr);
    EXPECT_GT(painter->Mask(0)[150 * kWidth + 150], 0);
    EXPECT_TRUE(painter->MaskParam(0)->bOccupied && painter->MaskParam(0)->bActive);
    GivePicture(0, 2000);

    MP_UI_SetSelectivePainterActive(1);
    Render();
    EXPECT_NE(RenderSettings().selectivePainter, nullptr);
    EXPECT_NE(ResultRed(150, 150), before) << "the composite is laid over the stroke";
    EXPECT_EQ(ResultRed(30, 30), outside);

    MP_UI_SetSelectivePainterActive(0);
    Render();
    EXPECT_EQ(ResultRed(150, 150), before);
    MP_UI_SetSelectivePainterActive(1);

    SPainterBuffers buffers;
    ASSERT_TRUE(SeriesHost().PainterBuffers(&buffers));
    EXPECT_EQ(buffers.width, kWidth);
    EXPECT_EQ(buffers.masks[0], painter->Mask(0));
    EXPECT_EQ(buffers.masks[0][150 * kWidth + 150], painter->Mask(0)[150 * kWidth + 150]);
}

// Before: the default mask, a composite mask with no picture chosen, laid the grey checkerboard into the
// preview and the saved result wherever it was painted.
TEST_F(PainterInMainWindow, StrokeOnACompositeMaskWithoutPictureStampedACheckerboard)
{
    MP_UI_SetSelectivePainterActive(1);
    Render();
    const std::vector<uint16_t> before = Result();
    ASSERT_FALSE(before.empty());
    PaintStroke();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(painter->Mask(0)[150 * kWidth + 150], 0);
    ASSERT_FALSE(painter->Images()->GetImageBuffer(0)->GetParam()->bOccupied);
    Render();
    EXPECT_TRUE(Result() == before) << "the result bit for bit";
}

// Under the address sanitizer a render that read a freed mask fails the test.
TEST_F(PainterInMainWindow, AfterAClearACropOrANewProjectTheRenderReadsNoFreedMask)
{
    PaintStroke();
    ASSERT_FALSE(HasFatalFailure());
    MP_UI_SetSelectivePainterActive(1);
    Render();
    ASSERT_NE(RenderSettings().selectivePainter, nullptr);

    painter->PerformCrop(50, 50, 350, 250, kWidth, kHeight);
    EXPECT_EQ(RenderSettings().selectivePainter, nullptr) << "the geometry change drops the render's copy";
    EXPECT_EQ(painter->paintWidth(), 300);
    painter->Clear();
    EXPECT_EQ(RenderSettings().selectivePainter, nullptr);
    Render();
    EXPECT_EQ(RenderSettings().selectivePainter, nullptr);

    PaintStroke();
    ASSERT_FALSE(HasFatalFailure());
    // The new project asks no question about the unsaved stroke.
    ResetProjectQuietly();
    EXPECT_EQ(painter->paintWidth(), 0);
    EXPECT_EQ(painter->Mask(0), nullptr);
    EXPECT_EQ(RenderSettings().selectivePainter, nullptr);
}

TEST_F(PainterInMainWindow, AProjectBringsMasksPictureListsAndSettingsBackBeforeThePainterIsOpened)
{
    PaintStroke();
    ASSERT_FALSE(HasFatalFailure());
    // Composite mask 0 gets a blue picture of its own; composite mask 1 is painted too, without one.
    uint16_t* picture = painter->Image(0);
    ASSERT_NE(picture, nullptr);
    for (size_t i = 0; i < size_t(kWidth) * kHeight; ++i) {
        picture[i * 3] = picture[i * 3 + 1] = 2000;
        picture[i * 3 + 2] = 62000;
    }
    painter->Images()->GetImageBuffer(0)->GetParam()->bOccupied = true;
    painter->Masks()->GetMaskParam(CSePa_MaskDescription(1, 100))->strCOM_ImagePath = QStringLiteral("/pictures/blue.png");
    ASSERT_NE(painter->Mask(1), nullptr);
    for (size_t i = 0; i < size_t(kWidth) * kHeight; ++i) painter->Mask(1)[i] = uint16_t(i * 7919 % 65536);
    painter->MaskParam(1)->bOccupied = painter->MaskParam(1)->bActive = true;
    const std::vector<uint16_t> mask(painter->Mask(0), painter->Mask(0) + size_t(kWidth) * kHeight);
    const std::vector<uint16_t> secondMask(painter->Mask(1), painter->Mask(1) + size_t(kWidth) * kHeight);
    const std::vector<uint16_t> image(picture, picture + size_t(kWidth) * kHeight * 3);

    // Reordered and renamed list entries, brush and display settings away from their defaults.
    CSePa_MaskControls* lists = painter->MaskControls();
    constexpr int kComposite = CSePa_MaskControls::kComposite;
    lists->SetSubTypeItemPos(kComposite, 0, 5);
    lists->SetSubTypeItemPos(kComposite, 9, 1);
    test_support::WhenModal([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QInputDialog*>(modal)) dialog->setTextValue(QStringLiteral("Himmel über Äckern")), dialog->accept();
    });
    lists->RenameSubItem(kComposite, 2);
    const QVector<unsigned int> order = lists->OrderList(kComposite);
    const QVector<QString> names = lists->NameList(kComposite);
    ASSERT_TRUE(names.contains(QStringLiteral("Himmel über Äckern")));
    CSePa_PaintParam* brush = painter->PaintControls()->GetPaintParam(CSePa_MaskDescription(1, 100));
    brush->m_Current.m_iPickMode = 3;
    brush->m_Current.m_fOpacityRel = 0.25f;
    brush->m_Current.m_fSoftnessRel = 0.75f;
    const SSePa_PaintSettings brushSettings = brush->m_Current;
    CSePa_MaskDisplayControls* display = painter->MaskDisplayControls();
    display->ColorButton(6)->click();
    display->m_fMaskOpacity = 0.8f;
    ASSERT_EQ(display->m_iMaskColor, 6);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("painted.quorrelProject"));
    HDRMainWindow::SetProjectFileChooser([path](QWidget*, bool, const QString&, const QString&, const QString&) { return path; });
    window->saveProjectAs();
    HDRMainWindow::SetProjectFileChooser(nullptr);
    const QString folder = ProjectFile::SPaths::Of(path).dataFolder + QStringLiteral("/SelectivePainter");
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/SelectivePainter.ini"))) << window->lastProjectError().toStdString();

    ASSERT_TRUE(window->resetProject());
    EXPECT_EQ(painter->paintWidth(), 0);
    ASSERT_NE(lists->OrderList(kComposite), order) << "the new project starts from the built-in lists";
    ASSERT_EQ(display->m_iMaskColor, 3);
    window->openProject(path);
    ASSERT_EQ(painter->paintWidth(), kWidth) << window->lastProjectError().toStdString();
    EXPECT_TRUE(std::equal(mask.begin(), mask.end(), painter->Mask(0)));
    EXPECT_TRUE(std::equal(secondMask.begin(), secondMask.end(), painter->Mask(1)));
    EXPECT_TRUE(painter->MaskParam(1)->bOccupied && painter->MaskParam(1)->bActive);
    ASSERT_NE(painter->Image(0), nullptr);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), painter->Image(0)));
    EXPECT_FALSE(painter->Images()->GetImageBuffer(1)->GetParam()->bOccupied);
    EXPECT_EQ(painter->Masks()->GetMaskParam(CSePa_MaskDescription(1, 100))->strCOM_ImagePath, QStringLiteral("/pictures/blue.png"));
    EXPECT_EQ(lists->OrderList(kComposite), order);
    EXPECT_EQ(lists->NameList(kComposite), names);
    const SSePa_PaintSettings& loaded = brush->m_Current;
    EXPECT_EQ(loaded.m_iPickMode, brushSettings.m_iPickMode);
    EXPECT_EQ(loaded.m_fBrushSizeRel, brushSettings.m_fBrushSizeRel);
    EXPECT_EQ(loaded.m_fOpacityRel, brushSettings.m_fOpacityRel);
    EXPECT_EQ(loaded.m_fSoftnessRel, brushSettings.m_fSoftnessRel);
    EXPECT_EQ(display->m_iMaskColor, 6);
    EXPECT_EQ(display->m_fMaskOpacity, 0.8f);
    // Prepared before the painter opens, each mask at its restored place in the list.
    const qsizetype first = order.indexOf(0u), second = order.indexOf(1u);
    ASSERT_GT(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_EQ(painter->GetPaintData()->compositeMask[first], painter->Mask(0));
    EXPECT_EQ(painter->GetPaintData()->compositeImage[first], painter->Image(0));
    EXPECT_EQ(painter->GetPaintData()->compositeMask[second], painter->Mask(1));

    // The render lays the blue picture in where the mask is painted.
    UseStack();
    MP_UI_SetSelectivePainterActive(1);
    Render();
    int w = 0, h = 0;
    const uint16_t* result = window->resultImageBuffer(w, h);
    ASSERT_NE(result, nullptr);
    const uint16_t* inside = result + (size_t(150) * size_t(w) + 150) * 3;
    EXPECT_GT(int(inside[2]), int(inside[0])) << "blue over the red patch";

    // A second save without the picture leaves only the mask's files.
    painter->Images()->GetImageBuffer(0)->GetParam()->bOccupied = false;
    window->saveProject();
    const QStringList files = QDir(folder).entryList(QDir::Files);
    EXPECT_TRUE(files.filter(QStringLiteral("CompositeImage")).isEmpty()) << files.join(' ').toStdString();
    EXPECT_FALSE(files.filter(QStringLiteral("CompositeMask00.dat")).isEmpty()) << files.join(' ').toStdString();
}
