#include "engine/exec/traits_table.h"

#include "engine/exec/dispatcher_table.h"

namespace kernel_traits {

const KernelTraits* find(const char* kernel) { return MP_FindKernelRow(kernel); }

}  // namespace kernel_traits
