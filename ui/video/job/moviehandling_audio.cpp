// The steps after the frame loop: the source's audio streams are copied (or turned into AAC when the
// result cannot carry them) and joined with the encoded video; then the source's subtitles, metadata
// and aspect ratio are added. A step that cannot add its part passes its input on unchanged.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "gui/base/helpers.h"
#include "ui/progress/progress.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/joblog.h"
#include "ui/video/job/moviehandling.h"

using namespace movie_job;

namespace {


// Moves a file onto another name, replacing what is there (one rename on the same disk).
bool MoveOnto(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty()) return false;
    // A rename does not copy between file systems, it fails there. The callers here move files
    // only within the work folder, so even a large movie is passed on without copying its data.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

// Chooses the codec an audio stream will have in the result. A codec for which
// AudioCodecToExtension knows a file extension is kept, another becomes AAC. Empty means that the
// stream does not exist or cannot be named, and the callers then skip it.
QString CMovieHandling::GetDstAudioCodec(const SJob& job, int audio)
{
    const QString codec = GetAudioCodec(SrcMovieFile(job.m_SrcDesc, true), audio);
    if (codec.isEmpty() || codec == QStringLiteral("N/A")) return QString();
    if (!AudioCodecToExtension(codec).isEmpty()) return codec;
    return QStringLiteral("aac");
}

QString CMovieHandling::AudioStreamFile(const SJob& job, int audio)
{
    const QString folder = WorkFolder();
    if (folder.isEmpty()) return QString();
    // The extension follows the codec after extraction, not the source's: a stream that is turned
    // into AAC gets the AAC extension. CombineArguments later finds the file by its number alone.
    return AppendAudioExtension(folder + QLatin1Char('/') + NameTmpAudioStream().arg(audio), GetDstAudioCodec(job, audio));
}

bool CMovieHandling::RunTool(CFFmpegBin* tool, const QStringList& arguments)
{
    // Two separate answers are needed: whether the run took place, and whether the tool then
    // reports success. Callers delete a partial output themselves when this returns false.
    if (!tool->Run(arguments, true, false)) return false;
    return tool->Succeeded();
}

// Builds the ffmpeg call for one audio stream; an empty list means there is nothing to run for it.
// The source, both codecs and the mapping refer to the same file, the converted movie if there is
// one, so the stream number means the same in each.
QStringList CMovieHandling::ExtractAudioArguments(const SJob& job, int audio)
{
    const QString source = SrcMovieFile(job.m_SrcDesc, true);
    const QString sourceCodec = GetAudioCodec(source, audio);
    const QString dstCodec = GetDstAudioCodec(job, audio);
    if (sourceCodec.isEmpty() || dstCodec.isEmpty()) return {};
    QString item;
    // Equal names mean that the stream can be copied without loss. They differ only when
    // GetDstAudioCodec fell back to "aac", and then the stream is encoded anew.
    if (sourceCodec == dstCodec) {
        item = QStringLiteral("copy");
        Log(QStringLiteral("CMovieHandling::ExtractAudio() -> Stream%1 -> '.").arg(audio) + sourceCodec +
            QStringLiteral("' -> Just copy audio stream."));
    } else {
        item = dstCodec;
        Log(QStringLiteral("CMovieHandling::ExtractAudio() -> Stream%1 -> '.").arg(audio) + sourceCodec +
            QStringLiteral("' -> Audio stream needs to be converted to -> '") + dstCodec + QStringLiteral("'."));
    }
    const QString output = AudioStreamFile(job, audio);
    if (item.isEmpty() || item == QStringLiteral("N/A") || output.isEmpty()) return {};
    // The output must stay the last argument, as ExtractAudio deletes arguments.last() after a
    // failed run. "0:a:1" counts audio streams only, so it is the second audio stream wherever it
    // lies in the file.
    return {QStringLiteral("-threads"), ThreadCount(), QStringLiteral("-i"), source, QStringLiteral("-map"),
            QStringLiteral("0:a:%1").arg(audio), QStringLiteral("-acodec"), item, QStringLiteral("-vn"),
            QStringLiteral("-y"), output};
}

// Writes each audio stream to a file of its own in the work folder. One stream that fails does not
// stop the others, and a single extracted stream is enough for true.
bool CMovieHandling::ExtractAudio(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ExtractAudio()"));
    if (!job.IsValid(true, true)) return false;
    const QString source = SrcMovieFile(job.m_SrcDesc, true);
    if (!QFileInfo(source).isFile()) return false;
    const int count = CountStreams(source, eAUDIO);
    int found = 0;
    for (int j = 0; j < count; ++j) {
        const QStringList arguments = ExtractAudioArguments(job, j);
        if (arguments.isEmpty()) continue;
        if (RunTool(m_pFFmpeg, arguments)) {
            ++found;
        } else {
            // CombineArguments takes any audio file that is not empty, so a half-written one must
            // not stay.
            Helper::RemoveFileIfExists(arguments.last());
        }
        // Extraction fills the first half of the audio stage and joining the second. With 3 of 4
        // streams written this posts 3 / 4 * 0.5 = 0.375. Count cannot be zero inside the loop,
        // and the call after the loop sets 0.5 even if streams were skipped.
        if (m_pProgress != nullptr) HDRProgressThread::postProgress(kStageAudio, float(found) / float(count) * 0.5f);
    }
    if (m_pProgress != nullptr) HDRProgressThread::postProgress(kStageAudio, 0.5f);
    Log(QStringLiteral("CMovieHandling::ExtractAudio() -> Found %1 Stream(s).").arg(found));
    return found > 0;
}

// Builds the call that joins the encoded video with the audio files found on disk. It relies on
// ExtractAudio having run before in the same work folder. An empty list means that the video is
// missing or empty, or that there is no work folder.
QStringList CMovieHandling::CombineArguments(const SJob& job) const
{
    const QString video = VideoStreamFile(job);
    const QString raw = RawMovieFile(job);
    if (!Helper::IsNonEmptyFile(video) || raw.isEmpty()) return {};
    // The audio files were written by ExtractAudio; their names carry the codec as extension.
    QStringList inputs;
    const QDir folder(WorkFolder());
    for (int j = 0; j < kMaxAudioStreams; ++j) {
        // The dot in the pattern keeps the numbers apart: "AudioStream1.*" does not match
        // "AudioStream10.aac". A number with no file, or with more than one, is left out because
        // it would not be clear which to take.
        const QStringList matches = folder.entryList({NameTmpAudioStream().arg(j) + QStringLiteral(".*")}, QDir::Files);
        if (matches.size() == 1 && Helper::IsNonEmptyFile(folder.filePath(matches.first()))) {
            inputs << folder.filePath(matches.first());
        }
    }
    QStringList arguments{QStringLiteral("-threads"), ThreadCount(), QStringLiteral("-i"), video};
    for (const QString& input : inputs) arguments << QStringLiteral("-i") << input;
    arguments << QStringLiteral("-map") << QStringLiteral("0:v");
    // Input 0 is the video, so the audio files are inputs 1, 2 and so on, while output audio
    // streams count from 0. Two files give "-map 1:a -map 2:a" here and "-c:a:0 copy -c:a:1 copy"
    // below, hence the m - 1.
    for (int m = 1; m <= inputs.size(); ++m) arguments << QStringLiteral("-map") << QStringLiteral("%1:a").arg(m);
    arguments << QStringLiteral("-c:v:0") << QStringLiteral("copy");
    for (int m = 1; m <= inputs.size(); ++m) arguments << QStringLiteral("-c:a:%1").arg(m - 1) << QStringLiteral("copy");
    arguments << QStringLiteral("-y") << raw;
    return arguments;
}

bool CMovieHandling::CombineVideoAudio(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::CombineVideoAudio()"));
    const QStringList arguments = CombineArguments(job);
    if (arguments.isEmpty()) return false;
    const QString raw = RawMovieFile(job);
    // ProcessAudio decides by the existence of this file whether the video must go on alone. It is
    // therefore removed before the run and again after a failed one, so that neither an old nor a
    // broken file passes for the joined movie.
    Helper::RemoveFileIfExists(raw);
    if (!m_pFFmpeg->IsAvailable()) return false;
    if (RunTool(m_pFFmpeg, arguments)) return true;
    Helper::RemoveFileIfExists(raw);
    Log(QStringLiteral("CMovieHandling::CombineVideoAudio() -> Combination failed; the video goes on without audio."));
    return false;
}

// Turns the video stream file into the raw movie that ProcessMetadata needs, so it must run after
// the encoder has finished and before that step. Returns 0 when the raw movie is in place and 2
// otherwise.
int CMovieHandling::ProcessAudio(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ProcessAudio()"));
    int result = 2;
    if (job.IsValid(true, true)) {
        const QString video = VideoStreamFile(job);
        const QString raw = RawMovieFile(job);
        if (!video.isEmpty() && !raw.isEmpty() && QFileInfo(video).isFile()) {
            const QString source = SrcMovieFile(job.m_SrcDesc, true);
            if (job.m_DstDesc.m_PersistentSettings.m_bCopyAudio && CountStreams(source, eAUDIO) > 0) {
                if (m_pProgress != nullptr) {
                    HDRProgressThread::setTitle(tr("MovieHandling Processing Video File (Audio)"));
                    HDRProgressThread::postProgress(kStageAudio, 0.0f);
                }
                // A 2 from here is not final: if no raw movie was written, the block below moves
                // the video on and sets the result anew.
                result = (ExtractAudio(job) && CombineVideoAudio(job)) ? 0 : 2;
                if (m_pProgress != nullptr) HDRProgressThread::postProgress(kStageAudio, 1.0f);
            }
            // Reached for a source without audio, with copying switched off, and after a failed
            // extraction or join. The video file is renamed, not copied, so it no longer exists
            // under its old name afterwards.
            if (!QFileInfo(raw).isFile()) {
                // No audio could be added: the video alone goes on.
                result = MoveOnto(video, raw) ? 0 : 2;
                Log(QStringLiteral("CMovieHandling::ProcessAudio() -> Audio has been skipped."));
            }
        }
    }
    Log(QStringLiteral("CMovieHandling::ProcessAudio() -> Ret: %1").arg(result));
    return result;
}

QString CMovieHandling::SubtitleCodec(const SJob& job)
{
    const QString extension = GetContainerExtension(job);
    if (extension == QStringLiteral("mp4")) return QStringLiteral("mov_text");
    if (extension == QStringLiteral("mkv")) return QStringLiteral("srt");
    return QString();  // AVI holds no text subtitles
}

QStringList CMovieHandling::MetadataArguments(const SJob& job)
{
    // The original is read here, not the converted movie, because its tags, subtitles and aspect
    // ratio are the ones to be carried over. It becomes input 1, and the raw movie with the
    // finished streams is input 0.
    const QString source = SrcMovieFile(job.m_SrcDesc, false);
    const QString raw = RawMovieFile(job);
    const QString output = ResultMovieFile(job);
    if (source.isEmpty() || raw.isEmpty() || output.isEmpty()) return {};
    const int videos = CountStreams(source, eVIDEO);
    const int audios = CountStreams(source, eAUDIO);
    const QString subtitleCodec = SubtitleCodec(job);
    // A container without a subtitle codec counts as having no subtitles, which leaves out both
    // the mapping and the subtitle metadata further down.
    const int subtitles = subtitleCodec.isEmpty() ? 0 : CountStreams(source, eSUBTITLE);
    QStringList arguments{QStringLiteral("-i"), raw, QStringLiteral("-i"), source};
    if (videos > 0) arguments << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-c:v") << QStringLiteral("copy");
    // "?": the raw movie may have gone on without audio when the audio could not be added.
    if (job.m_DstDesc.m_PersistentSettings.m_bCopyAudio && audios > 0) {
        arguments << QStringLiteral("-map") << QStringLiteral("0:a?") << QStringLiteral("-c:a") << QStringLiteral("copy");
    }
    if (subtitles > 0) arguments << QStringLiteral("-map") << QStringLiteral("1:s") << QStringLiteral("-c:s") << subtitleCodec;
    // Chapters are dropped, and the general metadata comes from input 1, the original; without the
    // option ffmpeg would take it from input 0, the raw movie.
    arguments << QStringLiteral("-map_chapters") << QStringLiteral("-1") << QStringLiteral("-map_metadata") << QStringLiteral("1");
    Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Num video-streams: %1").arg(videos));
    if (videos > 0) {
        // The first video stream's tags are copied from the original, but its rotation is
        // overwritten with 0. The frames are already upright, so a player obeying a copied rotate
        // tag would turn them a second time.
        arguments << QStringLiteral("-map_metadata:s:v:%1").arg(0) << QStringLiteral("1:s:v:%1").arg(0)
                  << QStringLiteral("-metadata:s:v:%1").arg(0) << QStringLiteral("rotate=0");
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Possible rotation has been removed."));
    }
    Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Num audio-streams: %1").arg(audios));
    if (job.m_DstDesc.m_PersistentSettings.m_bCopyAudio) {
        // The same limit as in CombineArguments, which puts no more than this many audio files
        // into the raw movie.
        for (int i = 0; i < std::min(audios, kMaxAudioStreams); ++i) {
            arguments << QStringLiteral("-map_metadata:s:a:%1").arg(i) << QStringLiteral("1:s:a:%1").arg(i);
        }
    }
    Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Num subtitle-streams: %1").arg(subtitles));
    for (int i = 0; i < subtitles; ++i) {
        arguments << QStringLiteral("-map_metadata:s:s:%1").arg(i) << QStringLiteral("1:s:s:%1").arg(i);
    }
    // The frames were made upright, so the source's aspect ratio holds only for an unturned source.
    const QString aspect = GetDisplayAspectRatio(source);
    const int rotation = GetRotation(source);
    // A quarter turn swaps width and height: a 16:9 source turned by 90 degrees gives a 9:16
    // picture, which "-aspect 16:9" would stretch. A turn by 180 keeps the ratio. "0:1" describes
    // no usable shape and is passed over.
    if (!aspect.isEmpty() && aspect != QStringLiteral("0:1") && rotation != 90 && rotation != -90 && rotation != 270 &&
        rotation != -270) {
        arguments << QStringLiteral("-aspect") << aspect;
    }
    arguments << QStringLiteral("-y") << output;
    return arguments;
}

// Last of the two steps: makes the result file from the raw movie, with the metadata when wanted
// and possible, else by a plain rename. Returns 0 when the result is in place, 2 when the job or a
// file is missing or the rename fails.
int CMovieHandling::ProcessMetadata(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ProcessMetadata()"));
    int result = 2;
    if (!job.IsValid(true, true)) {
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Ret: %1").arg(result));
        return result;
    }
    if (m_pProgress != nullptr) {
        HDRProgressThread::setTitle(tr("MovieHandling Processing Video File (Finalisation)"));
        HDRProgressThread::postProgress(kStageFinalise, 0.0f);
    }
    const QString source = SrcMovieFile(job.m_SrcDesc, false);
    const QString raw = RawMovieFile(job);
    const QString output = ResultMovieFile(job);
    if (QFileInfo(source).isFile() && QFileInfo(raw).isFile() && !output.isEmpty()) {
        // With this switched off no ffmpeg run takes place at all, so the original's subtitles and
        // aspect ratio are left out along with its tags.
        if (job.m_DstDesc.m_PersistentSettings.m_bCopyMetadata) {
            const QStringList arguments = MetadataArguments(job);
            if (!arguments.isEmpty() && RunTool(m_pFFmpeg, arguments)) {
                Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Metadata have been included."));
                result = 0;
            } else {
                // Whatever a failed run left is no result.
                Helper::RemoveFileIfExists(output);
            }
        }
        // The file's existence decides, not the result so far. It is missing when metadata were
        // not wanted, no arguments could be built or the run failed, and the raw movie then
        // becomes the result unchanged. This is why a failed run's output has to be deleted above.
        if (!QFileInfo(output).isFile()) {
            result = MoveOnto(raw, output) ? 0 : 2;
            Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Metadata have been skipped."));
        }
    }
    if (m_pProgress != nullptr) HDRProgressThread::postProgress(kStageFinalise, 1.0f);
    Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Ret: %1").arg(result));
    return result;
}
