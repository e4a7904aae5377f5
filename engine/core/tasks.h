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

// End (exclusive) of band k (1-based) of n over total, as every launcher computes it.
inline int MP_MT_BandEnd(int k, int n, int total)
{
    int end = static_cast<int>(static_cast<float>(k) * static_cast<float>(total) / static_cast<float>(n));
    return end > total ? total : end;
}
