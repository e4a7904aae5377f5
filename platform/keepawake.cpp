#include "platform/keepawake.h"

#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QString>
#include <QVariant>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace keepawake {

QString systemBusAddress()
{
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    return address.isEmpty() ? QStringLiteral("unix:path=/run/dbus/system_bus_socket") : address;
}

// Each call opens its own private connection, so a test bus set in the environment is honoured and no
// connection stays open between jobs.
QString connectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("quorrel-keepawake-%1").arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace keepawake

int acquireSleepInhibitor(const char* who, const char* why, std::string& error, int timeoutMs)
{
    const QString name = keepawake::connectionName();
    int fd = -1;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(keepawake::systemBusAddress(), name);
        if (!bus.isConnected()) {
            error = "no system bus: " + bus.lastError().message().toStdString();
        } else {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
            call << QStringLiteral("sleep:idle") << QString::fromUtf8(who) << QString::fromUtf8(why)
                 << QStringLiteral("block");
            const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
            if (reply.type() != QDBusMessage::ReplyMessage) {
                error = "inhibit refused: " + reply.errorMessage().toStdString();
            } else if (reply.arguments().isEmpty() ||
                       !reply.arguments().first().canConvert<QDBusUnixFileDescriptor>()) {
                error = "inhibit reply without a file descriptor";
            } else {
                const auto lock = qvariant_cast<QDBusUnixFileDescriptor>(reply.arguments().first());
                // The reply's descriptor closes with the reply; the lock needs a copy of its own.
                if (lock.isValid()) fd = ::fcntl(lock.fileDescriptor(), F_DUPFD_CLOEXEC, 0);
                if (fd < 0) error = "inhibit reply with an unusable file descriptor";
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return fd;
}

void releaseSleepInhibitor(int fd)
{
    if (fd >= 0) ::close(fd);
}

}  // namespace platform
