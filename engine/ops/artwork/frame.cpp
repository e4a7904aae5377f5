#include "engine/ops/artwork/frame.h"

#include <cstdint>

#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"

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
    const int64_t bands = static_cast<int64_t>(MP_UI_GetThreadCount()) * MP_bandsperworker;
    const int64_t slices = static_cast<int64_t>(passes) * bands;
    TaskFuncParams task = tmpl;
    int begin = 0;
    for (int i = 0; i < passes; ++i) {
        for (int64_t k = 1; k <= bands; ++k) {
            int64_t end = static_cast<int64_t>(height) * (i * bands + k) / slices;
            if (end > height)
                end = height;
            if (end <= begin)
                continue;
            task.first_row = begin;
            task.end_row = static_cast<int>(end);
            MP_MT_StartTask(worker, &task);
            begin = static_cast<int>(end);
        }
        MP_MT_WaitTasks();
        if (cadence > 0 && i % cadence == 0)
            MP_ReportProgress(static_cast<float>(begin) / static_cast<float>(height));
    }
}

}  // namespace artframe
