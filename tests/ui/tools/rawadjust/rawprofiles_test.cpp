// RAW adjust profile records: names and folders, the check text, validation of loaded files and the
// guarded write.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <string>

#include "model/raw_module_content.h"
#include "tests/temp_home.h"
#include "ui/tools/rawadjust/rawprofiles.h"

namespace {

using R = SRawModuleData;
using P = CRawModuleProfile;

// The shared registry is emptied and filled with every float id before each test, and emptied
// afterwards. The temporary home is a member, so it is in place before SetUp and the profile
// folders resolve inside it.
class RawProfiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& reg = CRawModuleContentManagement::Instance();
        reg.ClearAll();
        for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) reg.AddActiveFloatValue(id);
    }
    void TearDown() override { CRawModuleContentManagement::Instance().ClearAll(); }

    // A profile of the kind written as the program writes it.
    static P Make(const QString& base, int type, const QString& name)
    {
        // The base name must be set before the check text is made, because the hash is taken from
        // GetFileName. Set later, the record would fail validation under its own name.
        P p;
        p.SetBaseName(base);
        p.m_Data.strName = name;
        p.m_Data.iProfileType = type;
        p.m_Data.strHash = CreateRawProfileHash(p.GetFileName());
        return p;
    }

    test_support::TempHome m_Home;
};

TEST_F(RawProfiles, NamesKeysAndFolders)
{
    P p;
    // Only a final ".prf" is removed, so "a.b.prf" gives "a.b". A name made of the ending alone is
    // kept as it is, since removing it would leave nothing.
    const struct {
        const char* file;
        const char* base;
    } cases[] = {{"Nikon D850.prf", "Nikon D850"}, {"UserProfile3.prf", "UserProfile3"}, {".prf", ".prf"},
                 {"plain", "plain"},               {"", ""},                           {"a.b.prf", "a.b"}};
    for (const auto& c : cases) {
        p.SetFileName(c.file);
        EXPECT_EQ(p.GetBaseName(), c.base) << c.file;
    }
    p.SetFileName("Canon EOS R5.prf");
    // The kind decides the folder: type 1 makes GetFolder return the user folder below.
    p.m_Data.iProfileType = 1;
    EXPECT_EQ(p.GetFileName(), "Canon EOS R5.prf");
    // The key replaces blanks by underscores, so "Canon EOS R5" and "Canon_EOS_R5" would share it.
    // The descriptor therefore holds the unchanged base name.
    EXPECT_EQ(p.GetKeyName(), "Canon_EOS_R5");
    EXPECT_EQ(p.GetDesc(), (P::SDesc{"Canon EOS R5", 1}));  // the exact base name tells profiles apart
    EXPECT_EQ(P::GetUserProfileFileName(7), "UserProfile7.prf");
    EXPECT_EQ(P::GetCameraProfileFolder(), QDir::homePath() + "/BrimvaleData/Camera Profiles");
    EXPECT_EQ(P::GetUserProfileFolder(), QDir::homePath() + "/BrimvaleData/User Camera Profiles");
    EXPECT_EQ(p.GetFolder(), P::GetUserProfileFolder());

    EXPECT_EQ(P::CameraBaseName("Nikon D850 - ISO 64"), "Nikon D850 - ISO 64");
    // Separators and dot pairs are removed, so the result is one plain name and not a path.
    EXPECT_EQ(P::CameraBaseName("../../etc/passwd"), "etcpasswd");
    EXPECT_EQ(P::CameraBaseName(""), "Unknown");
    EXPECT_EQ(P::CameraBaseName(QString(300, 'a')).size(), 100);
}

TEST_F(RawProfiles, CheckTextIsLowerHexMd5OfTheFileName)
{
    const QString hash = CreateRawProfileHash("UserProfile0.prf");
    // MD5 yields 16 bytes, written as two hex digits each, which makes 32 characters.
    EXPECT_EQ(hash.size(), 32);
    EXPECT_EQ(hash, hash.toLower());
    EXPECT_EQ(hash, CreateRawProfileHash("UserProfile0.prf"));
    EXPECT_NE(hash, CreateRawProfileHash("UserProfile1.prf"));
}

TEST_F(RawProfiles, ValidationNamesTheFirstFailedCheck)
{
    // This record passes all checks. Each case below damages a copy of it in one place, so the
    // printed line can be traced to a single cause.
    const P good = Make("Nikon", 0, "Nikon");
    const QString expected = CreateRawProfileHash("Nikon.prf");
    EXPECT_TRUE(good.m_Data.IsValid(expected, 0));
    struct SCase {
        const char* name;
        // Lambdas that capture nothing convert to a plain function pointer, which keeps the table
        // simple.
        void (*damage)(R&);
        const char* line;
    };
    // A missing check text is reported with the same line as a missing name. The other cases have
    // their own lines.
    const SCase cases[] = {
        {"no name", [](R& d) { d.strName.clear(); }, "strName isn't valid: "},
        {"no check text", [](R& d) { d.strHash.clear(); }, "strName isn't valid: "},
        {"user kind in the camera folder", [](R& d) { d.iProfileType = 1; }, "iType isn't valid: 1 - Expected: 0"},
        {"copied file", [](R& d) { d.strHash = CreateRawProfileHash("Other.prf"); }, "strHash isn't valid: "},
        {"version 0", [](R& d) { d.iVersionMajor = 0; }, "iVersionMajor isn't valid: 0"},
    };
    for (const SCase& c : cases) {
        R data = good.m_Data;
        c.damage(data);
        ::testing::internal::CaptureStdout();
        // IsValid prints its reason to stdout, so the capture has to be running before this call.
        // Only the start of the line is searched for, as the text after it may vary.
        EXPECT_FALSE(data.IsValid(expected, 0)) << c.name;
        EXPECT_NE(::testing::internal::GetCapturedStdout().find(c.line), std::string::npos) << c.name;
    }
}

TEST_F(RawProfiles, SaveCreatesTheFolderAndReadsBackValid)
{
    P p = Make("Nikon D850 - ISO 64", 0, "Nikon D850 - ISO 64");
    p.m_Data.SetValue(R::eEXPOSE_EV, 0.75f);
    // The folder must be absent at first, otherwise the test would not show that Save creates it.
    ASSERT_FALSE(QDir(P::GetCameraProfileFolder()).exists());
    EXPECT_TRUE(p.Save());
    const QString path = P::GetCameraProfileFolder() + "/Nikon D850 - ISO 64.prf";
    ASSERT_TRUE(QFile::exists(path));
    QSettings ini(path, QSettings::IniFormat);
    R back;
    back.Load(ini, R());
    EXPECT_TRUE(back.IsValid(CreateRawProfileHash("Nikon D850 - ISO 64.prf"), 0));
    EXPECT_FLOAT_EQ(back.GetValue(R::eEXPOSE_EV), 0.75f);
    EXPECT_EQ(back.strName, "Nikon D850 - ISO 64");

    EXPECT_FALSE(P().Save());  // no base name
    // From the camera folder, "../outside" would lead to the base folder one level up. Save has to
    // refuse the name, and the check below looks for the file exactly there.
    P escape = Make("../outside", 0, "x");
    EXPECT_FALSE(escape.Save());
    EXPECT_FALSE(QFile::exists(P::GetProfileBaseFolder() + "/outside.prf"));
}

TEST_F(RawProfiles, SaveIntoAReadOnlyFolderFails)
{
    // The folder has to exist before its write right can be taken away.
    ASSERT_TRUE(QDir().mkpath(P::GetUserProfileFolder()));
    QFile::setPermissions(P::GetUserProfileFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const P p = Make("UserProfile0", 1, "Mine");
    const bool written = p.Save();
    // The rights come back before the result is judged, so cleaning up works whether the test
    // passes, fails or is skipped.
    QFile::setPermissions(P::GetUserProfileFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (QFileInfo(P::GetUserProfileFolder()).isWritable() && written) GTEST_SKIP() << "running with rights over every folder";
    EXPECT_FALSE(written);
}

TEST_F(RawProfiles, FindComboBoxIndexByDescSkipsItemsWithoutADescriptor)
{
    QComboBox combo;
    EXPECT_EQ(FindComboBoxIndexByDesc(&combo, {"a", 0}), -1);
    // The rows become user 0, separator 1, plain 2 and camera 3. The separator has no data and the
    // plain item holds a number, so neither may match a descriptor.
    combo.addItem("user", QVariant::fromValue(P::SDesc{"Canon_R5", 1}));
    combo.insertSeparator(1);
    combo.addItem("plain", 3);
    combo.addItem("camera", QVariant::fromValue(P::SDesc{"Canon_R5", 0}));
    // Both profiles share the base name and only the type tells them apart: type 0 is found at 3,
    // type 1 at 0.
    EXPECT_EQ(FindComboBoxIndexByDesc(&combo, {"Canon_R5", 0}), 3);
    EXPECT_EQ(FindComboBoxIndexByDesc(&combo, {"Canon_R5", 1}), 0);
    // Names are compared exactly; a blank does not match the underscore.
    EXPECT_EQ(FindComboBoxIndexByDesc(&combo, {"Canon R5", 0}), -1);
}

}  // namespace
