// Job log files, removal of a job's temporary files, and the keep-awake lock.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "app/logging/logging.h"
#include "qt_print.h"
#include "temp_home.h"

namespace {

// Gives an empty array for a file that cannot be opened, so a missing and an empty file look
// alike. The callers compare with non-empty text, which also proves that the file exists.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The assertion needs a void function and leaves only this helper: the calling test is marked
// failed but runs on. The content is on disk on return, as the destructor of f closes the file.
void Touch(const QString& path, const QByteArray& content = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

}  // namespace

TEST(JobLogging, StandardOutputGoesIntoTheJobLog)
{
    test_support::TempHome home;
    testing::internal::CaptureStdout();
    Helper::StartLogging("MovieHandling");
    std::printf("frame 1 written\n");
    // With true, the stop line is written while output still goes to the log, so it ends the log
    // file. The start line was printed before the switch and stays on the console.
    Helper::StopLogging(true);
    std::printf("after the job\n");
    const std::string console = testing::internal::GetCapturedStdout();

    EXPECT_EQ(console, "Helper::StartLogging() -> MovieHandling\nafter the job\n");
    EXPECT_EQ(ReadAll(home.UserFolder() + "/MovieHandling.log"), "frame 1 written\nHelper::StopLogging()\n");
}

TEST(JobLogging, EmptyNameEndsTheLogAfterWritingItsStartLineThere)
{
    test_support::TempHome home;
    testing::internal::CaptureStdout();
    Helper::StartLogging("First");
    // The start line is printed before the first log is closed, so it lands in First.log with
    // nothing after the arrow. No second log takes over, and the next printf reaches the console
    // again.
    Helper::StartLogging("");
    std::printf("back on the console\n");
    Helper::StopLogging(false);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(console, "Helper::StartLogging() -> First\nback on the console\n");
    EXPECT_EQ(ReadAll(home.UserFolder() + "/First.log"), "Helper::StartLogging() -> \n");
}

TEST(JobLogging, StartingASecondLogEndsTheFirst)
{
    test_support::TempHome home;
    testing::internal::CaptureStdout();
    Helper::StartLogging("One");
    std::printf("one\n");
    // The line announcing "Two" is the last one in One.log, because it is printed before the
    // output changes over. Two.log therefore starts with the job's own text.
    Helper::StartLogging("Two");
    std::printf("two\n");
    Helper::StopLogging(false);
    // The text is not needed, but the capture must be ended: googletest allows only one standard
    // output capture at a time.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(ReadAll(home.UserFolder() + "/One.log"), "one\nHelper::StartLogging() -> Two\n");
    EXPECT_EQ(ReadAll(home.UserFolder() + "/Two.log"), "two\n");
}

TEST(JobLogging, UnusableNameOrFolderKeepsTheConsole)
{
    test_support::TempHome home;
    testing::internal::CaptureStdout();
    Helper::StartLogging("../Escaped");
    std::printf("still here\n");
    const std::string refused = testing::internal::GetCapturedStdout();
    // Only the job's own line is searched for, so the wording of a refusal may change without
    // breaking the test.
    EXPECT_NE(refused.find("still here"), std::string::npos);
    EXPECT_FALSE(QFile::exists(home.Path() + "/Escaped.log"));

    // The per-user folder cannot be created: a file is in its place.
    Touch(home.UserFolder());
    // Touch can open that path for writing only if no folder is there, so the refused start above
    // must not have created the per-user folder either.
    testing::internal::CaptureStdout();
    Helper::StartLogging("Job");
    std::printf("not lost\n");
    Helper::StopLogging(false);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Log file could not be opened"), std::string::npos);
    EXPECT_NE(console.find("not lost"), std::string::npos);
}

TEST(RemoveFileList, DeletesListedFilesOfTheFolderOnly)
{
    QTemporaryDir dir;
    for (const char* name : {"a.png", "b.png", "c.png"}) Touch(dir.filePath(name));
    testing::internal::CaptureStdout();
    // Four names are given and three exist: the result counts actual deletions, and a missing file
    // adds nothing and is no error.
    EXPECT_EQ(Helper::RemoveFileList(QDir(dir.path()), {"a.png", "b.png", "c.png", "missing.png"}), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Helper::RemoveFileList() -> 3 File(s) deleted.\n");

    testing::internal::CaptureStdout();
    // A folder that does not exist gives 0 and, unlike the call above, no summary line.
    EXPECT_EQ(Helper::RemoveFileList(QDir(dir.filePath("nowhere")), {"a.png"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(RemoveFileList, NeverReachesOutsideTheFolder)
{
    QTemporaryDir outside;
    QTemporaryDir job;
    const QString precious = outside.filePath("precious.jpg");
    Touch(precious);
    Touch(job.filePath("frame.png"));
    ASSERT_TRUE(QDir().mkdir(job.filePath("sub")));
    Touch(job.filePath("sub/inner.png"));
    ASSERT_TRUE(QFile::link(precious, job.filePath("link.png")));
    // A link to a folder is set up beside the link to a file, since removing it must neither fail
    // as a folder would nor empty the target.
    ASSERT_TRUE(QFile::link(outside.path(), job.filePath("linkdir")));

    const QDir folder(job.path());
    // Both temporary folders share a parent, so the first name really leads from the job folder to
    // precious.jpg. The others are a file one level down, a real subfolder and the two dot
    // entries; none may count as deleted.
    EXPECT_EQ(Helper::RemoveFileList(folder, {"../" + QFileInfo(outside.path()).fileName() + "/precious.jpg",
                                              "sub/inner.png", "sub", ".", ".."}),
              0);
    // Links are removed themselves; their targets stay.
    EXPECT_EQ(Helper::RemoveFileList(folder, {"link.png", "linkdir"}), 2);
    EXPECT_TRUE(QFile::exists(precious));
    EXPECT_TRUE(QFileInfo(outside.path()).isDir());
    EXPECT_TRUE(QFile::exists(job.filePath("sub/inner.png")));

    // A job folder that is itself a link is refused.
    QTemporaryDir holder;
    const QString linkedFolder = holder.filePath("jobtemp");
    ASSERT_TRUE(QFile::link(job.path(), linkedFolder));
    // The pattern would match frame.png through the link, so a result of 0 comes from refusing the
    // folder and not from a lack of matches.
    EXPECT_EQ(Helper::RemoveFiles(QDir(linkedFolder), {"*"}), 0);
    EXPECT_TRUE(QFile::exists(job.filePath("frame.png")));
}

TEST(RemoveFiles, DeletesTheMatchingFiles)
{
    QTemporaryDir dir;
    for (const char* name : {"f001.png", "f002.png", "keep.txt"}) Touch(dir.filePath(name));
    ASSERT_TRUE(QDir().mkdir(dir.filePath("dir.png")));
    // The folder dir.png matches the pattern too, yet only the two files are counted and removed.
    EXPECT_EQ(Helper::RemoveFiles(QDir(dir.path()), {"*.png"}), 2);
    EXPECT_TRUE(QFile::exists(dir.filePath("keep.txt")));
    EXPECT_TRUE(QFileInfo(dir.filePath("dir.png")).isDir());
    // keep.txt is still there, so 0 shows that an empty pattern list selects nothing rather than
    // everything.
    EXPECT_EQ(Helper::RemoveFiles(QDir(dir.path()), {}), 0);
}
