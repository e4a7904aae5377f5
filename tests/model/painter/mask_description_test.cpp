// The mask catalogue: slot counts, slot-to-id mapping both ways, the enabled set and validity.
#include <gtest/gtest.h>

#include "model/painter/mask_description.h"

// Checks the static catalogue that translates between a type's slot numbers and its sub-type ids,
// and the descriptions built on it. For type 0 the id equals the slot, while type 1 adds 100, so
// slot 11 is id 111 and id 105 is slot 5. An unknown type, slot or id gives -1 or a count of 0
// instead of an error. The id lists behind the lookups are shared static state, which the last
// test swaps and has to put back.
TEST(SePaMaskDescription, CatalogueLookups)
{
    struct {
        const char* what;
        int got;
        int expected;
    } cases[] = {
        {"sGetSubType(0, 14)", CSePa_MaskDescription::sGetSubType(0, 14), 14},
        {"sGetSubType(0, 15)", CSePa_MaskDescription::sGetSubType(0, 15), -1},
        {"sGetSubType(1, 11)", CSePa_MaskDescription::sGetSubType(1, 11), 111},
        {"sGetSubType(1, 12)", CSePa_MaskDescription::sGetSubType(1, 12), -1},
        {"sGetSubType(1, -1)", CSePa_MaskDescription::sGetSubType(1, -1), -1},
        {"sGetSubType(2, 0)", CSePa_MaskDescription::sGetSubType(2, 0), -1},
        {"sGetIndex(1, 105)", CSePa_MaskDescription::sGetIndex(1, 105), 5},
        {"sGetIndex(1, 99)", CSePa_MaskDescription::sGetIndex(1, 99), -1},
        {"sGetIndex(0, 100)", CSePa_MaskDescription::sGetIndex(0, 100), -1},
        {"sGetIndex(6, 0)", CSePa_MaskDescription::sGetIndex(6, 0), -1},
        {"sGetCount(3)", int(CSePa_MaskDescription::sGetCount(3)), 1},
        {"sGetCount(-1)", int(CSePa_MaskDescription::sGetCount(-1)), 0},
        {"sGetSubTypeCount(1)", CSePa_MaskDescription::sGetSubTypeCount(1), 12},
        {"sGetSubTypeCount(0)", CSePa_MaskDescription::sGetSubTypeCount(0), 0},
    };
    // The text names the call that failed, since the macro itself would only show c.got and
    // c.expected.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

    int total = 0;
    for (int type = 0; type < 6; ++type) total += int(CSePa_MaskDescription::sGetCount(type));
    // Adding a slot to any one type changes this sum.
    EXPECT_EQ(total, 62);
}

TEST(SePaMaskDescription, OnlyTheTwelveCompositeSubTypesAreEnabled)
{
    EXPECT_TRUE(CSePa_MaskDescription::sIsEnabled(1, 100));
    EXPECT_TRUE(CSePa_MaskDescription::sIsEnabled(1, 111));
    // Ids 0 to 14 name real Standard slots, yet none of them is enabled.
    for (int id = 0; id <= 14; ++id) EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(0, id)) << id;
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(6, 100));
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(-1, 100));
    // A failed sGetSubType returns -1, so its result can be passed on here and simply counts as
    // not enabled.
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(1, -1));
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(1, 112));
}

TEST(SePaMaskDescription, ValidityNeedsAKnownSlotNotAnEnabledOne)
{
    struct {
        CSePa_MaskDescription description;
        // {0, 3} is valid though not enabled, as slot 3 exists. {2, 0} is invalid because type 2
        // has no ids in the program's lists.
        bool valid;
    } cases[] = {{{-1, -1}, false}, {{1, 100}, true}, {{0, 3}, true}, {{1, 112}, false}, {{0, 15}, false},
                 {{2, 0}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.description.IsValid(), c.valid) << c.description.m_iType << "/" << c.description.m_iSubType;
    // A default description is the invalid pair of the first case.
    EXPECT_EQ(CSePa_MaskDescription(), CSePa_MaskDescription(-1, -1));
    EXPECT_EQ(CSePa_MaskDescription::sTypeName(3), "3D");
    EXPECT_EQ(CSePa_MaskDescription::sTypeName(6), "___UNKNOWN___");
}

TEST(SePaMaskDescription, OtherIdListsEnableAtMostTheSlotsOfEachTypeAndPutBackRestoresTheProgramsLists)
{
    // Types that are given no ids here keep an empty list, which is why Composite disappears while
    // these lists are in force.
    CSePa_MaskDescription::IdLists lists;
    for (int id = 200; id < 217; ++id) lists[2].push_back(id);  // seventeen ids for sixteen texture slots
    lists[3] = {300};
    // The call returns the lists it replaces. They must be put back or later tests would run with
    // these; the checks in between are all EXPECT, which do not leave the test early.
    const CSePa_MaskDescription::IdLists program = CSePa_MaskDescription::sSetIdListsForTests(lists);
    EXPECT_EQ(program[1].size(), 12u);
    EXPECT_EQ(CSePa_MaskDescription::sGetSubType(2, 15), 215);
    EXPECT_EQ(CSePa_MaskDescription::sGetIndex(2, 203), 3);
    EXPECT_TRUE(CSePa_MaskDescription::sIsEnabled(2, 215));
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(2, 216)) << "beyond the type's slots";
    EXPECT_TRUE(CSePa_MaskDescription::sIsEnabled(3, 300));
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(1, 100)) << "composite has no ids in these lists";
    EXPECT_TRUE(CSePa_MaskDescription(2, 215).IsValid());

    const CSePa_MaskDescription::IdLists given = CSePa_MaskDescription::sSetIdListsForTests(program);
    // All seventeen ids come back, so the limit of sixteen is applied when looking up and the list
    // itself is not shortened.
    EXPECT_EQ(given, lists);
    EXPECT_EQ(CSePa_MaskDescription::sGetSubType(2, 0), -1);
    EXPECT_TRUE(CSePa_MaskDescription::sIsEnabled(1, 100));
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(2, 200));
}
