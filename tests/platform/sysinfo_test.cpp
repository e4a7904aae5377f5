/*
 * Checks the memory, disk and thread-priority queries through relations that hold on any machine,
 * since the figures themselves differ. The priority test works in a thread of its own, so the
 * thread running the tests keeps its nice value.
 */
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/sysinfo.h"

TEST(PlatformSysinfo, MemoryStatusIsConsistent)
{
    platform::MemoryStatus m;
    ASSERT_TRUE(platform::queryMemoryStatus(m));
    EXPECT_GT(m.totalPhysical, 0u);
    EXPECT_LE(m.availablePhysical, m.totalPhysical);
    EXPECT_LE(m.loadPercent, 100u);
}

TEST(PlatformSysinfo, DiskFreeOfMissingPathIsUnknown)
{
    uint64_t bytes = 1;
    EXPECT_TRUE(platform::queryDiskFreeBytes("/", bytes));
    EXPECT_FALSE(platform::queryDiskFreeBytes("/no/such/folder/here", bytes));
    // A failed query writes 0, so the figure for "/" from the call before does not survive.
    EXPECT_EQ(bytes, 0u);
    EXPECT_FALSE(platform::queryDiskFreeBytes("", bytes));
}

// Only the thread that asks is lowered, to a nice value that still gets processor time under load (a thread
// of idle scheduling gets none), and a program it starts inherits the value.
TEST(PlatformSysinfo, LoweredThreadAloneYieldsAndItsChildrenInheritIt)
{
    // Linux keeps the nice value per thread, so the thread id is passed.
    const int own = ::getpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)));
    int lowered = 0, policy = -1;
    std::string childNice;
    std::thread worker([&] {
        // A failed assertion leaves only the lambda; policy then stays -1 and fails after the
        // join.
        ASSERT_TRUE(platform::lowerCurrentThreadPriority());
        lowered = ::getpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)));
        policy = ::sched_getscheduler(0);
        // Without arguments "nice" prints the value it inherited.
        if (FILE* child = ::popen("nice", "r")) {
            char text[32] = {};
            if (std::fgets(text, sizeof text, child) != nullptr) childNice = text;
            ::pclose(child);
        }
    });
    worker.join();
    // From 0 this expects 10, from 15 still 15.
    EXPECT_EQ(lowered, std::max(own, 10)) << "set, not added to the thread's value";
    EXPECT_EQ(policy, SCHED_OTHER);
    EXPECT_EQ(std::atoi(childNice.c_str()), lowered);
    EXPECT_EQ(::getpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid))), own) << "the asking thread alone";
}
