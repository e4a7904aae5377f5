// Filling a series from files: the load threads read them, every image is brought to the size of the
// first one where the two nearly agree (quotient of the pixel counts 0.5..2, aspects within 0.25), the
// images are added, the master is chosen, the merge-options step runs and the series merges.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "model/loading/bitmap_convert.h"
#include "model/loading/decoded_picture.h"
#include "model/loading/image_files.h"
#include "model/loading/load_threads.h"
#include "gui/base/progress_report.h"
#include "engine/core/services/rescale.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings.h"
#include "model/bitmap_rescale.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
#include "model/series.h"

namespace series_load {

QString Tr(const char* text) { return ModelTr("CExposureSeries", text); }

}  // namespace series_load

bool LoadSizeMatches(int W, int H, int w, int h)
{
    if (W <= 0 || H <= 0) return false;
    const double q = double(W) * double(H) / std::max(1.0, double(w) * double(h));
    const double a = double(W) / std::max(1, H);
    const double b = double(w) / std::max(1, h);
    return q >= 0.5 && q <= 2.0 && std::fabs(a - b) < 0.25;
}

void CExposureSeries::Load(VecSExp& requests)
{
    if (MP_UI_GetBatchMode() != 0) {
        LoadBatch(requests);
        return;
    }
    ProgressReport::registerStage(1, false);
    ProgressReport::setTitle(ModelTr("ProgressWindowTitle", "Ladevorgang"));
    if (!AcquireLoadReserve()) {
        PostText(2, ModelTr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
        ReleaseLoadReserve();
        return;
    }
    const SRawDevelopmentSettings settings = CurrentRawSettings();
    CImageLoader loader;
    std::vector<int> slot(requests.size(), -1);  // the loader's result of each request
    int queued = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        // A request that brings its bitmap (a frame the caller decoded itself) is not read again. A file
        // that allows it comes as a picture, which the exposure takes over as its own.
        if (requests[i].path.isEmpty() || requests[i].bitmap != nullptr) continue;
        loader.Add(requests[i].path, true, true);
        slot[i] = queued++;
    }
    loader.LoadAll();
    const size_t countBefore = m_Exposures.size();
    ProgressReport::registerStage(2, false);
    ProgressReport::setTitle(ModelTr("ProgressWindowTitle", "Bildvorbereitung"));

    int W = -1, H = -1;
    size_t stoppedAt = requests.size();
    m_iDroppedCount = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        SExp& request = requests[i];
        if (request.path.isEmpty()) continue;
        PostMessage(2, FileNameFromPath(request.path) + QStringLiteral(": ") + series_load::Tr("Bild wird vorbereitet"),
                    0, float(i + 1) / float(requests.size()));
        FIBITMAP* bitmap = request.bitmap;
        request.bitmap = nullptr;
        CDecodedPicture picture;
        if (slot[i] >= 0) {
            bitmap = loader.m_Results[size_t(slot[i])];
            loader.m_Results[size_t(slot[i])] = nullptr;
            picture = std::move(loader.m_Pictures[size_t(slot[i])]);
            request.targetLuminance = loader.m_PreviewLuminances[size_t(slot[i])];
        }
        const int w = !picture.IsEmpty() ? picture.Width() : bitmap != nullptr ? int(FreeImage_GetWidth(bitmap)) : 0;
        const int h = !picture.IsEmpty() ? picture.Height() : bitmap != nullptr ? int(FreeImage_GetHeight(bitmap)) : 0;
        double q = 1.0, a = 1.0, b = 1.0;
        if (W > 0 || H > 0) {
            q = double(W) * double(H) / std::max(1.0, double(w) * double(h));
            a = double(W) / std::max(1, H);
            b = double(w) / std::max(1, h);
        }
        if (MP_UI_GetVerbose() != 0) {
            std::printf("Size Fixed: %d,%d - Actual: %d,%d\n", W, H, w, h);
            std::printf("  Quotient: %f -> Scale: %d -> Aspect fixed: %f - Actual: %f\n", q, -1, a, b);
        }
        const int toWidth = LoadSizeMatches(W, H, w, h) ? W : -1;
        const int toHeight = LoadSizeMatches(W, H, w, h) ? H : -1;
        // A picture to be rescaled takes the bitmap's road.
        if (!picture.IsEmpty() && LoadedSizeChanges(w, h, -1.0f, toWidth, toHeight, settings)) bitmap = picture.IntoBitmap();
        if (picture.IsEmpty()) bitmap = RescaleLoadedBitmap(bitmap, -1.0f, toWidth, toHeight, settings);
        if (W < 0 && H < 0 && !picture.IsEmpty()) {
            W = w;
            H = h;
        } else if (W < 0 && H < 0 && bitmap != nullptr) {
            W = int(FreeImage_GetWidth(bitmap));
            H = int(FreeImage_GetHeight(bitmap));
        }
        request.bitmap = bitmap;
        // A refused image names itself in the log (AddImage, or the loader for an unreadable file).
        const bool joined = picture.IsEmpty() ? AddImage(request) : AddImage(request.path, picture, request.targetLuminance);
        if (request.bitmap != nullptr) {  // refused before the exposure took it over
            FreeImage_Unload(request.bitmap);
            request.bitmap = nullptr;
        }
        if (!joined) {
            ++m_iDroppedCount;
            if (Full(false)) {
                stoppedAt = i;
                break;
            }
        }
    }
    bool leftOver = false;
    for (size_t i = stoppedAt + 1; i < requests.size(); ++i) {
        if (!requests[i].path.isEmpty()) {
            ++m_iDroppedCount;
            PostText(2, FileNameFromPath(requests[i].path) + QStringLiteral(": ") +
                            series_load::Tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        }
        if (requests[i].bitmap != nullptr) {
            FreeImage_Unload(requests[i].bitmap);
            requests[i].bitmap = nullptr;
            leftOver = true;
        }
        if (slot[i] < 0) continue;
        leftOver = true;
        FIBITMAP*& later = loader.m_Results[size_t(slot[i])];
        if (later != nullptr) FreeImage_Unload(later);
        later = nullptr;
    }
    if (leftOver || m_iDroppedCount > 0 || loader.HasPending())
        PostText(2, series_load::Tr("Es konnten nicht alle Bilder geladen werden."), 2);
    UpdateMaster();
    if (m_Exposures.size() > countBefore) {
        SortByLuminance();
        ReleaseLoadReserve();
        PostLoadProcessing(nullptr);
        if (SeriesHost().HasStatistics())
            SeriesHost().AddStatistic(QStringLiteral("m_iLargestImageLoaded"), int64_t(m_iWidth) * m_iHeight);
        CalculateHDR(false, true);
    }
    if (HoldsLoadReserve()) ReleaseLoadReserve();
}

void CExposureSeries::PostLoadProcessing(CExposure* single)
{
    const SRawDevelopmentSettings s = CurrentRawSettings();
    ApplyLuminanceWeightsHook();
    const bool align = s.AlignmentRequested();
    if (align) AlignExposures(AlignmentOptionsFrom(s), single);
    if (s.optimizeGroup && s.optimizeExposure) OptimizeLatitude();
    if (align || s.optimizeGroup) UpdateSyntheticExposures();
    if (s.deGhostGroup && single == nullptr)
        AutomaticDeGhosting(s.deGhostSlider, s.deGhostGradientSlider, s.deGhostGradientMinimumSlider, 0);
}

void CExposureSeries::LoadBatch(VecSExp& requests)
{
    m_iDroppedCount = 0;
    for (SExp& request : requests) {
        FIBITMAP* bitmap = request.bitmap;
        request.bitmap = nullptr;
        if (request.path.isEmpty() && bitmap == nullptr) continue;
        const QString name = FileNameFromPath(request.path);
        if (bitmap == nullptr) bitmap = LoadImageFileToFiBitmap(request.path, true, nullptr);
        if (bitmap == nullptr) {
            // Mended: a file the batch could not read was left out without a word.
            ++m_iDroppedCount;
            PostText(2, name + QStringLiteral(": ") + ModelTr("IExposure", "Datei konnte nicht geladen werden."), 2);
            continue;
        }
        auto* exposure = new CExposureBatch();
        const size_t before = m_Exposures.size();
        const bool loaded = exposure->Load(request.path, bitmap);
        const bool fits =
            loaded && (m_Exposures.empty() || (exposure->m_iWidth == m_iWidth && exposure->m_iHeight == m_iHeight));
        if (loaded && !fits)
            PostText(2, name + QStringLiteral(": ") + series_load::Tr("Die geladene Bilddatei hat nicht die passene Auflösung."),
                     2);
        const bool small =
            fits && (exposure->m_iWidth < CExposureBatch::kLeastSide || exposure->m_iHeight < CExposureBatch::kLeastSide);
        // Mended: a frame under the batch's least side was left out without a word.
        if (small)
            PostText(2, name + QStringLiteral(": ") + series_load::Tr("Das Bild ist kleiner als 500 Pixel (%1 x %2).")
                                                          .arg(exposure->m_iWidth).arg(exposure->m_iHeight),
                     2);
        const bool prepared = fits && !small && exposure->Prepare(bitmap, -1.0f);
        if (prepared) {
            // At full size the batch exposure's preview is left unfilled, and with it the luminance that
            // orders the series and picks its master: both are made from the full image here.
            if (!PreviewMode() && exposure->m_pImage != nullptr && exposure->m_pPreview != nullptr) {
                MP_RescaleImage(float(exposure->m_iPreviewWidth), float(exposure->m_iPreviewHeight),
                                float(exposure->m_iPreviewWidth), float(exposure->m_iWidth), float(exposure->m_iHeight),
                                0.0f, 0.0f, float(exposure->m_iWidth), float(exposure->m_iHeight), exposure->m_pImage,
                                exposure->m_pPreview);
                exposure->m_fAvgLuminance = MP_UI_GetAverageLuminance(
                    float(exposure->m_iPreviewWidth), float(exposure->m_iPreviewHeight), exposure->m_pPreview);
            }
            AddBatchExposure(exposure);
        }
        FreeImage_Unload(bitmap);
        if (m_Exposures.size() == before) {
            // A frame that fits and is large enough fails to develop only for want of memory.
            if (fits && !small && !prepared)
                PostText(2, name + QStringLiteral(": ") + ModelTr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                         2);
            ++m_iDroppedCount;
            delete exposure;
        }
    }
    if (m_Exposures.empty()) return;
    UpdateMaster();
    // The full-size run aligns and de-ghosts the bracket as a load in the main window does; the batch
    // previews (preview mode) keep no full pictures to align.
    if (!PreviewMode() && m_Exposures.size() > 1) PostLoadProcessing(nullptr);
    CalculateHDR(true, true);
    FreeFullBuffer();
}
