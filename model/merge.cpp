// The merge of a series: the merge-input snapshot and CExposureSeries::CalculateHDR, which copies the
// active master into the merged image of each pass and finishes it (RAW adjustment while a video is
// loaded, sharpening of the preview pass). No merge operator runs here.
#include <QCoreApplication>
#include <QThread>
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

}  // namespace merge

void CExposureSeries::ResetMergeSnapshot()
{
    m_Snapshot.exposure = nullptr;
    m_Snapshot.avgLuminance = m_Snapshot.globalWeight = m_Snapshot.exposureValue = 0.0f;
    m_Snapshot.active = m_Snapshot.master = m_Snapshot.synthetic = false;
    m_Snapshot.kernelName.clear();
    std::memset(m_Snapshot.params, 0, sizeof(m_Snapshot.params));
}

void CExposureSeries::StoreMergeInputs()
{
    ResetMergeSnapshot();
    if (m_Exposures.size() == 1) {
        const CExposure* e = m_Exposures[0];
        m_Snapshot.exposure = m_Exposures[0];
        m_Snapshot.avgLuminance = e->m_fAvgLuminance;
        m_Snapshot.globalWeight = e->m_fGlobalWeight;
        m_Snapshot.active = e->m_bActive;
        m_Snapshot.master = e->m_bMaster;
        m_Snapshot.synthetic = e->m_bSynthetic;
        m_Snapshot.exposureValue = e->m_fExposureValue;
    }
    m_Snapshot.kernelName = GetHDRKernelName();
    std::memcpy(m_Snapshot.params, m_HDRParameters, sizeof(m_HDRParameters));
}

bool CExposureSeries::MergeInputsEqual() const
{
    if (m_Exposures.size() > 1) return false;  // beyond the one recorded entry
    if (m_Exposures.size() == 1) {
        const CExposure* e = m_Exposures[0];
        const SMergeSnapshot& s = m_Snapshot;
        if (s.exposure != e || !(s.avgLuminance == e->m_fAvgLuminance) || !(s.globalWeight == e->m_fGlobalWeight) ||
            !(s.exposureValue == e->m_fExposureValue) || s.active != e->m_bActive || s.master != e->m_bMaster ||
            s.synthetic != e->m_bSynthetic)
            return false;
    }
    if (m_Snapshot.kernelName != m_strHDRKernelName) return false;
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 256; ++j)
            if (!(m_Snapshot.params[i][j] == m_HDRParameters[i][j])) return false;  // NaN never equals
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
        std::vector<CExposure*> active;
        for (CExposure* e : m_Exposures)
            if (e->m_bActive) active.push_back(e);
        const uint16_t* source = nullptr;
        for (const CExposure* e : active)
            if (e->m_bMaster) source = pictureOf(e);
        if (source == nullptr) {
            for (const CExposure* e : active)
                if (e->m_fAvgLuminance < 0.5f) source = pictureOf(e);
            if (source == nullptr && !active.empty()) source = pictureOf(active[active.size() / 2]);
        }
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
        if (last) {
            PostMessage(3, merge::Tr("Erzeuge Gewichtungsmaps"), 0, 0.01f);
            PostMessage(3, merge::Tr("Fusioniere Belichtungsreihe"), 0, 0.7f);
        }
        MP_ClearBuffer();
        const double copyStamp = MP_GetTimeStamp();
        if (source != nullptr && destination != nullptr) MP_MT_CopyImage(source, destination, width, height);
        if (verbose) std::printf("%11.4f ms copy image to HDR\n", MP_GetElapsedTime(copyStamp));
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
        if (last) PostMessage(3, merge::Tr("HDR-Berechnung abgeschlossen"), 0, 1.0f);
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
