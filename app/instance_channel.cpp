#include "app/instance_channel.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace instance_channel {

constexpr char kMagic[4] = {'Q', 'R', 'L', '1'};
constexpr int kHeaderBytes = 8;  // magic + 32-bit payload size
constexpr char kAck = '1';

QByteArray encode(const QStringList& arguments)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << arguments;
    QByteArray frame(kHeaderBytes, Qt::Uninitialized);
    std::memcpy(frame.data(), kMagic, 4);
    qToBigEndian<quint32>(quint32(payload.size()), frame.data() + 4);
    return frame + payload;
}

// Size of the whole frame once its header has arrived; 0 while it has not, -1 for a frame to refuse.
qint64 frameSize(const QByteArray& received)
{
    if (received.size() < kHeaderBytes) return 0;
    if (std::memcmp(received.constData(), kMagic, 4) != 0) return -1;
    const qint64 payload = qFromBigEndian<quint32>(received.constData() + 4);
    if (payload > CSingleInstanceChannel::kMaxMessageBytes) return -1;
    return kHeaderBytes + payload;
}

bool decode(const QByteArray& frame, QStringList& arguments)
{
    QDataStream in(frame.mid(kHeaderBytes));
    in.setVersion(QDataStream::Qt_6_0);
    in >> arguments;
    return in.status() == QDataStream::Ok && in.atEnd();
}

}  // namespace instance_channel

CSingleInstanceChannel::CSingleInstanceChannel(const QString& key, const QString& folder, QObject* parent)
    : QObject(parent)
{
    const QString dir = folder.isEmpty() ? PrivateFolder() : folder;
    if (dir.isEmpty() || !IsPrivateFolder(dir)) {
        m_strProblem = QStringLiteral("no private runtime folder");
        return;
    }
    m_strSocketPath = dir + QLatin1Char('/') + key;
    m_pLock = std::make_unique<QLockFile>(m_strSocketPath + QStringLiteral(".lock"));
    // The lock is held for the whole run: it must never count as stale because of its age, only when its
    // owner is gone.
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0)) {
        if (m_pLock->error() == QLockFile::LockFailedError) {
            m_bRunning = true;
        } else {
            m_strProblem = QStringLiteral("lock file cannot be created");
        }
        m_pLock.reset();
        return;
    }
    // The lock is ours: a socket left behind by a crashed owner goes.
    QLocalServer::removeServer(m_strSocketPath);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_strSocketPath)) {
        m_strProblem = server->errorString();
        delete server;
        m_pLock.reset();
        return;
    }
    m_pServer = server;
    connect(m_pServer, &QLocalServer::newConnection, this, &CSingleInstanceChannel::acceptConnections);
}

CSingleInstanceChannel::~CSingleInstanceChannel()
{
    if (m_pServer != nullptr) {
        m_pServer->close();  // removes the socket file
        delete m_pServer;
    }
    m_pLock.reset();  // unlock removes the lock file
}

void CSingleInstanceChannel::acceptConnections()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readSocket(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readSocket(socket);
    }
}

void CSingleInstanceChannel::readSocket(QLocalSocket* socket)
{
    // The bytes of a frame collect in the socket's own buffer until the whole frame is there.
    const QByteArray head = socket->peek(instance_channel::kHeaderBytes);
    const qint64 size = instance_channel::frameSize(head);
    if (size < 0) {
        socket->abort();
        return;
    }
    if (size == 0 || socket->bytesAvailable() < size) return;
    const QByteArray frame = socket->read(size);
    QStringList arguments;
    if (!instance_channel::decode(frame, arguments)) {
        socket->abort();
        return;
    }
    socket->write(&instance_channel::kAck, 1);
    socket->flush();
    socket->disconnectFromServer();
    emit messageAvailable(arguments);
}

bool CSingleInstanceChannel::SendMessage(const QStringList& arguments, int timeoutMs)
{
    if (!m_bRunning) return false;
    const QByteArray frame = instance_channel::encode(arguments);
    if (frame.size() - instance_channel::kHeaderBytes > kMaxMessageBytes) return false;
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The owner takes the lock a moment before it listens: try again until the deadline.
    for (;;) {
        socket.connectToServer(m_strSocketPath);
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 0)))) break;
        socket.abort();
        if (deadline.hasExpired()) return false;
        QThread::msleep(20);
    }
    socket.write(frame);
    while (socket.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket.waitForBytesWritten(int(deadline.remainingTime()))) return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime()))) return false;
    }
    char ack = 0;
    return socket.getChar(&ack) && ack == instance_channel::kAck;
}

QString CSingleInstanceChannel::PrivateFolder()
{
    // Qt makes the folder when XDG_RUNTIME_DIR is unset and refuses one owned by someone else.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return !dir.isEmpty() && IsPrivateFolder(dir) ? dir : QString();
}

bool CSingleInstanceChannel::IsPrivateFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != uint(::getuid())) return false;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    return (info.permissions() & others) == 0;
}
