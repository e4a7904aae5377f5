// Shared frame of the weight-map operators: controls, luminance weights, window weights and the band
// schemes that every member runs its table pass, pre-pass and measure passes with.
#include "engine/ops/merge/hdr_frame.h"

#include <cmath>

#include "engine/core/curves.h"
#include "engine/core/progress.h"
#include "engine/core/runtables.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/core/settings.h"

namespace hdr_frame {

Tables& tables() { return MP_RunLocal<Tables>(); }

Controls readControls(const MP_Params* p, float smoothingRange)
{
    Controls c;
    const float radius = p->p[0][0] * static_cast<float>(MP_MAX_HDR_KERNELSIZE) * p->previewscalingfactor *
                         p->unit_kernel_multiplier;
    // A radius beyond the footprint table (or not a number) is cut to the table's reach.
    c.r0 = radius > 0.0f ? static_cast<int>(std::min(radius, static_cast<float>(MP_MAX_KERNEL_HEIGHT))) : 0;
    // Sliders are 0..1; a stored value beyond takes the end, one that is not a number the lower end.
    c.bp = (1.0f - MP_clamp(p->p[1][0], 0.0f, 1.0f)) * smoothingRange + 0.001f;
    c.w = std::pow(2.0f * MP_clamp(p->p[2][0], 0.0f, 1.0f), 3.0f);
    c.dn = MP_clamp(p->p[3][0], 0.0f, 1.0f);
    c.ex = MP_clamp(p->p[5][0], 0.0f, 1.0f);
    c.s = std::max(1, MP_calcLoopstep(p->loopstep, c.r0, p));
    c.r = std::max(1, c.r0 - c.r0 % c.s);
    return c;
}

Lum::Lum(const MP_Params* p, float scale)
{
    auto weight = [scale](float l) {
        const float v = l * scale;
        return v > 0.0f ? static_cast<uint32_t>(std::min(v, 16384.0f)) : 0u;
    };
    wr = weight(p->lumr);
    wg = weight(p->lumg);
    wb = weight(p->lumb);
}

MP_Window& footprint(const MP_Params* p, int r)
{
    static thread_local MP_Window window;
    window.setFootprint(p, r, [](int hw) { return MP_clampInt(hw, 0, MP_MAX_KERNEL_HEIGHT); });
    return window;
}

void runTablePass(MP_TaskFunc worker, void* shared, MP_Params* params)
{
    MP_BandPlan plan;
    plan.total = kValues;
    plan.bands = MP_UI_GetThreadCount();
    plan.axis = MP_BandAxis::Values;
    MP_MT_Run(worker, MP_MT_Task(shared, params), plan);
}

void runRowPass(MP_TaskFunc worker, void* shared, MP_Params* params, int height)
{
    MP_MT_RunBands(worker, MP_MT_Task(shared, params), height, MP_UI_GetThreadCount());
}

void runMeasurePasses(MP_TaskFunc worker, void* shared, MP_Params* params, int height)
{
    if (height <= 0)
        return;
    const int n = MP_UI_GetThreadCount();
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = n;
    plan.passes = std::max(1, height / (n * 64));
    plan.split = MP_BandSplit::Spread;
    plan.progress = MP_BandProgress::Passes;
    MP_MT_Run(worker, MP_MT_Task(shared, params), plan);
}

}  // namespace hdr_frame
