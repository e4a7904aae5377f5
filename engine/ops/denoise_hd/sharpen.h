#pragma once
// Band state of the sharpeners (gradient sharpen, kernel sharpen and its local and colour variants) and the
// helpers they share. One record for the three families, filled by a driver before each group of bands.

#include "engine/ops/frame/opframe.h"

struct MP_SharpenState : MP_BandState {
    // Gradient sharpen
    int radius = 0;              // R, half-size of the direction window is max(1, R / 2)
    float strength = 0.0f;       // S of the gradient sharpener, W (per level) of the kernel sharpeners
    float noiseDamping = 0.0f;   // N
    float artefactLimit = 0.0f;  // A
    float colourCorrection = 0.0f;
    unsigned short* output = nullptr;         // sharpened image (work block)
    const unsigned short* direction = nullptr;  // box-smoothed luminance
    // Kernel sharpen
    int step = 1;      // sampling step of the kernel estimate
    float typ = 0.0f;  // c: grey plane (0) .. detail mask (1) in the estimate
    int channel = 0;   // colour variant: the channel corrected
    const unsigned short* mask = nullptr;     // detail mask
    const unsigned short* sourceCopy = nullptr;
    float* kernel = nullptr;         // (2 * 50 + 1)^2 taps, row dy, column dx, centre at (50, 50)
    int* weights = nullptr;          // integer taps, same layout
    int* rowFirst = nullptr;         // per kernel row the first and last column with a positive weight
    int* rowLast = nullptr;
    float noiseWeight = 0.0f;        // S of the noise table
    int patch = 0;                   // local kernel: patch half-size
};

// Entries [first_row, end_row) of MP_sharpenNoiseTable from the state's noiseWeight.
void MP_calcSharpenNoiseTableBand(TaskFuncParams t);
// The layer method and the shapes over the state's source (the unsharpened copy) with the state's
// destination (the sharpened image) as the result, written to the destination.
void MP_calcKernelSharpenBlendBand(TaskFuncParams t);
