#pragma once
// Return codes of the engine's drivers, launchers and run-kernel operation. 0 is success; every failure
// is negative, so callers may test `result != MP_SUCCESS` or `result < 0`. The settings header holds the
// first ones: MP_SUCCESS 0, MP_OUTOFMEMORY -1 (a work or device buffer could not be had), MP_ZEROPOINTER
// -2 (a buffer or record the call needs is missing), MP_NORESOLUTION -7 (a width or height that is not
// positive), MP_NOPATH -8 (a file path that is missing or cannot be used).
#include "engine/core/settings.h"

// The OpenCL device could not run the kernel (the processor takes over).
#define MP_DEVICEFAILED -6
// The user cancelled the run: bands after the cancel were not started, so the destination is partly
// written and must not be used.
#define MP_CANCELLED -9
