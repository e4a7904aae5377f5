#include "engine/core/tasks.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/settings/calc.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"

int MP_bandsperworker = 1;

namespace {

constexpr int kInlineFutures = 256;

// A growable list of futures; the first 256 live inside the record, so ordinary launches never
// allocate for the list itself.
struct TaskGroup {
    QFuture<void> inlineFutures[kInlineFutures];
    std::unique_ptr<QFuture<void>[]> heap;
    int count = 0;
    int capacity = kInlineFutures;

    QFuture<void>* data() { return heap ? heap.get() : inlineFutures; }

    void add(QFuture<void>&& f)
    {
        if (count == capacity) {
            const int grown = count * 2;
            auto bigger = std::make_unique<QFuture<void>[]>(grown);
            QFuture<void>* old = data();
            for (int i = 0; i < count; ++i)
                bigger[i] = std::move(old[i]);
            if (!heap)
                for (auto& f0 : inlineFutures)
                    f0 = QFuture<void>();
            heap = std::move(bigger);
            capacity = grown;
        }
        data()[count++] = std::move(f);
    }

    void wait()
    {
        QFuture<void>* futures = data();
        for (int i = 0; i < count; ++i)
            futures[i].waitForFinished();
        for (int i = 0; i < count; ++i)
            futures[i] = QFuture<void>();
        count = 0;
    }
};

// Group 0 is the default list of the calling thread: image conversions run band-parallel from several
// load threads at once, and a list per thread keeps their launches apart without a lock.
TaskGroup& defaultGroup()
{
    thread_local TaskGroup group;
    return group;
}

TaskGroup& sharedGroup(int group)
{
    static TaskGroup groups[MP_MT_TASKGROUPS];
    return groups[group];
}

TaskGroup& groupFor(int group) { return group == 0 ? defaultGroup() : sharedGroup(group); }

void start(TaskGroup& group, MP_TaskFunc worker, const TaskFuncParams* params)
{
    if (MP_UI_GetCancelCalculation() != 0)
        return;
    const TaskFuncParams copy = *params;
    group.add(QtConcurrent::run(QThreadPool::globalInstance(), worker, copy));
}

int effectiveBands(int bands) { return bands >= 1 ? bands : MP_threadcount * MP_bandsperworker; }

// End of band k (1-based) of pass i (0-based); see MP_BandSplit.
int bandEnd(MP_BandSplit split, int i, int k, int passes, int n, int total)
{
    if (split == MP_BandSplit::Exact) {
        const int64_t end = static_cast<int64_t>(total) * (static_cast<int64_t>(i) * n + k) /
                            (static_cast<int64_t>(passes) * n);
        return end > total ? total : static_cast<int>(end);
    }
    if (i == passes - 1 && k == n)
        return total;
    const float t = static_cast<float>(total);
    const float slices = static_cast<float>(n) * static_cast<float>(passes);
    const float offset = split == MP_BandSplit::Float
                             ? (static_cast<float>(i) / static_cast<float>(passes)) * t
                             : static_cast<float>(i) * t / static_cast<float>(passes);
    const int end = static_cast<int>(static_cast<float>(k) * t / slices + offset);
    return end > total ? total : end;
}

}  // namespace

int MP_MT_Run(MP_TaskFunc worker, const TaskFuncParams& tmpl, const MP_BandPlan& plan)
{
    const int total = plan.total;
    const bool columns = plan.axis == MP_BandAxis::Columns;
    if (plan.group < 0) {
        TaskFuncParams whole = tmpl;
        (columns ? whole.first_column : whole.first_row) = 0;
        (columns ? whole.end_column : whole.end_row) = total;
        whole.band_index = 0;
        whole.band_count = 1;
        if (total > 0)
            worker(whole);
        return total > 0 ? 1 : 0;
    }
    TaskGroup& group = groupFor(plan.group);
    const int n = effectiveBands(plan.bands);
    const int passes = plan.passes >= 1 ? plan.passes : 1;
    TaskFuncParams band = tmpl;
    band.band_count = n;
    int started = 0;
    int begin = 0;
    for (int i = 0; i < passes; ++i) {
        for (int k = 1; k <= n; ++k) {
            const int end = bandEnd(plan.split, i, k, passes, n, total);
            if (end <= begin)
                continue;
            (columns ? band.first_column : band.first_row) = begin;
            (columns ? band.end_column : band.end_row) = end;
            band.band_index = k - 1;
            if (MP_UI_GetCancelCalculation() == 0)
                ++started;
            start(group, worker, &band);
            begin = end;
        }
        group.wait();
        if (plan.progress != MP_BandProgress::None && plan.reportEvery > 0 && i % plan.reportEvery == 0) {
            if (plan.progress == MP_BandProgress::Passes)
                MP_ReportProgress(static_cast<float>(i + 1) / static_cast<float>(passes));
            else
                MP_ReportProgress(total > 0 ? static_cast<float>(begin) / static_cast<float>(total) : 1.0f);
        }
    }
    return started;
}

void MP_MT_StartTask(MP_TaskFunc worker, const TaskFuncParams* params) { start(defaultGroup(), worker, params); }

void MP_MT_WaitTasks() { defaultGroup().wait(); }

void MP_MT_StartGroupTask(MP_TaskFunc worker, const TaskFuncParams* params, int group)
{
    start(groupFor(group), worker, params);
}

void MP_MT_WaitGroup(int group) { groupFor(group).wait(); }

int MP_MT_GetGroupCapacity(int group) { return groupFor(group).capacity; }

int MP_MT_RunBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int total, int bands)
{
    MP_BandPlan plan;
    plan.total = total;
    plan.bands = bands;
    return MP_MT_Run(worker, tmpl, plan);
}

int MP_MT_RunColumnBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int total, int bands)
{
    MP_BandPlan plan;
    plan.total = total;
    plan.bands = bands;
    plan.axis = MP_BandAxis::Columns;
    return MP_MT_Run(worker, tmpl, plan);
}

int MP_MT_RunGroupBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int total, int group, int bands)
{
    MP_BandPlan plan;
    plan.total = total;
    plan.bands = bands;
    plan.group = group;
    return MP_MT_Run(worker, tmpl, plan);
}
