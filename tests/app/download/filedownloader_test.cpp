// The file downloader against a small HTTP server on the loopback interface: a good reply is kept and
// stored, an error status, an oversized reply, a silent server and a refused connection are not.
#include <gtest/gtest.h>

#include <QFile>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "app/download/filedownloader.h"
#include "qt_print.h"

namespace {

// Answers each request by its path from a table of canned responses; an unknown path gets no answer.
class LocalHttpServer {
public:
    LocalHttpServer()
    {
        QObject::connect(&m_Server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_Server.nextPendingConnection()) {
                // Each connection keeps its own request: a socket's address is reused once it is deleted.
                auto request = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket, request] { Answer(socket, *request); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_Server.listen(QHostAddress::LocalHost, 0);
    }

    bool IsListening() const { return m_Server.isListening(); }
    QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_Server.serverPort()).arg(path));
    }
    void Serve(const QByteArray& path, int status, const QByteArray& body, bool withLength = true)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
        if (withLength) head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        m_Responses[path] = head + "Connection: close\r\n\r\n" + body;
    }

private:
    void Answer(QTcpSocket* socket, QByteArray& request)
    {
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
        const auto found = line.size() >= 2 ? m_Responses.find(line[1]) : m_Responses.end();
        if (found == m_Responses.end()) return;  // a silent server
        socket->write(found->second);
        socket->disconnectFromHost();
    }

    QTcpServer m_Server;
    std::map<QByteArray, QByteArray> m_Responses;
};

constexpr int kWaitMs = 10000;

FileDownloader::SLimits Limits(qint64 maxBytes, int timeoutMs)
{
    FileDownloader::SLimits limits;
    limits.maxBytes = maxBytes;
    limits.timeoutMs = timeoutMs;
    return limits;
}

}  // namespace

TEST(FileDownloader, KeepsAndStoresAGoodReply)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.IsListening());
    server.Serve("/version.txt", 200, "2.13.04078\n");
    server.Serve("/news.txt", 200, "Neuigkeiten");
    QTemporaryDir dir;
    const QString target = dir.filePath("version.txt");

    FileDownloader version(server.Url("/version.txt"), Limits(1024, kWaitMs), target);
    FileDownloader news(server.Url("/news.txt"));
    QSignalSpy versionDone(&version, &FileDownloader::downloaded);
    QSignalSpy newsDone(&news, &FileDownloader::downloaded);
    ASSERT_TRUE(versionDone.wait(kWaitMs));
    if (newsDone.count() == 0) {
        ASSERT_TRUE(newsDone.wait(kWaitMs));
    }

    EXPECT_TRUE(version.Succeeded()) << version.ErrorText().toStdString();
    EXPECT_EQ(version.HttpStatus(), 200);
    EXPECT_EQ(version.data(), "2.13.04078\n");
    EXPECT_EQ(news.data(), "Neuigkeiten");
    QFile stored(target);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), "2.13.04078\n");
    EXPECT_EQ(versionDone.count(), 1);
    EXPECT_EQ(newsDone.count(), 1);
}

TEST(FileDownloader, RefusesWhatIsNotAGoodReply)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.IsListening());
    const QByteArray big(5000, 'x');
    server.Serve("/missing", 404, "not here");
    server.Serve("/big", 200, big);
    server.Serve("/bigstream", 200, big, false);  // no length given: the cap acts while reading
    struct Case {
        const char* name;
        QUrl url;
        int timeoutMs;
        const char* error;
    };
    const Case cases[] = {
        {"error status", server.Url("/missing"), kWaitMs, ""},
        {"oversized reply", server.Url("/big"), kWaitMs, "exceeds the limit"},
        {"oversized stream", server.Url("/bigstream"), kWaitMs, "exceeds the limit"},
        {"silent server", server.Url("/silent"), 300, ""},
        {"refused connection", QUrl("http://127.0.0.1:1/version.txt"), kWaitMs, ""},
        {"not http", QUrl("file:///etc/hostname"), kWaitMs, "not an http"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.filePath("result.txt");
        FileDownloader downloader(c.url, Limits(1000, c.timeoutMs), target);
        QSignalSpy done(&downloader, &FileDownloader::downloaded);
        ASSERT_TRUE(done.wait(kWaitMs));
        QTest::qWait(20);  // a second signal would come now
        EXPECT_EQ(done.count(), 1);
        EXPECT_FALSE(downloader.Succeeded());
        EXPECT_TRUE(downloader.data().isEmpty());
        EXPECT_TRUE(downloader.ErrorText().contains(c.error)) << downloader.ErrorText().toStdString();
        EXPECT_FALSE(QFile::exists(target));
    }
}

TEST(FileDownloader, FailedDownloadLeavesAnEarlierFileAlone)
{
    LocalHttpServer server;
    server.Serve("/gone", 500, "server error");
    QTemporaryDir dir;
    const QString target = dir.filePath("statistic.txt");
    {
        QFile earlier(target);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier good copy");
    }
    FileDownloader downloader(server.Url("/gone"), Limits(1000, kWaitMs), target);
    QSignalSpy done(&downloader, &FileDownloader::downloaded);
    ASSERT_TRUE(done.wait(kWaitMs));
    EXPECT_EQ(downloader.HttpStatus(), 500);
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier good copy");
}
