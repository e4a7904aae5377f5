#include "engine/core/buffers.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>
#include <vector>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/runtables.h"
#include "engine/core/settings/video.h"
#include "engine/core/tasks.h"
#include "platform/memory.h"
#include "platform/sysinfo.h"

namespace buffers {
namespace {

void* scratch = nullptr;

struct MaskSet {
    unsigned short* image = nullptr;     // RGB48, 3 samples per pixel
    unsigned short* combined = nullptr;  // 1 sample per pixel
    unsigned short* current = nullptr;   // 1 sample per pixel
    int width = 0;
    int height = 0;
};
MaskSet masks;

// a × b × c bytes, or 0 when the product is beyond what the allocator accepts (each factor is below 2^31,
// so a × b cannot wrap in 64 bits and the last step is checked by division).
uint64_t checkedBytes(uint64_t a, uint64_t b, uint64_t c)
{
    const uint64_t ab = a * b;
    if (c != 0 && ab > platform::kMaxAllocationBytes / c)
        return 0;
    return ab * c;
}

void freeMaskSet()
{
    platform::freeLarge(masks.image);
    platform::freeLarge(masks.combined);
    platform::freeLarge(masks.current);
    masks = MaskSet{};
}

struct FillShared {
    unsigned short* plane;
    int width;
};

// Fills whole rows of a 16-bit plane with 0xFFFF (fully selected); bands also spread the first touch of
// fresh pages over the workers.
void fillSelectedBand(TaskFuncParams t)
{
    const auto* s = static_cast<const FillShared*>(t.shared);
    const int64_t w = s->width;
    std::fill(s->plane + t.first_row * w, s->plane + t.end_row * w, static_cast<unsigned short>(0xFFFF));
}

void fillSelected(unsigned short* plane, int width, int height)
{
    FillShared shared{plane, width};
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    MP_MT_RunBands(fillSelectedBand, tmpl, height);
}

}  // namespace
}  // namespace buffers

using namespace buffers;

uint64_t MP_buffer_size = 0;

namespace buffers {
namespace {
uint64_t keptLimit = 0;  // the largest reserve asked for; the allocator keeps freed blocks up to it
}  // namespace
}  // namespace buffers

namespace buffers {
namespace {
std::atomic<int> refusals{0};
}  // namespace
}  // namespace buffers

void MP_RefuseNextAllocations(int count) { buffers::refusals.store(std::max(0, count)); }

bool MP_AllocationRefused()
{
    int left = buffers::refusals.load(std::memory_order_relaxed);
    while (left > 0) {
        if (buffers::refusals.compare_exchange_weak(left, left - 1))
            return true;
    }
    return false;
}

void* MP_GetBuffer(uint64_t size)
{
    if (MP_AllocationRefused())
        return nullptr;
    if (size <= MP_buffer_size)
        return scratch;
    platform::freeLarge(scratch);
    scratch = platform::allocLarge(size);
    // A failed request leaves no capacity behind: otherwise every later request up to the failed size
    // would get null for the rest of the session.
    MP_buffer_size = scratch ? size : 0;
    return scratch;
}

void MP_FreeBuffer()
{
    platform::freeLarge(scratch);
    scratch = nullptr;
    MP_buffer_size = 0;
}

void MP_ClearBuffer()
{
    if (MP_UI_GetVideoProcessing() == 0)
        MP_FreeBuffer();
}

void MP_TrimBuffer(uint64_t keepBytes)
{
    if (MP_buffer_size > keepBytes)
        MP_ClearBuffer();
}

namespace buffers {
namespace {

struct TouchShared {
    unsigned char* block;
    uint64_t bytes;
};

// Writes one byte of every 4 KiB page of the band's part of the block (page-sized bands), which faults the
// pages in on the worker that runs the band.
void touchBand(TaskFuncParams t)
{
    const auto* s = static_cast<const TouchShared*>(t.shared);
    constexpr uint64_t kPage = 4096;
    const uint64_t end = std::min<uint64_t>(s->bytes, uint64_t(t.end_row) * kPage);
    for (uint64_t at = uint64_t(t.first_row) * kPage; at < end; at += kPage)
        s->block[at] = 0;
}

}  // namespace
}  // namespace buffers

void MP_MT_TouchPages(void* block, uint64_t bytes)
{
    if (block == nullptr || bytes == 0)
        return;
    buffers::TouchShared shared{static_cast<unsigned char*>(block), bytes};
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    const uint64_t pages = (bytes + 4095) / 4096;
    MP_MT_RunBands(buffers::touchBand, tmpl, static_cast<int>(std::min<uint64_t>(pages, uint64_t(INT_MAX))));
}

int MP_ReserveWorkMemory(int width, int height, int images)
{
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    const uint64_t bytes = checkedBytes(static_cast<uint64_t>(width), static_cast<uint64_t>(height), 6);
    if (bytes == 0)
        return MP_OUTOFMEMORY;
    MP_ReadyRunTables();
    if (MP_BoxBlurReadyBuffers(width, height) != 0)
        return MP_OUTOFMEMORY;
    const uint64_t huge = platform::kHugePageBytes;
    if (bytes < huge)
        return MP_SUCCESS;  // small blocks come from the C library's heap, which keeps them itself
    const uint64_t capacity = (bytes + huge - 1) / huge * huge;
    float totalMB = 0.0f, availableMB = 0.0f;
    MP_UI_GetSystemMemory(&totalMB, &availableMB);
    const uint64_t allowed = static_cast<uint64_t>(static_cast<double>(availableMB) * 1048576.0 / 4.0);
    // The scratch comes first: a grown scratch leaves its old block to the kept ones. One a larger picture
    // left goes now rather than in the first render, whose operators would then fault in a fresh one.
    MP_TrimBuffer(kKeptScratchImages * bytes);
    const uint64_t scratchBytes = kReservedScratchImages * bytes;
    if (MP_buffer_size < scratchBytes && scratchBytes <= allowed) {
        void* grown = MP_GetBuffer(scratchBytes);
        if (!grown)
            return MP_OUTOFMEMORY;
        MP_MT_TouchPages(grown, scratchBytes);
    }
    const uint64_t asked = static_cast<uint64_t>(std::clamp(images, 1, kMaxReservedImages));
    const uint64_t wanted = std::min<uint64_t>(asked * capacity, allowed / capacity * capacity);
    if (wanted < capacity)
        return MP_SUCCESS;  // too little memory to keep even one image: runs allocate as before
    keptLimit = std::max(keptLimit, wanted);
    platform::setKeptLargeBytes(keptLimit);
    // Blocks kept for another picture size give way, so this size's blocks are kept when they are freed below.
    platform::makeKeptRoom(capacity, wanted);
    void* blocks[kMaxReservedImages] = {};
    const int count = static_cast<int>(wanted / capacity);
    int result = MP_SUCCESS;
    for (int i = 0; i < count; ++i) {
        blocks[i] = platform::allocLarge(bytes);
        if (!blocks[i]) {
            result = MP_OUTOFMEMORY;
            break;
        }
        MP_MT_TouchPages(blocks[i], capacity);
    }
    for (void* block : blocks)
        platform::freeLarge(block);
    return result;
}

namespace buffers {
namespace {

// The operators' blocks that hold memory, the bytes they hold and the number of outermost runs so far.
struct OperatorBlocks {
    std::mutex mutex;
    std::vector<MP_OperatorBlock*> held;
    uint64_t bytes = 0;
    std::atomic<uint64_t> runs{1};
};

OperatorBlocks& operatorBlocks()
{
    // Never destroyed: threads' blocks go at their exit, after the statics of the main thread maybe.
    static OperatorBlocks* blocks = new OperatorBlocks;
    return *blocks;
}

// Frees the slot's block and takes it off the list. The caller holds the lock.
void dropBlock(OperatorBlocks& o, MP_OperatorBlock& slot)
{
    if (slot.data == nullptr)
        return;
    platform::freeLarge(slot.data);
    o.bytes -= slot.size;
    o.held.erase(std::find(o.held.begin(), o.held.end(), &slot));
    slot.data = nullptr;
    slot.size = 0;
}

}  // namespace
}  // namespace buffers

void* MP_OperatorBlockGet(MP_OperatorBlock& slot, uint64_t bytes)
{
    if (MP_AllocationRefused())
        return nullptr;
    OperatorBlocks& o = operatorBlocks();
    slot.lastRun.store(o.runs.load(std::memory_order_relaxed), std::memory_order_relaxed);
    bytes = std::max<uint64_t>(bytes, 1);
    if (bytes <= slot.size)
        return slot.data;
    std::lock_guard lock(o.mutex);
    dropBlock(o, slot);
    slot.data = platform::allocLarge(bytes);
    if (slot.data == nullptr)
        return nullptr;
    slot.size = bytes;
    ++slot.generation;
    o.held.push_back(&slot);
    o.bytes += bytes;
    return slot.data;
}

void MP_OperatorBlockFree(MP_OperatorBlock& slot)
{
    OperatorBlocks& o = operatorBlocks();
    std::lock_guard lock(o.mutex);
    dropBlock(o, slot);
}

void MP_TrimOperatorBlocks()
{
    OperatorBlocks& o = operatorBlocks();
    const uint64_t run = o.runs.fetch_add(1, std::memory_order_relaxed) + 1;
    bool dropped = false;
    {
        std::lock_guard lock(o.mutex);
        const uint64_t budget = std::max(keptLimit, kMinKeptOperatorBytes);
        if (o.bytes <= budget)
            return;
        std::vector<MP_OperatorBlock*> oldest = o.held;
        std::sort(oldest.begin(), oldest.end(), [](const MP_OperatorBlock* a, const MP_OperatorBlock* b) {
            return a->lastRun.load(std::memory_order_relaxed) < b->lastRun.load(std::memory_order_relaxed);
        });
        for (MP_OperatorBlock* slot : oldest) {
            if (o.bytes <= budget || slot->lastRun.load(std::memory_order_relaxed) + 1 >= run)
                break;
            dropBlock(o, *slot);
            dropped = true;
        }
    }
    // Operators that stopped running left their vectors' pages in the C library's heaps as well.
    if (dropped)
        platform::releaseFreeHeap();
}

uint64_t MP_OperatorBlockBytes()
{
    OperatorBlocks& o = operatorBlocks();
    std::lock_guard lock(o.mutex);
    return o.bytes;
}

int MP_UI_PrepareMaskBuffers(int width, int height, int reset)
{
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    // 64-bit pixel counts: a 32-bit product could wrap and keep a set that is too small.
    const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    const uint64_t held = static_cast<uint64_t>(masks.width) * static_cast<uint64_t>(masks.height);
    if (masks.image && masks.combined && masks.current && pixels <= held) {
        if (reset != 0)
            fillSelected(masks.combined, masks.width, masks.height);
        return MP_SUCCESS;
    }
    freeMaskSet();
    masks.image = static_cast<unsigned short*>(platform::allocLarge(checkedBytes(width, height, 6)));
    masks.combined = static_cast<unsigned short*>(platform::allocLarge(checkedBytes(width, height, 2)));
    masks.current = static_cast<unsigned short*>(platform::allocLarge(checkedBytes(width, height, 2)));
    if (!masks.image || !masks.combined || !masks.current) {
        freeMaskSet();
        return MP_OUTOFMEMORY;
    }
    masks.width = width;
    masks.height = height;
    fillSelected(masks.combined, width, height);
    return MP_SUCCESS;
}

unsigned short* MP_UI_GetMaskImageBuffer() { return masks.image; }
unsigned short* MP_UI_GetCombinedMaskBuffer() { return masks.combined; }
unsigned short* MP_UI_GetCurrentMaskBuffer() { return masks.current; }
int MP_UI_GetMaskBufferWidth() { return masks.width; }
int MP_UI_GetMaskBufferHeight() { return masks.height; }

void MP_UI_FreeMaskBuffers(int force)
{
    if (force == 0 && MP_UI_GetVideoProcessing() != 0)
        return;
    freeMaskSet();
}

void* MP_transfer_buffer = nullptr;
int MP_transfer_width = 0;
int MP_transfer_height = 0;
int MP_transfer_bpp = 0;

void MP_UI_EmptyTransferBuffer()
{
    platform::freeLarge(MP_transfer_buffer);
    MP_transfer_buffer = nullptr;
    MP_transfer_width = 0;
    MP_transfer_height = 0;
    MP_transfer_bpp = 0;
}

void* MP_UI_AllocTransferBuffer(int width, int height, int bitsPerPixel)
{
    MP_UI_EmptyTransferBuffer();
    const int bytesPerPixel = bitsPerPixel / 8;
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return nullptr;
    void* block = platform::allocLarge(checkedBytes(width, height, bytesPerPixel));
    if (!block)
        return nullptr;
    MP_transfer_buffer = block;
    MP_transfer_width = width;
    MP_transfer_height = height;
    MP_transfer_bpp = bitsPerPixel;
    return block;
}

void MP_RGB48ToGrey16(const unsigned short* source, unsigned short* destination, int width, int height)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    const int64_t pixels = static_cast<int64_t>(width) * height;
    for (int64_t i = 0; i < pixels; ++i) {
        const unsigned short* p = source + 3 * i;
        destination[i] = static_cast<unsigned short>((p[0] + p[1] + p[2]) / 3);
    }
}

void MP_UI_GetSystemMemory(float* totalMB, float* availableMB)
{
    platform::MemoryStatus status;
    platform::queryMemoryStatus(status);  // zeros when unknown
    const float total = static_cast<float>(static_cast<double>(status.totalPhysical) / 1048576.0);
    const float available = static_cast<float>(static_cast<double>(status.availablePhysical) / 1048576.0);
    if (totalMB)
        *totalMB = total;
    if (availableMB)
        *availableMB = std::max(available, 1024.0f);
}

void MP_UI_GetDiskSpace(const char* path, double* totalGB, double* freeGB)
{
    platform::DiskSpace space;
    const bool known = platform::queryDiskSpace(path, space);
    const double gib = 1073741824.0;
    if (totalGB)
        *totalGB = known ? static_cast<double>(space.totalBytes) / gib : -1.0;
    if (freeGB)
        *freeGB = known ? static_cast<double>(space.freeBytes) / gib : -1.0;
}
