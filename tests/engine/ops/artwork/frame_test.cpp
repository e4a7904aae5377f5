// The row passes of the artwork and structure drivers: every row exactly once, in order, whatever the
// height and the worker count; no task for an empty band; a cancel ends the run after the pass it hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/op_test_util.h"

namespace {

struct Visits {
    std::mutex lock;
    std::vector<int> rows;        // times each row was run
    std::vector<int> bandStarts;  // first row of every task
    int emptyTasks = 0;
};

void visit(TaskFuncParams t)
{
    auto* v = static_cast<Visits*>(t.shared);
    std::lock_guard<std::mutex> guard(v->lock);
    if (t.end_row <= t.first_row)
        ++v->emptyTasks;
    v->bandStarts.push_back(t.first_row);
    for (int y = t.first_row; y < t.end_row; ++y)
        ++v->rows[y];
}

// Runs the visiting worker over `height` rows in `passes` passes; returns runPasses' result.
int runVisits(Visits& v, int height, int passes, int cadence)
{
    v.rows.assign(height, 0);
    TaskFuncParams t{};
    t.shared = &v;
    return artframe::runPasses(visit, t, height, passes, cadence);
}

TEST(ArtworkFrame, EveryRowRunsOnceAndEmptyBandsStartNothing)
{
    for (int threads : {1, 3, 8}) {
        optest::ScopedThreads scoped(threads);
        for (int height = 1; height <= 500; ++height) {
            Visits v;
            const int passes = artframe::standardPassCount(height);
            ASSERT_EQ(runVisits(v, height, passes, artframe::kProgressNever), MP_SUCCESS);
            SCOPED_TRACE(std::to_string(threads) + " workers, height " + std::to_string(height));
            EXPECT_EQ(v.emptyTasks, 0);
            EXPECT_EQ(v.rows, std::vector<int>(height, 1));
            EXPECT_EQ(static_cast<int>(v.bandStarts.size()), std::min(height, passes * threads));
        }
    }
}

// Bands end at floor(height * (i * B + k) / (P * B)): 10 rows, 2 passes of 3 bands.
TEST(ArtworkFrame, BandsEndWhereTheExactSplitPutsThem)
{
    optest::ScopedThreads scoped(3);
    Visits v;
    ASSERT_EQ(runVisits(v, 10, 2, artframe::kProgressNever), MP_SUCCESS);
    std::sort(v.bandStarts.begin(), v.bandStarts.end());
    EXPECT_EQ(v.bandStarts, (std::vector<int>{0, 1, 3, 5, 6, 8}));
}

std::atomic<int> progressCalls{0};
void cancelOnFirstReport(int, float)
{
    ++progressCalls;
    MP_UI_SetCancelCalculation(1);
}

TEST(ArtworkFrame, ACancelFoundAfterAPassStopsTheLaterPasses)
{
    optest::ScopedThreads scoped(2);
    Visits v;
    progressCalls = 0;
    const MP_ProgressHook saved = MP_SetProgressHook(cancelOnFirstReport);
    const int result = runVisits(v, 40, 4, artframe::kProgressEveryPass);
    MP_SetProgressHook(saved);
    MP_UI_SetCancelCalculation(0);
    EXPECT_EQ(result, MP_CANCELLED);
    EXPECT_EQ(progressCalls.load(), 1);
    std::vector<int> expected(40, 0);
    std::fill(expected.begin(), expected.begin() + 10, 1);  // the first pass only
    EXPECT_EQ(v.rows, expected);
}

}  // namespace
