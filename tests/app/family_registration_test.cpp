#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "app/family_registration.h"

TEST(FamilyRegistration, WritesTheEightKeysAndKeepsOthers)
{
    QTemporaryDir dir;
    const QString ini = dir.path() + QStringLiteral("/Quorrel 2 Pro.ini");
    QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Language"), QStringLiteral("kept"));
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(writeFamilyRegistrationFile(ini, QStringLiteral("/opt/Quorrel 2/quorrel.EXE")));
    }
    const QSettings settings(ini, QSettings::IniFormat);
    EXPECT_EQ(settings.allKeys().size(), 9);
    EXPECT_EQ(settings.value(QStringLiteral("Path")).toString(), QStringLiteral("/opt/Quorrel 2"));
    EXPECT_EQ(settings.value(QStringLiteral("Display_Name")).toString(), QStringLiteral("quorrel"));
    EXPECT_EQ(settings.value(QStringLiteral("Application")).toString(), QStringLiteral("/opt/Quorrel 2/quorrel.EXE"));
    EXPECT_EQ(settings.value(QStringLiteral("Version_Family")).toInt(), 21);
    EXPECT_EQ(settings.value(QStringLiteral("Version_Version")).toInt(), 3);
    EXPECT_EQ(settings.value(QStringLiteral("Version_Major")).toInt(), 2);
    EXPECT_EQ(settings.value(QStringLiteral("Version_Minor")).toInt(), 13);
    EXPECT_EQ(settings.value(QStringLiteral("Version_Build")).toInt(), 4078);
    EXPECT_EQ(settings.value(QStringLiteral("Language")).toString(), QStringLiteral("kept"));
}

TEST(FamilyRegistration, UnwritableFileIsReportedNotThrown)
{
    EXPECT_FALSE(writeFamilyRegistrationFile(QStringLiteral("/proc/no such folder/x.ini"), QStringLiteral("/opt/q/quorrel")));
}

// Before: with the file a link to "/dev/zero", the settings were written beside the link's target and
// renamed over it, and the device became a text file. A link or pipe in the file's place is never written.
TEST(FamilyRegistration, LinkOrPipeInTheFilesPlaceIsRefusedAndItsTargetKept)
{
    QTemporaryDir dir, elsewhere;
    const QString ini = dir.path() + QStringLiteral("/Quorrel 2 Pro.ini");
    const QString target = elsewhere.path() + QStringLiteral("/target");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not the program's");
    }
    ASSERT_TRUE(QFile::link(target, ini));
    EXPECT_FALSE(writeFamilyRegistrationFile(ini, QStringLiteral("/opt/q/quorrel")));
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not the program's"));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "nothing written beside it";

    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    EXPECT_FALSE(writeFamilyRegistrationFile(ini, QStringLiteral("/opt/q/quorrel")));
}
