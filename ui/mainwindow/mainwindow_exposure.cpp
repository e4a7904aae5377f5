// The exposure commands of the main window: switching exposures on and off, synthetic exposures,
// deletion, weights and exposure values, and showing one exposure or its weight map in place of the
// merged series. Each command ends in a re-merge of the series (or, with real time off, in the lit
// refresh button) and returns the window to the exposure view. Without a series or exposure the
// commands only set the dock mode.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <algorithm>
#include <iostream>
#include <optional>

#include "engine/core/mathutil.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/video.h"
#include "model/model_services.h"
#include "model/series.h"
#include "ui/exif/exifdock.h"
#include "ui/exposure/exposuredock.h"
#include "ui/histogram/histogramdock.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "model/raw_settings.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"
#include "ui/statistics/statistic.h"
#include "ui/painters/painters.h"
#include "ui/tools/rawdevelopmentwindow.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

// A series that exists but holds no exposures counts as none, so the window falls back to its
// empty state for it just as it does for a null pointer.
bool HasExposures(const CExposureSeries* series) { return series != nullptr && series->Count() > 0; }

}  // namespace

// Takes the common IExposure type, so the same call serves a single exposure and the merged
// series. The histogram is drawn at the current size of the dock's picture label; without the dock
// nothing happens.
void HDRMainWindow::showHistogramOfDisplayed(IExposure* exposure)
{
    if (m_pHistogramDock == nullptr) return;
    const QSize size = m_pHistogramDock->pictureLabel()->size();
    updateHistogramPixmap(exposure, false, size.width(), size.height(), true);
}

// Brings preview, histogram, exposure dock and commands in line with the series. keepDisplayed
// keeps a single exposure or its weight map on screen if one is chosen; otherwise the merged
// series comes back. With showImage false, preview and histogram stay untouched while dock and
// commands are still updated. thumbnailsOnly is just passed on to the exposure dock. No merge runs
// here, so a caller that changed what the merge reads has to merge first.
void HDRMainWindow::updateExposureDisplay(bool keepDisplayed, bool showImage, bool thumbnailsOnly)
{
    const double start = MP_GetTimeStamp();
    if (HasExposures(m_pExposureSeries)) {
        // keepDisplayed has no effect while no exposure is chosen: with m_pDisplayedExposure null
        // the merged branch below runs.
        if (keepDisplayed && m_pDisplayedExposure != nullptr) {
            if (showImage && m_pImagePreview != nullptr) {
                // displayExposure() stored this flag together with the exposure. It tells whether
                // the picture or the weight map was shown, so a later merge redraws the same view.
                if (m_bDisplayedColour) {
                    m_pImagePreview->setPreviewPixmap(m_pDisplayedExposure->CreatePixmap(-1, -1));
                } else {
                    m_pImagePreview->setPreviewPixmap(m_pDisplayedExposure->CreateMapPixmap(-1, -1));
                }
                showHistogramOfDisplayed(m_pDisplayedExposure);
            }
        } else {
            if (showImage && m_pImagePreview != nullptr) {
                m_pImagePreview->setPreviewPixmap(m_pExposureSeries->CreatePixmap(-1, -1));
                showHistogramOfDisplayed(m_pExposureSeries);
            }
            // The choice is dropped even when showImage is false, because a later call with
            // keepDisplayed would otherwise bring the single exposure back. The highlight in the
            // dock goes with it so that both agree.
            m_pDisplayedExposure = nullptr;
            if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->resetLabelHighlights();
        }
        if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->setExposureSeries(m_pExposureSeries, thumbnailsOnly);
        for (QAction* a : {rawModuleAct, saveResultImageAct, printResultImageAct, clipboardResultImageAct,
                           postProcessingAct, exposureViewAct, showExifAct, showHistogramAct, showHistogramMenuAct,
                           showFullscreenAct})
            a->setEnabled(true);
        setSourceImageCommandsEnabled(true);
        // Saving a video depends on a loaded video and not just on a series, so this command is
        // left out of the list above.
        saveResultVideoAct->setEnabled(m_bVideoLoaded);
        updateSaveResultImageText();
        // Neither branch switches the two send commands on; code that wants them has to enable
        // them after this call.
        sendResultImageToAct->setEnabled(false);
        sendResultImageToBrimvaleAct->setEnabled(false);
    } else {
        if (m_pImagePreview != nullptr) m_pImagePreview->clearPreview();
        if (m_pExposureSeriesDock != nullptr) {
            m_pExposureSeriesDock->setExposureSeries(nullptr, thumbnailsOnly);
            m_pExposureSeriesDock->resetLabelHighlights();
        }
        for (QAction* a : {rawModuleAct, saveResultImageAct, sendResultImageToAct, saveResultVideoAct,
                           sendResultImageToBrimvaleAct, printResultImageAct, clipboardResultImageAct, postProcessingAct,
                           exposureViewAct,
                           showExifAct, showHistogramAct, showHistogramMenuAct, showFullscreenAct})
            a->setEnabled(false);
        setSourceImageCommandsEnabled(false);
        showHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm")));
    }
    std::cout << "updateExposureDisplay(): " << MP_GetElapsedTime(start) << " ms" << std::endl;
}

void HDRMainWindow::setSourceImageCommandsEnabled(bool on)
{
    // The commands that change the source pictures, and the sequence player that plays them, need a series.
    for (QAction* a : {imageCropAct, mirrorAct, flipAct, rotateLeftAct, rotateRightAct, sequencePlayerAct})
        if (a != nullptr) a->setEnabled(on);
    if (sourceImageMenu != nullptr) sourceImageMenu->menuAction()->setEnabled(on);
}

// Merges without asking RealTimeMode(), which is why refreshMergeForced() can use it to bring the
// picture up to date while real time is off. flag goes unchanged to CalculateHDR() as its second
// argument. With showExposureView false the merge runs, but preview and docks are not updated
// here.
void HDRMainWindow::recalculateHDR(bool showExposureView, bool flag)
{
    if (m_pExposureSeries == nullptr) return;
    {
        // The optional stays empty during video processing, so no progress is started then. The
        // inner block ends the progress before the display is rebuilt.
        std::optional<HDRProgressThread> progress;
        if (MP_UI_GetVideoProcessing() == 0) progress.emplace(1, progressThreadDelay());
        m_pExposureSeries->CalculateHDR(true, flag);
    }
    if (showExposureView) {
        updateExposureDisplay(false, true, false);
        updateDockWidgets(eEXPOSURESERIES);
    }
}

// Common end of activateExposure() and globalWeightChanged(). It uses m_pExposureSeries without a
// null test, so the caller must have checked it. Both arguments go on to updateExposureDisplay()
// and matter only when a merge has succeeded.
void HDRMainWindow::mergeOrOfferRefresh(bool keepDisplayed, bool thumbnailsOnly)
{
    // With real time off the refresh button merges later.
    if (!RealTimeMode()) {
        if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(true);
        return;
    }
    bool merged = false;
    {
        HDRProgressThread progress(1, progressThreadDelay());
        // A false result leaves preview, histogram and dock as they were, since there is no new
        // result to show.
        merged = m_pExposureSeries->CalculateHDR(false, true);
    }
    if (merged) updateExposureDisplay(keepDisplayed, true, thumbnailsOnly);
}

void HDRMainWindow::activateExposure(CExposure* exposure, bool active)
{
    if (exposure != nullptr && m_pExposureSeries != nullptr) {
        // The merge data are reset before the flag changes, so the next merge does not build on
        // what was prepared for the old set of active exposures.
        m_pExposureSeries->ResetMergeData();
        exposure->m_bActive = active;
        mergeOrOfferRefresh(false, false);
    }
    updateDockWidgets(eEXPOSURESERIES);
}

// Counts the optional RAW development steps so that a progress gets the right number of stages,
// from 0 to 3. The alignment group counts once however many of its three options are on, and not
// at all if none is. For example, alignmentGroup with alignDetail alone plus deGhostGroup gives 2,
// while alignmentGroup with all three options off gives 0.
int HDRMainWindow::RawDevelopmentStages(const SRawDevelopmentSettings& s)
{
    int stages = 0;
    if (s.alignmentGroup && (s.alignDisplacement || s.alignDetail || s.alignMicroDetails)) ++stages;
    if (s.optimizeGroup) ++stages;
    if (s.deGhostGroup) ++stages;
    return stages;
}

// Two fixed stages plus the optional ones, so 2 to 5. With optimizeGroup and deGhostGroup on and
// no alignment the result is 4.
int HDRMainWindow::SyntheticExposureStageCount(const SRawDevelopmentSettings& s) { return 2 + RawDevelopmentStages(s); }

void HDRMainWindow::syntheticExposure(CExposure* exposure)
{
    if (m_pExposureSeries != nullptr) {
        // The count is taken before the series call, because comparing it afterwards is how the
        // method learns whether the list grew or shrank.
        const int before = m_pExposureSeries->Count();
        // A synthetic exposure that came from a file turns back into that real exposure: the RAW
        // development options run for it as for a load, and the series merges again.
        const bool backToReal =
            exposure != nullptr && exposure->m_bSynthetic && !exposure->GetFileName().isEmpty();
        {
            // Turning back to a real exposure gets its own number of stages and a delay of 0; the
            // other cases use one stage with the usual delay. backToReal reads m_bSynthetic, so it
            // is worked out before the series call that turns the exposure back.
            HDRProgressThread progress(backToReal ? SyntheticExposureStageCount(CurrentRawSettings()) : 1,
                                       backToReal ? 0 : progressThreadDelay());
            m_pExposureSeries->SyntheticExposure(exposure, -1.0f, true, true);
            // The search compares addresses and does not read the exposure, so it is valid even if
            // the object has left the series. PostLoadProcessing() runs only for an exposure that
            // is still in the list.
            const bool stillListed = std::find(m_pExposureSeries->m_Exposures.begin(),
                                               m_pExposureSeries->m_Exposures.end(),
                                               exposure) != m_pExposureSeries->m_Exposures.end();
            if (backToReal && stillListed) {
                m_pExposureSeries->PostLoadProcessing(exposure);
                m_pExposureSeries->CalculateHDR(false, true);
            }
        }
        // With the count unchanged a chosen exposure stays on screen. If it changed, for example
        // from 3 to 4, the window returns to the merged series, so a removed exposure is not kept
        // for display.
        updateExposureDisplay(m_pExposureSeries->Count() == before, true, false);
        if (!RealTimeMode() && m_pExposureSeries->Count() != before && m_pImagePreview != nullptr)
            m_pImagePreview->setRefreshEnabled(true);
    }
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::deleteExposure(CExposure* exposure)
{
    if (exposure != nullptr && m_pExposureSeries != nullptr) {
        {
            HDRProgressThread progress(1, progressThreadDelay());
            // Without force the series keeps its master.
            m_pExposureSeries->RemoveExposure(exposure, true, false);
        }
        // The pointer is compared and not followed, since the object may be gone by now. Clearing
        // it here matters if the series ends up empty: updateExposureDisplay() then takes its
        // other branch, which does not reset m_pDisplayedExposure.
        if (m_pDisplayedExposure == exposure) m_pDisplayedExposure = nullptr;
        updateExposureDisplay(false, true, false);
        if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
    }
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::globalWeightChanged(CExposure* exposure, float weight)
{
    if (exposure != nullptr && m_pExposureSeries != nullptr) {
        // -1 marks a weight a preset set: the preset stays chosen.
        if (exposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock != nullptr)
            m_pExposureSeriesDock->ResetPresetToIndex(0);
        m_pExposureSeries->ResetMergeData();
        exposure->m_fGlobalWeight = weight;
        // The new weight stays stored even if PrepareMergeData() returns false; then neither a
        // merge nor the refresh button follows. After a merge a chosen weight map stays on screen
        // and is redrawn.
        if (m_pExposureSeries->PrepareMergeData(false)) mergeOrOfferRefresh(true, true);
    }
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::synExposureValueChanged(CExposure* exposure, float value)
{
    // A value equal to the stored one causes no merge. With 1.5 stored, a reported 1.5 just
    // updates the docks, while 1.6 goes on.
    if (m_pExposureSeries != nullptr && exposure != nullptr && value != exposure->m_fExposureValue) {
        m_pExposureSeries->ResetMergeData();
        {
            HDRProgressThread progress(1, progressThreadDelay());
            // show starts as true because with real time off no merge runs, yet the changed
            // exposure still has to be redrawn. With real time on the result of the merge decides.
            bool show = true;
            // A synthetic exposure is calculated anew for the value, while a real one just stores
            // the number. If the real one is the master, the synthetic exposures are updated too,
            // before the merge below reads them.
            if (exposure->m_bSynthetic) {
                exposure->ReExpose(value);
            } else {
                exposure->m_fExposureValue = value;
                if (exposure->m_bMaster) m_pExposureSeries->UpdateSyntheticExposures();
            }
            if (RealTimeMode()) show = m_pExposureSeries->CalculateHDR(false, true);
            if (show) updateExposureDisplay(true, true, true);
        }
        if (m_pDisplayedExposure != nullptr) updateHistogram();
        if (!RealTimeMode() && m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(true);
    }
    updateDockWidgets(eEXPOSURESERIES);
}

// Exposure and colour together identify what is on screen. Clicking the picture of one exposure
// and then its weight map shows the map, because colour differs; clicking the weight map again
// matches both and returns to the merged series. No merge runs here.
void HDRMainWindow::displayExposure(CExposure* exposure, bool colour)
{
    if (exposure != nullptr && m_pImagePreview != nullptr) {
        if (m_pDisplayedExposure == exposure && m_bDisplayedColour == colour) {
            // A second click on what is shown goes back to the merged series.
            updateExposureDisplay(false, true, false);
        } else {
            m_pImagePreview->setPreviewPixmap(colour ? exposure->CreatePixmap(-1, -1) : exposure->CreateMapPixmap(-1, -1));
            showHistogramOfDisplayed(exposure);
            // Both values are stored together, because updateExposureDisplay() with keepDisplayed
            // needs them to redraw this view after a later merge.
            m_pDisplayedExposure = exposure;
            m_bDisplayedColour = colour;
            if (m_pExifDock != nullptr) m_pExifDock->setExposureSeries(exposure);
        }
    }
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::displayExposureColour(CExposure* exposure) { displayExposure(exposure, true); }

void HDRMainWindow::displayExposureWeightmap(CExposure* exposure) { displayExposure(exposure, false); }

// ---- Commands that merge again after a change of the options, the geometry or the limits display

void HDRMainWindow::renderForced()
{
    // The flag is set and cleared through this copy, so it is cleared on the same stack that
    // received it, even if the member changes during the render.
    CPostProcessing* stack = m_pPostProcessing;
    if (stack == nullptr) return;
    // One render that ignores the stack's own "nothing changed" test.
    stack->m_bForceRecalc = true;
    // An exception is passed on, but the flag is cleared first; otherwise one failed render would
    // leave the stack forced for later ones.
    try {
        updateCurrentPostProcessing();
    } catch (...) {
        stack->m_bForceRecalc = false;
        throw;
    }
    stack->m_bForceRecalc = false;
}

// The picture is rendered first, then the preset previews are renewed, and the refresh button goes
// out last because nothing is left to catch up on. Without a stack the render is skipped and the
// other two steps still run.
void HDRMainWindow::renderForcedWithPresets()
{
    renderForced();
    if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->updatePresetPreviews(1);
    if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
}

// The commands below pass this as showImage, so the preview is left alone while another view is
// open. A missing dock counts as hidden.
bool HDRMainWindow::exposureDockShown() const
{
    return m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible();
}

// No merge runs: the existing result is drawn anew. If the exposure dock is hidden the preview is
// skipped in the first call, and in the post-processing view the forced render follows.
void HDRMainWindow::showLimitsClicked()
{
    if (m_pExposureSeries == nullptr) return;
    updateExposureDisplay(true, exposureDockShown(), false);
    if (postProcessingAct->isChecked()) renderForcedWithPresets();
}

// Merges at once even if real time is off, unlike activateExposure(). The merge data are prepared
// before CalculateHDR() uses them. The progress lives to the end of the method and so spans the
// redraw as well.
void HDRMainWindow::showHeatmapClicked()
{
    if (m_pExposureSeries == nullptr) return;
    HDRProgressThread progress(1, progressThreadDelay() / 2);
    m_pExposureSeries->PrepareMergeData(true);
    m_pExposureSeries->CalculateHDR(false, true);
    // Full screen counts like a visible exposure dock, so the picture is redrawn there even while
    // the dock is hidden.
    updateExposureDisplay(true, exposureDockShown() || showFullscreenAct->isChecked(), true);
}

// Also the last step of loadReplaceImageFromAction(), after the master's pixels were exchanged.
// What depends on the source pictures follows in order: merge, display, post-processing if that
// view is open, and then the crop window, which is reset when the new result exists.
void HDRMainWindow::geometryClicked()
{
    if (m_pExposureSeries == nullptr) return;
    {
        HDRProgressThread progress(1, progressThreadDelay());
        m_pExposureSeries->PrepareMergeData(true);
        m_pExposureSeries->CalculateHDR(true, false);
    }
    updateExposureDisplay(true, exposureDockShown(), true);
    if (postProcessingAct->isChecked()) renderForcedWithPresets();
    if (m_pCropWindow != nullptr) m_pCropWindow->Reset(true, false);
}

void HDRMainWindow::properties()
{
    countUse("m_iOptionsOpened");
    // Waiting before the dialog opens keeps previews from being calculated while the options
    // change under them.
    if (m_pExposureSeries != nullptr && postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr)
        m_pPresetsDockWidget->waitForPreviews();
    if (m_pOptionsWindow == nullptr) return;
    // Cleared before the dialog, so that the test after exec() reports changes from this visit and
    // not from an earlier one.
    m_pOptionsWindow->setSettingsChanged(false);
    m_pOptionsWindow->exec();
    if (m_pExposureSeries != nullptr && m_pOptionsWindow->settingsChanged()) {
        checkUndoSpace(false);
        {
            HDRProgressThread progress(1, progressThreadDelay());
            m_pExposureSeries->PrepareMergeData(true);
            m_pExposureSeries->CalculateHDR(false, true);
        }
        // The open view decides how the new merge is shown. The exposure view redraws its picture
        // and, outside video processing, updates the docks. The post-processing view needs a
        // forced render, because a changed option need not count as a change for the stack's own
        // test.
        if (!postProcessingAct->isChecked()) {
            updateExposureDisplay(true, true, false);
            if (MP_UI_GetVideoProcessing() == 0) updateDockWidgets(eHDROPERATOR);
        } else {
            renderForced();
            if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
        }
    }
    // The previews are renewed after the dialog even if no option was changed.
    if (m_pExposureSeries != nullptr && postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr)
        m_pPresetsDockWidget->updatePresetPreviews(1);
}

// Resets the optimizer trends, the RAW development settings and a part of the options pages; a
// window that does not exist is skipped. The open view then decides whether the previews are
// renewed or the series is merged.
void HDRMainWindow::resetGfxCalcSettings()
{
    if (safetyQuestionsOn()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Berechnungseinstellungen zurücksetzen"),
                          tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                          tr("Nein"));
        const bool large =
            GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE;
        box.setStyleSheet(large ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        box.exec();
        // Leaving here comes before the first reset, so a declined question changes no setting.
        if (!box.isFirstButtonClicked()) return;
    }
    const bool postProcessingView = postProcessingAct->isChecked();
    if (postProcessingView && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->waitForPreviews();
    if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->resetOptimizerTrends();
    if (m_pRAWDevelopmentWindow != nullptr) m_pRAWDevelopmentWindow->resetAndSave();
    if (m_pOptionsWindow != nullptr) m_pOptionsWindow->resetPagesAndApply(false, false, true, false, false);
    // In the post-processing view the method ends with new preset previews and starts no merge
    // itself.
    if (postProcessingView) {
        if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->updatePresetPreviews(1);
        return;
    }
    if (m_pExposureSeries != nullptr) {
        m_pExposureSeries->PrepareMergeData(true);
        m_pExposureSeries->CalculateHDR(false, true);
        updateExposureDisplay(true, true, false);
    }
}
