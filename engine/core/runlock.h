#pragma once
// One operator run at a time. The engine's work buffers, value tables and progress target are shared by
// the whole process, so two runs side by side (batch, video and painter threads beside the render
// routine) would overwrite each other's state. Every entry point that runs an operator takes the engine
// run lock first; a second thread that wants to run waits until the first run ends. The lock is recursive,
// so a caller may hold it around a whole sequence of operators (a render of the stack) and each entry
// point inside takes it again at no risk. Band workers never take it: they run inside the run that
// started them, on the task pool, while the driving thread holds the lock and waits for them.
#include <mutex>

std::recursive_mutex& MP_EngineMutex();

// Holds the engine run lock for its scope.
class MP_EngineRunLock {
public:
    MP_EngineRunLock();
    ~MP_EngineRunLock();
    MP_EngineRunLock(const MP_EngineRunLock&) = delete;
    MP_EngineRunLock& operator=(const MP_EngineRunLock&) = delete;
};

// How deep the calling thread holds the lock (0: not at all). A driver may check it is inside a run.
int MP_EngineRunDepth();
