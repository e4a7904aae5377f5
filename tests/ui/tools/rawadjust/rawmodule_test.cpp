// The RAW adjust window on two synthetic exposures with capture data, in a temporary home: opening,
// applying in image and video mode, rejecting, the busy lock's input filter, the reset and the protect
// settings. The adjustment is the quick stand-in of the support header; the applied block is recorded
// through the window's callback, so no main window is needed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "gui/kit/edits.h"
#include "gui/kit/icons.h"
#include "tests/gui/kit/kit_test_support.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "tests/ui/tools/rawadjust/raw_window_support.h"
#include "ui/tools/rawadjust/rawcontrols.h"
#include "ui/tools/rawadjust/rawexposures.h"
#include "ui/tools/rawadjust/rawgroups.h"
#include "ui/tools/rawadjust/rawimage.h"
#include "ui/tools/rawadjust/rawmodule.h"
#include "ui/tools/rawadjust/rawprofiles.h"

namespace {

using R = SRawModuleData;
using P = CRawModuleGroupData::EGroupPreset;
using namespace raw_window_test;

// Counts the events that reach a widget past the application's filters.
class EventCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) ++count;
        return false;
    }
    int count = 0;
};

void Press(QWidget* widget, QPointF at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void Key(QWidget* widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class RawWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Build(MakeSeries(2, 96, 64, 1), {1700, 1000});
        window->SetApplyCallback([this](const R& values) { applied.push_back(values); });
    }
    // Opens the window modally and runs the action once it is up and its first calculations have ended.
    // A window the action leaves open is closed without the window's own rejection.
    bool Open(const std::function<void()>& action)
    {
        test_support::WhenModal([this, action](QWidget* modal) {
            EXPECT_EQ(modal, window);
            EXPECT_TRUE(WaitIdle());
            action();
            if (window->isVisible()) {
                Fake().hold = false;
                WaitIdle();
                window->EndBusy();
                window->QDialog::done(QDialog::Rejected);
            }
        });
        return window->Show();
    }
    // Chooses the protect effect of the type in the area's box, as the user does.
    void ChooseProtect(int type)
    {
        GUI::CComboBox* box = window->ProtectArea()->EffectComboBox();
        box->setCurrentIndex(GUI::FindComboBoxIndexByData(box, type));
    }

    VideoHost host;
    std::vector<R> applied;
};

TEST_F(RawWindow, WithoutSeriesOrExposuresShowOpensNothing)
{
    window->CurrentDataRef().SetValue(R::eEXPOSE_EV, 0.7f);
    delete series;
    series = nullptr;
    EXPECT_FALSE(window->Show());
    series = new CExposureSeries;
    EXPECT_FALSE(window->Show());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(applied.empty());
    EXPECT_FLOAT_EQ(window->CurrentData().GetValue(R::eEXPOSE_EV), 0.7f);
}

TEST_F(RawWindow, OpeningListsTheCameraProfileAndApplyHandsExactlyTheBlock)
{
    R expected;
    const bool ok = Open([&] {
        // The camera's own profile is made and selected.
        const QStringList made =
            QDir(CRawModuleProfile::GetCameraProfileFolder()).entryList({QStringLiteral("*.prf")}, QDir::Files);
        ASSERT_EQ(made.size(), 1);
        EXPECT_TRUE(made[0].contains(QStringLiteral("D850"))) << made[0].toStdString();
        EXPECT_TRUE(window->ProfileControls()->ComboBox()->currentText().contains(QStringLiteral("D850")));

        // Controls that need a larger picture than 96 × 64 are inactive and stay hidden in an open section.
        int hidden = 0;
        for (CRawModuleSlider* s : window->Controls()->Sliders()) {
            const bool suits = s->GetDesc().SuitsImage(96, 64);
            EXPECT_EQ(s->IsActive(), suits) << s->GetDesc().iItem;
            if (suits) continue;
            window->Controls()->Section(s->Group())->setExpanded(true);
            EXPECT_FALSE(s->isVisible()) << s->GetDesc().iItem;
            ++hidden;
        }
        EXPECT_GT(hidden, 0);

        // The white balance's first preset, "warm", moves the temperature to 8000; its box keeps it.
        GUI::CComboBox* box = window->Controls()->GroupPresetComboBox(0);
        box->setCurrentIndex(FindComboBoxIndexByPreset(box, P(0)));
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Control<CRawModuleSlider>(0)->GetValue(), 8000);
        EXPECT_EQ(box->currentText(), window->GroupData().GetPresets(0)[0].strPresetName);
        EXPECT_TRUE(window->LowerControls()->ApplyButton()->isEnabled());
        expected = window->CurrentData();
        window->LowerControls()->ApplyButton()->click();
    });
    EXPECT_TRUE(ok);
    ASSERT_EQ(applied.size(), 1u);
    const R& got = applied[0];
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) EXPECT_EQ(got.GetValue(id), expected.GetValue(id)) << id;
    for (int id = 0; id < R::eVALUE_BOOL_COUNT; ++id)
        EXPECT_EQ(got.GetSwitch(R::EValueBool(id)), expected.GetSwitch(R::EValueBool(id))) << id;
    EXPECT_EQ(got.iType, expected.iType);
    EXPECT_EQ(got.fSoften, expected.fSoften);
    EXPECT_TRUE(got.strName.isEmpty());  // the value block only
    // Closed, the window holds no pictures and no thumbnails.
    EXPECT_TRUE(window->Image()->pixmap().isNull());
    EXPECT_TRUE(window->ExposureArea()->Entries().isEmpty());
}

TEST_F(RawWindow, VideoModeStoresTheSetInTheVideoProfileAndRejectRestoresTheProtectSettings)
{
    host.video = true;
    const SRawProtectSettings opening{2, true, 0.3f};
    window->ProtectArea()->SetSettings(opening);
    R expected;
    EXPECT_TRUE(Open([&] {
        EXPECT_FALSE(window->InformationArea()->isVisible());
        EXPECT_FALSE(window->ProfileControls()->isVisible());
        window->CurrentDataRef().SetValue(R::eEXPOSE_CONTRAST, 0.9f);
        ChooseProtect(3);
        EXPECT_TRUE(window->LowerControls()->ApplyButton()->isEnabled());
        expected = window->CurrentData();
        window->LowerControls()->ApplyButton()->click();
    }));
    EXPECT_TRUE(applied.empty());
    const R& video = window->ProfileControls()->VideoProfile().m_Data;
    EXPECT_TRUE(video.IsEqual(expected));
    EXPECT_EQ(video.iType, 3);

    // A second opening: the protect settings change and the window is closed.
    const SRawProtectSettings second = window->ProtectArea()->Settings();
    EXPECT_FALSE(Open([&] {
        ChooseProtect(1);
        EXPECT_EQ(window->ProtectArea()->Settings().iType, 1);
        EXPECT_TRUE(WaitIdle());  // the new effect is calculated first: closing waits for it
        window->LowerControls()->CloseButton()->click();
        EXPECT_FALSE(window->isVisible());
    }));
    const SRawProtectSettings closed = window->ProtectArea()->Settings();
    EXPECT_EQ(closed.iType, second.iType);
    EXPECT_EQ(closed.bShow, second.bShow);
    EXPECT_FLOAT_EQ(closed.fSoften, second.fSoften);
    EXPECT_TRUE(applied.empty());
}

TEST_F(RawWindow, BusyLockKeepsTheWindowOpenAndOnlyThePicksReceiverGetsPresses)
{
    Open([&] {
        // Escape and "Schließen" during a calculation leave the window open.
        Fake().hold = true;
        window->OnUpdate(1);
        ASSERT_TRUE(window->IsBusy());
        Key(window, Qt::Key_Escape);
        window->LowerControls()->CloseButton()->click();
        EXPECT_TRUE(window->isVisible());
        Fake().hold = false;
        ASSERT_TRUE(WaitIdle());
        EXPECT_FALSE(window->IsBusy());

        // A colour pick holds the lock for the preview.
        auto* picker = Control<CRawModuleColorPicker>(eITEM_COLORPICKER);
        ASSERT_NE(picker, nullptr);
        picker->PipetteButton()->click();
        ASSERT_EQ(window->BusyReceiver(), window->Image());
        window->reject();
        EXPECT_TRUE(window->isVisible());

        // Keys and presses elsewhere are swallowed before the widget's own filters see them.
        EventCounter counter;
        QWidget* apply = window->LowerControls()->ApplyButton();
        apply->installEventFilter(&counter);
        Press(apply, {5, 5});
        Key(apply, Qt::Key_Space);
        Key(window->Image(), Qt::Key_Plus);
        EXPECT_EQ(counter.count, 0);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(applied.empty());

        // A press on the picture reaches the preview: the colour is taken and the lock released.
        CRawModuleImage* image = window->Image();
        const QPointF centre = QRectF(image->contentsRect()).center();
        const QColor shown = image->pixmap().toImage().pixelColor(image->pixmap().width() / 2,
                                                                  image->pixmap().height() / 2);
        Press(image, centre);
        EXPECT_EQ(window->BusyReceiver(), nullptr);  // the pick is over; the new colour may be calculated
        EXPECT_EQ(image->Mode(), 0);
        EXPECT_FALSE(picker->PipetteButton()->isChecked());
        EXPECT_EQ(picker->SpinBox(0)->value(), shown.red());
        EXPECT_EQ(picker->SpinBox(1)->value(), shown.green());
        EXPECT_EQ(picker->SpinBox(2)->value(), shown.blue());
        EXPECT_NE(shown.red(), 255);
        apply->removeEventFilter(&counter);
        EXPECT_TRUE(WaitIdle());
        window->LowerControls()->CloseButton()->click();
        EXPECT_FALSE(window->isVisible());
    });
    EXPECT_TRUE(applied.empty());
}

TEST_F(RawWindow, ResetKeepsTheProtectSettingsAndTypeZeroProtectsNothing)
{
    window->ProtectArea()->SetSettings({2, true, 0.3f});
    window->CurrentDataRef().SetValue(R::eEXPOSE_EV, 0.9f);
    window->OnResetToDefaults();
    ASSERT_TRUE(WaitIdle());
    const R& current = window->CurrentData();
    EXPECT_TRUE(current.IsEqual(window->DefaultData()));
    EXPECT_EQ(current.iType, 2);
    EXPECT_EQ(current.bShow, 1);
    EXPECT_FLOAT_EQ(current.fSoften, 0.3f);
    EXPECT_TRUE(window->ProtectArea()->ResetButton()->isEnabled());

    // Type 0: show and softening in the area change, the set keeps show off and softening 0.05.
    window->ProtectArea()->SetSettings({0, true, 0.7f});
    window->OnUpdate(4);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(current.iType, 0);
    EXPECT_EQ(current.bShow, 0);
    EXPECT_FLOAT_EQ(current.fSoften, 0.05f);
    EXPECT_FALSE(window->ProtectArea()->ShowButton()->isEnabled());
    EXPECT_FALSE(window->ProtectArea()->SoftenSlider()->isEnabled());
}

// A picture with something to see: a sky gradient over a darker ground with a tilted horizon.
void Paint(CExposure* e, int shade)
{
    const int w = e->m_iWidth, h = e->m_iHeight;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool sky = y < h / 2 + (x - w / 2) / 12;
            const int v = sky ? 30000 + 30000 * (h - y) / h : 9000 + 12000 * x / w;
            uint16_t* p = e->m_pImage + (size_t(y) * w + x) * 3;
            p[0] = uint16_t(std::min(65535, (sky ? v * 3 / 4 : v) * shade / 4));
            p[1] = uint16_t(std::min(65535, (sky ? v * 7 / 8 : v * 5 / 4) * shade / 4));
            p[2] = uint16_t(std::min(65535, (sky ? v : v / 2) * shade / 4));
        }
    std::copy(e->m_pImage, e->m_pImage + size_t(w) * h * 3, e->m_pPreview);
}

TEST_F(RawWindow, Screenshot)
{
    if (qEnvironmentVariableIsEmpty("QUORREL_SHOT_DIR")) GTEST_SKIP() << "QUORREL_SHOT_DIR not set";
    GUI::InstallIconTheme();
    delete window;
    window = nullptr;
    delete series;
    series = new CExposureSeries;
    series->m_iWidth = series->m_iPreviewWidth = 900;
    series->m_iHeight = series->m_iPreviewHeight = 600;
    for (int i = 0; i < 2; ++i) {
        CExposure* e = MakeExposure(900, 600, 0, QStringLiteral("Lake_District_sunset_bracket_%1.NEF").arg(i));
        Paint(e, 3 + 2 * i);
        series->m_Exposures.push_back(e);
    }
    series->m_Exposures[0]->m_bMaster = true;
    series->m_pMaster = series->m_Exposures[0];
    CRawModuleCalcThread::SetCalcFunction(nullptr);  // the real adjustment
    const struct {
        QSize desktop;
        const char* name;
    } shots[] = {{{2560, 1440}, "/rawadjust_window_medium.png"}, {{3840, 2160}, "/rawadjust_window_large.png"}};
    for (const auto& shot : shots) {
        kit_test::StyleScope style{0, shot.desktop};
        CRawModuleContentManagement::Instance().ClearAll();
        delete window;
        window = new CRawModule(nullptr);
        window->setFixedSize(shot.desktop * 0.9);
        Open([&] {
            ASSERT_TRUE(WaitIdle(60000));
            window->CurrentDataRef().SetValue(R::eEXPOSE_CONTRAST, 0.65f);
            window->OnUpdate(7);
            ASSERT_TRUE(WaitIdle(60000));
            auto* grid = Control<CRawModuleGridControl>(eITEM_GRID);
            window->Controls()->Section(grid->Group())->setExpanded(true);
            grid->GridButton()->click();
            // A rotation line drawn along the horizon, the pick still on.
            Control<CRawModuleRotatePicker>(eITEM_ROTATEPICKER)->PickButton()->click();
            CRawModuleImage* image = window->Image();
            image->UpdateImageRect();
            const QRectF r = image->ImageRect();
            Press(image, {r.left() + 0.15 * r.width(), r.top() + 0.47 * r.height()});
            const QPointF end(r.left() + 0.8 * r.width(), r.top() + 0.52 * r.height());
            QMouseEvent move(QEvent::MouseMove, end, image->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(image, &move);
            QApplication::processEvents();
            window->grab().save(qEnvironmentVariable("QUORREL_SHOT_DIR") + QLatin1String(shot.name));
            image->OnAbort();
            window->LowerControls()->CloseButton()->click();
        });
    }
}

}  // namespace
