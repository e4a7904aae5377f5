#pragma once
// Fusion of an exposure series into one 16-bit picture: the per-pixel normalisation of the exposures'
// merge weights and the multi-resolution blend of the exposures with them.
//
// Images are the engine's RGB48 (three unsigned 16-bit samples per pixel, rows without gaps); weight
// planes hold one unsigned 16-bit value per pixel, rows without gaps. Every function runs its row bands
// on the default task list and waits for them; results do not depend on the number of bands. Work
// memory is kept between runs and reused by a run of the same size or smaller. None throws.
#include <cstdint>

// Exposures a fusion takes at most.
#define MP_FUSION_MAXEXPOSURES 64

// ---- Weight normalisation

// Per pixel and exposure k: w_k = weightmaps[k] (a weight map as the merge operators write it,
// 1..65535; a null plane counts as 65535 everywhere) x globalweights[k] (>= 0; 0 for an inactive
// exposure; a null array counts as 1 for every exposure; NaN and negative values count as 0) x the
// de-ghost factor of deghostmaps[k] (a de-ghost map, -32767..32767, read through the map response table
// MP_mapGainLUT as MP_DeGhostFactor of engine/ops/merge/deghost.h, 0..2 with 1 for "no correction" and
// 0 below 1/1024; a null array or a null entry counts as 1). The caller builds the table
// (MP_BuildMapIntensityTable) before.
//
// normalized[k] receives 65535 x w_k / sum_j w_j, rounded, with the rounding remainder given to the
// exposure of the largest share, so the planes of one pixel sum to exactly 65535. Where every w_k is 0
// the reference exposure takes 65535 and the others 0. normalized[k] may be weightmaps[k] (in place).
//
// count 1..MP_FUSION_MAXEXPOSURES, reference 0..count - 1.
// Returns MP_SUCCESS; MP_ZEROPOINTER without weightmaps or normalized arrays, or without a normalized
// plane; MP_NORESOLUTION for a size not above 0, a count or reference out of range (nothing is written).
int MP_NormalizeMergeWeights(int width, int height, int count, const uint16_t* const* weightmaps,
                             const float* globalweights, const int16_t* const* deghostmaps, int reference,
                             uint16_t* const* normalized);

// ---- Quality measures of exposure fusion

// How the quality measures of exposure fusion enter a frame's weight. Per pixel of frame k
//   w_k = O_k^rating x (C_k + 0.002)^contrast x (S_k + 0.002)^saturation x E_k^exposedness
// with O_k the frame's weight map / 65535 (the HDR operator's rating of the frame), C_k the absolute
// response of the 3 x 3 Laplacian (0 1 0, 1 -4 1, 0 1 0) to the frame's grey (R + G + B) / 3 (0..1,
// neighbours outside the frame repeat the edge), S_k the standard deviation of the pixel's three
// channels (0..1) and E_k the product over the channels of the well-exposedness
//   e(z) = (exp(-(z - 0.5)^2 / (2 sigma^2)) - e0) / (1 - e0), e0 = exp(-1 / (8 sigma^2)),
// the paper's Gaussian lowered so that it reaches 0 at z = 0 and z = 1: a clipped sample counts for
// nothing. The small floors keep a flat or grey patch rated by its exposure. Exponents 0 leave a measure
// out (the all-zero record leaves the operator's map alone).
struct MP_FusionQuality {
    float contrast;
    float saturation;
    float exposedness;
    float rating;
    float sigma;      // width of the well-exposedness curve; 0 or less: 0.2
    float smoothing;  // the shares are smoothed by two box passes of this radius, a fraction of the
                      // larger side (0: not smoothed); their sum stays 65535
};

// The measures at the HDR operator's controls, fractions 0..1 as the dock's sliders hold them. All
// exponents start at 1 and sigma at 0.2, as in the paper. smoothing ("Glättung") lowers the contrast
// exponent to 1 - 0.8 x smoothing and smooths the shares over 0.05 x smoothing of the larger side: a
// softer blend that prefers the frame with the most local contrast less and follows its detail less
// closely. denoise ("Entrauschung") raises every exponent to 1 / (1 + 3 x denoise): the weights grow more
// alike and more frames are averaged, which lowers their noise. Values outside 0..1 take the end.
MP_FusionQuality MP_FusionQualityFromControls(float denoise, float smoothing);

// MP_NormalizeMergeWeights with each frame's map first combined with the quality measures of its image
// (images[k], RGB48, width x height) as quality says. quality null, or images null: the maps as they are.
// A null image with quality set is refused (MP_ZEROPOINTER).
int MP_NormalizeFusionWeights(int width, int height, int count, const uint16_t* const* images,
                              const uint16_t* const* weightmaps, const float* globalweights,
                              const int16_t* const* deghostmaps, int reference, const MP_FusionQuality* quality,
                              uint16_t* const* normalized);

// ---- Multi-resolution exposure fusion

// Pyramid levels a fusion of width x height uses when asked for 0 levels: down to a top level of at
// most 4 pixels on its shorter side (at least 1 level, at most 16).
int MP_FusionLevels(int width, int height);

// Blends count exposures (RGB48) with their normalised weight planes (from MP_NormalizeMergeWeights: the
// planes of a pixel sum to 65535) into destination (RGB48): the Laplacian pyramid of every exposure is
// weighted level by level with the Gaussian pyramid of its weight plane, the weighted levels are summed
// into one result pyramid and the result pyramid is collapsed. Pyramids use the 5-tap binomial kernel
// (1 4 6 4 1) / 16 with edges repeated; level l + 1 is (w + 1) / 2 x (h + 1) / 2 of level l. levels
// 1..16, or 0 for MP_FusionLevels; with 1 level the result is the per-pixel weighted mean. Samples are
// rounded and kept to 0..65535. destination may not be one of the images.
//
// Work memory: the half-size level of every exposure in 16 bits (a quarter of the exposures' own size)
// and about 6.5 x W x H bytes for the result pyramid above full size and the reduced levels of one
// exposure and its weights. The full-size level is never stored: the last pass reads the exposures
// again and writes the destination row by row.
//
// count 1..MP_FUSION_MAXEXPOSURES.
// Returns MP_SUCCESS; MP_ZEROPOINTER for a missing array, image, plane or destination; MP_NORESOLUTION
// for a size not above 0, a count or level number out of range; MP_OUTOFMEMORY when the work memory
// cannot be had (the destination is then untouched).
int MP_FuseExposures(int width, int height, int count, const uint16_t* const* images,
                     const uint16_t* const* weights, int levels, uint16_t* destination);

// Releases the fusion's and the normalisation's work memory (the next run allocates it again).
void MP_FreeFusionBuffers();
