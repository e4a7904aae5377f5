// Ini files written whole or not at all: on a disk with no room or room for part of the file the write
// fails and the old file stays byte for byte with nothing left beside it; with room the keys arrive (kept
// keys too when updating); links and special files in the file's place are refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/inifile.h"
#include "tests/file_tree_support.h"
#include "tests/write_limit.h"

using test_support::FileBytes;

namespace {

bool ManyKeys(QSettings& s, int generation)
{
    for (int i = 0; i < 1500; ++i) s.setValue(QStringLiteral("Group%1/Value%2").arg(i % 7).arg(i), i * 0.125 + generation);
    s.setValue(QStringLiteral("Generation"), generation);
    return true;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

// Before: QSettings cut the file short on a nearly full disk, reported NoError and the old file was lost.
TEST(IniFile, FullDiskFailsAndKeepsTheOldFileByteForByte)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("settings.ini"));
    ASSERT_TRUE(platform::WriteIniFile(path, [](QSettings& s) { return ManyKeys(s, 1); }, platform::EIniWrite::kReplace));
    const QByteArray old = FileBytes(path);
    ASSERT_GT(old.size(), 20000);
    for (const auto mode : {platform::EIniWrite::kReplace, platform::EIniWrite::kUpdate})
        for (const int64_t room : {int64_t(0), int64_t(100), int64_t(17000), int64_t(old.size() - 1)}) {
            SCOPED_TRACE(room);
            QString error;
            bool ok = true;
            {
                test_support::DiskRoom disk(room);
                ASSERT_TRUE(disk.IsHeld());
                ok = platform::WriteIniFile(path, [](QSettings& s) { return ManyKeys(s, 2); }, mode, &error);
            }
            EXPECT_FALSE(ok);
            EXPECT_TRUE(error.contains(path));
            EXPECT_EQ(FileBytes(path), old);
            EXPECT_EQ(Entries(temp.path()), QStringList{QStringLiteral("settings.ini")});
        }
    ASSERT_TRUE(platform::WriteIniFile(path, [](QSettings& s) { return ManyKeys(s, 2); }, platform::EIniWrite::kReplace));
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Generation")).toInt(), 2);
}

TEST(IniFile, ReplaceDropsOldKeysUpdateKeepsThemAndAFailingFillChangesNothing)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("a.ini"));
    const auto set = [](const char* key, int value) {
        return [=](QSettings& s) {
            s.setValue(QLatin1String(key), value);
            return true;
        };
    };
    ASSERT_TRUE(platform::WriteIniFile(path, set("Old/Key", 1), platform::EIniWrite::kReplace));
    ASSERT_TRUE(platform::WriteIniFile(path, set("New/Key", 2), platform::EIniWrite::kUpdate));
    {
        const QSettings s(path, QSettings::IniFormat);
        EXPECT_EQ(s.value(QStringLiteral("Old/Key")).toInt(), 1);
        EXPECT_EQ(s.value(QStringLiteral("New/Key")).toInt(), 2);
    }
    const QByteArray before = FileBytes(path);
    EXPECT_FALSE(platform::WriteIniFile(path, [](QSettings& s) { s.setValue(QStringLiteral("x"), 1); return false; },
                                        platform::EIniWrite::kUpdate));
    EXPECT_FALSE(platform::WriteIniFile(path, [](QSettings&) -> bool { throw 1; }, platform::EIniWrite::kUpdate));
    EXPECT_EQ(FileBytes(path), before);
    ASSERT_TRUE(platform::WriteIniFile(path, set("Only", 3), platform::EIniWrite::kReplace));
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).allKeys(), QStringList{QStringLiteral("Only")});
    EXPECT_EQ(Entries(temp.path()), QStringList{QStringLiteral("a.ini")});
}

TEST(IniFile, LinksAndSpecialFilesAreNeverWrittenThrough)
{
    QTemporaryDir temp;
    const QString target = temp.filePath(QStringLiteral("target.txt"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    const QString link = temp.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(target, link));
    const QString folder = temp.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString devLink = temp.filePath(QStringLiteral("zero.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), devLink));
    for (const QString& path : {link, folder, devLink, QStringLiteral("/dev/null")}) {
        QString error;
        EXPECT_FALSE(platform::WriteIniFile(path, [](QSettings& s) { return ManyKeys(s, 1); },
                                            platform::EIniWrite::kUpdate, &error))
            << path.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(FileBytes(target), QByteArray("kept"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(devLink).isSymLink());
    EXPECT_EQ(Entries(temp.path()).size(), 4);
}

// A file cut short anywhere (in a transfer, or by a full disk under an older writer) no longer reads as whole
// once it carries its key count; files without a count read as before.
TEST(IniFile, EveryCutOfAStampedFileIsToldFromTheWholeFile)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("stamped.ini"));
    ASSERT_TRUE(platform::WriteIniFile(
        path,
        [](QSettings& s) {
            s.setValue(QStringLiteral("Name"), QStringLiteral("a value"));
            for (int i = 0; i < 4; ++i) s.setValue(QStringLiteral("Op%1/Kernel").arg(i), QStringLiteral("MP_calc%1").arg(i));
            s.setValue(QStringLiteral("Op3/Last"), 123456);
            platform::StampKeyCount(s);
            return true;
        },
        platform::EIniWrite::kReplace));
    const QByteArray whole = FileBytes(path);
    EXPECT_EQ(platform::CheckKeyCount(QSettings(path, QSettings::IniFormat)), platform::EIniWhole::kWhole);
    const QString cut = temp.filePath(QStringLiteral("cut.ini"));
    for (qsizetype length = 1; length < whole.size(); ++length) {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.left(length));
        file.close();
        const QSettings settings(cut, QSettings::IniFormat);
        const platform::EIniWhole got = platform::CheckKeyCount(settings);
        EXPECT_NE(got, platform::EIniWhole::kWhole) << "cut after " << length << " of " << whole.size() << " bytes";
        // The count is the first key: a cut before it leaves no key at all.
        if (got == platform::EIniWhole::kUnstamped) EXPECT_TRUE(settings.allKeys().isEmpty()) << length;
    }
    QSettings(cut, QSettings::IniFormat).clear();
    ASSERT_TRUE(platform::WriteIniFile(cut, [](QSettings& s) { return s.setValue(QStringLiteral("a"), 1), true; },
                                       platform::EIniWrite::kReplace));
    EXPECT_EQ(platform::CheckKeyCount(QSettings(cut, QSettings::IniFormat)), platform::EIniWhole::kUnstamped);
}
