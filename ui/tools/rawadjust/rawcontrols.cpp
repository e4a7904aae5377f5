/*
 * Builds and runs a scrollable column of raw adjustment controls, sorted into collapsible groups,
 * on top of a data record held by the owner object. The constructor creates the sections, their
 * header rows and the controls from the group layouts, then ResetControls works out which of them
 * suit the current image. User input arrives in OnControlUpdated, which compares the widgets with
 * the owner's data, stores what differs and emits SigUpdate. RefreshFromData goes the other way,
 * from data to widgets, and then derives the changed marks, defaults buttons and preset boxes in
 * that order. This code does not call RefreshFromData after emitting SigUpdate, so widgets and
 * data can differ in between.
 */
#include "ui/tools/rawadjust/rawcontrols.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "engine/core/settings/calc.h"
#include "gui/base/helpers.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "model/raw_module_content.h"

namespace raw_controls {

// The preset value an item carries: the stored value when the data holds a preset, 0 otherwise.
CRawModuleGroupData::EGroupPreset PresetOf(const QVariant& data)
{
    if (data.metaType() == QMetaType::fromType<CRawModuleGroupData::EGroupPreset>())
        return data.value<CRawModuleGroupData::EGroupPreset>();
    return CRawModuleGroupData::EGroupPreset(0);
}

}  // namespace raw_controls

// Returns the index of the first entry that carries the preset, or -1 for a null box or no match.
// SyncGroupPresetComboBoxes uses it to turn a preset position into a row, because separators and
// the two fixed entries shift rows against positions.
int FindComboBoxIndexByPreset(const QComboBox* combo, CRawModuleGroupData::EGroupPreset preset)
{
    if (combo == nullptr) return -1;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        // Separators carry no user data, so they are passed over here.
        if (!data.isValid()) continue;
        const bool holds = data.metaType() == QMetaType::fromType<CRawModuleGroupData::EGroupPreset>();
        // Data stored as the enum type is compared directly. Other data, such as a plain int, is
        // compared by its integer value.
        if (holds ? raw_controls::PresetOf(data) == preset : (data.canConvert<int>() && data.toInt() == int(preset)))
            return i;
    }
    return -1;
}

// The owner must not be null, since it is used while the panel is still being built. The order of
// the last steps matters: the sections must exist before headers and controls are put into them,
// and ResetControls walks the lists that CreateControls has filled.
CRawModuleControls::CRawModuleControls(QWidget* parent, IRawModuleControlsOwner* owner)
    : GUI::CScrollArea(parent, true), m_pOwner(owner)
{
    // -1 means that no preset has been noted for the group yet.
    std::fill(std::begin(m_iGroupPreset), std::end(m_iGroupPreset), -1);
    const int extra = RawColumnExtraWidth();
    setFixedWidth(extra + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    // The content widget keeps to its size hint, so it grows and shrinks by itself as sections and
    // rows are shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    // Escape is taken only while a pick is running. Left enabled, a window-wide shortcut would
    // claim the key from the rest of the window.
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);

    CRawModuleGroupData& groups = m_pOwner->GroupData();
    // The preset lists belong to the owner's data, not to the panel. They are built only when no
    // group has any, so a panel created on data that already holds presets leaves them as they
    // are.
    bool built = false;
    for (int g = 0; g < CRawModuleGroupData::eGRP_COUNT; ++g) built = built || !groups.GetPresets(g).isEmpty();
    if (!built) CRawModuleGroupData::BuildGroupPresets(groups);

    CreateGroups(layout);
    CreateGroupHeaders();
    CreateControls();
    // The content gets its layout before it is handed over, because QScrollArea does not show a
    // widget whose layout is added later.
    setWidget(content);
    ResetControls();
}

CRawModuleControls::~CRawModuleControls() = default;

const CRawModuleValueContainer& CRawModuleControls::Values() const { return *m_pOwner->GroupData().Values(); }

CRawModuleGroup* CRawModuleControls::Section(int group) const
{
    return CRawModuleGroupData::IsValidGroup(group) ? m_pSections[group] : nullptr;
}

QWidget* CRawModuleControls::Spacer(int group) const
{
    return CRawModuleGroupData::IsValidGroup(group) ? m_pSpacers[group] : nullptr;
}

// Finds the box by the tag set in AddGroupPresetComboBox. Groups from eGRP_GENERAL on get no
// header row, so the result is null for them.
GUI::CComboBox* CRawModuleControls::GroupPresetComboBox(int group) const
{
    for (GUI::CComboBox* box : m_vecGroupPresetComboBoxes)
        if (box->GetTag() == group) return box;
    return nullptr;
}

// Returns a copy of the marks as MarkChangedGroups last left them. It does not recompute them.
QList<bool> CRawModuleControls::GroupMarks() const
{
    return QList<bool>(std::begin(m_bMarked), std::end(m_bMarked));
}

// ---- Construction

void CRawModuleControls::CreateGroups(QVBoxLayout* layout)
{
    // Sections are narrower than the panel, which is extra + 370 wide. If screenScaled returns its
    // argument unchanged, this gives extra + 24 - 54 + 370 = extra + 340, which is 30 less.
    const int width = RawColumnExtraWidth() + screenScaled(24) - screenScaled(54) + 370;
    for (int g = 0; g < CRawModuleGroupData::eGRP_COUNT; ++g) {
        auto* section = new CRawModuleGroup(this);
        section->setFixedWidth(width);
        section->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        section->setTitle(CRawModuleGroupData::GetGroupName(g));
        connect(section, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        auto* spacer = new QWidget(this);
        // The gap above a section: none for the first, 16 for eGRP_GENERAL, 6 for the others. It
        // is a widget of its own so that UpdateGroupLayout can hide it along with its section.
        spacer->setFixedSize(0, g == 0 ? 0 : g == CRawModuleGroupData::eGRP_GENERAL ? 16 : 6);
        layout->addWidget(spacer);
        layout->addWidget(section);
        m_pSections[g] = section;
        m_pSpacers[g] = spacer;
    }
}

// One mapper serves the defaults buttons and another the preset boxes. Each widget is mapped to
// its group number, so a single slot per kind can handle all groups.
void CRawModuleControls::CreateGroupHeaders()
{
    auto* defaultsMapper = new QSignalMapper(this);
    auto* presetMapper = new QSignalMapper(this);
    connect(defaultsMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
    connect(presetMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupPreset);
    for (int g = 0; g < CRawModuleGroupData::eGRP_GENERAL; ++g) AddGroupHeader(g, defaultsMapper, presetMapper);
}

// A null mapper leaves out the matching widget. With both null there is no header row at all.
void CRawModuleControls::AddGroupHeader(int group, QSignalMapper* defaultsMapper, QSignalMapper* presetMapper)
{
    if (!CRawModuleGroupData::IsValidGroup(group) || (defaultsMapper == nullptr && presetMapper == nullptr)) return;
    CRawModuleGroup* section = m_pSections[group];
    auto* space = new QWidget(this);
    space->setFixedSize(0, 10);
    section->addWidget(space, true, true);
    auto* row = new QHBoxLayout;
    section->addLayout(row, true);
    if (defaultsMapper != nullptr) AddGroupDefaultsButton(group, row, defaultsMapper);
    if (presetMapper != nullptr) AddGroupPresetComboBox(group, row, presetMapper);
}

// The group number is stored twice: as a property, which EnableDefaultsButtons reads, and as the
// signal mapping, which OnGroupDefaults receives. Both must name the same group.
void CRawModuleControls::AddGroupDefaultsButton(int group, QBoxLayout* row, QSignalMapper* mapper)
{
    if (!CRawModuleGroupData::IsValidGroup(group) || row == nullptr || mapper == nullptr) return;
    // Spacing goes between widgets only, so the first one in the row gets none in front of it.
    if (row->count() > 0) row->addSpacing(8);
    auto* button = new GUI::CPushButton(this);
    button->setFlat(true);
    const int side = screenScaled(26);
    button->setFixedSize(side, side);
    button->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault")));
    button->setToolTip(RawToolTip(tr("tooltip Raw Adjust Window Group Defaults")));
    button->setProperty("group", group);
    row->addWidget(button, 0, Qt::AlignLeft);
    m_DefaultsButtons.append(button);
    m_pSections[group]->addHiddenWidget(button);
    mapper->setMapping(button, group);
    // The overload of map without arguments is chosen. It finds the group through the sending
    // widget, so the mapping has to be set for this very button.
    connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
}

void CRawModuleControls::AddGroupPresetComboBox(int group, QBoxLayout* row, QSignalMapper* mapper)
{
    if (!CRawModuleGroupData::IsValidGroup(group) || row == nullptr || mapper == nullptr) return;
    if (row->count() > 0) row->addSpacing(8);
    auto* box = new GUI::CComboBox(this, true);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setMaxVisibleItems(34);
    // The tag ties the box to its group. GroupPresetComboBox and SyncGroupPresetComboBoxes both
    // depend on it.
    box->SetTag(group);
    box->SetPassUpDown(false);
    // The box is filled before its signal is connected below. Adding the first item moves the
    // current index from -1 to 0, and with the connection in place that would reach OnGroupPreset
    // during construction.
    FillGroupPresetComboBox(group, box);
    row->addWidget(box, 0);
    m_vecGroupPresetComboBoxes.append(box);
    m_pSections[group]->addHiddenWidget(box);
    mapper->setMapping(box, group);
    connect(box, &QComboBox::currentIndexChanged, mapper, qOverload<>(&QSignalMapper::map));
}

// Puts the two fixed entries first, then a separator and up to 32 entries from the group's preset
// list. With an empty list only the fixed entries and a different tooltip remain.
void CRawModuleControls::FillGroupPresetComboBox(int group, QComboBox* box)
{
    if (!CRawModuleGroupData::IsValidGroup(group) || box == nullptr) return;
    using P = CRawModuleGroupData::EGroupPreset;
    box->addItem(CRawModuleGroupData::GetDefaultsText(), QVariant::fromValue(P::ePRESET_DEFAULTS));
    box->addItem(CRawModuleGroupData::GetUserText(), QVariant::fromValue(P::ePRESET_USER));
    QString toolTip = tr("tooltip Raw Adjust Window No Presets Available");
    const CRawModuleGroupData& groups = m_pOwner->GroupData();
    const QList<SRawModuleGroupPreset>& presets = groups.GetPresets(group);
    if (!presets.isEmpty()) {
        toolTip = tr("tooltip Raw Adjust Window List Of Section Presets");
        box->insertSeparator(box->count());
        // A separator in the list uses up one of the 32 places too. Of 40 list entries, those at
        // positions 0 to 31 are added.
        const int shown = std::min<int>(int(presets.size()), 32);
        for (int i = 0; i < shown; ++i) {
            if (presets[i].bSeperator)
                box->insertSeparator(box->count());
            else
                box->addItem(presets[i].strPresetName, QVariant::fromValue(P(groups.GetPresetIds()[i])));
        }
    }
    box->setToolTip(RawToolTip(toolTip));
    // The defaults and user entries report a state and are not meant to be picked by hand.
    // SyncGroupPresetComboBoxes makes them current when the group's values call for it.
    GUI::SetComboItemSelectable(box, FindComboBoxIndexByPreset(box, P::ePRESET_DEFAULTS), false);
    GUI::SetComboItemSelectable(box, FindComboBoxIndexByPreset(box, P::ePRESET_USER), false);
}

void CRawModuleControls::AddGroupSpacer(CRawModuleGroup* section, int height)
{
    auto* spacer = new QWidget(section);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spacer->setFixedSize(0, height);
    section->addWidget(spacer, true, true);
}

// Walks each group's layout in order and tries the control kinds one after another. Each Add
// method returns null for an item it has no descriptor for, so the first kind that knows the item
// takes it, and an item known to none is skipped.
void CRawModuleControls::CreateControls()
{
    const CRawModuleGroupData& groups = m_pOwner->GroupData();
    for (int g = 0; g < CRawModuleGroupData::eGRP_COUNT; ++g) {
        const QList<SRawModuleGroupItem>& layout = groups.GetLayout(g);
        if (layout.isEmpty()) continue;
        CRawModuleGroup* section = m_pSections[g];
        AddGroupSpacer(section, 15);
        // A separator covers the controls that follow it up to the next separator, and a headline
        // those up to the next headline, each regardless of the other. For separator A, headline
        // H, slider 1, separator B, slider 2: A covers 1, B covers 2 and H covers both.
        // EnableControls later hides a separator or headline that covers nothing active.
        CRawModuleLayoutControlSeperator* seperator = nullptr;
        CRawModuleLayoutControlHeadline* headline = nullptr;
        for (const SRawModuleGroupItem& entry : layout) {
            if (entry.iItem == eITEM_SEPERATOR) {
                seperator = new CRawModuleLayoutControlSeperator(this, g, SRawModuleSeperatorDesc(entry.iHeight, entry.bLine));
                section->AddControl(seperator, seperator->Serial());
                m_Seperators.append(seperator);
                continue;
            }
            if (entry.iItem == eITEM_HEADLINE) {
                headline = AddHeadline(g, SRawModuleHeadlineDesc(entry.strText));
                continue;
            }
            CRawModuleControlBase* control = AddSlider(entry, g);
            if (control == nullptr) control = AddSpinBox(entry, g);
            if (control == nullptr) control = AddCheckBox(entry, g);
            if (control == nullptr) control = AddCustomControl(entry, g);
            if (control == nullptr) continue;
            // Coverage is kept as serials rather than item numbers, so that it points at this
            // particular control.
            if (seperator != nullptr) seperator->AddCovered(control->Serial());
            if (headline != nullptr) headline->AddCovered(control->Serial());
        }
    }
}

// Creates the slider and registers it, but neither places it in a section nor connects its signal;
// AddSlider does both. Other callers must do this themselves. Null means that the item has no
// slider descriptor.
CRawModuleSlider* CRawModuleControls::CreateSlider(int item, int group)
{
    const SRawModuleSliderDesc* desc = Values().Sliders().FindByItem(item);
    if (desc == nullptr) return nullptr;
    auto* slider = new CRawModuleSlider(this, group, *desc);
    m_Sliders.append(slider);
    auto& registry = CRawModuleContentManagement::Instance();
    registry.AddAvailableFloatValue(desc->eValue);
    // ActivateContent skips items that are not registered as available, so without this call the
    // control would stay inactive and hidden.
    registry.AddAvailableItem(desc->iItem);
    return slider;
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(int item, int group)
{
    const SRawModuleSpinBoxDesc* desc = Values().SpinBoxes().FindByItem(item);
    if (desc == nullptr) return nullptr;
    auto* box = new CRawModuleSpinBox(this, group, *desc);
    m_SpinBoxes.append(box);
    auto& registry = CRawModuleContentManagement::Instance();
    registry.AddAvailableFloatValue(desc->eValue);
    registry.AddAvailableItem(desc->iItem);
    return box;
}

// Works like CreateSlider, except that the value is registered among the bool values instead of
// the float values.
CRawModuleCheckBox* CRawModuleControls::CreateCheckBox(int item, int group)
{
    const SRawModuleCheckBoxDesc* desc = Values().CheckBoxes().FindByItem(item);
    if (desc == nullptr) return nullptr;
    auto* box = new CRawModuleCheckBox(this, group, *desc);
    m_CheckBoxes.append(box);
    auto& registry = CRawModuleContentManagement::Instance();
    registry.AddAvailableBoolValue(desc->eValue);
    registry.AddAvailableItem(desc->iItem);
    return box;
}

CRawModuleControlBase* CRawModuleControls::AddSlider(const SRawModuleGroupItem& entry, int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group)) return nullptr;
    CRawModuleSlider* slider = CreateSlider(entry.iItem, group);
    if (slider == nullptr) return nullptr;
    m_pSections[group]->AddControl(slider, slider->Serial());
    // The slot is not told which control has changed. It finds out by comparing all widgets with
    // the data, so sliders, spin boxes and check boxes can share it.
    connect(slider, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
    return slider;
}

CRawModuleControlBase* CRawModuleControls::AddSpinBox(const SRawModuleGroupItem& entry, int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group)) return nullptr;
    CRawModuleSpinBox* box = CreateSpinBox(entry.iItem, group);
    if (box == nullptr) return nullptr;
    m_pSections[group]->AddControl(box, box->Serial());
    connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return box;
}

CRawModuleControlBase* CRawModuleControls::AddCheckBox(const SRawModuleGroupItem& entry, int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group)) return nullptr;
    CRawModuleCheckBox* box = CreateCheckBox(entry.iItem, group);
    if (box == nullptr) return nullptr;
    m_pSections[group]->AddControl(box, box->Serial());
    connect(box, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return box;
}

// Headlines are not entered in the registry. Whether one is shown depends solely on the controls
// it covers.
CRawModuleLayoutControlHeadline* CRawModuleControls::AddHeadline(int group, const SRawModuleHeadlineDesc& desc)
{
    if (!CRawModuleGroupData::IsValidGroup(group)) return nullptr;
    auto* headline = new CRawModuleLayoutControlHeadline(this, group, desc);
    m_pSections[group]->AddControl(headline, headline->Serial());
    m_Headlines.append(headline);
    return headline;
}

// Creates the controls that need their own wiring. An unknown item leaves through the default
// branch before anything is created or registered.
CRawModuleControlBase* CRawModuleControls::AddCustomControl(const SRawModuleGroupItem& entry, int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group)) return nullptr;
    const SRawModuleCustomControlDesc desc(entry.iItem, -1);
    CRawModuleCustomControl* control = nullptr;
    switch (entry.iItem) {
    case eITEM_COLORPICKER: {
        auto* picker = new CRawModuleColorPicker(this, group, desc);
        connect(picker, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        // The pick state makes a round trip: the picker's signal runs OnPickColor, which emits the
        // panel's SigPickColor, and that is connected back to the picker. The picker's slot must
        // therefore not answer by emitting its own signal again, or the two would call each other
        // without end. The rotate picker below is wired the same way.
        connect(picker, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        connect(this, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
        connect(this, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
        control = picker;
        break;
    }
    case eITEM_GRID: {
        auto* grid = new CRawModuleGridControl(this, group, desc);
        connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        control = grid;
        break;
    }
    case eITEM_ROTATEPICKER: {
        auto* picker = new CRawModuleRotatePicker(this, group, desc);
        connect(picker, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(picker, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        connect(this, &CRawModuleControls::SigSetRotate, picker, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, picker, &CRawModuleRotatePicker::OnPickRotate);
        control = picker;
        break;
    }
    default: return nullptr;
    }
    m_CustomControls.append(control);
    CRawModuleContentManagement::Instance().AddAvailableItem(entry.iItem);
    m_pSections[group]->AddControl(control, control->Serial());
    return control;
}

// ---- Activation

void CRawModuleControls::ResetControls()
{
    // Returns the panel to its starting state. ActivateContent has to run before EnableControls,
    // which reads the active items from the registry. With m_bRelayout set, the sections
    // themselves are shown or hidden at the next visible refresh.
    m_bOpenModified = false;
    m_bUserChanged = false;
    m_bRelayout = true;
    m_iSelectedGroup = -1;
    ActivateContent();
    for (CRawModuleCustomControl* control : m_CustomControls) control->SetDefaults();
    EnableControls();
    for (CRawModuleGroup* section : m_pSections) section->setExpanded(false);
    // Forgetting the noted presets also means that ApplyGroupPreset does not ask for confirmation
    // until SyncGroupPresetComboBoxes has noted the user state again.
    std::fill(std::begin(m_iGroupPreset), std::end(m_iGroupPreset), -1);
}

// Rebuilds the active set from nothing. An item becomes active when it is available and its
// descriptor accepts the image size, and one active control is enough to make its group active.
// The registry is a shared instance, so the result replaces whatever was active in it before.
void CRawModuleControls::ActivateContent()
{
    auto& registry = CRawModuleContentManagement::Instance();
    registry.ClearActive();
    const QSize size = m_pOwner->SeriesSize();
    const auto visit = [&registry, size](auto& list) {
        for (auto* control : list) {
            const SRawModuleValueDescBase& desc = control->BaseDesc();
            if (!registry.IsAvailableItem(desc.iItem) || !desc.SuitsImage(size.width(), size.height())) continue;
            registry.AddActiveItem(desc.iItem);
            registry.AddActiveGroup(control->Group());
            control->ActivateValue();
        }
    };
    visit(m_Sliders);
    visit(m_SpinBoxes);
    visit(m_CheckBoxes);
    visit(m_CustomControls);
    registry.Log();
}

// Serials that match no control are ignored, and an empty list gives false, so a separator or
// headline with nothing after it stays hidden.
bool CRawModuleControls::CoversActive(const QVarLengthArray<int, 256>& serials) const
{
    for (int serial : serials) {
        const CRawModuleControlBase* control = FindControlBySerial(serial);
        if (control != nullptr && control->IsActive()) return true;
    }
    return false;
}

// Controls must be handled before separators and headlines, because CoversActive reads the flags
// set in the first half.
void CRawModuleControls::EnableControls()
{
    const auto& registry = CRawModuleContentManagement::Instance();
    // Rows hosted by a picker sit in no section: their visibility follows the flag here. Rows of a
    // section are shown and hidden by it from now on.
    const auto enable = [&registry](auto& list) {
        for (auto* control : list) {
            control->SetActive(registry.IsActiveItem(control->Item()));
            control->setVisible(control->IsActive());
        }
    };
    enable(m_Sliders);
    enable(m_SpinBoxes);
    enable(m_CheckBoxes);
    enable(m_CustomControls);
    std::printf("CRawModuleControls::EnableControls() -> Number of control seperators: %d\n", int(m_Seperators.size()));
    for (auto* seperator : m_Seperators) {
        seperator->SetActive(CoversActive(seperator->Covered()));
        seperator->setVisible(seperator->IsActive());
    }
    std::printf("CRawModuleControls::EnableControls() -> Number of control headlines: %d\n", int(m_Headlines.size()));
    for (auto* headline : m_Headlines) {
        headline->SetActive(CoversActive(headline->Covered()));
        headline->setVisible(headline->IsActive());
    }
    if (MP_UI_GetVerbose() != 0)
        for (int g = 0; g < CRawModuleGroupData::eGRP_COUNT; ++g)
            std::printf("CRawModuleControls::ActivateControls-> Group: %d - Number of items: %d\n", g,
                        int(m_pSections[g]->Serials().size()));
}

// Searches the lists in a fixed order and returns the first match, or null. If several controls
// carry the same item, the one created first within the first matching list is returned;
// FindControlBySerial is the way to reach a particular one.
CRawModuleControlBase* CRawModuleControls::FindControlById(int item) const
{
    const auto find = [item](const auto& list) -> CRawModuleControlBase* {
        for (auto* control : list)
            if (control->Item() == item) return control;
        return nullptr;
    };
    CRawModuleControlBase* found = find(m_Sliders);
    if (found == nullptr) found = find(m_SpinBoxes);
    if (found == nullptr) found = find(m_CheckBoxes);
    if (found == nullptr) found = find(m_CustomControls);
    if (found == nullptr) found = find(m_Seperators);
    if (found == nullptr) found = find(m_Headlines);
    return found;
}

CRawModuleControlBase* CRawModuleControls::FindControlBySerial(int serial) const
{
    const auto find = [serial](const auto& list) -> CRawModuleControlBase* {
        for (auto* control : list)
            if (control->Serial() == serial) return control;
        return nullptr;
    };
    CRawModuleControlBase* found = find(m_Sliders);
    if (found == nullptr) found = find(m_SpinBoxes);
    if (found == nullptr) found = find(m_CheckBoxes);
    if (found == nullptr) found = find(m_CustomControls);
    if (found == nullptr) found = find(m_Seperators);
    if (found == nullptr) found = find(m_Headlines);
    return found;
}

// Tells whether the grid should be painted: its control must be enabled and its section on view.
// OnCollapseGroup compares this with what is painted at the moment.
bool CRawModuleControls::IsGridVisible() const
{
    auto* grid = dynamic_cast<CRawModuleGridControl*>(FindControlById(eITEM_GRID));
    if (grid == nullptr) return false;
    bool shown = false;
    // With one group selected, only that group's section is shown, so being in it is enough.
    // Otherwise the grid's own section has to be expanded.
    if (CRawModuleGroupData::IsValidGroup(m_iSelectedGroup))
        shown = grid->Group() == m_iSelectedGroup;
    else
        shown = CRawModuleGroupData::IsValidGroup(grid->Group()) && m_pSections[grid->Group()]->isExpanded();
    return grid->IsEnabled() && shown;
}

// ---- Refresh

void CRawModuleControls::SetControlsFromData()
{
    // Loads sliders and spin boxes only; check boxes and custom controls are left to
    // RefreshFromData. No change signal may reach OnControlUpdated from here, because it would
    // find the widgets not yet loaded differing from the data and store their old values.
    const SRawModuleData& data = m_pOwner->CurrentData();
    for (CRawModuleSlider* slider : m_Sliders) slider->SetValueRelSilent(data.GetValue(slider->GetDesc().eValue), true);
    for (CRawModuleSpinBox* box : m_SpinBoxes) {
        const SRawModuleSpinBoxDesc& desc = box->GetDesc();
        // The data holds a fraction between 0 and 1, which is spread over the descriptor's range.
        // With iMin -100 and iMax 100, 0.75 becomes -100 + 0.75 * 200 = 50.
        GUI::SetSpinValueSilent(box, Helper::LerpInt(desc.iMin, desc.iMax, data.GetValue(desc.eValue)), true);
    }
}

// Brings the panel in line with the data, but only while it is visible and a refresh is asked for.
// The steps build on each other: the marks are read from the widgets, and the buttons and preset
// boxes from the marks.
void CRawModuleControls::RefreshFromData(bool refreshControls)
{
    if (isVisible() && refreshControls) {
        const SRawModuleData& data = m_pOwner->CurrentData();
        SetControlsFromData();
        for (CRawModuleCheckBox* box : m_CheckBoxes) box->SetChecked(data.GetSwitch(box->GetDesc().eValue), true);
        for (CRawModuleCustomControl* control : m_CustomControls) control->UpdateWidgets();
        UpdateGroupLayout();
        MarkChangedGroups();
        // A one-time request from OnGroupSelected to open the changed sections and close the rest.
        // It stays pending while the panel is hidden.
        if (m_bOpenModified) {
            for (int g = 0; g < CRawModuleGroupData::eGRP_COUNT; ++g) m_pSections[g]->setExpanded(m_bMarked[g]);
            m_bOpenModified = false;
        }
        EnableDefaultsButtons();
        SyncGroupPresetComboBoxes();
    }
    // Cleared even when nothing was refreshed. The flag thus lasts from a user change in
    // OnControlUpdated to the next call of this method, and ApplyGroupPreset skips its question
    // during that time.
    m_bUserChanged = false;
}

// Runs only after ResetControls or OnGroupSelected has asked for it. Without a valid selection,
// the active sections are shown and can be collapsed. With one, that section alone is shown, fixed
// open to collapsing and without spacers, and nothing is shown if the selected group is inactive.
void CRawModuleControls::UpdateGroupLayout()
{
    if (!m_bRelayout) return;
    m_bRelayout = false;
    const auto& registry = CRawModuleContentManagement::Instance();
    const bool all = !CRawModuleGroupData::IsValidGroup(m_iSelectedGroup);
    for (int g = 0; g < CRawModuleGroupData::eGRP_COUNT; ++g) {
        const bool active = registry.IsActiveGroup(g);
        if (all) {
            m_pSpacers[g]->setVisible(active);
            m_pSections[g]->setVisible(active);
            m_pSections[g]->setCollapsible(active);
        } else {
            m_pSpacers[g]->setVisible(false);
            m_pSections[g]->setVisible(g == m_iSelectedGroup && active);
            m_pSections[g]->setCollapsible(false);
        }
    }
}

// Custom controls, separators, headlines and null match none of the casts and count as being at
// their default, so they cannot mark a group as changed.
bool CRawModuleControls::IsAtDefault(const CRawModuleControlBase* control)
{
    if (const auto* slider = dynamic_cast<const CRawModuleSlider*>(control)) return slider->IsDefault();
    if (const auto* box = dynamic_cast<const CRawModuleSpinBox*>(control)) return box->IsDefault();
    if (const auto* check = dynamic_cast<const CRawModuleCheckBox*>(control)) return check->IsAtReference();
    return true;
}

// One control away from its default is enough to mark its group. The widgets are tested rather
// than the data, so they must be loaded first. Inactive controls are tested as well.
void CRawModuleControls::MarkChangedGroups()
{
    std::fill(std::begin(m_bMarked), std::end(m_bMarked), false);
    const auto mark = [this](const auto& list) {
        for (const auto* control : list)
            if (CRawModuleGroupData::IsValidGroup(control->Group()) && !IsAtDefault(control))
                m_bMarked[control->Group()] = true;
    };
    mark(m_Sliders);
    mark(m_SpinBoxes);
    mark(m_CheckBoxes);
    for (int g = 0; g < CRawModuleGroupData::eGRP_COUNT; ++g) m_pSections[g]->setChanged(m_bMarked[g]);
}

void CRawModuleControls::EnableDefaultsButtons()
{
    for (GUI::CPushButton* button : m_DefaultsButtons) {
        const int group = button->property("group").toInt();
        if (!CRawModuleGroupData::IsValidGroup(group)) continue;
        // Focus is dropped first because Qt passes it on to the next widget when a focused one is
        // disabled.
        button->clearFocus();
        button->setEnabled(m_bMarked[group]);
    }
}

// Chooses the entry each box should show: defaults for an unmarked group, otherwise the first
// preset whose values match the data, otherwise the user entry. If position 0 differs, 1 is a
// separator and 2 matches, the target is 2, and the row is then looked up by that value.
void CRawModuleControls::SyncGroupPresetComboBoxes()
{
    using P = CRawModuleGroupData::EGroupPreset;
    const CRawModuleGroupData& groups = m_pOwner->GroupData();
    // A nested refresh may run inside the loop (a box change applies its preset), so walk a copy.
    const QList<GUI::CComboBox*> boxes = m_vecGroupPresetComboBoxes;
    for (GUI::CComboBox* box : boxes) {
        const int g = box->GetTag();
        if (!CRawModuleGroupData::IsValidGroup(g)) continue;
        int target = P::ePRESET_USER;
        if (m_bMarked[g]) {
            const QList<SRawModuleGroupPreset>& presets = groups.GetPresets(g);
            // Longer lists are not searched, so a changed group with more than 32 presets shows
            // the user entry.
            if (presets.size() <= 32) {
                for (int i = 0; i < presets.size(); ++i) {
                    if (!presets[i].bSeperator && IsGroupDataEqual(g, presets[i].sData)) {
                        target = i;
                        break;
                    }
                }
            }
        } else {
            target = P::ePRESET_DEFAULTS;
        }
        const int index = FindComboBoxIndexByPreset(box, P(target));
        // When the box already shows the target, m_iGroupPreset keeps its former value too. After
        // ResetControls it can stay at -1 while the box shows the defaults entry.
        if (index < 0 || index == box->currentIndex()) continue;
        GUI::SetComboIndexSilent(box, index, false);
        m_iGroupPreset[g] = target;
    }
}

// ---- Values

bool CRawModuleControls::StoreValue(int id, float fraction)
{
    // Returns true when a value was written. OnControlUpdated relies on this to tell changed
    // controls from unchanged ones. What is stored is limited to 0 to 1, so 1.2 would go in as
    // 1.0.
    SRawModuleData& data = m_pOwner->CurrentDataRef();
    if (Helper::IsEqual(fraction, data.GetValue(id))) return false;
    data.SetValue(id, std::clamp(fraction, 0.0f, 1.0f));
    return true;
}

// A group's values are those of its sliders, spin boxes and check boxes; custom controls are not
// compared. The floats are compared exactly, which works for presets because SetGroupData copies
// their values unaltered. An invalid group counts as equal.
bool CRawModuleControls::IsGroupDataEqual(int group, const SRawModuleData& data) const
{
    if (!CRawModuleGroupData::IsValidGroup(group)) return true;
    const SRawModuleData& current = m_pOwner->CurrentData();
    for (const CRawModuleSlider* slider : m_Sliders)
        if (slider->Group() == group && current.GetValue(slider->GetDesc().eValue) != data.GetValue(slider->GetDesc().eValue))
            return false;
    for (const CRawModuleSpinBox* box : m_SpinBoxes)
        if (box->Group() == group && current.GetValue(box->GetDesc().eValue) != data.GetValue(box->GetDesc().eValue))
            return false;
    for (const CRawModuleCheckBox* box : m_CheckBoxes)
        if (box->Group() == group && current.GetSwitch(box->GetDesc().eValue) != data.GetSwitch(box->GetDesc().eValue))
            return false;
    return true;
}

bool CRawModuleControls::SetGroupData(int group, SRawModuleData& target, const SRawModuleData& source,
                                      bool refreshControls)
{
    // Copies only the values that belong to the group's controls, so other groups in the target
    // stay untouched. The result tells whether the two records differed as a whole before the
    // copy: if they differ in another group only, the same values are written again and the result
    // is still true.
    std::printf("CRawModuleControls::SetGroupData -> Group: %d\n", group);
    if (!CRawModuleGroupData::IsValidGroup(group)) return false;
    bool changed = false;
    if (!target.IsEqual(source)) {
        for (const CRawModuleSlider* slider : m_Sliders)
            if (slider->Group() == group) target.SetValue(slider->GetDesc().eValue, source.GetValue(slider->GetDesc().eValue));
        for (const CRawModuleSpinBox* box : m_SpinBoxes)
            if (box->Group() == group) target.SetValue(box->GetDesc().eValue, source.GetValue(box->GetDesc().eValue));
        for (const CRawModuleCheckBox* box : m_CheckBoxes)
            if (box->Group() == group) target.SetSwitch(box->GetDesc().eValue, source.GetSwitch(box->GetDesc().eValue));
        std::printf("CRawModuleControls::SetGroupData -> Group: %d -> data have been changed\n", group);
        changed = true;
    }
    if (refreshControls) SetControlsFromData();
    return changed;
}

bool CRawModuleControls::SetGroupDefaults(int group)
{
    std::printf("CRawModuleControls::SetGroupDefaults -> Group: %d\n", group);
    // The sliders and spin boxes are reloaded at once. If they kept their old positions, the next
    // OnControlUpdated would see them as changed and write the old values back over the defaults.
    return SetGroupData(group, m_pOwner->CurrentDataRef(), m_pOwner->DefaultData(), true);
}

// The position is an index into the group's preset list, and values outside the list do nothing.
// The widgets are not reloaded here but at the next RefreshFromData.
void CRawModuleControls::ApplyGroupPreset(int group, int position)
{
    if (!CRawModuleGroupData::IsValidGroup(group)) return;
    const QList<SRawModuleGroupPreset>& presets = m_pOwner->GroupData().GetPresets(group);
    if (position < 0 || position >= presets.size()) return;
    // Asks before the user's own settings are replaced, which is the case once
    // SyncGroupPresetComboBoxes has noted the user entry for the group.
    if (m_iGroupPreset[group] == CRawModuleGroupData::ePRESET_USER && !m_bUserChanged) {
        if (!GUI::SecurityQuery(this, tr("Bereich Eigene Einstellungen überschreiben"),
                                tr("Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"),
                                tr("Ja"), tr("Nein"), true, true)) {
            // On refusal neither the data nor the noted preset has changed, but the box already
            // shows the new choice. The next visible refresh moves it back to the entry that
            // matches the data.
            emit SigUpdate(4);
            return;
        }
    }
    m_iGroupPreset[group] = position;
    const SRawModuleData preset = presets[position].sData;
    SetGroupData(group, m_pOwner->CurrentDataRef(), preset, false);
    emit SigUpdate(7);
}

// ---- Slots

void CRawModuleControls::OnUpdate(quint32 flags) { emit SigUpdate(flags); }

void CRawModuleControls::OnControlUpdated()
{
    std::printf("CRawModuleControls::OnControlUpdated\n");
    // Items already stored in this pass. If two sliders share an item at 0.5 and the first is
    // moved to 0.8, the second still stands at 0.5 and would overwrite the 0.8 if it were not
    // skipped.
    QList<int> handled;
    for (const CRawModuleSlider* slider : m_Sliders) {
        const SRawModuleSliderDesc& desc = slider->GetDesc();
        if (handled.contains(desc.iItem)) continue;
        if (StoreValue(desc.eValue, Helper::ValueRel(*slider))) handled.append(desc.iItem);
    }
    for (const CRawModuleSpinBox* box : m_SpinBoxes) {
        const SRawModuleSpinBoxDesc& desc = box->GetDesc();
        if (handled.contains(desc.iItem)) continue;
        // Converts the box value back to a fraction, the reverse of the step in
        // SetControlsFromData.
        if (StoreValue(desc.eValue, RawControlToFraction(box->value(), desc.iMin, desc.iMax))) handled.append(desc.iItem);
    }
    SRawModuleData& data = m_pOwner->CurrentDataRef();
    for (const CRawModuleCheckBox* box : m_CheckBoxes) {
        const SRawModuleCheckBoxDesc& desc = box->GetDesc();
        if (handled.contains(desc.iItem) || box->isChecked() == data.GetSwitch(desc.eValue)) continue;
        data.SetSwitch(desc.eValue, box->isChecked());
        handled.append(desc.iItem);
    }
    // A signal that changed nothing ends here, without an update and without counting as a user
    // change.
    if (handled.isEmpty()) return;
    // Set before the signal is emitted, because a directly connected receiver may refresh the
    // panel before emit returns.
    m_bUserChanged = true;
    emit SigUpdate(7);
}

// Both pick slots share the one Escape shortcut, so whichever ran last decides whether the key is
// active.
void CRawModuleControls::OnPickColor(bool on)
{
    m_pAbortShortcut->setEnabled(on);
    emit SigPickColor(on);
}

void CRawModuleControls::OnSetColor(QColor color) { emit SigSetColor(color); }

void CRawModuleControls::OnPickRotate(bool on)
{
    m_pAbortShortcut->setEnabled(on);
    emit SigPickRotate(on);
}

void CRawModuleControls::OnSetRotate(int rotation) { emit SigSetRotate(rotation); }

// An invalid group number means that all groups are shown again, and the sections holding changes
// are then opened. The flags take effect at the next visible RefreshFromData, whereas
// IsGridVisible uses the new selection immediately.
void CRawModuleControls::OnGroupSelected(int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group)) m_bOpenModified = true;
    m_bRelayout = true;
    m_iSelectedGroup = group;
    emit SigUpdate(4);
}

void CRawModuleControls::OnCollapseGroup()
{
    // Closing the grid's section while the grid is painted makes the two differ and leads to an
    // update. Opening or closing another section leaves them equal, so nothing is emitted.
    if (m_pOwner->IsGridPainted() == IsGridVisible()) return;
    std::printf("CRawModuleControls::OnCollapseGroup -> Redraw grid.\n");
    emit SigUpdate(0);
}

void CRawModuleControls::OnGroupDefaults(int group)
{
    std::printf("CRawModuleControls::OnGroupDefaults -> Group: %d\n", group);
    if (!CRawModuleGroupData::IsValidGroup(group)) return;
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SetGroupDefaults(group);
    emit SigUpdate(7);
}

// The mapper delivers only the group number, so the chosen entry is read from the box. Its preset
// value is then used as a position in the group's list.
void CRawModuleControls::OnGroupPreset(int group)
{
    if (!CRawModuleGroupData::IsValidGroup(group)) return;
    GUI::CComboBox* box = GroupPresetComboBox(group);
    if (box == nullptr) return;
    const int index = box->currentIndex();
    const int preset = raw_controls::PresetOf(box->itemData(index));
    std::printf("CRawModuleControls::OnGroupPreset -> Group: %d Index: %d Preset: %d\n", group, index, preset);
    ApplyGroupPreset(group, preset);
}

void CRawModuleControls::OnAbort()
{
    // Mode 2 ends a colour pick and mode 3 a rotate pick; in other modes Escape does nothing. The
    // signals are emitted directly, so the pickers are told without passing through OnPickColor or
    // OnPickRotate.
    const int mode = m_pOwner->ImageMode();
    if (mode == 2)
        emit SigPickColor(false);
    else if (mode == 3)
        emit SigPickRotate(false);
}
