// The main window's add-on slots, texture walk and import application: getters outside the slots, an
// accepted add-on's catalogue and presets reaching both docks, the walk's one timing line, its single run
// (also against a nested call) and the batch window's showing as its trigger.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <tuple>

#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"
#include "gui/base/program.h"
#include "model/loading/crop_compose.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"
#include "ui/presets/presetentry.h"
#include "ui/presets/presetsdock.h"

namespace {

using mainwindow_test::CoutCapture;
using test_support::TempHome;

class MainWindowAddons : public test_support::SharedWindowTest {};

TEST_F(MainWindowAddons, GettersOutsideTheSlotsAnswerNothing)
{
    EXPECT_FALSE(window->isAddonLoaded(-1));
    EXPECT_FALSE(window->isAddonLoaded(128));
    EXPECT_TRUE(window->getAddonPPXml(200).isEmpty());
    EXPECT_TRUE(window->getAddonPresets(-5).isEmpty());
}

TEST_F(MainWindowAddons, ImportApplicationIsLogged)
{
    for (const char* host : {"Photoshop", "none"}) {
        CoutCapture out;
        window->setImportApplication(QLatin1String(host), QString());
        EXPECT_TRUE(out.Text().contains(QStringLiteral("Set ImportApplication: %1\n").arg(host))) << host;
    }
}

TEST_F(MainWindowAddons, CropPixelRectFitsTheRatioAboutTheCentre)
{
    const struct {
        float left, top, right, bottom, ratio;
        int w, h;
        SCropRect expected;
    } cases[] = {
        {0, 0, 1, 1, -1, 4000, 3000, {0, 4000, 0, 3000}},
        {0.3333f, 0, 1, 1, -1, 1000, 1000, {333, 1000, 0, 1000}},
        {0, 0, 1, 1, 1, 4000, 3000, {500, 3500, 0, 3000}},
        {0, 0, 1, 1, 1.0005f, 4000, 3000, {500, 3500, 0, 3000}},
        {0, 0, 1, 1, 1.002f, 4000, 3000, {497, 3503, 0, 3000}},
        {0.9f, 0, 1.2f, 1, -1, 1000, 500, {900, 1000, 0, 500}},
    };
    for (const auto& c : cases) {
        SCropData crop;
        crop.fLeft = c.left;
        crop.fTop = c.top;
        crop.fRight = c.right;
        crop.fBottom = c.bottom;
        crop.fAspectRatio = c.ratio;
        const SCropRect r = CalcCropPixelRect(crop, c.w, c.h);
        EXPECT_EQ(std::tie(r.left, r.right, r.top, r.bottom),
                  std::tie(c.expected.left, c.expected.right, c.expected.top, c.expected.bottom))
            << c.left << " " << c.right << " ratio " << c.ratio;
    }

    // The crop window's size label: the same rectangle on the current series at full size.
    model_test::ScopedRawSettings off(model_test::AllOff());
    auto* series = new CExposureSeries();
    SExp request{QStringLiteral("/photos/crop.tif"), model_test::MakeBitmap24(800, 600), -1.0f};
    ASSERT_TRUE(series->AddImage(request));
    window->setExposureSeries(series);
    SCropData square;
    square.fAspectRatio = 1.0f;
    int w = 0, h = 0;
    window->calcCropPixelSize(square, &w, &h);
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 600);
    window->calcCropPixelSize(SCropData(), &w, nullptr);
    EXPECT_EQ(w, 800);
}

int WalkLines(const CoutCapture& out) { return out.Text().count(QStringLiteral(" ms - LoadAllTextures - Texture Memory: ")); }

// The batch window's first showing walks the library once; a call from the walk's own event runs, a
// second call and the after-load test all do nothing.
TEST_F(MainWindowAddons, BatchWindowShowingWalksTheLibraryOnce)
{
    const int display = HDRProgressThread::displaySetting();
    HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    auto* batch = window->findChild<QDialog*>(QStringLiteral("batch_window"));
    ASSERT_NE(batch, nullptr);
    ASSERT_FALSE(window->texturesLoaded());
    {
        CoutCapture out;
        bool nestedSawLoaded = true;
        QTimer::singleShot(0, window, [&] {
            window->LoadAllTextures();
            nestedSawLoaded = window->texturesLoaded();
        });
        batch->show();
        batch->hide();
        EXPECT_FALSE(nestedSawLoaded);
        EXPECT_TRUE(window->texturesLoaded());
        window->ensureTexturesLoaded();
        window->LoadAllTextures();
        EXPECT_EQ(WalkLines(out), 1);
    }
    EXPECT_EQ(MP_UI_GetTextureRequired(900), 1);  // a fixed slot of the library
    MP_UI_SetVerbose(verbose);
    HDRProgressThread::setDisplaySetting(display);
}

TEST(MainWindowAddonStart, AcceptedAddonReachesBothDocksAndTheMenu)
{
    TempHome home;
    const QString addons = home.UserFolder() + "/Addons/";
    for (const char* sub : {"xml", "settings", "textures"}) QDir().mkpath(addons + sub);
    {
        QFile xml(addons + "xml/extra.xml");
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.write("<operators></operators>\n");
        QFile preset(addons + "settings/extra_one.ini");
        ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
        preset.write("[General]\nDisplayName=Extra\n");
    }
    {
        QSettings d(addons + "extra.praddon", QSettings::IniFormat);
        d.setValue("Addon/name", "Extra Looks");
        d.setValue("Addon/ppxml", "extra.xml");
        d.setValue("Addon/presets", "extra_");
        d.setValue("Addon/family", Program::kAddonFamily);
        d.setValue("Addon/majorversion", 2);
        d.setValue("Addon/minorversion", 13);
        d.setValue("Addon/buildversion", 4078);
        QSettings k(addons + "extra.ini", QSettings::IniFormat);
        k.setValue("Amount", 3);
        k.setValue("name2", addons + "settings/extra_one.ini");
        k.setValue("name0", addons + "extra.praddon");
        k.setValue("name1", addons + "xml/extra.xml");
        k.setValue("size1", 24);
        k.setValue("checksize1", true);
    }
    CoutCapture out;
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    EXPECT_TRUE(window.isAddonLoaded(0));
    EXPECT_EQ(window.getAddonPPXml(0), "extra.xml");
    const QString text = out.Text();
    EXPECT_TRUE(text.contains(" Addon 'Extra Looks' accepted")) << text.toStdString();
    EXPECT_TRUE(text.contains("Addon XML " + addons + "xml/extra.xml successful"));
    QStringList presets;
    for (const auto* box : window.presetsDock()->presetGroupBoxes()) presets << box->presetFile();
    EXPECT_TRUE(presets.contains(addons + "settings/extra_one.ini")) << presets.join(' ').toStdString();
    EXPECT_TRUE(text.indexOf("AddonLoadAllInformation") < text.indexOf("Addon XML "));
}

}  // namespace
