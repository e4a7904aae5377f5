// The HDR operator dock offscreen: the built-in catalogue and presets, the smoothing box, the parameter
// block, the dynamics optimiser and label, the de-ghost gradient presets and the copy from the RAW
// development window, the project keys, the host send-to buttons, its size and picture, and the
// pictures on its buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/icons.h"
#include "gui/kit/style.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
#include "model/series.h"
#include "tests/luminance_weights.h"
#include "tests/model/bracket_files.h"
#include "tests/model/model_test_support.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/tools/rawdevelopmentwindow.h"

namespace {

// Gives each test a new dock in preview mode. The mode is global, so it is saved before the change
// and put back once the dock has been destroyed.
class OperatorDockFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        savedPreview = PreviewMode();
        SetPreviewMode(true);  // the optimiser asks nothing in preview mode
        dock = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR Algorithmen"));
    }
    void TearDown() override
    {
        dock.reset();
        SetPreviewMode(savedPreview);
    }
    // Row is the operator and slot the parameter. The result is null where the operator has no
    // slider in that slot, so check this before using a new pair.
    HDRSlider* Slot(int row, int slot) const { return dock->m_pParameterSliders[size_t(row)][size_t(slot)]; }
    std::unique_ptr<HDROperatorDockWidget> dock;
    bool savedPreview = false;
};

// Returns how many of the eight gradient buttons are checked and writes the number of the last
// one, counted from 1: index 2 gives 3. With none checked, which keeps its old value, so read it
// only after a count above 0.
int CheckedGradientButtons(const HDROperatorDockWidget& d, int* which)
{
    int count = 0;
    for (int i = 0; i < 8; ++i)
        if (d.m_pDeGhostGradientButton[i]->isChecked()) {
            ++count;
            *which = i + 1;
        }
    return count;
}

}  // namespace

TEST_F(OperatorDockFixture, BuiltInCatalogueAndPresets)
{
    EXPECT_EQ(dock->m_iOperatorCount, 2);
    // The texts are compared character by character, so their spelling is part of the expected
    // result.
    const QStringList entries{"HDR Preset Durchschintt", "HDR Preset AI01 scharf", "HDR Preset AI01 normal",
                              "HDR Preset AI01 weich", "HDR Preset AI01 sehr weich"};
    ASSERT_EQ(dock->m_pPresetComboBox->count(), entries.size());
    for (int i = 0; i < entries.size(); ++i) EXPECT_EQ(dock->m_pPresetComboBox->itemText(i), entries[i]);
    // A new dock falls back from "AI01 weich" to entry 0 with operator "Durchschnitt" (Entrauschung 0.2).
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOperatorListWidget->currentRow(), 0);
    EXPECT_EQ(dock->currentKernelName(), "MP_calcPixelHDRaverage");
    EXPECT_FLOAT_EQ(Slot(0, 2)->valueRel(), 0.2f);
    // Slider slots: Durchschnitt shows one, Entropie three.
    EXPECT_EQ(Slot(0, 3), nullptr);
    for (int slot : {2, 3, 4}) EXPECT_NE(Slot(1, slot), nullptr) << slot;
    EXPECT_EQ(Slot(1, 0), nullptr);
    dock->m_pOperatorListWidget->setCurrentRow(1);
    EXPECT_EQ(dock->currentKernelName(), "MP_calcPixelFastHDRentropy");
    // The table: 86 presets behind record 0; record 4 is "AI01 weich".
    const auto& table = HDROperatorDockWidget::PresetTable();
    // The size is asserted rather than expected because the lines below index up to 86. Record
    // numbers are not box rows: "AI01 weich" is record 4 here but row 3 in the preset box.
    ASSERT_EQ(table.size(), 87u);
    EXPECT_EQ(table[4].op, 1);
    EXPECT_FLOAT_EQ(table[4].values[4], 0.2f);
    EXPECT_STREQ(table[86].key, "HDR Preset DetailRevealLUM weich");
    EXPECT_FLOAT_EQ(table[86].values[0], 0.1f);
}

TEST_F(OperatorDockFixture, PresetSetsSlidersAndSmoothingBox)
{
    QSignalSpy updated(dock.get(), &HDROperatorDockWidget::operatorUpdated);
    dock->m_pPresetComboBox->setCurrentIndex(4);  // "AI01 sehr weich"
    EXPECT_EQ(dock->m_pOperatorListWidget->currentRow(), 1);
    EXPECT_FLOAT_EQ(Slot(1, 2)->valueRel(), 0.1f);
    EXPECT_FLOAT_EQ(Slot(1, 3)->valueRel(), 0.5f);
    EXPECT_FLOAT_EQ(Slot(1, 4)->valueRel(), 0.5f);
    // The smoothing box names the value of slot 4, where 0.5 reads "weich".
    EXPECT_EQ(dock->m_pSmoothingComboBox->currentText(), "weich");
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 4);  // a fresh preset is not modified
    EXPECT_GE(updated.count(), 1);

    // The smoothing box sets slot 4 and leaves the preset silently.
    dock->m_pSmoothingComboBox->setCurrentIndex(1);  // "scharf"
    // The check on the operator row below matters here: entry 0 applied as a preset would have
    // switched to row 0, as the double-click test shows.
    EXPECT_FLOAT_EQ(Slot(1, 4)->valueRel(), 0.0f);
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOperatorListWidget->currentRow(), 1);  // no preset applied

    // The averaging operator has no slider in slot 4, so there is nothing to smooth: the box is
    // disabled and keeps a single entry.
    dock->m_pOperatorListWidget->setCurrentRow(0);
    EXPECT_FALSE(dock->m_pSmoothingComboBox->isEnabled());
    ASSERT_EQ(dock->m_pSmoothingComboBox->count(), 1);
    EXPECT_EQ(dock->m_pSmoothingComboBox->itemText(0), "individuell");
}

TEST_F(OperatorDockFixture, ResetPresetGivesTheParameterBlock)
{
    dock->ResetPreset();
    EXPECT_EQ(dock->currentKernelName(), "MP_calcPixelFastHDRentropy");
    // The block holds 11 rows of 256 floats, 2816 in all. Filling it with 7 first reveals any
    // float that getOperatorParameters leaves unwritten.
    std::vector<float> block(11 * 256, 7.0f);
    dock->getOperatorParameters(block.data());
    for (size_t i = 0; i < block.size(); ++i) {
        // Each slot fills the first float of its row. Slot 3 lands at 3 * 256 = 768 with 0.5 and
        // slot 4 at 4 * 256 = 1024 with 0.2; the rest has to be zero, slot 2 at 512 included.
        const float expected = i == 768 ? 0.5f : (i == 1024 ? 0.2f : 0.0f);
        ASSERT_FLOAT_EQ(block[i], expected) << i;
    }
}

TEST_F(OperatorDockFixture, DoubleClickResetsAnOperatorAndFallsBackFromAModifiedPreset)
{
    dock->ResetPreset();
    // The test needs "AI01 weich" as its start, with slot 4 at 0.2, so that the reset to 0.5
    // really changes a value.
    ASSERT_EQ(dock->m_pPresetComboBox->currentIndex(), 3);
    dock->itemDoubleClicked(dock->m_pOperatorListWidget->item(1));
    // Glättung back to its default 0.5 no longer matches "AI01 weich": entry 0 applies "Durchschintt".
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOperatorListWidget->currentRow(), 0);
    // The reset value stays in the sliders of row 1 although the fallback has made row 0 current.
    EXPECT_FLOAT_EQ(Slot(1, 4)->valueRel(), 0.5f);
}

TEST_F(OperatorDockFixture, DynamicsOptimiserStopsWithinTenPasses)
{
    // The optimiser sends this signal once for each pass, so the count is the number of passes.
    QSignalSpy forced(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    // Without a series the luminance is 0: the slider goes to the top and the second pass stops.
    CExposureSeries* saved = g_pCurrentExposureSeries;
    g_pCurrentExposureSeries = nullptr;
    dock->optimizeSigmoid(2.2f);
    EXPECT_EQ(forced.count(), 2);
    EXPECT_FLOAT_EQ(dock->sigmoidFraction(), 1.0f);

    // A merged image that brightens with every pass never settles: ten passes.
    CExposureSeries series;
    // Full and preview size are the same, so the buffer below fits whichever of the two is read.
    series.m_iWidth = series.m_iPreviewWidth = 16;
    series.m_iHeight = series.m_iPreviewHeight = 16;
    std::vector<uint16_t> image(16 * 16 * 3, 0);
    // The series is given a picture without loading a file: both pointers are cleared first, and
    // then the preview points to the vector, which stays the owner of its memory.
    series.m_pPreview = series.m_pImage = nullptr;
    series.m_pPreview = image.data();
    int passes = 0;
    QObject::connect(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced, [&] {
        ++passes;
        // This slot stands in for the merge. Pass 1 fills the image with 5000 and pass 10 with
        // 50000. The cap of 65535 would be reached at pass 14, so the brightness still rises at
        // each of the ten passes.
        std::fill(image.begin(), image.end(), uint16_t(std::min(65535, passes * 5000)));
    });
    dock->optimizeSigmoid(2.2f);
    series.m_pPreview = nullptr;  // not the series' own buffer
    EXPECT_EQ(passes, 10);
    // The global is put back before the local series goes out of scope.
    g_pCurrentExposureSeries = saved;
}

TEST_F(OperatorDockFixture, DynamicRangeLabel)
{
    CExposureSeries series;
    // The fixture has switched preview mode on, and in that mode the label shows a notice in place
    // of a number.
    dock->updateDynamicRangeLabel();
    EXPECT_EQ(dock->m_pDynamicRangeLabel->text(), "Dynamik: nur im Vollbild-Modus");
    SetPreviewMode(false);
    series.m_fDynamicRange = 3.0f;
    dock->updateDynamicRangeLabel();
    // The 2.00 fits log2(3 + 1); log2(3) would be 1.58. The blank after the bracket belongs to the
    // text.
    EXPECT_EQ(dock->m_pDynamicRangeLabel->text(), "Dynamik: 3:1 ( 2.00 EV)");
}

TEST_F(OperatorDockFixture, DeGhostGradientPresets)
{
    QSignalSpy analyse(dock.get(), &HDROperatorDockWidget::deGhostAnalyseRequested);
    // Choosing by text keeps the test independent of row numbers, which the separator rows shift.
    // A text that is not found gives -1 and clears the selection, so the checks that follow would
    // fail.
    auto choose = [this](const QString& text) {
        dock->m_pDeGhostGradientComboBox->setCurrentIndex(dock->m_pDeGhostGradientComboBox->findText(text));
    };
    int which = 0;
    choose("DeGhostGradient Linker Bildbereich (gering)");
    EXPECT_EQ(CheckedGradientButtons(*dock, &which), 1);
    EXPECT_EQ(which, 3);
    EXPECT_NEAR(dock->m_pDeGhostGradientSlider->valueRel(), 0.244f, 0.01f);
    EXPECT_FLOAT_EQ(dock->m_pDeGhostGradientMinimumSlider->valueRel(), 0.0f);
    choose("DeGhostGradient Vollständig");
    // The preset for the whole picture has to release the button that the choice before it had
    // checked.
    EXPECT_EQ(CheckedGradientButtons(*dock, &which), 0);
    EXPECT_NEAR(dock->m_pDeGhostGradientSlider->valueRel(), 0.494f, 0.01f);
    // Each of the two choices asks for one analysis, although it sets several controls.
    EXPECT_EQ(analyse.count(), 2);

    // By hand: the box goes to "Benutzer" without running its handler (the buttons stay as they are).
    dock->m_pDeGhostGradientButton[6]->setChecked(true);
    emit dock->m_pDeGhostGradientSlider->valueUpdated();
    EXPECT_EQ(dock->m_pDeGhostGradientComboBox->currentIndex(), 0);
    EXPECT_TRUE(dock->m_pDeGhostGradientButton[6]->isChecked());
    // Reset: the first separator row, no text, buttons off.
    dock->m_pDeGhostGradientResetButton->click();
    EXPECT_EQ(dock->m_pDeGhostGradientComboBox->currentIndex(), 2);
    EXPECT_TRUE(dock->m_pDeGhostGradientComboBox->currentText().isEmpty());
    EXPECT_EQ(CheckedGradientButtons(*dock, &which), 0);
    // The count was 2 before, so the change by hand and the reset together add two requests.
    EXPECT_EQ(analyse.count(), 4);

    // The gradient picture is white without gradient flags.
    dock->deGhostGradientLabelUpdate();
    const QImage picture = dock->m_pDeGhostGradientLabel->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    // Two opposite corners are enough to notice a gradient, whichever way it runs.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(255, 255, 255));
}

TEST_F(OperatorDockFixture, CopiesWithTheRawDevelopmentWindowRunNoSlots)
{
    // The window publishes its settings in a global record. The record is saved here and put back
    // after the inner block, when the window is gone and can no longer write to it.
    const SRawDevelopmentSettings saved = CurrentRawSettings();
    {
        HDRRAWDevelopmentWindow raw;
        dock->setRawDevelopmentWindow(&raw);
        raw.m_pDeGhostGroupBox->setChecked(true);
        raw.m_pDeGhostLocalCheckBox->setChecked(true);
        raw.m_pDeGhostSlider->setValueRel(0.25f);
        // The dock gets a checked button that the window does not have, so the copy has to clear
        // it and not merely add what is checked in the window.
        dock->m_pDeGhostGradientButton[1]->setChecked(true);
        // The spy comes after the preparation, so signals from setting up the controls are not
        // counted.
        QSignalSpy analyse(dock.get(), &HDROperatorDockWidget::deGhostAnalyseRequested);
        dock->SetDeGhostValuesFromRAWDevelopment();
        EXPECT_EQ(analyse.count(), 0);
        EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
        EXPECT_TRUE(dock->m_pDeGhostLocalComboBox->isEnabled());
        // Compared with the window's slider rather than with 0.25, so rounding inside the slider
        // does not matter.
        EXPECT_FLOAT_EQ(dock->m_pDeGhostSlider->valueRel(), raw.m_pDeGhostSlider->valueRel());
        int which = 0;
        EXPECT_EQ(CheckedGradientButtons(*dock, &which), 0);

        // The dock's slots copy back to the window and its published record.
        dock->m_pDeGhostGradientMinimumSlider->setValueRel(0.6f);
        // The slot is called directly, so the copy back to the window does not depend on which
        // signal a slider sends when it is set from code.
        dock->deGhostGradientMinimumSliderValueChanged();
        EXPECT_FLOAT_EQ(raw.m_pDeGhostGradientMinimumSlider->valueRel(), 0.6f);
        EXPECT_FLOAT_EQ(CurrentRawSettings().deGhostGradientMinimumSlider, 0.6f);
        // The dock belongs to the fixture and outlives the window, so it has to let go of the
        // pointer before the window is destroyed at the end of the block.
        dock->setRawDevelopmentWindow(nullptr);
    }
    SetCurrentRawSettings(saved);
}

TEST_F(OperatorDockFixture, ProjectKeysRoundTripAndDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.ini");
    // The values differ from the defaults checked further down, such as 0.3 against 0.5 for the
    // dynamics, so a key that is lost cannot pass unnoticed.
    dock->m_pPresetComboBox->setCurrentIndex(4);
    dock->m_pSigmoidSlider->setValueRel(0.3f);
    dock->m_pDepthmapSmoothSlider->setValueRel(0.7f);
    dock->m_pDepthmapInvertButton->setChecked(true);
    dock->m_pDeGhostGroupBox->setChecked(true);
    dock->m_pDeGhostLocalComboBox->setCurrentIndex(1);
    dock->m_pDeGhostGradientButton[4]->setChecked(true);
    dock->m_pDeGhostPanoramaCheckBox->setChecked(true);
    dock->m_pFusionComboBox->setCurrentIndex(1);
    {
        QSettings settings(path, QSettings::IniFormat);
        dock->SaveProject(&settings, dir.path());
        // Operator and parameter numbers are padded to four digits: row 1, slot 4 gives
        // Operator0001/Parameter0004, which holds the 0.5 of preset 4.
        EXPECT_FLOAT_EQ(settings.value("OperatorDock/Operator0001/Parameter0004").toFloat(), 0.5f);
    }
    // A second dock starts from its own defaults, so what it shows after loading must come from
    // the file. The QSettings object above has ended with its block, which writes the file out.
    HDROperatorDockWidget loaded(QStringLiteral("HDR Algorithmen"));
    QSignalSpy updated(&loaded, &HDROperatorDockWidget::operatorUpdated);
    {
        QSettings settings(path, QSettings::IniFormat);
        loaded.LoadProject(&settings, dir.path());
    }
    // Loading has to stay silent; a signal for each restored control would start a merge with half
    // of the settings in place.
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(loaded.m_pPresetComboBox->currentIndex(), 4);
    EXPECT_EQ(loaded.m_pOperatorListWidget->currentRow(), 1);
    EXPECT_FLOAT_EQ(loaded.m_pParameterSliders[1][2]->valueRel(), 0.1f);
    EXPECT_FLOAT_EQ(loaded.sigmoidFraction(), 0.3f);
    EXPECT_FLOAT_EQ(loaded.m_pDepthmapSmoothSlider->valueRel(), 0.7f);
    EXPECT_TRUE(loaded.m_pDepthmapInvertButton->isChecked());
    EXPECT_TRUE(loaded.m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(loaded.m_pDeGhostLocalComboBox->currentIndex(), 1);
    EXPECT_TRUE(loaded.m_pDeGhostGradientButton[4]->isChecked());
    EXPECT_TRUE(loaded.m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(loaded.m_pFusionComboBox->currentIndex(), 0);  // never stored
    // The mode button has to agree with the fusion box, which is back at entry 0 although entry 1
    // was chosen before saving.
    EXPECT_TRUE(loaded.m_pHDRMode1Button->isChecked());

    // Without keys: the defaults; the panorama box stays as it was.
    const QString empty = dir.filePath("empty.ini");
    {
        QSettings settings(empty, QSettings::IniFormat);
        // The same dock is used again on purpose: it still holds the values of the first project,
        // so each default has to be set actively and not just be left alone.
        loaded.LoadProject(&settings, dir.path());
    }
    EXPECT_EQ(loaded.m_pOperatorListWidget->currentRow(), 0);
    EXPECT_EQ(loaded.m_pPresetComboBox->currentIndex(), 0);
    EXPECT_FLOAT_EQ(loaded.sigmoidFraction(), 0.5f);
    EXPECT_FLOAT_EQ(loaded.m_pDepthmapSmoothSlider->valueRel(), 0.4f);
    EXPECT_FLOAT_EQ(loaded.m_pDepthmapErodeSlider->valueRel(), 0.2f);
    EXPECT_FALSE(loaded.m_pDepthmapInvertButton->isChecked());
    EXPECT_FALSE(loaded.m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(loaded.m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(loaded.m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_EQ(loaded.m_pDeGhostGradientComboBox->currentIndex(), 1);
    EXPECT_TRUE(loaded.m_pDeGhostPanoramaCheckBox->isChecked());

    // A stored row of 99 selects row 0, so a kernel name is always there.
    const QString odd = dir.filePath("odd.ini");
    {
        QSettings settings(odd, QSettings::IniFormat);
        // There are two operators, so 99 lies outside the list. Without a fallback no row would be
        // current and currentKernelName() would have nothing to name.
        settings.setValue("OperatorDock/Operator", 99);
        settings.setValue("OperatorDock/Preset", 99);
        loaded.LoadProject(&settings, dir.path());
    }
    EXPECT_EQ(loaded.m_pOperatorListWidget->currentRow(), 0);
    EXPECT_EQ(loaded.currentKernelName(), "MP_calcPixelHDRaverage");
}

TEST_F(OperatorDockFixture, SendToButtonsFollowTheHostExactly)
{
    // Names are matched whole and with their case: "Photoshop Elements" does not also show the
    // Photoshop button, and "photoshop" shows none. The cancel button depends on the type alone,
    // so an unknown host with "FILTER" still gets it, while "filter" does not.
    struct {
        const char* host;
        const char* type;
        bool lr, ps, pse, cancel;
    } cases[] = {
        {"Lightroom", "", true, false, false, false},
        {"Photoshop", "FILTER", false, true, false, true},
        {"Photoshop Elements", "EXPORT", false, false, true, false},
        {"photoshop", "", false, false, false, false},
        {"Host Suite", "FILTER", false, false, false, true},
        {"", "filter", false, false, false, false},
    };
    for (const auto& c : cases) {
        dock->setImportApplication(QString::fromUtf8(c.host), QString::fromUtf8(c.type));
        // The dock is not shown, so isVisible() would be false for each button; isHidden() reads
        // the button's own state.
        EXPECT_EQ(!dock->m_pExportLRButton->isHidden(), c.lr) << c.host;
        EXPECT_EQ(!dock->m_pExportPSButton->isHidden(), c.ps) << c.host;
        EXPECT_EQ(!dock->m_pExportPSEButton->isHidden(), c.pse) << c.host;
        EXPECT_EQ(!dock->m_pExportCancelButton->isHidden(), c.cancel) << c.host << " " << c.type;
    }
    // Room for the preset box below the shown buttons.
    dock->setImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
    EXPECT_GE(dock->height(), dock->baseHeight() + dock->m_pExportPSButton->height() +
                                  dock->m_pExportCancelButton->height());
    dock->setImportApplication(QString(), QString());
    // The extra height has to go away with the buttons; otherwise the dock would grow with each
    // change of host.
    EXPECT_EQ(dock->height(), dock->baseHeight());
    // The host is set once more because the line before has hidden the buttons that are clicked
    // next.
    dock->setImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
    QSignalSpy exit(dock.get(), &HDROperatorDockWidget::exitRequested);
    QSignalSpy send(dock.get(), &HDROperatorDockWidget::exportToImportApplicationRequested);
    dock->m_pExportCancelButton->click();
    dock->m_pExportPSButton->click();
    EXPECT_EQ(exit.count(), 1);
    EXPECT_EQ(send.count(), 1);
}

// The alignment choice and the de-ghosting switch with its two sliders stand in the dock beside the
// presets; the choice goes to the RAW development options (and their record) and comes back from them
// without a signal.
TEST_F(OperatorDockFixture, AlignmentAndDeGhostingAreInSightAndTheAlignmentReachesTheOptions)
{
    const SRawDevelopmentSettings saved = CurrentRawSettings();
    {
        HDRRAWDevelopmentWindow raw;
        // The window is reset first, since the expected first entry comes from its default options
        // and not from the dock.
        raw.resetCalcSettings();
        dock->setRawDevelopmentWindow(&raw);
        dock->SetDeGhostValuesFromRAWDevelopment();
        EXPECT_EQ(dock->m_pAlignmentComboBox->currentIndex(), 1) << "shift alignment from the start";
        QSignalSpy changed(dock.get(), &HDROperatorDockWidget::alignmentChanged);
        const struct {
            int index;
            bool group, shift, rotate;
        } cases[] = {{2, true, true, true}, {0, false, false, false}, {1, true, true, false}};
        // The box stands on 1 and is taken to 2, 0 and 1. Each step is a real change, as Qt sends
        // nothing when the index stays the same, and this gives exactly three signals.
        for (const auto& c : cases) {
            dock->m_pAlignmentComboBox->setCurrentIndex(c.index);
            EXPECT_EQ(raw.m_pAlignmentGroupBox->isChecked(), c.group) << c.index;
            EXPECT_EQ(raw.m_pAlignmentRotateCheckBox->isChecked(), c.rotate) << c.index;
            const SRawDevelopmentSettings s = CurrentRawSettings();
            // The two flags are read together: with the group off there is no shift, whatever the
            // displacement flag holds.
            EXPECT_EQ(s.alignmentGroup && s.alignDisplacement, c.shift) << c.index;
            EXPECT_EQ(s.alignRotate, c.rotate) << c.index;
        }
        EXPECT_EQ(changed.count(), 3);
        // The alignment group and the shift are still on from the last case, so adding the
        // rotation makes the options match entry 2.
        raw.m_pAlignmentRotateCheckBox->setChecked(true);
        dock->SetDeGhostValuesFromRAWDevelopment();
        EXPECT_EQ(dock->m_pAlignmentComboBox->currentIndex(), 2);
        EXPECT_EQ(changed.count(), 3) << "the copy from the options sends nothing";

        // The dock has to be shown here, since isVisible() is false for children of a hidden
        // window and their places are not laid out before.
        dock->show();
        for (QWidget* w : std::initializer_list<QWidget*>{dock->m_pPresetComboBox, dock->m_pAlignmentComboBox,
                                                          dock->m_pDeGhostGroupBox, dock->m_pDeGhostSlider,
                                                          dock->m_pDeGhostBlendSlider}) {
            EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
            // The control's rectangle is moved into dock coordinates and has to lie inside
            // completely; one cut off at an edge would fail.
            EXPECT_TRUE(dock->rect().contains(QRect(w->mapTo(dock.get(), QPoint(0, 0)), w->size())))
                << w->metaObject()->className() << " lies inside the dock";
        }
        EXPECT_FALSE(dock->m_pDeGhostGradientComboBox->isVisible());
        dock->hide();
        dock->setRawDevelopmentWindow(nullptr);
    }
    SetCurrentRawSettings(saved);
}

TEST(OperatorDockLook, WidthPerScreenClassAndThePresetBoxIsDrawn)
{
    // The desktop size is shared by all tests through the global style, so it is put back after
    // the loop.
    const QSize saved = GUI::Style().DesktopSize();
    struct {
        QSize desktop;
        int width;
    } cases[] = {{QSize(1920, 1080), 367}, {QSize(2560, 1440), 437}, {QSize(3840, 2160), 542}};
    for (const auto& c : cases) {
        GUI::Style().SetDesktopSize(c.desktop);
        // Each dock is built after the size has been set, so that its width is worked out for that
        // desktop.
        HDROperatorDockWidget dock(QStringLiteral("HDR Algorithmen"));
        EXPECT_EQ(dock.width(), c.width) << c.desktop.width();
    }
    GUI::Style().SetDesktopSize(saved);

    HDROperatorDockWidget dock(QStringLiteral("HDR Algorithmen"));
    dock.resize(dock.width(), 200);
    dock.show();
    // The place of the box in dock coordinates cuts the same area out of both pictures.
    const QRect box(dock.m_pPresetComboBox->mapTo(&dock, QPoint(0, 0)), dock.m_pPresetComboBox->size());
    const QImage shown = dock.grab().toImage().copy(box);
    // With index -1 the box has no text. If the dock did not paint the box at all, both cut-outs
    // would be equal and the last check would fail.
    dock.m_pPresetComboBox->setCurrentIndex(-1);  // the same box without an entry
    const QImage blank = dock.grab().toImage().copy(box);
    ASSERT_FALSE(shown.isNull());
    EXPECT_NE(shown, blank);
}

TEST(OperatorDockLook, EveryPictureButtonShowsItsOwnPicture)
{
    // The theme is installed before the dock is built, so the pictures are available when its
    // buttons are created.
    GUI::InstallIconTheme();
    HDROperatorDockWidget dock(QStringLiteral("HDR Algorithmen"));
    // Draws the icon at one size and converts it to one pixel format, so that comparing two images
    // compares the drawings.
    const auto picture = [](const QAbstractButton* button) {
        return button->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // The Photoshop and Elements buttons are left out because they share the Lightroom picture and
    // would fail the check that all differ; they are compared on their own at the end.
    std::vector<QAbstractButton*> buttons = {
        dock.m_pHDRMode1Button,       dock.m_pHDRMode2Button,        dock.m_pFusionSum1Button,
        dock.m_pFusionSum2Button,     dock.m_pFusionSum3Button,      dock.m_pFusionSharpButton,
        dock.m_pDeGhostGradientResetButton, dock.m_pDepthmapInvertButton, dock.m_pDepthmapSaveButton,
        dock.m_pExportLRButton,       dock.m_pExportCancelButton,
    };
    for (GUI::CPushButton* gradient : dock.m_pDeGhostGradientButton) buttons.push_back(gradient);

    // Each picture is drawn (not blank) and differs from the others.
    std::vector<QImage> pictures;
    for (const QAbstractButton* button : buttons) {
        const QImage shown = picture(button);
        const std::string name = button->toolTip().left(60).toStdString();
        ASSERT_FALSE(shown.isNull()) << name;
        // Counts the pixels that are more than half opaque. An empty picture has none, and more
        // than 16 are required, out of 256 at 16 x 16.
        int opaque = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) opaque += qAlpha(shown.pixel(x, y)) > 128;
        EXPECT_GT(opaque, 16) << name;
        // Comparing with the pictures collected so far covers each pair once.
        for (const QImage& other : pictures) EXPECT_NE(shown, other) << name;
        pictures.push_back(shown);
    }
    // The three hosts share the send-to picture.
    EXPECT_EQ(picture(dock.m_pExportPSButton), picture(dock.m_pExportLRButton));
    EXPECT_EQ(picture(dock.m_pExportPSEButton), picture(dock.m_pExportLRButton));
}

TEST_F(OperatorDockFixture, ModeButtonsFollowTheFusionBoxFromTheStart)
{
    // Mended: mode 2 stood checked while the box offered the discrete fusion.
    EXPECT_EQ(dock->m_pFusionComboBox->currentIndex(), 0);
    EXPECT_TRUE(dock->m_pHDRMode1Button->isChecked());
    EXPECT_FALSE(dock->m_pHDRMode2Button->isChecked());
    // Box, mode buttons and reported settings are three views of one choice and have to agree
    // before anything has been clicked.
    EXPECT_EQ(dock->fusionSettings().fusion, SFusionSettings::eDISCRETE);
}

TEST_F(OperatorDockFixture, FusionSettingsAreWhatTheControlsShowAndComeBackSilently)
{
    QSignalSpy forced(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    dock->m_pHDRMode2Button->click();
    dock->m_pFusionMetricComboBox->setCurrentIndex(4);
    dock->m_pFusionSum2Button->click();
    dock->m_pSigmoidSlider->setValueRel(0.25f);
    // The metric is the index of its box, and the second sum button gives 2. The sharp button was
    // not touched and has to report false.
    SFusionSettings f = dock->fusionSettings();
    EXPECT_EQ(f.fusion, SFusionSettings::eINTEGRAL);
    EXPECT_EQ(f.metric, 4);
    EXPECT_EQ(f.fusionSum, 2);
    EXPECT_FALSE(f.sharp);
    EXPECT_FLOAT_EQ(f.dynamics, 0.25f);
    // Four controls were changed, the slider from code rather than by a click, so three requests
    // are the least the other changes must send.
    EXPECT_GE(forced.count(), 3) << "each change asks for a merge";

    HDROperatorDockWidget other(QStringLiteral("HDR Algorithmen"));
    QSignalSpy quiet(&other, &HDROperatorDockWidget::operatorUpdatedForced);
    // The other dock still has its defaults with mode 1, so equal settings afterwards show that
    // the values were carried over. No merge may be requested, since the values shown belong to a
    // merge that exists.
    other.showFusionSettings(f);
    EXPECT_TRUE(other.fusionSettings() == f);
    EXPECT_TRUE(other.m_pHDRMode2Button->isChecked());
    EXPECT_FALSE(other.m_pScenarioLabel->isHidden());
    EXPECT_EQ(quiet.count(), 0);
}

// Each HDR preset reaches the merged picture: the operator it picks and its "Entrauschung" and
// "Glättung" are what the dock hands the series, and every entry merges the bracket into a picture of
// its own.
TEST_F(OperatorDockFixture, EveryPresetGivesItsOwnMergedPicture)
{
    test_support::LuminanceWeightsScope weights;
    model_test::ScopedRawSettings off(model_test::AllOff());
    // The pictures compared below are read from m_pImage in full size, so preview mode is switched
    // off. The fixture's TearDown puts the old mode back.
    SetPreviewMode(false);
    QTemporaryDir dir;
    const int w = 240, h = 200;
    const QStringList paths = bracket_test::WriteRadianceBracket(dir.path(), "preset", w, h, false);
    ASSERT_EQ(paths.size(), 3);
    CExposureSeries series;
    std::vector<std::vector<uint16_t>> pictures;
    for (int entry = 0; entry < dock->m_pPresetComboBox->count(); ++entry) {
        // For entry 0 the index does not change and no handler runs, but a new dock already shows
        // the operator and values of that entry.
        dock->m_pPresetComboBox->setCurrentIndex(entry);
        float block[11][256];
        dock->getOperatorParameters(&block[0][0]);
        // The fusion settings stay at their defaults for each entry, so a difference between two
        // pictures can come only from the operator and its parameter block.
        series.SetMergeSettings(dock->currentKernelName(), &block[0][0], SFusionSettings());
        // The files are loaded once, after the merge settings have been handed over, so that the
        // first picture is already made with entry 0. Later entries merge the loaded bracket
        // again.
        if (entry == 0) {
            VecSExp requests;
            for (const QString& path : paths) requests.push_back({path, nullptr, -1.0f});
            series.Load(requests);
            ASSERT_EQ(series.Count(), 3);
        } else {
            ASSERT_TRUE(series.CalculateHDR(true, false));
        }
        // The values are copied out, as the next merge may write into the same buffer. One picture
        // has 240 * 200 * 3 = 144000 of them; the cast makes the product run in size_t.
        pictures.emplace_back(series.m_pImage, series.m_pImage + size_t(w) * h * 3);
    }
    ASSERT_EQ(pictures.size(), 5u);
    // Each pair is compared once; five pictures give ten comparisons.
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b) EXPECT_NE(pictures[a], pictures[b]) << a << " and " << b;
}
