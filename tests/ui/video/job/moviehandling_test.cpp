// The job bracket and its private folders.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/ui/video/job/clips.h"
#include "ui/video/job/moviehandling.h"

namespace {

// The codec number is cast without a check, so a test can name any codec by its value. The path
// carries no extension: with codec 7 the job test expects ".mkv" to be appended to "/result".
CMovieHandling::SDstDesc WorkspaceDestination(const QString& path, int codec)
{
    CMovieHandling::SDstDesc dst;
    dst.m_strPath = path;
    dst.m_PersistentSettings.m_eCodec = CMovieHandling::SDstDesc::ECodec(codec);
    return dst;
}

QFile::Permissions OwnerOnlyMode()
{
    // Qt reports the rights of the current user beside those of the owner, so both sets belong to
    // the expected value. The tests compare for equality, which also makes any group or other bit
    // fail.
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
}

}  // namespace

TEST(VideoJobWorkspace, PrivateFoldersLiveFromOpenToClose)
{
    QTemporaryDir out;
    CMovieHandling handler;
    CMovieHandling::SSrcDesc src;
    src.m_strPath = video_test::Clip(video_test::ePLAIN);
    const CMovieHandling::SJob job = handler.OpenJob(src, WorkspaceDestination(out.path() + "/result", 7));
    ASSERT_TRUE(job.IsOpened());
    EXPECT_EQ(handler.DstMovieFile(job), out.path() + "/result.mkv");

    // Both paths are copied while the job is open, because they are needed after CloseJob to prove
    // that the folders are gone.
    const QString work = handler.WorkFolder();
    const QString temp = handler.TempFolder();
    ASSERT_FALSE(work.isEmpty());
    EXPECT_EQ(QFileInfo(work).absolutePath(), out.path());
    EXPECT_EQ(QFileInfo(work).permissions(), OwnerOnlyMode());
    EXPECT_EQ(QFileInfo(temp).permissions(), OwnerOnlyMode());
    EXPECT_EQ(handler.VideoStreamFile(job), work + "/" + handler.ProgramID() + "_Tmp_VideoStream.mkv");
    EXPECT_EQ(handler.SrcVideoFile(1), temp + "/" + handler.ProgramID() + "_SrcVideo1.ini");
    EXPECT_EQ(handler.GetFrameRate(src.m_strPath, true), QString("25/1"));
    EXPECT_TRUE(QFileInfo::exists(handler.SrcFormatFile()));

    handler.CloseJob(job);
    EXPECT_FALSE(handler.IsJobOpen());
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_FALSE(QFileInfo::exists(temp));
    // The output folder itself lives until the end of the test, so an empty listing means that
    // closing the job left nothing beside the destination.
    EXPECT_TRUE(video_test::Entries(out.path()).isEmpty());
}

TEST(VideoJobWorkspace, ClosingARefusedJobLeavesTheOpenJobAlone)
{
    QTemporaryDir out;
    CMovieHandling handler;
    CMovieHandling::SSrcDesc src;
    src.m_strPath = video_test::Clip(video_test::ePLAIN);
    const CMovieHandling::SJob running = handler.OpenJob(src, WorkspaceDestination(out.path() + "/running", 0));
    ASSERT_EQ(handler.GetResolution(src.m_strPath), QSize(64, 48));
    const QString report = handler.SrcFormatFile();
    const QString work = handler.WorkFolder();

    // A second OpenJob during a running job gives back an unopened job with an empty source path
    // and does not replace the first.
    const CMovieHandling::SJob refused = handler.OpenJob(src, WorkspaceDestination(out.path() + "/other", 0));
    EXPECT_FALSE(refused.IsOpened());
    EXPECT_TRUE(refused.m_SrcDesc.m_strPath.isEmpty());
    // Closing the refused job must be a no-op. If CloseJob ignored which job it was given, it
    // would delete the folders the running job still uses.
    handler.CloseJob(refused);
    EXPECT_TRUE(handler.IsJobOpen());
    EXPECT_TRUE(QFileInfo::exists(report));
    EXPECT_TRUE(QFileInfo::exists(work));

    handler.CloseJob(running);
    EXPECT_FALSE(handler.IsJobOpen());
    EXPECT_FALSE(QFileInfo::exists(work));
}

TEST(VideoJobWorkspace, HandlerLeavesNoFolderBehind)
{
    QTemporaryDir out;
    QString work;
    QString temp;
    {
        // The handler dies at the end of this block with its job still open, so the cleanup has to
        // come from its destructor. The output folder outlives the block and cannot be what
        // removed the work folder.
        CMovieHandling handler;
        CMovieHandling::SSrcDesc src;
        src.m_strPath = video_test::Clip(video_test::ePLAIN);
        handler.OpenJob(src, WorkspaceDestination(out.path() + "/result", 0));
        work = handler.WorkFolder();
        temp = handler.TempFolder();
        ASSERT_TRUE(QFileInfo::exists(work));
    }
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_FALSE(QFileInfo::exists(temp));
}
