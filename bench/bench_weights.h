#pragma once
// The record a merge weight-map operator runs with in the benchmarks: cleared, the engine's loop step,
// kernel and luminance settings, full-size scaling. The caller sets the operator's controls.
#include <cstring>
#include <memory>

#include "engine/core/params.h"
#include "engine/core/settings/record.h"

namespace bench {

inline std::unique_ptr<MP_Params> weightMapRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    p->cpu_loopstep_mulitplier = 8.0f;
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    p->kernel_exponent = MP_UI_GetKernelExponent();
    return p;
}

}  // namespace bench
