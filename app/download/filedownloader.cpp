/*
 * Carries one GET from the constructor to a single downloaded() signal, driven by the event loop.
 * Start sends the request; OnMetaDataChanged and OnReadyRead watch the size and OnTimeout the
 * clock. Each of these three stops a transfer by setting m_strAbortReason and aborting the reply,
 * which leads to fileDownloaded just as a normal end does. There the outcome is judged, the target
 * file written and Finish called.
 */
#include "app/download/filedownloader.h"
#include "platform/savefile.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <cstdio>

namespace filedownloader {

constexpr int kMaxRedirects = 5;

}  // namespace filedownloader

FileDownloader::FileDownloader(const QUrl& url, QObject* parent) : FileDownloader(url, SLimits(), QString(), parent) {}

FileDownloader::FileDownloader(const QUrl& url, const SLimits& limits, const QString& targetPath, QObject* parent)
    : QObject(parent), m_Limits(limits), m_strTargetPath(targetPath)
{
    connect(&m_Manager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &FileDownloader::OnTimeout);
    Start(url);
}

FileDownloader::~FileDownloader()
{
    // The manager deletes its replies; nothing may call back into a half-destroyed downloader.
    m_Manager.disconnect(this);
    if (m_pReply != nullptr) m_pReply->disconnect(this);
}

void FileDownloader::Start(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // Reported from the event loop like every other outcome, so a caller can connect after construction.
        const QString error = QStringLiteral("not an http or https address: ") + url.toString();
        // With this as the context object, the pending call is dropped when the downloader is
        // destroyed first.
        QTimer::singleShot(0, this, [this, error] { Finish(error); });
        return;
    }
    QNetworkRequest request(url);
    // Redirects from https down to http are refused under this policy.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(filedownloader::kMaxRedirects);
    // This limit is for a stalled transfer, as Qt starts it over whenever bytes move; m_Timer
    // below bounds the transfer as a whole.
    request.setTransferTimeout(m_Limits.timeoutMs);
    m_pReply = m_Manager.get(request);
    connect(m_pReply, &QNetworkReply::readyRead, this, &FileDownloader::OnReadyRead);
    connect(m_pReply, &QNetworkReply::metaDataChanged, this, &FileDownloader::OnMetaDataChanged);
    m_Timer.start(m_Limits.timeoutMs);
}

void FileDownloader::OnMetaDataChanged()
{
    if (m_pReply == nullptr || !m_strAbortReason.isEmpty()) return;
    const QVariant length = m_pReply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_Limits.maxBytes) {
        // The reason is set before abort, because abort can emit finished before it returns and
        // fileDownloaded reads the reason. A length that is not announced is left to OnReadyRead.
        m_strAbortReason = QStringLiteral("reply of %1 bytes exceeds the limit of %2 bytes")
                               .arg(length.toLongLong())
                               .arg(m_Limits.maxBytes);
        m_pReply->abort();
    }
}

void FileDownloader::OnReadyRead()
{
    if (m_pReply == nullptr || !m_strAbortReason.isEmpty()) return;
    const qint64 available = m_pReply->bytesAvailable();
    // Tested before reading, so the buffer never grows past the cap. With a limit of 100 and 90
    // bytes held, 10 more are taken and 11 end the transfer.
    if (qint64(m_Buffer.size()) + available > m_Limits.maxBytes) {
        m_strAbortReason = QStringLiteral("reply exceeds the limit of %1 bytes").arg(m_Limits.maxBytes);
        m_pReply->abort();
        return;
    }
    m_Buffer += m_pReply->readAll();
}

void FileDownloader::OnTimeout()
{
    if (m_pReply == nullptr || !m_strAbortReason.isEmpty()) return;
    m_strAbortReason = QStringLiteral("no complete reply within %1 ms").arg(m_Limits.timeoutMs);
    m_pReply->abort();
}

void FileDownloader::fileDownloaded(QNetworkReply* reply)
{
    if (reply != m_pReply) return;
    m_Timer.stop();
    OnReadyRead();  // what arrived with the end of the transfer
    m_iHttpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    // Read after OnReadyRead, which may just have set it. It goes before the reply's own error,
    // which after an abort would only say that the operation was cancelled.
    QString error = m_strAbortReason;
    if (error.isEmpty() && reply->error() != QNetworkReply::NoError) error = reply->errorString();
    if (error.isEmpty() && (m_iHttpStatus < 200 || m_iHttpStatus > 299))
        error = QStringLiteral("HTTP status %1").arg(m_iHttpStatus);

    if (error.isEmpty() && !m_strTargetPath.isEmpty()) {
        QSaveFile file(m_strTargetPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(m_Buffer) != qint64(m_Buffer.size()) ||
            !platform::CommitWhole(file))
            error = QStringLiteral("cannot write ") + m_strTargetPath + QStringLiteral(": ") + file.errorString();
    }
    if (error.isEmpty()) m_DownloadedData = m_Buffer;
    m_Buffer.clear();
    // Cleared so that a late call of the other handlers returns at once. The reply is still
    // emitting its signal, so it is deleted later and not here.
    m_pReply = nullptr;
    reply->deleteLater();
    Finish(error);
}

void FileDownloader::Finish(const QString& error)
{
    if (m_bFinished) return;
    m_bFinished = true;
    m_strError = error;
    if (!error.isEmpty()) {
        m_DownloadedData.clear();
        std::printf("FileDownloader::fileDownloaded() -> Failed: %s\n", error.toUtf8().constData());
    }
    // Comes last, so a slot finds data, error text and status in their final state.
    emit downloaded();
}
