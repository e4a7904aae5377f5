// The hidden light effect section: the three exclusive mode buttons and the engine's multiple mode, the
// render only on a real change, the detail protection pushed into the engine, and the project reset.
#include <gtest/gtest.h>

#include <QSettings>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "engine/core/settings/image.h"
#include "engine/core/settings/record.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Mode and edge protection are engine globals behind the MP_UI functions and outlive the dock.
// TearDown therefore puts both back to zero, or the next test would not start from mode 0, which
// the first test checks before it clicks.
class LightEffectAssistant : public ::testing::Test {
protected:
    void SetUp() override { m_Dock = std::move(ppdocktest::Build().dock); }
    void TearDown() override
    {
        MP_UI_SetTonemappingMultiple(0);
        MP_UI_SetTMEdgeProtect(0.0f);
    }
    QList<bool> Checked() const
    {
        // The states come in array order, so position i belongs to mode i and the list compares
        // directly with an expected one.
        QList<bool> checked;
        for (const QPushButton* button : m_Dock->m_pTonemappingMultipleButton) checked << button->isChecked();
        return checked;
    }
    std::unique_ptr<Dock> m_Dock;
};

TEST_F(LightEffectAssistant, ModeButtonsSetTheEngineModeAndRenderOnlyOnAChange)
{
    EXPECT_TRUE(m_Dock->m_pTonemappingMultipleGroupBox->isHidden());
    EXPECT_TRUE(m_Dock->m_pTonemappingEdgeProtectSlider->isHidden());
    EXPECT_EQ(MP_UI_GetTonemappingMultiple(), 0);
    // The rows run in order on one dock and each starts where the last one ended. The second row
    // clicks mode 1 while it is already set and so expects no render; reordering rows changes the
    // expected counts.
    const struct {
        int click;
        int mode;
        int renders;
    } cases[] = {{1, 1, 1}, {1, 1, 0}, {2, 2, 1}, {0, 0, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.click * 10 + c.mode);
        QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
        m_Dock->m_pTonemappingMultipleButton[c.click]->click();
        EXPECT_EQ(MP_UI_GetTonemappingMultiple(), c.mode);
        QList<bool> expected = {false, false, false};
        expected[c.mode] = true;
        EXPECT_EQ(Checked(), expected);
        EXPECT_EQ(renders.count(), c.renders);
    }
}

TEST_F(LightEffectAssistant, ButtonsShowTheEngineModeAndTageslichtForAnOutsideMode)
{
    // The mode is set behind the dock's back, so the buttons are stale until the update call.
    // Modes 7 and -1 have no button and fall back to the first one.
    const struct {
        int mode;
        QList<bool> checked;
    } cases[] = {{2, {false, false, true}}, {1, {false, true, false}}, {7, {true, false, false}},
                 {-1, {true, false, false}}};
    for (const auto& c : cases) {
        MP_UI_SetTonemappingMultiple(c.mode);
        QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
        m_Dock->updateTonemappingMultipleButtons();
        EXPECT_EQ(Checked(), c.checked) << c.mode;
        EXPECT_EQ(renders.count(), 0);
    }
}

TEST_F(LightEffectAssistant, DetailProtectionReachesTheEngine)
{
    // The multiplier is the slider value over 100. The exponent falls from 1 at value 0 to 0.3 at
    // value 100; value 50 gives 1 - 0.7 * 0.757858, about 0.4695.
    const struct {
        int value;
        float mul;
        float exponent;
    } cases[] = {{100, 1.0f, 0.3f}, {0, 0.0f, 1.0f}, {50, 0.5f, 1.0f - 0.7f * 0.757858f}};
    for (const auto& c : cases) {
        QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
        // A Qt slider signals only a changed value, so neighbouring rows must differ to get their
        // one render each.
        m_Dock->m_pTonemappingEdgeProtectSlider->innerSlider()->setValue(c.value);
        EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), c.mul) << c.value;
        EXPECT_NEAR(MP_UI_GetTMEdgeProtectExp(), c.exponent, 1e-5f) << c.value;
        EXPECT_EQ(renders.count(), 1);
    }
}

TEST_F(LightEffectAssistant, OpeningAProjectReturnsToDaylightWhateverItHeld)
{
    QTemporaryDir dir;
    QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    // Both settings leave their defaults first; otherwise the reset after loading could not be
    // told from a state that never changed.
    m_Dock->m_pTonemappingMultipleButton[2]->click();
    m_Dock->m_pTonemappingEdgeProtectSlider->innerSlider()->setValue(40);
    m_Dock->SaveProject(&project, dir.path());
    // Saving writes the real state, mode 2 and the slider's 40 as 0.4, so the zeros after loading
    // come from LoadProject and not from an empty file.
    EXPECT_EQ(project.value(QStringLiteral("PostProcessingDock/TonemappingMultipleMode")).toInt(), 2);
    EXPECT_FLOAT_EQ(project.value(QStringLiteral("PostProcessingDock/TonemappingEdgeProtectExponent")).toFloat(), 0.4f);

    QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
    m_Dock->LoadProject(&project, dir.path());
    EXPECT_EQ(MP_UI_GetTonemappingMultiple(), 0);
    EXPECT_EQ(Checked(), QList<bool>({true, false, false}));
    EXPECT_EQ(m_Dock->m_pTonemappingEdgeProtectSlider->value(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.0f);
}

}  // namespace
