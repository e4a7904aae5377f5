// Single frames at a position, and which sources are converted and how.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "tests/ui/video/job/clips.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/moviehandling.h"

// The clip is junk, so every extraction attempt fails, and ExtractPositions then shows which
// positions were tried and in what order.
TEST(VideoFrameExtraction, FailureNearTheEndStepsBack)
{
    QTemporaryDir dir;
    const QString clip = dir.path() + "/ten-seconds.mp4";
    QFile junk(clip);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no frames in here");
    junk.close();
    CMovieHandling handler;
    // This canned report supplies the duration of 10 s that the junk file itself could not give;
    // the rule about the last tenth depends on it.
    QFile report(handler.SrcFormatFile());
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("[format]\nnb_streams=1\nduration=10.000000\n");
    report.close();

    // The last tenth of 10000 ms begins at 9000. From 9800 the first retry goes back 500 ms to
    // 9300 and the second another 1000 ms to 8300, after which the handler gives up and returns an
    // empty path.
    const struct {
        int position;
        std::vector<int> tried;
    } cases[] = {
        {9800, {9800, 9300, 8300}},
        {5000, {5000}},  // not in the clip's last tenth: no second try
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(handler.ExtractFrame(clip, "bmp", c.position, 5000, true, QSize(-1, -1)).isEmpty());
        EXPECT_EQ(handler.ExtractPositions(), c.tried) << c.position;
    }
}

TEST(VideoFrameExtraction, ScaledFrameOfARealClip)
{
    CMovieHandling handler;
    // Half of 64x48 in both directions, so the aspect ratio stays the same. A size of -1 by -1, as
    // used in the other tests, leaves the frame unscaled.
    const QString image = handler.ExtractFrame(video_test::Clip(video_test::ePLAIN), "png", 1000, 5000, false, QSize(32, 24));
    ASSERT_FALSE(image.isEmpty());
    EXPECT_EQ(QImage(image).size(), QSize(32, 24));
    // The picture lies in the handler's own temporary folder, so it must be read while the handler
    // still exists.
    EXPECT_TRUE(image.startsWith(handler.TempFolder() + "/"));
}

TEST(VideoFrameExtraction, AFrameStartedAheadIsTakenOverOnlyForTheSameFrame)
{
    // One start means the frame begun ahead was used. Two means it did not match in position or
    // format and ffmpeg had to run again for the frame that was really asked for.
    const struct {
        const char* name;
        int startedAt;  // position of the frame started ahead
        QString startedAs;
        int startsAfter;  // ffmpeg runs once the frame at 0 ms as bmp is extracted
    } cases[] = {
        {"same frame", 0, "bmp", 1},
        {"other position", 1000, "bmp", 2},
        {"other format", 0, "png", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new handler for each case lets the start count begin at zero and keeps an earlier
        // frame from being reused.
        CMovieHandling handler;
        CMovieHandling::SSrcDesc source;
        source.m_strPath = video_test::Clip(video_test::ePLAIN);
        // StartSrcFrame refuses to work without an open job, so this has to come first.
        const CMovieHandling::SJob job = handler.OpenJob(source, CMovieHandling::SDstDesc());
        ASSERT_TRUE(handler.StartSrcFrame(source, c.startedAs, c.startedAt, true, QSize(-1, -1)));
        const QString image = handler.ExtractSrcFrame(source, "bmp", 0, 1000, true, QSize(-1, -1));
        ASSERT_FALSE(image.isEmpty());
        EXPECT_EQ(QImage(image).size(), QSize(64, 48));
        // The image looks right whether or not the early frame was taken over; only the number of
        // starts tells the two apart.
        EXPECT_EQ(handler.FFmpeg()->StartCount(), c.startsAfter);
        handler.CloseJob(job);
    }
}

TEST(VideoFrameExtraction, NothingStartsAheadWithoutAnOpenJobOrClip)
{
    CMovieHandling handler;
    CMovieHandling::SSrcDesc source;
    source.m_strPath = video_test::Clip(video_test::ePLAIN);
    EXPECT_FALSE(handler.StartSrcFrame(source, "bmp", 0, true, QSize(-1, -1))) << "no job open";
    CMovieHandling::SSrcDesc missing;
    missing.m_strPath = QDir::tempPath() + "/no-such-clip.mp4";
    const CMovieHandling::SJob job = handler.OpenJob(missing, CMovieHandling::SDstDesc());
    EXPECT_FALSE(handler.StartSrcFrame(missing, "bmp", 0, true, QSize(-1, -1))) << "no clip";
    // Both refusals must come before a process is launched, not after one has failed.
    EXPECT_EQ(handler.FFmpeg()->StartCount(), 0);
    handler.CloseJob(job);
}

TEST(VideoConversion, WhichSourcesNeedIt)
{
    QTemporaryDir dir;
    // The extension is compared without regard to case, and a range shorter than the whole clip
    // forces a conversion even for mp4. The files created below are empty, so the answer cannot
    // come from their content.
    const struct {
        const char* name;
        float min, max;
        bool needed;
    } cases[] = {
        {"CLIP.MTS", 0.0f, 1.0f, true}, {"clip.Wmv", 0.0f, 1.0f, true}, {"clip.asf", 0.0f, 1.0f, true},
        {"clip.mp4", 0.2f, 0.8f, true}, {"clip.mp4", 0.0f, 1.0f, false}, {"clip.mkv", 0.0f, 1.0f, false},
    };
    CMovieHandling handler;
    for (const auto& c : cases) {
        CMovieHandling::SSrcDesc src;
        src.m_strPath = dir.path() + "/" + c.name;
        QFile file(src.m_strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        src.m_fPosRangeMinRel = c.min;
        src.m_fPosRangeMaxRel = c.max;
        EXPECT_EQ(handler.IsConversionNecessary(src), c.needed) << c.name << " " << c.min;
    }
}

TEST(VideoConversion, RangeBecomesStartAndLength)
{
    QTemporaryDir out;
    CMovieHandling handler;
    // The length passed in is 60 s, whatever the real clip lasts. A range of 0.25 to 0.75 starts
    // at 0.25 * 60 = 15 s and lasts 0.5 * 60 = 30 s; "-t" holds that length, not the end position.
    // A start at zero drops "-ss", and the full range drops both.
    const struct {
        float min, max;
        QStringList range;  // the items between the input and "-r"
    } cases[] = {
        {0.25f, 0.75f, {"-ss", "00:00:15.000", "-t", "00:00:30.000"}},
        {0.0f, 0.5f, {"-t", "00:00:30.000"}},
        {0.0f, 1.0f, {}},
    };
    for (const auto& c : cases) {
        CMovieHandling::SSrcDesc src;
        src.m_strPath = video_test::Clip(video_test::ePLAIN);
        src.m_fPosRangeMinRel = c.min;
        src.m_fPosRangeMaxRel = c.max;
        CMovieHandling::SDstDesc dst;
        dst.m_strPath = out.path() + "/result";
        const CMovieHandling::SJob job = handler.OpenJob(src, dst);
        const QStringList arguments = handler.ConvertArguments(job, 60.0f, "25/1");
        const qsizetype input = arguments.indexOf("-i");
        const qsizetype rate = arguments.indexOf("-r");
        // A missing "-i" would give -1 and make the slice below meaningless, so the test stops
        // here in that case.
        ASSERT_GT(input, 0);
        // Skips "-i" and its path, then takes everything up to "-r". With "-i" at 3 and "-r" at 9
        // that is mid(5, 4), four items; for the full range "-r" follows the path directly and the
        // slice is empty.
        EXPECT_EQ(arguments.mid(input + 2, rate - input - 2), c.range);
        EXPECT_EQ(arguments.mid(arguments.indexOf("-preset"), 2), QStringList({"-preset", "slow"}));
        EXPECT_EQ(arguments.last(), handler.ConvertedMovieFile());
        handler.CloseJob(job);
    }
}
