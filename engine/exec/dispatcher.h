#pragma once
// Processor dispatcher: runs an image operator by its kernel name ("MP_calcPixel" + the operator's name)
// through the driver that bears that name. Images are interleaved 16-bit RGB, rows without gaps; every
// caller passes 6 bytes per pixel. Source and destination may be the same buffer (most runs are in place).

#include "engine/exec/kernel_row.h"

// Stores the progress target (code, base, scale) first, whatever happens next; returns MP_ZEROPOINTER
// when the source, the destination, the record or the name is missing; otherwise runs the driver whose
// name equals kernelName as a whole (case-sensitive) and returns its result unchanged. A name with no
// driver returns 0 and leaves the destination as it was.
// A control that is not a number takes its lower end, 0 for every stored control (sliders, positions,
// colours and curve knots are stored as 0..1, layer and shape entries count from 0): the driver runs on a
// copy of the record with such controls at 0, and the caller's record stays as it was.
int MP_calcKernelCPU(const char* kernelName, int width, int height, unsigned short* source,
                     unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                     MP_Params* params, int progressCode, float progressBase, float progressScale);

// Sets every control of the record (the blocks p) that is not a number to 0; returns how many there were.
int MP_ZeroNaNControls(MP_Params* params);

// 1 when a control of the record is not a number.
int MP_HasNaNControl(const MP_Params* params);

// A kernel's row as the dispatcher hands it out: name, driver (null while not written) and the other facts.
using MP_KernelEntry = MP_KernelRow;

// The rows in table order, with the drivers the dispatcher holds (test replacements included).
int MP_GetKernelTableSize();
MP_KernelEntry MP_GetKernelTableEntry(int index);  // {nullptr, nullptr} outside 0..size-1

// The driver the dispatcher runs for this name; null for an unknown or pending name.
MP_KernelDriver MP_FindKernelDriver(const char* kernelName);

// Tests only: replaces the driver of a name the table lists (null makes it pending again and re-arms its
// one log line). Returns 1 when the name is in the table, 0 otherwise (nothing changes).
int MP_SetKernelDriverForTests(const char* kernelName, MP_KernelDriver driver);
