#include "platform/memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// Large blocks handed out (their rounded capacities) and freed large blocks kept for the next request
// they fit, up to keptLimit bytes in all.
struct LargeBlocks {
    std::mutex mutex;
    std::unordered_map<void*, uint64_t> live;
    std::vector<std::pair<void*, uint64_t>> kept;
    uint64_t keptBytes = 0;
    uint64_t keptLimit = 0;
};

LargeBlocks& large()
{
    // Never destroyed: blocks may still be freed from other statics' destructors at exit.
    static LargeBlocks* blocks = new LargeBlocks;
    return *blocks;
}

// Frees kept blocks, largest first, until at most limit bytes are kept. The caller holds the lock.
void shrinkKept(LargeBlocks& b, uint64_t limit)
{
    std::sort(b.kept.begin(), b.kept.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
    while (b.keptBytes > limit && !b.kept.empty()) {
        b.keptBytes -= b.kept.back().second;
        std::free(b.kept.back().first);
        b.kept.pop_back();
    }
}

}  // namespace

void* allocLarge(uint64_t bytes)
{
    if (bytes == 0 || bytes > kMaxAllocationBytes)
        return nullptr;
    if (bytes < kHugePageBytes)
        return std::malloc(static_cast<size_t>(bytes));
    const uint64_t capacity = largeBlockCapacity(bytes);
    LargeBlocks& b = large();
    {
        // The smallest kept block that holds the request, unless it is more than twice as large: a
        // picture-sized block is not spent on a small table.
        std::lock_guard lock(b.mutex);
        auto best = b.kept.end();
        for (auto it = b.kept.begin(); it != b.kept.end(); ++it)
            if (it->second >= capacity && it->second <= 2 * capacity && (best == b.kept.end() || it->second < best->second))
                best = it;
        if (best != b.kept.end()) {
            void* block = best->first;
            b.keptBytes -= best->second;
            b.live[block] = best->second;
            b.kept.erase(best);
            return block;
        }
    }
    void* block = std::aligned_alloc(static_cast<size_t>(kHugePageBytes), static_cast<size_t>(capacity));
    if (!block) {
        // The kept blocks are memory the system could have given: they go, and the request is tried again.
        std::lock_guard lock(b.mutex);
        if (b.keptBytes == 0)
            return nullptr;
        shrinkKept(b, 0);
        block = std::aligned_alloc(static_cast<size_t>(kHugePageBytes), static_cast<size_t>(capacity));
        if (!block)
            return nullptr;
    }
    std::lock_guard lock(b.mutex);
    b.live[block] = capacity;
    return block;
}

void freeLarge(void* block)
{
    if (!block)
        return;
    LargeBlocks& b = large();
    std::lock_guard lock(b.mutex);
    const auto it = b.live.find(block);
    if (it == b.live.end()) {
        std::free(block);
        return;
    }
    const uint64_t capacity = it->second;
    b.live.erase(it);
    if (b.keptBytes + capacity <= b.keptLimit) {
        b.kept.emplace_back(block, capacity);
        b.keptBytes += capacity;
    } else {
        std::free(block);
    }
}

void setKeptLargeBytes(uint64_t limit)
{
    LargeBlocks& b = large();
    std::lock_guard lock(b.mutex);
    b.keptLimit = limit;
    shrinkKept(b, limit);
}

void raiseKeptLargeBytes(uint64_t limit)
{
    LargeBlocks& b = large();
    std::lock_guard lock(b.mutex);
    b.keptLimit = std::max(b.keptLimit, limit);
}

void makeKeptRoom(uint64_t capacity, uint64_t room)
{
    LargeBlocks& b = large();
    std::lock_guard lock(b.mutex);
    const auto fits = [&](uint64_t kept) { return kept >= capacity && kept <= 2 * capacity; };
    uint64_t fitting = 0;
    for (const auto& block : b.kept)
        fitting += fits(block.second) ? block.second : 0;
    std::sort(b.kept.begin(), b.kept.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
    for (size_t i = b.kept.size(); i-- > 0 && b.keptBytes - fitting + room > b.keptLimit;) {
        if (fits(b.kept[i].second))
            continue;
        b.keptBytes -= b.kept[i].second;
        std::free(b.kept[i].first);
        b.kept.erase(b.kept.begin() + static_cast<ptrdiff_t>(i));
    }
}

uint64_t keptLargeBytes()
{
    LargeBlocks& b = large();
    std::lock_guard lock(b.mutex);
    return b.keptBytes;
}

void faultInPages(void* block, uint64_t bytes)
{
    if (!block || bytes == 0)
        return;
    constexpr uintptr_t kPage = 4096;
    const uintptr_t begin = reinterpret_cast<uintptr_t>(block) & ~(kPage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes + kPage - 1) & ~(kPage - 1);
#ifdef MADV_POPULATE_WRITE
    if (madvise(reinterpret_cast<void*>(begin), static_cast<size_t>(end - begin), MADV_POPULATE_WRITE) == 0)
        return;
#endif
    // A system without the advice: one byte of each page written back as it was.
    const uintptr_t start = reinterpret_cast<uintptr_t>(block);
    for (uintptr_t page = begin; page < end; page += kPage) {
        auto* b = reinterpret_cast<volatile unsigned char*>(std::max(page, start));
        *b = *b;
    }
}

// Zeroed blocks come straight from the C library (never from the kept ones, whose pages hold old data)
// and are not registered, so freeLarge hands them back to it.
void* allocLargeZeroed(uint64_t bytes)
{
    if (bytes == 0 || bytes > kMaxAllocationBytes)
        return nullptr;
    return std::calloc(1, static_cast<size_t>(bytes));
}

}  // namespace platform
