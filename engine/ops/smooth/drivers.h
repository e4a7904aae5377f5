#pragma once
// Processor drivers of the smoothing, blur and glow operators, each named by its kernel name and with the
// MP_KernelDriver signature (engine/exec/kernel_row.h): width, height, 16-bit RGB source and destination
// (may be the same image), bytes per pixel in and out (6 and 6), the parameter record. They return
// MP_SUCCESS; MP_OUTOFMEMORY when their work memory cannot be had (the destination is then untouched); or
// MP_CANCELLED when the engine's cancel flag stopped their bands (the destination is then partly written
// and must not be used).

struct MP_Params;

// ---- Local contrast (localcontrast.cpp)

// Pushes every pixel's luminance away from an edge-preserving local mean of the luminance (or, below a
// quarter of the strength slider, towards it) and scales its channels by the ratio of new to old
// luminance. Mean and luminance come from a min-max denoised copy, and a detail mask keeps flat areas
// quiet. Slider 0 the radius (r = p * 500 * preview scale * unit multiplier, at most 500, sampled every
// loopstep + r / cpu_loopstep_mulitplier pixels over the record's footprint lx), slider 1 the strength,
// curve 2 the masking curve over the denoised luminance, layer 3, shapes 4. The denoised copy lives in the
// engine scratch buffer. Leaves the progress target at the second half of its range, and prepares the
// shapes of block 4 in the record it is given.
int MP_calcPixelLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);

// The same with the caller's work images (width x height each): the detail mask plane (16-bit), the
// artefact weight image (RGB48; null leaves the artefact weights out) and the denoised image (RGB48).
// Reports no progress of its own and leaves the progress target as it was; uses no engine scratch buffer.
// MP_OUTOFMEMORY for a missing mask plane or denoised image (nothing is done) or when its luminance plane
// cannot be had.
int MP_calcLocalContrastBuf(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params, unsigned short* maskPlane,
                            unsigned short* artefactWeights, unsigned short* denoised);
