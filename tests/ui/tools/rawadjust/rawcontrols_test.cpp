// The RAW adjust panel on a small host window with a fake series: rows, activation for the image size,
// group sections and selection, value changes into the current set, group defaults and the group preset
// boxes.
#include <gtest/gtest.h>

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <climits>
#include <string>

#include "gui/kit/edits.h"
#include "gui/kit/frames.h"
#include "gui/kit/icons.h"
#include "gui/kit/messages.h"
#include "model/raw_module_content.h"
#include "tests/gui/kit/kit_test_support.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "ui/tools/rawadjust/rawcontrols.h"
#include "ui/tools/rawadjust/rawselector.h"

namespace {

using R = SRawModuleData;
using P = CRawModuleGroupData::EGroupPreset;

// Runs the RAW adjust panel inside a small host widget in place of the real window. A control
// writes into the host's current set and the panel emits SigUpdate; the host records the flags,
// refreshes the panel when asked to and updates the selector's markers. Tests therefore check
// three things: the data set, the recorded flags and the log on standard output. Host::Open has to
// come before any check of visibility or updates, and it empties the record at its end. Message
// options decide whether a reset or a preset change asks first, and the fixture starts with
// questions off.
class NoQuestions : public GUI::IMessageOptions {
public:
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return true; }
};

// Turns the questions on. A test that uses it must register an answer with WhenModal if a box is
// expected, because the box blocks until it is closed.
class AskAlways : public GUI::IMessageOptions {
public:
    bool AlwaysShowSecurityQueries() const override { return true; }
    bool AlwaysShowInformation() const override { return true; }
};

// A window stand-in: the parameter sets, group data and panel, refreshing the panel on bit 2 as the
// window does and remembering whether it "painted" the grid.
class Host : public QWidget, public IRawModuleControlsOwner {
public:
    // The data sets and group data are created before the panel, which receives this object as its
    // owner and can ask for them from then on. The QObject parents free the children.
    explicit Host(QSize size = {600, 400}) : series(size)
    {
        values = new CRawModuleValueContainer(this);
        defaults = values->DefaultData();
        // Starting from a copy of the defaults means that no group is marked until a test changes
        // a value.
        current = defaults;
        groups = new CRawModuleGroupData(this, values, &defaults);
        auto* layout = new QVBoxLayout(this);
        selector = new CRawModuleSelector(this);
        layout->addWidget(selector);
        panel = new CRawModuleControls(this, this);
        layout->addWidget(panel);
        QObject::connect(panel, &CRawModuleControls::SigUpdate, this, [this](quint32 flags) {
            updates.append(flags);
            // Taken on each update, also on those without a refresh. This is what IsGridPainted
            // later reports to the panel.
            gridPainted = panel->IsGridVisible();
            // Flags of 7 and 4 contain this bit and reload the controls from the current set; 0
            // does not.
            if ((flags & 4) != 0) panel->RefreshFromData(true);
            selector->UpdateMarkers(panel->GroupMarks(), false);
        });
        QObject::connect(selector, &CRawModuleSelector::SigGroupSelected, panel, &CRawModuleControls::OnGroupSelected);
        resize(700, 900);
    }
    // The window's opening: reset, selector, show, first refresh.
    void Open()
    {
        // SelectAll comes last so that the sections open according to the values set before the
        // call. Clearing the record afterwards leaves the tests with the updates they cause
        // themselves.
        panel->ResetControls();
        selector->EnableSelectors();
        show();
        selector->SelectAll();
        updates.clear();
    }

    const SRawModuleData& CurrentData() const override { return current; }
    const SRawModuleData& DefaultData() const override { return defaults; }
    QString CameraText() const override { return QStringLiteral("Test"); }
    bool IsVideoLoaded() const override { return false; }
    // Decides which controls are active, since many need a minimum image size.
    QSize SeriesSize() const override { return series; }
    // The panel writes through this reference, so tests can read its changes directly from the
    // member.
    SRawModuleData& CurrentDataRef() override { return current; }
    CRawModuleGroupData& GroupData() override { return *groups; }
    int ImageMode() const override { return mode; }
    bool IsGridPainted() const override { return gridPainted; }

    template <typename T>
    T* Find(int item) const
    {
        // Gives null both for an unknown number and for a control of another type.
        return dynamic_cast<T*>(panel->FindControlById(item));
    }
    QString PresetText(int group) const { return panel->GroupPresetComboBox(group)->currentText(); }

    QSize series;
    SRawModuleData defaults, current;
    CRawModuleValueContainer* values;
    CRawModuleGroupData* groups;
    CRawModuleSelector* selector;
    CRawModuleControls* panel;
    QList<quint32> updates;
    int mode = 0;
    bool gridPainted = false;
};

// The search resumes one character after each hit, so overlapping matches count as well.
int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Drags a slider's handle to the value and lets it go, as the user does.
void Drag(GUI::CSlider* slider, int to)
{
    // Pressing first makes this a drag: the value moves while the handle is down, and the release
    // ends the change. Setting the value alone would not produce the press and release signals.
    QSlider* handle = slider->Slider();
    handle->setSliderDown(true);
    handle->setValue(to);
    handle->setSliderDown(false);
}

class RawControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The content manager is shared by the whole process, so group states from an earlier test
        // would otherwise show up here.
        CRawModuleContentManagement::Instance().ClearAll();
        GUI::SetMessageOptions(&noQuestions);
        ::testing::internal::CaptureStdout();
    }
    // The capture has to end here because googletest allows one capture of standard output at a
    // time. The options pointer is withdrawn before the member it points to is destroyed.
    void TearDown() override
    {
        ::testing::internal::GetCapturedStdout();
        GUI::SetMessageOptions(nullptr);
        CRawModuleContentManagement::Instance().ClearAll();
    }
    // Standard output since the last call.
    std::string Output()
    {
        // Reading ends the capture, so a new one starts at once; calling this and ignoring the
        // result discards what was logged so far.
        std::string out = ::testing::internal::GetCapturedStdout();
        ::testing::internal::CaptureStdout();
        return out;
    }
    NoQuestions noQuestions;
    AskAlways askAlways;
};

TEST_F(RawControls, LayoutRowsHaveTheirHeights)
{
    QWidget panel;
    struct Case {
        int height;
        bool line;
        int expected;
    };
    // A line adds 7 to the height asked for: 30 becomes 37, and 0 becomes 7. Without a line the
    // height is taken as it is, even 0.
    for (const Case& c : {Case{10, false, 10}, Case{0, true, 7}, Case{30, true, 37}, Case{0, false, 0}}) {
        CRawModuleLayoutControlSeperator seperator(&panel, 0, SRawModuleSeperatorDesc(c.height, c.line));
        EXPECT_EQ(seperator.height(), c.expected) << c.height << " " << c.line;
        EXPECT_EQ(seperator.findChild<GUI::CLine*>() != nullptr, c.line);
        EXPECT_TRUE(seperator.IsSeperator());
        EXPECT_EQ(seperator.TypeName(), QStringLiteral("Seperator"));
    }
    // An empty range has its default, and its position, at 0.
    SRawModuleSliderDesc flat({7, -1, R::eDENOISE_NOISE}, 5, 5, 5, "t", "l", "h", "", "", "");
    CRawModuleSlider slider(&panel, 1, flat);
    // With minimum and maximum both 5 the range is zero, so the relative value cannot come from a
    // division by it and has to be 0.
    EXPECT_EQ(Helper::ValueRel(slider), 0.0f);
    EXPECT_TRUE(slider.IsDefault());
    EXPECT_FALSE(slider.IsSeperator());
}

TEST_F(RawControls, InactiveRowsRefuseToShowWithOneLinePerRequest)
{
    QWidget parent;
    // A child counts as visible only when its parent is, so without this the last check could not
    // succeed.
    parent.show();
    SRawModuleSpinBoxDesc desc({1, 500, R::eWHITEBALANCE_RED}, 0, 255, 255, "", "");
    CRawModuleSpinBox box(&parent, 0, desc);
    Output();
    // In Qt show() calls setVisible(true), so these two lines are two requests and must log two
    // refusals.
    box.show();
    box.setVisible(true);
    const std::string out = Output();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(Count(out, "CRawModuleControl::setVisible() -> Hide control " + std::to_string(box.Serial()) +
                             " since it's not active.\n"),
              2);
    box.SetActive(true);
    box.show();
    // Hiding is not logged, and showing is not either once the row is active.
    box.hide();
    EXPECT_TRUE(Output().empty());
    box.show();
    EXPECT_TRUE(box.isVisible());
}

// Two panels are built one after the other to show that serials run on across panels and do not
// restart.
TEST_F(RawControls, PanelBuildsSectionsHeadersAndSerialsContinue)
{
    Host first;
    // The number the next control will get; the lowest serial in the second panel has to match it.
    const int afterFirst = CRawModuleControlBase::NextSerial();
    Host second;
    int lowest = INT_MAX;
    for (auto* s : second.panel->Sliders()) lowest = std::min(lowest, s->Serial());
    for (auto* s : second.panel->Seperators()) lowest = std::min(lowest, s->Serial());
    EXPECT_EQ(lowest, afterFirst);

    // Groups 0..10 carry one defaults button and one preset box, group 11 none and no header row.
    ASSERT_EQ(first.panel->DefaultsButtons().size(), 11);
    ASSERT_EQ(first.panel->GroupPresetComboBoxes().size(), 11);
    for (int g = 0; g < 11; ++g) {
        EXPECT_EQ(first.panel->DefaultsButtons()[g]->property("group").toInt(), g);
        EXPECT_EQ(first.panel->GroupPresetComboBoxes()[g]->GetTag(), g);
    }
    EXPECT_EQ(first.panel->GroupPresetComboBox(11), nullptr);
    EXPECT_EQ(first.panel->Section(11)->mainLayout()->count(), 3);  // header, spacer, the panorama check box
    // The pickers host the colour spin boxes and the rotation slider, listed with the panel's controls.
    EXPECT_NE(first.Find<CRawModuleColorPicker>(eITEM_COLORPICKER)->SpinBox(2), nullptr);
    // Compares addresses: the picker holds the very slider that the panel lists, not a second one
    // with the same value.
    EXPECT_EQ(first.Find<CRawModuleRotatePicker>(eITEM_ROTATEPICKER)->Slider(), first.Find<CRawModuleSlider>(eITEM_ROTATE));
}

TEST_F(RawControls, ActivationFollowsTheImageSize)
{
    Host host;  // 600 × 400
    host.Open();
    // The smaller side decides: 600 would pass the limit of 500, but 400 does not.
    auto* banding = host.Find<CRawModuleSlider>(9);  // from a side of 500 on
    auto* noise = host.Find<CRawModuleSlider>(7);    // from 50 on
    ASSERT_TRUE(banding && noise);
    EXPECT_FALSE(banding->IsActive());
    EXPECT_TRUE(noise->IsActive());
    // Discards the refusals logged during opening, so the counts below belong to this one
    // expansion.
    Output();
    host.panel->Section(1)->setExpanded(true);
    const std::string out = Output();
    EXPECT_FALSE(banding->isVisible());
    EXPECT_TRUE(noise->isVisible());
    // The word after the number keeps serial 12 from also matching 123.
    EXPECT_EQ(Count(out, "Hide control " + std::to_string(banding->Serial()) + " since"), 1);
    EXPECT_EQ(Count(out, "Hide control " + std::to_string(noise->Serial()) + " since"), 0);

    // The detail group's first headline covers only controls from 500 on: it stays hidden.
    host.panel->Section(4)->setExpanded(true);
    // Takes the first headline of group 4 in the panel's order.
    CRawModuleLayoutControlHeadline* details = nullptr;
    for (auto* h : host.panel->Headlines())
        if (h->Group() == 4 && details == nullptr) details = h;
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(details->IsActive());
    EXPECT_FALSE(details->isVisible());
    // Shows that the section really is open, so the headline above is hidden for its own reason.
    EXPECT_TRUE(host.Find<CRawModuleSlider>(44)->isVisible());
}

TEST_F(RawControls, GroupWithoutActiveControlHidesSectionSpacerAndSelector)
{
    Host host({40, 40});  // below every control of the detail group
    host.Open();
    EXPECT_FALSE(CRawModuleContentManagement::Instance().IsActiveGroup(4));
    EXPECT_FALSE(host.panel->Section(4)->isVisible());
    EXPECT_FALSE(host.panel->Spacer(4)->isVisible());
    EXPECT_FALSE(host.selector->ButtonOfGroup(4)->isVisible());
    // Group 3 still has active controls at this size, which proves that single groups are hidden
    // and not the whole panel.
    EXPECT_TRUE(host.panel->Section(3)->isVisible());
    EXPECT_TRUE(host.selector->ButtonOfGroup(3)->isVisible());
    EXPECT_FALSE(host.selector->ResetAllButton()->isVisible());  // no video
}

TEST_F(RawControls, SliderReleaseStoresOnlyARealChange)
{
    Host host;
    host.Open();
    host.panel->Section(3)->setExpanded(true);
    auto* contrast = host.Find<CRawModuleSlider>(28);
    ASSERT_NE(contrast, nullptr);
    const R before = host.current;
    const int stored = contrast->GetValue();
    // A press and release on the same value must neither send an update nor touch the set.
    Drag(contrast, stored);
    EXPECT_TRUE(host.updates.isEmpty());
    EXPECT_TRUE(host.current.IsEqual(before));

    Drag(contrast, stored + 20);
    // Exactly one update for the whole drag.
    EXPECT_EQ(host.updates, QList<quint32>{7});
    const auto& desc = contrast->GetDesc();
    // The set stores a fraction of the control's range, not the slider's position, so the position
    // is converted before comparing.
    EXPECT_FLOAT_EQ(host.current.GetValue(desc.eValue), RawControlToFraction(stored + 20, desc.iMin, desc.iMax));
    EXPECT_TRUE(host.panel->IsGroupMarked(3));
    EXPECT_TRUE(host.panel->DefaultsButtons()[3]->isEnabled());
    EXPECT_FALSE(host.panel->DefaultsButtons()[2]->isEnabled());
}

TEST_F(RawControls, GroupDefaultsAskAndDecliningKeepsTheSet)
{
    Host host;
    // Set before opening, so the panel takes it over as an existing change and records no update
    // for it.
    host.current.SetValue(R::eEXPOSE_CONTRAST, 0.9f);
    host.Open();
    const R changed = host.current;
    GUI::SetMessageOptions(&askAlways);
    // Closing the box without a choice counts as a no.
    test_support::WhenModal([](QWidget* box) { box->close(); });
    host.panel->OnGroupDefaults(3);
    EXPECT_TRUE(host.current.IsEqual(changed));
    EXPECT_TRUE(host.updates.isEmpty());

    GUI::SetMessageOptions(&noQuestions);
    host.panel->OnGroupDefaults(3);
    EXPECT_TRUE(host.current.IsEqual(host.defaults));
    EXPECT_EQ(host.updates, QList<quint32>{7});
    EXPECT_EQ(host.Find<CRawModuleSlider>(28)->GetValue(), 0);
}

TEST_F(RawControls, SelectingOneGroupThenAll)
{
    Host host;
    host.current.SetValue(R::eEXPOSE_CONTRAST, 0.9f);
    host.current.SetValue(R::ePALETTE_RED, 0.1f);
    host.Open();
    // Opening with all groups selected expands exactly the changed ones.
    for (int g = 0; g < 12; ++g) EXPECT_EQ(host.panel->Section(g)->isExpanded(), g == 3 || g == 7) << g;

    // Closed on purpose: selecting the group alone has to open it again.
    host.panel->Section(3)->setExpanded(false);
    QTest::mouseClick(host.selector->ButtonOfGroup(3), Qt::LeftButton);
    EXPECT_EQ(host.panel->SelectedGroup(), 3);
    for (int g = 0; g < 12; ++g) {
        EXPECT_EQ(host.panel->Section(g)->isVisible(), g == 3) << g;
        EXPECT_FALSE(host.panel->Spacer(g)->isVisible()) << g;
        // While one group is selected its section cannot be folded; this returns when all are
        // shown.
        EXPECT_FALSE(host.panel->Section(g)->isCollapsible()) << g;
    }
    EXPECT_TRUE(host.panel->Section(3)->isExpanded());

    // Takes back the change in group 7 and makes one in group 9. The contrast in group 3 stays
    // changed, so 3 and 9 have to be open after the return to all groups.
    host.current.SetValue(R::ePALETTE_RED, 0.0f + host.defaults.GetValue(R::ePALETTE_RED));
    host.current.SetValue(R::eFX_SEPIA, 0.5f);
    QTest::mouseClick(host.selector->ButtonOfGroup(-1), Qt::LeftButton);
    for (int g = 0; g < 12; ++g) {
        EXPECT_TRUE(host.panel->Section(g)->isCollapsible()) << g;
        EXPECT_EQ(host.panel->Section(g)->isExpanded(), g == 3 || g == 9) << g;
    }
}

TEST_F(RawControls, SetGroupDataWithEqualSetsChangesNothing)
{
    Host host;
    host.Open();
    R target = host.defaults;
    Output();
    // The return value tells whether anything differed; with equal sets just the opening log line
    // appears.
    EXPECT_FALSE(host.panel->SetGroupData(3, target, host.defaults, false));
    EXPECT_EQ(Output(), "CRawModuleControls::SetGroupData -> Group: 3\n");
    // Valid groups are 0 to 11, so 12 is refused without a change.
    EXPECT_FALSE(host.panel->SetGroupData(12, target, host.defaults, false));

    R source = host.defaults;
    source.SetValue(R::eEXPOSE_CONTRAST, 0.8f);
    source.SetValue(R::ePALETTE_RED, 0.3f);
    EXPECT_TRUE(host.panel->SetGroupData(3, target, source, false));
    EXPECT_FLOAT_EQ(target.GetValue(R::eEXPOSE_CONTRAST), 0.8f);
    // The source differs in two groups, and only the values of the requested one may be copied.
    EXPECT_EQ(target.GetValue(R::ePALETTE_RED), host.defaults.GetValue(R::ePALETTE_RED));  // other groups kept
    EXPECT_NE(Output().find("Group: 3 -> data have been changed"), std::string::npos);
}

TEST_F(RawControls, ClosingTheGridSectionRedrawsOnce)
{
    Host host;
    host.Open();
    auto* grid = host.Find<CRawModuleGridControl>(eITEM_GRID);
    ASSERT_NE(grid, nullptr);
    const int group = grid->Group();
    host.panel->Section(group)->setExpanded(true);
    grid->GridButton()->click();
    EXPECT_TRUE(host.gridPainted);
    EXPECT_TRUE(grid->SizeSlider()->isEnabled());
    Output();
    // Closing the section sends an update, on which the host notes that the grid is no longer
    // visible. Closing group 0 afterwards finds nothing left to redraw, so the log line appears
    // once.
    host.panel->Section(group)->setExpanded(false);
    host.panel->Section(0)->setExpanded(true);
    host.panel->Section(0)->setExpanded(false);
    EXPECT_EQ(Count(Output(), "CRawModuleControls::OnCollapseGroup -> Redraw grid."), 1);
    EXPECT_EQ(host.updates.last(), 0u);

    // Switched off, both sliders are disabled and keep their values.
    grid->SizeSlider()->SetValueRelSilent(0.8f, false);
    grid->GridButton()->click();
    EXPECT_FALSE(grid->SizeSlider()->isEnabled());
    // The slider has whole-number positions, so the fraction is compared with a tolerance.
    EXPECT_NEAR(grid->Size(), 0.8f, 0.01f);
}

TEST_F(RawControls, OpeningResetsGridAndAngleMarker)
{
    Host host;
    auto* grid = host.Find<CRawModuleGridControl>(eITEM_GRID);
    auto* rotate = host.Find<CRawModuleRotatePicker>(eITEM_ROTATEPICKER);
    // The first round could pass on the values from construction. The second starts from the
    // settings changed at the end of the first, so it proves that opening resets them.
    for (int opening = 0; opening < 2; ++opening) {
        host.Open();
        EXPECT_FALSE(grid->IsEnabled());
        EXPECT_FLOAT_EQ(grid->Size(), 0.5f);
        EXPECT_FLOAT_EQ(grid->Opacity(), 0.5f);
        EXPECT_TRUE(rotate->IsShowAngle());
        EXPECT_TRUE(rotate->ShowAngleButton()->isChecked());
        grid->GridButton()->click();
        grid->OpacitySlider()->SetValueRelSilent(0.9f, false);
        rotate->ShowAngleButton()->click();
        EXPECT_FALSE(rotate->IsShowAngle());
    }
    host.panel->ResetControls();
    for (int g = 0; g < 12; ++g) EXPECT_EQ(host.panel->GroupPreset(g), -1) << g;
    EXPECT_EQ(CRawModuleRotatePicker::LineWidthFor({1920, 1200}), 1);
    EXPECT_EQ(CRawModuleRotatePicker::LineWidthFor({2560, 1440}), 3);
}

TEST_F(RawControls, ColourPickRelaysAndResets)
{
    Host host;
    host.Open();
    auto* picker = host.Find<CRawModuleColorPicker>(eITEM_COLORPICKER);
    QSignalSpy picks(host.panel, &CRawModuleControls::SigPickColor);
    // Starts the pick, which also enables the shortcut that aborts it.
    picker->PipetteButton()->click();
    ASSERT_EQ(picks.size(), 1);
    EXPECT_TRUE(host.panel->AbortShortcut()->isEnabled());
    // Makes the owner report a pick in progress, as the window would when Escape arrives. The
    // abort releases the pipette and signals a second time.
    host.mode = 2;
    host.panel->OnAbort();  // Escape during the pick
    EXPECT_FALSE(picker->PipetteButton()->isChecked());
    EXPECT_EQ(picks.size(), 2);

    // Three different channel values, so swapped channels would be noticed.
    host.panel->OnSetColor(QColor(255, 128, 0));
    EXPECT_EQ(picker->SpinBox(0)->value(), 255);
    EXPECT_EQ(picker->SpinBox(1)->value(), 128);
    EXPECT_EQ(picker->SpinBox(2)->value(), 0);
    EXPECT_EQ(picker->SwatchColor(), QColor(255, 128, 0));
    EXPECT_TRUE(picker->ResetButton()->isEnabled());
    // Channels are stored as a fraction of 255, so 128 becomes about 0.502.
    EXPECT_FLOAT_EQ(host.current.GetValue(R::eWHITEBALANCE_GREEN), 128.0f / 255.0f);
    picker->ResetButton()->click();
    // The reset returns to 255 and not to 0, and the button then has nothing left to reset.
    EXPECT_EQ(picker->SpinBox(1)->value(), 255);
    EXPECT_FALSE(picker->ResetButton()->isEnabled());
}

TEST_F(RawControls, FindComboBoxIndexByPresetSkipsItemsWithoutData)
{
    QComboBox empty;
    EXPECT_EQ(FindComboBoxIndexByPreset(&empty, P::ePRESET_USER), -1);
    EXPECT_EQ(FindComboBoxIndexByPreset(nullptr, P::ePRESET_USER), -1);
    QComboBox box;
    // An item without data converts to the enum's zero value, so it would be taken for P(0) at
    // index 0 if it were not skipped. The right answer is 3, the first of the two real entries.
    box.addItem(QStringLiteral("no data"));
    box.addItem(QStringLiteral("Defaults"), QVariant::fromValue(P::ePRESET_DEFAULTS));
    box.insertSeparator(2);
    box.addItem(QStringLiteral("first"), QVariant::fromValue(P(0)));
    box.addItem(QStringLiteral("again"), QVariant::fromValue(P(0)));
    box.addItem(QStringLiteral("User"), QVariant::fromValue(P::ePRESET_USER));
    const struct {
        P preset;
        // The separator takes up index 2, so "first" sits at 3, "again" at 4 and "User" at 5.
        int index;
    } cases[] = {{P(0), 3}, {P::ePRESET_DEFAULTS, 1}, {P::ePRESET_USER, 5}, {P(1), -1}};
    for (const auto& c : cases) EXPECT_EQ(FindComboBoxIndexByPreset(&box, c.preset), c.index) << int(c.preset);
}

// ---- Group presets

TEST_F(RawControls, PresetBoxesListTheirGroupsAndShowDefaults)
{
    Host host;
    host.Open();
    for (int g = 0; g < 11; ++g) {
        GUI::CComboBox* box = host.panel->GroupPresetComboBox(g);
        ASSERT_NE(box, nullptr);
        EXPECT_GT(box->count(), 3) << g;
        EXPECT_NE(box->toolTip().indexOf(QStringLiteral("tooltip Raw Adjust Window List Of Section Presets")), -1);
        EXPECT_EQ(box->currentText(), CRawModuleGroupData::GetDefaultsText()) << g;
        // A QComboBox uses this model by default, and its items tell whether the user may pick
        // them.
        auto* model = qobject_cast<QStandardItemModel*>(box->model());
        EXPECT_FALSE(model->item(0)->isSelectable());
        EXPECT_FALSE(model->item(1)->isSelectable());
        EXPECT_TRUE(model->item(3)->isSelectable());
    }
}

TEST_F(RawControls, ChosenPresetAppliesAndTheFirstOfEqualEntriesShows)
{
    Host host;
    host.Open();
    const auto& presets = host.groups->GetPresets(0);
    // Find two entries of the white-balance list with the same values.
    int first = -1, second = -1;
    // Looks for the first pair of presets with equal values, leaving out separators. Both loops
    // stop once the second index is set.
    for (int i = 0; i < presets.size() && second < 0; ++i)
        for (int j = i + 1; j < presets.size() && second < 0; ++j)
            if (!presets[i].bSeperator && !presets[j].bSeperator && presets[i].sData.IsEqual(presets[j].sData)) {
                first = i;
                second = j;
            }
    ASSERT_GE(second, 0);
    GUI::CComboBox* box = host.panel->GroupPresetComboBox(0);
    // Chooses the later entry of the pair. The values are applied and the box then jumps to the
    // earlier one, because it is set by comparing values and not by what was clicked.
    box->setCurrentIndex(FindComboBoxIndexByPreset(box, P(second)));
    EXPECT_TRUE(host.panel->IsGroupDataEqual(0, presets[second].sData));
    // If the preset equalled the defaults, the box would show "Defaults" and not the first entry.
    EXPECT_FALSE(host.panel->IsGroupDataEqual(0, host.defaults));
    EXPECT_EQ(box->currentIndex(), FindComboBoxIndexByPreset(box, P(first)));
    EXPECT_EQ(host.panel->GroupPreset(0), first);

    // Back at the defaults the box shows "Defaults" whatever was chosen.
    host.panel->SetGroupDefaults(0);
    // The step above changes the set alone; the box follows with the refresh.
    host.panel->RefreshFromData(true);
    EXPECT_EQ(host.PresetText(0), CRawModuleGroupData::GetDefaultsText());
}

TEST_F(RawControls, MovingAControlShowsUserOrTheMatchingPreset)
{
    Host host;
    host.Open();
    auto* temperature = host.Find<CRawModuleSlider>(0);
    host.panel->Section(0)->setExpanded(true);
    Drag(temperature, 8000);  // the "warm" preset's value
    EXPECT_EQ(host.PresetText(0), host.groups->GetPresets(0)[0].strPresetName);
    // One step away from the preset is enough to count as the user's own values.
    Drag(temperature, 8001);
    EXPECT_EQ(host.PresetText(0), CRawModuleGroupData::GetUserText());
    EXPECT_EQ(host.panel->GroupPreset(0), int(P::ePRESET_USER));

    // From "User", a move onto a preset's values takes it without a question: the change was the user's.
    GUI::SetMessageOptions(&askAlways);
    // No answer is registered here, so a question would leave the test waiting in the box.
    Drag(temperature, 8000);
    EXPECT_EQ(host.PresetText(0), host.groups->GetPresets(0)[0].strPresetName);
    EXPECT_EQ(temperature->GetValue(), 8000);

    // Every control at its minimum matches no entry.
    GUI::SetMessageOptions(&noQuestions);
    // Writes straight into the set, past the controls, so the box is brought up to date by the
    // refresh below.
    for (auto* s : host.panel->Sliders())
        if (s->Group() == 3) host.current.SetValue(s->GetDesc().eValue, 0.0f);
    host.panel->RefreshFromData(true);
    EXPECT_EQ(host.PresetText(3), CRawModuleGroupData::GetUserText());
}

TEST_F(RawControls, ChoosingAPresetOverUserAsksAndNoKeepsTheValues)
{
    Host host;
    host.Open();
    // A value that matches no preset, so the box stands on "User" and there is something to lose.
    Drag(host.Find<CRawModuleSlider>(0), 8123);
    ASSERT_EQ(host.PresetText(0), CRawModuleGroupData::GetUserText());
    const R user = host.current;
    GUI::SetMessageOptions(&askAlways);
    bool asked = false;
    test_support::WhenModal([&asked](QWidget* box) {
        asked = true;
        box->close();
    });
    GUI::CComboBox* box = host.panel->GroupPresetComboBox(0);
    box->setCurrentIndex(FindComboBoxIndexByPreset(box, P(0)));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(host.current.IsEqual(user));
    EXPECT_EQ(host.PresetText(0), CRawModuleGroupData::GetUserText());
    // Declining still asks for a refresh and nothing more, which puts the box back on "User".
    EXPECT_EQ(host.updates.last(), 4u);

    // The arrow keys never move a preset box.
    const int index = box->currentIndex();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->currentIndex(), index);
    // Down followed by Up could end on the same index even if both had moved the box, so the
    // values are compared too.
    EXPECT_TRUE(host.current.IsEqual(user));
}

// For looking at by eye: the profile strip, the selector and the panel with groups 0..2 open, as the
// window's right column shows them at 1920 x 1080 and at 1366 x 768.
TEST_F(RawControls, PanelScreenshot)
{
    if (qEnvironmentVariableIsEmpty("QUORREL_SHOT_DIR")) GTEST_SKIP() << "QUORREL_SHOT_DIR not set";
    // The profile strip loads its profiles below, and a temporary home keeps those of the user out
    // of the picture.
    test_support::TempHome home;
    GUI::InstallIconTheme();
    for (const QSize desktop : {QSize(1920, 1080), QSize(1366, 768)}) {
        kit_test::StyleScope style{0, desktop};
        // Lets the second desktop size start without the group states of the first.
        CRawModuleContentManagement::Instance().ClearAll();
        Host host;
        host.current.SetValue(R::eDENOISE_NOISE, 0.3f);
        auto* profiles = new CRawModuleProfileControls(&host, &host);
        // Position 0 places the strip above the selector. The cast holds because the host's
        // constructor creates this layout.
        static_cast<QVBoxLayout*>(host.layout())->insertWidget(0, profiles);
        host.resize(host.panel->width() + 40, desktop.height() - 60);
        host.Open();
        profiles->LoadProfiles();
        profiles->UpdateProfileList();
        for (int g = 0; g < 3; ++g) host.panel->Section(g)->setExpanded(true);
        // Lets the layout settle after the sections have opened, before the picture is taken.
        QApplication::processEvents();
        const QString name = desktop.width() == 1920 ? QStringLiteral("/rawadjust_panel.png")
                                                     : QStringLiteral("/rawadjust_panel_1366.png");
        host.grab().save(qEnvironmentVariable("QUORREL_SHOT_DIR") + name);
    }
}

}  // namespace
