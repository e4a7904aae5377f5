#pragma once
// Processor drivers of the artwork and painting operators, each named by its kernel name. Arguments as
// every operator driver (engine/exec/dispatcher.h): width, height, source and destination images of
// interleaved 16-bit RGB (they may be the same buffer), bytes per pixel (6 and 6), the parameter record.

struct MP_Params;

// Every driver here returns MP_SUCCESS; MP_OUTOFMEMORY when a work image, table or texture it needs is
// missing (the destination is then untouched); MP_CANCELLED when the engine's cancel flag stopped it
// between two passes.

// Renders the Mandelbrot set over the image. Controls: p[0] iterations, p[1] zoom, p[2] colour offset,
// p[3] colour spread, p[4] colour twirl, p[5] anti-aliasing, p[6] centre position, p[7] tint colour,
// p[8] layer control, p[9] local shapes.
int MP_calcPixelMandelbrot(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Colours of deep water: red, then green, then blue absorbed by the depth p[0], more towards the bottom.
// p[1] layer control, p[2] local shapes.
int MP_calcPixelUnderWater(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Oil-paint look by a rank test over the footprint lx of radius p[0] (x 500 x preview scale x unit
// multiplier, at most 500 rows). p[1] layer control, p[2] local shapes.
int MP_calcPixelOilpaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Wax paint and foil: a relief light from the luminance slopes within reach p[0] (x 50 x preview scale x
// unit multiplier, 1..500 rows; lx gives each row's half-width), the light curve's sharpness p[1] and the
// light position p[2]. Wax paint multiplies the colour by the light factor, foil raises every channel to
// at least it. p[3] layer control, p[4] local shapes. Both run in place.
int MP_calcPixelWaxPaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelPlastics(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Pencil and colour pencil drawing: strokes where the luminance differs within the footprint lx of
// reach 25 x preview scale x unit multiplier (at least 2). p[0] line width, p[1] line hardness, p[2]
// masking curve, p[3] layer control, p[4] local shapes. Both run in place.
int MP_calcPixelPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Warp streaks towards the centre p[2] (held inside the picture): p[0] length, p[1] glow, p[3] masking
// curve, p[4] layer control, p[5] local shapes.
int MP_calcPixelWarp(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// ---- Tone and tile artwork

// Posterize: luminance quantised to levels of width p[0] ("Abstufungen"), colour scaled with it. p[1]
// layer control, p[2] local shapes.
int MP_calcPixelPosterize(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Pop-art: p[0] tiles per side, p[1] hue turn, p[2] saturation offset, p[3] spread of the tile hues,
// p[4] posterisation; p[5] layer control, p[6] local shapes. The RYB form turns hues on the painter's wheel.
int MP_calcPixelPopart(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelRybPopart(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Psychedelic: p[0] hue turn, p[1] saturation offset, p[2] hue turn per unit of luminance, p[3] curve of
// the luminance; p[4] layer control, p[5] local shapes. The RYB form turns hues on the painter's wheel.
int MP_calcPixelPsycho(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelRybPsycho(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Halftone dots: p[0] dot spacing, p[1] darkening at a centre, p[2] sharpness; p[3] layer control, p[4]
// local shapes.
int MP_calcPixelHalftone(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Flag (slots 360..391, stretched, mixed), football motif (420..429) and Halloween motif (480..497, both
// cover fit, multiplied): p[0] slot, p[1] strength; p[2] layer control, p[3] local shapes.
int MP_calcPixelFlags(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelMotiv(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHWMotiv(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Border frame: p[0] curve of the inner corners, p[1] width, p[2] colour; p[3] layer control, p[4] shapes.
int MP_calcPixelBorder(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Local black-and-white threshold: p[0] radius (footprint lx), p[1] percentile, p[2] curve of the
// luminance; p[3] layer control, p[4] local shapes.
int MP_calcPixelBlackWhite(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Colour solarisation: p[0] strength (frequency of the fold); p[1] layer control, p[2] local shapes.
int MP_calcPixelColorSolarize(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Sine plasma: p[0..8] amplitude and two frequencies of red, green and blue; p[9] layer control, p[10]
// local shapes.
int MP_calcPixelSinePlasma(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Comic style: p[0] radius of the sparse disc (footprint lx), p[1] line strength, p[2] solarisation,
// p[3] brightness steps, p[4] ink colour; p[5] layer control, p[6] local shapes. MP_OUTOFMEMORY when the
// luminance plane or the scratch image cannot be had (destination untouched).
int MP_calcPixelComicPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Kaleidoscope: p[0] corners (3..16), p[1] twist, p[2] zoom, p[3] contrast spread, p[4] centre; p[5] layer
// control, p[6] local shapes. MP_OUTOFMEMORY when its two work images cannot be had (destination untouched).
int MP_calcPixelKaleidoskop(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Brush strokes (stroke textures in slots 440..471, 16-bit, coverage in the high byte of green): p[0] slot,
// p[1] layers, p[2] size, p[3] colour strength, p[4] randomness, p[5] relief, p[6] relief light; p[7]
// layer control, p[8] local shapes. Watercolour strokes on white paper (slots 770..785): p[0] slot, p[1]
// layers, p[2] colour strength, p[3] detail, p[4] size decay, p[5] smoothing, p[6] randomness; p[7] layer
// control, p[8] local shapes. MP_OUTOFMEMORY, nothing written, when the slot is empty or memory is missing.
int MP_calcPixelPaintbrush(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAquaPaintbrush(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Polygon mosaic: p[0] reach of the edge measure (footprint lx), p[1] fineness (5..200 cells on the
// longer side), p[2] relief, p[3] corners (3 or 4), p[4] border, p[5] detail, p[6] colour merge
// threshold, p[7] border colour; p[8] layer control, p[9] local shapes. MP_OUTOFMEMORY, nothing written,
// when its working memory cannot be had.
int MP_calcPixelPolygonize(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Colour merge of the polygon mosaic: merged[m] = the lowest id k < m, itself unmerged when it is reached,
// whose colour (4 values per id, the first three compared) differs from m's by less than `threshold` in
// every channel; merged[m] = m when there is none. `order` and `keys` are work arrays of `count` entries.
void MP_PolygonMergeColours(const unsigned short* colours, int count, int threshold, int* merged, int* order,
                            unsigned long long* keys);
// Region paintings: the picture cut into grown regions of similar colour, each painted with its mean.
// Brush drawing: p[0] longest growth path ("Pinsel"), p[1] colour tolerance; p[2] layer control, p[3] local
// shapes. Baroque painting: p[0] relief radius, p[1] longest stroke, p[2] grey tolerance, p[3] light
// position of the relief; p[4] layer control, p[5] local shapes. MP_OUTOFMEMORY when the planes cannot be
// had, with the destination untouched.
int MP_calcPixelPainting(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelOelbild(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// ---- Photo styles and aging: chains of other operators' drivers on a working image, blended over the
// source with the style's layer control and local shapes (photostyle/chain.h).
// Buttercream: p[0] intensity, p[1] brightness, p[2] grain, p[3] colour; p[4] layer control, p[5] shapes.
int MP_calcPixelStyleButtercream(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Orton (soft glowing print): p[0] intensity, p[1] brightness, p[2] grain; p[3] layer control, p[4] shapes.
int MP_calcPixelStyleOrton(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Holga and Lomo (toy cameras): p[0] intensity, p[1] brightness, p[2] grain, p[3] centre; p[4] layer
// control, p[5] shapes.
int MP_calcPixelStyleHolga(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleLomo(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Dragan: p[0] intensity, p[1] brightness, p[2] detail, p[3] colour kept; p[4] layer control, p[5] shapes.
int MP_calcPixelStyleDragan(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Lith print: p[0] intensity, p[1] brightness, p[2] grain, p[3] tone colour; p[4] layer control, p[5] shapes.
int MP_calcPixelStyleLithPrint(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Infrared: p[0] intensity, p[1] brightness, p[2] grain; p[3] layer control, p[4] shapes.
int MP_calcPixelStyleInfrared(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// High key: p[0] intensity, p[1] details, p[2] colour, p[3] smoothing, p[4] bleaching; p[5] layer control,
// p[6] shapes. Low key: the same without bleaching; p[4] layer control, p[5] shapes.
int MP_calcPixelStyleHighKey(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleLowKey(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Cross development: p[0..2] red, green, blue curve amounts, p[3] brightness, p[4] grain, p[5] vignette;
// p[6] layer control, p[7] shapes.
int MP_calcPixelStyleCross(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Indian summer: p[0] hue rotation, p[1] value offset, p[2] saturation offset, p[3] grain, p[4] glow;
// p[5] layer control, p[6] shapes.
int MP_calcPixelStyleIndianSummer(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Aging: p[0] age, p[1] variation of the two grain layers, p[2] tone colour; p[3] layer control, p[4] shapes.
int MP_calcPixelAging(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// C64 colours: p[0] cell height ("Raster"); p[1] layer control, p[2] local shapes. Single-threaded.
int MP_calcPixelC64(int width, int height, unsigned short* source, unsigned short* destination,
                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Light drawing: p[0] intensity, p[1] edge contrast, p[2] saturation, p[3] glow steps ("Glätten"), p[4]
// share of the source; p[5] layer control, p[6] local shapes. Renders into two grow-only heap images.
int MP_calcPixelLightPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Hatching: p[0] density, p[1] stroke length, p[2] direction, p[3] stroke strength; p[4] layer control,
// p[5] local shapes. Draws into the destination over a copy of the source in the engine scratch buffer.
int MP_calcPixelHatching(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Bubble tea: p[0] cell size ("Raster"), p[1] share of the image's own colour, p[2] light position; p[3]
// layer control, p[4] local shapes. Draws on the calling thread into the engine scratch buffer.
int MP_calcPixelBubble(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Air and soap bubbles: p[0] density, p[1] size, p[2] strength, p[3] emitter spread, p[4] emitter position;
// p[5] layer control, p[6] local shapes. The six pictures of texture slots 40..45 must be there (16-bit,
// none smaller than slot 40), else -1.
int MP_calcPixelAirBubbles(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoapBubbles(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Cubes: p[0] cube size, p[1] transparency, p[2] border, p[3] masking curve; p[4] layer control, p[5] local
// shapes. The cube pictures come from texture slot 3 (16-bit, at least 50 x 498), else -1.
int MP_calcPixelCubify(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Chalk drawing: p[0] paper texture (slots 510..513, 8-bit), p[1] detail, p[2] fineness, p[3] bleach, p[4]
// share of the picture in the board, p[5] board colour; p[6] layer control, p[7] local shapes.
int MP_calcPixelChalkPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Ornament: p[0] ray length, p[1] stroke radius, p[2] extent, p[3] rays, p[4] fluctuation, p[5] attraction,
// p[6] pattern ("Zufall"), p[7] stroke colour; p[8] layer control, p[9] local shapes.
int MP_calcPixelOrnament(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Photo mosaic: p[0] fineness, p[1] cut-outs per axis, p[2] toning; theme mosaic: p[0] theme (slots
// 540..542, 16-bit 6 x 6 grids), p[1] fineness, p[2] toning; both p[3] layer control, p[4] local shapes.
int MP_calcPixelFotoMosaik(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelThemeMosaik(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Abstract painting: p[0] brush (steps), p[1] smoothing; p[2] layer control, p[3] local shapes.
int MP_calcPixelPointilize(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Tables that depend on no control, built once on first use and never written again (bands of any run
// read them without a lock). Ornament discs: D[i] = trunc(sqrt(1 - sqrt(i / 65535)) 65535), 65535 at the
// centre, 0 at the rim. Polygon edges: T[i] = (i / 65535)^0.5.
const int* MP_OrnamentDiscTable();
const float* MP_PolygonizeRootTable();
