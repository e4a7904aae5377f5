#pragma once
// Large pixel buffers (a 24-megapixel picture is 144 MB) are touched page by page when they are first
// written, and on a virtual machine every first touch of a 4 KB page is expensive; on transparent huge
// pages the same buffer takes a five-hundredth of the faults. The C library's allocator advises huge pages
// for its large blocks only when told so at process start (GLIBC_TUNABLES=glibc.malloc.hugetlb=1), so the
// program starts itself once more with that setting unless its environment already says how the
// allocator should treat huge pages (a setting the user made is kept).
#include <optional>
#include <string>

namespace platform {

// The tunables value to start with, given the current one (null when unset); nothing when the current one
// already decides about huge pages.
std::optional<std::string> TunablesWithHugePages(const char* current);

// Starts the running program again (same arguments, same process) with huge-page advice. Returns when no
// restart is needed or when it failed, with the environment as it was.
void RestartWithHugePageAllocation(char** argv);

}  // namespace platform
