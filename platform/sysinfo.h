#pragma once
// Memory, disk and thread-priority calls of the operating system.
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

struct DiskSpace {
    uint64_t totalBytes = 0;      // size of the file system
    uint64_t freeBytes = 0;       // all free bytes, the part reserved for the system included
    uint64_t availableBytes = 0;  // free bytes an unprivileged user may fill
};

// Sizes of the file system holding path (UTF-8, an existing file or folder); false (and zeros) when the
// path is empty or cannot be queried.
bool queryDiskSpace(const char* path, DiskSpace& space);

// Lets the calling thread, and every process it starts from now on, yield to the rest of the program
// (nice 10, or its own value where that is lower still) without being held back altogether while other work keeps the processors busy, as a thread of
// "idle" priority is on Linux. False when the system refuses.
bool lowerCurrentThreadPriority();

}  // namespace platform
