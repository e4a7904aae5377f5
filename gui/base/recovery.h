#pragma once
// The last-chance save of the open project. The window that holds the project registers a routine that
// writes it as the recovery project; the application object, where an exception that escaped an event
// handler ends up, runs that routine without knowing the window. One routine at a time, registered and
// run on the GUI thread.
#include <functional>

namespace Recovery {

// Writes the recovery project; true when one was written.
using SaveRoutine = std::function<bool()>;

// The owner's routine replaces any registered one.
void registerSaveRoutine(const void* owner, SaveRoutine routine);
// Removes the routine when the owner registered the current one (a window that goes clears only its own).
void unregisterSaveRoutine(const void* owner);
// Runs the registered routine; false when there is none.
bool saveRecoveryProject();

}  // namespace Recovery
