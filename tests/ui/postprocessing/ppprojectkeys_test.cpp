// The panel's project keys: what SaveProject writes, what LoadProject gives back into a freshly built
// panel, the keys a project may lack, hostile values from other people's projects, and the LUT and network
// side files in the project's data folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/settings/image.h"
#include "engine/ops/ai/network.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "model/lut/cube_file.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Film types: the neutral entry, two film types around a separator.
const char* const kFilmTypes =
    "<filmtypes>"
    "<operator visible=\"1\" version=\"1\" name=\"kein Filmtyp\" grainstrength=\"0.2\"/>"
    "<operator visible=\"1\" version=\"1\" name=\"Film A\" grainstrength=\"0.35\"/>"
    "<operator visible=\"1\" version=\"1\" name=\"Separator 1\"/>"
    "<operator visible=\"1\" version=\"1\" name=\"Film B\" grainstrength=\"0.6\"/>"
    "</filmtypes>";

// Gives each test a temporary folder of its own with a film type list, an ini file and an empty
// data folder. Tests either save from one panel and load into another, or put single keys into the
// settings and look at what a load makes of them.
class ProjectKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_Data = m_Dir.filePath(QStringLiteral("data"));
        QDir().mkpath(m_Data);
        QFile file(m_Dir.filePath(QStringLiteral("filmtypes.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kFilmTypes);
        // Closed here so that the text is on disk before a panel reads the file.
        file.close();
        m_Settings = std::make_unique<QSettings>(m_Dir.filePath(QStringLiteral("project.ini")), QSettings::IniFormat);
        // The order of film type and stack is kept outside the panel and would carry over from an
        // earlier test that changed it, so each test starts with 1, the film type after the stack.
        MP_UI_SetFilmTypPrePost(1);
    }

    // Panels made here share the film type list, so an index saved by one means the same entry in
    // the next. The list gives the combo four rows, with the separator at index 2.
    std::unique_ptr<Dock> NewDock()
    {
        std::unique_ptr<Dock> dock = std::move(ppdocktest::Build().dock);
        dock->readFilmTypes(m_Dir.filePath(QStringLiteral("filmtypes.xml")));
        return dock;
    }

    // Writes a key under the group the panel uses, so a test can plant a value without a panel
    // having saved it.
    void Put(const char* key, const QVariant& value)
    {
        m_Settings->setValue(QStringLiteral("PostProcessingDock/") + QLatin1String(key), value);
    }
    // Returns an invalid QVariant for a key that was not written, which turns into 0 or false when
    // converted.
    QVariant Stored(const char* key) const
    {
        return m_Settings->value(QStringLiteral("PostProcessingDock/") + QLatin1String(key));
    }

    // Opening for writing truncates the file, so each call replaces the text of the one before.
    // The file is closed when the function returns, before a load reads it.
    void WriteCubeText(const QByteArray& text)
    {
        QFile file(m_Data + QStringLiteral("/lut.cube"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_Dir;
    QString m_Data;
    // Declared after the folder and therefore destroyed before it, so QSettings can still write
    // its file while the folder exists.
    std::unique_ptr<QSettings> m_Settings;
};

// Sets controls of one panel to values away from their defaults, saves, and loads into a second
// panel. Since the second panel has seen none of the changes, what it shows afterwards comes from
// the settings or the data folder.
TEST_F(ProjectKeys, LoadGivesBackTheSavedControlsInAFreshPanel)
{
    std::unique_ptr<Dock> a = NewDock();
    // A third is used because it gives whole numbers on both sliders: the load is expected to show
    // 120 here and 100 on the intensity slider.
    a->m_pGreyScaleColorSlider->setValueRel(1.0f / 3.0f);
    a->m_pGreyScaleIntensitySlider->setValueRel(1.0f / 3.0f);
    a->m_pFilmTypComboBox->setCurrentIndex(3);  // "Film B", after the separator
    a->m_pFilmTypIntensitySlider->setValueRel(0.4f);
    a->m_pFilmTypGrainingSlider->setValueRel(0.7f);
    a->m_pFilmTypPreButton->click();  // film type before the stack
    a->m_Optimizer[2].m_pOptimizeButton->click();
    a->m_Optimizer[2].m_fTrend = -0.25f;
    a->m_pOptimizeOpacitySlider->setValueRel(0.6f);
    a->m_pOptimizeTypComboBox->setCurrentIndex(9);
    a->m_pOptimizeProtectComboBox->setCurrentIndex(24);
    a->m_pHSLBlendComboBox->setCurrentIndex(2);
    a->m_pHSLBlendSlider->setValueRel(0.3f);
    a->m_pColorTonesButton2->click();
    a->m_pColorTonesProtectComboBox->setCurrentIndex(10);
    a->m_pGrainAnalogButton->click();
    a->m_pGrainAnalogFormButton4->click();
    a->m_pGrainSpaceButton3->click();
    // Nine digits use the full precision of a float. The checks after the load compare exactly, so
    // a detour through a shorter text or a coarse slider would show.
    a->m_pGrainAnalogRandomValue = 0.123456789f;
    a->m_pGrainFraktalRandomValue = 0.987654321f;
    // The ISO sliders' defaults are moved as well as the value, because the project has to bring
    // back both.
    a->m_pGrainAnalogISOSlider->setDefaultRel(0.2f);
    a->m_pGrainFraktalISOSlider->setDefaultRel(0.3f);
    a->m_pGrainAnalogISOSlider->setValueRel(0.5f);
    a->m_pGrainQualityComboBox->setCurrentIndex(2);
    a->m_pNNActiveButton->setChecked(true);
    a->m_pNNIntensitySlider->setValueRel(0.25f);
    a->m_pNNIterSpinBox->setValue(500);
    a->m_pNNGrid6Button->setChecked(true);
    a->m_pNNCheckOverfittingButton->setChecked(true);
    a->m_pLUTSize32Button->setChecked(true);
    a->m_pLUTContrastSlider->setValueRel(0.8f);
    a->SaveProject(m_Settings.get(), m_Data);

    std::unique_ptr<Dock> b = NewDock();
    b->LoadProject(m_Settings.get(), m_Data);
    EXPECT_EQ(b->m_pGreyScaleColorSlider->value(), 120);
    EXPECT_EQ(b->m_pGreyScaleIntensitySlider->value(), 100);
    EXPECT_TRUE(b->m_pFarbfilterResetButton->isEnabled());
    EXPECT_EQ(b->m_pFilmTypComboBox->currentIndex(), 3);
    // The combo counts the separator and the film type number does not: row 3 of the combo is film
    // type 2.
    EXPECT_EQ(b->currentFilmType(), 2);
    EXPECT_TRUE(b->m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(b->m_pFilmTypIntensitySlider->value(), a->m_pFilmTypIntensitySlider->value());
    EXPECT_EQ(b->m_pFilmTypGrainingSlider->value(), a->m_pFilmTypGrainingSlider->value());
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
    EXPECT_TRUE(b->m_pFilmTypPreButton->isChecked());
    EXPECT_TRUE(b->m_Optimizer[2].m_pOptimizeButton->isChecked());
    EXPECT_FALSE(b->m_Optimizer[1].m_pOptimizeButton->isChecked());
    EXPECT_EQ(b->m_Optimizer[2].m_fTrend, -0.25f);
    // The test did not set this button itself; one active optimizer is enough for it to be checked
    // after the load.
    EXPECT_TRUE(b->m_pOptimizeAllActiveButton->isChecked());
    EXPECT_EQ(b->m_pOptimizeOpacitySlider->value(), a->m_pOptimizeOpacitySlider->value());
    EXPECT_EQ(b->m_pOptimizeTypComboBox->currentIndex(), 9);
    // Here the number belonging to the entry is compared, not its row: row 24 of the protect list
    // gives mask number 101.
    EXPECT_EQ(Dock::protectMaskNumber(b->m_pOptimizeProtectComboBox), 101);
    EXPECT_EQ(b->m_pHSLBlendComboBox->currentIndex(), 2);
    EXPECT_EQ(b->m_pHSLBlendSlider->value(), 30);
    EXPECT_TRUE(b->m_pHSLBlendResetButton->isEnabled());
    EXPECT_EQ(b->getColorTonesType(), 2);
    EXPECT_EQ(b->m_pColorTonesHueSlider->value(), 222);
    EXPECT_EQ(b->m_pColorTonesProtectComboBox->currentIndex(), 10);
    EXPECT_TRUE(b->m_pColorTonesResetButton->isEnabled());
    // The grain space counts from zero, so button 3 gives 2.
    EXPECT_EQ(b->getGrainSpace(), 2);
    EXPECT_TRUE(b->m_pGrainAnalogFormButton4->isChecked());
    EXPECT_FALSE(b->m_pGrainAnalogFormButton1->isChecked());
    EXPECT_EQ(b->m_pGrainAnalogRandomValue, 0.123456789f);
    EXPECT_EQ(b->m_pGrainFraktalRandomValue, 0.987654321f);
    EXPECT_EQ(b->m_pGrainAnalogISOSlider->defaultRel(), a->m_pGrainAnalogISOSlider->defaultRel());
    EXPECT_EQ(b->m_pGrainFraktalISOSlider->defaultRel(), a->m_pGrainFraktalISOSlider->defaultRel());
    EXPECT_EQ(b->m_pGrainAnalogISOSlider->value(), a->m_pGrainAnalogISOSlider->value());
    EXPECT_EQ(b->m_pGrainQualityComboBox->currentIndex(), 2);
    EXPECT_TRUE(b->m_pNNActiveButton->isChecked());
    EXPECT_EQ(b->m_pNNIntensitySlider->value(), 25);
    EXPECT_EQ(b->m_pNNIterSpinBox->value(), 500.0);
    EXPECT_TRUE(b->m_pNNGrid6Button->isChecked());
    EXPECT_TRUE(b->m_pNNCheckOverfittingButton->isChecked());
    EXPECT_TRUE(b->m_pLUTSize32Button->isChecked());
    EXPECT_EQ(b->m_pLUTContrastSlider->value(), a->m_pLUTContrastSlider->value());
    // What the render reads follows the restored controls.
    EXPECT_EQ(b->renderSettings().filmTypeIndex, 2);
    EXPECT_TRUE(b->renderSettings().optimizeContrast);
    EXPECT_EQ(b->renderSettings().hslBlendMethod, 2);
    EXPECT_EQ(b->renderSettings().grainNaturalRandom, 0.123456789f);
    EXPECT_EQ(b->renderSettings().grainFormIndex, 9);
    // The float keys are stored as single-precision values.
    EXPECT_EQ(Stored("m_pGrainAnalogRandomValue").typeId(), QMetaType::Float);
    EXPECT_EQ(Stored("PPIntensity").typeId(), QMetaType::Float);
    EXPECT_EQ(Stored("m_pNNIterSpinBox").typeId(), QMetaType::Double);
}

// The settings are empty here, so each key counts as missing. The controls are first moved off the
// expected states, because a load that did nothing would otherwise pass.
TEST_F(ProjectKeys, MissingKeysGiveTheirDocumentedStates)
{
    std::unique_ptr<Dock> dock = NewDock();
    dock->m_pTonemappingCollapsible->setExpanded(true);
    dock->m_pPostProcessCollapsible->setExpanded(true);
    dock->m_pFilterPanoramaButton->setChecked(true);
    dock->m_pGreyScaleColorSlider->setValueRel(0.1f);
    dock->m_pFilmTypComboBox->setCurrentIndex(1);
    dock->m_pPPIntensitySlider->setValueRel(0.9f);
    dock->m_pOptimizeOpacitySlider->setValueRel(0.2f);
    // Set to the opposite of the expected 1, so that the load has to change it back.
    MP_UI_SetFilmTypPrePost(0);
    // A project open starts with the eight type filters on (the panel's reset switches them all on).
    for (QPushButton* filter : {dock->m_pFilterEnhanceButton, dock->m_pFilterGeometryButton,
                                dock->m_pFilterExposureButton, dock->m_pFilterColorizeButton,
                                dock->m_pFilterSmoothButton, dock->m_pFilterArtisticButton, dock->m_pFilterMaskButton,
                                dock->m_pFilterAIButton})
        filter->setChecked(true);
    dock->LoadProject(m_Settings.get(), m_Data);

    EXPECT_FALSE(dock->m_pTonemappingCollapsible->isExpanded());
    EXPECT_FALSE(dock->m_pPostProcessCollapsible->isExpanded());
    // Six of the eight type filters go off with the panorama filter when their keys are missing.
    // The mask and AI filters checked next are the two that stay on.
    for (QPushButton* off : {dock->m_pFilterEnhanceButton, dock->m_pFilterGeometryButton, dock->m_pFilterExposureButton,
                             dock->m_pFilterColorizeButton, dock->m_pFilterSmoothButton, dock->m_pFilterArtisticButton,
                             dock->m_pFilterPanoramaButton})
        EXPECT_FALSE(off->isChecked()) << off->objectName().toStdString();
    EXPECT_TRUE(dock->m_pFilterMaskButton->isChecked());
    EXPECT_TRUE(dock->m_pFilterAIButton->isChecked());
    // Half on the colour slider with zero intensity is the neutral filter, which is also why its
    // reset button is disabled.
    EXPECT_EQ(dock->m_pGreyScaleColorSlider->valueRel(), 0.5f);
    EXPECT_EQ(dock->m_pGreyScaleIntensitySlider->valueRel(), 0.0f);
    EXPECT_FALSE(dock->m_pFarbfilterResetButton->isEnabled());
    EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_FALSE(dock->m_pFilmTypResetButton->isEnabled());
    // The graining slider holds the first entry's grain strength.
    EXPECT_EQ(dock->m_pFilmTypGrainingSlider->value(), 20);
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    EXPECT_TRUE(dock->m_pFilmTypPostButton->isChecked());
    EXPECT_FALSE(dock->m_pFilmTypPreButton->isChecked());
    // A missing intensity falls back to one half and does not stay at the 0.9 set above.
    EXPECT_NEAR(dock->m_pPPIntensitySlider->valueRel(), 0.5f, 0.01f);
    EXPECT_EQ(dock->m_pOptimizeOpacitySlider->value(), dock->m_pOptimizeOpacitySlider->defaultValue());
    EXPECT_EQ(dock->m_pNNComboBox->currentIndex(), 0);
    // Loading must leave the signals of both combos on, or a later choice by the user would reach
    // nobody.
    EXPECT_FALSE(dock->m_pNNComboBox->signalsBlocked());
    EXPECT_FALSE(dock->m_pFilmTypComboBox->signalsBlocked());
}

// Colour and intensity count as a pair. With one of the two keys missing the other is dropped as
// well, so the stored 0.25 must not show up on either slider.
TEST_F(ProjectKeys, OnlyOneGreyKeyGivesTheNeutralFilter)
{
    for (const char* present : {"GreyScaleColor", "GreyScaleSaturation"}) {
        m_Settings->clear();
        Put(present, 0.25f);
        std::unique_ptr<Dock> dock = NewDock();
        // Moved off zero, so the zero expected after the load shows that the slider was really
        // reset.
        dock->m_pGreyScaleIntensitySlider->setValueRel(0.8f);
        dock->LoadProject(m_Settings.get(), m_Data);
        EXPECT_EQ(dock->m_pGreyScaleColorSlider->valueRel(), 0.5f) << present;
        EXPECT_EQ(dock->m_pGreyScaleIntensitySlider->valueRel(), 0.0f) << present;
    }
}

// Indices of other people's projects: outside the combo, not a number, or on a separator.
TEST_F(ProjectKeys, HostileComboIndicesEndOnTheFirstEntry)
{
    std::unique_ptr<Dock> dock = NewDock();
    const struct {
        const char* key;
        QComboBox* combo;
    } combos[] = {{"FilmTyp", dock->m_pFilmTypComboBox},
                  {"OptimizeType", dock->m_pOptimizeTypComboBox},
                  {"m_pOptimizeProtectComboBox", dock->m_pOptimizeProtectComboBox},
                  {"HSLBlendMethod", dock->m_pHSLBlendComboBox},
                  {"m_pColorTonesProtectComboBox", dock->m_pColorTonesProtectComboBox},
                  {"m_pGrainQualityComboBox", dock->m_pGrainQualityComboBox},
                  {"m_pGrainAnalogProtectComboBox", dock->m_pGrainAnalogProtectComboBox},
                  {"m_pGrainFraktalProtectComboBox", dock->m_pGrainFraktalProtectComboBox},
                  {"m_pLUTLayerComboBox", dock->m_pLUTLayerComboBox},
                  {"m_pLUTColortoneColorspaceComboBox", dock->m_pLUTColortoneColorspaceComboBox},
                  {"m_pNNProtectComboBox", dock->m_pNNProtectComboBox}};
    // One value beyond the end, one below zero and one that is no number at all; a load must treat
    // the three alike.
    for (const QVariant& bad : {QVariant(9999), QVariant(-5), QVariant(QStringLiteral("zwei"))}) {
        for (const auto& c : combos) {
            // Puts each combo on its last row before each load, so that row 0 afterwards is the
            // work of the load and not a leftover. This also lets one panel serve for the three
            // rounds.
            c.combo->setCurrentIndex(c.combo->count() - 1);
            Put(c.key, bad);
        }
        dock->LoadProject(m_Settings.get(), m_Data);
        for (const auto& c : combos)
            EXPECT_EQ(c.combo->currentIndex(), 0) << c.key << " " << bad.toString().toStdString();
    }
    // Separators: index 1 of every protect-mask list, index 2 of the film types' list; an order switch
    // other than 0 runs the film type after the stack.
    m_Settings->clear();
    // These indices lie inside their lists but point at separators, which a plain range check
    // would let through.
    Put("m_pGrainAnalogProtectComboBox", 1);
    Put("FilmTyp", 2);
    Put("FilmTypPrePost", -3);
    dock->m_pGrainAnalogProtectComboBox->setCurrentIndex(4);
    dock->LoadProject(m_Settings.get(), m_Data);
    EXPECT_EQ(dock->m_pGrainAnalogProtectComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
}

TEST_F(ProjectKeys, HostileSliderValuesAreClampedOrIgnored)
{
    const struct {
        // Qt converts the texts "nan" and "inf" to actual float values, so checking whether the
        // conversion worked does not stop them. "viel" fails at the conversion itself.
        QVariant stored;
        float expected;  // relative value after the load; the intensity slider starts at 0.9
    } cases[] = {{QVariant(7.0f), 1.0f}, {QVariant(-3.0f), 0.0f}, {QVariant(QStringLiteral("nan")), 0.5f},
                 {QVariant(QStringLiteral("inf")), 0.5f}, {QVariant(QStringLiteral("viel")), 0.5f}};
    std::unique_ptr<Dock> dock = NewDock();
    for (const auto& c : cases) {
        // Both sliders are set again in each round, because the panel is reused and the last load
        // has moved them.
        dock->m_pPPIntensitySlider->setValueRel(0.9f);
        dock->m_pHSLBlendSlider->setValueRel(0.4f);
        Put("PPIntensity", c.stored);
        Put("HSLBlendValue", c.stored);
        Put("m_pGrainAnalogRandomValue", c.stored);
        dock->m_pGrainAnalogRandomValue = 0.5f;
        dock->LoadProject(m_Settings.get(), m_Data);
        EXPECT_NEAR(dock->m_pPPIntensitySlider->valueRel(), c.expected, 0.01f) << c.stored.toString().toStdString();
        // A missing-like value leaves a "set when present" control as it was.
        const float hsl = c.expected == 0.5f ? 0.4f : c.expected;
        // In the table 0.5 marks the unusable values. For those the slider must still stand at
        // 0.4; for the others it takes the limited number.
        EXPECT_NEAR(dock->m_pHSLBlendSlider->valueRel(), hsl, 0.01f) << c.stored.toString().toStdString();
        // For the random value the test asks only for a finite number from 0 to 1, not for a
        // particular one.
        EXPECT_TRUE(std::isfinite(dock->m_pGrainAnalogRandomValue));
        EXPECT_GE(dock->m_pGrainAnalogRandomValue, 0.0f);
        EXPECT_LE(dock->m_pGrainAnalogRandomValue, 1.0f);
    }
}

// The save has to contain the chosen structure type, its values and the light effect, yet a load
// puts them back to their start. Loading into the same panel, whose controls still hold the
// choices, makes the reset visible.
TEST_F(ProjectKeys, StructureAndLightEffectAreWrittenButResetOnLoad)
{
    std::unique_ptr<Dock> dock = NewDock();
    dock->m_pStructureDetectionTypButton[3]->click();
    dock->m_pStructureDetectionValueSlider[0]->setValueRel(0.2f);
    dock->m_pTonemappingMultipleButton[2]->click();
    ASSERT_EQ(MP_UI_GetTonemappingMultiple(), 2);
    dock->SaveProject(m_Settings.get(), m_Data);
    EXPECT_EQ(Stored("StructureDetectionTyp").toInt(), 3);
    EXPECT_EQ(Stored("TonemappingMultipleMode").toInt(), 2);
    EXPECT_FLOAT_EQ(Stored("StructureDetectionValue1").toFloat(), 0.2f);
    // This value was not touched by the test; its key is written all the same, with 1.0.
    EXPECT_FLOAT_EQ(Stored("StructureDetectionRecoverTyp10/Value4").toFloat(), 1.0f);

    dock->LoadProject(m_Settings.get(), m_Data);
    EXPECT_EQ(dock->getStructureDetectionType(), 0);
    EXPECT_TRUE(dock->m_pStructureDetectionTypButton[0]->isChecked());
    // After the reset the smoothing slider stands at 25 and each value slider at 100, including
    // the first one, which was moved to 0.2.
    EXPECT_EQ(dock->m_pStructureDetectionValueSmoothSlider->value(), 25);
    for (HDRSlider* slider : dock->m_pStructureDetectionValueSlider) EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(MP_UI_GetTonemappingMultiple(), 0);
    EXPECT_TRUE(dock->m_pTonemappingMultipleButton[0]->isChecked());
    EXPECT_FALSE(dock->m_pTonemappingMultipleButton[2]->isChecked());
}

TEST_F(ProjectKeys, TwoCheckedStructureButtonsStoreTheHigherIndex)
{
    std::unique_ptr<Dock> dock = NewDock();
    // setChecked sends no clicked signal, so the second button can be checked while the first
    // stays on. The save then has to settle on one number, and 7 wins over 2.
    dock->m_pStructureDetectionTypButton[2]->setChecked(true);
    dock->m_pStructureDetectionTypButton[7]->setChecked(true);
    dock->SaveProject(m_Settings.get(), m_Data);
    EXPECT_EQ(Stored("StructureDetectionTyp").toInt(), 7);
}

TEST_F(ProjectKeys, ModeKeysAreNeverWrittenButReadWhenPresent)
{
    std::unique_ptr<Dock> dock = NewDock();
    dock->SaveProject(m_Settings.get(), m_Data);
    EXPECT_FALSE(m_Settings->contains(QStringLiteral("PostProcessingDock/SplittedModeExpertChecked")));
    EXPECT_FALSE(m_Settings->contains(QStringLiteral("PostProcessingDock/SplittedModeFinishChecked")));
    // Loads both combinations into one panel, so each button is switched on once and off once by
    // the keys.
    for (const bool expert : {true, false}) {
        Put("SplittedModeExpertChecked", expert);
        Put("SplittedModeFinishChecked", !expert);
        dock->LoadProject(m_Settings.get(), m_Data);
        EXPECT_EQ(dock->m_pSplittedModeExpertButton->isChecked(), expert);
        EXPECT_EQ(dock->m_pSplittedModeFinishButton->isChecked(), !expert);
    }
}

TEST_F(ProjectKeys, LUTSwitchedOffReopensUncheckedWithItsLUT)
{
    std::unique_ptr<Dock> a = NewDock();
    // A lattice of size 4 has 4 * 4 * 4 points with three values each, 192 floats in all.
    const std::vector<float> lattice(size_t(3) * 4 * 4 * 4, 0.25f);
    a->lutModel().setLUT(4, lattice.data(), QStringLiteral("Grau"));
    // The model was filled directly and not through the panel's controls, so the panel is brought
    // in line with it before its switch is used.
    a->updateLUTArea();
    a->m_pLUTActiveButton->setChecked(false);
    a->SaveProject(m_Settings.get(), m_Data);

    std::unique_ptr<Dock> b = NewDock();
    b->LoadProject(m_Settings.get(), m_Data);
    EXPECT_EQ(b->lutModel().size(), 4);
    EXPECT_FLOAT_EQ(b->lutModel().lattice()[5], 0.25f);
    EXPECT_FALSE(b->m_pLUTActiveButton->isChecked());
    // Enabled but unchecked means that a LUT is there and merely switched off. Without a LUT the
    // button is disabled, as the next test shows.
    EXPECT_TRUE(b->m_pLUTActiveButton->isEnabled());
}

// Saving without a LUT still writes the file, with size 0. On load that must remove the LUT the
// panel held before, so a project does not inherit one from the panel's earlier state.
TEST_F(ProjectKeys, PanelWithoutLUTWritesSizeZeroAndReopensWithoutLUT)
{
    std::unique_ptr<Dock> a = NewDock();
    a->SaveProject(m_Settings.get(), m_Data);
    QFile file(m_Data + QStringLiteral("/lut.cube"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("LUT_3D_SIZE 0")) << text.constData();

    std::unique_ptr<Dock> b = NewDock();
    const std::vector<float> lattice(size_t(3) * 2 * 2 * 2, 0.5f);
    // Gives the second panel a LUT first, because an empty panel would pass even if the load
    // ignored the file.
    b->lutModel().setLUT(2, lattice.data(), QStringLiteral("vorher"));
    b->LoadProject(m_Settings.get(), m_Data);  // a message box would block here: the reader is silent
    EXPECT_FALSE(b->lutModel().hasLUT());
    EXPECT_FALSE(b->m_pLUTActiveButton->isEnabled());
}

// "lut.cube" from another person's project goes through the reader's checks: a refused file leaves no LUT.
TEST_F(ProjectKeys, RefusedLUTFileLeavesNoLUT)
{
    // Each text breaks one rule. The second, for example, announces size 2, which needs 2 * 2 * 2
    // = 8 data lines, and brings two.
    const QByteArray refused[] = {
        "LUT_3D_SIZE 65\n0 0 0\n1 1 1\n",                          // larger than the largest lattice
        "LUT_3D_SIZE 2\n0 0 0\n1 1 1\n",                           // too few data lines
        "LUT_3D_SIZE -8\n",                                        // negative size
        "LUT_3D_SIZE 99999999999\n0 0 0\n",                        // size beyond 32 bits
    };
    std::unique_ptr<Dock> dock = NewDock();
    for (const QByteArray& text : refused) {
        WriteCubeText(text);
        const std::vector<float> lattice(size_t(3) * 2 * 2 * 2, 0.5f);
        // Installed anew in each round: the refusal in the round before has removed it, and
        // without a LUT to lose the check would mean nothing.
        dock->lutModel().setLUT(2, lattice.data(), QStringLiteral("vorher"));
        dock->LoadProject(m_Settings.get(), m_Data);
        EXPECT_FALSE(dock->lutModel().hasLUT()) << text.constData();
        EXPECT_EQ(dock->lutModel().size(), 0) << text.constData();
    }
}

// The data folder exists but is empty, as in a project saved without a network. The load must
// neither report an error nor create the file it looked for.
TEST_F(ProjectKeys, DataFolderWithoutNetworkOpensSilently)
{
    std::unique_ptr<Dock> dock = NewDock();
    dock->LoadProject(m_Settings.get(), m_Data);
    EXPECT_TRUE(dock->lastNNError().isEmpty()) << dock->lastNNError().toStdString();
    EXPECT_FALSE(QFile::exists(m_Data + QStringLiteral("/network.xai")));
}

// The older key sets the layer 3 button when it stands alone. If the button's own key is there
// too, that one decides, in both directions: true with own false gives false, and false with own
// true gives true.
TEST_F(ProjectKeys, LegacyExtendedKeySetsLayerThreeUnlessItsOwnKeyFollows)
{
    const struct {
        bool legacy;
        QVariant own;  // invalid: missing
        bool expected;
    } cases[] = {{true, QVariant(), true}, {false, QVariant(), false}, {true, QVariant(false), false},
                 {false, QVariant(true), true}};
    std::unique_ptr<Dock> dock = NewDock();
    for (const auto& c : cases) {
        m_Settings->clear();
        Put("m_pNNSpecialExtendedButton", c.legacy);
        // An invalid QVariant leaves the key out, which differs from storing false.
        if (c.own.isValid()) Put("m_pNNExtendedLayer3Button", c.own);
        // Starts from the opposite of the expected state, so the load has to switch the button in
        // each case.
        dock->m_pNNExtendedLayer3Button->setChecked(!c.expected);
        dock->LoadProject(m_Settings.get(), m_Data);
        EXPECT_EQ(dock->m_pNNExtendedLayer3Button->isChecked(), c.expected) << c.legacy;
    }
}

// Checks the table of option buttons against a load from empty settings: buttons flagged
// uncheckWhenMissing go off, the others keep their check.
TEST_F(ProjectKeys, MissingNetworkOptionKeysUncheckOnlyTheSixteen)
{
    std::unique_ptr<Dock> dock = NewDock();
    // The table holds pointers to members, so the same entry can be applied to whichever panel is
    // at hand.
    for (const Dock::SNNButtonKey& key : Dock::nnOptionButtons()) (dock.get()->*key.member)->setChecked(true);
    dock->LoadProject(m_Settings.get(), m_Data);
    int unchecked = 0;
    for (const Dock::SNNButtonKey& key : Dock::nnOptionButtons()) {
        // The iteration presets are plain push buttons: their keys are written but they never hold a check.
        if (!(dock.get()->*key.member)->isCheckable()) continue;
        const bool checked = (dock.get()->*key.member)->isChecked();
        EXPECT_EQ(checked, !key.uncheckWhenMissing) << key.name;
        unchecked += checked ? 0 : 1;
    }
    // The loop takes its expectation from the table itself, so a flag changed there would go
    // unnoticed. The fixed count and the three named buttons below hold the table to account from
    // outside.
    EXPECT_EQ(unchecked, 16);
    EXPECT_FALSE(dock->m_pNNConvolutionPoolingScale4Button->isChecked());
    EXPECT_FALSE(dock->m_pNNExtendedLayer5Button->isChecked());
    EXPECT_TRUE(dock->m_pNNExtendedLayer3Button->isChecked());
}

TEST_F(ProjectKeys, NetworkSpinBoxesStayWithinTheirRanges)
{
    std::unique_ptr<Dock> dock = NewDock();
    Put("m_pNNIterSpinBox", 1e300);
    Put("m_pNNTrainImageGridSizeWidthSpinBox", -40.0);
    Put("m_pNNSubdivideSpinBox", QStringLiteral("nan"));
    // Read before the load, because a value that is no number must leave the field as it was.
    const double subdivide = dock->m_pNNSubdivideSpinBox->value();
    dock->LoadProject(m_Settings.get(), m_Data);
    // The expected limits are asked of the spin boxes, so the test stays right when a range is
    // changed.
    EXPECT_EQ(dock->m_pNNIterSpinBox->value(), dock->m_pNNIterSpinBox->maximum());
    EXPECT_EQ(dock->m_pNNTrainImageGridSizeWidthSpinBox->value(), dock->m_pNNTrainImageGridSizeWidthSpinBox->minimum());
    EXPECT_EQ(dock->m_pNNSubdivideSpinBox->value(), subdivide);
}

// The grid width is rounded and limited to its range: 2.6 gives 3 and 5000 gives 999. The
// subdivision ignores its own key and comes from the network file, or is 1 without one.
TEST_F(ProjectKeys, NetworkFieldsAreRoundedClampedAndTheSubdivisionFollowsTheFile)
{
    std::unique_ptr<Dock> dock = NewDock();
    const struct {
        QVariant grid;
        double expected;
    } grids[] = {{2.6, 3}, {5000, 999}, {QStringLiteral("text"), 1}};
    for (const auto& g : grids) {
        m_Settings->clear();
        // Sets the field to 1 in each round; the text case is expected to leave that value in
        // place.
        dock->m_pNNTrainImageGridSizeWidthSpinBox->setValue(1);
        Put("m_pNNTrainImageGridSizeWidthSpinBox", g.grid);
        Put("m_pNNSubdivideSpinBox", 8);
        dock->LoadProject(m_Settings.get(), m_Data);
        EXPECT_EQ(dock->m_pNNTrainImageGridSizeWidthSpinBox->value(), g.expected) << g.grid.toString().toStdString();
        EXPECT_EQ(dock->m_pNNSubdivideSpinBox->value(), 1);  // no network file: 1
    }
    // The network is kept outside the panel, so it is cleared before it is set up for this part of
    // the test.
    MP_NN_Reset();
    ASSERT_EQ(MP_NN_Configure(2, 2, 1, 1, 56, 4, 3, 3, 1, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 7), 0);
    // Writes the network under the name a load looks for in the data folder.
    dock->ExportNNToPath(m_Data + QStringLiteral("/network.xai"), false);
    // Clears the network again, so that the 4 found after the load can only come from the file.
    // The settings still hold 8 for the subdivision from the last round above, which must lose
    // against it.
    MP_NN_Reset();
    dock->LoadProject(m_Settings.get(), m_Data);
    EXPECT_EQ(dock->m_pNNSubdivideSpinBox->value(), 4);
    EXPECT_EQ(MP_NN_GetSubdivide(), 4);
    MP_NN_Reset();
}

}  // namespace

// Every fraction the panel writes gets a value of its own; after a load into a fresh panel and a save, each
// key must hold the value nearest to the one it was given, so a control read with another control's value
// shows. The keys are given their values in six rounds, so neighbouring values lie further apart than a
// slider's step. The keys the panel writes but resets or does not read on load are named.
TEST_F(ProjectKeys, EveryStoredFractionComesBackUnderItsOwnKey)
{
    // A first save by an untouched panel supplies the full set of keys, so the test needs no list
    // of its own and covers fraction keys added later.
    NewDock()->SaveProject(m_Settings.get(), m_Data);
    const QString group = QStringLiteral("PostProcessingDock/");
    QStringList fractions;
    for (const QString& key : m_Settings->allKeys())
        if (key.startsWith(group) && m_Settings->value(key).typeId() == QMetaType::Float) fractions << key;
    fractions.sort();
    // Guards against a pass without substance: if the keys were stored with another type, the list
    // would be short and little would be compared.
    ASSERT_GT(fractions.size(), 40);
    // Picks out the keys that are written but that a load resets or does not read; with a value of
    // their own they could not come back.
    const auto notReadBack = [&](const QString& key) {
        const QString name = key.mid(group.size());
        return name == QLatin1String("TonemappingEdgeProtectExponent") || name.startsWith(QLatin1String("StructureDetection")) ||
               name.startsWith(QLatin1String("RadarActual")) || name.startsWith(QLatin1String("RadarLast"));
    };

    fractions.removeIf(notReadBack);
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        QStringList keys;
        // Takes every sixth key, starting at the round's number, so that after the six rounds each
        // key has had its turn once.
        for (qsizetype i = round; i < fractions.size(); i += kRounds) keys << fractions[i];
        // Spread over 0.05 .. 0.95 in an order unrelated to the keys' order.
        std::vector<float> given(size_t(keys.size()));
        for (qsizetype i = 0; i < keys.size(); ++i) {
            // Since 37 is prime, i * 37 modulo the number of keys hits each slot once unless that
            // number is a multiple of 37. With 10 keys, i = 1 gets slot 7 and the value 0.05 + 0.9
            // * 7 / 9 = 0.75. The max below avoids a division by zero for a single key.
            const qsizetype slot = (i * 37) % keys.size();
            given[size_t(i)] = 0.05f + 0.9f * float(slot) / float(std::max<qsizetype>(1, keys.size() - 1));
            m_Settings->setValue(keys[i], given[size_t(i)]);
        }
        // A new panel in each round, so no control can hold a value from the round before.
        std::unique_ptr<Dock> loaded = NewDock();
        loaded->LoadProject(m_Settings.get(), m_Data);
        QTemporaryDir again;
        QSettings resaved(again.filePath(QStringLiteral("again.ini")), QSettings::IniFormat);
        loaded->SaveProject(&resaved, m_Data);

        for (qsizetype i = 0; i < keys.size(); ++i) {
            const float back = resaved.value(keys[i]).toFloat();
            // Sliders store whole steps, so a value comes back slightly changed and cannot be
            // compared for equality. Instead the nearest given value is looked up, and it has to
            // belong to the same key.
            size_t nearest = 0;
            for (size_t j = 1; j < given.size(); ++j)
                if (std::fabs(given[j] - back) < std::fabs(given[nearest] - back)) nearest = j;
            EXPECT_EQ(keys[qsizetype(nearest)].toStdString(), keys[i].toStdString())
                << "given " << given[size_t(i)] << ", came back as " << back;
        }
        // Takes this round's values out and lets a fresh panel write its own, so that in the next
        // round only the keys under test differ from the defaults.
        for (const QString& key : keys) m_Settings->remove(key);
        NewDock()->SaveProject(m_Settings.get(), m_Data);
    }
}

// The network training keys (the trainer's switches and fields of the panel): every switch gets a pattern of
// its own over eight rounds (round k checks the switches whose number plus one has bit k set), so any two
// switches differ in some round; every field gets a value no other field has in the same round. After a
// load into a fresh panel and a save, each key must hold what it was given, so a control read from another
// control's key shows, named. The subdivision follows the network file of the data folder, not its key, and
// the iteration buttons are no switches (stored as false).
TEST_F(ProjectKeys, EveryNetworkTrainingKeyComesBackWithItsOwnValue)
{
    std::unique_ptr<Dock> first = NewDock();
    first->SaveProject(m_Settings.get(), m_Data);
    const QString panel = QStringLiteral("PostProcessingDock/");
    const QString group = panel + QStringLiteral("m_pNN");
    QStringList switches, fields;
    for (const QString& key : m_Settings->allKeys()) {
        if (!key.startsWith(group) || key.endsWith(QLatin1String("m_pNNSubdivideSpinBox"))) continue;
        const int type = m_Settings->value(key).typeId();
        // Object names of the buttons equal their key names without the group, which is how a
        // stored boolean is matched to its widget. The iteration presets are left out by the
        // isCheckable test.
        const auto* button = first->findChild<QAbstractButton*>(key.mid(panel.size()));
        if (type == QMetaType::Bool && button != nullptr && button->isCheckable()) switches << key;
        if (type == QMetaType::Double) fields << key;
    }
    // Only the key names are needed from here on, so the first panel goes before the rounds build
    // their own.
    first.reset();
    switches.sort();
    fields.sort();
    ASSERT_GT(switches.size(), 80);
    // Eight rounds give eight bits, and the numbers i + 1 run from 1 up to 255 at most. Staying
    // below that keeps the patterns distinct, and starting at 1 makes each switch true at least
    // once.
    ASSERT_LT(switches.size(), 255);
    // The number is fixed so that a field stored with another type, or a new one, is noticed here
    // and not silently left out or included.
    ASSERT_EQ(fields.size(), 3);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const auto given = [&](qsizetype i, bool field) {
            // Switch 4 has the number 5, binary 101, and is on in rounds 0 and 2. Field 1 gets 11
            // + 13 + 2 = 26 in round 2. Fields lie 13 apart, more than the 7 the round can add,
            // and are whole numbers, so rounding does not change them.
            return field ? QVariant(double(11 + 13 * i + round)) : QVariant(((i + 1) >> round & 1) != 0);
        };
        // Each round overwrites all the keys under test, so nothing has to be put back between
        // rounds as in the fraction test.
        for (qsizetype i = 0; i < switches.size(); ++i) m_Settings->setValue(switches[i], given(i, false));
        for (qsizetype i = 0; i < fields.size(); ++i) m_Settings->setValue(fields[i], given(i, true));
        std::unique_ptr<Dock> loaded = NewDock();
        loaded->LoadProject(m_Settings.get(), m_Data);
        QTemporaryDir again;
        QSettings resaved(again.filePath(QStringLiteral("again.ini")), QSettings::IniFormat);
        loaded->SaveProject(&resaved, m_Data);
        // Switches and whole numbers return unchanged, so here the comparison is direct and the
        // failing key is named.
        for (qsizetype i = 0; i < switches.size(); ++i)
            EXPECT_EQ(resaved.value(switches[i]).toBool(), given(i, false).toBool()) << switches[i].toStdString();
        for (qsizetype i = 0; i < fields.size(); ++i)
            EXPECT_EQ(resaved.value(fields[i]).toDouble(), given(i, true).toDouble()) << fields[i].toStdString();
    }
}
