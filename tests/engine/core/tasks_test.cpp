/*
 * Checks how rows or columns are split into bands, handed to workers and waited for. Each test
 * passes a pointer to its own shared object through TaskFuncParams, launches, and reads the object
 * only after the launcher or an explicit wait has returned. Workers finish in no fixed order, so
 * recorded ranges are sorted before they are compared. Thread count and cancel flag outlive a
 * test, which is why tests that change them hold a ThreadCountGuard.
 */
#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"

namespace {

// Collects what the workers did. The mutex protects the ranges while tasks run; the counter is
// atomic, so countCall needs no lock.
struct Recorder {
    std::mutex lock;
    std::vector<std::pair<int, int>> ranges;
    std::atomic<int> calls{0};
};

// Stores the half-open range of the band: first row included, end row excluded.
void recordBand(TaskFuncParams t)
{
    auto* r = static_cast<Recorder*>(t.shared);
    std::lock_guard<std::mutex> g(r->lock);
    r->ranges.emplace_back(t.first_row, t.end_row);
}

void countCall(TaskFuncParams t) { static_cast<Recorder*>(t.shared)->calls++; }

// Must be created before the thread count is changed, since it reads the value to restore when it
// is constructed. The destructor also runs when an ASSERT leaves the test early, and it clears the
// cancel flag, which would otherwise keep later tests from starting tasks.
struct ThreadCountGuard {
    int saved = MP_UI_GetThreadCount();
    ~ThreadCountGuard()
    {
        MP_UI_SetThreadCountForTests(saved);
        MP_UI_SetCancelCalculation(0);
    }
};

TEST(TaskPool, ThreeRowsOverEightWorkersStartOnlyNonEmptyBands)
{
    ThreadCountGuard guard;
    MP_UI_SetThreadCountForTests(8);
    Recorder rec;
    TaskFuncParams tmpl{};
    tmpl.shared = &rec;
    // Eight bands over three rows leave five of them empty. The return value counts the bands that
    // were started, not those that were planned.
    EXPECT_EQ(MP_MT_RunBands(recordBand, tmpl, 3), 3);
    std::sort(rec.ranges.begin(), rec.ranges.end());
    EXPECT_EQ(rec.ranges, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}}));
}

TEST(TaskPool, BandEndsFollowFloatTruncation)
{
    // The end is k * 3 / 8 cut to a whole row: band 2 gives 0.75 and ends at 0, band 3 gives 1.125
    // and ends at 1. A band whose end repeats the one before it is empty, so only bands 3, 6 and 8
    // have a row.
    const int expected[] = {0, 0, 1, 1, 1, 2, 2, 3};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(MP_MT_BandEnd(k, 8, 3), expected[k - 1]) << "band " << k;
}

TEST(TaskPool, ZeroRowsStartNothing)
{
    Recorder rec;
    TaskFuncParams tmpl{};
    tmpl.shared = &rec;
    EXPECT_EQ(MP_MT_RunBands(recordBand, tmpl, 0), 0);
    EXPECT_TRUE(rec.ranges.empty());
}

TEST(TaskPool, CancelFlagStartsNoTask)
{
    ThreadCountGuard guard;
    Recorder rec;
    TaskFuncParams tmpl{};
    tmpl.shared = &rec;
    // All three ways to launch must respect the flag: a single task, split bands and prepared
    // bands.
    MP_UI_SetCancelCalculation(1);
    MP_MT_StartTask(countCall, &tmpl);
    // Waiting first makes the check of the counter meaningful, as a task started in spite of the
    // flag would have finished by then.
    MP_MT_WaitTasks();
    EXPECT_EQ(MP_MT_RunBands(countCall, tmpl, 100), 0);
    const TaskFuncParams prepared[3] = {tmpl, tmpl, tmpl};
    EXPECT_EQ(MP_MT_RunPrepared(countCall, prepared, 3), 0);
    EXPECT_EQ(rec.calls.load(), 0);
}

// Laid-out bands run once each whether the calling thread takes a lone band, the crew takes them, or the
// pool does (more than 64 bands, or a task of the calling thread still pending, which is waited for too).
TEST(TaskPool, PreparedBandsRunOnceEach)
{
    ThreadCountGuard guard;
    MP_UI_SetThreadCountForTests(8);
    // 64 and 65 lie on either side of the crew's limit, and 1 is the lone band.
    for (const int count : {1, 2, 8, 64, 65, 200}) {
        for (const bool pending : {false, true}) {
            Recorder rec;
            std::vector<TaskFuncParams> bands(size_t(count), MP_MT_Task(&rec));
            std::vector<std::pair<int, int>> expected;
            for (int b = 0; b < count; ++b) {
                // Leaves one row out between bands, for example 0 to 2, then 3 to 5. The bounds
                // must therefore arrive as laid out and cannot come from a new split.
                bands[size_t(b)].first_row = 3 * b;
                bands[size_t(b)].end_row = 3 * b + 2;
                expected.emplace_back(3 * b, 3 * b + 2);
            }
            if (pending) {
                TaskFuncParams extra = MP_MT_Task(&rec);
                // A first row of -1 puts the extra task in front after sorting, where the expected
                // list has it.
                extra.first_row = -1;
                MP_MT_StartTask(recordBand, &extra);
                expected.emplace(expected.begin(), -1, 0);
            }
            // The pending task is not part of the returned count, yet its range must be in the
            // recorder by the time the call returns.
            EXPECT_EQ(MP_MT_RunPrepared(recordBand, bands.data(), count), count);
            std::sort(rec.ranges.begin(), rec.ranges.end());
            EXPECT_EQ(rec.ranges, expected) << count << (pending ? " with a pending task" : "");
        }
    }
}

TEST(TaskPool, WorkerGetsRecordAsItWasAtStart)
{
    Recorder rec;
    TaskFuncParams t{};
    t.shared = &rec;
    for (int i = 0; i < 10; ++i) {
        t.first_row = i;
        t.end_row = i + 1;
        // The same record is reused for each start, so the call has to copy it. A worker that kept
        // the pointer could see a later i, or the -5 written below.
        MP_MT_StartTask(recordBand, &t);
    }
    t.first_row = -5;
    MP_MT_WaitTasks();
    std::sort(rec.ranges.begin(), rec.ranges.end());
    // Fatal on a wrong size, because the loop below indexes ten entries.
    ASSERT_EQ(rec.ranges.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rec.ranges[i], std::make_pair(i, i + 1));
}

TEST(TaskPool, ListGrowsByDoublingAndKeepsCapacity)
{
    const int group = 7;
    // The capacity is kept for the life of the process, so a repeated run may begin with a list
    // that has already grown.
    const int before = MP_MT_GetGroupCapacity(group);  // 256 in a fresh process
    ASSERT_GE(before, 256);
    Recorder rec;
    TaskFuncParams t{};
    t.shared = &rec;
    for (int i = 0; i < 300; ++i)
        MP_MT_StartGroupTask(countCall, &t, group);
    // 300 tasks do not fit into 256 entries, and one doubling to 512 is enough. A list that was
    // larger from the start must stay as it is.
    const int grown = before == 256 ? 512 : before;
    EXPECT_EQ(MP_MT_GetGroupCapacity(group), grown);
    // Waiting finishes the tasks but does not shrink the list.
    MP_MT_WaitGroup(group);
    EXPECT_EQ(rec.calls.load(), 300);
    EXPECT_EQ(MP_MT_GetGroupCapacity(group), grown);
    MP_MT_WaitGroup(11);  // a group nobody used
}

TEST(TaskPool, NegativeGroupRunsOnCallingThread)
{
    // Plain fields without a lock are sufficient, as the band is expected on the calling thread.
    // The starting values differ from the expected 0 and 42, so a band that never ran is noticed.
    struct Shared {
        QThread* thread = nullptr;
        int first = -1, end = -1;
    } s;
    TaskFuncParams t{};
    t.shared = &s;
    // Group -1 means no split and no worker: one band covers all 42 rows.
    MP_MT_RunGroupBands(
        [](TaskFuncParams p) {
            auto* sh = static_cast<Shared*>(p.shared);
            sh->thread = QThread::currentThread();
            sh->first = p.first_row;
            sh->end = p.end_row;
        },
        t, 42, -1);
    EXPECT_EQ(s.thread, QThread::currentThread());
    EXPECT_EQ(s.first, 0);
    EXPECT_EQ(s.end, 42);
}

// A band-parallel sum with per-band partial results combined in band order.
struct SumShared {
    const float* data;
    int width;
    // Each band writes only the entry of its own band_index, so no lock is needed. The array
    // limits a pass to 64 bands.
    double partial[64];
};

void sumRows(TaskFuncParams t)
{
    auto* s = static_cast<SumShared*>(t.shared);
    // Float addition depends on order and starting point, so the partial sum changes in its last
    // bits as soon as a band begins at another row.
    float acc = 0.0f;
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s->width; ++x)
            acc += s->data[static_cast<size_t>(y) * s->width + x];
    s->partial[t.band_index] = acc;
}

TEST(TaskPool, BandParallelResultDoesNotDependOnThreadCount)
{
    ThreadCountGuard guard;
    const int w = 37, h = 101;
    std::vector<float> data(w * h);
    // Dividing by 7 gives values that floats mostly cannot hold exactly, which makes a changed
    // order of summing visible.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<float>((i * 2654435761u) % 1000) / 7.0f;
    // Rows are grouped per band, so the bands themselves must be identical for the result to match:
    // the launcher decides the split from the band count alone.
    std::vector<double> results;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        SumShared s{data.data(), w, {}};
        TaskFuncParams tmpl{};
        tmpl.shared = &s;
        // The band count is fixed at 8 and not taken from the thread setting, so every run sums
        // the same groups of rows.
        MP_MT_RunBands(sumRows, tmpl, h, 8);
        // Added in band order, whatever order the bands finished in.
        double total = 0;
        for (int b = 0; b < 8; ++b)
            total += s.partial[b];
        results.push_back(total);
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
}

// Measures how many bands are inside overlapBand at the same moment, and the highest number seen.
struct Overlap {
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
};

void overlapBand(TaskFuncParams t)
{
    auto* o = static_cast<Overlap*>(t.shared);
    const int now = o->running.fetch_add(1) + 1;
    // Raises the peak without a lock. A failed exchange reloads seen, so the loop either tries
    // again or stops because another thread stored at least as much: with now = 3 and a peak that
    // has become 4, nothing is written.
    for (int seen = o->peak.load(); now > seen && !o->peak.compare_exchange_weak(seen, now);) {
    }
    // Keeps the band inside long enough for others to overlap with it.
    QThread::msleep(2);
    o->running.fetch_sub(1);
}

// A pass with more bands than the worker setting runs no more of them at once than the setting allows,
// though the band crew keeps a helper for every processor.
TEST(TaskPool, BandsRunningAtOnceStayWithinTheWorkerSetting)
{
    ThreadCountGuard guard;
    for (int threads : {1, 2, 3}) {
        // The test asks only for settings that the processors of this machine can serve.
        if (threads > MP_UI_GetProcessorCount())
            continue;
        SCOPED_TRACE(threads);
        MP_UI_SetThreadCountForTests(threads);
        Overlap o;
        TaskFuncParams tmpl{};
        tmpl.shared = &o;
        EXPECT_EQ(MP_MT_RunBands(overlapBand, tmpl, 48, 48), 48);
        // The lower bound only shows that bands ran; how far they overlap is up to the scheduler.
        EXPECT_GE(o.peak.load(), 1);
        EXPECT_LE(o.peak.load(), threads);
    }
}

}  // namespace

namespace {

// The band bounds of the pass launchers as they were written before they shared MP_MT_Run: the frame
// passes (float, pass offset (i / P) * total), the merge-family measure passes (float, offset i * total / P)
// and the artwork passes (integer). A worker that restarts a running sum at its first row depends on them.
std::vector<std::pair<int, int>> referenceBands(MP_BandSplit split, int total, int n, int passes)
{
    std::vector<std::pair<int, int>> bands;
    // Carries on across the passes, so each band starts where the last non-empty one ended and the
    // list covers the rows without gaps.
    int begin = 0;
    for (int i = 0; i < passes; ++i)
        for (int k = 1; k <= n; ++k) {
            int end;
            const float t = static_cast<float>(total);
            if (split == MP_BandSplit::Exact) {
                // Whole-number split in 64 bits, so the product cannot overflow an int. With 17
                // rows, 40 bands and 2 passes, the first four ends are 0 and the fifth is 17 * 5 /
                // 80 = 1.
                end = static_cast<int>(int64_t(total) * (int64_t(i) * n + k) / (int64_t(passes) * n));
            } else if (split == MP_BandSplit::Float) {
                // Mathematically equal to the branch below, but the pass offset divides before it
                // multiplies. The rounding can differ, and after truncation a band may end one row
                // earlier or later, so the two forms must stay apart.
                const float slices = static_cast<float>(n) * static_cast<float>(passes);
                end = static_cast<int>(static_cast<float>(k) * t / slices +
                                       (static_cast<float>(i) / static_cast<float>(passes)) * t);
            } else {
                end = static_cast<int>(static_cast<float>(k) * t / static_cast<float>(n * passes) +
                                       static_cast<float>(i) * t / static_cast<float>(passes));
            }
            end = std::min(end, total);
            // Float rounding could cut off the last row, so the final band is set to the total.
            // The exact split gets there by itself.
            if (split != MP_BandSplit::Exact && i == passes - 1 && k == n)
                end = total;
            if (end > begin) {
                bands.emplace_back(begin, end);
                begin = end;
            }
        }
    return bands;
}

TEST(TaskPool, PassSplitsKeepTheBandBoundsOfTheirLaunchers)
{
    ThreadCountGuard guard;
    // Kept apart from most band counts of the cases, as the bounds must come from the plan and not
    // from the number of workers.
    MP_UI_SetThreadCountForTests(3);
    struct Case {
        int total, bands, passes;
    } cases[] = {{1, 3, 1}, {1000, 3, 5}, {4097, 8, 7}, {9001, 6, 11}, {65536, 16, 1}, {17, 40, 2}};
    for (MP_BandSplit split : {MP_BandSplit::Float, MP_BandSplit::Spread, MP_BandSplit::Exact})
        for (const Case& c : cases) {
            Recorder rec;
            MP_BandPlan plan;
            plan.total = c.total;
            plan.bands = c.bands;
            plan.passes = c.passes;
            plan.split = split;
            const int started = MP_MT_Run(recordBand, MP_MT_Task(&rec), plan);
            std::sort(rec.ranges.begin(), rec.ranges.end());
            const auto expected = referenceBands(split, c.total, c.bands, c.passes);
            EXPECT_EQ(rec.ranges, expected) << int(split) << " " << c.total << " " << c.bands << " " << c.passes;
            // Empty bands are left out of the count here too.
            EXPECT_EQ(started, static_cast<int>(expected.size()));
        }
}

void recordColumns(TaskFuncParams t)
{
    auto* r = static_cast<Recorder*>(t.shared);
    std::lock_guard<std::mutex> g(r->lock);
    r->ranges.emplace_back(t.first_column, t.end_column);
    // A column pass must leave the row fields at zero.
    EXPECT_EQ(t.first_row, 0);
    EXPECT_EQ(t.end_row, 0);
}

TEST(TaskPool, ColumnBandsSetOnlyTheColumns)
{
    Recorder rec;
    EXPECT_EQ(MP_MT_RunColumnBands(recordColumns, MP_MT_Task(&rec), 10, 2), 2);
    std::sort(rec.ranges.begin(), rec.ranges.end());
    EXPECT_EQ(rec.ranges, (std::vector<std::pair<int, int>>{{0, 5}, {5, 10}}));
}

}  // namespace
