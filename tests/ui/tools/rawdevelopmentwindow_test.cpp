// The RAW development options window: factory values as the model's record, every change published at
// once, its frame on two desktops, the hidden groups, "rawdev.ini" (round trip, partial and hostile
// files, a full disk), the slots of its rows and of the white balance strip, the de-ghosting kept in step
// with the HDR operator dock, and the window shown through the batch window of a main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QImage>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "engine/core/settings/align.h"
#include "engine/core/settings/image.h"
#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/style.h"
#include "model/loading/image_files.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "tests/write_limit.h"
#include "ui/batch/batchwindow.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/progress/progress.h"
#include "ui/statistics/statistic.h"
#include "ui/tools/rawdevelopmentwindow.h"

namespace {

// A fresh home for "rawdev.ini", the model's record and the engine switches this window sets put back.
class RawDevelopmentWindow : public ::testing::Test {
protected:
    // Notes the process-wide state that a window overwrites as soon as it is built: the current
    // record, two engine switches and the desktop size. They outlive the window, so without this
    // one test's values would be the next one's starting point.
    void SetUp() override
    {
        m_Saved = CurrentRawSettings();
        m_iPanorama = MP_UI_GetRAWPanorama();
        m_iMTBSize = MP_UI_GetAlignMTBSize();
        m_Desktop = GUI::Style().DesktopSize();
        // QFile creates a file but no folders, so the user folder has to exist before WriteIni
        // opens anything in it.
        QDir().mkpath(home.UserFolder());
    }
    void TearDown() override
    {
        SetCurrentRawSettings(m_Saved);
        // Set to a fixed false rather than to a saved value; building a window with factory values
        // turns it on.
        CRawLoadOptions::SetCameraDisplayAdjustment(false);
        MP_UI_SetRAWPanorama(m_iPanorama);
        MP_UI_SetAlignMTBSize(m_iMTBSize);
        GUI::Style().SetDesktopSize(m_Desktop);
    }
    QString iniPath() const { return home.UserFolder() + QStringLiteral("/rawdev.ini"); }
    // Truncating replaces the whole file, so the cases of a loop inherit no keys from the case
    // before. A failed ASSERT leaves only this helper; the calling test records the failure and
    // goes on.
    void WriteIni(const QByteArray& text) const
    {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // A file that cannot be opened gives an empty array, the same as an empty file.
    QByteArray ReadIni() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // googletest builds a new fixture object for each test, so each one starts with a home of its
    // own.
    test_support::TempHome home;

private:
    SRawDevelopmentSettings m_Saved;
    int m_iPanorama = 0;
    int m_iMTBSize = 4;
    QSize m_Desktop;
};

// The controls of the four hidden right-hand groups and the RAW options that the window hides itself.
QList<QWidget*> ControlsOfHiddenGroups(const HDRRAWDevelopmentWindow& w)
{
    // The list also holds a few controls that are not hidden by themselves; the caller names those
    // and expects the opposite of them.
    QList<QWidget*> controls{w.m_pDenoiseQualityButton1, w.m_pDenoiseQualityButton2, w.m_pDenoiseQualityButton3,
                             w.m_pDenoiseSlider, w.m_pDenoiseDarkCheckBox, w.m_pDenoiseHotPixelCheckBox,
                             w.m_pOptimizeExposureCheckBox, w.m_pOptimizeDarkGreyCheckBox, w.m_pOptimizeLightsCheckBox,
                             w.m_pOptimizeUseSensorDataCheckBox, w.m_pAlignmentMTBsizeComboBox,
                             w.m_pAlignmentAutoCropCheckBox, w.m_pAlignmentReduceArtifactsComboBox,
                             w.m_pAlignmentDisplacementCheckBox, w.m_pAlignmentRotateCheckBox, w.m_pAlignmentZoomCheckBox,
                             w.m_pAlignmentDetailCheckBox, w.m_pAlignmentMicroDetailsCheckBox,
                             w.m_pAlignmentAccuracySlider, w.m_pAlignmentSearchRadiusSlider,
                             w.m_pAlignmentAlignGeneticCheckBox, w.m_pDeGhostLocalCheckBox, w.m_pDeGhostLocalComboBox,
                             w.m_pDeGhostBlendSlider, w.m_pDeGhostSlider, w.m_pDeGhostPanoramaCheckBox,
                             w.m_pDeGhostGradientLabel, w.m_pDeGhostGradientSlider, w.m_pDeGhostGradientMinimumSlider};
    for (QWidget* b : w.m_pAlignmentQualityButton) controls << b;
    for (QWidget* b : w.m_pDeGhostGradientButton) controls << b;
    return controls;
}

// Compares field by field with EXPECT, so one run reports all differing fields. Slider values get
// a tolerance because they pass through integer positions: the blend slider runs from 0 to 200,
// one step is 0.005, and 0.011 covers two steps. The Kelvin value is not compared here.
void ExpectSameRecord(const SRawDevelopmentSettings& a, const SRawDevelopmentSettings& b)
{
    EXPECT_EQ(a.denoiseGroup, b.denoiseGroup);
    EXPECT_EQ(a.denoiseQuality, b.denoiseQuality);
    EXPECT_NEAR(a.denoiseSlider, b.denoiseSlider, 0.011f);
    EXPECT_EQ(a.denoiseDark, b.denoiseDark);
    EXPECT_EQ(a.denoiseHotPixel, b.denoiseHotPixel);
    EXPECT_EQ(a.optimizeGroup, b.optimizeGroup);
    EXPECT_EQ(a.optimizeExposure, b.optimizeExposure);
    EXPECT_EQ(a.optimizeDarkGrey, b.optimizeDarkGrey);
    EXPECT_EQ(a.whiteBalanceGroup, b.whiteBalanceGroup);
    EXPECT_EQ(a.colorspaceGroup, b.colorspaceGroup);
    EXPECT_EQ(a.colorspaceIndex, b.colorspaceIndex);
    EXPECT_EQ(a.alignmentGroup, b.alignmentGroup);
    EXPECT_EQ(a.alignDisplacement, b.alignDisplacement);
    EXPECT_EQ(a.alignRotate, b.alignRotate);
    EXPECT_EQ(a.alignZoom, b.alignZoom);
    EXPECT_EQ(a.alignDetail, b.alignDetail);
    EXPECT_EQ(a.alignMicroDetails, b.alignMicroDetails);
    EXPECT_EQ(a.alignmentQuality, b.alignmentQuality);
    EXPECT_EQ(a.rawJpgPreviewLuminance, b.rawJpgPreviewLuminance);
    EXPECT_DOUBLE_EQ(a.scalePercent, b.scalePercent);
    EXPECT_EQ(a.scaleFilter, b.scaleFilter);
    EXPECT_EQ(a.deGhostGroup, b.deGhostGroup);
    EXPECT_EQ(a.deGhostLocal, b.deGhostLocal);
    EXPECT_EQ(a.deGhostLocalMethod, b.deGhostLocalMethod);
    EXPECT_NEAR(a.deGhostSlider, b.deGhostSlider, 0.011f);
    EXPECT_NEAR(a.deGhostGradientSlider, b.deGhostGradientSlider, 0.011f);
    EXPECT_NEAR(a.deGhostGradientMinimumSlider, b.deGhostGradientMinimumSlider, 0.011f);
    EXPECT_NEAR(a.deGhostBlendSlider, b.deGhostBlendSlider, 0.011f);
    EXPECT_NEAR(a.alignRadius, b.alignRadius, 0.011f);
    EXPECT_NEAR(a.alignAccuracy, b.alignAccuracy, 0.011f);
    EXPECT_EQ(a.alignAutoCrop, b.alignAutoCrop);
    EXPECT_EQ(a.alignInterpolation, b.alignInterpolation);
    EXPECT_EQ(a.alignMultiPass, b.alignMultiPass);
    EXPECT_EQ(a.framesGroup, b.framesGroup);
    EXPECT_EQ(a.darkFramePath, b.darkFramePath);
    EXPECT_EQ(a.flatFramePath, b.flatFramePath);
    EXPECT_EQ(a.rawNormalize, b.rawNormalize);
    EXPECT_EQ(a.rawOptimize, b.rawOptimize);
    EXPECT_EQ(a.imageType, b.imageType);
}

}  // namespace

TEST_F(RawDevelopmentWindow, FactoryValuesAreTheRecordsDefaultsAndChangesArePublished)
{
    HDRRAWDevelopmentWindow window;
    // Read straight after construction: the window has to publish its values without being shown
    // or clicked.
    const SRawDevelopmentSettings s = CurrentRawSettings();
    const SRawDevelopmentSettings defaults;
    EXPECT_EQ(s.denoiseQuality, 0);
    EXPECT_FLOAT_EQ(s.denoiseSlider, defaults.denoiseSlider);
    // Written as plain numbers, not taken from the default record, so a changed default there does
    // not pass unnoticed.
    EXPECT_EQ(s.colorspaceIndex, 1);
    EXPECT_EQ(s.scaleFilter, 4);
    EXPECT_DOUBLE_EQ(s.scalePercent, 100.0);
    EXPECT_TRUE(s.rawJpgPreviewLuminance);
    EXPECT_FLOAT_EQ(s.deGhostBlendSlider, 0.5f);
    EXPECT_EQ(s.alignmentQuality, 1);
    EXPECT_TRUE(s.alignmentGroup && s.alignDisplacement) << "a bracket is shift-aligned from the start";
    EXPECT_FALSE(s.alignRotate || s.alignZoom || s.alignDetail || s.alignMicroDetails);
    EXPECT_TRUE(CRawLoadOptions::CameraDisplayAdjustment());

    // setChecked emits toggled but not clicked, so the publishing must not depend on a real mouse
    // click.
    window.m_pDenoiseQualityButton3->setChecked(true);
    window.m_pColorspaceGroupBox->setChecked(true);
    window.m_pRAWjpgprvlumCheckBox->setChecked(false);
    EXPECT_EQ(CurrentRawSettings().denoiseQuality, 2);
    EXPECT_TRUE(CurrentRawSettings().colorspaceGroup);
    EXPECT_FALSE(CRawLoadOptions::CameraDisplayAdjustment());
    // The third button was checked before. If it stayed checked the accessor would still answer 2,
    // since it takes the highest checked button.
    window.m_pDenoiseQualityButton2->setChecked(true);
    EXPECT_EQ(window.getDenoiseQuality(), 1);
}

TEST_F(RawDevelopmentWindow, SevenOptionGroupsAreStoredClearedAndRestored)
{
    HDRRAWDevelopmentWindow window;
    QGroupBox* groups[] = {window.m_pColorspaceGroupBox, window.m_pWhiteBalanceGroupBox, window.m_pRAWOptionsGroupBox,
                           window.m_pDenoiseGroupBox,    window.m_pOptimizeGroupBox,    window.m_pAlignmentGroupBox,
                           window.m_pDeGhostGroupBox};
    // A mixed pattern, so a restore that sets all groups alike, or swaps neighbours with different
    // states, is noticed.
    const bool pattern[7] = {true, false, true, true, false, true, false};
    for (int i = 0; i < 7; ++i) groups[i]->setChecked(pattern[i]);
    // Storing has to come before clearing, because clearing unchecks all seven groups and the
    // restore has only the stored states to go by.
    window.storeGroupStates();
    window.clearGroupStates();
    for (QGroupBox* group : groups) EXPECT_FALSE(group->isChecked()) << group->title().toStdString();
    EXPECT_FALSE(CurrentRawSettings().denoiseGroup) << "cleared groups reach the model";
    window.restoreGroupStates();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(groups[i]->isChecked(), pattern[i]) << i;
}

TEST_F(RawDevelopmentWindow, ImageTypeIsTheCheckedTypeButton)
{
    HDRRAWDevelopmentWindow window;
    EXPECT_EQ(window.getImageType(), 0) << "none checked at first";
    // Types count from 1 and the button array from 0, so type 4 is element 3 and 0 is left for
    // "none". The order goes up and then down without unchecking in between: if old buttons stayed
    // checked, taking the lowest would fail at 9 and taking the highest would fail at 1.
    for (int type : {4, 9, 1}) {
        window.m_pTypeButton[type - 1]->setChecked(true);
        EXPECT_EQ(window.getImageType(), type);
    }
}

TEST_F(RawDevelopmentWindow, ConfirmationHoldsUntilTheWindowIsShownAgain)
{
    HDRRAWDevelopmentWindow window;
    window.show();
    EXPECT_FALSE(window.m_bConfirmed);
    window.m_pConfirmButton->click();
    // The confirm button also closes the window, and the flag has to outlive that, so that whoever
    // opened the window can still ask afterwards how it was closed.
    EXPECT_TRUE(window.m_bConfirmed);
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_FALSE(window.m_bConfirmed) << "shown again: not confirmed yet";
    window.hide();
}

TEST_F(RawDevelopmentWindow, CalculationResetRestoresFactoryValuesButKeepsTheConfirmationBox)
{
    HDRRAWDevelopmentWindow window;
    // The reference is taken from the untouched window itself; each value set below differs from
    // it, for example colour space 2 against 1 and scale 50 against 100.
    const SRawDevelopmentSettings factory = window.settings();
    window.m_pDeGhostGroupBox->setChecked(true);
    window.m_pDenoiseQualityButton3->setChecked(true);
    // Set by code and not clicked: a click on this fifth button opens a modal warning, and nothing
    // in this test would answer it.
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
}

// ---- The window

TEST_F(RawDevelopmentWindow, FrameFollowsTheScreenClass)
{
    // The strip is 40 pixels narrower than its group in each case: 650 gives 610 and 550 gives
    // 510. The two smaller desktops share one set of sizes, so the change to the larger set lies
    // above a width of 2560 and at 3264 at the latest.
    const struct {
        QSize desktop;
        int group, typeHeight, button, strip;
    } cases[] = {{QSize(3264, 1800), 650, 42, 42, 610}, {QSize(2560, 1440), 550, 34, 34, 510}, {QSize(1920, 1080), 550, 34, 34, 510}};
    for (const auto& c : cases) {
        // Set before the window is built, so its fixed sizes are worked out for this desktop.
        GUI::Style().SetDesktopSize(c.desktop);
        HDRRAWDevelopmentWindow window;
        // findChildren searches the whole tree and includes hidden boxes, so the hidden groups
        // have to keep the common width too.
        for (QGroupBox* group : window.findChildren<QGroupBox*>()) EXPECT_EQ(group->width(), c.group) << c.desktop.width();
        for (QPushButton* type : window.m_pTypeButton) EXPECT_EQ(type->size(), QSize(44, c.typeHeight));
        EXPECT_EQ(window.m_pDefaultButton->size(), QSize(c.button, c.button));
        EXPECT_EQ(window.m_pConfirmButton->size(), QSize(c.button, c.button));
        EXPECT_EQ(window.m_pWhiteBalanceLabel->size(), QSize(c.strip, 30));
    }
}

TEST_F(RawDevelopmentWindow, AFreshWindowShowsColourSpaceWhiteBalanceAlignmentDeGhostingAndTheButtonRow)
{
    HDRRAWDevelopmentWindow window;
    window.show();
    QList<QGroupBox*> shown;
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        if (group->isVisible()) shown << group;
    // Counting keeps the other groups out; the list below then names the four that must be there.
    // isVisible is true only if the window and all parents are shown as well, which is why show()
    // comes first.
    EXPECT_EQ(shown.size(), 4);
    for (QWidget* w : std::initializer_list<QWidget*>{
             window.m_pColorspaceGroupBox, window.m_pWhiteBalanceGroupBox, window.m_pAlignmentGroupBox,
             window.m_pAlignmentDisplacementCheckBox, window.m_pAlignmentRotateCheckBox, window.m_pDeGhostGroupBox,
             window.m_pDeGhostSlider, window.m_pDeGhostBlendSlider})
        EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
    // A widget's position is relative to its parent, so it is mapped to the window before asking
    // whether the whole group fits inside and nothing is cut off.
    for (QWidget* group : std::initializer_list<QWidget*>{window.m_pAlignmentGroupBox, window.m_pDeGhostGroupBox})
        EXPECT_TRUE(window.rect().contains(QRect(group->mapTo(&window, QPoint()), group->size())));
    for (QWidget* w : {static_cast<QWidget*>(window.m_pDefaultButton), static_cast<QWidget*>(window.m_pShowAgainCheckBox),
                       static_cast<QWidget*>(window.m_pConfirmButton)})
        EXPECT_TRUE(w->isVisible());
    // Colour space heads the right column, white balance stands in the left one.
    const QRect colour(window.m_pColorspaceGroupBox->mapTo(&window, QPoint()), window.m_pColorspaceGroupBox->size());
    const QRect white(window.m_pWhiteBalanceGroupBox->mapTo(&window, QPoint()), window.m_pWhiteBalanceGroupBox->size());
    // QRect::right() is the last pixel inside the rectangle, so columns that stand directly side
    // by side pass as well.
    EXPECT_GE(colour.left(), white.right());
    EXPECT_LE(colour.top(), white.top());
    EXPECT_TRUE(window.rect().contains(colour) && window.rect().contains(white));
    window.hide();
}

TEST_F(RawDevelopmentWindow, PresetListHasNineRowsShowsEightAndTintsAllButAutomatic)
{
    HDRRAWDevelopmentWindow window;
    QListWidget* list = window.m_pWhiteBalanceListWidget;
    ASSERT_EQ(list->count(), 9);
    int shown = 0;
    for (int row = 0; row < list->count(); ++row) shown += list->item(row)->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 8);
    EXPECT_TRUE(list->item(8)->isHidden());
    // The ninth row is the manual one, which the strip selects by itself. Its data is 0 and that
    // of the automatic row is -1, so neither can be taken for a colour temperature.
    EXPECT_EQ(list->item(8)->data(Qt::UserRole).toInt(), 0);
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toInt(), -1);
    EXPECT_EQ(list->item(0)->background().style(), Qt::NoBrush) << "automatic keeps the list's background";
    // An alpha of 64 out of 255 is about a quarter, so the list's own background shows through the
    // tint.
    for (int row = 1; row <= 7; ++row) EXPECT_EQ(list->item(row)->background().color().alpha(), 64) << row;
    EXPECT_NE(list->item(1)->background().color(), list->item(7)->background().color()) << "warm and cold differ";
}

TEST_F(RawDevelopmentWindow, EveryShowingRefillsTheProfileBoxAndFollowsThePanoramaSwitch)
{
    HDRRAWDevelopmentWindow window;
    // Only the value 1 counts as switched on: 2 is tried to show that "not zero" is not enough.
    // Starting with 1 and going on to 0 covers both directions.
    for (int panorama : {1, 0, 2}) {
        // Extra entries and a chosen name are put in on purpose; showing has to throw them out and
        // leave one entry and an empty name.
        window.m_pRAWProfileComboBox->addItems({QStringLiteral("a"), QStringLiteral("b")});
        window.SetRAWProfileSelectedName(QStringLiteral("Kamera X"));
        // Set to the opposite of what is expected, so the box can only be right if showing the
        // window changed it.
        window.m_pDeGhostPanoramaCheckBox->setChecked(panorama != 1);
        MP_UI_SetRAWPanorama(panorama);
        testing::internal::CaptureStdout();
        window.show();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(window.m_pRAWProfileComboBox->count(), 1);
        EXPECT_TRUE(window.RAWProfileSelectedName().isEmpty());
        EXPECT_NE(log.find("SetRAWProfileSelectedName: \n"), std::string::npos) << log;
        EXPECT_EQ(window.m_pDeGhostPanoramaCheckBox->isChecked(), panorama == 1) << panorama;
        // Closes the window so that the next show() is a real showing; on a visible window it
        // would do nothing.
        window.reject();
    }
}

// ---- The hidden groups

TEST_F(RawDevelopmentWindow, HiddenGroupsKeepTheirOwnHiddenControlsWhenShown)
{
    HDRRAWDevelopmentWindow window;
    window.show();
    // With the groups themselves forced to show, whatever is still invisible inside them was
    // hidden on its own account.
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) group->setVisible(true);
    for (int hidden : {3, 7, 8}) EXPECT_FALSE(window.m_pTypeButton[hidden - 1]->isVisible()) << hidden;
    // Starts at -1 so that a first button at x = 0 passes; from there each visible type must stand
    // to the right of the one before.
    int lastX = -1;
    for (int type : {1, 2, 4, 5, 6, 9}) {
        QPushButton* b = window.m_pTypeButton[type - 1];
        ASSERT_TRUE(b->isVisible()) << type;
        EXPECT_GT(b->x(), lastX) << type;
        lastX = b->x();
    }
    // Only the dark-grey box, the shift and rotation searches and the two de-ghosting sliders (and the
    // orientation box of the RAW options) are not hidden by themselves.
    const QList<QWidget*> ownShown{window.m_pOptimizeDarkGreyCheckBox, window.m_pAlignmentDisplacementCheckBox,
                                   window.m_pAlignmentRotateCheckBox, window.m_pDeGhostSlider, window.m_pDeGhostBlendSlider};
    // isHidden looks at the control's own flag, while isVisible would also depend on the parents.
    for (QWidget* control : ControlsOfHiddenGroups(window))
        EXPECT_EQ(control->isHidden(), !ownShown.contains(control)) << control->metaObject()->className();
    EXPECT_FALSE(window.m_pOrientationCheckBox->isHidden());
    EXPECT_TRUE(window.m_pRAWProfileComboBox->isHidden());

    EXPECT_DOUBLE_EQ(window.m_pScaleSpinBox->minimum(), 10.0);
    EXPECT_DOUBLE_EQ(window.m_pScaleSpinBox->maximum(), 900.0);
    EXPECT_DOUBLE_EQ(window.m_pScaleSpinBox->singleStep(), 10.0);
    EXPECT_EQ(window.m_pScaleSpinBox->text(), QStringLiteral("100 %"));
    for (QLineEdit* edit : {static_cast<QLineEdit*>(window.m_pFramesDarkLineEdit), static_cast<QLineEdit*>(window.m_pFramesFlatLineEdit)}) {
        EXPECT_EQ(edit->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_EQ(edit->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(window.m_pDeGhostLocalComboBox->currentText(), QStringLiteral("Menschen/Tiere"));
    EXPECT_EQ(window.m_pDeGhostBlendSlider->minimum(), 0);
    EXPECT_EQ(window.m_pDeGhostBlendSlider->maximum(), 200);
    // 100 of 200 is the relative value 0.5, the factory value of the record.
    EXPECT_EQ(window.m_pDeGhostBlendSlider->value(), 100);
    EXPECT_EQ(window.m_pDeGhostGradientMinimumSlider->value(), 0);
    window.reject();
}

// ---- "rawdev.ini"

TEST_F(RawDevelopmentWindow, FirstStartGivesFactoryValuesAndBitmapSizeFour)
{
    // A size other than the factory one, so that the 4 below can only come from the window's
    // constructor.
    MP_UI_SetAlignMTBSize(6);
    HDRRAWDevelopmentWindow window;
    ExpectSameRecord(window.settings(), SRawDevelopmentSettings());
    EXPECT_FALSE(window.m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    // The box's index stands for an even size: 0 is 2, 1 is 4 and 2 is 6.
    EXPECT_EQ(window.m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
    EXPECT_FALSE(QFile::exists(iniPath())) << "nothing is written before the first close";
}

TEST_F(RawDevelopmentWindow, StoredKeysTakeTheirControlsAndLeaveTheRestAtFactoryValues)
{
    // The first two cases check the bitmap size at both ends of its box. The other three check
    // that the method box needs the de-ghosting group and the local box together: either of them
    // alone leaves it disabled.
    const struct {
        const char* ini;
        int mtbSize;
        bool methodEnabled;
    } cases[] = {
        {"[General]\nm_pAlignmentMTBsizeComboBox=0\n", 2, false},
        {"[General]\nm_pAlignmentMTBsizeComboBox=2\n", 6, false},
        {"[General]\nm_pDeGhostGroupBox=true\nm_pDeGhostLocalCheckBox=true\n", 4, true},
        {"[General]\nm_pDeGhostGroupBox=true\nm_pDeGhostLocalCheckBox=false\n", 4, false},
        {"[General]\nm_pDeGhostGroupBox=false\nm_pDeGhostLocalCheckBox=true\n", 4, false},
    };
    for (const auto& c : cases) {
        WriteIni(c.ini);
        HDRRAWDevelopmentWindow window;
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), c.mtbSize) << c.ini;
        EXPECT_EQ(window.m_pDeGhostLocalComboBox->isEnabled(), c.methodEnabled) << c.ini;
        SRawDevelopmentSettings expected;
        // These two flags are what the case itself changed, so they are copied over; the
        // comparison then shows that the other fields it covers kept their factory values.
        expected.deGhostGroup = window.m_pDeGhostGroupBox->isChecked();
        expected.deGhostLocal = window.m_pDeGhostLocalCheckBox->isChecked();
        ExpectSameRecord(window.settings(), expected);
        // The save adds the remaining keys to the file, but the next case starts clean because
        // WriteIni replaces it.
        ASSERT_TRUE(window.saveSettings(QStringLiteral("rawdev")));
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), c.mtbSize) << "saving pushes the same size";
    }
}

TEST_F(RawDevelopmentWindow, AllKeysRoundTrip)
{
    // Keys next to each other in the file hold values of their own, so a control read from its
    // neighbour's key shows.
    SRawDevelopmentSettings changed;
    {
        // This window is gone at the closing brace, so the second window can get the values from
        // the file or the published record, not from a live control.
        HDRRAWDevelopmentWindow w;
        w.m_pTypeButton[4]->setChecked(true);
        w.m_pFramesGroupBox->setChecked(true);
        // Comma, blank and equals sign have a meaning in an INI file: an unquoted comma would come
        // back as a list, and an equals sign separates key and value. Both paths have to survive
        // that.
        w.m_pFramesDarkLineEdit->setText(QStringLiteral("/pictures/dark, frame.tif"));
        w.m_pFramesFlatLineEdit->setText(QStringLiteral("/pictures/flat=1.tif"));
        w.m_pColorspaceGroupBox->setChecked(true);
        w.m_pColorspaceComboBox->setCurrentIndex(2);
        w.m_pOrientationCheckBox->setChecked(true);
        w.m_pRAWjpgprvlumCheckBox->setChecked(false);
        w.m_pRAWOptimizeCheckBox->setChecked(true);
        w.m_pRAWNormalizeCheckBox->setChecked(false);
        w.m_pScaleSpinBox->setValue(250.0);
        w.m_pScaleComboBox->setCurrentIndex(1);
        w.m_pWhiteBalanceGroupBox->setChecked(false);
        w.m_pDenoiseGroupBox->setChecked(true);
        w.m_pDenoiseQualityButton3->setChecked(true);
        w.m_pDenoiseSlider->setValueRel(0.8f);
        w.m_pDenoiseDarkCheckBox->setChecked(false);
        w.m_pDenoiseHotPixelCheckBox->setChecked(true);
        w.m_pOptimizeGroupBox->setChecked(true);
        w.m_pOptimizeExposureCheckBox->setChecked(false);
        w.m_pOptimizeDarkGreyCheckBox->setChecked(true);
        w.m_pOptimizeLightsCheckBox->setChecked(false);
        w.m_pOptimizeUseSensorDataCheckBox->setChecked(true);
        w.m_pAlignmentGroupBox->setChecked(true);
        w.m_pAlignmentQualityButton[3]->setChecked(true);
        w.m_pAlignmentMTBsizeComboBox->setCurrentIndex(2);
        w.m_pAlignmentAutoCropCheckBox->setChecked(true);
        w.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(5);
        bool on = true;
        // Checks every second box, starting with on, so each one differs from its neighbours.
        for (QCheckBox* b : {w.m_pAlignmentDisplacementCheckBox, w.m_pAlignmentRotateCheckBox, w.m_pAlignmentZoomCheckBox,
                             w.m_pAlignmentDetailCheckBox, w.m_pAlignmentMicroDetailsCheckBox, w.m_pAlignmentAlignGeneticCheckBox}) {
            b->setChecked(on);
            on = !on;
        }
        w.m_pDeGhostGroupBox->setChecked(true);
        w.m_pDeGhostLocalCheckBox->setChecked(false);
        w.m_pDeGhostLocalComboBox->setCurrentIndex(3);
        w.m_pDeGhostBlendSlider->setValueRel(0.25f);
        w.m_pDeGhostSlider->setValueRel(0.75f);
        w.m_pDeGhostPanoramaCheckBox->setChecked(true);
        w.m_pDeGhostGradientButton[6]->setChecked(true);
        w.m_pDeGhostGradientSlider->setValueRel(0.9f);
        w.m_pDeGhostGradientMinimumSlider->setValueRel(0.3f);
        w.m_pShowAgainCheckBox->setChecked(true);
        // Read back from the controls, so slider values are already rounded to their positions and
        // like is compared with like.
        changed = w.settings();
        ASSERT_TRUE(w.saveSettings(QStringLiteral("rawdev")));
    }
    QSettings ini(iniPath(), QSettings::IniFormat);
    // A fixed count shows a key that is dropped, added or written twice under one name. QSettings
    // treats the [General] section as the top level, so no child group may appear.
    EXPECT_EQ(ini.allKeys().size(), 65);
    EXPECT_TRUE(ini.childGroups().isEmpty());

    HDRRAWDevelopmentWindow back;
    SRawDevelopmentSettings expected = changed;
    // The two alignment sliders are not stored.
    expected.alignRadius = expected.alignAccuracy = 0.5f;
    ExpectSameRecord(back.settings(), expected);
    // The loaded values also have to be published, not only shown in the controls.
    ExpectSameRecord(CurrentRawSettings(), expected);
    // ExpectSameRecord does not look at the following five values, so they are checked at the
    // controls.
    EXPECT_TRUE(back.m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_TRUE(back.m_pDeGhostGradientButton[6]->isChecked());
    EXPECT_TRUE(back.m_pShowAgainCheckBox->isChecked());
    EXPECT_FALSE(back.m_pOptimizeLightsCheckBox->isChecked());
    EXPECT_TRUE(back.m_pOptimizeUseSensorDataCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
}

TEST_F(RawDevelopmentWindow, DefaultKeepsThePanoramaBoxAndCancellingStillStoresTheFactoryValues)
{
    HDRRAWDevelopmentWindow window;
    window.show();
    window.m_pColorspaceComboBox->setCurrentIndex(0);
    window.m_pScaleSpinBox->setValue(300.0);
    window.m_pDeGhostPanoramaCheckBox->setChecked(true);
    // The default button puts colour space 0 back to 1 and scale 300 back to 100, but leaves the
    // panorama box alone.
    window.m_pDefaultButton->click();
    EXPECT_TRUE(window.m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(window.m_pColorspaceComboBox->currentIndex(), 1);
    // Cancelling writes the file too, so what it holds afterwards is the state of the controls
    // after the default button.
    window.reject();
    QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("m_pColorspaceComboBox")).toInt(), 1);
    EXPECT_DOUBLE_EQ(ini.value(QStringLiteral("m_pScaleSpinBox")).toDouble(), 100.0);
}

TEST_F(RawDevelopmentWindow, HostileFilesLoadFactoryValuesWhereInvalidAndKeepTheRest)
{
    const SRawDevelopmentSettings factory;
    // Each case pairs broken keys with the valid m_pScaleComboBox=2. The factory value there is 4,
    // so a 2 proves that the file was read and that one bad key does not discard the others.
    const struct {
        QByteArray ini;
        int colourSpace;
        double scale;
        float deGhost;
        bool denoiseDark;
    } cases[] = {
        {"m_pColorspaceComboBox=99\nm_pScaleComboBox=2\n", 1, 100.0, 0.5f, true},
        {"m_pColorspaceComboBox=-1\nm_pScaleComboBox=2\n", 1, 100.0, 0.5f, true},
        {"m_pColorspaceComboBox=0\nm_pScaleSpinBox=1e9\nm_pScaleComboBox=2\n", 0, 100.0, 0.5f, true},
        {"m_pScaleSpinBox=inf\nm_pDeGhostSlider=nan\nm_pScaleComboBox=2\n", 1, 100.0, 0.5f, true},
        {"m_pDeGhostSlider=0.25\nm_pDenoiseDarkCheckBox=yes please\nm_pScaleComboBox=2\n", 1, 100.0, 0.25f, true},
        {"m_pDenoiseDarkCheckBox=false\nm_pDeGhostSlider=-3\nm_pScaleSpinBox=text\nm_pScaleComboBox=2\n", 1, 100.0, 0.5f, false},
    };
    for (const auto& c : cases) {
        WriteIni("[General]\n" + c.ini);
        HDRRAWDevelopmentWindow window;
        const SRawDevelopmentSettings s = window.settings();
        EXPECT_EQ(s.colorspaceIndex, c.colourSpace) << c.ini.constData();
        // A number out of range falls back to the factory value, not to the nearest limit: 1e9
        // gives 100 and not the spin box's maximum of 900.
        EXPECT_DOUBLE_EQ(s.scalePercent, c.scale) << c.ini.constData();
        // The same goes for sliders: -3 gives 0.5 and not 0, while the valid 0.25 is kept.
        EXPECT_NEAR(s.deGhostSlider, c.deGhost, 0.011f) << c.ini.constData();
        // "yes please" is no truth value and leaves the factory true; a plain false in the last
        // case is taken.
        EXPECT_EQ(s.denoiseDark, c.denoiseDark) << c.ini.constData();
        EXPECT_EQ(s.scaleFilter, 2) << "the good key of the same file is kept: " << c.ini.constData();
    }
    // Binary garbage: every control keeps its factory value.
    QByteArray garbage(4096, '\0');
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. The unsigned
    // multiplication wraps around by definition, and the top byte is used because the low bits of
    // such a generator repeat after a short while.
    quint32 x = 12345;
    for (char& ch : garbage) {
        x = x * 1103515245u + 12345u;
        ch = char(x >> 24);
    }
    WriteIni(garbage);
    HDRRAWDevelopmentWindow window;
    ExpectSameRecord(window.settings(), factory);
}

TEST_F(RawDevelopmentWindow, AFileThatCannotBeWrittenLeavesTheOldOneAndTheWindowCloses)
{
    WriteIni("[General]\nm_pScaleComboBox=2\n");
    const QByteArray before = ReadIni();
    HDRRAWDevelopmentWindow window;
    window.show();
    // Differs from the 2 in the file, so a write that got through would change the bytes compared
    // below.
    window.m_pScaleComboBox->setCurrentIndex(0);
    {
        // A home on a full disk (permissions do not bind the test's root user; a full disk binds everyone).
        test_support::DiskRoom full(0);
        // If the limit were not in force the save would succeed and the test would say nothing
        // about a full disk. The limit ends with this block, before the later save.
        ASSERT_TRUE(full.IsHeld());
        window.reject();
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(ReadIni(), before);
    // The failed save may not leave a half-written or temporary file next to the old one.
    EXPECT_EQ(QDir(home.UserFolder()).entryList(QDir::Files), QStringList{QStringLiteral("rawdev.ini")});
    window.m_pScaleComboBox->setCurrentIndex(3);
    EXPECT_TRUE(window.saveSettings(QStringLiteral("rawdev"))) << "the window goes on working";
}

// ---- Slots and accessors

TEST_F(RawDevelopmentWindow, QualityAccessorsTakeTheHighestCheckedButtonAndOneWhenNone)
{
    // The quality is the button number less one. The factory state has denoise button 1 and
    // alignment button 2 checked, so the first case unchecks both to get "none". Where a file
    // checks several, the highest wins: denoise buttons 2 and 3 give 2, and alignment buttons 3
    // and 4 give 3.
    const struct {
        QByteArray keys;
        int denoise, align;
    } cases[] = {
        {"m_pDenoiseQualityButton1=false\nm_pAlignmentQualityButton2=false\n", 1, 1},
        {"m_pDenoiseQualityButton1=true\nm_pAlignmentQualityButton1=true\nm_pAlignmentQualityButton2=false\n", 0, 0},
        {"m_pDenoiseQualityButton2=true\nm_pDenoiseQualityButton3=true\nm_pAlignmentQualityButton5=true\n", 2, 4},
        {"m_pDenoiseQualityButton1=true\nm_pDenoiseQualityButton2=true\nm_pAlignmentQualityButton3=true\n"
         "m_pAlignmentQualityButton4=true\n",
         1, 3},
    };
    for (const auto& c : cases) {
        WriteIni("[General]\n" + c.keys);
        HDRRAWDevelopmentWindow window;
        EXPECT_EQ(window.getDenoiseQuality(), c.denoise) << c.keys.constData();
        EXPECT_EQ(window.getAlignmentQuality(), c.align) << c.keys.constData();
        EXPECT_EQ(CurrentRawSettings().alignmentQuality, c.align);
    }
}

TEST_F(RawDevelopmentWindow, RowsKeepOneButtonAndTheUltraPlusButtonWarnsOncePerClick)
{
    HDRRAWDevelopmentWindow window;
    window.m_pDenoiseQualityButton3->click();
    EXPECT_EQ(window.getDenoiseQuality(), 2);
    window.m_pDenoiseQualityButton3->click();  // a click on the checked one keeps it
    EXPECT_TRUE(window.m_pDenoiseQualityButton3->isChecked());
    EXPECT_FALSE(window.m_pDenoiseQualityButton1->isChecked());

    window.m_pTypeButton[3]->click();
    // The second click has to release the first type, so 6 is left alone.
    window.m_pTypeButton[5]->click();
    EXPECT_EQ(window.getImageType(), 6);
    window.m_pTypeButton[5]->click();
    EXPECT_EQ(window.getImageType(), 0) << "a click on the checked type leaves none";

    int warnings = 0;
    // Registered before the click, because the click does not return until the warning is closed:
    // it runs the box's own event loop.
    test_support::WhenModal([&warnings](QWidget* modal) {
        auto* box = qobject_cast<HDRMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Achtung: Lange Berechnungszeit"));
        ++warnings;
        // The second button goes ahead with the slow setting, which is why the quality is 4
        // afterwards.
        box->secondButton()->click();
    });
    window.m_pAlignmentQualityButton[4]->click();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(window.getAlignmentQuality(), 4);
    // Clicked again while checked: no warning, still checked.
    test_support::WhenModal([&warnings](QWidget* modal) {
        ++warnings;
        modal->close();
    }, 30);
    window.m_pAlignmentQualityButton[4]->click();
    // Keeps the event loop running for a while, so a warning that opened late would still be
    // counted.
    QTest::qWait(400);
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(window.m_pAlignmentQualityButton[4]->isChecked());
    // Index 1 is the factory choice; picking the fifth button has to release it.
    EXPECT_FALSE(window.m_pAlignmentQualityButton[1]->isChecked());
}

TEST_F(RawDevelopmentWindow, TheStripPicksKelvinAndTheManualRow)
{
    HDRRAWDevelopmentWindow window;
    window.show();
    window.m_pWhiteBalanceGroupBox->setChecked(true);
    HDRWhiteBalanceLabel* strip = window.m_pWhiteBalanceLabel;
    // The last row is the manual one. It is hidden in the list, but can still be the current row.
    const int last = window.m_pWhiteBalanceListWidget->count() - 1;

    window.m_pWhiteBalanceListWidget->setCurrentRow(3);
    EXPECT_FLOAT_EQ(window.m_fWhiteBalanceKelvin, 3200.0f);
    EXPECT_EQ(window.m_pWhiteBalanceSpinBox->value(), 3200);
    window.m_pWhiteBalanceListWidget->setCurrentRow(last);
    EXPECT_FLOAT_EQ(window.m_fWhiteBalanceKelvin, 3200.0f) << "choosing the manual row changes nothing";

    // The strip maps its width linearly to 1000 up to 16500 Kelvin, so its left edge gives exactly
    // 1000.
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(0, 15));
    EXPECT_FLOAT_EQ(window.m_fWhiteBalanceKelvin, 1000.0f);
    EXPECT_EQ(window.m_pWhiteBalanceListWidget->currentRow(), last);
    // Built by hand to hold the left button down during the move. The point lies 40 pixels beyond
    // the right end: on a strip 510 wide the formula would give about 17716, so the expected 16500
    // shows that the position is limited to the strip.
    QMouseEvent drag(QEvent::MouseMove, QPointF(strip->width() + 40, 15), strip->mapToGlobal(QPointF(strip->width() + 40, 15)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &drag);
    EXPECT_FLOAT_EQ(window.m_fWhiteBalanceKelvin, 16500.0f);
    EXPECT_EQ(window.m_pWhiteBalanceSpinBox->value(), 16500);
    // Ends the drag, so that the next press starts a new one.
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(1, 15));
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(1, 15));
    // One pixel is 15500 divided by the width: on a strip 510 wide that gives about 1030.39, so
    // the exact value goes to the record while the spin box shows 1030.
    const float kelvin = 1000.0f + 15500.0f / float(strip->width());
    EXPECT_NEAR(window.m_fWhiteBalanceKelvin, kelvin, 0.05f);
    EXPECT_EQ(window.m_pWhiteBalanceSpinBox->value(), int(kelvin)) << "the spin box shows the integer part";
    EXPECT_NEAR(CurrentRawSettings().whiteBalanceKelvin, kelvin, 0.05f);

    window.m_pWhiteBalanceSpinBox->setValue(6500);
    // Setting the value by code does not emit editingFinished, so the signal that ends a user's
    // input is sent by hand.
    emit window.m_pWhiteBalanceSpinBox->editingFinished();
    EXPECT_FLOAT_EQ(window.m_fWhiteBalanceKelvin, 6500.0f);
    window.m_pWhiteBalanceListWidget->setCurrentRow(0);
    EXPECT_LT(window.m_fWhiteBalanceKelvin, 0.0f) << "automatic";
    // The negative value for "automatic" is not shown in the spin box, which stands at 1000
    // instead.
    EXPECT_EQ(window.m_pWhiteBalanceSpinBox->value(), 1000);
    window.reject();
}

TEST_F(RawDevelopmentWindow, NewValuesReachTheRecordAndARecordKeepsTheOptionsOfItsStart)
{
    HDRRAWDevelopmentWindow window;
    window.m_pFramesGroupBox->setChecked(true);
    window.m_pFramesDarkLineEdit->setText(QStringLiteral("/frames/dark.tif"));
    QString chosen = QStringLiteral("/frames/flat.tif");
    // Takes the place of the file dialog. The path is captured by reference, so clearing the
    // string later makes the same function answer like a cancelled dialog.
    window.setOpenImageDialog([&chosen](const QString& title) {
        EXPECT_EQ(title, QStringLiteral("Flatframe auswaehlen"));
        return chosen;
    });
    window.m_pFramesFlatButton->click();
    window.m_pRAWNormalizeCheckBox->setChecked(true);
    window.m_pRAWOptimizeCheckBox->setChecked(false);
    window.m_pTypeButton[8]->click();
    // A load takes its copy when it starts; what changes on the GUI thread meanwhile is for the next one.
    const SRawDevelopmentSettings started = CurrentRawSettings();
    EXPECT_TRUE(started.framesGroup);
    EXPECT_EQ(started.darkFramePath, QStringLiteral("/frames/dark.tif"));
    EXPECT_EQ(started.flatFramePath, QStringLiteral("/frames/flat.tif"));
    EXPECT_TRUE(started.rawNormalize);
    EXPECT_FALSE(started.rawOptimize);
    EXPECT_EQ(started.imageType, 9);
    window.m_pTypeButton[0]->click();
    chosen.clear();  // a cancelled dialog keeps the path
    window.m_pFramesFlatButton->click();
    EXPECT_EQ(started.imageType, 9);
    EXPECT_EQ(CurrentRawSettings().imageType, 1);
    EXPECT_EQ(CurrentRawSettings().flatFramePath, QStringLiteral("/frames/flat.tif"));
}

// ---- The HDR operator dock

class RawDevelopmentWindowAndDock : public RawDevelopmentWindow {
protected:
    // The lookup tables are filled once for the whole suite, before the first dock is built.
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        // The base class goes first, since it has to save the record before the window built below
        // publishes its own.
        RawDevelopmentWindow::SetUp();
        m_bPreview = PreviewMode();
        SetPreviewMode(true);
        dock = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR Algorithmen"));
        raw = std::make_unique<HDRRAWDevelopmentWindow>();
        // The link runs both ways: the dock holds a plain pointer to the window, and the window
        // asks for the dock through a function. Neither owns the other; the fixture owns both.
        dock->setRawDevelopmentWindow(raw.get());
        raw->setOperatorDockLookup([this] { return dock.get(); });
    }
    void TearDown() override
    {
        // The window goes first, while the dock its lookup returns still exists. The base class
        // comes last and restores the record when no window is left to publish over it.
        raw.reset();
        dock.reset();
        SetPreviewMode(m_bPreview);
        RawDevelopmentWindow::TearDown();
    }
    std::unique_ptr<HDROperatorDockWidget> dock;
    std::unique_ptr<HDRRAWDevelopmentWindow> raw;
    bool m_bPreview = false;
};

TEST_F(RawDevelopmentWindowAndDock, UncheckingTheDocksGroupUnchecksItHereAndDisablesTheMethod)
{
    dock->m_pDeGhostGroupBox->setChecked(true);
    dock->m_pDeGhostLocalCheckBox->setChecked(true);
    // setChecked does not send the clicked signal, so the dock's slot is called directly, as a
    // user's click would do.
    dock->deGhostGroupBoxClicked();
    EXPECT_TRUE(raw->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(raw->m_pDeGhostLocalComboBox->isEnabled());
    // Checked in this window only, to show further down that switching the group off also clears
    // the gradient button.
    raw->m_pDeGhostGradientButton[2]->setChecked(true);

    dock->m_pDeGhostGroupBox->setChecked(false);
    dock->deGhostGroupBoxClicked();
    EXPECT_FALSE(raw->m_pDeGhostGroupBox->isChecked());
    EXPECT_FALSE(raw->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_FALSE(raw->m_pDeGhostGradientButton[2]->isChecked());
    EXPECT_FALSE(CurrentRawSettings().deGhostGroup);
}

TEST_F(RawDevelopmentWindowAndDock, ClosingConfirmingAndResettingHandTheDeGhostingToTheDock)
{
    // Taken before anything is moved, as the reference for the reset at the end.
    const float factorySharpness = raw->m_pDeGhostSlider->valueRel();
    raw->show();
    raw->m_pDeGhostGroupBox->setChecked(true);
    // The factory index is 2, so a 0 in the dock can only have come from this window.
    raw->m_pDeGhostLocalComboBox->setCurrentIndex(0);
    raw->m_pDeGhostSlider->setValueRel(0.2f);
    raw->m_pDeGhostGradientMinimumSlider->setValueRel(0.7f);
    QSignalSpy closed(raw.get(), &HDRRAWDevelopmentWindow::closed);
    // Cancelling hands the values over as well; the dock does not wait for a confirmation.
    raw->reject();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 0);
    EXPECT_NEAR(dock->m_pDeGhostSlider->valueRel(), raw->m_pDeGhostSlider->valueRel(), 0.011f);
    EXPECT_NEAR(dock->m_pDeGhostGradientMinimumSlider->valueRel(), raw->m_pDeGhostGradientMinimumSlider->valueRel(), 0.011f);

    raw->show();
    // Checked after show() and not before, because each showing sets this box from the engine's
    // panorama switch.
    raw->m_pDeGhostPanoramaCheckBox->setChecked(true);
    raw->m_pConfirmButton->click();
    EXPECT_TRUE(raw->m_bConfirmed);
    EXPECT_EQ(MP_UI_GetRAWPanorama(), 1);
    EXPECT_TRUE(dock->m_pDeGhostPanoramaCheckBox->isChecked());

    // Has to do both without the window being closed: bring the dock back to factory values and
    // write them to the file.
    raw->resetAndSave();
    EXPECT_FALSE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_NEAR(dock->m_pDeGhostSlider->valueRel(), factorySharpness, 0.011f);
    QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("m_pDeGhostGroupBox")).toBool(), false);
    EXPECT_EQ(ini.value(QStringLiteral("m_pDeGhostLocalComboBox")).toInt(), 2);
    EXPECT_NEAR(ini.value(QStringLiteral("m_pDeGhostSlider")).toFloat(), factorySharpness, 1e-6f);
}

// ---- Inside the main window

class RawDevelopmentWindowInMain : public test_support::SharedWindowTest {};

TEST_F(RawDevelopmentWindowInMain, TheBatchWindowShowsItAndHearsItClose)
{
    // The main window creates and owns the options window, so it is looked up by its type instead
    // of being built here.
    auto* raw = window->findChild<HDRRAWDevelopmentWindow*>();
    ASSERT_NE(raw, nullptr);
    HDRBatchWindow* batch = window->batchWindow();
    QSignalSpy closed(raw, &HDRRAWDevelopmentWindow::closed);
    // Returns while the options window is still open, so the test can look at it and close it
    // itself.
    batch->prepare();
    ASSERT_TRUE(raw->isVisible());
    // Lets pending layout and paint events run first, so that the optional picture shows the
    // finished window.
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("QUORREL_SHOT_DIR"))
        raw->grab().save(qEnvironmentVariable("QUORREL_SHOT_DIR") + QStringLiteral("/rawdev_window.png"));
    raw->reject();
    EXPECT_EQ(closed.count(), 1);
    // The path comes from the window's own function, as this fixture does not have the iniPath
    // helper of the other one.
    EXPECT_TRUE(QFile::exists(HDRRAWDevelopmentWindow::settingsPath(QStringLiteral("rawdev"))));
}

TEST_F(RawDevelopmentWindowInMain, ALoadWithoutPictureTypeCountsTypeZero)
{
    auto* raw = window->findChild<HDRRAWDevelopmentWindow*>();
    ASSERT_NE(raw, nullptr);
    // The main window is shared, so the test first makes sure that no type was left checked;
    // otherwise another counter would go up.
    ASSERT_EQ(raw->getImageType(), 0);
    const int display = HDRProgressThread::displaySetting();
    // Keeps the progress display out of the load; the old setting is put back at the end because
    // it applies to the whole process.
    HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.png"));
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(qRgb(120, 110, 100));
    ASSERT_TRUE(picture.save(path));
    // The counter may already hold earlier loads, so only the difference of one is checked.
    const qint64 before = window->statistic()->value(QStringLiteral("m_iRawDevMotiv0"));
    window->loadImage(path, true);
    EXPECT_EQ(window->statistic()->value(QStringLiteral("m_iRawDevMotiv0")), before + 1);
    HDRProgressThread::setDisplaySetting(display);
}
