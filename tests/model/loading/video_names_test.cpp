// Names and lists around video clips: the kind of a dropped file, the image-sequence folder and ffmpeg's
// arguments for it, the thinned load list, and the video save proposal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/loading/video_names.h"

using namespace video_files;

TEST(VideoNames, DropKindsFollowTheEndingsAndTheirOrder)
{
    // Two real folders are needed to tell a folder from a file; the other paths in the table are
    // plain names that need not exist.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("holiday.mp4")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
    const QString folderVideo = dir.filePath(QStringLiteral("holiday.mp4"));
    // No path gives eDROP_NOTHING, and two give eDROP_SEVERAL even if both are videos. For a
    // single path, the project and handover endings must match in letter case, while the video
    // endings match in any.
    struct {
        QStringList paths;
        EDropKind kind;
    } const cases[] = {
        {{}, eDROP_NOTHING},
        {{QStringLiteral("/a/work.quorrelProject")}, eDROP_PROJECT},
        {{QStringLiteral("/a/work.QUORRELPROJECT")}, eDROP_OTHER},  // another letter case is no project
        {{QStringLiteral("/a/look.praddon")}, eDROP_ADDON},
        {{QStringLiteral("/a/host.lif")}, eDROP_HANDOVER},
        {{QStringLiteral("/a/host.LIF")}, eDROP_OTHER},
        {{QStringLiteral("/a/clip.MP4")}, eDROP_VIDEO},
        {{QStringLiteral("/a/clip.mxf")}, eDROP_VIDEO},
        {{QStringLiteral("/a/clip.Mpeg")}, eDROP_VIDEO},
        {{QStringLiteral("/a/photo.jpg")}, eDROP_OTHER},
        {{folderVideo}, eDROP_VIDEO},  // the endings are tested before the folder
        {{dir.filePath(QStringLiteral("pictures"))}, eDROP_FOLDER},
        {{QStringLiteral("/a/one.mp4"), QStringLiteral("/a/two.mp4")}, eDROP_SEVERAL},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyDrop(c.paths), c.kind) << c.paths.join(QLatin1Char(' ')).toStdString();
}

TEST(VideoNames, SequenceFolderLiesBesideTheClipWithDotsTurnedIntoUnderscores)
{
    // The clip's own ending stays in the folder name, so x.mp4 and x.mov in one folder get
    // separate sequences. Only dots after the last slash change, and the result ends with a slash
    // so that file names can be appended directly.
    struct {
        const char* clip;
        const char* extension;
        const char* folder;
    } const cases[] = {
        {"/clips/a.b.c.mov", ".jpg", "/clips/a_b_c_mov_jpg/"},
        {"/clips/my.clip.mp4", ".png", "/clips/my_clip_mp4_png/"},
        {"/data/100%/x.mp4", ".bmp", "/data/100%/x_mp4_bmp/"},
        {"/v1.0/clip", ".jpg", "/v1.0/clip_jpg/"},  // a dot in a folder stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(SequenceFolder(QString::fromUtf8(c.clip), QString::fromUtf8(c.extension)), QString::fromUtf8(c.folder))
            << c.clip;
}

TEST(VideoNames, FfmpegArgumentsKeepThePercentOfAFolderAndNeverReadTheTerminal)
{
    // ffmpeg reads the output name as a pattern in which %05d becomes the image number, as in
    // frame_00001.jpg. A percent sign from the folder must be doubled to count as a plain
    // character, so 100% turns into 100%%.
    const QStringList arguments = SequenceArguments(QStringLiteral("/in/-x.mp4"), QStringLiteral("/out/100%/"),
                                                    QStringLiteral(".jpg"));
    EXPECT_EQ(arguments, (QStringList{"-nostdin", "-i", "/in/-x.mp4", "-q:v", "2", "/out/100%%/frame_%05d.jpg"}));
}

TEST(VideoNames, LoadListTakesEveryNthImageHighestNameFirst)
{
    const QStringList names{"frame_00001.jpg", "frame_00002.jpg", "frame_00003.jpg", "frame_00004.jpg",
                            "frame_00005.jpg"};
    // Counting starts at the lowest name and the picks are then listed backwards: step 2 takes
    // images 1, 3 and 5 and returns 5, 3, 1. Step 5 reaches only the first image, so the list is
    // not empty even for large steps.
    struct {
        int step;
        QStringList expected;
    } const cases[] = {
        {1, {"/s/frame_00005.jpg", "/s/frame_00004.jpg", "/s/frame_00003.jpg", "/s/frame_00002.jpg", "/s/frame_00001.jpg"}},
        {2, {"/s/frame_00005.jpg", "/s/frame_00003.jpg", "/s/frame_00001.jpg"}},
        {5, {"/s/frame_00001.jpg"}},
        {50, {"/s/frame_00001.jpg"}},  // a step beyond the count loads the first image only
    };
    for (const auto& c : cases) EXPECT_EQ(SequenceLoadList(QStringLiteral("/s/"), names, c.step), c.expected) << c.step;
    EXPECT_EQ(SequenceLoadList(QStringLiteral("/s/"), {"A.JPG", "b.jpg"}, 1), (QStringList{"/s/b.jpg", "/s/A.JPG"}))
        << "names compare without regard to case";
}

TEST(VideoNames, SaveProposalIsTheBaseNameAndProgramWithoutVideo)
{
    const QString program = QStringLiteral("Quorrel Pro");
    // Just the last ending is cut off, so "holiday.trip.mov" keeps "holiday.trip". A trailing "
    // Video" is dropped before the program name is added, but only in this letter case. If no base
    // name is left, the fallback text is proposed alone, without the program name.
    struct {
        const char* clip;
        const char* proposal;
    } const cases[] = {
        {"C:\\clips\\holiday.trip.mov", "holiday.trip_Quorrel Pro"},
        {"/clips/Summer Video.mp4", "Summer_Quorrel Pro"},
        {"/clips/Summer video.mp4", "Summer video_Quorrel Pro"},  // the letter case is kept as written
        {"/clips/.mov", "Mein Video"},
        {"", "Mein Video"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoSaveProposal(QString::fromUtf8(c.clip), program, QStringLiteral("Mein Video")),
                  QString::fromUtf8(c.proposal))
            << c.clip;
    EXPECT_EQ(VideoSaveFilter(QStringLiteral("mkv")), QStringLiteral("*.mkv"));
}

TEST(VideoNames, BackslashesBecomeSlashesUnlessTheFileIsNamedSo)
{
    QTemporaryDir dir;
    // Here the backslash is part of the file name itself, which needs a file system that allows
    // it.
    const QString named = dir.filePath(QStringLiteral("odd\\name.mp4"));
    QFile file(named);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file may stay empty, since its existence is what matters.
    file.close();
    // An existing file keeps its name untouched, as replacing the backslash would point to a
    // different path. The next path does not exist under its written name, so its backslashes are
    // converted.
    EXPECT_EQ(NormalisedClipPath(named), named);
    EXPECT_EQ(NormalisedClipPath(QStringLiteral("C:\\clips\\a.mov")), QStringLiteral("C:/clips/a.mov"));
    EXPECT_EQ(NormalisedClipPath(QStringLiteral("/clips/a.mov")), QStringLiteral("/clips/a.mov"));
}
