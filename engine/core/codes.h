#pragma once
// Return codes of the engine's functions: 0 for success, negative for a failure.

#define MP_SUCCESS 0
#define MP_OUTOFMEMORY -1
#define MP_ZEROPOINTER -2
#define MP_NORESOLUTION -7
#define MP_NOPATH -8
// The OpenCL device could not run the kernel (the processor takes over).
#define MP_DEVICEFAILED -6
// The user cancelled the run: bands after the cancel were not started, so the destination is partly
// written and must not be used.
#define MP_CANCELLED -9
