// Keyboard shortcuts from the shortcut file and the main window's side of the image views: the panorama
// command and the reset of the views with the project.
#include <QAction>
#include <QShortcut>
#include <iostream>

#include "gui/base/program.h"
#include "ui/compare/comparedock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/modules/modules.h"
#include "ui/painters/painters.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/shortcuts/shortcutsource.h"
#include "ui/shortcuts/shortcutwindow.h"
#include "ui/statistics/statistic.h"
#include "ui/views/views.h"

namespace {
// Holds the one factory that the setter and createShortCuts share. As a static inside a function
// it is constructed on the first call, so it is ready even for a caller that runs during static
// initialisation.
HDRMainWindow::ShortcutSourceFactory& Factory()
{
    static HDRMainWindow::ShortcutSourceFactory factory;
    return factory;
}
}  // namespace

// Takes effect only for a later createShortCuts call; shortcuts that are already bound stay as
// they are.
void HDRMainWindow::SetShortcutSourceFactory(ShortcutSourceFactory factory) { Factory() = std::move(factory); }

// With the program folder "/opt/app" the result is "/opt/app/settings/shortcuts.ini".
QString HDRMainWindow::ShortcutFilePath()
{
    return Program::ProgramFolder() + QStringLiteral("/settings/") + QStringLiteral("shortcuts.ini");
}

// Call it after the actions, the preview, the modules and the docks exist: whatever is still null
// here is skipped without a message and gets no key from this call.
void HDRMainWindow::createShortCuts()
{
    // Without a factory, or when it returns no reader, nothing is bound and the shortcut list is
    // not built either.
    if (!Factory()) return;
    std::unique_ptr<IShortcutSource> shortcuts = Factory()(ShortcutFilePath());
    if (shortcuts == nullptr) return;

    // The key names are the action member names; no other action gets a key here.
    const std::pair<const char*, QAction*> menu[] = {
        {"newProjectAct", newProjectAct},
        {"openProjectAct", openProjectAct},
        {"saveProjectAct", saveProjectAct},
        {"saveProjectAsAct", saveProjectAsAct},
        {"loadVideoAct", loadVideoAct},
        {"loadImageAct", loadImageAct},
        {"loadExposureLatitudeAct", loadExposureLatitudeAct},
        {"saveResultVideoAct", saveResultVideoAct},
        {"setUndoAct", setUndoAct},
        {"timelineWindowAct", timelineWindowAct},
        {"printResultImageAct", printResultImageAct},
        {"clipboardResultImageAct", clipboardResultImageAct},
        {"exitAct", exitAct},
        {"rawModuleAct", rawModuleAct},
        {"postProcessingAct", postProcessingAct},
        {"restoreDefaultWindowStateAct", restoreDefaultWindowStateAct},
        {"propertiesAct", propertiesAct},
        {"homepageAct", homepageAct},
        {"aboutAct", aboutAct},
        {"showExifAct", showExifAct},
        {"showHistogramMenuAct", showHistogramMenuAct},
        {"showFullscreenAct", showFullscreenAct},
    };
    // The group is state of the reader, so it has to be set before the keys that belong to it are
    // read.
    shortcuts->SetGroup(QStringLiteral("Menu"));
    for (const auto& [key, action] : menu) {
        const QKeySequence sequence = shortcuts->KeySequence(QLatin1String(key), 0);
        // An empty sequence does not clear anything: the action keeps the shortcut it had before.
        if (!sequence.isEmpty() && action != nullptr) action->setShortcut(sequence);
    }

    shortcuts->SetGroup(QStringLiteral("Other"));
    // The member is taken by reference and written even when the target is null; the shortcut then
    // exists but triggers nothing.
    const auto bind = [&](QShortcut*& member, const char* key, auto* target, auto slot) {
        member = shortcuts->CreateShortcut(this, QLatin1String(key), 0);
        if (member != nullptr && target != nullptr) connect(member, &QShortcut::activated, target, slot);
    };
    bind(zoomInShortcut, "zoomIn", m_pImagePreview, &HDRImagePreview::zoomInClicked);
    bind(zoomOutShortcut, "zoomOut", m_pImagePreview, &HDRImagePreview::zoomOutClicked);
    bind(zoomFitToScreenShortcut, "zoomFitToScreen", m_pImagePreview, &HDRImagePreview::fitToScreenClicked);
    bind(zoomActualSizeShortcut, "zoomActualSize", m_pImagePreview, &HDRImagePreview::actualSizeClicked);
    bind(realtimeModeShortcut, "realtimeMode", m_pImagePreview, &HDRImagePreview::realTimeModeClicked);
    // The magnifier lock belongs to the post-processing dock's radar: connected below, once the dock
    // has been told the key for its tooltip.
    magnifierLockShortcut = shortcuts->CreateShortcut(this, QStringLiteral("magnifierLock"), 0);

    // The modules only borrow the reader, which is destroyed when this function returns, so they
    // must not keep the pointer. They receive it after "Other" was set as the group.
    if (m_pGeometryPainter != nullptr) m_pGeometryPainter->CreateShortcuts(shortcuts.get());
    if (m_pRawModule != nullptr) m_pRawModule->setupShortcuts(shortcuts.get());
    if (m_pSelectivePainter != nullptr) m_pSelectivePainter->setupShortcuts(shortcuts.get());
    if (m_pColorModule != nullptr) m_pColorModule->setupShortcuts(shortcuts.get());
    if (m_pAlgorithmBrowser != nullptr) m_pAlgorithmBrowser->createShortcuts(shortcuts.get());
    if (m_pCropWindow != nullptr) m_pCropWindow->setupShortcuts(shortcuts.get());
    if (m_pSRCompareWindow != nullptr) m_pSRCompareWindow->CreateShortcuts(shortcuts.get());

    if (magnifierLockShortcut != nullptr && m_pPostProcessingDockWidget != nullptr) {
        // The portable form keeps the same English key names, such as "Ctrl+M", on every platform
        // and in every language.
        const QString key = magnifierLockShortcut->key().toString(QKeySequence::PortableText);
        m_pPostProcessingDockWidget->setRadarShortcutText(key);
        m_pPostProcessingDockWidget->setRadarToolTip(key);
        // The unique connection keeps a repeated connect of the same shortcut and dock from
        // running the slot twice for one key press.
        connect(magnifierLockShortcut, &QShortcut::activated, m_pPostProcessingDockWidget,
                &HDRPostProcessingDockWidget::OnRadarLock, Qt::UniqueConnection);
    }
    // The list shows the sequences bound above, as they were at start; the reader goes with this function.
    if (m_pShortcutWindow != nullptr) m_pShortcutWindow->buildShortcutList(shortcuts.get());
}

// Each view is checked on its own, so a missing one does not keep the others from being reset.
void HDRMainWindow::resetImageViews()
{
    if (m_pPanoramaWindow != nullptr) m_pPanoramaWindow->resetClicked();
    if (m_pCompareDock != nullptr) m_pCompareDock->Reset();
    if (m_pSRCompareWindow != nullptr) m_pSRCompareWindow->ResetControls();
    // Only a visible algorithm browser is aborted; a hidden one is left untouched.
    if (m_pAlgorithmBrowser != nullptr && m_pAlgorithmBrowser->isVisible()) m_pAlgorithmBrowser->abort();
}

void HDRMainWindow::panoramaView()
{
    // Counted before the window is checked, so the number stands for requests, including those
    // that open nothing.
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iPanoramaViewerOpened"), 1);
    if (m_pPanoramaWindow == nullptr) return;
    // The lambda captures this and reads the window pointer only when it runs, relying on the null
    // check above.
    runWithPresetPreviewsSettled([this] { m_pPanoramaWindow->exec(); });
}
