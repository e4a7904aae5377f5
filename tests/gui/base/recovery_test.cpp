// The recovery routine: the application object runs whatever the window holding the project registered,
// and a window that goes away takes only its own routine with it.
#include <gtest/gtest.h>

#include "gui/base/recovery.h"

TEST(Recovery, RunsTheRegisteredRoutineAndOnlyItsOwnerClearsIt)
{
    EXPECT_FALSE(Recovery::saveRecoveryProject()) << "nothing registered";

    const int first = 0;
    const int second = 0;
    int firstRuns = 0;
    int secondRuns = 0;
    Recovery::registerSaveRoutine(&first, [&] { ++firstRuns; return true; });
    EXPECT_TRUE(Recovery::saveRecoveryProject());
    Recovery::unregisterSaveRoutine(&second);
    EXPECT_TRUE(Recovery::saveRecoveryProject()) << "another owner cannot clear it";
    EXPECT_EQ(firstRuns, 2);

    Recovery::registerSaveRoutine(&second, [&] { ++secondRuns; return false; });
    Recovery::unregisterSaveRoutine(&first);
    EXPECT_FALSE(Recovery::saveRecoveryProject()) << "the later routine replaced the first and stays";
    EXPECT_EQ(firstRuns, 2);
    EXPECT_EQ(secondRuns, 1);

    Recovery::unregisterSaveRoutine(&second);
    EXPECT_FALSE(Recovery::saveRecoveryProject());
    EXPECT_EQ(secondRuns, 1);
}
