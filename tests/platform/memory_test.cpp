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

TEST(PlatformMemory, FreedLargeBlocksAreHandedOutAgainWithinTheKeptLimit)
{
    const uint64_t block = 3 * platform::kHugePageBytes;
    struct Case {
        const char* what;
        uint64_t limit;
        uint64_t request;  // after a block of `block` bytes was freed
        bool same;         // the freed block comes back
    } cases[] = {
        {"nothing kept", 0, block, false},
        {"kept, same size", block, block, true},
        {"kept, a request of at least half the block", 2 * block, platform::kHugePageBytes + 1, true},
        {"kept, far smaller request", 2 * block, platform::kHugePageBytes, false},
        {"kept, larger request", 2 * block, block + 1, false},
    };
    for (const Case& c : cases) {
        platform::setKeptLargeBytes(c.limit);
        void* first = platform::allocLarge(block);
        ASSERT_NE(first, nullptr) << c.what;
        platform::freeLarge(first);
        EXPECT_EQ(platform::keptLargeBytes(), c.limit >= block ? block : 0u) << c.what;
        auto* again = static_cast<unsigned char*>(platform::allocLarge(c.request));
        ASSERT_NE(again, nullptr) << c.what;
        EXPECT_EQ(again == first, c.same) << c.what;
        again[c.request - 1] = 1;
        platform::freeLarge(again);
        platform::setKeptLargeBytes(0);  // a lower limit frees what is kept
        EXPECT_EQ(platform::keptLargeBytes(), 0u) << c.what;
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
