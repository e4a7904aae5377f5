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

// ---- Gauss aura (aura.cpp)

// Darkens the source by v^k (k = 1 + 3 * slider 2) and screens a box-blurred copy over it, mixed in by
// slider 1: slider 0 the blur radius (R = min(width, height) * p^1.3 * 0.48, in two box passes), layer 3,
// shapes 4. The blurred image and the blur's work image live in the engine scratch buffer (12 bytes a
// pixel). MP_OUTOFMEMORY, nothing written, when they or the blur's memory cannot be had. Fills
// MP_curveTable.
int MP_calcPixelGaussAura(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params);
// The same for the direct callers (the artwork styles run it in place).
int MP_calcGaussAura(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                     int destinationBpp, MP_Params* params);
// The same with `passes` box passes and the caller's blurred and work images (width * height RGB48 each);
// MP_OUTOFMEMORY, nothing written, for a missing one. The Entry form is the one the tone mappers call.
int MP_calcGaussAuraBuf(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBpp, int destinationBpp, MP_Params* params, unsigned short* blurred,
                        unsigned short* work);
int MP_calcGaussAuraBufEntry(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params, unsigned short* blurred,
                             unsigned short* work);
// The scratch-buffer form with `passes` box passes.
int MP_calcGaussAuraPasses(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Horizontal and vertical blur (axisblur.cpp)

// One box pass along rows (columns) of radius trunc(|x2 - x1| * width / 8) (|y2 - y1| * height / 8) from the
// line of control 1, with a glow min(1, 0.707 (b^2 + src^2)) mixed in by slider 0; curve 2 the masking
// curve, layer 3, shapes 4. Edges repeat the edge pixel, also in panorama mode. The blur lives in the
// engine scratch image; fills MP_curveTable2.
int MP_calcPixelHorBlur(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                        int destinationBpp, MP_Params* params);
int MP_calcPixelVerBlur(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                        int destinationBpp, MP_Params* params);

// ---- Radial blur (radialblur.cpp)

// Spins the image around its centre: each pixel averages c = trunc(slider 0 * 200 * preview scale) samples
// on its circle, turning by 0.002 A / preview scale radians per sample (A = (0.5 - slider 1) * 2 pi);
// samples outside the image are skipped, and a pixel without one keeps its source. Layer 2, shapes 3.
// Works in the engine scratch image; fills MP_curveTable with the sine table.
int MP_calcPixelRadialBlur(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Soft relief (relief.cpp)

// Shades the image as a relief of its smoothed luminance lit from position 4 (light direction
// ((x - 0.5) 0.95, (y - 0.5) 0.95, 0.1)) and tints it towards colour 5 by slider 3: slider 0 the slope
// radius (R = p * 50 * preview scale * unit multiplier, over the record's footprint lx), slider 1 the
// shading exponent (e = 1.5 p + 0.001), slider 2 the smoothing of the height field (wrapping at every
// edge), layer 6, shapes 7. The height field lives in the engine scratch image; fills MP_curveTable.
int MP_calcPixelSoftRelief(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Neon light (neon.cpp)

// Areas whose colour direction matches colour 3 glow in that colour: a mask of the match (a^4, a =
// max(0, 0.6 - D) / 0.6, D the largest channel difference of the normalised colours), box-blurred in two
// passes of total radius max(max(width, height) (slider 1 * 0.1 + 0.025) * 0.48 - 1, 2) (wrapping in
// panorama mode), times the gain 5 * slider 0, is added over the source darkened by v^k (k = 10 * slider
// 2^2 + 1). Layer 4, shapes 5. Mask and blur live in the engine scratch buffer; fills MP_curveTable.
int MP_calcPixelNeonLight(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Tilt-shift blur (tiltshift.cpp)

// Keeps a band along the line of control 3 sharp and blurs with the distance d from it (in fractions of
// width and height): M = min(2 d, 1)^e_s (e_s = 3.99 * slider 1 + 0.001) mixes the footprint mean into the
// pixel three times; then every channel goes through (ln(1 + v) / ln 2)^e_c, rescaled to the old channel
// sum (slider 2: e_c = 2.5 p below 0.5, 10 (p - 0.375) above). Slider 0 the radius (r = p * 500 * preview
// scale * unit multiplier, stepped every loopstep + r / cpu_loopstep_mulitplier pixels over the record's
// lx), layer 4, shapes 5. Works in the engine scratch image; fills MP_curveTable and MP_curveTable2.
int MP_calcPixelTiltShift(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params);

// ---- Bokeh blur and bokeh light (bokeh.cpp)

// Blur with the shape of a lens aperture: the shape is the high byte of the green channel of texture slot
// 68 + trunc(slider 0 * 31 + 0.05) (blur) or 660 + trunc(slider 0 * 17 + 0.05) (light), RGB48 or 8-bit,
// turned by slider 2 and, while a video plays, by 0.06 .. 0.10 turns a second of its own. It is gathered
// over the image reduced to t = slider 5 * 0.2 + 0.3 of each side, kernel size texture width * slider 1 *
// preview scale * 5 * t, every sample weighted by the shape's density and a power of its luminance (slider
// 3). The blur replaces the image by the enlarged result with saturation (1 - slider 4) * 2 - 1 towards
// grey; the light darkens the source by v^(1.5 L + 1) and adds the result as light by L = slider 3. Layer 6,
// shapes 7 (which also shrink the aperture). MP_OUTOFMEMORY, nothing written, for an empty slot or missing
// work memory; an image too small to reduce comes back unchanged. Works in the engine scratch buffer and
// blocks of its own; fills MP_curveTable (and for the light MP_curveTable2 and MP_curveTable3).
int MP_calcPixelBokehBlur(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelBokehLight(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params);
// The gather mask of a turned shape (texWidth x texHeight RGB48): the green channel's high byte, turned by
// 180 degrees; per mask row the first (left) and last (right) column of density 9 or more, texWidth and 0
// for a row without one.
void MP_calcBokehShapeMask(const unsigned short* turned, unsigned char* mask, int* left, int* right, int texWidth,
                           int texHeight);
// The turn control of shape `shape` (0-based) of the blur (light 0) or the light (1) for the angle control:
// A = 1 - fmod(1 - angle - 0.0166 + video seconds * speed, 1) - 0.0166, the speed (0.06 .. 0.10 turns a
// second) drawn once per shape from a fixed seed of the engine's generator, which it reseeds. At the start
// of a video A is the angle control.
float MP_bokehTurn(int shape, int light, float angle);
// Test switch of the bokeh gather: 0 (the start value) takes the sum over runs of one density or the loop
// over every sample, whichever is cheaper for the kernel; 1 always the sample loop, 2 always the runs.
void MP_BokehSetGatherMode(int mode);

// ---- Glow family (glowfield.cpp, kirlian.cpp, fire.cpp, smoke.cpp, softkirlian.cpp) and vignette
// compensation (vignette.cpp)
//
// The five glow operators build a glow field of a working image over the record's footprint lx (radius
// max(1, preview scale * 25 * unit multiplier)) and trace along it; they reseed the engine generator at a
// fixed value on every call, so every frame of a video gets the same pattern. Scatter streaks add into a
// 64-bit fixed-point accumulator, so results are the same for every thread count. MP_OUTOFMEMORY, with
// the destination and the source untouched, when a work block (the transposition blocks included) or the
// pre-pass fails.

// Streaks from every contrasted pixel of an edge-preserving softened copy (sharpness slider 0) added onto
// it: slider 1 length, 2 glow, 3 weight of the softened image, 4 direction ("Basis", 0.5 no movement), 5
// cohesion, 6 turbulence, colour 7 the tint, layer 8, shapes 9.
int MP_calcPixelKirlian(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                        int destinationBpp, MP_Params* params);
// Flames rising from the contours of a local-contrast copy, normalised, added onto the image and once more,
// blurred, as an aura: slider 0 field smoothing, 1 length, 2 heat, 3 aura, 4 wind, 5 cohesion, colour 7 the
// tint, layer 8, shapes 9 (which scale the flame lengths).
int MP_calcPixelFire(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                     int destinationBpp, MP_Params* params);
// Smoke wisps rising in a seeded swirl field; their blurred density mixes colour 7 over the image: slider
// 0 field smoothing, 2 density, 3 wind, 4 cohesion, 5 swirl, 6 variation of the swirl, layer 8, shapes 9.
int MP_calcPixelSmoke(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                      int destinationBpp, MP_Params* params);
// Each pixel the mean colour along a path through the source's glow field: slider 0 field smoothing, 1
// path length (trunc(sqrt(preview scale) * p * 100) steps), 2 cohesion, layer 3, shapes 4 (which shorten
// the paths). The fluid form adds an upward drift.
int MP_calcPixelSoftKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelFluidKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
// Brightens darkened corners: 4..12 iterations (slider 1) pull each pixel's HSV value towards that of a
// blur of radius min(w, h) * p^1.3 * 0.48 (slider 0, strength sqrt(p)), more towards the corners and in
// dark pixels, and desaturate pixels below V = 1/16. Layer 2, shapes 3. MP_OUTOFMEMORY, nothing written,
// when its images or a blur's work image cannot be had.
int MP_calcPixelReduceVignette(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params);
// ---- Variance denoise's smoothing (bilateral.cpp)

// Edge-preserving image smoothing with the variance denoise's mapping: radius r = slider 0 * 50 * preview
// scale * unit multiplier (at least 1) walked at every offset of the record's footprint, power exponent
// slider 1 * 0.999 + 0.001; curve 2, and the layer and shape blocks given.
struct MP_KernelBlocks;
int MP_calcBilateralVariance(int width, int height, unsigned short* source, unsigned short* destination,
                             MP_Params* params, MP_KernelBlocks blocks);

// ---- Local-contrast family (masklocalcontrast.cpp, veilingglare.cpp, localcontour.cpp, colorcontrast.cpp,
// balancechroma.cpp)

// Local contrast through the user's detail mask: sliders 0 and 1 as local contrast, slider 2 the mask's
// detail, slider 3 its smoothing (0..50 pixels), slider 4 its luminance term, slider 5 inverts it from 0.6
// up, slider 6 shows it over the result; curve 7, layer 8, shapes 9. Its work images are its own.
int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBpp, int destinationBpp, MP_Params* params);
// Veiling glare: each channel pushed away from its own local mean by T[d] = d^(1 - s/2), mixed in by
// s = slider 1. Local contour: every channel gains 20 s |L - mean| c^2, s = (slider 1 - 0.5) * 3. Colour
// contrast: each channel's level moves by s d^(1 + 4d) from its local mean, s = (slider 1 - 0.25) * 8.
// Slider 0 the radius (as local contrast), curve 2, layer 3, shapes 4. Veiling glare and colour contrast
// work in the engine scratch image; local contour keeps its luminance plane there.
int MP_calcPixelVeilingGlare(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelLocalContour(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params);
int MP_calcPixelColorContrast(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);
// Chroma balance, pixel by pixel: slider 0 the strength a = p * 0.1, slider 1 the iterations (1..20),
// curve 2 over the source luminance, layer 3, shapes 4. Writes the destination directly; fills
// MP_curveTable and MP_curveTable2.
int MP_calcPixelBalanceChroma(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params);
