#include "app/instance_channel.h"

#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>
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
    if (!received.startsWith(QByteArrayView(kMagic, 4))) return -1;
    const qint64 payload = qFromBigEndian<quint32>(received.constData() + 4);
    if (payload > CSingleInstanceChannel::kMaxMessageBytes) return -1;
    return kHeaderBytes + payload;
}

// The argument list as QDataStream writes it: a 32-bit count, then each string as its 32-bit byte length
// (0xFFFFFFFF for a null string) and UTF-16 text. The count is checked against the bytes that are there
// before anything is reserved: every string takes at least its four length bytes.
bool decode(const QByteArray& frame, QStringList& arguments)
{
    const QByteArray payload = frame.mid(kHeaderBytes);
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || qint64(count) > (payload.size() - 4) / 4) return false;
    arguments.clear();
    arguments.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        QString argument;
        in >> argument;  // reads long strings in pieces, never more than the stream holds
        if (in.status() != QDataStream::Ok) return false;
        arguments.append(argument);
    }
    return in.atEnd();
}

// True when a server answers on path within timeoutMs. The owner takes its lock a moment before it
// listens, so a refused connection is tried again until the time is up.
bool serverAnswers(const QString& path, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(path);
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            socket.abort();
            return true;
        }
        socket.abort();
        if (deadline.hasExpired()) return false;
        QThread::msleep(20);
    }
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
    // A lock file is always a regular file; a pipe or device in its place would block the lock's reader,
    // and a link could lead anywhere. Neither names an owner, so it goes.
    const QString lockPath = m_strSocketPath + QStringLiteral(".lock");
    struct stat lockInfo {};
    const bool entry = ::lstat(QFile::encodeName(lockPath).constData(), &lockInfo) == 0;
    // A folder is not removed (it may hold anything): no lock can be taken, the program runs alone.
    if (entry && S_ISDIR(lockInfo.st_mode)) {
        m_strProblem = QStringLiteral("the lock file is a folder");
        return;
    }
    if (entry && !S_ISREG(lockInfo.st_mode)) ::unlink(QFile::encodeName(lockPath).constData());
    m_pLock = std::make_unique<QLockFile>(lockPath);
    // The lock is held for the whole run: it must never count as stale because of its age, only when its
    // owner is gone.
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0)) {
        if (m_pLock->error() != QLockFile::LockFailedError) {
            m_strProblem = QStringLiteral("lock file cannot be created");
            m_pLock.reset();
            return;
        }
        // Someone holds the lock, or a lock file is there that names no live owner here (empty, garbage,
        // another machine's). Only a server that answers confirms an owner; without one the lock is stale
        // and is removed, which the system refuses while a live process holds it.
        if (instance_channel::serverAnswers(m_strSocketPath, kOwnerProbeMs) || !m_pLock->removeStaleLockFile() ||
            !m_pLock->tryLock(0)) {
            m_bRunning = true;
            m_pLock.reset();
            return;
        }
    }
    // The lock is ours: a socket left behind by a crashed owner goes.
    if (!Listen()) {
        m_pLock.reset();
        return;
    }
    // The server may stop listening (Qt closes it when accepting fails, someone removes its file): it is
    // checked regularly and listens again.
    m_pHealthTimer = new QTimer(this);
    m_pHealthTimer->setInterval(kHealthCheckMs);
    connect(m_pHealthTimer, &QTimer::timeout, this, &CSingleInstanceChannel::checkServer);
    m_pHealthTimer->start();
}

bool CSingleInstanceChannel::Listen()
{
    if (m_pServer != nullptr) {
        m_pServer->close();
        m_pServer->deleteLater();
        m_pServer = nullptr;
    }
    QLocalServer::removeServer(m_strSocketPath);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_strSocketPath)) {
        m_strProblem = server->errorString();
        delete server;
        return false;
    }
    m_strProblem.clear();
    m_pServer = server;
    connect(m_pServer, &QLocalServer::newConnection, this, &CSingleInstanceChannel::acceptConnections);
    return true;
}

void CSingleInstanceChannel::checkServer()
{
    struct stat info {};
    const bool present = ::lstat(QFile::encodeName(m_strSocketPath).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
    if (m_pServer == nullptr || !m_pServer->isListening() || !present) Listen();
    // Clients that have not delivered a whole frame in time go.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    while (!m_Clients.empty() && now - m_Clients.front().since > kIdleMs) drop(m_Clients.front().socket);
}

CSingleInstanceChannel::~CSingleInstanceChannel()
{
    while (!m_Clients.empty()) drop(m_Clients.front().socket);
    if (m_pServer != nullptr) {
        m_pServer->close();  // removes the socket file
        delete m_pServer;
    }
    m_pLock.reset();  // unlock removes the lock file
}

void CSingleInstanceChannel::acceptConnections()
{
    if (m_pServer == nullptr) return;
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        // At the limit the oldest client goes: a flood of silent connections cannot hold the channel, and
        // a hand-over, which sends its frame at once, gets through after it.
        if (int(m_Clients.size()) >= kMaxClients) drop(m_Clients.front().socket);
        socket->setParent(this);  // outlives a server that is replaced
        m_Clients.push_back({socket, QDateTime::currentMSecsSinceEpoch()});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readSocket(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        readSocket(socket);
    }
    if (!m_pServer->isListening()) Listen();
}

void CSingleInstanceChannel::drop(QLocalSocket* socket)
{
    const auto found = std::find_if(m_Clients.begin(), m_Clients.end(),
                                    [socket](const SClient& client) { return client.socket == socket; });
    if (found == m_Clients.end()) return;
    m_Clients.erase(found);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void CSingleInstanceChannel::readSocket(QLocalSocket* socket)
{
    // The bytes of a frame collect in the socket's own buffer until the whole frame is there.
    const QByteArray head = socket->peek(instance_channel::kHeaderBytes);
    const qint64 size = instance_channel::frameSize(head);
    if (size < 0) {
        drop(socket);
        return;
    }
    if (size == 0 || socket->bytesAvailable() < size) return;
    const QByteArray frame = socket->read(size);
    QStringList arguments;
    if (!instance_channel::decode(frame, arguments)) {
        drop(socket);
        return;
    }
    // Delivered: the client is no longer counted, and the socket goes once the acknowledgement is out.
    const auto found = std::find_if(m_Clients.begin(), m_Clients.end(),
                                    [socket](const SClient& client) { return client.socket == socket; });
    if (found != m_Clients.end()) m_Clients.erase(found);
    socket->disconnect(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->write(&instance_channel::kAck, 1);
    socket->flush();
    socket->disconnectFromServer();
    // The program's window connects only when it is built; a start's files must not be lost before.
    if (isSignalConnected(QMetaMethod::fromSignal(&CSingleInstanceChannel::messageAvailable)))
        emit messageAvailable(arguments);
    else
        m_Held.push_back(arguments);
}

void CSingleInstanceChannel::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&CSingleInstanceChannel::messageAvailable) && !m_Held.isEmpty())
        QMetaObject::invokeMethod(this, &CSingleInstanceChannel::deliverHeld, Qt::QueuedConnection);
}

void CSingleInstanceChannel::deliverHeld()
{
    while (!m_Held.isEmpty()) emit messageAvailable(m_Held.takeFirst());
}

bool CSingleInstanceChannel::SendMessage(const QStringList& arguments, int timeoutMs)
{
    if (!m_bRunning) return false;
    const QByteArray frame = instance_channel::encode(arguments);
    if (frame.size() - instance_channel::kHeaderBytes > kMaxMessageBytes) return false;
    QDeadlineTimer deadline(timeoutMs);
    // The owner takes the lock a moment before it listens: try again for a few seconds. A listening owner
    // is connected at once however busy it is, so a lock with nobody listening behind it (an owner that
    // died before it could listen) is given up on then, not at the end of a long wait for an answer.
    QDeadlineTimer connectDeadline(std::min(timeoutMs, kConnectWaitMs));
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_strSocketPath);
        if (socket.waitForConnected(int(std::max<qint64>(connectDeadline.remainingTime(), 0)))) break;
        socket.abort();
        if (connectDeadline.hasExpired()) return false;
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
