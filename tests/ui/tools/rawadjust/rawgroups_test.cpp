// The RAW adjust groups: layout lists, names, categories and the preset list operations.
#include <gtest/gtest.h>

#include <QSet>
#include <string>

#include "model/raw_module_content.h"
#include "ui/tools/rawadjust/rawdescriptors.h"
#include "ui/tools/rawadjust/rawgroups.h"

namespace {

using G = CRawModuleGroupData;

// Checks the group data object without a window: what its layouts hold, how calls with a bad index
// or item are answered, and how preset values reach a data block. Group data also reaches the
// shared CRawModuleContentManagement instance, so SetUp and TearDown clear it to keep one test's
// content out of the next. Each test builds its own G after SetUp has run, on the fixture's value
// container and default block.
class RawGroups : public ::testing::Test {
protected:
    void SetUp() override { CRawModuleContentManagement::Instance().ClearAll(); }
    void TearDown() override { CRawModuleContentManagement::Instance().ClearAll(); }

    CRawModuleValueContainer m_Values;
    // Must stay declared after m_Values: members are initialised in declaration order, and this
    // initialiser calls the container.
    SRawModuleData m_Defaults = m_Values.DefaultData();
};

// The layout as (item, height, line, text) per entry, with control items compared by id only.
std::string Describe(const QList<SRawModuleGroupItem>& layout)
{
    std::string out;
    for (const SRawModuleGroupItem& e : layout) {
        // Height and line flag matter only for separators: height 30 with a line gives "S30L ",
        // height 10 without one gives "S10 ". Headlines become a bare "H ", so their text is not
        // compared here.
        if (e.iItem == eITEM_SEPERATOR) out += "S" + std::to_string(e.iHeight) + (e.bLine ? "L " : " ");
        else if (e.iItem == eITEM_HEADLINE) out += "H ";
        else out += std::to_string(e.iItem) + " ";
    }
    return out;
}

TEST_F(RawGroups, LayoutsHoldEveryPlacedItemOnce)
{
    G groups(nullptr, &m_Values, &m_Defaults);
    ASSERT_EQ(groups.LayoutCount(), 12);
    // One entry count per group, with separators and headlines included. They add up to the 194
    // expected below, so a changed layout needs both numbers changed.
    const int sizes[12] = {5, 15, 17, 23, 17, 9, 24, 10, 25, 19, 29, 1};
    int total = 0;
    QList<int> items;
    for (int g = 0; g < 12; ++g) {
        EXPECT_EQ(groups.GetLayout(g).size(), sizes[g]) << g;
        total += int(groups.GetLayout(g).size());
        // Only ids below 128 are collected. Separator and headline entries occur many times and
        // would break the duplicate check that follows.
        for (const SRawModuleGroupItem& e : groups.GetLayout(g))
            if (e.iItem < 128) items << e.iItem;
    }
    EXPECT_EQ(total, 194);
    // A set drops duplicates, so equal sizes mean that no control sits in two places.
    QSet<int> distinct(items.begin(), items.end());
    EXPECT_EQ(distinct.size(), items.size());
    // Ids 1, 2, 3 and 75 are in no layout, which leaves 124 placed controls out of 128.
    for (int item = 0; item < 128; ++item)
        EXPECT_EQ(distinct.contains(item), item != 1 && item != 2 && item != 3 && item != 75) << item;
    // Every placed item has a descriptor or is one of the three custom controls.
    for (int item : items)
        EXPECT_TRUE(m_Values.FindFloatByItem(item) != nullptr || m_Values.CheckBoxes().FindByItem(item) != nullptr ||
                    item == 4 || item == 72 || item == 76)
            << item;
    EXPECT_TRUE(groups.GetLayout(12).isEmpty());
    EXPECT_TRUE(groups.GetLayout(-1).isEmpty());
}

TEST_F(RawGroups, LayoutShapesAndOrder)
{
    G groups(nullptr, &m_Values, &m_Defaults);
    // The strings are compared whole, so order, separator heights, line flags and even the
    // trailing space count. The first shape has five entries, matching the first size in the test
    // above.
    const struct {
        int group;
        const char* shape;
    } cases[] = {
        {G::eGRP_WHITEBALANCE, "S0L H 0 S10 4 "},
        {G::eGRP_EXPOSE, "S0L H 24 25 S30L H 26 27 28 29 32 S30L H 37 30 31 38 S30L H 33 34 35 36 "},
        {G::eGRP_COLORFILTER, "S0L 102 103 104 105 106 107 108 109 "},
        {G::eGRP_COLOR, "S0L H 48 49 50 51 S30L H 52 63 53 54 55 S30L H 56 57 61 62 S30L H 58 59 60 "},
        {G::eGRP_DISTORTION, "S0L 72 S15L H 74 73 S30L H 76 77 78 79 S30L H 80 81 82 83 S30L H 84 85 86 S30 87 "},
        {G::eGRP_AI,
         "S0L H 117 S15 122 120 124 112 111 113 S15 116 S30L H 123 110 119 S30L H 118 121 S15 115 114 S30L H 125 126 127 "},
        {G::eGRP_GENERAL, "101 "},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(groups.GetLayout(c.group)), c.shape) << c.group;
    // Index 3 follows from the shape "S0L 72 S15L H ...". Describe leaves out headline texts and
    // the heights of headlines and controls, so one entry of each kind is examined directly.
    const SRawModuleGroupItem headline = groups.GetLayout(G::eGRP_DISTORTION)[3];
    EXPECT_EQ(headline.strText, "Objektiv-Verzeichnung");
    EXPECT_EQ(headline.iHeight, -1);
    const SRawModuleGroupItem control = groups.GetLayout(G::eGRP_DISTORTION)[1];
    EXPECT_EQ(control.iHeight, -1);
    EXPECT_FALSE(control.bLine);
    EXPECT_TRUE(control.strText.isEmpty());
}

TEST_F(RawGroups, LayoutEntryOutsideTheListIsEmpty)
{
    G groups(nullptr, &m_Values, &m_Defaults);
    const auto& layout = groups.GetLayout(0);
    // Group 0 has five entries, so 5 is the first index past the end, while index 4 further down
    // still returns the last entry.
    for (int index : {-1, 5, 100}) {
        const SRawModuleGroupItem e = G::GetLayoutEntry(layout, index);
        EXPECT_EQ(e.iItem, -1) << index;
        EXPECT_EQ(e.iHeight, -1) << index;
        EXPECT_FALSE(e.bLine) << index;
        EXPECT_TRUE(e.strText.isEmpty()) << index;
    }
    EXPECT_EQ(G::GetLayoutEntry(layout, 4).iItem, 4);
    // Adding to group 12 or -1 is ignored. Group 11 keeps its single entry, which shows that 12 is
    // not clamped to the last group.
    groups.AddItem(12, {3, -1, false, {}});
    groups.AddItem(-1, {3, -1, false, {}});
    EXPECT_EQ(groups.GetLayout(11).size(), 1);
}

TEST_F(RawGroups, NamesCategoriesAndAvailableGroups)
{
    EXPECT_EQ(G::GetGroupName(0), "Weißabgleich");
    EXPECT_EQ(G::GetGroupName(1), "Entrauschen / Schärfen");
    EXPECT_EQ(G::GetGroupName(11), "Allgemein");
    EXPECT_EQ(G::GetGroupName(12), "___UNKNOWN___");
    EXPECT_EQ(G::GetGroupName(-1), "___UNKNOWN___");
    EXPECT_EQ(G::GetDefaultsText(), "Defaults");
    EXPECT_EQ(G::GetUserText(), "User");

    const auto& categories = G::Categories();
    ASSERT_EQ(categories.size(), 13);
    // The icon is a C string, so its characters are compared and not the pointer.
    EXPECT_STREQ(categories[0].icon, "Raw_Cat00_All");
    EXPECT_EQ(categories[0].group, -1);
    EXPECT_STREQ(categories[6].icon, "Raw_Cat11_Colorfilter");
    // Entry 0 stands for no single group and holds -1, which shifts the rest by one: entry 6
    // belongs to group 5. The number inside an icon name is no guide to the group, as entry 6 uses
    // "Raw_Cat11_Colorfilter".
    for (int i = 1; i < 13; ++i) EXPECT_EQ(categories[i].group, i - 1);

    // Names and categories above are static, but the available groups are read from the shared
    // instance, so the object is built first.
    G groups(nullptr, &m_Values, &m_Defaults);
    EXPECT_EQ(CRawModuleContentManagement::Instance().AvailableGroups(),
              (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(groups.GetPresetIds().size(), 32);
    EXPECT_EQ(groups.GetPresetIds().last(), 31);
}

TEST_F(RawGroups, PresetOperations)
{
    G groups(nullptr, &m_Values, &m_Defaults);
    // No group is current at first. Until one is chosen, AppendPreset returns false and
    // AppendSeparator leaves all twelve lists empty.
    EXPECT_EQ(groups.CurrentGroup(), -1);
    SRawModuleGroupPreset preset;
    EXPECT_EQ(preset.strPresetName, "Unnamed");
    EXPECT_FALSE(preset.bSeperator);
    EXPECT_FALSE(groups.AppendPreset(preset));
    groups.AppendSeparator();
    for (int g = 0; g < 12; ++g) EXPECT_TRUE(groups.GetPresets(g).isEmpty());

    EXPECT_FALSE(groups.SetCurrentGroup(12));
    EXPECT_EQ(groups.CurrentGroup(), -1);
    EXPECT_TRUE(groups.SetCurrentGroup(3));
    // A refused index keeps the earlier choice. Even -1, the starting value, is refused, so this
    // call cannot return to having no group.
    EXPECT_FALSE(groups.SetCurrentGroup(-1));
    EXPECT_EQ(groups.CurrentGroup(), 3);

    // An empty name leaves the preset called "Unnamed", while its data still becomes a copy of the
    // defaults.
    groups.NewPreset(preset, QString());
    EXPECT_EQ(preset.strPresetName, "Unnamed");
    EXPECT_TRUE(preset.sData.IsEqual(m_Defaults));
    groups.NewPreset(preset, "bright");
    EXPECT_EQ(preset.strPresetName, "bright");
    EXPECT_TRUE(groups.AppendPreset(preset));
    groups.AppendSeparator();
    ASSERT_EQ(groups.GetPresets(3).size(), 2);
    EXPECT_TRUE(groups.GetPresets(2).isEmpty());
    const SRawModuleGroupPreset& divider = groups.GetPresets(3)[1];
    EXPECT_TRUE(divider.bSeperator);
    EXPECT_EQ(divider.strPresetName, "Unnamed");
    // A separator carries a freshly constructed block, not the defaults handed to the group data.
    // The next check pins the softening such a block starts with.
    EXPECT_TRUE(divider.sData.IsEqual(SRawModuleData()));
    EXPECT_FLOAT_EQ(divider.sData.fSoften, 0.05f);
    EXPECT_TRUE(groups.GetPresets(12).isEmpty());
    EXPECT_TRUE(groups.GetPresets(-1).isEmpty());
}

TEST_F(RawGroups, PresetValuesAreStoredAsFractionsOfTheControlsRange)
{
    G groups(nullptr, &m_Values, &m_Defaults);
    using R = SRawModuleData;
    // Temperature runs from 1000 to 14500, so 8000 is stored as 7000 / 13500 = 0.5185185, and
    // 20000 is clamped to 1. Item 2 has no place in a layout yet still takes a value: 247 / 255 =
    // 0.9686275.
    const struct {
        int item, value;
        int id;
        float fraction;
    } cases[] = {
        {0, 14500, R::eWHITEBALANCE_TEMPERATURE, 1.0f}, {0, 1000, R::eWHITEBALANCE_TEMPERATURE, 0.0f},
        {0, 20000, R::eWHITEBALANCE_TEMPERATURE, 1.0f}, {0, 8000, R::eWHITEBALANCE_TEMPERATURE, 0.5185185f},
        {2, 247, R::eWHITEBALANCE_GREEN, 0.9686275f},   {79, 900, R::eDISTORTION_ZOOM, 0.4f},
    };
    for (const auto& c : cases) {
        // A new block for each case keeps an earlier temperature from satisfying a later check.
        R data;
        EXPECT_TRUE(groups.SetPresetValue(data, c.item, c.value)) << c.item;
        EXPECT_NEAR(data.GetValue(c.id), c.fraction, 1e-6f) << c.item << " " << c.value;
    }
    R data;
    // Kept to show that a refused call leaves the block as it was, besides returning false.
    const R before = data;
    EXPECT_FALSE(groups.SetPresetValue(data, 4, 10));  // the colour picker has no value of its own
    EXPECT_FALSE(groups.SetPresetValue(data, 87, 1));  // a check box
    EXPECT_TRUE(data.IsEqual(before));
    EXPECT_TRUE(groups.SetPresetBool(data, 101, 1));
    EXPECT_TRUE(data.GetSwitch(R::ePANORAMA_MODE));
    // The result tells whether the item is a check box, not which state was written, so storing 0
    // also returns true. Item 0 below is a slider and is refused.
    EXPECT_TRUE(groups.SetPresetBool(data, 87, 0));
    EXPECT_FALSE(data.GetSwitch(R::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(groups.SetPresetBool(data, 0, 1));
}

TEST_F(RawGroups, DestructionLogsItsLine)
{
    // Created on the heap so that destruction falls inside the capture; a local object would die
    // only after the output had been read. Anything printed during construction comes before the
    // capture and is not compared.
    auto* groups = new G(nullptr, &m_Values, &m_Defaults);
    ::testing::internal::CaptureStdout();
    delete groups;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "CRawModuleGroupData::~CRawModuleGroupData\n");
}

}  // namespace
