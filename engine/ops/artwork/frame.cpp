#include "engine/ops/artwork/frame.h"

#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/tasks.h"
#include "engine/core/settings/calc.h"

namespace artframe {

int standardPassCount(int height)
{
    const int passes = height / (MP_UI_GetThreadCount() * 64);
    return passes < 1 ? 1 : passes;
}

int runPasses(MP_TaskFunc worker, const TaskFuncParams& tmpl, int height, int passes, int cadence)
{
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
    return MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS;
}

float previewScale(const MP_Params* params) { return unit(params->previewscalingfactor); }

}  // namespace artframe
