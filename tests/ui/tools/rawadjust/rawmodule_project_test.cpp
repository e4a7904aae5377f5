// The RAW adjust window's part of a project: its state travels through "RawModule" and back, other
// versions leave it cleared, project profiles are listed with the first selected, unknown protect effects
// protect nothing, and a save that cannot write fails the project's save, which keeps the previous one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "gui/base/exceptions.h"
#include "model/project.h"
#include "model/raw_module_project.h"
#include "tests/temp_home.h"
#include "tests/ui/tools/rawadjust/raw_window_support.h"
#include "tests/write_limit.h"
#include "ui/tools/rawadjust/rawmodule.h"
#include "ui/tools/rawadjust/rawprofiles.h"

namespace {

using R = SRawModuleData;
using namespace raw_window_test;

// Runs a real window against a project folder in a temporary directory. Tests either save through
// the window or write the files themselves with SetVersion and WriteProfile, then load and compare
// the areas, the current set and the profiles. The shared content is cleared before the window is
// built and after it is deleted, and standard output is captured for the whole test.
class RawWindowProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        CRawModuleContentManagement::Instance().ClearAll();
        ::testing::internal::CaptureStdout();
        window = new CRawModule(nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the capture still takes its output and the temporary
        // folders exist. The capture must then be ended, because GoogleTest allows only one on
        // standard output at a time.
        delete window;
        ::testing::internal::GetCapturedStdout();
        CRawModuleContentManagement::Instance().ClearAll();
    }
    QString Data() const { return dir.path() + QStringLiteral("/p.quorreldata"); }
    QString Folder() const { return RawModuleProject::Folder(Data()); }
    void SetVersion(int major, int minor)
    {
        // The QSettings object writes the file when it goes out of scope. Other keys in it are
        // kept, so a saved state can be given another version number.
        QSettings ini(RawModuleProject::IniFileName(Folder()), QSettings::IniFormat);
        ini.setValue(QStringLiteral("VersionMajor"), major);
        ini.setValue(QStringLiteral("VersionMinor"), minor);
    }
    // A project profile as the program writes it, with its contrast.
    void WriteProfile(const QString& base, float contrast)
    {
        // Starts from the window's defaults, so the window must exist and a profile differs from
        // them only in contrast.
        R data = window->DefaultData();
        data.strName = base;
        // The hash is made from the file name with its extension, the same name the profile is
        // stored under below.
        data.strHash = CreateRawProfileHash(base + QStringLiteral(".prf"));
        data.iVersionMajor = 1;
        data.SetValue(R::eEXPOSE_CONTRAST, contrast);
        QSettings ini(Folder() + QLatin1Char('/') + base + QStringLiteral(".prf"), QSettings::IniFormat);
        data.Store(ini);
    }

    // Constructed before SetUp creates the window and destroyed after TearDown has deleted it, so
    // the window lives entirely within the temporary home.
    test_support::TempHome home;
    QTemporaryDir dir;
    CRawModule* window = nullptr;
};

TEST_F(RawWindowProject, StateTravelsAndOtherMajorVersionsLeaveTheWindowCleared)
{
    ASSERT_TRUE(QDir().mkpath(Data()));  // the project writer hands its participants an existing folder
    // Every value set here differs from what a cleared window shows, so a load that did nothing
    // could not pass as a successful one.
    window->ProtectArea()->SetSettings({2, true, 0.3f});
    window->HistogramArea()->setExpanded(true);
    window->OptionsArea()->setExpanded(false);
    // The contrast is put into the video profile, not the current set. It has to come back through
    // "Video Profile.prf" and be selected on loading.
    window->ProfileControls()->VideoProfile().m_Data.SetValue(R::eEXPOSE_CONTRAST, 0.8f);
    window->SaveProject(nullptr, Data());
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files, QDir::Name),
              (QStringList{"RawModule.ini", "Video Profile.prf"}));

    // Only the major version decides: 1.7 loads like 1.0, while both the newer 2.0 and the older
    // 0.0 are refused.
    const struct {
        int major, minor;
        bool loads;
    } versions[] = {{1, 0, true}, {1, 7, true}, {2, 0, false}, {0, 0, false}};
    for (const auto& v : versions) {
        SCOPED_TRACE(v.major * 10 + v.minor);
        SetVersion(v.major, v.minor);
        // A new window for each version, so nothing loaded in an earlier round can show up in this
        // one.
        CRawModule loaded(nullptr);
        loaded.LoadProject(nullptr, Data());
        const SRawProtectSettings protect = loaded.ProtectArea()->Settings();
        EXPECT_EQ(protect.iType, v.loads ? 2 : 0);
        // The protect settings must reach the current set as well as the area that displays them.
        EXPECT_EQ(loaded.CurrentData().iType, v.loads ? 2 : 0);
        EXPECT_EQ(loaded.CurrentData().bShow, v.loads ? 1 : 0);
        EXPECT_EQ(loaded.HistogramArea()->isExpanded(), v.loads);
        EXPECT_EQ(loaded.OptionsArea()->isExpanded(), !v.loads);
        EXPECT_FLOAT_EQ(loaded.CurrentData().GetValue(R::eEXPOSE_CONTRAST),
                        v.loads ? 0.8f : loaded.DefaultData().GetValue(R::eEXPOSE_CONTRAST));
    }
}

TEST_F(RawWindowProject, MissingGroupsTakeTheirDefaultsAndUnknownEffectsProtectNothing)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // With an accepted version the file is really read, so the zero type below comes from the
    // unknown effect and not from a refused project.
    SetVersion(1, 0);
    {
        // The inner scope makes QSettings write its keys to the file before the window loads it.
        QSettings ini(RawModuleProject::IniFileName(Folder()), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ProtectAera/SData/iType"), 999);
        ini.setValue(QStringLiteral("ProtectAera/SData/bShow"), true);
    }
    // Opened beforehand, so that finding it closed afterwards proves the load applied the default.
    window->HistogramArea()->setExpanded(true);
    window->LoadProject(nullptr, Data());
    EXPECT_TRUE(window->OptionsArea()->isExpanded());
    EXPECT_FALSE(window->HistogramArea()->isExpanded());
    EXPECT_FALSE(window->InformationArea()->isExpanded());
    EXPECT_FALSE(window->ProtectArea()->isExpanded());
    EXPECT_EQ(window->ProtectArea()->Settings().iType, 0);
    // The file asks for show, but without an effect the set keeps it off.
    EXPECT_EQ(window->CurrentData().bShow, 0);
    EXPECT_FLOAT_EQ(window->ProtectArea()->Settings().fSoften, 1.0f);  // no softening stored
}

TEST_F(RawWindowProject, TwoProfilesBothListAndTheFirstListedIsSelected)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    SetVersion(1, 0);
    // The two contrasts differ, so comparing the current set with the first profile's data can
    // tell which one was selected.
    WriteProfile(QStringLiteral("Video Profile"), 0.6f);
    WriteProfile(QStringLiteral("Evening"), 0.9f);
    window->LoadProject(nullptr, Data());
    const QList<CRawModuleProfile>& profiles = window->ProfileControls()->Profiles();
    ASSERT_EQ(profiles.size(), 2);
    const CRawModuleProfile& selected = window->ProfileControls()->SelectedProfile();
    // Compared with the first entry instead of a fixed name, so the test does not depend on the
    // order in which the folder is listed. The second entry is the one expected as the video
    // profile.
    EXPECT_EQ(selected.GetBaseName(), profiles[0].GetBaseName());
    EXPECT_TRUE(window->CurrentData().IsEqual(profiles[0].m_Data));
    EXPECT_EQ(window->ProfileControls()->VideoProfile().GetBaseName(), profiles[1].GetBaseName());
}

TEST_F(RawWindowProject, UnwritableFolderFailsTheSaveAndThePreviousProjectOpensUnchanged)
{
    const QString project = dir.path() + QStringLiteral("/p.quorrelProject");
    const auto save = [&](bool fullDisk) {
        return ProjectFile::Write(project, [&](QSettings& settings, const QString& data) {
            settings.setValue(QStringLiteral("General/saveMode"), 8);
            // Written out before the disk limit starts, so the failure arises in the window's own
            // save and not from this key.
            settings.sync();
            // The limit lasts until the callback returns: no room at all for the failing save, 1
            // GiB for the other. The callback never returns false itself, so the failure has to be
            // reported by the save.
            test_support::DiskRoom room(fullDisk ? 0 : int64_t(1) << 30);
            window->SaveProject(&settings, data);
            return true;
        });
    };
    window->ProtectArea()->SetSettings({2, true, 0.3f});
    ASSERT_TRUE(save(false).ok);
    // All three settings change, so a project partly overwritten by the failed save would show
    // when reopened.
    window->ProtectArea()->SetSettings({3, false, 0.6f});
    EXPECT_FALSE(save(true).ok);

    CRawModule reopened(nullptr);
    reopened.LoadProject(nullptr, ProjectFile::SPaths::Of(project).dataFolder);
    EXPECT_TRUE(reopened.ProtectArea()->Settings() == (SRawProtectSettings{2, true, 0.3f}));

    // A data folder that is a file cannot hold the folder: the save says so.
    QFile file(dir.path() + QStringLiteral("/not a folder"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Called without ProjectFile::Write around it, so the exception itself can be seen.
    EXPECT_THROW(window->SaveProject(nullptr, file.fileName()), Helper::CExceptionIOFailure);
}

}  // namespace
