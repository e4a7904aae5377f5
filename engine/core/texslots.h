#pragma once
// Texture slot table: 1360 textures and motifs that the structure, scene, artwork and colour operators
// paint with. A slot holds interleaved RGB pixels, rows in memory order: 8-bit samples at 3 bytes per
// pixel, unsigned 16-bit samples at 6. The texture library decides which slot holds what; the catalogue
// reader marks the slots that the current operators need (the required flag, kept across frees).
// Loading, freeing and marking happen on the GUI thread while no operator runs; operators only read.
// One exception: the double exposure rewrites the pixels of slot 280 (the image itself as its second
// picture) on every run that selects it, reallocating the slot only when it held another layout. That write
// runs under the engine-wide run lock (MP_EngineRunLock), which code that replaces slots while operators
// may run takes as well.
//
// Blocks are malloc'ed: a slot owns the block it allocated (MP_UI_AllocTexture) or was handed
// (MP_UI_SetTexture) and releases it with free().

#include <cstdint>

#define MP_TEXTURESLOTS 1360

// Texture sizes come from files: each side must be 1..MP_TEXTURE_MAXSIDE and the block must stay below
// 2 GiB (width x height x bytes per pixel computed in 64 bits), else the size is refused.
#define MP_TEXTURE_MAXSIDE 65536

// Allocates width x height x bytesPerPixel bytes for a slot after freeing what it held, and records the
// size, bytes per pixel (3 or 6) and display kind. The caller fills the pixels through MP_GetTextureData.
// Results: MP_SUCCESS; MP_NORESOLUTION for a slot outside 0..1359, a bad size or bytes per pixel (nothing
// allocated); MP_OUTOFMEMORY. On any failure the slot ends without data.
int MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int displayKind);

// Registers a malloc'ed block, which the slot then owns; display kind and required stay. A block the slot
// held before is not freed: a caller that replaces it frees it first. Results: MP_SUCCESS;
// MP_ZEROPOINTER for a null block; MP_NORESOLUTION for a slot, size or bytes per pixel out of range. On
// failure the table is unchanged and the block stays the caller's.
int MP_UI_SetTexture(int slot, int width, int height, void* data, int bytesPerPixel);

// Frees the slot's block and marks it empty (width and height -1, bytes per pixel 0, display kind -1);
// a slot without data is left as it is.
void MP_UI_FreeTexture(int slot);

// Start state of the table (engine initialisation): no data, width and height -1, nothing required.
// Blocks still held are freed first, so initialising twice releases the textures of the first run.
void MP_UI_ClearTextures();

// Frees every block (engine exit): data null, width and height -1; bytes per pixel, display kind and
// required stay.
void MP_UI_FreeAllTextures();

// Getters; outside 0..1359 they read null, -1, -1, 0 and -1.
void* MP_GetTextureData(int slot);
int MP_GetTextureWidth(int slot);
int MP_GetTextureHeight(int slot);
int MP_GetTextureBytesPerPixel(int slot);
int MP_GetTextureDisplayKind(int slot);

void MP_UI_SetTextureRequired(int slot, int flag);
int MP_UI_GetTextureRequired(int slot);

// Bytes held by all slots with data.
double MP_UI_GetTextureMemory();
