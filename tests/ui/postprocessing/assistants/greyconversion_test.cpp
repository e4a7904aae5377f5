// The hidden grey conversion section: the colour filter buttons, the reset button's state, the 400 ms key
// interval of its sliders, the hand-over to an adopted preset and the project keys.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "model/postprocessing/postprocessing.h"
#include "tests/fake_clock.h"
#include "tests/temp_home.h"
#include "tests/ui/presets/presets_test_support.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetentry.h"
#include "ui/presets/presetsdock.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Each test starts with a freshly built dock whose filter is neutral: hue 180 and intensity 0. No
// stack object is set, and the slots of this section request their renders all the same.
class GreyConversionAssistant : public ::testing::Test {
protected:
    void SetUp() override { m_Dock = std::move(ppdocktest::Build().dock); }
    std::unique_ptr<Dock> m_Dock;
};

TEST_F(GreyConversionAssistant, FilterButtonsSetHueAndIntensityWithOneRenderEach)
{
    Dock& d = *m_Dock;
    // The section stays hidden throughout. The tests can still use it, because click() and
    // setValue() need no visible widget.
    EXPECT_TRUE(d.m_pGreyConversionGroupBox->isHidden());
    EXPECT_FALSE(d.m_pFarbfilterResetButton->isEnabled());
    // Buttons in order white, red, orange, yellow, green, cyan, blue, violet; then the reset button.
    const struct {
        QPushButton* button;
        int hue;
        int intensity;
        // The expected state of the reset button after the click: on for everything but the
        // neutral pair 180 and 0.
        bool reset;
    } cases[] = {
        {d.m_pFarbfilterButton[4], 120, 100, true}, {d.m_pFarbfilterButton[1], 0, 100, true},
        {d.m_pFarbfilterButton[2], 30, 100, true},  {d.m_pFarbfilterButton[3], 60, 100, true},
        {d.m_pFarbfilterButton[5], 180, 100, true}, {d.m_pFarbfilterButton[6], 240, 100, true},
        {d.m_pFarbfilterButton[7], 300, 100, true}, {d.m_pFarbfilterButton[0], 180, 0, false},
        {d.m_pFarbfilterButton[1], 0, 100, true},   {d.m_pFarbfilterResetButton, 180, 0, false},
    };
    // The cases build on each other, so their order matters. White comes after violet and has to
    // bring 300 and 100 back to neutral; red is then chosen once more so that the final reset has
    // something to undo.
    for (const auto& c : cases) {
        // The trace packs both numbers into one: green shows as 120100, white as 180000.
        SCOPED_TRACE(c.hue * 1000 + c.intensity);
        // A disabled button would swallow the click and leave the values of the case before.
        c.button->setEnabled(true);
        // A new spy for each case counts from 0. One render is expected although a filter button
        // may move two sliders.
        QSignalSpy renders(&d, &Dock::updateCurrentPostProcessing);
        c.button->click();
        EXPECT_EQ(d.m_pGreyScaleColorSlider->value(), c.hue);
        EXPECT_EQ(d.m_pGreyScaleIntensitySlider->value(), c.intensity);
        EXPECT_EQ(d.m_pFarbfilterResetButton->isEnabled(), c.reset);
        EXPECT_EQ(renders.count(), 1);
    }
}

TEST_F(GreyConversionAssistant, ResetButtonFollowsTheSliders)
{
    Dock& d = *m_Dock;
    // Moved as by the user: the slider's slot renders and updates the reset button.
    d.m_pGreyScaleColorSlider->innerSlider()->setValue(170);
    // The hue slider spans 360 degrees, so 170 gives 170 / 360, about 0.472.
    EXPECT_NEAR(d.m_pGreyScaleColorSlider->valueRel(), 0.472f, 0.001f);
    EXPECT_TRUE(d.m_pFarbfilterResetButton->isEnabled());
    // The button compares values and does not remember that something was moved: back at 180 with
    // intensity 0 it goes off again.
    d.m_pGreyScaleColorSlider->innerSlider()->setValue(180);
    EXPECT_FALSE(d.m_pFarbfilterResetButton->isEnabled());
    // Intensity alone is enough to enable the reset, even at the neutral hue.
    d.m_pGreyScaleIntensitySlider->innerSlider()->setValue(10);
    EXPECT_TRUE(d.m_pFarbfilterResetButton->isEnabled());
}

TEST_F(GreyConversionAssistant, EveryPresetTakesTheValuesAndThePreviewsAreRefreshedOncePerClick)
{
    // The temporary home and the two preset files must be in place before the presets dock is
    // constructed.
    test_support::TempHome home;
    presets_test::SystemFolder system;
    presets_test::WritePreset(system.File(QStringLiteral("quorrelpp_v3_001.ini")), QStringLiteral("vintage"),
                              QStringLiteral("Alt"));
    presets_test::WritePreset(system.File(QStringLiteral("quorrelpp_v3_002.ini")), QStringLiteral("lomo"),
                              QStringLiteral("Bunt"));
    HDRPresetsDockWidget presets(QStringLiteral("Voreinstellungen"));
    // Without this assertion the loop at the end would also pass with no preset at all.
    ASSERT_EQ(presets.presetGroupBoxes().size(), 2);
    // Only the difference is checked later, so timer starts during construction do not matter.
    const int starts = presets.previewTimerStarts();
    m_Dock->m_pFarbfilterButton[4]->click();  // green
    m_Dock->m_pFarbfilterButton[1]->click();  // red
    EXPECT_EQ(presets.previewTimerStarts(), starts + 2);
    for (const HDRPresetGroupBox* box : presets.presetGroupBoxes()) {
        // The last click counts: red is hue 0, where green would have left 120 / 360. The
        // intensity of 100 is stored as a fraction of 300.
        EXPECT_FLOAT_EQ(box->preset()->m_fGreyScale1, 0.0f);
        EXPECT_FLOAT_EQ(box->preset()->m_fGreyScale2, 100.0f / 300.0f);
    }
}

TEST_F(GreyConversionAssistant, AdoptedPresetTakesBothFractions)
{
    m_Dock->m_pFarbfilterButton[6]->click();  // blue
    CPostProcessing preset;
    m_Dock->applySettingsToPreset(&preset);
    // The preset gets fractions of the slider ranges, not degrees: blue is 240 / 360, about 0.667.
    EXPECT_FLOAT_EQ(preset.m_fGreyScale1, 240.0f / 360.0f);
    EXPECT_FLOAT_EQ(preset.m_fGreyScale2, 100.0f / 300.0f);
}

TEST_F(GreyConversionAssistant, ProjectFractionsComeBackAsSliderValuesAndMissingKeysGiveNeutral)
{
    QTemporaryDir dir;
    QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    m_Dock->m_pFarbfilterButton[4]->click();  // green: hue 1/3, intensity 100 of 300
    m_Dock->SaveProject(&project, dir.path());
    EXPECT_NEAR(project.value(QStringLiteral("PostProcessingDock/GreyScaleColor")).toFloat(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(project.value(QStringLiteral("PostProcessingDock/GreyScaleSaturation")).toFloat(), 1.0f / 3.0f, 1e-6f);

    // A second, untouched dock does the loading, so the values can only come from the project.
    std::unique_ptr<Dock> other = std::move(ppdocktest::Build().dock);
    QSignalSpy renders(other.get(), &Dock::updateCurrentPostProcessing);
    other->LoadProject(&project, dir.path());
    EXPECT_EQ(other->m_pGreyScaleColorSlider->value(), 120);
    EXPECT_EQ(other->m_pGreyScaleIntensitySlider->value(), 100);
    EXPECT_TRUE(other->m_pFarbfilterResetButton->isEnabled());

    // Only the intensity key is removed, yet the hue falls back to 180 as well although its key
    // still holds 1/3: the pair is taken completely or not at all.
    project.remove(QStringLiteral("PostProcessingDock/GreyScaleSaturation"));
    other->LoadProject(&project, dir.path());
    EXPECT_EQ(other->m_pGreyScaleColorSlider->value(), 180);
    EXPECT_EQ(other->m_pGreyScaleIntensitySlider->value(), 0);
    EXPECT_FALSE(other->m_pFarbfilterResetButton->isEnabled());
}

// A held arrow key moves an assistant slider at most once per 400 ms.
TEST_F(GreyConversionAssistant, HiddenSectionSlidersTakeKeysAtMostEvery400Ms)
{
    // The fake clock stands still unless it is advanced, so the interval can be tested to the
    // millisecond without waiting.
    test_clock::FakeClock clock;
    const Dock& d = *m_Dock;
    for (HDRSlider* slider : {d.m_pGreyScaleColorSlider, d.m_pGreyScaleIntensitySlider, d.m_pTonemappingEdgeProtectSlider,
                              d.m_pStructureDetectionValueSlider[0], d.m_pStructureDetectionValueSlider[3],
                              d.m_pStructureDetectionValueSmoothSlider}) {
        // Starting at 50 leaves room for a step to the right, so a value that stays the same means
        // a refused key.
        slider->setValueSilent(50);
        QSlider* inner = slider->innerSlider();
        QTest::keyClick(inner, Qt::Key_Right);
        const int first = slider->value();
        EXPECT_NE(first, 50);
        clock.Advance(399);
        QTest::keyClick(inner, Qt::Key_Right);
        EXPECT_EQ(slider->value(), first);
        // This makes exactly 400 ms since the accepted key, so the limit itself is already
        // allowed. It also shows that the refused key at 399 ms did not start the interval again.
        clock.Advance(1);
        QTest::keyClick(inner, Qt::Key_Right);
        EXPECT_NE(slider->value(), first);
        // The long pause lets the interval run out before the next slider's first key, which has
        // to be accepted.
        clock.Advance(1000);
    }
}

}  // namespace
