// The hidden structure assistant: what each type shows and hands on, the memory per type, the zero and
// full buttons, the show button, and the render leaving out the optimizer stages while the flag is set.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/presets/presets_test_support.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetentry.h"
#include "ui/presets/presetsdock.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Drives the dock's own widgets by clicks and slider values, then reads the state back. SetUp
// gives each test a fresh dock, so no type memory carries over between tests.
class StructureAssistant : public ::testing::Test {
protected:
    void SetUp() override { m_Dock = std::move(ppdocktest::Build().dock); }
    void SetValues(float v1, float v2, float v3, float v4)
    {
        const float values[4] = {v1, v2, v3, v4};
        // setValueRel takes a fraction of the range while value() reads back percent: 0.2 here
        // appears as 20 in Values().
        for (int i = 0; i < 4; ++i) m_Dock->m_pStructureDetectionValueSlider[i]->setValueRel(values[i]);
    }
    std::vector<int> Values() const
    {
        std::vector<int> values;
        for (const HDRSlider* slider : m_Dock->m_pStructureDetectionValueSlider) values.push_back(slider->value());
        return values;
    }
    // Counts the checked buttons instead of finding one, so a test can tell no selection (0) and a
    // double selection (2) from the normal 1.
    int CheckedTypes() const
    {
        return int(std::count_if(std::begin(m_Dock->m_pStructureDetectionTypButton),
                                 std::end(m_Dock->m_pStructureDetectionTypButton),
                                 [](const QPushButton* b) { return b->isChecked(); }));
    }
    std::unique_ptr<Dock> m_Dock;
};

TEST_F(StructureAssistant, TypesSetCaptionsColoursAndVisibleSliders)
{
    Dock& d = *m_Dock;
    EXPECT_TRUE(d.m_pStructureDetectionGroupBox->isHidden());
    EXPECT_EQ(d.getStructureDetectionType(), 0);
    EXPECT_FALSE(d.m_pStructureDetectionShowButton->isEnabled());
    // Type 0 comes last on purpose of the checks: it is also the starting type, so only after
    // another type can the click show that captions, colours and sliders go back to empty. Types 8
    // and 10 use fewer than four values and hide the fourth slider.
    const struct {
        int type;
        const char* caption1;
        const char* caption4;
        int colour1;
        int colour4;
        bool slider4;
    } cases[] = {
        {1, "organisch", "andere", 0x1FDF1F, 0xDF1FDF, true},
        {7, "Schnee/Wolken", "andere", 0xDFDFDF, 0xDF1FDF, true},
        {8, "hohe Schärfe", "leer", 0xDF1F1F, 0x0F0F0F, false},
        {10, "kräftige Farbe", "leer", 0xDF1F1F, 0x0F0F0F, false},
        {0, "leer", "leer", 0xFFFFFF, 0xFFFFFF, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The spy is created anew for each case, so its count starts at 0 and the expected 1
        // belongs to this click alone.
        QSignalSpy renders(&d, &Dock::updateCurrentPostProcessing);
        d.m_pStructureDetectionTypButton[c.type]->click();
        EXPECT_EQ(renders.count(), 1);
        EXPECT_EQ(d.getStructureDetectionType(), c.type);
        EXPECT_EQ(CheckedTypes(), 1);
        EXPECT_EQ(d.m_pStructureDetectionValueSlider[0]->getTitle(), Dock::tr(c.caption1));
        EXPECT_EQ(d.m_pStructureDetectionValueSlider[3]->getTitle(), Dock::tr(c.caption4));
        EXPECT_EQ(d.m_iStructureDetectionColor[0], c.colour1);
        EXPECT_EQ(d.m_iStructureDetectionColor[3], c.colour4);
        // isHidden() reports the widget's own hidden state. isVisible() would also depend on the
        // parents, and the group box around these sliders is itself hidden.
        EXPECT_EQ(!d.m_pStructureDetectionValueSlider[0]->isHidden(), c.type != 0);
        EXPECT_EQ(!d.m_pStructureDetectionValueSlider[3]->isHidden(), c.slider4);
        EXPECT_EQ(!d.m_pStructureDetectionLine1->isHidden(), c.type != 0);
        EXPECT_EQ(!d.m_pStructureDetectionValueSmoothSlider->isHidden(), c.type != 0);
        EXPECT_EQ(d.m_pStructureDetectionShowButton->isEnabled(), c.type != 0);
        EXPECT_EQ(d.m_pStructureDetectionToZeroButton->isEnabled(), c.type != 0);
    }
}

TEST_F(StructureAssistant, EachTypeKeepsItsValues)
{
    m_Dock->m_pStructureDetectionTypButton[1]->click();
    SetValues(0.2f, 0.4f, 0.6f, 0.8f);
    m_Dock->m_pStructureDetectionTypButton[5]->click();
    // Type 5 has not been touched yet, so it shows the starting 100 % on all four sliders and
    // nothing of type 1's values.
    EXPECT_EQ(Values(), std::vector<int>({100, 100, 100, 100}));
    m_Dock->m_pStructureDetectionTypButton[1]->click();
    EXPECT_EQ(Values(), std::vector<int>({20, 40, 60, 80}));

    // The selected button clicked again stays selected and loads its own memory, from before a zero.
    m_Dock->m_pStructureDetectionToZeroButton->click();
    EXPECT_EQ(Values(), std::vector<int>({0, 0, 0, 0}));
    // Created after the click on the zero button, so the render that click asks for is not part of
    // the count below.
    QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
    m_Dock->m_pStructureDetectionTypButton[1]->click();
    EXPECT_EQ(m_Dock->getStructureDetectionType(), 1);
    EXPECT_EQ(CheckedTypes(), 1);
    EXPECT_EQ(Values(), std::vector<int>({20, 40, 60, 80}));
    EXPECT_EQ(renders.count(), 1);
}

TEST_F(StructureAssistant, ZeroAndFullDoNothingWhenAlreadyThereAndReachTheHiddenSlider)
{
    // Type 8 hides the fourth slider, yet Values() still reads it; the checks below therefore show
    // whether the buttons reach a slider the user can't see.
    m_Dock->m_pStructureDetectionTypButton[8]->click();
    QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
    m_Dock->m_pStructureDetectionToFullButton->click();  // all four at 100 % already
    EXPECT_EQ(renders.count(), 0);
    m_Dock->m_pStructureDetectionToZeroButton->click();
    EXPECT_EQ(Values(), std::vector<int>({0, 0, 0, 0}));
    EXPECT_EQ(renders.count(), 1);
    // All values are 0 by now, so the second click changes nothing and the count stays at 1.
    m_Dock->m_pStructureDetectionToZeroButton->click();
    EXPECT_EQ(renders.count(), 1);
    // Leaves the values at 0, 0, 0, 100: one slider already at the target must not keep the full
    // button from raising the other three. The count of 2 below allows one render for this line
    // and the click together.
    m_Dock->m_pStructureDetectionValueSlider[3]->setValueRel(1.0f);
    m_Dock->m_pStructureDetectionToFullButton->click();
    EXPECT_EQ(Values(), std::vector<int>({100, 100, 100, 100}));
    EXPECT_EQ(renders.count(), 2);
}

TEST_F(StructureAssistant, ShowButtonIsClearedByTypeNoneAndOutsideTypesCheckNothing)
{
    m_Dock->m_pStructureDetectionTypButton[3]->click();
    QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
    m_Dock->m_pStructureDetectionShowButton->click();
    EXPECT_TRUE(m_Dock->m_pStructureDetectionShowButton->isChecked());
    // Showing the structure is a flag beside the type, so type 3 stays selected while the show
    // button is checked.
    EXPECT_EQ(m_Dock->getStructureDetectionType(), 3);
    EXPECT_EQ(renders.count(), 1);
    m_Dock->m_pStructureDetectionTypButton[0]->click();
    EXPECT_FALSE(m_Dock->m_pStructureDetectionShowButton->isChecked());
    EXPECT_FALSE(m_Dock->m_pStructureDetectionShowButton->isEnabled());
    // The selectable types end at 10, so 11 and -1 lie just outside on either side. Both uncheck
    // every button, and with none checked the type reads as 0.
    for (int type : {11, -1}) {
        m_Dock->setStructureDetectionType(type);
        EXPECT_EQ(CheckedTypes(), 0) << type;
        EXPECT_EQ(m_Dock->getStructureDetectionType(), 0) << type;
    }
}

TEST_F(StructureAssistant, SettingsReachEveryPresetAndTheShowButtonLeavesThePreviewsAlone)
{
    test_support::TempHome home;
    presets_test::SystemFolder system;
    // The preset files have to exist before the presets dock is constructed, because its two group
    // boxes are expected right afterwards.
    presets_test::WritePreset(system.File(QStringLiteral("quorrelpp_v3_001.ini")), QStringLiteral("vintage"),
                              QStringLiteral("Alt"));
    presets_test::WritePreset(system.File(QStringLiteral("quorrelpp_v3_002.ini")), QStringLiteral("lomo"),
                              QStringLiteral("Bunt"));
    HDRPresetsDockWidget presets(QStringLiteral("Voreinstellungen"));
    ASSERT_EQ(presets.presetGroupBoxes().size(), 2);
    // Constructing the dock may already have started the preview timer, so the checks below count
    // from this value, not from 0.
    const int starts = presets.previewTimerStarts();

    m_Dock->m_pStructureDetectionTypButton[2]->click();
    m_Dock->m_pStructureDetectionValueSlider[1]->innerSlider()->setValue(30);
    // Two starts: one for the type click, one for the slider move.
    EXPECT_EQ(presets.previewTimerStarts(), starts + 2);
    m_Dock->m_pStructureDetectionShowButton->click();
    // Switching the show flag on starts no preview, although the flag itself still reaches each
    // preset's stack, as the loop below checks.
    EXPECT_EQ(presets.previewTimerStarts(), starts + 2);
    for (const HDRPresetGroupBox* box : presets.presetGroupBoxes()) {
        const CPostProcessing* stack = box->preset();
        EXPECT_TRUE(stack->m_bShowStructure);
        EXPECT_EQ(stack->m_iStructureType, 2);
        // Element 0 holds the smoothing, 25 % by default, and the four sliders follow from element
        // 1. Slider index 1 set to 30 therefore arrives as 0.3 in element 2, while the colours
        // have no such offset and slider index 1 matches colour 1.
        EXPECT_FLOAT_EQ(stack->m_fStructure[0], 0.25f);
        EXPECT_FLOAT_EQ(stack->m_fStructure[2], 0.3f);
        EXPECT_EQ(stack->m_uiStructureColor[1], 0xDFAF1Fu);
    }
    m_Dock->m_pStructureDetectionShowButton->click();
    // Switching the flag off does start the previews again, which brings the total to three.
    EXPECT_EQ(presets.previewTimerStarts(), starts + 3);
    EXPECT_FALSE(presets.presetGroupBoxes()[0]->preset()->m_bShowStructure);
}

TEST_F(StructureAssistant, OpeningAProjectResetsTheTypeAndKeepsTheMemory)
{
    QTemporaryDir dir;
    QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    m_Dock->m_pStructureDetectionTypButton[2]->click();
    SetValues(0.1f, 0.2f, 0.3f, 0.4f);
    // Moving the inner slider replaces the 10 set above with 15 and stores all four values, so the
    // memory of type 2 becomes 15, 20, 30, 40.
    m_Dock->m_pStructureDetectionValueSlider[0]->innerSlider()->setValue(15);  // stores the memory of type 2
    m_Dock->SaveProject(&project, dir.path());
    EXPECT_EQ(project.value(QStringLiteral("PostProcessingDock/StructureDetectionTyp")).toInt(), 2);
    // Keys count from 1 while the slider array counts from 0: Value3 is slider index 2, set to
    // 0.3.
    EXPECT_FLOAT_EQ(project.value(QStringLiteral("PostProcessingDock/StructureDetectionValue3")).toFloat(), 0.3f);
    EXPECT_FLOAT_EQ(project.value(QStringLiteral("PostProcessingDock/StructureDetectionRecoverTyp2/Value2")).toFloat(), 0.2f);

    QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
    m_Dock->LoadProject(&project, dir.path());
    // The project holds type 2, but loading ends at type 0 with 25 % smoothing and full sliders,
    // and asks for no render.
    EXPECT_EQ(m_Dock->getStructureDetectionType(), 0);
    EXPECT_EQ(m_Dock->m_pStructureDetectionValueSmoothSlider->value(), 25);
    EXPECT_EQ(Values(), std::vector<int>({100, 100, 100, 100}));
    EXPECT_EQ(renders.count(), 0);
    m_Dock->m_pStructureDetectionTypButton[2]->click();
    // The first value is 15 and not 10, which shows that the memory came back and not the values
    // from SetValues alone.
    EXPECT_EQ(Values(), std::vector<int>({15, 20, 30, 40}));
}

// The render's optimizer stages (de-noise before the stack; gamma, contrast, colour and sharpen after it)
// run unless the stack object carries the show flag.
TEST(StructureAssistantShowFlag, LeavesTheOptimizerStagesOutOfTheRender)
{
    model_test::RecordingRunner runner;
    SRenderSettings settings;
    // Every optimizer stage is switched on, so an empty run list in the second pass can only come
    // from the show flag and not from a stage that was off.
    settings.optimizeDeNoise = settings.optimizeGamma = settings.optimizeContrast = true;
    settings.optimizeColor = settings.optimizeSharpen = true;
    SetRenderSettings(settings);
    CPostProcessing stack;
    std::vector<uint16_t> image(16 * 12 * 3);
    // The remainder applies to 97 * i only. The largest i is 575, giving 55775 + 1000 = 56775,
    // which fits 16 bits, and all samples differ.
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(1000 + 97 * i % 60000);
    for (bool show : {false, true}) {
        stack.SetStructureValues(1, 0.25f, 1.0f, 1.0f, 1.0f, 1.0f, show, 0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF);
        runner.m_Runs.clear();
        // Each pass prepares the work buffer again from the same image, so the two renders differ
        // in the flag alone.
        ASSERT_TRUE(PrepareWorkBuffer(image.data(), 16, 12, 16, 12, false));
        stack.Process(16, 12, false);
        const std::vector<std::string> names = runner.Names();
        // De-noise runs before the stack and the other stages after it, so it is looked up by
        // name; the check for an empty list covers the rest.
        const bool denoise = std::find(names.begin(), names.end(), "MP_calcPixelDeNoiseMinMax") != names.end();
        EXPECT_EQ(denoise, !show);
        EXPECT_EQ(names.empty(), show);
    }
    // The buffers and settings are shared beyond this test and there is no fixture to reset them,
    // so it is done here.
    FreeWorkBuffers();
    SetRenderSettings(SRenderSettings());
}

}  // namespace
