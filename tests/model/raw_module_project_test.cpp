// The RAW adjust window's project folder without widgets: what a save leaves in "RawModule", links of
// that name, refused folders, and a table of damaged folders from other people's projects that load what
// is valid and default the rest.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <iostream>
#include <string>

#include "gui/base/exceptions.h"
#include "model/raw_module_content.h"
#include "model/raw_module_project.h"

namespace {

using R = SRawModuleData;

// The tests save and read a project's raw-module folder on disk, inside a temporary directory of
// each test's own. The fixture sets up the shared registry, gives all float values a default of
// 0.25 and captures standard output for the whole test. Data and Folder derive the paths, Profile
// builds a record that fits its file name, and WriteFile plants any bytes. Tests then call Write
// and inspect the folder, or plant damaged files and check what Read returns.
class RawModuleProjectFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& registry = CRawModuleContentManagement::Instance();
        registry.ClearAll();
        for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) registry.AddActiveFloatValue(id);
        registry.AddActiveBoolValue(R::eDISTORTION_AUTOFIT);
        // Neither the 0 of a new record nor the contrasts of 0.5 and 0.75 used below, so a value
        // replaced by its default can be recognised.
        for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) defaults.SetValue(id, 0.25f);
        ::testing::internal::CaptureStdout();
    }
    // Ends the capture that SetUp started. Without this the next test's SetUp would fail, as
    // googletest allows one capture at a time.
    void TearDown() override
    {
        // The capture also holds the test's own failure messages: show them when there are any.
        const std::string out = ::testing::internal::GetCapturedStdout();
        // Standard error is not captured, so the text reaches the console.
        if (HasFailure()) std::cerr << out;
        CRawModuleContentManagement::Instance().ClearAll();
    }
    // Built from dataName at each call, so assigning that field moves both this path and Folder to
    // another project.
    QString Data() const { return dir.path() + "/" + dataName; }
    QString Folder() const { return RawModuleProject::Folder(Data()); }
    // A profile as the program writes it, checked against the file name it is stored under.
    SRawModuleProjectProfile Profile(const QString& base, float contrast) const
    {
        SRawModuleProjectProfile p;
        p.strBaseName = base;
        p.data = defaults;
        p.data.strName = base;
        // The hash is made from the file name with its ending, not from the values. Valid bytes
        // under another name are therefore rejected, while a profile with damaged values still
        // loads.
        p.data.strHash = CreateRawProfileHash(base + QStringLiteral(".prf"));
        p.data.iVersionMajor = 1;
        p.data.SetValue(R::eEXPOSE_CONTRAST, contrast);
        return p;
    }
    void WriteFile(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        // A failed assertion leaves only this helper, not the calling test, which runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir dir;
    QString dataName = QStringLiteral("p.quorreldata");
    R defaults;
};

TEST_F(RawModuleProjectFolder, SaveLeavesExactlyTheIniAndTheVideoProfile)
{
    // Creates the missing parents too, so the project folder exists with old content before the
    // save.
    ASSERT_TRUE(QDir().mkpath(Folder() + "/kept folder"));
    WriteFile(Folder() + "/Old Profile.prf", "[Header]\n");
    WriteFile(Folder() + "/notes.txt", "left over");
    SRawModuleProjectState state;
    state.bHistogramOpen = true;
    state.iProtectType = 2;
    state.bProtectShow = true;
    state.fProtectSoften = 0.3f;
    RawModuleProject::Write(Data(), state, Profile(QStringLiteral("Video Profile"), 0.75f));

    // Only files are listed, sorted by name. The old profile and the text file must be gone; the
    // subfolder does not appear here in either case.
    const QStringList files = QDir(Folder()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{"RawModule.ini", "Video Profile.prf"}));
    // Reads the keys directly and not through Read, so a wrong key used alike for writing and
    // reading would show.
    QSettings ini(RawModuleProject::IniFileName(Folder()), QSettings::IniFormat);
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(ini.value("VersionMinor").toInt(), 0);
    // The spelling is that of the key on disk. Changing it would lose the setting of projects
    // already saved.
    EXPECT_EQ(ini.value("ProtectAera/SData/iType").toInt(), 2);

    const SRawModuleProjectRead read = RawModuleProject::Read(Data(), defaults);
    ASSERT_TRUE(read.bLoaded);
    // Not set above: the default of an open options area must come through the save, just as the
    // information area stays closed.
    EXPECT_TRUE(read.state.bOptionsOpen);
    EXPECT_TRUE(read.state.bHistogramOpen);
    EXPECT_FALSE(read.state.bInformationOpen);
    EXPECT_EQ(read.state.iProtectType, 2);
    EXPECT_TRUE(read.state.bProtectShow);
    EXPECT_FLOAT_EQ(read.state.fProtectSoften, 0.3f);
    ASSERT_EQ(read.profiles.size(), 1);
    EXPECT_EQ(read.profiles[0].strBaseName, QStringLiteral("Video Profile"));
    EXPECT_FLOAT_EQ(read.profiles[0].data.GetValue(R::eEXPOSE_CONTRAST), 0.75f);
}

TEST_F(RawModuleProjectFolder, ALinkedOldFolderIsReplacedAndItsTargetLeftIntact)
{
    const QString outside = dir.path() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    WriteFile(outside + "/precious.prf", "mine");
    // The target holds a file with the very name Write uses, and a profile like those a save
    // clears away. Working through the link would damage both.
    WriteFile(outside + "/RawModule.ini", "VersionMajor=1\n");
    // Only the data folder is made, because the link itself has to take the place of the project
    // folder.
    ASSERT_TRUE(QDir().mkpath(Data()));
    ASSERT_TRUE(QFile::link(outside, Folder()));
    RawModuleProject::Write(Data(), {}, Profile(QStringLiteral("Video Profile"), 0.5f));
    // The link is replaced by a real directory, so the new files land inside the project.
    EXPECT_FALSE(QFileInfo(Folder()).isSymLink());
    EXPECT_TRUE(QFileInfo(Folder()).isDir());
    EXPECT_EQ(QDir(outside).entryList(QDir::Files, QDir::Name), (QStringList{"RawModule.ini", "precious.prf"}));
    QFile precious(outside + "/precious.prf");
    ASSERT_TRUE(precious.open(QIODevice::ReadOnly));
    EXPECT_EQ(precious.readAll(), QByteArray("mine"));
}

TEST_F(RawModuleProjectFolder, FoldersThatCannotHoldTheFolderAreRefused)
{
    WriteFile(dir.path() + "/a file", "x");
    // An empty path, a relative one and one that names a plain file: each must end in the
    // exception, not in files written elsewhere.
    for (const QString& folder : {QString(), QStringLiteral("relative/data"), dir.path() + "/a file"})
        EXPECT_THROW(RawModuleProject::Write(folder, {}, {}), Helper::CExceptionIOFailure) << folder.toStdString();
    // A profile name that would leave the folder.
    EXPECT_THROW(RawModuleProject::Write(Data(), {}, Profile(QStringLiteral("../escape"), 0.5f)),
                 Helper::CExceptionIOFailure);
    // One step up from the project folder is the data folder, where this name would have put the
    // file.
    EXPECT_FALSE(QFile::exists(Data() + "/escape.prf"));
}

TEST_F(RawModuleProjectFolder, DamagedFoldersLoadWhatIsValid)
{
    // Takes the bytes of a real save, so the header and hash fit the name "Video Profile.prf" and
    // a case can spoil one thing at a time.
    const QByteArray valid = [&] {
        QDir().mkpath(Data());
        RawModuleProject::Write(Data(), {}, Profile(QStringLiteral("Video Profile"), 0.75f));
        QFile file(Folder() + "/Video Profile.prf");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    QByteArray binary(4096, '\0');
    // The odd factor 131 makes each byte value turn up once in 256 steps, so the pattern is fixed
    // and holds zero bytes and line breaks.
    for (int i = 0; i < binary.size(); ++i) binary[i] = char((i * 131 + 7) & 0xFF);
    // The area key as the ini format spells it.
    const QByteArray open = [&] {
        const QString probe = dir.path() + QStringLiteral("/probe.ini");
        {
            // The object must be gone before the file is read, since its destructor writes the
            // text.
            QSettings ini(probe, QSettings::IniFormat);
            ini.setValue(QStringLiteral("G/HDRCollapsible::IsOpened()"), 1);
        }
        QFile file(probe);
        file.open(QIODevice::ReadOnly);
        const QByteArray text = file.readAll();
        // The first line is the section name, so the key starts after the first line break and
        // ends before the equals sign. QSettings percent-codes characters such as the colons,
        // which is why the spelling is taken from a file it wrote.
        const qsizetype at = text.indexOf("\n") + 1;
        return text.mid(at, text.indexOf('=', at) - at);
    }();
    const auto ini = [&](QByteArray text) { return text.replace("OPEN", open); };
    QByteArray damagedValues = valid;
    // 0.75 and 0.25 are exact in binary, so the file holds them in this short form. If the text
    // were not found, nothing would be replaced and the contrast would load as 0.75, not the
    // expected 0.25.
    damagedValues.replace("eEXPOSE_CONTRAST=0.75", "eEXPOSE_CONTRAST=nan");
    damagedValues.replace("eEXPOSE_EV=0.25", "eEXPOSE_EV=text");

    const struct {
        const char* what;
        // The backslash in a key is the ini form of a nested group: SData\iType below
        // [ProtectAera] is the key ProtectAera/SData/iType.
        QByteArray ini;
        const char* profileName;  // empty: no profile; "dir:" prefix: a folder of that name
        // The huge profile starts with the valid bytes and differs only by the blanks that push it
        // over kMaxFileBytes.
        QByteArray profile;
        // Decided by the major version alone: 1 loads with any minor version, while 2, none or an
        // unreadable ini does not. A valid profile beside a rejected ini is not returned either.
        bool loaded;
        int profiles;
        int type;
        // 1.0 when the ini gives no usable number, and also for the out-of-range 7.
        float soften;
        bool optionsOpen;
    } cases[] = {
        {"another major version", "VersionMajor=2\nVersionMinor=0\n", "Video Profile.prf", valid, false, 0, 0, 1.0f,
         true},
        {"minor version 7 loads", "VersionMajor=1\nVersionMinor=7\n", "Video Profile.prf", valid, true, 1, 0, 1.0f, true},
        {"no version", "[OptionesAera]\n", "", {}, false, 0, 0, 1.0f, true},
        {"missing groups", "VersionMajor=1\n", "", {}, true, 0, 0, 1.0f, true},
        {"text and NaN in numbers",
         ini("VersionMajor=1\n[ProtectAera]\nSData\\iType=abc\nSData\\fSoften=nan\n[OptionesAera]\nOPEN=maybe\n"),
         "", {}, true, 0, 0, 1.0f, true},
        {"numbers out of range", "VersionMajor=1\n[ProtectAera]\nSData\\iType=-5\nSData\\fSoften=7\n", "", {}, true, 0,
         0, 1.0f, true},
        {"options closed", ini("VersionMajor=1\n[OptionesAera]\nOPEN=false\n"), "", {}, true, 0, 0, 1.0f, false},
        {"profile under another name", "VersionMajor=1\n", "Someone Else.prf", valid, true, 0, 0, 1.0f, true},
        {"binary profile", "VersionMajor=1\n", "Video Profile.prf", binary, true, 0, 0, 1.0f, true},
        {"huge profile", "VersionMajor=1\n", "Video Profile.prf",
         valid + QByteArray(int(RawModuleProject::kMaxFileBytes), ' '), true, 0, 0, 1.0f, true},
        {"profile that is a folder", "VersionMajor=1\n", "dir:Video Profile.prf", {}, true, 0, 0, 1.0f, true},
        {"damaged values", "VersionMajor=1\n[ProtectAera]\nSData\\iType=3\nSData\\fSoften=0.5\n", "Video Profile.prf",
         damagedValues, true, 1, 3, 0.5f, true},
        {"binary ini", binary, "Video Profile.prf", valid, false, 0, 0, 1.0f, true},
    };
    // Each case reads its own project: two ini files of one size rewritten at one path within a time-stamp
    // tick would let the settings cache hand back the earlier case's parse.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dataName = QStringLiteral("case%1.quorreldata").arg(n++);
        QDir(Folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Folder()));
        WriteFile(RawModuleProject::IniFileName(Folder()), c.ini);
        const QString name = QLatin1String(c.profileName);
        // The four characters of the prefix are cut off, leaving a folder with the valid profile's
        // name, which must not be taken for a file.
        if (name.startsWith(QLatin1String("dir:")))
            ASSERT_TRUE(QDir().mkpath(Folder() + "/" + name.mid(4)));
        else if (!name.isEmpty())
            WriteFile(Folder() + "/" + name, c.profile);

        const SRawModuleProjectRead read = RawModuleProject::Read(Data(), defaults);
        EXPECT_EQ(read.bLoaded, c.loaded);
        EXPECT_EQ(read.profiles.size(), c.profiles);
        EXPECT_EQ(read.state.iProtectType, c.type);
        EXPECT_FLOAT_EQ(read.state.fProtectSoften, c.soften);
        EXPECT_EQ(read.state.bOptionsOpen, c.optionsOpen);
        EXPECT_FALSE(read.state.bHistogramOpen);
        for (const SRawModuleProjectProfile& p : read.profiles) {
            for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) {
                const float v = p.data.GetValue(id);
                EXPECT_TRUE(std::isfinite(v) && v >= 0.0f && v <= 1.0f) << id;
            }
        }
        // The size is tested again because the expectation above does not stop the test, and
        // indexing an empty list would be invalid. The text is compared as std::string, since ==
        // on two char pointers compares addresses.
        if (std::string(c.what) == "damaged values" && read.profiles.size() == 1) {
            EXPECT_FLOAT_EQ(read.profiles[0].data.GetValue(R::eEXPOSE_CONTRAST), 0.25f);  // the default
            EXPECT_FLOAT_EQ(read.profiles[0].data.GetValue(R::eEXPOSE_EV), 0.25f);
        }
    }
}

}  // namespace
