#pragma once
// Control-index traits and classes of the image operators: which control block holds the masking curve
// and which the geometry control, the list category of the operator docks, and the class tests of the
// post-processing pipeline. Same name match and defaults rule as the execution traits (traits.h); pure
// functions, callable from any thread.

// Control block (0..10) whose six knots give the masking spline, or -1.
int MP_getMaskingCurveIndex(const char* kernel);

// Control block (0..10) of the geometry control (the local shapes), or -1.
int MP_getGeometryIndex(const char* kernel);

// List category 1, 2 or 3 by which the operator docks filter their lists; default 3.
int MP_getKernelCategory(const char* kernel);

// 1 for the 24 mask operators (not the mask-filtered denoise and sharpen kernels).
int MP_isMaskKernel(const char* kernel);

// 1 for the mask-removal operator only; after it the next mask operator starts a new combined mask.
int MP_isMaskRemoveKernel(const char* kernel);

// 1 for the 22 tone-mapping operators.
int MP_isToneMappingKernel(const char* kernel);

// 1 for the operators that blend with the image as it was before the stack.
int MP_isOriginalBlendKernel(const char* kernel);
