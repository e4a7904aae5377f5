#include <gtest/gtest.h>

#include <cstdint>

#include "platform/memory.h"
#include "platform/sysinfo.h"

TEST(PlatformMemory, SmallAndHugeBlocksAndRefusals)
{
    struct Case {
        uint64_t bytes;
        bool expectBlock;
        bool expectAligned;
    } cases[] = {
        {0, false, false},
        {100, true, false},
        {platform::kHugePageBytes + 1, true, true},
        {platform::kMaxAllocationBytes + 1, false, false},
        {UINT64_MAX, false, false},
    };
    for (const Case& c : cases) {
        auto* block = static_cast<unsigned char*>(platform::allocLarge(c.bytes));
        EXPECT_EQ(block != nullptr, c.expectBlock) << c.bytes;
        if (!block)
            continue;
        block[c.bytes - 1] = 1;
        if (c.expectAligned) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % platform::kHugePageBytes, 0u) << c.bytes;
        }
        platform::freeLarge(block);
    }
}

TEST(PlatformSysinfo, DiskSpaceOfRoot)
{
    platform::DiskSpace space;
    ASSERT_TRUE(platform::queryDiskSpace("/", space));
    EXPECT_GT(space.totalBytes, 0u);
    EXPECT_LE(space.availableBytes, space.freeBytes);
    EXPECT_LE(space.freeBytes, space.totalBytes);
    EXPECT_FALSE(platform::queryDiskSpace("/no/such/folder/here", space));
    EXPECT_EQ(space.totalBytes, 0u);
}
