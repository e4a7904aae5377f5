// Add-on descriptions, bookkeeping files and the two start-up steps on add-on folders built in a temporary
// per-user folder: what is read, which add-on is accepted with which status, which files the maintenance
// deletes, and that a link never leads it outside the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "gui/base/program.h"
#include "ui/addons/addon_files.h"

namespace {

class AddonFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        user = m_Dir.path() + "/user/";
        addons = user + "Addons/";
        for (const char* sub : {"textures", "settings", "xml"}) QDir().mkpath(addons + sub);
    }

    // A description that fits the program unless the keys say otherwise.
    void Describe(const QString& file, const QString& name, int build = Program::kVersionBuild,
                  int family = Program::kAddonFamily, const QString& presets = QString())
    {
        QSettings ini(addons + file, QSettings::IniFormat);
        ini.setValue("Addon/name", name);
        ini.setValue("Addon/family", family);
        ini.setValue("Addon/majorversion", 2);
        ini.setValue("Addon/minorversion", 13);
        ini.setValue("Addon/buildversion", build);
        if (!presets.isEmpty()) ini.setValue("Addon/presets", presets);
    }
    // A bookkeeping file listing the paths, sizes checked from the files as they are now.
    void Keep(const QString& description, const QStringList& paths)
    {
        QSettings ini(AddonBookkeepingPath(addons, description), QSettings::IniFormat);
        ini.setValue("Amount", int(paths.size()));
        for (int i = 0; i < paths.size(); ++i) {
            ini.setValue(QString("name%1").arg(i), paths[i]);
            ini.setValue(QString("size%1").arg(i), int(QFileInfo(paths[i]).size()));
            ini.setValue(QString("checksize%1").arg(i), true);
        }
    }
    static void Write(const QString& path, int bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    }
    static void WriteText(const QString& path, const QString& text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QStringList Load(SAddonDescription* table)
    {
        QStringList log;
        LoadAddons(user, table, [&](const QString& line) { log << line; });
        return log;
    }
    QStringList Clean()
    {
        QStringList log;
        RemoveOrphanedAddonFiles(user, [&](const QString& line) { log << line; });
        return log;
    }

    QTemporaryDir m_Dir;
    QString user;
    QString addons;
    SAddonDescription table[kAddonSlots];
};

TEST_F(AddonFiles, DescriptionDefaultsAndVersionFit)
{
    {
        QSettings ini(addons + "only.praddon", QSettings::IniFormat);
        ini.setValue("Addon/name", "Only");
    }
    SAddonDescription d;
    d.accepted = true;
    ReadAddonDescription(addons + "only.praddon", d);
    EXPECT_FALSE(d.accepted);
    EXPECT_EQ(d.name, "Only");
    EXPECT_EQ(d.family, -1);
    EXPECT_EQ(d.hash, 0);
    EXPECT_EQ(AddonRequiredVersion(d), -10100001);
    EXPECT_FALSE(AddonFitsProgram(d));

    d.family = Program::kAddonFamily;
    d.majorVersion = 2;
    d.minorVersion = 13;
    for (const auto& [build, fits] : {std::pair{4078, true}, {4079, false}, {0, true}}) {
        d.buildVersion = build;
        EXPECT_EQ(AddonFitsProgram(d), fits) << build;
    }
    // Huge parts wrap as 32-bit arithmetic does instead of overflowing.
    d.majorVersion = 2000000000;
    AddonRequiredVersion(d);
    ReadAddonDescription(addons + "missing.praddon", d);
    EXPECT_EQ(d.name, QString());
    EXPECT_EQ(d.family, -1);
}

TEST_F(AddonFiles, StartUpStatusPerAddon)
{
    Write(addons + "textures/a.dat", 10);
    Write(addons + "textures/b.dat", 20);
    Write(addons + "textures/c.dat", 30);
    Describe("1ok.praddon", "Ok");
    Keep("1ok.praddon", {addons + "textures/a.dat"});
    Describe("2newer.praddon", "Newer", 4079);
    Keep("2newer.praddon", {addons + "textures/a.dat"});
    Describe("3family.praddon", "Family", Program::kVersionBuild, 7);
    Keep("3family.praddon", {addons + "textures/a.dat"});
    Describe("4changed.praddon", "Changed");
    Keep("4changed.praddon", {addons + "textures/a.dat", addons + "textures/b.dat", addons + "textures/c.dat"});
    Describe("5nobook.praddon", "NoBook");
    Write(addons + "textures/b.dat", 21);  // the second checked file changed, the third too
    Write(addons + "textures/c.dat", 31);

    const QStringList log = Load(table);
    const struct {
        bool accepted;
        int status;
    } expected[] = {{true, 0}, {false, 1}, {false, 1}, {false, 2}, {false, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(table[i].accepted, expected[i].accepted) << i;
        EXPECT_EQ(table[i].status, expected[i].status) << i;
    }
    EXPECT_FALSE(table[4].IsKnown());  // no bookkeeping file: listed nowhere
    EXPECT_EQ(log.filter(" -> wrong size: ").size(), 1);
    EXPECT_TRUE(log.contains(" Addon File " + addons + "textures/b.dat -> wrong size: 20/21"));
    EXPECT_TRUE(log.contains(" Addon 'Ok' accepted"));
    EXPECT_TRUE(log.contains(" Addon 'NoBook' rejected"));
    EXPECT_EQ(log.first(), "Loading Addons...");
    EXPECT_EQ(log.last(), QString(61, '_'));
}

TEST_F(AddonFiles, OnlyTheFirst128DescriptionsFillTheSlots)
{
    // Written as plain text: 260 files through QSettings cost seconds.
    for (int i = 0; i < 130; ++i) {
        const QString file = QString("a%1.praddon").arg(i, 3, 10, QChar('0'));
        WriteText(addons + file, QString("[Addon]\nname=A%1\nfamily=%2\nmajorversion=2\nminorversion=13\nbuildversion=4078\n")
                                     .arg(i)
                                     .arg(Program::kAddonFamily));
        WriteText(AddonBookkeepingPath(addons, file), "[General]\nAmount=1\n");
    }
    const QStringList log = Load(table);
    EXPECT_EQ(table[0].name, "A0");
    EXPECT_EQ(table[127].name, "A127");
    EXPECT_TRUE(table[127].accepted);
    EXPECT_EQ(log.filter(" Addon '").size(), 128);
    EXPECT_FALSE(log.contains(" Addon 'A128' accepted"));
}

TEST_F(AddonFiles, OrphanRemovalKeepsListedFilesAndTheirPictureTwins)
{
    const QString t = addons + "textures/";
    for (const char* name : {"shared.dat", "shared.jpg", "shared.tif", "gone.dat", "lonely.jpg"}) Write(t + name, 4);
    Write(addons + "settings/kept.ini", 4);
    Write(addons + "settings/orphan.ini", 4);
    Describe("one.praddon", "One");
    Keep("one.praddon", {t + "shared.dat", addons + "settings/kept.ini"});
    Describe("two.praddon", "Two");
    Keep("two.praddon", {t + "shared.dat", t + "gone.dat"});
    QFile::remove(AddonBookkeepingPath(addons, "two.praddon"));  // the second add-on was removed

    const QStringList log = Clean();
    for (const char* kept : {"textures/shared.dat", "textures/shared.jpg", "textures/shared.tif", "settings/kept.ini"})
        EXPECT_TRUE(QFileInfo::exists(addons + kept)) << kept;
    for (const char* gone : {"textures/gone.dat", "textures/lonely.jpg", "settings/orphan.ini"})
        EXPECT_FALSE(QFileInfo::exists(addons + gone)) << gone;
    EXPECT_EQ(log.filter(" Removing: ").size(), 3);
    EXPECT_EQ(log.first(), "Removing unused Addon files...");
    EXPECT_TRUE(log.contains(addons + "xml/"));  // the empty catalogue folder went
    EXPECT_FALSE(QFileInfo::exists(addons + "xml"));
}

TEST_F(AddonFiles, EmptyAddonTreeIsRemovedAndLogged)
{
    const QStringList log = Clean();
    EXPECT_EQ(log.mid(log.indexOf("Removing unused Addon directories...") + 1),
              QStringList({addons + "textures/", addons + "settings/", addons + "xml/", addons, QString(61, '_')}));
    EXPECT_FALSE(QFileInfo::exists(addons));
}

TEST_F(AddonFiles, LinkToAFileOutsideIsRemovedAsALinkItsTargetUntouched)
{
    const QString outside = m_Dir.path() + "/precious.dat";
    Write(outside, 9);
    ASSERT_TRUE(QFile::link(outside, addons + "textures/link.dat"));
    ASSERT_TRUE(QFile::link(m_Dir.path() + "/nowhere.dat", addons + "textures/dangling.dat"));
    // A linked sub-folder is not entered at all.
    QDir().mkpath(m_Dir.path() + "/elsewhere");
    Write(m_Dir.path() + "/elsewhere/keep.ini", 3);
    QDir(addons + "settings").removeRecursively();
    ASSERT_TRUE(QFile::link(m_Dir.path() + "/elsewhere", addons + "settings"));

    Clean();
    EXPECT_FALSE(QFileInfo(addons + "textures/link.dat").isSymLink());
    EXPECT_FALSE(QFileInfo(addons + "textures/dangling.dat").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_EQ(QFileInfo(outside).size(), 9);
    EXPECT_TRUE(QFileInfo::exists(m_Dir.path() + "/elsewhere/keep.ini"));
}

TEST_F(AddonFiles, HostileBookkeepingIsOnlyReadAndBounded)
{
    Describe("big.praddon", "Big");
    {
        QSettings ini(AddonBookkeepingPath(addons, "big.praddon"), QSettings::IniFormat);
        ini.setValue("Amount", 2147483647);  // a count nobody walks one by one
        ini.setValue("name2000000000", "/dev/zero");
        ini.setValue("size2000000000", 0);
        ini.setValue("checksize2000000000", true);
    }
    Load(table);
    EXPECT_TRUE(table[0].accepted);  // /dev/zero is no regular file: size 0, as recorded
    EXPECT_TRUE(QFileInfo::exists("/dev/zero"));
}

TEST_F(AddonFiles, PresetPrefixesOfAcceptedSlotsArePlainNamesOnly)
{
    const struct {
        const char* prefix;
        bool accepted;
        bool kept;
    } cases[] = {{"quorrel_ao_", true, true}, {"rejected_", false, false}, {"../up", true, false},
                 {"a*b", true, false},       {"sub/dir", true, false},   {"", true, false},
                 {"..", true, false}};
    int i = 0;
    QStringList expected;
    for (const auto& c : cases) {
        table[i].accepted = c.accepted;
        table[i++].presets = QLatin1String(c.prefix);
        if (c.kept) expected << QLatin1String(c.prefix);
    }
    EXPECT_EQ(AddonPresetPrefixes(table), expected);
}

}  // namespace
