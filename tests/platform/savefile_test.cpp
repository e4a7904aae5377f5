// A save file committed only when whole: small files whose last bytes sit in the write buffer and larger
// ones, with no room, room for half and room for all but two bytes. Before, the commit reported success
// for the small ones and renamed a cut-short (even empty) file over the old one.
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
// nothing is left beside it; a link in its place is replaced, never written through.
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
    ASSERT_TRUE(platform::WriteBeside(link, "new", 3));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test_support::FileBytes(link), QByteArray("new"));
    EXPECT_EQ(test_support::FileBytes(target), QByteArray("kept"));
    EXPECT_FALSE(platform::WriteBeside(temp.filePath(QStringLiteral("missing/piece.dat")), "x", 1));
}
