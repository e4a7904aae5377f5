/*
 * Keeps one save routine with its owner's address, which is only compared and never dereferenced,
 * so that a late unregister from a replaced owner leaves the newer routine in place.
 */
#include "gui/base/recovery.h"

#include <utility>

namespace Recovery {

namespace recovery {

const void* owner = nullptr;
SaveRoutine routine;

}  // namespace recovery

void registerSaveRoutine(const void* owner, SaveRoutine routine)
{
    recovery::owner = owner;
    recovery::routine = std::move(routine);
}

void unregisterSaveRoutine(const void* owner)
{
    if (recovery::owner != owner) return;
    recovery::owner = nullptr;
    recovery::routine = nullptr;
}

bool saveRecoveryProject() { return recovery::routine ? recovery::routine() : false; }

}  // namespace Recovery
