#pragma once
// The per-kernel answers of the traits (traits.h, control_traits.h) come from the kernel's row
// (kernel_row.h): whether its controls are neutral, whether it needs the whole image or the processor,
// its border rows, its loop-step factor, its OpenCL pack rule and its control indexes and classes.

#include "engine/exec/kernel_row.h"

namespace kernel_traits {

using KernelTraits = MP_KernelRow;

// The row whose full name ("MP_calcPixel" + its name) equals kernel byte for byte, or nullptr: a name
// that is only the beginning of a listed one, or that continues past it, selects nothing. A null pointer
// is treated as the empty name. A binary search over the dispatcher's name index; any thread may ask.
const KernelTraits* find(const char* kernel);

}  // namespace kernel_traits
