// The presets dock on three system presets and two user presets: categories, counts, search and tags,
// disabled categories, the floating layout, and the list editing with its project keys.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QMainWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "gui/kit/edits.h"
#include "model/postprocessing/postprocessing.h"
#include "tests/temp_home.h"
#include "tests/ui/presets/presets_test_support.h"
#include "ui/presets/presetsdock.h"

using namespace presets_test;

namespace {

// Positions of the category buttons, as filterButton() and clickFilterButton() take them. Button 0
// shows all presets and button 1 the user's own.
constexpr int kVintage = 4;
constexpr int kLomo = 9;
constexpr int kHolga = 8;

// Three system and two user presets on disk, listed as 0 "Alt", 1 "Braun", 2 "Bunt", 3 "Erster", 4
// "Zweiter". The dock is no member: its constructor reads the files, so a test can add or damage
// some before it builds one.
class PresetsDock : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user presets below are written into this folder, so it has to exist first.
        ASSERT_TRUE(QDir().mkpath(home.UserFolder()));
        WritePreset(system.File(QStringLiteral("quorrelpp_v3_001.ini")), QStringLiteral("vintage"), QStringLiteral("Alt"));
        // The tag holds both separators, "&" and ",", and comes back in "Erster", so the tag list
        // has something to split and duplicates to drop.
        WritePreset(system.File(QStringLiteral("quorrelpp_v3_002.ini")), QStringLiteral("vintage"), QStringLiteral("Braun"),
                    {QStringLiteral("MP_calcPixelGreyscale")}, QStringLiteral("a & b, c"));
        WritePreset(system.File(QStringLiteral("quorrelpp_v3_003.ini")), QStringLiteral("lomo"), QStringLiteral("Bunt"),
                    {QStringLiteral("MP_calcPixelVignette")}, QStringLiteral("b"));
        WritePreset(UserFile(0), QStringLiteral("user"), QStringLiteral("Erster"), {QStringLiteral("MP_calcPixelSepia")},
                    QStringLiteral("a & b, c"));
        WritePreset(UserFile(1), QStringLiteral("user"), QStringLiteral("Zweiter"));
    }
    // The number is padded to six digits: 1 gives "quorrelpp_vu_000001.ini".
    QString UserFile(int n) const { return home.UserFolder() + QString::asprintf("/quorrelpp_vu_%06i.ini", n); }
    QStringList Titles(const QList<HDRPresetGroupBox*>& boxes) const
    {
        QStringList titles;
        // Takes the name from the preset behind the entry, not from the text that the entry
        // displays.
        for (const HDRPresetGroupBox* box : boxes) titles << box->preset()->m_strDisplayName;
        return titles;
    }

    test_support::TempHome home;
    SystemFolder system;
};

}  // namespace

TEST_F(PresetsDock, ListsSystemThenUserPresetsAndCountsThemByCategory)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
    EXPECT_EQ(Titles(dock.presetGroupBoxes()),
              QStringList({"Alt", "Braun", "Bunt", "Erster", "Zweiter"}));
    EXPECT_EQ(dock.visiblePresetGroupBoxes().size(), 5);
    EXPECT_EQ(dock.filterButton(0)->text(), QStringLiteral("Alle: 5"));
    EXPECT_EQ(dock.filterButton(1)->text(), QStringLiteral("Benutzer: 2"));
    EXPECT_EQ(dock.filterButton(kVintage)->text(), QStringLiteral("Vintage: 2"));
    // A category without presets is disabled, and its button shows the bare name without a count.
    EXPECT_FALSE(dock.filterButton(kHolga)->isEnabled());
    EXPECT_EQ(dock.filterButton(kHolga)->text(), QStringLiteral("Plastiklinse"));
    EXPECT_FALSE(dock.filterButton(HDRPresetsDockWidget::kFavouritesIndex)->isEnabled());
    // Entry 0 is a system preset and entry 3 a user preset; only the latter offers the buttons for
    // user presets.
    EXPECT_FALSE(dock.presetGroupBoxes()[0]->hasUserButtons());
    EXPECT_TRUE(dock.presetGroupBoxes()[3]->hasUserButtons());
    EXPECT_EQ(dock.selectedPresetBox(), nullptr);
    // The constructor also registers the dock in the global pointer.
    EXPECT_EQ(g_pPresetsDockWidget, &dock);
}

TEST_F(PresetsDock, ChoosingACategoryEmptiesTheSearchAndSelectsItsFirstPreset)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
    // The signal is overloaded, so the wanted version must be named. This one has two arguments;
    // emissions of the version with the additional bool are not counted here.
    QSignalSpy applied(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
    dock.searchLine()->setText(QStringLiteral("b"));
    EXPECT_TRUE(dock.filterButton(0)->isChecked());
    // The search ignores case: "b" finds "Braun" and "Bunt" by title, while "Erster" is found only
    // through its tag "a & b, c".
    EXPECT_EQ(Titles(dock.visiblePresetGroupBoxes()), QStringList({"Braun", "Bunt", "Erster"})) << "title or tag";
    // The typed text equals a known tag, so the combo box follows to that tag, here index 4.
    EXPECT_EQ(dock.tagComboBox()->currentIndex(), int(dock.tagList().indexOf(QStringLiteral("b"))));

    dock.clickFilterButton(kLomo);
    EXPECT_EQ(dock.searchLine()->text(), QString());
    EXPECT_EQ(dock.tagComboBox()->currentText(), QStringLiteral("SearchTag leer"));
    EXPECT_EQ(Titles(dock.visiblePresetGroupBoxes()), QStringList({"Bunt"}));
    // Choosing the category also empties the search line; that change must not apply a preset of
    // its own, so exactly one signal is expected.
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(1).value<HDRPresetGroupBox*>(), dock.presetGroupBoxes()[2]);
    EXPECT_EQ(dock.selectedPresetBox(), dock.presetGroupBoxes()[2]);
    EXPECT_EQ(dock.checkedFilterKey(), QStringLiteral("lomo"));

    // Typing while a category is checked goes back to "Alle" without choosing another preset.
    dock.searchLine()->setText(QStringLiteral("zweit"));
    EXPECT_TRUE(dock.filterButton(0)->isChecked());
    EXPECT_EQ(Titles(dock.visiblePresetGroupBoxes()), QStringList({"Zweiter"}));
    EXPECT_EQ(applied.count(), 1);
    // "zweit" is not in the tag list, so the combo box falls back to its first item, which stands
    // for free text.
    EXPECT_EQ(dock.tagComboBox()->currentText(), QStringLiteral("SearchTag Benutzer"));
}

TEST_F(PresetsDock, SearchTagListsTheWholeTagThenEachWordOnce)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
    // The two empty strings keep the list in step with the combo box, whose first two items are no
    // tags. "Braun" then adds its whole tag and the words a, b and c; the tags of "Bunt" and
    // "Erster" add nothing new.
    EXPECT_EQ(dock.tagList(), QStringList({"", "", "a & b, c", "a", "b", "c"}));
    QStringList items;
    for (int i = 0; i < dock.tagComboBox()->count(); ++i) items << dock.tagComboBox()->itemText(i);
    EXPECT_EQ(items, QStringList({"SearchTag Benutzer", "SearchTag leer", "a & b, c", "a", "b", "c"}));
    EXPECT_EQ(dock.tagComboBox()->currentIndex(), 1);
    // Picking a tag fills the search line, which then filters. "Bunt" has only "b" as its tag and
    // does not contain the whole text, so it drops out.
    dock.tagComboBox()->setCurrentIndex(2);
    EXPECT_EQ(dock.searchLine()->text(), QStringLiteral("a & b, c"));
    EXPECT_EQ(Titles(dock.visiblePresetGroupBoxes()), QStringList({"Braun", "Erster"}));
}

TEST_F(PresetsDock, UnreadablePresetsAreHiddenOutsideEveryCountAndLeftUnchanged)
{
    // A user preset naming a kernel the catalogue lacks, and one cut off inside its first kernel name.
    WritePreset(UserFile(2), QStringLiteral("holga"), QStringLiteral("Fremd"), {QStringLiteral("MP_calcPixelNoSuchThing")});
    WritePreset(UserFile(3), QStringLiteral("holga"), QStringLiteral("Kaputt"));
    QByteArray whole = FileBytes(UserFile(3));
    // Ends the file at "MP_calcPixel". This relies on "Sepia" occurring first in the kernel name,
    // so neither the category nor the title may contain it.
    WriteBytes(UserFile(3), whole.left(whole.indexOf("Sepia")));
    // Taken before the dock exists, so the comparison at the end covers everything that loading
    // does.
    const QByteArray unknown = FileBytes(UserFile(2)), cut = FileBytes(UserFile(3));

    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
    // Failed presets keep their place in the list and count in its size of 7; only the visible
    // list and the button counts leave them out.
    ASSERT_EQ(dock.presetGroupBoxes().size(), 7);
    EXPECT_TRUE(dock.presetGroupBoxes()[5]->isLoadFailed());
    EXPECT_TRUE(dock.presetGroupBoxes()[6]->isLoadFailed());
    EXPECT_FALSE(dock.presetGroupBoxes()[4]->isLoadFailed());
    EXPECT_EQ(dock.visiblePresetGroupBoxes().size(), 5);
    EXPECT_EQ(dock.filterButton(0)->text(), QStringLiteral("Alle: 5"));
    // Both broken files name this category, yet it stays disabled as if it were empty.
    EXPECT_FALSE(dock.filterButton(kHolga)->isEnabled());
    EXPECT_EQ(dock.filterButton(kHolga)->text(), QStringLiteral("Plastiklinse"));
    EXPECT_EQ(FileBytes(UserFile(2)), unknown);
    EXPECT_EQ(FileBytes(UserFile(3)), cut);
}

TEST_F(PresetsDock, FloatingTwiceAnEntryWideShowsTwoColumnsDockedOne)
{
    auto* dock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"));
    QMainWindow window;
    // The main window becomes the dock's parent and deletes it, which is why the dock is created
    // with new and never deleted here.
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.resize(1200, 1000);
    window.show();
    const int entry = dock->presetGroupBoxes().first()->sizeHint().width();
    dock->layoutPresetGroupBoxes();
    EXPECT_EQ(dock->entryGrid()->columnCount(), 1);
    EXPECT_EQ(dock->entryGrid()->rowCount(), 5);

    dock->setFloating(true);
    // Room for two entries and 16 pixels more: with an entry width of 300 the dock becomes 616
    // wide.
    dock->resize(2 * entry + 16, 900);
    dock->layoutPresetGroupBoxes();
    EXPECT_EQ(dock->entryGrid()->columnCount(), 2);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    dock->entryGrid()->getItemPosition(dock->entryGrid()->indexOf(dock->presetGroupBoxes()[3]), &row, &column, &rowSpan,
                                       &columnSpan);
    // The grid fills row by row: entry 3 in two columns lands in row 3 / 2 = 1 and column 3 % 2 =
    // 1. Filled column by column it would be in row 0.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    for (HDRPresetGroupBox* box : dock->presetGroupBoxes()) EXPECT_TRUE(box->isVisible());
}

// ---- List editing

TEST_F(PresetsDock, NextUserPresetNumberFollowsTheLastFile)
{
    // The next number is one above the highest existing file, and gaps are not filled: without 7
    // the answer stays 42, but without 41 the highest is 40 and 41 is given again.
    struct Case {
        const char* what;
        int last;    // files 0..last exist (none for -1)
        int gone;    // this one removed (-1 none)
        int next;
    } cases[] = {{"empty folder", -1, -1, 0}, {"0 to 41", 41, -1, 42}, {"7 deleted", 41, 7, 42}, {"41 deleted", 41, 41, 41}};
    for (const Case& c : cases) {
        QTemporaryDir otherHome;
        // HOME applies to the whole process and decides which user folder the dock reads. Each
        // case gets a fresh one, and the fixture's own is put back after the loop.
        qputenv("HOME", otherHome.path().toLocal8Bit());
        const QString folder = otherHome.path() + QStringLiteral("/Quorrel 2 Pro/");
        QDir().mkpath(folder);
        // Empty files are enough, since the number is taken from the names and not from the
        // contents.
        for (int n = 0; n <= c.last; ++n)
            if (n != c.gone) WriteBytes(folder + QString::asprintf("quorrelpp_vu_%06i.ini", n), QByteArray());
        // Shares the prefix of the numbered files but has neither a number nor their extension, so
        // it must not influence the result.
        WritePreset(folder + QStringLiteral("quorrelpp_vu_notes.txt"), QStringLiteral("user"), QStringLiteral("x"));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
        EXPECT_EQ(dock.createNewPresetFilePath(), folder + QString::asprintf("quorrelpp_vu_%06i.ini", c.next)) << c.what;
    }
    qputenv("HOME", home.Path().toLocal8Bit());
}

TEST_F(PresetsDock, CopyOfAChangedPresetIsAUserPresetAndTheSourceStaysAsItWas)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
    dock.clickFilterButton(kLomo);
    HDRPresetGroupBox* source = dock.presetGroupBoxes()[2];
    // Kept to show that copying does not write the pending change back into the source file.
    const QByteArray sourceBytes = FileBytes(source->preset()->GetFilePath());
    source->preset()->m_Operators[0].Parameters[0].pfValues[0] = 0.9f;  // changed, not saved
    // Created after the category click, whose own signal would otherwise be counted too.
    QSignalSpy applied(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));

    dock.copyPresetClicked(source, QStringLiteral("Kopie von Bunt"));

    EXPECT_EQ(FileBytes(source->preset()->GetFilePath()), sourceBytes);
    EXPECT_EQ(source->preset()->TimeStamp, 1000) << "the source keeps its time stamp";
    EXPECT_EQ(source->preset()->GetCategory(), QStringLiteral("lomo"));
    EXPECT_FALSE(QFile::exists(home.UserFolder() + QStringLiteral("/temp.ini")));
    CPostProcessing copy;
    // Files 0 and 1 exist, so the copy has to be number 2. It is read from disk with a separate
    // object, which proves what was saved and not just what the dock holds.
    copy.SetFilePath(UserFile(2));
    ASSERT_TRUE(copy.Load());
    EXPECT_EQ(copy.GetCategory(), QStringLiteral("user"));
    EXPECT_EQ(copy.m_strDisplayName, QStringLiteral("Kopie von Bunt"));
    EXPECT_FLOAT_EQ(copy.m_Operators[0].Parameters[0].pfValues[0], 0.9f);
    // 1000 is the stamp WritePreset gives by default; the copy must get its own.
    EXPECT_NE(copy.TimeStamp, 1000);

    ASSERT_EQ(dock.presetGroupBoxes().size(), 6);
    HDRPresetGroupBox* added = dock.presetGroupBoxes().last();
    EXPECT_TRUE(dock.filterButton(1)->isChecked()) << "switched to the user presets";
    EXPECT_EQ(dock.searchLine()->text(), QString());
    ASSERT_EQ(applied.count(), 1) << "only the new entry is applied";
    EXPECT_EQ(applied.at(0).at(1).value<HDRPresetGroupBox*>(), added);
    EXPECT_TRUE(added->isHighlighted());
    EXPECT_EQ(dock.selectedPresetBox(), added);
}

TEST_F(PresetsDock, DeletingTheSelectedUserPresetRemovesFileAndEntryAndSelectsTheFirstShown)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
    dock.clickFilterButton(1);
    HDRPresetGroupBox* first = dock.presetGroupBoxes()[3];
    ASSERT_EQ(dock.selectedPresetBox(), first);
    QSignalSpy applied(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
    dock.deletePresetClicked(first);
    EXPECT_FALSE(QFile::exists(UserFile(0)));
    // The later entries move up, so from here on index 3 is "Zweiter" and no longer the deleted
    // preset.
    EXPECT_EQ(Titles(dock.presetGroupBoxes()), QStringList({"Alt", "Braun", "Bunt", "Zweiter"}));
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(1).value<HDRPresetGroupBox*>(), dock.presetGroupBoxes()[3]);
    // Unchanged although "Erster" carried the tag, because "Braun" still has the same one.
    EXPECT_EQ(dock.tagList(), QStringList({"", "", "a & b, c", "a", "b", "c"}));

    dock.deletePresetClicked(dock.presetGroupBoxes()[3]);  // the last user preset: back to "Alle"
    EXPECT_TRUE(dock.filterButton(0)->isChecked());
    EXPECT_FALSE(dock.filterButton(1)->isEnabled());
    // With no user file left, the numbering starts at 0 again.
    EXPECT_EQ(dock.createNewPresetFilePath(), UserFile(0));
}

TEST_F(PresetsDock, ProjectKeysRestoreSelectionButtonsAndChangedPresetsByFileName)
{
    QTemporaryDir data;
    QSettings project(data.path() + QStringLiteral("/p.ini"), QSettings::IniFormat);
    {
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
        dock.clickFilterButton(1);
        dock.presetGroupBoxes()[4]->preset()->m_Operators[0].Parameters[0].pfValues[0] = 0.75f;
        dock.presetGroupBoxes()[4]->setChangedState(true);
        dock.SaveProject(&project, data.path());
    }
    // The selection is stored as a list position. It is 3, while the changed preset is 4, so the
    // two cannot be mixed up.
    EXPECT_EQ(project.value(QStringLiteral("PresetsDock/Selected")).toInt(), 3);
    EXPECT_TRUE(project.value(QStringLiteral("Filter/Button1")).toBool());
    EXPECT_FALSE(project.value(QStringLiteral("Filter/Button0")).toBool());
    // Only the changed preset is written next to the project, under the name of its own file.
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("quorrelpp_*.ini")}),
              QStringList({QStringLiteral("quorrelpp_vu_000001.ini")}));

    // A copy of the changed preset shares its time stamp; the file name alone finds the right entry.
    QFile::copy(UserFile(1), UserFile(2));
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
    dock.LoadProject(&project, data.path());
    EXPECT_TRUE(dock.presetGroupBoxes()[3]->isApplied());
    EXPECT_EQ(dock.pendingVerticalScroll(), 0);
    EXPECT_TRUE(dock.filterButton(1)->isChecked());
    EXPECT_FALSE(dock.filterButton(0)->isChecked());
    EXPECT_TRUE(dock.presetGroupBoxes()[4]->isChanged());
    EXPECT_FLOAT_EQ(dock.presetGroupBoxes()[4]->preset()->m_Operators[0].Parameters[0].pfValues[0], 0.75f);
    // The values come from the data folder, but the entry still points to the file in the user
    // folder.
    EXPECT_EQ(dock.presetGroupBoxes()[4]->preset()->GetFilePath(), UserFile(1));
    EXPECT_FALSE(dock.presetGroupBoxes()[5]->isChanged());
    // Saving the project left the user's file at 0.4, so the copy made from it has 0.4 as well;
    // 0.75 here would mean that the wrong entry was matched.
    EXPECT_FLOAT_EQ(dock.presetGroupBoxes()[5]->preset()->m_Operators[0].Parameters[0].pfValues[0], 0.4f);
    // "Zweiter" appears twice because the copied file carries the same title.
    EXPECT_EQ(Titles(dock.visiblePresetGroupBoxes()), QStringList({"Erster", "Zweiter", "Zweiter"}));
}

TEST_F(PresetsDock, SelectedMinusOneAppliesNothingUntilThePreviewUpdateHighlightsTheFirstShown)
{
    QTemporaryDir data;
    QSettings project(data.path() + QStringLiteral("/p.ini"), QSettings::IniFormat);
    // Written by hand instead of through SaveProject: -1 means no selection, and the checked
    // vintage button leaves "Alt" and "Braun" shown.
    project.setValue(QStringLiteral("PresetsDock/Selected"), -1);
    project.setValue(QStringLiteral("Filter/Button") + QString::number(kVintage), true);
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"));
    // The version with the bool, which is true for a preview and false for the main image.
    QSignalSpy renders(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing));
    dock.LoadProject(&project, data.path());
    for (const HDRPresetGroupBox* box : dock.presetGroupBoxes()) EXPECT_FALSE(box->isApplied());
    EXPECT_EQ(dock.selectedPresetBox(), nullptr);
    // Loading alone must not render; the selection is made up for in the preview update below.
    EXPECT_EQ(renders.count(), 0);
    dock.updatePresetPreviews(1);
    EXPECT_EQ(dock.selectedPresetBox(), dock.presetGroupBoxes()[0]);
    ASSERT_EQ(renders.count(), 2);
    EXPECT_TRUE(renders.at(0).at(2).toBool()) << "its preview first";
    EXPECT_FALSE(renders.at(1).at(2).toBool()) << "then the main image";
    EXPECT_EQ(renders.at(1).at(1).value<HDRPresetGroupBox*>(), dock.presetGroupBoxes()[0]);
}
