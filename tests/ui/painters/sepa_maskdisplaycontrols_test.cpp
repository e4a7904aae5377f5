// The mask display controls: the overwrite shortcuts, the colour buttons, the slider's default, and the
// stored colour after a project load.
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QButtonGroup>
#include <QSettings>
#include <QTemporaryDir>

#include "gui/kit/buttons.h"
#include "gui/kit/sliders.h"

using namespace sepa_test;

namespace {

// Drives the display controls of the window that the base fixture supplies and reads the outcome
// back from the controls, the masks and the slider. SetUp puts the opacity at 0.4, which differs
// from the forced 0 and 1 and from the 0.5 that Clear restores, so each result shows where it came
// from. Where a shortcut or tLoad changed the state, the tests run window->Update(0) before they
// look at the widgets.
class MaskDisplay : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        display = window->MaskDisplayControls();
        display->m_fMaskOpacity = 0.4f;
    }
    CSePa_MaskDisplayControls* display = nullptr;
};

}  // namespace

TEST_F(MaskDisplay, TheOverwriteShortcutsForceAndRelease)
{
    struct Case {
        const char* name;
        std::vector<bool> presses;  // true: the second shortcut
        float shown;
    };
    const Case cases[] = {
        {"first", {false}, 0.0f},
        {"first twice", {false, false}, 0.4f},
        {"first then second", {false, true}, 1.0f},
        {"first, second, second", {false, true, true}, 0.4f},
        {"second then first", {true, false}, 0.0f},
    };
    for (const Case& c : cases) {
        // Every case starts without an overwrite. Left over from "first", it would turn the first
        // press of "first twice" into a release, and the case would end at 0.0 instead of 0.4.
        display->m_bOverwrite = false;
        for (bool second : c.presses) second ? display->OnOpacityOverwriteMax() : display->OnOpacityOverwriteMin();
        EXPECT_EQ(display->EffectiveOpacity(), c.shown) << c.name;
        window->Update(0);
        EXPECT_EQ(display->OpacitySlider()->IsControlEnabled(), !display->m_bOverwrite) << c.name;
    }
}

TEST_F(MaskDisplay, ColourButtonsSendOnlyForANewColour)
{
    QSignalSpy updates(display, &CSePa_MaskDisplayControls::SigUpdate);
    display->ColorButton(3)->click();
    EXPECT_EQ(updates.count(), 0) << "the checked colour";
    display->ColorButton(1)->click();
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(display->GetMaskColor(), QColor(255, 32, 32));
    EXPECT_EQ(window->Masks()->GetMaskColor(), QColor(255, 32, 32)) << "the overlay is drawn in it";
    EXPECT_EQ(display->OpacitySlider()->Slider()->GetResetValue(), 50) << "a double click sets 50";
    EXPECT_EQ(CSePa_MaskDisplayControls::MaskColorOf(9), QColor(Qt::white));
}

TEST_F(MaskDisplay, AStoredColourChecksItsButtonAndTintsTheGroove)
{
    EXPECT_EQ(display->GrooveStops(), QStringLiteral("stop:0 #3f3f3f, stop:1 #a8a818"));
    QTemporaryDir dir;
    // The same QSettings object is written and then read, so the value is there without a sync to
    // disk. Only the colour key is set, which lets one load cover a present and a missing key.
    QSettings file(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    file.setValue(QStringLiteral("MaskDisplayControls/m_iMaskColor"), 5);
    display->tLoad(&file);
    window->Update(0);
    EXPECT_TRUE(display->ColorButton(5)->isChecked());
    EXPECT_EQ(display->GrooveStops(), QStringLiteral("stop:0 #3f3f3f, stop:1 #24a8a8"));
    EXPECT_EQ(display->m_fMaskOpacity, 0.4f) << "a missing key keeps the opacity";
    window->Clear();
    EXPECT_EQ(display->m_iMaskColor, 3);
    EXPECT_EQ(display->m_fMaskOpacity, 0.5f);
}
