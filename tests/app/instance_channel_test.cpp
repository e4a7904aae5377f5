#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/instance_channel.h"
#include "tests/work_clock.h"

namespace {

const QString kKey = QStringLiteral("QUORREL_TEST_CHANNEL");

// Sends from a worker thread: the owner answers from this thread's event loop, which the spy's wait runs.
QFuture<bool> sendAsync(CSingleInstanceChannel& sender, const QStringList& arguments)
{
    return QtConcurrent::run([&sender, arguments] { return sender.SendMessage(arguments, 5000); });
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Sends bytes on a connection of their own; true when the owner closes it without acknowledging them.
bool refusedWithoutReply(const QTemporaryDir& dir, const QByteArray& bytes)
{
    QLocalSocket raw;
    raw.connectToServer(dir.path() + QLatin1Char('/') + kKey);
    if (!raw.waitForConnected(2000)) return false;
    raw.write(bytes);
    raw.waitForBytesWritten(2000);
    QCoreApplication::processEvents();
    for (int i = 0; i < 40 && raw.state() != QLocalSocket::UnconnectedState; ++i) {
        QCoreApplication::processEvents();
        raw.waitForDisconnected(25);
    }
    return raw.state() == QLocalSocket::UnconnectedState && raw.bytesAvailable() == 0;
}

bool waitFor(QSignalSpy& spy, int count)
{
    for (int i = 0; i < 100 && spy.count() < count; ++i) spy.wait(50);
    return spy.count() >= count;
}

}  // namespace

TEST(InstanceChannel, SecondStartHandsOverArgumentsWithBlanksIntact)
{
    QTemporaryDir dir;
    CSingleInstanceChannel owner(kKey, dir.path());
    ASSERT_TRUE(owner.IsOwner()) << owner.Problem().toStdString();
    EXPECT_FALSE(owner.IsRunning());
    QSignalSpy spy(&owner, &CSingleInstanceChannel::messageAvailable);

    CSingleInstanceChannel second(kKey, dir.path());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_FALSE(second.IsOwner());
    const QStringList arguments{QStringLiteral("a.jpg"), QStringLiteral("b c.jpg"), QString(), QStringLiteral("ä ö.tif")};
    QFuture<bool> sent = sendAsync(second, arguments);
    ASSERT_TRUE(waitFor(spy, 1));
    EXPECT_TRUE(sent.result());
    EXPECT_EQ(spy.at(0).at(0).toStringList(), arguments);
}

TEST(InstanceChannel, TwoQuickHandOversAreBothDeliveredInOrder)
{
    QTemporaryDir dir;
    CSingleInstanceChannel owner(kKey, dir.path());
    ASSERT_TRUE(owner.IsOwner());
    QSignalSpy spy(&owner, &CSingleInstanceChannel::messageAvailable);
    CSingleInstanceChannel second(kKey, dir.path());
    QFuture<bool> sent = QtConcurrent::run([&second] {
        return second.SendMessage({QStringLiteral("first")}, 5000) && second.SendMessage({QStringLiteral("second")}, 5000);
    });
    ASSERT_TRUE(waitFor(spy, 2));
    EXPECT_TRUE(sent.result());
    EXPECT_EQ(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("first")});
    EXPECT_EQ(spy.at(1).at(0).toStringList(), QStringList{QStringLiteral("second")});
}

TEST(InstanceChannel, EmptyHandOverArrivesOnce)
{
    QTemporaryDir dir;
    CSingleInstanceChannel owner(kKey, dir.path());
    QSignalSpy spy(&owner, &CSingleInstanceChannel::messageAvailable);
    CSingleInstanceChannel second(kKey, dir.path());
    QFuture<bool> sent = sendAsync(second, {});
    ASSERT_TRUE(waitFor(spy, 1));
    EXPECT_TRUE(sent.result());
    EXPECT_TRUE(spy.at(0).at(0).toStringList().isEmpty());
    spy.wait(100);
    EXPECT_EQ(spy.count(), 1);
}

TEST(InstanceChannel, MalformedFrameIsRefusedAndTheChannelKeepsWorking)
{
    QTemporaryDir dir;
    CSingleInstanceChannel owner(kKey, dir.path());
    QSignalSpy spy(&owner, &CSingleInstanceChannel::messageAvailable);
    // A wrong magic, and frames announcing more than the limit: the largest size, and one byte more.
    for (const QByteArray& junk : {QByteArray("XXXX\0\0\0\1a", 9), QByteArray("QRL1\xff\xff\xff\xff", 8),
                                   QByteArray("QRL1\x00\x10\x00\x01", 8)}) {
        EXPECT_TRUE(refusedWithoutReply(dir, junk));
    }
    EXPECT_EQ(spy.count(), 0);
    // A message of exactly the limit is delivered: the list's count and one string's length (4 bytes
    // each), then its UTF-16 characters.
    static_assert(CSingleInstanceChannel::kMaxMessageBytes == 1 << 20);
    const QStringList largest{QString((CSingleInstanceChannel::kMaxMessageBytes - 8) / 2, QLatin1Char('x'))};
    CSingleInstanceChannel second(kKey, dir.path());
    QFuture<bool> sent = sendAsync(second, largest);
    ASSERT_TRUE(waitFor(spy, 1));
    EXPECT_TRUE(sent.result());
    EXPECT_EQ(spy.at(0).at(0).toStringList(), largest);
}

TEST(InstanceChannel, StaleLockAndSocketOfAVanishedOwnerAreTakenOver)
{
    QTemporaryDir dir;
    // The lock of a process that has ended, on this machine, and the socket file it left behind.
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"), QStringList());
    ASSERT_TRUE(ended.waitForStarted(5000));
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(5000));
    ASSERT_TRUE(writeFile(dir.path() + QLatin1Char('/') + kKey + QStringLiteral(".lock"),
                          QByteArray::number(deadPid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                              + QSysInfo::machineHostName().toUtf8() + '\n'));
    ASSERT_TRUE(writeFile(dir.path() + QLatin1Char('/') + kKey, QByteArray()));

    CSingleInstanceChannel next(kKey, dir.path());
    EXPECT_TRUE(next.IsOwner()) << next.Problem().toStdString();
    EXPECT_FALSE(next.IsRunning());
}

TEST(InstanceChannel, OwnerGivesTheChannelUpWhenItEnds)
{
    QTemporaryDir dir;
    {
        CSingleInstanceChannel owner(kKey, dir.path());
        ASSERT_TRUE(owner.IsOwner());
    }
    CSingleInstanceChannel next(kKey, dir.path());
    EXPECT_TRUE(next.IsOwner());
    CSingleInstanceChannel later(kKey, dir.path());
    EXPECT_TRUE(later.IsRunning());
}

TEST(InstanceChannel, FolderOthersMayEnterIsRefused)
{
    QTemporaryDir dir;
    EXPECT_TRUE(CSingleInstanceChannel::IsPrivateFolder(dir.path()));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    EXPECT_FALSE(CSingleInstanceChannel::IsPrivateFolder(dir.path()));
    CSingleInstanceChannel channel(kKey, dir.path());
    EXPECT_FALSE(channel.IsOwner());
    EXPECT_FALSE(channel.IsRunning());
    EXPECT_FALSE(channel.Problem().isEmpty());
    EXPECT_FALSE(QFile::exists(dir.path() + QLatin1Char('/') + kKey));
}

// About a thousand silent connections made Qt run out of file descriptors, close the server and delete
// its socket file, so that no later start could hand over. With the usual limit of open files (room for
// the test's own clients, not for the server's side of each as well) 1,100 connections are made and held;
// a hand-over after them still arrives.
TEST(InstanceChannel, ThousandSilentConnectionsDoNotCloseTheChannel)
{
    QTemporaryDir dir;
    CSingleInstanceChannel owner(kKey, dir.path());
    ASSERT_TRUE(owner.IsOwner());
    QSignalSpy spy(&owner, &CSingleInstanceChannel::messageAvailable);
    const QByteArray socketPath = QFile::encodeName(dir.path() + QLatin1Char('/') + kKey);

    constexpr int kConnections = 1100;
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const rlim_t open = rlim_t(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
    rlimit tight = saved;
    tight.rlim_cur = std::min<rlim_t>(saved.rlim_max, open + kConnections + 300);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);

    std::vector<int> clients;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(socketPath.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    const QDeadlineTimer flood(30000);
    while (int(clients.size()) < kConnections && !flood.hasExpired()) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) break;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
            clients.push_back(fd);
        } else {
            ::close(fd);  // the queue is full: the owner has not taken the earlier ones yet
            QCoreApplication::processEvents();
        }
        if (clients.size() % 20 == 0) QCoreApplication::processEvents();
    }
    EXPECT_EQ(int(clients.size()), kConnections);

    CSingleInstanceChannel second(kKey, dir.path());
    ASSERT_TRUE(second.IsRunning());
    QFuture<bool> sent = sendAsync(second, {QStringLiteral("after the flood.jpg")});
    ASSERT_TRUE(waitFor(spy, 1));
    EXPECT_TRUE(sent.result());
    EXPECT_EQ(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("after the flood.jpg")});
    for (const int fd : clients) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
}

// A client that connects and sends nothing is dropped after a few seconds instead of being kept for ever.
TEST(InstanceChannel, SilentClientIsDropped)
{
    QTemporaryDir dir;
    CSingleInstanceChannel owner(kKey, dir.path());
    QLocalSocket silent;
    silent.connectToServer(dir.path() + QLatin1Char('/') + kKey);
    ASSERT_TRUE(silent.waitForConnected(2000));
    QDeadlineTimer deadline(CSingleInstanceChannel::kIdleMs + 5000);
    while (silent.state() != QLocalSocket::UnconnectedState && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        silent.waitForDisconnected(20);
    }
    EXPECT_EQ(silent.state(), QLocalSocket::UnconnectedState);
}

// The owner listens again when its socket file has gone (as it does when Qt closes the server).
TEST(InstanceChannel, RemovedSocketFileIsMadeAgain)
{
    QTemporaryDir dir;
    CSingleInstanceChannel owner(kKey, dir.path());
    QSignalSpy spy(&owner, &CSingleInstanceChannel::messageAvailable);
    ASSERT_TRUE(QFile::remove(dir.path() + QLatin1Char('/') + kKey));
    CSingleInstanceChannel second(kKey, dir.path());
    ASSERT_TRUE(second.IsRunning());
    QFuture<bool> sent = sendAsync(second, {QStringLiteral("x.jpg")});
    ASSERT_TRUE(waitFor(spy, 1));
    EXPECT_TRUE(sent.result());
}

// An empty, garbage or other machine's lock file made every start end with no window: no server answers
// for it, so it is stale and the start owns the channel.
TEST(InstanceChannel, EmptyGarbageAndForeignHostLockFilesAreStale)
{
    for (const QByteArray& content : {QByteArray(), QByteArray("\x01\xfe garbage\n\n\n\n", 15),
                                      QByteArray("4242\nquorrel\nsome-other-machine\n")}) {
        SCOPED_TRACE(content.toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(writeFile(dir.path() + QLatin1Char('/') + kKey + QStringLiteral(".lock"), content));
        CSingleInstanceChannel next(kKey, dir.path());
        EXPECT_TRUE(next.IsOwner()) << next.Problem().toStdString();
        EXPECT_FALSE(next.IsRunning());
    }
}

// Before: a pipe in the lock file's place blocked the start for ever, waiting for a writer.
TEST(InstanceChannel, PipeOrLinkInTheLockFilesPlaceIsTakenOverAtOnce)
{
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "link to a device");
        QTemporaryDir dir;
        const QByteArray lock = QFile::encodeName(dir.path() + QLatin1Char('/') + kKey + QStringLiteral(".lock"));
        ASSERT_EQ(pipe ? ::mkfifo(lock.constData(), 0600) : ::symlink("/dev/zero", lock.constData()), 0);
        const test_support::CWorkClock clock;
        CSingleInstanceChannel next(kKey, dir.path());
        EXPECT_LT(clock.CpuMs(), 1000);
        EXPECT_LT(clock.WallMs(), test_support::CWorkClock::kBlockedMs);
        EXPECT_TRUE(next.IsOwner()) << next.Problem().toStdString();
        EXPECT_TRUE(QFileInfo(dir.path() + QLatin1Char('/') + kKey + QStringLiteral(".lock")).isFile());
    }
}

// A folder where the lock file or the socket goes: the channel is neither owned nor taken for a running
// owner (a second start would hand over to nobody), and it says why; the folder stays.
TEST(InstanceChannel, FolderInPlaceOfLockOrSocketIsAProblemNotAnOwner)
{
    for (const char* name : {".lock", ""}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString entry = dir.path() + QLatin1Char('/') + kKey + QLatin1String(name);
        ASSERT_TRUE(QDir().mkdir(entry));
        const test_support::CWorkClock clock;
        CSingleInstanceChannel channel(kKey, dir.path());
        EXPECT_LT(clock.WallMs(), test_support::CWorkClock::kBlockedMs);
        EXPECT_FALSE(channel.IsOwner());
        EXPECT_FALSE(channel.IsRunning());
        EXPECT_FALSE(channel.Problem().isEmpty());
        EXPECT_TRUE(QFileInfo(entry).isDir());
    }
}

// A frame whose argument count says 0xFFFFFFFF made the owner reserve about 100 GB: the count is checked
// against the frame's bytes first, and the channel keeps working.
TEST(InstanceChannel, ListCountBeyondTheFrameIsRefusedBeforeReserving)
{
    QTemporaryDir dir;
    CSingleInstanceChannel owner(kKey, dir.path());
    QSignalSpy spy(&owner, &CSingleInstanceChannel::messageAvailable);
    for (const QByteArray& payload : {QByteArray("\xff\xff\xff\xff", 4), QByteArray("\x00\x00\x00\x03\x00\x00\x00\x00", 8)}) {
        QByteArray frame("QRL1", 4);
        frame += QByteArray("\x00\x00\x00", 3) + char(payload.size());
        frame += payload;
        EXPECT_TRUE(refusedWithoutReply(dir, frame));
    }
    EXPECT_EQ(spy.count(), 0);
    CSingleInstanceChannel second(kKey, dir.path());
    QFuture<bool> sent = sendAsync(second, {QStringLiteral("x.jpg")});
    ASSERT_TRUE(waitFor(spy, 1));
    EXPECT_TRUE(sent.result());
}

// A start's files that arrive while the program's window is still being built (nothing is connected to
// the channel yet) were dropped; they wait in the channel and follow, in order, once a receiver connects.
TEST(InstanceChannel, HandOverBeforeAReceiverConnectsIsHeldNotLost)
{
    QTemporaryDir dir;
    CSingleInstanceChannel owner(kKey, dir.path());
    ASSERT_TRUE(owner.IsOwner());
    CSingleInstanceChannel second(kKey, dir.path());
    QFuture<bool> sent = QtConcurrent::run([&second] {
        return second.SendMessage({QStringLiteral("early.jpg")}, 5000) && second.SendMessage({QStringLiteral("later.jpg")}, 5000);
    });
    while (!sent.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(sent.result()) << "acknowledged although nobody listened yet";

    std::vector<QStringList> received;
    QObject receiver;
    QObject::connect(&owner, &CSingleInstanceChannel::messageAvailable, &receiver,
                     [&received](const QStringList& arguments) { received.push_back(arguments); });
    const QDeadlineTimer deadline(2000);
    while (received.size() < 2 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], QStringList{QStringLiteral("early.jpg")});
    EXPECT_EQ(received[1], QStringList{QStringLiteral("later.jpg")});
}
