/*
 * Maps a driver's own 0..1 progress into the span of the current target, then passes it to the
 * interface and to the installed hook.
 */
#include "engine/core/progress.h"

#include <atomic>

#include "engine/core/settings/interface.h"

int MP_progress_code = -1;
float MP_progress_base = 0.0f;
float MP_progress_scale = 1.0f;  // a driver called directly, outside the dispatcher, reports its own 0..1

namespace progress {

std::atomic<MP_ProgressHook> installedHook{nullptr};

}  // namespace progress

MP_ProgressHook MP_SetProgressHook(MP_ProgressHook hook) { return progress::installedHook.exchange(hook); }

MP_ProgressHook MP_GetProgressHook() { return progress::installedHook.load(std::memory_order_acquire); }

void MP_SetProgressTarget(int code, float base, float scale)
{
    MP_progress_code = code;
    MP_progress_base = base;
    MP_progress_scale = scale;
}

void MP_EngineProgress(int code, float fraction)
{
    MP_UI_SetProgress(fraction);  // the engine-wide fraction only grows
    // The hook is read once into a local, so replacing it with null between test and call does no
    // harm.
    if (MP_ProgressHook hook = MP_GetProgressHook())
        hook(code, fraction);
}

// With base 0.5 and scale 0.25, done = 0.4 reports 0.6.
void MP_ReportProgress(float done) { MP_EngineProgress(MP_progress_code, MP_progress_base + MP_progress_scale * done); }
