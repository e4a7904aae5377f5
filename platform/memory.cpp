#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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
    // Blocks of allocLargeFilled16 mapped from a pattern file, and the pattern files by their value.
    std::unordered_map<void*, uint64_t> mapped;
    std::vector<std::pair<uint16_t, int>> patterns;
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

// A memory file of kHugePageBytes whose every 16-bit value is value, made once per value; -1 when the
// system has none. The caller holds the lock.
int patternFile(LargeBlocks& b, uint16_t value)
{
    for (const auto& [v, fd] : b.patterns)
        if (v == value)
            return fd;
    const int fd = memfd_create("fill", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    void* page = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(kHugePageBytes)) == 0)
        page = mmap(nullptr, kHugePageBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (page == MAP_FAILED) {
        close(fd);
        return -1;
    }
    std::fill_n(static_cast<uint16_t*>(page), kHugePageBytes / 2, value);
    munmap(page, kHugePageBytes);
    b.patterns.emplace_back(value, fd);
    return fd;
}

// Every 16-bit value of [block, block + bytes) set to value; an odd last byte gets the value's first byte.
void fill16(void* block, uint64_t bytes, uint16_t value)
{
    std::fill_n(static_cast<uint16_t*>(block), bytes / 2, value);
    if (bytes % 2 != 0)
        std::memcpy(static_cast<unsigned char*>(block) + bytes - 1, &value, 1);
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

void* allocLargeFilled16(uint64_t bytes, uint16_t value)
{
    if (bytes == 0 || bytes > kMaxAllocationBytes)
        return nullptr;
    if (bytes >= kHugePageBytes) {
        // A reserved range, then the pattern file mapped privately over each of its 2 MiB pieces: a read
        // shares the file's page, the first write to a page copies it into a page of the process.
        const uint64_t capacity = largeBlockCapacity(bytes);
        LargeBlocks& b = large();
        std::lock_guard lock(b.mutex);
        const int fd = patternFile(b, value);
        void* range = fd < 0 ? MAP_FAILED
                             : mmap(nullptr, static_cast<size_t>(capacity), PROT_NONE,
                                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (range != MAP_FAILED) {
            auto* base = static_cast<unsigned char*>(range);
            bool mappedAll = true;
            for (uint64_t at = 0; at < capacity && mappedAll; at += kHugePageBytes)
                mappedAll = mmap(base + at, static_cast<size_t>(kHugePageBytes), PROT_READ | PROT_WRITE,
                                 MAP_PRIVATE | MAP_FIXED, fd, 0) != MAP_FAILED;
            if (mappedAll) {
                b.mapped[range] = capacity;
                return range;
            }
            munmap(range, static_cast<size_t>(capacity));
        }
    }
    // Small blocks, and a system that maps no pattern: the values written.
    void* block = allocLarge(bytes);
    if (block)
        fill16(block, bytes, value);
    return block;
}

void freeLarge(void* block)
{
    if (!block)
        return;
    LargeBlocks& b = large();
    std::lock_guard lock(b.mutex);
    if (const auto it = b.mapped.find(block); it != b.mapped.end()) {
        munmap(block, static_cast<size_t>(it->second));
        b.mapped.erase(it);
        return;
    }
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

void releaseFreeHeap() { malloc_trim(0); }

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
