// A save file committed only when whole: small files whose last bytes sit in the write buffer and larger
// ones, with no room, room for half and room for all but two bytes. Before, the commit reported success
// for the small ones and renamed a cut-short (even empty) file over the old one. A file replaced by a
// rename: the same rooms, its permissions, and a link or folder at its place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include "platform/savefile.h"
#include "tests/file_tree_support.h"
#include "tests/write_limit.h"

TEST(SaveFile, ACommitOnAFullDiskFailsAndKeepsTheOldFile)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("data.bin"));
    const auto save = [&path](const QByteArray& bytes) {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && platform::CommitWhole(file);
    };
    ASSERT_TRUE(save(QByteArray(100, 'o')));
    const QByteArray old = test_support::FileBytes(path);
    for (const qsizetype size : {qsizetype(628), qsizetype(40000)})
        for (const qsizetype room : {qsizetype(0), size / 2, size - 2}) {
            SCOPED_TRACE(testing::Message() << size << " bytes, room " << room);
            bool saved = true;
            {
                test_support::DiskRoom disk(room);
                ASSERT_TRUE(disk.IsHeld());
                saved = save(QByteArray(size, 'n'));
            }
            EXPECT_FALSE(saved);
            EXPECT_EQ(test_support::FileBytes(path), old);
            EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        }
    ASSERT_TRUE(save(QByteArray(628, 'n')));
    EXPECT_EQ(test_support::FileBytes(path), QByteArray(628, 'n'));
}

// A file written beside and renamed: on a full disk or one with room for part of it the old file stays and
// nothing is left beside it; a link in its place is neither written through nor replaced.
TEST(SaveFile, AFileWrittenBesideReplacesTheOldOneOnlyWhenWhole)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("piece.dat"));
    const QByteArray bigger(300000, 'n');
    ASSERT_TRUE(platform::WriteBeside(path, "old", 3));
    for (const int64_t room : {int64_t(0), int64_t(bigger.size() / 2), int64_t(bigger.size() - 1)}) {
        SCOPED_TRACE(testing::Message() << "room " << room);
        bool written = true;
        {
            test_support::DiskRoom disk(room);
            ASSERT_TRUE(disk.IsHeld());
            written = platform::WriteBeside(path, bigger.constData(), bigger.size());
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(test_support::FileBytes(path), QByteArray("old"));
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"piece.dat"});
    }
    ASSERT_TRUE(platform::WriteBeside(path, bigger.constData(), bigger.size()));
    EXPECT_EQ(test_support::FileBytes(path), bigger);
    ASSERT_TRUE(platform::WriteBeside(path, nullptr, 0));
    EXPECT_EQ(test_support::FileBytes(path), QByteArray());

    const QString target = temp.filePath(QStringLiteral("target.dat")), link = temp.filePath(QStringLiteral("link.dat"));
    ASSERT_TRUE(platform::WriteBeside(target, "kept", 4));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(platform::WriteBeside(link, "new", 3));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test_support::FileBytes(target), QByteArray("kept"));
    EXPECT_FALSE(platform::WriteBeside(temp.filePath(QStringLiteral("missing/piece.dat")), "x", 1));
}

TEST(ReplaceFile, AFullDiskKeepsTheOldFileAndLeavesNothingBeside)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("counts.ini"));
    ASSERT_TRUE(platform::ReplaceFile(path, QByteArray(100, 'o')));
    for (const qint64 room : {qint64(0), qint64(300)}) {
        SCOPED_TRACE(testing::Message() << "room " << room);
        bool replaced = true;
        platform::SFileVersion written;
        {
            test_support::DiskRoom disk(room);
            ASSERT_TRUE(disk.IsHeld());
            replaced = platform::ReplaceFile(path, QByteArray(600, 'n'), &written);
        }
        EXPECT_FALSE(replaced);
        EXPECT_EQ(test_support::FileBytes(path), QByteArray(100, 'o'));
        EXPECT_EQ(written, platform::FileVersion(path));
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST(ReplaceFile, KeepsPermissionsAndReplacesNoLinkOrFolder)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("counts.ini"));
    ASSERT_TRUE(platform::ReplaceFile(path, "one"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    platform::SFileVersion written;
    ASSERT_TRUE(platform::ReplaceFile(path, "two", &written));
    EXPECT_EQ(test_support::FileBytes(path), "two");
    // A new file would be readable by all.
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(written, platform::FileVersion(path));

    const QString link = temp.filePath(QStringLiteral("link.ini"));
    const QString folder = temp.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& place : {link, folder}) EXPECT_FALSE(platform::ReplaceFile(place, "three")) << place.toStdString();
    EXPECT_EQ(test_support::FileBytes(path), "two");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);
}
