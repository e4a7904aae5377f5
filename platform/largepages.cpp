#include "platform/largepages.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {

std::optional<std::string> TunablesWithHugePages(const char* current)
{
    static constexpr char kSetting[] = "glibc.malloc.hugetlb=";
    if (current == nullptr || *current == '\0')
        return std::string(kSetting) + "1";
    // Tunables are colon-separated name=value pairs.
    const std::string value(current);
    for (size_t start = 0; start <= value.size();) {
        const size_t end = std::min(value.find(':', start), value.size());
        if (value.compare(start, std::strlen(kSetting), kSetting) == 0)
            return std::nullopt;
        start = end + 1;
    }
    return value + ":" + kSetting + "1";
}

void RestartWithHugePageAllocation(char** argv)
{
    const char* found = std::getenv("GLIBC_TUNABLES");
    const std::optional<std::string> wanted = TunablesWithHugePages(found);
    if (!wanted || argv == nullptr || argv[0] == nullptr)
        return;
    const std::optional<std::string> before = found ? std::optional<std::string>(found) : std::nullopt;
    if (::setenv("GLIBC_TUNABLES", wanted->c_str(), 1) != 0)
        return;
    ::execv("/proc/self/exe", argv);
    // Still here: the restart failed, so the program runs as it is.
    if (before)
        ::setenv("GLIBC_TUNABLES", before->c_str(), 1);
    else
        ::unsetenv("GLIBC_TUNABLES");
}

}  // namespace platform
