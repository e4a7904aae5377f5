// Geometry of a whole series: crop, mirror, flip and the quarter turns. Every exposure is transformed in
// a job of its own while the GUI thread waits; the series' sizes follow. The merged image is not
// transformed: the caller merges again.
#include <cstdio>
#include <utility>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/ops/merge/exposure.h"
#include "model/jobs.h"
#include "model/model_services.h"
#include "model/series.h"

namespace series_geometry {

// Runs one job of the number per exposure.
void RunPerExposure(const std::vector<CExposure*>& exposures, int job, int width, int height, const char* label)
{
    const double stamp = MP_GetTimeStamp();
    MP_ClearBuffer();
    const int n = HelperThreadCount(MP_GetMaxAllocatableCount(unsigned(width + 20), unsigned(height + 20), 6));
    if (MP_UI_GetVerbose() != 0) std::printf("Using up to %d threads at 32BIT\n", n);
    CAlignmentThreadGroup group;
    group.Init(n);
    group.CapThreads(n);
    for (CExposure* e : exposures) group.AddJob(job)->m_pExposure = e;
    group.Run();
    group.DeleteAll();
    std::printf("%11.4f ms %s\n", MP_GetElapsedTime(stamp), label);
}

}  // namespace series_geometry

int CExposureSeries::Resize(int x0, int y0, int x1, int y1, bool previews)
{
    const double stamp = MP_GetTimeStamp();
    MP_ClearBuffer();
    CAlignmentThreadGroup group;
    const int n = HelperThreadCount(MP_GetMaxAllocatableCount(unsigned(m_iWidth), unsigned(m_iHeight), 6));
    group.Init(n);
    group.CapThreads(n);
    for (CExposure* e : m_Exposures) {
        CAlignmentThread* job = group.AddJob(previews ? 28 : 4);
        job->m_pExposure = e;
        job->m_iCropX0 = x0;
        job->m_iCropY0 = y0;
        job->m_iCropX1 = x1;
        job->m_iCropY1 = y1;
    }
    group.Run();
    m_iWidth = x1 - x0;
    m_iHeight = y1 - y0;
    float pw = 0.0f, ph = 0.0f;
    MP_FitSizeToMegapixels(float(m_iWidth), float(m_iHeight), MP_UI_GetPreviewMegapixels(), &pw, &ph, nullptr);
    m_iPreviewWidth = int(pw);
    m_iPreviewHeight = int(ph);
    // The merged buffers come back at the new sizes; when one cannot be had the series goes on without
    // merged buffers, which the next merge allocates.
    bool failed = false;
    const bool hadImage = m_pImage != nullptr, hadPreview = m_pPreview != nullptr;
    ReleasePictures();
    if (hadImage) {
        m_pImage = AllocPixels(m_iWidth, m_iHeight, 3);
        failed |= m_pImage == nullptr;
    }
    if (!ReplaceScratchBuffer(uint64_t(m_iWidth) * uint64_t(m_iHeight) * 4)) failed = true;
    if (hadPreview && !failed) {
        m_pPreview = AllocPixels(m_iPreviewWidth, m_iPreviewHeight, 3);
        failed |= m_pPreview == nullptr;
    }
    if (failed) {
        ReleasePictures();
        ReportOutOfMemory();
    }
    group.DeleteAll();
    if (MP_UI_GetVerbose() != 0)
        std::printf("CExposureSeries::Resize: %f ms\n", MP_GetElapsedTime(stamp));
    return 0;
}

int CExposureSeries::Mirror()
{
    series_geometry::RunPerExposure(m_Exposures, 22, m_iWidth, m_iHeight, "Mirror");
    return 0;
}

int CExposureSeries::Flip()
{
    series_geometry::RunPerExposure(m_Exposures, 23, m_iWidth, m_iHeight, "Flip");
    return 0;
}

int CExposureSeries::RotateLeft()
{
    series_geometry::RunPerExposure(m_Exposures, 20, m_iWidth, m_iHeight, "RotateLeft");
    std::swap(m_iWidth, m_iHeight);
    std::swap(m_iPreviewWidth, m_iPreviewHeight);
    return 0;
}

int CExposureSeries::RotateRight()
{
    series_geometry::RunPerExposure(m_Exposures, 21, m_iWidth, m_iHeight, "RotateRight");
    std::swap(m_iWidth, m_iHeight);
    std::swap(m_iPreviewWidth, m_iPreviewHeight);
    return 0;
}
