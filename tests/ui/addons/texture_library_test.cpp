// The system texture library's table and walk, with a loader that records the rows it is handed: which
// groups the add-on slots switch on, which slots the walk marks as required, and the order of rows that
// share a slot.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/texslots.h"
#include "ui/addons/addon_files.h"
#include "ui/addons/texture_library.h"

namespace {

// The walk gets the add-on table of the fixture and a loader that only copies rows into a list, so
// no texture file is needed. Its second result, the marks for required slots, lives in global
// state and is therefore cleared around every test. The table is new for each test because the
// fixture object is.
class TextureLibrary : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_ClearTextures(); }
    void TearDown() override { MP_UI_ClearTextures(); }

    // Returns the rows in the order the walk hands them over, which the test on shared slots
    // relies on. Calling it also sets the required marks.
    std::vector<STextureRow> Walk()
    {
        std::vector<STextureRow> rows;
        WalkTextureLibrary(table, [&](const STextureRow& row) { rows.push_back(row); });
        return rows;
    }

    SAddonDescription table[kAddonSlots];
};

TEST_F(TextureLibrary, TableHoldsItsRowsGroupsAndSlots)
{
    const auto& rows = TextureLibraryRows();
    // The five group counts below add up to this total: 222 + 42 + 18 + 10 + 479 = 771.
    ASSERT_EQ(rows.size(), 771u);
    std::map<ETextureGroup, int> perGroup;
    std::set<int> distinct;
    for (const STextureRow& row : rows) {
        ++perGroup[row.group];
        distinct.insert(row.slot);
        EXPECT_TRUE(row.file.endsWith(".dat")) << row.file.toStdString();
        EXPECT_TRUE(row.slot >= 1 && row.slot <= 1359) << row.file.toStdString();
    }
    EXPECT_EQ(perGroup[ETextureGroup::k2d], 222);
    EXPECT_EQ(perGroup[ETextureGroup::kCd0], 42);
    EXPECT_EQ(perGroup[ETextureGroup::kCd2], 18);
    EXPECT_EQ(perGroup[ETextureGroup::kNat], 10);
    EXPECT_EQ(perGroup[ETextureGroup::kBase], 479);
    // 771 rows on 754 slots: 17 rows name a slot that another row has already taken, so a slot
    // number does not identify a row.
    EXPECT_EQ(distinct.size(), 754u);
    // Spot checks of names, sizes and flags across the table.
    const struct {
        const char* file;
        int slot, width, height, mode;
        bool eightBit;
    } spots[] = {
        {"2d_Fabric07.dat", 10, 512, 512, 0, true},       {"2d_puzzle2.dat", 34, 768, 1024, 0, true},
        {"2d_puzzle4.dat", 36, 1024, 1024, 0, true},      {"cd0_motiv_10.dat", 429, 1024, 768, 1, true},
        {"nat_snow.dat", 32, 576, 640, 1, false},         {"li_lightbokeh 24.dat", 1223, 1024, 1024, 4, true},
        {"an_double12.dat", 291, 768, 768, 2, true},      {"nn_mat00.dat", 870, 2048, 2048, 1, true},
        {"2d_gradtone50.dat", 1359, 128, 128, 1, false},  {"an_obscura06.dat", 345, 1024, 1024, 3, true},
    };
    // Rows are looked up by file name rather than slot, since slots can repeat.
    for (const auto& s : spots) {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const STextureRow& r) { return r.file == s.file; });
        ASSERT_NE(it, rows.end()) << s.file;
        EXPECT_EQ(it->slot, s.slot) << s.file;
        EXPECT_EQ(it->width, s.width) << s.file;
        EXPECT_EQ(it->height, s.height) << s.file;
        EXPECT_EQ(it->thumbnailMode, s.mode) << s.file;
        EXPECT_EQ(it->eightBit, s.eightBit) << s.file;
    }
}

TEST_F(TextureLibrary, WithoutAcceptedAddonOnlyTheBaseRowsAreTried)
{
    // The accepted flag keeps its default here; the declared texture set alone must not switch on
    // the 2d group.
    table[0].textures2d = true;  // declared, but the add-on was rejected
    table[0].status = 1;
    const auto rows = Walk();
    EXPECT_EQ(rows.size(), 479u);
    for (const STextureRow& row : rows) EXPECT_EQ(row.group, ETextureGroup::kBase);
    // These slots are marked even with no add-on accepted, while those in the next line depend on
    // one. A mark is independent of whether a row for the slot is walked.
    for (int slot : {440, 471, 900, 917, 870, 877}) EXPECT_EQ(MP_UI_GetTextureRequired(slot), 1) << slot;
    for (int slot : {2, 3, 40, 45, 32, 1}) EXPECT_EQ(MP_UI_GetTextureRequired(slot), 0) << slot;
    // Nobody loads 440..471 without the 2d rows.
    for (const STextureRow& row : rows) EXPECT_FALSE(row.slot >= 440 && row.slot <= 471);
}

TEST_F(TextureLibrary, AcceptedAddonSwitchesOnItsGroupsAndFixedSlots)
{
    // Each case names one flag by member pointer, the row count it should give and the slots it
    // should mark. For example, the 2d flag gives 479 + 222 = 701 rows. An empty list means that
    // no marks are checked, not that none are set.
    const struct {
        bool SAddonDescription::*flag;
        size_t rows;
        std::vector<int> marked;
    } cases[] = {
        {&SAddonDescription::textures2d, 479 + 222, {2, 3, 40, 41, 42, 43, 44, 45}},
        {&SAddonDescription::texturesNat, 479 + 10, {32, 1}},
        {&SAddonDescription::texturesCd0, 479 + 42, {}},
        {&SAddonDescription::texturesCd2, 479 + 18, {}},
        {&SAddonDescription::texturesLi, 479, {}},  // a set no group belongs to
    };
    for (const auto& c : cases) {
        // Marks from the previous case would otherwise satisfy the checks of this one, and flags
        // left in the table would add their rows to the count.
        MP_UI_ClearTextures();
        for (auto& s : table) s = SAddonDescription();
        // An entry other than the first is used, so a walk that looked only at entry 0 would fail.
        table[5].accepted = true;
        table[5].*c.flag = true;
        EXPECT_EQ(Walk().size(), c.rows);
        for (int slot : c.marked) EXPECT_EQ(MP_UI_GetTextureRequired(slot), 1) << slot;
    }
}

// Slot 18 has a row in the 2d group and one in the base group. The base row must come second, so a
// loader that lets later rows replace earlier ones ends with an_paper01.dat.
TEST_F(TextureLibrary, LaterRowForTheSameSlotComesLast)
{
    table[0].accepted = true;
    table[0].textures2d = true;
    QStringList forSlot18;
    for (const STextureRow& row : Walk())
        if (row.slot == 18) forSlot18 << row.file;
    EXPECT_EQ(forSlot18, QStringList({"2d_paper01.dat", "an_paper01.dat"}));
    // The add-on stays accepted and only its 2d set is switched off, which leaves the base row as
    // the only one for the slot.
    table[0].textures2d = false;
    forSlot18.clear();
    for (const STextureRow& row : Walk())
        if (row.slot == 18) forSlot18 << row.file;
    EXPECT_EQ(forSlot18, QStringList({"an_paper01.dat"}));
}

}  // namespace
