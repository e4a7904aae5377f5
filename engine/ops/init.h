#pragma once
// Engine start and stop. MP_UI_Init runs once on the GUI thread before any other engine call (and may
// run again: it then resets everything it sets); MP_UI_Exit runs once after the event loop. Neither
// reports an error: the initialisation allocates nothing (its tables are fixed arrays) and the exit only
// frees what is held.

#define MP_TEXTUREFOLDER_SIZE 2048

// Gives every engine setting its start value (threads clamped to 1..64), builds the lookup tables and
// built-in pictures, and empties the texture and network slot tables (releasing what they held). Prints
// the start-up lines of the settings it sets. textureFolder may be null (read as empty); longer texts
// are cut to 2047 characters.
void MP_UI_Init(const char* textureFolder, int threads, int screenWidth, int screenHeight);

// Renders the tables' Mandelbrot picture (MP_mandelbrotPicture) with the Mandelbrot operator at its
// catalogue defaults. Progress is reported as none (stage -1, fraction 0); the progress target is
// restored afterwards.
void MP_RenderMandelbrotPicture();

// Frees the engine's work buffers, textures, networks and local-shape buffers. Buffers that survive
// between video frames (the scratch buffer, the auto-adapt buffers, the network work buffer) stay while
// video processing is on. Settings keep their values.
void MP_UI_Exit();

// Project reset: releases the auto-adapt buffers unless video processing is on.
void MP_ClearAutoAdaptBuffer();

// The texture folder given to the last initialisation.
const char* MP_UI_GetTextureFolder();

// Settings of the iterative tone mapping: pass count, finishing radius factor and exponent, and ten
// reserved values (all 0). The initialisation sets 4, 3.0, 1.0; nothing changes them. Null
// out-pointers are skipped.
void MP_UI_GetOptimizerSettings(int* passes, float* radiusFactor, float* radiusExponent, float* r0, float* r1,
                                float* r2, float* r3, float* r4, float* r5, float* r6, float* r7, float* r8,
                                float* r9);

// Stencil matching settings, the initialisation gives them those of match type 1; the stencil tools
// change them through their own setter. Rings compared, the radii of the innermost and outermost ring as
// multiples of the circle radius, and angular samples per pixel of circumference.
extern int MP_stencil_rings;
extern float MP_stencil_inner;
extern float MP_stencil_outer;
extern float MP_stencil_density;

// Camera-shake reduction: largest shake-kernel radius (kernels of 2 x 50 + 1 taps per axis) and the
// divisor of the smaller image side that gives the kernel estimate's sampling step.
extern int MP_kernelsharpen_maxradius;
extern int MP_kernelsharpen_divisor;
