// The colour adjust window inside a main window over a synthetic result of a red and a blue half: the render's colour
// stage, the modal run with picking and Escape, the project part and its hostile files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <random>

#include "engine/core/settings/interface.h"
#include "engine/core/settings/project.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/messages.h"
#include "model/postprocessing/postprocessing.h"
#include "tests/ui/mainwindow/series_support.h"
#include "tests/ui/modules/colormodule_test_util.h"
#include "ui/modules/colorcontrols.h"
#include "ui/modules/colordisplaycontrols.h"
#include "ui/modules/colorhistogram.h"
#include "ui/modules/colorimageview.h"
#include "ui/modules/colorlayerpanel.h"
#include "ui/modules/modules.h"

using namespace ColorModule;

namespace {

// Tests the colour window together with the render, the modal loop and the project files.
// ColourWindow builds a main window over a small red and blue series and renders it once; layers
// set in the module then show their effect either in the preview render or in the module's own
// result image while the window runs. ColourProject needs neither and moves layers and display
// settings through SaveProject and LoadProject. Pixel and the size checks rely on results having
// exactly this size.
constexpr int kW = 240, kH = 120;

// A series of one exposure whose left half is red and right half blue.
CExposureSeries* RedBlueSeries()
{
    CExposure* e = series_test::MakeExposure(kW, kH, 0, 65535, QStringLiteral("/photos/redblue.tif"));
    // The full image and the preview get the same picture, so it does not matter which one a step
    // reads. Channel 0 is lit for x below 120 and channel 2 from there on.
    for (uint16_t* image : {e->m_pImage, e->m_pPreview})
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) image[(size_t(y) * kW + x) * 3 + (x < kW / 2 ? 0 : 2)] = 40000;
    return series_test::MakeSeries({e}, 0);
}

// Rows follow each other without padding, with three values per pixel: (5, 10) starts at (10 * 240
// + 5) * 3 = 7215. It holds only for images kW wide and checks no bounds.
const uint16_t* Pixel(const uint16_t* image, int x, int y) { return image + (size_t(y) * kW + x) * 3; }

using Questions = colormodule_test::NoQuestions;

class ColourWindow : public series_test::WindowTest {
protected:
    void SetUp() override
    {
        // The base class goes first, as it provides the window used below.
        WindowTest::SetUp();
        // The switch is a setting outside the fixture, so its value is kept here and put back in
        // TearDown; otherwise a test that changes it would affect later ones.
        m_iSavedActive = MP_UI_GetColorModuleActive();
        window->setExposureSeries(RedBlueSeries());
        window->setCurrentPostProcessing(&stack);
        // The colour window needs a preview result to open, so one is rendered before any test
        // starts.
        Render();
        module = window->colorModule();
        list = module->ColorControls();
    }
    void TearDown() override
    {
        MP_UI_SetColorModuleActive(m_iSavedActive);
        WindowTest::TearDown();
    }
    // One full render of the preview; a copy of its result.
    std::vector<uint16_t> Render()
    {
        // Layers and the switch are changed behind the window's back, so a full calculation is
        // forced for this one call.
        stack.m_bForceRecalc = true;
        window->updateCurrentPostProcessing();
        stack.m_bForceRecalc = false;
        int w = 0, h = 0;
        const uint16_t* result = window->resultImageBuffer(w, h);
        // Without a result the vector is empty; callers check the size before they index into it.
        if (result == nullptr || w <= 0 || h <= 0) return {};
        // A copy, so that two renders can be compared after the second has replaced the first in
        // the window.
        return std::vector<uint16_t>(result, result + size_t(w) * h * 3);
    }
    // Runs the window; body runs once it is shown, and the window is closed afterwards unless body closed it.
    bool Run(std::function<void()> body)
    {
        // Has to be set up before Show(), which does not return until the window is closed. Other
        // modal widgets are ignored, and a body that returns early still leads to the close.
        test_support::WhenModal([this, body](QWidget* modal) {
            if (modal != module) return;
            body();
            if (module->isVisible()) module->reject();
        });
        return module->Show();
    }
    // Clicks the view at a pixel of the shown picture.
    void ClickPixel(int x, int y)
    {
        CImage* view = module->ImageView();
        const QRectF t = view->GetTargetRect();
        // Aims at the middle of the pixel. If the picture were shown 480 wide, x = 20 would land
        // 20.5 * 480 / 240 = 41 from its left edge.
        const QPoint at((t.left() + (x + 0.5) * t.width() / kW), (t.top() + (y + 0.5) * t.height() / kH));
        QTest::mouseMove(view, at);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Usable only inside the body of Run: the images are released when the window closes, and the
    // pointer is null from then on.
    const uint16_t* Result() { return module->Calc().ResultImage().GetData(); }

    CPostProcessing stack;
    CColorModule* module = nullptr;
    CColorControls* list = nullptr;
    int m_iSavedActive = 0;
    Questions m_Questions;
};

TEST_F(ColourWindow, ActiveLayersReachTheRenderOnlyWhileTheSwitchIsOn)
{
    // The picture without any colour stage is the reference for the comparisons below.
    MP_UI_SetColorModuleActive(0);
    const std::vector<uint16_t> plain = Render();
    ASSERT_EQ(plain.size(), size_t(kW) * kH * 3);
    ASSERT_GT(Pixel(plain.data(), 5, 10)[0], Pixel(plain.data(), 5, 10)[1]) << "the left half renders red";

    CColorLayer* layer = list->AddLayer();
    layer->Data().m_bActive = true;
    // Just the destination hue is set, to green; the default source already covers the red half.
    layer->Data().m_fDstHue = 1.0f / 3.0f;
    EXPECT_EQ(Render(), plain) << "the switch is off";

    MP_UI_SetColorModuleActive(1);
    const std::vector<uint16_t> coloured = Render();
    ASSERT_EQ(coloured.size(), plain.size());
    const uint16_t* turned = Pixel(coloured.data(), 5, 10);
    EXPECT_GT(turned[1], turned[0]) << "the red half turns green";
    EXPECT_GT(turned[1], turned[2]);
    // Checks the four corners of the blue half, x 120 and 239 with y 0 and 119, so the border
    // column next to the red half is included. The values must match exactly.
    for (int y : {0, kH - 1})
        for (int x : {kW / 2, kW - 1})
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(Pixel(coloured.data(), x, y)[c], Pixel(plain.data(), x, y)[c]) << "blue stays";

    layer->Data().m_bActive = false;
    // The switch is still on here, so the exact match shows that an inactive layer alone does not
    // alter the picture.
    EXPECT_EQ(Render(), plain) << "no active layer, no stage";
}

TEST_F(ColourWindow, PickingRedAndMovingItsDestinationTurnsOnlyTheRedHalfGreen)
{
    int width = 0, height = 0;
    // The rendered preview is the window's input and serves as the reference both during the run
    // and after it.
    const uint16_t* input = window->resultImageBuffer(width, height);
    ASSERT_EQ(width, kW);
    std::vector<uint16_t> opened;
    bool escapeKeptOpen = false, pickStopped = false;
    const bool result = Run([&] {
        // Freshly created images hold the calculation although nothing changed since the last run.
        opened.assign(Result(), Result() + size_t(kW) * kH * 3);
        list->OnAddLayer();
        CColorLayer* layer = list->GetLayer(0);
        list->OnSCPickSourceColor();
        // A failed ASSERT leaves only this lambda; Run then closes the window, so the test does
        // not hang in the modal loop.
        ASSERT_TRUE(layer->IsPickingSrc());
        EXPECT_FALSE(module->PageControls()->isEnabled()) << "no closing while a pick is armed";
        // x = 20 lies in the red half, which ends at 120.
        ClickPixel(20, 60);
        EXPECT_FALSE(layer->IsPickingSrc());
        EXPECT_TRUE(layer->Data().m_bActive) << "the first pick activates the layer";
        // The first pick sets the destination equal to the source, so the picture keeps its
        // colours until the destination is moved.
        EXPECT_FLOAT_EQ(layer->Data().m_fDstHue, layer->Data().m_fSrcHue);

        layer->Data().m_fDstHue = 1.0f / 3.0f;
        // The record was edited directly, so the layer has to announce the change before the
        // result is calculated anew. Result() is asked for again after that.
        layer->OnUpdate(115);
        const uint16_t* red = Pixel(Result(), 5, 10);
        EXPECT_GT(red[1], red[0]) << "red turns green";
        for (int c = 0; c < 3; ++c) EXPECT_EQ(Pixel(Result(), 200, 10)[c], Pixel(input, 200, 10)[c]) << "blue stays";

        list->OnSCPickSourceColor();
        // The first Escape ends the armed pick and leaves the window open; the second closes it.
        // Both states are stored in locals because they have to be read between the two key
        // presses.
        QTest::keyClick(module, Qt::Key_Escape);
        pickStopped = !layer->IsPickingSrc();
        escapeKeptOpen = module->isVisible();
        QTest::keyClick(module, Qt::Key_Escape);
    });
    EXPECT_TRUE(result) << "Escape is the user's close";
    EXPECT_TRUE(pickStopped);
    EXPECT_TRUE(escapeKeptOpen);
    ASSERT_EQ(opened.size(), size_t(kW) * kH * 3);
    // The copy was taken before any layer existed, so it must equal the input value for value.
    EXPECT_TRUE(std::equal(opened.begin(), opened.end(), input)) << "opening calculates the result";
    ASSERT_EQ(list->GetLayerCount(), 1) << "the layers stay after closing";
    EXPECT_TRUE(list->GetLayer(0)->Data().m_bActive);
    EXPECT_EQ(module->Calc().ResultImage().GetData(), nullptr) << "the images go with the run";

    // A second run recalculates into new images.
    std::vector<uint16_t> again;
    // The layer kept from the first run is applied as the window opens, so the red half is green
    // without any further action.
    Run([&] { again.assign(Result(), Result() + size_t(kW) * kH * 3); });
    ASSERT_EQ(again.size(), opened.size());
    EXPECT_GT(Pixel(again.data(), 5, 10)[1], Pixel(again.data(), 5, 10)[0]);

    const int ask = MP_UI_GetAskSaveProject();
    // Turns off the question about saving, which would otherwise wait for an answer during the
    // reset; the former setting is put back right after.
    MP_UI_SetAskSaveProject(0);
    window->resetProject();
    MP_UI_SetAskSaveProject(ask);
    EXPECT_EQ(list->GetLayerCount(), 0) << "a project reset empties the window";
}

TEST_F(ColourWindow, WithoutAPreviewResultTheWindowDoesNotOpen)
{
    // Dropping the series takes the preview result away, so Show() has nothing to work on. It must
    // return false after one message, which is answered with Ok.
    window->setExposureSeries(nullptr);
    auto answers = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(answers, {QStringLiteral("Ok")});
    EXPECT_FALSE(module->Show());
    ASSERT_EQ(answers->texts.size(), 1);
    EXPECT_TRUE(answers->texts[0].contains(QStringLiteral("Invalid parameter detected"))) << answers->texts[0].toStdString();
}

// The window's project part on a window of its own (no main window needed).
class ColourProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        owned = std::make_unique<CColorModule>(nullptr);
        module = owned.get();
        list = module->ColorControls();
    }
    std::unique_ptr<CColorModule> owned;
    CColorModule* module = nullptr;
    CColorControls* list = nullptr;
    Questions m_Questions;
};

TEST_F(ColourProject, KeepsLayersAndDisplayAndASecondSaveDropsDeletedGroups)
{
    QTemporaryDir dir;
    // The two layers differ in hue, position and contrast, so a swapped or doubled record would be
    // noticed.
    for (int i = 0; i < 2; ++i) {
        CColorLayer* layer = list->AddLayer();
        layer->Data().ApplySrcPick(QColor::fromHsvF(0.1f * float(i + 1), 0.9f, 0.8f), QPointF(0.25 * i, 0.5));
        layer->Data().m_fDstValContrast = 0.2f + 0.1f * float(i);
    }
    // Both display values differ from their defaults, 0 and true, so finding them again after
    // Clear proves that they were loaded.
    module->DisplayControls()->m_iMMColor = 3;
    module->DisplayControls()->m_bRealtimeUpdate = false;
    // Taken before Clear empties the list, as the reference for the loaded records.
    const std::vector<SColorLayerData> saved = list->GetLayerData();
    module->SaveProject(nullptr, dir.path());
    module->Clear();
    ASSERT_EQ(list->GetLayerCount(), 0);
    module->LoadProject(nullptr, dir.path());
    ASSERT_EQ(list->GetLayerCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // Both records are written through tSave and compared key by key, so each stored value is
        // covered without naming it, and a key added to tSave later is covered too.
        QSettings a(dir.filePath(QStringLiteral("a.ini")), QSettings::IniFormat), b(dir.filePath(QStringLiteral("b.ini")), QSettings::IniFormat);
        saved[size_t(i)].tSave(a);
        list->GetLayer(i)->Data().tSave(b);
        for (const QString& key : a.allKeys()) EXPECT_EQ(a.value(key), b.value(key)) << key.toStdString();
    }
    EXPECT_EQ(module->DisplayControls()->m_iMMColor, 3);
    EXPECT_FALSE(module->DisplayControls()->m_bRealtimeUpdate);

    // The folder still holds groups for two layers. Saving one layer must lower the count to 1 and
    // also remove the leftover Layer1 group.
    ASSERT_TRUE(list->RemoveLayer(0));
    module->SaveProject(nullptr, dir.path());
    QSettings ini(CColorModule::GetIniPath(dir.path()), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Layer")).toInt(), 1);
    EXPECT_FALSE(ini.childGroups().contains(QStringLiteral("Layer1")));

    // Other versions and a missing folder leave the window empty with the display defaults.
    ini.setValue(QStringLiteral("VersionMajor"), 2);
    // Writes the changed version to disk now, since LoadProject reads the file and not this
    // object.
    ini.sync();
    module->LoadProject(nullptr, dir.path());
    EXPECT_EQ(list->GetLayerCount(), 0);
    EXPECT_TRUE(module->DisplayControls()->m_bRealtimeUpdate);
    EXPECT_EQ(module->DisplayControls()->m_iMMColor, 0);
    // Adds a layer first, so that the empty list below shows the load cleared it and did not
    // merely leave it alone.
    list->AddLayer();
    module->LoadProject(nullptr, dir.filePath(QStringLiteral("nowhere")));
    EXPECT_EQ(list->GetLayerCount(), 0);
}

TEST_F(ColourProject, HostileDataLoadsBoundedOrNotAtAll)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    QByteArray noise(4096, '\0');
    for (char& c : noise) c = char(rng());
    // Carries the accepted version, so these cases get past the version check and reach the layer
    // data.
    const QByteArray header = "[General]\nVersionMajor=1\nVersionMinor=0\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        int layers;    // -1: the file is refused with a message
    };
    // The huge count is cut to the ten-layer limit, although the file has no layer groups at all.
    // In the bad numbers, 1e39 is finite as a double but exceeds the float range of about 3.4e38.
    // Those three values must fall back to the defaults while the layer itself is kept.
    const Case cases[] = {
        {"huge count", header + "Layer=100000\n", 10},
        {"bad numbers", header + "Layer=1\n[Layer0]\nm_fSrcHue=nan\nm_fSrcSat=inf\nm_fDstVal=1e39\n", 1},
        {"random bytes", noise, -1},
        {"zero bytes", QByteArray(), -1},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // QFile does not create folders, so the one holding the settings file must exist before
        // the file is opened for writing.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ColorModule")));
        QFile file(CColorModule::GetIniPath(dir.path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        // Replaces the fixture's options so that information boxes do appear and can be counted.
        // Its destructor installs no options at all, not the previous ones, so each round makes
        // its own.
        Questions shown(true);
        auto answers = std::make_shared<series_test::SAnswers>();
        // Files that load get an empty answer list, as no box is expected for them.
        series_test::AnswerInOrder(answers, c.layers < 0 ? QStringList{QStringLiteral("Ok")} : QStringList());
        module->LoadProject(nullptr, dir.path());
        EXPECT_EQ(answers->texts.size(), c.layers < 0 ? 1 : 0) << c.name;
        // A refused file is marked -1 and must leave the list empty, hence the maximum with 0.
        EXPECT_EQ(list->GetLayerCount(), std::max(c.layers, 0)) << c.name;
        if (c.layers == 1) {
            // A default record to compare with: nan, inf and the overflowing number must not reach
            // the layer.
            const SColorLayerData d = list->GetLayer(0)->Data(), fresh;
            EXPECT_EQ(d.m_fSrcHue, fresh.m_fSrcHue);
            EXPECT_EQ(d.m_fSrcSat, fresh.m_fSrcSat);
            EXPECT_EQ(d.m_fDstVal, fresh.m_fDstVal);
        }
    }
}

// The window with two layers, an armed source pick and the magnifier (saved as color_module.png when
// QUORREL_SCREENSHOT_DIR is set); the view and the histogram must not be blank.
TEST_F(ColourWindow, ShotOfTheWindowWhilePicking)
{
    // Filled inside the run and checked after it, because the images are released when the window
    // closes.
    QImage shot, histogram, magnifier;
    QRect viewRect;
    float scale = 0.0f;
    Run([&] {
        list->OnAddLayer();
        list->OnAddLayer();
        // The histogram section starts collapsed, so it is opened to take part in the picture.
        module->HistogramControls()->Section()->setExpanded(true);
        list->OnSCPickSourceColor();
        CImage* view = module->ImageView();
        const QRectF t = view->GetTargetRect();
        // A fifth of the way across lies in the red half, where there is a pickable colour under
        // the pointer.
        QTest::mouseMove(view, QPoint(int(t.left() + t.width() * 0.2), int(t.center().y())));
        module->OnUpdate(32);
        shot = module->grab().toImage();
        // The view's place in window coordinates, used later to cut it out of the whole picture.
        viewRect = QRect(view->mapTo(module, QPoint(0, 0)), view->size());
        histogram = module->HistogramControls()->Image()->grab().toImage();
        scale = view->GetShownScale();
        magnifier = view->Magnifier()->isVisible() ? view->Magnifier()->grab().toImage() : QImage();
        // An armed pick blocks the closing of the window, so it ends before Run rejects it.
        list->StopPicking();
    });
    ASSERT_FALSE(shot.isNull());
    const QImage viewPart = shot.copy(viewRect);
    // One quarter and three quarters of the width fall in the middle of the red and the blue half.
    const QPoint red(viewPart.width() / 4, viewPart.height() / 2), blue(viewPart.width() * 3 / 4, viewPart.height() / 2);
    EXPECT_GT(qRed(viewPart.pixel(red)), 100) << "the view shows the red half";
    EXPECT_GT(qBlue(viewPart.pixel(blue)), 100) << "and the blue half";
    ASSERT_FALSE(histogram.isNull());
    // Samples every second pixel in both directions and counts those brighter than 120; more than
    // five are enough to tell curves from a blank image.
    int lit = 0;
    for (int y = 0; y < histogram.height(); y += 2)
        for (int x = 0; x < histogram.width(); x += 2) lit += qGray(histogram.pixel(x, y)) > 120 ? 1 : 0;
    EXPECT_GT(lit, 5) << "the histogram shows curves";
    // The magnifier has to be there exactly when the shown scale is at most 5, so the test holds
    // for whatever size the window gets.
    EXPECT_EQ(!magnifier.isNull(), scale <= 5.0f) << "the magnifier follows the pick at small scales";
    const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        QImage composed = shot.convertToFormat(QImage::Format_ARGB32);
        // The magnifier was grabbed as a widget of its own, so it is painted into the saved
        // picture here, a little right of and below the pointer.
        if (!magnifier.isNull()) {
            QPainter painter(&composed);
            painter.drawImage(viewRect.topLeft() + QPoint(viewRect.width() / 5 + 10, viewRect.height() / 2 + 10),
                              magnifier);
        }
        EXPECT_TRUE(composed.save(folder + QStringLiteral("/color_module.png")));
    }
}

}  // namespace
