// Video processing from the main window: the job bracket (ProcessVideo), the per-frame routine the video
// handler calls, and the frame helpers it shares with the master-image replacement (artefact removal,
// re-exposure, the frame ring).
//
// A loaded video is an ordinary series whose master exposure holds one frame. During a job every decoded
// frame is written into the master image, merged and run through the post-processing stack exactly as a
// still image, and the result is converted into the encoder's frame. The master's own frame is kept as an
// 8-bit copy and written back when the job ends.
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <optional>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/params.h"
#include "engine/core/services/display.h"
#include "engine/core/services/mirror.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/video.h"
#include "engine/ops/tone/drivers.h"
#include "gui/base/clock.h"
#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/messages.h"
#include "model/model_services.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/videoframering.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"
#include "ui/video/job/moviehandling.h"
#include "ui/video/videodock.h"

namespace {

// Controls "Schärfe", "Qualität" and "Artefakte" of the artefact remover for the levels 1..4.
struct SArtefactLevel {
    // The member order matches the parameter slots 0, 1 and 2 that removeFrameArtefacts fills from
    // it.
    float sharpness, quality, artefacts;
};
// Indexed by level - 1, so level 1 reads {0.15, 0.001, 0.8} and level 4 the last row; level 0 has
// no row because the filter is skipped for it.
constexpr SArtefactLevel kArtefactLevels[4] = {
    {0.15f, 0.001f, 0.8f}, {0.25f, 0.112f, 0.85f}, {0.35f, 0.223f, 0.9f}, {0.45f, 0.334f, 0.95f}};

constexpr int64_t kUHDPixels = 3840 * 2160;     // display refresh and memory note scale
constexpr int64_t k8KPixels = 7680 * 4320;      // above this the scratch buffer goes after every frame
constexpr double kRefreshIntervalMs = 3000.0;   // per UHD frame size
// A refresh also comes after this many frames, however little time has passed.
constexpr int kRefreshEveryFrames = 1000;

// Nearest-sample copy of a frame, used when there is no series to process it through.
void PassFrameThrough(const unsigned char* source, int sw, int sh, unsigned char* destination, int dw, int dh)
{
    for (int y = 0; y < dh; ++y) {
        // Rounding down keeps the sample row below sh: with sh = 1080 and dh = 720, row 719 reads
        // source row 1078. The 64-bit product keeps large sizes from overflowing.
        const int sy = int(int64_t(y) * sh / dh);
        for (int x = 0; x < dw; ++x) {
            const int sx = int(int64_t(x) * sw / dw);
            // Both images are tightly packed at 3 bytes per pixel, without padding at the row
            // ends; a buffer with aligned rows would come out skewed.
            const unsigned char* s = source + (size_t(sy) * size_t(sw) + size_t(sx)) * 3;
            unsigned char* d = destination + (size_t(y) * size_t(dw) + size_t(x)) * 3;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
}

}  // namespace

// One ring serves the whole process, built on the first call. ProcessVideo sizes and frees it, and
// the frame routine fills it in between.
CVideoFrameRing& HDRMainWindow::videoFrameRing()
{
    static CVideoFrameRing ring;
    return ring;
}

// ---- Frame helpers

void HDRMainWindow::removeFrameArtefacts(uint16_t* image, int width, int height, bool mirror, bool flip, int level)
{
    if (image == nullptr || width <= 0 || height <= 0) return;
    // Only the upper end is clamped. Zero or a negative level skips the filter, but the turns at
    // the end still run.
    level = std::min(4, level);
    if (level > 0) {
        // The fit ratio relates the size of the series to the size of this image, so a reduced
        // image gets its own ratio. Without a series the image counts as full size.
        const int fullWidth = m_pExposureSeries != nullptr ? m_pExposureSeries->m_iWidth : width;
        const int fullHeight = m_pExposureSeries != nullptr ? m_pExposureSeries->m_iHeight : height;
        MP_Params params;
        InitModelParams(params, MP_UI_CalcFitRatio(fullWidth, fullHeight, width, height));
        const SArtefactLevel& values = kArtefactLevels[level - 1];
        params.p[0][0] = values.sharpness;
        params.p[1][0] = values.quality;
        params.p[2][0] = values.artefacts;
        params.p[3][0] = 0.0f;  // "Maske glätten"
        params.p[4][0] = 0.5f;  // "Luminanz addieren"
        params.p[5][0] = 0.0f;  // "Maske invertieren"
        params.p[6][0] = 0.0f;  // "Maske anzeigen"
        SetFlatCurve(params, 7);
        SetPlainLayer(params, 8);
        // The image is both input and output, so the uncleaned pixels are gone afterwards.
        KernelRunner().Run("MP_calcPixelMaskDeNoiseArtifactsLumHD", width, height, image, image, 6, 6, &params, -1,
                           0.0f, 0.0f, true, true);
    }
    // The turns come after the cleaning and do not depend on the level. A caller that has already
    // turned the image during conversion must pass false for both, or it is turned back.
    if (flip) MP_FlipImageTopBottom(image, width, height);
    if (mirror) MP_MirrorImageLeftRight(image, width, height);
}

// Brings the image from the master's exposure value to 0.5, in place. Each call works on the
// current pixels, so it must run once per freshly written frame.
void HDRMainWindow::reexposeMasterImage(int width, int height, uint16_t* image)
{
    if (image == nullptr || width <= 0 || height <= 0 || m_pExposureSeries == nullptr) return;
    const CExposure* master = m_pExposureSeries->Master();
    if (master == nullptr) return;
    const float value = master->m_fExposureValue;
    // A value within 0.001 of 0.5 counts as neutral and saves a pass over the image.
    if (std::fabs(0.5f - value) <= 0.001f) return;
    MP_Params params{};
    params.p[0][0] = 0.5f;
    params.p[1][0] = value;
    MP_calcPixelReExposePicture(width, height, image, image, 6, 6, &params);
}

// On false the frame routine aborts the job, so a failed store must not be reported as success.
bool HDRMainWindow::storeFrameInRing(const uint16_t* image, int width, int height)
{
    return videoFrameRing().Store(image, width, height);
}

bool HDRMainWindow::VideoMemoryNoteDue(const QSize& size)
{
    // Exactly 3840x2160 is not yet large; 4096x2160, with 8,847,360 pixels, is. The 64-bit product
    // avoids overflow.
    return int64_t(size.width()) * int64_t(size.height()) > kUHDPixels;
}

// Shows the note at most once per program run and returns whether it was shown by this call.
bool HDRMainWindow::showVideoMemoryNote(const QSize& size)
{
    static bool s_bShown = false;
    if (s_bShown || !VideoMemoryNoteDue(size)) return false;
    const GUI::IMessageOptions* options = GUI::MessageOptions();
    if (options != nullptr && !options->AlwaysShowInformation()) return false;
    // Set only after the option check, so a note suppressed by the options can still appear later
    // in the same run.
    s_bShown = true;
    GUI::Warning(this, tr("Speicher Information"),
                 tr("Für hohe Videoauflösungen wird eine große Menge Arbeitsspeicher benötigt."), tr("Ok"));
    return true;
}

// ---- The job

void HDRMainWindow::ProcessVideo(const QString& path)
{
    std::printf("MP: HDRMainWindow::ProcessVideo(%s)\n", qUtf8Printable(path));
    CVideoFrameRing& ring = videoFrameRing();
    int count = m_pPostProcessingDockWidget != nullptr ? m_pPostProcessingDockWidget->videoSplitFrameCount() : 1;
    // A count of 1 means no combination: the frame routine uses the ring only when it has more
    // than one slot.
    count = std::clamp(count, 1, MP_MAX_VIDEO_RING);

    const bool presetsShown = m_pPresetsDockWidget != nullptr && m_pPresetsDockWidget->isVisible();
    if (presetsShown) m_pPresetsDockWidget->waitForPreviews();
    // Preview mode is switched off for the job; the old state is kept here and compared again at
    // the end.
    const bool previewWas = PreviewMode();
    if (previewWas) togglePreviewModeButton();

    const int savedFrame = MP_UI_GetVideoFrameNumber();
    MP_UI_SetVideoFrameNumber(0);
    QApplication::processEvents();

    int w = 0, h = 0;
    // Fills w and h, which then set the backup size, the ring's slot size and the output
    // resolution.
    uint16_t* master = masterImageBuffer(w, h);
    std::vector<uint8_t> backup;
    if (master != nullptr) {
        try {
            // Three bytes per pixel, half of the 16-bit master: 1920x1080 takes 6,220,800 bytes.
            backup.resize(size_t(w) * size_t(h) * 3);
            MP_ConvertRGB48ToRGB24(w, h, w, h, master, backup.data());
        } catch (const std::bad_alloc&) {
            // A failed backup does not stop the job. The empty vector later makes the restore step
            // skip itself.
            backup.clear();
        }
    }
    std::printf("MP: MasterBuffer: %p - FrameBufferRGB888: %p\n", static_cast<void*>(master),
                static_cast<void*>(backup.data()));

    // Starting at 0 also makes the first frame refresh an open exposure view, since 0 is a
    // multiple of kRefreshEveryFrames.
    m_iVideoFrameCounter = 0;
    m_dLastPreviewRefreshTime = Helper::ClockMs();
    m_iLastPreviewRefreshFrame = -99999999;
    MP_UI_SetProgressBarUpdateDelayTime(1000);
    // Done before the memory query, so that what is released here can count as available for the
    // ring.
    MP_FreeBuffer();

    float totalMB = 0.0f, availableMB = 0.0f;
    MP_UI_GetSystemMemory(&totalMB, &availableMB);
    if (MP_UI_GetVerbose() != 0)
        std::printf("MP: RAM Available %8.2f MB of %8.2f MB \r\n", double(availableMB), double(totalMB));
    // The ring holds full frames: as many as half the free memory takes, never a slot that cannot be had.
    const int limited = CVideoFrameRing::LimitToMemory(count, uint64_t(w) * uint64_t(h) * 6,
                                                       uint64_t(std::max(0.0f, availableMB)) * 1024u * 1024u);
    // A slot is reckoned at 6 bytes per pixel, three 16-bit channels: 3840x2160 needs 49,766,400
    // bytes for each frame held.
    if (limited < count) std::printf("MP: Frame combination limited to %d frames by memory\n", limited);
    ring.Reset(limited);
    m_bVideoRingFailed = false;

    const int savedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    // While this is set, the frame routine limits how often it refreshes the exposure view;
    // otherwise it would do so on each frame.
    MP_UI_SetVideoProcessing(1);

    // Both descriptions are copies, so the paths and the resolution set below do not change the
    // dock's own settings.
    CMovieHandling::SSrcDesc source = m_pVideoDock != nullptr ? m_pVideoDock->m_SrcDesc : CMovieHandling::SSrcDesc();
    source.m_strPath = m_strVideoFilePath;
    CMovieHandling::SDstDesc destination =
        m_pVideoDock != nullptr ? m_pVideoDock->m_DstDesc : CMovieHandling::SDstDesc();
    destination.m_strPath = CMovieHandling::StripExtension(path);
    destination.SetResolution(QSize(w, h));
    std::printf("RESOLUTION: %d/%d\n", destination.m_iResolution.width(), destination.m_iResolution.height());
    showVideoMemoryNote(destination.m_iResolution);

    // The window takes no input during the job, since its commands could change the series the
    // frames are written into.
    setEnabled(false);
    if (m_pMovieHandling != nullptr) {
        const CMovieHandling::SJob job = m_pMovieHandling->OpenJob(source, destination);
        m_iVideoFirstFrame = 0;
        const float duration = m_pMovieHandling->GetSrcDuration(source);
        const float rate = m_pMovieHandling->SrcFPS(source);
        if (duration > 0.0f && rate > 0.0f) {
            const float start = std::clamp(source.m_fPosRangeMinRel, 0.0f, 1.0f);
            // First frame number of the chosen range: 25 frames per second, 60 seconds and a start
            // of 0.5 give 750. With an unknown rate or duration the count starts at 0.
            m_iVideoFirstFrame = std::max(0, int(rate * duration * start));
        }
        // 30 stands in when the source reports no usable rate.
        MP_UI_SetVideoFrameRate(rate > 0.0f ? rate : 30.0f);
        m_pMovieHandling->ProcessJob(job);
        if (m_pVideoDock != nullptr) m_pVideoDock->Update();
        m_pMovieHandling->CloseJob(job);
    }
    setEnabled(true);

    MP_UI_SetVideoProcessing(0);
    MP_UI_SetProgressBarUpdateDelayTime(250);
    MP_UI_SetVideoFrameNumber(savedFrame);
    QApplication::processEvents();

    int mw = 0, mh = 0;
    // The buffer is fetched again instead of reusing the old pointer, because events have run
    // since. The size comparison below keeps the backup from being written into an image of other
    // dimensions.
    uint16_t* restored = masterImageBuffer(mw, mh);
    if (!backup.empty() && restored != nullptr && mw == w && mh == h) {
        std::printf("MP: Recover Original Frame\n");
        MP_ConvertRGB24ToRGB48(w, h, backup.data(), restored, 0, 0);
        // The exposures and previews derived from the master still show the last video frame, so
        // they are rebuilt before the merge.
        m_pExposureSeries->UpdateSyntheticExposures();
        m_pExposureSeries->UpdatePreviews();
        {
            // The inner scope ends the progress display before the post-processing update starts.
            HDRProgressThread progress(1, progressThreadDelay());
            m_pExposureSeries->CalculateHDR(true, false);
        }
        if (!exposureDockShown() && m_pPostProcessingDockWidget != nullptr)
            m_pPostProcessingDockWidget->invalidateAndUpdate(true, true);
    }
    // Assigning an empty vector gives the memory back at once; clear() would keep the capacity.
    backup = std::vector<uint8_t>();

    QApplication::processEvents();
    MP_UI_SetVerbose(savedVerbose);
    ring.Free();
    // Reported only now, after the ring is freed and the window is usable again.
    if (m_bVideoRingFailed) IExposure::ReportOutOfMemory();

    if (PreviewMode() != previewWas) togglePreviewModeButton();
    if (presetsShown) m_pPresetsDockWidget->updatePresetPreviews(1);
}

void HDRMainWindow::togglePreviewModeButton()
{
    // The button, when it shows the other state, switches through its own signal; the slot is called
    // directly only when that did not reach the window.
    const bool target = !PreviewMode();
    QPushButton* button = m_pImagePreview != nullptr ? m_pImagePreview->previewModeButton() : nullptr;
    if (button != nullptr && button->isChecked() != target) button->toggle();
    if (PreviewMode() != target) previewModeToggled(target);
}

// ---- One frame

void HDRMainWindow::processVideoFrame(const unsigned char* source, int sourceWidth, int sourceHeight,
                                      unsigned char* destination, int destinationWidth, int destinationHeight)
{
    processVideoFrameInto(source, sourceWidth, sourceHeight, destination, destinationWidth, destinationHeight);
    // Counted here, outside the routine, so its early returns advance the number too and it stays
    // in step with the decoded frames.
    ++m_iVideoFrameCounter;
}

void HDRMainWindow::processVideoFrameInto(const unsigned char* source, int sourceWidth, int sourceHeight,
                                          unsigned char* destination, int destinationWidth, int destinationHeight)
{
    // With a first frame of 750, the fourth frame of the job (counter 3) gets number 753.
    MP_UI_SetVideoFrameNumber(m_iVideoFirstFrame + m_iVideoFrameCounter);
    int W = 0, H = 0;
    uint16_t* master = masterImageBuffer(W, H);
    if (master == nullptr) {
        PassFrameThrough(source, sourceWidth, sourceHeight, destination, destinationWidth, destinationHeight);
        return;
    }

    // The frame into the master image; with artefact removal the turns follow the cleaning.
    const CMovieHandling::SDstDesc* job = m_pVideoDock != nullptr ? &m_pVideoDock->m_DstDesc : nullptr;
    const int level = job != nullptr ? job->GetArtefactLevel() : 0;
    const bool flipX = job != nullptr && job->m_bFlipX;
    const bool flipY = job != nullptr && job->m_bFlipY;
    // At level 0 the conversion does the turns itself. Above that both flags stay 0 and
    // removeFrameArtefacts turns the image, so a frame is never turned twice.
    const int mirror = level == 0 && flipX ? 1 : 0;
    const int flip = level == 0 && flipY ? 1 : 0;
    if (sourceWidth == W && sourceHeight == H) {
        MP_ConvertRGB24ToRGB48(W, H, source, master, mirror, flip);
    } else if (uint16_t* frame = AllocPixels(sourceWidth, sourceHeight, 3)) {
        // A frame of another size is widened to 16 bits at its own size first and then resampled
        // into the master.
        MP_ConvertRGB24ToRGB48(sourceWidth, sourceHeight, source, frame, mirror, flip);
        MP_RescaleImage(float(W), float(H), float(W), float(sourceWidth), float(sourceHeight), 0.0f, 0.0f,
                        float(sourceWidth), float(sourceHeight), frame, master);
        FreePixels(frame);
    }
    if (level > 0) removeFrameArtefacts(master, W, H, flipX, flipY, level);

    // Frame combination over the ring of recent frames, with the split view against the newest one.
    CVideoFrameRing& ring = videoFrameRing();
    const int splitMode = m_pPostProcessingDockWidget != nullptr ? m_pPostProcessingDockWidget->videoSplitMode() : 0;
    if (ring.Count() > 1 && !m_bVideoRingFailed) {
        // The store comes before the combination, which reads the slots and overwrites the master.
        // The current slot thus keeps the uncombined frame for the split view.
        if (storeFrameInRing(master, W, H)) {
            const int mode =
                m_pPostProcessingDockWidget != nullptr ? m_pPostProcessingDockWidget->videoSplitCombineMode() : 0;
            MP_CombineVideoFrames(ring.Slots(), master, W, H, ring.Current(), ring.Count(), mode);
            MP_CopySplitView(ring.Slot(ring.Current()), master, W, H, splitMode);
            // Moves on only after the combination and split view have used the current slot.
            ring.Advance();
        } else {
            // No frame without its combination: the job ends and reports the memory shortage.
            m_bVideoRingFailed = true;
            if (m_pMovieHandling != nullptr) m_pMovieHandling->Abort();
        }
    }

    // Runs after the combination, so the ring holds frames before re-exposure and none is
    // corrected twice.
    reexposeMasterImage(W, H, master);
    m_pExposureSeries->UpdateSyntheticExposures();

    const bool exposureView = exposureDockShown();
    if (MP_UI_GetVideoProcessing() == 0) {
        recalculateHDR(exposureView, true);
    } else {
        const double now = Helper::ClockMs();
        // The division is whole-numbered: up to just under two UHD frames the interval is 3
        // seconds, and 7680x4320 gives 4 and thus 12 seconds.
        const double interval = kRefreshIntervalMs * double(std::max<int64_t>(1, int64_t(W) * H / kUHDPixels));
        const bool refresh = exposureView && (m_iVideoFrameCounter % kRefreshEveryFrames == 0 ||
                                              now - m_dLastPreviewRefreshTime >= interval);
        recalculateHDR(refresh, true);
        if (refresh) {
            m_iLastPreviewRefreshFrame = m_iVideoFrameCounter;
            m_dLastPreviewRefreshTime = now;
        }
    }
    // With the exposure view open this stack is not run, and the series image is taken as the
    // result below.
    if (!exposureView && m_pPostProcessingDockWidget != nullptr)
        m_pPostProcessingDockWidget->invalidateAndUpdate(true, true);

    int rw = 0, rh = 0;
    uint16_t* result = resultImageBuffer(rw, rh);
    if (result == nullptr || exposureView) result = seriesImageBuffer(rw, rh);
    if (result == nullptr) {
        PassFrameThrough(source, sourceWidth, sourceHeight, destination, destinationWidth, destinationHeight);
        return;
    }
    // With a single slot there was no split view earlier, so the master serves as the unprocessed
    // side here. The copy uses one size for both images, hence the size check.
    if (ring.Count() <= 1 && rw == W && rh == H) MP_CopySplitView(master, result, W, H, splitMode);

    // A destination within the size modulo of the result takes its top-left part as it is; any other
    // size is resampled.
    const int m = std::max(1, MP_UI_GetVideoResolutionModulo());
    const int c = destinationWidth, d = destinationHeight;
    // With a result width of 1921 and a modulo of 8, destination widths from 1914 to 1921 are
    // cropped, losing at most 7 columns. The height follows the same rule.
    if (c <= rw && c >= rw - m + 1 && d <= rh && d >= rh - m + 1) {
        MP_ConvertRGB48ToRGB24(c, d, rw, rh, result, destination);
    } else if (uint16_t* scaled = AllocPixels(c, d, 3)) {
        MP_RescaleImage(float(c), float(d), float(c), float(rw), float(rh), 0.0f, 0.0f, float(rw), float(rh), result,
                        scaled);
        MP_ConvertRGB48ToRGB24(c, d, c, d, scaled, destination);
        FreePixels(scaled);
    }
    if (int64_t(c) * d > k8KPixels) MP_FreeBuffer();
}
