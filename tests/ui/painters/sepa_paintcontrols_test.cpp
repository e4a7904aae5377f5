// The paint controls: edit modes and their flags, the stop shortcut, what each mode shows, the brush
// values of each mask and their defaults, and the brush records in a project file.
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>

#include "gui/kit/buttons.h"
#include "gui/kit/hidecapsules.h"
#include "gui/kit/sliders.h"

using namespace sepa_test;

namespace {

// Clicks the edit buttons and moves the sliders of the paint controls, with a 400 x 300 picture
// open, then checks the painter's mode, the visible widgets and the brush records. A click sets
// the mode and sends flags, while a slider writes into the record of the selected mask. Selecting
// another mask makes the sliders show that mask's record. Tests of visibility call
// window->Update(0) first, and records move to and from project files through tSave and tLoad.
class PaintControls : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Open(400, 300);
        // An ASSERT that fails inside Open only leaves Open. This check ends SetUp as well, and
        // the test body is then skipped.
        ASSERT_FALSE(HasFatalFailure());
        controls = window->PaintControls();
    }
    // Sub types 100 and 101 are the records that a project file keeps as PaintParam_Composite_00
    // and PaintParam_Composite_01.
    CSePa_PaintParam* Record(int subType) { return controls->GetPaintParam(CSePa_MaskDescription(1, subType)); }

    CSePa_PaintControls* controls = nullptr;
};

}  // namespace

TEST_F(PaintControls, EditButtonsSetThePainterModeAndSendTheirFlags)
{
    struct Case {
        int id, mode;
        quint32 flags;
    };
    // Buttons 0 to 4 set the mode one above their id and send 4. Button 5 sends 8 with mode 6, and
    // button 6 skips to mode 8 and sends 0.
    const Case cases[] = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 8}, {6, 8, 0}};
    QSignalSpy updates(controls, &CSePa_PaintControls::SigUpdate);
    for (const Case& c : cases) {
        controls->EditButton(c.id)->click();
        EXPECT_EQ(window->Painter()->GetMode(), c.mode) << c.id;
        // takeLast needs a non-empty list, so a click that sent nothing ends the test here. Only
        // the last signal of a click is compared; earlier ones do not matter.
        ASSERT_FALSE(updates.isEmpty());
        EXPECT_EQ(updates.takeLast().at(0).toUInt(), c.flags) << c.id;
        EXPECT_TRUE(controls->StopShortcut()->isEnabled()) << c.id;
    }
    controls->EditButton(6)->click();  // the checked button again
    EXPECT_EQ(window->Painter()->GetMode(), 0);
    EXPECT_EQ(updates.takeLast().at(0).toUInt(), 0u);
    EXPECT_FALSE(controls->StopShortcut()->isEnabled());
    EXPECT_EQ(controls->EditGroup()->CheckedId(), -1);
}

TEST_F(PaintControls, StoppingActsAsAClickOnTheCheckedButton)
{
    controls->EditButton(2)->click();
    controls->OnStopPainting();
    EXPECT_EQ(window->Painter()->GetMode(), 0);
    EXPECT_EQ(controls->EditGroup()->CheckedId(), -1);
    EXPECT_FALSE(controls->StopShortcut()->isEnabled());
}

TEST_F(PaintControls, EachModeShowsItsButtonsAndSliders)
{
    struct Case {
        const char* name;
        int button;  // -1: none
        int page;
        int modeButtons, first, opacity, edge, softness;
    };
    // The numbers are the index of the object a capsule shows, with -1 for none. Picking, for
    // example, swaps the first slider for object 1, the tolerance, and hides the other three,
    // while filling keeps only the opacity.
    const Case cases[] = {
        {"paint", 0, 0, 0, 0, 0, 0, 0},
        {"pick", 5, 0, 1, 1, -1, -1, -1},
        {"fill", 6, 0, -1, -1, 0, -1, -1},
        {"none", -1, 0, -1, -1, -1, -1, -1},
        {"another page", 0, 1, -1, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        // A click on a button that is still checked would switch its mode off, so each case begins
        // with no mode set.
        controls->OnStopPainting();
        if (c.button >= 0) controls->EditButton(c.button)->click();
        // The page opens after the click, so this case shows that the page hides everything
        // although a paint button had just been pressed.
        if (c.page == 1) window->CentralControls()->OnOpenSelector(0);
        window->Update(0);
        EXPECT_EQ(controls->VisibleButtonIndex(0), c.modeButtons) << c.name;
        EXPECT_EQ(controls->VisibleSliderIndex(0), c.first) << c.name;
        EXPECT_EQ(controls->VisibleSliderIndex(1), c.opacity) << c.name;
        EXPECT_EQ(controls->VisibleSliderIndex(2), c.edge) << c.name;
        EXPECT_EQ(controls->VisibleSliderIndex(3), c.softness) << c.name;
        EXPECT_EQ(controls->EditButton(0)->isEnabled(), c.page == 0) << c.name;
        // The edit buttons are disabled on another page, and click() does nothing on a disabled
        // button. Going back to the view keeps the clicks that follow effective.
        window->CentralControls()->OnCloseCentralControls();
    }
    controls->EditButton(5)->click();
    window->Update(0);
    EXPECT_EQ(controls->SliderCapsule(0)->GetObject(controls->VisibleSliderIndex(0))->TitleLabel()->text(),
              QStringLiteral("Toleranz"));
}

TEST_F(PaintControls, TheSizeSliderStoresItsFractionInTheSelectedRecord)
{
    controls->EditButton(0)->click();
    GUI::CSlider* size = controls->Slider(CSePa_PaintControls::eSIZE);
    size->SetValue(150, false);
    // The record holds (value - 10) / 990, the position between 10 and 1000: 150 gives 140 / 990,
    // about 0.141, and 10 gives exactly 0.
    EXPECT_FLOAT_EQ(Record(100)->m_Current.m_fBrushSizeRel, 140.0f / 990.0f);
    size->SetValue(10, false);
    EXPECT_EQ(Record(100)->m_Current.m_fBrushSizeRel, 0.0f);
}

TEST_F(PaintControls, AnotherMaskShowsItsOwnValuesAndItsTypesDefaults)
{
    controls->EditButton(0)->click();
    controls->Slider(CSePa_PaintControls::eSIZE)->SetValue(300, false);
    controls->Slider(CSePa_PaintControls::eOPACITY)->SetValue(20, false);
    // The sliders follow the selection at once, without a window->Update call.
    window->MaskControls()->SelectMask(CSePa_MaskDescription(1, 101));
    EXPECT_EQ(controls->Slider(CSePa_PaintControls::eSIZE)->GetValue(), 1000);
    EXPECT_EQ(controls->Slider(CSePa_PaintControls::eOPACITY)->GetValue(), 100);
    EXPECT_EQ(controls->Slider(CSePa_PaintControls::eSIZE)->Slider()->GetResetValue(), 1000)
        << "a double click restores the Composite default";
    // Getting 300 and 20 back shows that the values were kept in the first mask's record and that
    // showing the second mask did not overwrite them.
    window->MaskControls()->SelectMask(CSePa_MaskDescription(1, 100));
    EXPECT_EQ(controls->Slider(CSePa_PaintControls::eSIZE)->GetValue(), 300);
    EXPECT_EQ(controls->Slider(CSePa_PaintControls::eOPACITY)->GetValue(), 20);
}

TEST_F(PaintControls, ProjectGroupsLoadWhatTheyHoldAndTheOldLuminanceSwitch)
{
    QTemporaryDir dir;
    QSettings file(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    file.setValue(QStringLiteral("PaintParam_Composite_00/m_fOpacityRel"), 0.25);
    file.setValue(QStringLiteral("PaintParam_Composite_01/m_iPickMode"), 3);
    file.setValue(QStringLiteral("PaintParam_Composite_01/m_bPickLuminanceEnabled"), true);
    Record(100)->m_Current.m_fSoftnessRel = 0.125f;
    // The pair decides how the pick mode is read. With {2, 1} the stored m_iPickMode of 3 counts;
    // with {2, 0} the enabled luminance switch gives 2, although the file still holds the 3.
    const int v20[2] = {2, 0}, v21[2] = {2, 1};
    controls->tLoad(&file, v21);
    EXPECT_EQ(Record(100)->m_Current.m_fOpacityRel, 0.25f);
    EXPECT_EQ(Record(100)->m_Current.m_fSoftnessRel, 0.125f) << "a missing key keeps the value";
    EXPECT_EQ(Record(101)->m_Current.m_iPickMode, 3);
    controls->tLoad(&file, v20);
    EXPECT_EQ(Record(101)->m_Current.m_iPickMode, 2);

    // Saved: only records whose ranges were set for an image.
    QSettings out(dir.filePath(QStringLiteral("o.ini")), QSettings::IniFormat);
    controls->tSave(&out);
    EXPECT_TRUE(out.childGroups().contains(QStringLiteral("PaintParam_Composite_11")));
    EXPECT_FALSE(out.childGroups().contains(QStringLiteral("PaintParam_Texture_00")));
    // After the reset no record counts as set, although the picture is still open. The second save
    // goes to a new file, since the groups of the first would otherwise still be listed.
    controls->ResetPaintParams();
    QSettings none(dir.filePath(QStringLiteral("n.ini")), QSettings::IniFormat);
    controls->tSave(&none);
    EXPECT_TRUE(none.childGroups().isEmpty());
}
