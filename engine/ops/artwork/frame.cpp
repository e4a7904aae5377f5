#include "engine/ops/artwork/frame.h"

#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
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
    if (passes < 1)
        passes = 1;
    const int64_t bands = static_cast<int64_t>(MP_UI_GetThreadCount()) * MP_bandsperworker;
    const int64_t slices = static_cast<int64_t>(passes) * bands;
    TaskFuncParams band = tmpl;
    int begin = 0;
    for (int i = 0; i < passes; ++i) {
        for (int64_t k = 1; k <= bands; ++k) {
            const int end = static_cast<int>(static_cast<int64_t>(height) * (i * bands + k) / slices);
            if (end <= begin)
                continue;
            band.first_row = begin;
            band.end_row = end;
            MP_MT_StartTask(worker, &band);
            begin = end;
        }
        MP_MT_WaitTasks();
        if (cadence > 0 && i % cadence == 0)
            MP_ReportProgress(static_cast<float>(begin) / static_cast<float>(height));
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
    }
    return MP_SUCCESS;
}

float previewScale(const MP_Params* params) { return unit(params->previewscalingfactor); }

}  // namespace artframe
