#pragma once
// A stand-in for systemd-logind on a private bus daemon, for tests of the keep-awake lock: the daemon,
// the service answering Inhibit, and a check that the lock's descriptor was released.
#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <poll.h>
#include <unistd.h>

namespace fake_logind {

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
inline bool LockReleased(int readEnd, int waitMs)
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


// A private bus daemon with the stand-in logind registered on it, served from a thread of its own; the
// system bus address points at it while the object lives. Start reports what failed, empty on success.
class PrivateLogind {
public:
    PrivateLogind() = default;
    ~PrivateLogind()
    {
        m_pEnv.reset();
        if (m_bRegistered) QDBusConnection(kConnection).unregisterService("org.freedesktop.login1");
        QDBusConnection::disconnectFromBus(kConnection);
        m_Thread.quit();
        m_Thread.wait();
        delete m_pLogind;
        m_Bus.kill();
        m_Bus.waitForFinished(5000);
    }
    PrivateLogind(const PrivateLogind&) = delete;
    PrivateLogind& operator=(const PrivateLogind&) = delete;

    // Empty when dbus-daemon is not installed (the caller skips), "ok" on success, else what failed.
    QString Start()
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty()) return QString();
        m_Bus.start(daemon, {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (!m_Bus.waitForStarted(5000) || !m_Bus.waitForReadyRead(5000)) return "dbus-daemon did not start";
        m_strAddress = QString::fromUtf8(m_Bus.readLine()).trimmed();
        if (m_strAddress.isEmpty()) return "dbus-daemon printed no address";
        m_Thread.start();
        m_pLogind = new FakeLogind;
        m_pLogind->moveToThread(&m_Thread);
        QDBusConnection service = QDBusConnection::connectToBus(m_strAddress, kConnection);
        if (!service.isConnected()) return "no connection to the private bus";
        if (!service.registerObject("/org/freedesktop/login1", m_pLogind, QDBusConnection::ExportAllSlots) ||
            !service.registerService("org.freedesktop.login1")) {
            return "the stand-in logind could not register";
        }
        m_bRegistered = true;
        m_pEnv = std::make_unique<EnvScope>("DBUS_SYSTEM_BUS_ADDRESS", m_strAddress.toUtf8());
        return "ok";
    }

    FakeLogind* Logind() const { return m_pLogind; }

private:
    static constexpr const char* kConnection = "fake-logind";
    QProcess m_Bus;
    QString m_strAddress;
    QThread m_Thread;
    FakeLogind* m_pLogind = nullptr;
    bool m_bRegistered = false;
    std::unique_ptr<EnvScope> m_pEnv;
};

}  // namespace fake_logind
