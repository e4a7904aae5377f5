// Preset import: the check of one file (identity keys, version, add-on folders, installed presets), the
// report's sections and separators, the copy into the per-user folder and the export as a user copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

#include "file_tree_support.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/presets/presetimport.h"

namespace {

using namespace preset_import;

// Checks which result code ValidateImportFile() gives a preset file, and how the report, the
// import and the export build on these codes. The files are made in a temporary tree with a system
// folder, a user folder and a separate place for chosen files. CImportReport sorts paths into
// sections by code, and ImportFiles() validates a list, copies the accepted files and tells the
// host about them. The default keys here describe an acceptable file, so a test needs to change
// just the key it is about.
struct SFileKeys {
    std::optional<QString> timeStamp = QStringLiteral("1700000000");
    std::optional<QString> displayName = QStringLiteral("Warm");
    std::optional<QString> category = QStringLiteral("vintage");
    std::optional<QString> family = QStringLiteral("21");
    std::optional<QString> major = QStringLiteral("2");
    std::optional<QString> minor = QStringLiteral("13");
    std::optional<QString> build = QStringLiteral("4078");
};

void WritePreset(const QString& path, const SFileKeys& keys)
{
    // The folder for chosen files is not made in SetUp(), so it is created here on first use.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    // The table points at the optionals in keys instead of copying them, which is fine because
    // keys outlives the loop.
    const std::pair<const char*, const std::optional<QString>*> values[] = {
        {"TimeStamp", &keys.timeStamp},   {"DisplayName", &keys.displayName}, {"Category", &keys.category},
        {"VersionFamily", &keys.family}, {"VersionMajor", &keys.major},     {"VersionMinor", &keys.minor},
        {"VersionBuild", &keys.build}};
    // A key without a value is left out of the file altogether, which is not the same as writing
    // it empty.
    for (const auto& [key, value] : values)
        if (value->has_value()) file.setValue(key, **value);
    // One operator section makes the file a preset with content, not just a set of identity keys.
    file.beginGroup("Operator_000000");
    file.setValue("Kernel", "MP_calcPixelSepia");
    file.endGroup();
    file.sync();
}

class PresetImportFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Root.isValid());
        // Both folder paths end in a slash, because the tests and the import host append file
        // names to them directly.
        m_Folders.systemFolder = m_Root.filePath("program/settings/");
        m_Folders.userFolder = m_Root.filePath("home/Quorrel 2 Pro/");
        QDir().mkpath(m_Folders.systemFolder);
        QDir().mkpath(m_Folders.userFolder);
    }
    // Lies outside the system and user folders, so a chosen file is not itself an installed
    // preset.
    QString Chosen(const QString& name) const { return m_Root.filePath("downloads/") + name; }

    QTemporaryDir m_Root;
    SPresetFolders m_Folders;
};

// The text in what is printed when a case fails, since the loop would otherwise not say which row
// it was.
struct SVersionCase {
    const char* what;
    SFileKeys keys;
    int expected;
};

TEST_F(PresetImportFiles, VersionAndIdentityKeysDecideTheResult)
{
    // Starts from the acceptable defaults, applies one change and returns the result, so each row
    // below shows just its difference.
    auto keys = [](auto change) {
        SFileKeys k;
        change(k);
        return k;
    };
    // Without a build number there is no version test, so even family 20 is accepted; a missing
    // category does not switch the test off. When all identity keys are missing, the category is
    // the one reported. A version part that is no number does not make the file incompatible, and
    // a time stamp outside 32 bits gives the same result as a missing one.
    const SVersionCase cases[] = {
        {"own version", {}, eACCEPTED},
        {"next build", keys([](SFileKeys& k) { k.build = "4079"; }), eINCOMPATIBLE},
        {"next minor", keys([](SFileKeys& k) { k.minor = "14", k.build = "0"; }), eINCOMPATIBLE},
        {"older major", keys([](SFileKeys& k) { k.major = "1", k.minor = "99", k.build = "99999"; }), eACCEPTED},
        {"other family", keys([](SFileKeys& k) { k.family = "20"; }), eINCOMPATIBLE},
        {"no category, family 20", keys([](SFileKeys& k) { k.category.reset(), k.family = "20"; }), eINCOMPATIBLE},
        {"no build: no version test", keys([](SFileKeys& k) { k.build.reset(), k.family = "20"; }), eACCEPTED},
        {"build beyond 32 bits", keys([](SFileKeys& k) { k.build = "99999999999"; }), eINCOMPATIBLE},
        {"no time stamp", keys([](SFileKeys& k) { k.timeStamp.reset(); }), eNO_TIME_STAMP},
        {"no display name", keys([](SFileKeys& k) { k.displayName.reset(); }), eNO_DISPLAY_NAME},
        {"no identity at all",
         keys([](SFileKeys& k) { k.timeStamp.reset(), k.displayName.reset(), k.category.reset(); }), eNO_CATEGORY},
        {"no number in the version", keys([](SFileKeys& k) { k.major = "two"; }), eACCEPTED},
        // Before: parts near the 64-bit limits overflowed the packing.
        {"major at the 64-bit limit", keys([](SFileKeys& k) { k.major = "9223372036854775807"; }), eINCOMPATIBLE},
        {"minor and build at the limit",
         keys([](SFileKeys& k) { k.minor = "9223372036854775807", k.build = "9223372036854775807"; }), eINCOMPATIBLE},
        {"major at the lowest", keys([](SFileKeys& k) { k.major = "-9223372036854775808"; }), eACCEPTED},
        // Before: a time stamp beyond 32 bits was taken as stored.
        {"time stamp at the 64-bit limit", keys([](SFileKeys& k) { k.timeStamp = "9223372036854775807"; }), eNO_TIME_STAMP},
        {"time stamp at the lowest", keys([](SFileKeys& k) { k.timeStamp = "-9223372036854775807"; }), eNO_TIME_STAMP},
    };
    int n = 0;
    for (const SVersionCase& c : cases) {
        // Each case gets its own file. QSettings keeps the keys already in a file, so in a shared
        // one a key that this case leaves out would survive from an earlier case.
        const QString path = Chosen(QStringLiteral("case%1.ini").arg(n++));
        WritePreset(path, c.keys);
        EXPECT_EQ(ValidateImportFile(path, m_Folders), c.expected) << c.what;
    }
    // A file that does not exist is reported like one without any identity keys.
    EXPECT_EQ(ValidateImportFile(Chosen("missing.ini"), m_Folders), eNO_CATEGORY);
    // The value equals 2 x 10000000 + 13 x 100000 + 4078. Put together the same way, the "older
    // major" row with 1, 99 and 99999 gives 19999999, which is still lower, and the next minor
    // with build 0 gives 21400000, which is higher.
    EXPECT_EQ(OwnPackedVersion(), 21304078);
}

TEST_F(PresetImportFiles, AddonFoldersAndInstalledPresetsAreRecognised)
{
    const QString addon = m_Root.filePath("Addons/pp_va_forest/look.ini");
    WritePreset(addon, {});
    // The same default keys are accepted elsewhere, so it is the folder that makes this an add-on
    // preset.
    EXPECT_EQ(ValidateImportFile(addon, m_Folders), eADDON_PRESET);
    SFileKeys old;
    // Family 20 fails the version test, and that result takes precedence over the add-on folder.
    old.family = "20";
    const QString oldAddon = m_Root.filePath("Addons/pp_va_forest/old.ini");
    WritePreset(oldAddon, old);
    EXPECT_EQ(ValidateImportFile(oldAddon, m_Folders), eINCOMPATIBLE) << "a faulty add-on file is listed as faulty";

    SFileKeys installed;
    installed.displayName = "Installed";
    WritePreset(m_Folders.systemFolder + "quorrelpp_v3_000.ini", installed);
    const QString copy = Chosen("copy.ini");
    WritePreset(copy, installed);
    // The copy has another name and folder than the installed preset, so it is recognised by what
    // the file contains.
    EXPECT_EQ(ValidateImportFile(copy, m_Folders), eALREADY_PRESENT);
    // Choosing the installed file itself gives the same answer.
    EXPECT_EQ(ValidateImportFile(m_Folders.systemFolder + "quorrelpp_v3_000.ini", m_Folders), eALREADY_PRESENT);
}

// Before: a preset cut short in a transfer imported as good, without the operators it lost.
TEST_F(PresetImportFiles, APresetCutShortIsFaulty)
{
    CPostProcessing stack;
    stack.SetDisplayName(QStringLiteral("Cut"));
    for (int i = 0; i < 6; ++i) {
        SPPOperator op;
        op.Kernel = QStringLiteral("MP_calcPixelSepia");
        op.Parameters.resize(1);
        op.Parameters[0].pfValues[0] = 0.5f;
        stack.m_Operators.append(op);
    }
    const QString whole = Chosen("whole.ini");
    QDir().mkpath(QFileInfo(whole).absolutePath());
    ASSERT_TRUE(stack.SaveAs(whole, false));
    // The uncut file has to pass first; otherwise the refusals below could have a cause other than
    // the cut.
    EXPECT_EQ(ValidateImportFile(whole, m_Folders), eACCEPTED);
    const QByteArray bytes = test_support::FileBytes(whole);
    // One cut loses a large part of the file and the other just its last twentieth; both have to
    // be noticed.
    for (const double share : {0.6, 0.95}) {
        const QString cut = Chosen(QStringLiteral("cut%1.ini").arg(share));
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length is cut down to whole bytes, so a file of 1001 bytes keeps 600 at a share of
        // 0.6.
        file.write(bytes.left(qsizetype(bytes.size() * share)));
        // Closing writes out buffered bytes, so the validation reads exactly the shortened
        // content.
        file.close();
        EXPECT_EQ(ValidateImportFile(cut, m_Folders), eCUT_SHORT) << share;
    }
    CImportReport report;
    report.Add(eCUT_SHORT, "/x/cut.ini");
    // Presets cut short have a code of their own but are listed in the general section for faulty
    // files.
    EXPECT_TRUE(report.Text().contains(QStringLiteral("Fehlerhafte Presets:<br/> - cut.ini")));
}

// Before: a preset of 5,000 operators imported as good and stalled every thumbnail it rendered; now one
// over the limit is refused and the report names the limit.
TEST_F(PresetImportFiles, APresetWithMoreOperatorsThanTheLimitIsRefusedNamingTheLimit)
{
    // Taken from the class itself, so the boundary cases and the expected message follow when the
    // limit changes.
    const int limit = CPostProcessing::kMaxOperators;
    // The pair limit and limit + 1 pins the bound: a preset with exactly the limit is still
    // accepted. The last row holds as long as the limit stays below 5000.
    const struct {
        int operators;
        int expected;
    } cases[] = {{1, eACCEPTED}, {limit, eACCEPTED}, {limit + 1, eTOO_MANY_OPERATORS}, {5000, eTOO_MANY_OPERATORS}};
    for (const auto& c : cases) {
        const QString path = Chosen(QStringLiteral("ops%1.ini").arg(c.operators));
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Written by hand and without version keys, so no version test applies and the number of
        // operators decides.
        QByteArray text = "[General]\nTimeStamp=1700000000\nDisplayName=Many\nCategory=user\n";
        for (int i = 0; i < c.operators; ++i)
            text += QString::asprintf("[Operator_%06i]\nKernel=MP_calcPixelSepia\n", i).toLatin1();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        EXPECT_EQ(ValidateImportFile(path, m_Folders), c.expected) << c.operators << " operators";
    }
    CImportReport report;
    report.Add(eTOO_MANY_OPERATORS, "/x/many.ini");
    // The limit appears in the message itself, so the user can see why the preset was refused.
    EXPECT_EQ(report.Text(), QStringLiteral("<font color=\"#bf5f5f\">Presets mit mehr als %1 Operatoren:<br/> - many.ini</font>")
                                 .arg(limit));
}

TEST(PresetImportReport, SectionsAreJoinedOnlyBetweenFilledOnes)
{
    CImportReport imported;
    // The report shows the bare file name for both kinds of path, so a backslash has to count as a
    // separator on every platform.
    imported.Add(eACCEPTED, "C:\\Looks\\a.ini");
    imported.Add(eACCEPTED, "/home/u/b.ini");
    EXPECT_EQ(imported.Text(), "<font color=\"#5fbf5f\">Importierte Presets:<br/> - a.ini<br/> - b.ini</font>");

    CImportReport mixed;
    // Added in a different order from the one expected below: the sections have a fixed order,
    // with imported presets first and add-on presets last, whatever came first.
    mixed.Add(eNO_TIME_STAMP, "/x/faulty.ini");
    mixed.Add(eINCOMPATIBLE, "/x/new.ini");
    mixed.Add(eACCEPTED, "/x/good.ini");
    mixed.Add(eADDON_PRESET, "/x/pp_va_y/addon.ini");
    mixed.Add(eALREADY_PRESENT, "/x/twice.ini");
    EXPECT_EQ(mixed.Text(), "<font color=\"#5fbf5f\">Importierte Presets:<br/> - good.ini</font><br/><br/>"
                            "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - twice.ini</font><br/><br/>"
                            "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> -  new.ini</font><br/><br/>"
                            "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - faulty.ini</font><br/><br/>"
                            "<font color=\"#bf5f5f\">Zu Addons gehörende Presets:<br/> - addon.ini</font>");
    // With nothing added there is neither a heading nor a separator.
    EXPECT_EQ(CImportReport().Text(), QString());
}

// The dock side of an import: numbered user files in the per-user folder.
class FakeImportHost : public IPresetImportHost {
public:
    explicit FakeImportHost(QString folder) : m_Folder(std::move(folder)) {}
    // Counts up with each call, starting at 000000, so two imports in one run get different files.
    // It creates nothing itself; the import has to write the file.
    QString NewUserPresetPath() override { return m_Folder + QString::asprintf("quorrelpp_vu_%06i.ini", m_iNext++); }
    void AddUserPreset(const QString& path) override { added.append(path); }
    // Counted rather than just noted, so a test can tell one refresh from several.
    void RefreshSearchTags() override { ++tagRefreshes; }
    void CountUsage(const QString&) override {}

    QStringList added;
    int tagRefreshes = 0;

private:
    QString m_Folder;
    int m_iNext = 0;
};

TEST_F(PresetImportFiles, AFileChosenTwiceIsImportedOnceThenAlreadyPresent)
{
    const QString chosen = Chosen("look.ini");
    WritePreset(chosen, {});
    FakeImportHost host(m_Folders.userFolder);
    // The first pass copies the file into the user folder, and the second then finds it there.
    // This works because each path is validated after the one before it has been copied, not all
    // of them in advance.
    const QString report = ImportFiles({chosen, chosen}, m_Folders, host);
    ASSERT_EQ(host.added.size(), 1);
    EXPECT_EQ(test_support::FileBytes(host.added[0]), test_support::FileBytes(chosen)) << "copied unchanged";
    EXPECT_EQ(report, "<font color=\"#5fbf5f\">Importierte Presets:<br/> - look.ini</font><br/><br/>"
                      "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - look.ini</font>");
    // Two chosen paths, one of them imported, cause a single refresh.
    EXPECT_EQ(host.tagRefreshes, 1);
}

TEST_F(PresetImportFiles, ImportIntoAReadOnlyUserFolderIsFaultyAndAddsNoEntry)
{
    const QString chosen = Chosen("look.ini");
    WritePreset(chosen, {});
    test_support::ImmutableEntry locked(m_Folders.userFolder);
    // Without a working lock the copy would succeed and the checks below would fail for no good
    // reason, so the test is skipped.
    if (!locked.Held()) GTEST_SKIP() << "the file system cannot lock the folder";
    FakeImportHost host(m_Folders.userFolder);
    const QString report = ImportFiles({chosen}, m_Folders, host);
    // Unlocked before the checks, and in any case before the temporary tree is deleted at the end
    // of the test.
    locked.Release();
    // The host must not hear of a preset whose copy failed, or it would add an entry without a
    // file.
    EXPECT_TRUE(host.added.isEmpty());
    EXPECT_EQ(report, "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - look.ini</font>");
    EXPECT_TRUE(QDir(m_Folders.userFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(PresetImportFiles, AnExportedSystemPresetImportsAgainButAnExportedUserPresetIsPresent)
{
    CPostProcessing system;
    system.SetDisplayName("Warm");
    system.SetCategory("vintage");
    system.TimeStamp = 1234;
    const QString systemPath = m_Folders.systemFolder + "quorrelpp_v3_warm.ini";
    ASSERT_TRUE(system.SaveAs(systemPath, false));
    // Gives the preset a path of its own, so the check below can see that exporting does not
    // redirect it to the exported file.
    system.SetFilePath(systemPath);
    const QByteArray before = test_support::FileBytes(systemPath);

    const QString exported = Chosen("Vintage Warm.ini");
    // The export gets a target whose folder already exists.
    QDir().mkpath(QFileInfo(exported).absolutePath());
    ASSERT_TRUE(ExportPreset(system, exported));
    EXPECT_EQ(QSettings(exported, QSettings::IniFormat).value("Category").toString(), "user");
    EXPECT_EQ(system.GetCategory(), "vintage") << "the preset in memory is not changed";
    EXPECT_EQ(system.GetFilePath(), systemPath);
    EXPECT_EQ(test_support::FileBytes(systemPath), before);
    // The export has the category "user" while the installed preset has "vintage", so the two do
    // not count as the same preset although they share a display name.
    EXPECT_EQ(ValidateImportFile(exported, m_Folders), eACCEPTED);

    CPostProcessing user;
    user.SetDisplayName("Mine");
    // This preset is in the "user" category already, so exporting leaves its identity as it was,
    // and the validation finds the original in the user folder.
    user.SetCategory("user");
    user.TimeStamp = 99;
    ASSERT_TRUE(user.SaveAs(m_Folders.userFolder + "quorrelpp_vu_000000.ini", false));
    const QString userExport = Chosen("mine.ini");
    ASSERT_TRUE(ExportPreset(user, userExport));
    EXPECT_EQ(ValidateImportFile(userExport, m_Folders), eALREADY_PRESENT);
}

TEST(PresetExportName, TheTitleIsASafeFileName)
{
    CPostProcessing preset;
    preset.SetCategory("user");
    // The slash separates folders and the colon is not allowed in Windows file names, so neither
    // may reach the proposed name.
    preset.SetDisplayName("a/b: c");
    EXPECT_FALSE(ExportFileName(preset).contains(u'/'));
    EXPECT_FALSE(ExportFileName(preset).contains(u':'));
}

}  // namespace
