#pragma once
// Processor drivers of the denoise and repair operators, each named by its kernel name and with the
// MP_KernelDriver signature (engine/exec/kernel_row.h): width, height, 16-bit RGB source and destination
// (may be the same image), bytes per pixel in and out (6 and 6), the parameter record. They return
// MP_SUCCESS; MP_OUTOFMEMORY when their work memory cannot be had (the destination is then untouched); or
// MP_CANCELLED when the engine's cancel flag stopped their bands (the destination is then partly written
// and must not be used).

struct MP_Params;

// ---- Min-max denoise (minmax.cpp)

// Scales the three channels of a pixel by one factor that pulls its 14-bit luminance towards the mean of
// its 3 x 3 neighbourhood, fully where the neighbourhood is flat and less the larger its spread: slider 0
// the strength, curve 1 the masking curve over the luminance, layer 2, shapes 3. Reads neighbourhoods only
// from a luminance plane made before any pixel is written and uses no engine scratch buffer, so a caller
// may pass the scratch buffer as destination. Fills MP_curveTable2 (masking) and MP_curveTable (ratios).
int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);

// The same denoise for a record without blend, opacity below 100 or shapes, giving only the 14-bit
// luminance of its result (MP_calcLuminanceBand of the record) in `plane` (width x height); the denoised
// image itself is never written. MP_ZEROPOINTER for a record that blends (nothing is done).
int MP_calcDeNoiseMinMaxLuminance(int width, int height, unsigned short* source, unsigned short* plane,
                                  MP_Params* params);

// ---- Sharpen (sharpen.cpp)

// Stretches each pixel's luminance inside the luminance range of its 3 x 3 neighbourhood and scales the
// channels by the one gain: slider 0 the strength, curve 1 the masking curve, layer 2, shapes 3. The
// luminance plane lives in the engine scratch buffer; fills MP_curveTable2.
int MP_calcPixelSharpen(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                        int destinationBpp, MP_Params* params);
// The building block of the passes after a tone mapper: p[0][0] the strength c, p[1][0] the weight J of
// the neighbourhood range (0..1.5), block 2 local shapes. No masking curve and no layer blend.
int MP_calcPixelSubSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Average denoise (average.cpp)

// Blends each pixel with the mean of its 3 x 3 neighbourhood, the more the closer the neighbours'
// luminance lies to its own: slider 0 the softness (exponent of the weight table), curve 1 the masking
// curve, layer 2, shapes 3. Works in the engine scratch buffer; fills MP_curveTable (weights) and
// MP_curveTable2 (masking).
int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);
// The building block of the passes after a tone mapper: p[0][0] the amount f, p[1][0] the share a of the
// mean, block 2 local shapes. Results are held to 0..65535.
int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Median denoise (median.cpp)

// Mixes each channel with the median of its 3 x 3 neighbourhood: slider 0 the share of the median, curve 1
// the masking curve over the pixel's luminance, layer 2, shapes 3. Rows beyond the image repeat the edge
// row, columns the edge column (panorama mode: the other side's). Works in the engine scratch image;
// fills MP_curveTable2.
int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Colour-cloud, banding and colour noise removal (colordenoise.cpp)

// Replace a pixel's colour by the luminance-guided mean of its footprint where the neighbourhood is flat
// in luminance: slider 0 the radius (r = p * 500 * preview scale * unit multiplier, stepped every
// loopstep + r / cpu_loopstep_mulitplier pixels over the record's lx; colour noise: p * 50 / 3 * ..., in
// steps of 4), slider 1 the strength (colour noise: the intensity), curve 2 the masking curve, layer 3,
// shapes 4. Colour clouds restore the pixel's luminance, banding does not; colour noise takes the mean at
// the pixel's own luminance. Direct callers fill lx for the radius first. They work in the engine scratch
// image (source and destination may be one image) and fill MP_curveTable, MP_curveTable2 and
// MP_curveTable3.
int MP_calcPixelColorClouds(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelDeNoiseColor(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Erode and dilate (morphology.cpp)

// Soft morphology in 3 x 3 passes: each pixel moves towards the mean of the window pixels darker (erode)
// or brighter (dilate) than it, weighted exp(-kappa (dx^2 + dy^2)), kappa = (slider 1 * 1.96 + 1) / 2, by
// the masking curve 2 at its luminance. Slider 0 gives F = 10 p: trunc(F) full passes and one of strength
// F - trunc(F). Layer 3, shapes 4; columns wrap in panorama mode, rows outside the image are left out.
// Works in a luminance plane and a working image of its own and the engine scratch image; fills
// MP_curveTable2.
int MP_calcPixelErode(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                      int destinationBpp, MP_Params* params);
int MP_calcPixelDilate(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                       int destinationBpp, MP_Params* params);

// ---- Floyd-Steinberg dither (dither.cpp)

// Requantises every channel to Q = (1 - slider 0^0.001) * 65503 + 32 levels and spreads the error to the
// right and lower neighbours (7, 3, 5, 1), each share scaled by the neighbour's own value / 16384. One
// thread walks the image; the errors gather in the engine scratch image. Layer 1, shapes 2.
int MP_calcPixelDitherFS(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                         int destinationBpp, MP_Params* params);

// ---- Colour and sky smoothing (colorsmooth.cpp)

// Edge-preserving smoothing where the neighbourhood's colour points the way of colour 2: over the footprint
// walk (Gaussian spatial weights, range weight 1 / (|d| / 65535 + 0.05)) the pixel keeps the weighted mean
// of (|d| / 65535)^sigma of itself (sigma = (slider 1 * 0.999 + 0.001) * 2) and takes the rest from the
// mean colour; the result is mixed in by (1 - delta / 3)^24, delta the channel distance of the target's
// and the mean's unit vectors. Slider 0 the radius (r = p * 500 * preview scale * unit multiplier, over
// the record's lx), layer 3, shapes 4. Works in the engine scratch image and a luminance plane; fills
// MP_curveTable, MP_curveTable2 and MP_curveTable3.
int MP_calcPixelColorSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelSkySmooth(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Gap-fill denoise (gapfill.cpp)

// Repairs isolated outliers in N = trunc(slider 1 * 9 + 0.1) + 1 passes (1..10): a pixel whose 3 x 3
// neighbourhood deviates from its 14-bit luminance by less than Tj = (N - j) / N * slider 0 but at least
// min(Tj / 4, 0.02) becomes the per-channel median mixed with the mean by Sj = (N - j) / N * slider 2.
// Curve 3 the masking curve (each pass), layer 4, shapes 5. Passes alternate between the engine scratch
// image and a block of its own; fills MP_curveTable2.
int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Variance and iterative denoise (variance.cpp)

// Edge-preserving image smoothing over the record's footprint with r = slider 0 * 50 * preview scale *
// unit multiplier (at least 1) at every offset, sharpness exponent slider 1 * 0.999 + 0.001; curve 2,
// layer 3, shapes 4. Works in the engine scratch image; fills MP_curveTable, MP_curveTable2, MP_curveTable3.
int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params);
// One variance run (radius slider 0, sharpness slider 2, curve 3) followed by N = trunc(slider 1 * 9 + 1)
// min-max passes (1..10) of strength v (1 - j / N), v = 0.99 * slider 2, then the blend of layer 4 and
// shapes 5 over the source. MP_OUTOFMEMORY, nothing written, when its work memory or the variance run's
// memory cannot be had.
int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params);
// Test switch: with it on, the variance run inside iterative denoise finds its work memory refused.
void MP_DeNoiseIterativeRefuseVarianceMemory(bool on);

// ---- Flatten and recover (flatten.cpp)

// Flatten: scales each pixel's colour so its luminance moves to the local mean where the neighbourhood is
// flat (kept share T[16 D], T[i] = i^(0.01 + 1.49 slider 1), D the mean absolute deviation), over the
// footprint lattice of r = slider 0 * 50 * ...; curve 2, layer 3, shapes 4. The luminance plane lives in the
// engine scratch buffer; writes the destination directly.
int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);
// Recover: the source is the reference (the image before the stack), the destination the current image,
// read before it is written. Where the current image shows structure each channel moves towards the
// reference luminance ratio by slider 1; footprint step 4, curve 2, layer 3, shapes 4. Works in the engine
// scratch image.
int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Gradient sharpen and soften (gradient.cpp)

// Local contrast (radius 50 * preview scale, strength slider 1 for sharpen and 0 for soften, curve 4) run
// on a copy of the record and mixed into the source by slider 2 times the gradient plane's edge strength
// (sharpen) or flatness (soften), whose power exponent follows slider 1 ("Konturen"); layer 5, shapes 6.
// The caller's record stays as it was.
int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelGradientSoften(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Doppler (doppler.cpp)

// Each pixel becomes the mean of its (2R + 1)^2 window weighted by |luminance difference| times a spatial
// weight, R = trunc(slider 0 * 9 + 1.01); slider 1 the spatial shape; curve 2, layer 3, shapes 4. Works in
// the engine scratch image; fills MP_curveTable2.
int MP_calcPixelDoppler(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                        int destinationBpp, MP_Params* params);

// ---- Artefact removal (artifacts.cpp)

// Multi-scale box smoothing (slider 0 the weight of the large boxes, slider 1 the level count 1..9),
// pulled back where the brightness spreads, then re-quantised to Q = (1 - slider 2^0.001) * 65521 + 14
// levels with a flatness-weighted error diffusion on one thread. Layer 3, shapes 4.
int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params);
