// The main window's side of the HDR operator dock and of the image model: the dock's requests (merge
// again, analyse or clear the de-ghosting, save the depth map, send the result to the host, quit), the
// hand-over of the merge operator to the series, and the window's answers to the series (video state,
// change marking, weight preset, statistics, correction frames, host application).
#include <QCheckBox>
#include <optional>

#include "engine/core/settings/video.h"
#include "gui/kit/buttons.h"
#include "gui/kit/hdrslider.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
#include "model/series.h"
#include "ui/exposure/exposuredock.h"
#include "ui/modules/modules.h"
#include "ui/tools/rawadjust/rawprofiles.h"
#include "gui/kit/edits.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/painters/painters.h"
#include "ui/options/optionswindow.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"
#include "ui/statistics/statistic.h"
#include "ui/tools/rawdevelopmentwindow.h"

// The window's answers to the series. A child of the window; it answers neutrally once the window is
// being destroyed, and leaves the model's host slot when it goes.
class HDRMainWindow::CMainWindowSeriesHost : public QObject, public ISeriesHost {
public:
    // As a QObject child the host is deleted with its window and needs no delete elsewhere. It
    // enters the model's host slot at once.
    explicit CMainWindowSeriesHost(HDRMainWindow* window) : QObject(window), m_pWindow(window) { SetSeriesHost(this); }
    ~CMainWindowSeriesHost() override
    {
        // The slot is emptied only if it still holds this host, so a host registered later stays
        // in place.
        if (&SeriesHost() == this) SetSeriesHost(nullptr);
    }

    bool VideoIsLoaded() const override { return Alive() && m_pWindow->m_bVideoLoaded; }
    bool RawAdjustData(SRawModuleData* data) const override
    {
        // On false *data is left as it was, so the caller has to test the result before using it.
        if (!Alive() || m_pWindow->m_pRawModule == nullptr || data == nullptr) return false;
        *data = m_pWindow->m_pRawModule->ProfileControls()->VideoProfile().m_Data;
        return true;
    }
    void MarkChanged() override
    {
        if (Alive()) m_pWindow->recordImageChange();
    }
    void ApplyPendingFitToScreen() override
    {
        if (Alive()) m_pWindow->applyPendingFitToScreen();
    }
    void RefreshCompareDock() override
    {
        if (Alive()) m_pWindow->refreshCompareDock();
    }
    int ExposureWeightPreset() const override
    {
        // -1 stands for no preset; a combo box without a selection gives the same number.
        if (!Alive() || m_pWindow->m_pExposureSeriesDock == nullptr) return -1;
        return m_pWindow->m_pExposureSeriesDock->presetComboBox()->currentIndex();
    }
    bool HasStatistics() const override { return Alive() && m_pWindow->m_pHDRStatistic != nullptr; }
    void AddStatistic(const QString& key, int64_t amount) override
    {
        // HasStatistics() covers both the test for a living window and the null test, so an amount
        // is dropped quietly when either fails.
        if (HasStatistics()) m_pWindow->m_pHDRStatistic->addValue(key, amount);
    }
    QString ImportApplication() const override { return Alive() ? m_pWindow->m_strImportApplication : QString(); }
    bool IsFilterPluginMode() const override { return Alive() && m_pWindow->isFilterPluginMode(); }
    SCorrectionFrame DarkFrame() const override { return Frame(true); }
    SCorrectionFrame FlatFrame() const override { return Frame(false); }
    // The check box is reached through the options window's own instance and not through
    // m_pWindow, so Alive() is not asked. Without an options window the answer is false.
    bool GammaView() const override
    {
        const HDROptionsWindow* options = HDROptionsWindow::instance();
        return options != nullptr && options->m_pGammaViewCheckBox->isChecked();
    }
    // The composite masks and their images at mask size, where the painter holds them.
    bool PainterBuffers(SPainterBuffers* buffers) const override
    {
        // A window being destroyed counts as having no painter. On false *buffers is left
        // untouched; on success it is reset first and then filled, with mask and image of one
        // layer under the same index.
        CSelectivePainter* painter = Alive() ? m_pWindow->m_pSelectivePainter : nullptr;
        if (painter == nullptr || buffers == nullptr) return false;
        *buffers = SPainterBuffers();
        buffers->width = painter->paintWidth();
        buffers->height = painter->paintHeight();
        for (int i = 0; i < SPainterBuffers::kCount; ++i) {
            buffers->masks[i] = painter->Mask(i);
            buffers->images[i] = painter->Image(i);
        }
        return true;
    }

private:
    // Compares two pointers without following m_pWindow. That matters because Qt deletes remaining
    // children in the base class destructor, when the window's own members are already gone.
    // g_pMainWindow must therefore stop pointing to the window before its members are destroyed.
    bool Alive() const { return g_pMainWindow == m_pWindow; }
    // A default-built frame is the neutral answer. Otherwise the window's buffer function fills in
    // width and height, and the pixels are stored beside them.
    SCorrectionFrame Frame(bool dark) const
    {
        SCorrectionFrame frame;
        if (!Alive()) return frame;
        frame.pixels = dark ? m_pWindow->darkFrameBuffer(frame.width, frame.height)
                            : m_pWindow->flatFrameBuffer(frame.width, frame.height);
        return frame;
    }
    HDRMainWindow* m_pWindow;
};

void HDRMainWindow::wireHDROperatorDock()
{
    // The host is made before the dock is tested, so the series gets its answers even in a window
    // without the dock. A later call keeps the existing host.
    if (m_pSeriesHost == nullptr) m_pSeriesHost = new CMainWindowSeriesHost(this);
    HDROperatorDockWidget* dock = m_pHDROperatorDock;
    if (dock == nullptr) return;
    // The lambda reads the member at each call, so a RAW window created after the wiring is still
    // found.
    dock->setRawDevelopmentWindowLookup([this] { return m_pRAWDevelopmentWindow; });
    // Without a preview or its button the answer is true; only a button that exists and is not
    // visible gives false.
    dock->setPreviewButtonVisibleQuery([this] {
        return m_pImagePreview == nullptr || m_pImagePreview->previewModeButton() == nullptr ||
               m_pImagePreview->previewModeButton()->isVisible();
    });
    // The argument true asks for a merge right after the analysis, so the picture shows the new
    // maps.
    connect(dock, &HDROperatorDockWidget::deGhostAnalyseRequested, this, [this] { analyseDeGhosting(true); });
    connect(dock, &HDROperatorDockWidget::deGhostClearRequested, this, [this] { clearDeGhosting(true); });
    connect(dock, &HDROperatorDockWidget::alignmentChanged, this, &HDRMainWindow::alignLoadedSeries);
    connect(dock, &HDROperatorDockWidget::mergeForcedRequested, this, &HDRMainWindow::refreshMergeForced);
    connect(dock, &HDROperatorDockWidget::exportToImportApplicationRequested, this,
            &HDRMainWindow::sendResultImageToImportApplication);
    connect(dock, &HDROperatorDockWidget::exitRequested, this, &HDRMainWindow::exit);
    connect(dock, &HDROperatorDockWidget::saveViewStateRequested, this, [this] {
        if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
    });
    connect(dock, &HDROperatorDockWidget::restoreViewStateRequested, this, [this] {
        if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
    });
    // click() takes the same way as a click by the user, including the button's own handlers, and
    // a disabled button ignores it.
    connect(dock, &HDROperatorDockWidget::previewModeToggleRequested, this, [this] {
        if (m_pImagePreview != nullptr && m_pImagePreview->previewModeButton() != nullptr)
            m_pImagePreview->previewModeButton()->click();
    });
    connect(dock, &HDROperatorDockWidget::depthMapSaveRequested, this, &HDRMainWindow::saveDepthMap);
}

// Has to run before a merge that is to see changed dock settings. If the series or the dock is
// missing, nothing is handed over.
void HDRMainWindow::updateSeriesOperator()
{
    if (m_pExposureSeries == nullptr || m_pHDROperatorDock == nullptr) return;
    // The series merges from its own copy of the dock's settings, never from the widgets.
    float parameters[11][256];
    // The 11 rows of 256 floats form one block of 2816 values, passed as a pointer to the first,
    // so row 2 starts at value 512. Writer and reader must keep to this layout. The array ends
    // with this method.
    m_pHDROperatorDock->getOperatorParameters(&parameters[0][0]);
    m_pExposureSeries->SetMergeSettings(m_pHDROperatorDock->currentKernelName(), &parameters[0][0],
                                        m_pHDROperatorDock->fusionSettings());
}

// force skips the comparison of the merge inputs but not the real time rule: with real time off
// even a forced call just lights the refresh button. The docks are updated whether or not anything
// changed.
void HDRMainWindow::mergeAfterOperatorChange(bool force)
{
    if (m_pExposureSeries == nullptr) return;
    m_pExposureSeries->ResetMergeData();
    updateSeriesOperator();
    // The comparison has to follow updateSeriesOperator(), because before it the series still
    // holds the old settings. A control turned away and back to the merged value thus causes no
    // merge unless force is set.
    const bool changed = !m_pExposureSeries->MergeInputsEqual();
    if (force || changed) {
        if (RealTimeMode()) {
            {
                std::optional<HDRProgressThread> progress;
                if (MP_UI_GetVideoProcessing() == 0) progress.emplace(1, progressThreadDelay());
                m_pExposureSeries->CalculateHDR(true, true);
            }
            updateExposureDisplay(false, true, false);
        } else if (m_pImagePreview != nullptr) {
            m_pImagePreview->setRefreshEnabled(true);
        }
    }
    updateDockWidgets(eHDROPERATOR);
}

void HDRMainWindow::operatorUpdated() { mergeAfterOperatorChange(false); }
void HDRMainWindow::operatorUpdatedForced() { mergeAfterOperatorChange(true); }

void HDRMainWindow::analyseDeGhosting(bool force)
{
    if (m_pExposureSeries == nullptr) return;
    {
        HDRProgressThread progress(1, 0);
        // The old maps go first, so the new analysis does not start with results from earlier
        // settings.
        m_pExposureSeries->ClearDeGhostMaps();
        const SRawDevelopmentSettings s = CurrentRawSettings();
        m_pExposureSeries->AutomaticDeGhosting(s.deGhostSlider, s.deGhostGradientSlider, s.deGhostGradientMinimumSlider, 0);
    }
    // With force false the maps are renewed but no merge runs, which leaves the merge to the
    // caller.
    if (force) refreshMergeForced();
}

void HDRMainWindow::clearDeGhosting(bool force)
{
    if (m_pExposureSeries == nullptr) return;
    m_pExposureSeries->ClearDeGhostMaps();
    // Without force the maps are gone, but the picture on screen stays as it is until the next
    // merge.
    if (force) refreshMergeForced();
}

// Takes the road without a real time test, so requests from the dock merge at once.
void HDRMainWindow::refreshMergeForced() { recalculateHDR(true, true); }

void HDRMainWindow::rawDevelopmentOptions()
{
    if (m_pRAWDevelopmentWindow == nullptr) return;
    // A copy taken by value keeps the state from before the dialog, so that it can be compared
    // afterwards.
    const SRawDevelopmentSettings before = CurrentRawSettings();
    m_pRAWDevelopmentWindow->exec();
    // A new alignment choice applies to the loaded bracket at once, as the dock's does.
    const SRawDevelopmentSettings after = CurrentRawSettings();
    // Switching alignment on aligns at once, even if the single options are the same as before.
    // With alignment on before and after, a change in one of the four compared options does it,
    // for example alignRotate from off to on. Switching alignment off starts nothing.
    if (after.AlignmentRequested() &&
        (!before.AlignmentRequested() || after.alignRotate != before.alignRotate || after.alignZoom != before.alignZoom ||
         after.alignDetail != before.alignDetail || after.alignMicroDetails != before.alignMicroDetails))
        alignLoadedSeries();
}

void HDRMainWindow::alignLoadedSeries()
{
    // One frame has nothing to be aligned to, so at least two are needed.
    if (m_pExposureSeries == nullptr || m_pExposureSeries->Count() < 2) return;
    const SRawDevelopmentSettings s = CurrentRawSettings();
    // The searches move the frames' pixels; without one the frames stay as the last alignment left them.
    if (!s.AlignmentRequested()) return;
    {
        HDRProgressThread progress(1, 0);
        m_pExposureSeries->AlignExposures(CExposureSeries::AlignmentOptionsFrom(s), nullptr);
        // The alignment changed the pixels of the frames, so the synthetic exposures are updated
        // from them before the merge; otherwise old and new positions would be mixed.
        m_pExposureSeries->UpdateSyntheticExposures();
    }
    refreshMergeForced();
}

