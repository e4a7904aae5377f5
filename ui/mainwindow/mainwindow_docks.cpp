// Dock modes of the main window: which of the four mode docks (exposure series, HDR operator, presets,
// post-processing) are shown, which is raised and marked active, and whether postProcessingAct is
// checked. The mode is never stored; it follows from the visible docks.
#include <QAction>
#include <QSignalBlocker>
#include <QToolBar>

#include "engine/core/settings/interface.h"
#include "model/model_services.h"
#include "model/project.h"
#include "model/series.h"
#include "engine/core/settings/image.h"
#include "ui/compare/comparedock.h"
#include "ui/docks/dockwidget.h"
#include "ui/exif/exifdock.h"
#include "ui/exposure/exposuredock.h"
#include "ui/timeline/timelinedock.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/histogram/histogramdock.h"
#include "gui/base/program.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"

void HDRMainWindow::updateDockWidgets(int mode)
{
    if (m_pExposureSeriesDock == nullptr || m_pHDROperatorDock == nullptr || m_pPresetsDockWidget == nullptr ||
        m_pPostProcessingDockWidget == nullptr)
        return;
    m_iDockMode = mode;
    {
        // The docks' own visibility signals must not come back into dockVisibilityChanged.
        const QSignalBlocker b1(m_pExposureSeriesDock), b2(m_pHDROperatorDock), b3(m_pPresetsDockWidget),
            b4(m_pPostProcessingDockWidget);
        const bool exposureView = mode == eEXPOSURESERIES || mode == eHDROPERATOR;
        const bool postView = mode == ePRESETS || mode == ePOSTPROCESSING;
        m_pExposureSeriesDock->setVisible(exposureView);
        m_pHDROperatorDock->setVisible(exposureView);
        m_pPresetsDockWidget->setVisible(postView);
        m_pPostProcessingDockWidget->setVisible(postView);
        if (mode == eHDROPERATOR) m_pHDROperatorDock->raise();
        m_pPresetsDockWidget->setActive(mode == ePRESETS);
        if (mode == ePRESETS) m_pPresetsDockWidget->raise();
        m_pPostProcessingDockWidget->setActive(mode == ePOSTPROCESSING);
        if (mode == ePOSTPROCESSING) m_pPostProcessingDockWidget->raise();
        if (postProcessingAct != nullptr) {
            const QSignalBlocker blocker(postProcessingAct);
            postProcessingAct->setChecked(postView);
        }
        if (exposureViewAct != nullptr) {
            const QSignalBlocker blocker(exposureViewAct);
            exposureViewAct->setChecked(exposureView);
        }
    }
    m_pHDROperatorDock->updateDynamicRangeLabel();
    // Until the after-load set-up is reached by the loaders, the first mode with a series shows the view.
    if (m_pImagePreview != nullptr && m_pExposureSeries != nullptr && mode != eNONE) {
        m_pImagePreview->show();
        if (imageToolBar != nullptr) imageToolBar->show();
    }
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (IProject::IsLoading() || m_pPostProcessingDockWidget == nullptr || !m_pPostProcessingDockWidget->isVisible())
        return;
    updateDockWidgets(ePOSTPROCESSING);
}

void HDRMainWindow::setupAfterLoad(bool fromProject, bool postProcessingView)
{
    // A loaded series always lands in the post-processing view; a project in the view it was saved in.
    const bool postView = !fromProject || postProcessingView;
    MP_UI_SetExposureEditMode(0);
    updateExposureDisplay(false, true, false);
    if (m_pExifDock != nullptr && m_pExposureSeries != nullptr) m_pExifDock->setExposureSeries(m_pExposureSeries);
    m_pExposureSeriesDock->setVisible(!postView);
    m_pHDROperatorDock->setVisible(!postView);
    m_pExifDock->setVisible(showExifAct->isChecked());
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    m_pPresetsDockWidget->setVisible(postView);
    m_pPostProcessingDockWidget->setVisible(postView);
    m_pPostProcessing = nullptr;
    m_pImagePreview->show();
    imageToolBar->show();
    m_pImagePreview->hidePreviewModeButton();
    if (m_pExposureSeries != nullptr && m_pExposureSeries->PrepareMergeData(true)) m_pImagePreview->setRefreshEnabled(false);
    m_pExposureSeriesDock->scrollToTop();
    m_pInfoDockWidget->setFixedSizeMode(true);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    showInfoAct->setEnabled(true);
    m_pInfoDockWidgetStart->hide();
    for (QAction* a : {saveProjectAsAct, setUndoAct, timelineWindowAct}) a->setEnabled(true);
    switchToolBarLayout(true);
    // A load before the window is on screen (a picture named at start) does not wait for the texture
    // library: the window and the picture come first, the library right after the window shows.
    const bool texturesAfterShow = !m_bTexturesLoaded && !isVisible() && SystemTextureWalk();
    if (!m_bTexturesLoaded && !texturesAfterShow) loadSystemTextures();
    if (postView)
        postProcessing();
    else
        updateDockWidgets(eEXPOSURESERIES);
    if (texturesAfterShow) loadTexturesAfterShow();
    if (m_pCompareDock != nullptr) m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pTimelineDock != nullptr) m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::editExposureLatitude()
{
    if (m_pExposureSeries == nullptr) {
        // Nothing to edit: the check mark stays with the view that is shown.
        if (exposureViewAct != nullptr) {
            const QSignalBlocker blocker(exposureViewAct);
            exposureViewAct->setChecked(m_iDockMode == eEXPOSURESERIES || m_iDockMode == eHDROPERATOR);
        }
        return;
    }
    MP_UI_SetExposureEditMode(1);
    updateExposureDisplay(false, true, false);
    m_pPostProcessing = nullptr;
    updateDockWidgets(eEXPOSURESERIES);
    refreshCompareDock();
}

void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible) return;
    const QObject* dock = sender();
    if (dock == nullptr) return;
    if (dock == m_pExposureSeriesDock)
        updateDockWidgets(eEXPOSURESERIES);
    else if (dock == m_pHDROperatorDock)
        updateDockWidgets(eHDROPERATOR);
    else if (dock == m_pPresetsDockWidget)
        updateDockWidgets(ePRESETS);
    else if (dock == m_pPostProcessingDockWidget)
        updateDockWidgets(ePOSTPROCESSING);
}

void HDRMainWindow::recordImageChange()
{
    if (saveProjectAct != nullptr) saveProjectAct->setEnabled(true);
    ++m_iChangeCount;
    // From the first change after an undo point (which sets the count to 2) no entry stands for the picture.
    if (m_iChangeCount >= 3 && m_pTimelineDock != nullptr) m_pTimelineDock->resetLabelStates();
    updateWindowTitle();
}

void HDRMainWindow::clearExposureDockSelection()
{
    if (m_pExposureSeriesDock != nullptr && m_pExposureSeries != nullptr)
        m_pExposureSeriesDock->resetLabelHighlights();
}

void HDRMainWindow::applyPendingFitToScreen()
{
    if (MP_UI_GetBatchMode() != 0 || !m_bFitToScreenPending || m_pImagePreview == nullptr) return;
    m_pImagePreview->fitToScreenAndCheck();
    m_bFitToScreenPending = false;
}

void HDRMainWindow::showHistogram()
{
    if (m_pExposureSeries == nullptr || m_pImagePreview == nullptr) return;
    const bool preview = PreviewMode();
    const int width = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
    const int height = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
    if (m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible())
        updateHistogramPixmap(m_pExposureSeries, false, width, height, false);
    else if (m_pPostProcessing != nullptr)
        updateHistogramPixmap(nullptr, true, width, height, false);
    else
        return;
    m_pImagePreview->fitToScreenOnChange(true);
}

