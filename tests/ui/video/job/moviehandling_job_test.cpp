// Whole jobs with the real tools: a frame routine that inverts colours, sources of many kinds, failures
// at every step, the user's abort, and the promise that no temporary file outlives a job.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/logging/logging.h"
#include "tests/app/logging/fake_logind.h"
#include "tests/ui/video/job/clips.h"
#include "ui/video/job/moviehandling.h"

using Dst = CMovieHandling::SDstDesc;
using video_test::EClip;

namespace {

// Frames are packed with three bytes per pixel and no padding at the row ends, so one flat loop
// covers them: a byte of 200 becomes 55. No destination size is set in these tests, so both sizes
// must agree. A failed ASSERT leaves only this routine, but still marks the test as failed.
void InvertFrame(const unsigned char* source, int sw, int sh, unsigned char* destination, int dw, int dh)
{
    ASSERT_EQ(sw, dw);
    ASSERT_EQ(sh, dh);
    for (size_t i = 0; i < size_t(sw) * sh * 3; ++i) destination[i] = static_cast<unsigned char>(255 - source[i]);
}

class VideoJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The services are static and shared by all handlers in the process, so whatever an
        // earlier test set is cleared before each test.
        CMovieHandling::SetJobServices({});
        m_Handler.SetFrameRoutine(&InvertFrame);
        // Error codes are collected in the order they are reported; tests that run several jobs
        // clear the list between them.
        m_Handler.SetErrorRoutine([this](const QString& code) { m_Codes << code; });
    }

    // Runs one job from open to close; the destination is "result" plus the codec's extension in m_Out.
    int Run(EClip clip, int codec, float rangeMin = 0.0f, float rangeMax = 1.0f)
    {
        CMovieHandling::SSrcDesc src;
        src.m_strPath = video_test::Clip(clip);
        src.m_fPosRangeMinRel = rangeMin;
        src.m_fPosRangeMaxRel = rangeMax;
        Dst dst;
        // The path has no extension. The handler adds the one that fits the codec, which is why
        // the finished name is asked for through DstMovieFile.
        dst.m_strPath = m_Out.path() + "/result";
        dst.m_PersistentSettings.m_eCodec = Dst::ECodec(codec);
        dst.m_PersistentSettings.m_eQuality = Dst::eBEST;
        const CMovieHandling::SJob job = m_Handler.OpenJob(src, dst);
        EXPECT_TRUE(job.IsOpened());
        // Kept in a member so that the tests can open or remove the result after the job is
        // closed.
        m_Result = m_Handler.DstMovieFile(job);
        const int result = m_Handler.ProcessJob(job);
        // The folder's name is fetched before CloseJob, because the check afterwards needs to know
        // which folder should be gone.
        const QString temp = m_Handler.TempFolder();
        m_Handler.CloseJob(job);
        EXPECT_FALSE(QFileInfo::exists(temp)) << "the private folder outlived the job";
        // The tests see 0 for success, 2 for a failed or refused job and 3 for an abort.
        return result;
    }

    // Nothing but the expected names is left beside the destination.
    void ExpectLeft(const QStringList& names) { EXPECT_EQ(video_test::Entries(m_Out.path()), names); }

    // Holds only destinations. Temporary files belong in the handler's private folder, so anything
    // unexpected listed here is a leftover.
    QTemporaryDir m_Out;
    video_test::NoQuestions m_NoQuestions;
    CMovieHandling m_Handler;
    QStringList m_Codes;
    QString m_Result;
};

}  // namespace

TEST_F(VideoJob, ClipIsInvertedAndKeepsItsAudio)
{
    // Stops the test on failure, since the checks below would decode a file that does not exist.
    ASSERT_EQ(Run(EClip::ePLAIN, 0), 0);
    EXPECT_TRUE(m_Codes.isEmpty());
    ExpectLeft({"result.mp4"});
    EXPECT_EQ(video_test::Streams(m_Result), QStringList({"h264", "aac"}));
    // Two seconds at 25 frames per second; no frame may be lost or doubled between decoder,
    // routine and encoder.
    EXPECT_EQ(video_test::CountFrames(m_Result), 50);
    // Frame 25 lies in the middle of the clip, and the same number is decoded from both files, so
    // a shift in time would show up as well.
    const QByteArray source = video_test::DecodeFrame(video_test::Clip(EClip::ePLAIN), 25);
    const QByteArray result = video_test::DecodeFrame(m_Result, 25);
    ASSERT_EQ(source.size(), 64 * 48 * 3);
    // The loop below indexes both arrays by the source's size, so the result must not be shorter.
    ASSERT_EQ(result.size(), source.size());
    // Both passed a lossy encoder: the inversion shows as source + result close to white on average.
    long long deviation = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        // QByteArray holds plain char, which may be signed, so a byte of 200 would read as -56
        // without the cast. A source of 200 and a result of 60 add up to 260 and count as a
        // deviation of 5.
        deviation += std::abs(int(static_cast<unsigned char>(source[i])) + int(static_cast<unsigned char>(result[i])) - 255);
    }
    // The limit leaves room for coding losses only. A byte of 200 passed through without inversion
    // would deviate by 400 - 255 = 145.
    EXPECT_LT(double(deviation) / double(source.size()), 24.0);
}

TEST_F(VideoJob, ContainersAndSubtitleCodecs)
{
    // The subtitle codec follows the container that goes with the video codec, while the audio
    // ends up as aac in both.
    const struct {
        EClip clip;
        int codec;
        QStringList streams;
    } cases[] = {
        {EClip::eSUBTITLE, 0, {"h264", "aac", "mov_text"}},
        {EClip::eSUBTITLE, 7, {"vp9", "aac", "subrip"}},  // Matroska cannot hold mov_text
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.clip, c.codec), 0) << c.codec;
        EXPECT_EQ(video_test::Streams(m_Result), c.streams) << m_Result.toStdString();
        EXPECT_NEAR(video_test::CountFrames(m_Result), 50, 1) << m_Result.toStdString();
        ExpectLeft({QFileInfo(m_Result).fileName()});
        // Without this the first result would still lie beside the second, and the next ExpectLeft
        // would fail.
        QFile::remove(m_Result);
    }
    EXPECT_TRUE(m_Codes.isEmpty());
}

TEST_F(VideoJob, AudioStreamsAreCopiedOrTurnedIntoAac)
{
    CMovieHandling::SSrcDesc src;
    src.m_strPath = video_test::Clip(EClip::eTWO_AUDIO);
    Dst dst;
    dst.m_strPath = m_Out.path() + "/result";
    const CMovieHandling::SJob job = m_Handler.OpenJob(src, dst);
    // The second argument counts audio streams from zero. Only the arguments are built here; no
    // job is processed.
    const QStringList first = m_Handler.ExtractAudioArguments(job, 0);
    const QStringList second = m_Handler.ExtractAudioArguments(job, 1);
    // "copy" passes the packets on unchanged, while "aac" encodes them again; the choice is made
    // for each stream, not once per clip. Were "-acodec" missing, indexOf would give -1 and
    // value(0) would return the first argument, so the comparison would fail without reading out
    // of bounds.
    EXPECT_EQ(first.value(first.indexOf("-acodec") + 1), QString("copy"));
    EXPECT_EQ(second.value(second.indexOf("-acodec") + 1), QString("aac"));
    EXPECT_TRUE(second.last().endsWith("_Tmp_AudioStream1.aac"));
    m_Handler.CloseJob(job);
}

TEST_F(VideoJob, UnsupportedStreamLayoutsAreRefused)
{
    // Each layout has its own error code, so the user can be told which kind of stream was the
    // problem. The refusal must also leave no destination file.
    const struct {
        EClip clip;
        const char* code;
    } cases[] = {{EClip::eTWO_VIDEO, "0101"}, {EClip::eNINE_AUDIO, "0201"}};
    for (const auto& c : cases) {
        m_Codes.clear();
        EXPECT_EQ(Run(c.clip, 0), 2);
        EXPECT_EQ(m_Codes, QStringList({c.code}));
        ExpectLeft({});
    }
}

TEST_F(VideoJob, HalfTheExpectedFramesAreNeeded)
{
    // 20 of 50 frames are 40 percent and fail the job; 30 are 60 percent and pass, giving a
    // shorter movie and no error code.
    const struct {
        int lastFrame;  // the source runs out after this many frames of 50
        int result;
        QStringList codes;
    } cases[] = {{20, 2, {"0130"}}, {30, 0, {}}};
    for (const auto& c : cases) {
        m_Codes.clear();
        // Returning false at a read ends the input as if the decoder had run dry. Frames count
        // from zero, so the reads 0 to 19 pass when lastFrame is 20. Every other hook point gets
        // true and goes on as usual.
        m_Handler.SetTestHook([&c](CMovieHandling::EHookPoint point, int frame, QProcess*) {
            return point != CMovieHandling::eHOOK_FRAME_READ || frame < c.lastFrame;
        });
        EXPECT_EQ(Run(EClip::ePLAIN, 0), c.result) << c.lastFrame;
        EXPECT_EQ(m_Codes, c.codes);
        ExpectLeft(c.result == 0 ? QStringList({"result.mp4"}) : QStringList());
        if (c.result == 0) {
            EXPECT_EQ(video_test::CountFrames(m_Result), c.lastFrame);
        }
        // Clears the folder for the next case; after a failed job there is nothing to remove and
        // the call has no effect.
        QFile::remove(m_Result);
    }
}

TEST_F(VideoJob, AbortLeavesAnEarlierDestinationAsItWas)
{
    const QByteArray earlier("an earlier result the user keeps");
    // The name must match what the job will make of "result" with codec 0, or the test would guard
    // a file the job never touches.
    QFile file(m_Out.path() + "/result.mp4");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(earlier);
    file.close();
    // Once aborted, the job reads no further frame from the decoder.
    bool aborted = false;
    int readsAfterAbort = 0;
    // The abort is raised from inside the job, right after frame 5 was written. A read is counted
    // only once the flag is set, so the six or so reads before it do not matter.
    m_Handler.SetTestHook([&](CMovieHandling::EHookPoint point, int frame, QProcess*) {
        if (point == CMovieHandling::eHOOK_FRAME_READ && aborted) ++readsAfterAbort;
        if (point == CMovieHandling::eHOOK_FRAME_WRITTEN && frame == 5) {
            m_Handler.OnAbort();
            aborted = true;
        }
        return true;
    });
    EXPECT_EQ(Run(EClip::ePLAIN, 0), 3);
    EXPECT_EQ(readsAfterAbort, 0);
    // An abort is the user's own wish: it returns 3 but reports no error code.
    EXPECT_TRUE(m_Codes.isEmpty());
    ExpectLeft({"result.mp4"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing the bytes, not just the name, shows that the old file was neither truncated nor
    // replaced by a partial movie.
    EXPECT_EQ(file.readAll(), earlier);
}

TEST_F(VideoJob, KilledEncoderFailsTheVideoStep)
{
    // The encoder dies mid-clip: the next write meets a closed pipe, which must neither kill this program
    // nor pass for success.
    m_Handler.SetTestHook([](CMovieHandling::EHookPoint point, int frame, QProcess* process) {
        if (point == CMovieHandling::eHOOK_FRAME_WRITTEN && frame == 10) {
            // kill() only sends the signal and returns. Waiting for the end makes sure the process
            // is gone before the next frame, which otherwise might still fit into the pipe.
            process->kill();
            process->waitForFinished(5000);
        }
        return true;
    });
    EXPECT_EQ(Run(EClip::ePLAIN, 0), 2);
    // The same code as for too few frames: both are failures of the video step.
    EXPECT_EQ(m_Codes, QStringList({"0130"}));
    ExpectLeft({});
}

TEST_F(VideoJob, SourcesAreConvertedFirst)
{
    // Cutting the range to its middle half makes a conversion necessary although the clip is an
    // mp4. Half of 50 frames is 25, and one frame either way is allowed for where the cut falls.
    ASSERT_EQ(Run(EClip::ePLAIN, 0, 0.25f, 0.75f), 0);
    EXPECT_NEAR(video_test::CountFrames(m_Result), 25, 1);
    EXPECT_EQ(video_test::Streams(m_Result), QStringList({"h264", "aac"}));
    ExpectLeft({"result.mp4"});
    EXPECT_TRUE(m_Codes.isEmpty());
}

TEST_F(VideoJob, KilledConversionFailsTheJob)
{
    m_Handler.SetTestHook([](CMovieHandling::EHookPoint point, int, QProcess* process) {
        // This clip needs a conversion because of its type, so the hook point is reached with the
        // full range. The code 0030, not 0130, shows that the job stopped here and never got to
        // the video step.
        if (point == CMovieHandling::eHOOK_CONVERT_STARTED) {
            process->kill();
            process->waitForFinished(5000);
        }
        return true;
    });
    EXPECT_EQ(Run(EClip::eMTS, 0), 2);
    EXPECT_EQ(m_Codes, QStringList({"0030"}));
    ExpectLeft({});
}

TEST_F(VideoJob, HoldsTheKeepAwakeLockWhileItRuns)
{
    // The private bus has to run before the job asks for the lock, so that the request goes to the
    // fake service.
    fake_logind::PrivateLogind bus;
    const QString started = bus.Start();
    // An empty answer means the daemon is not there and the test is skipped; any other text but
    // "ok" is a real failure.
    if (started.isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
    ASSERT_EQ(started, "ok");
    // Connects the job to the real sleep functions, which the fixture's empty services leave out.
    // The last two entries take the lock and give it back.
    CMovieHandling::SetJobServices({{}, {}, [] { Helper::DiableOSSleep(); }, [] { Helper::RestoreOSSleepState(); }});
    bool heldDuringFrames = false;
    m_Handler.SetTestHook([&](CMovieHandling::EHookPoint point, int frame, QProcess*) {
        if (point == CMovieHandling::eHOOK_FRAME_WRITTEN && frame == 10) {
            // The lock must be looked at while frames are flowing, since it is gone once Run
            // returns. Both sides are asked: the program's own state and the service's end of the
            // lock. The wait is short because a lock that is held uses up all of it.
            heldDuringFrames = Helper::IsOSSleepDisabled() && !fake_logind::LockReleased(bus.Logind()->readEnd, 50);
        }
        return true;
    });
    EXPECT_EQ(Run(EClip::ePLAIN, 0), 0);
    // Takes the static services back before the checks, so later tests run without them.
    CMovieHandling::SetJobServices({});
    EXPECT_TRUE(heldDuringFrames);
    EXPECT_FALSE(Helper::IsOSSleepDisabled());
    // The service may notice the release a little later than the program, hence the longer wait.
    EXPECT_TRUE(fake_logind::LockReleased(bus.Logind()->readEnd, 3000));
}
