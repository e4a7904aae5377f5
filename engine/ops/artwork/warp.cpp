// Warp streaks: the picture rushes towards a centre point. Every pixel averages the source along a path
// from itself towards the centre; the path approaches the centre geometrically (each step covers a fixed
// share of the remaining way) and its sample count grows with the distance, up to trunc(length x 10) at
// the diagonal. A glow from the squares of the colours, (a^2 + s^2) x 0.707, brightens the streaks, and a
// masking curve over the source luminance says how much streak each pixel takes.
//
// Every pixel reads others, so the result goes into the scratch image and is copied into the destination
// after the last pass.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/twins/sketch_twin.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace warp {

struct State : MP_BandState {
    int pathLength = 10;      // L0 = max(trunc(length x 10), 1)
    float glow = 0.8f;
    float cx = 0.0f, cy = 0.0f;
    float diagonal = 1.0f;
    // The masking curve of the streaks, refilled by every run.
    float* maskTable = MP_RunTable<State, 0, float, MP_TABLE_SIZE>();
};

void maskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, s.maskTable, s.params, 3);
}

// The streak effect of source colour c at pixel (x, y) into r.
inline void streakAt(const State& s, const float* c, float* r, int x, int y)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float d = std::sqrt((s.cx - fx) * (s.cx - fx) + (s.cy - fy) * (s.cy - fy));
    const int count = MP_twWarpCount(s.pathLength, s.diagonal, d);
    const float step = static_cast<float>(s.pathLength) * 0.0003f / static_cast<float>(count);
    unsigned int sum[3];
    MP_twWarpPathSums(s.source, s.width, x, y, s.cx, s.cy, count, step, sum);
    const MP_Params* params = s.params;
    const float luminance = c[0] * params->lumr + c[1] * params->lumg + c[2] * params->lumb;
    const float m = s.maskTable[MP_twWarpMaskIndex(luminance)];
    for (int k = 0; k < 3; ++k) {
        const float streak = MP_twWarpStreak(MP_twWarpMean(sum[k], count), c[k], s.glow);
        r[k] = (1.0f - m) * c[k] + m * streak;
    }
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        streakAt(s, c, r, x, y);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        streakAt(s, c, r, x, y);
    });
}

}  // namespace warp

int MP_calcPixelWarp(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                     MP_Params* params)
{
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;

    warp::State s;
    s.pathLength = MP_twWarpPath(params->p[0][0]);
    s.glow = artframe::unit(params->p[1][0]);
    // The centre is held inside the picture: a position at 1.0 lies on the last column or row, and one
    // below 0 would lead the path outside the image.
    s.cx = MP_twWarpCentre(params->p[2][0], width);
    s.cy = MP_twWarpCentre(params->p[2][1], height);
    s.diagonal = std::sqrt(static_cast<float>(width) * static_cast<float>(width) +
                           static_cast<float>(height) * static_cast<float>(height));

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(warp::maskBand, task, MP_FrameValueSlicesCapped());
    // Paths reach thousands of samples, so the image is cut into eight times the usual passes and each
    // reports its progress.
    const float standard = static_cast<float>(height) / static_cast<float>(MP_UI_GetThreadCount() * 64);
    const int passes = static_cast<int>(standard * 8.0f);
    result = artframe::runPasses(s.blend ? warp::blendBand : warp::directBand, task, height, passes < 1 ? 1 : passes,
                                 artframe::kProgressEveryPass);
    if (result != MP_SUCCESS)
        return result;
    std::memcpy(destination, scratch, bytes);
    return MP_SUCCESS;
}
