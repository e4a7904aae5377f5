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

void freeLarge(void* block) { std::free(block); }

}  // namespace platform
