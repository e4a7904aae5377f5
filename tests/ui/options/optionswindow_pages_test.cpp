// The pages of the options window: hidden rows and groups that still keep their keys, the language list,
// the undo space from the drive size and the ranges of the controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/kit/hdrslider.h"
#include "tests/ui/options/options_support.h"

using options_test::OptionsScope;

TEST(OptionsWindowPages, HiddenFolderRowsAndUndoBoxesKeepTheirKeys)
{
    OptionsScope scope;
    scope.SetKeys({{"paths/series", QStringLiteral("/tmp/series")}, {"paths/single", QStringLiteral("/tmp/single")},
                   {"automatics/m_pAutoUndoStencilCheckBox", true}});
    HDROptionsWindow window;
    const bool shown[5] = {true, false, false, true, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(window.m_pDefaultFolderEdits[i]->isVisibleTo(window.m_pProgramPage), shown[i]) << i;
        EXPECT_EQ(window.m_pPathLabel[i]->isVisibleTo(window.m_pProgramPage), shown[i]) << i;
    }
    EXPECT_EQ(window.m_pDefaultFolderEdits[1]->text(), QStringLiteral("/tmp/series"));
    EXPECT_EQ(window.m_pDefaultFolderEdits[2]->text(), QStringLiteral("/tmp/single"));
    EXPECT_TRUE(window.m_pAutoUndoStencilCheckBox->isChecked());
    int undoBoxesShown = 0;
    for (QCheckBox* box : {window.m_pAutoUndoRAWCheckBox, window.m_pAutoUndoHDRpaintCheckBox, window.m_pAutoUndoStencilCheckBox,
                           window.m_pAutoUndoSelectivePaintCheckBox, window.m_pAutoUndoColorModuleCheckBox})
        undoBoxesShown += box->isVisibleTo(window.m_pAutomaticsPage) ? 1 : 0;
    EXPECT_EQ(undoBoxesShown, 3);
    window.m_pDefaultFolderEdits[2]->setText(QStringLiteral("/tmp/other"));
    window.applyClicked();
    EXPECT_EQ(scope.Value("paths/series").toString(), QStringLiteral("/tmp/series"));
    EXPECT_EQ(scope.Value("paths/single").toString(), QStringLiteral("/tmp/other"));
    EXPECT_EQ(scope.Value("automatics/m_pAutoUndoStencilCheckBox").toString(), QStringLiteral("true"));
    EXPECT_TRUE(scope.Value("automatics/m_pAutoUndoHDRpaintCheckBox").isValid());
}

TEST(OptionsWindowPages, LanguageListHoldsTheInstalledTranslationsOnly)
{
    OptionsScope scope;
    QString stored;
    {
        HDROptionsWindow window;
        ASSERT_EQ(window.m_pLanguageComboBox->count(), 1) << "no services: English GB only";
        EXPECT_EQ(window.m_pLanguageComboBox->itemData(0).toString(), QStringLiteral("en_GB"));
    }
    HDROptionsWindow::SetLanguageServices(
        {[] { return QStringList{"de_DE", "en_GB", "en_US", "fr_FR"}; },
         [](const QString& code) { return code == QLatin1String("de_DE") ? QStringLiteral("Deutsch") : QStringLiteral("English US"); },
         [](const QString& code) { return code == QLatin1String("de_DE") || code == QLatin1String("en_US"); },
         [] { return QStringLiteral("en_US"); }, [&stored](const QString& code) { stored = code; }});
    HDROptionsWindow window;
    ASSERT_EQ(window.m_pLanguageComboBox->count(), 2);
    EXPECT_EQ(window.m_pLanguageComboBox->itemText(0), QStringLiteral("Deutsch"));
    EXPECT_EQ(window.m_pLanguageComboBox->itemText(1), QStringLiteral("English US"));
    EXPECT_EQ(window.m_pLanguageComboBox->currentIndex(), 1);
    window.m_pLanguageComboBox->setCurrentIndex(0);
    window.applyClicked();
    EXPECT_EQ(stored, QStringLiteral("de_DE")) << "the language goes to the program, not into the file";
    EXPECT_FALSE(scope.Value("locale").isValid());
}

TEST(OptionsWindowPages, UndoSpaceFollowsTheDrive)
{
    const struct {
        double driveGB;
        double value;
        double maximum;
    } cases[] = {{500.0, 50.0, 500.0}, {465.76, 46.0, 465.0}, {9.9, 1.0, 9.0}, {-1.0, 1.0, 1.0}};
    for (const auto& c : cases) {
        OptionsScope scope(QSize(1920, 1080), c.driveGB);
        HDROptionsWindow window;
        EXPECT_DOUBLE_EQ(window.m_pUndoSafetyMemSpinBox->value(), c.value) << c.driveGB;
        EXPECT_DOUBLE_EQ(window.m_pUndoSafetyMemSpinBox->minimum(), 1.0) << c.driveGB;
        EXPECT_DOUBLE_EQ(window.m_pUndoSafetyMemSpinBox->maximum(), c.maximum) << c.driveGB;
    }
}

TEST(OptionsWindowPages, ControlsCarryTheirDataRangesAndTitles)
{
    OptionsScope scope;
    HDROptionsWindow window;
    const int presetData[4] = {-1, 1, 3, 2};
    ASSERT_EQ(window.m_pLuminancePresetsComboBox->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(window.m_pLuminancePresetsComboBox->itemData(i).toInt(), presetData[i]) << i;
    EXPECT_EQ(window.m_pFFjpgQualitySlider->minimum(), 10);
    EXPECT_EQ(window.m_pFFwebpQualitySlider->minimum(), 1);
    window.m_pFFjpgQualitySlider->setValueRel(0.0f);
    EXPECT_EQ(window.m_pFFjpgQualitySlider->value(), 10);
    EXPECT_EQ(window.m_pFFwebpQualitySlider->getTitle(), QStringLiteral("Qualitaet"));
    int rateButtonsShown = 0;
    for (QPushButton* button : window.m_pSampleRateButton) rateButtonsShown += button->isVisibleTo(window.m_pCalcPage) ? 1 : 0;
    EXPECT_EQ(rateButtonsShown, 4);
    for (QGroupBox* hidden : {window.m_pGammaGroupBox, window.m_pProgressGroupBox, window.m_pPreviewGroupBox,
                              window.m_pHDROptionsGroupBox, window.m_pTonemappingGroupBox, window.m_pAutomaticsGroupBoxes[4],
                              window.m_pAutomaticsGroupBoxes[5]})
        EXPECT_FALSE(hidden->isVisibleTo(hidden->parentWidget())) << hidden->title().toStdString();
    EXPECT_EQ(window.m_pExternalRenameButton[0]->isEnabled(), true);
    for (int i : {1, 2, 3}) EXPECT_FALSE(window.m_pExternalRenameButton[i]->isEnabled()) << i;
    EXPECT_EQ(window.m_pProgressBarComboBox->itemText(0), HDRProgressThread::displaySettingTexts().value(0));
}

TEST(OptionsWindowPages, LuminancePresetSetsTheWeightsAndMovingASliderMakesThemTheUsers)
{
    OptionsScope scope;
    HDROptionsWindow window;
    window.m_pLuminancePresetsComboBox->setCurrentIndex(3);  // HDTV
    EXPECT_EQ(window.m_pLuminanceGSlider->value(), 72);
    EXPECT_TRUE(window.m_pApplyButton->isEnabled());
    window.m_pLuminanceRSlider->setValue(80);
    emit window.m_pLuminanceRSlider->valueUpdated();
    EXPECT_EQ(window.m_pLuminancePresetsComboBox->currentIndex(), 0) << "Benutzer";
}
