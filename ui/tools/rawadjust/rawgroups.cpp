/*
 * Builds the fixed tables behind the groups and hands them out by group number. The constructor
 * has SetUpGroups fill one layout list per group and then announces the groups that got one.
 * Preset lists start empty: SetCurrentGroup chooses the target, and AppendPreset and
 * AppendSeparator add to it. NewPreset, SetPresetValue and SetPresetBool prepare the data of a
 * preset, using the control descriptors to get from an item id to the value or switch behind it. A
 * group number out of range is answered with an empty list, a placeholder name or false, or the
 * call does nothing.
 */
#include "ui/tools/rawadjust/rawgroups.h"

#include <cstdio>

#include "model/raw_module_content.h"
#include "ui/tools/rawadjust/rawdescriptors.h"

CRawModuleGroupData::CRawModuleGroupData(QObject* parent, const CRawModuleValueContainer* values,
                                         const SRawModuleData* defaults)
    : QObject(parent), m_pValues(values), m_pDefaults(defaults), m_vecLayouts(eGRP_COUNT), m_vecPresets(eGRP_COUNT)
{
    // Registering the enum under its qualified name lets Qt find the type by that string, as
    // queued signals and QVariant need.
    qRegisterMetaType<EGroupPreset>("CRawModuleGroupData::EGroupPreset");
    // The ids 0..31 stop just below ePRESET_DEFAULTS (32), so a list position can't be taken for
    // one of the two fixed entries.
    for (int id = 0; id < 32; ++id) m_vecPresetIds.append(id);
    SetUpGroups();
    // This must follow SetUpGroups: before it the layouts are all empty and no group would be
    // announced.
    for (int g = 0; g < eGRP_COUNT; ++g)
        if (!m_vecLayouts[g].isEmpty()) CRawModuleContentManagement::Instance().AddAvailableGroup(g);
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    std::printf("CRawModuleGroupData::~CRawModuleGroupData\n");
    std::fflush(stdout);
}

QString CRawModuleGroupData::GetGroupName(int group)
{
    // The array is indexed by the EGroup value, so its order must match the enum. QT_TR_NOOP only
    // marks the texts for translation; the lookup happens in tr() at each call, so the name
    // follows the translator installed at that time.
    static const char* const names[eGRP_COUNT] = {
        QT_TR_NOOP("Weißabgleich"), QT_TR_NOOP("Entrauschen / Schärfen"), QT_TR_NOOP("Farbbalance"),
        QT_TR_NOOP("Belichtung"),   QT_TR_NOOP("Detail"),                 QT_TR_NOOP("Farbfilter"),
        QT_TR_NOOP("Farbe"),        QT_TR_NOOP("Palette"),                QT_TR_NOOP("Verzeichnung"),
        QT_TR_NOOP("FX"),           QT_TR_NOOP("AI"),                     QT_TR_NOOP("Allgemein"),
    };
    if (!IsValidGroup(group)) return QStringLiteral("___UNKNOWN___");
    return tr(names[group]);
}

QString CRawModuleGroupData::GetDefaultsText() { return tr("Defaults"); }

QString CRawModuleGroupData::GetUserText() { return tr("User"); }

const QList<SRawModuleCategory>& CRawModuleGroupData::Categories()
{
    // The icons' numbers do not follow the group order; the buttons do.
    static const char* const one = "tooltip Raw Adjust Window Category Selector %1";
    // The list is built on the first call and shared by all later ones. The -1 of the first entry
    // is no valid group, so passing it to SetCurrentGroup changes nothing and returns false.
    static const QList<SRawModuleCategory> categories = {
        {"Raw_Cat00_All", -1, "tooltip Raw Adjust Window Category Selector All"},
        {"Raw_Cat01_WhiteBalance", eGRP_WHITEBALANCE, one},
        {"Raw_Cat02_DeNoise", eGRP_DENOISE, one},
        {"Raw_Cat03_ColorBalance", eGRP_COLORBALANCE, one},
        {"Raw_Cat04_Luminance", eGRP_EXPOSE, one},
        {"Raw_Cat05_Detail", eGRP_DETAIL, one},
        {"Raw_Cat11_Colorfilter", eGRP_COLORFILTER, one},
        {"Raw_Cat06_Color", eGRP_COLOR, one},
        {"Raw_Cat07_Palette", eGRP_PALETTE, one},
        {"Raw_Cat08_Verzeichnung", eGRP_DISTORTION, one},
        {"Raw_Cat10_FX", eGRP_FX, one},
        {"Raw_Cat12_AI", eGRP_AI, one},
        {"Raw_Cat09_General", eGRP_GENERAL, one},
    };
    return categories;
}

bool CRawModuleGroupData::SetCurrentGroup(int group)
{
    // A rejected number leaves the former group current, so presets appended afterwards still go
    // to that one.
    if (!IsValidGroup(group)) return false;
    m_iCurrentGroup = group;
    return true;
}

const QList<SRawModuleGroupItem>& CRawModuleGroupData::GetLayout(int group) const
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const QList<SRawModuleGroupItem> none;
    return IsValidGroup(group) ? m_vecLayouts[group] : none;
}

SRawModuleGroupItem CRawModuleGroupData::GetLayoutEntry(const QList<SRawModuleGroupItem>& layout, int index)
{
    if (index < 0 || index >= layout.size()) return SRawModuleGroupItem();
    return layout[index];
}

void CRawModuleGroupData::AddItem(int group, const SRawModuleGroupItem& item)
{
    // Items are appended without a check for duplicates, and an item for an invalid group is
    // dropped silently.
    if (IsValidGroup(group)) m_vecLayouts[group].append(item);
}

const QList<SRawModuleGroupPreset>& CRawModuleGroupData::GetPresets(int group) const
{
    if (IsValidGroup(group)) return m_vecPresets[group];
    // The spare list is emptied at each such call, so the caller gets an empty list whatever
    // happened to it before. It is mutable because this method is const.
    m_vecNoPresets.clear();
    return m_vecNoPresets;
}

bool CRawModuleGroupData::AppendPreset(const SRawModuleGroupPreset& preset)
{
    // The current group is -1 until SetCurrentGroup succeeds, so a preset appended before that is
    // refused.
    if (!IsValidGroup(m_iCurrentGroup)) return false;
    m_vecPresets[m_iCurrentGroup].append(preset);
    return true;
}

void CRawModuleGroupData::AppendSeparator()
{
    if (!IsValidGroup(m_iCurrentGroup)) return;
    SRawModuleGroupPreset divider;
    // The flag alone marks the divider; its name stays "Unnamed" and its data is not taken from
    // the defaults, so readers must test bSeperator first.
    divider.bSeperator = true;
    m_vecPresets[m_iCurrentGroup].append(divider);
}

SRawModuleGroupPreset& CRawModuleGroupData::NewPreset(SRawModuleGroupPreset& preset, const QString& name) const
{
    // The whole set is overwritten, so a preset only has to set the values that differ from the
    // defaults, and anything stored in it before this call is lost. The same object is returned,
    // which allows the call to be used inside an expression.
    preset.sData = *m_pDefaults;
    preset.strPresetName = QStringLiteral("Unnamed");
    preset.bSeperator = false;
    if (!name.isEmpty()) preset.strPresetName = name;
    return preset;
}

bool CRawModuleGroupData::SetPresetValue(SRawModuleData& data, int item, int value) const
{
    // The value arrives in the control's own units and is converted with that control's minimum
    // and maximum, so a changed range in the descriptor changes what the same preset number means.
    const SRawModuleValueFloatDesc* desc = m_pValues->FindFloatByItem(item);
    if (desc == nullptr) return false;
    data.SetValue(desc->eValue, RawControlToFraction(value, desc->iMin, desc->iMax));
    return true;
}

bool CRawModuleGroupData::SetPresetBool(SRawModuleData& data, int item, int value) const
{
    const SRawModuleCheckBoxDesc* desc = m_pValues->CheckBoxes().FindByItem(item);
    if (desc == nullptr) return false;
    // Any non-zero value turns the switch on, so 1 and -1 do the same.
    data.SetSwitch(desc->eValue, value != 0);
    return true;
}

// Appends to the layouts and does not clear them first, so a second call would double every line.
// The order of the entries below is the order in the lists.
void CRawModuleGroupData::SetUpGroups()
{
    // A layout line: a control's item id, or a separator (height, line) or headline made below.
    struct SEntry {
        // The constructor is deliberately not explicit: it is what lets a plain 13 and a Sep(30,
        // true) stand in the same initializer list.
        SEntry(int item) : iItem(item) {}  // item ids stand in the lists as plain numbers
        SEntry(int item, int height, bool line, const char* text) : iItem(item), iHeight(height), bLine(line), pText(text)
        {
        }
        int iItem;
        int iHeight = -1;
        bool bLine = false;
        const char* pText = nullptr;
    };
    // Sep(30, true) gives a line with height 30, Sep(10, false) a bare gap of 10. Head leaves the
    // height at -1, as a control's entry does.
    const auto Sep = [](int height, bool line) { return SEntry(eITEM_SEPERATOR, height, line, nullptr); };
    const auto Head = [](const char* text) { return SEntry(eITEM_HEADLINE, -1, false, text); };
    const auto add = [this](int group, std::initializer_list<SEntry> entries) {
        // Headline texts are translated here, once, and stored as strings. Unlike the result of
        // GetGroupName, they don't change when another translator is installed later.
        for (const SEntry& e : entries)
            AddItem(group, {e.iItem, e.iHeight, e.bLine, e.pText != nullptr ? tr(e.pText) : QString()});
    };
    // Every group but the last opens with a line; headlines follow a line, separators without one set
    // controls apart inside a block. Items 1..3 (inside the colour picker) and 75 (inside the rotate
    // picker) stand in no list.
    // eGRP_WHITEBALANCE
    add(eGRP_WHITEBALANCE, {Sep(0, true), Head(QT_TR_NOOP("Chromatische Adaption")), 0, Sep(10, false), 4});
    // eGRP_DENOISE
    add(eGRP_DENOISE, {Sep(0, true), Head(QT_TR_NOOP("Präzision")), 5, Sep(30, true),
             Head(QT_TR_NOOP("Bildrauschen")), 6, Sep(10, false), 7, 8, 9, 10, 11, Sep(30, true),
             Head(QT_TR_NOOP("Bildschärfe")), 12});
    // eGRP_COLORBALANCE
    add(eGRP_COLORBALANCE, {Sep(0, true), Head(QT_TR_NOOP("Balance")), 13, 14, 15, Sep(30, true),
             Head(QT_TR_NOOP("Weißkorrektur")), 16, 17, 18, 19, Sep(30, true), Head(QT_TR_NOOP("Schwarzkorrektur")),
             20, 21, 22, 23});
    // eGRP_EXPOSE
    add(eGRP_EXPOSE, {Sep(0, true), Head(QT_TR_NOOP("EV-Wert")), 24, 25, Sep(30, true),
             Head(QT_TR_NOOP("Helligkeit & Kontrast")), 26, 27, 28, 29, 32, Sep(30, true),
             Head(QT_TR_NOOP("Schatten & Licht")), 37, 30, 31, 38, Sep(30, true),
             Head(QT_TR_NOOP("Schwarz- & Weisspunkt")), 33, 34, 35, 36});
    // eGRP_DETAIL
    add(eGRP_DETAIL, {Sep(0, true), Head(QT_TR_NOOP("Details")), 39, Sep(10, false), 40, 41, 42, Sep(30, true),
             Head(QT_TR_NOOP("Mikrodetails")), 43, Sep(10, false), 44, 45, 46, Sep(30, true),
             Head(QT_TR_NOOP("Weiche Details")), 47});
    // eGRP_COLORFILTER
    add(eGRP_COLORFILTER, {Sep(0, true), 102, 103, 104, 105, 106, 107, 108, 109});
    // eGRP_COLOR
    add(eGRP_COLOR, {Sep(0, true), Head(QT_TR_NOOP("Farbfehlerkorrektur")), 48, 49, 50, 51, Sep(30, true),
             Head(QT_TR_NOOP("Farbe")), 52, 63, 53, 54, 55, Sep(30, true), Head(QT_TR_NOOP("Farb FX")), 56, 57, 61,
             62, Sep(30, true), Head(QT_TR_NOOP("Farbkanäle")), 58, 59, 60});
    // eGRP_PALETTE
    add(eGRP_PALETTE, {Sep(0, true), Head(QT_TR_NOOP("Farbpalette")), 64, 65, 66, 67, 68, 69, 70, 71});
    // eGRP_DISTORTION
    add(eGRP_DISTORTION, {Sep(0, true), 72, Sep(15, true), Head(QT_TR_NOOP("Objektiv-Verzeichnung")), 74, 73,
             Sep(30, true), Head(QT_TR_NOOP("Horizont & Perspektive")), 76, 77, 78, 79, Sep(30, true),
             Head(QT_TR_NOOP("Trapez-Korrektur")), 80, 81, 82, 83, Sep(30, true), Head(QT_TR_NOOP("Aspekt-Ratio")),
             84, 85, 86, Sep(30, false), 87});
    // eGRP_FX
    add(eGRP_FX, {Sep(0, true), Head(QT_TR_NOOP("Bildrettung")), 88, 89, 90, 91, Sep(30, true),
             Head(QT_TR_NOOP("Spezial-Effekte")), 92, 93, 94, 95, 96, Sep(30, true), Head(QT_TR_NOOP("Verläufe")),
             97, 98, 99, 100});
    // eGRP_AI
    add(eGRP_AI, {Sep(0, true), Head(QT_TR_NOOP("Bildverbesserung")), 117, Sep(15, false), 122, 120, 124, 112, 111,
             113, Sep(15, false), 116, Sep(30, true), Head(QT_TR_NOOP("Bildreparatur")), 123, 110, 119,
             Sep(30, true), Head(QT_TR_NOOP("Bildveraenderung")), 118, 121, Sep(15, false), 115, 114, Sep(30, true),
             Head(QT_TR_NOOP("Landschaft")), 125, 126, 127});
    // eGRP_GENERAL
    add(eGRP_GENERAL, {101});
}
