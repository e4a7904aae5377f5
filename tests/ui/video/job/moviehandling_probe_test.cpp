// Questions about a clip: canned reports for the reading rules, real ffprobe runs on generated clips, and
// how often a clip is probed.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "tests/ui/video/job/clips.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/moviehandling.h"

namespace {

// Opening for writing truncates, so a second call replaces the report. The file is closed and
// flushed when the function returns, before the handler can read it.
void WriteReport(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A handler whose reports for a stand-in clip are written by the test, so no tool ever runs.
class CannedProbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Clip = m_Dir.path() + "/clip.mp4";
        WriteReport(m_Clip, "not a movie");
        // The format report names stream 0 as video, which leads the handler to the stream report
        // that SetVideoReport writes.
        WriteReport(m_Handler.SrcFormatFile(), "[streams.stream.0]\ncodec_type=video\n[format]\nnb_streams=1\nduration=10.0\n");
    }
    // Tests call this repeatedly on one handler and expect the new values each time, so answers
    // must come from the report on disk and not from a copy in memory.
    void SetVideoReport(const QByteArray& stream) { WriteReport(m_Handler.SrcVideoFile(0), "[STREAM]\n" + stream + "[/STREAM]\n"); }

    QTemporaryDir m_Dir;
    CMovieHandling m_Handler;
    QString m_Clip;
};

}  // namespace

TEST_F(CannedProbe, FrameRateFallsBackAndIsLimitedByItsRoundedValue)
{
    // An average of 0/0 falls back to the real rate. The limit compares the rounded value with
    // 120: 239/2 is 119.5, rounds to 120 and stays as it is, while 241/2 is 120.5, rounds to 121
    // and becomes 120/1. A rate of 1000/1 does not end at 120/1 like 480/1 but at 30/1.
    const struct {
        const char* avg;
        const char* real;
        const char* limited;
    } cases[] = {
        {"0/0", "25/1", "25/1"},
        {"30000/1001", "60/1", "30000/1001"},
        {"1000/1", "1000/1", "30/1"},
        {"480/1", "480/1", "120/1"},
        {"241/2", "241/2", "120/1"},  // 120.5 rounds to 121
        {"239/2", "239/2", "239/2"},  // 119.5 rounds to 120
    };
    for (const auto& c : cases) {
        SetVideoReport(QByteArray("avg_frame_rate=") + c.avg + "\nr_frame_rate=" + c.real + "\n");
        EXPECT_EQ(m_Handler.GetFrameRate(m_Clip, true), QString(c.limited)) << c.avg;
    }
    // Proves that the canned reports were used; a real run on this text file would have given
    // other answers.
    EXPECT_EQ(m_Handler.FFprobe()->StartCount(), 0);
}

TEST_F(CannedProbe, DurationOfNotAvailableIsZeroAndOfAMissingKeyMinusOne)
{
    // The two results let a caller tell a clip whose length ffprobe does not know, 0, from a
    // report without the entry, -1.
    WriteReport(m_Handler.SrcFormatFile(), "[format]\nnb_streams=1\nduration=N/A\n");
    EXPECT_EQ(m_Handler.GetDuration(m_Clip), 0.0f);
    WriteReport(m_Handler.SrcFormatFile(), "[format]\nnb_streams=1\n");
    EXPECT_EQ(m_Handler.GetDuration(m_Clip), -1.0f);
}

TEST_F(CannedProbe, QuarterTurnSwapsTheFrameSize)
{
    // Only 90 and -90 swap width and height here; 270 keeps the stored size. The rotation is read
    // from the side data nested inside the stream section.
    const struct {
        const char* rotation;
        QSize size;
    } cases[] = {{"-90", QSize(1080, 1920)}, {"90", QSize(1080, 1920)}, {"270", QSize(1920, 1080)}, {"0", QSize(1920, 1080)}};
    for (const auto& c : cases) {
        SetVideoReport(QByteArray("width=1920\nheight=1080\n[SIDE_DATA]\nrotation=") + c.rotation + "\n[/SIDE_DATA]\n");
        EXPECT_EQ(m_Handler.GetResolution(m_Clip), c.size) << c.rotation;
    }
}

TEST(VideoProbeFraction, FractionTexts)
{
    EXPECT_NEAR(CMovieHandling::FractionToFloat("30000/1001"), 29.97f, 0.01f);
    // No slash, a zero denominator, a negative part, an empty text or a third part all give -1, so
    // a caller can check for one value.
    for (const char* bad : {"25", "1/0", "-1/2", "", "1/2/3"}) EXPECT_EQ(CMovieHandling::FractionToFloat(bad), -1.0f) << bad;
    EXPECT_EQ(CMovieHandling::FractionToFloat("0/5"), 0.0f);
    // A numerator that is no number counts as 0, so 0 does not prove that the text was a proper
    // fraction, unlike the true zero of 0/5 above.
    EXPECT_EQ(CMovieHandling::FractionToFloat("x/2"), 0.0f);
    EXPECT_EQ(CMovieHandling::InvertFraction("1/25"), QString("25/1"));
    // A malformed fraction gives an empty text, the counterpart of -1 in FractionToFloat.
    EXPECT_TRUE(CMovieHandling::InvertFraction("1/2/3").isEmpty());
}

TEST(VideoProbeRealTool, PlainClip)
{
    CMovieHandling handler;
    const QString clip = video_test::Clip(video_test::ePLAIN);
    EXPECT_EQ(handler.MainVideoStream(clip), 0);
    EXPECT_EQ(handler.GetFrameRate(clip, true), QString("25/1"));
    // The 50 frames agree with 2 s at 25 frames per second.
    EXPECT_EQ(handler.GetNumFrames(clip), 50);
    EXPECT_EQ(handler.GetResolution(clip), QSize(64, 48));
    EXPECT_NEAR(handler.GetDuration(clip), 2.0f, 0.1f);
    EXPECT_EQ(handler.CountStreams(clip, CMovieHandling::eAUDIO), 1);
    EXPECT_EQ(handler.GetAudioCodec(clip, 0), QString("aac"));
    // Every answer above is cached: asking again runs no tool.
    const int starts = handler.FFprobe()->StartCount();
    // The rate is now asked for with the other flag value, which must be answered from the same
    // stored report.
    EXPECT_EQ(handler.GetFrameRate(clip, false), QString("25/1"));
    EXPECT_EQ(handler.GetResolution(clip), QSize(64, 48));
    EXPECT_EQ(handler.FFprobe()->StartCount(), starts);
    // Removing the reports makes the next question ask the tool again.
    handler.RemoveTmpIniFiles();
    EXPECT_EQ(handler.GetResolution(clip), QSize(64, 48));
    // How many runs it takes is left open; what matters is that the deleted reports are not
    // answered from memory.
    EXPECT_GT(handler.FFprobe()->StartCount(), starts);
}

TEST(VideoProbeRealTool, RotatedCoverAndAudioOnlyClips)
{
    // The rotated clip reports its size as displayed, 48x64. In the cover clip the film is stream
    // 1, so the main stream is not simply the first one. Without any video both the index and the
    // size are -1, not zero.
    const struct {
        video_test::EClip clip;
        int main;
        QSize size;
    } cases[] = {
        {video_test::eROTATED, 0, QSize(48, 64)},
        {video_test::eCOVER, 1, QSize(64, 48)},
        {video_test::eAUDIO_ONLY, -1, QSize(-1, -1)},
    };
    for (const auto& c : cases) {
        CMovieHandling handler;
        const QString clip = video_test::Clip(c.clip);
        EXPECT_EQ(handler.MainVideoStream(clip), c.main) << clip.toStdString();
        EXPECT_EQ(handler.GetResolution(clip), c.size) << clip.toStdString();
    }
    CMovieHandling handler;
    // The count and the rate must come from the film; a cover is a single picture and would not
    // give 50 frames.
    EXPECT_EQ(handler.GetNumFrames(video_test::Clip(video_test::eCOVER)), 50);
    EXPECT_EQ(handler.GetFrameRate(video_test::Clip(video_test::eCOVER), true), QString("25/1"));
}

TEST_F(CannedProbe, StreamReportsAreWrittenFromTheFormatReportWithoutATool)
{
    // A film with a quarter-turn side data and an audio stream; no stream report is on disk.
    WriteReport(m_Handler.SrcFormatFile(),
                "# ffprobe output\n\n[streams.stream.0]\nindex=0\ncodec_name=h264\ncodec_type=video\nwidth=64\nheight=48\n"
                "display_aspect_ratio=4\\:3\nr_frame_rate=25/1\navg_frame_rate=25/1\nnb_frames=50\n"
                "[streams.stream.0.disposition]\ndefault=1\nattached_pic=0\n[streams.stream.0.tags]\nlanguage=und\n"
                "[streams.stream.0.side_data_list.side_data.0]\nside_data_type=Display Matrix\nrotation=-90\n"
                "[streams.stream.1]\nindex=1\ncodec_name=aac\ncodec_type=audio\nr_frame_rate=0/0\n"
                "[streams.stream.1.disposition]\ndefault=1\n[format]\nnb_streams=2\nduration=2.000000\n");
    // The sections of the format report are split up by stream. The size is swapped because the
    // quarter turn sits in a separate side data section that must stay attached to stream 0.
    EXPECT_EQ(m_Handler.GetResolution(m_Clip), QSize(48, 64));
    EXPECT_EQ(m_Handler.GetRotation(m_Clip), -90);
    // The report holds the colon with a backslash before it, which has to be removed on reading.
    EXPECT_EQ(m_Handler.GetDisplayAspectRatio(m_Clip), QString("4:3"));
    EXPECT_EQ(m_Handler.GetFrameRate(m_Clip, false), QString("25/1"));
    EXPECT_EQ(m_Handler.GetNumFrames(m_Clip), 50);
    // Audio stream 0 is stream 1 of the file: the number counts among streams of the same kind.
    EXPECT_EQ(m_Handler.GetAudioCodec(m_Clip, 0), QString("aac"));
    EXPECT_EQ(m_Handler.FFprobe()->StartCount(), 0);
}

TEST(VideoProbeRealTool, OpeningAClipProbesItOnceUntilItChanges)
{
    QTemporaryDir dir;
    const QString clip = dir.path() + "/clip.mp4";
    // A private copy, because the test changes the file's time later and the generated clip is
    // shared with other tests.
    ASSERT_TRUE(QFile::copy(video_test::Clip(video_test::ePLAIN), clip));
    CMovieHandling handler;
    CMovieHandling::SSrcDesc source;
    source.m_strPath = clip;
    // The questions of opening a clip: rate and duration inside a job, then size, rate and sound for the dock.
    const auto open = [&] {
        const CMovieHandling::SJob job = handler.OpenJob(source, CMovieHandling::SDstDesc());
        EXPECT_EQ(handler.SrcFrameRate(source, true), QString("25/1"));
        EXPECT_NEAR(handler.GetSrcDuration(source), 2.0f, 0.1f);
        // The job is closed halfway on purpose: what was learned inside it must still answer the
        // questions that follow.
        handler.CloseJob(job);
        EXPECT_EQ(handler.GetSrcResolution(source), QSize(64, 48));
        EXPECT_EQ(handler.SrcFrameRate(source, false), QString("25/1"));
        EXPECT_EQ(handler.GetAudioCodec(clip, 0), QString("aac"));
    };
    open();
    // One ffprobe run covers format, video and audio, and the second opening below adds none.
    EXPECT_EQ(handler.FFprobe()->StartCount(), 1);
    open();
    EXPECT_EQ(handler.FFprobe()->StartCount(), 1);
    // A clip written again is probed again.
    QFile file(clip);
    // ReadWrite keeps the content, where WriteOnly would empty the clip; setFileTime needs the
    // file to be open.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A full minute ahead, so the time differs from the first one even where the file system
    // stores times coarsely.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    open();
    EXPECT_EQ(handler.FFprobe()->StartCount(), 2);
}

TEST(VideoProbeRealTool, AProbeStartedAheadIsTheClipsOnlyProbe)
{
    QTemporaryDir dir;
    const QString clip = dir.path() + "/clip.mp4";
    ASSERT_TRUE(QFile::copy(video_test::Clip(video_test::ePLAIN), clip));
    CMovieHandling handler;
    CMovieHandling::SSrcDesc source;
    source.m_strPath = clip;
    // Without an open job the call must refuse, and since the counts below are totals for this
    // handler, it must not start ffprobe either.
    EXPECT_FALSE(handler.StartSrcProbe(source)) << "no job open";

    // Both cases share one handler, so the second finds the answers of the first. The count is a
    // running total: it stays at 1 because the second job neither probes ahead nor later.
    const struct {
        const char* name;
        bool startsAhead;
        int starts;  // ffprobe runs once the rate is known
    } cases[] = {
        {"clip not probed yet", true, 1},
        {"kept probe answers", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CMovieHandling::SJob job = handler.OpenJob(source, CMovieHandling::SDstDesc());
        EXPECT_EQ(handler.StartSrcProbe(source), c.startsAhead);
        // This question may come while the early probe is still running; it has to use that
        // probe's answer and not start a second one.
        EXPECT_EQ(handler.SrcFrameRate(source, true), QString("25/1"));
        EXPECT_NEAR(handler.GetSrcDuration(source), 2.0f, 0.1f);
        EXPECT_EQ(handler.FFprobe()->StartCount(), c.starts);
        handler.CloseJob(job);
    }
}
