// The calculation and project controls: values that reach the engine at once, the luminance sliders at a
// sum of 1, the kernel-shape picture's size and the exclusive buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "engine/core/settings/image.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/record.h"
#include "gui/kit/hdrslider.h"
#include "tests/ui/options/options_support.h"

using options_test::OptionsScope;

namespace {

// Sets the value first and then emits valueUpdated itself, so the window's handler runs with the
// new position in place, as after a step by the user.
void Move(HDRSlider* slider, int value)
{
    slider->setValueSilent(value);
    emit slider->valueUpdated();
}

}  // namespace

// applyClicked is never called: the engine is asked directly after every slider step, so the
// handlers themselves must pass the value on.
TEST(OptionsWindowCalc, CompressionAndIterationsReachTheEngineAtOnce)
{
    OptionsScope scope;
    HDROptionsWindow window;
    // The engine's settings belong to the process and outlive the window, so the old number is
    // kept and put back at the end for later tests.
    const int oldTM3d = MP_UI_GetTM3d();
    for (int level = 0; level <= 5; ++level) {
        Move(window.m_pCompressionSlider, level);
        EXPECT_EQ(MP_UI_GetCompressionLevel(), level);
    }
    for (int n = 0; n <= 20; ++n) {
        Move(window.m_pTM3dRSlider, n);
        EXPECT_EQ(MP_UI_GetTM3d(), n);
    }
    window.m_pUndoSaveCheckBox->click();
    // The expected value comes from the box itself, so the check holds whichever state the click
    // started from.
    EXPECT_EQ(MP_UI_GetUndoSave(), window.m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    // Although the engine already has the values, there is still something to apply.
    EXPECT_TRUE(window.m_pApplyButton->isEnabled());
    MP_UI_SetTM3d(oldTM3d);
    window.resetPagesAndApply(true, false, false, false, false);
}

TEST(OptionsWindowCalc, LuminanceSlidersKeepASumOfOne)
{
    OptionsScope scope;
    HDROptionsWindow window;
    // The moved slider keeps its value and the others share what is left of 100 in their old
    // proportion. Blue to 0 leaves 100 for red and green at 20:30, giving 40 and 60. With 50, 0, 0
    // and red to 40 the others have no proportion, so the remaining 60 is halved into 30 and 30.
    const struct {
        int r, g, b;     // before
        int moved;       // 0 red, 1 green, 2 blue
        int to;
        int expect[3];
    } cases[] = {{50, 50, 50, 0, 60, {60, 20, 20}}, {50, 0, 0, 0, 40, {40, 30, 30}},
                 {20, 30, 50, 2, 0, {40, 60, 0}}, {10, 10, 80, 1, 100, {0, 100, 0}}};
    // The order red, green, blue has to match both the "moved" index and the "expect" array.
    HDRSlider* sliders[3] = {window.m_pLuminanceRSlider, window.m_pLuminanceGSlider, window.m_pLuminanceBSlider};
    for (const auto& c : cases) {
        // The starting positions are set silently, because some rows do not add up to 100 and must
        // reach the move unbalanced.
        sliders[0]->setValueSilent(c.r);
        sliders[1]->setValueSilent(c.g);
        sliders[2]->setValueSilent(c.b);
        Move(sliders[c.moved], c.to);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sliders[i]->value(), c.expect[i]) << c.to << " slider " << i;
        // A move by hand selects entry 0, the user's own weights.
        EXPECT_EQ(window.m_pLuminancePresetsComboBox->currentIndex(), 0) << "Benutzer";
    }
    window.m_pLuminancePresetsComboBox->setCurrentIndex(3);
    // Confirms that entry 3 is the preset whose numbers follow; 21, 72 and 7 again add up to 100.
    ASSERT_EQ(window.m_pLuminancePresetsComboBox->currentText(), QStringLiteral("HDTV"));
    EXPECT_EQ(sliders[0]->value(), 21);
    EXPECT_EQ(sliders[1]->value(), 72);
    EXPECT_EQ(sliders[2]->value(), 7);
    // A null pixmap has no size to compare, so this is settled first.
    ASSERT_FALSE(window.m_pLuminanceGrayLabel->pixmap().isNull());
    EXPECT_EQ(window.m_pLuminanceGrayLabel->pixmap().size(), window.m_pLuminanceColorLabel->size());
    // From a named preset, one move of a slider must lead back to the user's entry.
    Move(sliders[2], 10);
    EXPECT_EQ(window.m_pLuminancePresetsComboBox->currentText(), QStringLiteral("Benutzer"));
}

// Before: the window's weights stayed in the engine after the window was gone, so a series loaded later
// in the same process (a bracket test after any test with a main window) weighed its luminance with them.
TEST(OptionsWindowCalc, TheEngineGetsItsLuminanceWeightsBackWhenTheWindowGoes)
{
    OptionsScope scope;
    float before[3] = {};
    MP_UI_GetLuminanceWeights(&before[0], &before[1], &before[2]);
    // Weights of the test's own make the restoring recognisable: the window has to give back what
    // the engine held before it was built, not some default.
    MP_UI_SetLuminanceWeights(0.5f, 0.3f, 0.2f);
    {
        HDROptionsWindow window;
        Move(window.m_pLuminanceRSlider, 10);
        float r = 0, g = 0, b = 0;
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        // Had the window never changed the engine, the comparison after its end would hold by
        // itself.
        ASSERT_NE(r, 0.5f) << "the window's own weights reach the engine while it is open";
    }
    float after[3] = {};
    MP_UI_GetLuminanceWeights(&after[0], &after[1], &after[2]);
    EXPECT_FLOAT_EQ(after[0], 0.5f);
    EXPECT_FLOAT_EQ(after[1], 0.3f);
    EXPECT_FLOAT_EQ(after[2], 0.2f);
    // Leaves the engine as this test found it.
    MP_UI_SetLuminanceWeights(before[0], before[1], before[2]);
}

TEST(OptionsWindowCalc, KernelShapePictureGrowsWithTheQuality)
{
    OptionsScope scope;
    HDROptionsWindow window;
    // The expected picture sizes of 40 and 95 hold for a label of this size, so a changed layout
    // stops the test here.
    ASSERT_EQ(window.m_pQualityLabel->size(), QSize(101, 101));
    Move(window.m_pQualitySlider, window.m_pQualitySlider->minimum());
    EXPECT_EQ(window.m_pQualityLabel->pixmap().size(), QSize(40, 40));
    Move(window.m_pQualitySlider, window.m_pQualitySlider->maximum());
    EXPECT_EQ(window.m_pQualityLabel->pixmap().size(), QSize(95, 95));
    window.m_pQualityLabel->setFixedSize(8, 8);
    Move(window.m_pQualitySlider, window.m_pQualitySlider->minimum());
    // In proportion, 40 of 101 pixels would be about 3 of 8. The expected 5 is larger, so a tiny
    // label still gets a picture that can be drawn.
    EXPECT_EQ(window.m_pQualityLabel->pixmap().size(), QSize(5, 5));
}

TEST(OptionsWindowCalc, ChoiceButtonsStayConsistent)
{
    OptionsScope scope;
    HDROptionsWindow window;
    // The second click hits a button that is already checked: it must stay checked, the other five
    // unchecked, and the notice comes again. The text counts from one, so button 4 is "Stufe 5".
    for (int click = 0; click < 2; ++click) {
        window.m_pSampleRateButton[4]->click();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(window.m_pSampleRateButton[i]->isChecked(), i == 4) << click << " " << i;
    }
    EXPECT_EQ(scope.TakeNotices(), QStringList(2, QStringLiteral("Achtung: Abtastdichte Stufe 5")));

    window.m_pPreviewSize1to1Button->click();
    window.m_pPreviewSizeFastButton->click();
    EXPECT_FALSE(window.m_pPreviewSize1to1Button->isChecked());
    EXPECT_TRUE(window.m_pPreviewSizeFastButton->isChecked());
    EXPECT_FALSE(window.m_pPreviewSizeSpinBox->isEnabled());
    // Unlike the sample rate buttons, this one can be released by a second click, which makes the
    // free size usable again.
    window.m_pPreviewSizeFastButton->click();
    EXPECT_TRUE(window.m_pPreviewSizeSpinBox->isEnabled());
}
