// The external editors: selection, renaming, the program and folder choices and the path-settings files,
// hostile ones included.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "tests/ui/options/options_support.h"

using options_test::OptionsScope;

namespace {

// Replaces the whole content, so a short case keeps no tail of a longer one before it. ASSERT_TRUE
// needs a void function and on failure leaves just this helper, while the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Returns the row of the one checked box, -1 if none is checked and -2 if several are, so a
// comparison with a row number also proves that the choice is exclusive.
int CheckedRow(const HDROptionsWindow& window)
{
    int row = -1;
    for (int i = 0; i < HDROptionsWindow::kExternalEditorSlots; ++i) {
        if (!window.m_pExternalEditorCheckBox[i]->isChecked()) continue;
        if (row >= 0) return -2;  // more than one
        row = i;
    }
    return row;
}

}  // namespace

TEST(OptionsWindowEditors, ExportThenImportRestoresEveryPathAndName)
{
    OptionsScope scope;
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/editors.pth");
    // Export and import both get this one path, as the first argument is ignored. The lambda
    // refers to the local string; the scope's destructor takes the chooser out again before
    // another test can call it.
    HDROptionsWindow::SetPathFileChooser([&file](bool, const QString&) { return file; });
    HDROptionsWindow window;
    for (int i = 0; i < HDROptionsWindow::kExternalEditorSlots; ++i) {
        // Path and name carry the row number, so two rows exchanged on the way through the file
        // would be noticed.
        window.m_pExternalEditorEdits[i]->setText(QStringLiteral("/opt/tool%1/run").arg(i));
        window.m_pExternalEditorNameEdits[i]->setText(QStringLiteral("Tool %1").arg(i));
    }
    window.m_pExportExternalPathes->click();
    ASSERT_TRUE(QFile::exists(file));
    for (int i = 0; i < HDROptionsWindow::kExternalEditorSlots; ++i) {
        // Every row is overwritten, otherwise an import that did nothing would pass the comparison
        // below.
        window.m_pExternalEditorEdits[i]->clear();
        window.m_pExternalEditorNameEdits[i]->setText(QStringLiteral("---"));
    }
    window.m_pImportExternalPathes->click();
    for (int i = 0; i < HDROptionsWindow::kExternalEditorSlots; ++i) {
        EXPECT_EQ(window.m_pExternalEditorEdits[i]->text(), QStringLiteral("/opt/tool%1/run").arg(i));
        // The name is read from the check box rather than from the name edit, which covers the
        // step from the edit to the label too.
        EXPECT_EQ(window.m_pExternalEditorCheckBox[i]->text(), QStringLiteral("Tool %1").arg(i));
    }
    // Imported values are data until applied.
    EXPECT_EQ(scope.Value("external/editor5").toString(), QString());

    // A file of names only empties row 0's program and renames.
    WriteBytes(file, "[external]\neditorname=Erster\neditorname7=Siebter\n");
    window.m_pImportExternalPathes->click();
    // Numbered keys count from one and row 0 has no number, so "editorname" is row 0 and
    // "editorname7" is row 6. Both rows 0 and 1 lack a program in this file, yet only row 0 is
    // emptied; row 1 keeps its path.
    EXPECT_TRUE(window.m_pExternalEditorEdits[0]->text().isEmpty());
    EXPECT_EQ(window.m_pExternalEditorEdits[1]->text(), QStringLiteral("/opt/tool1/run"));
    EXPECT_EQ(window.m_pExternalEditorCheckBox[0]->text(), QStringLiteral("Erster"));
    EXPECT_EQ(window.m_pExternalEditorCheckBox[6]->text(), QStringLiteral("Siebter"));
    EXPECT_TRUE(scope.TakeNotices().isEmpty());
}

TEST(OptionsWindowEditors, HostilePathFilesChangeNothing)
{
    OptionsScope scope;
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/in.pth");
    HDROptionsWindow::SetPathFileChooser([&file](bool, const QString&) { return file; });
    HDROptionsWindow window;
    // A path that appears in none of the cases, so any value taken from a file shows up.
    window.m_pExternalEditorEdits[0]->setText(QStringLiteral("/opt/keep/run"));
    QByteArray random(4096, 0);
    // The global generator gives other bytes in each run.
    for (char& c : random) c = char(QRandomGenerator::global()->bounded(256));
    // The file begins with a valid section and path, so reading just its head would leave
    // "/opt/big" in row 0.
    QByteArray big = "[external]\neditor=/opt/big\n";
    big += QByteArray(1 << 20, 'x');
    // In the first control character case the file holds a backslash and a "t", the INI escape for
    // a tab; in the second the byte 0x01 stands in the name itself. The last case has no program
    // key, which in an accepted file would empty row 0, so the kept path shows that the file is
    // refused as a whole.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"random bytes", random},
                 {"1 MiB", big},
                 {"no section", "[other]\neditor=/opt/x\n"},
                 {"control character", "[external]\neditor=/opt/a\\tb\neditorname=x\n"},
                 {"control character in a name", QByteArray("[external]\neditorname=a\x01z\n")}};
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        window.m_pImportExternalPathes->click();
        EXPECT_EQ(window.m_pExternalEditorEdits[0]->text(), QStringLiteral("/opt/keep/run")) << c.what;
        EXPECT_EQ(window.m_pExternalEditorNameEdits[0]->text(), QStringLiteral("Bildbearbeiter")) << c.what;
        // Exactly one notice per file. Taking it here also empties the list for the next case.
        EXPECT_EQ(scope.TakeNotices().size(), 1) << c.what;
    }
}

TEST(OptionsWindowEditors, SelectionRenamingAndChoices)
{
    OptionsScope scope;
    HDROptionsWindow window;
    // selectExternalClicked has no row argument and works on the selected editor, so row 5 is
    // selected first.
    window.setExternalEditorIndex(5);
    QString start;
    HDROptionsWindow::SetProgramChooser([&start](const QString& from) {
        // Keeps what the window passes as the starting point, which must be the path already in
        // the row.
        start = from;
        return QStringLiteral("/usr/bin/gimp");
    });
    window.m_pExternalEditorEdits[5]->setText(QStringLiteral("/usr/bin/old"));
    window.selectExternalClicked();
    EXPECT_EQ(start, QStringLiteral("/usr/bin/old"));
    EXPECT_EQ(window.m_pExternalEditorEdits[5]->text(), QStringLiteral("/usr/bin/gimp"));
    // The choice must reach the selected row and leave the first one alone.
    EXPECT_EQ(window.m_pExternalEditorEdits[0]->text(), QString());

    // A click on the selected editor's box keeps exactly that box checked.
    window.m_pExternalEditorCheckBox[5]->click();
    EXPECT_EQ(CheckedRow(window), 5);
    EXPECT_EQ(window.externalEditorIndex(), 5);
    // A click on another row moves the selection there and clears row 5.
    window.m_pExternalEditorCheckBox[2]->click();
    EXPECT_EQ(CheckedRow(window), 2);

    // Stands for a user who clears the offered name and confirms. The true result means accepted,
    // so the empty name is taken and the old "---" does not return.
    HDROptionsWindow::SetNameInput([](const QString& preset, QString* name) {
        EXPECT_EQ(preset, QStringLiteral("---"));
        name->clear();
        return true;
    });
    window.m_pExternalRenameButton[7]->click();
    EXPECT_EQ(window.m_pExternalEditorCheckBox[7]->text(), QString());
    window.applyClicked();
    // Row 7 is stored under the number 8.
    EXPECT_EQ(scope.Value("external/editorname8").toString(), QString());

    HDROptionsWindow::SetFolderChooser([](const QString&) { return QStringLiteral("/data/results"); });
    window.m_pPathSelectButton[3]->click();
    EXPECT_EQ(window.m_pDefaultFolderEdits[3]->text(), QStringLiteral("/data/results"));
    // An empty result stands for a cancelled folder dialog, and the field has to keep the folder
    // chosen before.
    HDROptionsWindow::SetFolderChooser([](const QString&) { return QString(); });
    window.m_pPathSelectButton[3]->click();
    EXPECT_EQ(window.m_pDefaultFolderEdits[3]->text(), QStringLiteral("/data/results"));
}
