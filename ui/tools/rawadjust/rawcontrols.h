#pragma once
// The RAW adjust controls panel: a scrolling column of twelve collapsible group sections built once from
// the group layouts and the descriptor tables. Before every opening it decides which controls suit the
// image, collapses every section and forgets the shown presets; every refresh sets the controls from
// the current set, marks changed groups and moves each group's preset box to "Defaults", the preset the
// values match, or "User". User edits are written into the window's current set and announced with
// SigUpdate(7); the window answers with a refresh (bit 2). Sections 0..10 carry a header row with a
// defaults button and a preset box.
#include <QList>
#include <QScrollArea>

#include "gui/kit/frames.h"
#include "ui/tools/rawadjust/rawcontrol.h"
#include "ui/tools/rawadjust/rawgroups.h"
#include "ui/tools/rawadjust/rawprofiles.h"

class QBoxLayout;
class QComboBox;
class QShortcut;
class QSignalMapper;
class QVBoxLayout;
namespace GUI {
class CComboBox;
}

// What the panel needs of its window beyond the profile strip's view: the current set to write, the
// group data (layouts, presets, descriptors), and the preview's state.
class IRawModuleControlsOwner : public IRawModuleOwner {
public:
    virtual SRawModuleData& CurrentDataRef() = 0;
    virtual CRawModuleGroupData& GroupData() = 0;
    // The preview's mode: 0 idle, 1 panning, 2 picking a colour, 3 picking a rotation.
    virtual int ImageMode() const { return 0; }
    // Whether the preview drew the grid when it last painted.
    virtual bool IsGridPainted() const { return false; }
};

// Index of the first item whose data holds the preset value; items without data are skipped; -1 when
// none.
int FindComboBoxIndexByPreset(const QComboBox* combo, CRawModuleGroupData::EGroupPreset preset);

class CRawModuleControls : public GUI::CScrollArea {
    Q_OBJECT
public:
    CRawModuleControls(QWidget* parent, IRawModuleControlsOwner* owner);
    ~CRawModuleControls() override;

    // Back to the state of a newly opened window: activation for the current image, custom defaults,
    // active flags, every section collapsed, no preset remembered.
    void ResetControls();
    // Sets every control from the current set (when visible and asked), relayouts, marks changed groups,
    // opens them after a selection of all groups, and synchronises the preset boxes.
    void RefreshFromData(bool refreshControls);
    void SyncGroupPresetComboBoxes();
    void ApplyGroupPreset(int group, int position);

    // Creators walk the descriptor tables; null when no descriptor has the item id.
    CRawModuleSlider* CreateSlider(int item, int group);
    CRawModuleSpinBox* CreateSpinBox(int item, int group);
    CRawModuleCheckBox* CreateCheckBox(int item, int group);

    void ActivateContent();
    void EnableControls();
    bool IsGridVisible() const;
    void SetControlsFromData();
    void UpdateGroupLayout();
    void MarkChangedGroups();
    void EnableDefaultsButtons();
    // Writes the fraction when it differs from the stored one; true when it wrote.
    bool StoreValue(int id, float fraction);
    bool IsGroupDataEqual(int group, const SRawModuleData& data) const;
    bool SetGroupData(int group, SRawModuleData& target, const SRawModuleData& source, bool refreshControls);
    bool SetGroupDefaults(int group);

    CRawModuleControlBase* FindControlById(int item) const;
    CRawModuleControlBase* FindControlBySerial(int serial) const;

    CRawModuleGroup* Section(int group) const;
    QWidget* Spacer(int group) const;
    const QList<CRawModuleSlider*>& Sliders() const { return m_Sliders; }
    const QList<CRawModuleSpinBox*>& SpinBoxes() const { return m_SpinBoxes; }
    const QList<CRawModuleCheckBox*>& CheckBoxes() const { return m_CheckBoxes; }
    const QList<CRawModuleCustomControl*>& CustomControls() const { return m_CustomControls; }
    const QList<CRawModuleLayoutControlSeperator*>& Seperators() const { return m_Seperators; }
    const QList<CRawModuleLayoutControlHeadline*>& Headlines() const { return m_Headlines; }
    const QList<GUI::CPushButton*>& DefaultsButtons() const { return m_DefaultsButtons; }
    const QList<GUI::CComboBox*>& GroupPresetComboBoxes() const { return m_vecGroupPresetComboBoxes; }
    // The box of a group; null for group 11 and outside 0..10.
    GUI::CComboBox* GroupPresetComboBox(int group) const;
    int GroupPreset(int group) const { return CRawModuleGroupData::IsValidGroup(group) ? m_iGroupPreset[group] : -1; }
    // The changed marks of the twelve sections, as the last refresh set them.
    bool IsGroupMarked(int group) const { return CRawModuleGroupData::IsValidGroup(group) && m_bMarked[group]; }
    QList<bool> GroupMarks() const;
    int SelectedGroup() const { return m_iSelectedGroup; }
    bool IsUserChanged() const { return m_bUserChanged; }
    // The next refresh after a selection of all groups opens the changed groups.
    void SetOpenModified(bool open) { m_bOpenModified = open; }
    QShortcut* AbortShortcut() const { return m_pAbortShortcut; }

signals:
    void SigUpdate(quint32 flags);
    void SigPickColor(bool on);
    void SigSetColor(QColor color);
    void SigPickRotate(bool on);
    void SigSetRotate(int rotation);

public slots:
    void OnUpdate(quint32 flags);
    void OnControlUpdated();
    void OnPickColor(bool on);
    void OnSetColor(QColor color);
    void OnPickRotate(bool on);
    void OnSetRotate(int rotation);
    void OnGroupSelected(int group);
    void OnCollapseGroup();
    void OnGroupDefaults(int group);
    void OnGroupPreset(int group);
    void OnAbort();

private:
    void CreateGroups(QVBoxLayout* layout);
    void CreateGroupHeaders();
    void AddGroupHeader(int group, QSignalMapper* defaultsMapper, QSignalMapper* presetMapper);
    void AddGroupDefaultsButton(int group, QBoxLayout* row, QSignalMapper* mapper);
    void AddGroupPresetComboBox(int group, QBoxLayout* row, QSignalMapper* mapper);
    void FillGroupPresetComboBox(int group, QComboBox* box);
    void CreateControls();
    void AddGroupSpacer(CRawModuleGroup* section, int height);
    CRawModuleControlBase* AddSlider(const SRawModuleGroupItem& entry, int group);
    CRawModuleControlBase* AddSpinBox(const SRawModuleGroupItem& entry, int group);
    CRawModuleControlBase* AddCheckBox(const SRawModuleGroupItem& entry, int group);
    CRawModuleControlBase* AddCustomControl(const SRawModuleGroupItem& entry, int group);
    CRawModuleLayoutControlHeadline* AddHeadline(int group, const SRawModuleHeadlineDesc& desc);
    // Whether any control listed by serial is active.
    bool CoversActive(const QVarLengthArray<int, 256>& serials) const;
    // Whether a value control sits at its descriptor's default.
    static bool IsAtDefault(const CRawModuleControlBase* control);
    const CRawModuleValueContainer& Values() const;

    IRawModuleControlsOwner* m_pOwner;
    bool m_bOpenModified = false;
    bool m_bRelayout = true;
    bool m_bUserChanged = false;
    int m_iSelectedGroup = -1;
    QShortcut* m_pAbortShortcut;
    CRawModuleGroup* m_pSections[CRawModuleGroupData::eGRP_COUNT] = {};
    QWidget* m_pSpacers[CRawModuleGroupData::eGRP_COUNT] = {};
    QList<CRawModuleSlider*> m_Sliders;
    QList<CRawModuleSpinBox*> m_SpinBoxes;
    QList<CRawModuleCheckBox*> m_CheckBoxes;
    QList<CRawModuleCustomControl*> m_CustomControls;
    QList<CRawModuleLayoutControlSeperator*> m_Seperators;
    QList<CRawModuleLayoutControlHeadline*> m_Headlines;
    QList<GUI::CPushButton*> m_DefaultsButtons;
    QList<GUI::CComboBox*> m_vecGroupPresetComboBoxes;
    int m_iGroupPreset[CRawModuleGroupData::eGRP_COUNT];
    bool m_bMarked[CRawModuleGroupData::eGRP_COUNT] = {};
};
