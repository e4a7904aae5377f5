#pragma once
// The single-instance channel: the first start of the program owns it, a later start hands its arguments
// over through it and ends.
//
// A lock whose owner cannot be confirmed (no server answers on the socket: an empty or garbage lock
// file, one from another machine, one of a process that has ended) is stale and is taken over. The owner
// serves at most kMaxClients connections at once (the oldest goes for a new one), drops a client that has
// not sent a whole frame within kIdleMs, and listens again when its server has stopped (Qt closes it when
// accepting fails for lack of file descriptors) or its socket file has gone.
//
// Both ends live in a folder only the user can enter (the user's runtime folder, mode 0700), so no other
// user's process can write to the channel or take it over. Ownership is a lock file ("<key>.lock") that
// the first instance holds for its whole run; the lock records the owner's process id, so a lock left by
// a crashed instance is recognised as stale and taken over, together with its socket ("<key>"). Every
// hand-over is its own connection that the owner answers with one acknowledgement byte after it has
// queued the message: hand-overs in quick succession are all delivered, in the order they arrived.
//
// A message on the wire: the four bytes "QRL1", the payload size as 32-bit big-endian, then the payload,
// the argument list written by QDataStream (Qt 6.0 format). The owner refuses frames larger than
// kMaxMessageBytes.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <deque>
#include <memory>

class QLocalSocket;
class QTimer;

class CSingleInstanceChannel : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxMessageBytes = 1 << 20;
    static constexpr int kMaxClients = 64;
    static constexpr int kIdleMs = 3000;
    static constexpr int kHealthCheckMs = 500;
    // How long a later start waits for the owner's server to answer.
    static constexpr int kOwnerProbeMs = 1500;

    // Opens the channel named key in folder (empty: PrivateFolder()). Afterwards exactly one holds: the
    // channel is owned here and listens (IsOwner), another live instance owns it (IsRunning), or neither
    // (no private folder, or the lock or socket could not be made: the program runs alone).
    explicit CSingleInstanceChannel(const QString& key, const QString& folder = QString(), QObject* parent = nullptr);
    ~CSingleInstanceChannel() override;

    bool IsRunning() const { return m_bRunning; }
    bool IsOwner() const { return m_pServer != nullptr; }
    // Why the channel could not be opened; empty when it is running or owned.
    const QString& Problem() const { return m_strProblem; }

    // Hands the arguments to the owning instance and waits (at most timeoutMs) for its acknowledgement.
    // False when no other instance runs or it did not acknowledge in time.
    bool SendMessage(const QStringList& arguments, int timeoutMs = kConnectWaitMs);
    // How long a sender tries to reach a listening owner.
    static constexpr int kConnectWaitMs = 5000;

    // The user's runtime folder when it is a folder of this user that no one else may enter; empty
    // otherwise.
    static QString PrivateFolder();
    // True when path is a folder owned by this user without any group or other permission.
    static bool IsPrivateFolder(const QString& path);

signals:
    // One delivered hand-over, on the owner's thread, in arrival order. Hand-overs that arrive before
    // anything is connected to this signal are held and follow, queued, once a receiver connects.
    void messageAvailable(const QStringList& arguments);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private slots:
    void acceptConnections();
    void readSocket(QLocalSocket* socket);
    void checkServer();
    void deliverHeld();

private:
    struct SClient {
        QLocalSocket* socket;
        qint64 since;  // milliseconds since the epoch when it connected
    };
    // Removes any old server and its socket file, then listens; false (with Problem) when it cannot.
    bool Listen();
    void drop(QLocalSocket* socket);
    QList<QStringList> m_Held;  // hand-overs that came while no receiver was connected

    std::deque<SClient> m_Clients;  // connected, no whole frame yet, oldest first
    QTimer* m_pHealthTimer = nullptr;
    QString m_strSocketPath;
    std::unique_ptr<QLockFile> m_pLock;
    QLocalServer* m_pServer = nullptr;
    bool m_bRunning = false;
    QString m_strProblem;
};
