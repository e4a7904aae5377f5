#pragma once
// The program's application object. It keeps the program to one running instance (a later start hands
// its arguments over and ends), holds back user input while the engine is busy, and is the last place
// where an exception that escaped an event handler is caught: the open project is saved as a recovery
// project, the user is told, and the event loop ends so that the normal shut-down runs.
#include <QApplication>
#include <QString>
#include <QStringList>

class CSingleInstanceChannel;
class QEvent;
class QObject;

class HDRApplication : public QApplication {
    Q_OBJECT
public:
    // Opens the single-instance channel named key. A channel that can be neither joined nor opened leaves
    // the program running as a first instance that receives no hand-overs.
    HDRApplication(int& argc, char** argv, const QString& key);
    ~HDRApplication() override;

    // True when another instance owns the channel.
    bool isRunning() const { return m_bRunning; }
    // Why this start neither owns the channel nor found its owner (a folder in place of its socket or lock,
    // no private runtime folder): a later start will then open a window of its own. Empty otherwise.
    QString channelProblem() const;
    // Hands the arguments, as a list, to the running instance and waits for its acknowledgement. False
    // when no other instance runs or it did not take the message.
    bool sendMessage(const QStringList& arguments);
    // The path of the last file-open request of the system; empty until one came.
    const QString& fileOpenPath() const { return m_strFileOpenPath; }
    const QString& operatingSystemText() const { return m_strOperatingSystem; }

    bool notify(QObject* receiver, QEvent* event) override;

    // The text of the exception report: version, system, the error sentence, the sentence on the saved
    // recovery project when one was written, and for a memory error the detail line.
    static QString exceptionReport(bool memoryError, bool projectSaved, const QString& detail,
                                   const QString& operatingSystemText);

signals:
    // The arguments of a later start, one signal per hand-over, in arrival order.
    void messageAvailable(const QStringList& arguments);

protected:
    // The channel is joined to messageAvailable only when a receiver connects to it, so that hand-overs
    // that come before (while the main window is built) wait in the channel instead of being lost.
    void connectNotify(const QMetaMethod& signal) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Saves the recovery project when it can, shows the report and ends the event loop with 0.
    void reportException(bool memoryError, const QString& detail);

    QString m_strFileOpenPath;
    bool m_bRunning = false;
    bool m_bRelaying = false;
    CSingleInstanceChannel* m_pChannel = nullptr;
    QString m_strOperatingSystem;
};

// While the engine is busy (de-ghost optimisation, slider animation or thumbnail job) user input is held
// back: true means the event is swallowed. Leave, paint, move, resize, close, update and hover-leave
// events always pass; a key press passes unless it is Escape, which sets the engine's escape flag and is
// swallowed. When the engine is not busy everything passes.
bool swallowWhileEngineBusy(const QEvent* event);
