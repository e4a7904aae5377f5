#include <gtest/gtest.h>

#include "engine/exec/dispatcher.h"
#include "engine/exec/traits_table.h"

// The dispatcher's name table and the per-kernel traits are two views of one set of operators: a name
// known to one and not the other would run with default traits or never run at all.
TEST(KernelTables, DispatcherAndTraitsKnowTheSameNames)
{
    const int n = MP_GetKernelTableSize();
    ASSERT_EQ(n, 389);
    for (int i = 0; i < n; ++i) {
        const MP_KernelEntry e = MP_GetKernelTableEntry(i);
        ASSERT_NE(e.name, nullptr);
        EXPECT_NE(kernel_traits::find(e.name), nullptr) << e.name;
    }
}
