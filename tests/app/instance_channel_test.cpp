#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include "app/instance_channel.h"

namespace {

const QString kKey = QStringLiteral("QUORREL_TEST_CHANNEL");

// Sends from a worker thread: the owner answers from this thread's event loop, which the spy's wait runs.
QFuture<bool> sendAsync(CSingleInstanceChannel& sender, const QStringList& arguments)
{
    return QtConcurrent::run([&sender, arguments] { return sender.SendMessage(arguments, 5000); });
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
        QLocalSocket raw;
        raw.connectToServer(dir.path() + QLatin1Char('/') + kKey);
        ASSERT_TRUE(raw.waitForConnected(2000));
        raw.write(junk);
        raw.waitForBytesWritten(2000);
        QCoreApplication::processEvents();
        for (int i = 0; i < 40 && raw.state() != QLocalSocket::UnconnectedState; ++i) {
            QCoreApplication::processEvents();
            raw.waitForDisconnected(25);
        }
        EXPECT_EQ(raw.state(), QLocalSocket::UnconnectedState);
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
    QFile lock(dir.path() + QLatin1Char('/') + kKey + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();
    QFile socketFile(dir.path() + QLatin1Char('/') + kKey);
    ASSERT_TRUE(socketFile.open(QIODevice::WriteOnly));
    socketFile.close();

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
