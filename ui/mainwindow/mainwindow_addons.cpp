// The main window's add-on slots, the system texture library and the standard networks: settled once per
// run, the add-ons and networks while the window is built, the textures at the first load.
#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>

#include <functional>
#include <vector>

#include <iostream>

#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"
#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "ui/addons/addon_import.h"
#include "ui/statistics/statistic.h"
#include "ui/options/optionswindow.h"
#include "ui/presets/presetsdock.h"
#include "model/loading/crop_compose.h"
#include "model/series.h"
#include "model/textures/texture_files.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/progress/progress.h"

namespace {

// toLatin1 replaces characters outside Latin-1, so a log line can differ from the real file name.
// std::endl flushes, so the line is out before the next step begins. The add-on and network
// loaders take this function as their log callback.
void LogAddonLine(const QString& line) { std::cout << line.toLatin1().constData() << std::endl; }

// The chooser sits in a function-local static, built at the first call, so it does not depend on
// the order in which globals are initialised. The reference lets SetAddonFileChooser replace it.
// While it is empty, the import and remove commands open the Qt file dialog instead.
HDRMainWindow::AddonFileChooser& AddonChooser()
{
    static HDRMainWindow::AddonFileChooser chooser;
    return chooser;
}

// Same pattern as the chooser. The stored function is handed to RunAddonImport as it stands, empty
// or not, so no case is decided here.
HDRMainWindow::AddonFileCopy& AddonCopy()
{
    static HDRMainWindow::AddonFileCopy copy;
    return copy;
}

// The button sizes of the add-on boxes by screen class; the removal question has wider buttons.
QString AddonBoxSheet(bool question = false)
{
    // question is true only for the removal confirmation. The notices with a single Ok button use
    // the narrower sheet below.
    if (question)
        return GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                    : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
    return GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
}

QString ProgramDisplayName() { return QStringLiteral("%1 %2").arg(Program::ProductName(), Program::EditionName()); }

// Each name once in the list, the latest last.
void MoveToEnd(QStringList& list, const QString& name)
{
    // Removing first keeps the list free of duplicates: with a, b in the list, adding a again
    // gives b, a. addonInformationText prints the lists in this order.
    list.removeAll(name);
    list << name;
}

// Passed to the injected chooser and to the Qt dialog alike, so both offer the same file type.
const QString kAddonFilter = QStringLiteral("Addon (*.praddon)");

const SAddonDescription& EmptyAddonSlot()
{
    // The static object outlives every call, which lets addonSlot return a reference for an index
    // that has no slot. Returning a temporary there would leave the caller with a dangling
    // reference.
    static const SAddonDescription empty;
    return empty;
}

}  // namespace

// ---- Add-on slots

void HDRMainWindow::readAddonDescription(const QString& path, SAddonDescription& record) const
{
    ReadAddonDescription(path, record);
}

const SAddonDescription& HDRMainWindow::addonSlot(int index) const
{
    // Valid indexes run from 0 to kAddonSlots - 1. Anything else, such as -1 or kAddonSlots
    // itself, yields the shared empty description, so the three getters below need no range check
    // of their own.
    return index >= 0 && index < kAddonSlots ? m_Addons[index] : EmptyAddonSlot();
}

bool HDRMainWindow::isAddonLoaded(int index) const { return addonSlot(index).accepted; }

QString HDRMainWindow::getAddonPPXml(int index) const { return addonSlot(index).ppxml; }

QString HDRMainWindow::getAddonPresets(int index) const { return addonSlot(index).presets; }

void HDRMainWindow::removeOrphanedAddonFiles() { RemoveOrphanedAddonFiles(m_strUserDataFolder, LogAddonLine); }

void HDRMainWindow::loadAddons() { LoadAddons(m_strUserDataFolder, m_Addons, LogAddonLine); }

// ---- Textures

void HDRMainWindow::loadTextureFile(const QString& fileName, int slot, int width, int height, int bytesPerPixel,
                                    int thumbnailMode, bool eightBit)
{
    // The folders are put together on each call from the user data folder and the program folder,
    // the same pair that LoadAllTextures uses.
    const STextureFolders folders = STextureFolders::Of(m_strUserDataFolder, Program::ProgramFolder());
    // A texture that is not required leaves early: no progress step is posted and no events are
    // processed for it. Every other result, whatever it is, moves the progress on.
    if (LoadTextureFile(folders, fileName, slot, width, height, bytesPerPixel, thumbnailMode, eightBit) ==
        ETextureLoad::kNotRequired)
        return;
    HDRProgressThread::postProgress(1, TextureLoadFraction());
    // Pending events run here, between two textures, so slots can be entered while the caller is
    // still in its loop. The running flag in LoadAllTextures exists for the same situation.
    QCoreApplication::processEvents();
}

namespace {
// On by default. It is read at the start of LoadAllTextures and returned by SystemTextureWalk.
bool g_bSystemTextureWalk = true;
}  // namespace

// Switching the walk off affects later calls only: a walk already under way goes on to its end,
// and textures already installed stay.
void HDRMainWindow::SetSystemTextureWalk(bool enabled) { g_bSystemTextureWalk = enabled; }
bool HDRMainWindow::SystemTextureWalk() { return g_bSystemTextureWalk; }

void HDRMainWindow::LoadAllTextures()
{
    // Three reasons to do nothing: the library is already in, a walk is running further up the
    // call stack, or the walk is switched off. In the last two cases the caller returns without
    // the textures being complete.
    if (m_bTexturesLoaded || m_bTextureWalkRunning || !g_bSystemTextureWalk) return;
    // Must be set before the processEvents call below. An event handled there, or after any
    // install, may ask for the textures again, and without the flag a second walk would start
    // inside the first.
    m_bTextureWalkRunning = true;
    QCoreApplication::processEvents();
    {
        // The progress object lives in its own block, so it is gone before the running flag is
        // cleared at the end.
        HDRProgressThread progress(1, progressThreadDelay());
        HDRProgressThread::registerStage(1, false);
        HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
        HDRProgressThread::postProgress(1, 0.0f);
        const double start = MP_GetTimeStamp();
        // The rows are gathered first and read ahead on the thread pool; each slot is installed here in the
        // walk's order, the progress and events following every install as with one file at a time.
        std::vector<STextureRequest> requests;
        // The walk only fills the vector, and no file is read in this callback. The add-on slots
        // are an input, so the rows can depend on which add-ons have been loaded by then.
        WalkTextureLibrary(m_Addons, [&requests](const STextureRow& row) {
            requests.push_back({row.file, row.slot, row.width, row.height, 6, row.thumbnailMode, row.eightBit});
        });
        LoadTextureFiles(STextureFolders::Of(m_strUserDataFolder, Program::ProgramFolder()), requests,
                         [](const STextureRequest&, ETextureLoad) {
                             // Runs once per reported request and ignores both arguments: the
                             // fraction comes from the shared TextureLoadFraction, not from a
                             // count kept here.
                             HDRProgressThread::postProgress(1, TextureLoadFraction());
                             QCoreApplication::processEvents();
                         });
        if (MP_UI_GetVerbose() != 0) {
            // The divisor is a double, so fractions of a megabyte survive: 1572864 bytes print as
            // 1.5 MB.
            std::cout << int(MP_GetElapsedTime(start)) << " ms - LoadAllTextures - Texture Memory: "
                      << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
        }
        // Set once the walk is through, whatever the single results were. A texture that could not
        // be loaded is therefore not tried again by ensureTexturesLoaded while the flag stands.
        m_bTexturesLoaded = true;
        HDRProgressThread::postProgress(1, 1.0f);
    }
    m_bTextureWalkRunning = false;
}

void HDRMainWindow::ensureTexturesLoaded()
{
    // The usual entry for code that needs textures, and cheap to call repeatedly. It can still
    // return without them, when a walk is already running or the walk is switched off.
    if (!m_bTexturesLoaded) LoadAllTextures();
}

void HDRMainWindow::loadSystemTextures() { ensureTexturesLoaded(); }

namespace {

// Calls back on every Show event of the object it watches.
class CTextureShowWatcher : public QObject {
public:
    // The watched object becomes the parent and deletes the watcher with itself. That is why
    // callers create it with new and keep no pointer.
    CTextureShowWatcher(QObject* watched, std::function<void()> shown) : QObject(watched), m_Shown(std::move(shown))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The callback runs before the watched object handles the Show event itself. The base
        // class then returns false, so the event goes on to its receiver and the window still
        // opens normally.
        if (event->type() == QEvent::Show) m_Shown();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_Shown;
};

}  // namespace

void HDRMainWindow::loadTexturesAfterShow()
{
    // The preset previews would render without the textures some presets use: they wait, and are made
    // again, with the picture, once the library is read.
    if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->waitForPreviews();
    // While one load is pending, a second call must not install another watcher on the same
    // window.
    if (m_bTexturesAfterShowPending) return;
    m_bTexturesAfterShowPending = true;
    new CTextureShowWatcher(this, [this] {
        // After the show, so that the window is painted before the library is read.
        QTimer::singleShot(0, this, [this] {
            // The window can be shown more than once before the timer fires, and the watcher stays
            // installed afterwards. The first shot clears the flag, and the later ones end here.
            if (!m_bTexturesAfterShowPending) return;
            m_bTexturesAfterShowPending = false;
            ensureTexturesLoaded();
            // The previews were stopped for the library: made again, also when another caller read it.
            if (m_pExposureSeries != nullptr && m_pPresetsDockWidget != nullptr && postProcessingAct != nullptr &&
                postProcessingAct->isChecked())
                m_pPresetsDockWidget->updatePresetPreviews(1);
        });
    });
}

void HDRMainWindow::loadTexturesWhenShown(QWidget* window)
{
    // No timer here, unlike the main window: the load happens inside the Show event, before the
    // window handles it. Later shows repeat the call, which ends at the loaded flag. The watcher
    // belongs to the given window but its callback uses this main window, so that window must not
    // be shown after the main window is gone.
    if (window != nullptr) new CTextureShowWatcher(window, [this] { ensureTexturesLoaded(); });
}

// ---- Standard networks

QString HDRMainWindow::importStandardNetwork(const QString& path, int slot)
{
    // The dock is used without a check, because both callers return early when it is null. The
    // error text has to be fetched right after the import it belongs to. It is handed back to
    // LoadNetworkRows as the outcome of the row.
    m_pPostProcessingDockWidget->ImportNNFromPathToAIBuffer(path, slot);
    return m_pPostProcessingDockWidget->lastNNError();
}

void HDRMainWindow::LoadDenoiseAIFilter(QString modelFolder)
{
    if (m_pPostProcessingDockWidget == nullptr) return;
    // The model folder decides which rows are loaded, while the base folder stays the program's ai
    // folder. Every row goes through importStandardNetwork, so the networks end up in the dock's
    // buffers.
    LoadNetworkRows(Program::ProgramFolder() + QStringLiteral("/ai/"), DenoiseNetworkRows(modelFolder),
                    [this](const QString& path, int slot) { return importStandardNetwork(path, slot); }, LogAddonLine);
}

void HDRMainWindow::LoadAllAIFilter()
{
    if (m_pPostProcessingDockWidget == nullptr) return;
    const double start = MP_GetTimeStamp();
    // The denoise rows come first with the standard model, then the remaining standard rows. The
    // time printed below covers both groups.
    LoadDenoiseAIFilter(StandardDenoiseModel());
    LoadNetworkRows(Program::ProgramFolder() + QStringLiteral("/ai/"), StandardNetworkRows(),
                    [this](const QString& path, int slot) { return importStandardNetwork(path, slot); }, LogAddonLine);
    if (MP_UI_GetVerbose() != 0) std::cout << int(MP_GetElapsedTime(start)) << " ms - LoadAllAIFilter" << std::endl;
}

// ---- Crop

void HDRMainWindow::calcCropPixelSize(const SCropData& crop, int* width, int* height) const
{
    // Without a series the size counts as 0 by 0. CalcCropPixelRect is called only with a positive
    // width and height, and otherwise a default rectangle supplies the result. Either output
    // pointer may be null if the caller needs just one side.
    const int w = m_pExposureSeries != nullptr ? m_pExposureSeries->m_iWidth : 0;
    const int h = m_pExposureSeries != nullptr ? m_pExposureSeries->m_iHeight : 0;
    const SCropRect rect = w > 0 && h > 0 ? CalcCropPixelRect(crop, w, h) : SCropRect();
    if (width != nullptr) *width = rect.Width();
    if (height != nullptr) *height = rect.Height();
}

// ---- Installing, removing and listing add-ons

void HDRMainWindow::SetAddonFileChooser(AddonFileChooser chooser) { AddonChooser() = std::move(chooser); }

// Takes effect with the next import, since importAddon asks for the stored function at the moment
// it runs.
void HDRMainWindow::SetAddonFileCopy(AddonFileCopy copy) { AddonCopy() = std::move(copy); }

void HDRMainWindow::importAddonClicked()
{
    // The last dialog folder is only the fallback. It gives way to the options window's preset
    // path once a results folder is set there.
    QString folder = getLastDialogValue(QStringLiteral("lastDialogPath"));
    if (m_pOptionsWindow != nullptr && !m_pOptionsWindow->getResultsFolder().isEmpty())
        folder = m_pOptionsWindow->presetPath();
    const QString caption = tr("Addon importieren");
    // getOpenFileName may write the selected filter back through its last argument, so it needs a
    // modifiable copy of the constant.
    QString filter = kAddonFilter;
    const QString path = AddonChooser() ? AddonChooser()(caption, folder, kAddonFilter)
                                        : QFileDialog::getOpenFileName(this, caption, folder, kAddonFilter, &filter);
    // A cancelled dialog gives an empty path, which importAddon turns into a silent return.
    importAddon(path);
}

void HDRMainWindow::importAddon(const QString& path)
{
    if (path.isEmpty()) return;
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iAddonImported"), 1);
    SAddonDescription record;
    // replace changes a string in place, so it works on a copy: the reader gets forward slashes,
    // while the plan, and the log line on failure, use the path as it was passed in.
    readAddonDescription(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')), record);
    SAddonImportPlan plan;
    // Only a plan is made here. Both refusals below return before RunAddonImport, the step that
    // carries it out.
    const EAddonImportCheck check = PlanAddonImport(path, record, m_strUserDataFolder, plan);
    const auto show = [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
        HDRMessageBox box(this, icon, title, text, QString(), tr("Ok"));
        box.setStyleSheet(AddonBoxSheet());
        box.exec();
    };
    if (check == EAddonImportCheck::kIncompatible) {
        show(QMessageBox::Warning, tr("Warnung"), tr("Dieses Addon ist nicht kompatibel zu") + QLatin1Char(' ') + ProgramDisplayName());
        return;
    }
    if (check == EAddonImportCheck::kVersion) {
        show(QMessageBox::Warning, tr("Warnung"),
             tr("Dieses Addon benötigt mindestens die Programmversion") +
                 QStringLiteral(" V%1.%2.%3").arg(record.majorVersion).arg(record.minorVersion).arg(record.buildVersion) +
                 QStringLiteral("\r\n\r\n") + tr("Ihre Programmversion ist") + QLatin1Char(' ') +
                 Program::ClientVersionText());
        return;
    }
    if (!RunAddonImport(plan, AddonCopy())) {
        std::cout << "Addon import failed: " << path.toLatin1().constData() << std::endl;
        show(QMessageBox::Warning, tr("Warnung"), tr("Das Addon konnte nicht importiert werden. Es wurde nichts verändert."));
        return;
    }
    show(QMessageBox::Information, tr("Addon importiert"),
         tr("Das Addon wurde erfolgtreich importiert.") + QStringLiteral("\r\n\r\n\r\n") + tr("NEUSTART erforderlich:") +
             QStringLiteral("\r\n\r\n") +
             tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
    // Reached only after a successful import. The list is what makes addonInformationText announce
    // the add-on as waiting for a restart.
    MoveToEnd(m_lstImportedAddons, plan.fileName);
}

void HDRMainWindow::removeAddonClicked()
{
    const QString addons = m_strUserDataFolder + QStringLiteral("Addons/");
    bool known = false;
    // One known slot is enough. The list of files on disk is checked as well, and the command goes
    // on only if both have something to offer.
    for (const SAddonDescription& addon : m_Addons) known = known || addon.IsKnown();
    const QStringList installed = QDir(addons).entryList({QStringLiteral("*.praddon")}, QDir::Files, QDir::Name);
    const auto show = [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
        HDRMessageBox box(this, icon, title, text, QString(), tr("Ok"));
        box.setStyleSheet(AddonBoxSheet());
        box.exec();
    };
    if (!known || installed.isEmpty()) {
        show(QMessageBox::Warning, tr("Warnung"), tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    const QString caption = tr("Addon entfernen");
    QString filter = kAddonFilter;
    QString path = AddonChooser() ? AddonChooser()(caption, addons, kAddonFilter)
                                  : QFileDialog::getOpenFileName(this, caption, addons, kAddonFilter, &filter);
    if (path.isEmpty()) return;
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iAddonDeleted"), 1);
    // Separators are unified first so that the search for the last slash finds the name. A path
    // without any slash gives -1, plus 1 is 0, and the whole string is kept.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // C:\x\Foo.praddon becomes Foo.praddon. Only this bare name goes to RemoveAddonFiles together
    // with the user data folder, so the folder picked in the dialog has no influence on where
    // files are deleted.
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("Addon entfernen"),
                          fileName + QStringLiteral("\r\n\r\n") + tr("Wollen Sie das Addon wirklich entfernen?"), tr("Ja"),
                          tr("Nein"));
        box.setStyleSheet(AddonBoxSheet(true));
        box.exec();
        // Only the first button, "Ja", continues. Any other way out of the box leaves the files
        // alone.
        if (!box.isFirstButtonClicked()) return;
    }
    // Only files the add-on's own bookkeeping marks, and only inside the add-on folder, are deleted.
    if (RemoveAddonFiles(m_strUserDataFolder, fileName) <= 0) {
        std::cout << "Addon not removed: " << fileName.toLatin1().constData() << std::endl;
        show(QMessageBox::Warning, tr("Warnung"), tr("Das Addon konnte nicht entfernt werden."));
        return;
    }
    show(QMessageBox::Information, tr("Addon entfernt"),
         tr("Das Addon wurde erfolgtreich entfernt.") + QStringLiteral("\r\n\r\n\r\n") + tr("NEUSTART erforderlich:") +
             QStringLiteral("\r\n\r\n") + tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    // Recorded only after files were really removed, and shown as a pending deactivation until the
    // program ends.
    MoveToEnd(m_lstRemovedAddons, fileName);
}

void HDRMainWindow::menuAddonClicked()
{
    // sender() is set only while a signal is being delivered. A direct call yields null and
    // returns, so this slot has to be connected to the menu's actions.
    const auto* action = qobject_cast<QAction*>(sender());
    if (action == nullptr || action->text().isEmpty()) return;
    std::cout << "MenuAction: " << action->text().toStdString() << std::endl;
    if (m_pPostProcessingDockWidget == nullptr) return;
    // The visible post-processing dock serves as the sign that an image is loaded.
    if (!m_pPostProcessingDockWidget->isVisible()) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Addon Menu Aufruf"),
                          tr("Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist."), QString(), tr("Ok"));
        box.setStyleSheet(AddonBoxSheet());
        box.exec();
        return;
    }
    QString filter = action->text();
    // Hyphens and spaces are dropped, so "Foo - Bar" searches for "FooBar". The text goes into the
    // presets dock's search line, as if it had been typed there.
    filter.remove(QLatin1Char('-'));
    filter.remove(QLatin1Char(' '));
    if (m_pPresetsDockWidget != nullptr && m_pPresetsDockWidget->searchLine() != nullptr)
        m_pPresetsDockWidget->searchLine()->setText(filter);
}

QString HDRMainWindow::addonInformationText() const
{
    QString text;
    for (const SAddonDescription& addon : m_Addons) {
        // Slots without a known description are passed over, so an unused slot leaves no line.
        if (!addon.IsKnown()) continue;
        // The colour follows IsActive and the wording follows the status: 0 is active, 1 asks for
        // another program version, and any other value reports changed files.
        text += addon.IsActive() ? QStringLiteral("<font color=\"#5fbf5f\">") : QStringLiteral("<font color=\"#bf5f5f\">");
        // Names come from add-on files: they enter the rich text escaped.
        text += QStringLiteral("Addon -> ") + addon.name.toHtmlEscaped() + QStringLiteral(" - ");
        switch (addon.status) {
        case 0: text += QLatin1Char(' ') + tr("aktiv"); break;
        case 1:
            text += QLatin1Char(' ') +
                    tr("deaktiviert - erfordert %1")
                        .arg(ProgramDisplayName() + QLatin1Char(' ') + Program::ClientVersionText());
            break;
        default:
            text += QLatin1Char(' ') + tr("deaktiviert - veränderte Dateien wurden festgestellt.");
            break;
        }
        text += QStringLiteral("</font><br/><br/>");
    }
    // These lists hold what this run imported or removed. The slots above were filled earlier, so
    // the changes are listed separately with the restart notice.
    if (!m_lstImportedAddons.isEmpty() || !m_lstRemovedAddons.isEmpty()) {
        text += QStringLiteral("<br/><font color=\"#bfbf5f\">") + tr("NEUSTART erforderlich") + QStringLiteral("</font><br/><br/>");
        for (const QString& name : m_lstImportedAddons)
            text += QStringLiteral("<font color=\"#5fbf5f\">") + name.toHtmlEscaped() + QStringLiteral(" - ") +
                    tr("Aktivierung") + QStringLiteral("</font><br/><br/>");
        for (const QString& name : m_lstRemovedAddons)
            text += QStringLiteral("<font color=\"#bf5f5f\">") + name.toHtmlEscaped() + QStringLiteral(" - ") +
                    tr("Deaktivierung") + QStringLiteral("</font><br/><br/>");
    }
    // The fallback appears only if neither a known slot nor a pending change produced any text.
    if (text.isEmpty()) text = tr("Es konnten keine importierten Addons gefunden werden.");
    return text;
}

void HDRMainWindow::infoAddonClicked()
{
    // The text is built anew at every click, so imports and removals made since the last look are
    // included.
    HDRMessageBox box(this, QMessageBox::Information, tr("Addon Information"), addonInformationText(), QString(), tr("Ok"));
    box.setStyleSheet(AddonBoxSheet());
    box.exec();
}
