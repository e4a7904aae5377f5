#pragma once
// The jittered picture of the fireworks, sparklers and coffee stains: a 16-bit copy of a texture picture
// stretched over a rectangle of the image, each of its texels moved by a seeded random displacement field,
// drawn into a layer of the image's size. The field is built once per run from its own seed; the drawing
// runs in row bands that write only their own rows of the layer.

#include <cstdint>

#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/texture_copy.h"

struct MP_Burst {
    const unsigned short* texture = nullptr;  // 16-bit RGB copy of the picture, textureWidth x textureHeight
    unsigned short* field = nullptr;          // displacement codes d0, d1 per texel (third sample unused)
    int textureWidth = 1, textureHeight = 1;
    float jitter = 5.0f;  // largest displacement in texels: codes 0..32767 move by code / 32767 2 j - j
    // Placement rectangle (x1, y1 exclusive) and its rows and columns inside the image.
    float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
    int x0c = 0, x1c = 0, y0c = 0, y1c = 0;
};

// Displacement codes centred on 16384: seed 305419896, `jitter` rounds of two draws forming the next seed
// (a * 32768 + b), then for each texel in row order |offset| = trunc(J (r1 & 16383) / 1000), below 16384
// when r2 is odd and above it otherwise, for the horizontal code and then the vertical one.
void MP_BurstFillField(unsigned short* field, uint64_t texels, int jitter);

// The rectangle `size` pixels wide (the picture's aspect kept) centred at (px W, py H); the position is held
// within four image sizes so the corners stay far inside int range.
void MP_BurstPlace(MP_Burst& burst, int width, int height, float px, float py, float size);

// Draws the burst into the layer (width x height, 16-bit RGB, cleared by the caller): each pixel of the
// rectangle reads the copy at its stretched position moved by the field there; positions that leave the
// picture's inner texels are not drawn.
void MP_BurstDraw(const MP_Burst& burst, unsigned short* layer, int width, int height);

// Work memory of a burst driver, kept between its runs (declare it `static thread_local`): a repeated run at
// one image and picture size allocates nothing.
struct MP_BurstMemory {
    MP_FrameBlock layer;
    MP_FrameBlock field;
    MP_TextureCopy copy;
};

// The memory of one run: the engine scratch image and the layer (imageBytes each), then the picture's 16-bit
// copy, filled from the 8-bit picture (each sample b as b x 256), and the displacement field, both set into
// the burst (whose texture size the caller set). False when any of them cannot be had.
bool MP_BurstTake(MP_BurstMemory& memory, uint64_t imageBytes, const unsigned char* picture, MP_Burst& burst,
                  unsigned short** scratch, unsigned short** layer, unsigned short** copy);
