#include "engine/core/runtables.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/memory.h"

namespace {

// The built-in set: the tables of the first thread that runs operators (and of every thread before its
// first run). Static storage, so a program that runs on one thread never allocates a set.
MP_RunTables builtIn;
std::atomic<bool> builtInTaken{false};

struct FreeSet {
    void operator()(MP_RunTables* t) const
    {
        for (std::atomic<void*>& local : t->locals)
            std::free(local.load());
        t->~MP_RunTables();
        std::free(t);
    }
};

// The set of a thread other than the first, freed with the thread. calloc: the pages of the large tables
// are only touched by the runs that use them.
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
    void* storage = std::calloc(1, sizeof(MP_RunTables));
    if (!storage)
        return;  // keeps the built-in set; the engine run lock still keeps runs apart
    ownSet.reset(new (storage) MP_RunTables);  // default-initialised: the tables stay calloc's zeros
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
