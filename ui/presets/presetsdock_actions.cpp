// The dock's toolbar actions that open other windows: preset import and export, the gallery, the preset
// browser and the shop page. The work itself lives in presetimport, presetgallery and presetbrowser; this
// file hands them the dock and the main window.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/presets/presetbrowser.h"
#include "ui/presets/presetgallery.h"
#include "ui/presets/presetimport.h"
#include "ui/presets/presetrunhost.h"
#include "ui/presets/presetsdock.h"
#include "ui/statistics/statistic.h"

namespace presets_dock_actions {
namespace {

// The dock's entries for the gallery and browser runs.
class CDockRunHost : public CMainWindowRunHost {
public:
    // The host borrows the dock and does not own it, so the dock must outlive the host.
    explicit CDockRunHost(HDRPresetsDockWidget* dock) : CMainWindowRunHost(dock), m_pDock(dock) {}

    // The methods that take an index look the entry up here in the dock's current list. The index
    // must lie in 0..EntryCount()-1, and it can mean another entry once the list has changed.
    HDRPresetGroupBox* Entry(int index) const { return m_pDock->presetGroupBoxes().at(index); }
    int EntryCount() const override { return int(m_pDock->presetGroupBoxes().size()); }
    // An entry whose preset failed to load counts as not shown, even while the entry itself is
    // visible.
    bool EntryShown(int index) const override { return Entry(index)->isEntryVisible() && !Entry(index)->isLoadFailed(); }
    QString EntryTitle(int index) const override { return Entry(index)->preset()->GetTitle(); }
    bool EntryHighlighted(int index) const override { return Entry(index)->isHighlighted(); }
    void SetEntryHighlighted(int index, bool on) override { Entry(index)->setHighlighted(on); }
    void ApplyEntry(int index) override { emit m_pDock->updatePostProcessing(Entry(index)->preset(), Entry(index)); }
    void EnsureSelectedVisible() override { m_pDock->ensureSelectedVisible(); }
    // Despite the name this returns at once: the dock stops its preview timer and marks a render
    // running further up the call stack as stale, so that its result is dropped.
    void WaitForPreviews() override { m_pDock->waitForPreviews(); }
    // The dock ignores the argument, so the 1 has no effect. The call starts a new preview cycle,
    // which also restarts the timer that WaitForPreviews stopped.
    void UpdatePresetPreviews() override { m_pDock->updatePresetPreviews(1); }
    bool DockVisible() const override { return m_pDock->isVisible(); }
    QString CheckedFilterKey() const override { return m_pDock->checkedFilterKey(); }

private:
    HDRPresetsDockWidget* m_pDock;
};

// The accepted import files become entries through the dock's own user-preset steps.
class CDockImportHost : public preset_import::IPresetImportHost {
public:
    explicit CDockImportHost(HDRPresetsDockWidget* dock) : m_pDock(dock) {}
    // The number comes from the files on disk: two calls with no file written in between give the
    // same path, so each file has to be stored before the next path is asked for.
    QString NewUserPresetPath() override { return m_pDock->createNewPresetFilePath(); }
    void AddUserPreset(const QString& path) override { m_pDock->createNewPresetFromFilePath(path); }
    // A step of its own because createNewPresetFromFilePath does not refill the tag list itself.
    void RefreshSearchTags() override { m_pDock->FillFilterTagComboBoxFromPresets(); }
    void CountUsage(const QString& key) override
    {
        // Without a main window or a statistic object the use is simply not counted.
        if (g_pMainWindow != nullptr && g_pMainWindow->statistic() != nullptr) g_pMainWindow->statistic()->addValue(key, 1);
    }

private:
    HDRPresetsDockWidget* m_pDock;
};

// Start folder of the import and export dialogs: the options' preset folder when set, else the dialog
// memory, else the home folder. Neither dialog writes the memory back.
QString StartFolder()
{
    if (g_pMainWindow == nullptr) return QDir::homePath();
    if (const auto* options = g_pMainWindow->findChild<HDROptionsWindow*>()) {
        const QString folder = options->presetPath();
        // An empty option counts as not set and falls through to the remembered folder.
        if (!folder.isEmpty()) return folder;
    }
    const QString remembered = g_pMainWindow->getLastDialogValue(QStringLiteral("lastDialogPath"));
    return remembered.isEmpty() ? QDir::homePath() : remembered;
}

}  // namespace
}  // namespace presets_dock_actions

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    // The host lives on the stack, so it is valid only until Run returns.
    presets_dock_actions::CDockRunHost host(this);
    preset_browser::Run(host);
}

void HDRPresetsDockWidget::galleryButtonClicked()
{
    presets_dock_actions::CDockRunHost host(this);
    preset_gallery::Run(host);
}

void HDRPresetsDockWidget::importButtonClicked()
{
    const QString filter = QStringLiteral("ini (*.ini)");
    QString selected = filter;
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Presets importieren"),
                                                            presets_dock_actions::StartFolder(), filter, &selected);
    // An empty list means the dialog was cancelled; no report appears then.
    if (paths.isEmpty()) return;
    presets_dock_actions::CDockImportHost host(this);
    const QString report = preset_import::ImportFiles(paths, preset_import::InstalledFolders(), host);
    HDRMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), report, QString(), tr("Ok"));
    box.setStyleSheet(GUI::InformationBoxSheet());
    box.exec();
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    HDRPresetGroupBox* selected = nullptr;
    // With several highlighted entries the last one in the list wins, the same choice SaveProject
    // makes. With none, the click ends before a dialog opens.
    for (HDRPresetGroupBox* box : presetGroupBoxes())
        if (box->isHighlighted()) selected = box;
    if (selected == nullptr) return;
    const QString filter = QStringLiteral("ini (*.ini)");
    QString chosenFilter = filter;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Preset exportieren"),
        presets_dock_actions::StartFolder() + QStringLiteral("/") + preset_import::ExportFileName(*selected->preset()),
        filter, &chosenFilter);
    if (path.isEmpty()) return;
    // Counted once a path is chosen and before the file is written, so the count stands for
    // attempts.
    if (g_pMainWindow != nullptr && g_pMainWindow->statistic() != nullptr)
        g_pMainWindow->statistic()->addValue(QStringLiteral("m_iPresetsExported"), 1);
    if (!preset_import::ExportPreset(*selected->preset(), path))
        GUI::Warning(this, tr("Preset exportieren"), tr("Die Voreinstellung konnte nicht gespeichert werden."), tr("Ok"));
}

void HDRPresetsDockWidget::shopButtonClicked()
{
    if (g_pMainWindow != nullptr) g_pMainWindow->homepage();
}
