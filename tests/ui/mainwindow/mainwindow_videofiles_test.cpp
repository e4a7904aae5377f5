// Video clips into and out of the main window on generated clips: a clip opened on its first frame, a
// clip turned into an image sequence and loaded as a thinned series, the failures of both, the Stop
// button of the conversion, and the save dialog's proposal, filter and way around the source clip.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "engine/core/settings/project.h"
#include "gui/kit/buttons.h"
#include "model/loading/dialog_memory.h"
#include "model/series.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/series_support.h"
#include "tests/ui/mainwindow/videofiles_support.h"
#include "tests/ui/video/job/clips.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"
#include "ui/progress/progress_window.h"
#include "ui/statistics/statistic.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/moviehandling.h"
#include "ui/video/videodock.h"

using videofiles_test::Answer;
using videofiles_test::MakeClip;
using videofiles_test::SSeen;

namespace {

// Takes clips through the main window's loading, conversion and saving while a scripted watcher
// answers the dialogs. Because those calls block, a test first passes its replies to Answer, then
// calls the window, and afterwards compares what SSeen noted: titles or messages, proposed name,
// filters and replies left unused. An empty reply cancels a dialog. The fixture resets settings
// that outlast a window and can supply a broken clip or make ffmpeg unfindable. The generated
// clips have five frames, which the expected file lists and frame counts rely on.
const QString kNoFfmpeg = QStringLiteral("Das Programm ffmpeg wurde nicht gefunden.");

class MainWindowVideoFiles : public series_test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->movieHandling()->SetErrorRoutine([this](const QString& code) { codes << code; });
        // An accepted warning is remembered beyond one window. Without the reset, a test expecting
        // the warning would depend on which tests ran before it.
        HDRMainWindow::ResetSequenceWarning();
        MP_UI_SetAskSaveProject(0);  // a second load replaces the first without a question
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        // The setting lives in the engine settings, not in the window, so it is put back to 1 for
        // the tests that follow.
        MP_UI_SetAskSaveProject(1);
    }
    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // The handler's private folders of this window that are still on disk.
    QStringList HandlerFolders() const
    {
        // The program ID in the pattern keeps the folders of other handlers in the shared temp
        // folder out of the list. An empty list means that the jobs have cleaned up after
        // themselves.
        return QDir(QDir::tempPath()).entryList({window->movieHandling()->ProgramID() + QStringLiteral("_Video-*")},
                                                QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Sorted by path, so comparisons do not depend on the order in the series. Without a series
    // the list is empty, which looks the same as a series without exposures.
    QStringList SeriesPaths() const
    {
        QStringList paths;
        if (window->exposureSeries() != nullptr)
            for (const CExposure* e : window->exposureSeries()->m_Exposures) paths << e->GetFilePath();
        paths.sort();
        return paths;
    }
    // Writes 4096 equal bytes, which no video container starts with. The file is closed when the
    // function returns, so the content is on disk before the window opens it.
    void MakeBrokenClip(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
    }
    // Points the handler at a path in the test folder that nothing creates. There is no way back
    // within the same window, so cases with a missing tool have to come last.
    void MissFfmpeg() { window->movieHandling()->FFmpeg()->SetPathOverride(Path(QStringLiteral("nowhere/ffmpeg"))); }

    video_test::NoQuestions noQuestions;
    QTemporaryDir dir;
    QStringList codes;
};

}  // namespace

TEST_F(MainWindowVideoFiles, LoadVideoMakesAOneImageSeriesOfTheFirstFrameAndShowsTheDock)
{
    const QString clip = MakeClip(Path(QStringLiteral("sub/holiday.trip.mov")));
    // Written with a backslash before the name: stored with "/".
    window->loadVideo(Path(QStringLiteral("sub\\holiday.trip.mov")), true);

    ASSERT_NE(window->exposureSeries(), nullptr);
    ASSERT_EQ(window->exposureSeries()->Count(), 1);
    const CExposure* master = window->exposureSeries()->Master();
    EXPECT_NEAR(double(master->m_iWidth) / master->m_iHeight, 64.0 / 36.0, 0.01) << "the clip's frame, enlarged";
    // The pixels are in memory by now; the path still stored in the exposure names a temporary
    // file that was deleted after loading.
    EXPECT_FALSE(QFileInfo::exists(master->GetFilePath())) << "the extracted frame is gone";
    EXPECT_EQ(window->videoFilePath(), clip);
    EXPECT_EQ(window->videoDock()->m_SrcDesc.m_strPath, clip);
    EXPECT_FLOAT_EQ(window->videoDock()->m_DstDesc.m_fFPS, 5.0f);
    EXPECT_TRUE(window->videoDock()->m_DstDesc.m_bSrcFPS);
    EXPECT_FALSE(window->videoDock()->isHidden());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->statistic()->value(QStringLiteral("m_iVideosLoaded")), 1);
}

// Before: a clip named on the command line (or by a second start, the same road) was taken for a file of
// no known kind.
TEST_F(MainWindowVideoFiles, ClipOnTheCommandLineLoadsAsAVideo)
{
    // The capital extension and the space matter: the kind must be recognised regardless of case,
    // and the argument must stay in one piece.
    const QString clip = MakeClip(Path(QStringLiteral("Clip One.MP4")));
    window->interpretArguments({clip}, true);
    EXPECT_EQ(window->videoFilePath(), clip);
    EXPECT_FALSE(window->videoDock()->isHidden());
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->exposureSeries()->Count(), 1);
}

// Before: the command was labelled "Videoframe speichern..." with no video loaded.
TEST_F(MainWindowVideoFiles, ResultSaveNamesAVideoFrameOnlyWhileAVideoIsLoaded)
{
    // Checked before loading as well, so that the later text is shown to be a change and not the
    // fixed label.
    EXPECT_EQ(window->saveResultImageAction()->text(), QStringLiteral("Ergebnisbild speichern..."));
    MakeClip(Path(QStringLiteral("clip.mov")));
    window->loadVideo(Path(QStringLiteral("clip.mov")), true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->saveResultImageAction()->text(), QStringLiteral("Videoframe speichern..."));
}

TEST_F(MainWindowVideoFiles, CancelledResetKeepsTheLoadedVideo)
{
    const QString clip = MakeClip(Path(QStringLiteral("first.mp4")));
    window->loadVideo(clip, true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    window->recordImageChange();  // unsaved work
    // The set-up switched the question off; it has to be on again, or the reset would go through
    // without calling the hook below.
    MP_UI_SetAskSaveProject(1);
    window->setAskToSaveHook([] { return false; });  // "Abbrechen"
    // Shared ownership, because Answer returns before any dialog has appeared and the watcher goes
    // on writing into this object.
    auto seen = std::make_shared<SSeen>();
    Answer(seen, {QString()});
    // An empty path would normally bring up the open dialog. The question about unsaved work comes
    // before it, so a cancel there must leave the watcher's reply unused.
    window->loadVideo(QString(), true);
    EXPECT_TRUE(seen->texts.isEmpty()) << "no open dialog after the cancelled reset";
    EXPECT_EQ(window->videoFilePath(), clip);
    EXPECT_FALSE(window->videoDock()->isHidden());
    window->saveVideo();  // the same watcher answers the first dialog that comes
    EXPECT_EQ(seen->texts, QStringList{QStringLiteral("Video speichern")}) << "the video can still be saved";
}

// A named clip's frame is extracted while the project is reset; a cancelled reset stops ffmpeg.
TEST_F(MainWindowVideoFiles, CancelledResetForANamedClipKeepsTheLoadedVideoAndStopsTheExtraction)
{
    const QString clip = MakeClip(Path(QStringLiteral("first.mp4")));
    window->loadVideo(clip, true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    // Kept to compare identity. The same clip is loaded again, so its path alone could not tell
    // whether the series was replaced.
    const CExposureSeries* series = window->exposureSeries();
    window->recordImageChange();  // unsaved work
    MP_UI_SetAskSaveProject(1);
    window->setAskToSaveHook([] { return false; });  // "Abbrechen"
    window->loadVideo(clip, true);
    EXPECT_EQ(window->exposureSeries(), series) << "the series was not replaced";
    EXPECT_EQ(window->videoFilePath(), clip);
    EXPECT_EQ(window->videoDock()->m_SrcDesc.m_strPath, clip);
    // The extraction had already begun when the reset was cancelled, so the process, the open job
    // and its folder all have to be gone once the call returns.
    EXPECT_FALSE(window->movieHandling()->FFmpeg()->IsRunning());
    EXPECT_FALSE(window->movieHandling()->IsJobOpen());
    EXPECT_TRUE(HandlerFolders().isEmpty());
    EXPECT_TRUE(window->isEnabled());
}

// One case breaks the clip and the other the tool, so each report has a single possible cause.
// Both must leave the window as if nothing had been opened: no series, no path, dock hidden,
// window enabled.
TEST_F(MainWindowVideoFiles, ClipsThatCannotBeOpenedAreReportedAndLoadNothing)
{
    // The second case keeps the first one's window: the tool goes missing only then.
    struct {
        const char* name;
        bool broken;
        bool missingTool;
        QString report;
    } const cases[] = {
        {"broken.mp4", true, false, QStringLiteral("Die Videodatei konnte nicht geöffnet werden.")},
        {"fine.mp4", false, true, kNoFfmpeg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString clip = Path(QString::fromLatin1(c.name));
        if (c.broken)
            MakeBrokenClip(clip);
        else
            MakeClip(clip);
        if (c.missingTool) MissFfmpeg();
        auto seen = std::make_shared<SSeen>();
        Answer(seen, {QStringLiteral("Ok")});
        window->loadVideo(clip, true);
        EXPECT_EQ(seen->texts, QStringList{c.report});
        EXPECT_EQ(window->exposureSeries(), nullptr);
        EXPECT_TRUE(window->videoFilePath().isEmpty());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_TRUE(HandlerFolders().isEmpty());
        EXPECT_TRUE(window->videoDock()->isHidden());
    }
}

TEST_F(MainWindowVideoFiles, ClipConvertsIntoNumberedFramesAndTheThinnedListLoadsHighestFirst)
{
    // The series holds every image of the thinned list (loaded highest first), in its own order.
    const QString clip = MakeClip(Path(QStringLiteral("a.b.c.mov")));
    // The folder name is built from the whole file name, with dots turned into underscores and the
    // format appended: a.b.c.mov with JPG gives a_b_c_mov_jpg.
    const QString folder = Path(QStringLiteral("a_b_c_mov_jpg/"));
    // The order of the rounds matters. The first accepts the warning, so the second starts
    // directly with the file dialog and has no reply for the warning.
    struct {
        QStringList answers;
        QStringList loaded;
    } const rounds[] = {
        {{QStringLiteral("Akzeptieren"), clip, QStringLiteral("ohne Bildvorbereitung"), QStringLiteral("JPG"),
          QStringLiteral("Jedes 2-te Bild")},
         {folder + QStringLiteral("frame_00001.jpg"), folder + QStringLiteral("frame_00003.jpg"),
          folder + QStringLiteral("frame_00005.jpg")}},  // every second image: 5, 3, 1
        {{clip, QStringLiteral("mit Bildvorbereitung"), QStringLiteral("JPG"), QStringLiteral("Jedes 10-te Bild")},
         {folder + QStringLiteral("frame_00001.jpg")}},  // a step beyond the count: the first image only
    };
    for (const auto& round : rounds) {
        auto seen = std::make_shared<SSeen>();
        Answer(seen, round.answers);
        window->loadVideoExposureLatitudeFromAction(true);
        // A reply left over means that an expected dialog never came up, which the loaded images
        // alone would not show.
        EXPECT_TRUE(seen->unanswered.isEmpty()) << seen->unanswered.join(QLatin1Char(',')).toStdString();
        // All five frames stay on disk in both rounds; thinning only decides which of them are
        // loaded.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
                  (QStringList{"frame_00001.jpg", "frame_00002.jpg", "frame_00003.jpg", "frame_00004.jpg",
                               "frame_00005.jpg"}))
            << "the second conversion writes into the same folder";
        EXPECT_EQ(SeriesPaths(), round.loaded) << SeriesPaths().join(QLatin1Char(',')).toStdString();
    }
}

// The rounds build on each other in one window. Cancelling does not count as having read the
// warning, so it returns in the second round; accepting does, so the third sees a single title,
// that of the file dialog.
TEST_F(MainWindowVideoFiles, TheWarningComesBackAfterCancelAndNotAfterAccept)
{
    const QString warning = QStringLiteral("Video in Bildsequenz umwandeln");
    struct {
        QStringList answers;
        QStringList seen;
    } const rounds[] = {
        {{QStringLiteral("Abbrechen")}, {warning}},
        {{QStringLiteral("Akzeptieren"), QString()}, {warning, warning}},  // the dialog's title follows
        {{QString()}, {warning}},                                         // only the dialog now
    };
    for (const auto& round : rounds) {
        auto seen = std::make_shared<SSeen>();
        Answer(seen, round.answers);
        window->loadVideoExposureLatitudeFromAction(true);
        EXPECT_EQ(seen->texts, round.seen);
        EXPECT_TRUE(seen->unanswered.isEmpty());
    }
    EXPECT_EQ(window->exposureSeries(), nullptr);
}

TEST_F(MainWindowVideoFiles, ClipInAFolderNamedWithAPercentSignConverts)
{
    // ffmpeg reads a percent sign in the output path of an image sequence as the start of a number
    // pattern, so the one in the folder name has to be escaped for the frames to land there.
    const QString clip = MakeClip(Path(QStringLiteral("100%/clip.mp4")));
    QStringList images;
    EXPECT_EQ(window->convertVideoToSequence(clip, QStringLiteral(".png"), images), HDRMainWindow::eSEQUENCE_DONE);
    // The list holds bare file names in frame order, without the folder.
    EXPECT_EQ(images, (QStringList{"frame_00001.png", "frame_00002.png", "frame_00003.png", "frame_00004.png",
                                   "frame_00005.png"}));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("100%/clip_mp4_png/frame_00005.png"))).isFile());
}

// Both clips are broken, yet the second must report the missing program and not the failed
// conversion. It comes second because MissFfmpeg lasts for the rest of the window's life.
TEST_F(MainWindowVideoFiles, FailedConversionsAreReportedAndOfferNothing)
{
    struct {
        const char* name;
        bool missingTool;
        HDRMainWindow::ESequenceConversion result;
        QString report;
    } const cases[] = {
        {"broken.mov", false, HDRMainWindow::eSEQUENCE_FAILED,
         QStringLiteral("Das Video konnte nicht in eine Bildsequenz umgewandelt werden.")},
        {"broken.mkv", true, HDRMainWindow::eSEQUENCE_NO_FFMPEG, kNoFfmpeg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString clip = Path(QString::fromLatin1(c.name));
        MakeBrokenClip(clip);
        if (c.missingTool) MissFfmpeg();
        auto seen = std::make_shared<SSeen>();
        Answer(seen, {QStringLiteral("Ok")});
        // Starts with an entry so that the check below proves the list is cleared on failure, not
        // merely left alone.
        QStringList images{QStringLiteral("left over")};
        EXPECT_EQ(window->convertVideoToSequence(clip, QStringLiteral(".jpg"), images), c.result);
        EXPECT_EQ(seen->texts, QStringList{c.report});
        EXPECT_TRUE(images.isEmpty());
        EXPECT_TRUE(window->isEnabled());
    }
}

TEST_F(MainWindowVideoFiles, StopEndsTheConversionAtOnce)
{
    // A stand-in for ffmpeg that never finishes by itself and notes its process number.
    const QString pidFile = Path(QStringLiteral("pid"));
    const QString tool = Path(QStringLiteral("slow-ffmpeg"));
    {
        QFile script(tool);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The shell writes its own process number, and exec then replaces it with sleep under that
        // same number. Stopping the started process therefore ends the sleep itself; without exec
        // the sleep would be a child that could run on.
        script.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 120\n").arg(pidFile).toUtf8());
        script.close();
        // Without the executable bit the script could not be started as a program.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    window->movieHandling()->FFmpeg()->SetPathOverride(tool);
    // The Stop button belongs to the progress window, so that window has to appear however short
    // the job is.
    HDRProgressThread::setDisplaySetting(ePROGRESS_ALWAYS);
    QTimer stopper;
    int clicks = 0;
    QObject::connect(&stopper, &QTimer::timeout, [&clicks, &pidFile] {
        HDRProgressThread* progress = HDRProgressThread::active();
        // Waiting for the number file makes sure that the tool is already running, so the click
        // ends a live process and not one still to be started. The conversion has to keep the
        // event loop going for this timer to fire at all.
        if (progress == nullptr || progress->window() == nullptr || !QFileInfo::exists(pidFile)) return;
        QPushButton* stop = progress->window()->stopButton();
        if (stop->isHidden() || !stop->isEnabled()) return;
        ++clicks;
        stop->click();
    });
    stopper.start(20);
    QElapsedTimer timer;
    timer.start();
    QStringList images;
    const auto result = window->convertVideoToSequence(MakeClip(Path(QStringLiteral("clip.mp4"))), QStringLiteral(".jpg"),
                                                       images);
    stopper.stop();
    EXPECT_EQ(result, HDRMainWindow::eSEQUENCE_STOPPED);
    // At least one and not exactly one: the timer fires every 20 ms and may click again before the
    // button is hidden or disabled.
    EXPECT_GE(clicks, 1);
    EXPECT_LT(timer.elapsed(), 60000) << "the conversion did not wait for the tool to end";
    EXPECT_TRUE(images.isEmpty());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MainWindowVideoFiles, SaveDialogProposesTheClipsNameAndTheCodecsContainer)
{
    const QString program = QStringLiteral("Quorrel 2 Pro");
    // Only the last extension is dropped, so holiday.trip.mov keeps "holiday.trip", and a closing
    // " Video" goes too, so "Summer Video" becomes "Summer". The program name follows after an
    // underscore. The proposal has no extension; the container appears only in the filter, which
    // depends on the codec.
    struct {
        const char* clip;
        CMovieHandling::SDstDesc::ECodec codec;
        QString proposal;
        QString filter;
    } const cases[] = {
        {"holiday.trip.mov", CMovieHandling::SDstDesc::eCODEC0, "holiday.trip_" + program, "*.mp4"},
        {"Summer Video.mp4", CMovieHandling::SDstDesc::eCODEC1, "Summer_" + program, "*.avi"},
        {"Summer Video.mp4", CMovieHandling::SDstDesc::eCODEC2, "Summer_" + program, "*.mkv"},
        {"Summer Video.mp4", CMovieHandling::SDstDesc::eCODEC7, "Summer_" + program, "*.mkv"},
        {"Summer Video.mp4", CMovieHandling::SDstDesc::eCODEC3, "Summer_" + program, "*.mp4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        const QString clip = Path(QString::fromUtf8(c.clip));
        if (!QFileInfo::exists(clip)) MakeClip(clip);
        // Loaded only when the clip changes, so from the third case on the codec is the only
        // difference.
        if (window->videoFilePath() != clip) window->loadVideo(clip, true);
        window->videoDock()->m_DstDesc.m_PersistentSettings.m_eCodec = c.codec;
        // Puts the button into the state it has while pressed, so that its release after the
        // cancelled dialog can be seen.
        window->videoDock()->m_pSaveButton->setDown(true);
        auto seen = std::make_shared<SSeen>();
        Answer(seen, {QString()});
        window->saveVideo();
        EXPECT_FALSE(window->videoDock()->m_pSaveButton->isDown()) << "a cancelled dialog releases the save button";
        EXPECT_EQ(seen->texts, QStringList{QStringLiteral("Video speichern")});
        EXPECT_EQ(QFileInfo(seen->proposed).fileName(), c.proposal);
        EXPECT_EQ(seen->filters, QStringList{c.filter});
    }
    EXPECT_TRUE(codes.isEmpty());
}

TEST_F(MainWindowVideoFiles, ChoosingTheSourceClipWritesANumberedFileBesideIt)
{
    const QString clip = MakeClip(Path(QStringLiteral("Summer Video.mp4")));
    window->loadVideo(clip, true);
    auto seen = std::make_shared<SSeen>();
    // Even a Yes to replacing the file must not overwrite the clip that is being read: the window
    // moves on to a numbered name, here "Summer Video 2.mp4".
    Answer(seen, {clip, QStringLiteral("Yes")});  // the dialog's own question whether to replace it
    window->saveVideo();
    EXPECT_TRUE(codes.isEmpty()) << codes.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(video_test::CountFrames(Path(QStringLiteral("Summer Video 2.mp4"))), 5);
    EXPECT_EQ(video_test::CountFrames(clip), 5) << "the source is untouched";
    // The folder is remembered, not the chosen file.
    EXPECT_EQ(window->getLastDialogValue(QLatin1String(dialog_memory::kDialogPathKey)), dir.path());
}

TEST_F(MainWindowVideoFiles, AGivenPathSkipsTheDialog)
{
    const QString clip = MakeClip(Path(QStringLiteral("clip.mp4")));
    window->loadVideo(clip, true);
    auto seen = std::make_shared<SSeen>();
    Answer(seen, {QString()});
    // As with the dialog, the container decides the extension: given.mkv is written as given.mp4.
    window->saveVideo(Path(QStringLiteral("given.mkv")));
    EXPECT_TRUE(seen->texts.isEmpty()) << "no dialog came up";
    EXPECT_EQ(video_test::CountFrames(Path(QStringLiteral("given.mp4"))), 5);
    // The folder memory belongs to the dialog, so a path passed in directly leaves it empty.
    EXPECT_TRUE(window->getLastDialogValue(QLatin1String(dialog_memory::kDialogPathKey)).isEmpty());
}

TEST_F(MainWindowVideoFiles, NothingIsSavedWithoutALoadedVideo)
{
    auto seen = std::make_shared<SSeen>();
    Answer(seen, {QString()});
    // Sets the path without loading, so there is no series. A path alone is not enough for either
    // way of saving: no dialog comes up, and no file is written for the given path.
    window->setVideoFilePath(MakeClip(Path(QStringLiteral("clip.mp4"))));
    window->saveVideo();
    window->saveVideo(Path(QStringLiteral("given.mp4")));
    EXPECT_TRUE(seen->texts.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("given.mp4"))));
}
