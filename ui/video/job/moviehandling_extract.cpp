// Single frames taken from a clip at a position, and the conversion of sources that cannot be read
// frame by frame as they are (some containers, or only a part of the clip).
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <iostream>

#include "gui/base/helpers.h"
#include "ui/progress/progress.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/joblog.h"
#include "ui/video/job/moviehandling.h"

using namespace movie_job;

namespace {

// Ends near the clip's end can fail to decode; only there does a failed extraction step back.
constexpr float kTailFraction = 0.9f;
// Added to the step after each failed extraction, so the distances grow. For position 9900 in a
// 10000 ms clip with 1000 ms allowed, the tries are at 9900, 9400 and 8400.
constexpr int kStepBackMs = 500;
// Bounds the loop even when ffmpeg cannot be started and the step stays the same.
constexpr int kMaxTries = 3;

}  // namespace

// Builds the call for one image. Accurate mode decodes up to the exact position with a single
// thread; the other starts from a nearby key frame. As -ss stands before -i, ffmpeg seeks in the
// input instead of decoding from the beginning. TakePendingExtraction compares these lists, so
// everything that affects the image must appear in them.
QStringList CMovieHandling::ExtractArguments(const QString& input, int positionMs, bool accurate, const QSize& size,
                                             const QString& image)
{
    QStringList arguments{QStringLiteral("-threads"),
                          accurate ? QStringLiteral("1") : IntToText(QThread::idealThreadCount()),
                          accurate ? QStringLiteral("-accurate_seek") : QStringLiteral("-noaccurate_seek"),
                          QStringLiteral("-ss"), Helper::MsToTimeText(positionMs), QStringLiteral("-i"), input,
                          QStringLiteral("-frames:v"), QStringLiteral("1")};
    // Without a valid size the scale filter is left out and the frame keeps its own size.
    if (size.width() >= 1 && size.height() >= 1)
        arguments << QStringLiteral("-vf") << QStringLiteral("scale=%1:%2").arg(size.width()).arg(size.height());
    arguments << QStringLiteral("-q:v") << QStringLiteral("2") << QStringLiteral("-y") << image;
    return arguments;
}

// Starts ffmpeg and returns without waiting for the image. On success the call is remembered as
// pending; on failure nothing is pending.
bool CMovieHandling::StartExtraction(const QStringList& arguments, const QString& image)
{
    m_PendingExtraction.clear();
    // The old image has to go before the start, otherwise a leftover from an earlier frame could
    // pass for the new result.
    Helper::RemoveFileIfExists(image);
    if (!m_pFFmpeg->Prepare(false) || !m_pFFmpeg->Start(arguments)) return false;
    m_PendingExtraction = arguments;
    // Read after the start, so a later start of the same ffmpeg object changes the count and makes
    // this pending call stale.
    m_iPendingExtractionStart = m_pFFmpeg->StartCount();
    return true;
}

// True if the last extraction started ahead has exactly these arguments and ffmpeg has not been
// started again since. The pending entry is used up either way, so a second call returns false.
bool CMovieHandling::TakePendingExtraction(const QStringList& arguments)
{
    // The test for an empty list keeps two empty lists from counting as a match.
    const bool same = !m_PendingExtraction.isEmpty() && m_PendingExtraction == arguments &&
                      m_iPendingExtractionStart == m_pFFmpeg->StartCount();
    m_PendingExtraction.clear();
    return same;
}

// Returns the path of the extracted image, or an empty string on failure. The image has a fixed
// temporary name for a given extension, so the next extraction replaces it; callers must use it
// before then.
QString CMovieHandling::ExtractFrame(const QString& path, const QString& extension, int positionMs, int maxStepBackMs,
                                     bool accurate, const QSize& size)
{
    m_ExtractPositions.clear();
    int position = std::max(0, positionMs);
    // The allowance cannot exceed the position itself. A negative maxStepBackMs stays negative
    // here and is rejected by the check that follows.
    const int reduction = std::min(position, maxStepBackMs);
    Log(QStringLiteral("CMovieHandling::ExtractFrame() -> At position: %1 ms - Max TimeReduction: %2 ms").arg(position).arg(reduction));
    if (!Helper::FileExists(path) || extension.isEmpty() || reduction < 0) {
        m_PendingExtraction.clear();
        return QString();
    }
    const QString folder = TempFolder();
    if (folder.isEmpty()) return QString();
    const QString image = folder + QLatin1Char('/') + Helper::JoinFileName(NameTmpMovieImage(), extension);
    const QString input = QFileInfo(path).absoluteFilePath();
    if (size.width() >= 1 && size.height() >= 1)
        Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Resize -> w: %1 - h: %2").arg(size.width()).arg(size.height()));

    // The first try runs while the clip's duration is looked up: on a clip not probed yet ffprobe and
    // ffmpeg work side by side instead of one after the other. A try started ahead for the same frame
    // (StartSrcFrame) is taken over as it is.
    const QStringList first = ExtractArguments(input, position, accurate, size, image);
    // StartExtraction must be skipped when the pending try is taken over, since it would delete
    // the image and start over.
    bool started = TakePendingExtraction(first) || StartExtraction(first, image);
    // StartExtraction registers its call as pending, but this method consumes the result itself,
    // so the entry is dropped.
    m_PendingExtraction.clear();
    // Seconds become whole milliseconds, so that the duration can be compared with the position.
    const int durationMs = Helper::RoundToInt(GetDuration(path) * 1000.0f);
    if (durationMs <= 0) {
        // With no usable duration the running try is of no use. It is killed before the image is
        // removed, as it could otherwise write the file again.
        if (started) m_pFFmpeg->Kill();
        Helper::RemoveFileIfExists(image);
        return QString();
    }

    int step = 0;
    for (int attempt = 0; attempt < kMaxTries;) {
        // The step is 0 in the first round, so the position matches the try that is already
        // running.
        position -= step;
        if (position < 0) break;
        m_ExtractPositions.push_back(position);
        // The first round uses the process started above; later rounds start their own at the
        // reduced position.
        if (m_ExtractPositions.size() > 1) {
            started = StartExtraction(ExtractArguments(input, position, accurate, size, image), image);
            m_PendingExtraction.clear();
        }
        if (started) {
            m_pFFmpeg->WaitForFinished();
            // Both conditions are needed: ffmpeg can leave a file behind after an error, and can
            // exit normally without writing a frame.
            if (QFileInfo(image).isFile() && m_pFFmpeg->Succeeded()) {
                Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Try %1 -> Image has been extracted.").arg(attempt));
                return image;
            }
            Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Try %1 -> Image couldn't be extracted.").arg(attempt));
            // An allowance of 0 permits a single decode; after its failure there is no stepping
            // back.
            if (reduction <= 0 || step > reduction) {
                Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Extraction has been aborted."));
                break;
            }
            step += kStepBackMs;
            Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Time reduced: %1 ms").arg(step));
        }
        // Another try follows only in the last tenth of the clip. With 10000 ms, a failure at 9400
        // goes on and one at 8400 ends the loop.
        if (position > float(durationMs) * kTailFraction) {
            ++attempt;
            continue;
        }
        Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Extraction at position %1 of %2 ms Doesn't work -> Stop immediately.")
                .arg(position)
                .arg(durationMs));
        break;
    }
    // Reached when no try has succeeded; removes a partial image that ffmpeg may have left.
    Helper::RemoveFileIfExists(image);
    return QString();
}

// Starts a frame ahead of time so that a later ExtractSrcFrame with the same arguments can pick it
// up. Returns true once ffmpeg is running, not when the image is ready.
bool CMovieHandling::StartSrcFrame(const SSrcDesc& src, const QString& extension, int positionMs, bool accurate,
                                   const QSize& size)
{
    m_PendingExtraction.clear();
    if (!src.IsValid() || !m_bJobOpen || extension.isEmpty()) return false;
    const QString path = SrcMovieFile(src, false);
    if (!Helper::FileExists(path)) return false;
    const QString folder = TempFolder();
    if (folder.isEmpty()) return false;
    const QString image = folder + QLatin1Char('/') + Helper::JoinFileName(NameTmpMovieImage(), extension);
    Log(QStringLiteral("CMovieHandling::StartSrcFrame() -> At position: %1 ms").arg(std::max(0, positionMs)));
    // The clamped position and the absolute path have to be formed as in ExtractFrame. If they
    // differed, the lists would not match and the work done ahead would be thrown away.
    return StartExtraction(ExtractArguments(QFileInfo(path).absoluteFilePath(), std::max(0, positionMs), accurate, size, image),
                           image);
}

// Adds the checks for a valid source and an open job to ExtractFrame. When they fail, a frame
// started ahead is forgotten as well, so it cannot be taken over later.
QString CMovieHandling::ExtractSrcFrame(const SSrcDesc& src, const QString& extension, int positionMs, int maxStepBackMs,
                                        bool accurate, const QSize& size)
{
    Log(QStringLiteral("CMovieHandling::ExtractSrcFrame()"));
    if (!src.IsValid() || !m_bJobOpen) {
        Log(QStringLiteral("CMovieHandling::ExtractSrcFrame() -> Either job is invalid or not open."));
        m_PendingExtraction.clear();
        return QString();
    }
    return ExtractFrame(SrcMovieFile(src, false), extension, positionMs, maxStepBackMs, accurate, size);
}

// True for the listed containers, whatever the case of the suffix, and for a range shorter than
// the clip, such as 0 to 0.98. An invalid source gives false, so false alone does not mean that
// the source is readable.
bool CMovieHandling::IsConversionNecessary(const SSrcDesc& src) const
{
    if (!src.IsValid()) return false;
    const QString path = src.m_strPath;
    for (const char* suffix : {".wmv", ".asf", ".mts"}) {
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return true;
    }
    return src.GetPosRangeLengthRel() < 1.0f;
}

// Maps the quality to three groups: 0 and 1 use fast with 96k audio, 2 to 5 medium with 128k, and
// from 6 on slow with 192k. The video is libx264 whatever codec the job has, because this file is
// an intermediate one.
void CMovieHandling::SetConvertParam(QStringList& arguments, const SJob& job)
{
    // The steps between the named qualities take the arguments of the named step below them.
    const int quality = job.m_DstDesc.m_PersistentSettings.m_eQuality;
    const char* preset = "slow";
    const char* audioRate = "192k";
    if (quality <= 1) {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Preset fast / Profile baseline."));
        preset = "fast";
        audioRate = "96k";
    } else if (quality <= 5) {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Preset medium / Profile main."));
        preset = "medium";
        audioRate = "128k";
    } else {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Preset slow / Profile high."));
    }
    arguments << QStringLiteral("-vcodec") << QStringLiteral("libx264") << QStringLiteral("-preset") << QLatin1String(preset)
              << QStringLiteral("-acodec") << QStringLiteral("aac") << QStringLiteral("-b:a") << QLatin1String(audioRate);
}

// Builds the conversion call, or returns an empty list when duration, rate or one of the paths is
// missing. For a range of 0.25 to 0.75 in a 60 s clip, the start is 15000 ms and the length 30000
// ms.
QStringList CMovieHandling::ConvertArguments(const SJob& job, float durationS, const QString& rate) const
{
    const QString output = ConvertedMovieFile();
    const QString source = SrcMovieFile(job.m_SrcDesc, false);
    if (durationS <= 0.0f || rate.isEmpty() || output.isEmpty() || source.isEmpty()) return {};
    QString lengthText;
    QString startText;
    const float length = job.m_SrcDesc.GetPosRangeLengthRel();
    const float start = std::clamp(job.m_SrcDesc.m_fPosRangeMinRel, 0.0f, 1.0f);
    if (!Helper::IsEqual(length, 1.0f)) {
        lengthText = Helper::MsToTimeText(Helper::RoundToInt(length * durationS * 1000.0f));
        if (!Helper::IsEqual(start, 0.0f)) startText = Helper::MsToTimeText(Helper::RoundToInt(start * durationS * 1000.0f));
    }
    QStringList arguments{QStringLiteral("-threads"), IntToText(QThread::idealThreadCount()), QStringLiteral("-loglevel"),
                          QStringLiteral("repeat"), QStringLiteral("-i"), source};
    if (!lengthText.isEmpty()) {
        // Standing after -i, -ss applies to the output: ffmpeg decodes and drops the frames before
        // the start. The value after -t is a length, not an end position.
        if (!startText.isEmpty()) arguments << QStringLiteral("-ss") << startText;
        arguments << QStringLiteral("-t") << lengthText;
    }
    arguments << QStringLiteral("-r") << rate;
    SetConvertParam(arguments, job);
    arguments << QStringLiteral("-y") << output;
    return arguments;
}

// Returns 0 when converted, 1 when no conversion is needed, 2 on failure and 3 when aborted. It
// blocks until ffmpeg has ended, but processes pending events meanwhile, so other code of the
// application can run during the call.
int CMovieHandling::ConvertVideo(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ConvertVideo()"));
    // Starting from the failure code lets the early exits below report failure without setting it.
    int result = 2;
    // Captures by reference, so it logs and returns the value that result has at the time of the
    // call.
    const auto finish = [&result]() {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Ret: %1").arg(result));
        return result;
    };
    if (!job.IsValid(true, true)) return finish();
    if (!IsConversionNecessary(job.m_SrcDesc)) {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Not necessary."));
        result = 1;
        return finish();
    }
    Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Converting..."));
    if (m_pProgress != nullptr) {
        HDRProgressThread::setTitle(tr("MovieHandling Processing Video File (Converting)"));
        HDRProgressThread::postProgress(kStageConvert, 0.0f);
    }
    const QString source = SrcMovieFile(job.m_SrcDesc, false);
    if (!QFileInfo(source).isFile()) return finish();
    const float duration = GetDuration(source);
    const QString rate = GetFrameRate(source, true);
    Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Frame-Rate: ") + rate + QStringLiteral("  = ") +
        QString::number(FractionToFloat(rate)) + QStringLiteral(" FPS"));
    const QStringList arguments = ConvertArguments(job, duration, rate);
    if (arguments.isEmpty()) return finish();
    // The frame count that stands for full progress: 25 FPS over 60 s gives 1500. It can be 0 for
    // an unreadable rate, which is why the loop tests it before dividing.
    const int expected = Helper::RoundToInt(FractionToFloat(rate) * duration);
    if (!m_pFFmpeg->Run(arguments, false, true)) return finish();
    if (m_TestHook) m_TestHook(eHOOK_CONVERT_STARTED, 0, m_pFFmpeg->Process());
    while (!m_bAbort && m_pFFmpeg->IsRunning()) {
        if (expected > 0 && m_pProgress != nullptr) {
            HDRProgressThread::postProgress(kStageConvert, float(std::max(0, m_pFFmpeg->Frame())) / float(expected));
        }
        // Waits at most 100 ms per round, so that progress, pending events and the abort flag are
        // looked at regularly while ffmpeg runs.
        m_pFFmpeg->Process()->waitForFinished(100);
        Helper::ProcessPendingEvents();
    }
    // Let the finished signal arrive before the exit status is read.
    m_pFFmpeg->WaitForFinished();
    if (m_pProgress != nullptr) HDRProgressThread::postProgress(kStageConvert, 1.0f);
    // Tested before the exit status, so that a cancelled run is reported as 3 and not as a
    // failure.
    if (m_bAbort) {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Aborted."));
        result = 3;
    } else if (!m_pFFmpeg->Succeeded() || !HasConvertedMovie()) {
        // A conversion that failed must not be processed as if it had worked.
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> ffmpeg failed."));
        Helper::RemoveFileIfExists(ConvertedMovieFile());
        result = 2;
    } else {
        result = 0;
    }
    return finish();
}
