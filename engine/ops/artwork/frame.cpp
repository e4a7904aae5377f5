#include "engine/ops/artwork/frame.h"

#include <cstdint>

#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings.h"

namespace artframe {

int standardPassCount(int height)
{
    const int passes = height / (MP_UI_GetThreadCount() * 64);
    return passes < 1 ? 1 : passes;
}

void runPasses(MP_TaskFunc worker, const TaskFuncParams& tmpl, int height, int passes, int cadence)
{
    if (height < 1 || passes < 1)
        return;
    MP_BandPlan plan;
    plan.total = height;
    plan.passes = passes;
    plan.split = MP_BandSplit::Exact;
    plan.progress = cadence > 0 ? MP_BandProgress::Items : MP_BandProgress::None;
    plan.reportEvery = cadence;
    MP_MT_Run(worker, tmpl, plan);
}

}  // namespace artframe
