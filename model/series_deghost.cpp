// Automatic de-ghosting of a series: the areas where an exposure differs from the reference exposure
// (moving people, branches, water) are painted into that exposure's de-ghost maps, so that the merge takes
// them from the reference only; the painted maps are then softened at full and preview size. One worker
// job per exposure paints its own maps, then one blur job per painted map.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/ops/merge/deghost.h"
#include "engine/ops/merge/exposure.h"
#include "gui/base/progress_report.h"
#include "model/jobs.h"
#include "model/loading/bitmap_convert.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
#include "model/series.h"

namespace series_deghost {

QString Tr(const char* text) { return ModelTr("CExposureSeries", text); }

// One blur job per map whose exposure got ghost areas; every job shares the record.
void BlurMaps(const std::vector<CExposure*>& exposures, const std::vector<int>& status, bool preview, int width,
              int height, MP_Params& params, float radius)
{
    const int n = HelperThreadCount(MP_GetMaxAllocatableCount(unsigned(width), unsigned(height), 2));
    if (MP_UI_GetVerbose() != 0) std::printf("Using up to %d threads at 32BIT\n", n);
    CAlignmentThreadGroup group;
    group.Init(n);
    group.CapThreads(n);
    for (size_t i = 0; i < exposures.size(); ++i) {
        if (status[i] != 1) continue;
        std::memset(params.p, 0, sizeof(params.p));
        params.p[0][0] = radius;
        params.p[1][0] = 2.0f;  // two blur passes
        CAlignmentThread* job = group.AddJob(9);
        job->m_pMap = preview ? exposures[i]->m_pPreviewDeGhostMap : exposures[i]->m_pDeGhostMap;
        job->m_iWidth = width;
        job->m_iHeight = height;
        job->m_pBlurParams = &params;
    }
    group.Run();
}

// Names the area the de-ghosting painted into the exposure's preview map (before the maps are softened):
// its share of the picture and its bounding box in full-size pixels.
void ReportGhostArea(const CExposure& e, int status)
{
    const int pw = e.m_iPreviewWidth, ph = e.m_iPreviewHeight;
    int64_t painted = 0;
    int x0 = pw, y0 = ph, x1 = -1, y1 = -1;
    if (status == 1 && e.m_pPreviewDeGhostMap != nullptr && pw > 0 && ph > 0)
        for (int y = 0; y < ph; ++y) {
            const int16_t* row = e.m_pPreviewDeGhostMap + size_t(y) * size_t(pw);
            for (int x = 0; x < pw; ++x)
                if (row[x] != 0) {
                    ++painted;
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        }
    if (painted == 0) {
        std::printf("%s: no ghost area found\n", qPrintable(e.GetFileName()));
        PostMessage(8, e.GetFileName() + QStringLiteral(": ") + Tr("keine Geisterbilder gefunden"), 0, 0.5f);
        return;
    }
    const double share = 100.0 * double(painted) / (double(pw) * double(ph));
    const double sx = double(e.m_iWidth) / double(pw), sy = double(e.m_iHeight) / double(ph);
    const int fx0 = int(x0 * sx), fy0 = int(y0 * sy), fx1 = int((x1 + 1) * sx), fy1 = int((y1 + 1) * sy);
    std::printf("%s: ghost area %.1f %% in (%d, %d) - (%d, %d) px\n", qPrintable(e.GetFileName()), share, fx0, fy0,
                fx1, fy1);
    PostMessage(8,
                e.GetFileName() + QStringLiteral(": ") +
                    Tr("Geisterbildbereich %1 % des Bildes in (%2, %3) – (%4, %5) px")
                        .arg(share, 0, 'f', 1)
                        .arg(fx0)
                        .arg(fy0)
                        .arg(fx1)
                        .arg(fy1),
                0, 0.5f);
}

}  // namespace series_deghost

float CExposureSeries::DeGhostBlurRadius(int width, int height, float strength)
{
    return float(std::max(width, height)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
}

void CExposureSeries::AutomaticDeGhosting(float strength, float gradient, float gradientMinimum, int gradientFlags)
{
    using namespace series_deghost;
    ProgressReport::registerStage(8, false);
    ProgressReport::setTitle(ModelTr("ProgressWindowTitle", "Geisterbildkorrektur"));
    PostMessage(8, Tr("Ermittle Geisterbilder"), 0, 0.0f);
    std::printf("%s\nAutomatic De-Ghosting\n", qPrintable(QString(61, QLatin1Char('_'))));

    MP_ClearBuffer();
    const int savedMTB = MP_UI_GetAlignMTBSize();
    MP_UI_SetAlignMTBSize(4);
    const int width = m_iWidth, height = m_iHeight, pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    ApplyLuminanceWeightsHook();
    const SRawDevelopmentSettings settings = CurrentRawSettings();
    MP_UI_SetDeGhostLocal(settings.deGhostLocal ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);

    std::unique_ptr<uint8_t[]> bitmap;
    if (pw > 0 && ph > 0) bitmap.reset(new (std::nothrow) uint8_t[size_t(pw) * size_t(ph)]);
    if (bitmap && !m_Exposures.empty()) {
        MP_StartTimer();
        std::printf("Find best exposure:\n");
        int referenceIndex = 0;
        for (size_t i = 0; i < m_Exposures.size(); ++i)
            if (m_Exposures[i]->m_bMaster) referenceIndex = int(i);
        std::printf("Best Exposure is %d: %d\n", referenceIndex, 0);
        const CExposure* reference = m_Exposures[size_t(referenceIndex)];
        float low = 0.0f, high = 0.0f;
        if (reference->m_pPreview != nullptr) {
            if (MP_UI_GetDeGhostLocal() != 0)
                MP_CalcDeGhostLocalMap(reference->m_pPreview, bitmap.get(), pw, ph, &low, &high);
            else
                MP_CreateDeGhostBitmap(reference->m_pPreview, bitmap.get(), pw, ph, &low, &high);
        }
        std::printf("%11.4f ms Reference MTB\n", MP_StopTimer());
        ProgressReport::postProgress(8, 0.2f);

        const double stamp = MP_GetTimeStamp();
        const int n = HelperThreadCount(MP_GetMaxAllocatableCount(unsigned(width), unsigned(height), 1));
        if (MP_UI_GetVerbose() != 0) std::printf("Using up to %d threads at 32BIT\n", n);
        std::vector<int> status(m_Exposures.size(), 0);
        {
            CAlignmentThreadGroup group;
            group.Init(n);
            group.CapThreads(n);
            std::vector<size_t> index;
            for (size_t i = 0; i < m_Exposures.size(); ++i) {
                CExposure* e = m_Exposures[i];
                if (e->m_bSynthetic || int(i) == referenceIndex) continue;
                CAlignmentThread* job = group.AddJob(10);
                job->m_pExposure = e;
                job->m_iWidth = width;
                job->m_iHeight = height;
                job->m_iWidth2 = pw;
                job->m_iHeight2 = ph;
                job->m_pImage2 = e->m_pPreview;
                job->m_pReferenceBitmap = bitmap.get();
                job->m_pPreviewMap = e->m_pPreviewDeGhostMap;
                job->m_pMap = e->m_pDeGhostMap;
                job->m_fDeGhostValues[0] = strength;
                job->m_fDeGhostValues[1] = gradient;
                job->m_fDeGhostValues[2] = gradientMinimum;
                job->m_iDeGhostFlags = gradientFlags;
                job->m_iIndex = int(i);
                index.push_back(i);
            }
            group.Run();
            for (size_t k = 0; k < index.size(); ++k) status[index[k]] = group.Threads()[k]->m_iResult;
        }
        std::printf("%11.4f ms CalcDeGhostWeights()\n", MP_GetElapsedTime(stamp));
        for (size_t i = 0; i < m_Exposures.size(); ++i)
            if (!m_Exposures[i]->m_bSynthetic && int(i) != referenceIndex) ReportGhostArea(*m_Exposures[i], status[i]);

        PostMessage(8, Tr("Glätte Geisterbildbereiche"), 0, 0.7f);
        MP_Params params;
        InitModelParams(params, 1.0f);
        MP_StartTimer();
        BlurMaps(m_Exposures, status, false, width, height, params, DeGhostBlurRadius(width, height, strength));
        const double full = MP_StopTimer();
        if (MP_UI_GetVerbose() != 0) std::printf("%11.4f ms CalcDeGhostBlur()-Fullsize\n", full);
        MP_StartTimer();
        BlurMaps(m_Exposures, status, true, pw, ph, params, DeGhostBlurRadius(pw, ph, strength));
        std::printf("%11.4f ms CalcDeGhostBlur()-Preview\n", MP_StopTimer());
    }
    ProgressReport::postProgress(8, 1.0f);
    bitmap.reset();
    MP_UI_SetAlignMTBSize(savedMTB);
}
