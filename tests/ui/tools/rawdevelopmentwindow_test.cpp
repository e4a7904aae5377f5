// The RAW development window's least form: factory values as the model's record, and every change
// published to the model and the load threads at once.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "model/loading/image_files.h"
#include "gui/kit/hdrslider.h"
#include "model/raw_settings.h"
#include "ui/tools/rawdevelopmentwindow.h"

TEST(RawDevelopmentWindow, FactoryValuesAreTheRecordsDefaultsAndChangesArePublished)
{
    const SRawDevelopmentSettings saved = CurrentRawSettings();
    HDRRAWDevelopmentWindow window;
    const SRawDevelopmentSettings s = CurrentRawSettings();
    const SRawDevelopmentSettings defaults;
    EXPECT_EQ(s.denoiseQuality, 0);
    EXPECT_FLOAT_EQ(s.denoiseSlider, defaults.denoiseSlider);
    EXPECT_EQ(s.colorspaceIndex, 1);
    EXPECT_EQ(s.scaleFilter, 4);
    EXPECT_DOUBLE_EQ(s.scalePercent, 100.0);
    EXPECT_TRUE(s.rawJpgPreviewLuminance);
    EXPECT_FLOAT_EQ(s.deGhostBlendSlider, 0.5f);
    EXPECT_EQ(s.alignmentQuality, 1);
    EXPECT_TRUE(CRawLoadOptions::CameraDisplayAdjustment());

    window.m_pDenoiseQualityButton3->setChecked(true);
    window.m_pColorspaceGroupBox->setChecked(true);
    window.m_pRAWjpgprvlumCheckBox->setChecked(false);
    EXPECT_EQ(CurrentRawSettings().denoiseQuality, 2);
    EXPECT_TRUE(CurrentRawSettings().colorspaceGroup);
    EXPECT_FALSE(CRawLoadOptions::CameraDisplayAdjustment());
    window.m_pDenoiseQualityButton2->setChecked(true);
    EXPECT_EQ(window.getDenoiseQuality(), 1);

    SetCurrentRawSettings(saved);
    CRawLoadOptions::SetCameraDisplayAdjustment(false);
}

TEST(RawDevelopmentWindow, SevenOptionGroupsAreStoredClearedAndRestored)
{
    const SRawDevelopmentSettings saved = CurrentRawSettings();
    HDRRAWDevelopmentWindow window;
    QGroupBox* groups[] = {window.m_pColorspaceGroupBox, window.m_pWhiteBalanceGroupBox, window.m_pRAWOptionsGroupBox,
                           window.m_pDenoiseGroupBox,    window.m_pOptimizeGroupBox,    window.m_pAlignmentGroupBox,
                           window.m_pDeGhostGroupBox};
    const bool pattern[7] = {true, false, true, true, false, true, false};
    for (int i = 0; i < 7; ++i) groups[i]->setChecked(pattern[i]);
    window.storeGroupStates();
    window.clearGroupStates();
    for (QGroupBox* group : groups) EXPECT_FALSE(group->isChecked()) << group->title().toStdString();
    EXPECT_FALSE(CurrentRawSettings().denoiseGroup) << "cleared groups reach the model";
    window.restoreGroupStates();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(groups[i]->isChecked(), pattern[i]) << i;
    SetCurrentRawSettings(saved);
}

TEST(RawDevelopmentWindow, ImageTypeIsTheCheckedTypeButton)
{
    HDRRAWDevelopmentWindow window;
    EXPECT_EQ(window.getImageType(), 0) << "none checked at first";
    for (int type : {4, 9, 1}) {
        window.m_pTypeButton[type - 1]->setChecked(true);
        EXPECT_EQ(window.getImageType(), type);
    }
}

TEST(RawDevelopmentWindow, ConfirmationHoldsUntilTheWindowIsShownAgain)
{
    HDRRAWDevelopmentWindow window;
    window.show();
    EXPECT_FALSE(window.m_bConfirmed);
    window.m_pConfirmButton->click();
    EXPECT_TRUE(window.m_bConfirmed);
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_FALSE(window.m_bConfirmed) << "shown again: not confirmed yet";
    window.hide();
}

TEST(RawDevelopmentWindow, CalculationResetRestoresFactoryValuesButKeepsTheConfirmationBox)
{
    const SRawDevelopmentSettings saved = CurrentRawSettings();
    HDRRAWDevelopmentWindow window;
    const SRawDevelopmentSettings factory = window.settings();
    window.m_pDeGhostGroupBox->setChecked(true);
    window.m_pDenoiseQualityButton3->setChecked(true);
    window.m_pAlignmentQualityButton[4]->setChecked(true);
    window.m_pColorspaceComboBox->setCurrentIndex(2);
    window.m_pScaleSpinBox->setValue(50.0);
    window.m_pDeGhostBlendSlider->setValueRel(1.0f);
    window.m_pTypeButton[2]->setChecked(true);
    window.m_pShowAgainCheckBox->setChecked(true);
    window.resetCalcSettings();
    const SRawDevelopmentSettings s = window.settings();
    EXPECT_EQ(s.deGhostGroup, factory.deGhostGroup);
    EXPECT_EQ(s.denoiseQuality, factory.denoiseQuality);
    EXPECT_EQ(s.alignmentQuality, factory.alignmentQuality);
    EXPECT_EQ(s.colorspaceIndex, factory.colorspaceIndex);
    EXPECT_DOUBLE_EQ(s.scalePercent, factory.scalePercent);
    EXPECT_FLOAT_EQ(s.deGhostBlendSlider, factory.deGhostBlendSlider);
    EXPECT_EQ(window.getImageType(), 0);
    EXPECT_TRUE(window.m_pShowAgainCheckBox->isChecked());
    EXPECT_EQ(CurrentRawSettings().colorspaceIndex, factory.colorspaceIndex) << "the reset is published";
    SetCurrentRawSettings(saved);
}
