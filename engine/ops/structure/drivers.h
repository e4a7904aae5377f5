#pragma once
// Processor drivers of the structure and scene operators, each named by its kernel name. Arguments as
// every operator driver (engine/exec/dispatcher.h): width, height, source and destination images of
// interleaved 16-bit RGB (they may be the same buffer), bytes per pixel (6 and 6), the parameter record.
// Every driver returns MP_SUCCESS; MP_OUTOFMEMORY when a work image or a texture it needs is missing (the
// destination is then untouched); MP_CANCELLED when the engine's cancel flag stopped it between passes.

struct MP_Params;

// Texture reliefs: the image lies on a tiled surface texture that shifts its pixels and lights them.
// Cloth (slots 4..10), linen (46..52) and crack (11..17): p[0] texture, p[1] fineness, p[2] embossing,
// p[3] blur (shift), p[4] layer control, p[5] local shapes. Stone (slots 200..227): p[0] .. p[3] as
// those, p[4] angle, p[5] position of the texture, p[6] layer control, p[7] local shapes. Paper (slots
// 18..24): p[0] texture, p[1] fineness, p[2] embossing (also the shift), p[3] tint colour, p[4] layer
// control, p[5] local shapes. The slots hold 8-bit RGB pictures; any other slot content counts as empty.
int MP_calcPixelStructureCloth(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureLinen(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureCrack(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureStone(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructurePaper(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Lightning: one seeded bolt with side branches along the line p[6], with its glow. p[0] width, p[1]
// energy, p[2] branching, p[3] aura, p[4] dynamics, p[5] variation, p[7] colour, p[8] layer control,
// p[9] local shapes (they scale the bolt's width). Prints the time of each stage.
int MP_calcPixelFlash(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Nesting depth of the bolt being drawn (1 for the main bolt, one more per branch level); branches are
// not started at a depth of MP_FLASH_MAXDEPTH.
#define MP_FLASH_MAXDEPTH 300
extern int MP_flashDepth;

// Draws one bolt (mainBolt 1) or branch (0) into the light buffer (width x height x 3 floats) and calls
// itself for every branch. Positions and directions are in pixels times the square root of the record's
// preview scale; energy falls by energyStep per step of (dx, dy) until it is below 0.001. Uses the engine's
// random generator on the calling thread.
void MP_drawFlashStreak(float* light, int mainBolt, float jitter, float radius, float energy, float energyStep,
                        float branchStart, float branchIncrement, float x, float y, float dx, float dy, float red,
                        float green, float blue, int width, int height, MP_Params* params);

// Sky and weather scenes.
#include <cstdint>

// Moon: a textured, phase-lit disc (8-bit RGB picture in texture slot 1) with its glow, added to the
// image. p[0] size, p[1] phase, p[2] intensity, p[3] colour, p[4] glow, p[5] position, p[6] layer control,
// p[7] local shapes.
int MP_calcPixelMoon(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Rain: seeded slanted streaks drawn into the image. p[0] density, p[1] length, p[2] direction, p[3]
// transparency, p[4] layer control, p[5] local shapes.
int MP_calcPixelRain(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Snow: seeded flakes in ten depth layers, composed from the 16-bit sprite sheet in texture slot 32
// (at least 576 x 640). p[0] density, p[1] size, p[2] intensity, p[3] layer control, p[4] local shapes.
int MP_calcPixelSnow(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Rainbow: a spectral half ring added to the image. p[0] intensity, p[1] radius, p[2] width, p[3] left
// cut, p[4] right cut, p[5] position, p[6] layer control, p[7] local shapes.
int MP_calcPixelRegenbogen(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Aurora: curtains of thin vertical light strokes along the line p[4]. p[0] intensity, p[1] height,
// p[2] fluctuation, p[3] variant, p[5] colour, p[6] layer control, p[7] local shapes.
int MP_calcPixelPolarLight(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Water reflection: everything below the horizon mirrors the picture above it. p[0] intensity, p[1]
// angle, p[2] refraction, p[3] horizon, p[4] layer control, p[5] local shapes.
int MP_calcPixelReflection(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Fog band: textured fog (8-bit RGB pictures in slots 520..527) along the infinite line p[4]. p[0]
// texture, p[1] width, p[2] density, p[3] structure, p[5] colour, p[6] layer control, p[7] local shapes.
int MP_calcPixelTiltFog(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// First row of rain drop `drop` of `drops` on an image `height` rows high: trunc(drop * height / drops),
// in 64 bits (the product leaves 32 bits on large images).
int MP_rainStartRow(int64_t drop, int height, int64_t drops);
// Draws one rain streak into an interleaved 16-bit RGB image: starting at row `row`, column position x,
// `length` pixels long (at least 1), opacity alpha, moving `slope` columns per row; rows wrap from the
// bottom to the top and columns at both sides.
void MP_rainDrawDrop(unsigned short* image, int width, int height, int row, float x, float alpha, float length,
                     float slope);
// One snow flake: size level 0..9, shape columns, variation rows, 14-bit weights, top-left column and row.
struct MP_SnowFlake {
    int level;
    int shape[3];
    int variation[3];
    int weight[3];
    int x, y;
};
// Adds one flake from a 16-bit sprite sheet (green channel, sheetWidth pixels wide, at least 576 x 640)
// to the rows first..end - 1 of an interleaved 16-bit RGB image; rows and columns wrap around.
void MP_snowDrawFlake(unsigned short* image, int width, int height, int first, int end, const MP_SnowFlake& flake,
                      const unsigned short* sheet, int sheetWidth);
// Texture toning: the hue and saturation of a 16-bit colour picture, turned by p[2], at the pixel's own
// luminance. Tone reads slots 140..171, gradient tone 1310..1359 (p[0]); p[1] intensity, p[3] hue shift,
// p[4] saturation, p[5] shadows and p[6] highlights pulled toward grey, p[7] masking curve, p[8] layer
// control, p[9] local shapes. A slot without a 16-bit picture, or a turn that cannot get its memory,
// gives MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelStructureTone(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureGradientTone(int width, int height, unsigned short* source, unsigned short* destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Starry sky above the horizon p[3] (its y): p[0] density, p[1] star size, p[2] how strictly a pixel must
// match the sky colour p[4], p[5] layer control, p[6] local shapes. The stars twinkle with the video time.
int MP_calcPixelStars(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Lens flare (twenty ghosts on the line from the light through the centre) and lens glow (one rayed glow
// around the light): p[0] intensity, p[1] size, p[2] shape, p[3] rays, p[4] ray strength, p[5] light
// position, p[6] tint, p[7] layer control, p[8] local shapes. Light only adds.
int MP_calcPixelLensFlare(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelLensGlow(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Light overlays: an 8-bit picture of lights stretched over the image and added with an aura. Round bokeh
// slots 1200..1223, hearts 1255..1269, stars 1270..1284, neon 1230..1253 (p[0]); p[1] intensity, p[2] size,
// p[3] angle, p[4] aspect, p[5] aura, p[6] hue shift, p[7] saturation, p[8] masking curve, p[9] layer
// control, p[10] local shapes. An empty slot gives MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelBokehGlow(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelBokehHeartGlow(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelBokehStarGlow(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureNeonLights(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Fireworks (slots 720..737) and sparklers (slots 1290..1299): a turned, jittered burst drawn into a light
// layer and added sharp, lightly and widely blurred. p[0] slot, p[1] size, p[2] angle, p[3] intensity,
// p[4] hue shift, p[5] saturation, p[6] jitter, p[7] position; p[8] layer control, p[9] local shapes. An
// empty slot or missing memory gives MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelStructureFirework(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureSparkler(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Lit texture reliefs: an 8-bit normal map (red and blue the slope) lit from the position "Lichtquelle".
// Metal (slots 25..31): p[0] slot, p[1] tiles, p[2] embossing, p[3] shift, p[4] light; p[5] layer control,
// p[6] local shapes. Waves (slots 400..403, one texture over the image, strength and shift flicker with the
// video time): p[0] slot, p[1] embossing, p[2] shift, p[3] light; p[4] layer control, p[5] local shapes.
// Puzzle (slots 33..39, shading only): p[0] slot, p[1] repeats, p[2] embossing, p[3] light; p[4] layer
// control, p[5] local shapes. An empty slot or a missing scratch image gives MP_OUTOFMEMORY with the
// destination untouched.
int MP_calcPixelStructureMetal(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureWave(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Light structure: a window of half the size of a 16-bit light picture (slots 110..139, p[0]) laid over the
// image at position p[4], turned by hue p[2] and saturation p[3] and added where the masking curve p[5]
// allows; p[1] intensity, pulsing with the video time; p[6] layer control, p[7] local shapes.
int MP_calcPixelStructureLight(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Spot light: an 8-bit light shape (slots 740..763, p[0], at most 1099 pixels on a side) hardened by p[4],
// turned by p[2], p[1] size, p[3] intensity, p[5] position, p[6] tint colour; p[7] layer control, p[8] local
// shapes. An empty slot gives MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelStructureSpot(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Light frame (slots 630..653) and exposure fault (680..689): 8-bit light pictures stretched over 1..1.5
// times the image (p[1]) and added with a flickering aura: p[0] picture, p[2] angle, p[3] intensity, p[4]
// aura, p[5] hue shift, p[6] saturation, p[7] masking curve, p[8] layer control, p[9] local shapes. An
// empty slot gives MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelLightBorder(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelFaultExposure(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Glow structure: one glowing 8-bit shape (slots 600..623, p[0]) of size p[1], turned by p[2], at position
// p[6], added with strength p[3] and a wide halo; p[4] hue shift, p[5] saturation, p[7] masking curve, p[8]
// layer control, p[9] local shapes. An empty slot gives MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelStructureGlow(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Light window (slots 790..799) and laser beams (930..941): an 8-bit light pattern turned by p[2] and
// stretched over 1..2 times the image (p[1]), lighting the image in a sharp and an aura round. Window: p[3]
// intensity, p[4] aura, p[5] masking curve, p[6] layer control, p[7] local shapes. Laser: p[3] intensity,
// p[4] aura, p[5] hue shift, p[6] saturation, p[7] masking curve, p[8] layer control, p[9] local shapes. An
// empty slot gives MP_OUTOFMEMORY with the destination untouched.
int MP_calcPixelLightWindow(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureLaser(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// ---- Time of day and season
// Time of day: p[0] hour, p[1] mask curve of the luminance; p[2] layer control, p[3] shapes (daytime.h).
int MP_calcPixelDaytime(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Season: p[0] day of the year; p[1] layer control, p[2] shapes, which act inside every chained operator
// and in the final blend (season.h).
int MP_calcPixelYeartime(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// ---- Texture overlays
// Coffee stains: an 8-bit stain (slots 1300..1309, p[0]) of size p[1], turned by p[2] (white outside), with
// strength p[3], hue shift p[4], saturation p[5], jitter p[6], at position p[7], multiplied into the image;
// p[8] layer control, p[9] local shapes.
int MP_calcPixelStructureCoffee(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Dust: 1..128 specks (p[1]) of side p[2] from a 16-bit dust sheet of at least 512 x 512 (slots 61..67,
// p[0]), darkening or lightening by p[3], laid out by p[4] and shifted by the position p[5]; p[6] layer
// control, p[7] local shapes.
int MP_calcPixelStructureDust(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Double exposure: an 8-bit picture (slots 280..291, p[0]; slot 280 is rewritten with the image itself) mixed
// in by p[1] with contrast p[2] and saturation p[3], window moved by p[4], masked by the curve p[5]; p[6]
// layer control, p[7] local shapes.
int MP_calcPixelStructureDouble(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Film frame: the image multiplied by an 8-bit frame picture (slots 300..329, p[0]) by intensity p[1]; p[2]
// layer control, p[3] local shapes.
int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Projection: the image projected onto an 8-bit surface (slots 340..345, p[0]; red light, green depth) with
// exposure p[1], perspective p[2], mirrored when p[3] > 0.5; p[4] layer control, p[5] local shapes.
int MP_calcPixelStructureProjection(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Texture vignette: the image scaled by an 8-bit vignette mask (slots 240..260, p[0]) with darkening p[1],
// distortion p[2] and shift p[3]; p[4] layer control, p[5] local shapes.
int MP_calcPixelStructureVignette(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// Colour micro structure (reached by name only): seven 8-bit grain textures from slot 1000 + trunc(55 p[0] +
// 0.05), overall strength p[1], grain strengths p[2] (brightness) and p[3]..p[8] (red .. magenta); p[9]
// layer control, p[10] local shapes. MP_OUTOFMEMORY while any of the seven slots is empty or differs in size.
int MP_calcPixelAddMicroStructure(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Rainbow brightness over the band: entry i = (i / 65535)^0.85, built once on first use and never written
// again.
const float* MP_RainbowBrightnessTable();
