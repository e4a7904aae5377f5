// The options window's folder and program choices, the selection and renaming of the twelve external
// editors, and the path-settings files (".pth") through which the editors are exported and imported.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <array>

#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "model/loading/dialog_memory.h"
#include "ui/options/optionswindow.h"
#include "platform/inifile.h"

namespace {

HDROptionsWindow::ProgramChooser programChooser;
HDROptionsWindow::FolderChooser folderChooser;
HDROptionsWindow::PathFileChooser pathFileChooser;
HDROptionsWindow::NameInput nameInput;

// Tests for the Unicode category of control characters, which includes tab and line breaks, so a
// text such as a path with a tab in it is refused on import.
bool HasControlCharacter(const QString& text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

}  // namespace

// Passing an empty chooser brings the real dialog back; the same holds for the three setters
// below.
void HDROptionsWindow::SetProgramChooser(ProgramChooser chooser) { programChooser = std::move(chooser); }
void HDROptionsWindow::SetFolderChooser(FolderChooser chooser) { folderChooser = std::move(chooser); }
void HDROptionsWindow::SetPathFileChooser(PathFileChooser chooser) { pathFileChooser = std::move(chooser); }
void HDROptionsWindow::SetNameInput(NameInput input) { nameInput = std::move(input); }

void HDROptionsWindow::selectPathClicked()
{
    // Row 0 is taken when the sender is none of the five buttons.
    int row = 0;
    for (int i = 0; i < 5; ++i)
        if (sender() == m_pPathSelectButton[i]) row = i;
    const QString start = m_pDefaultFolderEdits[row]->text();
    const QString folder = folderChooser ? folderChooser(start)
                                         : QFileDialog::getExistingDirectory(this, tr("Pfad auswählen"), start,
                                                                             QFileDialog::ShowDirsOnly);
    // A cancelled dialog gives an empty text, which must not wipe the folder already entered.
    if (!folder.isEmpty()) m_pDefaultFolderEdits[row]->setText(folder);
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    // Falls back to row 0 for an unknown sender, so that one editor is selected in any case.
    int row = 0;
    for (int i = 0; i < kExternalEditorSlots; ++i)
        if (sender() == m_pExternalEditorCheckBox[i]) row = i;
    // A click on the selected editor's box would clear it: exactly one box stays checked, the selected one.
    setExternalEditorIndex(row);
    anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    // Here no row is assumed: without a matching rename button the slot ends before a dialog
    // opens.
    int row = -1;
    for (int i = 0; i < kExternalEditorSlots; ++i)
        if (sender() == m_pExternalRenameButton[i]) row = i;
    if (row < 0) return;
    // The proposal is the caption of the check box, not the name field. resetPages and
    // applyClicked copy the field into the caption.
    const QString preset = m_pExternalEditorCheckBox[row]->text();
    QString name;
    bool accepted = false;
    if (nameInput) {
        accepted = nameInput(preset, &name);
    } else {
        HDRInputDialog dialog(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"), preset, tr("OK"),
                              tr("Abbrechen"));
        dialog.setStyleSheet(GUI::IsLargeScreen()
                                 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                                 : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
        // The text is fetched whatever the answer was; the test of accepted below decides whether
        // it is used.
        accepted = dialog.exec() == QDialog::Accepted;
        name = dialog.textValue();
    }
    if (!accepted) return;
    // An empty name is accepted too, and chooseProgram then treats the slot as unnamed.
    m_pExternalEditorNameEdits[row]->setText(name);
    anythingChanged();
}

void HDROptionsWindow::selectExternalClicked()
{
    // Called directly (the send-to commands): the row of the checked box.
    int row = m_iExternalEditorIndex;
    // Counting down lets the lowest checked row win. With no box checked the stored index stands.
    for (int i = kExternalEditorSlots - 1; i >= 0; --i)
        if (m_pExternalEditorCheckBox[i]->isChecked()) row = i;
    chooseProgram(row);
}

// Asks for the program of one row and fills its path field, and its name field if the slot has no
// name yet. A row out of range or a cancelled dialog changes nothing.
void HDROptionsWindow::chooseProgram(int row)
{
    if (row < 0 || row >= kExternalEditorSlots) return;
    QLineEdit* field = m_pExternalEditorEdits[row];
    const QString start = field->text();
    // Programs here have no common ending, so the dialog lists every file; the send checks the choice.
    const QString path = programChooser ? programChooser(start)
                                        : QFileDialog::getOpenFileName(this, tr("Programm auswählen"), start);
    if (path.isEmpty()) return;
    // An unnamed slot ("---" or nothing) takes the program's name.
    const QString name = m_pExternalEditorNameEdits[row]->text();
    // Only the last ending is dropped, so "tool.v2.exe" names the slot "tool.v2". A name the user
    // gave is kept when the program changes.
    if (name.isEmpty() || name == QLatin1String("---"))
        m_pExternalEditorNameEdits[row]->setText(QFileInfo(path).completeBaseName());
    // The change handling empties the field again when the path is this program itself.
    field->setText(QDir::toNativeSeparators(path));
}

// The preset folder goes first; without one, the place remembered under the dialog key, which a
// successful export writes.
QString HDROptionsWindow::pathFileFolder() const
{
    const QString presets = presetPath();
    if (!presets.isEmpty()) return presets;
    return dialog_memory::GetLastDialogValue(Program::UserDataFolder(), QLatin1String(dialog_memory::kDialogPathKey));
}

void HDROptionsWindow::exportExternalPathesClicked()
{
    const QString proposed = pathFileFolder() + QLatin1Char('/') + tr("My Path Export Filename");
    const QString filter = QStringLiteral(".pth (*.pth)");
    QString selected = filter;
    const QString path = pathFileChooser ? pathFileChooser(true, proposed)
                                         : QFileDialog::getSaveFileName(this, tr("Pfad-Einstellungen speichern"),
                                                                        proposed, filter, &selected);
    if (path.isEmpty()) return;
    // The keys are those of options.ini, built by the same two functions, so a renamed key affects
    // the options and the exported files alike.
    const bool written = platform::WriteIniFile(
        path,
        [this](QSettings& file) {
            // The fields are written as they stand, including changes that have not been applied
            // yet. Empty paths are written too, and on import they clear the field of their row.
            for (int i = 0; i < kExternalEditorSlots; ++i)
                file.setValue(ExternalEditorPathKey(i), m_pExternalEditorEdits[i]->text());
            for (int i = 0; i < kExternalEditorSlots; ++i)
                file.setValue(ExternalEditorNameKey(i), m_pExternalEditorNameEdits[i]->text());
            return true;
        },
        platform::EIniWrite::kReplace);
    if (!written) {
        notice(tr("Die Pfad-Einstellungen konnten nicht gespeichert werden."));
        return;
    }
    // Reached only after a successful write, so a cancelled or failed export leaves the remembered
    // place as it was.
    dialog_memory::SetLastDialogValue(Program::UserDataFolder(), path, QLatin1String(dialog_memory::kDialogPathKey),
                                      true);
}

void HDROptionsWindow::importExternalPathesClicked()
{
    const QString proposed = pathFileFolder() + QLatin1Char('/') + tr("My Path Export Filename");
    const QString filter = QStringLiteral(".pth (*.pth)");
    QString selected = filter;
    const QString path = pathFileChooser ? pathFileChooser(false, proposed)
                                         : QFileDialog::getOpenFileName(this, tr("Pfad-Einstellungen importieren"),
                                                                        proposed, filter, &selected);
    if (path.isEmpty()) return;

    // The file is read whole and checked before any field changes; it is outside input.
    struct SEntry {
        // Tells a missing key from an empty value: a missing one leaves its field alone (except
        // the path of row 0), an empty one clears it.
        bool present = false;
        QString value;
    };
    std::array<SEntry, kExternalEditorSlots> paths;
    std::array<SEntry, kExternalEditorSlots> names;
    // The size is tested before QSettings opens the file, so an oversized one is never parsed.
    bool valid = QFileInfo(path).isFile() && QFileInfo(path).size() <= kMaxPathFileBytes;
    if (valid) {
        QSettings file(path, QSettings::IniFormat);
        // A readable INI file is not enough; without an "external" group it holds no editors and
        // is refused.
        valid = file.status() == QSettings::NoError && file.childGroups().contains(QStringLiteral("external"));
        for (int i = 0; valid && i < kExternalEditorSlots; ++i) {
            // Each row gives two pairs of key and target, path and name, so both go through the
            // same checks.
            for (auto [key, entry] : {std::pair{ExternalEditorPathKey(i), &paths[size_t(i)]},
                                      std::pair{ExternalEditorNameKey(i), &names[size_t(i)]}}) {
                // A missing key is allowed, so a file may carry just some of the rows.
                if (!file.contains(key)) continue;
                const QVariant value = file.value(key);
                // QSettings reads an unquoted value with commas as a list of strings, not as one
                // string, and that fails here. One bad value rejects the whole file: the break
                // leaves the pair loop and the cleared flag ends the row loop.
                if (value.typeId() != QMetaType::QString || HasControlCharacter(value.toString())) {
                    valid = false;
                    break;
                }
                entry->present = true;
                // Cut to what the path field can hold; the name is cut to that same length.
                entry->value = value.toString().left(m_pExternalEditorEdits[i]->maxLength());
            }
        }
    }
    // Up to here just the local arrays were filled, so returning leaves the window as it was.
    if (!valid) {
        notice(tr("Die Datei enthält keine Pfad-Einstellungen; nichts wurde geändert."));
        return;
    }
    // Row 0's program is always taken, so a file without it empties that field.
    for (int i = 0; i < kExternalEditorSlots; ++i)
        if (i == 0 || paths[size_t(i)].present) m_pExternalEditorEdits[i]->setText(paths[size_t(i)].value);
    // The names follow the paths, so a name from the file stands over anything that setting the
    // path may have put there.
    for (int i = 0; i < kExternalEditorSlots; ++i)
        if (names[size_t(i)].present) m_pExternalEditorNameEdits[i]->setText(names[size_t(i)].value);
    // The import fills the fields; applyClicked is what stores them in options.ini.
    anythingChanged();
}
