#include "engine/core/tasks.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <utility>

#include "engine/core/settings/calc.h"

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

template <bool Columns>
int runBands(TaskGroup& group, MP_TaskFunc worker, const TaskFuncParams& tmpl, int total, int bands)
{
    const int n = effectiveBands(bands);
    TaskFuncParams band = tmpl;
    int started = 0;
    int begin = 0;
    for (int k = 1; k <= n; ++k) {
        const int end = MP_MT_BandEnd(k, n, total);
        if (end > begin) {
            if (Columns) {
                band.first_column = begin;
                band.end_column = end;
            } else {
                band.first_row = begin;
                band.end_row = end;
            }
            band.band_index = k - 1;
            band.band_count = n;
            if (MP_UI_GetCancelCalculation() == 0)
                ++started;
            start(group, worker, &band);
            begin = end;
        }
    }
    group.wait();
    return started;
}

}  // namespace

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
    return runBands<false>(defaultGroup(), worker, tmpl, total, bands);
}

int MP_MT_RunColumnBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int total, int bands)
{
    return runBands<true>(defaultGroup(), worker, tmpl, total, bands);
}

int MP_MT_RunGroupBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int total, int group, int bands)
{
    if (group < 0) {
        TaskFuncParams whole = tmpl;
        whole.first_row = 0;
        whole.end_row = total;
        whole.band_index = 0;
        whole.band_count = 1;
        if (total > 0)
            worker(whole);
        return total > 0 ? 1 : 0;
    }
    return runBands<false>(groupFor(group), worker, tmpl, total, bands);
}
