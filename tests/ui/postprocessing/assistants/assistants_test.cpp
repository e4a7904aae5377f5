// The finishing assistants' sections: the protect-mask list, the grain random values,
// exclusive choices, the colour tones, the film-type list file and the structure memory per type.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <set>

#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Drives the dock's finishing sections through their real widgets and reads back slider values,
// button states and getters. Each test gets its own dock from SetUp, so no choice carries over
// from one test to the next. Apart from the grain random value, the cases choose an entry, check
// what it sets and enables, then reset or switch and check the state that follows. The film list
// case first writes a small list file and has the dock read it.
class Assistants : public ::testing::Test {
protected:
    void SetUp() override { m_Dock = std::move(ppdocktest::Build().dock); }
    std::unique_ptr<Dock> m_Dock;
};

TEST_F(Assistants, GrainRandomValueIsReproducibleFromTheOldValue)
{
    for (auto member : {&Dock::m_pGrainAnalogRandomValue, &Dock::m_pGrainFraktalRandomValue}) {
        QPushButton* button =
            member == &Dock::m_pGrainAnalogRandomValue ? m_Dock->m_pGrainAnalogRandomButton : m_Dock->m_pGrainFraktalRandomButton;
        // The old value is set by hand because the new one has to follow from it: 0.5 gives 28798
        // / 32767, about 0.879, for both kinds of grain.
        m_Dock.get()->*member = 0.5f;
        // QPushButton::click() does nothing on a disabled button, and the section may still be off
        // in a fresh dock.
        button->setEnabled(true);
        button->click();
        EXPECT_EQ(m_Dock.get()->*member, 28798.0f / 32767.0f);
    }
}

TEST_F(Assistants, GrainChoicesStayExclusiveAndResetsFollowTheOnState)
{
    m_Dock->m_pGrainAnalogButton->click();
    EXPECT_TRUE(m_Dock->m_pGrainAnalogResetButton->isEnabled());
    EXPECT_TRUE(m_Dock->m_pGrainSpaceButton1->isEnabled());
    m_Dock->m_pGrainSpaceButton3->click();
    // The getter counts from 0 while the buttons count from 1, so the third button reads as 2.
    EXPECT_EQ(m_Dock->getGrainSpace(), 2);
    m_Dock->m_pGrainSpaceButton3->click();  // the checked one again keeps it
    EXPECT_TRUE(m_Dock->m_pGrainSpaceButton3->isChecked());
    EXPECT_FALSE(m_Dock->m_pGrainSpaceButton1->isChecked());
    // The reset switches the whole section off, which also disables the reset button itself and
    // the grain space choice.
    m_Dock->m_pGrainAnalogResetButton->click();
    EXPECT_FALSE(m_Dock->m_pGrainAnalogButton->isChecked());
    EXPECT_FALSE(m_Dock->m_pGrainAnalogResetButton->isEnabled());
    EXPECT_FALSE(m_Dock->m_pGrainSpaceButton1->isEnabled());
}

TEST_F(Assistants, ColourToneSetsItsValuesAndTheResetRemovesIt)
{
    m_Dock->m_pColorTonesButton2->click();
    EXPECT_EQ(m_Dock->getColorTonesType(), 2);
    EXPECT_EQ(m_Dock->m_pColorTonesOpacitySlider->value(), 75);
    EXPECT_EQ(m_Dock->m_pColorTonesSaturationSlider->value(), 75);
    EXPECT_EQ(m_Dock->m_pColorTonesHueSlider->value(), 222);
    // The tone's hue becomes the slider's default too, so a slider reset goes back to 222 and not
    // to 0.
    EXPECT_EQ(m_Dock->m_pColorTonesHueSlider->defaultValue(), 222);
    EXPECT_TRUE(m_Dock->m_pColorTonesResetButton->isEnabled());
    // An entry other than 0 is chosen so that the check after the reset can tell a cleared list
    // from an untouched one.
    m_Dock->m_pColorTonesProtectComboBox->setCurrentIndex(4);
    m_Dock->m_pColorTonesResetButton->click();
    EXPECT_EQ(m_Dock->getColorTonesType(), 0);
    EXPECT_EQ(m_Dock->m_pColorTonesHueSlider->value(), 0);
    EXPECT_EQ(m_Dock->m_pColorTonesProtectComboBox->currentIndex(), 0);
    EXPECT_FALSE(m_Dock->m_pColorTonesResetButton->isEnabled());
}

TEST_F(Assistants, FilmTypeListSkipsHiddenNewerAndSeparatorEntries)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("f.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the first and the last operator become film types, 0 and 1. The name "Separator" gives
    // a separator line, but the lower case "separator klein" counts as a normal name.
    file.write("<x><operator visible=\"1\" name=\"keiner\"/>"
               "<operator visible=\"0\" name=\"versteckt\" grainstrength=\"0.9\"/>"
               "<operator visible=\"1\" version=\"301\" name=\"neuer\"/>"
               "<operator visible=\"1\" name=\"Separator\"/>"
               "<operator visible=\"1\" name=\"separator klein\" grainstrength=\"0.35\"/></x>");
    file.close();
    ASSERT_EQ(m_Dock->readFilmTypes(file.fileName()), 2);
    ASSERT_EQ(m_Dock->m_pFilmTypComboBox->count(), 3);
    // Position 2 is film type 1, because the separator at position 1 takes up a place in the combo
    // but no film type index.
    m_Dock->m_pFilmTypComboBox->setCurrentIndex(2);
    EXPECT_EQ(m_Dock->currentFilmType(), 1);
    EXPECT_EQ(m_Dock->m_pFilmTypGrainingSlider->value(), 35);
    EXPECT_EQ(m_Dock->m_pFilmTypIntensitySlider->value(), 100);
    EXPECT_TRUE(m_Dock->m_pFilmTypResetButton->isEnabled());
    m_Dock->m_pFilmTypResetButton->click();
    EXPECT_EQ(m_Dock->currentFilmType(), 0);
    EXPECT_FALSE(m_Dock->m_pFilmTypResetButton->isEnabled());
    // A missing file reads as an empty list, and the current film type then falls back to 0.
    EXPECT_EQ(m_Dock->readFilmTypes(dir.filePath(QStringLiteral("fehlt.xml"))), 0);
    EXPECT_EQ(m_Dock->currentFilmType(), 0);
}

TEST_F(Assistants, StructureTypesRememberTheirValues)
{
    m_Dock->m_pStructureDetectionTypButton[1]->click();
    const float values[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (int i = 0; i < 4; ++i) m_Dock->m_pStructureDetectionValueSlider[i]->setValueRel(values[i]);
    m_Dock->m_pStructureDetectionTypButton[5]->click();
    EXPECT_EQ(m_Dock->getStructureDetectionType(), 5);
    // Type 5 has no values of its own yet in this dock, so its sliders stand at 100 instead of
    // taking over those of type 1.
    for (HDRSlider* slider : m_Dock->m_pStructureDetectionValueSlider) EXPECT_EQ(slider->value(), 100);
    m_Dock->m_pStructureDetectionTypButton[1]->click();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_Dock->m_pStructureDetectionValueSlider[i]->value(), int(101 * values[i])) << i;
    EXPECT_FALSE(m_Dock->m_pStructureDetectionTypButton[5]->isChecked());
}

}  // namespace
