#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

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
