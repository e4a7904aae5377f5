#include "engine/core/runlock.h"

#include "engine/core/buffers.h"
#include "engine/core/runtables.h"

namespace {

thread_local int depth = 0;

}  // namespace

std::recursive_mutex& MP_EngineMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

MP_EngineRunLock::MP_EngineRunLock()
{
    MP_EngineMutex().lock();
    // A thread's runs fill and read its own value tables (engine/core/runtables.h).
    // Nothing runs anywhere now: operators' blocks that no recent run used may go.
    if (depth++ == 0) {
        MP_AdoptRunTables();
        MP_TrimOperatorBlocks();
    }
}

MP_EngineRunLock::~MP_EngineRunLock()
{
    --depth;
    MP_EngineMutex().unlock();
}

int MP_EngineRunDepth() { return depth; }
