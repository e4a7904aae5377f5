// The tool wrappers: progress numbers from ffmpeg's output, a missing tool, and a run begun ahead.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/ui/video/job/clips.h"
#include "ui/video/job/bin.h"

// Drives the ffmpeg and ffprobe wrappers from the text parser alone up to real runs of the
// installed tools. Whether a process was launched is read from StartCount(), and how it ended from
// Succeeded() or from the report file. The parser returns -1 when no digits follow a lower-case
// "frame=", so 0 remains a real count.
TEST(VideoToolBin, ParseFrameTakesTheNewestProgressLine)
{
    const struct {
        const char* text;
        int frame;
    } cases[] = {
        {"frame=  412 fps=25 q=28.0 size=1kB", 412},
        {"frame=10 fps=0.0\rframe=12 fps=24", 12},  // a read holding two lines: the later count
        {"frame=0", 0},
        {"frame= fps=1", -1},
        {"size=12kB time=00:00:01.00", -1},
        {"Frame=7", -1},  // the tool writes lower case only
    };
    for (const auto& c : cases) EXPECT_EQ(CBin::ParseFrame(QString::fromLatin1(c.text)), c.frame) << c.text;
}

TEST(VideoToolBin, MissingProbeToolStartsNothing)
{
    QTemporaryDir dir;
    CFFprobeBin probe(nullptr);
    // A name inside a fresh temporary folder cannot exist on the machine.
    probe.SetPathOverride(dir.path() + "/no-such-ffprobe");
    const QString out = dir.path() + "/report.ini";
    EXPECT_FALSE(probe.Exists());
    EXPECT_FALSE(probe.Execute({"-version"}, out));
    EXPECT_EQ(probe.StartCount(), 0);
    EXPECT_FALSE(QFile::exists(out));
}

TEST(VideoToolBin, FailedRunIsNotSuccess)
{
    CFFmpegBin ffmpeg(nullptr);
    ASSERT_TRUE(ffmpeg.Exists()) << "ffmpeg is not installed";
    // Run() returns true although ffmpeg exits with an error; only Succeeded() tells the outcome.
    // The second run on the same object shows that a failure does not stick.
    ASSERT_TRUE(ffmpeg.Run({"-v", "quiet", "-i", "/no/such/clip.mp4", "-f", "null", "-"}, true, false));
    EXPECT_FALSE(ffmpeg.Succeeded());
    ASSERT_TRUE(ffmpeg.Run({"-v", "quiet", "-version"}, true, false));
    EXPECT_TRUE(ffmpeg.Succeeded());
}

TEST(VideoToolBin, ARunBegunAheadIsTakenOverOnlyWithTheSameArguments)
{
    QTemporaryDir dir;
    const QString clip = video_test::Clip(video_test::ePLAIN);
    const QStringList streams{"-v", "quiet", "-print_format", "ini", "-show_streams", clip};
    const QStringList format{"-v", "quiet", "-print_format", "ini", "-show_format", clip};
    const struct {
        const char* name;
        QStringList begun;
        // 1 means Execute() took over the begun run, 2 that it started its own as well.
        int starts;  // runs once the stream report is written
    } cases[] = {
        {"same arguments", streams, 1},
        {"other arguments", format, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new wrapper for each case, so the count begins at zero.
        CFFprobeBin probe(nullptr);
        ASSERT_TRUE(probe.Exists()) << "ffprobe is not installed";
        ASSERT_TRUE(probe.Begin(c.begun));
        const QString report = dir.path() + "/report.ini";
        ASSERT_TRUE(probe.Execute(streams, report));
        EXPECT_EQ(probe.StartCount(), c.starts);
        QFile file(report);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.contains("codec_type=video"));
        // With other arguments the begun run prints a [format] section; finding none shows its
        // output stayed out of the report.
        EXPECT_FALSE(text.contains("[format]"));
    }
    CFFprobeBin missing(nullptr);
    missing.SetPathOverride(dir.path() + "/no-such-ffprobe");
    EXPECT_FALSE(missing.Begin(streams));
    EXPECT_EQ(missing.StartCount(), 0);
}
