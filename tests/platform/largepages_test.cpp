// The allocator setting the program restarts with: added when missing, appended to other tunables, and
// a choice already made about huge pages is kept.
#include <gtest/gtest.h>

#include "platform/largepages.h"

namespace {

TEST(LargePages, TunablesGainHugePageAdviceUnlessTheyDecideAlready)
{
    struct Case {
        const char* current;
        const char* wanted;  // null: no restart
    };
    const Case cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", nullptr},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", nullptr},
        {"xglibc.malloc.hugetlb=0", "xglibc.malloc.hugetlb=0:glibc.malloc.hugetlb=1"},
    };
    for (const Case& c : cases) {
        const auto result = platform::TunablesWithHugePages(c.current);
        SCOPED_TRACE(c.current ? c.current : "(unset)");
        if (c.wanted == nullptr) {
            EXPECT_FALSE(result.has_value());
        } else {
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(*result, c.wanted);
        }
    }
}

}  // namespace
