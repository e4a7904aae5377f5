// Video processing from the main window: a clip through a one-operator stack into a file, the first
// engine frame of a range, the destination size rule, mirroring, the frame ring and its memory limits,
// the memory note, and the restoring of master, preview mode and window after good and failed jobs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/settings/video.h"
#include "engine/core/tables.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "tests/modal_support.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/mainwindow/series_support.h"
#include "tests/ui/video/job/clips.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/videoframering.h"
#include "ui/video/job/moviehandling.h"
#include "ui/video/videodock.h"

using namespace model_test;

namespace {

// Drives the main window's video code at three levels: whole jobs through ProcessVideo, single
// frames through processVideoFrame, and the frame ring by itself. The fixture hands the window a
// one-image series, and tests of whole jobs copy its master first so that ExpectRestored can
// compare it afterwards. The movie handler's test hook lets a test watch, cut short or disturb a
// running job at a chosen frame. Recording runners stand in for the engine where a test has to see
// or control the kernel calls.
constexpr const char* kInvert = "MP_calcPixelTestInvert";

// Inverts for the test operator and passes every other operator through, recording all of them.
class InvertingRunner : public RecordingRunner {
public:
    // The base call comes first, since it records the run and passes the image through; the
    // inversion then overwrites that destination. It reads from source, so the pass-through result
    // does not matter for the test kernel.
    int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
    {
        RecordingRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale, upload,
                             download);
        // Three 16-bit channels per pixel: 0 becomes 65535 and 30000 becomes 35535. The cast to
        // size_t comes before the multiplication, so the count is not computed in int.
        if (std::string(kernelName) == kInvert)
            for (size_t i = 0; i < size_t(width) * height * 3; ++i) destination[i] = uint16_t(65535 - source[i]);
        return 0;
    }
};

// A packed RGB frame whose columns all differ: red x * 4, green y * 6, blue 200 - x.
std::vector<unsigned char> PatternFrame(int w, int h)
{
    // Rows are tightly packed without padding. The values fit a byte up to w = 64 (63 * 4 = 252)
    // and h = 43 (42 * 6 = 252); a wider frame would wrap red back to 0 at x = 64, and its columns
    // would no longer differ in red.
    std::vector<unsigned char> frame(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = frame.data() + (size_t(y) * w + x) * 3;
            p[0] = (unsigned char)(x * 4);
            p[1] = (unsigned char)(y * 6);
            p[2] = (unsigned char)(200 - x);
        }
    return frame;
}

// Shared base of the tests here: codes collects what the movie handler reports through its error
// routine, and out is a temporary folder for clips and results that goes away with the fixture.
class MainWindowVideo : public series_test::WindowTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the lines below already use window.
        WindowTest::SetUp();
        window->movieHandling()->SetErrorRoutine([this](const QString& code) { codes << code; });
        window->videoDock()->m_DstDesc.m_PersistentSettings.m_eQuality = CMovieHandling::SDstDesc::eBEST;
    }
    // A series of w x h whose master holds a level that survives the 8-bit backup (a multiple of 257).
    void GiveSeries(int w, int h)
    {
        // 257 * 90 is 23130. Reduced to 8 bits it is 90, and 90 * 257 gives 23130 again. A level
        // such as 23131 would come back as 23130, and the exact comparison in ExpectRestored would
        // fail although the restoring worked.
        window->setExposureSeries(
            series_test::MakeSeries({series_test::MakeExposure(w, h, 257 * 90, 30000, QStringLiteral("/videos/frame.png"))}, 0));
    }
    // Returns a copy of the pixels, not a pointer, so that it keeps the state from before a job
    // while the master changes. The window must already have a series with a master; nothing here
    // checks for null.
    std::vector<uint16_t> FullMaster() const
    {
        const CExposure* master = window->exposureSeries()->Master();
        return std::vector<uint16_t>(master->m_pImage, master->m_pImage + size_t(master->m_iWidth) * master->m_iHeight * 3);
    }
    // source is a filter description for ffmpeg's lavfi input, not a file name. Width and height
    // must be even, because yuv420p halves the colour planes in both directions.
    QString MakeClip(const QString& name, const QString& source)
    {
        const QString path = out.path() + QLatin1Char('/') + name;
        video_test::RunTool("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", source, "-c:v", "libx264", "-pix_fmt",
                                       "yuv420p", path});
        return path;
    }
    // Needs a FullMaster copy taken before the job and a preview mode that was on at that time; a
    // test that calls SetPreviewMode(false) cannot use it. EXPECT rather than ASSERT lets one run
    // show everything that was not restored.
    void ExpectRestored(const std::vector<uint16_t>& before)
    {
        EXPECT_EQ(FullMaster(), before) << "the master shows its former frame again";
        EXPECT_TRUE(PreviewMode()) << "the preview mode is as before";
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(MP_UI_GetVideoProcessing(), 0);
    }

    video_test::NoQuestions noQuestions;
    QTemporaryDir out;
    QStringList codes;
};

}  // namespace

TEST_F(MainWindowVideo, ClipThroughAnInvertingStackGivesEveryFrameInverted)
{
    const QString clip = video_test::Clip(video_test::ePLAIN);  // 64 x 48, 25 fps, 2 s
    GiveSeries(64, 48);
    // A fatal assertion inside a helper only leaves that helper. This check ends the test as well,
    // so it does not go on with a series that was not set up.
    ASSERT_FALSE(HasFatalFailure());
    // The runner has to exist before ProcessVideo starts, and live until it returns, for the
    // inversion to reach the frames.
    InvertingRunner runner;
    CPostProcessing stack;
    SPPOperator invert;
    invert.Kernel = kInvert;
    invert.bActive = true;
    invert.Parameters.push_back(SPPParameter());
    stack.m_Operators = {invert};
    window->setCurrentPostProcessing(&stack);
    window->setVideoFilePath(clip);
    const std::vector<uint16_t> before = FullMaster();

    // The path asks for .mkv but the result is looked up as .mp4: the extension follows the
    // container of the chosen codec, not the one passed in.
    window->ProcessVideo(out.path() + QStringLiteral("/result.mkv"));

    EXPECT_TRUE(codes.isEmpty()) << codes.join(QLatin1Char(' ')).toStdString();
    const QString result = out.path() + QStringLiteral("/result.mp4");
    ASSERT_TRUE(QFileInfo::exists(result));
    // 2 s at 25 frames per second give 50 frames, so none may be dropped or doubled.
    EXPECT_EQ(video_test::CountFrames(result), 50);
    const QByteArray source = video_test::DecodeFrame(clip, 25);
    const QByteArray frame = video_test::DecodeFrame(result, 25);
    ASSERT_EQ(frame.size(), 64 * 48 * 3);
    ASSERT_EQ(frame.size(), source.size());
    // Both passed a lossy encoder: the inversion shows as source + result close to white on average.
    long long deviation = 0;
    // QByteArray holds char, which may be signed, so each byte is cast first; otherwise 200 could
    // count as -56. A source of 200 inverted to 55 sums to 255 and adds 0, whereas an uninverted
    // 200 would give 400 and add 145.
    for (qsizetype i = 0; i < source.size(); ++i)
        deviation += std::abs(int((unsigned char)source[i]) + int((unsigned char)frame[i]) - 255);
    EXPECT_LT(double(deviation) / double(source.size()), 24.0);
    ExpectRestored(before);
    // The window was given the address of a local stack, so the pointer is cleared before that
    // stack goes out of scope.
    window->setCurrentPostProcessing(nullptr);
}

TEST_F(MainWindowVideo, RangeStartingHalfWayIntoTenSecondsAtTwentyFiveFramesStartsAtFrame125)
{
    const QString clip = MakeClip(QStringLiteral("ten.mp4"), QStringLiteral("testsrc=size=64x36:rate=25:duration=10"));
    GiveSeries(64, 36);
    ASSERT_FALSE(HasFatalFailure());
    window->setVideoFilePath(clip);
    // The position is relative to the clip's length: 10 s at 25 frames per second are 250 frames,
    // and half of that is 125.
    window->videoDock()->m_SrcDesc.m_fPosRangeMinRel = 0.5f;
    int engineFrame = -1;
    // Two frames are enough: the source ends there.
    window->movieHandling()->SetTestHook([&](CMovieHandling::EHookPoint point, int frame, QProcess*) {
        // The hook counts frames within the job while the engine number counts within the clip, so
        // frame 1 here goes with engine frame 125. If the hook never gets there, engineFrame stays
        // -1 and the test fails.
        if (point == CMovieHandling::eHOOK_FRAME_WRITTEN && frame == 1) engineFrame = MP_UI_GetVideoFrameNumber();
        // Returning false at the second read ends the source, which spares the rest of the range.
        return !(point == CMovieHandling::eHOOK_FRAME_READ && frame >= 2);
    });
    window->ProcessVideo(out.path() + QStringLiteral("/range.mp4"));
    EXPECT_EQ(window->videoFirstFrame(), 125);
    EXPECT_EQ(engineFrame, 125);
}

TEST_F(MainWindowVideo, DestinationWithinTheSizeModuloIsConvertedOtherSizesAreRescaled)
{
    // The sizes below rest on this modulo: 63 is only 1 short of 64 and counts as the same size,
    // while 32 x 18 is far outside and has to be rescaled.
    ASSERT_EQ(MP_UI_GetVideoResolutionModulo(), 2);
    SetPreviewMode(false);
    GiveSeries(64, 36);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<unsigned char> frame = PatternFrame(64, 36);

    std::vector<unsigned char> direct(size_t(63) * 36 * 3);
    window->processVideoFrame(frame.data(), 64, 36, direct.data(), 63, 36);
    // The rows have different strides, 63 and 64 pixels. The source's last column is dropped and
    // every other pixel must match exactly, so any interpolation would show.
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 63; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(direct[(size_t(y) * 63 + x) * 3 + c], frame[(size_t(y) * 64 + x) * 3 + c]) << x << "," << y;

    // Half the size: each pixel is the mean of a 2 x 2 block, not a copied pixel.
    std::vector<unsigned char> half(size_t(32) * 18 * 3);
    window->processVideoFrame(frame.data(), 64, 36, half.data(), 32, 18);
    // Pixel x covers source columns 2x and 2x + 1 with reds 8x and 8x + 4, so the mean is 8x + 2.
    // For x = 10 that is 82, while a copied pixel would give 80 or 84, outside the tolerance of 1.
    // Red does not depend on y, so the first row is enough.
    for (int x = 0; x < 32; ++x) {
        const int red = half[size_t(x) * 3];
        EXPECT_NEAR(red, (x * 8 + x * 8 + 4) / 2, 1) << x;
    }
}

TEST_F(MainWindowVideo, FlipXMirrorsTheFramesBeforeOrAfterTheArtefactRemoval)
{
    SetPreviewMode(false);
    GiveSeries(64, 36);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<unsigned char> frame = PatternFrame(64, 36);
    struct Case {
        int level;
        bool cleaned;
        float sharpness, quality, artefacts;
    };
    for (const Case c : {Case{0, false, 0, 0, 0}, Case{2, true, 0.25f, 0.112f, 0.85f}, Case{4, true, 0.45f, 0.334f, 0.95f}}) {
        // A fresh runner for each case, so that the names searched below come from this frame
        // alone.
        RecordingRunner runner;
        window->videoDock()->m_DstDesc.m_bFlipX = true;
        window->videoDock()->m_DstDesc.m_PersistentSettings.m_eArtefact = CMovieHandling::SDstDesc::EArtefact(c.level);
        std::vector<unsigned char> result(frame.size());
        window->processVideoFrame(frame.data(), 64, 36, result.data(), 64, 36);
        // Blue is 200 - x and therefore different in each column: result column 0 must show source
        // column 63, which is 137.
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(result[size_t(x) * 3 + 2], frame[size_t(63 - x) * 3 + 2]) << "level " << c.level << " x " << x;
        const auto names = runner.Names();
        const auto run = std::find(names.begin(), names.end(), "MP_calcPixelMaskDeNoiseArtifactsLumHD");
        ASSERT_EQ(run != names.end(), c.cleaned) << c.level;
        if (!c.cleaned) continue;
        // Names and runs share their order, so the position in one is the index in the other. The
        // assertion above ensures that run is not the end iterator here.
        const SRun& r = runner.m_Runs[size_t(run - names.begin())];
        EXPECT_FLOAT_EQ(r.Control(0), c.sharpness);
        EXPECT_FLOAT_EQ(r.Control(1), c.quality);
        EXPECT_FLOAT_EQ(r.Control(2), c.artefacts);
        EXPECT_FLOAT_EQ(r.Control(4), 0.5f);
        EXPECT_FLOAT_EQ(r.Control(7, 10), 1.0f);  // the flat curve's last knot (1, 1)
        EXPECT_FLOAT_EQ(r.Control(8, 1), 100.0f);  // layer opacity
    }
}

TEST_F(MainWindowVideo, CombinationOfFiveFillsSlotsZeroToFourThenReusesSlotZero)
{
    CVideoFrameRing ring;
    ring.Reset(5);
    const int w = 4, h = 2;
    std::vector<int> slotOfFrame;
    for (int f = 1; f <= 6; ++f) {
        // Each frame is filled with its own number, so the first value of a slot tells which frame
        // it holds.
        const std::vector<uint16_t> frame(size_t(w) * h * 3, uint16_t(f));
        // The slot is read before Store and Advance: Store fills the current slot, and only
        // Advance moves on to the next.
        slotOfFrame.push_back(ring.Current());
        ASSERT_TRUE(ring.Store(frame.data(), w, h));
        ring.Advance();
    }
    EXPECT_EQ(slotOfFrame, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    // The count stops at the ring's size, although six frames were stored.
    EXPECT_EQ(ring.Filled(), 5);
    EXPECT_EQ(ring.Slot(0)[0], 6) << "the sixth frame replaced the first";
    for (int s = 1; s < 5; ++s) EXPECT_EQ(ring.Slot(s)[0], s + 1);
}

TEST_F(MainWindowVideo, RingIsLimitedToHalfTheAvailableMemory)
{
    // Three channels of two bytes make 6 bytes per pixel, 12441600 bytes for the frame.
    const uint64_t frame = 1920ull * 1080 * 6;
    struct Case {
        int asked;
        uint64_t available;
        int count;
    };
    // Memory for 100 frames allows 50, which cuts 1000 down but leaves 5 alone. Memory for one
    // frame or none would allow 0, yet one slot always remains. With practically unlimited memory
    // the count still stops at 1000.
    const Case cases[] = {{1000, 100 * frame, 50}, {5, 100 * frame, 5}, {30, frame, 1}, {30, 0, 1}, {5000, ~0ull, 1000}};
    for (const Case& c : cases)
        EXPECT_EQ(CVideoFrameRing::LimitToMemory(c.asked, frame, c.available), c.count) << c.asked << " " << c.available;
}

TEST_F(MainWindowVideo, RingSlotThatCannotBeAllocatedEndsTheJobWithTheMemoryMessage)
{
    const QString clip = video_test::Clip(video_test::ePLAIN);
    GiveSeries(64, 48);
    ASSERT_FALSE(HasFatalFailure());
    window->setVideoFilePath(clip);
    const std::vector<uint16_t> before = FullMaster();
    MessageRecorder messages;
    int framesRead = 0;
    // A combination of three frames whose slots are refused.
    window->movieHandling()->SetTestHook([&](CMovieHandling::EHookPoint point, int, QProcess*) {
        // The counter only goes up at read events, since the second operand is skipped for others.
        // The ring is set to three slots at the first read, when the job is already under way.
        if (point == CMovieHandling::eHOOK_FRAME_READ && framesRead++ == 0) {
            HDRMainWindow::videoFrameRing().Reset(3);
            // 64 * 48 * 6 = 18432 bytes is exactly one frame slot; requests of any other size go
            // through.
            SetAllocationFailureHook([](uint64_t bytes) { return bytes == 64ull * 48 * 6; });
        }
        if (point == CMovieHandling::eHOOK_FRAME_WRITTEN) SetAllocationFailureHook(nullptr);
        return true;
    });
    window->ProcessVideo(out.path() + QStringLiteral("/ring.mp4"));
    // The failure hook does not belong to the window, so it is removed here too, for a job that
    // ended before a frame was written.
    SetAllocationFailureHook(nullptr);
    // The clip has 50 frames, so three reads at most show that the job broke off early.
    EXPECT_LE(framesRead, 3) << "the job ended at the failed slot";
    EXPECT_FALSE(QFileInfo::exists(out.path() + QStringLiteral("/ring.mp4")));
    EXPECT_EQ(messages.CountContaining(QStringLiteral("Arbeitsspeicher")), 1);
    EXPECT_EQ(HDRMainWindow::videoFrameRing().Filled(), 0) << "the ring is freed after the job";
    ExpectRestored(before);
}

TEST_F(MainWindowVideo, FailedJobsRestoreMasterPreviewModeAndWindow)
{
    QFile corrupt(out.path() + QStringLiteral("/corrupt.mp4"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write(QByteArray(4096, '\x5a'));
    corrupt.close();
    const QString clip = video_test::Clip(video_test::ePLAIN);
    QTemporaryDir noTools;
    struct Case {
        const char* name;
        QString source;
        QString path;  // PATH during the job
    };
    const QByteArray path = qgetenv("PATH");
    // The second case uses an intact clip, so only the empty folder on PATH can make it fail.
    const Case cases[] = {{"corrupt clip", corrupt.fileName(), QString::fromLocal8Bit(path)},
                          {"no ffmpeg on PATH", clip, noTools.path()}};
    GiveSeries(64, 48);
    ASSERT_FALSE(HasFatalFailure());
    // Taken once for both cases: the second comparison also shows that the first failure left
    // nothing behind.
    const std::vector<uint16_t> before = FullMaster();
    for (const Case& c : cases) {
        // Without this, the codes of the first case would satisfy the check of the second.
        codes.clear();
        window->setVideoFilePath(c.source);
        qputenv("PATH", c.path.toLocal8Bit());
        window->ProcessVideo(out.path() + QStringLiteral("/failed.mp4"));
        // PATH belongs to the whole process, so it is put back right after the job, before any
        // check and before other tests need the tools.
        qputenv("PATH", path);
        EXPECT_FALSE(codes.isEmpty()) << c.name << ": the handler reports the failure";
        ExpectRestored(before);
    }
}

TEST_F(MainWindowVideo, MemoryNoteComesAboveUltraHDOncePerRun)
{
    // Exactly 3840 x 2160 is not yet due; one more row is.
    EXPECT_FALSE(HDRMainWindow::VideoMemoryNoteDue(QSize(3840, 2160)));
    EXPECT_TRUE(HDRMainWindow::VideoMemoryNoteDue(QSize(3840, 2161)));
    GUI::SetMessageOptions(nullptr);  // information boxes are shown
    // A call that is not due must not use up the single showing: the next call still returns true.
    EXPECT_FALSE(window->showVideoMemoryNote(QSize(3840, 2160)));
    QString shown;
    // Set up before the call, because the note is modal and holds the call until something closes
    // it.
    test_support::WhenModal([&](QWidget* modal) {
        shown = modal->windowTitle();
        modal->close();
    });
    EXPECT_TRUE(window->showVideoMemoryNote(QSize(3840, 2161)));
    EXPECT_EQ(shown, QStringLiteral("Speicher Information"));
    EXPECT_FALSE(window->showVideoMemoryNote(QSize(3840, 2161))) << "once per run";
}
