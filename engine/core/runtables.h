#pragma once
// The value tables an operator run fills from its controls and reads in its bands: curve tables, integer
// curve tables, difference and window-weight tables. They belong to the run, not to the process. Each
// thread that starts runs owns one set (the first such thread the built-in set, every other thread one of
// its own, had at its first run and kept for its later runs: a set that a thread which has ended left
// behind, its pages touched and its tables as that thread's runs left them, else a new one), and the
// task pool hands the launching thread's set to every band it starts, so bands fill and read the tables
// of the run that launched them. Two runs on two threads therefore never share a table, and a thread's
// repeated runs, like the threads started one after another for single runs, reuse one set without
// allocating.
//
// The names below (MP_curveTable ...) stand for the calling thread's current set: use them in drivers and
// band workers as plain arrays. Outside any run a thread reads and writes its current set as well (the
// built-in one until the thread first starts a run).

#include <atomic>
#include <cstddef>

struct MP_RunTables {
    static constexpr int kSize = 65536;
    static constexpr int kWindow = 1001;

    float curve[kSize];
    float curve2[kSize];
    float curve3[kSize];
    int intCurves[3 * kSize];  // red, green, blue integer tables one after another
    int intScratch[kSize];
    float diff[2 * kSize];  // indexed by 65536 + a signed 16-bit difference
    float weight[kSize];
    float sharpenNoise[kSize];
    float kernelWeights[kWindow * kWindow];  // row stride 1001, centre at (500, 500)
    float similarity[kSize];                 // the local tone mappers' tables
    float levelFactor[kSize];
    float toneGain[kSize];

    // The tone mappers' edge protection and power curve, rebuilt only when their parameters change
    // (MP_calcTMedgeprotectLUT, MP_calcCurveLUT); the parameters they were last built for. A build the
    // user cancelled half-way leaves its table invalid.
    float edgeProtect[kSize];
    float curvePower[kSize];
    float edgeProtectExponent = -1.0f, edgeProtectMultiplier = -1.0f;
    bool edgeProtectValid = true;
    float curvePowerParameter = -1.0f;
    bool curvePowerValid = true;

    // Tables of one operator family (MP_RunLocal), created in this set at their first use.
    static constexpr int kLocals = 64;
    std::atomic<void*> locals[kLocals];
};

// The calling thread's current set. initial-exec: reading it is one thread-pointer-relative load, cheap
// enough for the inner loops that index the tables through the names below.
extern __thread MP_RunTables* MP_runTables __attribute__((tls_model("initial-exec")));

// Makes the calling thread's own set current (the built-in set for the first thread that asks, a set of
// its own for every other); the engine run lock calls it when a thread enters its outermost run.
void MP_AdoptRunTables();

// Faults in the pages of the calling thread's current set, keeping its tables, so that the first runs
// after it write their tables into pages already there: a fresh set's pages are touched only by the runs
// that use them, one page fault a 4 KiB page.
void MP_ReadyRunTables();

// Makes `tables` current on the calling thread for its scope and restores the one before afterwards: the
// task pool wraps every band in one, with the launching thread's set.
class MP_RunTablesScope {
public:
    explicit MP_RunTablesScope(MP_RunTables* tables) : saved_(MP_runTables) { MP_runTables = tables; }
    ~MP_RunTablesScope() { MP_runTables = saved_; }
    MP_RunTablesScope(const MP_RunTablesScope&) = delete;
    MP_RunTablesScope& operator=(const MP_RunTablesScope&) = delete;

private:
    MP_RunTables* saved_;
};

// Zero-filled storage of `bytes` bytes for the family table `slot` in the current set; the same storage
// on every later call in that set. Null when it cannot be had.
void* MP_RunLocalStorage(int slot, size_t bytes);
int MP_RunLocalSlot();  // a fresh slot number, below MP_RunTables::kLocals

// An operator's own tables (a plain struct of arrays) in the current set, zero at first. A driver takes them
// before its bands and hands their pointers to the bands in its state. Without memory for them the run
// works in one instance shared by the process, which the engine run lock keeps to one run at a time.
template <typename Tables>
Tables& MP_RunLocal()
{
    static const int slot = MP_RunLocalSlot();
    if (void* own = MP_RunLocalStorage(slot, sizeof(Tables)))
        return *static_cast<Tables*>(own);
    static Tables shared;
    return shared;
}

// One table of N entries of T that belongs to the run, told apart by the owner type (an operator's state)
// and an index: MP_RunTable<State, 0, float, 65536>() in the state's member initialiser gives each run its
// own table where the operator kept one in the process before.
template <typename Owner, int Index, typename T, int N>
T* MP_RunTable()
{
    struct Storage {
        T v[N];
    };
    return MP_RunLocal<Storage>().v;
}

#define MP_curveTable (MP_runTables->curve)
#define MP_curveTable2 (MP_runTables->curve2)
#define MP_curveTable3 (MP_runTables->curve3)
#define MP_intCurveTables (MP_runTables->intCurves)
#define MP_intScratchTable (MP_runTables->intScratch)
#define MP_diffTable (MP_runTables->diff)
#define MP_weightTable (MP_runTables->weight)
#define MP_sharpenNoiseTable (MP_runTables->sharpenNoise)
#define MP_kernelWeightTable (MP_runTables->kernelWeights)
#define MP_TMedgeprotectLUT (MP_runTables->edgeProtect)
#define MP_curveLUT (MP_runTables->curvePower)
