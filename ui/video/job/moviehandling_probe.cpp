// Questions about a clip, answered from ffprobe's reports. Each report is kept in the private folder and
// answers every later question of its kind until the reports are removed. One ffprobe run writes the
// format report, which lists every stream; the reports of single streams are written from it. Every
// tool start costs about as much as extracting a frame, so the format report is also kept in memory and
// written again for the unchanged clip when a job bracket has removed the files.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "gui/base/helpers.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/joblog.h"
#include "ui/video/job/moviehandling.h"
#include "ui/video/job/probefile.h"

using namespace movie_job;

namespace {

// The spelling follows ffprobe's two output styles: the ini writer uses lower-case paths such as
// "streams.stream.0", while the default writer brackets its sections as [STREAM] and [SIDE_DATA].
const QString kFormat = QStringLiteral("format");
const QString kStream = QStringLiteral("STREAM");
const QString kSideData = QStringLiteral("SIDE_DATA");

// The number is the index among all streams of the clip, not among those of one type.
QString StreamGroup(int stream) { return QStringLiteral("streams.stream.%1").arg(stream); }

// A probe report, read afresh for every question (reports are small).
CProbeFile Read(const QString& path)
{
    CProbeFile probe;
    probe.Load(path);
    return probe;
}

// A directory of that name does not count.
bool FileThere(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool WriteWhole(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool written = file.write(text) == text.size();
    file.close();
    // A partly written report must not stay behind, because the mere existence of the file makes
    // later questions take it as complete.
    if (!written) file.remove();
    return written;
}

// The whole text of a report; false when it cannot be read or is far larger than any report.
bool ReadReport(const QString& path, QByteArray& text)
{
    // The limit is 67108864 bytes; it is checked before reading so that a huge file never gets
    // into memory.
    constexpr qint64 kLimit = 64LL * 1024 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLimit) return false;
    text = file.readAll();
    return true;
}

// The group name of a "[name]" line, empty for other lines.
QByteArray GroupOf(const QByteArray& line)
{
    // Trimming also removes a carriage return at the end of the line. A bare "[]" yields an empty
    // name and is thus treated like a line without a group.
    const QByteArray t = line.trimmed();
    return t.size() >= 2 && t.startsWith('[') && t.endsWith(']') ? t.mid(1, t.size() - 2) : QByteArray();
}

// One stream of the format report ("[streams.stream.N]" and its subgroups) as ffprobe's stream report
// shows it: the stream's keys in [STREAM], disposition and tags as "DISPOSITION:" and "TAG:" keys, each
// side data in [SIDE_DATA]. Empty when the report has no such stream.
QByteArray StreamReport(const QByteArray& formatReport, int stream)
{
    const QByteArray prefix = "streams.stream." + QByteArray::number(stream);
    QByteArray keys, dispositions, tags, sideData;
    // Points to the block that receives the next keys and is null inside groups of other streams,
    // whose lines are skipped.
    QByteArray* target = nullptr;
    QByteArray keyPrefix;
    bool found = false, inSideData = false;
    for (const QByteArray& line : formatReport.split('\n')) {
        const QByteArray group = GroupOf(line);
        if (!group.isEmpty()) {
            // Any new group ends an open side data block; the one still open at the end of the
            // text is closed after the loop.
            if (inSideData) sideData += "[/SIDE_DATA]\n";
            inSideData = false;
            target = nullptr;
            keyPrefix.clear();
            // The whole name is compared, so a search for stream 1 does not also pick up
            // "streams.stream.10".
            if (group == prefix) {
                target = &keys;
                found = true;
            } else if (group == prefix + ".disposition") {
                target = &dispositions;
                keyPrefix = "DISPOSITION:";
            } else if (group == prefix + ".tags") {
                target = &tags;
                keyPrefix = "TAG:";
            } else if (group.startsWith(prefix + ".side_data_list.side_data.")) {
                target = &sideData;
                sideData += "[SIDE_DATA]\n";
                inSideData = true;
            }
            continue;
        }
        // Lines without an equals sign, such as blank lines and most comments, are no keys and are
        // left out.
        if (target != nullptr && line.contains('=')) *target += keyPrefix + line + '\n';
    }
    if (inSideData) sideData += "[/SIDE_DATA]\n";
    if (!found) return QByteArray();
    // The blocks were collected separately, so their order here is fixed whatever order the
    // subgroups had in the format report.
    return "[STREAM]\n" + keys + dispositions + tags + sideData + "[/STREAM]\n";
}

}  // namespace

// Returns 0 when the report exists or could be made, and 2 otherwise. An existing file is accepted
// without a look at its content or age, so reports must be removed before a changed clip is
// probed.
int CMovieHandling::GetMetric(const QStringList& arguments, const QString& probeFile)
{
    if (arguments.isEmpty() || probeFile.isEmpty()) return 2;
    if (QFileInfo::exists(probeFile)) return 0;
    if (m_pFFprobe->Execute(arguments, probeFile)) {
        Log(QStringLiteral("CMovieHandling::GetMetric() -> ") + probeFile + QStringLiteral(" successfully gained."));
        return 0;
    }
    Log(QStringLiteral("CMovieHandling::GetMetric() -> Unable to gain ") + probeFile);
    return 2;
}

// StartSrcProbe() and GetSrcFormatMetric() both take their command from here, so a probe begun
// early has the same arguments as the one asked for later.
QStringList CMovieHandling::FormatProbeArguments(const QString& clip)
{
    return {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"), QStringLiteral("ini"),
            QStringLiteral("-show_format"), QStringLiteral("-show_streams"), clip};
}

// Path, size and modification time must all match. The time comes from the caller, which lets
// GetSrcFormatMetric() compare and store the same value.
bool CMovieHandling::ProbeMemoFits(const QFileInfo& clip, qint64 modified) const
{
    return !m_ProbeMemo.report.isEmpty() && m_ProbeMemo.clip == clip.absoluteFilePath() && m_ProbeMemo.size == clip.size() &&
           m_ProbeMemo.modified == modified;
}

// Begins the format probe before its answer is needed. False does not have to mean an error: it is
// also returned when the report file exists or the copy in memory still fits, since no tool start
// is needed then.
bool CMovieHandling::StartSrcProbe(const SSrcDesc& src)
{
    if (!src.IsValid() || !m_bJobOpen) return false;
    const QString path = SrcMovieFile(src, false);
    const QString report = SrcFormatFile();
    if (!FileThere(path) || report.isEmpty() || QFileInfo::exists(report)) return false;
    const QFileInfo clip(path);
    if (ProbeMemoFits(clip, clip.lastModified().toMSecsSinceEpoch())) return false;
    Log(QStringLiteral("CMovieHandling::StartSrcProbe() -> ") + clip.absoluteFilePath());
    return m_pFFprobe->Begin(FormatProbeArguments(clip.absoluteFilePath()));
}

// Tries the cheapest answer first: the report file, then the copy in memory, and only then a run
// of ffprobe. The stream counts and the duration depend on this report, and the single-stream
// reports are normally cut from it.
int CMovieHandling::GetSrcFormatMetric(const QString& path)
{
    if (!FileThere(path)) return 2;
    const QString report = SrcFormatFile();
    if (report.isEmpty()) return 2;
    // The report's name does not depend on the path. It answers for whichever clip was probed
    // last, so the reports have to be removed before another clip is asked about, as ProcessJob()
    // does after a conversion.
    if (QFileInfo::exists(report)) return 0;
    const QFileInfo clip(path);
    // Read before ffprobe runs. If the clip is rewritten during the probe, the stored time is
    // older than the file's and the copy in memory no longer fits.
    const qint64 modified = clip.lastModified().toMSecsSinceEpoch();
    // When the copy cannot be written to the file, the code goes on to a real probe.
    if (ProbeMemoFits(clip, modified) && WriteWhole(report, m_ProbeMemo.report)) return 0;
    const int result = GetMetric(FormatProbeArguments(clip.absoluteFilePath()), report);
    // Cleared before the new report is read, so a failed probe does not leave the previous copy in
    // place.
    m_ProbeMemo = SProbeMemo();
    QByteArray text;
    if (result == 0 && ReadReport(report, text)) m_ProbeMemo = SProbeMemo{clip.absoluteFilePath(), clip.size(), modified, text};
    return result;
}

// The count is the zero-based position among the streams of the given type. With the streams
// video, audio, audio and a count of 1 for audio, index 1 is passed over and index 2 is written.
int CMovieHandling::WriteStreamReport(const QString& path, const QString& type, int count, const QString& file)
{
    if (GetSrcFormatMetric(path) != 0) return 2;
    QByteArray text;
    if (!ReadReport(SrcFormatFile(), text)) return 2;
    // Parses the very text that StreamReport() cuts up below, so both work on the same state of
    // the report.
    const CProbeFile probe = [&text] {
        CProbeFile parsed;
        parsed.Parse(text);
        return parsed;
    }();
    const int streams = probe.Int(kFormat, QStringLiteral("nb_streams")).value_or(0);
    for (int i = 0, seen = 0; i < streams; ++i) {
        if (probe.Value(StreamGroup(i), QStringLiteral("codec_type")) != type) continue;
        // Compares the old value and then increments, so exactly the first "count" streams of the
        // type are passed over.
        if (seen++ < count) continue;
        const QByteArray report = StreamReport(text, i);
        return !report.isEmpty() && WriteWhole(file, report) ? 0 : 2;
    }
    return 2;
}

int CMovieHandling::GetSrcVideoMetric(const QString& path, int video)
{
    // The range check also makes sure that the format report exists, because CountStreams()
    // obtains it and gives 0 if that fails.
    if (!FileThere(path) || video < 0 || video >= CountStreams(path, eVIDEO)) return 2;
    const QString file = SrcVideoFile(video);
    if (file.isEmpty()) return 2;
    // Cutting the report out of the format report costs no tool start; ffprobe below is only the
    // fallback.
    if (QFileInfo::exists(file) || WriteStreamReport(path, QStringLiteral("video"), video, file) == 0) return 0;
    // "-of" is another name for "-print_format" and the last one given wins. The output therefore
    // has the [STREAM] wrappers and key names that StreamReport() imitates.
    return GetMetric({QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"), QStringLiteral("ini"),
                      QStringLiteral("-show_entries"), QStringLiteral("stream"), QStringLiteral("-select_streams"),
                      QStringLiteral("v:%1").arg(video), QStringLiteral("-of"),
                      QStringLiteral("default=nokey=0:noprint_wrappers=0"), QFileInfo(path).absoluteFilePath()},
                     file);
}

// Unlike the plain video report this one cannot be cut from the format report: "-count_frames"
// makes ffprobe decode the whole stream to count its frames. It has a file of its own, so the long
// run happens only when the count is asked for.
int CMovieHandling::GetSrcVideoExtMetric(const QString& path, int video)
{
    if (!FileThere(path) || video < 0 || video >= CountStreams(path, eVIDEO)) return 2;
    const QString file = SrcVideoExtFile(video);
    if (file.isEmpty()) return 2;
    return GetMetric({QStringLiteral("-threads"), ThreadCount(), QStringLiteral("-v"), QStringLiteral("quiet"),
                      QStringLiteral("-print_format"), QStringLiteral("ini"), QStringLiteral("-show_entries"),
                      QStringLiteral("stream"), QStringLiteral("-select_streams"), QStringLiteral("v:%1").arg(video),
                      QStringLiteral("-count_frames"), QStringLiteral("-of"),
                      QStringLiteral("default=nokey=0:noprint_wrappers=0"), QFileInfo(path).absoluteFilePath()},
                     file);
}

// Gets the reports of all audio streams and returns 0 as soon as one of them is there. A caller
// interested in one particular stream must still check that its file exists, as GetAudioCodec()
// does.
int CMovieHandling::GetSrcAudioMetrics(const QString& path)
{
    if (!FileThere(path) || CountStreams(path, eAUDIO) <= 0) return 2;
    bool any = false;
    for (int k = 0;; ++k) {
        const QString file = SrcAudioFile(k);
        if (!file.isEmpty()) {
            const bool written = QFileInfo::exists(file) || WriteStreamReport(path, QStringLiteral("audio"), k, file) == 0;
            const int result = written ? 0 : GetMetric({QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
                                          QStringLiteral("ini"), QStringLiteral("-show_entries"), QStringLiteral("stream"),
                                          QStringLiteral("-select_streams"), QStringLiteral("a:%1").arg(k),
                                          QStringLiteral("-of"), QStringLiteral("default=nokey=0:noprint_wrappers=0"),
                                          QFileInfo(path).absoluteFilePath()},
                                         file);
            any = any || result == 0;
        }
        // Testing at the end is enough, since at least one audio stream was found above.
        if (k + 1 >= CountStreams(path, eAUDIO)) break;
    }
    return any ? 0 : 2;
}

// Takes the index among all streams. Cover pictures count as well, because ffprobe reports them
// with the codec type "video".
bool CMovieHandling::IsVideoStream(const QString& path, int stream)
{
    if (path.isEmpty() || GetSrcFormatMetric(path) != 0) return false;
    const QString file = SrcFormatFile();
    if (!FileThere(file)) return false;
    const CProbeFile probe = Read(file);
    const std::optional<int> count = probe.Int(kFormat, QStringLiteral("nb_streams"));
    if (!count || stream < 0 || stream >= *count) return false;
    return probe.Value(StreamGroup(stream), QStringLiteral("codec_type")) == QStringLiteral("video");
}

bool CMovieHandling::IsMainVideoStream(const QString& path, int stream)
{
    if (!IsVideoStream(path, stream)) return false;
    // A single video stream is accepted without a look at its rate, even if it is only a picture.
    if (CountStreams(path, eVIDEO) == 1) return true;
    const CProbeFile probe = Read(SrcFormatFile());
    const std::optional<int> count = probe.Int(kFormat, QStringLiteral("nb_streams"));
    if (!count || stream < 0 || stream >= *count) return false;
    const QString group = StreamGroup(stream);
    // A stream whose time base is one frame per second or finer is a moving picture. Newer tools no
    // longer report the codec's time base; the stream's average rate is its inverse then, and a picture
    // the container marks as attached (a cover) never counts.
    if (const std::optional<QString> timeBase = probe.Value(group, QStringLiteral("codec_time_base"))) {
        // A time base of "1/50" becomes "50/1", which is 50 and passes. "0/1" becomes "1/0", which
        // reads as -1 and fails. When this key is present, the attached-picture mark is not
        // consulted.
        return FractionToFloat(InvertFraction(*timeBase)) >= 1.0f;
    }
    // A missing disposition counts as not attached, so the rate below decides.
    if (probe.Int(group + QStringLiteral(".disposition"), QStringLiteral("attached_pic")).value_or(0) == 1) return false;
    const std::optional<QString> rate = probe.Value(group, QStringLiteral("avg_frame_rate"));
    // A still picture often has "0/0" here, which reads as -1 and is refused.
    return rate && FractionToFloat(*rate) >= 1.0f;
}

// Returns 0 both when there are no such streams and when the clip cannot be probed, so callers
// cannot tell these cases apart.
int CMovieHandling::CountStreams(const QString& path, EStreamType type)
{
    if (path.isEmpty() || GetSrcFormatMetric(path) != 0) return 0;
    const QString file = SrcFormatFile();
    if (!FileThere(file)) return 0;
    const CProbeFile probe = Read(file);
    const std::optional<int> count = probe.Int(kFormat, QStringLiteral("nb_streams"));
    if (!count) return 0;
    int found = 0;
    for (int i = 0; i < *count; ++i) {
        const std::optional<QString> codecType = probe.Value(StreamGroup(i), QStringLiteral("codec_type"));
        if (!codecType) continue;
        switch (type) {
        case eVIDEO:
            found += *codecType == QStringLiteral("video") ? 1 : 0;
            break;
        case eMAINVIDEO:
            // IsMainVideoStream() calls this method again, but with eVIDEO, a case that does not
            // lead back here, so the recursion ends at once.
            found += IsMainVideoStream(path, i) ? 1 : 0;
            break;
        case eAUDIO:
            found += *codecType == QStringLiteral("audio") ? 1 : 0;
            break;
        case eSUBTITLE:
            found += *codecType == QStringLiteral("subtitle") ? 1 : 0;
            break;
        }
    }
    return found;
}

// Returns the position among the video streams, as ffmpeg's "v:N" expects it, or -1. With a cover
// at index 0, sound at 1 and the movie at 2, the cover raises the ordinal to 1, the sound is
// skipped and the result is 1.
int CMovieHandling::MainVideoStream(const QString& path)
{
    if (path.isEmpty()) return -1;
    const int videos = CountStreams(path, eVIDEO);
    int result = -1;
    if (videos == 1) {
        Log(QStringLiteral("CMovieHandling::MainVideoStream() -> Video contains only 1 video-stream -> Just taking video-stream 0."));
        result = 0;
    } else if (videos == 0) {
        Log(QStringLiteral("CMovieHandling::MainVideoStream() -> Video doesn't contain any video streams."));
    } else {
        Log(QStringLiteral("CMovieHandling::MainVideoStream() -> Video contais %1 video-streams -> Trying to determine the main video-stream.").arg(videos));
        const std::optional<int> count = Read(SrcFormatFile()).Int(kFormat, QStringLiteral("nb_streams"));
        int ordinal = 0;
        for (int i = 0; count && i < *count; ++i) {
            if (!IsVideoStream(path, i)) continue;
            if (IsMainVideoStream(path, i)) {
                result = ordinal;
                // If several streams qualify, the first one wins.
                break;
            }
            ++ordinal;
        }
    }
    Log(QStringLiteral("CMovieHandling::MainVideoStream(): %1").arg(result));
    return result;
}

// The duration is in seconds, with -1 for a clip that cannot be probed or a report without the
// key. ProcessVideo() turns both -1 and 0 into an expected count below 1 and stops.
float CMovieHandling::GetDuration(const QString& path)
{
    if (path.isEmpty() || GetSrcFormatMetric(path) != 0) return -1.0f;
    const QString file = SrcFormatFile();
    if (!FileThere(file)) return -1.0f;
    // The duration alone is read without the "N/A" test: "N/A" reads as 0.
    const std::optional<QString> value = Read(file).RawValue(QStringLiteral("FORMAT"), QStringLiteral("duration"));
    return value ? value->toFloat() : -1.0f;
}

QString CMovieHandling::LimitFrameRate(const QString& rate)
{
    // The limits apply to the rounded rate. "90000/1" is above 480 and becomes "30/1", "240/1"
    // becomes "120/1", and "120/1" stays as it is. Text that is no valid fraction reads as -1 and
    // is returned unchanged.
    const int rounded = Helper::RoundToInt(FractionToFloat(rate));
    if (rounded > 480) {
        Log(QStringLiteral("CMovieHandling::GetFrameRate() -> ") + rate + QStringLiteral(" -> Rate completely out of range -> Set to default."));
        return QStringLiteral("%1/1").arg(30);
    }
    if (rounded > 120) {
        Log(QStringLiteral("CMovieHandling::GetFrameRate() -> ") + rate + QStringLiteral(" -> Rate too high -> Set to maximum."));
        return QStringLiteral("%1/1").arg(120);
    }
    return rate;
}

QString CMovieHandling::MainVideoReport(const QString& path)
{
    // The video report of the main video stream, or empty when any step towards it fails.
    if (path.isEmpty()) return QString();
    // The questions about rate, size, aspect ratio and rotation all come through here, so they
    // describe the same stream even in clips with several.
    const int main = MainVideoStream(path);
    if (main < 0 || main >= CountStreams(path, eVIDEO)) return QString();
    if (GetSrcVideoMetric(path, main) != 0) return QString();
    const QString file = SrcVideoFile(main);
    return FileThere(file) ? file : QString();
}

// Prefers the average rate and falls back to "r_frame_rate". Without the limit the text is
// returned exactly as reported, which ProcessVideo() needs for its comparison with the chosen
// rate.
QString CMovieHandling::GetFrameRate(const QString& path, bool limit)
{
    const QString file = MainVideoReport(path);
    if (file.isEmpty()) return QString();
    const CProbeFile probe = Read(file);
    QString chosen;
    for (const QString& key : {QStringLiteral("avg_frame_rate"), QStringLiteral("r_frame_rate")}) {
        const std::optional<QString> value = probe.Value(kStream, key);
        // The rounded rate must be above 0, so "0/0" (read as -1) and "1/4" (0.25, rounded to 0)
        // are passed over in favour of the next key.
        if (chosen.isEmpty() && value && Helper::RoundToInt(FractionToFloat(*value)) > 0) chosen = *value;
    }
    if (chosen.isEmpty()) return QString();
    return limit ? LimitFrameRate(chosen) : chosen;
}

// Goes from cheap to costly: the count stored in the container, then a pass of ffmpeg over the
// packets, then a full decode by ffprobe. Returns -1 when none of them gives a count.
int CMovieHandling::GetNumFrames(const QString& path)
{
    if (path.isEmpty()) return -1;
    const QString file = MainVideoReport(path);
    if (file.isEmpty()) return -1;
    int result = -1;
    if (const std::optional<int> frames = Read(file).Int(kStream, QStringLiteral("nb_frames"))) {
        result = *frames;
    } else {
        Log(QStringLiteral("CMovieHandling::GetNumFrames() -> Count frames. This may take a while..."));
        const int main = MainVideoStream(path);
        result = CountFramesFFmpeg(path, main);
        // A count of 0 is treated like a failure, so an ffmpeg run that reported no frames still
        // leads to the slower method.
        if (result <= 0) result = CountFramesFFprobe(path, main);
        if (result <= 0) result = -1;
    }
    Log(QStringLiteral("CMovieHandling::GetNumFrames() -> Movie contains %1 Frames.").arg(result));
    return result;
}

int CMovieHandling::CountFramesFFmpeg(const QString& path, int video)
{
    Log(QStringLiteral("CMovieHandling::CountFramesFFmpeg() -> Video stream: %1").arg(video));
    if (path.isEmpty() || video < 0 || video >= CountStreams(path, eVIDEO)) return -1;
    if (!m_pFFmpeg->Prepare(true)) return -1;
    // Stream copy into the null muxer reads every packet but decodes and stores nothing, which is
    // much faster than decoding. The map "0:v:N" takes the position among the video streams, as
    // MainVideoStream() returns it.
    if (!m_pFFmpeg->Start({QStringLiteral("-threads"), ThreadCount(), QStringLiteral("-i"), QFileInfo(path).absoluteFilePath(),
                           QStringLiteral("-map"), QStringLiteral("0:v:%1").arg(video), QStringLiteral("-c"),
                           QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")})) {
        return -1;
    }
    m_pFFmpeg->WaitForFinished();
    // The result is the last frame number ffmpeg reported.
    return std::max(0, m_pFFmpeg->Frame());
}

int CMovieHandling::CountFramesFFprobe(const QString& path, int video)
{
    Log(QStringLiteral("CMovieHandling::CountFramesFFprobe() -> Video stream: %1").arg(video));
    if (path.isEmpty() || GetSrcVideoExtMetric(path, video) != 0) return -1;
    const QString file = SrcVideoExtFile(video);
    if (!FileThere(file)) return -1;
    // "nb_read_frames" is present only in reports made with "-count_frames", hence the separate
    // report file.
    return Read(file).Int(kStream, QStringLiteral("nb_read_frames")).value_or(-1);
}

QSize CMovieHandling::GetResolution(const QString& path)
{
    const QString file = MainVideoReport(path);
    if (file.isEmpty()) return QSize(-1, -1);
    const CProbeFile probe = Read(file);
    const std::optional<int> width = probe.Int(kStream, QStringLiteral("width"));
    const std::optional<int> height = probe.Int(kStream, QStringLiteral("height"));
    if (!width || !height) return QSize(-1, -1);
    QSize size(std::abs(*width), std::abs(*height));
    // The decoder turns the pictures upright, so a quarter turn swaps the frame's sides.
    const int rotation = probe.Int(kSideData, QStringLiteral("rotation")).value_or(0);
    // 1920x1080 with a rotation of -90 becomes 1080x1920, while 180 changes nothing.
    // ProcessVideo() sizes its frame buffer from this; swapped sides give the same number of
    // bytes, so a mistake would show only as skewed pictures.
    if (rotation == 90 || rotation == -90) size.transpose();
    return size;
}

// Returns the ratio as ffprobe writes it, for example "16:9", without swapping it for a rotated
// clip. Empty when it is missing.
QString CMovieHandling::GetDisplayAspectRatio(const QString& path)
{
    const QString file = MainVideoReport(path);
    if (file.isEmpty()) return QString();
    return Read(file).Value(kStream, QStringLiteral("display_aspect_ratio")).value_or(QString());
}

// A result of 0 means no rotation, no rotation entry or a failed probe.
int CMovieHandling::GetRotation(const QString& path)
{
    const QString file = MainVideoReport(path);
    if (file.isEmpty()) return 0;
    return Read(file).Int(kSideData, QStringLiteral("rotation")).value_or(0);
}

// The number is the position among the audio streams. A number without a report of its own gives
// an empty name.
QString CMovieHandling::GetAudioCodec(const QString& path, int audio)
{
    if (path.isEmpty() || GetSrcAudioMetrics(path) != 0) return QString();
    const QString file = SrcAudioFile(audio);
    if (!FileThere(file)) return QString();
    return Read(file).Value(kStream, QStringLiteral("codec_name")).value_or(QString());
}

float CMovieHandling::GetSrcDuration(const SSrcDesc& src)
{
    if (!src.IsValid()) return -1.0f;
    return GetDuration(SrcMovieFile(src, false));
}

QString CMovieHandling::SrcFrameRate(const SSrcDesc& src, bool limit)
{
    if (!src.IsValid()) return QString();
    const QString rate = GetFrameRate(SrcMovieFile(src, false), limit);
    Log(QStringLiteral("CMovieHandling::SrcFrameRate() -> Frame-Rate: ") + rate + QStringLiteral("  = ") +
        QString::number(FractionToFloat(rate)) + QStringLiteral(" FPS"));
    return rate;
}

// An empty rate reads as -1, so an invalid source and an unknown rate give the same result.
float CMovieHandling::SrcFPS(const SSrcDesc& src, bool limit)
{
    if (!src.IsValid()) return -1.0f;
    return FractionToFloat(SrcFrameRate(src, limit));
}

// Gives 0x0 for an invalid source but -1x-1 when the probe fails.
QSize CMovieHandling::GetSrcResolution(const SSrcDesc& src)
{
    if (!src.IsValid()) return QSize(0, 0);
    // The size is always worked out anew, unlike the other answers about a source. This also
    // deletes the temporary movie files, so the method must not be called while a job still needs
    // them.
    RemoveReportFiles();
    RemoveTmpMovieFiles();
    return GetResolution(SrcMovieFile(src, false));
}

// "30000/1001" gives about 29.97 and "0/1" gives 0. A plain "25", a zero denominator or a negative
// part gives -1, which callers use as the mark for an unusable rate.
float CMovieHandling::FractionToFloat(const QString& fraction)
{
    if (fraction.isEmpty()) return -1.0f;
    const QStringList parts = fraction.split(QLatin1Char('/'));
    if (parts.size() != 2) return -1.0f;
    const float a = parts[0].toFloat();
    const float b = parts[1].toFloat();
    if (a >= 0.0f && b > 0.0f) return a / b;
    return -1.0f;
}

// Swaps the two parts as text without checking them; "0/1" turns into "1/0", which
// FractionToFloat() then rejects.
QString CMovieHandling::InvertFraction(const QString& fraction)
{
    const QStringList parts = fraction.split(QLatin1Char('/'));
    if (parts.size() != 2) return QString();
    return parts[1] + QLatin1Char('/') + parts[0];
}
