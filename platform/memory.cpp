#include "platform/memory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform {

void* allocLarge(uint64_t bytes)
{
    if (bytes == 0 || bytes > kMaxAllocationBytes)
        return nullptr;
    if (bytes < kHugePageBytes)
        return std::malloc(static_cast<size_t>(bytes));
    const uint64_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    void* block = std::aligned_alloc(static_cast<size_t>(kHugePageBytes), static_cast<size_t>(rounded));
    if (block)
        madvise(block, static_cast<size_t>(rounded), MADV_HUGEPAGE);  // advice only: failure is harmless
    return block;
}

void* allocLargeZeroed(uint64_t bytes)
{
    if (bytes == 0 || bytes > kMaxAllocationBytes)
        return nullptr;
    void* block = std::calloc(1, static_cast<size_t>(bytes));
    if (block && bytes >= 2 * kHugePageBytes) {
        const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
        const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) / kHugePageBytes * kHugePageBytes;
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), static_cast<size_t>(end - begin), MADV_HUGEPAGE);
    }
    return block;
}

void freeLarge(void* block) { std::free(block); }

}  // namespace platform
