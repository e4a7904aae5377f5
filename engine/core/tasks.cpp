#include "engine/core/tasks.h"

#include <QFuture>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/settings/calc.h"
#include "engine/core/progress.h"
#include "engine/core/runtables.h"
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

// Clears the upper halves of the vector registers before a band. While earlier code on the thread left
// them holding data (a library routine, or the creating thread, whose registers a new thread starts
// with), the bands built for the baseline processor pay a transition penalty on their vector
// instructions: the value tables of the first render after start-up took four to six times as long as
// in the renders after it. Nothing on a processor without AVX.
#if defined(__x86_64__)
__attribute__((target("avx"))) void zeroUpperAvx() { __builtin_ia32_vzeroupper(); }

void clearUpperVectors()
{
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx") != 0);
    if (avx)
        zeroUpperAvx();
}
#else
void clearUpperVectors() {}
#endif

// One band on the thread pool, working with the value tables of the run that launched it.
QFuture<void> pooled(MP_TaskFunc worker, const TaskFuncParams& band)
{
    MP_RunTables* const tables = MP_runTables;
    return QtConcurrent::run(QThreadPool::globalInstance(), [worker, band, tables] {
        const MP_RunTablesScope scope(tables);
        clearUpperVectors();
        worker(band);
    });
}

void start(TaskGroup& group, MP_TaskFunc worker, const TaskFuncParams* params)
{
    if (MP_UI_GetCancelCalculation() != 0)
        return;
    group.add(pooled(worker, *params));
}

// Persistent band workers for MP_MT_Run: one thread fewer than the processors the process may run on
// that stay alive between launches, so a launch costs a wake-up rather than a task object and a queue
// entry per band. The launching thread works on the bands too; of the helpers, only as many as the worker
// setting leaves beside it take part in a launch, so a lower setting caps how many bands run at once even
// where a pass has more bands than workers. Bands are claimed through one 64-bit ticket (launch number,
// band count, next band), so a worker late from one launch can never claim a band of the next: its claim
// names the launch.
// One launch at a time; a launch that finds the crew busy (another thread's, or one started from inside
// a band) goes through the thread pool as before.
class Crew {
public:
    static Crew& instance()
    {
        // Never destroyed: the workers sleep in their wait when the program ends.
        static Crew* crew = new Crew(MP_UI_GetProcessorCount() - 1);
        return *crew;
    }

    static constexpr int kMaxBands = 0xffff;

    // Runs worker over every band and returns true, or returns false at once (nothing run) when the crew
    // is taken or has no workers.
    bool run(MP_TaskFunc worker, const TaskFuncParams* bands, int count)
    {
        if (helpers_ <= 0 || count > kMaxBands)
            return false;
        bool idle = false;
        if (!busy_.compare_exchange_strong(idle, true, std::memory_order_acquire))
            return false;
        worker_ = worker;
        bands_ = bands;
        tables_ = MP_runTables;
        joining_.store(MP_threadcount - 1, std::memory_order_relaxed);
        finished_.store(0, std::memory_order_relaxed);
        const uint64_t launch = (ticket_.load(std::memory_order_relaxed) >> 32) + 1;
        ticket_.store(launch << 32 | static_cast<uint64_t>(count) << 16, std::memory_order_release);
        wake_.fetch_add(1, std::memory_order_release);
        wake_.notify_all();
        work(-1);
        for (int spin = 0;; ++spin) {
            const int done = finished_.load(std::memory_order_acquire);
            if (done == count)
                break;
            if (spin < kSpins)
                pause();
            else
                finished_.wait(done, std::memory_order_acquire);
        }
        busy_.store(false, std::memory_order_release);
        return true;
    }

private:
    static constexpr int kSpins = 4000;  // about 20 to 50 microseconds of polling before sleeping

    explicit Crew(int helpers) : helpers_(helpers)
    {
        for (int i = 0; i < helpers_; ++i)
            std::thread([this, i] { loop(i); }).detach();
    }

    static void pause()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }

    // Claims and runs bands of the current launch until none is left. The launching thread passes -1; a
    // helper stops claiming once a launch it has no part in is current.
    void work(int index)
    {
        uint64_t t = ticket_.load(std::memory_order_acquire);
        for (;;) {
            const int count = static_cast<int>((t >> 16) & 0xffff);
            const int next = static_cast<int>(t & 0xffff);
            if (next >= count || index >= joining_.load(std::memory_order_relaxed))
                return;
            if (!ticket_.compare_exchange_weak(t, t + 1, std::memory_order_acq_rel, std::memory_order_acquire))
                continue;
            // The claim succeeded on an unfinished launch, so its worker, bands and tables are still in place.
            {
                const MP_RunTablesScope scope(tables_);
                clearUpperVectors();
                worker_(bands_[next]);
            }
            if (finished_.fetch_add(1, std::memory_order_acq_rel) + 1 == count)
                finished_.notify_one();
            t = ticket_.load(std::memory_order_acquire);
        }
    }

    void loop(int index)
    {
        uint32_t seen = wake_.load(std::memory_order_acquire);
        for (;;) {
            for (int spin = 0; wake_.load(std::memory_order_acquire) == seen; ++spin) {
                if (spin < kSpins)
                    pause();
                else
                    wake_.wait(seen, std::memory_order_acquire);
            }
            seen = wake_.load(std::memory_order_acquire);
            work(index);
        }
    }

    const int helpers_;
    std::atomic<bool> busy_{false};  // a launch is running (a flag, not a lock: a band may launch again)
    MP_TaskFunc worker_ = nullptr;
    const TaskFuncParams* bands_ = nullptr;
    MP_RunTables* tables_ = nullptr;  // the launching thread's value tables
    std::atomic<int> joining_{0};     // helpers 0 .. joining_ - 1 take part in the current launch
    alignas(64) std::atomic<uint64_t> ticket_{0};  // launch << 32 | count << 16 | next band
    alignas(64) std::atomic<int> finished_{0};
    alignas(64) std::atomic<uint32_t> wake_{0};
};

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
    // The bands of a pass, as they are started (a band is started unless the cancel flag is up then). On
    // the stack: a band may launch bands of its own on this thread.
    constexpr int kPassBands = 64;
    TaskFuncParams pass[kPassBands];
    int pending = 0;
    for (int i = 0; i < passes; ++i) {
        pending = 0;
        for (int k = 1; k <= n; ++k) {
            const int end = bandEnd(plan.split, i, k, passes, n, total);
            if (end <= begin)
                continue;
            (columns ? band.first_column : band.first_row) = begin;
            (columns ? band.end_column : band.end_row) = end;
            band.band_index = k - 1;
            if (MP_UI_GetCancelCalculation() == 0) {
                ++started;
                if (n <= kPassBands)
                    pass[pending++] = band;
                else
                    group.add(pooled(worker, band));
            }
            begin = end;
        }
        // The crew takes a pass of several bands when the group holds no other tasks (those are waited
        // for with the pass); otherwise the pass goes to the thread pool.
        const bool crewed = group.count == 0 && pending > 1 && Crew::instance().run(worker, pass, pending);
        if (!crewed)
            for (int b = 0; b < pending; ++b)
                group.add(pooled(worker, pass[b]));
        group.wait();
        if (plan.progress != MP_BandProgress::None && plan.reportEvery > 0 && i % plan.reportEvery == 0) {
            if (plan.progress == MP_BandProgress::Passes)
                MP_ReportProgress(static_cast<float>(i + 1) / static_cast<float>(passes));
            else
                MP_ReportProgress(total > 0 ? static_cast<float>(begin) / static_cast<float>(total) : 1.0f);
        }
        // A cancel seen after the wait ends the run: the later passes would start nothing anyway.
        if (MP_UI_GetCancelCalculation() != 0)
            break;
    }
    return started;
}

int MP_MT_RunPrepared(MP_TaskFunc worker, const TaskFuncParams* bands, int count)
{
    // The bands that start, in order: a cancel raised while they are listed stops the rest.
    constexpr int kListed = 64;
    TaskFuncParams listed[kListed];
    TaskGroup& group = defaultGroup();
    int started = 0;
    for (int b = 0; b < count; ++b) {
        if (MP_UI_GetCancelCalculation() != 0)
            break;
        if (count <= kListed)
            listed[started] = bands[b];
        else
            group.add(pooled(worker, bands[b]));
        ++started;
    }
    if (count <= kListed) {
        if (started == 1 && group.count == 0) {
            worker(listed[0]);
            return started;
        }
        const bool crewed = group.count == 0 && started > 1 && Crew::instance().run(worker, listed, started);
        if (!crewed)
            for (int b = 0; b < started; ++b)
                group.add(pooled(worker, listed[b]));
    }
    group.wait();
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

namespace {

struct Items {
    std::atomic<int> next{0};
    int count = 0;
    void (*item)(void*, int) = nullptr;
    void* state = nullptr;
};

void claimItems(Items& items)
{
    for (int i; (i = items.next.fetch_add(1, std::memory_order_relaxed)) < items.count;)
        items.item(items.state, i);
}

void itemsBand(TaskFuncParams t) { claimItems(*static_cast<Items*>(t.shared)); }

}  // namespace

void MP_MT_RunItems(int count, void (*item)(void* state, int index), void* state, int bands)
{
    if (count <= 0 || item == nullptr)
        return;
    Items items;
    items.count = count;
    items.item = item;
    items.state = state;
    const int n = std::min(count, effectiveBands(bands));
    // The launch returns once its started bands have; the items they left go to this thread.
    if (n > 1)
        MP_MT_RunBands(itemsBand, MP_MT_Task(&items), n, n);
    claimItems(items);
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
