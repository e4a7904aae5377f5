// A whole job: checks, the job's log and keep-awake, one progress window with an abort button, the steps
// conversion, video, audio and metadata, a numbered message for the first failed step, and the clean-up.
// The frame loop reads decoded frames from one ffmpeg process, hands each to the frame routine and
// writes the result into a second ffmpeg process that encodes it.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "gui/base/buffers.h"
#include "gui/base/exceptions.h"
#include "gui/base/helpers.h"
#include "gui/kit/messages.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"
#include "ui/progress/progress_window.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/joblog.h"
#include "ui/video/job/moviehandling.h"

using namespace movie_job;

namespace {

// The decoder's output is taken in pieces of at most this many bytes.
constexpr qint64 kReadPiece = 524288;

// A decoding or encoding ffmpeg process whose standard output or input carries raw rgb24 frames.
class CPipe {
public:
    CPipe(const QString& tool, const QStringList& arguments, bool reading)
    {
        // Keeping the channels apart stops ffmpeg's messages from mixing with the raw frame bytes
        // on standard output.
        m_Process.setProcessChannelMode(QProcess::SeparateChannels);
        // Nothing here reads ffmpeg's messages, so they go to the null device instead of piling up
        // in QProcess's buffer.
        m_Process.setStandardErrorFile(QProcess::nullDevice());
        m_Process.setProcessEnvironment(ToolEnvironment());
        if (!reading) m_Process.setStandardOutputFile(QProcess::nullDevice());
        // With an empty standard input the decoder cannot wait for, or swallow, keystrokes from a
        // console.
        if (reading) m_Process.setStandardInputFile(QProcess::nullDevice());
        m_Process.start(tool, arguments, reading ? QIODevice::ReadOnly : QIODevice::WriteOnly);
        // Waits without a time limit until the tool runs or has failed to start. A failed start
        // leaves the object usable but closed, so callers must ask IsOpen() before they exchange
        // frames.
        m_bOpen = m_Process.waitForStarted(-1);
    }
    // A process still running when the object goes is ended here; after Finish() this has nothing
    // left to do.
    ~CPipe() { Kill(); }
    CPipe(const CPipe&) = delete;
    CPipe& operator=(const CPipe&) = delete;

    bool IsOpen() const { return m_bOpen; }
    QProcess* Process() { return &m_Process; }

    // Fills the buffer; fewer bytes mean the stream has ended.
    qint64 Read(unsigned char* buffer, qint64 count)
    {
        // One frame usually takes many reads: 1920x1080 rgb24 is 6220800 bytes, which is at least
        // 12 pieces of 524288.
        qint64 done = 0;
        while (done < count) {
            const qint64 got = m_Process.read(reinterpret_cast<char*>(buffer) + done, std::min(kReadPiece, count - done));
            if (got < 0) break;
            if (got > 0) {
                done += got;
                continue;
            }
            // The state matters only once a read has returned nothing. Bytes that arrived together
            // with the end of the process are therefore still collected before the loop stops.
            if (m_Process.state() == QProcess::NotRunning) break;
            // The result is ignored on purpose of the loop: after a timeout the next round reads
            // again and looks at the state.
            m_Process.waitForReadyRead(1000);
        }
        return done;
    }

    // Hands the frame to the encoder; at most about two frames wait in our buffer. 0 when the encoder
    // has gone (its pipe is closed, so no signal can end this program).
    qint64 Write(const unsigned char* buffer, qint64 count)
    {
        if (m_Process.state() != QProcess::Running) return 0;
        const qint64 written = m_Process.write(reinterpret_cast<const char*>(buffer), count);
        // A failed write returns -1, which becomes 0, so the caller can log the number and compare
        // it with the frame size.
        if (written != count) return std::max<qint64>(0, written);
        // This holds the frame loop back to the encoder's pace. At most one frame is pending on
        // return, so the next write raises the backlog to two at most, about 12.4 million bytes
        // for 1920x1080 frames.
        while (m_Process.bytesToWrite() > count) {
            // A timeout alone is no failure, since a slow encoder just gets another second; only a
            // timeout or error with the process gone gives up.
            if (!m_Process.waitForBytesWritten(1000) && m_Process.state() != QProcess::Running) return 0;
        }
        return written;
    }

    // Lets the encoder write everything it was given and end; true when it ended with exit code 0.
    bool Finish()
    {
        while (m_Process.state() == QProcess::Running && m_Process.bytesToWrite() > 0) {
            if (!m_Process.waitForBytesWritten(1000) && m_Process.state() != QProcess::Running) break;
        }
        // The closed input is what tells ffmpeg that no more frames follow. Without it the encoder
        // would keep waiting and the loop below would not end.
        m_Process.closeWriteChannel();
        while (m_Process.state() != QProcess::NotRunning) {
            // Short waits with event handling in between keep the progress window responsive while
            // the encoder writes its last data.
            m_Process.waitForFinished(100);
            Helper::ProcessPendingEvents();
        }
        // The open flag is needed because a process that never started still reports a normal exit
        // with code 0.
        return m_bOpen && m_Process.exitStatus() == QProcess::NormalExit && m_Process.exitCode() == 0;
    }

    void Kill()
    {
        // kill() only requests the end, so the loop repeats until the process is really gone and
        // its files are released.
        while (m_Process.state() != QProcess::NotRunning) {
            m_Process.kill();
            m_Process.waitForFinished(100);
        }
    }

private:
    QProcess m_Process;
    bool m_bOpen = false;
};

QString Megabytes(qint64 bytes) { return QString::number(Helper::Round(float(bytes) / 1048576.0f, 1)); }

}  // namespace

// Writes the rate in hundredths, cut off and not rounded: 25 gives "2500/100" and 23.976 gives
// "2397/100". The negated comparisons also catch NaN, for which every comparison is false. Zero
// passes as "0/100", and ProcessVideo() then stops because it expects no frames.
QString CMovieHandling::FrameRateToText(float fps)
{
    // A rate from a damaged project (1e30, infinite) is no frame rate: above 1000 frames a second none is set.
    if (!(fps >= 0.0f) || !(fps <= 1000.0f)) return QString();
    return QStringLiteral("%1/100").arg(static_cast<long long>(fps * 100.0f));
}

// Returns 0 on success and 2 on failure or abort. Every exit goes through the finish lambda, which
// captures the result by reference and so logs the value valid at that moment.
int CMovieHandling::ProcessVideo(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ProcessVideo()"));
    int result = 2;
    const auto finish = [&result]() {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Ret: %1").arg(result));
        return result;
    };
    if (!job.IsValid(true, true)) return finish();
    const QString source = SrcMovieFile(job.m_SrcDesc, true);
    if (m_pProgress != nullptr) {
        HDRProgressThread::setTitle(tr("MovieHandling Processing Video File (Video)"));
        HDRProgressThread::postProgress(kStageCount, 0.0f);
        HDRProgressThread::postProgress(kStageVideo, 0.0f);
    }

    QString rate = GetFrameRate(source, true);
    if (job.m_DstDesc.m_bSrcFPS) {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Using source frame rate."));
    } else {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Using altered frame rate."));
        rate = FrameRateToText(job.m_DstDesc.m_fFPS);
    }
    // Empty when the source gives no usable rate or when the altered rate is outside 0 to 1000.
    if (rate.isEmpty()) return finish();
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Frame-Rate: ") + rate + QStringLiteral("  = ") +
        QString::number(FractionToFloat(rate)) + QStringLiteral(" FPS"));

    // Only when the output keeps the source's unlimited rate does the source's own frame count
    // apply. Otherwise the count follows from the duration: 60 seconds at "2500/100" make 1500
    // frames. The rates are compared as text, so "25/1" and "2500/100" differ and lead to the
    // estimate.
    const int expected = rate == GetFrameRate(source, false) ? GetNumFrames(source)
                                                             : Helper::RoundToInt(GetDuration(source) * FractionToFloat(rate));
    if (m_pProgress != nullptr) HDRProgressThread::postProgress(kStageCount, 1.0f);

    const QSize srcSize = GetResolution(source);
    const QSize dstSize = GetDstResolution(job);
    // The probe methods report failure as -1, which ends here too. From here on the expected count
    // is at least 1 and can serve as a divisor for the progress.
    if (expected < 1 || srcSize.width() < 1 || srcSize.height() < 1 || dstSize.width() < 1 || dstSize.height() < 1) {
        return finish();
    }
    Helper::CRGB24Buffer srcFrame;
    Helper::CRGB24Buffer dstFrame;
    try {
        srcFrame.Create(srcSize, Helper::eCP_ON_CREATE);
        dstFrame.Create(dstSize, Helper::eCP_ON_CREATE);
    } catch (const std::exception&) {
        return finish();  // a frame no buffer can hold
    }
    // The first factor is widened so that the product is computed in 64 bits; 30000x30000 pixels
    // need 2700000000 bytes, more than an int holds.
    const qint64 srcBytes = qint64(srcSize.width()) * srcSize.height() * 3;
    const qint64 dstBytes = qint64(dstSize.width()) * dstSize.height() * 3;
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Src frames Resolution: %1x%2   Size: ").arg(srcSize.width()).arg(srcSize.height()) +
        Megabytes(srcBytes) + QStringLiteral(" MB."));
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Dst frames Resolution: %1x%2   Size: ").arg(dstSize.width()).arg(dstSize.height()) +
        Megabytes(dstBytes) + QStringLiteral(" MB."));
    if (srcFrame.GetData() == nullptr || dstFrame.GetData() == nullptr) return finish();

    const QStringList readArguments = ReadPipeArguments(job, rate);
    const QStringList writeArguments = WritePipeArguments(job, rate);
    const QString tool = m_pFFmpeg->GetPath();
    std::unique_ptr<CPipe> reader;
    std::unique_ptr<CPipe> writer;
    // An empty argument list leaves the pointer null. The frame loop is then skipped, and the
    // result stays a failure because no encoder finished.
    if (!readArguments.isEmpty()) reader = std::make_unique<CPipe>(tool, readArguments, true);
    if (!writeArguments.isEmpty()) writer = std::make_unique<CPipe>(tool, writeArguments, false);
    Log(QStringLiteral("CMovieHandling::OpenReadPipe(): %1").arg(reader && reader->IsOpen() ? "open" : "null"));
    Log(QStringLiteral("CMovieHandling::OpenWritePipe(): %1").arg(writer && writer->IsOpen() ? "open" : "null"));

    int done = 0;
    bool writeFailed = false;
    bool encoderOk = false;
    if (reader && reader->IsOpen() && writer && writer->IsOpen()) {
        while (!m_bAbort) {
            qint64 got = reader->Read(srcFrame.GetData(), srcBytes);
            // A test hook that returns false turns a complete frame into an end of stream.
            if (got == srcBytes && m_TestHook && !m_TestHook(eHOOK_FRAME_READ, done, reader->Process())) got = 0;
            // The regular end of the movie arrives here as well, with 0 bytes. An incomplete last
            // frame is dropped and never reaches the encoder.
            if (got < srcBytes) {
                Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Read aborted -> (%1 bytes of %2 bytes)").arg(got).arg(srcBytes));
                break;
            }
            if (m_FrameRoutine) {
                m_FrameRoutine(srcFrame.GetData(), srcSize.width(), srcSize.height(), dstFrame.GetData(),
                               dstSize.width(), dstSize.height());
            }
            const qint64 written = writer->Write(dstFrame.GetData(), dstBytes);
            if (written < dstBytes) {
                Log(QStringLiteral("CMovieHandling::ProcessVideo() -> write aborted -> (%1 bytes of %2 bytes)").arg(written).arg(dstBytes));
                writeFailed = true;
                break;
            }
            // Counts only frames the encoder's pipe has accepted, because the final check relies
            // on this number.
            ++done;
            if (m_pProgress != nullptr) HDRProgressThread::postProgress(kStageVideo, float(done) / float(expected));
            if (m_TestHook) m_TestHook(eHOOK_FRAME_WRITTEN, done, writer->Process());
            // Delivers a click on the abort button; OnAbort() then sets the flag that the loop
            // condition tests.
            Helper::ProcessPendingEvents();
        }
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Frames processed: %1").arg(done));
    }
    // After an abort or a failed write the decoder may still be blocked on a full pipe. Its
    // remaining output is not wanted, so it is killed before the encoder is given time to finish.
    if (reader) reader->Kill();
    if (writer) encoderOk = writer->Finish();
    reader.reset();
    writer.reset();

    if (m_bAbort) {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Aborted."));
        result = 2;
    } else if (!encoderOk || writeFailed) {
        // An encoder that failed or was killed leaves a stream nobody can trust, however many frames went in.
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Encoder failed."));
        result = 2;
    } else {
        // The expected count may be an estimate, so half of it is enough: 1500 expected frames
        // need 750. The lower bound of 1 keeps an empty stream from passing.
        const int needed = std::max(1, Helper::RoundToInt(float(expected) * 0.5f));
        result = (done >= needed && QFileInfo(VideoStreamFile(job)).isFile()) ? 0 : 2;
    }
    if (m_pProgress != nullptr) HDRProgressThread::postProgress(kStageVideo, 1.0f);
    return finish();
}

// Returns 0 when the destination was written, 2 on failure and 3 when the user declined or
// aborted. The early returns come before anything was started, so they need no clean-up.
int CMovieHandling::ProcessJob(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ProcessJob()"));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> Src: ") + job.m_SrcDesc.m_strPath);
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> Dst: ") + job.m_DstDesc.m_strPath);
    if (!job.IsValid(true, true) || !m_bJobOpen || !job.IsOpened() || job.m_iJobId != m_iOpenJobId) {
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> Either job is invalid or not open."));
        return 2;
    }
    if (job.m_DstDesc.m_PersistentSettings.m_eCodec == SDstDesc::eCODEC1 &&
        !GUI::SecurityQuery(g_pMainWindow, tr("Videobearbeitung"),
                            tr("Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?"),
                            tr("Ja"), tr("Nein"), true, true)) {
        return 3;
    }

    // Each service is optional. What is started here is undone at the end of the method, so the
    // code in between must fall through to the end and not return.
    const SJobServices services = Services();
    if (services.startLogging) services.startLogging(QStringLiteral("MovieHandling"));
    if (services.disableSleep) services.disableSleep();
    SetWorkFolder(job);
    // Leftover reports would be taken as answers for this source, because an existing report file
    // is not compared with the clip.
    RemoveReportFiles();
    RemoveTmpMovieFiles();

    const QString source = SrcMovieFile(job.m_SrcDesc, false);
    const int videos = CountStreams(source, eVIDEO);
    const int mainVideos = CountStreams(source, eMAINVIDEO);
    const int audios = CountStreams(source, eAUDIO);
    const int subtitles = CountStreams(source, eSUBTITLE);
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> video-stream(s): %1").arg(videos));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> main-video-stream(s): %1").arg(mainVideos));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> audio-stream(s): %1").arg(audios));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> subtitle-stream(s): %1").arg(subtitles));

    int result = 2;
    // A failed probe counts as 0 streams, so an unreadable source is refused here too.
    if (mainVideos != 1) {
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> Only 1 - 1 video streams are supported."));
        ShowErrorCode(QStringLiteral("0101"));
    } else if (audios < 0 || audios > kMaxAudioStreams) {
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> Only 0 - 8 audio streams are supported."));
        ShowErrorCode(QStringLiteral("0201"));
    } else {
        // Cleared before the abort button exists, so an earlier abort cannot end this job and a
        // new one is not lost.
        m_bAbort = false;
        const bool convert = IsConversionNecessary(job.m_SrcDesc);
        // The first argument runs from 2 to 4: a job that converts and has sound passes 4, one
        // with neither passes 2.
        m_pProgress = new HDRProgressThread(2 + (convert ? 1 : 0) + (audios > 0 ? 1 : 0), 500);
        if (HDRProgressThread::active() == m_pProgress) {
            HDRProgressThread::setTitle(tr("MovieHandling Processing Video File"));
            if (convert) {
                HDRProgressThread::registerStage(kStageConvert, false);
                Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCONVERT' added."));
            }
            HDRProgressThread::registerStage(kStageCount, false);
            Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCOUNT' added."));
            HDRProgressThread::registerStage(kStageVideo, false);
            Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOPROCESS' added."));
            if (audios > 0) {
                HDRProgressThread::registerStage(kStageAudio, false);
                Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOAUDIO' added."));
            }
            HDRProgressThread::registerStage(kStageFinalise, false);
            if (m_pProgress->window() != nullptr) {
                QPushButton* abort = m_pProgress->window()->showAbortButton(false);
                if (abort != nullptr) connect(abort, &QPushButton::clicked, this, &CMovieHandling::OnAbort);
            }
        }

        // Both 0 and 1 let the chain go on. Once a step fails, the later ones are not run and get
        // 2, and the first failed step decides the message below.
        int converted = ConvertVideo(job);
        if (converted == 0) RemoveTmpIniFiles();  // the converted movie is probed afresh
        const bool convertOk = converted == 0 || converted == 1;
        const int video = convertOk ? ProcessVideo(job) : 2;
        const bool videoOk = video == 0 || video == 1;
        const int audio = videoOk ? ProcessAudio(job) : 2;
        const bool audioOk = audio == 0 || audio == 1;
        const int metadata = audioOk ? ProcessMetadata(job) : 2;
        const bool metadataOk = metadata == 0 || metadata == 1;

        // The window goes before any message box opens, and the pointer is cleared because
        // OnAbort() tests it.
        delete m_pProgress;
        m_pProgress = nullptr;
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();

        // Tested first because an aborted step also returns 2, which would otherwise bring up an
        // error message for something the user asked for.
        if (m_bAbort) {
            Log(QStringLiteral("CMovieHandling::ProcessJob() -> Aborted."));
            result = 3;
        } else if (!convertOk) {
            ShowErrorCode(QStringLiteral("0030"));
        } else if (!videoOk) {
            ShowErrorCode(QStringLiteral("0130"));
        } else if (!audioOk) {
            ShowErrorCode(QStringLiteral("0230"));
        } else if (!metadataOk) {
            ShowErrorCode(QStringLiteral("0330"));
        } else {
            // Only a finished result replaces the destination; a failed or aborted job leaves an earlier
            // file of that name as it was.
            const QString finished = ResultMovieFile(job);
            const QString destination = DstMovieFile(job);
            // On POSIX systems std::rename replaces an existing file in one step, whereas
            // QFile::rename refuses to overwrite. Both names must lie on the same file system;
            // otherwise the call fails and the old file stays.
            if (std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(destination).constData()) == 0) {
                result = 0;
            } else {
                Log(QStringLiteral("CMovieHandling::ProcessJob() -> Unable to write ") + destination);
                ShowErrorCode(QStringLiteral("0330"));
            }
        }
    }

    // Runs for successful, failed and aborted jobs alike. The result has already been renamed by
    // now, and logging stops last so that messages from the clean-up can still be recorded.
    RemoveReportFiles();
    RemoveTmpMovieFiles();
    ReleaseWorkFolder();
    if (services.restoreSleep) services.restoreSleep();
    if (services.stopLogging) services.stopLogging();
    return result;
}

// Stops the work without asking. The flag is set before the kills, so a step that returns because
// its tool died already finds it. The frame loop's own two processes are not touched here; that
// loop ends through the flag.
void CMovieHandling::Abort()
{
    Log(QStringLiteral("CMovieHandling::Abort()"));
    m_bAbort = true;
    m_pFFprobe->Kill();
    m_pFFmpeg->Kill();
}

void CMovieHandling::OnAbort()
{
    Log(QStringLiteral("CMovieHandling::OnAbort()"));
    // The progress window is hidden while the question is open and comes back after either answer.
    if (m_pProgress != nullptr) m_pProgress->hideWindow(true);
    if (GUI::SecurityQuery(g_pMainWindow, tr("Videobearbeitung"), tr("Soll die Videobearbeitung wirklich abgebrochen werden?"),
                           tr("Ja"), tr("Nein"), true, true)) {
        m_bAbort = true;
    }
    // Tests the flag and not the answer, so an Abort() that came in while the question was open
    // counts as well.
    if (m_bAbort) {
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();
    }
    if (m_pProgress != nullptr) m_pProgress->hideWindow(false);
}
