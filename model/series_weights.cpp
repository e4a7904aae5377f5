// Measurements over the exposures of a series, all on their preview pictures: the global merge weights
// of the exposure dock's presets, the latitude optimisation that spreads the exposures' brightness, and
// the match score the batch processor sorts new images into series with.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/ops/merge/align.h"
#include "engine/ops/merge/exposure.h"
#include "gui/base/progress_report.h"
#include "model/jobs.h"
#include "model/model_services.h"
#include "model/series.h"

namespace series_weights {

// Reduces each preview to a mean luminance or a threshold bitmap and turns those figures into a
// weight, a target luminance or a score. CalcGlobalHDRWeights and MatchScore share the same tools:
// Planes supplies the memory, MTBSizeScope fixes the level count, and BuildBitmap fills a plane
// that is then compared with another picture. OptimizeLatitude uses luminance alone: it first
// finds the range of the series, then queues one job per exposure and runs them as a group. All
// previews are read at the series' preview size, so they must have exactly that size.
QString Tr(const char* text) { return ModelTr("CExposureSeries", text); }

// The bitmap level count set to 4 for the scope.
struct MTBSizeScope {
    // Read before the constructor body changes the setting. A nested scope finds 4 already set and
    // leaves it alone, so the outermost one restores the value.
    int saved = MP_UI_GetAlignMTBSize();
    MTBSizeScope()
    {
        if (saved != 4) MP_UI_SetAlignMTBSize(4);
    }
    ~MTBSizeScope()
    {
        if (saved != 4) MP_UI_SetAlignMTBSize(saved);
    }
};

// Three byte planes of one picture size; empty when one cannot be had.
struct Planes {
    std::unique_ptr<uint8_t[]> p[3];
    // All or nothing: if one allocation fails, the planes already obtained are released, so
    // callers need to check ok() just once. Both factors are widened before multiplying, which
    // keeps large sizes from overflowing int.
    explicit Planes(int width, int height)
    {
        if (width <= 0 || height <= 0) return;
        const size_t bytes = size_t(width) * size_t(height);
        for (auto& plane : p) {
            plane.reset(new (std::nothrow) uint8_t[bytes]);
            if (!plane) {
                for (auto& q : p) q.reset();
                return;
            }
        }
    }
    bool ok() const { return p[0] && p[1] && p[2]; }
};

// The smoothed threshold bitmap of a preview picture.
void BuildBitmap(const uint16_t* picture, int width, int height, uint8_t* bitmap, uint8_t* work)
{
    MP_CreateThresholdBitmap(-1, picture, bitmap, width, height, nullptr, nullptr, nullptr);
    // Works on the bitmap made by the line above, so the order matters.
    MP_ReduceThresholdBitmap(-1, 2, width, height, bitmap, work);
}

QString Underscores() { return QString(61, QLatin1Char('_')); }

}  // namespace series_weights

// Preset 1 weights evenly, 2 by luminance, 3 and 4 by comparison with the master. With another
// preset, or when the planes cannot be had, the weights keep their former values.
void CExposureSeries::CalcGlobalHDRWeights(int preset)
{
    const double stamp = MP_GetTimeStamp();
    series_weights::MTBSizeScope mtb;
    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    auto luminance = [pw, ph](const CExposure* e) {
        return e->m_pPreview != nullptr ? MP_MT_GetMeanLuminance(float(pw), float(ph), e->m_pPreview) : 0.0f;
    };
    if (preset == 1) {
        for (CExposure* e : m_Exposures) e->m_fGlobalWeight = 0.5f;
    } else if (preset == 2) {
        // Peaks at luminance 0.4 and falls off steeply: 0.4 gives 1, 0.65 gives 1 - sqrt(0.25) =
        // 0.5. A missing preview counts as 0 and gives about 0.37.
        for (CExposure* e : m_Exposures)
            e->m_fGlobalWeight = std::clamp(1.0f - std::sqrt(std::fabs(0.4f - luminance(e))), 0.0f, 1.0f);
    } else if (preset == 3 || preset == 4) {
        std::printf("%s\nGlobal HDR Weights\n", qPrintable(series_weights::Underscores()));
        series_weights::Planes planes(pw, ph);
        if (planes.ok()) {
            // The master's bitmap goes into plane 0 before the second loop, because the master may
            // stand anywhere in the list.
            for (const CExposure* e : m_Exposures)
                if (e->m_bMaster && e->m_pPreview != nullptr)
                    series_weights::BuildBitmap(e->m_pPreview, pw, ph, planes.p[0].get(), planes.p[2].get());
            for (CExposure* e : m_Exposures) {
                if (e->m_bSynthetic || e->m_bMaster) {
                    e->m_fGlobalWeight = 1.0f;
                    continue;
                }
                // Without a preview there is nothing to compare, so the former weight stays.
                if (e->m_pPreview == nullptr) continue;
                // Planes 1 and 2 are overwritten for each exposure; plane 0 must stay untouched as
                // the reference.
                series_weights::BuildBitmap(e->m_pPreview, pw, ph, planes.p[1].get(), planes.p[2].get());
                const float d = MP_CalcBitmapDifference(planes.p[0].get(), planes.p[1].get(), pw, ph);
                // Preset 4 scales the square by a luminance factor: 0.5 at luminance 0.5, 1 at
                // luminance 0 or 1. It rises quickly off the middle: 0.46875 gives 0.0625^0.25 =
                // 0.5 and so a factor of 0.75.
                if (preset == 3)
                    e->m_fGlobalWeight = d * d;
                else
                    e->m_fGlobalWeight =
                        (0.5f * std::pow(2.0f * std::fabs(0.5f - luminance(e)), 0.25f) + 0.5f) * d * d;
            }
        }
    }
    if (MP_UI_GetVerbose() != 0)
        std::printf("%11.4f ms - CalcGlobalHDRWeights, Index %d \r\n", MP_GetElapsedTime(stamp), preset);
}

// For values between 0 and 1 the exponent above 1 lowers the minimum and the one below 1 raises
// the maximum: 0.5 and 0.55 become about 0.31 and 0.70.
void CExposureSeries::WidenLatitudeRange(float& minimum, float& maximum)
{
    if (maximum - minimum >= 0.1f) return;
    minimum = std::pow(minimum, 1.6666666f);
    maximum = std::pow(maximum, 0.6f);
}

void CExposureSeries::OptimizeLatitude()
{
    MP_UI_SetVerbose(0);
    const double stamp = MP_GetTimeStamp();
    ProgressReport::registerStage(7, false);
    ProgressReport::setTitle(ModelTr("ProgressWindowTitle", "Belichtungsoptimierung"));
    const float exponent = MP_UI_GetOptimizeLatitudeExponent();
    std::printf("%s\nOptimizeLatitude (GammaCorrection)-> Exponent: %f\n", qPrintable(series_weights::Underscores()),
                double(exponent));
    PostMessage(7, series_weights::Tr("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    PostText(7, series_weights::Tr("Belichtungen werden ermittelt"), 0);

    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    const float count = float(std::max<size_t>(1, m_Exposures.size()));
    // Shared by the range, the jobs and the closing log, so that j counts the same exposures that
    // later receive targets.
    auto measured = [](const CExposure* e) { return !e->m_bSynthetic && e->m_pPreview != nullptr; };
    int j = 0;
    // Starts inverted so that the first luminance replaces both ends. If nothing is measured, 1
    // and 0 remain, and widening does not change them.
    float minimum = 1.0f, maximum = 0.0f;
    for (size_t i = 0; i < m_Exposures.size(); ++i) {
        const CExposure* e = m_Exposures[i];
        if (measured(e)) {
            const float l = MP_GetMeanLuminance(float(pw), float(ph), e->m_pPreview);
            ++j;
            minimum = std::min(minimum, l);
            maximum = std::max(maximum, l);
        }
        ProgressReport::postProgress(7, float(i + 1) * 0.1f / count);
    }
    std::printf("Bilder:%d Min: %f Max:%f\n", j, double(minimum), double(maximum));
    if (maximum - minimum < 0.1f) {
        WidenLatitudeRange(minimum, maximum);
        std::printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", double(minimum), double(maximum));
    }
    // Just a test that the memory can be had; the pointer is not kept. Negative sizes are raised
    // to 0, as they would turn into huge unsigned numbers.
    const bool buffer = MP_GetBuffer(uint64_t(std::max(pw, 0)) * uint64_t(std::max(ph, 0)) * 6) != nullptr;
    // At least three measured exposures are needed, which also keeps the divisor j - 1 below above
    // zero.
    if (j > 2 && buffer) {
        const int n = HelperThreadCount(MP_GetMaxAllocatableCount(unsigned(pw), unsigned(ph), 7));
        if (MP_UI_GetVerbose() != 0) std::printf("Using up to %d threads at 32BIT\n", n);
        CAlignmentThreadGroup group;
        group.Init(n);
        group.CapThreads(n);
        int k = 0;
        for (size_t i = 0; i < m_Exposures.size(); ++i) {
            CExposure* e = m_Exposures[i];
            if (measured(e)) {
                const float l = MP_GetMeanLuminance(float(pw), float(ph), e->m_pPreview);
                if (l >= minimum && l <= maximum) {
                    // Targets follow list order, not measured luminance. With a range of 0.2 to
                    // 0.8, four exposures and exponent 1 they are 0.2, 0.4, 0.6 and 0.8; exponent
                    // 2 gives 0.2, 0.27, 0.47 and 0.8, crowding the dark end.
                    const float t = minimum + (maximum - minimum) * std::pow(float(k) / float(j - 1), exponent);
                    std::printf("%s: %6.4f dlum: %6.4f\n", qPrintable(e->GetFileName()), double(l), double(t));
                    CAlignmentThread* job = group.AddJob(11);
                    job->m_pExposure = e;
                    job->m_iWidth = e->m_iWidth;
                    job->m_iHeight = e->m_iHeight;
                    job->m_iWidth2 = pw;
                    job->m_iHeight2 = ph;
                    job->m_fCurrentLuminance = l;
                    job->m_fTargetLuminance = t;
                    // Both image pointers name the same buffer, so the job gets no separate output
                    // picture.
                    job->m_pImage1 = e->m_pImage;
                    job->m_pImage2 = e->m_pImage;
                    job->m_pPreview1 = e->m_pPreview;
                    ++k;
                }
            }
            ProgressReport::postProgress(7, 0.1f + float(i + 1) * 0.7f / count);
        }
        // The log after this measures the previews again and relies on the jobs being finished
        // here.
        group.Run();
        for (const CExposure* e : m_Exposures)
            if (measured(e))
                std::printf("%s: %6.4f\n", qPrintable(e->GetFileName()),
                            double(MP_GetMeanLuminance(float(pw), float(ph), e->m_pPreview)));
    }
    PostMessage(7, series_weights::Tr("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", MP_GetElapsedTime(stamp));
    MP_UI_SetVerbose(1);
}

// Cheap tests come first: size, file extension and capture time are settled before any bitmap is
// built. A result of 0 means no match, but also that the score could not be computed.
float CExposureSeries::MatchScore(CExposure* exposure)
{
    if (exposure == nullptr || m_Exposures.empty()) return 0.0f;
    if (exposure->m_iWidth != m_iWidth || exposure->m_iHeight != m_iHeight) return 0.0f;
    // A name without a dot is compared whole. The comparison is case sensitive, and the first
    // exposure stands for the series.
    auto extension = [](const QString& name) {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        return dot >= 0 ? name.mid(dot + 1) : name;
    };
    if (extension(exposure->GetFileName()) != extension(m_Exposures[0]->GetFileName())) return 0.0f;
    float h = 1.0f;
    if (exposure->m_iCaptureTime >= 0 && m_Exposures.size() > 2) {
        // Negative marks an unknown time. Such exposures are skipped, and if all are unknown h
        // stays 1.
        int earliest = -1, latest = -1;
        for (const CExposure* e : m_Exposures) {
            if (e->m_iCaptureTime < 0) continue;
            earliest = earliest < 0 ? e->m_iCaptureTime : std::min(earliest, e->m_iCaptureTime);
            latest = std::max(latest, e->m_iCaptureTime);
        }
        const int t = exposure->m_iCaptureTime;
        // A time inside the series' span costs nothing; outside, h drops linearly with the
        // distance. 300 before the earliest gives 0.75, and 1200 or more gives 0 after the clamp,
        // which also keeps the final square root from a negative argument.
        if (earliest >= 0 && t < earliest) h = 1.0f - float(earliest - t) / 1200.0f;
        if (latest >= 0 && t > latest) h = 1.0f - float(t - latest) / 1200.0f;
        h = std::max(h, 0.0f);
    }
    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    series_weights::Planes planes(pw, ph);
    if (!planes.ok() || exposure->m_pPreview == nullptr) return 0.0f;
    // Must stay alive through the comparisons below, so that they run under the same level count
    // as the bitmap built here.
    series_weights::MTBSizeScope mtb;
    series_weights::BuildBitmap(exposure->m_pPreview, pw, ph, planes.p[0].get(), planes.p[1].get());
    // Samples the series so that the work grows with the root of its size: ten exposures give step
    // 3 and the indices 0, 3, 6 and 9.
    const size_t step = std::max<size_t>(1, size_t(std::sqrt(double(m_Exposures.size()))));
    float sum = 0.0f;
    int samples = 0;
    for (size_t i = 0; i < m_Exposures.size(); i += step) {
        const CExposure* e = m_Exposures[i];
        if (e->m_pPreview == nullptr) continue;
        sum += MP_CompareThresholdBitmaps(-1, planes.p[0].get(), planes.p[1].get(), planes.p[2].get(), e->m_pPreview,
                                          pw, ph);
        ++samples;
    }
    // The mean covers just the samples that had a preview; with none the result is 0. A mean of
    // 0.8 with h at 0.25 gives 0.4.
    return sum / float(std::max(1, samples)) * std::sqrt(h);
}
