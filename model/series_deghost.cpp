// Automatic de-ghosting of a series: the areas where an exposure differs from the reference exposure
// (moving people, branches, water) are painted into that exposure's de-ghost maps, so that the merge takes
// them from the reference only. An exposure is compared with the reference's prediction of it (the two
// frames' codes related through the camera response and the exposure ratio, learnt from the frames), at
// full and at preview size, and its weight goes to 0 where they disagree, with an edge feathered over a
// few pixels.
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

// Tolerance of the comparison (a fraction of full scale) at the strength slider's fraction: 0.06 at 0,
// 0.04 at the middle, 0.02 at 1; a stronger correction marks smaller differences.
float Tolerance(float strength) { return 0.06f - 0.04f * std::clamp(strength, 0.0f, 1.0f); }

// Names the area the de-ghosting painted into the exposure's preview map:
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

    (void)gradient;
    (void)gradientMinimum;
    (void)gradientFlags;
    if (!m_Exposures.empty()) {
        MP_StartTimer();
        std::printf("Find best exposure:\n");
        int referenceIndex = 0;
        for (size_t i = 0; i < m_Exposures.size(); ++i)
            if (m_Exposures[i]->m_bMaster) referenceIndex = int(i);
        std::printf("Best Exposure is %d: %d\n", referenceIndex, 0);
        const CExposure* reference = m_Exposures[size_t(referenceIndex)];
        std::printf("%11.4f ms Reference MTB\n", MP_StopTimer());
        ProgressReport::postProgress(8, 0.2f);

        const double stamp = MP_GetTimeStamp();
        const float tolerance = Tolerance(strength);
        std::vector<int> status(m_Exposures.size(), 0);
        for (size_t i = 0; i < m_Exposures.size(); ++i) {
            CExposure* e = m_Exposures[i];
            if (e->m_bSynthetic || int(i) == referenceIndex) continue;
            if (e->m_pImage != nullptr && reference->m_pImage != nullptr)
                MP_CalcDeGhostConsistencyMap(width, height, e->m_pImage, reference->m_pImage, e->m_pDeGhostMap, tolerance);
            if (e->m_pPreview != nullptr && reference->m_pPreview != nullptr)
                status[i] = MP_CalcDeGhostConsistencyMap(pw, ph, e->m_pPreview, reference->m_pPreview,
                                                         e->m_pPreviewDeGhostMap, tolerance);
            ProgressReport::postProgress(8, 0.2f + 0.5f * float(i + 1) / float(m_Exposures.size()));
        }
        std::printf("%11.4f ms CalcDeGhostWeights()\n", MP_GetElapsedTime(stamp));
        for (size_t i = 0; i < m_Exposures.size(); ++i)
            if (!m_Exposures[i]->m_bSynthetic && int(i) != referenceIndex) ReportGhostArea(*m_Exposures[i], status[i]);

        PostMessage(8, Tr("Glätte Geisterbildbereiche"), 0, 0.7f);
    }
    ProgressReport::postProgress(8, 1.0f);
    MP_UI_SetAlignMTBSize(savedMTB);
}
