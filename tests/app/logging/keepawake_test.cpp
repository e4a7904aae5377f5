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

namespace {

// Answers Inhibit with the write end of a pipe and keeps the read end: the lock is held exactly while
// some process keeps a write end open, as logind holds its lock while the returned descriptor is open.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    ~FakeLogind() override
    {
        if (readEnd >= 0) ::close(readEnd);
    }

    std::atomic<int> readEnd{-1};
    QString what;
    QString mode;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& whatArg, const QString&, const QString&, const QString& modeArg)
    {
        what = whatArg;
        mode = modeArg;
        int fds[2];
        if (::pipe(fds) != 0) return QDBusUnixFileDescriptor();
        readEnd = fds[0];
        QDBusUnixFileDescriptor lock(fds[1]);  // keeps a copy
        ::close(fds[1]);
        return lock;
    }
};

// True when every write end of the pipe is closed (the read end reports hang-up), within the time.
bool LockReleased(int readEnd, int waitMs)
{
    QElapsedTimer timer;
    timer.start();
    do {
        pollfd p{readEnd, POLLIN, 0};
        if (::poll(&p, 1, 20) > 0 && (p.revents & POLLHUP)) return true;
    } while (timer.elapsed() < waitMs);
    return false;
}

class EnvScope {
public:
    EnvScope(const char* name, const QByteArray& value) : m_Name(name), m_Old(qgetenv(name)), m_bHad(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvScope()
    {
        if (m_bHad)
            qputenv(m_Name, m_Old);
        else
            qunsetenv(m_Name);
    }

private:
    const char* m_Name;
    QByteArray m_Old;
    bool m_bHad;
};

}  // namespace

TEST(KeepAwake, HoldsTheLogindLockUntilRestored)
{
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
    QProcess bus;
    bus.start(daemon, {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    ASSERT_TRUE(bus.waitForStarted(5000));
    ASSERT_TRUE(bus.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());

    QThread serviceThread;
    serviceThread.start();
    auto* logind = new FakeLogind;
    logind->moveToThread(&serviceThread);
    {
        QDBusConnection service = QDBusConnection::connectToBus(address, "fake-logind");
        ASSERT_TRUE(service.isConnected());
        ASSERT_TRUE(service.registerObject("/org/freedesktop/login1", logind, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService("org.freedesktop.login1"));

        EnvScope env("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
        testing::internal::CaptureStdout();
        Helper::DiableOSSleep();
        const std::string disabled = testing::internal::GetCapturedStdout();
        EXPECT_EQ(disabled, "Helper::DiableOSSleep() -> Sleep disabled.\n");
        ASSERT_TRUE(Helper::IsOSSleepDisabled());
        EXPECT_EQ(logind->what, "sleep:idle");
        EXPECT_EQ(logind->mode, "block");
        ASSERT_GE(logind->readEnd.load(), 0);
        EXPECT_FALSE(LockReleased(logind->readEnd, 100)) << "the lock must be held while the job runs";

        testing::internal::CaptureStdout();
        Helper::RestoreOSSleepState();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Helper::RestoreOSSleepState() -> Sleep state restored.\n");
        EXPECT_FALSE(Helper::IsOSSleepDisabled());
        EXPECT_TRUE(LockReleased(logind->readEnd, 3000));
        service.unregisterService("org.freedesktop.login1");
    }
    QDBusConnection::disconnectFromBus("fake-logind");
    serviceThread.quit();
    serviceThread.wait();
    delete logind;
    bus.kill();
    bus.waitForFinished(5000);
}

TEST(KeepAwake, WithoutABusTheJobCarriesOn)
{
    EnvScope env("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quorrel-test-bus");
    testing::internal::CaptureStdout();
    Helper::DiableOSSleep();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Helper::DiableOSSleep() -> Sleep not disabled: ", 0), 0u) << out;
    EXPECT_FALSE(Helper::IsOSSleepDisabled());

    testing::internal::CaptureStdout();
    Helper::RestoreOSSleepState();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

#include "keepawake_test.moc"
