#pragma once
// Engine settings: process-wide variables with one-line setters and getters. The user interface pushes
// its choices in through the setters; drivers and band workers only read them, between operators
// nothing changes them.

#define MP_CALCMODE_NONE 0
#define MP_CALCMODE_CPU 1
#define MP_CALCMODE_OPENCL_CPU 2
#define MP_CALCMODE_OPENCL_GPU 3

#define MP_SUCCESS 0
#define MP_OUTOFMEMORY -1
#define MP_ZEROPOINTER -2
#define MP_NORESOLUTION -7
#define MP_NOPATH -8

// Worker count of the band launchers, 1..64; set by the engine initialisation.
extern int MP_threadcount;

int MP_UI_GetThreadCount();
void MP_UI_SetThreadCountForTests(int count);  // clamps to 1..64 like the initialisation

int MP_UI_GetCancelCalculation();
void MP_UI_SetCancelCalculation(int cancel);
