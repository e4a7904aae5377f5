#pragma once
// For tests that narrow the process's processor affinity mask.
#include <sched.h>

namespace test_support {

// The first `want` processors of `set`.
inline cpu_set_t FirstProcessorsOf(const cpu_set_t& set, int want)
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    for (int cpu = 0, n = 0; cpu < CPU_SETSIZE && n < want; ++cpu)
        if (CPU_ISSET(cpu, &set)) {
            CPU_SET(cpu, &mask);
            ++n;
        }
    return mask;
}

}  // namespace test_support
