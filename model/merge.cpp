// The merge of a series: the merge-input snapshot and CExposureSeries::CalculateHDR, the one road by which
// every caller (main window, batch run, 32-bit writer, series export) turns a bracket into its merged
// picture. It only orchestrates: the HDR operator's weight map per exposure, their normalisation with the
// global weights and the de-ghost maps, then the pyramid fusion or the radiance merge through the HDR
// dynamics (engine/ops/merge), and the finishing of the pass (RAW adjustment while a video is loaded,
// sharpening of the preview pass). A lone active exposure is copied as it is.
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/loading/bitmap_convert.h"
#include "gui/base/progress_report.h"
#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings.h"
#include "engine/core/params.h"
#include "engine/core/services/hdrmerge32.h"
#include "engine/ops/merge/deghost.h"
#include "engine/ops/merge/fusion.h"
#include "engine/ops/merge/radiance.h"
#include "model/model_services.h"
#include "model/raw_module_data.h"
#include "model/raw_settings.h"
#include "model/series.h"

namespace merge {

QString Tr(const char* text) { return ModelTr("CExposureSeries", text); }

double lastPassStamp = 0.0;

// Puts the panorama mode back and clears the calculation flag on every way out of the merge.
struct MergeScope {
    int panorama = MP_UI_GetPanoramaMode();
    MergeScope()
    {
        if (MP_UI_GetRAWPanorama() == 1) MP_UI_SetPanoramaMode(1);
        MP_UI_SetCalculationRunning(1);
    }
    ~MergeScope()
    {
        MP_UI_SetPanoramaMode(panorama);
        MP_UI_SetCalculationRunning(0);
    }
};

// The first number of an EXIF text such as "f/5.6" or "5.6"; 0 without one.
float LeadingNumber(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit() || (c == QLatin1Char('.') && !digits.isEmpty() && !digits.contains(QLatin1Char('.'))))
            digits += c;
        else if (!digits.isEmpty())
            break;
    }
    bool ok = false;
    const float value = digits.toFloat(&ok);
    return ok ? value : 0.0f;
}

// Fills the 32-bit merge record with the frames of the current mode; false when a frame lacks its
// picture. The reference is the frame MergeReference names.
bool FillMergeJob(MP_HDRMergeJob& job, const std::vector<CExposure*>& frames, int reference, bool preview, int width,
                  int height)
{
    std::memset(&job, 0, sizeof(job));
    job.width = width;
    job.height = height;
    const size_t n = std::min(frames.size(), size_t(MP_HDRMERGE_EXPOSURES));
    for (size_t k = 0; k < n; ++k) {
        CExposure* e = frames[k];
        // The exposure settings come with the EXIF information, which is read on first request only.
        if (!e->m_bSynthetic && !e->m_bExifLoaded && !e->GetFilePath().isEmpty()) e->LoadExif();
        job.image[k] = preview ? e->m_pPreview : e->m_pImage;
        if (job.image[k] == nullptr) return false;
        job.weightmap[k] = preview ? e->m_pPreviewWeightMap : e->m_pWeightMap;
        job.detailmap[k] = preview ? e->m_pPreviewDeGhostMap : e->m_pDeGhostMap;
        job.exposurevalue[k] = e->m_fExposureValue;
        // A synthetic exposure has no settings of its own: its brightness is estimated from the frames.
        job.exposuretime[k] = e->m_bSynthetic ? 0.0f : e->m_fExposureTime;
        job.aperture[k] = e->m_bSynthetic ? 0.0f : LeadingNumber(e->m_strFNumber);
        job.iso[k] = e->m_bSynthetic || e->m_iISO <= 0 ? 0.0f : float(e->m_iISO);
        job.globalweight[k] = std::max(e->m_fGlobalWeight, 0.0f);
    }
    job.reference = reference >= 0 && size_t(reference) < n ? job.image[reference] : nullptr;
    job.weight = 0.5f;
    return true;
}

}  // namespace merge

int CExposureSeries::MergeReference(const std::vector<CExposure*>& active)
{
    int reference = -1;
    for (size_t i = 0; i < active.size(); ++i)
        if (active[i]->m_bMaster) reference = int(i);
    if (reference >= 0) return reference;
    for (size_t i = 0; i < active.size(); ++i)
        if (active[i]->m_fAvgLuminance < 0.5f) reference = int(i);
    if (reference >= 0) return reference;
    return active.empty() ? -1 : int(active.size() / 2);
}

std::vector<CExposure*> CExposureSeries::ActiveExposures() const
{
    std::vector<CExposure*> active;
    for (CExposure* e : m_Exposures)
        if (e->m_bActive) active.push_back(e);
    return active;
}

bool CExposureSeries::MergeRadiance(FIBITMAP* output)
{
    if (output == nullptr) return false;
    const bool preview = PreviewMode();
    const std::vector<CExposure*> frames = ActiveExposures();
    if (frames.empty()) return false;
    MP_HDRMergeJob job;
    if (!merge::FillMergeJob(job, frames, MergeReference(frames), preview, preview ? m_iPreviewWidth : m_iWidth,
                             preview ? m_iPreviewHeight : m_iHeight))
        return false;
    job.output = output;
    MP_BuildMapIntensityTable(CurrentRawSettings().deGhostBlendSlider);
    const bool merged = MP_MergeHDRFloatImage(&job, 0, job.height, 3) == MP_SUCCESS;
    if (merged && job.settingsrefused >= 0 && size_t(job.settingsrefused) < frames.size()) {
        const QString text = merge::Tr("%1: Die Belichtungsdaten widersprechen der Helligkeit der Bilder, die "
                                       "Belichtungen werden aus den Bildern geschätzt.")
                                 .arg(frames[size_t(job.settingsrefused)]->m_strFileName);
        std::printf("%s\n", text.toUtf8().constData());
        PostText(3, text, 1);
    }
    if (merged && job.clampedvalues > 0)
        std::printf("HDR merge: %lld values not finite, written as the largest finite value\n",
                    static_cast<long long>(job.clampedvalues));
    return merged;
}

void CExposureSeries::ResetMergeSnapshot()
{
    m_Snapshot.entries.clear();
    m_Snapshot.kernelName.clear();
    std::memset(m_Snapshot.params, 0, sizeof(m_Snapshot.params));
    m_Snapshot.fusion = SFusionSettings();
}

void CExposureSeries::StoreMergeInputs()
{
    ResetMergeSnapshot();
    m_Snapshot.entries.reserve(m_Exposures.size());
    for (CExposure* e : m_Exposures)
        m_Snapshot.entries.push_back({e, e->m_fAvgLuminance, e->m_fGlobalWeight, e->m_bActive, e->m_bMaster,
                                      e->m_bSynthetic, e->m_fExposureValue});
    m_Snapshot.kernelName = GetHDRKernelName();
    std::memcpy(m_Snapshot.params, m_HDRParameters, sizeof(m_HDRParameters));
    m_Snapshot.fusion = m_Fusion;
}

bool CExposureSeries::MergeInputsEqual() const
{
    const SMergeSnapshot& s = m_Snapshot;
    // An exposure beyond the recorded entries, or a recorded one that left, compares unequal.
    if (s.entries.size() != m_Exposures.size()) return false;
    for (size_t i = 0; i < m_Exposures.size(); ++i) {
        const CExposure* e = m_Exposures[i];
        const SMergeSnapshotEntry& r = s.entries[i];
        if (r.exposure != e || !(r.avgLuminance == e->m_fAvgLuminance) || !(r.globalWeight == e->m_fGlobalWeight) ||
            !(r.exposureValue == e->m_fExposureValue) || r.active != e->m_bActive || r.master != e->m_bMaster ||
            r.synthetic != e->m_bSynthetic)
            return false;
    }
    if (s.kernelName != m_strHDRKernelName) return false;
    if (!(s.fusion == m_Fusion)) return false;
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 256; ++j)
            if (!(s.params[i][j] == m_HDRParameters[i][j])) return false;  // NaN never equals
    return true;
}

void CExposureSeries::ResetMergeData() { StoreMergeInputs(); }

bool CExposureSeries::PrepareMergeData(bool clear)
{
    const bool changed = !MergeInputsEqual();
    if (clear) ResetMergeSnapshot();
    return changed;
}

bool CExposureSeries::AllocateMergedImage()
{
    uint16_t* image = AllocPixels(m_iWidth, m_iHeight, 3);
    uint16_t* preview = AllocPixels(m_iPreviewWidth, m_iPreviewHeight, 3);
    bool ok = image != nullptr && preview != nullptr;
    if (ok && ScratchBuffer() == nullptr) ok = ReplaceScratchBuffer(uint64_t(m_iWidth) * uint64_t(m_iHeight) * 4);
    if (!ok) {
        FreePixels(image);
        FreePixels(preview);
        return false;
    }
    ReleasePictures();
    m_pImage = image;
    m_pPreview = preview;
    return true;
}

bool CExposureSeries::WeightMaps(const std::vector<CExposure*>& frames, bool previewPass, MP_Params& params)
{
    const int width = previewPass ? m_iPreviewWidth : m_iWidth;
    const int height = previewPass ? m_iPreviewHeight : m_iHeight;
    const QByteArray kernel = m_strHDRKernelName.toLatin1();
    for (CExposure* e : frames) {
        uint16_t* picture = previewPass ? e->m_pPreview : e->m_pImage;
        uint16_t* weights = previewPass ? e->m_pPreviewWeightMap : e->m_pWeightMap;
        if (picture == nullptr || weights == nullptr) return false;
        // The operator's controls are the dock's sliders; its header was set up for the pass. Two blocks
        // are the merge's own: the exposure weight (block 2) scales every frame's map alike, which the
        // normalisation divides out again, but at 0 it floors every code and the rating is lost, so it is
        // the unit weight 0.5 (the slider of block 2, "Entrauschung", acts in the normalisation); and the
        // luminance exponent (block 5), which no page of the dock holds, takes the luminance as it is (1)
        // when left at 0.
        std::memcpy(params.p, m_HDRParameters, sizeof(m_HDRParameters));
        params.p[2][0] = 0.5f;
        if (!(params.p[5][0] > 0.0f)) params.p[5][0] = 1.0f;
        const int code = kernel.isEmpty() ? -1
                                          : KernelRunner().Run(kernel.constData(), width, height, picture, weights, 6,
                                                               2, &params, -1, 0.0f, 0.0f, true, true);
        // Without an operator (none chosen, or it failed) every pixel of every frame weighs the same.
        if (code != 0) std::fill_n(weights, size_t(width) * size_t(height), uint16_t(65535));
    }
    return true;
}

bool CExposureSeries::MergeFrames(const std::vector<CExposure*>& frames, int reference, bool previewPass,
                                  uint16_t* destination)
{
    const int width = previewPass ? m_iPreviewWidth : m_iWidth;
    const int height = previewPass ? m_iPreviewHeight : m_iHeight;
    const int count = int(std::min(frames.size(), size_t(MP_FUSION_MAXEXPOSURES)));
    if (m_Fusion.fusion == SFusionSettings::eINTEGRAL) {
        // Radiance of the frames, then through the HDR-dynamics curve into the 16-bit picture. The
        // float bitmap's scan lines run bottom-up, so the mapped picture is turned upright afterwards.
        FIBITMAP* radiance = FreeImage_AllocateT(FIT_RGBF, width, height);
        if (radiance == nullptr) return false;
        const bool savedPreview = PreviewMode();
        SetPreviewMode(previewPass);
        bool ok = MergeRadiance(radiance);
        SetPreviewMode(savedPreview);
        ok = ok && MP_RadianceToMerged(width, height, reinterpret_cast<const float*>(FreeImage_GetBits(radiance)),
                                       m_Fusion.dynamics, destination) == MP_SUCCESS;
        FreeImage_Unload(radiance);
        if (ok) MP_FlipImageTopBottom(destination, width, height);
        return ok;
    }
    const size_t n = size_t(count);
    std::vector<const uint16_t*> images(n, nullptr);
    std::vector<uint16_t*> weights(n, nullptr);
    std::vector<const int16_t*> deGhost(n, nullptr);
    std::vector<float> global(n, 0.0f);
    for (int k = 0; k < count; ++k) {
        const CExposure* e = frames[size_t(k)];
        images[size_t(k)] = previewPass ? e->m_pPreview : e->m_pImage;
        weights[size_t(k)] = previewPass ? e->m_pPreviewWeightMap : e->m_pWeightMap;
        deGhost[size_t(k)] = previewPass ? e->m_pPreviewDeGhostMap : e->m_pDeGhostMap;
        global[size_t(k)] = std::max(e->m_fGlobalWeight, 0.0f);
    }
    // A frame with marked ghost areas is blended with those areas taken from the reference's prediction
    // of it: its weight there is 0, but the pyramid reads its coarse levels around them too.
    const int ref0 = std::clamp(reference, 0, count - 1);
    std::vector<std::vector<uint16_t>> replaced(n);
    for (int k = 0; k < count; ++k) {
        if (k == ref0 || deGhost[size_t(k)] == nullptr) continue;
        std::vector<uint16_t>& copy = replaced[size_t(k)];
        copy.resize(size_t(width) * size_t(height) * 3);
        if (MP_DeGhostReplace(width, height, images[size_t(k)], images[size_t(ref0)], deGhost[size_t(k)], copy.data()) == 1)
            images[size_t(k)] = copy.data();
        else
            std::vector<uint16_t>().swap(copy);
    }
    // All weights 0 would leave the normalisation nothing but the reference: equal weights instead.
    if (std::all_of(global.begin(), global.end(), [](float g) { return !(g > 0.0f); })) std::fill(global.begin(), global.end(), 1.0f);
    const int ref = std::clamp(reference, 0, count - 1);
    // The operator's map of each frame is combined with the frame's contrast, saturation and
    // well-exposedness; the operator's "Entrauschung" (block 2) and "Glättung" (block 4) set how.
    // Normalised in place: after a merge the weight maps hold each frame's share (the planes of a pixel
    // sum to 65535), which is what the map pictures and the export show.
    const MP_FusionQuality quality = MP_FusionQualityFromControls(m_HDRParameters[2][0], m_HDRParameters[4][0]);
    std::vector<const uint16_t*> raw(weights.begin(), weights.end());
    if (MP_NormalizeFusionWeights(width, height, count, images.data(), raw.data(), global.data(), deGhost.data(), ref,
                                  &quality, weights.data()) != MP_SUCCESS)
        return false;
    std::vector<const uint16_t*> normalised(weights.begin(), weights.end());
    return MP_FuseExposures(width, height, count, images.data(), normalised.data(), 0, destination) == MP_SUCCESS;
}

bool CExposureSeries::CalculateHDR(bool force, bool skipPreviewPassDuringVideo)
{
    if (!force) {
        const bool equal = MergeInputsEqual();
        ResetMergeSnapshot();
        if (equal) return false;
    }
    merge::MergeScope scope;
    ISeriesHost& host = SeriesHost();
    // The exposures' global weights from the exposure dock's weight preset.
    // The weight preset is read from a widget: only on the GUI thread (the batch run merges on its own).
    const bool guiThread = QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (guiThread && host.ExposureWeightPreset() >= 0) CalcGlobalHDRWeights(host.ExposureWeightPreset());
    MP_UI_SetHDRCurveLevel(0.0f);
    MP_UI_SetHDRCurveOffset(0);
    const bool video = MP_UI_GetVideoProcessing() != 0;
    // Batch series belong to the batch window, not to the program's project, and the batch run merges on
    // a thread of its own: the host's window is left alone.
    const bool batch = MP_UI_GetBatchMode() != 0;
    if (!video && !batch) host.MarkChanged();
    if (!video) {
        ProgressReport::registerStage(3, false);
        ProgressReport::setTitle(ModelTr("ProgressWindowTitle", "Bildvorbereitung"));
    }
    if (!batch) host.ApplyPendingFitToScreen();
    if (!video) MP_BuildMapIntensityTable(CurrentRawSettings().deGhostBlendSlider);

    // Passes: true for the preview pass.
    std::vector<bool> passes;
    if (PreviewMode())
        passes = {true};
    else if (video && skipPreviewPassDuringVideo)
        passes = {false};
    else if (batch)
        // A batch series at full size is the batch run's: its exposures keep no preview weight maps (the
        // preview pass failed on them and said the series could not be merged), and the run reads only the
        // full-size merge.
        passes = {false};
    else
        passes = {true, false};

    const bool verbose = MP_UI_GetVerbose() != 0;
    for (size_t p = 0; p < passes.size(); ++p) {
        const bool previewPass = passes[p];
        const bool last = p + 1 == passes.size();
        SetPreviewMode(previewPass);
        const double passStamp = MP_GetTimeStamp();
        if (verbose) {
            std::printf("________________________________________________________________\n");
            std::printf("%11.4f ms Time since last HDR - MP_buffer_size: %llu\n",
                        merge::lastPassStamp > 0.0 ? MP_GetElapsedTime(merge::lastPassStamp) : 0.0,
                        static_cast<unsigned long long>(MP_buffer_size));
        }
        merge::lastPassStamp = passStamp;
        if (last) PostMessage(3, merge::Tr("Berechne HDR-Bild"), 0, 0.0f);
        for (CExposure* e : m_Exposures)
            if (e->m_bSynthetic && e->m_bSyntheticPreview != previewPass && m_pMaster != nullptr)
                e->MakeSynthetic(m_pMaster, e->m_fExposureValue);

        const int width = previewPass ? m_iPreviewWidth : m_iWidth;
        const int height = previewPass ? m_iPreviewHeight : m_iHeight;
        auto pictureOf = [previewPass](const CExposure* e) { return previewPass ? e->m_pPreview : e->m_pImage; };
        const std::vector<CExposure*> active = ActiveExposures();
        const int reference = MergeReference(active);
        const uint16_t* source = reference >= 0 ? pictureOf(active[size_t(reference)]) : nullptr;
        if (m_pImage == nullptr && m_pPreview == nullptr && !AllocateMergedImage()) {
            // Mended: the series and the program go on without a merged image.
            PostText(3, ModelTr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
            SetPreviewMode(passes.size() == 1 ? passes[0] : false);
            return false;
        }
        uint16_t* destination = previewPass ? m_pPreview : m_pImage;
        ApplyLuminanceWeightsHook();
        MP_Params params;
        InitModelParams(params, previewPass ? MP_UI_GetScalingFactor() : 1.0f);
        if (verbose)
            std::printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", width, height,
                        double(width) * double(height) / 1e6, double(params.previewscalingfactor));
        if (last) PostMessage(3, merge::Tr("Erzeuge Gewichtungsmaps"), 0, 0.01f);
        const bool bracket = active.size() > 1 && destination != nullptr;
        bool weighted = true;
        if (bracket) weighted = WeightMaps(active, previewPass, params);
        if (last) PostMessage(3, merge::Tr("Fusioniere Belichtungsreihe"), 0, 0.7f);
        MP_ClearBuffer();
        const double copyStamp = MP_GetTimeStamp();
        bool merged = false;
        if (bracket && weighted) merged = MergeFrames(active, reference, previewPass, destination);
        if (bracket && !merged) {
            // The frames could not be merged (memory short): the reference alone, and the log says so.
            PostText(3, merge::Tr("Die Belichtungsreihe konnte nicht fusioniert werden.") + QLatin1Char(' ') +
                            ModelTr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                     2);
        }
        if (!merged && source != nullptr && destination != nullptr) MP_MT_CopyImage(source, destination, width, height);
        if (verbose) std::printf("%11.4f ms %s\n", MP_GetElapsedTime(copyStamp), merged ? "merge exposures" : "copy image to HDR");
        SRawModuleData raw;
        if (host.VideoIsLoaded() && host.RawAdjustData(&raw)) {
            const int savedVerbose = MP_UI_GetVerbose();
            MP_UI_SetVerbose(0);
            CalcRAWAdjustOnBuffer(raw, destination, destination, width, height, -1, 0.0f, 1.0f, 1.0f);
            MP_UI_SetVerbose(savedVerbose);
        }
        if (previewPass) {
            std::memset(params.p, 0, sizeof(params.p));
            params.p[0][0] = 0.4f;
            SetFlatCurve(params, 1);
            SetPlainLayer(params, 2);
            RunModelKernel("MP_calcPixelSharpen", width, height, destination, destination, &params);
        }
        if (last) {
            // "Finished" only when every picture the load was given is in the merge.
            const int used = merged ? int(active.size()) : std::min<int>(int(active.size()), 1);
            const int given = int(active.size()) + m_iDroppedCount;
            if (used == given)
                PostMessage(3, merge::Tr("HDR-Berechnung abgeschlossen"), 0, 1.0f);
            else
                PostMessage(3, merge::Tr("%1 von %2 Bildern wurden fusioniert.").arg(used).arg(given), 1, 1.0f);
        }
        if (verbose) {
            const double ms = MP_GetElapsedTime(passStamp);
            std::printf("%11.4f ms HDR calculation time - MP_buffer_size: %llu (%5.2f Megapixel/s)\n", ms,
                        static_cast<unsigned long long>(MP_buffer_size),
                        ms > 0.0 ? double(width) * double(height) / ms / 1000.0 : 0.0);
        }
    }
    if (!batch) host.RefreshCompareDock();
    return true;
}
