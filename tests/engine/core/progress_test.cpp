/*
 * Checks that a reported share is mapped through the current target, as base + share * scale, and
 * then reaches both the installed hook and the engine fraction. That fraction only rises until it
 * is reset, and all this state outlives a test, so each test holds a ProgressGuard.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/progress.h"
#include "engine/core/settings/interface.h"

namespace {

std::vector<std::pair<int, float>> seen;
void recordHook(int code, float fraction) { seen.emplace_back(code, fraction); }

// Must be created before a test changes anything, because the member initialisers take the
// snapshot. The fraction is reset, not restored.
struct ProgressGuard {
    MP_ProgressHook savedHook = MP_GetProgressHook();
    int code = MP_progress_code;
    float base = MP_progress_base, scale = MP_progress_scale;
    ~ProgressGuard()
    {
        MP_SetProgressHook(savedHook);
        MP_SetProgressTarget(code, base, scale);
        MP_UI_ResetProgress();
    }
};

TEST(EngineProgress, ReportsTheCurrentTargetShareToTheInstalledHook)
{
    ProgressGuard guard;
    seen.clear();
    MP_SetProgressHook(recordHook);
    MP_SetProgressTarget(7, 0.5f, 0.25f);
    MP_ReportProgress(0.5f);
    MP_EngineProgress(-1, 0.125f);  // a code of -1 still reaches the hook, which decides
    MP_SetProgressHook(nullptr);
    MP_ReportProgress(1.0f);  // nothing installed: no call, no fault
    // 0.5 + 0.5 * 0.25 = 0.625; the direct MP_EngineProgress call bypasses the target.
    std::vector<std::pair<int, float>> expected = {{7, 0.625f}, {-1, 0.125f}};
    EXPECT_EQ(seen, expected);
}

TEST(EngineProgress, RaisesTheEngineFractionWithOrWithoutAHook)
{
    ProgressGuard guard;
    MP_SetProgressHook(nullptr);
    MP_UI_ResetProgress();
    MP_SetProgressTarget(-1, 0.25f, 0.5f);
    MP_ReportProgress(0.5f);
    EXPECT_EQ(MP_UI_GetProgress(), 0.5f);
    MP_EngineProgress(2, 0.125f);  // lower: the fraction stays where it was
    EXPECT_EQ(MP_UI_GetProgress(), 0.5f);
}

}  // namespace
