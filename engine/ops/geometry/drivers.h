#pragma once
// Processor drivers of the geometry, enhance and composite operators, each named by its kernel name.
// Arguments as every operator driver (engine/exec/dispatcher.h): width, height, source and destination
// images of interleaved 16-bit RGB (they may be the same buffer), bytes per pixel (6 and 6), the record.
//
// Every driver returns MP_SUCCESS; MP_OUTOFMEMORY when a work image or table cannot be had (the
// destination is then untouched); the geometry drivers MP_CANCELLED when the engine's cancel flag stopped
// them between two passes (the destination is then untouched when it is the source, and may hold some
// finished rows when it is a buffer of its own; Offset leaves it untouched in both cases).

struct MP_Params;

#define MP_GEOMETRY_DRIVER(name)                                                                        \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp, \
             int destinationBpp, MP_Params* params)

// ---- Moves of the whole picture (shift.cpp); layer control block 2, shapes 3.
// Shift with wrap-around by (0.5 - p[0]) widths and (0.5 - p[1]) heights.
MP_GEOMETRY_DRIVER(MP_calcPixelOffset);
// Mirror one side of the axis p[1] (position) onto the other; p[0] direction and amount.
MP_GEOMETRY_DRIVER(MP_calcPixelHorMirror);
MP_GEOMETRY_DRIVER(MP_calcPixelVerMirror);
// Shrink by 0.5 p[0] + 0.5 about the centre p[1] into a black frame.
MP_GEOMETRY_DRIVER(MP_calcPixelAddFrame);

// ---- Turns (rotation.cpp).
// p[0] angle, p[1] twist, p[2] zoom, p[3] centre; layer 4, shapes 5.
MP_GEOMETRY_DRIVER(MP_calcPixelRotate);
// p[0] angle within +-10 degrees, p[1] zoom, p[2] centre; layer 3, shapes 4.
MP_GEOMETRY_DRIVER(MP_calcPixelHorizon);
// p[0] radius, p[1] twist, p[2] zoom, p[3] centre; layer 4, shapes 5.
MP_GEOMETRY_DRIVER(MP_calcPixelTwirl);

// ---- Plane warps (planewarp.cpp); layer 4, shapes 5.
// Keystone along both axes (p[0], p[1]) and one-sided stretches (p[2], p[3]).
MP_GEOMETRY_DRIVER(MP_calcPixelTrapez);
// Logarithmic perspective: p[0] vertical, p[1] horizontal, p[2] zoom, p[3] centre.
MP_GEOMETRY_DRIVER(MP_calcPixelPerspective);
// Shear: p[0] horizontal, p[1] vertical, p[2] zoom, p[3] centre.
MP_GEOMETRY_DRIVER(MP_calcPixelScissor);
// Stretch: p[0] horizontal, p[1] vertical, p[2] zoom, p[3] centre.
MP_GEOMETRY_DRIVER(MP_calcPixelStretch);

// ---- Radial distortions (radial.cpp).
// p[0] barrel to pincushion, p[1] position; layer 2, shapes 3.
MP_GEOMETRY_DRIVER(MP_calcPixelLensCorrection);
// p[0] diffraction, p[1..3] red, green, blue amounts, p[4] position; layer 5, shapes 6.
MP_GEOMETRY_DRIVER(MP_calcPixelChromaticMove);
// p[0] strength (pull to push), p[1] size, p[2] zoom, p[3] centre; layer 4, shapes 5.
MP_GEOMETRY_DRIVER(MP_calcPixelMagnet);
// p[0] distortion, p[1] zoom, p[2] position; layer 3, shapes 4.
MP_GEOMETRY_DRIVER(MP_calcPixelAirbag);

// ---- Edge enhancers (enhance.cpp). p[0] radius (x 500 x preview scale x unit multiplier, at most 500),
// walked over the record's footprint lx with its loop step. They write the destination directly and keep
// the 16-bit luminance plane in the engine's scratch buffer.
// p[1] macro detail, p[2] micro detail, p[3] masking curve; layer 4, shapes 5.
MP_GEOMETRY_DRIVER(MP_calcPixelEnhance);
// p[1] macro detail, p[2] micro detail, p[3] colour whose hue is enhanced; layer 4, shapes 5.
MP_GEOMETRY_DRIVER(MP_calcPixelColorEnhance);
// p[1] detail; layer 2, shapes 3.
MP_GEOMETRY_DRIVER(MP_calcPixelArtworkEnhance);

// ---- Weighted black and white points (weighedbw.cpp); p[0] spread, layer 1, shapes 2. Both write lummin
// and lummax of the record they are given (callers that chain them pass their private copy).
// Points 0.45 s and 1 - 0.45 s.
MP_GEOMETRY_DRIVER(MP_calcPixelWeighedBW);
// Points from the histogram (the share h = s^2 / 4 + 0.00005 below black, h / 4 above white), the stretch
// applied at half strength.
MP_GEOMETRY_DRIVER(MP_calcPixelHalfWeighedBW);

// ---- The load path of the exposure model (rawgeometry.cpp, prepass.cpp); no layer control, no shapes.
// RAW development geometry in one resampling pass, black outside the source: p[0] lens, p[1] and p[2]
// vertical and horizontal perspective, p[3] rotation (+-20 degrees), p[4] zoom offset, p[5] aspect,
// p[6] shift x, y, p[7] centre x, y (fractions), p[8] automatic zoom search when at least 1, p[9]
// keystone along y and x, stretch of y and x.
MP_GEOMETRY_DRIVER(MP_calcPixelRAWGeometry);
// Preparation of a loaded image: p[0] smoothing strength (below 0 off), p[1] shadow desaturation,
// p[2] white values of red, green, blue, p[3] and p[4] two row-major 3 x 3 colour matrices.
MP_GEOMETRY_DRIVER(MP_calcPixelCombinedPrePass);

// ---- Scatter, tiles, glass and water (dissolve.cpp, motif.cpp, glass.cpp, wave.cpp).
// p[0] radius (passes), p[1] randomness, p[2] smoothing; layer 3, shapes 4.
MP_GEOMETRY_DRIVER(MP_calcPixelDissolve);
// p[0] tile count, p[1] hue, p[2] saturation, p[3] lightness, p[4] softness, p[5] zoom; layer 7, shapes 8.
MP_GEOMETRY_DRIVER(MP_calcPixelMotivFrame);
// Bump map of texture slot 2 (16-bit; MP_OUTOFMEMORY when it is empty): p[0] structure, p[1] refraction,
// p[2] light position; layer 3, shapes 4.
MP_GEOMETRY_DRIVER(MP_calcPixelGlasStruct);
// p[0], p[1] horizontal and vertical frequency, p[2], p[3] amplitudes, p[4] zoom, p[5] reflection curve;
// layer 6, shapes 7. The phases follow the record's animation counter.
MP_GEOMETRY_DRIVER(MP_calcPixelWaveDistort);

// ---- Brightness composites on the gradation curve (equalize.cpp).
// p[0] strength: a curve from the luminance distribution goes to the gradation operator in a private copy
// of the record, with this record's layer control (block 1) and shapes (block 2).
MP_GEOMETRY_DRIVER(MP_calcPixelHistogramEqualize);
// p[0] intensity (0.5 neutral), p[1] compression; layer 2, shapes 3.
MP_GEOMETRY_DRIVER(MP_calcPixelDoubleDynamicLuminance);

// ---- Composites of other operators (composites.cpp); the steps run on a private copy of the record.
// p[0] strength; layer 1, shapes 2.
MP_GEOMETRY_DRIVER(MP_calcPixelReduceFog);
// p[0] strength, p[1] detail depth, p[2] detail size; layer 3, shapes 4.
MP_GEOMETRY_DRIVER(MP_calcPixelPastell);
// p[0] white, p[1..3] its cyan, magenta, yellow, p[4] black, p[5..7] its tints (0.5 neutral); layer 8,
// shapes 9.
MP_GEOMETRY_DRIVER(MP_calcPixelBWcorrection);

// ---- Colour composites (composites_colour.cpp); the steps run on a private copy of the record.
// p[0] details, p[1] highlights, p[2] colour; layer 3, shapes 4.
MP_GEOMETRY_DRIVER(MP_calcPixelPolfilter);
// p[0..2] red, green, blue direction, p[3] luminance direction (0.5 neutral), p[4] spread, p[5] display of
// the curves (>= 0.5), p[6] reference colour (elements 2..4); layer 7, shapes 8.
MP_GEOMETRY_DRIVER(MP_calcPixelToneCalibrate);
// p[0] target brightness of the channel medians, p[1] iterations (5..11); layer 2, shapes 3.
MP_GEOMETRY_DRIVER(MP_calcPixelAutoRGBTransform);

// ---- Brightness and softness composites (composites_luminance.cpp).
// p[0] strength, p[1] smoothing, p[2] brightness, p[3] base colour (elements 2..4); layer 4, shapes 5.
MP_GEOMETRY_DRIVER(MP_calcPixelFlattenLuminance);
// p[0] intensity, p[1] radius, p[2] zoom, p[3] contrast, p[4] direction (position); layer 5, shapes 6.
MP_GEOMETRY_DRIVER(MP_calcPixelVelvetGaussSmooth);
// Its blur radius on a width x height image: trunc(min(width, height) * (0.25 radius + 0.05)^1.3 * 0.48).
int MP_VelvetGaussSmoothRadius(int width, int height, float radius);
