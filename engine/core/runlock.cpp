#include "engine/core/runlock.h"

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
    ++depth;
}

MP_EngineRunLock::~MP_EngineRunLock()
{
    --depth;
    MP_EngineMutex().unlock();
}

int MP_EngineRunDepth() { return depth; }
