#pragma once
// Return codes of the engine's functions: 0 for success, negative for a failure.

#define MP_SUCCESS 0
#define MP_OUTOFMEMORY -1
#define MP_ZEROPOINTER -2
#define MP_NORESOLUTION -7
#define MP_NOPATH -8
