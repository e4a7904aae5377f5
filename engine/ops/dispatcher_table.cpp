// The dispatcher's table: the kernel rows of every operator family, joined. Each family keeps its rows in
// engine/ops/<family>/kernels.cpp; a new operator adds its row there and nothing here. A new family adds
// its table to the two lists below.

#include <iterator>

#include "engine/exec/dispatcher_table.h"

extern const MP_KernelSection MP_toneKernelRows;
extern const MP_KernelSection MP_colourKernelRows;
extern const MP_KernelSection MP_mergeKernelRows;
extern const MP_KernelSection MP_tonemapKernelRows;
extern const MP_KernelSection MP_masksKernelRows;
extern const MP_KernelSection MP_aiKernelRows;
extern const MP_KernelSection MP_denoiseHdKernelRows;
extern const MP_KernelSection MP_denoiseKernelRows;
extern const MP_KernelSection MP_smoothKernelRows;
extern const MP_KernelSection MP_artworkKernelRows;
extern const MP_KernelSection MP_structureKernelRows;
extern const MP_KernelSection MP_geometryKernelRows;

// Addresses only, so the list is ready before any other static object is built.
const MP_KernelSection* const MP_kernelFamilies[] = {
    &MP_toneKernelRows,      &MP_colourKernelRows,  &MP_mergeKernelRows,    &MP_tonemapKernelRows,
    &MP_masksKernelRows,     &MP_aiKernelRows,      &MP_denoiseHdKernelRows, &MP_denoiseKernelRows,
    &MP_smoothKernelRows,    &MP_artworkKernelRows, &MP_structureKernelRows, &MP_geometryKernelRows,
};
const int MP_kernelFamilyCount = static_cast<int>(std::size(MP_kernelFamilies));

const MP_KernelSection MP_kernelSections[] = {
    MP_toneKernelRows,     MP_colourKernelRows,  MP_mergeKernelRows,     MP_tonemapKernelRows,
    MP_masksKernelRows,    MP_aiKernelRows,      MP_denoiseHdKernelRows, MP_denoiseKernelRows,
    MP_smoothKernelRows,   MP_artworkKernelRows, MP_structureKernelRows, MP_geometryKernelRows,
};
const int MP_kernelSectionCount = static_cast<int>(std::size(MP_kernelSections));
static_assert(std::size(MP_kernelSections) == std::size(MP_kernelFamilies));
