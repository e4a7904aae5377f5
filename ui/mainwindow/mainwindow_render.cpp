// The render triggers of the main window and the accessors of the current image.
//
// Every render goes the same road: attach the series to the stack, prepare a working buffer from the
// series image (preview or full size by the options' preview mode), run the stack over it, and hand the
// buffer's pixmap to the central view. Render slots run on the GUI thread and may nest (the
// post-processing dock's signal is connected directly); while any of them runs, the presets dock's
// background previews are paused, and only the outermost render starts them again, also when it leaves
// through an exception.
#include <QAction>
#include <QCoreApplication>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/video.h"
#include "engine/ops/masks/painter.h"
#include "model/painter/paint_data.h"
#include "gui/base/clock.h"
#include "model/model_services.h"
#include "model/pictures.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"
#include "model/series.h"
#include "ui/options/optionswindow.h"
#include "ui/exif/exifdock.h"
#include "ui/exposure/exposuredock.h"
#include "ui/compare/comparedock.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/histogram/histogramdock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/variant_renders.h"
#include "ui/modules/modules.h"
#include "ui/painters/painters.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"

namespace {

// Depth of the pauses in force, shared by all windows of the process. The timer stops when it
// leaves 0 and starts again when it is back at 0, so a render nested in another one changes the
// count and leaves the timer alone.
int g_iPresetPreviewNesting = 0;
// The window whose current stack is being rendered, and whether another render was asked for meanwhile.
const HDRMainWindow* g_pRenderingWindow = nullptr;
bool g_bRenderAgain = false;
// The running render was cancelled because a newer request came.
bool g_bRenderSuperseded = false;
// While set, updateCurrentPostProcessing leaves its result in the work buffer and touches neither
// the docks nor the selected preset entry, the progress window or the central view.
bool g_bVariantRenders = false;

// Pauses the preset previews for its scope.
class CPresetPreviewPause {
public:
    explicit CPresetPreviewPause(HDRMainWindow* window) : m_pWindow(window) { m_pWindow->pausePresetPreviews(); }
    ~CPresetPreviewPause() { m_pWindow->resumePresetPreviews(); }
    CPresetPreviewPause(const CPresetPreviewPause&) = delete;
    CPresetPreviewPause& operator=(const CPresetPreviewPause&) = delete;

private:
    HDRMainWindow* m_pWindow;
};

// Ids under which StartRenderProgress registers the stages. The count of stages it announces has
// to agree with the ones registered here and by the caller's own extra work.
constexpr int kStagePostProcessing = 5;
constexpr int kStageOptimizeDenoise = 12;
constexpr int kStageOptimizeTone = 13;
constexpr int kStageNetwork = 49;
// Pixel count of a 3840 x 2160 frame, the size up to which VideoPreviewDue keeps its shortest
// interval.
constexpr double kVideoPixelsUnit = 3840.0 * 2160.0;

}  // namespace

int HDRMainWindow::presetPreviewNesting() { return g_iPresetPreviewNesting; }

// The switch stays as it is set until the next call and holds for every window, so whoever turns
// it on has to turn it off again, or later renders no longer reach the view.
void SetVariantRenders(bool on) { g_bVariantRenders = on; }

bool VariantRenders() { return g_bVariantRenders; }

void HDRMainWindow::pausePresetPreviews()
{
    // The test comes before the increment: only the step from 0 to 1 stops the timer.
    if (g_iPresetPreviewNesting == 0 && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->stopPreviewTimer();
    ++g_iPresetPreviewNesting;
}

void HDRMainWindow::resumePresetPreviews()
{
    // A resume without a matching pause is ignored. A negative count would make the next pause
    // miss the test for 0 and leave the timer running during a render.
    if (g_iPresetPreviewNesting <= 0) return;
    --g_iPresetPreviewNesting;
    if (g_iPresetPreviewNesting == 0 && m_pPresetsDockWidget != nullptr)
        m_pPresetsDockWidget->startPreviewTimer(HDRPresetsDockWidget::kPreviewIntervalMs);
}

// Takes ownership of the series: the one held before is deleted here, so buffer pointers obtained
// from it end with this call. Null is allowed and disables the commands that need a series.
void HDRMainWindow::setExposureSeries(CExposureSeries* series)
{
    // Setting the same series again must do nothing, otherwise the delete below would destroy the
    // object that is being set.
    if (series == m_pExposureSeries) return;
    delete m_pExposureSeries;
    m_pExposureSeries = series;
    // A new series merges with the operator and fusion the dock shows.
    updateSeriesOperator();
    if (postProcessingAct != nullptr) postProcessingAct->setEnabled(series != nullptr);
    if (exposureViewAct != nullptr) exposureViewAct->setEnabled(series != nullptr);
    setSourceImageCommandsEnabled(series != nullptr);
}

// ---- The current image

uint16_t* HDRMainWindow::seriesImageBuffer(int& width, int& height) const
{
    // Pointer and size go together: either a non-null buffer with both sides above 0, or null with
    // 0 x 0. The callers below build on that and test only the pointer.
    width = height = 0;
    if (m_pExposureSeries == nullptr) return nullptr;
    uint16_t* image = m_pExposureSeries->CurrentPicture(width, height);
    if (image == nullptr || width <= 0 || height <= 0) {
        width = height = 0;
        return nullptr;
    }
    return image;
}

uint16_t* HDRMainWindow::masterImageBuffer(int& width, int& height) const
{
    uint16_t* series = seriesImageBuffer(width, height);
    if (series == nullptr || m_pExposureSeries->Master() == nullptr) {
        width = height = 0;
        return nullptr;
    }
    int w = 0, h = 0;
    uint16_t* master = m_pExposureSeries->Master()->CurrentPicture(w, h);
    // Callers get one size for both pictures, the series image's. A master picture of another size
    // is refused, since reading it with that size would shear it or run past its end.
    if (master == nullptr || w != width || h != height) {
        width = height = 0;
        return nullptr;
    }
    return master;
}

uint16_t* HDRMainWindow::currentImageBuffer(int& width, int& height) const
{
    uint16_t* series = seriesImageBuffer(width, height);
    if (series == nullptr) return nullptr;
    // What the user looks at decides: with the exposure dock visible it is the merged series
    // image, otherwise the stack's work buffer. Width and height are those of the series image in
    // both cases; resultImageBuffer reports the work buffer's own size.
    if (m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible()) return series;
    return GetPreviewWorkBuffer();
}

uint16_t* HDRMainWindow::resultImageBuffer(int& width, int& height) const
{
    width = height = 0;
    if (m_pExposureSeries == nullptr || m_pPostProcessing == nullptr) return nullptr;
    // While the exposure dock is visible the view shows the series image, so there is no stack
    // result to hand out, even if the work buffer still holds one.
    if (m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible()) return nullptr;
    uint16_t* result = GetPreviewWorkBuffer();
    if (result == nullptr) return nullptr;
    GetPreviewWorkSize(&width, &height);
    if (width <= 0 || height <= 0) {
        width = height = 0;
        return nullptr;
    }
    return result;
}

namespace {
QPixmap PixmapFromBuffer(const uint16_t* buffer, int width, int height)
{
    if (buffer == nullptr || width <= 0 || height <= 0) return QPixmap();
    return CreatePixmapFromRGB48(buffer, width, height, width, height);
}
}  // namespace

QPixmap HDRMainWindow::originalPixmap() const
{
    int width = 0, height = 0;
    const uint16_t* buffer = nullptr;
    // "Original" is the input of the step on view. For post-processing of a still that is the
    // merged series image; for the merge view, and for video, it is the master exposure.
    if (!m_bVideoLoaded && postProcessingAct != nullptr && postProcessingAct->isChecked())
        buffer = seriesImageBuffer(width, height);
    else
        buffer = masterImageBuffer(width, height);
    return PixmapFromBuffer(buffer, width, height);
}

QPixmap HDRMainWindow::resultPixmap() const
{
    int width = 0, height = 0;
    if (postProcessingAct != nullptr && postProcessingAct->isChecked())
        return PixmapFromBuffer(resultImageBuffer(width, height), width, height);
    if (m_pExposureSeriesDock == nullptr) return QPixmap();
    return PixmapFromBuffer(seriesImageBuffer(width, height), width, height);
}

int HDRMainWindow::progressThreadDelay() const
{
    int width = 0, height = 0;
    if (seriesImageBuffer(width, height) == nullptr) return 0;
    // Small pictures get a delay of 500 and larger ones 0. With a preview limit of 2, 1500 x 1000
    // is 1.5 megapixels and gives 500, while 6000 x 4000 is 24 and gives 0.
    const double megapixels = double(width) * double(height) / 1000000.0;
    return megapixels <= double(MP_UI_GetPreviewMegapixels()) ? 500 : 0;
}

// ---- Video preview throttle

void HDRMainWindow::startVideoPreviewThrottle()
{
    m_iVideoFrameCounter = 0;
    // Far enough below any real frame number that the first check is due at once: for frame 0 the
    // distance is 99999999, well over the 1000 that VideoPreviewDue asks for.
    m_iLastPreviewRefreshFrame = -99999999;
    m_dLastPreviewRefreshTime = Helper::ClockMs();
}

// Decides from its arguments alone whether a video frame is worth showing; the caller stores the
// frame and the time after a positive answer.
bool HDRMainWindow::VideoPreviewDue(int frame, int lastFrame, double nowMs, double lastMs, int width, int height)
{
    // The difference is taken in 64 bits because the start value is a large negative number and an
    // int subtraction could overflow. A distance of exactly 1000 is not yet enough.
    if (int64_t(frame) - int64_t(lastFrame) > 1000) return true;
    // The wait grows with the picture, since large frames cost more to convert. 1920 x 1080 gives
    // 0.25, raised to 1, so 3000 ms; 7680 x 4320 gives 4, so 12000 ms.
    const double scale = std::max(1.0, double(width) * double(height) / kVideoPixelsUnit);
    return nowMs - lastMs >= 3000.0 * scale;
}

// ---- Render slots

void HDRMainWindow::fillRenderSettings()
{
    // Collects what the stack needs from the docks and painters and publishes it through
    // SetRenderSettings, so it has to run before Process. Without the post-processing dock the
    // settings published last stay in force.
    if (m_pPostProcessingDockWidget == nullptr) return;
    SRenderSettings settings = m_pPostProcessingDockWidget->renderSettings();
    // The colour module's table of active layers, copied: the window refills its record on every call.
    const MP_CMEffectsParams* colour = m_pColorModule != nullptr ? m_pColorModule->GetCalcParams() : nullptr;
    const auto active = [](int a) { return a != 0; };
    if (colour != nullptr && std::any_of(std::begin(colour->job.active), std::end(colour->job.active), active))
        settings.colorModule = std::make_shared<const MP_CMEffectsJob>(colour->job);
    if (m_pOptionsWindow != nullptr) settings.maskGeometryMode = m_pOptionsWindow->maskMode();
    // The selective painter's block, copied, while one of its composite masks is active.
    if (const SSePa_PaintData* block = m_pSelectivePainter != nullptr ? m_pSelectivePainter->GetPaintData() : nullptr) {
        const bool painted = std::any_of(std::begin(block->compositeActive), std::end(block->compositeActive), active) &&
                             std::any_of(std::begin(block->compositeMask), std::end(block->compositeMask),
                                         [](const uint16_t* mask) { return mask != nullptr; });
        if (painted) {
            settings.selectivePainter = std::make_shared<const MP_SPPaintData>(*block);
            // The series image is passed as a bare pointer, not copied as the painter's block is.
            // It is valid only as long as the series keeps that buffer, which is one reason to
            // fill the settings anew before each render.
            settings.seriesImage = seriesImageBuffer(settings.seriesWidth, settings.seriesHeight);
        }
    }
    SetRenderSettings(settings);
}

namespace {
// The progress of a render with its stages; none during a video job.
void StartRenderProgress(std::optional<HDRProgressThread>& progress, HDRPostProcessingDockWidget* dock, int delay,
                         int extraStages)
{
    const bool denoise = dock != nullptr && dock->isOptimizeDenoiseActive();
    const bool tone = dock != nullptr && dock->isOptimizeToneActive();
    const bool network = dock != nullptr && dock->isNNActive();
    // One stage for the stack, the caller's extra ones and one per active optional step. With one
    // extra stage, denoise and network on and tone off, that is 1 + 1 + 1 + 0 + 1 = 4. The
    // progress object is built first because the static calls below refer to the running progress
    // without naming it.
    progress.emplace(1 + extraStages + int(denoise) + int(tone) + int(network), delay);
    HDRProgressThread::registerStage(kStagePostProcessing, false);
    if (denoise) HDRProgressThread::registerStage(kStageOptimizeDenoise, false);
    if (tone) HDRProgressThread::registerStage(kStageOptimizeTone, false);
    if (network) HDRProgressThread::registerStage(kStageNetwork, false);
    HDRProgressThread::postText(kStagePostProcessing, HDRMainWindow::tr("Berechne Post Processing"), 0);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}
}  // namespace

void HDRMainWindow::updateCurrentPostProcessing()
{
    // At most one render of the current stack runs. A request that comes while it runs (a control reacting
    // to events handled during the render) is kept, and the render runs once more after it with the
    // controls as they are then: of many quick changes the latest is the one rendered and shown.
    if (g_pRenderingWindow == this) {
        // A nested call counts as a request only if the stack is marked changed or forced; a plain
        // repaint request during a render is dropped.
        if (m_pPostProcessing != nullptr && (m_pPostProcessing->m_bChanged || m_pPostProcessing->m_bForceRecalc)) {
            g_bRenderAgain = true;
            // The running render's picture is out of date already: its operator stops at its next band and
            // the render ends without the rest, so the next one starts at once. The cancel value 2 keeps the
            // engine's work memory, which the next render needs. A video frame is always finished.
            if (MP_UI_GetCalculationRunning() != 0 && MP_UI_GetVideoProcessing() == 0 && MP_UI_GetBatchMode() == 0) {
                MP_UI_SetCancelCalculation(2);
                g_bRenderSuperseded = true;
            }
        }
        return;
    }
    // One render of the current stack.
    const auto renderOnce = [this] {
        int width = 0, height = 0;
        uint16_t* image = seriesImageBuffer(width, height);
        if (m_pPostProcessing == nullptr || image == nullptr || m_pImagePreview == nullptr) return;
        const bool video = MP_UI_GetVideoProcessing() != 0;
        const bool variant = VariantRenders();
        if (!video && !variant) updateDockWidgets(ePOSTPROCESSING);

        HDRPresetGroupBox* selected = m_pPresetsDockWidget != nullptr ? m_pPresetsDockWidget->selectedPresetBox() : nullptr;
        // Without real-time mode nothing is rendered here: the refresh button is enabled and the
        // selected preset marked as changed. refreshClicked switches the mode on for the length of
        // its call to get past this point.
        if (!RealTimeMode()) {
            m_pImagePreview->setRefreshEnabled(true);
            if (selected != nullptr && !m_pPostProcessing->m_bDockEdit) {
                selected->setChangedState(true);
            }
            return;
        }

        fillRenderSettings();
        CPostProcessing* stack = m_pPostProcessing;
        // The stack is told the full size of the series even when the buffer it works on is the
        // smaller preview.
        const int fullWidth = m_pExposureSeries->m_iWidth;
        const int fullHeight = m_pExposureSeries->m_iHeight;

        // The selected entry's own preview, at its label's size in the preset-entry buffer.
        if (MP_UI_GetSliderAnimation() == 0 && selected != nullptr && !variant) {
            // Nothing in this block may clear m_bChanged, because the test below and the main
            // render after it look at the flag again.
            if ((stack->m_bChanged || stack->m_bForceRecalc) && !video) {
                stack->SetExposureSeries(m_pExposureSeries);
                PrepareWorkBuffer(image, width, height, selected->previewLabel()->width(), selected->previewLabel()->height(),
                                  true);
                stack->Process(fullWidth, fullHeight, true);
                selected->refreshPreview();
            }
            if (stack->m_bChanged && !stack->m_bDockEdit) {
                selected->setChangedState(true);
            }
        }

        if (stack->m_bChanged || stack->m_bForceRecalc) {
            std::optional<HDRProgressThread> progress;
            // A browser's variant renders run at preview size and the browser shows their progress in the
            // picture; a progress window built and torn down for each would cost more than the render.
            if (!video && !variant)
                StartRenderProgress(progress, m_pPostProcessingDockWidget, progressThreadDelay(), 0);
            // The order is fixed: the series is attached and the work buffer filled from the
            // untouched series image before Process runs. Without a fresh copy the stack would be
            // applied on top of its own last result.
            stack->SetExposureSeries(m_pExposureSeries);
            PrepareWorkBuffer(image, width, height, width, height, false);
            g_bRenderAgain = false;  // what was asked for until now this render shows
            g_bRenderSuperseded = false;
            stack->Process(fullWidth, fullHeight, false);
            if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->takeOptimizerEstimates();
            // A render cut short by a newer request shows nothing; the next one follows at once.
            if (g_bRenderSuperseded && g_bRenderAgain) {
                // g_bRenderAgain stays set on this way out, and that is what makes the loop below
                // go round again. Both flags are needed here, so a render cancelled for another
                // reason still goes on to update the view.
                g_bRenderSuperseded = false;
                return;
            }
        }

        if (variant) {
            stack->m_bDockEdit = false;
            return;
        }
        // Stills are shown after every render. During video the conversion to a pixmap and its
        // display are throttled, while the render itself has run for each frame.
        const double now = Helper::ClockMs();
        if (!video || VideoPreviewDue(m_iVideoFrameCounter, m_iLastPreviewRefreshFrame, now, m_dLastPreviewRefreshTime,
                                      width, height)) {
            m_dLastPreviewRefreshTime = now;
            m_iLastPreviewRefreshFrame = m_iVideoFrameCounter;
            const QPixmap pixmap = CreateWorkBufferPixmap(true, false);
            // A null pixmap leaves the picture shown last in place instead of blanking the view.
            if (!pixmap.isNull()) m_pImagePreview->setPreviewPixmap(pixmap);
        }

        if (!video) {
            if (m_pHistogramDock != nullptr) {
                const QSize size = m_pHistogramDock->pictureLabel()->size();
                updateHistogramPixmap(nullptr, true, size.width(), size.height(), true);
            }
            refreshCompareDock();
            if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
            if (m_pGeometryPainter != nullptr) m_pGeometryPainter->UpdateIfVisible();
        }
        // Cleared last, since the tests above use it to tell a dock edit from other changes when
        // they mark the selected preset.
        stack->m_bDockEdit = false;
    };

    // Declared before the guard below and therefore destroyed after it: the preview timer starts
    // again only once this window no longer counts as rendering.
    CPresetPreviewPause pause(this);
    const HDRMainWindow* outer = g_pRenderingWindow;
    g_pRenderingWindow = this;
    // Restores the state on exceptions as well. If g_pRenderingWindow kept pointing to this
    // window, each later call would be taken for a nested one and return without rendering.
    struct Leave {
        const HDRMainWindow* outer;
        ~Leave()
        {
            g_pRenderingWindow = outer;
            g_bRenderAgain = false;
        }
    } leave{outer};
    for (;;) {
        g_bRenderAgain = false;
        renderOnce();
        // The stack is read anew from the member because events during the render may have
        // selected another preset. Three slider moves during one render set the flag three times
        // but cause a single further pass.
        if (!g_bRenderAgain || m_pPostProcessing == nullptr) break;
        // Process or an event handler may have cleared the mark in the meantime; without it the
        // next pass would skip its render.
        m_pPostProcessing->m_bChanged = true;
    }
}

// Renders one preset into the preset-entry buffer, from the series' small preview if there is one
// and otherwise from the current series image. Series and preset must not be null, and the caller
// has to have run fillRenderSettings.
void HDRMainWindow::renderPresetEntry(CPostProcessing* preset, HDRPresetGroupBox* box)
{
    CExposureSeries* series = m_pExposureSeries;
    int width = series->m_iPreviewWidth, height = series->m_iPreviewHeight;
    uint16_t* image = series->m_pPreview;
    if (image == nullptr || width <= 0 || height <= 0) image = seriesImageBuffer(width, height);
    if (image == nullptr) return;
    preset->SetExposureSeries(series);
    // With an entry box the result is made to its label's size; without one it keeps the size of
    // the source image.
    const int wantedWidth = box != nullptr ? box->previewLabel()->width() : width;
    const int wantedHeight = box != nullptr ? box->previewLabel()->height() : height;
    PrepareWorkBuffer(image, width, height, wantedWidth, wantedHeight, true);
    preset->Process(series->m_iWidth, series->m_iHeight, true);
    if (box != nullptr) box->refreshPreview();
}

// Renders a preset's entry, makes the preset the current stack, or both. With entryOnly and no
// forced recalculation the entry alone is refreshed; a forced one goes on and switches to the
// preset even when entryOnly is set.
void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* box, bool entryOnly)
{
    CPresetPreviewPause pause(this);
    int width = 0, height = 0;
    uint16_t* image = seriesImageBuffer(width, height);
    if (preset != nullptr && image != nullptr) {
        fillRenderSettings();
        bool done = false;
        if (entryOnly || preset->m_bForceRecalc) {
            renderPresetEntry(preset, box);
            // Entry only, not forced: true, finished here. Entry only and forced: false, the
            // switch follows. A full call without force never enters this block and goes straight
            // to the switch.
            done = entryOnly && !preset->m_bForceRecalc;
        }
        if (!done) {
            if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->applySettingsToPreset(preset);
            if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->setPostProcessing(preset);
            // Selecting the stack that is already current needs no new render unless it is forced.
            // The comparison needs the old pointer, so m_pPostProcessing is assigned only further
            // down.
            if (preset != m_pPostProcessing || preset->m_bForceRecalc) {
                preset->SetExposureSeries(m_pExposureSeries);
                if (entryOnly) {
                    width = m_pExposureSeries->m_iPreviewWidth;
                    height = m_pExposureSeries->m_iPreviewHeight;
                    image = m_pExposureSeries->m_pPreview;
                }
                PrepareWorkBuffer(image, width, height, width, height, entryOnly);
                preset->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, entryOnly);
                const QPixmap pixmap = CreateWorkBufferPixmap(true, entryOnly);
                if (m_pImagePreview != nullptr && !pixmap.isNull()) m_pImagePreview->setPreviewPixmap(pixmap);
                if (m_pHistogramDock != nullptr) {
                    const QSize size = m_pHistogramDock->pictureLabel()->size();
                    updateHistogramPixmap(nullptr, true, size.width(), size.height(), true);
                }
            }
            // All entries are reset before this one is marked; the other way round the new mark
            // would be wiped as well.
            if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->resetCalculatedStates();
            if (box != nullptr) box->setCalculated(true);
            m_pPostProcessing = preset;
        }
        refreshCompareDock();
        if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
        // A forced recalculation holds for one call. Left set, it would make each later selection
        // of this preset render again.
        preset->m_bForceRecalc = false;
    }
    // Done also when there was no preset or no image to render.
    if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->resetLabelHighlights();
}

// The path of a click on a preset: it adds the docks, the progress window and the force flag
// around the three-argument version. The inner pause only raises the nesting count, so the
// previews resume when this outer one ends.
void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* box)
{
    CPresetPreviewPause pause(this);
    updateDockWidgets(ePRESETS);
    if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
    if (preset == nullptr) return;
    std::optional<HDRProgressThread> progress;
    StartRenderProgress(progress, m_pPostProcessingDockWidget, progressThreadDelay(), 0);
    // A click always renders when the picture does not follow every change by itself.
    if (!RealTimeMode()) preset->m_bForceRecalc = true;
    updatePostProcessing(preset, box, false);
}

void HDRMainWindow::postProcessing()
{
    // The action cannot be switched off by clicking it again; it is checked once more and nothing
    // is rendered.
    if (sender() == postProcessingAct && !postProcessingAct->isChecked()) {
        updateDockWidgets(ePRESETS);
        postProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetExposureEditMode(0);
    // Without real-time mode, exposure edits may still wait for their merge. It is done now, while
    // the exposure dock is visible, because refreshClicked chooses the merge over the stack by
    // that. It also comes before the progress below, as it opens its own.
    if (!RealTimeMode() && m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible()) refreshClicked();
    std::optional<HDRProgressThread> progress;
    StartRenderProgress(progress, m_pPostProcessingDockWidget, progressThreadDelay(), 0);
    if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->updatePresetPreviews(1);
    if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
    if (m_pExifDock != nullptr) m_pExifDock->setExposureSeries(m_pExposureSeries);
    updateDockWidgets(ePRESETS);
    refreshCompareDock();
    if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
}

// Merges the series again at the new size and, if the post-processing view is showing, runs the
// stack over the result.
void HDRMainWindow::previewModeToggled(bool enabled)
{
    CPresetPreviewPause pause(this);
    // The mode has to change before anything is computed, since it decides whether preview or
    // full-size buffers are used.
    SetPreviewMode(enabled);
    const bool postView = m_pPostProcessing != nullptr &&
                          (m_pExposureSeriesDock == nullptr || !m_pExposureSeriesDock->isVisible());
    if (m_pExposureSeries != nullptr && m_pExposureSeries->Count() > 0) {
        {
            // The inner scope ends the progress before the view and the histogram are updated. The
            // extra stage counts the merge, which runs ahead of the stack.
            std::optional<HDRProgressThread> progress;
            if (postView)
                StartRenderProgress(progress, m_pPostProcessingDockWidget, progressThreadDelay(), 1);
            else
                progress.emplace(1, progressThreadDelay());
            m_pExposureSeries->PrepareMergeData(true);
            m_pExposureSeries->CalculateHDR(false, true);
            // Fetched only after the merge, which may have replaced the buffer and changed its
            // size.
            int width = 0, height = 0;
            uint16_t* image = seriesImageBuffer(width, height);
            if (postView && image != nullptr) {
                fillRenderSettings();
                m_pPostProcessing->SetExposureSeries(m_pExposureSeries);
                PrepareWorkBuffer(image, width, height, width, height, false);
                m_pPostProcessing->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, false);
                refreshCompareDock();
                if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
            }
        }
        if (postView && m_pImagePreview != nullptr) {
            const QPixmap pixmap = CreateWorkBufferPixmap(true, false);
            if (!pixmap.isNull()) m_pImagePreview->setPreviewPixmap(pixmap);
            if (m_pHistogramDock != nullptr) {
                const QSize size = m_pHistogramDock->pictureLabel()->size();
                updateHistogramPixmap(nullptr, true, size.width(), size.height(), true);
            }
        }
    }
    if (m_pImagePreview != nullptr) {
        m_pImagePreview->setRefreshEnabled(false);
        m_pImagePreview->actualSizeClicked();
    }
    if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->updateDynamicRangeLabel();
}

void HDRMainWindow::realTimeModeToggled(bool enabled)
{
    // The mode is set first because refreshClicked saves and restores it; in the other order it
    // would put back the old value. Switching on renders at once to catch up with edits made while
    // the mode was off.
    SetRealTimeMode(enabled);
    if (enabled)
        refreshClicked();
    else if (m_pImagePreview != nullptr)
        m_pImagePreview->setRefreshEnabled(false);
}

void HDRMainWindow::refreshClicked()
{
    if (m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible()) {
        // The merge runs only if the refresh button is enabled, that is, if there is something
        // pending.
        if (m_pExposureSeries != nullptr && m_pExposureSeries->Count() > 0 && m_pImagePreview != nullptr &&
            m_pImagePreview->isRefreshEnabled()) {
            HDRProgressThread progress(1, progressThreadDelay());
            m_pExposureSeries->CalculateHDR(false, true);
        }
    } else if (m_pPostProcessing != nullptr) {
        const bool realTime = RealTimeMode();
        // updateCurrentPostProcessing renders only in real-time mode and only a changed or forced
        // stack, so both are set for this one call and taken back on either way out.
        SetRealTimeMode(true);
        m_pPostProcessing->m_bForceRecalc = true;
        // Kept aside because the current stack may change during the render; the force flag must
        // be cleared on the one it was set on.
        CPostProcessing* stack = m_pPostProcessing;
        try {
            updateCurrentPostProcessing();
        } catch (...) {
            SetRealTimeMode(realTime);
            stack->m_bForceRecalc = false;
            throw;
        }
        SetRealTimeMode(realTime);
        stack->m_bForceRecalc = false;
    }
    if (m_pImagePreview != nullptr) {
        m_pImagePreview->setRefreshLock(false);
        m_pImagePreview->setRefreshEnabled(false);
    }
}

void HDRMainWindow::updateHistogram()
{
    if (m_pExposureSeries == nullptr || m_pHistogramDock == nullptr) return;
    const QSize size = m_pHistogramDock->pictureLabel()->size();
    if (m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible())
        updateHistogramPixmap(m_pExposureSeries, false, size.width(), size.height(), true);
    else if (m_pPostProcessing != nullptr)
        updateHistogramPixmap(nullptr, true, size.width(), size.height(), true);
}

// Draws a large histogram for the dock or the central view and a small one for the toolbar action.
// An exposure takes precedence over the result; with neither, nothing is changed.
void HDRMainWindow::updateHistogramPixmap(IExposure* exposure, bool result, int width, int height, bool toDock)
{
    // A label without area, such as one in a collapsed dock, skips the action's icon too.
    if (width <= 0 || height <= 0) return;
    // Without the dock the first four parts are drawn and the fifth is left out.
    const int c[5] = {
        m_pHistogramDock != nullptr ? m_pHistogramDock->checkState(0) : 1,
        m_pHistogramDock != nullptr ? m_pHistogramDock->checkState(1) : 1,
        m_pHistogramDock != nullptr ? m_pHistogramDock->checkState(2) : 1,
        m_pHistogramDock != nullptr ? m_pHistogramDock->checkState(3) : 1,
        m_pHistogramDock != nullptr ? m_pHistogramDock->checkState(4) : 0,
    };
    QPixmap large, icon;
    if (exposure != nullptr) {
        large = exposure->CreateHistogramPixmap(width, height, c[0], c[1], c[2], c[3], c[4]);
        icon = exposure->CreateHistogramPixmap(32, 28, c[0], c[1], c[2], c[3], c[4]);
    } else if (result) {
        large = CreateWorkBufferHistogram(width, height, c[0], c[1], c[2], c[3], c[4]);
        icon = CreateWorkBufferHistogram(32, 28, c[0], c[1], c[2], c[3], c[4]);
    }
    if (!large.isNull()) {
        if (toDock && m_pHistogramDock != nullptr)
            m_pHistogramDock->setHistogramPixmap(large);
        else if (!toDock && m_pImagePreview != nullptr)
            m_pImagePreview->setPreviewPixmap(large);
    }
    if (!icon.isNull() && showHistogramAct != nullptr) showHistogramAct->setIcon(QIcon(icon));
}

void HDRMainWindow::refreshCompareDock()
{
    // The comparison is refreshed only while the operator or the post-processing dock is visible,
    // which spares the work after renders in other views.
    const bool viewVisible = (m_pHDROperatorDock != nullptr && m_pHDROperatorDock->isVisible()) ||
                             (m_pPostProcessingDockWidget != nullptr && m_pPostProcessingDockWidget->isVisible());
    if (viewVisible && m_pCompareDock != nullptr && m_pCompareDock->Refresh())
        std::cout << "m_pCompareDock->Refresh()" << std::endl;
}
