// The LUT area of the post-processing dock: the refresh and the section resets, what the render settings
// receive, the export name, the blend-mode list, and the LUT database in a temporary home folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vector>

#include "engine/core/blend.h"
#include "model/lut/cube_file.h"
#include "model/lut/lut_database.h"
#include "model/lut/lut_settings.h"
#include "gui/kit/dialogs.h"
#include "tests/modal_support.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

// A lattice of edge n has n * n * n points with three floats each: n = 3 gives 81 floats, n = 2
// gives 24. The leading size_t makes the whole product run in that type instead of int.
std::vector<float> Grey(int n, float value) { return std::vector<float>(size_t(3) * n * n * n, value); }

// A dock with the home and per-user folders in a temporary folder.
class LUTArea : public ::testing::Test {
protected:
    // HOME has to point to the temporary folder before the dock is built and asked for its
    // database folder, because the default folder lies below the home folder.
    void SetUp() override
    {
        ASSERT_TRUE(m_Home.isValid());
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", m_Home.path().toUtf8());
        QDir(m_Home.path()).mkpath(QStringLiteral("user"));
        m_Dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Post"));
        // The path ends in a slash, and the tests expect lutdatabasepath.ini directly below it.
        m_Dock->setUserDataFolder(m_Home.filePath(QStringLiteral("user/")));
    }
    void TearDown() override
    {
        // The dock goes while HOME still names the temporary folder; the folder itself is a member
        // and is removed after this method.
        m_Dock.reset();
        qputenv("HOME", m_OldHome);
    }

    // Puts a LUT into the model without a file or a dialog and then refreshes the area, which also
    // renews what the render settings hand out. No render is requested on the way. The value 0.25
    // differs from the 0.5 of WriteCube, so a test can tell which LUT is in use.
    void LoadLUT(int n = 3)
    {
        const std::vector<float> lattice = Grey(n, 0.25f);
        m_Dock->lutModel().setLUT(n, lattice.data(), QStringLiteral("Grau"));
        m_Dock->updateLUTArea();
    }

    void WriteCube(const QString& path, int n = 2)
    {
        const std::vector<float> lattice = Grey(n, 0.5f);
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(cube::WriteFile(path, n, QStringLiteral("t"), lattice.data()));
    }

    // The database entries as the list shows them. Items 0 and 1 are not entries, so the count
    // starts at 2, and an empty database gives an empty list.
    QStringList Entries() const
    {
        QStringList items;
        for (int i = 2; i < m_Dock->m_pLUTComboBox->count(); ++i) items << m_Dock->m_pLUTComboBox->itemText(i);
        return items;
    }

    QTemporaryDir m_Home;
    QByteArray m_OldHome;
    std::unique_ptr<HDRPostProcessingDockWidget> m_Dock;
};

TEST_F(LUTArea, SectionResetButtonsFollowTheirSliders)
{
    const struct {
        const char* slider;
        // Pointers to members let a row name its button and its slot before a dock is involved;
        // they are bound to the dock inside the loop.
        QPushButton* HDRPostProcessingDockWidget::*reset;
        void (HDRPostProcessingDockWidget::*resetSlot)();
    } cases[] = {
        {"Contrast", &HDRPostProcessingDockWidget::m_pLUTResetParameterButton,
         &HDRPostProcessingDockWidget::lutResetParameterButtonClicked},
        {"BalanceLightRed", &HDRPostProcessingDockWidget::m_pLUTResetBalanceButton,
         &HDRPostProcessingDockWidget::lutResetBalanceButtonClicked},
        {"ColortoneCyanV", &HDRPostProcessingDockWidget::m_pLUTResetColortoneButton,
         &HDRPostProcessingDockWidget::lutResetColortoneButtonClicked},
        {"ProtectSky", &HDRPostProcessingDockWidget::m_pLUTResetProtectButton,
         &HDRPostProcessingDockWidget::lutResetProtectButtonClicked},
    };
    HDRPostProcessingDockWidget& dock = *m_Dock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        // The position in lut::Sliders() is also the index that lutSlider() takes, so the name is
        // turned into that position first.
        int s = 0;
        while (std::string(lut::Sliders()[size_t(s)].name) != c.slider) ++s;
        HDRSlider* slider = dock.lutSlider(s);
        QPushButton* reset = dock.*c.reset;
        EXPECT_FALSE(reset->isEnabled());
        slider->setValueSilent(slider->defaultValue() + 1);  // one unit: at least 0.001 of the range
        // The slider was moved silently, so the refresh that enables the button is called by hand.
        dock.updateLUTArea();
        EXPECT_TRUE(reset->isEnabled());
        (dock.*c.resetSlot)();
        // The slot alone has to restore the slider and disable the button; no refresh is called
        // between it and these checks.
        EXPECT_EQ(slider->value(), slider->defaultValue());
        EXPECT_FALSE(reset->isEnabled());
    }
}

TEST_F(LUTArea, ColortoneResetGoesBackToHSLAndTheColourSpaceCountsAsAMove)
{
    HDRPostProcessingDockWidget& dock = *m_Dock;
    dock.m_pLUTColortoneColorspaceComboBox->setCurrentIndex(1);  // HSV, through its slot
    EXPECT_EQ(dock.getLUTColortoneColorspace(), 1);
    // No slider has moved here, so the button is enabled by the colour space alone.
    EXPECT_TRUE(dock.m_pLUTResetColortoneButton->isEnabled());
    dock.lutResetColortoneButtonClicked();
    EXPECT_EQ(dock.m_pLUTColortoneColorspaceComboBox->currentIndex(), 0);
    EXPECT_FALSE(dock.m_pLUTResetColortoneButton->isEnabled());
}

TEST_F(LUTArea, ButtonsShowByWhetherALUTIsPresent)
{
    HDRPostProcessingDockWidget& dock = *m_Dock;
    // The dock is never shown in this test, so isVisible() would be false for all of these
    // buttons. isHidden() reports whether a button itself was hidden.
    EXPECT_FALSE(dock.m_pLUTSetDatabaseFolderButton->isHidden());
    EXPECT_TRUE(dock.m_pLUTAddDatabaseButton->isHidden());
    EXPECT_TRUE(dock.m_pLUTDelDatabaseButton->isHidden());
    EXPECT_FALSE(dock.m_pLUTResetButton->isEnabled());

    LoadLUT();
    EXPECT_TRUE(dock.m_pLUTSetDatabaseFolderButton->isHidden());
    EXPECT_FALSE(dock.m_pLUTAddDatabaseButton->isHidden());
    EXPECT_FALSE(dock.m_pLUTDelDatabaseButton->isHidden());
    EXPECT_FALSE(dock.m_pLUTDelDatabaseButton->isEnabled());  // no database entry selected
    EXPECT_TRUE(dock.m_pLUTResetButton->isEnabled());
    EXPECT_TRUE(dock.m_pLUTPrevImageButton->isHidden());  // not made from an image

    // Just the parent folder is made here; the Lut folder below it is left to the dock.
    QDir(m_Home.path()).mkdir(QStringLiteral("BrimvaleData"));
    // The return value is the name under which the entry was stored, and empty if it was refused.
    ASSERT_FALSE(dock.addLUTDatabaseEntry(QStringLiteral("Eintrag")).isEmpty());
    // Saving also selects the new entry, which is what enables the delete button that was disabled
    // a moment ago.
    EXPECT_GE(dock.m_pLUTComboBox->currentIndex(), 2);
    EXPECT_TRUE(dock.m_pLUTDelDatabaseButton->isEnabled());

    // The reset clears the LUT in use and the selection together, which brings back the buttons of
    // the empty area.
    dock.lutResetButtonClicked();
    EXPECT_EQ(dock.getLUTSize(), 0);
    EXPECT_EQ(dock.m_pLUTComboBox->currentIndex(), 0);
    EXPECT_FALSE(dock.m_pLUTSetDatabaseFolderButton->isHidden());
}

TEST_F(LUTArea, RenderSettingsCarryTheStateOfTheLastChange)
{
    HDRPostProcessingDockWidget& dock = *m_Dock;
    QSignalSpy renders(&dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    EXPECT_EQ(dock.renderSettings().lut, nullptr);  // no LUT
    // The switch and the LUT are independent: the area counts as active even while there is no LUT
    // to apply.
    EXPECT_TRUE(dock.renderSettings().lutActive);
    LoadLUT(4);
    // Held until after the next change, so that the old and the new snapshot can be compared.
    const auto first = dock.renderSettings().lut;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size, 4);

    dock.m_pLUTBrightnessSlider->setValueSilent(30);
    dock.lutBrightnessSliderChanged();
    const auto second = dock.renderSettings().lut;
    // The pointers are compared, not the contents: a change has to produce a new object, because
    // editing the old one would alter a render that is still using it.
    ASSERT_NE(second, first);
    // The brightness slider is number 1 in the settings. Its value 30 arrives as 0.65, against 0.5
    // for the untouched slider in the first snapshot.
    EXPECT_FLOAT_EQ(second->settings.sliders[1], 0.65f);
    EXPECT_FLOAT_EQ(first->settings.sliders[1], 0.5f);  // a render holding the old snapshot keeps it
    // The one request comes from the slot. Neither LoadLUT nor the silent move asks for a render.
    EXPECT_EQ(renders.count(), 1);

    dock.m_pLUTLayerComboBox->setCurrentIndex(3);  // through its slot
    EXPECT_EQ(dock.renderSettings().lut->settings.layerMode, dock.getLUTLayerMode());
    EXPECT_EQ(renders.count(), 2);

    dock.m_pLUTActiveButton->click();
    EXPECT_FALSE(dock.isLUTActive());
    EXPECT_FALSE(dock.renderSettings().lutActive);
    EXPECT_EQ(renders.count(), 3);
}

TEST_F(LUTArea, BlendModeListStartsWithNormalAndKeepsTheEngineGroups)
{
    QComboBox combo;
    m_Dock->fillBlendModeComboBox(&combo);
    // Asserted, because the loop below uses the item number as an index into
    // MP_blendModeListOrder.
    ASSERT_EQ(combo.count(), MP_BLENDMODE_LIST_LENGTH);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Blendmode Normal"));
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    for (int i = 0; i < combo.count(); ++i) {
        const int mode = MP_blendModeListOrder[i];
        // Separators take up rows, so a row number is not a mode and the mode has to come from the
        // item data. A separator is tested with isValid() because toInt() on an empty QVariant
        // gives 0, the same number as Normal.
        if (mode == MP_BLENDMODE_SEPARATOR)
            EXPECT_FALSE(combo.itemData(i).isValid()) << i;
        else
            EXPECT_EQ(combo.itemData(i).toInt(), mode) << i;
    }
}

TEST_F(LUTArea, ExportSuggestsTheTitleOrMyLUTStyle)
{
    // Without a LUT there is no title either, and the fixed name steps in.
    EXPECT_EQ(m_Dock->lutSaveSuggestedName(), QStringLiteral("My LUT style"));
    LoadLUT();
    EXPECT_EQ(m_Dock->lutSaveSuggestedName(), QStringLiteral("Grau"));
    m_Dock->m_pLUTSaturationSlider->setValueSilent(50);
    const QString path = m_Home.filePath(QStringLiteral("export.cube"));
    ASSERT_TRUE(m_Dock->saveLUTTo(path));
    // The export is read back with the project's own reader. The size 3 is the default of LoadLUT
    // and the title is the one it sets.
    const cube::SReadResult read = cube::ReadFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.sizeFound, 3);
    EXPECT_EQ(read.title, QStringLiteral("Grau"));
}

TEST_F(LUTArea, DatabaseStartsInTheDefaultFolderAndCreatesIt)
{
    const QString folder = m_Home.path() + QStringLiteral("/BrimvaleData/Lut/");
    EXPECT_EQ(m_Dock->getLUTDatabaseFolder(), folder);
    EXPECT_EQ(m_Dock->getLUTDatabaseDefaultFolder(), folder);
    QDir(m_Home.path()).mkdir(QStringLiteral("BrimvaleData"));
    LoadLUT();
    EXPECT_EQ(m_Dock->addLUTDatabaseEntry(QStringLiteral("Erster")), QStringLiteral("Erster"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Erster.cube")));
    // Working in the default folder stores no path; the ini file is written when a folder is set
    // explicitly.
    EXPECT_FALSE(QFile::exists(m_Home.filePath(QStringLiteral("user/lutdatabasepath.ini"))));
}

TEST_F(LUTArea, DatabaseListsCubeFilesByCharacterCode)
{
    QTemporaryDir folder;
    // The names cover an extension in capitals, a doubled extension, and two names that differ
    // only in case.
    for (const char* name : {"b.cube", "A.CUBE", "a.cube", "x.cube.cube", "Zeta.cube"})
        WriteCube(folder.filePath(QString::fromLatin1(name)));
    QFile text(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    // Six files lie in the folder and five count, since notes.txt has another extension.
    EXPECT_EQ(m_Dock->applyLUTDatabaseFolder(folder.path()), 5);
    // Capitals come first because their codes are lower: "Z" is 90 and "a" is 97, so "Zeta" stands
    // before "a". "x.cube.cube" is listed as "x", not as "x.cube".
    EXPECT_EQ(Entries(), QStringList({"A", "Zeta", "a", "b", "x"}));
    EXPECT_EQ(m_Dock->m_pLUTComboBox->itemText(0), QStringLiteral("LUT nichts ausgewählt"));

    QTemporaryDir empty;
    EXPECT_EQ(m_Dock->applyLUTDatabaseFolder(empty.path()), 0);
}

// Covers both sides of the rule: a path without a trailing slash gets one, and a path that has one
// does not get a second. Backslashes are turned into slashes before the path is stored.
TEST_F(LUTArea, DatabaseFolderIsStoredWithSlashesAndOneTrailingSlash)
{
    m_Dock->setLUTDatabaseFolder(QStringLiteral("C:\\Daten\\Looks"));
    QSettings ini(m_Home.filePath(QStringLiteral("user/lutdatabasepath.ini")), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("LUTDatabasePath")).toString(), QStringLiteral("C:/Daten/Looks/"));
    EXPECT_EQ(m_Dock->getLUTDatabaseFolder(), QStringLiteral("C:/Daten/Looks/"));
    m_Dock->setLUTDatabaseFolder(QStringLiteral("/data/looks/"));
    EXPECT_EQ(m_Dock->getLUTDatabaseFolder(), QStringLiteral("/data/looks/"));
}

TEST_F(LUTArea, ChoosingEntriesLoadsThemAndTheFirstTwoItemsDoNothing)
{
    QTemporaryDir folder;
    WriteCube(folder.filePath(QStringLiteral("Klein.cube")), 2);
    WriteCube(folder.filePath(QStringLiteral("Mittel.cube")), 5);
    m_Dock->applyLUTDatabaseFolder(folder.path());
    // Size 3 differs from both files, which have 2 and 5, so the size alone tells which LUT is in
    // use.
    LoadLUT(3);
    QSignalSpy renders(m_Dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    for (int index : {0, 1}) {
        // The slot is called directly because a combo box sends no change signal when the index
        // set is already the current one.
        m_Dock->lutComboBoxChanged(index);
        EXPECT_EQ(m_Dock->getLUTSize(), 3) << index;
    }
    EXPECT_EQ(renders.count(), 0);

    m_Dock->m_pLUTComboBox->setCurrentIndex(3);  // "Mittel", through the slot
    EXPECT_EQ(m_Dock->getLUTSize(), 5);
    EXPECT_EQ(m_Dock->renderSettings().lut->size, 5);
    EXPECT_EQ(renders.count(), 1);

    // Acts on the current selection, still "Mittel" from the step above, and removes both the file
    // and the list item.
    m_Dock->deleteSelectedLUTDatabaseEntry();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Mittel.cube"))));
    EXPECT_EQ(Entries(), QStringList({"Klein"}));
    EXPECT_EQ(m_Dock->getLUTSize(), 5);  // the LUT in memory stays
}

// Corrected: this test used to pin a refused database entry emptying the LUT in use. The entry is refused
// with the reader's message, the LUT stays and the list goes back to "nothing chosen".
TEST_F(LUTArea, UnreadableEntryKeepsTheLUTAndSaysWhy)
{
    QTemporaryDir folder;
    QFile broken(folder.filePath(QStringLiteral("Kaputt.cube")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("LUT_3D_SIZE 99\n");
    broken.close();
    m_Dock->applyLUTDatabaseFolder(folder.path());
    LoadLUT(3);
    QString told;
    // The handler is set up before the entry is chosen, because the message box is modal and the
    // choice does not return until the box is closed.
    test_support::WhenModal([&told](QWidget* modal) {
        auto* box = qobject_cast<HDRMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        told = box->text();
        box->secondButton()->click();
    });
    m_Dock->m_pLUTComboBox->setCurrentIndex(2);
    // The message has to name the size found in the file, so a general error text would not pass.
    EXPECT_TRUE(told.contains(QStringLiteral("99"))) << told.toStdString();
    EXPECT_EQ(m_Dock->getLUTSize(), 3);
    ASSERT_NE(m_Dock->renderSettings().lut, nullptr);
    EXPECT_EQ(m_Dock->renderSettings().lut->size, 3);
    EXPECT_EQ(m_Dock->m_pLUTComboBox->currentIndex(), 0);
}

TEST_F(LUTArea, EntryNamesStayInsideTheDatabaseFolder)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("db"));
    // The database lies one level below the temporary root, so a name that climbed out with "../"
    // would leave its file in the root, where the last listing would find it.
    ASSERT_TRUE(QDir().mkdir(folder));
    m_Dock->applyLUTDatabaseFolder(folder);
    LoadLUT();
    const struct {
        const char* typed;
        const char* stored;  // empty: refused
    } cases[] = {{"../x", "x"},         {"..\\..\\y", "y"},  {"a/b", "ab"},     {".versteckt", "versteckt"},
                 {"....", ""},          {"", ""},            {"Warm Look", "Warm Look"}};
    // Separators and leading dots are dropped and the rest is kept: "../x" becomes "x" and "a/b"
    // becomes "ab". If nothing remains, as with "....", the entry is refused and the empty name
    // comes back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(m_Dock->addLUTDatabaseEntry(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored));
    }
    // Hidden files are listed too, since a file stored as ".versteckt.cube" would otherwise go
    // unnoticed on systems that hide dot files. Seven names were typed and two refused, which
    // leaves five files.
    QStringList stored = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    stored.sort();
    EXPECT_EQ(stored, QStringList({"Warm Look.cube", "ab.cube", "versteckt.cube", "x.cube", "y.cube"}));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // The same name again replaces the entry.
    m_Dock->m_pLUTContrastSlider->setValueSilent(60);
    EXPECT_EQ(m_Dock->addLUTDatabaseEntry(QStringLiteral("x")), QStringLiteral("x"));
    // The second save under the same name must not add a second list item, and it leaves that
    // entry selected.
    EXPECT_EQ(Entries().count(QStringLiteral("x")), 1);
    EXPECT_EQ(m_Dock->m_pLUTComboBox->currentText(), QStringLiteral("x"));
}

// Before: loading a file emptied the LUT first, so a refused file took the look away with it.
TEST_F(LUTArea, RefusedCubeKeepsTheActiveLUT)
{
    // The rows fail for different reasons. A size of 2 calls for 2 * 2 * 2 = 8 data lines, for
    // example, and the second row has two.
    const struct {
        const char* name;
        QByteArray text;  // empty: no file
    } cases[] = {
        {"size above 64", "LUT_3D_SIZE 99\n0 0 0\n"},
        {"too few data lines", "LUT_3D_SIZE 2\n0 0 0\n1 1 1\n"},
        {"size 0 of a panel without LUT", "TITLE \"\"\nLUT_3D_SIZE 0\n"},
        {"no size line", "0 0 0\n1 1 1\n"},
        {"missing file", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_Home.filePath(QStringLiteral("refused.cube"));
        // All rows share one path, so the file of the previous row is removed first; otherwise the
        // row for the missing file would find it.
        QFile::remove(path);
        if (!c.text.isEmpty()) {
            // The file object ends with this block, which closes it and writes its contents out
            // before the dock reads them.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.text);
        }
        // Each row starts from the same LUT, and the moved brightness slider below makes a lost
        // setting visible as well as a lost lattice.
        LoadLUT(3);
        m_Dock->m_pLUTBrightnessSlider->setValueSilent(30);
        m_Dock->lutBrightnessSliderChanged();
        const auto before = m_Dock->renderSettings().lut;
        // Created after the slider's slot has run, so the render requested by that change is not
        // counted.
        QSignalSpy renders(m_Dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
        // The checks inside the handler run only if a box appears; the flag makes a silent refusal
        // fail too.
        bool told = false;
        test_support::WhenModal([&told](QWidget* modal) {
            auto* box = qobject_cast<HDRMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            told = true;
            box->secondButton()->click();
        });
        m_Dock->loadLUTFile(path);
        EXPECT_TRUE(told);
        EXPECT_EQ(m_Dock->getLUTSize(), 3);
        EXPECT_EQ(m_Dock->lutModel().title(), QStringLiteral("Grau"));
        EXPECT_FLOAT_EQ(m_Dock->getLUT()[0], 0.25f);
        EXPECT_EQ(m_Dock->m_pLUTBrightnessSlider->value(), 30);
        // The same snapshot object is expected, not an equal one: a refused file must not even
        // cause the settings to be rebuilt.
        EXPECT_EQ(m_Dock->renderSettings().lut, before);
        EXPECT_EQ(renders.count(), 0);
    }

    // An accepted file still replaces the LUT and starts its settings afresh.
    const QString good = m_Home.filePath(QStringLiteral("good.cube"));
    WriteCube(good, 4);
    m_Dock->loadLUTFile(good);
    EXPECT_EQ(m_Dock->getLUTSize(), 4);
    EXPECT_FLOAT_EQ(m_Dock->getLUT()[0], 0.5f);
    // The slider stood at 30 from the last refused row, so the default value shows that the
    // accepted file reset it.
    EXPECT_EQ(m_Dock->m_pLUTBrightnessSlider->value(), m_Dock->m_pLUTBrightnessSlider->defaultValue());
    EXPECT_EQ(m_Dock->renderSettings().lut->size, 4);
}

// Calls the reader step directly, without the message box around it, and starts from an area that
// has just been emptied. A refusal returns false and leaves the size at 0.
TEST_F(LUTArea, RefusedFileLeavesTheAreaWithoutALUT)
{
    const QString path = m_Home.filePath(QStringLiteral("short.cube"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One data line where a size of 2 needs eight.
    file.write("LUT_3D_SIZE 2\n0 0 0\n");
    file.close();
    LoadLUT();
    m_Dock->resetLUT();
    EXPECT_FALSE(m_Dock->LoadLUTFromFile(path, m_Dock->getLUT(), false));
    EXPECT_EQ(m_Dock->getLUTSize(), 0);
    // The lattice can still be read at size 0. The first value would be 0.25 if the LUT from
    // LoadLUT had survived the reset.
    EXPECT_EQ(m_Dock->getLUT()[0], 0.0f);
}

}  // namespace
