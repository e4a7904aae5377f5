// The group preset table: list shapes, stored values, and that every preset changes its group.
#include <gtest/gtest.h>

#include "model/raw_module_content.h"
#include "ui/tools/rawadjust/rawdescriptors.h"
#include "ui/tools/rawadjust/rawgroups.h"

namespace {

using G = CRawModuleGroupData;
using R = SRawModuleData;

// A fresh fixture is built for each test, so every test checks a newly filled preset table. The
// groups object works on the values and defaults members through pointers, which is why all three
// live side by side in the fixture.
class RawPresets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The content registry is one instance shared by the whole process. It is emptied before
        // the presets are built, so entries left by another test cannot take part, and emptied
        // again in TearDown.
        CRawModuleContentManagement::Instance().ClearAll();
        G::BuildGroupPresets(m_Groups);
    }
    void TearDown() override { CRawModuleContentManagement::Instance().ClearAll(); }

    // The preset of a group with the name key.
    const SRawModuleGroupPreset& Preset(int group, const char* name) const
    {
        // Dividers are skipped before names are compared. The search stops at the first match, so
        // a name listed twice yields its earlier entry. The names contain umlauts, hence the UTF-8
        // conversion.
        for (const SRawModuleGroupPreset& p : m_Groups.GetPresets(group))
            if (!p.bSeperator && p.strPresetName == QString::fromUtf8(name)) return p;
        // ADD_FAILURE records the failure but does not leave the function. The static empty preset
        // gives the caller a reference that stays valid after the return.
        ADD_FAILURE() << "no preset " << name;
        static const SRawModuleGroupPreset none;
        return none;
    }

    // Members are initialised in declaration order: the defaults are read from m_Values, and
    // m_Groups takes the address of both. Reordering them would read m_Values before it is
    // constructed.
    CRawModuleValueContainer m_Values;
    SRawModuleData m_Defaults = m_Values.DefaultData();
    G m_Groups{nullptr, &m_Values, &m_Defaults};
};

TEST_F(RawPresets, ListsHaveTheirShapes)
{
    // Positions per group, dividers counted; and the number of dividers.
    const int positions[12] = {12, 16, 12, 16, 11, 12, 16, 6, 20, 17, 16, 0};
    // A group with no dividers can still hold presets: group 5 has 12 positions and 0 dividers,
    // while group 11 is empty in both tables.
    const int dividers[12] = {1, 3, 2, 3, 2, 0, 4, 0, 4, 4, 4, 0};
    int presets = 0, separators = 0;
    for (int g = 0; g < 12; ++g) {
        const auto& list = m_Groups.GetPresets(g);
        EXPECT_EQ(list.size(), positions[g]) << g;
        // There must be an id for each position, dividers included, so the id list has to cover
        // the longest list, which has 20 positions.
        EXPECT_LE(list.size(), m_Groups.GetPresetIds().size()) << g;
        int n = 0;
        for (const auto& p : list) n += p.bSeperator ? 1 : 0;
        EXPECT_EQ(n, dividers[g]) << g;
        separators += n;
        presets += int(list.size()) - n;
    }
    // The position table adds up to 154. Taking away the 27 dividers leaves 127 presets, so moving
    // an entry from one group to another keeps this sum but fails the checks per group.
    EXPECT_EQ(presets, 127);
    EXPECT_EQ(separators, 27);
    EXPECT_EQ(m_Groups.CurrentGroup(), G::eGRP_AI);

    // Indexes count dividers as well: entry 5 is a divider and entry 6 the next preset.
    const auto& denoise = m_Groups.GetPresets(G::eGRP_DENOISE);
    EXPECT_EQ(denoise[6].strPresetName, "RAWPreset eGRP_DENOISE nur Farbe entrauschen");
    EXPECT_TRUE(denoise[5].bSeperator);
    const auto& white = m_Groups.GetPresets(G::eGRP_WHITEBALANCE);
    EXPECT_EQ(white[9].strPresetName, "RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren");
    // The same preset appears at positions 9 and 11 on purpose of the table, with equal name and
    // equal data, so a lookup by name cannot tell the two apart.
    EXPECT_EQ(white[11].strPresetName, white[9].strPresetName);
    EXPECT_TRUE(white[11].sData.IsEqual(white[9].sData));
}

TEST_F(RawPresets, StoredValuesAreFractionsOfTheControlUnits)
{
    // Each row names one stored value of one preset. For the red tint, green and blue are both
    // lowered to 247/255, about 0.9686, while red stays at 1.
    const struct {
        int group;
        const char* name;
        int id;
        float fraction;
    } cases[] = {
        {G::eGRP_WHITEBALANCE, "RAWPreset eGRP_WHITEBALANCE warm", R::eWHITEBALANCE_TEMPERATURE, 0.518519f},
        {G::eGRP_DISTORTION, "RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern", R::eDISTORTION_ZOOM, 0.4f},
        {G::eGRP_WHITEBALANCE, "RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren", R::eWHITEBALANCE_GREEN, 247.0f / 255},
        {G::eGRP_WHITEBALANCE, "RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren", R::eWHITEBALANCE_BLUE, 247.0f / 255},
        {G::eGRP_WHITEBALANCE, "RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren", R::eWHITEBALANCE_RED, 1.0f},
        {G::eGRP_PALETTE, "RAWPreset eGRP_PALETTE frische Farbtöne", R::ePALETTE_MAGENTA, 0.375f},
        {G::eGRP_COLOR, "RAWPreset eGRP_COLOR Farbe etwas verstärken", R::eCOLOR_INTENSITY, 0.5125f},
        {G::eGRP_AI, "RAWPreset eGRP_AI Winterfarben", R::eAI_LANDSCAPE_WINTER, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Preset(c.group, c.name).sData.GetValue(c.id), c.fraction, 1e-6f) << c.name;
}

TEST_F(RawPresets, SharpeningPresetKeepsTheOtherDenoiseValuesAtDefaults)
{
    const SRawModuleData& d = Preset(G::eGRP_DENOISE, "RAWPreset eGRP_DENOISE leicht schärfen").sData;
    EXPECT_NEAR(d.GetValue(R::eDENOISE_SHARPEN), 0.3f, 1e-6f);
    // The loop relies on the enum order: the ids from eDENOISE_QUALITY up to the one before
    // eDENOISE_SHARPEN must be the other denoise values. An id added between them is checked
    // automatically.
    for (int id = R::eDENOISE_QUALITY; id < R::eDENOISE_SHARPEN; ++id)
        EXPECT_FLOAT_EQ(d.GetValue(id), m_Defaults.GetValue(id)) << R::GetFloatName(id).toStdString();
    EXPECT_EQ(d.GetValue(R::eDENOISE_NOISE), 0.0f);
}

// Each preset differs from the defaults in a value of its own group's controls and nowhere else.
TEST_F(RawPresets, EveryPresetChangesOnlyItsGroup)
{
    for (int g = 0; g < 11; ++g) {
        QList<int> ids;
        // Layout entries without a float descriptor give a null pointer and add no id.
        for (const SRawModuleGroupItem& e : m_Groups.GetLayout(g))
            if (const SRawModuleValueFloatDesc* d = m_Values.FindFloatByItem(e.iItem)) ids << d->eValue;
        // The tint presets also write the red, green and blue values, so these are allowed here
        // whether or not the layout lookup finds them.
        if (g == G::eGRP_WHITEBALANCE) ids << R::eWHITEBALANCE_RED << R::eWHITEBALANCE_GREEN << R::eWHITEBALANCE_BLUE;
        for (const SRawModuleGroupPreset& p : m_Groups.GetPresets(g)) {
            if (p.bSeperator) continue;
            EXPECT_FALSE(p.sData.IsEqual(m_Defaults)) << p.strPresetName.toStdString();
            for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) {
                if (ids.contains(id)) continue;
                EXPECT_FLOAT_EQ(p.sData.GetValue(id), m_Defaults.GetValue(id))
                    << p.strPresetName.toStdString() << " " << R::GetFloatName(id).toStdString();
            }
            // The autofit switch is not a float and escapes the loop above, so it is checked by
            // itself; it has to stay on in every preset.
            EXPECT_EQ(p.sData.GetSwitch(R::eDISTORTION_AUTOFIT), true) << p.strPresetName.toStdString();
        }
    }
}

}  // namespace
