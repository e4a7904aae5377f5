// The film grain section: its reset state after construction, when its slots render (never without a
// stack object), the random value's independence of the engine generator's state, and the hand-over of
// its widgets to the render's grain stage.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/settings/interface.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render_settings.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Every test gets its own dock, built in SetUp under a temporary home. The members are destroyed
// in reverse order of declaration: the dock first, then the stack, then the home, so keep this
// order when adding one.
class Grain : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default is set before the dock is built, so its construction already runs with 0.
        MP_UI_SetProtectDefault(0);
        m_Dock = std::move(ppdocktest::Build().dock);
    }
    void TearDown() override
    {
        // The render settings are shared by the whole process, so they go back to their defaults
        // here and no grain choice reaches the next test.
        SetRenderSettings(SRenderSettings());
    }
    test_support::TempHome m_Home;
    CPostProcessing m_Stack;  // outlives the dock that may point to it
    std::unique_ptr<Dock> m_Dock;
};

TEST_F(Grain, StartsWithBothEnginesOffAndItsControlsIdle)
{
    const Dock& d = *m_Dock;
    EXPECT_FALSE(d.m_pGrainAnalogButton->isChecked());
    EXPECT_FALSE(d.m_pGrainFraktalButton->isChecked());
    EXPECT_EQ(d.m_pGrainQualityComboBox->currentIndex(), 1);
    // The expected text goes through the dock's own tr, so the comparison also holds with a
    // translation loaded.
    EXPECT_EQ(d.m_pGrainQualityComboBox->currentText(), Dock::tr("GrainQuality 2 - ausgewogen"));
    // The grain space counts from 0 while the buttons count from 1: button 2 gives 1 and button 3
    // gives 2 in the tests below.
    EXPECT_EQ(d.getGrainSpace(), 0);
    EXPECT_TRUE(d.m_pGrainAnalogFormButton1->isChecked());
    EXPECT_TRUE(d.m_pGrainAnalogMaskButton1->isChecked());
    // These controls are only disabled while both engines are off; the next group is hidden
    // altogether. The list type is spelled out because the widgets are of different classes and a
    // bare braced list would have no common type.
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             d.m_pGrainQualityComboBox, d.m_pGrainSpaceButton1, d.m_pGrainSpaceButton2, d.m_pGrainSpaceButton3,
             d.m_pGrainAnalogResetButton, d.m_pGrainFraktalResetButton, d.m_pGrainAnalogRandomButton,
             d.m_pGrainFraktalRandomButton})
        EXPECT_FALSE(w->isEnabled());
    // isHidden is asked rather than isVisible: the dock is never shown here, so isVisible would be
    // false for every child and prove nothing.
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             d.m_pGrainAnalogProtectComboBox, d.m_pGrainAnalogISOSlider, d.m_pGrainAnalogSizeSlider,
             d.m_pGrainAnalogFormButton1, d.m_pGrainAnalogMaskButton4, d.m_pGrainFraktalProtectComboBox,
             d.m_pGrainFraktalISOSlider, d.m_pGrainFraktalIterationSlider, d.m_pGrainAnalogFormLabel,
             d.m_pGrainAnalogMaskLabel})
        EXPECT_TRUE(w->isHidden());
    // The start values stand in the same order as the sliders below: classic strength and size,
    // then fractal strength and iterations.
    const int values[4] = {100, 10, 200, 50};
    const HDRSlider* sliders[4] = {d.m_pGrainAnalogISOSlider, d.m_pGrainAnalogSizeSlider, d.m_pGrainFraktalISOSlider,
                                   d.m_pGrainFraktalIterationSlider};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sliders[i]->value(), values[i]) << i;
}

TEST_F(Grain, SlotsRenderWhenThePictureChanges)
{
    // The stack has to be set before the first click, since without one the slots request no
    // render. The counts below add up through the whole test.
    m_Dock->setPostProcessing(&m_Stack);
    QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);

    m_Dock->m_pGrainAnalogButton->click();
    EXPECT_EQ(renders.count(), 1);
    EXPECT_TRUE(m_Dock->m_pGrainAnalogResetButton->isEnabled());
    EXPECT_TRUE(m_Dock->m_pGrainAnalogRandomButton->isEnabled());
    EXPECT_TRUE(m_Dock->m_pGrainSpaceButton2->isEnabled());
    EXPECT_FALSE(m_Dock->m_pGrainAnalogISOSlider->isHidden());

    m_Dock->m_pGrainSpaceButton2->click();
    EXPECT_EQ(renders.count(), 2);
    m_Dock->m_pGrainSpaceButton2->click();  // the checked choice again changes nothing
    EXPECT_EQ(renders.count(), 2);
    EXPECT_EQ(m_Dock->getGrainSpace(), 1);

    m_Dock->m_pGrainAnalogResetButton->click();
    // The whole reset costs one render, although it also switches the grain off and disables its
    // own button.
    EXPECT_EQ(renders.count(), 3);
    EXPECT_FALSE(m_Dock->m_pGrainAnalogButton->isChecked());
    EXPECT_FALSE(m_Dock->m_pGrainAnalogResetButton->isEnabled());

    // A moved strength alone enables the reset, whose click renders nothing while the grain is off.
    m_Dock->m_pGrainAnalogISOSlider->innerSlider()->setValue(110);
    // A strength moved from 100 to 110 requests a render even though the classic grain is off at
    // this point.
    EXPECT_EQ(renders.count(), 4);
    EXPECT_TRUE(m_Dock->m_pGrainAnalogResetButton->isEnabled());
    m_Dock->m_pGrainAnalogResetButton->click();
    EXPECT_EQ(renders.count(), 4);
    EXPECT_EQ(m_Dock->m_pGrainAnalogISOSlider->value(), 100);

    m_Dock->m_pGrainFraktalButton->click();
    EXPECT_TRUE(m_Dock->m_pGrainFraktalResetButton->isEnabled());
    m_Dock->m_pGrainFraktalResetButton->click();
    // The count goes from 4 to 5 when the fractal grain is switched on and to 6 with its reset,
    // which renders because that grain was on.
    EXPECT_EQ(renders.count(), 6);
    EXPECT_FALSE(m_Dock->m_pGrainFraktalResetButton->isEnabled());
}

// The information area's grain entries follow the reset buttons; the classic entry's clear button resets
// the classic grain.
TEST_F(Grain, InformationAreaFollowsTheResetButtons)
{
    // No stack is set in this test: the entries follow the state of the widgets, not the renders.
    EXPECT_FALSE(m_Dock->expertInfoRowShown(Dock::eINFO_GRAIN_ANALOG));
    m_Dock->m_pGrainAnalogButton->click();
    m_Dock->m_pGrainFraktalButton->click();
    EXPECT_TRUE(m_Dock->expertInfoRowShown(Dock::eINFO_GRAIN_ANALOG));
    EXPECT_TRUE(m_Dock->expertInfoRowShown(Dock::eINFO_GRAIN_FRAKTAL));
    // The clear button acts on its own entry only, so the fractal entry, switched on as well, must
    // still be shown afterwards.
    m_Dock->m_ExpertInfoRows[Dock::eINFO_GRAIN_ANALOG].clear->click();
    EXPECT_FALSE(m_Dock->m_pGrainAnalogButton->isChecked());
    EXPECT_FALSE(m_Dock->expertInfoRowShown(Dock::eINFO_GRAIN_ANALOG));
    EXPECT_TRUE(m_Dock->expertInfoRowShown(Dock::eINFO_GRAIN_FRAKTAL));
}

TEST_F(Grain, WithoutAStackObjectNoSlotRenders)
{
    QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
    // Both engines go on first, because click() does nothing on a button that is disabled and the
    // controls below would otherwise stay untouched.
    m_Dock->m_pGrainAnalogButton->click();
    m_Dock->m_pGrainFraktalButton->click();
    for (QPushButton* b : {static_cast<QPushButton*>(m_Dock->m_pGrainSpaceButton3),
                           static_cast<QPushButton*>(m_Dock->m_pGrainAnalogFormButton4),
                           static_cast<QPushButton*>(m_Dock->m_pGrainAnalogMaskButton2),
                           static_cast<QPushButton*>(m_Dock->m_pGrainAnalogRandomButton),
                           static_cast<QPushButton*>(m_Dock->m_pGrainFraktalRandomButton),
                           static_cast<QPushButton*>(m_Dock->m_pGrainAnalogResetButton),
                           static_cast<QPushButton*>(m_Dock->m_pGrainFraktalResetButton)})
        b->click();
    m_Dock->m_pGrainQualityComboBox->setCurrentIndex(2);
    m_Dock->m_pGrainAnalogProtectComboBox->setCurrentIndex(2);
    m_Dock->m_pGrainFraktalISOSlider->innerSlider()->setValue(300);
    EXPECT_EQ(renders.count(), 0);
    // The widgets still take the input without a stack: the third space button leaves 2 here, so
    // the missing renders do not come from ignored clicks.
    EXPECT_EQ(m_Dock->getGrainSpace(), 2);
}

TEST_F(Grain, RandomValueDoesNotDependOnTheGeneratorsState)
{
    // The second pass draws seven numbers first, which moves the generator on; the click must
    // still give the same value.
    for (int draws : {0, 7}) {
        for (int i = 0; i < draws; ++i) MP_Random();
        // Both passes start from the same 0.5, so the result of the first cannot influence the
        // second.
        m_Dock->m_pGrainFraktalRandomValue = 0.5f;
        // The slot is called directly because the random button is disabled while the fractal
        // grain is off, and a click on it would do nothing.
        m_Dock->GrainFraktalRandomButtonClicked();
        EXPECT_EQ(m_Dock->m_pGrainFraktalRandomValue, 28798.0f / 32767.0f) << draws;
    }
}

// Classic grain in HSL with form 3, the shadows and the finest quality runs three HSL passes, each with a
// third of the dock's strength and the dock's size; the fractal grain stays out while it is off.
TEST_F(Grain, RenderRunsTheGrainOfTheDocksWidgets)
{
    // The classic grain is switched on first, as the space buttons and the quality box are
    // disabled until then.
    m_Dock->m_pGrainAnalogButton->click();
    m_Dock->m_pGrainSpaceButton3->click();
    m_Dock->m_pGrainAnalogFormButton3->click();
    m_Dock->m_pGrainAnalogMaskButton3->click();
    m_Dock->m_pGrainQualityComboBox->setCurrentIndex(2);
    m_Dock->m_pGrainAnalogISOSlider->innerSlider()->setValue(640);
    m_Dock->m_pGrainAnalogProtectComboBox->setCurrentIndex(2);
    const SRenderSettings& settings = m_Dock->renderSettings();
    // The settings do not simply carry the widgets' numbers: with form button 3 in the third space
    // the form index is 6, and entry 2 of the protect box arrives as 1, while mask button 3 stays
    // 3.
    EXPECT_EQ(settings.grainFormIndex, 6);
    EXPECT_EQ(settings.grainMaskButton, 3);
    EXPECT_EQ(settings.grainNaturalProtect, 1);
    EXPECT_FALSE(settings.grainFractal);

    // The runner is handed to no one, so it has to exist before ApplyFilmGrain is called in order
    // to record its runs.
    model_test::RecordingRunner runner;
    std::vector<uint16_t> image(4 * 4 * 3, 30000);
    SRenderSettings unprotected = settings;
    unprotected.grainNaturalProtect = 0;  // no series is attached to build a mask from
    CPostProcessing stack;
    stack.ApplyFilmGrain(4, 4, image.data(), 4, 4, unprotected);
    // This is an assertion because the loop below would pass without checking anything if no run
    // had been recorded.
    ASSERT_EQ(runner.Names(), (std::vector<std::string>(3, "MP_calcPixelAnalogHSLGrain")));
    for (const model_test::SRun& run : runner.m_Runs) {
        // Strength 640 amounts to 0.1 in total, so each of the three passes gets about 0.0333. The
        // size slider is still at its start value 10, which arrives undivided as 0.1.
        EXPECT_FLOAT_EQ(run.Control(1), 0.1f / 3.0f);
        EXPECT_FLOAT_EQ(run.Control(2), 0.1f);
    }
}

}  // namespace
