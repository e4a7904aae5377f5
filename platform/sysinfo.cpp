/*
 * Asks Linux for memory, disk space and thread priority. The memory and disk queries first zero
 * their output and fill it only when the system answered, so a false return leaves zeros behind.
 * No state is kept between calls.
 */
#include "platform/sysinfo.h"

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

bool queryMemoryStatus(MemoryStatus& status)
{
    status = MemoryStatus{};
    FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f)
        return false;
    char line[256];
    unsigned long long totalKb = 0, availKb = 0;
    bool haveTotal = false, haveAvail = false;
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, "MemTotal: %llu kB", &totalKb) == 1)
            haveTotal = true;
        else if (std::sscanf(line, "MemAvailable: %llu kB", &availKb) == 1)
            haveAvail = true;
    }
    std::fclose(f);
    // Both lines must have been found, and a zero total would divide by zero below.
    if (!haveTotal || !haveAvail || totalKb == 0)
        return false;
    status.totalPhysical = static_cast<uint64_t>(totalKb) * 1024u;
    status.availablePhysical = static_cast<uint64_t>(availKb) * 1024u;
    // Clamped at 0, since the subtraction is unsigned. With 16000 bytes in all and 4000 available,
    // 12000 * 100 / 16000 gives 75.
    const uint64_t used = status.totalPhysical > status.availablePhysical ? status.totalPhysical - status.availablePhysical : 0;
    status.loadPercent = static_cast<uint32_t>(used * 100u / status.totalPhysical);
    return true;
}

bool queryDiskFreeBytes(const char* path, uint64_t& freeBytes)
{
    freeBytes = 0;
    if (!path || !*path)
        return false;
    struct statvfs s;
    if (statvfs(path, &s) != 0)
        return false;
    // f_bavail counts in units of f_frsize: 1000 blocks of 4096 bytes are 4096000 bytes.
    freeBytes = static_cast<uint64_t>(s.f_bavail) * static_cast<uint64_t>(s.f_frsize);
    return true;
}

bool queryDiskSpace(const char* path, DiskSpace& space)
{
    space = DiskSpace{};
    if (!path || !*path)
        return false;
    struct statvfs s;
    if (statvfs(path, &s) != 0)
        return false;
    const uint64_t unit = static_cast<uint64_t>(s.f_frsize);
    space.totalBytes = static_cast<uint64_t>(s.f_blocks) * unit;
    space.freeBytes = static_cast<uint64_t>(s.f_bfree) * unit;
    space.availableBytes = static_cast<uint64_t>(s.f_bavail) * unit;
    return true;
}

bool lowerCurrentThreadPriority()
{
    // On Linux a thread's nice value is its own; a process it spawns starts with it.
    // A thread already below that stays where it is.
    const id_t thread = id_t(::syscall(SYS_gettid));
    // -1 is a valid nice value as well as the error return, so only errno tells them apart and
    // must be cleared first.
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, thread);
    if (errno != 0) return false;
    // A higher nice value means less priority: 0 becomes 10, 15 stays.
    return current >= 10 || ::setpriority(PRIO_PROCESS, thread, 10) == 0;
}

}  // namespace platform
