/*
 * Runs an external command line tool through a single reused QProcess and records the outcome in
 * member state. Prepare ends an earlier run and clears that state, Start launches the tool, and
 * the process signals then fill in frame number and success through the slots. Waiting and killing
 * process pending events, so other slots of the program can run before those calls return. The
 * ffprobe part adds retries and can take over a run launched ahead of time.
 */
#include "ui/video/job/bin.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <iostream>

#include "gui/base/helpers.h"
#include "gui/base/program.h"

QProcessEnvironment ToolEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OPENBLAS_NUM_THREADS"), QStringLiteral("1"));
    return environment;
}

CBin::CBin(QObject* parent) : QObject(parent), m_pProcess(new QProcess(this))
{
    // ffmpeg writes its progress to standard error; merging brings it to OnStandardOutput.
    m_pProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_pProcess, &QProcess::readyReadStandardOutput, this, &CBin::OnStandardOutput);
    connect(m_pProcess, &QProcess::finished, this, &CBin::OnFinshed);
    connect(m_pProcess, &QProcess::errorOccurred, this, &CBin::OnError);
}

CBin::~CBin()
{
    Kill();
    delete m_pProcess;
}

QString CBin::GetPath() const
{
    if (!m_strPathOverride.isEmpty()) return m_strPathOverride;
    // Never the current working folder: a clip's folder could hold a planted "ffmpeg".
    const QString bundled = Program::ProgramFolder() + QStringLiteral("/FFmpeg/") + GetExeName();
    const QFileInfo info(bundled);
    if (info.isFile() && info.isExecutable()) return bundled;
    return QStandardPaths::findExecutable(GetExeName());
}

bool CBin::Exists() const
{
    const QString path = GetPath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool CBin::IsAvailable()
{
    // Only a hit is remembered: a missing tool is looked for again at the next call. Start checks
    // Exists afresh, as the file may have gone since.
    if (m_bAvailable) return true;
    if (Exists()) m_bAvailable = true;
    return m_bAvailable;
}

bool CBin::Prepare(bool parseProgress)
{
    if (!IsAvailable()) return false;
    // Comes before the resets, since the slots of the dying run can still set the frame number and
    // the success flag.
    Kill();
    m_iFrame = 0;
    m_bParseProgress = parseProgress;
    m_bSucceeded = false;
    return true;
}

// Does not stop a running process, so Prepare has to come first.
bool CBin::Start(const QStringList& arguments)
{
    if (arguments.isEmpty() || !Exists()) return false;
    m_pProcess->setProcessEnvironment(ToolEnvironment());
    m_pProcess->start(GetPath(), arguments, QIODevice::ReadWrite);
    ++m_iStartCount;
    // Waits without a limit, and the result is not passed on: true means that a start was tried,
    // and the start count includes failed ones.
    m_pProcess->waitForStarted(-1);
    return true;
}

bool CBin::Run(const QStringList& arguments, bool wait, bool parseProgress)
{
    if (!Prepare(parseProgress)) return false;
    if (!Start(arguments)) return false;
    if (wait) WaitForFinished();
    return true;
}

void CBin::WaitForFinished()
{
    // waitForFinished returns as soon as the process ends, so a short run costs no full poll step.
    while (m_pProcess->state() != QProcess::NotRunning) {
        m_pProcess->waitForFinished(100);
        Helper::ProcessPendingEvents();
    }
}

void CBin::Kill()
{
    while (m_pProcess->state() != QProcess::NotRunning) {
        m_pProcess->kill();
        m_pProcess->waitForFinished(100);
        Helper::ProcessPendingEvents();
    }
}

int CBin::ParseFrame(const QString& text)
{
    // A read may hold several progress lines; the last one is the newest count.
    static const QRegularExpression pattern(QStringLiteral("frame=([0-9]+)"));
    // ffmpeg pads the number: "frame=  123 fps=25" becomes "frame=123fps=25" and yields 123.
    const QString compact = Helper::StripBlanks(text.simplified());
    int frame = -1;
    auto it = pattern.globalMatch(compact);
    while (it.hasNext()) {
        bool ok = false;
        const int value = it.next().captured(1).toInt(&ok);
        // A number too large for int is skipped and the earlier match stays.
        if (ok) frame = value;
    }
    return frame;
}

void CBin::OnStandardOutput()
{
    // Without parsing the output stays in the process buffer, where Execute collects it with
    // readAll.
    if (!m_bParseProgress) return;
    const int frame = ParseFrame(QString::fromLatin1(m_pProcess->readAllStandardOutput()));
    if (frame >= 0) m_iFrame = frame;
}

void CBin::OnFinshed(int exitCode, QProcess::ExitStatus exitStatus)
{
    std::cout << "CBin::OnFinshed() -> ExitCode: " << exitCode << "   ExitStatus: " << int(exitStatus) << std::endl;
    // After a crash the exit code means nothing, so the exit status must be normal too.
    m_bSucceeded = exitCode == 0 && exitStatus == QProcess::NormalExit;
}

void CBin::OnError(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart) {
        std::cout << "CBin::OnError() -> " << GetExeName().toStdString() << " failed to start." << std::endl;
        // QProcess emits no finished signal when the start fails, so OnFinshed cannot clear the
        // flag.
        m_bSucceeded = false;
    }
}

bool CFFprobeBin::Begin(const QStringList& arguments)
{
    m_Begun.clear();
    if (arguments.isEmpty() || !Prepare(false) || !Start(arguments)) return false;
    m_Begun = arguments;
    // If this run is number 5 and another start makes the count 6, Execute sees 5 against 6 and
    // launches its own.
    m_iBegunStart = m_iStartCount;
    return true;
}

bool CFFprobeBin::Execute(const QStringList& arguments, const QString& outputFile)
{
    // A run begun with other arguments, or followed by another start, is no try of this call.
    bool begun = !outputFile.isEmpty() && !m_Begun.isEmpty() && m_Begun == arguments && m_iBegunStart == m_iStartCount;
    m_Begun.clear();
    // Prepare is skipped for a run taken over, because it would kill it.
    if ((!begun && !Prepare(false)) || outputFile.isEmpty()) return false;
    if (arguments.isEmpty() || !Exists()) return false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!begun) {
            // Cleared for each new try, so a failed start cannot pass for an earlier success.
            m_bSucceeded = false;
            m_pProcess->setProcessEnvironment(ToolEnvironment());
            m_pProcess->start(GetPath(), arguments, QIODevice::ReadWrite);
            ++m_iStartCount;
        }
        begun = false;
        WaitForFinished();
        if (!m_bSucceeded) continue;
        std::cout << "CFFprobeBin::Execute() -> Try: " << attempt << std::endl;
        const QByteArray output = m_pProcess->readAll();
        if (output.isEmpty()) {
            std::cout << "CFFprobeBin::Execute() -> No data have been read." << std::endl;
            Helper::Sleep(100, true);
            continue;
        }
        QFile file(outputFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) continue;
        const qint64 written = file.write(output);
        file.close();
        if (written == output.size()) return true;
        // A partly written file is removed before the next try.
        file.remove();
    }
    return false;
}
