// The handler's life, its two private folders and the names of every temporary file of a job.
#include "ui/video/job/joblog.h"
#include "ui/video/job/moviehandling.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>
#include <iostream>

#include "gui/base/helpers.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/probefile.h"

using namespace movie_job;

namespace {

// One set of services shared by every handler. The static inside the function is built on first
// use, so it exists however early SetJobServices or Services is called, and until something is set
// its four functions are empty.
CMovieHandling::SJobServices& JobServices()
{
    static CMovieHandling::SJobServices services;
    return services;
}

// Deletes the folder's plain files whose names match one of the patterns; never follows a link.
void RemoveMatching(const QString& folder, const QStringList& patterns)
{
    // QDir takes an empty path as the current folder, so without this check a missing folder name
    // would delete matching files from wherever the program was started.
    if (folder.isEmpty()) return;
    const QDir dir(folder);
    if (!dir.exists()) return;
    // QDir::Files leaves out subfolders, so a folder with a matching name stays. QDir::System also
    // lists dangling links, which would otherwise be left behind.
    for (const QFileInfo& info : dir.entryInfoList(patterns, QDir::Files | QDir::System | QDir::Hidden)) {
        QFile::remove(info.absoluteFilePath());
    }
}

}  // namespace

// Replaces the whole set: a function left empty in the argument clears the one installed before.
// Services() hands out a copy, so changing that copy does not affect later callers.
void CMovieHandling::SetJobServices(const SJobServices& services) { JobServices() = services; }

CMovieHandling::SJobServices CMovieHandling::Services() { return JobServices(); }

// Sets up the two tools, the program ID that starts each file and folder name, and default frame
// and error routines that the setters can replace. No folder is created here; TempFolder and
// SetWorkFolder do that when first needed.
CMovieHandling::CMovieHandling(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<SDstDesc::ECodec>("CMovieHandling::SDstDesc::ECodec");
    qRegisterMetaType<SDstDesc::EQuality>("CMovieHandling::SDstDesc::EQuality");
    qRegisterMetaType<SDstDesc::EArtefact>("CMovieHandling::SDstDesc::EArtefact");
    m_pFFprobe = new CFFprobeBin(this);
    m_pFFmpeg = new CFFmpegBin(this);
    // With a parent of another type, or none, the ID stays empty and names begin with the
    // underscore, such as "_SrcFormat". Otherwise all white space is taken out: " My  App "
    // becomes "My App" and then "MyApp".
    if (qobject_cast<HDRMainWindow*>(parent) != nullptr) {
        m_strProgramID = HDRMainWindow::GetProgramID().simplified().remove(QLatin1Char(' '));
    }
    // The window is looked up at each frame, not captured, so the routine does not hold on to a
    // window that has gone. Without a window the call leaves the destination frame as it was.
    m_FrameRoutine = [](const unsigned char* source, int sw, int sh, unsigned char* destination, int dw, int dh) {
        if (g_pMainWindow != nullptr) g_pMainWindow->processVideoFramePair(source, sw, sh, destination, dw, dh);
    };
    // exec() keeps the caller waiting until the box is closed, so code that must not stop for a
    // user needs its own routine through SetErrorRoutine.
    m_ErrorRoutine = [](const QString& code) {
        const QString text = (code == QLatin1String("0030") || code == QLatin1String("0101") ||
                              code == QLatin1String("0130") || code == QLatin1String("0201") ||
                              code == QLatin1String("0230") || code == QLatin1String("0330"))
                                 ? tr("An unexpected error has occurred. Code: ") + code
                                 : tr("An unexpected error has occurred. Code: %1").arg(code);
        QMessageBox box(QMessageBox::Critical, tr("Unexpected error"), text);
        box.addButton(tr("Ok"), QMessageBox::AcceptRole);
        box.exec();
    };
    Log(QStringLiteral("CMovieHandling::CMovieHandling() -> ProgrammID: ") + m_strProgramID);
}

CMovieHandling::~CMovieHandling()
{
    // The tools are stopped before the folders are released, because a running ffprobe or ffmpeg
    // may still have its report or movie open in them.
    m_pFFprobe->Kill();
    m_pFFmpeg->Kill();
    ReleaseWorkFolder();
    ReleaseTempFolder();
    delete m_pFFmpeg;
    delete m_pFFprobe;
}

// ---- Tool processes ----

bool CMovieHandling::IsWorking() const { return m_pFFprobe->IsRunning() || m_pFFmpeg->IsRunning(); }

// Tells a tool that is just finishing from one that is really busy. The first idle check returns
// false at once; true needs three busy checks, at about 0, 100 and 200 ms, and comes after a last
// pause of 100 ms.
bool CMovieHandling::IsWorking2()
{
    for (int check = 0; check < 3; ++check) {
        Log(QStringLiteral("CMovieHandling::IsWorking2() -> Try: %1").arg(check));
        if (!IsWorking()) return false;
        Helper::Sleep(100, true);
    }
    return true;
}

// ---- Names ----

QString CMovieHandling::NameSrcFormat() const { return QStringLiteral("%1_SrcFormat").arg(m_strProgramID); }
// The "%2" stays in the returned text as the place for the stream number, which the caller must
// fill with arg(). With the ID "Abc", NameSrcVideo().arg(0) gives "Abc_SrcVideo0". The other names
// ending in "%2" work the same way.
QString CMovieHandling::NameSrcVideo() const { return QStringLiteral("%1_SrcVideo").arg(m_strProgramID) + "%2"; }
QString CMovieHandling::NameSrcVideoExt() const { return QStringLiteral("%1_SrcVideoExt").arg(m_strProgramID) + "%2"; }
QString CMovieHandling::NameSrcAudio() const { return QStringLiteral("%1_SrcAudio").arg(m_strProgramID) + "%2"; }
QString CMovieHandling::NameTmpMovieImage() const { return QStringLiteral("%1_Tmp_MovieImage").arg(m_strProgramID); }
QString CMovieHandling::NameTmpConvertedMovie() const { return QStringLiteral("%1_Tmp_ConvertedMovie").arg(m_strProgramID); }
QString CMovieHandling::NameTmpVideoStream() const { return QStringLiteral("%1_Tmp_VideoStream").arg(m_strProgramID); }
QString CMovieHandling::NameTmpAudioStream() const { return QStringLiteral("%1_Tmp_AudioStream").arg(m_strProgramID) + "%2"; }
QString CMovieHandling::NameTmpRawMovie() const { return QStringLiteral("%1_Tmp_RawMovie").arg(m_strProgramID); }
QString CMovieHandling::NameTmpResult() const { return QStringLiteral("%1_Tmp_Result").arg(m_strProgramID); }

// ---- Folders ----

QString CMovieHandling::TempFolder()
{
    // The folder is made on first use and kept for later calls. After a failure the pointer is
    // reset, so the next call tries again instead of handing out the path of an invalid folder;
    // callers must expect an empty string.
    if (!m_pTempDir) {
        // QTemporaryDir creates the folder with mode 0700: other users can neither read the frames nor
        // plant a probe report under a name we will read.
        m_pTempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/%1_Video-XXXXXX").arg(m_strProgramID));
        if (!m_pTempDir->isValid()) {
            Log(QStringLiteral("CMovieHandling::TempFolder() -> Unable to create a private folder: ") + m_pTempDir->errorString());
            m_pTempDir.reset();
            return QString();
        }
    }
    return m_pTempDir->path();
}

// Destroying the QTemporaryDir deletes the folder with everything in it. The next TempFolder()
// call makes a new one under another random name, so paths built earlier must not be kept across
// this call.
void CMovieHandling::ReleaseTempFolder() { m_pTempDir.reset(); }

void CMovieHandling::ReleaseWorkFolder()
{
    m_pWorkDir.reset();
    m_strWorkFolder.clear();
}

QString CMovieHandling::WorkFolder() const
{
    // The disk is asked at each call, so a folder deleted from outside counts as none. The path
    // methods below then return empty strings rather than names in a folder that is gone.
    if (m_strWorkFolder.isEmpty() || !QFileInfo(m_strWorkFolder).isDir()) return QString();
    return m_strWorkFolder;
}

void CMovieHandling::SetWorkFolder(const SJob& job)
{
    // Cleared first, so that each early return below leaves the handler without a work folder
    // instead of with the one of an earlier job.
    m_strWorkFolder.clear();
    if (job.m_DstDesc.m_strPath.isEmpty()) {
        Log(QStringLiteral("CMovieHandling::SDstDesc::IsValid() -> Failed."));
        return;
    }
    // The path is made absolute and cleaned before the comparison below, so two spellings of one
    // folder match: "/v/a/../b/out" gives the parent "/v/b", just as "/v/b/out" does.
    const QString parent = FolderOf(QDir::cleanPath(QFileInfo(job.m_DstDesc.m_strPath).absoluteFilePath()));
    if (parent.isEmpty() || !QFileInfo(parent).isDir()) return;
    // An existing private folder is kept only if it lies directly in the new destination's folder.
    // For the parent "/v/b", a folder "/v/b/.Abc_Job-x1y2z3" is reused, while one under "/v/a" is
    // deleted and replaced.
    if (m_pWorkDir && QFileInfo(m_pWorkDir->path()).absolutePath() != parent) m_pWorkDir.reset();
    if (!m_pWorkDir) {
        // Inside the destination's folder, so the finished file is renamed onto its place on the same disk.
        m_pWorkDir = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/.%1_Job-XXXXXX").arg(m_strProgramID));
        if (!m_pWorkDir->isValid()) {
            Log(QStringLiteral("CMovieHandling::SetWorkFolder() -> Unable to create a private folder: ") + m_pWorkDir->errorString());
            m_pWorkDir.reset();
            return;
        }
    }
    m_strWorkFolder = m_pWorkDir->path();
}

// ---- Paths ----

QString CMovieHandling::SrcFormatFile()
{
    const QString folder = TempFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + NameSrcFormat() + QStringLiteral(".ini");
}

QString CMovieHandling::SrcVideoFile(int stream)
{
    const QString folder = TempFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + NameSrcVideo().arg(stream) + QStringLiteral(".ini");
}

QString CMovieHandling::SrcVideoExtFile(int stream)
{
    const QString folder = TempFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + NameSrcVideoExt().arg(stream) + QStringLiteral(".ini");
}

QString CMovieHandling::SrcAudioFile(int stream)
{
    const QString folder = TempFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + NameSrcAudio().arg(stream) + QStringLiteral(".ini");
}

QString CMovieHandling::ConvertedMovieFile() const
{
    const QString folder = WorkFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + NameTmpConvertedMovie() + QStringLiteral(".mp4");
}

bool CMovieHandling::HasConvertedMovie() const
{
    const QString path = ConvertedMovieFile();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString CMovieHandling::SrcMovieFile(const SSrcDesc& src, bool useConverted) const
{
    // The converted movie wins only if the caller asks for it and the file exists; otherwise the
    // original is used. The audio steps pass true, while the metadata step passes false to read
    // the original's tags and subtitles.
    if (useConverted && HasConvertedMovie()) return ConvertedMovieFile();
    // Tools receive absolute paths only, so a name starting with "-" is never read as an option.
    if (src.IsValid()) return QFileInfo(src.m_strPath).absoluteFilePath();
    return QString();
}

QString CMovieHandling::DstMovieFile(const SJob& job) const
{
    if (job.m_DstDesc.m_strPath.isEmpty()) {
        Log(QStringLiteral("CMovieHandling::SDstDesc::IsValid() -> Failed."));
        return QString();
    }
    // The stored path has no extension, so the one of the job's format is added here. Check for or
    // open the destination through this method, not through m_strPath.
    return AppendFormatExtension(QFileInfo(job.m_DstDesc.m_strPath).absoluteFilePath(), GetFormatName(job));
}

QString CMovieHandling::VideoStreamFile(const SJob& job) const
{
    const QString folder = WorkFolder();
    return folder.isEmpty() ? QString() : AppendFormatExtension(folder + QLatin1Char('/') + NameTmpVideoStream(), GetFormatName(job));
}

QString CMovieHandling::RawMovieFile(const SJob& job) const
{
    const QString folder = WorkFolder();
    return folder.isEmpty() ? QString() : AppendFormatExtension(folder + QLatin1Char('/') + NameTmpRawMovie(), GetFormatName(job));
}

QString CMovieHandling::ResultMovieFile(const SJob& job) const
{
    const QString folder = WorkFolder();
    return folder.isEmpty() ? QString() : AppendFormatExtension(folder + QLatin1Char('/') + NameTmpResult(), GetFormatName(job));
}

bool CMovieHandling::DstExists(const SJob& job) const
{
    const QString path = DstMovieFile(job);
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Asks ffprobe for the video streams only, so the first stream section of the report exists just
// when there is one. False also covers a missing file, no temporary folder and a failed or
// unreadable probe.
bool CMovieHandling::HoldsVideo(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) return false;
    const QString folder = TempFolder();
    if (folder.isEmpty()) return false;
    // A report of its own, so the cached reports of the job's source stay untouched.
    const QString report = folder + QLatin1Char('/') + m_strProgramID + QStringLiteral("_OpenCheck.ini");
    const bool ran = m_pFFprobe->Execute({QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
                                          QStringLiteral("ini"), QStringLiteral("-show_streams"),
                                          QStringLiteral("-select_streams"), QStringLiteral("v"),
                                          info.absoluteFilePath()},
                                         report);
    CProbeFile probe;
    const bool loaded = ran && probe.Load(report);
    // Removed whether or not the probe worked: RemoveReportFiles has no pattern for this name, so
    // the report would otherwise stay until the folder is released.
    QFile::remove(report);
    return loaded && probe.Value(QStringLiteral("streams.stream.0"), QStringLiteral("codec_type")) == QStringLiteral("video");
}

bool CMovieHandling::OpenSrc(const SSrcDesc& src)
{
    if (!src.IsValid() || !HoldsVideo(src.m_strPath)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(src.m_strPath).absoluteFilePath()));
}

bool CMovieHandling::OpenDst(const SJob& job)
{
    if (!DstExists(job)) return false;
    const QString path = DstMovieFile(job);
    if (!HoldsVideo(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// ---- Job bracket ----

CMovieHandling::SJob CMovieHandling::OpenJob(const SSrcDesc& src, const SDstDesc& dst)
{
    SJob job;
    Log(QStringLiteral("CMovieHandling::OpenJob()"));
    if (m_bJobOpen) {
        Log(QStringLiteral("CMovieHandling::OpenJob() -> Job already open."));
        return job;  // not opened: closing it leaves the running job alone
    }
    // The number marks this record as the open job; CloseJob compares it. Numbers start at 1,
    // because 0 stands for a refused record.
    job = SJob(src, dst);
    job.m_iJobId = m_iNextJobId++;
    // The work folder must be set before the clean-up, since RemoveTmpMovieFiles searches only
    // there. The job opens even if no folder could be made; WorkFolder() is then empty and callers
    // must check the paths they get.
    SetWorkFolder(job);
    RemoveReportFiles();
    RemoveTmpMovieFiles();
    m_bJobOpen = true;
    m_iOpenJobId = job.m_iJobId;
    return job;
}

void CMovieHandling::CloseJob(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::CloseJob()"));
    if (!m_bJobOpen) {
        Log(QStringLiteral("CMovieHandling::CloseJob() -> Job already closed."));
        return;
    }
    // Only the record with the running job's number may close it. If job 1 is closed and job 2 is
    // open, closing a kept copy of job 1 again must not delete the files of job 2.
    if (!job.IsOpened() || job.m_iJobId != m_iOpenJobId) {
        Log(QStringLiteral("CMovieHandling::CloseJob() -> Not the open job."));
        return;
    }
    // The files are removed while both folders are still known; after the releases the two
    // clean-up methods would find nothing to search.
    RemoveReportFiles();
    RemoveTmpMovieFiles();
    ReleaseWorkFolder();
    ReleaseTempFolder();
    m_bJobOpen = false;
    m_iOpenJobId = 0;
}

void CMovieHandling::RemoveTmpIniFiles()
{
    // Forgetting the probe is the difference from RemoveReportFiles, which OpenJob and CloseJob
    // use so that the remembered report outlives a job.
    m_ProbeMemo = SProbeMemo();
    RemoveReportFiles();
}

void CMovieHandling::RemoveReportFiles()
{
    // The pointer is tested instead of calling TempFolder(), which would create a folder just to
    // search it.
    if (!m_pTempDir) return;
    const QString pattern = QStringLiteral("%1*.ini");
    // "?" takes the place of the stream number and asks for at least one character; the "*" after
    // it covers longer numbers. "Abc_SrcVideo?*.ini" matches both "Abc_SrcVideo0.ini" and
    // "Abc_SrcVideo12.ini".
    const QString any = QStringLiteral("?");
    RemoveMatching(m_pTempDir->path(), {pattern.arg(NameSrcFormat()), pattern.arg(NameSrcVideo().arg(any)),
                                        pattern.arg(NameSrcVideoExt().arg(any)), pattern.arg(NameSrcAudio().arg(any))});
}

void CMovieHandling::RemoveTmpMovieFiles()
{
    // Without a work folder nothing of the job can lie anywhere; the current folder is never searched.
    const QString folder = WorkFolder();
    if (folder.isEmpty()) return;
    // The extension is left open because it depends on the job's format, and for audio on the
    // codec, so files are found whatever settings they were made with.
    const QString pattern = QStringLiteral("%1.*");
    RemoveMatching(folder, {pattern.arg(NameTmpConvertedMovie()), pattern.arg(NameTmpVideoStream()),
                            NameTmpAudioStream().arg(QStringLiteral("*")) + QStringLiteral(".*"),
                            pattern.arg(NameTmpRawMovie()), pattern.arg(NameTmpResult())});
}

void CMovieHandling::ShowErrorCode(const QString& code)
{
    Log(QStringLiteral("CMovieHandling::ShowErrorCode() -> ") + code);
    if (m_ErrorRoutine) m_ErrorRoutine(code);
}
