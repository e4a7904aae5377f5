// The colour module's display controls (stored tints, their buttons and signals) and the hue, saturation
// and value sliders of a layer side.
#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "gui/kit/buttons.h"
#include "gui/kit/sliders.h"
#include "ui/modules/colorbasecontrols.h"
#include "ui/modules/colordisplaycontrols.h"

using ColorModule::CColorBaseControls;
using ColorModule::CDisplayControls;

namespace {

// Drives two widget groups on their own, without a window around them. For the display controls,
// tint indexes written to a settings file go through tLoad and UpdateControls to the buttons, are
// changed by button and by slot, and are read back after tSave. For CColorBaseControls, groups are
// built by mode to check slider limits, reset values and the moment the hue signal is sent.
TEST(ColorDisplayControls, StoredColourIndexesOutsideTheButtons)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("ColorModule.ini"), QSettings::IniFormat);
    settings.beginGroup("DisplayControls");
    settings.setValue("m_iMMColor", 9);
    settings.setValue("m_iPMColor", 2);
    settings.endGroup();

    CDisplayControls controls(nullptr);
    controls.tLoad(settings);
    controls.UpdateControls();
    // The buttons have indexes 0 to 7, so the stored 9 checks none of them and the getter answers
    // white.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(controls.ModifiedMaskButton(i)->isChecked()) << i;
    EXPECT_EQ(controls.GetModifiedMaskColor(), QColor(255, 255, 255));
    EXPECT_FALSE(controls.PickableMaskButton()->isChecked());
    EXPECT_EQ(controls.GetPickableMaskColor(), QColor(0, 0, 0));

    QSignalSpy updates(&controls, &CDisplayControls::SigUpdate);
    // The stored 2 left the button unchecked, so one toggle checks it and gives index 1, white.
    controls.PickableMaskButton()->toggle();
    EXPECT_EQ(controls.m_iPMColor, 1);
    EXPECT_EQ(controls.GetPickableMaskColor(), QColor(255, 255, 255));
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 64u);

    // Choosing a tint emits once; pressing the chosen one again emits nothing.
    controls.OnMMColorChanged(4);
    controls.OnMMColorChanged(4);
    EXPECT_EQ(updates.size(), 2);
    EXPECT_EQ(controls.GetModifiedMaskColor(), QColor(32, 192, 32));

    controls.tSave(settings);
    settings.sync();
    EXPECT_EQ(settings.value("DisplayControls/m_iMMColor").toInt(), 4);
    EXPECT_EQ(settings.value("DisplayControls/m_iPMColor").toInt(), 1);
    EXPECT_TRUE(settings.value("DisplayControls/m_bRealtimeUpdate").toBool());
}

TEST(ColorBaseControls, LowestValuesAndDoubleClickValuesBySide)
{
    const struct {
        int mode, lowest;
    } cases[] = {{CColorBaseControls::eSOURCE, 10}, {CColorBaseControls::eDESTINATION, 0}};
    for (const auto& c : cases) {
        CColorBaseControls group(c.mode, nullptr);
        for (GUI::CSlider* s : {group.m_pSatSlider, group.m_pValSlider}) {
            // Asks for 0 on both sides: the source slider stops at 10, the destination slider
            // reaches 0.
            s->SetValue(0, true);
            EXPECT_EQ(s->GetValue(), c.lowest) << c.mode;
            EXPECT_EQ(s->Slider()->GetResetValue(), 100) << c.mode;  // red: full saturation and value
        }
        EXPECT_EQ(group.m_pHueSlider->GetMaximum(), 359);
        EXPECT_EQ(group.m_pHueSlider->Slider()->GetResetValue(), 0);
    }
    // Mode 2 is neither side, so no hue slider is built and the pointer stays null.
    CColorBaseControls empty(2, nullptr);
    EXPECT_EQ(empty.m_pHueSlider, nullptr);
}

TEST(ColorBaseControls, DraggedHandleEmitsOnlyOnRelease)
{
    CColorBaseControls group(CColorBaseControls::eDESTINATION, nullptr);
    QSignalSpy hue(&group, &CColorBaseControls::SigHueFinished);
    GUI::COpacitySlider* inner = group.m_pHueSlider->Slider();
    // With the handle down, the steps to 100 and 120 count as one drag; the release sends the
    // single signal, with 120 as the final value.
    inner->setSliderDown(true);
    inner->setValue(100);
    inner->setValue(120);
    EXPECT_EQ(hue.size(), 0);
    inner->setSliderDown(false);
    EXPECT_EQ(hue.size(), 1);
    EXPECT_EQ(group.m_pHueSlider->GetValue(), 120);
}

}  // namespace
