// The RAW development window's least form: factory values as the model's record, and every change
// published to the model and the load threads at once.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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
