#include "engine/core/runtables.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "platform/memory.h"

namespace {

// The built-in set: the tables of the first thread that runs operators (and of every thread before its
// first run). Static storage, so a program that runs on one thread never allocates a set.
MP_RunTables builtIn;
std::atomic<bool> builtInTaken{false};

void destroySet(MP_RunTables* t)
{
    for (std::atomic<void*>& local : t->locals)
        std::free(local.load());
    t->~MP_RunTables();
    std::free(t);
}

// Sets of threads that have ended, for the next threads that start runs (the RAW adjust window starts a
// thread for every recalculation): their pages are already touched. Never destroyed, as threads may end
// after the program's statics are gone.
constexpr size_t kSpareSets = 4;
struct SpareSets {
    std::mutex mutex;
    std::vector<MP_RunTables*> sets;
};
SpareSets& spareSets()
{
    static SpareSets* spares = new SpareSets;
    return *spares;
}

MP_RunTables* takeSpareSet()
{
    SpareSets& spares = spareSets();
    const std::lock_guard lock(spares.mutex);
    if (spares.sets.empty())
        return nullptr;
    MP_RunTables* set = spares.sets.back();
    spares.sets.pop_back();
    return set;
}

struct FreeSet {
    void operator()(MP_RunTables* t) const
    {
        SpareSets& spares = spareSets();
        {
            const std::lock_guard lock(spares.mutex);
            if (spares.sets.size() < kSpareSets) {
                spares.sets.push_back(t);
                return;
            }
        }
        destroySet(t);
    }
};

// The set of a thread other than the first, handed on to the spare sets when the thread ends. calloc: the
// pages of the large tables are only touched by the runs that use them.
thread_local std::unique_ptr<MP_RunTables, FreeSet> ownSet;
thread_local bool adopted = false;

std::atomic<int> nextSlot{0};

}  // namespace

__thread MP_RunTables* MP_runTables __attribute__((tls_model("initial-exec"))) = &builtIn;

void MP_AdoptRunTables()
{
    if (adopted)
        return;
    if (!builtInTaken.exchange(true)) {
        adopted = true;
        MP_runTables = &builtIn;
        return;
    }
    if (MP_RunTables* spare = takeSpareSet()) {
        ownSet.reset(spare);
    } else {
        void* storage = std::calloc(1, sizeof(MP_RunTables));
        if (!storage)
            return;  // keeps the built-in set; the engine run lock still keeps runs apart
        ownSet.reset(new (storage) MP_RunTables);  // default-initialised: the tables stay calloc's zeros
    }
    adopted = true;
    MP_runTables = ownSet.get();
}

void MP_ReadyRunTables() { platform::faultInPages(MP_runTables, sizeof(MP_RunTables)); }

int MP_RunLocalSlot()
{
    const int slot = nextSlot.fetch_add(1);
    return slot < MP_RunTables::kLocals ? slot : -1;
}

void* MP_RunLocalStorage(int slot, size_t bytes)
{
    if (slot < 0 || slot >= MP_RunTables::kLocals)
        return nullptr;
    std::atomic<void*>& local = MP_runTables->locals[slot];
    void* tables = local.load(std::memory_order_acquire);
    if (tables)
        return tables;
    // Two bands of one run may ask first at once: one storage wins, the other is given back.
    void* fresh = std::calloc(1, bytes);
    if (!fresh)
        return nullptr;
    if (local.compare_exchange_strong(tables, fresh, std::memory_order_acq_rel))
        return fresh;
    std::free(fresh);
    return tables;
}
