#pragma once
// The layer step of a row of pixels at a time, for the loops that blend whole rows.

// The layer step of n pixels (MP_calcLayerMethodOpacity on each): source colours in s, results in e (both
// interleaved RGB, 3 * n floats, not overlapping); e receives the blended, clamped colours. "Normal" and
// the per-channel modes without a pixel-wide term run as plain loops over the channels, compiled for AVX2
// beside the baseline; the results are bit for bit those of the pixel-by-pixel call.
void MP_calcLayerMethodOpacityRow(const float* s, float* e, int n, int mode, float opacity);
