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
