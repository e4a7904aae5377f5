/*
 * Each query looks the operator's name up in the kernel_traits table and reads one field of the
 * row found; a name without a row yields a fixed default, not an error.
 */
#include "engine/exec/control_traits.h"

#include "engine/exec/traits_table.h"

int MP_getMaskingCurveIndex(const char* kernel)
{
    const kernel_traits::KernelTraits* k = kernel_traits::find(kernel);
    // Block 0 is a valid result, so test for -1, not for zero.
    return k ? k->maskingCurve : -1;
}

int MP_getGeometryIndex(const char* kernel)
{
    const kernel_traits::KernelTraits* k = kernel_traits::find(kernel);
    return k ? k->geometryBlock : -1;
}

int MP_getKernelCategory(const char* kernel)
{
    const kernel_traits::KernelTraits* k = kernel_traits::find(kernel);
    // An unlisted name is indistinguishable from a listed category 3 operator.
    return k ? k->category : 3;
}

int MP_isMaskKernel(const char* kernel)
{
    const kernel_traits::KernelTraits* k = kernel_traits::find(kernel);
    return k && k->mask ? 1 : 0;
}

int MP_isMaskRemoveKernel(const char* kernel)
{
    const kernel_traits::KernelTraits* k = kernel_traits::find(kernel);
    return k && k->maskRemove ? 1 : 0;
}

int MP_isToneMappingKernel(const char* kernel)
{
    const kernel_traits::KernelTraits* k = kernel_traits::find(kernel);
    return k && k->toneMapping ? 1 : 0;
}

int MP_isOriginalBlendKernel(const char* kernel)
{
    const kernel_traits::KernelTraits* k = kernel_traits::find(kernel);
    // && binds tighter than ?:, so a null k gives 0 before the field is read.
    return k && k->originalBlend ? 1 : 0;
}
