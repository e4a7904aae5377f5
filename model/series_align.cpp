// The alignment passes of a series. Every loaded exposure is brought into register with the master in
// passes of up to five searches (rotation, shift, zoom, detail, micro-detail), each search one group of
// worker jobs against the master's level bitmap. Passes repeat while they still improve the match;
// exposures that no longer improve drop out; the series can be cropped to the area all aligned exposures
// still cover. Very dark or very bright exposures, and the master, are re-exposed towards mid-grey for
// the search and restored afterwards, since level bitmaps of nearly black or white pictures carry no
// structure.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/ops/merge/align.h"
#include "engine/ops/merge/exposure.h"
#include "gui/base/progress_report.h"
#include "model/jobs.h"
#include "model/loading/bitmap_convert.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
#include "model/series.h"

namespace series_align {

QString Tr(const char* text) { return ModelTr("CExposureSeries", text); }

// Slider fraction to search factor: the lower half spans 0.2..0.5, the upper half is taken as it is.
float MapSlider(float v) { return v < 0.5f ? 0.2f + 0.6f * v : v; }

// A step's position in kSteps is also its number in stepOn, averages, gate and AlignStatusEffect,
// so all of these orders must change together. The loop also relies on it: steps 0 to 2 supply
// crop edges, and steps 3 and 4 follow the detail rules.
struct Step {
    // Job number handed to AddJob, which selects the work the thread does.
    int job;
    const char* text;
    const char* label;
};

// In pass order: rotation, shift, zoom, detail, micro-detail.
const Step kSteps[5] = {
    {25, "Berechne Rotate-Bildausrichtung", "AlignRotate Gesamt"},
    {1, "Berechne Verschiebungs-Bildausrichtung", "AlignScroll Gesamt"},
    {26, "Berechne Zoom-Bildausrichtung", "AlignZoom Gesamt"},
    {2, "Berechne Detail-Bildausrichtung", "AlignDetail Gesamt"},
    {3, "Berechne Mikrodetail-Bildausrichtung", "AlignMikro Gesamt"},
};

// When several exposures carry the master flag, the last one in the list wins; null when none
// does. Callers look the master up again after steps that may have changed the series instead of
// keeping the old pointer.
CExposure* Reference(const std::vector<CExposure*>& exposures)
{
    CExposure* master = nullptr;
    for (CExposure* e : exposures)
        if (e->m_bMaster) master = e;
    return master;
}

// Re-exposes a picture of the series' full size from level `from` to level `to`.
void ReExpose(MP_Params& params, int width, int height, uint16_t* source, uint16_t* destination, float from, float to)
{
    // The two levels travel in the first slots of parameter blocks 0 and 1. The same params object
    // serves every call, so both are written anew each time. Source and destination may be the
    // same picture, which is how the temporary re-exposures work.
    params.p[0][0] = from;
    params.p[1][0] = to;
    RunModelKernel("MP_calcPixelReExposePicture", width, height, source, destination, &params);
}

// Alignment jobs that run at once: the engine's worker count (one with multi-threading off), at most the
// processors the process may run on.
int JobsAtOnce() { return HelperThreadCount(); }

}  // namespace series_align

// Copies the switches as they are and maps only the two sliders: a radius slider at 0 gives 0.2,
// at 0.25 gives 0.35, and at 0.5 or above keeps its value, so the two halves meet at 0.5 without a
// jump.
CExposureSeries::SAlignmentOptions CExposureSeries::AlignmentOptionsFrom(const SRawDevelopmentSettings& s)
{
    SAlignmentOptions o;
    o.firstDetailPass = 2;
    o.shift = s.alignDisplacement;
    o.rotate = s.alignRotate;
    o.zoom = s.alignZoom;
    o.detail = s.alignDetail;
    o.microDetail = s.alignMicroDetails;
    o.radius = series_align::MapSlider(s.alignRadius);
    o.accuracy = series_align::MapSlider(s.alignAccuracy);
    o.autoCrop = s.alignAutoCrop;
    o.interpolation = s.alignInterpolation;
    o.multiPass = s.alignMultiPass;
    o.quality = s.alignmentQuality;
    return o;
}

// Both limits are inclusive. A nearly black picture at 0.01 gets the target 0.9801 and a nearly
// white one at 0.99 gets 0.0001. Since a square is never negative, -1 is free to mean that the
// exposure stays as it is.
float CExposureSeries::AlignmentReExposureTarget(float a)
{
    if (a <= 0.02f || a >= 0.98f) return (1.0f - a) * (1.0f - a);
    return -1.0f;
}

// A side in open space gains two pixels per round: 100..500 becomes 50..550 after 50 rounds. At
// the picture's edge only the free end moves: 0..400 needs 100 rounds to reach 0..500. The round
// limit ends the loop for pictures that are themselves smaller than 500 pixels, where the
// condition could never be met.
int CExposureSeries::WidenCropRectangle(int& x0, int& y0, int& x1, int& y1, int width, int height)
{
    int rounds = 0;
    while ((x1 - x0 < 500 || y1 - y0 < 500) && rounds < 1000) {
        if (x1 - x0 < 500) {
            --x0;
            ++x1;
        }
        if (y1 - y0 < 500) {
            --y0;
            ++y1;
        }
        // Clamping inside the loop makes the next round measure the size really gained, so a
        // rectangle at the border goes on growing at its other end.
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, width);
        y1 = std::min(y1, height);
        ++rounds;
    }
    return rounds;
}

// Only status 0 counts as aligned. Too little information (-3) drops the exposure whatever the
// step, while no need for alignment (-4) drops it only in the detail steps; after a rotation,
// shift or zoom search it stays in for the following ones. An unknown status yields no message and
// changes nothing.
CExposureSeries::SAlignStatusEffect CExposureSeries::AlignStatusEffect(int step, int status)
{
    const bool detailStep = step == 3 || step == 4;
    switch (status) {
    case 0: return {"wurde erfolgreich ausgerichtet", 0, true, false};
    case -1: return {"nicht genug freier Speicher verfügbar", 2, false, false};
    case -2: return {"enthält einen Leerzeiger", 2, false, false};
    case -3: return {"enthält zu wenig Information", 1, false, true};
    case -4: return {"benötigt keine Ausrichtung", 1, false, detailStep};
    case -5: return {"erreichte keine Verbesserung", 1, false, false};
    default: return {};
    }
}

// Works on the full-size pictures in place. The order matters: master and extreme exposures are
// re-exposed, the passes run, both re-exposures are undone, and only then are the synthetic
// exposures and previews built from the result. Returns 0 when there is no master or no memory for
// the level bitmap; otherwise at least one pass is counted, even with every step switched off.
int CExposureSeries::AlignExposures(const SAlignmentOptions& o, CExposure* single)
{
    using namespace series_align;
    ProgressReport::registerStage(6, false);
    ProgressReport::setTitle(ModelTr("ProgressWindowTitle", "Bildausrichtung"));
    MP_UI_SetAlignQuality(std::clamp(o.quality, 0, 4));
    MP_Params params;
    InitModelParams(params, 1.0f);
    // The engine's verbosity is global state, so each way out of this method has to put the saved
    // value back.
    const int savedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    MP_UI_CalcZoomTable(o.interpolation);
    int width = m_iWidth, height = m_iHeight;
    int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    std::printf("%s\nAlignment -> Radius: %f Quality: %f\n", qPrintable(QString(61, QLatin1Char('_'))),
                double(o.radius), double(o.accuracy));
    PostMessage(6, Tr("Berechne Bildausrichtung"), 0, 0.0f);

    CExposure* reference = Reference(m_Exposures);
    const bool stepOn[5] = {o.rotate, o.shift, o.zoom, o.detail, o.microDetail};
    const int stepsOn = int(std::count(stepOn, stepOn + 5, true));
    // Share of the progress bar for the searches, split evenly over the enabled steps and the
    // possible passes. With shift and two more steps, each step gets 0.85 / 3, about 0.283, and
    // with at most four passes each run adds about 0.071.
    const float base = o.shift ? 0.85f : 0.95f;
    const float share = stepsOn > 0 ? base / float(stepsOn) : base;
    MP_ClearBuffer();
    ApplyLuminanceWeightsHook();
    int passes = 0;
    if (reference == nullptr) {
        MP_UI_SetVerbose(savedVerbose);
        return 0;
    }

    // The master towards mid-grey for the search.
    PostText(6, Tr("Masterbild wird temporär umbelichtet"), 0);
    // The target is the mirror of the mean luminance: a master averaging 0.2 is taken from level
    // 0.5 to 0.8, one averaging 0.7 to 0.3. The value is kept because restoreMaster needs it to go
    // back.
    const float masterLevel = 1.0f - MP_UI_GetAverageLuminance(float(width), float(height), reference->m_pImage);
    ReExpose(params, width, height, reference->m_pImage, reference->m_pImage, 0.5f, masterLevel);
    // Reads the series' current size and looks the master up when called, not when defined,
    // because an automatic crop may have shrunk the pictures in between.
    auto restoreMaster = [&] {
        if (CExposure* master = Reference(m_Exposures)) {
            PostText(6, Tr("Masterbild wird wieder hergestellt"), 0);
            ReExpose(params, m_iWidth, m_iHeight, master->m_pImage, master->m_pImage, masterLevel, 0.5f);
        }
    };
    // One byte per pixel of the first size (later passes only work on smaller crops), and as much again
    // for the smoothing: the searches compare against a level bitmap smoothed as they smooth their own.
    const size_t bitmapBytes = size_t(width) * size_t(height);
    // The non-throwing form returns null when memory is short, so the master can be restored
    // before leaving; an exception would leave it re-exposed.
    std::unique_ptr<uint8_t[]> bitmap(new (std::nothrow) uint8_t[2 * bitmapBytes]);
    if (!bitmap) {
        restoreMaster();
        MP_UI_SetVerbose(savedVerbose);
        return 0;
    }

    // The master is what the others are compared with, and synthetic exposures are computed again
    // from it at the end, so neither is searched. A given single narrows the work to that one
    // exposure.
    auto eligible = [single](const CExposure* e) {
        return (single == nullptr || single == e) && !e->m_bSynthetic && !e->m_bMaster;
    };
    const size_t count = m_Exposures.size();
    int eligibleCount = 0;
    for (const CExposure* e : m_Exposures) eligibleCount += eligible(e) ? 1 : 0;
    std::printf("%d Pictures found for alignment\n", eligibleCount);

    // Holds the temporary level per list position, -1 for an exposure left alone. Like excluded
    // and aligned it is indexed by position in m_Exposures, so the list must keep its order and
    // length until the levels are undone.
    std::vector<float> savedTarget(count, -1.0f);
    const bool reExposed = stepsOn > 0 && eligibleCount > 0;
    if (reExposed) {
        const double stamp = MP_GetTimeStamp();
        for (size_t i = 0; i < count; ++i) {
            CExposure* e = m_Exposures[i];
            if (!eligible(e)) continue;
            const float a = MP_UI_GetAverageLuminance(float(width), float(height), e->m_pImage);
            const float t = AlignmentReExposureTarget(a);
            if (t < 0.0f) continue;
            savedTarget[i] = t;
            std::printf("Umbelichtung von %f auf %f0\n", double(a), double(t));
            PostText(6, e->GetFileName() + QLatin1Char(' ') + Tr("wird temporär umbelichtet"), 0);
            ReExpose(params, width, height, e->m_pImage, e->m_pImage, 0.5f, t);
        }
        std::printf("%11.4f ms Umbelichtung\n", MP_GetElapsedTime(stamp));
    }

    MP_UI_SetSeriesMergeOption(o.multiPass ? 1 : 0);
    // Multi-pass always runs two passes before it looks at the improvement; otherwise exactly one
    // pass runs.
    const int minPasses = MP_UI_GetSeriesMergeOption() != 0 ? 2 : 1;
    const int maxPasses = MP_UI_GetSeriesMergeOption() != 0 ? MP_align_passes : 1;

    std::vector<char> excluded(count, 0), aligned(count, 0);
    const int threads = JobsAtOnce();
    std::printf("Using up to %d threads at 32BIT\n", threads);
    // Scratch for every exposure that is neither synthetic nor master, at most 64; a missing one is
    // handed over as null and the job allocates its own.
    std::vector<uint8_t*> scratch;
    for (const CExposure* e : m_Exposures)
        if (!e->m_bSynthetic && !e->m_bMaster && scratch.size() < 64)
            scratch.push_back(reinterpret_cast<uint8_t*>(AllocPixels(width, height, 4)));
    const double overall = MP_GetTimeStamp();

    float averages[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    float overallImprovement = 0.0f;
    bool gate[5] = {};
    float fraction = 0.0f;
    for (;;) {
        // Once the minimum is reached, another pass needs the averages of the last one to add up
        // to more than 0.002: 0.004 from shift alone continues, 0.0015 in total ends the loop.
        if (passes >= minPasses) {
            if (passes >= maxPasses) break;
            float sum = 0.0f;
            for (float a : averages) sum += a;
            if (!(sum > 0.002f)) break;
        }
        ++passes;
        // Built again in every pass, since a crop at the end of the previous one changes the size
        // and the master's content.
        MP_CreateThresholdBitmap(-1, reference->m_pImage, bitmap.get(), width, height, nullptr, nullptr, nullptr);
        MP_ReduceThresholdBitmap(-1, 2, width, height, bitmap.get(), bitmap.get() + bitmapBytes);
        // aligned describes the current pass only, whereas excluded carries over to all later
        // passes.
        std::fill(aligned.begin(), aligned.end(), 0);
        int cx0 = 0, cy0 = 0, cx1 = width, cy1 = height;
        for (int s = 0; s < 5; ++s) {
            const bool detailStep = s >= 3;
            // Detail searches wait for pass firstDetailPass; at 2 they do not take place when only
            // one pass is allowed. A closed gate keeps a detail step from running again after a
            // run that aligned nothing.
            const bool runs = stepOn[s] && (!detailStep || (!gate[s] && passes >= o.firstDetailPass));
            if (!runs) {
                // A skipped step must count as no improvement, or its value from an earlier pass
                // would keep the loop going.
                averages[s] = 0.0f;
                continue;
            }
            // Each step has its own group and is finished before the next starts, so a later
            // search works on the pictures as the earlier ones left them.
            CAlignmentThreadGroup group;
            group.Init(threads);
            group.CapThreads(threads);
            PostText(6, Tr(kSteps[s].text), 0);
            const double stepStamp = MP_GetTimeStamp();
            std::vector<size_t> index;
            for (size_t i = 0; i < count; ++i) {
                CExposure* e = m_Exposures[i];
                if (!eligible(e) || excluded[i]) continue;
                CAlignmentThread* job = group.AddJob(kSteps[s].job);
                job->m_pExposure = e;
                job->m_pImage1 = reference->m_pImage;
                job->m_pImage2 = e->m_pImage;
                job->m_iWidth = width;
                job->m_iHeight = height;
                // Micro-detail keeps the job's own quality and radius; the sliders steer the other
                // four searches.
                if (s != 4) {
                    job->m_fQuality = o.accuracy;
                    job->m_fRadius = o.radius;
                }
                if (s == 0 || s == 2 || s == 3) job->m_fAcceptance = 0.9f;
                if (s == 3) job->m_iSteps = 64;
                job->m_pReferenceBitmap = bitmap.get();
                job->m_iIndex = int(i);
                job->m_iInterpolation = o.interpolation;
                job->m_iPass = passes;
                // The job's number in the group picks its block, so jobs do not share one as long
                // as there are no more jobs than blocks. Blocks sized for the first picture stay
                // large enough because crops only shrink it.
                job->m_pData = scratch.empty() ? nullptr : scratch[index.size() % scratch.size()];
                index.push_back(i);
            }
            group.Run();
            // The gate is closed first and opened again below if at least one exposure was aligned
            // in this step.
            if (detailStep) gate[s] = true;
            float improvement = 0.0f;
            const auto& jobs = group.Threads();
            for (size_t k = 0; k < jobs.size(); ++k) {
                const CAlignmentThread* job = jobs[k];
                // Jobs exist only for searched exposures, so job k and exposure i differ; index
                // leads from one to the other.
                const size_t i = index[k];
                if (s <= 2) {
                    // Intersects the areas the frames still cover: left edges at 12 and 30 in a
                    // picture starting at 0 give 30. Detail steps do not contribute.
                    cx0 = std::max(cx0, job->m_iCropX0);
                    cy0 = std::max(cy0, job->m_iCropY0);
                    cx1 = std::min(cx1, job->m_iCropX1);
                    cy1 = std::min(cy1, job->m_iCropY1);
                }
                const SAlignStatusEffect effect = AlignStatusEffect(s, job->m_iResult);
                if (effect.message != nullptr)
                    PostMessage(6, m_Exposures[i]->GetFileName() + QLatin1Char(' ') + Tr(effect.message), effect.level,
                                fraction);
                if (s == 1 && (job->m_iResult == 0 || job->m_iResult == -4 || job->m_iResult == -5)) {
                    // The shift search moved the frame's content by (left, top): the frame sat at the
                    // negated offset against the master. A search that kept the frame found (0, 0).
                    const int dx = job->m_iResult == 0 ? -job->m_iCropX0 : 0;
                    const int dy = job->m_iResult == 0 ? -job->m_iCropY0 : 0;
                    std::printf("%s shift found: (%d, %d) px\n", qPrintable(m_Exposures[i]->GetFileName()), dx, dy);
                    PostMessage(6,
                                m_Exposures[i]->GetFileName() + QStringLiteral(": ") +
                                    Tr("Verschiebung gefunden: (%1, %2) px").arg(dx).arg(dy),
                                0, fraction);
                }
                if (effect.aligned) {
                    aligned[i] = 1;
                    improvement += job->m_fScoreAfter - job->m_fScoreBefore;
                    if (detailStep) gate[s] = false;
                }
                if (effect.excluded) excluded[i] = 1;
                std::printf("%d to Master - from %f to %f - Error:%d\n", int(k), double(job->m_fScoreBefore),
                            double(job->m_fScoreAfter), job->m_iResult);
            }
            // Divides by all eligible exposures, dropped ones included: two of four improving by
            // 0.01 each give 0.005.
            averages[s] = eligibleCount > 0 ? improvement / float(eligibleCount) : 0.0f;
            std::printf("%11.4f ms %s\n", MP_GetElapsedTime(stepStamp), kSteps[s].label);
            fraction += share / float(maxPasses);
            ProgressReport::postProgress(6, fraction);
        }
        // With this setting an exposure that no step aligned in this pass is left out of the
        // following ones. Marking the master and synthetic exposures too has no effect, as they
        // are never eligible.
        if (MP_align_skip_on_no_change == 1)
            for (size_t i = 0; i < count; ++i)
                if (!aligned[i]) excluded[i] = 1;
        // Crops only when the common area is smaller than the picture on at least one side.
        if (o.autoCrop && !(cx0 <= 0 && cy0 <= 0 && cx1 >= width && cy1 >= height)) {
            MP_StartTimer();
            PostText(6, Tr("Unnötige Bereiche werden entfernt"), 0);
            std::printf("Cropping Images\nOld size: %d/%d - %d/%d\nPlanned Size: %d,%d - %d,%d\n", width, height, pw,
                        ph, cx0, cy0, cx1, cy1);
            const int rounds = WidenCropRectangle(cx0, cy0, cx1, cy1, width, height);
            std::printf("Count: %d Cropped Size: %d,%d - %d,%d\n", rounds, cx0, cy0, cx1, cy1);
            // Previews are left out here because all of them are built again after the last pass.
            Resize(cx0, cy0, cx1, cy1, false);
            // The local sizes must follow the crop; the next pass, its jobs and the undoing of the
            // re-exposures all use them.
            width = m_iWidth;
            height = m_iHeight;
            pw = m_iPreviewWidth;
            ph = m_iPreviewHeight;
            std::printf("New size: %d/%d - %d/%d\n", width, height, pw, ph);
            reference = Reference(m_Exposures);
            fraction += 0.1f / float(maxPasses);
            ProgressReport::postProgress(6, fraction);
            std::printf("%11.4f ms Alignment Rescale\n", MP_StopTimer());
        }
        std::printf("Alignment Pass %d - avg.Improvement S:%8.6f R:%8.6f Z:%8.6f D:%8.6f M:%8.6f\n", passes,
                    double(averages[1]), double(averages[0]), double(averages[2]), double(averages[3]),
                    double(averages[4]));
        for (float a : averages) overallImprovement += a;
    }
    std::printf("Overall Improvement: %7.5f\n", double(overallImprovement));
    for (uint8_t* block : scratch) FreePixels(block);

    // Swaps the two levels of the earlier call, at the size the pictures have now.
    if (reExposed) {
        const double stamp = MP_GetTimeStamp();
        for (size_t i = 0; i < count; ++i)
            if (savedTarget[i] >= 0.0f)
                ReExpose(params, width, height, m_Exposures[i]->m_pImage, m_Exposures[i]->m_pImage, savedTarget[i],
                         0.5f);
        std::printf("%11.4f ms Zurückbelichtung\n", MP_GetElapsedTime(stamp));
    }
    std::printf("%11.4f ms Alignment Full\n", MP_GetElapsedTime(overall));
    // Must come before the synthetic exposures, which are computed on the assumption that the
    // master is back at level 0.5.
    restoreMaster();

    // Synthetic exposures from the aligned master, then every preview again.
    PostText(6, Tr("Erstelle Preview Belichtungsreihe"), 0);
    const double previewStamp = MP_GetTimeStamp();
    const int previewThreads = JobsAtOnce();
    std::printf("Using up to %d threads at 32BIT\n", previewThreads);
    CAlignmentThreadGroup group;
    group.Init(previewThreads);
    group.CapThreads(previewThreads);
    CExposure* master = Reference(m_Exposures);
    // Synthetic pictures are filled here on the calling thread, before group.Run builds the
    // previews from them. Every exposure gets a preview job, the master and dropped ones included,
    // since a crop changes them all.
    for (CExposure* e : m_Exposures) {
        if (e->m_bSynthetic && master != nullptr && e->m_pImage != nullptr)
            ReExpose(params, width, height, master->m_pImage, e->m_pImage, 0.5f, e->m_fExposureValue);
        group.AddJob(5)->m_pExposure = e;
    }
    group.Run();
    std::printf("%11.4f ms build Preview exposure\n", MP_GetElapsedTime(previewStamp));
    bitmap.reset();
    // Skipped steps and passes add nothing to the fraction, so the bar is set to its end
    // explicitly.
    ProgressReport::postProgress(6, 1.0f);
    MP_UI_SetVerbose(savedVerbose);
    return passes;
}
