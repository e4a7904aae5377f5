#pragma once
// The compiled table: the operator families' kernel rows (engine/ops/<family>/kernels.cpp), joined in
// dispatcher_table.cpp.

#include "engine/exec/dispatcher.h"

// The families in table order (tone and colour first). MP_kernelFamilies holds the addresses and may be
// read at any time; MP_kernelSections holds copies, ready once static initialisation has run.
extern const MP_KernelSection* const MP_kernelFamilies[];
extern const int MP_kernelFamilyCount;
extern const MP_KernelSection MP_kernelSections[];
extern const int MP_kernelSectionCount;

// The row whose name equals kernelName as a whole (case-sensitive), or null.
const MP_KernelRow* MP_FindKernelRow(const char* kernelName);
