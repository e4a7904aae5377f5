// The network database: the user's folder of networks (chosen once, kept in "nndatabasepath.ini"), the
// networks that come with the program, the chooser that loads one into the trainer, the browser that
// renders each on the current picture, and storing and deleting entries.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/services/display.h"
#include "engine/core/settings/interface.h"
#include "engine/ops/ai/network.h"
#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"
#include "ui/postprocessing/browsing.h"
#include "ui/postprocessing/folderchoice.h"
#include "ui/presets/presetsdock.h"
#include "ui/views/algorithmbrowser.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

namespace {

using D = HDRPostProcessingDockWidget;

const char kIniName[] = "nndatabasepath.ini";
const char kIniKey[] = "NNDatabasePath";
// Stored as the item data of the chooser's entries that come with the program. The user's entries
// carry 0, and the "none" item and the separators carry no data, which toInt() also turns into 0,
// so only program entries compare equal.
constexpr int kSystemEntry = 1;
// Set while the browser loads its final choice: the entry is loaded, and leaving the browser renders it.
bool g_bLoadOnly = false;

// The file name is appended without a separator, so this relies on the user data folder ending in
// one.
QString IniPath() { return Program::UserDataFolder() + QLatin1String(kIniName); }

// The description files of a folder, sorted by character codes.
QStringList NetworkFiles(const QString& folder)
{
    // An empty folder name must stop here, because QDir takes an empty path as the working folder
    // and would list whatever lies there.
    if (folder.isEmpty()) return {};
    QDir dir(folder);
    if (!dir.exists()) return {};
    QStringList names = dir.entryList({QStringLiteral("*.xai"), QStringLiteral("*.ai")}, QDir::Files, QDir::NoSort);
    // The directory is read unsorted and sorted here by code units, so the order does not depend
    // on the locale; "Zoo" comes before "apple".
    std::sort(names.begin(), names.end());
    return names;
}

// The entry name of a description file: every ".xai" removed, else every ".ai"; empty when neither.
QString EntryName(QString file)
{
    // The longer extension is tried first. "a.ai.xai" gives "a.ai", and appending ".xai" again
    // leads back to the file; with ".ai" first it would become "a.xai" and point to another file.
    for (const QLatin1String ext : {QLatin1String(".xai"), QLatin1String(".ai")})
        if (file.contains(ext, Qt::CaseInsensitive)) return file.remove(ext, Qt::CaseInsensitive);
    return {};
}

// The sheet for question boxes has wider buttons than the one for notices with a single button;
// both grow on large screens.
QString BoxSheet(bool twoButtons)
{
    if (GUI::IsLargeScreen())
        return QLatin1String(twoButtons ? "QPushButton{min-width:110px; min-height: 30px}"
                                        : "QPushButton{min-width:80px; min-height: 30px}");
    return QLatin1String(twoButtons ? "QPushButton{min-width:80px; min-height: 20px}"
                                    : "QPushButton{min-width:50px; min-height: 20px}");
}

void Notice(D* dock, const QString& title, const QString& text)
{
    HDRMessageBox box(dock, QMessageBox::Information, title, text, QString(), HDRPostProcessingDockWidget::tr("Ok"));
    box.setStyleSheet(BoxSheet(false));
    box.exec();
}

// Returns true without showing anything when the message options exist and do not ask for security
// queries every time. Without an options object the question is shown, so a missing setting never
// skips a confirmation.
bool AskYes(D* dock, const QString& title, const QString& text)
{
    if (GUI::MessageOptions() != nullptr && !GUI::MessageOptions()->AlwaysShowSecurityQueries()) return true;
    HDRMessageBox box(dock, QMessageBox::Question, title, text, HDRPostProcessingDockWidget::tr("Ja"), HDRPostProcessingDockWidget::tr("Nein"));
    box.setStyleSheet(BoxSheet(true));
    box.exec();
    return box.isFirstButtonClicked();
}

// The proposal's digit number of one bit group: the 1-based positions of the set bits, read as a number.
QString Digits(unsigned long long flags, int first, int count)
{
    QString digits;
    // Bit first + i contributes the digit i + 1. With flags 0x5000, first 12 and count 4, bits 12
    // and 14 are set and the result is "13". The callers pass counts of at most 9, so each
    // position stays a single digit and the result can be read back.
    for (int i = 0; i < count; ++i)
        if ((flags >> (first + i)) & 1ull) digits += QString::number(i + 1);
    return digits;
}

// The name proposal for the trainer's network.
QString ProposedName()
{
    // The name is built from the trainer's current settings in a fixed order, and most parts are
    // added only when their setting is in use. Networks that differ in these settings therefore
    // get different proposals, and a simple one keeps a short name.
    QString name = HDRPostProcessingDockWidget::tr("NN name");
    name += QStringLiteral("_%1x%2").arg(MP_NN_GetSourceBlockWidth()).arg(MP_NN_GetSourceBlockHeight());
    name += MP_NN_GetSourceChannels() == 3 ? QLatin1String("C") : QLatin1String("L");
    name += MP_NN_GetDestChannels() == 3 ? QLatin1String("C") : QLatin1String("L");
    // The step is divided by the square root of two, and adding 0.5 before the cast rounds to the
    // nearest whole number. A step of 11 gives 7.78 and so "_8".
    name += QStringLiteral("_%1").arg(int(float(MP_NN_GetStep()) / std::sqrt(2.0f) + 0.5f));
    if (MP_NN_GetGridSize() > 0) name += QStringLiteral("_G%1").arg(MP_NN_GetGridSize());
    if (MP_NN_GetFourier() > 0) name += QStringLiteral("_F%1").arg(MP_NN_GetFourier());
    if (MP_NN_GetPosition() > 0) name += QLatin1String("_Pos");
    if (MP_NN_GetPermutation() > 0) name += QLatin1String("_Perm");
    if (MP_NN_GetContrast() > 0) name += QLatin1String("_Con");
    // The entries are only marked for translation here and looked up by tr() when used. Their
    // order is fixed by the index below: entry 0 belongs to the value -5, entry 5 to 0 and entry 8
    // to 3.
    static const char* const kShapes[] = {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "NN _LF+"),
                                          QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "NN _LF"),
                                          QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "NN _L-"),
                                          QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "NN _T2"),
                                          QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "NN _T"),
                                          QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "NN _L"),
                                          QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "NN _E"),
                                          QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "NN _E2"),
                                          QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "NN _E3")};
    const int shape = MP_NN_GetExtended();
    // The range test keeps shape + 5 within the nine entries, 0 to 8; a value outside it adds
    // nothing to the name. A new shape needs both an entry above and a wider range here.
    if (shape >= -5 && shape <= 3) name += HDRPostProcessingDockWidget::tr(kShapes[shape + 5]);
    // A bit mask in which bit n selects letter n of kLetters. The value 5 has bits 0 and 2 set and
    // gives "_LG".
    const int averages = MP_NN_GetAverages();
    if (averages != 0) {
        name += QLatin1Char('_');
        static const char kLetters[] = "LRGBYPC";
        for (int bit = 0; bit < 7; ++bit)
            if (averages & (1 << bit)) name += QLatin1Char(kLetters[bit]);
    }
    if (MP_NN_GetDestBlockWidth() == 2) name += HDRPostProcessingDockWidget::tr("NN _A");
    if (MP_NN_GetDestBlockWidth() == 3) name += HDRPostProcessingDockWidget::tr("NN _A+");
    // The flags need 64 bits, since the last two groups begin at bits 32 and 40. Each mask below
    // must cover the same bits as the start and count handed to Digits: 0xF000 is bits 12 to 15,
    // hence 12 and 4.
    const unsigned long long flags = MP_NN_GetConvolutionFlags();
    if (flags & 0x1FFull) {
        name += HDRPostProcessingDockWidget::tr("NN _C%1").arg(Digits(flags, 0, 9));
        if (MP_NN_GetConvolutionBlurChannel() == 3) name += QLatin1Char('c');
    }
    if (flags & 0xF000ull) name += HDRPostProcessingDockWidget::tr("NN _T%1").arg(Digits(flags, 12, 4));
    if (flags & 0xF00000ull) name += HDRPostProcessingDockWidget::tr("NN _G%1").arg(Digits(flags, 20, 4));
    if (flags & (0xFull << 32)) name += HDRPostProcessingDockWidget::tr("NN _P%1").arg(Digits(flags, 32, 4));
    if (flags & (0xFull << 40)) name += HDRPostProcessingDockWidget::tr("NN _PS%1").arg(Digits(flags, 40, 4));
    return name;
}

}  // namespace

// ---- Folders

QString HDRPostProcessingDockWidget::defaultNNDatabasePath() { return Program::FamilyFolder() + QLatin1String("AI/"); }

namespace {
// The override lives in a function-local static, so it is constructed on first use and does not
// depend on the order in which global objects of different files are initialised. Returning a
// reference lets the setter assign through the same function.
QString& SystemFolderOverride()
{
    static QString folder;
    return folder;
}
}  // namespace

QString HDRPostProcessingDockWidget::systemNNDatabasePath()
{
    // A non-empty override replaces the program's own folder; setting an empty one brings the
    // program's folder back.
    if (!SystemFolderOverride().isEmpty()) return SystemFolderOverride();
    return Program::ProgramFolder() + QLatin1String("/ai/ai/");
}

// The folder is kept exactly as given. File names are appended straight to it when an entry is
// loaded, so it has to end in "/".
void HDRPostProcessingDockWidget::setSystemNNDatabasePath(const QString& folder) { SystemFolderOverride() = folder; }

QString HDRPostProcessingDockWidget::getNNDatabasePath()
{
    // Only an absolute folder is taken: an empty or relative one would put the database in whatever
    // the working folder happens to be. Names are appended directly, so the folder ends in "/".
    if (!QFile::exists(IniPath())) return defaultNNDatabasePath();
    // The default folder is used when the file is missing, when it has no such key, and when the
    // value is empty or not absolute, so callers always get a folder without checking for errors.
    const QSettings ini(platform::SettingsReadPath(IniPath()), QSettings::IniFormat);
    if (!ini.contains(QLatin1String(kIniKey))) return defaultNNDatabasePath();
    QString folder = ini.value(QLatin1String(kIniKey)).toString();
    // Backslashes are turned first, so that the test for the closing "/" sees one form only.
    // "D:\nets" and "D:\nets\" both become "D:/nets/".
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return defaultNNDatabasePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// Stores the folder in the form the getter hands out. An empty string would become "/", so callers
// must pass a real folder; the folder chooser returns before this call when it is cancelled.
// Networks already stored stay where they are, only the path changes.
void HDRPostProcessingDockWidget::setNNDatabasePath(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    platform::WriteSettingsFile(IniPath(), [&folder](QSettings& ini) { ini.setValue(QLatin1String(kIniKey), folder); });
}

// Turns typed text into a single file name without an extension. The result can be empty, which
// the caller has to reject, and it can differ from the input, which deleting uses to recognise
// entries it must leave alone.
QString HDRPostProcessingDockWidget::plainNNEntryName(const QString& typed)
{
    // Separators, colons and control characters go first, because removing them can bring dots
    // together: "./." becomes "..". The dots are then collapsed in a loop, as one pass over "..."
    // still leaves "..", and leading dots are dropped. "../a:b" ends as "ab".
    QString name;
    for (const QChar c : typed)
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control &&
            c != QLatin1Char(':'))
            name += c;
    while (name.contains(QLatin1String(".."))) name.replace(QLatin1String(".."), QLatin1String("."));
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    name = name.trimmed();
    if (name.size() > 200) name.truncate(200);
    return name;
}

// ---- The list

void HDRPostProcessingDockWidget::fillNNDatabaseComboBox()
{
    if (m_pNNComboBox == nullptr) return;
    // Clearing and refilling change the current index several times; without the blocker each
    // change would be signalled as if the user had picked an entry.
    const QSignalBlocker blocker(m_pNNComboBox);
    m_pNNComboBox->clear();
    m_pNNComboBox->addItem(tr("NN none selected"));
    // This separator is always item 1, even when no networks follow. The tests for index >= 2
    // elsewhere rely on it: 0 is "none" and the first network is 2.
    m_pNNComboBox->insertSeparator(1);
    bool system = false;
    for (const QString& file : NetworkFiles(systemNNDatabasePath())) {
        const QString name = EntryName(file);
        if (name.isEmpty()) continue;
        m_pNNComboBox->addItem(name, kSystemEntry);
        system = true;
    }
    // The second separator appears only when program networks were added. With two of them and one
    // of the user's, the items are 0 none, 1 separator, 2 and 3 program, 4 separator, 5 user.
    if (system) m_pNNComboBox->insertSeparator(m_pNNComboBox->count());
    for (const QString& file : NetworkFiles(getNNDatabasePath())) {
        const QString name = EntryName(file);
        if (!name.isEmpty()) m_pNNComboBox->addItem(name, 0);
    }
    // Every refill ends on "none" while signals are blocked, so the trainer's network is not
    // touched. A caller that wants an entry shown must select it afterwards.
    m_pNNComboBox->setCurrentIndex(0);
}

void HDRPostProcessingDockWidget::selectNNComboBoxItem(const QString& name)
{
    if (m_pNNComboBox == nullptr) return;
    // The search does not stop at the first match, so with equal names the last one wins. The
    // user's entries follow the program's, so a network stored under a program network's name
    // selects the user's copy.
    for (int i = 0; i < m_pNNComboBox->count(); ++i)
        if (m_pNNComboBox->itemText(i) == name) GUI::SetComboIndexSilent(m_pNNComboBox, i, true);
}

// Shows the text that loading or storing left in m_strNNError and returns whether there was one.
// The text is not cleared here.
bool HDRPostProcessingDockWidget::nnReportError(const QString& title)
{
    if (m_strNNError.isEmpty()) return false;
    GUI::Warning(this, title, m_strNNError, tr("Ok"));
    return true;
}

void HDRPostProcessingDockWidget::NNComboBoxChanged(int index)
{
    // Choosing "none" loads nothing and also leaves the trainer's current network in place.
    if (index >= 2) NNHandleComboBoxIndex(true);
}

// Loads the entry that is current in the chooser, so callers select it first. The user's choice
// passes true and gets preview updates and an error message; the browser passes false and deals
// with errors itself.
void HDRPostProcessingDockWidget::NNHandleComboBoxIndex(bool handlePresetPreviews)
{
    if (m_pNNComboBox == nullptr) return;
    const int index = m_pNNComboBox->currentIndex();
    const bool system = m_pNNComboBox->itemData(index).toInt() == kSystemEntry;
    const QString folder = system ? systemNNDatabasePath() : getNNDatabasePath();
    // Previews still being made must finish before the network is cleared and replaced.
    if (handlePresetPreviews && g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    ResetNN();
    // Cleared before the import so that the checks below and the browser's captions judge this
    // load and not an earlier one.
    m_strNNError.clear();
    if (index >= 2) {
        const QString path = folder + m_pNNComboBox->itemText(index) + QLatin1String(".xai");
        ImportNNFromPath(path, true);
        // A file that was read without an error but brought no neurons counts as a failure too. An
        // error already reported by the import is kept, as it says more.
        if (m_strNNError.isEmpty() && MP_NN_GetNeuronCount() == 0)
            m_strNNError = tr("NN Datei enthält kein Netzwerk: %1").arg(QDir::toNativeSeparators(path));
    }
    updateNNArea();
    if (g_bLoadOnly) return;
    invalidateAndUpdate(true, true);
    if (handlePresetPreviews) {
        if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
        nnReportError(tr("NN Netzwerk einladen"));
    }
}

// ---- Browser

void HDRPostProcessingDockWidget::NNDatabaseBrowserButtonClicked()
{
    if (m_pNNComboBox == nullptr) return;
    int width = 0, height = 0;
    if (g_pMainWindow == nullptr || g_pMainWindow->shownImageBuffer(width, height) == nullptr || width <= 0 ||
        height <= 0) {
        Notice(this, tr("NN Browser"), tr("NN Browser: kein Bild geladen"));
        return;
    }
    // The browser loads one entry after another over the trainer's network, so an unsaved one is
    // lost even if the browser is cancelled. The question is skipped when there is nothing to
    // lose.
    if (MP_NN_GetNeuronCount() > 0 &&
        !AskYes(this, tr("NN Browser"), tr("NN Browser trotz Verlust der aktuellen Einstellungen starten?")))
        return;
    browsing::SModes modes;
    modes.Enter();
    HDRAlgorithmBrowser* browser = lutVariantsBrowser();
    const int n = m_pNNComboBox->count();
    const int start = m_pNNComboBox->currentIndex();
    MP_UI_SetThumbnailState(1);
    MP_UI_SetThumbnailTime(0.0f);
    const double stamp = MP_GetTimeStamp();
    QStringList names;
    // Maps a position in the browser to an index in the chooser, because separators are skipped.
    // For none, separator, two networks, separator and one network it holds 0, 2, 3, 5, so
    // position 2 means index 3.
    std::vector<int> source;
    int marked = 0;
    {
        // Each entry's render fills the work buffer for its variant only; the window follows the final choice.
        const browsing::SVariantRenders variants;
        for (int c = 0; c < n && int(source.size()) < kNNBrowserLimit; ++c) {
            MP_UI_SetThumbnailProgress(float(c + 1) / float(n));
            if (m_pNNComboBox->itemText(c).isEmpty()) continue;
            // The index is set without a signal and the handler is then called directly, so each
            // entry is loaded and rendered exactly once.
            GUI::SetComboIndexSilent(m_pNNComboBox, c, true);
            NNHandleComboBoxIndex(false);
            MP_UI_SetThumbnailTime(float(MP_GetElapsedTime(stamp)));
            const int v = int(source.size());
            // Must follow the handler, whose render produces the picture captured here.
            captureLUTVariant(browser, v);
            QString name = m_pNNComboBox->itemText(c);
            // An unreadable entry keeps its place with a note in its caption. Captures, names and
            // source have to grow together, or a choice in the browser would load the wrong entry.
            if (!m_strNNError.isEmpty()) name += QStringLiteral(" - ") + tr("NN nicht lesbar");
            names << name;
            if (c == start) marked = v;
            source.push_back(c);
        }
    }
    MP_UI_SetThumbnailState(0);
    std::printf("Create Images: %g ms\n", MP_GetElapsedTime(stamp));
    std::fflush(stdout);
    const int result = browsing::Run(browser, names, marked);
    if (result == -2) return;
    // A negative or out-of-range result falls back to the entry that was current at the start,
    // which is then loaded again from its file.
    const int target = result >= 0 && result < int(source.size()) ? source[size_t(result)] : start;
    GUI::SetComboIndexSilent(m_pNNComboBox, target, true);
    {
        // Where leaving renders the current stack again anyway (the preview mode stays), the chosen network
        // is only loaded here and rendered once, with everything that follows a render.
        const bool leavingRenders = PreviewMode() == modes.previewWas || modes.preview == nullptr;
        // The old value returns at the end of this block, before the modes are left, and so on
        // every way out of it.
        const QScopedValueRollback<bool> loadOnly(g_bLoadOnly, leavingRenders);
        NNHandleComboBoxIndex(false);
    }
    modes.Leave(this);
}

// ---- Storing, deleting, the folder

void HDRPostProcessingDockWidget::NNAddDatabaseButtonClicked()
{
    if (m_pNNComboBox == nullptr) return;
    // The notice does not end the method. The program's file stays untouched, and the network can
    // still be stored in the user's folder, with the program entry's name as the proposal.
    if (m_pNNComboBox->itemData(m_pNNComboBox->currentIndex()).toInt() == kSystemEntry)
        Notice(this, tr("NN Ueberschreiben nicht moeglich"),
               tr("NN System KI-Netzwerke koennen nicht ueberschrieben werden"));
    const QString folder = getNNDatabasePath();
    // mkdir creates only the last level of the path, so a missing parent folder ends in the
    // warning.
    if (!QDir(folder).exists() && !QDir().mkdir(folder)) {
        GUI::Warning(this, tr("NN Add Database Dialog"), tr("NN Ordner kann nicht angelegt werden: %1").arg(folder),
                     tr("Ok"));
        return;
    }
    const QString proposal =
        m_pNNComboBox->currentIndex() < 1 ? ProposedName() : m_pNNComboBox->itemText(m_pNNComboBox->currentIndex());
    HDRInputDialog dialog(this, tr("NN Add Database Dialog"), tr("NN Enter Name:"), proposal, tr("OK"),
                          tr("Abbrechen"));
    dialog.setStyleSheet(QLatin1String(GUI::IsLargeScreen()
                                           ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
                                           : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
    if (dialog.exec() != QDialog::Accepted) return;
    // The typed name becomes a plain file name inside the database folder.
    const QString name = plainNNEntryName(dialog.textValue());
    const QString path = folder + name + QLatin1String(".xai");
    // Besides an empty name, this rejects any path whose folder is not the database folder. The
    // "x" stands for some file in it, so that both sides are reduced to a folder in the same way.
    if (name.isEmpty() || QFileInfo(path).absolutePath() != QFileInfo(folder + QLatin1String("x")).absolutePath()) {
        GUI::Warning(this, tr("NN Add Database Dialog"), tr("NN ungültiger Name"), tr("Ok"));
        return;
    }
    ExportNNToPath(path, false);
    const bool failed = nnReportError(tr("NN Add Database Dialog"));
    // The refill resets the selection to "none", so the new entry can be selected only after it.
    // If storing failed, "none" stays selected.
    fillNNDatabaseComboBox();
    if (!failed) selectNNComboBoxItem(name);
    updateNNArea();
}

void HDRPostProcessingDockWidget::NNDelDatabaseButtonClicked()
{
    if (m_pNNComboBox == nullptr) return;
    const int index = m_pNNComboBox->currentIndex();
    if (index <= 0) return;
    if (m_pNNComboBox->itemData(index).toInt() == kSystemEntry) {
        Notice(this, tr("NN Loeschen nicht moeglich"), tr("NN System KI-Netzwerke koennen nicht geloescht werden"));
        return;
    }
    if (!AskYes(this, tr("NN Preset löschen"), tr("NN Wollen Sie das aktuell ausgewählte KI-Netzwerk löschen?")))
        return;
    const QString folder = getNNDatabasePath();
    const QString name = plainNNEntryName(m_pNNComboBox->itemText(index));
    QStringList failed;
    // Files are removed only when cleaning leaves the entry's text unchanged, so the path built
    // from it stays inside the database folder.
    if (name == m_pNNComboBox->itemText(index)) {
        // All files sharing the entry's name go together. Those that do not exist are skipped, and
        // only a file that is there and resists removal is reported.
        for (const char* ext : {".ai", ".xai", ".dat"}) {
            const QString path = folder + name + QLatin1String(ext);
            if (QFileInfo(path).isFile() && !QFile::remove(path)) failed << path;
        }
    }
    if (!failed.isEmpty())
        GUI::Warning(this, tr("NN Preset löschen"), tr("NN Datei kann nicht gelöscht werden: %1").arg(failed.join(", ")),
                     tr("Ok"));
    fillNNDatabaseComboBox();
    updateNNArea();
}

void HDRPostProcessingDockWidget::NNSetDatabaseFolderButtonClicked()
{
    bool chooseFolder = true;
    // The question with the way back to the default is asked only when another folder is in use;
    // otherwise the folder dialog opens at once.
    if (getNNDatabasePath() != defaultNNDatabasePath()) {
        const folderchoice::EChoice choice = folderchoice::Ask(
            QT_TRANSLATE_NOOP("CExposureSeries", "NN Databank Ordner festlegen"),
            QT_TRANSLATE_NOOP("CExposureSeries", "Möchten Sie den NN Datenbank Ordner neu festlegen?"));
        if (choice == folderchoice::eCANCEL) return;
        if (choice == folderchoice::eDEFAULT) {
            setNNDatabasePath(defaultNNDatabasePath());
            fillNNDatabaseComboBox();
            updateNNArea();
            chooseFolder = false;
        }
    }
    if (chooseFolder) {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("NN Datenbank-Pfad auswählen"),
                                                                 getNNDatabasePath(), QFileDialog::ShowDirsOnly);
        // Cancelling the dialog leaves the stored path alone and also skips the confirmation at
        // the end, which both successful ways reach.
        if (folder.isEmpty()) return;
        setNNDatabasePath(folder);
        fillNNDatabaseComboBox();
        updateNNArea();
    }
    GUI::Information(this, tr("Pfad gesetzt"), tr("Der NN Datenbankpfad wurde gesetzt."), tr("Ok"));
}
