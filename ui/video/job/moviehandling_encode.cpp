// The argument lists of the decoder and the encoder, the encoder's bitrate rule and the names that a
// codec gives to files.
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <iostream>

#include "gui/base/helpers.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/joblog.h"
#include "ui/video/job/moviehandling.h"

using namespace movie_job;

namespace {

// One row per codec. The encoder is passed to ffmpeg as it stands, and the format is the key that
// FormatToExtension looks up, so its spelling must match there.
struct SCodecRow {
    const char* encoder;
    const char* format;
};

// Codec value -> encoder and format name; the format gives the container extension.
const SCodecRow kCodecs[8] = {
    {"libx264", "mpeg4"}, {"rawvideo", "uncompressed"}, {"libsvtav1", "AV1"}, {"libx265", "H265"},
    {"h264_nvenc", "mpeg4"}, {"hevc_nvenc", "H265"}, {"av1_nvenc", "AV1"}, {"libvpx-vp9", "VP9"},
};

// libsvtav1 refuses rates above 100 Mbit/s.
constexpr unsigned long long kSvtAv1MaxRate = 100000;

}  // namespace

QString CMovieHandling::IntToText(int value) { return QStringLiteral("%1").arg(value); }

// Produces the form ffmpeg expects after -s, for example 1920x1080.
QString CMovieHandling::SizeToText(const QSize& size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// Returns an empty string for a codec outside the table, which callers must not pass on to ffmpeg.
QString CMovieHandling::EncoderName(int codec)
{
    return (codec >= 0 && codec <= 7) ? QLatin1String(kCodecs[codec].encoder) : QString();
}

QString CMovieHandling::GetFormatName(const SJob& job)
{
    const int codec = job.m_DstDesc.m_PersistentSettings.m_eCodec;
    return (codec >= 0 && codec <= 7) ? QLatin1String(kCodecs[codec].format) : QString();
}

// Matches the format name exactly; an unknown or empty name gives an empty extension. A format
// added to kCodecs needs a row here too.
QString CMovieHandling::FormatToExtension(const QString& format)
{
    static const char* const kFormats[5][2] = {
        {"mpeg4", "mp4"}, {"uncompressed", "avi"}, {"AV1", "mkv"}, {"H265", "mp4"}, {"VP9", "mkv"}};
    for (const auto& row : kFormats) {
        if (format == QLatin1String(row[0])) return QLatin1String(row[1]);
    }
    return QString();
}

// Goes from codec to format to extension: eCODEC2 gives AV1 and then mkv.
QString CMovieHandling::GetContainerExtension(const SJob& job) { return FormatToExtension(GetFormatName(job)); }

QString CMovieHandling::AppendFormatExtension(const QString& base, const QString& format)
{
    return Helper::JoinFileName(base, FormatToExtension(format));
}

// For the four listed codecs the name doubles as the extension. Others, such as opus, give an
// empty string.
QString CMovieHandling::AudioCodecToExtension(const QString& codec)
{
    for (const char* name : {"aac", "mp3", "ac3", "dts"}) {
        if (codec == QLatin1String(name)) return codec;
    }
    return QString();
}

QString CMovieHandling::AppendAudioExtension(const QString& base, const QString& codec)
{
    return Helper::JoinFileName(base, AudioCodecToExtension(codec));
}

// Computes the video rate in kbit/s from quality and frame size; the frame rate plays no part. At
// quality 4 (q = 60) and 1920x1080, 60000 * 2073600 / 33554432 gives 3707 after truncation.
// Missing sizes and the negative codes of GetQualityParameter give 0.
unsigned long long CMovieHandling::Bitrate(const SJob& job)
{
    const int q = job.m_DstDesc.GetQualityParameter();
    const QSize size = job.m_DstDesc.m_iResolution;
    if (q <= 0 || size.width() <= 0 || size.height() <= 0) return 0;
    // q kbit/s for every 2^25 pixels of the frame.
    const double rate = double(q * 1000) * (double(size.width()) * double(size.height()) * (1.0 / 33554432.0));
    // The cap matters for large frames: 3840x2160 at the highest step comes to 118652, which
    // eCODEC2 lowers to 100000.
    unsigned long long kbits = static_cast<unsigned long long>(rate);
    if (job.m_DstDesc.m_PersistentSettings.m_eCodec == SDstDesc::eCODEC2) kbits = std::min(kbits, kSvtAv1MaxRate);
    return kbits;
}

// Appends the encoder options to the list. Both failure checks come before anything is appended,
// so the list is unchanged when false is returned. The job needs a real resolution, as Bitrate
// gives 0 without one.
bool CMovieHandling::SetWriteParam(QStringList& arguments, const SJob& job)
{
    const int codec = job.m_DstDesc.m_PersistentSettings.m_eCodec;
    const int q = job.m_DstDesc.GetQualityParameter();
    Log(QStringLiteral("CMovieHandling::SetWriteParam() -> Codec: %1   Quality parameter: %2").arg(codec).arg(q));
    if (codec < 0 || codec > 7) return false;
    // Handled before the check of q, because this codec has the parameter -2 and would otherwise
    // be refused.
    if (codec == SDstDesc::eCODEC1) {
        arguments << QStringLiteral("-c:v") << QStringLiteral("rawvideo") << QStringLiteral("-pix_fmt") << QStringLiteral("rgba");
        return true;
    }
    if (q < 0) return false;
    arguments << QStringLiteral("-c:v") << EncoderName(codec) << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    // Each item of the rate setting is an argument of its own.
    if (codec == SDstDesc::eCODEC2) arguments << QStringLiteral("-preset") << QStringLiteral("8");
    if (job.m_DstDesc.IsGPUCodec()) arguments << QStringLiteral("-preset") << QStringLiteral("p7");
    arguments << QStringLiteral("-b:v") << QStringLiteral("%1k").arg(Bitrate(job));
    return true;
}

// An unset destination size means the size of the source movie. An invalid source or an empty
// destination path gives (-1, -1), so callers have to test for a size below 1.
QSize CMovieHandling::GetDstResolution(const SJob& job)
{
    if (!job.m_SrcDesc.IsValid()) return QSize(-1, -1);
    if (job.m_DstDesc.m_strPath.isEmpty()) {
        Log(QStringLiteral("CMovieHandling::SDstDesc::IsValid() -> Failed."));
        return QSize(-1, -1);
    }
    const QSize size = job.m_DstDesc.m_iResolution;
    if (size.width() >= 1 && size.height() >= 1) return size;
    return GetResolution(SrcMovieFile(job.m_SrcDesc, true));
}

// Builds the decoder call that writes raw frames to standard output, three bytes per pixel. An
// empty list means that no call can be made.
QStringList CMovieHandling::ReadPipeArguments(const SJob& job, const QString& rate) const
{
    if (rate.isEmpty() || !m_pFFmpeg->Exists()) return {};
    const QString source = SrcMovieFile(job.m_SrcDesc, true);
    if (source.isEmpty()) return {};
    QStringList arguments;
    // This is an input option, so it has to stand before -i to affect decoding.
    if (job.m_DstDesc.IsGPUCodec()) arguments << QStringLiteral("-hwaccel") << QStringLiteral("auto");
    arguments << QStringLiteral("-threads") << IntToText(QThread::idealThreadCount()) << QStringLiteral("-v")
              << QStringLiteral("quiet") << QStringLiteral("-i") << source << QStringLiteral("-f")
              << QStringLiteral("image2pipe") << QStringLiteral("-r") << rate << QStringLiteral("-vcodec")
              << QStringLiteral("rawvideo") << QStringLiteral("-pix_fmt") << QStringLiteral("rgb24") << QStringLiteral("-");
    return arguments;
}

// Builds the encoder call that reads raw frames from standard input. An empty list signals
// failure, as in ReadPipeArguments, whose rgb24 format it must match.
QStringList CMovieHandling::WritePipeArguments(const SJob& job, const QString& rate)
{
    const QSize size = GetDstResolution(job);
    if (rate.isEmpty() || !m_pFFmpeg->Exists() || size.width() < 1 || size.height() < 1) return {};
    const QString output = VideoStreamFile(job);
    if (output.isEmpty()) return {};
    // Raw video carries no header, so format, pixel layout, size and rate must be given before -i.
    // A size that differs from the frames sent would shift the picture data.
    QStringList arguments{QStringLiteral("-threads"), IntToText(QThread::idealThreadCount()), QStringLiteral("-v"),
                          QStringLiteral("quiet"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                          QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-s"), SizeToText(size),
                          QStringLiteral("-r"), rate, QStringLiteral("-i"), QStringLiteral("-")};
    // The bitrate follows the size the frames are written at.
    SJob sized = job;
    // Set on a copy, so the caller's job keeps its unset size while Bitrate gets the real one.
    sized.m_DstDesc.m_iResolution = size;
    if (!SetWriteParam(arguments, sized)) return {};
    // The pipe carries no sound, hence -an. With -y ffmpeg replaces an existing file without
    // asking.
    arguments << QStringLiteral("-an") << QStringLiteral("-y") << output;
    return arguments;
}
