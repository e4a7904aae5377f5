#pragma once
// Keeping the machine awake during a long job: a systemd-logind inhibitor lock taken over the system
// D-Bus. logind keeps the lock exactly as long as the returned file descriptor is open, so releasing it
// is closing the descriptor, and a crashed job releases it with the process.
#include <string>

namespace platform {

// Takes a "sleep:idle" block lock from org.freedesktop.login1.Manager.Inhibit. Returns the descriptor
// that holds it (>= 0), or -1 with the reason in error when there is no system bus, no logind, or the
// call is refused. The bus address is DBUS_SYSTEM_BUS_ADDRESS when set, else the standard system
// socket. Blocks for at most timeoutMs.
int acquireSleepInhibitor(const char* who, const char* why, std::string& error, int timeoutMs = 3000);

// Closes the descriptor (ignored when negative), which ends the lock.
void releaseSleepInhibitor(int fd);

}  // namespace platform
