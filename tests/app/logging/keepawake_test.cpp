// The keep-awake lock against a stand-in for systemd-logind on a private bus daemon, and without a bus.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <atomic>
#include <poll.h>
#include <unistd.h>

#include "app/logging/logging.h"
#include "tests/app/logging/fake_logind.h"

using namespace fake_logind;

TEST(KeepAwake, HoldsTheLogindLockUntilRestored)
{
    // Declared before any sleep call, because its lifetime keeps the system bus address pointed at
    // the private daemon.
    PrivateLogind bus;
    const QString started = bus.Start();
    // Three results are told apart: an empty string skips, "ok" goes on, and any other text fails
    // the assertion below and names the step that failed.
    if (started.isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
    ASSERT_EQ(started, "ok");
    FakeLogind* logind = bus.Logind();

    testing::internal::CaptureStdout();
    Helper::DiableOSSleep();
    const std::string disabled = testing::internal::GetCapturedStdout();
    EXPECT_EQ(disabled, "Helper::DiableOSSleep() -> Sleep disabled.\n");
    ASSERT_TRUE(Helper::IsOSSleepDisabled());
    EXPECT_EQ(logind->what, "sleep:idle");
    EXPECT_EQ(logind->mode, "block");
    ASSERT_GE(logind->readEnd.load(), 0);
    // LockReleased returns early only on hang-up, so a held lock costs the full 100 ms here. In
    // the check after the restore, 3000 is just an upper bound.
    EXPECT_FALSE(LockReleased(logind->readEnd, 100)) << "the lock must be held while the job runs";

    testing::internal::CaptureStdout();
    Helper::RestoreOSSleepState();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Helper::RestoreOSSleepState() -> Sleep state restored.\n");
    EXPECT_FALSE(Helper::IsOSSleepDisabled());
    EXPECT_TRUE(LockReleased(logind->readEnd, 3000));
}

TEST(KeepAwake, WithoutABusTheJobCarriesOn)
{
    EnvScope env("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quorrel-test-bus");
    testing::internal::CaptureStdout();
    Helper::DiableOSSleep();
    const std::string out = testing::internal::GetCapturedStdout();
    // With a start position of 0, rfind can match only at index 0, so this tests the beginning of
    // the text and leaves the reason after the colon open.
    EXPECT_EQ(out.rfind("Helper::DiableOSSleep() -> Sleep not disabled: ", 0), 0u) << out;
    EXPECT_FALSE(Helper::IsOSSleepDisabled());

    testing::internal::CaptureStdout();
    Helper::RestoreOSSleepState();
    // With no lock held, restoring must print nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

