#pragma once
// Colour lattice LUTs: a lattice of n x n x n RGB float entries (nominally 0..1). Entry (r, g, b) lies at
// float index 3 x (b x n x n + g x n + r), red fastest (the order of ".cube" files); index k of an axis
// stands for the value k / (n - 1). Two routines work on lattices: the application of a lattice to an
// RGB48 image by trilinear interpolation (optionally followed by a layer blend), and the colour grading
// of the LUT module computed once per lattice point instead of once per pixel.
//
// Both run in bands on the task pool and wait for them; they must not run while another band-parallel
// engine routine runs (one operator at a time).

#include <cstdint>

#include "engine/core/tasks.h"

// Lattice sizes the engine accepts. A size read from a file is checked against them before anything is
// allocated: n = 256 is 201 MB of floats.
#define MP_LUT_MIN_SIZE 2
#define MP_LUT_MAX_SIZE 256

// Floats of a lattice of size n (3 n^3, computed in 64 bits), or 0 when n is outside 2..256.
int64_t MP_LUTLatticeFloats(int n);

// A lattice of size n, uninitialised; null when n is outside 2..256 (refused before allocating) or the
// memory is not there. Release it with MP_FreeLUTLattice.
float* MP_AllocLUTLattice(int n);
void MP_FreeLUTLattice(float* lattice);

// Replaces every pixel of the RGB48 image by its trilinear lattice lookup, in row bands (one per worker).
// With a layer mode above 0 the looked-up colour is then laid over the pixel's own colour with
// MP_calcLayerMethod (no opacity). Each channel is clamped to 0..1 and stored as trunc(v x 65535), so an
// identity lattice can lower a sample by 1. Prints "%11.4f ms MP_calcLUTtoImage \r\n" when verbose.
// Returns MP_SUCCESS, MP_ZEROPOINTER for a missing image or lattice, MP_NORESOLUTION for a width or
// height that is not positive or a lattice size outside 2..256 (the image is left as it is).
int MP_calcLUTtoImage(int width, int height, int n, const float* lattice, int layer, uint16_t* image);

// ---- Colour grading over a lattice

// Grading values k0..k57, all fractions 0..1 (slider positions) except k26, the colour model of the hue
// ranges as a whole number (0 HSL, 1 HSV). In the order of the LUT area's controls:
//   k0 brightness, k1 contrast, k2 saturation (neutral 0.5); k3 lightness compression towards middle grey
//   (0); k4 white level (1), k5 black level (0); k6 brightness of dark colours, k7 of bright midtones
//   (0.5); k8..k13 whole image: red, green, blue balance, temperature, hue rotation on the RGB wheel, hue
//   rotation on the painter's wheel (0.5, temperature 0.35385185); k14..k19 the same six for the
//   shadows, k20..k25 for the highlights; k26 colour model; k27..k50 six hue ranges (red, yellow, green,
//   cyan, blue, magenta), each hue shift, saturation, lightness, contrast (0.5); k51..k57 protection of
//   bright colours, midtones, dark colours, saturated colours, skin, sky, green vegetation (0).
// A step runs only when one of its values differs from its neutral value by more than 0.001.
#define MP_LUT_GRADING_VALUES 58
#define MP_LUT_NEUTRAL_TEMPERATURE 0.35385185f

// Fills k[0..57] with the neutral values (k26 = 1, HSV).
void MP_setLUTGradingNeutral(float* k);

// Fills the output lattice from the input lattice: each point's colour is pulled towards the input
// entry by sqrt(strength), graded with k[0..57], and the change against the point colour is scaled by
// sqrt(strength) again; every channel is clamped to 0..1. Strength 0 gives the identity lattice. The n
// blue planes are split into one band per worker. Prints "%11.4f ms MP_calcLUTtoLUTCalc \r\n" when
// verbose. Returns MP_SUCCESS, MP_ZEROPOINTER for a missing lattice or value array, MP_NORESOLUTION for a
// size outside 2..256. Input and output must be different lattices.
int MP_calcLUTtoLUTCalc(int n, const float* input, float* output, float strength, const float* k);

// Band worker of MP_calcLUTtoLUTCalc over blue planes first_row .. end_row - 1 (started only by it).
void MP_calcLUTtoLUTCalcBand(TaskFuncParams t);
