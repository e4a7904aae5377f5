// Installing and removing add-on packages built in a temporary folder: the bookkeeping of an installation,
// the package folders it reads, the refusal of packages that name paths outside their own folder or lie
// inside the add-on folder, a failed copy or bookkeeping write that changes nothing, and a removal that
// deletes only inside the add-on folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

#include "gui/base/program.h"
#include "tests/write_limit.h"
#include "ui/addons/addon_import.h"

namespace {

class AddonImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        user = m_Dir.path() + "/user/";
        package = m_Dir.path() + "/package/";
        addons = user + "Addons/";
        QDir().mkpath(user);
        QDir().mkpath(package);
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A fitting description with the given package values, written as package + "look.praddon".
    SAddonDescription Describe(const QString& xml, const QString& ppxml, const QString& settings,
                               const QString& textures)
    {
        const QString path = package + "look.praddon";
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue("Addon/name", "Look");
            ini.setValue("Addon/family", Program::kAddonFamily);
            ini.setValue("Addon/hash", Program::kAddonIdentity);
            ini.setValue("Addon/majorversion", 2);
            ini.setValue("Addon/minorversion", 13);
            ini.setValue("Addon/buildversion", 4078);
            for (const auto& [key, value] : {std::pair{"Addon/xml", xml}, {"Addon/ppxml", ppxml},
                                             {"Addon/settings", settings}, {"Addon/textures", textures}})
                if (!value.isEmpty()) ini.setValue(QLatin1String(key), value);
        }
        SAddonDescription record;
        ReadAddonDescription(path, record);
        return record;
    }
    // Every file below folder, relative to it.
    static QStringList Tree(const QString& folder)
    {
        QStringList files;
        QDir dir(folder);
        for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            if (info.isDir() && !info.isSymLink())
                for (const QString& inner : Tree(info.filePath())) files << info.fileName() + "/" + inner;
            else
                files << info.fileName();
        }
        return files;
    }
    void WriteFullPackage()
    {
        Write(package + "cat/look.xml", "<operators/>");
        Write(package + "ini/look_a.ini", "[General]\na=1\n");
        Write(package + "ini/look_b.ini", "[General]\nb=2\n");
        for (const char* name : {"t1.dat", "t2.dat", "t3.dat"}) Write(package + "tex/" + name, QByteArray(12, 'x'));
    }

    QTemporaryDir m_Dir;
    QString user, package, addons;
};

TEST_F(AddonImport, BookkeepingListsEveryInstalledFileInOrder)
{
    WriteFullPackage();
    const SAddonDescription record = Describe("cat", "look.xml", "ini", "tex");
    SAddonImportPlan plan;
    ASSERT_EQ(PlanAddonImport(package + "look.praddon", record, user, plan), EAddonImportCheck::kReady);
    ASSERT_TRUE(RunAddonImport(plan));
    const QSettings ini(addons + "look.ini", QSettings::IniFormat);
    ASSERT_EQ(ini.value("Amount").toInt(), 7);
    const QStringList expected = {"look.praddon", "xml/look.xml", "settings/look_a.ini", "settings/look_b.ini",
                                  "textures/t1.dat", "textures/t2.dat", "textures/t3.dat"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(ini.value(QString("name%1").arg(k)).toString(), addons + expected[k]);
        EXPECT_EQ(ini.value(QString("size%1").arg(k)).toInt(), QFileInfo(addons + expected[k]).size());
        EXPECT_EQ(ini.value(QString("remove%1").arg(k)).toBool(), k < 2) << k;
        EXPECT_EQ(ini.value(QString("checksize%1").arg(k)).toBool(), k != 2 && k != 3) << k;
    }
    EXPECT_EQ(QFileInfo(addons + "textures/t2.dat").size(), 12);
    // Nothing temporary is left behind.
    for (const QString& file : Tree(addons)) EXPECT_FALSE(file.endsWith(".addonpart")) << file.toStdString();
}

TEST_F(AddonImport, WithoutSubFoldersThePackageFolderItselfIsRead)
{
    Write(package + "look.xml", "<operators/>");
    Write(package + "extra.ini", "[General]\n");
    Write(package + "t.dat", "123");
    SAddonImportPlan plan;
    ASSERT_EQ(PlanAddonImport(package + "look.praddon", Describe("", "look.xml", "", ""), user, plan),
              EAddonImportCheck::kReady);
    ASSERT_TRUE(RunAddonImport(plan));
    EXPECT_TRUE(QFileInfo::exists(addons + "settings/extra.ini"));
    EXPECT_TRUE(QFileInfo::exists(addons + "textures/t.dat"));
    EXPECT_TRUE(QFileInfo::exists(addons + "xml/look.xml"));
}

// Packages that would reach outside their folder or into the add-on folder: refused, nothing written.
TEST_F(AddonImport, PackagesNamingOutsidePathsAreRefusedWithNothingWritten)
{
    WriteFullPackage();
    Write(m_Dir.path() + "/x.xml", "<operators/>");
    Write(m_Dir.path() + "/outside/o.dat", "secret");
    QFile::link(m_Dir.path() + "/outside/o.dat", package + "tex/linked.dat");
    const struct {
        const char *xml, *ppxml, *settings, *textures;
    } cases[] = {
        {"cat", "../../x.xml", "ini", ""},
        {"..", "x.xml", "ini", ""},
        {"cat", "look.xml", "/etc", ""},
        {"cat", "look.xml", "ini", "tex"},  // a link among the textures
        {"cat", "look.xml", "ini", "t*"},
    };
    for (const auto& c : cases) {
        SAddonImportPlan plan;
        EXPECT_EQ(PlanAddonImport(package + "look.praddon", Describe(c.xml, c.ppxml, c.settings, c.textures), user,
                                  plan),
                  EAddonImportCheck::kIncompatible)
            << c.ppxml << " " << c.settings << " " << c.textures;
        EXPECT_FALSE(QFileInfo::exists(addons)) << c.ppxml << " " << c.settings;
    }
    EXPECT_EQ(Tree(m_Dir.path() + "/outside"), QStringList{"o.dat"});

    // A package inside the add-on folder would be its own destination.
    const QString inside = addons + "look.praddon";
    Describe("cat", "look.xml", "ini", "");
    QDir().mkpath(addons);
    ASSERT_TRUE(QFile::copy(package + "look.praddon", inside));
    const QByteArray before = Tree(user).join('|').toUtf8();
    SAddonDescription record;
    ReadAddonDescription(inside, record);
    SAddonImportPlan plan;
    EXPECT_EQ(PlanAddonImport(inside, record, user, plan), EAddonImportCheck::kIncompatible);
    EXPECT_EQ(Tree(user).join('|').toUtf8(), before);
}

TEST_F(AddonImport, FamilyIdentityAndVersionAreChecked)
{
    SAddonDescription record = Describe("", "", "", "");
    SAddonImportPlan plan;
    record.buildVersion = 4079;
    EXPECT_EQ(PlanAddonImport(package + "look.praddon", record, user, plan), EAddonImportCheck::kVersion);
    record.buildVersion = 4078;
    record.hash = 0;
    EXPECT_EQ(PlanAddonImport(package + "look.praddon", record, user, plan), EAddonImportCheck::kIncompatible);
    record.hash = Program::kAddonIdentity;
    record.family = -1;
    EXPECT_EQ(PlanAddonImport(package + "look.praddon", record, user, plan), EAddonImportCheck::kIncompatible);
}

// One texture that cannot be copied: no file of the package is installed, an older installation stays.
TEST_F(AddonImport, AFailedCopyChangesNothing)
{
    WriteFullPackage();
    Write(addons + "textures/t1.dat", "old");
    SAddonImportPlan plan;
    ASSERT_EQ(PlanAddonImport(package + "look.praddon", Describe("cat", "look.xml", "ini", "tex"), user, plan),
              EAddonImportCheck::kReady);
    const auto failOnT2 = [](const QString& from, const QString& to) {
        return !from.endsWith("t2.dat") && QFile::copy(from, to);
    };
    EXPECT_FALSE(RunAddonImport(plan, failOnT2));
    EXPECT_EQ(Tree(addons), QStringList{"textures/t1.dat"}) << Tree(addons).join(' ').toStdString();
    QFile old(addons + "textures/t1.dat");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

// The disk runs full when the bookkeeping file is written, after every copy succeeded: the installed files
// go again, the replaced ones of an older installation come back, and its bookkeeping file stays as it was.
TEST_F(AddonImport, BookkeepingThatCannotBeWrittenUndoesTheInstallation)
{
    WriteFullPackage();
    const QByteArray oldBookkeeping = "[General]\nAmount=1\nname0=old\nkept=1\n";
    Write(addons + "look.praddon", "old description");
    Write(addons + "look.ini", oldBookkeeping);
    Write(addons + "textures/t1.dat", "old");
    SAddonImportPlan plan;
    ASSERT_EQ(PlanAddonImport(package + "look.praddon", Describe("cat", "look.xml", "ini", "tex"), user, plan),
              EAddonImportCheck::kReady);
    // Room for the largest package file, not for the bookkeeping file that lists all seven.
    qint64 room = oldBookkeeping.size();
    for (const SAddonCopy& copy : plan.copies) room = std::max(room, QFileInfo(copy.source).size());
    ASSERT_LT(room, 400);
    {
        const test_support::DiskRoom disk(room);
        ASSERT_TRUE(disk.IsHeld());
        EXPECT_FALSE(RunAddonImport(plan));
    }
    EXPECT_EQ(Tree(addons), (QStringList{"look.ini", "look.praddon", "textures/t1.dat"}))
        << Tree(addons).join(' ').toStdString();
    for (const auto& [file, bytes] : {std::pair{"look.praddon", QByteArray("old description")},
                                      {"look.ini", oldBookkeeping}, {"textures/t1.dat", QByteArray("old")}}) {
        QFile old(addons + file);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), bytes) << file;
    }
}

// An add-on installed over an older copy of itself: afterwards the add-on folder holds exactly the newer
// package's files and the bookkeeping, with the newer contents and no backup beside them. When the newer
// installation fails, at its copies or after every file was placed, the older installation is back whole
// and nothing of the newer one is left.
TEST_F(AddonImport, ANewerCopyReplacesTheOlderOneWholeOrNotAtAll)
{
    // The package's files with contents of the given version; the newer one brings one texture more.
    const auto writePackage = [this](const QByteArray& version, int textures) {
        Write(package + "cat/look.xml", "<operators version=\"" + version + "\"/>");
        Write(package + "ini/look_a.ini", "[General]\na=" + version + "\n");
        for (int t = 1; t <= textures; ++t) Write(package + QString("tex/t%1.dat").arg(t), version + QByteArray(t, 'x'));
    };
    // Every file of the add-on folder with its contents.
    const auto contents = [this] {
        std::map<QString, QByteArray> files;
        for (const QString& name : Tree(addons)) {
            QFile file(addons + name);
            files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
        }
        return files;
    };
    const auto install = [this](const AddonFileCopier& copier = {}) {
        SAddonImportPlan plan;
        if (PlanAddonImport(package + "look.praddon", Describe("cat", "look.xml", "ini", "tex"), user, plan) !=
            EAddonImportCheck::kReady)
            return false;
        return RunAddonImport(plan, copier);
    };
    const auto describe = [](const std::map<QString, QByteArray>& files) {
        std::string text;
        for (const auto& [name, bytes] : files) text += name.toStdString() + "=" + bytes.left(40).toStdString() + " ";
        return text;
    };
    enum class EFail { kNone, kCopy, kBookkeeping };
    for (const EFail fail : {EFail::kNone, EFail::kCopy, EFail::kBookkeeping}) {
        const int c = int(fail);
        QDir(addons).removeRecursively();
        QDir(package).removeRecursively();
        writePackage("1", 2);
        ASSERT_TRUE(install()) << c;
        const std::map<QString, QByteArray> older = contents();
        ASSERT_EQ(older.size(), 6u) << describe(older);

        writePackage("2", 3);
        bool installed = false;
        if (fail == EFail::kCopy) {
            // The last texture cannot be copied.
            installed = install([](const QString& from, const QString& to) { return !from.endsWith("t3.dat") && QFile::copy(from, to); });
        } else if (fail == EFail::kBookkeeping) {
            // Room for every package file, none for the bookkeeping that lists them.
            qint64 room = 0;
            for (const QString& name : Tree(package)) room = std::max(room, QFileInfo(package + name).size());
            const test_support::DiskRoom disk(room);
            ASSERT_TRUE(disk.IsHeld());
            installed = install();
        } else {
            installed = install();
        }
        EXPECT_EQ(installed, fail == EFail::kNone) << c;
        const std::map<QString, QByteArray> now = contents();
        if (fail != EFail::kNone) {
            EXPECT_TRUE(now == older) << c << ": " << describe(now) << "instead of " << describe(older);
            continue;
        }
        std::map<QString, QByteArray> expected;
        const std::pair<const char*, const char*> packaged[] = {
            {"look.praddon", "look.praddon"}, {"xml/look.xml", "cat/look.xml"}, {"settings/look_a.ini", "ini/look_a.ini"},
            {"textures/t1.dat", "tex/t1.dat"}, {"textures/t2.dat", "tex/t2.dat"}, {"textures/t3.dat", "tex/t3.dat"}};
        for (const auto& [installedName, source] : packaged) {
            QFile file(package + source);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << source;
            expected[installedName] = file.readAll();
        }
        ASSERT_TRUE(now.count("look.ini")) << describe(now);
        expected["look.ini"] = now.at("look.ini");
        EXPECT_TRUE(now == expected) << describe(now) << "instead of " << describe(expected);
    }
}

// A catalogue the description names but the package lacks: the package is fine, its installation fails and
// leaves not even the folders it made.
TEST_F(AddonImport, AMissingPackageFileLeavesNoTrace)
{
    WriteFullPackage();
    QFile::remove(package + "cat/look.xml");
    SAddonImportPlan plan;
    ASSERT_EQ(PlanAddonImport(package + "look.praddon", Describe("cat", "look.xml", "ini", "tex"), user, plan),
              EAddonImportCheck::kReady);
    EXPECT_FALSE(RunAddonImport(plan));
    EXPECT_FALSE(QFileInfo::exists(addons));
}

// Removal deletes the marked entries inside the add-on folder only, then the bookkeeping file.
TEST_F(AddonImport, RemovalDeletesOnlyMarkedFilesInsideTheAddonFolder)
{
    const QString outside = m_Dir.path() + "/keep.txt";
    Write(outside, "keep");
    Write(addons + "look.praddon", "d");
    Write(addons + "xml/look.xml", "x");
    Write(addons + "settings/look.ini", "s");
    {
        QSettings ini(addons + "look.ini", QSettings::IniFormat);
        ini.setValue("Amount", 4);
        const QString names[] = {addons + "look.praddon", addons + "xml/look.xml", outside, addons + "settings/look.ini"};
        for (int k = 0; k < 4; ++k) {
            ini.setValue(QString("name%1").arg(k), names[k]);
            ini.setValue(QString("remove%1").arg(k), k != 3);
        }
    }
    // A bookkeeping file whose marked entries all lie outside: nothing deleted, the add-on stays whole.
    {
        QSettings other(addons + "other.ini", QSettings::IniFormat);
        other.setValue("Amount", 1);
        other.setValue("name0", outside);
        other.setValue("remove0", true);
    }
    EXPECT_EQ(RemoveAddonFiles(user, "other.praddon"), 0);
    EXPECT_TRUE(QFileInfo::exists(addons + "other.ini"));
    EXPECT_TRUE(QFileInfo::exists(outside));

    EXPECT_EQ(RemoveAddonFiles(user, "look.praddon"), 2);
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(addons + "settings/look.ini"));
    EXPECT_FALSE(QFileInfo::exists(addons + "look.praddon"));
    EXPECT_FALSE(QFileInfo::exists(addons + "xml/look.xml"));
    EXPECT_FALSE(QFileInfo::exists(addons + "look.ini"));
    // No bookkeeping file: nothing to remove.
    EXPECT_EQ(RemoveAddonFiles(user, "look.praddon"), -1);
}

}  // namespace
