// The project file and its data folder: the top-level keys written and read back, the version rule, and
// the write-then-rename save: a failing participant, an immovable data folder or a failure between the
// renames leave the previous project byte for byte, a save ended between two of its steps leaves a
// project that opens consistently, and the old data folder's sub-folders follow the save.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>

#include "gui/base/exceptions.h"
#include "model/lut/cube_file.h"
#include "model/project.h"
#include "model/side_files.h"
#include "tests/file_tree_support.h"
#include "tests/write_limit.h"

using test_support::FileBytes;
using test_support::FileTree;

namespace {

// The ASSERT needs a void function, and on failure it leaves only this helper: the calling test
// runs on. Missing parent folders are created first.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A save of generation g: the ini names it, the data folder holds a side file with it and a sub-folder.
bool FillGeneration(QSettings& settings, const QString& dataFolder, int generation)
{
    ProjectFile::SHeader().Write(settings);
    settings.setValue(QStringLiteral("Stub/Generation"), generation);
    // The side file holds nothing but the generation number, which lets OpenedGeneration compare
    // it with the number in the ini.
    QFile side(dataFolder + QStringLiteral("/CMap0000.dat"));
    if (!side.open(QIODevice::WriteOnly)) return false;
    side.write(QByteArray::number(generation));
    // The folder name carries the generation, so a later save that does not write it shows whether
    // old sub-folders are carried over.
    QDir().mkpath(dataFolder + QStringLiteral("/written%1").arg(generation));
    return true;
}

// The project opens consistently: file and data folder are there and belong to the same save.
int OpenedGeneration(const QString& projectPath)
{
    // The repair has to run before the completeness check, since an interrupted save may have left
    // the file and its data folder apart until then.
    EXPECT_TRUE(ProjectFile::RepairInterruptedSave(projectPath));
    if (!ProjectFile::IsComplete(projectPath)) return -1;
    const QSettings settings(projectPath, QSettings::IniFormat);
    // A missing key reads as -2 while an empty side file converts to 0, so two missing halves
    // never pass as a match.
    const int inFile = settings.value(QStringLiteral("Stub/Generation"), -2).toInt();
    const int inData = FileBytes(ProjectFile::SPaths::Of(projectPath).dataFolder + QStringLiteral("/CMap0000.dat")).toInt();
    EXPECT_EQ(inFile, inData) << "project file and data folder of different saves";
    return inFile;
}

// Gives each test its own temporary folder holding at most one project and its data folder.
// Several tests rely on this when they count two entries to prove that no temporaries remain.
class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        path = temp.path() + QStringLiteral("/work.quorrelProject");
        data = temp.path() + QStringLiteral("/work.quorreldata");
    }
    // The step hook outlives a test and may hold a reference to a local case of it, so it is
    // cleared even when the test stops early.
    void TearDown() override { ProjectFile::SetStepHook(nullptr); }
    void SaveGeneration(int generation, const QStringList& keepOut = QStringList())
    {
        // The callback has to write into the folder it is handed, not into the fixture's data
        // folder, which must stay untouched if the save fails. keepOut names old sub-folders that
        // shall not be carried over.
        const auto result = ProjectFile::Write(
            path, [generation](QSettings& s, const QString& d) { return FillGeneration(s, d, generation); }, keepOut);
        ASSERT_TRUE(result.ok);
    }
    QTemporaryDir temp;
    QString path;
    QString data;
};

}  // namespace

TEST(ProjectHeader, EveryKeyRoundTripsAndAbsentKeysTakeTheirDefaults)
{
    QTemporaryDir temp;
    const QString file = temp.path() + QStringLiteral("/a.quorrelProject");
    // Except for the undo flag, whose default is not checked here, the values differ from the
    // defaults asserted at the end, so a key that is not read back cannot pass unnoticed. The path
    // has a space and a non-ASCII letter to exercise the ini escaping.
    ProjectFile::SHeader written;
    written.postProcessing = true;
    written.saveMode = 8;
    written.actualProjectUndo = true;
    written.videoLoaded = true;
    written.videoFilePath = QStringLiteral("/clips/ä b.mp4");
    written.videoFrameNumber = 1234;
    written.videoDuration = 61.5f;
    {
        // The inner scope matters: the destructor writes pending changes to disk, and only then
        // can the second QSettings read them from the file.
        QSettings settings(file, QSettings::IniFormat);
        written.Write(settings);
    }
    const QSettings settings(file, QSettings::IniFormat);
    const QStringList expectedKeys = {"Version",       "VersionMajor",  "VersionMinor",  "VersionBuild",
                                      "PostProcessing", "SaveMode",      "IsActualProjectUndo", "VideoIsLoaded",
                                      "VideoFilePath", "VideoFrameNr",  "VideoDuration"};
    const QStringList keys = settings.allKeys();
    // Comparing whole sets also catches an additional key, and the order in which allKeys lists
    // them does not matter.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()),
              QSet<QString>(expectedKeys.begin(), expectedKeys.end()));
    EXPECT_EQ(settings.value("Version").toInt(), 300);
    // The parts 2, 13 and 4078 give 2 * 10000000 + 13 * 100000 + 4078 = 21304078.
    EXPECT_EQ(ProjectFile::PackedVersion(settings.value("VersionMajor").toInt(), settings.value("VersionMinor").toInt(),
                                         settings.value("VersionBuild").toInt()),
              21304078);
    const ProjectFile::SHeader read = ProjectFile::SHeader::Read(settings);
    EXPECT_EQ(read.postProcessing, written.postProcessing);
    EXPECT_EQ(read.saveMode, written.saveMode);
    EXPECT_EQ(read.actualProjectUndo, written.actualProjectUndo);
    EXPECT_EQ(read.videoLoaded, written.videoLoaded);
    EXPECT_EQ(read.videoFilePath, written.videoFilePath);
    EXPECT_EQ(read.videoFrameNumber, written.videoFrameNumber);
    EXPECT_FLOAT_EQ(read.videoDuration, written.videoDuration);

    // This file is never created, so every key is absent and Read has to supply all values itself.
    const QSettings empty(temp.path() + QStringLiteral("/none.quorrelProject"), QSettings::IniFormat);
    const ProjectFile::SHeader defaults = ProjectFile::SHeader::Read(empty);
    EXPECT_FALSE(defaults.postProcessing);
    EXPECT_EQ(defaults.saveMode, 3);
    EXPECT_FALSE(defaults.videoLoaded);
    EXPECT_TRUE(defaults.videoFilePath.isEmpty());
    EXPECT_EQ(defaults.videoFrameNumber, 0);
    EXPECT_FLOAT_EQ(defaults.videoDuration, 1.0f);
}

TEST(ProjectVersion, NewerFilesAreRefusedAndFilesWithoutKeysOpen)
{
    struct Case {
        const char* keys;  // "Version major minor build"; "-" leaves the key out
        ProjectFile::EVersionCheck expected;
    };
    // The table pins two rules. A newer "Version" wins over the build, so 301 is refused as a file
    // format even with build 0 0 0. Otherwise the packed build decides: 2 14 0 gives 21400000,
    // which is above 21304078, while 1 99 99999 gives 19999999 and opens.
    const Case cases[] = {
        {"300 2 13 4078", ProjectFile::eVERSION_OK},
        {"- - - -", ProjectFile::eVERSION_OK},
        {"300 2 13 4079", ProjectFile::eVERSION_BUILD_INCOMPATIBLE},
        {"300 2 14 0", ProjectFile::eVERSION_BUILD_INCOMPATIBLE},
        {"301 2 13 4078", ProjectFile::eVERSION_FILES_INCOMPATIBLE},
        {"301 0 0 0", ProjectFile::eVERSION_FILES_INCOMPATIBLE},
        {"200 1 99 99999", ProjectFile::eVERSION_OK},
        {"- 3000000000 0 0", ProjectFile::eVERSION_BUILD_INCOMPATIBLE},  // no 32-bit wrap to "older"
        // Before: parts near the 64-bit limits overflowed the packing (undefined, and "older" after a wrap).
        {"- 9223372036854775807 0 0", ProjectFile::eVERSION_BUILD_INCOMPATIBLE},
        {"- 2 9223372036854775807 9223372036854775807", ProjectFile::eVERSION_BUILD_INCOMPATIBLE},
        {"- -9223372036854775808 0 0", ProjectFile::eVERSION_OK},
        {"- 2 13 -9223372036854775808", ProjectFile::eVERSION_OK},
    };
    QTemporaryDir temp;
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a file of its own; in a shared one, keys from the case before would
        // survive where this one has "-".
        const QString file = temp.path() + QStringLiteral("/v%1.quorrelProject").arg(n++);
        const QStringList values = QString::fromLatin1(c.keys).split(QLatin1Char(' '));
        {
            QSettings settings(file, QSettings::IniFormat);
            const char* names[] = {"Version", "VersionMajor", "VersionMinor", "VersionBuild"};
            // The values are stored as 64-bit numbers, because 3000000000 does not fit an int and
            // would be lost before CheckVersion sees it.
            for (int i = 0; i < 4; ++i)
                if (values[i] != QLatin1String("-")) settings.setValue(QLatin1String(names[i]), values[i].toLongLong());
        }
        const QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(ProjectFile::CheckVersion(settings), c.expected) << c.keys;
    }
}

TEST(ProjectPaths, DataFolderSitsBesideTheFileUnderItsBaseName)
{
    // Only the last suffix is cut: the base name is "my.project", not "my", so projects that
    // differ after the first dot do not share a data folder.
    const auto paths = ProjectFile::SPaths::Of(QStringLiteral("/home/u/my.project.quorrelProject"));
    EXPECT_EQ(paths.folder, QStringLiteral("/home/u"));
    EXPECT_EQ(paths.baseName, QStringLiteral("my.project"));
    EXPECT_EQ(paths.dataFolder, QStringLiteral("/home/u/my.project.quorreldata"));
}

TEST_F(ProjectFileTest, ASaveReplacesFileAndSideFilesAndKeepsSubFoldersItDidNotWrite)
{
    SaveGeneration(1);
    // Sets up three fates for the next save: temp0 is carried over, temp1 is named in keepOut and
    // vanishes, and stale.dat, a plain file rather than a sub-folder, is not carried over.
    QDir().mkpath(data + QStringLiteral("/temp0"));
    WriteBytes(data + QStringLiteral("/temp0/undo.dat"), "thumb");
    QDir().mkpath(data + QStringLiteral("/temp1"));
    WriteBytes(data + QStringLiteral("/stale.dat"), "old file");
    SaveGeneration(2, {QStringLiteral("temp1")});
    EXPECT_EQ(OpenedGeneration(path), 2);
    EXPECT_EQ(FileBytes(data + QStringLiteral("/temp0/undo.dat")), QByteArray("thumb")) << "kept sub-folder";
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/temp1"))) << "a folder the caller dropped";
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/stale.dat"))) << "files of the old save go";
    // The second save's callback creates only written2, so written1 can be here only because it
    // was carried over from the old data folder.
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/written1")).isDir());
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/written2")).isDir());
    // The two entries are the project file and its data folder. Hidden entries are included so
    // that a temporary with a leading dot is counted too.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2)
        << "no temporaries left: " << QDir(temp.path()).entryList().join(QLatin1Char(' ')).toStdString();
}

TEST_F(ProjectFileTest, FailedSavesLeaveThePreviousProjectByteForByte)
{
    struct Case {
        const char* name;
        std::function<bool(QSettings&, const QString&)> fill;
        ProjectFile::ESaveStep failingStep;  // eSTEP_CARRY: no step fails
    };
    // Throws only after a full generation 9 has been written, so Write has to turn the exception
    // into a failed result and discard content that looks complete.
    const auto halfThenThrow = [](QSettings& s, const QString& d) -> bool {
        FillGeneration(s, d, 9);
        throw Helper::CExceptionIOFailure();
    };
    // The first two cases fail in the callback, before any rename. The last one fails after the
    // old data folder has been moved, so the save has to move it back.
    const Case cases[] = {
        {"participant throws half way", halfThenThrow, ProjectFile::eSTEP_CARRY},
        {"participant reports failure", [](QSettings& s, const QString& d) { return FillGeneration(s, d, 9) && false; },
         ProjectFile::eSTEP_CARRY},
        {"moving the old data folder aside fails", [](QSettings& s, const QString& d) { return FillGeneration(s, d, 9); },
         ProjectFile::eSTEP_ASIDE},
        {"replacing the project file fails after the old data went aside",
         [](QSettings& s, const QString& d) { return FillGeneration(s, d, 9); }, ProjectFile::eSTEP_COMMIT},
    };
    SaveGeneration(1);
    const QByteArray file = FileBytes(path);
    const auto folder = FileTree(data);
    for (const Case& c : cases) {
        // Returning false from the hook makes that step fail; true lets it go on.
        ProjectFile::SetStepHook([&c](ProjectFile::ESaveStep step) { return step != c.failingStep; });
        const auto result = ProjectFile::Write(path, c.fill);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.failedPath.isEmpty()) << c.name;
        EXPECT_EQ(FileBytes(path), file) << c.name;
        EXPECT_EQ(FileTree(data), folder) << c.name;
        // This comes after the byte comparisons because it runs the repair, which could otherwise
        // restore the old state and hide a save that did not clean up itself.
        EXPECT_EQ(OpenedGeneration(path), 1) << c.name;
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2) << c.name;
    }
}

// Before: with a few KB free the project file became 0 bytes, the data files were rewritten half way and
// the save reported success.
TEST_F(ProjectFileTest, FullDiskFailsTheSaveAndKeepsThePreviousProjectByteForByte)
{
    // What the participants write: a few thousand keys, a side file and the LUT member.
    const std::vector<unsigned char> image(96 * 1024, 77);
    std::vector<float> lattice(3 * 17 * 17 * 17, 0.25f);
    const auto fill = [&](QSettings& s, const QString& d) {
        if (!FillGeneration(s, d, 2)) return false;
        for (int i = 0; i < 2000; ++i) s.setValue(QStringLiteral("Keys/Value%1").arg(i), i * 0.125);
        // The two writers report differently: WriteSideFile returns 0 on success, cube::WriteFile
        // returns true.
        if (WriteSideFile(image.data(), image.size(), d + QStringLiteral("/MWMap0000.dat")) != 0) return false;
        return cube::WriteFile(d + QStringLiteral("/lut.cube"), 17, QStringLiteral("t"), lattice.data());
    };
    // Only the keys: the side files fit and the project file itself runs out of room (before: it was cut
    // short, the ini writer reported no error and the save succeeded).
    const auto keysOnly = [](QSettings& s, const QString& d) {
        if (!FillGeneration(s, d, 2)) return false;
        for (int i = 0; i < 2000; ++i) s.setValue(QStringLiteral("Keys/Value%1").arg(i), i * 0.125);
        return true;
    };
    SaveGeneration(1);
    const QByteArray file = FileBytes(path);
    const auto folder = FileTree(data);
    // Each room is too small for its callback: the image alone takes 96 * 1024 = 98304 bytes
    // against at most 60000, and the ini with its 2000 keys is larger than 30000. The steps in
    // between let the room run out at different points of the save.
    const struct {
        std::function<bool(QSettings&, const QString&)> fill;
        int64_t room;
    } cases[] = {{fill, 0}, {fill, 20000}, {fill, 60000}, {keysOnly, 0}, {keysOnly, 8000}, {keysOnly, 30000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        ProjectFile::SWriteResult result;
        {
            // The limit lasts for this block only, so the checks below run with normal room again.
            test_support::DiskRoom disk(c.room);
            ASSERT_TRUE(disk.IsHeld());
            result = ProjectFile::Write(path, c.fill);
        }
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.failedPath.isEmpty());
        EXPECT_EQ(FileBytes(path), file);
        EXPECT_EQ(FileTree(data), folder);
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
    }
    // Counter-check: the same callbacks succeed once there is room, so the failures above come
    // from the limit and not from the callbacks.
    ASSERT_TRUE(ProjectFile::Write(path, keysOnly).ok) << "with room the same save succeeds";
    // Proves that the largest room given to keysOnly, 30000, was really too small. If the ini
    // shrinks below that, the last case no longer tests anything.
    EXPECT_GT(FileBytes(path).size(), 30000);
    ASSERT_TRUE(ProjectFile::Write(path, fill).ok);
    EXPECT_EQ(OpenedGeneration(path), 2);
}

TEST_F(ProjectFileTest, AnUnwritableDataFolderFailsTheSaveAndKeepsTheProject)
{
    SaveGeneration(1);
    const QByteArray file = FileBytes(path);
    const auto folder = FileTree(data);
    {
        // The lock is released at the end of the block, before the temporary folder has to be
        // deleted. Where the lock cannot be set, the save would simply succeed, hence the skip.
        test_support::ImmutableEntry locked(data);
        if (!locked.Held()) GTEST_SKIP() << "the file system cannot lock a folder";
        const auto result =
            ProjectFile::Write(path, [](QSettings& s, const QString& d) { return FillGeneration(s, d, 2); });
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failedPath, data);
    }
    EXPECT_EQ(FileBytes(path), file);
    EXPECT_EQ(FileTree(data), folder);
    EXPECT_EQ(OpenedGeneration(path), 1);
}

TEST_F(ProjectFileTest, ASaveEndedBetweenItsStepsLeavesAProjectThatOpens)
{
    // Each case ends the process right before one step; the old save is generation 1, the new one 2.
    struct Case {
        ProjectFile::ESaveStep endBefore;
        int opens;
    };
    // The commit step is the turning point. Up to it the old project file is still in place and
    // the repair returns to generation 1; after it the new file counts and the repair completes
    // generation 2.
    const Case cases[] = {{ProjectFile::eSTEP_ASIDE, 1},
                          {ProjectFile::eSTEP_COMMIT, 1},
                          {ProjectFile::eSTEP_PLACE, 2},
                          {ProjectFile::eSTEP_CARRY, 2}};
    for (const Case& c : cases) {
        // Every round starts from a fresh generation 1, since the repair of the round before may
        // have left generation 2 in place.
        ProjectFile::SetStepHook(nullptr);
        ProjectFile::RemoveTree(data);
        QFile::remove(path);
        SaveGeneration(1);
        QDir().mkpath(data + QStringLiteral("/temp0"));
        // The statement runs in a child process, so its hook never reaches this one, but its
        // changes on disk do. std::_Exit skips destructors, which leaves the files as a killed
        // process would. If the step is never reached, the child ends with 0 and the check fails.
        EXPECT_EXIT(
            {
                ProjectFile::SetStepHook([&c](ProjectFile::ESaveStep step) {
                    if (step == c.endBefore) std::_Exit(7);
                    return true;
                });
                ProjectFile::Write(path, [](QSettings& s, const QString& d) { return FillGeneration(s, d, 2); });
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(7), "")
            << "step " << c.endBefore;
        EXPECT_EQ(OpenedGeneration(path), c.opens) << "step " << c.endBefore;
        // Holds for both outcomes: the folder returns with the old data, or the repair carries it
        // into the new data folder.
        EXPECT_TRUE(QFileInfo(data + QStringLiteral("/temp0")).isDir()) << "step " << c.endBefore;
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2)
            << "step " << c.endBefore;
    }
}

// Before: a save met links and special files where it writes as if they were its own: the project file
// renamed over a device, the data folder moved through a link. Each is refused, and what a link points
// to stays as it was.
TEST_F(ProjectFileTest, LinksAndSpecialFilesWhereTheSaveWritesAreRefused)
{
    QTemporaryDir outside;
    const QString target = outside.path() + QStringLiteral("/precious");
    WriteBytes(target, "not the project's");
    ASSERT_TRUE(QDir().mkdir(outside.path() + QStringLiteral("/folder")));
    WriteBytes(outside.path() + QStringLiteral("/folder/inside"), "kept");
    // Taken once before all cases; any write through a link into this folder changes the tree and
    // fails the comparison.
    const auto outsideTree = FileTree(outside.path());
    enum EMake { kLinkToFile, kLinkToDevice, kPipe, kFolder, kLinkToFolder };
    const struct {
        const char* label;
        bool dataFolder;  // the entry stands in the data folder's place, else in the project file's
        EMake make;
    } cases[] = {{"project file linked outside", false, kLinkToFile},
                 {"project file linked to a device", false, kLinkToDevice},
                 {"project file a pipe", false, kPipe},
                 {"project file a folder", false, kFolder},
                 {"data folder linked outside", true, kLinkToFolder},
                 {"data folder a file link", true, kLinkToFile},
                 {"data folder a pipe", true, kPipe}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // RemoveTree and the two removals clear whatever stands at either place: QFile::remove
        // takes files, links and pipes, rmdir an empty folder. The call that does not fit merely
        // returns false.
        ProjectFile::RemoveTree(data);
        QFile::remove(path);
        QDir().rmdir(path);
        const QString entry = c.dataFolder ? data : path;
        const QByteArray local = QFile::encodeName(entry);
        switch (c.make) {
        case kLinkToFile: ASSERT_TRUE(QFile::link(target, entry)); break;
        case kLinkToDevice: ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), entry)); break;
        case kPipe: ASSERT_EQ(::mkfifo(local.constData(), 0600), 0); break;
        case kFolder: ASSERT_TRUE(QDir().mkdir(entry)); break;
        case kLinkToFolder: ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/folder"), entry)); break;
        }
        const auto result =
            ProjectFile::Write(path, [](QSettings& s, const QString& d) { return FillGeneration(s, d, 2); });
        EXPECT_FALSE(result.ok);
        // The reported path is the entry itself, not the target of the link.
        EXPECT_EQ(result.failedPath, entry);
        EXPECT_EQ(FileTree(outside.path()), outsideTree);
        // The link must still be a link: a rename over it would have put a regular file or folder
        // in its place.
        if (c.make != kPipe && c.make != kFolder) {
            EXPECT_TRUE(QFileInfo(entry).isSymLink());
        }
        // QDir::System is needed to list pipes and other special files on Unix. One entry is
        // expected, because no earlier save exists in this test.
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{QFileInfo(entry).fileName()})
            << "nothing is left beside it";
        QFile::remove(entry);
        QDir().rmdir(entry);
    }
}
