#pragma once
// Wrappers of the two external video tools. A wrapper finds its tool, starts it with an argument list
// (never through a command interpreter), waits for it while the event loop keeps running, follows
// ffmpeg's "frame=" progress lines and remembers whether the last run ended with exit code 0.
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The environment every tool process runs in: ours, with the numeric library some builds of the tools
// link told to start no worker threads. Those threads spin for a while after every start and compete
// with the tool and with this program, although no argument list of ours makes the tools use them.
QProcessEnvironment ToolEnvironment();

class CBin : public QObject {
    Q_OBJECT
public:
    explicit CBin(QObject* parent);
    ~CBin() override;

    // The tool's file name without extension ("ffprobe", "ffmpeg").
    virtual QString GetExeName() const = 0;

    // The tool in the "FFmpeg" folder of the program folder when it is there, else on the search path;
    // empty when neither has it. A path set by SetPathOverride wins (tests point it at a missing file).
    QString GetPath() const;
    void SetPathOverride(const QString& path) { m_strPathOverride = path; }
    bool Exists() const;
    bool IsAvailable();

    // Stops a running process and resets the frame number, the parse flag and the success flag; false,
    // changing nothing, when the tool is not there.
    bool Prepare(bool parseProgress);
    // Starts the tool with the arguments; false when it is missing or the list is empty. A failed start
    // shows as m_bSucceeded false once the process has ended.
    bool Start(const QStringList& arguments);
    bool Run(const QStringList& arguments, bool wait, bool parseProgress);
    // Polls every 100 ms, processing events between the polls, until the process has stopped.
    void WaitForFinished();
    void Kill();
    bool IsRunning() const { return m_pProcess->state() != QProcess::NotRunning; }

    // The number after the last "frame=" of the text (blanks ignored); -1 when there is none.
    static int ParseFrame(const QString& text);

    bool Succeeded() const { return m_bSucceeded; }
    int Frame() const { return m_iFrame; }
    QProcess* Process() const { return m_pProcess; }
    // How many processes this wrapper has started; lets a caller see that a cached answer ran nothing.
    int StartCount() const { return m_iStartCount; }

private slots:
    void OnStandardOutput();
    void OnFinshed(int exitCode, QProcess::ExitStatus exitStatus);
    void OnError(QProcess::ProcessError error);

protected:
    bool m_bAvailable = false;
    bool m_bParseProgress = false;
    bool m_bSucceeded = false;
    int m_iFrame = 0;
    int m_iStartCount = 0;
    QString m_strPathOverride;
    QProcess* m_pProcess = nullptr;
};

class CFFprobeBin : public CBin {
    Q_OBJECT
public:
    using CBin::CBin;
    QString GetExeName() const override { return QStringLiteral("ffprobe"); }
    // Runs the tool with the arguments (up to three tries) and writes its whole standard output into the
    // output file; true when a run succeeded and a non-empty output was written. A run Begin started with
    // the same arguments, and nothing started since, is its first try.
    bool Execute(const QStringList& arguments, const QString& outputFile);
    // Starts the first try of Execute without waiting for it; false when nothing could be started.
    bool Begin(const QStringList& arguments);

private:
    QStringList m_Begun;  // the arguments of the run Begin started
    int m_iBegunStart = 0;
};

class CFFmpegBin : public CBin {
    Q_OBJECT
public:
    using CBin::CBin;
    QString GetExeName() const override { return QStringLiteral("ffmpeg"); }
};
