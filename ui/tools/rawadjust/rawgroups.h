#pragma once
// The RAW adjust window's twelve groups: their names, the layout list of each (separators, headlines and
// controls named by item id, in the order the panel shows them), the category buttons that select them,
// and the per-group preset lists. Built once with the window; only the preset lists are filled later.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include "model/raw_module_data.h"

class CRawModuleValueContainer;

// One line of a group's layout: a control (item 0..127), a separator (129: height, line) or a headline
// (130: text, translated when the layout is built).
struct SRawModuleGroupItem {
    int iItem = -1;
    int iHeight = -1;
    bool bLine = false;
    QString strText;
};

// One entry of a group's preset list: the parameter set it applies, or a divider of the list.
struct SRawModuleGroupPreset {
    SRawModuleData sData;
    QString strPresetName = QStringLiteral("Unnamed");
    bool bSeperator = false;
};

// A category button of the selector: its icon, the group it selects (-1 all) and its tool-tip key
// ("%1" stands for the group's name).
struct SRawModuleCategory {
    const char* icon;
    int group;
    const char* toolTipKey;
};

class CRawModuleGroupData : public QObject {
    Q_OBJECT
public:
    enum EGroup : int {
        eGRP_WHITEBALANCE,
        eGRP_DENOISE,
        eGRP_COLORBALANCE,
        eGRP_EXPOSE,
        eGRP_DETAIL,
        eGRP_COLORFILTER,
        eGRP_COLOR,
        eGRP_PALETTE,
        eGRP_DISTORTION,
        eGRP_FX,
        eGRP_AI,
        eGRP_GENERAL,
        eGRP_COUNT
    };
    // Item data of the preset boxes: positions 0..31 in a group's list, then the two fixed entries.
    enum EGroupPreset : int { ePRESET_DEFAULTS = 32, ePRESET_USER = 33 };

    // The descriptors give the presets their ranges, the defaults their starting values; both must
    // outlive the group data (the window owns all three).
    CRawModuleGroupData(QObject* parent, const CRawModuleValueContainer* values, const SRawModuleData* defaults);
    ~CRawModuleGroupData() override;

    static bool IsValidGroup(int group) { return group >= 0 && group < eGRP_COUNT; }
    static QString GetGroupName(int group);
    static QString GetDefaultsText();
    static QString GetUserText();
    // The thirteen category buttons, left to right: all groups, then groups 0..11.
    static const QList<SRawModuleCategory>& Categories();

    bool SetCurrentGroup(int group);
    int CurrentGroup() const { return m_iCurrentGroup; }

    int LayoutCount() const { return int(m_vecLayouts.size()); }
    // Layout list of a group; an empty list outside 0..11.
    const QList<SRawModuleGroupItem>& GetLayout(int group) const;
    // Entry of a layout list; {-1, -1, false, ""} outside it.
    static SRawModuleGroupItem GetLayoutEntry(const QList<SRawModuleGroupItem>& layout, int index);
    void AddItem(int group, const SRawModuleGroupItem& item);

    // Preset list of a group; the spare list, emptied, outside 0..11.
    const QList<SRawModuleGroupPreset>& GetPresets(int group) const;
    const QList<int>& GetPresetIds() const { return m_vecPresetIds; }
    bool AppendPreset(const SRawModuleGroupPreset& preset);
    void AppendSeparator();
    // A copy of the default set named "Unnamed", then the name when it is not empty.
    SRawModuleGroupPreset& NewPreset(SRawModuleGroupPreset& preset, const QString& name) const;
    // Stores a control value of the slider, else spin box, with the item id as a fraction; false when none.
    bool SetPresetValue(SRawModuleData& data, int item, int value) const;
    // Sets the switch of the check box with the item id; false when none.
    bool SetPresetBool(SRawModuleData& data, int item, int value) const;

    // Fills the preset lists of groups 0..10 (the preset table).
    static void BuildGroupPresets(CRawModuleGroupData& groups);

    const CRawModuleValueContainer* Values() const { return m_pValues; }
    const SRawModuleData& Defaults() const { return *m_pDefaults; }

private:
    void SetUpGroups();

    int m_iCurrentGroup = -1;
    const CRawModuleValueContainer* m_pValues;
    const SRawModuleData* m_pDefaults;
    QList<QList<SRawModuleGroupItem>> m_vecLayouts;
    QList<int> m_vecPresetIds;
    QList<QList<SRawModuleGroupPreset>> m_vecPresets;
    mutable QList<SRawModuleGroupPreset> m_vecNoPresets;
};

Q_DECLARE_METATYPE(CRawModuleGroupData::EGroupPreset)
