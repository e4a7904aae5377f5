// What the post-processing panel's sections ask of the main window, one group per section.
#include <QFileDialog>
#include <QCoreApplication>
#include <QFileInfo>

#include "model/loading/dialog_memory.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/modules/modules.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"

// ---- Loupe, focus peaking and web animation area

namespace {

// Saves the focus peaking mask as an image file, finds the pixel buffer now shown together with
// its size, and opens the raw module or applies its values to the exposure series. The mask's path
// comes from a replaceable chooser held in one static slot, or from Qt's save dialog while that
// slot is empty. Both raw methods end in geometryClicked(), rawModule() only when Show() returns
// true and a video is loaded.
HDRMainWindow::FocusMaskFileChooser& FocusMaskChooser()
{
    static HDRMainWindow::FocusMaskFileChooser chooser;
    return chooser;
}

}  // namespace

// The slot is shared by all main windows; setting an empty chooser brings the Qt dialog back.
void HDRMainWindow::SetFocusMaskFileChooser(FocusMaskFileChooser chooser) { FocusMaskChooser() = std::move(chooser); }

bool HDRMainWindow::saveFocusPeakingMask(int width, int height, const uint16_t* rgb48)
{
    if (rgb48 == nullptr || width <= 0 || height <= 0) return false;
    constexpr int kResultsFolder = 3;
    const QString resultsFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->getDefaultFolder(kResultsFolder) : QString();
    const QString proposed = resultsStartFolder() + QLatin1Char('/') + tr("Focus Peaking Maske");
    QString selected = QStringLiteral("TIF 8-Bit (*.tif)");
    const QString filters = selected + QStringLiteral(";;Jpeg 8-Bit (*.jpg)") + QStringLiteral(";;Webp 8-Bit (*.webp)") +
                            QStringLiteral(";;TIFF 16-Bit (*.tiff)") + QStringLiteral(";;PNG 16-Bit (*.png)");
    const QString path = FocusMaskChooser()
                             ? FocusMaskChooser()(proposed, filters)
                             : QFileDialog::getSaveFileName(this, tr("Focus-Peaking Maske speichern"), proposed, filters,
                                                            &selected);
    // A cancelled dialog returns the same false as missing pixels or a size of zero.
    if (path.isEmpty()) return false;
    // The chosen path is remembered only while the options name no results folder.
    if (resultsFolder.isEmpty()) setLastDialogValue(path, QLatin1String(dialog_memory::kDialogPathKey), true);
    return saveImageFile(path, rgb48, 100, false, nullptr, width, height, QString(), nullptr);
}

// ---- Information assistant, tool launchers and send-to

void HDRMainWindow::togglePreviewModeFromPanel() { togglePreviewModeButton(); }

// On a null return there is nothing to show, and callers such as printResultImage() must test for
// it before using the size.
uint16_t* HDRMainWindow::shownImageBuffer(int& width, int& height) const
{
    uint16_t* shown = currentImageBuffer(width, height);
    if (shown == nullptr) return nullptr;
    int seriesWidth = 0, seriesHeight = 0;
    // The series' own buffer keeps the size already reported; for any other buffer the preview
    // work size replaces it.
    if (shown == seriesImageBuffer(seriesWidth, seriesHeight)) return shown;
    GetPreviewWorkSize(&width, &height);
    if (width <= 0 || height <= 0) {
        width = height = 0;
        return nullptr;
    }
    return shown;
}

void HDRMainWindow::rawModule()
{
    if (m_pRawModule == nullptr) return;
    // The undo point is set before the module opens, so it holds the state from before any raw
    // change.
    if (m_pOptionsWindow != nullptr && m_pOptionsWindow->autoUndoOption(QStringLiteral("automatics/m_pAutoUndoRAWCheckBox")))
        setUndo();
    if (m_pRawModule->Show() && m_bVideoLoaded) geometryClicked();
}

void HDRMainWindow::applyRawDevelopment(const SRawModuleData& values)
{
    if (m_pExposureSeries == nullptr) return;
    {
        // The inner block destroys the progress object before geometryClicked() runs.
        HDRProgressThread progress(1, progressThreadDelay());
        HDRProgressThread::registerStage(22, false);
        HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        m_pExposureSeries->CalcRAWAdjust(values);
    }
    geometryClicked();
}
