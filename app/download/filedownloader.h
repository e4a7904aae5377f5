#pragma once
// Fetches one web resource and signals when it is there. The main window starts one per text it wants
// from the web endpoints at start-up (the version information, the statistics text) and reads the bytes
// in its slot on downloaded().
//
// Only http and https are fetched. A reply counts only when the transfer ended without a network error
// with an HTTP status 2xx, within the size cap and the time limit; otherwise data() stays empty and
// ErrorText() says why. With a target path, a good reply is also written to that file through QSaveFile,
// so a failed download or write never leaves a partial file where an earlier good one was.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject {
    Q_OBJECT
public:
    struct SLimits {
        qint64 maxBytes = 4 * 1024 * 1024;  // larger replies are refused
        int timeoutMs = 30000;              // for the whole transfer, redirects included
    };

    // Starts the GET at once, with the default limits and no target file.
    explicit FileDownloader(const QUrl& url, QObject* parent = nullptr);
    FileDownloader(const QUrl& url, const SLimits& limits, const QString& targetPath, QObject* parent = nullptr);
    ~FileDownloader() override;

    // The downloaded bytes; empty unless the download succeeded.
    QByteArray data() const { return m_DownloadedData; }
    bool IsFinished() const { return m_bFinished; }
    bool Succeeded() const { return m_bFinished && m_strError.isEmpty(); }
    QString ErrorText() const { return m_strError; }
    // The reply's HTTP status; 0 when none arrived.
    int HttpStatus() const { return m_iHttpStatus; }

signals:
    // Exactly once per downloader, on success and on failure.
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* reply);

private:
    void Start(const QUrl& url);
    void OnReadyRead();
    void OnMetaDataChanged();
    void OnTimeout();
    void Finish(const QString& error);

    QNetworkAccessManager m_Manager;
    QByteArray m_DownloadedData;
    QByteArray m_Buffer;  // bytes received so far
    SLimits m_Limits;
    QString m_strTargetPath;
    QString m_strError;
    QString m_strAbortReason;  // set when the downloader itself aborts the transfer
    QNetworkReply* m_pReply = nullptr;
    QTimer m_Timer;
    int m_iHttpStatus = 0;
    bool m_bFinished = false;
};
