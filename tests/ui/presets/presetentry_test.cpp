// The preset entry: which buttons a preset shows, the favourites file, and the actions that ask the user
// for a name or tag.
#include <gtest/gtest.h>

#include <QDir>
#include <QInputDialog>
#include <QSignalSpy>

#include "gui/kit/buttons.h"
#include "model/postprocessing/postprocessing.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "tests/ui/presets/presets_test_support.h"
#include "ui/presets/presetentry.h"

using namespace presets_test;

namespace {

// Exercises the preset entry widget on real files in the user folder of a TempHome object. Most
// tests write a preset, let setPresetFile() load it and then work through the entry's buttons,
// while the favourites functions are static and are also tested without a widget. A click that
// asks for text needs AnswerText() called before it, since the dialog runs inside the click.
// Outcomes are checked in the widget's state, in emitted signals and in the files, often by
// loading the preset into a second object.
class PresetEntry : public ::testing::Test {
protected:
    // The user folder must exist before a test writes a preset into it. Each test has its own
    // fixture object and so its own home.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(home.UserFolder())); }
    QString UserFile(const QString& name) const { return home.UserFolder() + QLatin1Char('/') + name; }
    test_support::TempHome home;
};

// Answers the next text question with text (or cancels it when text is null).
void AnswerText(const QString& text, QString* proposed = nullptr)
{
    // The handler runs after AnswerText() has returned, so text is captured by copy. The pointer
    // proposed is copied too, and the string it points to must live until the dialog has been
    // answered.
    test_support::WhenModal([text, proposed](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        // Inside the lambda a failed ASSERT_NE leaves the handler, not the whole test; it keeps
        // the lines below from using a null pointer.
        ASSERT_NE(dialog, nullptr);
        // Read before setTextValue() below replaces the proposal.
        if (proposed != nullptr) *proposed = dialog->textValue();
        // Null and empty differ here: QString() cancels the dialog, while QStringLiteral("") is
        // not null and is accepted as an empty answer.
        if (text.isNull()) {
            dialog->reject();
        } else {
            dialog->setTextValue(text);
            dialog->accept();
        }
    });
}

}  // namespace

TEST_F(PresetEntry, OnlyTheLowerCaseMarkerMakesAUserPresetWithItsButtons)
{
    // The same content is written under three names, so the file name alone decides: "vu" makes a
    // user preset, while "VU" and "v3" do not.
    struct Case {
        const char* name;
        bool user;
    } cases[] = {{"quorrelpp_vu_000000.ini", true}, {"quorrelpp_VU_000000.ini", false}, {"quorrelpp_v3_a.ini", false}};
    for (const Case& c : cases) {
        const QString path = UserFile(QLatin1String(c.name));
        WritePreset(path, QStringLiteral("user"), QStringLiteral("Mine"));
        // With true the entry creates the four user buttons and hides them if they do not apply;
        // with false their getters return null.
        HDRPresetGroupBox entry(nullptr, true);
        entry.setPresetFile(path);
        EXPECT_EQ(entry.isUser(), c.user) << c.name;
        // isHidden() tells whether a button itself was hidden. isVisible() would be false for all
        // of them, because the entry is never shown.
        for (GUI::CPushButton* button : {entry.saveButton(), entry.renameButton(), entry.deleteButton(), entry.searchTagButton()})
            EXPECT_EQ(!button->isHidden(), c.user) << c.name;
        EXPECT_FALSE(entry.copyButton()->isHidden());
        EXPECT_FALSE(entry.resetButton()->isHidden());
        // Nothing has been changed since loading, so there is nothing to reset or to save.
        EXPECT_FALSE(entry.resetButton()->isEnabled());
        EXPECT_FALSE(entry.saveButton()->isEnabled());
        EXPECT_EQ(entry.title(), QStringLiteral("user Mine"));
        // The first two names differ in letter case alone and mean one file on a file system that
        // ignores case, so no round leaves its file behind.
        QFile::remove(path);
    }
}

TEST_F(PresetEntry, WithoutUserButtonsASystemEntryHasNoneToShowOrHide)
{
    const QString path = UserFile(QStringLiteral("quorrelpp_vu_000003.ini"));
    WritePreset(path, QStringLiteral("vintage"), QStringLiteral("Alt"));
    HDRPresetGroupBox entry(nullptr, false);
    entry.setPresetFile(path);
    // The file name makes this a user preset, although its category is "vintage" and the entry was
    // built without user buttons.
    EXPECT_TRUE(entry.isUser());
    EXPECT_EQ(entry.saveButton(), nullptr);
    EXPECT_EQ(entry.renameButton(), nullptr);
    EXPECT_EQ(entry.deleteButton(), nullptr);
    EXPECT_EQ(entry.searchTagButton(), nullptr);
    // The changed state has to work while the save button's pointer is null.
    entry.setChangedState(true);
    EXPECT_TRUE(entry.isChanged());
    entry.hideButtons();
    EXPECT_TRUE(entry.favouriteButton()->isHidden());
    EXPECT_TRUE(entry.copyButton()->isHidden());
}

TEST_F(PresetEntry, FavouritesMatchIgnoringCaseButAreRemovedOnlyInExactCase)
{
    // This path differs from the second line stored below in letter case alone, both in the folder
    // and in the file name.
    const QString path = QStringLiteral("/presets/Quorrelpp_v3_a.ini");
    // CR LF and LF lines are both read.
    WriteBytes(HDRPresetGroupBox::FavouritesFilePath(), "/other.ini\r\n/PRESETS/quorrelpp_v3_a.ini\n");
    EXPECT_TRUE(HDRPresetGroupBox::isFavourite(path));
    // "/other" is just the beginning of a stored line; a match needs the whole line.
    EXPECT_FALSE(HDRPresetGroupBox::isFavourite(QStringLiteral("/other")));

    ASSERT_TRUE(HDRPresetGroupBox::setFavourite(true, path));  // listed already, ignoring case
    // Adding a path that matches a line apart from case leaves the list at two entries in their
    // stored spelling, and the CR of the first line is not part of its entry.
    EXPECT_EQ(HDRPresetGroupBox::ReadFavourites(),
              QStringList({QStringLiteral("/other.ini"), QStringLiteral("/PRESETS/quorrelpp_v3_a.ini")}));
    // Finding nothing to remove still counts as success, so the return value does not tell whether
    // a line was dropped.
    ASSERT_TRUE(HDRPresetGroupBox::setFavourite(false, path));  // no line in exact case: the other stays
    EXPECT_TRUE(HDRPresetGroupBox::isFavourite(path));
    ASSERT_TRUE(HDRPresetGroupBox::setFavourite(false, QStringLiteral("/PRESETS/quorrelpp_v3_a.ini")));
    ASSERT_TRUE(HDRPresetGroupBox::setFavourite(true, QStringLiteral("/new.ini")));
    // The rewritten file keeps the remaining line first, appends the new one and ends both with a
    // plain LF, so the CR read earlier is gone.
    EXPECT_EQ(FileBytes(HDRPresetGroupBox::FavouritesFilePath()), QByteArray("/other.ini\n/new.ini\n"));
}

TEST_F(PresetEntry, FavouriteButtonFollowsTheFileAndAClickWritesIt)
{
    const QString path = UserFile(QStringLiteral("quorrelpp_vu_000000.ini"));
    WritePreset(path, QStringLiteral("user"), QStringLiteral("Mine"));
    HDRPresetGroupBox entry(nullptr, true);
    entry.setPresetFile(path);
    EXPECT_FALSE(entry.favouriteButton()->isChecked());
    EXPECT_FALSE(QFile::exists(HDRPresetGroupBox::FavouritesFilePath())) << "reading the state writes nothing";
    // The spy has to be connected before the click, or the signal would be missed.
    QSignalSpy changed(&entry, &HDRPresetGroupBox::favouritePresetClicked);
    entry.favouriteButton()->click();
    EXPECT_TRUE(HDRPresetGroupBox::isFavourite(path));
    EXPECT_EQ(changed.count(), 1);
    // A second entry shares no widget state with the first, so its checked button shows that the
    // state was read from the file.
    HDRPresetGroupBox again(nullptr, true);
    again.setPresetFile(path);
    EXPECT_TRUE(again.favouriteButton()->isChecked());
}

TEST_F(PresetEntry, CopyProposesTheNameWithKopieAndWritesNothingItself)
{
    const QString path = UserFile(QStringLiteral("quorrelpp_vu_000000.ini"));
    WritePreset(path, QStringLiteral("user"), QStringLiteral("Mine"));
    const QByteArray before = FileBytes(path);
    HDRPresetGroupBox entry(nullptr, true);
    entry.setPresetFile(path);
    QSignalSpy copies(&entry, &HDRPresetGroupBox::copyPresetClicked);
    QString proposed;
    AnswerText(QStringLiteral("Zweite"), &proposed);
    entry.copyButton()->click();
    EXPECT_EQ(proposed, QStringLiteral("Mine (Kopie)"));
    ASSERT_EQ(copies.count(), 1);
    // The chosen name travels as argument 1 of the signal; making the copy is left to whoever
    // receives it.
    EXPECT_EQ(copies.at(0).at(1).toString(), QStringLiteral("Zweite"));
    AnswerText(QString());
    entry.copyButton()->click();
    EXPECT_EQ(copies.count(), 1) << "a cancelled question requests nothing";
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(QDir(home.UserFolder()).entryList(QDir::Files), QStringList({QStringLiteral("quorrelpp_vu_000000.ini")}));
}

TEST_F(PresetEntry, RenamingToAnEmptyTextStoresItAndTheTitleShowsTheCategoryAlone)
{
    const QString path = UserFile(QStringLiteral("quorrelpp_vu_000000.ini"));
    WritePreset(path, QStringLiteral("user"), QStringLiteral("Mine"));
    HDRPresetGroupBox entry(nullptr, true);
    entry.setPresetFile(path);
    // Marked as changed beforehand, so the check below can see that renaming clears the mark.
    entry.setChangedState(true);
    AnswerText(QStringLiteral(""));
    entry.renameButton()->click();
    // The space between category and name stays even when the name is empty: "user" + " " + "".
    EXPECT_EQ(entry.title(), QStringLiteral("user "));
    EXPECT_FALSE(entry.isChanged());
    CPostProcessing reread;
    reread.SetFilePath(path);
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.m_strDisplayName, QString());
    // Renaming must keep the rest of the preset; the operator written by WritePreset() is still in
    // the file.
    EXPECT_EQ(reread.m_Operators.size(), 1);
}

TEST_F(PresetEntry, SearchTagIsStoredAndAnnounced)
{
    const QString path = UserFile(QStringLiteral("quorrelpp_vu_000000.ini"));
    WritePreset(path, QStringLiteral("user"), QStringLiteral("Mine"));
    HDRPresetGroupBox entry(nullptr, true);
    entry.setPresetFile(path);
    QSignalSpy tags(&entry, &HDRPresetGroupBox::searchTagChanged);
    // QSettings reads an unquoted comma in an INI value as a list separator, so this tag checks
    // that the text comes back as one whole string.
    AnswerText(QStringLiteral("a & b, c"));
    entry.searchTagButton()->click();
    EXPECT_EQ(tags.count(), 1);
    EXPECT_EQ(entry.preset()->GetSearchTag(), QStringLiteral("a & b, c"));
    CPostProcessing reread;
    reread.SetFilePath(path);
    reread.Load();
    EXPECT_EQ(reread.SearchTag, QStringLiteral("a & b, c"));
}

TEST_F(PresetEntry, ReloadWithoutQuestionDiscardsChangesAppliesAndStaysHighlighted)
{
    const QString path = UserFile(QStringLiteral("quorrelpp_vu_000000.ini"));
    WritePreset(path, QStringLiteral("user"), QStringLiteral("Mine"));
    HDRPresetGroupBox entry(nullptr, true);
    entry.setPresetFile(path);
    // The operators are cleared in memory only, so the one found after the reload must have come
    // from the file.
    entry.preset()->m_Operators.clear();
    entry.setChangedState(true);
    // labelClicked is overloaded, so qOverload picks the version that carries the entry.
    QSignalSpy applied(&entry, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked));
    // No modal handler is registered here: with these arguments the reload has to finish without
    // asking, although the entry is marked as changed.
    entry.reloadClicked(true, false);
    EXPECT_EQ(entry.preset()->m_Operators.size(), 1);
    EXPECT_TRUE(entry.preset()->m_bForceUpdate);
    EXPECT_FALSE(entry.isChanged());
    EXPECT_EQ(applied.count(), 1);
    EXPECT_TRUE(entry.isHighlighted());
}

TEST_F(PresetEntry, WithoutAnImageThePreviewRendersNothing)
{
    HDRPresetGroupBox entry(nullptr, false);
    EXPECT_FALSE(HDRPresetGroupBox::HasPreviewImage());
    EXPECT_FALSE(entry.renderPreview());
    EXPECT_FALSE(entry.hasPreview());
}
