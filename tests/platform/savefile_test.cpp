// A save file committed only when whole: small files whose last bytes sit in the write buffer and larger
// ones, with no room, room for half and room for all but two bytes. Before, the commit reported success
// for the small ones and renamed a cut-short (even empty) file over the old one.
#include <gtest/gtest.h>

#include <QDir>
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
