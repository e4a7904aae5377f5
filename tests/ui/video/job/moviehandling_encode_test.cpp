// Encoder arguments, the bitrate rule and the decoder's command line.
#include <gtest/gtest.h>

#include <limits>

#include <QTemporaryDir>

#include "tests/ui/video/job/clips.h"
#include "ui/video/job/moviehandling.h"

using Dst = CMovieHandling::SDstDesc;

namespace {

// Builds a bare job without going through OpenJob, because SetWriteParam is static and these three
// settings are enough for it. Codec and quality come in as plain integers and are cast, which lets
// the tables below also hold values the function must refuse.
CMovieHandling::SJob EncoderJob(int codec, int quality, QSize size)
{
    CMovieHandling::SJob job;
    job.m_DstDesc.m_PersistentSettings.m_eCodec = Dst::ECodec(codec);
    job.m_DstDesc.m_PersistentSettings.m_eQuality = Dst::EQuality(quality);
    job.m_DstDesc.m_iResolution = size;
    return job;
}

}  // namespace

TEST(VideoEncoderArguments, BitrateAndRateItemsPerCodec)
{
    // The expected lists pin the order of the items as well as their values. Codecs 0 and 4 get
    // the same 14831k for 1920x1080 at quality 6, but the codec can matter: 3840x2160 at quality 8
    // gives 118652k for codec 6 and only 100000k for codec 2. Raw video carries no "-b:v" at all,
    // so codec 1 accepts quality 9, a value refused for codecs 0 and 7 further down.
    const struct {
        int codec;
        int quality;
        QSize size;
        QStringList expected;
    } cases[] = {
        {0, 6, {1920, 1080}, {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-b:v", "14831k"}},
        {0, 4, {1920, 1080}, {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-b:v", "3707k"}},
        {0, 0, {1280, 720}, {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-b:v", "109k"}},
        {2, 8, {3840, 2160}, {"-c:v", "libsvtav1", "-pix_fmt", "yuv420p", "-preset", "8", "-b:v", "100000k"}},
        {6, 8, {3840, 2160}, {"-c:v", "av1_nvenc", "-pix_fmt", "yuv420p", "-preset", "p7", "-b:v", "118652k"}},
        {4, 6, {1920, 1080}, {"-c:v", "h264_nvenc", "-pix_fmt", "yuv420p", "-preset", "p7", "-b:v", "14831k"}},
        {1, 3, {1920, 1080}, {"-c:v", "rawvideo", "-pix_fmt", "rgba"}},
        {1, 9, {1920, 1080}, {"-c:v", "rawvideo", "-pix_fmt", "rgba"}},
    };
    for (const auto& c : cases) {
        QStringList arguments;
        EXPECT_TRUE(CMovieHandling::SetWriteParam(arguments, EncoderJob(c.codec, c.quality, c.size)));
        EXPECT_EQ(arguments, c.expected) << "codec " << c.codec << " quality " << c.quality;
    }
    // Quality fails on both sides of its range, 9 and -1, and codec 8 fails although its quality 4
    // is accepted for codec 0 above.
    const std::pair<int, int> refused[] = {{0, 9}, {0, -1}, {7, 9}, {8, 4}};
    for (const auto& [codec, quality] : refused) {
        QStringList arguments;
        EXPECT_FALSE(CMovieHandling::SetWriteParam(arguments, EncoderJob(codec, quality, {64, 48})));
        // A refusal leaves nothing behind, so a caller cannot run ffmpeg with half a list.
        EXPECT_TRUE(arguments.isEmpty());
    }
}

TEST(VideoEncoderArguments, PipesOfAJob)
{
    QTemporaryDir out;
    CMovieHandling handler;
    CMovieHandling::SSrcDesc src;
    src.m_strPath = video_test::Clip(video_test::ePLAIN);
    Dst dst;
    dst.m_strPath = out.path() + "/result";
    // The job is opened once and each codec is tried on a copy, which keeps what OpenJob filled
    // in; CloseJob gets the untouched original at the end.
    const CMovieHandling::SJob opened = handler.OpenJob(src, dst);
    for (int codec = 0; codec <= 7; ++codec) {
        CMovieHandling::SJob job = opened;
        job.m_DstDesc.m_PersistentSettings.m_eCodec = Dst::ECodec(codec);
        const QStringList read = handler.ReadPipeArguments(job, "25/1");
        // Codecs 4 to 6 decode with "-hwaccel auto". ffmpeg applies an option to the file named
        // after it, so the pair has to stand before "-i"; here it takes places 0 and 1 and moves
        // "-threads" from 0 to 2.
        const bool gpu = codec >= 4 && codec <= 6;
        EXPECT_EQ(read.indexOf("-hwaccel") == 0 && read.value(1) == "auto", gpu) << codec;
        EXPECT_EQ(read.indexOf("-threads"), gpu ? 2 : 0) << codec;
        EXPECT_EQ(read.value(read.indexOf("-i") + 1), src.m_strPath);
        // A lone "-" makes ffmpeg write to standard output, the pipe the frames are read from.
        EXPECT_EQ(read.last(), QString("-"));
        // Without a frame rate there is no command line at all, not one that merely lacks the
        // rate.
        EXPECT_TRUE(handler.ReadPipeArguments(job, "").isEmpty());

        const QStringList write = handler.WritePipeArguments(job, "25/1");
        EXPECT_EQ(write.value(write.indexOf("-s") + 1), QString("64x48")) << codec;  // the source's size when none is set
        EXPECT_EQ(write.last(), handler.VideoStreamFile(job));
        EXPECT_TRUE(write.last().startsWith('/'));
    }
    CMovieHandling::SJob refused = opened;
    // The quality that SetWriteParam refuses has to empty the whole encoder command, not just its
    // codec items.
    refused.m_DstDesc.m_PersistentSettings.m_eQuality = Dst::EQuality(9);
    EXPECT_TRUE(handler.WritePipeArguments(refused, "25/1").isEmpty());
    handler.CloseJob(opened);
}

TEST(VideoEncoderArguments, NamesOfFormatsAndExtensions)
{
    EXPECT_EQ(CMovieHandling::FormatToExtension("mpeg4"), QString("mp4"));
    // The lookup is case-sensitive: "H265" is a known format, while "h265" on the next line yields
    // an empty extension.
    EXPECT_EQ(CMovieHandling::FormatToExtension("H265"), QString("mp4"));
    EXPECT_TRUE(CMovieHandling::FormatToExtension("h265").isEmpty());
    // An empty path or an empty format gives an empty result, never a bare extension or a name
    // without one.
    EXPECT_TRUE(CMovieHandling::AppendFormatExtension("", "VP9").isEmpty());
    EXPECT_TRUE(CMovieHandling::AppendFormatExtension("/a/b", "").isEmpty());
    EXPECT_EQ(CMovieHandling::AppendAudioExtension("/a/b", "ac3"), QString("/a/b.ac3"));
    // The rate is written as hundredths over 100 and not reduced, so 25.5 becomes 2550/100. That
    // scaling is why 1e17 is refused below: it fits into 64 bits itself, but its 1e19 hundredths
    // exceed the limit of about 9.22e18.
    EXPECT_EQ(CMovieHandling::FrameRateToText(25.0f), QString("2500/100"));
    EXPECT_EQ(CMovieHandling::FrameRateToText(25.5f), QString("2550/100"));
    EXPECT_TRUE(CMovieHandling::FrameRateToText(-2.0f).isEmpty());
    // Before: 1e30 overflowed the conversion to a 64-bit count.
    for (const float hostile : {1e30f, 1e17f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_TRUE(CMovieHandling::FrameRateToText(hostile).isEmpty()) << hostile;
}
