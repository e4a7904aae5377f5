#include <gtest/gtest.h>

#include "platform/sysinfo.h"

TEST(PlatformSysinfo, MemoryStatusIsConsistent)
{
    platform::MemoryStatus m;
    ASSERT_TRUE(platform::queryMemoryStatus(m));
    EXPECT_GT(m.totalPhysical, 0u);
    EXPECT_LE(m.availablePhysical, m.totalPhysical);
    EXPECT_LE(m.loadPercent, 100u);
}

TEST(PlatformSysinfo, DiskFreeOfMissingPathIsUnknown)
{
    uint64_t bytes = 1;
    EXPECT_TRUE(platform::queryDiskFreeBytes("/", bytes));
    EXPECT_FALSE(platform::queryDiskFreeBytes("/no/such/folder/here", bytes));
    EXPECT_EQ(bytes, 0u);
    EXPECT_FALSE(platform::queryDiskFreeBytes("", bytes));
}
