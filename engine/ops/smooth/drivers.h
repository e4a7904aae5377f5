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

// ---- Channel and edge-preserving image smoothing (bilateral.cpp)

// Mixes each channel with its bilateral mean over the record's footprint (spatial Gaussian of sigma r,
// range weight 1 / (|luminance difference| / 65535 + 0.05)): slider 0 the radius (r = p * 500 * preview
// scale * unit multiplier, stepped every loopstep + r / cpu_loopstep_mulitplier pixels), sliders 1..3 the
// red, green and blue amounts, layer 4, shapes 5. Fills MP_curveTable.
int MP_calcPixelChannelSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);
// Mixes the pixel with the same bilateral mean by 1 - s, s the weighted mean of (|difference| / 65535)^e
// over the footprint, so edges keep their detail: slider 0 the radius, slider 1 the sharpness (e = 0.002
// at 0 keeps almost everything, 2 at 1 gives the mean), curve 2 the masking curve over luminance, layer 3,
// shapes 4. Direct callers fill lx for the radius first. Fills MP_curveTable, MP_curveTable2 and
// MP_curveTable3.
int MP_calcPixelImageSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Focus blur (focus.cpp)

// Keeps the pixel's share P = g^4 / (d^2 + g^2)^2 of itself and takes the rest from a bilateral mean, d
// the distance from the centre in shorter image sides: slider 0 the blur radius (as channel smoothing,
// without panorama wrap), slider 1 the sharp zone g = 2 - 1.99 (1 - p)^0.33, position 2 the centre, layer
// 3, shapes 4. Fills MP_curveTable.
int MP_calcPixelFocus(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                      int destinationBpp, MP_Params* params);

// ---- Image bloom (bloom.cpp)

// Mixes a squared glow colour, made from the footprint's mean luminance and tinted by a colour
// temperature, into bright areas: slider 0 the radius, slider 1 the strength (b = p / 2), slider 2 the
// temperature (K = p * 15500 + 1000), curve 3 the masking curve, layer 4, shapes 5. Writes the destination
// directly (neighbourhoods come from its luminance plane). Fills MP_curveTable2.
int MP_calcPixelImageBloom(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Gauss smoothing (gauss.cpp; the velvet smoothing's band workers are in velvet_bands.h)

// The image blurred by four box passes of total radius R = min(width, height) * p^1.3 * 0.48 (slider 0),
// layer 1, shapes 2; R below 4 leaves the image as it is. The colour variant keeps the source's lightness
// and takes hue and saturation sqrt(Ss * Sb) from the blur. The blur lives in the engine scratch image;
// MP_OUTOFMEMORY (nothing written) when it or the blur's work image cannot be had.
int MP_calcPixelGaussSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelGaussSaturationSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                                      int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Directional blur and sharpening (directional.cpp)

// Averages the source along a segment a quarter as long as the line of control 1 (x1, y1, x2, y2 as
// fractions of width and height), centred on each pixel, with at most 500 * preview scale samples: the
// blur mixes a glow into the mean by slider 0, the sharpening pushes the pixel away from the mean by
// slider 0. Curve 2 the masking curve, layer 3, shapes 4. Whole image in one call; works in the engine
// scratch image; fills MP_curveTable2 (and MP_curveTable for the sharpening).
int MP_calcPixelDirBlur(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                        int destinationBpp, MP_Params* params);
int MP_calcPixelDirSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);
