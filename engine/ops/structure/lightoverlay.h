#pragma once
// The light-overlay run that the bokeh and neon lights, the light frames, the exposure faults and the glow
// structure share: an 8-bit picture of lights, turned, is drawn into a light layer over a rectangle of the
// image, added to the source where a masking curve allows it (stage 1), blurred, and added once more as a
// soft aura (stage 2). The drivers derive the strengths, the rectangle and the blur from their controls and
// their flicker; the run does the rest.

#include "engine/exec/kernel_row.h"

struct MP_Params;

struct MP_LightOverlay {
    int slot = 0;                   // texture slot of the 8-bit RGB picture
    float strength = 0.0f;          // D, the strength of stage 1
    float auraStrength = 0.0f;      // the strength of stage 2
    bool auraKeepsOpacity = false;  // stage 2 at the caller's opacity (else at 1), always at layer method 0
    float angle = 0.5f;             // rotation control of the picture (0.5 upright)
    float hueShift = 0.0f;          // degrees
    float saturation = 0.0f;        // sigma, -1..1
    float aspect = 0.5f;            // above 0.5 squeezes the rows, below the columns, around the centre
    int curveBlock = 0;             // control block of the masking curve
    bool clampColumns = false;      // every column of a drawn row is sampled, held to the picture's edge
    bool window = false;            // window light: out = (1 - m) s + ((1 - l) s^(0.8 D + 1) + l T(s) + l) m
    bool chromaFloor = false;       // colour conversion with the chroma held at 0.001 at least
    float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;  // the picture's rectangle in image pixels
    int blurRadius = 0;             // total box-blur radius of the aura
    int blurPasses = 4;
};

// The rectangle of a picture S times the image's size, centred: x0 = trunc(W / 2 - W S / 2) and so on.
void MP_LightOverlayCentred(MP_LightOverlay& overlay, int width, int height, float size);

// Runs the overlay. MP_OUTOFMEMORY when the slot holds no 8-bit picture or the work memory cannot be had,
// with the destination untouched; MP_CANCELLED when a pass was cancelled.
[[nodiscard]]
int MP_RunLightOverlay(const MP_LightOverlay& overlay, int width, int height, const unsigned short* source,
                       unsigned short* destination, MP_Params* params, MP_KernelBlocks blocks);

// Test switch: with it on, the layer is drawn sample by sample and both stages run pixel by pixel through
// the band frame's row loops, the paths the row-wise and chunked ones must match bit for bit.
void MP_LightOverlaySetPixelPathOnly(bool on);
