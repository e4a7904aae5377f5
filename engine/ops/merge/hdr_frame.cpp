// Shared frame of the weight-map operators: controls, luminance weights, window weights and the band
// schemes that every member runs its table pass, pre-pass and measure passes with.
#include "engine/ops/merge/hdr_frame.h"

#include <cmath>

#include "engine/core/curves.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/tables.h"

namespace hdr_frame {

float kernelWeights[(2 * MP_MAX_KERNEL_HEIGHT + 1) * (2 * MP_MAX_KERNEL_HEIGHT + 1)];
float valueTable[4][kValues];
int valueTableInt[2][kValues];
float differenceTable[3][kDifferences];
int differenceTableInt[kDifferences];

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

void fillWeights(const MP_Params* p, int r)
{
    int reach = r;
    for (int dy = -r; dy <= r; ++dy)
        reach = std::max(reach, halfWidth(p, dy));
    const float r2 = static_cast<float>(r) * static_cast<float>(r);
    for (int dy = -r; dy <= r; ++dy) {
        float* row = kernelWeights + (MP_MAX_KERNEL_HEIGHT + dy) * (2 * MP_MAX_KERNEL_HEIGHT + 1) + MP_MAX_KERNEL_HEIGHT;
        for (int dx = -reach; dx <= reach; ++dx) {
            const float q = static_cast<float>(dx * dx + dy * dy) / r2;
            row[dx] = MP_expLUT[q < 65535.0f ? static_cast<int>(q) : 65535];
        }
    }
}

void runTablePass(MP_TaskFunc worker, void* shared, MP_Params* params)
{
    TaskFuncParams t{};
    t.params = params;
    t.shared = shared;
    MP_MT_RunBands(worker, t, kValues, MP_UI_GetThreadCount());
}

void runRowPass(MP_TaskFunc worker, void* shared, MP_Params* params, int height)
{
    TaskFuncParams t{};
    t.params = params;
    t.shared = shared;
    MP_MT_RunBands(worker, t, height, MP_UI_GetThreadCount());
}

void runMeasurePasses(MP_TaskFunc worker, void* shared, MP_Params* params, int height)
{
    if (height <= 0)
        return;
    const int n = MP_UI_GetThreadCount();
    const int passes = std::max(1, height / (n * 64));
    const float H = static_cast<float>(height);
    int start = 0;
    for (int j = 0; j < passes; ++j) {
        for (int k = 1; k <= n; ++k) {
            int end = static_cast<int>(static_cast<float>(k) * H / static_cast<float>(n * passes) +
                                       static_cast<float>(j) * H / static_cast<float>(passes));
            end = std::min(end, height);
            if (j == passes - 1 && k == n)
                end = height;  // the last band closes the image whatever the rounding
            if (end <= start)
                continue;
            TaskFuncParams t{};
            t.first_row = start;
            t.end_row = end;
            t.band_index = k - 1;
            t.band_count = n;
            t.params = params;
            t.shared = shared;
            MP_MT_StartTask(worker, &t);
            start = end;
        }
        MP_MT_WaitTasks();
        MP_ReportProgress(static_cast<float>(j + 1) / static_cast<float>(passes));
    }
}

}  // namespace hdr_frame
