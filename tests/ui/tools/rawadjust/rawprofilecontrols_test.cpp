// The RAW adjust profile strip on a small host with a fake window: listing, checking, the camera's own
// profile, adding, renaming, deleting and the guarded writes, in a temporary home folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>

#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "model/raw_module_content.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "ui/tools/rawadjust/rawprofiles.h"

namespace {

using R = SRawModuleData;
using P = CRawModuleProfile;

// The strip reads its surroundings through this interface. The answers come straight from public
// fields, so a test changes the camera, the values or the video mode by assigning a field before
// the next call on the strip.
class FakeOwner : public IRawModuleOwner {
public:
    const SRawModuleData& CurrentData() const override { return current; }
    const SRawModuleData& DefaultData() const override { return defaults; }
    QString CameraText() const override { return camera; }
    bool IsVideoLoaded() const override { return video; }
    QSize SeriesSize() const override { return {600, 400}; }
    SRawModuleData current, defaults;
    QString camera = QStringLiteral("Nikon D850 - ISO 64");
    bool video = false;
};

// Security queries are off, so an action under test is not held up by a question of that kind.
// Information messages stay on.
class NoQuestions : public GUI::IMessageOptions {
public:
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return true; }
};

// Answers the next text question with the text.
void AnswerText(const QString& text)
{
    // The handler has to be registered before the call that opens the dialog, because a modal
    // dialog blocks that call until it is closed. The text is captured by value since the handler
    // runs after this function has returned.
    test_support::WhenModal([text](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setTextValue(text);
        dialog->accept();
    });
}

// The strip is declared last, so it is built after the temporary home and the owner it points to,
// and destroyed before them. TearDown runs while all members still exist.
class RawProfileControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& reg = CRawModuleContentManagement::Instance();
        reg.ClearAll();
        for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) reg.AddActiveFloatValue(id);
        // The default exposure of 0.5 equals the default argument of Write, so a file written
        // without an explicit value matches the owner's defaults. The current values are copied
        // afterwards and start out equal.
        owner.defaults.SetValue(R::eEXPOSE_EV, 0.5f);
        owner.current = owner.defaults;
        GUI::SetMessageOptions(&noQuestions);
        ::testing::internal::CaptureStdout();
    }
    // Fetching the captured text ends the capture begun in SetUp. Google Test allows only one
    // capture of stdout at a time, so the next SetUp depends on this.
    void TearDown() override
    {
        ::testing::internal::GetCapturedStdout();
        // The global options pointer refers to a member of this fixture and must be cleared before
        // the fixture is destroyed.
        GUI::SetMessageOptions(nullptr);
        CRawModuleContentManagement::Instance().ClearAll();
    }
    // A profile file as the program writes it, with one value set.
    static void Write(const QString& folder, const QString& base, int type, const QString& name, float ev = 0.5f,
                      const QString& hashOf = QString())
    {
        P p;
        p.SetBaseName(base);
        p.m_Data.strName = name;
        p.m_Data.iProfileType = type;
        // The check text is made from the file name with its ending, not from the display name.
        // Passing hashOf imitates a file copied under another name: base "Copied" with hashOf
        // "Original" stores the hash of "Original.prf" in Copied.prf.
        p.m_Data.strHash = CreateRawProfileHash((hashOf.isEmpty() ? base : hashOf) + ".prf");
        p.m_Data.SetValue(R::eEXPOSE_EV, ev);
        QDir().mkpath(folder);
        // QSettings writes its pending values when it is destroyed, so the file is complete once
        // this function returns.
        QSettings ini(folder + "/" + base + ".prf", QSettings::IniFormat);
        p.m_Data.Store(ini);
    }
    QStringList Items() const
    {
        QStringList items;
        // A separator carries no item data, which is how it is told from a profile; it is shown as
        // "--" so that tests can compare the whole list at once.
        for (int i = 0; i < strip->ComboBox()->count(); ++i)
            items << (strip->ComboBox()->itemData(i).isValid() ? strip->ComboBox()->itemText(i) : QStringLiteral("--"));
        return items;
    }

    test_support::TempHome home;
    FakeOwner owner;
    NoQuestions noQuestions;
    std::unique_ptr<CRawModuleProfileControls> strip = std::make_unique<CRawModuleProfileControls>(nullptr, &owner);
};

TEST_F(RawProfileControls, FreshHomeGetsTheCamerasProfile)
{
    // Loading is enough to create the file of the connected camera; nothing has been added or
    // saved by hand.
    strip->LoadProfiles();
    const QString path = P::GetCameraProfileFolder() + "/Nikon D850 - ISO 64.prf";
    ASSERT_TRUE(QFile::exists(path));
    QSettings ini(path, QSettings::IniFormat);
    R stored;
    stored.Load(ini, R());
    EXPECT_EQ(stored.strName, "Nikon D850 - ISO 64");
    EXPECT_EQ(stored.iProfileType, 0);
    EXPECT_TRUE(stored.IsEqual(owner.defaults));
    EXPECT_EQ(Items(), QStringList{"Nikon D850 - ISO 64"});
    EXPECT_EQ(strip->CountLabel()->text(), "Profile (1):");
    // Finding the camera's profile and selecting it are separate steps. After loading, the
    // automatic index is 0 but the box has no current item, so the selected profile has an empty
    // base name.
    EXPECT_EQ(strip->AutoProfileIndex(), 0);
    EXPECT_EQ(strip->ComboBox()->currentIndex(), -1);
    EXPECT_TRUE(strip->SelectedProfile().GetBaseName().isEmpty());

    // An empty camera text still needs a usable file name, and "Unknown" takes its place.
    owner.camera.clear();
    strip->LoadProfiles();
    EXPECT_TRUE(QFile::exists(P::GetCameraProfileFolder() + "/Unknown.prf"));
}

TEST_F(RawProfileControls, CameraTextsStayInsideTheCameraFolder)
{
    // The slashes and dot pairs are dropped instead of being followed as a path, which leaves
    // "EvilCam". The folder above is checked too, so that a file written one level up would be
    // noticed.
    owner.camera = "../../Evil/../Cam";
    strip->LoadProfiles();
    const QStringList files = QDir(P::GetCameraProfileFolder()).entryList({"*.prf"}, QDir::Files);
    EXPECT_EQ(files, QStringList{"EvilCam.prf"});
    EXPECT_TRUE(QDir(P::GetProfileBaseFolder()).entryList({"*.prf"}, QDir::Files).isEmpty());
    // An overlong camera text is cut: 300 characters become a base name of 100.
    owner.camera = QString(300, 'x');
    strip->LoadProfiles();
    EXPECT_TRUE(QFile::exists(P::GetCameraProfileFolder() + "/" + QString(100, 'x') + ".prf"));
}

TEST_F(RawProfileControls, InvalidFilesAreLeftOutAndKept)
{
    // Only the Nikon file and the one with the NaN value should be listed. The others each break a
    // different rule: check text, kind, version, content, or being a file at all.
    const QString cameras = P::GetCameraProfileFolder(), users = P::GetUserProfileFolder();
    Write(cameras, "Nikon D850 - ISO 64", 0, "Nikon D850 - ISO 64");
    Write(cameras, "Copied", 0, "Copied", 0.5f, "Original");  // check text of another name
    Write(cameras, "UserKind", 1, "UserKind");                // a user profile in the camera folder
    Write(users, "UserProfile0", 1, "Old");
    {
        // The inner scope destroys the QSettings object, so the changed version is on disk before
        // the strip reads the folder.
        QSettings ini(users + "/UserProfile0.prf", QSettings::IniFormat);
        ini.setValue("Header/iVersionMajor", 0);
    }
    QFile random(cameras + "/Random.prf");
    ASSERT_TRUE(random.open(QIODevice::WriteOnly));
    // The bytes follow a fixed pattern, so each run reads the same file. As 131 is odd, the 512
    // steps pass through all 256 byte values twice.
    for (int i = 0; i < 512; ++i) random.putChar(char((i * 131) & 0xFF));
    random.close();
    // A directory whose name ends in .prf matches the name filter but is not a profile.
    ASSERT_TRUE(QDir().mkpath(cameras + "/Folder.prf"));
    Write(users, "UserProfile1", 1, "Nan values");
    {
        QSettings ini(users + "/UserProfile1.prf", QSettings::IniFormat);
        // A value that is not a number does not make the file invalid. The profile is listed and
        // only this value falls back to the default of 0.5.
        ini.setValue("Param/eEXPOSE_EV", "nan");
    }
    strip->LoadProfiles();
    EXPECT_EQ(Items(), (QStringList{"Nan values", "--", "Nikon D850 - ISO 64"}));
    EXPECT_FLOAT_EQ(strip->Profiles()[0].m_Data.GetValue(R::eEXPOSE_EV), 0.5f);  // the default
    // Files that fail validation are left out of the list but must not be deleted.
    for (const char* file : {"Copied.prf", "UserKind.prf", "Random.prf"}) EXPECT_TRUE(QFile::exists(cameras + "/" + file));
    EXPECT_TRUE(QFile::exists(users + "/UserProfile0.prf"));
    EXPECT_EQ(strip->NextUserProfileFile(), "UserProfile2.prf");  // the unlisted file is not written over
}

TEST_F(RawProfileControls, ListsUsersByNameThenCamerasWithOneSeparator)
{
    const QString users = P::GetUserProfileFolder();
    Write(users, "UserProfile0", 1, "gamma");
    Write(users, "UserProfile2", 1, "alpha");
    Write(users, "UserProfile3", 1, "Beta");
    strip->LoadProfiles();
    // The order follows the display names without regard to case. A plain comparison would put
    // "Beta" before "alpha", since capitals sort first.
    EXPECT_EQ(Items(), (QStringList{"alpha", "Beta", "gamma", "--", "Nikon D850 - ISO 64"}));
    // The lowest free number is used, not the one after the highest: with 0, 2 and 3 taken, the
    // next is 1.
    EXPECT_EQ(strip->NextUserProfileFile(), "UserProfile1.prf");
    // The index counts box positions, so the separator at 3 puts the camera profile at 4. The
    // label counts profiles only and also shows 4, from three users and one camera.
    EXPECT_EQ(strip->AutoProfileIndex(), 4);
    EXPECT_EQ(strip->CountLabel()->text(), "Profile (4):");
    // No item holds the number 0. A QVariant without a number converts to 0, so a lookup that only
    // converted the data would wrongly find an item here.
    EXPECT_EQ(GUI::FindComboBoxIndexByData(strip->ComboBox(), 0), -1);
}

TEST_F(RawProfileControls, AllUserNumbersTakenRefusesToAdd)
{
    // Numbers 0 to 249 are all used, which leaves no file name to offer; the empty result of
    // NextUserProfileFile stands for that.
    for (int n = 0; n < 250; ++n) Write(P::GetUserProfileFolder(), QString("UserProfile%1").arg(n), 1, "p");
    strip->LoadProfiles();
    EXPECT_TRUE(strip->NextUserProfileFile().isEmpty());
    QString text;
    // Closing the window is needed in every case, because AddUserProfile does not return while the
    // message is open.
    test_support::WhenModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
        modal->close();
    });
    const int before = strip->ComboBox()->count();
    strip->AddUserProfile(false);
    EXPECT_EQ(text, "Es können keine weiteren User Profile hinzugefügt werden.");
    EXPECT_EQ(strip->ComboBox()->count(), before);
}

TEST_F(RawProfileControls, ContextMenuOverTheCurrentItemOnlyRenames)
{
    Write(P::GetUserProfileFolder(), "UserProfile0", 1, "mine");
    strip->LoadProfiles();
    strip->ComboBox()->setCurrentIndex(0);
    // The caller owns the returned menu, so it is held in a unique_ptr.
    std::unique_ptr<QMenu> menu(strip->CreateContextMenu(0));
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Auswählen");
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isEnabled());
    EXPECT_EQ(actions[1]->text(), "Umbennen");
    EXPECT_FALSE(actions[2]->isEnabled());
    // Row 2 is the camera profile, after the user profile at 0 and the separator at 1. It is not
    // the current item, so the third action is enabled here.
    std::unique_ptr<QMenu> other(strip->CreateContextMenu(2));
    EXPECT_TRUE(other->actions()[2]->isEnabled());
}

TEST_F(RawProfileControls, RenamingKeepsFileAndCheckTextAndAppliesTheStoredValues)
{
    // The stored 0.9 differs from the default 0.5, so the checks show whether the values really
    // come from the file.
    Write(P::GetUserProfileFolder(), "UserProfile0", 1, "mine", 0.9f);
    strip->LoadProfiles();
    strip->ComboBox()->setCurrentIndex(0);
    EXPECT_FLOAT_EQ(strip->SelectedProfile().m_Data.GetValue(R::eEXPOSE_EV), 0.9f);
    // The spy is created after the selection above, so only the signal caused by renaming is
    // counted.
    QSignalSpy applied(strip.get(), &CRawModuleProfileControls::SigProfileDataSet);
    AnswerText("renamed");
    strip->RenameProfile(0);
    EXPECT_EQ(Items()[0], "renamed");
    EXPECT_EQ(applied.size(), 1);
    EXPECT_FLOAT_EQ(strip->SelectedProfile().m_Data.GetValue(R::eEXPOSE_EV), 0.9f);
    QSettings ini(P::GetUserProfileFolder() + "/UserProfile0.prf", QSettings::IniFormat);
    R stored;
    stored.Load(ini, R());
    EXPECT_EQ(stored.strName, "renamed");
    // The check text depends on the file name, which renaming leaves alone. If it were made from
    // the new display name, the file would fail validation on the next load.
    EXPECT_TRUE(stored.IsValid(CreateRawProfileHash("UserProfile0.prf"), 1));
}

TEST_F(RawProfileControls, PlainAddAppliesDefaultsExtendedKeepsTheCurrentValues)
{
    strip->LoadProfiles();
    // Current 0.8 and default 0.5 now differ, so the two ways of adding give different results:
    // false stores the default, true the current value.
    owner.current.SetValue(R::eEXPOSE_EV, 0.8f);
    QSignalSpy update(strip.get(), &CRawModuleProfileControls::SigUpdate);
    AnswerText("plain");
    strip->AddUserProfile(false);
    EXPECT_EQ(strip->SelectedProfile().GetFileName(), "UserProfile0.prf");
    EXPECT_FLOAT_EQ(strip->SelectedProfile().m_Data.GetValue(R::eEXPOSE_EV), 0.5f);
    AnswerText("extended");
    strip->AddUserProfile(true);
    EXPECT_EQ(strip->SelectedProfile().GetFileName(), "UserProfile1.prf");
    EXPECT_EQ(strip->SelectedProfile().GetName(), "extended");
    EXPECT_FLOAT_EQ(strip->SelectedProfile().m_Data.GetValue(R::eEXPOSE_EV), 0.8f);
    EXPECT_EQ(update.size(), 2);
    // Each new profile is sorted in by name, so "extended" stands before "plain" although it was
    // added second. The selection follows the new profile, not a fixed row.
    EXPECT_EQ(Items(), (QStringList{"extended", "plain", "--", "Nikon D850 - ISO 64"}));
}

TEST_F(RawProfileControls, ReadOnlyFolderWarnsAndAddsNothing)
{
    strip->LoadProfiles();
    ASSERT_TRUE(QDir().mkpath(P::GetUserProfileFolder()));
    // Without the write right on the folder no new file can be created in it, so the save fails
    // after the name has been entered.
    QFile::setPermissions(P::GetUserProfileFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString title;
    // A known selection is needed to show at the end that a failed add leaves it alone.
    strip->ComboBox()->setCurrentIndex(0);
    const QStringList before = Items();
    // The name, then the warning.
    test_support::WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setTextValue("mine");
        dialog->accept();
        // The warning opens only after the name dialog has closed, so its handler is registered
        // from inside the first one.
        test_support::WhenModal([&](QWidget* warning) {
            title = warning->windowTitle();
            warning->close();
        });
    });
    strip->AddUserProfile(false);
    // The rights are restored before any check can end the test, so the temporary folder can be
    // removed again.
    QFile::setPermissions(P::GetUserProfileFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An account such as root may write despite the permission bits. No warning together with an
    // existing file shows this case, and the test is skipped.
    if (title.isEmpty() && QFile::exists(P::GetUserProfileFolder() + "/UserProfile0.prf"))
        GTEST_SKIP() << "running with rights over every folder";
    EXPECT_EQ(title, "Profil speichern");
    EXPECT_EQ(Items(), before);
    EXPECT_EQ(strip->SelectedProfile().GetFileName(), "Nikon D850 - ISO 64.prf");
}

TEST_F(RawProfileControls, NamesDifferingByBlankAndUnderscoreApplyTheirOwnValues)
{
    // Both names give the same key once blanks become underscores. A lookup by key would apply one
    // profile's value to both, so 0.2 and 0.7 must each be found under their own name.
    Write(P::GetCameraProfileFolder(), "Canon_R5", 0, "Canon_R5", 0.2f);
    Write(P::GetCameraProfileFolder(), "Canon R5", 0, "Canon R5", 0.7f);
    strip->LoadProfiles();
    for (const auto& [name, ev] : {std::pair{"Canon_R5", 0.2f}, std::pair{"Canon R5", 0.7f}}) {
        const int index = strip->ComboBox()->findText(name);
        ASSERT_GE(index, 0) << name;
        strip->ComboBox()->setCurrentIndex(index);
        EXPECT_FLOAT_EQ(strip->SelectedProfile().m_Data.GetValue(R::eEXPOSE_EV), ev) << name;
    }
}

TEST_F(RawProfileControls, VideoModeListsOnlyTheVideoProfile)
{
    owner.video = true;
    strip->LoadProfiles();
    EXPECT_EQ(Items(), QStringList{"Video Profile"});
    EXPECT_EQ(strip->CountLabel()->text(), "Profile (1):");
    EXPECT_EQ(strip->AutoProfileIndex(), 0);
    EXPECT_TRUE(strip->isHidden());
    // In video mode loading must not write a camera profile, so the folder is not even created.
    EXPECT_FALSE(QDir(P::GetCameraProfileFolder()).exists());
}

}  // namespace

// Before: a long profile name made the box as wide as the name, and on a 1366-pixel screen the strip cut
// its count to "Profile (" and the box to its first letters.
TEST_F(RawProfileControls, ALongProfileNameLeavesTheCountAndTheBoxWhole)
{
    const QString name = QStringLiteral("Synthetic exposure profile for a very long camera name - ISO 100");
    Write(P::GetUserProfileFolder(), "UserProfile0", 1, name);
    strip->LoadProfiles();
    strip->ComboBox()->setCurrentIndex(0);
    ASSERT_EQ(strip->ComboBox()->currentText(), name);
    strip->resize(660, strip->sizeHint().height());
    strip->show();
    // Widths are only meaningful after the layout has run, which needs the widget shown and its
    // events processed.
    QCoreApplication::processEvents();
    // The smallest width must not grow with the profile name, or a parent layout could not shrink
    // the strip to 660 pixels.
    EXPECT_LE(strip->minimumSizeHint().width(), 660);
    QLabel* count = strip->CountLabel();
    // The label must be at least as wide as its drawn text; anything less would cut off the count.
    EXPECT_GE(count->width(), count->fontMetrics().horizontalAdvance(count->text()));
    // The box may shorten the long name but has to leave room for its first 13 characters.
    EXPECT_GE(strip->ComboBox()->width(), strip->ComboBox()->fontMetrics().horizontalAdvance(QStringLiteral("Synthetic exp")));
    EXPECT_LE(strip->ComboBox()->geometry().right(), strip->contentsRect().right());
}
