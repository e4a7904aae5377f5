#pragma once
// The compiled name table, one section per operator family (dispatcher_table.cpp).

#include "engine/exec/dispatcher.h"

struct MP_KernelSection {
    const MP_KernelEntry* entries;
    int count;
};

extern const MP_KernelSection MP_kernelSections[];
extern const int MP_kernelSectionCount;
