/*
 * Splits an image's rows into bands for worker tasks and turns the engine's cancel flag into a
 * result code. runPlaneTableImage chains the stages through one shared MP_BandState: blend setup,
 * plane, value tables, then the final image. Each stage reads what the one before it wrote, so
 * their order is fixed.
 */
#include "engine/ops/artwork/frame.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/tasks.h"
#include "engine/core/settings/calc.h"
#include "engine/core/twins/chromatic_twin.h"

namespace artframe {

int standardPassCount(int height)
{
    // Integer division: with 8 workers, 2000 rows give 2000 / 512 = 3 passes, and 300 rows give 0,
    // raised to 1.
    const int passes = height / (MP_UI_GetThreadCount() * 64);
    return passes < 1 ? 1 : passes;
}

int runPasses(MP_TaskFunc worker, const TaskFuncParams& tmpl, int height, int passes, int cadence)
{
    // An empty image starts no task but still reports a pending cancel.
    if (height < 1)
        return MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS;
    // The launcher's exact split is this frame's integer split; it starts no band once the cancel flag is up.
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = MP_UI_GetThreadCount() * MP_bandsperworker;
    plan.passes = passes < 1 ? 1 : passes;
    plan.split = MP_BandSplit::Exact;
    plan.progress = cadence > 0 ? MP_BandProgress::Items : MP_BandProgress::None;
    plan.reportEvery = cadence;
    MP_MT_Run(worker, tmpl, plan);
    // The flag is read after the run, so a cancel raised during the last band also returns
    // MP_CANCELLED, even if every row was written.
    return MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS;
}

void luminancePlaneBand(TaskFuncParams t)
{
    const MP_BandState& s = *static_cast<const MP_BandState*>(t.shared);
    const int wr = MP_twChromaLumWeight(s.params->lumr);
    const int wg = MP_twChromaLumWeight(s.params->lumg);
    const int wb = MP_twChromaLumWeight(s.params->lumb);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        // The size_t width keeps the offset from overflowing int on large images.
        const unsigned short* in = s.source + width * 3 * y;
        unsigned short* out = s.luminancePlane + width * y;
        for (size_t x = 0; x < width; ++x, in += 3)
            out[x] = static_cast<unsigned short>(MP_twChromaLuminance(wr, wg, wb, in[0], in[1], in[2]));
    }
}

float previewScale(const MP_Params* params) { return unit(params->previewscalingfactor); }

int runPlaneTableImage(MP_BandState& state, int width, int height, const unsigned short* source,
                       unsigned short* destination, MP_Params* params, MP_KernelBlocks blocks, MP_TaskFunc planeBand,
                       MP_TaskFunc tableBand, MP_TaskFunc directBand, MP_TaskFunc blendBand)
{
    // Comes first because state.blend picks the final worker below.
    if (MP_FramePrepareBlend(state, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, destination, params);
    const TaskFuncParams task = MP_FrameTask(state);
    const int result = runPasses(planeBand, task, height, 1, kProgressNever);
    if (result != MP_SUCCESS)
        return result;
    // Gives no result to check here; a cancel raised meanwhile is returned by the passes that
    // follow.
    MP_FrameRunValueBands(tableBand, task, MP_FrameValueSlices());
    return runStandardPasses(state.blend ? blendBand : directBand, task, height, kProgressEveryPass);
}

}  // namespace artframe
