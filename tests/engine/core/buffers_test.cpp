#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/runlock.h"
#include "engine/core/runtables.h"
#include "engine/core/settings/video.h"
#include "platform/memory.h"

namespace {

// Every test starts and ends with empty buffers and video processing off.
class Buffers : public ::testing::Test {
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override
    {
        MP_UI_SetVideoProcessing(0);
        MP_FreeBuffer();
        MP_UI_FreeMaskBuffers(1);
        MP_UI_EmptyTransferBuffer();
    }
};

bool allSelected(const unsigned short* mask, int64_t count)
{
    return std::all_of(mask, mask + count, [](unsigned short v) { return v == 0xFFFF; });
}

TEST_F(Buffers, ScratchGrowsOnlyWhenTooSmall)
{
    void* first = MP_GetBuffer(1000);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MP_GetBuffer(10), first);
    EXPECT_EQ(MP_buffer_size, 1000u);
    auto* grown = static_cast<unsigned char*>(MP_GetBuffer(2000));
    ASSERT_NE(grown, nullptr);
    std::memset(grown, 1, 2000);  // the whole new capacity is usable
    EXPECT_EQ(MP_buffer_size, 2000u);

    MP_FreeBuffer();
    EXPECT_EQ(MP_GetBuffer(0), nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
}

TEST_F(Buffers, FailedScratchAllocationDoesNotKeepItsSize)
{
    EXPECT_EQ(MP_GetBuffer(uint64_t(1) << 62), nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_NE(MP_GetBuffer(4096), nullptr);
    EXPECT_EQ(MP_buffer_size, 4096u);
}

TEST_F(Buffers, RefusedRequestsFailThenTheScratchComesBack)
{
    void* block = MP_GetBuffer(1000);
    ASSERT_NE(block, nullptr);
    MP_RefuseNextAllocations(2);
    EXPECT_EQ(MP_GetBuffer(10), nullptr);  // refused although the block is large enough
    EXPECT_TRUE(MP_AllocationRefused());
    EXPECT_FALSE(MP_AllocationRefused());
    EXPECT_NE(MP_GetBuffer(10), nullptr);
}

TEST_F(Buffers, LargeScratchStartsOnHugePageBoundary)
{
    const uint64_t size = 3u << 20;
    auto* block = static_cast<unsigned char*>(MP_GetBuffer(size));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % (2u << 20), 0u);
    block[size - 1] = 7;
}

TEST_F(Buffers, ClearKeepsScratchDuringVideoButFreeAlwaysFrees)
{
    void* block = MP_GetBuffer(64);
    MP_UI_SetVideoProcessing(1);
    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer_size, 64u);
    EXPECT_EQ(MP_GetBuffer(64), block);
    MP_FreeBuffer();
    EXPECT_EQ(MP_buffer_size, 0u);
    MP_UI_SetVideoProcessing(0);
    MP_GetBuffer(64);
    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer_size, 0u);
}

TEST_F(Buffers, TrimFreesOnlyAScratchLargerThanAsked)
{
    struct Case {
        uint64_t held, keep;
        int video;
        uint64_t left;
    } cases[] = {{64, 64, 0, 64}, {65, 64, 0, 0}, {65, 64, 1, 65}, {64, 0, 0, 0}};
    for (const Case& c : cases) {
        MP_FreeBuffer();
        ASSERT_NE(MP_GetBuffer(c.held), nullptr);
        MP_UI_SetVideoProcessing(c.video);
        MP_TrimBuffer(c.keep);
        EXPECT_EQ(MP_buffer_size, c.left) << c.held << " " << c.keep;
        MP_UI_SetVideoProcessing(0);
    }
    MP_FreeBuffer();
}

TEST_F(Buffers, ReservedWorkMemoryComesBackToTheScratchOfThatSize)
{
    EXPECT_EQ(MP_ReserveWorkMemory(0, 10, 4), MP_NORESOLUTION);
    const int w = 700, h = 500;  // a little over 2 MiB per image
    ASSERT_EQ(MP_ReserveWorkMemory(w, h, 4), MP_SUCCESS);
    EXPECT_GE(platform::keptLargeBytes(), 4 * uint64_t(w) * h * 6);
    // The scratch of one image is a kept, already touched block; freed, it is kept again.
    MP_FreeBuffer();
    const uint64_t kept = platform::keptLargeBytes();
    ASSERT_NE(MP_GetBuffer(uint64_t(w) * h * 6), nullptr);
    EXPECT_LT(platform::keptLargeBytes(), kept);
    MP_FreeBuffer();
    EXPECT_EQ(platform::keptLargeBytes(), kept);
}

// Blocks kept for a larger picture (the full-size render before it) filled the kept limit, so the blocks
// readied for the view's smaller picture went back to the system at once and its first render faulted in
// every work block again. The reserve makes room for its own blocks.
TEST_F(Buffers, ReserveForASmallerPictureIsKeptWhenALargerOnesBlocksFillTheLimit)
{
    const int w = 700, h = 500;  // a little over 2 MiB an image: 4 MiB blocks
    const uint64_t image = uint64_t(w) * h * 6;
    ASSERT_EQ(MP_ReserveWorkMemory(w, h, 4), MP_SUCCESS);
    // The picture's blocks taken out of the pool, then the pool filled to its limit with blocks that a picture
    // block cannot use: 12 MiB ones, then 2 MiB ones for the rest.
    std::vector<void*> pictures, others;
    for (uint64_t before = platform::keptLargeBytes(); before > 0; before = platform::keptLargeBytes()) {
        pictures.push_back(platform::allocLarge(image));
        if (platform::keptLargeBytes() == before)
            break;
    }
    for (const uint64_t size : {uint64_t(12) << 20, uint64_t(2) << 20}) {
        for (int i = 0; i < 64; ++i)
            others.push_back(platform::allocLarge(size));
        for (void* block : others)
            platform::freeLarge(block);
        others.clear();
    }
    for (void* block : pictures)
        platform::freeLarge(block);
    ASSERT_GT(platform::keptLargeBytes(), 0u);
    ASSERT_EQ(MP_ReserveWorkMemory(w, h, 4), MP_SUCCESS);
    // The picture's next work block is a kept, already touched one.
    const uint64_t kept = platform::keptLargeBytes();
    void* block = platform::allocLarge(image);
    ASSERT_NE(block, nullptr);
    EXPECT_LT(platform::keptLargeBytes(), kept);
    platform::freeLarge(block);
}

// Fresh pages this thread has touched so far.
long threadMinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// The reserve for the view's picture left the scratch of a larger picture (the full-size render before it)
// in place, since it held enough; the view's first render then freed it as too large, and its operators
// faulted in a fresh scratch. The reserve now replaces it by a touched one of this size, which the render keeps.
TEST_F(Buffers, ReserveReplacesTheScratchALargerPictureLeftThatTheRenderWouldFree)
{
    const int w = 700, h = 500;
    const uint64_t image = uint64_t(w) * h * 6;
    ASSERT_NE(MP_GetBuffer(8 * image), nullptr);
    ASSERT_EQ(MP_ReserveWorkMemory(w, h, 4), MP_SUCCESS);
    EXPECT_EQ(MP_buffer_size, kReservedScratchImages * image);
    MP_TrimBuffer(kKeptScratchImages * image);  // what the render does before its first operator
    const uint64_t bytes = kReservedScratchImages * image;
    auto* scratch = static_cast<unsigned char*>(MP_GetBuffer(bytes));
    ASSERT_NE(scratch, nullptr);
    const long before = threadMinorFaults();
    std::memset(scratch, 1, bytes);
    EXPECT_LT(threadMinorFaults() - before, long(bytes / 4096 / 4));
}

TEST_F(Buffers, ReservedSizeReadiesTheScratchOnceAndKeepsTheValueTables)
{
    const int w = 700, h = 500;
    const uint64_t image = uint64_t(w) * h * 6;
    struct Case {
        uint64_t held;  // scratch bytes before the reserve
        uint64_t left;  // after it
    } cases[] = {{0, kReservedScratchImages * image}, {image, kReservedScratchImages * image}, {3 * image, 3 * image}};
    for (const Case& c : cases) {
        MP_FreeBuffer();
        if (c.held > 0) ASSERT_NE(MP_GetBuffer(c.held), nullptr);
        for (int i = 0; i < MP_RunTables::kSize; ++i) MP_curveTable[i] = float(i) * 0.5f;
        ASSERT_EQ(MP_ReserveWorkMemory(w, h, 4), MP_SUCCESS);
        EXPECT_EQ(MP_buffer_size, c.left) << c.held;
        // The operators' requests up to the readied size take the readied block.
        void* readied = MP_GetBuffer(image);
        EXPECT_EQ(MP_GetBuffer(kReservedScratchImages * image), readied) << c.held;
        int changed = 0;
        for (int i = 0; i < MP_RunTables::kSize; ++i) changed += MP_curveTable[i] != float(i) * 0.5f;
        EXPECT_EQ(changed, 0) << c.held;
    }
}

// Every operator kept its work block for the rest of the process, so a process that ran hundreds of
// operators one after another held all their blocks. The blocks that no recent run used now go back once
// the blocks hold more than the kept work memory; a block the run before used stays, however large.
TEST_F(Buffers, OperatorBlocksOfOperatorsThatStoppedRunningGoBack)
{
    const uint64_t block = kMinKeptOperatorBytes / 4;
    std::vector<MP_OperatorBlock> operators(12);
    for (MP_OperatorBlock& slot : operators) {
        const MP_EngineRunLock run;  // one operator's run
        ASSERT_NE(MP_OperatorBlockGet(slot, block), nullptr);
    }
    EXPECT_LE(MP_OperatorBlockBytes(), kMinKeptOperatorBytes + block);
    EXPECT_EQ(operators.front().data, nullptr);
    EXPECT_NE(operators.back().data, nullptr);
    // The oldest operator runs again: a new block, of a new generation.
    const uint64_t generation = operators.front().generation;
    {
        const MP_EngineRunLock run;
        ASSERT_NE(MP_OperatorBlockGet(operators.front(), block), nullptr);
    }
    EXPECT_GT(operators.front().generation, generation);
    // One operator's block beyond the budget is kept from run to run.
    MP_OperatorBlock large;
    void* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        const MP_EngineRunLock run;
        void* got = MP_OperatorBlockGet(large, 2 * kMinKeptOperatorBytes);
        ASSERT_NE(got, nullptr);
        if (i == 0) first = got;
        EXPECT_EQ(got, first);
    }
    MP_OperatorBlockFree(large);
    for (MP_OperatorBlock& slot : operators) MP_OperatorBlockFree(slot);
    EXPECT_EQ(MP_OperatorBlockBytes(), 0u);
}

TEST_F(Buffers, MaskSetIsKeptWhenLargeEnoughAndRefilledOnReset)
{
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(100, 100, 0), MP_SUCCESS);
    unsigned short* combined = MP_UI_GetCombinedMaskBuffer();
    ASSERT_NE(combined, nullptr);
    ASSERT_NE(MP_UI_GetMaskImageBuffer(), nullptr);
    ASSERT_NE(MP_UI_GetCurrentMaskBuffer(), nullptr);
    EXPECT_TRUE(allSelected(combined, 100 * 100));

    std::fill(combined, combined + 100 * 100, 0);
    EXPECT_EQ(MP_UI_PrepareMaskBuffers(50, 50, 0), MP_SUCCESS);
    EXPECT_EQ(combined[9999], 0);  // kept as it was without reset
    EXPECT_EQ(MP_UI_PrepareMaskBuffers(50, 50, 1), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetCombinedMaskBuffer(), combined);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 100);
    EXPECT_EQ(MP_UI_GetMaskBufferHeight(), 100);
    EXPECT_TRUE(allSelected(combined, 100 * 100));

    ASSERT_EQ(MP_UI_PrepareMaskBuffers(201, 100, 0), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 201);
    EXPECT_TRUE(allSelected(MP_UI_GetCombinedMaskBuffer(), 201 * 100));
    MP_UI_GetMaskImageBuffer()[201 * 100 * 3 - 1] = 1;
    MP_UI_GetCurrentMaskBuffer()[201 * 100 - 1] = 1;
}

TEST_F(Buffers, MaskSizeThatWrapsIn32BitsIsNotMistakenForASmallSet)
{
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(100, 100, 0), MP_SUCCESS);
    // 2^30 × 2^20 pixels is 0 in 32 bits; it must not reuse the 100 × 100 set.
    EXPECT_EQ(MP_UI_PrepareMaskBuffers(1 << 30, 1 << 20, 1), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_UI_GetCombinedMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskImageBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);
    EXPECT_EQ(MP_UI_PrepareMaskBuffers(0, 10, 1), MP_NORESOLUTION);
}

TEST_F(Buffers, MaskSetSurvivesVideoUnlessForced)
{
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(8, 8, 1), MP_SUCCESS);
    MP_UI_SetVideoProcessing(1);
    MP_UI_FreeMaskBuffers(0);
    EXPECT_NE(MP_UI_GetCombinedMaskBuffer(), nullptr);
    MP_UI_FreeMaskBuffers(1);
    EXPECT_EQ(MP_UI_GetCombinedMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferHeight(), 0);
}

TEST_F(Buffers, TransferBufferReplacesThePreviousBlock)
{
    auto* first = static_cast<unsigned char*>(MP_UI_AllocTransferBuffer(10, 10, 48));
    ASSERT_NE(first, nullptr);
    std::memset(first, 0, 600);
    EXPECT_EQ(MP_transfer_buffer, first);
    EXPECT_EQ(MP_transfer_width, 10);
    EXPECT_EQ(MP_transfer_height, 10);
    EXPECT_EQ(MP_transfer_bpp, 48);

    ASSERT_NE(MP_UI_AllocTransferBuffer(4, 3, 16), nullptr);
    EXPECT_EQ(MP_transfer_bpp, 16);
    EXPECT_EQ(MP_transfer_width, 4);

    EXPECT_EQ(MP_UI_AllocTransferBuffer(0, 3, 16), nullptr);
    EXPECT_EQ(MP_transfer_buffer, nullptr);
    EXPECT_EQ(MP_transfer_width, 0);
    EXPECT_EQ(MP_transfer_height, 0);
    EXPECT_EQ(MP_transfer_bpp, 0);
}

TEST_F(Buffers, GreyPlaneIsTheTruncatedMean)
{
    const unsigned short rgb[] = {65535, 65535, 65534, 3, 0, 0, 1, 1, 0};
    unsigned short grey[3] = {9, 9, 9};
    MP_RGB48ToGrey16(rgb, grey, 3, 1);
    EXPECT_EQ(grey[0], 65534);
    EXPECT_EQ(grey[1], 1);
    EXPECT_EQ(grey[2], 0);
    MP_RGB48ToGrey16(rgb, grey, 0, 1);
    MP_RGB48ToGrey16(nullptr, grey, 3, 1);
    EXPECT_EQ(grey[0], 65534);
}

TEST(SystemQueries, MemoryAndDisk)
{
    float total = 0, available = 0;
    MP_UI_GetSystemMemory(&total, &available);
    EXPECT_GT(total, 0.0f);
    EXPECT_GE(available, 1024.0f);
    MP_UI_GetSystemMemory(nullptr, nullptr);

    double totalGB = 0, freeGB = 0;
    MP_UI_GetDiskSpace("/", &totalGB, &freeGB);
    EXPECT_GT(totalGB, 0.0);
    EXPECT_LE(freeGB, totalGB);
    MP_UI_GetDiskSpace("/no/such/volume", &totalGB, &freeGB);
    EXPECT_EQ(totalGB, -1.0);
    EXPECT_EQ(freeGB, -1.0);
    MP_UI_GetDiskSpace(nullptr, &totalGB, nullptr);
    EXPECT_EQ(totalGB, -1.0);
}

}  // namespace
