#pragma once
// Memory and disk queries of the operating system.
#include <cstdint>

namespace platform {

struct MemoryStatus {
    uint64_t totalPhysical = 0;      // bytes
    uint64_t availablePhysical = 0;  // bytes the system can hand out without swapping (MemAvailable)
    uint32_t loadPercent = 0;        // 100 * (1 - available / total)
};

// Reads /proc/meminfo; returns false (and zeros) when it cannot be read.
bool queryMemoryStatus(MemoryStatus& status);

// Free bytes for an unprivileged user on the file system holding path (UTF-8); false when unknown.
bool queryDiskFreeBytes(const char* path, uint64_t& freeBytes);

}  // namespace platform
