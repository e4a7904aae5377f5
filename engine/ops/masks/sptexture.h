#pragma once
// The selective painter's texture slots: inside a painted mask a texture of the engine's texture table is
// laid over the photograph, tiled, scaled and shifted, bent by the photograph's brightness, toned,
// coloured by the texture or the photograph and lit by a Phong-like highlight that follows the texture's
// relief and the photograph's relief. MP_UI_CalcSPEffects runs, once per call, the luminance map, its
// blur and its gradient, and then per slot the tables, the UV map and the texture pass.
//
// Scratch planes of the chain (W x H x 3 values): the blurred luminance map in the first W x H values,
// then per pixel the gradient pair (horizontal, vertical), each stored as slope + 32768.

#include <cstdint>

#include "engine/ops/masks/painter.h"

// The auto-adapt buffers: three work blocks (malloc'ed) and their common recorded size in bytes. They
// are released on a project reset and at engine exit; the release tolerates blocks that never existed.
extern void* MP_autoadapt_buffer[3];
extern uint64_t MP_autoadapt_size;

// Frees each auto-adapt block that exists, sets its pointer to null and the recorded size to 0.
void MP_FreeScratchSet();

// The tables of the current texture slot: Phong[i] = (i / 65535)^P + 0.5 and the red, green and blue
// tone curves (i / 65535)^p_c (0..1).
struct MP_SPTextureTables {
    float phong[65536];
    float tone[3][65536];
};
extern MP_SPTextureTables MP_spTextureTables;

// Builds the slot's tables: the Phong exponent grows with the specularity and with the image's size
// relative to the mask's; the tone exponents come from the three gammas (0.5 each: all exactly 1).
void MP_CalcSPPhongTable(const MP_SPPaintData* data, int slot);

// Gradient pairs of the luminance map over the rectangle grown by the margin: 3 x 3 sums of differences,
// wrapping around the image, times the gain, >> 4, + 32768.
void MP_CalcGradientFromLuminanceMap(const MP_SPPaintData* data, uint16_t* scratch, int left, int top, int right,
                                     int bottom, int margin, float gain);

// The UV map of the slot's texture in the engine scratch buffer: per texel horizontal slope + 128, grey
// value, vertical slope + 128, slopes over a 7 x 7 window (9 x 9 from 500 texels wide on), wrapping around
// the texture. A 16-bit texture is followed in the same buffer by its 8-bit form (the high byte of each
// sample), which the texture pass samples instead. Null without scratch memory or texture.
unsigned char* MP_CreateSPUVMap(const MP_SPPaintData* data, int slot);

// The texture pass over the rectangle: changes the result image where the slot's mask is not 0.
void MP_CalcSPTextureMask(const MP_SPPaintData* data, int slot, int left, int top, int right, int bottom, int width,
                          int height, const int* columnMap, const int* rowMap, const uint16_t* scratch,
                          const unsigned char* uv);

// The sample offsets of a quality 0..4 (others held to that range) in pixels; returns their count (1, 5,
// 9, 13, 21). The arrays take 21 entries.
int MP_SPTextureSamplePattern(int quality, float* dx, float* dy);
