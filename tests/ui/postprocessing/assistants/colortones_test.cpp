// The colour tones section: the eight tones with their slider values and colours, the reset, the colour
// helpers, the saturation groove, renders only with a stack object, the hand-over of the widgets to the
// render's colour tones stage, a project that stores a tone, and the key interval of the finishing sliders.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render_settings.h"
#include "tests/fake_clock.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Checks the colour tones from the button click to the operator that tints the image. A click on a
// tone fills the opacity, saturation and hue sliders; the dock derives the tone colour and its
// complement from the hue, and the render settings carry the result to the stage of
// CPostProcessing. The tests look at these steps one by one, and also at a stored project and at
// the key interval of the sliders. The render settings are shared by the whole process, so
// TearDown puts the defaults back after each test.
class ColorTones : public ::testing::Test {
protected:
    void SetUp() override { m_Dock = std::move(ppdocktest::Build().dock); }
    void TearDown() override
    {
        // Runs while the dock and the stack still exist, since the fixture's members are destroyed
        // only after TearDown.
        SetRenderSettings(SRenderSettings());
    }
    // Declared first, so it is set up before the dock is built and removed only after the dock and
    // the stack are gone.
    test_support::TempHome m_Home;
    CPostProcessing m_Stack;  // outlives the dock that may point to it
    std::unique_ptr<Dock> m_Dock;
};

TEST_F(ColorTones, EachToneSetsItsValuesAndColours)
{
    // The colours follow from the hue in degrees, with channels between 0.1 and 1. Hue 222 lies 42
    // degrees past cyan, so green is 1 - 0.9 * 42 / 60 = 0.37. The complement lies 180 degrees
    // away at hue 42, where green is 0.1 + 0.9 * 42 / 60 = 0.73.
    const struct {
        int opacity, saturation, hue;
        float colour[3], complement[3];
    } tones[8] = {
        {50, 50, 24, {1.0f, 0.46f, 0.1f}, {0.1f, 0.64f, 1.0f}},  {75, 75, 222, {0.1f, 0.37f, 1.0f}, {1.0f, 0.73f, 0.1f}},
        {50, 35, 90, {0.55f, 1.0f, 0.1f}, {0.55f, 0.1f, 1.0f}},  {50, 60, 180, {0.1f, 1.0f, 1.0f}, {1.0f, 0.1f, 0.1f}},
        {40, 60, 144, {0.1f, 1.0f, 0.46f}, {1.0f, 0.1f, 0.64f}}, {60, 25, 270, {0.55f, 0.1f, 1.0f}, {0.55f, 1.0f, 0.1f}},
        {50, 40, 57, {1.0f, 0.955f, 0.1f}, {0.1f, 0.145f, 1.0f}}, {50, 35, 10, {1.0f, 0.25f, 0.1f}, {0.1f, 0.85f, 1.0f}},
    };
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // There is no reset between the tones, so each click also has to replace all values of the
        // tone before it.
        m_Dock->colorTonesButton(n)->click();
        EXPECT_EQ(m_Dock->getColorTonesType(), n);
        EXPECT_EQ(m_Dock->m_pColorTonesOpacitySlider->value(), tones[n - 1].opacity);
        EXPECT_EQ(m_Dock->m_pColorTonesSaturationSlider->value(), tones[n - 1].saturation);
        EXPECT_EQ(m_Dock->m_pColorTonesHueSlider->value(), tones[n - 1].hue);
        EXPECT_EQ(m_Dock->m_pColorTonesOpacitySlider->defaultValue(), tones[n - 1].opacity);
        float c[6];
        // The first three outputs are the tone's colour, the last three its complement.
        m_Dock->getColorTonesColors(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(c[i], tones[n - 1].colour[i], 1e-5f) << i;
            EXPECT_NEAR(c[3 + i], tones[n - 1].complement[i], 1e-5f) << i;
        }
        // Clicking one tone must release the other seven, as only one can be active.
        for (int other = 1; other <= 8; ++other) EXPECT_EQ(m_Dock->colorTonesButton(other)->isChecked(), other == n);
    }
}

TEST_F(ColorTones, ResetRemovesTheToneAndHidesItsControls)
{
    m_Dock->m_pColorTonesButton3->click();
    // isHidden() reads the widget's own hide flag, so the check does not depend on whether the
    // dock is on screen.
    EXPECT_FALSE(m_Dock->m_pColorTonesHueSlider->isHidden());
    EXPECT_FALSE(m_Dock->m_pColorTonesProtectLabel->isHidden());
    m_Dock->m_pColorTonesProtectComboBox->setCurrentIndex(2);
    m_Dock->m_pColorTonesResetButton->click();
    EXPECT_EQ(m_Dock->getColorTonesType(), 0);
    for (HDRSlider* slider : {m_Dock->m_pColorTonesOpacitySlider, m_Dock->m_pColorTonesSaturationSlider,
                              m_Dock->m_pColorTonesHueSlider}) {
        EXPECT_EQ(slider->value(), 0);
        // The default has to go back as well, or a slider reset would bring back the preset of the
        // removed tone.
        EXPECT_EQ(slider->defaultValue(), 0);
        EXPECT_TRUE(slider->isHidden());
    }
    EXPECT_EQ(m_Dock->m_pColorTonesProtectComboBox->currentIndex(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{m_Dock->m_pColorTonesSpacer1, m_Dock->m_pColorTonesSpacer2,
                                                      m_Dock->m_pColorTonesProtectLabel,
                                                      m_Dock->m_pColorTonesProtectComboBox})
        EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(m_Dock->m_pColorTonesResetButton->isEnabled());
}

TEST_F(ColorTones, ColourHelpersKeepTheWheelEndsAndBlack)
{
    // Half of the 360 degree range is hue 180, cyan, with red as its complement. No tone is chosen
    // here: the colours come from the slider alone.
    m_Dock->m_pColorTonesHueSlider->setValueRel(0.5f);
    float c[6];
    m_Dock->getColorTonesColors(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    const float cyanRed[6] = {0.1f, 1.0f, 1.0f, 1.0f, 0.1f, 0.1f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(c[i], cyanRed[i]) << i;
    // The far end is 360 degrees and has to give the same red as 0, without falling out of the
    // last sector of the wheel.
    m_Dock->m_pColorTonesHueSlider->setValueRel(1.0f);
    float r = 0.0f, b = 0.0f;
    m_Dock->getColorTonesColors(&r, nullptr, &b, nullptr, nullptr, nullptr);  // null outputs are skipped
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.1f);

    // The outputs start at -1 so that a value the helper did not write shows up. Black has length
    // 0 and cannot be normalised, so it must come back as exact zeros.
    float out[3] = {-1.0f, -1.0f, -1.0f};
    Dock::saturateColorTone(0.0f, 0.0f, 0.0f, 0.5f, &out[0], &out[1], &out[2]);
    for (float v : out) EXPECT_EQ(v, 0.0f);
    // Full saturation normalises the colour itself; none gives nearly grey of unit length.
    Dock::saturateColorTone(1.0f, 0.1f, 0.1f, 0.99f, &out[0], &out[1], &out[2]);
    // The colour (1, 0.1, 0.1) has the length sqrt(1 + 0.01 + 0.01) = sqrt(1.02), so red ends at
    // about 0.990 and green at 0.099.
    EXPECT_NEAR(out[0], 1.0f / std::sqrt(1.02f), 1e-3f);
    EXPECT_NEAR(out[1], 0.1f / std::sqrt(1.02f), 1e-3f);
    Dock::saturateColorTone(1.0f, 0.1f, 0.1f, 0.0f, &out[0], &out[1], &out[2]);
    EXPECT_NEAR(out[0] * out[0] + out[1] * out[1] + out[2] * out[2], 1.0f, 1e-5f);
    // Even without saturation a trace of the tone stays: green is 0.977 of red, not equal to it.
    EXPECT_NEAR(out[1] / out[0], 0.977f, 1e-3f);
}

TEST_F(ColorTones, SaturationGrooveRunsFromGreyToTheTone)
{
    m_Dock->m_pColorTonesButton4->click();  // hue 180: cyan
    // The end colours are unit length colours times 255, cut to whole numbers. Cyan (0.1, 1, 1)
    // has length 1.418, so red is 17.99, hex 11, and green and blue are 179.9, hex b3. The grey
    // end keeps the small rest of the tone, 90 against 94.
    EXPECT_TRUE(m_Dock->m_pColorTonesSaturationSlider->innerSlider()->styleSheet().contains(
        QStringLiteral("stop:0.0 #909494, stop:1.0 #11b3b3")))
        << m_Dock->m_pColorTonesSaturationSlider->innerSlider()->styleSheet().toStdString();
}

TEST_F(ColorTones, SlotsRenderOnlyWithAStackObject)
{
    // The spy counts the render requests of the dock; without a stack object the widgets may
    // change but nothing is requested.
    QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
    m_Dock->m_pColorTonesButton1->click();
    m_Dock->m_pColorTonesProtectComboBox->setCurrentIndex(2);
    m_Dock->m_pColorTonesResetButton->click();
    EXPECT_EQ(renders.count(), 0);

    m_Dock->setPostProcessing(&m_Stack);
    m_Dock->m_pColorTonesButton1->click();
    // The count is 1 after the click, so attaching the stack has not asked for a render by itself.
    EXPECT_EQ(renders.count(), 1);
    EXPECT_TRUE(m_Stack.m_bChanged);
    EXPECT_TRUE(m_Stack.m_bDockEdit);
    m_Dock->m_pColorTonesProtectComboBox->setCurrentIndex(2);
    EXPECT_EQ(renders.count(), 2);
    m_Dock->m_pColorTonesResetButton->click();
    EXPECT_EQ(renders.count(), 3);
}

// The dock's widgets reach the render's stage through the render settings: tone 4 tints once, with its
// hue colour saturated by the dock's saturation.
TEST_F(ColorTones, RenderTintsWithTheDocksColours)
{
    m_Dock->m_pColorTonesButton4->click();
    const SRenderSettings& settings = m_Dock->renderSettings();
    EXPECT_EQ(settings.colorTonesType, 4);
    EXPECT_FLOAT_EQ(settings.colorTonesOpacity, m_Dock->getColorTonesOpacity());
    EXPECT_FLOAT_EQ(settings.colorTonesSaturation, m_Dock->getColorTonesSaturation());
    float r, g, b;
    m_Dock->getColorTonesColors(&r, &g, &b, nullptr, nullptr, nullptr);
    float expected[3];
    Dock::saturateColorTone(r, g, b, m_Dock->getColorTonesSaturation(), &expected[0], &expected[1], &expected[2]);

    // Has to exist before the stage is called, because the check below reads the operator runs
    // from it.
    model_test::RecordingRunner runner;
    // 4 by 4 pixels with three 16 bit channels each.
    std::vector<uint16_t> image(4 * 4 * 3, 30000);
    CPostProcessing stack;
    stack.ApplyColorTones(4, 4, image.data(), 4, 4, settings.colorTonesType, settings.colorTonesOpacity,
                          settings.colorTonesSaturation, settings);
    // This stops the test unless there was exactly one run, so m_Runs[0] below is valid.
    ASSERT_EQ(runner.Names(), std::vector<std::string>{"MP_calcPixelSepia"});
    // The tint colour sits in three consecutive controls starting at 2, in the order red, green,
    // blue.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(runner.m_Runs[0].Control(1, 2 + i), expected[i]) << i;
}

TEST_F(ColorTones, ProjectWithAToneShowsItsStoredValues)
{
    QTemporaryDir dir;
    QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    // The tone is stored as a flag under its number. The saturation key, slider 2, is left out on
    // purpose of the check further down.
    project.setValue(QStringLiteral("PostProcessingDock/ColorTonesTyp6"), true);
    project.setValue(QStringLiteral("PostProcessingDock/ColorTonesSlider1"), 0.3);
    project.setValue(QStringLiteral("PostProcessingDock/ColorTonesSlider3"), 0.5);
    // The same QSettings object is read that was just written, so the values need not reach the
    // disk first.
    m_Dock->LoadProject(&project, dir.path());
    EXPECT_EQ(m_Dock->getColorTonesType(), 6);
    EXPECT_FALSE(m_Dock->m_pColorTonesHueSlider->isHidden());
    EXPECT_FALSE(m_Dock->m_pColorTonesProtectComboBox->isHidden());
    EXPECT_TRUE(m_Dock->m_pColorTonesResetButton->isEnabled());
    EXPECT_EQ(m_Dock->m_pColorTonesOpacitySlider->value(), 30);
    // The stored value is relative to the slider's range: 0.5 of 360 degrees gives 180.
    EXPECT_EQ(m_Dock->m_pColorTonesHueSlider->value(), 180);
    EXPECT_EQ(m_Dock->m_pColorTonesSaturationSlider->value(), 0);  // not the tone's preset 25
    EXPECT_EQ(m_Dock->renderSettings().colorTonesType, 6);
}

// A held arrow key moves a finishing slider at most once every 400 ms.
TEST_F(ColorTones, FinishingSlidersTakeAKeyEvery400Ms)
{
    test_clock::FakeClock clock;
    for (HDRSlider* slider :
         {m_Dock->m_pColorTonesHueSlider, m_Dock->m_pColorTonesSaturationSlider, m_Dock->m_pColorTonesOpacitySlider,
          m_Dock->m_pGrainAnalogISOSlider, m_Dock->m_pGrainAnalogSizeSlider, m_Dock->m_pGrainFraktalISOSlider,
          m_Dock->m_pGrainFraktalIterationSlider, m_Dock->m_pHSLBlendSlider}) {
        SCOPED_TRACE(slider->getTitle().toStdString());
        QSlider* inner = slider->innerSlider();
        // Starts at the lower end so that a step to the right always has room to show.
        inner->setValue(inner->minimum());
        auto press = [&] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(inner, &key);
        };
        // One second is well over the interval, so the first press counts whatever was pressed
        // before.
        clock.Advance(1000.0);
        press();
        const int once = inner->value();
        // The step differs between these sliders, so only the movement is checked, not its size.
        EXPECT_GT(once, inner->minimum());
        clock.Advance(399.0);
        press();
        EXPECT_EQ(inner->value(), once);
        // Now 400 ms have passed since the last accepted press. The refused press at 399 ms must
        // not restart the interval, or this one would be refused too.
        clock.Advance(1.0);
        press();
        EXPECT_GT(inner->value(), once);
    }
}

}  // namespace
