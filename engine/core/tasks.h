#pragma once
// Row-band task pool: a launcher splits its rows (or columns, or a table range) into bands and runs one
// task per band on the global thread pool, then waits once. 64 task groups; group 0 is the default list.

struct MP_Params;

struct TaskFuncParams {
    int first_column;
    int end_column;         // exclusive
    int first_row;
    int end_row;            // exclusive
    int band_index;         // 0-based
    int band_count;
    float* float_buffer_1;
    float* float_buffer_2;
    MP_Params* params;
    void* shared;           // the launching routine's shared block
};
static_assert(sizeof(TaskFuncParams) == 56);

typedef void (*MP_TaskFunc)(TaskFuncParams);

#define MP_MT_TASKGROUPS 64

void MP_MT_StartTask(MP_TaskFunc worker, const TaskFuncParams* params);
void MP_MT_WaitTasks();
void MP_MT_StartGroupTask(MP_TaskFunc worker, const TaskFuncParams* params, int group);
void MP_MT_WaitGroup(int group);

// Number of futures the group's list can hold before it grows (256 at start, doubling).
int MP_MT_GetGroupCapacity(int group);

// Bands per worker of operators that split finer; 1, nothing changes it.
extern int MP_bandsperworker;

// ---- The band API: one launcher for every split of the engine

// What a launch splits: rows (first_row/end_row), columns (first_column/end_column) or the indices of a
// value table (first_row/end_row, where the value-band workers read them).
enum class MP_BandAxis : int { Rows = 0, Columns = 1, Values = 2 };

// Where band k (1-based) of pass i (0-based) of P passes of n bands each over `total` ends (capped at
// total; a band starts where the one before it ended, and bands without items start nothing):
//   Float   trunc(k * total / (n * P) + (i / P) * total) in single precision; with P = 1 this is
//           trunc(k * total / n) (MP_MT_BandEnd);
//   Spread  trunc(k * total / (n * P) + i * total / P) in single precision;
//   Exact   floor(total * (i * n + k) / (P * n)) in 64-bit integers.
// With the float rules the last band of the last pass closes at total whatever the rounding. The rules
// differ in a few band bounds; a worker that restarts a running sum at its first row gives results that
// depend on those bounds, so every operator keeps the rule its results were made with.
enum class MP_BandSplit : int { Float = 0, Spread = 1, Exact = 2 };

// Progress reported after the wait of pass i when reportEvery > 0 and i % reportEvery == 0 (through
// MP_ReportProgress, as a share of the current operator's work):
//   Items    items covered so far / total (1 for an empty range);
//   Passes   (i + 1) / P.
enum class MP_BandProgress : int { None = 0, Items = 1, Passes = 2 };

struct MP_BandPlan {
    int total = 0;   // rows, columns or table indices 0..total - 1
    int bands = 0;   // bands per pass; below 1 the worker count x bands per worker
    int passes = 1;  // below 1 counts as 1
    MP_BandAxis axis = MP_BandAxis::Rows;
    MP_BandSplit split = MP_BandSplit::Float;
    MP_BandProgress progress = MP_BandProgress::None;
    int reportEvery = 1;
    int group = 0;  // task group; below 0 runs the whole range as one band on the calling thread
};

// Runs the worker over the plan: per pass one task per non-empty band (the template copied with the
// band's range, band_index = k - 1 and band_count = n), then one wait for the pass. A cancel stops new
// tasks (MP_UI_GetCancelCalculation), and one seen after a pass's wait and report ends the run. Returns the number of tasks started.
int MP_MT_Run(MP_TaskFunc worker, const TaskFuncParams& tmpl, const MP_BandPlan& plan);

// A template with only `shared` and `params` set: what most launches hand the workers.
inline TaskFuncParams MP_MT_Task(void* shared, MP_Params* params = nullptr)
{
    TaskFuncParams t{};
    t.shared = shared;
    t.params = params;
    return t;
}

// Runs bands the caller has laid out (each with its own range and indices), as one pass: the crew takes
// them when it is free and the calling thread's default list is empty, the calling thread working on them
// too; otherwise they go to the thread pool and the default list is waited for. A band starts only while
// the cancel flag is down, as with MP_MT_StartTask. Returns the number of bands started.
int MP_MT_RunPrepared(MP_TaskFunc worker, const TaskFuncParams* bands, int count);

// The short forms below are MP_MT_Run with one pass of the Float rule.

// The launcher pattern: splits 0..total into `bands` contiguous ranges (band k of n ends at
// trunc(k * total / n) computed in float, capped at total), starts one task per non-empty band with the
// range in first_row/end_row, band_index and band_count set, and waits for all of them.
// Returns the number of tasks started. With bands < 1 the worker count is used.
int MP_MT_RunBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int total, int bands = 0);

// As MP_MT_RunBands but the range goes into first_column/end_column.
int MP_MT_RunColumnBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int total, int bands = 0);

// Group launcher: with group < 0 runs the worker on the calling thread over the whole range; otherwise
// starts the bands into that group and waits on it.
int MP_MT_RunGroupBands(MP_TaskFunc worker, const TaskFuncParams& tmpl, int total, int group, int bands = 0);

// Runs item(state, 0) .. item(state, count - 1), each once, on whichever thread claims it next: bands on the
// workers (at most `bands`; below 1 the worker count) and the calling thread, which takes whatever is left.
// Every item runs, also while the cancel flag is up (no band starts then) and when no worker is free (a
// caller that is itself a pool task): for work that must never stop half way, such as coding a picture
// that is written and then decoded in place. Items must not depend on one another.
void MP_MT_RunItems(int count, void (*item)(void* state, int index), void* state, int bands = 0);

// MP_MT_RunItems with a callable: item(i) for every i in 0 .. count - 1.
template <class Item>
void MP_MT_ForEachItem(int count, const Item& item, int bands = 0)
{
    MP_MT_RunItems(
        count, [](void* state, int index) { (*static_cast<const Item*>(state))(index); },
        const_cast<void*>(static_cast<const void*>(&item)), bands);
}

// End (exclusive) of band k (1-based) of n over total, as every launcher computes it.
inline int MP_MT_BandEnd(int k, int n, int total)
{
    int end = static_cast<int>(static_cast<float>(k) * static_cast<float>(total) / static_cast<float>(n));
    return end > total ? total : end;
}
