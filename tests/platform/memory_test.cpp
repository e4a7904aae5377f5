#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <iterator>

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
        bool same;         // the kept block comes back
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
        const uint64_t kept = c.limit >= block ? block : 0u;
        EXPECT_EQ(platform::keptLargeBytes(), kept) << c.what;
        auto* again = static_cast<unsigned char*>(platform::allocLarge(c.request));
        ASSERT_NE(again, nullptr) << c.what;
        // A block handed out leaves the kept ones; one that is not stays kept and so cannot be the new
        // block. A block that was not kept went back to the C library, which may hand out the same
        // address again: there the address says nothing.
        EXPECT_EQ(platform::keptLargeBytes(), c.same ? 0u : kept) << c.what;
        if (c.same || kept > 0) {
            EXPECT_EQ(again == first, c.same) << c.what;
        }
        again[c.request - 1] = 1;
        platform::freeLarge(again);
        platform::setKeptLargeBytes(0);  // a lower limit frees what is kept
        EXPECT_EQ(platform::keptLargeBytes(), 0u) << c.what;
    }
}

TEST(PlatformMemory, RaisingTheKeptLimitNeverLowersIt)
{
    const uint64_t block = 3 * platform::kHugePageBytes;
    platform::setKeptLargeBytes(2 * block);
    platform::raiseKeptLargeBytes(block);  // lower: the limit stays at two blocks
    void* blocks[2] = {platform::allocLarge(block), platform::allocLarge(block)};
    platform::freeLarge(blocks[0]);
    platform::freeLarge(blocks[1]);
    EXPECT_EQ(platform::keptLargeBytes(), 2 * block);
    platform::raiseKeptLargeBytes(3 * block);
    void* third = platform::allocLarge(block);
    void* fourth = platform::allocLarge(block);
    void* fifth = platform::allocLarge(block);
    platform::freeLarge(third);
    platform::freeLarge(fourth);
    platform::freeLarge(fifth);
    EXPECT_EQ(platform::keptLargeBytes(), 3 * block);
    platform::setKeptLargeBytes(0);
}

// The resident size of this process in KiB (VmRSS of /proc/self/status).
uint64_t residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toULongLong();
    return 0;
}

// A zeroed block reads 0 everywhere and, while it is only read, takes no memory: a block of 64 MiB that
// were cleared by writing would add all of it to the resident size.
TEST(PlatformMemory, ZeroedBlocksReadZeroAndStayUntouched)
{
    for (const uint64_t bytes : {uint64_t(100), platform::kHugePageBytes + 1, uint64_t(64) << 20}) {
        const uint64_t before = residentKiB();
        auto* block = static_cast<const unsigned char*>(platform::allocLargeZeroed(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        uint64_t sum = 0;
        for (uint64_t i = 0; i < bytes; i += 4093) sum += block[i];
        sum += block[bytes - 1];
        EXPECT_EQ(sum, 0u) << bytes;
        const uint64_t after = residentKiB();
        if (bytes >= (uint64_t(64) << 20)) EXPECT_LT(after - std::min(before, after), bytes / 1024 / 2);
        platform::freeLarge(const_cast<unsigned char*>(block));
    }
    EXPECT_EQ(platform::allocLargeZeroed(0), nullptr);
    EXPECT_EQ(platform::allocLargeZeroed(platform::kMaxAllocationBytes + 1), nullptr);
}

// Resident anonymous memory of this process in KiB (RssAnon): pages written, not pages of a file only read.
uint64_t anonymousKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:")) return line.mid(8).trimmed().split(' ').value(0).toULongLong();
    return 0;
}

// A filled block reads its value everywhere, also past the first 2 MiB piece and in an odd last byte; a
// large one takes memory only for the pages written, each write keeps its own page, and its
// neighbours still read the value.
TEST(PlatformMemory, FilledBlocksReadTheirValueAndTakeMemoryOnlyWhereWritten)
{
    for (const uint64_t bytes : {uint64_t(101), platform::kHugePageBytes + 3, uint64_t(64) << 20}) {
        const uint64_t before = anonymousKiB();
        auto* block = static_cast<uint16_t*>(platform::allocLargeFilled16(bytes, 0xFFFE));
        ASSERT_NE(block, nullptr) << bytes;
        const uint64_t values = bytes / 2;
        uint64_t wrong = 0;
        for (uint64_t i = 0; i < values; i += 2039) wrong += block[i] != 0xFFFE;
        wrong += block[values - 1] != 0xFFFE;
        EXPECT_EQ(wrong, 0u) << bytes;
        if (bytes % 2 != 0) EXPECT_EQ(reinterpret_cast<unsigned char*>(block)[bytes - 1], 0xFE) << bytes;
        const uint64_t after = anonymousKiB();
        if (bytes >= (uint64_t(64) << 20)) EXPECT_LT(after - std::min(before, after), bytes / 1024 / 8);
        const uint64_t written[] = {0, 1, values / 2, values - 1};
        for (const uint64_t i : written) block[i] = uint16_t(i);
        for (const uint64_t i : written) EXPECT_EQ(block[i], uint16_t(i)) << bytes << " " << i;
        EXPECT_EQ(block[2], 0xFFFE) << bytes;
        EXPECT_EQ(block[values / 2 + 1], 0xFFFE) << bytes;
        platform::freeLarge(block);
    }
    // Two blocks of the same value share nothing that one's writes could change in the other.
    auto* a = static_cast<uint16_t*>(platform::allocLargeFilled16(uint64_t(8) << 20, 7));
    auto* b = static_cast<uint16_t*>(platform::allocLargeFilled16(uint64_t(8) << 20, 7));
    ASSERT_TRUE(a != nullptr && b != nullptr);
    a[5] = 9;
    EXPECT_EQ(b[5], 7);
    platform::freeLarge(a);
    platform::freeLarge(b);
    EXPECT_EQ(platform::allocLargeFilled16(0, 1), nullptr);
    EXPECT_EQ(platform::allocLargeFilled16(platform::kMaxAllocationBytes + 1, 1), nullptr);
}

// Faulting in an untouched block makes it resident and changes no byte, also in the pages the range
// only partly covers.
TEST(PlatformMemory, FaultedInPagesKeepTheirBytes)
{
    const uint64_t bytes = uint64_t(32) << 20;
    auto* block = static_cast<unsigned char*>(platform::allocLargeZeroed(bytes));
    ASSERT_NE(block, nullptr);
    const uint64_t marked[] = {0, 1, 4095, 4096, bytes / 2 + 7, bytes - 2, bytes - 1};
    for (size_t k = 0; k < std::size(marked); ++k) block[marked[k]] = static_cast<unsigned char>(k + 1);
    const uint64_t before = residentKiB();
    platform::faultInPages(block + 1, bytes - 2);
    EXPECT_GT(residentKiB(), before + bytes / 1024 / 2);
    for (size_t k = 0; k < std::size(marked); ++k) EXPECT_EQ(block[marked[k]], k + 1) << marked[k];
    uint64_t sum = 0;
    for (uint64_t i = 8192; i < bytes / 2; i += 4093) sum += block[i];
    EXPECT_EQ(sum, 0u);
    platform::faultInPages(nullptr, bytes);
    platform::freeLarge(block);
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
