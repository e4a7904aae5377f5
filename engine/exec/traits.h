#pragma once
// Execution traits of the image operators, asked by the run-kernel operation before each run: whether the
// controls are neutral (the run is skipped), whether the kernel needs the whole image, whether it must run
// on the processor, how many rows above and below a stripe it reads, how its loop step is scaled and how
// many pixels one OpenCL pack holds. Kernels are named "MP_calcPixel" + operator and matched by whole,
// case-sensitive equality; an unknown, misspelled, empty or null name gets each trait's default. All
// functions are pure and may be called from any thread.

#include "engine/core/params.h"

// Set once at start-up by the per-kernel device choice (0 or 1), before any operator runs: 1 when the
// processor was measured faster for that kernel.
extern int forceCPU_MP_calcPixelSyntheticExposePicture;
extern int forceCPU_MP_calcPixelColorSpaceConversion;
extern int forceCPU_MP_calcPixelDeNoiseLumHD;
extern int forceCPU_MP_calcPixelHDLumSharpen;

// 1: the operator changes the image and must run; 0: its controls (p and previewscalingfactor of the
// filled record) are neutral. Default 1; a NaN control or a null record counts as active.
int MP_isOperatorActive(const char* kernel, const MP_Params* params);

// 1: the kernel must run over the whole image, never in stripes. Default 0.
int MP_isWholeImageKernel(const char* kernel);

// Non-zero: only the processor implementation may run the kernel. Default 0 (names outside the
// dispatcher); kernels of the dispatcher answer 1 unless listed as OpenCL-capable or flag-driven.
int MP_isForceCPUKernel(const char* kernel);

// Rows above and below an output row that the kernel reads, from p[0][0] and previewscalingfactor.
// Default 500 (MP_MAX_KERNEL_HEIGHT), also for a null record. The caller raises a border below 1 to 1.
int MP_getKernelBorder(const char* kernel, const MP_Params* params);

// Factor of the loop-step divisors (factor * sample rate * 17.5): 0.9 for the wide tone-mapping kernels,
// 1.0 otherwise.
float MP_getLoopstepFactor(const char* kernel);

// The pack rows of the kernel's row (MP_hdPackRows of its pack kind, by the quality slider of control block
// 1); 0 for a kernel without a pack kind, an unknown name (whole-name, case-sensitive match) and a null name
// or record.
int MP_getHDPackFactor(const char* kernelName, const MP_Params* params);

// Pixels of one OpenCL work pack: rows chosen by the border (times unit_kernel_multiplier, widened or
// narrowed by kernel_exponent, replaced by the HD pack rows), clamped to 2..256, times the engine's
// pixels per kernel pack.
int MP_getPixelPerKernelPack(const char* kernel, const MP_Params* params);
